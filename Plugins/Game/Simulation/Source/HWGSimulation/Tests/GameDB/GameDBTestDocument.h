#pragma once

// A game database document for tests: starts from a complete valid document (by default the sample database) and
// lets a test replace a table, a row or a column, or drop one, before loading it.

#include "GameDB/GameDBLoader.h"

#include <rapidjson/document.h>

#include <string>

class FGameDBTestDocument
{
public:
	// The sample game database, Content/DB/GameDB.json.
	FGameDBTestDocument();
	// Any document text.
	static FGameDBTestDocument FromText(const std::string& Json);
	static FGameDBTestDocument FromFile(const std::string& Path);
	// A copy to change without touching the original.
	FGameDBTestDocument(const FGameDBTestDocument& Other);
	FGameDBTestDocument& operator=(const FGameDBTestDocument& Other);
	FGameDBTestDocument(FGameDBTestDocument&&) = default;
	FGameDBTestDocument& operator=(FGameDBTestDocument&&) = default;

	// Json is the text of one JSON value; a table or row that is not there yet is added at the end.
	FGameDBTestDocument& SetTable(const char* Table, const char* Json);
	FGameDBTestDocument& SetRow(const char* Table, const char* Key, const char* Json);
	// Key is the row's member name; nullptr for a single-row table.
	FGameDBTestDocument& SetColumn(const char* Table, const char* Key, const char* Column, const char* Json);
	FGameDBTestDocument& RemoveTable(const char* Table);
	FGameDBTestDocument& RemoveRow(const char* Table, const char* Key);
	FGameDBTestDocument& RemoveColumn(const char* Table, const char* Key, const char* Column);

	rapidjson::Document& Json() { return Document; }
	std::string Text() const;

	bool Load(GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr) const;
	bool LoadRecord(const FGameDBCatalogue& Catalogue, void* Record, FGameDBLoadDiagnostics* Diagnostics = nullptr,
	                const FGameDBLoadOptions* Options = nullptr) const;

private:
	struct FEmpty
	{
	};
	explicit FGameDBTestDocument(FEmpty) {}
	void ParseWhole(const std::string& Json);
	rapidjson::Value Parse(const char* Json);
	rapidjson::Value& Member(rapidjson::Value& Object, const char* Name);
	rapidjson::Value& RowObject(const char* Table, const char* Key);

	rapidjson::Document Document;
};

// The whole text of a file; throws when it cannot be read.
std::string ReadTestFile(const std::string& Path);
