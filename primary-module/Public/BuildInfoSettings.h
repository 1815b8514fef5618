#pragma once

// Build identification from the game configuration, for the content to show. BuildConfig always reads as the running
// build's configuration through GetBuildInfoSettings, whatever the configuration says.

#include "UObject/DeveloperSettings.h"

class UBuildInfoSettings : public UDeveloperSettings
{
public:
	UBuildInfoSettings()
	    : UDeveloperSettings(GGameIni, "/Script/Trekwood.BuildInfoSettings")
	{
	}

	FString BuildName;
	FString BuildNumber;
	FString BuildRevision;
	FString BuildConfig;
	FString AppleArcadeRevision;
	FString AumbraRevision;
	FString EngineRevision;

	// The class's default object (the configured values), with BuildConfig set to the running configuration's name.
	static const UBuildInfoSettings* GetBuildInfoSettings();

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("BuildName", BuildName);
		Binder.Property("BuildNumber", BuildNumber);
		Binder.Property("BuildRevision", BuildRevision);
		Binder.Property("BuildConfig", BuildConfig);
		Binder.Property("AppleArcadeRevision", AppleArcadeRevision);
		Binder.Property("AumbraRevision", AumbraRevision);
		Binder.Property("EngineRevision", EngineRevision);
	}
};
