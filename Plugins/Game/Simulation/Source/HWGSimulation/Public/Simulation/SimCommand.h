#pragma once

// What goes into the simulation: a command of the content or a debug command, plain values passed by reference.

#include "Core/CoreTypes.h"
#include "Simulation/SimRunState.h"

#include <memory>
#include <string>
#include <variant>

/**
 * Data a command carries beyond its words: the value text of SetAccessibilityOption (44) and the gravestone of
 * OnPublicDataLoaded (38). The command owns it, shared and immutable, so a command the game mode defers still holds
 * it after the caller's text or record is gone; no command carries an address.
 */
using FSimCommandPayload = std::variant<std::monostate, std::string, FGravestoneDrop>;

struct FSimCommand
{
	uint32 Type = 0; // ESimCommandType
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;
	uint64 E = 0; // HuntingMinigameFinished: the score, in its low word
	std::shared_ptr<const FSimCommandPayload> Payload;

	const std::string* GetText() const
	{
		return Payload ? std::get_if<std::string>(Payload.get()) : nullptr;
	}
	const FGravestoneDrop* GetGravestone() const
	{
		return Payload ? std::get_if<FGravestoneDrop>(Payload.get()) : nullptr;
	}
	FSimCommand& SetPayload(FSimCommandPayload Value)
	{
		Payload = std::make_shared<const FSimCommandPayload>(std::move(Value));
		return *this;
	}
};

struct FSimDebugCommand
{
	uint32 Type = 0; // ESimDebugCommandType
	uint32 A = 0;    // some types read it byte by byte, byte 0 the lowest
	uint32 B = 0;
	uint32 C = 0;

	uint8 GetByteOfA(uint32 Byte) const { return uint8(A >> (8 * Byte)); }
};
