/*
 * Checks the event table, the host that turns event calls into text, and the filter on event actor
 * names. The table tests look rows up by name and compare their results and parameters with
 * literal lists. The recording test fires events on a host that keeps its lines in memory, then
 * compares them in call order with exact JSON. An added event therefore changes the expected
 * count, and a renamed or reordered parameter changes the lists that mention it.
 */
#include "GameMode/GameModeEvents.h"

#include "GameMode/GameModeCore.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

namespace
{
	std::vector<std::string> ParamNames(const FGameModeEventInfo& Info)
	{
		std::vector<std::string> Names;
		for (uint32 I = 0; I < Info.ParamCount; ++I)
		{
			Names.emplace_back(Info.Params[I].Name);
		}
		return Names;
	}

	// Collects lines in memory. The callback holds this, so a copied host would still append to
	// the Lines of the one it was copied from.
	struct FLines : TRecordingGameModeHost<FWGGameModeEvents>
	{
		std::vector<std::string> Lines;
		FLines()
		{
			Write = [this](const std::string& Line) { Lines.push_back(Line); };
		}
	};
}

// The content sees 87 events; two answer the game mode, the rest return nothing.
TEST(GameModeEvents, TheTableHoldsEveryEventOnce)
{
	uint32 Count = 0;
	const FGameModeEventInfo* Infos = GetGameModeEventInfos(Count);
	ASSERT_EQ(Count, 87u);
	std::set<std::string_view> Answering;
	for (uint32 I = 0; I < Count; ++I)
	{
		// Comparing addresses rather than names also catches duplicates: two rows with one name
		// would both look up to a single row, and the other would fail here.
		EXPECT_EQ(FindGameModeEventInfo(Infos[I].Name), &Infos[I]);
		if (Infos[I].Result != "void")
		{
			Answering.insert(Infos[I].Name);
		}
	}
	EXPECT_EQ(Answering, (std::set<std::string_view>{"SaveUniquePublicCloudData", "ShouldShareOnlineGravestones"}));
	EXPECT_EQ(FindGameModeEventInfo("NoSuchEvent"), nullptr);
}

// Reflected parameters keep the content's names and order, their types as declared.
TEST(GameModeEvents, ParametersAreReflectedInOrder)
{
	const struct
	{
		const char* Event;
		std::vector<std::string> Names;
		// Null for an event without parameters, which keeps the check below from reading Params[0]
		// of an empty list.
		const char* FirstType;
	} Cases[] = {
	    {"WalkTo",
	     {"CharacterIndex", "bIsNPC", "TargetPosition", "Offset", "AnimationWalk", "AnimationIdle", "Speed", "Easing",
	      "EasingParam", "bWait", "bUseOffset", "bHideOnComplete"},
	     "int32"},
	    {"StatUpdate", {"Change"}, "FUpdateStat"},
	    {"GameCallback", {"Type"}, "ECallbackTypes"},
	    {"OnScenarioValuesChanged", {"ChangedVariables"}, "TSet<FName>"},
	    {"ContractBountyConditionReached",
	     {"UnlockableContractID", "ContractBountyConditionSetID", "ContractBountyConditionID"},
	     "FUnlockableContract_ID"},
	    {"TryApplyTraitsAfterGunshot", {}, nullptr},
	};
	for (const auto& Case : Cases)
	{
		const FGameModeEventInfo* Info = FindGameModeEventInfo(Case.Event);
		ASSERT_NE(Info, nullptr) << Case.Event;
		EXPECT_EQ(ParamNames(*Info), Case.Names) << Case.Event;
		if (Case.FirstType)
		{
			EXPECT_EQ(Info->Params[0].Type, Case.FirstType) << Case.Event;
		}
	}
}

// Each event is one JSON line of its name and parameters; structs, names, texts and floats read back as written.
TEST(GameModeEvents, TheRecordingHostWritesOneLinePerEvent)
{
	FLines Host;
	Host.DayChangeStart(1.5f);
	// The quotes in the name must come out escaped, and the enum is written as its number, so
	// Health appears as 8.
	Host.StatUpdate({2, EStats::Health, true, 40, 0, FName("Skull \"x\"")});
	// 0.1f must print as 0.1, not as the longer digits it shows when widened to double.
	Host.SetCamera(FName("Travel"), EEasingTypes(1), 0.1f, false);
	Host.GoldFeverActivated();
	Host.LoadPublicCloudData({FString("7"), FString("9")});
	// An answering event still writes its line, and this host returns the default value: false
	// here, an empty string below.
	EXPECT_FALSE(Host.ShouldShareOnlineGravestones());
	EXPECT_EQ(Host.SaveUniquePublicCloudData(FString("doc")), FString());
	const std::vector<std::string> Expected = {
	    R"({"kind":"blueprint","Event":"DayChangeStart","TransitionTime":1.5})",
	    R"({"kind":"blueprint","Event":"StatUpdate","Change":{"Character":2,"Type":8,"bIsMax":true,"OldValue":40,"NewValue":0,"Visual":"Skull \"x\""}})",
	    R"({"kind":"blueprint","Event":"SetCamera","Name":"Travel","Easing":1,"Duration":0.1,"EventWait":false})",
	    R"({"kind":"blueprint","Event":"GoldFeverActivated"})",
	    R"({"kind":"blueprint","Event":"LoadPublicCloudData","RecordIds":["7","9"]})",
	    R"({"kind":"blueprint","Event":"ShouldShareOnlineGravestones"})",
	    R"({"kind":"blueprint","Event":"SaveUniquePublicCloudData","Data":"doc"})",
	};
	EXPECT_EQ(Host.Lines, Expected);
	for (const std::string& Line : Host.Lines)
	{
		rapidjson::Document Doc;
		EXPECT_FALSE(Doc.Parse(Line.c_str()).HasParseError()) << Line;
	}
}

// Only a plain name reaches the event actor: event data cannot steer it to a console command.
TEST(GameModeEvents, EventActorFunctionNames)
{
	const struct
	{
		const char* Name;
		// A leading underscore passes, while an empty name, a leading digit, a space, a semicolon
		// or a dot fails.
		bool bPlain;
	} Cases[] = {{"EventStart", true}, {"_Open2", true}, {"", false}, {"2Start", false},
	             {"ce Start", false},  {"Start;quit", false}, {"obj.Call", false}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(IsEventActorFunctionName(Case.Name), Case.bPlain) << Case.Name;
	}
}
