// Gravestones, the shared gravestone document, high scores and contract records: their forms and reading rules.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveRecords.h"
#include "SaveDataTestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
	// A failed conversion is recorded as a test failure but does not stop the test, so the caller
	// goes on to compare whatever text was produced.
	std::string Print(const FSaveJsonValue& Value)
	{
		std::string Text;
		EXPECT_TRUE(JsonValueToString(Value, Text));
		return Text;
	}

	// Parses the text and writes it again through the plain rapidjson writer, so comparisons do
	// not depend on spaces or line breaks. Members keep their order, so an expected string still
	// pins down the order in which keys are written.
	std::string Compact(std::string Text)
	{
		FSaveJsonDocument Document;
		EXPECT_TRUE(ParseSaveJson(Text, Document)) << Text;
		rapidjson::StringBuffer Buffer;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
		Document.Accept(Writer);
		return Buffer.GetString();
	}

	// Lets the cases be written without escaped quotes. The swap is blind: an apostrophe inside a
	// value would become a double quote and end the string early, so test texts must not contain
	// one.
	std::string Json(const std::string& Text)
	{
		std::string Out = Text;
		for (char& C : Out)
		{
			if (C == '\'')
			{
				C = '"';
			}
		}
		return Out;
	}

	// Parses a quote-swapped text and returns the reader's code. In the cases below 0 is a
	// successful read, 3 an epitaph key that is not known, and 4 a missing or badly formed field.
	int32 ReadGravestoneText(const std::string& Text, FGravestoneDrop& Drop, GravestoneEpitaph& Epitaph)
	{
		FSaveJsonDocument Document;
		EXPECT_TRUE(ParseSaveJson(Json(Text), Document)) << Text;
		return ReadGravestoneJson(SampleSaveGameDB(), Document, Drop, Epitaph);
	}
}

