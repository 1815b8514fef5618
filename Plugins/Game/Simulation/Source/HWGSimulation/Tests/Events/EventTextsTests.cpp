// The readers of texts, menu options, local variable ids and speech bubble styles, and the generic member reader
// that node types are built from.

#include "Events/EventNodeMembers.h"
#include "EventTestSupport.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace
{
	// A node object in a document of its own, kept alive beside the context that reads it.
	struct FReaderTest : FTestLoadContext
	{
		rapidjson::Document Document;

		explicit FReaderTest(const char* Json)
		{
			Document.Parse(Json);
			// Malformed JSON marks the test as failed but construction goes on, so the text is
			// printed to show which case was mistyped.
			EXPECT_FALSE(Document.HasParseError()) << Json;
			// Two locals of the event, as the loader gives them: names without the "$", ids by position.
			Context.LocalNames.Set("Chosen", 0);
			// Tests below compare VariableName with these two ids, so renumbering the locals
			// changes what they must expect.
			Context.LocalNames.Set("Helper", 1);
		}
	};

	// An index past the end gives "(none)" and not an invalid read, so a wrong index shows up as a
	// readable mismatch.
	std::string StringAt(const FEventDatabase& Database, uint32 Index)
	{
		return Index < Database.Strings.size() ? Database.Strings[Index] : "(none)";
	}
} // namespace

// A text may be a bare string, an array whose first element is the key and whose others are name
// and value pairs, or an object with String, Italics and Params. All five reads go into one
// database, which is why the indexes run from 0 to 4 and string indexes can be compared between
// definitions.
TEST(EventTexts, FormattedTextsInTheirThreeForms)
{
	FReaderTest Test(R"({
		"Plain": "greeting",
		"Listed": ["found_item", ["Num0", 3], ["MiscIcon", "icon_axe"], ["Character0", 7]],
		"Keyed": {"String": "greeting", "Italics": true, "Params": [["ItemName", 2]]},
		"Alone": ["lonely"],
		"Bare": {"String": "bare"}
	})");
	FEventDatabase& Database = Test.Database;
	// Five reads can only give 0 to 4, so a 99 left over shows an output that was never written.
	uint32 Plain = 99, Listed = 99, Keyed = 99, Alone = 99, Bare = 99;
	// These are asserts because the results serve as indexes into FormatTexts further down; going
	// on after a failure would index with 99.
	ASSERT_TRUE(ReadFormatTextDef(Test.Context, Test.Document, "Plain", Plain)) << Test.Error;
	ASSERT_TRUE(ReadFormatTextDef(Test.Context, Test.Document, "Listed", Listed)) << Test.Error;
	ASSERT_TRUE(ReadFormatTextDef(Test.Context, Test.Document, "Keyed", Keyed)) << Test.Error;
	ASSERT_TRUE(ReadFormatTextDef(Test.Context, Test.Document, "Alone", Alone)) << Test.Error;
	ASSERT_TRUE(ReadFormatTextDef(Test.Context, Test.Document, "Bare", Bare)) << Test.Error;
	EXPECT_EQ(Test.Error, "");
	// Each read appends a definition of its own, even for a text key read before.
	EXPECT_EQ(std::vector<uint32>({Plain, Listed, Keyed, Alone, Bare}), std::vector<uint32>({0, 1, 2, 3, 4}));
	ASSERT_EQ(Database.FormatTexts.size(), 5u);

	const FFormatTextDef& P = Database.FormatTexts[Plain];
	EXPECT_EQ(StringAt(Database, P.String), "greeting");
	EXPECT_EQ(P.Italics, 0);
	EXPECT_TRUE(P.Params.empty());

	const FFormatTextDef& L = Database.FormatTexts[Listed];
	EXPECT_EQ(StringAt(Database, L.String), "found_item");
	ASSERT_EQ(L.Params.size(), 3u);
	EXPECT_EQ(L.Params[0].Type, uint32(ETextParams::Num0));
	EXPECT_EQ(L.Params[1].Type, uint32(ETextParams::MiscIcon));
	EXPECT_EQ(L.Params[2].Type, uint32(ETextParams::Character0));
	// An icon name is text, not an expression; the others compile to distinct function indexes.
	EXPECT_EQ(StringAt(Database, L.Params[1].Value), "icon_axe");
	// A null expression has function index 0 in the member tests below, so a nonzero index shows
	// that the number was compiled into a function of its own.
	EXPECT_NE(L.Params[0].Value, 0u);
	EXPECT_NE(L.Params[2].Value, 0u);
	EXPECT_NE(L.Params[0].Value, L.Params[2].Value);

	const FFormatTextDef& K = Database.FormatTexts[Keyed];
	EXPECT_EQ(K.String, P.String); // one string for the key both use
	EXPECT_EQ(K.Italics, 1);
	ASSERT_EQ(K.Params.size(), 1u);
	EXPECT_EQ(K.Params[0].Type, uint32(ETextParams::ItemName));

	EXPECT_EQ(StringAt(Database, Database.FormatTexts[Alone].String), "lonely");
	EXPECT_TRUE(Database.FormatTexts[Alone].Params.empty());
	// Italics is optional in the object form and stays off when it is left out.
	EXPECT_EQ(Database.FormatTexts[Bare].Italics, 0);
}

