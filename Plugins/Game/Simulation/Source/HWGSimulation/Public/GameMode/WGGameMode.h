#pragma once

// The game mode of a run and its debug settings. The game mode is the engine's face of the game-mode core: the
// content (a Blueprint subclass) overrides the core's event virtuals, and the engine's tick drives the core's loop.

#include "GameDB/GameDBEnums.h"
#include "GameFramework/Actor.h"
#include "GameInstance/ProfileEditsGameMode.h"
#include "GameMode/GameModeCore.h"
#include "UObject/DeveloperSettings.h"

#include <string>

class UClass;
class UDataTable;

class AWGGameMode : public AGameModeBase, public FWGGameModeCore, public IWGProfileEditsGameMode
{
public:
	AWGGameMode() { PrimaryActorTick.bCanEverTick = true; }

	void Tick(float DeltaSeconds) override
	{
		AGameModeBase::Tick(DeltaSeconds);
		FWGGameModeCore::Tick(DeltaSeconds);
	}

	// Run start.
	/**
	 * Starts the level's run from the game instance's launch and, outside distribution builds, the developer
	 * settings. Without the game's instance or its database nothing starts and the game quits; a run that cannot
	 * start is fatal. The settings' PlaySpeed (above 0, not 1) becomes the world's time dilation.
	 */
	void BeginPlay() override;
	/** Removes what BeginPlay registered with the engine (the weather stat). */
	void EndPlay(EEndPlayReason::Type Reason) override;

	// Profile edits from the menus during a run (WGGameModeProfileEdits.cpp): the game instance's setters call these
	// before they edit the save text, so the run's own records and its next autosave carry the change.
	using FWGGameModeCore::MarkGalleryItemAsSeenInProfile;
	bool MarkGalleryItemAsSeenInProfile(FGalleryItem_ID Item) override;
	void SetActiveVisualFilter(FGalleryItem_ID Filter) override;
	void SetAccessibilityOption(EAccessibilitySetting Setting, bool bEnabled, const FString& Value) override;
	// End of the profile edits.

	/** The content's table of character visuals (its rows are the visual table keys of the character data). */
	UDataTable* CharacterVisualsTable = nullptr;

protected:
	const UObject* GetWorldContext() const override { return this; }
	/** On while the world holds an auto-play actor that ticks. */
	bool IsAutoPlayEnabled() const override;
	bool GetAllCharacterClassesUnlocked() const override;
	/** The game instance keeps the text outside distribution builds (WGGameInstanceDebugSaves.cpp). */
	void RecordDebugSave(const FString& SaveText) override;
};

/** Start-up presets for profiling runs (the game instance fills them in for internal builds). */
struct FProfilingSettings
{
	float ProfilingPlaySpeed = 1.0f;
	float ProfileTileCenterPeriod = 0.0f;
	bool bProfileTileLoading = false;
	bool bProfileLocation = false;
	bool bProfileCinematics = false;
};

// An accessibility setting in the configuration: its name.
inline FString LexToString(EAccessibilitySetting Value)
{
	return FString(EAccessibilitySettingToString(int32(Value)));
}
inline bool LexTryParseString(EAccessibilitySetting& Out, const FString& Text)
{
	int32 Value = 0;
	if (!EAccessibilitySettingFromString(std::string(Text.View()).c_str(), Value))
	{
		return false;
	}
	Out = EAccessibilitySetting(Value);
	return true;
}

class USimulationDebugSettings : public UDeveloperSettings
{
public:
	USimulationDebugSettings()
	    : UDeveloperSettings(GGameIni, "/Script/HWGSimulation.SimulationDebugSettings")
	{
	}
	static const UClass* StaticClass();

	FString DebugProfile;
	FString DebugScenario;
	bool bZenMode = false;
	FString DebugLaunchLocation;
	// A game database of the content's DB folder to load in place of "GameDB".
	FString DebugDatabase;
	FString DefaultEventPreviewProfile;
	FString DebugLaunchContract;
	bool bAllowEvents = true;
	bool bAllowTravelEvents = true;
	bool bAllowDeaths = true;
	float PlaySpeed = 1.0f;
	bool bAutoPlay = false;
	bool bTriggerDebugQuestEvents = false;
	bool bAlwaysTriggerEventsRunningFromEditor = false;
	float AutoPlayWaitTime = 5.0f;
	int32 AutoPlayRouteSelect = -1;
	// -1: the run's seed is drawn from the platform's random source.
	int32 RandomSeed = -1;
	FProfilingSettings ProfilingSettings;
	// Accessibility settings every run started with these settings has on.
	TSet<EAccessibilitySetting> ForcedAccessibilitySettings;
	bool bDisplaySimErrors = true;

	int32 GetDebugRandomSeed() const { return RandomSeed; }
	FProfilingSettings GetProfilingSettings() const { return ProfilingSettings; }

	// Set at run time, never from the configuration.
	FString LaunchDebugProfileText;
	TArray<FString> LaunchDebugEvents;
	FString LaunchDebugLocation;
	FString PendingReloadSave;

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("DebugProfile", DebugProfile);
		Binder.Property("DebugScenario", DebugScenario);
		Binder.Property("bZenMode", bZenMode);
		Binder.Property("DebugLaunchLocation", DebugLaunchLocation);
		Binder.Property("DebugDatabase", DebugDatabase);
		Binder.Property("DefaultEventPreviewProfile", DefaultEventPreviewProfile);
		Binder.Property("DebugLaunchContract", DebugLaunchContract);
		Binder.Property("bAllowEvents", bAllowEvents);
		Binder.Property("bAllowTravelEvents", bAllowTravelEvents);
		Binder.Property("bAllowDeaths", bAllowDeaths);
		Binder.Property("PlaySpeed", PlaySpeed);
		Binder.Property("bAutoPlay", bAutoPlay);
		Binder.Property("bTriggerDebugQuestEvents", bTriggerDebugQuestEvents);
		Binder.Property("bAlwaysTriggerEventsRunningFromEditor", bAlwaysTriggerEventsRunningFromEditor);
		Binder.Property("AutoPlayWaitTime", AutoPlayWaitTime);
		Binder.Property("AutoPlayRouteSelect", AutoPlayRouteSelect);
		Binder.Property("RandomSeed", RandomSeed);
		Binder.Property("ForcedAccessibilitySettings", ForcedAccessibilitySettings);
		Binder.Property("bDisplaySimErrors", bDisplaySimErrors);
		Binder.Property("ProfilingPlaySpeed", ProfilingSettings.ProfilingPlaySpeed);
		Binder.Property("ProfileTileCenterPeriod", ProfilingSettings.ProfileTileCenterPeriod);
		Binder.Property("bProfileTileLoading", ProfilingSettings.bProfileTileLoading);
		Binder.Property("bProfileLocation", ProfilingSettings.bProfileLocation);
		Binder.Property("bProfileCinematics", ProfilingSettings.bProfileCinematics);
	}
};
