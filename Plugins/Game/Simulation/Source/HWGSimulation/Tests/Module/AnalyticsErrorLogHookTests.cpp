// The log hook that forwards error lines to analytics: its filter, attaching through the engine log, and re-entry.

#include "Analytics/AnalyticsErrorLogHook.h"
#include "Analytics/SimulationAnalytics.h"
#include "Logging/LogMacros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The names matter, because the filter compares categories by name. All keeps lines of Log
// verbosity from being dropped before they reach the hook.
DEFINE_LOG_CATEGORY_STATIC(EventTester, All, All);
DEFINE_LOG_CATEGORY_STATIC(LogLocalAnalytics, All, All);
DEFINE_LOG_CATEGORY_STATIC(Sim, All, All);

namespace
{
	// Stands in for the analytics target and keeps the forwarded texts in order. On request it
	// logs from inside the call, with a line the filter would let through, so a hook without a
	// guard would call back into it again and again.
	class FRecordingAnalytics : public ISimulationAnalytics
	{
	public:
		void RecordAnalyticsError(const FString& Text) override
		{
			Lines.push_back(Text.ToStdString());
			if (bLogWhileRecording)
			{
				UE_LOG(Sim, Error, "logged while forwarding");
			}
		}
		void ReleaseGameStatsProvider() override {}

		std::vector<std::string> Lines;
		bool bLogWhileRecording = false;
	};

	// Detaches the process-wide hook and resets its target however a test ends.
	struct FScopedHook
	{
		FScopedHook() { Hook.SetTarget(&Analytics); }
		// The body runs before Analytics is destroyed, so the process-wide hook never keeps a
		// pointer to a dead target.
		~FScopedHook()
		{
			Hook.DisableRecording();
			Hook.SetTarget(nullptr);
		}
		FAnalyticsErrorLogHook& Hook = GetAnalyticsErrorLogHook();
		FRecordingAnalytics Analytics;
	};
} // namespace

TEST(AnalyticsErrorLogHook, ForwardsSevereLinesAndEventTesterLines)
{
	struct FCase
	{
		const char* Text;
		ELogVerbosity::Type Verbosity;
		const char* Category;
		bool bForwarded;
	};
	// Warning and anything more severe passes, except from LogLocalAnalytics; EventTester passes
	// at any verbosity. A text containing DrawMaterialToRenderTarget in any letter case is dropped
	// whatever its category, but the shorter DrawMaterialToRender is not. An empty text is still
	// forwarded.
	const FCase Cases[] = {
	    {"wagon lost", ELogVerbosity::Warning, "Sim", true},
	    {"wagon lost", ELogVerbosity::Error, "LogTemp", true},
	    {"wagon lost", ELogVerbosity::Fatal, "LogTemp", true},
	    {"wagon lost", ELogVerbosity::Display, "LogTemp", false},
	    {"wagon lost", ELogVerbosity::Log, "Sim", false},
	    {"wagon lost", ELogVerbosity::Log, "EventTester", true},
	    {"wagon lost", ELogVerbosity::VeryVerbose, "EventTester", true},
	    {"wagon lost", ELogVerbosity::Warning, "LogLocalAnalytics", false},
	    {"wagon lost", ELogVerbosity::Error, "LogLocalAnalytics", false},
	    {"DrawMaterialToRenderTarget: no target", ELogVerbosity::Error, "LogTemp", false},
	    {"in drawmaterialtorendertarget", ELogVerbosity::Warning, "EventTester", false},
	    {"DrawMaterialToRender", ELogVerbosity::Warning, "LogTemp", true},
	    {"", ELogVerbosity::Warning, "LogTemp", true},
	};
	FScopedHook Scope;
	for (const FCase& Case : Cases)
	{
		Scope.Analytics.Lines.clear();
		// Called directly, without EnableRecording, so the filter is tested apart from the engine
		// log.
		Scope.Hook.Serialize(Case.Text, Case.Verbosity, FName(Case.Category));
		EXPECT_EQ(Scope.Analytics.Lines.size(), Case.bForwarded ? 1u : 0u)
		    << Case.Category << " " << ToString(Case.Verbosity) << ": " << Case.Text;
		// The expectation above does not stop the test, so the emptiness check keeps the index
		// below within bounds.
		if (Case.bForwarded && !Scope.Analytics.Lines.empty())
		{
			EXPECT_EQ(Scope.Analytics.Lines[0], Case.Text);
		}
	}
}

TEST(AnalyticsErrorLogHook, ReceivesLinesOnlyWhileRecordingAndOnce)
{
	FScopedHook Scope;
	UE_LOG(Sim, Warning, "before recording");
	Scope.Hook.EnableRecording();
	// A second call must not attach the hook twice, or the lines below would arrive in duplicate.
	Scope.Hook.EnableRecording();
	EXPECT_TRUE(Scope.Hook.IsRecording());
	UE_LOG(Sim, Warning, "river too deep: %d", 3);
	UE_LOG(EventTester, Log, "event tester line");
	UE_LOG(LogLocalAnalytics, Error, "analytics' own line");
	Scope.Hook.DisableRecording();
	Scope.Hook.DisableRecording();
	EXPECT_FALSE(Scope.Hook.IsRecording());
	UE_LOG(Sim, Warning, "after recording");
	EXPECT_EQ(Scope.Analytics.Lines, (std::vector<std::string>{"river too deep: 3", "event tester line"}));
}

TEST(AnalyticsErrorLogHook, DropsLinesLoggedWhileForwarding)
{
	FScopedHook Scope;
	Scope.Analytics.bLogWhileRecording = true;
	Scope.Hook.EnableRecording();
	UE_LOG(Sim, Error, "first");
	UE_LOG(Sim, Error, "second");
	// The lines logged during forwarding are missing, and the guard is released afterwards, since
	// "second" still arrives.
	EXPECT_EQ(Scope.Analytics.Lines, (std::vector<std::string>{"first", "second"}));
}

TEST(AnalyticsErrorLogHook, GoesToTheInstalledAnalytics)
{
	// No FScopedHook here: with no target of its own, the hook falls back to the installed
	// analytics.
	FRecordingAnalytics Installed;
	SetSimulationAnalytics(&Installed);
	GetAnalyticsErrorLogHook().Serialize("to the installed one", ELogVerbosity::Error, FName("LogTemp"), 1.5);
	// Also needed because Installed is a local object and the global pointer would outlive it.
	SetSimulationAnalytics(nullptr);
	GetAnalyticsErrorLogHook().Serialize("to nobody", ELogVerbosity::Error, FName("LogTemp"));
	EXPECT_EQ(Installed.Lines, (std::vector<std::string>{"to the installed one"}));
}
