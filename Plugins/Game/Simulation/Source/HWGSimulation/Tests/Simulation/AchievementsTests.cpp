/*
 * Runs the achievement functions through two hosts: a small struct that records posted events, and
 * a real simulation reached directly, by command or through a view. The tests build a table of
 * plain rows, change the columns a case needs, make the calls and compare the progress maps, the
 * completed rows and, with the struct, the exact order of events. Progress lives in one of two
 * maps until the target is reached; the row then leaves that map and gets an entry in
 * Achievements.
 */
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/Simulation.h"

#include "PartyTestWorld.h"

#include <gtest/gtest.h>

#include <string>

using PartyTestWorld::Cmd;

namespace
{
	// Stands for the save data's profile editor: a run-state block of its own, nothing ignored.
	struct FProfileEditorHost : IAchievementHost
	{
		// Borrowed: the database must outlive the host, and rows changed after construction are
		// seen here too.
		const GameDB* Db;
		FSimRunState State;
		std::vector<FSimEvent> Posted;

		explicit FProfileEditorHost(const GameDB& InDb) : Db(&InDb), State(InDb) {}

		const FSimRunState& GetRunState() const override { return State; }
		const GameDB* GetGameDB() override { return Db; }
		bool IsAchievementIgnored(uint32) override { return false; }
		void PostEvent(const FSimEvent& Event) override { Posted.push_back(Event); }
		FSimRunState& GetRunState() override { return State; }
		TMap<uint32, uint32>& GetAchievementProgressMap(uint32 Achievement) override
		{
			// The bound test comes first, so a row past the table is not read and falls to the
			// lasting map.
			const bool bResets = Achievement < Db->GuidebookAchievements.size() && Db->GuidebookAchievements[Achievement].Resets;
			return bResets ? State.AchievementProgressThisRun : State.AchievementProgress;
		}
	};

	// Rows named A000, A001, ... so that their order is their number; row 0 is the null achievement.
	std::unique_ptr<GameDB> MakeAchievementsDb(uint32 Count)
	{
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		for (uint32 Row = 0; Row < Count; ++Row)
		{
			// Sixteen bytes hold the letter, the ten digits a uint32 can have and the end mark.
			char Name[16];
			std::snprintf(Name, sizeof(Name), "A%03u", Row);
			GuidebookAchievementsRow Achievement;
			Achievement.Name = Name;
			// Target 10 with period 5 puts one period mark, at 5, between the start and
			// completion.
			Achievement.Target = 10;
			Achievement.NotificationPeriod = 5;
			Db->GuidebookAchievements.push_back(Achievement);
		}
		Db->GlobalNulls.GuidebookAchievement = 0;
		return Db;
	}

	std::string Codes(const std::vector<FSimEvent>& Events)
	{
		// Gives code and first payload word in posting order, such as "67:1 68:1", so one
		// comparison checks which events came, for which row and in what order.
		std::string Out;
		for (const FSimEvent& Event : Events)
		{
			Out += (Out.empty() ? "" : " ") + std::to_string(Event.Code) + ":" + std::to_string(Event.GetU32(0));
		}
		return Out;
	}
}

TEST(Achievements, ProgressNotificationAndCompletion)
{
	std::unique_ptr<GameDB> Db = MakeAchievementsDb(4);
	FProfileEditorHost Host(*Db);
	// One at a time: 67 at 5 only, 68 after each step, completion at 10.
	for (int I = 0; I < 10; ++I)
	{
		AddAchievementProgress(Host, 1, 1);
	}
	// Steps 1 to 4 post 68 alone, step 5 posts 67 before its 68, steps 6 to 9 post 68 alone and
	// step 10 posts 66 before its 68: twelve events.
	EXPECT_EQ(Codes(Host.Posted), "68:1 68:1 68:1 68:1 67:1 68:1 68:1 68:1 68:1 68:1 66:1 68:1");
	EXPECT_EQ(Host.State.Achievements, (TMap<uint32, bool>{{1, true}}));
	EXPECT_EQ(Host.State.AchievementProgress.count(1), 0u);
	EXPECT_EQ(GetAchievementStatus(Host, 1), 2u);
	EXPECT_EQ(GetAchievementStatusOfRun(1, Host.State), 2u);

	Host.Posted.clear();
	SetAchievementProgressAndNotify(Host, 2, 10); // straight to the target: no 67
	// Going from 0 to 7 steps over the period mark at 5, yet posts just the 68.
	SetAchievementProgressAndNotify(Host, 3, 7);
	SetAchievementProgressAndNotify(Host, 3, 5); // lower is allowed, and no 67
	AddAchievementProgress(Host, 3, 0);          // adding nothing still notifies
	EXPECT_EQ(Codes(Host.Posted), "66:2 68:2 68:3 68:3 68:3");
	EXPECT_EQ(Host.State.AchievementProgress.at(3), 5u);

	// The null row, a row past the table and completed achievements never change.
	Host.Posted.clear();
	for (uint32 Row : {0u, 4u, 1000u, 1u, 2u})
	{
		AddAchievementProgress(Host, Row, 3);
		SetAchievementProgressAndNotify(Host, Row, 3);
		SetAchievementProgress(Host, Row, 3);
	}
	EXPECT_TRUE(Host.Posted.empty());
	// The one entry is row 3 with its 5. A refused call must not leave an empty entry behind, as a
	// careless map lookup would.
	EXPECT_EQ(Host.State.AchievementProgress.size(), 1u);
	EXPECT_EQ(GetAchievementStatus(Host, 0), 0u);
	EXPECT_EQ(GetAchievementStatus(Host, 4), 0u);
}

