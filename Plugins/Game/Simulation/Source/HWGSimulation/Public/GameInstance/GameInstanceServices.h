#pragma once

// What the game instance needs of the bundle facts and of analytics, as interfaces the platform and analytics modules
// implement and install when they start. With none installed, the bundle facts give every default and an empty
// bundle identifier, and analytics calls go nowhere.

#include "Core/String.h"

class AWGGameMode;

class IGameInstanceBundleFacts
{
public:
	virtual ~IGameInstanceBundleFacts() = default;
	virtual FString GetBundleIdentifier() = 0;
	// Distribution build; DefaultValue when the bundle does not say.
	virtual bool IsGold(bool DefaultValue) = 0;
	virtual bool IsRetailDemo(bool DefaultValue) = 0;
	virtual bool RequiresAppleArcade() = 0;
	// An Info.plist Boolean, DefaultValue when absent.
	virtual bool GetPropertyAsBool(const FString& Key, bool DefaultValue) = 0;
};

class IGameInstanceAnalytics
{
public:
	virtual ~IGameInstanceAnalytics() = default;
	// Sets the analytics mode from the bundle, then starts the session.
	virtual void InitAnalytics() = 0;
	virtual void EndAnalyticsSession(AWGGameMode* GameMode) = 0;
	virtual void ResumeAnalyticsSession(AWGGameMode* GameMode) = 0;
	virtual bool IsPerformanceCollectorEnabled() = 0;

	// The game-statistics provider and the analytics mode; each default is the answer with no provider.
	virtual FString GetGameStatsSessionId() { return "NONE"; }
	virtual FString GetAnalyticsEnvironmentName() { return "NONE"; }
	virtual void SetAnalyticsModeDevelopment() {}
	virtual void SetAnalyticsModeQA() {}
	virtual void SetAnalyticsModeProduction() {}
	virtual bool IsFullAnalyticsDataEnabled() { return false; }
	virtual void SetFullAnalyticsData(bool bEnabled) { (void)bEnabled; }
	virtual bool EnsureGameStatsProvider() { return false; }
	virtual void SetGameStatsUserID(const FString& UserId) { (void)UserId; }
	virtual void SetGameStatsClientId(const FString& ClientId) { (void)ClientId; }
	virtual void SetGameStatsUserConsent(bool bCollection, bool bPosting)
	{
		(void)bCollection;
		(void)bPosting;
	}
};

/** Install an implementation (not owned; null removes it). Game thread. */
void SetGameInstanceBundleFacts(IGameInstanceBundleFacts* Facts);
IGameInstanceBundleFacts* GetGameInstanceBundleFacts();
void SetGameInstanceAnalytics(IGameInstanceAnalytics* Analytics);
IGameInstanceAnalytics* GetGameInstanceAnalytics();
