// The generic reader over its own test tables (Tests/GameDB/Schema), which hold every key kind, column kind, rule
// and special kind: what holds here holds for every table of the game database.

#include "GameDB/Generated/TestGameDB.h"
#include "GameDBTestDocument.h"

#include <cstddef>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace GameDBTest;

namespace
{
	// Edits a small sample document of test tables, loads it into a test record, then compares the
	// stored rows, or the table, row, column and reason that the diagnostics give for a failure.
	// gtest builds a new fixture for each test, so edits to the document do not reach the next
	// test. Within one test they add up, and the record keeps what earlier loads left in it,
	// including loads that failed. Tests that need independent cases therefore copy the document
	// first, and some also load into a new record.
	class GameDBFrame : public testing::Test
	{
	protected:
		FGameDBTestDocument Doc = FGameDBTestDocument::FromFile(
		    std::string(TREKWOOD_SOURCE_DIR) +
		    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/GameDB/Generated/TestGameDB.json");
		// Several loads in one test share this record, so a check after a failed load may see rows
		// from the load before it.
		std::unique_ptr<FTestGameDB> Db = std::make_unique<FTestGameDB>();
		FGameDBLoadDiagnostics Diagnostics;

		// The flag switches the row sort to its variant without an index buffer; tests that care
		// about row order load both ways and expect identical rows.
		bool Load(bool bWithoutIndexBuffer = false)
		{
			FGameDBLoadOptions Options;
			Options.bSortWithoutIndexBuffer = bWithoutIndexBuffer;
			return Doc.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics, &Options);
		}
		// Takes raw text, for input that editing the parsed document does not produce, such as a
		// table name repeated at the end or very deep nesting. The text goes in as a C string, so
		// it ends at its first NUL byte.
		bool LoadText(const std::string& Text)
		{
			return LoadGameDBRecordFromJson(Text.c_str(), GetTestCatalogue(), Db.get(), &Diagnostics);
		}
		// The "Names" row "A" with one column replaced.
		bool LoadNamesColumn(const char* Column, const char* Json)
		{
			// The edit stays in the shared document, so a series of calls on one column replaces
			// the previous value instead of starting from the sample.
			Doc.SetColumn("Names", "A", Column, Json);
			return Load();
		}
	};

	struct FColumnCase
	{
		const char* Column;
		// Raw JSON text, so a string value carries its own quotes: "\"3\"" is a string and "3" a
		// number.
		const char* Json;
		bool bLoads;
		// Left null for cases that must fail to load.
		std::function<bool(const NamesRow&)> Check;
	};
} // namespace

TEST_F(GameDBFrame, SampleLoads)
{
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	// Other tests lean on these sample sizes: two rows in "Names", with "A" at index 0 and "B" at
	// index 1, and two in "Later".
	EXPECT_EQ(Db->Names.size(), 2u);
	EXPECT_EQ(Db->Combos.size(), 2u);
	EXPECT_EQ(Db->Later.size(), 2u);
}

