// Leg, scenario character and scenario inventory tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <algorithm>
#include <vector>

namespace
{
	// Turns enumerators into the plain int32 values that a row's trait list holds, keeping order
	// and repeats, so that a whole list can be compared at once.
	std::vector<int32> Traits(std::initializer_list<ETraits> Values)
	{
		std::vector<int32> Out;
		for (const ETraits Value : Values)
		{
			Out.push_back(static_cast<int32>(Value));
		}
		return Out;
	}

	// A failure of the deferred pass comes after every table was read, the last one included.
	void ExpectEveryTableRead(const GameDB& Db)
	{
		// Both counts are those of the unedited sample. A case that uses this check must not add
		// or remove rows in these two tables, and a change to the sample's row counts has to be
		// repeated here.
		EXPECT_EQ(Db.ScenarioCharacters.size(), 2u);
		EXPECT_EQ(Db.DebugProfiles.size(), 3u);
	}

	// Each entry pairs an edit of the sample document with either a check of the loaded tables or
	// the table and column where loading must fail. The order of the entries carries no meaning,
	// as each edit receives its document as an argument.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "NextLegIsResolvedAfterEveryTableAndMayNameItself",
		        [](D& Doc)
		        {
			        // A points forward to a row that is read after it, and B points to itself.
			        // Both work because names are looked up once all legs have their final index.
			        Doc.SetColumn("Legs", "A", "NextLeg", R"("B")");
			        Doc.SetColumn("Legs", "B", "NextLeg", R"("B")");
			        Doc.SetColumn("Legs", "B", "End", R"("B")");
			        Doc.SetColumn("Legs", "B", "VisualLink", R"("leg-b")");
		        },
		        [](const GameDB& Db)
		        {
			        // The size is asserted, not just expected, because the lines below index into
			        // the table and would read past its end if rows were missing.
			        ASSERT_EQ(Db.Legs.size(), 2u);
			        EXPECT_EQ(Db.Legs[0].NextLeg, 1);
			        EXPECT_EQ(Db.Legs[1].NextLeg, 1);
			        EXPECT_EQ(Db.Legs[1].End, 1);
			        EXPECT_EQ(Db.Legs[1].VisualLink, "leg-b");
		        }),
		    Loads(
		        // Each member resolves into its own row, so a repeated key loses neither value.
		        "RepeatedLegKeysEachKeepTheirOwnNextLeg",
		        [](D& Doc) {
			        // The second A sorts in directly behind the first and pushes B from index 1 to
			        // 2. Resolving "B" before the rows had settled would give the wrong index.
			        AppendRowCopy(Doc, "Legs", "A", "A", {{"NextLeg", R"("B")"}, {"VisualLink", R"("second")"}});
		        },
		        [](const GameDB& Db)
		        {
			        ASSERT_EQ(Db.Legs.size(), 3u);
			        EXPECT_EQ(Db.Legs[0].VisualLink, "");
			        // The first A still holds the sample's own link, index 0, so the copy's value
			        // has not overwritten it.
			        EXPECT_EQ(Db.Legs[0].NextLeg, 0);
			        EXPECT_EQ(Db.Legs[1].VisualLink, "second");
			        EXPECT_EQ(Db.Legs[1].NextLeg, 2);
		        }),
		    Fails(
		        "EmptyNextLegFailsAfterEveryTable", [](D& Doc) { Doc.SetColumn("Legs", "B", "NextLeg", R"("")"); },
		        "Legs", "NextLeg", ExpectEveryTableRead),
		    Fails(
		        "NextLegThatNamesNoLegFails", [](D& Doc) { Doc.SetColumn("Legs", "A", "NextLeg", R"("Z")"); }, "Legs",
		        "NextLeg", ExpectEveryTableRead),
		    Fails(
		        "MissingNextLegFailsOnlyInTheDeferredPass", [](D& Doc) { Doc.RemoveColumn("Legs", "A", "NextLeg"); },
		        "Legs", "NextLeg", ExpectEveryTableRead),
		    Fails(
		        "NextLegThatIsNoStringFails", [](D& Doc) { Doc.SetColumn("Legs", "A", "NextLeg", "1"); }, "Legs",
		        "NextLeg", ExpectEveryTableRead),
		    Loads(
		        "LegLocationsNameALegThenALocation",
		        [](D& Doc)
		        {
			        // The new location gives the key "A#Fort" something to resolve to; without
			        // this row the load would fail.
			        AppendRowCopy(Doc, "Locations", "A", "Fort");
			        AppendRowCopy(Doc, "LegLocations", "A#A", "A#Fort", {{"VisualLink", R"("fort")"}});
		        },
		        [](const GameDB& Db)
		        {
			        ASSERT_EQ(Db.LegLocations.size(), 3u);
			        // The new row sits at index 1, behind "A#A", because rows are sorted by leg
			        // and then by location.
			        EXPECT_EQ(Db.LegLocations[1].Name, 0);
			        // The sample's own locations sort around "Fort"; the reference is its row wherever that lands.
			        const auto Fort = std::find_if(Db.Locations.begin(), Db.Locations.end(),
			                                       [](const LocationsRow& Row) { return Row.Name == "Fort"; });
			        // If the row were missing, the subtraction below would yield the table size,
			        // which is no valid row index, so the test stops here.
			        ASSERT_NE(Fort, Db.Locations.end());
			        EXPECT_EQ(Db.LegLocations[1].Location, int32(Fort - Db.Locations.begin()));
			        EXPECT_EQ(Db.LegLocations[1].VisualLink, "fort");
		        }),
		    Fails(
		        "LegLocationWithPartsSwappedFails",
		        [](D& Doc)
		        {
			        // Adding Fort as a location makes both names known, each in its own table. The
			        // failure therefore comes from the order of the parts: "Fort" is looked up as
			        // a leg.
			        AppendRowCopy(Doc, "Locations", "A", "Fort");
			        AppendRowCopy(Doc, "LegLocations", "A#A", "Fort#A");
		        },
		        "LegLocations"),
		    Loads(
		        "VisualVariantPairResolvesToTheClassVisualRow",
		        [](D& Doc)
		        {
			        // The variants now sort as "A#A", "A#B", "B#B", so the pair of name A and
			        // visual B is row 1, and B with B moves from 1 to 2. The two text columns of a
			        // character type together select one such row.
			        AppendRowCopy(Doc, "ClassVisualVariants", "A#A", "A#B");
			        Doc.SetColumn("ScenarioCharacterTypes", "A", "VisualVariant_Visual", R"("B")");
			        // Both columns of B have to change together. With the visual alone set to "B"
			        // the pair matches no variant row, which is the failure a later case expects.
			        Doc.SetColumn("ScenarioCharacterTypes", "B", "VisualVariant_Name", R"("B")");
			        Doc.SetColumn("ScenarioCharacterTypes", "B", "VisualVariant_Visual", R"("B")");
			        Doc.SetColumn("ScenarioCharacterTypes", "B", "DisplayName", R"("B")");
			        // The flag is stored as an integer, and 4 shows that values other than 1 also
			        // count as true.
			        Doc.SetColumn("ScenarioCharacterTypes", "B", "AddCharacterItems", "4");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioCharacterTypes;
			        EXPECT_EQ(Rows[0].VisualVariant, 1);
			        EXPECT_EQ(Rows[1].VisualVariant, 2);
			        EXPECT_EQ(Rows[1].DisplayName, 1);
			        EXPECT_TRUE(Rows[1].AddCharacterItems);
		        }),
		    Fails(
		        "VisualVariantPairThatIsNotPairedFails",
		        [](D& Doc) { Doc.SetColumn("ScenarioCharacterTypes", "B", "VisualVariant_Visual", R"("B")"); },
		        "ScenarioCharacterTypes", "VisualVariant_Name"),
		    Fails(
		        "VisualVariantVisualThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("ScenarioCharacterTypes", "A", "VisualVariant_Visual", R"("Z")"); },
		        "ScenarioCharacterTypes", "VisualVariant_Visual"),
		    Fails(
		        "VisualVariantNameThatIsNoStringFails",
		        [](D& Doc) { Doc.SetColumn("ScenarioCharacterTypes", "A", "VisualVariant_Name", "0"); },
		        "ScenarioCharacterTypes", "VisualVariant_Name"),
		    Fails(
		        "MissingVisualVariantVisualFails",
		        [](D& Doc) { Doc.RemoveColumn("ScenarioCharacterTypes", "A", "VisualVariant_Visual"); },
		        "ScenarioCharacterTypes", "VisualVariant_Visual"),
		    Loads(
		        "TraitListsSplitAtEverySpace",
		        [](D& Doc)
		        {
			        // The rows C to H sort behind the sample's A and B, so they are found at
			        // indices 2 to 7 in the order they are added here.
			        AppendRowCopy(Doc, "ScenarioCharacterTypes", "A", "C", {{"Traits", R"("Lucky Kind")"}});
			        AppendRowCopy(Doc, "ScenarioCharacterTypes", "A", "D", {{"Traits", R"("Lucky  Kind")"}});
			        AppendRowCopy(Doc, "ScenarioCharacterTypes", "A", "E", {{"Traits", R"(" Lucky")"}});
			        AppendRowCopy(Doc, "ScenarioCharacterTypes", "A", "F", {{"Traits", R"("Lucky ")"}});
			        AppendRowCopy(Doc, "ScenarioCharacterTypes", "A", "G", {{"Traits", R"("")"}});
			        AppendRowCopy(Doc, "ScenarioCharacterTypes", "A", "H",
			                      {{"Traits", R"("Lucky Bogus lucky Lucky")"}});
		        },
		        [](const GameDB& Db)
		        {
			        using enum ETraits;
			        const auto& Rows = Db.ScenarioCharacterTypes;
			        ASSERT_EQ(Rows.size(), 8u);
			        EXPECT_EQ(Rows[0].Traits, Traits({None}));
			        EXPECT_EQ(Rows[2].Traits, Traits({Lucky, Kind}));
			        // Two spaces enclose an empty piece, and an empty piece reads as None. A
			        // leading space does the same, but a trailing one adds nothing, so "Lucky " is
			        // just Lucky.
			        EXPECT_EQ(Rows[3].Traits, Traits({Lucky, None, Kind}));
			        EXPECT_EQ(Rows[4].Traits, Traits({None, Lucky}));
			        EXPECT_EQ(Rows[5].Traits, Traits({Lucky}));
			        // Empty text gives an empty list, which differs from the single None that the
			        // sample's row A holds.
			        EXPECT_TRUE(Rows[6].Traits.empty());
			        // Unknown names do not fail the load. "Bogus" and the lower-case "lucky" each
			        // become None and keep their place, and the repeated Lucky is not merged.
			        EXPECT_EQ(Rows[7].Traits, Traits({Lucky, None, None, Lucky}));
		        }),
		    Fails(
		        "TraitsThatAreNoStringFail",
		        [](D& Doc) { Doc.SetColumn("ScenarioCharacterTypes", "A", "Traits", "24"); }, "ScenarioCharacterTypes",
		        "Traits"),
		    Loads(
		        "ScenarioCharacterSlotsResolve",
		        [](D& Doc)
		        {
			        Doc.SetColumn("ScenarioCharacters", "B", "Character3Status", R"("B")");
			        Doc.SetColumn("ScenarioCharacters", "B", "Character4", R"("B")");
			        Doc.SetColumn("ScenarioCharacters", "B", "Character1Reveals", R"("B")");
			        // Puts B ahead of A in the file, so the order checked below can only come from
			        // sorting by scenario.
			        MoveRowToEnd(Doc, "ScenarioCharacters", "A");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioCharacters;
			        ASSERT_EQ(Rows.size(), 2u);
			        EXPECT_EQ(Rows[0].Name, 0);
			        EXPECT_EQ(Rows[1].Name, 1);
			        EXPECT_EQ(Rows[1].Character3Status, 1);
			        EXPECT_EQ(Rows[1].Character4, 1);
			        EXPECT_EQ(Rows[1].Character1Reveals, 1);
			        // This slot was not edited, so it shows that setting its neighbours leaves it
			        // at the sample's row 0.
			        EXPECT_EQ(Rows[1].Character2Effects, 0);
		        }),
		    Fails(
		        "ScenarioCharactersOfUnknownScenarioFail",
		        [](D& Doc) { AppendRowCopy(Doc, "ScenarioCharacters", "A", "Z"); }, "ScenarioCharacters"),
		    Fails(
		        "ScenarioCharacterEffectsThatNameNoRowFail",
		        [](D& Doc) { Doc.SetColumn("ScenarioCharacters", "A", "Character2Effects", R"("Z")"); },
		        "ScenarioCharacters", "Character2Effects"),
		    Loads(
		        "AppearancesAndCountsHaveFloorZero",
		        [](D& Doc)
		        {
			        Doc.SetColumn("CharacterClassesForScenarios", "A#A", "MinAppearances", "-2");
			        Doc.SetColumn("CharacterClassesForScenarios", "A#A", "MaxAppearances", "3");
			        AppendRowCopy(Doc, "ScenarioInventoryItems", "A#A", "A#B", {{"Count", "-1"}});
			        // The file now has "A#B" before "A#A", so the item order 0, 1 below proves
			        // that items are sorted within a scenario.
			        MoveRowToEnd(Doc, "ScenarioInventoryItems", "A#A");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.CharacterClassesForScenarios[0].MinAppearances, 0);
			        EXPECT_EQ(Db.CharacterClassesForScenarios[0].MaxAppearances, 3);
			        const auto& Items = Db.ScenarioInventoryItems;
			        ASSERT_EQ(Items.size(), 3u);
			        EXPECT_EQ(Items[0].Item, 0);
			        EXPECT_EQ(Items[1].Item, 1);
			        // The count of -1 was raised to 0 and the row was kept, not dropped.
			        EXPECT_EQ(Items[1].Count, 0);
		        }),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(LegsScenarioCharactersTables, Cases());
