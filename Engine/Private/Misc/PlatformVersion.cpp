/*
 * Holds the major OS version given to callers: 15 until SetMajor replaces it, and again after
 * Reset.
 */
#include "Misc/PlatformVersion.h"

#include <atomic>

namespace
{
constexpr int32 NewestMajor = 15;
std::atomic<int32> GMajor{NewestMajor};
} // namespace

int32 FPlatformOSVersion::GetMajor()
{
	return GMajor.load();
}

void FPlatformOSVersion::SetMajor(int32 Major)
{
	GMajor.store(Major);
}

void FPlatformOSVersion::Reset()
{
	GMajor.store(NewestMajor);
}
