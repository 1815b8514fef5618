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
	// Disabling also withdraws a requested quest debug event, which would otherwise still open its menu.
	FSimDebugCommand Command;
	Command.Type = uint32(bEnabled ? ESimDebugCommandType::EnableDebugFlags : ESimDebugCommandType::DisableDebugFlags);
	Command.A = bEnabled ? QuestDebugEvents : QuestDebugEvents | QuestDebugRequested;
	QueueSimDebugCommand(Command);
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
