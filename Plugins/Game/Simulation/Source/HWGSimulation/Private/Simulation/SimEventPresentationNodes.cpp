// The main event's presentation steps that hand staging to the content (props, characters, effects, camera, UI,
// water), the river crossing's steps, the minigames and the raft, manual packing, tutorials and the debug quest
// menu; and the content's answers to the minigames, the raft and the debug menu.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimRiver.h"
#include "Simulation/SimWagon.h"
#include "SimRows.h"

#include <algorithm>
#include <cmath>

using namespace EventNodes;

namespace
{
	/** Posts the event and moves on: true goes on within this update, false yields until the next. */
	bool PostAndNext(const FEventNodeContext& C, const FEventNode& Node, const FSimEvent& Event, bool bGoOn)
	{
		C.Simulation->PostEvent(Event);
		GoNext(C, Node);
		return bGoOn;
	}

	// Starts an event whose argument 0 is the evaluated character mask; callers add further
	// arguments from 1 on.
	FSimEvent Characters(ESimEventType Type, const FEventNodeContext& C, uint32 Function)
	{
		return FSimEvent(Type).SetU32(0, Value(C, Function));
	}

	/**
	 * A staging step for characters: the mask, then one time in tenths of a second; it yields when the node's wait
	 * flag (if it has one) is set.
	 */
	template <typename TNode>
	bool PresentCharacters(const FEventNodeContext& C, const FEventNode& Node, ESimEventType Type,
	                       uint32 TNode::*Tenths, uint8 TNode::*WaitFlag = nullptr)
	{
		// The member pointers choose which field of the node holds the time and which the wait
		// flag, so nodes with different field names share this code. Without a flag pointer the
		// step goes on within the update.
		const TNode Staged = Node.Get<TNode>();
		FSimEvent Event = Characters(Type, C, Staged.Characters);
		Event.SetFloat(1, Scaled(C, Staged.*Tenths, 10.0f));
		return PostAndNext(C, Node, Event, WaitFlag == nullptr || !(Staged.*WaitFlag));
	}

	/** The party slot a minigame node names, when it names exactly one present member. */
	bool FindPlayer(const FEventNodeContext& C, uint32 Function, uint32& OutSlot)
	{
		// SingleSlot must come first: it writes OutSlot, which ActiveMember then reads.
		return SingleSlot(Value(C, Function), OutSlot) && ActiveMember(C, OutSlot) != nullptr;
	}

	// Holds the event until the content answers. CurrentNode is not moved, so the node that asked
	// is still current when AnswerPresentation handles the reply.
	bool Wait(const FEventNodeContext& C, const FSimEvent& Event)
	{
		C.Instance->State = EEventInstanceState::WaitingForContent;
		C.Simulation->PostEvent(Event);
		return false;
	}

	/** A crossing's outcome: the success link, else the outcome's link with the failure owed. */
	bool Cross(const FEventNodeContext& C, uint32 Outcome, uint32 SuccessNext, std::initializer_list<uint32> Links,
	           ESimEventType FailureEvent)
	{
		// Outcome 0 is success for both rolled and forced crossings; other numbers count failures
		// from 1.
		if (Outcome == 0)
		{
			++C.State->RiverCrossingsSucceeded;
			return GoTo(C, SuccessNext);
		}
		// The failure stays owed until a PresentShowRiverCrossFailureScreen node posts it and
		// clears the flag.
		C.Instance->bRiverCrossFailed = 1;
		C.Simulation->PostEvent(FSimEvent(FailureEvent).SetI32(0, int32(Outcome)));
		++C.State->RiverCrossingsFailed;
		++C.State->Session.SessionRiverCrossingFailures;
		// An outcome without a link ends the event.
		return GoTo(C, Outcome <= Links.size() ? Links.begin()[Outcome - 1] : 0);
	}

