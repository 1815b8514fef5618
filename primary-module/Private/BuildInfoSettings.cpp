/*
 * Writes the current build configuration's name into the shared default settings object on every
 * call, then returns that object read-only.
 */
#include "BuildInfoSettings.h"

#include "Misc/BuildConfiguration.h"

const UBuildInfoSettings* UBuildInfoSettings::GetBuildInfoSettings()
{
	UBuildInfoSettings* Settings = GetMutableDefault<UBuildInfoSettings>();
	Settings->BuildConfig = LexToString(GetBuildConfiguration());
	return Settings;
}
