#include "Analytics/AnalyticsLogger.h"

#include "Analytics/AnalyticsErrorLogHook.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY(EventTester);
DEFINE_LOG_CATEGORY(LogLocalAnalytics);

void UWGAnalyticsLogger::EnableRecording()
{
	GetAnalyticsErrorLogHook().EnableRecording();
}

void UWGAnalyticsLogger::DisableRecording()
{
	GetAnalyticsErrorLogHook().DisableRecording();
}

const UClass* UAnalyticsLoggingSettings::StaticClass()
{
	return FClassRegistry::Get().RegisterNativeClass<UAnalyticsLoggingSettings>("HWGSimulation",
	                                                                           "AnalyticsLoggingSettings");
}

void UAnalyticsLoggingSettings::PostInitProperties()
{
	UDeveloperSettings::PostInitProperties();
	if (bEnableLoggingToAnalaytics)
	{
		UWGAnalyticsLogger::EnableRecording();
	}
	else
	{
		UWGAnalyticsLogger::DisableRecording();
	}
}
