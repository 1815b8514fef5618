#include "Clock.h"

#include <chrono>

namespace aumbra
{
	namespace
	{
		int64_t ReadMonotonicNanoseconds()
		{
			return std::chrono::duration_cast<std::chrono::nanoseconds>(
			           std::chrono::steady_clock::now().time_since_epoch())
			    .count();
		}
	} // namespace

	int64_t GetTimeNanoseconds()
	{
		// The first reading is the start; a function-local static is a thread-safe one-time set-up.
		static const int64_t Start = ReadMonotonicNanoseconds();
		return ReadMonotonicNanoseconds() - Start;
	}

	int64_t GetTimeMicroseconds()
	{
		return GetTimeNanoseconds() / 1000;
	}

	int64_t GetTimeMilliseconds()
	{
		return GetTimeNanoseconds() / 1000000;
	}
} // namespace aumbra
