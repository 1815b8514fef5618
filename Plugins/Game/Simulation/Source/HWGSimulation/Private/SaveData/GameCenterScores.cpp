/*
 * Derives leaderboard scores and achievement percentages from a save text. The two UWGLoadSave
 * functions parse the profile part and pass it to CollectGameCenterScores, which fills the result
 * through three small helpers. The helpers keep the rules: high scores hold one entry per
 * leaderboard with its best value, weekly scores are simply appended, and achievement progress can
 * only rise. Leaderboard lists are parallel arrays, so one index must mean the same entry in all
 * of them.
 */
#include "SaveData/GameCenterScores.h"

#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDB.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "SaveData/GameSaveDetails.h"
#include "SaveData/ProfileStatsInterface.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/WGLoadSave.h"
#include "Simulation/SimRunState.h"

#include <algorithm>

// Keeps one entry per leaderboard ID, compared without regard to case, and only the best score for
// it. The first score is stored whatever its value, even 0.
void RaiseLeaderboardScore(FGameCenterHighScores& List, ELeaderboards Leaderboard, int64 Score, int64 Context)
{
	const char* Id = GetLeaderboardId(Leaderboard);
	// The ID is dereferenced here, so GetLeaderboardId has to return a string for None as well.
	if (Leaderboard == ELeaderboards::None || *Id == '\0')
	{
		return;
	}
	const FString Identifier(Id);
	for (size_t Entry = 0; Entry < List.LeaderboardIds.size(); ++Entry)
	{
		if (List.LeaderboardIds[Entry].Equals(Identifier, ESearchCase::IgnoreCase))
		{
			if (Score > List.Scores[Entry])
			{
				List.Scores[Entry] = Score;
				// The context belongs to the score and changes only with it; on a tie the earlier
				// pair stays.
				List.Contexts[Entry] = Context;
			}
			return;
		}
	}
	List.LeaderboardIds.push_back(Identifier);
	List.Scores.push_back(Score);
	List.Contexts.push_back(Context);
}

// Unlike the high scores, entries are not merged: each call adds one, with its own timestamp.
void AppendLeaderboardScore(FGameCenterWeeklyChallengeScores& List, ELeaderboards Leaderboard, int64 Score,
                            FDateTime Timestamp)
{
	if (Leaderboard == ELeaderboards::None)
	{
		return;
	}
	List.LeaderboardIds.push_back(FString(GetLeaderboardId(Leaderboard)));
	List.Scores.push_back(Score);
	List.Timestamps.push_back(Timestamp);
}

// Rows outside the table or without an ID are ignored, so callers can pass a reference column
// unchecked.
void SetAchievementProgressPercent(const GameDB& Db, FGameCenterScores& Scores, uint32 Row, float Percent)
{
	if (Row >= Db.GameCenterAchievements.size() || Db.GameCenterAchievements[Row].GameCenterID.empty())
	{
		return;
	}
	float& Entry = Scores.AchievementProgress[FString(Db.GameCenterAchievements[Row].GameCenterID)];
	// Progress never falls: 25 after 40 leaves 40, and 250 is stored as 100. The order in which
	// sources report therefore does not matter.
	if (Percent > Entry)
	{
		Entry = std::min(Percent, 100.0f);
	}
}

