#pragma once

// The active contract of a run: its modifiers (rule switches with parameters) and bounty conditions (reward goals).
// Rule code never reads the record whole; it asks the queries below, all linear scans in list order.

#include "Core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

struct FActiveContractModifier
{
	uint32 Type = 0; // EContractModifierType
	std::vector<int32> NumericParams;
	std::vector<std::string> StringParams;
	// Set on a modifier the contract's start rules added; the slot key counts only those without it. Never saved.
	bool bAddedAtStart = false;

	bool operator==(const FActiveContractModifier&) const = default;
};

struct FActiveBountyCondition
{
	uint32 ConditionType = 0;        // EContractBountyConditionType
	uint32 ContractID = 0;           // UnlockableContracts row
	uint32 BountyConditionSetID = 0; // ContractBountyConditionSets row
	uint32 BountyConditionID = 0;    // ContractBountyConditions row
	std::vector<int32> ConditionNumericParams;
	std::vector<std::string> ConditionStringParams;

	bool operator==(const FActiveBountyCondition&) const = default;
};

struct FActiveContractConfig
{
	// Live-clock seconds at which the schedule ends; 0 means no contract is active.
	uint32 End = 0;
	uint32 Start = 0;
	uint32 EndLocation = 0; // Locations row
	uint32 ID = 0;          // Contracts row
	std::vector<FActiveContractModifier> Modifiers;
	uint32 UnlockableContractID = 0; // UnlockableContracts row
	std::vector<FActiveBountyCondition> BountyConditions;

	bool IsActive() const { return End != 0; }

	// The queries do not look at End: a record with modifiers answers them whether a schedule is set or not.
	bool HasModifier(uint32 Type) const;
	/** Copies the first entry of Type into Out; false and Out untouched when there is none. */
	bool FindModifier(uint32 Type, FActiveContractModifier& Out) const;
	/** The first entry of Type, or nullptr; for callers that only read it. */
	const FActiveContractModifier* FindModifier(uint32 Type) const;
	/** Some entry of Type has a text equal to Text (exact, case-sensitive). */
	bool HasModifierWithText(uint32 Type, std::string_view Text) const;

	bool HasBountyConditions() const { return !BountyConditions.empty(); }
	bool HasBountyConditionOfType(uint32 Type) const;
	bool GetFirstBountyConditionOfType(uint32 Type, FActiveBountyCondition& Out) const;
	/** Appends every condition of Type to Out, in list order; Out is not cleared. */
	void GetBountyConditionsOfType(uint32 Type, std::vector<FActiveBountyCondition>& Out) const;

	bool operator==(const FActiveContractConfig&) const = default;
};
