#pragma once

// What a profile edit did to the guidebook, for the menus to show: achievements completed and those whose progress
// moved, in the order it happened.

#include "Core/Containers.h"
#include "GameDB/DatabaseAccessStructs.h"

struct FGuidebookAchievementEvents
{
	TArray<FGuidebookAchievement_ID> GuidebookAchievementCompleted;
	TArray<FGuidebookAchievement_ID> GuidebookAchievementProgressUpdated;

	bool operator==(const FGuidebookAchievementEvents&) const = default;
};
