// The save text's frame: its printed form, the version rules, the read flags, the other runs and the orders.

#include "GameDB/GameDB.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveDataTestSupport.h"
#include "Simulation/GameState.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	/** A whole run object as the writer prints it: a Location run of the second scenario, seed 5, no contract. */
	const std::string& RunObjectText()
	{
		// Built once per process by the lambda, so each test that compares against this text
		// compares the same bytes.
		static const std::string Text = []
		{
			const GameDB& Db = SampleSaveGameDB();
			RegisterGeneratedEpitaphTables();
			FGeneratedSave Save = GenerateSave(Db, 5, 1, true);
			FSimRunState& Run = *Save.Run;
			// RunMember searches the printed text for this state, and the last test step on other
			// runs swaps it for Complete, which is not written. Another value here would break
			// that search.
			Run.GameState = uint32(EGameState::Location);
			Run.RunSeed = 5;
			Run.Scenario = 1;
			// With no weekly start time and a default contract, the run is written under the bare
			// scenario name, which is the key looked up in the parsed document below.
			Run.WeeklyChallengeStartTime = 0;
			Run.ContractConfig = FActiveContractConfig();
			// The variables are sized to the locals of this scenario's event, since the generated
			// run's own list may belong to a different scenario.
			Run.Variables.assign(SaveTestEvents(Db).Events[size_t(Db.Scenarios[1].Event)].Locals.size(), 0);
			// Kept runs are printed again from their parse, which may move a float's last digit: this run has none.
			Run.Characters.clear();
			// The visuals are emptied together with the characters, and the epitaphs with the
			// online gravestones, so that neither half of a pair is left without the other.
			Save.Visuals.Characters.clear();
			Run.OnlineGravestone.clear();
			Save.Visuals.OnlineGravestoneEpitaphs.clear();
			Run.WagonWear = 0.0f;
			// A read adds the scenario's pre-discovered waypoints: the run holds them already.
			for (const ScenarioDiscoveredWaypointsRow& Row : Db.ScenarioDiscoveredWaypoints)
			{
				// Rows name their scenario by index, so 1 here is the same scenario as
				// Run.Scenario. Without these waypoints, reading the run and writing it again
				// would print more waypoints than this text holds.
				if (Row.Name == 1)
				{
					Run.DiscoveredWaypoints.insert(uint32(Row.Waypoint));
				}
			}
			FSaveJsonDocument Document;
			// The run is cut out of a whole written save and printed alone, because the tests need
			// the object without its key or its neighbours. A failed parse here shows up as a
			// failure of whichever test asks for the text first.
			EXPECT_TRUE(ParseSaveJson(WriteSave(Db, Save), Document));
			std::string Out;
			EXPECT_TRUE(JsonValueToString(Document["VovovIza"][Db.Scenarios[1].Name.c_str()], Out));
			return Out;
		}();
		return Text;
	}

	// Gives one member, key and value, ready to be joined with commas inside the runs object. The
	// state is swapped by exact text, so if the printer changed its spacing, find would return
	// npos and replace would throw instead of quietly leaving Location in place.
	std::string RunMember(const std::string& Key, const char* State = "Location")
	{
		std::string Text = RunObjectText();
		const std::string Saved = "\"GameState\": \"Location\"";
		Text.replace(Text.find(Saved), Saved.size(), std::string("\"GameState\": \"") + State + "\"");
		return "\"" + Key + "\": " + Text;
	}

	// Pastes its arguments in as raw JSON. That lets a caller pass a wrongly typed version, such
	// as a quoted "1" or 1.0, or a profile that is an array. Runs is a bare member list and may be
	// empty, which gives an empty runs object.
	std::string Document(const std::string& Profile, const std::string& Runs, const std::string& RootVersionMin = "1")
	{
		return "{\"VersionSave\": 11, \"VersionMin\": " + RootVersionMin + ", \"Profile\": " + Profile +
		       ", \"VovovIza\": {" + Runs + "}}";
	}
}

