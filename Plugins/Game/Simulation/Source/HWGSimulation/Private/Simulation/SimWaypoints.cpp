// Waypoint maps: choosing a route's map, laying waypoints out on its nodes, the distance of each connection, and
// the party's advance along the map.

#include "Simulation/SimWaypoints.h"

#include "GameDB/GameDB.h"
#include "SimRows.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <numeric>

namespace
{
	constexpr size_t MaxPredecessors = 5;

	// A waypoint that may be laid out on the route. Uses starts at 0 and is raised by
	// DrawUseCounts only while below MaxUsage; BuildWaypointMap then tries to place the waypoint
	// that many times.
	struct FCandidate
	{
		uint32 Waypoint = 0;
		uint32 Group = 0;
		int32 SelectWeight = 0;
		int32 MaxUsage = 0;
		int32 Uses = 0;
	};

	// Scratch state for one node while a map is laid out, indexed like Data.Nodes. ClaimedBy
	// remembers the last candidate placed on a direct successor of the node, which ChooseSlot uses
	// to keep copies of a waypoint apart.
	struct FNodeRecord
	{
		uint32 Predecessors[MaxPredecessors] = {};
		uint32 PredecessorCount = 0;
		int32 ClaimedBy = -1; // candidate index
		bool bTaken = false;
	};

	uint32 ScenarioType(const GameDB& Db, uint32 Scenario)
	{
		const ScenariosRow* Row = FindRow(Db.Scenarios, Scenario);
		return Row != nullptr ? uint32(Row->Type) : 0;
	}

	uint32 NullScenarioType(const GameDB& Db) { return ScenarioType(Db, uint32(Db.GlobalNulls.Scenario)); }

	bool HasRouteMapsOfType(const GameDB& Db, uint32 Route, uint32 Type)
	{
		return std::any_of(Db.RouteWaypointMaps.begin(), Db.RouteWaypointMaps.end(), [&](const RouteWaypointMapsRow& Row) {
			return uint32(Row.Name) == Route && uint32(Row.ScenarioType) == Type;
		});
	}

	/** A weighted pick: the item replaces the choice when RandomRange(0, S + w - 1) < w, then S += w. */
	bool WeightedDraw(FSimRandom& Random, int64& Sum, int32 Weight)
	{
		if (Weight <= 0)
		{
			return false;
		}
		// With weights 2 and 6, the first draw is from 0 to 1 and always takes the item; the
		// second is from 0 to 7 and takes it in 6 of 8 cases. The sum is 64-bit and clamped
		// because RandomRange is given an int32 bound.
		const bool bTake = Random.RandomRange(0, int32(std::min<int64>(Sum + Weight - 1, INT32_MAX))) < Weight;
		Sum += Weight;
		return bTake;
	}

	// Filters the route's rows by scenario type, by year with both ends included, and by quest. A
	// waypoint tied to a quest is kept only while that quest is active.
	std::vector<FCandidate> CollectCandidates(const GameDB& Db, const TSet<uint32>& ActiveQuests, uint32 Route,
	                                          uint32 Type, int32 Year)
	{
		std::vector<FCandidate> Candidates;
		for (const RouteWaypointsRow& Row : Db.RouteWaypoints)
		{
			const WaypointsRow* Waypoint = FindRow(Db.Waypoints, uint32(Row.Waypoint));
			if (uint32(Row.Name) != Route || uint32(Row.ScenarioType) != Type || Waypoint == nullptr ||
			    Row.StartYear > Year || Year > Row.EndYear || Row.SelectWeight == 0 || Row.MaxUsage == 0)
			{
				continue;
			}
			if (Waypoint->RequiresQuest != Db.GlobalNulls.Quest &&
			    ActiveQuests.find(uint32(Waypoint->RequiresQuest)) == ActiveQuests.end())
			{
				continue;
			}
			Candidates.push_back({uint32(Row.Waypoint), uint32(Waypoint->Group), Row.SelectWeight, Row.MaxUsage, 0});
		}
		return Candidates;
	}

