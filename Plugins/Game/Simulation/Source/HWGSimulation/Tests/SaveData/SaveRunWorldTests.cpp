// The run object's members after the party, over a journey started on the sample content: each group writes and
// reads back to the same state, and tables of damaged members say what each costs (silent, minor, the run refused).

#include "SaveData/SaveRunWorld.h"

#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"
#include "SaveData/RunVisuals.h"
#include "Simulation/GameState.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
	// Seconds in a day, for the dates below that pair a year with seconds.
	constexpr uint32 Day = 86400;

	// Finds a row by name with whichever lookup is passed in. A name that is not found fails the
	// test but does not stop it, and row 0 is returned.
	template <typename TFind>
	uint32 RowOf(const GameDB& Db, TFind Find, const char* Name)
	{
		uint32 Row = 0;
		EXPECT_TRUE(Find(Db, Name, Row)) << Name;
		return Row;
	}

	/** A journey on the sample content, travelling the route that has a waypoint map, with every member in use. */
	struct FRunWorld
	{
		// Db and Events are declared before Sim because Sim is given pointers to both; members are
		// destroyed in reverse order, so Sim goes first.
		std::unique_ptr<GameDB> Db = std::make_unique<GameDB>();
		FEventDatabase Events;
		std::unique_ptr<FSimulation> Sim;
		FVisuals Visuals;

		// Takes the content as a document so that a test can change rows before they are loaded.
		// The scripts need the loaded database, and the simulation needs both.
		explicit FRunWorld(const FGameDBTestDocument& Doc = FGameDBTestDocument())
		{
			FGameDBLoadDiagnostics Why;
			EXPECT_TRUE(Doc.Load(*Db, &Why)) << Why.Describe();
			FEventScriptLoadReport Report;
			EXPECT_TRUE(LoadEventScripts(Events, *Db, TREKWOOD_SOURCE_DIR "/Content", Report)) << Report.Failure;
			Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			Sim->InstallFlowStates();
			SetUpNewRun(*Sim, uint32(Db->Globals.TrekwoodScenario), 7);
			// Replaces most of the new run's state with values that differ from the defaults, so
			// that a member lost in writing or reading shows up in a comparison.
			Fill();
		}

		FSimRunState& Run() { return Sim->GetRunState(); }
		uint32 Row(bool (*Find)(const GameDB&, const char*, uint32&), const char* Name) const
		{
			return RowOf(*Db, Find, Name);
		}

		void Fill()
		{
			FSimRunState& R = Run();
			// Day 40, one hour in. The day matters to the legs: their length in days is counted
			// against this date.
			R.DateTime = {1848, 40 * Day + 3600};
			R.Characters = {MakePartyMember(*Db, 0, {}), MakePartyMember(*Db, 0, {})};
			const uint32 Route = Row(&FindRoutesRowIndex, "EmberfieldToCopperford");
			// Comes before the progress, which is worked out from the waypoint data of the route
			// being travelled.
			EXPECT_TRUE(SetRoutePath(*Db, R, Route));
			R.GameState = uint32(EGameState::Travelling);
			// The middle of the current connection's window. The reader puts a travelling run back
			// at its location if its progress lies outside that window.
			R.RouteProgress = (R.WaypointData.SegmentStart + R.WaypointData.SegmentEnd) / 2.0f;
			// The second item carries negative numbers, which must come back unchanged at the
			// current version; before version 4 a negative cell is read as no cell.
			R.Inventory = {{Row(&FindItemsRowIndex, "SaltPork"), 3, 0, 1, 1},
			               {Row(&FindItemsRowIndex, "WormBait"), 9, -1, -1, 0}};
			R.PriorityFood = {Row(&FindItemsRowIndex, "SaltPork"), 2, true};
			R.ShopItems = {{Row(&FindItemsRowIndex, "RifleCartridges"), 20}};
			R.Weather = Row(&FindWeatherProfilesRowIndex, "Squall");
			R.WeatherEnd = 77;
			R.WeatherChangeChanceForDay = 0.25f;
			R.WeatherEventsOccurs = {Row(&FindWeatherSpecificEventsRowIndex, "SquallPassing")};
			R.Sky = Row(&FindSkyProfilesRowIndex, "Overcast");
			R.SkyEnd = 12;
			R.LastVisitedRegion = Row(&FindRegionsRowIndex, "Reedmarsh");
			R.GoldFeverProgress = 4;
			R.RescueDate = {1848, 50 * Day};
			R.RescueDateReadable = false;
			R.BrokenDown = {uint32(EBreakDown::WagonAxle), 38, 2};
			R.TimeUntilEvent = 1.5f;
			R.BirdsCounterThisRun = 3;
			// One count for each animal row; the list must have that length before a row number
			// can index it.
			R.AnimalsCollectedThisRun.assign(Db->CollectableAnimals.size(), 0);
			R.AnimalsCollectedThisRun[Row(&FindCollectableAnimalsRowIndex, "Heron")] = 2;

			const uint32 Quest = Row(&FindQuestsRowIndex, "LostMare");
			FQuestState State = MakeQuestState(*Db, Quest);
			// Changes the values but keeps the number of variables that MakeQuestState gave this
			// quest.
			State.Variables.assign(State.Variables.size(), 5);
			State.Events = {Row(&FindGeneratedEventScriptsRowIndex, "FrostRace")};
			R.Quests = {State};
			R.CompletedQuests = {Row(&FindQuestsRowIndex, "B")};
			R.SuccessfulQuests = 2;
			// Two entries on run-time texts, one with a misc icon: numbered after the database's own texts.
			const uint32 Base = uint32(Events.FormatTexts.size());
			// A text's number is Base plus its position here, so the first is Base and the second
			// Base + 1. The second takes two parameters, which is why its log entry below carries
			// the two values 7 and 8.
			R.RuntimeTexts = {{1, 0, {}},
			                  {2, 0, {{uint32(ETextParams::Num0), 0}, {uint32(ETextParams::MiscIcon0), 3}}}};
			R.QuestLogs[Quest] = {{100, 1, Base, {}, true}, {200, 2, Base + 1, {7, 8}, false}};
			// front and back are defined only for a list that is not empty. With a single category
			// both lines change the same one.
			if (!R.EventCategories.empty())
			{
				R.EventCategories[0].Progress = 1200;
				R.EventCategories.back().ExecCounts = {{Row(&FindGeneratedEventScriptsRowIndex, "FrostRace"), 2}};
			}
			R.DiscoveredWaypoints.insert(Row(&FindWaypointsRowIndex, "HeronPool"));
			// The final 2 is the challenge's status, one that reads back as it was written; a
			// status of 1 would come back as 0.
			R.RouteChallenges[Route] = {
			    {Row(&FindRouteChallengesRowIndex, "FrostRace"), {}, Row(&FindItemsRowIndex, "PurseCoins"), 5, 2}};
			R.RouteChallengesSucceeded = 1;
			// Saved as a number of days and not as a start day: 40 less 25 gives 15, and the
			// reader turns it back into 25.
			Visuals.CurrentLeg.StartDay = 25;
			Visuals.CurrentLeg.RouteChallengesAttempted = 1;
			Visuals.CurrentLeg.RoutePath = {FRoute_ID(int32(Route))};
			FLegVisualData Done;
			Done.Days = 6;
			Done.LocationPath = {FLocation_ID(int32(Row(&FindLocationsRowIndex, "Emberfield")))};
			Visuals.CompletedLegs = {Done};
		}

		/** The members after the party, as the run object holds them. */
		std::string Write() const { return Write(Sim->GetRunState(), Visuals); }
		// Writes any state, not only the simulation's own, so that a run that was read can be
		// written again and compared.
		std::string Write(const FSimRunState& State, const FVisuals& StateVisuals) const
		{
			// Used for its allocator alone. Object takes its memory from it and so has to be
			// turned into text before the document goes out of scope.
			FSaveJsonDocument Document;
			FSaveWriteContext Context(*Db, &Events, Document.GetAllocator());
			FSaveJsonValue Object(rapidjson::kObjectType);
			EXPECT_TRUE(WriteRunWorldMembers(Context, State, StateVisuals, Object));
			std::string Text;
			EXPECT_TRUE(JsonValueToString(Object, Text));
			return Text;
		}

		/** A fresh run holding what the run object's earlier members give it. */
		std::unique_ptr<FSimRunState> Fresh() const
		{
			// These members come earlier in the run object and the reader builds on them: the date
			// gives the current leg's start day, the generator lays out the waypoint map, and the
			// party receives the route at the end. The rest is left as a new run has it, so a
			// value that was not read cannot pass for one that was.
			const FSimRunState& From = Sim->GetRunState();
			auto Into = std::make_unique<FSimRunState>(*Db);
			ResizeRunRowRecords(*Db, *Into);
			Into->GameState = From.GameState;
			Into->Scenario = From.Scenario;
			Into->DateTime = From.DateTime;
			Into->Random = From.Random;
			Into->Characters = From.Characters;
			return Into;
		}
	};

	// bUsable false means that the run is refused. bRepaired says that something was replaced or
	// let go while the run was kept, so it has meaning only together with bUsable.
	struct FReadBack
	{
		bool bUsable = false;
		bool bRepaired = false;
		std::unique_ptr<FSimRunState> Run;
		FVisuals Visuals;
	};

	// Reads Text into a fresh run and empty visuals, leaving World untouched, so one world can
	// serve many reads. Diagnostics may be left null when a test does not look at the reports.
	FReadBack ReadBack(const FRunWorld& World, const std::string& Text, int32 VersionMin = RunVersionMin,
	                   FSaveDiagnostics* Diagnostics = nullptr)
	{
		FReadBack Out;
		Out.Run = World.Fresh();
		FSaveJsonDocument Document;
		EXPECT_FALSE(Document.Parse(Text.c_str()).HasParseError()) << Text;
		FSaveReadContext Save(*World.Db, Diagnostics);
		FRunMemberReadContext Context(Save, World.Events, VersionMin);
		Out.bUsable = ReadRunWorldMembers(Context, Document, *Out.Run, Out.Visuals);
		// Taken after the read, since the context gathers it along the way.
		Out.bRepaired = Context.bRepaired;
		return Out;
	}

	/** Text with the run object's member Key set to Json (parsed), or removed when Json is empty. */
	std::string Patched(const std::string& Text, std::string_view Key, const std::string& Json)
	{
		// Works on a parsed copy, so the caller's text stays as it was and can be patched again
		// for the next case.
		FSaveJsonDocument Document;
		EXPECT_FALSE(Document.Parse(Text.c_str()).HasParseError());
		// Removing a key that is not there does nothing, which the cases named "Unused" rely on to
		// read the text as written. RapidJSON fills the gap with the last member and the new value
		// is added at the end, so the patched text need not keep the writer's order.
		Document.RemoveMember(FSaveJsonValue(rapidjson::StringRef(Key.data(), rapidjson::SizeType(Key.size()))));
		if (!Json.empty())
		{
			FSaveJsonDocument Value(&Document.GetAllocator());
			EXPECT_FALSE(Value.Parse(Json.c_str()).HasParseError()) << Json;
			// The name and the value are copied into the document's allocator so that neither
			// depends on the caller's strings.
			Document.AddMember(FSaveJsonValue(Key.data(), rapidjson::SizeType(Key.size()), Document.GetAllocator()),
			                   FSaveJsonValue(Value, Document.GetAllocator()), Document.GetAllocator());
		}
		std::string Out;
		EXPECT_TRUE(JsonValueToString(Document, Out));
		return Out;
	}

	// One damaged member and what it should cost. The pair of flags covers three outcomes: usable
	// and not repaired is silent, usable and repaired is minor, not usable is the run refused.
	struct FCase
	{
		const char* Name;
		const char* Key;
		std::string Json; // "" removes the member
		bool bUsable;
		bool bRepaired;
		// Receives the world as well as the result, so that it can look up rows or compare with
		// what a fresh run holds.
		std::function<void(const FRunWorld&, const FReadBack&)> Check = nullptr;
		int32 VersionMin = RunVersionMin;
	};

	void RunCases(FRunWorld& World, const std::vector<FCase>& Cases)
	{
		// Written once, from the world's state at the time of the call. A test that changes the
		// run between two calls therefore gets different text for the second table.
		const std::string Text = World.Write();
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const FReadBack Back = ReadBack(World, Patched(Text, Case.Key, Case.Json), Case.VersionMin);
			EXPECT_EQ(Back.bUsable, Case.bUsable);
			// The repair flag is compared only for runs that are kept; for a refused run what was
			// repaired on the way does not matter.
			if (Back.bUsable)
			{
				EXPECT_EQ(Back.bRepaired, Case.bRepaired);
			}
			// Also runs after a failed expectation, so a check that indexes a list first has to
			// assert its size.
			if (Case.Check)
			{
				Case.Check(World, Back);
			}
		}
	}
} // namespace

