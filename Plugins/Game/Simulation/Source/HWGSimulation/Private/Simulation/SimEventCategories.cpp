/*
 * Maintains, for each event category, the table of events that can still be drawn in the current
 * run. Building filters the database rows by year, execution limit and enabled category, and
 * rebuilding does the same but carries the draw history over. Recording an execution raises a
 * count in the run state and takes the event out of the table once its limit is reached. Those
 * counts are kept apart from the table, so a rebuild leaves out exhausted events again. The
 * ranking at the end goes through the categories still in the table and orders them by progress.
 */
#include "Simulation/SimEventCategories.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimRunState.h"
#include "SimRows.h"

#include <algorithm>
#include <limits>

namespace
{
	int32 LimitForDifficulty(const EventCategoryEventsRow& Row, uint32 Difficulty)
	{
		switch (EDifficulty(Difficulty))
		{
		case EDifficulty::Easy:
			return Row.ExecutionLimitEasy;
		case EDifficulty::Hard:
			return Row.ExecutionLimitHard;
		default:
			return Row.ExecutionLimit;
		}
	}

	// A category or event without a record counts as zero, and looking it up adds no entry.
	int32 ExecutionCount(const FSimRunState& State, uint32 Category, uint32 Event)
	{
		if (Category >= State.EventCategories.size())
		{
			return 0;
		}
		const TMap<uint32, int32>& Counts = State.EventCategories[Category].ExecCounts;
		const auto Found = Counts.find(Event);
		return Found == Counts.end() ? 0 : Found->second;
	}
}

void BuildEventCategoryCandidates(const GameDB& Db, FSimRunState& State)
{
	FEventCategoryCandidateTable& Table = State.EventCategoryCandidates;
	Table.clear();
	const int64 Year = State.DateTime.Year;
	const uint32 Difficulty = GetScenarioDifficulty(Db, State);
	for (size_t RowIndex = 0; RowIndex < Db.EventCategoryEvents.size(); ++RowIndex)
	{
		const EventCategoryEventsRow& Row = Db.EventCategoryEvents[RowIndex];
		// Both years are inclusive.
		if (Year < Row.FirstYearAvailable || Year > Row.LastYearAvailable)
		{
			continue;
		}
		const int32 Limit = LimitForDifficulty(Row, Difficulty);
		const uint32 Category = uint32(Row.Category);
		const uint32 Event = uint32(Row.EventToPlay);
		// A limit of -1 bars the event, 0 means no limit, and a positive number is the most times
		// it may run: with a limit of 2, a count of 2 drops the row.
		if (Limit == -1 || (Limit > 0 && ExecutionCount(State, Category, Event) >= Limit))
		{
			continue;
		}
		const EventCategoriesRow* CategoryRow = FindRow(Db.EventCategories, Category);
		if (CategoryRow == nullptr || !CategoryRow->Enabled)
		{
			continue;
		}
		// The entry is made after a row has passed all the filters, so a freshly built table holds
		// no category without events.
		const auto [Entry, bNew] = Table.try_emplace(Category);
		if (bNew)
		{
			Entry->second.bHasFallbackEvent = CategoryRow->FallbackEvent != Db.GlobalNulls.Script;
		}
		// If two rows name the same event in one category, the later row's index and limit win.
		FCategoryEventCandidate& Candidate = Entry->second.Events[Event];
		Candidate.Row = uint32(RowIndex);
		Candidate.Limit = Limit;
	}
	// The modifier rows are grouped by category; each category that can draw keeps the bounds of its group.
	const size_t ModifierCount = Db.EventCategoryModifiers.size();
	// The bounds are inclusive row indices: categories 2, 2, 5 give 0 to 1 for category 2 and 2 to
	// 2 for category 5. This relies on the rows of a category being adjacent, since a second group
	// would overwrite the first.
	for (size_t First = 0; First < ModifierCount;)
	{
		size_t Last = First;
		const int32 Category = Db.EventCategoryModifiers[First].Category;
		while (Last + 1 < ModifierCount && Db.EventCategoryModifiers[Last + 1].Category == Category)
		{
			++Last;
		}
		const auto Entry = Table.find(uint32(Category));
		if (Entry != Table.end())
		{
			Entry->second.FirstModifierRow = uint32(First);
			Entry->second.LastModifierRow = uint32(Last);
		}
		First = Last + 1;
	}
}

