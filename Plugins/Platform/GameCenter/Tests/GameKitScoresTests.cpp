/*
 * Drives the helper with JSON texts for achievements, classic scores, recurring scores and
 * leaderboard reads, then checks what reached the scripted platform and what the helper cached.
 * Boards, scores and errors are placed on Kit, sign-in loads the caches from it, and Settle has to
 * run before the outcome of a call can be looked at. Records the helper sends back are read from
 * FSentResults by kind, where 10 stands for leaderboard entries. Two tests swap in a new Kit for
 * each round and call Fresh after it, because the helper is shared and would otherwise carry its
 * caches along.
 */
#include "GameKitTestSupport.h"
#include "Misc/PlatformVersion.h"

namespace
{
	class GameKitScores : public FGameKitTestBase
	{
	public:
		// The fake's signed-in player has to carry this id: scores set for Me are expected back as
		// the helper's own scores after SignIn.
		const FGKPlayer Me{"G:1029384756", "Moss Lantern"};
		const FGKPlayer Heron{"G:5566778899", "Heron Quay"};

		// Keeps only board and score, in submission order. Attempts the platform answered with an
		// error are in the list too, so a count here is a count of tries.
		TArray<std::pair<FString, int64>> Posted() const
		{
			TArray<std::pair<FString, int64>> Out;
			for (const auto& Submission : Kit->GetSubmissions())
			{
				Out.emplace_back(Submission.LeaderboardID, Submission.Score);
			}
			return Out;
		}
	};
} // namespace

TEST_F(GameKitScores, AchievementsAreReportedOnlyAtANewWholePercent)
{
	// 10.4 is on the platform before sign-in and so becomes the cached value. 10.9 is still whole
	// percent 10 and is held back, while 11.0 reaches 11 and goes out.
	Kit->SetAchievement(Full("ach.ridge"), 10.4);
	SignIn();
	// True means the text was accepted, not that something was sent.
	EXPECT_TRUE(Helper().ReportAchievements("{\"achievements\":{\"ach.ridge\":10.9}}"));
	Settle();
	EXPECT_TRUE(Kit->GetAchievementReports().empty());

	// A percent may come as text or as a number. 0.5 for an achievement without progress is still
	// whole percent 0, so only ach.ridge is in the batch.
	EXPECT_TRUE(Helper().ReportAchievements("{\"achievements\":{\"ach.ridge\":\"11.0\",\"ach.new\":0.5}}"));
	Settle();
	const auto Reports = Kit->GetAchievementReports();
	ASSERT_EQ(Reports.size(), 1u);
	ASSERT_EQ(Reports[0].size(), 1u);
	EXPECT_EQ(Reports[0][0].Identifier, Full("ach.ridge"));
	EXPECT_DOUBLE_EQ(Reports[0][0].PercentComplete, 11.0);
	EXPECT_TRUE(Reports[0][0].bShowsCompletionBanner);
	EXPECT_DOUBLE_EQ(Helper().GetAchievementByID(Full("ach.ridge")).PercentComplete, 11.0);
}

TEST_F(GameKitScores, AFailedAchievementReportIsSentAgainNextTime)
{
	SignIn();
	Kit->SetError(EFakeGameKitCall::ReportAchievements, 3);
	Helper().ReportAchievements("{\"achievements\":{\"ach.summit\":50}}");
	Settle();
	// The cache moves only when the platform accepts the report. Had 50 been kept here, the same
	// text below would bring no new whole percent and the progress would never arrive.
	EXPECT_DOUBLE_EQ(Helper().GetAchievementByID(Full("ach.summit")).PercentComplete, 0.0);
	Kit->SetError(EFakeGameKitCall::ReportAchievements, 0);
	Helper().ReportAchievements("{\"achievements\":{\"ach.summit\":50}}");
	Settle();
	// The failed attempt counts as one of the two.
	ASSERT_EQ(Kit->GetAchievementReports().size(), 2u);
	EXPECT_DOUBLE_EQ(Kit->GetAchievements().at(Full("ach.summit")), 50.0);
	EXPECT_DOUBLE_EQ(Helper().GetAchievementByID(Full("ach.summit")).PercentComplete, 50.0);
}

