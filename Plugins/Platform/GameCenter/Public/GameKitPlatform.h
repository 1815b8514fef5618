#pragma once

// The narrow face of GameKit (and the bits of UIKit around it) that the Game Center helper uses: the local player and
// its authenticate handler, achievements, classic and recurring leaderboards, player photos, the Game Center view
// controllers, the access point and a few device facts. Completions and the authenticate handler run on GameKit's own
// queue, never on the caller's thread; view controllers are presented and dismissed on the main queue.

#include "CoreMinimal.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct FGameKitError
{
	int64 Code = 0;
	FString LocalizedDescription;
};

using FGameKitErrorRef = std::shared_ptr<const FGameKitError>;

FGameKitErrorRef MakeGameKitError(int64 Code, const FString& Description = FString());

struct FGKPlayer
{
	FString GamePlayerID;
	FString Alias;
};

struct FGKLocalPlayer
{
	bool bAuthenticated = false;
	FString GamePlayerID;
	FString Alias;
	bool bUnderage = false;
};

struct FGKAchievement
{
	FString Identifier;
	double PercentComplete = 0.0;
	bool bShowsCompletionBanner = false;
};

enum class EGKLeaderboardType : uint8
{
	Classic,
	Recurring,
};

// A leaderboard as loaded; for a recurring one, its current occurrence.
struct FGKLeaderboard
{
	FString BaseLeaderboardID;
	EGKLeaderboardType Type = EGKLeaderboardType::Classic;
	FDateTime StartDate;
	FTimespan Duration;
};

struct FGKEntry
{
	FGKPlayer Player;
	int64 Score = 0;
	uint64 Context = 0;
	int64 Rank = 0;
};

// A score of the older interface: one leaderboard, a value and its context.
struct FGKScore
{
	FString LeaderboardID;
	int64 Value = 0;
	uint64 Context = 0;
};

namespace GKPlayerScope
{
inline constexpr int32 Global = 0;
inline constexpr int32 FriendsOnly = 1;
} // namespace GKPlayerScope

namespace GKTimeScope
{
inline constexpr int32 Today = 0;
inline constexpr int32 Week = 1;
inline constexpr int32 AllTime = 2;
} // namespace GKTimeScope

namespace GKViewState
{
inline constexpr int32 Default = -1;
inline constexpr int32 Leaderboards = 0;
inline constexpr int32 Achievements = 1;
} // namespace GKViewState

// A view controller as far as the helper sees it: whether its view is loaded and in a window, and what it presents.
class FUIViewController
{
public:
	enum class EKind : uint8
	{
		Root,
		SignIn,
		GameCenter,
	};

	explicit FUIViewController(EKind InKind)
	    : Kind(InKind)
	{
	}

	const EKind Kind;
	// A Game Center view's state, leaderboard (empty: none), player and time scope.
	int32 ViewState = GKViewState::Default;
	FString LeaderboardID;
	int32 PlayerScope = GKPlayerScope::Global;
	int32 TimeScope = GKTimeScope::AllTime;
	// The Game Center view's delegate: the player tapped Done.
	std::function<void(const std::shared_ptr<FUIViewController>&)> OnFinished;

	bool IsViewLoaded() const { return bViewLoaded.load(); }
	bool IsInWindow() const { return bInWindow.load(); }
	// The view goes away without its presenter's doing (the user closed it).
	void LeaveWindow() { bInWindow.store(false); }

	void Present(const std::shared_ptr<FUIViewController>& Controller);
	// Dismisses whatever this controller presents.
	void DismissPresented();
	std::shared_ptr<FUIViewController> GetPresented() const;
	int32 NumPresented() const { return PresentCount.load(); }

private:
	std::atomic<bool> bViewLoaded{false};
	std::atomic<bool> bInWindow{false};
	std::atomic<int32> PresentCount{0};
	mutable std::mutex Mutex;
	std::shared_ptr<FUIViewController> Presented;
};

using FViewControllerRef = std::shared_ptr<FUIViewController>;

struct FScreenRect
{
	double X = 0.0;
	double Y = 0.0;
	double Width = 0.0;
	double Height = 0.0;
};

class IGameKitPlatform
{
public:
	virtual ~IGameKitPlatform() = default;

