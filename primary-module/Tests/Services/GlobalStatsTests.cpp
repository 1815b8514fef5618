// The global statistics: the configuration, "globalStats.json" read against the sample game database, and the
// download cycle over a recording port.

#include "ServicesTestFixture.h"
#include "Services/GlobalStats.h"
#include "Services/WGServicesSubsystem.h"

#include "Core/Ticker.h"
#include "EngineTestSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "GameDB/GameDBLookups.h"
#include "GameFramework/GameInstance.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	// Drives the statistics reader at three levels. Text or a file goes through the parser, and
	// the results are compared as resolved figures, forwarded community-goal calls and log lines.
	// Configuration tests combine an ini file with property-list values held by the recording
	// port. The cycle tests start a whole services instance, finish its requests by hand and
	// advance the core ticker, so no real time passes and no download takes place. Draining the
	// port between steps separates old calls from new ones.
	const GameDB& SampleDb()
	{
		return SampleGameDB();
	}
	// Looks up the expected row through the same kind of finder the database offers, so the tests
	// do not hard-code row numbers. EXPECT is used because a function that returns a value cannot
	// hold an ASSERT; after a failed lookup the test goes on with whatever Index holds.
	uint32 Row(bool (*Find)(const GameDB&, const char*, uint32&), const char* Key)
	{
		uint32 Index = 0;
		EXPECT_TRUE(Find(SampleDb(), Key, Index)) << Key;
		return Index;
	}

	FGlobalStats::FCommunityGoalReader Goals(FRecordingServicesPort& Port)
	{
		// Holds the port by reference, so the port must outlive the reader. The callers pass the
		// reader straight into a load call while their port is a local variable.
		return [&Port](const rapidjson::Value& Root, int32 Version, const FString& Name)
		{ Port.ParseCommunityGoalStats(Root, Version, Name); };
	}

	// An active reader of the asset "globalStats.json" kept at File.
	FGlobalStats ActiveStats(const FString& File)
	{
		// Set by hand instead of through LoadConfig, so the parsing tests depend on neither an ini
		// file nor the property list.
		FGlobalStats Stats;
		Stats.bActive = true;
		Stats.AssetName = "globalStats.json";
		Stats.AssetFile = File;
		return Stats;
	}

	// The messages of the captured lines, without time stamps.
	std::vector<std::string> Messages(const FScopedLowLevelOutputCapture& Capture)
	{
		std::vector<std::string> Out;
		for (const FString& Line : Capture.GetLines())
		{
			const std::string Text = Line.ToStdString();
			const size_t Start = Text.find(']');
			// Drops everything up to the first ']' and also the last character, the line break.
			// For "[t]ab" plus a line break the size is 6 and Start is 2, so two characters are
			// taken from position 3: "ab".
			Out.push_back(Text.substr(Start + 1, Text.size() - Start - 2));
		}
		return Out;
	}

	// A single member without the outer braces, so that a case can put its own version in front
	// and close the object. The entries differ on purpose: letter case varies, some have no
	// TimeSpan, one names an unknown span beside a numeric id, one item has no database row, and
	// one metric is unknown and must be ignored without a warning.
	const char* const GoodMetrics = R"("metrics": {
		"Dysentery": {"TimeSpan": "Week", "Value": 41},
		"moneyspent": {"TimeSpan": "total", "Value": 90210},
		"DaysOnVerdaneTrail": {"TimeSpan": "Month", "Value": 133},
		"MostCommonClassInVerdaneParty": {"TimeSpan": "Year", "Value": "Herbalist"},
		"MostCommonClassInCaliforniaParty": {"Value": "Cooper"},
		"MostCommonRouteToDie": {"TimeSpan": "Day", "Value": "CopperfordToLarkspur"},
		"MostCommonVerdaneRouteToDie": {"Value": "A"},
		"MostCommonCaliforniaRouteToDie": {"Value": "B"},
		"MostCommonFish": {"TimeSpan": "NoSuchSpan", "TimeSpanId": 4, "Value": "B"},
		"IllnessesAndInjuries": {"TimeSpan": "Total", "Value": {"Marshchill": 7, "A": 3, "Nowhere": 1}},
		"SomethingNew": {"Value": 1}
	})";
} // namespace