	/** The outcome of a crossing attempt: the node's forced one, recorded as an attempt of Kind, or the river's. */
	template <typename TNode, typename TOutcome>
	uint32 Attempt(const FEventNodeContext& C, const TNode& Crossing, ERiverTravelType Kind,
	               TOutcome (FRiverCrossingInfo::*Roll)(FInventoryGrid&, FSimRunState&) const)
	{
		// A forced outcome makes no roll, so the attempt's type and outcome have to be recorded
		// here.
		if (Crossing.bHasOverride)
		{
			C.State->RiverAttemptType = uint32(Kind);
			C.State->RiverAttemptOutcome = Crossing.OverrideValue;
			return Crossing.OverrideValue;
		}
		// Built anew for each attempt, so the roll works on the state as it is now.
		const FRiverCrossingInfo River(*C.GameDB, *C.State);
		return uint32((River.*Roll)(C.Simulation->GetScratchGrid(), *C.State));
	}

	/** Candidates for one raft collision's damage, visited in a fixed order and kept by reservoir sampling. */
	struct FRaftHit
	{
		uint32 Slot = 0;
		uint32 Stat = 0;
		// When set, the hit costs one food item, and Slot and Stat are not read.
		bool bFood = false;
	};
}

bool PresentAddProp(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PostAndNext(C, Node, FSimEvent(ESimEventType::AddProp), true);
}

bool PresentAddPropInstant(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PostAndNext(C, Node, FSimEvent(ESimEventType::AddPropInstant), true);
}

bool PresentRemoveProp(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PostAndNext(C, Node, FSimEvent(ESimEventType::RemoveProp), true);
}

bool PresentSetPropGroupVisible(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PostAndNext(C, Node, FSimEvent(ESimEventType::SetPropGroupVisible), true);
}

bool PresentSetOxenVisible(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PostAndNext(C, Node, FSimEvent(ESimEventType::SetOxenVisible), true);
}

bool PresentSetCharacterAnimation(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetCharacterAnimationNode Animation = Node.Get<FSetCharacterAnimationNode>();
	// Yields only when OneShot and Wait are both set; Wait alone does not hold the event.
	return PostAndNext(C, Node, Characters(ESimEventType::SetCharacterAnimation, C, Animation.Characters),
	                   !(Animation.OneShot && Animation.Wait));
}

bool PresentSetCharacterVisible(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// Postpone is sent as the time, and with no wait flag the step does not yield.
	return PresentCharacters(C, Node, ESimEventType::SetCharacterVisible, &FSetCharacterVisibleNode::Postpone);
}

bool PresentSetCharacterMove(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PresentCharacters(C, Node, ESimEventType::SetCharacterMove, &FSetCharacterMoveNode::Duration,
	                         &FSetCharacterMoveNode::Wait);
}

bool PresentWalkTo(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FWalkToNode Walk = Node.Get<FWalkToNode>();
	FSimEvent Event = Characters(ESimEventType::WalkTo, C, Walk.Characters);
	// Speed is in hundredths and the easing parameter in tenths: 150 becomes 1.5, and 5 becomes
	// 0.5.
	Event.SetFloat(1, Scaled(C, Walk.Speed, 100.0f));
	return PostAndNext(C, Node, Event.SetFloat(2, Scaled(C, Walk.EasingParam, 10.0f)), !Walk.Wait);
}

bool PresentSetCharacterGroupMove(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PresentCharacters(C, Node, ESimEventType::SetCharacterGroupMove, &FSetCharacterGroupMoveNode::Duration,
	                         &FSetCharacterGroupMoveNode::Wait);
}

bool PresentPlayCharacterAction(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PresentCharacters(C, Node, ESimEventType::PlayCharacterAction, &FPlayCharacterActionNode::Duration,
	                         &FPlayCharacterActionNode::Wait);
}

bool PresentPlayCharacterVFX(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return PresentCharacters(C, Node, ESimEventType::PlayCharacterVFX, &FPlayCharacterVFXNode::Delay);
}

bool PresentPlayVFX(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FPlayVFXNode Effect = Node.Get<FPlayVFXNode>();
	return PostAndNext(C, Node, FSimEvent(ESimEventType::PlayVFX).SetFloat(0, Scaled(C, Effect.Delay, 10.0f)), true);
}

bool PresentSetUIState(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetUIStateNode UI = Node.Get<FSetUIStateNode>();
	FSimEvent Event(ESimEventType::SetUIState);
	Event.SetU32(0, UI.Type).SetFloat(1, Scaled(C, UI.Duration, 10.0f)).SetU32(2, UI.Enabled);
	return PostAndNext(C, Node, Event, true);
}