	// The local player.
	virtual FGKLocalPlayer GetLocalPlayer() const = 0;
	// GameKit keeps the handler and runs it whenever the player's state changes: with a sign-in view controller to
	// present, or with none (then the player is signed in or not), and an optional error.
	using FAuthenticateHandler = std::function<void(const FViewControllerRef& SignIn, const FGameKitErrorRef& Error)>;
	virtual void SetAuthenticateHandler(FAuthenticateHandler Handler) = 0;

	virtual void LoadAchievements(
	    std::function<void(const TArray<FGKAchievement>& Achievements, const FGameKitErrorRef& Error)> Completion) = 0;
	virtual void ReportAchievements(const TArray<FGKAchievement>& Achievements,
	                                std::function<void(const FGameKitErrorRef& Error)> Completion) = 0;

	// The newer leaderboard interface. Ids empty: every leaderboard of the game.
	virtual void LoadLeaderboards(
	    const TArray<FString>& Ids,
	    std::function<void(const TArray<FGKLeaderboard>& Leaderboards, const FGameKitErrorRef& Error)> Completion) = 0;
	// Entries of a loaded leaderboard (its current occurrence for a recurring one); ranks RangeStart onwards.
	virtual void LoadEntries(const FGKLeaderboard& Leaderboard, int32 PlayerScope, int32 TimeScope, int32 RangeStart,
	                         int32 RangeLength,
	                         std::function<void(const std::optional<FGKEntry>& LocalPlayerEntry,
	                                            const TArray<FGKEntry>& Entries, const FGameKitErrorRef& Error)>
	                             Completion) = 0;
	virtual void SubmitScore(int64 Score, uint64 Context, const FGKPlayer& Player, const TArray<FString>& LeaderboardIds,
	                         std::function<void(const FGameKitErrorRef& Error)> Completion) = 0;
	virtual void SubmitScoreToOccurrence(const FGKLeaderboard& Occurrence, int64 Score, uint64 Context,
	                                     const FGKPlayer& Player,
	                                     std::function<void(const FGameKitErrorRef& Error)> Completion) = 0;

	// The older interface.
	virtual void LoadClassicLeaderboards(
	    std::function<void(const TArray<FGKLeaderboard>& Leaderboards, const FGameKitErrorRef& Error)> Completion) = 0;
	virtual void LoadScores(const FString& LeaderboardID, int32 PlayerScope, int32 TimeScope, int32 RangeStart,
	                        int32 RangeLength,
	                        std::function<void(const TArray<FGKEntry>& Scores,
	                                           const std::optional<FGKEntry>& LocalPlayerScore,
	                                           const FGameKitErrorRef& Error)>
	                            Completion) = 0;
	virtual void ReportScores(const TArray<FGKScore>& Scores,
	                          std::function<void(const FGameKitErrorRef& Error)> Completion) = 0;

	// The player's photo at the small size, as PNG bytes.
	virtual void LoadPhoto(const FGKPlayer& Player,
	                       std::function<void(const TArray<uint8>& Png, const FGameKitErrorRef& Error)> Completion) = 0;

	// UIKit: the key window's root view controller (none without a key window), and a new Game Center view.
	virtual FViewControllerRef FindKeyWindowRootViewController() = 0;
	virtual FViewControllerRef MakeGameCenterViewController() = 0;

	// The shared access point.
	virtual void SetAccessPointLocation(int32 Location) = 0;
	virtual void SetAccessPointShowsHighlights(bool bShows) = 0;
	virtual void SetAccessPointActive(bool bActive) = 0;
	virtual bool IsAccessPointActive() const = 0;
	virtual FScreenRect GetAccessPointFrameInScreenCoordinates() const = 0;
	virtual void TriggerAccessPoint(int32 State, std::function<void()> Handler) = 0;

	virtual FString GetLocalizedDeviceModel() const = 0;
	virtual TArray<FString> GetPreferredLanguages() const = 0;
};

// Where the helper gets GameKit: the fake's stand-in for the device unless a test sets its own.
struct FGameKitPlatformProvider
{
	using FProvider = std::function<std::shared_ptr<IGameKitPlatform>()>;
	static void Set(FProvider Provider);
	static std::shared_ptr<IGameKitPlatform> Current();
};
