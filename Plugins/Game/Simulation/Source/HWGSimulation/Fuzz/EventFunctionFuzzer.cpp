// Fuzzes the event function evaluator: an input is a function code array (little-endian words after the two fixed
// constants) evaluated from every index, without and with a generator, over a fixture run on the sample database.
// Codes and operands are anything; only inputs shaped as the loader shapes code, where each node is the operand of at
// most one other (the constants excepted), are evaluated, as shared nodes make the walk exponential.

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "Simulation/EventFunctions.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRunState.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
	struct FFixture
	{
		std::unique_ptr<GameDB> Db = std::make_unique<GameDB>();
		FEventDatabase Events;
		std::unique_ptr<FSimRunState> State;
		FEventInstance Instance;

		FFixture()
		{
			std::ifstream In(TREKWOOD_SOURCE_DIR "/Content/DB/GameDB.json", std::ios::binary);
			std::ostringstream Text;
			Text << In.rdbuf();
			if (!LoadGameDBFromJson(Text.str().c_str(), *Db))
			{
				std::abort();
			}
			State = std::make_unique<FSimRunState>(*Db);
			State->Scenario = uint32(Db->Globals.TrekwoodScenario);
			State->GameState = 9; // an event, interrupting a waypoint
			State->StateToResume = 8;
			for (uint32 Slot = 0; Slot < 4; ++Slot)
			{
				FPartyMember Member = MakePartyMember(*Db, Slot, {Slot});
				Member.Stats[SimStatHealth] = Slot == 3 ? 0.0f : 3.0f;
				Member.Stats[6] = 1.5f * float(Slot);
				State->Characters.push_back(Member);
			}
			State->Inventory = {{0, 3, 0, 0, 0}, {1, 2, -1, -1, 0}};
			State->Gravestone = {{0, 0, 1.0f, {{0, 2}}}};
			State->QuestLogs.clear();
			Instance.NpcList = {0, 1, 1000};
			Instance.LocalValues = {1, -1};
			Instance.TargetMask = 5;
			Events.Strings.push_back("Lamp");
		}
	};

	const FFixture& Fixture()
	{
		static const FFixture Made;
		return Made;
	}

	/** Each node referred to by at most one Function operand, the two constants aside. */
	bool IsTreeShaped(const std::vector<uint32>& Code)
	{
		std::vector<bool> Used(Code.size(), false);
		for (size_t Index = 4; Index < Code.size(); ++Index)
		{
			const FEventFunctionSignature* Signature = FindEventFunctionSignature(Code[Index]);
			if (Signature == nullptr)
			{
				continue;
			}
			for (uint32 K = 0; K < Signature->OperandCount && Index + 1 + K < Code.size(); ++K)
			{
				const uint32 Target = Code[Index + 1 + K];
				if (Signature->Operands[K] != EEventOperand::Expr || Target == 0 || Target == 2 || Target >= Index)
				{
					continue;
				}
				if (Used[Target])
				{
					return false;
				}
				Used[Target] = true;
			}
		}
		return true;
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FFixture& Base = Fixture();
	std::vector<uint32> Code = Base.Events.FunctionCode;
	for (size_t At = 0; At + 4 <= Size; At += 4)
	{
		uint32 Word = 0;
		std::memcpy(&Word, Data + At, 4);
		Code.push_back(Word);
	}
	if (!IsTreeShaped(Code))
	{
		return 0;
	}
	FSimRunState State = *Base.State;
	FEventInstance Instance = Base.Instance;
	FSimRandom Random(Size == 0 ? 1 : Data[0]);
	for (uint32 Index = 0; Index <= Code.size(); ++Index)
	{
		EvaluateEventFunctionAt(Code, Index, &Instance, *Base.Db, Base.Events, State);
		EvaluateEventFunctionSelect(Code, Index, &Instance, *Base.Db, Base.Events, State, &Random);
	}
	// The two constants hold whatever follows them.
	if (EvaluateEventFunctionAt(Code, 0, &Instance, *Base.Db, Base.Events, State) != 0 ||
	    EvaluateEventFunctionAt(Code, 2, &Instance, *Base.Db, Base.Events, State) != 1)
	{
		std::abort();
	}
	return 0;
}