TEST(SaveRecords, GravestonesReadByTheirRules)
{
	RegisterGeneratedEpitaphTables();
	// The complete set of three texts that makes a custom epitaph. The cases that drop one of them
	// or change a key spell out their own texts instead.
	const std::string Custom = "'Heading': 'Heading_Rest', 'Phrase': 'Phrase_Dust', 'Amendment': 'Amendment_None'";
	// The progress has to stay 12.0, because the loop expects exactly that value from the
	// successful cases.
	const std::string Place = "'Route': 'EmberfieldToCopperford', 'RouteProgress': 12.0";
	// Three rules are easy to miss here. An unknown custom key fails with 3 even when a predefined
	// name is present, so there is no fallback from a bad key. 'Male' is accepted while 'female'
	// is refused, yet 'FEMININE' and 'NEUTER' pass, so only the engine's names ignore case.
	// 'Items': 5 reads as an empty list, but an array holding a number or an item without a count
	// refuses the gravestone.
	const struct
	{
		const char* Name;
		std::string Text;
		int32 Code;
		// 0 is the custom form and 1 the predefined one. Kind, Gender and Items are compared only
		// when Code is 0, so their values in refused rows are fillers and not expectations.
		uint32 Kind;
		ETextGender Gender;
		size_t Items;
	} Cases[] = {
		{"custom", "{'CharacterName': 'Ada', 'Gender': 'Feminine', " + Custom + ", " + Place + "}", 0, 0,
		 ETextGender::Feminine, 0},
		{"custom wins over predefined", "{'CharacterName': 'A', 'Gender': 'Male', " + Custom + ", 'Predefined': 'B', " +
		                                     Place + "}", 0, 0, ETextGender::Masculine, 0},
		{"unknown custom key", "{'CharacterName': 'A', 'Gender': 'Neuter', 'Heading': 'Nope', 'Phrase': 'Phrase_Dust', "
		                       "'Amendment': 'Amendment_None', 'Predefined': 'B', " + Place + "}", 3, 0,
		 ETextGender::Neuter, 0},
		{"two texts, no predefined", "{'CharacterName': 'A', 'Gender': 'Neuter', 'Heading': 'Heading_Rest', "
		                             "'Phrase': 'Phrase_Dust', " + Place + "}", 4, 0, ETextGender::Neuter, 0},
		{"predefined", "{'CharacterName': 'A', 'Gender': 'NEUTER', 'Predefined': 'B', " + Place + "}", 0, 1,
		 ETextGender::Neuter, 0},
		{"game gender in lower case", "{'CharacterName': 'A', 'Gender': 'female', 'Predefined': 'B', " + Place + "}", 4,
		 0, ETextGender::Neuter, 0},
		{"engine gender in capitals", "{'CharacterName': 'A', 'Gender': 'FEMININE', 'Predefined': 'B', " + Place + "}",
		 0, 1, ETextGender::Feminine, 0},
		{"integer progress", "{'CharacterName': 'A', 'Gender': 'Male', 'Predefined': 'B', 'Route': 'A', "
		                     "'RouteProgress': 12}", 4, 0, ETextGender::Neuter, 0},
		{"items not an array", "{'CharacterName': 'A', 'Gender': 'Male', 'Predefined': 'B', " + Place +
		                           ", 'Items': 5}", 0, 1, ETextGender::Masculine, 0},
		{"items of numbers", "{'CharacterName': 'A', 'Gender': 'Male', 'Predefined': 'B', " + Place + ", 'Items': [5]}",
		 4, 0, ETextGender::Neuter, 0},
		{"item without count", "{'CharacterName': 'A', 'Gender': 'Male', 'Predefined': 'B', " + Place +
		                           ", 'Items': [{'ItemKind': 'SaltPork'}]}", 4, 0, ETextGender::Neuter, 0},
		{"items", "{'CharacterName': 'A', 'Gender': 'Male', 'Predefined': 'B', " + Place +
		              ", 'Items': [{'ItemKind': 'SaltPork', 'ItemCount': 3}, {'ItemKind': 'Toolkit', 'ItemCount': 1}]}",
		 0, 1, ETextGender::Masculine, 2},
		{"no name", "{'Gender': 'Male', 'Predefined': 'B', " + Place + "}", 4, 0, ETextGender::Neuter, 0},
	};
	for (const auto& Case : Cases)
	{
		// Fresh objects for each case, so a value left by an earlier case cannot make a later one
		// pass.
		FGravestoneDrop Drop;
		GravestoneEpitaph Epitaph;
		EXPECT_EQ(ReadGravestoneText(Case.Text, Drop, Epitaph), Case.Code) << Case.Name;
		if (Case.Code == 0)
		{
			EXPECT_EQ(Epitaph.Kind, Case.Kind) << Case.Name;
			EXPECT_EQ(Epitaph.Gender, Case.Gender) << Case.Name;
			EXPECT_EQ(Drop.Items.size(), Case.Items) << Case.Name;
			EXPECT_EQ(Drop.RouteProgress, 12.0f) << Case.Name;
		}
	}
	// Kind 7 writes neither epitaph form, so it reads back as a predefined lookup without a name.
	const GameDB& Db = SampleSaveGameDB();
	FSaveJsonDocument Document;
	FSaveWriteContext Context(Db, nullptr, Document.GetAllocator());
	FGravestoneDrop Drop;
	GravestoneEpitaph Epitaph;
	Epitaph.Kind = 7;
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteGravestoneJson(Context, Object, Drop, Epitaph);
	// The defaults show through here: empty name, neuter gender, route 'A' and progress 0.0. The
	// empty item list is still written as an array, and neither the three texts nor 'Predefined'
	// appears.
	EXPECT_EQ(Compact(Print(Object)),
	          Json("{'CharacterName':'','Gender':'Neuter','Route':'A','RouteProgress':0.0,'Items':[]}"));
	EXPECT_EQ(ReadGravestoneJson(Db, Object, Drop, Epitaph), 4);
}

