// The world node rules family by family over the goods world: inventory and money, wagon and oxen, weather and sky,
// world and unlocks, reports and sounds. Each case runs a one- or two-node event graph in an instance of its own.

#include "EventFlowTestWorld.h"
#include "GoodsTestWorld.h"

#include "Events/EventFunctionCodes.h"
#include "Events/EventJourneyNodeRecords.h"
#include "Events/EventNodeTypes.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimWagon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace GoodsTestWorld;

namespace
{
	// Values of a cell in WagonDamage; 0 is a whole slot.
	constexpr uint32 Weakened = 1, Exposed = 2, Disabled = 3;
	// How a node applies its value: add it, make it the new total, or take it as a percentage of
	// what is there.
	constexpr uint32 Add = 0, Set = 1, Percent = 2;
	constexpr uint32 EventId = 1;

	/** The goods fixture with an event graph of its own; the event's id is 1 and it may always start. */
	struct FNodeWorld : FGoodsFixture
	{
		FEventInstance Instance;
		/** Called on the started instance before its nodes run: what the code that starts such events sets. */
		std::function<void(FEventInstance&)> OnStart;

		FNodeWorld()
		{
			// The two fixed constants every function array starts with: 0 at index 0, 1 at index 2.
			Events.FunctionCode = {uint32(EEventFunctionCode::Integer), 0, uint32(EEventFunctionCode::Integer), 1};
			Sim->AvailableEvents = {EventId};
		}

		// Returns the index of the new constant, not its value. Node fields that are evaluated
		// when the node runs take such an index, so a field left at 0 reads the fixed constant 0.
		uint32 Constant(int32 Value) { return EventFlowTest::AddConstant(Events, Value); }

		// Adds a node and returns its index. Next has to be an index already handed out, so the
		// tests build a graph from its last node back to its first; Next 0 ends the event.
		template <typename TRecord>
		uint32 Node(EEventNodeType Type, const TRecord& Record, uint32 Next = 0)
		{
			// Index 0 has to be taken before the first real node is added, otherwise that node
			// would get the index that means the end of the event.
			if (Events.Nodes.empty())
			{
				Events.Nodes.emplace_back(); // node 0 ends an event
			}
			return EventFlowTest::AddNode(Events, Type, Record, Next);
		}
		uint32 Node(EEventNodeType Type, uint32 Next = 0) { return Node(Type, FEventNodeNoFields{}, Next); }

		/** Runs the graph from Start to its end in Into (the fixture's own instance unless given). */
		void Play(uint32 Start, uint32 Locals = 0, FPendingEvent Request = {EventId, 5, 0, 0, 0, 0},
		         FEventInstance* Into = nullptr)
		{
			// Only the event definition is replaced. Nodes and constants from earlier calls stay,
			// so one world can play many graphs in turn and indexes already handed out remain
			// valid.
			Events.Events.clear();
			FEventDefinition Event;
			Event.Id = EventId;
			Event.StartNode = Start;
			Event.Locals.resize(Locals);
			Events.Events.push_back(Event);
			FEventInstance& Target = Into != nullptr ? *Into : Instance;
			// In a helper this ends Play only; the test that called it goes on to its own checks.
			ASSERT_TRUE(Sim->GetEventFlowState()->StartEventIn(Request, Target));
			// The hook comes after the start and before the first step, so that the first node
			// already sees what it sets.
			if (OnStart)
			{
				OnStart(Target);
			}
			Sim->GetEventFlowState()->StepEventIn(Target);
		}
		template <typename TRecord>
		void PlayOne(EEventNodeType Type, const TRecord& Record, uint32 Locals = 0)
		{
			Play(Node(Type, Record), Locals);
		}

		// Take leaves the posted events in place, so counts add up over several plays of one world
		// until Posted is cleared. It also lets a test count a type first and then take the same
		// events to look into them.
		uint32 Count(ESimEventType Type) const { return uint32(Take(Type).size()); }
	};

	int32 Held(const FNodeWorld& W, uint32 Item)
	{
		return CountInventoryItem(W.Sim->GetRunState().Inventory, Item);
	}
}

// ---- Inventory and money -----------------------------------------------------------------------------------------

