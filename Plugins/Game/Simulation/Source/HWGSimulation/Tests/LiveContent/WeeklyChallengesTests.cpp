// The weekly challenge of a moment over the live-content fixture: StartUTC 2024-01-01, weeks of 7 days, challenges
// of 6, the queue W0 W1 W2, rewards for W2 only.

#include "LiveContentFixture.h"

#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/WeeklyChallenges.h"

#include <gtest/gtest.h>

namespace
{
	// Has to stay equal to the fixture's StartUTC, because the expected period starts in the
	// tables are built from it.
	const FDateTime Start(2024, 1, 1);
	const FTimespan Week = FTimespan::FromDays(7);

	// Looks items up by name, so the expectations hold even if the fixture's rows change order.
	uint32 ItemRow(const GameDB& Db, const char* Name) { return RowNamed(Db.Items, Name); }
}

// 1 May 2024 at noon is 121.5 days after the start, and 121.5 / 7 truncates to period 17. Its
// start is day 119, 29 April, and its end is six days later. 17 % 3 picks queue entry 2, which is
// W2, the only challenge with rewards.
TEST(WeeklyChallenges, FindsThePeriodItsQueueEntryAndTimes)
{
	const GameDB& Db = LiveContentFixtureDb();
	const FDateTime May1(2024, 5, 1, 12);
	const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(May1, 0, Db);
	EXPECT_EQ(Details.PeriodNumber, 17);
	EXPECT_EQ(Details.StartTime, FDateTime(2024, 4, 29));
	EXPECT_EQ(Details.EndTime, FDateTime(2024, 5, 5));
	EXPECT_EQ(Details.Scenario.GetIndex(), 2); // W2 races WillowRun
	EXPECT_EQ(Details.Leaderboard, ELeaderboards::Easy);
	EXPECT_EQ(Details.NotificationTitle.ToString(), ToDatabaseText("W2_Title").ToString());
	// Tier 1 draws between ItemA and ItemB, tier 2 has ItemC alone, tier 3 has no rows.
	ASSERT_EQ(Details.Rewards.size(), 2u);
	// The item is drawn, so either candidate passes. The draw depends on the period and not on the
	// moment, as the second call below checks.
	EXPECT_TRUE(Details.Rewards[0].Item.GetIndex() == int32(ItemRow(Db, "ItemA")) ||
	            Details.Rewards[0].Item.GetIndex() == int32(ItemRow(Db, "ItemB")));
	EXPECT_EQ(Details.Rewards[0].TargetScore, 100);
	EXPECT_EQ(Details.Rewards[1].Item.GetIndex(), int32(ItemRow(Db, "ItemC")));
	EXPECT_GE(Details.Rewards[1].Count, 10);
	EXPECT_LE(Details.Rewards[1].Count, 20);
	EXPECT_EQ(Details.Rewards[1].TargetScore, 200);

	// The same period asked at another moment, on any device, draws the same rewards.
	const FWeeklyChallengeDetails Later = ComputeWeeklyChallengeDetails(FDateTime(2024, 5, 4, 23, 59), 0, Db);
	EXPECT_EQ(Later.Rewards, Details.Rewards);
	EXPECT_EQ(Later.StartTime, Details.StartTime);
}

// The offset is added after the division, so two days into week 0 with offset -1 is period -1.
// Truncation makes 1.5 weeks before the start -1 rather than -2, and a second before the start 0.
// Queue positions wrap for negative periods too: -1 gives entry 2 of three, and period 4 gives
// entry 1.
TEST(WeeklyChallenges, PeriodsCountFromTheStartTruncatedTowardsZero)
{
	const GameDB& Db = LiveContentFixtureDb();
	const struct
	{
		FDateTime Time;
		int32 Offset;
		int32 Period;
		uint32 Position;
		FDateTime PeriodStart;
	} Cases[] = {
		{Start, 0, 0, 0, Start},
		{Start + Week * 3.0, 0, 3, 0, Start + Week * 3.0}, // a boundary belongs to the period it opens
		{Start + Week * 3.0 - FTimespan(1), 0, 2, 2, Start + Week * 2.0},
		{Start + Week, 0, 1, 1, Start + Week},
		{Start - FTimespan(0, 0, 1), 0, 0, 0, Start}, // the week before the start is period 0 too
		{Start + FTimespan::FromDays(2), -1, -1, 2, Start - Week}, // the last queue entry
		{Start - Week * 1.5, 0, -1, 2, Start - Week},
		{Start + FTimespan::FromDays(2), 4, 4, 1, Start + Week * 4.0},
	};
	for (const auto& Case : Cases)
	{
		const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(Case.Time, Case.Offset, Db);
		// 99 lies outside the three-entry queue. The ASSERT below stops the test before Position
		// is used as an index if the lookup fails.
		uint32 Position = 99;
		ASSERT_TRUE(GetWeeklyChallengeQueuePosition(Db, Details.PeriodNumber, Position));
		EXPECT_EQ(Details.PeriodNumber, Case.Period) << Case.Time.ToIso8601().c_str() << " " << Case.Offset;
		EXPECT_EQ(Position, Case.Position) << Case.Time.ToIso8601().c_str() << " " << Case.Offset;
		EXPECT_EQ(Details.StartTime, Case.PeriodStart) << Case.Time.ToIso8601().c_str() << " " << Case.Offset;
		// The challenge is shorter than its week, so the end is measured from the period's own
		// start and not from the start of the next one.
		EXPECT_EQ(Details.EndTime, Case.PeriodStart + FTimespan::FromDays(6));
		EXPECT_EQ(Details.Scenario.GetIndex(), int32(Db.WeeklyChallenges[size_t(Db.WeeklyChallengeQueueItems[Position].Challenge)].Scenario));
	}
}

