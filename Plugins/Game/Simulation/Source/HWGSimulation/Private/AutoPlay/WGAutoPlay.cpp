/*
 * Puts the auto player into a running world as an actor whose tick flag is the on/off switch. Tick
 * builds an adapter and a player for the current game mode, builds them anew when the mode
 * changes, and passes each frame on. The player uses the process-wide test queue, so a test
 * outlasts the level change it causes. Hunting and raft phases are ended through
 * EndMinigamePhases, which the adapter calls with the actor's world.
 */
#include "AutoPlay/WGAutoPlay.h"

#include "AutoPlay/EventTestQueue.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "Events/EventNodeTypes.h"
#include "GameMode/WGGameMode.h"
#include "Minigames/HuntingMinigame.h"
#include "Minigames/HuntingSim.h"
#include "Minigames/RaftMinigame.h"

namespace
{
	// The game mode's calls, with the minigame phase hand-over over the actor's world.
	class FActorAutoPlayGame final : public FGameModeAutoPlayGame
	{
	public:
		FActorAutoPlayGame(AWGGameMode& Mode, AWGAutoPlay& InActor) : FGameModeAutoPlayGame(Mode), Actor(InActor) {}
		// The world is looked up at each call, not stored.
		void EndMinigamePhases(uint32 NodeType) override { AWGAutoPlay::EndMinigamePhases(Actor.GetWorld(), NodeType); }

	private:
		AWGAutoPlay& Actor;
	};

	// The minigames' own phase numbers that the hand-over answers.
	constexpr uint32 HuntPregame = uint32(EMinigamePhase::Pregame);   // 1
	// Hunt and raft number their phases differently, so each type needs its own pair.
	constexpr uint32 HuntPostgame = uint32(EMinigamePhase::Postgame); // 4
	constexpr uint32 RaftPregame = uint32(ERaftState::Pregame);       // 2
	constexpr uint32 RaftPostgame = uint32(ERaftState::Complete);     // 5

	// Asks each minigame of one type to leave the phase it waits in; other phases are left to run.
	// Callers name TMinigame explicitly, because a lambda converts to the function pointer just
	// when nothing has to be deduced from it.
	template <typename TMinigame>
	void EndPhasesOf(UWorld& World, uint32 Pregame, uint32 Postgame, uint32 (*PhaseOf)(const TMinigame&))
	{
		for (TMinigame* Minigame : World.GetActorsOfClass<TMinigame>())
		{
			const uint32 Phase = PhaseOf(*Minigame);
			if (Phase == Postgame)
			{
				Minigame->RequestEndPostgame();
			}
			else if (Phase == Pregame)
			{
				Minigame->RequestEndPregame();
			}
		}
	}
} // namespace

// Ticking starts enabled, so spawning the actor is the same as switching auto play on.
AWGAutoPlay::AWGAutoPlay()
{
	PrimaryActorTick.bCanEverTick = true;
	SetActorTickEnabled(true);
}

// Returns the first actor not marked for destruction, or null without an object, a world or such
// an actor.
AWGAutoPlay* AWGAutoPlay::FindIn(const UObject* WorldObject)
{
	UWorld* World = WorldObject != nullptr ? WorldObject->GetWorld() : nullptr;
	if (World == nullptr)
	{
		return nullptr;
	}
	for (AWGAutoPlay* Actor : World->GetActorsOfClass<AWGAutoPlay>())
	{
		if (!Actor->IsPendingKill())
		{
			return Actor;
		}
	}
	return nullptr;
}

bool AWGAutoPlay::IsAutoPlayEnabled(const UObject* WorldObject)
{
	const AWGAutoPlay* Actor = FindIn(WorldObject);
	return Actor != nullptr && Actor->IsActorTickEnabled();
}

// Reuses an existing actor and spawns one just when enabling. Disabling stops the tick but keeps
// the player, so enabling again resumes with its random stream and counters; disabling without an
// actor does nothing.
void AWGAutoPlay::SetAutoPlayEnabled(bool bEnabled, const UObject* WorldObject)
{
	if (AWGAutoPlay* Actor = FindIn(WorldObject))
	{
		Actor->SetActorTickEnabled(bEnabled);
		return;
	}
	UWorld* World = WorldObject != nullptr ? WorldObject->GetWorld() : nullptr;
	if (bEnabled && World != nullptr)
	{
		World->SpawnActor<AWGAutoPlay>();
	}
}

void AWGAutoPlay::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	UWorld* World = GetWorld();
	AWGGameMode* Mode = World != nullptr ? World->GetAuthGameMode<AWGGameMode>() : nullptr;
	// Covers a world without this kind of game mode as well as one whose simulation is not running
	// yet.
	if (Mode == nullptr || !Mode->IsSimEnabled())
	{
		return;
	}
	// Bound once per mode, so the player keeps its state from frame to frame.
	if (Mode != BoundMode)
	{
		// The player's own generator, drawn from the game's platform source; the run's generator is not touched.
		BoundMode = Mode;
		// The old player still refers to the adapter replaced here, so it must not be used until
		// the new one is made below.
		Game = std::make_unique<FActorAutoPlayGame>(*Mode, *this);
		// Capturing this holds because the actor owns the adapter that stores the callback.
		Game->OnOpenLevel = [this](const FString& Level) { UGameplayStatics::OpenLevel(this, FName(Level), false); };
		Player = std::make_unique<FAutoPlayer>(*Game, Mode->PlatformRandom.Next());
		// Before BeginPlay, which takes its loop limit from the queue if a test is running.
		Player->SetTestQueue(&FEventTestQueue::Get());
		const USimulationDebugSettings* Settings = GetDefault<USimulationDebugSettings>();
		// A RandomSeed of 0 or more from the settings replaces the drawn seed and makes the
		// player's choices repeatable.
		Player->BeginPlay({.WaitTime = Settings->AutoPlayWaitTime, .RouteSelect = Settings->AutoPlayRouteSelect},
		                  Settings->RandomSeed);
	}
	Player->Tick(DeltaSeconds);
}

// Called with the raw node type; types other than these two are ignored. Passing both phases takes
// at least two calls, one in the pregame and one in the postgame.
void AWGAutoPlay::EndMinigamePhases(UWorld* World, uint32 NodeType)
{
	if (World == nullptr)
	{
		return;
	}
	switch (EEventNodeType(NodeType))
	{
	case EEventNodeType::HuntingMinigame:
		EndPhasesOf<AWGHuntingMinigame>(*World, HuntPregame, HuntPostgame, [](const AWGHuntingMinigame& Hunt) {
			// A hunt without a simulation yet reports NoMinigamePhase instead of reading through
			// null.
			return Hunt.GetSimulation() ? Hunt.GetSimulation()->Phases.Current : NoMinigamePhase;
		});
		break;
	case EEventNodeType::RaftBegin:
		EndPhasesOf<AWGRaftMinigame>(*World, RaftPregame, RaftPostgame,
		                             [](const AWGRaftMinigame& Raft) { return Raft.GetRaftState(); });
		break;
	default:
		break;
	}
}