TEST(WorldNodes, ItemChangesByAmountTotalAndShare)
{
	// A money value is divided by 100 and rounded with halves away from zero: 250 is 2.5 and gives
	// 3, 249 gives 2, -50 gives -1. A percentage is not in hundredths, even for money, and it is
	// the new total that is rounded: 50 % of 7 is 3.5, so 4 remain, and 150 % is 10.5, so 11.
	struct FCase
	{
		const char* Name;
		uint32 Item;
		uint32 Type;
		int32 Value;
		int32 Start;
		int32 Expected;
	} Cases[] = {
	    {"money in hundredths: +250 adds 3", Coins, Add, 250, 10, 13},
	    {"-250 removes 3", Coins, Add, -250, 10, 7},
	    {"+249 adds 2", Coins, Add, 249, 10, 12},
	    {"-50 removes 1, halves away from zero", Coins, Add, -50, 10, 9},
	    {"+49 adds nothing", Coins, Add, 49, 10, 10},
	    {"money set to 500 hundredths", Coins, Set, 500, 10, 5},
	    {"50 % of 7 removes 3", Coins, Percent, 50, 7, 4},
	    {"Set 0 removes the whole stack", Jerky, Set, 0, 7, 0},
	    {"Set to the total does nothing", Jerky, Set, 7, 7, 7},
	    {"150 % of 7", Jerky, Percent, 150, 7, 11},
	    {"adding to nothing", Beans, Add, 3, 0, 3},
	    {"removing more than there is", Jerky, Add, -20, 7, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		// A start of 0 means no stack at all, not a stack with a count of 0.
		if (Case.Start > 0)
		{
			W.Run().Inventory = {FGoodsFixture::Entry(Case.Item, Case.Start, -1, -1)};
		}
		// The changes lie in a table of their own; the node names a run of rows in it by first
		// index and count.
		W.Events.InventoryChanges = {{Case.Item, W.Constant(Case.Value), Case.Type}};
		// From here to the end of the loop body this name hides the constant Set, which the case
		// table has already used.
		FSetInventoryNode Set;
		Set.FirstChange = 0;
		Set.ChangeCount = 1;
		W.Posted.clear();
		W.PlayOne(EEventNodeType::SetInventory, Set);
		EXPECT_EQ(Held(W, Case.Item), Case.Expected) << Case.Name;
		const std::vector<FSimEvent> Updates = W.Take(ESimEventType::InventoryUpdate);
		// A node that leaves the count as it was must stay silent. For a change there is one
		// update, and its word 1 is the signed amount really applied: asking for 20 less of 7
		// reports -7.
		ASSERT_EQ(Updates.size(), Case.Expected != Case.Start ? 1u : 0u) << Case.Name;
		if (!Updates.empty())
		{
			EXPECT_EQ(Updates[0].GetI32(1), Case.Expected - Case.Start) << Case.Name;
		}
	}
}

TEST(WorldNodes, ItemChangesByIdFindTheRowOfTheId)
{
	// Only 77 has a row in the lookup below, so 78 stands for an id the run does not know. The
	// inventory must then stay without even an empty stack.
	for (const uint32 Guid : {77u, 78u})
	{
		FNodeWorld W;
		W.Run().ItemGuidLookup = {{77, Beans}};
		FSetInventoryByIDNode ById;
		ById.GUID = W.Constant(int32(Guid));
		ById.Count = W.Constant(4);
		ById.Type = Add;
		W.PlayOne(EEventNodeType::SetInventoryByID, ById);
		EXPECT_EQ(Held(W, Beans), Guid == 77 ? 4 : 0) << Guid;
		EXPECT_EQ(W.Run().Inventory.size(), Guid == 77 ? 1u : 0u) << Guid << ": an unknown id changes nothing";
	}
}

TEST(WorldNodes, DamageToTheGoods)
{
	// Exposed cells are indexes into the wagon's 4 x 3 grid, counted row by row as Y * 4 + X.
	// Cells 0 and 4 are (0, 0) and (0, 1), both under the jerky, and cell 3 is (3, 0), under the
	// dynamite.
	struct FCase
	{
		const char* Name;
		uint32 Type; // EInventoryDamageType
		int32 Scale;
		std::vector<uint32> ExposedCells;
		bool bBlastAvailable;
		int32 Jerky;    // placed at (0, 0), a 2 x 3 block here; 10 at the start
		int32 Beans;    // unplaced; 10
		int32 Dynamite; // placed at (3, 0); 4
		int32 Local;
		uint32 Blasts; // dropped-item events run
	};
	// Slot damage takes 50 % once for each exposed cell under a stack and once for an unplaced
	// stack, rounding the loss: jerky goes 10, 5, 2, beans 10, 5, and the local gets 8 + 5 = 13.
	// At half the scale the share is 25 %, and 2.5 of 10 is a loss of 3. River loss at scale 50
	// turns the jerky's 40 % into 20 %, which is 2 of 10.
	const FCase Cases[] = {
	    {"no exposed cell: only the unplaced stack", 0, 100, {}, true, 10, 5, 4, 5, 0},
	    {"two exposed cells under the block: two steps", 0, 100, {0, 4}, true, 2, 5, 4, 13, 0},
	    {"half the scale", 0, 50, {0}, true, 7, 7, 4, 6, 0},
	    {"dynamite on an exposed cell blows up whole", 0, 100, {3}, true, 10, 5, 0, 9, 1},
	    {"its event cannot start: only the loss", 0, 100, {3}, false, 10, 5, 2, 7, 0},
	    {"river loss by each item's share", 1, 50, {}, true, 8, 10, 4, 2, 0},
	    {"general damage takes everything", 2, 100, {}, true, 0, 0, 0, 24, 0},
	    {"a scale below 1 does nothing", 2, 0, {}, true, 10, 10, 4, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		// The jerky needs a shape of several cells, so that more than one exposed cell can lie
		// under the same stack.
		W.Db->Items[Jerky].Shape = int32(Block);
		W.Db->Items[Jerky].SlotDamagePercent = 50;
		W.Db->Items[Beans].SlotDamagePercent = 50;
		W.Db->Items[Dynamite].SlotDamagePercent = 50;
		W.Db->Items[Jerky].RiverLossPercent = 40;
		W.Db->Items[Beans].RiverLossPercent = 0;
		for (EItem Item : {Jerky, Beans, Dynamite})
		{
			W.Db->Items[Item].GeneralDamagePercent = 100;
		}
		// Whether the blast event can start decides the dynamite's loss: with it the whole stack
		// of 4 goes, without it the usual 50 %, which is 2.
		if (Case.bBlastAvailable)
		{
			W.Sim->AvailableEvents.push_back(BlastEvent);
		}
		FSimRunState& State = W.Run();
		for (const uint32 Cell : Case.ExposedCells)
		{
			State.WagonDamage[Cell] = Exposed;
		}
		State.Inventory = {FGoodsFixture::Entry(Jerky, 10, 0, 0), FGoodsFixture::Entry(Beans, 10, -999, -999),
		                   FGoodsFixture::Entry(Dynamite, 4, 3, 0)};
		FDamageInventoryNode Damage;
		Damage.Type = Case.Type;
		Damage.ScalePercent = W.Constant(Case.Scale);
		// This is the number of a local, not a constant: the node writes the total lost into slot
		// 0, so the event is played with one local.
		Damage.ReturnItemCount = 0;
		W.PlayOne(EEventNodeType::DamageInventory, Damage, 1);
		EXPECT_EQ(Held(W, Jerky), Case.Jerky) << Case.Name;
		EXPECT_EQ(Held(W, Beans), Case.Beans) << Case.Name;
		EXPECT_EQ(Held(W, Dynamite), Case.Dynamite) << Case.Name;
		EXPECT_EQ(W.Instance.LocalValues[0], Case.Local) << Case.Name;
		ASSERT_EQ(W.Sim->Ran.size(), Case.Blasts) << Case.Name;
		if (Case.Blasts != 0)
		{
			// The blast is requested with the dynamite's own cell, (3, 0), as its source, so that
			// the event knows where it happened.
			EXPECT_EQ(W.Sim->Ran[0], (FPendingEvent{BlastEvent, ItemEventTrigger, 0, GridCellEventSource, 3, 0}))
			    << Case.Name;
		}
		for (const FInventoryEntry& Entry : State.Inventory)
		{
			EXPECT_GT(Entry.Count, 0) << Case.Name << ": emptied stacks are gone";
		}
	}
}

// The slot for the result is checked before any goods are touched: the beans stay at 10 although
// general damage at 100 % would take them all.
TEST(WorldNodes, DamageWithNoRoomForItsResultEndsTheEventThere)
{
	FNodeWorld W;
	W.Run().Inventory = {FGoodsFixture::Entry(Beans, 10, -1, -1)};
	FCountNode Survivors;
	Survivors.Count = W.Constant(3);
	FDamageInventoryNode Damage;
	Damage.Type = 2;
	Damage.ScalePercent = W.Constant(100);
	Damage.ReturnItemCount = 1; // the event has one local, slot 0
	W.Db->Items[Beans].GeneralDamagePercent = 100;
	// The survivors node only serves as a probe behind the damage node: had the event gone on, the
	// run would have gained 3 survivors. Ending here also sets the current node back to 0.
	W.Play(W.Node(EEventNodeType::DamageInventory, Damage, W.Node(EEventNodeType::AddSurvivors, Survivors)), 1);
	EXPECT_EQ(Held(W, Beans), 10);
	EXPECT_EQ(W.Run().Survivors, 0) << "nothing after the node runs";
	EXPECT_EQ(W.Instance.CurrentNode, 0u);
}

TEST(WorldNodes, UnpackingAndPacking)
{
	FNodeWorld W;
	FSimRunState& State = W.Run();
	// The position -999, -999 marks a stack that is not placed in the wagon. The jerky lies
	// between the crates so that the checks can tell whether packing goes on past a stack that
	// finds no room. Posted is cleared because the counts below would otherwise include earlier
	// plays.
	const auto Reset = [&] {
		State.Inventory = {FGoodsFixture::Entry(Crate, 1, -999, -999), FGoodsFixture::Entry(Crate, 1, -999, -999),
		                   FGoodsFixture::Entry(Jerky, 3, -999, -999), FGoodsFixture::Entry(Crate, 1, -999, -999)};
		W.Posted.clear();
	};
	Reset();
	W.PlayOne(EEventNodeType::InventoryAutoPack, FInventoryAutoPackNode{});
	// Two 2 x 3 crates fill the 4 x 3 wagon: the jerky and the third crate find no room.
	EXPECT_EQ(State.Inventory[0], FGoodsFixture::Entry(Crate, 1, 0, 0));
	// The second crate starts at column 2, right beside the first, which covers columns 0 and 1
	// over all three rows.
	EXPECT_EQ(State.Inventory[1], FGoodsFixture::Entry(Crate, 1, 2, 0));
	EXPECT_EQ(State.Inventory[2], FGoodsFixture::Entry(Jerky, 3, -999, -999));
	EXPECT_EQ(State.Inventory[3], FGoodsFixture::Entry(Crate, 1, -999, -999));
	EXPECT_EQ(W.Count(ESimEventType::UnpackedInventoryChanged), 1u);

	Reset();
	// With bHasItem set only stacks of Item are considered, so the jerky gets the corner although
	// a crate comes before it in the list.
	FInventoryAutoPackNode OnlyJerky;
	OnlyJerky.bHasItem = 1;
	OnlyJerky.Item = Jerky;
	W.PlayOne(EEventNodeType::InventoryAutoPack, OnlyJerky);
	EXPECT_EQ(State.Inventory[2], FGoodsFixture::Entry(Jerky, 3, 0, 0)) << "the filter packs the jerky alone";
	EXPECT_FALSE(State.Inventory[0].IsPlaced());

	// Called for its clearing of Posted; the inventory it sets is replaced at once by a wagon that
	// two crates already fill.
	Reset();
	State.Inventory = {FGoodsFixture::Entry(Crate, 1, 0, 0), FGoodsFixture::Entry(Crate, 1, 2, 0),
	                   FGoodsFixture::Entry(Crate, 1, -999, -999)};
	W.PlayOne(EEventNodeType::InventoryAutoPack, FInventoryAutoPackNode{});
	EXPECT_EQ(W.Count(ESimEventType::UnpackedInventoryChanged), 0u) << "nothing placed, nothing posted";

	// Two of the three stacks are placed. Asking for 1 leaves one of them in the wagon, and asking
	// for 5 unpacks both and stops there; either way one notice covers the whole node.
	for (const int32 Count : {1, 5})
	{
		State.Inventory = {FGoodsFixture::Entry(Jerky, 3, 0, 0), FGoodsFixture::Entry(Beans, 3, 1, 0),
		                   FGoodsFixture::Entry(Coins, 3, -999, -999)};
		W.Posted.clear();
		FCountNode Unpack;
		Unpack.Count = W.Constant(Count);
		W.PlayOne(EEventNodeType::InventoryUnpack, Unpack);
		uint32 Placed = 0;
		for (const FInventoryEntry& Entry : State.Inventory)
		{
			Placed += Entry.IsPlaced();
		}
		EXPECT_EQ(Placed, Count == 1 ? 1u : 0u) << Count;
		EXPECT_EQ(W.Count(ESimEventType::UnpackedInventoryChanged), 1u) << Count;
	}
	// The last pass has left no stack placed, so discarding what is unpacked empties the
	// inventory.
	W.PlayOne(EEventNodeType::InventoryUnpackDiscard, FEventNodeNoFields{});
	EXPECT_TRUE(State.Inventory.empty());
}

TEST(WorldNodes, AGravestoneGivesOnlyWhatALocalDropCouldHold)
{
	// The index selects from the online list or the local one, depending on bOnline. Index 2 lies
	// past the two online records, and then nothing is given, counted, removed or posted.
	struct FCase
	{
		const char* Name;
		bool bOnline;
		uint32 Index;
		bool bConsumed;
	} Cases[] = {{"a downloaded record", true, 1, true},
	             {"a local one", false, 0, true},
	             {"an index past the list", true, 2, false}};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		// The food cap covers all food together and is used up in list order: 30 jerky leave room
		// for 10 of the 30 beans. The other caps are per item, so 9 lanterns become 2, and the
		// nuggets' limit of 50 does not make their negative count valid.
		W.Db->GlobalGravestones.MaxFoodDrop = 40;
		W.Db->Items[Lantern].GravestoneMaxDropCount = 2;
		W.Db->Items[Nuggets].GravestoneMaxDropCount = 50;
		FSimRunState& State = W.Run();
		// The wheel in this record shows a mix-up: if it were consumed instead of Rich, the run
		// would hold a wheel.
		const FGravestoneDrop Kept{0, 1, 5.0f, {{Wheel, 1}}};
		const FGravestoneDrop Rich{0, 1, 9.0f,
		                           {{Jerky, 30}, {Beans, 30}, {999, 5}, {Wheel, 0}, {Nuggets, -3}, {Lantern, 9}}};
		State.OnlineGravestone = {Kept, Rich};
		State.Gravestone = {Rich};
		State.bGravestoneShownOnline = Case.bOnline;
		State.GravestoneShown = Case.Index;
		W.PlayOne(EEventNodeType::ConsumeGravestone, FEventNodeNoFields{});
		EXPECT_EQ(Held(W, Jerky), Case.bConsumed ? 30 : 0) << Case.Name;
		EXPECT_EQ(Held(W, Beans), Case.bConsumed ? 10 : 0) << Case.Name << ": the food in all is capped";
		EXPECT_EQ(Held(W, Lantern), Case.bConsumed ? 2 : 0) << Case.Name;
		EXPECT_EQ(Held(W, Nuggets), 0) << Case.Name;
		EXPECT_EQ(Held(W, Wheel), 0) << Case.Name;
		EXPECT_EQ(State.GravestonesConsumed, Case.bConsumed ? 1u : 0u) << Case.Name;
		// Three records exist at the start, two online and one local; consuming removes the one
		// that was shown and no other.
		EXPECT_EQ(State.OnlineGravestone.size() + State.Gravestone.size(), Case.bConsumed ? 2u : 3u) << Case.Name;
		if (Case.bOnline && Case.bConsumed)
		{
			EXPECT_EQ(State.OnlineGravestone, std::vector<FGravestoneDrop>{Kept}) << Case.Name;
		}
		const std::vector<FSimEvent> Consumed = W.Take(ESimEventType::GravestoneConsumed);
		ASSERT_EQ(Consumed.size(), Case.bConsumed ? 1u : 0u) << Case.Name;
		if (Case.bConsumed)
		{
			EXPECT_EQ(Consumed[0].GetU32(0), uint32(Case.bOnline)) << Case.Name;
			EXPECT_EQ(Consumed[0].GetI32(1), int32(Case.Index)) << Case.Name;
		}
	}
}

TEST(WorldNodes, ATradeCountsAndFeedsTheCantEatAchievement)
{
	constexpr uint32 CantEat = 3;
	// Progress grows by the amount of flour spent, here 3, and not by what is gained. The trade
	// itself counts even when both amounts are 0.
	struct FCase
	{
		int32 Spent;
		int32 Gain;
		uint32 Progress;
	} Cases[] = {{3, 1, 3}, {0, 2, 0}, {0, 0, 0}};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Db->GuidebookAchievements.resize(4);
		// A target far above the amounts used keeps the achievement open, so its progress reads as
		// the plain sum.
		W.Db->GuidebookAchievements[CantEat].Target = 100;
		W.Db->GlobalAchievementsSettings.CantEatItem = int32(Flour);
		W.Db->GlobalAchievements.CantEatIt = int32(CantEat);
		// Trades name items by id. Only 41 has a row here, so the gained item, 42, is unknown to
		// the run, and the trade must still count.
		W.Run().ItemGuidLookup = {{41, Flour}};
		FSetTradeDoneNode Trade;
		Trade.ItemSpent = W.Constant(41);
		Trade.CountSpent = W.Constant(Case.Spent);
		Trade.ItemGain = W.Constant(42);
		Trade.CountGain = W.Constant(Case.Gain);
		W.PlayOne(EEventNodeType::SetTradeDone, Trade);
		EXPECT_EQ(W.Run().TradeCount, 1u) << Case.Spent;
		EXPECT_EQ(GetAchievementProgress(CantEat, W.Run(), *W.Db), Case.Progress) << Case.Spent;
	}
}

