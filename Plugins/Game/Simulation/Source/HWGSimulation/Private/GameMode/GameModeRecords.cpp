/*
 * Turns the state of a run into lasting records: best scores, leg times, XP, weekly and contract
 * rewards, and the statistics shown to the player. RecordRunCompletion does the main work: it
 * computes the score once, adds XP, then follows one of three paths, for a weekly challenge, a
 * contract or a plain scenario. Each path updates its own stats through the shared
 * RaiseHighScores. RecordCompletionAchievements reads the score total and XP left behind by that
 * step, so it has to run afterwards. The remaining getters read the same profile, run and visuals,
 * and those that check for a simulation return defaults without one.
 */
#include "GameMode/GameModeRecords.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/GameModeCore.h"
#include "LiveContent/ContractScheduling.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "SaveData/SaveSlotKeys.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"
#include "Simulation/SimRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	/** The ten raised values, each with its flag, in one list. */
	struct FHighScoreField
	{
		// Pointers to members let one loop compare and flag every value without naming the fields
		// again.
		int32 FPlayerScoreInfo::*Value;
		bool FPlayerNewHighScoreInfo::*Flag;
	};
	// A score field that is not listed here is neither raised nor flagged by RaiseHighScores, so a
	// new one needs its pair added.
	constexpr FHighScoreField HighScoreFields[] = {
	    {&FPlayerScoreInfo::Travel, &FPlayerNewHighScoreInfo::Travel},
	    {&FPlayerScoreInfo::Time, &FPlayerNewHighScoreInfo::Time},
	    {&FPlayerScoreInfo::Character, &FPlayerNewHighScoreInfo::Character},
	    {&FPlayerScoreInfo::Money, &FPlayerNewHighScoreInfo::Money},
	    {&FPlayerScoreInfo::FinalLocation, &FPlayerNewHighScoreInfo::FinalLocation},
	    {&FPlayerScoreInfo::Special, &FPlayerNewHighScoreInfo::Special},
	    {&FPlayerScoreInfo::AnimalsFound, &FPlayerNewHighScoreInfo::AnimalsFound},
	    {&FPlayerScoreInfo::WagonCondition, &FPlayerNewHighScoreInfo::WagonCondition},
	    {&FPlayerScoreInfo::Scenario, &FPlayerNewHighScoreInfo::Scenario},
	    {&FPlayerScoreInfo::Total, &FPlayerNewHighScoreInfo::Total},
	};

}

// Each value is raised on its own, so Stored can mix the bests of several runs: with Travel 100
// and Money 50 stored, a run with 80 and 70 leaves 100 and 70. Flags may be null when nobody needs
// to know what was beaten.
void RaiseHighScores(FPlayerScoreInfo& Stored, const FPlayerScoreInfo& Run, FPlayerNewHighScoreInfo* Flags)
{
	for (const FHighScoreField& Field : HighScoreFields)
	{
		// Strictly greater, so equalling a best neither rewrites it nor marks it as new.
		if (Run.*Field.Value > Stored.*Field.Value)
		{
			Stored.*Field.Value = Run.*Field.Value;
			if (Flags != nullptr)
			{
				// Flags are only ever set here, not cleared. A caller that wants flags for one run
				// alone must reset them first.
				Flags->*Field.Flag = true;
			}
		}
	}
}

// Linear search in table order: the first leg with this end wins. OutLeg is written only on
// success, so callers must test the result before using it.
bool FindLegEndingAt(const GameDB& Db, uint32 Location, uint32& OutLeg)
{
	for (size_t Row = 0; Row < Db.Legs.size(); ++Row)
	{
		if (uint32(Db.Legs[Row].End) == Location)
		{
			OutLeg = uint32(Row);
			return true;
		}
	}
	return false;
}

