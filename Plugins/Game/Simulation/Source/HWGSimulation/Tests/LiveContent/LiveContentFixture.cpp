/*
 * Builds the JSON game database that the live-content tests share, loads it once and can write it
 * to a file for other programs' tests. MakeLiveContentFixture starts from the default test
 * document, copies its row A under the names that later tables refer to, and then replaces columns
 * and whole tables. LiveContentFixtureDb loads that document on its first call and hands out the
 * same constant database from then on, so a test that needs other values changes a copy. The test
 * at the end checks the main row counts before it writes the text.
 */
#include "LiveContentFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace
{
	// A FishingConfigModifiers row, neutral but for the columns Overrides names ("Column": value, ...).
	std::string Modifier(std::map<std::string, std::string> Overrides)
	{
		// Values are raw JSON, so a string brings its own quotes. A zero multiplier leaves the
		// configuration's value alone, and WeatherProfile has no effect while UseWeatherProfile is
		// 0.
		std::map<std::string, std::string> Columns = {
			{"BaitCount", "0"}, {"FishingArena", "\"\""}, {"TimeOfDay", "0.0"}, {"FishingTime", "0"},
			{"UseWeatherProfile", "0"}, {"FishSpawnMultiplier", "0.0"}, {"TrophyChanceMultiplier", "0.0"},
			{"FishBiteTimeMultiplier", "0.0"}, {"MaxFishActiveMultiplier", "0.0"}, {"FishGroup", "\"A\""},
			{"BoostedSpawnFish", "\"A\""}, {"WeatherProfile", "\"A\""}};
		for (auto& [Column, Value] : Overrides)
		{
			// A misspelt column name would be added as a new column here and leave the intended
			// one neutral.
			Columns[Column] = Value;
		}
		std::string Json;
		for (const auto& [Column, Value] : Columns)
		{
			// The first column opens the object and later ones put a comma in front. The map sorts
			// by name, so a row begins like {"BaitCount": 30, "BoostedSpawnFish": "A".
			Json += (Json.empty() ? "{\"" : ", \"") + Column + "\": " + Value;
		}
		return Json + "}";
	}
}

// Adds a row under Key with the contents of the table's row A, which must exist. It does not look
// for an existing Key, so a repeated call would add a second member of that name.
void CopyRow(FGameDBTestDocument& Document, const char* Table, const char* Key)
{
	rapidjson::Document& Json = Document.Json();
	// A deep copy made with the document's allocator, taken before AddMember because adding a
	// member may move the table's storage.
	rapidjson::Value Copy(Json[Table]["A"], Json.GetAllocator());
	Json[Table].AddMember(rapidjson::Value(Key, Json.GetAllocator()), Copy, Json.GetAllocator());
}

