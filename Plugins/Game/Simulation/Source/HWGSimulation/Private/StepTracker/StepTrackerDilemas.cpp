// The day's dilemma: drawn from the step-tracker database with a generator seeded by the day and the walk's start,
// so every call on one day of one walk gives the same answer; picks and active conditions live in stored values.

#include "StepTracker/WGStepTracker.h"

#include "Misc/PlatformMisc.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRandom.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogStepTrackerDilemas, Log, All);

namespace
{
	constexpr int64 TicksPerDay = ETimespan::TicksPerDay;
	// Days and minutes that go into the dilemma seed are counted from here, so moving this date
	// would change which dilemma each day draws.
	const FDateTime Epoch2000(2000, 1, 1);

	// Builds keys such as "Status.Oxen.Condition". Loading and saving both go through it, so
	// renaming a category enumerator orphans the values already stored under the old name.
	FString SlotKey(size_t Category, const char* Field)
	{
		return "Status." + FString(EnumeratorNames(EDilemaResultCategory{})[Category]) + "." + Field;
	}

	// The row index of the first condition named Text (letter case ignored), else 0.
	int32 ConditionByName(const FString& Text)
	{
		const TArray<FSTDilemaCondition>& Conditions = GetStepTrackerDB().DilemaConditions;
		for (size_t Index = 0; Index < Conditions.size(); ++Index)
		{
			if (Conditions[Index].Name.Equals(Text, ESearchCase::IgnoreCase))
			{
				return static_cast<int32>(Index);
			}
		}
		// Row 0 stands in for an unknown name, just as the database loader does for a reference
		// whose key it can't find.
		return 0;
	}

	// The whole text as a decimal number.
	bool ParseWholeDouble(const FString& Text, double& Out)
	{
		const char* Begin = *Text;
		char* End = nullptr;
		errno = 0;
		Out = std::strtod(Begin, &End);
		// An empty text leaves End at Begin, and "12abc" leaves End on the 'a', so both are
		// refused. errno is cleared beforehand because strtod sets it on a range error but never
		// resets it. isfinite also refuses "inf" and "nan", which strtod accepts.
		return End != Begin && *End == '\0' && errno == 0 && std::isfinite(Out);
	}

	bool ParseWholeInt64(const FString& Text, int64& Out)
	{
		const char* Begin = *Text;
		char* End = nullptr;
		errno = 0;
		Out = std::strtoll(Begin, &End, 10);
		return End != Begin && *End == '\0' && errno == 0;
	}

	int64 DayNumber(FDateTime Time)
	{
		const int64 Ticks = Time.GetTicks() - Epoch2000.GetTicks();
		// Whole days since the start of 2000, rounded down: noon on 2 January 2000 gives 1.
		// Earlier times all give day 0, so the result is never negative.
		return Ticks > 0 ? Ticks / TicksPerDay : 0;
	}

	FTimespan LocalOffset()
	{
		// Local time minus UTC, negative where local time is behind.
		return FDateTime::Now() - FDateTime::UtcNow();
	}
} // namespace

// Every value is read on its own: a missing or malformed one leaves that field at its default and
// doesn't spoil the others. Conditions are stored by name and turned back into row indices here,
// so reordering the table does not change what a saved state means.
FStepTrackerDilemaState LoadDilemaState()
{
	FStepTrackerDilemaState State;
	FString Text;
	auto Read = [&](const FString& Key)
	{ return FPlatformMisc::GetStoredValue(StepTrackerStore, StepTrackerDilemaSection, Key, Text); };
	for (size_t Category = 0; Category < State.Status.size(); ++Category)
	{
		if (Read(SlotKey(Category, "Condition")))
		{
			State.Status[Category].Condition.Index = ConditionByName(Text);
		}
		double Distance = 0.0;
		if (Read(SlotKey(Category, "CompletionDistance")) && ParseWholeDouble(Text, Distance))
		{
			State.Status[Category].CompletionDistance.Value = static_cast<float>(Distance);
		}
	}
	int64 Ticks = 0;
	// The range is checked before the ticks become a date, so a damaged value can't produce a time
	// outside what FDateTime represents.
	if (Read("LastConditionTime") && ParseWholeInt64(Text, Ticks) && Ticks >= 0 &&
	    Ticks <= FDateTime::MaxValue().GetTicks())
	{
		State.LastConditionTime = FDateTime(Ticks);
	}
	if (Read("LastSelectedCondition"))
	{
		State.LastSelectedCondition = ConditionByName(Text);
	}
	if (Read("LastSelectedOption"))
	{
		const TArray<std::string_view>& Options = EnumeratorNames(EDilemaOption{});
		for (size_t Index = 0; Index < Options.size(); ++Index)
		{
			if (Text.Equals(FString(Options[Index]), ESearchCase::IgnoreCase))
			{
				State.LastSelectedOption = static_cast<EDilemaOption>(Index);
			}
		}
	}
	return State;
}

