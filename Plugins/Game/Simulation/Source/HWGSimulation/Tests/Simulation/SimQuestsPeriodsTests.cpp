#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimRunState.h"

#include "EngineTestSupport.h"
#include "SimTestWorld.h"

#include <gtest/gtest.h>

TEST(SimQuests, MakeQuestState)
{
	auto Db = SimTestWorld::Make();
	// Quest 1 has two variables, quest 3 one, and it is the last of the table; quests 0, 2 and 4 have none.
	Db->QuestVariables = {{1, "Found"}, {1, "Lost"}, {3, "Count"}};
	struct FCase
	{
		uint32 Quest;
		uint32 FirstVariable;
		size_t Values;
	};
	const FCase Cases[] = {{0, 0, 0}, {1, 0, 2}, {2, 2, 0}, {3, 2, 1}, {4, 0, 0}};
	for (const FCase& Case : Cases)
	{
		const FQuestState State = MakeQuestState(*Db, Case.Quest);
		EXPECT_EQ(State.Quest, Case.Quest);
		EXPECT_EQ(State.FirstVariable, Case.FirstVariable) << Case.Quest;
		EXPECT_EQ(State.Variables, std::vector<int32>(Case.Values, 0)) << Case.Quest;
		EXPECT_TRUE(State.Events.empty());
	}
}

TEST(SimQuests, Lookups)
{
	auto Db = SimTestWorld::Make();
	FSimRunSaveData State(*Db);
	EXPECT_EQ(FSimRunState::FindQuestLogIndex(State, 2), -1);
	EXPECT_TRUE(MakeQuestIdSet(State.Quests).empty());
	State.Quests = {MakeQuestState(*Db, 5), MakeQuestState(*Db, 2), MakeQuestState(*Db, 2)};
	EXPECT_EQ(FSimRunState::FindQuestLogIndex(State, 2), 1) << "the first of two";
	EXPECT_EQ(FSimRunState::FindQuestLogIndex(State, 3), -1);
	EXPECT_EQ(MakeQuestIdSet(State.Quests), (TSet<uint32>{2, 5}));
}

namespace
{
	struct FPeriodWorld
	{
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		FPeriodWorld(int32 Hours)
		{
			CommunityChallengePeriodSettingsRow Row;
			Row.HoursPerChallenge = Hours;
			Row.StartYear = 2021;
			Row.StartMonth = 2; // March
			Row.StartDay = 1;
			Db->CommunityChallengePeriodSettings = {CommunityChallengePeriodSettingsRow{}, Row};
			Db->CommunityGoalChallenges.resize(4);
			Db->GlobalCommunityChallengeSettings.GoldConfiguration = 1;
		}
	};
}

TEST(SimChallengePeriods, PeriodArithmetic)
{
	FPeriodWorld World(168);
	const CommunityChallengePeriodSettingsRow& Row = World.Db->CommunityChallengePeriodSettings[1];
	// The start date by Python's datetime.
	const uint32 Start = uint32(std::stoul(RunPython(
		"import datetime\n"
		"print(int((datetime.datetime(2021, 3, 1) - datetime.datetime(2020, 1, 1)).total_seconds()))\n")));
	EXPECT_EQ(GetChallengePeriodStartSeconds(Row), Start);
	const uint32 Week = 168 * 3600;
	struct FCase
	{
		uint32 Time;
		bool bInside;
		uint32 Challenge;
	};
	const FCase Cases[] = {
		{Start - 1, false, 0}, {Start, true, 0},        {Start + 4 * Week, true, 0}, {Start + 8 * Week + 5, true, 0},
		{Start + 5 * Week, true, 1}, {Start + 7 * Week - 1, true, 2},
	};
	for (const FCase& Case : Cases)
	{
		uint32 Challenge = 99;
		EXPECT_EQ(GetChallengePeriodIndex(*World.Db, 1, Case.Time, &Challenge), Case.bInside) << Case.Time;
		EXPECT_EQ(Challenge, Case.bInside ? Case.Challenge : 99u) << Case.Time;
	}
	// An empty challenge table gives the period number itself; a zero length makes every time period 0.
	World.Db->CommunityGoalChallenges.clear();
	uint32 Challenge = 0;
	EXPECT_TRUE(GetChallengePeriodIndex(*World.Db, 1, Start + 6 * Week, &Challenge));
	EXPECT_EQ(Challenge, 6u);
	World.Db->CommunityChallengePeriodSettings[1].HoursPerChallenge = 0;
	EXPECT_TRUE(GetChallengePeriodIndex(*World.Db, 1, Start + 6 * Week, &Challenge));
	EXPECT_EQ(Challenge, 0u);
	EXPECT_FALSE(GetChallengePeriodIndex(*World.Db, 7, Start, &Challenge)) << "no such settings row";
}

TEST(SimChallengePeriods, TeamOfThisPeriod)
{
	FPeriodWorld World(168);
	const uint32 Start = GetChallengePeriodStartSeconds(World.Db->CommunityChallengePeriodSettings[1]);
	const uint32 Week = 168 * 3600;
	FSimRunState State(*World.Db);
	EXPECT_EQ(State.CommunityGoalConfiguration, 1u);
	State.CommunityGoalTeam = 2;
	struct FCase
	{
		const char* Name;
		uint32 JoinDate;
		uint32 Now;
		bool bExclude;
		uint32 Expected;
	};
	const FCase Cases[] = {
		{"not joined, whatever the team", 0, Start + 10, false, 0},
		{"joined this period", Start + 3 * Week + 5, Start + 3 * Week + 100, false, 2},
		{"last day, excluded", Start + 3 * Week + 5, Start + 4 * Week - 3600, true, 0},
		{"last day, not excluded", Start + 3 * Week + 5, Start + 4 * Week - 3600, false, 2},
		{"the day before the last", Start + 3 * Week + 5, Start + 4 * Week - 24 * 3600 - 1, true, 2},
		{"joined last period", Start + 2 * Week + 5, Start + 3 * Week + 100, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		State.CommunityGoalJoinDate = Case.JoinDate;
		State.LiveClock = Case.Now;
		EXPECT_EQ(GetChallengeProgressThisPeriod(*World.Db, State, Case.bExclude), Case.Expected) << Case.Name;
	}
	// A zero period length: one period for ever, and no last seventh.
	World.Db->CommunityChallengePeriodSettings[1].HoursPerChallenge = 0;
	State.CommunityGoalJoinDate = Start + 5;
	State.LiveClock = Start + 50 * Week;
	EXPECT_EQ(GetChallengeProgressThisPeriod(*World.Db, State, true), 2u);
}

TEST(SimChallengePeriods, ResetChallengeProgress)
{
	FPeriodWorld World(24);
	FSimRunSaveData State(*World.Db);
	State.CommunityGoalConfiguration = 0;
	State.CommunityGoalTeam = 1;
	State.CommunityGoalJoinDate = 5;
	State.CommunityGoalContributions = 6;
	State.CommunityGoalGlobalContributions = -7;
	ResetChallengeProgress(*World.Db, State, false);
	EXPECT_EQ(State.CommunityGoalConfiguration, 0u) << "kept without take configuration";
	EXPECT_EQ(State.CommunityGoalTeam + State.CommunityGoalJoinDate + State.CommunityGoalContributions, 0u);
	EXPECT_EQ(State.CommunityGoalGlobalContributions, 0);
	ResetChallengeProgress(*World.Db, State, true);
	EXPECT_EQ(State.CommunityGoalConfiguration, 1u);
}
