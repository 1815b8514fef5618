// The default bodies of the profile statistics: each reads what it needs through the context and changes nothing.

#include "SaveData/ProfileStatsInterface.h"

#include "GameDB/GameDB.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/SaveSlotKeys.h"
#include "Simulation/SimRunState.h"

#include <algorithm>

namespace
{
	// The profile keys its records by row name, so the row number is first turned into a name.
	// Null comes back for an empty map, a row outside the table or a row without a record; an
	// index of -1 arrives as 4294967295 and fails the range test. The pointer refers into the map
	// itself, so it must not outlive the entry.
	template <typename TRecord, typename TRows>
	const TRecord* FindByRowName(const TMap<FName, TRecord>& Map, const TRows& Rows, uint32 Row)
	{
		if (Map.empty() || Row >= Rows.size())
		{
			return nullptr;
		}
		const auto Found = Map.find(FName(std::string_view(Rows[Row].Name)));
		return Found != Map.end() ? &Found->second : nullptr;
	}

	// A nonzero End marks the run as a contract run. The three GetPlayerStats functions then
	// answer with empty records, while the Find functions and the reward queries still read the
	// profile.
	bool IsContractRun(const FWGStatsContext& Context)
	{
		return Context.RunState->ContractConfig.End != 0;
	}
}

namespace ProfileStats
{
	// Takes the profile directly and so skips both the completeness test and the contract run
	// test. FindUnplayedJourney relies on this to see recorded play during a contract run too.
	const FScenarioStats* FindScenarioTypeStats(const FSavedProfile& Profile, uint32 ScenarioType, const GameDB& Db)
	{
		return FindByRowName(Profile.ScenarioStats, Db.ScenarioTypes, ScenarioType);
	}

	const FPlayerScoreInfo* FindContractStats(const FSavedProfile& Profile, uint32 Contract, const GameDB& Db)
	{
		return FindByRowName(Profile.ContractStats, Db.Contracts, Contract);
	}

	const FUnlockableContractStats* FindUnlockableContractStats(const FSavedProfile& Profile,
	                                                            uint32 UnlockableContract, const GameDB& Db)
	{
		return FindByRowName(Profile.UnlockableContractStats, Db.UnlockableContracts, UnlockableContract);
	}

	// An incomplete context gives an empty map, and the same pattern holds below: each query tests
	// IsComplete before it follows the context's pointers and otherwise returns a neutral value.
	FCollectedFishMap GetCollectedFish(const FWGStatsContext& Context)
	{
		FCollectedFishMap Result;
		if (Context.IsComplete())
		{
			for (const auto& [Fish, Stats] : Context.RunState->TotalFish)
			{
				Result[FFishingFish_ID(int32(Fish))] = {Stats.first, Stats.second};
			}
		}
		return Result;
	}

	FCollectedAnimalMap GetCollectedAnimals(const FWGStatsContext& Context)
	{
		FCollectedAnimalMap Result;
		if (!Context.IsComplete())
		{
			return Result;
		}
		const GameDB& Db = *Context.GameDB;
		for (const auto& [Animal, Count] : Context.RunState->TotalAnimals)
		{
			// An animal number past the end of the table counts as not hidden and is still
			// reported, whereas GetDiscoveredCryptids drops unknown cryptids. Entries with a count
			// of zero are left out.
			const bool bHidden = Animal < Db.CollectableAnimals.size() && Db.CollectableAnimals[Animal].Hidden;
			if (Count != 0 && !bHidden)
			{
				Result[FCollectableAnimal_ID(int32(Animal))] = Count;
			}
		}
		return Result;
	}