TEST_F(GameDBFrame, ColumnKindsAndRules)
{
	const float Inf = std::numeric_limits<float>::infinity();
	// Integer columns accept only integer tokens in 32-bit range, so 3.0 and 1e2 fail, while
	// values outside a column's rule are adjusted: Hour 30 becomes 23 and Year 1750 becomes 1800.
	// Float columns need a fraction or exponent, so a plain 1 fails. Flag is true above zero. Enum
	// names match exactly and are stored by value, May as 4. Shape text separates its rows by '|':
	// "_**|**_" is 3 wide and 2 high, its cells fill the bits row by row from the lowest, and
	// cells 1 to 4 are set, giving 0x1E.
	const std::vector<FColumnCase> Cases = {
	    {"Count", "3", true, [](const NamesRow& R) { return R.Count == 3; }},
	    {"Count", "-2147483648", true, [](const NamesRow& R) { return R.Count == std::numeric_limits<int32>::min(); }},
	    {"Count", "2147483647", true, [](const NamesRow& R) { return R.Count == std::numeric_limits<int32>::max(); }},
	    {"Count", "2147483648", false, nullptr},
	    {"Count", "3.0", false, nullptr},
	    {"Count", "1e2", false, nullptr},
	    {"Count", "\"3\"", false, nullptr},
	    {"Count", "true", false, nullptr},
	    {"Count", "[3]", false, nullptr},
	    {"Count", "{}", false, nullptr},
	    {"NonNeg", "-5", true, [](const NamesRow& R) { return R.NonNeg == 0; }},
	    {"NonNeg", "7", true, [](const NamesRow& R) { return R.NonNeg == 7; }},
	    {"Hour", "-2", true, [](const NamesRow& R) { return R.Hour == 0; }},
	    {"Hour", "30", true, [](const NamesRow& R) { return R.Hour == 23; }},
	    {"Hour", "12", true, [](const NamesRow& R) { return R.Hour == 12; }},
	    {"Year", "1750", true, [](const NamesRow& R) { return R.Year == 1800; }},
	    {"Year", "1801", true, [](const NamesRow& R) { return R.Year == 1801; }},
	    {"Ratio", "1", false, nullptr},
	    {"Ratio", "1.0", true, [](const NamesRow& R) { return R.Ratio == 1.0f; }},
	    {"Ratio", "1e2", true, [](const NamesRow& R) { return R.Ratio == 100.0f; }},
	    {"Ratio", "-0.5", true, [](const NamesRow& R) { return R.Ratio == -0.5f; }},
	    {"Ratio", "0.1", true, [](const NamesRow& R) { return R.Ratio == 0.1f; }},
	    // An integer beyond 64 bits is a double.
	    {"Ratio", "123456789012345678901234567890", true, [](const NamesRow& R) { return R.Ratio > 1e29f; }},
	    {"Ratio", "1e300", true, [Inf](const NamesRow& R) { return R.Ratio == Inf; }},
	    {"FNonNeg", "-0.5", true, [](const NamesRow& R) { return R.FNonNeg == 0.0f; }},
	    {"FAtLeast", "0.05", true, [](const NamesRow& R) { return R.FAtLeast == 0.1f; }},
	    {"FAtLeast", "2.5", true, [](const NamesRow& R) { return R.FAtLeast == 2.5f; }},
	    {"FClamp", "2.0", true, [](const NamesRow& R) { return R.FClamp == 1.0f; }},
	    {"FClamp", "-1.0", true, [](const NamesRow& R) { return R.FClamp == 0.0f; }},
	    {"Flag", "2", true, [](const NamesRow& R) { return R.bFlag; }},
	    {"Flag", "1", true, [](const NamesRow& R) { return R.bFlag; }},
	    {"Flag", "0", true, [](const NamesRow& R) { return !R.bFlag; }},
	    {"Flag", "-1", true, [](const NamesRow& R) { return !R.bFlag; }},
	    {"Flag", "true", false, nullptr},
	    {"Flag", "1.0", false, nullptr},
	    {"Text", "\"a\\u0000b\"", true, [](const NamesRow& R) { return R.Text == std::string("a\0b", 3); }},
	    {"Text", "\"caf\\u00e9\"", true, [](const NamesRow& R) { return R.Text == "caf\xC3\xA9"; }},
	    {"Text", "3", false, nullptr},
	    {"Text", "null", false, nullptr},
	    {"Month", "\"May\"", true, [](const NamesRow& R) { return R.Month == 4; }},
	    {"Month", "\"may\"", false, nullptr},
	    {"Month", "\" May\"", false, nullptr},
	    {"Month", "4", false, nullptr},
	    {"Shape", "\"_**|**_\"", true,
	     [](const NamesRow& R) { return R.Shape.Width == 3 && R.Shape.Height == 2 && R.Shape.Bits[0] == 0x1Eu; }},
	    {"Shape", "\"*x\"", false, nullptr},
	    {"Shape", "\"\"", false, nullptr},
	};
	for (const FColumnCase& Case : Cases)
	{
		// Copying the untouched sample keeps a bad value in one case from failing the next.
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetColumn("Names", "A", Case.Column, Case.Json);
		// A new record for each case means a value left by an earlier success cannot satisfy this
		// check.
		auto Record = std::make_unique<FTestGameDB>();
		const bool bLoaded = Fresh.LoadRecord(GetTestCatalogue(), Record.get(), &Diagnostics);
		EXPECT_EQ(bLoaded, Case.bLoads) << Case.Column << " = " << Case.Json << ": " << Diagnostics.Describe();
		// Both conditions matter: a case that loads against expectation has no Check, and calling
		// an empty std::function throws.
		if (bLoaded && Case.bLoads)
		{
			EXPECT_TRUE(Case.Check(Record->Names[0])) << Case.Column << " = " << Case.Json;
		}
		if (!bLoaded)
		{
			// A rejected value must be located completely: table, row key and the column that was
			// edited.
			EXPECT_EQ(Diagnostics.Table, "Names");
			EXPECT_EQ(Diagnostics.RowKey, "A");
			EXPECT_EQ(Diagnostics.Column, Case.Column);
		}
	}
}


