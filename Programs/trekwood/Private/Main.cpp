// trekwood: runs the game's native core headless on a content folder.

#include "CommandLine.h"
#include "OutputFile.h"
#include "Misc/CommandLine.h"
#include "Misc/StopSignalCleanup.h"
#include "Modules/ModuleManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace
{
	// The options as a table of "--name <value>" and what it does; the help's wrapping keeps long ones under their
	// meaning.
	std::string OptionsText(const Trekwood::FCommand& Command)
	{
		std::vector<std::pair<std::string, std::string>> Rows;
		for (const Trekwood::FOptionSpec& Option : Command.Options)
		{
			Rows.emplace_back(std::string("--") + Option.Name + (Option.bTakesValue ? " <value>" : ""), Option.Help);
		}
		Rows.emplace_back("--help", "print this help");
		size_t Width = 0;
		for (const auto& [Flag, Help] : Rows)
		{
			Width = std::max(Width, Flag.size());
		}
		std::string Text = "Options:\n";
		for (const auto& [Flag, Help] : Rows)
		{
			Text += "  " + Flag + std::string(Width - Flag.size() + 2, ' ') + Help + "\n";
		}
		return Text;
	}

	// The exit codes under every command, as ExitCodes.inc words them.
	std::string ExitCodesText()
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
		std::string Line = "Exit codes:";
		for (const FExitCode& Entry : Codes)
		{
			Line += (&Entry == Codes ? " " : ", ") + std::to_string(Entry.Code) + " " + Entry.Meaning;
		}
		return Line + ".\n";
	}

	const char* TopicHeading(Trekwood::ECommandTopic Topic)
	{
		switch (Topic)
		{
			case Trekwood::ECommandTopic::Journeys: return "Play and run journeys";
			case Trekwood::ECommandTopic::Content: return "Check and look into the content";
			case Trekwood::ECommandTopic::Saves: return "Saves";
			case Trekwood::ECommandTopic::Sound: return "Sound";
			case Trekwood::ECommandTopic::Online: return "The platform and the online services";
		}
		return "";
	}

	// One line a command, under its topic, the topics in the order a newcomer meets them.
	void PrintHelp()
	{
		std::string Text = "Usage: trekwood <command> [options]\n"
		                   "       trekwood <command> --help    (or: trekwood help <command>)\n"
		                   "       trekwood --version\n\n"
		                   "Commands:\n";
		size_t Width = 0;
		for (const Trekwood::FCommand& Command : Trekwood::AllCommands())
		{
			Width = std::max(Width, std::char_traits<char>::length(Command.Name));
		}
		for (const Trekwood::ECommandTopic Topic :
		     {Trekwood::ECommandTopic::Journeys, Trekwood::ECommandTopic::Content, Trekwood::ECommandTopic::Saves,
		      Trekwood::ECommandTopic::Sound, Trekwood::ECommandTopic::Online})
		{
			Text += std::string("\n") + TopicHeading(Topic) + "\n";
			for (const Trekwood::FCommand& Command : Trekwood::AllCommands())
			{
				if (Command.Help.Topic == Topic)
				{
					const std::string Name = Command.Name;
					Text += "  " + Name + std::string(Width - Name.size() + 2, ' ') + Command.Help.Brief + "\n";
				}
			}
		}
		Text += "\n'trekwood <command> --help' says what a command does, its options, its exit codes and an "
		        "example. A file named '-' is standard input where a command reads it and standard output where it "
		        "writes it; '--' ends the options.\n\n" +
		        ExitCodesText();
		Trekwood::PrintHelpText(Text);
	}

	// What every command's help ends with: where its content comes from, when it reads some, its own exit codes and
	// examples.
	void PrintCommandFooter(const Trekwood::FCommand& Command)
	{
		std::string Text;
		for (const Trekwood::FOptionSpec& Option : Command.Options)
		{
			if (std::string(Option.Name) == "content")
			{
				Text += "\n" + Trekwood::ContentDirHelp() + "\n";
			}
		}
		Text += "\nExit codes:\n";
		for (const Trekwood::FExitCodeHelp& Entry : Command.Help.ExitCodes)
		{
			Text += "  " + std::to_string(Entry.Code) + "  " + Entry.Meaning + "\n";
		}
		Text += Command.Help.Examples.size() == 1 ? "\nExample:\n" : "\nExamples:\n";
		for (const char* Example : Command.Help.Examples)
		{
			Text += std::string("  ") + Example + "\n";
		}
		Trekwood::PrintHelpText(Text);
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
		std::fprintf(stderr, "trekwood: %s\nTry '%s'.\n", Trekwood::EscapedText(Message).c_str(), Help.c_str());
		return Trekwood::Exit::Usage;
	}

	// A standard stream that came closed gets a stand-in, so that no file the command opens takes its number: printed
	// lines would land in that file. Standard output gets the reading end of a pipe of its own, so that writing to it
	// still fails as writing to a closed stream does (and the end of the run reports it), and so that no file a
	// command is told to write (/dev/null) is taken for it; the others get /dev/null.
	void GuardStandardStreams()
	{
		for (const int Fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
		{
			if (::fcntl(Fd, F_GETFD) != -1 || errno != EBADF)
			{
				continue;
			}
			int Opened = -1;
			if (Fd == STDOUT_FILENO)
			{
				int Ends[2];
				if (::pipe(Ends) == 0)
				{
					// The lowest free numbers: 1 is one of them, as it is closed.
					::close(Ends[1]);
					Opened = Ends[0];
				}
			}
			else
			{
				Opened = ::open("/dev/null", Fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
			}
			if (Opened >= 0 && Opened != Fd)
			{
				::dup2(Opened, Fd);
				::close(Opened);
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
			Trekwood::ResolveContentDir(Parsed);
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

	// A command's help: its own text (Args with its job, for a command that answers --help itself) or its entry's,
	// then its exit codes and examples.
	int PrintCommandHelp(const Trekwood::FCommand& Command, std::vector<std::string> Args)
	{
		if (HasOwnHelp(Command))
		{
			for (std::string& Arg : Args)
			{
				Arg = Arg == "-h" ? "--help" : Arg;
			}
			if (const int Code = RunCommand(Command, Args))
			{
				return Code;
			}
		}
		else
		{
			std::string Text = std::string("Usage: trekwood ") + Command.Name +
			                   (Command.Arguments ? std::string(" ") + Command.Arguments : std::string()) +
			                   " [options]\n\n" + Command.Summary + "\n\n" + OptionsText(Command);
			Trekwood::PrintHelpText(Text);
		}
		PrintCommandFooter(Command);
		return 0;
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
			return PrintCommandHelp(*Command, {"--help"});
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
		bool bHelp = false;
		for (const std::string& Arg : CommandArgs)
		{
			if (Arg == "--")
			{
				break;
			}
			bHelp = bHelp || Arg == "--help" || Arg == "-h";
		}
		const int Code = bHelp ? PrintCommandHelp(*Command, CommandArgs) : RunCommand(*Command, CommandArgs);
		// The modules a command loaded shut down now, while the core ticker their timers sit in still exists.
		FModuleManager::Get().UnloadModulesAtShutdown();
		return Code;
	}
}

int main(int Argc, char** Argv)
{
	GuardStandardStreams();
	// A run stopped by Ctrl-C or a kill leaves none of its half-written temporaries behind.
	StopSignalCleanup::InstallHandlers();
	return FinishStandardOutput(Run(Argc, Argv));
}
