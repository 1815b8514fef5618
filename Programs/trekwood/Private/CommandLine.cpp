#include "CommandLine.h"

#include "Core/Utf8.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <sstream>

namespace Trekwood
{
	FParsedArgs::FParsedArgs(const std::vector<std::string>& Args, const std::vector<FOptionSpec>& Specs)
	{
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
			// "--" ends the options: what follows is positional, whatever it looks like ("-x", "--help").
			if (Arg == "--")
			{
				Positionals.insert(Positionals.end(), Args.begin() + std::ptrdiff_t(Index) + 1, Args.end());
				break;
			}
			if (Arg.size() < 3 || Arg.compare(0, 2, "--") != 0)
			{
				Positionals.push_back(Arg);
				continue;
			}
			std::string Name = Arg.substr(2);
			std::optional<std::string> InlineValue;
			if (const size_t Eq = Name.find('='); Eq != std::string::npos)
			{
				InlineValue = Name.substr(Eq + 1);
				Name.resize(Eq);
			}
			const FOptionSpec* Spec = nullptr;
			for (const FOptionSpec& Candidate : Specs)
			{
				if (Name == Candidate.Name)
				{
					Spec = &Candidate;
					break;
				}
			}
			if (!Spec)
			{
				throw FUsageError("unknown option '--" + Name + "'");
			}
			if (!Spec->bTakesValue)
			{
				if (InlineValue)
				{
					throw FUsageError("option '--" + Name + "' takes no value");
				}
				Options[Name] = "";
				continue;
			}
			if (!InlineValue)
			{
				if (Index + 1 >= Args.size())
				{
					throw FUsageError("option '--" + Name + "' needs a value");
				}
				InlineValue = Args[++Index];
			}
			// An empty value would quietly stand for a default (the build's own folder, say).
			if (InlineValue->empty())
			{
				throw FUsageError("option '--" + Name + "' needs a value that is not empty");
			}
			Options[Name] = *InlineValue;
			Repeated[Name].push_back(*InlineValue);
		}
	}

	std::vector<std::string> FParsedArgs::GetAll(const std::string& Name) const
	{
		const auto Found = Repeated.find(Name);
		return Found == Repeated.end() ? std::vector<std::string>() : Found->second;
	}

	std::optional<std::string> FParsedArgs::Get(const std::string& Name) const
	{
		const auto Found = Options.find(Name);
		if (Found == Options.end())
		{
			return std::nullopt;
		}
		return Found->second;
	}

	void ExpectPositionals(const FParsedArgs& Args, size_t Count, const std::string& Missing)
	{
		const std::vector<std::string>& Positional = Args.Positional();
		if (Positional.size() > Count)
		{
			throw FUsageError("unexpected argument '" + Positional[Count] + "'");
		}
		if (Positional.size() < Count)
		{
			throw FUsageError(Missing.empty() ? "too few arguments" : Missing);
		}
	}

	std::string EscapedText(std::string_view Bytes)
	{
		// A message may span lines of its own; every other byte is escaped as any outside text is.
		std::string Out;
		for (size_t Start = 0;;)
		{
			const size_t End = Bytes.find('\n', Start);
			if (End == std::string_view::npos)
			{
				return Out + Utf8::Escaped(Bytes.substr(Start));
			}
			Out += Utf8::Escaped(Bytes.substr(Start, End - Start));
			Out += '\n';
			Start = End + 1;
		}
	}

	const char* KeptText(std::string Text)
	{
		// A deque never moves what it holds, so every pointer handed out stays good.
		static std::deque<std::string> Kept;
		return Kept.emplace_back(std::move(Text)).c_str();
	}

	std::vector<std::string> SplitWords(const std::string& Text)
	{
		std::istringstream Stream(Text);
		std::vector<std::string> Words;
		for (std::string Word; Stream >> Word;)
		{
			Words.push_back(Word);
		}
		return Words;
	}

	std::string ResolveContentDir(const FParsedArgs& Args)
	{
		// The choice becomes the engine's content folder, so engine code that asks FPaths sees the same folder.
		if (const std::optional<std::string> Dir = Args.Get("content"))
		{
			FPaths::SetProjectContentDir(FString(*Dir));
		}
		else if (const char* FromEnv = std::getenv("TREKWOOD_CONTENT_DIR"); !FromEnv || !*FromEnv)
		{
			// Positional paths are read from the current folder: so is its content, when it has some.
			std::error_code Ec;
			const std::filesystem::path Here = std::filesystem::current_path(Ec);
			if (!Ec && std::filesystem::is_directory(Here / "Content", Ec))
			{
				FPaths::SetProjectContentDir(FString((Here / "Content").string() + "/"));
			}
		}
		return FPaths::ProjectContentDir().ToStdString();
	}

	std::string ContentDirHelp()
	{
		return "Without --content the content folder is TREKWOOD_CONTENT_DIR when that is set, else Content/ of "
		       "the current folder when it has one, else the checkout's (" +
		       (FPaths::ProjectDir() + "Content/").ToStdString() + ").";
	}

	namespace
	{
		const char* RunningCommand = nullptr;
	}

	void SetRunningCommand(const char* Name)
	{
		RunningCommand = Name;
	}

	std::string WithCommandName(const std::string& Name, const std::string& Message)
	{
		// Named as "save: ..." or with its job, "sound tone: ...", but not by a sentence that begins with the name.
		bool bNamed = Message.compare(0, Name.size(), Name) == 0 && Message.size() > Name.size();
		if (bNamed && Message[Name.size()] == ' ')
		{
			const size_t JobEnd = Message.find_first_of(" :", Name.size() + 1);
			bNamed = JobEnd != std::string::npos && JobEnd > Name.size() + 1 && Message[JobEnd] == ':';
		}
		else if (bNamed)
		{
			bNamed = Message[Name.size()] == ':';
		}
		return bNamed ? Message : Name + ": " + Message;
	}

	void PrintError(const std::string& Message)
	{
		// What was printed before the failure comes first, whether the streams go to one place or two.
		std::fflush(stdout);
		const std::string Line = RunningCommand ? WithCommandName(RunningCommand, Message) : Message;
		std::fprintf(stderr, "trekwood: %s\n", EscapedText(Line).c_str());
	}

	int Fail(const std::string& Message)
	{
		PrintError(Message);
		return Exit::Failed;
	}

	int FailContent(const std::string& Message)
	{
		Fail(Message);
		return Exit::Content;
	}

	std::string InputFileName(const std::string& Path)
	{
		return Path == "-" ? std::string("standard input") : "'" + Path + "'";
	}

	bool ReadInputFile(const std::string& Path, std::string& Bytes, std::string& Why, bool* OutOverLimit)
	{
		if (OutOverLimit)
		{
			*OutOverLimit = false;
		}
		const bool bStandardInput = Path == "-";
		const std::string Name = InputFileName(Path);
		std::error_code Ec;
		if (!bStandardInput && std::filesystem::is_directory(Path, Ec))
		{
			Why = "cannot read " + Name + ": it is a folder";
			return false;
		}
		// Two "-" of one command would share one stream: the second would read what the first left, nothing.
		static bool bStandardInputRead = false;
		if (bStandardInput && bStandardInputRead)
		{
			Why = "cannot read standard input twice: give one of the files by its name";
			return false;
		}
		bStandardInputRead = bStandardInputRead || bStandardInput;
		const int Fd = bStandardInput ? STDIN_FILENO : ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
		if (Fd < 0)
		{
			Why = "cannot read " + Name + ": " + std::strerror(errno);
			return false;
		}
		// One byte past the bound tells a full input from a larger one.
		Bytes.clear();
		char Buffer[65536];
		bool bRead = true;
		int ReadErrno = 0;
		while (Bytes.size() <= MaxInputFileBytes)
		{
			const ssize_t Got = ::read(Fd, Buffer, sizeof(Buffer));
			if (Got < 0 && errno == EINTR)
			{
				continue;
			}
			if (Got <= 0)
			{
				bRead = Got == 0;
				ReadErrno = errno;
				break;
			}
			Bytes.append(Buffer, size_t(Got));
		}
		if (!bStandardInput)
		{
			::close(Fd);
		}
		if (!bRead)
		{
			Why = "cannot read " + Name + ": " + std::strerror(ReadErrno);
			return false;
		}
		if (Bytes.size() > MaxInputFileBytes)
		{
			if (OutOverLimit)
			{
				*OutOverLimit = true;
			}
			Bytes.clear();
			Why = Name + " holds more than " + std::to_string(MaxInputFileBytes >> 20) + " MiB, more than an input may";
			return false;
		}
		return true;
	}

	bool ReadInputText(const std::string& Path, FString& Text, std::string& Why)
	{
		std::string Bytes;
		if (!ReadInputFile(Path, Bytes, Why))
		{
			return false;
		}
		Text = FFileHelper::BytesToString(reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size());
		return true;
	}
}
