// The game instance's edition flags over real Info.plist files, and the profiling preset they gate at start-up. The
// answers are fixed for the process at their first call, so each case runs in a process of its own.

#include "VellmarkBundleUtils.h"

#include "EngineTestSupport.h"
#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/WGGameMode.h"
#include "Misc/App.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <filesystem>
#include <gtest/gtest.h>

static void LinkBundleFactsModule()
{
	LINK_STATIC_MODULE(VellmarkBundleUtils);
}

namespace
{
	struct FEditionCase
	{
		const char* Name;
		const char* Plist; // a Python dict literal
		bool bCollector;   // the performance collector is enabled
		bool bBne, bGold, bPreset;
	};

	const FEditionCase EditionCases[] = {
	    {"BneInCapitals", "{'CFBundleIdentifier': 'com.vellmark.trail.BNE'}", true, true, false, true},
	    {"BneBeforeTheLastPart", "{'CFBundleIdentifier': 'com.vellmark.trail.bne.x'}", true, false, true, false},
	    {"BneSaysDistribution", "{'CFBundleIdentifier': 'com.vellmark.trail.bne', 'VellmarkDistribution': True}",
	     true, true, true, false},
	    {"OrdinaryBundle", "{'CFBundleIdentifier': 'com.vellmark.trail'}", true, false, true, false},
	    {"OrdinaryBundleNotDistribution",
	     "{'CFBundleIdentifier': 'com.vellmark.trail', 'VellmarkDistribution': False}", true, false, false, false},
	    {"BneWithoutCollector", "{'CFBundleIdentifier': 'com.vellmark.trail.bne'}", false, true, false, false},
	};

	void PrintTo(const FEditionCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class FCollector : public IGameInstanceAnalytics
	{
	public:
		bool bEnabled = false;
		void InitAnalytics() override {}
		void EndAnalyticsSession(AWGGameMode*) override {}
		void ResumeAnalyticsSession(AWGGameMode*) override {}
		bool IsPerformanceCollectorEnabled() override { return bEnabled; }
	};

	class GameInstanceEditionTest : public ::testing::TestWithParam<FEditionCase>
	{
	};
} // namespace

TEST_P(GameInstanceEditionTest, FlagsCheatsAndProfilingPreset)
{
	const FEditionCase& Case = GetParam();
	FScopedEngineFolders Folders;
	const std::string Plist = *(Folders.ProjectDir() + "Bundle/Info.plist");
	RunPython("import os, plistlib\nos.makedirs(os.path.dirname('" + Plist + "'), exist_ok=True)\n" +
	          "with open('" + Plist + "', 'wb') as f:\n    plistlib.dump(" + Case.Plist + ", f)\n");
	const std::filesystem::path Content = (Folders.ProjectDir() + "Content").ToStdString();
	std::filesystem::create_directories(Content);
	for (const char* Folder : {"DB", "Events"})
	{
		std::filesystem::copy(std::filesystem::path(TREKWOOD_SOURCE_DIR) / "Content" / Folder, Content / Folder,
		                      std::filesystem::copy_options::recursive);
	}
	FPaths::SetProjectContentDir(FString(Content.string() + "/"));
	LinkBundleFactsModule();
	FModuleManager::Get().LoadModule("VellmarkBundleUtils");
	FVellmarkBundleUtils::ResetCachesForTesting();
	ResetBundleEditionCache();
	FCollector Collector;
	Collector.bEnabled = Case.bCollector;
	SetGameInstanceAnalytics(&Collector);
	FProfilingSettings& Profiling = GetMutableDefault<USimulationDebugSettings>()->ProfilingSettings;
	Profiling = FProfilingSettings(); // no earlier case's preset
	Profiling.ProfilingPlaySpeed = 4.0f;

	UWGGameInstance Instance;
	Instance.Init();
	EXPECT_EQ(UWGGameInstance::IsBneBundle(), Case.bBne);
	EXPECT_EQ(UWGGameInstance::IsGold(), Case.bGold);
	EXPECT_EQ(FApp::GetEnableCheats(), !Case.bGold);
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetEnableCheats(), !Case.bGold);
	EXPECT_EQ(Profiling.bProfileTileLoading, Case.bPreset);
	EXPECT_EQ(Profiling.bProfileLocation, Case.bPreset);
	EXPECT_EQ(Profiling.bProfileCinematics, Case.bPreset);
	EXPECT_EQ(Profiling.ProfileTileCenterPeriod, Case.bPreset ? 3.0f : 0.0f);
	EXPECT_EQ(Profiling.ProfilingPlaySpeed, 4.0f);
	Instance.Shutdown();
	SetGameInstanceAnalytics(nullptr);
	FPaths::SetProjectContentDir(FString());
}

INSTANTIATE_TEST_SUITE_P(Bundles, GameInstanceEditionTest, ::testing::ValuesIn(EditionCases),
                         [](const ::testing::TestParamInfo<FEditionCase>& Info) { return Info.param.Name; });
