/*
 * Checks the goods rules of the simulation: stacking and placing in the wagon grid, removal order,
 * discarding, gold fever, prices and the commands that reach them. Tests write the inventory
 * entries directly, which posts nothing, then call one rule and compare both the entries and the
 * events it posted. Entry order matters throughout, since the priority food is remembered by its
 * position in the list and erasing shifts what follows. The last test mixes the rules at random
 * and checks after each step that grid, counts and that position still agree.
 */
#include "Simulation/SimAchievements.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimWagon.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <tuple>

using namespace GoodsTestWorld;

namespace
{
	// gtest's Test has a private Run of its own, so the name would be ambiguous between the two
	// bases without the using-declaration.
	struct FInventoryTest : ::testing::Test, FGoodsFixture
	{
		using FGoodsFixture::Run;
		std::vector<FInventoryEntry>& Inventory() { return Run().Inventory; }
	};

	using E = FInventoryEntry;
	constexpr int32 U = UnplacedPosition;
}

TEST_F(FInventoryTest, AddingTopsUpThenPlacesNewStacks)
{
	struct FCase
	{
		const char* Name;
		std::vector<E> Before;
		std::vector<uint32> Damage; // cells set to Disabled
		uint32 Item;
		int32 Count;
		std::vector<E> After;
	};
	// An entry reads item, count, column, row, rotation. In the first case 2 of the 25 fill the
	// stack of 8, and the other 23 become 10, 10 and 3. In the third the stack of 14 is cut to 10,
	// and its excess of 4 joins the 1 added as a new stack of 5. A crate is two columns wide when
	// it stands, so once the disabled cell has pushed the first one to column 1, no two free
	// columns side by side are left for the second.
	const std::vector<FCase> Cases = {
	    {"25 onto a stack of 8", {{Jerky, 8, 0, 0, 0}}, {}, Jerky, 25,
	     {{Jerky, 10, 0, 0, 0}, {Jerky, 10, 1, 0, 0}, {Jerky, 10, 2, 0, 0}, {Jerky, 3, 3, 0, 0}}},
	    {"unplaced stacks are topped up too", {{Jerky, 4, U, U, 0}, {Jerky, 9, 0, 0, 0}}, {}, Jerky, 7,
	     {{Jerky, 10, U, U, 0}, {Jerky, 10, 0, 0, 0}}},
	    {"a stack above its size gives the excess back", {{Jerky, 14, 0, 0, 0}}, {}, Jerky, 1,
	     {{Jerky, 10, 0, 0, 0}, {Jerky, 5, 1, 0, 0}}},
	    {"a block stands up beside a disabled cell, then has no room", {}, {8}, Crate, 2,
	     {{Crate, 1, 1, 0, 0}, {Crate, 1, U, U, 0}}},
	    {"a block lies down when it cannot stand", {{Wheel, 1, 1, 0, 0}, {Wheel, 1, 2, 0, 0}}, {}, Crate, 1,
	     {{Wheel, 1, 1, 0, 0}, {Wheel, 1, 2, 0, 0}, {Crate, 1, 0, 1, 1}}},
	    {"the L turns to fit", {{Wheel, 1, 0, 0, 0}, {Wheel, 1, 1, 0, 0}, {Wheel, 1, 2, 0, 0}, {Wheel, 1, 3, 0, 0}}, {},
	     Plough, 1,
	     {{Wheel, 1, 0, 0, 0}, {Wheel, 1, 1, 0, 0}, {Wheel, 1, 2, 0, 0}, {Wheel, 1, 3, 0, 0}, {Plough, 1, 0, 1, 1}}},
	    {"a stack size of 0 counts as 1", {}, {}, Lantern, 3,
	     {{Lantern, 1, 0, 0, 0}, {Lantern, 1, 1, 0, 0}, {Lantern, 1, 2, 0, 0}}},
	    {"nothing for a count of 0", {{Jerky, 8, 0, 0, 0}}, {}, Jerky, 0, {{Jerky, 8, 0, 0, 0}}},
	    {"nothing for a negative count", {{Jerky, 8, 0, 0, 0}}, {}, Jerky, -5, {{Jerky, 8, 0, 0, 0}}},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Inventory() = Case.Before;
		for (uint32 Cell : Case.Damage)
		{
			Run().WagonDamage[Cell] = uint32(EWagonDamageType::Disabled);
		}
		// The last argument asks for the InventoryUpdate event; the next test passes false and
		// gets none.
		Sim->AddItem(Case.Item, Case.Count, true);
		EXPECT_EQ(Inventory(), Case.After) << Case.Name;
		const std::vector<FSimEvent> Updates = Take(ESimEventType::InventoryUpdate);
		if (Case.Count > 0)
		{
			ASSERT_EQ(Updates.size(), 1u) << Case.Name;
			// The event tells the count asked for, including units that found no room, such as the
			// second crate.
			EXPECT_EQ(Updates[0].GetI32(1), Case.Count) << Case.Name;
			// One event for the whole call, even where it made several stacks.
			EXPECT_EQ(Take(ESimEventType::UnpackedInventoryChanged).size(), 1u) << Case.Name;
		}
		else
		{
			EXPECT_TRUE(Posted.empty()) << Case.Name;
		}
	}
}

