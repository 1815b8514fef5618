#include "GameMode/GameModeCore.h"

#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/Simulation.h"

namespace
{
constexpr uint32 QuestDebugEvents = 1u << 0;
constexpr uint32 QuestDebugRequested = 1u << 1;
} // namespace

void FWGGameModeCore::CheatSetQuestDebugEventEnable(bool bEnabled)
{
	if (!HasSimulation())
	{
		return;
	}
	// Disabling also withdraws a requested quest debug event, which would otherwise still open its menu. The switch
	// goes to the simulation at once, never through the deferred queue: while it is busy it is refused and nothing
	// changes, so a call from inside an event handler does not land later, after the handler's own commands.
	FSimDebugCommand Command;
	Command.Type = uint32(bEnabled ? ESimDebugCommandType::EnableDebugFlags : ESimDebugCommandType::DisableDebugFlags);
	Command.A = bEnabled ? QuestDebugEvents : QuestDebugEvents | QuestDebugRequested;
	GetSimulation().ExecuteDebugCommand(Command);
}

bool FWGGameModeCore::CheatGetQuestDebugEventEnable() const
{
	return HasSimulation() && (GetRunState().DebugFlags & QuestDebugEvents) != 0;
}

bool FWGGameModeCore::CheatGetAlternativeTriggering() const
{
	return HasSimulation() && GetRunState().bAlternativeTriggering;
}

TMap<FString, bool> FWGGameModeCore::CheatGetDisabledEventTriggers() const
{
	TMap<FString, bool> Triggers;
	if (!HasSimulation())
	{
		return Triggers;
	}
	const FSimRunState& Run = GetRunState();
	for (uint32 Type = 0; Type < EventTriggerDisableCount; ++Type)
	{
		Triggers.emplace(FString(GetEventTriggerTypeName(Type)), Run.TriggerGroupSwitches[Type] != 0);
	}
	return Triggers;
}
