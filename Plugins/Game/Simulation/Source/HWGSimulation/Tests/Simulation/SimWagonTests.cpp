/*
 * Checks how damage to single wagon cells changes the wagon, the goods standing on it and the
 * events that are posted. Each test writes the starting state straight into the run, calls the
 * simulation or one of the free damage functions, and then compares the damage list, the inventory
 * and what Take returns. The wagon is a grid of four columns and three rows kept as a flat list of
 * 12 damage types. Loops over cases call Rebuild first and set their own state afterwards, so the
 * order of those two steps matters.
 */
#include "Simulation/SimInventory.h"
#include "Simulation/SimWagon.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

#include <set>

using namespace GoodsTestWorld;

namespace
{
	constexpr uint32 None = uint32(EWagonDamageType::None);
	constexpr uint32 Weak = uint32(EWagonDamageType::Weakened);
	constexpr uint32 Open = uint32(EWagonDamageType::Exposed);
	constexpr uint32 Gone = uint32(EWagonDamageType::Disabled);

	// The using declaration settles which Run is meant, since both bases declare one: googletest's
	// Test has a private Run of its own, and without this line the name would be ambiguous.
	struct FWagonTest : ::testing::Test, FGoodsFixture
	{
		using FGoodsFixture::Run;

		// Turns the flat damage list into (column, row) pairs, four cells to a row: index 6 gives
		// 6 % 4 = 2 and 6 / 4 = 1, so (2, 1). The result is a set, so comparisons don't depend on
		// the order in which cells were damaged.
		std::set<std::pair<int32, int32>> CellsOf(uint32 Type)
		{
			std::set<std::pair<int32, int32>> Out;
			for (size_t Cell = 0; Cell < Run().WagonDamage.size(); ++Cell)
			{
				if (Run().WagonDamage[Cell] == Type)
				{
					Out.insert({int32(Cell % 4), int32(Cell / 4)});
				}
			}
			return Out;
		}
	};
}

TEST_F(FWagonTest, AWeakenedCellShakesLooseWhatStandsOnIt)
{
	Run().Inventory = {{Crate, 1, 1, 0, 0}, {Wheel, 1, 3, 2, 0}};
	EXPECT_TRUE(Sim->DamageWagon(Weak, 1, false, 1, 1));
	// A loosened entry keeps its old place as the bitwise complement: (1, 0) becomes (~1, ~0),
	// which is (-2, -1). Both coordinates turn negative, yet the former cell can still be worked
	// out. The crate is placed at (1, 0) but also stands on the damaged cell (1, 1).
	EXPECT_EQ(Run().Inventory, (std::vector<FInventoryEntry>{{Crate, 1, ~1, ~0, 0}, {Wheel, 1, 3, 2, 0}}));
	EXPECT_EQ(Take(ESimEventType::WagonDamageChanged),
	          (std::vector<FSimEvent>{FSimEvent(ESimEventType::WagonDamageChanged).SetU32(0, Weak).SetU32(2, 1).SetU32(3, 1)}));
	EXPECT_EQ(Take(ESimEventType::UnpackedInventoryChanged).size(), 1u);
	// Outside an event nothing starts.
	EXPECT_TRUE(Sim->Asked.empty());

	// An exposed cell holds goods still.
	Posted.clear();
	EXPECT_TRUE(Sim->DamageWagon(Open, 1, false, 3, 2));
	EXPECT_EQ(Run().Inventory[1], (FInventoryEntry{Wheel, 1, 3, 2, 0}));
	EXPECT_TRUE(Take(ESimEventType::UnpackedInventoryChanged).empty());
}