// ---- Wagon and oxen ----------------------------------------------------------------------------------------------

TEST(WorldNodes, OxenAndTheirExhaustion)
{
	// Both numbers are kept in range: oxen between 0 and the 4 the wagon takes, exhausted between
	// 0 and the oxen there are. Set 9 therefore stays at 4, 1 + 10 exhausted becomes 4, and 1 - 5
	// becomes 0. Losing the last ox also brings the exhausted count down to 0.
	struct FCase
	{
		const char* Name;
		uint32 Type;
		int32 Value;
		bool bExhaustion;
		uint32 Oxen;      // afterwards; 4 and 1 exhausted at the start
		uint32 Exhausted; // afterwards
		uint32 BrokenDown; // EBreakDown afterwards
	} Cases[] = {
	    {"one ox less", Add, -1, false, 3, 1, 0},
	    {"no more than the wagon takes", Set, 9, false, 4, 1, 0},
	    {"half the team", Percent, 50, false, 2, 1, 0},
	    {"the last ox lost breaks the wagon down", Set, 0, false, 0, 0, uint32(EBreakDown::NoOxen)},
	    {"three exhausted", Set, 3, true, 4, 3, 0},
	    {"no more exhausted than oxen", Add, 10, true, 4, 4, 0},
	    {"never below none", Add, -5, true, 4, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Run().OxenExhaustedCount = 1;
		FSetOxenNode Oxen;
		Oxen.Type = Case.Type;
		Oxen.Value = W.Constant(Case.Value);
		Oxen.IsExhaustion = Case.bExhaustion;
		W.PlayOne(EEventNodeType::SetOxen, Oxen);
		EXPECT_EQ(W.Run().OxenCount, Case.Oxen) << Case.Name;
		EXPECT_EQ(W.Run().OxenExhaustedCount, Case.Exhausted) << Case.Name;
		EXPECT_EQ(W.Run().BrokenDown.State, Case.BrokenDown) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::OxenCountChanged), Case.Oxen != 4 ? 1u : 0u) << Case.Name;
		// The notice is tied to a node that sets exhaustion. When the last ox is lost the
		// exhausted count falls from 1 to 0 as well, but no notice of that is expected.
		EXPECT_EQ(W.Count(ESimEventType::OxenExhaustedChanged), Case.bExhaustion && Case.Exhausted != 1 ? 1u : 0u)
		    << Case.Name;
	}
}