TEST_F(FInventoryTest, AFullWagonLeavesNewStacksUnplaced)
{
	for (int32 Cell = 0; Cell < 12; ++Cell)
	{
		// Fills the grid of four columns and three rows with single-cell goods; cell 6, for
		// example, is column 2, row 1.
		Inventory().push_back({Wheel, 1, Cell % 4, Cell / 4, 0});
	}
	EXPECT_FALSE(Run().HasUnplacedItems());
	Sim->AddItem(Jerky, 15, false);
	// The 15 split into 10 and 5 at the end of the list, behind the twelve wheels.
	EXPECT_EQ(Inventory()[12], (E{Jerky, 10, U, U, 0}));
	EXPECT_EQ(Inventory()[13], (E{Jerky, 5, U, U, 0}));
	EXPECT_TRUE(Run().HasUnplacedItems());
	EXPECT_TRUE(Take(ESimEventType::InventoryUpdate).empty());
	// In the Shop state no unplaced-goods event is posted.
	Run().GameState = uint32(EGameState::Shop);
	Sim->AddItem(Jerky, 1, false);
	// The one event comes from the first add, made outside the shop.
	EXPECT_EQ(Take(ESimEventType::UnpackedInventoryChanged).size(), 1u);
}

TEST_F(FInventoryTest, TheStackBoundRefusesARunawayCountWhole)
{
	// Beyond the bound nothing is added, topped up or told; up to it the stacks past the wagon's room stay unplaced.
	Inventory() = {{Jerky, 8, 0, 0, 0}};
	// The existing stack takes 2 and the rest needs MaxInventoryStacks new ones, one stack too
	// many in total. One stack's worth less, as below, lands exactly on the bound.
	EXPECT_FALSE(Sim->AddItem(Jerky, 2 + int32(MaxInventoryStacks) * 10, true));
	// Each lantern needs its own stack, so the number of stacks is as large as an int32 gets; the
	// bound has to hold without overflowing.
	EXPECT_FALSE(Sim->AddItem(Lantern, std::numeric_limits<int32>::max(), true));
	EXPECT_EQ(Inventory(), (std::vector<E>{{Jerky, 8, 0, 0, 0}}));
	EXPECT_TRUE(Posted.empty());
	EXPECT_TRUE(Sim->AddItem(Jerky, 2 + int32(MaxInventoryStacks - 1) * 10, true));
	ASSERT_EQ(Inventory().size(), size_t(MaxInventoryStacks));
	EXPECT_EQ(Inventory()[0], (E{Jerky, 10, 0, 0, 0}));
	EXPECT_EQ(Inventory().back(), (E{Jerky, 10, U, U, 0}));
	EXPECT_EQ(Take(ESimEventType::InventoryUpdate).size(), 1u);
}