// A float column beyond a float's range loads as the narrowing gives it, and the diagnostics name each such number
// after its rule: a clamp or a lower bound that keeps it finite leaves nothing to name.
TEST_F(GameDBFrame, NumbersThatLoadAsInfinityAreNamed)
{
	const float Inf = std::numeric_limits<float>::infinity();
	// Stored is the value after the column's rule has run. Note is only the end of the message;
	// the part naming table, row and column is put in front of it below.
	struct FCase
	{
		const char* Column;
		const char* Json;
		float Stored;
		const char* Note; // nullptr: none
	};
	// 3.4028234663852886e38 is exactly the largest float, so it marks the last value that stays
	// finite. -1e39 in FNonNeg becomes 0 and 1e39 in FClamp becomes 1, so neither gets a note
	// although both exceed a float's range. The notes print the parsed number, hence 1e+39 for
	// 1e39.
	const FCase Cases[] = {
	    {"Ratio", "1e39", Inf, "1e+39 is beyond the range of a float and loads as infinity"},
	    {"Ratio", "-1e39", -Inf, "-1e+39 is beyond the range of a float and loads as minus infinity"},
	    {"Ratio", "3.4028234663852886e38", std::numeric_limits<float>::max(), nullptr},
	    {"FAtLeast", "1e300", Inf, "1e+300 is beyond the range of a float and loads as infinity"},
	    {"FNonNeg", "-1e39", 0.0f, nullptr},
	    {"FClamp", "1e39", 1.0f, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetColumn("Names", "A", Case.Column, Case.Json);
		auto Record = std::make_unique<FTestGameDB>();
		ASSERT_TRUE(Fresh.LoadRecord(GetTestCatalogue(), Record.get(), &Diagnostics)) << Diagnostics.Describe();
		const NamesRow& Row = Record->Names[0];
		// The comparisons go through std::string because comparing the char pointers would compare
		// addresses. Any name not listed falls through to FClamp, so a case for another column
		// needs its own branch here.
		const float Stored = std::string(Case.Column) == "Ratio"      ? Row.Ratio
		                     : std::string(Case.Column) == "FAtLeast" ? Row.FAtLeast
		                     : std::string(Case.Column) == "FNonNeg"  ? Row.FNonNeg
		                                                              : Row.FClamp;
		EXPECT_EQ(Stored, Case.Stored) << Case.Column << " = " << Case.Json;
		const std::vector<std::string> Expected =
		    Case.Note ? std::vector<std::string>{"table \"Names\", row \"A\", column \"" + std::string(Case.Column) +
		                                         "\": " + Case.Note}
		              : std::vector<std::string>{};
		// Comparing the whole list also catches surplus notes: a case without a Note expects it to
		// be empty.
		EXPECT_EQ(Diagnostics.NonFiniteNumbers, Expected) << Case.Column << " = " << Case.Json;
	}

	// Every one is named, in document order, and a later load starts a list of its own.
	Doc.SetColumn("Names", "B", "Ratio", "2e40");
	// A second table is involved so that the expected list covers order across tables as well as
	// the row named in each note.
	Doc.SetColumn("Numbers", "1", "Value", "-5e38");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Diagnostics.NonFiniteNumbers,
	          (std::vector<std::string>{
	              "table \"Names\", row \"B\", column \"Ratio\": 2e+40 is beyond the range of a float and loads as "
	              "infinity",
	              "table \"Numbers\", row \"1\", column \"Value\": -5e+38 is beyond the range of a float and loads as "
	              "minus infinity"}));
	EXPECT_EQ(Db->Names[1].Ratio, Inf);
	// Finite values go back into both columns, so an entry still in the list after this load could
	// only come from the previous one.
	Doc.SetColumn("Names", "B", "Ratio", "2.0").SetColumn("Numbers", "1", "Value", "0.5");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_TRUE(Diagnostics.NonFiniteNumbers.empty());
}
TEST_F(GameDBFrame, EnumListsSplitAtEverySpace)
{
	// Each single space ends a piece, and an empty or unknown piece is stored as 0 instead of
	// failing the load. Two spaces between names therefore give {1, 0, 2}, and a leading space
	// gives {0, 1}. Nothing is added after a trailing space: "Athletic " gives {1}, a lone space
	// {0} and the empty string no entries.
	const std::vector<std::pair<const char*, std::vector<int32>>> Cases = {
	    {"\"Athletic Brilliant\"", {1, 2}},
	    {"\"Athletic  Brilliant\"", {1, 0, 2}},
	    {"\" Athletic\"", {0, 1}},
	    {"\"Athletic \"", {1}},
	    {"\"\"", {}},
	    {"\" \"", {0}},
	    {"\"Nope Kind\"", {0, 10}},
	    {"\"Resilient\"", {33}},
	};
	for (const auto& [Json, Expected] : Cases)
	{
		ASSERT_TRUE(LoadNamesColumn("Traits", Json)) << Json << ": " << Diagnostics.Describe();
		EXPECT_EQ(Db->Names[0].Traits, Expected) << Json;
	}
	// Leniency covers only the names inside the string; a value that is not a string still fails.
	EXPECT_FALSE(LoadNamesColumn("Traits", "1"));
}

TEST_F(GameDBFrame, NumberKeysReadLikeAtoiAndSaturate)
{
	// Leading blanks and a sign are accepted, reading stops at the first character that is no
	// digit, and text without digits gives 0. Values beyond 32 bits stop at the nearest limit:
	// 2147483648 is stored as 2147483647. The doubled backslashes leave \t and \n as JSON escapes,
	// so that key really begins with a space, a tab and a newline.
	const std::vector<std::tuple<const char*, int32, int32>> Cases = {
	    // member name, stored under "values below 0 are stored as 0", stored as read
	    {"007", 7, 7},
	    {"-5", 0, -5},
	    {"abc", 0, 0},
	    {"12abc", 12, 12},
	    {" \\t\\n42", 42, 42},
	    {"+3", 3, 3},
	    {"", 0, 0},
	    {"2147483647", 2147483647, 2147483647},
	    {"2147483648", 2147483647, 2147483647},
	    {"99999999999999999999", 2147483647, 2147483647},
	    {"-2147483648", 0, std::numeric_limits<int32>::min()},
	    {"-99999999999999999999", 0, std::numeric_limits<int32>::min()},
	};
	for (const auto& [Name, NonNegative, AsRead] : Cases)
	{
		FGameDBTestDocument Fresh = Doc;
		// The same key text goes into two tables that differ in their rule: "Numbers" raises
		// negative keys to 0, "Signed" keeps them. With one row each, index 0 is the row under
		// test.
		Fresh.SetTable("Numbers", (std::string("{\"") + Name + "\": {\"Value\": 1.0}}").c_str());
		Fresh.SetTable("Signed", (std::string("{\"") + Name + "\": {\"Scale\": 1.0}}").c_str());
		// "Quality" refers to "Signed" by number, and that table now holds a single row. Both
		// links must name its key as read, or the load would fail on the reference instead of
		// testing the key.
		Fresh.SetColumn("Links", "A", "Quality", std::to_string(AsRead).c_str());
		Fresh.SetColumn("Links", "B", "Quality", std::to_string(AsRead).c_str());
		ASSERT_TRUE(Fresh.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics)) << Name << Diagnostics.Describe();
		EXPECT_EQ(Db->Numbers[0].Name, NonNegative) << Name;
		EXPECT_EQ(Db->Signed[0].Name, AsRead) << Name;
	}
}

