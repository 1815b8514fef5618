#pragma once

// The plug-in's one clock and one random source, both injectable so that effects run the same on every run.
//
// The clock gives monotonic ticks of 100 ns for emission durations, which keep counting real seconds whether or not
// a widget ticked and whatever the wall clock does, and the wall clock's milliseconds within the current minute for
// the phase of sideways sine motion. The random source stands behind every random factor.

#include "Core/CoreTypes.h"

class IUIParticleClock
{
public:
	virtual ~IUIParticleClock() = default;
	// 100 ns ticks of a clock that never goes back; only differences mean anything.
	virtual int64 GetMonotonicTicks() const = 0;
	// 0 to 59999: the wall clock's seconds within the minute, in milliseconds.
	virtual int32 GetMillisecondsInMinute() const = 0;
};

// The machine's steady clock and its wall clock.
class FUIParticleSystemClock final : public IUIParticleClock
{
public:
	int64 GetMonotonicTicks() const override;
	int32 GetMillisecondsInMinute() const override;
};

// A clock that moves only when told, for tests and tools.
class FUIParticleManualClock final : public IUIParticleClock
{
public:
	int64 GetMonotonicTicks() const override { return Ticks; }
	int32 GetMillisecondsInMinute() const override { return MillisecondsInMinute; }
	void AdvanceSeconds(double Seconds);
	void SetMillisecondsInMinute(int32 Milliseconds) { MillisecondsInMinute = Milliseconds; }

private:
	int64 Ticks = 0;
	int32 MillisecondsInMinute = 0;
};

constexpr int64 UIParticleTicksPerSecond = 10000000;

// The installed clock (the system clock unless one is installed). Game thread.
const IUIParticleClock& GetUIParticleClock();
// Installs a clock the caller keeps alive; null puts the system clock back.
void SetUIParticleClock(const IUIParticleClock* Clock);

class FScopedUIParticleClock
{
public:
	explicit FScopedUIParticleClock(const IUIParticleClock& Clock);
	~FScopedUIParticleClock();
	FScopedUIParticleClock(const FScopedUIParticleClock&) = delete;
	FScopedUIParticleClock& operator=(const FScopedUIParticleClock&) = delete;

private:
	const IUIParticleClock* Previous;
};

// The random source: a seeded generator of 31-bit numbers. Drawn only on the game thread, which spawns particles;
// worker updates read the factors drawn at spawn.
class FUIParticleRandom
{
public:
	static void Seed(uint32 Seed);
	// 0 to 0x7FFFFFFF.
	static int32 Rand();
	// (Rand() & 0xFFFFFF) / 16777215: a factor in [0, 1] with both ends reachable.
	static float Factor();
};