TEST_F(GameKitScores, AchievementReportsRefuseBadTextsAndInvalidPlayers)
{
	SignIn();
	EXPECT_FALSE(Helper().ReportAchievements(""));
	EXPECT_FALSE(Helper().ReportAchievements("{\"achievements\":"));
	// Valid JSON whose root is not an object is accepted and simply reports nothing; the
	// unreadable texts above give false.
	EXPECT_TRUE(Helper().ReportAchievements("[1, 2]"));
	Kit->SetLocalPlayer({true, "UnknownID", "", false});
	EXPECT_FALSE(Helper().ReportAchievements("{\"achievements\":{\"ach.summit\":50}}"));
	Settle();
	EXPECT_TRUE(Kit->GetAchievementReports().empty());
}

TEST_F(GameKitScores, ClassicScoresPostWhatBeatsTheCache)
{
	// Within one context a score must be strictly higher, so 500 is held back and 501 goes out.
	// Another context posts even a lower score, as 100 under 7 does against 500 under 0. The
	// placeholder is -1 under 0, so 0 beats it and -1 does not. A board never loaded acts as -1
	// under -1, which is why -1 under 0 is posted there.
	struct FCase
	{
		const char* Board;
		int64 Score;
		int64 Context;
		bool bPosted;
	};
	// lb.cached holds the player's 500 under context 0; lb.silent has no entry of theirs, so its placeholder stays;
	// lb.none was never loaded.
	const FCase Cases[] = {
	    {"lb.cached", 500, 0, false}, {"lb.cached", 499, 0, false}, {"lb.cached", 501, 0, true},
	    {"lb.cached", 100, 7, true},  {"lb.silent", 0, 0, true},    {"lb.silent", -1, 0, false},
	    {"lb.none", -1, -1, false},   {"lb.none", 0, -1, true},     {"lb.none", -1, 0, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Board << " " << Case.Score << "/" << Case.Context);
		Kit = std::make_shared<FFakeGameKitPlatform>();
		Kit->AddClassicLeaderboard(Full("lb.cached"));
		Kit->AddClassicLeaderboard(Full("lb.silent"));
		Kit->SetScore(Full("lb.cached"), Me, 500, 0);
		Fresh();
		// SignIn insists on exactly one authentication record, so whatever was sent before is
		// dropped first.
		FSentResults::Clear();
		SignIn();
		// Both starting values are asserted because the expected outcomes in the table rest on
		// them.
		ASSERT_EQ(Helper().GetCachedOwnScore(Full("lb.cached")), std::make_pair(int64(500), int64(0)));
		ASSERT_EQ(Helper().GetCachedOwnScore(Full("lb.silent")), std::make_pair(int64(-1), int64(0)));
		// The %lld format reads a long long, and int64 may be a different type of the same size,
		// hence the casts.
		Helper().ReportLeaderboardScores(FString::Printf("{\"ids\":[\"%s\"],\"scores\":[%lld],\"contexts\":[%lld]}",
		                                                 Case.Board, static_cast<long long>(Case.Score),
		                                                 static_cast<long long>(Case.Context)));
		Settle();
		EXPECT_EQ(Kit->GetSubmissions().size(), Case.bPosted ? 1u : 0u);
		if (Case.bPosted)
		{
			// An accepted post replaces score and context together, so 100 under 7 takes the place
			// of 500 under 0.
			EXPECT_EQ(Helper().GetCachedOwnScore(Full(Case.Board)), std::make_pair(Case.Score, Case.Context));
		}
	}
}

TEST_F(GameKitScores, AnOwnScoreLoadThatNeverAnswersKeepsThePlaceholder)
{
	Kit->AddClassicLeaderboard(Full("lb.cached"));
	Kit->SetScore(Full("lb.cached"), Me, 500, 0);
	// Withheld before SignIn, so that the own-score load begun at sign-in stays open.
	Kit->Withhold(EFakeGameKitCall::LoadEntries);
	SignIn();
	EXPECT_EQ(Helper().GetCachedOwnScore(Full("lb.cached")), std::make_pair(int64(-1), int64(0)));
	// 0 beats the placeholder -1 and is posted, although the platform already holds 500.
	Helper().ReportLeaderboardScores("{\"ids\":[\"lb.cached\"],\"scores\":[0],\"contexts\":[0]}");
	Settle();
	EXPECT_EQ(Posted(), (TArray<std::pair<FString, int64>>{{Full("lb.cached"), 0}}));
	// An own-score answer for a player who has gone since changes nothing.
	Kit->SetLocalPlayer({true, Heron.GamePlayerID, Heron.Alias, false});
	Kit->ReleaseWithheld();
	Settle();
	// The late answer carried 500 under 0; the cache still shows the 0 posted above.
	EXPECT_EQ(Helper().GetCachedOwnScore(Full("lb.cached")), std::make_pair(int64(0), int64(0)));
}

