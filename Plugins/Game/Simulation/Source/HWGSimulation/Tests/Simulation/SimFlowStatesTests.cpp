/*
 * Drives the flow states of a simulation through their rules for locations, shops, event dispatch,
 * category influences and downloaded gravestones. The fixture owns a small goods database and
 * builds a simulation over it; a test edits rows or run state, calls ChangeState or
 * ExecuteCommand, then reads back the run state and the events its sink collected. The Event state
 * is replaced by one that runs nothing, so a dispatch halts there with its queue still readable.
 * Rebuild makes a new simulation but keeps the database, so row edits carry over from one table
 * case to the next.
 */
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimFlowStates.h"
#include "Simulation/SimInventory.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace GoodsTestWorld;

namespace
{
	constexpr uint32 DepartEvent = 5, RestEvent = 6, TalkEvent = 7, OtherRestEvent = 8; // GeneratedEventScripts rows
	constexpr uint32 Here = SimTestWorld::Start;
	using C = ESimCommandType;

	/** Keeps what reaches the Event state instead of running a script. */
	class FEventStandIn : public FSimFlowState
	{
	public:
		int32 Entered = 0;
		// Leaves the state argument as it is, so the simulation stays in Event once it gets there.
		void Enter(EGameState&) override { ++Entered; }
	};

	// Makes SetFlowState public so that the fixture can swap a single state after the normal ones
	// are installed.
	class FFlowTestSim : public FGoodsTestSim
	{
	public:
		using FGoodsTestSim::FGoodsTestSim;
		using FSimulation::SetFlowState;
	};

	struct FFlowTest : ::testing::Test
	{
		// Declared before Sim, which holds raw pointers to the database and the events; members
		// are destroyed in reverse order, so the simulation goes first.
		std::unique_ptr<GameDB> Db = GoodsTestWorld::Make();
		FEventDatabase Events;
		std::unique_ptr<FFlowTestSim> Sim;
		// Not owned: the simulation holds the object, and Rebuild points this at the new one.
		FEventStandIn* EventState = nullptr;
		std::vector<FSimEvent> Posted;

		FFlowTest()
		{
			// Nine rows make 8, the highest event id used here, a valid index.
			Db->GeneratedEventScripts.resize(9);
			Db->Shops[0].EndYear = 3000;
			Db->Shops[1].EndYear = 3000;
			// Shop 0 stocks two stacks of Jerky and shop 1 one stack of Beans; the checkout and
			// location tests count on these numbers.
			Db->ShopItems = {{0, int32(Jerky), 0, 3000, 2}, {1, int32(Beans), 0, 3000, 1}};
			Db->LocationNPCs.resize(2);
			Db->LocationNPCs[0] = {"Ferrywoman", int32(Here), 0, 3000, 0, true, 0, "", int32(TalkEvent), 0, 0, true};
			Db->LocationNPCs[1] = {"Miller", int32(SimTestWorld::River), 0, 3000, 0, true, 0, "", int32(TalkEvent), 0,
			                       0, false};
			Db->Rations[0].FoodPerDay = 1;
			Rebuild();
		}

		// The replacement Event state goes in after InstallFlowStates so that it has the last
		// word, and Posted is emptied last so that a test sees nothing of the set-up. A test sets
		// AvailableEvents and run fields after this call, since they belong to the simulation it
		// replaces.
		void Rebuild()
		{
			Sim = std::make_unique<FFlowTestSim>(Db.get(), &Events);
			Sim->InstallFlowStates();
			auto StandIn = std::make_unique<FEventStandIn>();
			// Taken before the move, which leaves StandIn null.
			EventState = StandIn.get();
			Sim->SetFlowState(EGameState::Event, std::move(StandIn));
			Sim->SetEventSink([this](const FSimEvent& Event) { Posted.push_back(Event); });
			FSimRunState& State = Sim->GetRunState();
			State.Scenario = 1;
			State.Location = Here;
			State.DateTime.Year = 1850;
			SetRunWagon(*Db, State, WagonRow);
			State.Characters = {MakePartyMember(*Db, 0, {}), MakePartyMember(*Db, 2, {}), MakePartyMember(*Db, 1, {})};
			Posted.clear();
		}