void RebuildEventCategoryCandidates(const GameDB& Db, FSimRunState& State)
{
	// Moved out first, because the build clears the table and the draw history would go with it.
	const FEventCategoryCandidateTable Before = std::move(State.EventCategoryCandidates);
	BuildEventCategoryCandidates(Db, State);
	for (auto& [Category, Entry] : State.EventCategoryCandidates)
	{
		const auto Kept = Before.find(Category);
		if (Kept == Before.end())
		{
			continue;
		}
		Entry.DrawCounter = Kept->second.DrawCounter;
		for (auto& [Event, Candidate] : Entry.Events)
		{
			const auto Drawn = Kept->second.Events.find(Event);
			if (Drawn != Kept->second.Events.end())
			{
				// Row and limit stay as newly built; just the draw history comes from the old
				// table.
				Candidate.LastDraw = Drawn->second.LastDraw;
			}
		}
	}
}

void RecordCategoryEventExecution(uint32 Category, uint32 Event, FSimRunState& State)
{
	const auto Entry = State.EventCategoryCandidates.find(Category);
	if (Entry == State.EventCategoryCandidates.end())
	{
		return;
	}
	const auto Candidate = Entry->second.Events.find(Event);
	// Events without a limit are not counted at all.
	if (Candidate == Entry->second.Events.end() || Candidate->second.Limit == 0 ||
	    Category >= State.EventCategories.size())
	{
		return;
	}
	int32& Count = State.EventCategories[Category].ExecCounts[Event];
	const int32 Limit = Candidate->second.Limit;
	if (Count >= Limit)
	{
		return;
	}
	++Count;
	if (Count < Limit)
	{
		return;
	}
	// With a limit of 2, the first execution returns above with a count of 1 and the second gets
	// here.
	Entry->second.Events.erase(Candidate);
	// A category with a fallback event stays in the table even when its own events have run out.
	if (Entry->second.Events.empty() && !Entry->second.bHasFallbackEvent)
	{
		State.EventCategoryCandidates.erase(Entry);
	}
}

// The result holds the highest totals but is not sorted. With Count 2 and totals 5, 3 and 4, the 4
// replaces the 3. On a tie with the current minimum, the category met first stays.
std::vector<FLeadingEventCategory> GetLeadingEventCategories(const FSimRunState& State, uint32 Count)
{
	std::vector<FLeadingEventCategory> Result;
	if (Count == 0)
	{
		return Result;
	}
	int32 Minimum = std::numeric_limits<int32>::max();
	for (const auto& [Category, Candidates] : State.EventCategoryCandidates)
	{
		int32 Total = 0;
		if (Category < State.EventCategories.size())
		{
			const FEventCategoryState& Progress = State.EventCategories[Category];
			// Wrapping addition, as the totals are 32-bit; progress is bounded far below the limit anyway.
			Total = int32(uint32(Progress.Progress) + uint32(Progress.TemporaryProgress));
		}
		if (Result.size() < Count)
		{
			Result.push_back({Category, Total});
			Minimum = std::min(Minimum, Total);
			continue;
		}
		if (Total <= Minimum)
		{
			continue;
		}
		for (FLeadingEventCategory& Entry : Result)
		{
			if (Entry.Total == Minimum)
			{
				Entry = {Category, Total};
				break;
			}
		}
		// Searched afresh, since another entry may hold the same old minimum.
		Minimum = std::numeric_limits<int32>::max();
		for (const FLeadingEventCategory& Entry : Result)
		{
			Minimum = std::min(Minimum, Entry.Total);
		}
	}
	return Result;
}
