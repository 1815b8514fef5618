#include "Simulation/SimCalendar.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimEventCategories.h"
#include "Simulation/SimRunState.h"

#include "SimTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	EventCategoryEventsRow Row(int32 Category, int32 Event, int32 Limit, int32 Easy = 0, int32 Hard = 0,
	                           int32 First = 1800, int32 Last = 1900)
	{
		EventCategoryEventsRow Result;
		Result.Category = Category;
		Result.EventToPlay = Event;
		Result.FirstYearAvailable = First;
		Result.LastYearAvailable = Last;
		Result.ExecutionLimit = Limit;
		Result.ExecutionLimitEasy = Easy;
		Result.ExecutionLimitHard = Hard;
		return Result;
	}

	struct FCategoryWorld
	{
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		FCategoryWorld()
		{
			// Category 0 disabled; 1 with a fallback event; 2 and 3 without.
			Db->EventCategories.resize(4);
			for (EventCategoriesRow& Category : Db->EventCategories)
			{
				Category.Enabled = true;
			}
			Db->EventCategories[0].Enabled = false;
			Db->EventCategories[1].FallbackEvent = 3;
			Db->EventCategoryEvents = {
				Row(0, 1, 0),                    // disabled category
				Row(1, 1, 0),                    // no limit
				Row(1, 2, 1, 1, 1),              // limit 1
				Row(2, 1, 2, 5, -1),             // limit 2, easy 5, hard excluded
				Row(2, 2, 0, 0, 0, 1860, 1870),  // outside the year
				Row(3, 3, -1, 1, 1),             // excluded at default difficulty
			};
			Db->EventCategoryModifiers.resize(5);
			for (int32 I : {0, 1})
			{
				Db->EventCategoryModifiers[size_t(I)].Category = 1;
			}
			for (int32 I : {2, 3, 4})
			{
				Db->EventCategoryModifiers[size_t(I)].Category = 2;
			}
		}

		// A run of the scenario in 1850 with its candidate table built.
		std::unique_ptr<FSimRunState> Started() const
		{
			auto State = std::make_unique<FSimRunState>(*Db);
			State->Scenario = 1;
			State->DateTime.Year = 1850;
			BuildEventCategoryCandidates(*Db, *State);
			return State;
		}
	};
}

TEST(SimEventCategories, CandidateTableByYearLimitAndDifficulty)
{
	FCategoryWorld World;
	const std::unique_ptr<FSimRunState> Run = World.Started();
	FSimRunState& State = *Run;
	const FEventCategoryCandidateTable& Table = State.EventCategoryCandidates;
	ASSERT_EQ(Table.size(), 2u);
	const FEventCategoryCandidates& One = Table.at(1);
	EXPECT_TRUE(One.bHasFallbackEvent);
	EXPECT_EQ(One.DrawCounter, 10);
	EXPECT_EQ(One.Events.at(1), (FCategoryEventCandidate{1, 0, 0}));
	EXPECT_EQ(One.Events.at(2), (FCategoryEventCandidate{2, 1, 0}));
	EXPECT_EQ(One.FirstModifierRow, 0u);
	EXPECT_EQ(One.LastModifierRow, 1u);
	const FEventCategoryCandidates& Two = Table.at(2);
	EXPECT_FALSE(Two.bHasFallbackEvent);
	EXPECT_EQ(Two.Events.size(), 1u) << "the event outside its years is left out";
	EXPECT_EQ(Two.FirstModifierRow, 2u);
	EXPECT_EQ(Two.LastModifierRow, 4u);

	// Hard: category 2's only event is excluded, category 3's comes in with its hard limit.
	World.Db->Scenarios[1].Difficulty = 2;
	BuildEventCategoryCandidates(*World.Db, State);
	EXPECT_EQ(State.EventCategoryCandidates.count(2), 0u);
	EXPECT_EQ(State.EventCategoryCandidates.at(3).Events.at(3).Limit, 1);

	// A saved count at the limit keeps the event out of the rebuilt table.
	World.Db->Scenarios[1].Difficulty = 0;
	State.EventCategories[1].ExecCounts[2] = 1;
	BuildEventCategoryCandidates(*World.Db, State);
	EXPECT_EQ(State.EventCategoryCandidates.at(1).Events.count(2), 0u);
}

