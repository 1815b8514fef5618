// `trekwood test-events` plays every event test of the queue headless and prints the "EventTester" report: the
// reachable nodes no test ran, the stuck tests, then a summary. Equal inputs give equal output.

#include "TestEvents.h"

#include "AutoPlay/EventTestQueue.h"
#include "Analytics/AnalyticsLogger.h"
#include "AutoPlay/EventTester.h"
#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "Sim.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood test-events [--content DIR] [--db FILE] [--events PATTERN]...\n"
		    "                            [--profiles PATTERN]... [--seed N]\n"
		    "\n"
		    "Queues one test per event and debug profile (an event of a quest through the quest's start event;\n"
		    "with --events only the event scripts whose names match, with --profiles only those profiles; '*' and\n"
		    "'?' are wildcards, letter case is ignored), plays each in a fresh run with a headless auto-player\n"
		    "that tries every menu branch, and prints 'EventTester: SCRIPT: NODETYPE (node N)' for each reachable\n"
		    "node no test ran, 'EventTester: test K stuck ...' for a test that made no progress ('... did not\n"
		    "start' for one whose profile or events the run start refused), then 'tests T, stuck S, not started\n"
		    "U, events E, nodes reachable R, reached V': E counts the event scripts the tests entered (not every\n"
		    "script of the content, as check does), R and V their nodes. N (default 1) seeds the runs.\n";

		// Exit statuses that let a caller tell the outcomes apart: 3 when some tests did not
		// start, 4 when some got stuck. A code from LoadSimContent leaves through the same exit
		// status.
		constexpr int ExitContent = 3;
		constexpr int ExitStuck = 4;
	}

	// Arguments are settled first, then the content is loaded, and only then does the tester run,
	// so a usage error or a failed load ends the command before the report begins.
	int RunTestEvents(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		if (!Args.Positional().empty())
		{
			throw FUsageError(std::string("test-events takes no arguments\n") + Usage);
		}
		FEventTesterOptions Options;
		Options.Seed = ParseSimNumber<uint32>(Args, "seed", 1);
		// Both options may be repeated, and each occurrence adds one pattern. Without the option
		// nothing is added, and the tests are not narrowed by it.
		for (const std::string& Pattern : Args.GetAll("events"))
		{
			Options.Events.push_back(FString(Pattern));
		}
		for (const std::string& Pattern : Args.GetAll("profiles"))
		{
			Options.Profiles.push_back(FString(Pattern));
		}

		GameDB Db;
		FEventDatabase Events;
		uint32 Scenario = 0;
		// Zero means the content loaded. A nonzero code becomes the command's exit status as it
		// is, and no test runs.
		if (const int Code = LoadSimContent(Args, Db, Events, Scenario))
		{
			return Code;
		}
		FEventTester Tester(Db, Events, FEventTestQueue::Get());
		FEventTestReport Report;
		{
			// The tester logs each report line too: the report is this command's answer, said once, on stdout.
			const ELogVerbosity::Type Verbosity = EventTester.GetVerbosity();
			EventTester.SetVerbosity(ELogVerbosity::Warning);
			Report = Tester.Run(Options);
			EventTester.SetVerbosity(Verbosity);
		}
		for (const FString& Line : Report.Lines)
		{
			std::printf("EventTester: %s\n", Line.c_str());
		}
		std::printf("tests %u, stuck %u, not started %u, events %u, nodes reachable %u, reached %u\n", Report.Tests,
		            Report.Stuck, Report.NotStarted, Report.Events, Report.NodesReachable, Report.NodesReached);
		// Stuck tests outrank tests that did not start: 2 stuck and 1 not started give 4, 0 stuck
		// and 1 not started give 3. Reachable nodes that no test ran are only reported and leave
		// the status at 0.
		return Report.Stuck > 0 ? ExitStuck : Report.NotStarted > 0 ? ExitContent : 0;
	}
}