void SaveDilemaState(const FStepTrackerDilemaState& State)
{
	const DBStepTracker& Db = GetStepTrackerDB();
	FStoredValueMap Values;
	for (size_t Category = 0; Category < State.Status.size(); ++Category)
	{
		const FWTTDilemaStatus& Slot = State.Status[Category];
		// A distance of 0 marks a free slot. Its keys are left out, and since the whole section is
		// replaced below, the keys of a slot cleared since the last save disappear from the store.
		if (Slot.CompletionDistance.Value > 0.0f)
		{
			Values[SlotKey(Category, "Condition")] = Db.FindDilemaCondition(Slot.Condition.Index).Name;
			Values[SlotKey(Category, "CompletionDistance")] =
			    FString::Printf("%f", static_cast<double>(Slot.CompletionDistance.Value));
		}
	}
	Values["LastConditionTime"] = FString::Printf("%lld", static_cast<long long>(State.LastConditionTime.GetTicks()));
	Values["LastSelectedCondition"] = Db.FindDilemaCondition(State.LastSelectedCondition).Name;
	Values["LastSelectedOption"] = State.LastSelectedOption <= EDilemaOption::OptionB
	                                   ? LexToString(State.LastSelectedOption)
	                                   : FString("None");
	// One write replaces the section: deleting first and then failing to write would lose the whole state.
	FString Why;
	// The failure is only logged. Callers aren't told, and as each operation loads the state
	// afresh, the next one sees the old state again.
	if (!FPlatformMisc::ReplaceStoredSection(StepTrackerStore, StepTrackerDilemaSection, Values, &Why))
	{
		UE_LOG(LogStepTrackerDilemas, Error, "the dilemma state was not stored (the stored one stands): %s", *Why);
	}
}

