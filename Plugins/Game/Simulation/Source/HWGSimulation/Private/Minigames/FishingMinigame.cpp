/*
 * Runs the fishing minigame as an actor that owns a FishingSim and feeds it fixed time steps.
 * StartMinigame builds the simulation and enables ticking, Tick steps it, and EndMinigame stops
 * the ticking and releases it. The simulation's setup phase reports event 0 through a callback, on
 * which the actor spawns and dresses the fisher. Phase changes from outside are passed on as
 * requests on the simulation's Phases.
 */
#include "Minigames/FishingMinigame.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Minigames/MinigameServices.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogMinigameSteps, Log, All);

namespace
{
	using FFishingHandler = MinigamePhaseHandler<FishingSim, FFishingStepContext>;

	class FFishingSetupHandler final : public FFishingHandler
	{
	public:
		// The event goes out before Pregame is requested, so the fisher is set up while the
		// simulation is still in its setup phase.
		void Enter(FMinigamePhasePair& Phases, FishingSim& Sim, const FFishingStepContext&) override
		{
			if (Sim.Callback)
			{
				Sim.Callback(0);
			}
			Phases.Request(EMinigamePhase::Pregame);
		}
	};

	// Gameplay and Postgame are the content's: their handlers exist and do nothing.
	FFishingSetupHandler SetupHandler;
	FFishingHandler QuietHandler;
} // namespace

FishingSim::FishingSim(const GameDB& InDb, FEventCallback InCallback)
    : Db(InDb)
    , Callback(std::move(InCallback))
{
	// These handlers are shared by every simulation built here, so they must not hold the state of
	// a single game.
	Machine.Handlers = {&SetupHandler, nullptr, &QuietHandler, nullptr, &QuietHandler};
}

bool FishingSim::Step()
{
	return StepPhaseMachine(Phases, Machine, *this, FFishingStepContext{});
}

AWGFishingMinigame::AWGFishingMinigame()
{
	PrimaryActorTick.bCanEverTick = true;
	// Ticking stays off until StartMinigame has a simulation to step.
	PrimaryActorTick.bStartWithTickEnabled = false;
}

void AWGFishingMinigame::StartMinigame()
{
	const GameDB* Db = FindLoadedGameDB(this);
	if (!Db)
	{
		UKismetSystemLibrary::QuitGame(this);
		return;
	}
	Simulation = std::make_shared<FishingSim>(*Db, [this](FishingSimEvent Event) { OnFishingSimEvent(Event); });
	SetActorTickEnabled(true);
}

void AWGFishingMinigame::EndPregamePhase()
{
	RequestGameplayAfterPregame(Simulation ? &Simulation->Phases : nullptr);
}

void AWGFishingMinigame::SetPaused(bool Pause)
{
	RequestPauseChange(Simulation ? &Simulation->Phases : nullptr, Pause);
}

void AWGFishingMinigame::EndGameplay()
{
	RequestPostgame(Simulation ? &Simulation->Phases : nullptr);
}

void AWGFishingMinigame::EndMinigame()
{
	SetActorTickEnabled(false);
	// A standalone game leaves its fisher in the world and FisherActor set.
	if (!Config.IsStandalone && FisherActor)
	{
		FisherActor->Destroy();
		FisherActor = nullptr;
	}
	// This drops only the actor's own reference; when called from an event during Tick, the copy
	// held there keeps the simulation alive until the loop is done.
	Simulation.reset();
}

AWGFishingActor* AWGFishingMinigame::CreateActor(const FFishingActorDetails& Details)
{
	(void)Details;
	UWorld* World = GetWorld();
	return World ? World->SpawnActor<AWGFishingActor>() : nullptr;
}

