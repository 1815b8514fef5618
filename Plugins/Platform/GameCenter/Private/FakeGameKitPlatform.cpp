/*
 * Plays the device's game services from memory: sign-in, achievements, leaderboards, photos,
 * windows and the access point. Requests for achievements, scores and photos go through Answer,
 * which fixes the scripted error at the time of the call; the work posted to Answers later reads
 * or changes the stored state and then runs the completion. Sign-in takes its own path through
 * RunHandlerLocked. Mutex guards the stored state, methods ending in Locked expect it to be held,
 * and completions of these requests run after it is released. Scores live in Boards, while
 * BoardOrder keeps the order in which boards were added.
 */
#include "FakeGameKitPlatform.h"

#include <algorithm>

FFakeGameKitPlatform::FFakeGameKitPlatform(EDispatchQueueMode Mode)
    : KitQueue("gamekit", Mode)
    , Root(std::make_shared<FUIViewController>(FUIViewController::EKind::Root))
{
}

// ---- Answers ------------------------------------------------------------------------------------------------------

void FFakeGameKitPlatform::Answer(EFakeGameKitCall Call, std::function<void(const FGameKitErrorRef& Error)> Work)
{
	// The call is counted and its error chosen now, so a SetError made before the answer runs
	// affects only later calls. Stored data is different: the work reads that when it runs.
	FGameKitErrorRef Error;
	{
		std::lock_guard Lock(Mutex);
		++Calls[Call];
		const auto Code = Errors.find(Call);
		if (Code != Errors.end() && Code->second != 0)
		{
			Error = MakeGameKitError(Code->second);
		}
	}
	// Posted after the lock is released, because the work takes Mutex itself.
	Answers.Post(Call, [Work = std::move(Work), Error] { Work(Error); });
}

void FFakeGameKitPlatform::SetError(EFakeGameKitCall Call, int64 Code)
{
	std::lock_guard Lock(Mutex);
	// The error stays for all later calls of this kind until it is set to 0. Sign-in does not
	// consult it; its outcome comes from EFakeSignIn.
	Errors[Call] = Code;
}

int32 FFakeGameKitPlatform::NumCalls(EFakeGameKitCall Call) const
{
	std::lock_guard Lock(Mutex);
	const auto Found = Calls.find(Call);
	return Found == Calls.end() ? 0 : Found->second;
}

// ---- The player and sign-in ---------------------------------------------------------------------------------------

void FFakeGameKitPlatform::SetLocalPlayer(const FGKLocalPlayer& Player)
{
	std::lock_guard Lock(Mutex);
	// Replaces the whole player, including bAuthenticated, without running the sign-in handler.
	Local = Player;
}

FGKLocalPlayer FFakeGameKitPlatform::GetLocalPlayer() const
{
	std::lock_guard Lock(Mutex);
	return Local;
}

void FFakeGameKitPlatform::SetFirstSignIn(EFakeSignIn Answer)
{
	std::lock_guard Lock(Mutex);
	// Takes effect when a handler is next installed; a handler already set is not run again.
	FirstSignIn = Answer;
}

void FFakeGameKitPlatform::SetAuthenticateHandler(FAuthenticateHandler InHandler)
{
	std::lock_guard Lock(Mutex);
	// Installing a handler starts the first sign-in at once, with the answer from SetFirstSignIn.
	// An empty handler just removes the old one.
	Handler = std::move(InHandler);
	RunHandlerLocked(FirstSignIn);
}

void FFakeGameKitPlatform::RunAuthenticateHandler(EFakeSignIn Answer)
{
	std::lock_guard Lock(Mutex);
	RunHandlerLocked(Answer);
}

