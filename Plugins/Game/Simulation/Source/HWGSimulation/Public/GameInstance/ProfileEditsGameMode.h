#pragma once

// What the game instance's profile setters ask of a running game mode: a change made from a menu during a journey
// reaches the game mode's own profile record at once, and its next autosave carries it. The game mode implements it.

#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"

class IWGProfileEditsGameMode
{
public:
	virtual ~IWGProfileEditsGameMode() = default;
	/** The item's New entry of the game mode's profile becomes Seen; true when one did. */
	virtual bool MarkGalleryItemAsSeenInProfile(FGalleryItem_ID Item) = 0;
	virtual void SetActiveVisualFilter(FGalleryItem_ID Filter) = 0;
	virtual void SetAccessibilityOption(EAccessibilitySetting Setting, bool bEnabled, const FString& Value) = 0;
};
