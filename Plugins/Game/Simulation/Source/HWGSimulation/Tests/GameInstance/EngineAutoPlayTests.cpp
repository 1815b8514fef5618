// The development tools in the engine's levels over the sample content: a level started with the developer's
// auto-play gets its actor, whose switch answers the packing check; the headless hunt's result goes through the game
// mode's finish call; and the event tester in its own level hands each test to the journey level and quits at the end.

#include "GameInstanceTestSupport.h"

#include "AutoPlay/EventTestQueue.h"
#include "AutoPlay/GameModeAutoPlay.h"
#include "AutoPlay/WGAutoPlay.h"
#include "AutoPlay/WGEventTester.h"
#include "GameDB/GameDBEnums.h"
#include "GameFramework/EngineLoop.h"
#include "GameMode/WGGameMode.h"
#include "Misc/PlatformMisc.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEvent.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	// The developer settings a test changes, put back as they were.
	class FScopedAutoPlaySettings
	{
	public:
		explicit FScopedAutoPlaySettings(bool bAutoPlay)
		    : Settings(*GetMutableDefault<USimulationDebugSettings>()), bWas(Settings.bAutoPlay),
		      WaitWas(Settings.AutoPlayWaitTime)
		{
			Settings.bAutoPlay = bAutoPlay;
			Settings.AutoPlayWaitTime = 0.0f;
		}
		~FScopedAutoPlaySettings()
		{
			Settings.bAutoPlay = bWas;
			Settings.AutoPlayWaitTime = WaitWas;
			Settings.LaunchDebugEvents.clear();
			Settings.LaunchDebugProfileText = FString();
		}

	private:
		USimulationDebugSettings& Settings;
		bool bWas;
		float WaitWas;
	};

	AWGGameMode* StartJourneyLevel(FEngineLoop& Game)
	{
		Game.Init(std::make_unique<UWGGameInstance>());
		return Game.StartPlay<AWGGameMode>();
	}
}

TEST(EngineAutoPlay, ALevelStartedWithAutoPlayHasItsActorWhichAnswersThePackingCheck)
{
	FGameInstanceTestContent Content;
	Content.Facts.Distribution = false;
	{
		FScopedAutoPlaySettings Settings(false);
		FEngineLoop Game;
		StartJourneyLevel(Game);
		EXPECT_TRUE(Game.GetWorld()->GetActorsOfClass<AWGAutoPlay>().empty()) << "no auto-play unless asked";
		Game.Exit();
	}
	FScopedAutoPlaySettings Settings(true);
	FEngineLoop Game;
	AWGGameMode* Mode = StartJourneyLevel(Game);
	ASSERT_TRUE(Mode->IsSimEnabled());
	ASSERT_EQ(Game.GetWorld()->GetActorsOfClass<AWGAutoPlay>().size(), 1u);
	EXPECT_TRUE(AWGAutoPlay::IsAutoPlayEnabled(Mode));

	// Code 44 asks the game mode: with the actor ticking the unpacked goods are left, without it the content asks.
	Mode->DispatchSimEvents(FSimEvent(ESimEventType::PlaceInventoryCheck));
	EXPECT_FALSE(Mode->IsEventPaused());
	AWGAutoPlay::SetAutoPlayEnabled(false, Mode);
	Mode->DispatchSimEvents(FSimEvent(ESimEventType::PlaceInventoryCheck));
	EXPECT_TRUE(Mode->IsEventPaused());
	Game.Exit();
}

