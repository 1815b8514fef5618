// The edits of unlockable contracts, their bounty conditions and the community-goal membership.

#include "SaveTextEditBodies.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SavedGameStats.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRunState.h"

#include <algorithm>

namespace
{
	// Compares row numbers as unsigned values by a walk over the profile's bought list.
	// BuyUnlockableContract relies on it to keep that list free of duplicates.
	bool IsBought(const FSavedProfile& Profile, uint32 Contract)
	{
		return std::any_of(Profile.UnlockableContracts.begin(), Profile.UnlockableContracts.end(),
		                   [&](const FUnlockableContract_ID& Id) { return uint32(Id.GetIndex()) == Contract; });
	}

	// Looks the set up with find rather than operator[], so asking about an absent set adds no
	// empty entry to the map; an absent set simply holds nothing.
	bool HoldsCondition(const FBountyConditionMap& Map, uint32 Set, uint32 Condition)
	{
		const auto Found = Map.find(FContractBountyConditionSet_ID(int32(Set)));
		return Found != Map.end() &&
		       std::any_of(Found->second.begin(), Found->second.end(), [&](const FContractBountyCondition_ID& Id) {
			       return uint32(Id.GetIndex()) == Condition;
		       });
	}

	/** The record of a contract row of the table; null for a row outside it (nothing is recorded for it). */
	FUnlockableContractStats* ContractRecord(FSaveEditRecords& Records, uint32 Contract)
	{
		// The bound is tested before the record is fetched: with 10 contract rows, row 9 gets a
		// record and row 10 gets null. A row taken from the edit's arguments must pass through
		// here first.
		return Contract < Records.Db.UnlockableContracts.size()
		           ? &FindOrAddUnlockableContractRecord(Records.Profile, Contract, Records.Db)
		           : nullptr;
	}

	using FConditionsOf = FBountyConditionMap FUnlockableContractStats::*;

	// The member pointer picks the reached or the failed map, so one body serves both. Asking is
	// not free of effects: a valid row without a record gets one through ContractRecord.
	bool IsConditionRecorded(FSaveEditRecords& Records, const FSaveEditArgs& Args, FConditionsOf Conditions)
	{
		FUnlockableContractStats* Record = ContractRecord(Records, Args.Row);
		return Record != nullptr && HoldsCondition(Record->*Conditions, Args.Set, Args.Condition);
	}

	// Refuses a condition the set already holds, which keeps each condition once in its list. The
	// set's entry is created by its first condition.
	bool RecordCondition(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results,
	                     FConditionsOf Conditions)
	{
		FUnlockableContractStats* Record = ContractRecord(Records, Args.Row);
		if (Record == nullptr || HoldsCondition(Record->*Conditions, Args.Set, Args.Condition))
		{
			return false;
		}
		(Record->*Conditions)[FContractBountyConditionSet_ID(int32(Args.Set))].push_back(
		    FContractBountyCondition_ID(int32(Args.Condition)));
		Results.bSuccessful = true;
		return true;
	}

	/** A recorded condition clears its whole set; one never recorded changes nothing. */
	bool ResetConditionSet(FSaveEditRecords& Records, const FSaveEditArgs& Args, FConditionsOf Conditions)
	{
		// This test also proves that the record exists, so the ContractRecord result below can be
		// dereferenced.
		if (!IsConditionRecorded(Records, Args, Conditions))
		{
			return false;
		}
		(ContractRecord(Records, Args.Row)->*Conditions).erase(FContractBountyConditionSet_ID(int32(Args.Set)));
		return true;
	}

	/** A contract's stars: its condition sets with at least one reached condition. */
	uint32 Stars(const FUnlockableContractStats& Record)
	{
		// Counts sets, not conditions: sets holding {2}, {} and {1, 4} give 2 stars, since the
		// empty one is passed over.
		return uint32(std::count_if(Record.ReachedBountyConditions.begin(), Record.ReachedBountyConditions.end(),
		                            [](const auto& Entry) { return !Entry.second.empty(); }));
	}

	/** Both flags of a bought contract that are set once: the reward taken and the purchase seen. */
	bool SetOnceFlag(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results,
	                 bool FUnlockableContractStats::*Flag)
	{
		// The purchase is tested before the record is fetched, so a refused call for an unbought
		// contract adds no record.
		if (!IsBought(Records.Profile, Args.Row))
		{
			return false;
		}
		FUnlockableContractStats* Record = ContractRecord(Records, Args.Row);
		// A flag already set refuses the call, which is what stops a second reward for the same
		// contract.
		if (Record == nullptr || Record->*Flag)
		{
			return false;
		}
		Record->*Flag = true;
		Results.bSuccessful = true;
		return true;
	}
}