// Written, read into a fresh run and written again: the same text, and every member of the groups as it was.
TEST(SaveRunWorld, MembersReadBackAsWritten)
{
	// Both states, because the waypoint data is saved for a travelling run and not for one at a
	// location.
	for (const uint32 State : {uint32(EGameState::Travelling), uint32(EGameState::Location)})
	{
		SCOPED_TRACE(State);
		FRunWorld World;
		FSimRunState& Run = World.Run();
		Run.GameState = State;
		const std::string Text = World.Write();
		const FReadBack Back = ReadBack(World, Text);
		ASSERT_TRUE(Back.bUsable);
		EXPECT_FALSE(Back.bRepaired);
		// Read is what came back and Run is what was written. Fill has given these members values
		// of their own, so equality cannot come from two defaults.
		const FSimRunState& Read = *Back.Run;
		EXPECT_EQ(Read.Inventory, Run.Inventory);
		EXPECT_EQ(Read.PriorityFood, Run.PriorityFood);
		EXPECT_EQ(Read.ShopItems, Run.ShopItems);
		EXPECT_EQ(Read.Weather, Run.Weather);
		EXPECT_EQ(Read.WeatherEnd, Run.WeatherEnd);
		EXPECT_EQ(Read.WeatherPending, Run.WeatherPending);
		EXPECT_EQ(Read.WeatherEventsOccurs, Run.WeatherEventsOccurs);
		EXPECT_EQ(Read.Sky, Run.Sky);
		EXPECT_EQ(Read.Location, Run.Location);
		EXPECT_EQ(Read.Ration, Run.Ration);
		EXPECT_EQ(Read.TravelPace, Run.TravelPace);
		EXPECT_EQ(Read.RoutePath, Run.RoutePath);
		EXPECT_EQ(Read.RouteProgress, Run.RouteProgress);
		EXPECT_EQ(Read.LastVisitedRegion, Run.LastVisitedRegion);
		EXPECT_EQ(Read.RescueDate, Run.RescueDate);
		EXPECT_EQ(Read.RescueDateReadable, Run.RescueDateReadable);
		EXPECT_EQ(Read.BrokenDown, Run.BrokenDown);
		EXPECT_EQ(Read.TimeUntilEvent, Run.TimeUntilEvent);
		EXPECT_EQ(Read.AnimalsCollectedThisRun, Run.AnimalsCollectedThisRun);
		EXPECT_EQ(Read.GameState, State);
		if (State == uint32(EGameState::Travelling))
		{
			// Compared only here, since at a location the read leaves the waypoint data reset.
			EXPECT_EQ(Read.WaypointData, Run.WaypointData);
		}
		EXPECT_EQ(Read.EventCategories, Run.EventCategories);
		EXPECT_EQ(Read.Quests, Run.Quests);
		EXPECT_EQ(Read.QuestLogs, Run.QuestLogs);
		EXPECT_EQ(Read.RuntimeTexts, Run.RuntimeTexts);
		EXPECT_EQ(Read.CompletedQuests, Run.CompletedQuests);
		EXPECT_EQ(Read.SuccessfulQuests, Run.SuccessfulQuests);
		EXPECT_EQ(Read.DiscoveredWaypoints, Run.DiscoveredWaypoints);
		EXPECT_EQ(Read.RouteChallenges, Run.RouteChallenges);
		EXPECT_EQ(Read.RouteChallengesSucceeded, Run.RouteChallengesSucceeded);
		// The writer stored 15 days, so this shows that the start day is worked out again from the
		// run's date.
		EXPECT_EQ(Back.Visuals.CurrentLeg.StartDay, 25);
		EXPECT_EQ(Back.Visuals.CompletedLegs.size(), 1u);

		// Covers written members that the comparisons above do not name, as long as they change
		// the text.
		EXPECT_EQ(World.Write(Read, Back.Visuals), Text);
	}
}

