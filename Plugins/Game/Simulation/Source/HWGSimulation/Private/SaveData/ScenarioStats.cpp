// The default bodies of the scenario statistics, over the run state, the databases and the visuals of the context.

#include "SaveData/ScenarioStatsInterface.h"
#include "GameMode/GameModeRunStart.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "SaveData/RunVisuals.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimPartyMember.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <atomic>

namespace
{
	// Null until SetBuildCharacterDataFunction is called; GetCharacterDataThisRun then answers
	// with default data. Atomic, so setting it on one thread while another reads it is no data
	// race.
	std::atomic<FBuildCharacterDataFunction> GBuildCharacterData{nullptr};

	/** Whole days from 1 January 1 to 1 January of Year, Gregorian. */
	int64 DaysBeforeYear(uint32 Year)
	{
		// Widened to signed 64 bits before the subtraction, so year 0 gives -1 instead of
		// wrapping. For 1849, Y is 1848 and the sum is 674520 + 462 - 18 + 4 = 674968.
		const int64 Y = int64(Year) - 1;
		return Y * 365 + Y / 4 - Y / 100 + Y / 400;
	}

	int64 DayNumber(const FSimDate& Date)
	{
		// Seconds counts from the start of the year; the whole-number division drops the time of
		// day.
		return DaysBeforeYear(Date.Year) + Date.Seconds / SecondsPerDay;
	}

	/** Part of Whole in whole percent; the product is taken in 64 bits so that large counts do not wrap. */
	int32 Percent(uint32 Part, uint32 Whole)
	{
		// Rounds down: 2 of 3 gives 66. Whole must not be zero, and both callers return early when
		// it is.
		return int32(uint64(Part) * 100 / Whole);
	}

	TArray<FString> ToStrings(const std::vector<std::string>& Bytes)
	{
		// The texts are UTF-8 and stay so.
		TArray<FString> Result;
		Result.reserve(Bytes.size());
		for (const std::string& Text : Bytes)
		{
			Result.push_back(FString(Text));
		}
		return Result;
	}

	FContractBountyConditionParams ToParams(const FActiveBountyCondition& Condition)
	{
		return {FUnlockableContract_ID(int32(Condition.ContractID)),
		        FContractBountyConditionSet_ID(int32(Condition.BountyConditionSetID)),
		        FContractBountyCondition_ID(int32(Condition.BountyConditionID)), ToStrings(Condition.ConditionStringParams),
		        Condition.ConditionNumericParams};
	}

	// Adds to what Params already holds, so several modifiers can be gathered in one. A caller
	// that wants a single modifier's values must empty Params first.
	void AppendModifier(FContractModifierParams& Params, const FActiveContractModifier& Modifier)
	{
		for (FString& Text : ToStrings(Modifier.StringParams))
		{
			Params.StringParams.push_back(std::move(Text));
		}
		Params.NumericParams.insert(Params.NumericParams.end(), Modifier.NumericParams.begin(),
		                            Modifier.NumericParams.end());
	}
}

// Passing null brings back the default character data.
void SetBuildCharacterDataFunction(FBuildCharacterDataFunction Function)
{
	GBuildCharacterData = Function;
}

namespace ScenarioStats
{
	FCharacterData DefaultCharacterData()
	{
		FCharacterData Data;
		Data.bIsAlive = true;
		Data.bIsAbandoned = false;
		Data.bCanBeHealedByHerbal = true;
		Data.bCanBeScaredByBullet = true;
		return Data;
	}

	// Counts changes of day, not spans of 24 hours: from 23:00 on 31 December 1848 to 01:00 on 1
	// January 1849 is 674968 - 674967 = 1 day.
	int32 GetDaysOnTrailThisRun(const FWGStatsContext& Context)
	{
		if (!Context.IsComplete())
		{
			return 0;
		}
		// Game midnights passed, the years counted too: a run across New Year keeps counting up.
		return int32(DayNumber(Context.RunState->DateTime) - DayNumber(Context.RunState->StartTime));
	}

	int32 GetEventsEncounteredThisRun(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? int32(Context.RunState->EventsCompleteThisRun) : 0;
	}

