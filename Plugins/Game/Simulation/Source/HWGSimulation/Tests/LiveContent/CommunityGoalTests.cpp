// The community goal over configuration "Spring" (week-long periods from 2021-03-01): status, the player's team,
// current and prior results and rewards, against the statistics store.

#include "EngineTestSupport.h"
#include "GameFramework/Actor.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/GameInstanceTestSupport.h"
#include "LiveContent/CommunityGoal.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimCalendar.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveReadOutcome.h"
#include "SaveData/SaveTextEdits.h"
#include "Simulation/SimRunState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace
{
	// Checks the community goal's computations against a small database, run state and profile
	// that the fixture builds. A test typically puts a record in the shared statistics store with
	// Download, picks a team with Join and passes a clock made by At. The Compute functions then
	// give status, current or prior results and rewards; further tests settle a finished period
	// inside a save text, query the library through a running game, and compare the arithmetic
	// with a Python model. Store and permission delegate are shared beyond the fixture, so
	// TearDown clears both.
	constexpr uint32 Week = 168 * 3600;
	constexpr int32 E = 10; // the period the statistics were taken in

	class CommunityGoal : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Spring sits at index 1 with a blank row before it, and both the gold setting and the
			// player's state refer to it by that index.
			Db.CommunityChallengePeriodSettings.resize(2);
			Db.CommunityChallengePeriodSettings[1] = {"Spring", 168, 2021, 2, 1};
			Db.GlobalCommunityChallengeSettings.GoldConfiguration = 1;
			// The last three numbers are the personal target, the winners' tokens and the losers'
			// tokens. They differ from row to row, so a result shows which challenge it came from.
			Db.CommunityGoalChallenges = {{0, 0, 50, 30, 10}, {1, 0, 60, 31, 11}, {2, 0, 70, 32, 12}};
			State.CommunityGoalConfiguration = 1;
			GetCommunityGoalStatsStore() = {};
			GetIsCommunityGoalAllowedDelegate().BindLambda([] { return true; });
		}
		void TearDown() override
		{
			GetCommunityGoalStatsStore() = {};
			GetIsCommunityGoalAllowedDelegate().Unbind();
		}

		// Seconds since 2020 at Fraction of Spring's period Period.
		static uint32 Seconds(int32 Period, double Fraction = 0.5)
		{
			// The fraction is cut to whole seconds: period 10 at 0.5 is 6048000 + 302400 = 6350400
			// seconds after Spring's start.
			return DateToSimSeconds(2021, 2, 1) + uint32(Period) * Week + uint32(Fraction * Week);
		}
		static FDateTime At(int32 Period, double Fraction = 0.5) { return Seconds2020ToDateTime(Seconds(Period, Fraction)); }

		// Statistics taken at Fraction of period E, with items {Index, Progress, Score...}.
		void Download(double Fraction, TArray<FCommunityGoalStatsItem> Items)
		{
			// A record's Time counts from the configuration's start, not from 2020, hence the
			// subtraction. An item's Progress is not derived from Fraction, so callers keep the
			// two in step.
			FCommunityGoalStats Record{"Spring", int64(Seconds(E, Fraction) - DateToSimSeconds(2021, 2, 1)), Items};
			GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Spring"] = Record;
		}
		void Join(EWeeklyCommunityGoalTeams Team, int32 Period)
		{
			State.CommunityGoalTeam = uint32(Team);
			// The state keeps a date, not a period number, so the code under test has to work the
			// join period out from it. Tests undo a join by zeroing team and date.
			State.CommunityGoalJoinDate = Seconds(Period, 0.25);
			State.CommunityGoalContributions = 40;
			State.CommunityGoalGlobalContributions = 900;
		}

		GameDB Db;
		// State is built on Db, so Db must stay declared before it: members are constructed in
		// declaration order.
		FSimRunState State{Db};
		FSavedProfile Profile;
	};
}

