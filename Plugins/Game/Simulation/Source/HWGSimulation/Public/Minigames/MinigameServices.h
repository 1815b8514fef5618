#pragma once

// What the minigames ask of the rest of the game: the game mode's side of the hand-over, the presentation random
// source, and the game instance's check that the databases are there.

#include "Core/CoreTypes.h"
#include "GameDB/DatabaseAccessStructs.h"

struct FActiveBountyCondition;
struct FSimRunState;
struct GameDB;
class UObject;

/**
 * The game mode as the minigames meet it. The game mode of a run implements it; a minigame finds it as its world's
 * authority game mode and does without when that is something else.
 */
class IWGMinigameGameMode
{
public:
	virtual ~IWGMinigameGameMode() = default;
	/** The run the minigame belongs to; the raft copies its contract at its start. */
	virtual const FSimRunState& GetRunState() const = 0;
	/**
	 * A Blueprint event: the content rewards the condition. Its parameters are those of the game mode's event of the
	 * same name, so that the content's one override answers the minigames too.
	 */
	virtual void ContractBountyConditionReached(const FUnlockableContract_ID& UnlockableContractID,
	                                            const FContractBountyConditionSet_ID& ContractBountyConditionSetID,
	                                            const FContractBountyCondition_ID& ContractBountyConditionID) = 0;
};

/** WorldObject's authority game mode when it is a minigame host; null otherwise. */
IWGMinigameGameMode* FindMinigameGameMode(const UObject* WorldObject);

/** Raises ContractBountyConditionReached with the condition's three rows; nothing without a minigame host. */
void ReportBountyCondition(const UObject* WorldObject, const FActiveBountyCondition& Condition);

/** The game database of WorldObject's game instance when it is the game's and has loaded; null otherwise. */
const GameDB* FindLoadedGameDB(const UObject* WorldObject);

/**
 * The presentation random source, with the C library's rand contract (0 to 2^31 - 1): the hunting ricochet and the
 * raft's tiles and obstacle sets draw from it. One per process, on the game thread; the game seeds it from entropy
 * at start and the headless commands from their seed, so a run replays.
 */
int32 MinigameRand();
void SeedMinigameRand(uint32 Seed);
/** (MinigameRand() & 0xFFFFFF) / 16777215: a fraction in [0, 1]. */
float MinigameRandFraction();
