// Stat and skill-check tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Checks how morale, skill and stat tables turn their row keys and columns into loaded rows,
	// one document edit per case. The cases separate three outcomes for unusual input: a value is
	// raised to a floor, kept as written, or makes the load fail at a named table. Several compare
	// whole row orders, including ties, so the place where a row is appended or moved is part of
	// the test. Expected counts include the sample's own rows.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "ForlornMoraleLevelHasFloorZeroAndSortsStably",
		        [](D& Doc)
		        {
			        // The key -5 is raised to level 0 and so ties with the row it was copied from.
			        // The chance of -0.25 is raised to 0 as well.
			        AppendRowCopy(Doc, "ForlornStatusChances", "0", "-5", {{"Chance", "-0.25"}});
			        // A distinct chance tells the two level 0 rows apart. The original stands
			        // earlier in the document and must stay first, which an unstable sort would
			        // not ensure.
			        Doc.SetColumn("ForlornStatusChances", "0", "Chance", "0.5");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ForlornStatusChances;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_EQ(Rows[0].MoraleLevel, 0);
			        EXPECT_EQ(Rows[0].Chance, 0.5f);
			        EXPECT_EQ(Rows[1].MoraleLevel, 0);
			        EXPECT_EQ(Rows[1].Chance, 0.0f);
			        EXPECT_EQ(Rows[2].MoraleLevel, 1);
		        }),
		    Loads(
		        "SkillLevelsSortSigned",
		        [](D& Doc)
		        {
			        // The keys are appended as 2, x, -1 to show that neither document order nor
			        // text order decides the result.
			        AppendRowCopy(Doc, "SkillCheckChances", "0", "2", {{"Chance", "2.0"}});
			        // A key without digits is not an error in this table: x reads as level 0. Its
			        // chance of 9 marks the row, which must follow the sample's own level 0 row.
			        AppendRowCopy(Doc, "SkillCheckChances", "0", "x", {{"Chance", "9.0"}});
			        AppendRowCopy(Doc, "SkillCheckChances", "0", "-1", {{"Chance", "-1.0"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.SkillCheckChances;
			        ASSERT_EQ(Rows.size(), 5u);
			        EXPECT_EQ(Rows[0].SkillLevel, -1);
			        // Unlike the morale chances, these are not raised to 0, so -1 is kept, as is
			        // the 9 below.
			        EXPECT_EQ(Rows[0].Chance, -1.0f);
			        EXPECT_EQ(Rows[1].SkillLevel, 0);
			        EXPECT_EQ(Rows[2].SkillLevel, 0);
			        EXPECT_EQ(Rows[2].Chance, 9.0f);
			        EXPECT_EQ(Rows[3].SkillLevel, 1);
			        EXPECT_EQ(Rows[4].SkillLevel, 2);
		        }),
		    Loads(
		        "GoldFeverTriggerLevelHasFloorOne",
		        [](D& Doc)
		        {
			        // The trigger level has a floor of 1, so -7 loads as 1. The next case sets 5
			        // and expects it unchanged, which rules out a fixed value.
			        Doc.SetColumn("GlobalGoldFeverSettings", nullptr, "TriggerLevel", "-7");
			        Doc.SetColumn("GlobalGoldFeverSettings", nullptr, "Event", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.GlobalGoldFeverSettings.TriggerLevel, 1);
			        EXPECT_EQ(Db.GlobalGoldFeverSettings.Event, 1);
		        }),
		    Loads(
		        "GoldFeverTriggerLevelAboveOneIsKept",
		        [](D& Doc) { Doc.SetColumn("GlobalGoldFeverSettings", nullptr, "TriggerLevel", "5"); },
		        [](const GameDB& Db) { EXPECT_EQ(Db.GlobalGoldFeverSettings.TriggerLevel, 5); }),
		    Fails(
		        "FractionalTriggerLevelFails",
		        [](D& Doc) { Doc.SetColumn("GlobalGoldFeverSettings", nullptr, "TriggerLevel", "2.0"); },
		        "GlobalGoldFeverSettings", "TriggerLevel"),
		    Loads(
		        "ImprovementChanceSkillLevelHasFloorZero",
		        [](D& Doc) {
			        // The skill level in the key is raised from -3 to 0, while the failure chance
			        // keeps its -2. With the level tied at 0, the difficulty decides: B is index
			        // 1, so the row lands right after 0#A.
			        AppendRowCopy(Doc, "SkillCheckStatImprovementChances", "0#A", "-3#B", {{"ChanceOnFail", "-2.0"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.SkillCheckStatImprovementChances;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_EQ(Rows[1].CurrentSkillLevel, 0);
			        EXPECT_EQ(Rows[1].Difficulty, 1);
			        EXPECT_EQ(Rows[1].ChanceOnFail, -2.0f);
		        }),
		    Fails(
		        "ImprovementChanceWithUnknownDifficultyFails",
		        [](D& Doc) { AppendRowCopy(Doc, "SkillCheckStatImprovementChances", "0#A", "1#Z"); },
		        "SkillCheckStatImprovementChances"),
		    Loads(
		        "StatChangeVisualsSortFalseBeforeTrue",
		        [](D& Doc)
		        {
			        // The third key part becomes a flag. 12abc counts as positive despite the
			        // trailing letters, so this row loads as true.
			        AppendRowCopy(Doc, "StatChangeVisuals", "A#Carpentry#0", "A#Carpentry#12abc",
			                      {{"VisualLink", R"("up")"}});
			        // A test for nonzero would make -1 true, but the flag asks for a positive
			        // number, so this row loads as false.
			        AppendRowCopy(Doc, "StatChangeVisuals", "A#Carpentry#0", "A#Carpentry#-1",
			                      {{"VisualLink", R"("minus")"}});
			        // Moving the original behind the copies makes the tie between the two false
			        // rows visible: they keep document order, so the row marked minus comes first
			        // and the original second.
			        MoveRowToEnd(Doc, "StatChangeVisuals", "A#Carpentry#0");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.StatChangeVisuals;
			        ASSERT_EQ(Rows.size(), 4u);
			        EXPECT_FALSE(Rows[0].bIsPositive);
			        EXPECT_EQ(Rows[0].VisualLink, "minus");
			        EXPECT_FALSE(Rows[1].bIsPositive);
			        EXPECT_EQ(Rows[1].VisualLink, "");
			        EXPECT_TRUE(Rows[2].bIsPositive);
			        EXPECT_EQ(Rows[2].VisualLink, "up");
			        // Name ranks above the flag in the sort, so the row of the second change type
			        // comes after all three rows of the first.
			        EXPECT_EQ(Rows[3].Name, 1);
		        }),
		    Fails(
		        "StatChangeVisualWithEmptyThirdPartFails",
		        [](D& Doc) { AppendRowCopy(Doc, "StatChangeVisuals", "A#Carpentry#0", "A#Carpentry#"); },
		        "StatChangeVisuals"),
		    Fails(
		        "StatChangeTypeThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("StatChangeTypes", "C", R"("C")"); },
		        "StatChangeTypes"),
		    Loads(
		        "SkillCheckSettingsFlagAndReferences",
		        [](D& Doc)
		        {
			        // Flags are written as numbers. The JSON word true is refused for this same
			        // column in a later case.
			        Doc.SetColumn("GlobalSkillCheckSettings", nullptr, "ApplyStreakbreakerToChanceOnSuccess", "1");
			        Doc.SetColumn("GlobalSkillCheckSettings", nullptr, "StatGainChangeType", R"("B")");
			        Doc.SetColumn("GlobalSkillCheckSettings", nullptr, "StatGainStreakbreakerFailModifier", "-0.5");
			        Doc.SetColumn("GlobalStatChangeTypes", nullptr, "Dysentery", R"("B")");
			        Doc.SetColumn("SkillCheckDifficultyShifts", "Medical#B", "Shift", "-2");
			        // Any doubt about 1 being special is settled here: 3 also loads as true.
			        Doc.SetColumn("StatSettings", "Medical", "DefaultReveal", "3");
			        Doc.SetColumn("StatSettings", "Medical", "DefaultValue", "-4.0");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_TRUE(Db.GlobalSkillCheckSettings.ApplyStreakbreakerToChanceOnSuccess);
			        EXPECT_EQ(Db.GlobalSkillCheckSettings.StatGainChangeType, 1);
			        EXPECT_EQ(Db.GlobalSkillCheckSettings.StatGainStreakbreakerFailModifier, -0.5f);
			        EXPECT_EQ(Db.GlobalStatChangeTypes.Dysentery, 1);
			        // The stat is stored as its enum value, whereas the change types above are
			        // stored as row indexes.
			        EXPECT_EQ(Db.SkillCheckDifficultyShifts[1].Stat, static_cast<int32>(EStats::Medical));
			        // Shifts, like the fail modifier and the default value, may be negative and
			        // are not clamped.
			        EXPECT_EQ(Db.SkillCheckDifficultyShifts[1].Shift, -2);
			        EXPECT_TRUE(Db.StatSettings[1].DefaultReveal);
			        EXPECT_EQ(Db.StatSettings[1].DefaultValue, -4.0f);
		        }),
		    Fails(
		        "JsonBooleanStreakbreakerFlagFails",
		        [](D& Doc)
		        { Doc.SetColumn("GlobalSkillCheckSettings", nullptr, "ApplyStreakbreakerToChanceOnSuccess", "true"); },
		        "GlobalSkillCheckSettings", "ApplyStreakbreakerToChanceOnSuccess"),
		    Fails(
		        "StatSettingsKeyInLowerCaseFails", [](D& Doc) { AppendRowCopy(Doc, "StatSettings", "Medical", "wit"); },
		        "StatSettings"),
		};
	}
} // namespace

// The unnamed namespace keeps Cases local to this source file, which lets other test files define
// a function of the same name.
GAMEDB_TABLE_CASES(StatsSkillChecksTables, Cases);