TEST(GlobalStatsFile, CasesOfGlobalStatsJson)
{
	struct FCase
	{
		const char* Name;
		std::string Text;
		// Whether the metrics end up resolved. It is independent of the community-goal call:
		// version 3 is refused for the metrics but still forwarded, while a file without a version
		// stops before either.
		bool bAvailable;
		std::vector<std::string> Port; // community-goal calls
		std::vector<std::string> Log;  // warnings and errors
	};
	const std::string File = "[/c/Stats/globalStats.json]";
	// The version test is not a simple upper limit, since 2 and 12 are accepted and 3 is refused.
	// In the row with unknown keys just one metric is given, yet six warnings are expected: the
	// five absent ones are looked up with an empty key, and a failed lookup does not make the file
	// unusable.
	const FCase Cases[] = {
	    {"version 2", std::string(R"({"version": 2, )") + GoodMetrics + "}", true, {"CommunityGoals(2,globalStats.json)"},
	     {"LogGlobalStats: Warning: Cannot resolve DB Id for [Nowhere] item of [IllnessesAndInjuries] metric"}},
	    {"version 12: metrics read, community goals get 12", std::string(R"({"version": 12, )") + GoodMetrics + "}", true,
	     {"CommunityGoals(12,globalStats.json)"},
	     {"LogGlobalStats: Warning: Cannot resolve DB Id for [Nowhere] item of [IllnessesAndInjuries] metric"}},
	    {"version 3: figures kept", std::string(R"({"version": 3, )") + GoodMetrics + "}", false,
	     {"CommunityGoals(3,globalStats.json)"},
	     {"LogGlobalStats: Warning: Not supported 'metrics' version (3) in file " + File}},
	    {"no version", std::string("{") + GoodMetrics + "}", false, {},
	     {"LogGlobalStats: Error: Invalid version (-1) in file " + File}},
	    {"bad JSON", R"({"version": 2, "metrics": {)", false, {},
	     {"LogGlobalStats: Error: Cannot parse file " + File + ": invalid JSON format"}},
	    {"not an object", "[2]", false, {}, {"LogGlobalStats: Error: Cannot parse file " + File + ": invalid JSON format"}},
	    {"empty file", "", false, {}, {"LogGlobalStats: Error: Cannot parse file " + File + ": invalid JSON format"}},
	    {"no metrics", R"({"version": 2})", false, {"CommunityGoals(2,globalStats.json)"},
	     {"LogGlobalStats: Error: Cannot find 'metrics' field in file " + File}},
	    {"unconvertible metrics", R"({"version": 2, "metrics": {"Dysentery": {"Value": "many"}}})", false,
	     {"CommunityGoals(2,globalStats.json)"},
	     {"LogGlobalStats: Error: Cannot parse 'metrics' data from file " + File}},
	    {"unknown keys give row 0", R"({"version": 2, "metrics": {"MostCommonCaliforniaRouteToDie": {"Value": "Nope"}}})",
	     true, {"CommunityGoals(2,globalStats.json)"},
	     {"LogGlobalStats: Warning: Cannot resolve DB Id for [MostCommonClassInVerdaneParty] property by Id []",
	      "LogGlobalStats: Warning: Cannot resolve DB Id for [MostCommonClassInCaliforniaParty] property by Id []",
	      "LogGlobalStats: Warning: Cannot resolve DB Id for [MostCommonRouteToDie] property by Id []",
	      "LogGlobalStats: Warning: Cannot resolve DB Id for [MostCommonVerdaneRouteToDie] property by Id []",
	      "LogGlobalStats: Warning: Cannot resolve DB Id for [MostCommonCaliforniaRouteToDie] property by Id [Nope]",
	      "LogGlobalStats: Warning: Cannot resolve DB Id for [MostCommonFish] property by Id []"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRecordingServicesPort Port;
		FGlobalStats Stats = ActiveStats("/c/Stats/globalStats.json");
		// Must exist before the load, because only lines written during its lifetime are captured.
		// A new one for each case keeps the messages of one row out of the next.
		FScopedLowLevelOutputCapture Output;
		// Earlier figures, which a file that is not read in full must leave alone.
		Stats.Metrics.Dysentery.Value = 5;
		Stats.LoadFromText(FString(Case.Text), SampleDb(), Goals(Port));
		EXPECT_EQ(Stats.Metrics.bResolved, Case.bAvailable);
		EXPECT_EQ(Port.Take(), Case.Port);
		std::vector<std::string> Problems;
		for (const std::string& Line : Messages(Output))
		{
			// Progress messages are left out, so the table lists only warnings and errors and does
			// not change with the wording of a normal run.
			if (Line.find(": Display: ") == std::string::npos)
			{
				Problems.push_back(Line);
			}
		}
		EXPECT_EQ(Problems, Case.Log);
	}
}

TEST(GlobalStatsFile, FiguresAreResolvedAgainstTheDatabase)
{
	FRecordingServicesPort Port;
	FGlobalStats Stats;
	Stats.bActive = true;
	// Two keys on one row: the later one (in document order) wins.
	Stats.LoadFromText(std::string(R"({"version": 2, )") + GoodMetrics + R"(, "x": 1})", SampleDb(), Goals(Port));
	const FGlobalStatsMetrics& M = Stats.Metrics;
	// Stops the test here if the file was refused, since the comparisons below would then only
	// repeat that one failure.
	ASSERT_TRUE(M.bResolved);
	EXPECT_EQ(M.Dysentery.Value, 41);
	EXPECT_EQ(M.Dysentery.TimeSpanId, EStatsTimeSpan::Week);
	EXPECT_EQ(M.MoneySpent.Value, 90210);
	EXPECT_EQ(M.MoneySpent.TimeSpanId, EStatsTimeSpan::Total);
	// Resolved like their siblings.
	EXPECT_EQ(M.DaysOnVerdaneTrail.TimeSpanId, EStatsTimeSpan::Month);
	EXPECT_EQ(M.MostCommonRouteToDie.TimeSpanId, EStatsTimeSpan::Day);
	EXPECT_EQ(M.MostCommonRouteToDie.Id.GetIndex(), static_cast<int32>(Row(&FindRoutesRowIndex, "CopperfordToLarkspur")));
	EXPECT_EQ(M.MostCommonClassInVerdaneParty.Id.GetIndex(),
	          static_cast<int32>(Row(&FindCharacterClassesRowIndex, "Herbalist")));
	EXPECT_EQ(M.MostCommonFish.Id.GetIndex(), static_cast<int32>(Row(&FindFishingFishsRowIndex, "B")));
	// No name matched: the converted number stays.
	EXPECT_EQ(M.MostCommonFish.TimeSpanId, EStatsTimeSpan::Month);
	const FStatusEffect_ID Marshchill(static_cast<int32>(Row(&FindStatusEffectsRowIndex, "Marshchill")));
	const FStatusEffect_ID A(static_cast<int32>(Row(&FindStatusEffectsRowIndex, "A")));
	// The text lists three items, but "Nowhere" has no row and is dropped instead of being counted
	// under row 0.
	ASSERT_EQ(M.IllnessesAndInjuries.Items.size(), 2u);
	EXPECT_EQ(M.IllnessesAndInjuries.Items.at(Marshchill), 7);
	EXPECT_EQ(M.IllnessesAndInjuries.Items.at(A), 3);
}

TEST(GlobalStatsFile, TwoKeysOnOneRowKeepTheLaterCount)
{
	FRecordingServicesPort Port;
	FGlobalStats Stats;
	Stats.bActive = true;
	// Keys ignore letter case, so "marshchill" and "Marshchill" are one row; the later count wins.
	Stats.LoadFromText(
	    R"({"version": 2, "metrics": {"IllnessesAndInjuries": {"Value": {"Marshchill": 7, "marshchill": 9}}}})",
	    SampleDb(), Goals(Port));
	const FStatusEffect_ID Marshchill(static_cast<int32>(Row(&FindStatusEffectsRowIndex, "Marshchill")));
	ASSERT_TRUE(Stats.Metrics.bResolved);
	// One entry shows that the two spellings were merged; the value then shows that 9 replaced 7
	// and was not added to it.
	ASSERT_EQ(Stats.Metrics.IllnessesAndInjuries.Items.size(), 1u);
	EXPECT_EQ(Stats.Metrics.IllnessesAndInjuries.Items.at(Marshchill), 9);
}

TEST(GlobalStatsFile, ARefusedFileLosesItsETagAndAnAcceptedOneKeepsIt)
{
	// A refused copy confirmed by its ETag would stay refused at every later start: a download cut short, and an
	// answer that parses but gives no figures, go without it.
	const struct
	{
		const char* Text;
		// True only for a file whose metrics were accepted, even when they are empty. A version
		// given as text, a negative one or a missing one counts as refused.
		bool bETagKept;
	} Cases[] = {
	    {R"({"version": 2, "metr)", false},
	    {"", false},
	    {"[2]", false},
	    {R"({"metrics": {}})", false},
	    {R"({"version": -2, "metrics": {}})", false},
	    {R"({"version": "2", "metrics": {}})", false},
	    {R"({"version": 3, "metrics": {}})", false},
	    {R"({"version": 2})", false},
	    {R"({"version": 2, "metrics": {"Dysentery": {"Value": "many"}}})", false},
	    {R"({"version": 2, "metrics": {}})", true},
	    {R"({"version": 12, "metrics": {"Dysentery": {"Value": 3}}})", true},
	    // A member given twice counts with its first value, as in the service list.
	    {R"({"version": 2, "version": 3, "metrics": {}})", true},
	    {R"({"version": 3, "version": 2, "metrics": {}})", false},
	};
	FTempDir Temp;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FRecordingServicesPort Port;
		FGlobalStats Stats = ActiveStats(Temp / "globalStats.json");
		// Both files are written again for each case, because the folder is shared and an earlier
		// refusal has already removed the tag file.
		WriteTextFile(Stats.AssetFile, Case.Text);
		WriteTextFile(Stats.AssetFile + ".etag", "\"w1\"");
		FScopedLowLevelOutputCapture Output;
		Stats.LoadFromFile(SampleDb(), Goals(Port));
		EXPECT_EQ(FPaths::FileExists(Stats.AssetFile + ".etag"), Case.bETagKept);
		EXPECT_TRUE(FPaths::FileExists(Stats.AssetFile)) << "the file itself stays until the next download";
	}
	// A file over the bound is not read at all, and is refused like any other.
	FRecordingServicesPort Port;
	FGlobalStats Stats = ActiveStats(Temp / "globalStats.json");
	// The JSON is valid and the padding is only blanks, so size is the sole reason to refuse it:
	// the object's 29 characters put the file 29 bytes over the bound.
	WriteTextFile(Stats.AssetFile, R"({"version": 2, "metrics": {}})" + std::string(FGlobalStats::MaxFileBytes, ' '));
	WriteTextFile(Stats.AssetFile + ".etag", "\"w1\"");
	FScopedLowLevelOutputCapture Output;
	Stats.LoadFromFile(SampleDb(), Goals(Port));
	EXPECT_FALSE(Stats.Metrics.bResolved);
	EXPECT_FALSE(FPaths::FileExists(Stats.AssetFile + ".etag"));
	// An ASSERT, because calling back() on an empty list is undefined.
	ASSERT_FALSE(Output.GetLines().empty());
	EXPECT_NE(Output.GetLines().back().ToStdString().find("larger than 4194304 bytes"), std::string::npos)
	    << Output.GetLines().back();
	// The same text handed over whole (from standard input) is refused by the parse's own bound.
	EXPECT_FALSE(Stats.LoadFromText(FString(R"({"version": 2, "metrics": {}})" + std::string(FGlobalStats::MaxFileBytes, ' ')),
	                                SampleDb(), Goals(Port)));
}

TEST(GlobalStatsConfig, ConfigurationAndTheInfoPlistGiveTheIntervalAndFile)
{
	struct FCase
	{
		const char* Ini;
		// nullopt leaves the key out of the property list altogether, which is how the ini value
		// gets its turn.
		std::optional<const char*> PlistMinutes;
		bool bDownload;
		float Seconds;
		const char* File;
	};
	// The property list's interval wins over the ini file's, and minutes become seconds: 30 gives
	// 1800 although the ini says 5, and 5 alone gives 300. With neither, the interval is 0. Only
	// "true" in any letter case enables the download, so "yes" does not. AssetFile replaces the
	// local file name, and AssetName serves when it is absent.
	const FCase Cases[] = {
	    {"DownloadEnable=TRUE\nDownloadIntervalMinutes=5\n", "30", true, 1800.0f, "Stats/globalStats.json"},
	    {"DownloadEnable=yes\nDownloadIntervalMinutes=5\n", std::nullopt, false, 300.0f, "Stats/globalStats.json"},
	    {"DownloadEnable=true\nAssetName=north.json\nAssetDir=Figures\n", std::nullopt, true, 0.0f, "Figures/north.json"},
	    {"AssetName=north.json\nAssetFile=local.json\n", std::nullopt, false, 0.0f, "Stats/local.json"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Ini);
		FScopedEngineFolders Folders;
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", std::string("[GlobalStats]\n") + Case.Ini);
		// Drops cached configuration so that the ini file just written is read. It is repeated at
		// the end of the loop body so that the next reader does not see this case's values.
		FConfigCacheIni::Get().UnloadAll();
		FRecordingServicesPort Port;
		Port.CacheRoot = "/caches/app";
		// Present in each case, yet two of them expect no download: this switch does not replace a
		// missing or unaccepted DownloadEnable.
		Port.Plist["GlobalStatsDownload"] = "true";
		if (Case.PlistMinutes)
		{
			Port.Plist["GlobalStatsDownloadInterval"] = *Case.PlistMinutes;
		}
		FGlobalStats Stats;
		Stats.LoadConfig(Port);
		EXPECT_TRUE(Stats.bActive);
		EXPECT_EQ(Stats.bDownloadEnabled, Case.bDownload);
		EXPECT_FLOAT_EQ(Stats.DownloadInterval, Case.Seconds);
		EXPECT_EQ(Stats.AssetFile, FString("/caches/app/") + Case.File);
		FConfigCacheIni::Get().UnloadAll();
	}
	// Neither an ini section nor property-list keys are set up here, so the reader stays inactive
	// and says so in a single line.
	FRecordingServicesPort Off;
	FGlobalStats Inactive;
	FScopedLowLevelOutputCapture Output;
	Inactive.LoadConfig(Off);
	EXPECT_FALSE(Inactive.bActive);
	EXPECT_THAT(Messages(Output), ElementsAre("LogGlobalStats: Display: GlobalStats is not active"));
}

namespace
{
	class GlobalStatsCycle : public FServicesPortTest
	{
	protected:
		void SetUp() override
		{
			// The base set-up runs first; the additions to Script have to be in place before Start
			// creates the instance.
			FServicesPortTest::SetUp();
			Script.Db = &SampleDb();
			for (const char* Key : {"GameAnalyticsEnabled", "GameAnalyticsPosting", "OnlineContentDownloadConsent",
			                        "OnlineContentPostingConsent"})
			{
				// Stored "1" reads as TrueValue, so no consent switch blocks the first download. A
				// test that needs a closed gate changes the port's copy later.
				Script.Roaming[Key] = "1";
			}
		}
		void Start(const char* Minutes)
		{
			// The order matters: the configuration has to exist before the instance starts, the
			// roaming settings then lead to the service's initialisation request, and completing
			// that one brings the asset request. Take() at the end throws away the start-up calls,
			// so Requests() sees only later ones. A failed ASSERT in here leaves Start but not the
			// test that called it.
			WriteGlobalStatsConfig(std::string("DownloadEnable=true\nDownloadIntervalMinutes=") + Minutes + "\n");
			StartInstance();
			Services->OnRoamingSettingsUpdated();
			Services->OnTesselRequestCompletion(Services->GetTesselInitRequestId(), true);
			ASSERT_TRUE(Services->GetAssetRequestId().IsValid());
			Port->Take();
		}
		std::vector<std::string> Requests()
		{
			std::vector<std::string> Out;
			// Take() empties the port, so calls of other kinds are discarded as well and a second
			// call returns only what came after the first.
			for (const std::string& Line : Port->Take())
			{
				// rfind with position 0 can match only at the start of the line, which makes this
				// a prefix test.
				if (Line.rfind("Tessel.RequestAsset", 0) == 0)
				{
					Out.push_back(Line);
				}
			}
			return Out;
		}
	};
} // namespace

TEST_F(GlobalStatsCycle, EachCompletionSchedulesTheNextAttemptAfterTheInterval)
{
	Start("1");
	// The download path is taken whatever success says.
	Services->OnTesselRequestCompletion(Services->GetAssetRequestId(), false);
	EXPECT_FALSE(Services->GetAssetRequestId().IsValid());
	EXPECT_TRUE(Services->HasScheduledDownload());
	// One minute is 60 seconds: after 30 nothing may happen, and the further 31 make 61, just past
	// the due time.
	FTicker::GetCoreTicker().Tick(30.0f);
	EXPECT_THAT(Requests(), IsEmpty());
	FTicker::GetCoreTicker().Tick(31.0f);
	EXPECT_THAT(Requests(), ElementsAre("Tessel.RequestAsset(globalStats.json,0)"));
	// The attempt used up its schedule. The next one is set only when this new request completes,
	// so two downloads do not overlap.
	EXPECT_FALSE(Services->HasScheduledDownload());

	// A gate that blocks the attempt (consent withdrawn) retries after another interval.
	Port->Roaming["OnlineContentDownloadConsent"] = "2";
	Services->OnTesselRequestCompletion(Services->GetAssetRequestId(), true);
	// The timer fires and the attempt is made, but the withdrawn consent stops it before a
	// request. Something must still be scheduled afterwards, or renewed consent would not be
	// noticed by this cycle.
	FTicker::GetCoreTicker().Tick(61.0f);
	EXPECT_THAT(Requests(), IsEmpty());
	EXPECT_TRUE(Services->HasScheduledDownload());
}

TEST_F(GlobalStatsCycle, AnIntervalOfZeroSchedulesNothingAfterTheFirstDownload)
{
	Start("0");
	Services->OnTesselRequestCompletion(Services->GetAssetRequestId(), true);
	EXPECT_FALSE(Services->HasScheduledDownload());
	// A million seconds is far beyond any interval used here, so a timer left behind by mistake
	// would show up as a request.
	FTicker::GetCoreTicker().Tick(1e6f);
	EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(GlobalStatsCycle, TheStartUpReadIsTakenOutWhenTheSubsystemEndsFirst)
{
	// Other parts of the process (the HTTP module, once a request was made) keep tickers of their own.
	const int32 Before = FTicker::GetCoreTicker().NumTickers();
	Start("0");
	// Only an increase is checked, not its size, because the start may add more than one entry. It
	// also keeps the final comparison from passing merely because nothing was ever added.
	EXPECT_GT(FTicker::GetCoreTicker().NumTickers(), Before);
	// Shut down without a single tick, so the start-up read is still waiting. A ticker entry left
	// behind would later call into an object that is gone.
	Instance->Shutdown();
	Instance.reset();
	EXPECT_EQ(FTicker::GetCoreTicker().NumTickers(), Before);
}