// Errors stack from the innermost reader outwards, one line each. For the parameter value
// ["Nope"], the invalid function name comes first, then the failed lookup, then the text reader's
// own line, and the whole string must match.
TEST(EventTexts, FormattedTextFailuresGiveTheirFullMessages)
{
	// One message covers several mistakes in a parameter: an unknown name (Num9), a name that is
	// not a string (3), and an icon parameter whose value is not a string (1 or null). A value
	// that fails to compile is reported separately, with the expression reader's lines in front.
	const std::pair<const char*, const char*> Cases[] = {
	    {R"({})", "Failure to read format text (missing) :Text"},
	    {R"({"Text": []})", "Unexpected format text argument count:0"},
	    {R"({"Text": [4]})", "Expected a string name for text parameter"},
	    {R"({"Text": 4})", "Text formatting is not a string, array or object"},
	    {R"({"Text": true})", "Text formatting is not a string, array or object"},
	    {R"({"Text": {"Params": []}})", "Required 'String' property is missing from FFormatTextDef object"},
	    {R"({"Text": {"String": 1}})", "Expected a string name for text parameter"},
	    {R"({"Text": {"String": "a", "Italics": 1}})", "FFormatTextDef object 'Italics' entry is not a boolean"},
	    {R"({"Text": {"String": "a", "Params": {}}})", "FFormatTextDef object 'Params' entry is not an array"},
	    {R"({"Text": ["a", ["Num0", 1, 2]]})", "Unexpected string format - not array or invalid argument count:"},
	    {R"({"Text": ["a", "Num0"]})", "Unexpected string format - not array or invalid argument count:"},
	    {R"({"Text": ["a", ["Num9", 1]]})", "Text formatting string is invalid or unknown"},
	    {R"({"Text": ["a", [3, 1]]})", "Text formatting string is invalid or unknown"},
	    {R"({"Text": ["a", ["MiscIcon", 1]]})", "Text formatting string is invalid or unknown"},
	    {R"({"Text": ["a", ["MiscIconVisual", null]]})", "Text formatting string is invalid or unknown"},
	    {R"({"Text": ["a", ["Num0", ["Nope"]]]})",
	     "Invalid function code name:Nope\nFailed to find function name\nFailed to create function for text formatting"},
	    {R"({"Text": {"String": "a", "Params": [["Total", "$Nope"]]}})",
	     "Unknown local variable: Nope\nFailed to create function for text formatting"},
	};
	for (const auto& [Json, Message] : Cases)
	{
		// A new reader for each case, since error text accumulates in its context and would
		// otherwise run on into the next comparison.
		FReaderTest Test(Json);
		uint32 Index = 77;
		EXPECT_FALSE(ReadFormatTextDef(Test.Context, Test.Document, "Text", Index)) << Json;
		EXPECT_EQ(Test.Error, Message) << Json;
		// No half-built definition may remain, even where the key was good and only a parameter
		// failed.
		EXPECT_TRUE(Test.Database.FormatTexts.empty()) << Json;
	}
	// Not an object at all: the member cannot be there.
	FReaderTest Array("[1]");
	uint32 Index = 0;
	EXPECT_FALSE(ReadFormatTextDef(Array.Context, Array.Document, "Text", Index));
	EXPECT_EQ(Array.Error, "Failure to read format text (missing) :Text");
}

