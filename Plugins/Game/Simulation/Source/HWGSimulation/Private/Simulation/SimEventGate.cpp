// The gate every event passes before it starts, the category filter in front of the weighted draws, and the
// importance of talk and service events.

#include "Simulation/SimEventTriggers.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/EventFunctions.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/Simulation.h"
#include "SimRows.h"

#include <algorithm>
#include <cstring>

namespace
{
	// Built from the same macro list as the trigger types, so a type's number is the index of its
	// name.
	constexpr const char* TriggerTypeNames[] = {
#define TREKWOOD_TRIGGER_NAME(Name) #Name,
	    TREKWOOD_EVENT_TRIGGER_TYPES(TREKWOOD_TRIGGER_NAME)
#undef TREKWOOD_TRIGGER_NAME
	};
	static_assert(std::size(TriggerTypeNames) == EventTriggerTypeCount);

	// A request's SourceKind decides how CopyEventRequest reads Source: as a target mask for the
	// first two kinds, as a LocationNPCs row for the third.
	constexpr uint32 SourceTargetMask = 1, SourceTargetMaskAndValue = 2, SourceLocationNpc = 3;
	// Party slots take bits 0 to 3 of a target mask, so the first NPC is bit 4, value 16.
	constexpr uint32 FirstNpcBit = 1u << 4;

	// The tags must be in ascending order for the binary search. A negative tag counts as not
	// held.
	bool HasTag(const std::vector<uint32>& SortedTags, int32 Tag)
	{
		return Tag >= 0 && std::binary_search(SortedTags.begin(), SortedTags.end(), uint32(Tag));
	}
}

const char* GetEventTriggerTypeName(uint32 Type)
{
	return Type < EventTriggerTypeCount ? TriggerTypeNames[Type] : nullptr;
}

// Exact, case-sensitive match. OutType is written only on success, and a null name finds nothing.
bool EventTriggerTypeFromString(const char* Name, uint32& OutType)
{
	for (uint32 Type = 0; Name != nullptr && Type < EventTriggerTypeCount; ++Type)
	{
		if (std::strcmp(Name, TriggerTypeNames[Type]) == 0)
		{
			OutType = Type;
			return true;
		}
	}
	return false;
}

// A group is a run of rows sharing one Name, and the table must be sorted by it. All its rows must
// hold, and a group without rows passes. With tag 3 required and tag 5 not, an event tagged 3
// passes, but one tagged 3 and 5 fails at the second row.
bool PassesEventTagFilter(const GameDB& Db, const std::vector<uint32>& SortedTags, uint32 Group)
{
	const auto& Rows = Db.EventTagFilterGroups;
	auto Row = std::lower_bound(Rows.begin(), Rows.end(), Group,
	                            [](const EventTagFilterGroupsRow& R, uint32 G) { return uint32(R.Name) < G; });
	for (; Row != Rows.end() && uint32(Row->Name) == Group; ++Row)
	{
		// A row fails in both directions: a required tag that is missing, or an unrequired one
		// that is present.
		if (Row->IsRequired != HasTag(SortedTags, Row->EventTag))
		{
			return false;
		}
	}
	return true;
}

// Fills an idle instance from a request, so that event functions can read the source through its
// target mask and NPC list.
void CopyEventRequest(const GameDB& Db, const FPendingEvent& Request, uint32 EventIndex, FEventInstance& Instance)
{
	Instance.ResetToIdle();
	Instance.Request = Request;
	Instance.EventIndex = EventIndex;
	switch (Request.SourceKind)
	{
	case SourceTargetMaskAndValue:
		Instance.SourceExtra = Request.SourceExtra;
		[[fallthrough]];
	case SourceTargetMask:
		Instance.TargetMask = Request.Source;
		break;
	case SourceLocationNpc:
	{
		Instance.TargetMask = FirstNpcBit;
		const LocationNPCsRow* Npc = FindRow(Db.LocationNPCs, Request.Source);
		if (Npc == nullptr)
		{
			// An unknown NPC row falls back to row 0, and to visual 0 if that is missing too, so
			// the list gets an entry for the bit set above.
			Npc = FindRow(Db.LocationNPCs, 0);
		}
		Instance.NpcList.push_back(Npc != nullptr ? uint32(Npc->Visual) : 0);
		break;
	}
	default:
		break;
	}
}

const FEventDefinition* FSimulation::FindEventDefinition(uint32 EventId, uint32& OutIndex) const
{
	const uint64 Index = Events->FindEventIndex(EventId);
	// Compared at 64 bits before narrowing, so a not-found result beyond the list cannot wrap into
	// a valid index. OutIndex stays untouched on failure.
	if (Index >= Events->Events.size())
	{
		return nullptr;
	}
	OutIndex = uint32(Index);
	return &Events->Events[size_t(Index)];
}

// Works on a throwaway instance, so a condition can be asked about an event that has not started.
uint32 FSimulation::EvaluateForRequest(uint32 Function, const FPendingEvent& Request, uint32 EventIndex)
{
	FEventInstance Instance;
	CopyEventRequest(*Db, Request, EventIndex, Instance);
	return EvaluateEventFunctionAt(Events->FunctionCode, Function, &Instance, *Db, *Events, RunState);
}

