// The services subsystem over the real neighbours: Game Center on its GameKit fake, the remote configuration client
// against its stub service on 127.0.0.1, analytics and the bundle facts, with the player's consents stored on the
// device. First start, second start with the cached file, a shut-down service, a stopped server, no base address.

#include "Services/ServicesLog.h"
#include "Services/WGServicesSubsystem.h"

#include "Analytics/JourneyAnalytics.h"
#include "AppleGameCenterSubsystem.h"
#include "VellmarkAnalyticsSubsystem.h"
#include "CloudHelper.h"
#include "Core/DispatchQueue.h"
#include "Core/Ticker.h"
#include "GameDB/GameDBLoader.h"
#include "EngineTestSupport.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "GameInstance/WGGameInstance.h"
#include "GameKitHelper.h"
#include "Http/Http.h"
#include "LiveContent/CommunityGoalClock.h"
#include "Misc/App.h"
#include "Misc/Base64.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"
#include "QueueTestSupport.h"
#include "SavegameContainer.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkTesselSubsystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// As the game links them: Game Center's module and the primary module, which starts the others.
static void LinkServicesModules()
{
	LINK_STATIC_MODULE(VellmarkBundleUtils);
	LINK_STATIC_MODULE(GameCenter);
	LINK_STATIC_MODULE(TheTrekwood);
}

namespace
{
	// The game's instance without its start-up loading: the tests give it the sample database themselves.
	class UServicesTestGameInstance : public UWGGameInstance
	{
	public:
		// The qualified call goes straight to the engine's base class and so passes over
		// UWGGameInstance::Init.
		void Init() override { UGameInstance::Init(); }
	};

