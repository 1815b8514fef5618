#include "WinterUtils.h"

void UWinterUtils::UpdateWinterLevel(TInsertionOrderedMap<float, FName> VFXList, float WinterIntensity,
                                     float& CurrentLevel, FName& RowName, bool& Changed)
{
	for (const auto& [Threshold, Row] : VFXList)
	{
		// Written so that a NaN anywhere compares false and nothing changes.
		if (CurrentLevel < Threshold && Threshold <= WinterIntensity)
		{
			CurrentLevel = Threshold;
			RowName = Row;
			Changed = true;
			return;
		}
	}
	Changed = false;
}