// The goods are lost only when the game is in an event, dropped-item events are on and the item's
// event is available. If one of the last two fails, the dynamite stays in the inventory and no
// mishap is counted.
TEST_F(FWagonTest, DroppedGoodsStartTheirEventsInAnEvent)
{
	struct FCase
	{
		const char* Name;
		bool bFlag;
		bool bAvailable;
		size_t Ran;
		uint32 Nitro;
		size_t Left;
	};
	for (const FCase& Case : {FCase{"the dynamite goes off", true, true, 1, 1, 1}, {"its event refuses", true, false, 0, 0, 2},
	                          {"dropped-item events are off", false, true, 0, 0, 2}})
	{
		Rebuild();
		Run().GameState = uint32(EGameState::Event);
		Sim->SetDroppedItemEventsEnabled(Case.bFlag);
		Sim->AvailableEvents = Case.bAvailable ? std::vector<uint32>{BlastEvent} : std::vector<uint32>{};
		Run().Inventory = {{Dynamite, 3, 2, 1, 0}, {Wheel, 1, 0, 0, 0}};
		// True in all three cases: the result reports the damage to the cell, not what became of
		// the goods.
		EXPECT_TRUE(Sim->DamageWagon(Gone, 1, false, 2, 1)) << Case.Name;
		EXPECT_EQ(Sim->Ran.size(), Case.Ran) << Case.Name;
		if (Case.Ran)
		{
			// The pending event ends with the damaged cell, (2, 1), and the whole stack of three
			// is taken away, not a single stick.
			EXPECT_EQ(Sim->Ran[0], (FPendingEvent{BlastEvent, ItemEventTrigger, 0, GridCellEventSource, 2, 1})) << Case.Name;
			EXPECT_EQ(Take(ESimEventType::InventoryUpdate)[0],
			          FSimEvent(ESimEventType::InventoryUpdate).SetU32(0, Dynamite).SetI32(1, -3));
		}
		EXPECT_EQ(Run().NitroDrops, Case.Nitro) << Case.Name;
		EXPECT_EQ(Run().Session.SessionNitroMishaps, Case.Nitro) << Case.Name;
		EXPECT_EQ(Run().Inventory.size(), Case.Left) << Case.Name;
	}
}

// At most four cells can be Weakened or Exposed together. With three exposed, a request for five
// therefore damages just one more. Disabled cells are left out of that count, but a wagon made up
// entirely of them has no undamaged cell to offer, so that case changes nothing either.
TEST_F(FWagonTest, DamageStopsAtTheLimit)
{
	struct FCase
	{
		const char* Name;
		std::vector<uint32> Before; // per cell
		uint32 Type;
		uint32 Count;
		uint32 Damaged;   // Weakened or Exposed cells after
		bool bChanged;
	};
	std::vector<uint32> FourExposed(12, None);
	std::fill(FourExposed.begin(), FourExposed.begin() + 4, Open);
	std::vector<uint32> ThreeExposed = FourExposed;
	ThreeExposed[3] = None;
	const std::vector<FCase> Cases = {
	    {"the limit already reached", FourExposed, Weak, 2, 4, false},
	    {"only as many as the limit leaves", ThreeExposed, Weak, 5, 4, true},
	    {"disabled cells do not count", std::vector<uint32>(12, Gone), Open, 1, 0, false},
	    {"a type of None is no damage", std::vector<uint32>(12, None), None, 3, 0, false},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Run().WagonDamage = Case.Before;
		// The coordinates -1, -1 name no start cell, so the expected totals must hold whichever
		// cells are drawn.
		EXPECT_EQ(Sim->DamageWagon(Case.Type, Case.Count, false, -1, -1), Case.bChanged) << Case.Name;
		EXPECT_EQ(CountDamagedWagonSlots(Run()), Case.Damaged) << Case.Name;
		EXPECT_EQ(Take(ESimEventType::WagonDamageChanged).size(), Case.bChanged ? 1u : 0u) << Case.Name;
	}
	// Switched off by the debug flag or by the contract.
	Rebuild();
	Run().bWagonDamageAllowed = false;
	EXPECT_FALSE(Sim->DamageWagon(Weak, 1, false, 0, 0));
	// Allowed again first, so that the second refusal can come only from the contract modifier.
	Run().bWagonDamageAllowed = true;
	Run().ContractConfig.Modifiers.push_back({uint32(EContractModifierType::DisableWagonDamage), {}, {}});
	EXPECT_FALSE(Sim->DamageWagon(Weak, 1, false, 0, 0));
	EXPECT_EQ(CountDamagedWagonSlots(Run()), 0u);
}

