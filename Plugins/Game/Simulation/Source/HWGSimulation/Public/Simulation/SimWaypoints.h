#pragma once

// Waypoint maps: the small directed graph a route may carry, the waypoints laid out on its nodes, and the party's
// place on it (FWaypointData). Every failure leaves either a complete layout or a reset one whose segment ends
// beyond the route, so travel never reaches a waypoint.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

struct GameDB;
struct RoutesRow;
struct FSimRunSaveData;
struct FSimRunState;
struct FWaypointData;
struct FSimRandom;

/** Whether the route is open in Year: from its StartYear to its EndYear, both included. */
bool IsRouteOpenInYear(const RoutesRow& Route, int64 Year);
/** Whether a route other than the null one leaves Location open in Year: without one a party there cannot go on. */
bool HasOpenRouteFrom(const GameDB& Db, uint32 Location, int64 Year);

/**
 * The map a run state is built with, and what a route without a map of its own keeps: the WaypointMaps row that
 * stands for no map.
 */
constexpr uint32 NoWaypointMap = 0;
/** True when the route has a map to choose for the scenario (of the scenario's type, else of no particular one). */
bool RouteHasWaypointMap(const GameDB& Db, uint32 Scenario, uint32 Route);
/** Picks one of the route's maps (uniformly, by the generator) and lays it out; false, data reset, when none works. */
bool ChooseWaypointMap(const GameDB& Db, const TSet<uint32>& ActiveQuests, uint32 Scenario, uint32 Route, int32 Year,
                       FSimRandom& Random, FWaypointData& Data);
/**
 * Lays out one map: the start connection, the slots, the scenario's fixed waypoints, the drawn ones by group and
 * weight, and the distance of each connection. Candidates with equal use counts keep table order. False when the
 * map has no start connection, no slot, or no path to the end node within its connection count.
 */
bool BuildWaypointMap(const GameDB& Db, const TSet<uint32>& ActiveQuests, uint32 Scenario, uint32 Route, int32 Year,
                      FSimRandom& Random, FWaypointData& Data, uint32 Map);
/** Moves onto Connection when it continues the current one on the same map; false and nothing changed otherwise. */
bool AdvanceWaypointConnection(const GameDB& Db, FWaypointData& Data, uint32 Connection);
/** Takes a route from the current location (the cached layout, else a fresh one); false for a route from elsewhere. */
bool SetRoutePath(const GameDB& Db, FSimRunState& State, uint32 Route);
/** Lays the current route's map out again over a copy of the run's generator and replays the progress. */
void RebuildWaypointMapProgress(const GameDB& Db, FSimRunSaveData& State);
/** The data of a route without a usable map: reset, with the segment ending at twice the route's distance. */
void ResetWaypointDataBeyondRoute(const GameDB& Db, uint32 Route, FWaypointData& Data);