bool FSimulation::IsEventAvailable(const FPendingEvent& Request)
{
	uint32 Index = 0;
	const FEventDefinition* Event = FindEventDefinition(Request.EventId, Index);
	if (Event == nullptr || Event->Id == uint32(Db->GlobalNulls.Script) || !RunState.bEventsAllowed)
	{
		return false;
	}
	// An empty whitelist admits every scenario. With a list, an unknown scenario row is refused.
	if (!Event->ScenarioTypeWhitelist.empty())
	{
		const ScenariosRow* Scenario = FindRow(Db->Scenarios, RunState.Scenario);
		if (Scenario == nullptr || !Event->ScenarioTypeWhitelist.contains(uint32(Scenario->Type)))
		{
			return false;
		}
	}
	EGameState State = GetCurrentState();
	// While an event runs, the state it will return to is judged instead, so travelling underneath
	// still counts as travelling below.
	if (State == EGameState::Event || State == EGameState::EventDispatch)
	{
		State = EGameState(RunState.StateToResume);
	}
	if (State == EGameState::Travelling && !RunState.bApproachNotBegun && (Event->SpawnsVisuals || Event->MovesWagon))
	{
		return false;
	}
	uint32 Type = Request.TriggerType;
	if (Event->Quest != uint32(Db->GlobalNulls.Quest))
	{
		if (RunState.CompletedQuests.contains(Event->Quest))
		{
			return false;
		}
		const int32 Entry = FSimRunState::FindQuestLogIndex(RunState, Event->Quest);
		uint32 StartRow = 0;
		// A quest already in the log admits only the events enabled in its entry; one not yet
		// logged admits only its start events.
		if (Entry >= 0 ? !RunState.Quests[size_t(Entry)].Events.contains(Event->Id)
		               : !FindQuestStartEventsRowIndex(*Db, Event->Quest, Event->Id, StartRow))
		{
			return false;
		}
		const QuestsRow* Quest = FindRow(Db->Quests, Event->Quest);
		if (Quest != nullptr && Quest->DisplayAsQuest)
		{
			// A displayed quest answers to the Quest switch, whatever trigger the request came
			// with.
			Type = uint32(EEventTriggerType::Quest);
		}
	}
	// A set switch blocks its type. Types from EventTriggerDisableCount up have no switch and must
	// not index the array.
	if (Type < EventTriggerDisableCount && RunState.TriggerGroupSwitches[Type])
	{
		return false;
	}
	// Alternative triggering overrides only the condition, which is still evaluated first; the
	// refusals above stand.
	return EvaluateForRequest(Event->TriggerCondition, Request, Index) != 0 || RunState.bAlternativeTriggering;
}

bool FSimulation::IsWeatherBanned(uint32 EventId) const
{
	const bool bDynamicWeather = IsWeatherDynamic(*Db, RunState);
	uint32 Weather = 0, Listed = 0;
	return bDynamicWeather && FindEventCategoriesRowIndex(*Db, "Weather", Weather) &&
	       FindEventCategoryEventsRowIndex(*Db, Weather, EventId, Listed);
}

// Judges the event by its id alone; quest state and trigger condition are left to
// IsEventAvailable. A missing scenario or route row skips that row's filter.
bool FSimulation::PassesEventFilters(uint32 EventId)
{
	uint32 Index = 0;
	const FEventDefinition* Event = FindEventDefinition(EventId, Index);
	if (Event == nullptr || Event->Id == uint32(Db->GlobalNulls.Script) || !RunState.bEventsAllowed ||
	    IsWeatherBanned(Event->Id))
	{
		return false;
	}
	const ScenariosRow* Scenario = FindRow(Db->Scenarios, RunState.Scenario);
	if (Scenario != nullptr && !PassesEventTagFilter(*Db, Event->Tags, uint32(Scenario->EventTagGroup)))
	{
		return false;
	}
	const RoutesRow* Route = FindRow(Db->Routes, RunState.RoutePath);
	// The route's tags count only while the party is at the route's start.
	if (Route != nullptr && uint32(Route->Start) == RunState.Location &&
	    !PassesEventTagFilter(*Db, Event->Tags, uint32(Route->EventTagGroup)))
	{
		return false;
	}
	// The global tag group is applied only when bNoAutosave is set.
	return !RunState.bNoAutosave ||
	       PassesEventTagFilter(*Db, Event->Tags, uint32(Db->GlobalZenSettings.EventTagRequirements));
}

// An unknown event or the null script is not important; otherwise the event's own function
// decides, seeing the request's source.
bool FSimulation::IsEventImportant(const FPendingEvent& Request)
{
	uint32 Index = 0;
	const FEventDefinition* Event = FindEventDefinition(Request.EventId, Index);
	return Event != nullptr && Event->Id != uint32(Db->GlobalNulls.Script) &&
	       EvaluateForRequest(Event->IsImportantTalk, Request, Index) != 0;
}