FGameDBTestDocument MakeLiveContentFixture()
{
	FGameDBTestDocument Document;
	// The keys of WeeklyRewardGroupItems below name these items.
	for (const char* Item : {"ItemA", "ItemB", "ItemC"})
	{
		CopyRow(Document, "Items", Item);
	}
	// The daily rotation and the members of fish group B name these fish.
	for (const char* Fish : {"Perch", "Pike", "Trout"})
	{
		CopyRow(Document, "FishingFishs", Fish);
	}
	// The global tables take nullptr in place of a row key. The challenge lasts six days of its
	// seven, so one day in each week has none: the first ends on 2024-01-07 and the next starts on
	// the 8th.
	Document.SetColumn("GlobalWeeklyChallenges", nullptr, "StartUTC", R"("2024.01.01-00.00.00")")
		.SetColumn("GlobalWeeklyChallenges", nullptr, "Frequency", R"("7.00:00:00")")
		.SetColumn("GlobalWeeklyChallenges", nullptr, "Duration", R"("6.00:00:00")")
		.SetTable("WeeklyRewardGroups", R"({"Plain": {}, "Prizes": {}})")
		.SetTable("WeeklyChallenges", R"({
			"W0": {"NotificationTitle": "W0_Title", "NotificationBody": "W0_Body", "Tier1Score": 100,
				"Tier2Score": 200, "Tier3Score": 300, "LeaderboardID": "None", "Scenario": "A", "RewardGroup": "Plain"},
			"W1": {"NotificationTitle": "W1_Title", "NotificationBody": "W1_Body", "Tier1Score": 100,
				"Tier2Score": 200, "Tier3Score": 300, "LeaderboardID": "Hunt", "Scenario": "B", "RewardGroup": "Plain"},
			"W2": {"NotificationTitle": "W2_Title", "NotificationBody": "W2_Body", "Tier1Score": 100,
				"Tier2Score": 200, "Tier3Score": 300, "LeaderboardID": "Easy", "Scenario": "WillowRun",
				"RewardGroup": "Prizes"}})")
		.SetTable("WeeklyChallengeQueueItems", R"({"0": {"Challenge": "W0"}, "1": {"Challenge": "W1"},
			"2": {"Challenge": "W2"}})")
		.SetTable("WeeklyRewardGroupItems", R"({"Prizes#Tier1#ItemA": {"Min": 1, "Max": 5},
			"Prizes#Tier1#ItemB": {"Min": 2, "Max": 2}, "Prizes#Tier2#ItemC": {"Min": 10, "Max": 20}})")
		.SetColumn("GlobalFishingSettings", nullptr, "WeeklyRegionStartDate", R"("")")
		.SetTable("FishingConfigDailyFishs", R"({"0": {"Fish": "Perch"}, "1": {"Fish": "Pike"},
			"2": {"Fish": "Trout"}})");
	// Seven regions, each changing one value, and the festival of the weekly event.
	std::string Modifiers = "{";
	// The position in this array is the region's number, which the fishing tests rely on when they
	// ask for region 3's fishing time or region 4's weather.
	const std::map<std::string, std::string> RegionOverrides[] = {
		{{"BaitCount", "30"}},
		{{"FishingArena", "\"ReedMarsh\""}},
		{{"TimeOfDay", "6.5"}},
		{{"FishingTime", "90"}},
		{{"UseWeatherProfile", "1"}, {"WeatherProfile", "\"B\""}},
		{{"FishSpawnMultiplier", "1.5"}, {"MaxFishActiveMultiplier", "2.0"}},
		{{"FishGroup", "\"B\""}},
	};
	for (int Region = 0; Region < 7; ++Region)
	{
		// The trailing comma is valid only because Festival always follows the last region.
		Modifiers += "\"Region" + std::to_string(Region) + "\": " + Modifier(RegionOverrides[Region]) + ",";
	}
	Modifiers +=
		"\"Festival\": " + Modifier({{"TrophyChanceMultiplier", "2.0"}, {"BoostedSpawnFish", "\"B\""}}) + "}";
	Document.SetTable("FishingConfigModifiers", Modifiers.c_str());
	std::string Regions = "{";
	for (int Region = 0; Region < 7; ++Region)
	{
		// The key joins the region's number and its modifier, as in 3#Region3. No entry follows
		// the loop, so the comma goes in front of each region but the first.
		Regions += std::string(Region ? "," : "") + "\"" + std::to_string(Region) + "#Region" + std::to_string(Region) +
		           "\": {\"LeaderboardOverride\": \"None\"}";
	}
	// Group and member form the key here as well. The event starts on a Monday at 18:00 and lasts
	// 2.5 hours, to 20:30; the 168 hours of a community challenge are seven days.
	Document.SetTable("FishingConfigWeeklyRegions", (Regions + "}").c_str())
		.SetTable("FishingFishGroupMembers", R"({"A#A": {}, "B#Pike": {}, "B#Trout": {}})")
		.SetTable("FishingConfigEvents", R"({"2021.03.15-18.00.00": {"LengthHours": 2.5, "Frequency": "Weekly",
			"FrequencyPeriod": 1, "VisualLink": "", "NotificationTitle": "Festival_Title",
			"NotificationDescription": "Festival_Description", "Modifier": "Festival"}})")
		.SetTable("ContractSchedules", R"({"2021.01.04-00.00.00": {"LengthHours": 24.0, "Frequency": "Weekly",
			"FrequencyPeriod": 1, "Contract": "A"}})")
		// The gold community-goal configuration: week-long periods from 2021-03-01.
		.SetColumn("CommunityChallengePeriodSettings", "A", "HoursPerChallenge", "168")
		.SetColumn("CommunityChallengePeriodSettings", "A", "StartYear", "2021")
		.SetColumn("CommunityChallengePeriodSettings", "A", "StartMonth", R"("March")")
		.SetColumn("CommunityChallengePeriodSettings", "A", "StartDay", "1");
	return Document;
}

const GameDB& LiveContentFixtureDb()
{
	// A local static is initialised once, on the first call, and lives until the program ends, so
	// references handed out stay valid across tests.
	static const std::unique_ptr<GameDB> Db = []
	{
		auto Loaded = std::make_unique<GameDB>();
		FGameDBLoadDiagnostics Diagnostics;
		// EXPECT is used because ASSERT returns without a value, which this lambda cannot do. A
		// failed load is reported in whichever test calls first, and later tests get the same
		// database without a new report.
		EXPECT_TRUE(MakeLiveContentFixture().Load(*Loaded, &Diagnostics)) << Diagnostics.Describe();
		return Loaded;
	}();
	return *Db;
}

// Writes the fixture where TREKWOOD_LIVE_FIXTURE_OUT says, for the program's tests; CTest runs it as their setup.
TEST(LiveContentFixture, LoadsAndWritesItsJsonFile)
{
	const GameDB& Db = LiveContentFixtureDb();
	// These assertions end the test on a wrong count, so no file is written from a fixture that
	// did not load as intended.
	ASSERT_EQ(Db.WeeklyChallengeQueueItems.size(), 3u);
	ASSERT_EQ(Db.WeeklyRewardGroupItems.size(), 3u);
	ASSERT_EQ(Db.FishingConfigDailyFishs.size(), 3u);
	ASSERT_EQ(Db.FishingConfigWeeklyRegions.size(), 7u);
	ASSERT_EQ(Db.FishingConfigEvents.size(), 1u);
	// Without the variable the test passes and writes nothing.
	if (const char* Out = std::getenv("TREKWOOD_LIVE_FIXTURE_OUT"))
	{
		// Binary mode keeps line ends as they are in the text on each platform.
		std::ofstream File(Out, std::ios::binary);
		File << MakeLiveContentFixture().Text();
		// Also fails when the file could not be opened, since that already puts the stream in a
		// failed state.
		ASSERT_TRUE(File.good()) << Out;
	}
}