TEST(Achievements, IgnoredByTheContractAndResetPerRun)
{
	std::unique_ptr<GameDB> Db = MakeAchievementsDb(4);
	Db->GuidebookAchievements[3].Resets = true;
	FEventDatabase Events;
	FSimulation Sim(Db.get(), &Events);
	FSimRunState& Run = Sim.GetRunState();
	// The modifier names its achievement by key, here row 1. Of the three calls below, row 1's is
	// dropped, row 2's lands in the lasting map and row 3's in the map of this run.
	Run.ContractConfig.Modifiers.push_back({uint32(EContractModifierType::DisableAchivement), {}, {"A001"}});
	Sim.AddAchievementProgress(1, 4);
	Sim.AddAchievementProgress(2, 4);
	Sim.AddAchievementProgress(3, 4);
	EXPECT_EQ(Run.AchievementProgress, (TMap<uint32, uint32>{{2, 4}}));
	EXPECT_EQ(Run.AchievementProgressThisRun, (TMap<uint32, uint32>{{3, 4}}));
	// "ALL" in place of a key blocks row 2 as well, which stays at 4.
	Run.ContractConfig.Modifiers[0].StringParams = {"ALL"};
	Sim.AddAchievementProgress(2, 4);
	EXPECT_EQ(Run.AchievementProgress.at(2), 4u);

	// A new run keeps the profile's progress; the resetting one starts again.
	Run.ContractConfig.Modifiers.clear();
	// Clearing this map by hand stands for the start of a new run: row 2 goes on from 4 to 5, row
	// 3 begins again at 1.
	Run.AchievementProgressThisRun.clear();
	Sim.AddAchievementProgress(2, 1);
	Sim.AddAchievementProgress(3, 1);
	EXPECT_EQ(Run.AchievementProgress.at(2), 5u);
	EXPECT_EQ(Run.AchievementProgressThisRun.at(3), 1u);

	// Commands 26 and 27.
	EXPECT_TRUE(Sim.ExecuteCommand(Cmd(26, 2, 0, 10, 0)));
	// Mode 1 adds: row 3 goes from 1 to 3, where setting it would give 2.
	EXPECT_TRUE(Sim.ExecuteCommand(Cmd(26, 3, 1, 2, 0)));
	EXPECT_TRUE(Sim.ExecuteCommand(Cmd(26, 3, 7, 2, 0))) << "another mode changes nothing and is still answered";
	EXPECT_EQ(Run.Achievements, (TMap<uint32, bool>{{2, true}}));
	EXPECT_EQ(Run.AchievementsCompletedThisRun, std::vector<uint32>{2});
	EXPECT_EQ(Run.AchievementProgressThisRun.at(3), 3u);
	EXPECT_TRUE(Sim.ExecuteCommand(Cmd(27, 2)));
	// Command 27 is refused for row 3, which is still in progress. For the completed row 2 it is
	// answered, and the entry turns from true to false but stays in the map.
	EXPECT_FALSE(Sim.ExecuteCommand(Cmd(27, 3)));
	EXPECT_EQ(Run.Achievements.at(2), false);
}

