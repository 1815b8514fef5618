// Trait tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Casts a trait to int32, the type in which the row fields hold it, so that the checks below
	// can compare the two directly.
	int32 Trait(ETraits Value)
	{
		return static_cast<int32>(Value);
	}

	// Most of these cases concern keys made of several traits, effects or flags. Traits are
	// matched by exact name and sorted by enum value, while status effects and change types are
	// resolved to row indexes. The edits often append a row and then move another to the end, so
	// that document order contradicts the expected order; the checks then address rows by their
	// sorted index. Some expected counts include rows that the sample adds for its cast.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "StatCapsHaveFloorZeroAndAreNotOrdered",
		        [](D& Doc)
		        {
			        // Each cap is raised to 0 by itself, so -1.5 and -2 both load as 0.
			        Doc.SetRow("TraitStatCaps", "None#Carpentry", R"({"Min": -1.5, "Max": -2.0})");
			        // A minimum of 5 above a maximum of 1 is accepted and kept in that form, so
			        // code that reads the caps cannot count on Min being the smaller one.
			        Doc.SetRow("TraitStatCaps", "Athletic#Medical", R"({"Min": 5.0, "Max": 1.0})");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.TraitStatCaps[0].Min, 0.0f);
			        EXPECT_EQ(Db.TraitStatCaps[0].Max, 0.0f);
			        EXPECT_EQ(Db.TraitStatCaps[1].Min, 5.0f);
			        EXPECT_EQ(Db.TraitStatCaps[1].Max, 1.0f);
		        }),
		    Loads(
		        "AdjustScalesSortByThirdPartAndHaveFloorZero",
		        [](D& Doc)
		        {
			        // The copy gets the flag 1 and a scale of -0.5, which is raised to 0; 2.5 is
			        // kept.
			        AppendRowCopy(Doc, "TraitStatAdjustScales", "None#Carpentry#0", "None#Carpentry#1",
			                      {{"DecreaseScale", "-0.5"}, {"IncreaseScale", "2.5"}, {"StatChangeType", R"("B")"}});
			        // The false row now stands last in the document and must still load first,
			        // ahead of the true row with the same trait and stat.
			        MoveRowToEnd(Doc, "TraitStatAdjustScales", "None#Carpentry#0");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.TraitStatAdjustScales;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_FALSE(Rows[0].bIsMax);
			        EXPECT_TRUE(Rows[1].bIsMax);
			        EXPECT_EQ(Rows[1].DecreaseScale, 0.0f);
			        EXPECT_EQ(Rows[1].IncreaseScale, 2.5f);
			        EXPECT_EQ(Rows[1].StatChangeType, 1);
			        // The trait ranks above the flag, so the Athletic row follows both None rows.
			        EXPECT_EQ(Rows[2].Name, Trait(ETraits::Athletic));
		        }),
		    Fails(
		        "AdjustScaleWithEmptyThirdPartFails",
		        [](D& Doc) { AppendRowCopy(Doc, "TraitStatAdjustScales", "None#Carpentry#0", "None#Carpentry#"); },
		        "TraitStatAdjustScales"),
		    Loads(
		        "StatusEffectTraitConfigsSortByEnumValueNotName",
		        [](D& Doc)
		        {
			        // The key parts are effect, conditional trait and trait to set. The three
			        // copies are appended in the reverse of their expected order, and each has its
			        // own column changed so that it can be recognized.
			        AppendRowCopy(Doc, "StatusEffectsTraitConfigs", "A#None#None", "A#Zoologist#Athletic",
			                      {{"Days3", "-2"}});
			        AppendRowCopy(Doc, "StatusEffectsTraitConfigs", "A#None#None", "A#Brilliant#Zoologist",
			                      {{"Char4_Chance3", "7"}});
			        AppendRowCopy(Doc, "StatusEffectsTraitConfigs", "A#None#None", "A#Brilliant#Athletic",
			                      {{"Char1_Chance1", "5"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.StatusEffectsTraitConfigs;
			        ASSERT_EQ(Rows.size(), 5u);
			        // By name, Brilliant would come ahead of None. None has to be first here, so
			        // the sort goes by enum value.
			        EXPECT_EQ(Rows[0].ConditionalTrait, Trait(ETraits::None));
			        EXPECT_EQ(Rows[1].TraitToSet, Trait(ETraits::Athletic));
			        // Rows 1 and 2 share the conditional trait Brilliant, so the trait to set
			        // decides between them: Athletic, marked by 5, comes before Zoologist, marked
			        // by 7.
			        EXPECT_EQ(Rows[1].Char1_Chance1, 5);
			        EXPECT_EQ(Rows[2].TraitToSet, Trait(ETraits::Zoologist));
			        EXPECT_EQ(Rows[2].Char4_Chance3, 7);
			        EXPECT_EQ(Rows[3].ConditionalTrait, Trait(ETraits::Zoologist));
			        EXPECT_EQ(Rows[3].Days3, -2);
			        // This row belongs to the second status effect and comes last, since the
			        // effect outranks both traits.
			        EXPECT_EQ(Rows[4].Name, 1);
		        }),
		    Loads(
		        "AnimalConfigsSortByStatusEffectWhateverTheStat",
		        [](D& Doc)
		        {
			        // The stat is a column and not part of the key. Giving the two None rows
			        // different stats shows that it has no say in their order.
			        Doc.SetColumn("AnimalRelatedTraitConfigs", "None#A", "StatToChange", R"("Wit")");
			        AppendRowCopy(Doc, "AnimalRelatedTraitConfigs", "None#A", "None#B",
			                      {{"StatToChange", R"("Carpentry")"}, {"StatLoseChance", "-3"}});
			        // The row for effect A is now behind the one for effect B, and the sort must
			        // bring it back to the front.
			        MoveRowToEnd(Doc, "AnimalRelatedTraitConfigs", "None#A");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.AnimalRelatedTraitConfigs;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_EQ(Rows[0].StatusEffect, 0);
			        EXPECT_EQ(Rows[0].StatToChange, static_cast<int32>(EStats::Wit));
			        EXPECT_EQ(Rows[1].StatusEffect, 1);
			        EXPECT_EQ(Rows[1].StatToChange, static_cast<int32>(EStats::Carpentry));
			        EXPECT_EQ(Rows[1].StatLoseChance, -3);
			        EXPECT_EQ(Rows[2].Trait, Trait(ETraits::Athletic));
		        }),
		    Loads(
		        "TraitSettingsKeyAndFlags",
		        [](D& Doc)
		        {
			        // The flag accepts a nonzero number other than 1, so 3 loads as true, and the
			        // cost keeps its negative sign.
			        AppendRowCopy(Doc, "TraitSettings", "None", "Lucky",
			                      {{"IsPositive", "3"}, {"TraitCost", "-2"}, {"NameFemale", R"("TRAIT_LUCKY_F")"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.TraitSettings;
			        ASSERT_EQ(Rows.size(), 7u); // after the sample cast's five starting traits
			        EXPECT_EQ(Rows[6].Name, Trait(ETraits::Lucky));
			        EXPECT_TRUE(Rows[6].IsPositive);
			        // IsStartup was not overridden, so it carries the value copied from the None
			        // row.
			        EXPECT_FALSE(Rows[6].IsStartup);
			        EXPECT_EQ(Rows[6].TraitCost, -2);
			        EXPECT_EQ(Rows[6].NameFemale, "TRAIT_LUCKY_F");
		        }),
		    Fails(
		        "TraitNameInLowerCaseFails", [](D& Doc) { AppendRowCopy(Doc, "TraitSettings", "None", "lucky"); },
		        "TraitSettings"),
		    Loads(
		        "TraitMayExcludeItself", [](D& Doc) { Doc.SetRow("TraitExclusions", "Kind#Kind", "{}"); },
		        [](const GameDB& Db)
		        {
			        // A trait paired with itself is loaded as an ordinary row, so both fields of
			        // row 2 hold the same trait.
			        const auto& Rows = Db.TraitExclusions;
			        ASSERT_EQ(Rows.size(), 4u); // with the sample cast's Messy#Neat, which sorts after it
			        EXPECT_EQ(Rows[2].Name, Trait(ETraits::Kind));
			        EXPECT_EQ(Rows[2].Excludes, Trait(ETraits::Kind));
		        }),
		    Fails(
		        "FractionalEvolutionChanceFails",
		        [](D& Doc) { Doc.SetColumn("TraitEvolutionConfigs", "None#None", "EvolutionChance1", "50.0"); },
		        "TraitEvolutionConfigs", "EvolutionChance1"),
		    Loads(
		        "GlobalTraitSettingsAndApplyingConfigsKeepNegatives",
		        [](D& Doc)
		        {
			        // The weight limit has no floor and stays at -3; Arg2 below likewise stays at
			        // -9.
			        Doc.SetColumn("GlobalTraitSettings", nullptr, "WeightLimit", "-3");
			        Doc.SetColumn("GlobalTraitSettings", nullptr, "StatChangeType", R"("B")");
			        Doc.SetColumn("AdditionalTraitApplyingConfigs", "Athletic", "Arg2", "-9");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.GlobalTraitSettings.WeightLimit, -3);
			        EXPECT_EQ(Db.GlobalTraitSettings.StatChangeType, 1);
			        // The key Athletic sits at index 1 here, so the trait is checked first to make
			        // sure that Arg2 is read from the edited row.
			        EXPECT_EQ(Db.AdditionalTraitApplyingConfigs[1].Trait, Trait(ETraits::Athletic));
			        EXPECT_EQ(Db.AdditionalTraitApplyingConfigs[1].Arg2, -9);
		        }),
		    Fails(
		        "AnimalConfigWithUnknownStatusEffectFails",
		        [](D& Doc) { AppendRowCopy(Doc, "AnimalRelatedTraitConfigs", "None#A", "None#Z"); },
		        "AnimalRelatedTraitConfigs"),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(TraitsTables, Cases());
