#pragma once

// What the notification schedule asks of the walk. Kept apart from the profile's headers: the step tracker's
// distance types and the profile's share names.

#include "Core/DateTime.h"
#include "Internationalization/Text.h"

class UObject;

/** The short title of Landmarks row Landmark, with the row's Next in OutNext (the row itself at the trail's end). */
FText GetStepLandmarkShortTitle(int32 Landmark, int32& OutNext);

/**
 * The title of the dilemma the walk offers on local date Local, when TrackerObject is a step tracker with data,
 * the trail is not walked to its end and the day's dilemma is valid and not yet answered; false otherwise.
 */
bool GetOpenStepDilemmaTitle(UObject* TrackerObject, const FDateTime& Local, FText& OutTitle);
