// Key lookups: the cases that matter on small tables read by the loader (so the loader's sort and the lookups'
// comparisons must agree), a few hand-built rows the loader cannot produce, and a sweep of every lookup over the
// sample database.

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
	struct FLookupSweepEntry
	{
		const char* Table;
		bool (*Find)(const GameDB& Db, const GameDB& Keys, size_t Row, uint32& Out);
	};

	const FLookupSweepEntry SweepEntries[] = {
#include "GameDB/Generated/GameDBLookupSweep.inc"
	};

	const FGameDBTableDesc& TableNamed(const std::string& Name)
	{
		const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
		for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
		{
			if (Name == Catalogue.Tables[Index].Name)
			{
				return Catalogue.Tables[Index];
			}
		}
		throw std::invalid_argument("no table " + Name);
	}

	std::unique_ptr<GameDB> Load(const FGameDBTestDocument& Doc)
	{
		auto Db = std::make_unique<GameDB>();
		FGameDBLoadDiagnostics Diagnostics;
		EXPECT_TRUE(Doc.Load(*Db, &Diagnostics)) << Diagnostics.Describe();
		return Db;
	}

	// What a lookup gave: found or not, and the index it wrote.
	struct FResult
	{
		bool bFound;
		uint32 Index;
		bool operator==(const FResult&) const = default;
	};

	std::ostream& operator<<(std::ostream& Out, const FResult& Result)
	{
		return Out << (Result.bFound ? "found at " : "missing, wrote ") << Result.Index;
	}

	constexpr FResult Missing{false, 0};

	template <typename FindT>
	FResult Lookup(FindT&& Find)
	{
		uint32 Index = 77; // a miss must overwrite it with 0
		const bool bFound = Find(Index);
		return FResult{bFound, Index};
	}
} // namespace

TEST(GameDBLookups, StringKeysMatchWholeNamesByteForByte)
{
	FGameDBTestDocument Doc;
	// Two rows share "Fort_Halden": the first in document order is the one found.
	Doc.SetTable("ScriptConstants", R"({"A": {"Value": 1}, "B": {"Value": 2}, "Fort_Halden": {"Value": 3},
		"Fort_Halden": {"Value": 4}, "Fort_Halden_North": {"Value": 5}, "Zed": {"Value": 6},
		"\u00e9t\u00e9": {"Value": 7}})");
	const std::unique_ptr<GameDB> Db = Load(Doc);
	ASSERT_EQ(Db->ScriptConstants.size(), 7u);

	struct FCase
	{
		const char* Key;
		int32 ExpectedValue; // 0: not found
	};
	const FCase Cases[] = {
	    {"A", 1},
	    {"Fort_Halden", 3},       // duplicates: the first
	    {"Fort_Halden_North", 5}, // a name that extends another
	    {"Zed", 6},
	    {"\xc3\xa9t\xc3\xa9", 7}, // bytes above 0x7F sort after ASCII and still match
	    {"Fort", 0},              // a proper prefix of a name
	    {"Fort_Halden_", 0},      // between two names
	    {"Fort_Halden_North_", 0},
	    {"fort_halden", 0}, // case matters
	    {"Fort_Halden ", 0},
	    {"", 0},
	    {"ZZZ", 0}, // past the last row
	    {"0", 0},   // before the first row
	};
	for (const FCase& Case : Cases)
	{
		const FResult Result = Lookup([&](uint32& Out) { return FindScriptConstantsRowIndex(*Db, Case.Key, Out); });
		if (Case.ExpectedValue == 0)
		{
			EXPECT_EQ(Result, Missing) << '"' << Case.Key << '"';
		}
		else
		{
			ASSERT_TRUE(Result.bFound) << '"' << Case.Key << '"';
			EXPECT_EQ(Db->ScriptConstants[Result.Index].Value, Case.ExpectedValue) << '"' << Case.Key << '"';
		}
	}
}

