/*
 * Loads and saves settings through the same DescribeConfig call, the binder's mode choosing the
 * direction; saving also flushes the branch and returns that result.
 */
#include "UObject/DeveloperSettings.h"

void UDeveloperSettings::LoadConfig(FConfigCacheIni& Config)
{
	FConfigPropertyBinder Binder(FConfigPropertyBinder::EMode::Load, Config, ConfigBranch, SectionName);
	DescribeConfig(Binder);
}

bool UDeveloperSettings::SaveConfig(FConfigCacheIni& Config)
{
	FConfigPropertyBinder Binder(FConfigPropertyBinder::EMode::Save, Config, ConfigBranch, SectionName);
	DescribeConfig(Binder);
	return Config.Flush(ConfigBranch);
}
