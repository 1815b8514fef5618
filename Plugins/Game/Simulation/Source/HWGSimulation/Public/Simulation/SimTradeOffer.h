#pragma once

#include "Core/CoreTypes.h"

/** One trade offered at a location: an item for up to four wanted items. */
struct FTradeOffer
{
	struct FWanted
	{
		uint32 Item = 0; // Items row
		uint32 Amount = 0;

		bool operator==(const FWanted&) const = default;
	};

	uint32 OfferedItem = 0; // Items row
	uint32 OfferedCount = 0;
	uint32 WantedCount = 4;
	FWanted Wanted[4];

	bool operator==(const FTradeOffer&) const = default;
};