TEST(SaveDataDocument, VersionsFlagsAndSlotsDecideTheResult)
{
	const GameDB& Db = SampleSaveGameDB();
	const std::string Slot = Db.Scenarios[1].Name;
	const std::string Profile = "{\"VersionMin\": 1}";
	// Document writes version 11, so a VersionMin of 12 is answered with Error_Version, while -3
	// is accepted. A wrong type at the root, text or 1.0, is Error_Corrupt instead. Inside the
	// profile, a bad value costs only a recovery: major for XP, TimePlayed, EventsCompleteCount
	// and the spawn chance, minor for GalleryTokens. Null passes for TimePlayed but not for
	// EventsCompleteCount.
	const struct
	{
		const char* Name;
		std::string Text;
		std::string Slot;
		int32 Flags;
		ELoadResult Result;
	} Cases[] = {
		{"empty, profile only", "", NullSlot(Db), 1, ELoadResult::OK},
		{"empty", "", Slot, 0, ELoadResult::Error_Corrupt},
		{"root array", "[]", NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"root number", "5", NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"not JSON", "{\"VersionMin\": 1,", NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"no VersionMin", "{\"Profile\": {\"VersionMin\": 1}}", NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"VersionMin text", Document(Profile, "", "\"1\""), NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"VersionMin 1.0", Document(Profile, "", "1.0"), NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"VersionMin 12", Document(Profile, "", "12"), NullSlot(Db), 1, ELoadResult::Error_Version},
		{"VersionMin -3", Document(Profile, "", "-3"), NullSlot(Db), 1, ELoadResult::OK},
		{"profile VersionMin 12", Document("{\"VersionMin\": 12}", ""), NullSlot(Db), 1, ELoadResult::Error_Version},
		{"profile not an object", Document("[]", ""), NullSlot(Db), 1, ELoadResult::Error_Corrupt},
		{"unknown scenario, profile only", Document(Profile, ""), "Nowhere#NB/", 1, ELoadResult::Error_Corrupt},
		{"null scenario slot", Document(Profile, RunMember(NullSlot(Db))), NullSlot(Db), 0,
		 ELoadResult::Error_Corrupt},
		{"no run for the slot", Document(Profile, ""), Slot, 0, ELoadResult::Error_Version},
		{"no run for the slot, profile only", Document(Profile, ""), Slot, 1, ELoadResult::OK},
		{"the slot's run", Document(Profile, RunMember(Slot)), Slot, 4, ELoadResult::OK},
		{"a run in an unsaved state", Document(Profile, RunMember(Slot, "Complete")), Slot, 4,
		 ELoadResult::Error_Version},
		{"a run of a newer reader", Document(Profile, "\"" + Slot + "\": {\"VersionMin\": 12}"), Slot, 4,
		 ELoadResult::Error_Version},
		{"XP -1", Document("{\"VersionMin\": 1, \"XP\": -1, \"TimePlayed\": 3, \"GalleryTokens\": 4}", ""),
		 NullSlot(Db), 1, ELoadResult::OK_Recover_Major},
		{"TimePlayed 5.0", Document("{\"VersionMin\": 1, \"TimePlayed\": 5.0}", ""), NullSlot(Db), 1,
		 ELoadResult::OK_Recover_Major},
		{"TimePlayed null", Document("{\"VersionMin\": 1, \"TimePlayed\": null}", ""), NullSlot(Db), 1,
		 ELoadResult::OK},
		{"EventsCompleteCount null", Document("{\"VersionMin\": 1, \"EventsCompleteCount\": null}", ""), NullSlot(Db),
		 1, ELoadResult::OK_Recover_Major},
		{"spawn chance integer", Document("{\"VersionMin\": 1, \"CollectableAnimalRareSpawnChance\": 1}", ""),
		 NullSlot(Db), 1, ELoadResult::OK_Recover_Major},
		{"GalleryTokens text", Document("{\"VersionMin\": 1, \"GalleryTokens\": \"4\"}", ""), NullSlot(Db), 1,
		 ELoadResult::OK_Recover_Minor},
	};
	for (const auto& Case : Cases)
	{
		// A slot with no run is an Error_Version when the run is wanted and OK when only the
		// profile is, so the flags matter as much as the text in these rows.
		const FSaveReadBack Back = ReadSave(Db, Case.Text, Case.Slot, Case.Flags);
		EXPECT_EQ(Back.Result, Case.Result) << Case.Name;
		// Whatever went wrong, the reader says where when asked.
		if (Back.Result != ELoadResult::OK)
		{
			EXPECT_FALSE(Back.Diagnostics.Entries.empty()) << Case.Name;
		}
	}
	// XP alone is reset; the rest of the leading block and the tolerant block are still read.
	const FSaveReadBack Major = ReadSave(
		Db, Document("{\"VersionMin\": 1, \"XP\": -1, \"TimePlayed\": 3, \"GalleryTokens\": 4}", ""), NullSlot(Db), 1);
	EXPECT_EQ(Major.Profile.TimePlayed, 3u);
	EXPECT_EQ(Major.Profile.GalleryTokens, 4u);
	// The first entry must name the member that caused the recovery, with its full path from the
	// root.
	EXPECT_EQ(Major.Diagnostics.Entries.front().Path, "Profile.XP");

	// Starts at -1 so that the 0 expected after reading an empty text must have been stored by the
	// reader.
	int32 Version = -1;
	std::vector<std::string> Slots;
	EXPECT_TRUE(ReadSaveDataHeader(FString(""), Version, Slots));
	EXPECT_EQ(Version, 0);
	// The header lists the keys without judging the values: "A" holds a number and is still
	// reported. A version newer than this reader, 99, does not fail the header either; the caller
	// learns of it through SaveVersionOf.
	EXPECT_TRUE(ReadSaveDataHeader(FString("{\"VersionSave\": 99, \"VovovIza\": {\"A\": 1, \"B\": {}}}"), Version, Slots));
	EXPECT_EQ(SaveVersionOf(Version), ESaveVersion::Future);
	EXPECT_EQ(Slots, (std::vector<std::string>{"A", "B"}));
	// The version must be an integer in the text itself, so 11.0 is refused although its value is
	// whole.
	EXPECT_FALSE(ReadSaveDataHeader(FString("{\"VersionSave\": 11.0}"), Version, Slots));
	EXPECT_EQ(SaveVersionOf(-1), ESaveVersion::Past);
}