// The inventory, shop and travel keys: what a damaged or older value leaves, and what it reports.
TEST(SaveRunWorld, InventoryAndTravelKeys)
{
	FRunWorld World;
	const GameDB& Db = *World.Db;
	const std::string Item = R"({"Item": "SaltPork", "Count": 2, "Position": [-1, 4], "Rotation": "Degrees0"})";
	// Makes a check for one kept item at the given cells. The assertion ends only the check,
	// before it would index an empty list.
	const auto Cells = [](int32 X, int32 Y)
	{
		return [X, Y](const FRunWorld&, const FReadBack& Back)
		{
			ASSERT_EQ(Back.Run->Inventory.size(), 1u);
			EXPECT_EQ(Back.Run->Inventory[0].X, X);
			EXPECT_EQ(Back.Run->Inventory[0].Y, Y);
		};
	};
	const auto Items = [](size_t Count)
	{ return [Count](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Run->Inventory.size(), Count); }; };
	// The weather of the journey's scenario, which a save that names none falls back to.
	const uint32 Fair = World.Row(&FindWeatherProfilesRowIndex, "Fair");
	// Position [-1, 4] shows the change of version: at 3 both numbers become -999, which marks an
	// item without a place, and at 4 they stay. A record without a rotation keeps its item and
	// loses only the place, while a negative count or an unknown item loses the item itself.
	RunCases(
	    World,
	    {
	        {"a negative cell before version 4 is no cell", "Inventory", "[" + Item + "]", true, false,
	         Cells(-999, -999), 3},
	        {"from version 4 it is kept", "Inventory", "[" + Item + "]", true, false, Cells(-1, 4), 4},
	        {"an element that is no record is let go", "Inventory", "[5, \"SaltPork\", " + Item + "]", true, false,
	         Items(1)},
	        {"no rotation: kept, unplaced", "Inventory", R"([{"Item": "SaltPork", "Count": 2, "Position": [1, 1]}])",
	         true, true, Cells(-999, -999)},
	        {"a negative count drops the item", "Inventory",
	         R"([{"Item": "SaltPork", "Count": -1, "Position": [1, 1], "Rotation": "Degrees0"}])", true, true,
	         Items(0)},
	        {"an unknown item drops it", "Inventory",
	         R"([{"Item": "Nope", "Count": 1, "Position": [1, 1], "Rotation": "Degrees0"}])", true, true, Items(0)},
	        {"no inventory", "Inventory", "", true, false, Items(0)},
	        {"a chance written as an integer", "WeatherChangeChanceForDay", "0", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Run->WeatherChangeChanceForDay, 0.0f); }},
	        {"a chance of 0.0", "WeatherChangeChanceForDay", "0.0", true, false},
	        {"no weather: the scenario's, ending at 0", "Weather", "", true, false,
	         [Fair](const FRunWorld&, const FReadBack& Back)
	         {
		         EXPECT_EQ(Back.Run->Weather, Fair);
		         // The text still holds the 77 that Fill set. The end belongs to the saved
		         // weather, so without a weather it is not used.
		         EXPECT_EQ(Back.Run->WeatherEnd, 0);
	         }},
	        {"an unknown weather is row 0, its end not read", "Weather", R"("Hail")", true, true,
	         [](const FRunWorld&, const FReadBack& Back)
	         {
		         // Unlike no weather at all, an unknown name is reported, and it gives row 0
		         // instead of the scenario's weather.
		         EXPECT_EQ(Back.Run->Weather, 0u);
		         EXPECT_EQ(Back.Run->WeatherEnd, 0);
	         }},
	        {"an unknown weather event empties the set", "WeatherEventsOccurs", R"(["SquallPassing", "Nope"])", true,
	         true, [](const FRunWorld&, const FReadBack& Back) { EXPECT_TRUE(Back.Run->WeatherEventsOccurs.empty()); }},
	        {"null weather events", "WeatherEventsOccurs", "null", true, false},
	        {"an unknown location refuses the run", "Location", R"("Atlantis")", false, false},
	        {"no location refuses the run", "Location", "", false, false},
	        {"no route while travelling, and none ends at the start: at the location, route row 0", "RoutePath", "",
	         true, true,
	         [](const FRunWorld&, const FReadBack& Back)
	         {
		         // A run cannot go on travelling without a route. The state, the progress and the
		         // route change together so that they agree with each other.
		         EXPECT_EQ(Back.Run->GameState, uint32(EGameState::Location));
		         EXPECT_EQ(Back.Run->RouteProgress, 0.0f);
		         EXPECT_EQ(Back.Run->RoutePath, 0u);
	         }},
	        {"a ration without a name stays", "Ration", R"("Feast")", true, true,
	         [](const FRunWorld& W, const FReadBack& Back) { EXPECT_EQ(Back.Run->Ration, W.Fresh()->Ration); }},
	        {"a broken-down record stops at its first missing member", "BrokenDown",
	         R"({"State": "WagonWheel", "StartDay": 3})", true, true,
	         [](const FRunWorld& W, const FReadBack& Back)
	         {
		         // Members read before the gap are kept: the wheel and day 3 come from the save,
		         // and the days to recover are those of a fresh run.
		         EXPECT_EQ(Back.Run->BrokenDown.State, uint32(EBreakDown::WagonWheel));
		         EXPECT_EQ(Back.Run->BrokenDown.StartDay, 3);
		         EXPECT_EQ(Back.Run->BrokenDown.RecoverDays, W.Fresh()->BrokenDown.RecoverDays);
	         }},
	        {"a rescue date that is no number", "RescueDate", "-3", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Run->RescueDate, FSimDate{}); }},
	        {"no animals collected: counts reset without a report", "AnimalsCollectedThisRun", "{}", true, false,
	         [](const FRunWorld& W, const FReadBack& Back)
	         { EXPECT_EQ(Back.Run->AnimalsCollectedThisRun, std::vector<int32>(W.Db->CollectableAnimals.size(), 0)); }},
	        {"an animal that is no row", "AnimalsCollectedThisRun", R"({"Unicorn": 1})", true, true},
	        {"a priority food whose item is unknown", "PriorityFood", R"({"Item": "Nope", "Position": 4})", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Run->PriorityFood.Item, 0u); }},
	        {"a shop entry without a stack", "ShopItems", R"([{"Item": "SaltPork"}, 3])", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_TRUE(Back.Run->ShopItems.empty()); }},
	        {"a survivor count of the wrong kind", "Survivors", "1.5", true, true},
	    });

	// At the journey's next town the recovered route is the first that ends there.
	const FReadBack Recovered =
	    ReadBack(World, Patched(Patched(World.Write(), "RoutePath", ""), "Location", R"("Copperford")"));
	// The saved run stands at the route's start. Moving it to Copperford lets the recovery find
	// EmberfieldToCopperford, which ends there, but the run is still put at the location and not
	// back on the road.
	EXPECT_TRUE(Recovered.bRepaired);
	EXPECT_EQ(Recovered.Run->GameState, uint32(EGameState::Location));
	EXPECT_EQ(Recovered.Run->RoutePath, World.Row(&FindRoutesRowIndex, "EmberfieldToCopperford"));

	// The null weather and sky, and a readable rescue date with none set, are left out and read back as they were.
	FSimRunState& Run = World.Run();
	Run.Weather = uint32(Db.GlobalNulls.WeatherProfile);
	Run.Sky = uint32(Db.GlobalNulls.SkyProfile);
	Run.RescueDate = FSimDate{};
	Run.RescueDateReadable = true;
	const std::string Text = World.Write();
	// WeatherEnd has to go together with Weather, because an end without its weather would mean
	// nothing to the reader.
	for (const char* Key : {"\"Weather\"", "\"WeatherEnd\"", "\"Sky\"", "\"RescueDate\"", "\"RescueDateReadable\""})
	{
		EXPECT_EQ(Text.find(Key), std::string::npos) << Key;
	}
	const FReadBack Back = ReadBack(World, Text);
	// With no key to go by, the weather is the scenario's, Fair here, while the sky is the null
	// row.
	EXPECT_EQ(Back.Run->Weather, Fair);
	EXPECT_EQ(Back.Run->Sky, uint32(Db.GlobalNulls.SkyProfile));
	EXPECT_TRUE(Back.Run->RescueDateReadable);
}

