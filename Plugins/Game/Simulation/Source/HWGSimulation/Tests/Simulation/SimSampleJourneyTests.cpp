#include "Simulation/Simulation.h"

#include "Events/EventScriptFiles.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
	std::unique_ptr<GameDB> Load(const FGameDBTestDocument& Doc)
	{
		auto Db = std::make_unique<GameDB>();
		FGameDBLoadDiagnostics Why;
		EXPECT_TRUE(Doc.Load(*Db, &Why)) << Why.Describe();
		return Db;
	}

	// A run of the journey's scenario in Year, started.
	std::unique_ptr<FSimulation> StartJourney(const GameDB& Db, const FEventDatabase& Events, uint32 Year,
	                                          bool& bStarted)
	{
		auto Sim = std::make_unique<FSimulation>(&Db, &Events);
		Sim->GetRunState().Scenario = uint32(Db.Globals.TrekwoodScenario);
		Sim->GetRunState().DateTime = {Year, 0};
		bStarted = Sim->StartRun();
		return Sim;
	}

	uint32 Row(const GameDB& Db, const char* Location)
	{
		uint32 Index = 0;
		EXPECT_TRUE(FindLocationsRowIndex(Db, Location, Index)) << Location;
		return Index;
	}
}

// The sample journey's own scenario starts; the null one, named in its place, does not.
TEST(SimSampleJourney, TheJourneysScenarioStarts)
{
	FGameDBTestDocument Doc;
	const std::unique_ptr<GameDB> Db = Load(Doc);
	ASSERT_NE(Db->Globals.TrekwoodScenario, Db->GlobalNulls.Scenario);
	FEventDatabase Events;
	bool bStarted = false;
	const std::unique_ptr<FSimulation> Sim = StartJourney(*Db, Events, 1848, bStarted);
	ASSERT_TRUE(bStarted);
	const FSimRunState& Run = Sim->GetRunState();
	EXPECT_EQ(Run.ScheduleDays[Row(*Db, "Thistlemere")], GetYearDay(1848, 8, 20));
	// The river town lies on both ways to the end: the mean of the direct leg and the one through Larkspur.
	EXPECT_EQ(Run.LocationDistances[Row(*Db, "Copperford")], (95.0f + 40.25f + 70.0f) / 2.0f);

	Doc.SetColumn("Globals", nullptr, "TrekwoodScenario", R"("A")");
	const std::unique_ptr<GameDB> Nulled = Load(Doc);
	StartJourney(*Nulled, Events, 1848, bStarted);
	EXPECT_FALSE(bStarted);
}

// A later arrival day moves every schedule day with it; a location cut off from the end keeps none.
TEST(SimSampleJourney, ScheduleFollowsTheArrivalDay)
{
	FGameDBTestDocument Doc;
	Doc.SetColumn("Globals", nullptr, "ArrivalDay", "25");
	Doc.SetColumn("Routes", "LarkspurToThistlemere", "End", R"("A")");
	const std::unique_ptr<GameDB> Db = Load(Doc);
	FEventDatabase Events;
	bool bStarted = false;
	const std::unique_ptr<FSimulation> Sim = StartJourney(*Db, Events, 1849, bStarted);
	ASSERT_TRUE(bStarted);
	const FSimRunState& Run = Sim->GetRunState();
	const uint32 Arrival = GetYearDay(1849, 8, 25);
	EXPECT_EQ(Run.ScheduleDays[Row(*Db, "Thistlemere")], Arrival);
	EXPECT_EQ(Run.ScheduleDays[Row(*Db, "Copperford")], Arrival - 9);
	EXPECT_EQ(Run.ScheduleDays[Row(*Db, "Emberfield")], Arrival - 9 - 12);
	EXPECT_EQ(Run.ScheduleDays[Row(*Db, "Larkspur")], 0u);
	EXPECT_EQ(Run.LocationDistances[Row(*Db, "Larkspur")], 0.0f);
}

// The journey's wagon: four by three, one cell of each damage kind from its grid names.
TEST(SimSampleJourney, TheWagonsGrid)
{
	const std::unique_ptr<GameDB> Db = Load(FGameDBTestDocument());
	uint32 Wagon = 0;
	ASSERT_TRUE(FindWagonsRowIndex(*Db, "Prairie", Wagon));
	FSimRunSaveData Run(*Db);
	ChangeRunWagon(*Db, Run, Wagon);
	std::vector<uint32> Expected(12, 0);
	Expected[0] = 3;          // disabled at (0, 0)
	Expected[1 + 4 * 1] = 2;  // exposed at (1, 1)
	Expected[3 + 4 * 2] = 1;  // weakened at (3, 2)
	EXPECT_EQ(Run.WagonDamage, Expected);
}

TEST(SimSampleJourney, RiverCrossingsOfSectionZero)
{
	const std::unique_ptr<GameDB> Db = Load(FGameDBTestDocument());
	EXPECT_TRUE(HasLocationRiverCrossing(*Db, Row(*Db, "Copperford")));
	EXPECT_FALSE(HasLocationRiverCrossing(*Db, Row(*Db, "Emberfield")));
	uint32 B = 0;
	ASSERT_TRUE(FindLocationsRowIndex(*Db, "B", B));
	EXPECT_FALSE(HasLocationRiverCrossing(*Db, B)) << "B's crossing is of section 1";
}

