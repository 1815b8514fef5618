/*
 * Answers which edition of the game is running, and turns the temperature state into text. The
 * .bne and playtest answers are cached at the first question, while IsGold asks the bundle facts
 * each time and builds on the .bne answer. Set the facts before the first question, or call
 * ResetBundleEditionCache after changing them: an answer given without facts is cached as well.
 */
#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"

#include <mutex>

namespace
{
	// The bundle's facts never change while the game runs: each answer is read once.
	struct FFactCache
	{
		bool bKnown = false;
		bool bAnswer = false;
	};

	FFactCache& BneCache()
	{
		static FFactCache Cache;
		return Cache;
	}

	FFactCache& PlaytestCache()
	{
		static FFactCache Cache;
		return Cache;
	}
} // namespace

void ResetBundleEditionCache()
{
	BneCache() = FFactCache();
	PlaytestCache() = FFactCache();
}

bool UWGGameInstance::IsBneBundle()
{
	FFactCache& Cache = BneCache();
	if (!Cache.bKnown)
	{
		IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
		// The dot is part of the test: "game.bne" matches, "gamebne" does not.
		Cache.bAnswer = Facts != nullptr && Facts->GetBundleIdentifier().EndsWith(".bne");
		Cache.bKnown = true;
	}
	return Cache.bAnswer;
}

bool UWGGameInstance::IsGold()
{
	IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
	// The opposite of the .bne answer is the default given to the facts, and the answer itself
	// without them. With no facts from the start, the build therefore counts as gold.
	return Facts != nullptr ? Facts->IsGold(!IsBneBundle()) : !IsBneBundle();
}

bool UWGGameInstance::IsAppleArcade()
{
	IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
	return Facts != nullptr && Facts->RequiresAppleArcade();
}

bool UWGGameInstance::IsPlaytestBuild()
{
	FFactCache& Cache = PlaytestCache();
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
		// Also covers a value outside the four, which the cast in OnTemperatureChanged could let
		// in.
		return "Unknown";
	}
}

// The stand-in renders no scene, so no world has a feature level to report.
EHWGRHIFeatureLevel UWGGameInstance::GetRHIFeatureLevel() const
{
	return EHWGRHIFeatureLevel::HWG_Unknown;
}