TEST(EngineAutoPlay, TheHeadlessHuntEndsThroughTheFinishCallWithTheContractsScales)
{
	FGameInstanceTestContent Content;
	Content.Facts.Distribution = false;
	FScopedAutoPlaySettings Settings(false);
	FEngineLoop Game;
	AWGGameMode* Mode = StartJourneyLevel(Game);
	ASSERT_TRUE(Mode->IsSimEnabled());
	// Half the meat and twice the pelts, as a contract's hunting modifiers ask.
	Mode->GetRunState().ContractConfig.Modifiers = {
	    {uint32(EContractModifierType::HuntingMeatScale), {50}, {}},
	    {uint32(EContractModifierType::HuntingPeltScale), {200}, {}}};
	std::optional<FSimCommand> Sent;
	Mode->GetSimulation().SetCommandObserver([&](const FSimCommand* Command, const FSimDebugCommand*, bool) {
		if (Command != nullptr && Command->Type == uint32(ESimCommandType::HuntingMinigameFinished))
		{
			Sent = *Command;
		}
	});
	Mode->bEventPaused = true;
	FGameModeAutoPlayGame Player(*Mode);
	Player.HuntingMinigameFinished(41, 3, 5, 2, 10);
	ASSERT_TRUE(Sent.has_value());
	EXPECT_EQ(Sent->A, 20u) << "meat, truncated after the scale";
	EXPECT_EQ(Sent->B, 6u) << "pelts";
	EXPECT_EQ(Sent->C, 5u);
	EXPECT_EQ(Sent->D, 2u);
	EXPECT_FALSE(Mode->IsEventPaused()) << "the wait is released";
	Game.Exit();
}

TEST(EngineEventTester, TheTesterInItsLevelOpensTheJourneyForEachTestAndQuitsWithTheReport)
{
	FGameInstanceTestContent Content;
	Content.Facts.Distribution = false;
	FScopedAutoPlaySettings Settings(true);
	USimulationDebugSettings& Debug = *GetMutableDefault<USimulationDebugSettings>();
	FEventTestQueue& Queue = FEventTestQueue::Get();
	ResetEventTestQueue(Queue);
	Queue.EventsToTest = {FString("FiresideTales")};
	Queue.ProfilesToUse = {FString("WillowRunStart"), FString("A")};
	ResetEngineExitRequest();

	uint32 Journeys = 0;
	TArray<FString> Profiles;
	FString TesterLevel;
	while (!IsEngineExitRequested() && Journeys < 10)
	{
		// The tester's level: a new tester counts down five ticks, then hands over the next test or quits.
		{
			FEngineLoop Level;
			Level.Init(std::make_unique<UWGGameInstance>());
			TesterLevel = Level.GetWorld()->GetName();
			UWGEventTester* Tester = NewObject<UWGEventTester>(Level.GetWorld());
			Tester->WorldToLoad = {FName("Map"), FName("Journey")};
			for (int32 Tick = 0; Tick < 5; ++Tick)
			{
				Level.Tick(1.0f / 30.0f);
			}
			EXPECT_TRUE(Level.GetWorld()->PendingTravelLevel.IsNone()) << "nothing before the countdown ends";
			Level.Tick(1.0f / 30.0f);
			if (IsEngineExitRequested())
			{
				Level.Exit();
				break;
			}
			EXPECT_EQ(Level.GetWorld()->PendingTravelLevel, FName("Journey"));
			EXPECT_TRUE(Queue.bTestRunning);
			Profiles.push_back(Debug.LaunchDebugProfileText);
			EXPECT_EQ(Debug.LaunchDebugEvents, TArray<FString>{FString("FiresideTales")});
			Level.Exit();
		}
		// The journey level plays the test with the auto-play actor until it opens the tester's level again.
		++Journeys;
		FEngineLoop Journey;
		AWGGameMode* Mode = StartJourneyLevel(Journey);
		ASSERT_TRUE(Mode->IsSimEnabled());
		EXPECT_TRUE(Debug.LaunchDebugEvents.empty()) << "the run start consumed the test";
		for (int32 Frame = 0; Frame < 20000 && Queue.bTestRunning; ++Frame)
		{
			Journey.Tick(1.0f / 30.0f);
		}
		EXPECT_FALSE(Queue.bTestRunning) << "the test ended";
		EXPECT_EQ(Journey.GetWorld()->PendingTravelLevel.ToString(), TesterLevel);
		Journey.Exit();
	}
	EXPECT_TRUE(IsEngineExitRequested()) << "the tester quits once the queue is empty";
	EXPECT_EQ(Journeys, 2u);
	EXPECT_EQ(Profiles, (TArray<FString>{FString("WillowRunStart"), FString("A")})) << "one test a profile, the last "
	                                                                                      "queued first";
	EXPECT_FALSE(Queue.bQueueBuilt) << "the queue was reset";
	ResetEngineExitRequest();
	Queue.EventsToTest.clear();
	Queue.ProfilesToUse.clear();
}