TEST(SaveRecords, ASharedGravestoneIsKeptToWhatAGraveHolds)
{
	RegisterGeneratedEpitaphTables();
	// A copy, unlike the references in the other tests, because the drop limits are changed below
	// and must not leak into them.
	GameDB Db = SampleSaveGameDB();
	uint32 Toolkit = 0;
	uint32 SaltPork = 0;
	// Both lookups must stop the test on failure, since the index is used on the item table right
	// after and would otherwise still be 0.
	ASSERT_TRUE(TSaveRowName<&GameDB::Items>::Find(Db, "Toolkit", Toolkit));
	ASSERT_TRUE(TSaveRowName<&GameDB::Items>::Find(Db, "SaltPork", SaltPork));
	// The items below hold 1 and 4 toolkits. Their sum of 5 is cut to 2.
	Db.Items[Toolkit].GravestoneMaxDropCount = 2;
	// The two entries of 30 salt pork add up to 60 and are cut to 40.
	Db.GlobalGravestones.MaxFoodDrop = 40;
	// Ends right after the 'RouteProgress' key, so each case must append a number first, then any
	// further members, then the closing brace.
	const std::string Body = "'CharacterName': 'Ada', 'Gender': 'Feminine', 'Predefined': 'B', "
	                         "'Route': 'CopperfordToLarkspur', 'RouteProgress': ";
	const std::string Items = ", 'Items': [{'ItemKind': 'Toolkit', 'ItemCount': 1}, {'ItemKind': 'SaltPork', "
	                          "'ItemCount': 30}, {'ItemKind': 'Toolkit', 'ItemCount': 4}, {'ItemKind': 'SaltPork', "
	                          "'ItemCount': 30}]";
	// Versions 1 and 2 are read, 3 gives code 3, and a version given as text gives 4. A progress
	// of 99999.0 is pulled back to 40.25 instead of being refused. The last case is valid JSON
	// whose 17000 padding characters alone make it too long.
	const struct
	{
		const char* Name;
		std::string Text;
		int32 Code;
		float Progress;
	} Cases[] = {
		{"a real player's", "{'Version': 2, " + Body + "10.5}", 0, 10.5f},
		{"past the route's end", "{'Version': 2, " + Body + "99999.0" + Items + "}", 0, 40.25f},
		{"version 1", "{'Version': 1, " + Body + "1.0}", 0, 1.0f},
		{"version 3", "{'Version': 3, " + Body + "1.0}", 3, 0.0f},
		{"version text", "{'Version': '2', " + Body + "1.0}", 4, 0.0f},
		{"no object", "[1]", 4, 0.0f},
		{"too large", "{'Version': 2, " + Body + "1.0, 'Pad': '" + std::string(17000, 'x') + "'}", 4, 0.0f},
	};
	for (const auto& Case : Cases)
	{
		FGravestoneDrop Drop;
		GravestoneEpitaph Epitaph;
		FSaveDiagnostics Diagnostics;
		EXPECT_EQ(ReadOnlineGravestoneDocument(Db, FString(Json(Case.Text)), Drop, Epitaph, &Diagnostics), Case.Code)
			<< Case.Name;
		// Checked for refused documents too: they must leave the progress at its default of 0.
		EXPECT_EQ(Drop.RouteProgress, Case.Progress) << Case.Name;
		// A refusal must also explain itself with at least one diagnostic entry.
		if (Case.Code != 0)
		{
			EXPECT_FALSE(Diagnostics.Entries.empty()) << Case.Name;
		}
	}
	FGravestoneDrop Drop;
	GravestoneEpitaph Epitaph;
	ASSERT_EQ(ReadOnlineGravestoneDocument(Db, FString(Json("{'Version': 2, " + Body + "1.0" + Items + "}")), Drop,
	                                       Epitaph),
	          0);
	// Repeated kinds are merged into one entry before the comparison, so four input items become
	// two, each at its limit.
	EXPECT_EQ(Drop.Items, (std::vector<FGravestoneItem>{{Toolkit, 2}, {SaltPork, 40}}));

	// What the game shares reads back unchanged; a NaN progress shares nothing.
	const FString Text = WriteOnlineGravestoneDocument(Db, EmptyEvents(), Drop, Epitaph);
	// The 17 characters run from the opening brace to the comma after the version, which fixes the
	// version as the first member and the indent at two spaces.
	EXPECT_EQ(Text.ToStdString().substr(0, 17), "{\n  \"Version\": 2,");
	FGravestoneDrop Again;
	GravestoneEpitaph AgainEpitaph;
	// The counts already sit at their limits of 2 and 40, so reading them again under the same
	// limits changes nothing.
	EXPECT_EQ(ReadOnlineGravestoneDocument(Db, Text, Again, AgainEpitaph), 0);
	EXPECT_EQ(Again, Drop);
	EXPECT_EQ(AgainEpitaph, Epitaph);
	Drop.RouteProgress = std::nanf("");
	EXPECT_TRUE(WriteOnlineGravestoneDocument(Db, EmptyEvents(), Drop, Epitaph).IsEmpty());
}

