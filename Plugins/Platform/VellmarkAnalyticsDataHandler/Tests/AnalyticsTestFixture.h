#pragma once

// One analytics instance, "TrailStats", in fresh engine folders, with a fixed clock that tests move (virtual time), a
// captured debug output and, where a test needs one, a local http.server stub as the ingestion endpoint.

#include "Core/Ticker.h"
#include "EngineTestSupport.h"
#include "Http/Http.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkBundleUtils.h"

#include <gtest/gtest.h>

#include <memory>

class AnalyticsTest : public ::testing::Test
{
protected:
	static constexpr const char* Instance = "TrailStats";

	void SetUp() override
	{
		FVellmarkBundleUtils::ResetCachesForTesting();
		FCommandLine::Set("");
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
	}
	void TearDown() override
	{
		Handler.reset();
		FCommandLine::Set("");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	// The engine configuration: [TrailStats] with Verbose on (routine lines at Display) plus Lines.
	void WriteEngineConfig(const std::string& Lines)
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
		              std::string("[") + Instance + "]\nVerbose=true\n" + Lines);
		FConfigCacheIni::Get().UnloadAll();
	}

	// Posting on, every automatic trigger off: payloads go out on FlushEvents.
	static std::string PostingConfig(const FString& Server)
	{
		return "Enabled=true\nPosting=true\nAnalyticsServerAddress=" + Server.ToStdString() + "\n";
	}

	FVellmarkAnalyticsDataHandler& Start(const FVellmarkAnalyticsConfig& Config = FVellmarkAnalyticsConfig())
	{
		Handler = std::make_unique<FVellmarkAnalyticsDataHandler>();
		Handler->Initialize(Instance, Config);
		return *Handler;
	}

	int CountLines(const std::string& Part) const
	{
		int Count = 0;
		for (const FString& Line : Output.GetLines())
		{
			Count += Line.ToStdString().find(Part) != std::string::npos ? 1 : 0;
		}
		return Count;
	}

	// Answers the handler has logged: deliveries, refusals and silences.
	int Answers() const
	{
		return CountLines("Response [") + CountLines("Bad response [") + CountLines("No response from the server");
	}

	bool WaitForAnswers(int Count, double Seconds = 10.0)
	{
		return PumpFramesUntil([&] { return Answers() >= Count; }, Seconds, 0.0f);
	}

	// Moves virtual time on by whole seconds, one frame a second, letting requests finish in between.
	void AdvanceSeconds(int Seconds)
	{
		for (int Second = 0; Second < Seconds; ++Second)
		{
			Clock.Advance(FTimespan::FromSeconds(1.0));
			FTicker::GetCoreTicker().Tick(1.0f);
			PumpFramesUntil([] { return FHttpModuleIdle(); }, 5.0, 0.0f);
		}
	}

	static bool FHttpModuleIdle() { return FHttpModule::Get().NumActiveRequests() == 0; }

	FString CacheFile(const char* Name) { return Handler->GetAnalyticsCacheDir() + "/" + Name; }

	FScopedEngineFolders Folders;
	FFixedDateTimeClock Clock{FDateTime(2024, 3, 1, 12, 30, 5)};
	FScopedDateTimeClock ClockGuard{Clock};
	FScopedLowLevelOutputCapture Output;
	std::unique_ptr<FVellmarkAnalyticsDataHandler> Handler;
};
