// The provider module over the real data handler: the engine defaults, consent and activation, and a journey of a
// real seeded run reported through the engine's default provider to a local http.server stub.

#include "VellmarkAnalyticsProvider.h"
#include "VellmarkAnalyticsSubsystem.h"

#include "Analytics/JourneyAnalytics.h"
#include "Analytics/HWGPerformanceTracking.h"
#include "AutoPlay/WGAutoPlay.h"
#include "EngineTestSupport.h"
#include "Events/EventDatabase.h"
#include "GameFramework/World.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "GameFramework/EngineLoop.h"
#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/WGGameMode.h"
#include "Http/Http.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/CoreDelegates.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Simulation/Simulation.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkPerformanceCollector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

class VellmarkAnalyticsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LINK_STATIC_MODULE(Analytics);
		LINK_STATIC_MODULE(VellmarkAnalytics);
		LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
		LINK_STATIC_MODULE(VellmarkBundleUtils);
		FVellmarkBundleUtils::ResetCachesForTesting();
		ResetJourneyAnalyticsForTesting();
		FCommandLine::Set("-VellmarkAnalytics=true");
	}
	void TearDown() override
	{
		FModuleManager::Get().UnloadModule("VellmarkAnalytics");
		ResetJourneyAnalyticsForTesting();
		FCommandLine::Set("");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	// The engine configuration: this module as the default provider, its handler verbose, plus Lines.
	void Start(const std::string& Lines = std::string())
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
		              "[Analytics]\nProviderModuleName=VellmarkAnalytics\n[VellmarkAnalytics]\nVerbose=true\n" + Lines);
		FConfigCacheIni::Get().UnloadAll();
		FModuleManager::Get().LoadModule("VellmarkBundleUtils");
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
		FModuleManager::Get().LoadModule("Analytics");
		Module = &FModuleManager::LoadModuleChecked<FVellmarkAnalyticsModule>("VellmarkAnalytics");
	}

	FVellmarkAnalyticsProvider& Provider() { return *Module->GetProvider(); }

	// The bodies the stub received that carry a journey event.
	static std::vector<std::string> JourneyPayloads(const FHttpStub& Stub)
	{
		std::vector<std::string> Bodies;
		for (const auto& Request : Stub.Requests())
		{
			if (Request.Body.find("\"journey") != std::string::npos)
			{
				Bodies.push_back(Request.Body);
			}
		}
		return Bodies;
	}

	// The event names of one payload as the ingestion reads it, the handler's own session events aside.
	std::string EventNames(const std::string& Body) const
	{
		const FString Path = Folders.ProjectDir() + "body.json";
		WriteTextFile(Path, Body);
		return RunPython("import json\nprint(' '.join(e['name'] for e in json.load(open('" + Path.ToStdString() +
		                 "'))['events'] if e['name'] not in ('sessionStart', 'sessionEnd')))");
	}

	int CountLines(const std::string& Part) const
	{
		int Count = 0;
		for (const FString& Line : Output.GetLines())
		{
			Count += Line.ToStdString().find(Part) != std::string::npos ? 1 : 0;
		}
		return Count;
	}

	std::string Dump() const
	{
		std::string Out;
		for (const FString& Line : Output.GetLines())
		{
			Out += Line.ToStdString();
		}
		return Out;
	}

	FScopedEngineFolders Folders;
	FFixedDateTimeClock Clock{FDateTime(2026, 5, 4, 9, 0, 0)};
	FScopedDateTimeClock ClockGuard{Clock};
	FScopedLowLevelOutputCapture Output;
	FVellmarkAnalyticsModule* Module = nullptr;
};

