// Weekly challenge and community goal tables: challenge periods and their bounds, ordered lists by number key,
// reward items by three-part key, and the two single rows with their wagon targets and schedule texts.

#include "GameDBTableCases.h"

#include <tuple>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Checks the weekly challenge and community goal tables by editing a test document, loading it
	// and looking at the rows or at the reported failure. Each entry lists a name, the edit, the
	// table and column expected to fail, and a check. A nullptr table and column mean that the
	// load must succeed, after which the check runs. ChallengeRow is a complete row whose values
	// all load, so a case can insert it under several keys and then spoil or change single
	// columns. MonthCase builds the entries that differ just in a bad month.
	const char* const ChallengeRow = R"({"PersonalTarget": 1, "WinningTeamTokens": 1, "LosingTeamTokens": 1,
	                                     "Goal": "A"})";

	// Json is JSON text, so a month name needs its own quotes inside the raw string, while a bare
	// 1 is a number. The lambda holds just the pointer, so the text must outlive the case; the
	// literals passed below do.
	FTableCase MonthCase(const char* Name, const char* Json)
	{
		return {Name, [Json](FDoc& D) { D.SetColumn("CommunityChallengePeriodSettings", "A", "StartMonth", Json); },
		        "CommunityChallengePeriodSettings", "StartMonth"};
	}

	const FTableCase WeeklyCommunityCases[] = {
	    {"PeriodBounds",
	     [](FDoc& D)
	     {
		     const char* T = "CommunityChallengePeriodSettings";
		     // Period A tests the lower bounds: 2019 becomes 2020, day 0 becomes 1 and -6 hours
		     // become 0.
		     D.SetColumn(T, "A", "StartYear", "2019");
		     D.SetColumn(T, "A", "StartDay", "0");
		     D.SetColumn(T, "A", "HoursPerChallenge", "-6");
		     D.SetColumn(T, "A", "StartMonth", R"("January")");
		     D.SetColumn(T, "B", "StartYear", "2031");
		     // Day 40 is lowered to 31. The year 2031 and the 168 hours pass unchanged.
		     D.SetColumn(T, "B", "StartDay", "40");
		     D.SetColumn(T, "B", "HoursPerChallenge", "168");
		     D.SetColumn(T, "B", "StartMonth", R"("December")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const CommunityChallengePeriodSettingsRow& A = Named(Db.CommunityChallengePeriodSettings, "A");
		     const CommunityChallengePeriodSettingsRow& B = Named(Db.CommunityChallengePeriodSettings, "B");
		     // The four columns are compared as one tuple. Months count from zero, so January is 0
		     // here and December is 11 below.
		     EXPECT_EQ(std::tie(A.StartYear, A.StartMonth, A.StartDay, A.HoursPerChallenge),
		               std::make_tuple(2020, 0, 1, 0));
		     EXPECT_EQ(std::tie(B.StartYear, B.StartMonth, B.StartDay, B.HoursPerChallenge),
		               std::make_tuple(2031, 11, 31, 168));
	     }},
	    {"PeriodDayNotCheckedAgainstMonth",
	     [](FDoc& D)
	     {
		     // September has 30 days, but the day is only held between 1 and 31, so 31 stays. Code
		     // that turns the row into a date must allow for this.
		     D.SetColumn("CommunityChallengePeriodSettings", "A", "StartMonth", R"("September")");
		     D.SetColumn("CommunityChallengePeriodSettings", "A", "StartDay", "31");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db) { EXPECT_EQ(Named(Db.CommunityChallengePeriodSettings, "A").StartDay, 31); }},
	    MonthCase("AbbreviatedMonthFails", R"("Jan")"),
	    MonthCase("MonthNumberFails", "1"),
	    MonthCase("LowerCaseMonthFails", R"("january")"),
	    {"GoalChallengesSortSigned",
	     [](FDoc& D)
	     {
		     // The table is emptied first so that it holds just the four keys below, and the full
		     // list of orders can be compared.
		     D.SetTable("CommunityGoalChallenges", "{}");
		     for (const char* Key : {"2", "0", "-3", "text"})
		     {
			     D.SetRow("CommunityGoalChallenges", Key, ChallengeRow);
		     }
		     // Columns are still addressed by the key as written in the file. After the sort "-3"
		     // is row 0, "text" is row 2 and "2" is row 3, which is where the checks look.
		     D.SetColumn("CommunityGoalChallenges", "-3", "PersonalTarget", "-1");
		     D.SetColumn("CommunityGoalChallenges", "text", "WinningTeamTokens", "-2");
		     D.SetColumn("CommunityGoalChallenges", "2", "Goal", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.CommunityGoalChallenges, &CommunityGoalChallengesRow::Order),
		               (std::vector<int32>{-3, 0, 0, 2}));
		     // The key keeps its minus sign as the order, but the target has a floor of zero, so
		     // -1 reads 0.
		     EXPECT_EQ(Db.CommunityGoalChallenges[0].PersonalTarget, 0);
		     EXPECT_EQ(Db.CommunityGoalChallenges[2].WinningTeamTokens, 0); // "text" reads 0, after "0"
		     EXPECT_EQ(Db.CommunityGoalChallenges[3].Goal, 1);
	     }},
	    {"GoalChallengeOfUnknownGoalFails",
	     [](FDoc& D) { D.SetColumn("CommunityGoalChallenges", "0", "Goal", R"("Z")"); }, "CommunityGoalChallenges",
	     "Goal"},
	    {"QueueOrderRaisedToZeroKeepsFileOrder",
	     [](FDoc& D)
	     {
		     // Here the order has a floor of zero, unlike in the goal challenges. "-4" becomes 0
		     // before the sort, ties with "0" and stays behind it as in the file.
		     D.SetTable("WeeklyChallengeQueueItems", R"({"1": {"Challenge": "A"}, "0": {"Challenge": "A"},
		                                                  "-4": {"Challenge": "B"}, "3": {"Challenge": "B"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.WeeklyChallengeQueueItems, &WeeklyChallengeQueueItemsRow::Order),
		               (std::vector<int32>{0, 0, 1, 3}));
		     // The challenges show which row is which: the two rows of order 0 hold A and then B.
		     // Sorting by the raw key would put B first.
		     EXPECT_EQ(Column(Db.WeeklyChallengeQueueItems, &WeeklyChallengeQueueItemsRow::Challenge),
		               (std::vector<int32>{0, 1, 0, 1}));
	     }},
	    {"RewardItemsByGroupTierItem",
	     [](FDoc& D)
	     {
		     // The key gives group, tier and item, and a fourth part such as "more" is ignored.
		     // The keys are listed out of order on purpose for the sort.
		     D.SetTable("WeeklyRewardGroupItems", R"({"A#Tier3#A": {"Min": 0, "Max": -1},
		                 "A#Tier1#B#more": {"Min": 5, "Max": 2}, "A#Tier1#A": {"Min": 1, "Max": 1},
		                 "B#Tier1#A": {"Min": 1, "Max": 1}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     std::vector<std::tuple<int32, int32, int32, int32, int32>> Rows;
		     for (const WeeklyRewardGroupItemsRow& Row : Db.WeeklyRewardGroupItems)
		     {
			     Rows.emplace_back(Row.Group, Row.Tier, Row.Item, Row.Min, Row.Max);
		     }
		     using R = std::tuple<int32, int32, int32, int32, int32>;
		     // Rows sort by group, tier and item, with Tier1 stored as 0 and Tier3 as 2. Min and
		     // Max each have a floor of 1, so 0 and -1 both become 1. They aren't compared with
		     // each other, so 5 and 2 stay as they are.
		     EXPECT_EQ(Rows, (std::vector<R>{{0, 0, 0, 1, 1}, {0, 0, 1, 5, 2}, {0, 2, 0, 1, 1}, {1, 0, 0, 1, 1}}));
	     }},
	    {"RewardItemWithUnknownTierFails",
	     [](FDoc& D) { D.SetRow("WeeklyRewardGroupItems", "A#Tier4#A", R"({"Min": 1, "Max": 1})"); },
	     "WeeklyRewardGroupItems", ""},
	    {"RewardItemWithTwoPartsFails",
	     [](FDoc& D) { D.SetRow("WeeklyRewardGroupItems", "A#Tier1", R"({"Min": 1, "Max": 1})"); },
	     "WeeklyRewardGroupItems", ""},
	    {"WagonTargetsAtLeastOne",
	     [](FDoc& D)
	     {
		     const char* T = "GlobalCommunityChallengeSettings";
		     // A wagon target can't fall below 1, so 0 and -5 both read 1, while 250 is kept. Code
		     // that divides by a loaded target relies on this floor.
		     D.SetColumn(T, nullptr, "CentralWagonTarget", "0");
		     D.SetColumn(T, nullptr, "UnionWagonTarget", "-5");
		     D.SetColumn(T, nullptr, "TranscontinentalWagonTarget", "250");
		     D.SetColumn(T, nullptr, "UnionWagonReward", R"("B")");
		     D.SetColumn(T, nullptr, "GoldConfiguration", R"("B")");
		     D.SetColumn(T, nullptr, "WiningTeamAchievement", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalCommunityChallengeSettingsRow& G = Db.GlobalCommunityChallengeSettings;
		     EXPECT_EQ(G.CentralWagonTarget, 1);
		     EXPECT_EQ(G.UnionWagonTarget, 1);
		     EXPECT_EQ(G.TranscontinentalWagonTarget, 250);
		     EXPECT_EQ(G.UnionWagonReward, 1);
		     // The central reward isn't edited and keeps the document's value, which shows that
		     // the reward columns are resolved separately.
		     EXPECT_EQ(G.CentralWagonReward, 0);
		     EXPECT_EQ(G.GoldConfiguration, 1);
		     EXPECT_EQ(G.WiningTeamAchievement, 1);
	     }},
	    {"WagonRewardNamingNoWagonFails",
	     [](FDoc& D) { D.SetColumn("GlobalCommunityChallengeSettings", nullptr, "CentralWagonReward", R"("Z")"); },
	     "GlobalCommunityChallengeSettings", "CentralWagonReward"},
	    {"WeeklyScheduleTextsStayText",
	     [](FDoc& D)
	     {
		     const char* T = "GlobalWeeklyChallenges";
		     D.SetColumn(T, nullptr, "StartUTC", R"("2024-01-01T00:00:00Z")");
		     D.SetColumn(T, nullptr, "Duration", R"("6.23:59:59")");
		     D.SetColumn(T, nullptr, "Frequency", R"("7.00:00:00")");
		     // Loading doesn't parse these schedule columns, so even this text is accepted and
		     // stored unchanged. Whoever reads them has to handle text that is no time. The JSON
		     // type does matter: the next case gives a bare number and fails.
		     D.SetColumn(T, nullptr, "NotificationEarliestLocalTime", R"("not a time")");
		     D.SetColumn(T, nullptr, "WeeklyChallengeScenario", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalWeeklyChallengesRow& G = Db.GlobalWeeklyChallenges;
		     EXPECT_EQ(G.StartUTC, "2024-01-01T00:00:00Z");
		     EXPECT_EQ(G.Duration, "6.23:59:59");
		     EXPECT_EQ(G.Frequency, "7.00:00:00");
		     EXPECT_EQ(G.NotificationEarliestLocalTime, "not a time");
		     EXPECT_EQ(G.WeeklyChallengeScenario, 1);
	     }},
	    {"WeeklyFrequencyAsNumberFails",
	     [](FDoc& D) { D.SetColumn("GlobalWeeklyChallenges", nullptr, "Frequency", "7"); }, "GlobalWeeklyChallenges",
	     "Frequency"},
	    {"WeeklyChallengeScoresAndReferences",
	     [](FDoc& D)
	     {
		     D.SetColumn("WeeklyChallenges", "A", "Tier1Score", "-10");
		     // Tier 2 is set above tier 3 on purpose. Each score has just its own floor of zero,
		     // so the result is 0, 5, 2 and no rising order can be assumed.
		     D.SetColumn("WeeklyChallenges", "A", "Tier2Score", "5");
		     D.SetColumn("WeeklyChallenges", "A", "Tier3Score", "2");
		     D.SetColumn("WeeklyChallenges", "A", "LeaderboardID", R"("WeeklyChallenge3")");
		     D.SetColumn("WeeklyChallenges", "A", "RewardGroup", R"("B")");
		     D.SetColumn("WeeklyChallenges", "A", "Scenario", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const WeeklyChallengesRow& A = Named(Db.WeeklyChallenges, "A");
		     EXPECT_EQ(std::tie(A.Tier1Score, A.Tier2Score, A.Tier3Score), std::make_tuple(0, 5, 2));
		     // The leaderboard is given by name and stored as a number. The literal pins that
		     // number, so renumbering the leaderboards makes this check fail.
		     EXPECT_EQ(A.LeaderboardID, 18);
		     // RewardGroup and Scenario name rows of other tables, so "B" is stored as row index 1
		     // in both.
		     EXPECT_EQ(A.RewardGroup, 1);
		     EXPECT_EQ(A.Scenario, 1);
	     }},
	    {"WeeklyChallengeUnknownLeaderboardFails",
	     [](FDoc& D) { D.SetColumn("WeeklyChallenges", "B", "LeaderboardID", R"("Weekly")"); }, "WeeklyChallenges",
	     "LeaderboardID"},
	};
} // namespace

TABLE_CASES(WeeklyCommunityTables, WeeklyCommunityCases);
