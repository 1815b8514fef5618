/*
 * Loads step tracker databases from JSON text and checks the rows, the references between them and
 * the messages for bad input. Small helpers write landmark rows, wrap them with the remaining
 * tables into a whole database and load it, keeping the success flag, the rows and the messages
 * together. A reference is checked as the row number it settles on, with row 0 standing in for an
 * unknown key. Cells may also come from parts of the row's key, split at '#' in the order the
 * table's key order gives, and several tests cover that path and its escapes.
 */
#include "StepTracker/StepTrackerDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
	// A whole database text: the six tables empty unless given.
	std::string Database(const std::string& Landmarks = "{}", const std::string& Others = "")
	{
		std::string Text = "{";
		// Others is inserted as it stands: whole table members, separated by commas, without one
		// at the end.
		if (!Others.empty())
		{
			Text += Others + ",";
		}
		for (const char* Table : {"Dilemas", "DilemaConditions", "Legs", "DilemaResults", "Trails"})
		{
			// An empty table is added only when Others does not mention its quoted name. This is a
			// plain text search, so a cell holding just a table's name would count as that table
			// too.
			if (Others.find(std::string("\"") + Table + "\"") == std::string::npos)
			{
				Text += std::string("\"") + Table + "\": {},";
			}
		}
		// Landmarks closes the object, so every member before it can end in a comma. Pass
		// landmarks through the first argument, not through Others, or the member appears twice.
		return Text + "\"Landmarks\": " + Landmarks + "}";
	}

	// The key doubles as the name and goes in without escaping, so it must already be valid inside
	// a JSON string. The leg is always "L", which tests that need it define in Legs.
	std::string Landmark(const std::string& Key, const std::string& Next, const std::string& Extra = "")
	{
		return "\"" + Key + "\": {\"Name\": \"" + Key + "\", \"Zoom\": 1, \"Type\": \"Settlement\", \"State\": \"s\", " +
		       "\"LongTitle\": \"l\", \"ShortTitle\": \"t\", \"ThreeLetterTitle\": \"x\", \"Icon\": \"i\", " +
		       "\"Trivia\": \"v\", \"Next\": \"" + Next + "\", \"Distance\": 2.5, \"Leg\": \"L\", " +
		       "\"GuidebookAchievement\": \"\", \"GalleryTokens\": 0" + Extra + "}";
	}

	struct FLoaded
	{
		bool bOk = false;
		DBStepTracker Db;
		TArray<FString> Messages;
	};

	// A failed load still hands back its rows and messages, so tests can look at what had been
	// read when it stopped.
	FLoaded Load(const std::string& Text)
	{
		FLoaded Out;
		Out.bOk = LoadStepTrackerDatabase(Out.Db, Text.c_str(), &Out.Messages);
		return Out;
	}

	TArray<int32> NextIndexes(const DBStepTracker& Db)
	{
		TArray<int32> Out;
		for (const FSTLandmark& Row : Db.Landmarks)
		{
			Out.push_back(Row.Next.Index);
		}
		return Out;
	}
} // namespace

TEST(StepTrackerDB, ReferencesSettleBackwardsAndForwards)
{
	struct FCase
	{
		const char* What;
		std::string Rows;
		TArray<int32> Next;
	};
	// Traced for the duplicate key: the rows are A, B and the second B, and all three stay. A
	// names B and gets row 2, the first B names A and gets 0, and the second B names itself and
	// gets 2.
	const FCase Cases[] = {
	    {"forward", Landmark("A", "B") + "," + Landmark("B", "C") + "," + Landmark("C", "C"), {1, 2, 2}},
	    {"backward", Landmark("C", "C") + "," + Landmark("B", "C") + "," + Landmark("A", "B"), {0, 0, 1}},
	    {"unknown key gives row 0", Landmark("A", "B") + "," + Landmark("B", "Nowhere"), {1, 0}},
	    // A repeated key stands for its later row.
	    {"duplicate key", Landmark("A", "B") + "," + Landmark("B", "A") + "," + Landmark("B", "B"), {2, 0, 2}},
	};
	for (const FCase& Case : Cases)
	{
		const FLoaded Loaded = Load(Database("{" + Case.Rows + "}", R"("Legs": {"L": {"Name": "L", "Title": "t", "LegType": "SummitPass"}})"));
		ASSERT_TRUE(Loaded.bOk) << Case.What << ": " << (Loaded.Messages.empty() ? "" : *Loaded.Messages[0]);
		EXPECT_EQ(NextIndexes(Loaded.Db), Case.Next) << Case.What;
		EXPECT_EQ(Loaded.Db.Landmarks[0].Distance.Value, 2.5f);
		EXPECT_EQ(Loaded.Db.Legs[0].LegType, EEnvironmentType::SummitPass);
	}
	// The trail names a landmark read before it, the result rows a dilemma and a condition.
	const FLoaded Loaded = Load(Database("{" + Landmark("A", "A") + "," + Landmark("B", "B") + "}",
	                                     R"("Trails": {"T": {"Index": 4, "Start": "B"}})"));
	ASSERT_TRUE(Loaded.bOk);
	EXPECT_EQ(Loaded.Db.Trails[0].Start.Index, 1);
	// The trail's own Index is an ordinary cell, here 4, and has nothing to do with its row
	// number; Start.Index is the number of the landmark row B.
	EXPECT_EQ(Loaded.Db.Trails[0].Index, 4);
}

