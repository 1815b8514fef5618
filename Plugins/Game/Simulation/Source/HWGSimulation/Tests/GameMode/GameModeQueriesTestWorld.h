#pragma once

// The goods test world behind the game mode's read side: a simulation over it, the party of three with their
// visuals, and a game mode whose queued commands, profile experience and class switch the test sets.

#include "../Simulation/GoodsTestWorld.h"
#include "Events/EventDatabase.h"
#include "GameMode/GameModeQueries.h"
#include "Internationalization/StringTable.h"
#include "Simulation/SimCommand.h"

#include <memory>
#include <vector>

namespace GameModeQueriesTestWorld
{
	using namespace GoodsTestWorld;

	class FTestGameModeQueries : public FWGGameModeQueries
	{
	public:
		std::vector<FSimCommand> Queued;
		uint32 ProfileXP = 0;
		bool bAllClassesUnlocked = false;

	protected:
		void QueueSimCommand(const FSimCommand& Command) override { Queued.push_back(Command); }
		bool GetAllCharacterClassesUnlocked() const override { return bAllClassesUnlocked; }
		uint32 GetProfileXP() const override { return ProfileXP; }
	};

	/** Change Db, then Build(): the run state reads the database when the simulation is made. */
	struct FQueriesFixture
	{
		std::unique_ptr<GameDB> Db = GoodsTestWorld::Make();
		FEventDatabase Events;
		FTestGameModeQueries Mode;

		FQueriesFixture()
		{
			for (uint32 Item = 0; Item < Db->Items.size(); ++Item)
			{
				Db->Items[Item].GUID = int32(100 + Item);
			}
		}

		void Build()
		{
			Mode.Simulation = std::make_unique<FSimulation>(Db.get(), &Events);
			FSimRunState& State = Run();
			State.Scenario = 1;
			State.GameState = uint32(EGameState::Location);
			SetRunWagon(*Db, State, WagonRow);
			State.Characters = {MakePartyMember(*Db, 0, {Athletic, 0}), MakePartyMember(*Db, 2, {Brilliant, Frail}),
			                    MakePartyMember(*Db, 1, {Messy, Neat})};
			Mode.Visuals.Characters.resize(3);
			const char* Names[] = {"Abel", "Hana", "Wren"};
			for (size_t Slot = 0; Slot < 3; ++Slot)
			{
				Mode.Visuals.Characters[Slot].Name = FText::FromString(Names[Slot]);
			}
		}

		FSimRunState& Run() { return Mode.Simulation->GetRunState(); }

		void EnterShop(uint32 Shop)
		{
			Run().GameState = uint32(EGameState::Shop);
			Run().Shop = Shop;
			Run().ShopWagon = uint32(Db->GlobalNulls.Wagon);
		}
	};

	inline std::shared_ptr<FStringTable> MakeTable(std::initializer_list<std::pair<const char*, const char*>> Entries)
	{
		auto Table = std::make_shared<FStringTable>();
		for (const auto& [Key, Text] : Entries)
		{
			Table->SetSourceString(Key, Text);
		}
		return Table;
	}
}
