/*
 * Checks the simulation by driving its calls directly and reading back the events it hands to its
 * sink and its run state. The fixture builds a simulation over one game database and one event
 * database, and its sink copies posted events into a log, from which state changes are picked out
 * as pairs. Flow states can be swapped for scripted ones whose callbacks redirect, ask for changes
 * or handle commands. Tests edit the databases and rebuild first, then script states, then start
 * the run or change state, clearing the log where earlier changes would blur the result.
 */
#include "Simulation/Simulation.h"

#include "SimTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
	// A flow state whose operations a test scripts.
	struct FScriptedState : FSimFlowState
	{
		// A callback left unset makes its operation do nothing, so Next keeps the value the caller
		// gave it.
		std::function<void(EGameState&)> OnEnter;
		std::function<void(EGameState&)> OnUpdate;
		std::function<bool(const FSimCommand&, EGameState&)> OnCommand;
		// Not owned: the vector belongs to the test and has to outlive the last Exit of this
		// state.
		std::vector<EGameState>* ExitLog = nullptr;

		void Enter(EGameState& Next) override
		{
			if (OnEnter)
			{
				OnEnter(Next);
			}
		}
		void Exit(EGameState Requested) override
		{
			if (ExitLog != nullptr)
			{
				ExitLog->push_back(Requested);
			}
		}
		void Update(EGameState& Next) override
		{
			if (OnUpdate)
			{
				OnUpdate(Next);
			}
		}
		bool HandleCommand(const FSimCommand& Command, EGameState& Next) override
		{
			// The test for an empty callback comes first, since calling an empty std::function
			// throws. Without a callback the command counts as not handled.
			return OnCommand && OnCommand(Command, Next);
		}
	};

	class FTestSimulation : public FSimulation
	{
	public:
		using FSimulation::FSimulation;

		// Installs a fresh scripted state and returns it for the test to fill in. Scripting the
		// same state twice starts again with no callbacks set, so a reference from the first call
		// should not be used after the second.
		FScriptedState& Script(EGameState State)
		{
			auto Object = std::make_unique<FScriptedState>();
			// Taken before the move below, which leaves Object null and passes ownership to the
			// simulation.
			FScriptedState* Raw = Object.get();
			// Init is the simulation's own do-nothing state and cannot be replaced.
			EXPECT_NE(State, EGameState::Init);
			SetFlowState(State, std::move(Object));
			return *Raw;
		}
	};

	struct FSimFixture : ::testing::Test
	{
		// Both databases are declared before Sim because it is built with pointers to them, and
		// members are destroyed in reverse order.
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		FEventDatabase Events;
		std::unique_ptr<FTestSimulation> Sim;
		std::vector<FSimEvent> Posted;

		void SetUp() override { Rebuild(); }

		// Gives a new simulation with no scripted states over the same databases, so changes a
		// test made to Db stay in force. Posted is not emptied here. References into the old run
		// state dangle afterwards.
		void Rebuild()
		{
			Sim = std::make_unique<FTestSimulation>(Db.get(), &Events);
			Sim->SetEventSink([this](const FSimEvent& Event) { Posted.push_back(Event); });
			Sim->GetRunState().Scenario = 1;
			Sim->GetRunState().DateTime = {1850, 0};
		}

		// Value 0 of the event is the state left and value 1 the state entered; other event types
		// are skipped and the posting order is kept.
		std::vector<std::pair<uint32, uint32>> StateChanges() const
		{
			std::vector<std::pair<uint32, uint32>> Changes;
			for (const FSimEvent& Event : Posted)
			{
				if (Event.GetType() == ESimEventType::GameStateChange)
				{
					Changes.emplace_back(Event.GetU32(0), Event.GetU32(1));
				}
			}
			return Changes;
		}

		// With no abandon state, health 0 makes a member count as lost; a member with health left
		// counts as lost too when Abandon is 2, as the state change cases show.
		static FPartyMember Member(float Health, int32 Abandon = 0)
		{
			FPartyMember Result;
			Result.Stats[SimStatHealth] = Health;
			Result.AbandonState = Abandon;
			return Result;
		}
	};

	using P = std::pair<uint32, uint32>;
}