TEST(SaveDataDocument, OtherRunsAreKeptAsTextAndFollowTheRunBeingWritten)
{
	const GameDB& Db = SampleSaveGameDB();
	const std::string A = Db.Scenarios[1].Name;
	const std::string B = Db.Scenarios[2].Name;
	// The key is the scenario name, a contract mark, a number in base 85 and a closing slash. The
	// run under it is well formed, so only its key can be the reason it is not kept.
	std::string Expired = A + "#C";
	AppendBase85(86400, Expired);
	Expired += "/";
	const std::string Text = Document("{\"VersionMin\": 1}", RunMember(A) + ", " + RunMember(B) + ", \"" + B +
	                                                             "x\": 5, " + RunMember(Expired) + ", " +
	                                                             RunMember(NullSlot(Db) + "#NA/"));
	FSaveReadBack Back = ReadSave(Db, Text, NullSlot(Db), SaveReadProfileOnly | SaveReadKeepOtherRuns);
	ASSERT_EQ(Back.Result, ELoadResult::OK);
	const std::string& RunText = RunObjectText();
	// Three of the five members are kept, in document order: A, B and the run under the null
	// scenario's suffixed key. The number 5 and the expired run are dropped. Entries are parted by
	// a comma and a newline, with none after the last, so the writer can append the text as it is.
	EXPECT_EQ(Back.OtherRuns.ToStdString(), "\"" + A + "\": " + RunText + ",\n\"" + B + "\": " + RunText + ",\n\"" +
	                                            NullSlot(Db) + "#NA/\": " + RunText);
	// The slot list counts all five members, also the two that are not kept as runs.
	EXPECT_EQ(Back.SlotKeys.size(), 5u);

	// Read with A's slot, A is the run held as a record and written first.
	Back = ReadSave(Db, Text, A, SaveReadKeepOtherRuns);
	ASSERT_EQ(Back.Result, ELoadResult::OK);
	EXPECT_EQ(Back.Run->GameState, uint32(EGameState::Location));
	EXPECT_EQ(Back.Run->RunSeed, 5u);
	// The run is moved out, so Back.Run must not be used after this; the profile, the visuals and
	// the kept text are still read from Back.
	FGeneratedSave Save{std::move(Back.Run), Back.Profile, Back.Visuals};
	const std::string Written = WriteSave(Db, Save, Back.OtherRuns.ToStdString());
	// A is now printed from its record and not from kept text, yet must equal RunText exactly.
	// This is why RunObjectText drops the characters and gravestones and adds the waypoints
	// beforehand.
	EXPECT_NE(Written.find("\"VovovIza\":{\n\"" + A + "\": " + RunText + ",\n\"" + B + "\": "), std::string::npos)
		<< Written;
	// A run that ended writes only the others.
	Save.Run->GameState = uint32(EGameState::Complete);
	// With no run of its own and no others, the runs object is still written, holding just the two
	// line breaks, so a reader finds the member in every case tested here.
	EXPECT_NE(WriteSave(Db, Save, "").find("\"VovovIza\":{\n\n}}"), std::string::npos);
}

