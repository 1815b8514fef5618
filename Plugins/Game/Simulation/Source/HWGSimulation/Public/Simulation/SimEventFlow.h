#pragma once

// Running event scripts: the start and end of an instance, the node loop, the main event's flow state with its
// presentation step and the content's answers, and the nested runs and travel dialogs that share the executor.

#include "Core/CoreTypes.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/Simulation.h"

#include <vector>

struct FEventNode;
struct FFormatTextDef;
struct FSimRandom;

/** Built on the stack for every run of nodes and handed to every node step. */
struct FEventNodeContext
{
	FEventInstance* Instance = nullptr;
	FSimRandom* Random = nullptr;
	FSimulation* Simulation = nullptr;
	const ::GameDB* GameDB = nullptr;
	FSimRunState* State = nullptr;
};

// Values of the script vocabularies the runtime branches on (EventValueSets.h, which the run state's header cannot
// stand beside).
inline constexpr uint32 WaitRealSeconds = 1;           // EWaitMode
inline constexpr uint32 MenuOptionCharacterSelect = 1; // EMenuOptionType

/** The script kinds of persistent scripts (FEventDefinition::Specialization). */
inline constexpr uint32 ScriptKindRouteChallenge = 1;
inline constexpr uint32 ScriptKindScenario = 2;

/** A node loop executes at most this many nodes in one call; a graph that loops without yielding ends there. */
inline constexpr uint32 MaxEventNodesPerCall = 100000;
/** Nested runs may stand this deep. */
inline constexpr uint32 MaxNestedEventDepth = 10;

/** The running event's script name, for warnings. */
const char* GetEventScriptName(const FEventNodeContext& Context);
void StartEventInstance(const FEventNodeContext& Context, uint32 EventIndex, const FPendingEvent& Request);
void FinishEventInstance(const FEventNodeContext& Context);
/** Executes the current node outside the presentation step. True: go on; false: stop until the next update. */
bool ExecuteEventNode(const FEventNodeContext& Context, bool bFirstVisit);
/** The main event's step: the presentation types, then ExecuteEventNode. */
bool ExecuteEventNodeWithPresentation(const FEventNodeContext& Context, bool bFirstVisit);
/** True when visual-spawn-only mode has dealt with the current node. */
bool SkipNodeForVisualSpawnOnly(const FEventNodeContext& Context);
/** Applies a skill check's result: the reveal, the stat gain (or the contract's random stat), then event 55. */
void ApplySkillCheckResult(const FEventNodeContext& Context, const FPendingSkillCheck& Check);
/**
 * Changes the inventory total of Item by the EUpdateValue Type with Value: Add, Set to, or Percent of the total. Money
 * outside Percent is in hundredths, rounded to whole units with halves away from zero.
 */
void ApplyItemChange(const FEventNodeContext& Context, uint32 Item, uint32 Type, int32 Value);
/** The values of a text's parameters: characters and traits as a slot (value & 15), locations and icons as 0. */
std::vector<int32> EvaluateTextParameters(const FEventNodeContext& Context, const FFormatTextDef& Text);
/** Has this node type a rule of the node executor (SimEventNodeRules.h)? */
bool HasEventNodeRule(uint32 Type);
/** Has this node type a step of its own in the main event's presentation? */
bool HasPresentationNodeStep(uint32 Type);
/** Steps of 1/30 s a timed wait of Seconds holds: round(30 x Seconds), so 2.5 s holds 75 steps. */
uint32 EventWaitSteps(float Seconds);

class FSimFlowStateEvent : public FSimFlowState
{
public:
	explicit FSimFlowStateEvent(FSimulation& Simulation);

	void Enter(EGameState& Next) override;
	void Exit(EGameState Requested) override;
	void Update(EGameState& Next) override;
	bool HandleCommand(const FSimCommand& Command, EGameState& Next) override;

	/** Runs the event at once, to its end or its first wait; false when refused (the gate, or ten levels deep). */
	bool RunNestedEvent(const FPendingEvent& Request);
	/** Tests the event and starts it in Instance, left Idle at its start node. */
	bool StartEventIn(const FPendingEvent& Request, FEventInstance& Instance);
	/** Executes Instance's nodes until it waits or ends; false when it finished. */
	bool StepEventIn(FEventInstance& Instance);

	/**
	 * Runs a persistent script (a route challenge's or the scenario's) to its end without presentation in a free
	 * nested instance: Entry 0 starts at the start node with the initial locals; any other entry node starts there
	 * with Variables as the locals. Variables then receive the instance's locals. False, nothing run, when no instance
	 * is free, the event is not of Kind, or Variables do not match the event's locals.
	 */
	bool RunPersistentScript(const FPendingEvent& Request, uint32 Kind, bool bUpdate, std::vector<int32>& Variables,
	                         uint32 ChallengeRoute, uint32 ChallengeId, bool bFinalUpdate);

	uint32 GetNestedDepth() const { return NestedDepth; }
	/**
	 * The instance whose nodes are executing (a nested run's, the travel dialog's or the main event's), null between
	 * node runs: the receiver of a node's event reads that node from here.
	 */
	FEventInstance* GetNodeInstance() const { return NodeInstance; }

private:
	using FStep = bool (*)(const FEventNodeContext&, bool);
	FEventNodeContext MakeContext(FEventInstance& Instance);
	void RunNodeLoop(const FEventNodeContext& Context, FStep Step);
	void ResetForEvents();
	bool HandleMenuAnswer(const FSimCommand& Command, const FEventNode& Node);

	FSimulation& Sim;
	uint32 NestedDepth = 0;
	FEventInstance* NodeInstance = nullptr;
	FEventInstance Nested[MaxNestedEventDepth];
};
