#pragma once

// The program's own small argument model: a command name, its options and positional arguments.
// Usage errors are reported by throwing FUsageError so main can exit with code 2.

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class FString;

namespace Trekwood
{
	struct FUsageError : std::runtime_error
	{
		using std::runtime_error::runtime_error;
	};

	struct FOptionSpec
	{
		const char* Name;   // without the leading "--"
		bool bTakesValue;
		const char* Help;
	};

	class FParsedArgs
	{
	public:
		// Parses "--name value", "--name=value" and "--flag"; anything else is positional.
		// Throws FUsageError for an option not in Specs or a missing value.
		FParsedArgs(const std::vector<std::string>& Args, const std::vector<FOptionSpec>& Specs);

		bool Has(const std::string& Name) const { return Options.count(Name) != 0; }
		std::optional<std::string> Get(const std::string& Name) const;
		// Every value of an option given more than once, in order (Get answers the last).
		std::vector<std::string> GetAll(const std::string& Name) const;
		const std::vector<std::string>& Positional() const { return Positionals; }

	private:
		std::map<std::string, std::string> Options;
		std::map<std::string, std::vector<std::string>> Repeated;
		std::vector<std::string> Positionals;
	};

	// Exit::Content and the others (ExitCodes.inc).
	namespace Exit
	{
		enum : int
		{
#define TREKWOOD_EXIT_CODE(Name, Code, Meaning) Name = Code,
#include "ExitCodes.inc"
#undef TREKWOOD_EXIT_CODE
		};
	}

	// What one exit code (ExitCodes.inc) means under one command.
	struct FExitCodeHelp
	{
		int Code;
		const char* Meaning;
	};

	// The headings of `trekwood --help`, in the order a newcomer meets the commands.
	enum class ECommandTopic
	{
		Journeys,
		Content,
		Saves,
		Sound,
		Online,
	};

	// What the help shows of a command beyond its options.
	struct FCommandHelp
	{
		ECommandTopic Topic;
		// The command's line in `trekwood --help`.
		const char* Brief;
		std::vector<FExitCodeHelp> ExitCodes;
		// Command lines to try, as a user types them ("trekwood check").
		std::vector<const char*> Examples;
	};

	struct FCommand
	{
		const char* Name;
		const char* Summary;
		std::vector<FOptionSpec> Options;
		// Returns the exit code (ExitCodes.inc): 0 on success, else the kind of failure (after its line on stderr).
		int (*Run)(const FParsedArgs& Args);
		// The positional arguments as the help shows them ("FILE"); none when it takes none.
		const char* Arguments = nullptr;
		FCommandHelp Help = {};
	};

	// Column at which the help wraps its lines.
	inline constexpr size_t HelpWidth = 100;

	// Prints help text on stdout wrapped to HelpWidth, each over-long line broken at spaces with a hanging indent: a
	// usage line goes on under its arguments, a table row ("  term   meaning") under its meaning, an indented line
	// two columns in.
	void PrintHelpText(const std::string& Text);

