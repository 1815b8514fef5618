// The game database's own catalogue over the sample database: everything here is driven by the descriptors, so it
// covers each table as soon as the schema declares it.

#include "GameDB/GameDBFallback.h"
#include "GameDB/GameDBLoader.h"
#include "GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Scans the catalogue for an exact, case-sensitive name and returns the entry itself, not a
	// copy. An unknown name throws, so a misspelt table in a test ends that test instead of
	// checking some other table.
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

	// The member name of the first row of a vector table in the sample; nullptr for a single-row table.
	const char* FirstRowKey(FGameDBTestDocument& Doc, const FGameDBTableDesc& Table)
	{
		// A single-row table has no row names, and the tests below pass this null on as the row
		// key when they edit such a table.
		if (Table.bSingle)
		{
			return nullptr;
		}
		// First means first in document order, not in the loader's sorted order. The text belongs
		// to Doc's JSON, so the pointer must not outlive Doc. The table needs at least one row.
		return Doc.Json()[Table.Name].MemberBegin()->name.GetString();
	}

	// Every JSON column of a table: those of the first pass and the deferred ones.
	std::vector<std::string> ColumnsOf(const FGameDBTableDesc& Table)
	{
		std::vector<std::string> Columns;
		for (uint16 Slot = 0; Slot < Table.ColumnNameCount; ++Slot)
		{
			// The name is built from its stored length, not by looking for a terminator.
			Columns.emplace_back(Table.ColumnNames[Slot].Name, Table.ColumnNames[Slot].Length);
		}
		for (uint8 Index = 0; Index < Table.DeferredCount; ++Index)
		{
			Columns.emplace_back(Table.Deferred[Index].Column);
		}
		return Columns;
	}
} // namespace

TEST(GameDBSample, LoadsAndFillsEveryTableThatIsRead)
{
	FGameDBTestDocument Doc;
	GameDB Db;
	FGameDBLoadDiagnostics Diagnostics;
	ASSERT_TRUE(Doc.Load(Db, &Diagnostics)) << Diagnostics.Describe();
	const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
	for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
	{
		const FGameDBTableDesc& Table = Catalogue.Tables[Index];
		if (Table.bActive && !Table.bSingle)
		{
			// Equal counts mean no row was dropped or merged on the way in; rows with duplicate
			// keys count separately on both sides.
			EXPECT_EQ(Table.Ops.Count(&Db), Doc.Json()[Table.Name].MemberCount()) << Table.Name;
		}
	}
}

TEST(GameDBSample, CatalogueIsInLoadOrder)
{
	const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
	ASSERT_EQ(Catalogue.TableCount, 252);
	ASSERT_EQ(static_cast<int32>(EGameDBTable::Count), 252);
	int32 Singles = 0;
	for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
	{
		const FGameDBTableDesc& Table = Catalogue.Tables[Index];
		// A table's Index doubles as its subscript in Tables, which the enum lookup at the end of
		// this test relies on.
		EXPECT_EQ(Table.Index, Index);
		// rfind with position 0 can match only at the start, so this is a prefix test. It holds
		// both ways: a single-row table must have the prefix, and any other table must not.
		EXPECT_EQ(Table.bSingle, std::string(Table.Name).rfind("Global", 0) == 0) << Table.Name;
		Singles += Table.bSingle ? 1 : 0;
	}
	EXPECT_EQ(Singles, 32);
	// The names first differ at 'V' (0x56) against 'e' (0x65): byte order puts FishingFishVisuals
	// first, while an order that ignores case would swap them.
	EXPECT_LT(TableNamed("FishingFishVisuals").Index, TableNamed("FishingFisherVisuals").Index);
	// The list as a whole is not alphabetical: FishingFishVisuals would otherwise stand between
	// these two.
	EXPECT_EQ(TableNamed("Scenarios").Index, TableNamed("FishingFishOnRouteAchievements").Index + 1);
	EXPECT_EQ(Catalogue.ScenariosTable, TableNamed("Scenarios").Index);
	EXPECT_EQ(Catalogue.DebugProfilesTable, 250);
	EXPECT_EQ(Catalogue.GlobalsTable, 251);
	EXPECT_STREQ(Catalogue.Tables[static_cast<int32>(EGameDBTable::Wagons)].Name, "Wagons");
}