TEST_F(GameDBFrame, RowsSortStablyByTheirKeyOrder)
{
	Doc.SetTable("Signed", R"({"2": {"Scale": 2.0}, "-1": {"Scale": -1.0}, "0": {"Scale": 0.0}})");
	Doc.SetTable("Numbers", R"({"3000000000": {"Value": 1.0}, "5": {"Value": 2.0}})");
	// The repeated "A" and the non-ASCII key are deliberate: one shows that the sort is stable,
	// the other that bytes compare as unsigned.
	Doc.SetTable("Names", R"({"B": {}, "A": {}, "AB": {}, "\u00e9": {}, "z": {}, "A": {}})");
	for (const char* Key : {"B", "AB", "\u00e9", "z"})
	{
		Doc.SetRow("Names", Key, R"({"Text": "", "Count": 0, "NonNeg": 0, "Hour": 0, "Year": 0, "Ratio": 0.0,
			"FNonNeg": 0.0, "FAtLeast": 0.0, "FClamp": 0.0, "Flag": 0, "Month": "January", "Traits": "", "Shape": "*"})");
	}
	// The two "A" rows tell their document order by Count.
	auto& Names = Doc.Json()["Names"];
	int32 Count = 0;
	// Lookup by name cannot tell the two "A" members apart, so the rows are filled by walking the
	// members. Each gets a copy of row "B" and its document position as Count: B 0, A 1, AB 2, é
	// 3, z 4, A 5.
	for (auto It = Names.MemberBegin(); It != Names.MemberEnd(); ++It)
	{
		// rapidjson assignment moves its source, so the row is first copied with the document's
		// allocator; otherwise "B" would be emptied by the first assignment.
		It->value = rapidjson::Value(Doc.Json()["Names"]["B"], Doc.Json().GetAllocator());
		It->value["Count"].SetInt(Count++);
	}
	Doc.SetColumn("Links", "A", "Quality", "2");
	Doc.SetColumn("Links", "B", "Quality", "-1");
	for (const bool bWithoutBuffer : {false, true})
	{
		ASSERT_TRUE(Load(bWithoutBuffer)) << Diagnostics.Describe();
		std::vector<std::pair<std::string, int32>> Got;
		for (const NamesRow& Row : Db->Names)
		{
			Got.emplace_back(Row.Name, Row.Count);
		}
		// "AB" follows its prefix "A", and the two "A" rows keep document order, 1 before 5. The é
		// key starts with byte 0xC3 and comes last; compared as signed char it would come first.
		const std::vector<std::pair<std::string, int32>> Expected = {{"A", 1}, {"A", 5}, {"AB", 2},
		                                                             {"B", 0}, {"z", 4}, {"\xC3\xA9", 3}};
		EXPECT_EQ(Got, Expected);
		ASSERT_EQ(Db->Signed.size(), 3u);
		EXPECT_EQ(Db->Signed[0].Name, -1);
		EXPECT_EQ(Db->Signed[1].Name, 0);
		EXPECT_EQ(Db->Signed[2].Name, 2);
		// Unsigned order: 3000000000 saturates to 2147483647, which is still after 5.
		EXPECT_EQ(Db->Numbers[0].Name, 5);
		// References are resolved against the sorted rows.
		EXPECT_EQ(Db->Links[0].Quality, 2);
		// Key -1 sorts to the front of "Signed", so the stored reference is row 0 and not the
		// number written in the document.
		EXPECT_EQ(Db->Links[1].Quality, 0);
	}
}

TEST_F(GameDBFrame, EnumAndRowKeys)
{
	// "Links" stores its "Pace" column ahead of the key; reading must follow the row's own layout.
	static_assert(offsetof(LinksRow, Pace) < offsetof(LinksRow, Name));
	// These asserts hold the premise of the test at compile time: if the generated layout changed,
	// the loads below could pass without covering a column stored before its key.
	static_assert(offsetof(LinksRow, Name) < offsetof(LinksRow, Quality));
	Doc.SetTable("Kinds", R"({"Zen": {"Label": "z"}, "Steady": {"Label": "s"}})");
	Doc.SetColumn("Links", "A", "Pace", "\"Zen\"");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->Kinds[0].Pace, 0);
	// Kinds rows hold the enum's value, Steady 0 and Zen 4, and sort by it.
	EXPECT_EQ(Db->Kinds[1].Pace, 4);
	// The same name in "Links" becomes a row index of "Kinds": Zen is row 1 there, although its
	// enum value is 4.
	EXPECT_EQ(Db->Links[0].Pace, 1);

	// Key names match exactly, so a different case or a trailing space fails. A "Links" key must
	// also name a row of "Names", which neither "Q" nor "a" does.
	const std::vector<std::pair<const char*, const char*>> Failing = {
	    {"Kinds", R"({"zen": {"Label": ""}})"},
	    {"Kinds", R"({"Zen ": {"Label": ""}})"},
	    {"Links", R"({"Q": {"Pace": "Steady", "Quality": 0}})"},
	    {"Links", R"({"a": {"Pace": "Steady", "Quality": 0}})"},
	};
	for (const auto& [Table, Json] : Failing)
	{
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetTable(Table, Json);
		EXPECT_FALSE(Fresh.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics)) << Json;
		EXPECT_EQ(Diagnostics.Table, Table);
		// The fault lies in the key itself, so no column may be reported, not even one left over
		// from an earlier load.
		EXPECT_TRUE(Diagnostics.Column.empty());
	}
}

