// The store's scores of a profile over the live-content fixture (weekly challenges from 2024-01-01: W0 without a
// leaderboard, then W1 on Hunt), with scenario types B and C both on the Hunt leaderboard ("lb.05") and three
// store achievements: "A" without an identifier, "B" ("gc.b") and "CompletedVerdane" ("gc.done").

#include "../LiveContent/LiveContentFixture.h"
#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/GameCenterScores.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/WGLoadSave.h"
#include "Simulation/SimRunState.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
	GameDB MakeScoresDb()
	{
		GameDB Db = LiveContentFixtureDb();
		Db.ScenarioTypes[1].Leaderboard = int32(ELeaderboards::Hunt);
		// A second type on the Hunt board, after the sample's own.
		ScenarioTypesRow C = Db.ScenarioTypes[1];
		C.Name = "C";
		C.GameCenterAchievement = 1;
		Db.ScenarioTypes.push_back(C);
		Db.GameCenterAchievements = {{"A", ""}, {"B", "gc.b"}, {"CompletedVerdane", "gc.done"}};
		// G0 (Target 0), G1 (Target 4) and G2 (Target 2), all reporting to "gc.b".
		const GuidebookAchievementsRow First = Db.GuidebookAchievements[0];
		Db.GuidebookAchievements.assign(3, First);
		const int32 Targets[] = {0, 4, 2};
		for (size_t Row = 0; Row < 3; ++Row)
		{
			Db.GuidebookAchievements[Row].Name = "G" + std::to_string(Row);
			Db.GuidebookAchievements[Row].Target = Targets[Row];
			Db.GuidebookAchievements[Row].GameCenterAchievement = 1;
		}
		return Db;
	}

	std::map<std::string, std::pair<int64, int64>> Boards(const FGameCenterHighScores& List)
	{
		EXPECT_EQ(List.Scores.size(), List.LeaderboardIds.size());
		EXPECT_EQ(List.Contexts.size(), List.LeaderboardIds.size());
		std::map<std::string, std::pair<int64, int64>> Out;
		for (size_t Entry = 0; Entry < List.LeaderboardIds.size(); ++Entry)
		{
			EXPECT_TRUE(Out.emplace(List.LeaderboardIds[Entry].ToStdString(),
			                        std::pair{List.Scores[Entry], List.Contexts[Entry]})
			                .second)
			    << "twice: " << List.LeaderboardIds[Entry].ToStdString();
		}
		return Out;
	}

	std::map<std::string, float> Percents(const FGameCenterScores& Scores)
	{
		std::map<std::string, float> Out;
		for (const auto& [Id, Percent] : Scores.AchievementProgress)
		{
			Out[Id.ToStdString()] = Percent;
		}
		return Out;
	}

	using FBoards = std::map<std::string, std::pair<int64, int64>>;
}

TEST(GameCenterScores, ALeaderboardKeepsItsGreatestScore)
{
	struct FCase
	{
		ELeaderboards Board;
		int64 Score;
		int64 Context;
		FBoards Expected;
	};
	FGameCenterHighScores List;
	// An entry already there under another letter case is the same leaderboard.
	List.LeaderboardIds = {FString("LB.05")};
	List.Scores = {5};
	List.Contexts = {1};
	const FCase Cases[] = {
	    {ELeaderboards::Hunt, 5, 9, {{"LB.05", {5, 1}}}},  // equal: unchanged
	    {ELeaderboards::Hunt, 4, 9, {{"LB.05", {5, 1}}}},  // smaller: unchanged
	    {ELeaderboards::Hunt, 7, 2, {{"LB.05", {7, 2}}}},  // greater: score and context
	    {ELeaderboards::None, 50, 0, {{"LB.05", {7, 2}}}}, // no leaderboard
	    {ELeaderboards::Leg3, 50, 0, {{"LB.05", {7, 2}}}}, // no identifier
	    {ELeaderboards::Experience, -3, 0, {{"LB.05", {7, 2}}, {"lb.15", {-3, 0}}}},
	};
	for (const FCase& Case : Cases)
	{
		RaiseLeaderboardScore(List, Case.Board, Case.Score, Case.Context);
		EXPECT_EQ(Boards(List), Case.Expected) << int(Case.Board) << " " << Case.Score;
	}
	// The weekly list appends every time, repeats and empty identifiers too; only None adds nothing.
	FGameCenterWeeklyChallengeScores Weekly;
	const FDateTime When(2024, 1, 9);
	for (const ELeaderboards Board : {ELeaderboards::Hunt, ELeaderboards::Hunt, ELeaderboards::Leg1, ELeaderboards::None})
	{
		AppendLeaderboardScore(Weekly, Board, 10, When);
	}
	EXPECT_EQ(Weekly.LeaderboardIds, (TArray<FString>{FString("lb.05"), FString("lb.05"), FString()}));
	EXPECT_EQ(Weekly.Timestamps.size(), 3u);
}