TEST_F(FWagonTest, ClusteredDamageGrowsFromItsCorner)
{
	// The cluster's shape depends on the generator, so the checks are properties that hold for
	// each seed rather than one fixed layout.
	for (uint32 Seed = 1; Seed <= 30; ++Seed)
	{
		Rebuild();
		Run().Random = FSimRandom(Seed);
		DamageWagonSlots(*Db, Run(), Open, 4, true, 0, 0);
		const std::set<std::pair<int32, int32>> Cells = CellsOf(Open);
		ASSERT_EQ(Cells.size(), 4u);
		EXPECT_TRUE(Cells.contains({0, 0}));
		// Each cell is next to another: the cluster is one piece, and nothing lies beyond three steps of the corner.
		for (const auto& [X, Y] : Cells)
		{
			// Four cells are the corner plus three more, and each added cell lies at most one step
			// further out, hence the bound of 3.
			EXPECT_LE(X + Y, 3);
			EXPECT_TRUE((X == 0 && Y == 0) || Cells.contains({X - 1, Y}) || Cells.contains({X + 1, Y}) ||
			            Cells.contains({X, Y - 1}) || Cells.contains({X, Y + 1}));
		}
	}
	// Scattered damage picks any undamaged cells, and stops when none is left.
	Run().WagonDamage.assign(12, Gone);
	// Indexes 5 and 10 are the cells (1, 1) and (2, 2), the only two free ones, so a request for
	// five ends after two.
	Run().WagonDamage[5] = None;
	Run().WagonDamage[10] = None;
	DamageWagonSlots(*Db, Run(), Weak, 5, false, -1, -1);
	EXPECT_EQ(CellsOf(Weak), (std::set<std::pair<int32, int32>>{{1, 1}, {2, 2}}));
	// A start cell already of the type costs nothing from the count.
	Run().WagonDamage.assign(12, None);
	// The one cell asked for goes to another place, which makes two weakened cells in total.
	Run().WagonDamage[0] = Weak;
	DamageWagonSlots(*Db, Run(), Weak, 1, true, 0, 0);
	EXPECT_EQ(CountWagonSlotsWithDamage(Run(), Weak), 2u);
	// A damage list of the wrong size is left alone.
	Run().WagonDamage.assign(11, None);
	DamageWagonSlots(*Db, Run(), Weak, 3, false, -1, -1);
	EXPECT_EQ(CountWagonSlotsWithDamage(Run(), Weak), 0u);
}

TEST_F(FWagonTest, ChangingCellTypes)
{
	// Exposed cells are 0, 1 and 11, and cell 5 is already weakened, so the change gives 3 + 1 =
	// 4. Only the wheel on cell 0 shakes loose; the one at (2, 0) stands on an undamaged cell.
	Run().WagonDamage = {Open, Open, None, None, None, Weak, None, None, None, None, None, Open};
	Run().Inventory = {{Wheel, 1, 0, 0, 0}, {Wheel, 1, 2, 0, 0}};
	Sim->ChangeWagonSlotTypes(Open, Weak);
	EXPECT_EQ(CountWagonSlotsWithDamage(Run(), Weak), 4u);
	EXPECT_EQ(Run().Inventory, (std::vector<FInventoryEntry>{{Wheel, 1, ~0, ~0, 0}, {Wheel, 1, 2, 0, 0}}));
	// One event for each type whose count changed: value 1 is the count before, value 2 the count
	// after, and value 3 is 1 where the count rose and 0 where it fell.
	EXPECT_EQ(Take(ESimEventType::WagonDamageChanged),
	          (std::vector<FSimEvent>{
	              FSimEvent(ESimEventType::WagonDamageChanged).SetU32(0, Open).SetU32(1, 3).SetU32(2, 0).SetU32(3, 0),
	              FSimEvent(ESimEventType::WagonDamageChanged).SetU32(0, Weak).SetU32(1, 1).SetU32(2, 4).SetU32(3, 1)}));
	Posted.clear();
	// Four weakened cells exist here, so Weak to Gone is turned down for its target, not for want
	// of cells. The first and third pairs find no cell of their source type.
	for (const auto& [From, To] : {std::pair{Open, Weak}, {Weak, Gone}, {Gone, None}, {Weak, Weak}})
	{
		Sim->ChangeWagonSlotTypes(From, To);
	}
	EXPECT_TRUE(Posted.empty());
	EXPECT_EQ(CountWagonSlotsWithDamage(Run(), Weak), 4u);
}

