// The mixer with 1, 16 and 64 media voices: mono 22050 Hz media pre-decoded into the media cache, every voice at
// its own pitch ratio in 0.9 to 1.1 (so every voice resamples), positioned around the listener with an attenuation
// preset and a spread, mixed into a stereo bus at 44100 Hz in 16 ms updates.
//
// Each iteration times, in turn on the thread's CPU clock: a bare loop doing the same work for N voices (16.16
// linear interpolation, two pan gains, summing into a stereo block), the engine with no voice, and the engine
// with N voices. It reports times real time, the cost per voice (engine with N minus with none, over N) against
// the bare loop's, their ratio, and the allocations per block after warm-up (operator new and the C heap), over
// every call the benchmark library makes for the count.
//
// Target, as ratios in the same run: with 64 voices the engine's cost is at most 3x the bare loop's, and no block
// allocates. The summary after the table says whether the run meets it.
//
// The reverb: the same 64 voices each sending into a reverb lane that runs the multi-effect (the sample room: 10 m,
// 1.5 s, 8 direct and 8 diffuse reflections, 20 ms pre-delay; 4 lines), timed the same way; target, in the same
// run: at most 2x the 64 voices without sends and lane, and no block allocates. The two are timed in turn, piece
// by piece, on one engine (the plain voices in a second scene, whose idle lane receives nothing), so that a swing
// of the machine's load moves both; the ratio is the median of the pieces' ratios. Beside it, the multi-effect's own
// cost per block for 2, 3 and 4 lines in stereo and 5.1, against a bare pass that copies the block.

#define TREKWOOD_COUNT_C_HEAP 1
#include "HAL/AllocationCounter.h"

