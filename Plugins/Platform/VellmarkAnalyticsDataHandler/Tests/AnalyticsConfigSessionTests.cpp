// Configuration from the record, the instance's section and the command line; sessions and daily-session tracking;
// the event and payload JSON texts, read back by Python's json.

#include "AnalyticsTestFixture.h"
#include "Serialization/JsonWriter.h"
#include "VellmarkAnalyticsFormat.h"

TEST_F(AnalyticsTest, ConfigurationSectionAndSwitchesOverrideTheRecord)
{
	WriteEngineConfig("Enabled=yes\nPosting=TRUE\nMaxCachedEvents=abc\nMaxPayloadSize=\nPostInterval=  42x\n"
	                  "IncludeDeviceInfo=aLLeVENTS\nIncludeBuildInfo=Sometimes\nProbeRepeats=-3\n");
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
	              ReadTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini") + "[Core.Log]\nTrailStats=veryverbose\n");
	FConfigCacheIni::Get().UnloadAll();
	FCommandLine::Set("-TrailStats=off -KeepAliveInterval=");
	FVellmarkAnalyticsConfig Record;
	Record.bEnabled = true;
	Record.MaxPayloadSize = 900;
	Record.IncludeBuildInfo = EInfoLevel::LifeTimeEvents;
	Record.KeepAliveInterval = 30;
	const FVellmarkAnalyticsConfig& Config = Start(Record).GetConfig();

	EXPECT_TRUE(Config.bPosting);
	EXPECT_FALSE(Config.bEnabled) << "only \"true\" reads as true";
	EXPECT_FALSE(Config.bActive) << "the command line switch";
	EXPECT_EQ(Config.MaxCachedEvents, 0) << "no digits read as 0";
	EXPECT_EQ(Config.MaxPayloadSize, 900) << "an empty key leaves the record's value";
	EXPECT_EQ(Config.PostInterval, 42);
	EXPECT_EQ(Config.ProbeRepeats, -3);
	EXPECT_EQ(Config.IncludeDeviceInfo, EInfoLevel::AllEvents);
	EXPECT_EQ(Config.IncludeBuildInfo, EInfoLevel::LifeTimeEvents) << "an unknown level leaves the record's";
	EXPECT_EQ(Config.KeepAliveInterval, 0) << "a switch without digits";
	EXPECT_EQ(CountLines("TrailStats: Display: DefaultConfig set Provider to Active"), 1);
	EXPECT_EQ(CountLines("Command line set Provider to Inactive"), 1);
	EXPECT_EQ(CountLines("EngineIniValue config set Provider to Disabled"), 1);
	EXPECT_EQ(CountLines("EngineIniValue config set Provider to  Posting"), 1);
	// [Core.Log] raised the category to VeryVerbose, so the restore line shows although routine lines are Display.
	EXPECT_EQ(CountLines("Restored 0 cached events and 0 cached payloads"), 0) << "file cache off: nothing restored";

	FCommandLine::Set("-KeepAliveInterval=-25s -TrailStats=1");
	const FVellmarkAnalyticsConfig& Again = Start(Record).GetConfig();
	EXPECT_EQ(Again.KeepAliveInterval, -25);
	EXPECT_TRUE(Again.bActive);
}

TEST_F(AnalyticsTest, SetConfigRefusesPostingWhileDisabledAndSaysWhy)
{
	FVellmarkAnalyticsDataHandler& H = Start();
	FVellmarkAnalyticsConfig Config = H.GetConfig();
	Config.bActive = true;
	Config.bPosting = true;
	Config.bEnabled = false;
	H.SetConfig(Config);
	EXPECT_FALSE(H.GetConfig().bPosting);
	EXPECT_EQ(CountLines("SetConfig set Provider to 'Not Posting' because state changed to 'Disabled'\n"), 1);
	Config.bActive = false;
	H.SetConfig(Config);
	EXPECT_EQ(CountLines("because state changed to 'Inactive' and 'Disabled'\n"), 1);
	EXPECT_EQ(CountLines("SetConfig set Provider to Inactive"), 1);
}