// Without a team, statistics from E serve while the clock is in E or E + 1 and not before the
// moment they were taken. A team whose period the statistics show as over, by lying in a later
// period or past 6/7 (about 0.857) of its own, stays Active even with the clock at E + 9 or E + 5.
TEST_F(CommunityGoal, StatusFollowsTheStatisticsAndTheJoinPeriod)
{
	using enum ECommunityGoalStatus;
	const EWeeklyCommunityGoalTeams Union = EWeeklyCommunityGoalTeams::UnionRailroad;
	const struct
	{
		const char* Name;
		double StatsFraction; // within period E; below 0: no statistics
		int32 JoinPeriod;     // -1: no team
		FDateTime Clock;
		ECommunityGoalStatus Expected;
	} Cases[] = {
		{"clock in E", 0.5, -1, At(E, 0.9), Active},
		{"clock in E + 1", 0.5, -1, At(E + 1), Active},
		{"clock in E + 2", 0.5, -1, At(E + 2), Outdated},
		{"clock before the statistics", 0.5, -1, At(E, 0.4), Outdated},
		{"no statistics", -1, -1, At(E), Outdated},
		{"joined in E - 1, clock far on", 0.5, E - 1, At(E + 9), Active},
		{"joined in E - 1, clock before the statistics", 0.5, E - 1, At(E, 0.1), Outdated},
		{"joined in E, statistics in its last seventh", 0.9, E, At(E + 5), Active},
		{"joined in E, statistics mid-period, clock in E + 2", 0.5, E, At(E + 2), Outdated},
		{"joined after the clock's period", 0.5, E + 3, At(E + 1), Outdated},
	};
	for (const auto& Case : Cases)
	{
		// A case with a negative StatsFraction skips Download and must meet an empty store, not
		// the record of the case before.
		GetCommunityGoalStatsStore() = {};
		if (Case.StatsFraction >= 0)
		{
			Download(Case.StatsFraction, {{E, float(Case.StatsFraction), {1, 2}}});
		}
		State.CommunityGoalTeam = 0;
		State.CommunityGoalJoinDate = 0;
		if (Case.JoinPeriod >= 0)
		{
			Join(Union, Case.JoinPeriod);
		}
		EXPECT_EQ(ComputeCommunityGoalEventStatus(Db, State, Case.Clock), Case.Expected) << Case.Name;
	}
	GetIsCommunityGoalAllowedDelegate().BindLambda([] { return false; });
	// State still holds the last case's join, which gave Outdated, so the refusal is decided ahead
	// of that answer.
	EXPECT_EQ(ComputeCommunityGoalEventStatus(Db, State, At(E + 1)), NotAllowed);
}

TEST_F(CommunityGoal, TheTeamCountsOnlyInItsJoinPeriodOnceTheStatisticsReachIt)
{
	const EWeeklyCommunityGoalTeams Central = EWeeklyCommunityGoalTeams::CentralRailroad;
	Join(Central, E);
	EXPECT_EQ(GetCommunityGoalTeamForCurrentPeriod(State, Db, At(E)), EWeeklyCommunityGoalTeams::None); // no statistics
	Download(0.5, {{E, 0.5f, {1, 2}}});
	// Here join, statistics and clock meet in E. The next two checks each break that: first the
	// clock moves on, then join and clock fall behind the statistics.
	EXPECT_EQ(GetCommunityGoalTeamForCurrentPeriod(State, Db, At(E, 0.9)), Central);
	EXPECT_EQ(GetCommunityGoalTeamForCurrentPeriod(State, Db, At(E + 1)), EWeeklyCommunityGoalTeams::None);
	Join(Central, E - 1); // a period the statistics have left behind
	EXPECT_EQ(GetCommunityGoalTeamForCurrentPeriod(State, Db, At(E - 1)), EWeeklyCommunityGoalTeams::None);
	// Outside a game of the game's class there is no team at all.
	Join(Central, E);
	// This overload looks for its game through the world object; null gives None although the join
	// itself is in order.
	EXPECT_EQ(GetCommunityGoalTeamForCurrentPeriod(nullptr, State, Db), EWeeklyCommunityGoalTeams::None);
}