TEST(WeeklyChallenges, AFaultyScheduleGivesTheEmptyRecord)
{
	const struct
	{
		const char* Name;
		// A plain function pointer is enough because none of the lambdas capture anything.
		void (*Change)(GameDB&);
		bool bEmpty;
	} Cases[] = {
		{"unreadable start", [](GameDB& Db) { Db.GlobalWeeklyChallenges.StartUTC = "first Monday"; }, true},
		{"unreadable frequency", [](GameDB& Db) { Db.GlobalWeeklyChallenges.Frequency = "weekly"; }, true},
		{"unreadable duration", [](GameDB& Db) { Db.GlobalWeeklyChallenges.Duration = ""; }, true},
		{"empty queue", [](GameDB& Db) { Db.WeeklyChallengeQueueItems.clear(); }, true},
		{"queue entry out of range", [](GameDB& Db) { Db.WeeklyChallengeQueueItems[1].Challenge = 7; }, true},
		{"zero frequency", [](GameDB& Db) { Db.GlobalWeeklyChallenges.Frequency = "0:00:00"; }, false},
	};
	for (const auto& Case : Cases)
	{
		// Works on a copy, since the fixture is shared by every test and the change must not reach
		// them.
		GameDB Db = LiveContentFixtureDb();
		Case.Change(Db);
		// Offset 2 is chosen with the table: intact data gives period 17 + 2 = 19, and 19 % 3 is
		// queue entry 1, the very entry that the out-of-range case breaks. A period of 0 can
		// therefore only mean the empty record.
		const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(FDateTime(2024, 5, 1, 12), 2, Db);
		if (Case.bEmpty)
		{
			EXPECT_EQ(Details.PeriodNumber, 0) << Case.Name;
			EXPECT_EQ(Details.StartTime.GetTicks(), 0) << Case.Name;
			EXPECT_TRUE(Details.Rewards.empty()) << Case.Name;
		}
		else
		{
			// Every time falls into period 0 + offset, starting at StartUTC.
			EXPECT_EQ(Details.PeriodNumber, 2) << Case.Name;
			EXPECT_EQ(Details.StartTime, Start) << Case.Name;
		}
	}
}

// The call without a time takes it from the game instance found through the context object, here
// period 17, and offset -2 gives period 15, which starts on 15 April. The call with an explicit
// time ignores that clock: Start with offset 1 is period 1.
TEST(WeeklyChallenges, TheBlueprintCallsReadTheGameInstancesClock)
{
	FEngineLoop Game;
	// The engine loop takes ownership of the instance, so the pointer is only borrowed. The cast
	// holds because the object was created as this type on the same line.
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	Instance->GameDB = LiveContentFixtureDb();
	AActor* Thing = Game.GetWorld()->SpawnActor<AActor>("Thing");
	UWGGameInstance::Debug_SetWeeklyChallengeTime(FDateTime(2024, 5, 1, 12), Thing);
	EXPECT_EQ(UWGWeeklyChallenges::GetWeeklyChallenge(0, Thing).PeriodNumber, 17);
	EXPECT_EQ(UWGWeeklyChallenges::GetWeeklyChallenge(-2, Thing).StartTime, FDateTime(2024, 4, 15));
	EXPECT_EQ(UWGWeeklyChallenges::GetWeeklyChallengeFromUTCTime(Start, 1, Thing).PeriodNumber, 1);
	Game.Exit();

	FEngineLoop OtherGame;
	// A plain game instance carries no game database, so even a valid time yields the empty
	// record, as does a null context object.
	OtherGame.Init(std::make_unique<UGameInstance>());
	AActor* Other = OtherGame.GetWorld()->SpawnActor<AActor>("Thing");
	EXPECT_EQ(UWGWeeklyChallenges::GetWeeklyChallengeFromUTCTime(FDateTime(2024, 5, 1), 0, Other).StartTime.GetTicks(), 0);
	EXPECT_EQ(UWGWeeklyChallenges::GetWeeklyChallenge(0, nullptr).PeriodNumber, 0);
	OtherGame.Exit();
}
