#pragma once

// GameKit in memory, answering on its own queue as the framework does. Tests and tools script it: the local player
// and how the authenticate handler is answered (a sign-in dialog, success, an error, never), achievements,
// classic and recurring leaderboards with their entries, player photos, per-call errors, delays and withheld answers,
// the key window, the access point's frame and the device's model and languages. What was submitted is kept.
//
// The server keeps the best score of each player per leaderboard (per occurrence for a recurring one); ranks follow
// the scores, highest first.

#include "Core/DispatchQueue.h"
#include "FakeAnswerScript.h"
#include "GameKitPlatform.h"

#include <map>

enum class EFakeGameKitCall : uint8
{
	Authenticate,
	LoadAchievements,
	ReportAchievements,
	LoadLeaderboards,
	LoadEntries,
	SubmitScore,
	LoadScores,
	ReportScores,
	LoadPhoto,
};

enum class EFakeSignIn : uint8
{
	// The handler gets a sign-in view controller; the player signs in once it leaves its window.
	Dialog,
	Success,
	Error,
	// Signed out, no error.
	SignedOut,
	Never,
};

class FFakeGameKitPlatform : public IGameKitPlatform, public std::enable_shared_from_this<FFakeGameKitPlatform>
{
public:
	explicit FFakeGameKitPlatform(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped);

	FDispatchQueue& Queue() { return KitQueue; }

	// Script: the player and sign-in.
	void SetLocalPlayer(const FGKLocalPlayer& Player);
	// How GameKit first answers a newly installed handler (Success unless set).
	void SetFirstSignIn(EFakeSignIn Answer);
	// Runs the installed handler again, as GameKit does when the player's state changes.
	void RunAuthenticateHandler(EFakeSignIn Answer);
	// The player finished the dialog: it leaves its window, the player is signed in and the handler runs again.
	void CompleteSignInDialog();
	FViewControllerRef GetSignInDialog() const;

	// Script: answers. Each call of the kind fails with the code (0: it does not), comes after the delay, or is kept
	// back until ReleaseWithheld.
	void SetError(EFakeGameKitCall Call, int64 Code);
	void SetDelay(EFakeGameKitCall Call, FTimespan Delay) { Answers.SetDelay(Call, Delay); }
	void Withhold(EFakeGameKitCall Call, bool bWithhold = true) { Answers.Withhold(Call, bWithhold); }
	void ReleaseWithheld() { Answers.ReleaseWithheld(); }

	// Script: the game's server side.
	void SetAchievement(const FString& Identifier, double Percent);
	void AddClassicLeaderboard(const FString& Identifier);
	void AddRecurringLeaderboard(const FString& BaseIdentifier, FDateTime Start, FTimespan Duration);
	// A player's best score (and context) on a leaderboard; the local player's counts as its local entry.
	void SetScore(const FString& LeaderboardID, const FGKPlayer& Player, int64 Score, uint64 Context = 0);
	void SetPhoto(const FString& PlayerID, TArray<uint8> Png);

	// Script: UIKit and the device.
	void SetHasKeyWindow(bool bHas);
	FViewControllerRef GetRootViewController() const { return Root; }
	void SetAccessPointFrame(const FScreenRect& Frame);
	void SetDeviceModel(const FString& Model);
	void SetPreferredLanguages(const TArray<FString>& Languages);

	// What was asked.
	struct FSubmission
	{
		FString LeaderboardID; // the base identifier for an occurrence
		int64 Score = 0;
		uint64 Context = 0;
		FDateTime OccurrenceStart;
	};
	TArray<FSubmission> GetSubmissions() const;
	TArray<TArray<FGKAchievement>> GetAchievementReports() const;
	std::map<FString, double, FStringCaseSensitiveLess> GetAchievements() const;
	int32 NumCalls(EFakeGameKitCall Call) const;
	int32 GetAccessPointLocation() const;
	bool GetAccessPointShowsHighlights() const;
	TArray<int32> GetAccessPointTriggers() const;