	// Whether Text, all of it, is a number of T as std::from_chars reads one (no spaces, no leftovers; empty is none).
	template <typename T>
	bool ParseWholeText(std::string_view Text, T& Out)
	{
		const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Out);
		return Error == std::errc() && End == Text.data() + Text.size();
	}

	// Checks that Args holds exactly Count positional arguments, the job's word among them: a stray one is named
	// ("unexpected argument '-x'"), and fewer throw Missing, which says what is missing ("render needs a FIXTURE").
	void ExpectPositionals(const FParsedArgs& Args, size_t Count, const std::string& Missing = {});
	// Outside bytes (an argument, a name read from a file) as a line of ours may show them: valid UTF-8 that prints
	// as it is, '\\' doubled, line breaks kept, other control characters and bytes of no valid UTF-8 sequence as \xNN.
	// Every error line passes through it (PrintError, the usage errors), so no command echoes raw bytes.
	std::string EscapedText(std::string_view Bytes);

	// A range bound as a message says it: a whole number as it is, another at its shortest ("1", "0.5").
	template <typename T>
	std::string RangeBoundText(T Value)
	{
		char Buffer[64];
		const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return std::string(Buffer, Result.ptr);
	}

	// The bounds a value holds to, both included: its refusal and its help say them from here, so the range a value
	// accepts and the range said are one.
	template <typename T>
	struct TRange
	{
		T Min;
		T Max;
		// "1 to 4294967295"
		std::string Text() const { return RangeBoundText(Min) + " to " + RangeBoundText(Max); }
	};

	// Text as a number of T within Range. Throws FUsageError "<What> takes a whole number from <Min> to <Max>, not
	// '<Text>'" ("a number" for a floating type; NaN is none).
	template <typename T>
	T ParseNumberInRange(const std::string& What, std::string_view Text, const TRange<T>& Range)
	{
		T Value{};
		if (!ParseWholeText(Text, Value) || !(Value >= Range.Min && Value <= Range.Max))
		{
			throw FUsageError(What + " takes " + (std::is_floating_point_v<T> ? "a number" : "a whole number") +
			                  " from " + Range.Text() + ", not '" + std::string(Text) + "'");
		}
		return Value;
	}

	// The value of --Name by ParseNumberInRange, or Default when the option is absent.
	template <typename T>
	T NumberOption(const FParsedArgs& Args, const char* Name, T Default, const TRange<T>& Range)
	{
		const std::optional<std::string> Text = Args.Get(Name);
		return Text ? ParseNumberInRange<T>(std::string("--") + Name, *Text, Range) : Default;
	}

	// Text kept for the rest of the run, for a help line built from a range at start-up.
	const char* KeptText(std::string Text);

	// The words of Text, split at white space.
	std::vector<std::string> SplitWords(const std::string& Text);

	// The content folder, ending with "/": --content, else TREKWOOD_CONTENT_DIR, else Content/ of the current folder
	// when it has one, else the checkout's (FPaths::ProjectContentDir, which the choice also sets). Main resolves it
	// before a command runs, so engine code reading FPaths sees the same folder.
	std::string ResolveContentDir(const FParsedArgs& Args);
	// The help's sentence of that choice, under every command that takes --content.
	std::string ContentDirHelp();

	// The command being run ("check", "sound"): every error line names it once (Main.cpp sets it).
	void SetRunningCommand(const char* Name);
	// "<Name>: <Message>", unless the message already begins with that name and a colon, or the name, one word and a
	// colon ("tiles: ...", "minigame hunt: ...", "check failed: ..."; not "save takes ...").
	std::string WithCommandName(const std::string& Name, const std::string& Message);
	// Prints "trekwood: <command>: <Message>" on stderr, after what standard output holds so far.
	void PrintError(const std::string& Message);
	// Prints the message as PrintError does and returns 1, the exit code of a failed job.
	int Fail(const std::string& Message);
	// The same, returning 3: the content (or a save) the command needs could not be loaded.
	int FailContent(const std::string& Message);

	// The most one input file may hold, standard input too: a larger one is refused, not read on.
	inline constexpr size_t MaxInputFileBytes = size_t(64) << 20;

	// How messages name an input file: 'x' in quotes, or "standard input" for "-".
	std::string InputFileName(const std::string& Path);
	// The one way in for a command's input file: reads Path whole into Bytes, "-" being standard input. False with
	// the reason in Why ("cannot read 'x': No such file or directory", "standard input holds more than 64 MiB"),
	// and *OutOverLimit, when given, saying whether the input was larger than MaxInputFileBytes.
	bool ReadInputFile(const std::string& Path, std::string& Bytes, std::string& Why, bool* OutOverLimit = nullptr);
	// The same as text, read as the engine reads a text file (a UTF-8 byte-order mark dropped, UTF-16 made UTF-8).
	bool ReadInputText(const std::string& Path, FString& Text, std::string& Why);

	const std::vector<FCommand>& AllCommands();
}