	void GetAnimalsCollectedThisRun(const FWGStatsContext& Context, int32& Common, int32& Rare)
	{
		Common = 0;
		Rare = 0;
		if (!Context.IsComplete())
		{
			return;
		}
		const GameDB& Db = *Context.GameDB;
		const std::vector<int32>& Collected = Context.RunState->AnimalsCollectedThisRun;
		// The run's counts and the database table may differ in length; only animals present in
		// both are counted.
		for (size_t Animal = 0; Animal < Db.CollectableAnimals.size() && Animal < Collected.size(); ++Animal)
		{
			// An animal tied to no achievement, which the table marks with the null achievement,
			// is common; one with an achievement is rare. Collected counts of 3 and 2, with only
			// the second animal tied to one, give Common 3 and Rare 2.
			const bool bCommon = Db.CollectableAnimals[Animal].Achievement == Db.GlobalNulls.GuidebookAchievement;
			(bCommon ? Common : Rare) += Collected[Animal];
		}
	}

	int32 GetFoodConsumedThisRun(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? int32(Context.RunState->FoodConsumedThisRun) : 0;
	}

	int32 GetHuntingAccuracyThisRun(const FWGStatsContext& Context)
	{
		// -1 means there is no accuracy to show, as opposed to 0 when every shot missed. The early
		// return also keeps Percent from dividing by zero.
		if (!Context.IsComplete() || Context.RunState->HuntingShotsFired == 0)
		{
			return -1;
		}
		return Percent(Context.RunState->HuntingShotsHit, Context.RunState->HuntingShotsFired);
	}

	int32 GetFishCaughtThisRun(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? int32(Context.RunState->FishCaughtThisRun) : 0;
	}

	int32 GetStatsDiscoveredThisRun(const FWGStatsContext& Context)
	{
		if (!Context.IsComplete())
		{
			return 0;
		}
		int32 Discovered = 0;
		for (const StatSettingsRow& Row : Context.GameDB->StatSettings)
		{
			// A stat revealed by default is no discovery. The range test comes before the name is
			// used as an index into StatRevealed.
			if (Row.DefaultReveal || uint32(Row.Name) >= SimStatCount)
			{
				continue;
			}
			for (const FPartyMember& Member : Context.RunState->Characters)
			{
				// Counted per party member: one stat revealed for three members adds 3.
				Discovered += Member.StatRevealed[Row.Name] ? 1 : 0;
			}
		}
		return Discovered;
	}

	int32 GetSkillChecksPercentageThisRun(const FWGStatsContext& Context)
	{
		// No checks performed reads as a perfect 100, unlike hunting accuracy, which answers -1
		// when there is nothing to measure.
		if (!Context.IsComplete() || Context.RunState->SkillChecksPerformed == 0)
		{
			return 100;
		}
		return Percent(Context.RunState->SkillChecksSucceeded, Context.RunState->SkillChecksPerformed);
	}

	int32 GetQuestsCompletedThisRun(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? int32(Context.RunState->SuccessfulQuests) : 0;
	}

	int32 GetCharacterCountThisRun(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? int32(Context.RunState->Characters.size()) : 0;
	}

	FCharacterData GetCharacterDataThisRun(const FWGStatsContext& Context, int32 Index)
	{
		// Loaded once, so the null test and the call below use the same function even if another
		// thread replaces it in between.
		const FBuildCharacterDataFunction Build = GBuildCharacterData;
		// The same index picks the member and its visuals, so it must lie inside both lists. The
		// test for a negative index has to come before the casts to size_t, which would turn it
		// into a huge number.
		if (!Context.IsComplete() || Build == nullptr || Index < 0 ||
		    size_t(Index) >= Context.Visuals->Characters.size() || size_t(Index) >= Context.RunState->Characters.size())
		{
			return DefaultCharacterData();
		}
		return Build(*Context.GameDB, Context.RunState->Characters[size_t(Index)],
		             Context.Visuals->Characters[size_t(Index)]);
	}

	FOxenCounts GetOxenCountsThisRun(const FWGStatsContext& Context)
	{
		return Context.IsComplete() ? FOxenCounts{int32(Context.RunState->OxenCount),
		                                          int32(Context.RunState->OxenExhaustedCount)}
		                            : FOxenCounts{};
	}