TEST_F(FInventoryTest, GoldFeedsTheFever)
{
	struct FCase
	{
		const char* Name;
		bool bAvailable;
		bool bHold;
		EGameState State;
		int32 ProgressAfter;
		size_t Activations;
		size_t ProgressEvents;
	};
	// The trigger level is 30, so 40 nuggets go over it and progress falls to 10, also when the
	// event refuses. That makes two progress events, one for the gain and one for the drop. While
	// held in an event progress stays at 40 with a single event. The running totals record 40
	// whatever the fever does.
	const std::vector<FCase> Cases = {
	    {"the fever starts", true, false, EGameState::Location, 10, 1, 2},
	    {"its event refuses", false, false, EGameState::Location, 10, 0, 2},
	    {"held in an event", true, true, EGameState::Event, 40, 0, 1},
	    {"the hold counts only in events", true, true, EGameState::Location, 10, 1, 2},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Sim->AvailableEvents = Case.bAvailable ? std::vector<uint32>{GoldFeverEvent} : std::vector<uint32>{};
		Run().bGoldFeverHold = Case.bHold;
		Run().GameState = uint32(Case.State);
		Sim->AddItem(Nuggets, 40, true);
		EXPECT_EQ(Run().GoldFeverProgress, Case.ProgressAfter) << Case.Name;
		EXPECT_EQ(Run().GoldFeverTotal, 40) << Case.Name;
		EXPECT_EQ(Run().Session.SessionGoldCollected, 40u) << Case.Name;
		EXPECT_EQ(Take(ESimEventType::GoldFeverActivated).size(), Case.Activations) << Case.Name;
		EXPECT_EQ(Take(ESimEventType::GoldFeverProgressChanged).size(), Case.ProgressEvents) << Case.Name;
		EXPECT_EQ(Sim->Ran.size(), Case.Activations) << Case.Name;
		// The held case never asks for the event, so Asked is empty there; a refused event is
		// asked for but not run.
		if (!Sim->Asked.empty())
		{
			EXPECT_EQ(Sim->Asked[0], (FPendingEvent{GoldFeverEvent, GoldFeverEventTrigger, 0, 0, 0, 0})) << Case.Name;
		}
		EXPECT_EQ(GetAchievementProgress(MidasTouch, Run(), *Db), 40u) << Case.Name;
	}
	// At the trigger level itself nothing happens.
	Rebuild();
	Run().GoldFeverProgress = 30;
	// The fever needs progress strictly above 30, so there is neither a drop nor an event.
	Sim->CheckGoldFever();
	EXPECT_EQ(Run().GoldFeverProgress, 30);
	EXPECT_TRUE(Posted.empty());
}

