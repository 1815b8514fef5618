// Party set-up, the choice of the next waypoint between legs, the dispatch of queued events, and the table of the
// flow states a run uses.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimFlowStates.h"
#include "Simulation/SimFlowTravel.h"
#include "Simulation/SimGravestones.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWaypoints.h"

#include <algorithm>
#include <cmath>

namespace
{
	// While this bit is set, every event started by the dispatcher also sets the pending bit
	// below. The pending bit then adds the quest debug event once the queue has run empty.
	constexpr uint32 QuestDebugEvents = 1u << 0;
	constexpr uint32 QuestDebugPending = 1u << 1;

	/**
	 * A downloaded gravestone made fit for this run: false for a route that is no row or a progress that is no
	 * number; otherwise the progress is clamped as a local drop's is, rows past Items and counts below 1 are
	 * dropped, and the counts are capped at what a local drop can hold.
	 */
	bool SanitizeOnlineGravestone(const GameDB& Db, FGravestoneDrop& Drop)
	{
		const RoutesRow* Route = FindRow(Db.Routes, Drop.Route);
		// A NaN compares false with everything, so std::clamp would pass it on unchanged. It has
		// to be refused before the clamp.
		if (Route == nullptr || !std::isfinite(Drop.RouteProgress))
		{
			return false;
		}
		// A route shorter than the padding would give a negative limit, and std::clamp needs an
		// upper bound that is not below the lower one.
		const float Limit = std::max(Route->Distance - Db.Globals.LocationPaddingForSpawnModelEvent, 0.0f);
		Drop.RouteProgress = std::clamp(Drop.RouteProgress, 0.0f, Limit);
		CapGravestoneItems(Db, Drop.Items);
		return true;
	}
}

bool FSimFlowStateSetupCharacter::HandleCommand(const FSimCommand& Command, EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	switch (ESimCommandType(Command.Type))
	{
	case ESimCommandType::AddCharacter:
	{
		uint32 Class = 0;
		// GetVisualVariantClass both checks the variant and fills in the class, which selects the
		// starting items below.
		if (State.Characters.size() >= MaxPartySize || !GetVisualVariantClass(Db, Command.A, Class))
		{
			return false;
		}
		State.Characters.push_back(MakePartyMember(Db, Command.A, {Command.B, Command.C, Command.D}));
		for (const ClassItemsRow& Row : Db.ClassItems)
		{
			// A class may have several rows, and each adds its own item and amount to the
			// inventory.
			if (uint32(Row.Name) == Class)
			{
				Sim.AddItem(uint32(Row.Item), Row.Amount, false);
			}
		}
		return true;
	}
	case ESimCommandType::CharacterSetupComplete:
	{
		ApplyContractStartStats(Db, State);
		AddContractStartItem(Db, State);
		uint32 Row = 0;
		// A scenario with a row in the scenario routes starts out on the trail, or broken down if
		// the wagon already is. Otherwise the run starts at its location.
		Next = FindScenarioRoutesRowIndex(Db, State.Scenario, Row)
		           ? (State.BrokenDown.State != 0 ? EGameState::BrokenDown : EGameState::Travelling)
		           : EGameState::Location;
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
		if (Scenario != nullptr && uint32(Scenario->SelectInventory) != uint32(Db.GlobalNulls.Shop))
		{
			State.Shop = uint32(Scenario->SelectInventory);
			// The first real state is saved before Next is overwritten. Saved afterwards, it would
			// send the party from the shop back into the shop.
			State.StateAfterShop = uint32(Next);
			Next = EGameState::Shop;
		}
		return true;
	}
	case ESimCommandType::OnPublicDataLoaded:
	{
		const FGravestoneDrop* Received = Command.GetGravestone();
		if (Received == nullptr)
		{
			return false;
		}
		// Works on a copy, since the command is read-only and the drop may be altered. Cleaning it
		// first means the test for a free spot sees the clamped progress.
		FGravestoneDrop Drop = *Received;
		// Refused drops tell the caller, so the texts it keeps beside the list can stay in step with it.
		if (!SanitizeOnlineGravestone(Db, Drop) || !IsGravestoneSpotFree(Db, State, Drop))
		{
			return false;
		}
		State.OnlineGravestone.push_back(std::move(Drop));
		return true;
	}
	default:
		return false;
	}
}