// Four options cover the default type, two character options and an explicit text option. The
// reader returns a range: First is where this node's options begin in the shared MenuOptions
// array, and Count is how many it appended.
TEST(EventTexts, MenuOptionsTakeTheirDefaultsAndTheirTypesMembers)
{
	FReaderTest Test(R"({"MenuOptions": [
		{"Text": "go_on"},
		{"Type": "CharacterSelect", "Character": 1, "VariableName": "Helper", "Condition": 0, "DisplayIfDisabled": true},
		{"Type": "CharacterSelect", "Character": 2, "VariableName": "Chosen", "StatType": "Medical", "Timer": 5,
		 "IsHuntingMinigame": true, "IgnoreDisableEventTimers": true, "Text": 3},
		{"Type": "Text", "Text": ["pick", ["Num0", 4]], "VariableName": "Nope", "StatType": "Nope"}
	]})");
	// With two entries already there, the new options take positions 2 to 5, so First has to be
	// worked out from the array's size and cannot pass as a plain 0.
	Test.Database.MenuOptions.resize(2); // options of earlier nodes
	uint32 First = 0, Count = 0;
	ASSERT_TRUE(ReadEventMenuOptions(Test.Context, Test.Document, First, Count)) << Test.Error;
	EXPECT_EQ(First, 2u);
	EXPECT_EQ(Count, 4u);
	const std::vector<FEventMenuOption>& Options = Test.Database.MenuOptions;
	ASSERT_EQ(Options.size(), 6u);

	// No Type was given, which makes this a text option, type 0.
	const FEventMenuOption& Plain = Options[2];
	EXPECT_EQ(Plain.Type, 0u);
	EXPECT_EQ(Plain.Condition, 2u); // the constant 1: always offered
	EXPECT_EQ(Plain.NextNode, 0u);
	EXPECT_EQ(Plain.Timer, 0u);
	// StatType holds a real stat even when none was given, so bHasStatType has to be looked at
	// before StatType is used.
	EXPECT_EQ(Plain.bHasStatType, 0);
	EXPECT_EQ(Plain.StatType, 10u); // Hygiene
	EXPECT_EQ(StringAt(Test.Database, Test.Database.FormatTexts[Plain.Text].String), "go_on");

	const FEventMenuOption& Select = Options[3];
	EXPECT_EQ(Select.Type, 1u);
	// An explicit condition of 0 must get a function other than index 2, or the option would be
	// offered regardless.
	EXPECT_NE(Select.Condition, 2u);
	EXPECT_EQ(Select.DisplayIfDisabled, 1);
	// The field holds the local's id, which is 1 for Helper. In the next option 0 means Chosen, so
	// 0 is a valid id here and no sign of a missing variable.
	EXPECT_EQ(Select.VariableName, 1u);
	EXPECT_NE(Select.Character, 0u);
	EXPECT_EQ(Select.bHasStatType, 0);
	EXPECT_EQ(Select.StatType, 10u);
	// Index 0 of FormatTexts is the first option's "go_on", so this 0 must not be followed as a
	// text. The option's type tells the two cases apart.
	EXPECT_EQ(Select.Text, 0u);

	const FEventMenuOption& Stat = Options[4];
	EXPECT_EQ(Stat.VariableName, 0u);
	EXPECT_EQ(Stat.bHasStatType, 1);
	EXPECT_EQ(Stat.StatType, uint32(EStats::Medical));
	EXPECT_NE(Stat.Timer, 0u);
	EXPECT_EQ(Stat.IsHuntingMinigame, 1);
	EXPECT_EQ(Stat.IgnoreDisableEventTimers, 1);
	EXPECT_EQ(Stat.Text, 0u); // a character option reads no text

	// A text option ignores the members of character options.
	const FEventMenuOption& Listed = Options[5];
	// The fourth option names an unknown local and an unknown stat. Either would stop a character
	// option from loading, but here the stat flag just stays 0.
	EXPECT_EQ(Listed.bHasStatType, 0);
	EXPECT_EQ(Test.Database.FormatTexts[Listed.Text].Params.size(), 1u);
}

