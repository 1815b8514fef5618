/*
 * Turns HealthKit records into the progress of one walk and keeps that walk in step with the copy
 * stored as metadata on HealthKit samples. A data event starts a sync check, which picks the walk
 * to follow from LocalSync and the newest usable sample, held in ExternalSync. If they agree,
 * FetchData queries the tracked types and OnRecievedData waits until the answers cover the same
 * interval, then aggregates, records and delivers them. If they name different walks, both are
 * totalled for a resolver and checks pause until ResolveConflict_Implementation picks one. Answers
 * come through callbacks, so dates, Guids and write stamps tell current ones from outdated ones.
 */
#include "StepTracker/WGStepTrackerHealthkitSource.h"

#include "GameFramework/GameInstance.h"
#include "GameFramework/World.h"
#include "Misc/PlatformMisc.h"
#include "Simulation/SimMath.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogStepTrackerSource, Log, All);

namespace
{
	constexpr int64 TicksPerDay = ETimespan::TicksPerDay;
	constexpr int64 TicksPerHour = ETimespan::TicksPerHour;
	constexpr int64 TicksPerMinute = ETimespan::TicksPerMinute;

	// Fallback for objects that lead to no game instance. It is a plain pointer set by
	// FScopedHealthKitService, which does not own the service.
	IHealthKitService* GInstalledHealthKitService = nullptr;

	// The offset is that of the moment of the call. An aggregate applies one offset to its whole
	// set of records, including those from before a daylight-saving change.
	FTimespan LocalOffset()
	{
		return FDateTime::Now() - FDateTime::UtcNow();
	}

	// Expects ticks already shifted to local time, since the cut falls on midnight of whatever
	// scale is passed in.
	int64 DayStart(int64 Ticks)
	{
		return Ticks - Ticks % TicksPerDay;
	}

	// More than an hour between the two, either way.
	bool MoreThanAnHourApart(FDateTime A, FDateTime B)
	{
		const int64 Difference = A.GetTicks() - B.GetTicks();
		return Difference > TicksPerHour || Difference < -TicksPerHour;
	}

	// The position in StepTrackerDataTypes is also the index into Slots and SlotFailed.
	// AggregateStepTrackerData reads steps from slot 0, walking distance from 1, wheelchair
	// distance from 2 and pushes from 3, so reordering that list would mix up the totals.
	int32 SlotOf(EHealthKitDataType Type)
	{
		for (size_t Index = 0; Index < StepTrackerDataTypes.size(); ++Index)
		{
			if (StepTrackerDataTypes[Index] == Type)
			{
				return static_cast<int32>(Index);
			}
		}
		return -1;
	}

	// A count record rounded to the nearest whole number, halves up; what no count can be adds nothing.
	int64 RoundedCount(float Value)
	{
		if (!std::isfinite(Value))
		{
			return 0;
		}
		// The half is added in double because float cannot hold it for large counts: 8388609 plus
		// 0.5 in float becomes 8388610, while in double the floor gives 8388609 back.
		return SaturatingCast<int64>(std::floor(static_cast<double>(Value) + 0.5));
	}

	int32 ClampToInt32(int64 Value)
	{
		return static_cast<int32>(std::clamp<int64>(Value, INT32_MIN, INT32_MAX));
	}

	// Leading decimal digits (with a sign) as strtoll reads them; 0 when there are none.
	int64 LeadingInteger(const FString& Text)
	{
		errno = 0;
		// A number too large for the type comes back as the nearest 64-bit limit. ReadDate then
		// rejects it as past the last date, and ReadInt clamps it.
		const long long Value = std::strtoll(*Text, nullptr, 10);
		return static_cast<int64>(Value);
	}

	template <typename T>
	void AddUnique(TArray<T>& List, const T& Item)
	{
		// Registering an equal observer again changes nothing, so one delivery does not call it
		// twice.
		if (std::find(List.begin(), List.end(), Item) == List.end())
		{
			List.push_back(Item);
		}
	}
} // namespace

FString LexToString(EHealthKitDataType Type)
{
	switch (Type)
	{
		case EHealthKitDataType::StepCount:
			return "StepCount";
		case EHealthKitDataType::WalkAndRunDistance:
			return "WalkAndRunDistance";
		case EHealthKitDataType::CyclingDistance:
			return "CyclingDistance";
		case EHealthKitDataType::PushCount:
			return "PushCount";
		case EHealthKitDataType::WheelchairDistance:
			return "WheelchairDistance";
		default:
			return "Undefined";
	}
}

// Looks for the service through the world, then through the chain of outers, then in the installed
// fallback. The first game instance found settles the answer: if it has no such subsystem the
// result is null, and the fallback is not tried.
IHealthKitService* FindHealthKitService(const UObject* WorldContext)
{
	if (UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr)
	{
		return UGameInstance::GetSubsystem<IHealthKitService>(World->GetGameInstance());
	}
	// A game instance before its world exists owns its objects directly.
	for (const UObject* Outer = WorldContext; Outer; Outer = Outer->GetOuter())
	{
		if (const UGameInstance* Instance = dynamic_cast<const UGameInstance*>(Outer))
		{
			return UGameInstance::GetSubsystem<IHealthKitService>(Instance);
		}
	}
	return GInstalledHealthKitService;
}

// Remembers the service installed before it, so nested scopes must end in the reverse order of
// their creation to restore the right one.
FScopedHealthKitService::FScopedHealthKitService(IHealthKitService* Service)
    : Previous(GInstalledHealthKitService)
{
	GInstalledHealthKitService = Service;
}

