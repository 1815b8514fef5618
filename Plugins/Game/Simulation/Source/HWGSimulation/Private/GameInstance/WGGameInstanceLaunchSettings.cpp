// The game instance's launch settings: what the next run is, kept across the level change, and the contract
// settings built from the game database.

#include "GameDB/GameDBLookups.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/WGGameMode.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimRows.h"

#include <algorithm>

namespace
{
	bool Contains(const TArray<uint32>& Sets, int32 Value)
	{
		// Both sides are compared as uint32, so a value of -1 is looked for as 4294967295.
		return std::find(Sets.begin(), Sets.end(), static_cast<uint32>(Value)) != Sets.end();
	}

	// The second text brings the first along even when that is empty; a first text alone stands by itself.
	void AppendTexts(std::vector<std::string>& Texts, const std::string& First, const std::string& Second)
	{
		// An empty first text is kept so that the second stays in second place: ("", "b") adds two
		// entries, ("a", "") adds one and ("", "") none.
		if (!Second.empty())
		{
			Texts.push_back(First);
			Texts.push_back(Second);
		}
		else if (!First.empty())
		{
			Texts.push_back(First);
		}
	}
}

// Null when the object is null, has no world, or its world's game instance is of another class;
// the callers in this code test for it.
UWGGameInstance* FindWGGameInstance(const UObject* WorldObject)
{
	const UWorld* World = WorldObject ? WorldObject->GetWorld() : nullptr;
	return World ? Cast<UWGGameInstance>(World->GetGameInstance()) : nullptr;
}

// Rows that share a modifier type are merged into one entry, in table order, whichever set they
// come from. Two rows of type 7 with the numbers 1, 2, 3 and 4, 5, 6 give one modifier with six
// numbers. Config is added to and not cleared first.
void CollectContractModifiers(const GameDB& Db, FActiveContractConfig& Config, const TArray<uint32>& Sets)
{
	for (const ContractModifiersRow& Row : Db.ContractModifiers)
	{
		if (!Contains(Sets, Row.Contract))
		{
			continue;
		}
		const uint32 Type = static_cast<uint32>(Row.Modifier);
		auto Found = std::find_if(Config.Modifiers.begin(), Config.Modifiers.end(),
		                          [Type](const FActiveContractModifier& Modifier) { return Modifier.Type == Type; });
		if (Found == Config.Modifiers.end())
		{
			Config.Modifiers.push_back(FActiveContractModifier{Type, {}, {}});
			// push_back may move the vector's storage and leaves the old end iterator invalid, so
			// Found is taken again.
			Found = Config.Modifiers.end() - 1;
		}
		// All three numbers are added, zeros included, so each row takes up exactly three places.
		// The texts have no such fixed step, because AppendTexts adds none, one or two.
		Found->NumericParams.insert(Found->NumericParams.end(), {Row.ArgInt1, Row.ArgInt2, Row.ArgInt3});
		AppendTexts(Found->StringParams, Row.ArgStr1, Row.ArgStr2);
	}
}

// Unlike the modifiers, each matching row becomes a condition of its own, even when the types are
// equal.
void CollectContractBountyConditions(const GameDB& Db, FActiveContractConfig& Config, const uint32& UnlockableContract,
                                     const TArray<uint32>& Sets)
{
	for (size_t Index = 0; Index < Db.ContractBountyConditions.size(); ++Index)
	{
		const ContractBountyConditionsRow& Row = Db.ContractBountyConditions[Index];
		if (!Contains(Sets, Row.ConditionSet))
		{
			continue;
		}
		FActiveBountyCondition Condition;
		Condition.ConditionType = static_cast<uint32>(Row.ConditionType);
		Condition.ContractID = UnlockableContract;
		Condition.BountyConditionSetID = static_cast<uint32>(Row.ConditionSet);
		// This is the row's place in the whole table, not within its set, so inserting a row
		// shifts the IDs of those after it.
		Condition.BountyConditionID = static_cast<uint32>(Index);
		Condition.ConditionNumericParams = {Row.ArgInt1, Row.ArgInt2, Row.ArgInt3};
		AppendTexts(Condition.ConditionStringParams, Row.ArgStr1, Row.ArgStr2);
		Config.BountyConditions.push_back(std::move(Condition));
	}
}

