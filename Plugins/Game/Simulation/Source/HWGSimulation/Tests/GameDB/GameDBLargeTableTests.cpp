// Tables of many rows, whose keys share long prefixes, are prefixes of each other or hold bytes above 0x7F: the
// sort must give the byte order and keep repeated keys in document order, with or without its index buffer, and
// every reference must find exactly the row it names.

#include "GameDB/GameDBEnums.h"
#include "GameDB/Generated/TestGameDB.h"
#include "GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace GameDBTest;

namespace
{
	std::string Quoted(const std::string& Text)
	{
		return "\"" + Text + "\"";
	}

	// Keys in a scrambled order: a long shared prefix, keys that are prefixes of others, a repeated key, bytes above
	// 0x7F (written as UTF-8), keys that differ only past the first eight bytes after the prefix.
	std::vector<std::string> TrickyKeys()
	{
		std::vector<std::string> Keys;
		for (int Index = 0; Index < 40; ++Index)
		{
			Keys.push_back("SharedPrefix_" + std::to_string((Index * 17) % 40));
		}
		for (const char* Key : {"SharedPrefix_", "SharedPrefix_1", "SharedPrefix_12345678", "SharedPrefix_12345678a",
		                        "SharedPrefix_12345678b", "SharedPrefix_1234567", "SharedPrefix_\xc3\xa9",
		                        "SharedPrefix_\xc3\xa9t\xc3\xa9", "SharedPrefix_Z", "SharedPrefix_z", "SharedPrefix_3"})
		{
			Keys.push_back(Key);
		}
		return Keys;
	}

	std::string NamesTable(const std::vector<std::string>& Keys)
	{
		const std::string Row = R"({"Text": "", "Count": )";
		std::string Table = "{";
		for (size_t Index = 0; Index < Keys.size(); ++Index)
		{
			Table += (Index ? ", " : "") + Quoted(Keys[Index]) + ": " + Row + std::to_string(Index) +
			         R"(, "NonNeg": 0, "Hour": 0, "Year": 0, "Ratio": 0.0, "FNonNeg": 0.0, "FAtLeast": 0.0, )"
			         R"("FClamp": 0.0, "Flag": 0, "Month": "January", "Traits": "", "Shape": "*"})";
		}
		return Table + "}";
	}

