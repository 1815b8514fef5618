/*
 * Drives GameKitHelper against a fake GameKit platform and checks the result records it sends
 * back. A test sets up Kit, calls the helper, lets pending work and time move on with Settle or
 * Advance, and then reads the records from FSentResults by kind number: 1 for sign-in, 11 for
 * avatars, 12 for the iCloud account and 13 for presenting a view. What the fake itself saw, such
 * as call counts and the presented view, is checked beside the records. Records pile up as a test
 * goes on, so the order of calls and the points where the list is cleared matter to the expected
 * counts.
 */
#include "GameKitTestSupport.h"
#include "Misc/Base64.h"
#include "Misc/FatalError.h"
#include "Misc/PlatformVersion.h"

namespace
{
	class GameKitHelperTest : public FGameKitTestBase
	{
	};

	// A second player, distinct from G:1029384756, used for a change of player and for somebody
	// met only through a leaderboard.
	const FGKPlayer Heron{"G:5566778899", "Heron Quay"};
} // namespace

TEST_F(GameKitHelperTest, ASecondInstanceIsAFatalErrorNamingTheSingleton)
{
	ExpectSecondInstanceIsFatal<GameKitHelper>(
	    "Attempted to allocate a second instance of the singleton: GameKitHelper");
	// The first instance must still answer after the second one was refused.
	EXPECT_EQ(Helper().GetGameCenterPrefix(), "com.example.lanternway.");
}

TEST_F(GameKitHelperTest, EachSignInAnswerGivesItsRecord)
{
	struct FCase
	{
		const char* Name;
		FGKLocalPlayer Player;
		EFakeSignIn Answer;
		bool bSuccess;
		FString Message;
		FString UserID;
		FString Username;
		bool bUnderage;
	};
	// A success answer from GameKit is not enough, as the id must also be usable. A rejected id is
	// still reported in the record, but with an empty username, while the error and signed-out
	// rows report no id at all. Only the signed-out row gets the "unknown reason" message.
	const FCase Cases[] = {
	    {"signed in", {true, "G:1029384756", "Moss Lantern", true}, EFakeSignIn::Success, true,
	     "Local player authenticated", "G:1029384756", "Moss Lantern", true},
	    {"unknown id", {true, "UnknownID", "Moss Lantern", false}, EFakeSignIn::Success, false,
	     "Local player authentication failed", "UnknownID", "", false},
	    {"unavailable id", {true, "Unavailable Player Identification", "Moss Lantern", true}, EFakeSignIn::Success,
	     false, "Local player authentication failed", "Unavailable Player Identification", "", false},
	    {"empty id", {true, "", "Moss Lantern", false}, EFakeSignIn::Success, false,
	     "Local player authentication failed", "", "", false},
	    {"error", {false, "G:1029384756", "Moss Lantern", false}, EFakeSignIn::Error, false,
	     "Local player authentication failed", "", "", false},
	    {"signed out", {false, "", "", false}, EFakeSignIn::SignedOut, false,
	     "Local player authentication failed with unknown reason", "", "", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each row gets its own fake, configured before Fresh and the sign-in, so that no player
		// or answer carries over from the row before.
		Kit = std::make_shared<FFakeGameKitPlatform>();
		Kit->SetLocalPlayer(Case.Player);
		Kit->SetFirstSignIn(Case.Answer);
		Fresh();
		FSentResults::Clear();
		Helper().AuthenticateLocalPlayer();
		// Sixteen seconds goes past the fifteen-second sign-in timeout, so the record is read
		// after the watchdog has had its chance to fire.
		Advance(FTimespan::FromSeconds(16));
		const FAuthenticateReturn Result = FSentResults::One<FAuthenticateReturn>(1);
		EXPECT_EQ(Result.Success, Case.bSuccess);
		EXPECT_EQ(Result.Message, Case.Message);
		EXPECT_TRUE(Result.User.UserID.Equals(Case.UserID));
		EXPECT_TRUE(Result.User.Username.Equals(Case.Username));
		EXPECT_EQ(Result.Underage, Case.bUnderage);
		// Signing in also marks the local player as met, which LoadAvatar relies on; a failed
		// sign-in must not do so.
		EXPECT_EQ(Helper().HasMetPlayer("G:1029384756"), Case.bSuccess);
	}
}

TEST_F(GameKitHelperTest, ADialogSignInIsFramedByPresentingRecords)
{
	Kit->SetFirstSignIn(EFakeSignIn::Dialog);
	Helper().AuthenticateLocalPlayer();
	Settle();
	ASSERT_EQ(FSentResults::All().size(), 1u);
	EXPECT_EQ(FSentResults::One<FIsPresentingGameCenterReturn>(13).Message, "Presenting started");
	EXPECT_TRUE(FSentResults::One<FIsPresentingGameCenterReturn>(13).IsPresenting);
	EXPECT_EQ(Kit->GetRootViewController()->GetPresented(), Kit->GetSignInDialog());

	// Waiting with the dialog still open must add neither a sign-in answer nor a finished record.
	Advance(FTimespan::FromSeconds(3));
	EXPECT_EQ(FSentResults::All().size(), 1u);

	Kit->CompleteSignInDialog();
	Advance(FTimespan::FromMilliseconds(500));
	const auto All = FSentResults::All();
	ASSERT_EQ(All.size(), 3u);
	// The sign-in answer comes before the finished record, so a listener knows the outcome by the
	// time it hears that the view has gone.
	EXPECT_EQ(All[1].Kind, 1);
	EXPECT_TRUE(FSentResults::One<FAuthenticateReturn>(1).Success);
	EXPECT_EQ(All[2].Kind, 13);
	EXPECT_EQ(Messages(13), "Presenting started | Presenting finished");
	EXPECT_FALSE(FSentResults::Read<FIsPresentingGameCenterReturn>(13)[1].IsPresenting);
	EXPECT_EQ(Kit->GetRootViewController()->GetPresented(), nullptr);
	// The watchdog stays quiet once GameKit has answered.
	Advance(FTimespan::FromSeconds(20));
	EXPECT_EQ(FSentResults::All().size(), 3u);
}

TEST_F(GameKitHelperTest, SigningInAgainAsTheSamePlayerKeepsTheCaches)
{
	Kit->AddClassicLeaderboard(Full("lb.01"));
	Kit->SetAchievement(Full("ach.01"), 40.0);
	// This first sign-in loads each cache once, which sets the call counts that the rest of the
	// test builds on.
	SignIn();
	EXPECT_EQ(Helper().NumCachedLeaderboards(), 1);
	EXPECT_EQ(Helper().NumCachedAchievements(), 1);

	// GameKit may run its authenticate handler again at any time, without a new
	// AuthenticateLocalPlayer call. For an unchanged player both load counts must stay at 1.
	Kit->RunAuthenticateHandler(EFakeSignIn::Success);
	Settle();
	EXPECT_TRUE(FSentResults::One<FAuthenticateReturn>(1).Success);
	EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::LoadAchievements), 1);
	EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::LoadLeaderboards), 1);
	EXPECT_EQ(Helper().NumCachedLeaderboards(), 1);

	// Another player: everything is emptied and loaded again for them.
	Kit->SetLocalPlayer({true, Heron.GamePlayerID, Heron.Alias, false});
	Kit->RunAuthenticateHandler(EFakeSignIn::Success);
	Settle();
	EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::LoadAchievements), 2);
	EXPECT_FALSE(Helper().HasMetPlayer("G:1029384756"));
	EXPECT_TRUE(Helper().HasMetPlayer(Heron.GamePlayerID));

	// A failure with an error forgets the player, so the same player signing in again counts as a change.
	Kit->RunAuthenticateHandler(EFakeSignIn::Error);
	Settle();
	// Heron was the last player signed in, so without the error in between this would count as the
	// same player and the load count would stay at 2.
	Kit->RunAuthenticateHandler(EFakeSignIn::Success);
	Settle();
	EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::LoadAchievements), 3);
}

