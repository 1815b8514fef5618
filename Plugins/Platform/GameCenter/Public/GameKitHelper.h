#pragma once

// The one door to Game Center: the local player's sign-in, the Game Center views, the access point, player photos,
// achievements and leaderboards. One instance per process. Answers go through the registered callback as helper
// result records (GameKitResults.h), from GameKit's queue, the main queue or the background queue.
//
// The game passes short achievement and leaderboard identifiers; each is prefixed with the bundle identifier and "."
// before it reaches GameKit, and the caches are keyed by the prefixed ones. The caches hold what the helper knows of
// the player's progress and own scores so that only improvements are posted; a change of player empties them all.
//
// SetLeaderboardSupportEnabled, GetDeviceModel, IsAccessPointShown and GetAccessPointBoundingBox may be called from
// the game thread; the rest is called on the main queue. The caches are under the helper's recursive lock.

#include "GameKitPlatform.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class GameKitHelper : public std::enable_shared_from_this<GameKitHelper>
{
public:
	using FCallback = void (*)(int32 Kind, const FString& Json);

	// The instance, made on first use; the search for the key window's root view controller is posted to the main
	// queue then.
	static GameKitHelper& SharedGameKitHelper();
	// Drops the instance, so the next use makes a fresh one over the current GameKit provider (tests).
	static void ResetForTesting();

	// A second live instance is a fatal error.
	GameKitHelper();
	~GameKitHelper();
	GameKitHelper(const GameKitHelper&) = delete;
	GameKitHelper& operator=(const GameKitHelper&) = delete;

	void RegisterAsyncCallback(FCallback Callback);

	// Sign-in: installs the authenticate handler (kind 1 on each answer, kind 13 around a sign-in dialog) and a 15 s
	// watchdog that answers "Local player authentication timeout" when GameKit never does.
	void AuthenticateLocalPlayer();
	bool IsLocalPlayerAuthenticated() const;
	static FString GetPlayerID(const FGKPlayer& Player) { return Player.GamePlayerID; }
	// Unless nil, empty, "Unavailable Player Identification" or "UnknownID".
	static bool IsValidPlayerID(const std::optional<FString>& PlayerID);
	// True, remembering PlayerID, when it differs from the last one; nil forgets the player.
	bool CheckUserChange(const std::optional<FString>& PlayerID);

	// Views: at most one open at a time. With monitoring, a 0.5 s poll notices when the view has left its window.
	void PresentViewController(const FViewControllerRef& Controller, bool bMonitorForDismiss);
	void ReleaseOpenedViewController(std::function<void()> Completion);
	void ShowAchievements();
	void ShowLeaderboard(const FString& LeaderboardID);
	void gameCenterViewControllerDidFinish(const FViewControllerRef& Controller);

	// The access point (from iOS 14). Location: TopLeading 0, TopTrailing 1, BottomLeading 2, BottomTrailing 3.
	void ShowAccessPoint(bool bShow, int32 Location, bool bShowHighlights, bool bCorrectForRTL);
	bool IsAccessPointShown() const;
	FScreenRect GetAccessPointBoundingBox() const;
	void ActivateAccessPoint();

	// Kind 11: the photo of a player met in a sign-in or a leaderboard, as Base64 PNG.
	void LoadAvatar(const FString& PlayerID);
	FString GetDeviceModel() const;
	void SetLastError(const FGameKitErrorRef& Error);
	FGameKitErrorRef GetLastError() const;

	// Achievements and leaderboards.
	void SetLeaderboardSupportEnabled(bool bEnabled);
	void LoadAchievements();
	void LoadLeaderboards();
	// The cached achievement, or a new one at 0 percent that is cached.
	FGKAchievement GetAchievementByID(const FString& Identifier);
	// {"achievements": {short id: percent}}. False for an empty or non-JSON text or without a valid player.
	bool ReportAchievements(const FString& Json);
	void GetOwnLeaderboardScore(const FString& Identifier);
	// {"ids": [...], "scores": [...], "contexts": [...]}; posts what beats the cache.
	void ReportLeaderboardScores(const FString& Json);
	// {"ids": [...], "scores": [...], "timestamps": ["yyyy.MM.dd-HH.mm.ss" UTC]}; each score goes to its
	// leaderboard's current occurrence.
	void ReportRecurringLeaderboardScores(const FString& Json);
	// Kind 10: the friends' all-time entries 1 to 100 of one leaderboard.
	void GetLeaderboard(const FString& LeaderboardID);

	// What the caches hold (tests and tools).
	std::optional<std::pair<int64, int64>> GetCachedOwnScore(const FString& Identifier) const;
	std::optional<std::pair<FDateTime, int64>> GetCachedRecurringScore(const FString& Identifier) const;
	int32 NumCachedLeaderboards() const;
	int32 NumCachedAchievements() const;
	bool HasMetPlayer(const FString& PlayerID) const;
	const FString& GetGameCenterPrefix() const { return m_gameCenterPrefix; }

	// "yyyy.MM.dd-HH.mm.ss" in UTC; none when the text does not have that form.
	static std::optional<FDateTime> ParseUtcTimestamp(const FString& Text);

private:
	void Send(int32 Kind, const FString& Json) const;
	// Only set: releases the open view only while it is that one, else does nothing (the completion included).
	void ReleaseOpenedViewController(const FViewControllerRef& Only, std::function<void()> Completion);
	void OnAuthenticate(const FViewControllerRef& SignIn, const FGameKitErrorRef& Error);
	FString CurrentPlayerID() const;
	FViewControllerRef RootViewController() const;
	FViewControllerRef MakeGameCenterView();
	void SendEntries(const FString& ID, const FString& PlayerID, const std::optional<FGKEntry>& LocalEntry,
	                 const TArray<FGKEntry>& Entries, const FGameKitErrorRef& Error);

	std::shared_ptr<IGameKitPlatform> Kit;

	FGameKitErrorRef m_lastError;
	std::map<FString, FGKAchievement, FStringCaseSensitiveLess> m_achievements;
	std::map<FString, FGKLeaderboard, FStringCaseSensitiveLess> m_leaderboards;
	std::atomic<FCallback> m_CallbackFunc{nullptr};
	FViewControllerRef m_openedViewController;
	FViewControllerRef m_rootViewController;
	std::atomic<bool> m_hasReturnedAuthCallback{false};
	std::atomic<bool> m_leaderboardSupportEnabled{false};
	// Identifier to [score, context].
	std::map<FString, std::pair<int64, int64>, FStringCaseSensitiveLess> m_ownLeaderboardScores;
	// Base identifier to [end of the occurrence, score].
	std::map<FString, std::pair<FDateTime, int64>, FStringCaseSensitiveLess> m_ownRecurringLeaderboardScores;
	const FString m_gameCenterPrefix;
	std::map<FString, FGKPlayer, FStringCaseSensitiveLess> m_GKplayers;
	std::optional<FString> m_savedPlayerID;

	mutable std::recursive_mutex Lock;
};
