// Haptic patterns: the cache built from the content folder, overrides in Documents, restarts after the engine
// stops, read errors, names that could leave their folder, and devices without haptics.

#include "HapticsTestSupport.h"

#include "Misc/ConfigCacheIni.h"

TEST_F(HapticsTest, CachesThePatternFilesAndPlaysByName)
{
	WritePattern(ContentDir() + "explosion.ahap", "explosion");
	WritePattern(ContentDir() + "footstep.ahap", "footstep", 60); // several reads of at most 1,024 bytes
	WritePattern(ContentDir() + "boom.alt.ahap", "boom-alt");
	// Listed as "thunder" twice; only thunder.ahap is read, whichever entry comes first.
	WritePattern(ContentDir() + "thunder.alt.ahap", "thunder-alt");
	WritePattern(ContentDir() + "thunder.ahap", "thunder");
	WriteTextFile(ContentDir() + "readme.txt", "patterns for the trail\n");
	// Unfinished JSON, and below it valid JSON without a "Pattern" array; neither may end up in
	// the cache.
	WriteTextFile(ContentDir() + "broken.ahap", "{\"Pattern\": [");
	WriteTextFile(ContentDir() + "nopattern.ahap", "{\"Version\": 1}");
	UCoreHapticsSubsystem& Haptics = Start();
	EXPECT_TRUE(Haptics.IsAvailable());
	EXPECT_EQ(Platform->NumEnginesMade(), 0) << "the engine waits a second after start-up";
	Pump();
	ASSERT_EQ(Platform->NumEnginesMade(), 1);
	EXPECT_EQ(Handler().GetCachedNames(), (TArray<FString>{"explosion", "footstep", "thunder"}));
	EXPECT_EQ(Handler().NumReadingStreams(), 0);
	EXPECT_EQ(Platform->NumOpenStreams(), 0);
	EXPECT_EQ(Platform->LargestRead(), 1024);

	// Names match whatever their case. boom and readme have no cached player or override, so five
	// calls leave three plays.
	Haptics.PlayHapticFile("Explosion");
	Haptics.PlayHapticFile("FOOTSTEP");
	Haptics.PlayHapticFile("boom");
	Haptics.PlayHapticFile("readme");
	Haptics.PlayHapticFile("Thunder");
	EXPECT_EQ(Platform->GetPlays(), (TArray<FString>{"player:explosion", "player:footstep", "player:thunder"}));

	// Switched off: nothing plays.
	Haptics.SetEnabled(false);
	Haptics.PlayHapticFile("Explosion");
	EXPECT_EQ(Platform->GetPlays().size(), 3u);
	EXPECT_FALSE(Haptics.GetEnabled());
}

TEST_F(HapticsTest, DocumentsOverridePlaysBesideTheCachedPatternAndNamesStayInTheirFolders)
{
	WritePattern(ContentDir() + "explosion.ahap", "explosion");
	WritePattern(FPaths::DocumentsDir() + "explosion.ahap", "tuned");
	WritePattern(FPaths::DocumentsDir() + "solo.ahap", "solo");
	// A playable pattern outside both folders gives "../outside" below something real to reach
	// for.
	WritePattern(Folders.UserDir() + "outside.ahap", "outside");
	UCoreHapticsSubsystem& Haptics = Start();
	Pump();
	Haptics.PlayHapticFile("Explosion");
	Haptics.PlayHapticFile("solo");
	const FString Documents = FPaths::DocumentsDir();
	// The order matters: the override is recorded ahead of the cached player. solo has no content
	// file and so gives one entry.
	EXPECT_EQ(Platform->GetPlays(), (TArray<FString>{"file:" + Documents + "explosion.ahap", "player:explosion",
	                                                 "file:" + Documents + "solo.ahap"}));
	Platform->ClearPlays();
	FScopedLogCapture Log;
	for (const char* Name : {"../outside", "sub/explosion", "..", "/explosion"})
	{
		Haptics.PlayHapticFile(Name);
	}
	EXPECT_TRUE(Platform->GetPlays().empty());
	// One warning for each of the four names, so a refusal is reported and not silent.
	EXPECT_EQ(Log.Warnings().size(), 4u);
}