TEST_F(FInventoryTest, RemovalTakesUnplacedThenSmallestStacks)
{
	struct FCase
	{
		const char* Name;
		uint32 Item;
		int32 Count;
		int32 EntryIndex;
		std::vector<E> After;
		// The change told by InventoryUpdate, negative for a removal; 0 means that no such event
		// is posted.
		int32 Reported;
		// Entries emptied by the call; one UnpackedInventoryChanged is posted for each.
		size_t Erased;
	};
	const std::vector<E> Before = {{Jerky, 5, 0, 0, 0}, {Jerky, 3, 1, 0, 0}, {Jerky, 4, U, U, 0}, {Coins, 9, 3, 0, 0},
	                               {Jerky, 2, 2, 0, 0}};
	// Taking 7 empties the unplaced 4, then the stack of 2, and the last 1 comes from the stack of
	// 3, leaving 2. With entry 0 chosen, its 5 go first and the unplaced stack gives the sixth.
	// Asking for 99 takes the 5 + 3 + 4 + 2 = 14 there are and reports those, not the 99.
	const std::vector<FCase> Cases = {
	    {"unplaced, then the smallest, then the next", Jerky, 7, -1,
	     {{Jerky, 5, 0, 0, 0}, {Jerky, 2, 1, 0, 0}, {Coins, 9, 3, 0, 0}}, -7, 2},
	    {"a food's chosen entry first", Jerky, 6, 0,
	     {{Jerky, 3, 1, 0, 0}, {Jerky, 3, U, U, 0}, {Coins, 9, 3, 0, 0}, {Jerky, 2, 2, 0, 0}}, -6, 1},
	    {"more than there is", Jerky, 99, -1, {{Coins, 9, 3, 0, 0}}, -14, 4},
	    {"a chosen entry holding another item is not used", Jerky, 1, 3,
	     {{Jerky, 5, 0, 0, 0}, {Jerky, 3, 1, 0, 0}, {Jerky, 3, U, U, 0}, {Coins, 9, 3, 0, 0}, {Jerky, 2, 2, 0, 0}}, -1, 0},
	    {"nothing of an item not carried", Beans, 3, -1, Before, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Inventory() = Before;
		Sim->RemoveItems(Case.Item, Case.Count, Case.EntryIndex);
		EXPECT_EQ(Inventory(), Case.After) << Case.Name;
		const std::vector<FSimEvent> Updates = Take(ESimEventType::InventoryUpdate);
		ASSERT_EQ(Updates.size(), Case.Reported ? 1u : 0u) << Case.Name;
		if (Case.Reported)
		{
			EXPECT_EQ(Updates[0].GetI32(1), Case.Reported) << Case.Name;
		}
		EXPECT_EQ(Take(ESimEventType::UnpackedInventoryChanged).size(), Case.Erased) << Case.Name;
	}
}

// Every erasure keeps the priority-food position on its entry, so the party never eats what shifted into its place.
TEST_F(FInventoryTest, ErasingKeepsThePriorityFoodInStep)
{
	Inventory() = {{Coins, 50, 0, 0, 0}, {Wheel, 1, 1, 0, 0}, {Beans, 6, 2, 0, 0}, {Jerky, 6, 3, 0, 0}};
	// The beans are at index 2; erasing the wheel at index 1 moves them to 1. A position left at 2
	// would name the jerky.
	Run().PriorityFood = {Beans, 2, true};
	Sim->RemoveItems(Wheel, 1, -1);
	EXPECT_EQ(Run().PriorityFood.Position, 1);
	float Restore = 0.0f;
	float Gain = 0.0f;
	EXPECT_EQ(Sim->ConsumeFood(2, Restore, Gain), 2u);
	EXPECT_EQ(CountInventoryItem(Inventory(), Coins), 50);
	EXPECT_EQ(CountInventoryItem(Inventory(), Beans), 4);

	// The erase function itself: down by one above, -1 at the index, unchanged below.
	FSimRunState& State = Run();
	State.Inventory = {{Jerky, 1, 0, 0, 0}, {Jerky, 1, 1, 0, 0}, {Jerky, 1, 2, 0, 0}};
	// Only the first triple names std::tuple, which gives the list its element type. {2, 0, 1}
	// means: position 2, erase entry 0, position 1 afterwards.
	for (const auto& [Position, Erased, After] : {std::tuple{2, 0, 1}, {1, 1, -1}, {0, 2, 0}, {-1, 0, -1}})
	{
		// Each erasure leaves two entries, so the list is brought back to three before the next
		// triple.
		State.Inventory.resize(3);
		State.PriorityFood.Position = Position;
		EXPECT_TRUE(EraseInventoryEntry(State, Erased));
		EXPECT_EQ(State.PriorityFood.Position, After) << Position << " " << Erased;
	}
	// Indices outside the two remaining entries are refused, at either end.
	EXPECT_FALSE(EraseInventoryEntry(State, 7));
	EXPECT_FALSE(EraseInventoryEntry(State, -1));
}

TEST_F(FInventoryTest, DiscardingUnplacedGoods)
{
	// The coins at -2, -1 show that unplaced does not mean only the value U.
	Inventory() = {{Jerky, 3, 0, 0, 0}, {Beans, 4, U, U, 0}, {Coins, 10, -2, -1, 0}, {Beans, 2, 1, 0, 0}};
	Run().PriorityFood = {Beans, 1, true};
	Sim->DiscardUnplacedItems();
	EXPECT_EQ(Inventory(), (std::vector<E>{{Jerky, 3, 0, 0, 0}, {Beans, 2, 1, 0, 0}}));
	EXPECT_EQ(Run().PriorityFood, (FPriorityFood{Beans, -1, true})); // the other beans stay chosen
	// One update for each discarded entry in list order, then a single closing event.
	ASSERT_EQ(Posted.size(), 3u);
	EXPECT_EQ(Posted[0], FSimEvent(ESimEventType::InventoryUpdate).SetU32(0, Beans).SetI32(1, -4));
	EXPECT_EQ(Posted[1], FSimEvent(ESimEventType::InventoryUpdate).SetU32(0, Coins).SetI32(1, -10));
	EXPECT_EQ(Posted[2].GetType(), ESimEventType::UnpackedInventoryDiscarded);

	// The last of the chosen food gone clears the choice; a kept entry after it keeps its position.
	Inventory() = {{Beans, 4, U, U, 0}, {Jerky, 3, 0, 0, 0}};
	Run().PriorityFood = {Beans, 0, true};
	Sim->DiscardUnplacedItems();
	// Only the position and the flag are cleared; the item stays recorded.
	EXPECT_EQ(Run().PriorityFood, (FPriorityFood{Beans, -1, false}));

	Posted.clear();
	Sim->DiscardUnplacedItems();
	// With nothing unplaced even the closing event is left out.
	EXPECT_TRUE(Posted.empty());
}

TEST_F(FInventoryTest, RandomRemovalOfAType)
{
	for (uint32 Seed = 1; Seed <= 20; ++Seed)
	{
		Rebuild();
		Run().Random = FSimRandom(Seed);
		Inventory() = {{Jerky, 4, 0, 0, 0}, {Coins, 9, 1, 0, 0}, {Beans, 3, 2, 0, 0}, {Jerky, 2, 3, 0, 0}};
		// Runs from 0 to 11, so some seeds ask for nothing and seeds 10 and 11 ask for more than
		// the 9 units of food there are.
		const int32 Asked = int32(Seed % 12);
		Sim->RemoveRandomItemsOfType(uint32(EItemTypes::Food), Asked);
		const int32 Taken = std::min(Asked, 9);
		EXPECT_EQ(CountInventoryItemsOfType(*Db, Run(), uint32(EItemTypes::Food)), 9 - Taken);
		EXPECT_EQ(CountInventoryItem(Inventory(), Coins), 9);
		int32 Reported = 0;
		uint32 LastItem = 0;
		for (const FSimEvent& Event : Take(ESimEventType::InventoryUpdate))
		{
			EXPECT_GT(Event.GetU32(0), LastItem); // one per item, in row order
			LastItem = Event.GetU32(0);
			// Removals are reported as negative changes, so subtracting them adds up the units
			// taken.
			Reported -= Event.GetI32(1);
		}
		EXPECT_EQ(Reported, Taken);
		for (const E& Entry : Inventory())
		{
			EXPECT_GT(Entry.Count, 0); // emptied entries are erased
		}
	}
}

TEST_F(FInventoryTest, CountsAndPrices)
{
	Inventory() = {{Coins, 30, 0, 0, 0}, {Jerky, 4, 1, 0, 0}, {Coins, 12, U, U, 0}, {Beans, 5, 2, 0, 0}};
	// 30 + 12: unplaced coins count as money too.
	EXPECT_EQ(Sim->GetMoneyAmount(), 42);
	EXPECT_EQ(CountInventoryItemsOfType(*Db, Run(), uint32(EItemTypes::Food)), 9);
	EXPECT_EQ(Sim->GetHuntingAmmoCount(uint32(EItemTypes::Food)), 9);
	Run().ContractConfig.Modifiers.push_back({uint32(EContractModifierType::HuntingInfiniteAmmo), {}, {}});
	// The modifier replaces the count by a fixed 10000, whatever is carried.
	EXPECT_EQ(Sim->GetHuntingAmmoCount(uint32(EItemTypes::Food)), 10000);

	struct FCase
	{
		uint32 Shop;
		int32 StackCount;
		int32 BaseCost;
		uint32 Price;
	};
	// The price starts from StackCount times BaseCost: shop 1 turns 10 into 13 and 10 * 3 = 30
	// into 38, rounded to whole coins, while shop 0 leaves 33 and 3 as they are.
	for (const FCase& Case : {FCase{1, 1, 10, 13}, {0, 1, 33, 33}, {1, 10, 3, 38}, {0, 3, 1, 3}})
	{
		Run().Shop = Case.Shop;
		Db->Items[Wheel].StackCount = Case.StackCount;
		Db->Items[Wheel].BaseCost = Case.BaseCost;
		// A wagon has no stack size, so its base cost is set to the whole product and both prices
		// must agree.
		Db->Wagons[WagonRow].BaseCost = Case.StackCount * Case.BaseCost;
		EXPECT_EQ(Sim->GetItemPrice(Wheel), Case.Price) << Case.Shop << " " << Case.BaseCost;
		EXPECT_EQ(Sim->GetWagonPrice(WagonRow), Case.Price) << Case.Shop << " " << Case.BaseCost;
	}
}

TEST_F(FInventoryTest, FittingSkipsTheMovedEntry)
{
	Inventory() = {{Crate, 1, 0, 0, 0}, {Wheel, 1, 2, 0, 0}};
	EXPECT_FALSE(Sim->DoesItemFit(0, 0, 0, Block, -1, -1));
	// The last two arguments name an inventory entry and a cart entry to ignore, or -1 for none,
	// so that goods being moved do not block themselves.
	EXPECT_TRUE(Sim->DoesItemFit(0, 0, 0, Block, 0, -1));
	// One column to the right the block would also cover the wheel in column 2, which is not
	// ignored.
	EXPECT_FALSE(Sim->DoesItemFit(1, 0, 0, Block, 0, -1));
	EXPECT_FALSE(Sim->DoesItemFit(0, 0, 4, Single, 1, -1));
	// In the shop the cart fills the chosen wagon too, and the weakened and disabled cells of its layout are closed.
	Inventory().clear();
	Run().GameState = uint32(EGameState::Shop);
	Run().ShopWagon = WagonRow;
	Run().ShopCart = {{Wheel, 1, 2, 1, 0}};
	EXPECT_FALSE(Sim->DoesItemFit(2, 1, 0, Single, -1, -1));
	EXPECT_TRUE(Sim->DoesItemFit(2, 1, 0, Single, -1, 0));
	EXPECT_FALSE(Sim->DoesItemFit(3, 0, 0, Single, -1, -1));
	EXPECT_FALSE(Sim->DoesItemFit(0, 2, 0, Single, -1, -1));
	EXPECT_TRUE(Sim->DoesItemFit(3, 2, 0, Single, -1, -1));
}

TEST_F(FInventoryTest, GoodsCommands)
{
	auto Command = [](uint32 Type, uint32 A = 0, uint32 B = 0) { return Cmd(Type, A, B); };
	EXPECT_TRUE(Sim->ExecuteCommand(Command(48, Jerky, 12)));
	EXPECT_EQ(Inventory(), (std::vector<E>{{Jerky, 10, 0, 0, 0}, {Jerky, 2, 1, 0, 0}}));
	// A negative count is accepted as a command but changes nothing, so the 12 remain.
	EXPECT_TRUE(Sim->ExecuteCommand(Command(48, Jerky, uint32(-3))));
	EXPECT_EQ(CountInventoryItem(Inventory(), Jerky), 12);
	// The priority food is chosen only where the entry holds it.
	EXPECT_TRUE(Sim->ExecuteCommand(Command(56, Beans, 1)));
	EXPECT_EQ(Run().PriorityFood, (FPriorityFood{NoItem, -1, false}));
	EXPECT_TRUE(Sim->ExecuteCommand(Command(56, Jerky, 1)));
	EXPECT_EQ(Run().PriorityFood, (FPriorityFood{Jerky, 1, true}));
	Inventory().push_back({Coins, 5, U, U, 0});
	EXPECT_TRUE(Sim->ExecuteCommand(Command(16)));
	EXPECT_FALSE(Run().HasUnplacedItems());
	FSimCommand Option = Command(44, 3, 1);
	Option.SetPayload(std::string("bold"));
	EXPECT_TRUE(Sim->ExecuteCommand(Option));
	EXPECT_EQ(Run().AccessibilitySettings, (TMap<uint32, std::string>{{3, "bold"}}));
	// 0x100 is not zero, but its low byte is; sent without a text, it takes the option out again.
	EXPECT_TRUE(Sim->ExecuteCommand(Command(44, 3, 0x100)));
	EXPECT_TRUE(Run().AccessibilitySettings.empty());
	Run().RouteProgress = 4.0f;
	Db->GlobalGravestones.MaxLocalGravestones = 5;
	EXPECT_TRUE(Sim->ExecuteCommand(Command(37)));
	EXPECT_EQ(Run().Gravestone.size(), 1u);
}

// Random runs of the goods rules keep three things true: placed stacks never share a cell nor stand on a closed
// one, every unit added or removed is accounted for, and the priority-food position names a stack of that food.
TEST_F(FInventoryTest, RandomRulesKeepTheWagonSound)
{
	const uint32 Items[] = {Jerky, Beans, Coins, Wheel, Crate, Plough, Lantern};
	for (uint32 Seed = 1; Seed <= 60; ++Seed)
	{
		Rebuild();
		// Separate from the run's own generator, so the number of draws a rule makes does not
		// shift the sequence of steps.
		FSimRandom Dice(Seed);
		Run().Random = FSimRandom(Seed + 1000);
		std::map<uint32, int32> Expected;
		for (int32 Step = 0; Step < 40; ++Step)
		{
			const uint32 Item = Items[Dice.RandomRange(0, 6)];
			const int32 Count = Dice.RandomRange(1, 12);
			// Adding has two of the six outcomes, which keeps the wagon filling up against the
			// removals.
			switch (Dice.RandomRange(0, 5))
			{
			case 0:
			case 1:
				Sim->AddItem(Item, Count, true);
				Expected[Item] += Count;
				break;
			case 2:
				// The upper bound is included, so the index may be -1 or one past the last entry;
				// both must act as no choice.
				Sim->RemoveItems(Item, Count, Dice.RandomRange(-1, int32(Inventory().size())));
				// A removal takes no more than there is, so the expected count stops at 0.
				Expected[Item] = std::max(0, Expected[Item] - Count);
				break;
			case 3:
				// Expected is left alone: damage may push goods out of their cells but must not
				// lose any.
				Sim->DamageWagon(uint32(Dice.RandomRange(1, 3)), uint32(Dice.RandomRange(1, 3)), Dice.RandomRange(0, 1) == 1,
				                 Dice.RandomRange(-1, 4), Dice.RandomRange(-1, 3));
				break;
			case 4:
				// Has to run before the discard, while the unplaced entries can still be counted.
				for (const E& Entry : Inventory())
				{
					Expected[Entry.Item] -= Entry.IsPlaced() ? 0 : Entry.Count;
				}
				Sim->DiscardUnplacedItems();
				break;
			default:
				// An empty list would give the range 0 to -1.
				if (!Inventory().empty())
				{
					const int32 Index = Dice.RandomRange(0, int32(Inventory().size()) - 1);
					Run().PriorityFood = {Inventory()[size_t(Index)].Item, Index, true};
				}
				break;
			}
			FInventoryGrid Grid;
			// Starts from the cells the wagon itself leaves open; each placed stack is then tested
			// and only afterwards marked, so a later stack sharing a cell with it fails the test.
			BuildWagonGrid(*Db, Run(), Grid);
			for (const E& Entry : Inventory())
			{
				if (Entry.IsPlaced())
				{
					const FInventoryGrid& Shape = Db->ItemShapes[size_t(Db->Items[Entry.Item].Shape)].Shape;
					ASSERT_TRUE(CanPlaceShape(Entry.X, Entry.Y, Entry.Rotation, Shape, Grid)) << Seed << " step " << Step;
					MarkShape(Entry.X, Entry.Y, Entry.Rotation, Shape, Grid);
				}
			}
			for (uint32 Counted : Items)
			{
				ASSERT_EQ(CountInventoryItem(Inventory(), Counted), Expected[Counted]) << Seed << " step " << Step;
			}
			const FPriorityFood& Priority = Run().PriorityFood;
			// A negative position means that no entry is chosen, so there is nothing to compare.
			if (Priority.Position >= 0)
			{
				ASSERT_LT(size_t(Priority.Position), Inventory().size()) << Seed << " step " << Step;
				ASSERT_EQ(Inventory()[size_t(Priority.Position)].Item, Priority.Item) << Seed << " step " << Step;
			}
		}
	}
}
