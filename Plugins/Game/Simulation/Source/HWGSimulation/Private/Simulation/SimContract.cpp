/*
 * Answers queries on a contract's modifiers and bounty conditions by scanning the lists in order,
 * so the first match wins wherever a single one is returned. The pointer form of FindModifier is
 * the search behind HasModifier and the copying overload.
 */
#include "Simulation/SimContract.h"

#include <algorithm>

bool FActiveContractConfig::HasModifier(uint32 Type) const
{
	return FindModifier(Type) != nullptr;
}

// The pointer refers into Modifiers and holds only until that list changes.
const FActiveContractModifier* FActiveContractConfig::FindModifier(uint32 Type) const
{
	for (const FActiveContractModifier& Modifier : Modifiers)
	{
		if (Modifier.Type == Type)
		{
			return &Modifier;
		}
	}
	return nullptr;
}

bool FActiveContractConfig::FindModifier(uint32 Type, FActiveContractModifier& Out) const
{
	const FActiveContractModifier* Found = FindModifier(Type);
	if (Found == nullptr)
	{
		return false;
	}
	// Out may be the very record that was found; then there is nothing to copy.
	if (Found != &Out)
	{
		Out = *Found;
	}
	return true;
}

bool FActiveContractConfig::HasModifierWithText(uint32 Type, std::string_view Text) const
{
	// Looks at every modifier of the type, so a text held only by the second one still counts.
	return std::any_of(Modifiers.begin(), Modifiers.end(), [&](const FActiveContractModifier& Modifier) {
		return Modifier.Type == Type &&
		       std::find(Modifier.StringParams.begin(), Modifier.StringParams.end(), Text) != Modifier.StringParams.end();
	});
}

bool FActiveContractConfig::HasBountyConditionOfType(uint32 Type) const
{
	return std::any_of(BountyConditions.begin(), BountyConditions.end(),
	                   [&](const FActiveBountyCondition& Condition) { return Condition.ConditionType == Type; });
}

bool FActiveContractConfig::GetFirstBountyConditionOfType(uint32 Type, FActiveBountyCondition& Out) const
{
	for (const FActiveBountyCondition& Condition : BountyConditions)
	{
		if (Condition.ConditionType == Type)
		{
			if (&Condition != &Out)
			{
				Out = Condition;
			}
			return true;
		}
	}
	return false;
}

void FActiveContractConfig::GetBountyConditionsOfType(uint32 Type, std::vector<FActiveBountyCondition>& Out) const
{
	// By index over the count at entry: Out may be this record's own list.
	const size_t Count = BountyConditions.size();
	for (size_t I = 0; I < Count; ++I)
	{
		if (BountyConditions[I].ConditionType == Type)
		{
			// Appends without clearing Out first.
			Out.push_back(BountyConditions[I]);
		}
	}
}
