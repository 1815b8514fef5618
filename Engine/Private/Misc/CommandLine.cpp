/*
 * Keeps the process command line in one mutex-guarded string and parses text of that form.
 * BuildFromArgV joins arguments with quotes placed where FParse expects them, Token splits text
 * into words, and Param and Value search for a switch or a key. The typed Value overloads and Bool
 * fetch the text through the string overload and then convert it.
 */
#include "Misc/CommandLine.h"

#include "Misc/Parse.h"

#include <cctype>
#include <mutex>

namespace
{
	std::mutex CommandLineMutex;
	// A function-local static is built on first use, so other static initialisers can already call
	// in.
	std::string& Storage()
	{
		static std::string Text;
		return Text;
	}

	bool IsBlank(char C)
	{
		return C == ' ' || C == '\t' || C == '\r' || C == '\n';
	}

	// Position of the first case-insensitive occurrence of Match at or after From, skipping double-quoted runs.
	size_t FindOutsideQuotes(std::string_view Stream, std::string_view Match, size_t From)
	{
		bool bInQuotes = false;
		// Starts at 0 even when From is larger, because the quotes before From decide whether From
		// lies inside a quoted run.
		for (size_t Pos = 0; Pos < Stream.size(); ++Pos)
		{
			if (Stream[Pos] == '"')
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			if (bInQuotes || Pos < From || Pos + Match.size() > Stream.size())
			{
				continue;
			}
			if (FCString::Strnicmp(Stream.data() + Pos, Match.data(), Match.size()) == 0)
			{
				return Pos;
			}
		}
		return std::string_view::npos;
	}
} // namespace

const char* FCommandLine::Get()
{
	std::lock_guard Lock(CommandLineMutex);
	// The pointer refers into the stored string, so a later Set or Append can invalidate it.
	return Storage().c_str();
}

void FCommandLine::Set(const FString& CommandLine)
{
	std::lock_guard Lock(CommandLineMutex);
	Storage() = CommandLine.ToStdString();
}

void FCommandLine::Append(const FString& Text)
{
	std::lock_guard Lock(CommandLineMutex);
	if (!Storage().empty())
	{
		Storage() += ' ';
	}
	Storage() += Text.ToStdString();
}

FString FCommandLine::BuildFromArgV(int Argc, const char* const* Argv)
{
	std::string Out;
	for (int Index = 0; Index < Argc; ++Index)
	{
		std::string Arg = Argv[Index] ? Argv[Index] : "";
		// Quotes go after the '=' so that Value finds them there: the argument -Name=My Game
		// becomes -Name="My Game". An argument that already holds a quote is left as it is.
		if (Arg.find_first_of(" \t") != std::string::npos && Arg.find('"') == std::string::npos)
		{
			const size_t Eq = Arg.find('=');
			Arg =
			    Eq != std::string::npos ? Arg.substr(0, Eq + 1) + "\"" + Arg.substr(Eq + 1) + "\"" : "\"" + Arg + "\"";
		}
		if (!Out.empty())
		{
			Out += ' ';
		}
		Out += Arg;
	}
	return FString(std::move(Out));
}

void FCommandLine::Parse(const char* CommandLine, TArray<FString>& Tokens, TArray<FString>& Switches)
{
	const char* Stream = CommandLine ? CommandLine : "";
	FString Word;
	while (FParse::Token(Stream, Word))
	{
		// Token has already dropped the quotes, so a quoted word that begins with a dash counts as
		// a switch too.
		if (Word.StartsWith("-"))
		{
			Switches.push_back(Word.RightChop(1));
		}
		else
		{
			Tokens.push_back(Word);
		}
	}
}

// Quotes are removed but keep blanks together, even inside a word: a="b c" d gives "a=b c" and
// then "d". An unclosed quote runs to the end, and a bare "" is a valid empty token.
bool FParse::Token(const char*& Stream, FString& OutToken)
{
	while (*Stream && IsBlank(*Stream))
	{
		++Stream;
	}
	if (!*Stream)
	{
		return false;
	}
	std::string Out;
	bool bInQuotes = false;
	for (; *Stream && (bInQuotes || !IsBlank(*Stream)); ++Stream)
	{
		if (*Stream == '"')
		{
			bInQuotes = !bInQuotes;
			continue;
		}
		Out += *Stream;
	}
	OutToken = FString(std::move(Out));
	return true;
}