namespace
{
	// A connection has no single name. Its row is found by the map, the node it leaves and the
	// node it reaches, all three looked up by name first.
	uint32 ConnectionRow(const GameDB& Db, const char* Start, const char* End)
	{
		uint32 Row = 0;
		EXPECT_TRUE(FindWaypointConnectionsRowIndex(Db, RowOf(Db, &FindWaypointMapsRowIndex, "EmberfieldTrails"),
		                                            RowOf(Db, &FindWaypointNodesRowIndex, Start),
		                                            RowOf(Db, &FindWaypointNodesRowIndex, End), Row))
		    << Start << " -> " << End;
		return Row;
	}
} // namespace

// The waypoint map is laid out again from the saved map and the run's generator; the saved nodes lie over it, and
// the connection's distance window is counted from the map's start.
TEST(SaveRunWorld, WaypointMapIsRegeneratedAndOverlaid)
{
	FRunWorld World;
	const GameDB& Db = *World.Db;
	FSimRunState& Run = World.Run();
	// A copy, because the run's own waypoint data is changed further down while the expected
	// values must stay.
	const FWaypointData Generated = Run.WaypointData;
	// E is where the first connection ends and D is the length of one segment, so the second
	// connection runs from E to E + D and the third starts at E + D.
	const float E = Generated.SegmentEnd, D = Generated.SegmentLength;
	const uint32 Owlhollow = World.Row(&FindWaypointNodesRowIndex, "Owlhollow");
	// Compares with a tolerance of a few rounding steps, since the reader gets the window by
	// adding floats.
	const auto Window = [](float Start, float End)
	{
		return [Start, End](const FRunWorld&, const FReadBack& Back)
		{
			EXPECT_EQ(Back.Run->GameState, uint32(EGameState::Travelling));
			EXPECT_FLOAT_EQ(Back.Run->WaypointData.SegmentStart, Start);
			EXPECT_FLOAT_EQ(Back.Run->WaypointData.SegmentEnd, End);
		};
	};
	// The common outcome of the damaged maps below: the run is kept, but taken off the road with
	// no progress.
	const auto AtLocation = [](const FRunWorld&, const FReadBack& Back)
	{
		EXPECT_EQ(Back.Run->GameState, uint32(EGameState::Location));
		EXPECT_EQ(Back.Run->RouteProgress, 0.0f);
	};
	const std::string Nodes =
	    R"("Nodes": {"Owlhollow": {"Waypoint": "HeronPool", "Visited": true}, "Ferngate": {"Visited": false}})";
	// The last case names a real connection. The progress was set to the middle of the first
	// window, though, and the connection from Owlhollow to MapEnd starts two segments later, so
	// the two cannot both be right.
	RunCases(
	    World,
	    {
	        {"on the first connection: the generated window", "WaypointData",
	         R"({"Map": "EmberfieldTrails", "PrevNode": "MapStart", "NextNode": "Ferngate"})", true, false,
	         Window(Generated.SegmentStart, Generated.SegmentEnd)},
	        {"saved nodes overlay the generated ones", "WaypointData",
	         R"({"Map": "EmberfieldTrails", "PrevNode": "MapStart", "NextNode": "Ferngate", )" + Nodes + "}", true,
	         false,
	         [Owlhollow](const FRunWorld& W, const FReadBack& Back)
	         {
		         const FWaypointData& Data = Back.Run->WaypointData;
		         // The saved waypoint takes the place of the one that was generated for this node.
		         EXPECT_EQ(Data.Nodes[Owlhollow], W.Row(&FindWaypointsRowIndex, "HeronPool"));
		         EXPECT_TRUE(Data.Visited[Owlhollow]);
		         // The overlay marks one node. Ferngate is saved as not visited, and the nodes
		         // that the save does not name stay unvisited.
		         EXPECT_EQ(std::count(Data.Visited.begin(), Data.Visited.end(), true), 1);
	         }},
	        {"no map while travelling", "WaypointData", "", true, true, AtLocation},
	        {"an unknown map", "WaypointData", R"({"Map": "Nowhere", "PrevNode": "MapStart", "NextNode": "Ferngate"})",
	         true, true, AtLocation},
	        {"no such connection", "WaypointData",
	         R"({"Map": "EmberfieldTrails", "PrevNode": "MapStart", "NextNode": "Owlhollow"})", true, true, AtLocation},
	        {"a progress outside the connection's window", "WaypointData",
	         R"({"Map": "EmberfieldTrails", "PrevNode": "Owlhollow", "NextNode": "MapEnd"})", true, true, AtLocation},
	    });

	// Two connections on, at the map's end: from E + D to the route's end.
	Run.WaypointData.Connection = ConnectionRow(Db, "Owlhollow", "MapEnd");
	// Half a unit past the start of the third window. With the old progress from the first window
	// the read would put the run at its location.
	Run.RouteProgress = E + D + 0.5f;
	// "Unused" is no member of the run, so this reads the text as written, with the connection and
	// progress just set.
	RunCases(World,
	         {{"two connections on", "Unused", "", true, false, Window(E + D, Db.Routes[Run.RoutePath].Distance)}});

	// In Location nothing of the map is written, and nothing of it is read.
	Run.GameState = uint32(EGameState::Location);
	const std::string Text = World.Write();
	EXPECT_EQ(Text.find("\"WaypointData\""), std::string::npos);
	// The map is put back into the text by hand to show that the saved state decides whether it is
	// read, not the presence of the key.
	const FReadBack Back =
	    ReadBack(World, Patched(Text, "WaypointData",
	                            R"({"Map": "EmberfieldTrails", "PrevNode": "MapStart", "NextNode": "Ferngate"})"));
	FWaypointData Empty = Generated;
	// Reset gives the layout without a map for this database, with its lists at the right length
	// to compare with.
	Empty.Reset(Db);
	// Passing over the map at a location is normal and is not reported as a repair.
	EXPECT_FALSE(Back.bRepaired);
	EXPECT_EQ(Back.Run->WaypointData.Nodes, Empty.Nodes);
	EXPECT_EQ(Back.Run->WaypointData.Reached, Empty.Reached);
}

