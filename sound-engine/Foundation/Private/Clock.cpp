/*
 * Gives the time from a monotonic clock, counted from its first reading, or a value set by hand
 * while the manual clock is on. The two sources share no offset, so switching may make time jump.
 */
#include "Clock.h"

#include <atomic>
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

		std::atomic<bool> bManual{false};
		std::atomic<int64_t> ManualNanoseconds{0};
	} // namespace

	void SetManualClock(bool bOn)
	{
		bManual.store(bOn, std::memory_order_release);
	}

	void SetManualClockNanoseconds(int64_t Nanoseconds)
	{
		ManualNanoseconds.store(Nanoseconds, std::memory_order_release);
	}

	bool IsManualClock()
	{
		return bManual.load(std::memory_order_acquire);
	}

	int64_t GetTimeNanoseconds()
	{
		// Tested before Start is set, so real time begins at the first call made with the manual
		// clock off.
		if (bManual.load(std::memory_order_acquire))
		{
			return ManualNanoseconds.load(std::memory_order_acquire);
		}
		// The first reading is the start; a function-local static is a thread-safe one-time set-up.
		static const int64_t Start = ReadMonotonicNanoseconds();
		return ReadMonotonicNanoseconds() - Start;
	}

	int64_t GetTimeMicroseconds()
	{
		// Whole units, rounded towards zero: 1999 nanoseconds give 1.
		return GetTimeNanoseconds() / 1000;
	}

	int64_t GetTimeMilliseconds()
	{
		return GetTimeNanoseconds() / 1000000;
	}
} // namespace aumbra
