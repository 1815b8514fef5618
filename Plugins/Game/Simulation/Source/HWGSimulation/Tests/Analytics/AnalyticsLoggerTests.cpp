#include "Analytics/AnalyticsLogger.h"

#include "Analytics/AnalyticsErrorLogHook.h"

#include <gtest/gtest.h>

// The switch attaches the one error log hook once, however often it is turned on, and the setting drives it at start.
TEST(FWGAnalyticsLoggerTest, TheSwitchAttachesOnce)
{
	FAnalyticsErrorLogHook& Recorder = GetAnalyticsErrorLogHook();
	UWGAnalyticsLogger::EnableRecording();
	UWGAnalyticsLogger::EnableRecording();
	EXPECT_TRUE(Recorder.IsRecording());
	EXPECT_TRUE(GLog->IsRedirectingTo(&Recorder));
	UWGAnalyticsLogger::DisableRecording();
	EXPECT_FALSE(Recorder.IsRecording());
	EXPECT_FALSE(GLog->IsRedirectingTo(&Recorder));
	UWGAnalyticsLogger::DisableRecording();
	EXPECT_FALSE(Recorder.IsRecording());

	UAnalyticsLoggingSettings Settings;
	Settings.bEnableLoggingToAnalaytics = true;
	Settings.PostInitProperties(); // no configuration holds the key: the value stands
	EXPECT_TRUE(Recorder.IsRecording());
	Settings.bEnableLoggingToAnalaytics = false;
	Settings.PostInitProperties();
	EXPECT_FALSE(Recorder.IsRecording());
}
