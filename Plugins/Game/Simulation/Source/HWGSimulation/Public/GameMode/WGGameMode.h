#pragma once

// The game mode of a run and its debug settings. For now only what the game instance reads of them; the game mode
// grows here.

#include "GameFramework/Actor.h"
#include "UObject/DeveloperSettings.h"

class UClass;

class AWGGameMode : public AGameModeBase
{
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

class USimulationDebugSettings : public UDeveloperSettings
{
public:
	USimulationDebugSettings()
	    : UDeveloperSettings(GGameIni, "/Script/HWGSimulation.SimulationDebugSettings")
	{
	}
	static const UClass* StaticClass();

	FString DebugProfile;
	// A game database of the content's DB folder to load in place of "GameDB".
	FString DebugDatabase;
	FProfilingSettings ProfilingSettings;

	// Set at run time, never from the configuration.
	FString LaunchDebugProfileText;
	TArray<FString> LaunchDebugEvents;
	FString LaunchDebugLocation;
	FString PendingReloadSave;

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("DebugProfile", DebugProfile);
		Binder.Property("DebugDatabase", DebugDatabase);
		Binder.Property("ProfilingPlaySpeed", ProfilingSettings.ProfilingPlaySpeed);
		Binder.Property("ProfileTileCenterPeriod", ProfilingSettings.ProfileTileCenterPeriod);
		Binder.Property("bProfileTileLoading", ProfilingSettings.bProfileTileLoading);
		Binder.Property("bProfileLocation", ProfilingSettings.bProfileLocation);
		Binder.Property("bProfileCinematics", ProfilingSettings.bProfileCinematics);
	}
};
