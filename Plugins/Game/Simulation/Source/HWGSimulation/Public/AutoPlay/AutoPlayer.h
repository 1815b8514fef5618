#pragma once

// The auto-player: answers every decision a journey asks for (party set-up, shop, departure, routes, waypoints,
// event menus) through the game's own calls, picking at random or, while an event test runs, by enumerating the
// menus' branches. It is engine-free: its owner (the AWGAutoPlay actor, the headless runner, the event tester)
// calls Tick after each tick of the game mode. The game is reached through IAutoPlayGame only.
//
// Headless mode also answers what a minigame actor or the content would answer in the game, without which a run
// would wait for ever (see FAutoPlayer::AnswerHeadless).

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/String.h"
#include "GameMode/GameModeQueries.h"
#include "Simulation/GameState.h"
#include "Simulation/SimRandom.h"

struct FEventTestQueue;

/** One option of the event menu on show, as the content's menu query gives it. */
struct FAutoPlayMenuOption
{
	int32 Index = -1; // -1: the option cannot be chosen
	FString Text;
	float TimerDuration = 0.0f;
};

struct FAutoPlayMenu
{
	bool bAllowFailState = false;
	TArray<FAutoPlayMenuOption> Options;
};

/** What the running event waits for, as far as the auto-player answers it. */
struct FAutoPlayEventView
{
	int32 EventIndex = -1;   // index into the event database; -1 without an event
	uint32 CurrentNode = 0;  // 0: no node
	uint32 InstanceState = 0; // 2: waiting for the content
	uint32 NodeType = ~0u;   // EEventNodeType of the current node
	uint32 FunctionCode = 0; // of a CallScript node (49: a model move)
};

/** The game as the auto-player sees it: reads of the run and the content's calls. */
class IAutoPlayGame
{
public:
	virtual ~IAutoPlayGame() = default;

	// Reads.
	virtual bool IsSimEnabled() const = 0;
	virtual EGameState GetGameState() const = 0;
	virtual FAutoPlayEventView GetEventView() const = 0;
	virtual bool IsEventPaused() const = 0;
	virtual int32 GetPartySize() const = 0;
	/** The run has no wagon yet (the GlobalNulls wagon). */
	virtual bool HasNoWagon() const = 0;
	virtual TArray<FShopWagonData> GetShopWagons() const = 0;
	/** The run stands at the start of its route path with no segment left: the next choice is a waypoint. */
	virtual bool IsAtRouteStart() const = 0;
	virtual TArray<FRoute_ID> GetRouteOptions() const = 0;
	virtual TArray<FWaypointConnection_ID> GetWaypointOptions() const = 0;
	virtual FAutoPlayMenu GetEventMenuOptions() const = 0;
	/** The ids of the quest's events (the run's first Quests entry for Quest) that may start now, in set order. */
	virtual TArray<uint32> GetAvailableQuestEvents(uint32 Quest) const = 0;
	/** An event's model is moving towards its mark and the game waits for it. */
	virtual bool IsModelMoving() const = 0;
	virtual bool IsWaitingForSpeechBubbles() const = 0;
	/** What the party carries for a hunt and for fishing (a contract's endless ammunition counts as plenty). */
	virtual int32 GetHuntingAmmoCount() const = 0;
	virtual int32 GetFishingBaitCount() const = 0;

	// The content's calls.
	virtual void CheatSetQuestDebugEventEnable(bool bEnabled) = 0;
	virtual void AddFirstRandomCharacter() = 0; // AddCharacter with the first of GetRandomCharacters(1)
	virtual void CharacterSetupComplete() = 0;
	virtual void ShopSetWagon(FWagon_ID Wagon) = 0;
	/** True when the shop closed; false when the checkout was refused (the cart or wagon is not affordable). */
	virtual bool ShopCheckout() = 0;
	virtual void ShopCancel() = 0;
	virtual void SetDepartLocation() = 0;
	virtual void SetRoute(FRoute_ID Route) = 0;
	virtual void SetWaypoint(FWaypointConnection_ID Waypoint) = 0;
	virtual void SetEventContinue() = 0;
	virtual void SetMenuOption(int32 Index) = 0;
	virtual void NotifyMenuTimedOut() = 0;
	virtual void QueueEvent(uint32 Event) = 0;
	virtual void SendAutotestEvent(const FString& EventName, bool bValue) = 0;
	/** Opens a level by name (relative travel): during an event test, the tester's own level, ending the test. */
	virtual void OpenLevel(const FString& LevelName) = 0;
	/** The minigame actors' phase hand-over (hunting: phases 4 and 1; raft: 5 and 2); none headless. */
	virtual void EndMinigamePhases(uint32 NodeType) { (void)NodeType; }