		FSimRunState& Run() { return Sim->GetRunState(); }

		// Reduces the posted events to (from, to) pairs in posting order, the shape that Change
		// builds for the expected side.
		std::vector<std::pair<uint32, uint32>> Changes() const
		{
			std::vector<std::pair<uint32, uint32>> Out;
			for (const FSimEvent& Event : Posted)
			{
				if (Event.GetType() == ESimEventType::GameStateChange)
				{
					Out.emplace_back(Event.GetU32(0), Event.GetU32(1));
				}
			}
			return Out;
		}
		size_t Count(ESimEventType Type) const
		{
			return size_t(std::count_if(Posted.begin(), Posted.end(), [&](const FSimEvent& E) { return E.GetType() == Type; }));
		}
	};

	// The parameter C hides the alias C from its own declaration on, so Type has to stay in front
	// of it.
	FSimCommand Do(C Type, uint32 A = 0, uint32 B = 0, uint32 C = 0, uint32 D = 0)
	{
		return Cmd(uint32(Type), A, B, C, D);
	}
	std::pair<uint32, uint32> Change(EGameState From, EGameState To) { return {uint32(From), uint32(To)}; }
}

TEST_F(FFlowTest, SkippedLocationsLeaveAtOnce)
{
	struct FCase
	{
		const char* Name;
		bool bDepartEvent;
		std::vector<std::pair<uint32, uint32>> Changes;
	};
	const FCase Cases[] = {
	    {"with a depart event it is dispatched first", true,
	     {Change(EGameState::Init, EGameState::Location), Change(EGameState::Location, EGameState::EventDispatch),
	      Change(EGameState::EventDispatch, EGameState::Event)}},
	    {"without one the party goes on", false,
	     {Change(EGameState::Init, EGameState::Location), Change(EGameState::Location, EGameState::LocationPost)}},
	};
	for (const FCase& Case : Cases)
	{
		// The row is present in both cases; only AvailableEvents decides whether its event may
		// start.
		Db->LocationEvents = {{int32(Here), int32(DepartEvent), 1, 0, 3000}};
		Rebuild();
		Sim->AvailableEvents = Case.bDepartEvent ? std::vector<uint32>{DepartEvent} : std::vector<uint32>{};
		Run().ContractConfig.Modifiers = {{uint32(EContractModifierType::SkipLocations), {}, {}}};
		Sim->ChangeState(EGameState::Location);
		EXPECT_EQ(Changes(), Case.Changes) << Case.Name;
		if (Case.bDepartEvent)
		{
			const FPendingEvent Expected{DepartEvent, uint32(EEventTriggerType::LocationPost), 1, 3, 0, 0};
			// Has to be an ASSERT: front() on an empty vector is undefined.
			ASSERT_EQ(Run().PendingEvents.size(), 1u);
			EXPECT_EQ(Run().PendingEvents.front(), Expected) << "the location's primary NPC is its source";
			// After the event the party goes on to leave, instead of entering the location a
			// second time.
			EXPECT_EQ(EGameState(Run().StateToResume), EGameState::LocationPost);
		}
		else
		{
			EXPECT_EQ(Count(ESimEventType::SelectRoute), 1u) << "no route leaves from here yet";
		}
	}
}