	class ServicesEndToEnd : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FApp::SetRunning(true);
			// The subsystem keeps state for the whole process, such as whether the addresses were
			// asked for. Left alone, it would carry over from the test that ran before.
			UWGServicesSubsystem::ResetProcessStateForTesting();
			FVellmarkBundleUtils::ResetCachesForTesting();
			FCommandLine::Set("");
			FHttpModule::Get();
			FPlatformNetwork::SetNetworkConnectionType(ENetworkConnectionType::Ethernet);
			BuildSaveEncryptionKeyFromText("Fernhollow-Ash9");
			SetMainQueueMode(EDispatchQueueMode::Pumped);
			SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
			Cloud = std::make_shared<FFakeCloudContainer>();
			Kit = std::make_shared<FFakeGameKitPlatform>();
			Kit->SetLocalPlayer({true, "G:Player7", "Wren", false});
			// Both providers are process-wide and capture this fixture, so TearDown has to clear
			// them before the fixture is destroyed.
			FCloudContainerProvider::Set([this] { return Cloud; });
			FGameKitPlatformProvider::Set([this] { return Kit; });
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			WriteTextFile(Folders.Temp() / "Bundle/Info.plist",
			              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
			              "<key>CFBundleIdentifier</key><string>com.example.trail</string>"
			              "<key>VellmarkTessel</key><true/><key>GlobalStatsDownload</key><true/>"
			              "<key>GameGlobalStats</key><true/></dict></plist>\n");
			// The property list is written first, so the bundle folder already holds its switches
			// when the modules load below.
			FMainBundle::SetBundleDir(Folders.Temp() / "Bundle");
			Configure(Stub.Url("/").ToStdString());
			LinkServicesModules();
			ResetJourneyAnalyticsForTesting();
			FModuleManager::Get().LoadModule("VellmarkBundleUtils");
			FModuleManager::Get().LoadModule("GameCenter");
			FModuleManager::Get().LoadModule("TheTrekwood");
			Db = std::make_unique<GameDB>();
		}
		// Takes things down from the outside in: the game instance first, then requests still in
		// flight, then the modules, and the fakes behind them last. Clearing the providers earlier
		// would leave a running instance without its cloud and GameKit neighbours.
		void TearDown() override
		{
			Stop();
			// Gives open requests up to five seconds to end, so that no late completion runs into
			// unloaded modules.
			PumpFramesUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; }, 5.0);
			// The reverse of the load order in SetUp, so a module goes before those loaded ahead
			// of it.
			FModuleManager::Get().UnloadModule("TheTrekwood");
			FModuleManager::Get().UnloadModule("GameCenter");
			FModuleManager::Get().UnloadModule("VellmarkBundleUtils");
			ResetJourneyAnalyticsForTesting();
			FGameThreadTaskQueue::Get().DiscardPending();
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FCloudContainerProvider::Set(nullptr);
			FGameKitPlatformProvider::Set(nullptr);
			FMainBundle::SetBundleDir("");
			FVellmarkBundleUtils::ResetCachesForTesting();
			UWGServicesSubsystem::ResetProcessStateForTesting();
			BuildSaveEncryptionKeyFromText("");
			FConfigCacheIni::Get().UnloadAll();
			FApp::SetRunning(false);
		}
		// Writes the project's settings with the given base address. An empty Base leaves the Oru
		// line out altogether, while ClientId stays in the same section either way. It may be
		// called again in the middle of a test.
		void Configure(const std::string& Base)
		{
			WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini",
			              (Base.empty() ? std::string("[Vellmark]\n") : "[Vellmark]\nOru=" + Base + "\n") +
			                  "ClientId=trail-client\n[GlobalStats]\nDownloadEnable=true\nDownloadIntervalMinutes=0\n");
			// Drops the values already loaded, so the next read takes the file just written.
			FConfigCacheIni::Get().UnloadAll();
		}
		// The player's four consents on this device (the roaming settings take them on first read).
		static void Consent(const char* Value)
		{
			for (ESettingsKeys Key : {ESettingsKeys::GameAnalyticsEnabled, ESettingsKeys::GameAnalyticsPosting,
			                          ESettingsKeys::OnlineContentDownloadConsent, ESettingsKeys::OnlineContentPostingConsent})
			{
				// The suffix is the Base64 of the id that SetUp gives the local player. With
				// another id the consents would be stored but not found for this player.
				UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, Key, Value,
				                                       FBase64::Encode(FString("G:Player7")));
			}
		}
		// Starts a game instance and signs the player in; the first frames read a cached file.
		UWGServicesSubsystem& Start()
		{
			// The order matters: Init creates the subsystems, the database is set before the first
			// frame, and Game Center begins only after that frame. The sign-in is not finished on
			// return; the caller has to pump until the state it needs is reached.
			Instance = std::make_unique<UServicesTestGameInstance>();
			Instance->Init();
			Instance->GameDB = SampleDb();
			Services = Instance->GetSubsystem<UWGServicesSubsystem>();
			// The first frame, before Game Center answers.
			FTicker::GetCoreTicker().Tick(0.0f);
			Instance->GetSubsystem<UAppleGameCenterSubsystem>()->Begin(3, true);
			return *Services;
		}
		void Stop()
		{
			// The check lets a test stop the instance itself and TearDown call this again.
			// Services is not cleared here, so it may be used again only after the next Start.
			if (Instance)
			{
				Instance->Shutdown();
				Instance.reset();
			}
		}
		// Each round runs the fakes' queues until they are quiet and only then looks at Done, so a
		// condition sees the answers of that same frame. The wait ends after ten seconds, and
		// callers that depend on it assert the result.
		bool PumpUntil(const std::function<bool()>& Done)
		{
			return PumpFramesUntil(
			    [&]
			    {
				    RunQueuesUntilQuiet({&Cloud->Queue(), &Kit->Queue()});
				    return Done();
			    },
			    10.0);
		}
		static const ::GameDB& SampleDb()
		{
			// A local static: the file is read and parsed once per process, on first use, and
			// later tests share the constant result.
			static const std::unique_ptr<::GameDB> Loaded = []
			{
				auto Made = std::make_unique<::GameDB>();
				const std::string Text = ReadTextFile(FString(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json");
				// EXPECT and not ASSERT, because a fatal assertion returns without a value and
				// cannot be used in a function that returns one.
				EXPECT_TRUE(LoadGameDBFromJson(Text.c_str(), *Made));
				return Made;
			}();
			return *Loaded;
		}
		static bool Contains(const FScopedLowLevelOutputCapture& Output, const char* Text)
		{
			// Looks at one line at a time, so a text that runs over a line break is not found.
			for (const FString& Line : Output.GetLines())
			{
				if (Line.ToStdString().find(Text) != std::string::npos)
				{
					return true;
				}
			}
			return false;
		}
		static std::string AllLines(const FScopedLowLevelOutputCapture& Output)
		{
			std::string All;
			for (const FString& Line : Output.GetLines())
			{
				All += Line.ToStdString();
			}
			return All;
		}
		std::vector<std::string> Paths() const
		{
			std::vector<std::string> Out;
			for (const FHttpStub::FRequest& Request : Stub.Requests())
			{
				Out.push_back(Request.Path);
			}
			return Out;
		}

		// Declared first and so destroyed last: the folders outlive the stub, the fakes and the
		// instance that may still hold files in them.
		FScopedEngineFolders Folders;
		// Every address the reply hands out stays on this machine.
		FHttpStub Stub{R"({"services": {"tessel": "{self}/", "game-analytics": "{self}/analytics/",
		                   "game-data": "{self}/data/"},
		                   "files": {"globalStats.json": {"etag": "\"w1\"", "body":
		                   "{\"version\": 2, \"metrics\": {\"MoneySpent\": {\"TimeSpan\": \"Total\", \"Value\": 77}}}"}}})",
		               TESSEL_STUB};
		std::shared_ptr<FFakeCloudContainer> Cloud;
		std::shared_ptr<FFakeGameKitPlatform> Kit;
		std::unique_ptr<::GameDB> Db;
		std::unique_ptr<UServicesTestGameInstance> Instance;
		// Owned by Instance and set by Start.
		UWGServicesSubsystem* Services = nullptr;
	};
} // namespace