// Each of the 252 tables is required, whether or not it is read yet; nothing changes when one is missing.
TEST(GameDBSample, EveryMissingTableFailsAndChangesNothing)
{
	const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
	GameDB Db;
	FGameDBTestDocument Base;
	// Shows that the unedited sample loads, so each failure below comes from the one table
	// removed.
	ASSERT_TRUE(Base.Load(Db));
	const std::string Before = Base.Text();
	for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
	{
		const FGameDBTableDesc& Table = Catalogue.Tables[Index];
		FGameDBTestDocument Doc = FGameDBTestDocument::FromText(Before);
		Doc.RemoveTable(Table.Name);
		GameDB Fresh;
		FGameDBLoadDiagnostics Diagnostics;
		EXPECT_FALSE(Doc.Load(Fresh, &Diagnostics)) << Table.Name;
		EXPECT_EQ(Diagnostics.Table, Table.Name);
		EXPECT_EQ(Diagnostics.Reason, "missing table");
		// Fresh started empty, so any row found here was stored before the missing table was
		// noticed. Even with the last table gone, those ahead of it must not have been filled.
		for (int32 Other = 0; Other < Catalogue.TableCount; ++Other)
		{
			const FGameDBTableDesc& Read = Catalogue.Tables[Other];
			if (Read.bActive && !Read.bSingle)
			{
				ASSERT_EQ(Read.Ops.Count(&Fresh), 0u) << "presence check wrote " << Read.Name;
			}
		}
	}
}

// Every column of every table that is read is required, and null is the wrong kind for every column.
TEST(GameDBSample, EveryDroppedOrNullColumnFails)
{
	const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
	const std::string Base = FGameDBTestDocument().Text();
	int32 Checked = 0;
	for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
	{
		const FGameDBTableDesc& Table = Catalogue.Tables[Index];
		if (!Table.bActive)
		{
			continue;
		}
		for (const std::string& Column : ColumnsOf(Table))
		{
			for (const bool bDrop : {true, false})
			{
				// Each case edits its own copy of the sample, so exactly one column is wrong per
				// load and the diagnostics can be held to that column.
				FGameDBTestDocument Doc = FGameDBTestDocument::FromText(Base);
				const char* Key = FirstRowKey(Doc, Table);
				if (bDrop)
				{
					Doc.RemoveColumn(Table.Name, Key, Column.c_str());
				}
				else
				{
					Doc.SetColumn(Table.Name, Key, Column.c_str(), "null");
				}
				GameDB Db;
				FGameDBLoadDiagnostics Diagnostics;
				EXPECT_FALSE(Doc.Load(Db, &Diagnostics))
				    << Table.Name << "." << Column << (bDrop ? " dropped" : " null");
				EXPECT_EQ(Diagnostics.Table, Table.Name);
				EXPECT_EQ(Diagnostics.Column, Column);
				// Single-row tables report an empty row key.
				EXPECT_EQ(Diagnostics.RowKey, Key ? Key : "");
				// Checks both directions: a dropped column must give exactly this reason, and a
				// null one must give a different reason.
				EXPECT_EQ(Diagnostics.Reason == "missing column", bDrop) << Diagnostics.Describe();
				++Checked;
			}
		}
	}
	// Guards against passing with nothing tested, as would happen if no table were active.
	EXPECT_GT(Checked, 0);
}

TEST(GameDBSample, EveryEmptyVectorTableFails)
{
	const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
	const std::string Base = FGameDBTestDocument().Text();
	for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
	{
		const FGameDBTableDesc& Table = Catalogue.Tables[Index];
		if (!Table.bActive)
		{
			continue;
		}
		FGameDBTestDocument Doc = FGameDBTestDocument::FromText(Base);
		// Single-row tables are covered too: they get an empty array, the others an object without
		// members. A table with no rows is a load error, not an empty vector.
		Doc.SetTable(Table.Name, Table.bSingle ? "[]" : "{}");
		GameDB Db;
		FGameDBLoadDiagnostics Diagnostics;
		EXPECT_FALSE(Doc.Load(Db, &Diagnostics)) << Table.Name;
		EXPECT_EQ(Diagnostics.Table, Table.Name);
	}
}

TEST(GameDBSample, FallbackRecordHoldsOnlyDefaults)
{
	GameDB Loaded;
	// A full load comes first, so rows that reached the shared fallback record through it would
	// show in the counts below.
	ASSERT_TRUE(FGameDBTestDocument().Load(Loaded));
	const GameDB* Fallback = GetFallbackGameDB();
	// Repeated calls must return the same object, not a new one each time.
	ASSERT_EQ(Fallback, GetFallbackGameDB());
	const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
	for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
	{
		const FGameDBTableDesc& Table = Catalogue.Tables[Index];
		if (Table.bActive && !Table.bSingle)
		{
			EXPECT_EQ(Table.Ops.Count(Fallback), 0u) << Table.Name;
		}
	}
}