	FWagonDamage GetWagonDamageThisRun(const FWGStatsContext& Context)
	{
		FWagonDamage Damage;
		if (Context.IsComplete())
		{
			// Each slot holds a damage value: 1 counts as weakened, 2 as exposed, and other values
			// are not counted. Slots of 0, 1, 2, 1 give 2 weakened and 1 exposed.
			const std::vector<uint32>& Slots = Context.RunState->WagonDamage;
			Damage.WeakenedSlots = int32(std::count(Slots.begin(), Slots.end(), 1u));
			Damage.ExposedSlots = int32(std::count(Slots.begin(), Slots.end(), 2u));
		}
		return Damage;
	}

	bool IsContract(const FWGStatsContext& Context, FContract_ID& ContractID)
	{
		if (!Context.IsComplete())
		{
			return false;
		}
		// The id is written even when the result is false because End is 0, so callers must go by
		// the return value. IsUnlockableContract writes its id only when it returns true.
		ContractID = FContract_ID(int32(Context.RunState->ContractConfig.ID));
		return Context.RunState->ContractConfig.End != 0;
	}

	bool IsUnlockableContract(const FWGStatsContext& Context, FUnlockableContract_ID& UnlockableContractID)
	{
		if (!Context.IsComplete())
		{
			return false;
		}
		const FActiveContractConfig& Config = Context.RunState->ContractConfig;
		if (Config.End == 0 || !Config.HasBountyConditions())
		{
			return false;
		}
		UnlockableContractID = FUnlockableContract_ID(int32(Config.UnlockableContractID));
		return true;
	}

	bool HasContractModifier(const FWGStatsContext& Context, EContractModifierType ModifierType)
	{
		return Context.IsComplete() && Context.RunState->ContractConfig.HasModifier(uint32(ModifierType));
	}

	void GetContractModifierParameters(const FWGStatsContext& Context, EContractModifierType ModifierType,
	                                   bool& HasModifier, FContractModifierParams& Params)
	{
		HasModifier = false;
		if (!Context.IsComplete())
		{
			return;
		}
		for (const FActiveContractModifier& Modifier : Context.RunState->ContractConfig.Modifiers)
		{
			// The search does not stop at the first match: two modifiers of this type with the
			// numbers 5 and 7 leave both in Params, in that order, after anything the caller
			// already had there.
			if (Modifier.Type == uint32(ModifierType))
			{
				HasModifier = true;
				AppendModifier(Params, Modifier);
			}
		}
	}

	FContractModifierMap GetContractModifiers(const FWGStatsContext& Context)
	{
		FContractModifierMap Result;
		if (Context.IsComplete())
		{
			for (const FActiveContractModifier& Modifier : Context.RunState->ContractConfig.Modifiers)
			{
				FContractModifierParams& Params = Result[EContractModifierType(Modifier.Type)];
				// Emptied for each modifier, so when a type occurs twice the last one stands,
				// where GetContractModifierParameters would join the two.
				Params = {};
				AppendModifier(Params, Modifier);
			}
		}
		return Result;
	}

	bool HasBountyCondition(const FWGStatsContext& Context, EContractBountyConditionType ConditionType)
	{
		return Context.IsComplete() && Context.RunState->ContractConfig.HasBountyConditionOfType(uint32(ConditionType));
	}

	TArray<FQuest_ID> GetActiveQuests(const FWGStatsContext& Context)
	{
		TArray<FQuest_ID> Quests;
		if (Context.IsComplete())
		{
			for (const FQuestState& Quest : Context.RunState->Quests)
			{
				Quests.push_back(FQuest_ID(int32(Quest.Quest)));
			}
		}
		return Quests;
	}

	TArray<FName> GetScenarioVariables(const FWGStatsContext&)
	{
		// The game mode keeps the names and answers this itself.
		return {};
	}

	void GetScenarioValue(const FWGStatsContext&, FName, bool& ValueExists, int32& Value)
	{
		// Without a game mode to answer, every name is reported as not existing, and both outputs
		// are set so that the caller reads no stale value.
		ValueExists = false;
		Value = 0;
	}
}

