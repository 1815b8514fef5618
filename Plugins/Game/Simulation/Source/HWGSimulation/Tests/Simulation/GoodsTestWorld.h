/*
 * Builds the database and the simulation that tests about goods run against. Make starts from the
 * party world's database and adds item, shape, wagon, ration and shop rows that refer to each
 * other by index. FGoodsFixture owns the result and runs an FGoodsTestSim over it, whose sink
 * appends each event to Posted. A test may edit Db, call Rebuild for a fresh simulation over the
 * edited rows, drive Sim, then read Posted and the simulation's Asked and Ran lists.
 */
#pragma once

// The party test world with goods: two foods, money, gold, a wagon part, a 2 x 3 crate, an L-shaped plough, a
// lantern whose stack size is 0, and dynamite that an event blows up when it falls; a 4 x 3 wagon that can take four
// damaged cells, and a shop. GoodsTestSim lets a test say which events may start and records the ones run.

#include "GameDB/GameDBEnums.h"
#include "PartyTestWorld.h"
#include "Simulation/SimParty.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <vector>

namespace GoodsTestWorld
{
	using namespace PartyTestWorld;

	// Each value is a row index into Db->Items, so the order here must match the list in Make.
	enum EItem : uint32 { NoItem = 0, Jerky = 1, Beans = 2, Coins = 3, Nuggets = 4, Wheel = 5, Crate = 6, Plough = 7,
	                      Lantern = 8, Dynamite = 9, Flour = 10 };
	enum EShape : uint32 { Single = 0, Block = 1, LShape = 2 };
	constexpr uint32 GoldFeverEvent = 1; // GeneratedEventScripts rows
	constexpr uint32 BlastEvent = 2;
	constexpr uint32 WagonRow = 1;
	constexpr uint32 MidasTouch = 1; // GuidebookAchievements rows; 0 is the null one
	constexpr uint32 FoodEaten = 2;
	// The row is appended with push_back, so this index holds only while the party world supplies
	// exactly five status effects.
	constexpr uint32 Starving = 5; // StatusEffects row
	constexpr uint32 Meagre = 1;   // Rations row
	constexpr uint32 Trail = 1;    // Regions row

	inline ItemsRow Item(const char* Name, EItemTypes Type, int32 StackCount, EShape Shape)
	{
		ItemsRow Row;
		Row.Name = Name;
		Row.Type = int32(Type);
		Row.StackCount = StackCount;
		Row.Shape = int32(Shape);
		Row.BaseCost = 1;
		return Row;
	}

	inline std::unique_ptr<GameDB> Make()
	{
		// The qualification matters: a plain Make() here would find this function and recurse
		// without end.
		std::unique_ptr<GameDB> Db = PartyTestWorld::Make();
		Db->ItemShapes.resize(3);
		// Rows are split by '|', '*' fills a cell and '_' leaves it empty: "*_|*_|**" is two wide
		// and three high with four cells filled.
		for (const auto& [Shape, Pattern] : {std::pair{Single, "*"}, {Block, "**|**|**"}, {LShape, "*_|*_|**"}})
		{
			ParseWagonGridPattern(Db->ItemShapes[Shape].Shape, Pattern);
		}
		Db->Items = {Item("None", EItemTypes::None, 1, Single),    Item("Jerky", EItemTypes::Food, 10, Single),
		             Item("Beans", EItemTypes::Food, 10, Single),   Item("Coins", EItemTypes::Money, 100, Single),
		             Item("Nuggets", EItemTypes::Gold, 50, Single), Item("Wheel", EItemTypes::Part, 1, Single),
		             Item("Crate", EItemTypes::Part, 1, Block),     Item("Plough", EItemTypes::Part, 1, LShape),
		             Item("Lantern", EItemTypes::Part, 0, Single),  Item("Dynamite", EItemTypes::Part, 5, Single),
		             Item("Flour", EItemTypes::Food, 10, Single)};
		Db->Items[Jerky].RationPriority = 1.0f;
		Db->Items[Jerky].RationMoraleRestore = 2.0f;
		Db->Items[Jerky].RationMoraleGain = 0.5f;
		Db->Items[Beans].RationPriority = 1.0f;
		Db->Items[Beans].RationMoraleGain = 1.0f;
		Db->Items[Flour].RationPriority = -1.0f;
		Db->Items[Dynamite].DroppedEvent = int32(BlastEvent);
		Db->Items[Dynamite].DestroyOnDroppedEvent = true;
		Db->GlobalItems.Money = int32(Coins);
		Db->GlobalItems.Nitro = int32(Dynamite);
		Db->GlobalGoldFeverSettings = {int32(GoldFeverEvent), 30};
		Db->GuidebookAchievements.resize(3);
		Db->GuidebookAchievements[0].Name = "None";
		Db->GuidebookAchievements[MidasTouch].Name = "MidasTouch";
		Db->GuidebookAchievements[MidasTouch].Target = 1000;
		Db->GuidebookAchievements[FoodEaten].Name = "Glutton";
		Db->GuidebookAchievements[FoodEaten].Target = 1000;
		Db->GlobalAchievementsSettings.MidasTouchItem = int32(Nuggets);
		Db->GlobalAchievements.MidasTouch = int32(MidasTouch);
		Db->GlobalAchievements.FoodConsumedAchievement = int32(FoodEaten);

		Db->StatusEffects.push_back(Effect("Starving", EStatusEffectTypes::Starvation));
		Db->GlobalStatusEffects.Starvation = int32(Starving);
		Db->Rations.resize(2);
		Db->Rations[Meagre].FoodPerDay = 2;
		Db->Paces.resize(1);
		Db->Paces[0].StartHour = 7;
		Db->Paces[0].StartMinute = 30;
		Db->Paces[0].StaminaGainPercent = -10.0f;
		Db->Paces[0].StaminaStarvingAdjustPercent = -20.0f;
		Db->Paces[0].OxenExhaustionPercent = 100.0f;
		Db->Globals.StaminaGainRestingPercent = 40.0f;
		Db->Globals.StaminaStarvingRestAdjustPercent = -10.0f;
		Db->Globals.StarvingMoraleLoss = 1.0f;
		Db->Globals.BrokenDownRecoverDays = 3;
		Db->DifficultySettings.resize(1);
		Db->DifficultySettings[0].TravelHygieneDays = 3.0f;
		Db->CharacterClasses[Healer].TravelHygieneDayAdd = 2.0f;
		Db->Regions.resize(2);
		Db->Regions[Trail].TravelHygiene = 1.0f;
		// Unlike Regions, Routes is not grown here, so row 1 must already come from the party
		// world.
		Db->Routes[1].Region = int32(Trail);

		Db->Wagons.resize(2);
		// The reference stays valid only while Wagons is not resized again.
		WagonsRow& Wagon = Db->Wagons[WagonRow];
		Wagon.Name = "Schooner";
		Wagon.Width = 4;
		Wagon.Height = 3;
		Wagon.Oxen = 4;
		Wagon.BaseCost = 33;
		Wagon.SlotDamageLimit = 4;
		Wagon.WeakenedSlots = 1; // WagonGridNames rows
		Wagon.DisabledSlots = 2;
		// Each row is a grid name, then x and y. Name 1 weakens cell (3, 0) and name 2 disables
		// (0, 2), both corners of the 4 x 3 grid; (9, 9) lies outside it.
		Db->WagonGrids = {{1, 3, 0}, {2, 0, 2}, {1, 9, 9}};
		Db->Shops.resize(2);
		Db->Shops[0].CostMultiply = 100.0f;
		Db->Shops[1].CostMultiply = 125.0f;
		return Db;
	}

