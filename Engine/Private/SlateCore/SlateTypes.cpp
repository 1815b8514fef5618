/*
 * Places a child along one axis, filling the space for alignment 0 and otherwise using the desired
 * size where it fits.
 */
#include "SlateCore/SlateTypes.h"

#include <algorithm>

EFlowDirection GSlateFlowDirection = EFlowDirection::LeftToRight;

FAlignmentArrangeResult AlignChildAxis(float AllottedSize, float DesiredSize, float NearPadding, float FarPadding,
                                       int32 Alignment)
{
	const float TotalPadding = NearPadding + FarPadding;
	if (Alignment == 0)
	{
		return {NearPadding, std::max(AllottedSize - TotalPadding, 0.0f)};
	}
	const float ChildSize = std::max(std::min(DesiredSize, AllottedSize - TotalPadding), 0.0f);
	switch (Alignment)
	{
	case 1:
		return {NearPadding, ChildSize};
	case 2:
		return {NearPadding + (AllottedSize - ChildSize) * 0.5f - FarPadding, ChildSize};
	default:
		// With 100 allotted, 30 desired and a far padding of 10, the child starts at 60.
		return {AllottedSize - ChildSize - FarPadding, ChildSize};
	}
}
