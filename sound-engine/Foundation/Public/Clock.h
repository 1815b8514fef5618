#pragma once

// The engine's monotonic clock, counted from its first reading.

#include <cstdint>

namespace aumbra
{
	int64_t GetTimeNanoseconds();
	int64_t GetTimeMicroseconds();
	int64_t GetTimeMilliseconds();

	// Offline renders run the clock from the rendered time instead: while the manual clock is on, every reading
	// answers the value last set (counted from 0); switching it off goes back to the monotonic clock.
	void SetManualClock(bool bOn);
	void SetManualClockNanoseconds(int64_t Nanoseconds);
	bool IsManualClock();
} // namespace aumbra