TEST_F(GameDBFrame, CompositeKeysSplitAtHash)
{
	// The defaults let a failing case list just its name and false.
	struct FCase
	{
		const char* Name = "";
		bool bLoads = false;
		const char* Label = "";
		int32 Level = 0;
		int32 Month = 0;
		int32 Owner = 0;
		bool bPositive = false;
	};
	// A key holds five parts: label, level, month, a row of "Names" and a number stored as a flag.
	// Level is read as a number and raised to at least 1, so 0 and abc both give 1. The flag is
	// true above zero, so -1 gives false. Text after the fifth part is ignored, but a missing or
	// empty part fails, as do an unknown month and an unknown row.
	const std::vector<FCase> Cases = {
	    {"x#3#May#B#1", true, "x", 3, 4, 1, true},
	    {"x#0#May#A#0", true, "x", 1, 4, 0, false},
	    {"x#3#May#A#1#junk#more", true, "x", 3, 4, 0, true},
	    {"x#abc#December#A#2", true, "x", 1, 11, 0, true},
	    {"x#3#May#A#-1", true, "x", 3, 4, 0, false},
	    {"x#3#May#A", false},
	    {"x#3#May#A#", false},
	    {"#3#May#A#1", false},
	    {"x##May#A#1", false},
	    {"x#3#Mai#A#1", false},
	    {"x#3#May#Q#1", false},
	    {"x", false},
	    {"", false},
	};
	for (const FCase& Case : Cases)
	{
		FGameDBTestDocument Fresh = Doc;
		// The raw string starts with the quote that closes the key, so a case name is spliced in
		// as it stands and must not need JSON escaping.
		Fresh.SetTable(
		    "Combos", (std::string("{\"") + Case.Name + R"(": {"Variant_Name": "A", "Variant_Visual": "A"}})").c_str());
		const bool bLoaded = Fresh.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics);
		EXPECT_EQ(bLoaded, Case.bLoads) << Case.Name << ": " << Diagnostics.Describe();
		if (bLoaded && Case.bLoads)
		{
			const CombosRow& Row = Db->Combos[0];
			EXPECT_EQ(Row.Label, Case.Label) << Case.Name;
			EXPECT_EQ(Row.Level, Case.Level) << Case.Name;
			EXPECT_EQ(Row.Month, Case.Month) << Case.Name;
			EXPECT_EQ(Row.Owner, Case.Owner) << Case.Name;
			EXPECT_EQ(Row.bPositive, Case.bPositive) << Case.Name;
		}
		else if (!bLoaded)
		{
			EXPECT_EQ(Diagnostics.Table, "Combos");
			// The whole member name is reported, not the part that failed.
			EXPECT_EQ(Diagnostics.RowKey, Case.Name);
		}
	}
}

TEST_F(GameDBFrame, KeysEndAtAnEscapedNul)
{
	Doc.SetTable("Later", R"({"C\u0000tail": {}, "A": {}})");
	Doc.SetTable("Links", R"({"A\u0000x": {"Pace": "Steady", "Quality": 0}})");
	Doc.SetColumn("Forward", "A", "Unlock", R"("C\u0000y")");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->Later[1].Name, "C");
	EXPECT_EQ(Db->Links[0].Name, 0);
	// The referring text is cut in the same way: "C\0y" finds "C", which sorts after "A" and is
	// row 1.
	EXPECT_EQ(Db->Forward[0].Unlock, 1);
}

TEST_F(GameDBFrame, ColumnsAreFoundByNameAndTheFirstOfARepeatedNameCounts)
{
	// Reordered columns, an extra member and a repeated column in one row.
	Doc.SetRow("Names", "A", R"({"Shape": "*", "Comment": 1, "Traits": "", "Month": "March", "Flag": 1,
		"FClamp": 0.0, "FAtLeast": 0.0, "FNonNeg": 0.0, "Ratio": 0.0, "Year": 0, "Hour": 0, "NonNeg": 0,
		"Count": 1, "Text": "first", "Count": 2, "Text": 3})");
	// The second "Text" is a number, which a string column rejects, so a successful load also
	// shows that the later duplicate is not checked.
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->Names[0].Count, 1);
	EXPECT_EQ(Db->Names[0].Text, "first");
	EXPECT_EQ(Db->Names[0].Month, 2);
	EXPECT_EQ(Db->Names[1].Month, 0); // the next row is read normally after the hints changed
}

TEST_F(GameDBFrame, TheFirstOfARepeatedTableCounts)
{
	std::string Text = Doc.Text();
	// The second "Names" is an array, which would be refused if it were read. Inserting one
	// character before the end relies on the text ending in the closing brace, with nothing after
	// it.
	Text.insert(Text.size() - 1, R"(,"Names": [])");
	ASSERT_TRUE(LoadText(Text)) << Diagnostics.Describe();
	EXPECT_EQ(Db->Names.size(), 2u);
}

