#pragma once

// What starts an event, and the tests an event passes before it may start: the trigger types with their names,
// the tag filter groups and the copy of a start request into a running event.

#include "Core/CoreTypes.h"

#include <vector>

struct GameDB;
struct FEventInstance;
struct FPendingEvent;

// The trigger types in value order; the names are the system's own strings. The first four (before
// DEBUG_DISABLE_MAX) each have a debug switch that disables them.
#define TREKWOOD_EVENT_TRIGGER_TYPES(X)                                                                              \
	X(Waypoint)                                                                                                      \
	X(RandomTrailEvent)                                                                                              \
	X(Quest)                                                                                                         \
	X(RouteEvent)                                                                                                    \
	X(DEBUG_DISABLE_MAX)                                                                                             \
	X(TravelDialog)                                                                                                  \
	X(Gravestone)                                                                                                    \
	X(Item)                                                                                                          \
	X(Talk)                                                                                                          \
	X(Trade)                                                                                                         \
	X(Service)                                                                                                       \
	X(LocationPre)                                                                                                   \
	X(LocationPost)                                                                                                  \
	X(LocationRest)                                                                                                  \
	X(StartDayEvent)                                                                                                 \
	X(RouteChallenge)                                                                                                \
	X(Scenario)                                                                                                      \
	X(RepairWagonEvent)                                                                                              \
	X(BrokenDownRecoverEvent)                                                                                        \
	X(BrokenDownStartDayEvent)                                                                                       \
	X(WagonBreakDown)                                                                                                \
	X(WagonDropItem)                                                                                                 \
	X(PartyDeath)                                                                                                    \
	X(PartyAbandon)                                                                                                  \
	X(PartyRejoin)                                                                                                   \
	X(RescueEvent)                                                                                                   \
	X(GoldFever)                                                                                                     \
	X(CheatTriggered)

enum class EEventTriggerType : uint32
{
#define TREKWOOD_TRIGGER_ENUM(Name) Name,
	TREKWOOD_EVENT_TRIGGER_TYPES(TREKWOOD_TRIGGER_ENUM)
#undef TREKWOOD_TRIGGER_ENUM
};

#define TREKWOOD_TRIGGER_COUNT(Name) +1
inline constexpr uint32 EventTriggerTypeCount = 0 TREKWOOD_EVENT_TRIGGER_TYPES(TREKWOOD_TRIGGER_COUNT);
#undef TREKWOOD_TRIGGER_COUNT
/** Trigger types below this one have a disable switch. */
inline constexpr uint32 EventTriggerDisableCount = uint32(EEventTriggerType::DEBUG_DISABLE_MAX);

/** The type's name, or nullptr past the last type. */
const char* GetEventTriggerTypeName(uint32 Type);
/** False, with OutType untouched, for a name that is no trigger type. */
bool EventTriggerTypeFromString(const char* Name, uint32& OutType);

/**
 * The tag test of one EventTagFilterGroupNames group over an event's ascending tags: every required tag of the group
 * present, every other tag of it absent. A group without rows passes.
 */
bool PassesEventTagFilter(const GameDB& Db, const std::vector<uint32>& SortedTags, uint32 Group);

/**
 * Resets Instance and copies Request into it as an event start does, applying the request's source kind: the target
 * mask, the kept second value, or a LocationNPCs row's look as the first NPC (a row out of range reads as row 0).
 */
void CopyEventRequest(const GameDB& Db, const FPendingEvent& Request, uint32 EventIndex, FEventInstance& Instance);