// The distances are already there without StartRun. For Start the mean is (150 + 180) / 2 = 165.
TEST_F(FSimFixture, DistanceToTheFinalLocation)
{
	// Start reaches Final over River (150 miles) or straight (180): the mean of the shortest and longest path. The
	// route back from Final closes a cycle the walk must not follow forever; Lonely is joined only by the null route.
	const FSimRunState& State = Sim->GetRunState();
	// In table order: Start, River, Final, Lonely. Final is 0 from itself, and Lonely has no path
	// to it, which also gives 0.
	EXPECT_EQ(State.LocationDistances, (std::vector<float>{165.0f, 50.0f, 0.0f, 0.0f}));
	EXPECT_EQ(State.GetLocationDistance(SimTestWorld::Start), 165.0f);
	EXPECT_EQ(State.GetLocationDistance(99), 0.0f) << "an index outside the table";

	FSimRunState& Run = Sim->GetRunState();
	Run.Location = SimTestWorld::Start;
	EXPECT_EQ(Run.GetDistanceLeft(*Db), 165.0f) << "at a location";
	Run.RoutePath = 1; // StartRiver
	// River is 50 from Final, so StartRiver is 150 - 50 = 100 long. After 40 of it 60 remain, and
	// 60 + 50 = 110.
	Run.RouteProgress = 40.0f;
	EXPECT_EQ(Run.GetDistanceLeft(*Db), 110.0f) << "on a route: what is left of it, then from its end";
}

TEST_F(FSimFixture, ScheduleDaysRunBackwardsFromTheArrivalDay)
{
	ASSERT_TRUE(Sim->StartRun());
	// River's value is Arrival less Final's 20 days, and Start's takes off River's 10 as well,
	// giving Arrival - 30.
	const uint32 Arrival = GetYearDay(1850, 8, 1);
	// Final holds the arrival day; River is Final's schedule less Final's days; Start is reached first by StartRiver
	// (table order, through River), not by StartFinal; Lonely has none.
	EXPECT_EQ(Sim->GetRunState().ScheduleDays, (std::vector<uint32>{Arrival - 20 - 10, Arrival - 20, Arrival, 0}));
}

TEST_F(FSimFixture, StartRunRefusesARunWithoutScenario)
{
	bool bEntered = false;
	// Location is both scripted and set as the saved state, so a StartRun that went ahead would be
	// noticed through bEntered.
	Sim->Script(EGameState::Location).OnEnter = [&](EGameState&) { bEntered = true; };
	Sim->GetRunState().GameState = uint32(EGameState::Location);
	Sim->GetRunState().Scenario = uint32(Db->GlobalNulls.Scenario);
	EXPECT_FALSE(Sim->StartRun());
	EXPECT_FALSE(bEntered);
	EXPECT_TRUE(Posted.empty());
	Sim->GetRunState().Scenario = 77; // no such row
	EXPECT_FALSE(Sim->StartRun());
}

TEST_F(FSimFixture, StartRunEntersTheSavedStateAndQueuesThePostLoadEvent)
{
	// Row 1 is the scenario that Rebuild selects, so this is the row StartRun reads.
	Db->Scenarios[1].PostLoadEvent = 3;
	Rebuild();
	int32 Enters = 0;
	Sim->Script(EGameState::Location).OnEnter = [&](EGameState&) { ++Enters; };
	Sim->GetRunState().GameState = uint32(EGameState::Location);
	ASSERT_TRUE(Sim->StartRun());
	EXPECT_EQ(Enters, 1);
	EXPECT_TRUE(StateChanges().empty()) << "the first Enter posts no state change";
	// The queue holds one entry, and its first value is the scenario's event 3.
	EXPECT_EQ(Sim->GetRunState().PendingEvents, (std::vector<FPendingEvent>{{3, 16, 0, 0, 0, 0}}));
}