TEST(WorldNodes, BreakdownsComeOneAtATime)
{
	// These are breakdown states; in this test Wheel hides the item of the same name.
	constexpr uint32 None = 0, Wheel = uint32(EBreakDown::WagonWheel), Axle = uint32(EBreakDown::WagonAxle);
	// A change needs a whole wagon on one side: from none to broken, or from broken back to none.
	// Only the first of these raises the count of breakdowns.
	struct FCase
	{
		const char* Name;
		uint32 From;
		uint32 To;
		bool bAllowed;
		bool bContractForbids;
		uint32 Expected;
		uint32 Breakdowns;
	} Cases[] = {
	    {"a wheel breaks", None, Wheel, true, false, Wheel, 1},
	    {"between two breakdowns nothing happens", Wheel, Axle, true, false, Wheel, 0},
	    {"a repair", Wheel, None, true, false, None, 0},
	    {"the same state", Wheel, Wheel, true, false, Wheel, 0},
	    {"breakdowns switched off", None, Wheel, false, false, None, 0},
	    {"the contract forbids them", None, Wheel, true, true, None, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		FSimRunState& State = W.Run();
		State.BrokenDown.State = Case.From;
		State.bBreakdownsAllowed = Case.bAllowed;
		// A year and the seconds into it. The extra 100 seconds show that the start day is the
		// number of whole days, 40.
		State.DateTime = {1850, 86400 * 40 + 100};
		// The modifier alone must be enough, so this case leaves bBreakdownsAllowed true.
		if (Case.bContractForbids)
		{
			FActiveContractModifier Forbid;
			Forbid.Type = uint32(EContractModifierType::DisableWagonBreakdowns);
			State.ContractConfig.Modifiers.push_back(Forbid);
		}
		FSetBrokenDownNode Break;
		Break.State = Case.To;
		W.PlayOne(EEventNodeType::SetBrokenDown, Break);
		EXPECT_EQ(State.BrokenDown.State, Case.Expected) << Case.Name;
		EXPECT_EQ(State.BreakdownCount, Case.Breakdowns) << Case.Name;
		// A repair counts as a change too: it is posted, and it stamps the start day and the days
		// to recover just as a breakdown does.
		const bool bChanged = Case.Expected != Case.From;
		ASSERT_EQ(W.Count(ESimEventType::BreakDownChanged), bChanged ? 1u : 0u) << Case.Name;
		if (bChanged)
		{
			EXPECT_EQ(State.BrokenDown.StartDay, 40) << Case.Name;
			EXPECT_EQ(State.BrokenDown.RecoverDays, 3) << Case.Name;
			EXPECT_EQ(W.Take(ESimEventType::BreakDownChanged)[0].GetU32(1), Case.To) << Case.Name;
		}
	}
}

TEST(WorldNodes, SlotRepairsByHandAndByEvent)
{
	constexpr uint32 Toolbox = Wheel; // the wheel stands in as the toolbox here
	// By hand, only weakened and exposed slots can be mended. The toolbox differs from other items
	// on a weakened slot alone, which it turns into an exposed one.
	struct FCase
	{
		const char* Name;
		uint32 X, Y;
		uint32 Item;
		bool bRepaired;
		uint32 Slot; // afterwards
	} Cases[] = {
	    {"the toolbox leaves a weakened slot exposed", 0, 0, Toolbox, true, Exposed},
	    {"any other item mends it", 0, 0, Crate, true, 0},
	    {"an exposed slot is mended whatever the item", 1, 0, Toolbox, true, 0},
	    {"a disabled slot is refused", 2, 0, Crate, false, Disabled},
	    {"a whole slot is refused", 3, 0, Crate, false, 0},
	    {"outside the wagon", 4, 0, Crate, false, 0},
	    {"below the wagon", 0, 3, Crate, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Db->GlobalItems.Toolbox = int32(Toolbox);
		FSimRunState& State = W.Run();
		State.WagonDamage[0] = Weakened;
		// Cell 4 is (0, 1), but it is also the index that X = 4, Y = 0 would work out to. Damaging
		// it makes the case outside the wagon meaningful: without a check on X, that repair would
		// wrap into the next row and succeed.
		State.WagonDamage[4] = Weakened;
		State.WagonDamage[1] = Exposed;
		State.WagonDamage[2] = Disabled;
		// Coordinates outside the grid have no cell to read, so the test uses 0 for them.
		const uint32 Was = Case.X < 4 && Case.Y < 3 ? State.WagonDamage[Case.Y * 4 + Case.X] : 0;
		EXPECT_EQ(W.Sim->RepairWagonSlot(Case.X, Case.Y, Case.Item), Case.bRepaired) << Case.Name;
		if (Case.X < 4 && Case.Y < 3)
		{
			EXPECT_EQ(State.WagonDamage[Case.Y * 4 + Case.X], Case.Slot) << Case.Name;
		}
		const std::vector<FSimEvent> Changed = W.Take(ESimEventType::WagonDamageChanged);
		ASSERT_EQ(Changed.size(), Case.bRepaired ? 1u : 0u) << Case.Name;
		if (Case.bRepaired)
		{
			// The state is read after the repair, so the slot that left its kind is added back. Of
			// two weakened slots, 1 is left and Before is 2, and the event must carry the kind, 2
			// and 1. The toolbox case posts for the weakened kind only, although an exposed slot
			// appears.
			const uint32 Before = CountWagonSlotsWithDamage(State, Was) + (Case.Slot == Was ? 0 : 1);
			EXPECT_EQ(Changed[0].GetU32(0), Was) << Case.Name;
			EXPECT_EQ(Changed[0].GetU32(1), Before) << Case.Name;
			EXPECT_EQ(Changed[0].GetU32(2), Before - 1) << Case.Name;
		}
	}

	// SlotCount is an upper limit: 5 or 9 slots are asked for where fewer qualify. Without a type,
	// weakened and exposed slots both qualify, but a disabled one never does.
	struct FEventCase
	{
		const char* Name;
		bool bHasType;
		uint32 Type;
		int32 Count;
		std::vector<uint32> Expected;
		std::vector<uint32> Posted; // damage types whose count changed
	} EventCases[] = {
	    {"every exposed slot", true, Exposed, 5, {Weakened, 0, Disabled, 0, Weakened}, {Exposed}},
	    {"any slot but the disabled", false, 0, 9, {0, 0, Disabled, 0, 0}, {Weakened, Exposed}},
	    {"none asked", false, 0, 0, {Weakened, Exposed, Disabled, 0, Weakened}, {}},
	};
	for (const FEventCase& Case : EventCases)
	{
		FNodeWorld W;
		FSimRunState& State = W.Run();
		State.WagonDamage[0] = Weakened;
		State.WagonDamage[4] = Weakened;
		State.WagonDamage[1] = Exposed;
		State.WagonDamage[2] = Disabled;
		FRepairWagonNode Repair;
		Repair.bHasType = Case.bHasType;
		Repair.Type = Case.Type;
		Repair.SlotCount = W.Constant(Case.Count);
		W.PlayOne(EEventNodeType::RepairWagon, Repair);
		// The first five cells include all the damaged ones, so comparing them is enough.
		EXPECT_EQ(std::vector<uint32>(State.WagonDamage.begin(), State.WagonDamage.begin() + 5), Case.Expected)
		    << Case.Name;
		std::vector<uint32> Posted;
		// One notice per kind of damage, however many slots were mended: the two weakened slots
		// share one. In a repair made by an event, word 3 is 1.
		for (const FSimEvent& Event : W.Take(ESimEventType::WagonDamageChanged))
		{
			Posted.push_back(Event.GetU32(0));
			EXPECT_EQ(Event.GetU32(3), 1u) << Case.Name;
		}
		EXPECT_EQ(Posted, Case.Posted) << Case.Name;
	}
}

TEST(WorldNodes, WagonDamageGreaseAndVisibility)
{
	{
		FNodeWorld W;
		FDamageWagonNode Damage;
		Damage.Type = Weakened;
		Damage.SlotCount = W.Constant(1);
		Damage.IsFocused = 1;
		// The request names grid cell (1, 2) as the source of the event. A focused damage node
		// strikes that cell, index 2 * 4 + 1 = 9.
		W.Play(W.Node(EEventNodeType::DamageWagon, Damage), 0, {EventId, 7, 0, GridCellEventSource, 1, 2});
		EXPECT_EQ(W.Run().WagonDamage[2 * 4 + 1], Weakened) << "the event's own cell";
		EXPECT_EQ(CountWagonSlotsWithDamage(W.Run(), Weakened), 1u);
		Damage.SlotCount = W.Constant(0);
		W.PlayOne(EEventNodeType::DamageWagon, Damage);
		EXPECT_EQ(CountWagonSlotsWithDamage(W.Run(), Weakened), 1u) << "no slot asked for";
		// With one slot weakened already, the node has to leave two weakened slots and no exposed
		// one.
		W.Run().WagonDamage[0] = Exposed;
		W.PlayOne(EEventNodeType::DamageExposedSlots, FEventNodeNoFields{});
		EXPECT_EQ(CountWagonSlotsWithDamage(W.Run(), Weakened), 2u);
		EXPECT_EQ(CountWagonSlotsWithDamage(W.Run(), Exposed), 0u);
	}
	// The start notice belongs to going from 0 days to some; the other notice comes with every
	// change of the number. Adding 0 to 3 posts neither, and 2 - 9 stops at 0.
	struct FCase
	{
		uint32 From;
		uint32 Type;
		int32 Value;
		uint32 Expected;
		bool bStart;
		bool bChanged;
	} Cases[] = {{0, Add, 3, 3, true, true}, {3, Add, 0, 3, false, false}, {3, Set, 0, 0, false, true},
	             {2, Add, -9, 0, false, true}, {4, Percent, 50, 2, false, true}};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Run().WagonGreaseDays = Case.From;
		FSetWagonGreaseNode Grease;
		Grease.Type = Case.Type;
		Grease.Value = W.Constant(Case.Value);
		W.PlayOne(EEventNodeType::SetWagonGrease, Grease);
		EXPECT_EQ(W.Run().WagonGreaseDays, Case.Expected) << Case.From << " " << Case.Value;
		EXPECT_EQ(W.Count(ESimEventType::WagonGreaseStart), Case.bStart ? 1u : 0u) << Case.From << " " << Case.Value;
		EXPECT_EQ(W.Count(ESimEventType::WagonGreaseDaysRemainingChanged), Case.bChanged ? 1u : 0u)
		    << Case.From << " " << Case.Value;
	}
	FNodeWorld W;
	FSetWagonVisibilityNode Visible;
	Visible.IsVisible = 1;
	W.PlayOne(EEventNodeType::SetWagonVisibility, Visible);
	ASSERT_EQ(W.Count(ESimEventType::SetWagonVisibility), 1u);
	EXPECT_EQ(W.Take(ESimEventType::SetWagonVisibility)[0].GetU32(0), 1u);
}

// ---- Weather and sky ---------------------------------------------------------------------------------------------

namespace
{
	// Row numbers in WeatherProfiles; row 0 means that no weather is set.
	enum EWeather : uint32 { NoWeather = 0, Rain = 1, Drizzle = 2, Snow = 3 };
	constexpr uint32 Now = 100000;
	constexpr int32 Hour = 3600;

	// Rain and drizzle share a category and snow has one of its own, which is what decides whether
	// the time left is carried over. The run starts in rain with two hours to go.
	void AddWeather(FNodeWorld& W)
	{
		W.Db->WeatherProfiles.resize(4);
		W.Db->WeatherProfiles[Rain].WeatherCategory = 1;
		W.Db->WeatherProfiles[Drizzle].WeatherCategory = 1;
		W.Db->WeatherProfiles[Snow].WeatherCategory = 2;
		W.Db->SkyProfiles.resize(3);
		FSimRunState& State = W.Run();
		State.DateTime = {1850, Now};
		State.Weather = Rain;
		State.WeatherEnd = int32(Now) + 2 * Hour;
	}
}

TEST(WorldNodes, WeatherSetByEvents)
{
	// Within a category the rest of the current spell is added to the new duration: 3 hours and 2
	// left give 5. A spell that ended 4 hours ago counts as -4, and 3 - 4 is below zero, so
	// nothing changes, not even the old end. Another category starts afresh from now.
	struct FCase
	{
		const char* Name;
		uint32 Profile;
		int32 Hours;
		bool bReset;
		bool bDynamic;
		bool bOverride;
		int32 EndAgo; // the current spell ended this many hours ago (0: two hours to go)
		uint32 Weather;
		int32 End;
		bool bPosted;
	} Cases[] = {
	    {"another kind for three hours", Snow, 3, false, false, false, 0, Snow, int32(Now) + 3 * Hour, true},
	    {"the same kind adds what is left", Drizzle, 3, false, false, false, 0, Drizzle, int32(Now) + 5 * Hour, true},
	    {"the same kind owes what has passed", Drizzle, 3, false, false, false, 4, Rain, int32(Now) - 4 * Hour, false},
	    {"the same weather lasts longer unseen", Rain, 1, false, false, false, 0, Rain, int32(Now) + 3 * Hour, false},
	    {"no hours", Snow, 0, false, false, false, 0, Rain, int32(Now) + 2 * Hour, false},
	    {"the default comes back", Snow, 0, true, false, false, 0, NoWeather, 0, true},
	    {"dynamic weather ignores the node", Snow, 3, false, true, false, 0, Rain, int32(Now) + 2 * Hour, false},
	    {"unless the node overrides it", Snow, 3, false, true, true, 0, Snow, int32(Now) + 3 * Hour, true},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		AddWeather(W);
		// The run plays scenario row 1, so this switch applies to it.
		W.Db->Scenarios[1].bWeatherDynamicEnabled = Case.bDynamic;
		if (Case.EndAgo != 0)
		{
			W.Run().WeatherEnd = int32(Now) - Case.EndAgo * Hour;
		}
		FSetWeatherConfigNode Config;
		Config.Profile = Case.Profile;
		Config.bResetToDefault = Case.bReset;
		Config.DurationHours = W.Constant(Case.Hours);
		Config.OverrideDynamicWeather = Case.bOverride;
		W.PlayOne(EEventNodeType::SetWeatherConfig, Config);
		EXPECT_EQ(W.Run().Weather, Case.Weather) << Case.Name;
		EXPECT_EQ(W.Run().WeatherEnd, Case.End) << Case.Name;
		const std::vector<FSimEvent> Posted = W.Take(ESimEventType::SetWeatherConfig);
		// A notice is tied to a different weather; extending the rain moves only its end.
		ASSERT_EQ(Posted.size(), Case.bPosted ? 1u : 0u) << Case.Name;
		if (Case.bPosted)
		{
			EXPECT_EQ(Posted[0].GetU32(0), Case.Weather) << Case.Name;
			EXPECT_EQ(Posted[0].GetU32(1), uint32(Rain)) << Case.Name;
			// Byte 0 is 1 in each posted case and byte 1 carries the override, so an overriding
			// node gives 0x101.
			EXPECT_EQ(Posted[0].GetU32(2), Case.bOverride ? 0x101u : 0x1u) << Case.Name << ": the two flags";
		}
	}
}

TEST(WorldNodes, SkySetByEvents)
{
	// Sky follows the same dynamic weather switch as weather, but its node has no override. No
	// hours change nothing unless the node resets, and a reset needs no duration.
	struct FCase
	{
		const char* Name;
		uint32 From;
		bool bReset;
		int32 Hours;
		bool bDynamic;
		uint32 Sky;
		int32 End;
	} Cases[] = {
	    {"a sky for two hours", 0, false, 2, false, 2, int32(Now) + 2 * Hour},
	    {"no hours", 0, false, 0, false, 0, 0},
	    {"reset", 2, true, 0, false, 0, 0},
	    {"ignored in dynamic weather", 0, false, 2, true, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		AddWeather(W);
		W.Db->Scenarios[1].bWeatherDynamicEnabled = Case.bDynamic;
		W.Run().Sky = Case.From;
		// A run without a sky has an end of 0, the value a reset must bring back.
		W.Run().SkyEnd = Case.From != 0 ? int32(Now) + Hour : 0;
		FSetSkyConfigNode Config;
		Config.Profile = 2;
		Config.bResetToDefault = Case.bReset;
		Config.DurationHours = W.Constant(Case.Hours);
		Config.TransitionDuration = W.Constant(25);
		W.PlayOne(EEventNodeType::SetSkyConfig, Config);
		EXPECT_EQ(W.Run().Sky, Case.Sky) << Case.Name;
		EXPECT_EQ(W.Run().SkyEnd, Case.End) << Case.Name;
		const std::vector<FSimEvent> Posted = W.Take(ESimEventType::SetSkyConfig);
		ASSERT_EQ(Posted.size(), Case.Sky != Case.From ? 1u : 0u) << Case.Name;
		if (!Posted.empty())
		{
			EXPECT_EQ(Posted[0].GetU32(0), Case.Sky) << Case.Name;
			// The node's 25 is in tenths, so the notice carries 2.5 seconds.
			EXPECT_FLOAT_EQ(Posted[0].GetFloat(1), 2.5f) << Case.Name << ": tenths of a second";
		}
	}
}

// ---- World, progress and unlocks ---------------------------------------------------------------------------------

TEST(WorldNodes, BackToTheLocationAndItsWaypoints)
{
	// Returning takes two things: the event runs in the main instance, and the state to resume is
	// the one after a location. Only then does the state change, and the route is dropped only if
	// it begins at the present location; route 1 leads from Start to River, so it is kept at
	// River.
	struct FCase
	{
		const char* Name;
		bool bMain;
		uint32 Resume;
		uint32 Location;
		uint32 ExpectedResume;
		uint32 ExpectedRoute;
		TSet<uint32> Discovered;
	} Cases[] = {
	    {"the main event returns; the route leaving here is dropped", true, uint32(EGameState::LocationPost),
	     SimTestWorld::Start, uint32(EGameState::Location), 0, {1}},
	    {"a route from elsewhere is kept", true, uint32(EGameState::LocationPost), SimTestWorld::River,
	     uint32(EGameState::Location), 1, {}},
	    {"a nested event does not return", false, uint32(EGameState::LocationPost), SimTestWorld::Start,
	     uint32(EGameState::LocationPost), 1, {1}},
	    {"nor one that returns to travel", true, uint32(EGameState::Travelling), SimTestWorld::Start,
	     uint32(EGameState::Travelling), 1, {1}},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Db->Waypoints.resize(4);
		W.Db->Waypoints[2].AlwaysDiscovered = true;
		FSimRunState& State = W.Run();
		State.Location = Case.Location;
		State.RoutePath = 1; // Start to River
		State.StateToResume = Case.Resume;
		// Of the four nodes only 1 becomes newly discovered: 2 is always discovered and so is not
		// stored, 3 has not been reached, and 0 is no waypoint.
		State.WaypointData.Nodes = {1, 2, 3, 0};
		State.WaypointData.Reached = {true, true, false, true};
		const uint32 Return = W.Node(EEventNodeType::LocationReturn);
		// The waypoints come first because the return can clear RoutePath. The simulation's own
		// instance makes this the main event; the fixture's instance makes it a nested one.
		W.Play(W.Node(EEventNodeType::RevealWaypoints, Return), 0, {EventId, 5, 0, 0, 0, 0},
		       Case.bMain ? &W.Sim->GetEventInstance() : nullptr);
		EXPECT_EQ(State.StateToResume, Case.ExpectedResume) << Case.Name;
		EXPECT_EQ(State.RoutePath, Case.ExpectedRoute) << Case.Name;
		EXPECT_EQ(State.DiscoveredWaypoints, Case.Discovered) << Case.Name;
	}
}

TEST(WorldNodes, AnimalsCryptidsAndSurvivors)
{
	FNodeWorld W;
	W.Db->GlobalCollectableAnimalSettings.TimerMinDays = 1.0f;
	W.Db->GlobalCollectableAnimalSettings.TimerMaxDays = 3.0f;
	FSimRunState& State = W.Run();
	State.SecondsUntilCollectableAnimal = 5.0f;
	FSpawnCollectableAnimalNode Spawn;
	Spawn.AnimalType = 2;
	Spawn.ResetTimer = 0;
	W.PlayOne(EEventNodeType::SpawnCollectableAnimal, Spawn);
	EXPECT_EQ(State.SecondsUntilCollectableAnimal, 5.0f);
	// A copy of the generator foretells the draw. Comparing the generators afterwards shows that
	// the reset uses exactly one number, which matters because every later random result of the
	// run depends on it.
	FSimRandom Expected = State.Random;
	const float R = Expected.NextFloat();
	Spawn.ResetTimer = 1;
	W.PlayOne(EEventNodeType::SpawnCollectableAnimal, Spawn);
	// The draw is blended between 1 and 3 days and turned into seconds: 0.5 would give 2 days,
	// 172800 seconds. The comparison is exact, so the order of the operations matters.
	EXPECT_EQ(State.SecondsUntilCollectableAnimal, ((1.0f - R) * 1.0f + R * 3.0f) * 86400.0f);
	EXPECT_EQ(State.Random, Expected);
	ASSERT_EQ(W.Count(ESimEventType::SpawnCollectableAnimal), 2u);
	// Both nodes post, whether or not they reset the timer; this looks at the second.
	EXPECT_EQ(W.Take(ESimEventType::SpawnCollectableAnimal)[1].GetU32(0), 2u);

	W.Db->Cryptids.resize(2);
	W.Db->Cryptids[1].RequiredEncounters = 2;
	FFoundCryptidNode Found;
	Found.Cryptid = 1;
	std::vector<uint32> Discovered;
	for (int Encounter = 0; Encounter < 3; ++Encounter)
	{
		W.PlayOne(EEventNodeType::FoundCryptid, Found);
		// The count is a running total, so 0, 1, 1 means a post on the second encounter and none
		// on the third, while the encounters themselves go on to 3.
		Discovered.push_back(W.Count(ESimEventType::DiscoveredNewCryptid));
	}
	EXPECT_EQ(Discovered, (std::vector<uint32>{0, 1, 1})) << "posted once, on the encounter that reaches the count";
	EXPECT_EQ(State.CryptidEncounters.at(1), 3);

	// Survivors stop at 0: 2 + 3 is 5, but 2 - 9 is 0.
	for (const auto& [Add, Expected] : {std::pair{3, 5}, {-9, 0}})
	{
		State.Survivors = 2;
		FCountNode Survivors;
		Survivors.Count = W.Constant(Add);
		W.PlayOne(EEventNodeType::AddSurvivors, Survivors);
		EXPECT_EQ(State.Survivors, Expected) << Add;
	}
}

TEST(WorldNodes, CommunityGoalProgressWhileTheTeamIsJoined)
{
	constexpr uint32 Personal = 3; // GuidebookAchievements row
	// Personal and team progress are separate amounts. The achievement moves on when the personal
	// sum crosses 10, as 4 + 7 = 11 does. Once the sum was past 10 beforehand, more is still
	// added, 12 + 2 = 14, but neither posted nor rewarded.
	struct FCase
	{
		const char* Name;
		uint32 JoinDate;
		uint32 Before;
		int32 PersonalAdd;
		int32 TeamAdd;
		uint32 Contributions;
		int32 Global;
		bool bPersonalPosted;
		uint32 Achievement;
	} Cases[] = {
	    {"reaching the target", 1000, 4, 7, 5, 11, 5, true, 1},
	    {"short of the target", 1000, 1, 2, 0, 3, 0, true, 0},
	    {"past the target already", 1000, 12, 2, 0, 14, 0, false, 0},
	    {"nothing personal, team progress only", 1000, 4, 0, 3, 4, 3, false, 0},
	    {"not joined: nothing counts", 0, 4, 7, 5, 4, 0, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Db->CommunityChallengePeriodSettings.resize(1);
		W.Db->CommunityChallengePeriodSettings[0].StartYear = 2020;
		W.Db->CommunityChallengePeriodSettings[0].StartDay = 1;
		W.Db->CommunityGoalChallenges.resize(1);
		W.Db->CommunityGoalChallenges[0].PersonalTarget = 10;
		W.Db->GuidebookAchievements.resize(4);
		W.Db->GuidebookAchievements[Personal].Target = 100;
		W.Db->GlobalCommunityChallengeSettings.PersonalProgressAchievement = int32(Personal);
		FSimRunState& State = W.Run();
		State.CommunityGoalConfiguration = 0;
		State.CommunityGoalTeam = 1;
		// A join date of 0 means not joined, even though a team is set above; then neither amount
		// counts.
		State.CommunityGoalJoinDate = Case.JoinDate;
		State.LiveClock = 10000000;
		State.CommunityGoalContributions = Case.Before;
		FAddCommunityGoalProgressNode Add;
		Add.PersonalProgress = W.Constant(Case.PersonalAdd);
		Add.CommunityProgress = W.Constant(Case.TeamAdd);
		W.PlayOne(EEventNodeType::AddCommunityGoalProgress, Add);
		EXPECT_EQ(State.CommunityGoalContributions, Case.Contributions) << Case.Name;
		// The shared total, the run's own sum and the session score all begin at 0, so the team
		// amount must show in all three alike.
		EXPECT_EQ(State.CommunityGoalGlobalContributions, Case.Global) << Case.Name;
		EXPECT_EQ(State.CommunityGoalProgressThisRun, uint32(Case.Global)) << Case.Name;
		EXPECT_EQ(State.Session.SessionCommunityGoalScore, uint32(Case.Global)) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::CommunityGoalProgress), Case.bPersonalPosted ? 1u : 0u) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::CommunityGoalGlobalProgress), Case.Global > 0 ? 1u : 0u) << Case.Name;
		EXPECT_EQ(GetAchievementProgress(Personal, State, *W.Db), Case.Achievement) << Case.Name;
	}
}

