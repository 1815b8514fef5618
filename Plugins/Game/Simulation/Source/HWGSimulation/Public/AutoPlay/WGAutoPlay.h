#pragma once

// The auto-play actor: the engine's face of FAutoPlayer. Spawned into a level (the run start does it when the debug
// settings ask for auto-play), it ticks the player after the world's game mode, over that game mode's calls.

#include "AutoPlay/AutoPlayer.h"
#include "AutoPlay/GameModeAutoPlay.h"
#include "GameFramework/Actor.h"

#include <memory>

class AWGGameMode;

class AWGAutoPlay : public AActor
{
public:
	AWGAutoPlay();

	/** True when the world of WorldObject holds an auto-play actor (the first live one) whose ticking is on. */
	static bool IsAutoPlayEnabled(const UObject* WorldObject);
	/** Turns that actor's ticking on or off; without one, true spawns one (ticking) and false does nothing. */
	static void SetAutoPlayEnabled(bool bEnabled, const UObject* WorldObject);

	void Tick(float DeltaSeconds) override;

	/**
	 * What the actor does while the running event waits at a minigame node (NodeType, an EEventNodeType): it ends
	 * the pregame and the postgame of the world's minigame actors of that kind in the content's place. HuntingMinigame:
	 * every hunting minigame whose hunt is in Pregame gets RequestEndPregame, in Postgame RequestEndPostgame.
	 * RaftBegin: every raft minigame in Pregame gets RequestEndPregame, in Complete RequestEndPostgame. Other node
	 * types and phases: nothing.
	 */
	static void EndMinigamePhases(UWorld* World, uint32 NodeType);

	/** Null until the actor has seen the world's game mode. */
	FAutoPlayer* GetPlayer() const { return Player.get(); }

private:
	static AWGAutoPlay* FindIn(const UObject* WorldObject);

	AWGGameMode* BoundMode = nullptr;
	std::unique_ptr<FGameModeAutoPlayGame> Game;
	std::unique_ptr<FAutoPlayer> Player;
};
