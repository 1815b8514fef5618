#include "Simulation/SimInventory.h"
#include "Simulation/SimNeeds.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

using namespace GoodsTestWorld;

namespace
{
	constexpr uint32 Day = 86400;
	constexpr uint32 Hour = 3600;
	constexpr int32 U = UnplacedPosition;

	struct FNeedsTest : ::testing::Test, FGoodsFixture
	{
		using FGoodsFixture::Run;
		FPartyMember& Member(uint32 Index) { return Run().Characters[Index]; }
	};
}

TEST_F(FNeedsTest, DaysStarvingCountFromTheMealTime)
{
	// Meals are at 07:30, the pace's start, on the day of the last meal.
	Run().LastRationConsumeDay = 10;
	struct FCase
	{
		uint32 Now;
		uint32 Days;
	};
	for (const FCase& Case : {FCase{10 * Day + 6 * Hour, 0}, {10 * Day + 23 * Hour, 0}, {11 * Day + 7 * Hour + 1799, 0},
	                          {11 * Day + 7 * Hour + 1800, 1}, {13 * Day + 8 * Hour, 3}})
	{
		Run().DateTime.Seconds = Case.Now;
		EXPECT_EQ(GetDaysStarving(*Db, Run()), Case.Days) << Case.Now;
	}
	EXPECT_EQ(GetMealTime(*Db, Run()), 10 * Day + 7 * Hour + 1800);
}

TEST_F(FNeedsTest, DailyFoodNeed)
{
	struct FCase
	{
		const char* Name;
		int32 FoodPerDay;
		bool bOneDead;
		std::vector<int32> Scale; // the RationScale modifier's numbers; none for no modifier
		bool bModifier;
		uint32 Need;
	};
	const std::vector<FCase> Cases = {
	    {"two each for three", 2, false, {}, false, 6},
	    {"the dead eat nothing", 2, true, {}, false, 4},
	    {"half rations", 2, false, {50}, true, 3},
	    {"scaled and truncated", 2, true, {130}, true, 5},
	    {"a scale without a number is 1", 2, false, {}, true, 6},
	    {"no food per day", 0, false, {300}, true, 0},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Db->Rations[Meagre].FoodPerDay = Case.FoodPerDay;
		if (Case.bOneDead)
		{
			Member(1).Stats[SimStatHealth] = 0.0f;
		}
		if (Case.bModifier)
		{
			Run().ContractConfig.Modifiers.push_back({uint32(EContractModifierType::RationScale), Case.Scale, {}});
		}
		EXPECT_EQ(Sim->GetDailyFoodNeed(Meagre), Case.Need) << Case.Name;
	}
}

TEST_F(FNeedsTest, PriorityFoodChoice)
{
	struct FCase
	{
		const char* Name;
		std::vector<FInventoryEntry> Inventory;
		FPriorityFood Priority;
		int32 Index;
		uint32 Item;
	};
	const std::vector<FCase> Cases = {
	    {"the chosen stack", {{Jerky, 2, 0, 0, 0}, {Beans, 3, 1, 0, 0}, {Beans, 4, 2, 0, 0}}, {Beans, 2, true}, 2, Beans},
	    {"the chosen food's first stack", {{Jerky, 2, 0, 0, 0}, {Beans, 3, 1, 0, 0}}, {Beans, -1, true}, 1, Beans},
	    {"a position on anything but the chosen food is not used",
	     {{Coins, 9, 0, 0, 0}, {Beans, 3, 1, 0, 0}}, {Beans, 0, true}, 1, Beans},
	    {"on equal priority the later stack", {{Beans, 2, 0, 0, 0}, {Jerky, 3, 1, 0, 0}, {Coins, 1, 2, 0, 0}},
	     {Beans, -1, false}, 1, Jerky},
	    {"a priority below 0 is never chosen", {{Flour, 5, 0, 0, 0}, {Coins, 1, 1, 0, 0}}, {NoItem, -1, false}, -1, 0},
	};
	for (const FCase& Case : Cases)
	{
		Run().Inventory = Case.Inventory;
		Run().PriorityFood = Case.Priority;
		int32 Index = 99;
		uint32 Item = 99;
		EXPECT_EQ(Sim->GetPriorityFood(Index, Item), Case.Index >= 0) << Case.Name;
		EXPECT_EQ(Index, Case.Index) << Case.Name;
		EXPECT_EQ(Item, Case.Item) << Case.Name;
	}
}

