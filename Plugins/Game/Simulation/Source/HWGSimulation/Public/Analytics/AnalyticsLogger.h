#pragma once

// Log lines as analytics errors: one process-wide log device that, while it is attached to the engine's log, hands
// fatal errors, errors, warnings and the event tester's report lines to RecordAnalyticsError. A configuration
// setting attaches it at start; two Blueprint calls attach and detach it at run time; an attached flag keeps it
// from being attached twice.

#include "CoreMinimal.h"
#include "Logging/OutputDevice.h"
#include "UObject/DeveloperSettings.h"

class UClass;

DECLARE_LOG_CATEGORY_EXTERN(EventTester, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogLocalAnalytics, Log, All);

class FAnalyticsLogRecorder : public FOutputDevice
{
public:
	static FAnalyticsLogRecorder& Get();

	using FOutputDevice::Serialize;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;

	/** Fatal errors, errors and warnings, and every line of "EventTester"; never analytics' own lines. */
	static bool ShouldRecord(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category);

	bool bAttached = false;

private:
	bool bRecording = false; // a line logged while one is being recorded is not recorded again
};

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
