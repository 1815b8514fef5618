#pragma once

// The log collector started by its module over a fresh engine configuration, its handler's lines captured, and
// test categories to log under.

#include "EngineTestSupport.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkLogCollector.h"

#include <gtest/gtest.h>

class LogCollectorTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LINK_STATIC_MODULE(VellmarkLogCollector);
		LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
		FVellmarkBundleUtils::ResetCachesForTesting();
		FCommandLine::Set("");
	}
	void TearDown() override
	{
		FModuleManager::Get().UnloadModule("VellmarkLogCollector");
		FCommandLine::Set("");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	// Starts the module over [VellmarkLogCollector] with these lines; events stay cached, and the handler names
	// each one it records.
	void Start(const std::string& Section)
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
		              "[VellmarkLogCollector]\nMaxCachedEvents=100000\nVerbose=true\n" + Section);
		FConfigCacheIni::Get().UnloadAll();
		FModuleManager::Get().UnloadModule("VellmarkLogCollector");
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
		FModuleManager::Get().LoadModule("VellmarkLogCollector");
	}

	// The "ue_log" events the handler has recorded.
	size_t Events() const
	{
		size_t Count = 0;
		for (const FString& Line : HandlerLines.GetLines())
		{
			Count += Line.Contains("Recording event ue_log") ? 1 : 0;
		}
		return Count;
	}

	FScopedEngineFolders Folders;
	FScopedLowLevelOutputCapture HandlerLines;
	FScopedLogCapture LogLines;
};
