// The command tables read once from SimCommandTypes.inc and SimDebugCommandTypes.inc: type records, JSON lines and
// the reader of command texts.

#include "Simulation/SimCommandTypes.h"

#include "Logging/LogMacros.h"
#include "Simulation/SimRunState.h"
#include "SimWordList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

DEFINE_LOG_CATEGORY_STATIC(SimCommands, Log, All);

namespace
{
	// One row of a command list as compile-time text. ParseType turns it into the
	// FSimCommandTypeInfo that the rest of the code works with.
	struct FTypeSource
	{
		uint32 Code;
		std::string_view Name;
		std::string_view States;
		// False only for a command whose rule is the word Declined; debug rows always set it to
		// true.
		bool bGeneric;
		std::string_view Words;
	};

	// The macro is defined just for the include, so each list entry expands to one initializer.
	// The rule's name is compared as text during compilation.
	constexpr FTypeSource CommandSources[] = {
#define SIM_COMMAND(Value, Name, States, Rule, Words) {Value, #Name, States, std::string_view(#Rule) != "Declined", Words},
#include "Simulation/SimCommandTypes.inc"
#undef SIM_COMMAND
	};
	constexpr FTypeSource DebugSources[] = {
#define SIM_DEBUG_COMMAND(Value, Name, Rule, Words) {Value, #Name, "", true, Words},
#include "Simulation/SimDebugCommandTypes.inc"
#undef SIM_DEBUG_COMMAND
	};
	// Tables() loops up to these counts over both the sources and the parsed arrays, so the sizes
	// have to agree.
	static_assert(std::size(CommandSources) == SimCommandTypeCount);
	static_assert(std::size(DebugSources) == SimDebugCommandTypeCount);

	template <size_t N>
	constexpr bool InValueOrder(const FTypeSource (&Sources)[N])
	{
		for (uint32 I = 0; I < N; ++I)
		{
			if (Sources[I].Code != I)
			{
				return false;
			}
		}
		return true;
	}
	static_assert(InValueOrder(CommandSources), "SimCommandTypes.inc lists every type once, in value order");
	static_assert(InValueOrder(DebugSources), "SimDebugCommandTypes.inc lists every type once, in value order");

	ESimCommandWordKind ParseKind(std::string_view Kind, bool bDebug)
	{
		static constexpr std::pair<std::string_view, ESimCommandWordKind> Kinds[] = {
			{"row", ESimCommandWordKind::Row},   {"u32", ESimCommandWordKind::U32},
			{"i32", ESimCommandWordKind::I32},   {"f32", ESimCommandWordKind::F32},
			{"u8", ESimCommandWordKind::U8},     {"bytes", ESimCommandWordKind::Bytes},
			{"text", ESimCommandWordKind::Text}, {"gravestone", ESimCommandWordKind::Gravestone},
		};
		for (const auto& [Name, Value] : Kinds)
		{
			// A debug command carries no payload record.
			if (Name == Kind && !(bDebug && (Value == ESimCommandWordKind::Text || Value == ESimCommandWordKind::Gravestone)))
			{
				return Value;
			}
		}
		// Throwing here keeps a misspelt kind from passing as an unused word, which would silently
		// drop the value from JSON and from parsing.
		throw std::logic_error("command table: unknown word kind " + std::string(Kind));
	}

