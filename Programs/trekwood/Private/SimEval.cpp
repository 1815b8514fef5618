// `trekwood sim eval EXPR`: one event function, compiled by the event database's compiler and evaluated on a freshly
// started run.

#include "Sim.h"

#include "Events/EventDatabase.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDB.h"
#include "Simulation/EventFunctions.h"
#include "Simulation/SimRandom.h"
#include "Simulation/Simulation.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace Trekwood
{
	namespace
	{
		// The compiler's messages on one line, less the one that names the trigger EXPR was compiled as: the user
		// wrote no trigger.
		std::string CompilerMessages(const std::string& Error)
		{
			const std::string Trigger = "Failure to function for TriggerCondition";
			std::string Joined;
			size_t Start = 0;
			while (Start < Error.size())
			{
				size_t End = Error.find('\n', Start);
				End = End == std::string::npos ? Error.size() : End;
				const std::string Line = Error.substr(Start, End - Start);
				if (!Line.empty() && Line != Trigger)
				{
					Joined += (Joined.empty() ? "" : "; ") + Line;
				}
				Start = End + 1;
			}
			return Joined.empty() ? Error : Joined;
		}
	}

	int RunSimEval(const FParsedArgs& Args)
	{
		const std::vector<std::string>& What = Args.Positional();
		if (What.size() != 2)
		{
			throw FUsageError("eval takes one expression, e.g. '[\"Add\", 1, 2]'");
		}
		if (Args.Has("count"))
		{
			throw FUsageError("eval takes no --count");
		}
		// Read before the content loads, so that a bad seed is bad usage.
		const bool bSeeded = Args.Has("seed");
		const uint32 Seed = bSeeded ? ParseSimNumber<uint32>(Args, "seed", 0) : 0;

		auto Db = std::make_unique<GameDB>();
		auto Events = std::make_unique<FEventDatabase>();
		uint32 Scenario = 0;
		if (const int Code = LoadSimContent(Args, *Db, *Events, Scenario))
		{
			return Code;
		}
		auto Sim = std::make_unique<FSimulation>(Db.get(), Events.get());
		if (const int Code = StartSimRun(*Sim, *Db, Scenario))
		{
			return Code;
		}

		// The expression is compiled as the trigger of an event of its own, after the content's: the loader's name
		// list is indexed again first, so that a scenario variable's name is the one the scenario's script uses.
		for (uint32 Index = 1; Index < Events->Strings.size(); ++Index)
		{
			const std::string& Text = Events->Strings[Index];
			Events->StringLookup.Add(Index, FEventStringIndex::Hash(Text), Events->Strings);
		}
		const std::string Script = "{\"TriggerCondition\": " + What[1] + "}";
		std::string Error;
		if (!LoadEventDefinitionFromJson(*Events, uint32(Db->GeneratedEventScripts.size()), Script.c_str(), *Db,
		                                 Error))
		{
			return Fail("The expression does not compile: " + CompilerMessages(Error));
		}
		ClearEventScriptCaches(*Events);

		FEventInstance Instance;
		Instance.EventIndex = uint32(Events->Events.size() - 1);
		std::optional<FSimRandom> Random;
		if (bSeeded)
		{
			Random.emplace(Seed);
		}
		const uint32 Word =
			EvaluateEventFunctionSelect(Events->FunctionCode, Events->Events.back().TriggerCondition, &Instance, *Db,
			                            *Events, Sim->GetRunState(), Random ? &*Random : nullptr);
		std::printf("signed %d, unsigned %u\n", int32(Word), Word);
		return 0;
	}
}
