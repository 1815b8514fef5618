// UI particle frame speed next to bare loops doing the same per-particle work. The tree holds 10,000 living
// particles of one gravity emitter whose colour is a curve range. The update is timed against a loop over plain
// arrays of the same particles (age, life percent, the same property evaluations, gravity, drag, the position step,
// the clock read once per frame); painting (paint data and boxes) against the same transform maths writing into a
// preallocated array of boxes. Each pass runs single-threaded and split over four workers. Times are the thread's CPU
// time single-threaded and wall-clock split, medians of frames timed in turn with their baseline, each benchmark
// repeated and the median of its repetitions taken, so that a stretch of seconds in which other work crowds the
// machine moves no figure; the last lines give the ratios and the split's speed-up.

#include "Core/QueuedThreadPool.h"
#include "SlateCore/DrawElements.h"
#include "UMG/Texture2D.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
	// Single-threaded, each pass must stay within this many times its bare loop.
	constexpr double TargetRatio = 3.0;
	constexpr int32 ParticleCount = 10000;
	constexpr float DeltaTime = 1.0f / 60.0f;
	constexpr int32 Repetitions = 7;

	// Single-threaded passes are timed on the thread's CPU clock, so that time the thread spends waiting for a core
	// that other work holds counts for neither side; the split, whose work runs on other threads too, on the wall.
	bool bThreadClock = false;

	double Now()
	{
		return bThreadClock ? TrekwoodBench::FClock::now()
		                    : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}

	struct FBareParticles
	{
		std::vector<float> Age, LifeSpan, LifePercent, Rotation;
		std::vector<FVector2D> Position, Velocity, Size, Pivot, Origin;
		std::vector<FLinearColor> Color;
		std::vector<std::array<float, 4>> ColorRandoms;
		std::vector<FPaintGeometry> Boxes;
	};

	struct FScene
	{
		UUIParticleEmitterAsset* Asset = nullptr;
		std::unique_ptr<FUIParticleRootNode> Root;
		FUIParticleFrameGeometry Geometry{0.866f, 0.5f, -0.5f, 0.866f, {120, 40}, {400, 300}, 1, {}};
		FUIParticleManualClock Clock;
		FBareParticles Bare;
		std::unique_ptr<FQueuedThreadPool> Workers;
		// Each repetition's medians, single-threaded and split.
		std::vector<TrekwoodBench::FPairedMedians> Update[2];
		std::vector<TrekwoodBench::FPairedMedians> Paint[2];
	};

	// The median over the repetitions of each of the medians; zeros when none ran.
	TrekwoodBench::FPairedMedians MedianOfRuns(const std::vector<TrekwoodBench::FPairedMedians>& Runs)
	{
		if (Runs.empty())
		{
			return {};
		}
		std::vector<double> Bare, Subject, Ratio;
		for (const TrekwoodBench::FPairedMedians& Run : Runs)
		{
			Bare.push_back(Run.Bare);
			Subject.push_back(Run.Subject);
			Ratio.push_back(Run.Ratio);
		}
		return {TrekwoodBench::Median(Bare), TrekwoodBench::Median(Subject), TrekwoodBench::Median(Ratio)};
	}

	FScene& Scene()
	{
		static FScene Instance;
		return Instance;
	}

	bool Prepare(FScene& S)
	{
		SetUIParticleClock(&S.Clock);
		FUIParticleRandom::Seed(1);
		S.Asset = NewObject<UUIParticleEmitterAsset>();
		UUIParticleEmitterAsset& A = *S.Asset;
		A.EmitSeconds = -1;
		A.LifeSpan = UIParticleDefaults::FloatRange(5000, 9000);
		A.SpawnParticlePerSecond = UIParticleDefaults::Float(ParticleCount * 60.0f);
		A.MaxParticleCount = UIParticleDefaults::Float(ParticleCount);
		A.Gravity = UIParticleDefaults::Vector2D(0, 30);
		A.AirResistance = UIParticleDefaults::Float(0.1f);
		A.StartSpeed = UIParticleDefaults::FloatRange(20, 80);
		A.EmitPosRange = FRange_Vector2D{FVector2D(-100, -50), FVector2D(100, 50), false};
		A.Color = UIParticleDefaults::OfType(EUIParticlePropertyType::LinearColorCurveRange);
		A.Size = UIParticleDefaults::FloatRange(4, 12);
		A.ResourceObject = NewObject<UTexture2D>();
		S.Root = std::make_unique<FUIParticleRootNode>();
		S.Root->InitRoot(S.Asset, 0, 0);
		for (int32 Frame = 0; Frame < 4 && S.Root->SpawnedCount < ParticleCount; ++Frame)
		{
			S.Clock.AdvanceSeconds(DeltaTime);
			S.Root->DriveFrame(S.Geometry, DeltaTime);
		}
		if (S.Root->SpawnedCount != ParticleCount)
		{
			std::fprintf(stderr, "the tree holds %lld particles, not %d\n", static_cast<long long>(S.Root->SpawnedCount),
			             ParticleCount);
			return false;
		}
		FBareParticles& B = S.Bare;
		for (const FUIParticleNode* P : S.Root->Slots[0].Particles)
		{
			B.Age.push_back(P->Age);
			B.LifeSpan.push_back(P->LifeSpan);
			B.LifePercent.push_back(P->LifePercent);
			B.Rotation.push_back(P->Rotation);
			B.Position.push_back(P->Position);
			B.Velocity.push_back(P->Velocity);
			B.Size.push_back(P->Size);
			B.Pivot.push_back(P->Pivot);
			B.Origin.push_back(P->SpawnOrigin);
			B.Color.push_back(P->Color);
			B.ColorRandoms.push_back({P->ColorRandoms[0], P->ColorRandoms[1], P->ColorRandoms[2], P->ColorRandoms[3]});
		}
		B.Boxes.resize(B.Age.size());
		S.Workers = std::make_unique<FQueuedThreadPool>(4);
		return true;
	}

	// What Update does for a gravity particle without sine motion or scale switches, over plain arrays.
	double BareUpdate(FScene& S)
	{
		const double Start = Now();
		const UUIParticleEmitterAsset& A = *S.Asset;
		FBareParticles& B = S.Bare;
		const volatile int32 Milliseconds = S.Clock.GetMillisecondsInMinute();
		(void)Milliseconds;
		for (size_t I = 0; I < B.Age.size(); ++I)
		{
			B.Age[I] += DeltaTime;
			const float P = B.LifePercent[I] = B.Age[I] / B.LifeSpan[I];
			const float T = B.Age[I];
			const std::array<float, 4>& R = B.ColorRandoms[I];
			B.Color[I] = A.Color.GetLinearColor(P, T, 0, R[0], R[1], R[2], R[3]);
			const float Side = A.Size.GetFloat(P, T, 0, R[0]);
			B.Size[I] = FVector2D(Side, Side);
			B.Pivot[I] = A.Pivot.GetVector2D(P, T, 0, R[1], R[2]);
			const FVector2D Gravity = A.Gravity.GetVector2D(P, T, 0, R[0], R[1]);
			const float Drag = A.AirResistance.GetFloat(P, T, 0, R[2]);
			FVector2D& V = B.Velocity[I];
			V += Gravity * DeltaTime;
			V = V - V * (Drag * DeltaTime);
			B.Position[I] += V * DeltaTime;
			B.Rotation[I] += A.RotationSpeed.GetFloat(P, T, 0, R[3]) * DeltaTime;
		}
		benchmark::DoNotOptimize(B.Position.data());
		return Now() - Start;
	}

	// The paint data's transform maths for every particle, into a preallocated array of boxes.
	double BarePaint(FScene& S)
	{
		const double Start = Now();
		const FUIParticleFrameGeometry& G = S.Geometry;
		FBareParticles& B = S.Bare;
		const float Determinant = G.M00 * G.M11 - G.M01 * G.M10;
		const float RowX = std::sqrt(G.M00 * G.M00 + G.M01 * G.M01);
		const float RowY = std::sqrt(G.M10 * G.M10 + G.M11 * G.M11);
		const float Angle = std::atan2(G.M01, G.M00);
		const float Cos = G.M00 / RowX;
		const float Sin = G.M01 / RowX;
		const FMatrix2x2 Widget(G.M00, G.M01, G.M10, G.M11);
		for (size_t I = 0; I < B.Age.size(); ++I)
		{
			const FVector2D S2 = B.Size[I];
			const FVector2D Turned(S2.X * Cos - S2.Y * Sin, S2.X * Sin + S2.Y * Cos);
			const FVector2D Rel = B.Origin[I] +
			                      FVector2D(RowX * (B.Position[I].X - Turned.X / 2), RowY * (B.Position[I].Y - Turned.Y / 2)) -
			                      G.Translation;
			const FVector2D Local((Rel.X * G.M11 - Rel.Y * G.M10) / Determinant,
			                      (-Rel.X * G.M01 + Rel.Y * G.M00) / Determinant);
			const float Alpha = B.Rotation[I] * 0.017453292f - Angle;
			const FMatrix2x2 Particle(std::cos(Alpha), std::sin(Alpha), -std::sin(Alpha), std::cos(Alpha));
			const FVector2D Pv(S2.X * B.Pivot[I].X, S2.Y * B.Pivot[I].Y);
			FPaintGeometry& Box = B.Boxes[I];
			Box.LocalSize = S2;
			Box.RenderTransform.Matrix = Particle.Concatenate(Widget);
			Box.RenderTransform.Translation = Widget.TransformVector(Local + Pv - Particle.TransformVector(Pv)) + G.Translation;
		}
		benchmark::DoNotOptimize(B.Boxes.data());
		return Now() - Start;
	}

	double TreeUpdate(FScene& S)
	{
		S.Clock.AdvanceSeconds(DeltaTime);
		const double Start = Now();
		FUIParticlePool::UpdateRoot(*S.Root, S.Geometry, DeltaTime);
		return Now() - Start;
	}

	double TreePaint(FScene& S, FSlateWindowElementList& Elements)
	{
		const double Start = Now();
		FUIParticlePool::PreparePaint(*S.Root, S.Geometry, FWidgetStyle());
		S.Root->Paint(Elements, 0);
		const double Seconds = Now() - Start;
		return Elements.GetElements().size() == static_cast<size_t>(ParticleCount) ? Seconds : -1.0;
	}

	void Split(bool bOn)
	{
		GUIParticleMultiThread = bOn;
		GThreadPool = bOn ? Scene().Workers.get() : nullptr;
		bThreadClock = !bOn;
	}

	void BM_Update(benchmark::State& State)
	{
		FScene& S = Scene();
		const int32 Index = static_cast<int32>(State.range(0));
		Split(Index == 1);
		TrekwoodBench::FPairedMedians Run;
		if (TrekwoodBench::TimeInTurn(State, [&S] { return BareUpdate(S); }, [&S] { return TreeUpdate(S); },
		                              "the update failed", Run))
		{
			S.Update[Index].push_back(Run);
			State.counters["particles_per_s"] = ParticleCount / Run.Subject;
			State.counters["bare_particles_per_s"] = ParticleCount / Run.Bare;
			State.counters["ratio"] = Run.Ratio;
		}
		Split(false);
	}

	void BM_Paint(benchmark::State& State)
	{
		FScene& S = Scene();
		const int32 Index = static_cast<int32>(State.range(0));
		Split(Index == 1);
		FSlateWindowElementList Elements;
		TrekwoodBench::FPairedMedians Run;
		if (TrekwoodBench::TimeInTurn(
		        State, [&S] { return BarePaint(S); },
		        [&] {
			        Elements.Reset();
			        return TreePaint(S, Elements);
		        },
		        "the paint did not draw every particle", Run))
		{
			S.Paint[Index].push_back(Run);
			State.counters["particles_per_s"] = ParticleCount / Run.Subject;
			State.counters["bare_particles_per_s"] = ParticleCount / Run.Bare;
			State.counters["ratio"] = Run.Ratio;
		}
		Split(false);
	}
} // namespace

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	FScene& S = Scene();
	if (!Prepare(S))
	{
		return 1;
	}
	// Frames a repetition, a few tenths of a second of each: fixed, so that each call of a benchmark is one repetition.
	const std::tuple<const char*, void (*)(benchmark::State&), int64> Passes[] = {
	    {"UIParticles/Update", &BM_Update, 150}, {"UIParticles/Paint", &BM_Paint, 600}};
	for (const auto& [Name, Function, Frames] : Passes)
	{
		benchmark::RegisterBenchmark(Name, Function)
		    ->ArgName("split")
		    ->Arg(0)
		    ->Arg(1)
		    ->Unit(benchmark::kMicrosecond)
		    ->UseManualTime()
		    ->Iterations(Frames)
		    ->Repetitions(Repetitions)
		    ->ReportAggregatesOnly(true);
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	const char* Names[] = {"update (UpdateRoot)", "paint (PreparePaint + Paint)"};
	const std::vector<TrekwoodBench::FPairedMedians>* Runs[] = {S.Update, S.Paint};
	for (int32 Pass = 0; Pass < 2; ++Pass)
	{
		const TrekwoodBench::FPairedMedians One = MedianOfRuns(Runs[Pass][0]);
		const TrekwoodBench::FPairedMedians Four = MedianOfRuns(Runs[Pass][1]);
		if (One.Bare > 0.0 && Four.Subject > 0.0)
		{
			std::printf("UI particles, %d particles, %s (medians of %zu repetitions): bare %.0f/s, single-threaded "
			            "%.0f/s, ratio %.2f (target %.1f: %s); split over 4 workers %.0f/s, speed-up %.2f\n",
			            ParticleCount, Names[Pass], Runs[Pass][0].size(), ParticleCount / One.Bare,
			            ParticleCount / One.Subject, One.Ratio,
			            TargetRatio, One.Ratio <= TargetRatio ? "within" : "OVER", ParticleCount / Four.Subject,
			            One.Subject / Four.Subject);
		}
		TrekwoodBench::ReportFigure((std::string("UI particles ") + Names[Pass] + " against the bare loop").c_str(),
		                            One.Ratio, TrekwoodBench::EBound::AtMost, TargetRatio,
		                            One.Bare > 0.0 && Four.Subject > 0.0);
	}
	SetUIParticleClock(nullptr);
	return 0;
}
