#pragma once

// The contract between the step tracker and whatever delivers step data: the data records, the conflict records and
// the thirteen calls of the data-source interface. Callers go through the Execute_ functions, so a content subclass
// that overrides an _Implementation wins.

#include "CoreMinimal.h"
#include "StepTracker/Distances.h"
#include "UObject/Interface.h"

#include <array>

// The device's stored values of the walk and its dilemmas.
inline constexpr const char* StepTrackerStore = "Vellmark";

struct FStepTrackerTotals
{
	int32 totalSteps = 0;
	// Walking and running plus wheelchair distance.
	FMeters totalDistance;
	FMeters walkRunDistance;
	FMeters wheelchairDistance;
	// The largest total the walk has ever had, kept across restarts; 0 in daily totals.
	FMeters maxDistance;
	int32 wheelchairPushes = 0;
	friend bool operator==(const FStepTrackerTotals&, const FStepTrackerTotals&) = default;
};

enum class EStepTrackerDay : uint8
{
	Today,
	OneDayAgo,
	TwoDaysAgo,
	ThreeDaysAgo,
	FourDaysAgo,
	FiveDaysAgo,
	SixDaysAgo,
	SevenDaysAgo,
};

/** The last eight local days, today first. */
struct FStepTrackerDailyTotals
{
	std::array<FStepTrackerTotals, 8> Days{};
	friend bool operator==(const FStepTrackerDailyTotals&, const FStepTrackerDailyTotals&) = default;
};

// Bit flags of the weekdays with distance.
enum class EStepTrackerActiveDays : int32
{
	None = 0,
	Monday = 1,
	Tuesday = 2,
	Wednesday = 4,
	Thursday = 8,
	Friday = 16,
	Saturday = 32,
	Sunday = 64,
};

struct FStepTrackerWeeklyStats
{
	FMeters totalDistance;
	// A set of EStepTrackerActiveDays.
	int32 activeDays = 0;
	// totalDistance over the active days, 0 with none.
	FMeters dailyAverage;
	friend bool operator==(const FStepTrackerWeeklyStats&, const FStepTrackerWeeklyStats&) = default;
};

struct FStepTrackerData
{
	FStepTrackerTotals totals;
	FStepTrackerDailyTotals dailyTotals;
	FStepTrackerWeeklyStats lastWeekStats;
	FStepTrackerWeeklyStats thisWeekStats;
	// The walk's start (UTC); the maximum date-time means no data.
	FDateTime startDate = FDateTime::MaxValue();
	// The end of the query that produced the record (UTC).
	FDateTime mostRecentDataDate;
	friend bool operator==(const FStepTrackerData&, const FStepTrackerData&) = default;
};

/** One candidate walk of a conflict. */
struct FStepTrackerConflictData
{
	FDateTime startDate;
	FMeters TotalDistance;
	int32 StepCount = 0;
	int32 PushCount = 0;
	friend bool operator==(const FStepTrackerConflictData&, const FStepTrackerConflictData&) = default;
};

enum class EStepTrackerConflictResolution : uint8
{
	KeepLocal = 0,
	KeepExternal = 1,
};

class IWGStepTrackerDataSourceInterface;

using StepTrackerDataChanged = TScriptDelegate<void(const FStepTrackerData&)>;
using StepTrackerDataRecieved = TScriptDelegate<void(const FStepTrackerData&)>;
using StepTrackerAuthorisationChanged = TScriptDelegate<void(bool)>;
using StepTrackerConflictResolver =
    TScriptDelegate<void(const TScriptInterface<IWGStepTrackerDataSourceInterface>&, const FStepTrackerConflictData&,
                         const FStepTrackerConflictData&)>;

class UWGStepTrackerDataSourceInterface : public UInterface
{
};

class IWGStepTrackerDataSourceInterface
{
public:
	virtual ~IWGStepTrackerDataSourceInterface() = default;

	virtual void SetConflictResolver_Implementation(const StepTrackerConflictResolver& ConflictResolver) = 0;
	virtual void ResolveConflict_Implementation(EStepTrackerConflictResolution Resolution) = 0;
	virtual void QueryData_Implementation(const StepTrackerDataRecieved& OnDataRecieved) = 0;
	virtual void StopAllAuthorisationObserving_Implementation() = 0;
	virtual void StopAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged& OnChanged) = 0;
	virtual void StartAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged& OnChanged) = 0;
	virtual void StopAllDataObserving_Implementation() = 0;
	virtual void StopDataObserving_Implementation(const StepTrackerDataChanged& OnDataChanged) = 0;
	virtual void StartDataObserving_Implementation(const StepTrackerDataChanged& OnDataChanged) = 0;
	virtual void RestartRun_Implementation() = 0;
	virtual void RequestAuthorization_Implementation() = 0;
	virtual bool IsAuthorised_Implementation() const = 0;
	virtual bool IsAvailable_Implementation() const = 0;

	// Each does nothing (false) when Object does not implement the interface.
	static void Execute_SetConflictResolver(UObject* Object, const StepTrackerConflictResolver& ConflictResolver);
	static void Execute_ResolveConflict(UObject* Object, EStepTrackerConflictResolution Resolution);
	static void Execute_QueryData(UObject* Object, const StepTrackerDataRecieved& OnDataRecieved);
	static void Execute_StopAllAuthorisationObserving(UObject* Object);
	static void Execute_StopAuthorisationObserving(UObject* Object, const StepTrackerAuthorisationChanged& OnChanged);
	static void Execute_StartAuthorisationObserving(UObject* Object, const StepTrackerAuthorisationChanged& OnChanged);
	static void Execute_StopAllDataObserving(UObject* Object);
	static void Execute_StopDataObserving(UObject* Object, const StepTrackerDataChanged& OnDataChanged);
	static void Execute_StartDataObserving(UObject* Object, const StepTrackerDataChanged& OnDataChanged);
	static void Execute_RestartRun(UObject* Object);
	static void Execute_RequestAuthorization(UObject* Object);
	static bool Execute_IsAuthorised(const UObject* Object);
	static bool Execute_IsAvailable(const UObject* Object);
};

class UStepTrackerDataSourceFunctionLibrary : public UBlueprintFunctionLibrary
{
public:
	static FStepTrackerDailyTotals MakeStepTrackerDailyTotals(
	    const FStepTrackerTotals& today, const FStepTrackerTotals& oneDayAgo, const FStepTrackerTotals& twoDaysAgo,
	    const FStepTrackerTotals& threeDaysAgo, const FStepTrackerTotals& fourDaysAgo,
	    const FStepTrackerTotals& fiveDaysAgo, const FStepTrackerTotals& sixDaysAgo,
	    const FStepTrackerTotals& sevenDaysAgo);
	static void BreakStepTrackerDailyTotals(const FStepTrackerDailyTotals& Value, FStepTrackerTotals& today,
	                                        FStepTrackerTotals& oneDayAgo, FStepTrackerTotals& twoDaysAgo,
	                                        FStepTrackerTotals& threeDaysAgo, FStepTrackerTotals& fourDaysAgo,
	                                        FStepTrackerTotals& fiveDaysAgo, FStepTrackerTotals& sixDaysAgo,
	                                        FStepTrackerTotals& sevenDaysAgo);
};