TEST_F(ServicesEndToEnd, FirstAndSecondStartAgainstTheService)
{
	// Must come before Start, since the device values are taken over on the first read of each
	// roaming setting.
	Consent("1");
	FScopedLowLevelOutputCapture Output;
	Start();
	ASSERT_TRUE(PumpUntil([&] { return Services->IsGlobalStatsAvailable(); }));
	EXPECT_TRUE(UWGServicesSubsystem::IsTesselInitRequested());
	EXPECT_TRUE(Contains(Output, "SetUserGameStatsConsent tes: Enabled:Posting"));
	EXPECT_TRUE(Contains(Output, "SetUserAnalyticsConsent tes:Enabled:Posting"));
	// The 77 is the MoneySpent value in the stub's default file, so the figure has travelled
	// through download, disk and parser.
	EXPECT_EQ(Services->GetGlobalStatsMetrics().MoneySpent.Value, 77);
	const FString File = FVellmarkBundleUtils::GetCacheDirRootPath() / "Stats/globalStats.json";
	EXPECT_EQ(Services->GetGlobalStats().AssetFile, File);
	// The ETag is kept beside the file exactly as sent, quotes included, because it goes back to
	// the server in that form.
	EXPECT_EQ(ReadTextFile(File + ".etag"), "\"w1\"");
	EXPECT_TRUE(IsCommunityGoalAllowed());
	Stop();
	struct stat Before{};
	ASSERT_EQ(::stat(*File, &Before), 0);

	// A new process: the cached file is read before any request, then the download asks with its ETag.
	UWGServicesSubsystem::ResetProcessStateForTesting();
	// The starting mark for counting: everything above this number belongs to the second start.
	const size_t Asked = Stub.Requests().size();
	Start();
	EXPECT_TRUE(Services->IsGlobalStatsAvailable());
	// The figures are there although no request has gone out, so they can only come from the
	// cached file.
	EXPECT_EQ(Stub.Requests().size(), Asked);
	// Waits for both signs: four more requests have arrived at the stub, and the asset request has
	// been closed on this side. The count alone could be reached while the last answer is still
	// being handled.
	ASSERT_TRUE(PumpUntil([&] { return Stub.Requests().size() == Asked + 4 && !Services->GetAssetRequestId().IsValid(); }));
	const FHttpStub::FRequest Download = Stub.Requests().back();
	EXPECT_EQ(Download.Path, "/files/globalStats.json");
	EXPECT_EQ(Download.Header("If-None-Match"), "\"w1\"");
	struct stat After{};
	ASSERT_EQ(::stat(*File, &After), 0);
	EXPECT_EQ(After.st_mtim.tv_nsec, Before.st_mtim.tv_nsec);
	// The same inode and modification time show that the file was neither written again nor
	// replaced by a new one under the same name.
	EXPECT_EQ(After.st_ino, Before.st_ino);
}

TEST_F(ServicesEndToEnd, AShutDownServiceSwitchesAnalyticsOffAndStillDownloads)
{
	// Replaces the default rules before the start. The reply now has a status and no address for
	// analytics or game data, but the asset is still served.
	Stub.SetRules(R"({"services": {"tessel": "{self}/", "status": "ShutDown"},
	                  "files": {"globalStats.json": {"body": "{\"version\": 2, \"metrics\": {}}"}}})");
	Consent("1");
	FScopedLowLevelOutputCapture Output;
	Start();
	ASSERT_TRUE(PumpUntil([&] { return Services->IsGlobalStatsAvailable(); }));
	// No consent is forwarded from the reply; analytics is switched off.
	EXPECT_FALSE(Contains(Output, "SetUserGameStatsConsent tes"));
	EXPECT_FALSE(Instance->GetSubsystem<UVellmarkAnalyticsSubsystem>()->IsActivated());
}

