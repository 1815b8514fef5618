#pragma once

// Steps a winter effect up as the intensity grows: the content keeps effect levels (a threshold and an effect row
// each) in the order it built them, and hears when the next one is reached.

#include "Core/InsertionOrderedMap.h"
#include "Core/Name.h"
#include "UObject/Object.h"

class UWinterUtils : public UBlueprintFunctionLibrary
{
public:
	// Takes the first entry, in the list's own order, with CurrentLevel < threshold <= WinterIntensity: sets
	// CurrentLevel and RowName to it and Changed true. Otherwise Changed false and the two are left as they were. One
	// call moves at most one entry, and levels never go down.
	static void UpdateWinterLevel(TInsertionOrderedMap<float, FName> VFXList, float WinterIntensity,
	                              float& CurrentLevel, FName& RowName, bool& Changed);
};