FStepTrackerDilema UWGStepTracker::GetDilemaForDate(FDateTime Time, bool ClampToLastConditionTime)
{
	FStepTrackerDilemaState State = LoadDilemaState();
	const FDateTime Now = FDateTime::UtcNow();
	// A start date still in the future is treated as now.
	const FDateTime WalkStart = CachedData.startDate < Now ? CachedData.startDate : Now;
	// The start is kept in UTC while Time is compared as local time, so the offset is added before
	// the days are compared. A start at 22:30 UTC with an offset of two hours falls on the next
	// local day.
	const int64 LocalStart = WalkStart.GetTicks() + LocalOffset().GetTicks();
	if (LocalStart / TicksPerDay == Time.GetTicks() / TicksPerDay)
	{
		// The walk's first day has no dilemma.
		return FStepTrackerDilema{};
	}
	// With clamping, a time earlier than the last choice, for example after the clock was set
	// back, is moved up to that choice, so its day is answered again instead of an earlier one.
	const FDateTime QueryTime =
	    ClampToLastConditionTime && State.LastConditionTime > Time ? State.LastConditionTime : Time;
	const int64 QueryDay = DayNumber(QueryTime);
	// A choice made on another day no longer counts as the current one. With -1 matching no row,
	// every occupied slot can then block a dilemma in the loop below.
	if (QueryDay != DayNumber(State.LastConditionTime))
	{
		State.LastSelectedCondition = -1;
		State.LastSelectedOption = EDilemaOption::None;
	}
	const double StartMinutes = static_cast<double>(WalkStart.GetTicks() - Epoch2000.GetTicks()) /
	                            static_cast<double>(ETimespan::TicksPerMinute);
	// Both products are unsigned, so overflow wraps in a defined way. A start before 2000 counts
	// as minute 0.
	const uint32 Seed = (static_cast<uint32>(QueryDay) * 961749331u) ^
	                    (SaturatingCast<uint32>(StartMinutes > 0.0 ? StartMinutes : 0.0) * 981853283u);
	FSimRandom Random(Seed);

	const DBStepTracker& Db = GetStepTrackerDB();
	int32 BestPriority = INT32_MIN;
	uint32 Candidates = 0;
	int32 Chosen = 0;
	bool bFound = false;
	for (size_t Row = 0; Row < Db.Dilemas.size(); ++Row)
	{
		const FSTDilema& Dilema = Db.Dilemas[Row];
		// BestPriority is raised only by dilemmas that are not blocked. With priorities 5
		// (blocked) and 3, the one with 3 can still be drawn.
		if (Dilema.Priority < BestPriority)
		{
			continue;
		}
		bool bBlocked = false;
		for (const FSTDilemaResult& Result : Db.DilemaResults)
		{
			if (Result.Dilema.Index != static_cast<int32>(Row))
			{
				continue;
			}
			const EDilemaResultCategory Category = Db.FindDilemaCondition(Result.Condition.Index).Category;
			if (Category == EDilemaResultCategory::None || static_cast<size_t>(Category) >= State.Status.size())
			{
				continue;
			}
			const FWTTDilemaStatus& Slot = State.Status[static_cast<size_t>(Category)];
			// A dilemma is blocked if one of its results would land in a category that is already
			// occupied. The condition chosen today is exempt, so the dilemma it came from is still
			// found when asked again the same day.
			if (Slot.CompletionDistance.Value > 0.0f && Slot.Condition.Index != State.LastSelectedCondition)
			{
				bBlocked = true;
				break;
			}
		}
		if (bBlocked)
		{
			continue;
		}
		if (Dilema.Priority > BestPriority)
		{
			BestPriority = Dilema.Priority;
			Candidates = 0;
		}
		++Candidates;
		// Draws evenly among equal priorities in one pass: the first candidate is always taken,
		// the second replaces it with chance 1/2, the third with 1/3. Each candidate uses up one
		// random number, so row order and the number of draws are part of the daily answer.
		if (Random.Next() % Candidates == 0)
		{
			Chosen = static_cast<int32>(Row);
			bFound = true;
		}
	}

	FStepTrackerDilema Answer;
	uint32 SumA = 0;
	uint32 SumB = 0;
	for (size_t Row = 0; Row < Db.DilemaResults.size(); ++Row)
	{
		const FSTDilemaResult& Result = Db.DilemaResults[Row];
		if (Result.Dilema.Index != Chosen)
		{
			continue;
		}
		const bool bOptionA = Result.ForOption == EDilemaOption::OptionA;
		// Each option keeps its own running sum, but both draw from the same generator. A result
		// not marked OptionA counts towards B.
		uint32& Sum = bOptionA ? SumA : SumB;
		const uint32 Weight = static_cast<uint32>(Result.ChanceWeight);
		Sum += Weight;
		const uint32 Word = Random.Next();
		// Weighted draw in one pass. With weights 1 and 3, the first row is taken (Word % 1 is 0),
		// then the second replaces it when Word % 4 is below 3, that is three times in four. A
		// weight of 0 never wins, and the test on Sum avoids dividing by zero.
		if ((Sum == 0 ? Word : Word % Sum) < Weight)
		{
			(bOptionA ? Answer.ResultA : Answer.ResultB).Index = static_cast<int32>(Row);
		}
	}
	// Chosen is 0 both for row 0 and for no dilemma at all; bValid tells the two apart.
	Answer.bValid = bFound;
	Answer.Dilema.Index = Chosen;
	Answer.SelectedOption = State.LastSelectedOption;
	return Answer;
}

