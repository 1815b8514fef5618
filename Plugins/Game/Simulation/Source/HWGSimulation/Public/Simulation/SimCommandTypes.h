#pragma once

// The command types a run takes and their payload words, listed once in SimCommandTypes.inc and
// SimDebugCommandTypes.inc; the enums, the names, the dispatch, the JSON lines and the script reader come from them.

#include "Core/CoreTypes.h"
#include "Simulation/SimCommand.h"

#include <string>
#include <string_view>
#include <vector>

enum class ESimCommandType : uint32
{
#define SIM_COMMAND(Value, Name, States, Rule, Words) Name = Value,
#include "Simulation/SimCommandTypes.inc"
#undef SIM_COMMAND
};

enum class ESimDebugCommandType : uint32
{
#define SIM_DEBUG_COMMAND(Value, Name, Rule, Words) Name = Value,
#include "Simulation/SimDebugCommandTypes.inc"
#undef SIM_DEBUG_COMMAND
};

constexpr uint32 SimCommandTypeCount = 57;
constexpr uint32 SimDebugCommandTypeCount = 23;
/** Payload words a command type can name: A-D and the low word of E. A debug command has A-C. */
constexpr uint32 SimCommandWordCount = 5;
constexpr uint32 SimDebugCommandWordCount = 3;

enum class ESimCommandWordKind : uint8
{
	Unused,
	Row,
	U32,
	I32,
	F32,
	U8,
	Bytes,
	Text,       // the command's value text, no word
	Gravestone, // the command's gravestone record, no word
};

struct FSimCommandWordInfo
{
	std::string_view Name; // for Bytes, the byte names joined by '/'
	ESimCommandWordKind Kind = ESimCommandWordKind::Unused;
};

struct FSimCommandTypeInfo
{
	uint32 Code = 0;
	std::string_view Name;
	bool bDebug = false;
	/** The flow states that answer the type before the generic handler, blank-separated; empty for none. */
	std::string_view States;
	/** False for a type only a flow state answers: the generic handler refuses it. */
	bool bGeneric = false;
	FSimCommandWordInfo Words[SimCommandWordCount]; // A, B, C, D and the low word of E; debug types use A-C
	/** The payload record, when the type carries text or a gravestone. */
	FSimCommandWordInfo Payload;
};

/** The record of a command (or debug command) type; nullptr for a code outside the table. */
const FSimCommandTypeInfo* FindSimCommandTypeInfo(uint32 Code, bool bDebug);
/** The record of the type with this exact name, commands first, then debug commands; nullptr when none has it. */
const FSimCommandTypeInfo* FindSimCommandTypeInfoByName(std::string_view Name);

/**
 * One line of JSON: {"Command":2,"Name":"SetPace","Pace":3} (debug commands: "DebugCommand"), each word by its kind,
 * a text as a JSON string and a gravestone as {"Route":..,"RouteProgress":..,"Items":[[item,count],...]}. An
 * unknown type writes its words as "A".."E" ("A".."C" for a debug command).
 */
/** A float as the shortest text that reads back bit for bit; non-finite ones as "NaN", "Infinity", "-Infinity". */
void AppendJsonNumber(std::string& Out, float Value);
/** Text as a JSON string, quotes, backslashes and control characters escaped. */
void AppendJsonString(std::string& Out, std::string_view Text);
std::string SimCommandToJson(const FSimCommand& Command);
std::string SimDebugCommandToJson(const FSimDebugCommand& Command);

/**
 * False, with a warning naming the word, when a float word of the command (or its gravestone's progress) holds NaN
 * or an infinity: no rule takes such a value, so the simulation refuses the command before any rule sees it.
 */
bool IsFiniteSimCommand(const FSimCommand& Command);
bool IsFiniteSimCommand(const FSimDebugCommand& Command);

/** A command read from a type name and its argument texts, or the reason it could not be read. */
struct FParsedSimCommand
{
	bool bDebug = false;
	FSimCommand Command;
	FSimDebugCommand DebugCommand;
};

/**
 * Reads a command from its type name and arguments, one per word of the table in order: rows and u32 as unsigned
 * numbers, i32 signed, f32 any float text ("inf" and "nan" too: the rules decide what they accept), u8 a number or
 * true/false, bytes one number per byte. A text takes the rest of the arguments joined by blanks; a gravestone takes
 * the route, the progress and then item and count pairs. False with Error set for an unknown name, a missing or
 * extra argument, or a value its kind cannot hold.
 */
bool ParseSimCommand(std::string_view Name, const std::vector<std::string>& Arguments, FParsedSimCommand& Out,
                     std::string& Error);
