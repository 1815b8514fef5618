// Event script, category and tag tables: byte-ordered script names, category clamps, the year floor and the
// execution limits of category events, and the composite keys of the tag filter groups.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

#include <algorithm>

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;

	// Loads pairs an edit with a check of the loaded rows, and Fails names the table and, where a
	// single value is at fault, the column. The failing cases near the end also fix that a key
	// whose only hash stands first or last is rejected, and that EventStyles may not be empty.
	const FGameDBTableCase EventScriptCases[] = {
	    Loads(
	        "ScriptsSortByBytesAndReferencesStoreSortedIndexes",
	        [](FDoc& D)
	        {
		        // Added after the sample's own rows, whose scripts other tables name.
		        D.SetRow("GeneratedEventScripts", "b", "{}");
		        D.SetRow("GeneratedEventScripts", "AB", "{}");
		        // An empty name is an acceptable script key. It sorts before the others and so
		        // becomes row 0.
		        D.SetRow("GeneratedEventScripts", "", "{}");
		        D.SetColumn("EventCategories", "A", "FallbackEvent", R"("b")");
		        // This empty reference resolves only because the row with the empty name was added
		        // above. Without that row the same value fails, as
		        // FallbackEventEmptyFailsWithoutAnEmptyKey shows.
		        D.SetColumn("EventCategories", "B", "FallbackEvent", R"("")");
	        },
	        [](const GameDB& Db)
	        {
		        const std::vector<std::string> Names = Column(Db.GeneratedEventScripts, &GeneratedEventScriptsRow::Name);
		        // std::string compares byte by byte, so the order is that of the character codes
		        // and not an alphabetical one that ignores case.
		        EXPECT_TRUE(std::is_sorted(Names.begin(), Names.end()));
		        // The sample's "A" and "B" plus the three added names make five. The assertion has
		        // to stop the test before the iterator arithmetic below runs past the end of a
		        // shorter list.
		        ASSERT_GE(Names.size(), 5u);
		        EXPECT_EQ((std::vector<std::string>(Names.begin(), Names.begin() + 3)),
		                  (std::vector<std::string>{"", "A", "AB"}));
		        EXPECT_EQ(Names.back(), "b") << "lower case after every upper case name";
		        // The reference to "b" must be the position after sorting, which is the last one,
		        // and not the place where the row was written.
		        EXPECT_EQ(Named(Db.EventCategories, "A").FallbackEvent, int32(Names.size() - 1));
		        // 0 is a real reference here, the row of the empty name, and not a mark for a
		        // missing script.
		        EXPECT_EQ(Named(Db.EventCategories, "B").FallbackEvent, 0);
	        }),
	    Fails(
	        "FallbackEventUnknownFails",
	        [](FDoc& D) { D.SetColumn("EventCategories", "A", "FallbackEvent", R"("Z")"); }, "EventCategories",
	        "FallbackEvent"),
	    Fails(
	        "FallbackEventEmptyFailsWithoutAnEmptyKey",
	        [](FDoc& D) { D.SetColumn("EventCategories", "B", "FallbackEvent", R"("")"); }, "EventCategories",
	        "FallbackEvent"),
	    Fails(
	        "FallbackEventInOtherCaseFails",
	        [](FDoc& D) { D.SetColumn("EventCategories", "B", "FallbackEvent", R"("a")"); }, "EventCategories",
	        "FallbackEvent"),
	    Loads(
	        "CategoryBoundsClampEachByItself",
	        [](FDoc& D)
	        {
		        // The two bounds are floored at 0 separately and are not compared with each other.
		        // A minimum of 5 with a maximum of -2 therefore loads as 5 and 0, and code that
		        // uses the range has to expect that.
		        D.SetColumn("EventCategories", "A", "StartingValueMin", "5");
		        D.SetColumn("EventCategories", "A", "StartingValueMax", "-2");
		        // Scales are raised to 0 when negative and have no upper limit at 1, so the 2.5
		        // below is kept.
		        D.SetColumn("EventCategories", "A", "EasyScale", "-0.5");
		        D.SetColumn("EventCategories", "A", "HardScale", "2.5");
		        // Flags are true for numbers above zero: 2 gives true, while the -1 below gives
		        // false.
		        D.SetColumn("EventCategories", "A", "Enabled", "2");
		        D.SetColumn("EventCategories", "A", "AllowBrokenDown", "-1");
		        D.SetColumn("EventCategories", "B", "StartingValueMin", "-9");
		        D.SetColumn("EventCategories", "B", "StartingValueMax", "3");
		        D.SetColumn("EventCategories", "B", "Enabled", "1");
	        },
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
	        }),
	    Loads(
	        "EventYearsAndExecutionLimits",
	        [](FDoc& D)
	        {
		        // The first year has a floor of 1800, the last year a floor of 0 and the execution
		        // limits a floor of -1.
		        D.SetRow("EventCategoryEvents", "A#A",
		                 R"({"FirstYearAvailable": 1750, "LastYearAvailable": -3, "ExecutionLimit": -7,
		                  "ExecutionLimitEasy": 0, "ExecutionLimitHard": -1, "AllowBrokenDown": 1})");
		        // The limits take both ends of the 32-bit range, to show that the lowest is
		        // clamped and the highest passes without overflow.
		        D.SetRow("EventCategoryEvents", "B#B",
		                 R"({"FirstYearAvailable": 1850, "LastYearAvailable": 1900, "ExecutionLimit": 4,
		                  "ExecutionLimitEasy": -2147483648, "ExecutionLimitHard": 2147483647, "AllowBrokenDown": 0})");
		        // 1799 lies one below the floor, and the 1800 of the next row lies exactly on it;
		        // both must load as 1800.
		        D.SetRow("EventCategoryEvents", "A#B",
		                 R"({"FirstYearAvailable": 1799, "LastYearAvailable": 0, "ExecutionLimit": 0,
		                  "ExecutionLimitEasy": 0, "ExecutionLimitHard": 0, "AllowBrokenDown": 0})");
		        D.SetRow("EventCategoryEvents", "B#A",
		                 R"({"FirstYearAvailable": 1800, "LastYearAvailable": 0, "ExecutionLimit": 0,
		                  "ExecutionLimitEasy": 0, "ExecutionLimitHard": 0, "AllowBrokenDown": 0})");
	        },
	        [](const GameDB& Db)
	        {
		        // The four rows of categories "A" and "B" come first, in key order, before the sample's own.
		        const std::vector<P> Rows =
		            Tuples(Db.EventCategoryEvents, &EventCategoryEventsRow::Category, &EventCategoryEventsRow::EventToPlay);
		        ASSERT_GE(Rows.size(), 4u);
		        // The checks below pick rows by position, so a wrong order has to end the test
		        // here. The rows were written as A#A, B#B, A#B, B#A and must come out sorted by
		        // category and then by script.
		        ASSERT_EQ(std::vector<P>(Rows.begin(), Rows.begin() + 4), (std::vector<P>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
		        const EventCategoryEventsRow& AA = Db.EventCategoryEvents[0];
		        EXPECT_EQ(AA.FirstYearAvailable, 1800);
		        EXPECT_EQ(AA.LastYearAvailable, 0);
		        // -7 is raised to -1, but the limit of 0 on the next line stays 0, so the two
		        // values remain distinct.
		        EXPECT_EQ(AA.ExecutionLimit, -1);
		        EXPECT_EQ(AA.ExecutionLimitEasy, 0);
		        EXPECT_EQ(AA.ExecutionLimitHard, -1);
		        EXPECT_TRUE(AA.AllowBrokenDown);
		        EXPECT_EQ(Db.EventCategoryEvents[1].FirstYearAvailable, 1800); // 1799
		        EXPECT_EQ(Db.EventCategoryEvents[2].FirstYearAvailable, 1800);
		        const EventCategoryEventsRow& BB = Db.EventCategoryEvents[3];
		        EXPECT_EQ(BB.FirstYearAvailable, 1850);
		        // The last year is independent of the 1800 floor: 1900 passes unchanged here, and
		        // the -3 of the first row became 0 and not 1800.
		        EXPECT_EQ(BB.LastYearAvailable, 1900);
		        EXPECT_EQ(BB.ExecutionLimit, 4);
		        EXPECT_EQ(BB.ExecutionLimitEasy, -1);
		        EXPECT_EQ(BB.ExecutionLimitHard, 2147483647);
	        }),
	    Fails(
	        "CategoryEventOfUnknownScriptFails", [](FDoc& D) { AppendRowCopy(D, "EventCategoryEvents", "A#A", "A#Z"); },
	        "EventCategoryEvents"),
	    Fails(
	        "CategoryEventWithoutSecondPartFails", [](FDoc& D) { AppendRowCopy(D, "EventCategoryEvents", "A#A", "A"); },
	        "EventCategoryEvents"),
	    Loads(
	        "ScriptConstantKeepsItsSign", [](FDoc& D) { D.SetColumn("ScriptConstants", "A", "Value", "-5"); },
	        [](const GameDB& Db) { EXPECT_EQ(Named(Db.ScriptConstants, "A").Value, -5); }),
	    Fails(
	        "ScriptConstantWithFractionFails", [](FDoc& D) { D.SetColumn("ScriptConstants", "A", "Value", "1.0"); },
	        "ScriptConstants", "Value"),
	    Loads(
	        "TagFilterGroupsSortByRowIndexesInFileOrder",
	        [](FDoc& D)
	        {
		        // The tags are written out of order. Sorted they are A = 0, B = 1 and C = 2, and
		        // the filter groups must store these indexes and not the written positions.
		        D.SetTable("EventTags", R"({"B": {}, "C": {}, "A": {}})");
		        // "A#C" and "A#C#more" lead to the same pair of indexes, since the third part is
		        // ignored. Both rows are kept, and their different flags make it possible to tell
		        // them apart.
		        D.SetTable("EventTagFilterGroups", R"({"B#A": {"IsRequired": 1}, "A#C": {"IsRequired": 0},
		                                            "A#A": {"IsRequired": 0}, "A#C#more": {"IsRequired": 5}})");
	        },
	        [](const GameDB& Db)
	        {
		        using T = std::tuple<int32, int32, bool>;
		        // The two rows with {0, 2} compare as equal, so they must keep the order of the
		        // document: false from "A#C" first, then true from "A#C#more". This needs a stable
		        // sort, as another kind could exchange them.
		        EXPECT_EQ(Tuples(Db.EventTagFilterGroups, &EventTagFilterGroupsRow::Name,
		                         &EventTagFilterGroupsRow::EventTag, &EventTagFilterGroupsRow::IsRequired),
		                  (std::vector<T>{{0, 0, false}, {0, 2, false}, {0, 2, true}, {1, 0, true}}));
	        }),
	    Fails(
	        "TagFilterGroupEndingInItsOnlyHashFails", [](FDoc& D) { D.SetRow("EventTagFilterGroups", "A#", "{}"); },
	        "EventTagFilterGroups"),
	    Fails(
	        "TagFilterGroupBeginningWithHashFails", [](FDoc& D) { D.SetRow("EventTagFilterGroups", "#A", "{}"); },
	        "EventTagFilterGroups"),
	    Fails(
	        "TagFilterGroupOfUnknownTagFails", [](FDoc& D) { D.SetRow("EventTagFilterGroups", "A#Z", "{}"); },
	        "EventTagFilterGroups"),
	    Fails(
	        "NameListRowThatIsNoObjectFails", [](FDoc& D) { D.SetRow("EventControlFlags", "C", "1"); },
	        "EventControlFlags"),
	    Fails(
	        "EmptyStyleListFails", [](FDoc& D) { D.SetTable("EventStyles", "{}"); }, "EventStyles"),
	};
} // namespace

GAMEDB_TABLE_CASES(EventScriptTables, EventScriptCases);