TEST_F(FNeedsTest, EatingTheChosenStackFirst)
{
	Run().Inventory = {{Beans, 4, 0, 0, 0}, {Jerky, 6, 1, 0, 0}, {Beans, 3, 2, 0, 0}, {Beans, 1, U, U, 0}};
	Run().PriorityFood = {Beans, 2, true};
	float Restore = -1.0f;
	float Gain = -1.0f;
	EXPECT_EQ(Sim->ConsumeFood(5, Restore, Gain), 5u);
	// The chosen 3, then the unplaced 1, then 1 of the 4.
	EXPECT_EQ(Run().Inventory, (std::vector<FInventoryEntry>{{Beans, 3, 0, 0, 0}, {Jerky, 6, 1, 0, 0}}));
	EXPECT_EQ(Run().PriorityFood, (FPriorityFood{Beans, -1, true}));
	EXPECT_EQ(Restore, 0.0f);
	EXPECT_EQ(Gain, 1.0f);
	// Past the last beans the choice lapses and the jerky is eaten.
	EXPECT_EQ(Sim->ConsumeFood(5, Restore, Gain), 5u);
	EXPECT_EQ(Run().Inventory, (std::vector<FInventoryEntry>{{Jerky, 4, 1, 0, 0}}));
	EXPECT_FALSE(Run().PriorityFood.FoodPriorityStatus);
	EXPECT_EQ(Restore, 2.0f);
	EXPECT_EQ(Gain, 1.0f);
	EXPECT_EQ(Sim->ConsumeFood(9, Restore, Gain), 4u);
	EXPECT_TRUE(Run().Inventory.empty());
}

TEST_F(FNeedsTest, DailyRationsFeedOrStarve)
{
	Run().DateTime.Seconds = 40 * Day + 9 * Hour;
	Run().LastRationConsumeDay = 38;
	// No food: morale falls and Starvation comes, once.
	for (int32 Pass = 0; Pass < 2; ++Pass)
	{
		Sim->ConsumeDailyRations();
	}
	for (uint32 M = 0; M < 3; ++M)
	{
		EXPECT_EQ(Member(M).Stats[SimStatMorale], 2.0f) << M;
		EXPECT_TRUE(Member(M).HasStatusEffect(Starving)) << M;
	}
	EXPECT_EQ(Run().LastRationConsumeDay, 38u);
	EXPECT_TRUE(Take(ESimEventType::FoodConsumed).empty());

	// A part of the day's food is a meal: the day advances and Starvation ends.
	Run().Inventory = {{Jerky, 2, 0, 0, 0}};
	Sim->ConsumeDailyRations();
	EXPECT_EQ(Run().LastRationConsumeDay, 40u);
	EXPECT_EQ(Run().FoodConsumedThisRun, 2u);
	EXPECT_EQ(Take(ESimEventType::FoodConsumed), (std::vector<FSimEvent>{FSimEvent(ESimEventType::FoodConsumed).SetU32(0, 2)}));
	for (uint32 M = 0; M < 3; ++M)
	{
		EXPECT_FALSE(Member(M).HasStatusEffect(Starving)) << M;
		// The jerky restores morale to at least 2 and adds 0.5; this ration costs none.
		EXPECT_EQ(Member(M).Stats[SimStatMorale], 2.5f) << M;
	}
	EXPECT_EQ(GetAchievementProgress(FoodEaten, Run(), *Db), 2u);

	// No need, no meal and no hunger.
	Posted.clear();
	Db->Rations[Meagre].FoodPerDay = 0;
	Sim->ConsumeDailyRations();
	EXPECT_TRUE(Posted.empty());
}

TEST_F(FNeedsTest, StaminaByPaceAndRest)
{
	Run().DateTime.Seconds = 5 * Day + 9 * Hour;
	Run().LastRationConsumeDay = 5;
	for (uint32 M = 0; M < 3; ++M)
	{
		Member(M).Stats[SimStatStamina] = 5.0f;
		Member(M).StatMax[SimStatStamina] = 10.0f;
	}
	// Member 1 rests for half the day: 40 % x 0.5 of 10; the others travel at -10 %.
	Sim->UpdateStaminaAndOxen(1u << 1, false, 0.5f);
	EXPECT_EQ(Member(1).Stats[SimStatStamina], 7.0f);
	EXPECT_EQ(Member(2).Stats[SimStatStamina], 4.0f);
	// A day past the meal time: travel -10 - 20 = -30 %, rest 20 - 10 = 10 %.
	Run().DateTime.Seconds = 6 * Day + 7 * Hour + 1801;
	Sim->UpdateStaminaAndOxen(1u << 1, false, 0.5f);
	EXPECT_EQ(Member(1).Stats[SimStatStamina], 8.0f);
	EXPECT_EQ(Member(2).Stats[SimStatStamina], 1.0f);
}

