// Texts from outside nested far past the JSON nesting limit, and just inside it, through each of the game's readers
// on a thread with a phone's 512 KiB stack: refused as a damaged text is (with the reason where the reader gives
// one), or read. A service's answer comes over HTTP from a stub on 127.0.0.1, Game Center's texts go to a scripted
// GameKit and haptic patterns are files read through the fake haptics platform, so each row sees what the game does.

#include "Services/GlobalStats.h"
#include "Services/ServicesTestFixture.h"

#include "AppStoreSubsystem.h"
#include "AppleSDKUtils.h"
#include "Core/DispatchQueue.h"
#include "Core/Threading.h"
#include "CoreHapticsSubsystem.h"
#include "EngineTestSupport.h"
#include "Events/EventDatabase.h"
#include "FakeGameKitPlatform.h"
#include "FakeHapticsPlatform.h"
#include "GameFramework/GameInstance.h"
#include "GameKitHelper.h"
#include "GameMode/HeadlessJourney.h"
#include "Http/Http.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "NotificationSubsystem.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveReadOutcome.h"
#include "Serialization/JsonParse.h"
#include "Serialization/JsonStruct.h"
#include "VellmarkBundleUtils.h"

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

	// The store's update check against a lookup service on 127.0.0.1 that answers Answer: "read" when the answer's
	// newer version makes an update known, else the check's log line.
	std::string CheckForUpdate(const std::string& Answer)
	{
		static const char Hex[] = "0123456789abcdef";
		std::string AnswerHex;
		for (const char C : Answer)
		{
			AnswerHex += Hex[static_cast<uint8>(C) >> 4];
			AnswerHex += Hex[static_cast<uint8>(C) & 15];
		}
		FScopedEngineFolders Folders;
		FHttpStub Stub("{\"routes\": {\"/lookup\": {\"body_hex\": \"" + AnswerHex + "\"}}}");
		WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist",
		              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
		              "<key>CFBundleIdentifier</key><string>com.fernhollow.trail</string>"
		              "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>\n");
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini",
		              "[/Script/AppStore.AppStoreSettings]\nLookupBaseURL=" + Stub.Url("/").ToStdString() + "\n");
		FConfigCacheIni::Get().UnloadAll();
		FVellmarkBundleUtils::ResetCachesForTesting();
		UAppStoreSettings::StaticClass();
		UAppStoreSettings* Settings = GetMutableDefault<UAppStoreSettings>();
		const FString PreviousBase = Settings->LookupBaseURL;
		Settings->LoadConfig();
		UAppStoreSubsystem::ResetUpdateCheckForTesting();
		// Loaded here, the module goes again afterwards, taking its ticker with it.
		const bool bHttpWasLoaded = FHttpModule::IsLoaded();
		FHttpModule::Get();
		UGameInstance Instance;
		Instance.AddSubsystemClass<UAppStoreSubsystem>();
		Instance.Init();
		const UAppStoreSubsystem* Store = Instance.GetSubsystem<UAppStoreSubsystem>();
		FScopedLogCapture Log;
		Store->IsUpdateAvailable();
		EXPECT_TRUE(PumpFramesUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; }));
		const bool bUpdate = Store->IsUpdateAvailable();
		std::string Lines;
		for (const FBufferedLine& Line : Log.Lines())
		{
			if (Line.Data.Contains("Update check"))
			{
				Lines += Line.Data.ToStdString();
			}
		}
		Instance.Shutdown();
		UAppStoreSubsystem::ResetUpdateCheckForTesting();
		FVellmarkBundleUtils::ResetCachesForTesting();
		Settings->LookupBaseURL = PreviousBase;
		if (!bHttpWasLoaded)
		{
			FModuleManager::Get().UnloadModule("HTTP");
		}
		EXPECT_EQ(Stub.Requests().size(), 1u);
		return bUpdate ? std::string("read") : Lines;
	}

	enum class EGameKitText : uint8
	{
		Achievements,
		Scores,
		RecurringScores,
	};

	// A text the game hands to the Game Center helper, for a signed-in player over a scripted GameKit: "read" when
	// what it asks for reaches GameKit, else the helper's log.
	std::string HandToGameKit(EGameKitText Kind, const std::string& Text)
	{
		SetMainQueueMode(EDispatchQueueMode::Pumped);
		SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
		FFixedDateTimeClock Clock(FDateTime(2026, 6, 3, 12, 0, 0));
		FScopedDateTimeClock UseClock(Clock);
		const auto Kit = std::make_shared<FFakeGameKitPlatform>();
		FGameKitPlatformProvider::Set([Kit] { return Kit; });
		GameKitHelper::ResetForTesting();
		GameKitHelper& Helper = GameKitHelper::SharedGameKitHelper();
		Kit->AddClassicLeaderboard(Helper.GetGameCenterPrefix() + "lb.deep");
		Kit->AddRecurringLeaderboard(Helper.GetGameCenterPrefix() + "rec.deep", FDateTime(2026, 6, 1),
		                             FTimespan::FromDays(7));
		Helper.SetLeaderboardSupportEnabled(true);
		FScopedAppleSDKLogCapture Log;
		bool bTaken = true;
		switch (Kind)
		{
			case EGameKitText::Achievements:
				bTaken = Helper.ReportAchievements(FString(Text));
				break;
			case EGameKitText::Scores:
				Helper.ReportLeaderboardScores(FString(Text));
				break;
			case EGameKitText::RecurringScores:
				Helper.ReportRecurringLeaderboardScores(FString(Text));
				break;
		}
		// GameKit's answers, then what the helper does with them, until every queue is quiet.
		for (int32 Round = 0; Round < 100; ++Round)
		{
			if (Kit->Queue().RunPending() + GetBackgroundQueue().RunPending() + GetMainQueue().RunPending() == 0)
			{
				break;
			}
		}
		const bool bReached =
		    Kind == EGameKitText::Achievements ? !Kit->GetAchievementReports().empty() : !Kit->GetSubmissions().empty();
		std::string Messages;
		for (const FScopedAppleSDKLogCapture::FMessage& Message : Log.GetMessages())
		{
			Messages += Message.Text.ToStdString() + "; ";
		}
		GameKitHelper::ResetForTesting();
		FGameKitPlatformProvider::Set(nullptr);
		return bTaken && bReached ? std::string("read") : Messages;
	}

	// A haptic pattern file named "deep" in the content's haptics folder (cached when the engine starts, then played
	// by name) or in Documents (played from its file): "read" when it played, else what played.
	std::string PlayPattern(bool bDocuments, const std::string& Text)
	{
		FScopedEngineFolders Folders;
		SetMainQueueMode(EDispatchQueueMode::Pumped);
		const auto Platform = std::make_shared<FFakeHapticsPlatform>();
		FHapticsPlatformProvider::Set(Platform);
		UGameInstance Instance;
		Instance.AddSubsystemClass<UCoreHapticsSubsystem>();
		Instance.Init();
		UCoreHapticsSubsystem& Haptics = *Instance.GetSubsystem<UCoreHapticsSubsystem>();
		HapticHandler& Handler = Haptics.GetPlatformHandler()->Handler();
		const FString Path =
		    bDocuments ? Handler.fileNameToDocumentsPath("deep") : Handler.fileNameToContentPath("deep");
		WriteTextFile(Path, Text);
		// The engine starts a second after start-up and reads the content folder's patterns.
		GetMainQueue().Advance(FTimespan::FromSeconds(1));
		for (int32 Round = 0;
		     Round < 100 && (GetMainQueue().NumPending() > 0 || Platform->EngineQueue().NumPending() > 0); ++Round)
		{
			Platform->EngineQueue().Flush();
			GetMainQueue().Flush();
		}
		Haptics.PlayHapticFile("deep");
		const TArray<FString> Plays = Platform->GetPlays();
		Instance.Shutdown();
		FHapticsPlatformProvider::Set(nullptr);
		if (Plays == TArray<FString>{bDocuments ? "file:" + Path : FString("player:deep")})
		{
			return "read";
		}
		std::string Played = Plays.empty() ? "nothing played" : "played";
		for (const FString& Play : Plays)
		{
			Played += " " + Play.ToStdString();
		}
		return Played;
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
			 FHeadlessStopState Kept;
			 std::string Error;
			 // A stop file that lacks its generators is still known as one: the nesting did not stop the read.
			 return ReadHeadlessStop(Text, Save, Kept, Error) ? std::string("read") : std::string("not a stop file");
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
		{"store update check", R"({"resultCount": 1, "results": [{"version": "9.0", "extra": DEEP}]})", 3,
		 CheckForUpdate, true},
		{"achievements for Game Center", R"({"achievements": {"ach.deep": 50}, "extra": DEEP})", 1,
		 [](const std::string& Text) { return HandToGameKit(EGameKitText::Achievements, Text); }, true},
		{"leaderboard scores for Game Center", R"({"ids": ["lb.deep"], "scores": [5], "contexts": [0], "extra": DEEP})",
		 1, [](const std::string& Text) { return HandToGameKit(EGameKitText::Scores, Text); }, true},
		{"recurring leaderboard scores for Game Center",
		 R"({"ids": ["rec.deep"], "scores": [5], "timestamps": ["2026.06.02-08.00.00"], "extra": DEEP})", 1,
		 [](const std::string& Text) { return HandToGameKit(EGameKitText::RecurringScores, Text); }, true},
		{"haptic pattern in the content folder",
		 R"({"Version": 1, "Metadata": {"Project": "deep"}, "Pattern": [], "Extra": DEEP})", 1,
		 [](const std::string& Text) { return PlayPattern(false, Text); }, false},
		{"haptic pattern file in Documents",
		 R"({"Version": 1, "Metadata": {"Project": "deep"}, "Pattern": [], "Extra": DEEP})", 1,
		 [](const std::string& Text) { return PlayPattern(true, Text); }, false},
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
			// With the text just inside, this shows that the frame's levels are counted right.
			{"one past", MaxJsonNesting - Row.FrameLevels + 1, true, false},
		};
		for (const auto& Text : Texts)
		{
			const std::string Input = Replace(Row.Frame, Nested(Text.Depth, Text.bObjects));
			std::string Outcome;
			RunOnSmallStack(
			    [&]
			    {
				    // As the game's thread, which also pumps the frames a service's answer arrives in.
				    SetGameThread();
				    Outcome = Row.Read(Input);
			    });
			SetGameThread(); // this thread again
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