FScopedHealthKitService::~FScopedHealthKitService()
{
	GInstalledHealthKitService = Previous;
}

// Builds totals, daily entries and weekly statistics from the four slots. The caller must pass
// slots that cover the same interval, since the end date of slot 0 stands for them all. Records
// are filed by the local day on which they start.
FStepTrackerData AggregateStepTrackerData(const std::array<FHealthKitDataRecords, 4>& Slots, FDateTime StartDate,
                                          float KnownMaximumDistance, FTimespan LocalOffsetSpan)
{
	const int64 Offset = LocalOffsetSpan.GetTicks();
	FStepTrackerData Data;
	Data.startDate = StartDate;
	Data.mostRecentDataDate = Slots[0].ToDate;
	const int64 LocalToDate = Slots[0].ToDate.GetTicks() + Offset;
	// Seven days back from today gives a window of eight local days, today included.
	const int64 WindowStart = DayStart(LocalToDate - 7 * TicksPerDay);
	// Day 0 of the scale is a Monday, so a day's weekday counted from Monday is its day number modulo 7.
	const int64 Today = DayStart(LocalToDate);
	// The week begins on Sunday. Day 0 is a Monday and gives 1, day 5 is a Saturday and gives 6,
	// and day 6 is a Sunday and gives 0.
	const int64 DaysSinceSunday = (Today / TicksPerDay + 1) % 7;
	const int64 ThisWeekStart = Today - DaysSinceSunday * TicksPerDay;
	const int64 LastWeekStart = ThisWeekStart - 7 * TicksPerDay;

	// The daily entry of a local start, or null before the window.
	auto DayOf = [&](int64 LocalStart) -> FStepTrackerTotals*
	{
		// This test must come before the division, which truncates toward zero: a start a few
		// hours ahead of the window would otherwise land in its first day.
		if (LocalStart < WindowStart)
		{
			return nullptr;
		}
		const int64 Index = (LocalStart - WindowStart) / TicksPerDay;
		// Days run backwards from today at entry 0. If the window starts on day 93 and today is
		// day 100, a record from day 98 has index 5 and goes to entry 2. A start after today
		// belongs to no entry.
		return Index <= 7 ? &Data.dailyTotals.Days[static_cast<size_t>(7 - Index)] : nullptr;
	};

	auto SumCounts = [&](const FHealthKitDataRecords& Slot, int32 FStepTrackerTotals::*Field)
	{
		// Sums are kept in 64 bits and clamped once at the end, so a large running total is not
		// cut short before negative records are added.
		int64 Total = 0;
		std::array<int64, 8> Daily{};
		for (const FHealthKitData& Record : Slot.Records)
		{
			const int64 Count = RoundedCount(Record.Value);
			Total += Count;
			if (FStepTrackerTotals* Day = DayOf(Record.StartDate.GetTicks() + Offset))
			{
				// The distance of the entry from the start of the array gives its index, which
				// lets Daily mirror the days in 64 bits.
				Daily[static_cast<size_t>(Day - Data.dailyTotals.Days.data())] += Count;
			}
		}
		Data.totals.*Field = ClampToInt32(Total);
		for (size_t Day = 0; Day < Daily.size(); ++Day)
		{
			Data.dailyTotals.Days[Day].*Field = ClampToInt32(Daily[Day]);
		}
	};
	SumCounts(Slots[0], &FStepTrackerTotals::totalSteps);
	SumCounts(Slots[3], &FStepTrackerTotals::wheelchairPushes);

	auto SumDistances = [&](const FHealthKitDataRecords& Slot, FMeters FStepTrackerTotals::*Field)
	{
		for (const FHealthKitData& Record : Slot.Records)
		{
			// Zero, negative, NaN and infinite distances are skipped; a single NaN would otherwise
			// spread into the totals for good.
			if (!(Record.Value > 0.0f) || !std::isfinite(Record.Value))
			{
				continue;
			}
			const int64 LocalStart = Record.StartDate.GetTicks() + Offset;
			Data.totals.totalDistance.Value += Record.Value;
			(Data.totals.*Field).Value += Record.Value;
			if (FStepTrackerTotals* Day = DayOf(LocalStart))
			{
				Day->totalDistance.Value += Record.Value;
				(Day->*Field).Value += Record.Value;
			}
			// Weeks are filled from the records and not from the daily entries, because last week
			// can begin as far as 13 days back, beyond the daily window.
			FStepTrackerWeeklyStats* Week = LocalStart >= ThisWeekStart   ? &Data.thisWeekStats
			                                : LocalStart >= LastWeekStart ? &Data.lastWeekStats
			                                                              : nullptr;
			if (Week)
			{
				// Bit 0 is Monday and bit 6 is Sunday, although the week itself starts on Sunday.
				// Several records on one day set the same bit, so the day counts once.
				Week->activeDays |= 1 << ((LocalStart / TicksPerDay) % 7);
				Week->totalDistance.Value += Record.Value;
			}
		}
	};
	SumDistances(Slots[1], &FStepTrackerTotals::walkRunDistance);
	SumDistances(Slots[2], &FStepTrackerTotals::wheelchairDistance);

	for (FStepTrackerWeeklyStats* Week : {&Data.lastWeekStats, &Data.thisWeekStats})
	{
		const int32 Days = std::popcount(static_cast<uint32>(Week->activeDays));
		// The average is over active days, not over seven: 9000 metres on three days give 3000. A
		// week without activity gives 0 and avoids the division by zero.
		Week->dailyAverage.Value = Days > 0 ? Week->totalDistance.Value / static_cast<float>(Days) : 0.0f;
	}
	// The maximum never falls below the known one, so a new or shorter walk keeps the record of an
	// earlier one.
	Data.totals.maxDistance.Value = std::max(KnownMaximumDistance, Data.totals.totalDistance.Value);
	return Data;
}