// Options are appended one at a time and are not taken back when a later one fails, so a failed
// read can leave the array longer than it was. Each message has the inner reader's lines first and
// the menu reader's line last.
TEST(EventTexts, MenuOptionFailuresGiveTheirFullMessages)
{
	struct FCase
	{
		const char* Json;
		const char* Message;
		size_t Appended; // options appended before the failure
	};
	// In the fourth case the number 3 follows two good options, which stay in the array, so
	// Appended is 2. The other cases fail on their first option or before reaching one, which
	// gives 0. Cases about character options also supply the members that are not under test, so
	// that the intended failure is the one reported. Stat names are matched with their case:
	// "medical" is refused although Medical exists.
	const FCase Cases[] = {
	    {R"({})", "No MenuOptions", 0},
	    {R"({"MenuOptions": {}})", "MenuOptions is not an array", 0},
	    {R"({"MenuOptions": []})", "MenuOptions has no options", 0},
	    {R"({"MenuOptions": [{"Text": "a"}, {"Text": "b"}, 3]})", "MenuOptions value is not an object", 2},
	    {R"({"MenuOptions": [{"Type": "Menu", "Text": "a"}]})", "Invalid enum name:Menu\nMenuOptions type is not valid", 0},
	    {R"({"MenuOptions": [{"Type": 1, "Text": "a"}]})", "MenuOptions type is not valid", 0},
	    {R"({"MenuOptions": [{"Text": "a", "NextNode": "Nope"}]})",
	     "Cannot find matching node for:Nope\nMenuOptions failed to read next node", 0},
	    {R"({"MenuOptions": [{"Text": "a", "NextNode": 1}]})",
	     "Failed node link is not a string:NextNode\nMenuOptions failed to read next node", 0},
	    {R"({"MenuOptions": [{"Text": "a", "Condition": ["Nope"]}]})",
	     "Invalid function code name:Nope\nFailed to find function name\nMenuOptions failed to read condition", 0},
	    {R"({"MenuOptions": [{"Text": "a", "Timer": "$Gone"}]})",
	     "Unknown local variable: Gone\nMenuOptions failed to read timer", 0},
	    {R"({"MenuOptions": [{}]})", "Failure to read format text (missing) :Text\nMenuOptions failed to read text", 0},
	    {R"({"MenuOptions": [{"Text": []}]})", "Unexpected format text argument count:0\nMenuOptions failed to read text", 0},
	    {R"({"MenuOptions": [{"Type": "CharacterSelect", "VariableName": "Chosen"}]})", "Menu option has no Character field", 0},
	    {R"({"MenuOptions": [{"Type": "CharacterSelect", "Character": "$Gone", "VariableName": "Chosen"}]})",
	     "Unknown local variable: Gone\nMenu option failure to read value", 0},
	    {R"({"MenuOptions": [{"Type": "CharacterSelect", "Character": 1}]})",
	     "Failed to read local var ID for:VariableName\nMenu option failed to read VariableName", 0},
	    {R"({"MenuOptions": [{"Type": "CharacterSelect", "Character": 1, "VariableName": "Gone"}]})",
	     "Failed to read local var ID because local variable name was not found:Gone\nMenu option failed to read VariableName", 0},
	    {R"({"MenuOptions": [{"Type": "CharacterSelect", "Character": 1, "VariableName": "Chosen", "StatType": 3}]})",
	     "Json is not a string\nMenuOptions stat type is not valid", 0},
	    {R"({"MenuOptions": [{"Type": "CharacterSelect", "Character": 1, "VariableName": "Chosen", "StatType": "medical"}]})",
	     "Bad DB value:medical\nMenuOptions stat type is not valid", 0},
	};
	for (const FCase& Case : Cases)
	{
		FReaderTest Test(Case.Json);
		uint32 First = 0, Count = 0;
		EXPECT_FALSE(ReadEventMenuOptions(Test.Context, Test.Document, First, Count)) << Case.Json;
		EXPECT_EQ(Test.Error, Case.Message) << Case.Json;
		EXPECT_EQ(Test.Database.MenuOptions.size(), Case.Appended) << Case.Json;
	}
}

