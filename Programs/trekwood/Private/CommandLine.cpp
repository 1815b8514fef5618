#include "CommandLine.h"

#include "Misc/Paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace Trekwood
{
	FParsedArgs::FParsedArgs(const std::vector<std::string>& Args, const std::vector<FOptionSpec>& Specs)
	{
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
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
		// --content becomes the engine's content folder, so engine code that asks FPaths sees the same folder.
		if (const std::optional<std::string> Dir = Args.Get("content"))
		{
			FPaths::SetProjectContentDir(FString(*Dir));
		}
		return FPaths::ProjectContentDir().ToStdString();
	}

	int Fail(const std::string& Message)
	{
		// What was printed before the failure comes first, whether the streams go to one place or two.
		std::fflush(stdout);
		std::fprintf(stderr, "trekwood: %s\n", Message.c_str());
		return Exit::Failed;
	}

	int FailContent(const std::string& Message)
	{
		Fail(Message);
		return Exit::Content;
	}
}