UWGStepTrackerHealthkitSource* UWGStepTrackerHealthkitSource::CreateHealthKitStepTrackerDataSource(UObject* Outer)
{
	UWGStepTrackerHealthkitSource* Source = NewObject<UWGStepTrackerHealthkitSource>(Outer);
	Source->Initialise();
	return Source;
}

IHealthKitService* UWGStepTrackerHealthkitSource::Health() const
{
	return FindHealthKitService(this);
}

// Can be called again until the service is available; RequestAuthorization_Implementation uses
// that as a retry. Once available, later calls return early and leave LocalSync as it is.
void UWGStepTrackerHealthkitSource::Initialise()
{
	if (bAvailable)
	{
		return;
	}
	IHealthKitService* Service = Health();
	bAvailable = Service && Service->IsAvailable();
	LocalSync = LoadStepTrackerSyncData();
	if (bAvailable)
	{
		// Unique binding keeps these handlers from running twice for one event if the same object
		// is bound again.
		Service->OnAuthorization().AddUniqueDynamic(this, &UWGStepTrackerHealthkitSource::OnRecievedAuthorization);
		Service->OnStartDataObserving().AddUniqueDynamic(this, &UWGStepTrackerHealthkitSource::OnStartedDataObserving);
		Service->OnNewData().AddUniqueDynamic(this, &UWGStepTrackerHealthkitSource::OnRecievedObserverData);
	}
}

bool UWGStepTrackerHealthkitSource::IsAvailable_Implementation() const
{
	return bAvailable;
}

bool UWGStepTrackerHealthkitSource::IsAuthorised_Implementation() const
{
	IHealthKitService* Service = Health();
	// HealthKit does not tell an app whether reading was granted, so the permission to write step
	// counts stands for the authorisation as a whole.
	return bAvailable && Service && Service->IsWriteAuthorised(EHealthKitDataType::StepCount);
}

void UWGStepTrackerHealthkitSource::RequestAuthorization_Implementation()
{
	IHealthKitService* Service = Health();
	// While unavailable, this call only repeats the setup. No request goes out and no observer is
	// told, so the caller has to ask again afterwards.
	if (!bAvailable || !Service)
	{
		Initialise();
		return;
	}
	const TSet<EHealthKitDataType> ReadTypes(StepTrackerDataTypes.begin(), StepTrackerDataTypes.end());
	// Write access to step counts is needed because the sync samples are stored under that type.
	Service->Authorize(ReadTypes, {EHealthKitDataType::StepCount});
}

void UWGStepTrackerHealthkitSource::OnRecievedAuthorization(bool Success)
{
	// A copy is walked, because an observer may add or remove observers while it is being called.
	const TArray<StepTrackerAuthorisationChanged> Observers = AuthorisationObservers;
	for (const StepTrackerAuthorisationChanged& Observer : Observers)
	{
		Observer.ExecuteIfBound(Success);
	}
}

void UWGStepTrackerHealthkitSource::StartAuthorisationObserving_Implementation(
    const StepTrackerAuthorisationChanged& OnChanged)
{
	AddUnique(AuthorisationObservers, OnChanged);
}

void UWGStepTrackerHealthkitSource::StopAuthorisationObserving_Implementation(
    const StepTrackerAuthorisationChanged& OnChanged)
{
	std::erase(AuthorisationObservers, OnChanged);
}

void UWGStepTrackerHealthkitSource::StopAllAuthorisationObserving_Implementation()
{
	AuthorisationObservers.clear();
}

void UWGStepTrackerHealthkitSource::StartDataObserving_Implementation(const StepTrackerDataChanged& OnDataChanged)
{
	// The observer is kept even if the service is unavailable or already observed; in the latter
	// case it simply waits for the next delivery.
	AddUnique(DataObservers, OnDataChanged);
	IHealthKitService* Service = Health();
	if (!bAvailable || !Service || bObserving)
	{
		return;
	}
	bObserving = true;
	for (const EHealthKitDataType Type : StepTrackerDataTypes)
	{
		Service->StartDataObserving(Type, EHealthKitUpdateFrequency::DoNotUpdate);
	}
	// The first fetch comes from this check, without waiting for a data event.
	StartSyncCheck();
}

void UWGStepTrackerHealthkitSource::StopDataObserving_Implementation(const StepTrackerDataChanged& OnDataChanged)
{
	std::erase(DataObservers, OnDataChanged);
	if (DataObservers.empty())
	{
		StopAllDataObserving_Implementation();
	}
}

void UWGStepTrackerHealthkitSource::StopAllDataObserving_Implementation()
{
	// The list is cleared before the early return, so observers are dropped even when the service
	// can no longer be reached.
	DataObservers.clear();
	IHealthKitService* Service = Health();
	if (!bAvailable || !Service || !bObserving)
	{
		return;
	}
	for (const EHealthKitDataType Type : StepTrackerDataTypes)
	{
		Service->StopDataObserving(Type);
	}
	bObserving = false;
}

void UWGStepTrackerHealthkitSource::OnStartedDataObserving(bool Success, EHealthKitDataType Type)
{
	(void)Success;
	(void)Type;
}

void UWGStepTrackerHealthkitSource::OnRecievedObserverData(EHealthKitDataType Type)
{
	(void)Type;
	// Any change leads to a check and then to a fetch of the tracked types together, because the
	// aggregate needs them for one interval. The check comes first, as another device may have
	// written a different walk.
	StartSyncCheck();
}

