#pragma once

// The player's profile as the save text's "Profile" section holds it: what outlives every run. The save-data reader
// and writer fill and store it; the live content reads and grows the community-goal part.

#include "Core/CoreTypes.h"

struct FSavedProfile
{
	uint32 CommunityGoalCentralWins = 0; // periods won for CentralRailroad
	uint32 CommunityGoalUnionWins = 0;   // periods won for UnionRailroad
	int32 GalleryTokens = 0;             // the balance
};
