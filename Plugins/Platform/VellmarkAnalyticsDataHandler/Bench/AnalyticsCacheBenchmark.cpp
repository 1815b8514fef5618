// Recording with the file cache on, and building a payload with its cache save, each beside bare writes of the same
// bytes in the same run.

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "VellmarkAnalyticsDataHandler.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
	using TrekwoodBench::FClock;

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

	// Building a payload with its cache save, and the bare baseline, timed in turn on the thread's CPU clock (the
	// file writes' system time included): the payload file of the same size written whole into a folder, and an
	// events file of the same size removed. The set-up of each (recording the events, appending the lines, dropping
	// the payload) stays outside the timed spans.
	constexpr double PayloadTargetRatio = 1.5;
	TrekwoodBench::FPairedMedians PayloadTimes;

	void BM_PayloadBuildAgainstBareWrite(benchmark::State& State)
	{
		FBenchFolder Folder;
		const TArray<FAnalyticsEventAttribute> Attributes = EventAttributes();
		FVellmarkAnalyticsDataHandler Handler;
		StartHandler(Handler);
		Handler.SetUserID("bench-user");

		const std::string BareDir = Folder.Dir + "/Bare";
		std::filesystem::create_directories(BareDir);
		const std::string Text = "bench-user\n" + std::string(EventsPerRun * 850 + 400, 'p') + "\n2024.03.01-12.30.05";
		const std::string Path = BareDir + "/0.payload";
		const std::string Events = BareDir + "/events.cache";
		const std::string EventLine = std::string(850, 'e') + "\n";

		const auto Bare = [&] {
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				std::FILE* Touch = std::fopen(Events.c_str(), "ab");
				std::fwrite(EventLine.data(), 1, EventLine.size(), Touch);
				std::fclose(Touch);
			}
			std::remove(Path.c_str());
			const double Start = FClock::now();
			FILE* File = std::fopen(Path.c_str(), "wb");
			const bool bWritten = File != nullptr && std::fwrite(Text.data(), 1, Text.size(), File) == Text.size();
			const bool bClosed = File != nullptr && std::fclose(File) == 0;
			std::remove(Events.c_str());
			const double End = FClock::now();
			return bWritten && bClosed ? End - Start : -1.0;
		};
		const auto Build = [&] {
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				Handler.RecordEvent("walk", Attributes);
			}
			const double Start = FClock::now();
			Handler.FlushEvents();
			const double End = FClock::now();
			// Switching off and on drops the payload as a delivery would, so every run builds and writes one
			// payload file of the same size into an empty folder.
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			Config.bEnabled = false;
			Handler.SetConfig(Config);
			Config.bEnabled = true;
			Handler.SetConfig(Config);
			return End - Start;
		};
		if (!TrekwoodBench::TimeInTurn(State, Bare, Build, "the bare payload file cannot be written", PayloadTimes))
		{
			return;
		}
		State.counters["bare_ms"] = PayloadTimes.Bare * 1e3;
		State.counters["build_ms"] = PayloadTimes.Subject * 1e3;
		State.counters["ratio"] = PayloadTimes.Ratio;
	}
} // namespace

BENCHMARK(BM_RecordEventsWithFileCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAppendSameLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayloadBuildAgainstBareWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	if (PayloadTimes.Bare > 0.0)
	{
		std::printf("Payload: build with cache save %.3f ms, bare write %.3f ms (medians, thread CPU time); median ratio "
		            "%.2f (target %.1f: %s)\n",
		            PayloadTimes.Subject * 1e3, PayloadTimes.Bare * 1e3, PayloadTimes.Ratio, PayloadTargetRatio,
		            PayloadTimes.Ratio <= PayloadTargetRatio ? "met" : "OVER");
	}
	TrekwoodBench::ReportFigure("payload build with cache save against the bare write", PayloadTimes.Ratio,
	                            TrekwoodBench::EBound::AtMost, PayloadTargetRatio, PayloadTimes.Bare > 0.0);
	return 0;
}
