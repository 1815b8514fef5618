/*
 * Entry points for leaderboards, analytics and the user's consent. The leaderboard calls find the
 * game instance through a world object, while most analytics calls go to the service set with
 * SetGameInstanceAnalytics. That service may be absent: queries then answer "NONE" or false, and
 * setters do nothing. ForceEnableAnalyticsConsent works without it and writes stored device values
 * directly.
 */
#include "GameDB/DatabaseTexts.h"
#include "GameInstanceContentSupport.h"
#include "GameFramework/World.h"
#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/PlatformMisc.h"

FString UWGGameInstance::GetLeaderboardIdentifier(ELeaderboards LeaderboardID)
{
	return FString(GetLeaderboardId(LeaderboardID));
}

void UWGGameInstance::ShowLeaderboard(ELeaderboards LeaderboardID, const UObject* WorldObject)
{
	// With no world, or a game instance of another class, the request is dropped without a
	// message.
	if (UWGGameInstance* Game = GameInstanceOfWorld(WorldObject))
	{
		Game->ShowGameCenterLeaderboard(GetLeaderboardIdentifier(LeaderboardID));
	}
}

void UWGGameInstance::GetLeaderboardScores(ELeaderboards LeaderboardID, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = GameInstanceOfWorld(WorldObject))
	{
		Game->GetGameCenterLeaderboardScores(GetLeaderboardIdentifier(LeaderboardID));
	}
}

FString UWGGameInstance::GetAnalyticsSessionId()
{
	// Fetched at each call and not kept, since the service can be replaced or removed in between.
	IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics();
	return Analytics ? Analytics->GetGameStatsSessionId() : FString("NONE");
}

FString UWGGameInstance::GetCurrentAnalyticsMode()
{
	IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics();
	return Analytics ? Analytics->GetAnalyticsEnvironmentName() : FString("NONE");
}

void UWGGameInstance::OverrideAnalyticsMode(const FString& ModeOverride)
{
	IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics();
	if (Analytics == nullptr)
	{
		return;
	}
	// Case is ignored, so "qa" selects QA. A text that matches none of the three names leaves the
	// mode as it was, without a warning.
	if (ModeOverride.Equals("Development", ESearchCase::IgnoreCase))
	{
		Analytics->SetAnalyticsModeDevelopment();
	}
	else if (ModeOverride.Equals("QA", ESearchCase::IgnoreCase))
	{
		Analytics->SetAnalyticsModeQA();
	}
	else if (ModeOverride.Equals("Production", ESearchCase::IgnoreCase))
	{
		Analytics->SetAnalyticsModeProduction();
	}
}

bool UWGGameInstance::IsConfiguredForFullAnalyticsData()
{
	IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics();
	return Analytics != nullptr && Analytics->IsFullAnalyticsDataEnabled();
}

void UWGGameInstance::ToggleFullAnalyticsData()
{
	if (IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics())
	{
		// The new value is the opposite of what the service reports now, so two calls in a row
		// restore the first state.
		Analytics->SetFullAnalyticsData(!Analytics->IsFullAnalyticsDataEnabled());
	}
}

bool UWGGameInstance::IsGameStatsActivated()
{
	IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics();
	return Analytics != nullptr && Analytics->EnsureGameStatsProvider();
}

void UWGGameInstance::SetGameStatsUserID(const FString& InUserID)
{
	if (IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics())
	{
		Analytics->SetGameStatsUserID(InUserID);
	}
}

void UWGGameInstance::SetGameStatsClientId(const FString& InClientId)
{
	if (IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics())
	{
		Analytics->SetGameStatsClientId(InClientId);
	}
}

void UWGGameInstance::SetGameStatsUserConsent(bool IsCollectionEnabled, bool IsPostingAllowed, bool IsUnderaged)
{
	if (IGameInstanceAnalytics* Analytics = GetGameInstanceAnalytics())
	{
		Analytics->SetGameStatsUserConsent(IsCollectionEnabled && !IsUnderaged, IsPostingAllowed);
	}
}

void UWGGameInstance::ForceEnableAnalyticsConsent()
{
	FStoredValueMap Consent;
	Consent["GameAnalyticsEnabled"] = "true";
	Consent["GameAnalyticsPosting"] = "true";
	FString Why;
	// Both values go into the same section in one call. The caller gets no result, so a failed
	// write shows in the log alone.
	if (!FPlatformMisc::SetStoredValues("Vellmark", GetLocalDeviceSettingsSection(ESettingsSections::General), Consent,
	                                    &Why))
	{
		UE_LOG(LogWGGameInstance, Error, "the forced analytics consent was not stored: %s", *Why);
	}
}
