#pragma once

// The contract calendar: the ContractSchedules rows expanded into concrete occurrences at a time or over a window.
// The featured contract and the notifications use the same expansion.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "UObject/Object.h"

/**
 * Occurrences of every schedule row, grouped by row in table order and in time order within a row. Running: those
 * started at or before To that end after From (From = To asks what runs at that moment). Upcoming: those starting
 * after From and no later than To. With none, the single entry {the first readable row's contract, From, its first
 * start}; empty when no row's date reads. A row whose period never moves on (a period of 0 or less, an unknown
 * frequency) occurs once.
 */
TArray<FWGContractSchedulingInfo> CollectScheduledContracts(const GameDB& Db, const FDateTime& From, const FDateTime& To,
                                                            bool bRunning);

/** The ContractModifiers rows of the contract's first three modifier sets, in set order then table order. */
TArray<FContractModifier_ID> CollectContractModifierRows(const GameDB& Db, FContract_ID Contract);

class UWGContractScheduling : public UBlueprintFunctionLibrary
{
public:
	/** The contracts running at ForTime over WorldObject's database (empty outside a game of the game's class). */
	static TArray<FWGContractSchedulingInfo> GetContractsAtTime(const FDateTime& ForTime, const UObject* WorldObject);
	/** The contracts starting after FromDate and no later than ToDate. */
	static TArray<FWGContractSchedulingInfo> GetUpcomingContracts(const FDateTime& FromDate, const FDateTime& ToDate,
	                                                              const UObject* WorldObject);
	/**
	 * The modifier rows the menus show for a contract: those of Modifier1 to Modifier3. A fourth set stays off the
	 * screen, although a run launched from the contract applies it.
	 */
	static TArray<FContractModifier_ID> GetContractModifiers(FContract_ID Contract, const UObject* WorldObject);
};
