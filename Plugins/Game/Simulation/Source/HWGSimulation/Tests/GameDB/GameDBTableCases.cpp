/*
 * Edits a copy of the sample database, loads it and asserts the outcome the case expects. An
 * FTableCase is first translated into an FGameDBTableCase, so both spellings end in
 * RunGameDBTableCase. The row helpers change the JSON tree directly, because
 * FGameDBTestDocument::SetRow replaces an existing row and so cannot produce duplicate keys. An
 * edit that names an absent table or source row throws.
 */
#include "GameDBTableCases.h"

#include <memory>
#include <stdexcept>

FGameDBTableCase Loads(std::string Name, FGameDBEdit Edit, FGameDBCheck Check)
{
	return {std::move(Name), std::move(Edit), std::move(Check), true, "", ""};
}

// bCheckFailColumn keeps its default of true, so a case built without a Column demands that the
// failure name no column; it does not leave the column unchecked.
FGameDBTableCase Fails(std::string Name, FGameDBEdit Edit, std::string Table, std::string Column, FGameDBCheck Check)
{
	return {std::move(Name), std::move(Edit), std::move(Check), false, std::move(Table), std::move(Column)};
}

namespace
{
	rapidjson::Value& TableObject(FGameDBTestDocument& Doc, const char* Table)
	{
		const auto Found = Doc.Json().FindMember(Table);
		if (Found == Doc.Json().MemberEnd() || !Found->value.IsObject())
		{
			throw std::invalid_argument(std::string("no table object ") + Table);
		}
		return Found->value;
	}
} // namespace

void AppendRowCopy(FGameDBTestDocument& Doc, const char* Table, const char* FromKey, const char* NewKey,
                   std::initializer_list<std::pair<const char*, const char*>> Columns)
{
	rapidjson::Document::AllocatorType& Allocator = Doc.Json().GetAllocator();
	rapidjson::Value& Object = TableObject(Doc, Table);
	const auto From = Object.FindMember(FromKey);
	if (From == Object.MemberEnd())
	{
		throw std::invalid_argument(std::string("no row ") + FromKey);
	}
	// Deep copy taken before AddMember below, which may reallocate the member array that From
	// points into.
	rapidjson::Value Row(From->value, Allocator);
	for (const auto& [Column, Json] : Columns)
	{
		rapidjson::Document Parsed(&Allocator);
		Parsed.Parse(Json);
		if (Parsed.HasParseError())
		{
			throw std::invalid_argument(std::string("test value does not parse: ") + Json);
		}
		rapidjson::Value Value(Parsed, Allocator);
		const auto Existing = Row.FindMember(Column);
		if (Existing != Row.MemberEnd())
		{
			Existing->value = std::move(Value);
		}
		else
		{
			Row.AddMember(rapidjson::Value(Column, Allocator), std::move(Value), Allocator);
		}
	}
	Object.AddMember(rapidjson::Value(NewKey, Allocator), std::move(Row), Allocator);
}

void MoveRowToEnd(FGameDBTestDocument& Doc, const char* Table, const char* Key)
{
	rapidjson::Document::AllocatorType& Allocator = Doc.Json().GetAllocator();
	rapidjson::Value& Object = TableObject(Doc, Table);
	const auto Found = Object.FindMember(Key);
	if (Found == Object.MemberEnd())
	{
		throw std::invalid_argument(std::string("no row ") + Key);
	}
	rapidjson::Value Row(Found->value, Allocator);
	// EraseMember keeps the remaining rows in order, where RemoveMember would move the last row
	// into the gap.
	Object.EraseMember(Found);
	Object.AddMember(rapidjson::Value(Key, Allocator), std::move(Row), Allocator);
}

void RunGameDBTableCase(const FGameDBTableCase& Case)
{
	FGameDBTestDocument Doc;
	if (Case.Edit)
	{
		Case.Edit(Doc);
	}
	// The record is large; keep it off the stack.
	auto Db = std::make_unique<GameDB>();
	FGameDBLoadDiagnostics Diagnostics;
	const bool bLoaded = Doc.Load(*Db, &Diagnostics);
	// The ASSERT macros return from this function on an unexpected outcome, so Check is skipped
	// then; a failed EXPECT is only recorded and Check still runs.
	if (Case.bLoads)
	{
		ASSERT_TRUE(bLoaded) << Diagnostics.Describe();
	}
	else
	{
		ASSERT_FALSE(bLoaded) << "the load should have failed at table \"" << Case.FailTable << "\"";
		EXPECT_EQ(Diagnostics.Table, Case.FailTable) << Diagnostics.Describe();
		if (Case.bCheckFailColumn)
		{
			EXPECT_EQ(Diagnostics.Column, Case.FailColumn) << Diagnostics.Describe();
		}
	}
	if (Case.Check)
	{
		Case.Check(*Db);
	}
}

void RunTableCase(const FTableCase& Case)
{
	FGameDBTableCase Same;
	Same.Name = Case.Name;
	Same.Edit = Case.Edit;
	Same.Check = Case.Check;
	Same.bLoads = Case.FailingTable == nullptr;
	Same.FailTable = Case.FailingTable ? Case.FailingTable : "";
	Same.FailColumn = Case.FailingColumn ? Case.FailingColumn : "";
	// With FailingTable "Names", a null FailingColumn turns the column check off, while "" leaves
	// it on and requires an empty column name.
	Same.bCheckFailColumn = Case.FailingColumn != nullptr;
	RunGameDBTableCase(Same);
}

void PrintTo(const FTableCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

std::string TableCaseName(const testing::TestParamInfo<FTableCase>& Info)
{
	return Info.param.Name;
}

rapidjson::Value& CopyRow(FGameDBTestDocument& Doc, const char* Table, const char* Key, const char* NewKey)
{
	AppendRowCopy(Doc, Table, Key, NewKey);
	rapidjson::Value& Object = TableObject(Doc, Table);
	// Takes the last member instead of looking up NewKey, since FindMember would return an earlier
	// row of the same name. Adding or removing rows afterwards can invalidate the reference.
	return (Object.MemberEnd() - 1)->value;
}
