// The Game Center subsystem with every queue on its own thread and its jobs on a worker pool: answers from CloudKit's
// and GameKit's queues, the main queue and the workers all reach the subsystem on the game thread only.

#include "AppleGameCenterSubsystem.h"
#include "CloudHelper.h"
#include "EngineTestSupport.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "GameCenterSavegameLibrary.h"
#include "GameKitHelper.h"
#include "SavegameContainer.h"

#include "Core/Async.h"
#include "Core/DispatchQueue.h"
#include "Core/QueuedThreadPool.h"
#include "GameFramework/GameInstance.h"
#include "Misc/App.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

// Signs in, loads, saves twice and changes one setting with all queues threaded, then takes
// everything down. The fakes, the pool and the process-wide settings are set up before the game
// instance and outlive it.
TEST(SubsystemThreads, SignInSavesAndSettingsCrossEveryThreadToTheGameThread)
{
	FApp::SetRunning(true);
	FScopedEngineFolders Folders;
	SetMainQueueMode(EDispatchQueueMode::Threaded);
	SetBackgroundQueueMode(EDispatchQueueMode::Threaded);
	auto Cloud = std::make_shared<FFakeCloudContainer>("iCloud.com.example.trail", EDispatchQueueMode::Threaded);
	auto Kit = std::make_shared<FFakeGameKitPlatform>(EDispatchQueueMode::Threaded);
	Kit->SetLocalPlayer({true, "G:Threads", "Moss", false});
	FCloudContainerProvider::Set([Cloud] { return Cloud; });
	FGameKitPlatformProvider::Set([Kit] { return Kit; });
	FQueuedThreadPool Pool{3};
	GThreadPool = &Pool;
	{
		// The inner block destroys the game instance while the pool, the fakes and the providers
		// still exist.
		UGameInstance Instance;
		Instance.AddSubsystemClass<UAppleGameCenterSubsystem>();
		Instance.Init();
		BuildSaveEncryptionKeyFromText("Threadbare-Oak");
		UAppleGameCenterSubsystem& Sub = *Instance.GetSubsystem<UAppleGameCenterSubsystem>();
		int32 Loaded = 0;
		int32 Settings = 0;
		TArray<bool> Saved;
		// The handlers change plain locals without a lock. That holds only because the broadcasts
		// run on this thread, when WaitFor processes the game thread's tasks.
		Sub.OnSavegamesLoaded.AddLambda([&](TArray<FGameCenterSavegamePair>) { ++Loaded; });
		Sub.OnRoamingSettingsUpdated.AddLambda([&] { ++Settings; });
		Sub.OnSavegameSaved.AddLambda([&](bool bSuccess, ESaveFailureReason, FGameCenterSavegamePair)
		                              { Saved.push_back(bSuccess); });
		// The order follows an answer's path: framework queues, main queue, workers, then the
		// tasks they posted to the game thread. Work that goes back to an earlier stage is picked
		// up in the next round.
		auto WaitFor = [&](const std::function<bool()>& Done)
		{
			// Bounded by rounds, not time; each round lets every thread finish what it holds.
			for (int32 Round = 0; Round < 200000 && !Done(); ++Round)
			{
				Cloud->Queue().Flush();
				Kit->Queue().Flush();
				GetMainQueue().Flush();
				Pool.WaitUntilIdle();
				FGameThreadTaskQueue::Get().ProcessPending();
				std::this_thread::yield();
			}
			return Done();
		};
		Sub.Begin(1, true);
		// Exact counts, so a second load or settings update that arrives before the condition is
		// seen makes the wait run out and fail.
		ASSERT_TRUE(WaitFor([&] { return Loaded == 1 && Settings == 1; }));
		FGameCenterSavegame Save = UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave();
		Save.Data = "one";
		Sub.Save(Save);
		Save.Data = "two";
		// The second save is made without waiting for the first. Both pass the same savegame with
		// only Data changed, so two results are due and the later text has to win.
		Sub.Save(Save);
		Sub.SetRoamingUserSetting("Volume", "4");
		// Settings was 1 after sign-in; the changed volume brings it to 2.
		ASSERT_TRUE(WaitFor([&] { return Saved.size() == 2 && !Sub.IsSaveInProgress() && Settings == 2; }));
		EXPECT_EQ(Saved, (TArray<bool>{true, true}));
		EXPECT_EQ(Sub.GetSavegames()[0].Savegame.Data, "two");
		// Workers and main queue finish before the shutdown, so no task of theirs is still under
		// way when the subsystem goes.
		Pool.WaitUntilIdle();
		GetMainQueue().Flush();
		Instance.Shutdown();
	}
	Pool.WaitUntilIdle();
	GThreadPool = nullptr;
	// Results posted but not yet processed are thrown away, so they cannot run in a later test.
	FGameThreadTaskQueue::Get().DiscardPending();
	CloudHelper::ResetForTesting();
	GameKitHelper::ResetForTesting();
	FCloudContainerProvider::Set(nullptr);
	FGameKitPlatformProvider::Set(nullptr);
	SetMainQueueMode(EDispatchQueueMode::Pumped);
	SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
	BuildSaveEncryptionKeyFromText("");
	FApp::SetRunning(false);
}
