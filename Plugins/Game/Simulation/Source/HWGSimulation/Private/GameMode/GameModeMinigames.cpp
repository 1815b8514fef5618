// The minigames' results coming back into the run: the hunt's and the fishing's finish calls. The raft's is EndRaft,
// with the river calls.

#include "GameDB/GameDBEnums.h"
#include "GameMode/GameModeCore.h"
#include "Minigames/FishingMinigame.h"
#include "Minigames/HuntingMinigame.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimContract.h"
#include "Simulation/Simulation.h"

#include <algorithm>

namespace
{
	/** The first numeric parameter / 100 of the run contract's modifier of Type; 1 without one. */
	double ContractScale(const FActiveContractConfig& Contract, EContractModifierType Type)
	{
		const FActiveContractModifier* Modifier = Contract.FindModifier(uint32(Type));
		return Modifier && !Modifier->NumericParams.empty() ? double(Modifier->NumericParams[0]) / 100.0 : 1.0;
	}

	/** Unsigned truncation, as the command's words hold counts: nothing negative or out of range reaches the run. */
	uint32 TruncatedCount(double Value)
	{
		if (!(Value > 0.0))
		{
			return 0;
		}
		return Value >= 4294967295.0 ? 4294967295u : uint32(Value);
	}
} // namespace

void FWGGameModeCore::HuntingMinigameFinished(const FWGHuntingMinigameResults& Results)
{
	const FActiveContractConfig& Contract = GetRunState().ContractConfig;
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::HuntingMinigameFinished);
	Command.A = TruncatedCount(ContractScale(Contract, EContractModifierType::HuntingMeatScale) * Results.MeatGained);
	Command.B = TruncatedCount(ContractScale(Contract, EContractModifierType::HuntingPeltScale) * Results.PeltsGained);
	// The shots are spent ammunition and statistics: a negative count would hand items back.
	Command.C = uint32(std::max(Results.ShotsFired, 0));
	Command.D = uint32(std::max(Results.ShotsHit, 0));
	Command.E = uint32(Results.Score);
	QueueSimCommand(Command);
	ReleasePause();
}

void FWGGameModeCore::FishingMinigameFinished(const FWGFishingMinigameResults& Results)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::FishingMinigameFinished);
	Command.A = uint32(std::max(Results.MeatGained, 0)); // a negative catch would read as a vast one
	Command.B = uint32(Results.Score);
	Command.C = uint32(std::max(Results.BaitUsed, 0)); // spent bait: never handed back
	QueueSimCommand(Command);
	ReleasePause();
}