void FFakeGameKitPlatform::RunHandlerLocked(EFakeSignIn Answer)
{
	// Without a handler, or with Never, nothing happens at all: the player keeps the current state
	// and no call is counted.
	if (!Handler || Answer == EFakeSignIn::Never)
	{
		return;
	}
	// Both stay null for Success and SignedOut, so the handler has to read the local player's
	// bAuthenticated to tell these apart.
	FViewControllerRef Dialog;
	FGameKitErrorRef Error;
	switch (Answer)
	{
	case EFakeSignIn::Dialog:
		// Kept in a member so that CompleteSignInDialog can later close the same dialog that the
		// handler was given.
		SignInDialog = std::make_shared<FUIViewController>(FUIViewController::EKind::SignIn);
		Dialog = SignInDialog;
		Local.bAuthenticated = false;
		break;
	case EFakeSignIn::Success:
		Local.bAuthenticated = true;
		break;
	case EFakeSignIn::Error:
		Local.bAuthenticated = false;
		Error = MakeGameKitError(2, "The requested operation has been cancelled or disabled by the user.");
		break;
	case EFakeSignIn::SignedOut:
	case EFakeSignIn::Never:
		Local.bAuthenticated = false;
		break;
	}
	// Counted here because this path does not go through Answer.
	++Calls[EFakeGameKitCall::Authenticate];
	// The handler is copied, so replacing it later does not redirect an answer already posted. The
	// player's state has changed by now, before the handler hears of it.
	Answers.Post(EFakeGameKitCall::Authenticate, [Run = Handler, Dialog, Error] { Run(Dialog, Error); });
}

void FFakeGameKitPlatform::CompleteSignInDialog()
{
	std::lock_guard Lock(Mutex);
	// The dialog leaves its window before the handler is told of the success. Without a dialog
	// this is simply a successful sign-in, and afterwards GetSignInDialog still returns the closed
	// one.
	if (SignInDialog)
	{
		SignInDialog->LeaveWindow();
	}
	RunHandlerLocked(EFakeSignIn::Success);
}

FViewControllerRef FFakeGameKitPlatform::GetSignInDialog() const
{
	std::lock_guard Lock(Mutex);
	return SignInDialog;
}

// ---- Achievements -------------------------------------------------------------------------------------------------

void FFakeGameKitPlatform::SetAchievement(const FString& Identifier, double Percent)
{
	std::lock_guard Lock(Mutex);
	// Sets the value outright, so unlike a report it can also lower the progress.
	Achievements[Identifier] = Percent;
}

std::map<FString, double, FStringCaseSensitiveLess> FFakeGameKitPlatform::GetAchievements() const
{
	std::lock_guard Lock(Mutex);
	return Achievements;
}

TArray<TArray<FGKAchievement>> FFakeGameKitPlatform::GetAchievementReports() const
{
	std::lock_guard Lock(Mutex);
	return AchievementReports;
}

void FFakeGameKitPlatform::LoadAchievements(
    std::function<void(const TArray<FGKAchievement>& Achievements, const FGameKitErrorRef& Error)> Completion)
{
	Answer(EFakeGameKitCall::LoadAchievements,
	       [this, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       // Stays empty on an error. Otherwise it holds the progress at the time the answer
		       // runs, including reports answered since the call.
		       TArray<FGKAchievement> Loaded;
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       for (const auto& [Id, Percent] : Achievements)
			       {
				       Loaded.push_back({Id, Percent, false});
			       }
		       }
		       Completion(Loaded, Error);
	       });
}

void FFakeGameKitPlatform::ReportAchievements(const TArray<FGKAchievement>& Reported,
                                              std::function<void(const FGameKitErrorRef& Error)> Completion)
{
	{
		std::lock_guard Lock(Mutex);
		// Logged before the answer, so GetAchievementReports also lists reports that then fail.
		AchievementReports.push_back(Reported);
	}
	Answer(EFakeGameKitCall::ReportAchievements,
	       [this, Reported, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       for (const FGKAchievement& Achievement : Reported)
			       {
				       // Progress never goes down through a report: with 50 stored, 30 leaves 50
				       // and 80 makes it 80. An identifier not seen before starts at 0, as the
				       // index operator creates it.
				       double& Stored = Achievements[Achievement.Identifier];
				       Stored = std::max(Stored, Achievement.PercentComplete);
			       }
		       }
		       Completion(Error);
	       });
}

// ---- Leaderboards -------------------------------------------------------------------------------------------------