	// Each cryptid has its own threshold: with three required encounters, a count of 2 leaves it
	// out and a count of 3 puts it in.
	FCryptidSet GetDiscoveredCryptids(const FWGStatsContext& Context)
	{
		FCryptidSet Result;
		if (!Context.IsComplete())
		{
			return Result;
		}
		const GameDB& Db = *Context.GameDB;
		for (const auto& [Cryptid, Count] : Context.RunState->CryptidEncounters)
		{
			// A cryptid the database no longer has cannot be discovered.
			if (Cryptid < Db.Cryptids.size() && uint32(Count) >= uint32(Db.Cryptids[Cryptid].RequiredEncounters))
			{
				Result.insert(FCryptid_ID(int32(Cryptid)));
			}
		}
		return Result;
	}

	// Hands on the raw counts, including those below the discovery threshold and those of cryptids
	// that are not in the table.
	FCryptidEncounterMap GetCryptidEncounters(const FWGStatsContext& Context)
	{
		FCryptidEncounterMap Result;
		if (Context.IsComplete())
		{
			for (const auto& [Cryptid, Count] : Context.RunState->CryptidEncounters)
			{
				Result[FCryptid_ID(int32(Cryptid))] = Count;
			}
		}
		return Result;
	}

	// Derives the reward states from the score and stores nothing. With targets of 1000, 2000 and
	// 3000 and a best of 2500, the first two come back as PreviouslyRecieved and the third as
	// NotRecieved.
	TArray<FWeeklyRewardState> GetWeeklyRewards(const FWGStatsContext& Context,
	                                            const FDateTime& WeeklyChallengeStartTime)
	{
		TArray<FWeeklyRewardState> Result;
		if (!Context.IsComplete())
		{
			return Result;
		}
		const GameDB& Db = *Context.GameDB;
		// The given start time and the time of the latest weekly challenge go through the same
		// computation, so equal period numbers mean that the player's latest challenge belongs to
		// the week asked about. Otherwise Best stays 0 and no positive target counts as reached.
		const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(WeeklyChallengeStartTime, 0, Db);
		const FWeeklyChallengeDetails Last =
		    ComputeWeeklyChallengeDetails(Seconds2020ToDateTime(Context.Profile->MostRecentWeeklyChallengeTime), 0, Db);
		int32 Best = 0;
		const uint32 Scenario = uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario);
		if (Details.PeriodNumber == Last.PeriodNumber && Scenario < Db.Scenarios.size())
		{
			if (const FScenarioStats* Stats =
			        FindScenarioTypeStats(*Context.Profile, uint32(Db.Scenarios[Scenario].Type), Db))
			{
				Best = Stats->HighScores.Total;
			}
		}
		for (const FWeeklyChallengeReward& Reward : Details.Rewards)
		{
			Result.push_back({Reward.TargetScore <= Best ? EWeeklyRewardRecieveState::PreviouslyRecieved
			                                             : EWeeklyRewardRecieveState::NotRecieved,
			                  Reward});
		}
		// Orders the rewards by rising target; equal targets keep the order they have in Details.
		std::stable_sort(Result.begin(), Result.end(), [](const FWeeklyRewardState& A, const FWeeklyRewardState& B) {
			return A.RewardInfo.TargetScore < B.RewardInfo.TargetScore;
		});
		return Result;
	}

	// Returns a copy, which lets the fishing journey's high scores be replaced without touching
	// the profile. A type without a record returns early, so a leaderboard score alone does not
	// produce statistics.
	FScenarioStats GetPlayerStatsForScenario(const FWGStatsContext& Context, FScenarioType_ID ScenarioTypeID)
	{
		if (!Context.IsComplete() || IsContractRun(Context))
		{
			return {};
		}
		const GameDB& Db = *Context.GameDB;
		const FScenarioStats* Stats = FindScenarioTypeStats(*Context.Profile, uint32(ScenarioTypeID.GetIndex()), Db);
		if (Stats == nullptr)
		{
			return {};
		}
		FScenarioStats Result = *Stats;
		if (ScenarioTypeID.GetIndex() == Db.GlobalScenarioTypes.GoneFishin)
		{
			// The fishing journey's high scores are those of this week's region's leaderboard.
			const FDateTime Now = UWGGameInstance::GetFishingCurrentTime(Context.Owner);
			const uint32 Region = uint32(ComputeActiveWeeklyRegion(Db, Now).FishingConfigRegion.GetIndex());
			// Cleared before the lookup, so a week without a score shows empty high scores instead
			// of the journey's general ones. The other fields of the record stay as they were.
			Result.HighScores = {};
			if (Region < Db.FishingConfigWeeklyRegions.size())
			{
				const auto Found = Context.Profile->AdditionalLeaderboardScores.find(
				    uint32(Db.FishingConfigWeeklyRegions[Region].LeaderboardOverride));
				if (Found != Context.Profile->AdditionalLeaderboardScores.end())
				{
					Result.HighScores = Found->second;
				}
			}
		}
		return Result;
	}

	// The profile stores just the score information; it is wrapped here into the type that callers
	// expect. No record and an empty record look the same to the caller.
	FContractStats GetPlayerStatsForContract(const FWGStatsContext& Context, FContract_ID ContractID)
	{
		if (!Context.IsComplete() || IsContractRun(Context))
		{
			return {};
		}
		const FPlayerScoreInfo* Found =
		    FindContractStats(*Context.Profile, uint32(ContractID.GetIndex()), *Context.GameDB);
		return Found != nullptr ? FContractStats{*Found} : FContractStats{};
	}

	FUnlockableContractStats GetPlayerStatsForUnlockableContract(const FWGStatsContext& Context,
	                                                             FUnlockableContract_ID UnlockableContractID)
	{
		if (!Context.IsComplete() || IsContractRun(Context))
		{
			return {};
		}
		const FUnlockableContractStats* Found =
		    FindUnlockableContractStats(*Context.Profile, uint32(UnlockableContractID.GetIndex()), *Context.GameDB);
		return Found != nullptr ? *Found : FUnlockableContractStats{};
	}

	// Returns one entry for every gallery row, not just the owned ones, with the position equal to
	// the item number. CanSpendGalleryTokens treats New and Seen as owned, so the Unlocked state
	// given here to items that are not free by default marks those still to be bought.
	TArray<FGalleryItemInfo> GetUnlockedGalleryItems(const FWGStatsContext& Context)
	{
		TArray<FGalleryItemInfo> Result;
		if (!Context.IsComplete())
		{
			return Result;
		}
		const GameDB& Db = *Context.GameDB;
		Result.resize(Db.GalleryItems.size());
		for (size_t Item = 0; Item < Result.size(); ++Item)
		{
			Result[Item] = {FGalleryItem_ID(int32(Item)), Db.GalleryItems[Item].UnlockedByDefault
			                                                  ? EAchievementVisualState::Seen
			                                                  : EAchievementVisualState::Unlocked};
		}
		// Entries from the profile replace the defaults, so this loop has to run second. An entry
		// for an item outside the table is ignored, and of two entries for one item the later
		// wins.
		for (const FGalleryItemInfo& Entry : Context.Profile->GalleryItems)
		{
			if (uint32(Entry.ItemID.GetIndex()) < Result.size())
			{
				Result[uint32(Entry.ItemID.GetIndex())] = Entry;
			}
		}
		return Result;
	}

	// The completeness test comes first because the arguments of the second call already
	// dereference the context's pointers.
	bool HasRecievedRewardForContract(const FWGStatsContext& Context, const FContractLaunchSettings& ContractSettings)
	{
		return Context.IsComplete() &&
		       HasReceivedContractReward(*Context.Profile, *Context.GameDB,
		                                 uint32(ContractSettings.Scenario.GetIndex()), ContractSettings.ContractConfig);
	}

	// Unlike GetPlayerStatsForUnlockableContract, this also answers during a contract run. A
	// contract without a record counts as not rewarded.
	bool HasRecievedRewardForUnlockableContract(const FWGStatsContext& Context,
	                                            FUnlockableContract_ID UnlockableContractID)
	{
		if (!Context.IsComplete())
		{
			return false;
		}
		const FUnlockableContractStats* Found =
		    FindUnlockableContractStats(*Context.Profile, uint32(UnlockableContractID.GetIndex()), *Context.GameDB);
		return Found != nullptr && Found->RewardReceived;
	}

	bool IsUnlockableContractUnlocked(const FWGStatsContext& Context, FUnlockableContract_ID UnlockableContractID)
	{
		if (!Context.IsComplete())
		{
			return false;
		}
		const TArray<FUnlockableContract_ID>& Unlocked = Context.Profile->UnlockableContracts;
		return std::find(Unlocked.begin(), Unlocked.end(), UnlockableContractID) != Unlocked.end();
	}

	EWeeklyCommunityGoalTeams GetCommunityGoalTeam(const FWGStatsContext& Context)
	{
		return Context.IsComplete()
		           ? GetCommunityGoalTeamForCurrentPeriod(Context.Owner, *Context.RunState, *Context.GameDB)
		           : EWeeklyCommunityGoalTeams::None;
	}

	FCommunityGoalResults GetCommunityGoalCurrentResults(const FWGStatsContext& Context)
	{
		return Context.IsComplete()
		           ? ComputeCommunityGoalCurrentResults(*Context.GameDB, *Context.RunState, *Context.Profile)
		           : FCommunityGoalResults{};
	}

	FCommunityGoalResults GetCommunityGoalPriorResults(const FWGStatsContext& Context)
	{
		return Context.IsComplete()
		           ? ComputeCommunityGoalPriorResults(*Context.GameDB, *Context.RunState, *Context.Profile)
		           : FCommunityGoalResults{};
	}

	bool IsMainMenuMusicShuffled(const FWGStatsContext& Context)
	{
		return Context.IsComplete() && Context.Profile->IsMainMenuMusicShuffled;
	}

	EAumbraActions_Music GetMainMenuMusic(const FWGStatsContext& Context)
	{
		return EAumbraActions_Music(Context.IsComplete() ? Context.Profile->MainMenuMusic : DefaultMainMenuMusic);
	}

	FGalleryItem_ID GetActiveVisualFilter(const FWGStatsContext& Context)
	{
		return FGalleryItem_ID(Context.IsComplete() ? int32(Context.Profile->VisualFilter) : 0);
	}

	int32 GetGalleryTokens(const FWGStatsContext& Context)
	{
		// The balance is unsigned; a reading past int32 stays at its largest value rather than turning negative.
		return Context.IsComplete() ? int32(std::min<uint32>(Context.Profile->GalleryTokens, INT32_MAX)) : 0;
	}

	// An incomplete context gives 0, which is also the number of the table's first row, so a
	// caller cannot tell the two apart from the result.
	FCommunityChallengePeriodSetting_ID GetCommunityGoalConfiguration(const FWGStatsContext& Context)
	{
		return FCommunityChallengePeriodSetting_ID(
		    Context.IsComplete() ? int32(Context.RunState->CommunityGoalConfiguration) : 0);
	}

	// Both outputs are set before the test so that they hold a value on every path. The unsigned
	// totals are capped before the cast: 3,000,000,000 reads as 2,147,483,647 and not as
	// -1,294,967,296.
	void GetCommunityGoalWins(const FWGStatsContext& Context, int32& CentralWins, int32& UnionWins)
	{
		CentralWins = 0;
		UnionWins = 0;
		if (Context.IsComplete())
		{
			CentralWins = int32(std::min<uint32>(Context.Profile->CommunityGoalCentralWins, INT32_MAX));
			UnionWins = int32(std::min<uint32>(Context.Profile->CommunityGoalUnionWins, INT32_MAX));
		}
	}

	ECommunityGoalStatus GetCommunityGoalEventStatus(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? ComputeCommunityGoalEventStatus(*Context.GameDB, *Context.RunState,
		                                                              UWGCommunityGoal::GetCommunityGoalCurrentTime())
		                            : ECommunityGoalStatus::NotAllowed;
	}

	// A setting counts as enabled when it has an entry at all, even one with an empty text. An
	// absent setting gives false and an empty string.
	void GetAccessibilitySetting(const FWGStatsContext& Context, EAccessibilitySetting Setting, bool& bIsEnabled,
	                             FString& Value)
	{
		bIsEnabled = false;
		Value = FString();
		if (!Context.IsComplete())
		{
			return;
		}
		const auto Found = Context.RunState->AccessibilitySettings.find(uint32(Setting));
		if (Found != Context.RunState->AccessibilitySettings.end())
		{
			bIsEnabled = true;
			// The stored text is UTF-8 and stays so; narrowing it would turn every non-ASCII letter into "?".
			Value = FString(Found->second);
		}
	}

	// Shares its whole path with the debug query, so a change to DebugGetNotifications changes the
	// regular schedule as well.
	void GetNotifications(const FWGStatsContext& Context, const FDateTime& FromUTC, const FDateTime& ToUTC,
	                      TArray<FNotificationInstance>& Notifications)
	{
		DebugGetNotifications(Context, FromUTC, ToUTC, Notifications, EDebugNotificationConditionOverride::None);
	}

	// A stored time of 0 means that nothing was posted yet. The returned date is then just the
	// conversion of 0 seconds, so callers have to look at bHasPreviouslyPosted before using it.
	FDateTime GetLastNotifcationPostTime(const FWGStatsContext& Context, bool& bHasPreviouslyPosted)
	{
		const uint32 Posted = Context.IsComplete() ? Context.Profile->LastNotificationPostTime : 0;
		bHasPreviouslyPosted = Posted != 0;
		return Seconds2020ToDateTime(Posted);
	}

	FUnviewedContent GetUnviewedContent(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? Context.Profile->UnviewedContent : FUnviewedContent{};
	}

	bool HasProgressMarker(const FWGStatsContext& Context, EPlayerProgressMarkers Marker)
	{
		return Context.IsComplete() && Context.Profile->ProgressMarkers.count(uint32(Marker)) != 0;
	}

	FStepTrackerSaveData GetStepTrackerData(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? Context.Profile->StepTrackerData : FStepTrackerSaveData{};
	}
}

