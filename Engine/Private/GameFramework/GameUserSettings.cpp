/*
 * Keeps resolution and window mode in the user settings ini and announces viewport size changes.
 * The engine's shared settings object loads itself on first use, and SaveSettings writes the
 * values back and flushes them.
 */
#include "GameFramework/GameUserSettings.h"

#include "GameFramework/GameViewportClient.h"
#include "GameFramework/OnScreenDebug.h"
#include "Misc/ConfigCacheIni.h"

const char* const UGameUserSettings::SectionName = "/Script/Engine.GameUserSettings";

FViewportResizedEvent FViewport::ViewportResizedEvent;

void FViewport::Resize(FIntPoint InSize)
{
	// Set before the broadcast, so listeners that ask the viewport get the new size.
	Size = InSize;
	ViewportResizedEvent.Broadcast(this, 0);
}

void UGameUserSettings::LoadSettings()
{
	GConfig->GetInt(SectionName, "ResolutionSizeX", ResolutionSizeX, GGameUserSettingsIni);
	GConfig->GetInt(SectionName, "ResolutionSizeY", ResolutionSizeY, GGameUserSettingsIni);
	int32 Mode = static_cast<int32>(FullscreenMode);
	// A stored mode outside the enum's range is ignored, leaving FullscreenMode as it was.
	if (GConfig->GetInt(SectionName, "FullscreenMode", Mode, GGameUserSettingsIni) && Mode >= 0 &&
	    Mode <= static_cast<int32>(EWindowMode::Windowed))
	{
		FullscreenMode = static_cast<EWindowMode>(Mode);
	}
}

void UGameUserSettings::SaveSettings()
{
	GConfig->SetInt(SectionName, "ResolutionSizeX", ResolutionSizeX, GGameUserSettingsIni);
	GConfig->SetInt(SectionName, "ResolutionSizeY", ResolutionSizeY, GGameUserSettingsIni);
	GConfig->SetInt(SectionName, "FullscreenMode", static_cast<int32>(FullscreenMode), GGameUserSettingsIni);
	GConfig->Flush(GGameUserSettingsIni);
}

UGameUserSettings* UEngine::GetGameUserSettings()
{
	static UGameUserSettings* Settings = []
	{
		// A function-local static: it is loaded once, and later calls return the same object.
		static UGameUserSettings Object;
		Object.LoadSettings();
		return &Object;
	}();
	return Settings;
}