TEST_F(GameDBFrame, ShapesOfTables)
{
	struct FCase
	{
		const char* Table;
		const char* Json;
		const char* Reason;
	};
	// An ordinary table must be an object holding at least one row, and each row must be an
	// object. "GlobalSingle" has no row keys: its object is the row itself, so columns wrapped in
	// a member "X" count as missing.
	const std::vector<FCase> Cases = {
	    {"Names", "{}", "the table has no rows"},
	    {"Names", "[]", "the table is not an object"},
	    {"Names", R"({"A": 1})", "the row is not an object"},
	    {"Names", R"({"A": []})", "the row is not an object"},
	    {"GlobalSingle", "{}", "missing column"},
	    {"GlobalSingle", "[]", "the table is not an object"},
	    {"GlobalSingle", R"({"X": {"Value": 1, "Name": "A", "Text": ""}})", "missing column"},
	};
	for (const FCase& Case : Cases)
	{
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetTable(Case.Table, Case.Json);
		EXPECT_FALSE(Fresh.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics)) << Case.Table << Case.Json;
		EXPECT_EQ(Diagnostics.Table, Case.Table);
		EXPECT_EQ(Diagnostics.Reason, Case.Reason) << Case.Json;
	}
	// Rows of a table with no column besides the key may be empty objects.
	Doc.SetTable("Later", R"({"A": {}, "Z": {"Ignored": true}})");
	EXPECT_TRUE(Load()) << Diagnostics.Describe();
}

TEST_F(GameDBFrame, DocumentFailuresChangeNothing)
{
	// These cover empty and blank text, roots that are no object, an object without tables, an
	// unclosed object, content after the end, a byte order mark, a comment, NaN and a trailing
	// comma.
	const std::vector<std::string> Texts = {
	    "",
	    " ",
	    "[]",
	    "{}",
	    "null",
	    "{\"Names\": {}",
	    Doc.Text() + " x",
	    Doc.Text() + "{}",
	    "\xEF\xBB\xBF" + Doc.Text(),
	    "/* c */" + Doc.Text(),
	    R"({"Names": {"A": {"Ratio": NaN}}})",
	    R"({"Names": {"A": {"Ratio": 1.0,}}})",
	};
	// The record starts out filled because an empty one could not show a change. The last two
	// texts contain a "Names" table with one row, so a loader that stored rows before the whole
	// text had parsed would no longer leave two.
	FTestGameDB Filled;
	ASSERT_TRUE(Doc.LoadRecord(GetTestCatalogue(), &Filled));
	for (const std::string& Text : Texts)
	{
		FTestGameDB Record = Filled;
		EXPECT_FALSE(LoadGameDBRecordFromJson(Text.c_str(), GetTestCatalogue(), &Record)) << Text.substr(0, 40);
		EXPECT_EQ(Record.Names.size(), 2u);
		EXPECT_EQ(Record.Later.size(), 2u);
	}
	// A null text must be reported as a failed load, not dereferenced.
	EXPECT_FALSE(LoadGameDBRecordFromJson(nullptr, GetTestCatalogue(), Db.get()));
	// The document ends at the first NUL byte.
	const std::string WithNul = Doc.Text() + std::string("\0 junk", 6);
	EXPECT_TRUE(LoadGameDBRecordFromJson(WithNul.c_str(), GetTestCatalogue(), Db.get()));
}

TEST_F(GameDBFrame, DeepNestingIsParsedWithoutRecursion)
{
	// A parser that called itself once per bracket would need 200000 nested calls and could
	// exhaust the stack.
	const std::string Deep = std::string(200000, '[') + std::string(200000, ']');
	// A plain 0 goes in first as a marker, and the nested arrays are then spliced over it in the
	// text. The table does not read this member, so the load should skip it.
	Doc.SetColumn("Later", "A", "Ignored", "0");
	std::string Text = Doc.Text();
	// The marker matches only if the document is written without a space after the colon;
	// otherwise find returns npos and replace throws.
	const std::string Marker = "\"Ignored\":0";
	Text.replace(Text.find(Marker), Marker.size(), "\"Ignored\":" + Deep);
	EXPECT_TRUE(LoadText(Text)) << Diagnostics.Describe();
	const std::string Unclosed = std::string(200000, '[');
	EXPECT_FALSE(LoadText(Unclosed));
}

TEST_F(GameDBFrame, SingleRowTablesOverwriteOnlyWhatTheyRead)
{
	// A new record starts with 5 here, so the 0 below must come from the load: -3 is raised to the
	// column's lower bound.
	EXPECT_EQ(FTestGameDB().GlobalSingle.Value, 5);
	Doc.SetTable("GlobalSingle", R"({"Text": "t", "Name": "B", "Value": -3, "Extra": 1})");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->GlobalSingle.Value, 0);
	EXPECT_EQ(Db->GlobalSingle.Name, 1);
	EXPECT_EQ(Db->GlobalSingle.Text, "t");
	// A null row key addresses the columns of a single-row table directly.
	Doc.SetColumn("GlobalSingle", nullptr, "Name", "\"Q\"");
	Doc.SetColumn("GlobalSingle", nullptr, "Value", "9");
	EXPECT_FALSE(Load());
	// A failed load is not rolled back: Value had already become 9 when Name failed, while Name
	// keeps row 1 from the earlier load.
	EXPECT_EQ(Db->GlobalSingle.Value, 9);
	EXPECT_EQ(Db->GlobalSingle.Name, 1);
	EXPECT_EQ(Diagnostics.Describe(), "table \"GlobalSingle\", column \"Name\": \"Q\" names no row of \"Names\"");
}