// Adds the run's route and location to the current leg. When the location is the end of a leg, it
// also closes that leg, keeps its fewest days in the profile and starts the next one.
void RecordLegProgressIn(const GameDB& Db, const FSimRunState& Run, int32 ScoreTotal, FVisuals& Visuals,
                         FLegVisualData& LastCompletedLeg, FSavedProfile& Profile)
{
	FLegVisualCurrentData& Leg = Visuals.CurrentLeg;
	// The route is added before the leg can be closed, so the route that led to the end point
	// belongs to the finished leg.
	Leg.RoutePath.push_back(FRoute_ID(int32(Run.RoutePath)));
	uint32 LegRow = 0;
	if (FindLegEndingAt(Db, Run.Location, LegRow))
	{
		const int32 Today = GetJourneyDay(Run);
		FLegVisualData Done;
		// Copies just the part that current and completed legs share; the completed leg's own
		// fields are filled in afterwards.
		static_cast<FLegVisualBaseData&>(Done) = Leg;
		// A leg started on day 10 and ended on day 17 took 7 days. If the profile held 9 for this
		// leg, it now holds 7; if it held 6, that stays.
		Done.Days = Today - Leg.StartDay;
		LastCompletedLeg = Done;
		Visuals.CompletedLegs.push_back(Done);
		const auto Found = Profile.LeastDaysForEachLeg.find(LegRow);
		if (Found == Profile.LeastDaysForEachLeg.end())
		{
			Profile.LeastDaysForEachLeg[LegRow] = uint32(Done.Days);
		}
		else if (Done.Days < int32(Found->second))
		{
			Found->second = uint32(Done.Days);
		}
		// Leg refers to Visuals.CurrentLeg itself, so this empties the live paths. It must come
		// after the copy into Done, and before the new start day and score are set.
		Leg = FLegVisualCurrentData();
		Leg.StartDay = Today;
		Leg.ScoreAtStartOfLeg = ScoreTotal;
	}
	// A new leg begins where the previous one ended.
	Leg.LocationPath.push_back(FLocation_ID(int32(Run.Location)));
}

// The game mode's records.

FPlayerScoreInfo FWGGameModeCore::CalculateScore() const
{
	return HasSimulation() ? ComputeRunScore(GetGameDB(), GetRunState(), Visuals.ScenarioScore) : FPlayerScoreInfo();
}

FPlayerScoreFlags FWGGameModeCore::GetScoresUsed() const
{
	return HasSimulation() ? ComputeScoresUsed(GetGameDB(), GetRunState()) : FPlayerScoreFlags();
}

int32 FWGGameModeCore::GetRunScoreTotal() const
{
	return CalculateScore().Total;
}

// The rating is not stored but looked up from the profile's XP on each call. The empty-table check
// protects the indexing below it.
FText FWGGameModeCore::GetPlayerRating() const
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr || Db->PlayerRatings.empty())
	{
		return FText();
	}
	return FText::FromString(FString(Db->PlayerRatings[FindPlayerRating(*Db, SavedProfile.XP)].Name));
}

void FWGGameModeCore::GetAllPlayerRatingIDs(TArray<FPlayerRating_ID>& IDs) const
{
	IDs.clear();
	const GameDB* Db = GetGameDatabase();
	// An ID is simply the row's index. Without a database the loop does not start and the list
	// stays empty.
	for (size_t Row = 0; Db != nullptr && Row < Db->PlayerRatings.size(); ++Row)
	{
		IDs.push_back(FPlayerRating_ID(int32(Row)));
	}
}

void FWGGameModeCore::RecordLegProgress()
{
	RecordLegProgressIn(GetGameDB(), GetRunState(), CalculateScore().Total, Visuals, LastCompletedLeg, SavedProfile);
}

// When several contracts run at the same time, the first in the list is used; with none, default
// settings are returned.
FContractLaunchSettings FWGGameModeCore::GetScheduledContractSettings() const
{
	const UObject* World = GetWorldContext();
	const TArray<FWGContractSchedulingInfo> Running =
	    UWGContractScheduling::GetContractsAtTime(UWGGameInstance::GetContractsCurrentTime(World), World);
	return Running.empty() ? FContractLaunchSettings() : UWGGameInstance::GetContractSettings(Running.front(), World);
}

FContractLaunchSettings FWGGameModeCore::GetLaunchContractSettings() const
{
	return UWGGameInstance::GetLaunchContractSettings(GetWorldContext());
}