TEST(GameCenterScores, AProfileGivesItsLeaderboardsAndWeeklyScore)
{
	const GameDB Db = MakeScoresDb();
	const FSimRunSaveData State(Db);
	FSavedProfile Profile;
	FGameCenterScores Scores;
	// No statistics: a 0 for the Hunt board of B and C (A is the null type), the XP and the contracts.
	CollectGameCenterScores(State, Profile, Db, Scores);
	EXPECT_EQ(Boards(Scores.Highscores), (FBoards{{"lb.05", {0, 0}}, {"lb.15", {0, 0}}, {"lb.24", {0, 0}}}));
	EXPECT_TRUE(Scores.WeeklyChallengeScores.LeaderboardIds.empty());
	EXPECT_TRUE(Scores.AchievementProgress.empty());

	Profile.ScenarioStats[FName("B")].HighScores = {.Total = 300, .Context = 3};
	Profile.ScenarioStats[FName("C")].HighScores = {.Total = 500, .Context = 5};
	// The weekly challenge's scenario has a type of its own.
	const size_t WeeklyType = size_t(Db.Scenarios[size_t(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario)].Type);
	ASSERT_NE(WeeklyType, size_t(Db.Scenarios[size_t(Db.Globals.TrekwoodScenario)].Type));
	Profile.ScenarioStats[FName(Db.ScenarioTypes[WeeklyType].Name.c_str())].HighScores.Total = 321;
	Profile.AdditionalLeaderboardScores[uint32(ELeaderboards::Easy)] = {.Total = 44, .Context = 4};
	Profile.AdditionalLeaderboardScores[uint32(ELeaderboards::Leg2)] = {.Total = 99};
	Profile.XP = 1200;
	Profile.UnlockableContracts = {FUnlockableContract_ID(0), FUnlockableContract_ID(1)};
	Profile.ContractStats[FName(Db.UnlockableContracts[0].Name.c_str())].Total = 40;
	Profile.ContractStats[FName(Db.UnlockableContracts[1].Name.c_str())].Total = 2;
	// In the week of W1, on Hunt.
	const FDateTime Played(2024, 1, 9, 12);
	Profile.MostRecentWeeklyChallengeTime = DateTimeToSeconds2020(Played);
	CollectGameCenterScores(State, Profile, Db, Scores);
	EXPECT_EQ(Boards(Scores.Highscores),
	          (FBoards{{"lb.05", {500, 5}}, {"lb.03", {44, 4}}, {"lb.15", {1200, 0}}, {"lb.24", {42, 0}}}));
	EXPECT_EQ(Scores.WeeklyChallengeScores.LeaderboardIds, (TArray<FString>{FString("lb.05")}));
	EXPECT_EQ(Scores.WeeklyChallengeScores.Scores, (TArray<int64>{321}));
	EXPECT_EQ(Scores.WeeklyChallengeScores.Timestamps, (TArray<FDateTime>{Played}));
}