void UWGStepTrackerHealthkitSource::QueryData_Implementation(const StepTrackerDataRecieved& OnDataRecieved)
{
	// Queues the request without starting a fetch. Deliver answers it from the first fetch that
	// ended at or after the moment of asking, so the caller does not get data older than its
	// question.
	PendingQueries.emplace_back(FDateTime::UtcNow(), OnDataRecieved);
}

void UWGStepTrackerHealthkitSource::FetchData()
{
	IHealthKitService* Service = Health();
	if (!bAvailable || !Service)
	{
		return;
	}
	// One end date is shared by the queries of a fetch. OnRecievedData compares these dates to
	// tell when the answers belong together.
	LastFetchEnd = FDateTime::UtcNow();
	for (const EHealthKitDataType Type : StepTrackerDataTypes)
	{
		HealthKitDataRecordsCallback Callback;
		Callback.BindUObject(this, &UWGStepTrackerHealthkitSource::OnRecievedData);
		// The empty Guid marks an ordinary fetch; conflict queries carry a valid one.
		Service->QueryDataRecords(FGuid(), LocalSync.StartDate, LastFetchEnd, Type, Callback);
	}
}

void UWGStepTrackerHealthkitSource::OnRecievedData(bool Success, const FHealthKitDataRecords& Data)
{
	const int32 Slot = SlotOf(Data.Type);
	FHealthKitDataRecords& Target = Slot >= 0 ? Slots[static_cast<size_t>(Slot)] : ScratchSlot;
	// An answer from an earlier fetch can arrive late and is dropped here, before it can overwrite
	// newer records or change the failure flag.
	if (Target.ToDate > Data.ToDate)
	{
		return;
	}
	Target = Data;
	if (Slot >= 0)
	{
		SlotFailed[static_cast<size_t>(Slot)] = !Success;
	}
	for (const FHealthKitDataRecords& Other : Slots)
	{
		// Until the slots agree on both ends, some still hold the previous fetch. If steps have
		// arrived for 10:05 while the distances still end at 10:00, nothing is aggregated.
		if (Other.FromDate != Slots[0].FromDate || Other.ToDate != Slots[0].ToDate)
		{
			return;
		}
	}
	// A failed query knows nothing of the walk: counting it as none would store and share a walk of zero. The
	// progress stays as it was, queries wait, and the next data event fetches again.
	for (size_t Index = 0; Index < SlotFailed.size(); ++Index)
	{
		if (SlotFailed[Index])
		{
			UE_LOG(LogStepTrackerSource, Warning,
			       "the health store's query of %s failed: this fetch is neither recorded nor delivered",
			       *LexToString(StepTrackerDataTypes[Index]));
			return;
		}
	}
	const FStepTrackerData Aggregate =
	    AggregateStepTrackerData(Slots, LocalSync.StartDate,
	                             std::max(LocalSync.MaximumDistance, ExternalSync.MaximumDistance), LocalOffset());
	// Recording comes before delivery, because an observer may restart the walk from its callback
	// and the old totals would then be written over the new one.
	RecordProgress(Aggregate);
	Deliver(Aggregate);
}

void UWGStepTrackerHealthkitSource::Deliver(const FStepTrackerData& Data)
{
	const TArray<StepTrackerDataChanged> Observers = DataObservers;
	for (const StepTrackerDataChanged& Observer : Observers)
	{
		Observer.ExecuteIfBound(Data);
	}
	// Queries are queued in the order they were asked, so the loop can stop at the first one that
	// is newer than the fetch.
	while (!PendingQueries.empty() && PendingQueries.front().first <= LastFetchEnd)
	{
		const StepTrackerDataRecieved Query = PendingQueries.front().second;
		// The entry is removed before its callback runs, so a nested delivery cannot answer it a
		// second time.
		PendingQueries.pop_front();
		Query.ExecuteIfBound(Data);
	}
}

// Reads the locally stored record key by key. A date that is missing or unreadable leaves the
// field's default, while a missing number becomes 0. Distances come back in whole metres.
FStepTrackerSyncData UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData()
{
	FStepTrackerSyncData Record;
	FString Text;
	auto Read = [&](const char* Key) { return FPlatformMisc::GetStoredValue(StepTrackerStore, StepTrackerSyncSection, Key, Text); };
	// A date beyond the scale's end would overflow every later sum: it counts as unreadable.
	auto ReadDate = [&](const char* Key, FDateTime& Field)
	{
		if (Read(Key))
		{
			const int64 Ticks = LeadingInteger(Text);
			if (Ticks > 0 && Ticks <= FDateTime::MaxValue().GetTicks())
			{
				Field = FDateTime(Ticks);
			}
		}
	};
	auto ReadInt = [&](const char* Key) -> int32 { return Read(Key) ? ClampToInt32(LeadingInteger(Text)) : 0; };
	ReadDate("RecordedDate", Record.RecordedDate);
	ReadDate("StartDate", Record.StartDate);
	Record.MaximumDistance = static_cast<float>(ReadInt("MaximumDistance"));
	Record.CurrentDistance = static_cast<float>(ReadInt("CurrentDistance"));
	Record.CurrentSteps = ReadInt("CurrentSteps");
	Record.CurrentWheelchairPushes = ReadInt("CurrentWheelchairPushes");
	return Record;
}