	/** The first connection of Map leaving Node, or -1. */
	int64 FirstConnectionFrom(const GameDB& Db, uint32 Map, uint32 Node)
	{
		// Table order matters: the first row leaving a node defines the path that the distance
		// schedule and RebuildWaypointMapProgress follow.
		for (size_t Index = 0; Index < Db.WaypointConnections.size(); ++Index)
		{
			const WaypointConnectionsRow& Row = Db.WaypointConnections[Index];
			if (uint32(Row.Map) == Map && uint32(Row.Start) == Node)
			{
				return int64(Index);
			}
		}
		return -1;
	}

	// Serves as the bound for walks along the map, since a path without a cycle cannot use more
	// connections than the map has.
	size_t CountMapConnections(const GameDB& Db, uint32 Map)
	{
		return size_t(std::count_if(Db.WaypointConnections.begin(), Db.WaypointConnections.end(),
		                            [&](const WaypointConnectionsRow& Row) { return uint32(Row.Map) == Map; }));
	}

	/** Draws the use counts of the candidates, P times at most (step by step, group by group). */
	void DrawUseCounts(const GameDB& Db, uint32 Route, std::vector<FCandidate>& Candidates, uint32 Placements,
	                   FSimRandom& Random)
	{
		// Each step draws one candidate inside every group of the route, then draws among the
		// groups, and adds one use to the winner.
		for (uint32 Repetition = 0; Repetition < Placements; ++Repetition)
		{
			int64 Pick = -1;
			int64 GroupSum = 0;
			bool bForced = false;
			for (const RouteWaypointGroupsRow& Group : Db.RouteWaypointGroups)
			{
				if (uint32(Group.Name) != Route)
				{
					continue;
				}
				int64 Chosen = -1;
				int64 Sum = 0;
				int64 GroupUses = 0;
				for (size_t Index = 0; Index < Candidates.size(); ++Index)
				{
					const FCandidate& Candidate = Candidates[Index];
					if (Candidate.Group != uint32(Group.Group))
					{
						continue;
					}
					// Candidates that have reached their maximum still count towards the group's
					// total, so the sum comes before the usage test.
					GroupUses += Candidate.Uses;
					if (Candidate.Uses < Candidate.MaxUsage && WeightedDraw(Random, Sum, Candidate.SelectWeight))
					{
						Chosen = int64(Index);
					}
				}
				if (Chosen < 0)
				{
					continue;
				}
				// A group short of its minimum wins the step outright and ends the scan, whatever
				// the weights. Several such groups are therefore filled in table order.
				if (Group.MinUsage != 0 && GroupUses < Group.MinUsage)
				{
					Pick = Chosen;
					bForced = true;
					break;
				}
				if (Group.SelectWeight != 0 && WeightedDraw(Random, GroupSum, Group.SelectWeight))
				{
					Pick = Chosen;
				}
			}
			// Nothing changed in this step, so further repetitions would find nothing either.
			if (Pick < 0 && !bForced)
			{
				return;
			}
			++Candidates[size_t(Pick)].Uses;
		}
	}

