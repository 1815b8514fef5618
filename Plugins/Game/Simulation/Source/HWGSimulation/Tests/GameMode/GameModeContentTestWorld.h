#pragma once

// The goods test world under a game-mode core whose commands, callbacks and content events the test reads instead
// of the simulation applying them: for the calls the content draws its screens and answers its events with.

#include "../Simulation/GoodsTestWorld.h"
#include "Events/EventDatabase.h"
#include "Events/EventNodeRecords.h"
#include "GameMode/GameModeCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace GameModeContentTest
{
	class FContentTestCore : public FWGGameModeCore
	{
	public:
		FContentTestCore() : FWGGameModeCore(FPlatformRandom(5)) {}

		std::vector<FSimCommand> Queued;
		std::vector<ECallbackTypes> Callbacks;
		std::vector<std::pair<int32, int32>> FailedBounties;

		void QueueSimCommand(const FSimCommand& Command) override { Queued.push_back(Command); }
		void GameCallback(ECallbackTypes Type) override { Callbacks.push_back(Type); }
		void ContractBountyConditionFailed(const FUnlockableContract_ID& Contract,
		                                   const FContractBountyConditionSet_ID& Set) override
		{
			FailedBounties.emplace_back(Contract.GetIndex(), Set.GetIndex());
		}
	};

	/** Change Db or Events, then Build(): the simulation reads them when it is made. */
	struct FContentFixture : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = GoodsTestWorld::Make();
		FEventDatabase Events;
		FContentTestCore Mode;
		GoodsTestWorld::FGoodsTestSim* Sim = nullptr;

		void Build()
		{
			auto Made = std::make_unique<GoodsTestWorld::FGoodsTestSim>(Db.get(), &Events);
			Sim = Made.get();
			Mode.Simulation = std::move(Made);
			FSimRunState& State = Run();
			State.Scenario = 1;
			State.GameState = uint32(EGameState::Location);
			::SetRunWagon(*Db, State, GoodsTestWorld::WagonRow);
			State.Characters = {::MakePartyMember(*Db, 0, {GoodsTestWorld::Athletic, 0}),
			                    ::MakePartyMember(*Db, 2, {GoodsTestWorld::Brilliant, 0}),
			                    ::MakePartyMember(*Db, 1, {GoodsTestWorld::Messy, 0})};
			Mode.Visuals.Characters.resize(3);
			const char* Names[] = {"Abel", "Hana", "Wren"};
			for (size_t Slot = 0; Slot < 3; ++Slot)
			{
				Mode.Visuals.Characters[Slot].Name = FText::FromString(Names[Slot]);
			}
		}

		FSimRunState& Run() { return Mode.GetSimulation().GetRunState(); }
		FEventInstance& Instance() { return Mode.GetSimulation().GetEventInstance(); }

		/** Appends a node of Type holding Record and returns its index in the pool. */
		template <typename TRecord>
		uint32 AddNode(EEventNodeType Type, const TRecord& Record, uint32 Next = 0)
		{
			FEventNode Node;
			Node.Type = uint32(Type);
			Node.Set(Record);
			Node.Next = Next;
			Events.Nodes.push_back(Node);
			return uint32(Events.Nodes.size() - 1);
		}

		std::vector<std::pair<uint32, std::vector<uint32>>> TakeCommands()
		{
			std::vector<std::pair<uint32, std::vector<uint32>>> Out;
			for (const FSimCommand& Command : Mode.Queued)
			{
				Out.push_back({Command.Type, {Command.A, Command.B, Command.C, Command.D}});
			}
			Mode.Queued.clear();
			return Out;
		}
	};
}