// A cell is found wherever it stands in its row, the first of a repeated member counting; a reference taken from a
// key part may name a row read later, its text gone by then.
TEST(StepTrackerDB, CellsInAnyOrderAndForwardReferencesFromKeys)
{
	// Name stands twice in this row, and the first value, "L", is the one kept. The cells are also
	// in another order than the helper writes them.
	const std::string Leg = R"("Legs": {"L": {"LegType": "BlueMountains", "Title": "t", "Name": "L", "Name": "M"}})";
	// The first row's Next is the escaped key part "C#B", the key of the last row.
	const std::string Rows = R"({"##\\KeyOrder\\##": ["Name", "Next"],
		"A#C\\#B": {"GalleryTokens": 3, "Leg": "L", "Distance": 1.5, "Trivia": "v", "Icon": "i", "ThreeLetterTitle": "x",
		            "ShortTitle": "t", "LongTitle": "l", "State": "s", "Type": "River", "Zoom": 2, "Zoom": 9,
		            "GuidebookAchievement": ""},
		"B": {"Next": "A#C\\#B", "Name": "B", "Zoom": 1, "Type": "Settlement", "State": "s", "LongTitle": "l", "ShortTitle": "t",
		      "ThreeLetterTitle": "x", "Icon": "i", "Trivia": "v", "Distance": 0, "Leg": "L", "GuidebookAchievement": "g",
		      "GalleryTokens": 0},
		"C#B": {"Zoom": 1, "Type": "Landmark", "State": "s", "LongTitle": "l", "ShortTitle": "t", "ThreeLetterTitle": "x",
		        "Icon": "i", "Trivia": "v", "Distance": 0, "Leg": "L", "GuidebookAchievement": "", "GalleryTokens": 0}})";
	const FLoaded Loaded = Load(Database(Rows, Leg));
	ASSERT_TRUE(Loaded.bOk) << (Loaded.Messages.empty() ? "" : *Loaded.Messages[0]);
	EXPECT_EQ(Loaded.Db.Legs[0].Name, "L");
	EXPECT_EQ(Loaded.Db.Legs[0].LegType, EEnvironmentType::BlueMountains);
	ASSERT_EQ(Loaded.Db.Landmarks.size(), 3u);
	const FSTLandmark& A = Loaded.Db.Landmarks[0];
	EXPECT_EQ(A.Name, "A");
	// The row holds Zoom twice, 2 and then 9.
	EXPECT_EQ(A.Zoom, 2);
	EXPECT_EQ(A.Type, ELandmarkType::River);
	EXPECT_EQ(A.Distance.Value, 1.5f);
	EXPECT_EQ(A.GalleryTokens, 3);
	// Rows are looked up by their key as written, escapes included. The first row's part C\#B
	// unescapes to "C#B", which is row 2. Row 1 spells out the first row's full key, backslash and
	// all, and gets 0. The last row's key splits into "C" and "B", so it names row 1.
	EXPECT_EQ(NextIndexes(Loaded.Db), (TArray<int32>{2, 0, 1}));
}