	// The lists are ours, so a mistake in one is a programming error that any test trips over.
	FSimCommandTypeInfo ParseType(const FTypeSource& Source, bool bDebug)
	{
		FSimCommandTypeInfo Info;
		Info.Code = Source.Code;
		Info.Name = Source.Name;
		Info.bDebug = bDebug;
		Info.States = Source.States;
		Info.bGeneric = Source.bGeneric;
		// A debug command has fewer words, although both sorts share the same info type.
		const uint32 WordCount = bDebug ? SimDebugCommandWordCount : SimCommandWordCount;
		uint32 Word = 0;
		SimWordList::ForEachItem(
		    Source.Words, "command table", Source.Name,
		    [&](std::string_view Name, std::string_view Kind, std::string_view Rest)
		    {
			    // An empty item leaves its word Unused but still uses up the position, so later
			    // names stay with their words. The items "row, nothing, u32" fill Words[0] and
			    // Words[2], which are A and C of the command.
			    if (Name.empty())
			    {
				    ++Word;
				    return;
			    }
			    const FSimCommandWordInfo Parsed{Name, ParseKind(Kind, bDebug)};
			    if (Parsed.Kind == ESimCommandWordKind::Text || Parsed.Kind == ESimCommandWordKind::Gravestone)
			    {
				    // The payload takes no word position. It has to be last because
				    // ParseSimCommand hands it all arguments left after the words.
				    if (Info.Payload.Kind != ESimCommandWordKind::Unused || !Rest.empty())
				    {
					    throw std::logic_error("command table: the payload record comes last, once, in " +
					                           std::string(Source.Name));
				    }
				    Info.Payload = Parsed;
				    return;
			    }
			    // Tested before the write below, which would otherwise run past the words this
			    // sort of command has.
			    if (Word >= WordCount)
			    {
				    throw std::logic_error("command table: too many words for " + std::string(Source.Name));
			    }
			    Info.Words[Word++] = Parsed;
		    });
		return Info;
	}

	struct FTables
	{
		std::array<FSimCommandTypeInfo, SimCommandTypeCount> Commands;
		std::array<FSimCommandTypeInfo, SimDebugCommandTypeCount> Debug;
	};

	// Parses both lists on the first call and keeps the result until the program ends, so pointers
	// into it can be handed out freely. Initialization of a local static is thread-safe; if
	// ParseType throws, the next call tries again.
	const FTables& Tables()
	{
		static const FTables Result = [] {
			FTables Out;
			for (uint32 I = 0; I < SimCommandTypeCount; ++I)
			{
				Out.Commands[I] = ParseType(CommandSources[I], false);
			}
			for (uint32 I = 0; I < SimDebugCommandTypeCount; ++I)
			{
				Out.Debug[I] = ParseType(DebugSources[I], true);
			}
			return Out;
		}();
		return Result;
	}

	// Begins with a comma, so the object must already hold a member. The name is written without
	// escaping and must need none.
	void AppendKey(std::string& Out, std::string_view Name)
	{
		Out += ",\"";
		Out += Name;
		Out += "\":";
	}


	// A word is 32 raw bits, and its kind decides how they are read: 0xFFFFFFFF is written as
	// 4294967295 for u32, -1 for i32 and 255 for u8. ReadWord is the opposite direction.
	void AppendWord(std::string& Out, const FSimCommandWordInfo& Info, uint32 Value)
	{
		switch (Info.Kind)
		{
		// Unused words are left out even when they are not zero. Payloads do not live in a word;
		// SimCommandToJson writes them.
		case ESimCommandWordKind::Unused:
		case ESimCommandWordKind::Text:
		case ESimCommandWordKind::Gravestone:
			return;
		case ESimCommandWordKind::Row:
		case ESimCommandWordKind::U32:
			AppendKey(Out, Info.Name);
			Out += std::to_string(Value);
			return;
		case ESimCommandWordKind::I32:
			AppendKey(Out, Info.Name);
			Out += std::to_string(int32(Value));
			return;
		case ESimCommandWordKind::F32:
			AppendKey(Out, Info.Name);
			AppendJsonNumber(Out, std::bit_cast<float>(Value));
			return;
		case ESimCommandWordKind::U8:
			AppendKey(Out, Info.Name);
			Out += std::to_string(Value & 0xFF);
			return;
		case ESimCommandWordKind::Bytes:
		{
			// The name lists one part per byte, separated by slashes, lowest byte first. For a
			// name "X/Y", the value 0x0302 gives "X":2 and "Y":3; bytes without a name are not
			// written.
			std::string_view Names = Info.Name;
			for (uint32 Byte = 0; Byte < 4 && !Names.empty(); ++Byte)
			{
				const size_t Slash = Names.find('/');
				AppendKey(Out, Names.substr(0, Slash));
				Out += std::to_string((Value >> (8 * Byte)) & 0xFF);
				Names = Slash == std::string_view::npos ? std::string_view() : Names.substr(Slash + 1);
			}
			return;
		}
		}
	}