// The whole record goes out in one call, with dates as ticks and distances as whole numbers,
// matching what LoadStepTrackerSyncData reads. A failure is logged and returned, and LocalSync
// stays valid in memory.
bool UWGStepTrackerHealthkitSource::SaveStepTrackerSyncData(const FStepTrackerSyncData& Record)
{
	auto Whole = [](float Metres) { return FString::FromInt(SaturatingCast<int32>(Metres)); };
	const FStoredValueMap Values = {
	    {"RecordedDate", FString::Printf("%lld", static_cast<long long>(Record.RecordedDate.GetTicks()))},
	    {"StartDate", FString::Printf("%lld", static_cast<long long>(Record.StartDate.GetTicks()))},
	    {"MaximumDistance", Whole(Record.MaximumDistance)},
	    {"CurrentDistance", Whole(Record.CurrentDistance)},
	    {"CurrentSteps", FString::FromInt(Record.CurrentSteps)},
	    {"CurrentWheelchairPushes", FString::FromInt(Record.CurrentWheelchairPushes)},
	};
	FString Why;
	if (!FPlatformMisc::SetStoredValues(StepTrackerStore, StepTrackerSyncSection, Values, &Why))
	{
		// The walk goes on in memory; the next progress saves the record again.
		UE_LOG(LogStepTrackerSource, Error, "the step tracker's sync record (walk from %s) was not stored: %s",
		       *Record.StartDate.ToIso8601(), *Why);
		return false;
	}
	return true;
}

// Stores a walk as metadata on a step sample whose own value is 0, so the sample adds no steps to
// the user's count. Stamp and Before are handed through to the completion, which needs them to
// undo the caller's bookkeeping if the write fails.
void UWGStepTrackerHealthkitSource::WriteSyncSample(ESyncSample Kind, FDateTime Date,
                                                    const FStepTrackerSyncData& Values, FDateTime Stamp,
                                                    const FStepTrackerSyncData& Before)
{
	auto Float = [](const char* Key, float Value)
	{
		FHealthKitMetadataEntry Entry;
		Entry.Key = Key;
		Entry.Type = EHealthKitMetadataType::Float;
		Entry.FloatValue = Value;
		return Entry;
	};
	FHealthKitMetadataEntry Start;
	Start.Key = SyncKeyStartDate;
	Start.Type = EHealthKitMetadataType::Date;
	Start.DateValue = Values.StartDate;
	// Counts travel as floats, which hold whole numbers exactly up to 16777216; a larger count may
	// come back slightly changed.
	const TArray<FHealthKitMetadataEntry> Metadata = {
	    Start,
	    Float(SyncKeyMaximumDistance, Values.MaximumDistance),
	    Float(SyncKeyCurrentDistance, Values.CurrentDistance),
	    Float(SyncKeyCurrentSteps, static_cast<float>(Values.CurrentSteps)),
	    Float(SyncKeyCurrentWheelchairPushes, static_cast<float>(Values.CurrentWheelchairPushes)),
	};
	if (IHealthKitService* Service = Health())
	{
		HealthKitWriteCallback Written;
		// The weak binding keeps the callback from running once this object is gone. The values
		// are captured by copy, because LocalSync and ExternalSync may change before the answer
		// arrives.
		Written.BindWeakLambda(this, [this, Kind, Stamp, Values, Before](bool bSuccess)
		                       { OnSyncSampleWritten(Kind, Stamp, Values, Before, bSuccess); });
		Service->WriteSample(Date, Date, Metadata, 0.0f, EHealthKitDataType::StepCount, Written);
	}
}

void UWGStepTrackerHealthkitSource::OnSyncSampleWritten(ESyncSample Kind, FDateTime Stamp,
                                                        const FStepTrackerSyncData& Written,
                                                        const FStepTrackerSyncData& Before, bool bSuccess)
{
	// Nothing is left to do on success, since the callers update the timer and ExternalSync before
	// they write.
	if (bSuccess)
	{
		return;
	}
	const bool bStart = Kind == ESyncSample::Start;
	UE_LOG(LogStepTrackerSource, Warning, "%s sample of the walk from %s not written: written again at the next chance",
	       bStart ? "start" : "progress", *Written.StartDate.ToIso8601());
	// Only while nothing newer has taken the timer's place: a later write, a restart or a resolution.
	FDateTime& Timer = bStart ? LastStartSampleWrite : LastProgressSampleWrite;
	if (Timer != Stamp)
	{
		return;
	}
	// A zero timer is more than an hour from the present, so the next attempt is let through at
	// once.
	Timer = FDateTime(0);
	if (!bStart && ExternalSync == Written)
	{
		// The store does not hold these values: the next progress compares against what it last held.
		ExternalSync = Before;
	}
}

void UWGStepTrackerHealthkitSource::WriteStepTrackerSyncRecord()
{
	const FDateTime Now = FDateTime::UtcNow();
	// Start samples are written at most once an hour unless the timer has been zeroed by a
	// failure, a restart or a resolution.
	if (!bAvailable || !MoreThanAnHourApart(LastStartSampleWrite, Now))
	{
		return;
	}
	FStepTrackerSyncData Values;
	Values.StartDate = LocalSync.StartDate;
	Values.MaximumDistance = LocalSync.MaximumDistance;
	// Set before the write, so that a completion arriving during the call already finds its own
	// stamp in the timer.
	LastStartSampleWrite = Now;
	// The sample is dated at the start of the walk, not at the present. A progress sample of the
	// same walk is dated later and so wins when the newest is looked for.
	WriteSyncSample(ESyncSample::Start, LocalSync.StartDate, Values, Now, ExternalSync);
}