TEST_F(CommunityGoal, CurrentResultsReportTheJoinPeriodOnceItIsOver)
{
	// Period E has two items and the first is taken: the 99s appear in no expected result.
	Download(0.5, {{E - 1, 1.0f, {700, 800}}, {E, 0.5f, {5, -3}}, {E, 0.5f, {99, 99}}});
	const struct
	{
		const char* Name;
		int32 JoinPeriod; // -1: no team
		FDateTime Now;
		int32 Period;
		// The phase is the progress in sevenths, rounded down. The statistics' 0.5 gives 3.5 and
		// so 3, where the clock's 0.3 would give 2; with the clock at 0.9, 6.3 gives 6.
		int32 GoalPhase;
		int64 Union;
		int64 Central;
	} Cases[] = {
		{"joined earlier", E - 1, At(E), E - 1, 6, 700, 800},
		{"no team, mid-period", -1, At(E, 0.3), E, 3, 5, 0}, // the statistics' progress; a negative total is 0
		{"no team, last seventh", -1, At(E, 0.9), E, 6, 5, 0},
		{"joined now, no statistics for the period", E + 1, At(E + 1), E + 1, 0, 0, 0},
	};
	for (const auto& Case : Cases)
	{
		State.CommunityGoalTeam = 0;
		State.CommunityGoalJoinDate = 0;
		// Contributions are cleared too, because PersonalProgress is compared below and an earlier
		// Join has left 40 there.
		State.CommunityGoalContributions = 0;
		if (Case.JoinPeriod >= 0)
		{
			Join(EWeeklyCommunityGoalTeams::UnionRailroad, Case.JoinPeriod);
		}
		const FCommunityGoalResults Results = ComputeCommunityGoalCurrentResults(Db, State, Profile, Case.Now);
		const FChallengePeriodTimes Times =
			ComputeChallengePeriodTimes(Db.CommunityChallengePeriodSettings[1], uint32(Case.Period));
		EXPECT_EQ(Results.StartTime, Times.StartTime) << Case.Name;
		// The start is checked against the shared period function and again against the fixture's
		// own arithmetic, so a mistake in the former cannot hide on both sides of the comparison.
		EXPECT_EQ(Results.StartTime, At(Case.Period, 0)) << Case.Name;
		EXPECT_EQ(Results.NextChallengeTime, At(Case.Period + 1, 0)) << Case.Name;
		// A 168-hour period has seven phases of a day, so phase 6, the last, begins six days in.
		EXPECT_EQ(Results.LastPhaseTime, At(Case.Period, 0) + FTimespan::FromDays(6)) << Case.Name;
		EXPECT_EQ(Results.GoalPhase, Case.GoalPhase) << Case.Name;
		// Challenges take turns over the three rows: period 9 gives 0, 10 gives 1 and 11 gives 2.
		EXPECT_EQ(Results.ChallengeID.GetIndex(), Case.Period % 3) << Case.Name;
		EXPECT_EQ(Results.UnionRailroadProgress, Case.Union) << Case.Name;
		EXPECT_EQ(Results.CentralRailroadProgress, Case.Central) << Case.Name;
		EXPECT_EQ(Results.LosingTeamRewards.GalleryTokensRecieved, 10 + Case.Period % 3) << Case.Name;
		EXPECT_EQ(Results.PersonalProgress, Case.JoinPeriod >= 0 ? 40 : 0) << Case.Name;
	}
}