namespace
{
	using C = ESimCommandType;

	// The sample content whole, database and event scripts, and a new run of its journey driven by commands as the
	// game mode drives it.
	struct FSampleRun : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = Load(FGameDBTestDocument());
		FEventDatabase Events;
		std::unique_ptr<FSimulation> Sim;
		std::vector<FSimEvent> Posted;

		void SetUp() override
		{
			FEventScriptLoadReport Report;
			ASSERT_TRUE(LoadEventScripts(Events, *Db, std::string(TREKWOOD_SOURCE_DIR) + "/Content/", Report))
			    << Report.Failure;
			NewRun();
		}

		void NewRun()
		{
			Posted.clear();
			Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			Sim->InstallFlowStates();
			SetUpNewRun(*Sim, uint32(Db->Globals.TrekwoodScenario), 7);
			Sim->SetEventSink([this](const FSimEvent& Event) { Posted.push_back(Event); });
			ASSERT_TRUE(Sim->StartRun());
		}

		uint32 Find(bool (*Lookup)(const GameDB&, const char*, uint32&), const char* Name) const
		{
			uint32 Index = 0;
			EXPECT_TRUE(Lookup(*Db, Name, Index)) << Name;
			return Index;
		}
		uint32 Node(const char* Name) const { return Find(&FindWaypointNodesRowIndex, Name); }
		uint32 Connection(const char* From, const char* To) const
		{
			uint32 Index = 0;
			EXPECT_TRUE(FindWaypointConnectionsRowIndex(*Db, Find(&FindWaypointMapsRowIndex, "EmberfieldTrails"),
			                                            Node(From), Node(To), Index))
			    << From << " to " << To;
			return Index;
		}

		bool Send(C Type, uint32 A = 0)
		{
			FSimCommand Command;
			Command.Type = uint32(Type);
			Command.A = A;
			return Sim->ExecuteCommand(Command);
		}
		size_t Count(ESimEventType Type) const
		{
			return size_t(std::count_if(Posted.begin(), Posted.end(),
			                            [&](const FSimEvent& Event) { return Event.GetType() == Type; }));
		}
		void StepUntil(EGameState State)
		{
			for (int32 Step = 0; Step < 200 && Sim->GetCurrentState() != State; ++Step)
			{
				Sim->Update(uint32(Step));
			}
			ASSERT_EQ(Sim->GetCurrentState(), State);
		}

		// A party of one through the outfitter (bought nothing) to the choice of the way at Emberfield.
		void ToLocationPost()
		{
			uint32 Look = 0;
			ASSERT_TRUE(FindClassVisualVariantsRowIndex(*Db, Find(&FindCharacterClassesRowIndex, "Cooper"),
			                                            Find(&FindCharacterVisualDetailsRowIndex, "CooperMan"), Look));
			ASSERT_TRUE(Send(C::AddCharacter, Look));
			ASSERT_TRUE(Send(C::CharacterSetupComplete));
			ASSERT_TRUE(Send(C::ShopCancel));
			ASSERT_EQ(Sim->GetCurrentState(), EGameState::Location);
			ASSERT_TRUE(Send(C::SetDepartLocation));
			ASSERT_EQ(Sim->GetCurrentState(), EGameState::LocationPost);
		}

		std::vector<std::pair<EGameState, EGameState>> ChangesSince(size_t First) const
		{
			std::vector<std::pair<EGameState, EGameState>> Out;
			for (size_t Index = First; Index < Posted.size(); ++Index)
			{
				if (Posted[Index].GetType() == ESimEventType::GameStateChange)
				{
					Out.emplace_back(EGameState(Posted[Index].GetU32(0)), EGameState(Posted[Index].GetU32(1)));
				}
			}
			return Out;
		}
	};
}