void IWGScenarioStatsInterface::GetFirstBountyConditionOfType_Implementation(EContractBountyConditionType ConditionType,
                                                                          bool& HasCondition,
                                                                          FContractBountyConditionParams& Params) const
{
	// Cleared before anything can fail. Params is written only when a condition is found, so it
	// means something only when HasCondition is true.
	HasCondition = false;
	const FWGStatsContext Context = GetStatsContext();
	FActiveBountyCondition Found;
	if (Context.IsComplete() &&
	    Context.RunState->ContractConfig.GetFirstBountyConditionOfType(uint32(ConditionType), Found))
	{
		HasCondition = true;
		Params = ToParams(Found);
	}
}

void IWGScenarioStatsInterface::GetBountyConditionsOfType_Implementation(
    EContractBountyConditionType ConditionType, TArray<FContractBountyConditionParams>& ConditionsParams) const
{
	const FWGStatsContext Context = GetStatsContext();
	if (!Context.IsComplete())
	{
		return;
	}
	std::vector<FActiveBountyCondition> Found;
	Context.RunState->ContractConfig.GetBountyConditionsOfType(uint32(ConditionType), Found);
	for (const FActiveBountyCondition& Condition : Found)
	{
		// Appended without clearing the array first: entries the caller already had stay in front,
		// and an incomplete context leaves the array as it was.
		ConditionsParams.push_back(ToParams(Condition));
	}
}

void IWGScenarioStatsInterface::Execute_GetFirstBountyConditionOfType(const UObject* Object,
                                                                   EContractBountyConditionType ConditionType,
                                                                   bool& HasCondition,
                                                                   FContractBountyConditionParams& Params)
{
	HasCondition = false;
	// The cast gives null both for a null object and for one that does not implement the
	// interface; HasCondition then stays false.
	if (const auto* Self = dynamic_cast<const IWGScenarioStatsInterface*>(Object))
	{
		Self->GetFirstBountyConditionOfType_Implementation(ConditionType, HasCondition, Params);
	}
}

void IWGScenarioStatsInterface::Execute_GetBountyConditionsOfType(
    const UObject* Object, EContractBountyConditionType ConditionType,
    TArray<FContractBountyConditionParams>& ConditionsParams)
{
	// For an object without the interface the array is left untouched, so an empty array can also
	// mean that nobody was asked.
	if (const auto* Self = dynamic_cast<const IWGScenarioStatsInterface*>(Object))
	{
		Self->GetBountyConditionsOfType_Implementation(ConditionType, ConditionsParams);
	}
}

TArray<FName> GetCurrentScenarioEventNames(const IWGScenarioStatsInterface& Stats)
{
	const FWGStatsContext Context = Stats.GetStatsContext();
	if (!Context.IsComplete())
	{
		return {};
	}
	return GetScenarioEventNames(*Context.GameDB, *Context.EventDatabase, Context.RunState->Scenario);
}

TArray<FName> GetScenarioEventNames(const GameDB& Db, const FEventDatabase& Events, uint32 Scenario)
{
	TArray<FName> Names;
	// An id past the table gives an empty list, as does a scenario whose event is not found below.
	if (Scenario >= Db.Scenarios.size())
	{
		return Names;
	}
	const uint64 Index = Events.FindEventIndex(uint32(Db.Scenarios[Scenario].Event));
	// At least one string is required, because the loop falls back to the first string for a name
	// index outside the table.
	if (Index == FEventDatabase::NoEvent || Events.Strings.empty())
	{
		return Names;
	}
	for (const FEventLocal& Local : Events.Events[Index].Locals)
	{
		const std::string& Text = Local.Name < Events.Strings.size() ? Events.Strings[Local.Name] : Events.Strings[0];
		Names.push_back(FName(std::string_view(Text)));
	}
	return Names;
}

// Must be defined before the include, whose entries expand through it. It hands on the interface
// and the ScenarioStats namespace, so the include has to follow the functions above.
#define WG_SCENARIO_STATS_EVENT(Result, Name, Const, Params, Args) \
	WG_STATS_DEFINE_EVENT(IWGScenarioStatsInterface, ScenarioStats, Result, Name, Const, Params, Args)
#include "SaveData/ScenarioStatsEvents.inc"
#undef WG_SCENARIO_STATS_EVENT
