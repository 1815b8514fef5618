// The struct <-> JSON converter: member names by the field-name rule, Python's json reading what we write, and
// reads that accept any layout and letter case but refuse members of the wrong kind.

#include "EngineTestSupport.h"
#include "Serialization/JsonStruct.h"

#include <gtest/gtest.h>

namespace
{
	// Exercises the converter through two local structs whose DescribeJson names each member once,
	// the same list serving reads and writes. FTree holds FLeaf directly, in an array and in a
	// map, so one value covers scalars, containers and nesting. The tests go from the name rule
	// alone, to written text checked by Python and read back, to reads into a struct that already
	// holds values, and end with refusals and their messages.
	enum class EMood : uint8
	{
		Calm = 0,
		Stormy = 7,
	};

	struct FLeaf
	{
		// The default is told apart from a value left over: an array element read from {} must
		// show "leaf" and not the old element's name.
		FString Name = "leaf";
		int32 Count = 0;
		void DescribeJson(FJsonArchive& Ar)
		{
			JsonField(Ar, "Name", Name);
			JsonField(Ar, "Count", Count);
		}
	};

	struct FTree
	{
		FString UserID;
		bool bFlag = false;
		int64 Big = 0;
		uint64 Huge = 0;
		double Ratio = 0.0;
		EMood Mood = EMood::Calm;
		FGuid Id;
		FDateTime When;
		FLeaf Leaf;
		TArray<FLeaf> Leaves;
		TArray<FString> Words;
		TMap<FString, FLeaf> ByName;
		void DescribeJson(FJsonArchive& Ar)
		{
			// The order of these calls is the order of the written members, which the expected
			// Python output depends on.
			JsonField(Ar, "UserID", UserID);
			JsonField(Ar, "bFlag", bFlag);
			JsonField(Ar, "Big", Big);
			JsonField(Ar, "Huge", Huge);
			JsonField(Ar, "Ratio", Ratio);
			JsonField(Ar, "Mood", Mood);
			// The member name comes from this text and not from the field: "ID" gives "iD", where
			// "Id" would give "id".
			JsonField(Ar, "ID", Id);
			JsonField(Ar, "When", When);
			JsonField(Ar, "Leaf", Leaf);
			JsonField(Ar, "Leaves", Leaves);
			JsonField(Ar, "Words", Words);
			JsonField(Ar, "ByName", ByName);
		}
	};
}

TEST(JsonStruct, MemberNamesFollowTheFieldNameRule)
{
	// The first letter lowered, then "ID" written "Id": a field named just "ID" is thus "iD".
	const std::pair<const char*, const char*> Cases[] = {
	    {"UUID", "uUId"},         {"GameUUID", "gameUUId"}, {"UserID", "userId"},   {"ID", "iD"},
	    {"IDID", "iDId"},         {"bFlag", "bFlag"},       {"Base64Data", "base64Data"},
	    {"IsDuplicateRecordId", "isDuplicateRecordId"},     {"InDoubtSaveHashes", "inDoubtSaveHashes"},
	};
	for (const auto& [Field, Member] : Cases)
	{
		// Lowering comes first and can break up an "ID": "IDID" becomes "iDID", and only the
		// second pair is left to turn into "iDId".
		EXPECT_EQ(FJsonArchive::MemberName(Field).ToStdString(), Member) << Field;
	}
}

