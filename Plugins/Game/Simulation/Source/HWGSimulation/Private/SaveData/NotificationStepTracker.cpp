/*
 * Reads landmark and dilemma rows for the notification schedule; each check that fails ends the
 * dilemma query early and leaves OutTitle untouched.
 */
#include "NotificationStepTracker.h"

#include "StepTracker/StepTrackerDB.h"
#include "StepTracker/WGStepTracker.h"

FText GetStepLandmarkShortTitle(int32 Landmark, int32& OutNext)
{
	const FSTLandmark& Row = GetStepTrackerLandmarkRow(Landmark);
	OutNext = Row.Next.Index;
	return Row.ShortTitle;
}

bool GetOpenStepDilemmaTitle(UObject* TrackerObject, const FDateTime& Local, FText& OutTitle)
{
	UWGStepTracker* Tracker = dynamic_cast<UWGStepTracker*>(TrackerObject);
	// The cast gives null for a null object as well as for one of another class, while IsValid
	// also refuses an object already marked for destruction.
	if (Tracker == nullptr || !IsValid(Tracker))
	{
		return false;
	}
	const FStepTrackerData Data = Tracker->GetStepTrackerData();
	if (Data.startDate == FDateTime::MaxValue())
	{
		return false;
	}
	if (Tracker->GetTotalDistanceTravelled().Value >= Tracker->GetLocationDistance(Tracker->GetFinalLocation()).Value)
	{
		return false;
	}
	const FStepTrackerDilema Dilemma = Tracker->GetDilemaForDate(Local, false);
	if (!Dilemma.bValid || Dilemma.SelectedOption != EDilemaOption::None)
	{
		return false;
	}
	OutTitle = GetStepTrackerDilemaRow(Dilemma.Dilema.Index).Title;
	return true;
}