TEST_F(FNeedsTest, OxenTireAndRecover)
{
	struct FCase
	{
		const char* Name;
		uint32 Exhausted;
		bool bRest;
		uint32 After;
	};
	for (const FCase& Case : {FCase{"resting with none tired", 0, true, 0}, {"one recovers", 2, true, 1},
	                          {"one more tires", 2, false, 3}, {"all are tired", 4, false, 4}})
	{
		Rebuild();
		Run().OxenExhaustedCount = Case.Exhausted;
		Sim->UpdateStaminaAndOxen(0, Case.bRest, 1.0f);
		EXPECT_EQ(Run().OxenExhaustedCount, Case.After) << Case.Name;
		const std::vector<FSimEvent> Changed = Take(ESimEventType::OxenExhaustedChanged);
		ASSERT_EQ(Changed.size(), Case.After != Case.Exhausted ? 1u : 0u) << Case.Name;
		if (!Changed.empty())
		{
			EXPECT_EQ(Changed[0], FSimEvent(ESimEventType::OxenExhaustedChanged).SetU32(0, Case.Exhausted).SetU32(1, Case.After));
		}
	}
	Sim->SetOxenExhausted(9);
	EXPECT_EQ(Run().OxenExhaustedCount, 4u);
}

TEST_F(FNeedsTest, LosingTheLastOxBreaksTheWagonDownOnce)
{
	Run().DateTime.Seconds = 12 * Day + 5 * Hour;
	Run().OxenExhaustedCount = 3;
	Sim->SetOxenCount(2, true);
	EXPECT_EQ(Run().OxenExhaustedCount, 2u);
	EXPECT_TRUE(Take(ESimEventType::OxenExhaustedChanged).empty());
	Sim->SetOxenCount(0, true);
	Sim->SetOxenCount(0, true);
	EXPECT_EQ(Take(ESimEventType::OxenCountChanged),
	          (std::vector<FSimEvent>{FSimEvent(ESimEventType::OxenCountChanged).SetU32(0, 4).SetU32(1, 2).SetU32(2, 1),
	                                  FSimEvent(ESimEventType::OxenCountChanged).SetU32(0, 2).SetU32(1, 0).SetU32(2, 1)}));
	EXPECT_EQ(Take(ESimEventType::BreakDownChanged),
	          (std::vector<FSimEvent>{FSimEvent(ESimEventType::BreakDownChanged).SetU32(0, 0).SetU32(1, uint32(EBreakDown::NoOxen))}));
	EXPECT_EQ(Run().BrokenDown, (FBrokenDownState{uint32(EBreakDown::NoOxen), 12, 3}));
	EXPECT_EQ(Run().BreakdownCount, 1u);
	EXPECT_EQ(Run().BreakdownsThisSession, 1u);
	// New oxen are capped by the wagon's team, and are no death.
	Sim->SetOxenCount(9, true);
	EXPECT_EQ(Run().OxenCount, 4u);
	EXPECT_EQ(Take(ESimEventType::OxenCountChanged).back().GetU32(2), 0u);

	// Breakdowns switched off, by the debug flag or the contract.
	for (const bool bContract : {false, true})
	{
		Rebuild();
		Run().bBreakdownsAllowed = bContract;
		if (bContract)
		{
			Run().ContractConfig.Modifiers.push_back({uint32(EContractModifierType::DisableWagonBreakdowns), {}, {}});
		}
		Sim->SetOxenCount(0, false);
		EXPECT_EQ(Run().OxenCount, 0u);
		EXPECT_EQ(Run().BrokenDown.State, 0u);
	}
}

TEST_F(FNeedsTest, TravelHygieneCountsDown)
{
	Run().RoutePath = 1; // through the trail region, which takes a day off each count
	Member(0).TravelHygieneDays = 0.0f;
	Member(1).TravelHygieneDays = 0.0f;
	Member(2).TravelHygieneDays = 1.0f;
	const float Hygiene[3] = {Member(0).Stats[SimStatHygiene], Member(1).Stats[SimStatHygiene],
	                          Member(2).Stats[SimStatHygiene]};
	Sim->UpdateTravelHygiene();
	// Re-armed: 3 days of the difficulty, 2 more for the healer, less the region's 1.
	EXPECT_EQ(Member(0).TravelHygieneDays, 2.0f);
	EXPECT_EQ(Member(1).TravelHygieneDays, 4.0f);
	EXPECT_EQ(Member(2).TravelHygieneDays, 0.0f);
	EXPECT_EQ(Member(0).Stats[SimStatHygiene], Hygiene[0]);
	EXPECT_EQ(Member(2).Stats[SimStatHygiene], Hygiene[2] - 1.0f);
}
