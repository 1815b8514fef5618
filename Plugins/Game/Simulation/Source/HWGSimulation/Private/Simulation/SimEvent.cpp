/*
 * Turns simulation events into JSON text, guided by a table that says what each payload word of a
 * code holds. The raw table comes from an include file expanded through a macro, and compile-time
 * checks let a code serve directly as its index. The word lists are parsed once, on the first
 * lookup, and kept for the life of the process. One SimEventToJson formats what the event itself
 * carries; the other calls it and then reopens the finished object to add names taken from the
 * simulation.
 */
#include "Simulation/SimEvent.h"

#include "GameDB/GameDB.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/Simulation.h"
#include "SimWordList.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace
{
	struct FCodeSource
	{
		uint32 Code;
		std::string_view Name;
		std::string_view Words;
	};

	constexpr FCodeSource CodeSources[] = {
#define SIM_EVENT(Value, Name, Words) {Value, #Name, Words},
#include "Simulation/SimEventCodes.inc"
#undef SIM_EVENT
	};
	static_assert(std::size(CodeSources) == SimEventCodeCount);

	// Lookups index the table by code without comparing, so a gap, a duplicate or two swapped
	// lines would describe the wrong event. Together with the size check this makes such a slip
	// fail to compile.
	constexpr bool CodesAreInOrder()
	{
		for (uint32 I = 0; I < SimEventCodeCount; ++I)
		{
			if (CodeSources[I].Code != I)
			{
				return false;
			}
		}
		return true;
	}
	static_assert(CodesAreInOrder(), "SimEventCodes.inc lists every code once, in value order");

	// Kinds that print alike, such as u32, row and mask, stay distinct here, so a reader of the
	// table can tell a number from a row index or a bit set.
	ESimEventWordKind ParseKind(std::string_view Kind)
	{
		static constexpr std::pair<std::string_view, ESimEventWordKind> Kinds[] = {
			{"i32", ESimEventWordKind::I32},     {"u32", ESimEventWordKind::U32},
			{"row", ESimEventWordKind::Row},     {"u8", ESimEventWordKind::U8},
			{"f32", ESimEventWordKind::F32},     {"mask", ESimEventWordKind::Mask},
			{"bytes", ESimEventWordKind::Bytes}, {"ptr", ESimEventWordKind::Instance},
			{"u64", ESimEventWordKind::U64},
		};
		for (const auto& [Name, Value] : Kinds)
		{
			if (Name == Kind)
			{
				return Value;
			}
		}
		throw std::logic_error("simulation event table: unknown word kind " + std::string(Kind));
	}

	// Reads a code's word list; the list is ours, so a mistake in it is a programming error caught by any test.
	FSimEventCodeInfo ParseCode(const FCodeSource& Source)
	{
		FSimEventCodeInfo Info;
		Info.Code = Source.Code;
		Info.Name = Source.Name;
		// Counts payload words, not list items. A "ptr" item followed by a "u32" item fills
		// entries 0 and 2.
		uint32 Word = 0;
		SimWordList::ForEachItem(
		    Source.Words, "simulation event table", Source.Name,
		    [&](std::string_view Name, std::string_view Kind, std::string_view)
		    {
			    // Tested before the name, so a blank item beyond the last word is an error as
			    // well.
			    if (Word >= SimEventWordCount)
			    {
				    throw std::logic_error("simulation event table: too many words for " + std::string(Source.Name));
			    }
			    // A blank name skips a word: its entry keeps the default, and the items after it
			    // still land on their own positions.
			    if (Name.empty())
			    {
				    ++Word;
				    return;
			    }
			    FSimEventWordInfo& Out = Info.Words[Word];
			    Out.Name = Name;
			    Out.Kind = ParseKind(Kind);
			    const bool bTwoWords = Out.Kind == ESimEventWordKind::Instance || Out.Kind == ESimEventWordKind::U64;
			    // FSimEvent's Get64 and GetInstance take no word index, so a 64-bit value anywhere
			    // else could not be read back.
			    if (bTwoWords && Word != 0)
			    {
				    throw std::logic_error("simulation event table: a 64-bit value is always P0:P1");
			    }
			    Word += bTwoWords ? 2 : 1;
		    });
		return Info;
	}

	const std::array<FSimEventCodeInfo, SimEventCodeCount>& CodeTable()
	{
		// A function-local static is initialised once, even with several threads calling. If a
		// word list throws, the table stays uninitialised and the next call parses again.
		static const std::array<FSimEventCodeInfo, SimEventCodeCount> Table = [] {
			std::array<FSimEventCodeInfo, SimEventCodeCount> Result;
			for (uint32 I = 0; I < SimEventCodeCount; ++I)
			{
				Result[I] = ParseCode(CodeSources[I]);
			}
			return Result;
		}();
		return Table;
	}

	void AppendFloat(std::string& Out, float Value)
	{
		// JSON has no literal for NaN or the infinities, so they are written as strings to keep
		// the line parseable.
		if (std::isnan(Value))
		{
			Out += "\"NaN\"";
			return;
		}
		if (std::isinf(Value))
		{
			Out += Value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
			return;
		}
		// The shortest text that reads back as the same float.
		char Buffer[32];
		const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		// to_chars writes no terminating zero, so the end pointer is what bounds the text.
		Out.append(Buffer, Result.ptr);
	}

	// Starts with a comma, so something must already stand in the object; both callers' output
	// begins with "Code". The name is not escaped and must therefore contain no quotes or
	// backslashes.
	void AppendKey(std::string& Out, std::string_view Name)
	{
		Out += ",\"";
		Out += Name;
		Out += "\":";
	}
}

