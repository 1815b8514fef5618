// Recording with the file cache on, and building a payload with its cache save, each beside bare writes of the same
// bytes in the same run; and the save of the k-th waiting payload, whose disk flushes and renames are counted and
// whose CPU time is held against the 4th's plus the looks and renames its numbering adds, done bare, with the wall
// times printed beside it.

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "VellmarkAnalyticsDataHandler.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Every flush to disk and every rename this process asks for, whoever asks (the durable writer, the cache's folder
// flush and moves, the baselines): this program's own fsync, fdatasync and rename stand in front of the C library's
// and count.
namespace
{
	std::atomic<long> GDiskFlushes{0};
	std::atomic<long> GRenames{0};
}
extern "C" int rename(const char* From, const char* To)
{
	GRenames.fetch_add(1, std::memory_order_relaxed);
	return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, From, AT_FDCWD, To));
}
extern "C" int fsync(int Fd)
{
	GDiskFlushes.fetch_add(1, std::memory_order_relaxed);
	return static_cast<int>(::syscall(SYS_fsync, Fd));
}
extern "C" int fdatasync(int Fd)
{
	GDiskFlushes.fetch_add(1, std::memory_order_relaxed);
	return static_cast<int>(::syscall(SYS_fdatasync, Fd));
}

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

	// Writes Text as Path durably, as the cache must: a temporary written and flushed, renamed over Path, and the
	// folder flushed.
	bool WriteDurably(const std::string& Folder, const std::string& Path, const std::string& Text)
	{
		const std::string Temporary = Path + ".tmp";
		const int File = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
		if (File < 0)
		{
			return false;
		}
		bool bOk = ::write(File, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size()) && ::fsync(File) == 0;
		bOk = ::close(File) == 0 && bOk;
		bOk = bOk && std::rename(Temporary.c_str(), Path.c_str()) == 0;
		const int Dir = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		bOk = bOk && Dir >= 0 && ::fsync(Dir) == 0;
		if (Dir >= 0)
		{
			::close(Dir);
		}
		return bOk;
	}

	// Building a payload with its cache save, and the bare baseline, timed in turn on the thread's CPU clock (the
	// file writes' system time included): the payload file of the same size written durably into a folder (write,
	// flush, rename, folder flush), and an events file of the same size removed. The set-up of each (recording the
	// events, appending the lines, dropping the payload) stays outside the timed spans.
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
			const bool bWritten = WriteDurably(BareDir, Path, Text);
			std::remove(Events.c_str());
			const double End = FClock::now();
			return bWritten ? End - Start : -1.0;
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

	// The save of the k-th waiting payload: k - 1 payloads wait in the cache folder from an earlier start (each of
	// one event line), and the new one is built from EventsPerRun events. Per k: the disk flushes and renames the
	// save asked for, its medians on the thread's CPU clock and the wall clock, and the bare baseline: k - 1 files of
	// the same size each renamed one number on, highest first, as the names from 0 newest first need.
	struct FKthSave
	{
		double Flushes = 0.0;
		double Renames = 0.0;
		double CpuSeconds = 0.0;
		double WallSeconds = 0.0;
		double BareRenameSeconds = 0.0;
	};
	std::map<int, FKthSave> KthSaves;
	constexpr double FlushTargetRatio = 1.0;
	constexpr double KthTargetRatio = 1.5;

	// Thread CPU time of what any save of the k-th payload does for each waiting one, done bare: the folder listed
	// (its payload files, as the save must start from what is on disk), each file looked at, and each renamed from
	// "<n>.payload" to "<n+1>.payload", highest first. Count files of Bytes each wait in Folder.
	double BareRenames(const std::string& Folder, int Count, const std::string& Bytes)
	{
		std::filesystem::remove_all(Folder);
		std::filesystem::create_directories(Folder);
		for (int Index = 0; Index < Count; ++Index)
		{
			std::ofstream(Folder + "/" + std::to_string(Index) + ".payload", std::ios::binary) << Bytes;
		}
		const double Start = FClock::now();
		std::vector<std::string> Names;
		for (const auto& Entry : std::filesystem::directory_iterator(Folder))
		{
			Names.push_back(Entry.path().filename().string());
		}
		for (const std::string& Name : Names)
		{
			struct stat Info;
			if (::stat((Folder + "/" + Name).c_str(), &Info) != 0)
			{
				return -1.0;
			}
		}
		for (int Index = Count - 1; Index >= 0; --Index)
		{
			const std::string From = Folder + "/" + std::to_string(Index) + ".payload";
			const std::string To = Folder + "/" + std::to_string(Index + 1) + ".payload";
			if (::rename(From.c_str(), To.c_str()) != 0)
			{
				return -1.0;
			}
		}
		return FClock::now() - Start;
	}

	void BM_KthWaitingPayloadSave(benchmark::State& State)
	{
		const int K = static_cast<int>(State.range(0));
		FBenchFolder Folder;
		const TArray<FAnalyticsEventAttribute> Attributes = EventAttributes();
		const std::string Waiting = std::string(850, 'w');
		FString CacheDir;
		{
			FVellmarkAnalyticsDataHandler First;
			StartHandler(First);
			CacheDir = First.GetAnalyticsCacheDir();
		}
		std::vector<double> Cpu;
		std::vector<double> Wall;
		std::vector<double> Bare;
		long Flushes = 0;
		long Renames = 0;
		long Saves = 0;
		for (auto _ : State)
		{
			FVellmarkAnalyticsDataHandler Handler;
			std::filesystem::remove_all(*CacheDir);
			std::filesystem::create_directories(*CacheDir);
			for (int Index = 0; Index < K - 1; ++Index)
			{
				std::ofstream(std::string(*CacheDir) + "/" + std::to_string(Index) + ".payload", std::ios::binary)
				    << "bench-user\n{\"events\":[\"" << Waiting << Index << "\"]}\n2024.02.29-08.00.00";
			}
			Handler.Initialize("BenchAnalytics", CachingConfig());
			Handler.StartSession({}, "BENCHSESSION");
			Handler.SetUserID("bench-user");
			for (int Index = 0; Index < EventsPerRun; ++Index)
			{
				Handler.RecordEvent("walk", Attributes);
			}
			const long FlushesBefore = GDiskFlushes.load();
			const long RenamesBefore = GRenames.load();
			const auto WallStart = std::chrono::steady_clock::now();
			const double Start = FClock::now();
			Handler.FlushEvents();
			const double End = FClock::now();
			const auto WallEnd = std::chrono::steady_clock::now();
			Flushes += GDiskFlushes.load() - FlushesBefore;
			Renames += GRenames.load() - RenamesBefore;
			++Saves;
			Cpu.push_back(End - Start);
			Wall.push_back(std::chrono::duration<double>(WallEnd - WallStart).count());
			State.SetIterationTime(End - Start);
			if (!std::filesystem::exists(std::string(*CacheDir) + "/" + std::to_string(K - 1) + ".payload"))
			{
				State.SkipWithError("the waiting payloads did not move on");
				return;
			}
			const std::string Line = "bench-user\n{\"events\":[\"" + Waiting + "0\"]}\n2024.02.29-08.00.00";
			Bare.push_back(BareRenames(Folder.Dir + "/BareRenames", K - 1, Line));
			if (Bare.back() < 0.0)
			{
				State.SkipWithError("the bare renames failed");
				return;
			}
		}
		const FKthSave Kth{static_cast<double>(Flushes) / static_cast<double>(Saves),
		                   static_cast<double>(Renames) / static_cast<double>(Saves), TrekwoodBench::Median(Cpu),
		                   TrekwoodBench::Median(Wall), TrekwoodBench::Median(Bare)};
		KthSaves[K] = Kth;
		State.counters["fsyncs_per_save"] = Kth.Flushes;
		State.counters["renames_per_save"] = Kth.Renames;
		State.counters["bare_renames_ms"] = Kth.BareRenameSeconds * 1e3;
		State.counters["cpu_ms"] = Kth.CpuSeconds * 1e3;
		State.counters["wall_ms"] = Kth.WallSeconds * 1e3;
	}
} // namespace