// Names must match the event's locals exactly, case included, so "helper" does not find Helper.
// The result is the local's position, not an index into Strings.
TEST(EventTexts, LocalVariableIdsAreThePositionsOfTheEventsLocals)
{
	FReaderTest Test(R"({"A": "Helper", "B": "Chosen", "C": "$Helper", "D": 1, "E": "helper"})");
	uint32 Id = 9;
	ASSERT_TRUE(ReadEventLocalVariableId(Test.Context, Test.Document, "A", Id));
	EXPECT_EQ(Id, 1u);
	ASSERT_TRUE(ReadEventLocalVariableId(Test.Context, Test.Document, "B", Id));
	EXPECT_EQ(Id, 0u);
	// Checked here because the failing reads that follow add to the same text.
	EXPECT_EQ(Test.Error, "");
	// D is present but is a number, while F is not in the object at all; the two give different
	// messages. All four reads share one context, so their lines collect in the order of the
	// calls.
	for (const char* Member : {"C", "D", "E", "F"})
	{
		EXPECT_FALSE(ReadEventLocalVariableId(Test.Context, Test.Document, Member, Id)) << Member;
	}
	// The "$" of expressions is no part of the name.
	EXPECT_EQ(Test.Error, "Failed to read local var ID because local variable name was not found:$Helper\n"
	                      "Failed to read local var ID because it's not a string:D\n"
	                      "Failed to read local var ID because local variable name was not found:helper\n"
	                      "Failed to read local var ID for:F");
}

// A name is accepted either with its side, as in NormalLeft, or for some styles without it. The
// short form does not in general equal the Left form: Normal and NormalLeft both give 0, but
// ThoughtLow gives 18 where ThoughtLowLeft gives 14.
TEST(EventTexts, SpeechBubbleStylesTakeFullAndShortNames)
{
	FReaderTest Test(R"(["NormalLeft", "SingBigRight", "ThoughtLowLeft", "Angry", "Normal", "NormalLow", "Thought",
		"ThoughtLow", "thoughtlow", "Sing", "", 4, "AngryX"])");
	const rapidjson::Value& Names = Test.Document;
	// Runs parallel to the names above, with -1 for a name that must be refused. At position 1
	// SingBigRight gives 23; at position 9 Sing, which has no short form, gives -1. A name added
	// above needs its entry at the same position here.
	const int Expected[] = {0, 23, 14, 8, 0, 6, 12, 18, -1, -1, -1, -1, -1};
	for (rapidjson::SizeType At = 0; At < Names.Size(); ++At)
	{
		uint32 Style = 99;
		const bool bRead = ReadSpeechBubbleStyle(Test.Context, Names[At], Style);
		EXPECT_EQ(bRead, Expected[At] >= 0) << At;
		// The style is compared only after a successful read; what a failed read leaves in it is
		// not part of the check.
		if (bRead)
		{
			EXPECT_EQ(Style, uint32(Expected[At])) << At;
		}
	}
	// Five refused values leave five lines, in the order of the array. AngryX is among them, which
	// shows that a known name followed by more letters is not accepted.
	EXPECT_EQ(Test.Error, "Bad DB value:thoughtlow\nBad DB value:Sing\nBad DB value:\nJson is not a string\n"
	                      "Bad DB value:AngryX");
}

// A record with a field of every kind, to show the member reader's rules apart from any node type.
#define TREKWOOD_TEST_RECORD_FIELDS(F)                                                                                 \
	F(uint32, Expr, 0)                                                                                                 \
	F(uint32, Null, 0)                                                                                                 \
	F(uint32, Row, 0)                                                                                                  \
	F(uint32, Enum, 5)                                                                                                 \
	F(uint32, Name, 0)                                                                                                 \
	F(uint32, Set, 2)                                                                                                  \
	F(uint32, Str, 0)                                                                                                  \
	F(uint8, On, 1)                                                                                                    \
	F(uint8, Off, 0)                                                                                                   \
	F(uint8, HasStr, 0)                                                                                                \
	F(uint8, NoStr, 0)