// A route without a map of its own is travelled with none, and its saves name the no-map row: that reads back as it
// stands, on the route at its progress and without a word, and is written again the same. The same row on a route
// that has a map, or a real map that does not lay out, is still a damaged save that puts the run at its location.
TEST(SaveRunWorld, ARouteWithoutAMapIsTravelledWithNone)
{
	FRunWorld World;
	const GameDB& Db = *World.Db;
	FSimRunState& Run = World.Run();
	// Route, layout and progress of the mapped journey are kept for the last case, which needs
	// them back.
	const uint32 Mapped = Run.RoutePath;
	const FWaypointData MappedData = Run.WaypointData;
	const float MappedProgress = Run.RouteProgress;
	const uint32 Route = World.Row(&FindRoutesRowIndex, "CopperfordToLarkspur");
	// Preconditions from the sample content. If the two routes stopped differing in this way, the
	// rest would test nothing, so the test ends here.
	ASSERT_FALSE(RouteHasWaypointMap(Db, Run.Scenario, Route));
	ASSERT_TRUE(RouteHasWaypointMap(Db, Run.Scenario, Mapped));
	// Leaving the river town part way along the route, with the layout its offer at the town left.
	Run.Location = World.Row(&FindLocationsRowIndex, "Copperford");
	FWaypointData Offered;
	// Gives a layout whose window ends past the route's end, which is checked after the read.
	ResetWaypointDataBeyondRoute(Db, Route, Offered);
	Run.WaypointMapCache = {{Route, Offered}};
	ASSERT_TRUE(SetRoutePath(Db, Run, Route));
	// Part way along, so that a read that wrongly put the run at its location, with a progress of
	// 0, could not compare equal.
	Run.RouteProgress = 0.4f * Db.Routes[Route].Distance;
	const std::string Text = World.Write();
	EXPECT_NE(Text.find(R"("Map": "A",)"), std::string::npos) << Text;

	FSaveDiagnostics Why;
	const FReadBack Back = ReadBack(World, Text, RunVersionMin, &Why);
	ASSERT_TRUE(Back.bUsable);
	EXPECT_FALSE(Back.bRepaired);
	// The streamed text is evaluated only when the expectation fails, and then there is a first
	// entry, so front is not called on an empty list.
	EXPECT_TRUE(Why.Entries.empty()) << Why.Entries.front().Path << ": " << Why.Entries.front().Why;
	EXPECT_EQ(Back.Run->GameState, uint32(EGameState::Travelling));
	EXPECT_EQ(Back.Run->RoutePath, Route);
	EXPECT_EQ(Back.Run->RouteProgress, Run.RouteProgress);
	EXPECT_EQ(Back.Run->WaypointData, Run.WaypointData);
	EXPECT_GT(Back.Run->WaypointData.SegmentEnd, Db.Routes[Route].Distance); // no waypoint is ever reached
	EXPECT_EQ(World.Write(*Back.Run, Back.Visuals), Text);

	const auto AtLocation = [](const FRunWorld&, const FReadBack& Damaged)
	{
		EXPECT_EQ(Damaged.Run->GameState, uint32(EGameState::Location));
		EXPECT_EQ(Damaged.Run->RouteProgress, 0.0f);
	};
	// Run is still on the route without a map here, and the patched text names a map row that
	// cannot be laid out for it.
	RunCases(World, {{"a real map that does not lay out", "WaypointData",
	                  R"({"Map": "B", "PrevNode": "B", "NextNode": "B", "Nodes": {}})", true, true, AtLocation}});
	// Location, route, layout and progress go back together, so that in the next case the map row
	// in the patched text is what is wrong.
	Run.Location = uint32(Db.Routes[Mapped].Start);
	Run.RoutePath = Mapped;
	Run.WaypointData = MappedData;
	Run.RouteProgress = MappedProgress;
	RunCases(World, {{"the no-map row on a route that has a map", "WaypointData",
	                  R"({"Map": "A", "PrevNode": "A", "NextNode": "A", "Nodes": {}})", true, true, AtLocation}});
}

// A chain of connections that does not lead back to the map's start refuses the run, a cycle included: the walk
// back ends after as many steps as the map has connections.
TEST(SaveRunWorld, BrokenConnectionChainRefusesTheRun)
{
	// One way to break the connections in the content, with the connection the run is then placed
	// on.
	struct FChain
	{
		const char* Name;
		std::function<void(FGameDBTestDocument&)> Edit;
		const char* Prev;
		const char* Next;
	};
	const FChain Chains[] = {
	    {"a cycle",
	     [](FGameDBTestDocument& Doc)
	     {
		     // Walking back from Owlhollow now leads to Cairnstep, from there to Owlhollow again,
		     // and so on without reaching the map's start. Without a limit on the steps the walk
		     // would not end.
		     Doc.RemoveRow("WaypointConnections", "EmberfieldTrails#Ferngate#Cairnstep");
		     Doc.SetRow("WaypointConnections", "EmberfieldTrails#Cairnstep#Owlhollow", "{}");
		     Doc.SetRow("WaypointConnections", "EmberfieldTrails#Owlhollow#Cairnstep", "{}");
	     },
	     "Owlhollow", "MapEnd"},
	    {"a dangling start",
	     [](FGameDBTestDocument& Doc) { Doc.SetRow("WaypointConnections", "EmberfieldTrails#A#MapEnd", "{}"); }, "A",
	     "MapEnd"},
	};
	for (const FChain& Chain : Chains)
	{
		SCOPED_TRACE(Chain.Name);
		// A new document for each chain, edited before the world loads it, so that the breaks do
		// not add up.
		FGameDBTestDocument Doc;
		Chain.Edit(Doc);
		FRunWorld World(Doc);
		// The run is put on the connection directly, so the text written next names its two nodes.
		World.Run().WaypointData.Connection = ConnectionRow(*World.Db, Chain.Prev, Chain.Next);
		FSaveDiagnostics Why;
		const FReadBack Back = ReadBack(World, World.Write(), RunVersionMin, &Why);
		EXPECT_FALSE(Back.bUsable);
		// back may be called only on a list with entries. The refusal is expected as the last
		// report because the read gives up there.
		ASSERT_FALSE(Why.Entries.empty());
		EXPECT_EQ(Why.Entries.back().Reaction, ESaveReaction::RunDropped);
		EXPECT_EQ(Why.Entries.back().Path, "WaypointData");
	}
}