BENCHMARK(BM_RecordEventsWithFileCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAppendSameLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayloadBuildAgainstBareWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_KthWaitingPayloadSave)->Arg(4)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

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
		std::printf("Payload: build with cache save %.3f ms, bare durable write %.3f ms (medians, thread CPU time); median ratio "
		            "%.2f (target %.1f: %s)\n",
		            PayloadTimes.Subject * 1e3, PayloadTimes.Bare * 1e3, PayloadTimes.Ratio, PayloadTargetRatio,
		            PayloadTimes.Ratio <= PayloadTargetRatio ? "met" : "OVER");
	}
	TrekwoodBench::ReportFigure("payload build with cache save against the bare durable write", PayloadTimes.Ratio,
	                            TrekwoodBench::EBound::AtMost, PayloadTargetRatio, PayloadTimes.Bare > 0.0);
	for (const auto& [K, Save] : KthSaves)
	{
		std::printf("Waiting payload %d: %.2f fsyncs and %.0f renames per save, %.3f ms thread CPU time, %.3f ms wall "
		            "time; its looks and renames done bare %.3f ms (medians)\n",
		            K, Save.Flushes, Save.Renames, Save.CpuSeconds * 1e3, Save.WallSeconds * 1e3,
		            Save.BareRenameSeconds * 1e3);
	}
	const bool bKth = KthSaves.count(4) && KthSaves.count(400) && KthSaves.at(4).Flushes > 0.0;
	TrekwoodBench::ReportFigure("fsyncs per save of the 400th waiting payload against the 4th",
	                            bKth ? KthSaves.at(400).Flushes / KthSaves.at(4).Flushes : 0.0,
	                            TrekwoodBench::EBound::AtMost, FlushTargetRatio, bKth);
	// Each waiting payload is looked at and moves one number on by rename, so the 400th save can cost no less than
	// the 4th plus that for 396 more. The figure is the 400th's cost over that sum, on the thread's CPU clock: it
	// says the save adds no work of its own per waiting payload beyond the renames, not that the 400th save is as
	// quick as the 4th, which the wall times printed beside it show.
	double KthExcess = 0.0;
	if (bKth)
	{
		const FKthSave& Fourth = KthSaves.at(4);
		const FKthSave& Last = KthSaves.at(400);
		KthExcess = Last.CpuSeconds / (Fourth.CpuSeconds + Last.BareRenameSeconds - Fourth.BareRenameSeconds);
	}
	TrekwoodBench::ReportFigure("CPU time of the 400th waiting payload save over the 4th's plus the renames its "
	                            "numbering needs",
	                            KthExcess, TrekwoodBench::EBound::AtMost, KthTargetRatio, bKth);
	if (bKth)
	{
		const FKthSave& Fourth = KthSaves.at(4);
		const FKthSave& Last = KthSaves.at(400);
		std::printf("Waiting payload 400 against 4, wall clock: %.3f ms against %.3f ms (%.2fx, the numbering's renames "
		            "included); the 4th waits on the disk for %.0f %% of its wall time\n",
		            Last.WallSeconds * 1e3, Fourth.WallSeconds * 1e3, Last.WallSeconds / Fourth.WallSeconds,
		            Fourth.WallSeconds > 0.0 ? 100.0 * (1.0 - Fourth.CpuSeconds / Fourth.WallSeconds) : 0.0);
	}
	return 0;
}