	// Leaves the object open, so that the caller can add a payload before it writes the closing
	// brace.
	std::string TypeToJson(const char* Key, const FSimCommandTypeInfo* Info, uint32 Type, const uint32* Words,
	                       uint32 WordCount)
	{
		std::string Out = "{\"";
		Out += Key;
		Out += "\":";
		Out += std::to_string(Type);
		if (Info == nullptr)
		{
			// Without type info no word has a name or kind, so all are written as unsigned numbers
			// under their letters: {"DebugCommand":9999,"A":1,"B":2,"C":3.
			for (uint32 Word = 0; Word < WordCount; ++Word)
			{
				AppendKey(Out, std::string(1, char('A' + Word)));
				Out += std::to_string(Words[Word]);
			}
			return Out;
		}
		Out += ",\"Name\":\"";
		Out += Info->Name;
		Out += "\"";
		for (uint32 Word = 0; Word < WordCount; ++Word)
		{
			AppendWord(Out, Info->Words[Word], Words[Word]);
		}
		return Out;
	}

	// Succeeds only if the whole text is one number that fits T. "12x" fails because reading stops
	// at the x, "300" fails for uint8, and "-1" fails for unsigned types. Out may have been
	// written even on failure, as "12x" leaves 12 in it.
	template <typename T>
	bool ReadInteger(const std::string& Text, T& Out)
	{
		const char* End = Text.data() + Text.size();
		const auto Result = std::from_chars(Text.data(), End, Out);
		return Result.ec == std::errc() && Result.ptr == End;
	}

	bool ReadFloat(const std::string& Text, float& Out)
	{
		// For an empty text strtof stops where it began, which is also the end, so the test below
		// would accept it as 0.
		if (Text.empty())
		{
			return false;
		}
		// strtof takes "inf" and "nan" as well, which a script needs to reach the rules that refuse them.
		char* End = nullptr;
		Out = std::strtof(Text.c_str(), &End);
		return End == Text.c_str() + Text.size();
	}

	bool ReadWord(const FSimCommandWordInfo& Info, const std::string& Text, uint32& Out)
	{
		switch (Info.Kind)
		{
		case ESimCommandWordKind::Row:
		case ESimCommandWordKind::U32:
			return ReadInteger(Text, Out);
		case ESimCommandWordKind::I32:
		{
			// Read as signed first, because the unsigned reader refuses a minus sign; "-1" is then
			// stored as 0xFFFFFFFF.
			int32 Value = 0;
			if (!ReadInteger(Text, Value))
			{
				return false;
			}
			Out = uint32(Value);
			return true;
		}
		case ESimCommandWordKind::F32:
		{
			float Value = 0.0f;
			if (!ReadFloat(Text, Value))
			{
				return false;
			}
			// The word keeps the float's bit pattern, not a rounded integer: "1" is stored as
			// 0x3F800000.
			Out = std::bit_cast<uint32>(Value);
			return true;
		}
		case ESimCommandWordKind::U8:
		{
			// Flags may be given as words as well as numbers from 0 to 255.
			if (Text == "true" || Text == "false")
			{
				Out = Text == "true" ? 1 : 0;
				return true;
			}
			uint8 Value = 0;
			if (!ReadInteger(Text, Value))
			{
				return false;
			}
			Out = Value;
			return true;
		}
		// Bytes take several arguments and payloads take the rest, so ParseSimCommand handles both
		// itself.
		default:
			return false;
		}
	}

	/** The first f32 word of the type holding NaN or an infinity, or nullptr; an unknown type has none. */
	const FSimCommandWordInfo* FindNonFiniteWord(const FSimCommandTypeInfo* Info, const uint32* Words, uint32 Count)
	{
		for (uint32 Word = 0; Info != nullptr && Word < Count; ++Word)
		{
			if (Info->Words[Word].Kind == ESimCommandWordKind::F32 && !std::isfinite(std::bit_cast<float>(Words[Word])))
			{
				return &Info->Words[Word];
			}
		}
		return nullptr;
	}