TEST(Achievements, MetaPercentages)
{
	// 104 rows: the null row, 3 meta rows (101-103) and 100 others, 50 of them completed: 50 %.
	std::unique_ptr<GameDB> Db = MakeAchievementsDb(104);
	Db->GuidebookMetaPercentAchievements = {{101}, {102}, {103}};
	Db->GuidebookAchievements[101].Target = 100;
	Db->GuidebookAchievements[103].Target = 50;
	FProfileEditorHost Host(*Db);
	for (uint32 Row = 1; Row <= 49; ++Row)
	{
		// Entered straight into the map, so these 49 completions post nothing and leave the
		// percentages untouched until row 50 completes.
		Host.State.Achievements[Row] = false;
	}
	Host.State.Achievements[102] = false; // a completed meta row does not count
	SetAchievementProgressAndNotify(Host, 50, 10);
	EXPECT_EQ(Host.State.AchievementProgress.at(101), 50u);
	EXPECT_EQ(Host.State.Achievements.count(103), 1u); // its target was 50
	// The meta rows are updated between row 50's own 66 and 68. Row 101 reaches 50, which falls on
	// its period of 5, and posts 67; row 103 reaches its target and posts 66; row 102 was complete
	// before and stays silent.
	EXPECT_EQ(Codes(Host.Posted), "66:50 67:101 66:103 68:50");

	// Content with nothing but the null and meta rows: 0 instead of a division by zero.
	std::unique_ptr<GameDB> Bare = MakeAchievementsDb(2);
	Bare->GuidebookMetaPercentAchievements = {{1}};
	FProfileEditorHost BareHost(*Bare);
	BareHost.State.Achievements[0] = false;
	UpdateMetaPercentAchievements(BareHost);
	// The lookup with at() throws when there is no entry, so this also shows that a result of 0 is
	// stored.
	EXPECT_EQ(BareHost.State.AchievementProgress.at(1), 0u);
}

