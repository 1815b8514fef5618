#pragma once

// String tables: named tables of localised texts, registered process-wide by table id (an FName) and looked up by
// key (case-sensitive). A table keeps its entries in the order they were added; a table's source is a CSV file
// (docs/architecture.md, "String-table files"):
//
//   Key,SourceString,Comment
//   Greeting,"Hello, traveller",shown on the title screen
//   TwoLines,First line\nSecond line,
//
// The registry is safe to use from any thread.

#include "Core/Name.h"

#include <functional>
#include <memory>
#include <shared_mutex>
#include <unordered_map>

class FStringTable
{
public:
	void SetNamespace(const FString& InNamespace) { Namespace = InNamespace; }
	const FString& GetNamespace() const { return Namespace; }

	bool FindEntry(const FString& Key, FString& OutSourceString) const;
	// A new key goes last; an existing key keeps its place and takes the new text.
	void SetSourceString(const FString& Key, const FString& SourceString);
	bool RemoveSourceString(const FString& Key);
	void ClearSourceStrings();
	int32 Num() const { return static_cast<int32>(Entries.size()); }
	// Visits the entries in table order while Visitor returns true.
	void
	EnumerateSourceStrings(const std::function<bool(const FString& Key, const FString& SourceString)>& Visitor) const;
	TArray<FString> GetKeys() const;

	// Replaces the entries with those of a CSV file. All or nothing: on any fault the table is unchanged and
	// OutError names the file, the line and the fault.
	bool ImportStrings(const FString& CsvFilename, FString* OutError = nullptr);
	bool ImportStringsFromText(const FString& CsvText, const FString& SourceName, FString* OutError = nullptr);

private:
	FString Namespace;
	TArray<TPair<FString, FString>> Entries;
	std::unordered_map<std::string, size_t> IndexByKey;
};

class FStringTableRegistry
{
public:
	static FStringTableRegistry& Get();
	// The display text of a text whose table or key is missing.
	static const FString& GetMissingEntryText();

	void RegisterStringTable(const FName& TableId, std::shared_ptr<FStringTable> Table);
	void UnregisterStringTable(const FName& TableId);
	std::shared_ptr<const FStringTable> FindStringTable(const FName& TableId) const;
	bool IsRegistered(const FName& TableId) const { return FindStringTable(TableId) != nullptr; }
	// Registered ids in name order.
	TArray<FName> GetTableIds() const;
	// The text of an entry; false when the table or the key is missing.
	bool FindEntry(const FName& TableId, const FString& Key, FString& OutSourceString) const;

	// Makes a table with Namespace, imports RootPath joined with RelativePath, and registers it under TableId. A
	// source that cannot be read or parsed registers an empty table and logs why. A RelativePath that is absolute
	// or climbs out of RootPath with ".." is refused: nothing is registered and false is returned.
	bool RegisterStringTableFromFile(const FName& TableId, const FString& Namespace, const FString& RelativePath,
	                                 const FString& RootPath, FString* OutError = nullptr);

	void UnregisterAll();

private:
	mutable std::shared_mutex Mutex;
	TMap<FName, std::shared_ptr<FStringTable>> Tables;
};