void FFakeGameKitPlatform::AddClassicLeaderboard(const FString& Identifier)
{
	std::lock_guard Lock(Mutex);
	// Order gets a name only once, or LoadLeaderboards would return the board twice.
	if (!Boards.contains(Identifier))
	{
		BoardOrder.push_back(Identifier);
	}
	// Only the description is replaced, so adding a board again keeps its scores, unlike
	// AddRecurringLeaderboard.
	Boards[Identifier].Board = FGKLeaderboard{Identifier, EGKLeaderboardType::Classic, FDateTime(), FTimespan()};
}

void FFakeGameKitPlatform::AddRecurringLeaderboard(const FString& BaseIdentifier, FDateTime Start, FTimespan Duration)
{
	std::lock_guard Lock(Mutex);
	// A later occurrence reuses the identifier and keeps its place in the order; only the board
	// behind it is replaced.
	if (!Boards.contains(BaseIdentifier))
	{
		BoardOrder.push_back(BaseIdentifier);
	}
	// A new occurrence starts with no scores.
	Boards[BaseIdentifier] = FBoardScores{{BaseIdentifier, EGKLeaderboardType::Recurring, Start, Duration}, {}};
}

void FFakeGameKitPlatform::SetScore(const FString& LeaderboardID, const FGKPlayer& Player, int64 Score, uint64 Context)
{
	std::lock_guard Lock(Mutex);
	// Overwrites the player's entry even with a lower score, whereas submitted scores go through
	// RecordScoreLocked. The rank is left at 0 because RankLocked works it out on each load.
	Boards[LeaderboardID].Best[Player.GamePlayerID] = FGKEntry{Player, Score, Context, 0};
}

void FFakeGameKitPlatform::RecordScoreLocked(const FString& Key, const FGKPlayer& Player, int64 Score, uint64 Context)
{
	// An unknown board is ignored here, so the submission still completes without an error.
	const auto Board = Boards.find(Key);
	if (Board == Boards.end())
	{
		return;
	}
	const auto Existing = Board->second.Best.find(Player.GamePlayerID);
	// Only a strictly higher score replaces the old one. With 100 stored, another 100 changes
	// nothing, so the first entry keeps its context.
	if (Existing == Board->second.Best.end() || Existing->second.Score < Score)
	{
		Board->second.Best[Player.GamePlayerID] = FGKEntry{Player, Score, Context, 0};
	}
}

void FFakeGameKitPlatform::RankLocked(const FString& Key, int32 RangeStart, int32 RangeLength,
                                      TArray<FGKEntry>& OutEntries, std::optional<FGKEntry>& OutLocal) const
{
	// For an unknown board both outputs stay as they were, which the callers pass on as an empty
	// success.
	const auto Board = Boards.find(Key);
	if (Board == Boards.end())
	{
		return;
	}
	TArray<FGKEntry> Ranked;
	for (const auto& [Id, Entry] : Board->second.Best)
	{
		Ranked.push_back(Entry);
	}
	// Highest score first. Tied players keep their order from Best and still get different ranks:
	// scores of 90, 90 and 70 rank 1, 2 and 3.
	std::stable_sort(Ranked.begin(), Ranked.end(), [](const FGKEntry& A, const FGKEntry& B) { return A.Score > B.Score; });
	for (size_t Index = 0; Index < Ranked.size(); ++Index)
	{
		Ranked[Index].Rank = static_cast<int64>(Index) + 1;
		// Taken before the range test, so the local player's entry is returned even when it lies
		// outside the range asked for.
		if (Ranked[Index].Player.GamePlayerID.Equals(Local.GamePlayerID))
		{
			OutLocal = Ranked[Index];
		}
		// Ranks start at 1 and the end is exclusive: a start of 2 and a length of 3 give ranks 2,
		// 3 and 4. The sum is made in 64 bits so that a large length cannot overflow it.
		if (Ranked[Index].Rank >= RangeStart && Ranked[Index].Rank < static_cast<int64>(RangeStart) + RangeLength)
		{
			OutEntries.push_back(Ranked[Index]);
		}
	}
}