	class FGoodsTestSim : public FSimulation
	{
	public:
		using FSimulation::FSimulation;
		std::vector<uint32> AvailableEvents;
		std::vector<FPendingEvent> Asked;
		std::vector<FPendingEvent> Ran;
		bool bHasEventState = true;

		// Records the request before answering, so Asked also holds the refused ones. Only EventId
		// is compared, and an empty AvailableEvents refuses everything.
		bool IsEventAvailable(const FPendingEvent& Request) override
		{
			Asked.push_back(Request);
			return std::find(AvailableEvents.begin(), AvailableEvents.end(), Request.EventId) != AvailableEvents.end();
		}
		bool HasEventFlowState() const override { return bHasEventState; }
		// Reports success without running any event script, so a test sees the request in Ran but
		// none of the event's effects.
		bool RunNestedEvent(const FPendingEvent& Request) override
		{
			Ran.push_back(Request);
			return true;
		}
	};

	/** A simulation over the goods world with the wagon set, a party of three and every posted event kept. */
	struct FGoodsFixture
	{
		// Db and Events are declared before Sim, which gets raw pointers to them; members are
		// destroyed in reverse order, so both outlive it.
		std::unique_ptr<GameDB> Db = Make();
		FEventDatabase Events;
		std::unique_ptr<FGoodsTestSim> Sim;
		std::vector<FSimEvent> Posted;

		FGoodsFixture() { Rebuild(); }

		// Replaces Sim but keeps Db. References obtained from Run() dangle afterwards, and
		// AvailableEvents, Asked, Ran and bHasEventState return to their defaults.
		void Rebuild()
		{
			Sim = std::make_unique<FGoodsTestSim>(Db.get(), &Events);
			// The sink captures this, so a fixture that has been moved would still post to the old
			// object.
			Sim->SetEventSink([this](const FSimEvent& Event) { Posted.push_back(Event); });
			FSimRunState& State = Sim->GetRunState();
			State.Scenario = 1;
			State.GameState = uint32(EGameState::Location);
			SetRunWagon(*Db, State, WagonRow);
			State.OxenCount = 4;
			State.Ration = Meagre;
			State.Characters = {MakePartyMember(*Db, 0, {Athletic, 0}), MakePartyMember(*Db, 2, {Brilliant, Frail}),
			                    MakePartyMember(*Db, 1, {Messy, Neat})};
			// Posted outlives the replaced Sim; clearing it drops the previous simulation's events
			// and whatever the setup posted.
			Posted.clear();
		}

		FSimRunState& Run() { return Sim->GetRunState(); }

		// Returns copies in posting order and leaves Posted untouched, so a second call yields the
		// same events again.
		std::vector<FSimEvent> Take(ESimEventType Type) const
		{
			std::vector<FSimEvent> Out;
			for (const FSimEvent& Event : Posted)
			{
				if (Event.GetType() == Type)
				{
					Out.push_back(Event);
				}
			}
			return Out;
		}

		static FInventoryEntry Entry(uint32 Item, int32 Count, int32 X, int32 Y, uint32 Rotation = 0)
		{
			return {Item, Count, X, Y, Rotation};
		}
	};
}