TEST(JsonStruct, PythonReadsWhatWeWriteAndWeReadItBack)
{
	FTree Tree;
	Tree.UserID = "G:\"1\"\n\xC3\xA9";
	Tree.bFlag = true;
	// Both 64-bit extremes would lose digits if a number passed through a double on the way.
	Tree.Big = INT64_MIN;
	Tree.Huge = UINT64_MAX;
	Tree.Ratio = 0.25;
	Tree.Mood = EMood::Stormy;
	Tree.Id = FGuid(0xA, 0xB, 0xC, 0xDEADBEEF);
	Tree.When = FDateTime(2024, 3, 1, 12, 30, 5);
	Tree.Leaves = {{"a", 1}, {"b", -2}};
	Tree.Words = {"x", ""};
	Tree.ByName["Kestrel"] = {"k", 3};
	FTempDir Temp;
	WriteTextFile(Temp / "tree.json", JsonStructToString(Tree).ToStdString());
	EXPECT_EQ(RunPython("import json\nprint(json.dumps(json.load(open('" + (Temp / "tree.json").ToStdString() +
	                    "', encoding='utf-8')), ensure_ascii=True))\n"),
	          R"({"userId": "G:\"1\"\n\u00e9", "bFlag": true, "big": -9223372036854775808, "huge": 18446744073709551615, )"
	          R"("ratio": 0.25, "mood": 7, "iD": "0000000A0000000B0000000CDEADBEEF", "when": "2024.03.01-12.30.05", )"
	          R"("leaf": {"name": "leaf", "count": 0}, "leaves": [{"name": "a", "count": 1}, {"name": "b", "count": -2}], )"
	          R"("words": ["x", ""], "byName": {"Kestrel": {"name": "k", "count": 3}}})"
	          "\n");
	FTree Back;
	ASSERT_TRUE(JsonStringToStruct(JsonStructToString(Tree).View(), Back));
	// FTree has no equality of its own, so the two values are compared as written text.
	EXPECT_EQ(JsonStructToString(Back), JsonStructToString(Tree));
}

TEST(JsonStruct, ReadsAnyLayoutAndLetterCaseAndLeavesMissingMembers)
{
	FTree Tree;
	Tree.Big = 5;
	Tree.Leaf.Name = "kept";
	Tree.Leaves = {{"old", 1}};
	const char* Text = R"({"USERID":"u","leaf":{"COUNT":4},"Leaves":[{}],"ID":"0000000a-0000-000b-0000-000cdeadbeef"})";
	ASSERT_TRUE(JsonStringToStruct(Text, Tree));
	EXPECT_EQ(Tree.UserID, "u");
	EXPECT_EQ(Tree.Big, 5);
	EXPECT_EQ(Tree.Leaf.Name, "kept");
	EXPECT_EQ(Tree.Leaf.Count, 4);
	// An array in the text replaces the old one instead of adding to it, while Big and Leaf.Name,
	// absent from the text, keep their values.
	ASSERT_EQ(Tree.Leaves.size(), 1u);
	EXPECT_EQ(Tree.Leaves[0].Name, "leaf");
	EXPECT_EQ(Tree.Id, FGuid(0xA, 0xB, 0xC, 0xDEADBEEF));
}

TEST(JsonStruct, RefusesTextsThatDoNotFitWithTheMemberNamed)
{
	// Messages give the path and the writer's spelling, so "id" in the text is reported as "iD".
	// The range rows overflow their fields: 4294967296 is 2^32 for an int32, and 256 is one past
	// the uint8 under EMood.
	const std::pair<const char*, const char*> Cases[] = {
	    {"[]", "expected an object"},
	    {"not json", "not JSON"},
	    {"{\"userId\": 5}", "member \"userId\": expected a text"},
	    {"{\"leaves\": [{\"count\": \"1\"}]}", "member \"leaves[0].count\": expected a whole number"},
	    {"{\"leaf\": {\"count\": 4294967296}}", "member \"leaf.count\": number out of range"},
	    {"{\"mood\": 256}", "member \"mood\": number out of range"},
	    {"{\"id\": \"xyz\"}", "member \"iD\": not a GUID"},
	    {"{\"when\": \"yesterday\"}", "member \"when\": not a date-time"},
	    {"{\"byName\": {\"a\": 1}}", "member \"byName.a\": expected an object"},
	    {"{\"bFlag\": 1}", "member \"bFlag\": expected true or false"},
	};
	// Brackets 200,000 deep must come back as a refusal, not use up the stack.
	const std::string Deep = std::string(200000, '[') + std::string(200000, ']');
	FTree Nested;
	EXPECT_FALSE(JsonStringToStruct(Deep, Nested));
	for (const auto& [Text, Message] : Cases)
	{
		FTree Tree;
		FString Error;
		EXPECT_FALSE(JsonStringToStruct(Text, Tree, &Error)) << Text;
		EXPECT_TRUE(Error.StartsWith(Message, ESearchCase::CaseSensitive)) << Text << " gave " << *Error;
	}
}
