/*
 * Gives each test its own centre, helper and game instance, and moves work along only when asked.
 * SetUp puts the centre in place and drops the old helper, so the next one is made over it; Start
 * brings up the subsystem and pumps once, which registers the helper's callback. TearDown shuts
 * down first, then drains what is left.
 */
#pragma once

// A game instance with the notification subsystem over a scripted centre, with pumped main and centre queues.

#include "Core/Async.h"
#include "Core/DispatchQueue.h"
#include "EngineTestSupport.h"
#include "FakeUserNotificationCenter.h"
#include "GameFramework/GameInstance.h"
#include "NotificationHelper.h"
#include "NotificationSubsystem.h"

#include <gtest/gtest.h>

class LocalNotificationTest : public ::testing::Test
{
protected:
	explicit LocalNotificationTest(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped)
	    : Center(std::make_shared<FFakeUserNotificationCenter>(Mode))
	    , QueueMode(Mode)
	{
	}
	void SetUp() override
	{
		SetMainQueueMode(QueueMode);
		FUserNotificationCenterProvider::Set(Center);
		NotificationHelper::ResetForTesting();
	}
	void TearDown() override
	{
		if (Instance)
		{
			Instance->Shutdown();
			Instance.reset();
		}
		Pump();
		NotificationHelper::ResetForTesting();
		FUserNotificationCenterProvider::Set(nullptr);
		SetMainQueueMode(EDispatchQueueMode::Pumped);
		FGameThreadTaskQueue::Get().DiscardPending();
	}

	UAppleNotificationSubsystem& Start()
	{
		Instance = std::make_unique<UGameInstance>();
		Instance->AddSubsystemClass<UAppleNotificationSubsystem>();
		Instance->Init();
		UAppleNotificationSubsystem& Subsystem = *Instance->GetSubsystem<UAppleNotificationSubsystem>();
		Pump();
		return Subsystem;
	}

	// Loops because one queue's work can feed another; the 100 rounds bound work that keeps
	// posting more.
	void Pump()
	{
		for (int32 Round = 0; Round < 100; ++Round)
		{
			GetMainQueue().Flush();
			Center->Queue().Flush();
			if (FGameThreadTaskQueue::Get().ProcessPending() == 0 && GetMainQueue().NumPending() == 0 &&
			    Center->Queue().NumPending() == 0)
			{
				return;
			}
		}
	}

	std::shared_ptr<FFakeUserNotificationCenter> Center;
	EDispatchQueueMode QueueMode;
	std::unique_ptr<UGameInstance> Instance;
};