TEST_F(GameKitScores, OwnScoresLoadOnEitherSystemAndSubmissionsKeepTheCacheOnlyOnSuccess)
{
	// 13 goes through ReportScores and 15 through SubmitScore, and the cache must behave alike on
	// both.
	for (const int32 Major : {13, 15})
	{
		SCOPED_TRACE(Major);
		FScopedPlatformOSVersion Version(Major);
		Kit = std::make_shared<FFakeGameKitPlatform>();
		Kit->AddClassicLeaderboard(Full("lb.01"));
		Kit->SetScore(Full("lb.01"), Me, 300, 2);
		Fresh();
		SignIn();
		EXPECT_EQ(Helper().GetCachedOwnScore(Full("lb.01")), std::make_pair(int64(300), int64(2)));

		// The error has to sit on the call this version uses, or the post would succeed.
		Kit->SetError(Major >= 14 ? EFakeGameKitCall::SubmitScore : EFakeGameKitCall::ReportScores, 3);
		// Scores and contexts are given as text here and as numbers below; both forms are read.
		Helper().ReportLeaderboardScores("{\"ids\":[\"lb.01\"],\"scores\":[\"400\"],\"contexts\":[\"2\"]}");
		Settle();
		EXPECT_EQ(Helper().GetCachedOwnScore(Full("lb.01")), std::make_pair(int64(300), int64(2)));
		// Only the older road leaves a last error behind after a failed post.
		EXPECT_EQ(Helper().GetLastError() != nullptr, Major < 14);

		Kit->SetError(Major >= 14 ? EFakeGameKitCall::SubmitScore : EFakeGameKitCall::ReportScores, 0);
		Helper().ReportLeaderboardScores("{\"ids\":[\"lb.01\"],\"scores\":[400],\"contexts\":[2]}");
		Settle();
		EXPECT_EQ(Helper().GetCachedOwnScore(Full("lb.01")), std::make_pair(int64(400), int64(2)));
		EXPECT_EQ(Posted().size(), 2u);
	}
}

TEST_F(GameKitScores, ShortScoreArraysPostOnlyTheCommonPositions)
{
	SignIn();
	// Positions are paired up to the shortest array: 5 goes to lb.a, 6 to lb.b, and lb.c has no
	// score.
	Helper().ReportLeaderboardScores("{\"ids\":[\"lb.a\",\"lb.b\",\"lb.c\"],\"scores\":[5,6],\"contexts\":[0,0,0]}");
	Helper().ReportLeaderboardScores("{\"ids\":[],\"scores\":[5],\"contexts\":[0]}");
	Helper().ReportLeaderboardScores("{\"ids\":\"lb.a\",\"scores\":[5],\"contexts\":[0]}");
	Helper().ReportLeaderboardScores("not json");
	Settle();
	const TArray<std::pair<FString, int64>> Expected = {{Full("lb.a"), 5}, {Full("lb.b"), 6}};
	EXPECT_EQ(Posted(), Expected);
}

TEST_F(GameKitScores, WithoutSupportNoLeaderboardOperationDoesAnything)
{
	Kit->AddClassicLeaderboard(Full("lb.01"));
	// Signs in directly, because SignIn would turn leaderboard support on.
	Helper().AuthenticateLocalPlayer();
	Settle();
	Helper().ReportLeaderboardScores("{\"ids\":[\"lb.01\"],\"scores\":[5],\"contexts\":[0]}");
	Helper().ReportRecurringLeaderboardScores("{\"ids\":[\"lb.01\"],\"scores\":[5],\"timestamps\":[\"\"]}");
	Helper().GetLeaderboard("lb.01");
	Settle();
	EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::LoadLeaderboards), 0);
	EXPECT_TRUE(Kit->GetSubmissions().empty());
	// Not even a failure record answers GetLeaderboard here.
	EXPECT_TRUE(FSentResults::OfKind(10).empty());
}

