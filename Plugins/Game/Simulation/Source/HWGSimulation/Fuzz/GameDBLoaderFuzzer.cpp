// Feeds arbitrary text to the game database loader: over the game database's own catalogue, and over the reader's
// test tables, which hold every key kind, column kind and rule whatever the game database declares yet.
//
// Each input is loaded three ways, and the ways must agree: into a fresh record as the game does, into a fresh record
// sorting without the index buffer (as when none can be allocated) and with diagnostics, and again into that filled
// record. A successful load must give the same rows each time.

#include "GameDB/GameDBLoader.h"
#include "GameDB/Generated/TestGameDB.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
	void Disagree(const FGameDBCatalogue& Catalogue, const char* What, const std::string& Detail)
	{
		std::fprintf(stderr, "%s: %s %s\n", Catalogue.RecordName, What, Detail.c_str());
		std::abort();
	}

	bool FieldsEqual(const FGameDBField& Field, const char* A, const char* B)
	{
		A += Field.Offset;
		B += Field.Offset;
		switch (Field.Kind)
		{
			case EGameDBKind::String:
				return *reinterpret_cast<const std::string*>(A) == *reinterpret_cast<const std::string*>(B);
			case EGameDBKind::Float:
				// Bit for bit: the same text must give the same float.
				return std::memcmp(A, B, sizeof(float)) == 0;
			case EGameDBKind::Bool:
				return *reinterpret_cast<const bool*>(A) == *reinterpret_cast<const bool*>(B);
			case EGameDBKind::EnumList:
				return *reinterpret_cast<const std::vector<int32>*>(A) ==
				       *reinterpret_cast<const std::vector<int32>*>(B);
			case EGameDBKind::Shape:
				return *reinterpret_cast<const FInventoryGrid*>(A) == *reinterpret_cast<const FInventoryGrid*>(B);
			default:
				return *reinterpret_cast<const int32*>(A) == *reinterpret_cast<const int32*>(B);
		}
	}

	// Every table that is read holds the same rows, field by field, in both records.
	void ExpectSameRecords(const FGameDBCatalogue& Catalogue, void* A, void* B)
	{
		for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
		{
			const FGameDBTableDesc& Table = Catalogue.Tables[Index];
			if (!Table.bActive)
			{
				continue;
			}
			const size_t Count = Table.Ops.Count(A);
			if (Count != Table.Ops.Count(B))
			{
				Disagree(Catalogue, "row counts differ in", Table.Name);
			}
			const char* RowsA = static_cast<const char*>(Table.Ops.Data(A));
			const char* RowsB = static_cast<const char*>(Table.Ops.Data(B));
			for (size_t Row = 0; Row < Count; ++Row)
			{
				const char* RowA = RowsA + Row * Table.RowSize;
				const char* RowB = RowsB + Row * Table.RowSize;
				const std::pair<const FGameDBField*, size_t> Groups[] = {{Table.KeyParts, Table.KeyPartCount},
				                                                         {Table.Columns, Table.ColumnCount},
				                                                         {Table.Deferred, Table.DeferredCount}};
				for (const auto& [Fields, FieldCount] : Groups)
				{
					for (size_t Field = 0; Field < FieldCount; ++Field)
					{
						if (!FieldsEqual(Fields[Field], RowA, RowB))
						{
							Disagree(Catalogue, "rows differ in",
							         std::string(Table.Name) + "[" + std::to_string(Row) + "]." + Fields[Field].Name);
						}
					}
				}
			}
		}
	}

	template <typename RecordT>
	void LoadThreeWays(const char* Text, const FGameDBCatalogue& Catalogue, bool (*LoadPlain)(const char*, RecordT&))
	{
		auto Plain = std::make_unique<RecordT>();
		const bool bPlain = LoadPlain(Text, *Plain);

		auto InPlace = std::make_unique<RecordT>();
		FGameDBLoadDiagnostics Diagnostics;
		FGameDBLoadOptions Options;
		Options.bSortWithoutIndexBuffer = true;
		const bool bInPlace = LoadGameDBRecordFromJson(Text, Catalogue, InPlace.get(), &Diagnostics, &Options);
		if (bPlain != bInPlace)
		{
			Disagree(Catalogue, "loads disagree:", Diagnostics.Describe());
		}
		if (bPlain)
		{
			ExpectSameRecords(Catalogue, Plain.get(), InPlace.get());
		}

		FGameDBLoadDiagnostics Again;
		if (LoadGameDBRecordFromJson(Text, Catalogue, InPlace.get(), &Again) != bPlain)
		{
			Disagree(Catalogue, "a load over a filled record disagrees:", Again.Describe());
		}
		if (!bPlain && Again.Describe() != Diagnostics.Describe())
		{
			Disagree(Catalogue, "failures differ:", Diagnostics.Describe() + " / " + Again.Describe());
		}
		if (bPlain)
		{
			ExpectSameRecords(Catalogue, Plain.get(), InPlace.get());
		}
	}

	bool LoadGame(const char* Text, GameDB& Db)
	{
		// The in-place loads read the tables alone; the plain load's bounds are checked after it, as it does.
		const bool bLoaded = LoadGameDBRecordFromJson(Text, GetGameDBCatalogue(), &Db);
		auto Bounded = std::make_unique<GameDB>();
		if (LoadGameDBFromJson(Text, *Bounded) != (bLoaded && CheckGameDBBounds(Db)))
		{
			Disagree(GetGameDBCatalogue(), "the bounds disagree:", "");
		}
		return bLoaded;
	}

	bool LoadTest(const char* Text, GameDBTest::FTestGameDB& Db)
	{
		return LoadGameDBRecordFromJson(Text, GameDBTest::GetTestCatalogue(), &Db);
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// The loader reads a NUL-terminated text; a NUL inside the input ends the document there.
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	LoadThreeWays<GameDB>(Text.c_str(), GetGameDBCatalogue(), &LoadGame);
	LoadThreeWays<GameDBTest::FTestGameDB>(Text.c_str(), GameDBTest::GetTestCatalogue(), &LoadTest);
	return 0;
}
