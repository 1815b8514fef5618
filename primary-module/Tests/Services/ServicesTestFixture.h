#pragma once

// A services subsystem in a plain game instance, its port a recording one made from Script whenever a subsystem
// starts; the process-wide state and the command line are fresh for each test.

#include "RecordingServicesPort.h"
#include "Services/WGServicesSubsystem.h"

#include "EngineTestSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "GameFramework/GameInstance.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

#include <memory>

// The sample content's game database, loaded once.
inline const GameDB& SampleGameDB()
{
	static const std::unique_ptr<GameDB> Db = []
	{
		auto Made = std::make_unique<GameDB>();
		const std::string Text = ReadTextFile(FString(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json");
		EXPECT_TRUE(LoadGameDBFromJson(Text.c_str(), *Made));
		return Made;
	}();
	return *Db;
}

class FServicesPortTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		UWGServicesSubsystem::ResetProcessStateForTesting();
		FCommandLine::Set("");
		FConfigCacheIni::Get().UnloadAll();
		ResetScript();
		UWGServicesSubsystem::SetPortFactory(
		    [this](UWGServicesSubsystem&)
		    {
			    Port = std::make_shared<FRecordingServicesPort>(Script);
			    return Port;
		    });
	}
	void TearDown() override
	{
		StopInstance();
		UWGServicesSubsystem::SetPortFactory(nullptr);
		UWGServicesSubsystem::ResetProcessStateForTesting();
		FCommandLine::Set("");
		FConfigCacheIni::Get().UnloadAll();
	}
	// The Info.plist switches the remote service and the global statistics on; files go below the test's folder.
	void ResetScript()
	{
		Script = FRecordingServicesPort();
		Script.Plist["VellmarkTessel"] = "true";
		Script.Plist["GlobalStatsDownload"] = "true";
		Script.CacheRoot = Folders.Temp().Path() + "Caches";
	}
	void WriteGlobalStatsConfig(const std::string& Section)
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", "[GlobalStats]\n" + Section);
		FConfigCacheIni::Get().UnloadAll();
	}
	UWGServicesSubsystem& StartInstance()
	{
		StopInstance();
		Instance = std::make_unique<UGameInstance>();
		Instance->AddSubsystemClass<UWGServicesSubsystem>();
		Instance->Init();
		Services = Instance->GetSubsystem<UWGServicesSubsystem>();
		return *Services;
	}
	void StopInstance()
	{
		if (Instance)
		{
			Instance->Shutdown();
			Instance.reset();
		}
	}

	FScopedEngineFolders Folders;
	FRecordingServicesPort Script;
	std::shared_ptr<FRecordingServicesPort> Port;
	std::unique_ptr<UGameInstance> Instance;
	UWGServicesSubsystem* Services = nullptr;
};
