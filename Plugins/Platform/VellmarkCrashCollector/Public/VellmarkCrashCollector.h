#pragma once

// Crash reports to analytics: switching the collector on installs the in-process crash reporter (CrashReporter.h);
// 5 s of ticker time later the report a crash left at the last run is sent as the event "crashReport" through the
// collector's own data handler, instance "VellmarkCrashCollector", and purged. Game thread only.
//
// - The Info.plist Boolean "VellmarkCrashCollector" true keeps the collector off altogether. With it absent or false
//   the reporter is installed, and the handler records the event only when the switch "-VellmarkCrashCollector=true"
//   (or [VellmarkCrashCollector] in the engine configuration) turns it on.
// - Messages go to the platform's debug output under "LogVellmarkCrashCollector".

#include "CoreMinimal.h"
#include "UObject/Object.h"

class FVellmarkAnalyticsDataHandler;
class FCrashReporter;

class UVellmarkCrashCollectorLibrary : public UBlueprintFunctionLibrary
{
public:
	static void SetCrashCollectorEnabled(bool Enabled);
	static void SetCrashPostingEnabled(bool Enabled);
	static bool IsCrashCollectorEnabled();
	static bool IsCrashPostingEnabled();
	static void SetServerAddress(const FString& ServerAddress);
	static void SetUserId(const FString& UserId);
	static void SetClientId(const FString& ClientId);

	// For tools and tests: the handler (null before first use), the reporter (null until switched on) and the folder
	// that holds the reports and "report.lock".
	static FVellmarkAnalyticsDataHandler* GetDataHandler();
	static FCrashReporter* GetCrashReporter();
	static FString GetCrashReportFolder();
};