TEST(SaveRecords, AHalfCustomEpitaphFallsBackToThePredefinedOneAlone)
{
	// Heading and phrase without an amendment are no custom epitaph: the predefined one is read, and nothing of the
	// texts before the missing one may stay behind, or the shared document would not read back as it was read.
	RegisterGeneratedEpitaphTables();
	const GameDB& Db = SampleSaveGameDB();
	FGravestoneDrop Drop;
	GravestoneEpitaph Epitaph;
	ASSERT_EQ(ReadOnlineGravestoneDocument(
				  Db,
				  FString(Json("{'Version': 2, 'CharacterName': 'Ada', 'Gender': 'Feminine', 'Predefined': 'B', "
							   "'Heading': 'Heading_Any', 'Phrase': 'Phrase_Any', 'Route': 'CopperfordToLarkspur', "
							   "'RouteProgress': 1.0}")),
				  Drop, Epitaph),
			  0);
	EXPECT_EQ(Epitaph.Kind, 1u);
	EXPECT_TRUE(Epitaph.Heading.IsEmpty());
	EXPECT_TRUE(Epitaph.Phrase.IsEmpty());
	FGravestoneDrop Again;
	GravestoneEpitaph AgainEpitaph;
	// Sends the epitaph through the writer and back. The predefined form carries no heading or
	// phrase, so a leftover text in the first epitaph would show up as a difference in the
	// comparison below.
	ASSERT_EQ(ReadOnlineGravestoneDocument(Db, WriteOnlineGravestoneDocument(Db, EmptyEvents(), Drop, Epitaph), Again,
										   AgainEpitaph),
			  0);
	EXPECT_EQ(AgainEpitaph, Epitaph);
}

