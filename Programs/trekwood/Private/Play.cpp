// `trekwood play`: one journey (or --runs of them) on a content folder, from set-up to its end, played by the
// headless player through the game mode; the log, the summary and the exit code say what happened.

#include "Play.h"

#include "OutputFile.h"
#include "Sim.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/HeadlessJourney.h"
#include "Misc/FileHelper.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveTextFile.h"
#include "StringTables/StringTableLists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <limits>
#include <string>
#include <unistd.h>

namespace Trekwood
{
	namespace
	{
		constexpr int ExitFailure = 1, ExitContent = 3, ExitStuck = 4;
		constexpr const char* SaveFileName = "GameSave.json";
		constexpr const char* StopFileName = "stop.json";
		/**
		 * The stall detector's floor at travel scale 1: above the longest stretch a moving run goes without a change
		 * it watches (the auto-player's pauses of 150 frames, and a slow wagon's whole mile on the trail). A slower
		 * travel scale stretches the mile by its inverse.
		 */
		constexpr uint64 MinStallFrames = 3000;

		/** Held at the largest count when a slow enough scale stretches the mile past what a count holds. */
		uint64 StallFloor(float TravelScale)
		{
			const double Frames = std::ceil(double(MinStallFrames) / std::min(1.0, double(TravelScale)));
			// 2^64 is exactly a double; anything from it on does not convert.
			return Frames < 18446744073709551616.0 ? uint64(Frames) : std::numeric_limits<uint64>::max();
		}

		template <typename T>
		T Number(const FParsedArgs& Args, const char* Name, T Default, T Min)
		{
			return NumberOption<T>(Args, Name, Default, {Min, std::numeric_limits<T>::max()});
		}

		/** The save through the game's save-file writer: a damaged or newer save is kept before it is replaced. */
		bool KeepSaveText(const std::filesystem::path& Path, const FString& Text, const GameDB& Db,
		                  const FEventDatabase& Events)
		{
			FSaveFileWriteReport Report;
			// The save folder is made at the start: a link into a folder that is not there is refused, not followed.
			if (!WriteSaveTextToFile(Text, FString(Path.string()), Db, Events, Report, /*bMakeFolders=*/false))
			{
				std::fprintf(stderr, "trekwood: play: %s%s\n", Report.bReplaced ? "" : "save not written: ",
				             *Report.Error);
				return false;
			}
			if (!Report.BackupPath.IsEmpty())
			{
				std::fprintf(stderr, "trekwood: play: the old save read as %s; kept as %s\n",
				             LoadResultName(Report.OldResult), *Report.BackupPath);
			}
			return true;
		}

		/** The stop's file, written whole or not at all as every file of the engine's writer. */
		bool KeepStopText(const std::filesystem::path& Path, const std::string& Text)
		{
			FString Why;
			if (!FFileHelper::SaveStringToFile(FString(Text), FString(Path.string()),
			                                   EEncodingOptions::ForceUTF8WithoutBOM, &Why, /*bMakeFolders=*/false))
			{
				std::fprintf(stderr, "trekwood: play: the stop is not kept: %s\n", *Why);
				return false;
			}
			return true;
		}


		int ExitCodeOf(const FHeadlessJourneyResult& Result)
		{
			switch (Result.End)
			{
			case EHeadlessJourneyEnd::Complete:
				return Result.CompleteState == ECompleteState::Success && !Result.bStopMissed ? 0 : ExitFailure;
			case EHeadlessJourneyEnd::Stopped:
				return 0;
			case EHeadlessJourneyEnd::Stuck:
			case EHeadlessJourneyEnd::Timeout:
				return ExitStuck;
			case EHeadlessJourneyEnd::StartFailed:
			case EHeadlessJourneyEnd::SaveFailed:
				return ExitContent;
			}
			return ExitFailure;
		}

		void PrintSummary(const FHeadlessJourneyResult& Result, bool bJson, std::FILE* Out)
		{
			if (bJson)
			{
				std::fprintf(Out, "%s\n", HeadlessJourneySummaryJson(Result).c_str());
				return;
			}
			std::string Route;
			for (const std::string& Location : Result.Locations)
			{
				Route += (Route.empty() ? "" : " > ") + Location;
			}
			std::string Party;
			for (const FHeadlessPartyMember& Member : Result.Party)
			{
				Party += (Party.empty() ? "" : ", ") + (Member.Name.empty() ? std::string("?") : Member.Name) +
				         (Member.bAlive ? "" : " (dead)");
			}
			// The run seed is the run state's, not --seed: say where it comes from.
			const std::string From = Result.bResumed ? "the save's"
			                         : Result.StartSeed == Result.Seed
			                             ? "seed " + std::to_string(Result.Seed) + " XOR 0x4DD"
			                             : "the contract's seed " + std::to_string(Result.StartSeed) + " XOR 0x4DD";
			std::fprintf(Out, "Journey (run seed %u, %s): %s, %u days from %s to %s, %llu steps, score %d\n",
			             Result.RunSeed, From.c_str(), HeadlessJourneyStatusName(Result), Result.Days,
			             Result.StartDate.c_str(), Result.EndDate.c_str(), static_cast<unsigned long long>(Result.Steps),
			             Result.Score.empty() ? 0 : Result.Score.back().second);
			std::fprintf(Out, "Route: %s\nParty: %s\n", Route.c_str(), Party.c_str());
		}
	}

