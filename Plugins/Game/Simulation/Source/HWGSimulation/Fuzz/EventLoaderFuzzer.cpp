// Fuzzes the event script loader over the sample game database, include scripts and all. An input is the main
// script, then (each after a NUL byte) the texts of the include scripts "Include/CampfireSong" and
// "Include/WaysideRest"; missing parts leave those includes unsupplied. Whatever loads must hold only indexes that
// point inside the database, and its code must decode; loaded again, copies of includes must give what reading
// them gives.

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDBLoader.h"
#include "GameDB/GameDBLookups.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{
	const GameDB& SampleDB()
	{
		static const std::unique_ptr<GameDB> Db = [] {
			std::ifstream In(TREKWOOD_SOURCE_DIR "/Content/DB/GameDB.json", std::ios::binary);
			std::ostringstream Text;
			Text << In.rdbuf();
			auto Loaded = std::make_unique<GameDB>();
			if (!LoadGameDBFromJson(Text.str().c_str(), *Loaded))
			{
				std::abort();
			}
			return Loaded;
		}();
		return *Db;
	}

	void Check(bool bHolds)
	{
		if (!bHolds)
		{
			std::abort();
		}
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const GameDB& Db = SampleDB();
	const std::string Input(reinterpret_cast<const char*>(Data), Size);
	std::string Parts[3];
	size_t Part = 0;
	for (char C : Input)
	{
		if (C == '\0' && Part < 2)
		{
			++Part;
			continue;
		}
		Parts[Part].push_back(C);
	}

	FEventDatabase Database;
	const char* Includes[] = {"Include/CampfireSong", "Include/WaysideRest"};
	for (size_t Index = 0; Index < 2; ++Index)
	{
		uint32 Row = 0;
		Check(FindGeneratedEventScriptsRowIndex(Db, Includes[Index], Row));
		if (Index + 1 <= Part)
		{
			Database.IncludeTexts[Row] = Parts[Index + 1];
		}
	}

	std::string Error;
	std::vector<std::string> Warnings;
	FEventLoadOptions Options;
	Options.Warnings = &Warnings;
	const uint32 Id = 4;
	const bool bLoaded = LoadEventDefinitionFromJson(Database, Id, Parts[0].c_str(), Db, Error, Options);
	Check(bLoaded == !Database.Events.empty());
	Check(bLoaded || !Error.empty());

	const size_t NodeCount = Database.Nodes.size();
	const size_t CodeSize = Database.FunctionCode.size();
	// A failed script's nodes stay behind unreferenced, their links possibly to nodes never appended; a loaded
	// script's nodes (all of them, copies of includes too) link only inside the pool.
	for (size_t Index = 0; bLoaded && Index < NodeCount; ++Index)
	{
		Check(Database.Nodes[Index].Next < NodeCount && Database.Nodes[Index].Type < EventNodeTypeCount);
	}
	// The code decodes from the fixed entries to its end, each nested operand written before its user.
	for (size_t Index = 0; Index < CodeSize;)
	{
		const FEventFunctionSignature* Signature = FindEventFunctionSignature(Database.FunctionCode[Index]);
		Check(Signature != nullptr && Index + Signature->OperandCount < CodeSize);
		for (uint32 Operand = 0; Operand < Signature->OperandCount; ++Operand)
		{
			if (Signature->Operands[Operand] == EEventOperand::Expr)
			{
				Check(Database.FunctionCode[Index + 1 + Operand] < Index);
			}
		}
		Index += 1 + Signature->OperandCount;
	}
	if (bLoaded)
	{
		const FEventDefinition& Event = Database.Events.back();
		Check(Event.Id == Id && Event.StartNode < NodeCount);
		Check(Event.TriggerCondition < CodeSize && Event.IsImportantTalk < CodeSize);
		Check(Event.Title < Database.Strings.size() && Event.VisualScriptName < Database.Strings.size());
		for (const FEventLocal& Local : Event.Locals)
		{
			Check(Local.InitialValue < CodeSize && Local.Name < Database.Strings.size());
		}
	}

	// Loaded three times over, an include spliced in again may be copied from its earlier reads: that must give
	// what reading it every time gives, messages and warnings too.
	FEventDatabase Copied;
	FEventDatabase Read;
	Copied.IncludeTexts = Read.IncludeTexts = Database.IncludeTexts;
	for (int Round = 0; Round < 3; ++Round)
	{
		std::string Errors[2];
		std::vector<std::string> Told[2];
		FEventLoadOptions Ways[2];
		for (int Way = 0; Way < 2; ++Way)
		{
			Ways[Way].Warnings = &Told[Way];
			Ways[Way].bCopyIncludes = Way == 0;
		}
		const bool bCopied = LoadEventDefinitionFromJson(Copied, Id, Parts[0].c_str(), Db, Errors[0], Ways[0]);
		const bool bRead = LoadEventDefinitionFromJson(Read, Id, Parts[0].c_str(), Db, Errors[1], Ways[1]);
		Check(bCopied == bRead && Errors[0] == Errors[1] && Told[0] == Told[1]);
	}
	Check(EventDatabaseDifference(Copied, Read).empty());
	return 0;
}
