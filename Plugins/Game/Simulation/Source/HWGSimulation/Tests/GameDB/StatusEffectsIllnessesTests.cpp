// Status-effect and illness tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Checks which columns of the illness and status-effect tables are raised to 0 and which keep
	// negative values, and how rows are ordered by the effect or flag in their key. Each case
	// edits the sample document, and the expected result is either a set of loaded values or a
	// failure at a table, with a column where one value is to blame. Clamped and unclamped columns
	// are set side by side in the same row, so a limit applied too widely would show up.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "HygieneLevelAndChancesHaveFloorZero",
		        [](D& Doc)
		        {
			        // The key -10 is raised to level 0 and the lowest chance from -5 to 0; 2.5
			        // passes through. The positive value shows that the override was taken over at
			        // all.
			        AppendRowCopy(Doc, "IllnessHygieneLevels", "1", "-10",
			                      {{"LowestPercentChance", "-5.0"}, {"AdditionalPercentChance", "2.5"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.IllnessHygieneLevels;
			        ASSERT_EQ(Rows.size(), 3u);
			        // The new row is appended last but must come second: behind the sample row
			        // that leads the table and ahead of level 1.
			        EXPECT_EQ(Rows[1].Name, 0);
			        EXPECT_EQ(Rows[1].LowestPercentChance, 0.0f);
			        EXPECT_EQ(Rows[1].AdditionalPercentChance, 2.5f);
			        EXPECT_EQ(Rows[2].Name, 1);
		        }),
		    Loads(
		        "DurationsSortByStatusEffectRowAndClampOnlyTheirDays",
		        [](D& Doc)
		        {
			        // The two day columns are raised to 0, from -1 and -2. Rest and contagion are
			        // set negative as well, and they must come back as -50 and -1.
			        Doc.SetColumn("StatusEffectDurations", "A", "DayDurationMax", "-1.0");
			        Doc.SetColumn("StatusEffectDurations", "A", "DayImmunityDuration", "-2.0");
			        Doc.SetColumn("StatusEffectDurations", "A", "RestPercentModify", "-50.0");
			        Doc.SetColumn("StatusEffectDurations", "A", "ContagiousPercent", "-1.0");
			        // With A last in the document, finding it at index 0 shows that the rows are
			        // sorted by the effect they refer to.
			        MoveRowToEnd(Doc, "StatusEffectDurations", "A");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.StatusEffectDurations;
			        ASSERT_EQ(Rows.size(), 2u);
			        EXPECT_EQ(Rows[0].Name, 0);
			        EXPECT_EQ(Rows[0].DayDurationMax, 0.0f);
			        EXPECT_EQ(Rows[0].DayImmunityDuration, 0.0f);
			        EXPECT_EQ(Rows[0].RestPercentModify, -50.0f);
			        EXPECT_EQ(Rows[0].ContagiousPercent, -1.0f);
			        EXPECT_EQ(Rows[1].Name, 1);
		        }),
		    Fails(
		        "DurationOfUnknownStatusEffectFails",
		        [](D& Doc) { AppendRowCopy(Doc, "StatusEffectDurations", "A", "Z"); }, "StatusEffectDurations"),
		    Loads(
		        "StatStartsSortFalseBeforeTrue",
		        [](D& Doc)
		        {
			        // The copy differs from its source in the flag part of the key alone, and its
			        // adjustment of -3 identifies it after the load.
			        AppendRowCopy(Doc, "StatusEffectStatStarts", "A#Carpentry#0", "A#Carpentry#1",
			                      {{"AdjustValue", "-3.0"}});
			        // This puts the false row behind the true one in the document, so the expected
			        // order can come from nothing but the sort.
			        MoveRowToEnd(Doc, "StatusEffectStatStarts", "A#Carpentry#0");
			        // The two columns are treated differently: the scale of -1 is raised to 0,
			        // while the added value of -1 is kept.
			        Doc.SetColumn("StatusEffectStatDurations", "A#Carpentry#0", "PercentScale", "-1.0");
			        Doc.SetColumn("StatusEffectStatDurations", "A#Carpentry#0", "AddValue", "-1.0");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.StatusEffectStatStarts;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_FALSE(Rows[0].bIsMax);
			        EXPECT_TRUE(Rows[1].bIsMax);
			        EXPECT_EQ(Rows[1].AdjustValue, -3.0f);
			        EXPECT_EQ(Db.StatusEffectStatDurations[0].PercentScale, 0.0f);
			        EXPECT_EQ(Db.StatusEffectStatDurations[0].AddValue, -1.0f);
		        }),
		    Fails(
		        "StatStartWithEmptyThirdPartFails",
		        [](D& Doc) { AppendRowCopy(Doc, "StatusEffectStatStarts", "A#Carpentry#0", "A#Carpentry#"); },
		        "StatusEffectStatStarts"),
		    Fails(
		        "StatDurationWithTwoPartsFails",
		        [](D& Doc) { AppendRowCopy(Doc, "StatusEffectStatDurations", "A#Carpentry#0", "A#Carpentry"); },
		        "StatusEffectStatDurations"),
		    Loads(
		        "GlobalStatusEffectsCuresHaveFloorZero",
		        [](D& Doc)
		        {
			        // Cure levels have a floor of 0, so -3 loads as 0, and the 4 set next is kept.
			        // They must be whole numbers: the following case writes 3.0 and expects a
			        // failure at this column.
			        Doc.SetColumn("GlobalStatusEffects", nullptr, "ForlornMoraleCure", "-3");
			        Doc.SetColumn("GlobalStatusEffects", nullptr, "ExhaustionStaminaCure", "4");
			        Doc.SetColumn("GlobalStatusEffects", nullptr, "Forlorn", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.GlobalStatusEffects.ForlornMoraleCure, 0);
			        EXPECT_EQ(Db.GlobalStatusEffects.ExhaustionStaminaCure, 4);
			        EXPECT_EQ(Db.GlobalStatusEffects.Forlorn, 1);
			        // Starvation is not edited, so it must still refer to row 0 after Forlorn was
			        // pointed at row 1.
			        EXPECT_EQ(Db.GlobalStatusEffects.Starvation, 0);
		        }),
		    Fails(
		        "FractionalMoraleCureFails",
		        [](D& Doc) { Doc.SetColumn("GlobalStatusEffects", nullptr, "ForlornMoraleCure", "3.0"); },
		        "GlobalStatusEffects", "ForlornMoraleCure"),
		    Loads(
		        "StatusEffectColumns",
		        [](D& Doc)
		        {
			        // The name must match an enum value in exact case; a later case writes it in
			        // lower case and expects a failure.
			        Doc.SetColumn("StatusEffects", "B", "Type", R"("Injury")");
			        Doc.SetColumn("StatusEffects", "B", "DailyStatIsMax", "1");
			        Doc.SetColumn("StatusEffects", "B", "DailyStat", R"("Stamina")");
			        // This is a reference to a row of another table and loads as index 1, unlike
			        // Type and DailyStat, which load as enum values.
			        Doc.SetColumn("StatusEffects", "B", "StatChangeType", R"("B")");
			        // A daily adjustment may lower a stat, so the negative value has to survive
			        // the load.
			        Doc.SetColumn("StatusEffects", "B", "DailyStatAdjust", "-0.25");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.StatusEffects[1].Type, static_cast<int32>(EStatusEffectTypes::Injury));
			        EXPECT_TRUE(Db.StatusEffects[1].DailyStatIsMax);
			        EXPECT_EQ(Db.StatusEffects[1].DailyStat, static_cast<int32>(EStats::Stamina));
			        EXPECT_EQ(Db.StatusEffects[1].StatChangeType, 1);
			        EXPECT_EQ(Db.StatusEffects[1].DailyStatAdjust, -0.25f);
		        }),
		    Fails(
		        "StatusEffectTypeInLowerCaseFails",
		        [](D& Doc) { Doc.SetColumn("StatusEffects", "A", "Type", R"("illness")"); }, "StatusEffects", "Type"),
		    Fails(
		        "IllnessGroupValueWithUnknownStatusEffectFails",
		        [](D& Doc) { Doc.SetRow("IllnessGroupValues", "A#Z", "{}"); }, "IllnessGroupValues"),
		    Fails(
		        "IllnessGroupThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("IllnessGroups", "C", "0"); },
		        "IllnessGroups"),
		};
	}
} // namespace

// Cases are added to the list above; the name given here is the suite they belong to.
GAMEDB_TABLE_CASES(StatusEffectsIllnessesTables, Cases);