TEST(WorldNodes, GoldFeverProgressSetByEvents)
{
	// Total takes the change really made, not the one asked for: -40 from 10 stops at 0 and counts
	// as -10. Going past the level starts the fever and keeps the rest: 10 + 25 = 35 leaves 5,
	// while Total rises by the full 25.
	struct FCase
	{
		const char* Name;
		uint32 Type;
		int32 Value;
		int32 Progress;
		int32 Total; // the session's gold-fever counter
		uint32 FeverEvents;
	} Cases[] = {
	    {"five more", Add, 5, 15, 5, 0},       {"set to the same", Set, 10, 10, 0, 0},
	    {"half", Percent, 50, 5, -5, 0},       {"never below 0", Add, -40, 0, -10, 0},
	    {"past the level: the fever starts", Add, 25, 5, 25, 1},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		FSimRunState& State = W.Run();
		State.GoldFeverProgress = 10;
		FValueUpdateNode Update;
		Update.UpdateType = Case.Type;
		Update.Value = W.Constant(Case.Value);
		W.PlayOne(EEventNodeType::ModifyGoldFeverProgress, Update);
		EXPECT_EQ(State.GoldFeverProgress, Case.Progress) << Case.Name;
		EXPECT_EQ(State.GoldFeverTotal, Case.Total) << Case.Name;
		EXPECT_EQ(W.Sim->Ran.size(), Case.FeverEvents) << Case.Name;
		// Asks only whether something was posted, not how often; a node that changes nothing must
		// post nothing.
		EXPECT_EQ(W.Count(ESimEventType::GoldFeverProgressChanged) > 0, Case.Total != 0) << Case.Name;
	}
}

