// Event category modifier tables: four- and five-part keys ending in a signed reference value that sorts as signed,
// exact enum names, and the per-scenario scale.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using T = std::tuple<int32, int32, int32, int32>;

	// The failing cases show how strict the keys are: too few parts, an unknown name or a
	// different letter case rejects the row, while surplus parts are ignored. Such failures name
	// no column. A bad value does, as when "1.0" is given for the whole number ResultMultiplier.
	const FTableCase CategoryModifierCases[] = {
	    {"ReferenceValueKeepsItsSignAndSortsSigned",
	     [](FDoc& D)
	     {
		     // The last key part is read as a leading whole number: "-3" keeps its sign, "12abc"
		     // gives 12 and "abc" gives 0. In "5#more" the fifth part is dropped.
		     D.SetTable("EventCategoryModifiers", R"({
		         "A#Difficulty#Less#2": {"ResultMultiplier": -4, "IsTemporary": 1},
		         "A#Difficulty#Less#-3": {"ResultMultiplier": 1, "IsTemporary": 0},
		         "A#Difficulty#Less#abc": {"ResultMultiplier": 2, "IsTemporary": 0},
		         "A#Difficulty#Less#5#more": {"ResultMultiplier": 3, "IsTemporary": 0},
		         "A#AlwaysOne#SubtractFromReference#12abc": {"ResultMultiplier": 0, "IsTemporary": 2}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // AlwaysOne (13) sorts before Difficulty (17) although it is written last. Within the
		     // Difficulty rows the order is -3, 0, 2, 5; comparing the values as unsigned would
		     // put -3 at the end, and comparing the key texts would put "abc" there.
		     EXPECT_EQ(Tuples(Db.EventCategoryModifiers, &EventCategoryModifiersRow::Category,
		                      &EventCategoryModifiersRow::InfluenceType, &EventCategoryModifiersRow::Comparison,
		                      &EventCategoryModifiersRow::ReferenceValue),
		               (std::vector<T>{{0, 13, 7, 12}, {0, 17, 2, -3}, {0, 17, 2, 0}, {0, 17, 2, 2}, {0, 17, 2, 5}}));
		     // Indexes follow the sorted order, so row 3 is the key ending in 2, which is the
		     // first one in the document. Its multiplier may be negative.
		     EXPECT_EQ(Db.EventCategoryModifiers[3].ResultMultiplier, -4);
		     EXPECT_TRUE(Db.EventCategoryModifiers[3].IsTemporary);
		     // This is the AlwaysOne row, whose IsTemporary of 2 counts as true.
		     EXPECT_TRUE(Db.EventCategoryModifiers[0].IsTemporary);
		     EXPECT_FALSE(Db.EventCategoryModifiers[1].IsTemporary);
	     }},
	    {"ModifierWithThreePartsFails",
	     [](FDoc& D) { CopyRow(D, "EventCategoryModifiers", "A#DaysAheadOfSchedule#Equal#0", "A#Difficulty#Less"); },
	     "EventCategoryModifiers", ""},
	    {"InfluenceInOtherCaseFails",
	     [](FDoc& D) { CopyRow(D, "EventCategoryModifiers", "A#DaysAheadOfSchedule#Equal#0", "A#difficulty#Less#1"); },
	     "EventCategoryModifiers", ""},
	    {"ComparatorInOtherCaseFails",
	     [](FDoc& D) { CopyRow(D, "EventCategoryModifiers", "A#DaysAheadOfSchedule#Equal#0", "A#Difficulty#less#1"); },
	     "EventCategoryModifiers", ""},
	    {"ModifierOfUnknownCategoryFails",
	     [](FDoc& D) { CopyRow(D, "EventCategoryModifiers", "A#DaysAheadOfSchedule#Equal#0", "Z#Difficulty#Less#1"); },
	     "EventCategoryModifiers", ""},
	    {"ResultMultiplierWithFractionFails",
	     [](FDoc& D)
	     { D.SetColumn("EventCategoryModifiers", "A#DaysAheadOfSchedule#Equal#0", "ResultMultiplier", "1.0"); },
	     "EventCategoryModifiers", "ResultMultiplier"},
	    {"RegionModifiersSortByRegionFirstAndReferenceSigned",
	     [](FDoc& D)
	     {
		     // The region is the first key part and the category the second, so "A#B" means region
		     // 0 and category 1. Swapping the two would exchange the places of the first two rows.
		     D.SetTable("EventCategoryRegionModifiers", R"({
		         "B#A#AlwaysOne#Equal#-1": {"ResultMultiplier": 1, "IsTemporary": 0},
		         "A#B#AlwaysOne#Equal#0": {"ResultMultiplier": 2, "IsTemporary": 0},
		         "A#A#AlwaysOne#Equal#3": {"ResultMultiplier": 3, "IsTemporary": 0},
		         "A#A#AlwaysOne#Equal#-7": {"ResultMultiplier": -8, "IsTemporary": 1}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using R = std::tuple<int32, int32, int32, int32>;
		     // The multiplier is no part of the key. It is compared as well because it differs in
		     // each row and so proves that the values moved together with their keys.
		     EXPECT_EQ(Tuples(Db.EventCategoryRegionModifiers, &EventCategoryRegionModifiersRow::Region,
		                      &EventCategoryRegionModifiersRow::Category,
		                      &EventCategoryRegionModifiersRow::ReferenceValue,
		                      &EventCategoryRegionModifiersRow::ResultMultiplier),
		               (std::vector<R>{{0, 0, -7, -8}, {0, 0, 3, 3}, {0, 1, 0, 2}, {1, 0, -1, 1}}));
		     // Influence and comparison are the same in the four rows, so checking them once is
		     // enough here.
		     EXPECT_EQ(Db.EventCategoryRegionModifiers[0].InfluenceType, 13);
		     EXPECT_EQ(Db.EventCategoryRegionModifiers[0].Comparison, 0);
	     }},
	    {"RegionModifierOfUnknownRegionFails",
	     [](FDoc& D)
	     { CopyRow(D, "EventCategoryRegionModifiers", "A#A#DaysAheadOfSchedule#Equal#0", "Z#A#AlwaysOne#Equal#1"); },
	     "EventCategoryRegionModifiers", ""},
	    {"RegionModifierWithFourPartsFails",
	     [](FDoc& D)
	     { CopyRow(D, "EventCategoryRegionModifiers", "A#A#DaysAheadOfSchedule#Equal#0", "A#A#AlwaysOne#Equal"); },
	     "EventCategoryRegionModifiers", ""},
	    {"ScenarioModifierScaleFloorsAtZero",
	     [](FDoc& D)
	     {
		     // The scale has a floor but no ceiling at 1: -1.5 becomes 0, while 2.5 is kept.
		     D.SetColumn("EventCategoryScenarioModifiers", "A#A", "Scale", "-1.5");
		     D.SetColumn("EventCategoryScenarioModifiers", "B#B", "Scale", "2.5");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using S = std::tuple<int32, int32, float>;
		     EXPECT_EQ(Tuples(Db.EventCategoryScenarioModifiers, &EventCategoryScenarioModifiersRow::ScenarioType,
		                      &EventCategoryScenarioModifiersRow::Category, &EventCategoryScenarioModifiersRow::Scale),
		               (std::vector<S>{{0, 0, 0.0f}, {1, 1, 2.5f}}));
	     }},
	    {"ScenarioModifierOfUnknownCategoryFails",
	     [](FDoc& D) { D.SetRow("EventCategoryScenarioModifiers", "A#Z", R"({"Scale": 1.0})"); },
	     "EventCategoryScenarioModifiers", ""},
	};
} // namespace

TABLE_CASES(EventCategoryModifierTables, CategoryModifierCases);