TEST(SaveRecords, ScoresAndScenarioStatisticsByTheirRules)
{
	const GameDB& Db = SampleSaveGameDB();
	FSaveJsonDocument Document;
	// Written values take their memory from this document's allocator, so the document has to
	// outlive them.
	FSaveWriteContext Write(Db, nullptr, Document.GetAllocator());
	FScenarioStats Stats;
	// Statistics that are all zero become null, while the bare score block on the next line
	// becomes an empty object.
	EXPECT_TRUE(WriteScenarioStatsJson(Write, Stats).IsNull());
	EXPECT_EQ(Print(WritePlayerScoreInfoJson(Write, Stats.HighScores)), "{}");
	Stats.AttemptCount = 3;
	// A negative score is written like any other; only zero fields are left out.
	Stats.HighScores.Money = -7;
	// The cast comes before the shift because shifting a 32-bit int by 40 is undefined. The
	// result, 1099511627776, needs more than 32 bits and must be written in full.
	Stats.HighScores.Context = int64(1) << 40;
	EXPECT_EQ(Compact(Print(WriteScenarioStatsJson(Write, Stats))),
	          Json("{'HighScoreMoney':-7,'Context':1099511627776,'AttemptCount':3}"));

	TMap<uint32, FPlayerScoreInfo> Boards;
	Boards[3] = FPlayerScoreInfo();
	Boards[1].Total = 5;
	TMap<FName, FPlayerScoreInfo> Contracts;
	// Names no other test makes: a name keeps the casing it was first made with in the process.
	Contracts[FName("marlstead")].Total = 1;
	// Added after 'marlstead' but expected before it, so the output order comes from the names and
	// not from the order of insertion.
	Contracts[FName("kestrel")].Total = 2;
	Contracts[FName("kestrelton")] = FPlayerScoreInfo(); // all zero: left out
	EXPECT_EQ(Compact(Print(WriteContractStatsJson(Write, Contracts))),
	          Json("{'kestrel':{'HighScoreTotal':2},'marlstead':{'HighScoreTotal':1}}"));
	// Board 3 has only zero scores and still appears as an empty object, whereas the all-zero
	// contract above is dropped.
	EXPECT_EQ(Print(WriteLeaderboardScoresJson(Write, Boards)).find("{}") != std::string::npos, true);

	// Refused rows expect zeros throughout. The fractional travel row also holds 'AttemptCount':
	// 2, yet the result must show 0, so a failed read leaves no partial statistics. 2147483648 is
	// one more than a signed 32-bit integer can hold, while the context takes 4294967296 because
	// it is 64 bits wide. A misspelled key does not fail the read.
	const struct
	{
		const char* Name;
		const char* Text;
		bool bOk;
		int32 AttemptCount;
		int32 Travel;
		int64 Context;
	} Reads[] = {
		{"only attempts", "{'AttemptCount': 2}", true, 2, 0, 0},
		{"travel with a fraction", "{'HighScoreTravel': 10.5, 'AttemptCount': 2}", false, 0, 0, 0},
		{"travel above i32", "{'HighScoreTravel': 2147483648}", false, 0, 0, 0},
		{"small context", "{'Context': 1, 'HighScoreTravel': -4}", true, 0, -4, 1},
		{"context above u32", "{'Context': 4294967296}", true, 0, 0, 4294967296},
		{"null", "null", false, 0, 0, 0},
		{"a key without its s", "{'HighScoreAnimalsFound': 3}", true, 0, 0, 0},
	};
	for (const auto& Case : Reads)
	{
		FSaveJsonDocument Input;
		ASSERT_TRUE(ParseSaveJson(Json(Case.Text), Input));
		FSaveReadContext Read(Db, nullptr);
		FScenarioStats Out;
		EXPECT_EQ(ReadScenarioStatsJson(Read, Input, Out), Case.bOk) << Case.Name;
		EXPECT_EQ(Out.AttemptCount, Case.AttemptCount) << Case.Name;
		EXPECT_EQ(Out.HighScores.Travel, Case.Travel) << Case.Name;
		EXPECT_EQ(Out.HighScores.Context, Case.Context) << Case.Name;
	}
	// The first row shows that a failed result does not empty the map: the unknown board makes the
	// read return false, but the known one is still kept.
	const struct
	{
		const char* Name;
		const char* Text;
		bool bOk;
		size_t Entries;
	} Maps[] = {
		{"leaderboards with an unknown name", "{'NoSuchBoard': {}, 'PLACEHOLDER': {'HighScoreTotal': 1}}", false, 1},
		{"leaderboards not an object", "[]", false, 0},
		{"empty", "{}", true, 0},
	};
	for (const auto& Case : Maps)
	{
		std::string Text = Json(Case.Text);
		const size_t At = Text.find("PLACEHOLDER");
		if (At != std::string::npos)
		{
			// 11 is the length of the placeholder. The real board name comes from the enum's own
			// conversion, so the test does not repeat its spelling.
			Text.replace(At, 11, ELeaderboardsToString(1));
		}
		FSaveJsonDocument Input;
		ASSERT_TRUE(ParseSaveJson(Text, Input));
		FSaveReadContext Read(Db, nullptr);
		TMap<uint32, FPlayerScoreInfo> Out;
		EXPECT_EQ(ReadAdditionalLeaderboardScoresJson(Read, Input, Out), Case.bOk) << Case.Name;
		EXPECT_EQ(Out.size(), Case.Entries) << Case.Name;
	}
	// Names that differ only in letter case are one entry: the one read last.
	FSaveJsonDocument Input;
	ASSERT_TRUE(ParseSaveJson(Json("{'Prairie': {'HighScoreTotal': 1}, 'PRAIRIE': {'HighScoreTotal': 2}}"), Input));
	FSaveReadContext Read(Db, nullptr);
	TMap<FName, FPlayerScoreInfo> Out;
	EXPECT_TRUE(ReadContractStatsJson(Read, Input, Out));
	ASSERT_EQ(Out.size(), 1u);
	EXPECT_EQ(Out.begin()->second.Total, 2);

	// Many names in no order, repeated in other cases and after a NUL: the map holds what inserting each entry in
	// turn, a later one replacing an equal earlier one, would hold.
	std::string Many = "{";
	TMap<FName, FPlayerScoreInfo> Expected;
	for (int32 Index = 0; Index < 300; ++Index)
	{
		// 101 is prime, so multiplying by 37 visits all numbers from 0 to 100 in scattered order
		// before repeating: indexes 0, 1, 2 and 3 pick 0, 37, 74 and 10. Index 101 picks 0 again,
		// so 300 rounds give each number two or three times.
		const int32 Pick = (Index * 37) % 101;
		std::string Name = "RecordsMany " + std::to_string(Pick);
		if (Index % 3 == 1)
		{
			for (char& C : Name)
			{
				C = StringCase::ToUpperAscii(C);
			}
		}
		// Must come after the upper-casing, since JSON accepts the escape only with a small u. At
		// index 3 the name becomes 'RecordsMany 10', a NUL and 'x3'.
		if (Index % 7 == 3)
		{
			Name += "\\u0000x" + std::to_string(Index);
		}
		Many += (Index == 0 ? "\"" : ", \"") + Name + "\": {\"HighScoreTotal\": " + std::to_string(Index) + "}";
		FSaveJsonDocument One;
		// The name is decoded by the same parser as the big document, so the escape turns into a
		// real NUL in the expected key as well.
		ASSERT_TRUE(ParseSaveJson("\"" + Name + "\"", One));
		// The explicit length keeps the part after the NUL, where a plain C string would stop.
		const FName Key(std::string_view(One.GetString(), One.GetStringLength()));
		// Erasing first matters because emplace leaves an existing entry alone; without it the
		// earliest score would win and not the latest.
		Expected.erase(Key);
		FPlayerScoreInfo Score;
		Score.Total = Index;
		Expected.emplace(Key, Score);
	}
	ASSERT_TRUE(ParseSaveJson(Many + "}", Input));
	// The map still holds the 'Prairie' entry from the read above. The sizes can match only if the
	// read replaces the old content instead of adding to it.
	EXPECT_TRUE(ReadContractStatsJson(Read, Input, Out));
	ASSERT_EQ(Out.size(), Expected.size());
	// Both maps are walked in step, so the order is compared too. The size check before the loop
	// keeps the second iterator from running past its end.
	for (auto It = Out.begin(), Want = Expected.begin(); It != Out.end(); ++It, ++Want)
	{
		// Compares the index that ignores letter case, because equal names may have been spelled
		// differently.
		EXPECT_EQ(It->first.GetComparisonIndex(), Want->first.GetComparisonIndex()) << Want->first;
		EXPECT_EQ(It->second.Total, Want->second.Total) << Want->first;
	}
}