TEST(GameDBLookups, EmptyNameIsFoundOnlyWhenARowHasIt)
{
	FGameDBTestDocument Doc;
	Doc.SetTable("ScriptConstants", R"({"": {"Value": 9}, "A": {"Value": 1}, "B": {"Value": 2}})");
	const std::unique_ptr<GameDB> Db = Load(Doc);
	EXPECT_EQ(Lookup([&](uint32& Out) { return FindScriptConstantsRowIndex(*Db, "", Out); }), (FResult{true, 0}));
	EXPECT_EQ(Lookup([&](uint32& Out) { return FindScriptConstantsRowIndex(*Db, "B", Out); }), (FResult{true, 2}));
}

TEST(GameDBLookups, SkillLevelsCompareSigned)
{
	FGameDBTestDocument Doc;
	Doc.SetTable("SkillCheckChances", R"({"3": {"Chance": 0.3}, "-2": {"Chance": 0.1}, "0": {"Chance": 0.2}})");
	const std::unique_ptr<GameDB> Db = Load(Doc);
	const std::pair<int32, FResult> Cases[] = {
	    {-2, {true, 0}}, {0, {true, 1}}, {3, {true, 2}}, {-1, Missing}, {1, Missing}, {4, Missing}, {-3, Missing},
	};
	for (const auto& [Level, Expected] : Cases)
	{
		EXPECT_EQ(Lookup([&](uint32& Out) { return FindSkillCheckChancesRowIndex(*Db, Level, Out); }), Expected)
		    << Level;
	}
}

TEST(GameDBLookups, CompositeKeysCompareFirstPartFirstAndUnsigned)
{
	// Rows as the loader would hold them; the loader reads no number this large, so they are made by hand.
	auto Db = std::make_unique<GameDB>();
	Db->LegLocations.resize(3);
	Db->LegLocations[0].Name = 5;
	Db->LegLocations[0].Location = 0;
	Db->LegLocations[1].Name = 5;
	Db->LegLocations[1].Location = -1; // 4294967295 as unsigned: after 0, before the next first part
	Db->LegLocations[2].Name = 6;
	Db->LegLocations[2].Location = 0;
	// The loader's own row order agrees.
	const FGameDBTableDesc& Table = TableNamed("LegLocations");
	EXPECT_LT(CompareGameDBRows(&Db->LegLocations[0], &Db->LegLocations[1], Table), 0);
	EXPECT_LT(CompareGameDBRows(&Db->LegLocations[1], &Db->LegLocations[2], Table), 0);

	const std::tuple<uint32, uint32, FResult> Cases[] = {
	    {5, 0, {true, 0}}, {5, 4294967295u, {true, 1}}, {6, 0, {true, 2}},
	    {5, 1, Missing},   {6, 4294967295u, Missing},   {4, 4294967295u, Missing},
	};
	for (const auto& [Leg, Location, Expected] : Cases)
	{
		EXPECT_EQ(Lookup([&](uint32& Out) { return FindLegLocationsRowIndex(*Db, Leg, Location, Out); }), Expected)
		    << Leg << ", " << Location;
	}
}