TEST_F(CommunityGoal, PriorResultsAreDecisiveAndTheSameOnEveryClient)
{
	// This join holds until the team is cleared near the end, so E - 1 is the prior period in the
	// checks between.
	Join(EWeeklyCommunityGoalTeams::CentralRailroad, E - 1);
	EXPECT_EQ(ComputeCommunityGoalPriorResults(Db, State, Profile, At(E)).Team, EWeeklyCommunityGoalTeams::None)
		<< "no statistics: the zero result";
	// Shaping keeps the sum in these rows. 1010 and 1000 differ by 10, under 2 % of 2010 (40.2),
	// so 16 moves across to give 1026 and 984, a gap of 42. At 5000 to 1000 the gap is already
	// wide enough.
	const struct
	{
		const char* Name;
		TArray<int64> Score; // of period E - 1
		int64 Union;
		int64 Central;
	} Shaped[] = {
		{"a small tie: Central ends ahead", {10, 10}, 9, 11},
		{"a clear lead stays", {5000, 1000}, 5000, 1000},
		{"a narrow lead is widened to 2 %", {1010, 1000}, 1026, 984},
	};
	for (const auto& Case : Shaped)
	{
		Download(0.5, {{E - 1, 1.0f, Case.Score}});
		const FCommunityGoalResults Results = ComputeCommunityGoalPriorResults(Db, State, Profile, At(E));
		EXPECT_EQ(Results.Team, EWeeklyCommunityGoalTeams::CentralRailroad) << Case.Name;
		EXPECT_EQ(Results.GoalPhase, 6) << Case.Name;
		EXPECT_EQ(Results.StartTime, At(E - 1, 0)) << Case.Name;
		EXPECT_EQ(Results.ChallengeID.GetIndex(), (E - 1) % 3) << Case.Name;
		EXPECT_EQ(Results.UnionRailroadProgress, Case.Union) << Case.Name;
		EXPECT_EQ(Results.CentralRailroadProgress, Case.Central) << Case.Name;
	}

	// Equal millions: one side gets a fiftieth more, then both are pushed to a gap of 2 % of the total.
	Download(0.5, {{E - 1, 1.0f, {1000000, 1000000}}});
	const FCommunityGoalResults Million = ComputeCommunityGoalPriorResults(Db, State, Profile, At(E));
	EXPECT_EQ(Million.UnionRailroadProgress + Million.CentralRailroadProgress, 2020000);
	// 1000000 / 50 = 20000 is added to one side, making 2020000 together, and 2 % of that is
	// 40400. The absolute value leaves open which side is ahead.
	EXPECT_EQ(std::abs(Million.UnionRailroadProgress - Million.CentralRailroadProgress), 40400);

	// No totals for the period: drawn from the period alone, so every run and every client sees the same.
	Download(0.5, {{E, 0.5f, {1, 2}}});
	const FCommunityGoalResults Drawn = ComputeCommunityGoalPriorResults(Db, State, Profile, At(E));
	// The clock moves on by a period while the join keeps the prior period at E - 1, so the draw
	// must not change.
	EXPECT_EQ(ComputeCommunityGoalPriorResults(Db, State, Profile, At(E + 1)).UnionRailroadProgress,
	          Drawn.UnionRailroadProgress);
	for (const int64 Total : {Drawn.UnionRailroadProgress, Drawn.CentralRailroadProgress})
	{
		// Two totals near 10000000 add up to 20000000; a 2 % gap is then 400000, which moves
		// either side by up to 200000, the slack allowed here.
		EXPECT_GE(Total, 100000 - 200000);
		EXPECT_LE(Total, 10000000 + 200000);
	}
	EXPECT_NE(Drawn.UnionRailroadProgress, Drawn.CentralRailroadProgress);

	// Without a team, a period the statistics report in its last seventh is over once the clock is not past it.
	State.CommunityGoalTeam = 0;
	State.CommunityGoalJoinDate = 0;
	Download(0.9, {{E, 0.9f, {300, 100}}});
	// Both 0.9 and 0.95 lie past 6/7 of E, so E itself counts as the prior period. 300 to 100 is
	// decisive and stays as it is.
	const FCommunityGoalResults Open = ComputeCommunityGoalPriorResults(Db, State, Profile, At(E, 0.95));
	EXPECT_EQ(Open.StartTime, At(E, 0));
	EXPECT_EQ(Open.UnionRailroadProgress, 300);
	// One period later, with no team, the zero result comes back, its start at tick 0.
	EXPECT_EQ(ComputeCommunityGoalPriorResults(Db, State, Profile, At(E + 1)).StartTime.GetTicks(), 0);
}