// Asks for a waypoint only when the segment is finished and its connection does not lead to the
// end node. In any other case there is nothing to choose and travel goes on.
void FSimFlowStateWaypoint::Enter(EGameState& Next)
{
	const FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const WaypointConnectionsRow* Connection = FindRow(Db.WaypointConnections, State.WaypointData.Connection);
	if (Connection != nullptr && Connection->End != Db.Globals.WaypointNodeEnd &&
	    State.RouteProgress >= State.WaypointData.SegmentEnd)
	{
		Sim.PostEvent(FSimEvent(ESimEventType::SelectWaypoint));
		return;
	}
	Next = EGameState::Travelling;
}

bool FSimFlowStateWaypoint::HandleCommand(const FSimCommand& Command, EGameState& Next)
{
	// The type is tested first, so a command of another type never touches the waypoint data.
	if (Command.Type != uint32(ESimCommandType::SetWaypoint) ||
	    !AdvanceWaypointConnection(*Sim.GetGameDB(), Sim.GetRunState().WaypointData, Command.A))
	{
		return false;
	}
	Next = EGameState::Travelling;
	return true;
}

// Drops events from the front of the queue until one is available. That event stays at the front
// when the Event state takes over.
void FSimFlowStateEventDispatch::Enter(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	while (!State.PendingEvents.empty())
	{
		// Time may have passed since the event was queued, so its availability is asked again
		// here.
		if (Sim.IsEventAvailable(State.PendingEvents.front()))
		{
			Next = EGameState::Event;
			if ((State.DebugFlags & QuestDebugEvents) != 0)
			{
				State.DebugFlags |= QuestDebugPending;
			}
			return;
		}
		State.PendingEvents.erase(State.PendingEvents.begin());
	}
	if ((State.DebugFlags & QuestDebugPending) != 0)
	{
		if (!State.Quests.empty())
		{
			// Cleared before the debug event is queued, so that one does not call for another when
			// the queue is empty again.
			State.DebugFlags &= ~QuestDebugPending;
			State.PendingEvents.push_back({uint32(Sim.GetGameDB()->Globals.QuestDebugEvent),
			                               uint32(EEventTriggerType::CheatTriggered), 0, 0, 0, 0});
			Next = EGameState::Event;
			return;
		}
		// Without any quest there is nothing to show, so both debug bits are switched off.
		State.DebugFlags = 0;
	}
	// Whoever sends the run here must have set StateToResume, since it is used unchecked once the
	// queue is empty.
	Next = EGameState(State.StateToResume);
}

void FSimulation::InstallFlowStates()
{
	SetFlowState(EGameState::SetupCharacter, std::make_unique<FSimFlowStateSetupCharacter>(*this));
	SetFlowState(EGameState::Shop, std::make_unique<FSimFlowStateShop>(*this));
	SetFlowState(EGameState::LocationPre, std::make_unique<FSimFlowStateLocationPre>(*this));
	SetFlowState(EGameState::Location, std::make_unique<FSimFlowStateLocation>(*this));
	SetFlowState(EGameState::LocationPost, std::make_unique<FSimFlowStateLocationPost>(*this));
	SetFlowState(EGameState::Waypoint, std::make_unique<FSimFlowStateWaypoint>(*this));
	SetFlowState(EGameState::EventDispatch, std::make_unique<FSimFlowStateEventDispatch>(*this));
	SetFlowState(EGameState::Travelling, std::make_unique<FSimFlowStateTravelling>(*this));
	SetFlowState(EGameState::BrokenDown, std::make_unique<FSimFlowStateBrokenDown>(*this));
	SetFlowState(EGameState::Complete, std::make_unique<FSimFlowStateComplete>(*this));
	// An event state that was installed beforehand is kept instead of being replaced.
	if (!HasEventFlowState())
	{
		InstallEventFlowState();
	}
}