// Each case starts in Init on a fresh simulation. A finished run or a lost party turns the
// requested state into Complete, but queued events hold that back for a lost party, and requests
// for Event and EventDispatch go through unchanged.
TEST_F(FSimFixture, StateChanges)
{
	struct FCase
	{
		const char* Name;
		// Runs before the change is requested, so it can script states as well as alter the run.
		std::function<void(FTestSimulation&, FSimRunState&)> Arrange;
		EGameState Requested;
		std::vector<P> Expected;
	};
	// Written as literals, so renumbering EGameState makes these cases fail.
	const uint32 Init = 0, Location = 4, LocationPost = 5, Travelling = 6, Event = 9, Dispatch = 10, Complete = 11;
	const FCase Cases[] = {
		{"a plain change", [](auto&, auto&) {}, EGameState::Location, {P{Init, Location}}},
		{"the same state posts nothing", [](auto&, auto&) {}, EGameState::Init, {}},
		{"a redirecting Enter posts two changes",
		 [](FTestSimulation& S, auto&) {
			 // Writing Next inside Enter starts a second change once Location has been entered,
			 // and each of the two is posted on its own.
			 S.Script(EGameState::Location).OnEnter = [](EGameState& Next) { Next = EGameState::LocationPost; };
		 },
		 EGameState::Location, {P{Init, Location}, P{Location, LocationPost}}},
		{"a lost party ends the run",
		 [](auto&, FSimRunState& R) { R.Characters = {Member(0.0f), Member(5.0f, 2)}; }, EGameState::Travelling,
		 {P{Init, Complete}}},
		{"queued events hold a lost party back",
		 [](auto&, FSimRunState& R) {
			 R.Characters = {Member(0.0f)};
			 R.PendingEvents.push_back({1, 0, 0, 0, 0, 0});
		 },
		 EGameState::Travelling, {P{Init, Travelling}}},
		{"a lost party may still go to the event states",
		 [](auto&, FSimRunState& R) { R.Characters = {Member(0.0f)}; }, EGameState::Event, {P{Init, Event}}},
		{"an empty party is not lost", [](auto&, auto&) {}, EGameState::Travelling, {P{Init, Travelling}}},
		{"a finished run ends", [](auto&, FSimRunState& R) { R.Status = EScenarioStatus::Finished; },
		 EGameState::Location, {P{Init, Complete}}},
		{"a failed run ends, even with no party", [](auto&, FSimRunState& R) { R.Status = EScenarioStatus::Failed; },
		 EGameState::EventDispatch, {P{Init, Dispatch}}},
		{"a state that keeps redirecting is stopped",
		 [](FTestSimulation& S, auto&) {
			 // The two states ask for each other in turn, so without a limit ChangeState would
			 // never return.
			 S.Script(EGameState::Location).OnEnter = [](EGameState& Next) { Next = EGameState::LocationPost; };
			 S.Script(EGameState::LocationPost).OnEnter = [](EGameState& Next) { Next = EGameState::Location; };
		 },
		 EGameState::Location, {}},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		// The log outlives Rebuild, so changes of the previous case would otherwise be counted
		// again.
		Posted.clear();
		Case.Arrange(*Sim, Sim->GetRunState());
		Sim->ChangeState(Case.Requested);
		// This case checks only how many changes were posted before the stop. The name must match
		// the table's exactly, or the case falls through to the comparison with its empty Expected
		// and fails.
		if (std::string(Case.Name) == "a state that keeps redirecting is stopped")
		{
			EXPECT_EQ(StateChanges().size(), 64u) << Case.Name;
			continue;
		}
		EXPECT_EQ(StateChanges(), Case.Expected) << Case.Name;
		// Calling back() on an empty vector is undefined, so the case that expects no change skips
		// the final state check.
		if (!Case.Expected.empty())
		{
			EXPECT_EQ(Sim->GetRunState().GameState, Case.Expected.back().second) << Case.Name;
		}
	}
}