TEST_F(GameKitHelperTest, NoAnswerFromGameKitTimesOutAfterFifteenSeconds)
{
	Kit->SetFirstSignIn(EFakeSignIn::Never);
	Helper().AuthenticateLocalPlayer();
	// The two steps meet the limit exactly: nothing may be sent at 14.9 s, and the further 100 ms
	// reaches 15.0 s, where the timeout record is due.
	Advance(FTimespan::FromSeconds(14.9));
	EXPECT_TRUE(FSentResults::All().empty());
	Advance(FTimespan::FromMilliseconds(100));
	const FAuthenticateReturn Result = FSentResults::One<FAuthenticateReturn>(1);
	EXPECT_FALSE(Result.Success);
	EXPECT_EQ(Result.Message, "Local player authentication timeout");
	EXPECT_TRUE(Result.User.UserID.IsEmpty());
}

TEST_F(GameKitHelperTest, EveryAnswerAlsoFetchesTheICloudUser)
{
	CloudHelper::ResetForTesting();
	// Registered after the reset, so that the iCloud records of kind 12 land in the same list as
	// the helper's own.
	CloudHelper::SharedCloudHelper().RegisterAsyncCallback(&FSentResults::Receive);
	Helper().AuthenticateLocalPlayer();
	Settle();
	// A signed-out answer fetches the iCloud user just as the first answer did, hence two messages
	// below.
	Kit->RunAuthenticateHandler(EFakeSignIn::SignedOut);
	Settle();
	// No container here: each fetch says so.
	EXPECT_EQ(Messages(12), "iCloud container is not available | iCloud container is not available");
}