TEST(SaveDataDocument, AKeptRunGoesBackAsTheBytesItWasReadFrom)
{
	const GameDB& Db = SampleSaveGameDB();
	RegisterGeneratedEpitaphTables();
	const std::string A = Db.Scenarios[1].Name;
	const std::string B = Db.Scenarios[2].Name;
	// Number texts that a parse and print would change, odd spacing, and brackets, quotes and escapes in strings.
	const std::string Odd = "{\"RouteProgress\": 11.060880661010743, \"Pace\" :1.50,\t\"Big\": 1e2, \"Zero\": -0.0,\n"
	                        "  \"Tiny\": 5e-324, \"Near\": 0.30000000000000004, \"List\": [ 1 , 2.250 ,[[ ]]],\n"
	                        "  \"Text\": \"}]\\\"{[\\\\\", \"Nested\": {\"X\": {\"Y\": [0.1, 0.7]}}}";
	const std::string Plain = "{}";
	// The blanks around the colons and the comma lie outside the run objects. They are replaced by
	// the standard separators, while everything from a run's opening brace to its closing one must
	// come back byte for byte.
	const std::string Text = Document("{\"VersionMin\": 1}", "\"" + A + "\" :  " + Odd + " , \"" + B + "\":" + Plain);
	const FSaveReadBack Back = ReadSave(Db, Text, NullSlot(Db), SaveReadProfileOnly | SaveReadKeepOtherRuns);
	ASSERT_EQ(Back.Result, ELoadResult::OK);
	EXPECT_EQ(Back.OtherRuns.ToStdString(), "\"" + A + "\": " + Odd + ",\n\"" + B + "\": " + Plain);
	// Written back, the runs are the very members that were read.
	FGeneratedSave Profile = GenerateSave(Db, 1);
	// A finished run is not written, so the runs object in the new save holds the kept members and
	// nothing else, and can be compared whole with the one that was read.
	Profile.Run->GameState = uint32(EGameState::Complete);
	FSaveJsonDocument Before;
	FSaveJsonDocument After;
	ASSERT_TRUE(ParseSaveJson(Text, Before));
	ASSERT_TRUE(ParseSaveJson(WriteSave(Db, Profile, Back.OtherRuns.ToStdString()), After));
	EXPECT_TRUE(Before["VovovIza"] == After["VovovIza"]);
}

TEST(SaveDataDocument, KeptRunsAreFoundWhateverStandsBesideThem)
{
	const GameDB& Db = SampleSaveGameDB();
	RegisterGeneratedEpitaphTables();
	const std::string A = Db.Scenarios[1].Name;
	const std::string B = Db.Scenarios[2].Name;
	// The string values hold closing brackets, an escaped quote and an opening brace, so a search
	// that counts brackets without skipping strings would end the run too early or too late.
	const std::string Odd = "{\"Pace\" :1.50, \"List\": [ 1 , [[ ]], {\"q\": \"]}\"}],\"T\":\"{\\\"\"}";
	// Arrays, objects and other values among the root's members and among the runs, before and after them.
	const std::string Runs = "{\"N\": 5, \"" + A + "\":  " + Odd + " ,\"L\": [1, {\"q\": [2]}], \"S\": \"{\", \"" + B +
	                         "\":{ } , \"E\": []}";
	const std::string Profile = "{\"VersionMin\": 1, \"Gravestone\": []}";
	// Only the members whose value is an object are kept; N, L, S and E vanish. The blank inside
	// B's braces stays, because it belongs to the value.
	const std::string Expected = "\"" + A + "\": " + Odd + ",\n\"" + B + "\": { }";
	// The first text has the runs between other members, with nested arrays and objects ahead of
	// them. The second starts with a line break and puts the runs first, so the profile and
	// versions come after them.
	for (const std::string& Text :
	     {"{\"Extra\": [[1], {\"a\": [2]}], \"VersionSave\": 11, \"VersionMin\": 1, \"Profile\": " + Profile +
	          ", \"Box\": {\"x\": {\"y\": 1}}, \"VovovIza\": " + Runs + ", \"After\": [{}]}",
	      "\n {\"VovovIza\": " + Runs + ", \"VersionSave\": 11, \"VersionMin\": 1, \"Profile\": " + Profile + "}"})
	{
		const FSaveReadBack Back = ReadSave(Db, Text, NullSlot(Db), SaveReadProfileOnly | SaveReadKeepOtherRuns);
		ASSERT_EQ(Back.Result, ELoadResult::OK) << Text;
		EXPECT_EQ(Back.OtherRuns.ToStdString(), Expected) << Text;
	}
	// Behind a byte-order mark (which the parser passes over) the runs are printed again from their parse.
	const FSaveReadBack Back = ReadSave(Db, "\xEF\xBB\xBF" + Document(Profile, "\"" + A + "\": " + Odd), NullSlot(Db),
	                                    SaveReadProfileOnly | SaveReadKeepOtherRuns);
	ASSERT_EQ(Back.Result, ELoadResult::OK);
	FSaveJsonDocument Run;
	ASSERT_TRUE(ParseSaveJson(Odd, Run));
	std::string Printed = "\"" + A + "\": ";
	// JsonValueToString appends to its output, so the key put there first is kept in front of the
	// value.
	ASSERT_TRUE(JsonValueToString(Run, Printed));
	EXPECT_EQ(Back.OtherRuns.ToStdString(), Printed);
}

