#pragma once

// The switch of log lines as analytics errors: the process-wide error log hook (AnalyticsErrorLogHook.h) forwards
// fatal errors, errors, warnings and the event tester's report lines while it is attached. A configuration setting
// attaches it at start; two Blueprint calls attach and detach it at run time; the hook's attached flag keeps it from
// being attached twice.

#include "CoreMinimal.h"
#include "UObject/DeveloperSettings.h"

class UClass;

DECLARE_LOG_CATEGORY_EXTERN(EventTester, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogLocalAnalytics, Log, All);

class UWGAnalyticsLogger : public UBlueprintFunctionLibrary
{
public:
	static void EnableRecording();
	static void DisableRecording();
};

class UAnalyticsLoggingSettings : public UDeveloperSettings
{
public:
	UAnalyticsLoggingSettings() : UDeveloperSettings(GGameIni, "/Script/HWGSimulation.AnalyticsLoggingSettings") {}
	static const UClass* StaticClass();

	bool bEnableLoggingToAnalaytics = false;

	/** Loads the setting, then attaches or detaches the recorder by it. */
	void PostInitProperties() override;

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("bEnableLoggingToAnalaytics", bEnableLoggingToAnalaytics);
	}
};