// The results row has a single cell of its own; its key supplies the dilemma, the option, the
// condition and the weight. This shows that key parts can fill references, enums and numbers as
// well as names.
TEST(StepTrackerDB, CellsComeFromTheKeyWhenTheRowLacksThem)
{
	const std::string Text = Database("{}", R"(
		"Dilemas": {"##\\KeyOrder\\##": ["Name"], "Fir\\#st": {"Priority": 5, "Title": "T1", "OptionA": "A", "OptionB": "B"},
		            "Second": {"Priority": 3, "Title": "T2", "OptionA": "A", "OptionB": "B"}},
		"DilemaConditions": {"##\\KeyOrder\\##": ["Name"], "Lame": {"Category": "Oxen", "Title": "c", "GoalType": "Distance",
		                     "Goal": 3, "Type": "Negative"}},
		"DilemaResults": {"##\\KeyOrder\\##": ["Dilema", "ForOption", "Condition", "ChanceWeight"],
		                  "Second#OptionB#Lame# 7 ": {"Description": "d"}})");
	const FLoaded Loaded = Load(Text);
	ASSERT_TRUE(Loaded.bOk) << (Loaded.Messages.empty() ? "" : *Loaded.Messages[0]);
	ASSERT_EQ(Loaded.Db.Dilemas.size(), 2u);
	// The key is Fir\#st once JSON has been read; the escaped '#' belongs to the name and does not
	// start a new part.
	EXPECT_EQ(Loaded.Db.Dilemas[0].Name, "Fir#st");
	EXPECT_EQ(Loaded.Db.Dilemas[1].Name, "Second");
	const FSTDilemaResult& Result = Loaded.Db.DilemaResults.at(0);
	// "Second" is the second dilemma, hence row 1, and "Lame" is the first condition, hence row 0.
	EXPECT_EQ(Result.Dilema.Index, 1);
	EXPECT_EQ(Result.ForOption, EDilemaOption::OptionB);
	EXPECT_EQ(Result.Condition.Index, 0);
	// The key part is " 7 ", and the blanks around a number do no harm.
	EXPECT_EQ(Result.ChanceWeight, 7);
	EXPECT_EQ(Loaded.Db.DilemaConditions[0].Goal.Value, 3.0f);
	EXPECT_EQ(Loaded.Db.DilemaConditions[0].Category, EDilemaResultCategory::Oxen);
	FName Table;
	FString Key;
	// The cell's words are not the text itself but a key into the string table that the text
	// refers to.
	ASSERT_TRUE(Loaded.Db.Dilemas[0].Title.GetTableIdAndKey(Table, Key));
	EXPECT_EQ(Table.ToString(), "ST_StepTracker");
	EXPECT_EQ(Key, "T1");
}

