// The app's lifecycle, controller and thermal notifications reach the game instance until it shuts down.

#include "GameInstanceTestSupport.h"

#include "Core/Async.h"
#include "GameFramework/EngineLoop.h"
#include "GameInstance/WGGameViewportClient.h"
#include "GameMode/WGGameMode.h"
#include "Misc/CoreDelegates.h"
#include "Misc/PlatformMisc.h"

#include <gtest/gtest.h>

namespace
{
	// Replaces the two controller events with a list that keeps their order and the index each one
	// received.
	class URecordingGameInstance : public UWGGameInstance
	{
	public:
		std::vector<std::string> Controllers;
		void OnControllerConnect(int32 Index) override { Controllers.push_back("connect " + std::to_string(Index)); }
		void OnControllerDisconnect(int32 Index) override
		{
			Controllers.push_back("disconnect " + std::to_string(Index));
		}
	};

	// Sends each of the notifications once, in a fixed order that the expected lists below rely
	// on. Tests call it both while a game instance listens and after it has stopped.
	void BroadcastEveryNotification()
	{
		FCoreDelegates::ApplicationWillEnterBackgroundDelegate.Broadcast();
		FCoreDelegates::ApplicationHasEnteredForegroundDelegate.Broadcast();
		FCoreDelegates::ApplicationWillTerminateDelegate.Broadcast();
		// The platform passes -1 as the user; the event gets the controller.
		FCoreDelegates::OnControllerConnectionChange.Broadcast(true, -1, 2);
		FCoreDelegates::OnControllerConnectionChange.Broadcast(false, -1, 3);
		FCoreDelegates::OnTemperatureChange.Broadcast(ETemperatureSeverity::Serious);
	}
} // namespace

TEST(GameInstanceHandlers, EachNotificationReachesItsHandlerUntilShutdown)
{
	FGameInstanceTestContent Content;
	FEngineLoop Game;
	auto* Instance = static_cast<URecordingGameInstance*>(Game.Init(std::make_unique<URecordingGameInstance>()));
	ASSERT_TRUE(Instance->IsDatabaseLoaded());
	// Starting play gives the world a game mode, which is why the session calls made on the game
	// thread are recorded with "mode".
	Game.StartPlay<AWGGameMode>();
	// Start-up has already made analytics calls; they are cleared so that the comparison sees only
	// those the broadcast causes.
	Content.Analytics.Calls.clear();

	BroadcastEveryNotification();
	// The session end at termination runs off the game thread, so it is given no game mode.
	EXPECT_EQ(Content.Analytics.Calls, (std::vector<std::string>{"end mode", "resume mode", "end none"}));
	EXPECT_EQ(Instance->Controllers, (std::vector<std::string>{"connect 2", "disconnect 3"}));
	EXPECT_EQ(Instance->GetCurrentTemperatureStateEnum(), ETSTemperatureSeverityType::TS_Serious);
	// Without a level to return to, going to the background opens nothing.
	EXPECT_TRUE(Game.GetWorld()->PendingTravelLevel.IsNone());

	// From here on the instance still exists but must no longer be listening.
	Instance->Shutdown();
	// The first broadcast filled both lists, so they have to be emptied before their staying empty
	// can mean anything.
	Content.Analytics.Calls.clear();
	Instance->Controllers.clear();
	FCoreDelegates::OnTemperatureChange.Broadcast(ETemperatureSeverity::Good);
	BroadcastEveryNotification();
	EXPECT_TRUE(Content.Analytics.Calls.empty());
	EXPECT_TRUE(Instance->Controllers.empty());
	EXPECT_EQ(Instance->GetCurrentTemperatureStateEnum(), ETSTemperatureSeverityType::TS_Serious);
	Game.Exit();
}

TEST(GameInstanceHandlers, AGameInstanceDestroyedWithoutShutdownLeavesNoHandlerBehind)
{
	FGameInstanceTestContent Content;
	{
		// The inner scope destroys the instance without a Shutdown. A handler still bound to it
		// would be called on a dead object by the broadcast that follows.
		UWGGameInstance Instance;
		ASSERT_EQ(InitFatalMessage(Instance), std::nullopt);
	}
	Content.Analytics.Calls.clear();
	BroadcastEveryNotification();
	EXPECT_TRUE(Content.Analytics.Calls.empty());
}

