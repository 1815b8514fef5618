// The module's console commands and the Blueprint settings, and the plug-in's clock and random source.

#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticleModule.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

// Drives the module through the console and reads the results from the global settings, then tests
// the static setters, the clocks and the random source on their own. The fixture loads the module
// before each test and unloads it after, because the commands exist only while it is loaded. Both
// globals are put back on each side, since the settings test reads them without the fixture. This
// loader returns void because a fatal assertion needs that; if loading fails, the fixture's test
// body is skipped.
void LoadUIParticleModule()
{
	LINK_STATIC_MODULE(UIParticle);
	ASSERT_NE(FModuleManager::Get().LoadModule("UIParticle"), nullptr);
}

namespace
{
	struct FModuleTest : testing::Test
	{
		void SetUp() override
		{
			LoadUIParticleModule();
			GUIParticleLOD = -1;
			GUIParticleMultiThread = false;
		}
		void TearDown() override
		{
			// The registration test has already unloaded the module when it gets here, so this
			// call also runs on an unloaded one.
			FModuleManager::Get().UnloadModule("UIParticle");
			GUIParticleLOD = -1;
			GUIParticleMultiThread = false;
		}
		// True means that the console knew the command, not that the arguments were accepted: a
		// line with too many of them still gives true and changes nothing.
		static bool Run(const char* Line) { return IConsoleManager::Get().ProcessUserConsoleInput(Line); }
	};
} // namespace

TEST_F(FModuleTest, RegistersTheFourCommandsWithTheirHelp)
{
	const std::pair<const char*, const char*> Commands[] = {
	    {"uiparticle.SetUIParticleLOD", "Set UIParticle's LOD"},
	    {"uiparticle.GetUIParticleLOD", "Print UIParticle's LOD"},
	    {"uiparticle.SetMultiThread", "Set UIParticle's MultiThread"},
	    {"uiparticle.GetMultiThread", "Print UIParticle's MultiThread"},
	};
	for (const auto& [Name, Help] : Commands)
	{
		const IConsoleObject* Command = IConsoleManager::Get().FindConsoleObject(Name);
		ASSERT_NE(Command, nullptr) << Name;
		EXPECT_EQ(Command->GetHelp(), FString(Help));
	}
	// Shutting down takes them off the console.
	FModuleManager::Get().UnloadModule("UIParticle");
	for (const auto& [Name, Help] : Commands)
	{
		EXPECT_EQ(IConsoleManager::Get().FindConsoleObject(Name), nullptr) << Name;
	}
	EXPECT_FALSE(Run("uiparticle.SetUIParticleLOD 3"));
	EXPECT_EQ(GUIParticleLOD, -1);
}

TEST_F(FModuleTest, SetUIParticleLODTakesExactlyOneArgument)
{
	struct FCase
	{
		const char* Line;
		int32 Expected;
	};
	// Each case starts at 7, so an expected 7 means the setting was left alone. A number is read
	// up to the first character that doesn't fit: 3abc gives 3, 0x10 stops at the x and gives 0.
	const FCase Cases[] = {
	    {"uiparticle.SetUIParticleLOD 2", 2},   {"uiparticle.SetUIParticleLOD", 7},
	    {"uiparticle.SetUIParticleLOD 1 2", 7}, {"uiparticle.SetUIParticleLOD x", 0},
	    {"uiparticle.SetUIParticleLOD -1", -1}, {"uiparticle.SetUIParticleLOD 3abc", 3},
	    {"uiparticle.SetUIParticleLOD 0x10", 0}, {"uiparticle.GetUIParticleLOD 4", 7},
	};
	for (const FCase& Case : Cases)
	{
		GUIParticleLOD = 7;
		EXPECT_TRUE(Run(Case.Line));
		EXPECT_EQ(GUIParticleLOD, Case.Expected) << Case.Line;
	}
}