	/** The node for candidate J's waypoint W by the four passes, or -1. */
	int64 ChooseSlot(const FWaypointData& Data, const std::vector<FNodeRecord>& Records, int32 J, uint32 W,
	                 FSimRandom& Random)
	{
		auto HoldsW = [&](uint32 Node) { return Node < Data.Nodes.size() && Data.Nodes[Node] == W; };
		auto NoEarlierPredecessorHoldsW = [&](const FNodeRecord& Record) {
			for (uint32 P = 0; P + 1 < Record.PredecessorCount; ++P)
			{
				if (HoldsW(Record.Predecessors[P]))
				{
					return false;
				}
			}
			return true;
		};
		// True when this candidate already sits on another node that follows the same first
		// predecessor.
		auto FirstClaimedByJ = [&](const FNodeRecord& Record) {
			const uint32 First = Record.Predecessors[0];
			return First < Records.size() && Records[First].ClaimedBy == J;
		};
		// The passes loosen the spacing rules in turn. Pass 1 avoids both neighbouring and sibling
		// copies, pass 2 only siblings, pass 3 only neighbours, and pass 4 takes any free slot.
		for (int32 Pass = 1; Pass <= 4; ++Pass)
		{
			int64 Chosen = -1;
			int32 Seen = 0;
			for (size_t Node = 0; Node < Records.size(); ++Node)
			{
				const FNodeRecord& Record = Records[Node];
				// Before pass 4 a node needs a predecessor, because the tests read
				// Predecessors[0], which would otherwise be the default 0 and point at an
				// unrelated node.
				if (!Data.Reached[Node] || Record.bTaken || (Pass < 4 && Record.PredecessorCount == 0))
				{
					continue;
				}
				bool bFits = true;
				if (Pass == 1 || Pass == 3)
				{
					bFits = Record.ClaimedBy != J && !HoldsW(Record.Predecessors[0]) &&
					        NoEarlierPredecessorHoldsW(Record) && (Pass == 3 || !FirstClaimedByJ(Record));
				}
				else if (Pass == 2)
				{
					bFits = !FirstClaimedByJ(Record);
				}
				// Seen grows only for fitting nodes, so each of them has an equal chance within
				// the pass.
				if (bFits && Random.RandomRange(0, Seen++) == 0)
				{
					Chosen = int64(Node);
				}
			}
			if (Chosen >= 0)
			{
				return Chosen;
			}
		}
		return -1;
	}
}

void ResetWaypointDataBeyondRoute(const GameDB& Db, uint32 Route, FWaypointData& Data)
{
	// The segment end is put at twice the route's distance, for example 200 for a route of 100, so
	// progress along the route does not reach it.
	Data.Reset(Db);
	const RoutesRow* Row = FindRow(Db.Routes, Route);
	Data.SegmentEnd = Row != nullptr ? 2.0f * Row->Distance : 0.0f;
}

// Applies the same fallback to the null scenario's type as ChooseWaypointMap, but only tells
// whether a map is listed; building it can still fail.
bool RouteHasWaypointMap(const GameDB& Db, uint32 Scenario, uint32 Route)
{
	return HasRouteMapsOfType(Db, Route, ScenarioType(Db, Scenario)) || HasRouteMapsOfType(Db, Route, NullScenarioType(Db));
}

bool ChooseWaypointMap(const GameDB& Db, const TSet<uint32>& ActiveQuests, uint32 Scenario, uint32 Route, int32 Year,
                       FSimRandom& Random, FWaypointData& Data)
{
	uint32 Type = ScenarioType(Db, Scenario);
	// The fallback is all or nothing: a single map of the scenario's own type keeps the null
	// scenario's maps out of the draw.
	if (!HasRouteMapsOfType(Db, Route, Type))
	{
		Type = NullScenarioType(Db);
	}
	int64 Chosen = -1;
	int32 Seen = 0;
	for (size_t Index = 0; Index < Db.RouteWaypointMaps.size(); ++Index)
	{
		const RouteWaypointMapsRow& Row = Db.RouteWaypointMaps[Index];
		// The random call comes last, so rows that do not match consume no draw. The n-th match
		// replaces the choice with chance 1 in n.
		if (uint32(Row.Name) == Route && uint32(Row.ScenarioType) == Type && Random.RandomRange(1, ++Seen) == 1)
		{
			Chosen = int64(Index);
		}
	}
	if (Chosen < 0)
	{
		ResetWaypointDataBeyondRoute(Db, Route, Data);
		return false;
	}
	return BuildWaypointMap(Db, ActiveQuests, Scenario, Route, Year, Random, Data,
	                        uint32(Db.RouteWaypointMaps[size_t(Chosen)].Map));
}