TEST_F(FFlowTest, LocationOffersTalkRestAndTheShop)
{
	// Writing the field directly puts the run in Location without running that state's entry,
	// which ChangeState would do.
	Run().GameState = uint32(EGameState::Location);
	Sim->AvailableEvents = {TalkEvent, OtherRestEvent};
	EXPECT_FALSE(Sim->ExecuteCommand(Do(C::SetLocationTalk, 1))) << "the miller stands elsewhere";
	EXPECT_TRUE(Sim->ExecuteCommand(Do(C::SetLocationTalk, 0)));
	EXPECT_EQ(Run().TimesTalkedToNPC.at("Ferrywoman"), 1);
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Event) << "the queued talk is dispatched";
	EXPECT_EQ(EGameState(Run().StateToResume), EGameState::Location);

	// Two rest rows for the year: the first that may start is the one.
	Run().GameState = uint32(EGameState::Location);
	// The replaced Event state never consumes the talk, so without this front() below would still
	// be the talk event.
	Run().PendingEvents.clear();
	// RestEvent is not among the available events, so the first row is passed over and the second
	// one is queued.
	Db->LocationEvents = {{int32(Here), int32(RestEvent), 2, 0, 3000}, {int32(Here), int32(OtherRestEvent), 2, 0, 3000}};
	EXPECT_TRUE(Sim->ExecuteCommand(Do(C::SetLocationRest)));
	ASSERT_FALSE(Run().PendingEvents.empty());
	EXPECT_EQ(Run().PendingEvents.front().EventId, OtherRestEvent);
	EXPECT_EQ(Run().PendingEvents.front().TriggerType, uint32(EEventTriggerType::LocationRest));

	Run().GameState = uint32(EGameState::Location);
	Db->Locations[Here].Shop = 1; // 0 is the null shop
	// The run is in 1850, so a start in 1900 keeps the shop closed and 1800 opens it; the
	// simulation reads the row anew for each command, without a Rebuild.
	Db->Shops[1].StartYear = 1900;
	EXPECT_FALSE(Sim->ExecuteCommand(Do(C::SetLocationShopEnter))) << "a shop outside its years";
	Db->Shops[1].StartYear = 1800;
	EXPECT_TRUE(Sim->ExecuteCommand(Do(C::SetLocationShopEnter)));
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Shop);
	EXPECT_EQ(Run().ShopItems, (std::vector<FSimShopItem>{{Beans, 1}}));
}

TEST_F(FFlowTest, ShopCheckout)
{
	struct FCase
	{
		const char* Name;
		int32 Money;
		bool bUnplace;
		bool bBought;
		int32 MoneyAfter;
		int32 StacksLeft;
	};
	// A stack of ten Jerky costs 10 coins. Adding it to the cart already takes it from the stock,
	// 2 - 1 = 1, so the refused checkout also shows 1 left. The unplaced entry is returned, giving
	// 2 again, and the checkout still succeeds and leaves the shop.
	const FCase Cases[] = {
	    {"exactly enough money leaves none", 10, false, true, 0, 1},
	    {"one coin short", 9, false, false, 9, 1},
	    {"an unplaced cart entry costs nothing and goes back", 0, true, true, 0, 2},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Run().Inventory = {{Coins, Case.Money, 3, 2, 0}};
		Run().Shop = 0;
		// Where a successful checkout, or a shop that is closed on entry, sends the run.
		Run().StateAfterShop = uint32(EGameState::Location);
		Sim->ChangeState(EGameState::Shop);
		ASSERT_EQ(Sim->GetCurrentState(), EGameState::Shop) << Case.Name;
		ASSERT_TRUE(Sim->ExecuteCommand(Do(C::ShopAddItem, Jerky))) << Case.Name;
		ASSERT_TRUE(Run().ShopCart.at(0).IsPlaced()) << Case.Name;
		if (Case.bUnplace)
		{
			// The unsigned argument carries a column of -1, and a negative position means
			// unplaced.
			ASSERT_TRUE(Sim->ExecuteCommand(Do(C::ShopMoveItem, 0, uint32(-1), 0, 0))) << Case.Name;
		}
		EXPECT_EQ(Sim->ExecuteCommand(Do(C::ShopCheckout)), Case.bBought) << Case.Name;
		EXPECT_EQ(Sim->GetMoneyAmount(), Case.MoneyAfter) << Case.Name;
		EXPECT_EQ(Run().ShopItems.at(0).StackCount, Case.StacksLeft) << Case.Name;
		// A checkout can succeed without buying anything, so goods and the shopping count depend
		// on the entry being placed too.
		const bool bGotFood = Case.bBought && !Case.bUnplace;
		EXPECT_EQ(CountInventoryItem(Run().Inventory, Jerky), bGotFood ? 10 : 0) << Case.Name;
		EXPECT_EQ(Sim->GetCurrentState(), Case.bBought ? EGameState::Location : EGameState::Shop) << Case.Name;
		EXPECT_EQ(Run().ShoppingCountTotal, bGotFood ? 1u : 0u) << Case.Name;
	}

	// A shop whose years exclude the run's is left at once.
	Rebuild();
	// One year before the run's 1850.
	Db->Shops[0].EndYear = 1849;
	Run().Shop = 0;
	Run().StateAfterShop = uint32(EGameState::Location);
	Sim->ChangeState(EGameState::Shop);
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Location);
}