TEST_F(CommunityGoal, PeriodTimesAndShapingAgreeWithThePythonModel)
{
	// The rows mix found and missing totals, ties, zeros, a zero-hour period and a start in month
	// 11, December. A name becomes one field of a blank-separated line inside a quoted Python
	// string, so a new one must contain no blank or single quote.
	const struct
	{
		CommunityChallengePeriodSettingsRow Row;
		uint32 Period;
		int64 Union;
		int64 Central;
		bool bFound;
	} Cases[] = {
		{{"Spring", 168, 2021, 2, 1}, 10, 10, 10, true},
		{{"Spring", 168, 2021, 2, 1}, 10, 1000000, 1000000, true},
		{{"Spring", 168, 2021, 2, 1}, 7, 0, 0, false},
		{{"Spring", 168, 2021, 2, 1}, 8, 0, 0, true},
		{{"Harvest", 24, 2022, 8, 15}, 300, 49, 49, true},
		{{"Harvest", 24, 2022, 8, 15}, 301, 123456789, 123456788, true},
		{{"\xc3\xa9t\xc3\xa9", 72, 2020, 0, 0}, 4000, 0, 5, true}, // a first byte above 127 counts negative
		{{"Long", 10000, 2023, 11, 31}, 3, 77, 0, false},
		{{"Zero", 0, 2024, 1, 29}, 5, 20, 20, true},
	};
	std::ostringstream Input;
	std::ostringstream Ours;
	for (const auto& Case : Cases)
	{
		// The line end is written as a backslash and an n, which the Python literal below turns
		// into a newline; a real newline would break that single-quoted literal.
		Input << Case.Row.Name << " " << Case.Row.HoursPerChallenge << " " << Case.Row.StartYear << " "
		      << Case.Row.StartMonth << " " << Case.Row.StartDay << " " << Case.Period << " " << Case.Union << " "
		      << Case.Central << " " << (Case.bFound ? 1 : 0) << "\\n";
		const FChallengePeriodTimes Times = ComputeChallengePeriodTimes(Case.Row, Case.Period);
		// Length, period and first byte are multiplied modulo 2^32: for Spring in period 10, 6 *
		// 10 * 83 = 4980. The int8 step makes the byte 0xC3 count as -61 whether or not plain char
		// is signed on the platform.
		const uint32 Seed = uint32(Case.Row.Name.size()) * Case.Period * uint32(int32(int8(Case.Row.Name[0])));
		// Copies, since the shaping call changes its last two arguments in place and the table is
		// const.
		int64 Union = Case.Union;
		int64 Central = Case.Central;
		ShapeCommunityGoalPriorTotals(Seed, Case.bFound, Union, Central);
		// Whole seconds from the game's epoch, by integer division of ticks, so the text can match
		// the model's output digit for digit.
		const auto Exact = [](const FDateTime& Time)
		{ return (Time.GetTicks() - GGameTimeEpoch.GetTicks()) / ETimespan::TicksPerSecond; };
		Ours << Exact(Times.StartTime) << " " << Exact(Times.LastPhaseTime) << " " << Exact(Times.NextChallengeTime)
		     << " " << Union << " " << Central << "\n";
	}
	// The model's standard input is replaced by the lines collected above, and the run name lets
	// code guarded by __main__ run as it would from a shell.
	const std::string Model = RunPython(
		"import io, runpy, sys\n"
		"sys.stdin = io.StringIO('" + Input.str() + "')\n"
		"runpy.run_path('" TREKWOOD_SOURCE_DIR
		"/Plugins/Game/Simulation/Source/HWGSimulation/Tests/LiveContent/community_goal_model.py', run_name='__main__')\n",
		"/usr/bin/python3");
	EXPECT_EQ(Ours.str(), Model);
}