TEST_F(HapticsTest, StopsRestartsAndResets)
{
	WritePattern(ContentDir() + "explosion.ahap", "explosion");
	UCoreHapticsSubsystem& Haptics = Start();
	Pump();
	// Reasons 1 to 3 are the interruption, suspension and idle timeout of EHapticStopReason, which
	// leave a restart for the next play. 7 matches none of its constants, and -1 is the system
	// error, which also ends the initialised state.
	const struct
	{
		int32 Reason;
		bool bRestart;
		bool bStillInitialised;
	} Cases[] = {{1, true, true}, {2, true, true}, {3, true, true}, {7, false, true}, {-1, false, false}};
	// The cases share one subsystem, so each must end with a running engine for the next. The
	// first three go from one engine to four; 7 and -1 add none and recover through the reset.
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Reason);
		const int32 Engines = Platform->NumEnginesMade();
		Platform->LastEngine()->SimulateStop(Case.Reason);
		Pump();
		EXPECT_EQ(Handler().IsRestartPending(), Case.bRestart);
		EXPECT_EQ(Handler().IsInitialised(), Case.bStillInitialised);
		Platform->ClearPlays();
		Haptics.PlayHapticFile("explosion");
		EXPECT_EQ(Platform->NumEnginesMade(), Engines + (Case.bRestart ? 1 : 0));
		// The play that restarts still holds the old engine's players; once the new engine runs the cache is rebuilt.
		EXPECT_TRUE(Platform->GetPlays().empty());
		Pump();
		Haptics.PlayHapticFile("explosion");
		// Without a restart the play stays silent even after pumping, since nothing has started
		// the stopped engine.
		EXPECT_EQ(Platform->GetPlays(), Case.bRestart ? TArray<FString>{"player:explosion"} : TArray<FString>{});
		// True for 7 and -1, the cases still without a running engine.
		if (!Case.bStillInitialised || !Case.bRestart)
		{
			// A reset restarts the engine in place.
			Platform->LastEngine()->SimulateReset();
			Pump();
			EXPECT_TRUE(Handler().IsInitialised());
			Platform->ClearPlays();
			Haptics.PlayHapticFile("explosion");
			EXPECT_EQ(Platform->GetPlays(), (TArray<FString>{"player:explosion"}));
		}
	}
}

TEST_F(HapticsTest, AFileThatFailsWhileReadIsDroppedAndCachesNothing)
{
	WritePattern(ContentDir() + "explosion.ahap", "explosion", 60);
	WritePattern(ContentDir() + "thud.ahap", "thud");
	// The stream gives its first chunk and then reports an error, so part of the pattern has been
	// read when it is dropped. thud.ahap must load regardless.
	Platform->FailReadsOf("explosion.ahap");
	FScopedLogCapture Log;
	UCoreHapticsSubsystem& Haptics = Start();
	Pump();
	EXPECT_EQ(Handler().GetCachedNames(), (TArray<FString>{"thud"}));
	EXPECT_EQ(Handler().NumReadingStreams(), 0);
	EXPECT_EQ(Platform->NumOpenStreams(), 0);
	EXPECT_EQ(Log.CountContaining("explosion could not be read"), 1);
	Haptics.PlayHapticFile("explosion");
	EXPECT_TRUE(Platform->GetPlays().empty());
}

TEST_F(HapticsTest, WithoutHardwareOrEngineOnlyTheDebugLineShows)
{
	WritePattern(ContentDir() + "explosion.ahap", "explosion");
	const struct
	{
		const char* Name;
		bool bHardware;
		bool bCreationFails;
		bool bStartFails;
	} Cases[] = {{"no hardware", false, false, false},
	             {"engine not made", true, true, false},
	             {"engine does not start", true, false, true}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One platform serves all cases, so every switch is set each time. They go before Start
		// because an engine copies its start flag when it is made.
		Platform->SetSupportsHaptics(Case.bHardware);
		Platform->SetEngineCreationFails(Case.bCreationFails);
		Platform->SetEngineStartFails(Case.bStartFails);
		UCoreHapticsSubsystem& Haptics = Start();
		// Availability reflects the hardware alone; an engine that cannot be made or started does
		// not change it.
		EXPECT_EQ(Haptics.IsAvailable(), Case.bHardware);
		Pump();
		EXPECT_FALSE(Handler().IsInitialised());
		EXPECT_TRUE(Handler().GetCachedNames().empty());
		FScopedLogCapture Log;
		Haptics.PlayHapticFile("Explosion");
		EXPECT_EQ(Log.CountContaining("Haptic played"), 0);
		// The debug line is off by default, and once on it appears even though nothing can play.
		Haptics.PrintPlayedHaptics(true);
		EXPECT_TRUE(Haptics.GetPrintPlayedHaptics());
		Haptics.PlayHapticFile("Explosion");
		EXPECT_EQ(Log.CountContaining("Haptic played: Explosion"), 1);
		EXPECT_TRUE(Platform->GetPlays().empty());
		Instance->Shutdown();
		Instance.reset();
	}
}

TEST_F(HapticsTest, ContentFolderComesFromTheConfiguration)
{
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", "[CoreHaptics]\nHapticsContentDirectory=Rumble/\n");
	// Drops any configuration already loaded, so the file just written is the one read.
	FConfigCacheIni::Get().UnloadAll();
	WritePattern(Folders.ProjectDir() + "Bundle/cookeddata/thetrekwood/content/rumble/quake.ahap", "quake");
	// In the default folder, which the setting replaces, so this one must not be cached.
	WritePattern(ContentDir() + "explosion.ahap", "explosion");
	Start();
	Pump();
	EXPECT_EQ(Handler().GetCachedNames(), (TArray<FString>{"quake"}));
	// Keeps the setting from reaching later tests.
	FConfigCacheIni::Get().UnloadAll();
}