TEST(GameCenterScores, AchievementPercentsOnlyRise)
{
	const GameDB Db = MakeScoresDb();
	FSimRunSaveData State(Db);
	const FSavedProfile Profile;
	FGameCenterScores Scores;
	// 3 of 4 is 75; 1 of 2 (50) does not lower it; 5 of a Target 0 is skipped, not infinite.
	State.AchievementProgress = {{0, 5}, {1, 3}, {2, 1}};
	CollectGameCenterScores(State, Profile, Db, Scores);
	EXPECT_EQ(Percents(Scores), (std::map<std::string, float>{{"gc.b", 75.0f}}));
	// A completed entry of the same identifier raises it to 100; a completed type without an identifier adds none.
	State.Achievements = {{2, false}};
	State.ScenarioTypesComplete = {0};
	CollectGameCenterScores(State, Profile, Db, Scores);
	EXPECT_EQ(Percents(Scores), (std::map<std::string, float>{{"gc.b", 100.0f}}));

	// The main trail finished once: "CompletedVerdane"; progress above the target is capped.
	FSimRunSaveData Over(Db);
	Over.AchievementProgress = {{1, 9}};
	FSavedProfile Finished;
	Finished.ScenarioStats[FName(Db.ScenarioTypes[size_t(Db.Scenarios[size_t(Db.Globals.TrekwoodScenario)].Type)].Name.c_str())]
	    .SuccessfulAttemptCount = 1;
	CollectGameCenterScores(Over, Finished, Db, Scores);
	EXPECT_EQ(Percents(Scores), (std::map<std::string, float>{{"gc.b", 100.0f}, {"gc.done", 100.0f}}));
}

TEST(GameCenterScores, TheSaveFormsReadTheProfileFirst)
{
	UWGGameInstance Instance;
	Instance.GameDB = MakeScoresDb();
	Instance.bDatabaseLoaded = true;
	UWorld* World = NewObject<UWorld>(&Instance, FName("ScoresWorld"));
	World->SetGameInstance(&Instance);
	Instance.SetWorld(World);

	// An empty text: every output replaced by an empty one, the result as the caller had it.
	ELoadResult Result = ELoadResult::OK_Recover_Major;
	TArray<FString> Ids{FString("old")};
	TArray<int64> Values{1};
	TArray<int64> Contexts{1};
	TMap<FString, float> Percent{{FString("old"), 1.0f}};
	UWGLoadSave::GetGameCenterScoresFromSave(FString(), World, Result, Ids, Values, Contexts, Percent);
	EXPECT_EQ(Result, ELoadResult::OK_Recover_Major);
	EXPECT_TRUE(Ids.empty() && Values.empty() && Contexts.empty() && Percent.empty());

	FGameCenterScores Scores;
	UWGLoadSave::GetGameCenterScoresFromSave2(FString("{\"VersionSave\""), World, Result, Scores);
	EXPECT_EQ(Result, ELoadResult::Error_Corrupt);
	EXPECT_TRUE(Scores.Highscores.LeaderboardIds.empty());

	// A written profile: its XP and its progress come back.
	FSimRunState Run(Instance.GameDB);
	Run.AchievementProgress = {{1, 2}};
	FSavedProfile Profile;
	Profile.XP = 77;
	FString Text;
	ASSERT_TRUE(WriteSaveDataJson(Instance.GameDB, Instance.EventDatabase, Run, Profile, FVisuals(), FString(), Text));
	UWGLoadSave::GetGameCenterScoresFromSave(Text, World, Result, Ids, Values, Contexts, Percent);
	EXPECT_EQ(Result, ELoadResult::OK);
	ASSERT_EQ(Ids.size(), 3u);
	EXPECT_EQ(Ids[1], FString("lb.15"));
	EXPECT_EQ(Values[1], 77);
	EXPECT_EQ(Percent, (TMap<FString, float>{{FString("gc.b"), 50.0f}}));
}
