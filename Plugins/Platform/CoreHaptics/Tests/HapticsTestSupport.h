#pragma once

// A game instance with the haptics subsystem over a scripted platform, and pattern files written by Python's json in
// the content's haptics folder and in Documents.

#include "CoreHapticsSubsystem.h"
#include "EngineTestSupport.h"
#include "FakeHapticsPlatform.h"
#include "GameFramework/GameInstance.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

class HapticsTest : public ::testing::Test
{
protected:
	explicit HapticsTest(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped)
	    : Platform(std::make_shared<FFakeHapticsPlatform>(Mode))
	    , QueueMode(Mode)
	{
	}
	void SetUp() override
	{
		SetMainQueueMode(QueueMode);
		FHapticsPlatformProvider::Set(Platform);
	}
	void TearDown() override
	{
		if (Instance)
		{
			Instance->Shutdown();
			Instance.reset();
		}
		FHapticsPlatformProvider::Set(nullptr);
		SetMainQueueMode(EDispatchQueueMode::Pumped);
	}

	FString ContentDir() const { return Folders.ProjectDir() + "Bundle/cookeddata/thetrekwood/content/haptics/"; }

	// An AHAP pattern naming itself in its metadata, padded with Count events.
	void WritePattern(const FString& Path, const std::string& Project, int32 Count = 1)
	{
		RunPython("import json, os\npath = r'''" + std::string(*Path) + "'''\nos.makedirs(os.path.dirname(path), "
		          "exist_ok=True)\nevents = [{'Event': {'Time': i * 0.1, 'EventType': 'HapticTransient', "
		          "'EventParameters': [{'ParameterID': 'HapticIntensity', 'ParameterValue': 0.8}]}} for i in range(" +
		          std::to_string(Count) + ")]\njson.dump({'Version': 1.0, 'Metadata': {'Project': '" + Project +
		          "'}, 'Pattern': events}, open(path, 'w'))\n");
	}

	UCoreHapticsSubsystem& Start()
	{
		Instance = std::make_unique<UGameInstance>();
		Instance->AddSubsystemClass<UCoreHapticsSubsystem>();
		Instance->Init();
		return *Instance->GetSubsystem<UCoreHapticsSubsystem>();
	}

	HapticHandler& Handler() { return Instance->GetSubsystem<UCoreHapticsSubsystem>()->GetPlatformHandler()->Handler(); }

	// The engine starts one second after start-up; then streams and engine answers run until both queues are quiet.
	void Pump()
	{
		GetMainQueue().Advance(FTimespan::FromSeconds(1));
		for (int32 Round = 0; Round < 1000; ++Round)
		{
			Platform->EngineQueue().Flush();
			GetMainQueue().Flush();
			if (GetMainQueue().NumPending() == 0 && Platform->EngineQueue().NumPending() == 0)
			{
				return;
			}
		}
	}

	FScopedEngineFolders Folders;
	std::shared_ptr<FFakeHapticsPlatform> Platform;
	EDispatchQueueMode QueueMode;
	std::unique_ptr<UGameInstance> Instance;
};