// The saved waypoints are added to, then the scenario's own are added whether or not any were saved.
TEST(SaveRunWorld, DiscoveredWaypointsKeepTheScenariosOwn)
{
	FGameDBTestDocument Doc;
	// Gives the scenario a waypoint that is known from the start. The row has to be in the
	// document before the world loads it.
	Doc.SetRow("ScenarioDiscoveredWaypoints", "WillowRun#MillerStones", "{}");
	FRunWorld World(Doc);
	const uint32 Miller = World.Row(&FindWaypointsRowIndex, "MillerStones");
	const uint32 Heron = World.Row(&FindWaypointsRowIndex, "HeronPool");
	// Fill has discovered HeronPool, but the patch replaces the saved list. With an empty list
	// MillerStones alone is left. In the second case the unknown name and the number are dropped
	// and reported, and HeronPool joins MillerStones.
	RunCases(World,
	         {
	             {"none saved", "DiscoveredWaypoints", "[]", true, false,
	              [Miller](const FRunWorld&, const FReadBack& Back)
	              { EXPECT_EQ(Back.Run->DiscoveredWaypoints, TSet<uint32>{Miller}); }},
	             {"an unknown one is let go", "DiscoveredWaypoints", R"(["HeronPool", "Nowhere", 3])", true, true,
	              [Miller, Heron](const FRunWorld&, const FReadBack& Back) {
		              EXPECT_EQ(Back.Run->DiscoveredWaypoints, (TSet<uint32>{Miller, Heron}));
	              }},
	         });
}

// Categories, quests and quest logs: a quest-log entry or quest that does not read is left out as a minor repair, the
// rest kept, and never costs the run.
TEST(SaveRunWorld, QuestsAndQuestLogs)
{
	FRunWorld World;
	const uint32 Quest = World.Row(&FindQuestsRowIndex, "LostMare");
	const uint32 Base = uint32(World.Events.FormatTexts.size());
	// Makes a check for the number of entries under LostMare, where a quest without a log counts
	// as 0. Seen may be shorter than the log: only the flags that are given are compared.
	const auto Logs = [Quest](size_t Count, std::vector<bool> Seen = {})
	{
		return [Quest, Count, Seen](const FRunWorld&, const FReadBack& Back)
		{
			const auto Found = Back.Run->QuestLogs.find(Quest);
			const size_t Has = Found == Back.Run->QuestLogs.end() ? 0 : Found->second.size();
			// Must stop the check on a mismatch, because the loop below goes through Found and
			// indexes up to the expected length.
			ASSERT_EQ(Has, Count);
			for (size_t I = 0; I < Seen.size(); ++I)
			{
				EXPECT_EQ(Found->second[I].Seen, Seen[I]) << I;
			}
		};
	};
	// Left without its closing brace so that a case can add members to it; whoever uses it has to
	// close the object.
	const std::string Plain = R"({"DateTime": 5, "Type": "Normal", "Text": "EVT_FrostRace_Title")";
	// Adds Rest to the open entry and closes the entry, the list and the object, which makes a log
	// with exactly one entry.
	const auto One = [&](const std::string& Rest) { return R"({"LostMare": [)" + Plain + Rest + "}]}"; };
	const FEventDatabase& Events = World.Events;
	// A misc icon is saved with a string that the scripts hold, and this takes one of those. The
	// size test keeps the index in range.
	const std::string Icon = Events.Strings.size() > 3 ? Events.Strings[3] : "";
	// In the older form UnseenCount comes first: with 2 for two entries both read as unseen,
	// although the second says it was seen. With 0 the entry's own flag stands, here false. For
	// the other cases, parameters and values must both be there and agree in number, or the entry
	// goes.
	RunCases(
	    World,
	    {
	        {"values without parameters", "QuestLogs", One(R"(, "TextValues": [1])"), true, true, Logs(0)},
	        {"parameters without values, even none", "QuestLogs", One(R"(, "TextParams": [])"), true, true, Logs(0)},
	        {"one value for one parameter", "QuestLogs", One(R"(, "TextValues": [5], "TextParams": ["Num0"])"), true,
	         false,
	         [Quest, Base](const FRunWorld&, const FReadBack& Back)
	         {
		         ASSERT_EQ(Back.Run->QuestLogs.at(Quest).size(), 1u);
		         // The patched log is the only one, so its text is the first after the database's
		         // own. The saved value 5 is not part of the definition, which holds just the
		         // parameter.
		         EXPECT_EQ(Back.Run->QuestLogs.at(Quest)[0].Text, Base);
		         ASSERT_EQ(Back.Run->RuntimeTexts.size(), 1u);
		         EXPECT_EQ(Back.Run->RuntimeTexts[0].Params, (std::vector<FFormatTextParam>{{0, 0}}));
	         }},
	        {"two values for one parameter", "QuestLogs", One(R"(, "TextValues": [5, 6], "TextParams": ["Num0"])"),
	         true, true, Logs(0)},
	        {"a misc icon by name alone", "QuestLogs", One(R"(, "TextValues": [5], "TextParams": ["MiscIcon0"])"), true,
	         true, Logs(0)},
	        {"a misc icon with its string", "QuestLogs",
	         One(R"(, "TextValues": [5], "TextParams": [["MiscIcon0", ")" + Icon + R"("]])"), true, false, Logs(1)},
	        {"a plain parameter as a pair", "QuestLogs",
	         One(R"(, "TextValues": [5], "TextParams": [["Num0", ")" + Icon + R"("]])"), true, true, Logs(0)},
	        {"seen as a number", "QuestLogs", One(R"(, "Seen": 1)"), true, true, Logs(0)},
	        {"seen as null", "QuestLogs", One(R"(, "Seen": null)"), true, false, Logs(1, {true})},
	        {"a text that is no string of the scripts", "QuestLogs",
	         R"({"LostMare": [{"DateTime": 5, "Type": "Normal", "Text": "NoSuchText"}]})", true, true, Logs(0)},
	        {"a negative date", "QuestLogs",
	         R"({"LostMare": [{"DateTime": -5, "Type": "Normal", "Text": "EVT_FrostRace_Title"}]})", true, true,
	         Logs(0)},
	        {"the older form with unseen entries", "QuestLogs",
	         R"({"LostMare": {"Logs": [)" + Plain + "}, " + Plain + R"(, "Seen": true}], "UnseenCount": 2}})", true,
	         false, Logs(2, {false, false})},
	        {"the older form with none unseen", "QuestLogs",
	         R"({"LostMare": {"Logs": [)" + Plain + R"(, "Seen": false}], "UnseenCount": 0}})", true, false,
	         Logs(1, {false})},
	        {"a quest that is no row costs only its own log", "QuestLogs",
	         R"({"LostMare": [)" + Plain + R"(}], "Nope": [)" + Plain + "}]}", true, true, Logs(1)},
	        {"a quest whose value is no list", "QuestLogs", R"({"LostMare": [)" + Plain + R"(}], "A": 3})", true, true,
	         Logs(1)},
	        {"the older form without its list", "QuestLogs", R"({"LostMare": {"UnseenCount": 1}})", true, true,
	         Logs(0)},
	        {"logs that are no object", "QuestLogs", "[]", true, true, Logs(0)},
	        {"null logs", "QuestLogs", "null", true, false, Logs(0)},
	        {"a quest without its variables", "Quests", R"({"LostMare": {}})", true, true,
	         [](const FRunWorld&, const FReadBack& Back)
	         {
		         // The quest itself is kept. Its variables have the length its row asks for and
		         // are all 0, and the loss is reported.
		         ASSERT_EQ(Back.Run->Quests.size(), 1u);
		         EXPECT_EQ(Back.Run->Quests[0].Variables, std::vector<int32>(Back.Run->Quests[0].Variables.size(), 0));
	         }},
	        {"an event of a quest that is no script", "Quests",
	         R"({"LostMare": {"Variables": {"MareFound": 1}, "Events": ["FrostRace", "Nope"]}})", true, true,
	         [](const FRunWorld&, const FReadBack& Back)
	         {
		         // Only the unknown script is dropped; FrostRace stays in the list.
		         ASSERT_EQ(Back.Run->Quests.size(), 1u);
		         EXPECT_EQ(Back.Run->Quests[0].Events.size(), 1u);
	         }},
	        {"a negative count of successes", "SuccessfulQuests", "-1", true, false,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Run->SuccessfulQuests, 0u); }},
	        {"a completed quest that is no row", "CompletedQuests", R"(["B", "Nope"])", true, true},
	    });

	// A category read as a number sets its progress and keeps its counts; an object without counts empties them.
	FSimRunState& Run = World.Run();
	// The lines below call back on this list, which needs at least one category.
	ASSERT_FALSE(Run.EventCategories.empty());
	const std::string Name = World.Db->EventCategories.back().Name;
	// A bare number carries no counts, so the category keeps what the fresh run has and not the
	// counts the writer put out.
	const FReadBack Number = ReadBack(World, Patched(World.Write(), "EventCategories", "{\"" + Name + "\": 7}"));
	EXPECT_EQ(Number.Run->EventCategories.back().Progress, 7);
	EXPECT_EQ(Number.Run->EventCategories.back().ExecCounts, World.Fresh()->EventCategories.back().ExecCounts);
	const FReadBack Object =
	    ReadBack(World, Patched(World.Write(), "EventCategories", "{\"" + Name + "\": {\"Progress\": 9}}"));
	EXPECT_EQ(Object.Run->EventCategories.back().Progress, 9);
	// An object stands for the whole record: counts that it does not name are taken as none,
	// unlike the bare number above.
	EXPECT_TRUE(Object.Run->EventCategories.back().ExecCounts.empty());
}

