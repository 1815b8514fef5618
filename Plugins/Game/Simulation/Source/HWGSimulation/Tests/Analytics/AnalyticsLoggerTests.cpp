#include "Analytics/AnalyticsLogger.h"

#include <gtest/gtest.h>

// Which lines go to analytics: the severe ones and the event tester's report, never analytics' own.
TEST(FAnalyticsLogRecorderTest, RecordsSevereLinesAndTheTesterReport)
{
	const struct
	{
		const char* Text;
		ELogVerbosity::Type Verbosity;
		const char* Category;
		bool bRecorded;
	} Cases[] = {
	    {"disk full", ELogVerbosity::Error, "LogSave", true},
	    {"slow frame", ELogVerbosity::Warning, "LogGame", true},
	    {"gone", ELogVerbosity::Fatal, "LogGame", true},
	    {"hello", ELogVerbosity::Log, "LogGame", false},
	    {"A: MenuSelect (node 4)", ELogVerbosity::Log, "EventTester", true},
	    {"provider down", ELogVerbosity::Error, "LogLocalAnalytics", false},
	    {"drawmaterialtorendertarget failed", ELogVerbosity::Warning, "LogRender", false},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FAnalyticsLogRecorder::ShouldRecord(Case.Text, Case.Verbosity, FName(Case.Category)), Case.bRecorded)
		    << Case.Text;
	}
}

// The switch attaches the one recorder once, however often it is turned on, and the setting drives it at start.
TEST(FAnalyticsLogRecorderTest, TheSwitchAttachesOnce)
{
	FAnalyticsLogRecorder& Recorder = FAnalyticsLogRecorder::Get();
	UWGAnalyticsLogger::EnableRecording();
	UWGAnalyticsLogger::EnableRecording();
	EXPECT_TRUE(Recorder.bAttached);
	EXPECT_TRUE(GLog->IsRedirectingTo(&Recorder));
	UWGAnalyticsLogger::DisableRecording();
	EXPECT_FALSE(Recorder.bAttached);
	EXPECT_FALSE(GLog->IsRedirectingTo(&Recorder)) << "one removal takes it away: it was added once";
	UWGAnalyticsLogger::DisableRecording();
	EXPECT_FALSE(Recorder.bAttached);

	UAnalyticsLoggingSettings Settings;
	Settings.bEnableLoggingToAnalaytics = true;
	Settings.PostInitProperties(); // no configuration holds the key: the value stands
	EXPECT_TRUE(Recorder.bAttached);
	Settings.bEnableLoggingToAnalaytics = false;
	Settings.PostInitProperties();
	EXPECT_FALSE(Recorder.bAttached);
}
