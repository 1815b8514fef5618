#pragma once

// The event tester's queue: the tests still to run, the one being played and, per event put in, the nodes that ran.
// One process-wide object holds it (FEventTestQueue::Get), so it outlives the runs between tests. Containers are
// ordered, so the queue and the report come in the same order on every run.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/String.h"

struct FEventDatabase;
struct GameDB;

struct FEventTestItem
{
	uint32 Quest = 0;        // Quests row of the tested event; the GlobalNulls quest for none
	TArray<uint32> Events;   // GeneratedEventScripts rows: the chain of events the test plays
	uint32 Profile = 0;      // DebugProfiles row
	TArray<int32> Choices;   // one menu pick per decision, in the order the decisions come

	bool operator==(const FEventTestItem&) const = default;
};

struct FEventTestQueue
{
	// Configuration ("Game", section "/Script/HWGSimulation.EventTestQueue").
	TArray<FString> EventsToTest;   // wildcard patterns of event script names; empty: every event
	TArray<FString> ProfilesToUse;  // wildcard patterns of DebugProfiles names; empty: every profile
	int32 MaxEventLoopsBeforeFail = 2;

	// Run-time state.
	TArray<FEventTestItem> TestItems; // the next test is the last element
	bool bTestRunning = false;
	FString ReturnLevelName;
	int32 ChoiceCursor = 0;
	FEventTestItem CurrentTest;
	bool bQueueBuilt = false;
	TMap<uint32, TSet<uint32>> VisitedNodes; // event id -> node indices that ran

	/** The process-wide queue. */
	static FEventTestQueue& Get();
};
// The configuration class the content and the ini sections name ("/Script/HWGSimulation.EventTestQueue").
using UEventTestQueue = FEventTestQueue;

/** Wildcard match ("*" any run, "?" one character), ignoring ASCII case, of the whole name against any pattern. */
bool MatchesAnyEventTestPattern(const FString& Name, const TArray<FString>& Patterns);

/** Fills TestItems from the configuration patterns; bQueueBuilt is set. */
void BuildEventTestQueue(FEventTestQueue& Queue, const GameDB& Db, const FEventDatabase& Events);
/** Puts event EventId into the queue once per profile; an event of a quest goes in through the quest's start event. */
void AddEventTest(FEventTestQueue& Queue, const GameDB& Db, const FEventDatabase& Events, uint32 EventId,
                  const TArray<uint32>& Profiles, bool bViaQuest);
/** The nodes of the event reachable from its start node along every link, depth first. */
TSet<uint32> CollectReachableEventNodes(const FEventDatabase& Events, uint32 EventId);
/** bQueueBuilt false, VisitedNodes emptied, bTestRunning false. */
void ResetEventTestQueue(FEventTestQueue& Queue);

/** The names the run start consumes for a test: the profile and the chain of events. */
struct FEventTestLaunch
{
	FString Profile;
	TArray<FString> Events;
};
/** Takes the next test off the queue and makes it current; ReturnLevel ends it. */
FEventTestLaunch RunNextEventTest(FEventTestQueue& Queue, const GameDB& Db, const FString& ReturnLevel);
/** The event's reachable nodes that no test reached, in node order: "<script>: <node type> (node <n>)". */
TArray<FString> RecordEventTestResult(const FEventTestQueue& Queue, const GameDB& Db, const FEventDatabase& Events,
                                      uint32 EventId);
