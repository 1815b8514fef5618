// Fishing schedule tables: the daily fish and weekly region cycles (signed orders), the configuration modifiers
// and the scheduled events with their date text and bounds.

#include "GameDBTableCases.h"

#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Each case gives a name and an edit of the test document, then either the table and column
	// that the failed load should name, or two nulls and a check of the loaded database. Rows A
	// and B sort first and second in the tables referred to here, so a reference to A reads back
	// as 0 and one to B as 1.
	const FTableCase FishingScheduleCases[] = {
	    {"DailyFishSortSigned",
	     [](FDoc& D)
	     {
		     // The key "none" holds no number and reads as order 0, so it ties with the key "0"
		     // instead of failing the load.
		     D.SetTable("FishingConfigDailyFishs", R"({"0": {"Fish": "A"}, "-1": {"Fish": "B"}, "none": {"Fish": "B"},
		                                                "12": {"Fish": "A"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Order is signed here: -1 is kept and sorts before 0, where a floor at zero would
		     // give three zeros.
		     EXPECT_EQ(Column(Db.FishingConfigDailyFishs, &FishingConfigDailyFishsRow::Order),
		               (std::vector<int32>{-1, 0, 0, 12}));
		     // Fish follow their rows through the sort: -1 brings B, "0" brings A, "none" brings B
		     // and 12 brings A. The tied rows stay in document order.
		     EXPECT_EQ(Column(Db.FishingConfigDailyFishs, &FishingConfigDailyFishsRow::Fish),
		               (std::vector<int32>{1, 0, 1, 0}));
	     }},
	    {"DailyFishOfUnknownFishFails", [](FDoc& D) { D.SetColumn("FishingConfigDailyFishs", "0", "Fish", R"("Z")"); },
	     "FishingConfigDailyFishs", "Fish"},
	    {"WeeklyRegionsSortBySignedNumberThenModifier",
	     [](FDoc& D)
	     {
		     // Keys are an order and a modifier joined by '#'. A third part such as "later" is
		     // ignored, and "x" reads as order 0.
		     D.SetTable("FishingConfigWeeklyRegions", R"({"3#B": {"LeaderboardOverride": "None"},
		                 "3#A#later": {"LeaderboardOverride": "PrairieFishing"},
		                 "-2#B": {"LeaderboardOverride": "None"}, "x#A": {"LeaderboardOverride": "None"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     std::vector<std::pair<int32, int32>> Keys;
		     for (const FishingConfigWeeklyRegionsRow& Row : Db.FishingConfigWeeklyRegions)
		     {
			     Keys.emplace_back(Row.Order, Row.Modifier);
		     }
		     // Order decides first and the modifier index breaks ties, so 3#A comes before 3#B
		     // although the document lists it second.
		     EXPECT_EQ(Keys, (std::vector<std::pair<int32, int32>>{{-2, 1}, {0, 0}, {3, 0}, {3, 1}}));
		     // Index 2 is the row written as "3#A#later", the only one with a leaderboard other
		     // than None, which shows that the value moved with its key.
		     EXPECT_EQ(Db.FishingConfigWeeklyRegions[2].LeaderboardOverride, 24);
	     }},
	    {"WeeklyRegionWithoutModifierFails",
	     [](FDoc& D) { D.SetRow("FishingConfigWeeklyRegions", "4", R"({"LeaderboardOverride": "None"})"); },
	     "FishingConfigWeeklyRegions", ""},
	    {"WeeklyRegionUnknownLeaderboardFails",
	     [](FDoc& D) { D.SetColumn("FishingConfigWeeklyRegions", "0#A", "LeaderboardOverride", R"("Prairie")"); },
	     "FishingConfigWeeklyRegions", "LeaderboardOverride"},
	    {"ModifiersAreNotClamped",
	     [](FDoc& D)
	     {
		     const char* T = "FishingConfigModifiers";
		     // Negative numbers go into columns that have no floor; the check expects them back
		     // unchanged.
		     D.SetColumn(T, "A", "BaitCount", "-1");
		     D.SetColumn(T, "A", "FishingTime", "-1");
		     D.SetColumn(T, "A", "FishSpawnMultiplier", "-2.5");
		     D.SetColumn(T, "A", "UseWeatherProfile", "1");
		     // The arena is plain text: no row of that name is added, and the check reads the same
		     // string back.
		     D.SetColumn(T, "A", "FishingArena", R"("Lake_01")");
		     D.SetColumn(T, "B", "FishGroup", R"("B")");
		     D.SetColumn(T, "B", "BoostedSpawnFish", R"("B")");
		     D.SetColumn(T, "B", "WeatherProfile", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const FishingConfigModifiersRow& A = Named(Db.FishingConfigModifiers, "A");
		     const FishingConfigModifiersRow& B = Named(Db.FishingConfigModifiers, "B");
		     EXPECT_EQ(A.BaitCount, -1);
		     EXPECT_EQ(A.FishingTime, -1);
		     EXPECT_EQ(A.FishSpawnMultiplier, -2.5f);
		     EXPECT_TRUE(A.UseWeatherProfile);
		     EXPECT_EQ(A.FishingArena, "Lake_01");
		     // The three references of B come back as row indexes, not as names.
		     EXPECT_EQ(B.FishGroup, 1);
		     EXPECT_EQ(B.BoostedSpawnFish, 1);
		     EXPECT_EQ(B.WeatherProfile, 1);
	     }},
	    {"BoostedSpawnNamingFishNotGroupFails",
	     [](FDoc& D)
	     {
		     // The copied name exists as a fish but not as a group. A lookup among the fish would
		     // accept it, so the failure shows that this column is resolved elsewhere.
		     CopyRow(D, "FishingFishs", "A", "OnlyAFish");
		     D.SetColumn("FishingConfigModifiers", "A", "BoostedSpawnFish", R"("OnlyAFish")");
	     },
	     "FishingConfigModifiers", "BoostedSpawnFish"},
	    {"UnusedWeatherProfileStillResolved",
	     [](FDoc& D)
	     {
		     // Switching the profile off does not skip its lookup: the unknown name still fails
		     // the load.
		     D.SetColumn("FishingConfigModifiers", "A", "UseWeatherProfile", "0");
		     D.SetColumn("FishingConfigModifiers", "A", "WeatherProfile", R"("Z")");
	     },
	     "FishingConfigModifiers", "WeatherProfile"},
	    {"UseWeatherProfileLiteralFails",
	     [](FDoc& D) { D.SetColumn("FishingConfigModifiers", "A", "UseWeatherProfile", "false"); },
	     "FishingConfigModifiers", "UseWeatherProfile"},
	    {"EventsKeepDateTextAndBounds",
	     [](FDoc& D)
	     {
		     // The table is emptied first because the checks compare whole columns and expect
		     // exactly two rows.
		     D.SetTable("FishingConfigEvents", "{}");
		     const char* Row = R"({"LengthHours": 2.5, "Frequency": "Monthly", "FrequencyPeriod": 2, "Modifier": "B",
		                           "VisualLink": "Ice", "NotificationTitle": "T", "NotificationDescription": "D"})";
		     // The later date is added first, so the expected order can come only from sorting.
		     D.SetRow("FishingConfigEvents", "2025-02-01", Row);
		     D.SetRow("FishingConfigEvents", "2024-12-24 18:00", Row);
		     // Both zeros lie below the floor of 1 for their column and load as 1.0 and 1.
		     D.SetColumn("FishingConfigEvents", "2024-12-24 18:00", "LengthHours", "0.0");
		     D.SetColumn("FishingConfigEvents", "2024-12-24 18:00", "FrequencyPeriod", "0");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Dates stay text, with or without a time of day. Year-first text sorts by date, so
		     // 2024 precedes 2025.
		     EXPECT_EQ(Column(Db.FishingConfigEvents, &FishingConfigEventsRow::StartDate),
		               (std::vector<std::string>{"2024-12-24 18:00", "2025-02-01"}));
		     EXPECT_EQ(Column(Db.FishingConfigEvents, &FishingConfigEventsRow::LengthHours),
		               (std::vector<float>{1.0f, 2.5f}));
		     EXPECT_EQ(Column(Db.FishingConfigEvents, &FishingConfigEventsRow::FrequencyPeriod),
		               (std::vector<int32>{1, 2}));
		     // Index 1 is the 2025 event, whose row was left as written: Monthly reads as 2 and
		     // modifier B as 1.
		     const FishingConfigEventsRow& Row = Db.FishingConfigEvents[1];
		     EXPECT_EQ(Row.Frequency, 2);
		     EXPECT_EQ(Row.Modifier, 1);
		     EXPECT_EQ(Row.VisualLink, "Ice");
		     EXPECT_EQ(Row.NotificationDescription, "D");
	     }},
	    {"EventLengthAsIntegerFails", [](FDoc& D) { D.SetColumn("FishingConfigEvents", "A", "LengthHours", "2"); },
	     "FishingConfigEvents", "LengthHours"},
	    {"EventFrequencyUnknownFails",
	     [](FDoc& D) { D.SetColumn("FishingConfigEvents", "B", "Frequency", R"("Hourly")"); }, "FishingConfigEvents",
	     "Frequency"},
	};
} // namespace

TABLE_CASES(FishingScheduleTables, FishingScheduleCases);
