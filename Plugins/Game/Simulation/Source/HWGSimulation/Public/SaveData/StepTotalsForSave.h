#pragma once

// The step tracker's totals as a profile edit copies them, in plain floats: the walk's and the profile's distance
// types do not meet in one file.

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"

struct FStepTrackerData;

struct FStepTotalsForSave
{
	int32 TotalSteps = 0;
	float TotalDistance = 0.0f; // metres
	float MaxDistance = 0.0f;   // metres
	FDateTime StartDate = FDateTime::MaxValue();
	FDateTime MostRecentDataDate;
};

FStepTotalsForSave StepTotalsForSave(const FStepTrackerData& Data);

/** The walk's tokens for the landmarks passed from OldMeters to NewMeters, as the step tracker counts them. */
int32 StepTokensBetween(float OldMeters, float NewMeters, bool& bIsNewLocation, int32& NewLocation);
