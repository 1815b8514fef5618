// `trekwood save details FILE`: what the main menu shows of a save before any journey starts (its scenarios and
// where their runs stand, the weekly challenge, the unlockable contracts, the guidebook and the lifetime figures)
// and the store's scores it implies, at the weekly-challenge clock of --now (default: the system clock).

#include "Save.h"
#include "SaveStatsSession.h"

#include "ClockOptions.h"
#include "GameFramework/World.h"
#include "GameDB/GameDB.h"
#include "SaveData/GameCenterScores.h"
#include "SaveData/GameSaveDetails.h"
#include "SaveData/WGLoadSave.h"
#include "Sim.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		// Bounds-checked name lookup for a table whose rows have a Name. With 5 rows, index 4
		// gives the last name, while 5 and -1 give "(none)". The pointer borrows the row's own
		// string, so it holds only while the table stays unchanged.
		template <typename TRows>
		const char* RowName(const TRows& Rows, int32 Row)
		{
			return Row >= 0 && size_t(Row) < Rows.size() ? Rows[size_t(Row)].Name.c_str() : "(none)";
		}

		const char* YesNo(bool bValue)
		{
			return bValue ? "yes" : "no";
		}

		// Builds one line from several printf calls, then adds an indented line per start
		// scenario. The scenario list and the weekly challenge share it.
		void PrintScenario(const GameDB& Db, const FProfileScenario& Entry, bool bToContinue)
		{
			std::printf("  %s%s: unlocked %s, completed %s", RowName(Db.Scenarios, Entry.ScenarioID.GetIndex()),
			            bToContinue ? " (continue)" : "", YesNo(Entry.bIsUnlocked), YesNo(Entry.bIsCompleted));
			// Three cases: a run present prints its result and position; no run but a result other
			// than OK prints "run unreadable"; no run with OK adds nothing to the line.
			if (Entry.bHasVovovIza)
			{
				// Nine significant digits tell any two 32-bit floats apart: 0.1f shows as
				// 0.100000001. The visual is printed as a bare index, unlike the location, which
				// goes through RowName.
				std::printf(", run: %s, year %d at %s (visual %d), travel progress %.9g, %zu characters",
				            LoadResultName(Entry.Result), Entry.YearTrail, RowName(Db.Locations, Entry.Location.GetIndex()),
				            Entry.LocationVisual.GetIndex(), double(Entry.TravelProgress), Entry.Characters.size());
			}
			else if (Entry.Result != ELoadResult::OK)
			{
				std::printf(", run unreadable: %s", LoadResultName(Entry.Result));
			}
			// Ends the line for all three cases, so the start scenarios begin on lines of their
			// own.
			std::printf("\n");
			for (const FStartScenario& Start : Entry.StartScenarios)
			{
				std::printf("    start %s: unlocked %s, money %d\n", RowName(Db.Scenarios, Start.ScenarioID.GetIndex()),
				            YesNo(Start.bIsUnlocked), Start.StartMoney);
			}
		}

		// Does not look at D.Result: the caller has to turn away a save that did not read before
		// calling this.
		void PrintDetails(const GameDB& Db, const FGameSaveDetails& D)
		{
			std::printf("version: %s\n", SaveVersionName(D.VersionCheck));
			std::printf("run keys: %zu\n", D.SaveSlotKeys.size());
			for (const std::string& Key : D.SaveSlotKeys)
			{
				std::printf("  %s\n", Key.c_str());
			}
			std::printf("scenarios:\n");
			for (size_t Index = 0; Index < D.Scenarios.size(); ++Index)
			{
				// GameInProgressScenario is a position in D.Scenarios, not a row of the scenario
				// table. A value outside the list, such as -1, marks no entry.
				PrintScenario(Db, D.Scenarios[Index], int32(Index) == D.GameInProgressScenario);
			}
			std::printf("weekly challenge:\n");
			// The weekly challenge has its own field outside D.Scenarios, so the position that
			// marks the run to continue cannot point at it.
			PrintScenario(Db, D.WeeklyChallengeScenario, false);
			std::printf("scenario travel progress: %.9g\n", double(D.ScenarioTravelProgress));
			std::printf("player rating: %s (XP %d)\n", RowName(Db.PlayerRatings, D.PlayerRating.GetIndex()), D.PlayerXP);
			std::printf("guidebook: %d%%, chapters %d/%d, pages %d/%d, achievements %d/%d\n",
			            D.GuidebookCompletePercent, D.GuidebookCompleteChapters, D.GuidebookTotalChapters,
			            D.GuidebookCompletePages, D.GuidebookTotalPages, D.GuidebookCompleteAchievements,
			            D.GuidebookTotalAchievements);
			std::printf("main trail: high score %d, %d successful attempts, %d emigrants\n", D.HighScore,
			            D.SuccessfulAttemptCount, D.SuccessfulEmigrantCount);
			std::printf("time played: %d s; runs: shortest %d, longest %d; deaths %d (dysentery %d)\n", D.TimePlayed,
			            D.ShortestRun, D.LongestRun, D.DeathCount, D.DysenteryDeaths);
			std::printf("totals: %d events, %d miles, %d scenarios completed, %d food, %d animals, %d money spent, "
			            "%d route challenges, %d weekly reward money\n",
			            D.EventsCompleteCount, D.MilesTraveled, D.ScenariosCompleted, D.FoodConsumed, D.AnimalsCollected,
			            D.MoneySpent, D.RouteChallengesCompleted, D.WeeklyRewardMoneyAquired);
			std::printf("unlockable contracts:\n");
			for (const FProfileUnlockableContract& Contract : D.UnlockableContracts)
			{
				// Condition sets are shown as counts only.
				std::printf("  %s: unlocked %s, completed %s, purchase seen %s, %zu condition sets reached, %zu failed\n",
				            RowName(Db.UnlockableContracts, Contract.UnlockableContractID.GetIndex()),
				            YesNo(Contract.bIsUnlocked), YesNo(Contract.bIsCompleted), YesNo(Contract.bIsPurchaseSeen),
				            Contract.ReachedBountyConditions.size(), Contract.FailedBountyConditions.size());
			}
		}

		// The lists are parallel: entry N of Scores and Contexts, or of Scores and Timestamps,
		// belongs to leaderboard N. The id list sets the loop's length, so the others must be at
		// least as long. Headings are printed even when a list is empty.
		void PrintScores(const FGameCenterScores& Scores)
		{
			std::printf("leaderboards:\n");
			const FGameCenterHighScores& High = Scores.Highscores;
			for (size_t Entry = 0; Entry < High.LeaderboardIds.size(); ++Entry)
			{
				// The casts make the arguments match %lld on platforms where a 64-bit integer type
				// is long rather than long long.
				std::printf("  %s: %lld (context %lld)\n", *High.LeaderboardIds[Entry],
				            static_cast<long long>(High.Scores[Entry]), static_cast<long long>(High.Contexts[Entry]));
			}
			std::printf("weekly challenge scores:\n");
			const FGameCenterWeeklyChallengeScores& Weekly = Scores.WeeklyChallengeScores;
			for (size_t Entry = 0; Entry < Weekly.LeaderboardIds.size(); ++Entry)
			{
				// The temporary ISO text lives until the end of the full printf statement, so the
				// pointer taken from it is still valid while it prints.
				std::printf("  %s: %lld at %s\n", *Weekly.LeaderboardIds[Entry],
				            static_cast<long long>(Weekly.Scores[Entry]), *Weekly.Timestamps[Entry].ToIso8601());
			}
			std::printf("achievements:\n");
			for (const auto& [Id, Percent] : Scores.AchievementProgress)
			{
				std::printf("  %s: %.9g%%\n", *Id, double(Percent));
			}
		}
	}

	int RunSaveDetails(const FParsedArgs& Args, const std::string& Path)
	{
		// Declared before Scope, so it is destroyed after the scope built from it. When it is
		// null, no clock is installed.
		const std::unique_ptr<FFixedDateTimeClock> Clock = MakeClockFromOptions(Args);
		std::unique_ptr<FScopedDateTimeClock> Scope;
		if (Clock != nullptr)
		{
			Scope = std::make_unique<FScopedDateTimeClock>(*Clock);
		}
		FSavedStatsSession Session;
		// Runs once the clock is in place, and fills the World and Instance used below. A nonzero
		// code ends the command with that code.
		if (const int Code = OpenContentWorld(Args, Session))
		{
			return Code;
		}
		FString Text;
		if (const int Code = ReadSaveFile(Path, Text))
		{
			return Code;
		}
		const FGameSaveDetails Details = UWGLoadSave::GetGameSaveDetails(Text, Session.World);
		std::printf("read: %s\n", LoadResultName(Details.Result));
		// Only these two results stop the command. A recovered save goes on to print its details
		// and returns 0, with its result already shown on the "read:" line.
		if (Details.Result == ELoadResult::Error_Version || Details.Result == ELoadResult::Error_Corrupt)
		{
			return FailContent(std::string("the save does not read: ") + LoadResultName(Details.Result));
		}
		// Details holds row indices, so their names are looked up in the session's own database.
		PrintDetails(Session.Instance->GameDB, Details);
		ELoadResult ScoresResult = Details.Result;
		FGameCenterScores Scores;
		UWGLoadSave::GetGameCenterScoresFromSave2(Text, Session.World, ScoresResult, Scores);
		PrintScores(Scores);
		return 0;
	}
}
