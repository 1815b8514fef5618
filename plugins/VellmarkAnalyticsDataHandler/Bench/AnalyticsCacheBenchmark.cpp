// Recording with the file cache on, and building a payload with its cache save, each beside bare writes of the same
// bytes in the same run.

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "VellmarkAnalyticsDataHandler.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
	constexpr int EventsPerRun = 1000;

	// An event line of about 850 bytes once written.
	TArray<FAnalyticsEventAttribute> EventAttributes()
	{
		return {FAnalyticsEventAttribute("category", "journey"), FAnalyticsEventAttribute("value", "42"),
		        FAnalyticsEventAttribute("route", FString(std::string(680, 'r'))),
		        FAnalyticsEventAttribute("steps", int64(12345))};
	}

	struct FBenchFolder
	{
		FBenchFolder()
		{
			char Pattern[] = "/tmp/trekwood-bench-XXXXXX";
			Dir = ::mkdtemp(Pattern);
			FPaths::SetProjectDir(FString(Dir + "/Project/"));
			FPaths::SetUserDir(FString(Dir + "/User/"));
			std::filesystem::create_directories(Dir + "/Project/Config");
			std::filesystem::create_directories(Dir + "/User");
			FConfigCacheIni::Get().UnloadAll();
			FLowLevelOutput::SetSink([](const FString&) {});
		}
		~FBenchFolder() { std::filesystem::remove_all(Dir); }
		std::string Dir;
	};

	FVellmarkAnalyticsConfig CachingConfig()
	{
		FVellmarkAnalyticsConfig Config;
		Config.bEnabled = true;
		Config.bFileCache = true;
		return Config;
	}

	void StartHandler(FVellmarkAnalyticsDataHandler& Handler)
	{
		FVellmarkAnalyticsConfig Config = CachingConfig();
		Config.bResetAnalyticsCache = true;
		Handler.Initialize("BenchAnalytics", Config);
		Handler.StartSession({}, "BENCHSESSION");
	}

	void BM_RecordEventsWithFileCache(benchmark::State& State)
	{
		FBenchFolder Folder;
		const TArray<FAnalyticsEventAttribute> Attributes = EventAttributes();
		int64 Bytes = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			FVellmarkAnalyticsDataHandler Handler;
			StartHandler(Handler);
			State.ResumeTiming();
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				Handler.RecordEvent("walk", Attributes);
			}
			State.PauseTiming();
			Bytes = static_cast<int64>(std::filesystem::file_size(*(Handler.GetAnalyticsCacheDir() + "/events.cache")));
			State.ResumeTiming();
		}
		State.counters["file_bytes"] = static_cast<double>(Bytes);
	}

	// The baseline: the same number of lines of the same size, each appended to one file by open, write, close.
	void BM_BareAppendSameLines(benchmark::State& State)
	{
		FBenchFolder Folder;
		const std::string Line = std::string(850, 'e') + "\n";
		const std::string Path = Folder.Dir + "/events.cache";
		for (auto _ : State)
		{
			State.PauseTiming();
			std::filesystem::remove(Path);
			State.ResumeTiming();
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				FILE* File = std::fopen(Path.c_str(), "ab");
				std::fwrite(Line.data(), 1, Line.size(), File);
				std::fclose(File);
			}
		}
	}

	void BM_BuildPayloadWithCacheSave(benchmark::State& State)
	{
		FBenchFolder Folder;
		const TArray<FAnalyticsEventAttribute> Attributes = EventAttributes();
		FVellmarkAnalyticsDataHandler Handler;
		StartHandler(Handler);
		Handler.SetUserID("bench-user");
		for (auto _ : State)
		{
			State.PauseTiming();
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				Handler.RecordEvent("walk", Attributes);
			}
			State.ResumeTiming();
			Handler.FlushEvents();
			State.PauseTiming();
			// Switching off and on drops the payload as a delivery would, so every run builds and writes one
			// payload file of the same size into an empty folder.
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			Config.bEnabled = false;
			Handler.SetConfig(Config);
			Config.bEnabled = true;
			Handler.SetConfig(Config);
			State.ResumeTiming();
		}
	}

	// The baseline: the payload file of the same size written whole into the folder, and the events file of the
	// same size removed.
	void BM_BareWriteSameFiles(benchmark::State& State)
	{
		FBenchFolder Folder;
		const std::string Text = "bench-user\n" + std::string(EventsPerRun * 850 + 400, 'p') + "\n2024.03.01-12.30.05";
		const std::string Path = Folder.Dir + "/0.payload";
		const std::string Events = Folder.Dir + "/events.cache";
		const std::string EventLine = std::string(850, 'e') + "\n";
		for (auto _ : State)
		{
			State.PauseTiming();
			// The events file the build empties, appended line by line as the handler's recording left it.
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				std::FILE* Touch = std::fopen(Events.c_str(), "ab");
				std::fwrite(EventLine.data(), 1, EventLine.size(), Touch);
				std::fclose(Touch);
			}
			std::remove(Path.c_str());
			State.ResumeTiming();
			FILE* File = std::fopen(Path.c_str(), "wb");
			std::fwrite(Text.data(), 1, Text.size(), File);
			std::fclose(File);
			std::remove(Events.c_str());
		}
	}
} // namespace

BENCHMARK(BM_RecordEventsWithFileCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAppendSameLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPayloadWithCacheSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWriteSameFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