FContractLaunchSettings MakeContractLaunchSettings(const GameDB& Db, uint32 ContractRow, const FDateTime& Start,
                                                   const FDateTime& End)
{
	FContractLaunchSettings Settings;
	const ContractsRow* Row = FindRow(Db.Contracts, ContractRow);
	// An unknown contract gives default settings and no message, so a caller that must know has to
	// check the row itself.
	if (Row == nullptr)
	{
		return Settings;
	}
	Settings.Scenario = FScenario_ID(Row->BaseScenario);
	Settings.StartLocation = FLocation_ID(Row->StartLocation);
	FActiveContractConfig& Config = Settings.ContractConfig;
	Config.End = DateTimeToSeconds2020(End);
	Config.Start = DateTimeToSeconds2020(Start);
	Config.EndLocation = static_cast<uint32>(Row->EndLocation);
	// The global final location in a contract row stands for the scenario's own. If the global one
	// is 12 and the row says 12, a scenario that ends at 40 gives 40; when the scenario row is not
	// found, 12 stays.
	if (Row->EndLocation == Db.Globals.FinalLocation)
	{
		if (const ScenariosRow* Scenario = FindRow(Db.Scenarios, static_cast<uint32>(Row->BaseScenario)))
		{
			Config.EndLocation = static_cast<uint32>(Scenario->FinalLocation);
		}
	}
	Config.ID = ContractRow;
	// The table is walked once against all four sets, so a set named twice does not add its rows
	// twice.
	CollectContractModifiers(Db, Config,
	                         {static_cast<uint32>(Row->Modifier1), static_cast<uint32>(Row->Modifier2),
	                          static_cast<uint32>(Row->Modifier3), static_cast<uint32>(Row->Modifier4)});
	return Settings;
}

FContractLaunchSettings MakeUnlockableContractSettings(const GameDB& Db, uint32 RowIndex, const FDateTime& Now)
{
	const UnlockableContractsRow* Row = FindRow(Db.UnlockableContracts, RowIndex);
	if (Row == nullptr)
	{
		return {};
	}
	// The window of an unlockable contract is made here: it opens at Now and closes 365 days
	// later.
	FContractLaunchSettings Settings =
		MakeContractLaunchSettings(Db, static_cast<uint32>(Row->Contract), Now, Now + FTimespan::FromDays(365));
	Settings.ContractConfig.UnlockableContractID = RowIndex;
	// RowIndex is a row of UnlockableContracts, so the ContractID in each condition refers to that
	// table, whereas the config's ID is a row of Contracts.
	CollectContractBountyConditions(Db, Settings.ContractConfig, RowIndex,
	                                {static_cast<uint32>(Row->BountyCondition1), static_cast<uint32>(Row->BountyCondition2),
	                                 static_cast<uint32>(Row->BountyCondition3)});
	return Settings;
}

// A scenario launch and a contract launch replace each other: this one clears the contract
// settings, and SetLaunchContract resets the scenario, zen mode and bonus money. A launch field
// added later needs a value in both, or it carries over from the previous choice.
void UWGGameInstance::SetLaunchScenario(FScenario_ID Scenario, bool bZenMode, int32 InStartingWeeklyChallengeBonusMoney,
                                        const UObject* WorldObject)
{
	if (UWGGameInstance* Game = FindWGGameInstance(WorldObject))
	{
		Game->LaunchScenario = static_cast<uint32>(Scenario.GetIndex());
		Game->bLaunchZenMode = bZenMode;
		Game->StartingWeeklyChallengeBonusMoney = InStartingWeeklyChallengeBonusMoney;
		Game->LaunchContractSettings = FContractLaunchSettings();
	}
}

FScenario_ID UWGGameInstance::GetLaunchScenario(const UObject* WorldObject, bool& bZenMode)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	if (Game == nullptr)
	{
		// The out parameter is written on this path too, so the caller's variable is set whatever
		// happens.
		bZenMode = false;
		return FScenario_ID();
	}
	bZenMode = Game->bLaunchZenMode;
	return FScenario_ID(static_cast<int32>(Game->LaunchScenario));
}

void UWGGameInstance::SetLaunchContract(const FContractLaunchSettings& Settings, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = FindWGGameInstance(WorldObject))
	{
		// The database's null scenario is used because 0 would be the index of a row.
		Game->LaunchScenario = static_cast<uint32>(Game->GameDB.GlobalNulls.Scenario);
		Game->bLaunchZenMode = false;
		Game->StartingWeeklyChallengeBonusMoney = 0;
		Game->LaunchContractSettings = Settings;
	}
}