// Wins are counted with the one being paid: two earlier Central wins plus this one reach the
// target of 3. The transcontinental wagon looks at both teams: Central 2 and Union 1 + 1 meet its
// target of 2, while 3 Central wins with no Union win do not.
TEST_F(CommunityGoal, RewardsAddEachWagonOnceAndNeverOneOwned)
{
	GlobalCommunityChallengeSettingsRow& Settings = Db.GlobalCommunityChallengeSettings;
	Settings.CentralWagonTarget = 3;
	Settings.CentralWagonReward = 4;
	Settings.UnionWagonTarget = 2;
	Settings.UnionWagonReward = 5;
	Settings.TranscontinentalWagonTarget = 2;
	Settings.TranscontinentalWagonReward = 6;
	using enum EWeeklyCommunityGoalTeams;
	const struct
	{
		const char* Name;
		EWeeklyCommunityGoalTeams Team;
		uint32 CentralWins;
		uint32 UnionWins;
		TSet<uint32> Owned;
		TArray<int32> Wagons;
	} Cases[] = {
		{"the win that reaches the central target", CentralRailroad, 2, 0, {}, {4}},
		{"the central wagon already owned", CentralRailroad, 2, 0, {4}, {}},
		{"one short of the target", CentralRailroad, 1, 0, {}, {}},
		{"union and transcontinental together", UnionRailroad, 2, 1, {}, {5, 6}},
		{"no team wins nothing", None, 2, 1, {}, {}},
	};
	for (const auto& Case : Cases)
	{
		Profile.CommunityGoalCentralWins = Case.CentralWins;
		Profile.CommunityGoalUnionWins = Case.UnionWins;
		State.WagonsUnlocked = Case.Owned;
		const FCommunityGoalRewards Rewards = ComputeCommunityGoalRewards(Db, State, Profile, Case.Team, 1);
		// Challenge 1 pays its winners 31 tokens, and the amount is the same for None; the team
		// decides the wins and wagons.
		EXPECT_EQ(Rewards.GalleryTokensRecieved, 31) << Case.Name;
		EXPECT_EQ(Rewards.CentralWins, Case.Team == CentralRailroad ? 1 : 0) << Case.Name;
		EXPECT_EQ(Rewards.UnionWins, Case.Team == UnionRailroad ? 1 : 0) << Case.Name;
		TArray<int32> Wagons;
		// Turned into plain indices for the comparison, in which order counts: union before
		// transcontinental.
		for (const FWagon_ID Wagon : Rewards.Wagons)
		{
			Wagons.push_back(Wagon.GetIndex());
		}
		EXPECT_EQ(Wagons, Case.Wagons) << Case.Name;
	}
	// One wagon for both targets is still awarded once.
	Settings.UnionWagonReward = 4;
	Settings.TranscontinentalWagonReward = 4;
	Profile = FSavedProfile();
	Profile.CommunityGoalCentralWins = 2;
	Profile.CommunityGoalUnionWins = 2;
	State.WagonsUnlocked = {};
	// With this win Central has 3 and Union 2, which meets the three targets at once, and the
	// rewards of all three are now wagon 4.
	EXPECT_EQ(ComputeCommunityGoalRewards(Db, State, Profile, CentralRailroad, 0).Wagons.size(), 1u);
	// A challenge outside the table, and an empty table, pay nothing.
	EXPECT_EQ(ComputeCommunityGoalRewards(Db, State, Profile, CentralRailroad, 3), FCommunityGoalRewards());
	Db.CommunityGoalChallenges.clear();
	Join(CentralRailroad, E);
	// Period 10 would pick row 1 of three. With no rows there is no count to divide by, so the
	// index falls to 0 and the rewards stay empty.
	const FCommunityGoalResults Results = ComputeCommunityGoalCurrentResults(Db, State, Profile, At(E));
	EXPECT_EQ(Results.ChallengeID.GetIndex(), 0);
	EXPECT_EQ(Results.WinningTeamRewards, FCommunityGoalRewards());
	EXPECT_EQ(Results.LosingTeamRewards, FCommunityGoalRewards());
}

TEST_F(CommunityGoal, TheLibraryListsConfigurationsAndTheirDownloadTimes)
{
	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	Instance->GameDB = Db;
	AActor* Thing = Game.GetWorld()->SpawnActor<AActor>("Thing");
	// The store is still empty: a configuration row alone is not listed, and the download date
	// stays at tick 0.
	EXPECT_TRUE(UWGCommunityGoal::GetCommunityGoalConfigurations(Thing).empty());
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalDebugInfo(Thing, "").DownloadDateUTC.GetTicks(), 0);
	Download(0.5, {{E, 0.5f, {1, 2}}});
	GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Other"] = {"Other", 5, {}}; // no items: not usable
	const TArray<FCommunityChallengePeriodSetting_ID> Configurations =
		UWGCommunityGoal::GetCommunityGoalConfigurations(Thing);
	ASSERT_EQ(Configurations.size(), 1u);
	// The index refers to the settings table, whose blank first row is not listed.
	EXPECT_EQ(Configurations[0].GetIndex(), 1);
	for (const char* Name : {"Spring", "", "Unknown"}) // an empty or unknown name falls back to the gold one
	{
		// The date is the configuration's start plus the record's Time, which Download took from
		// the middle of E.
		EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalDebugInfo(Thing, Name).DownloadDateUTC, At(E)) << Name;
	}
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalDebugInfo(nullptr, "Spring").DownloadDateUTC.GetTicks(), 0);
	Game.Exit();
}