TEST_F(VellmarkAnalyticsTest, EngineDefaultsEndInTheHandlersEvents)
{
	Start("Enabled=true\n");
	FVellmarkAnalyticsProvider& P = Provider();
	EXPECT_TRUE(P.IsActive());
	EXPECT_TRUE(P.StartSession({}));
	EXPECT_FALSE(P.SetSessionID("other"));
	const FString Session = P.GetSessionID();
	EXPECT_FALSE(Session.IsEmpty());
	P.SetBuildInfo("1.2.3");
	P.RecordError("Lost wheel");
	P.RecordProgress("Leg", TArray<FString>{"Emberfield", "Copperford"}, {});
	P.RecordItemPurchase("axle", "coins", 5, 2);
	P.RecordCurrencyPurchase("coins", 30, "EUR", 1.5f, "store");
	P.RecordCurrencyGiven("coins", 4);
	EXPECT_EQ(P.GetSessionID(), Session);
	const TArray<FString> Events = P.GetDataHandler().GetCachedEvents();
	ASSERT_EQ(Events.size(), 7u) << "the session's start and the six";
	const FString Path = Folders.ProjectDir() + "events.jsonl";
	std::string Text;
	for (const FString& Event : Events)
	{
		Text += Event.ToStdString() + "\n";
	}
	WriteTextFile(Path, Text);
	// What each default recorded, as the ingestion reads it.
	EXPECT_EQ(RunPython("import json\nrows = [json.loads(l) for l in open('" + Path.ToStdString() + R"(')]
def attrs(e):
    out = {k: v for k, v in e.items() if k not in ('name', 'time', 'extra', 'session_time', 'event_id', 'category', 'value')}
    for x in e.get('extra', []):
        out.update(x)
    for k in ('category', 'value'):
        if k in e: out[k] = e[k]
    return out
rows = [r for r in rows if r['name'] != 'sessionStart']
names = [r['name'] for r in rows]
assert names == ['BuildInfo', 'Game Error', 'Progression', 'Item Purchase', 'Currency Purchase', 'Currency Given'], names
a = [attrs(r) for r in rows]
assert a[0].get('BuildInfo') == '1.2.3', a[0]
assert a[1].get('Error') == 'Lost wheel', a[1]
assert a[2].get('ProgressType') == 'Leg' and a[2].get('ProgressHierarchy') == 'Emberfield.Copperford', a[2]
assert a[3].get('ItemId') == 'axle' and a[3].get('ItemQuantity') == 2 and a[3].get('PerItemCost') == 5, a[3]
assert a[3].get('Currency') == 'coins', a[3]
assert a[4].get('RealMoneyCost') == 1.5 and a[4].get('PaymentProvider') == 'store' and a[4].get('GameCurrencyAmount') == 30, a[4]
assert a[5].get('GameCurrencyType') == 'coins', a[5]
print('ok')
)"),
	          "ok\n");
}

TEST_F(VellmarkAnalyticsTest, ConsentAndActivationGoThroughTheHandlersConfiguration)
{
	Start();
	UVellmarkAnalyticsSubsystem Subsystem;
	Subsystem.SetUserConsent(true, true, true);
	EXPECT_EQ(CountLines("LogVellmarkAnalytics: Display: SetUserConsent api:Disabled:Posting"), 1);
	EXPECT_FALSE(Provider().IsEnabled());
	EXPECT_FALSE(Provider().IsPosting()) << "no posting while collection is off";
	Subsystem.SetUserIDConsent("walker-3", true, false, false);
	EXPECT_EQ(CountLines("SetUserConsent api:Enabled:Not Posting"), 1);
	EXPECT_EQ(Provider().GetUserID(), "walker-3");
	EXPECT_TRUE(Provider().IsEnabled());

	// Activation with the value it has applies nothing; a change applies the configuration.
	Output.Clear();
	EXPECT_TRUE(Subsystem.IsActivated());
	Subsystem.Activate(true);
	EXPECT_EQ(CountLines("SetConfig"), 0);
	Subsystem.Activate(false);
	EXPECT_EQ(CountLines("SetConfig set Provider to Inactive"), 1);
	EXPECT_FALSE(GetProviderConfig().bActive);

	// The journey mode switch reaches the provider's configuration.
	SetAnalyticsModeProduction();
	EXPECT_EQ(GetProviderConfig().MaxPayloadSize, 870400);
	EXPECT_EQ(GetProviderConfig().MaxCachedPayloads, 10);

	// After shutdown there is no provider: the functions do nothing, the getters give false or defaults.
	Module->ShutdownModule();
	EXPECT_EQ(Module->GetProvider(), nullptr);
	EXPECT_FALSE(Subsystem.IsActivated());
	Subsystem.SetUserID("nobody");
	EXPECT_EQ(GetProviderConfig().MaxCachedPayloads, -1);
}