TEST_F(FWagonTest, RevalidatingInTheShop)
{
	Run().GameState = uint32(EGameState::Shop);
	Run().ShopWagon = WagonRow;
	// The shop's wagon closes (3, 0) and (0, 2) by its layout.
	Run().Inventory = {{Wheel, 1, 3, 0, 0}, {Wheel, 1, 1, 1, 0}};
	Run().ShopCart = {{Wheel, 1, 1, 1, 0}, {Wheel, 1, 0, 2, 0}, {Wheel, 1, 2, 2, 0}};
	FInventoryGrid Grid;
	EXPECT_TRUE(RevalidateItemPositions(*Db, Run(), Grid));
	// Goods on a closed cell get -999, which, unlike the complement used for shaken goods, keeps
	// no trace of the old place.
	EXPECT_EQ(Run().Inventory, (std::vector<FInventoryEntry>{{Wheel, 1, -999, -999, 0}, {Wheel, 1, 1, 1, 0}}));
	// The first cart wheel loses (1, 1) to the inventory wheel already there, the second stood on
	// a closed cell, and the third keeps its place.
	EXPECT_EQ(Run().ShopCart,
	          (std::vector<FInventoryEntry>{{Wheel, 1, -999, -999, 0}, {Wheel, 1, -999, -999, 0}, {Wheel, 1, 2, 2, 0}}));
	// A second pass finds nothing more to move: entries already at -999 don't count as a change.
	EXPECT_FALSE(RevalidateItemPositions(*Db, Run(), Grid));
}

TEST_F(FWagonTest, DebugCommandsForGoodsAndCells)
{
	auto Debug = [](uint32 Type, uint32 A = 0, uint32 B = 0, uint32 C = 0) { return FSimDebugCommand{Type, A, B, C}; };
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(0, Jerky, 4)));
	EXPECT_EQ(CountInventoryItem(Run().Inventory, Jerky), 4);
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(1, Jerky, 3)));
	EXPECT_EQ(CountInventoryItem(Run().Inventory, Jerky), 1);
	EXPECT_FALSE(Sim->ExecuteDebugCommand(Debug(0, 99, 1)));
	// Damage one cell of a type from (2, 1), then turn exposed cells into weakened ones.
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(22, Open, 2, 1)));
	EXPECT_EQ(CellsOf(Open), (std::set<std::pair<int32, int32>>{{2, 1}}));
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(21)));
	EXPECT_EQ(CellsOf(Weak), (std::set<std::pair<int32, int32>>{{2, 1}}));
	// The command is accepted although no cell becomes disabled, so its result doesn't tell
	// whether damage was done.
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(22, Gone, 0, 0)));
	EXPECT_EQ(CountWagonSlotsWithDamage(Run(), Gone), 0u);
	// None mends the weakened cell with the spare wheel; a type past the table is refused.
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(22, None, 2, 1)));
	EXPECT_TRUE(CellsOf(Weak).empty());
	EXPECT_FALSE(Sim->ExecuteDebugCommand(Debug(23)));
}