TEST_F(AnalyticsTest, FirstDailySessionFollowsTheUtcCalendarDay)
{
	WriteEngineConfig("Enabled=true\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	const struct
	{
		FDateTime At;
		bool bFirst;
	} Steps[] = {
	    {FDateTime(2024, 3, 1, 12, 30, 5), true},   // nothing stored yet
	    {FDateTime(2024, 3, 1, 23, 59, 59), false}, // same UTC day
	    {FDateTime(2024, 3, 2, 0, 0, 1), true},     // next day
	    {FDateTime(2024, 3, 2, 18, 0, 0), false},   // same day again
	    {FDateTime(2024, 4, 1, 0, 0, 0), true},     // next month, smaller day
	    {FDateTime(2025, 1, 1, 0, 0, 0), true},     // next year, smaller month and day
	};
	for (const auto& Step : Steps)
	{
		Clock.SetUtcNow(Step.At);
		EXPECT_TRUE(H.StartSession({}, ""));
		EXPECT_EQ(H.IsFirstDailySession(), Step.bFirst) << Step.At.ToString();
	}
	FString Stored;
	ASSERT_TRUE(FVellmarkBundleUtils::GetStoredValue(Instance, "LastSession", Stored, true));
	EXPECT_EQ(Stored, FString("2025.01.01-00.00.00"));
	FVellmarkBundleUtils::SetStoredValue(Instance, "LastSession", "not a date", true);
	H.StartSession({}, "");
	EXPECT_FALSE(H.IsFirstDailySession()) << "an unreadable stored date counts as the same day";
}

TEST_F(AnalyticsTest, SessionIdComesFromTheArgumentTheAttributeOrANewGuid)
{
	WriteEngineConfig("Enabled=true\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({FAnalyticsEventAttribute("Session_ID", "from-attribute")}, "given");
	EXPECT_EQ(H.GetSessionID(), FString("given"));
	H.StartSession({FAnalyticsEventAttribute("Session_ID", "from-attribute")}, "");
	EXPECT_EQ(H.GetSessionID(), FString("from-attribute"));
	H.StartSession({}, "");
	const std::string Id = H.GetSessionID().ToStdString();
	EXPECT_EQ(Id.size(), 32u);
	EXPECT_EQ(Id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << Id;
	H.EndSession();
	EXPECT_TRUE(H.GetSessionID().IsEmpty());
	EXPECT_TRUE(H.GetCachedEvents().empty()) << "lifetime events are off";
	EXPECT_TRUE(H.GetPendingPayloads().empty());
}

TEST(AnalyticsFormatTest, JsonFragmentsAreWrittenAsTheValuesTheySpell)
{
	const struct
	{
		const char* Text;
		const char* Json;
	} Cases[] = {
	    {"TRUE", "true"}, {"false", "false"}, {"42", "42"},   {"-7", "-7"},       {"0", "0"},
	    {"3.5", "3.5"},   {"0.5", "0.5"},     {".5", "0.5"},  {"2.0", "2"},       {"1e3", "1000"},
	    {"12abc", "12"},  {"abc", "\"abc\""}, {"", "\"\""},   {"-0", "0"},        {"0.0", "0"},
	    {"-.0", "0"},     {"00x", "0"},       {"0.1", "0.10000000000000001"},      {"abc.0", "\"abc.0\""},
	    {"inf", "\"inf\""}, {"nan", "\"nan\""}, {"1e999", "\"1e999\""}, {" 8", "8"}, {"5e", "5"},
	};
	for (const auto& Case : Cases)
	{
		FJsonCompactWriter W;
		VellmarkAnalytics::WriteJsonFragment(W, Case.Text);
		EXPECT_EQ(W.GetText(), FString(Case.Json)) << "'" << Case.Text << "'";
	}
}

TEST_F(AnalyticsTest, EventTextsHaveTheirMembersInOrder)
{
	WriteEngineConfig("Enabled=true\nIncludeDeviceInfo=AllEvents\nIncludeBuildInfo=AllEvents\nBuildInfoKey=TrailBuild\n");
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", "[TrailBuild]\nBranch=main\nBuildKind=Dev\n");
	FConfigCacheIni::Get().UnloadAll();
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S1");
	H.RecordEvent("bare", {});
	H.RecordEvent("plain", {FAnalyticsEventAttribute("category", "walk"), FAnalyticsEventAttribute("value", "7")});
	H.RecordEvent("full", {FAnalyticsEventAttribute("provider", "Other;trailstats"),
	                       FAnalyticsEventAttribute("Category", ""), FAnalyticsEventAttribute("steps", int64(120)),
	                       FAnalyticsEventAttribute::JsonFragment("fast", "TRUE"),
	                       FAnalyticsEventAttribute("note", "say \"hi\"\n"), FAnalyticsEventAttribute("steps", "again")});
	H.RecordEvent("routed away", {FAnalyticsEventAttribute("provider", "Other")});
	const TArray<FString> Events = H.GetCachedEvents();
	ASSERT_EQ(Events.size(), 3u);
	std::string Lines;
	for (const FString& Event : Events)
	{
		Lines += Event.ToStdString() + "\n";
	}
	const FString Path = Folders.Temp() / "events.txt";
	WriteTextFile(Path, Lines);
	std::string Program = "import json, getpass\nP = lambda t: json.loads(t, object_pairs_hook=lambda p: p)\n"
	                      "E = [P(l) for l in open('" + Path.ToStdString() + "', encoding='utf-8').read().splitlines()]\n";
	Program += R"(
head = ['event_uuid', 'name', 'timestamp', 'extra', 'category', 'value']
for e in E:
    assert [k for k, _ in e] == head, e
    d = dict(e)
    assert len(d['event_uuid']) == 32 and d['event_uuid'] == d['event_uuid'].upper()
    assert d['timestamp'] == 1709296205, d['timestamp']
assert dict(E[0])['extra'] == [] and dict(E[0])['category'] == 'development' and dict(E[0])['value'] == ''
extra = dict(E[1])['extra']
assert [k for k, _ in extra[0]][:0] == [] and [k for k, _ in extra[0]] == ['device', 'build'], extra
assert dict(E[1])['category'] == 'walk' and dict(E[1])['value'] == '7'
full = dict(E[2])
members = full['extra'][0]
assert [k for k, _ in members] == ['steps', 'fast', 'note', 'steps', 'device', 'build'], members
assert members[0][1] == 120 and members[1][1] is True and members[2][1] == 'say "hi"\n' and members[3][1] == 'again'
assert full['category'] == 'development', full
device = members[4][1]
assert [k for k, _ in device] == ['DeviceName', 'DeviceId', 'Model', 'OS.Version', 'OS.Bits', 'OS.Language',
    'CPU.Count', 'Rendering.API', 'Rendering.Display', 'OS.name'], device
dd = dict(device)
assert dd['OS.Bits'] == '64-bit' and isinstance(dd['CPU.Count'], int) and dd['OS.name'] == 'ios'
assert len(dd['DeviceId']) == 36
build = members[5][1]
assert [k for k, _ in build] == ['Branch', 'BuildKind', 'CommandLine'], build
assert dict(build)['BuildKind'] == 'Dev-' + getpass.getuser(), build
print('ok')
)";
	EXPECT_EQ(RunPython(Program), "ok\n");
}
