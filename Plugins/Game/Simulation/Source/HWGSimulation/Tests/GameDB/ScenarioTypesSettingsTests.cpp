// Scenario type and setting tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Builds a list of cases that each edit a sample document and state what loading it must give.
	// A Loads case pairs the edit with a check on the loaded GameDB; a Fails case pairs it with
	// the table, and in some cases the column, where the failure is expected. The checks lean on
	// rows the sample already has: row names such as A and B come back as indexes 0 and 1, while
	// enum names come back as enum values. Adding or reordering sample rows therefore shifts the
	// expected indexes and counts.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "NameListRowsTakeEmptyObjects",
		        [](D& Doc)
		        {
			        // C becomes the third row of each name list, at index 2. One value is empty
			        // and the other holds a made-up member, so the key alone makes the row as long
			        // as the value is an object.
			        Doc.SetRow("ScenarioInventoryTypes", "C", "{}");
			        Doc.SetRow("ScenarioStatRevealTypes", "C", R"({"Anything": [1, 2]})");
		        },
		        [](const GameDB& Db)
		        {
			        // A wrong count ends the check here, before index 2 is read.
			        ASSERT_EQ(Db.ScenarioInventoryTypes.size(), 3u);
			        EXPECT_EQ(Db.ScenarioInventoryTypes[2].Name, "C");
			        EXPECT_EQ(Db.ScenarioStatRevealTypes.size(), 3u);
		        }),
		    Fails(
		        "InventoryTypeThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("ScenarioInventoryTypes", "C", "3"); },
		        "ScenarioInventoryTypes"),
		    Loads(
		        "DifficultiesSortByEnumValue",
		        [](D& Doc)
		        {
			        // The copy's overrides are JSON text, hence the numbers in quotes. After the
			        // two moves the document holds Hard, Easy, Default, the reverse of the order
			        // the load must produce.
			        AppendRowCopy(Doc, "DifficultySettings", "Easy", "Hard",
			                      {{"CategoryInfluencerValue", "-4"},
			                       {"WagonWearDamageMin", "-1"},
			                       {"WagonWearDamageMax", "-2"},
			                       {"TravelEventFrequency", "-0.5"}});
			        MoveRowToEnd(Doc, "DifficultySettings", "Easy");
			        MoveRowToEnd(Doc, "DifficultySettings", "Default");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.DifficultySettings;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_EQ(Rows[0].Difficulty, static_cast<int32>(EDifficulty::Default));
			        EXPECT_EQ(Rows[1].Difficulty, static_cast<int32>(EDifficulty::Easy));
			        EXPECT_EQ(Rows[2].Difficulty, static_cast<int32>(EDifficulty::Hard));
			        EXPECT_EQ(Rows[2].CategoryInfluencerValue, -4);
			        // Clamping goes by column: wear damage of -1 and -2 is raised to 0, while the
			        // influencer keeps -4 and the event frequency keeps -0.5.
			        EXPECT_EQ(Rows[2].WagonWearDamageMin, 0);
			        EXPECT_EQ(Rows[2].WagonWearDamageMax, 0);
			        EXPECT_EQ(Rows[2].TravelEventFrequency, -0.5f);
		        }),
		    Fails(
		        "DifficultyThatIsNoValueNameFails",
		        [](D& Doc) { AppendRowCopy(Doc, "DifficultySettings", "Easy", "Normal"); }, "DifficultySettings"),
		    Loads(
		        "CharacterStatusStatsClampedToZeroSix",
		        [](D& Doc)
		        {
			        // Each number is clamped to the range 0 to 6 by itself: 7.5 becomes 6, -0.5
			        // becomes 0 and 6.5 becomes 6.
			        Doc.SetRow("ScenarioCharacterStatusStats", "A#Carpentry",
			                   R"({"Value": 7.5, "Min": -0.5, "Max": 6.5})");
			        // Both limits are in range, so Min 5 and Max 1 stay as written; the load
			        // neither swaps them nor pulls Value into line with them.
			        Doc.SetRow("ScenarioCharacterStatusStats", "B#Medical",
			                   R"({"Value": 3.0, "Min": 5.0, "Max": 1.0})");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioCharacterStatusStats;
			        EXPECT_EQ(Rows[0].Value, 6.0f);
			        EXPECT_EQ(Rows[0].Min, 0.0f);
			        EXPECT_EQ(Rows[0].Max, 6.0f);
			        EXPECT_EQ(Rows[1].Value, 3.0f);
			        EXPECT_EQ(Rows[1].Min, 5.0f);
			        EXPECT_EQ(Rows[1].Max, 1.0f);
		        }),
		    Fails(
		        "IntegerStatusStatValueFails",
		        [](D& Doc) { Doc.SetColumn("ScenarioCharacterStatusStats", "A#Carpentry", "Value", "3"); },
		        "ScenarioCharacterStatusStats", "Value"),
		    Loads(
		        "ScenarioEventsSortBySignedOrderAndIgnoreAFourthPart",
		        [](D& Doc)
		        {
			        // The key splits at # into scenario, event and order. The fourth part is
			        // dropped, so this row has order 2, and its script name B loads as index 1.
			        AppendRowCopy(Doc, "ScenarioEvents", "A#DayStart#0", "A#DayStart#2#later", {{"Script", R"("B")"}});
			        // This row is appended last but must load first, which works only if -1 is
			        // read as a signed number.
			        AppendRowCopy(Doc, "ScenarioEvents", "A#DayStart#0", "A#DayStart#-1");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioEvents;
			        // The sample's own day-start events of scenario type A come later in order, those of B last.
			        ASSERT_GE(Rows.size(), 4u);
			        EXPECT_EQ(Rows[0].Order, -1);
			        EXPECT_EQ(Rows[1].Order, 0);
			        EXPECT_EQ(Rows[2].Order, 2);
			        EXPECT_EQ(Rows[2].Script, 1);
			        // The last row is reached through back() because the sample decides how many
			        // events there are; the assertion above settles no more than that the first
			        // indexes exist.
			        EXPECT_EQ(Rows.back().Scenario, 1);
		        }),
		    Fails(
		        "ScenarioEventWithTwoPartsFails",
		        [](D& Doc) { AppendRowCopy(Doc, "ScenarioEvents", "A#DayStart#0", "A#DayStart"); }, "ScenarioEvents"),
		    Fails(
		        "ScenarioEventOtherThanDayStartFails",
		        [](D& Doc) { AppendRowCopy(Doc, "ScenarioEvents", "A#DayStart#0", "A#DayEnd#0"); }, "ScenarioEvents"),
		    Loads(
		        "ScenarioTypeColumns",
		        [](D& Doc)
		        {
			        Doc.SetColumn("ScenarioTypes", "B", "UIOrder", "-2");
			        Doc.SetColumn("ScenarioTypes", "B", "Leaderboard", R"("Hunt")");
			        Doc.SetColumn("ScenarioTypes", "B", "GameCenterAchievement", R"("B")");
			        Doc.SetColumn("ScenarioTypes", "B", "IsHidden", "1");
			        Doc.SetColumn("ScenarioCharacterStatuses", "B", "AbandonState", R"("Missing")");
			        // The scale is held between 0 and 1: 1.5 loads as 1 here, and -0.1 in the next
			        // row loads as 0.
			        Doc.SetColumn("ScenarioStatusEffects", "A#A", "DurationMaxScale", "1.5");
			        Doc.SetColumn("ScenarioStatusEffects", "B#B", "DurationMaxScale", "-0.1");
			        // A global table is a single record without row keys, so the row argument is
			        // null.
			        Doc.SetColumn("GlobalScenarioTypes", nullptr, "LostHollow", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.ScenarioTypes[1].UIOrder, -2);
			        EXPECT_EQ(Db.ScenarioTypes[1].Leaderboard, static_cast<int32>(ELeaderboards::Hunt));
			        EXPECT_EQ(Db.ScenarioTypes[1].GameCenterAchievement, 1);
			        EXPECT_TRUE(Db.ScenarioTypes[1].IsHidden);
			        EXPECT_EQ(Db.ScenarioCharacterStatuses[1].AbandonState,
			                  static_cast<int32>(EAbandonReasons::Missing));
			        EXPECT_EQ(Db.ScenarioStatusEffects[0].DurationMaxScale, 1.0f);
			        EXPECT_EQ(Db.ScenarioStatusEffects[1].DurationMaxScale, 0.0f);
			        EXPECT_EQ(Db.GlobalScenarioTypes.LostHollow, 1);
			        // The field is a row index, so following it into ScenarioTypes checks the
			        // target by name. The reference must have resolved, since the cast would turn
			        // a negative value into a huge subscript.
			        EXPECT_EQ(Db.ScenarioTypes[size_t(Db.GlobalScenarioTypes.GoneFishin)].Name, "Fishing");
		        }),
		    Fails(
		        "GlobalScenarioTypeThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("GlobalScenarioTypes", nullptr, "LostHollow", R"("Z")"); },
		        "GlobalScenarioTypes", "LostHollow"),
		    Fails(
		        "StatRevealWithUnknownStatFails",
		        [](D& Doc) { Doc.SetRow("ScenarioStatReveals", "A#Luck", R"({"IsRevealed": 1})"); },
		        "ScenarioStatReveals"),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(ScenarioTypesSettingsTables, Cases());