	// IGameKitPlatform
	FGKLocalPlayer GetLocalPlayer() const override;
	void SetAuthenticateHandler(FAuthenticateHandler Handler) override;
	void LoadAchievements(
	    std::function<void(const TArray<FGKAchievement>& Achievements, const FGameKitErrorRef& Error)> Completion)
	    override;
	void ReportAchievements(const TArray<FGKAchievement>& Achievements,
	                        std::function<void(const FGameKitErrorRef& Error)> Completion) override;
	void LoadLeaderboards(const TArray<FString>& Ids,
	                      std::function<void(const TArray<FGKLeaderboard>& Leaderboards, const FGameKitErrorRef& Error)>
	                          Completion) override;
	void LoadEntries(const FGKLeaderboard& Leaderboard, int32 PlayerScope, int32 TimeScope, int32 RangeStart,
	                 int32 RangeLength,
	                 std::function<void(const std::optional<FGKEntry>& LocalPlayerEntry, const TArray<FGKEntry>& Entries,
	                                    const FGameKitErrorRef& Error)>
	                     Completion) override;
	void SubmitScore(int64 Score, uint64 Context, const FGKPlayer& Player, const TArray<FString>& LeaderboardIds,
	                 std::function<void(const FGameKitErrorRef& Error)> Completion) override;
	void SubmitScoreToOccurrence(const FGKLeaderboard& Occurrence, int64 Score, uint64 Context, const FGKPlayer& Player,
	                             std::function<void(const FGameKitErrorRef& Error)> Completion) override;
	void LoadClassicLeaderboards(
	    std::function<void(const TArray<FGKLeaderboard>& Leaderboards, const FGameKitErrorRef& Error)> Completion)
	    override;
	void LoadScores(const FString& LeaderboardID, int32 PlayerScope, int32 TimeScope, int32 RangeStart,
	                int32 RangeLength,
	                std::function<void(const TArray<FGKEntry>& Scores, const std::optional<FGKEntry>& LocalPlayerScore,
	                                   const FGameKitErrorRef& Error)>
	                    Completion) override;
	void ReportScores(const TArray<FGKScore>& Scores, std::function<void(const FGameKitErrorRef& Error)> Completion)
	    override;
	void LoadPhoto(const FGKPlayer& Player,
	               std::function<void(const TArray<uint8>& Png, const FGameKitErrorRef& Error)> Completion) override;
	FViewControllerRef FindKeyWindowRootViewController() override;
	FViewControllerRef MakeGameCenterViewController() override;
	void SetAccessPointLocation(int32 Location) override;
	void SetAccessPointShowsHighlights(bool bShows) override;
	void SetAccessPointActive(bool bActive) override;
	bool IsAccessPointActive() const override;
	FScreenRect GetAccessPointFrameInScreenCoordinates() const override;
	void TriggerAccessPoint(int32 State, std::function<void()> Handler) override;
	FString GetLocalizedDeviceModel() const override;
	TArray<FString> GetPreferredLanguages() const override;

private:
	struct FBoardScores
	{
		FGKLeaderboard Board;
		// Player id to (player, best score, context).
		std::map<FString, FGKEntry, FStringCaseSensitiveLess> Best;
	};

	// Posts Work as the answer script says, with the call's scripted error, if any.
	void Answer(EFakeGameKitCall Call, std::function<void(const FGameKitErrorRef& Error)> Work);
	void RunHandlerLocked(EFakeSignIn Answer);
	void RecordScoreLocked(const FString& Key, const FGKPlayer& Player, int64 Score, uint64 Context);
	// Ranked entries of a board, highest score first, and the local player's.
	void RankLocked(const FString& Key, int32 RangeStart, int32 RangeLength, TArray<FGKEntry>& OutEntries,
	                std::optional<FGKEntry>& OutLocal) const;

	FDispatchQueue KitQueue;
	TFakeAnswerScript<EFakeGameKitCall> Answers{KitQueue};
	mutable std::mutex Mutex;
	FGKLocalPlayer Local{true, "G:1029384756", "Moss Lantern", false};
	EFakeSignIn FirstSignIn = EFakeSignIn::Success;
	FAuthenticateHandler Handler;
	FViewControllerRef SignInDialog;
	std::map<EFakeGameKitCall, int64> Errors;
	std::map<EFakeGameKitCall, int32> Calls;
	std::map<FString, double, FStringCaseSensitiveLess> Achievements;
	TArray<TArray<FGKAchievement>> AchievementReports;
	// Boards by (base) identifier; a recurring one holds its current occurrence and that occurrence's scores.
	std::map<FString, FBoardScores, FStringCaseSensitiveLess> Boards;
	TArray<FString> BoardOrder;
	TArray<FSubmission> Submissions;
	std::map<FString, TArray<uint8>, FStringCaseSensitiveLess> Photos;
	FViewControllerRef Root;
	bool bHasKeyWindow = true;
	int32 AccessPointLocation = 0;
	bool bAccessPointHighlights = false;
	bool bAccessPointActive = false;
	FScreenRect AccessPointFrame{16.0, 44.0, 48.0, 48.0};
	TArray<int32> AccessPointTriggers;
	FString DeviceModel = "iPhone";
	TArray<FString> Languages{"en-GB"};
};
