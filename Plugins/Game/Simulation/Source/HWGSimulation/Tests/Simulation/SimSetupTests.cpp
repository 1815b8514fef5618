/*
 * Checks how a run is prepared, both when it is new and when it is loaded from a save. The fixture
 * builds a small database with known paces, items and wagons, and NewRun makes a run with two
 * party members and the contract modifiers a case asks for. The free functions work directly on
 * that save data, while FSimSetup acts through an FSimulation, so its effects are read back from
 * the simulation's run state. Some tests change the database part way, which stays within that
 * test because gtest builds a new fixture for each.
 */
#include "Simulation/SimSetup.h"

#include "Simulation/SimParty.h"
#include "Simulation/Simulation.h"

#include "PartyTestWorld.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace PartyTestWorld;

namespace
{
	using FModifier = FActiveContractModifier;

	struct FSetupTest : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = PartyTestWorld::Make();
		FEventDatabase Events;

		FSetupTest()
		{
			Db->Paces.resize(3);
			Db->Paces[0].Name = int32(EPaceTypes::Steady);
			Db->Paces[1].Name = int32(EPaceTypes::Strenuous);
			Db->Paces[2].Name = int32(EPaceTypes::Gruelling);
			Db->Items.resize(3);
			Db->Items[2].Name = "Rope";
			Db->Wagons.resize(3);
			// Row 0 gets no name, so a lookup that falls back to 0 differs from a real hit on Cart
			// or Schooner.
			for (const auto& [Row, Name, Oxen, Width] : {std::tuple{1u, "Cart", 2, 2}, std::tuple{2u, "Schooner", 6, 4}})
			{
				Db->Wagons[Row].Name = Name;
				Db->Wagons[Row].Oxen = Oxen;
				Db->Wagons[Row].Width = Width;
				Db->Wagons[Row].Height = 3;
			}
			// Gravestones of a loaded run must keep this far from the end of their route: 100 - 5
			// gives the limit of 95 in the load test.
			Db->Globals.LocationPaddingForSpawnModelEvent = 5.0f;
		}

		// Scenario 1 matters because LoadRunState refuses a scenario of 0.
		FSimRunSaveData NewRun(std::vector<FModifier> Modifiers = {})
		{
			FSimRunSaveData State(*Db);
			State.Scenario = 1;
			State.Characters = {MakePartyMember(*Db, 0, {}), MakePartyMember(*Db, 2, {})};
			State.ContractConfig.Modifiers = std::move(Modifiers);
			return State;
		}
	};
}

TEST_F(FSetupTest, SeedAndSink)
{
	FSimulation Sim(Db.get(), &Events);
	FSimSetup Setup(Sim);
	Setup.SetRandomSeed(0);
	EXPECT_EQ(Sim.GetRunState().RunSeed, 1245u);
	EXPECT_EQ(Sim.GetRunState().Random, FSimRandom(12345)) << "a seed of 0 stands for 12345";
	Setup.SetRandomSeed(7);
	// The run seed is the given seed XOR 1245, so 7 gives 1242. A seed of 0 gives 1245 itself: the
	// 12345 that replaces it feeds only the generator.
	EXPECT_EQ(Sim.GetRunState().RunSeed, 7u ^ 1245u);
	EXPECT_EQ(Sim.GetRunState().Random, FSimRandom(7));

	std::vector<uint32> Codes;
	Setup.SetEventHandler([&](const FSimEvent& Event) { Codes.push_back(Event.Code); });
	Setup.SetEventHandler(nullptr);
	Sim.PostEvent(FSimEvent(ESimEventType::EventEnd));
	EXPECT_EQ(Codes, std::vector<uint32>{3}) << "an empty handler leaves the sink";
	Setup.SetNoAutosaveFlag();
	EXPECT_TRUE(Sim.GetRunState().bNoAutosave);
}