// Returns a reference into Flags, so the caller can set the flag as well as read it; the reference
// must not outlive Flags.
bool& GetScoreFlag(FPlayerScoreFlags& Flags, EScoreTypes ScoreType)
{
	switch (ScoreType)
	{
	case EScoreTypes::Travel: return Flags.bTravel;
	case EScoreTypes::Time: return Flags.bTime;
	case EScoreTypes::Character: return Flags.bCharacter;
	case EScoreTypes::Money: return Flags.bMoney;
	case EScoreTypes::FinalLocation: return Flags.bFinalLocation;
	case EScoreTypes::Special: return Flags.bSpecial;
	case EScoreTypes::AnimalsFound: return Flags.bAnimalsFound;
	case EScoreTypes::Scenario: return Flags.bScenario;
	case EScoreTypes::WagonCondition: return Flags.bWagonCondition;
	}
	// Reached by a value that has no case above. The function must return a reference to
	// something, so such a value reads and writes the travel flag; a new score type needs its own
	// case.
	return Flags.bTravel;
}

// Each WG_PROFILE_STATS_EVENT entry in the included list becomes one WG_STATS_DEFINE_EVENT for the
// interface. The macro has to be defined before the include, and is undefined afterwards so that
// the list can be expanded differently elsewhere.
#define WG_PROFILE_STATS_EVENT(Result, Name, Const, Params, Args) \
	WG_STATS_DEFINE_EVENT(IWGProfileStatsInterface, ProfileStats, Result, Name, Const, Params, Args)
#include "SaveData/ProfileStatsEvents.inc"
#undef WG_PROFILE_STATS_EVENT
