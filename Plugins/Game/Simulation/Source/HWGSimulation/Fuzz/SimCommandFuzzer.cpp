// Fuzzes the commands: an input is a sequence of commands, debug commands and steps sent to a new run of the sample
// content, with every flow state in. After each one the run must still be sound: the wagon's damage grid has its
// wagon's cells, the party at most four members, every inventory entry a count above 0, the priority food a valid
// position or -1, and the state one of the flow states.

#include "Events/EventDatabase.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimSetup.h"
#include "Simulation/Simulation.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace
{
	struct FContent
	{
		std::unique_ptr<GameDB> Db = std::make_unique<GameDB>();
		FEventDatabase Events;

		FContent()
		{
			std::ifstream In(TREKWOOD_SOURCE_DIR "/Content/DB/GameDB.json", std::ios::binary);
			std::ostringstream Text;
			Text << In.rdbuf();
			FEventScriptLoadReport Report;
			if (!LoadGameDBFromJson(Text.str().c_str(), *Db) ||
			    !LoadEventScripts(Events, *Db, TREKWOOD_SOURCE_DIR "/Content/", Report))
			{
				std::abort();
			}
		}
	};

	struct FReader
	{
		const uint8* Data;
		size_t Size;
		size_t At = 0;

		bool Empty() const { return At >= Size; }
		uint8 Byte() { return At < Size ? Data[At++] : 0; }
		/** Small values most of the time (rows, slots, cells), with negatives and the far ends now and then. */
		uint32 Word(bool bFloat)
		{
			const uint8 Shape = Byte();
			const int16 Small = int16(uint16(Byte()) | uint16(Byte()) << 8);
			if (bFloat)
			{
				static constexpr float Specials[] = {std::numeric_limits<float>::infinity(),
				                                     -std::numeric_limits<float>::infinity(),
				                                     std::numeric_limits<float>::quiet_NaN(), 0.0f, 1e30f};
				return std::bit_cast<uint32>(Shape < 16 ? Specials[Shape % 5] : float(Small) / 64.0f);
			}
			if (Shape < 8)
			{
				return Shape % 2 == 0 ? std::numeric_limits<uint32>::max() : uint32(std::numeric_limits<int32>::min());
			}
			return Shape < 128 ? uint32(Small % 16) : uint32(int32(Small));
		}
	};

	void Check(bool bHolds)
	{
		if (!bHolds)
		{
			__builtin_trap();
		}
	}

	void CheckRun(const FSimulation& Sim, const GameDB& Db)
	{
		const FSimRunState& State = Sim.GetRunState();
		if (const WagonsRow* Wagon = State.Wagon < Db.Wagons.size() ? &Db.Wagons[State.Wagon] : nullptr)
		{
			Check(State.WagonDamage.size() == size_t(std::max(Wagon->Width, 0)) * size_t(std::max(Wagon->Height, 0)));
		}
		Check(State.Characters.size() <= 4);
		for (const FInventoryEntry& Entry : State.Inventory)
		{
			Check(Entry.Count > 0);
		}
		const int32 Food = State.PriorityFood.Position;
		Check(Food == -1 || (Food >= 0 && size_t(Food) < State.Inventory.size()));
		Check(State.GameState < GameStateCount);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	static const FContent Content;
	FSimulation Sim(Content.Db.get(), &Content.Events);
	Sim.InstallFlowStates();
	FReader In{Data, Size};
	SetUpNewRun(Sim, uint32(Content.Db->Globals.TrekwoodScenario), In.Byte());
	if (!Sim.StartRun())
	{
		return 0;
	}
	CheckRun(Sim, *Content.Db);
	uint32 Clock = 0;
	// A bounded number of operations keeps one input's run short.
	for (uint32 Operation = 0; Operation < 64 && !In.Empty(); ++Operation)
	{
		const uint8 Kind = In.Byte();
		if (Kind < 40)
		{
			const uint32 Type = In.Byte() % (SimCommandTypeCount + 1);
			const FSimCommandTypeInfo* Info = FindSimCommandTypeInfo(Type, false);
			FSimCommand Command;
			Command.Type = Type;
			uint32* Words[] = {&Command.A, &Command.B, &Command.C, &Command.D};
			for (uint32 Word = 0; Word < 4; ++Word)
			{
				*Words[Word] = In.Word(Info != nullptr && Info->Words[Word].Kind == ESimCommandWordKind::F32);
			}
			if (Info != nullptr && Info->Payload.Kind == ESimCommandWordKind::Text)
			{
				Command.SetPayload(std::string(size_t(In.Byte() % 8), 'x'));
			}
			else if (Info != nullptr && Info->Payload.Kind == ESimCommandWordKind::Gravestone)
			{
				FGravestoneDrop Drop;
				Drop.Route = In.Word(false);
				Drop.RouteProgress = std::bit_cast<float>(In.Word(true));
				for (uint8 Item = In.Byte() % 4; Item > 0; --Item)
				{
					Drop.Items.push_back({In.Word(false), int32(In.Word(false))});
				}
				Command.SetPayload(std::move(Drop));
			}
			Sim.ExecuteCommand(Command);
		}
		else if (Kind < 60)
		{
			const uint32 Type = In.Byte() % (SimDebugCommandTypeCount + 1);
			const FSimCommandTypeInfo* Info = FindSimCommandTypeInfo(Type, true);
			FSimDebugCommand Command{Type, 0, 0, 0};
			uint32* Words[] = {&Command.A, &Command.B, &Command.C};
			for (uint32 Word = 0; Word < 3; ++Word)
			{
				*Words[Word] = In.Word(Info != nullptr && Info->Words[Word].Kind == ESimCommandWordKind::F32);
			}
			Sim.ExecuteDebugCommand(Command);
		}
		else
		{
			for (uint32 Step = Kind % 8 + 1; Step > 0; --Step)
			{
				Sim.Update(Clock++);
			}
		}
		CheckRun(Sim, *Content.Db);
	}
	return 0;
}
