// River crossing tables: which settings are floored and which stay as read, the current ranges' clamped percentage
// with the current class, the outcome filters of each method, and crossings placed at location sections.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;

	// Lists the river cases as plain data: a name, an edit of the test document, then either the
	// table and column that a failed load must report, or two nulls and a check of the loaded
	// GameDB. The checks compare whole tables as lists of tuples where order matters, and look up
	// rows by name where it does not. Enum names and references are compared as integers, so the
	// expected numbers also pin the enum values and row positions.
	const FTableCase RiverCases[] = {
	    {"GlobalFloorsOnlyTheMaxima",
	     [](FDoc& D)
	     {
		     // The row argument is null because this table holds a single settings row and has no
		     // key to select by.
		     D.SetColumn("GlobalRiverCrossing", nullptr, "MaxDepth", "-2.5");
		     D.SetColumn("GlobalRiverCrossing", nullptr, "MaxWidth", "12.5");
		     D.SetColumn("GlobalRiverCrossing", nullptr, "MaxCurrent", "-0.25");
		     // FordMaxDepth gets the same -2.5 as MaxDepth but must keep it. The word Max in a
		     // column name does not imply a floor.
		     D.SetColumn("GlobalRiverCrossing", nullptr, "FordMaxDepth", "-2.5");
		     D.SetColumn("GlobalRiverCrossing", nullptr, "OverturnMoveSpeed", "-1.0");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalRiverCrossingRow& G = Db.GlobalRiverCrossing;
		     EXPECT_EQ(G.MaxDepth, 0.0f);
		     EXPECT_EQ(G.MaxWidth, 12.5f);
		     EXPECT_EQ(G.MaxCurrent, 0.0f);
		     EXPECT_EQ(G.FordMaxDepth, -2.5f);
		     EXPECT_EQ(G.OverturnMoveSpeed, -1.0f);
	     }},
	    {"CrossingFloorsOnlyMaxPelts",
	     [](FDoc& D)
	     {
		     // MaxPelts is the one column in this row that is corrected, from -3 to 0. The
		     // negative depth and width below must survive, so later code can't take them to be
		     // zero or more.
		     D.SetColumn("RiverCrossings", "A", "MaxPelts", "-3");
		     D.SetColumn("RiverCrossings", "A", "DepthMin", "-1.5");
		     // A success percentage of 140 is kept, so there is no ceiling of 100 at load time.
		     D.SetColumn("RiverCrossings", "A", "CaulkSuccessPercent", "140.0");
		     D.SetColumn("RiverCrossings", "A", "WidthMax", "-8.0");
		     // The surface is given by its enum name and stored as a number: Rocky as 2 and Muddy
		     // as 1. The name must match in case, as a later case with a lower-case name shows.
		     D.SetColumn("RiverCrossings", "A", "Surface", R"("Rocky")");
		     D.SetColumn("RiverCrossings", "B", "MaxPelts", "6");
		     D.SetColumn("RiverCrossings", "B", "Surface", R"("Muddy")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Rows are fetched by name, so this check does not depend on where A and B stand in
		     // the loaded table.
		     const RiverCrossingsRow& A = Named(Db.RiverCrossings, "A");
		     EXPECT_EQ(A.MaxPelts, 0);
		     EXPECT_EQ(A.DepthMin, -1.5f);
		     EXPECT_EQ(A.CaulkSuccessPercent, 140.0f);
		     EXPECT_EQ(A.WidthMax, -8.0f);
		     EXPECT_EQ(A.Surface, 2);
		     EXPECT_EQ(Named(Db.RiverCrossings, "B").MaxPelts, 6);
		     EXPECT_EQ(Named(Db.RiverCrossings, "B").Surface, 1);
	     }},
	    {"MaxPeltsWithFractionFails", [](FDoc& D) { D.SetColumn("RiverCrossings", "A", "MaxPelts", "3.0"); },
	     "RiverCrossings", "MaxPelts"},
	    {"DepthMaxAsIntegerFails", [](FDoc& D) { D.SetColumn("RiverCrossings", "A", "DepthMax", "2"); },
	     "RiverCrossings", "DepthMax"},
	    {"SurfaceInOtherCaseFails", [](FDoc& D) { D.SetColumn("RiverCrossings", "A", "Surface", R"("rocky")"); },
	     "RiverCrossings", "Surface"},
	    {"SurfaceAsNumberFails", [](FDoc& D) { D.SetColumn("RiverCrossings", "A", "Surface", "1"); }, "RiverCrossings",
	     "Surface"},
	    {"CurrentRangesClampThePercentAndSortByItThenTheCurrent",
	     [](FDoc& D)
	     {
		     // The percentage is part of the key and is clamped to 0 to 100: 150 gives 100 and -20
		     // gives 0. Text that is no number, such as abc, gives 0 as well instead of failing,
		     // and a third key part is ignored.
		     D.SetTable("RiverCurrentRanges", R"({"150#Fast": {}, "-20#Still": {}, "abc#Moderate": {}, "50#Fast": {},
		                                          "50#Slow": {}, "60#Rapid#more": {}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The two rows at 0 come from -20#Still and abc#Moderate, and both are kept. At 50,
		     // Slow with value 1 goes before Fast with value 3, although Fast was written first.
		     EXPECT_EQ(Tuples(Db.RiverCurrentRanges, &RiverCurrentRangesRow::Percent, &RiverCurrentRangesRow::Current),
		               (std::vector<P>{{0, 0}, {0, 2}, {50, 1}, {50, 3}, {60, 4}, {100, 3}}));
	     }},
	    {"CurrentRangeWithoutHashFails", [](FDoc& D) { D.SetRow("RiverCurrentRanges", "50", "{}"); },
	     "RiverCurrentRanges", ""},
	    {"CurrentRangeEndingInItsOnlyHashFails", [](FDoc& D) { D.SetRow("RiverCurrentRanges", "50#", "{}"); },
	     "RiverCurrentRanges", ""},
	    {"CurrentRangeInOtherCaseFails", [](FDoc& D) { D.SetRow("RiverCurrentRanges", "50#fast", "{}"); },
	     "RiverCurrentRanges", ""},
	    {"CurrentRangeThatIsNoObjectFails", [](FDoc& D) { D.SetRow("RiverCurrentRanges", "50#Fast", "[]"); },
	     "RiverCurrentRanges", ""},
	    {"FordFiltersSortByOutcomeAndKeepNegatives",
	     [](FDoc& D)
	     {
		     // WashAway is added before Stuck, but its enum value of 3 is higher, so the sort has
		     // to put it last.
		     CopyRow(D, "RiverFordFilters", "Success", "WashAway");
		     CopyRow(D, "RiverFordFilters", "Success", "Stuck");
		     // Filter numbers have no floor. The negative base and clip depth must arrive as
		     // written, and so must the caulk bias below.
		     D.SetColumn("RiverFordFilters", "WashAway", "Base", "-0.5");
		     D.SetColumn("RiverFordFilters", "WashAway", "ClipDepthMax", "-4.0");
		     D.SetColumn("RiverCaulkFilters", "Overturn", "BiasCurrentMin", "-2.0");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The outcomes 0 to 3 occur once each, so a row's index equals its outcome here. That
		     // is why the next checks can read WashAway at index 3.
		     EXPECT_EQ(Column(Db.RiverFordFilters, &RiverFordFiltersRow::Outcome), (std::vector<int32>{0, 1, 2, 3}));
		     EXPECT_EQ(Db.RiverFordFilters[3].Base, -0.5f);
		     EXPECT_EQ(Db.RiverFordFilters[3].ClipDepthMax, -4.0f);
		     // Caulking has its own, shorter set of outcomes, in which Overturn is 1. A ford
		     // outcome such as TipOver is rejected as a key of this table.
		     EXPECT_EQ(Column(Db.RiverCaulkFilters, &RiverCaulkFiltersRow::Outcome), (std::vector<int32>{0, 1}));
		     EXPECT_EQ(Db.RiverCaulkFilters[1].BiasCurrentMin, -2.0f);
	     }},
	    {"CaulkFilterOfAFordOutcomeFails", [](FDoc& D) { CopyRow(D, "RiverCaulkFilters", "Success", "TipOver"); },
	     "RiverCaulkFilters", ""},
	    {"DisplayNamesKeyedByTheirOwnEnums",
	     [](FDoc& D)
	     {
		     // Rocky is written before Firm and must load after it, since rows sort by enum value
		     // and not by document order.
		     D.SetTable("RiverSurfaceDisplayNames",
		                R"({"Rocky": {"DisplayName": "Rocky bed"}, "Firm": {"DisplayName": "Firm bed"}})");
		     D.SetTable("RiverCurrentDisplayNames",
		                R"({"Rapid": {"DisplayName": "Rapids"}, "Still": {"DisplayName": "Still water"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using S = std::tuple<int32, std::string>;
		     // The key member of the surface names is called Current, but it holds a surface
		     // value: 0 for Firm and 2 for Rocky.
		     EXPECT_EQ(Tuples(Db.RiverSurfaceDisplayNames, &RiverSurfaceDisplayNamesRow::Current,
		                      &RiverSurfaceDisplayNamesRow::DisplayName),
		               (std::vector<S>{{0, "Firm bed"}, {2, "Rocky bed"}}));
		     // The same two positions hold current values here, 0 for Still and 4 for Rapid. The
		     // two enums are not interchangeable, so a surface name used as a key in this table
		     // fails.
		     EXPECT_EQ(Tuples(Db.RiverCurrentDisplayNames, &RiverCurrentDisplayNamesRow::Current,
		                      &RiverCurrentDisplayNamesRow::DisplayName),
		               (std::vector<S>{{0, "Still water"}, {4, "Rapids"}}));
	     }},
	    {"CurrentDisplayNameOfASurfaceFails",
	     [](FDoc& D) { D.SetRow("RiverCurrentDisplayNames", "Rocky", R"({"DisplayName": ""})"); },
	     "RiverCurrentDisplayNames", ""},
	    {"LocationCrossingsFloorTheSection",
	     [](FDoc& D)
	     {
		     // The section is part of the key and has a floor of 0, so B#-1 becomes section 0 of
		     // location B.
		     D.SetTable("LocationRiverCrossings", R"({"B#-1": {"RiverCrossing": "B"}, "A#3": {"RiverCrossing": "A"},
		                                              "A#0": {"RiverCrossing": "B"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, int32, int32>;
		     // Rows sort by location and then by section. A#0 therefore moves ahead of A#3, and
		     // the floored B#-1, written first, comes last as 1, 0, 1.
		     EXPECT_EQ(Tuples(Db.LocationRiverCrossings, &LocationRiverCrossingsRow::Location,
		                      &LocationRiverCrossingsRow::Section, &LocationRiverCrossingsRow::RiverCrossing),
		               (std::vector<T>{{0, 0, 1}, {0, 3, 0}, {1, 0, 1}}));
	     }},
	    {"LocationCrossingOfUnknownLocationFails",
	     [](FDoc& D) { D.SetRow("LocationRiverCrossings", "Z#1", R"({"RiverCrossing": "A"})"); },
	     "LocationRiverCrossings", ""},
	    {"LocationCrossingOfUnknownCrossingFails",
	     [](FDoc& D) { D.SetColumn("LocationRiverCrossings", "A#0", "RiverCrossing", R"("Z")"); },
	     "LocationRiverCrossings", "RiverCrossing"},
	};
} // namespace

// The whole array is handed over, so a new entry above needs no further line here.
TABLE_CASES(RiverCrossingTables, RiverCases);
