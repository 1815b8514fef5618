#pragma once

// The run object's members after the party: the inventory, shop and travel state; the waypoint map and the
// discovered waypoints; the event categories, quests and quest logs; the route challenges and the legs. Each group
// writes its keys into the run object in the writer's order and reads them back by one table of its keys
// (SaveRunWorld.cpp): what a missing or unusable member does (silent, minor, or the run is unusable) is stated once
// per key. The groups come in this order in the run object; WriteRunWorldMembers and ReadRunWorldMembers run them
// all, the read ending with the party's last route.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveDataTypes.h"

#include <string_view>
#include <vector>

struct FEventDatabase;
struct FFormatTextDef;
struct FFormatTextParam;
struct FSimRunState;
struct FVisuals;
struct FLegVisualBaseData;
struct FLegVisualData;
struct FQuestLogEntry;
struct FRouteChallengeState;

/** What the readers of the run's members share: the document's reader, the event scripts and the run's report. */
struct FRunMemberReadContext
{
	FSaveReadContext& Save;
	const FEventDatabase& Events;
	int32 VersionMin = RunVersionMin; // the run object's "VersionMin": 3 or below unplaces items at negative cells
	bool bRepaired = false;           // set by each minor repair: the load becomes OK_Recover_Minor

	FRunMemberReadContext(FSaveReadContext& InSave, const FEventDatabase& InEvents, int32 InVersionMin)
	    : Save(InSave)
	    , Events(InEvents)
	    , VersionMin(InVersionMin)
	{
	}
	/** A minor repair at the current path (Member appended when given). */
	void Minor(std::string_view Member, const char* Why);
};

// The groups, each a writer into the run object and a reader of it. A reader returns false only when the run cannot
// be used; every lesser fault is a minor repair or silent, by its key.

/** "Inventory" to "AnimalsCollectedThisRun". */
void WriteRunInventoryTravelJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object);
/** False for a missing or unknown "Location". Needs the run's GameState, DateTime and Scenario already read. */
bool ReadRunInventoryTravelJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run);

/** "WaypointData", only in Travelling and BrokenDown. False (no save text) when the node lists are not table-sized. */
bool WriteRunWaypointDataJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object);
/**
 * Resets the waypoint data, then in Travelling and BrokenDown regenerates the saved map over a copy of the run's
 * generator and lays the saved nodes over it. A map that does not regenerate puts the run in Location (minor).
 * False for node lists of the wrong size or a connection chain that does not lead back to the map's start.
 */
bool ReadRunWaypointDataJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run);

/** "EventCategories", "Quests", "QuestLogs", "SuccessfulQuests", "CompletedQuests". */
void WriteRunQuestsJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object);
/** Never makes the run unusable; a quest-log entry or quest that does not read is left out as a minor repair. */
void ReadRunQuestsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run);

/** "DiscoveredWaypoints". */
void WriteRunDiscoveredWaypointsJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object);
/** Adds the saved waypoints, then the scenario's pre-discovered ones. */
void ReadRunDiscoveredWaypointsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run);

/** "RouteChallenges", "RouteChallengesSucceeded", "CurrentLeg", "CompletedLegs". */
void WriteRunChallengesLegsJson(FSaveWriteContext& Context, const FSimRunState& Run, const FVisuals& Visuals,
                                FSaveJsonValue& Object);
void ReadRunChallengesLegsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run,
                               FVisuals& Visuals);

/** The read's last step: every member alive and in the party takes the run's route as its last route. */
void SetPartyLastRoute(FSimRunState& Run);

/**
 * Is Key a member of the run object's inventory and travel table that the writer leaves out while it is unset (the
 * weather before the run has any, a count at 0)? Any other member is written always, or by a rule of its own.
 */
bool IsRunMemberLeftOutUnset(std::string_view Key);

/** Every group above, in the run object's order. False when the waypoint data cannot be written. */
bool WriteRunWorldMembers(FSaveWriteContext& Context, const FSimRunState& Run, const FVisuals& Visuals,
                          FSaveJsonValue& Object);
/** Every group above in the reading order, then SetPartyLastRoute; false when the run cannot be used. */
bool ReadRunWorldMembers(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run,
                         FVisuals& Visuals);

// The quest-log readers. Each returns true when the value had the expected kind and every element was taken; what
// does not read is left out, the rest kept, and each entry or quest left out is a minor repair at its path.

/** The "QuestLogs" object: Quests row name to entries; empties Logs first. */
bool ReadQuestLogsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                       TMap<uint32, std::vector<FQuestLogEntry>>& Logs, std::vector<FFormatTextDef>& RuntimeTexts);
/** One quest's value: an array of entries, or the older {"Logs": [...], "UnseenCount": N} (N above 0: all unseen). */
bool ReadQuestLogListValueJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                               std::vector<FQuestLogEntry>& Entries, std::vector<FFormatTextDef>& RuntimeTexts);
bool ReadQuestLogListJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                          std::vector<FQuestLogEntry>& Entries, std::vector<FFormatTextDef>& RuntimeTexts);
/**
 * One entry; its text becomes a new run-time text definition, which the entry numbers after the database's own. An
 * entry that does not read adds no definition.
 */
bool ReadQuestLogEntryJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, FQuestLogEntry& Entry,
                           std::vector<FFormatTextDef>& RuntimeTexts);
bool ReadTextParamListJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                           std::vector<FFormatTextParam>& Params);
/** A parameter's kind name, or for the misc-icon kinds [kind name, icon string]. */
bool ReadTextParamJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, FFormatTextParam& Param);
/** The first string of the event database equal to Value, byte for byte; false for no string or none equal. */
bool FindEventStringIndex(const FEventDatabase& Events, const FSaveJsonValue& Value, uint32& Index);

// The route-challenge readers.

/** The challenges of one route; false when any did not read. */
bool ReadRouteChallengeListJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                                std::vector<FRouteChallengeState>& Challenges);
/** One challenge; its variables must be named as its event names them, in the same order. */
bool ReadRouteChallengeJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                            FRouteChallengeState& Challenge);

// The legs.

/** A leg's non-zero members; null when every member is zero or empty. */
FSaveJsonValue WriteLegJson(FSaveWriteContext& Context, const FLegVisualBaseData& Leg, int32 Days);
/** Null is an empty leg; what reads is kept even when the result is false. */
bool ReadLegJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, FLegVisualData& Leg);
bool ReadRoutePathJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, TArray<FRoute_ID>& Routes);
/** The legs that read; a leg that does not is left out and the result is false. */
bool ReadLegArrayJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, TArray<FLegVisualData>& Legs);