// Each entry of the list gives a type, a name and a default. The defaults of Enum (5), Set (2) and
// On (1) are not zero, so a field that kept its default can be told from one that was cleared.
// Seven uint32 fields come before the four uint8 fields, an order the last test in this group
// depends on.
TREKWOOD_EVENT_RECORD(FTestRecord, TREKWOOD_TEST_RECORD_FIELDS)

namespace
{
	// Each row ties one JSON member to one field of the record and chooses the kind of reader.
	// Rows are read in this order and the first failure ends the read, so moving a row can change
	// which error is reported. Str is listed three times: once for its text and twice for flags
	// that record whether it was there. Expr alone is required; Null goes through the expression
	// reader even when it is absent.
	constexpr FEventMemberSpec TestMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Expr", FTestRecord, Expr).Required("no Expr").Fails("bad Expr"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Null", FTestRecord, Null).ReadWhenAbsent().Fails("bad Null"),
	    TREKWOOD_EVENT_MEMBER(Row, "Row", FTestRecord, Row)
	        .In(&FindItemsRowIndex)
	        .NotStringFails("Row is not a string")
	        .FailsNaming("no such item: "),
	    TREKWOOD_EVENT_MEMBER(Enum, "Enum", FTestRecord, Enum).Of(GEStatsNames).Fails("bad Enum"),
	    TREKWOOD_EVENT_MEMBER(EnumName, "Name", FTestRecord, Name).Of(GEStatsNames).Fails("bad Name"),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Set", FTestRecord, Set).ParsedBy(&ParseUpdateValueName).Fails("bad Set"),
	    TREKWOOD_EVENT_MEMBER(String, "Str", FTestRecord, Str).NotStringFails("Str is not a string"),
	    TREKWOOD_EVENT_MEMBER(Flag, "On", FTestRecord, On),
	    TREKWOOD_EVENT_MEMBER(Flag, "Off", FTestRecord, Off),
	    TREKWOOD_EVENT_MEMBER(Presence, "Str", FTestRecord, HasStr),
	    TREKWOOD_EVENT_MEMBER(Absence, "Str", FTestRecord, NoStr),
	};
} // namespace

// Expr is present because the table requires it. On and Off are present with values that are not
// booleans, which counts neither as an error nor as a setting.
TEST(EventNodeMembers, AbsentMembersKeepTheRecordsDefaults)
{
	FReaderTest Test(R"({"Expr": 4, "On": 3, "Off": "yes"})");
	FTestRecord Record;
	ASSERT_TRUE(ReadEventMembers(Test.Context, Test.Document, TestMembers, &Record)) << Test.Error;
	EXPECT_NE(Record.Expr, 0u);
	EXPECT_EQ(Record.Null, 0u); // a null expression is the constant 0
	EXPECT_EQ(Record.Row, 0u);
	EXPECT_EQ(Record.Enum, 5u);
	EXPECT_EQ(Record.Set, 2u);
	EXPECT_EQ(Record.Str, 0u);
	EXPECT_EQ(Record.On, 1); // a flag that is no boolean keeps its default
	EXPECT_EQ(Record.Off, 0);
	// Presence and Absence look at the same member and come out opposite: with no Str, HasStr is 0
	// and NoStr is 1.
	EXPECT_EQ(Record.HasStr, 0);
	EXPECT_EQ(Record.NoStr, 1);
	EXPECT_EQ(Test.Error, "");
}