TEST_F(FSetupTest, StartRulesOfTheContract)
{
	const uint32 Final = SimTestWorld::Final, River = SimTestWorld::River;
	struct FCase
	{
		const char* Name;
		EGameState State;
		// Final leaves location, state and progress alone; another location moves the run there
		// and sets RouteProgress to 0.
		uint32 Launch;
		std::vector<FModifier> Modifiers;
		// Rows of Paces as the fixture fills them: 0 Steady, 1 Strenuous, 2 Gruelling. The list
		// {Gruelling, Steady} moves a run from 1 to 0, so the text that comes first does not
		// decide.
		uint32 Pace; // before
		EGameState ExpectedState;
		uint32 ExpectedLocation;
		uint32 ExpectedPace;
	};
	const uint32 Allowed = uint32(EContractModifierType::AllowedPaceTypes);
	const FCase Cases[] = {
	    {"the final location leaves the place alone", EGameState::Travelling, Final, {}, 0, EGameState::Travelling,
	     SimTestWorld::Start, 0},
	    {"another location in set-up keeps the state", EGameState::SetupCharacter, River, {}, 0,
	     EGameState::SetupCharacter, River, 0},
	    {"another location on the trail lands in Location", EGameState::Travelling, River, {}, 0, EGameState::Location,
	     River, 0},
	    {"AllowedPaceTypes naming the current pace", EGameState::Init, Final, {{Allowed, {}, {"Strenuous"}}}, 1,
	     EGameState::Init, SimTestWorld::Start, 1},
	    {"AllowedPaceTypes naming no pace keeps it", EGameState::Init, Final, {{Allowed, {}, {"Zen"}}}, 1,
	     EGameState::Init, SimTestWorld::Start, 1},
	    {"AllowedPaceTypes moves to the first listed pace", EGameState::Init, Final,
	     {{Allowed, {}, {"Gruelling", "Steady"}}}, 1, EGameState::Init, SimTestWorld::Start, 0},
	};
	for (const FCase& Case : Cases)
	{
		FSimRunSaveData State = NewRun(Case.Modifiers);
		State.GameState = uint32(Case.State);
		State.Location = SimTestWorld::Start;
		State.RouteProgress = 12.0f;
		State.TravelPace = Case.Pace;
		State.NextPace = 2;
		PrepareRunAtStart(*Db, State, Case.Launch);
		EXPECT_EQ(EGameState(State.GameState), Case.ExpectedState) << Case.Name;
		EXPECT_EQ(State.Location, Case.ExpectedLocation) << Case.Name;
		EXPECT_EQ(State.RouteProgress, Case.Launch == Final ? 12.0f : 0.0f) << Case.Name;
		EXPECT_EQ(State.TravelPace, Case.ExpectedPace) << Case.Name;
		// A pace modifier also writes NextPace, even when TravelPace stays: in the case naming the
		// current pace, NextPace goes from 2 to 1.
		EXPECT_EQ(State.NextPace, Case.Modifiers.empty() ? 2u : Case.ExpectedPace) << Case.Name;
	}

	// A forced wagon: a name that is no row leaves row 0, the first that is one sets the wagon and its oxen.
	FSimRunSaveData State = NewRun({{uint32(EContractModifierType::ForceWagon), {}, {"Raft", "Schooner", "Cart"}}});
	// Cart is the wagon before and also the last name in the list, so row 2 with 6 oxen shows that
	// Schooner was taken and kept.
	State.Wagon = 1;
	PrepareRunAtStart(*Db, State, Final);
	EXPECT_EQ(State.Wagon, 2u);
	EXPECT_EQ(State.OxenCount, 6u);
}

