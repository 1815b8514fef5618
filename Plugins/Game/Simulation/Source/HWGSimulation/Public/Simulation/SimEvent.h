#pragma once

// What the simulation reports: one code and twelve payload words per record, handed synchronously to the sink.
// The payload of every code is listed once, in SimEventCodes.inc.

#include "Core/CoreTypes.h"

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

struct FEventInstance;

enum class ESimEventType : uint32
{
#define SIM_EVENT(Value, Name, Words) Name = Value,
#include "Simulation/SimEventCodes.inc"
#undef SIM_EVENT
};

constexpr uint32 SimEventCodeCount = 112;
constexpr uint32 SimEventWordCount = 12;

struct FSimEvent
{
	uint32 Code = 0;
	uint32 P[SimEventWordCount] = {};

	FSimEvent() = default;
	explicit FSimEvent(ESimEventType Type) : Code(uint32(Type)) {}

	ESimEventType GetType() const { return ESimEventType(Code); }

	uint32 GetU32(uint32 Word) const { return P[Word]; }
	int32 GetI32(uint32 Word) const { return int32(P[Word]); }
	float GetFloat(uint32 Word) const { return std::bit_cast<float>(P[Word]); }
	/** Enum values, flags and small counts are read through the low byte alone. */
	uint8 GetByte(uint32 Word, uint32 Byte = 0) const { return uint8(P[Word] >> (8 * Byte)); }
	bool GetFlag(uint32 Word, uint32 Byte = 0) const { return GetByte(Word, Byte) != 0; }
	/** P0 low, P1 high. */
	uint64 Get64() const { return uint64(P[0]) | (uint64(P[1]) << 32); }
	/** The event instance of codes 54, 70 and 73, valid only while the event is being delivered. */
	const FEventInstance* GetInstance() const { return reinterpret_cast<const FEventInstance*>(uintptr_t(Get64())); }

	FSimEvent& SetU32(uint32 Word, uint32 Value) { P[Word] = Value; return *this; }
	FSimEvent& SetI32(uint32 Word, int32 Value) { P[Word] = uint32(Value); return *this; }
	FSimEvent& SetFloat(uint32 Word, float Value) { P[Word] = std::bit_cast<uint32>(Value); return *this; }
	FSimEvent& SetByte(uint32 Word, uint32 Byte, uint8 Value)
	{
		P[Word] = (P[Word] & ~(0xFFu << (8 * Byte))) | (uint32(Value) << (8 * Byte));
		return *this;
	}
	FSimEvent& Set64(uint64 Value)
	{
		P[0] = uint32(Value);
		P[1] = uint32(Value >> 32);
		return *this;
	}
	FSimEvent& SetInstance(const FEventInstance* Instance) { return Set64(uint64(uintptr_t(Instance))); }

	bool operator==(const FSimEvent&) const = default;
};

enum class ESimEventWordKind : uint8
{
	Unused,
	I32,
	U32,
	Row,
	U8,
	F32,
	Mask,
	Bytes,
	Instance, // P0:P1
	U64,      // P0:P1
};

struct FSimEventWordInfo
{
	std::string_view Name; // for Bytes, the byte names joined by '/'
	ESimEventWordKind Kind = ESimEventWordKind::Unused;
};

struct FSimEventCodeInfo
{
	uint32 Code = 0;
	std::string_view Name;
	// Indexed by payload word; the second word of a two-word value is Unused.
	FSimEventWordInfo Words[SimEventWordCount];
};

/** The record of Code, or nullptr for a code outside 0-111. */
const FSimEventCodeInfo* FindSimEventCodeInfo(uint32 Code);
/** The name of Code, or "" outside 0-111. */
std::string_view SimEventTypeName(uint32 Code);

/**
 * One line of JSON: {"Code":6,"Name":"StatUpdate",<word name>:<value>...}, each word by its kind; floats with enough
 * digits to read back bit for bit (non-finite ones as the strings "NaN", "Infinity", "-Infinity"). An event instance
 * is written as {"EventId":..,"Node":..} (null when none), never as an address. An unknown code writes its twelve
 * words as "P0".."P11".
 */
std::string SimEventToJson(const FSimEvent& Event);

class FSimulation;
/**
 * The same for an event Sim posts now: an EventStart then also names the script of the event it starts and the
 * trigger that started it ("Script", "Trigger"; "?" for a row or trigger the tables do not hold).
 */
std::string SimEventToJson(const FSimEvent& Event, FSimulation& Sim);
