/*
 * Holds a game database as an editable rapidjson tree and turns it back into text for the loader.
 * Each setter parses its JSON text into the tree's own allocator and then replaces or appends a
 * member, and returns the document so that edits chain. Malformed JSON, or a missing member that
 * an edit needs, throws, so a mistyped edit does not pass unnoticed.
 */
#include "GameDBTestDocument.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadTestFile(const std::string& Path)
{
	std::ifstream In(Path, std::ios::binary);
	if (!In)
	{
		throw std::runtime_error("cannot read " + Path);
	}
	std::ostringstream Out;
	// An empty file gives an empty string, which ParseWhole then rejects.
	Out << In.rdbuf();
	return Out.str();
}

void FGameDBTestDocument::ParseWhole(const std::string& Json)
{
	Document.Parse(Json.c_str());
	if (Document.HasParseError())
	{
		throw std::invalid_argument(std::string("test document does not parse: ") +
		                            rapidjson::GetParseError_En(Document.GetParseError()));
	}
}

FGameDBTestDocument::FGameDBTestDocument()
{
	ParseWhole(ReadTestFile(std::string(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json"));
}

FGameDBTestDocument FGameDBTestDocument::FromText(const std::string& Json)
{
	// The FEmpty tag selects the constructor that does not read the sample file.
	FGameDBTestDocument Doc{FEmpty{}};
	Doc.ParseWhole(Json);
	return Doc;
}

FGameDBTestDocument::FGameDBTestDocument(const FGameDBTestDocument& Other)
{
	// Copies into this document's own allocator, so neither document depends on the other's
	// lifetime.
	Document.CopyFrom(Other.Document, Document.GetAllocator());
}

FGameDBTestDocument& FGameDBTestDocument::operator=(const FGameDBTestDocument& Other)
{
	if (this != &Other)
	{
		rapidjson::Document Copy;
		Copy.CopyFrom(Other.Document, Copy.GetAllocator());
		// Swap exchanges the allocators along with the trees, so the old tree and its memory go
		// away with Copy. References to rows of the old tree are invalid from then on.
		Document.Swap(Copy);
	}
	return *this;
}

FGameDBTestDocument FGameDBTestDocument::FromFile(const std::string& Path)
{
	return FromText(ReadTestFile(Path));
}

rapidjson::Value FGameDBTestDocument::Parse(const char* Json)
{
	// Shares Document's allocator, so the result outlives this temporary and can be attached to
	// Document without another copy. It must not be attached to a different document.
	rapidjson::Document Value(&Document.GetAllocator());
	Value.Parse(Json);
	if (Value.HasParseError())
	{
		throw std::invalid_argument(std::string("test value does not parse: ") + Json);
	}
	return rapidjson::Value(Value, Document.GetAllocator());
}

rapidjson::Value& FGameDBTestDocument::Member(rapidjson::Value& Object, const char* Name)
{
	// Checked first because FindMember asserts on a value that is not an object.
	if (!Object.IsObject())
	{
		throw std::invalid_argument(std::string("not an object around ") + Name);
	}
	const auto Found = Object.FindMember(Name);
	if (Found == Object.MemberEnd())
	{
		throw std::invalid_argument(std::string("no member ") + Name);
	}
	return Found->value;
}

rapidjson::Value& FGameDBTestDocument::RowObject(const char* Table, const char* Key)
{
	rapidjson::Value& TableValue = Member(Document, Table);
	// A single-row table holds its columns directly: with a null Key, SetColumn on "GlobalSingle"
	// and "Value" changes the member Value of the table object itself.
	return Key ? Member(TableValue, Key) : TableValue;
}

namespace
{
	void SetMember(rapidjson::Value& Object, const char* Name, rapidjson::Value&& Value, rapidjson::Document& Doc)
	{
		const auto Found = Object.FindMember(Name);
		if (Found != Object.MemberEnd())
		{
			// Replacing in place keeps the member's position; with duplicate names only the first
			// is changed.
			Found->value = std::move(Value);
			return;
		}
		Object.AddMember(rapidjson::Value(Name, Doc.GetAllocator()), std::move(Value), Doc.GetAllocator());
	}
} // namespace

FGameDBTestDocument& FGameDBTestDocument::SetTable(const char* Table, const char* Json)
{
	SetMember(Document, Table, Parse(Json), Document);
	return *this;
}

FGameDBTestDocument& FGameDBTestDocument::SetRow(const char* Table, const char* Key, const char* Json)
{
	// The table must exist, but the row need not. Parse allocates without changing the tree, so
	// the table reference stays valid whichever argument is evaluated first.
	SetMember(Member(Document, Table), Key, Parse(Json), Document);
	return *this;
}

FGameDBTestDocument& FGameDBTestDocument::SetColumn(const char* Table, const char* Key, const char* Column,
                                                    const char* Json)
{
	SetMember(RowObject(Table, Key), Column, Parse(Json), Document);
	return *this;
}

FGameDBTestDocument& FGameDBTestDocument::RemoveTable(const char* Table)
{
	// RemoveMember fills the gap with the last table, so removing B from A, B, C, D leaves A, D,
	// C. The row and column removals use EraseMember, which keeps the order.
	if (!Document.RemoveMember(Table))
	{
		throw std::invalid_argument(std::string("no table ") + Table);
	}
	return *this;
}

FGameDBTestDocument& FGameDBTestDocument::RemoveRow(const char* Table, const char* Key)
{
	if (!Member(Document, Table).EraseMember(Key))
	{
		throw std::invalid_argument(std::string("no row ") + Key);
	}
	return *this;
}

FGameDBTestDocument& FGameDBTestDocument::RemoveColumn(const char* Table, const char* Key, const char* Column)
{
	if (!RowObject(Table, Key).EraseMember(Column))
	{
		throw std::invalid_argument(std::string("no column ") + Column);
	}
	return *this;
}

std::string FGameDBTestDocument::Text() const
{
	rapidjson::StringBuffer Buffer;
	rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
	// Writes members in tree order, duplicates included, so reordered or repeated rows reach the
	// loader as the test arranged them.
	Document.Accept(Writer);
	return std::string(Buffer.GetString(), Buffer.GetSize());
}

bool FGameDBTestDocument::Load(GameDB& Db, FGameDBLoadDiagnostics* Diagnostics) const
{
	return LoadGameDBFromJson(Text().c_str(), Db, Diagnostics);
}

bool FGameDBTestDocument::LoadRecord(const FGameDBCatalogue& Catalogue, void* Record,
                                     FGameDBLoadDiagnostics* Diagnostics, const FGameDBLoadOptions* Options) const
{
	// Record is untyped, so the caller must pass the struct that Catalogue describes, such as an
	// FTestGameDB with GetTestCatalogue().
	return LoadGameDBRecordFromJson(Text().c_str(), Catalogue, Record, Diagnostics, Options);
}