	int RunPlay(const FParsedArgs& Args)
	{
		ExpectPositionals(Args, 0);
		FHeadlessJourneyOptions Options;
		Options.Seed = NumberOption<uint32>(Args, "seed", 1, PlaySeeds);
		Options.MaxDays = Number<uint64>(Args, "max-days", Options.MaxDays, 1);
		Options.MaxSteps = Number<uint64>(Args, "max-steps", Options.MaxSteps, 1);
		Options.StopAtLocation = Args.Has("stop-at-location") ? Number<uint32>(Args, "stop-at-location", 0, 1) : 0;
		const uint32 Runs = Number<uint32>(Args, "runs", 1, 1);
		if (uint64(Options.Seed) + Runs - 1 > PlaySeeds.Max)
		{
			throw FUsageError("--runs " + std::to_string(Runs) + " from seed " + std::to_string(Options.Seed) +
			                  " would pass seed " + std::to_string(PlaySeeds.Max));
		}
		Options.bZen = Args.Has("zen");
		if (const std::optional<std::string> Scale = Args.Get("travel-scale"))
		{
			float Value = 0.0f;
			if (!ParseWholeText(*Scale, Value) || !(Value > 0.0f && Value <= 200.0f))
			{
				throw FUsageError("--travel-scale takes a number above 0 and at most 200, not '" + *Scale + "'");
			}
			Options.TravelScale = Value;
		}
		const uint64 MinStall = StallFloor(Options.TravelScale);
		if (!Args.Has("stall-frames"))
		{
			Options.StallFrames = std::max(Options.StallFrames, MinStall);
		}
		else if (MinStall == std::numeric_limits<uint64>::max())
		{
			// No count is enough: the stall guard stays off, and --max-steps and --max-days bound the run.
			throw FUsageError("--stall-frames cannot be given at --travel-scale " + *Args.Get("travel-scale") +
			                  ": a slow wagon's mile takes more frames than the guard counts");
		}
		else if ((Options.StallFrames = ParseSimNumber<uint64>(Args, "stall-frames", Options.StallFrames)) < MinStall)
		{
			throw FUsageError("--stall-frames must be at least " + std::to_string(MinStall) +
			                  (Options.TravelScale < 1.0f ? " at --travel-scale " + *Args.Get("travel-scale") +
			                                                    " (a slow wagon's mile takes that many frames)"
			                                              : std::string()));
		}
		if (const std::optional<std::string> Clock = Args.Get("clock"))
		{
			if (!FDateTime::ParseIso8601(Clock->c_str(), Options.Clock))
			{
				throw FUsageError("--clock takes an ISO 8601 time, not '" + *Clock + "'");
			}
		}
		const std::optional<std::string> Contract = Args.Get("contract");
		const std::optional<std::string> SaveDir = Args.Get("save-dir");
		if (Args.Has("stop-at-location") && (!SaveDir || Options.bZen))
		{
			throw FUsageError("--stop-at-location needs --save-dir and a run that saves (not --zen)");
		}
		if (Runs > 1 && (Args.Has("log") || Args.Has("load") || Args.Has("stop-at-location")))
		{
			throw FUsageError("--runs plays fresh journeys: it takes no --log, --load or --stop-at-location");
		}
		if (Args.Has("contract") && Options.bZen)
		{
			throw FUsageError("--contract launches the contract's own journey: it takes no --zen");
		}
		if (Args.Has("load") && Options.bZen)
		{
			throw FUsageError("--zen runs start fresh: it takes no --load");
		}
		const bool bJson = Args.Has("json");
		const bool bQuiet = Args.Has("quiet");
		const bool bProgress = !bQuiet && (Args.Has("progress") || isatty(STDERR_FILENO));

		auto Db = std::make_unique<GameDB>();
		auto Events = std::make_unique<FEventDatabase>();
		if (const int Code = LoadSimContent(Args, *Db, *Events, Options.Scenario))
		{
			return Code;
		}

		// The names and texts the run shows come from the content's string tables.
		RegisterStringTableLists(FString(ResolveContentDir(Args)));
		if (Contract)
		{
			uint32 Row = 0;
			if (!FindContractsRowIndex(*Db, Contract->c_str(), Row))
			{
				throw FUsageError("no contract '" + *Contract + "' in the game database");
			}
			Options.Contract = *Contract;
			FDateTime Earliest;
			FDateTime::ParseIso8601(EarliestContractClock, Earliest);
			if (Options.Clock < Earliest)
			{
				throw FUsageError("--contract " + *Contract + " takes a --clock from " + EarliestContractClock +
				                  " on: the contract calendar starts in 2020");
			}
		}
		if (const std::optional<std::string> Load = Args.Get("load"))
		{
			std::string Text;
			std::string Why;
			if (!ReadInputFile(*Load, Text, Why))
			{
				return FailContent("Failed to init simulation: " + Why);
			}
			std::string Error;
			if (ReadHeadlessStop(Text, Options.LoadText, Options.StopState, Error))
			{
				if (!Error.empty())
				{
					return FailContent("Failed to init simulation: " + Error);
				}
				Options.bHasStopState = true;
			}
			else
			{
				Options.LoadText = FString(Text);
			}
			if (Options.LoadText.IsEmpty())
			{
				return FailContent("Failed to init simulation: " + InputFileName(*Load) + " is empty");
			}
		}

		std::filesystem::path Saves;
		std::unique_ptr<FSaveFileLock> SaveHold;
		if (SaveDir)
		{
			Saves = *SaveDir;
			std::error_code Error;
			std::filesystem::create_directories(Saves, Error);
			std::error_code Kind;
			if (!std::filesystem::is_directory(Saves, Kind))
			{
				const std::string Why = Error                               ? Error.message()
				                        : std::filesystem::exists(Saves, Kind) ? "it is a file, not a folder"
				                                                               : "it is not there after making it";
				return FailContent("cannot make the save folder '" + *SaveDir + "': " + Why);
			}
			// The run holds its save from here to its end, autosaves and all: a second run into the folder waits for
			// it, or ends saying who holds it, rather than writing over its journey.
			SaveHold = std::make_unique<FSaveFileLock>(FString((Saves / SaveFileName).string()));
			if (!SaveHold->IsHeld())
			{
				return FailContent(SaveHold->Error().ToStdString());
			}
			Options.KeepSave = [Saves, &Db, &Events](const FString& Text) {
				return KeepSaveText(Saves / SaveFileName, Text, *Db, *Events);
			};
			Options.KeepStop = [Saves](const FString& Text, const FHeadlessStopState& State) {
				return KeepStopText(Saves / StopFileName, WriteHeadlessStop(Text, State));
			};
		}

		// Opened once the options, the content and the save to resume have read, so none of their failures touches
		// an old log.
		// The log is the journey's lines; on standard output, what the run says of itself goes to stderr.
		FOutputFile Log;
		const std::optional<std::string> LogName = Args.Get("log");
		std::FILE* Summary = stdout;
		if (LogName)
		{
			if (const int Code = Log.OpenOrReport(*LogName, "play: "))
			{
				return Code;
			}
			Options.WriteLog = [&Log](std::string_view Line)
			{
				if (Log.Write(Line))
				{
					Log.Write("\n", 1);
				}
			};
			Summary = Log.IsStandardOutput() ? stderr : stdout;
		}
		if (bProgress)
		{
			Options.Progress = [](uint32 Day, std::string_view Location, float Share) {
				std::fprintf(stderr, "\rday %u, %.*s, %3.0f%% of the route   ", Day, int(Location.size()),
				             Location.data(), double(std::clamp(Share, 0.0f, 1.0f) * 100.0f));
				std::fflush(stderr);
			};
		}

		int Worst = 0;
		uint32 Counts[3] = {}; // succeeded or stopped, failed, stuck or over a limit
		const uint32 FirstSeed = Options.Seed;
		for (uint32 Run = 0; Run < Runs; ++Run)
		{
			Options.Seed = FirstSeed + Run;
			const FHeadlessJourneyResult Result = PlayHeadlessJourney(*Db, *Events, Options);
			if (bProgress)
			{
				std::fprintf(stderr, "\n");
			}
			const int Code = ExitCodeOf(Result);
			if (LogName)
			{
				// A run that never began leaves the old log; one that did keeps its lines, up to a failed save too.
				if (Result.End == EHeadlessJourneyEnd::StartFailed)
				{
					Log.Discard();
				}
				else if (!Log.Close())
				{
					if (Code == ExitContent)
					{
						Fail(Result.Message);
					}
					return FailContent("play: the log is not written: " + Log.Error());
				}
			}
			if (Code == ExitContent)
			{
				return FailContent(Result.Message);
			}
			if (Code == ExitStuck || Result.bStopMissed)
			{
				std::fprintf(stderr, "trekwood: play (seed %u): %s\n", Options.Seed, Result.Message.c_str());
			}
			Worst = std::max(Worst, Code);
			++Counts[Code == 0 ? 0 : Code == ExitFailure ? 1 : 2];
			if (!bQuiet)
			{
				if (Runs > 1 && !bJson)
				{
					std::printf("seed %u: ", Options.Seed);
				}
				PrintSummary(Result, bJson, Summary);
			}
		}
		if (Runs > 1 && !bQuiet)
		{
			if (bJson)
			{
				std::printf("{\"runs\":%u,\"succeeded\":%u,\"failed\":%u,\"stuck\":%u}\n", Runs, Counts[0], Counts[1],
				            Counts[2]);
			}
			else
			{
				std::printf("%u journeys: %u succeeded, %u failed, %u stuck or over a limit\n", Runs, Counts[0],
				            Counts[1], Counts[2]);
			}
		}
		return Worst;
	}
}