// Writes the finished run into the profile. Nothing here guards against a second call for the same
// run, which would add the XP, total and attempt again.
void FWGGameModeCore::RecordRunCompletion()
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	FSavedProfile& Profile = SavedProfile;
	const FPlayerScoreInfo Score = CalculateScore();
	const int32 Total = Score.Total;
	// Kept for RecordCompletionAchievements, which checks its thresholds against this total.
	CompletionScoreTotal = Total;
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, Run.Scenario);
	const bool bContract = Run.ContractConfig.IsActive();
	const ContractsRow* Contract = bContract ? FindRow(Db.Contracts, Run.ContractConfig.ID) : nullptr;

	// A contract's multiplier replaces the scenario's rather than adding to it. If the row is not
	// found the multiplier is 0 and the run earns no XP.
	const float Multiplier = bContract ? (Contract != nullptr ? Contract->XPMultiplier : 0.0f)
	                                   : (Scenario != nullptr ? Scenario->XPMultiplier : 0.0f);
	// A huge multiplier saturates the gain, and the profile's XP stops at its top rather than wrapping.
	const int32 Gain = SaturatingCast<int32>(std::floor(Multiplier * float(Total) + 0.5f));
	// MaxXP limits what one run can add, not the total held in the profile. The gain is rounded
	// half up first: 1.5 times 101 is 151.5, which gives 152.
	const uint32 Added = std::min(uint32(Gain), uint32(Db.GlobalScores.MaxXP));
	Profile.XP = Profile.XP > std::numeric_limits<uint32>::max() - Added ? std::numeric_limits<uint32>::max()
	                                                                      : Profile.XP + Added;
	Profile.TotalScore += uint32(Total);

	const ECompleteState State = GetCompleteState();
	// Success but for the contract's target; the target is judged on its own.
	const bool bSuccessful = State == ECompleteState::Success || State == ECompleteState::FailureTargetScore;
	// Runs without a contract have no target to miss. A contract whose row cannot be found counts
	// as not met.
	const bool bScoreMet = !bContract || (Contract != nullptr && Total >= Contract->RequiredScore);

	if (Run.WeeklyChallengeStartTime != 0)
	{
		// Done before the stats are fetched, so the reward comparison below works on what the
		// reset leaves.
		ResetWeeklyChallengeStats();
		FScenarioStats& Stats =
		    FindOrAddScenarioStats(Profile, Db, uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario));
		const FWeeklyChallengeDetails Details =
		    ComputeWeeklyChallengeDetails(Seconds2020ToDateTime(uint32(Run.WeeklyChallengeStartTime)), 0, Db);
		// The list describes this completion only.
		WeeklyRewardsState.clear();
		for (const FWeeklyChallengeReward& Reward : Details.Rewards)
		{
			FWeeklyRewardState Entry;
			Entry.RewardInfo = Reward;
			// Stats.HighScores still holds the best from before this run, because it is raised
			// only after the loop. With an earlier best of 500 and a run of 900, a reward at 400
			// was already received, one at 800 is new, and one at 1000 keeps the entry's default
			// state. Raising the scores first would make new rewards look old and skip their
			// items.
			if (Reward.TargetScore <= Stats.HighScores.Total)
			{
				Entry.RecievedState = EWeeklyRewardRecieveState::PreviouslyRecieved;
			}
			else if (Reward.TargetScore <= Total)
			{
				// The items are handed over through a queued command rather than written to the
				// run here.
				FSimCommand Command;
				Command.Type = uint32(ESimCommandType::AddRewardedItems);
				Command.A = uint32(Reward.Item.GetIndex());
				Command.B = uint32(Reward.Count);
				QueueSimCommand(Command);
				bSaveRequested = true;
				Entry.RecievedState = EWeeklyRewardRecieveState::NewlyRecieved;
			}
			WeeklyRewardsState.push_back(Entry);
		}
		// Lowest target first; the stable sort keeps rewards with equal targets in the order the
		// details gave them.
		std::stable_sort(WeeklyRewardsState.begin(), WeeklyRewardsState.end(),
		                 [](const FWeeklyRewardState& A, const FWeeklyRewardState& B)
		                 { return A.RewardInfo.TargetScore < B.RewardInfo.TargetScore; });
		Profile.MostRecentWeeklyChallengeTime = uint32(Run.WeeklyChallengeStartTime);
		Stats.AttemptCount += 1;
		if (bSuccessful && bScoreMet)
		{
			Stats.SuccessfulAttemptCount += 1;
		}
		RaiseHighScores(Stats.HighScores, Score, nullptr);
	}
	else if (bContract)
	{
		// Both results are cleared before the success check, so a failed run does not show rewards
		// from an earlier one.
		ContractRewards = FContractRewards();
		UnlockableContractRewards = FContractRewards();
		if (bSuccessful && bScoreMet)
		{
			const FContractLaunchSettings Scheduled = GetScheduledContractSettings();
			const FContractLaunchSettings Launch = GetLaunchContractSettings();
			// Read before AddReceivedContractReward is called below, so it tells whether the
			// reward had been received before this completion.
			const bool bReceived = HasReceivedContractReward(Profile, Db, Run.Scenario, Launch.ContractConfig);
			// True when some unlockable contract in the profile points at the contract just
			// played.
			const bool bListed =
			    std::any_of(Profile.UnlockableContracts.begin(), Profile.UnlockableContracts.end(),
			                [&](FUnlockableContract_ID Id)
			                {
				                const UnlockableContractsRow* Row = FindRow(Db.UnlockableContracts, Id.GetIndex());
				                return Row != nullptr && uint32(Row->Contract) == Run.ContractConfig.ID;
			                });
			bool bUnlockableStep = bListed;
			// The gallery tokens are given only when the contract played is also the one scheduled
			// now, and only if not received before. In that case the unlockable reward
			// additionally needs bounty conditions; outside the schedule, being listed is enough.
			if (Scheduled.ContractConfig.IsActive() && Scheduled.ContractConfig.ID == Run.ContractConfig.ID)
			{
				if (!bReceived && Contract != nullptr)
				{
					ContractRewards = {true, Contract->GalleryTokensAwarded};
					Profile.GalleryTokens += uint32(Contract->GalleryTokensAwarded);
					AddReceivedContractReward(Profile, Db, Run.Scenario, Launch.ContractConfig);
				}
				bUnlockableStep = bListed && Run.ContractConfig.HasBountyConditions();
			}
			// The order matters: the record is looked up, and added if absent, only once the
			// unlockable step applies.
			if (bUnlockableStep &&
			    !FindOrAddUnlockableContractRecord(Profile, Launch.ContractConfig.UnlockableContractID, Db).RewardReceived)
			{
				UnlockableContractRewards.bRecieved = true;
			}
			FSimulationView View(*Simulation);
			AddAchievementProgressList(View);
		}
		// The contract screen's own bests are raised even when the run failed. The new-best flags
		// come from the profile's per-contract stats instead, after a reset.
		RaiseHighScores(ContractHighScores, Score, nullptr);
		NewHighScores = FPlayerNewHighScoreInfo();
		RaiseHighScores(FindOrAddContractStats(Profile, Db, Run.ContractConfig.ID), Score, &NewHighScores);
	}
	else
	{
		// An unknown scenario gets the all-ones type, so the code below still has a value to look
		// up and compare.
		const uint32 Type = Scenario != nullptr ? uint32(Scenario->Type) : ~0u;
		FScenarioStats& Stats = FindOrAddScenarioTypeStats(Profile, Db, Type);
		bool bRaised = false;
		if (Type == uint32(Db.GlobalScenarioTypes.GoneFishin))
		{
			const FWGFishingConfigModifierInfo Region = ComputeActiveWeeklyRegion(Db, GetFishingTime());
			const FishingConfigWeeklyRegionsRow* Row =
			    FindRow(Db.FishingConfigWeeklyRegions, Region.FishingConfigRegion.GetIndex());
			// Zero means the active region has no leaderboard of its own, and the scenario type's
			// scores are used as usual.
			const uint32 Leaderboard = Row != nullptr ? uint32(Row->LeaderboardOverride) : 0;
			if (Leaderboard != 0)
			{
				// With a regional leaderboard, the new-best flags describe that board. The
				// scenario type's bests are still raised, but silently, so the two comparisons do
				// not mix in one set of flags.
				RaiseHighScores(Profile.AdditionalLeaderboardScores[Leaderboard], Score, &NewHighScores);
				RaiseHighScores(Stats.HighScores, Score, nullptr);
				bRaised = true;
			}
		}
		if (!bRaised)
		{
			RaiseHighScores(Stats.HighScores, Score, &NewHighScores);
		}
		if (bSuccessful)
		{
			// Counts party members still active at the end, so a success with three of five active
			// adds 3.
			Stats.SuccessfulEmigrantCount += int32(
			    std::count_if(Run.Characters.begin(), Run.Characters.end(), [](const FPartyMember& M) { return M.IsActive(); }));
			if (Run.Scenario == uint32(Db.Globals.TrekwoodScenario))
			{
				const int32 Days = GetJourneyDay(Run) - int32(Run.StartTime.GetDayOfYear());
				// Zero stands for no run recorded yet, so the first success sets both records.
				// After a first run of 150 days, one of 140 lowers only the shortest. The stored
				// value is widened to 64 bits to keep the comparison with the signed day count
				// signed.
				if (Profile.ShortestRun == 0 || int64(Profile.ShortestRun) > Days)
				{
					Profile.ShortestRun = uint32(Days);
				}
				if (Profile.LongestRun == 0 || int64(Profile.LongestRun) < Days)
				{
					Profile.LongestRun = uint32(Days);
				}
			}
			Stats.SuccessfulAttemptCount += 1;
			Profile.ScenariosCompletedTotal += 1;
		}
		Stats.AttemptCount += 1;
	}
}

