// The run start's records of the profile and the guidebook: the statistics accessors, the weekly reset, the
// guidebook index and the leaderboard request.

#include "GameMode/GameModeCore.h"

#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDB.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"

// Keeps the profile's records in step with a starting run and prepares the guidebook and
// leaderboard data. The three lookups return references into the profile, keyed by row name rather
// than row index, so writing through them changes the saved profile. Scenario statistics belong to
// the scenario type, so scenarios of one type share a record. The weekly reset uses these lookups
// to clear last week's result.
FScenarioStats& FWGGameModeCore::FindOrAddScenarioStats(FSavedProfile& Profile, const GameDB& Db, uint32 Scenario)
{
	const ScenariosRow* Row = FindRow(Db.Scenarios, Scenario);
	return FindOrAddScenarioTypeStats(Profile, Db, Row != nullptr ? uint32(Row->Type) : uint32(Db.GlobalNulls.ScenarioType));
}

FScenarioStats& FWGGameModeCore::FindOrAddScenarioTypeStats(FSavedProfile& Profile, const GameDB& Db,
                                                           uint32 ScenarioType)
{
	const ScenarioTypesRow* Row = FindRow(Db.ScenarioTypes, ScenarioType);
	return Profile.ScenarioStats[FName(Row != nullptr ? std::string_view(Row->Name) : std::string_view())];
}

FPlayerScoreInfo& FWGGameModeCore::FindOrAddContractStats(FSavedProfile& Profile, const GameDB& Db, uint32 Contract)
{
	const ContractsRow* Row = FindRow(Db.Contracts, Contract);
	return Profile.ContractStats[FName(Row != nullptr ? std::string_view(Row->Name) : std::string_view())];
}

// Compares period numbers, not times: two starts within one week keep the statistics, and a start
// in another week clears them. A start time of 0 means the run is no weekly challenge.
void FWGGameModeCore::ResetWeeklyChallengeStats()
{
	const FSimRunState& Run = GetRunState();
	if (Run.WeeklyChallengeStartTime == 0)
	{
		return;
	}
	const GameDB& Db = GetGameDB();
	const uint32 RunTime = uint32(Run.WeeklyChallengeStartTime);
	const int32 RunWeek = ComputeWeeklyChallengeDetails(Seconds2020ToDateTime(RunTime), 0, Db).PeriodNumber;
	const int32 ProfileWeek =
	    ComputeWeeklyChallengeDetails(Seconds2020ToDateTime(SavedProfile.MostRecentWeeklyChallengeTime), 0, Db)
	        .PeriodNumber;
	if (RunWeek == ProfileWeek)
	{
		return;
	}
	// Storing the run's time makes a second call find equal weeks and return, so results earned
	// since then survive.
	SavedProfile.MostRecentWeeklyChallengeTime = RunTime;
	FindOrAddScenarioStats(SavedProfile, Db, uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario)) =
	    FScenarioStats();
}

void FWGGameModeCore::BuildGuidebookIndex()
{
	// The same grouping the profile summary counts with; lists already here are kept and appended to.
	const auto Append = [](FGuidebookGroups& Index, const FGuidebookGroups& Groups)
	{
		// Resizing keeps the lists already present, so a second call would enter everything twice:
		// a page with 3 achievements would list 6.
		Index.resize(Groups.size());
		for (size_t Group = 0; Group < Groups.size(); ++Group)
		{
			Index[Group].insert(Index[Group].end(), Groups[Group].begin(), Groups[Group].end());
		}
	};
	Append(AchievementsByPage, GroupGuidebookAchievementsByPage(GetGameDB()));
	Append(PagesByChapter, GroupGuidebookPagesByChapter(GetGameDB()));
}

void FWGGameModeCore::RequestStartLeaderboardScores()
{
	const GameDB& Db = GetGameDB();
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, GetRunState().Scenario);
	// If the scenario or its type is unknown, the request still goes out, with the None board.
	const ScenarioTypesRow* Type = Scenario != nullptr ? FindRow(Db.ScenarioTypes, uint32(Scenario->Type)) : nullptr;
	const ELeaderboards Board = Type != nullptr ? ELeaderboards(Type->Leaderboard) : ELeaderboards::None;
	GetLeaderboardScores(FString(GetLeaderboardId(Board)));
}
