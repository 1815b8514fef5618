#pragma once

// A headless game instance with the Aumbra subsystem over the repository's content; the engine runs offline over a
// manual-pull output, stepped by the test, and the game thread is pumped by hand.

#include "AumbraSubsystem.h"
#include "Clock.h"
#include "Core/Async.h"
#include "Core/Threading.h"
#include "GameFramework/GameInstance.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "api/AumbraEngine.h"
#include "platform/AudioSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

class AumbraBridgeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		aumbra::GetAumbraEngine().ResetForTests();
		FPaths::SetProjectContentDir(FString(TREKWOOD_SOURCE_DIR) + "/Content/");
		FCommandLine::Set("");
		aumbra::GetAumbraEngine().SetHost(
		    aumbra::MakeManualPullHost([this](const std::shared_ptr<aumbra::ManualPullUnit>& Made) { Unit = Made; }));
	}

	void TearDown() override
	{
		if (Instance)
		{
			Instance->Shutdown();
			Instance.reset();
		}
		FGameThreadTaskQueue::Get().DiscardPending();
		FCommandLine::Set("");
		aumbra::GetAumbraEngine().ResetForTests();
	}

	UAumbraSubsystem& Start()
	{
		Instance = std::make_unique<UGameInstance>();
		Instance->AddSubsystemClass<UAumbraSubsystem>();
		Instance->Init();
		return *Instance->GetSubsystem<UAumbraSubsystem>();
	}

	// Engine steps with the output pulled after each, as the device would.
	void Step(int Count = 1)
	{
		for (int Index = 0; Index < Count; ++Index)
		{
			aumbra::GetAumbraEngine().Update();
			if (Unit)
			{
				Unit->Pull(aumbra::GetFramesPerUpdate());
			}
		}
	}

	// Pumps the game thread until the notification thread has delivered Count broadcasts, or a second has gone.
	void PumpFor(size_t Count)
	{
		for (int Round = 0; Round < 1000 && Heard.size() < Count; ++Round)
		{
			FGameThreadTaskQueue::Get().ProcessPending();
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
	}

	void Listen(UAumbraSubsystem& Subsystem)
	{
		Subsystem.OnNotificationReceived.AddLambda(
		    [this](const FString& Label, EAumbraNotificationType Type, const FString& Content)
		    { Heard.emplace_back(Label, Type, Content, IsInGameThread()); });
	}

	std::unique_ptr<UGameInstance> Instance;
	std::shared_ptr<aumbra::ManualPullUnit> Unit;
	std::vector<std::tuple<FString, EAumbraNotificationType, FString, bool>> Heard;
};
