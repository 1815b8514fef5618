// Event script, category and tag tables: byte-ordered script names, category clamps, the year floor and the
// execution limits of category events, and the composite keys of the tag filter groups.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;

	const FTableCase EventScriptCases[] = {
	    {"ScriptsSortByBytesAndReferencesStoreSortedIndexes",
	     [](FDoc& D)
	     {
		     D.SetTable("GeneratedEventScripts", R"({"b": {}, "B": {}, "AB": {}, "A": {}, "": {}})");
		     D.SetColumn("EventCategories", "A", "FallbackEvent", R"("b")");
		     D.SetColumn("EventCategories", "B", "FallbackEvent", R"("")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.GeneratedEventScripts, &GeneratedEventScriptsRow::Name),
		               (std::vector<std::string>{"", "A", "AB", "B", "b"}));
		     EXPECT_EQ(Named(Db.EventCategories, "A").FallbackEvent, 4);
		     EXPECT_EQ(Named(Db.EventCategories, "B").FallbackEvent, 0);
	     }},
	    {"FallbackEventUnknownFails", [](FDoc& D) { D.SetColumn("EventCategories", "A", "FallbackEvent", R"("Z")"); },
	     "EventCategories", "FallbackEvent"},
	    {"FallbackEventEmptyFailsWithoutAnEmptyKey",
	     [](FDoc& D) { D.SetColumn("EventCategories", "B", "FallbackEvent", R"("")"); }, "EventCategories",
	     "FallbackEvent"},
	    {"FallbackEventInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("EventCategories", "B", "FallbackEvent", R"("a")"); }, "EventCategories",
	     "FallbackEvent"},
	    {"CategoryBoundsClampEachByItself",
	     [](FDoc& D)
	     {
		     D.SetColumn("EventCategories", "A", "StartingValueMin", "5");
		     D.SetColumn("EventCategories", "A", "StartingValueMax", "-2");
		     D.SetColumn("EventCategories", "A", "EasyScale", "-0.5");
		     D.SetColumn("EventCategories", "A", "HardScale", "2.5");
		     D.SetColumn("EventCategories", "A", "Enabled", "2");
		     D.SetColumn("EventCategories", "A", "AllowBrokenDown", "-1");
		     D.SetColumn("EventCategories", "B", "StartingValueMin", "-9");
		     D.SetColumn("EventCategories", "B", "StartingValueMax", "3");
		     D.SetColumn("EventCategories", "B", "Enabled", "1");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const EventCategoriesRow& A = Named(Db.EventCategories, "A");
		     EXPECT_EQ(A.StartingValueMin, 5); // a minimum above its maximum loads unchanged
		     EXPECT_EQ(A.StartingValueMax, 0);
		     EXPECT_EQ(A.EasyScale, 0.0f);
		     EXPECT_EQ(A.HardScale, 2.5f);
		     EXPECT_TRUE(A.Enabled);
		     EXPECT_FALSE(A.AllowBrokenDown);
		     const EventCategoriesRow& B = Named(Db.EventCategories, "B");
		     EXPECT_EQ(B.StartingValueMin, 0);
		     EXPECT_EQ(B.StartingValueMax, 3);
		     EXPECT_TRUE(B.Enabled);
	     }},
	    {"EventYearsAndExecutionLimits",
	     [](FDoc& D)
	     {
		     D.SetRow("EventCategoryEvents", "A#A",
		              R"({"FirstYearAvailable": 1750, "LastYearAvailable": -3, "ExecutionLimit": -7,
		                  "ExecutionLimitEasy": 0, "ExecutionLimitHard": -1, "AllowBrokenDown": 1})");
		     D.SetRow("EventCategoryEvents", "B#B",
		              R"({"FirstYearAvailable": 1850, "LastYearAvailable": 1900, "ExecutionLimit": 4,
		                  "ExecutionLimitEasy": -2147483648, "ExecutionLimitHard": 2147483647, "AllowBrokenDown": 0})");
		     D.SetRow("EventCategoryEvents", "A#B",
		              R"({"FirstYearAvailable": 1799, "LastYearAvailable": 0, "ExecutionLimit": 0,
		                  "ExecutionLimitEasy": 0, "ExecutionLimitHard": 0, "AllowBrokenDown": 0})");
		     D.SetRow("EventCategoryEvents", "B#A",
		              R"({"FirstYearAvailable": 1800, "LastYearAvailable": 0, "ExecutionLimit": 0,
		                  "ExecutionLimitEasy": 0, "ExecutionLimitHard": 0, "AllowBrokenDown": 0})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     ASSERT_EQ(Tuples(Db.EventCategoryEvents, &EventCategoryEventsRow::Category,
		                      &EventCategoryEventsRow::EventToPlay),
		               (std::vector<P>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
		     const EventCategoryEventsRow& AA = Db.EventCategoryEvents[0];
		     EXPECT_EQ(AA.FirstYearAvailable, 1800);
		     EXPECT_EQ(AA.LastYearAvailable, 0);
		     EXPECT_EQ(AA.ExecutionLimit, -1);
		     EXPECT_EQ(AA.ExecutionLimitEasy, 0);
		     EXPECT_EQ(AA.ExecutionLimitHard, -1);
		     EXPECT_TRUE(AA.AllowBrokenDown);
		     EXPECT_EQ(Db.EventCategoryEvents[1].FirstYearAvailable, 1800); // 1799
		     EXPECT_EQ(Db.EventCategoryEvents[2].FirstYearAvailable, 1800);
		     const EventCategoryEventsRow& BB = Db.EventCategoryEvents[3];
		     EXPECT_EQ(BB.FirstYearAvailable, 1850);
		     EXPECT_EQ(BB.LastYearAvailable, 1900);
		     EXPECT_EQ(BB.ExecutionLimit, 4);
		     EXPECT_EQ(BB.ExecutionLimitEasy, -1);
		     EXPECT_EQ(BB.ExecutionLimitHard, 2147483647);
	     }},
	    {"CategoryEventOfUnknownScriptFails", [](FDoc& D) { CopyRow(D, "EventCategoryEvents", "A#A", "A#Z"); },
	     "EventCategoryEvents", ""},
	    {"CategoryEventWithoutSecondPartFails", [](FDoc& D) { CopyRow(D, "EventCategoryEvents", "A#A", "A"); },
	     "EventCategoryEvents", ""},
	    {"ScriptConstantKeepsItsSign", [](FDoc& D) { D.SetColumn("ScriptConstants", "A", "Value", "-5"); }, nullptr,
	     nullptr, [](const GameDB& Db) { EXPECT_EQ(Named(Db.ScriptConstants, "A").Value, -5); }},
	    {"ScriptConstantWithFractionFails", [](FDoc& D) { D.SetColumn("ScriptConstants", "A", "Value", "1.0"); },
	     "ScriptConstants", "Value"},
	    {"TagFilterGroupsSortByRowIndexesInFileOrder",
	     [](FDoc& D)
	     {
		     D.SetTable("EventTags", R"({"B": {}, "C": {}, "A": {}})");
		     D.SetTable("EventTagFilterGroups", R"({"B#A": {"IsRequired": 1}, "A#C": {"IsRequired": 0},
		                                            "A#A": {"IsRequired": 0}, "A#C#more": {"IsRequired": 5}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, int32, bool>;
		     EXPECT_EQ(Tuples(Db.EventTagFilterGroups, &EventTagFilterGroupsRow::Name,
		                      &EventTagFilterGroupsRow::EventTag, &EventTagFilterGroupsRow::IsRequired),
		               (std::vector<T>{{0, 0, false}, {0, 2, false}, {0, 2, true}, {1, 0, true}}));
	     }},
	    {"TagFilterGroupEndingInItsOnlyHashFails", [](FDoc& D) { D.SetRow("EventTagFilterGroups", "A#", "{}"); },
	     "EventTagFilterGroups", ""},
	    {"TagFilterGroupBeginningWithHashFails", [](FDoc& D) { D.SetRow("EventTagFilterGroups", "#A", "{}"); },
	     "EventTagFilterGroups", ""},
	    {"TagFilterGroupOfUnknownTagFails", [](FDoc& D) { D.SetRow("EventTagFilterGroups", "A#Z", "{}"); },
	     "EventTagFilterGroups", ""},
	    {"NameListRowThatIsNoObjectFails", [](FDoc& D) { D.SetRow("EventControlFlags", "C", "1"); },
	     "EventControlFlags", ""},
	    {"EmptyStyleListFails", [](FDoc& D) { D.SetTable("EventStyles", "{}"); }, "EventStyles", ""},
	};
} // namespace

TABLE_CASES(EventScriptTables, EventScriptCases);