// Lays out the nodes first, fixed waypoints before drawn ones, and then computes the segment
// distances. The random draws happen in that order, so moving a step changes the map that a given
// seed produces. Every failure goes through Fail, which leaves the data reset beyond the route.
bool BuildWaypointMap(const GameDB& Db, const TSet<uint32>& ActiveQuests, uint32 Scenario, uint32 Route, int32 Year,
                      FSimRandom& Random, FWaypointData& Data, uint32 Map)
{
	const RoutesRow* RouteRow = FindRow(Db.Routes, Route);
	auto Fail = [&] {
		ResetWaypointDataBeyondRoute(Db, Route, Data);
		return false;
	};
	Data.Reset(Db);
	Data.Map = Map;
	const uint32 StartNode = uint32(Db.Globals.WaypointNodeStart);
	const uint32 EndNode = uint32(Db.Globals.WaypointNodeEnd);
	const int64 StartConnection = FirstConnectionFrom(Db, Map, StartNode);
	if (RouteRow == nullptr || StartConnection < 0)
	{
		return Fail();
	}
	Data.Connection = uint32(StartConnection);
	const uint32 First = uint32(Db.WaypointConnections[size_t(StartConnection)].End);
	// A map that leads straight from start to end has no slots, so one segment covers the whole
	// route.
	if (First == EndNode)
	{
		Data.SegmentEnd = RouteRow->Distance;
		return true;
	}
	const size_t NodeCount = Db.WaypointNodes.size();
	if (Data.Nodes.size() != NodeCount || Data.Reached.size() != NodeCount || Data.Visited.size() != NodeCount ||
	    First >= NodeCount)
	{
		return Fail();
	}

	// Slots and their predecessors.
	std::vector<FNodeRecord> Records(NodeCount);
	uint32 Slots = 0;
	for (const WaypointConnectionsRow& Row : Db.WaypointConnections)
	{
		const uint32 Start = uint32(Row.Start), End = uint32(Row.End);
		if (uint32(Row.Map) != Map || Start == StartNode || Start >= NodeCount)
		{
			continue;
		}
		// Reached marks nodes that have an outgoing connection on this map; only these are slots.
		// A node with several exits is counted once.
		if (!Data.Reached[Start])
		{
			Data.Reached[Start] = true;
			++Slots;
		}
		// Predecessors are kept in table order and those past the fifth are ignored, so the
		// spacing rules do not see them.
		if (End < NodeCount && Records[End].PredecessorCount < MaxPredecessors)
		{
			Records[End].Predecessors[Records[End].PredecessorCount++] = Start;
		}
	}
	if (Slots == 0)
	{
		return Fail();
	}
	Data.Nodes[First] = uint32(RouteRow->StartWaypoint);
	Records[First].bTaken = true;
	// The first node already holds the route's start waypoint, so it must not count as free.
	const uint32 Remaining = Slots - (Data.Reached[First] ? 1 : 0);

	std::vector<FCandidate> Candidates = CollectCandidates(Db, ActiveQuests, Route, ScenarioType(Db, Scenario), Year);
	if (Candidates.empty())
	{
		Candidates = CollectCandidates(Db, ActiveQuests, Route, NullScenarioType(Db), Year);
	}
	// One budget covers fixed and drawn waypoints together. With 7 free slots and MaxWaypoints 4,
	// two fixed placements leave 2 for the draw.
	uint32 Placements = std::min(Remaining, uint32(std::max(RouteRow->MaxWaypoints, 0)));

	// The scenario's fixed waypoints, in one of their variants.
	int64 Variant = -1;
	int32 Seen = 0;
	const ScenarioMapWaypointsRow* Previous = nullptr;
	for (const ScenarioMapWaypointsRow& Row : Db.ScenarioMapWaypoints)
	{
		if (uint32(Row.Name) != Scenario || uint32(Row.Map) != Map)
		{
			continue;
		}
		// A variant is counted whenever the value differs from the previous matching row, so even
		// odds rely on each variant's rows standing together in the table.
		if ((Previous == nullptr || Previous->MapVariant != Row.MapVariant) && Random.RandomRange(0, Seen++) == 0)
		{
			Variant = Row.MapVariant;
		}
		Previous = &Row;
	}
	for (const ScenarioMapWaypointsRow& Row : Db.ScenarioMapWaypoints)
	{
		const uint32 Node = uint32(Row.Node);
		if (Placements == 0)
		{
			break;
		}
		// Fixed waypoints that name a node without a slot, or one already taken, are skipped and
		// cost no placement.
		if (uint32(Row.Name) == Scenario && uint32(Row.Map) == Map && Row.MapVariant == Variant && Node < NodeCount &&
		    Data.Reached[Node] && !Records[Node].bTaken)
		{
			Data.Nodes[Node] = uint32(Row.Waypoint);
			Records[Node].bTaken = true;
			--Placements;
		}
	}

	DrawUseCounts(Db, Route, Candidates, Placements, Random);
	std::vector<size_t> Order(Candidates.size());
	// Order is sorted instead of the candidates themselves. The most used waypoints go first,
	// while the most nodes are still free to keep their copies apart.
	std::iota(Order.begin(), Order.end(), size_t(0));
	// Equal use counts keep table order.
	std::stable_sort(Order.begin(), Order.end(),
	                 [&](size_t A, size_t B) { return Candidates[A].Uses > Candidates[B].Uses; });
	bool bPlacing = true;
	for (size_t J = 0; J < Order.size() && bPlacing; ++J)
	{
		const FCandidate& Candidate = Candidates[Order[J]];
		for (int32 Use = 0; Use < Candidate.Uses; ++Use)
		{
			if (Placements == 0)
			{
				bPlacing = false;
				break;
			}
			const int64 Node = ChooseSlot(Data, Records, int32(J), Candidate.Waypoint, Random);
			// The last pass accepts any free slot, so a failure means the map is full and no later
			// candidate could be placed either.
			if (Node < 0)
			{
				bPlacing = false;
				break;
			}
			Data.Nodes[size_t(Node)] = Candidate.Waypoint;
			FNodeRecord& Record = Records[size_t(Node)];
			Record.bTaken = true;
			for (uint32 P = 0; P < Record.PredecessorCount; ++P)
			{
				// J is the position in Order, the same number that ChooseSlot compares, and not an
				// index into Candidates.
				Records[Record.Predecessors[P]].ClaimedBy = int32(J);
			}
			--Placements;
		}
	}

	// The distance schedule, over the path of first connections; a cycle never reaches the end node, so the walk is
	// bounded by the map's connection count.
	const size_t MapConnections = CountMapConnections(Db, Map);
	uint32 Node = First;
	size_t Steps = 0;
	for (;;)
	{
		const int64 Next = FirstConnectionFrom(Db, Map, Node);
		// Steps leaves out the connection from the start node: for start, A, B, end it is 2.
		if (Next < 0 || ++Steps > MapConnections)
		{
			return Fail();
		}
		Node = uint32(Db.WaypointConnections[size_t(Next)].End);
		if (Node == EndNode)
		{
			break;
		}
	}
	const float Padding = Db.Globals.LocationPaddingForSpawnModelEvent + 0.1f;
	float Length = RouteRow->Distance;
	// Without a start waypoint the first node counts as visited at once. Otherwise the first
	// segment is the post-location distance and the rest is shared out: 100 with 10 taken off and
	// 3 steps gives segments of 30, ending at 40, 70 and 100.
	if (RouteRow->StartWaypoint == Db.GlobalNulls.Waypoint)
	{
		Data.Visited[First] = true;
	}
	else
	{
		Data.SegmentEnd = Db.Globals.WaypointPostLocationDistance;
		Length -= Db.Globals.WaypointPostLocationDistance;
	}
	const float Count = float(Steps);
	Data.SegmentLength = Length / Count;
	// Segments shorter than the padding are shrunk further to keep room before the route's end.
	// With length 20, 4 steps and padding 8, 5 becomes (20 - 8) / 3 = 4, which leaves 8 after the
	// third. Steps must be at least 2, or the divisor would be 0.
	if (Data.SegmentLength < Padding && Steps >= 2)
	{
		Data.SegmentLength = (Length - Padding) / (Count - 1.0f);
	}
	return true;
}