	// Always returns false, so that a caller can log and refuse in one return statement.
	bool RefuseNonFinite(const FSimCommandTypeInfo& Info, std::string_view Word)
	{
		// The copies supply the terminating zero that %s needs and a string_view does not promise.
		UE_LOG(SimCommands, Warning, TEXT("Refused command %s: its %s is no finite number"),
		       std::string(Info.Name).c_str(), std::string(Word).c_str());
		return false;
	}

	bool ReadGravestone(const std::vector<std::string>& Arguments, size_t First, FGravestoneDrop& Drop,
	                    std::string& Error)
	{
		// The first test also protects the subtraction in the second from wrapping. With First =
		// 1, seven arguments leave six: route, progress and two pairs. No pairs at all is valid
		// too.
		if (Arguments.size() < First + 2 || (Arguments.size() - First) % 2 != 0)
		{
			Error = "a gravestone takes a route, a progress and item-count pairs";
			return false;
		}
		if (!ReadInteger(Arguments[First], Drop.Route) || !ReadFloat(Arguments[First + 1], Drop.RouteProgress))
		{
			Error = "the gravestone's route or progress is no number";
			return false;
		}
		for (size_t Index = First + 2; Index < Arguments.size(); Index += 2)
		{
			FGravestoneItem Item;
			if (!ReadInteger(Arguments[Index], Item.ItemKind) || !ReadInteger(Arguments[Index + 1], Item.ItemCount))
			{
				Error = "a gravestone item or count is no number";
				return false;
			}
			Drop.Items.push_back(Item);
		}
		return true;
	}
}