TEST_F(CommunityGoal, CompletingThePriorPeriodPaysWhatTheTeamAndThePersonalTargetEarned)
{
	Db.Scenarios.resize(1); // the null scenario, whose slot a profile edit reads
	Db.Scenarios[0].Name = "Nowhere";
	Db.GuidebookAchievements.resize(2);
	Db.GuidebookAchievements[1].Name = "TeamWin";
	Db.GuidebookAchievements[1].Target = 5;
	Db.GlobalCommunityChallengeSettings.WiningTeamAchievement = 1;
	const FEventDatabase Events;
	// Period E - 1 (challenge 0: personal target 50, 30 tokens to the winners, 10 to the losers) ends 5000 to 1000.
	Download(0.5, {{E - 1, 1.0f, {5000, 1000}}});
	// The personal target of 50 is inclusive: 49 earns no tokens and no counted win, yet the
	// achievement advances, as it follows the team's victory. The achievement's own target is 5,
	// so a single step leaves it at 1.
	const struct
	{
		const char* Name;
		EWeeklyCommunityGoalTeams Team;
		uint32 Contributions;
		uint32 Tokens;
		uint32 UnionWins;
		uint32 WinProgress;
	} Cases[] = {
		{"a winner at the target", EWeeklyCommunityGoalTeams::UnionRailroad, 50, 30, 1, 1},
		{"a winner below the target: the achievement step only", EWeeklyCommunityGoalTeams::UnionRailroad, 49, 0, 0, 1},
		{"a loser at the target", EWeeklyCommunityGoalTeams::CentralRailroad, 60, 10, 0, 0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Join(Case.Team, E - 1);
		// Set after Join, which would otherwise overwrite it with 40.
		State.CommunityGoalContributions = Case.Contributions;
		FString Text;
		ASSERT_TRUE(WriteSaveDataJson(Db, Events, State, Profile, FVisuals(), FString(), Text));
		FCommunityGoalRewards Rewards;
		const FString Paid = CompletePreviousCommunityGoalInSaveJson(Text, Db, Events, At(E), Rewards);
		ASSERT_NE(Paid.ToStdString(), Text.ToStdString());
		EXPECT_EQ(uint32(Rewards.GalleryTokensRecieved), Case.Tokens);
		// Reading the text back shows that the payment is in the save itself, not just in Rewards.
		// Profile is the same fresh one in each case, so the figures are those of a single
		// payment.
		const FSaveReadOutcome Back = ReadSaveDataOutcome(Paid, "Nowhere", Db, Events, At(E), SaveReadProfileOnly);
		EXPECT_EQ(Back.Profile.GalleryTokens, Case.Tokens);
		EXPECT_EQ(Back.Profile.CommunityGoalUnionWins, Case.UnionWins);
		const auto Progress = Back.Run->AchievementProgress.find(1);
		// An achievement without an entry is taken as 0 steps, so the loser's case passes with or
		// without one.
		EXPECT_EQ(Progress != Back.Run->AchievementProgress.end() ? Progress->second : 0u, Case.WinProgress);
	}
	// Nothing to settle without a team: the text and the caller's rewards stand.
	State.CommunityGoalTeam = 0;
	State.CommunityGoalJoinDate = 0;
	Download(0.5, {{E, 0.5f, {1, 2}}});
	FString Text;
	ASSERT_TRUE(WriteSaveDataJson(Db, Events, State, Profile, FVisuals(), FString(), Text));
	FCommunityGoalRewards Rewards;
	// No challenge here pays 7 tokens, so an overwritten value would show.
	Rewards.GalleryTokensRecieved = 7;
	EXPECT_EQ(CompletePreviousCommunityGoalInSaveJson(Text, Db, Events, At(E), Rewards).ToStdString(),
	          Text.ToStdString());
	EXPECT_EQ(Rewards.GalleryTokensRecieved, 7);
}

// Both teams meet a lead, a tie and a deficit. At 10 to 10 equality is enough for Union but not
// for Central, so each pair of totals here has exactly one winner.
TEST(CommunityGoalTeamWon, UnionRailroadTakesATie)
{
	using enum EWeeklyCommunityGoalTeams;
	const struct
	{
		EWeeklyCommunityGoalTeams Team;
		int64 Union;
		int64 Central;
		bool bWon;
	} Cases[] = {
		{UnionRailroad, 10, 10, true}, {CentralRailroad, 10, 10, false}, {CentralRailroad, 10, 11, true},
		{UnionRailroad, 10, 11, false}, {UnionRailroad, 11, 10, true}, {CentralRailroad, 11, 10, false},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(CommunityGoalTeamWon(Case.Team, Case.Union, Case.Central), Case.bWon)
		    << int(Case.Team) << " " << Case.Union << ":" << Case.Central;
	}
}