// Moves onto a connection that starts where the current one ends on the same map; anything else
// returns false and leaves the data unchanged.
bool AdvanceWaypointConnection(const GameDB& Db, FWaypointData& Data, uint32 Connection)
{
	const WaypointConnectionsRow* Current = FindRow(Db.WaypointConnections, Data.Connection);
	const WaypointConnectionsRow* Next = FindRow(Db.WaypointConnections, Connection);
	if (Current == nullptr || Next == nullptr || Next->Map != Current->Map || Next->Start != Current->End)
	{
		return false;
	}
	Data.Connection = Connection;
	// The old end must be copied before it moves on, so that segments join without a gap.
	Data.SegmentStart = Data.SegmentEnd;
	Data.SegmentEnd += Data.SegmentLength;
	return true;
}

bool IsRouteOpenInYear(const RoutesRow& Route, int64 Year)
{
	return Route.StartYear <= Year && Year <= Route.EndYear;
}

bool HasOpenRouteFrom(const GameDB& Db, uint32 Location, int64 Year)
{
	for (uint32 Route = 0; Route < Db.Routes.size(); ++Route)
	{
		const RoutesRow& Row = Db.Routes[Route];
		// The null route's row is skipped, so it cannot make a location look as if it had a way
		// out.
		if (Route != uint32(Db.GlobalNulls.Route) && uint32(Row.Start) == Location && IsRouteOpenInYear(Row, Year))
		{
			return true;
		}
	}
	return false;
}