void UWGStepTrackerHealthkitSource::StartSyncCheck()
{
	IHealthKitService* Service = Health();
	// While the resolver decides, asking again would only raise the same conflict again.
	if (!bAvailable || !Service || bConflictPending)
	{
		return;
	}
	// The samples come back through this shared event and not through a callback of the query,
	// hence the unique binding on each check.
	Service->OnSampleData().AddUniqueDynamic(this, &UWGStepTrackerHealthkitSource::RecievedSampleData);
	Service->QuerySamplesContainingKey(SyncKeyStartDate, EHealthKitDataType::StepCount);
}

// Decides which walk counts. It takes the newest usable sample, then starts a walk if none exists,
// adopts the stored one if this device has none, carries on if both are the same, or opens a
// conflict. Except for the conflict, each of these outcomes ends in FetchData.
void UWGStepTrackerHealthkitSource::RecievedSampleData(bool Success, const TArray<FHealthKitSampleData>& HealthKitData)
{
	if (bConflictPending)
	{
		return;
	}
	if (!Success)
	{
		// A failed query is no word on the walks in the store: deciding on it would start a walk over one there,
		// or count from a start it may contradict. The next data event asks again.
		UE_LOG(LogStepTrackerSource, Warning, "the health store's query of the sync samples failed: nothing decided");
		return;
	}
	const FDateTime Now = FDateTime::UtcNow();
	const int64 LocalTimeOfDay = (Now.GetTicks() + LocalOffset().GetTicks()) % TicksPerDay;
	// This is the coming local midnight expressed in UTC. At 22:00 UTC with an offset of one hour,
	// the local time of day is 23:00; going back 23 hours and forward 24 gives 23:00 UTC. Samples
	// dated later, as from a clock that runs ahead, are passed over.
	const FDateTime CutOff(Now.GetTicks() - LocalTimeOfDay + TicksPerDay);
	FDateTime NewestStart(0);
	bool bAccepted = false;
	for (const FHealthKitSampleData& Sample : HealthKitData)
	{
		// Another app may have written the key: only this app's samples, once the store says, name a walk.
		if (Sample.Source == EHealthKitSampleSource::OtherApp || !(Sample.StartDate > NewestStart) ||
		    Sample.StartDate > CutOff)
		{
			continue;
		}
		FStepTrackerSyncData Read;
		bool bValuesSound = true;
		for (const FHealthKitMetadataEntry& Entry : Sample.Metadata)
		{
			if (Entry.Key.Equals(SyncKeyStartDate) && Entry.Type == EHealthKitMetadataType::Date)
			{
				Read.StartDate = Entry.DateValue;
				continue;
			}
			float* Field = Entry.Key.Equals(SyncKeyMaximumDistance) ? &Read.MaximumDistance
			               : Entry.Key.Equals(SyncKeyCurrentDistance) ? &Read.CurrentDistance
			                                                            : nullptr;
			const bool bSteps = Entry.Key.Equals(SyncKeyCurrentSteps);
			const bool bPushes = Entry.Key.Equals(SyncKeyCurrentWheelchairPushes);
			if ((!Field && !bSteps && !bPushes) || Entry.Type != EHealthKitMetadataType::Float)
			{
				continue;
			}
			// One negative or non-finite number discards the whole sample, so a walk is not put
			// together from half-readable values.
			if (!std::isfinite(Entry.FloatValue) || Entry.FloatValue < 0.0f)
			{
				bValuesSound = false;
			}
			else if (Field)
			{
				*Field = Entry.FloatValue;
			}
			else
			{
				(bSteps ? Read.CurrentSteps : Read.CurrentWheelchairPushes) = SaturatingCast<int32>(Entry.FloatValue);
			}
		}
		// Only an accepted sample moves NewestStart, so an unusable newest sample does not hide a
		// usable older one. A start date still at the largest value names no walk.
		if (bValuesSound && Read.StartDate != FDateTime::MaxValue())
		{
			bAccepted = true;
			NewestStart = Sample.StartDate;
			Read.RecordedDate = Sample.StartDate;
			ExternalSync = Read;
		}
	}
	// The maximum is merged into both records before the branches, so it survives whichever walk
	// is kept and whichever record is cleared.
	const float Maximum = std::max(LocalSync.MaximumDistance, ExternalSync.MaximumDistance);
	LocalSync.MaximumDistance = Maximum;
	ExternalSync.MaximumDistance = Maximum;

	if (!bAccepted)
	{
		if (LocalSync.StartDate == FDateTime::MaxValue())
		{
			// No walk anywhere: it starts now.
			LocalSync.StartDate = Now;
			LocalSync.RecordedDate = Now;
			SaveStepTrackerSyncData(LocalSync);
		}
		// The store has no usable sample, so the local walk is published for later checks to find.
		WriteStepTrackerSyncRecord();
		FetchData();
		return;
	}
	// A recorded date of zero means that no progress was ever stored here.
	// RestartRun_Implementation sets the date to the present, so a restarted walk is not replaced
	// by the stored one at this point.
	if (LocalSync.RecordedDate.GetTicks() == 0)
	{
		// This device has no walk of its own: it continues the one the store holds.
		LocalSync = ExternalSync;
		SaveStepTrackerSyncData(LocalSync);
		// The record is now the local one; emptying the external copy leaves the next progress
		// nothing equal to compare with.
		ExternalSync = FStepTrackerSyncData();
		WriteStepTrackerSyncRecord();
		FetchData();
		return;
	}
	const double Minutes =
	    static_cast<double>(std::llabs(LocalSync.StartDate.GetTicks() - ExternalSync.StartDate.GetTicks())) /
	    static_cast<double>(TicksPerMinute);
	// Starts up to a minute apart count as one walk, and the local date wins. The division is done
	// in double on purpose: 90 seconds give 1.5 and open a conflict, where whole minutes would
	// give 1.
	if (Minutes <= 1.0)
	{
		ExternalSync.StartDate = LocalSync.StartDate;
		FetchData();
		return;
	}
	StartConflictQueries();
}