TEST_F(GameKitScores, RecurringScoresSkipOnlyWhatTheCacheOrTheWindowRules)
{
	FScopedAppleSDKLogCapture Log;
	const FDateTime Start(2026, 6, 1);
	const FTimespan Week = FTimespan::FromDays(7);
	// Noon on 3 June lies inside the occurrence, which runs from 1 June to 8 June.
	FFixedDateTimeClock Clock(FDateTime(2026, 6, 3, 12, 0, 0));
	FScopedDateTimeClock UseClock(Clock);
	for (const char* Id : {"rec.a", "rec.b", "rec.c", "rec.d"})
	{
		Kit->AddRecurringLeaderboard(Full(Id), Start, Week);
	}
	SignIn();
	// A cached score of 900 for a, from an earlier post.
	Helper().ReportRecurringLeaderboardScores(
	    "{\"ids\":[\"rec.a\"],\"scores\":[900],\"timestamps\":[\"2026.06.02-08.00.00\"]}");
	Settle();
	ASSERT_TRUE(Helper().GetCachedRecurringScore(Full("rec.a")).has_value());
	// The first half of a cache entry is the end of the occurrence, here 8 June, and the second
	// half is the score.
	EXPECT_EQ(Helper().GetCachedRecurringScore(Full("rec.a"))->first, Start + Week);

	// rec.b stands twice and both go out in array order, since 75 beats the 70 just posted; that
	// its time is a day earlier does not matter.
	Helper().ReportRecurringLeaderboardScores(
	    "{\"ids\":[\"rec.a\",\"rec.b\",\"rec.c\",\"rec.d\",\"rec.b\"],"
	    "\"scores\":[800,70,60,50,75],"
	    "\"timestamps\":[\"2026.06.03-09.00.00\",\"2026.06.03-09.00.00\",\"2026.06.09-00.00.00\",\"soon\","
	    "\"2026.06.02-10.00.00\"]}");
	Settle();
	// a is beaten by its cache, c lies outside its week and d's time does not read: each is skipped alone.
	const TArray<std::pair<FString, int64>> Expected = {
	    {Full("rec.a"), 900}, {Full("rec.b"), 70}, {Full("rec.b"), 75}};
	EXPECT_EQ(Posted(), Expected);
	const auto Messages = Log.GetMessages();
	EXPECT_TRUE(std::any_of(Messages.begin(), Messages.end(), [](const FScopedAppleSDKLogCapture::FMessage& Message)
	                        { return Message.Level == 2 && Message.Text.Contains("Score time <soon> does not read"); }));
	for (const auto& Submission : Kit->GetSubmissions())
	{
		EXPECT_EQ(Submission.Context, 0u);
		// The submission names the start of the occurrence, not the time the score was made.
		EXPECT_EQ(Submission.OccurrenceStart, Start);
	}

	// Once the week is over the cache entry is dropped and a lower score goes to the new occurrence.
	Clock.SetUtcNow(FDateTime(2026, 6, 9, 1, 0, 0));
	// The next occurrence runs from 8 June to 15 June and takes in the score time of 9 June 00:30.
	// 10 would lose to the cached 900 if that entry still counted.
	Kit->AddRecurringLeaderboard(Full("rec.a"), Start + Week, Week);
	Helper().ReportRecurringLeaderboardScores(
	    "{\"ids\":[\"rec.a\"],\"scores\":[10],\"timestamps\":[\"2026.06.09-00.30.00\"]}");
	Settle();
	EXPECT_EQ(Posted().back(), std::make_pair(Full("rec.a"), int64(10)));
	EXPECT_EQ(Helper().GetCachedRecurringScore(Full("rec.a"))->second, 10);
}

TEST_F(GameKitScores, RecurringScoresNeedIOS14AndWellFormedText)
{
	Kit->AddRecurringLeaderboard(Full("rec.a"), FDateTime(2026, 6, 1), FTimespan::FromDays(7));
	SignIn();
	// The same well-formed text is used under version 13 and with the failing load, so the text
	// cannot be what stops those two.
	const FString Json = "{\"ids\":[\"rec.a\"],\"scores\":[1],\"timestamps\":[\"2026.06.02-08.00.00\"]}";
	{
		FScopedPlatformOSVersion Version(13);
		Helper().ReportRecurringLeaderboardScores(Json);
	}
	Helper().ReportRecurringLeaderboardScores("");
	Helper().ReportRecurringLeaderboardScores("{\"ids\":[\"rec.a\"],\"scores\":[1]}");
	// Set only after sign-in, which therefore runs without the error; the report then posts
	// nothing because the boards cannot be loaded.
	Kit->SetError(EFakeGameKitCall::LoadLeaderboards, 3);
	Helper().ReportRecurringLeaderboardScores(Json);
	Settle();
	EXPECT_TRUE(Kit->GetSubmissions().empty());
}