TEST(SaveDataDocument, MembersAreFoundFirstOfTheirNameAndNamesKeyedInTheOrderOfEngineNames)
{
	// Duplicates, an out-of-order member, a name standing in two key slots, and names past the key table.
	FSaveJsonDocument Object;
	// The first HighScoreTime (1) and the first Location (2) must win over the later ones (4 and
	// 9). HighScoreTotal is looked up below but missing here, which covers a failed look-up
	// between successful ones.
	ASSERT_TRUE(
	    ParseSaveJson("{\"HighScoreTime\": 1, \"Location\": 2, \"HighScoreMoney\": 3, \"HighScoreTime\": 4, "
	                  "\"HighScoresAnimalsFound\": 5, \"Type\": 6, \"HighScoreFinalLocation\": 7, \"Other\": 8, "
	                  "\"Location\": 9, \"ID\": 10}",
	                  Object));
	const ESaveKey Keys[] = {ESaveKey::HighScoreTime,
	                         ESaveKey::Location,
	                         ESaveKey::Location2,
	                         ESaveKey::HighScoreMoney,
	                         ESaveKey::HighScoreTotal,
	                         ESaveKey::HighScoresAnimalsFound,
	                         ESaveKey::Type2,
	                         ESaveKey::HighScoreFinalLocation,
	                         ESaveKey::ID};
	// Every order of four look-ups (repeats included) through one cursor finds what the plain search finds.
	constexpr size_t KeyCount = std::size(Keys);
	// Sequence is read as a four-digit number in base 9, lowest digit first, giving 6561
	// sequences. For example, 10 gives the digits 1, 1, 0, 0: Location twice, then HighScoreTime
	// twice.
	for (size_t Sequence = 0; Sequence < KeyCount * KeyCount * KeyCount * KeyCount; ++Sequence)
	{
		// A new cursor for each sequence, so that the result depends only on the four look-ups
		// listed and a failure can be repeated from its printed number.
		FSaveMemberCursor Cursor(Object);
		for (size_t Step = 0, Rest = Sequence; Step < 4; ++Step, Rest /= KeyCount)
		{
			const ESaveKey Key = Keys[Rest % KeyCount];
			// Compares the returned pointers, not the values, so a later duplicate would be told
			// apart from the first even if both held the same number.
			ASSERT_EQ(Cursor.Find(Key), FindSaveMember(Object, Key)) << Sequence << " " << Step;
		}
	}
	FSaveJsonDocument NotAnObject;
	ASSERT_TRUE(ParseSaveJson("[1]", NotAnObject));
	FSaveMemberCursor Cursor(NotAnObject);
	EXPECT_EQ(Cursor.Find(ESaveKey::ID), nullptr);

	// Names parting at each byte, in letter case, past ASCII, and after a NUL (which ends a name for the order),
	// against the engine's case-blind compare.
	FSaveJsonDocument Names;
	ASSERT_TRUE(ParseSaveJson(
	    "[\"a\", \"A\", \"ab\", \"abcdefg\", \"abcdefgh\", \"ABCDEFGH\", \"abcdefgi\", \"abcdefghi\", "
	    "\"abcdefgh[\", \"abcdefgh@\", \"Long Name With Blanks 110\", \"LONG NAME WITH BLANKS 110\", "
	    "\"Long Name With Blanks 123\", \"Long Name With Blanks 1\", \"caf\\u00e9caf\\u00e9\", "
	    "\"caf\\u00c9caf\\u00c9\", \"abcdefgh\\u0000z\", \"abcdefgh\\u0000a\", \"abc\\u0000defghijkl\", \"\", "
	    "\"_abcdefghijklmnop\", \"Zabcdefghijklmnop\", \"zabcdefghijklmnop\"]",
	    Names));
	for (const FSaveJsonValue& A : Names.GetArray())
	{
		for (const FSaveJsonValue& B : Names.GetArray())
		{
			// Only this key starts with text in it, to show that the function appends; the
			// comparison below skips those four bytes.
			std::string KeyA = "kept";
			std::string KeyB;
			AppendNameOrderKey(A, KeyA);
			AppendNameOrderKey(B, KeyB);
			// The key takes one byte for each byte of the name, those behind a NUL included, plus
			// one more. A name with a NUL thus has a longer key than the part that strcmp looks
			// at.
			ASSERT_EQ(KeyA.size(), 4 + A.GetStringLength() + 1);
			const int Order = std::strcmp(KeyA.c_str() + 4, KeyB.c_str());
			const int32 Expected = FCString::Stricmp(A.GetString(), B.GetString());
			// strcmp promises only a sign, so its result is brought to -1, 0 or 1. The engine's
			// result is used as it comes and has to be one of these three already.
			EXPECT_EQ((Order > 0) - (Order < 0), Expected) << A.GetString() << " vs " << B.GetString();
		}
	}
}