// Relies on the member rows being sorted by Group as unsigned numbers, since it finds the first
// match by binary search and reads on while the group stays the same. With groups 1, 1, 3, 3, 5 a
// request for 3 starts at index 2 and returns two fish. An unknown group, or no simulation, gives
// an empty array.
TArray<FFishingFish_ID> AWGFishingMinigame::CollectFishTypes(FFishingFishGroup_ID FishGroup) const
{
	TArray<FFishingFish_ID> Fish;
	if (!Simulation)
	{
		return Fish;
	}
	const auto& Members = Simulation->Db.FishingFishGroupMembers;
	const uint32 Group = uint32(FishGroup.GetIndex());
	auto It = std::lower_bound(Members.begin(), Members.end(), Group,
	                           [](const FishingFishGroupMembersRow& Row, uint32 G) { return uint32(Row.Group) < G; });
	for (; It != Members.end() && uint32(It->Group) == Group; ++It)
	{
		Fish.push_back(FFishingFish_ID(It->FishType));
	}
	return Fish;
}

float AWGFishingMinigame::ModifyTrophyFishChance(float Default, FFishingFish_ID Fish) const
{
	(void)Fish;
	return Default * Config.TrophyChanceMultiplier;
}

namespace
{
	// Multiplier times a count, truncated toward zero; a product outside int32 (or not a number) saturates.
	int32 ScaleCount(float Multiplier, int32 Default)
	{
		const float Product = Multiplier * float(Default);
		// Only NaN differs from itself; it must be caught here because clamping would let it
		// through to the integer cast.
		if (!(Product == Product))
		{
			return 0;
		}
		// The upper bound is the largest float below 2^31. INT32_MAX itself would round up to 2^31
		// as a float and overflow the cast.
		return int32(std::clamp(Product, -2147483648.0f, 2147483520.0f));
	}
} // namespace

int32 AWGFishingMinigame::ModifyFishBiteTime(int32 Default, FFishingFish_ID Fish) const
{
	(void)Fish;
	return ScaleCount(Config.FishBiteTimeMultiplier, Default);
}

int32 AWGFishingMinigame::ModifyMaxFishActive(int32 Default) const
{
	return ScaleCount(Config.MaxFishActiveMultiplier, Default);
}

void AWGFishingMinigame::OnFishingSimEvent(FishingSimEvent Event)
{
	if (Event != 0 || !Simulation)
	{
		return;
	}
	FisherActor = CreateActor(FFishingActorDetails{});
	if (!FisherActor)
	{
		return;
	}
	uint32 Visual = 0;
	// An unknown name falls back to the first row, so the fisher still gets a visual.
	if (!FindFishingFisherVisualsRowIndex(Simulation->Db, "FisherPlayer", Visual))
	{
		Visual = 0;
	}
	FisherActor->SetFisherVisual(FFishingFisherVisual_ID(int32(Visual)));
	// The fisher always gets the level-0 skill; the cast-line stat does not choose it.
	uint32 Skill = 0;
	if (!FindFishingSkillSettingsRowIndex(Simulation->Db, 0, Skill))
	{
		Skill = 0;
	}
	FisherActor->SetFisherSkill(FFishingSkillSetting_ID(int32(Skill)));
}

bool IsCountableMinigameFrame(float Accumulator, float DeltaSeconds)
{
	// The time already accumulated counts towards the limit, so a frame that would fit alone can
	// still be refused. NaN and infinity fail the first test.
	if (std::isfinite(DeltaSeconds) && Accumulator + DeltaSeconds < MinigameLongestFrameSeconds)
	{
		return true;
	}
	UE_LOG(LogMinigameSteps, Warning, "A frame of %g s cannot be counted down in steps of 1/30 s; it is dropped",
	       static_cast<double>(DeltaSeconds));
	return false;
}

void AWGFishingMinigame::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	if (Simulation)
	{
		// The simulation stays alive for the loop even if an event handler ends the minigame.
		const std::shared_ptr<FishingSim> Held = Simulation;
		RunFixedMinigameSteps(StepAccumulator, DeltaSeconds, [&] { Held->Step(); });
	}
	PostSimUpdate(DeltaSeconds);
}