void UWGStepTrackerHealthkitSource::StartConflictQueries()
{
	IHealthKitService* Service = Health();
	if (!Service)
	{
		return;
	}
	// From here sync checks and sample answers are ignored until the conflict is resolved, fails
	// or is ended by a restart.
	bConflictPending = true;
	bConflictQueryFailed = false;
	LocalConflict = FConflictGroup();
	ExternalConflict = FConflictGroup();
	LocalConflict.Data.startDate = LocalSync.StartDate;
	ExternalConflict.Data.startDate = ExternalSync.StartDate;
	// The Guids are assigned in a separate pass before any query is sent. If the service answers
	// during the call, the remaining valid Guids still show that other answers are due.
	for (FConflictGroup* Group : {&LocalConflict, &ExternalConflict})
	{
		for (FConflictQuery& Query : Group->Queries)
		{
			Query.Guid = FGuid::NewGuid();
		}
	}
	// The order is relied on by OnRecievedConflictData, which adds totals 0 and 1 as distance and
	// takes 2 as steps and 3 as pushes. It differs from the slot order of an ordinary fetch.
	static constexpr EHealthKitDataType QueryTypes[] = {EHealthKitDataType::WalkAndRunDistance,
	                                                    EHealthKitDataType::WheelchairDistance,
	                                                    EHealthKitDataType::StepCount, EHealthKitDataType::PushCount};
	// Both walks are totalled up to the same moment, so they differ only in where they begin.
	const FDateTime Now = FDateTime::UtcNow();
	for (FConflictGroup* Group : {&LocalConflict, &ExternalConflict})
	{
		for (size_t Index = 0; Index < Group->Queries.size(); ++Index)
		{
			HealthKitDataRecordsCallback Callback;
			Callback.BindUObject(this, &UWGStepTrackerHealthkitSource::OnRecievedConflictData);
			Service->QueryDataRecords(Group->Queries[Index].Guid, Group->Data.startDate, Now, QueryTypes[Index],
			                          Callback);
		}
	}
}

// Collects the totals of both walks. An answered query has its Guid invalidated, so a valid Guid
// means an answer is still due, and the choice is offered once none is left.
void UWGStepTrackerHealthkitSource::OnRecievedConflictData(bool Success, const FHealthKitDataRecords& Data)
{
	// A zero Guid is no conflict query's, and would match the entries already answered.
	if (!Data.Guid.IsValid())
	{
		return;
	}
	bool bMatched = false;
	bool bPending = false;
	for (FConflictGroup* Group : {&LocalConflict, &ExternalConflict})
	{
		for (FConflictQuery& Query : Group->Queries)
		{
			if (Query.Guid == Data.Guid)
			{
				bMatched = true;
				// One failure spoils the whole comparison, but it is acted on only after the last
				// answer, so the other queries are not left open.
				bConflictQueryFailed = bConflictQueryFailed || !Success;
				Query.Guid.Invalidate();
				Query.Total = 0.0;
				for (const FHealthKitData& Record : Data.Records)
				{
					if (Record.Value > 0.0f && std::isfinite(Record.Value))
					{
						Query.Total += Record.Value;
					}
				}
			}
			else if (Query.Guid.IsValid())
			{
				bPending = true;
			}
		}
	}
	// An answer that matches nothing belongs to an earlier conflict, whose Guids were cleared, and
	// must not trigger the choice again.
	if (bPending || !bMatched)
	{
		return;
	}
	if (bConflictQueryFailed)
	{
		// A total the store could not give is no walk to choose against. The conflict stays open and the next data
		// event asks again.
		UE_LOG(LogStepTrackerSource, Warning,
		       "a health store query of the conflicting walks failed: the choice is not offered");
		bConflictPending = false;
		bConflictQueryFailed = false;
		LocalConflict = FConflictGroup();
		ExternalConflict = FConflictGroup();
		return;
	}
	for (FConflictGroup* Group : {&LocalConflict, &ExternalConflict})
	{
		Group->Data.TotalDistance.Value = static_cast<float>(Group->Queries[0].Total + Group->Queries[1].Total);
		Group->Data.StepCount = SaturatingCast<int32>(Group->Queries[2].Total + 0.5);
		Group->Data.PushCount = SaturatingCast<int32>(Group->Queries[3].Total + 0.5);
	}
	// A bound resolver may answer later, and the conflict stays pending until it does. Without
	// one, the local walk is kept at once so that fetching goes on.
	if (ConflictResolver.IsBound())
	{
		ConflictResolver.ExecuteIfBound(TScriptInterface<IWGStepTrackerDataSourceInterface>(this), LocalConflict.Data,
		                                ExternalConflict.Data);
	}
	else
	{
		ResolveConflict_Implementation(EStepTrackerConflictResolution::KeepLocal);
	}
}

void UWGStepTrackerHealthkitSource::SetConflictResolver_Implementation(const StepTrackerConflictResolver& Resolver)
{
	ConflictResolver = Resolver;
}