void AppendJsonNumber(std::string& Out, float Value)
{
	// JSON has no literals for these values, so they are written as strings.
	if (!std::isfinite(Value))
	{
		Out += std::isnan(Value) ? "\"NaN\"" : (Value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
		return;
	}
	char Buffer[32];
	// to_chars without a precision writes the shortest text that reads back as the same float, for
	// example 0.1, and does not depend on the locale. It adds no terminating zero, hence the
	// append up to its end pointer.
	Out.append(Buffer, std::to_chars(Buffer, Buffer + sizeof(Buffer), Value).ptr);
}

void AppendJsonString(std::string& Out, std::string_view Text)
{
	Out += '"';
	// The cast to uint8 in the control character test matters where char is signed: bytes of 0x80
	// and above would be negative, count as below 0x20 and break UTF-8 text.
	for (const char C : Text)
	{
		if (C == '"' || C == '\\')
		{
			Out += '\\';
			Out += C;
		}
		else if (uint8(C) < 0x20)
		{
			char Escape[8];
			std::snprintf(Escape, sizeof(Escape), "\\u%04x", unsigned(uint8(C)));
			Out += Escape;
		}
		else
		{
			Out += C;
		}
	}
	Out += '"';
}


// Commands and debug commands are numbered separately from 0, so a code means nothing without
// bDebug. A code past the end of its table gives nullptr.
const FSimCommandTypeInfo* FindSimCommandTypeInfo(uint32 Code, bool bDebug)
{
	if (bDebug)
	{
		return Code < SimDebugCommandTypeCount ? &Tables().Debug[Code] : nullptr;
	}
	return Code < SimCommandTypeCount ? &Tables().Commands[Code] : nullptr;
}

// Names must match exactly, including case. Commands are searched first, so one would hide a debug
// command of the same name.
const FSimCommandTypeInfo* FindSimCommandTypeInfoByName(std::string_view Name)
{
	for (const FSimCommandTypeInfo& Info : Tables().Commands)
	{
		if (Info.Name == Name)
		{
			return &Info;
		}
	}
	for (const FSimCommandTypeInfo& Info : Tables().Debug)
	{
		if (Info.Name == Name)
		{
			return &Info;
		}
	}
	return nullptr;
}

std::string SimCommandToJson(const FSimCommand& Command)
{
	const FSimCommandTypeInfo* Info = FindSimCommandTypeInfo(Command.Type, false);
	const uint32 Words[SimCommandWordCount] = {Command.A, Command.B, Command.C, Command.D, uint32(Command.E)};
	std::string Out = TypeToJson("Command", Info, Command.Type, Words, SimCommandWordCount);
	if (Info != nullptr && Info->Payload.Kind == ESimCommandWordKind::Text)
	{
		AppendKey(Out, Info->Payload.Name);
		// A missing payload is written as null, which keeps it apart from an empty text, written
		// as "".
		if (const std::string* Text = Command.GetText())
		{
			AppendJsonString(Out, *Text);
		}
		else
		{
			Out += "null";
		}
	}
	else if (Info != nullptr && Info->Payload.Kind == ESimCommandWordKind::Gravestone)
	{
		AppendKey(Out, Info->Payload.Name);
		if (const FGravestoneDrop* Drop = Command.GetGravestone())
		{
			Out += "{\"Route\":";
			Out += std::to_string(Drop->Route);
			Out += ",\"RouteProgress\":";
			AppendJsonNumber(Out, Drop->RouteProgress);
			Out += ",\"Items\":[";
			for (size_t Index = 0; Index < Drop->Items.size(); ++Index)
			{
				// Each item is a pair of kind and count, so two items read [[3,2],[5,1]].
				Out += Index == 0 ? "[" : ",[";
				Out += std::to_string(Drop->Items[Index].ItemKind);
				Out += ",";
				Out += std::to_string(Drop->Items[Index].ItemCount);
				Out += "]";
			}
			Out += "]}";
		}
		else
		{
			Out += "null";
		}
	}
	return Out + "}";
}

std::string SimDebugCommandToJson(const FSimDebugCommand& Command)
{
	const uint32 Words[SimDebugCommandWordCount] = {Command.A, Command.B, Command.C};
	return TypeToJson("DebugCommand", FindSimCommandTypeInfo(Command.Type, true), Command.Type, Words,
	                  SimDebugCommandWordCount) +
	       "}";
}

bool IsFiniteSimCommand(const FSimCommand& Command)
{
	const FSimCommandTypeInfo* Info = FindSimCommandTypeInfo(Command.Type, false);
	const uint32 Words[SimCommandWordCount] = {Command.A, Command.B, Command.C, Command.D, uint32(Command.E)};
	// A word is found only when Info is not null, so it can be dereferenced here. A command of
	// unknown type passes, as nothing says which of its words are floats.
	if (const FSimCommandWordInfo* Word = FindNonFiniteWord(Info, Words, SimCommandWordCount))
	{
		return RefuseNonFinite(*Info, Word->Name);
	}
	const FGravestoneDrop* Drop = Command.GetGravestone();
	// The progress travels in the payload, outside the words tested above.
	if (Info != nullptr && Drop != nullptr && !std::isfinite(Drop->RouteProgress))
	{
		return RefuseNonFinite(*Info, "gravestone's RouteProgress");
	}
	return true;
}

bool IsFiniteSimCommand(const FSimDebugCommand& Command)
{
	const FSimCommandTypeInfo* Info = FindSimCommandTypeInfo(Command.Type, true);
	const uint32 Words[SimDebugCommandWordCount] = {Command.A, Command.B, Command.C};
	const FSimCommandWordInfo* Word = FindNonFiniteWord(Info, Words, SimDebugCommandWordCount);
	return Word == nullptr || RefuseNonFinite(*Info, Word->Name);
}

// Finds the type by name, uses up the arguments from left to right for the words and then the
// payload, and fills either Command or DebugCommand. On failure Error tells why, and Out may be
// partly filled. Infinities and NaN are accepted here; IsFiniteSimCommand is what refuses them.
bool ParseSimCommand(std::string_view Name, const std::vector<std::string>& Arguments, FParsedSimCommand& Out,
                     std::string& Error)
{
	const FSimCommandTypeInfo* Info = FindSimCommandTypeInfoByName(Name);
	if (Info == nullptr)
	{
		Error = "no command type is named \"" + std::string(Name) + "\"";
		return false;
	}
	// Drops whatever an earlier parse left in Out, including its payload.
	Out = FParsedSimCommand();
	Out.bDebug = Info->bDebug;
	// Has room for the longer sort of command. The zeros are needed: bytes are combined with |=
	// below, and unused words keep 0.
	uint32 Words[SimCommandWordCount] = {};
	size_t Next = 0;
	const uint32 WordCount = Info->bDebug ? SimDebugCommandWordCount : SimCommandWordCount;
	for (uint32 Word = 0; Word < WordCount; ++Word)
	{
		const FSimCommandWordInfo& WordInfo = Info->Words[Word];
		// An unused word takes no argument, so callers do not write a placeholder for it.
		if (WordInfo.Kind == ESimCommandWordKind::Unused)
		{
			continue;
		}
		if (WordInfo.Kind == ESimCommandWordKind::Bytes)
		{
			// One number per named byte, lowest first.
			const size_t ByteCount = size_t(std::count(WordInfo.Name.begin(), WordInfo.Name.end(), '/')) + 1;
			for (size_t Byte = 0; Byte < ByteCount; ++Byte, ++Next)
			{
				uint8 Value = 0;
				if (Next >= Arguments.size() || !ReadInteger(Arguments[Next], Value))
				{
					Error = std::string(Info->Name) + ": " + std::string(WordInfo.Name) + " takes " +
					        std::to_string(ByteCount) + " numbers of 0-255";
					return false;
				}
				// The arguments 2 and 3 give 2 | 3 << 8 = 0x0302, the order in which AppendWord
				// writes them.
				Words[Word] |= uint32(Value) << (8 * Byte);
			}
			continue;
		}
		if (Next >= Arguments.size())
		{
			Error = std::string(Info->Name) + ": " + std::string(WordInfo.Name) + " is missing";
			return false;
		}
		if (!ReadWord(WordInfo, Arguments[Next], Words[Word]))
		{
			Error = std::string(Info->Name) + ": \"" + Arguments[Next] + "\" is no value for " +
			        std::string(WordInfo.Name);
			return false;
		}
		++Next;
	}
	if (Info->Payload.Kind == ESimCommandWordKind::Text)
	{
		std::string Text;
		// The rest is joined with single spaces, so a text may be given without quotes. No
		// arguments left gives an empty text, not an error.
		for (; Next < Arguments.size(); ++Next)
		{
			Text += Text.empty() ? "" : " ";
			Text += Arguments[Next];
		}
		Out.Command.SetPayload(std::move(Text));
	}
	else if (Info->Payload.Kind == ESimCommandWordKind::Gravestone)
	{
		FGravestoneDrop Drop;
		if (!ReadGravestone(Arguments, Next, Drop, Error))
		{
			Error = std::string(Info->Name) + ": " + Error;
			return false;
		}
		// ReadGravestone has used all remaining arguments, which the count check below has to
		// know.
		Next = Arguments.size();
		Out.Command.SetPayload(std::move(Drop));
	}
	// Too few arguments were refused above, so this catches surplus ones, and Next is the number
	// the type takes.
	if (Next != Arguments.size())
	{
		Error = std::string(Info->Name) + " takes " + std::to_string(Next) + " arguments, not " +
		        std::to_string(Arguments.size());
		return false;
	}
	if (Info->bDebug)
	{
		// Debug types have three words, so the last two entries of Words are still 0 and are not
		// passed on.
		Out.DebugCommand = {Info->Code, Words[0], Words[1], Words[2]};
	}
	else
	{
		Out.Command.Type = Info->Code;
		Out.Command.A = Words[0];
		Out.Command.B = Words[1];
		Out.Command.C = Words[2];
		Out.Command.D = Words[3];
		Out.Command.E = Words[4];
	}
	return true;
}