void FFakeGameKitPlatform::LoadLeaderboards(
    const TArray<FString>& Ids,
    std::function<void(const TArray<FGKLeaderboard>& Leaderboards, const FGameKitErrorRef& Error)> Completion)
{
	Answer(EFakeGameKitCall::LoadLeaderboards,
	       [this, Ids, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       TArray<FGKLeaderboard> Loaded;
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       // The result follows BoardOrder, not Ids. Identifiers without a board are left
			       // out with no error, and one asked for twice appears once.
			       for (const FString& Id : BoardOrder)
			       {
				       const bool bAsked = Ids.empty() || std::any_of(Ids.begin(), Ids.end(),
				                                                     [&](const FString& Each) { return Each.Equals(Id); });
				       if (bAsked)
				       {
					       // Both methods that add boards fill Boards as well as BoardOrder, so
					       // the lookup finds each ordered name.
					       Loaded.push_back(Boards.at(Id).Board);
				       }
			       }
		       }
		       Completion(Loaded, Error);
	       });
}

void FFakeGameKitPlatform::LoadEntries(
    const FGKLeaderboard& Leaderboard, int32, int32, int32 RangeStart, int32 RangeLength,
    std::function<void(const std::optional<FGKEntry>& LocalPlayerEntry, const TArray<FGKEntry>& Entries,
                       const FGameKitErrorRef& Error)>
        Completion)
{
	// The two unnamed parameters have no effect on the result. Only the base identifier is kept,
	// so the scores are those of the board stored under it when the answer runs, whatever
	// StartDate the caller's leaderboard has.
	Answer(EFakeGameKitCall::LoadEntries,
	       [this, Key = Leaderboard.BaseLeaderboardID, RangeStart, RangeLength,
	        Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       TArray<FGKEntry> Entries;
		       std::optional<FGKEntry> LocalEntry;
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       RankLocked(Key, RangeStart, RangeLength, Entries, LocalEntry);
		       }
		       Completion(LocalEntry, Entries, Error);
	       });
}

void FFakeGameKitPlatform::SubmitScore(int64 Score, uint64 Context, const FGKPlayer& Player,
                                       const TArray<FString>& LeaderboardIds,
                                       std::function<void(const FGameKitErrorRef& Error)> Completion)
{
	{
		std::lock_guard Lock(Mutex);
		for (const FString& Id : LeaderboardIds)
		{
			// One entry is logged for each leaderboard, even if the submission later fails. The
			// default date marks a score sent without a particular occurrence.
			Submissions.push_back({Id, Score, Context, FDateTime()});
		}
	}
	Answer(EFakeGameKitCall::SubmitScore,
	       [this, Score, Context, Player, LeaderboardIds, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       for (const FString& Id : LeaderboardIds)
			       {
				       // For a recurring board, the score goes to whichever occurrence is stored
				       // when the answer runs.
				       RecordScoreLocked(Id, Player, Score, Context);
			       }
		       }
		       Completion(Error);
	       });
}

void FFakeGameKitPlatform::SubmitScoreToOccurrence(const FGKLeaderboard& Occurrence, int64 Score, uint64 Context,
                                                   const FGKPlayer& Player,
                                                   std::function<void(const FGameKitErrorRef& Error)> Completion)
{
	{
		std::lock_guard Lock(Mutex);
		// Logs the occurrence's own start date, which sets this entry apart from one made by
		// SubmitScore.
		Submissions.push_back({Occurrence.BaseLeaderboardID, Score, Context, Occurrence.StartDate});
	}
	// Shares its call kind with SubmitScore, so a scripted error hits both and NumCalls adds them
	// together.
	Answer(EFakeGameKitCall::SubmitScore,
	       [this, Occurrence, Score, Context, Player, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       // Looked up when the answer runs, so replacing the occurrence after the call
			       // but before the answer drops the score. Completion still gets no error in that
			       // case.
			       const auto Board = Boards.find(Occurrence.BaseLeaderboardID);
			       // A score for an occurrence that has been replaced is lost, as on the server.
			       if (Board != Boards.end() && Board->second.Board.StartDate == Occurrence.StartDate)
			       {
				       RecordScoreLocked(Occurrence.BaseLeaderboardID, Player, Score, Context);
			       }
		       }
		       Completion(Error);
	       });
}