// Needs a simulation and a finished RecordRunCompletion: the rating row is looked up from XP that
// already includes this run's gain.
void FWGGameModeCore::RecordCompletionAchievements()
{
	FSimulationView View(*Simulation);
	CheckAchievementThresholdsInt(View, uint32(CompletionScoreTotal));
	CheckAchievementThresholdsByRow(View, FindPlayerRating(GetGameDB(), SavedProfile.XP));
}

// The statistics interfaces.

FWGStatsContext FWGGameModeCore::GetStatsContext() const
{
	if (!HasSimulation())
	{
		return {};
	}
	// These are pointers to live state, not copies, so a context should be used at once and not
	// kept beyond the simulation.
	return {GetWorldContext(), &Visuals,          &SavedProfile,  &GetRunState(),
	        &GetGameDB(),      GetEventDatabase(), &ActiveScenarios};
}

FScenarioStats FWGGameModeCore::GetPlayerStatsForScenario_Implementation(FScenarioType_ID ScenarioTypeID) const
{
	if (HasSimulation() && GetRunState().ContractConfig.IsActive())
	{
		// A contract run shows the contract's own bests whatever the scenario type.
		FScenarioStats Stats;
		// Only the high scores are filled in; attempt and success counts keep their defaults
		// during a contract.
		Stats.HighScores = ContractHighScores;
		return Stats;
	}
	return IWGProfileStatsInterface::GetPlayerStatsForScenario_Implementation(ScenarioTypeID);
}

