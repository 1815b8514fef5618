#pragma once

// The statistics of the run in progress and of its contract, beside the profile's: the game mode answers them over
// its live run. The same context rule holds: every default body answers its default unless all seven pointers of
// the context are set.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "GameMode/CharacterData.h"
#include "GameMode/GameModeTypes.h" // FOxenCounts, FWagonDamage
#include "SaveData/ProfileStatsInterface.h"

struct FPartyMember;
struct FCharacterVisual;

struct FContractModifierParams
{
	TArray<FString> StringParams;
	TArray<int32> NumericParams;
	bool operator==(const FContractModifierParams&) const = default;
};

struct FContractBountyConditionParams
{
	FUnlockableContract_ID ContractId;
	FContractBountyConditionSet_ID ConditionSetId;
	FContractBountyCondition_ID ConditionId;
	TArray<FString> StringParams;
	TArray<int32> NumericParams;
	bool operator==(const FContractBountyConditionParams&) const = default;
};

using FContractModifierMap = TMap<EContractModifierType, FContractModifierParams>;

/**
 * Builds the Blueprint view of one party member. The game mode supplies it; until one is installed, every member
 * reads as the default view.
 */
using FBuildCharacterDataFunction = FCharacterData (*)(const GameDB& Db, const FPartyMember& Member,
                                                       const FCharacterVisual& Visual);
void SetBuildCharacterDataFunction(FBuildCharacterDataFunction Function);

namespace ScenarioStats
{
#define WG_SCENARIO_STATS_EVENT(Result, Name, Const, Params, Args) \
	Result Name(const FWGStatsContext& Context WG_STATS_LEAD Params);
#include "SaveData/ScenarioStatsEvents.inc"
#undef WG_SCENARIO_STATS_EVENT

	/** The view of a party member that is not there: alive, not abandoned, healable, scared by bullets. */
	FCharacterData DefaultCharacterData();
}

class UWGScenarioStatsInterface : public UWGProfileStatsInterface
{
};

class IWGScenarioStatsInterface : public IWGProfileStatsInterface
{
public:
#define WG_SCENARIO_STATS_EVENT(Result, Name, Const, Params, Args) \
	virtual Result Name##_Implementation Params Const;                  \
	static Result Execute_##Name(Const UObject* Object WG_STATS_LEAD Params);
#include "SaveData/ScenarioStatsEvents.inc"
#undef WG_SCENARIO_STATS_EVENT

	// Not virtual: a native answerer keeps these bodies; only content may replace them.
	void GetFirstBountyConditionOfType_Implementation(EContractBountyConditionType ConditionType, bool& HasCondition,
	                                                  FContractBountyConditionParams& Params) const;
	void GetBountyConditionsOfType_Implementation(EContractBountyConditionType ConditionType,
	                                              TArray<FContractBountyConditionParams>& ConditionsParams) const;
	static void Execute_GetFirstBountyConditionOfType(const UObject* Object, EContractBountyConditionType ConditionType,
	                                                  bool& HasCondition, FContractBountyConditionParams& Params);
	static void Execute_GetBountyConditionsOfType(const UObject* Object, EContractBountyConditionType ConditionType,
	                                              TArray<FContractBountyConditionParams>& ConditionsParams);
};

/**
 * The names of the scenario event's local variables, in the script's order, read through Stats' context; empty
 * when the context is incomplete or the run's scenario has no loaded event. A name index past the string table
 * takes its first string, and with no strings at all the list is empty.
 */
TArray<FName> GetCurrentScenarioEventNames(const IWGScenarioStatsInterface& Stats);