bool PresentSetCameraShake(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// With the setting on, the node is passed over without a post, and its duration function is
	// not evaluated.
	if (C.State->AccessibilitySettings.contains(uint32(EAccessibilitySetting::DisableScreenShake)))
	{
		return GoNext(C, Node);
	}
	const FSetCameraShakeNode Shake = Node.Get<FSetCameraShakeNode>();
	FSimEvent Event(ESimEventType::SetCameraShake);
	return PostAndNext(C, Node, Event.SetU32(0, Shake.Type).SetFloat(1, Scaled(C, Shake.Duration, 10.0f)), true);
}

bool PresentSetVisualState(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// Stored before the post, so whoever handles the event finds the new state.
	C.State->VisualState = Node.Get<FSetVisualStateNode>().Type;
	return PostAndNext(C, Node, FSimEvent(ESimEventType::EventModelMovement), true);
}

bool PresentSetCamera(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetCameraNode Camera = Node.Get<FSetCameraNode>();
	return PostAndNext(C, Node, FSimEvent(ESimEventType::SetCamera).SetFloat(0, Scaled(C, Camera.Duration, 10.0f)),
	                   !Camera.Wait);
}

bool PresentSetWaterLevel(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetWaterLevelNode Water = Node.Get<FSetWaterLevelNode>();
	FSimEvent Event(ESimEventType::SetWaterLevel);
	// The level is in thousandths and the duration in tenths of a second: 250 and 20 become 0.25
	// and 2.0.
	Event.SetFloat(0, Scaled(C, Water.Level, 1000.0f)).SetFloat(1, Scaled(C, Water.Duration, 10.0f));
	return PostAndNext(C, Node, Event, true);
}

bool PresentTutorialTask(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FTutorialTaskNode Task = Node.Get<FTutorialTaskNode>();
	// Yields after moving on, so the next node runs with the next update.
	return PostAndNext(C, Node, FSimEvent(ESimEventType::TutorialTask).SetI32(0, int32(Value(C, Task.Value))), false);
}

bool PresentRiverFord(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FRiverFordNode Ford = Node.Get<FRiverFordNode>();
	const uint32 Outcome = Attempt(C, Ford, ERiverTravelType::Ford, &FRiverCrossingInfo::AttemptFord);
	// The order of the links is the numbering of the outcomes: 1 tips over, 2 gets stuck, 3 washes
	// away. Reordering them would send a failure down the wrong path.
	return Cross(C, Outcome, Ford.SuccessNext, {Ford.TipOverNext, Ford.StuckNext, Ford.WashAwayNext},
	             ESimEventType::RiverFordBegin);
}

bool PresentRiverCaulk(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FRiverCaulkNode Caulk = Node.Get<FRiverCaulkNode>();
	// Outcome 1 leads to OverturnNext and 2 to SinkNext; a higher forced value has no link, so
	// Cross ends the event.
	const uint32 Outcome = Attempt(C, Caulk, ERiverTravelType::Caulk, &FRiverCrossingInfo::AttemptCaulk);
	// SweepAwayNext is loaded with the node, but no caulking outcome leads there.
	return Cross(C, Outcome, Caulk.SuccessNext, {Caulk.OverturnNext, Caulk.SinkNext}, ESimEventType::RiverCaulkBegin);
}

bool PresentRiverFerry(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// A ferry makes no roll: it records an attempt with outcome 0 and leaves the success counter
	// alone.
	C.State->RiverAttemptType = uint32(ERiverTravelType::Ferry);
	C.State->RiverAttemptOutcome = 0;
	return GoNext(C, Node);
}

bool PresentRiverNextSection(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	uint32 Crossing = 0;
	// The section advances only when the location has a crossing for the next one, so on the last
	// section the number stays.
	if (LookupRiverCrossingId(*C.GameDB, C.State->Location, C.State->RiverSection + 1, Crossing))
	{
		++C.State->RiverSection;
	}
	return GoNext(C, Node);
}

bool PresentRiverSelectTravelType(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const uint32 Type = Node.Get<FRiverSelectTravelTypeNode>().TravelType;
	return PostAndNext(C, Node, FSimEvent(ESimEventType::RiverTravelTypeSelected).SetU32(0, Type), true);
}