// A completed journey of a real run reaches the ingestion in one payload; a backgrounded journey is reported again
// at the return and at its end.
TEST_F(VellmarkAnalyticsTest, JourneysReachTheIngestionThroughTheDefaultProvider)
{
	FHttpStub Stub;
	Start("Enabled=true\nPosting=true\nAnalyticsServerAddress=" + Stub.Url("/ingest").ToStdString() + "\n");
	ASSERT_TRUE(FHttpModule::IsLoaded());
	ASSERT_TRUE(FVellmarkBundleUtils::HasNetworkConnection());
	std::string DbText = ReadTextFile(FString(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json");
	GameDB Db;
	ASSERT_TRUE(LoadGameDBFromJson(DbText.c_str(), Db));
	FEventDatabase Events;
	FSimulation Sim(&Db, &Events);
	Sim.GetRunState().Scenario = uint32(Db.Globals.TrekwoodScenario);
	Sim.GetRunState().DateTime = {1848, 0};
	ASSERT_TRUE(Sim.StartRun());
	FJourneyRunRecord Run = FJourneyRunRecord::FromSimulation(Sim);

	IGameInstanceAnalytics* GameInstance = GetGameInstanceAnalytics();
	ASSERT_EQ(GameInstance, &GetJourneyGameInstanceAnalytics()) << "the module installed journey analytics";
	SetAnalyticsModeProduction();
	StartAnalyticsSession();
	Provider().SetUserID("walker-9");

	BeginJourneyAnalytics(false, &Run);
	Clock.Advance(FTimespan::FromSeconds(30.0));
	Run.CompleteState = ECompleteState::Success;
	EndJourneyAnalytics(&Run);
	ASSERT_TRUE(PumpFramesUntil([&] { return JourneyPayloads(Stub).size() == 1; }, 10.0, 0.0f)) << Dump();
	EXPECT_EQ(EventNames(JourneyPayloads(Stub)[0]), "journeyStarted gameSessionStats journeyCompleted\n");

	// To the background and back: the journey is ended there, reported again at the return and at its end.
	Run.CompleteState = ECompleteState::NotComplete;
	BeginJourneyAnalytics(true, &Run);
	EndAnalyticsSession(&Run);
	ASSERT_TRUE(PumpFramesUntil([&] { return JourneyPayloads(Stub).size() == 2; }, 10.0, 0.0f));
	EXPECT_EQ(EventNames(JourneyPayloads(Stub)[1]), "journeyResumed gameSessionStats journeyInterrupted\n");
	ResumeAnalyticsSession(&Run);
	Run.CompleteState = ECompleteState::FailureDeath;
	EndJourneyAnalytics(&Run);
	ASSERT_TRUE(PumpFramesUntil([&] { return JourneyPayloads(Stub).size() == 3; }, 10.0, 0.0f));
	EXPECT_EQ(EventNames(JourneyPayloads(Stub)[2]), "journeyResumed gameSessionStats journeyFailed\n");
}

// The real game mode in a world over the sample content, with its game instance: the journey the auto-player plays
// to its end, and one taken to the background, brought back and lost, reach the ingestion in Production through the
// calls BeginPlay, EndPlay and the app's lifecycle make.
TEST_F(VellmarkAnalyticsTest, AGameModesJourneysReachTheIngestionFromBeginPlayToEndPlay)
{
	FHttpStub Stub;
	Start("Enabled=true\nPosting=true\nAnalyticsServerAddress=" + Stub.Url("/ingest").ToStdString() + "\n");
	const std::filesystem::path Content = (Folders.ProjectDir() + "Content/").ToStdString();
	std::filesystem::create_directories(Content);
	for (const char* Folder : {"DB", "Events"})
	{
		std::filesystem::copy(std::filesystem::path(TREKWOOD_SOURCE_DIR) / "Content" / Folder, Content / Folder,
		                      std::filesystem::copy_options::recursive);
	}
	FPaths::SetProjectContentDir(FString(Content.string()));
	ResetVellmarkPIdCache();
	ResetBundleEditionCache();
	// The game instance's launch of the sample's journey, a new party or a zen one.
	const auto Launch = [](FEngineLoop& Game, bool bZen)
	{
		const auto* Instance = static_cast<UWGGameInstance*>(Game.GetGameInstance());
		const int32 Journey = int32(Instance->GameDB.Globals.TrekwoodScenario);
		UWGGameInstance::SetLaunchScenario(FScenario_ID(Journey), bZen, 0, Game.GetWorld());
		return Game.StartPlay<AWGGameMode>();
	};
	// Frames of 1/30 s, travelling four times as fast (each arrival sets the scale back to 1).
	const auto Frames = [](FEngineLoop& Game, const std::function<bool()>& Done)
	{
		AWGGameMode* Mode = Game.GetWorld()->GetAuthGameMode<AWGGameMode>();
		for (int Frame = 0; Frame < 400000 && !Done(); ++Frame)
		{
			if (Mode->GetGameState() == EGameState::Travelling && Mode->GetSimTravelScale() != 4.0f)
			{
				Mode->SetSimTravelScale(4.0f);
			}
			Game.Tick(1.0f / 30.0f);
		}
		return Done();
	};
	const auto Delivered = [&](size_t Count)
	{ return PumpFramesUntil([&] { return JourneyPayloads(Stub).size() == Count; }, 10.0, 0.0f); };

	{
		FEngineLoop Game;
		Game.Init(std::make_unique<UWGGameInstance>());
		ASSERT_EQ(GetAnalyticsMode(), EAnalyticsMode::Production) << "the start-up's mode for a bundle of the store";
		Provider().SetUserID("walker-9");
		AWGGameMode* Mode = Launch(Game, false);
		ASSERT_TRUE(IsJourneyTracked()) << "BeginPlay began the journey";
		// The trail's events are the event tests' business: none on the way, the destination's own at the end.
		const auto* Instance = static_cast<UWGGameInstance*>(Game.GetGameInstance());
		const uint32 Destination =
		    uint32(Instance->GameDB.Scenarios[size_t(Instance->GameDB.Globals.TrekwoodScenario)].FinalLocation);
		Mode->SetEventsAllowed(false);
		Mode->SetTravelEventsAllowed(false);
		AWGAutoPlay::SetAutoPlayEnabled(true, Mode);
		const auto OnTheLastLeg = [&]
		{
			const uint32 Route = Mode->GetRunState().RoutePath;
			return Mode->GetGameState() == EGameState::Travelling && Route < Instance->GameDB.Routes.size() &&
			       uint32(Instance->GameDB.Routes[Route].End) == Destination;
		};
		ASSERT_TRUE(Frames(Game, OnTheLastLeg));
		Mode->SetEventsAllowed(true);
		Mode->SetTravelEventsAllowed(true);
		ASSERT_TRUE(Frames(Game, [&] { return Mode->GetCompleteState() != ECompleteState::NotComplete; }))
		    << "state " << int(Mode->GetGameState()) << " at location " << Mode->GetRunState().Location;
		EXPECT_EQ(Mode->GetCompleteState(), ECompleteState::Success);
		EXPECT_TRUE(JourneyPayloads(Stub).empty()) << "nothing goes out before the journey ends";
		Game.Exit();
	}
	ASSERT_TRUE(Delivered(1)) << Dump();
	EXPECT_EQ(EventNames(JourneyPayloads(Stub)[0]), "journeyStarted gameSessionStats journeyCompleted\n");

	{
		FEngineLoop Game;
		Game.Init(std::make_unique<UWGGameInstance>());
		// A zen party is past the shop at once, and its run is never stored (the first one's is).
		AWGGameMode* Mode = Launch(Game, true);
		AWGAutoPlay::SetAutoPlayEnabled(true, Mode);
		ASSERT_TRUE(Frames(Game, [&] { return Mode->GetGameState() == EGameState::Travelling; }));
		FCoreDelegates::ApplicationWillEnterBackgroundDelegate.Broadcast();
		EXPECT_FALSE(IsAnalyticsSessionStarted());
		ASSERT_TRUE(Delivered(2));
		EXPECT_EQ(EventNames(JourneyPayloads(Stub)[1]), "journeyStarted gameSessionStats journeyInterrupted\n");
		FCoreDelegates::ApplicationHasEnteredForegroundDelegate.Broadcast();
		EXPECT_TRUE(IsAnalyticsSessionStarted());
		// The player answers on while the whole party is lost.
		for (int32 Member = 0; Member < Mode->GetCharacterCount(); ++Member)
		{
			Mode->CheatKillCharacter(Member);
		}
		ASSERT_TRUE(Frames(Game, [&] { return Mode->GetCompleteState() != ECompleteState::NotComplete; }));
		EXPECT_EQ(Mode->GetCompleteState(), ECompleteState::FailureDeath);
		Game.Exit();
	}
	ASSERT_TRUE(Delivered(3)) << Dump();
	EXPECT_EQ(EventNames(JourneyPayloads(Stub)[2]), "journeyResumed gameSessionStats journeyFailed\n");
	FPaths::SetProjectContentDir(FString());
	ResetVellmarkPIdCache();
	ResetBundleEditionCache();
}

// The GameGlobalStats instance is a data handler of its own, made only when the Info.plist allows it.
TEST_F(VellmarkAnalyticsTest, TheGameStatsInstanceTakesItsConfigurationAndConsent)
{
	const std::string Plist = (Folders.ProjectDir() + "Bundle/Info.plist").ToStdString();
	RunPython("import os, plistlib\nos.makedirs(os.path.dirname('" + Plist + "'), exist_ok=True)\n" + "with open('" +
	          Plist + "', 'wb') as f:\n    plistlib.dump({'GameGlobalStats': True}, f)\n");
	Start();
	FVellmarkAnalyticsConfig Config;
	Config.MaxCachedEvents = 77;
	ASSERT_TRUE(EnsureGameStatsProvider());
	ASSERT_TRUE(GetGameStatsConfig(Config));
	EXPECT_TRUE(Config.bActive);
	EXPECT_TRUE(Config.bEnabled);
	EXPECT_FALSE(Config.bPosting);
	EXPECT_TRUE(Config.bFileCache);
	EXPECT_TRUE(Config.bIncludeLifetimeEvents);
	EXPECT_EQ(Config.MaxCachedEvents, -1);

	SetGameStatsUserConsent(false, true);
	ASSERT_TRUE(GetGameStatsConfig(Config));
	EXPECT_FALSE(Config.bEnabled);
	EXPECT_FALSE(Config.bPosting) << "no posting while collection is off";
	SetGameStatsUserConsent(true, false);
	SetGameStatsEnabled(false);
	ASSERT_TRUE(GetGameStatsConfig(Config));
	EXPECT_FALSE(Config.bActive);
	Config.MaxCachedPayloads = 4;
	SetGameStatsConfig(Config);
	FVellmarkAnalyticsConfig Again;
	ASSERT_TRUE(GetGameStatsConfig(Again));
	EXPECT_EQ(Again.MaxCachedPayloads, 4);

	ReleaseGameStatsProvider();
	Again.MaxCachedPayloads = 9;
	EXPECT_FALSE(GetGameStatsConfig(Again));
	EXPECT_EQ(Again.MaxCachedPayloads, 9) << "untouched without the instance";
}

// The content's performance tracker reaches the real collector through the module: its report becomes one event on
// the collector's handler at near-normal speed and none when the world runs slowed down.
TEST_F(VellmarkAnalyticsTest, ThePerformanceTrackerReportsThroughTheCollector)
{
	LINK_STATIC_MODULE(VellmarkPerformanceCollector);
	Start();
	FModuleManager::Get().LoadModule("VellmarkPerformanceCollector");
	UVellmarkPerformanceCollector::SetEnabled(true);
	ASSERT_TRUE(UVellmarkPerformanceCollector::StartSession("tracker"));
	UWorld* World = NewObject<UWorld>();
	UHWGPerformanceTracking* Tracker = UHWGPerformanceTracking::CreatePerformanceTracker(World);
	EXPECT_EQ(Tracker->GetPerformanceData().size(), UVellmarkPerformanceCollector::GetPerformanceData().size());
	TMap<FString, FString> Extra{{"stretch", "rapids"}};
	// The session's own events come first.
	const size_t Before = UVellmarkPerformanceCollector::GetDataHandler()->GetCachedEvents().size();
	const struct
	{
		float Dilation;
		bool bReported;
		size_t Events; // reports on the handler after the case
	} Cases[] = {{1.005f, true, 1}, {1.02f, false, 1}, {0.5f, false, 1}, {1.0f, true, 2}};
	for (const auto& Case : Cases)
	{
		World->GetWorldSettings()->SetTimeDilation(Case.Dilation);
		EXPECT_EQ(Tracker->ReportPerformanceDataToAnalytics("perf_run", Extra), Case.bReported) << Case.Dilation;
		EXPECT_EQ(UVellmarkPerformanceCollector::GetDataHandler()->GetCachedEvents().size(), Before + Case.Events)
		    << Case.Dilation;
	}
	const FString Event = UVellmarkPerformanceCollector::GetDataHandler()->GetCachedEvents()[Before];
	EXPECT_NE(Event.ToStdString().find("\"category\":\"performance\""), std::string::npos) << Event.ToStdString();
	EXPECT_NE(Event.ToStdString().find("rapids"), std::string::npos) << Event.ToStdString();
	UVellmarkPerformanceCollector::SetEnabled(false);
	FModuleManager::Get().UnloadModule("VellmarkPerformanceCollector");
	DestroyObject(World);
}