const FSimEventCodeInfo* FindSimEventCodeInfo(uint32 Code)
{
	return Code < SimEventCodeCount ? &CodeTable()[Code] : nullptr;
}

std::string_view SimEventTypeName(uint32 Code)
{
	// Reads the raw source and not the parsed table, so asking for a name does not trigger the
	// parsing. An unknown code gives an empty view.
	return Code < SimEventCodeCount ? CodeSources[Code].Name : std::string_view();
}

std::string SimEventToJson(const FSimEvent& Event)
{
	// Built by appending: gcc 12 warns falsely about a literal added to a temporary string in release builds.
	std::string Out = "{\"Code\":";
	Out += std::to_string(Event.Code);
	const FSimEventCodeInfo* Info = FindSimEventCodeInfo(Event.Code);
	// An unknown code still prints its words, as raw numbers under P0, P1 and so on, so no data is
	// lost from the log.
	if (Info == nullptr)
	{
		for (uint32 Word = 0; Word < SimEventWordCount; ++Word)
		{
			std::string Key = "P";
			Key += std::to_string(Word);
			AppendKey(Out, Key);
			Out += std::to_string(Event.P[Word]);
		}
		return Out + "}";
	}
	Out += ",\"Name\":\"";
	Out += Info->Name;
	Out += "\"";
	for (uint32 Word = 0; Word < SimEventWordCount; ++Word)
	{
		const FSimEventWordInfo& WordInfo = Info->Words[Word];
		switch (WordInfo.Kind)
		{
		case ESimEventWordKind::Unused:
			break;
		case ESimEventWordKind::I32:
			AppendKey(Out, WordInfo.Name);
			Out += std::to_string(Event.GetI32(Word));
			break;
		case ESimEventWordKind::U32:
		case ESimEventWordKind::Row:
		case ESimEventWordKind::Mask:
			AppendKey(Out, WordInfo.Name);
			Out += std::to_string(Event.GetU32(Word));
			break;
		case ESimEventWordKind::U8:
			AppendKey(Out, WordInfo.Name);
			Out += std::to_string(Event.GetByte(Word));
			break;
		case ESimEventWordKind::F32:
			AppendKey(Out, WordInfo.Name);
			AppendFloat(Out, Event.GetFloat(Word));
			break;
		case ESimEventWordKind::Bytes:
		{
			// One word packs up to four named bytes, with the names separated by slashes.
			// "Old/New" prints byte 0 as "Old" and byte 1 as "New", and the remaining bytes are
			// left out.
			std::string_view Names = WordInfo.Name;
			for (uint32 Byte = 0; Byte < 4 && !Names.empty(); ++Byte)
			{
				const size_t Slash = Names.find('/');
				AppendKey(Out, Names.substr(0, Slash));
				Out += std::to_string(Event.GetByte(Word, Byte));
				// The last name has no slash after it; an empty view then ends the loop.
				Names = Slash == std::string_view::npos ? std::string_view() : Names.substr(Slash + 1);
			}
			break;
		}
		case ESimEventWordKind::Instance:
		{
			AppendKey(Out, WordInfo.Name);
			// The address means nothing outside this process and this call: the event and its node say what it is.
			if (const FEventInstance* Instance = Event.GetInstance())
			{
				Out += "{\"EventId\":";
				Out += std::to_string(Instance->Request.EventId);
				Out += ",\"Node\":";
				Out += std::to_string(Instance->CurrentNode);
				Out += "}";
			}
			else
			{
				Out += "null";
			}
			break;
		}
		case ESimEventWordKind::U64:
			AppendKey(Out, WordInfo.Name);
			Out += std::to_string(Event.Get64());
			break;
		}
	}
	return Out + "}";
}

// A GameStateChange also names its states after their numbers ("OldStateName", "NewStateName"; "?" for no state), so
// a reader of the log needs no table of them.
std::string SimEventToJson(const FSimEvent& Event, FSimulation& Sim)
{
	std::string Json = SimEventToJson(Event);
	if (Event.GetType() == ESimEventType::EventStart)
	{
		// The event itself is the simulation's: the line names it and what started it.
		const FPendingEvent& Request = Sim.GetEventInstance().Request;
		const auto& Scripts = Sim.GetGameDB()->GeneratedEventScripts;
		const char* Trigger = GetEventTriggerTypeName(Request.TriggerType);
		// Takes off the closing brace so that more keys can follow; it is put back below.
		Json.pop_back();
		Json += ",\"Script\":";
		AppendJsonString(Json, Request.EventId < Scripts.size() ? Scripts[Request.EventId].Name : "?");
		Json += ",\"Trigger\":";
		AppendJsonString(Json, Trigger != nullptr ? Trigger : "?");
		Json += "}";
	}
	else if (Event.GetType() == ESimEventType::GameStateChange)
	{
		Json.pop_back();
		for (const auto& [Key, Word] : {std::pair{",\"OldStateName\":", 0u}, std::pair{",\"NewStateName\":", 1u}})
		{
			const char* Name = GetGameStateName(EGameState(Event.GetByte(Word)));
			Json += Key;
			AppendJsonString(Json, Name != nullptr && *Name != '\0' ? Name : "?");
		}
		Json += "}";
	}
	return Json;
}