bool PresentRiverSetPelts(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const int32 Pelts = int32(Value(C, Node.Get<FRiverSetPeltsNode>().Value));
	uint32 Crossing = 0;
	LookupRiverCrossingId(*C.GameDB, C.State->Location, C.State->RiverSection, Crossing);
	const RiverCrossingsRow* Row = FindRow(C.GameDB->RiverCrossings, Crossing);
	// Limited to what the crossing allows: 12 pelts with a maximum of 8 give 8, a negative number
	// gives 0, and without a crossing row the result is 0.
	C.State->RiverPelts = uint32(std::clamp(Pelts, 0, Row != nullptr ? Row->MaxPelts : 0));
	return GoNext(C, Node);
}

bool PresentShowRiverCrossFailureScreen(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// Cleared as it is posted, so one failed crossing is reported once. The step yields whether or
	// not there was a failure to report.
	if (C.Instance->bRiverCrossFailed)
	{
		C.Instance->bRiverCrossFailed = 0;
		C.Simulation->PostEvent(FSimEvent(ESimEventType::OnRiverCrossFailed));
	}
	GoNext(C, Node);
	return false;
}

bool PresentDecorateNone(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// DecorationRow keeps its old value, so it should be read only while the type is not 0.
	C.Instance->DecorationType = 0;
	return GoNext(C, Node);
}

bool PresentDecorateRiverCross(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Instance->DecorationType = 1;
	C.Instance->DecorationRow = Node.Get<FDecorateRiverCrossNode>().RiverCrossingDB;
	return GoNext(C, Node);
}

bool PresentRaftBegin(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	return Wait(C, FSimEvent(ESimEventType::RaftBegin).SetU32(0, Node.Get<FRaftBeginNode>().Raft));
}

bool PresentHuntingMinigame(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FHuntingMinigameNode Hunt = Node.Get<FHuntingMinigameNode>();
	// Zeroed before the player check, so a script that goes on without a hunt reads 0 rather than
	// an old result.
	SetLocal(C, Hunt.MeatAquiredReturnVariable, 0);
	SetLocal(C, Hunt.PeltsAquiredReturnVariable, 0);
	uint32 Hunter = 0;
	// The hunt needs exactly one present member. With none, several or an absent one, the event
	// goes on without the minigame.
	if (!FindPlayer(C, Hunt.PartyMember, Hunter))
	{
		return GoNext(C, Node);
	}
	FSimEvent Event(ESimEventType::StartHuntingMinigame);
	// The flag bytes in arguments 3 and 4 say which optional settings the node has. The settings
	// themselves are posted either way, so a reader must look at the flags first.
	Event.SetU32(0, Hunt.PrimaryAnimalType)
	    .SetU32(1, Hunt.PrimaryAnimalSpawnRate)
	    .SetU32(2, Hunt.SecondaryAnimalSpawnRate)
	    .SetByte(3, 0, Hunt.bHasWeather)
	    .SetByte(3, 1, Hunt.bHasLocation)
	    .SetByte(3, 2, Hunt.bHasTimeOfDay)
	    .SetByte(3, 3, Hunt.bHasHuntTime)
	    .SetByte(4, 0, Hunt.bHasSecondaryAnimals)
	    .SetByte(4, 1, Hunt.bHasScoreReturnVariable)
	    .SetU32(5, Hunt.Weather)
	    .SetU32(6, Hunt.Location)
	    .SetU32(7, Hunt.SecondaryAnimals)
	    .SetU32(8, Hunter)
	    .SetI32(9, int32(Value(C, Hunt.HuntTime)))
	    .SetI32(10, int32(Value(C, Hunt.TimeOfDay)));
	return Wait(C, Event);
}