TEST_F(FSimFixture, ExitHearsTheRequestedStateNotTheForcedOne)
{
	std::vector<EGameState> Exits;
	Sim->Script(EGameState::Location).ExitLog = &Exits;
	Sim->ChangeState(EGameState::Location);
	// Set only once the run is in Location, so that the failure bears on the second change alone:
	// Travelling is requested, Exit is told Travelling, and the run lands in Complete.
	Sim->GetRunState().Status = EScenarioStatus::Failed;
	Sim->ChangeState(EGameState::Travelling);
	EXPECT_EQ(Exits, std::vector<EGameState>{EGameState::Travelling});
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Complete);
}

TEST_F(FSimFixture, TheStateChangeEventSeesTheStateAfterEnter)
{
	// No state used here has the number 99, so it would show that the sink never ran.
	uint32 SeenState = 99;
	// Replaces the fixture's sink and reads the run state in the middle of posting, so GameState
	// has to be written before the event goes out.
	Sim->SetEventSink([&](const FSimEvent&) { SeenState = Sim->GetRunState().GameState; });
	Sim->Script(EGameState::Location).OnEnter = [&](EGameState&) { Sim->GetRunState().RouteProgress = 3.0f; };
	Sim->ChangeState(EGameState::Location);
	EXPECT_EQ(SeenState, uint32(EGameState::Location));
}

// Follows one run through several updates, so every block depends on the state, queue and status
// the block before it left behind.
TEST_F(FSimFixture, UpdateSteps)
{
	ASSERT_TRUE(Sim->StartRun());
	FSimRunState& Run = Sim->GetRunState();
	// Init's update changes nothing; the live clock is kept.
	EXPECT_TRUE(Sim->Update(500));
	EXPECT_EQ(Run.LiveClock, 500u);
	// In the Event state the live clock is left alone. The state is scripted, so that its update stays where the
	// test puts it.
	FScriptedState& EventState = Sim->Script(EGameState::Event);
	Sim->ChangeState(EGameState::Event);
	EXPECT_TRUE(Sim->Update(600));
	EXPECT_EQ(Run.LiveClock, 500u);
	// A state's update asks for a change; with events queued in Location the run goes to dispatch them and will
	// come back to Location.
	EventState.OnUpdate = [](EGameState& Next) { Next = EGameState::Location; };
	Run.PendingEvents.push_back({2, 0, 0, 0, 0, 0});
	Posted.clear();
	EXPECT_TRUE(Sim->Update(700));
	// Event (9) goes to Location (4) as asked, then the queued event sends the run on to
	// EventDispatch (10), with Location remembered as the state to resume.
	EXPECT_EQ(StateChanges(), (std::vector<P>{P{9, 4}, P{4, 10}}));
	EXPECT_EQ(Run.StateToResume, uint32(EGameState::Location));
	// Complete: false at once, but the live clock is still stored.
	Sim->GetRunState().Status = EScenarioStatus::Finished;
	// ChangeState does not dispatch the queue itself, so the run stays in Location although an
	// event is waiting; the move to dispatch above came from Update.
	Sim->ChangeState(EGameState::Location);
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Location) << "queued events hold Complete off";
	// With the queue empty nothing holds the finished status back any more, and the next change
	// ends in Complete.
	Run.PendingEvents.clear();
	Sim->ChangeState(EGameState::Travelling);
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Complete);
	EXPECT_FALSE(Sim->Update(800));
	EXPECT_EQ(Run.LiveClock, 800u);
}

