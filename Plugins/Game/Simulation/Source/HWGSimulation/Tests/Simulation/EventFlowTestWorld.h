/*
 * Events, nodes, menu options and function code are appended to one database and refer to each
 * other by index, so a graph is built from its end backwards or closed with Link. The simulation
 * is given that database's address before a test fills it. A test builds its graph, queues an
 * event by id, drives Sim and then looks through Posted.
 */
#pragma once

// A simulation over hand-built event graphs for the event runtime's tests: constants, nodes, events and menus are
// added to its own event database, and every posted event is kept.

#include "Simulation/SimEventFlow.h"

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventJourneyNodeRecords.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimEventTriggers.h"

#include "SimTestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace EventFlowTest
{
	// A function index, not a truth value: the code opens with the two-word constants 0 and 1, and
	// the second begins at word 2.
	constexpr uint32 True = 2;

	inline FSimCommand Command(uint32 Type, uint32 A, uint32 B)
	{
		FSimCommand Made;
		Made.Type = Type;
		Made.A = A;
		Made.B = B;
		return Made;
	}

	/** Appends an Integer function of Value; its function index. */
	inline uint32 AddConstant(FEventDatabase& Events, int32 Value)
	{
		// Taken before the insert, because an index is a word position: with four words present
		// the constant gets 4 and the next one 6.
		const uint32 Index = uint32(Events.FunctionCode.size());
		Events.FunctionCode.insert(Events.FunctionCode.end(), {uint32(EEventFunctionCode::Integer), uint32(Value)});
		return Index;
	}

	/** Appends a node of Type with Record's payload; its node index. */
	template <typename TRecord>
	uint32 AddNode(FEventDatabase& Events, EEventNodeType Type, const TRecord& Record, uint32 Next = 0)
	{
		FEventNode Node;
		Node.Type = uint32(Type);
		Node.Set(Record);
		Node.Next = Next;
		Events.Nodes.push_back(Node);
		return uint32(Events.Nodes.size() - 1);
	}

	struct FFlowWorld
	{
		// Db and Events are declared before Sim, so they are destroyed after the simulation that
		// points to them. The event sink also holds this, so a world must stay where it was
		// constructed.
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		FEventDatabase Events;
		std::unique_ptr<FSimulation> Sim;
		FSimFlowStateEvent* Flow = nullptr;
		std::vector<FSimEvent> Posted;

		FFlowWorld()
		{
			Db->GeneratedEventScripts.resize(16);
			for (uint32 Row = 0; Row < 16; ++Row)
			{
				Db->GeneratedEventScripts[Row].Name = "Script" + std::to_string(Row);
			}
			Db->Quests.resize(2);
			Db->GlobalNulls.Quest = 0;
			Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			Flow = &Sim->InstallEventFlowState();
			Sim->SetEventSink([this](const FSimEvent& Event) { Posted.push_back(Event); });
			Sim->GetRunState().Scenario = 1;
		}

		uint32 Constant(int32 Value) { return AddConstant(Events, Value); }

		template <typename TRecord>
		uint32 Node(EEventNodeType Type, const TRecord& Record, uint32 Next = 0)
		{
			return AddNode(Events, Type, Record, Next);
		}
		uint32 Node(EEventNodeType Type, uint32 Next = 0) { return Node(Type, FEventNodeNoFields{}, Next); }
		// Needed for loops and for targets that did not exist when From was added.
		void Link(uint32 From, uint32 To) { Events.Nodes[From].Next = To; }

		/** An event with id Id starting at Start; its locals start at 0. */
		FEventDefinition& Event(uint32 Id, uint32 Start, uint32 Locals = 0, uint32 Quest = 0)
		{
			FEventDefinition Event;
			Event.Id = Id;
			Event.StartNode = Start;
			Event.Quest = Quest;
			Event.Locals.resize(Locals);
			Events.Events.push_back(Event);
			// The reference may dangle after the next call of Event, since the vector can
			// reallocate.
			return Events.Events.back();
		}

		uint32 Menu(std::vector<FEventMenuOption> Options, bool bAllowFail = false)
		{
			FMenuSelectNode Menu;
			// Read before the insert: a menu's options are one contiguous block found by first
			// index and count.
			Menu.FirstOption = uint32(Events.MenuOptions.size());
			Menu.OptionCount = uint32(Options.size());
			Menu.AllowFailState = bAllowFail;
			Events.MenuOptions.insert(Events.MenuOptions.end(), Options.begin(), Options.end());
			return Node(EEventNodeType::MenuSelect, Menu);
		}
		FEventMenuOption Option(uint32 Next, int32 TimerTenths = 0)
		{
			FEventMenuOption Option;
			Option.NextNode = Next;
			// The timer field holds the function index of a constant, not the tenths themselves.
			Option.Timer = Constant(TimerTenths);
			return Option;
		}

		/** Starts the Event state with one queued request. */
		void Queue(uint32 Id)
		{
			Sim->GetRunState().PendingEvents.push_back({Id, uint32(EEventTriggerType::Talk), 0, 0, 0, 0});
			Sim->ChangeState(EGameState::Event);
			// Cleared last, so Saw and Count leave out whatever entering the state posted.
			Posted.clear();
		}
		FEventInstance& Main() { return Sim->GetEventInstance(); }
		bool Saw(ESimEventType Type) const
		{
			for (const FSimEvent& Event : Posted)
			{
				if (Event.GetType() == Type)
				{
					return true;
				}
			}
			return false;
		}
		uint32 Count(ESimEventType Type) const
		{
			uint32 N = 0;
			for (const FSimEvent& Event : Posted)
			{
				N += Event.GetType() == Type;
			}
			return N;
		}
	};
}