TEST_F(FSetupTest, StartStatsAndItems)
{
	// AllStatsStartAt without a number: the first eight stats at their minimum, the condition stats untouched.
	FSimRunSaveData State = NewRun({{uint32(EContractModifierType::AllStatsStartAt), {}, {}}});
	State.Characters[0].Stats[Carpentry] = 3.0f;
	const float HealthBefore = State.Characters[0].Stats[Health];
	ApplyContractStartStats(*Db, State);
	EXPECT_EQ(State.Characters[0].Stats[Carpentry], State.Characters[0].GetStatMin(*Db, Carpentry));
	EXPECT_EQ(State.Characters[1].Stats[Wit], State.Characters[1].GetStatMin(*Db, Wit));
	EXPECT_EQ(State.Characters[0].Stats[Health], HealthBefore);

	// The number 99 is limited to the member's own maximum for the stat.
	State = NewRun({{uint32(EContractModifierType::AllStatsStartAt), {99}, {}}});
	ApplyContractStartStats(*Db, State);
	EXPECT_EQ(State.Characters[0].Stats[Medical], State.Characters[0].GetStatMax(*Db, Medical).Max);

	// NoStartItems empties the goods; a run without a wagon takes its oxen from the fallback wagon.
	State = NewRun({{uint32(EContractModifierType::NoStartItems), {}, {}}});
	State.Inventory = {{1, 4, 0, 0, 0}};
	// With DefaultShopWagon at 0 the scenario's Wagon is used instead: row 1 is Cart, so the run
	// gets 2 oxen.
	Db->Scenarios[1].DefaultShopWagon = 0;
	Db->Scenarios[1].Wagon = 1;
	ApplyContractStartStats(*Db, State);
	EXPECT_TRUE(State.Inventory.empty());
	EXPECT_EQ(State.OxenCount, 2u);

	struct FCase
	{
		const char* Name;
		FModifier Modifier;
		std::vector<FInventoryEntry> Added;
	};
	// The number is the count and the text the item's name. Without either, nothing is added, but
	// an unknown name still adds an entry.
	const uint32 Undiscarded = uint32(EContractModifierType::AddUndiscardedItem);
	const FCase Cases[] = {
	    {"a named item", {Undiscarded, {3}, {"Rope"}}, {{2, 3, -999, -999, 0}}},
	    {"a text naming no item gives row 0", {Undiscarded, {1}, {"Anvil"}}, {{0, 1, -999, -999, 0}}},
	    {"no number", {Undiscarded, {}, {"Rope"}}, {}},
	    {"no text", {Undiscarded, {2}, {}}, {}},
	};
	for (const FCase& Case : Cases)
	{
		State = NewRun({Case.Modifier});
		AddContractStartItem(*Db, State);
		EXPECT_EQ(State.Inventory, Case.Added) << Case.Name;
	}
}