TEST(Achievements, SimulationFamilies)
{
	std::unique_ptr<GameDB> Db = MakeAchievementsDb(20);
	for (GuidebookAchievementsRow& Row : Db->GuidebookAchievements)
	{
		// The high target keeps the counted rows in the progress map, where the maps below can be
		// compared whole. The threshold checks complete their rows regardless of it.
		Row.Target = 1000;
		Row.NotificationPeriod = 0;
	}
	GlobalAchievementsRow& G = Db->GlobalAchievements;
	// Separate row numbers for the families make a call that credits the wrong one show up as a
	// wrong key.
	G.FishTotal1 = 1, G.FishTotal2 = 2, G.LakeFish = 3, G.TrophyFish = 4, G.AnimalsCollectedAchievement = 5;
	G.TravelAchievement = 6, G.MoneySpentAchievement = 7, G.CustomEpitaphAchievement = 8;
	Db->FishingFishs.resize(3);
	Db->FishingFishs[0].Achievement = 9;
	Db->FishingFishs[0].LakeFish = true;
	Db->FishingFishs[0].TrophyThredsold = 30;
	Db->FishingFishs[1].ExcludedFromCollection = true;
	Db->FishingFishs[1].TrophyThredsold = 1;
	Db->FishingFishGroups.resize(1);
	Db->FishingFishGroups[0].Achievement = 10;
	Db->FishingFishGroupMembers = {{0, 0}};
	Db->FishingFishOnRouteAchievements = {{0, 3, 11}};
	Db->CollectableAnimals.resize(1);
	Db->CollectableAnimals[0].Achievement = 12;
	Db->EpitaphUseAchievements = {{2, 13}};
	Db->Wagons[0].DistanceTravelledAchievement = 14;
	Db->ContractAchievments = {{15}, {16}};
	Db->ScoreAchievements = {{17, 500}};
	Db->PlayerRatings.resize(3);
	Db->PlayerRatings[0].Achievement = 18;
	Db->PlayerRatings[2].Achievement = 19;
	Db->WaypointsForAchievements = {{1}, {2}, {3}, {4}};
	// These reuse rows 13 and 12, which already stand at 1 from the epitaph and the animal when
	// the waypoints are checked.
	Db->WaypointsDiscoveredAchievements = {{13, 0.5f}, {12, 0.75f}};

	FEventDatabase Events;
	FSimulation Sim(Db.get(), &Events);
	FSimRunState& Run = Sim.GetRunState();
	FSimulationView View(Sim);
	EXPECT_EQ(View.Db, Db.get());
	EXPECT_EQ(View.RunState, &Run);
	Run.RoutePath = 3;

	// Trophies count species: the same trophy fish twice stays 1; the excluded fish never counts.
	Run.TotalFish = {{0, {1, 35}}, {1, {1, 50}}};
	// Fish 0 at 35 is over its trophy mark of 30. The second catch raises the counts to 2, but the
	// trophy row stays at 1. Fish 1 would pass its mark of 1 and still adds nothing, not even to
	// the totals.
	AddFishCaughtAchievements(View, 0);
	Run.TotalFish[0] = {2, 40};
	AddFishCaughtAchievements(View, 0);
	AddFishCaughtAchievements(View, 1);
	AddFishCaughtAchievements(View, 99);
	const TMap<uint32, uint32>& P = Run.AchievementProgress;
	// Fish, both totals, lake, trophy species, group and route.
	TMap<uint32, uint32> Expected = {{9, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {10, 2}, {11, 2}};
	EXPECT_EQ(P, Expected);

	AddAnimalCollectedAchievements(View, 0);
	AddEpitaphUseAchievement(View, 2);
	AddEpitaphUseAchievement(View, 5);
	AddWagonDistanceAchievements(View, 120);
	AddMoneySpentAchievement(View, 35);
	AddConfiguredAchievementProgress(View);
	AddAchievementProgressList(View);
	CheckAchievementThresholdsInt(View, 499);
	CheckAchievementThresholdsByRow(View, 1);
	// Animal and animal total, epitaph, wagon and total distance, money, custom epitaph, the contract list.
	Expected.insert({{12, 1}, {5, 1}, {13, 1}, {14, 120}, {6, 120}, {7, 35}, {8, 1}, {15, 1}, {16, 1}});
	EXPECT_EQ(P, Expected);
	EXPECT_EQ(Run.Achievements.count(17), 0u);
	EXPECT_EQ(Run.Achievements.count(18), 1u);
	EXPECT_EQ(Run.Achievements.count(19), 0u);
	CheckAchievementThresholdsInt(View, 500);
	EXPECT_EQ(Run.Achievements.count(17), 1u);

	// Half the waypoints: the 50 % row only; none while every waypoint is revealed.
	Run.DiscoveredWaypoints = {1, 3};
	// Two of four waypoints make 0.5: row 13 asks for 0.5 and goes from 1 to 2, row 12 asks for
	// 0.75 and stays at 1.
	CheckWaypointsDiscoveredAchievements(View);
	EXPECT_EQ(P.at(13), 2u);
	EXPECT_EQ(P.at(12), 1u);
	Run.ContractConfig.Modifiers.push_back({uint32(EContractModifierType::RevealAllWaypoints), {}, {}});
	CheckWaypointsDiscoveredAchievements(View);
	EXPECT_EQ(P.at(13), 2u);
}

TEST(Achievements, ScenarioCompletion)
{
	std::unique_ptr<GameDB> Db = MakeAchievementsDb(6);
	for (GuidebookAchievementsRow& Row : Db->GuidebookAchievements)
	{
		// A target of 100 keeps a percentage below it readable in the progress map.
		Row.Target = 100;
	}
	Db->ScenarioCompleteAchievements = {{3}, {4}};
	Db->GlobalsRouteChallenge.ChallenegesAtRunCompleteAchievement = 5;
	Db->GlobalsRouteChallenge.ChallenegesAtRunCompleteCount = 2;
	Db->Globals.TrekwoodScenario = 1;
	Db->ScenarioTypes.resize(3);
	Db->ScenarioTypes[2].IsHidden = true;
	FEventDatabase Events;
	FSimulation Sim(Db.get(), &Events);
	FSimRunState& Run = Sim.GetRunState();
	FSimulationView View(Sim);
	Run.Scenario = 1;
	Run.RouteChallengesSucceeded = 2;
	Run.ScenarioTypesComplete = {1};
	UpdateScenarioCompletionAchievements(View);
	EXPECT_EQ(Run.AchievementProgress, (TMap<uint32, uint32>{{3, 50}, {4, 50}, {5, 1}})); // 1 of 2 visible types
	Run.RouteChallengesSucceeded = 1; // below the count: no challenge progress
	Db->ScenarioTypes.assign(1, ScenarioTypesRow{});
	Db->ScenarioTypes[0].IsHidden = true;
	UpdateScenarioCompletionAchievements(View); // no visible type: 0, not a division by zero
	// Rows 3 and 4 fall from 50 to 0, so the percentage is set and not added; row 5 keeps its 1
	// from the first call.
	EXPECT_EQ(Run.AchievementProgress, (TMap<uint32, uint32>{{3, 0}, {4, 0}, {5, 1}}));
}