// A tie goes to the Union side: 500 against 500 leaves bCentralAhead false, so Central loses and
// the other team wins. Every team value but CentralRailroad takes the Union answer, None included,
// so callers must sort out None first.
bool CommunityGoalTeamWon(EWeeklyCommunityGoalTeams Team, int64 UnionProgress, int64 CentralProgress)
{
	const bool bCentralAhead = CentralProgress > UnionProgress;
	return Team == EWeeklyCommunityGoalTeams::CentralRailroad ? bCentralAhead : !bCentralAhead;
}

namespace SaveEdits
{
	bool BuyUnlockableContract(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		FSavedProfile& Profile = Records.Profile;
		// The row test stands first because the table is indexed with the row just below.
		if (Args.Row >= Records.Db.UnlockableContracts.size() || IsBought(Profile, Args.Row))
		{
			return false;
		}
		const int64 Price = Records.Db.UnlockableContracts[Args.Row].GalleryTokensPrice;
		// A negative price marks a contract that cannot be bought here. The comparison is made in
		// 64 bits, and having at least the price keeps the unsigned subtraction below from
		// wrapping: 30 tokens against a price of 50 is refused, 50 against 50 leaves 0.
		if (Price < 0 || int64(Profile.GalleryTokens) < Price)
		{
			return false;
		}
		Results.bSuccessful = true;
		Profile.UnlockableContracts.push_back(FUnlockableContract_ID(int32(Args.Row)));
		Profile.GalleryTokens -= uint32(Price);
		FProfileAchievementContext Context(*Records.Run, Records.Db);
		SetNamedAchievementProgressAndNotify(Context, "OneUnlockableContract", 1);
		// The progress is the whole number of bought contracts, so the new one has to be in the
		// list by now.
		SetNamedAchievementProgressAndNotify(Context, "AllUnlockableContracts",
		                                     uint32(Profile.UnlockableContracts.size()));
		// Copied only after both achievements are set, so that the caller receives the events of
		// either.
		CopyAchievementEvents(Context, Results.Events);
		return true;
	}

	bool RewardPlayerForUnlockableContract(FSaveEditRecords& Records, const FSaveEditArgs& Args,
	                                       FSaveEditResults& Results)
	{
		// The flag is set before the tokens are paid, and its success also shows that the row lies
		// inside the table, which the indexing below needs.
		if (!SetOnceFlag(Records, Args, Results, &FUnlockableContractStats::RewardReceived))
		{
			return false;
		}
		Records.Profile.GalleryTokens = AddGalleryTokens(
		    Records.Profile.GalleryTokens, Records.Db.UnlockableContracts[Args.Row].BountyGalleryTokensAwarded);
		return true;
	}

	bool MarkPurchasedContractAsSeen(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		return SetOnceFlag(Records, Args, Results, &FUnlockableContractStats::IsPurchaseSeen);
	}

	bool IsBountyConditionReached(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		// The answer goes out in bSuccessful; the return value is false even when the condition is
		// recorded.
		Results.bSuccessful = IsConditionRecorded(Records, Args, &FUnlockableContractStats::ReachedBountyConditions);
		return false;
	}

	bool SetBountyConditionReached(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		// The reached and failed maps are independent: recording a condition in one leaves the
		// other as it was.
		return RecordCondition(Records, Args, Results, &FUnlockableContractStats::ReachedBountyConditions);
	}

	bool IsBountyConditionFailed(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		Results.bSuccessful = IsConditionRecorded(Records, Args, &FUnlockableContractStats::FailedBountyConditions);
		return false;
	}

	bool SetBountyConditionFailed(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		return RecordCondition(Records, Args, Results, &FUnlockableContractStats::FailedBountyConditions);
	}

	bool ResetReachedBountyConditions(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		// The results are not touched, so only the return value tells whether a set was cleared.
		return ResetConditionSet(Records, Args, &FUnlockableContractStats::ReachedBountyConditions);
	}

	bool ResetFailedBountyConditions(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return ResetConditionSet(Records, Args, &FUnlockableContractStats::FailedBountyConditions);
	}

	bool ReceiveBountyConditionsAchievements(FSaveEditRecords& Records, const FSaveEditArgs&, FSaveEditResults& Results)
	{
		// Every unlockable contract gets its record here, bought or not, as the menus expect to find one.
		uint32 Most = 0;
		uint32 Sum = 0;
		for (uint32 Contract = 0; Contract < Records.Db.UnlockableContracts.size(); ++Contract)
		{
			// The dereference holds because the loop stays inside the table, the one case where
			// ContractRecord gives no null.
			const uint32 Count = Stars(*ContractRecord(Records, Contract));
			Most = std::max(Most, Count);
			Sum += Count;
		}
		FProfileAchievementContext Context(*Records.Run, Records.Db);
		// Stars of 3, 1 and 0 on three contracts give 3 as the best single contract here and 4 as
		// the sum below.
		SetNamedAchievementProgressAndNotify(Context, "ThreeStarsForAnyUnlockableContract", Most);
		SetNamedAchievementProgressAndNotify(Context, "ThreeStarsForAllUnlockableContracts", Sum);
		CopyAchievementEvents(Context, Results.Events);
		return true;
	}

