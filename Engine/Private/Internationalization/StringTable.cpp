/*
 * Keeps tables of source strings by key, loads them from CSV text and shares them through a
 * registry. An import parses the whole text into rows, finds the two needed columns in the header,
 * and collects the entries in a temporary table that replaces the old contents only if every row
 * is good. A table keeps its entries in insertion order beside an index from key to position, and
 * the two must change together. The registry's Mutex guards the map of tables, while lookups work
 * on a shared pointer after the lock is released.
 */
#include "Internationalization/StringTable.h"

#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <mutex>

namespace
{
	// Line is the line on which the row starts, counted from 1, for use in error messages.
	struct FCsvRow
	{
		int32 Line = 0;
		TArray<FString> Fields;
	};

	// RFC 4180: fields separated by ",", optionally in double quotes, where "" is one quote and a quoted field may
	// span lines. False with a message on an unterminated quote.
	bool ParseCsv(std::string_view Text, TArray<FCsvRow>& OutRows, FString& OutError, int32& OutErrorLine)
	{
		size_t Pos = 0;
		int32 Line = 1;
		while (Pos < Text.size())
		{
			FCsvRow Row;
			Row.Line = Line;
			bool bRowDone = false;
			// Each turn reads one field and then looks at what ended it: a comma goes on with the
			// same row, while a line break or the end of the text closes it. A comma at the very
			// end of the text therefore still adds an empty last field.
			while (!bRowDone)
			{
				std::string Field;
				if (Pos < Text.size() && Text[Pos] == '"')
				{
					// The error names the line of the opening quote, because by the time the
					// missing quote is noticed Line has moved to the end of the text.
					const int32 QuoteLine = Line;
					++Pos;
					bool bClosed = false;
					while (Pos < Text.size())
					{
						const char C = Text[Pos++];
						if (C == '"')
						{
							// Two quotes in a row stand for one and keep the field open, so "a""b"
							// in quotes reads as a"b.
							if (Pos < Text.size() && Text[Pos] == '"')
							{
								Field += '"';
								++Pos;
								continue;
							}
							bClosed = true;
							break;
						}
						// Line breaks inside quotes belong to the field, but must be counted to
						// keep the line numbers of later rows right.
						if (C == '\n')
						{
							++Line;
						}
						Field += C;
					}
					if (!bClosed)
					{
						OutError = "a quoted field is not closed";
						OutErrorLine = QuoteLine;
						return false;
					}
					// Text between the closing quote and the next separator belongs to the field.
					while (Pos < Text.size() && Text[Pos] != ',' && Text[Pos] != '\n' && Text[Pos] != '\r')
					{
						Field += Text[Pos++];
					}
				}
				else
				{
					while (Pos < Text.size() && Text[Pos] != ',' && Text[Pos] != '\n' && Text[Pos] != '\r')
					{
						Field += Text[Pos++];
					}
				}
				Row.Fields.push_back(FString(std::move(Field)));
				if (Pos < Text.size() && Text[Pos] == ',')
				{
					++Pos;
					continue;
				}
				// "\r\n", "\n" and a lone "\r" each end one row, so both characters are tested in
				// this order.
				if (Pos < Text.size() && Text[Pos] == '\r')
				{
					++Pos;
				}
				if (Pos < Text.size() && Text[Pos] == '\n')
				{
					++Pos;
				}
				++Line;
				bRowDone = true;
			}
			OutRows.push_back(std::move(Row));
		}
		return true;
	}

	// An empty line parses as a row with one empty field, and a line of bare commas as several;
	// both count as blank here.
	bool IsBlankRow(const FCsvRow& Row)
	{
		for (const FString& Field : Row.Fields)
		{
			if (!Field.TrimStartAndEnd().IsEmpty())
			{
				return false;
			}
		}
		return true;
	}
} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// FStringTable

bool FStringTable::FindEntry(const FString& Key, FString& OutSourceString) const
{
	const auto Found = IndexByKey.find(Key.ToStdString());
	if (Found == IndexByKey.end())
	{
		return false;
	}
	OutSourceString = Entries[Found->second].second;
	return true;
}

void FStringTable::SetSourceString(const FString& Key, const FString& SourceString)
{
	// The index is offered the position the entry would get if it were appended. If the key is
	// already known, emplace changes nothing and It leads to the existing entry, which keeps its
	// place in the order.
	const auto [It, bInserted] = IndexByKey.emplace(Key.ToStdString(), Entries.size());
	if (bInserted)
	{
		Entries.push_back({Key, SourceString});
	}
	else
	{
		Entries[It->second].second = SourceString;
	}
}

