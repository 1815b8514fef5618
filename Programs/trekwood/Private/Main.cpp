// trekwood: runs the game's native core headless on a content folder.

#include "CommandLine.h"
#include "Misc/CommandLine.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace
{
	void PrintHelp()
	{
		std::printf("Usage: trekwood [--help] [--version] <command> [options]\n\nCommands:\n");
		for (const Trekwood::FCommand& Command : Trekwood::AllCommands())
		{
			std::printf("  %-10s %s\n", Command.Name, Command.Summary);
			for (const Trekwood::FOptionSpec& Option : Command.Options)
			{
				const std::string Flag = std::string("--") + Option.Name + (Option.bTakesValue ? " <value>" : "");
				std::printf("      %-22s %s\n", Flag.c_str(), Option.Help);
			}
		}
		std::printf("\nExit codes: 0 success, 1 the job failed, 2 bad usage, 3 the content could not be loaded.\n");
	}

	int UsageError(const std::string& Message)
	{
		std::fprintf(stderr, "trekwood: %s\nTry 'trekwood --help'.\n", Message.c_str());
		return 2;
	}
}

int main(int Argc, char** Argv)
{
	std::vector<std::string> Args(Argv + 1, Argv + Argc);
	// The engine's view of the command line, for code that reads its switches with FParse.
	FCommandLine::Set(FCommandLine::BuildFromArgV(Argc - 1, Argv + 1));
	if (Args.empty())
	{
		return UsageError("no command given");
	}
	if (Args[0] == "--help" || Args[0] == "-h" || Args[0] == "help")
	{
		PrintHelp();
		return 0;
	}
	if (Args[0] == "--version")
	{
		std::printf("trekwood %s\n", TREKWOOD_VERSION);
		return 0;
	}
	for (const Trekwood::FCommand& Command : Trekwood::AllCommands())
	{
		if (Args[0] != Command.Name)
		{
			continue;
		}
		try
		{
			const Trekwood::FParsedArgs Parsed(std::vector<std::string>(Args.begin() + 1, Args.end()), Command.Options);
			return Command.Run(Parsed);
		}
		catch (const Trekwood::FUsageError& Error)
		{
			return UsageError(std::string(Command.Name) + ": " + Error.what());
		}
		catch (const std::exception& Error)
		{
			return Trekwood::Fail(std::string(Command.Name) + ": " + Error.what());
		}
	}
	return UsageError("unknown command '" + Args[0] + "'");
}
