// trekwood: runs the game's native core headless on a content folder.

#include "CommandLine.h"
#include "OutputFile.h"
#include "Misc/CommandLine.h"
#include "Modules/ModuleManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace
{
	void PrintOptions(const Trekwood::FCommand& Command)
	{
		for (const Trekwood::FOptionSpec& Option : Command.Options)
		{
			const std::string Flag = std::string("--") + Option.Name + (Option.bTakesValue ? " <value>" : "");
			std::printf("      %-22s %s\n", Flag.c_str(), Option.Help);
		}
	}

	void PrintExitCodes()
	{
		struct FExitCode
		{
			int Code;
			const char* Meaning;
		};
		static constexpr FExitCode Codes[] = {
#define TREKWOOD_EXIT_CODE(Name, Code, Meaning) {Code, Meaning},
#include "ExitCodes.inc"
#undef TREKWOOD_EXIT_CODE
		};
		std::string Line = "\nExit codes:";
		for (const FExitCode& Entry : Codes)
		{
			Line += (&Entry == Codes ? " " : ", ") + std::to_string(Entry.Code) + " " + Entry.Meaning;
		}
		std::printf("%s.\n", Line.c_str());
	}

	void PrintHelp()
	{
		std::printf("Usage: trekwood [--help] [--version] <command> [options]\n       trekwood help <command>\n\n"
		            "Commands:\n");
		for (const Trekwood::FCommand& Command : Trekwood::AllCommands())
		{
			std::printf("  %-10s %s\n", Command.Name, Command.Summary);
			PrintOptions(Command);
		}
		PrintExitCodes();
	}

	void PrintCommandHelp(const Trekwood::FCommand& Command)
	{
		std::printf("Usage: trekwood %s%s [options]\n\n%s\n\nOptions:\n", Command.Name,
		            Command.Arguments ? (std::string(" ") + Command.Arguments).c_str() : "", Command.Summary);
		PrintOptions(Command);
		std::printf("      %-22s %s\n", "--help", "print this help");
		PrintExitCodes();
	}

	const Trekwood::FCommand* FindCommand(const std::string& Name)
	{
		for (const Trekwood::FCommand& Command : Trekwood::AllCommands())
		{
			if (Name == Command.Name)
			{
				return &Command;
			}
		}
		return nullptr;
	}

	// Once the command is known, the hint names its own help.
	int UsageError(const std::string& Message, const Trekwood::FCommand* Command = nullptr)
	{
		const std::string Help = Command ? std::string("trekwood ") + Command->Name + " --help" : "trekwood --help";
		std::fprintf(stderr, "trekwood: %s\nTry '%s'.\n", Message.c_str(), Help.c_str());
		return Trekwood::Exit::Usage;
	}

	// A standard stream that came closed gets /dev/null in its place, so that no file the command opens takes its
	// number: printed lines would land in that file. Standard output gets it read-only, so that writing to it still
	// fails as writing to a closed stream does, and the end of the run reports it.
	void GuardStandardStreams()
	{
		for (const int Fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
		{
			if (::fcntl(Fd, F_GETFD) == -1 && errno == EBADF)
			{
				const int Opened = ::open("/dev/null", Fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
				if (Opened >= 0 && Opened != Fd)
				{
					::dup2(Opened, Fd);
					::close(Opened);
				}
			}
		}
	}

	// Standard output holds the command's answer: lost output (a closed stream, a full disk) is a failed write,
	// never success, reported once. A reader that went away (a closed pipe) ends the program as it ends any other.
	int FinishStandardOutput(int Code)
	{
		errno = 0;
		const bool bFlushed = std::fflush(stdout) == 0;
		const int FlushErrno = errno;
		if (bFlushed && !std::ferror(stdout))
		{
			return Code;
		}
		// The first error it met is the reason: a later flush of a stream already failed says only EIO.
		const int First = Trekwood::StandardOutputErrno();
		const int Why = First != 0 ? First : !bFlushed && FlushErrno != 0 ? FlushErrno : EIO;
		if (Why == EPIPE)
		{
			std::signal(SIGPIPE, SIG_DFL);
			std::raise(SIGPIPE);
		}
		if (!Trekwood::StandardOutputReported())
		{
			Trekwood::PrintError(std::string("cannot write standard output: ") + std::strerror(Why));
		}
		return Trekwood::Exit::Content;
	}

	// A command that lists "help" among its options says more than its entry, and answers --help itself.
	bool HasOwnHelp(const Trekwood::FCommand& Command)
	{
		for (const Trekwood::FOptionSpec& Option : Command.Options)
		{
			if (std::string(Option.Name) == "help")
			{
				return true;
			}
		}
		return false;
	}

	int RunCommand(const Trekwood::FCommand& Command, const std::vector<std::string>& CommandArgs)
	{
		// Every error line of the command names it once, however it is printed (Trekwood::Fail).
		Trekwood::SetRunningCommand(Command.Name);
		try
		{
			const Trekwood::FParsedArgs Parsed(CommandArgs, Command.Options);
			return Command.Run(Parsed);
		}
		catch (const Trekwood::FUsageError& Error)
		{
			return UsageError(Trekwood::WithCommandName(Command.Name, Error.what()), &Command);
		}
		catch (const std::exception& Error)
		{
			return Trekwood::Fail(Error.what());
		}
	}

	int Run(int Argc, char** Argv)
	{
		std::vector<std::string> Args(Argv + 1, Argv + Argc);
		// The engine's view of the command line, for code that reads its switches with FParse.
		FCommandLine::Set(FCommandLine::BuildFromArgV(Argc - 1, Argv + 1));
		if (Args.empty())
		{
			return UsageError("no command given");
		}
		if (Args[0] == "help" && Args.size() > 1)
		{
			const Trekwood::FCommand* Command = FindCommand(Args[1]);
			if (!Command || Args.size() > 2)
			{
				return UsageError(Command ? "help takes one command name" : "unknown command '" + Args[1] + "'");
			}
			if (HasOwnHelp(*Command))
			{
				return RunCommand(*Command, {"--help"});
			}
			PrintCommandHelp(*Command);
			return 0;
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
		const Trekwood::FCommand* Command = FindCommand(Args[0]);
		if (!Command)
		{
			return UsageError("unknown command '" + Args[0] + "'");
		}
		const std::vector<std::string> CommandArgs(Args.begin() + 1, Args.end());
		for (const std::string& Arg : CommandArgs)
		{
			if (Arg == "--")
			{
				break;
			}
			if ((Arg == "--help" || Arg == "-h") && !HasOwnHelp(*Command))
			{
				PrintCommandHelp(*Command);
				return 0;
			}
		}
		const int Code = RunCommand(*Command, CommandArgs);
		// The modules a command loaded shut down now, while the core ticker their timers sit in still exists.
		FModuleManager::Get().UnloadModulesAtShutdown();
		return Code;
	}
}

int main(int Argc, char** Argv)
{
	GuardStandardStreams();
	return FinishStandardOutput(Run(Argc, Argv));
}
