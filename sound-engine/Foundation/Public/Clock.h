#pragma once

// The engine's monotonic clock, counted from its first reading.

#include <cstdint>

namespace aumbra
{
	int64_t GetTimeNanoseconds();
	int64_t GetTimeMicroseconds();
	int64_t GetTimeMilliseconds();
} // namespace aumbra
