#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"

#include <mutex>

namespace
{
	struct FPlaytestCache
	{
		bool bKnown = false;
		bool bAnswer = false;
	};

	FPlaytestCache& PlaytestCache()
	{
		static FPlaytestCache Cache;
		return Cache;
	}
} // namespace

bool UWGGameInstance::IsBneBundle()
{
	static const bool bBne = []
	{
		IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
		return Facts != nullptr && Facts->GetBundleIdentifier().EndsWith(".bne");
	}();
	return bBne;
}

bool UWGGameInstance::IsGold()
{
	IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
	return Facts != nullptr ? Facts->IsGold(!IsBneBundle()) : !IsBneBundle();
}

bool UWGGameInstance::IsAppleArcade()
{
	IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
	return Facts != nullptr && Facts->RequiresAppleArcade();
}

bool UWGGameInstance::IsPlaytestBuild()
{
	FPlaytestCache& Cache = PlaytestCache();
	if (!Cache.bKnown)
	{
		IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
		Cache.bAnswer = Facts != nullptr && Facts->GetPropertyAsBool("VellmarkPlaytest", false);
		Cache.bKnown = true;
	}
	return Cache.bAnswer;
}

// No movie player runs here: no splash movie ever plays.
bool UWGGameInstance::IsSplashMoviePlaying()
{
	return false;
}

void UWGGameInstance::StopSplashMovies()
{
}

FString UWGGameInstance::GetCurrentTemperatureStateString() const
{
	switch (TemperatureState)
	{
	case ETSTemperatureSeverityType::TS_Good:
		return "Good";
	case ETSTemperatureSeverityType::TS_Bad:
		return "Bad";
	case ETSTemperatureSeverityType::TS_Serious:
		return "Serious";
	case ETSTemperatureSeverityType::TS_Critical:
		return "Critical";
	default:
		return "Unknown";
	}
}

// The stand-in renders no scene, so no world has a feature level to report.
EHWGRHIFeatureLevel UWGGameInstance::GetRHIFeatureLevel() const
{
	return EHWGRHIFeatureLevel::HWG_Unknown;
}