TEST_F(GameKitHelperTest, TheAccessPointMirrorsForRightToLeftLanguages)
{
	struct FCase
	{
		int32 Location;
		bool bCorrect;
		TArray<FString> Languages;
		int32 Expected;
	};
	// With correction on and a right-to-left first language, 0 swaps with 1 and 2 swaps with 3.
	// Only the first language counts, so {"en-GB", "ar"} keeps 0, and a region suffix as in
	// "ar-EG" makes no difference. An empty language list leaves the location alone.
	const FCase Cases[] = {
	    {0, true, {"ar-EG"}, 1}, {0, true, {"en-GB", "ar"}, 0}, {0, false, {"ar"}, 0},
	    {1, true, {"ar"}, 0},    {2, true, {"ar"}, 3},          {3, true, {"ar-SA"}, 2},
	    {0, true, {}, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Location);
		Kit->SetPreferredLanguages(Case.Languages);
		Helper().ShowAccessPoint(true, Case.Location, true, Case.bCorrect);
		EXPECT_EQ(Kit->GetAccessPointLocation(), Case.Expected);
	}
	EXPECT_TRUE(Kit->GetAccessPointShowsHighlights());
	EXPECT_TRUE(Helper().IsAccessPointShown());
	const FScreenRect Box = Helper().GetAccessPointBoundingBox();
	EXPECT_DOUBLE_EQ(Box.Width, 48.0);
	// A frame of zero width counts as not shown, even though the access point was switched on
	// above.
	Kit->SetAccessPointFrame({10.0, 10.0, 0.0, 48.0});
	EXPECT_FALSE(Helper().IsAccessPointShown());
	Helper().ActivateAccessPoint();
	EXPECT_EQ(Kit->GetAccessPointTriggers(), TArray<int32>{-1});

	// Before iOS 14 there is no access point.
	FScopedPlatformOSVersion Version(13);
	// The frame gets its width back first, so that the "not shown" result below can come only from
	// the system version.
	Kit->SetAccessPointFrame({10.0, 10.0, 48.0, 48.0});
	Helper().ShowAccessPoint(true, 2, false, false);
	// The last row of the table left the location at 0, so 0 here means that the request for
	// location 2 never reached the fake.
	EXPECT_EQ(Kit->GetAccessPointLocation(), 0);
	EXPECT_FALSE(Helper().IsAccessPointShown());
	EXPECT_DOUBLE_EQ(Helper().GetAccessPointBoundingBox().Width, 0.0);
}

TEST_F(GameKitHelperTest, AvatarsLoadOnlyForPlayersMet)
{
	const TArray<uint8> Png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
	Kit->SetPhoto("G:1029384756", Png);
	Helper().LoadAvatar(Heron.GamePlayerID);
	// Never met: the failure is sent at once, before any queue runs.
	FLoadAvatarReturn Result = FSentResults::One<FLoadAvatarReturn>(11);
	EXPECT_FALSE(Result.Success);
	EXPECT_EQ(Result.Message, "Failed to load avatar");
	EXPECT_EQ(Result.UserId, Heron.GamePlayerID);

	SignIn();
	Helper().LoadAvatar("G:1029384756");
	Settle();
	Result = FSentResults::One<FLoadAvatarReturn>(11);
	EXPECT_TRUE(Result.Success);
	EXPECT_EQ(Result.Message, "Avatar loaded");
	// The photo's bytes travel as Base64 text inside the record, unchanged by the helper.
	EXPECT_EQ(Result.Base64Data, FBase64::Encode(Png));
	EXPECT_FALSE(Result.Base64Data.Contains("\n"));

	// Met in a leaderboard, but with no photo: a failure from GameKit.
	Kit->AddClassicLeaderboard(Full("lb.02"));
	Kit->SetScore(Full("lb.02"), Heron, 900);
	Fresh();
	SignIn();
	// Loading the board is what makes Heron a met player. Without it LoadAvatar would fail at once
	// with the very same message, and the photo request would go untested.
	Helper().GetLeaderboard("lb.02");
	Settle();
	ASSERT_TRUE(Helper().HasMetPlayer(Heron.GamePlayerID));
	FSentResults::Clear();
	Helper().LoadAvatar(Heron.GamePlayerID);
	Settle();
	EXPECT_EQ(FSentResults::One<FLoadAvatarReturn>(11).Message, "Failed to load avatar");
}