bool FStringTable::RemoveSourceString(const FString& Key)
{
	const auto Found = IndexByKey.find(Key.ToStdString());
	if (Found == IndexByKey.end())
	{
		return false;
	}
	const size_t Index = Found->second;
	Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(Index));
	IndexByKey.erase(Found);
	// Erasing moves later entries down by one, so their positions in the index must follow. After
	// removing position 1 of three, the entry at 2 is found at 1. This makes a removal linear in
	// the size of the table.
	for (auto& Entry : IndexByKey)
	{
		if (Entry.second > Index)
		{
			--Entry.second;
		}
	}
	return true;
}

void FStringTable::ClearSourceStrings()
{
	Entries.clear();
	IndexByKey.clear();
}

void FStringTable::EnumerateSourceStrings(
    const std::function<bool(const FString& Key, const FString& SourceString)>& Visitor) const
{
	for (const auto& [Key, Source] : Entries)
	{
		// The visitor stops the walk by returning false. It must not add or remove entries of this
		// table, which would invalidate the loop's iterators.
		if (!Visitor(Key, Source))
		{
			return;
		}
	}
}

TArray<FString> FStringTable::GetKeys() const
{
	TArray<FString> Keys;
	for (const auto& Entry : Entries)
	{
		Keys.push_back(Entry.first);
	}
	return Keys;
}

bool FStringTable::ImportStrings(const FString& CsvFilename, FString* OutError)
{
	FString Text;
	FString ReadError;
	if (!FFileHelper::LoadFileToString(Text, CsvFilename, &ReadError))
	{
		if (OutError)
		{
			*OutError = ReadError;
		}
		return false;
	}
	return ImportStringsFromText(Text, CsvFilename, OutError);
}

bool FStringTable::ImportStringsFromText(const FString& CsvText, const FString& SourceName, FString* OutError)
{
	auto Fail = [&](int32 Line, const FString& Message)
	{
		if (OutError)
		{
			*OutError = FString::Printf("%s:%d: %s", SourceName.IsEmpty() ? "<text>" : *SourceName, Line, *Message);
		}
		return false;
	};
	TArray<FCsvRow> Rows;
	FString ParseError;
	int32 ErrorLine = 0;
	std::string_view Text = CsvText.View();
	// A UTF-8 byte order mark would otherwise become part of the first column's name, and that
	// column would not be recognised.
	if (Text.substr(0, 3) == "\xEF\xBB\xBF")
	{
		Text.remove_prefix(3);
	}
	if (!ParseCsv(Text, Rows, ParseError, ErrorLine))
	{
		return Fail(ErrorLine, ParseError);
	}
	size_t First = 0;
	while (First < Rows.size() && IsBlankRow(Rows[First]))
	{
		++First;
	}
	if (First == Rows.size())
	{
		return Fail(1, "no header row (expected \"Key,SourceString\")");
	}
	const FCsvRow& Header = Rows[First];
	int32 KeyColumn = INDEX_NONE;
	int32 SourceColumn = INDEX_NONE;
	for (size_t Column = 0; Column < Header.Fields.size(); ++Column)
	{
		const FString Name = Header.Fields[Column].TrimStartAndEnd();
		// Column names are matched without regard to case or surrounding spaces, and the first of
		// several equal names wins. Other columns are ignored, and the two needed ones may come in
		// either order.
		if (Name.Equals("Key", ESearchCase::IgnoreCase) && KeyColumn == INDEX_NONE)
		{
			KeyColumn = static_cast<int32>(Column);
		}
		else if (Name.Equals("SourceString", ESearchCase::IgnoreCase) && SourceColumn == INDEX_NONE)
		{
			SourceColumn = static_cast<int32>(Column);
		}
	}
	if (KeyColumn == INDEX_NONE || SourceColumn == INDEX_NONE)
	{
		return Fail(Header.Line, "the header row needs the columns \"Key\" and \"SourceString\"");
	}
	// Rows are collected here so that an error in a later row leaves this table's present entries
	// as they were.
	FStringTable Imported;
	Imported.Namespace = Namespace;
	for (size_t Index = First + 1; Index < Rows.size(); ++Index)
	{
		const FCsvRow& Row = Rows[Index];
		if (IsBlankRow(Row))
		{
			continue;
		}
		// With Key in column 0 and SourceString in column 2, a row needs at least 3 fields;
		// further fields may be absent.
		const size_t Needed = static_cast<size_t>(std::max(KeyColumn, SourceColumn)) + 1;
		if (Row.Fields.size() < Needed)
		{
			return Fail(Row.Line, FString::Printf("the row has %d fields; the header needs at least %d",
			                                      static_cast<int32>(Row.Fields.size()), static_cast<int32>(Needed)));
		}
		// Unlike the header names, keys are taken as written, so surrounding spaces are part of
		// the key.
		const FString& Key = Row.Fields[static_cast<size_t>(KeyColumn)];
		if (Key.IsEmpty())
		{
			return Fail(Row.Line, "the row has an empty key");
		}
		FString Existing;
		if (Imported.FindEntry(Key, Existing))
		{
			return Fail(Row.Line, FString::Printf("the key \"%s\" appears twice", *Key));
		}
		Imported.SetSourceString(Key, Row.Fields[static_cast<size_t>(SourceColumn)].ReplaceEscapedCharWithChar());
	}
	Entries = std::move(Imported.Entries);
	IndexByKey = std::move(Imported.IndexByKey);
	return true;
}