	bool SetCommunityGoalTeam(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		FSimRunState& Run = *Records.Run;
		// The flag overrides both conditions. Without it a team can be chosen only while the goal
		// is active and no team has been chosen yet, so a member cannot switch sides.
		const bool bAllowed =
		    Args.bFlag || (ComputeCommunityGoalEventStatus(Records.Db, Run, Args.Time) == ECommunityGoalStatus::Active &&
		                   Run.CommunityGoalTeam == uint32(EWeeklyCommunityGoalTeams::None));
		if (!bAllowed)
		{
			return false;
		}
		Run.CommunityGoalTeam = Args.Row;
		// Choosing None is leaving, and a run without a team carries a join date of 0.
		Run.CommunityGoalJoinDate =
		    Args.Row == uint32(EWeeklyCommunityGoalTeams::None) ? 0 : DateTimeToSeconds2020(Args.Time);
		Run.CommunityGoalContributions = 0;
		Run.CommunityGoalGlobalContributions = 0;
		Results.bSuccessful = true;
		return true;
	}

	bool CompletePreviousCommunityGoal(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		const GameDB& Db = Records.Db;
		FSimRunState& Run = *Records.Run;
		FSavedProfile& Profile = Records.Profile;
		// Worked out before anything changes, because the run's progress is reset at the end of
		// this edit.
		const FCommunityGoalResults Prior = ComputeCommunityGoalPriorResults(Db, Run, Profile, Args.Time);
		if (Prior.Team == EWeeklyCommunityGoalTeams::None)
		{
			return false;
		}
		const bool bWon = CommunityGoalTeamWon(Prior.Team, Prior.UnionRailroadProgress, Prior.CentralRailroadProgress);
		const uint32 Challenge = uint32(Prior.ChallengeID.GetIndex());
		// A challenge outside the table has a target of 0, which any progress of 0 or more meets.
		const int64 Target = Challenge < Db.CommunityGoalChallenges.size()
		                         ? int64(Db.CommunityGoalChallenges[Challenge].PersonalTarget)
		                         : 0;
		FCommunityGoalRewards& Rewards = Results.Rewards;
		Rewards = {};
		// Reaching the target exactly is enough: with a target of 1000, progress of 1000 is paid
		// and 999 leaves the rewards empty.
		if (int64(Prior.PersonalProgress) >= Target)
		{
			Rewards = bWon ? Prior.WinningTeamRewards : Prior.LosingTeamRewards;
		}
		// The achievement depends on the team's win alone, not on the personal target. Its events
		// go into Rewards, so this must follow the assignment above, which would overwrite them.
		if (bWon)
		{
			FProfileAchievementContext Context(Run, Db);
			AddAchievementProgress(Context, uint32(Db.GlobalCommunityChallengeSettings.WiningTeamAchievement), 1);
			CopyAchievementEvents(Context, Rewards);
		}
		Profile.GalleryTokens = AddGalleryTokens(Profile.GalleryTokens, Rewards.GalleryTokensRecieved);
		Profile.CommunityGoalCentralWins = AddGalleryTokens(Profile.CommunityGoalCentralWins, Rewards.CentralWins);
		Profile.CommunityGoalUnionWins = AddGalleryTokens(Profile.CommunityGoalUnionWins, Rewards.UnionWins);
		// Wagons are unlocked in the run, while tokens and win counts belong to the profile.
		for (const FWagon_ID& Wagon : Rewards.Wagons)
		{
			Run.WagonsUnlocked.insert(uint32(Wagon.GetIndex()));
		}
		// Left until the rewards are paid; the prior results were computed from this run's state.
		ResetChallengeProgress(Db, Run, false);
		Results.bSuccessful = true;
		return true;
	}

	bool SetCommunityGoalConfiguration(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		FSimRunState& Run = *Records.Run;
		// When Assign returns false the membership stays as it is. Otherwise team, join date and
		// contributions are cleared, since they belonged to the configuration just replaced.
		if (!Assign(Run.CommunityGoalConfiguration, Args.Row))
		{
			return false;
		}
		Run.CommunityGoalTeam = uint32(EWeeklyCommunityGoalTeams::None);
		Run.CommunityGoalJoinDate = 0;
		Run.CommunityGoalContributions = 0;
		Run.CommunityGoalGlobalContributions = 0;
		Results.bSuccessful = true;
		return true;
	}
}