TEST(GameDBLookups, StatChangeVisualsTakeAOneByteFlag)
{
	FGameDBTestDocument Doc;
	// "7" is stored as 1, so the fourth row shares the third one's key and comes after it.
	Doc.SetTable("StatChangeVisuals", R"({"B#Medical#1": {"VisualLink": "b-medical-rose"},
		"A#Carpentry#0": {"VisualLink": "a-carpentry-fell"}, "A#Carpentry#1": {"VisualLink": "a-carpentry-rose"},
		"A#Carpentry#7": {"VisualLink": "a-carpentry-rose-again"}, "A#Medical#0": {"VisualLink": "a-medical-fell"}})");
	const std::unique_ptr<GameDB> Db = Load(Doc);
	const uint32 Carpentry = static_cast<uint32>(EStats::Carpentry);
	const uint32 Medical = static_cast<uint32>(EStats::Medical);
	struct FCase
	{
		uint32 Type;
		uint32 Stat;
		uint8 bIsPositive;
		const char* ExpectedLink; // null: not found
	};
	const FCase Cases[] = {
	    {0, Carpentry, 0, "a-carpentry-fell"},
	    {0, Carpentry, 1, "a-carpentry-rose"},
	    {0, Medical, 0, "a-medical-fell"},
	    {1, Medical, 1, "b-medical-rose"},
	    {0, Carpentry, 2, nullptr},
	    {0, Medical, 1, nullptr},
	    {1, Medical, 0, nullptr},
	    {1, Carpentry, 1, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		const FResult Result =
		    Lookup([&](uint32& Out)
		           { return FindStatChangeVisualsRowIndex(*Db, Case.Type, Case.Stat, Case.bIsPositive, Out); });
		if (!Case.ExpectedLink)
		{
			EXPECT_EQ(Result, Missing) << Case.Type << ", " << Case.Stat << ", " << int(Case.bIsPositive);
			continue;
		}
		ASSERT_TRUE(Result.bFound) << Case.ExpectedLink;
		EXPECT_EQ(Db->StatChangeVisuals[Result.Index].VisualLink, Case.ExpectedLink);
	}
}

TEST(GameDBLookups, QuestVariablesCompareQuestThenName)
{
	FGameDBTestDocument Doc;
	Doc.SetTable("QuestVariables", R"({"B#Count": {}, "A#Total": {}, "A#Count": {}, "A#Coun": {}})");
	const std::unique_ptr<GameDB> Db = Load(Doc);
	uint32 QuestA = 0;
	uint32 QuestB = 0;
	ASSERT_TRUE(FindQuestsRowIndex(*Db, "A", QuestA));
	ASSERT_TRUE(FindQuestsRowIndex(*Db, "B", QuestB));
	const std::tuple<uint32, const char*, FResult> Cases[] = {
	    {QuestA, "Coun", {true, 0}},  {QuestA, "Count", {true, 1}},   {QuestA, "Total", {true, 2}},
	    {QuestB, "Count", {true, 3}}, {QuestB, "Total", Missing},     {QuestA, "Cou", Missing},
	    {QuestA, "Counts", Missing},  {QuestB + 1, "Count", Missing},
	};
	for (const auto& [Quest, Name, Expected] : Cases)
	{
		EXPECT_EQ(Lookup([&](uint32& Out) { return FindQuestVariablesRowIndex(*Db, Quest, Name, Out); }), Expected)
		    << Quest << ", " << Name;
	}
}

// Every lookup, on every row of the sample database, finds the first row with that row's key; on a database that
// holds only defaults, every lookup fails and writes 0.
TEST(GameDBLookups, EveryLookupFindsEachSampleRowAndNothingInAnEmptyDatabase)
{
	ASSERT_EQ(std::size(SweepEntries), 95u);
	const std::unique_ptr<GameDB> Sample = Load(FGameDBTestDocument());
	const auto Empty = std::make_unique<GameDB>();
	for (const FLookupSweepEntry& Entry : SweepEntries)
	{
		const FGameDBTableDesc& Table = TableNamed(Entry.Table);
		const char* Rows = static_cast<const char*>(Table.Ops.Data(Sample.get()));
		const size_t Count = Table.Ops.Count(Sample.get());
		ASSERT_GT(Count, 0u) << Entry.Table;
		for (size_t Row = 0; Row < Count; ++Row)
		{
			size_t First = Row;
			while (First > 0 &&
			       CompareGameDBRows(Rows + (First - 1) * Table.RowSize, Rows + Row * Table.RowSize, Table) == 0)
			{
				--First;
			}
			EXPECT_EQ(Lookup([&](uint32& Out) { return Entry.Find(*Sample, *Sample, Row, Out); }),
			          (FResult{true, static_cast<uint32>(First)}))
			    << Entry.Table << " row " << Row;
		}
		EXPECT_EQ(Lookup([&](uint32& Out) { return Entry.Find(*Empty, *Sample, 0, Out); }), Missing) << Entry.Table;
	}
}
