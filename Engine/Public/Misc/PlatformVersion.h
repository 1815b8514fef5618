#pragma once

// The mobile operating system's major version, for code that takes a different branch on older systems. The
// device reports it; here it is the newest branch (15) unless a test or tool sets another.

#include "Core/CoreTypes.h"

struct FPlatformOSVersion
{
	static int32 GetMajor();
	static bool IsAtLeast(int32 Major) { return GetMajor() >= Major; }
	static void SetMajor(int32 Major);
	static void Reset();
};

// Sets the major version for the guard's lifetime.
class FScopedPlatformOSVersion
{
public:
	explicit FScopedPlatformOSVersion(int32 Major)
	    : Previous(FPlatformOSVersion::GetMajor())
	{
		FPlatformOSVersion::SetMajor(Major);
	}
	~FScopedPlatformOSVersion() { FPlatformOSVersion::SetMajor(Previous); }

private:
	int32 Previous;
};
