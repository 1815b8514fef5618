#pragma once

// Random trail events are drawn per event category. The saved per-category record carries progress and execution
// counts; the candidate table, rebuilt when a run starts, holds what each category may still draw this run.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <vector>

struct GameDB;
struct FSimRunState;

struct FEventCategoryState
{
	int32 Progress = 0;          // 0..10000000
	int32 TemporaryProgress = 0; // counts for the current step only; not saved
	TMap<uint32, int32> ExecCounts; // event id -> executions this run, for events with a positive limit

	bool operator==(const FEventCategoryState&) const = default;
};

struct FCategoryEventCandidate
{
	uint32 Row = 0;   // EventCategoryEvents row
	int32 Limit = 0;  // for the scenario's difficulty; 0 means none
	int32 LastDraw = 0;

	bool operator==(const FCategoryEventCandidate&) const = default;
};

struct FEventCategoryCandidates
{
	TMap<uint32, FCategoryEventCandidate> Events; // event id -> candidate
	uint32 FirstModifierRow = 0;
	uint32 LastModifierRow = 0;
	int32 DrawCounter = 10; // against a LastDraw of 0, a never-drawn event has the full weight
	bool bHasFallbackEvent = false;

	bool operator==(const FEventCategoryCandidates&) const = default;
};

/** The candidate table: EventCategories row -> candidates, visited in ascending category row. */
using FEventCategoryCandidateTable = TMap<uint32, FEventCategoryCandidates>;

struct FLeadingEventCategory
{
	uint32 Category = 0;
	int32 Total = 0;

	bool operator==(const FLeadingEventCategory&) const = default;
};

/**
 * Rebuilds the run's candidate table from EventCategoryEvents: rows available in the run's year, under their limit
 * for the scenario's difficulty (-1 excludes a row), of enabled categories; then each category's run of
 * EventCategoryModifiers rows.
 */
void BuildEventCategoryCandidates(const GameDB& Db, FSimRunState& State);
/**
 * The same for a run that goes on into another year: the table is built again for the run's year, and the events and
 * categories that stay in it keep their draw history.
 */
void RebuildEventCategoryCandidates(const GameDB& Db, FSimRunState& State);

/** Counts one execution of Event drawn from Category against its limit; at the limit the event leaves the table. */
void RecordCategoryEventExecution(uint32 Category, uint32 Event, FSimRunState& State);

/**
 * The Count categories of the candidate table with the largest Progress + temporary progress. Categories are visited
 * by ascending row; a total equal to the current minimum does not displace it; the result is not sorted.
 */
std::vector<FLeadingEventCategory> GetLeadingEventCategories(const FSimRunState& State, uint32 Count);
