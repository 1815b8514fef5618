#pragma once

// The player's display settings of this device: the screen resolution and the window mode, kept in the user
// configuration "GameUserSettings" (section "/Script/Engine.GameUserSettings") by SaveSettings. The engine's one
// object is GEngine->GetGameUserSettings().

#include "Math/Vector2D.h"
#include "Slate/SlateWidgets.h"
#include "UObject/Object.h"

class UGameUserSettings : public UObject
{
public:
	// Read from the configuration when the object is made.
	void LoadSettings();
	void SetScreenResolution(FIntPoint Resolution) { ResolutionSizeX = Resolution.X, ResolutionSizeY = Resolution.Y; }
	FIntPoint GetScreenResolution() const { return FIntPoint(ResolutionSizeX, ResolutionSizeY); }
	void SetFullscreenMode(EWindowMode InFullscreenMode) { FullscreenMode = InFullscreenMode; }
	EWindowMode GetFullscreenMode() const { return FullscreenMode; }
	// Writes the settings to the configuration and its file.
	void SaveSettings();

	static const char* const SectionName;

private:
	int32 ResolutionSizeX = 0;
	int32 ResolutionSizeY = 0;
	EWindowMode FullscreenMode = EWindowMode::Fullscreen;
};
