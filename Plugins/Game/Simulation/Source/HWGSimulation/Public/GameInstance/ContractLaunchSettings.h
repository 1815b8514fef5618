#pragma once

// What the menus hand to the next run when it is a contract: the scenario, the start and the active contract with
// its modifiers and bounty conditions, built from the game database.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "Simulation/SimContract.h"

struct FContractLaunchSettings
{
	FScenario_ID Scenario;
	FLocation_ID StartLocation;
	// Native only; copied with the struct. End not 0 makes the run a contract run.
	FActiveContractConfig ContractConfig;
	bool bRestarted = false;

	bool operator==(const FContractLaunchSettings& Other) const
	{
		return Scenario == Other.Scenario && StartLocation == Other.StartLocation &&
		       ContractConfig == Other.ContractConfig && bRestarted == Other.bRestarted;
	}
};

/** One scheduled occurrence of a contract. */
struct FWGContractSchedulingInfo
{
	FContract_ID Contract;
	FDateTime StartTime;
	FDateTime EndTime;
};

/**
 * The settings of Contracts row ContractRow running from Start to End (as seconds since 2020): its base scenario and
 * locations (a contract ending at the global final location ends at its scenario's), and the modifiers of its four
 * modifier sets. A row out of range gives the empty value.
 */
FContractLaunchSettings MakeContractLaunchSettings(const GameDB& Db, uint32 ContractRow, const FDateTime& Start,
                                                   const FDateTime& End);

/**
 * Adds the ContractModifiers rows of Sets, in table order, to Config: one record per modifier type, in the order
 * the types first appear, each row adding its three numbers and its texts (both when the second is set).
 */
void CollectContractModifiers(const GameDB& Db, FActiveContractConfig& Config, const TArray<uint32>& Sets);

/** Appends one bounty condition per ContractBountyConditions row of Sets, in table order, each of UnlockableContract. */
void CollectContractBountyConditions(const GameDB& Db, FActiveContractConfig& Config, const uint32& UnlockableContract,
                                     const TArray<uint32>& Sets);

/** The settings of UnlockableContracts row Row from Now for 365 days, with the row's bounty conditions. */
FContractLaunchSettings MakeUnlockableContractSettings(const GameDB& Db, uint32 Row, const FDateTime& Now);