TEST_F(FFlowTest, DispatchStartsTheFirstEventThatMayRun)
{
	Sim->AvailableEvents = {TalkEvent};
	Run().GameState = uint32(EGameState::Location);
	// The rest event heads the queue but may not start, so it is erased; the talk event starts and
	// stays queued, as nothing here consumes it.
	Run().PendingEvents = {{RestEvent, 13, 0, 0, 0, 0}, {TalkEvent, 8, 0, 0, 0, 0}};
	Run().StateToResume = uint32(EGameState::Location);
	Sim->ChangeState(EGameState::EventDispatch);
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Event);
	ASSERT_EQ(Run().PendingEvents.size(), 1u) << "the one that may not start is dropped";
	EXPECT_EQ(Run().PendingEvents.front().EventId, TalkEvent);

	Run().PendingEvents.clear();
	// Dispatched from Event this time, yet the run returns to Location: entering the dispatch does
	// not overwrite StateToResume.
	Sim->ChangeState(EGameState::EventDispatch);
	EXPECT_EQ(Sim->GetCurrentState(), EGameState::Location) << "an empty queue returns to the state it left";
}

TEST_F(FFlowTest, CategoryInfluences)
{
	auto Influence = [&](ECategoryInfluences Kind) { return Sim->GetCategoryInfluence(uint32(Kind)); };
	struct FCase
	{
		const char* Name;
		std::vector<float> Morale;    // per member; below 0: the member is dead
		int32 Highest, Lowest, Average;
	};
	// Rounding up each member first turns three times 1.2 into 2, 2, 2 with an average of 2, where
	// rounding only the average would give 1. With nobody active the lowest is -1, while the
	// others are 0.
	const FCase Cases[] = {
	    {"2, 3 and 4 average to 3", {2.0f, 3.0f, 4.0f}, 4, 2, 3},
	    {"2 and 3 round half up to 3", {2.0f, 3.0f, -1.0f}, 3, 2, 3},
	    {"a fraction rounds each member up first", {1.2f, 1.2f, 1.2f}, 2, 2, 2},
	    {"no active member", {-1.0f, -1.0f, -1.0f}, 0, -1, 0},
	};
	for (const FCase& Case : Cases)
	{
		for (size_t Member = 0; Member < Case.Morale.size(); ++Member)
		{
			FPartyMember& M = Run().Characters[Member];
			M.Stats[Morale] = std::max(Case.Morale[Member], 0.0f);
			// Written for every member in each case, because the cases share one run and a member
			// killed by one must live again in the next.
			M.Stats[Health] = Case.Morale[Member] < 0.0f ? 0.0f : M.StatMax[Health];
		}
		EXPECT_EQ(Influence(ECategoryInfluences::HighestMorale), Case.Highest) << Case.Name;
		// Both sides are cast so that -1 compares equal by its bit pattern.
		EXPECT_EQ(uint32(Influence(ECategoryInfluences::LowestMorale)), uint32(Case.Lowest)) << Case.Name;
		EXPECT_EQ(Influence(ECategoryInfluences::AverageMorale), Case.Average) << Case.Name;
	}

	Rebuild();
	Run().Ration = 0; // one unit a day for each of three members
	Run().Inventory = {{Jerky, 4, 0, 0, 0}, {Beans, 3, 1, 0, 0}, {Coins, 50, 2, 0, 0}};
	EXPECT_EQ(Influence(ECategoryInfluences::FoodAmount), 7);
	// 7 / 3 is 2.33, so a started day counts as a whole one.
	EXPECT_EQ(Influence(ECategoryInfluences::DaysOfFoodLeft), 3) << "7 units at 3 a day";
	// A dead member at full health is neither healthy nor injured; one who left at full health is healthy.
	Run().Characters[0].Stats[Health] = 0.0f;
	Run().Characters[1].AbandonState = 1;
	Run().Characters[1].Stats[Health] = Run().Characters[1].StatMax[Health];
	Run().Characters[2].Stats[Health] = Run().Characters[2].StatMax[Health] - 1.5f;
	EXPECT_EQ(Influence(ECategoryInfluences::DeadPartyMembers), 1);
	EXPECT_EQ(Influence(ECategoryInfluences::HealthyPartyMembers), 1);
	EXPECT_EQ(Influence(ECategoryInfluences::InjuredPartyMembers), 1);
	Run().OxenCount = 2;
	Run().OxenExhaustedCount = 3;
	// 2 - 3 would be -1; the result stops at 0.
	EXPECT_EQ(Influence(ECategoryInfluences::HealthyOxen), 0);
	EXPECT_EQ(Influence(ECategoryInfluences::AlwaysOne), 1);
	EXPECT_EQ(Influence(ECategoryInfluences::Illnesses), 0);
	// A kind that does not exist gives 0.
	EXPECT_EQ(Sim->GetCategoryInfluence(99), 0);
}

