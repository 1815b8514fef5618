#pragma once

// The build configuration the running program was compiled in. CMake's configurations map onto the engine's names:
// Debug is "Debug", RelWithDebInfo is "Development" and Release is "Shipping"; any other (MinSizeRel, none) is
// "Unknown".

#include "Core/String.h"

enum class EBuildConfiguration : uint8
{
	Unknown,
	Debug,
	DebugGame,
	Development,
	Shipping,
	Test,
};

// The configuration of this build.
EBuildConfiguration GetBuildConfiguration();
// The configuration for one of CMake's configuration names (compared exactly, as CMake names them).
EBuildConfiguration BuildConfigurationFromCMake(const FString& CMakeConfiguration);
// "Debug", "DebugGame", "Development", "Shipping", "Test" or "Unknown".
const char* LexToString(EBuildConfiguration Configuration);