bool PresentFishingMinigame(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FFishingMinigameNode Fish = Node.Get<FFishingMinigameNode>();
	SetLocal(C, Fish.MeatAquiredReturnVariable, 0);
	SetLocal(C, Fish.ScoreReturnVariable, 0);
	uint32 Fisher = 0;
	if (!FindPlayer(C, Fish.PartyMember, Fisher))
	{
		return GoNext(C, Node);
	}
	// Counted after the player check, so a node passed over for want of a fisher does not count as
	// a run.
	++C.State->FishingMingamesRun;
	FSimEvent Event(ESimEventType::StartFishingMinigame);
	Event.SetU32(0, Fish.FishGroup)
	    .SetByte(1, 0, Fish.bHasFishGroup)
	    .SetByte(1, 1, Fish.bHasLocation)
	    .SetByte(1, 2, Fish.bHasTimeOfDay)
	    .SetByte(1, 3, Fish.bHasFishTime)
	    .SetByte(2, 0, Fish.bHasWeather)
	    .SetByte(2, 1, Fish.UseChaining)
	    .SetI32(3, int32(Value(C, Fish.MaxFish)))
	    .SetU32(4, Fish.Weather)
	    .SetU32(5, Fish.Location)
	    .SetU32(6, Fisher)
	    .SetI32(7, int32(Value(C, Fish.FishTime)))
	    .SetI32(8, int32(Value(C, Fish.TimeOfDay)));
	return Wait(C, Event);
}

