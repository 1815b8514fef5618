// The scenario script: a persistent script for the whole scenario that sets it up once and then keeps its variables
// and status up to date, run to its end as a nested instance of the Event state.

#include "GameDB/GameDB.h"
#include "SimRows.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/Simulation.h"

namespace
{
	constexpr uint32 ModeStart = 0, ModeUpdate = 1;
}

bool FSimulation::RunScenarioScriptInstance(const FPendingEvent& Request, uint32 Mode)
{
	if (EventFlow == nullptr || (Mode == ModeStart && !IsEventAvailable(Request)))
	{
		return false;
	}
	return EventFlow->RunPersistentScript(Request, ScriptKindScenario, Mode != ModeStart, RunState.Variables, 0, 0,
	                                      false);
}

void FSimulation::RunScenarioScript()
{
	const ScenariosRow* Scenario = FindRow(Db->Scenarios, RunState.Scenario);
	if (Scenario == nullptr || Scenario->Event == Db->GlobalNulls.Script)
	{
		return;
	}
	const uint32 Trigger = uint32(EEventTriggerType::Scenario);
	if (RunState.Status == EScenarioStatus::Setup)
	{
		const FPendingEvent Intro{uint32(Scenario->IntroEvent), Trigger, 0, 0, 0, 0};
		if (IsEventAvailable(Intro))
		{
			RunState.PendingEvents.push_back(Intro);
		}
		RunScenarioScriptInstance({uint32(Scenario->Event), Trigger, 0, 0, 0, 0}, ModeStart);
		if (RunState.Status == EScenarioStatus::Setup)
		{
			RunState.Status = EScenarioStatus::InProgress;
		}
	}
	if (RunState.Status != EScenarioStatus::Finished && RunState.Status != EScenarioStatus::Failed)
	{
		RunScenarioScriptInstance({uint32(Scenario->Event), Trigger, 0, 0, 0, 0}, ModeUpdate);
	}
}