// One bad entry among good ones: the good ones of every quest are kept, in order, with their own texts, the bad one
// is reported at its place, and the run written again holds the good entries.
TEST(SaveRunWorld, AQuestLogEntryThatDoesNotReadCostsOnlyItself)
{
	FRunWorld World;
	// The two good entries differ in date, 5 and 9, and in their seen flag, so the checks can tell
	// which of them was kept and in what order. The bad one differs from Good only in a number
	// where a flag belongs.
	const std::string Good = R"({"DateTime": 5, "Type": "Normal", "Text": "EVT_FrostRace_Title", "Seen": true})";
	const std::string Later = R"({"DateTime": 9, "Type": "Normal", "Text": "EVT_FrostRace_Title", "Seen": false})";
	const std::string Bad = R"({"DateTime": 5, "Type": "Normal", "Text": "EVT_FrostRace_Title", "Seen": 1})";
	const std::string Text =
	    Patched(World.Write(), "QuestLogs",
	            R"({"A": [)" + Good + R"(], "LostMare": [)" + Good + ", " + Bad + ", " + Later + "]}");
	FSaveDiagnostics Diagnostics;
	const FReadBack Back = ReadBack(World, Text, RunVersionMin, &Diagnostics);
	ASSERT_TRUE(Back.bUsable);
	EXPECT_TRUE(Back.bRepaired);
	const uint32 A = World.Row(&FindQuestsRowIndex, "A");
	const uint32 Mare = World.Row(&FindQuestsRowIndex, "LostMare");
	// The sizes are asserted before at and the indexes below, which would otherwise throw or run
	// past the end.
	ASSERT_EQ(Back.Run->QuestLogs.size(), 2u);
	ASSERT_EQ(Back.Run->QuestLogs.at(A).size(), 1u);
	const std::vector<FQuestLogEntry>& Kept = Back.Run->QuestLogs.at(Mare);
	ASSERT_EQ(Kept.size(), 2u);
	EXPECT_EQ(Kept[0].DateTime, 5);
	EXPECT_TRUE(Kept[0].Seen);
	EXPECT_EQ(Kept[1].DateTime, 9);
	EXPECT_FALSE(Kept[1].Seen);
	// One text definition per kept entry, each entry on its own.
	const uint32 Base = uint32(World.Events.FormatTexts.size());
	// Three entries were kept, so there are three texts: the bad entry must not leave one behind,
	// or the numbers of the entries after it would be off. Quest A's entry takes Base, and the two
	// of LostMare take Base + 1 and Base + 2.
	ASSERT_EQ(Back.Run->RuntimeTexts.size(), 3u);
	EXPECT_EQ(Back.Run->QuestLogs.at(A)[0].Text, Base);
	EXPECT_EQ(Kept[0].Text, Base + 1);
	EXPECT_EQ(Kept[1].Text, Base + 2);
	ASSERT_EQ(Diagnostics.Entries.size(), 1u);
	// The index is the place in the saved list, counted from 0, where the bad entry is second. It
	// is not the place among those kept, where [1] is the later good entry.
	EXPECT_EQ(Diagnostics.Entries[0].Path, "QuestLogs.LostMare[1]");
	EXPECT_EQ(Diagnostics.Entries[0].Reaction, ESaveReaction::Repaired);

	const FReadBack Again = ReadBack(World, World.Write(*Back.Run, Back.Visuals));
	// The first read left nothing damaged in the run, so writing it and reading it again has
	// nothing to repair.
	EXPECT_FALSE(Again.bRepaired);
	EXPECT_EQ(Again.Run->QuestLogs, Back.Run->QuestLogs);
}

