/*
 * Builds the settings a collector starts from and later settles them: the caller adjusts what
 * StartingConfig returns, then passes it to ApplyStartingSwitch.
 */
#include "VellmarkCollectorSetup.h"

#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "VellmarkBundleUtils.h"

namespace VellmarkCollectors
{
	FVellmarkAnalyticsConfig StartingConfig(const FString& InstanceName)
	{
		FVellmarkAnalyticsConfig Config;
		Config.bActive = FVellmarkBundleUtils::GetPropertyAsBool(InstanceName, true);
		Config.bEnabled = false;
		Config.bPosting = false;
		Config.bIncludeUserId = true;
		Config.bInstallTimestamp = true;
		Config.IncludeDeviceInfo = EInfoLevel::AllEvents;
		Config.IncludeBuildInfo = EInfoLevel::AllEvents;
		Config.bAllowOutOfSessionEvents = false;
		Config.bFileCache = false;
		Config.MaxCachedEvents = 10;
		Config.MaxPayloadSize = 870400;
		Config.MaxCachedPayloads = 0;
		return Config;
	}

	FString ReadLocalSessionId(const FString& InstanceName)
	{
		FString SessionId;
		// The command line wins; the configuration is read only when no switch is found.
		if (!FParse::Value(FCommandLine::Get(), "LocalSessionId=", SessionId))
		{
			GConfig->GetString(InstanceName, "LocalSessionId", SessionId, GEngineIni);
		}
		return SessionId;
	}

	bool ApplyStartingSwitch(FVellmarkAnalyticsDataHandler& Handler, FVellmarkAnalyticsConfig Config)
	{
		// StartingConfig leaves bEnabled false, so a caller that never sets it ends up off. An
		// inactive configuration with bEnabled true also gets false in both flags.
		const bool bOn = Config.bActive && Config.bEnabled;
		Config.bPosting = bOn;
		Config.bEnabled = bOn;
		Handler.SetConfig(Config);
		return bOn;
	}
} // namespace VellmarkCollectors
