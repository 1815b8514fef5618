/*
 * Supplies the time and random numbers particles run on. Callers read time through
 * GetUIParticleClock, which prefers an installed clock over the system one, so a manual clock can
 * drive the particles. Clock and random state are plain globals without locking.
 */
#include "Widget/UIParticleClock.h"

#include <chrono>
#include <cmath>

namespace
{
	const IUIParticleClock* GInstalledClock = nullptr;

	// xorshift32's state: never 0.
	uint32 GRandomState = 0x9E3779B9u;
} // namespace

int64 FUIParticleSystemClock::GetMonotonicTicks() const
{
	const auto Now = std::chrono::steady_clock::now().time_since_epoch();
	// A tick is 100 nanoseconds.
	return std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count() / 100;
}

int32 FUIParticleSystemClock::GetMillisecondsInMinute() const
{
	const auto Now = std::chrono::system_clock::now().time_since_epoch();
	const int64 Milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Now).count();
	// The second remainder keeps times before the epoch in range: -1 becomes 59999.
	return static_cast<int32>(((Milliseconds % 60000) + 60000) % 60000);
}

void FUIParticleManualClock::AdvanceSeconds(double Seconds)
{
	Ticks += static_cast<int64>(std::llround(Seconds * static_cast<double>(UIParticleTicksPerSecond)));
}

const IUIParticleClock& GetUIParticleClock()
{
	static const FUIParticleSystemClock SystemClock;
	return GInstalledClock ? *GInstalledClock : SystemClock;
}

void SetUIParticleClock(const IUIParticleClock* Clock)
{
	GInstalledClock = Clock;
}

FScopedUIParticleClock::FScopedUIParticleClock(const IUIParticleClock& Clock)
    : Previous(GInstalledClock)
{
	GInstalledClock = &Clock;
}

// Scopes must end in reverse order of creation, or an older clock returns.
FScopedUIParticleClock::~FScopedUIParticleClock()
{
	GInstalledClock = Previous;
}

void FUIParticleRandom::Seed(uint32 Seed)
{
	// Spread the seed so that nearby seeds start far apart; 0 would stop xorshift.
	uint32 State = Seed * 0x9E3779B9u + 0x7F4A7C15u;
	GRandomState = State ? State : 0x9E3779B9u;
}

int32 FUIParticleRandom::Rand()
{
	uint32 State = GRandomState;
	State ^= State << 13;
	State ^= State >> 17;
	State ^= State << 5;
	GRandomState = State;
	return static_cast<int32>(State >> 1);
}

float FUIParticleRandom::Factor()
{
	// The low 24 bits over their maximum, so both 0 and 1 can come out.
	return static_cast<float>(static_cast<double>(Rand() & 0xFFFFFF) / 16777215.0);
}