TEST_F(FSimFixture, CallsFromInsideTheSinkAreRefused)
{
	Sim->GetRunState().GameState = uint32(EGameState::LocationPost);
	ASSERT_TRUE(Sim->StartRun());
	std::vector<bool> Inner;
	// The sink runs while the outer ExecuteCommand is still at work, and all three calls made from
	// it have to return false without effect.
	Sim->SetEventSink([&](const FSimEvent&) {
		FSimCommand Command;
		Command.Type = 3;
		Inner.push_back(Sim->ExecuteCommand(Command));
		Inner.push_back(Sim->Update(1));
		Inner.push_back(Sim->ExecuteDebugCommand(FSimDebugCommand{}));
	});
	int32 Handled = 0;
	Sim->Script(EGameState::LocationPost).OnCommand = [&](const FSimCommand&, EGameState& Next) {
		++Handled;
		// Asking for another state is what makes the simulation post an event and so call the
		// sink. One change gives one sink call, hence three entries in Inner.
		Next = EGameState::Location;
		return true;
	};
	FSimCommand Command;
	Command.Type = 3;
	EXPECT_TRUE(Sim->ExecuteCommand(Command));
	EXPECT_EQ(Handled, 1) << "the command from the sink did not run";
	EXPECT_EQ(Inner, (std::vector<bool>{false, false, false}));
	// Once the outer call has returned, the same command runs.
	Sim->Script(EGameState::Location).OnCommand = [&](const FSimCommand&, EGameState&) { return ++Handled, true; };
	// This handler leaves Next alone, so no state change follows.
	EXPECT_TRUE(Sim->ExecuteCommand(Command));
	EXPECT_EQ(Handled, 2);
	// A command nobody handles changes nothing.
	Sim->Script(EGameState::Location).OnCommand = nullptr;
	EXPECT_FALSE(Sim->ExecuteCommand(Command));
}

TEST_F(FSimFixture, HandledCommandAppliesItsStateAndDispatchesEvents)
{
	Sim->ChangeState(EGameState::Location);
	Sim->Script(EGameState::Location).OnCommand = [&](const FSimCommand&, EGameState& Next) {
		// Queued while the command is being handled. The run first takes the change to Travelling
		// and then goes to dispatch, so Travelling, not Location, is the state to resume.
		Sim->GetRunState().PendingEvents.push_back({1, 8, 0, 3, 0, 0});
		Next = EGameState::Travelling;
		return true;
	};
	Posted.clear();
	EXPECT_TRUE(Sim->ExecuteCommand(FSimCommand{}));
	EXPECT_EQ(StateChanges(), (std::vector<P>{P{4, 6}, P{6, 10}}));
	EXPECT_EQ(Sim->GetRunState().StateToResume, uint32(EGameState::Travelling));
}

TEST_F(FSimFixture, CommandPayloadOutlivesItsSource)
{
	FSimCommand Deferred;
	{
		std::string Text = "large print";
		FSimCommand Command;
		Command.Type = 44;
		Command.SetPayload(Text);
		// The copy must hold the text itself: by the time it is read, Text has been changed and
		// both Text and Command are gone.
		Deferred = Command;
		Text.assign("changed");
	}
	ASSERT_NE(Deferred.GetText(), nullptr);
	EXPECT_EQ(*Deferred.GetText(), "large print");
	// Asking for a payload of another kind than the one set gives null, as does asking a command
	// without any.
	EXPECT_EQ(Deferred.GetGravestone(), nullptr);
	FSimCommand Plain;
	EXPECT_EQ(Plain.GetText(), nullptr);
	FSimDebugCommand Debug{1, 0x0000BBAAu, 0, 0};
	// Byte 0 is the lowest one: 0x0000BBAA gives 0xAA, then 0xBB.
	EXPECT_EQ(Debug.GetByteOfA(0), 0xAA);
	EXPECT_EQ(Debug.GetByteOfA(1), 0xBB);
}

// Completing achievement 4 twice records it twice, while a progress update is not recorded. All
// three events still reach the sink.
TEST_F(FSimFixture, PostEventRecordsEveryCompletedAchievement)
{
	FSimEvent Done(ESimEventType::GuidebookAchievementCompleted);
	Done.SetU32(0, 4);
	Sim->PostEvent(Done);
	Sim->PostEvent(Done);
	Sim->PostEvent(FSimEvent(ESimEventType::GuidebookAchievementProgressUpdated).SetU32(0, 5));
	EXPECT_EQ(Sim->GetRunState().AchievementsCompletedThisRun, (std::vector<uint32>{4, 4}));
	EXPECT_EQ(Posted.size(), 3u);
	// An empty sink is refused: the one installed keeps receiving.
	Sim->SetEventSink(nullptr);
	Sim->PostEvent(Done);
	EXPECT_EQ(Posted.size(), 4u);
}

