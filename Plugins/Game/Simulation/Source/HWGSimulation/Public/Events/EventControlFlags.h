#pragma once

// A set of event control flags: bit n stands for row n of EventControlFlags, so only rows 0 to 31 fit.

#include "Core/CoreTypes.h"

struct FEventControlFlags
{
	uint32 Mask = 0;

	static void Reset(uint32& Mask) { Mask = 0; }

	/** Flags of 32 or more change nothing. */
	static void Set(uint32& Mask, uint32 Flag, bool bOn)
	{
		if (Flag < 32)
		{
			Mask = bOn ? (Mask | (1u << Flag)) : (Mask & ~(1u << Flag));
		}
	}

	static bool IsSet(uint32 Mask, uint32 Flag) { return Flag < 32 && (Mask & (1u << Flag)) != 0; }
};