void UWGStepTrackerHealthkitSource::ResolveConflict_Implementation(EStepTrackerConflictResolution Resolution)
{
	// Both timers are zeroed so that the hourly limit does not hold back the samples that publish
	// the chosen walk.
	LastStartSampleWrite = FDateTime(0);
	LastProgressSampleWrite = FDateTime(0);
	// Any other value is no decision and leaves the conflict pending.
	if (Resolution != EStepTrackerConflictResolution::KeepLocal &&
	    Resolution != EStepTrackerConflictResolution::KeepExternal)
	{
		return;
	}
	// Answers still on their way belong to the conflict just settled.
	bConflictPending = false;
	bConflictQueryFailed = false;
	LocalConflict = FConflictGroup();
	ExternalConflict = FConflictGroup();
	if (Resolution == EStepTrackerConflictResolution::KeepExternal)
	{
		// The external walk becomes the local one, is saved and has its start published. The
		// external copy is emptied only after it has been taken over.
		LocalSync = ExternalSync;
		SaveStepTrackerSyncData(LocalSync);
		ExternalSync = FStepTrackerSyncData();
		WriteStepTrackerSyncRecord();
	}
	else
	{
		// The maximum was merged into LocalSync during the check, so clearing the external copy
		// does not lose it. With nothing equal left to compare, the next progress can be written
		// as a fresh sample of the kept walk.
		ExternalSync = FStepTrackerSyncData();
	}
	// The fetch now runs from the start date of the walk that was kept, so its totals replace
	// those of the other.
	FetchData();
}

// Saves the full progress locally and, at most once an hour, writes a sample to HealthKit. The
// local record must be saved before today's share is taken off, because the two hold different
// figures: 12000 metres with 3000 of them today are stored as 12000 locally and as 9000 in the
// sample.
void UWGStepTrackerHealthkitSource::RecordProgress(const FStepTrackerData& Data)
{
	LocalSync.MaximumDistance = Data.totals.maxDistance.Value;
	ExternalSync.MaximumDistance = Data.totals.maxDistance.Value;
	LocalSync.RecordedDate = Data.mostRecentDataDate;
	LocalSync.CurrentDistance = Data.totals.totalDistance.Value;
	LocalSync.CurrentSteps = Data.totals.totalSteps;
	LocalSync.CurrentWheelchairPushes = Data.totals.wheelchairPushes;
	SaveStepTrackerSyncData(LocalSync);

	// The sample carries the progress up to the start of today, which no later fetch of the day changes.
	const FStepTrackerTotals& Today = Data.dailyTotals.Days[0];
	LocalSync.CurrentDistance -= Today.totalDistance.Value;
	LocalSync.CurrentSteps -= Today.totalSteps;
	LocalSync.CurrentWheelchairPushes -= Today.wheelchairPushes;

	const FDateTime Now = FDateTime::UtcNow();
	if (!bAvailable || !MoreThanAnHourApart(LastProgressSampleWrite, Now))
	{
		return;
	}
	const int64 Offset = LocalOffset().GetTicks();
	const bool bSameDay = DayStart(ExternalSync.RecordedDate.GetTicks() + Offset) ==
	                      DayStart(LocalSync.RecordedDate.GetTicks() + Offset);
	const bool bSameValues = ExternalSync.CurrentDistance == LocalSync.CurrentDistance &&
	                         ExternalSync.CurrentSteps == LocalSync.CurrentSteps &&
	                         ExternalSync.CurrentWheelchairPushes == LocalSync.CurrentWheelchairPushes;
	// Later fetches of the same day give equal values and write nothing: 15000 metres with 6000
	// today is 9000 again. A new day writes a sample even if nothing was walked, which keeps its
	// date recent.
	if (bSameDay && bSameValues)
	{
		return;
	}
	LastProgressSampleWrite = Now;
	// ExternalSync is set ahead of the write as though it had succeeded, and OnSyncSampleWritten
	// restores this copy if it did not.
	const FStepTrackerSyncData Before = ExternalSync;
	ExternalSync = LocalSync;
	WriteSyncSample(ESyncSample::Progress, LocalSync.RecordedDate, LocalSync, Now, Before);
}

void UWGStepTrackerHealthkitSource::RestartRun_Implementation()
{
	if (!bAvailable)
	{
		return;
	}
	const FDateTime Now = FDateTime::UtcNow();
	// Giving the slots one common, present date makes OnRecievedData drop answers of fetches sent
	// before the restart, whose end dates are older.
	for (FHealthKitDataRecords& Slot : Slots)
	{
		Slot = FHealthKitDataRecords();
		Slot.FromDate = Now;
		Slot.ToDate = Now;
	}
	SlotFailed = {};
	FStepTrackerSyncData Fresh;
	Fresh.RecordedDate = Now;
	Fresh.StartDate = Now;
	// The maximum is the one value carried over from the abandoned walk.
	Fresh.MaximumDistance = std::max(LocalSync.MaximumDistance, ExternalSync.MaximumDistance);
	LocalSync = Fresh;
	ExternalSync = Fresh;
	// A conflict between walks that no longer count is settled by the new one.
	bConflictPending = false;
	bConflictQueryFailed = false;
	LocalConflict = FConflictGroup();
	ExternalConflict = FConflictGroup();
	// Zeroed so that the start of the new walk is published now, even if another start was written
	// within the hour.
	LastStartSampleWrite = FDateTime(0);
	LastProgressSampleWrite = FDateTime(0);
	SaveStepTrackerSyncData(LocalSync);
	WriteStepTrackerSyncRecord();
	// Observers get the emptied walk at once, without a fetch: the slots hold no records, so the
	// totals are zero and only the maximum remains. It comes last because observers may call back
	// and must find the new state complete.
	Deliver(AggregateStepTrackerData(Slots, LocalSync.StartDate, LocalSync.MaximumDistance, LocalOffset()));
}
