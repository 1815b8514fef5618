/*
 * Sets up and takes down what the tests share: an Info.plist with the usage text, a store factory
 * and a game instance. A test scripts Store, calls Start() to create the subsystem, makes its
 * requests, and calls Pump() to have the answers delivered. State outside the fixture, such as the
 * factory, the bundle cache and the game thread's queue, is reset after each test.
 */
#pragma once

// A game instance with the HealthKit subsystem over a scripted store, in CET, with the clock at a set instant.

#include "Core/Async.h"
#include "EngineTestSupport.h"
#include "FakeHealthStore.h"
#include "GameFramework/GameInstance.h"
#include "HealthKitSubsystem.h"
#include "Misc/TimeZone.h"
#include "VellmarkBundleUtils.h"

#include <gtest/gtest.h>

class HealthKitTest : public ::testing::Test
{
protected:
	explicit HealthKitTest(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped)
	    : Store(std::make_shared<FFakeHealthStore>(Mode))
	{
	}

	void SetUp() override
	{
		WriteInfoPlist(true);
		// Reads the member on each call, so a test can replace Store before Start().
		FHealthStoreFactory::Set([this] { return Store; });
	}
	void TearDown() override
	{
		if (Instance)
		{
			Instance->Shutdown();
			Instance.reset();
		}
		FHealthStoreFactory::Set(nullptr);
		FVellmarkBundleUtils::ResetCachesForTesting();
		FGameThreadTaskQueue::Get().DiscardPending();
	}

	void WriteInfoPlist(bool bWithHealthUsage)
	{
		WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist",
		              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>") +
		                  (bWithHealthUsage ? "<key>NSHealthShareUsageDescription</key><string>Counts your walk"
		                                      "</string>"
		                                    : "") +
		                  "</dict></plist>\n");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	UAppleHealthKitSubsystem& Start()
	{
		Instance = std::make_unique<UGameInstance>();
		Instance->AddSubsystemClass<UAppleHealthKitSubsystem>();
		Instance->Init();
		return *Instance->GetSubsystem<UAppleHealthKitSubsystem>();
	}

	// Lets every answer arrive: the store's queue, then the game thread, until both are quiet.
	void Pump()
	{
		for (int32 Round = 0; Round < 100; ++Round)
		{
			Store->Queue().Flush();
			// A game-thread task may queue new store work, so both sides must be idle. The round
			// limit ends an exchange that never settles.
			if (FGameThreadTaskQueue::Get().ProcessPending() == 0 && Store->Queue().NumPending() == 0)
			{
				return;
			}
		}
	}

	FScopedEngineFolders Folders;
	FScopedLocalTimeZone Zone{"CET"};
	std::shared_ptr<FFakeHealthStore> Store;
	std::unique_ptr<UGameInstance> Instance;
};
