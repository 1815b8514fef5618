// What the travelling step keeps between steps (the party's travel condition, the category rows and scales, the
// animal frequency rows) must never show: a journey stepped with them warm gives, step for step, what a simulation
// built fresh from the same run state gives, however the state changed in between.

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimFlowTravel.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

const GameDB& SampleGameDB();

namespace
{
	constexpr uint32 MarshchillEffect = 2; // a status effect row of the sample

	/**
	 * The sample database with rules the caches read where the sample has none: a status effect that halves stamina
	 * and lowers its maximum, a region modifier of the trail category, and a scale for easy runs.
	 */
	std::unique_ptr<GameDB> CacheTestDb(uint32& OutCategory, uint32& OutEasyScenario)
	{
		auto Db = std::make_unique<GameDB>(SampleGameDB());
		StatusEffectStatDurationsRow Value;
		Value.Name = int32(MarshchillEffect);
		Value.Stat = int32(SimStatStamina);
		Value.PercentScale = 50.0f;
		StatusEffectStatDurationsRow Max = Value;
		Max.bIsMax = true;
		Max.PercentScale = 100.0f;
		Max.AddValue = -1.0f;
		Db->StatusEffectStatDurations.push_back(Value);
		Db->StatusEffectStatDurations.push_back(Max);
		EXPECT_TRUE(FindEventCategoriesRowIndex(*Db, "Wayside", OutCategory));
		Db->EventCategories[OutCategory].EasyScale = 2.5f;
		OutEasyScenario = 1;
		Db->Scenarios[OutEasyScenario].Difficulty = int32(EDifficulty::Easy);
		for (uint32 Route = 0; Route < Db->Routes.size(); ++Route)
		{
			EventCategoryRegionModifiersRow Modifier;
			Modifier.Region = Db->Routes[Route].Region;
			Modifier.Category = int32(OutCategory);
			Modifier.InfluenceType = int32(ECategoryInfluences::AlwaysOne);
			Modifier.ReferenceValue = 1; // compared Equal: always met
			Modifier.ResultMultiplier = 3 + int32(Route);
			Modifier.IsTemporary = true;
			Db->EventCategoryRegionModifiers.push_back(Modifier);
		}
		return Db;
	}

	/** The benchmark's run: four members on the longest route out of the start, on open trail, travelling. */
	std::unique_ptr<FSimulation> TravellingRun(const GameDB& Db, const FEventDatabase& Events, uint32& OutRoute)
	{
		auto Sim = std::make_unique<FSimulation>(&Db, &Events);
		FSimRunState& Run = Sim->GetRunState();
		Run.Scenario = uint32(Db.Globals.TrekwoodScenario);
		Run.DateTime = {1848, 100 * SecondsPerDay};
		EXPECT_TRUE(Sim->StartRun());
		Sim->ChangeState(EGameState::Location);
		Sim->InstallFlowStates();
		FSimRandom Random(11);
		FCharacterChoiceRules Rules;
		for (int Member = 0; Member < 4; ++Member)
		{
			Run.Characters.push_back(GenerateRandomCharacter(Rules, Db, Random, Run.Scenario, {}, {}, true));
		}
		OutRoute = 0;
		for (uint32 Route = 0; Route < Db.Routes.size(); ++Route)
		{
			if (uint32(Db.Routes[Route].Start) == Run.Location &&
			    (OutRoute == 0 || Db.Routes[Route].Distance > Db.Routes[OutRoute].Distance))
			{
				OutRoute = Route;
			}
		}
		EXPECT_TRUE(OutRoute != 0 && SetRoutePath(Db, Run, OutRoute));
		ResetWaypointDataBeyondRoute(Db, OutRoute, Run.WaypointData);
		Run.DateTime.Seconds += 7 * 3600;
		Sim->ChangeState(EGameState::Travelling);
		EXPECT_EQ(Sim->GetCurrentState(), EGameState::Travelling);
		return Sim;
	}

	struct FStepResult
	{
		explicit FStepResult(const FSimRunState& Before) : State(Before) {}
		std::vector<FSimEvent> Posted;
		FSimRunState State;
	};
}

