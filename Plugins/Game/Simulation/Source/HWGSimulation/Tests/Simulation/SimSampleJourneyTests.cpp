#include "Simulation/Simulation.h"

#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"

#include <gtest/gtest.h>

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