FStepTrackerDilema UWGStepTracker::GetCurrentDilema()
{
	// No dilemma is offered before the tracker is ready or once the walked distance reaches the
	// final location.
	if (!IsReady() || CachedData.totals.totalDistance.Value >= GetLocationDistance(GetFinalLocation()).Value)
	{
		return FStepTrackerDilema{};
	}
	return GetDilemaForDate(FDateTime::Now(), true);
}

TMap<EDilemaResultCategory, FWTTDilemaStatus> UWGStepTracker::GetActiveDilemaConditions()
{
	const FStepTrackerDilemaState State = LoadDilemaState();
	TMap<EDilemaResultCategory, FWTTDilemaStatus> Active;
	for (const EDilemaResultCategory Category :
	     {EDilemaResultCategory::Emigrant, EDilemaResultCategory::Oxen, EDilemaResultCategory::Wagon})
	{
		const FWTTDilemaStatus& Slot = State.Status[static_cast<size_t>(Category)];
		// Walked miles are not compared here, so a condition stays listed after its distance is
		// reached, until it is cleared or replaced.
		if (Slot.CompletionDistance.Value > 0.0f)
		{
			Active[Category] = Slot;
		}
	}
	return Active;
}

void UWGStepTracker::SetDilemaResult(FSTDilemaResultID Result)
{
	FStepTrackerDilemaState State = LoadDilemaState();
	const DBStepTracker& Db = GetStepTrackerDB();
	const FSTDilemaResult& Row = Db.FindDilemaResult(Result.Index);
	const FSTDilemaCondition& Condition = Db.FindDilemaCondition(Row.Condition.Index);
	const size_t Category = static_cast<size_t>(Condition.Category);
	if (Category < State.Status.size())
	{
		State.LastConditionTime = FDateTime::Now();
		State.LastSelectedCondition = Row.Condition.Index;
		State.LastSelectedOption = Row.ForOption;
		// The goal is relative and is stored as an absolute distance: a goal of 50 chosen after
		// 120 walked miles completes at 170. Whatever the category's slot held before is
		// overwritten.
		State.Status[Category] = FWTTDilemaStatus{Row.Condition, FMiles{Condition.Goal.Value + WalkedMiles()}};
	}
	SaveDilemaState(State);
}

void UWGStepTracker::SetDilemaChoice(FSTDilemaConditionID Condition)
{
	const DBStepTracker& Db = GetStepTrackerDB();
	int32 Chosen = -1;
	// The first row with exactly this condition wins; the loop condition ends the search there.
	for (size_t Row = 0; Row < Db.DilemaResults.size() && Chosen < 0; ++Row)
	{
		if (Db.DilemaResults[Row].Condition == Condition)
		{
			Chosen = static_cast<int32>(Row);
		}
	}
	if (Chosen < 0)
	{
		const EDilemaResultCategory Category = Db.FindDilemaCondition(Condition.Index).Category;
		// Without an exact match, a result of the same category is used. This loop runs to the
		// end, so the last such row wins, and row 0 is used if there is none.
		for (size_t Row = 0; Row < Db.DilemaResults.size(); ++Row)
		{
			if (Db.FindDilemaCondition(Db.DilemaResults[Row].Condition.Index).Category == Category)
			{
				Chosen = static_cast<int32>(Row);
			}
		}
	}
	SetDilemaResult(FSTDilemaResultID{Chosen < 0 ? 0 : Chosen});
}

void UWGStepTracker::ClearDilemaCondition(FSTDilemaConditionID Condition)
{
	FStepTrackerDilemaState State = LoadDilemaState();
	const size_t Category = static_cast<size_t>(GetStepTrackerDB().FindDilemaCondition(Condition.Index).Category);
	// The slot is emptied only if it still holds this condition, so a late call can't remove a
	// newer one of the same category. The last selection is kept.
	if (Category < State.Status.size() && State.Status[Category].Condition == Condition)
	{
		State.Status[Category] = FWTTDilemaStatus{};
	}
	SaveDilemaState(State);
}