// GCC 12 reports the case table's vectors as maybe uninitialized when it inlines their destructors on the
// table's unwinding path (a known false positive of that compiler); the table is initialised whole.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TEST_F(FFlowTest, DownloadedGravestonesAreCheckedClampedAndCapped)
{
	Db->Globals.LocationPaddingForSpawnModelEvent = 5.0f; // StartRiver is 100 miles: drops lie in [0, 95]
	Db->GlobalGravestones.MaxFoodDrop = 6;
	Db->GlobalGravestones.MinDistanceBetweenGravestones = 10.0f;
	Db->Items[Coins].GravestoneMaxDropCount = 30;
	// Ordered comparisons with NaN are false, so clamping alone would let it through; it has to be
	// refused outright.
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	using I = std::vector<FGravestoneItem>;
	struct FCase
	{
		const char* Name;
		FGravestoneDrop Drop;
		bool bAdded;
		float Progress;
		I Items;
	};
	// The food cap of 6 is shared in list order: Jerky takes 4 and leaves 2 of the 5 Beans. Coins
	// fall from 50 to their own cap of 30 and do not use up the food allowance.
	const FCase Cases[] = {
	    {"a route that is no row", {0, 99, 10.0f, {}}, false, 0.0f, {}},
	    {"a progress that is no number", {0, 1, NaN, {}}, false, 0.0f, {}},
	    {"past the route's end less the padding", {0, 1, 200.0f, {}}, true, 95.0f, {}},
	    {"before its start", {0, 1, -3.0f, {}}, true, 0.0f, {}},
	    {"the food in all at MaxFoodDrop, others at their own cap, unknown rows and empty counts dropped",
	     {0, 1, 40.0f, {{Jerky, 4}, {Beans, 5}, {Coins, 50}, {99, 3}, {Nuggets, 0}, {Jerky, -2}}}, true, 40.0f,
	     {{Jerky, 4}, {Beans, 2}, {Coins, 30}}},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Run().GameState = uint32(EGameState::SetupCharacter);
		FSimCommand Command = Do(C::OnPublicDataLoaded);
		Command.SetPayload(Case.Drop);
		EXPECT_EQ(Sim->ExecuteCommand(Command), Case.bAdded) << Case.Name;
		ASSERT_EQ(Run().OnlineGravestone.size(), Case.bAdded ? 1u : 0u) << Case.Name;
		if (Case.bAdded)
		{
			EXPECT_EQ(Run().OnlineGravestone[0].RouteProgress, Case.Progress) << Case.Name;
			EXPECT_EQ(Run().OnlineGravestone[0].Items, Case.Items) << Case.Name;
		}
	}
	// A second drop too near the first is refused, so the caller can keep its texts in step.
	FSimCommand Near = Do(C::OnPublicDataLoaded);
	// Relies on the last table case having left its gravestone at mile 40 of the same route: 45 is
	// 5 miles off, under the minimum of 10. A new case added at the end would change that.
	Near.SetPayload(FGravestoneDrop{0, 1, 45.0f, {}});
	EXPECT_FALSE(Sim->ExecuteCommand(Near));
	EXPECT_EQ(Run().OnlineGravestone.size(), 1u);
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