void FFakeGameKitPlatform::LoadClassicLeaderboards(
    std::function<void(const TArray<FGKLeaderboard>& Leaderboards, const FGameKitErrorRef& Error)> Completion)
{
	// Uses the same call kind as LoadLeaderboards, so the two share scripted errors and the call
	// count.
	Answer(EFakeGameKitCall::LoadLeaderboards,
	       [this, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       TArray<FGKLeaderboard> Loaded;
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       for (const FString& Id : BoardOrder)
			       {
				       // Recurring boards are left out without notice.
				       if (Boards.at(Id).Board.Type == EGKLeaderboardType::Classic)
				       {
					       Loaded.push_back(Boards.at(Id).Board);
				       }
			       }
		       }
		       Completion(Loaded, Error);
	       });
}

void FFakeGameKitPlatform::LoadScores(
    const FString& LeaderboardID, int32, int32, int32 RangeStart, int32 RangeLength,
    std::function<void(const TArray<FGKEntry>& Scores, const std::optional<FGKEntry>& LocalPlayerScore,
                       const FGameKitErrorRef& Error)>
        Completion)
{
	// Ranks the same way as LoadEntries, but the completion takes the list first and the local
	// entry second.
	Answer(EFakeGameKitCall::LoadScores,
	       [this, LeaderboardID, RangeStart, RangeLength, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       TArray<FGKEntry> Scores;
		       std::optional<FGKEntry> LocalScore;
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       RankLocked(LeaderboardID, RangeStart, RangeLength, Scores, LocalScore);
		       }
		       Completion(Scores, LocalScore, Error);
	       });
}

void FFakeGameKitPlatform::ReportScores(const TArray<FGKScore>& Scores,
                                        std::function<void(const FGameKitErrorRef& Error)> Completion)
{
	FGKPlayer Player;
	{
		std::lock_guard Lock(Mutex);
		// The scores carry no player, so the local one is captured at the time of the call;
		// changing the player before the answer does not move them to somebody else.
		Player = {Local.GamePlayerID, Local.Alias};
		for (const FGKScore& Score : Scores)
		{
			Submissions.push_back({Score.LeaderboardID, Score.Value, Score.Context, FDateTime()});
		}
	}
	Answer(EFakeGameKitCall::ReportScores,
	       [this, Scores, Player, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       if (!Error)
		       {
			       std::lock_guard Lock(Mutex);
			       for (const FGKScore& Score : Scores)
			       {
				       // Scores are handled one by one, so if the list names a board twice, the
				       // higher value remains.
				       RecordScoreLocked(Score.LeaderboardID, Player, Score.Value, Score.Context);
			       }
		       }
		       Completion(Error);
	       });
}

TArray<FFakeGameKitPlatform::FSubmission> FFakeGameKitPlatform::GetSubmissions() const
{
	// Holds everything that was submitted, including scores that failed, were too low or named an
	// unknown board.
	std::lock_guard Lock(Mutex);
	return Submissions;
}

// ---- Photos, UIKit and the device ---------------------------------------------------------------------------------

void FFakeGameKitPlatform::SetPhoto(const FString& PlayerID, TArray<uint8> Png)
{
	std::lock_guard Lock(Mutex);
	Photos[PlayerID] = std::move(Png);
}

void FFakeGameKitPlatform::LoadPhoto(const FGKPlayer& Player,
                                     std::function<void(const TArray<uint8>& Png, const FGameKitErrorRef& Error)> Completion)
{
	Answer(EFakeGameKitCall::LoadPhoto,
	       [this, Id = Player.GamePlayerID, Completion = std::move(Completion)](const FGameKitErrorRef& Error)
	       {
		       TArray<uint8> Png;
		       // A scripted error comes first and skips the lookup. Otherwise a player without a
		       // stored photo gets an error, while a photo stored with no bytes counts as found.
		       FGameKitErrorRef Result = Error;
		       if (!Result)
		       {
			       std::lock_guard Lock(Mutex);
			       const auto Found = Photos.find(Id);
			       if (Found == Photos.end())
			       {
				       Result = MakeGameKitError(3, "The player has no photo.");
			       }
			       else
			       {
				       Png = Found->second;
			       }
		       }
		       Completion(Png, Result);
	       });
}