TEST_F(ServicesEndToEnd, AStoppedServerLeavesPostingOffUntilTheNextSignIn)
{
	// Nothing listens on this port, so the request fails at the connection and no reply is ever
	// parsed.
	Configure("http://127.0.0.1:" + std::to_string(FHttpStub::ClosedPort()) + "/");
	Consent("1");
	FScopedLowLevelOutputCapture Output;
	Start();
	// While the answer is outstanding, the sign-in reports collection on and posting off, although
	// all four consents are "1".
	ASSERT_TRUE(PumpUntil([&] { return Contains(Output, "SetUserGameStatsConsent login: Enabled:Not Posting"); }));
	PumpUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; });
	EXPECT_TRUE(UWGServicesSubsystem::IsTesselInitRequested());
	// The id stays valid after the failure, so the request still counts as made. The comparison at
	// the end relies on this.
	const FGuid Asked = Services->GetTesselInitRequestId();
	EXPECT_TRUE(Asked.IsValid());
	EXPECT_FALSE(Contains(Output, "SetUserGameStatsConsent tes"));
	// The expected text stops before the port number, which can differ from run to run.
	EXPECT_TRUE(Contains(Output, "The remote service's addresses could not be fetched: The data centres: "
	                             "http://127.0.0.1:"));
	// Cleared so that the lines checked below can only come from the second sign-in.
	Output.Clear();
	Services->OnGameCenterSignin(Instance->GetSubsystem<UAppleGameCenterSubsystem>()->GetGameCenterUser());
	EXPECT_TRUE(Contains(Output, "SetUserAnalyticsConsent tes:Enabled:Posting"));
	EXPECT_TRUE(Contains(Output, "SetUserGameStatsConsent login: Enabled:Posting"));
	// An unchanged id shows that the second sign-in sent no new request for the addresses, though
	// it now lets posting through.
	EXPECT_EQ(Services->GetTesselInitRequestId(), Asked);
}

TEST_F(ServicesEndToEnd, WithoutABaseAddressTheNextSignInAsksAgain)
{
	Configure("");
	Consent("1");
	Start();
	// Waits for the roaming settings and not for figures, because without an address no download
	// can follow.
	ASSERT_TRUE(PumpUntil([&] { return Services->IsRoamingSettingsReceived(); }));
	// With no address nothing was started: no id and no mark as requested. That is what lets the
	// next sign-in try again, unlike a request that was sent and failed.
	EXPECT_FALSE(Services->GetTesselInitRequestId().IsValid());
	EXPECT_FALSE(UWGServicesSubsystem::IsTesselInitRequested());
	// The address appears while the same instance keeps running; the sign-in below reads it
	// afresh.
	Configure(Stub.Url("/").ToStdString());
	Services->OnGameCenterSignin(Instance->GetSubsystem<UAppleGameCenterSubsystem>()->GetGameCenterUser());
	EXPECT_TRUE(UWGServicesSubsystem::IsTesselInitRequested());
	ASSERT_TRUE(PumpUntil([&] { return Services->IsGlobalStatsAvailable(); }));
}

TEST_F(ServicesEndToEnd, AnAnswerThatPinsNothingOnDiskGivesNoFiguresAndTheLogSaysWhy)
{
	// A 304 to a first start's unconditional request, and a 206 (part of a file) with an ETag.
	const std::pair<const char*, const char*> Cases[] = {
	    {R"({"services": {"tessel": "{self}/"}, "files": {"globalStats.json": {"status": 304, "body": ""}}})",
	     "answered 304 (not modified) to a request that named no ETag"},
	    {R"({"services": {"tessel": "{self}/"},
	         "files": {"globalStats.json": {"status": 206, "etag": "\"part\"", "body": "{\"version\": 2, \"met"}}})",
	     "answered 206: only a 200 answer carries the asset"},
	};
	Consent("1");
	for (const auto& [Rules, Reason] : Cases)
	{
		Stub.SetRules(Rules);
		// Makes each round a first start, so the second case does not count the addresses as
		// already asked for.
		UWGServicesSubsystem::ResetProcessStateForTesting();
		FScopedLowLevelOutputCapture Output;
		Start();
		// The failure line marks the end of the download. Checking for missing figures or files
		// before it would pass too early.
		ASSERT_TRUE(PumpUntil([&] { return Contains(Output, "Asset [globalStats.json] download failed"); })) << Reason;
		EXPECT_TRUE(Contains(Output, Reason)) << Reason << "\n" << AllLines(Output);
		EXPECT_FALSE(Services->IsGlobalStatsAvailable()) << Reason;
		const FString File = FVellmarkBundleUtils::GetCacheDirRootPath() / "Stats/globalStats.json";
		EXPECT_FALSE(FPaths::FileExists(File)) << Reason;
		// An ETag without its file would make the next start ask conditionally for something it
		// does not have, and a stored part of a file would be read as a whole one.
		EXPECT_FALSE(FPaths::FileExists(File + ".etag")) << Reason;
		// Ends this instance before the next round changes the stub's rules and starts another.
		Stop();
	}
}