TEST(WorldNodes, RouteChallengeUpdates)
{
	constexpr uint32 InProgress = 0, ConditionallyComplete = 1, Finished = 2, Failed = 3;
	constexpr uint32 Completed = 3; // GuidebookAchievements row
	// Finished and failed are final. The last update settles the other two: in progress becomes
	// failed, and conditionally complete becomes finished. The achievement counts the moment of
	// finishing, so an entry that was finished before adds nothing.
	struct FCase
	{
		const char* Name;
		uint32 Current;
		uint32 Status;
		bool bFinal;
		uint32 ChallengeId;
		uint32 Expected;
		uint32 Achievement;
	} Cases[] = {
	    {"in progress to conditionally complete", InProgress, ConditionallyComplete, false, 7, ConditionallyComplete, 0},
	    {"the final update fails what is in progress", InProgress, InProgress, true, 7, Failed, 0},
	    {"and finishes what is conditionally complete", ConditionallyComplete, ConditionallyComplete, true, 7,
	     Finished, 1},
	    {"finished outside the final update", InProgress, Finished, false, 7, Finished, 1},
	    {"an entry already finished stays", Finished, Failed, false, 7, Finished, 0},
	    {"and a failed one", Failed, Finished, true, 7, Failed, 0},
	    {"another challenge's instance finds no entry", InProgress, Finished, false, 8, InProgress, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Db->GuidebookAchievements.resize(4);
		W.Db->GuidebookAchievements[Completed].Target = 100;
		W.Db->GlobalsRouteChallenge.CompletedCountAchievement = int32(Completed);
		FSimRunState& State = W.Run();
		// Challenge 5 on the same route is there to be left alone: the entry has to be found by
		// its id, not by taking the first one of the route.
		State.RouteChallenges[2] = {{5, {}, Coins, 40, InProgress}, {7, {1}, Nuggets, 3, Case.Current}};
		// The nodes carry no challenge of their own; they learn the route, the id and whether this
		// is the final update from the instance, so these must be set before the first step.
		W.OnStart = [&](FEventInstance& Started) {
			Started.ChallengeRoute = 2;
			Started.ChallengeId = Case.ChallengeId;
			Started.bFinalChallengeUpdate = Case.bFinal;
		};
		FUpdateRouteChallengeTextNode Text;
		Text.Description = 11;
		Text.ProgressText = 12;
		FStatusNode Status;
		Status.Status = Case.Status;
		// The text node runs after the status node, so the status it reports is the one just
		// settled.
		W.Play(W.Node(EEventNodeType::UpdateRouteChallengeStatus, Status,
		              W.Node(EEventNodeType::UpdateRouteChallengeText, Text)));
		// With id 8 no entry matches, so the entry of challenge 7 must keep the status it began
		// with.
		EXPECT_EQ(State.RouteChallenges[2][1].Status, Case.ChallengeId == 7 ? Case.Expected : Case.Current)
		    << Case.Name;
		EXPECT_EQ(State.RouteChallenges[2][0].Status, InProgress) << Case.Name;
		EXPECT_EQ(GetAchievementProgress(Completed, State, *W.Db), Case.Achievement) << Case.Name;
		const std::vector<FSimEvent> Changed = W.Take(ESimEventType::RouteChallengeStateChanged);
		const std::vector<FSimEvent> Texts = W.Take(ESimEventType::RouteChallengeStatusUpdate);
		// The notice depends on finding the entry, not on a change: a finished entry that stays
		// finished posts as well.
		ASSERT_EQ(Changed.size(), Case.ChallengeId == 7 ? 1u : 0u) << Case.Name << ": posted changed or not";
		ASSERT_EQ(Texts.size(), Changed.size()) << Case.Name;
		if (!Changed.empty())
		{
			EXPECT_EQ(Changed[0].GetU32(0), Case.Expected) << Case.Name;
			// Words 0 and 1 together hold the address of the instance. After them come the route,
			// the challenge id, its item and count, the two texts and the status.
			EXPECT_EQ(Texts[0].Get64(), uint64(uintptr_t(&W.Instance))) << Case.Name;
			const std::vector<uint32> Words = {Texts[0].GetU32(2), Texts[0].GetU32(3), Texts[0].GetU32(4),
			                                   Texts[0].GetU32(5), Texts[0].GetU32(6), Texts[0].GetU32(7),
			                                   Texts[0].GetU32(8)};
			EXPECT_EQ(Words, (std::vector<uint32>{2, 7, Nuggets, 3, 11, 12, Case.Expected})) << Case.Name;
		}
	}
}

TEST(WorldNodes, GuidebookProgressSetByEvents)
{
	constexpr uint32 Cartographer = 3;
	// From a progress of 10, adding 4 gives 14 and setting gives 4, while setting -4 stops at 0. A
	// completed achievement reads as its full target, 100, and posts nothing.
	struct FCase
	{
		const char* Name;
		uint32 SetType;
		int32 Value;
		bool bCompleted;
		uint32 Progress;
		uint32 Unlocked; // events 68
	} Cases[] = {{"added (the progress rules post their own notice)", 0, 4, false, 14, 1},
	             {"set while open", 1, 4, false, 4, 1},
	             {"a negative value counts as 0", 1, -4, false, 0, 1},
	             {"a completed achievement is left alone", 1, 4, true, 100, 0}};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		W.Db->GuidebookAchievements.resize(4);
		W.Db->GuidebookAchievements[Cartographer].Name = "Cartographer";
		W.Db->GuidebookAchievements[Cartographer].Target = 100;
		FSimRunState& State = W.Run();
		State.AchievementProgress[Cartographer] = 10;
		if (Case.bCompleted)
		{
			// It is the presence of the entry that marks the achievement as completed; its value
			// is false here and it still counts.
			State.Achievements[Cartographer] = false;
		}
		FGuidebookAchievementProgressNode Progress;
		Progress.Achievement = Cartographer;
		Progress.SetType = Case.SetType;
		Progress.Value = W.Constant(Case.Value);
		W.PlayOne(EEventNodeType::GuidebookAchievementProgress, Progress);
		EXPECT_EQ(GetAchievementProgress(Cartographer, State, *W.Db), Case.Progress) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::AchievementUnlocked), Case.Unlocked) << Case.Name;
	}
}