// The first leg's map: its two landmarks fill the slots past Ferngate; the party chooses its way at the location and
// again when a landmark's event asks, and the Waypoint state's own rule takes that answer.
TEST_F(FSampleRun, AWaypointEventChoosesTheWayOnTheSampleMap)
{
	ToLocationPost();
	const uint32 Route = Find(&FindRoutesRowIndex, "EmberfieldToCopperford");
	ASSERT_TRUE(Send(C::SetRoute, Route));
	const FSimRunState& Run = Sim->GetRunState();
	const FWaypointData& Map = Run.WaypointData;
	ASSERT_EQ(Map.Map, Find(&FindWaypointMapsRowIndex, "EmberfieldTrails"));
	EXPECT_EQ(Map.Connection, Connection("MapStart", "Ferngate"));
	const uint32 NoWaypoint = uint32(Db->GlobalNulls.Waypoint);
	EXPECT_EQ(Map.Nodes[Node("Ferngate")], NoWaypoint) << "the route names no start waypoint";
	EXPECT_TRUE(Map.Visited[Node("Ferngate")]);
	std::vector<uint32> Landmarks = {Map.Nodes[Node("Owlhollow")], Map.Nodes[Node("Cairnstep")]};
	std::sort(Landmarks.begin(), Landmarks.end());
	std::vector<uint32> Expected = {Find(&FindWaypointsRowIndex, "MillerStones"),
	                                Find(&FindWaypointsRowIndex, "HeronPool")};
	std::sort(Expected.begin(), Expected.end());
	EXPECT_EQ(Landmarks, Expected) << "each landmark is drawn once";
	// Two connections from Ferngate to the end share the whole distance.
	EXPECT_EQ(Map.SegmentLength, 120.5f / 2.0f);
	EXPECT_EQ(Count(ESimEventType::SelectWaypoint), 1u) << "no waypoint is chosen for the first leg yet";

	EXPECT_FALSE(Send(C::SetWaypoint, Connection("Owlhollow", "MapEnd"))) << "it does not leave Ferngate";
	ASSERT_TRUE(Send(C::SetWaypoint, Connection("Ferngate", "Owlhollow")));
	EXPECT_EQ(Map.SegmentEnd, 120.5f / 2.0f);
	StepUntil(EGameState::Travelling);

	// At Owlhollow the travelling step queues the landmark's event and hands the run to the dispatch, the Waypoint
	// state to resume; here the arrival is made as that step makes it.
	const FSimDebugCommand Skip{uint32(ESimDebugCommandType::CheatSkipToNextWaypoint), 0, 0, 0};
	ASSERT_TRUE(Sim->ExecuteDebugCommand(Skip));
	ASSERT_EQ(Run.RouteProgress, Map.SegmentEnd);
	const WaypointsRow& Landmark = Db->Waypoints[Map.Nodes[Node("Owlhollow")]];
	FSimRunState& Writable = Sim->GetRunState();
	Writable.PendingEvents.push_back({uint32(Landmark.Event), uint32(EEventTriggerType::Waypoint), 1, 0, 0, 0});
	Writable.StateToResume = uint32(EGameState::Waypoint);
	const size_t First = Posted.size();
	Sim->ChangeState(EGameState::EventDispatch);
	const size_t Asked = Count(ESimEventType::SelectWaypoint);
	for (int32 Step = 0; Step < 200 && Count(ESimEventType::SelectWaypoint) == Asked; ++Step)
	{
		Sim->Update(uint32(Step));
	}
	ASSERT_EQ(Count(ESimEventType::SelectWaypoint), Asked + 1) << "the signpost asks for the way on";
	EXPECT_FALSE(Send(C::SetWaypoint, Connection("Cairnstep", "MapEnd"))) << "the party stands at Owlhollow";
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Event);
	ASSERT_TRUE(Send(C::SetWaypoint, Connection("Owlhollow", "MapEnd")));
	EXPECT_EQ(Map.Connection, Connection("Owlhollow", "MapEnd"));
	EXPECT_EQ(Map.SegmentEnd, 120.5f);
	StepUntil(EGameState::Travelling);
	const std::vector<std::pair<EGameState, EGameState>> Want = {
	    {EGameState::Travelling, EGameState::EventDispatch}, {EGameState::EventDispatch, EGameState::Event},
	    {EGameState::Event, EGameState::EventDispatch},      {EGameState::EventDispatch, EGameState::Waypoint},
	    {EGameState::Waypoint, EGameState::Travelling}};
	EXPECT_EQ(ChangesSince(First), Want) << "the way on is chosen, so the Waypoint state sends the party on";
}

// The goals a run holds for a route (a loaded run keeps them) are announced once each when the party takes it.
TEST_F(FSampleRun, TakingARouteAnnouncesItsChallenges)
{
	const uint32 Route = Find(&FindRoutesRowIndex, "EmberfieldToCopperford");
	const uint32 Frost = Find(&FindRouteChallengesRowIndex, "FrostRace");
	const uint32 Elsewhere = Find(&FindRoutesRowIndex, "CopperfordToLarkspur");
	struct FCase
	{
		const char* Name;
		uint32 ChallengeRoute;
		size_t Challenges;
		size_t Announced;
	};
	const FCase Cases[] = {
	    {"one challenge", Route, 1, 1},
	    {"two challenges", Route, 2, 2},
	    {"none stored", Route, 0, 0},
	    {"another route's", Elsewhere, 1, 0},
	};
	for (const FCase& Case : Cases)
	{
		NewRun();
		ToLocationPost();
		FSimRunState& Run = Sim->GetRunState();
		Run.RouteChallenges.clear();
		for (size_t Index = 0; Index < Case.Challenges; ++Index)
		{
			Run.RouteChallenges[Case.ChallengeRoute].push_back({Frost, {}, uint32(Db->RouteChallenges[Frost].RewardItem), 1, 0});
		}
		Posted.clear();
		ASSERT_TRUE(Send(C::SetRoute, Route)) << Case.Name;
		EXPECT_EQ(Count(ESimEventType::RouteChallengeAttempted), Case.Announced) << Case.Name;
		EXPECT_FALSE(Send(C::SetRoute, Elsewhere)) << Case.Name << ": that route leaves from Copperford";
	}
}
