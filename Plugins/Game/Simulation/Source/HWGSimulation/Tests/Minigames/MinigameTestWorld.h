#pragma once

// A world whose game instance holds the minigame fixture database as if start-up had loaded it and records the
// sound actions started, and a fake game mode that records the bounty conditions the minigames report.

#include "GameDB/GameDB.h"
#include "GameInstance/GameInstanceContentWorld.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"
#include "Simulation/SimRunState.h"

#include <string>
#include <vector>

class AFakeMinigameGameMode : public AGameModeBase, public IWGMinigameGameMode
{
public:
	GameDB RunDb;
	FSimRunState RunState{RunDb};
	// "contract/set/condition" per report.
	std::vector<std::string> Reached;

	const FSimRunState& GetRunState() const override { return RunState; }
	void ContractBountyConditionReached(const FUnlockableContract_ID& Contract, const FContractBountyConditionSet_ID& Set,
	                                    const FContractBountyCondition_ID& Condition) override
	{
		Reached.push_back(std::to_string(Contract.GetIndex()) + "/" + std::to_string(Set.GetIndex()) + "/" +
		                  std::to_string(Condition.GetIndex()));
	}
};

/** The game instance of the tests: it keeps the sound actions the minigames start, by action GUID. */
class UMinigameTestGameInstance : public UWGGameInstance
{
public:
	std::vector<std::string> SoundActions;
	void StartAumbraAction(const FString& ActionGUID) override { SoundActions.push_back(ActionGUID.c_str()); }
};

class FMinigameTestWorld : public TContentWorld<UMinigameTestGameInstance>
{
public:
	explicit FMinigameTestWorld(bool bLoaded = true)
	{
		FillMinigameFixture(Instance->GameDB);
		Instance->bDatabaseLoaded = bLoaded;
		GameMode = World->SpawnActor<AFakeMinigameGameMode>(FName("GameMode"));
		SeedMinigameRand(1);
	}

	GameDB& Db() { return Instance->GameDB; }

	AFakeMinigameGameMode* GameMode = nullptr;
};