TEST(SimTravelCaches, WarmStepsMatchAFreshSimulationThroughEveryChange)
{
	uint32 Category = 0, EasyScenario = 0;
	const std::unique_ptr<GameDB> Db = CacheTestDb(Category, EasyScenario);
	const FEventDatabase Events;
	uint32 Route = 0;
	const std::unique_ptr<FSimulation> Warm = TravellingRun(*Db, Events, Route);
	const FSimRunState Start = Warm->GetRunState();
	uint32 OtherRoute = 0;
	for (uint32 Row = 1; Row < Db->Routes.size(); ++Row)
	{
		if (Row != Route && Db->Routes[Row].Region != Db->Routes[Route].Region)
		{
			OtherRoute = Row;
		}
	}
	ASSERT_NE(OtherRoute, 0u) << "the sample needs a route in another region";
	std::vector<FSimEvent> Posted;
	Warm->SetEventSink([&Posted](const FSimEvent& Event) { Posted.push_back(Event); });

	using FChange = std::function<void(FSimulation&)>;
	auto Run = [](FSimulation& Sim) -> FSimRunState& { return Sim.GetRunState(); };
	const uint32 ChangeType = uint32(Db->GlobalNulls.StatChangeType);
	// Each change lands mid-day, between two steps, the way events and commands change a run.
	const std::vector<std::pair<const char*, FChange>> Changes = {
	    {"stamina set through the rules", [&](FSimulation& S) { S.SetStatValue(0, SimStatStamina, ChangeType, 1.5f); }},
	    {"stamina written directly", [&](FSimulation& S) { Run(S).Characters[1].Stats[SimStatStamina] = 2.25f; }},
	    {"a stamina maximum lowered", [&](FSimulation& S) { S.SetStatMax(2, SimStatStamina, ChangeType, 3.0f); }},
	    {"a stamina minimum raised", [&](FSimulation& S) { Run(S).Characters[3].StatMin[SimStatStamina] = 2.0f; }},
	    {"a stamina rule's effect starts",
	     [&](FSimulation& S) { Run(S).Characters[1].StatusEffects[MarshchillEffect].DaysRemaining = 2.0f; }},
	    {"the same effect ends", [&](FSimulation& S) { Run(S).Characters[1].StatusEffects[MarshchillEffect] = {}; }},
	    {"a member leaves", [&](FSimulation& S) { Run(S).Characters[2].AbandonState = 1; }},
	    {"the member rejoins", [&](FSimulation& S) { S.RejoinMember(2); }},
	    {"a member dies", [&](FSimulation& S) { Run(S).Characters[0].Stats[SimStatHealth] = 0.0f; }},
	    {"a member joins", [&](FSimulation& S) { Run(S).Characters.push_back(Run(S).Characters[3]); }},
	    {"an ox is spent", [&](FSimulation& S) { Run(S).OxenExhaustedCount += 1; }},
	    {"an ox is lost", [&](FSimulation& S) { Run(S).OxenCount = Run(S).OxenCount > 1 ? Run(S).OxenCount - 1 : 3; }},
	    {"the pace changes",
	     [&](FSimulation& S) { Run(S).TravelPace = Run(S).NextPace = Run(S).TravelPace == 0 ? 1 : 0; }},
	    {"the food runs out", [&](FSimulation& S) { Run(S).Inventory.clear(); }},
	    {"the scenario changes", [&](FSimulation& S) { Run(S).Scenario = EasyScenario; }},
	    {"the route changes region",
	     [&](FSimulation& S) {
		     SetRoutePath(*Db, Run(S), OtherRoute);
		     ResetWaypointDataBeyondRoute(*Db, OtherRoute, Run(S).WaypointData);
		     Run(S).RouteProgress = 0.0f;
	     }},
	    {"the whole run state replaced", [&](FSimulation& S) { Run(S) = Start; }},
	};

	// One step of a simulation built now, with nothing kept from earlier steps.
	auto FreshStep = [&](const FSimRunState& From, float& OutSpeed) {
		FSimulation Fresh(Db.get(), &Events);
		Fresh.InstallFlowStates();
		Fresh.GetRunState() = From;
		OutSpeed = Fresh.GetTravelSpeed();
		FStepResult Result(From);
		Fresh.SetEventSink([&Result](const FSimEvent& Event) { Result.Posted.push_back(Event); });
		Fresh.Update(1);
		Result.State = Fresh.GetRunState();
		return Result;
	};
	auto CompareStep = [&](const std::string& When) {
		float FreshSpeed = 0.0f;
		const FStepResult Expected = FreshStep(Warm->GetRunState(), FreshSpeed);
		// Bit for bit: a stale condition would move the wagon by a slightly different distance.
		EXPECT_EQ(std::bit_cast<uint32>(Warm->GetTravelSpeed()), std::bit_cast<uint32>(FreshSpeed)) << When;
		Posted.clear();
		Warm->Update(1);
		EXPECT_TRUE(Warm->GetRunState() == Expected.State) << When;
		EXPECT_EQ(Posted, Expected.Posted) << When;
	};

	constexpr uint32 StepsPerChange = 2500; // about three changes a travel day, at a little over 20 000 steps a day
	uint32 Compared = 0;
	for (const auto& [Name, Change] : Changes)
	{
		for (uint32 Step = 0; Step < StepsPerChange; ++Step)
		{
			Warm->Update(1);
			if (Warm->GetCurrentState() != EGameState::Travelling || !Warm->GetRunState().PendingEvents.empty())
			{
				// Arrived or stopped for an event: back on the trail from the start, as the benchmark does.
				Warm->GetRunState() = Start;
			}
		}
		CompareStep(std::string("before: ") + Name);
		Change(*Warm);
		for (uint32 Step = 0; Step < 3; ++Step, ++Compared)
		{
			CompareStep(std::string(Name) + ", step " + std::to_string(Step));
		}
	}
	EXPECT_EQ(Compared, 3 * Changes.size());
	// The changes were felt: the scenario's scale and the region modifier reached the trail category.
	EXPECT_NE(Warm->GetRunState().EventCategories[Category].TemporaryProgress, 0);
}