TEST(StepTrackerDB, EachProblemIsOneMessageAndStopsTheLoad)
{
	// Name is key part 0 and Priority part 1, so the key "D" alone leaves Priority without a part.
	const std::string Order = R"("##\\KeyOrder\\##": ["Name", "Priority"])";
	// The cells every dilemma row below needs besides Name and Priority, so that a case fails for
	// its own reason and not for a missing cell.
	const std::string Full = R"("Title": "t", "OptionA": "a", "OptionB": "b")";
	struct FCase
	{
		const char* What;
		std::string Dilemas;
		const char* Message;
	};
	// The messages are compared letter by letter, trailing blank included, so rewording one in the
	// loader means changing it here. A column that the key order does not list is reported as key
	// index 10000, while a listed one with no part in the key is reported by its position. Number
	// parts are read as JSON, which is why 12a and an empty part give parser errors.
	const FCase Cases[] = {
	    {"integer written as 3.0", R"({"D": {"Name": "D", "Priority": 3.0, )" + Full + "}}",
	     "Expected an integer within 32 bits, written without a fraction or an exponent"},
	    {"integer beyond 32 bits", R"({"D": {"Name": "D", "Priority": 2147483648, )" + Full + "}}",
	     "Expected an integer within 32 bits, written without a fraction or an exponent"},
	    {"string cell not a string", R"({"D": {"Name": 4, "Priority": 3, )" + Full + "}}", "Expected string, recieved "},
	    {"column missing without key order", R"({"D": {"Name": "D", )" + Full + "}}",
	     "Couldn't find the data for variable named 'Priority'"},
	    {"column the key order lacks", R"({"##\\KeyOrder\\##": ["Name"], "D": {)" + Full + "}}",
	     "Couldn't find value for key index 10000"},
	    {"key part past the end", "{" + Order + R"(, "D": {)" + Full + "}}", "Couldn't find value for key index 1"},
	    {"lone backslash at the end", "{" + Order + R"(, "D#\\": {)" + Full + "}}",
	     "Unexpected end of string, there should be another character after a '\\'"},
	    {"key part not JSON", "{" + Order + R"(, "D#12a": {)" + Full + "}}",
	     "Couldn't parse key value '12a' due to: DocumentRootNotSingular"},
	    {"empty key part", "{" + Order + R"(, "D#": {)" + Full + "}}", "Couldn't parse key value '' due to: DocumentEmpty"},
	    {"key part with a fraction", "{" + Order + R"(, "D#1.5": {)" + Full + "}}",
	     "Expected an integer within 32 bits, written without a fraction or an exponent"},
	    {"two bad rows give one message", R"({"D": {"Name": 1, "Priority": 3, )" + Full + R"(}, "E": {"Name": 2}})",
	     "Expected string, recieved "},
	    {"table not an object", "[]", "Couldn't find data table entry for 'Dilemas'"},
	    {"row not an object", R"({"D": 5})", "Row 'D' of 'Dilemas' is not an object"},
	};
	for (const FCase& Case : Cases)
	{
		const FLoaded Loaded = Load(Database("{}", "\"Dilemas\": " + Case.Dilemas));
		EXPECT_FALSE(Loaded.bOk) << Case.What;
		// Asserted rather than expected, because the next check reads Messages[0].
		ASSERT_EQ(Loaded.Messages.size(), 1u) << Case.What;
		EXPECT_EQ(Loaded.Messages[0], Case.Message) << Case.What;
		// Nothing after the first problem is read.
		EXPECT_TRUE(Loaded.Db.Landmarks.empty()) << Case.What;
	}

	const FLoaded BadEnum = Load(Database("{}", R"("Legs": {"L": {"Name": "L", "Title": "t", "LegType": "summitpass"}})"));
	ASSERT_EQ(BadEnum.Messages.size(), 1u);
	// Enum names are matched with their case: SummitPass is a value, summitpass is not.
	EXPECT_EQ(BadEnum.Messages[0], "'summitpass' is not a valid 'EEnvironmentType' value");
	const FLoaded ThreeParts = Load(Database(
	    "{}", R"("DilemaResults": {"##\\KeyOrder\\##": ["Dilema", "ForOption", "Condition", "ChanceWeight"], "X#OptionA#Y": {"Description": "d"}})"));
	ASSERT_EQ(ThreeParts.Messages.size(), 1u);
	// Three parts fill indexes 0 to 2, so the fourth column, ChanceWeight, is the one without a
	// value.
	EXPECT_EQ(ThreeParts.Messages[0], "Couldn't find value for key index 3");
	// Dilemas is present though empty, so the table asked for next, DilemaConditions, is the one
	// reported.
	const FLoaded Missing = Load("{\"Dilemas\": {}}");
	ASSERT_EQ(Missing.Messages.size(), 1u);
	EXPECT_EQ(Missing.Messages[0], "Couldn't find data table entry for 'DilemaConditions'");
	// A root that is no object is treated like one without tables and reports the first table.
	const FLoaded NotAnObject = Load("[1]");
	ASSERT_EQ(NotAnObject.Messages.size(), 1u);
	EXPECT_EQ(NotAnObject.Messages[0], "Couldn't find data table entry for 'Dilemas'");
}

TEST(StepTrackerDB, SyntaxErrorsFailSilentlyAndEmptyTablesLoad)
{
	// A trailing comma, no text at all, something after the root and a comment are each a syntax
	// error. These give false without a message, unlike errors in the data, which give one.
	for (const char* Text : {"{\"Dilemas\": {},}", "", "{\"a\": 1} x", "{\"Dilemas\": /* no */ {}}"})
	{
		const FLoaded Loaded = Load(Text);
		EXPECT_FALSE(Loaded.bOk) << Text;
		EXPECT_TRUE(Loaded.Messages.empty()) << Text;
		EXPECT_TRUE(Loaded.Db.Dilemas.empty()) << Text;
	}
	// A key order that is no array is no row either; a root member that is no table is ignored.
	const FLoaded Loaded = Load(Database(R"({"##\\KeyOrder\\##": 5})", R"("Extra": [1, 2], "Trails": {"##\\KeyOrder\\##": []})"));
	EXPECT_TRUE(Loaded.bOk);
	EXPECT_TRUE(Loaded.Db.Landmarks.empty());
	EXPECT_TRUE(Loaded.Db.Trails.empty());
}

// The literal is split after \xff because the 'a' that follows would otherwise be read as another
// hex digit.
TEST(StepTrackerDB, TextKeepsItsUtf8)
{
	// Names keep every character; a byte that is no UTF-8 becomes one '?'.
	const FLoaded Loaded = Load(Database("{" + Landmark("Åsby Förd", "Åsby Förd") + "}",
	                                     "\"Legs\": {\"L\": {\"Name\": \"Fl\xff" "at\", \"Title\": \"t\", \"LegType\": \"GreatPlains\"}}"));
	ASSERT_TRUE(Loaded.bOk);
	EXPECT_EQ(Loaded.Db.Landmarks[0].Name, "Åsby Förd");
	EXPECT_EQ(Loaded.Db.Landmarks[0].Next.Index, 0);
	EXPECT_EQ(Loaded.Db.Legs[0].Name, "Fl?at");
}

TEST(StepTrackerDB, LookupsOutOfRangeGiveTheEmptyRow)
{
	DBStepTracker Db;
	Db.Landmarks.push_back(FSTLandmark{.Name = "Only", .Zoom = 3});
	Db.Trails.push_back(FSTTrail{.Index = 9, .Start = {0}});
	// Covers a negative index, the first one past the single row and one far outside. All of them
	// give a row with empty cells.
	for (const int32 Index : {-1, 1, 1000})
	{
		EXPECT_EQ(Db.FindLandmark(Index).Name, "") << Index;
		EXPECT_EQ(Db.FindLandmark(Index).Zoom, 0) << Index;
	}
	EXPECT_EQ(Db.FindLandmark(0).Name, "Only");
	// The global database is shared with other tests, so it is copied here and put back below. The
	// checks in between use EXPECT, which does not leave the test, so the restoring line is
	// reached.
	const DBStepTracker Saved = GetStepTrackerDB();
	GetStepTrackerDB() = Db;
	// The argument is a row number: 5 is past the end and gives the empty row, while 0 finds the
	// trail whose Index cell is 9.
	EXPECT_EQ(UStepTrackerDBFunctionLibrary::BreakSTTrail({5}).Index, 0);
	EXPECT_EQ(UStepTrackerDBFunctionLibrary::BreakSTTrail({0}).Index, 9);
	EXPECT_EQ(GetStepTrackerLandmarkRow(0).Zoom, 3);
	GetStepTrackerDB() = Saved;
	EXPECT_TRUE(UStepTrackerDBFunctionLibrary::EqualEqual_FSTLandmark({2}, {2}));
	EXPECT_FALSE(UStepTrackerDBFunctionLibrary::EqualEqual_FSTLandmark({2}, {3}));
}

// Every key finds its own row, however close to another key it is: keys of every size up to 20 bytes that differ
// from a base key in one byte only, each named by a reference from another row; a repeated key stands for its later
// row, and a key that no row has gives row 0.
TEST(StepTrackerDB, ReferencesFindTheirRowAmongNearlyEqualKeys)
{
	TArray<std::string> Keys;
	for (size_t Size = 1; Size <= 20; ++Size)
	{
		// Each size adds the base key and one variant per byte position. Size 2 gives "kk", "jk"
		// and "kj".
		const std::string Base(Size, 'k');
		Keys.push_back(Base);
		for (size_t Position = 0; Position < Size; ++Position)
		{
			std::string Near = Base;
			Near[Position] = 'j';
			Keys.push_back(Near);
		}
	}
	// Row i names row (i * 7 + 3) % N: forward and backward references alike.
	const size_t Count = Keys.size();
	std::string Rows = "{";
	TArray<int32> Expected;
	for (size_t Index = 0; Index < Count; ++Index)
	{
		const size_t Target = (Index * 7 + 3) % Count;
		Rows += Index ? "," : "";
		Rows += Landmark(Keys[Index], Keys[Target]);
		Expected.push_back(static_cast<int32>(Target));
	}
	// The repeated key: "kk" now stands for the last row, which names a key no row has.
	Rows += ",";
	Rows += Landmark("kk", "kkk-none");
	Rows += "}";
	// Finds the first "kk", row 2, which follows "k" and "j". The one row that names it, row 197
	// (197 * 7 + 3 = 1382, less 6 * 230), must now point to the added row 230 instead.
	const size_t Repeated = static_cast<size_t>(std::find(Keys.begin(), Keys.end(), "kk") - Keys.begin());
	for (size_t Index = 0; Index < Count; ++Index)
	{
		if (Expected[Index] == static_cast<int32>(Repeated))
		{
			Expected[Index] = static_cast<int32>(Count);
		}
	}
	// The added row's own reference has no matching key and so settles on row 0.
	Expected.push_back(0);
	const FLoaded Loaded = Load(Database(Rows, R"("Legs": {"L": {"Name": "L", "Title": "t", "LegType": "SummitPass"}})"));
	ASSERT_TRUE(Loaded.bOk) << (Loaded.Messages.empty() ? "" : *Loaded.Messages[0]);
	EXPECT_EQ(NextIndexes(Loaded.Db), Expected);
}

// A part of a row's key may hold escapes anywhere: each '\' takes the next byte as it is, in the first part, in a
// middle part and in the last, and the texts made from a part keep it as their string-table key.
TEST(StepTrackerDB, KeyPartsUndoTheirEscapes)
{
	struct FCase
	{
		const char* Key;
		const char* Name;
		const char* TitleKey;
		const char* Priority;
	};
	// The backslashes are doubled for JSON: \\\\lead reaches the loader as \\lead and becomes
	// \lead. A backslash before a letter yields that letter, so \t is a plain t and no tab. An
	// empty first part is accepted as an empty name, and the byte 0xFF turns into '?'.
	const FCase Cases[] = {
	    {R"(plain#T#1)", "plain", "T", "1"},
	    {R"(a\\#b\\#c#T#2)", "a#b#c", "T", "2"},
	    {R"(\\\\lead#\\#T\\\\#3)", "\\lead", "#T\\", "3"},
	    {R"(#x\\#\\#y# 4)", "", "x##y", "4"},
	    {R"(n#\\T\\i\\t\\l\\e#5)", "n", "Title", "5"},
	    {"m#T\xff" "x#6", "m", "T?x", "6"},
	};
	for (const FCase& Case : Cases)
	{
		const std::string Text = Database("{}", std::string(R"("Dilemas": {"##\\KeyOrder\\##": ["Name", "Title", "Priority"], ")") +
		                                            Case.Key + R"(": {"OptionA": "A", "OptionB": "B"}})");
		const FLoaded Loaded = Load(Text);
		ASSERT_TRUE(Loaded.bOk) << Case.Key << ": " << (Loaded.Messages.empty() ? "" : *Loaded.Messages[0]);
		ASSERT_EQ(Loaded.Db.Dilemas.size(), 1u) << Case.Key;
		const FSTDilema& Row = Loaded.Db.Dilemas[0];
		EXPECT_EQ(Row.Name, Case.Name) << Case.Key;
		FName Table;
		FString TitleKey;
		ASSERT_TRUE(Row.Title.GetTableIdAndKey(Table, TitleKey)) << Case.Key;
		EXPECT_EQ(TitleKey, Case.TitleKey) << Case.Key;
		// The last part has to come out as a number even after escapes earlier in the key.
		EXPECT_EQ(Row.Priority, std::stoi(Case.Priority)) << Case.Key;
	}
	// An escape with nothing after it, after an escape run in the same part.
	const FLoaded Broken = Load(Database("{}", R"("Dilemas": {"##\\KeyOrder\\##": ["Name", "Title"], "N#a\\#b\\": {"Priority": 1, "OptionA": "A", "OptionB": "B"}})"));
	ASSERT_EQ(Broken.Messages.size(), 1u);
	EXPECT_EQ(Broken.Messages[0], "Unexpected end of string, there should be another character after a '\\'");
	// The row is added before its cells are read, so the failed load leaves it behind with the
	// name that was read before the broken part.
	ASSERT_EQ(Broken.Db.Dilemas.size(), 1u);
	EXPECT_EQ(Broken.Db.Dilemas[0].Name, "N");
	EXPECT_TRUE(Broken.Db.Dilemas[0].Title.IsEmpty()) << "the broken part leaves its text unset";
}