TEST(SimEventCategories, NewYearBuildsTheTableAgainAndKeepsDrawHistory)
{
	FCategoryWorld World;
	World.Db->EventCategoryEvents = {
	    Row(1, 1, 0, 0, 0, 1800, 1901), // stays
	    Row(1, 2, 0, 0, 0, 1800, 1900), // closes with the old year
	    Row(2, 1, 0, 0, 0, 1800, 1900), // its category's only event closes too
	    Row(3, 4, 0, 0, 0, 1901, 1910), // opens with the new one
	};
	auto State = std::make_unique<FSimRunState>(*World.Db);
	State->Scenario = 1;
	State->DateTime = {1900, SecondsInYear(1900) - 1};
	BuildEventCategoryCandidates(*World.Db, *State);
	ASSERT_EQ(State->EventCategoryCandidates.size(), 2u);
	FEventCategoryCandidates& One = State->EventCategoryCandidates.at(1);
	One.DrawCounter = 14;
	One.Events.at(1).LastDraw = 12;
	One.Events.at(2).LastDraw = 13;

	// Within the year the clock leaves the table alone; across New Year it is the new year's.
	AdvanceRunClock(*World.Db, *State, 0);
	EXPECT_EQ(State->EventCategoryCandidates.at(1).Events.size(), 2u);
	AdvanceRunClock(*World.Db, *State, 2);
	ASSERT_EQ(State->DateTime.Year, 1901u);
	const FEventCategoryCandidateTable& Table = State->EventCategoryCandidates;
	EXPECT_EQ(Table.count(2), 0u) << "a category whose events all closed leaves";
	ASSERT_EQ(Table.count(1), 1u);
	EXPECT_EQ(Table.at(1).DrawCounter, 14) << "a category that stays keeps its draw count";
	ASSERT_EQ(Table.at(1).Events.size(), 1u);
	EXPECT_EQ(Table.at(1).Events.at(1).LastDraw, 12);
	ASSERT_EQ(Table.count(3), 1u);
	EXPECT_EQ(Table.at(3).DrawCounter, 10) << "a category that opens starts afresh";
	EXPECT_EQ(Table.at(3).Events.at(4), (FCategoryEventCandidate{3, 0, 0}));
}

TEST(SimEventCategories, ExecutionLimits)
{
	FCategoryWorld World;
	const std::unique_ptr<FSimRunState> Run = World.Started();
	FSimRunState& State = *Run;
	// No limit: drawn any number of times, never counted.
	RecordCategoryEventExecution(1, 1, State);
	RecordCategoryEventExecution(1, 1, State);
	EXPECT_EQ(State.EventCategories[1].ExecCounts.count(1), 0u);
	// Limit 1: out at the first execution; the category stays, as it has a fallback event.
	RecordCategoryEventExecution(1, 2, State);
	EXPECT_EQ(State.EventCategories[1].ExecCounts.at(2), 1);
	EXPECT_EQ(State.EventCategoryCandidates.at(1).Events.count(2), 0u);
	RecordCategoryEventExecution(1, 1, State);
	EXPECT_EQ(State.EventCategoryCandidates.at(1).Events.size(), 1u);
	// Recording an event no longer in the table changes nothing, not even its count.
	RecordCategoryEventExecution(1, 2, State);
	EXPECT_EQ(State.EventCategories[1].ExecCounts.at(2), 1);
	// Limit 2 in a category without fallback: counted, then the event and the category leave.
	RecordCategoryEventExecution(2, 1, State);
	EXPECT_EQ(State.EventCategories[2].ExecCounts.at(1), 1);
	ASSERT_EQ(State.EventCategoryCandidates.count(2), 1u);
	RecordCategoryEventExecution(2, 1, State);
	EXPECT_EQ(State.EventCategories[2].ExecCounts.at(1), 2);
	EXPECT_EQ(State.EventCategoryCandidates.count(2), 0u);
	// Unknown categories and events are ignored.
	RecordCategoryEventExecution(9, 1, State);
	RecordCategoryEventExecution(1, 9, State);
	EXPECT_EQ(State.EventCategoryCandidates.size(), 1u);
}

TEST(SimEventCategories, LeadingCategories)
{
	auto Db = SimTestWorld::Make();
	Db->EventCategories.resize(6);
	FSimRunState State(*Db);
	const int32 Totals[6] = {5, 9, 5, 7, 9, 1};
	for (uint32 Category = 0; Category < 6; ++Category)
	{
		State.EventCategoryCandidates[Category];
		State.EventCategories[Category].Progress = Totals[Category] - 1;
		State.EventCategories[Category].TemporaryProgress = 1;
	}
	using L = FLeadingEventCategory;
	struct FCase
	{
		uint32 Count;
		std::vector<L> Expected;
	};
	const FCase Cases[] = {
		{0, {}},
		// Visited by row: 0 (5), 1 (9), 2 (5) fill it; 3 (7) replaces the first 5 in place; 4 (9) replaces the
		// other 5; 5 (1) is below the minimum. Unsorted.
		{3, {L{3, 7}, L{1, 9}, L{4, 9}}},
		// With one place: 1 (9) displaces 0 (5); 4 (9) equals the minimum then and does not displace 1.
		{1, {L{1, 9}}},
		{9, {L{0, 5}, L{1, 9}, L{2, 5}, L{3, 7}, L{4, 9}, L{5, 1}}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(GetLeadingEventCategories(State, Case.Count), Case.Expected) << Case.Count;
	}
	// Only categories of the candidate table take part.
	State.EventCategoryCandidates.erase(1);
	EXPECT_EQ(GetLeadingEventCategories(State, 1), (std::vector<L>{L{4, 9}}));
}