#include "BenchSupport.h"
#include "VoiceRig.h"
#include "dsp/MultiEffect.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace
{
	using namespace aumbra;
	using namespace aumbra::bench;

	// Blocks per timed piece, so that a piece is long against the clock's grain.
	constexpr int BlocksPerPiece = 8;
	constexpr double BlockSeconds = double(BlockFrames) / MixRate;
	constexpr int WarmUpBlocks = int(10.0 * VoiceMediaFrames / VoiceMediaRate / BlockSeconds);

	struct Figures
	{
		double EngineSeconds = 0.0;
		double EmptySeconds = 0.0;
		double BareSeconds = 0.0;
		double Ratio = 0.0;
		double AllocationsPerBlock = 0.0;
		// Over every call for the count after the rig's warm-up, not only the last one the library reports.
		uint64_t Allocations = 0;
		uint64_t Blocks = 0;
	};

	std::map<int, Figures>& MixerFigures()
	{
		static std::map<int, Figures> Collected;
		return Collected;
	}

	// The bare loop: what the engine's voices do, with nothing around it.
	class BareVoices
	{
	public:
		explicit BareVoices(int Count)
		    : Left(BlockFrames), Right(BlockFrames)
		{
			Media.resize(VoiceMediaFrames + 1);
			for (uint32_t Frame = 0; Frame < VoiceMediaFrames; ++Frame)
			{
				Media[Frame] = VoiceSample(Frame);
			}
			Media[VoiceMediaFrames] = Media[0];
			for (int Index = 0; Index < Count; ++Index)
			{
				const double Step = double(VoicePitchRatio(Index, Count)) * VoiceMediaRate / MixRate;
				Voices.push_back({uint64_t(0), uint32_t(Step * 65536.0), 0.6f + 0.01f * float(Index % 8), 0.4f});
			}
		}

		void Block()
		{
			std::fill(Left.begin(), Left.end(), 0.0f);
			std::fill(Right.begin(), Right.end(), 0.0f);
			const uint64_t Wrap = uint64_t(VoiceMediaFrames) << 16;
			for (Voice& Each : Voices)
			{
				const float* Samples = Media.data();
				uint64_t At = Each.Position;
				for (uint32_t Frame = 0; Frame < BlockFrames; ++Frame)
				{
					const uint64_t Index = At >> 16;
					const float Fraction = float(At & 0xFFFF) * (1.0f / 65536.0f);
					const float Sample = Samples[Index] + Fraction * (Samples[Index + 1] - Samples[Index]);
					Left[Frame] += Each.Left * Sample;
					Right[Frame] += Each.Right * Sample;
					At += Each.Step;
					if (At >= Wrap)
					{
						At -= Wrap;
					}
				}
				Each.Position = At;
			}
			benchmark::DoNotOptimize(Left.data());
			benchmark::DoNotOptimize(Right.data());
		}

	private:
		struct Voice
		{
			uint64_t Position;
			uint32_t Step;
			float Left;
			float Right;
		};
		std::vector<float> Media;
		std::vector<Voice> Voices;
		std::vector<float> Left;
		std::vector<float> Right;
	};

	template <typename Work>
	double TimePiece(Work&& Run)
	{
		const double Start = TrekwoodBench::FClock::now();
		for (int Block = 0; Block < BlocksPerPiece; ++Block)
		{
			Run();
		}
		return (TrekwoodBench::FClock::now() - Start) / BlocksPerPiece;
	}

	// The rig of one voice count and, beside it on the same engine, a scene with the bus graph and no emitter,
	// which stands for "no voice".
	struct KeptRig
	{
		std::unique_ptr<VoiceRig> Rig;
		SoundScenePtr Empty;
		std::shared_ptr<BlockSink> Sink = MakeEngineObject<BlockSink>();
		void StepEmpty()
		{
			Empty->Update();
			Empty->Render(*Sink);
			Empty->FinishBusPass();
		}
	};
	std::unique_ptr<KeptRig> Kept;
	int KeptCount = -1;

	void ReleaseRig()
	{
		if (Kept)
		{
			Kept->Sink->Last.reset();
			Kept->Empty.reset();
		}
		Kept.reset();
		KeptCount = -1;
	}

	void BM_MixerVoices(benchmark::State& State)
	{
		const int Count = int(State.range(0));
		// The engine-wide objects are process-wide: one rig at a time, kept while the benchmark library calls this
		// function again for the same count, so that its warm-up is done once.
		if (KeptCount != Count)
		{
			ReleaseRig();
			Kept = std::make_unique<KeptRig>();
			Kept->Rig = std::make_unique<VoiceRig>(Count);
			KeptCount = Count;
			if (Kept->Rig->IsReady())
			{
				Kept->Empty = SoundScene::Create(2, 2000, std::make_shared<OutputFormat>(*Kept->Rig->GetScene()->GetOutputFormat()));
				// Past a few loops of the media, so that the pool holds every buffer the sources and resamplers use.
				for (int Block = 0; Block < WarmUpBlocks; ++Block)
				{
					Kept->Rig->Step();
					Kept->StepEmpty();
				}
			}
		}
		VoiceRig* Rig = Kept->Rig.get();
		if (!Rig->IsReady())
		{
			State.SkipWithError("the voice rig could not be set up");
			return;
		}
		BareVoices Bare(Count);
		for (int Block = 0; Block < 50; ++Block)
		{
			Bare.Block();
		}
		// The empty scene: the same rig's scene with its emitters' voices paused is not the same work, so a
		// second scene with the bus graph and no emitters stands for "no voice".
		const auto StepEmpty = [] { Kept->StepEmpty(); };
		std::vector<double> Engine;
		std::vector<double> None;
		std::vector<double> Bares;
		std::vector<double> Ratios;
		uint64_t Allocations = 0;
		uint64_t Blocks = 0;
		for (auto _ : State)
		{
			const double BareSeconds = TimePiece([&] { Bare.Block(); });
			const double EmptySeconds = TimePiece(StepEmpty);
			const uint64_t Before = AllocationCounter::Get();
			const double EngineSeconds = TimePiece([&] { Rig->Step(); });
			Allocations += AllocationCounter::Get() - Before;
			Blocks += BlocksPerPiece;
			State.SetIterationTime(EngineSeconds * BlocksPerPiece);
			Engine.push_back(EngineSeconds);
			None.push_back(EmptySeconds);
			Bares.push_back(BareSeconds);
			Ratios.push_back(std::max(EngineSeconds - EmptySeconds, 0.0) / BareSeconds);
		}
		Figures Made;
		Made.EngineSeconds = TrekwoodBench::Median(Engine);
		Made.EmptySeconds = TrekwoodBench::Median(None);
		Made.BareSeconds = TrekwoodBench::Median(Bares);
		Made.Ratio = TrekwoodBench::Median(Ratios);
		Figures& Earlier = MixerFigures()[Count];
		Made.Allocations = Earlier.Allocations + Allocations;
		Made.Blocks = Earlier.Blocks + Blocks;
		Made.AllocationsPerBlock = Made.Blocks ? double(Made.Allocations) / double(Made.Blocks) : 0.0;
		Earlier = Made;
		State.counters["engine_x_realtime"] = BlockSeconds / Made.EngineSeconds;
		State.counters["bare_x_realtime"] = BlockSeconds / Made.BareSeconds;
		State.counters["engine_us_per_voice"] = (Made.EngineSeconds - Made.EmptySeconds) / Count * 1e6;
		State.counters["bare_us_per_voice"] = Made.BareSeconds / Count * 1e6;
		State.counters["ratio_to_bare"] = Made.Ratio;
		State.counters["allocs_per_block"] = Made.AllocationsPerBlock;
	}
	BENCHMARK(BM_MixerVoices)->Arg(1)->Arg(16)->Arg(64)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

	// The sample room's settings map with N lines.
	std::string RoomSettings(int Lines)
	{
		const auto M = [](const char* Key, double Value) {
			char Text[96];
			std::snprintf(Text, sizeof(Text), "\"%s\": %g", Key, Value);
			return std::string(Text);
		};
		return "{" + M(KeyText::ReverbLineCount, Lines) + ", " + M(KeyText::ReverbRoomSize, 10) + ", " +
		       M(KeyText::ReverbDecayTime, 1.5) + ", " + M(KeyText::ReverbReflectionsOn, 1) + ", " +
		       M(KeyText::ReverbReflectionCount, 8) + ", " + M(KeyText::ReverbDiffuseCount, 8) + ", " +
		       M(KeyText::ReverbReflectionSpacing, 1) + ", " + M(KeyText::ReverbDiffuseSpacing, 1) + ", " +
		       M(KeyText::ReverbReflectionWindow, 0.08) + ", " + M(KeyText::ReverbPreDelay, 20) + ", " +
		       M(KeyText::ReverbLateGain, 0) + ", " + M(KeyText::ReverbReflectionsGain, 0) + "}";
	}

	// Filled by BM_MixerReverbBus: the 64 voices with sends and the reverb lane; Ratio against the plain twin
	// timed in turn with it, EmptySeconds the twin's own time.
	Figures ReverbFigures;
	bool bReverbMeasured = false;

	void BM_MixerReverbBus(benchmark::State& State)
	{
		ReleaseRig();
		VoiceRig Rig(64, 0.9f, 1.1f, RoomSettings(4), LayoutStereo, true);
		if (!Rig.IsReady() || !Rig.HasPlainTwin())
		{
			State.SkipWithError("the voice rig with the reverb lane could not be set up");
			return;
		}
		for (int Block = 0; Block < WarmUpBlocks; ++Block)
		{
			Rig.Step();
			Rig.StepPlain();
		}
		std::vector<double> Engine;
		std::vector<double> Twin;
		std::vector<double> Ratios;
		uint64_t Allocations = 0;
		uint64_t Blocks = 0;
		bool bPlainFirst = true;
		for (auto _ : State)
		{
			// Which goes first alternates, so that neither always follows the other's cache state.
			const uint64_t Before = AllocationCounter::Get();
			double PlainSeconds = bPlainFirst ? TimePiece([&] { Rig.StepPlain(); }) : 0.0;
			const double EngineSeconds = TimePiece([&] { Rig.Step(); });
			if (!bPlainFirst)
			{
				PlainSeconds = TimePiece([&] { Rig.StepPlain(); });
			}
			bPlainFirst = !bPlainFirst;
			Allocations += AllocationCounter::Get() - Before;
			Blocks += 2 * BlocksPerPiece;
			State.SetIterationTime(EngineSeconds * BlocksPerPiece);
			Engine.push_back(EngineSeconds);
			Twin.push_back(PlainSeconds);
			Ratios.push_back(EngineSeconds / PlainSeconds);
		}
		ReverbFigures.EngineSeconds = TrekwoodBench::Median(Engine);
		ReverbFigures.EmptySeconds = TrekwoodBench::Median(Twin);
		ReverbFigures.Ratio = TrekwoodBench::Median(Ratios);
		ReverbFigures.Allocations += Allocations;
		ReverbFigures.Blocks += Blocks;
		ReverbFigures.AllocationsPerBlock = double(ReverbFigures.Allocations) / double(std::max<uint64_t>(ReverbFigures.Blocks, 1));
		bReverbMeasured = true;
		const auto Plain = MixerFigures().find(64);
		State.counters["engine_x_realtime"] = BlockSeconds / ReverbFigures.EngineSeconds;
		State.counters["plain_twin_us"] = ReverbFigures.EmptySeconds * 1e6;
		State.counters["ratio_to_plain_twin"] = ReverbFigures.Ratio;
		if (Plain != MixerFigures().end())
		{
			State.counters["ratio_to_plain_64"] = ReverbFigures.EngineSeconds / Plain->second.EngineSeconds;
		}
		State.counters["allocs_per_block"] = ReverbFigures.AllocationsPerBlock;
	}
	BENCHMARK(BM_MixerReverbBus)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

	// The multi-effect alone over a block of noise (a sound that never ends, so the whole network works), against
	// a bare pass that copies the block; arguments: lines, layout (0 stereo, 1 5.1).
	void BM_MultiEffect(benchmark::State& State)
	{
		const int Lines = int(State.range(0));
		const int32_t Layout = int32_t(State.range(1));
		ReleaseRig();
		VoiceRig Rig(1, 0.9f, 1.1f, RoomSettings(Lines), Layout);
		ObjectDescriptionPtr Description =
		    Rig.IsReady() ? GObjectDatabase.Get()->FindEffectDescription(HashName("voice_reverb")) : nullptr;
		EffectPtr Effect = Description ? CreateEffect(Description, {MixRate, Layout, BlockFrames}) : nullptr;
		const uint32_t Channels = Layout == LayoutSurround51 ? 6 : 2;
		AudioBufferPtr Input;
		AudioBufferPtr Output;
		if (!Effect || GAudioBufferPool.Get()->Acquire(Input, BlockFrames, Channels, MixRate, false) != 0 ||
		    GAudioBufferPool.Get()->Acquire(Output, BlockFrames, Channels, MixRate, false) != 0)
		{
			State.SkipWithError("the multi-effect could not be made");
			return;
		}
		uint32_t Noise = 1;
		std::vector<float> Source(size_t(BlockFrames) * Channels);
		for (float& Sample : Source)
		{
			Noise = Noise * 1664525u + 1013904223u;
			Sample = float(int32_t(Noise >> 8) - (1 << 23)) / float(1 << 24);
		}
		const auto Fill = [&] {
			Input->SetFrameCount(BlockFrames);
			for (uint32_t Channel = 0; Channel < Channels; ++Channel)
			{
				std::copy_n(Source.data() + size_t(Channel) * BlockFrames, BlockFrames, Input->GetChannelData(Channel));
			}
		};
		const auto Run = [&] {
			Fill();
			Output->ClearFrames(BlockFrames);
			bool bProduced = false;
			Effect->Process(nullptr, true, Input, bProduced, Output);
			benchmark::DoNotOptimize(Output->GetChannelData(0));
		};
		for (int Block = 0; Block < 200; ++Block)
		{
			Run();
		}
		std::vector<double> Costs;
		std::vector<double> Bares;
		uint64_t Allocations = 0;
		for (auto _ : State)
		{
			const double BareSeconds = TimePiece([&] {
				Fill();
				Output->ClearFrames(BlockFrames);
				benchmark::DoNotOptimize(Output->GetChannelData(0));
			});
			const uint64_t Before = AllocationCounter::Get();
			const double Seconds = TimePiece(Run);
			Allocations += AllocationCounter::Get() - Before;
			State.SetIterationTime(Seconds * BlocksPerPiece);
			Costs.push_back(Seconds);
			Bares.push_back(BareSeconds);
		}
		const double Cost = TrekwoodBench::Median(Costs);
		State.counters["us_per_block"] = Cost * 1e6;
		State.counters["bare_us_per_block"] = TrekwoodBench::Median(Bares) * 1e6;
		State.counters["share_of_block_time"] = Cost / BlockSeconds;
		State.counters["allocs"] = double(Allocations);
		Effect.reset();
		Input.reset();
		Output.reset();
	}
	BENCHMARK(BM_MultiEffect)
	    ->ArgsProduct({{2, 3, 4}, {LayoutStereo, LayoutSurround51}})
	    ->ArgNames({"lines", "layout"})
	    ->UseManualTime()
	    ->Unit(benchmark::kMicrosecond)
	    ->MinTime(0.5);
} // namespace

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	ReleaseRig();
	const auto Found = MixerFigures().find(64);
	if (Found == MixerFigures().end())
	{
		return 0;
	}
	const Figures& At64 = Found->second;
	// The allocation bar holds for every voice count, the speed ratio for 64 voices.
	uint64_t Allocations = 0;
	uint64_t Blocks = 0;
	for (const auto& [Count, Made] : MixerFigures())
	{
		Allocations += Made.Allocations;
		Blocks += Made.Blocks;
	}
	const Figures Plain = At64;
	const double ReverbRatio = bReverbMeasured ? ReverbFigures.Ratio : 0.0;
	const bool bReverbMet = !bReverbMeasured || (ReverbRatio <= 2.0 && ReverbFigures.Allocations == 0);
	if (bReverbMeasured)
	{
		std::printf("64 voices with sends and the reverb lane: %.1f us per block against %.1f us without, timed in "
		            "turn, ratio %.2f (target at most 2; against the separate 64-voice run %.2f); %llu allocations in "
		            "%llu blocks (target 0): %s\n",
		            ReverbFigures.EngineSeconds * 1e6, ReverbFigures.EmptySeconds * 1e6, ReverbRatio,
		            ReverbFigures.EngineSeconds / Plain.EngineSeconds,
		            static_cast<unsigned long long>(ReverbFigures.Allocations),
		            static_cast<unsigned long long>(ReverbFigures.Blocks), bReverbMet ? "target met" : "TARGET MISSED");
	}
	TrekwoodBench::ReportFigure("64 voices with sends and reverb against 64 without", ReverbRatio,
	                            TrekwoodBench::EBound::AtMost, 2.0, bReverbMeasured);
	TrekwoodBench::ReportFigure("allocations in blocks with the reverb lane", double(ReverbFigures.Allocations),
	                            TrekwoodBench::EBound::AtMost, 0.0, bReverbMeasured);
	TrekwoodBench::ReportFigure("64 voices against the bare loop", At64.Ratio, TrekwoodBench::EBound::AtMost, 3.0);
	TrekwoodBench::ReportFigure("allocations in blocks after warm-up", double(Allocations),
	                            TrekwoodBench::EBound::AtMost, 0.0);
	const bool bMet = At64.Ratio <= 3.0 && Allocations == 0 && bReverbMet;
	std::printf("64 voices: engine %.1fx real time, bare loop %.1fx; cost per voice %.2f us against %.2f us bare, "
	            "ratio %.2f (target at most 3); %llu allocations in %llu blocks of every voice count after warm-up "
	            "(target 0): %s\n",
	            BlockSeconds / At64.EngineSeconds, BlockSeconds / At64.BareSeconds,
	            (At64.EngineSeconds - At64.EmptySeconds) / 64 * 1e6, At64.BareSeconds / 64 * 1e6, At64.Ratio,
	            static_cast<unsigned long long>(Allocations), static_cast<unsigned long long>(Blocks),
	            bMet ? "target met" : "TARGET MISSED");
	return bMet ? 0 : 1;
}