// Only a route that starts at the party's location is accepted. A cached layout is copied without
// any random draw, while a new one advances the run's generator. The result is true even when no
// map could be laid out.
bool SetRoutePath(const GameDB& Db, FSimRunState& State, uint32 Route)
{
	const RoutesRow* Row = FindRow(Db.Routes, Route);
	if (Row == nullptr || uint32(Row->Start) != State.Location)
	{
		return false;
	}
	State.RoutePath = Route;
	const auto Cached = State.WaypointMapCache.find(Route);
	if (Cached != State.WaypointMapCache.end())
	{
		State.WaypointData = Cached->second;
	}
	else
	{
		// A failed layout is already reset beyond the route's end.
		ChooseWaypointMap(Db, MakeQuestIdSet(State.Quests), State.Scenario, Route, int32(State.DateTime.Year),
		                  State.Random, State.WaypointData);
	}
	if (State.Location == uint32(Db.GlobalAnalytics.RouteDecisionLocation1))
	{
		State.RouteDecisionPartingOfRoads = Route;
	}
	if (State.Location == uint32(Db.GlobalAnalytics.RouteDecisionLocation2))
	{
		State.RouteDecisionTwinIslandLookout = Route;
	}
	return true;
}

// Lays the map out afresh and walks it along first connections until the current segment reaches
// RouteProgress, marking the nodes passed as visited.
void RebuildWaypointMapProgress(const GameDB& Db, FSimRunSaveData& State)
{
	FWaypointData& Data = State.WaypointData;
	Data.Reset(Db);
	// A copy: rebuilding never moves the run's own generator.
	FSimRandom Random = State.Random;
	if (!ChooseWaypointMap(Db, MakeQuestIdSet(State.Quests), State.Scenario, State.RoutePath,
	                       int32(State.DateTime.Year), Random, Data))
	{
		return;
	}
	const uint32 EndNode = uint32(Db.Globals.WaypointNodeEnd);
	const size_t Bound = CountMapConnections(Db, Data.Map);
	for (size_t Step = 0; Data.SegmentEnd < State.RouteProgress; ++Step)
	{
		const WaypointConnectionsRow* Current = FindRow(Db.WaypointConnections, Data.Connection);
		// On the last connection the walk stops, even if the progress lies past the segment's end.
		if (Current == nullptr || uint32(Current->End) == EndNode)
		{
			return;
		}
		const uint32 Node = uint32(Current->End);
		const int64 Next = FirstConnectionFrom(Db, Data.Map, Node);
		// Step is bounded because a cycle in the connections would otherwise be followed for as
		// long as progress stays ahead.
		if (Next < 0 || Step >= Bound || Node >= Data.Visited.size())
		{
			ResetWaypointDataBeyondRoute(Db, State.RoutePath, Data);
			return;
		}
		Data.Visited[Node] = true;
		Data.Connection = uint32(Next);
		Data.SegmentStart = Data.SegmentEnd;
		// With an end of 10, a length of 30 and progress 50, the end moves to 40 and then 70, so
		// the party is left in the segment from 40 to 70.
		Data.SegmentEnd += Data.SegmentLength;
	}
}
