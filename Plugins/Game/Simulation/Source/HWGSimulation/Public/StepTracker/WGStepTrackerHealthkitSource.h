#pragma once

// The step data source over the device's health store. It keeps the walk's start in a sync record (stored values
// on the device, and samples in the health store so that a reinstall or another device continues the walk), sums
// steps, distances and pushes from that start, and hands a conflict between two walks to the resolver.

#include "StepTracker/HealthKitService.h"
#include "StepTracker/StepTrackerDataSource.h"

#include <array>
#include <deque>

struct FStepTrackerSyncData
{
	FDateTime RecordedDate;
	// The maximum date-time while no walk has started.
	FDateTime StartDate = FDateTime::MaxValue();
	// Metres.
	float MaximumDistance = 0.0f;
	float CurrentDistance = 0.0f;
	int32 CurrentSteps = 0;
	int32 CurrentWheelchairPushes = 0;
	friend bool operator==(const FStepTrackerSyncData&, const FStepTrackerSyncData&) = default;
};

// Where the record and the samples live (the store is StepTrackerStore).
inline constexpr const char* StepTrackerSyncSection = "StepTrackerSyncData";
inline constexpr const char* SyncKeyStartDate = "Trekwood_Start_Date";
inline constexpr const char* SyncKeyMaximumDistance = "Trekwood_Maximum_Distance";
inline constexpr const char* SyncKeyCurrentDistance = "Trekwood_Current_Distance";
inline constexpr const char* SyncKeyCurrentSteps = "Trekwood_Current_Steps";
inline constexpr const char* SyncKeyCurrentWheelchairPushes = "Trekwood_Current_WheelchairPushes";

/** The four types the source reads, in the order it handles them. */
inline constexpr std::array<EHealthKitDataType, 4> StepTrackerDataTypes = {
    EHealthKitDataType::StepCount, EHealthKitDataType::WalkAndRunDistance, EHealthKitDataType::WheelchairDistance,
    EHealthKitDataType::PushCount};

/**
 * The record of one fetch: Slots are the answers of the four types in StepTrackerDataTypes order, LocalOffset the
 * device's local time minus UTC. Steps and pushes are rounded per record, summed in 64 bits and clamped to int32.
 */
FStepTrackerData AggregateStepTrackerData(const std::array<FHealthKitDataRecords, 4>& Slots, FDateTime StartDate,
                                          float KnownMaximumDistance, FTimespan LocalOffset);

class UWGStepTrackerHealthkitSource : public UObject, public IWGStepTrackerDataSourceInterface
{
public:
	/** A new source in Outer (the transient package when null), initialised. */
	static UWGStepTrackerHealthkitSource* CreateHealthKitStepTrackerDataSource(UObject* Outer);

	void SetConflictResolver_Implementation(const StepTrackerConflictResolver& ConflictResolver) override;
	void ResolveConflict_Implementation(EStepTrackerConflictResolution Resolution) override;
	void QueryData_Implementation(const StepTrackerDataRecieved& OnDataRecieved) override;
	void StopAllAuthorisationObserving_Implementation() override;
	void StopAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged& OnChanged) override;
	void StartAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged& OnChanged) override;
	void StopAllDataObserving_Implementation() override;
	void StopDataObserving_Implementation(const StepTrackerDataChanged& OnDataChanged) override;
	void StartDataObserving_Implementation(const StepTrackerDataChanged& OnDataChanged) override;
	void RestartRun_Implementation() override;
	void RequestAuthorization_Implementation() override;
	bool IsAuthorised_Implementation() const override;
	bool IsAvailable_Implementation() const override;

	// Handlers of the health store's events and answers.
	void OnRecievedAuthorization(bool Success);
	void OnStartedDataObserving(bool Success, EHealthKitDataType Type);
	void OnRecievedObserverData(EHealthKitDataType Type);
	void OnRecievedData(bool Success, const FHealthKitDataRecords& Data);
	void RecievedSampleData(bool Success, const TArray<FHealthKitSampleData>& HealthKitData);
	void OnRecievedConflictData(bool Success, const FHealthKitDataRecords& Data);

	// What the source holds, for the program and the tests.
	const FStepTrackerSyncData& GetLocalSyncRecord() const { return LocalSync; }
	const FStepTrackerSyncData& GetExternalSyncRecord() const { return ExternalSync; }
	bool IsObserving() const { return bObserving; }
	bool IsConflictPending() const { return bConflictPending; }
	int32 NumPendingQueries() const { return static_cast<int32>(PendingQueries.size()); }
	int32 NumDataObservers() const { return static_cast<int32>(DataObservers.size()); }
	int32 NumAuthorisationObservers() const { return static_cast<int32>(AuthorisationObservers.size()); }

	/** The stored sync record, read as the source reads it at start. */
	static FStepTrackerSyncData LoadStepTrackerSyncData();
	/** False, with the reason logged, when the stored values refuse the record. */
	static bool SaveStepTrackerSyncData(const FStepTrackerSyncData& Record);

private:
	struct FConflictQuery
	{
		FGuid Guid;
		double Total = 0.0;
	};
	struct FConflictGroup
	{
		// Walking and running distance, wheelchair distance, step count, push count.
		std::array<FConflictQuery, 4> Queries;
		FStepTrackerConflictData Data;
	};

	enum class ESyncSample : uint8
	{
		Start,
		Progress,
	};

	void Initialise();
	IHealthKitService* Health() const;
	void WriteStepTrackerSyncRecord();
	void StartSyncCheck();
	void FetchData();
	void StartConflictQueries();
	void RecordProgress(const FStepTrackerData& Data);
	void Deliver(const FStepTrackerData& Data);
	// Writes a sync sample whose timer was set to Stamp; a sample the store refuses is written again at the next
	// chance (its timer cleared; for a progress sample the external record goes back to Before).
	void WriteSyncSample(ESyncSample Kind, FDateTime Date, const FStepTrackerSyncData& Values, FDateTime Stamp,
	                     const FStepTrackerSyncData& Before);
	void OnSyncSampleWritten(ESyncSample Kind, FDateTime Stamp, const FStepTrackerSyncData& Written,
	                         const FStepTrackerSyncData& Before, bool bSuccess);

	bool bAvailable = false;
	bool bObserving = false;
	bool bConflictPending = false;
	FDateTime LastFetchEnd;
	FDateTime LastStartSampleWrite;
	FDateTime LastProgressSampleWrite;
	std::array<FHealthKitDataRecords, 4> Slots;
	// Whether each slot's answer came from a failed query: a fetch with one counts nothing.
	std::array<bool, 4> SlotFailed{};
	FHealthKitDataRecords ScratchSlot;
	FConflictGroup LocalConflict;
	FConflictGroup ExternalConflict;
	// A conflict query of the pending conflict failed: its totals are not offered to the resolver.
	bool bConflictQueryFailed = false;
	StepTrackerConflictResolver ConflictResolver;
	// Observers keep the order they were added in; each object and function once.
	TArray<StepTrackerDataChanged> DataObservers;
	std::deque<std::pair<FDateTime, StepTrackerDataRecieved>> PendingQueries;
	TArray<StepTrackerAuthorisationChanged> AuthorisationObservers;
	FStepTrackerSyncData ExternalSync;
	FStepTrackerSyncData LocalSync;
};
