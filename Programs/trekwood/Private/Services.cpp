// `trekwood services` runs the services subsystem's start-up as the game does: a game instance with the real Game
// Center (its GameKit fake signs in the given player), the remote configuration client, analytics and the bundle
// facts of the sample Info.plist that switches them on. It waits until the requests have ended and prints every call
// the subsystem made of its neighbours, its log lines and the outcome.

#include "Services.h"

#include "AppleGameCenterSubsystem.h"
#include "Analytics/JourneyAnalytics.h"
#include "CloudHelper.h"
#include "Core/DispatchQueue.h"
#include "Core/Threading.h"
#include "AppleSDKUtils.h"
#include "Core/Ticker.h"
#include "Core/Utf8.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "GameDB/GameDBFiles.h"
#include "GameInstance/WGGameInstance.h"
#include "GameKitHelper.h"
#include "Check.h"
#include "Http/Http.h"
#include "Misc/StopSignalCleanup.h"
#include "Misc/App.h"
#include "Misc/Base64.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"
#include "SavegameContainer.h"
#include "Services/LoggingServicesPort.h"
#include "Services/WGServicesSubsystem.h"
#include "VellmarkTesselSubsystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

// Turns the options into process-wide state (user folder, configuration, queue modes, save key,
// platform fakes, port factory), then builds one game instance that starts up on top of it, so
// that set-up has to come first. A loop on the calling thread drives the queues and the ticker
// until nothing is left to do or the time is up. Meanwhile the logging port collects the calls in
// a list, which is printed after the instance has shut down. The exit code ranks what went wrong,
// and at the end the factory, the providers and the scratch folder are taken back.
static void LinkServicesCommandModules()
{
	LINK_STATIC_MODULE(VellmarkBundleUtils);
	LINK_STATIC_MODULE(GameCenter);
	LINK_STATIC_MODULE(TheTrekwood);
}

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood services --player ID [--underage] [--consent 16=1,17=1,21=1,22=1]\n"
		    "                         [--tessel-base URL] [--user-dir DIR] [--bundle DIR]\n"
		    "\n"
		    "Starts a game instance headless, signs the Game Center player ID in (underage with --underage), with\n"
		    "the consent switches stored on the device (key=flag: 16 GameAnalyticsEnabled, 17\n"
		    "GameAnalyticsPosting, 21 OnlineContentDownloadConsent, 22 OnlineContentPostingConsent; flags 0 not\n"
		    "set, 1 yes, 2 no), and runs until the remote service's requests have ended. --tessel-base is the\n"
		    "remote configuration service's address ([Vellmark] Oru); tessel_stub.py\n"
		    "(Plugins/Platform/VellmarkTessel/Tests) serves one on 127.0.0.1.\n"
		    "The player's settings and the downloaded files live below --user-dir (default: a new temporary\n"
		    "folder, so each run is a first start; give the same folder twice to see a second start). The\n"
		    "Info.plist is --bundle (default: <project>/Bundle/Services/, which switches the services on).\n"
		    "Prints each call made of the neighbours and the outcome on stdout, the services' log lines (with why a\n"
		    "request failed) on stderr; text of the service's shows its control characters as \\xNN.\n"
		    "The example needs the stand-in service at that address: python3\n"
		    "Plugins/Platform/VellmarkTessel/Tests/tessel_stub.py RULES.json LOG.jsonl (RULES.json holding {})\n"
		    "prints the port it listens on; put that port in the address.\n";

		// Real time on the steady clock, since the requests go to a service that needs real time
		// to answer. Running past it ends in Exit::Limit.
		constexpr double TimeLimitSeconds = 30.0;

		// Compares against the four consent switches instead of casting the number, so that
		// another settings key cannot be written from the command line: 17 is found, 18 throws.
		ESettingsKeys ConsentKey(int32 Number)
		{
			for (ESettingsKeys Key : {ESettingsKeys::GameAnalyticsEnabled, ESettingsKeys::GameAnalyticsPosting,
			                          ESettingsKeys::OnlineContentDownloadConsent,
			                          ESettingsKeys::OnlineContentPostingConsent})
			{
				if (static_cast<int32>(Key) == Number)
				{
					return Key;
				}
			}
			throw FUsageError("services: --consent names 16, 17, 21 or 22, not " + std::to_string(Number));
		}

		// "16=1,17=2" gives the pairs (16, 1) and (17, 2), in the order written. An empty text
		// gives no pairs, and one comma at the end is tolerated, but an empty item before another,
		// as in ",16=1", throws.
		std::vector<std::pair<ESettingsKeys, int32>> ParseConsent(const std::string& Text)
		{
			std::vector<std::pair<ESettingsKeys, int32>> Out;
			size_t Start = 0;
			while (Start < Text.size())
			{
				// The last item has no comma after it; min turns the npos of that search into the
				// end of the text.
				const size_t End = std::min(Text.find(',', Start), Text.size());
				const std::string Item = Text.substr(Start, End - Start);
				const size_t Equals = Item.find('=');
				// The flag must be a single character that ends the item. In "16=1" Equals is 2
				// and the size 4, so 3 meets 3; "16=12" gives 3 against 4, and "16=" gives 3
				// against 2. That length test stands before the flag is read, so the index is in
				// range. The last test wants digits alone before the '='.
				if (Equals == std::string::npos || Equals == 0 || Equals + 1 != Item.size() - 1 ||
				    Item[Equals + 1] < '0' || Item[Equals + 1] > '2' ||
				    Item.find_first_not_of("0123456789") != Equals)
				{
					throw FUsageError("services: --consent takes KEY=FLAG items such as 16=1, not '" + Item + "'");
				}
				Out.emplace_back(ConsentKey(std::stoi(Item.substr(0, Equals))), Item[Equals + 1] - '0');
				// Steps over the comma; after the last item this lands past the end, which stops
				// the loop.
				Start = End + 1;
			}
			return Out;
		}

		// The random number keeps runs from sharing a folder, so each begins as a first start. The
		// closing slash lets the result serve as a prefix for file names. A folder that cannot be
		// created throws.
		std::string MakeTempDir()
		{
			std::random_device Random;
			const std::filesystem::path Dir =
			    std::filesystem::temp_directory_path() / ("trekwood-services-" + std::to_string(Random()));
			std::filesystem::create_directories(Dir);
			return Dir.string() + "/";
		}

		// An entry that is there but empty counts as absent, so the default fills it too; a text
		// already configured is kept.
		void SetIfAbsent(const char* Section, const char* Key, const FString& Value)
		{
			FString Present;
			if (!GConfig->GetString(Section, Key, Present, GGameIni) || Present.IsEmpty())
			{
				GConfig->SetString(Section, Key, Value, GGameIni);
			}
		}

		// Keeps the game instance's start-up from loading content: the command gives it the sample database.
		class UServicesCommandGameInstance : public UWGGameInstance
		{
		public:
			// Goes straight to the base class and skips the whole of UWGGameInstance::Init, so
			// whatever is added there later will not run in this command either.
			void Init() override { UGameInstance::Init(); }
		};
	} // namespace

	int RunServices(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::optional<std::string> Player = Args.Get("player");
		if (!Player || Player->empty())
		{
			throw FUsageError(std::string("services: --player ID is required\n") + Usage);
		}
		if (!Args.Positional().empty())
		{
			throw FUsageError("services: unexpected argument '" + Args.Positional()[0] + "'");
		}
		// Parsed before the database is read and the scratch folder made, so a mistyped switch
		// leaves nothing behind.
		const auto Consents = ParseConsent(Args.Get("consent").value_or(""));
		auto Db = std::make_shared<GameDB>();
		std::string Error;
		if (!LoadGameDBFile(GameDBFilePath(ResolveContentDir(Args)), *Db, Error))
		{
			PrintError(Error);
			return Exit::Content;
		}

		const std::optional<std::string> UserDirArg = Args.Get("user-dir");
		const std::string UserDir = UserDirArg ? *UserDirArg : MakeTempDir();
		// The scratch user folder goes with a run stopped midway, as it goes at the end.
		std::optional<FScopedStopCleanupFolder> ScratchCleanup;
		// Only a folder made here is registered for removal; one named by --user-dir holds the
		// user's data and stays for a second start.
		if (!UserDirArg)
		{
			ScratchCleanup.emplace(FString(UserDir));
		}
		FPaths::SetUserDir(FString(UserDir));
		FMainBundle::SetBundleDir(FString(Args.Get("bundle").value_or((FPaths::ProjectDir() + "Bundle/Services").ToStdString())));
		// Comes after the folders are set, so the configuration is read anew from them, and before
		// the values written below, which it would otherwise throw away.
		FConfigCacheIni::Get().UnloadAll();
		if (const std::optional<std::string> Base = Args.Get("tessel-base"))
		{
			GConfig->SetString("Vellmark", "Oru", FString(*Base), GGameIni);
		}
		SetIfAbsent("Vellmark", "ClientId", "trekwood-cli");
		SetIfAbsent("GlobalStats", "DownloadEnable", "true");

		FApp::SetRunning(true);
		SetMainQueueMode(EDispatchQueueMode::Pumped);
		SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
		// Needs the bundle and the configuration in place, since the key text is looked up there.
		// If neither has one, a fixed text stands in, so a save key exists by the time Game Center
		// starts.
		BuildSaveEncryptionKey();
		if (!HasSaveEncryptionKey())
		{
			BuildSaveEncryptionKeyFromText("trekwood-services");
		}
		auto Cloud = std::make_shared<FFakeCloudContainer>();
		auto Kit = std::make_shared<FFakeGameKitPlatform>();
		Kit->SetLocalPlayer({true, FString(*Player), FString(*Player), Args.Has("underage")});
		// The providers hold their own share of each fake, while the local pointers stay here
		// because the loop below has to run the fakes' queues.
		FCloudContainerProvider::Set([Cloud] { return Cloud; });
		FGameKitPlatformProvider::Set([Kit] { return Kit; });
		for (const auto& [Key, Flag] : Consents)
		{
			// Stored for this player, under the Base64 of the ID, before a game instance exists,
			// so that start-up already finds the answers.
			UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, Key, FString::Printf("%d", Flag),
			                                       FBase64::Encode(FString(*Player)));
		}

		std::vector<std::string> Calls;
		int32 Failed = 0;
		// Wraps the real port, so the calls are noted and still carried out. Calls is captured by
		// reference and outlives the instance; the factory is cleared before the function returns.
		UWGServicesSubsystem::SetPortFactory(
		    [&Calls](UWGServicesSubsystem& Owner)
		    {
			    return std::make_shared<FLoggingServicesPort>(MakeRealServicesPort(Owner), [&Calls](const FString& Line)
			                                                  { Calls.push_back(Line.ToStdString()); });
		    });
		LinkServicesCommandModules();
		FHttpModule::Get();
		// Loaded before the instance is built, because the subsystems fetched after its Init come
		// from these modules.
		FModuleManager::Get().LoadModule("VellmarkBundleUtils");
		FModuleManager::Get().LoadModule("GameCenter");
		FModuleManager::Get().LoadModule("TheTrekwood");

		FScopedLowLevelOutputCapture Output;
		// The platform side's own log lines are its business, not the command's answer.
		FScopedAppleSDKLogCapture PlatformLog;
		int Code = 0;
		{
			// The inner block ends the instance's life before the factory, the modules and the
			// providers it uses are taken away.
			UServicesCommandGameInstance Instance;
			Instance.Init();
			Instance.GameDB = *Db;
			UWGServicesSubsystem& Services = *Instance.GetSubsystem<UWGServicesSubsystem>();
			// The subsystem may be absent; Failed then stays 0 and no failed request is counted.
			if (UVellmarkTesselSubsystem* Tessel = Instance.GetSubsystem<UVellmarkTesselSubsystem>())
			{
				Tessel->ReceiveOnCompletion.AddLambda([&Failed](const FGuid&, bool bSuccess) { Failed += bSuccess ? 0 : 1; });
			}
			// A tick of no length lets callbacks that start-up left already due run before the
			// sign-in begins.
			FTicker::GetCoreTicker().Tick(0.0f);
			Instance.GetSubsystem<UAppleGameCenterSubsystem>()->Begin(3, true);
			const auto Start = std::chrono::steady_clock::now();
			bool bQuiet = false;
			while (!bQuiet)
			{
				// Leaving here keeps bQuiet false, which is how the outcome below knows that time
				// ran out.
				if (std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() > TimeLimitSeconds)
				{
					break;
				}
				// A sum, so that all five queues are run in each pass; the total tells whether the
				// pass found work.
				int32 Ran = GetMainQueue().RunPending() + GetBackgroundQueue().RunPending() + Kit->Queue().RunPending() +
				            Cloud->Queue().RunPending() + FGameThreadTaskQueue::Get().ProcessPending();
				FTicker::GetCoreTicker().Tick(0.01f);
				// A pass without work is not enough, as a reply may still be on its way: the
				// settings must have arrived, and neither an HTTP request nor an asset request may
				// be open.
				bQuiet = Ran == 0 && Services.IsRoamingSettingsReceived() && FHttpModule::Get().NumActiveRequests() == 0 &&
				         !Services.GetAssetRequestId().IsValid();
				if (!bQuiet)
				{
					// Gives the network time to answer instead of spinning. The ticker counts 10
					// ms a pass however long the pass took, so its time is not the wall clock's.
					std::this_thread::sleep_for(std::chrono::milliseconds(5));
				}
			}
			// Asked before the shutdown, while the subsystem still holds its state.
			const bool bAvailable = Services.IsGlobalStatsAvailable();
			// Shut down before the lines are printed: what the shutdown writes (or fails to) counts too.
			Instance.Shutdown();
			for (const std::string& Call : Calls)
			{
				// The calls quote the service's answers (the addresses it named).
				std::printf("call %s\n", Utf8::Escaped(Call).c_str());
			}
			std::fflush(stdout);
			for (const FString& Line : Output.GetLines())
			{
				std::fputs(*Line, stderr);
			}
			// Every write of the process that failed, from its first (the consents stored above) to the shutdown's.
			const uint64 NotKeptCount = FFileHelper::FailedWriteCount();
			std::printf("addresses asked: %s\n", UWGServicesSubsystem::IsTesselInitRequested() ? "yes" : "no");
			std::printf("figures available: %s\n", bAvailable ? "yes" : "no");
			// The first that applies is reported: time ran out, then values that could not be
			// written, then a failed request. A run with both a failed write and a failed request
			// therefore says "not kept".
			if (!bQuiet)
			{
				std::printf("outcome: the requests had not ended within %.0f s\n", TimeLimitSeconds);
				Code = Exit::Limit;
			}
			else if (NotKeptCount > 0)
			{
				std::printf("outcome: not kept\n");
				std::fflush(stdout);
				std::fprintf(stderr, "trekwood: services: %llu setting(s), stored value(s) or file(s) could not be "
				                     "written below %s\n", (unsigned long long)NotKeptCount, UserDir.c_str());
				Code = Exit::Content;
			}
			else
			{
				std::printf("outcome: %s\n", Failed ? "a request failed" : "done");
				Code = Failed ? Exit::Failed : Exit::Done;
			}
		}
		UWGServicesSubsystem::SetPortFactory(nullptr);
		FModuleManager::Get().UnloadModule("TheTrekwood");
		FModuleManager::Get().UnloadModule("GameCenter");
		FCloudContainerProvider::Set(nullptr);
		FGameKitPlatformProvider::Set(nullptr);
		// A folder that cannot be removed does not change the exit code; the outcome has been
		// printed already.
		if (!UserDirArg)
		{
			std::error_code Ignored;
			std::filesystem::remove_all(UserDir, Ignored);
		}
		return Code;
	}
} // namespace Trekwood