TEST_F(GameKitHelperTest, OneGameCenterViewAtATime)
{
	// Leaderboard views open only while this is on, as the end of the test shows.
	Helper().SetLeaderboardSupportEnabled(true);
	Helper().ShowAchievements();
	Settle();
	const FViewControllerRef Achievements = Kit->GetRootViewController()->GetPresented();
	ASSERT_NE(Achievements, nullptr);
	EXPECT_EQ(Achievements->ViewState, GKViewState::Achievements);

	Helper().ShowLeaderboard("lb.01");
	Settle();
	const FViewControllerRef Board = Kit->GetRootViewController()->GetPresented();
	ASSERT_NE(Board, nullptr);
	EXPECT_FALSE(Achievements->IsInWindow());
	EXPECT_EQ(Board->LeaderboardID, Full("lb.01"));
	EXPECT_EQ(Board->PlayerScope, GKPlayerScope::FriendsOnly);
	EXPECT_EQ(Board->TimeScope, GKTimeScope::AllTime);
	// Replacing a view sends a second started record with no finished record between them, so
	// starts and finishes do not pair up one to one.
	EXPECT_EQ(Messages(13), "Presenting started | Presenting started");

	// The player taps Done: the delegate releases the view.
	Board->OnFinished(Board);
	Settle();
	EXPECT_EQ(Messages(13), "Presenting started | Presenting started | Presenting finished");
	EXPECT_EQ(Kit->GetRootViewController()->GetPresented(), nullptr);

	// Without leaderboard support, or without a key window, nothing is shown.
	Helper().SetLeaderboardSupportEnabled(false);
	Helper().ShowLeaderboard("lb.01");
	Kit->SetHasKeyWindow(false);
	// Called after the key window is taken away, so the helper that is asked next works without
	// one.
	Fresh();
	Helper().ShowAchievements();
	Settle();
	// The count covers views presented since the start of the test, including closed ones: the
	// achievements view and the first leaderboard.
	EXPECT_EQ(Kit->GetRootViewController()->NumPresented(), 2);
}

TEST_F(GameKitHelperTest, TheDeviceModelComesFromTheDevice)
{
	Kit->SetDeviceModel("iPad");
	EXPECT_EQ(Helper().GetDeviceModel(), "iPad");
}

TEST_F(GameKitHelperTest, LeaderboardViewsAreBuiltForEachSystem)
{
	struct FCase
	{
		int32 Major;
		FString Id;
		FString LeaderboardID;
		int32 ViewState;
		int32 PlayerScope;
	};
	// System 15 gets the default view state with friends only, while 13 gets the leaderboards
	// state with global scope. An empty id must stay empty and not turn into a bare prefix.
	const FCase Cases[] = {
	    {15, "lb.01", Full("lb.01"), GKViewState::Default, GKPlayerScope::FriendsOnly},
	    {13, "lb.01", Full("lb.01"), GKViewState::Leaderboards, GKPlayerScope::Global},
	    {15, "", "", GKViewState::Default, GKPlayerScope::FriendsOnly},
	};
	Helper().SetLeaderboardSupportEnabled(true);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Major);
		FScopedPlatformOSVersion Version(Case.Major);
		// The view from the row before is still open here, so each later row also replaces a view.
		Helper().ShowLeaderboard(Case.Id);
		Settle();
		const FViewControllerRef Board = Kit->GetRootViewController()->GetPresented();
		ASSERT_NE(Board, nullptr);
		EXPECT_EQ(Board->LeaderboardID, Case.LeaderboardID);
		EXPECT_EQ(Board->ViewState, Case.ViewState);
		EXPECT_EQ(Board->PlayerScope, Case.PlayerScope);
		EXPECT_EQ(Board->TimeScope, GKTimeScope::AllTime);
	}
	// Each view is watched: closing the last one from its own side is noticed by the poll.
	Kit->GetRootViewController()->GetPresented()->LeaveWindow();
	Advance(FTimespan::FromMilliseconds(500));
	// The started records of the three rows come first, so only the last record tells of the
	// closing.
	EXPECT_EQ(FSentResults::Read<FIsPresentingGameCenterReturn>(13).back().Message, "Presenting finished");
}

TEST_F(GameKitHelperTest, AViewReplacedByANewerOneDoesNotCloseIt)
{
	Helper().SetLeaderboardSupportEnabled(true);
	Helper().ShowLeaderboard("lb.01");
	Settle();
	Helper().ShowAchievements();
	// Two seconds is well beyond the half second in which a closed view is noticed elsewhere in
	// these tests. If the replaced leaderboard were still watched, its disappearance would by now
	// have closed the achievements view or sent a finished record.
	Advance(FTimespan::FromSeconds(2));
	const FViewControllerRef Open = Kit->GetRootViewController()->GetPresented();
	ASSERT_NE(Open, nullptr);
	EXPECT_EQ(Open->ViewState, GKViewState::Achievements);
	EXPECT_TRUE(Open->IsInWindow());
	EXPECT_EQ(Messages(13), "Presenting started | Presenting started");
}
