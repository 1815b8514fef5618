/*
 * Runs the speech subsystem on a scripted platform and records the events it broadcasts. SetUp
 * installs the platform, and a test then calls Start, drives Speech and Synth, and calls Pump
 * before it looks at Events. Pump is needed because an event crosses two queues, the platform's
 * and then the game thread's.
 */
#pragma once

// A game instance with the speech subsystem over a scripted platform and its voices.

#include "Core/Async.h"
#include "FakeSpeechPlatform.h"
#include "GameFramework/GameInstance.h"
#include "SpeechSynthesisSubsystem.h"

#include <gtest/gtest.h>

class SpeechTest : public ::testing::Test
{
protected:
	// The two numbers of a voice are its gender (1 male, 2 female, 0 unspecified) and its quality
	// (1 default, 2 and 3 both reported as enhanced).
	explicit SpeechTest(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped)
	    : Platform(std::make_shared<FFakeSpeechPlatform>(Mode))
	{
		// Platform order, as the device lists them; invented identifiers.
		Platform->SetVoices({
		    {"voice.en-GB.ash", "Ash", "en-GB", 1, 1},
		    {"voice.en-US.birch", "Birch", "en-US", 2, 2},
		    {"voice.en-AU.cedar", "Cedar", "en-AU", 0, 1},
		    {"voice.en-US.dune", "Dune", "en-US", 2, 3},
		    {"voice.zh-CN.fern", "Fern", "zh-CN", 2, 1},
		    {"voice.zh-TW.grove", "Grove", "zh-TW", 1, 1},
		    {"voice.fr-FR.heath", "Heath", "fr-FR", 2, 1},
		    {"voice.x.odd", "Odd", "", 0, 1},
		});
	}
	void SetUp() override { FSpeechPlatformProvider::Set(Platform); }
	void TearDown() override
	{
		// Null when the test never called Start or has already destroyed the instance itself.
		if (Instance)
		{
			Instance->Shutdown();
			Instance.reset();
		}
		// The platform's queue goes first, since its work can post tasks to the game thread.
		Platform->Queue().Flush();
		FGameThreadTaskQueue::Get().ProcessPending();
		FSpeechPlatformProvider::Set(nullptr);
	}

	USpeechSynthesisSubsystem& Start()
	{
		Instance = std::make_unique<UGameInstance>();
		Instance->AddSubsystemClass<USpeechSynthesisSubsystem>();
		Instance->Init();
		USpeechSynthesisSubsystem& Speech = *Instance->GetSubsystem<USpeechSynthesisSubsystem>();
		Speech.OnSpeechSynthesisEvent.AddLambda([this](const FGuid& Guid, ESpeechSynthesisEvent Event)
		                                        { Events.emplace_back(Guid, Event); });
		return Speech;
	}

	void Pump()
	{
		// Work in one queue can add work to the other, so both are drained until a round finds
		// nothing; the limit ends a test that keeps posting.
		for (int32 Round = 0; Round < 100; ++Round)
		{
			Platform->Queue().Flush();
			if (FGameThreadTaskQueue::Get().ProcessPending() == 0 && Platform->Queue().NumPending() == 0)
			{
				return;
			}
		}
	}

	FFakeSpeechSynthesizer& Synth() { return *Platform->LastSynthesizer(); }

	std::shared_ptr<FFakeSpeechPlatform> Platform;
	std::unique_ptr<UGameInstance> Instance;
	TArray<std::pair<FGuid, ESpeechSynthesisEvent>> Events;
};
