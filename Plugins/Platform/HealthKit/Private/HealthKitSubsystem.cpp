/*
 * Passes the game's health requests on to a bridge and converts types, frequencies, Guids and
 * dates between the game's values and the store's. The bridge pointer is the only state:
 * Initialize sets it once the store and the bundle pass their checks, and Deinitialize clears it.
 * Each request tests that pointer first, so without a bridge it does nothing and no answer
 * follows. The conversions in HealthKitMapping keep no state and can be used without a subsystem.
 */
#include "HealthKitSubsystem.h"

#include "HealthKitBridge.h"
#include "VellmarkBundleUtils.h"

namespace
{
// One row serves the lookups in both directions, so a new type needs only a new row.
struct FTypeRow
{
	EHealthKitDataType Type;
	const char* Identifier;
	bool bDistance;
};

// The data types the store knows, with their identifiers; every other value reads as the step count.
constexpr FTypeRow TypeRows[] = {
    {EHealthKitDataType::StepCount, HealthTypeId::StepCount, false},
    {EHealthKitDataType::WalkAndRunDistance, HealthTypeId::DistanceWalkingRunning, true},
    {EHealthKitDataType::CyclingDistance, HealthTypeId::DistanceCycling, true},
    {EHealthKitDataType::PushCount, HealthTypeId::PushCount, false},
    {EHealthKitDataType::WheelchairDistance, HealthTypeId::DistanceWheelchair, true},
};

// The fallback is the first row, so StepCount must stay at the top of the table.
const FTypeRow& RowOf(EHealthKitDataType Type)
{
	for (const FTypeRow& Row : TypeRows)
	{
		if (Row.Type == Type)
		{
			return Row;
		}
	}
	return TypeRows[0];
}

const FDateTime UnixEpoch(1970, 1, 1);
} // namespace

DEFINE_LOG_CATEGORY(LogHealthKit);

namespace HealthKitMapping
{
FString TypeIdentifier(EHealthKitDataType Type)
{
	return RowOf(Type).Identifier;
}

bool IsDistance(EHealthKitDataType Type)
{
	return RowOf(Type).bDistance;
}

// Not a full inverse of TypeIdentifier: Undefined maps to the step count's identifier, which maps
// back to StepCount.
EHealthKitDataType TypeFromIdentifier(const FString& Identifier)
{
	for (const FTypeRow& Row : TypeRows)
	{
		if (Identifier.Equals(Row.Identifier))
		{
			return Row.Type;
		}
	}
	return EHealthKitDataType::Undefined;
}

int32 StoreFrequency(EHealthKitUpdateFrequency Frequency)
{
	const int32 Value = static_cast<int32>(Frequency);
	// The result is always 1 to 4: 3 stays 3, while 0 or 5 becomes 1. No result means "no
	// delivery", so a caller has to handle DoNotUpdate before it gets here.
	return Value >= 2 && Value <= 4 ? Value : 1;
}

FString GuidToUuidString(const FGuid& Guid)
{
	return Guid.ToString(EGuidFormats::DigitsWithHyphens);
}

FGuid UuidStringToGuid(const FString& Text)
{
	FGuid Guid;
	if (!FGuid::ParseExact(Text, EGuidFormats::DigitsWithHyphens, Guid))
	{
		return FGuid();
	}
	return Guid;
}

// For example, 1.5 seconds before 1970 is -15,000,000 ticks, which gives -1.
int64 ToStoreSeconds(FDateTime DateTime)
{
	// Integer division truncates toward zero, so a date before 1970 also moves toward 1970.
	return (DateTime - UnixEpoch).GetTicks() / ETimespan::TicksPerSecond;
}

FDateTime FromStoreSeconds(int64 Seconds)
{
	return UnixEpoch + FTimespan(Seconds * ETimespan::TicksPerSecond);
}

// The round trip drops the fraction of a second, so a date compares equal to the same date read
// back from whole seconds.
FDateTime ToStoreDate(FDateTime DateTime)
{
	return FromStoreSeconds(ToStoreSeconds(DateTime));
}
} // namespace HealthKitMapping

