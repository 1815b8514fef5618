// The log collector: its filter as a table of configurations and lines, the event it records, switching it off,
// the re-entrancy flag and the session id override.

#include "LogCollectorTestFixture.h"

#include "Core/DateTime.h"

#include <functional>

// LogNet is a prefix of LogNetTraffic, so the single ignore entry "LogNet" can drop both; LogTrail
// begins with neither and serves as the category that stays untouched by it.
DEFINE_LOG_CATEGORY_STATIC(LogNet, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogNetTraffic, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogTrail, Log, All);
// A category of this file's own that carries the collector's name, so a line logged under it
// stands in for one the collector logs itself.
DEFINE_LOG_CATEGORY_STATIC(VellmarkLogCollector, Log, All);

namespace
{
	// One line to log and whether exactly one "ue_log" event is expected from it.
	struct FLine
	{
		const FLogCategoryBase* Category;
		ELogVerbosity::Type Verbosity;
		const char* Text;
		bool bForwarded;
	};
} // namespace

TEST_F(LogCollectorTest, TheFilterForwardsTheLinesItsListsAllow)
{
	struct FCase
	{
		const char* Name;
		const char* Section;
		// Logged in this order under the one configuration of the case.
		std::vector<FLine> Lines;
	};
	// The shielding case shows the order of the filter: with "LogNet" ignored and "lognettraffic"
	// white-listed, LogNet is dropped, LogNetTraffic passes although it begins with the ignored
	// entry, and LogTrail passes although the white list does not name it. The list "Warning:;;"
	// also holds empty entries; were they kept, every text would begin with one and the two lines
	// expected to pass would be dropped.
	const FCase Cases[] = {
	    {"verbosities Error;Warning", "LogVerbosities=Error;Warning\n",
	     {{&LogTrail, ELogVerbosity::Display, "shown", false},
	      {&LogTrail, ELogVerbosity::Error, "broken", true},
	      {&LogTrail, ELogVerbosity::Warning, "careful", true}}},
	    {"an unknown verbosity name is dropped", "LogVerbosities=Loud;Error\n",
	     {{&LogTrail, ELogVerbosity::Error, "broken", true},
	      {&LogTrail, ELogVerbosity::Warning, "careful", false},
	      {&LogTrail, ELogVerbosity::Log, "plain", false}}},
	    {"ignored category prefix", "LogCategoryIgnore=LogNet\n",
	     {{&LogNet, ELogVerbosity::Log, "socket", false},
	      {&LogNetTraffic, ELogVerbosity::Log, "bytes", false},
	      {&LogTrail, ELogVerbosity::Log, "wagon", true}}},
	    {"the white list shields a category from the ignore list",
	     "LogCategoryIgnore=LogNet\nLogCategories=lognettraffic\n",
	     {{&LogNet, ELogVerbosity::Log, "socket", false},
	      {&LogNetTraffic, ELogVerbosity::Log, "bytes", true},
	      {&LogTrail, ELogVerbosity::Log, "not listed, still passes", true}}},
	    {"message prefix in any case", "LogIgnore=Warning:;;\n",
	     {{&LogTrail, ELogVerbosity::Warning, "WARNING: loud", false},
	      {&LogTrail, ELogVerbosity::Log, "warning: quiet", false},
	      {&LogTrail, ELogVerbosity::Log, "a Warning: inside", true},
	      {&LogTrail, ELogVerbosity::Log, "Warning without colon", true}}},
	    {"the collector's own category", "",
	     {{&VellmarkLogCollector, ELogVerbosity::Error, "own line", false},
	      {&LogTrail, ELogVerbosity::Error, "other line", true}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Start unloads the module and loads it again over the new section, so no list of the
		// previous case carries over.
		Start(std::string("Enabled=true\n") + Case.Section);
		ASSERT_TRUE(UVellmarkLogCollectorLibrary::IsAttached());
		for (const FLine& Line : Case.Lines)
		{
			SCOPED_TRACE(Line.Text);
			// The captured handler lines pile up over the whole test, so each line is judged by
			// the difference; an exact 0 or 1 also catches a line recorded twice.
			const size_t Before = Events();
			FMsg::Log(*Line.Category, Line.Verbosity, Line.Text);
			EXPECT_EQ(Events() - Before, Line.bForwarded ? 1u : 0u);
		}
	}
}

TEST_F(LogCollectorTest, TheSettersReplaceTheListsAndAnEmptyTextEmptiesThem)
{
	// Both lists stop the line "skip this" logged at Log: its verbosity is not Error and its text
	// begins with "skip". It can pass only after both setters have emptied their lists.
	Start("Enabled=true\nLogVerbosities=Error\nLogIgnore=skip\n");
	const std::function<void()> Setters[] = {
	    [] { UVellmarkLogCollectorLibrary::SetVerbosityWhiteList(""); },
	    [] { UVellmarkLogCollectorLibrary::SetIgnoreList(""); },
	};
	// Before stays fixed from here on, so the later checks give the running total: +1 after the
	// clearing, +2 after the category white list.
	size_t Before = Events();
	UE_LOG(LogTrail, Log, "skip this");
	EXPECT_EQ(Events(), Before);
	for (const auto& Clear : Setters)
	{
		Clear();
	}
	UE_LOG(LogTrail, Log, "skip this");
	EXPECT_EQ(Events(), Before + 1);
	// "LogTr" is enough to drop LogTrail, since ignore entries match as prefixes.
	UVellmarkLogCollectorLibrary::SetCategoryIgnoreList("LogTr");
	UE_LOG(LogTrail, Error, "hidden");
	EXPECT_EQ(Events(), Before + 1);
	// The ignore list still holds "LogTr"; the white list entry for LogTrail outranks it, and the
	// entry that matches nothing does no harm.
	UVellmarkLogCollectorLibrary::SetCategoryWhiteList("Nothing;LogTrail");
	UE_LOG(LogTrail, Error, "shown again");
	EXPECT_EQ(Events(), Before + 2);
	// "ALL" is read as a verbosity name and not as a wildcard, so an Error line stays out even
	// though its category is white-listed.
	UVellmarkLogCollectorLibrary::SetVerbosityWhiteList("verbose;ALL");
	UE_LOG(LogTrail, Error, "not verbose");
	EXPECT_EQ(Events(), Before + 2);
}

TEST_F(LogCollectorTest, AForwardedLineIsOneUeLogEventWithItsTextCategoryAndVerbosity)
{
	Start("Enabled=true\n");
	UE_LOG(LogTrail, Warning, "The \"ford\" is deep");
	const TArray<FString> Cached = UVellmarkLogCollectorLibrary::GetDataHandler()->GetCachedEvents();
	// Stops the test here when the count is wrong, because Cached[0] is read next.
	ASSERT_EQ(Cached.size(), 1u);
	const FString Path = Folders.Temp() / "event.json";
	WriteTextFile(Path, Cached[0].ToStdString());
	// A real JSON parser reads the event back, so the quotes inside the text must have been
	// escaped properly. The script prints "ok" only after its last assertion, so a failed one
	// shows up as different output.
	EXPECT_EQ(RunPython("import json\ne = json.load(open('" + Path.ToStdString() + R"('))
assert e['name'] == 'ue_log', e
assert e['category'] == 'diagnostic', e
assert e['value'] == 'The "ford" is deep', e
x = e['extra'][0]
assert x['log.category'] == 'LogTrail' and x['log.verbosity'] == 'Warning', x
print('ok')
)"),
	          "ok\n");
	EXPECT_EQ(UVellmarkLogCollectorLibrary::GetDataHandler()->GetUserID(), "GenericUser");
}

TEST_F(LogCollectorTest, ItForwardsOnlyWhileEnabled)
{
	// Not enabled by the section: detached, and IsEnabled says so.
	Start("");
	EXPECT_FALSE(UVellmarkLogCollectorLibrary::IsAttached());
	EXPECT_FALSE(UVellmarkLogCollectorLibrary::IsEnabled());
	UE_LOG(LogTrail, Error, "before");
	// No event has been recorded in this test yet, so the totals are compared directly, without a
	// starting count.
	EXPECT_EQ(Events(), 0u);
	UVellmarkLogCollectorLibrary::SetEnabled(true);
	EXPECT_TRUE(UVellmarkLogCollectorLibrary::IsEnabled());
	// Enabling at run time must turn on posting as well, not just the recording of events.
	EXPECT_TRUE(UVellmarkLogCollectorLibrary::GetDataHandler()->GetConfig().bPosting);
	UE_LOG(LogTrail, Error, "while on");
	EXPECT_EQ(Events(), 1u);
	UVellmarkLogCollectorLibrary::SetEnabled(false);
	EXPECT_FALSE(UVellmarkLogCollectorLibrary::IsAttached());
	UE_LOG(LogTrail, Error, "after");
	EXPECT_EQ(Events(), 1u) << "no ue_log event once switched off";
	UVellmarkLogCollectorLibrary::SetEnabled(true);
	UE_LOG(LogTrail, Error, "on again");
	// The total goes from 1 to 2: the line logged while the collector was off is not delivered
	// later.
	EXPECT_EQ(Events(), 2u);

	// Without the module every call is a no-op.
	FModuleManager::Get().UnloadModule("VellmarkLogCollector");
	UVellmarkLogCollectorLibrary::SetEnabled(true);
	EXPECT_FALSE(UVellmarkLogCollectorLibrary::IsEnabled());
	EXPECT_FALSE(UVellmarkLogCollectorLibrary::StartSession("s"));
}

namespace
{
	// A clock that logs whenever it is read: the handler reads it while recording an event, so its line comes in
	// while another is being forwarded.
	class FLoggingClock : public IDateTimeClock
	{
	public:
		// Without the re-entrancy flag, forwarding this line would record another event, which
		// reads the clock and logs again, without end.
		FDateTime UtcNow() const override
		{
			UE_LOG(LogTrail, Error, "clock read");
			return FDateTime(2026, 7, 1, 10, 0, 0);
		}
		// Goes through UtcNow, so a reading of local time logs the line too.
		FDateTime Now() const override { return UtcNow(); }
	};
} // namespace

TEST_F(LogCollectorTest, ALineLoggedWhileOneIsForwardedIsDropped)
{
	Start("Enabled=true\n");
	// Put in place after Start, so the module loads under the usual clock and adds no "clock read"
	// line. Guard is declared after Clock and therefore lets go of it before it is destroyed.
	FLoggingClock Clock;
	FScopedDateTimeClock Guard(Clock);
	UE_LOG(LogTrail, Error, "outer line");
	const TArray<FString> Cached = UVellmarkLogCollectorLibrary::GetDataHandler()->GetCachedEvents();
	// One event for at least two logged lines: the outer one.
	ASSERT_EQ(Cached.size(), 1u);
	EXPECT_TRUE(Cached[0].Contains("outer line"));
	EXPECT_GE(LogLines.CountContaining("clock read"), 1) << "the nested line was logged, only not forwarded";
}

TEST_F(LogCollectorTest, ALocalSessionIdOverridesTheOneGiven)
{
	struct FCase
	{
		const char* CommandLine;
		const char* Section;
		const char* Expected;
	};
	// The rows climb in precedence: the given id stands alone, the section's key beats it, and the
	// switch beats both.
	const FCase Cases[] = {
	    {"", "", "given-id"},
	    {"", "LocalSessionId=from-config\n", "from-config"},
	    {"-LocalSessionId=from-switch", "LocalSessionId=from-config\n", "from-switch"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		// Set before Start, so the switch is there when the collector is created.
		FCommandLine::Set(Case.CommandLine);
		Start(std::string("Enabled=true\n") + Case.Section);
		ASSERT_TRUE(UVellmarkLogCollectorLibrary::StartSession("given-id"));
		EXPECT_EQ(UVellmarkLogCollectorLibrary::GetDataHandler()->GetSessionID(), Case.Expected);
		UVellmarkLogCollectorLibrary::EndSession();
	}
}