TEST_F(GameDBFrame, ReferencesByEnumNameAndByNumber)
{
	// The keys leave gaps so that a key and its row index differ: 5 is row 2 and 1 is row 0.
	Doc.SetTable("Signed", R"({"1": {"Scale": 1.0}, "2": {"Scale": 2.0}, "5": {"Scale": 5.0}})");
	Doc.SetColumn("Links", "A", "Quality", "5");
	Doc.SetColumn("Links", "B", "Quality", "1");
	Doc.SetColumn("Links", "A", "Pace", "\"Strenuous\"");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->Links[0].Quality, 2);
	EXPECT_EQ(Db->Links[0].Pace, 1);
	// A numeric reference must be an integer token naming an existing key, so 3, "5" and 5.0 all
	// fail. Zen is a valid enum name, but the sample's "Kinds" has no such row, and being a member
	// of the enum is not enough.
	for (const auto& [Column, Json] : std::vector<std::pair<const char*, const char*>>{{"Quality", "3"},
	                                                                                   {"Quality", "\"5\""},
	                                                                                   {"Quality", "5.0"},
	                                                                                   {"Pace", "\"Zen\""},
	                                                                                   {"Pace", "\"steady\""},
	                                                                                   {"Pace", "1"}})
	{
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetColumn("Links", "A", Column, Json);
		EXPECT_FALSE(Fresh.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics)) << Column << Json;
		EXPECT_EQ(Diagnostics.Column, Column);
	}
}

TEST_F(GameDBFrame, VisualVariantPairs)
{
	// A variant is the row of "Pairs" whose key joins Variant_Name and Variant_Visual in that
	// order. After sorting, A#B is row 0 and B#A is row 1.
	Doc.SetTable("Pairs", R"({"B#A": {}, "A#B": {}})");
	Doc.SetColumn("Combos", "A#1#January#A#0", "Variant_Visual", "\"B\"");
	Doc.SetColumn("Combos", "B#2#February#B#1", "Variant_Name", "\"B\"");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->Combos[0].Variant, 0);
	EXPECT_EQ(Db->Combos[1].Variant, 1);
	struct FCase
	{
		const char* Column;
		const char* Json;
		const char* FailingColumn;
	};
	// In the first case both names exist but A#A is not listed, and the fault is reported on
	// Variant_Name. In the others the column holding the bad value is reported.
	for (const FCase& Case : std::vector<FCase>{{"Variant_Visual", "\"A\"", "Variant_Name"},
	                                            {"Variant_Visual", "\"Q\"", "Variant_Visual"},
	                                            {"Variant_Name", "\"Q\"", "Variant_Name"},
	                                            {"Variant_Visual", "1", "Variant_Visual"},
	                                            {"Variant_Name", "null", "Variant_Name"}})
	{
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetColumn("Combos", "A#1#January#A#0", Case.Column, Case.Json);
		EXPECT_FALSE(Fresh.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics)) << Case.Column << Case.Json;
		EXPECT_EQ(Diagnostics.Column, Case.FailingColumn) << Diagnostics.Describe();
	}
	// A pair of existing rows that is not listed stores 0 before failing.
	Db->Combos.assign(1, CombosRow{});
	Doc.SetColumn("Combos", "A#1#January#A#0", "Variant_Visual", "\"A\"");
	Doc.SetColumn("Combos", "A#1#January#A#0", "Variant_Name", "\"B\"");
	Doc.SetTable("Pairs", R"({"A#B": {}, "B#B": {}})");
	// The second row now names B#B, which is still listed, so the failure comes from the first
	// row's B#A alone.
	Doc.SetColumn("Combos", "B#2#February#B#1", "Variant_Visual", "\"B\"");
	FTestGameDB Record;
	EXPECT_FALSE(Doc.LoadRecord(GetTestCatalogue(), &Record));
}

TEST_F(GameDBFrame, DeferredReferencesResolveAfterEveryTable)
{
	// The rows refer to each other, so whatever the reading order, one names a row that comes
	// later. Stored indexes follow sorted order: A is row 0 and points to 1, B is row 1 and points
	// to 0.
	Doc.SetTable("Chain", R"({"B": {"Order": 0, "Next": "A"}, "A": {"Order": 1, "Next": "B"}})");
	Doc.SetTable("Later", R"({"L2": {}, "L1": {}})");
	Doc.SetColumn("Forward", "A", "Unlock", "\"L2\"");
	Doc.SetColumn("Forward", "B", "Unlock", "\"L1\"");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Db->Chain[0].Name, "A");
	EXPECT_EQ(Db->Chain[0].Next, 1);
	EXPECT_EQ(Db->Chain[1].Next, 0);
	EXPECT_EQ(Db->Forward[0].Unlock, 1);

	// A fault in the deferred pass fails only after every table was read.
	for (const auto& [Table, Column, Json] : std::vector<std::tuple<const char*, const char*, const char*>>{
	         {"Chain", "Next", "\"Q\""}, {"Chain", "Next", "1"}, {"Forward", "Unlock", "\"A\""}})
	{
		FGameDBTestDocument Fresh = Doc;
		Fresh.SetColumn(Table, "A", Column, Json);
		// The third case fails because "A" is no longer a key of "Later". Three rows in a new
		// record show that this load read the table before it failed.
		Fresh.SetTable("Later", R"({"L1": {}, "L2": {}, "L3": {}})");
		auto Record = std::make_unique<FTestGameDB>();
		EXPECT_FALSE(Fresh.LoadRecord(GetTestCatalogue(), Record.get(), &Diagnostics)) << Json;
		EXPECT_EQ(Diagnostics.Table, Table);
		EXPECT_EQ(Diagnostics.Column, Column);
		EXPECT_EQ(Record->Later.size(), 3u);
	}
	Doc.RemoveColumn("Forward", "B", "Unlock");
	EXPECT_FALSE(Load());
	EXPECT_EQ(Diagnostics.Reason, "missing column");
	EXPECT_EQ(Db->Later.size(), 2u);
}

