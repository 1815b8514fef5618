#pragma once

// A command from its type and plain arguments, as the players, tools and tests send them.

#include "Simulation/SimCommand.h"

inline FSimCommand MakeSimCommand(uint32 Type, uint32 A = 0, uint32 B = 0, uint32 C = 0, uint32 D = 0, uint64 E = 0)
{
	FSimCommand Command;
	Command.Type = Type;
	Command.A = A;
	Command.B = B;
	Command.C = C;
	Command.D = D;
	Command.E = E;
	return Command;
}
