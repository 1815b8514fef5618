/*
 * Maps CMake configuration names to EBuildConfiguration and turns the enum into text.
 */
#include "Misc/BuildConfiguration.h"

#ifndef TREKWOOD_BUILD_CONFIG
#define TREKWOOD_BUILD_CONFIG ""
#endif

EBuildConfiguration BuildConfigurationFromCMake(const FString& CMakeConfiguration)
{
	const std::string& Name = CMakeConfiguration.ToStdString();
	if (Name == "Debug")
	{
		return EBuildConfiguration::Debug;
	}
	// CMake names differ from the enum's: RelWithDebInfo becomes Development and Release becomes
	// Shipping. Matching is case-sensitive, and another name gives Unknown.
	if (Name == "RelWithDebInfo")
	{
		return EBuildConfiguration::Development;
	}
	if (Name == "Release")
	{
		return EBuildConfiguration::Shipping;
	}
	return EBuildConfiguration::Unknown;
}

EBuildConfiguration GetBuildConfiguration()
{
	// Worked out on the first call and kept for the life of the process.
	static const EBuildConfiguration Configuration = BuildConfigurationFromCMake(FString(TREKWOOD_BUILD_CONFIG));
	return Configuration;
}

const char* LexToString(EBuildConfiguration Configuration)
{
	switch (Configuration)
	{
	case EBuildConfiguration::Debug:
		return "Debug";
	case EBuildConfiguration::DebugGame:
		return "DebugGame";
	case EBuildConfiguration::Development:
		return "Development";
	case EBuildConfiguration::Shipping:
		return "Shipping";
	case EBuildConfiguration::Test:
		return "Test";
	// Leaves the switch to share the fallback below with values outside the enum.
	case EBuildConfiguration::Unknown:
		break;
	}
	return "Unknown";
}