bool PresentInventoryManualPack(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
{
	const FInventoryManualPackNode Pack = Node.Get<FInventoryManualPackNode>();
	// Takes two visits. The first asks the player to pack if items are unplaced; the second
	// handles what is left and moves on, so the request is made once per arrival.
	if (bFirstVisit)
	{
		if (C.State->HasUnplacedItems())
		{
			// The node stays current: the next update sees what the player packed.
			C.Simulation->PostEvent(FSimEvent(ESimEventType::PlaceInventoryCheck).SetU32(0, Pack.AskUser));
			return false;
		}
		return GoNext(C, Node);
	}
	// Without this flag, items still unpacked simply stay unplaced.
	if (Pack.DiscardUnpacked)
	{
		C.Simulation->DiscardUnplacedItems();
	}
	return GoNext(C, Node);
}

bool PresentSelectRoute(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSimRunState& State = *C.State;
	const EGameState Return = EGameState(State.StateToResume);
	const int32 Year = int32(State.DateTime.Year);
	const auto& Routes = C.GameDB->Routes;
	// A route counts when it starts at this location and the year lies within its limits, both
	// inclusive.
	const bool bRouteHere = std::any_of(Routes.begin(), Routes.end(), [&](const RoutesRow& Route) {
		return uint32(Route.Start) == State.Location && Year >= Route.StartYear && Year <= Route.EndYear;
	});
	// The choice is offered only when the event will return to a location state and a route is
	// open. Otherwise the event would wait for an answer that nobody could give.
	if ((Return != EGameState::Location && Return != EGameState::LocationPost) || !bRouteHere)
	{
		return GoNext(C, Node);
	}
	// Refreshed before the request is posted, so the content offers routes with current
	// challenges.
	C.Simulation->RefreshRouteChallenges();
	return Wait(C, FSimEvent(ESimEventType::SelectRoute));
}

bool PresentSelectWaypoint(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// A waypoint can be chosen only if the state to resume is the waypoint state; otherwise the
	// node is passed over.
	if (EGameState(C.State->StateToResume) != EGameState::Waypoint)
	{
		return GoNext(C, Node);
	}
	return Wait(C, FSimEvent(ESimEventType::SelectWaypoint));
}

bool PresentRepairWagonUser(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// With nothing damaged there is nothing to ask for, so the event does not stop.
	if (CountDamagedWagonSlots(*C.State) == 0)
	{
		return GoNext(C, Node);
	}
	return Wait(C, FSimEvent(ESimEventType::RepairWagonRequest).SetU32(0, Node.Get<FRepairWagonUserNode>().RepairByItem));
}

bool PresentDebugQuestEventSelectMenu(const FEventNodeContext& C, const FEventNode&, bool)
{
	// Posts the same event as an ordinary menu but does not build MenuOptions. The answer is a row
	// of GeneratedEventScripts, which AnswerPresentation handles.
	return Wait(C, FSimEvent(ESimEventType::MenuSelect));
}

void EventNodes::ApplyRaftDamage(const FEventNodeContext& C, uint32 Collisions)
{
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	// Counted once before the loop and lowered by one with each food hit, which saves a new count
	// per collision.
	int32 Food = CountInventoryItemsOfType(Db, State, uint32(EItemTypes::Food));
	for (uint32 Hit = 0; Hit < Collisions; ++Hit)
	{
		// The candidates are gathered afresh for each collision, because earlier hits may have
		// changed health and food.
		FRaftHit Chosen;
		int32 Seen = 0;
		// Reservoir sampling: the k-th candidate (from 0) replaces the choice when RandomRange(0, k) draws 0.
		auto Offer = [&](const FRaftHit& Candidate) {
			// With three candidates, the second replaces the first with chance 1/2 and the third
			// takes over with chance 1/3, so each ends up with 1/3. One draw is made per
			// candidate, so changing their order or number changes the random sequence.
			if (C.Random->RandomRange(0, Seen) == 0)
			{
				Chosen = Candidate;
			}
			++Seen;
		};
		for (uint32 Slot = 0; Slot < State.Characters.size(); ++Slot)
		{
			const FPartyMember& Member = State.Characters[Slot];
			// Health is offered only if losing 1 leaves something: 1.2 rounds up to 2 and
			// qualifies, while 1.0 does not.
			if (std::ceil(Member.Stats[SimStatHealth]) > 1.0f)
			{
				Offer({Slot, SimStatHealth, false});
			}
			if (Member.IsActive())
			{
				Offer({Slot, SimStatStamina, false});
				Offer({Slot, SimStatHygiene, false});
			}
		}
		// Food is a single candidate however much there is, so a large store does not attract more
		// hits.
		if (Food > 0)
		{
			Offer({0, 0, true});
		}
		// No candidate now means none for the remaining collisions either, as nothing changes in
		// between.
		if (Seen == 0)
		{
			return;
		}
		if (Chosen.bFood)
		{
			C.Simulation->RemoveRandomItemsOfType(uint32(EItemTypes::Food), 1);
			--Food;
		}
		else
		{
			C.Simulation->ApplyStatChange(Chosen.Slot, Chosen.Stat, uint32(Db.GlobalNulls.StatChangeType), -1.0f);
		}
	}
}

// Returns true when the command answered the waiting node and the event can go on. False means it
// was not accepted, and CurrentNode is left where it was.
bool EventNodes::AnswerPresentation(const FEventNodeContext& C, const FEventNode& Node, const FSimCommand& Command)
{
	// These numbers are compared with Command.Type, so they must match the numbering of the
	// commands the simulation receives.
	constexpr uint32 CommandSetMenuOption = 24, CommandEndRaft = 28, CommandHuntingFinished = 29,
	                 CommandFishingFinished = 30, CommandRepairWagonSlot = 34, CommandEndRepairWagonRequest = 55,
	                 CommandSetRoute = 18, CommandSetWaypoint = 19;
	FSimulation& Sim = *C.Simulation;
	FSimRunState& State = *C.State;
	const GameDB& Db = *C.GameDB;
	switch (EEventNodeType(Node.Type))
	{
	case EEventNodeType::RaftBegin:
	{
		if (Command.Type != CommandEndRaft)
		{
			return false;
		}
		const FRaftBeginNode Raft = Node.Get<FRaftBeginNode>();
		GoNext(C, Node);
		// A is the number of collisions, used again below for the damage, and B is the score.
		SetLocal(C, Raft.VariableName, int32(Command.A));
		SetLocal(C, Raft.ScoreVariableName, int32(Command.B));
		const RaftsRow* Row = FindRow(Db.Rafts, Raft.Raft);
		// A raft whose TimeUntilEndTile is 0 takes no damage from its collisions, though both
		// locals are still written.
		if (Row != nullptr && Row->TimeUntilEndTile != 0.0f)
		{
			ApplyRaftDamage(C, Command.A);
		}
		return true;
	}
	case EEventNodeType::HuntingMinigame:
	{
		if (Command.Type != CommandHuntingFinished)
		{
			return false;
		}
		const FHuntingMinigameNode Hunt = Node.Get<FHuntingMinigameNode>();
		GoNext(C, Node);
		// Unlimited ammunition is the contract's HuntingInfiniteAmmo, as the ammunition count has it.
		if (!State.ContractConfig.HasModifier(uint32(EContractModifierType::HuntingInfiniteAmmo)))
		{
			// C is the number of shots fired; the same number goes into the shot statistics below,
			// even when ammunition is unlimited.
			Sim.RemoveItems(uint32(Db.GlobalItems.Ammo), int32(Command.C), -1);
		}
		SetLocal(C, Hunt.MeatAquiredReturnVariable, int32(Command.A));
		SetLocal(C, Hunt.PeltsAquiredReturnVariable, int32(Command.B));
		// The score slot is optional, so it is written only when the node has one; the field alone
		// does not tell.
		if (Hunt.bHasScoreReturnVariable)
		{
			SetLocal(C, Hunt.ScoreReturnVariable, int32(uint32(Command.E)));
		}
		State.HuntingShotsFired += Command.C;
		State.HuntingShotsHit += Command.D;
		return true;
	}
	case EEventNodeType::FishingMinigame:
	{
		if (Command.Type != CommandFishingFinished)
		{
			return false;
		}
		const FFishingMinigameNode Fish = Node.Get<FFishingMinigameNode>();
		GoNext(C, Node);
		// C is the bait used up, removed from the inventory whatever the catch was.
		Sim.RemoveItems(uint32(Db.GlobalItems.Bait), int32(Command.C), -1);
		SetLocal(C, Fish.MeatAquiredReturnVariable, int32(Command.A));
		SetLocal(C, Fish.ScoreReturnVariable, int32(Command.B));
		return true;
	}
	case EEventNodeType::SelectRoute:
	case EEventNodeType::SelectWaypoint:
	{
		// The route and waypoint rules are the return state's: it takes the answer, and the event goes on once it
		// accepted it. What a location's own state does not take, the rules of leaving it decide.
		const bool bFits = Command.Type == CommandSetWaypoint ||
		                   (Command.Type == CommandSetRoute && Node.Type == uint32(EEventNodeType::SelectRoute));
		const EGameState Return = EGameState(State.StateToResume);
		// A waypoint command fits both node types, a route command only SelectRoute. An unfitting
		// command is not handed to a state at all. LocationPost gets a try only when the return
		// state is Location and refused the command.
		if (!bFits || (!Sim.HandCommandToState(Return, Command) &&
		               !(Return == EGameState::Location && Sim.HandCommandToState(EGameState::LocationPost, Command))))
		{
			return false;
		}
		return GoNext(C, Node);
	}
	case EEventNodeType::RepairWagonUser:
	{
		// The player has finished repairing, so the event goes on even if damage remains.
		if (Command.Type == CommandEndRepairWagonRequest)
		{
			return GoNext(C, Node);
		}
		if (Command.Type != CommandRepairWagonSlot)
		{
			return false;
		}
		const uint32 Item = Command.A;
		uint32 Use = 0;
		// The range test guards the lookups, and RepairWagonSlot comes last so that it is tried
		// only with a repair item. If one of these fails, the event still goes on below.
		if (Item < Db.Items.size() && FindItemUsesRowIndex(Db, Item, Use) && Db.ItemUses[Use].IsWagonRepair &&
		    Sim.RepairWagonSlot(Command.B, Command.C, Item))
		{
			// The item is spent only after the repair succeeded.
			Sim.RemoveItems(Item, 1, -1);
			// Counted after the removal, so using up the last item ends the asking. If both
			// remain, CurrentNode is not moved and PresentRepairWagonUser posts a new request.
			if (CountDamagedWagonSlots(State) > 0 && CountInventoryItem(State.Inventory, Item) > 0)
			{
				// More to mend and the means to do it: the node asks again.
				return true;
			}
		}
		return GoNext(C, Node);
	}
	case EEventNodeType::DebugQuestEventSelectMenu:
	{
		if (Command.Type != CommandSetMenuOption)
		{
			return false;
		}
		const size_t Scripts = Db.GeneratedEventScripts.size();
		// The row just past the last script is accepted and closes the menu without queuing
		// anything. With five scripts, 0 to 4 queue an event, 5 only moves on, and 6 shows the
		// menu again.
		if (Command.A > Scripts)
		{
			// Not a row: the menu is shown again.
			Sim.PostEvent(FSimEvent(ESimEventType::MenuSelect));
			return false;
		}
		if (Command.A < Scripts)
		{
			State.PendingEvents.push_back({Command.A, uint32(EEventTriggerType::CheatTriggered), 0, 0, 0, 0});
		}
		GoNext(C, Node);
		return true;
	}
	default:
		// Other node types take no answer here.
		return false;
	}
}