TEST_F(FSetupTest, LoadedRunsAreCheckedAndMended)
{
	struct FCase
	{
		const char* Name;
		EGameState State;
		uint32 Scenario;
		float Progress; // of a gravestone on StartRiver (100 miles, limit 95)
		size_t Cells;
		bool bValid;
		bool bRepaired;
		float ProgressAfter;
	};
	const FCase Cases[] = {
	    {"Init needs no scenario", EGameState::Init, 0, 10.0f, 0, true, false, 10.0f},
	    {"a Location run without a scenario is refused", EGameState::Location, 0, 10.0f, 6, false, false, 10.0f},
	    {"a gravestone at the limit stays", EGameState::Location, 1, 95.0f, 6, true, false, 95.0f},
	    {"one past it is moved back", EGameState::Location, 1, 95.5f, 6, true, true, 95.0f},
	    {"a grid of the wrong size is resized", EGameState::Location, 1, 10.0f, 4, true, true, 10.0f},
	};
	for (const FCase& Case : Cases)
	{
		FSimRunSaveData State = NewRun();
		State.GameState = uint32(Case.State);
		State.Scenario = Case.Scenario;
		State.Wagon = 1; // 2 x 3
		State.WagonDamage.assign(Case.Cells, 0);
		State.Gravestone = {{0, 1, Case.Progress, {}}};
		bool bRepaired = false;
		EXPECT_EQ(ValidateLoadedRunState(*Db, Events, State, &bRepaired), Case.bValid) << Case.Name;
		EXPECT_EQ(bRepaired, Case.bRepaired) << Case.Name;
		EXPECT_EQ(State.Gravestone[0].RouteProgress, Case.ProgressAfter) << Case.Name;
		// Cart needs 2 * 3 = 6 cells, so the grid saved with 4 must grow. The Init case is left
		// out: it has no cells and passes without a repair.
		if (Case.bValid && Case.State != EGameState::Init)
		{
			EXPECT_EQ(State.WagonDamage.size(), 6u) << Case.Name;
		}

		// A new simulation per case, so after a refused load Scenario and LiveClock show their
		// defaults of 0 and nothing from the case before.
		FSimulation Sim(Db.get(), &Events);
		FSimSetup Setup(Sim);
		FSimRunSaveData Loaded = State;
		// Installing needs a scenario, even for a run that never started.
		const bool bInstalled = Case.bValid && Case.Scenario != 0;
		EXPECT_EQ(Setup.LoadRunState(Loaded, 77), bInstalled) << Case.Name;
		EXPECT_EQ(Sim.GetRunState().Scenario, bInstalled ? Case.Scenario : 0u) << Case.Name;
		EXPECT_EQ(Sim.GetRunState().LiveClock, bInstalled ? 77u : 0u) << Case.Name;
	}

	// A run saved in the shop resumes it, and leaves for Location when its scenario has no route to start on.
	FSimulation Sim(Db.get(), &Events);
	FSimRunSaveData State = NewRun();
	State.GameState = uint32(EGameState::Shop);
	State.Location = SimTestWorld::River;
	// The resumed shop comes from the scenario's SelectInventory, so this 1 becomes Shop 1 after
	// the load.
	Db->Scenarios[1].SelectInventory = 1;
	ASSERT_TRUE(FSimSetup(Sim).LoadRunState(State, 5));
	EXPECT_EQ(Sim.GetRunState().Shop, 1u);
	EXPECT_EQ(EGameState(Sim.GetRunState().StateAfterShop), EGameState::Location);
	EXPECT_EQ(Sim.GetRunState().LoadedLocation, uint32(SimTestWorld::River));
	State.Scenario = 0;
	// Unlike LoadRunState, RestoreRunState accepts a run without a scenario.
	EXPECT_TRUE(FSimSetup(Sim).RestoreRunState(State));
	EXPECT_EQ(Sim.GetRunState().Scenario, 0u);
}

TEST_F(FSetupTest, NewRunResets)
{
	Db->EventCategories.resize(3);
	for (EventCategoriesRow& Row : Db->EventCategories)
	{
		// A starting value is a draw between these two, times the scale of the scenario's
		// difficulty: on Hard, a draw of 150 gives 300.
		Row.StartingValueMin = 100;
		Row.StartingValueMax = 200;
		Row.HardScale = 2.0f;
	}
	Db->DifficultySettings.resize(3);
	FSimRunSaveData State = NewRun();
	State.EventCategories.resize(2);
	State.EventCategories[1].ExecCounts = {{4, 2}};
	// Progress is drawn anew even for a record that already exists, so this -5 must be gone after
	// the call.
	State.EventCategories[1].Progress = -5;
	Db->Scenarios[1].Difficulty = int32(EDifficulty::Hard);
	// Copied before the call, because the call draws from State.Random. The copy then replays the
	// same sequence, and an extra draw between categories would make the values differ.
	FSimRandom Expected = State.Random;
	ResizeRunRowRecords(*Db, State);
	ASSERT_EQ(State.EventCategories.size(), 3u);
	EXPECT_EQ(State.EventCategories[1].ExecCounts, (TMap<uint32, int32>{{4, 2}})) << "counts are kept";
	for (const FEventCategoryState& Record : State.EventCategories)
	{
		EXPECT_EQ(Record.Progress, 2 * Expected.RandomRange(100, 200)) << "one draw per category, in row order";
	}

	// These values differ from the reset ones, so a member that the reset leaves out is noticed.
	State.Weather = 3;
	State.SkyEnd = 9;
	State.WeatherEventsOccurs = {1};
	ResetRunWeather(*Db, State);
	EXPECT_EQ(State.Weather, 0u);
	EXPECT_EQ(State.SkyEnd, 0);
	EXPECT_TRUE(State.WeatherEventsOccurs.empty());
}
