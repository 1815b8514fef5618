// What the game instance's profile setters change in a running game mode: its own profile record and, for the
// accessibility options, the run state through a queued simulation command.

#include "GameMode/WGGameMode.h"

bool AWGGameMode::MarkGalleryItemAsSeenInProfile(FGalleryItem_ID Item)
{
	return FWGGameModeCore::MarkGalleryItemAsSeenInProfile(uint32(Item.GetIndex()));
}

void AWGGameMode::SetActiveVisualFilter(FGalleryItem_ID Filter)
{
	GetSavedProfile().VisualFilter = uint32(Filter.GetIndex());
}

void AWGGameMode::SetAccessibilityOption(EAccessibilitySetting Setting, bool bEnabled, const FString& Value)
{
	FWGGameModeCore::SetAccessibilityOption(Setting, bEnabled, Value);
}