// The counterpart of the test above: each member the table names is given a value that its kind
// can read.
TEST(EventNodeMembers, PresentMembersReadByTheirKind)
{
	FReaderTest Test(R"({"Expr": 4, "Null": 5, "Row": "SpareAxle", "Enum": "Wit", "Name": "Stamina", "Set": "Percent",
		"Str": "", "On": false, "Off": true})");
	FTestRecord Record;
	ASSERT_TRUE(ReadEventMembers(Test.Context, Test.Document, TestMembers, &Record)) << Test.Error;
	// The expected row is looked up by key, not written as a number, so the test holds when items
	// are added to the sample and the row moves.
	uint32 Axle = 0;
	ASSERT_TRUE(FindItemsRowIndex(SampleGameDB(), "SpareAxle", Axle));
	EXPECT_EQ(Record.Row, Axle);
	EXPECT_NE(Record.Null, 0u);
	EXPECT_EQ(Record.Enum, uint32(EStats::Wit));
	EXPECT_EQ(Record.Name, uint32(EStats::Stamina));
	EXPECT_EQ(Record.Set, 2u);
	EXPECT_EQ(Record.Str, 0u); // the empty text is entry 0 of Strings
	// Real booleans override the defaults in both directions: On goes from 1 to 0 and Off from 0
	// to 1.
	EXPECT_EQ(Record.On, 0);
	EXPECT_EQ(Record.Off, 1);
	// Str is in the object this time, so the two flags swap compared with the test above.
	EXPECT_EQ(Record.HasStr, 1);
	EXPECT_EQ(Record.NoStr, 0);
}

// The texts in the member table combine in different ways. Fails adds its text after whatever the
// reader reported, NotStringFails is the whole message for a value of the wrong JSON type, and
// FailsNaming ends with the offending value, as in "no such item: Nope".
TEST(EventNodeMembers, FailuresPutTheReadersMessageBeforeTheMembers)
{
	// From the third case on Expr has a good value, because it is read first and its failure would
	// hide the one under test. Enum and EnumName differ in what they report: "wit" gives two lines
	// for Enum but only "bad Name" for Name.
	const std::pair<const char*, const char*> Cases[] = {
	    {R"({})", "no Expr"},
	    {R"({"Expr": ["Nope"]})", "Invalid function code name:Nope\nFailed to find function name\nbad Expr"},
	    {R"({"Expr": 1, "Null": "$Gone"})", "Unknown local variable: Gone\nbad Null"},
	    {R"({"Expr": 1, "Row": 7})", "Row is not a string"},
	    {R"({"Expr": 1, "Row": "Nope"})", "no such item: Nope"},
	    {R"({"Expr": 1, "Enum": 7})", "Json is not a string\nbad Enum"},
	    {R"({"Expr": 1, "Enum": "wit"})", "Bad DB value:wit\nbad Enum"},
	    {R"({"Expr": 1, "Name": "wit"})", "bad Name"},
	    {R"({"Expr": 1, "Name": 2})", "bad Name"},
	    {R"({"Expr": 1, "Set": "Double"})", "Invalid update value name:Double\nbad Set"},
	    {R"({"Expr": 1, "Set": 1})", "bad Set"},
	    {R"({"Expr": 1, "Str": 1})", "Str is not a string"},
	    // The first of the failing members stops the read.
	    {R"({"Expr": 1, "Row": 1, "Str": 1})", "Row is not a string"},
	};
	for (const auto& [Json, Message] : Cases)
	{
		FReaderTest Test(Json);
		FTestRecord Record;
		EXPECT_FALSE(ReadEventMembers(Test.Context, Test.Document, TestMembers, &Record)) << Json;
		EXPECT_EQ(Test.Error, Message) << Json;
	}
}

// The field list must follow the record's layout in memory, which the rising offsets check. A
// field added to the record changes the count of 11 and may shift the fixed positions used here.
TEST(EventNodeMembers, RecordsListTheirFieldsInPayloadOrder)
{
	const auto& Fields = TEventRecordFields<FTestRecord>::Fields;
	// Asserted before anything is indexed, since entry 10 is read directly below.
	ASSERT_EQ(TEventRecordFields<FTestRecord>::Count, 11u);
	EXPECT_STREQ(Fields[0].Name, "Expr");
	EXPECT_STREQ(Fields[10].Name, "NoStr");
	for (uint32 At = 1; At < TEventRecordFields<FTestRecord>::Count; ++At)
	{
		EXPECT_GT(Fields[At].Offset, Fields[At - 1].Offset) << Fields[At].Name;
	}
	// Entry 6 is Str, the last uint32, and entry 7 is On, the first uint8, so these two checks sit
	// on either side of the change in size.
	EXPECT_EQ(Fields[6].Size, 4);
	EXPECT_EQ(Fields[7].Size, 1);
}