TEST_F(FSimFixture, EventsBeforeASinkIsBoundAreDropped)
{
	// Has no sink, unlike the fixture's simulation, so PostEvent must cope with having nobody to
	// call.
	FSimulation Fresh(Db.get(), &Events);
	Fresh.PostEvent(FSimEvent(ESimEventType::AddXP).SetI32(0, 5));
	EXPECT_EQ(Fresh.GetRunState().AchievementsCompletedThisRun.size(), 0u);
}

TEST_F(FSimFixture, AchievementRulesOfTheContract)
{
	Db->GuidebookAchievements.resize(2);
	Db->GuidebookAchievements[0].Name = "Trailblazer";
	Db->GuidebookAchievements[1].Name = "Angler";
	Db->GuidebookAchievements[1].Resets = true;
	Rebuild();
	constexpr uint32 Disable = 34;
	// Taken after Rebuild, because the reference points into the run state of the current
	// simulation.
	FActiveContractConfig& Contract = Sim->GetRunState().ContractConfig;
	EXPECT_FALSE(Sim->IsAchievementIgnored(0));
	// Names are matched whole: "Angle" does not cover "Angler", while "Trailblazer" covers row 0.
	Contract.Modifiers.push_back({Disable, {}, {"Angle", "Trailblazer"}});
	EXPECT_TRUE(Sim->IsAchievementIgnored(0));
	EXPECT_FALSE(Sim->IsAchievementIgnored(1));
	Contract.Modifiers.push_back({Disable, {}, {"ALL"}});
	EXPECT_TRUE(Sim->IsAchievementIgnored(1));
	EXPECT_TRUE(Sim->IsAchievementIgnored(9)) << "ALL covers any row";
	// Compares addresses, so the call must return the run state's own map. Row 1 has Resets set
	// and uses the map of this run; row 0 uses the lasting one.
	EXPECT_EQ(&Sim->GetAchievementProgressMap(1), &Sim->GetRunState().AchievementProgressThisRun);
	EXPECT_EQ(&Sim->GetAchievementProgressMap(0), &Sim->GetRunState().AchievementProgress);
}

TEST_F(FSimFixture, FormatTextsAndItemUse)
{
	// Two database texts take numbers 0 and 1, the one runtime text takes 2, and 3 lies past both.
	Events.FormatTexts.resize(2);
	Events.FormatTexts[0].String = 10;
	Events.FormatTexts[1].String = 11;
	Sim->GetRunState().RuntimeTexts.resize(1);
	Sim->GetRunState().RuntimeTexts[0].String = 20;
	EXPECT_EQ(Sim->GetFormatTextDef(1).String, 11u);
	EXPECT_EQ(Sim->GetFormatTextDef(2).String, 20u) << "numbered after the database's own";
	EXPECT_EQ(Sim->GetFormatTextDef(3).String, 10u) << "past both lists: the database's first";
	EXPECT_EQ(&GetFormatTextDef(2, Events, Sim->GetRunState().RuntimeTexts), &Sim->GetRunState().RuntimeTexts[0]);

	FEventDefinition Definition;
	Definition.NoUseItems = {5};
	Events.Events.push_back(Definition);
	EXPECT_TRUE(Sim->CanUseItemsInEvent(5)) << "outside the Event state";
	Sim->ChangeState(EGameState::Event);
	// The list of the event blocks item 5 alone, and it counts only in the Event state. Clearing
	// AllowItemUsage below blocks item 6 as well.
	EXPECT_FALSE(Sim->CanUseItemsInEvent(5));
	EXPECT_TRUE(Sim->CanUseItemsInEvent(6));
	Events.Events[0].AllowItemUsage = false;
	EXPECT_FALSE(Sim->CanUseItemsInEvent(6));
}
