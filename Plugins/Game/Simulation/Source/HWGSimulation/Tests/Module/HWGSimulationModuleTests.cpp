// The simulation module object: its registration, start-up over a content folder, shut-down, and the epoch.

#include "Analytics/SimulationAnalytics.h"
#include "EngineTestSupport.h"
#include "HWGSimulationLog.h"
#include "HWGSimulationModule.h"
#include "Internationalization/StringTable.h"
#include "Internationalization/Text.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	// Counts calls so that the tests can tell one release from none or from two.
	class FCountingAnalytics : public ISimulationAnalytics
	{
	public:
		void RecordAnalyticsError(const FString&) override { ++Errors; }
		void ReleaseGameStatsProvider() override { ++Releases; }
		int32 Errors = 0;
		int32 Releases = 0;
	};
} // namespace

TEST(HWGSimulationModule, StartsFromTheContentFolderAndReleasesAnalyticsAtShutdown)
{
	LINK_STATIC_MODULE(HWGSimulation);
	FTempDir Content;
	WriteTextFile(Content / "Texts/Game.csv", "Key,SourceString\nGreeting,Howdy\n");
	WriteTextFile(Content / "StringTables/Game.tbl", "\"GameTexts\" \"Game\" \"Texts/Game.csv\"\n");
	// Has to come before LoadModule, because start-up reads the string tables from this folder:
	// the .tbl line names the table GameTexts and points to the CSV that holds Greeting.
	FPaths::SetProjectContentDir(Content.Path());
	FCountingAnalytics Analytics;
	SetSimulationAnalytics(&Analytics);

	FModuleManager& Modules = FModuleManager::Get();
	ASSERT_TRUE(Modules.IsModuleRegistered("HWGSimulation"));
	IModuleInterface* Module = Modules.LoadModule("HWGSimulation");
	// Asserted and not merely expected, since the lines below dereference Module.
	ASSERT_NE(dynamic_cast<FHWGSimulationModule*>(Module), nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_EQ(FText::FromStringTable("GameTexts", "Greeting").ToString().ToStdString(), "Howdy");
	EXPECT_EQ(Analytics.Releases, 0);

	// Unloading runs the module's shutdown, which is where the single release comes from.
	EXPECT_TRUE(Modules.UnloadModule("HWGSimulation"));
	EXPECT_EQ(Analytics.Releases, 1);
	EXPECT_EQ(Analytics.Errors, 0);
	// Tables stay registered for the life of the process.
	EXPECT_TRUE(FStringTableRegistry::Get().IsRegistered("GameTexts"));

	// These settings are process-wide. Analytics and the temporary folder end with this test, so
	// later tests must not find them still in use.
	SetSimulationAnalytics(nullptr);
	FPaths::SetProjectContentDir("");
	FStringTableRegistry::Get().UnregisterAll();
}

TEST(HWGSimulationModule, ShutsDownWithoutAnalytics)
{
	SetSimulationAnalytics(nullptr);
	// Shut down without ever being started, and without a provider to release.
	FHWGSimulationModule Module;
	Module.ShutdownModule();
	EXPECT_EQ(GetSimulationAnalytics(), nullptr);
	// The provider set afterwards is released by the next shutdown alone: nothing was owed from the first.
	FCountingAnalytics Analytics;
	SetSimulationAnalytics(&Analytics);
	Module.ShutdownModule();
	EXPECT_EQ(Analytics.Releases, 1);
	EXPECT_EQ(Analytics.Errors, 0);
	SetSimulationAnalytics(nullptr);
}

TEST(HWGSimulationModule, EpochIsTheStartOf2020)
{
	EXPECT_EQ(GGameTimeEpoch, FDateTime(2020, 1, 1));
	// Works out the expected value independently of FDateTime: ticks of 100 ns since the start of
	// year 1, so 737424 days * 86400 s * 10^7. The empty end keeps a newline out of the
	// comparison.
	const std::string Ticks = RunPython("import datetime\n"
	                                    "d = datetime.datetime(2020, 1, 1) - datetime.datetime(1, 1, 1)\n"
	                                    "print((d.days * 86400 + d.seconds) * 10**7, end='')\n");
	EXPECT_EQ(std::to_string(GGameTimeEpoch.GetTicks()), Ticks);
}