FContractStats FWGGameModeCore::GetPlayerStatsForContract_Implementation(FContract_ID ContractID) const
{
	// While a contract is being played, per-contract statistics are answered with defaults; the
	// profile is consulted only outside one.
	if (HasSimulation() && GetRunState().ContractConfig.IsActive())
	{
		return {};
	}
	return IWGProfileStatsInterface::GetPlayerStatsForContract_Implementation(ContractID);
}

FUnlockableContractStats FWGGameModeCore::GetPlayerStatsForUnlockableContract_Implementation(
    FUnlockableContract_ID UnlockableContractID) const
{
	if (HasSimulation() && GetRunState().ContractConfig.IsActive())
	{
		return {};
	}
	return IWGProfileStatsInterface::GetPlayerStatsForUnlockableContract_Implementation(UnlockableContractID);
}

// Finds a variable by name in ScenarioVariableNames and uses its position there as the index into
// the values. Both outputs are set first, so every early return means not found with a value of 0.
void FWGGameModeCore::GetScenarioValue_Implementation(FName VariableName, bool& ValueExists, int32& Value) const
{
	ValueExists = false;
	Value = 0;
	if (VariableName.IsNone() || !HasSimulation())
	{
		return;
	}
	const FSimRunState& Run = GetRunState();
	const FEventDatabase* Events = GetEventDatabase();
	const ScenariosRow* Scenario = FindRow(GetGameDB().Scenarios, Run.Scenario);
	if (Events == nullptr || Scenario == nullptr)
	{
		return;
	}
	const uint64 Event = Events->FindEventIndex(uint32(Scenario->Event));
	if (Event == FEventDatabase::NoEvent)
	{
		return;
	}
	const auto Found = std::find(ScenarioVariableNames.begin(), ScenarioVariableNames.end(), VariableName);
	if (Found == ScenarioVariableNames.end())
	{
		return;
	}
	const size_t Index = size_t(Found - ScenarioVariableNames.begin());
	// While the scenario's own script runs, its live locals are the values.
	const FEventInstance& Running = Simulation->GetEventInstance();
	// If the script is idle, another event is running, or the index lies beyond its locals, the
	// values stored in the run are used instead.
	if (Running.State != EEventInstanceState::Idle && Running.EventIndex == Event && Index < Running.LocalValues.size())
	{
		ValueExists = true;
		Value = Running.LocalValues[Index];
	}
	else if (Index < Run.Variables.size())
	{
		ValueExists = true;
		Value = Run.Variables[Index];
	}
}

void FWGGameModeCore::TryGetScenarioValue(const FString& VariableName, bool& ValueExists, int32& Value) const
{
	ValueExists = false;
	Value = 0;
	// FNAME_Find looks up an existing name without creating one. Text never registered as a name
	// gives None, so it cannot match a variable and the search ends here.
	const FName Name(VariableName, FNAME_Find);
	if (Name.IsNone())
	{
		return;
	}
	if (const UObject* Object = GetInterfaceObject())
	{
		// Through the interface, so the content's own answer wins.
		IWGScenarioStatsInterface::Execute_GetScenarioValue(Object, Name, ValueExists, Value);
		return;
	}
	GetScenarioValue_Implementation(Name, ValueExists, Value);
}
