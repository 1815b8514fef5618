// The save loader: LoadAllSaves over 200 container files of one user (both layouts, the older one empty) beside a
// bare loop that lists the same folder, reads each file and opens it with DecryptSave, in the same run. The last
// line gives the ratio; the loader should cost little beyond the reads and decrypts it must do.

#include "GameCenterLocalStore.h"
#include "SavegameContainer.h"

#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace
{
	constexpr int32 NumSaves = 200;
	const char* const UserKey = "bench-hiker";
	// FRatioReporter fills this during the run and main reads it afterwards, by full benchmark
	// name. The values come in the unit the benchmarks are registered with; both use milliseconds,
	// so the unit cancels in the ratio.
	std::map<std::string, double> SecondsPerRun;

	void BM_BareLoad(benchmark::State& State)
	{
		const FString Folder = GetUserSaveDir(UserKey, false);
		size_t Loaded = 0;
		for (auto _ : State)
		{
			TArray<FString> Names;
			IFileManager::Get().FindFiles(Names, Folder, "*.save");
			// Starts again on each pass, so the "saves" counter shows the files of one pass, not a
			// sum over the iterations. It should equal the counter of BM_LoadAllSaves, or the two
			// did different work.
			Loaded = 0;
			for (const FString& Name : Names)
			{
				TArray<uint8> Bytes;
				FGameCenterSavegame Savegame;
				if (FFileHelper::LoadFileToArray(Bytes, Folder + Name) && DecryptSave(Savegame, Bytes))
				{
					++Loaded;
				}
			}
			benchmark::DoNotOptimize(Loaded);
		}
		State.counters["saves"] = static_cast<double>(Loaded);
	}

	void BM_LoadAllSaves(benchmark::State& State)
	{
		size_t Loaded = 0;
		for (auto _ : State)
		{
			const FLoadSavegamesReturn Result = LoadAllSaves(UserKey);
			Loaded = Result.Savegames.size();
			benchmark::DoNotOptimize(Loaded);
		}
		State.counters["saves"] = static_cast<double>(Loaded);
	}

	class FRatioReporter : public benchmark::ConsoleReporter
	{
	public:
		void ReportRuns(const std::vector<Run>& Runs) override
		{
			for (const Run& R : Runs)
			{
				// Keeps the figure and then lets the base class print as usual. A name reported
				// twice keeps its last value.
				SecondsPerRun[R.benchmark_name()] = R.GetAdjustedRealTime();
			}
			ConsoleReporter::ReportRuns(Runs);
		}
	};
}

int main(int argc, char** argv)
{
	// mkdtemp writes the final name over the X's, so this must be a writable array. Root points
	// into it and stays in use until remove_all.
	char Template[] = "/tmp/trekwood-store-bench-XXXXXX";
	const char* Root = ::mkdtemp(Template);
	if (!Root)
	{
		std::perror("mkdtemp");
		return 1;
	}
	FPaths::SetUserDir(Root);
	BuildSaveEncryptionKeyFromText("Quillmere-Ridge7");
	const FString Folder = GetUserSaveDir(UserKey, false);
	for (int32 Index = 0; Index < NumSaves; ++Index)
	{
		FGameCenterSavegame Savegame;
		Savegame.UUID = FString::Printf("SAVE%04d", Index);
		Savegame.Version = 1;
		// 4096 copies of one letter, chosen by index: save 0 holds 'a', save 27 holds 'b'.
		Savegame.Data = FString(std::string(4096, static_cast<char>('a' + Index % 26)));
		if (WriteSaveFile(Savegame, Folder + Savegame.UUID + ".save") != ESaveFailureReason::None)
		{
			std::fprintf(stderr, "cannot write the bench saves under %s\n", Root);
			return 1;
		}
	}
	benchmark::Initialize(&argc, argv);
	benchmark::RegisterBenchmark("LocalStore/BareLoad", &BM_BareLoad)->Unit(benchmark::kMillisecond);
	benchmark::RegisterBenchmark("LocalStore/LoadAllSaves", &BM_LoadAllSaves)->Unit(benchmark::kMillisecond);
	FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	// A benchmark filter on the command line can leave either one out. count() tests for that
	// without inserting a zero entry, as operator[] would.
	if (SecondsPerRun.count("LocalStore/BareLoad") && SecondsPerRun.count("LocalStore/LoadAllSaves"))
	{
		std::printf("LoadAllSaves: %.2fx the bare list, read and decrypt of %d saves\n",
		            SecondsPerRun["LocalStore/LoadAllSaves"] / SecondsPerRun["LocalStore/BareLoad"], NumSaves);
	}
	FPaths::SetUserDir("");
	std::error_code Error;
	// The overload with an error code does not throw, so a failed clean-up does not change the
	// exit code.
	std::filesystem::remove_all(Root, Error);
	return 0;
}
