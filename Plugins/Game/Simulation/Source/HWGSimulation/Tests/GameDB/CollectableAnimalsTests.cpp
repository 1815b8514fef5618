// Collectable animal and cryptid tables: floors of 1 and 0, the chances clamped to 0..100 and the night hour to
// 0..23, frequencies keyed by a region or scenario type, and spawn regions sorted by row index.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;
	using F = std::tuple<int32, float>;

	// An entry has a name, an edit of the sample document, the table and column of the expected
	// error, and a check. Cases that should load pass null for table and column and supply the
	// check; cases that should fail name the table and leave the check out. An empty column name
	// is used where the row's key is at fault and not one of its columns.
	const FTableCase CollectableCases[] = {
	    {"CryptidEncountersFloorIsOne",
	     [](FDoc& D)
	     {
		     // 0 and -4 lie below the floor and both load as 1. Row C is there to show that a
		     // value above the floor, 3, passes unchanged.
		     D.SetColumn("Cryptids", "A", "RequiredEncounters", "0");
		     D.SetColumn("Cryptids", "B", "RequiredEncounters", "-4");
		     // The copy comes first so that the two lines after it have a row C to change.
		     CopyRow(D, "Cryptids", "A", "C");
		     D.SetColumn("Cryptids", "C", "RequiredEncounters", "3");
		     D.SetColumn("Cryptids", "C", "VisualLink", R"("Cryptids/Bigfoot")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.Cryptids, &CryptidsRow::RequiredEncounters), (std::vector<int32>{1, 1, 3}));
		     EXPECT_EQ(Named(Db.Cryptids, "C").VisualLink, "Cryptids/Bigfoot");
	     }},
	    {"CryptidEncountersWithFractionFails",
	     [](FDoc& D) { D.SetColumn("Cryptids", "A", "RequiredEncounters", "2.0"); }, "Cryptids", "RequiredEncounters"},
	    {"AnimalFloorsAndFlags",
	     [](FDoc& D)
	     {
		     // Row A puts each number at or below its floor: weight 0 and group sizes -2 and 0
		     // load as 1, and score -7 loads as 0. Row B holds values above the floors, which must
		     // come through untouched.
		     D.SetRow("CollectableAnimals", "A",
		              R"({"SpawnTime": "Night", "RelativeSpawnWeight": 0, "GroupSizeMin": -2, "GroupSizeMax": 0,
		                  "Score": -7, "Achievement": "B", "Hidden": 5})");
		     D.SetRow("CollectableAnimals", "B",
		              R"({"SpawnTime": "Any", "RelativeSpawnWeight": 4, "GroupSizeMin": 5, "GroupSizeMax": 2,
		                  "Score": 9, "Achievement": "A", "Hidden": -1})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const CollectableAnimalsRow& A = Named(Db.CollectableAnimals, "A");
		     // Spawn times are stored as numbers: Night is 2 here and Any is 0 in row B. The name
		     // must match in case, as the next case shows.
		     EXPECT_EQ(A.SpawnTime, 2);
		     EXPECT_EQ(A.RelativeSpawnWeight, 1);
		     EXPECT_EQ(A.GroupSizeMin, 1);
		     EXPECT_EQ(A.GroupSizeMax, 1);
		     EXPECT_EQ(A.Score, 0);
		     // A row index, not a key: achievement "B" is row 1.
		     EXPECT_EQ(A.Achievement, 1);
		     EXPECT_TRUE(A.Hidden);
		     const CollectableAnimalsRow& B = Named(Db.CollectableAnimals, "B");
		     EXPECT_EQ(B.SpawnTime, 0);
		     EXPECT_EQ(B.RelativeSpawnWeight, 4);
		     EXPECT_EQ(B.GroupSizeMin, 5); // a minimum above its maximum loads unchanged
		     EXPECT_EQ(B.GroupSizeMax, 2);
		     EXPECT_EQ(B.Score, 9);
		     // Hidden is an integer flag where a negative value counts as off, so -1 gives false
		     // while the 5 of row A gives true.
		     EXPECT_FALSE(B.Hidden);
	     }},
	    {"SpawnTimeInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("CollectableAnimals", "A", "SpawnTime", R"("night")"); }, "CollectableAnimals",
	     "SpawnTime"},
	    {"AnimalOfUnknownAchievementFails",
	     [](FDoc& D) { D.SetColumn("CollectableAnimals", "A", "Achievement", R"("Z")"); }, "CollectableAnimals",
	     "Achievement"},
	    {"GlobalChancesClampTo100AndTimersFloorAtZero",
	     [](FDoc& D)
	     {
		     // The row key is null because this table loads as one record and not as a list of
		     // keyed rows.
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "SpawnChance", "150.0");
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "AnimalModifier", "-3.0");
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "BisonModifier", "100.5");
		     // A value inside the range, to show that clamping leaves it alone; its neighbours lie
		     // outside on either side.
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "RareChanceIncrease", "42.5");
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "TimerMinDays", "250.0");
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "TimerMaxDays", "-1.0");
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "NightStartHour", "24");
		     D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "BisonEntry", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalCollectableAnimalSettingsRow& G = Db.GlobalCollectableAnimalSettings;
		     EXPECT_EQ(G.SpawnChance, 100.0f);
		     EXPECT_EQ(G.AnimalModifier, 0.0f);
		     EXPECT_EQ(G.BisonModifier, 100.0f);
		     EXPECT_EQ(G.RareChanceIncrease, 42.5f);
		     EXPECT_EQ(G.TimerMinDays, 250.0f); // the timers have no upper bound
		     EXPECT_EQ(G.TimerMaxDays, 0.0f);
		     // The hour is cut off at the top of its range, not wrapped round: 24 becomes 23 and
		     // not 0.
		     EXPECT_EQ(G.NightStartHour, 23);
		     EXPECT_EQ(G.BisonEntry, 1);
	     }},
	    {"NightStartHourFloorsAtZero",
	     [](FDoc& D) { D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "NightStartHour", "-1"); }, nullptr,
	     nullptr, [](const GameDB& Db) { EXPECT_EQ(Db.GlobalCollectableAnimalSettings.NightStartHour, 0); }},
	    {"SpawnChanceAsIntegerFails",
	     [](FDoc& D) { D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "SpawnChance", "50"); },
	     "GlobalCollectableAnimalSettings", "SpawnChance"},
	    {"BisonEntryUnknownFails",
	     [](FDoc& D) { D.SetColumn("GlobalCollectableAnimalSettings", nullptr, "BisonEntry", R"("Bison")"); },
	     "GlobalCollectableAnimalSettings", "BisonEntry"},
	    {"FrequenciesKeyedByRegionAndScenarioType",
	     [](FDoc& D)
	     {
		     // Both tables list B before A, so the expected order cannot come from the document.
		     // Each also has one negative frequency, which must load as 0: B's -0.5 in the region
		     // table and A's -2.0 in the scenario table.
		     D.SetTable("CollectableAnimalRegionFrequencies", R"({"B": {"Frequency": -0.5}, "A": {"Frequency": 2.5}})");
		     D.SetTable("CollectableAnimalScenarioFrequencies",
		                R"({"B": {"Frequency": 0.75}, "A": {"Frequency": -2.0}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Each pair is the region's row index and its frequency, so {0, 2.5f} is region A.
		     EXPECT_EQ(Tuples(Db.CollectableAnimalRegionFrequencies, &CollectableAnimalRegionFrequenciesRow::Region,
		                      &CollectableAnimalRegionFrequenciesRow::Frequency),
		               (std::vector<F>{{0, 2.5f}, {1, 0.0f}}));
		     EXPECT_EQ(Tuples(Db.CollectableAnimalScenarioFrequencies,
		                      &CollectableAnimalScenarioFrequenciesRow::ScenarioType,
		                      &CollectableAnimalScenarioFrequenciesRow::Frequency),
		               (std::vector<F>{{0, 0.0f}, {1, 0.75f}}));
	     }},
	    {"RegionFrequencyOfUnknownRegionFails",
	     [](FDoc& D) { D.SetRow("CollectableAnimalRegionFrequencies", "Z", R"({"Frequency": 1.0})"); },
	     "CollectableAnimalRegionFrequencies", ""},
	    {"ScenarioFrequencyOfUnknownScenarioTypeFails",
	     [](FDoc& D) { D.SetRow("CollectableAnimalScenarioFrequencies", "Z", R"({"Frequency": 1.0})"); },
	     "CollectableAnimalScenarioFrequencies", ""},
	    {"SpawnRegionsSortByTheAnimalsKeys",
	     [](FDoc& D)
	     {
		     // The added animal has the key "0", which sorts before "A" and so takes row 0, moving
		     // A to 1 and B to 2.
		     CopyRow(D, "CollectableAnimals", "A", "0");
		     D.SetTable("CollectableAnimalSpawnRegions", R"({"A#B": {}, "B#A": {}, "A#0": {}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Pairs are region and animal. A#0 gives {0, 0}, A#B gives {0, 2} and B#A gives {1,
		     // 1}, sorted by region and then by animal, although the document lists A#0 last.
		     EXPECT_EQ(Tuples(Db.CollectableAnimalSpawnRegions, &CollectableAnimalSpawnRegionsRow::Region,
		                      &CollectableAnimalSpawnRegionsRow::Animal),
		               (std::vector<P>{{0, 0}, {0, 2}, {1, 1}}));
	     }},
	    {"SpawnRegionOfUnknownRegionFails", [](FDoc& D) { D.SetRow("CollectableAnimalSpawnRegions", "Z#A", "{}"); },
	     "CollectableAnimalSpawnRegions", ""},
	    {"SpawnRegionOfUnknownAnimalFails", [](FDoc& D) { D.SetRow("CollectableAnimalSpawnRegions", "A#Z", "{}"); },
	     "CollectableAnimalSpawnRegions", ""},
	    {"VariantMayBeItsOwnBase",
	     [](FDoc& D)
	     { D.SetTable("CollectableAnimalVariants", R"({"B": {"BaseType": "B"}, "A": {"BaseType": "B"}})"); },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Variant B names itself as its base and loads as {1, 1}. Code that follows BaseType
		     // from row to row therefore cannot count on reaching an end.
		     EXPECT_EQ(Tuples(Db.CollectableAnimalVariants, &CollectableAnimalVariantsRow::Variant,
		                      &CollectableAnimalVariantsRow::BaseType),
		               (std::vector<P>{{0, 1}, {1, 1}}));
	     }},
	    {"VariantOfUnknownBaseFails",
	     [](FDoc& D) { D.SetColumn("CollectableAnimalVariants", "A", "BaseType", R"("Z")"); },
	     "CollectableAnimalVariants", "BaseType"},
	};
} // namespace

// Hands the whole array to the shared table test, so a new case needs only an entry above.
TABLE_CASES(CollectableAnimalTables, CollectableCases);