TEST(SaveDataDocument, SlotKeysAreEscapedAndSurviveARoundTrip)
{
	const GameDB& Db = SampleSaveGameDB();
	const std::string Scenario = Db.Scenarios[1].Name;
	RegisterGeneratedEpitaphTables();
	FGeneratedSave Save = GenerateSave(Db, 1, 1, true);
	// These settings make the run's own key the bare scenario name, which is the slot asked for
	// when the text is read back.
	Save.Run->Scenario = 1;
	Save.Run->WeeklyChallengeStartTime = 0;
	Save.Run->ContractConfig = FActiveContractConfig();
	Save.Run->Variables.assign(SaveTestEvents(Db).Events[size_t(Db.Scenarios[1].Event)].Locals.size(), 0);
	const std::string OtherKey = Scenario + "#NQ\"u\\o\xC3\xA9/";
	// The other run's key holds a quote, a backslash and a non-ASCII letter.
	FSaveJsonDocument Document;
	FSaveJsonValue Name(OtherKey.c_str(), Document.GetAllocator());
	std::string Quoted;
	ASSERT_TRUE(JsonValueToString(Name, Quoted));
	EXPECT_EQ(Quoted, "\"" + Scenario + "#NQ\\\"u\\\\o\xC3\xA9/\"");
	const std::string Text = WriteSave(Db, Save, Quoted + ": {}");
	const FSaveReadBack Back = ReadSave(Db, Text, Scenario, SaveReadKeepOtherRuns);
	EXPECT_EQ(Back.Result, ELoadResult::OK);
	// The run being written comes first and the other one second, which is why index 1 is used
	// here and in the Python script. The size is asserted because the next line indexes into the
	// list.
	ASSERT_EQ(Back.SlotKeys.size(), 2u);
	EXPECT_EQ(Back.SlotKeys[1].ToStdString(), OtherKey);
	FTempDir Temp;
	WriteTextFile(Temp / "save.json", Text);
	// A second, independent parser must find the same key. It prints the key as hex, so the
	// console's encoding cannot alter the accented letter on the way back.
	EXPECT_EQ(RunPython("import json\nd = json.load(open('" + (Temp / "save.json").ToStdString() +
	                        "', encoding='utf-8'))\nprint(list(d['VovovIza'])[1].encode('utf-8').hex())\n",
	                    "/usr/bin/python3"),
	          FString::Printf("%s\n", [&] {
		          std::string Hex;
		          // The bytes must be unsigned: a signed 0xC3 would widen to ffffffc3, and the
		          // two-digit buffer would keep "ff" instead of "c3".
		          for (unsigned char C : OtherKey)
		          {
			          char Pair[3];
			          std::snprintf(Pair, 3, "%02x", C);
			          Hex += Pair;
		          }
		          return Hex;
	          }().c_str()).ToStdString());
}

