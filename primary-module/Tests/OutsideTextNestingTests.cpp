// Texts from outside nested far past the JSON nesting limit, and just inside it, through each of the game's readers
// on a thread with a phone's 512 KiB stack: refused as a damaged text is (with the reason where the reader gives
// one), or read.

#include "Services/GlobalStats.h"
#include "Services/ServicesTestFixture.h"

#include "EngineTestSupport.h"
#include "Events/EventDatabase.h"
#include "GameMode/HeadlessJourney.h"
#include "Misc/LowLevelOutput.h"
#include "NotificationSubsystem.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveReadOutcome.h"
#include "Serialization/JsonParse.h"
#include "Serialization/JsonStruct.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
	// Depth levels, arrays or objects alternating with arrays, the innermost empty.
	std::string Nested(int32 Depth, bool bObjects)
	{
		std::string Open;
		std::string Close;
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			const bool bObject = bObjects && Level % 2 == 0;
			Open += bObject ? "{\"k\":" : "[";
			Close += bObject ? '}' : ']';
		}
		// An object opened last needs a value before it closes.
		if (bObjects && Depth % 2 == 1)
		{
			Open += "0";
		}
		return Open + std::string(Close.rbegin(), Close.rend());
	}

	struct FLeafStruct
	{
		int32 Count = 0;
		void DescribeJson(FJsonArchive& Ar) { JsonField(Ar, "Count", Count); }
	};

	// What a reader made of a text: "read", or its refusal with the reason it gives.
	using FReader = std::function<std::string(const std::string& Deep)>;

	std::string ReadSave(const std::string& Text, bool bProfileOnly)
	{
		const GameDB& Db = SampleGameDB();
		static const FEventDatabase Events;
		// Profile only under the null scenario's slot, as `trekwood save check` reads; else the first real one.
		const uint32 Null = uint32(Db.GlobalNulls.Scenario);
		const std::string Slot = Db.Scenarios[bProfileOnly ? Null : (Null == 0 ? 1 : 0)].Name;
		const FSaveReadOutcome Outcome =
		    ReadSaveDataOutcome(FString(Text), Slot, Db, Events, FDateTime(2026, 1, 1),
		                        bProfileOnly ? SaveReadProfileOnly : SaveReadKeepOtherRuns);
		if (Outcome.Result != ELoadResult::Error_Corrupt)
		{
			return "read";
		}
		std::string Why = LoadResultName(Outcome.Result);
		for (const FSaveDiagnostic& Entry : Outcome.Diagnostics.Entries)
		{
			Why += "; " + Entry.Why;
		}
		return Why;
	}
}

TEST(OutsideTextNesting, EveryReaderRefusesTextsPastTheLimitAndReadsTextsJustInsideOnAPhoneStack)
{
	const std::string TooDeep = FString::Printf("nested deeper than %d", MaxJsonNesting).ToStdString();
	struct FRow
	{
		const char* Reader;
		// Its text with DEEP where the nesting goes, and how many levels the text's own frame adds.
		std::string Frame;
		int32 FrameLevels;
		FReader Read;
		// The reason appears in what the reader says (false: it refuses without one, as for any damaged text).
		bool bSaysWhy;
	};
	const auto Replace = [](std::string Frame, const std::string& Deep)
	{
		return Frame.replace(Frame.find("DEEP"), 4, Deep);
	};
	const FRow Rows[] = {
		{"save text, profile only", R"({"VersionSave": 11, "VersionMin": 1, "Profile": {"VersionMin": 1, "Extra": DEEP}})", 2,
		 [](const std::string& Text) { return ReadSave(Text, true); }, true},
		{"save text, a slot's run", R"({"VersionSave": 11, "VersionMin": 1, "Profile": {"VersionMin": 1}, "VovovIza": {"Other": {"Kept": DEEP}}})",
		 3, [](const std::string& Text) { return ReadSave(Text, false); }, true},
		{"headless stop file",
		 R"({"kind": "stop", "save": "{}", "deep": DEEP, "autoPlayRandom": {}, "platformRandom": {}})", 1,
		 [](const std::string& Text)
		 {
			 FString Save;
			 FHeadlessGenerators Generators;
			 std::string Error;
			 // A stop file that lacks its generators is still known as one: the nesting did not stop the read.
			 return ReadHeadlessStop(Text, Save, Generators, Error) ? std::string("read") : std::string("not a stop file");
		 },
		 false},
		{"global statistics", R"({"version": 12, "metrics": {"Extra": {"Value": DEEP}}, "community_goal": []})", 3,
		 [](const std::string& Text)
		 {
			 FGlobalStats Stats;
			 Stats.bActive = true;
			 Stats.AssetFile = "/c/Stats/globalStats.json";
			 FScopedLowLevelOutputCapture Output;
			 bool bGoals = false;
			 Stats.LoadFromText(FString(Text), SampleGameDB(),
			                    [&bGoals](const rapidjson::Value&, int32, const FString&) { bGoals = true; });
			 std::string Lines;
			 for (const FString& Line : Output.GetLines())
			 {
				 Lines += Line.ToStdString();
			 }
			 return bGoals ? std::string("read") : Lines;
		 },
		 true},
		{"notification answer", R"({"success": true, "message": "x", "extra": DEEP})", 1,
		 [](const std::string& Text)
		 {
			 FNotificationReturn Return;
			 return NotificationReturnFromJson(FString(Text), Return) ? std::string("read") : std::string("refused");
		 },
		 false},
		{"JSON struct", R"({"Count": 1, "Extra": DEEP})", 1,
		 [](const std::string& Text)
		 {
			 FLeafStruct Leaf;
			 FString Why;
			 return JsonStringToStruct(Text, Leaf, &Why) ? std::string("read") : Why.ToStdString();
		 },
		 true},
	};
	for (const FRow& Row : Rows)
	{
		const struct
		{
			const char* Name;
			int32 Depth;
			bool bObjects;
			bool bRead;
		} Texts[] = {
			{"200,000 arrays", 200000, false, false},
			{"200,000 objects and arrays", 200000, true, false},
			{"just inside", MaxJsonNesting - Row.FrameLevels, true, true},
		};
		for (const auto& Text : Texts)
		{
			const std::string Input = Replace(Row.Frame, Nested(Text.Depth, Text.bObjects));
			std::string Outcome;
			RunOnSmallStack([&] { Outcome = Row.Read(Input); });
			SCOPED_TRACE(std::string(Row.Reader) + ", " + Text.Name);
			if (Text.bRead)
			{
				EXPECT_EQ(Outcome, "read");
			}
			else
			{
				EXPECT_NE(Outcome, "read");
				EXPECT_EQ(Outcome.find(TooDeep) != std::string::npos, Row.bSaysWhy) << Outcome;
			}
		}
	}
}
