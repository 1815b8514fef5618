// `trekwood row`: prints one row of the game database as the content sees it, the struct that UDatabaseAccess's
// query returns, one property a line.

#include "Row.h"

#include "Check.h"
#include "GameDB/DatabaseAccess.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "StringTables/StringTableLists.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
			"Usage: trekwood row <Table> [<member name> | #<index>] [--content DIR] [--db FILE]\n"
			"Prints the row as UDatabaseAccess's query copies it: \"F<Row> <Table>[<index>]\", then one\n"
			"\"  <Property> = <value>\" a line. The row is named by its member name in the database file (\"A\",\n"
			"\"A#B\") or by its index in the table's sorted rows; without either, row 0 (a default handle's row).\n"
			"Single-row tables take neither. Strings and texts print quoted, enums by value name, handles as\n"
			"#<index>, bools as true/false.\n";

		// The name must match exactly, case included. The reference points into the array that
		// GetDatabaseAccessTables hands out, and an unknown name throws, so the caller has no null
		// to check.
		const FDatabaseAccessTable& FindTable(const std::string& Name)
		{
			int32 Count = 0;
			const FDatabaseAccessTable* Tables = GetDatabaseAccessTables(Count);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				if (Name == Tables[Index].Table)
				{
					return Tables[Index];
				}
			}
			throw FUsageError("no table '" + Name + "' in the game database");
		}

		// Tables are described in two lists, the access tables and this catalogue, and the name is
		// what joins them. The result is null when the catalogue has no such table.
		const FGameDBTableDesc* FindDesc(const char* Name)
		{
			const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
			for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
			{
				if (std::strcmp(Catalogue.Tables[Index].Name, Name) == 0)
				{
					return &Catalogue.Tables[Index];
				}
			}
			return nullptr;
		}

		// The member name that a row of a vector table is written under: its key parts joined by "#", a row part
		// by the member name of the row it names.
		std::string MemberName(const GameDB& Db, const FGameDBTableDesc& Table, uint32 Row)
		{
			// Row must be below the table's row count, as nothing here checks it. Rows lie RowSize
			// bytes apart, so row 3 of 40-byte rows starts at byte 120; widening Row first keeps
			// the product from wrapping at 32 bits. The const_cast only satisfies the signature of
			// Data, and the row is only read.
			const char* Base = static_cast<const char*>(Table.Ops.Data(const_cast<GameDB*>(&Db))) +
			                   static_cast<size_t>(Row) * Table.RowSize;
			std::string Out;
			for (uint8 Part = 0; Part < Table.KeyPartCount; ++Part)
			{
				const FGameDBField& Field = Table.KeyParts[Part];
				const char* At = Base + Field.Offset;
				if (Part > 0)
				{
					Out += '#';
				}
				int32 Value = 0;
				// Strings and bools are appended at once, and continue moves on to the next key
				// part. Other kinds are copied out as a four-byte integer and turned into text
				// after the switch.
				switch (Field.Kind)
				{
				case EGameDBKind::String:
					Out += *reinterpret_cast<const std::string*>(At);
					continue;
				case EGameDBKind::Bool:
					Out += *reinterpret_cast<const bool*>(At) ? '1' : '0';
					continue;
				default:
					std::memcpy(&Value, At, sizeof(Value));
					break;
				}
				if (Field.Kind == EGameDBKind::Enum && Field.Enum)
				{
					Out += GameDBEnumToString(*Field.Enum, Value);
				}
				else if (Field.Target >= 0)
				{
					const FGameDBTableDesc& Target = GetGameDBCatalogue().Tables[Field.Target];
					// The cast turns a negative value into a huge one, so a single comparison
					// catches both ends: -1 becomes 4294967295, fails the test and is written as
					// "#-1". A valid row is named by recursion, so a target with a two-part key
					// adds its own "#" to the name.
					Out += static_cast<uint32>(Value) < Target.Ops.Count(&Db)
					           ? MemberName(Db, Target, static_cast<uint32>(Value))
					           : "#" + std::to_string(Value);
				}
				else
				{
					Out += std::to_string(Value);
				}
			}
			return Out;
		}

		// Returns a row below Count or throws. Text such as "#12" is always taken as an index,
		// never as a member name, while a lone "#" is looked up as a name.
		uint32 FindRow(const GameDB& Db, const FDatabaseAccessTable& Table, const std::string& Which)
		{
			const uint32 Count = Table.Count(Db);
			if (Which.size() > 1 && Which[0] == '#')
			{
				uint32 Index = 0;
				if (!ParseWholeText(std::string_view(Which).substr(1), Index))
				{
					throw FUsageError("'" + Which + "' is no row index");
				}
				// With 5 rows, #4 is the last one accepted.
				if (Index >= Count)
				{
					throw FUsageError("no row #" + std::to_string(Index) + " in " + Table.Table + ", which has " +
					                  std::to_string(Count) + " rows");
				}
				return Index;
			}
			// RunRow names rows of vector tables alone, whose rows the catalogue counts as Table.Count does.
			uint32 Row = 0;
			if (!FindGameDBRowByMemberName(Db, Table.Table, Which, Row))
			{
				throw FUsageError("no row '" + Which + "' in " + Table.Table);
			}
			return Row;
		}

		// Callback for Table.Visit. Context must be the FDatabaseAccessStruct that describes
		// Struct, since both arrive as untyped pointers and the properties are read by that
		// description.
		void PrintRow(const void* Struct, void* Context)
		{
			const FDatabaseAccessStruct& Describe = *static_cast<const FDatabaseAccessStruct*>(Context);
			for (int32 Index = 0; Index < Describe.PropertyCount; ++Index)
			{
				const FDatabaseAccessProperty& Property = Describe.Properties[Index];
				std::printf("  %s = %s\n", Property.Name, FormatDatabaseAccessValue(Property, Struct).c_str());
			}
		}
	} // namespace

	// Falls back to the index form, such as "#7", when the table is unknown, has no key parts,
	// holds a single row, or the built name is empty. FindRow reads that form back.
	std::string GameDBRowName(const GameDB& Db, const char* Table, uint32_t Row)
	{
		const FGameDBTableDesc* Desc = FindDesc(Table);
		const std::string Name = Desc && Desc->KeyPartCount > 0 && !Desc->bSingle ? MemberName(Db, *Desc, Row) : "";
		return Name.empty() ? "#" + std::to_string(Row) : Name;
	}

	// Builds the name of one row after another and compares it with Member, so a lookup takes time
	// in proportion to the table. The first match wins, and OutRow is left untouched when there is
	// none.
	bool FindGameDBRowByMemberName(const GameDB& Db, const std::string& Table, const std::string& Member,
	                               uint32& OutRow)
	{
		const FGameDBTableDesc* Desc = FindDesc(Table.c_str());
		// A count of 0 for an unknown or single-row table keeps the loop from running, so Desc is
		// never dereferenced when null.
		const uint32 Count = Desc != nullptr && !Desc->bSingle ? uint32(Desc->Ops.Count(&Db)) : 0;
		for (uint32 Row = 0; Row < Count; ++Row)
		{
			if (MemberName(Db, *Desc, Row) == Member)
			{
				OutRow = Row;
				return true;
			}
		}
		return false;
	}

	int RunRow(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::vector<std::string>& Positional = Args.Positional();
		if (Positional.empty())
		{
			throw FUsageError("no table given");
		}
		if (Positional.size() > 2)
		{
			throw FUsageError("unexpected argument '" + Positional[2] + "'");
		}
		const FDatabaseAccessTable& Table = FindTable(Positional[0]);
		// A table without Handle is a single-row one, for which any second argument is refused.
		if (!Table.Handle && Positional.size() > 1)
		{
			throw FUsageError(std::string(Table.Table) + " has a single row; it takes no member name or index");
		}

		const std::string ContentDir = ResolveContentDir(Args);
		// --db replaces the database file alone; the string tables still come from the content
		// folder.
		const std::string Path = Args.Get("db").value_or(GameDBFilePath(ContentDir));
		auto Db = std::make_unique<GameDB>();
		std::string Error;
		if (!LoadGameDBFile(Path, *Db, Error))
		{
			return FailContent(Error);
		}
		// Texts come from the content's string tables, as in the game.
		RegisterStringTableLists(FString(ContentDir));

		const uint32 Row = Positional.size() > 1 ? FindRow(*Db, Table, Positional[1]) : 0;
		// FindRow has already checked a row that was asked for, so this catches the default row 0
		// of an empty table.
		if (Row >= Table.Count(*Db))
		{
			throw FUsageError(std::string(Table.Table) + " has no rows");
		}
		const FDatabaseAccessStruct& Describe = Table.Describe();
		std::printf("%s %s[%u]\n", Describe.Name, Table.Table, Row);
		// Visit passes its context as a plain void pointer, hence the const_cast; PrintRow casts
		// it back to const and does not write through it.
		Table.Visit(*Db, Row, &PrintRow, const_cast<FDatabaseAccessStruct*>(&Describe));
		return 0;
	}
} // namespace Trekwood