TEST(WorldNodes, UnlocksBelongToThePlayersOwnRuns)
{
	// Pairs each node type with the save data set it must fill and the event it must post, so one
	// body can test all the kinds through a pointer to member.
	struct FKind
	{
		EEventNodeType Type;
		TSet<uint32> FSimRunSaveData::*Set;
		ESimEventType Posted;
	} Kinds[] = {
	    {EEventNodeType::UnlockScenario, &FSimRunSaveData::ScenariosUnlocked, ESimEventType::OnUnlockScenario},
	    {EEventNodeType::UnlockCharacterClass, &FSimRunSaveData::CharacterClassesUnlocked,
	     ESimEventType::OnUnlockCharacterClass},
	    {EEventNodeType::UnlockItem, &FSimRunSaveData::ItemsUnlocked, ESimEventType::OnUnlockItem},
	    {EEventNodeType::UnlockWagon, &FSimRunSaveData::WagonsUnlocked, ESimEventType::OnUnlockWagon},
	    {EEventNodeType::UnlockEpitaphGroup, &FSimRunSaveData::EpitaphGroupsUnlocked,
	     ESimEventType::OnUnlockEpitaphGroup},
	};
	enum ERun { Own, Contract, Weekly };
	for (const FKind& Kind : Kinds)
	{
		for (const ERun Run : {Own, Contract, Weekly})
		{
			FNodeWorld W;
			FSimRunState& State = W.Run();
			// A contract's end or a weekly start time other than 0 makes the run one of those
			// kinds; with both at 0 it is the player's own.
			State.ContractConfig.End = Run == Contract ? 5000 : 0;
			State.WeeklyChallengeStartTime = Run == Weekly ? 3000 : 0;
			FUnlockNode Unlock; // UnlockScenario's record has the same one word
			Unlock.ToUnlock = 1;
			// The same unlock is played twice in one event: the second finds the row already in
			// the set and must not post again.
			const uint32 Again = W.Node(Kind.Type, Unlock);
			W.Play(W.Node(Kind.Type, Unlock, Again));
			const std::string Name = std::to_string(uint32(Kind.Type)) + " in run kind " + std::to_string(Run);
			EXPECT_EQ((State.*Kind.Set).contains(1), Run == Own) << Name;
			const std::vector<FSimEvent> Posted = W.Take(Kind.Posted);
			ASSERT_EQ(Posted.size(), Run == Own ? 1u : 0u) << Name << ": once, and only in the player's own runs";
			// The epitaph group's event is checked for being posted, but not for its first word.
			if (Run == Own && Kind.Type != EEventNodeType::UnlockEpitaphGroup)
			{
				EXPECT_EQ(Posted[0].GetU32(0), 1u) << Name;
			}
		}
	}
}

