// UI particle asset load speed next to RapidJSON parsing the same texts alone. The corpus is 200 emitter assets with
// every field written out (curves of several keys on the properties, child-emitter and parameter entries), made in
// memory by the asset writer, so that nothing but the reader is timed. The load reads each text into a new asset of
// one library, the way an effect's files are read; the bare parse reads each into a document. Times are the
// benchmark thread's CPU time; the last lines give the medians and their ratio.

#include "Widget/UIParticleAssetFile.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
	using TrekwoodBench::FClock;

	// The load must stay within this many times the bare parse: the load parses each text too, and reading the
	// document into the asset costs less than parsing it again.
	constexpr double TargetRatio = 2.0;

	struct FCorpus
	{
		std::vector<std::string> Texts;
		size_t Bytes = 0;
		TrekwoodBench::FPairedMedians Times;
	};

	FCorpus& Corpus()
	{
		static FCorpus Instance;
		return Instance;
	}

	FRichCurve Curve(int32 Seed)
	{
		FRichCurve Made;
		for (int32 Key = 0; Key < 4; ++Key)
		{
			Made.AddKey(0.3f * static_cast<float>(Key), static_cast<float>((Seed * 7 + Key * 13) % 50),
			            Key % 2 ? RCIM_Constant : RCIM_Linear);
		}
		return Made;
	}

	// An asset whose properties each use another kind, so that every reader runs.
	void Fill(UUIParticleEmitterAsset& Asset, int32 Seed)
	{
		int32 Index = 0;
		Asset.VisitFields(
		    [&](const char*, auto& Field)
		    {
			    using FieldType = std::remove_cvref_t<decltype(Field)>;
			    if constexpr (std::is_same_v<FieldType, FUIParticleProperty>)
			    {
				    Field.Type = static_cast<EUIParticlePropertyType>((Seed + Index++) % 8);
				    Field.FloatCurveValue.CurveData = Curve(Seed + Index);
				    Field.FloatCurveRangeValue.Max.CurveData = Curve(Seed + Index + 1);
				    for (FRichCurve& Channel : Field.LinearColorCurveRangeValue.Min.ColorCurves)
				    {
					    Channel = Curve(Seed + Index + 2);
				    }
			    }
		    });
		Asset.ChildrenEmitters.resize(2);
		Asset.ScalarParams.resize(3);
		Asset.ScalarParams[0].ScalarParamName = "Glow";
	}

	bool Prepare(FCorpus& C)
	{
		const FUIParticleAssetLibrary Library{FString("/")};
		for (int32 Seed = 0; Seed < 200; ++Seed)
		{
			UUIParticleEmitterAsset Asset;
			Fill(Asset, Seed);
			std::string Text;
			FString Error;
			if (!WriteUIParticleEmitterAsset(Asset, Library, Text, Error))
			{
				std::fprintf(stderr, "cannot write the corpus: %s\n", *Error);
				return false;
			}
			C.Bytes += Text.size();
			C.Texts.push_back(std::move(Text));
		}
		return true;
	}

	double TimedParse(const FCorpus& C)
	{
		const double Start = FClock::now();
		for (const std::string& Text : C.Texts)
		{
			rapidjson::Document Document;
			Document.Parse<rapidjson::kParseIterativeFlag>(Text.c_str(), Text.size());
			benchmark::DoNotOptimize(&Document);
			if (Document.HasParseError())
			{
				return -1.0;
			}
		}
		return FClock::now() - Start;
	}

	double TimedLoad(const FCorpus& C)
	{
		// Made and freed outside the timed span.
		auto Library = std::make_unique<FUIParticleAssetLibrary>(FString("/nonexistent-bench-content/"));
		const double Start = FClock::now();
		for (size_t Index = 0; Index < C.Texts.size(); ++Index)
		{
			FString Error;
			if (!Library->LoadEmitterFromString(C.Texts[Index], FString("/bench/" + std::to_string(Index) + ".json"),
			                                    Error))
			{
				std::fprintf(stderr, "%s\n", *Error);
				return -1.0;
			}
		}
		return FClock::now() - Start;
	}

	void BM_LoadAgainstParse(benchmark::State& State)
	{
		FCorpus& C = Corpus();
		if (!TrekwoodBench::TimeInTurn(State, [&C] { return TimedParse(C); }, [&C] { return TimedLoad(C); },
		                               "the corpus does not parse or load", C.Times))
		{
			return;
		}
		State.counters["parse_ms"] = C.Times.Bare * 1e3;
		State.counters["load_ms"] = C.Times.Subject * 1e3;
		State.counters["ratio"] = C.Times.Ratio;
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(C.Bytes));
	}
} // namespace

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	FCorpus& C = Corpus();
	if (!Prepare(C))
	{
		return 1;
	}
	benchmark::RegisterBenchmark("UIParticleAssets/LoadAgainstParse", &BM_LoadAgainstParse)
	    ->Unit(benchmark::kMillisecond)
	    ->UseManualTime()
	    ->MinTime(2.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	if (C.Times.Bare > 0.0)
	{
		std::printf("UI particle assets: %zu files, %zu bytes: bare parse %.3f ms, load %.3f ms (medians); median "
		            "ratio %.2f (target %.1f: %s)\n",
		            C.Texts.size(), C.Bytes, C.Times.Bare * 1e3, C.Times.Subject * 1e3, C.Times.Ratio, TargetRatio,
		            C.Times.Ratio <= TargetRatio ? "within" : "OVER");
	}
	TrekwoodBench::ReportFigure("UI particle assets load against the bare parse", C.Times.Ratio,
	                            TrekwoodBench::EBound::AtMost, TargetRatio, C.Times.Bare > 0.0);
	return 0;
}