TEST_F(FModuleTest, SetMultiThreadSwitchesOnOnlyForOne)
{
	struct FCase
	{
		const char* Line;
		bool bBefore;
		bool bExpected;
	};
	// The argument is read as a number, not as text: 01 switches on like 1, while 2, 0 and x
	// switch off. Where a change is due, bBefore is the opposite of the expected value; with a
	// wrong argument count or the getter it is the same.
	const FCase Cases[] = {
	    {"uiparticle.SetMultiThread 1", false, true},   {"uiparticle.SetMultiThread 2", true, false},
	    {"uiparticle.SetMultiThread 0", true, false},   {"uiparticle.SetMultiThread x", true, false},
	    {"uiparticle.SetMultiThread 01", false, true},  {"uiparticle.SetMultiThread", true, true},
	    {"uiparticle.SetMultiThread 1 1", false, false}, {"uiparticle.GetMultiThread 1", false, false},
	};
	for (const FCase& Case : Cases)
	{
		GUIParticleMultiThread = Case.bBefore;
		EXPECT_TRUE(Run(Case.Line));
		EXPECT_EQ(GUIParticleMultiThread, Case.bExpected) << Case.Line;
	}
}

TEST(UIParticleUtility, SettingsStartAtFullDetailAndTakeAnyValue)
{
	EXPECT_EQ(UUIParticleUtility::GetLOD(), -1);
	EXPECT_FALSE(UUIParticleUtility::GetMultiThread());
	UUIParticleUtility::SetLOD(12345);
	EXPECT_EQ(GUIParticleLOD, 12345);
	UUIParticleUtility::SetLOD(-1);
	UUIParticleUtility::SetMultiThread(true);
	EXPECT_TRUE(GUIParticleMultiThread);
	UUIParticleUtility::SetMultiThread(false);
}

TEST(UIParticleClock, ManualClockMovesOnlyWhenTold)
{
	FUIParticleManualClock Clock;
	FScopedUIParticleClock Scope(Clock);
	EXPECT_EQ(&GetUIParticleClock(), &Clock);
	// Ticks are 100 ns long, 10,000,000 to a second, so 1.5 s gives 15,000,000.
	Clock.AdvanceSeconds(1.5);
	EXPECT_EQ(GetUIParticleClock().GetMonotonicTicks(), 15000000);
	Clock.SetMillisecondsInMinute(59999);
	EXPECT_EQ(GetUIParticleClock().GetMillisecondsInMinute(), 59999);
}

TEST(UIParticleClock, SystemClockIsMonotonicAndWithinTheMinute)
{
	const FUIParticleSystemClock Clock;
	const int64 First = Clock.GetMonotonicTicks();
	EXPECT_LE(First, Clock.GetMonotonicTicks());
	const int32 Milliseconds = Clock.GetMillisecondsInMinute();
	EXPECT_GE(Milliseconds, 0);
	EXPECT_LT(Milliseconds, 60000);
}

TEST(UIParticleRandom, SeededSourceRepeatsAndFactorsSpanTheUnitRange)
{
	FUIParticleRandom::Seed(42);
	TArray<int32> First;
	for (int32 Index = 0; Index < 8; ++Index)
	{
		First.push_back(FUIParticleRandom::Rand());
	}
	FUIParticleRandom::Seed(42);
	float Low = 1.0f;
	float High = 0.0f;
	double Sum = 0.0;
	for (int32 Index = 0; Index < 8; ++Index)
	{
		EXPECT_EQ(FUIParticleRandom::Rand(), First[Index]);
	}
	// With evenly spread factors, the chance that none of 20,000 falls below 0.001 is about e^-20,
	// and the mean strays by about 0.002, well inside the 0.01 allowed.
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		const float Factor = FUIParticleRandom::Factor();
		ASSERT_GE(Factor, 0.0f);
		ASSERT_LE(Factor, 1.0f);
		Low = std::min(Low, Factor);
		High = std::max(High, Factor);
		Sum += Factor;
	}
	EXPECT_LT(Low, 0.001f);
	EXPECT_GT(High, 0.999f);
	EXPECT_NEAR(Sum / 20000.0, 0.5, 0.01);
	FUIParticleRandom::Seed(43);
	EXPECT_NE(FUIParticleRandom::Rand(), First[0]);
}