TEST(SaveDataDocument, APrintedValueKeepsItsLayoutAndOrders)
{
	FSaveJsonDocument Document;
	ASSERT_TRUE(ParseSaveJson("{\"a\": [1, {\"b\": 0.5, \"c\": []}, \"x\"], \"d\": {}, \"e\": -2}", Document));
	std::string Text;
	ASSERT_TRUE(JsonValueToString(Document, Text));
	// Array elements stay on one line, but an object inside an array breaks its own members over
	// lines, indented two steps deeper than the line the array starts on. Empty arrays and objects
	// stay closed up.
	EXPECT_EQ(Text, "{\n  \"a\": [1, {\n      \"b\": 0.5,\n      \"c\": []\n    }, \"x\"],\n  \"d\": {},\n  \"e\": -2\n}");

	const GameDB& Db = SampleSaveGameDB();
	FSaveWriteContext Context(Db, nullptr, Document.GetAllocator());
	// Floats are printed with the digits of their double value, so 0.1f becomes
	// 0.10000000149011612. Whole values keep a ".0" and the sign of zero survives.
	const struct
	{
		float Value;
		const char* Text;
	} Floats[] = {{1.0f, "1.0"}, {0.1f, "0.10000000149011612"}, {-0.0f, "-0.0"}, {3e38f, "3.0000000054977559e38"},
	              {std::nanf(""), "0.0"}, {-INFINITY, "0.0"}};
	for (const auto& Case : Floats)
	{
		Text.clear();
		ASSERT_TRUE(JsonValueToString(SaveFloatValue(Context, Case.Value), Text));
		EXPECT_EQ(Text, Case.Text);
	}
	// The NaN and the negative infinity were each replaced by zero and counted once.
	EXPECT_EQ(Context.NonFiniteFloats, 2u);
	// This value is built directly and so skips the replacement in SaveFloatValue. Printing it
	// must fail and leave the output text untouched.
	FSaveJsonValue NaN(double(std::nanf("")));
	Text = "kept";
	EXPECT_FALSE(JsonValueToString(NaN, Text));
	EXPECT_EQ(Text, "kept");

	ASSERT_TRUE(ParseSaveJson("{\"bb\": 1, \"a\": 2, \"ab\": 3, \"B\": 4}", Document));
	SortMapMembers(Document);
	Text.clear();
	JsonValueToString(Document, Text);
	// Members are sorted by byte value: "B" comes before "a" because capitals have lower codes,
	// and "a" before "ab" because a prefix sorts first.
	EXPECT_EQ(Text, "{\n  \"B\": 4,\n  \"a\": 2,\n  \"ab\": 3,\n  \"bb\": 1\n}");
	// Different types rank as null, booleans, objects, arrays, strings, numbers, as the rows from
	// null to "z" against 0 show. Arrays compare by length before content, so [1, 2] comes after
	// [3]. Objects with an equal EndDate are decided by ContractSaveID.
	const struct
	{
		const char* A;
		const char* B;
		int Sign;
	} Orders[] = {{"\"b\"", "\"A\"", 1},  {"\"A\"", "\"a\"", -1}, {"null", "false", -1}, {"true", "{}", -1},
	              {"{}", "[]", -1},      {"[]", "\"\"", -1},    {"\"z\"", "0", -1},      {"1", "2", -1},
	              {"1.5", "1", 1},       {"[1, 2]", "[3]", 1},  {"[1, 2]", "[1, 3]", -1}, {"{\"a\": 1}", "{\"a\": 2}", -1},
	              {"{\"EndDate\": 5, \"ContractSaveID\": \"b\"}", "{\"EndDate\": 5, \"ContractSaveID\": \"a\"}", 1},
	              {"7", "7", 0}};
	for (const auto& Case : Orders)
	{
		FSaveJsonDocument A;
		FSaveJsonDocument B;
		ASSERT_TRUE(ParseSaveJson(Case.A, A) && ParseSaveJson(Case.B, B));
		const int32 Order = CompareJsonValues(A, B);
		EXPECT_EQ((Order > 0) - (Order < 0), Case.Sign) << Case.A << " vs " << Case.B;
	}
}

TEST(SaveDataDocument, TheKeyTableHoldsEveryNameOnce)
{
	EXPECT_STREQ(SaveKey(ESaveKey::DebugSaves).Text, "DebugSaves/");
	EXPECT_STREQ(SaveKey(ESaveKey::Version).Text, "Version");
	// Pins the position of one key in the enum, so adding or removing an entry ahead of it fails
	// here.
	EXPECT_EQ(size_t(ESaveKey::Version), 294u);
	std::map<std::string, int> Count;
	for (const FSaveKeyText& Key : GSaveDataKeys)
	{
		// The stored length must match the text, since the table holds both separately.
		EXPECT_EQ(std::strlen(Key.Text), Key.Length);
		++Count[Key.Text];
	}
	std::vector<std::string> Twice;
	for (const auto& [Text, N] : Count)
	{
		if (N > 1)
		{
			Twice.push_back(Text);
		}
	}
	// The map iterates in sorted order, so the list is alphabetical whatever the order of the
	// table. These names are the ones allowed to fill more than one slot; a new repeat would show
	// up here.
	EXPECT_EQ(Twice, (std::vector<std::string>{"BrokenDown", "Location", "RoutePath", "RouteProgress", "Seen", "Type"}));
}

TEST(SaveDataDocument, ANonFiniteFloatNoLongerStopsTheSave)
{
	const GameDB& Db = SampleSaveGameDB();
	RegisterGeneratedEpitaphTables();
	FGeneratedSave Save = GenerateSave(Db, 11);
	Save.Run->CollectableAnimalRareSpawnChance = std::nanf("");
	FGravestoneDrop Drop;
	Drop.Route = 2;
	Drop.RouteProgress = INFINITY;
	Save.Run->Gravestone.push_back(Drop);
	// The epitaphs are matched to the gravestones by position, so the list must grow with the
	// added drop; back() is then that drop's epitaph.
	Save.Profile.GravestoneEpitaphs.resize(Save.Run->Gravestone.size());
	Save.Profile.GravestoneEpitaphs.back().Kind = 1;
	// Must stand before the write, as the messages are raised while saving.
	FScopedLogCapture Log;
	const std::string Text = WriteSave(Db, Save);
	EXPECT_NE(Text.find("\"CollectableAnimalRareSpawnChance\": 0.0,"), std::string::npos);
	EXPECT_EQ(Log.CountContaining("Profile.CollectableAnimalRareSpawnChance holds a NaN"), 1);
	// The drop was added last, so its index is the size minus one. Its value is an infinity, and
	// the message still speaks of a NaN.
	EXPECT_EQ(Log.CountContaining(("Profile.Gravestone[" + std::to_string(Save.Run->Gravestone.size() - 1) +
	                               "].RouteProgress holds a NaN").c_str()),
	          1);
	const FSaveReadBack Back = ReadSave(Db, Text, NullSlot(Db), SaveReadProfileOnly);
	EXPECT_EQ(Back.Result, ELoadResult::OK);
	// The gravestones sit in the run record but are stored under the profile, so a read of the
	// profile alone fills them in.
	EXPECT_EQ(Back.Run->Gravestone.back().RouteProgress, 0.0f);
	// The path is told once, not at every autosave.
	FScopedLogCapture Again;
	WriteSave(Db, Save);
	// The same two bad values are still in the save; that they were already reported has to be
	// remembered beyond a single write.
	EXPECT_EQ(Again.CountContaining("holds a NaN"), 0);
}

