/*
 * Connects the minigames to the game mode, the loaded database and one shared random sequence. The
 * lookups begin at a world object and give null or false when the mode or instance is of another
 * type. MinigameRandFraction builds on MinigameRand, and each draw advances the same process-wide
 * state, so results depend on the seed and on the order of all draws.
 */
#include "Minigames/MinigameServices.h"

#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Simulation/SimContract.h"

IWGMinigameGameMode* FindMinigameGameMode(const UObject* WorldObject)
{
	return dynamic_cast<IWGMinigameGameMode*>(UGameplayStatics::GetGameMode(WorldObject));
}

void ReportBountyCondition(const UObject* WorldObject, const FActiveBountyCondition& Condition)
{
	if (IWGMinigameGameMode* GameMode = FindMinigameGameMode(WorldObject))
	{
		GameMode->ContractBountyConditionReached(FUnlockableContract_ID(int32(Condition.ContractID)),
		                                         FContractBountyConditionSet_ID(int32(Condition.BountyConditionSetID)),
		                                         FContractBountyCondition_ID(int32(Condition.BountyConditionID)));
	}
}

bool UWGGameInstance::IsDatabaseLoaded(const UObject* WorldObject)
{
	const auto* Instance = dynamic_cast<const UWGGameInstance*>(UGameplayStatics::GetGameInstance(WorldObject));
	return Instance && Instance->IsDatabaseLoaded();
}

const GameDB* FindLoadedGameDB(const UObject* WorldObject)
{
	const auto* Instance = dynamic_cast<const UWGGameInstance*>(UGameplayStatics::GetGameInstance(WorldObject));
	return Instance && Instance->IsDatabaseLoaded() ? &Instance->GameDB : nullptr;
}

namespace
{
	// A 64-bit linear congruential generator (Knuth's MMIX constants), whose top 31 bits are the draw.
	uint64 MinigameRandState = 1;
} // namespace

int32 MinigameRand()
{
	MinigameRandState = MinigameRandState * 6364136223846793005ull + 1442695040888963407ull;
	return int32(MinigameRandState >> 33);
}

void SeedMinigameRand(uint32 Seed)
{
	MinigameRandState = Seed;
}

float MinigameRandFraction()
{
	// 24 bits fit a float exactly. Both 0 and 1 can come out, so a caller scaling the fraction to
	// an index must handle exactly 1.
	return float(MinigameRand() & 0xFFFFFF) / 16777215.0f;
}
