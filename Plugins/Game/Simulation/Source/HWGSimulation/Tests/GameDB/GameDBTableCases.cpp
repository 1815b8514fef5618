#include "GameDBTableCases.h"

void RunTableCase(const FTableCase& Case)
{
	FGameDBTestDocument Doc;
	if (Case.Edit)
	{
		Case.Edit(Doc);
	}
	GameDB Db;
	FGameDBLoadDiagnostics Diagnostics;
	const bool bLoaded = Doc.Load(Db, &Diagnostics);
	if (Case.FailingTable)
	{
		ASSERT_FALSE(bLoaded) << "expected a failure in " << Case.FailingTable;
		EXPECT_EQ(Diagnostics.Table, Case.FailingTable) << Diagnostics.Describe();
		if (Case.FailingColumn)
		{
			EXPECT_EQ(Diagnostics.Column, Case.FailingColumn) << Diagnostics.Describe();
		}
	}
	else
	{
		ASSERT_TRUE(bLoaded) << Diagnostics.Describe();
	}
	if (Case.Check)
	{
		Case.Check(Db);
	}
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
	rapidjson::Document& Json = Doc.Json();
	rapidjson::Value& TableValue = Json[Table];
	rapidjson::Value Copy(TableValue[Key], Json.GetAllocator());
	TableValue.AddMember(rapidjson::Value(NewKey, Json.GetAllocator()), std::move(Copy), Json.GetAllocator());
	return (TableValue.MemberEnd() - 1)->value;
}