// A repeated key used to write every member's reference into the first row of that key: each member now fills
// its own row, with and without the sort's index buffer.
TEST_F(GameDBFrame, DeferredReferencesOfRepeatedKeysFillTheirOwnRows)
{
	Doc.SetTable("Chain", R"({"K": {"Order": 1, "Next": "A"}, "A": {"Order": 2, "Next": "K"},
		"K": {"Order": 3, "Next": "K"}, "B": {"Order": 4, "Next": "B"}, "K": {"Order": 5, "Next": "B"}})");
	for (const bool bWithoutBuffer : {false, true})
	{
		ASSERT_TRUE(Load(bWithoutBuffer)) << Diagnostics.Describe();
		std::vector<std::tuple<std::string, int32, int32>> Got;
		for (const ChainRow& Row : Db->Chain)
		{
			// Order marks which document member a row came from, which the repeated name cannot
			// show.
			Got.emplace_back(Row.Name, Row.Order, Row.Next);
		}
		// Sorted: A(2), B(4), K(1), K(3), K(5); "K" names row 2, the first row of that key.
		const std::vector<std::tuple<std::string, int32, int32>> Expected = {
		    {"A", 2, 2}, {"B", 4, 1}, {"K", 1, 0}, {"K", 3, 2}, {"K", 5, 1}};
		EXPECT_EQ(Got, Expected) << (bWithoutBuffer ? "without buffer" : "with buffer");
	}
}

TEST_F(GameDBFrame, FailureLeavesEarlierTablesReadAndTheFailingOneUnsorted)
{
	FTestGameDB& Record = *Db;
	// Seven placeholder rows, a count the document does not give, show whether the load reached
	// "Later" before it stopped.
	Record.Later.assign(7, LaterRow{});
	// The key "x" is legal and reads as 0; the row fails on Scale, where 3 has neither fraction
	// nor exponent.
	Doc.SetTable("Signed", R"({"9": {"Scale": 1.0}, "3": {"Scale": 2.0}, "x": {"Scale": 3}, "1": {"Scale": 4.0}})");
	EXPECT_FALSE(Load());
	EXPECT_EQ(Diagnostics.Describe(), "table \"Signed\", row \"x\", column \"Scale\": not a number with a fraction or "
	                                  "an exponent");
	EXPECT_EQ(Record.Names.size(), 2u);
	ASSERT_EQ(Record.Signed.size(), 4u);
	// Keys 9 and 3 are still in document order, since sorting waits until all rows are read. The
	// fourth row exists but still holds its default, as reading stopped at the third.
	EXPECT_EQ(Record.Signed[0].Name, 9);
	EXPECT_EQ(Record.Signed[1].Name, 3);
	EXPECT_EQ(Record.Signed[3].Name, 0);
	EXPECT_EQ(Record.Later.size(), 7u);
	// Loading again over a filled record replaces every table it reaches.
	Doc.SetTable("Signed", R"({"0": {"Scale": 1.0}})");
	ASSERT_TRUE(Load()) << Diagnostics.Describe();
	EXPECT_EQ(Record.Signed.size(), 1u);
	EXPECT_EQ(Record.Later.size(), 2u);
}

TEST_F(GameDBFrame, AFailedTableSortedByItsNamesIsLeftInMemberOrder)
{
	// Such a table is read straight into its sorted places; a failure puts its rows back where member order has them.
	FTestGameDB& Record = *Db;
	Doc.SetTable("Chain", R"({"C": {"Order": 1, "Next": "A"}, "A": {"Order": 2, "Next": "A"},
	                          "x": {"Order": 1.5, "Next": "A"}, "B": {"Order": 4, "Next": "A"}})");
	EXPECT_FALSE(Load());
	EXPECT_EQ(Diagnostics.Describe(), "table \"Chain\", row \"x\", column \"Order\": not a 32-bit integer");
	ASSERT_EQ(Record.Chain.size(), 4u);
	// "x" has its name but Order 0, because the name was stored before 1.5 was rejected. "B" was
	// not reached, so its place must be blank even though sorting by name had to look at its key
	// beforehand. Sorted order would have begun with A and B.
	const std::vector<std::pair<std::string, int32>> Expected = {{"C", 1}, {"A", 2}, {"x", 0}, {"", 0}};
	for (size_t Row = 0; Row < Expected.size(); ++Row)
	{
		EXPECT_EQ(Record.Chain[Row].Name, Expected[Row].first) << "row " << Row;
		EXPECT_EQ(Record.Chain[Row].Order, Expected[Row].second) << "row " << Row;
	}
}