TEST(SaveDataDocument, IllFormedUtf8IsReplacedAndItsMembersNamed)
{
	// An empty Mended stands for a text that needs no change: the function then returns false and
	// its output is not looked at.
	struct FCase
	{
		const char* Name;
		std::string Text;
		std::string Mended;
		std::vector<std::string> Paths;
	};
	// A sequence cut short becomes a single replacement character, not one for each byte: both E2
	// 82 and F0 9F 8C turn into one EF BF BD. Paths count array elements from 0 and spell a
	// damaged key in its mended form.
	const FCase Cases[] = {
		{"valid text untouched", "{\"a\": \"caf\xC3\xA9\"}", "", {}},
		{"a value", "{\"Profile\": {\"Name\": \"Wal\xFFker\"}}", "{\"Profile\": {\"Name\": \"Wal\xEF\xBF\xBDker\"}}",
		 {"Profile.Name"}},
		{"in an array, after an escaped quote", "{\"P\": [\"x\", {\"N\": \"\\\"\xC3\"}]}",
		 "{\"P\": [\"x\", {\"N\": \"\\\"\xEF\xBF\xBD\"}]}", {"P[1].N"}},
		{"a key, named mended", "{\"V\": {\"K\xE2\x82\": {\"a\": 1}, \"b\": \"\xF0\x9F\x8C\"}}",
		 "{\"V\": {\"K\xEF\xBF\xBD\": {\"a\": 1}, \"b\": \"\xEF\xBF\xBD\"}}", {"V.K\xEF\xBF\xBD", "V.b"}},
	};
	for (const FCase& Case : Cases)
	{
		std::string Out;
		std::vector<std::string> Paths;
		EXPECT_EQ(MendSaveTextUtf8(Case.Text, Out, &Paths), !Case.Mended.empty()) << Case.Name;
		EXPECT_EQ(Case.Mended.empty() ? std::string() : Out, Case.Mended) << Case.Name;
		EXPECT_EQ(Paths, Case.Paths) << Case.Name;
	}

	// Read whole: a minor recovery naming the member, and the kept run comes back mended, as Python reads it.
	const GameDB& Db = SampleSaveGameDB();
	const std::string Text = Document("{\"VersionMin\": 1}", "\"Other\": {\"Party\": [{\"Name\": \"Wal\xFFker\"}]}");
	const FSaveReadBack Back = ReadSave(Db, Text, NullSlot(Db), SaveReadProfileOnly | SaveReadKeepOtherRuns);
	EXPECT_EQ(Back.Result, ELoadResult::OK_Recover_Minor);
	// Asserted, because the entry is indexed next; one bad byte must give exactly one entry.
	ASSERT_EQ(Back.Diagnostics.Entries.size(), 1u);
	EXPECT_EQ(Back.Diagnostics.Entries[0].Path, "VovovIza.Other.Party[0].Name");
	EXPECT_EQ(Back.Diagnostics.Entries[0].Reaction, ESaveReaction::Repaired);
	std::string Hex;
	for (const unsigned char Byte : Back.OtherRuns.ToStdString())
	{
		Hex += FString::Printf("%02x", Byte).ToStdString();
	}
	// The kept text goes into the script as hex, so its quotes and non-ASCII bytes need no
	// escaping in Python source. It is a bare member list, hence the braces added around it before
	// parsing.
	EXPECT_EQ(RunPython("import json\nrun = json.loads('{' + bytes.fromhex('" + Hex +
	                    "').decode('utf-8') + '}')\nprint(run['Other']['Party'][0]['Name'] == 'Wal\\ufffdker')\n"),
	          "True\n");
}