// Route challenges must match their event's variables by name and order; legs keep what reads.
TEST(SaveRunWorld, RouteChallengesAndLegs)
{
	FRunWorld World;
	// Not const, because the test gives the challenge's event its variables after the scripts have
	// been loaded.
	FEventDatabase& Events = World.Events;
	const GameDB& Db = *World.Db;
	// The challenge's event declares two variables.
	const uint32 Challenge = World.Row(&FindRouteChallengesRowIndex, "FrostRace");
	const uint64 EventIndex = Events.FindEventIndex(uint32(Db.RouteChallenges[Challenge].Event));
	// The event is changed below through this index, so the test must end here if no script was
	// found.
	ASSERT_LT(EventIndex, Events.Events.size());
	Events.Strings.push_back("Laps");
	Events.Strings.push_back("Best");
	// Variables refer to their names by index into Strings. After the two additions the last but
	// one is Laps and the last is Best, in the order the saved names must follow.
	Events.Events[EventIndex].Locals = {{uint32(Events.Strings.size() - 2), 0}, {uint32(Events.Strings.size() - 1), 0}};
	FSimRunState& Run = World.Run();
	const uint32 Route = Run.RoutePath;
	const uint32 Other = World.Row(&FindRoutesRowIndex, "CopperfordToThistlemere");
	// Replaces the entry from Fill, which had no variables and would no longer match the event.
	// The values 1 and 2 belong to Laps and Best.
	Run.RouteChallenges[Route] = {{Challenge, {1, 2}, World.Row(&FindItemsRowIndex, "PurseCoins"), 5, 2}};
	Run.RouteChallenges[Other] = {{Challenge, {3, 4}, World.Row(&FindItemsRowIndex, "PurseCoins"), 1, 1}};

	// Makes a check for which of the two routes still has challenges. A route whose only challenge
	// is dropped has no entry in the map at all.
	const auto Routes = [Route, Other](bool bFirst, bool bSecond)
	{
		return [=](const FRunWorld&, const FReadBack& Back)
		{
			EXPECT_EQ(Back.Run->RouteChallenges.count(Route), bFirst ? 1u : 0u);
			EXPECT_EQ(Back.Run->RouteChallenges.count(Other), bSecond ? 1u : 0u);
		};
	};
	// Entry goes into the challenge of the first route, while the second route always holds a good
	// one. A damaged challenge can so be seen to cost its own route and not the other.
	const auto WithRoute = [](const std::string& Entry)
	{
		return R"({"EmberfieldToCopperford": [{"ChallengeID": "FrostRace", "RewardItem": "PurseCoins", "RewardCount": 1)" +
		       Entry +
		       R"(}], "CopperfordToThistlemere": [{"ChallengeID": "FrostRace", "RewardItem": "PurseCoins", "RewardCount": 1, "Variables": [1, 2], "VariableNames": ["Laps", "Best"]}]})";
	};
	// Null is not treated alike by the keys here: for RouteChallenges it is reported, for
	// RouteChallengesSucceeded it is silent. In the last case the leg's 4 days, counted back from
	// day 40, still give a start day of 36 although its route path does not read.
	RunCases(
	    World,
	    {
	        {"finished stays finished, conditionally complete reads in progress", "Unused", "", true, false,
	         [Route, Other](const FRunWorld&, const FReadBack& Back)
	         {
		         // The statuses were written as 2 and 1. The finished one stays, while the other
		         // goes back to 0.
		         EXPECT_EQ(Back.Run->RouteChallenges.at(Route)[0].Status, 2u);
		         EXPECT_EQ(Back.Run->RouteChallenges.at(Other)[0].Status, 0u);
		         EXPECT_EQ(Back.Run->RouteChallenges.at(Route)[0].Variables, (std::vector<int32>{1, 2}));
	         }},
	        {"names out of order", "RouteChallenges",
	         WithRoute(R"(, "Variables": [1, 2], "VariableNames": ["Best", "Laps"])"), true, true, Routes(false, true)},
	        {"values without names", "RouteChallenges", WithRoute(R"(, "Variables": [1, 2])"), true, true,
	         Routes(false, true)},
	        {"one value for two names", "RouteChallenges",
	         WithRoute(R"(, "Variables": [1], "VariableNames": ["Laps", "Best"])"), true, true, Routes(false, true)},
	        {"neither, for an event with variables", "RouteChallenges", WithRoute(""), true, true, Routes(false, true)},
	        {"a status that is no state", "RouteChallenges",
	         WithRoute(R"(, "Status": "Done", "Variables": [1, 2], "VariableNames": ["Laps", "Best"])"), true, true,
	         Routes(false, true)},
	        {"a null status", "RouteChallenges",
	         WithRoute(R"(, "Status": null, "Variables": [1, 2], "VariableNames": ["Laps", "Best"])"), true, true,
	         Routes(false, true)},
	        {"no challenges: the map as it was", "RouteChallenges", "", true, false,
	         [](const FRunWorld& W, const FReadBack& Back)
	         { EXPECT_EQ(Back.Run->RouteChallenges, W.Fresh()->RouteChallenges); }},
	        {"null challenges are no object", "RouteChallenges", "null", true, true, Routes(false, false)},
	        {"a null count of successes", "RouteChallengesSucceeded", "null", true, false},
	        {"a negative count of successes", "RouteChallengesSucceeded", "-1", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Run->RouteChallengesSucceeded, 0u); }},
	        {"completed legs with an empty one", "CompletedLegs", R"([null, {"Days": 3}])", true, false,
	         [](const FRunWorld&, const FReadBack& Back)
	         {
		         // A null element still counts as a leg, an empty one, so the leg after it keeps
		         // its place in the list.
		         ASSERT_EQ(Back.Visuals.CompletedLegs.size(), 2u);
		         EXPECT_EQ(Back.Visuals.CompletedLegs[0].Days, 0);
		         EXPECT_EQ(Back.Visuals.CompletedLegs[1].Days, 3);
	         }},
	        {"a location path that is no array", "CompletedLegs", R"([{"Days": 3, "LocationPath": 5}])", true, false},
	        {"a route path that is no array drops the leg", "CompletedLegs",
	         R"([{"Days": 3, "RoutePath": 5}, {"Days": 1}])", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Visuals.CompletedLegs.size(), 1u); }},
	        {"the current leg keeps what read", "CurrentLeg", R"({"Days": 4, "RoutePath": 5})", true, true,
	         [](const FRunWorld&, const FReadBack& Back) { EXPECT_EQ(Back.Visuals.CurrentLeg.StartDay, 36); }},
	    });

	// Day 40, a leg begun on day 25: fifteen days written, the start day read back; an empty leg is not written.
	const std::string Text = World.Write();
	// Days are counted between the start day and the run's date, 40 less 25. The start day itself
	// is not in the text.
	EXPECT_NE(Text.find("\"Days\": 15"), std::string::npos) << Text;
	World.Visuals.CurrentLeg = FLegVisualCurrentData();
	// A leg that begins today has lasted no days and has no path, so there is nothing to save.
	World.Visuals.CurrentLeg.StartDay = 40;
	const std::string Empty = World.Write();
	EXPECT_EQ(Empty.find("\"CurrentLeg\""), std::string::npos);
	// With no leg in the text the reader takes the run's current day as the start, which is the
	// same 40.
	EXPECT_EQ(ReadBack(World, Empty).Visuals.CurrentLeg.StartDay, 40);
}

// The last step of the read: who is alive and in the party last travelled the run's route.
TEST(SaveRunWorld, PartyTakesTheRouteLast)
{
	FRunWorld World;
	FSimRunState& Run = World.Run();
	ASSERT_GE(Run.Characters.size(), 2u);
	// Any state other than 0 means that the member has left the party; the other member stays at
	// 0.
	Run.Characters[1].AbandonState = 1;
	const FReadBack Back = ReadBack(World, World.Write());
	ASSERT_TRUE(Back.bUsable);
	// The fresh run copies the party as it was, so the route here was set by the read of these
	// members and was not carried by the text.
	EXPECT_EQ(Back.Run->Characters[0].LastRoute, Run.RoutePath);
	// The absent member keeps the last route it came in with.
	EXPECT_EQ(Back.Run->Characters[1].LastRoute, Run.Characters[1].LastRoute);
}