TEST_F(GameKitScores, TimestampsReadOnlyInTheirOneForm)
{
	// 29 February exists in 2024 but not in 2026. Month 13, hour 24, other separators and fields
	// without leading zeros are refused rather than adjusted.
	const std::pair<const char*, std::optional<FDateTime>> Cases[] = {
	    {"2026.06.02-08.05.09", FDateTime(2026, 6, 2, 8, 5, 9)},
	    {"2024.02.29-23.59.59", FDateTime(2024, 2, 29, 23, 59, 59)},
	    {"2026.02.29-00.00.00", std::nullopt},
	    {"2026.13.01-00.00.00", std::nullopt},
	    {"2026.06.02-24.00.00", std::nullopt},
	    {"2026-06-02T08:05:09", std::nullopt},
	    {"2026.6.2-8.5.9", std::nullopt},
	    {"", std::nullopt},
	};
	for (const auto& [Text, Expected] : Cases)
	{
		EXPECT_EQ(GameKitHelper::ParseUtcTimestamp(Text), Expected) << Text;
	}
}

TEST_F(GameKitScores, LeaderboardEntriesComeWithTheLocalEntryFirstAndByTheAskedId)
{
	Kit->AddClassicLeaderboard(Full("lb.01"));
	Kit->SetScore(Full("lb.01"), Me, 300, 4);
	Kit->SetScore(Full("lb.01"), Heron, 900, 1);
	SignIn();
	Helper().GetLeaderboard("lb.01");
	Helper().GetLeaderboard("lb.never");
	Settle();
	// The answers come in the opposite order to the calls, since the known board has to wait for
	// its entries.
	const auto Results = FSentResults::Read<FGetLeaderboardEntriesReturn>(10);
	ASSERT_EQ(Results.size(), 2u);
	// The unknown one answers at once.
	EXPECT_FALSE(Results[0].Success);
	EXPECT_EQ(Results[0].Message, "Unknown leaderboard id");
	// The id comes back as it was asked, without the bundle prefix.
	EXPECT_EQ(Results[0].Entries.ID, "lb.never");

	EXPECT_TRUE(Results[1].Success);
	EXPECT_EQ(Results[1].Message, "Leaderboard scores obtained");
	EXPECT_EQ(Results[1].Entries.ID, "lb.01");
	TArray<FString> Rows;
	for (const FLeaderboardEntry& Entry : Results[1].Entries.Entries)
	{
		// CustomData carries the score's context, so Heron's 900 under context 1 reads
		// 1:G:5566778899:900:1.
		Rows.push_back(Entry.Rank + ":" + Entry.UserID + ":" + Entry.Score + ":" + Entry.CustomData);
	}
	// The local entry and the same row among the others, in rank order.
	const TArray<FString> Expected = {"1:G:5566778899:900:1", "2:G:1029384756:300:4", "2:G:1029384756:300:4"};
	EXPECT_EQ(Rows, Expected);
	// Reading a leaderboard also makes the players listed on it known to the helper.
	EXPECT_TRUE(Helper().HasMetPlayer(Heron.GamePlayerID));

	// A failed load.
	FSentResults::Clear();
	Kit->SetError(EFakeGameKitCall::LoadEntries, 3);
	Helper().GetLeaderboard("lb.01");
	Settle();
	// Messages joins several texts with a separator, so this equality also shows that exactly one
	// record was sent.
	EXPECT_EQ(Messages(10), "Leaderboard scores could not be obtained");
}

TEST_F(GameKitScores, BeforeIOS14EntriesComeFromTheScoreRequestUnderThePrefixedId)
{
	FScopedPlatformOSVersion Version(13);
	Kit->AddClassicLeaderboard(Full("lb.01"));
	Kit->SetScore(Full("lb.01"), Heron, 900, 1);
	Kit->SetScore(Full("lb.01"), Me, 300, 4);
	SignIn();
	Helper().GetLeaderboard("lb.never");
	Helper().GetLeaderboard("lb.01");
	Settle();
	const auto Results = FSentResults::Read<FGetLeaderboardEntriesReturn>(10);
	ASSERT_EQ(Results.size(), 2u);
	EXPECT_EQ(Results[0].Message, "Unknown leaderboard id");
	// On this road the answer carries the full id, unlike the test above, where the short one
	// comes back.
	EXPECT_EQ(Results[0].Entries.ID, Full("lb.never"));
	EXPECT_EQ(Results[1].Entries.ID, Full("lb.01"));
	// Two players give two rows; the local entry is not added a second time as it is on the newer
	// road.
	EXPECT_EQ(Results[1].Entries.Entries.size(), 2u);
}