TEST(GameInstanceHandlers, ALevelToReturnToIsOpenedInTheBackgroundAndQuitsOnDeactivation)
{
	FGameInstanceTestContent Content;
	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	// No level to return to has been set yet, so losing the focus must not quit the game.
	Instance->HandleViewportDeactivated();
	EXPECT_FALSE(IsEngineExitRequested());

	// This one setting switches on both reactions: going to the background opens the level, and
	// deactivation asks the engine to exit. The second name is the one the world travels to.
	Instance->LevelToLoadOnAppEnterForeground = {FName("Map"), FName("TitleScreen")};
	FCoreDelegates::ApplicationWillEnterBackgroundDelegate.Broadcast();
	EXPECT_EQ(Game.GetWorld()->PendingTravelLevel, FName("TitleScreen"));
	// Gaining the focus must not quit even with the level set; only the deactivation after it
	// does.
	Instance->HandleViewportActivated();
	EXPECT_FALSE(IsEngineExitRequested());
	Instance->HandleViewportDeactivated();
	EXPECT_TRUE(IsEngineExitRequested());
	Game.Exit();
}

TEST(GameInstanceEdition, ThermalTextsAndTheFactsOfABuildWithoutScene)
{
	UWGGameInstance Instance;
	struct FCase
	{
		ETemperatureSeverity Severity;
		const char* Text;
	};
	EXPECT_EQ(Instance.GetCurrentTemperatureStateString(), "Unknown");
	// One instance takes the severities in turn, each replacing the text before. The value 5 reads
	// "Unknown" as well, so a number the texts don't cover is no error.
	for (const FCase& Case : {FCase{ETemperatureSeverity::Good, "Good"}, FCase{ETemperatureSeverity::Bad, "Bad"},
	                          FCase{ETemperatureSeverity::Serious, "Serious"},
	                          FCase{ETemperatureSeverity::Critical, "Critical"},
	                          FCase{ETemperatureSeverity::Unknown, "Unknown"},
	                          FCase{static_cast<ETemperatureSeverity>(5), "Unknown"}})
	{
		Instance.OnTemperatureChanged(Case.Severity);
		EXPECT_EQ(Instance.GetCurrentTemperatureStateString(), Case.Text);
	}
	EXPECT_EQ(Instance.GetRHIFeatureLevel(), EHWGRHIFeatureLevel::HWG_Unknown);
	EXPECT_FALSE(UWGGameInstance::IsSplashMoviePlaying());
	// Stopping with no movie playing is allowed and changes nothing.
	UWGGameInstance::StopSplashMovies();
	EXPECT_FALSE(UWGGameInstance::IsSplashMoviePlaying());
}

TEST(GameInstanceEdition, ThePlaytestAnswerIsReadOnceForTheProcess)
{
	FFakeBundleFacts Facts;
	Facts.bPlaytest = true;
	SetGameInstanceBundleFacts(&Facts);
	EXPECT_TRUE(UWGGameInstance::IsPlaytestBuild());
	// The first answer is kept, so changing the fact no longer matters. Later callers in the same
	// process get that answer too, whatever facts are installed by then.
	Facts.bPlaytest = false;
	EXPECT_TRUE(UWGGameInstance::IsPlaytestBuild());
	// Facts is a local object, so its pointer must not stay installed after the test.
	SetGameInstanceBundleFacts(nullptr);
}

TEST(GameInstanceHandlers, TheViewportClientPostsFocusChangesToTheGameThread)
{
	FGameInstanceTestContent Content;
	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	Instance->LevelToLoadOnAppEnterForeground = {FName("Map"), FName("TitleScreen")};
	UWGGameViewportClient Viewport;
	Viewport.Init(Instance);
	Viewport.Activated();
	Viewport.Deactivated();
	// The viewport's own state changes at once; only the game instance's reaction waits for the
	// queue.
	EXPECT_FALSE(Viewport.IsActive());
	// Nothing runs until the game thread's next frame.
	EXPECT_FALSE(IsEngineExitRequested());
	// One task for each focus change, run in the order posted: the activation does nothing here
	// and the deactivation asks for the exit.
	EXPECT_EQ(FGameThreadTaskQueue::Get().ProcessPending(), 2);
	EXPECT_TRUE(IsEngineExitRequested());
	Game.Exit();
}

TEST(GameInstanceHandlers, AFocusChangeThatOutlivesTheGameInstanceIsDropped)
{
	FGameInstanceTestContent Content;
	// Declared outside the inner scope so that the viewport outlives the game instance it was
	// initialised with.
	UWGGameViewportClient Viewport;
	{
		FEngineLoop Game;
		auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
		Instance->LevelToLoadOnAppEnterForeground = {FName("Map"), FName("TitleScreen")};
		Viewport.Init(Instance);
		// The level is set, so this change would quit the game if it ran while the instance lived.
		// It is only posted, and the queue isn't processed before the instance is gone.
		Viewport.Deactivated();
		Game.Exit();
	}
	// Processing the queue now must neither touch the destroyed instance nor request the exit.
	FGameThreadTaskQueue::Get().ProcessPending();
	EXPECT_FALSE(IsEngineExitRequested());
}