bool FParse::Param(const char* Stream, const char* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	const std::string_view View(Stream);
	const std::string_view Match(Param);
	// The search begins at 1 because a dash or slash must stand before the name, which also keeps
	// Found - 1 in range.
	for (size_t Found = FindOutsideQuotes(View, Match, 1); Found != std::string_view::npos;
	     Found = FindOutsideQuotes(View, Match, Found + 1))
	{
		const char Before = View[Found - 1];
		const bool bDashed = Before == '-' || Before == '/';
		const bool bWordStart = Found < 2 || IsBlank(View[Found - 2]);
		const size_t End = Found + Match.size();
		// The name must fill the whole word: "log" is found in "-log -x" but not in "-logfile" or
		// "-log=1".
		if (bDashed && bWordStart && (End == View.size() || IsBlank(View[End])))
		{
			return true;
		}
	}
	return false;
}

// Match carries its own '=', as in "Map=". The first match that begins a word wins, so "-MyMap=A"
// is passed over, and a key followed by a blank succeeds with an empty value.
bool FParse::Value(const char* Stream, const char* Match, FString& OutValue, bool bShouldStopOnSeparator)
{
	if (!Stream || !Match || !*Match)
	{
		return false;
	}
	const std::string_view View(Stream);
	const std::string_view MatchView(Match);
	const bool bMatchHasDash = MatchView.front() == '-' || MatchView.front() == '/';
	for (size_t Found = FindOutsideQuotes(View, MatchView, 0); Found != std::string_view::npos;
	     Found = FindOutsideQuotes(View, MatchView, Found + 1))
	{
		// The match must begin a word, or follow the word's dash when the match itself has none.
		bool bAtWord = Found == 0 || IsBlank(View[Found - 1]);
		if (!bAtWord && !bMatchHasDash && (View[Found - 1] == '-' || View[Found - 1] == '/'))
		{
			bAtWord = Found == 1 || IsBlank(View[Found - 2]);
		}
		if (!bAtWord)
		{
			continue;
		}
		size_t Start = Found + MatchView.size();
		std::string Result;
		if (Start < View.size() && View[Start] == '"')
		{
			// A quoted value keeps blanks and separators up to the closing quote, or to the end of
			// the text when there is none.
			const size_t Close = View.find('"', Start + 1);
			Result = std::string(
			    View.substr(Start + 1, Close == std::string_view::npos ? std::string_view::npos : Close - Start - 1));
		}
		else
		{
			size_t End = Start;
			// For "Map=Arena,2" this stops at "Arena" when separators count, and otherwise takes
			// "Arena,2".
			while (End < View.size() && !IsBlank(View[End]) &&
			       !(bShouldStopOnSeparator && (View[End] == ',' || View[End] == ')')))
			{
				++End;
			}
			Result = std::string(View.substr(Start, End - Start));
		}
		OutValue = FString(std::move(Result));
		return true;
	}
	return false;
}

bool FParse::Value(const char* Stream, const char* Match, FName& OutValue)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	OutValue = FName(Text);
	return true;
}

namespace
{
	template <typename T>
	bool ParseNumber(const char* Stream, const char* Match, T& OutValue)
	{
		FString Text;
		// False covers both a missing key and text that does not parse as T.
		return FParse::Value(Stream, Match, Text) && LexTryParseString(OutValue, Text);
	}
} // namespace

bool FParse::Value(const char* Stream, const char* Match, int32& OutValue)
{
	return ParseNumber(Stream, Match, OutValue);
}

bool FParse::Value(const char* Stream, const char* Match, uint32& OutValue)
{
	return ParseNumber(Stream, Match, OutValue);
}

bool FParse::Value(const char* Stream, const char* Match, int64& OutValue)
{
	return ParseNumber(Stream, Match, OutValue);
}

bool FParse::Value(const char* Stream, const char* Match, float& OutValue)
{
	return ParseNumber(Stream, Match, OutValue);
}

bool FParse::Value(const char* Stream, const char* Match, double& OutValue)
{
	return ParseNumber(Stream, Match, OutValue);
}

bool FParse::Bool(const char* Stream, const char* Match, bool& OnOff)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	// The return value tells that the key was present; what it says goes to OnOff.
	OnOff = Text.ToBool();
	return true;
}