void FFakeGameKitPlatform::SetHasKeyWindow(bool bHas)
{
	std::lock_guard Lock(Mutex);
	bHasKeyWindow = bHas;
}

FViewControllerRef FFakeGameKitPlatform::FindKeyWindowRootViewController()
{
	std::lock_guard Lock(Mutex);
	// The same Root is returned each time, so whatever is done to it carries over between calls.
	// Callers must expect null when there is no key window.
	return bHasKeyWindow ? Root : nullptr;
}

FViewControllerRef FFakeGameKitPlatform::MakeGameCenterViewController()
{
	// Each call makes a new controller and keeps no reference to it; as no stored state is
	// touched, no lock is needed.
	return std::make_shared<FUIViewController>(FUIViewController::EKind::GameCenter);
}

void FFakeGameKitPlatform::SetAccessPointLocation(int32 Location)
{
	std::lock_guard Lock(Mutex);
	AccessPointLocation = Location;
}

void FFakeGameKitPlatform::SetAccessPointShowsHighlights(bool bShows)
{
	std::lock_guard Lock(Mutex);
	bAccessPointHighlights = bShows;
}

void FFakeGameKitPlatform::SetAccessPointActive(bool bActive)
{
	std::lock_guard Lock(Mutex);
	bAccessPointActive = bActive;
}

bool FFakeGameKitPlatform::IsAccessPointActive() const
{
	std::lock_guard Lock(Mutex);
	return bAccessPointActive;
}

void FFakeGameKitPlatform::SetAccessPointFrame(const FScreenRect& Frame)
{
	std::lock_guard Lock(Mutex);
	// The frame is remembered even while the access point is inactive, and shows up once it is
	// active.
	AccessPointFrame = Frame;
}

FScreenRect FFakeGameKitPlatform::GetAccessPointFrameInScreenCoordinates() const
{
	std::lock_guard Lock(Mutex);
	// A hidden access point has no frame on screen.
	return bAccessPointActive ? AccessPointFrame : FScreenRect();
}

int32 FFakeGameKitPlatform::GetAccessPointLocation() const
{
	std::lock_guard Lock(Mutex);
	return AccessPointLocation;
}

bool FFakeGameKitPlatform::GetAccessPointShowsHighlights() const
{
	std::lock_guard Lock(Mutex);
	return bAccessPointHighlights;
}

TArray<int32> FFakeGameKitPlatform::GetAccessPointTriggers() const
{
	std::lock_guard Lock(Mutex);
	return AccessPointTriggers;
}

void FFakeGameKitPlatform::TriggerAccessPoint(int32 State, std::function<void()> Handler)
{
	{
		std::lock_guard Lock(Mutex);
		// Logged even when no handler is given.
		AccessPointTriggers.push_back(State);
	}
	// This is the parameter, which hides the sign-in handler member of the same name. It runs on
	// KitQueue without passing through Answer, so NumCalls does not see it, and it is queued after
	// the lock is released so that it can call back in.
	if (Handler)
	{
		KitQueue.Async(std::move(Handler));
	}
}

void FFakeGameKitPlatform::SetDeviceModel(const FString& Model)
{
	std::lock_guard Lock(Mutex);
	DeviceModel = Model;
}

FString FFakeGameKitPlatform::GetLocalizedDeviceModel() const
{
	std::lock_guard Lock(Mutex);
	return DeviceModel;
}

void FFakeGameKitPlatform::SetPreferredLanguages(const TArray<FString>& InLanguages)
{
	std::lock_guard Lock(Mutex);
	// Kept exactly as given, in the same order; an empty list stays empty.
	Languages = InLanguages;
}

TArray<FString> FFakeGameKitPlatform::GetPreferredLanguages() const
{
	std::lock_guard Lock(Mutex);
	return Languages;
}