TEST(SaveRecords, ContractRecordsByTheirRules)
{
	const GameDB& Db = SampleSaveGameDB();
	FSaveJsonDocument Document;
	FSaveWriteContext Write(Db, nullptr, Document.GetAllocator());
	FUnlockableContractStats Stats;
	// Unlike the zero scores, the two flags are written even when false.
	EXPECT_EQ(Compact(Print(WriteUnlockableContractStatsJson(Write, Stats))),
	          Json("{'RewardReceived':false,'PurchaseSeen':false}"));
	// Indexing alone creates an entry with no conditions in it. That is enough for the key to be
	// written, but the empty set itself is left out of the object.
	Stats.ReachedBountyConditions[FContractBountyConditionSet_ID(1)];
	EXPECT_EQ(Compact(Print(WriteUnlockableContractStatsJson(Write, Stats))),
	          Json("{'RewardReceived':false,'PurchaseSeen':false,'ReachedBountyConditions':{}}"));

	// Given out of order on purpose: the set sorts by end date and then by ID, so the two
	// contracts ending at 5 come out as a, then b.
	std::set<FCompletedContract, FCompletedContractLess> Completed{{5, FString("b")}, {5, FString("a")}, {3, FString("z")}};
	EXPECT_EQ(Compact(Print(WriteCompletedContractsJson(Write, Completed))),
	          Json("[{'EndDate':3,'ContractSaveID':'z'},{'EndDate':5,'ContractSaveID':'a'},"
	               "{'EndDate':5,'ContractSaveID':'b'}]"));

	FActiveContractConfig Config;
	EXPECT_EQ(Compact(Print(WriteContractConfigJson(Write, Config))), Json("{'UnlockableContractID':'A'}"));

	// A top-level array is taken as the list of modifiers, so the older form yields one. Numeric
	// parameters may be negative but not fractional, and a negative start is refused. Refused rows
	// must report no modifiers and a start of 0.
	const struct
	{
		const char* Name;
		const char* Text;
		bool bOk;
		size_t Modifiers;
		uint32 Start;
	} Configs[] = {
		{"no contract", "{'UnlockableContractID': 'A'}", true, 0, 0},
		{"older array form", "[{'Type': 'NoHealing', 'NumericParams': [1, -2]}]", true, 1, 0},
		{"unknown modifier", "{'Modifiers': [{'Type': 'Flying'}]}", false, 0, 0},
		{"fractional parameter", "{'Modifiers': [{'Type': 'NoHealing', 'NumericParams': [1, 2.5]}]}", false, 0, 0},
		{"negative start", "{'Start': -1}", false, 0, 0},
		{"start", "{'Start': 9, 'End': 10, 'EndLocation': 'Emberfield', 'ID': 'B'}", true, 0, 9},
		{"condition without type",
		 "{'BountyConditions': [{'BountyConditionID': 'A', 'BountyConditionSetID': 'A', 'ContractID': 'A'}]}", false, 0,
		 0},
		{"unknown end location", "{'EndLocation': 'Atlantis'}", false, 0, 0},
	};
	for (const auto& Case : Configs)
	{
		FSaveJsonDocument Input;
		ASSERT_TRUE(ParseSaveJson(Json(Case.Text), Input));
		FSaveReadContext Read(Db, nullptr);
		FActiveContractConfig Out;
		EXPECT_EQ(ReadActiveContractConfigJson(Read, Input, Out), Case.bOk) << Case.Name;
		EXPECT_EQ(Out.Modifiers.size(), Case.Modifiers) << Case.Name;
		EXPECT_EQ(Out.Start, Case.Start) << Case.Name;
	}
	FSaveJsonDocument Input;
	ASSERT_TRUE(ParseSaveJson(Json("[{'EndDate': 5, 'ContractSaveID': 'x'}, {'EndDate': 5, 'ContractSaveID': 'x'}, "
	                               "{'EndDate': -1, 'ContractSaveID': 'y'}, {'ContractSaveID': 'z'}]"),
	                          Input));
	FSaveReadContext Read(Db, nullptr);
	// The set still holds the three contracts from the writing check, and they must be gone
	// afterwards. Of the four inputs, the two equal ones merge into one, while the negative date
	// and the missing date are skipped and make the result false. One entry remains.
	EXPECT_FALSE(ReadCompletedContractsJson(Read, Input, Completed));
	EXPECT_EQ(Completed.size(), 1u);
}