void CollectGameCenterScores(const FSimRunSaveData& State, const FSavedProfile& Profile, const GameDB& Db,
                             FGameCenterScores& Out)
{
	// Starts from an empty result, because the helpers only add or raise and would otherwise mix
	// in old values.
	Out = FGameCenterScores();
	for (uint32 Type = 0; Type < Db.ScenarioTypes.size(); ++Type)
	{
		if (Type == uint32(Db.GlobalNulls.ScenarioType))
		{
			continue;
		}
		const FScenarioStats* Stats = ProfileStats::FindScenarioTypeStats(Profile, Type, Db);
		// A scenario type that was never played still reports a score of 0. Types that share a
		// leaderboard end up with the better score of the two.
		RaiseLeaderboardScore(Out.Highscores, ELeaderboards(Db.ScenarioTypes[Type].Leaderboard),
		                      Stats ? Stats->HighScores.Total : 0, Stats ? Stats->HighScores.Context : 0);
	}
	for (const auto& [Leaderboard, Score] : Profile.AdditionalLeaderboardScores)
	{
		if (Leaderboard > 0xFF)
		{
			continue; // no leaderboard, and narrowed it would name another one
		}
		RaiseLeaderboardScore(Out.Highscores, ELeaderboards(Leaderboard), Score.Total, Score.Context);
	}
	RaiseLeaderboardScore(Out.Highscores, ELeaderboards::Experience, Profile.XP, 0);
	// The contracts board gets one sum over the contracts the profile has unlocked. Rows outside
	// the table are skipped, and a contract without stats adds 0.
	int64 ContractsTotal = 0;
	for (const FUnlockableContract_ID Contract : Profile.UnlockableContracts)
	{
		const uint32 Row = uint32(Contract.GetIndex());
		if (Row >= Db.UnlockableContracts.size())
		{
			continue;
		}
		const auto Found = Profile.ContractStats.find(FName(Db.UnlockableContracts[Row].Name.c_str()));
		ContractsTotal += Found != Profile.ContractStats.end() ? Found->second.Total : 0;
	}
	RaiseLeaderboardScore(Out.Highscores, ELeaderboards::UnlockableContracts, ContractsTotal, 0);

	// A time of 0 means that no weekly challenge has been recorded.
	if (Profile.MostRecentWeeklyChallengeTime != 0)
	{
		if (const FScenarioStats* Weekly =
		        FindScenarioStats(Profile, uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario), Db))
		{
			const FDateTime Timestamp = Seconds2020ToDateTime(Profile.MostRecentWeeklyChallengeTime);
			// The leaderboard is worked out from the time of that challenge, not from the present,
			// so the score goes to the week it was played in.
			AppendLeaderboardScore(Out.WeeklyChallengeScores, ComputeWeeklyChallengeDetails(Timestamp, 0, Db).Leaderboard,
			                       Weekly->HighScores.Total, Timestamp);
		}
	}

	for (const uint32 Type : State.ScenarioTypesComplete)
	{
		if (Type < Db.ScenarioTypes.size())
		{
			SetAchievementProgressPercent(Db, Out, uint32(Db.ScenarioTypes[Type].GameCenterAchievement), 100.0f);
		}
	}
	// Achievements count in full whether or not they are still marked as new.
	for (const auto& [Achievement, bIsNew] : State.Achievements)
	{
		if (Achievement < Db.GuidebookAchievements.size())
		{
			SetAchievementProgressPercent(Db, Out, uint32(Db.GuidebookAchievements[Achievement].GameCenterAchievement),
			                              100.0f);
		}
	}
	for (const auto& [Achievement, Progress] : State.AchievementProgress)
	{
		// A target of 0 would divide by zero; such a row has no share to report.
		if (Achievement < Db.GuidebookAchievements.size() && Db.GuidebookAchievements[Achievement].Target > 0)
		{
			const GuidebookAchievementsRow& Row = Db.GuidebookAchievements[Achievement];
			// Progress of 30 towards a target of 120 gives 25 percent; anything beyond the target
			// is capped by the helper.
			SetAchievementProgressPercent(Db, Out, uint32(Row.GameCenterAchievement),
			                              float(Progress) * 100.0f / float(Row.Target));
		}
	}
	const auto Completed = std::find_if(Db.GameCenterAchievements.begin(), Db.GameCenterAchievements.end(),
	                                    [](const GameCenterAchievementsRow& Row) { return Row.Name == "CompletedVerdane"; });
	// The stats are held per scenario type, so a success in another scenario of the same type
	// counts as well.
	const FScenarioStats* Main = FindScenarioStats(Profile, uint32(Db.Globals.TrekwoodScenario), Db);
	if (Completed != Db.GameCenterAchievements.end() && Main != nullptr && Main->SuccessfulAttemptCount > 0)
	{
		// The distance from the start of the table is the row index that the helper expects.
		SetAchievementProgressPercent(Db, Out, uint32(Completed - Db.GameCenterAchievements.begin()), 100.0f);
	}
}

// Without a game instance or a text the scores come back empty and LoadResult keeps the value the
// caller gave it.
void UWGLoadSave::GetGameCenterScoresFromSave2(const FString& LoadStr, const UObject* WorldObject,
                                               ELoadResult& LoadResult, FGameCenterScores& Scores)
{
	Scores = FGameCenterScores();
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	if (Instance == nullptr || LoadStr.IsEmpty())
	{
		return;
	}
	const GameDB& Db = Instance->GameDB;
	const uint32 Null = uint32(Db.GlobalNulls.Scenario);
	FSimRunState State(Db);
	FSavedProfile Profile;
	FVisuals Visuals;
	FString OtherRuns;
	TArray<FString> Slots;
	// The null scenario's name is passed because no particular run is wanted; only the profile
	// part is read.
	LoadResult = ReadSaveDataJson(LoadStr, Null < Db.Scenarios.size() ? Db.Scenarios[Null].Name : std::string(), Db,
	                              Instance->EventDatabase, UWGGameInstance::GetWeeklyChallengeCurrentTime(WorldObject),
	                              State, Profile, Visuals, OtherRuns, Slots, SaveReadProfileOnly);
	// Only these two results rule out the data. Any other result still yields scores, so callers
	// should look at LoadResult too.
	if (LoadResult != ELoadResult::Error_Version && LoadResult != ELoadResult::Error_Corrupt)
	{
		CollectGameCenterScores(State, Profile, Db, Scores);
	}
}

// Hands the same result out as separate containers, replacing what the caller had in them. The
// weekly challenge scores have no parameter here and are available only through
// GetGameCenterScoresFromSave2.
void UWGLoadSave::GetGameCenterScoresFromSave(const FString& LoadStr, const UObject* WorldObject,
                                              ELoadResult& LoadResult, TArray<FString>& LeaderboardIds,
                                              TArray<int64>& LeaderboardScores, TArray<int64>& LeaderboardContexts,
                                              TMap<FString, float>& AchievementProgress)
{
	FGameCenterScores Scores;
	GetGameCenterScoresFromSave2(LoadStr, WorldObject, LoadResult, Scores);
	LeaderboardIds = std::move(Scores.Highscores.LeaderboardIds);
	LeaderboardScores = std::move(Scores.Highscores.Scores);
	LeaderboardContexts = std::move(Scores.Highscores.Contexts);
	AchievementProgress = std::move(Scores.AchievementProgress);
}
