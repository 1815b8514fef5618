// Wagon tables: quality levels by number, grid cells by composite key, the wagons and their deferred scenario type.

#include "GameDBTableCases.h"

#include <tuple>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Covers loading of the wagon tables, from number keys and grid keys to references that can
	// only be resolved once later tables are read. Cells flattens each grid row to a tuple so that
	// one comparison checks order and values together. For example "B#3#4#9" gives (1, 3, 4), with
	// its fourth part ignored, and "A#3#-1" gives (0, 3, 0), because a negative part is raised to
	// 0. Failing cases name the table and, for a bad cell, the column. ExpectEveryTableRead is
	// added where the failure must come after the other tables have loaded.
	std::vector<std::tuple<int32, int32, int32>> Cells(const GameDB& Db)
	{
		std::vector<std::tuple<int32, int32, int32>> Out;
		for (const WagonGridsRow& Row : Db.WagonGrids)
		{
			Out.emplace_back(Row.Name, Row.X, Row.Y);
		}
		return Out;
	}

	// Every table was read before the failure: the last tables of the load order hold rows.
	void ExpectEveryTableRead(const GameDB& Db)
	{
		EXPECT_FALSE(Db.ScenarioCharacters.empty());
		EXPECT_FALSE(Db.DebugProfiles.empty());
	}

	const FGameDBTableCase WagonCases[] = {
	    Loads(
	        "QualitiesSortSignedAndKeepTheirScale",
	        [](FDoc& D)
	        {
		        D.SetTable("WagonQualities", R"({"2": {"WagonWearScale": -0.5}, "-1": {"WagonWearScale": 1.0},
		                                      "0": {"WagonWearScale": 2.0}, "x": {"WagonWearScale": 3.0}})");
	        },
	        [](const GameDB& Db)
	        {
		        // Keys are compared as signed numbers, so "-1" comes first although it stands
		        // second in the file. Both zeros stay as separate rows.
		        EXPECT_EQ(Column(Db.WagonQualities, &WagonQualitiesRow::Name), (std::vector<int32>{-1, 0, 0, 2}));
		        EXPECT_EQ(Db.WagonQualities[2].WagonWearScale, 3.0f); // "x" reads 0, after "0" in file order
		        EXPECT_EQ(Db.WagonQualities[3].WagonWearScale, -0.5f);
		        EXPECT_EQ(Named(Db.Wagons, "A").Quality, 1); // the first row whose key is 0
	        }),
	    Loads(
	        "QualityStoresTheRowIndexOfItsNumber",
	        [](FDoc& D)
	        {
		        D.SetTable("WagonQualities", R"({"5": {"WagonWearScale": 0.0}, "1": {"WagonWearScale": 0.0},
		                                      "2": {"WagonWearScale": 0.0}})");
		        // Replacing the whole table removes the qualities that the wagons pointed to. Each
		        // wagon needs a number that still exists, or the load would fail on a wagon this
		        // case isn't about.
		        D.SetColumn("Wagons", "A", "Quality", "5");
		        D.SetColumn("Wagons", "B", "Quality", "1");
		        D.SetColumn("Wagons", "Prairie", "Quality", "1"); // the sample journey's wagon
		        D.SetColumn("Wagons", "Wayfarer", "Quality", "1"); // the outfitter's second wagon
	        },
	        [](const GameDB& Db)
	        {
		        // The stored value is a row index and not the quality number. Sorted, the keys are
		        // 1, 2, 5, so quality 5 becomes index 2 and quality 1 becomes index 0.
		        EXPECT_EQ(Named(Db.Wagons, "A").Quality, 2);
		        EXPECT_EQ(Named(Db.Wagons, "B").Quality, 0);
	        }),
	    Fails(
	        "QualityThatNoRowHoldsFails", [](FDoc& D) { D.SetColumn("Wagons", "A", "Quality", "3"); }, "Wagons",
	        "Quality"),
	    Fails(
	        "QualityAsStringFails", [](FDoc& D) { D.SetColumn("Wagons", "A", "Quality", R"("0")"); }, "Wagons",
	        "Quality"),
	    Fails(
	        "QualityWithFractionFails", [](FDoc& D) { D.SetColumn("Wagons", "A", "Quality", "0.0"); }, "Wagons",
	        "Quality"),
	    Loads(
	        "GridNumberPartsReadAsNumberKeys",
	        [](FDoc& D) { D.SetTable("WagonGrids", R"({"B#3#4#9": {}, "A#3#-1": {}, "A#x#2": {}, "A#3#-1": {}})"); },
	        [](const GameDB& Db)
	        {
		        using C = std::tuple<int32, int32, int32>;
		        // A repeated cell gives a repeated row; a part without digits reads 0.
		        EXPECT_EQ(Cells(Db), (std::vector<C>{{0, 0, 2}, {0, 3, 0}, {0, 3, 0}, {1, 3, 4}}));
	        }),
	    Fails(
	        "GridWithOneHashFails", [](FDoc& D) { D.SetRow("WagonGrids", "A#3", "{}"); }, "WagonGrids"),
	    Fails(
	        "GridEndingWithItsSecondHashFails", [](FDoc& D) { D.SetRow("WagonGrids", "A#3#", "{}"); }, "WagonGrids"),
	    Fails(
	        "GridOfUnknownSetFails", [](FDoc& D) { D.SetRow("WagonGrids", "C#1#1", "{}"); }, "WagonGrids"),
	    Loads(
	        "ClampsAndFloors",
	        [](FDoc& D)
	        {
		        D.SetColumn("Wagons", "A", "BaseCost", "0");
		        D.SetColumn("Wagons", "A", "Oxen", "-2");
		        D.SetColumn("Wagons", "A", "Height", "-1");
		        D.SetColumn("Wagons", "A", "SlotDamageLimit", "-3");
		        // A flag given as a number is true when it isn't zero, so 2 is accepted here.
		        D.SetColumn("Wagons", "A", "AffectsWagonAchievement", "2");
		        D.SetColumn("Wagons", "B", "BaseCost", "-40");
		        D.SetColumn("Wagons", "B", "Width", "12");
	        },
	        [](const GameDB& Db)
	        {
		        const WagonsRow& A = Named(Db.Wagons, "A");
		        // BaseCost has a floor of 1, so both the 0 here and the -40 of wagon B read 1.
		        // Oxen, Height and SlotDamageLimit have a floor of 0 instead.
		        EXPECT_EQ(A.BaseCost, 1);
		        EXPECT_EQ(A.Oxen, 0);
		        EXPECT_EQ(A.Height, 0);
		        EXPECT_EQ(A.SlotDamageLimit, 0);
		        EXPECT_TRUE(A.AffectsWagonAchievement);
		        EXPECT_EQ(Named(Db.Wagons, "B").BaseCost, 1);
		        EXPECT_EQ(Named(Db.Wagons, "B").Width, 12);
	        }),
	    Loads(
	        "SlotSetsResolveToGridNames", [](FDoc& D) { D.SetColumn("Wagons", "B", "WeakenedSlots", R"("B")"); },
	        [](const GameDB& Db) { EXPECT_EQ(Named(Db.Wagons, "B").WeakenedSlots, 1); }),
	    Fails(
	        "SlotSetThatIsNoGridNameFails", [](FDoc& D) { D.SetColumn("Wagons", "A", "DisabledSlots", R"("C")"); },
	        "Wagons", "DisabledSlots"),
	    Loads(
	        "UnlockScenarioTypeResolvedAfterEveryTable",
	        [](FDoc& D) { D.SetColumn("Wagons", "B", "UnlockScenarioType", R"("B")"); },
	        [](const GameDB& Db)
	        {
		        // Only wagon B was edited, so this checks that resolving one wagon's type late
		        // doesn't disturb the other's.
		        EXPECT_EQ(Named(Db.Wagons, "A").UnlockScenarioType, 0);
		        EXPECT_EQ(Named(Db.Wagons, "B").UnlockScenarioType, 1);
	        }),
	    Fails(
	        "MissingUnlockScenarioTypeFailsOnlyAtTheEnd",
	        [](FDoc& D) { D.RemoveColumn("Wagons", "A", "UnlockScenarioType"); }, "Wagons", "UnlockScenarioType",
	        ExpectEveryTableRead),
	    Fails(
	        "UnknownUnlockScenarioTypeFailsOnlyAtTheEnd",
	        [](FDoc& D) { D.SetColumn("Wagons", "B", "UnlockScenarioType", R"("Z")"); }, "Wagons", "UnlockScenarioType",
	        ExpectEveryTableRead),
	    Fails(
	        "UnlockScenarioTypeAsNumberFails", [](FDoc& D) { D.SetColumn("Wagons", "A", "UnlockScenarioType", "0"); },
	        "Wagons", "UnlockScenarioType"),
	    // With a repeated key each member's scenario type still lands in that member's own row, none is lost.
	    Loads(
	        "RepeatedWagonKeyKeepsEachMembersScenarioType",
	        [](FDoc& D)
	        {
		        // Set before the row is copied, so the copy starts with 3 as well and is then
		        // changed to 4. The two numbers later tell the rows apart, as their names are
		        // equal.
		        D.SetColumn("Wagons", "A", "Oxen", "3");
		        // Both members now have the key "A", so a key can't say which one is meant. The
		        // returned reference is used to edit the copy itself.
		        rapidjson::Value& Second = AppendRowCopy(D, "Wagons", "A", "A");
		        Second["Oxen"].SetInt(4);
		        // This rapidjson overload keeps a pointer to the text and doesn't copy it, which
		        // is fine for a literal.
		        Second["UnlockScenarioType"].SetString("B");
	        },
	        [](const GameDB& Db)
	        {
		        // The two "A" members first; the sample's other wagons after them.
		        ASSERT_GE(Db.Wagons.size(), 3u);
		        EXPECT_EQ(Db.Wagons[0].Name, "A");
		        EXPECT_EQ(Db.Wagons[1].Name, "A");
		        // Equal keys keep their file order: the first member has 3 oxen and type 0, the
		        // copy has 4 and type 1. Writing the late types back by wagon name would put both
		        // into one row.
		        EXPECT_EQ(Db.Wagons[0].Oxen, 3);
		        EXPECT_EQ(Db.Wagons[0].UnlockScenarioType, 0);
		        EXPECT_EQ(Db.Wagons[1].Oxen, 4);
		        EXPECT_EQ(Db.Wagons[1].UnlockScenarioType, 1);
	        }),
	};
} // namespace

GAMEDB_TABLE_CASES(WagonTables, WagonCases);