	// What headless mode answers in place of the minigame actors and the content.
	virtual void FishingMinigameFinished(int32 Meat, int32 Score, int32 BaitUsed) = 0;
	virtual void HuntingMinigameFinished(int32 Meat, int32 Pelts, int32 ShotsFired, int32 ShotsHit, int32 Score) = 0;
	virtual void EndRaft(int32 CollisionCount, int32 Score) = 0;
	virtual void EndRepairWagonRequest() = 0;
	/** Chooses "Continue Journey" on the debug quest-event menu: no debug event is queued. */
	virtual void ContinueJourney() = 0;
	virtual void SetEventModelTravelProgress(float CompleteAmount) = 0;
	virtual void NotifySpeechBubblesFinished() = 0;
	/** While an event test runs: records every node the simulation runs into the queue's VisitedNodes. */
	virtual void InstallTestNodeObserver(FEventTestQueue& TestQueue) { (void)TestQueue; }
};

/** Where the player's pause stands: the state and node it last saw and the time since it last acted or saw a change. */
struct FAutoPlayTiming
{
	float Elapsed = 0.0f;
	EGameState LastState{};
	uint32 LastNode = 0;
};

struct FAutoPlaySettings
{
	float WaitTime = 5.0f;
	int32 RouteSelect = -1; // -1: random, otherwise an option position
	int32 MaxLoops = 2;
	bool bHeadless = false;
};

class FAutoPlayer
{
public:
	/** Seed: the auto-player's own generator; the run's generator is never touched. */
	FAutoPlayer(IAutoPlayGame& InGame, uint32 Seed, FAutoPlaySettings InSettings = {});

	/** Starts afresh in a new level: BeginPlay's settings, and the queue's loop limit while a test runs. */
	void BeginPlay(const FAutoPlaySettings& InSettings, int32 RandomSeed);
	/** One step, after the game mode's tick of DeltaSeconds. */
	void Tick(float DeltaSeconds);

	void Seed(uint32 NewSeed) { AutoPlayRandom.Seed(NewSeed); }
	// Headless runs: a stopped run keeps the generator beside its save and resumes from it.
	const FSimRandom& GetRandom() const { return AutoPlayRandom; }
	void SetRandom(const FSimRandom& State) { AutoPlayRandom = State; }
	// The same for the pause, so that a resumed run acts on the frames the uninterrupted run acted on.
	FAutoPlayTiming GetTiming() const { return {Elapsed, LastState, LastNode}; }
	void SetTiming(const FAutoPlayTiming& Timing)
	{
		Elapsed = Timing.Elapsed;
		LastState = Timing.LastState;
		LastNode = Timing.LastNode;
	}
	void SetHeadless(bool bInHeadless) { Settings.bHeadless = bInHeadless; }
	bool IsHeadless() const { return Settings.bHeadless; }
	const FAutoPlaySettings& GetSettings() const { return Settings; }
	/** The event test this player serves; null (the default) for plain auto-play. */
	void SetTestQueue(FEventTestQueue* InQueue) { Queue = InQueue; }

	/** Actions taken since construction: a tick with no action while the run waits is no progress. */
	uint64 GetActionCount() const { return ActionCount; }
	const TMap<uint32, int32>& GetNodeVisits() const { return NodeVisits; }

	// The decisions, public for their owners and tests.
	void AutoPlayChooseRoute();
	void ChooseFirstWaypoint();
	void AutoPlayPickOption(uint32 CurrentNode);
	/** Headless: answers what the run waits for beyond the decisions; true when it answered something. */
	bool AnswerHeadless(const FAutoPlayEventView& View);

private:
	void ActByState(EGameState State);
	void ActInEvent(const FAutoPlayEventView& View);
	void ContinueQuest();
	int32 PickByEnumeration(uint32 CurrentNode, int32 OptionCount);
	bool IsTestRunning() const;

	IAutoPlayGame& Game;
	FAutoPlaySettings Settings;
	FSimRandom AutoPlayRandom;
	float Elapsed = 0.0f;
	EGameState LastState{};
	uint32 LastNode = 0;
	TMap<uint32, int32> NodeVisits;
	FEventTestQueue* Queue = nullptr;
	uint64 ActionCount = 0;
	bool bObserverChecked = false;
};

/**
 * The bounds of headless mode's minigame results, each drawn from the auto-player's generator within [0, max]:
 * enough to feed the party now and then without emptying the wagon's ammunition or bait. A draw never spends more
 * shots or bait than the party carries, and brings meat and pelts only with a hit (pelts at most one a hit) or with
 * bait spent.
 */
struct FHeadlessMinigameBounds
{
	static constexpr int32 FishingMeat = 40, FishingScore = 100, FishingBait = 3;
	static constexpr int32 HuntingMeat = 100, HuntingPelts = 3, HuntingShots = 10, HuntingScore = 100;
	static constexpr int32 RaftCollisions = 3, RaftScore = 100;
};