// ---- Reports, sounds and markers ---------------------------------------------------------------------------------

TEST(WorldNodes, ReportsSoundsAndMarkersArePostedForTheContent)
{
	// An empty Words list means that nothing may be posted. The report cases expect the evaluated
	// amounts, 30 and 2, and not the indexes of the constants.
	struct FCase
	{
		const char* Name;
		std::function<uint32(FNodeWorld&)> Build; // the node
		ESimEventType Posted;
		std::vector<uint32> Words; // from word 0
	};
	const FCase Cases[] = {
	    {"hunting stats",
	     [](FNodeWorld& W) {
		     FReportHuntingMinigameStatsNode Report;
		     Report.MeatAddedToWagon = W.Constant(30);
		     Report.PeltsAddedToWagon = W.Constant(2);
		     return W.Node(EEventNodeType::ReportHuntingMinigameStats, Report);
	     },
	     ESimEventType::HuntingRunStats, {30, 2}},
	    {"hunting that does not count",
	     [](FNodeWorld& W) {
		     // The hunting report counts unless told otherwise: the case above leaves this field
		     // alone and still posts.
		     FReportHuntingMinigameStatsNode Report;
		     Report.CountsTowardsStats = 0;
		     return W.Node(EEventNodeType::ReportHuntingMinigameStats, Report);
	     },
	     ESimEventType::HuntingRunStats, {}},
	    {"fishing stats",
	     [](FNodeWorld& W) {
		     FReportFishingMinigameStatsNode Report;
		     Report.CountsTowardsStats = 1;
		     Report.MeatAddedToWagon = W.Constant(12);
		     return W.Node(EEventNodeType::ReportFishingMinigameStats, Report);
	     },
	     ESimEventType::FishingRunStats, {12}},
	    {"music", [](FNodeWorld& W) { return W.Node(EEventNodeType::AudioActionMusic, FAudioActionNode{7}); },
	     ESimEventType::MusicSoundAction, {7}},
	    {"ui", [](FNodeWorld& W) { return W.Node(EEventNodeType::AudioActionUI, FAudioActionNode{8}); },
	     ESimEventType::UISoundAction, {8}},
	    {"sfx", [](FNodeWorld& W) { return W.Node(EEventNodeType::AudioActionSFX, FAudioActionNode{9}); },
	     ESimEventType::SfxSoundAction, {9}},
	    {"foley", [](FNodeWorld& W) { return W.Node(EEventNodeType::AudioActionFoley, FAudioActionNode{10}); },
	     ESimEventType::FoleySoundAction, {10}},
	    {"ambient", [](FNodeWorld& W) { return W.Node(EEventNodeType::AudioActionAmbient, FAudioActionNode{11}); },
	     ESimEventType::AmbientSoundAction, {11}},
	    {"party HUD",
	     [](FNodeWorld& W) { return W.Node(EEventNodeType::SetPartyHUDVisibility, FSetPartyHUDVisibilityNode{}); },
	     ESimEventType::SetPartyHUDVisibility, {0}},
	    {"a dropped item's visual",
	     [](FNodeWorld& W) { return W.Node(EEventNodeType::SpawnDroppedItemVisual, FSpawnDroppedItemVisualNode{}); },
	     ESimEventType::SpawnDroppedItemVisual, {0}},
	};
	for (const FCase& Case : Cases)
	{
		FNodeWorld W;
		const uint32 Start = Case.Build(W);
		uint32 NodeWhilePosted = 0;
		// This sink replaces the one that was set, so it has to store the events itself for Take
		// to find them. It also notes the current node at the moment of posting, which cannot be
		// read later because the event has ended by then.
		W.Sim->SetEventSink([&](const FSimEvent& Event) {
			W.Posted.push_back(Event);
			if (Event.GetType() == Case.Posted)
			{
				NodeWhilePosted = W.Instance.CurrentNode;
			}
		});
		W.Play(Start);
		const std::vector<FSimEvent> Posted = W.Take(Case.Posted);
		ASSERT_EQ(Posted.size(), Case.Words.empty() ? 0u : 1u) << Case.Name;
		for (uint32 Word = 0; Word < Case.Words.size(); ++Word)
		{
			EXPECT_EQ(Posted[0].GetU32(Word), Case.Words[Word]) << Case.Name << " word " << Word;
		}
		if (!Case.Words.empty())
		{
			EXPECT_EQ(NodeWhilePosted, Start) << Case.Name << ": the receiver can read the node";
		}
	}
	FNodeWorld W;
	FDevDisplayDebugTextNode Debug;
	Debug.Text = 4;
	// Both fields are plain numbers in the record, not indexes of constants. The time is in whole
	// seconds, unlike the sky's tenths, and is posted as the float 3.0.
	Debug.DisplayOnScreenTime = 3;
	W.PlayOne(EEventNodeType::DevDisplayDebugText, Debug);
	ASSERT_EQ(W.Count(ESimEventType::DebugScreenMessage), 1u);
	const FSimEvent Shown = W.Take(ESimEventType::DebugScreenMessage)[0];
	EXPECT_EQ(Shown.GetU32(2), 4u);
	EXPECT_FLOAT_EQ(Shown.GetFloat(3), 3.0f);
}