FContractLaunchSettings UWGGameInstance::GetLaunchContractSettings(const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	return Game ? Game->LaunchContractSettings : FContractLaunchSettings();
}

FContractLaunchSettings UWGGameInstance::GetUnlockableContractSettings(FUnlockableContract_ID UnlockableContractID,
                                                                       const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	if (Game == nullptr)
	{
		return {};
	}
	// The start is the contracts clock, so a debug time override moves the whole window.
	return MakeUnlockableContractSettings(Game->GameDB, static_cast<uint32>(UnlockableContractID.GetIndex()),
	                                      GetContractsCurrentTime(WorldObject));
}

FContractLaunchSettings UWGGameInstance::GetContractSettings(const FWGContractSchedulingInfo& ScheduledContract,
                                                             const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	if (Game == nullptr)
	{
		return {};
	}
	// The end comes from the schedule, but the start is the current time at this call.
	return MakeContractLaunchSettings(Game->GameDB, static_cast<uint32>(ScheduledContract.Contract.GetIndex()),
	                                  GetContractsCurrentTime(WorldObject), ScheduledContract.EndTime);
}

int32 UWGGameInstance::GetStartingWeeklyChallengeBonusMoney(const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	return Game ? Game->StartingWeeklyChallengeBonusMoney : 0;
}

void UWGGameInstance::SetLaunchDebugProfile(const FString& DebugProfile)
{
	if (!IsGold())
	{
		GetMutableDefault<USimulationDebugSettings>()->DebugProfile = DebugProfile;
	}
}

void UWGGameInstance::SetLaunchDebugEvent(const FString& Type, const FString& DebugEvent)
{
	if (IsGold())
	{
		return;
	}
	const std::string Text(DebugEvent.c_str());
	// Takes back an entry from GetGeneratedEventScriptsByType: "Bear_Attack - The Bear" gives
	// Bear_Attack. Without a space, find returns npos and substr keeps the whole text.
	const std::string EventName = Text.substr(0, Text.find(' '));
	uint32 TypeRow = 0;
	uint32 ScriptRow = 0;
	uint32 DebugRow = 0;
	// The order counts, since the third lookup needs the rows found by the first two. An event
	// that is not listed under this type changes nothing.
	if (!FindDebugEventTypesRowIndex(GameDB, Type.c_str(), TypeRow) ||
	    !FindGeneratedEventScriptsRowIndex(GameDB, EventName.c_str(), ScriptRow) ||
	    !FindDebugEventsRowIndex(GameDB, ScriptRow, TypeRow, DebugRow))
	{
		return;
	}
	USimulationDebugSettings* Settings = GetMutableDefault<USimulationDebugSettings>();
	// Events add up over several calls, while the profile text is replaced, so the last call's
	// profile stays.
	Settings->LaunchDebugEvents.push_back(FString(EventName));
	Settings->LaunchDebugProfileText = FString(GameDB.DebugEvents[DebugRow].Profile);
}

bool UWGGameInstance::SetLaunchDebugLocation(const FString& LocationName)
{
	uint32 Row = 0;
	// An unknown name, or a gold build, returns false and leaves the setting as it was.
	if (IsGold() || !FindLocationsRowIndex(GameDB, LocationName.c_str(), Row))
	{
		return false;
	}
	GetMutableDefault<USimulationDebugSettings>()->LaunchDebugLocation = LocationName;
	return true;
}

bool UWGGameInstance::IsStandaloneMinigame(FScenario_ID Scenario, const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	const ScenariosRow* Row = Game ? FindRow(Game->GameDB.Scenarios, static_cast<uint32>(Scenario.GetIndex())) : nullptr;
	// Row is also null when Game is, so this one test covers both and Game can be used below.
	if (Row == nullptr)
	{
		return false;
	}
	// Goes from the scenario row to its intro event and on to the loaded event. An index outside
	// Events means that no such event is loaded, and the answer is false.
	const uint64 Index = Game->EventDatabase.FindEventIndex(static_cast<uint32>(Row->IntroEvent));
	return Index < Game->EventDatabase.Events.size() && Game->EventDatabase.Events[Index].RunsStandaloneMinigame;
}