UAppleHealthKitSubsystem::UAppleHealthKitSubsystem() = default;
UAppleHealthKitSubsystem::~UAppleHealthKitSubsystem() = default;

void UAppleHealthKitSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	UGameInstanceSubsystem::Initialize(Collection);
	std::shared_ptr<IHealthStore> Store = FHealthStoreFactory::Make();
	if (!Store || !Store->IsHealthDataAvailable())
	{
		return;
	}
	// iOS ends an app that asks to read health data without this text in its Info.plist, so no
	// bridge may exist without it.
	if (!FVellmarkBundleUtils::GetProperty("NSHealthShareUsageDescription"))
	{
		return;
	}
	// The bridge derives from enable_shared_from_this, which needs a shared_ptr as owner.
	Bridge = std::make_shared<FHealthKitBridge>(*this, std::move(Store));
}

void UAppleHealthKitSubsystem::Deinitialize()
{
	// Observer queries would otherwise keep running in the store after the subsystem is gone.
	if (Bridge)
	{
		Bridge->StopAllObserving();
	}
	// Another shared owner can keep the bridge alive past this reset, so the stop above has to be
	// an explicit call.
	Bridge.reset();
	UGameInstanceSubsystem::Deinitialize();
}

bool UAppleHealthKitSubsystem::IsAvailable() const
{
	return Bridge != nullptr;
}

void UAppleHealthKitSubsystem::Authorize(const TSet<EHealthKitDataType>& ReadTypes,
                                         const TSet<EHealthKitDataType>& WriteTypes)
{
	if (Bridge)
	{
		Bridge->Authorize(ReadTypes, WriteTypes);
	}
}

bool UAppleHealthKitSubsystem::IsWriteAuthorised(EHealthKitDataType Type) const
{
	// Both "not determined" (0) and "denied" (1) give false.
	return Bridge && Bridge->Store().AuthorizationStatusForType(HealthKitMapping::TypeIdentifier(Type)) == 2;
}

void UAppleHealthKitSubsystem::StartDataObserving(EHealthKitDataType Type,
                                                  EHealthKitUpdateFrequency BackgroundUpdateFrequency)
{
	if (Bridge)
	{
		Bridge->StartDataObserving(Type, BackgroundUpdateFrequency);
	}
}

void UAppleHealthKitSubsystem::StopDataObserving(EHealthKitDataType Type)
{
	if (Bridge)
	{
		Bridge->StopDataObserving(Type);
	}
}

void UAppleHealthKitSubsystem::QueryData(FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type)
{
	if (Bridge)
	{
		Bridge->QueryData(FromDate, ToDate, Type);
	}
}

// Without a bridge, Callback is destroyed uncalled; a caller that waits for it should test
// IsAvailable first. The same holds for Written in WriteSample.
void UAppleHealthKitSubsystem::QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate,
                                                EHealthKitDataType Type, HealthKitDataRecordsCallback Callback)
{
	if (Bridge)
	{
		Bridge->QueryDataRecords(Guid, FromDate, ToDate, Type, std::move(Callback));
	}
}

void UAppleHealthKitSubsystem::QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type)
{
	if (Bridge)
	{
		Bridge->QuerySamplesContainingKey(MetadataKey, Type);
	}
}

void UAppleHealthKitSubsystem::WriteSample(FDateTime FromDate, FDateTime ToDate,
                                           const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
                                           EHealthKitDataType Type, HealthKitWriteCallback Written)
{
	if (Bridge)
	{
		Bridge->WriteSample(FromDate, ToDate, Metadata, Value, Type, std::move(Written));
	}
}

// Takes no callback, unlike WriteSample, so the caller can't learn the result from this call.
void UAppleHealthKitSubsystem::DeleteSample(FGuid Guid, EHealthKitDataType Type)
{
	if (Bridge)
	{
		Bridge->DeleteSample(Guid, Type);
	}
}
