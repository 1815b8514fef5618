/*
 * Carries step data between the tracker and the save edits: totals are flattened to plain numbers,
 * and tokens are counted by the tracker's own rule.
 */
#include "SaveData/StepTotalsForSave.h"

#include "StepTracker/StepTrackerDataSource.h"
#include "StepTracker/WGStepTracker.h"

FStepTotalsForSave StepTotalsForSave(const FStepTrackerData& Data)
{
	return {Data.totals.totalSteps, Data.totals.totalDistance.Value, Data.totals.maxDistance.Value, Data.startDate,
	        Data.mostRecentDataDate};
}

// NewLocation is read as well as written, so the caller must set it first.
int32 StepTokensBetween(float OldMeters, float NewMeters, bool& bIsNewLocation, int32& NewLocation)
{
	FSTLandmarkID Location;
	Location.Index = NewLocation;
	const int32 Tokens =
	    UWGStepTracker::GetGalleryTokensSinceOldDistance(FMeters{OldMeters}, FMeters{NewMeters}, bIsNewLocation, Location);
	NewLocation = Location.Index;
	return Tokens;
}