	class GameDBLargeTable : public testing::Test
	{
	protected:
		FGameDBTestDocument Doc = FGameDBTestDocument::FromFile(
		    std::string(TREKWOOD_SOURCE_DIR) +
		    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/GameDB/Generated/TestGameDB.json");
		FGameDBLoadDiagnostics Diagnostics;

		// Replaces "Names", and the references of the sample's later tables to its rows "A" and "B" with Keys[0].
		void UseNames(const std::vector<std::string>& Keys)
		{
			Doc.SetTable("Names", NamesTable(Keys).c_str());
			const std::string Key = Quoted(Keys[0]);
			Doc.SetColumn("GlobalSingle", nullptr, "Name", Key.c_str());
			Doc.SetTable("Links", ("{" + Key + R"(: {"Pace": "Steady", "Quality": 0}})").c_str());
			Doc.SetTable("Pairs", ("{" + Quoted(Keys[0] + "#" + Keys[0]) + ": {}}").c_str());
			Doc.SetTable("Combos", ("{" + Quoted("L#1#January#" + Keys[0] + "#0") + ": {\"Variant_Name\": " + Key +
			                        ", \"Variant_Visual\": " + Key + "}}")
			                           .c_str());
		}

		std::unique_ptr<FTestGameDB> Load(bool bWithoutIndexBuffer)
		{
			auto Db = std::make_unique<FTestGameDB>();
			FGameDBLoadOptions Options;
			Options.bSortWithoutIndexBuffer = bWithoutIndexBuffer;
			if (!Doc.LoadRecord(GetTestCatalogue(), Db.get(), &Diagnostics, &Options))
			{
				return nullptr;
			}
			return Db;
		}
	};
} // namespace

TEST_F(GameDBLargeTable, StringKeysSortInByteOrderAndRepeatsKeepDocumentOrder)
{
	const std::vector<std::string> Keys = TrickyKeys();
	UseNames(Keys);
	// Expected: (key, document position), stably sorted by the key's unsigned bytes.
	std::vector<std::pair<std::string, int32>> Expected;
	for (size_t Index = 0; Index < Keys.size(); ++Index)
	{
		Expected.emplace_back(Keys[Index], static_cast<int32>(Index));
	}
	std::stable_sort(Expected.begin(), Expected.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	for (const bool bWithoutBuffer : {false, true})
	{
		const auto Db = Load(bWithoutBuffer);
		ASSERT_TRUE(Db) << Diagnostics.Describe();
		std::vector<std::pair<std::string, int32>> Got;
		for (const NamesRow& Row : Db->Names)
		{
			Got.emplace_back(Row.Name, Row.Count);
		}
		EXPECT_EQ(Got, Expected) << (bWithoutBuffer ? "without buffer" : "with buffer");
	}
}

TEST_F(GameDBLargeTable, IntegerAndCompositeKeysSortAsTheirComparisonsSay)
{
	// "Signed" sorts its number key as signed, "Numbers" as unsigned after the rule, "Pairs" by two row indexes,
	// "Combos" by a string first and integers after it; ties go to the later parts, and rows equal in every key keep
	// their document order. A few rows are sorted by comparing; many take radix passes over the keys' bytes, split
	// by the most significant ones first, and long runs of equal leading keys are ordered by the keys after them.
	const std::vector<int32> FewValues = {5,   -3, 2147483647, 0, -2147483647, 5, -1, 12, 7,  -3,
	                                      100, 99, 1,          2, 3,           4, 5,  -8, 64, 31};
	std::vector<int32> ManyValues;
	for (uint32 Index = 0; Index < 20000; ++Index)
	{
		// Repeats, negatives and the extremes among them; 0, which "Links" names, first.
		ManyValues.push_back(Index == 0         ? 0
		                     : Index % 997 == 0 ? (Index % 2 ? 2147483647 : -2147483647 - 1)
		                                        : static_cast<int32>((Index * 2654435761u) % 50000u) - 25000);
	}
	const char* const Months[] = {"March", "January", "December"};
	for (const std::vector<int32>* Values : {&FewValues, static_cast<const std::vector<int32>*>(&ManyValues)})
	{
		std::string Signed = "{";
		std::string Numbers = "{";
		std::string Combos = "{";
		std::string Pairs = "{";
		std::vector<std::pair<int32, int32>> ExpectedPairs;
		std::vector<std::pair<int32, float>> ExpectedSigned;
		std::vector<std::tuple<std::string, int32, int32, int32, int32>> ExpectedCombos;
		int32 Position = 0;
		for (const int32 Value : *Values)
		{
			const std::string Comma = Position ? ", " : "";
			const std::string Scale = std::to_string(Position) + ".5";
			Signed += Comma + Quoted(std::to_string(Value)) + ": {\"Scale\": " + Scale + "}";
			Numbers += Comma + Quoted(std::to_string(Value)) + ": {\"Value\": " + Scale + "}";
			ExpectedSigned.emplace_back(Value, static_cast<float>(Position) + 0.5f);
			const std::string Label = (Position % 3 == 0) ? "L" : (Position % 3 == 1 ? "LabelLongerThanEight" : "M");
			const int32 Level = std::max(1, (Value % 4 + 4) % 4);
			const char* Month = Months[(Position / 5) % 3];
			int32 MonthValue = 0;
			ASSERT_TRUE(EMonthsFromString(Month, MonthValue));
			const int32 Owner = (Position / 7) % 2;
			// Appended part by part: gcc 12 warns (-Wrestrict) about a literal joined to a temporary string.
			std::string Key = Label;
			Key += '#';
			Key += std::to_string(Level);
			Key += '#';
			Key += Month;
			Key += Owner ? "#B#" : "#A#";
			Key += Position % 2 ? '1' : '0';
			Combos += Comma + Quoted(Key) + R"(: {"Variant_Name": "A", "Variant_Visual": "A"})";
			ExpectedCombos.emplace_back(Label, Level, MonthValue, Owner, Position % 2);
			// Two row keys of "Names" ("A" is row 0, "B" row 1): ties in the first go to the second.
			const int32 Left = (Position / 2) % 2;
			const int32 Right = Position % 3 == 0 ? 1 : 0;
			Pairs += Comma + Quoted(std::string("AB").substr(Left, 1) + "#" + std::string("AB").substr(Right, 1)) + ": {}";
			ExpectedPairs.emplace_back(Left, Right);
			++Position;
		}
		Doc.SetTable("Signed", (Signed + "}").c_str());
		Doc.SetTable("Numbers", (Numbers + "}").c_str());
		Doc.SetTable("Combos", (Combos + "}").c_str());
		Doc.SetTable("Pairs", (Pairs + "}").c_str());
		std::stable_sort(ExpectedSigned.begin(), ExpectedSigned.end(),
		                 [](const auto& A, const auto& B) { return A.first < B.first; });
		std::stable_sort(ExpectedCombos.begin(), ExpectedCombos.end());
		std::stable_sort(ExpectedPairs.begin(), ExpectedPairs.end());
		for (const bool bWithoutBuffer : {false, true})
		{
			SCOPED_TRACE(testing::Message() << Values->size() << " rows" << (bWithoutBuffer ? ", without buffer" : ""));
			const auto Db = Load(bWithoutBuffer);
			ASSERT_TRUE(Db) << Diagnostics.Describe();
			std::vector<std::pair<int32, float>> GotSigned;
			for (const SignedRow& Row : Db->Signed)
			{
				GotSigned.emplace_back(Row.Name, Row.Scale);
			}
			EXPECT_EQ(GotSigned, ExpectedSigned);
			// Negative keys become 0 under "values below 0 are stored as 0" and sort first, in document order; the
			// rest ascend.
			ASSERT_EQ(Db->Numbers.size(), Values->size());
			for (size_t Index = 1; Index < Db->Numbers.size(); ++Index)
			{
				const NumbersRow& Before = Db->Numbers[Index - 1];
				const NumbersRow& Row = Db->Numbers[Index];
				EXPECT_LE(static_cast<uint32>(Before.Name), static_cast<uint32>(Row.Name));
				EXPECT_TRUE(Before.Name != Row.Name || Before.Value < Row.Value) << Index;
			}
			EXPECT_EQ(Db->Numbers[0].Name, 0);
			std::vector<std::tuple<std::string, int32, int32, int32, int32>> GotCombos;
			for (const CombosRow& Row : Db->Combos)
			{
				GotCombos.emplace_back(Row.Label, Row.Level, Row.Month, Row.Owner, Row.bPositive ? 1 : 0);
			}
			EXPECT_EQ(GotCombos, ExpectedCombos);
			std::vector<std::pair<int32, int32>> GotPairs;
			for (const PairsRow& Row : Db->Pairs)
			{
				GotPairs.emplace_back(Row.Left, Row.Right);
			}
			EXPECT_EQ(GotPairs, ExpectedPairs);
		}
	}
}

TEST_F(GameDBLargeTable, ReferencesFindTheRowTheyName)
{
	const std::vector<std::string> Keys = TrickyKeys();
	UseNames(Keys);
	// "Links" is keyed by rows of "Names", "Pairs" by two of them: one row per distinct key, named in reverse.
	std::vector<std::string> Distinct = Keys;
	std::sort(Distinct.begin(), Distinct.end());
	Distinct.erase(std::unique(Distinct.begin(), Distinct.end()), Distinct.end());
	std::string Links = "{";
	std::string Pairs = "{";
	for (size_t Index = 0; Index < Distinct.size(); ++Index)
	{
		const std::string& Key = Distinct[Distinct.size() - 1 - Index];
		Links += (Index ? ", " : "") + Quoted(Key) + R"(: {"Pace": "Steady", "Quality": 0})";
		Pairs += (Index ? ", " : "") + Quoted(Key + "#" + Distinct[Index]) + ": {}";
	}
	Doc.SetTable("Links", (Links + "}").c_str());
	Doc.SetTable("Pairs", (Pairs + "}").c_str());
	const std::string Last = Distinct.back();
	Doc.SetTable("Combos", ("{" + Quoted("L#1#January#" + Distinct[1] + "#0") + ": {\"Variant_Name\": " + Quoted(Last) +
	                        ", \"Variant_Visual\": " + Quoted(Distinct[0]) + "}}")
	                           .c_str());
	const auto Db = Load(false);
	ASSERT_TRUE(Db) << Diagnostics.Describe();
	std::vector<std::string> GotLinks;
	for (const LinksRow& Row : Db->Links)
	{
		ASSERT_LT(static_cast<size_t>(Row.Name), Db->Names.size());
		// A repeated key names its first row.
		const NamesRow& Named = Db->Names[Row.Name];
		EXPECT_TRUE(Row.Name == 0 || Db->Names[Row.Name - 1].Name != Named.Name) << Named.Name;
		GotLinks.push_back(Named.Name);
	}
	std::sort(GotLinks.begin(), GotLinks.end());
	EXPECT_EQ(GotLinks, Distinct);
	EXPECT_EQ(Db->Names[Db->Combos[0].Owner].Name, Distinct[1]);
	EXPECT_EQ(Db->Names[Db->Pairs[Db->Combos[0].Variant].Left].Name, Last);
	std::vector<std::pair<std::string, std::string>> GotPairs;
	for (const PairsRow& Row : Db->Pairs)
	{
		GotPairs.emplace_back(Db->Names[Row.Left].Name, Db->Names[Row.Right].Name);
	}
	for (size_t Index = 0; Index < Distinct.size(); ++Index)
	{
		const std::pair<std::string, std::string> Wanted{Distinct[Distinct.size() - 1 - Index], Distinct[Index]};
		EXPECT_NE(std::find(GotPairs.begin(), GotPairs.end(), Wanted), GotPairs.end()) << Wanted.first;
	}

	// The same lookups whether the sort handed its name chunks on or the rows were sorted in place.
	for (const bool bWithoutBuffer : {false, true})
	{
		// Names that are no key: before, between and after the keys, a prefix of every key, a key with more or less.
		for (const char* Unknown :
		     {"", "A", "Shared", "SharedPrefix", "SharedPrefix_12345678c", "SharedPrefix_123456", "SharedPrefix_100",
		      "SharedPrefix_\xc3", "SharedPrefix_zz", "TooFar", "SharedPrefiy_1"})
		{
			Doc.SetColumn("GlobalSingle", nullptr, "Name", Quoted(Unknown).c_str());
			EXPECT_FALSE(Load(bWithoutBuffer)) << Unknown;
			EXPECT_EQ(Diagnostics.Column, "Name") << Unknown;
		}
		for (const std::string& Key : Distinct)
		{
			Doc.SetColumn("GlobalSingle", nullptr, "Name", Quoted(Key).c_str());
			const auto Loaded = Load(bWithoutBuffer);
			ASSERT_TRUE(Loaded) << Key << ": " << Diagnostics.Describe();
			EXPECT_EQ(Loaded->Names[Loaded->GlobalSingle.Name].Name, Key);
		}
	}
}

// Keys that agree in length and in the eight bytes after their (empty) common prefix, and one key repeated many
// times: each reference still finds its own row, a repeated key its first.
TEST_F(GameDBLargeTable, CollidingKeysEachFindTheirRow)
{
	std::vector<std::string> Keys;
	for (int Index = 0; Index < 600; ++Index)
	{
		char Key[32];
		std::snprintf(Key, sizeof(Key), "SharedPrefixLeg_%06d", (Index * 7919) % 600);
		Keys.push_back(Key);
		Keys.push_back("A");
	}
	Keys.push_back("B");
	UseNames(Keys);
	std::string Links = "{";
	const std::vector<std::string> Wanted = {"A", "B", "SharedPrefixLeg_000000", "SharedPrefixLeg_000317",
	                                         "SharedPrefixLeg_000599"};
	for (size_t Index = 0; Index < Wanted.size(); ++Index)
	{
		Links += (Index ? ", " : "") + Quoted(Wanted[Index]) + R"(: {"Pace": "Steady", "Quality": 0})";
	}
	Doc.SetTable("Links", (Links + "}").c_str());
	for (const bool bWithoutBuffer : {false, true})
	{
		for (const char* Unknown : {"SharedPrefixLeg_000600", "SharedPrefixLeg_00000", "AA"})
		{
			Doc.SetColumn("GlobalSingle", nullptr, "Name", Quoted(Unknown).c_str());
			EXPECT_FALSE(Load(bWithoutBuffer)) << Unknown;
		}
		Doc.SetColumn("GlobalSingle", nullptr, "Name", "\"A\"");
		const auto Db = Load(bWithoutBuffer);
		ASSERT_TRUE(Db) << Diagnostics.Describe();
		ASSERT_EQ(Db->Names.size(), Keys.size());
		// The 600 repeats of "A" sort first and keep document order: the first one read was Keys[1].
		EXPECT_EQ(Db->GlobalSingle.Name, 0);
		EXPECT_EQ(Db->Names[0].Count, 1);
		ASSERT_EQ(Db->Links.size(), Wanted.size());
		for (const LinksRow& Row : Db->Links)
		{
			ASSERT_LT(static_cast<size_t>(Row.Name), Db->Names.size());
			const std::string& Named = Db->Names[Row.Name].Name;
			EXPECT_NE(std::find(Wanted.begin(), Wanted.end(), Named), Wanted.end()) << Named;
			EXPECT_TRUE(Row.Name == 0 || Db->Names[Row.Name - 1].Name != Named) << Named;
		}
	}
}

namespace
{
	// Every row index stored by a field of these kinds must name a row of the field's table.
	bool IsReference(EGameDBKind Kind)
	{
		return Kind == EGameDBKind::Ref || Kind == EGameDBKind::EnumRef || Kind == EGameDBKind::NumberRef ||
		       Kind == EGameDBKind::VisualVariant;
	}
} // namespace

// The benchmark's generator writes, for whatever the schema declares, a database of many rows a table with keys
// that differ and references that name varied rows: it must load, every table sorted, every reference in range, and
// a game database must keep the bounds that LoadGameDBFromJson holds it to.
TEST(GameDBLargeDatabase, GeneratedDatabasesLoadSortedWithEveryReferenceInRange)
{
	constexpr int32 Rows = 40;
	struct FCase
	{
		const char* Catalogue;
		const FGameDBCatalogue& Descriptors;
		std::function<std::shared_ptr<void>()> MakeRecord;
	};
	const FCase Cases[] = {
	    {"game", GetGameDBCatalogue(), [] { return std::shared_ptr<void>(std::make_shared<GameDB>()); }},
	    {"test", GetTestCatalogue(), [] { return std::shared_ptr<void>(std::make_shared<FTestGameDB>()); }},
	};
	for (const FCase& Case : Cases)
	{
		const std::filesystem::path Path =
		    std::filesystem::temp_directory_path() /
		    ("gamedb-large-" + std::string(Case.Catalogue) + "-" + std::to_string(::getpid()) + ".json");
		const std::string Command = "python3 \"" + std::string(TREKWOOD_SOURCE_DIR) +
		                            "/bench/make_large_gamedb.py\" --rows " + std::to_string(Rows) + " --catalogue " +
		                            Case.Catalogue + " --out \"" + Path.string() + "\"";
		ASSERT_EQ(std::system(Command.c_str()), 0) << Command;
		const std::string Text = ReadTestFile(Path.string());
		std::filesystem::remove(Path);

		const std::shared_ptr<void> Record = Case.MakeRecord();
		FGameDBLoadDiagnostics Diagnostics;
		ASSERT_TRUE(LoadGameDBRecordFromJson(Text.c_str(), Case.Descriptors, Record.get(), &Diagnostics))
		    << Case.Catalogue << ": " << Diagnostics.Describe();
		if (&Case.Descriptors == &GetGameDBCatalogue())
		{
			EXPECT_TRUE(CheckGameDBBounds(*static_cast<const GameDB*>(Record.get()), &Diagnostics))
			    << Diagnostics.Describe();
		}
		for (int32 Index = 0; Index < Case.Descriptors.TableCount; ++Index)
		{
			const FGameDBTableDesc& Table = Case.Descriptors.Tables[Index];
			if (!Table.bActive)
			{
				continue;
			}
			const size_t Count = Table.Ops.Count(Record.get());
			EXPECT_EQ(Count, Table.bSingle ? 1u : static_cast<size_t>(Rows)) << Table.Name;
			const char* Data = static_cast<const char*>(Table.Ops.Data(Record.get()));
			for (size_t Row = 0; Row < Count; ++Row)
			{
				const char* This = Data + Row * Table.RowSize;
				if (Row > 0)
				{
					EXPECT_LE(CompareGameDBRows(This - Table.RowSize, This, Table), 0) << Table.Name << " " << Row;
				}
				const std::pair<const FGameDBField*, size_t> Groups[] = {{Table.KeyParts, Table.KeyPartCount},
				                                                         {Table.Columns, Table.ColumnCount},
				                                                         {Table.Deferred, Table.DeferredCount}};
				for (const auto& [Fields, FieldCount] : Groups)
				{
					for (size_t Field = 0; Field < FieldCount; ++Field)
					{
						if (!IsReference(Fields[Field].Kind))
						{
							continue;
						}
						const int32 Target = *reinterpret_cast<const int32*>(This + Fields[Field].Offset);
						const size_t TargetCount =
						    Case.Descriptors.Tables[Fields[Field].Target].Ops.Count(Record.get());
						EXPECT_TRUE(Target >= 0 && static_cast<size_t>(Target) < TargetCount)
						    << Table.Name << "." << Fields[Field].Name << " = " << Target;
					}
				}
			}
		}
	}
}