// ---------------------------------------------------------------------------------------------------------------------
// FStringTableRegistry

FStringTableRegistry& FStringTableRegistry::Get()
{
	static FStringTableRegistry Registry;
	return Registry;
}

const FString& FStringTableRegistry::GetMissingEntryText()
{
	static const FString Missing("<MISSING STRING TABLE ENTRY>");
	return Missing;
}

void FStringTableRegistry::RegisterStringTable(const FName& TableId, std::shared_ptr<FStringTable> Table)
{
	std::unique_lock Lock(Mutex);
	// Registering an id again replaces its table; whoever still holds the old pointer keeps the
	// old table alive.
	Tables[TableId] = std::move(Table);
}

void FStringTableRegistry::UnregisterStringTable(const FName& TableId)
{
	std::unique_lock Lock(Mutex);
	Tables.erase(TableId);
}

// The shared pointer keeps the table alive for the caller even if it is unregistered meanwhile. An
// unknown id gives null.
std::shared_ptr<const FStringTable> FStringTableRegistry::FindStringTable(const FName& TableId) const
{
	std::shared_lock Lock(Mutex);
	const auto Found = Tables.find(TableId);
	return Found == Tables.end() ? nullptr : Found->second;
}

TArray<FName> FStringTableRegistry::GetTableIds() const
{
	std::shared_lock Lock(Mutex);
	TArray<FName> Ids;
	for (const auto& Entry : Tables)
	{
		Ids.push_back(Entry.first);
	}
	return Ids;
}

bool FStringTableRegistry::FindEntry(const FName& TableId, const FString& Key, FString& OutSourceString) const
{
	const std::shared_ptr<const FStringTable> Table = FindStringTable(TableId);
	return Table && Table->FindEntry(Key, OutSourceString);
}

bool FStringTableRegistry::RegisterStringTableFromFile(const FName& TableId, const FString& Namespace,
                                                       const FString& RelativePath, const FString& RootPath,
                                                       FString* OutError)
{
	// A rejected path registers nothing, so a table already held under this id stays in place.
	if (!FPaths::IsContainedRelativePath(RelativePath))
	{
		const FString Message = FString::Printf("String table '%s' not registered: its source path '%s' leaves '%s'",
		                                        *TableId.ToString(), *RelativePath, *RootPath);
		UE_LOG(LogStringTable, Warning, "%s", *Message);
		if (OutError)
		{
			*OutError = Message;
		}
		return false;
	}
	// The table is filled before it is registered, so other threads cannot find it half loaded
	// through the registry.
	auto Table = std::make_shared<FStringTable>();
	Table->SetNamespace(Namespace);
	FString ImportError;
	bool bImported = Table->ImportStrings(FPaths::Combine(RootPath, RelativePath), &ImportError);
	if (!bImported)
	{
		UE_LOG(LogStringTable, Warning, "String table '%s' is empty: %s", *TableId.ToString(), *ImportError);
		if (OutError)
		{
			*OutError = ImportError;
		}
	}
	// A failed import still registers the table, now empty, under its id: lookups find the table
	// but no entry, and the caller learns of the failure from the return value.
	RegisterStringTable(TableId, std::move(Table));
	return bImported;
}

void FStringTableRegistry::UnregisterAll()
{
	std::unique_lock Lock(Mutex);
	Tables.clear();
}
