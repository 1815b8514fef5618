// At exit, every analytics handler the game's modules hold has a post timer pending in the core ticker: unloaded
// first, the modules take them all out while the ticker lives; left to static destruction, a handler that outlives
// the ticker does nothing (under the sanitizer a write into the freed ticker would end the child otherwise).

#include "Analytics/JourneyAnalytics.h"
#include "Core/Ticker.h"
#include "EngineTestSupport.h"
#include "Http/Http.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkAnalyticsProvider.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkLogCollector.h"
#include "VellmarkPerformanceCollector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

static void LinkHandlerModules()
{
	LINK_STATIC_MODULE(VellmarkBundleUtils);
	LINK_STATIC_MODULE(Analytics);
	LINK_STATIC_MODULE(VellmarkAnalytics);
	LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
	LINK_STATIC_MODULE(VellmarkPerformanceCollector);
	LINK_STATIC_MODULE(VellmarkLogCollector);
}

namespace
{
	class HandlerShutdown : public ::testing::Test
	{
	protected:
		// Loads the modules and arms the post timer of each handler: the default provider's, the game statistics',
		// the performance collector's and the log collector's. Answers how many core-ticker entries that made.
		int32 ArmEveryHandler()
		{
			WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist",
			              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
			              "<key>CFBundleIdentifier</key><string>com.example.trail</string>"
			              "<key>GameGlobalStats</key><true/></dict></plist>\n");
			WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
			              "[Analytics]\nProviderModuleName=VellmarkAnalytics\n");
			FConfigCacheIni::Get().UnloadAll();
			FVellmarkBundleUtils::ResetCachesForTesting();
			FCommandLine::Set("-VellmarkAnalytics=true");
			const int32 Before = FTicker::GetCoreTicker().NumTickers();
			LinkHandlerModules();
			FHttpModule::Get();
			for (const char* Name : {"VellmarkBundleUtils", "VellmarkAnalyticsDataHandler", "Analytics",
			                         "VellmarkAnalytics", "VellmarkPerformanceCollector", "VellmarkLogCollector"})
			{
				FModuleManager::Get().LoadModule(Name);
			}
			const FString Server = FString::Printf("http://127.0.0.1:%d/ingest", FHttpStub::ClosedPort());
			const auto PostEvery30Seconds = [](FVellmarkAnalyticsConfig& Config)
			{
				Config.bActive = Config.bEnabled = Config.bPosting = true;
				Config.PostInterval = 30;
			};

			FVellmarkAnalyticsConfig Config = GetProviderConfig();
			PostEvery30Seconds(Config);
			SetProviderConfig(Config);
			FModuleManager::LoadModuleChecked<FVellmarkAnalyticsModule>("VellmarkAnalytics")
			    .GetProvider()
			    ->GetDataHandler()
			    .SetServerAddress(Server);

			if (EnsureGameStatsProvider() && GetGameStatsConfig(Config))
			{
				PostEvery30Seconds(Config);
				SetGameStatsConfig(Config);
				GetGameStatsProvider()->SetServerAddress(Server);
			}

			UVellmarkPerformanceCollector::SetEnabled(true);
			UVellmarkPerformanceCollector::GetDataHandler()->SetServerAddress(Server);
			UVellmarkLogCollectorLibrary::SetEnabled(true);
			UVellmarkLogCollectorLibrary::SetServerAddress(Server);
			return FTicker::GetCoreTicker().NumTickers() - Before;
		}

		// Ends the child process as a program returning from main does, static destruction included.
		[[noreturn]] void Leave()
		{
			std::error_code Ignored;
			std::filesystem::remove_all(Folders.Temp().Path().ToStdString(), Ignored);
			std::exit(0);
		}

		FScopedEngineFolders Folders;
	};
} // namespace

TEST_F(HandlerShutdown, UnloadedFirstTheModulesTakeEveryTimerOut)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
	    {
		    const int32 Before = FTicker::GetCoreTicker().NumTickers();
		    const int32 Armed = ArmEveryHandler();
		    FModuleManager::Get().UnloadModulesAtShutdown();
		    // Four post timers and the HTTP module's own.
		    std::fprintf(stderr, "armed %d, left %d\n", Armed, FTicker::GetCoreTicker().NumTickers() - Before);
		    Leave();
	    },
	    ::testing::ExitedWithCode(0), "armed 5, left 0\n");
}

TEST_F(HandlerShutdown, AHandlerOutlivingTheTickerDoesNothing)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
	    {
		    if (ArmEveryHandler() != 5)
		    {
			    std::fprintf(stderr, "not armed\n");
			    std::_Exit(2);
		    }
		    Leave();
	    },
	    ::testing::ExitedWithCode(0), "");
}
