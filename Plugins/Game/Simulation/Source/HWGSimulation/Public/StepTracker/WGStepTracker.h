#pragma once

// The walking journey as the content sees it: one data source, the latest step data, where the walk stands on the
// trail of the step-tracker database, what it has earned, and the day's dilemma with its stored state.

#include "StepTracker/StepTrackerDB.h"
#include "StepTracker/StepTrackerDataSource.h"

#include <array>

DECLARE_DYNAMIC_MULTICAST_DELEGATE(StepTrackerDataUpdated);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(StepTrackerAuthorizationRequestFinished);

/** The trail of the first Trails row in walking order. */
struct FSTDerivedTrailInfo
{
	TArray<FSTLandmarkID> landmarkOrder;
};

/** A landmark's distance from the trail's start, in miles (0 for landmarks off the trail). */
struct FSTDerivedLandmarkInfo
{
	float Distance = 0.0f;
};

struct FWTTDilemaStatus
{
	FSTDilemaConditionID Condition;
	// The walked distance at which the condition is complete; the slot is active while above 0.
	FMiles CompletionDistance;
	friend bool operator==(const FWTTDilemaStatus&, const FWTTDilemaStatus&) = default;
};

struct FStepTrackerDilema
{
	bool bValid = false;
	FSTDilemaID Dilema;
	FSTDilemaResultID ResultA;
	FSTDilemaResultID ResultB;
	// The option already picked today.
	EDilemaOption SelectedOption = EDilemaOption::None;
	friend bool operator==(const FStepTrackerDilema&, const FStepTrackerDilema&) = default;
};

/** What the device keeps of the dilemmas; all zero is the cleared state. */
struct FStepTrackerDilemaState
{
	// Local date-time of the last pick.
	FDateTime LastConditionTime;
	int32 LastSelectedCondition = 0;
	EDilemaOption LastSelectedOption = EDilemaOption::None;
	// By EDilemaResultCategory.
	std::array<FWTTDilemaStatus, 4> Status{};
	friend bool operator==(const FStepTrackerDilemaState&, const FStepTrackerDilemaState&) = default;
};

inline constexpr const char* StepTrackerDilemaSection = "StepTrackerDilemaData";

/** The stored dilemma state: defaults for what is missing or unreadable; conditions are stored by name. */
FStepTrackerDilemaState LoadDilemaState();
/** Replaces the stored section by State's keys (only active slots are written). */
void SaveDilemaState(const FStepTrackerDilemaState& State);

/** The process-wide trail data, rebuilt by every successful Init. */
const FSTDerivedTrailInfo& GetStepTrackerDerivedTrail();

/**
 * The trail of Db's Trails row TrailRow (an empty trail when there is none) in walking order, and each landmark's
 * distance from its start in miles, by row index. The walk visits each row at most once, so a loop ends.
 */
void ComputeStepTrackerTrail(const DBStepTracker& Db, int32 TrailRow, FSTDerivedTrailInfo& OutTrail,
                             TArray<FSTDerivedLandmarkInfo>& OutLandmarks);

/** Replaces the process-wide database and rebuilds the trail data of its first trail, as a successful Init does. */
void InstallStepTrackerDatabase(DBStepTracker&& Db);

class UWGStepTracker : public UObject
{
public:
	UWGStepTracker();

	/** A tracker in Outer (the transient package when null), initialised with DataSource. */
	static UWGStepTracker* CreateWGStepTracker(const TScriptInterface<IWGStepTrackerDataSourceInterface>& DataSource,
	                                           UObject* Outer);

	/** Loads the database (a malformed file shows a dialog and keeps the last one), then binds the source. */
	void Init(const TScriptInterface<IWGStepTrackerDataSourceInterface>& DataSource);

	bool IsAvailable() const;
	bool IsAuthorised() const;
	/** Data with a real start date has arrived. */
	bool IsReady() const;
	void RequestAuthorization();
	void MonitorAndQueryDataIfAllowed();

	FStepTrackerData GetStepTrackerData() const;
	FMeters GetTotalDistanceTravelled() const;
	FMeters GetLocationDistance(FSTLandmarkID location) const;
	FSTLandmarkID GetFinalLocation() const;
	/** The last landmark at or before atDistance along the trail; a negative distance means the walked one. */
	FSTLandmarkID GetMostRecentLocation(FMeters atDistance) const;
	const FSTDerivedTrailInfo& GetDerivedTrailData(FSTTrailID Duzez) const;
	const FSTDerivedLandmarkInfo& GetDerivedLandmarkData(FSTTrailID Duzez, FSTLandmarkID Landmark) const;
	/** The achievements of every landmark reached, the first one included; a negative distance means the walked one. */
	TSet<FString> GetUnlockedGuidebookAchievements(FMeters atDistance) const;
	/** The tokens of the landmarks in (PreviouslyClaimedDistance, CurrentDistance]; NewLocation ends as the most recent. */
	static int32 GetGalleryTokensSinceOldDistance(FMeters PreviouslyClaimedDistance, FMeters CurrentDistance,
	                                              bool& IsNewLocation, FSTLandmarkID& NewLocation);
	void RestartRun();
	void ResolveConflict(EStepTrackerConflictResolution Resolution);

	// The dilemmas.
	FStepTrackerDilema GetDilemaForDate(FDateTime Time, bool ClampToLastConditionTime = true);
	FStepTrackerDilema GetCurrentDilema();
	TMap<EDilemaResultCategory, FWTTDilemaStatus> GetActiveDilemaConditions();
	void SetDilemaResult(FSTDilemaResultID Result);
	void SetDilemaChoice(FSTDilemaConditionID Condition);
	void ClearDilemaCondition(FSTDilemaConditionID Condition);

	/** Blueprint event; the native body keeps the local walk. A content override shows both and asks the player. */
	virtual void OnConflictDetected(const FStepTrackerConflictData& LocalData, const FStepTrackerConflictData& ExternalData);

	StepTrackerDataUpdated OnDataUpdated;
	StepTrackerAuthorizationRequestFinished OnAuthorizationRequestFinished;

	UObject* GetDataSourceObject() const { return DataSource.GetObject(); }

private:
	void AuthorisationChanged(bool Success);
	void DataChanged(const FStepTrackerData& Data);
	void OnRecievedConflict(const TScriptInterface<IWGStepTrackerDataSourceInterface>& Source,
	                        const FStepTrackerConflictData& LocalData, const FStepTrackerConflictData& ExternalData);
	float WalkedMiles() const;

	TScriptInterface<IWGStepTrackerDataSourceInterface> DataSource;
	FStepTrackerData CachedData;
	bool bMonitoring = false;
};
