/*
 * Collects per-frame timings and turns them into a readable performance summary. FeedFrame hands
 * each frame to the registered consumers, and a chart's ProcessFrame adds it to running totals,
 * extremes and hitch counts while charting is on. CaptureChart then derives rates and averages
 * from those sums, adds the process's memory figures, and GetFigureLines formats the result as
 * text. The consumer list and the clock source are shared by the whole process and are used
 * without a lock.
 */
#include "Performance/PerformanceTracking.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace
{
	TArray<std::shared_ptr<IPerformanceDataConsumer>>& Consumers()
	{
		// Created on first use, so consumers can also register during static initialisation.
		static TArray<std::shared_ptr<IPerformanceDataConsumer>> List;
		return List;
	}

	// Null selects the steady clock.
	double (*GSecondsSource)() = nullptr;

	double SteadySeconds()
	{
		using namespace std::chrono;
		// Counted from the clock's own starting point, so only differences between two readings
		// mean anything.
		return duration<double>(steady_clock::now().time_since_epoch()).count();
	}

	// The process's memory from the kernel's status file: virtual size and its peak, resident size and its peak.
	void ReadProcessMemoryMB(double& VirtualUsed, double& VirtualPeak, double& ResidentUsed, double& ResidentPeak)
	{
		// A figure stays zero if the file cannot be opened or has no line for it.
		VirtualUsed = VirtualPeak = ResidentUsed = ResidentPeak = 0.0;
		std::ifstream Status("/proc/self/status");
		std::string Line;
		while (std::getline(Status, Line))
		{
			const auto Read = [&](const char* Key, double& Out)
			{
				const std::string Prefix = std::string(Key) + ":";
				// Matches only at the start of the line, and the colon in the prefix keeps a key
				// from matching a longer one.
				if (Line.rfind(Prefix, 0) == 0)
				{
					// stod skips the leading blanks and stops at the unit, so "VmRSS:   20480 kB"
					// gives 20.0.
					Out = std::stod(Line.substr(Prefix.size())) / 1024.0; // kB
				}
			};
			Read("VmSize", VirtualUsed);
			Read("VmPeak", VirtualPeak);
			Read("VmRSS", ResidentUsed);
			Read("VmHWM", ResidentPeak);
		}
	}

	double UnitSeconds(const FFrameData& Frame, int32 Unit)
	{
		switch (EFrameUnit(Unit))
		{
			case EFrameUnit::GameThread:
				return Frame.GameThreadSeconds;
			case EFrameUnit::RenderThread:
				return Frame.RenderThreadSeconds;
			case EFrameUnit::RHIThread:
				return Frame.RHIThreadSeconds;
			default:
				return Frame.GPUSeconds;
		}
	}
} // namespace

const char* FrameUnitName(EFrameUnit Unit)
{
	// The order must follow EFrameUnit, whose value is the index; Count and anything above it give
	// an empty string.
	static const char* const Names[] = {"GameThread", "RenderThread", "RHIThread", "GPU"};
	return Unit < EFrameUnit::Count ? Names[int(Unit)] : "";
}

void FPerformanceTracking::AddPerformanceDataConsumer(const std::shared_ptr<IPerformanceDataConsumer>& Consumer)
{
	// Null and already listed consumers are ignored, so registering twice does not feed a consumer
	// twice per frame.
	if (Consumer && std::find(Consumers().begin(), Consumers().end(), Consumer) == Consumers().end())
	{
		Consumers().push_back(Consumer);
	}
}

void FPerformanceTracking::RemovePerformanceDataConsumer(const std::shared_ptr<IPerformanceDataConsumer>& Consumer)
{
	std::erase(Consumers(), Consumer);
}

int32 FPerformanceTracking::NumPerformanceDataConsumers()
{
	return int32(Consumers().size());
}

void FPerformanceTracking::FeedFrame(const FFrameData& Frame)
{
	// A consumer may unregister itself while it is fed.
	const TArray<std::shared_ptr<IPerformanceDataConsumer>> Current = Consumers();
	// The copied pointers keep each consumer alive through the loop. One removed meanwhile still
	// gets this frame, and one added starts with the next.
	for (const auto& Consumer : Current)
	{
		Consumer->ProcessFrame(Frame);
	}
}

double FPerformanceTracking::PlatformSeconds()
{
	return GSecondsSource ? GSecondsSource() : SteadySeconds();
}

// Replaces the clock behind PlatformSeconds; passing null brings the steady clock back.
void FPerformanceTracking::SetPlatformSecondsSource(double (*Source)())
{
	GSecondsSource = Source;
}

FPerformanceTrackingChart::FPerformanceTrackingChart(const FDateTime& InStartTime, const FString& InChartLabel)
    : StartTime(InStartTime)
    , ChartLabel(InChartLabel)
{
}

// Only lifts the gate in ProcessFrame. Totals are not reset, so charting again after a stop
// continues the same sums.
void FPerformanceTrackingChart::StartCharting()
{
	bCharting = true;
}

void FPerformanceTrackingChart::StopCharting()
{
	bCharting = false;
}

void FPerformanceTrackingChart::ProcessFrame(const FFrameData& Frame)
{
	if (!bCharting)
	{
		return;
	}
	// Taken before the count goes up, so that the first frame's values replace the initial minimum
	// and maximum instead of being compared with them.
	const bool bFirst = NumFrames == 0;
	++NumFrames;
	TotalSeconds += Frame.DeltaSeconds;
	// A frame exactly at the threshold is no hitch, and a hitch adds its whole duration, not just
	// the excess.
	if (Frame.DeltaSeconds > HitchThresholdSeconds)
	{
		++NumHitches;
		TotalHitchSeconds += Frame.DeltaSeconds;
	}
	const auto MinMax = [bFirst](auto& Min, auto& Max, auto Value)
	{
		Min = bFirst ? Value : std::min(Min, Value);
		Max = bFirst ? Value : std::max(Max, Value);
	};
	MinMax(MinFrameSeconds, MaxFrameSeconds, Frame.DeltaSeconds);
	TotalDynamicResolution += Frame.DynamicResolutionPercent;
	MinMax(MinDynamicResolution, MaxDynamicResolution, Frame.DynamicResolutionPercent);
	TotalDrawCalls += Frame.DrawCalls;
	MinMax(MinDrawCalls, MaxDrawCalls, Frame.DrawCalls);
	TotalPrimitives += Frame.PrimitivesDrawn;
	MinMax(MinPrimitives, MaxPrimitives, Frame.PrimitivesDrawn);

	// The unit that took longest bounds the frame; the first of equals wins.
	int32 Bound = 0;
	for (int32 Unit = 0; Unit < int32(EFrameUnit::Count); ++Unit)
	{
		const double Seconds = UnitSeconds(Frame, Unit);
		Units[Unit].TotalSeconds += Seconds;
		// Judged by the unit's own time, so a frame can be a hitch without any unit having one.
		Units[Unit].Hitches += Seconds > HitchThresholdSeconds ? 1 : 0;
		// The strict comparison keeps the earlier unit on a tie: times of 8, 12, 12 and 5 ms count
		// the frame for the render thread.
		Bound = Seconds > UnitSeconds(Frame, Bound) ? Unit : Bound;
	}
	// Exactly one unit is credited per frame, so the bound counts add up to NumFrames.
	++Units[Bound].BoundFrames;
}

// A chart without frames gives zero rates and averages instead of a division by zero; its minimum
// and maximum values are copied as they stand.
void FHealthSnapshot::CaptureChart(const FPerformanceTrackingChart& Chart)
{
	const double Frames = double(Chart.NumFrames);
	const double Minutes = Chart.TotalSeconds / 60.0;
	// Three hitches in 90 seconds make 2 per minute.
	const auto PerMinute = [Minutes](double Count) { return Minutes > 0.0 ? Count / Minutes : 0.0; };
	const auto Average = [Frames](double Total) { return Frames > 0.0 ? Total / Frames : 0.0; };

	MeasuredPerfTime = Chart.TotalSeconds;
	// Frames over total time, not a mean of per-frame rates: frames of 10 ms and 30 ms give 50,
	// where averaging 100 and 33.3 would give 66.7.
	FPS = Chart.TotalSeconds > 0.0 ? Frames / Chart.TotalSeconds : 0.0;
	HitchesPerMinute = PerMinute(Chart.NumHitches);
	// The chart keeps seconds and the snapshot milliseconds: two hitches of 0.1 s and 0.3 s
	// average 200 ms.
	AvgHitchTime = Chart.NumHitches > 0 ? 1000.0 * Chart.TotalHitchSeconds / Chart.NumHitches : 0.0;
	DynamicResolution[0] = Average(Chart.TotalDynamicResolution);
	DynamicResolution[1] = Chart.MinDynamicResolution;
	DynamicResolution[2] = Chart.MaxDynamicResolution;
	FrameTime[0] = 1000.0 * Average(Chart.TotalSeconds);
	FrameTime[1] = 1000.0 * Chart.MinFrameSeconds;
	FrameTime[2] = 1000.0 * Chart.MaxFrameSeconds;
	for (int32 Unit = 0; Unit < int32(EFrameUnit::Count); ++Unit)
	{
		Units[Unit].AvgTimeMs = 1000.0 * Average(Chart.Units[Unit].TotalSeconds);
		Units[Unit].HitchesPerMinute = PerMinute(Chart.Units[Unit].Hitches);
		// BoundFrames is a count, so its average is a share of the frames: 45 of 60 gives 75
		// percent.
		Units[Unit].PercentFramesBound = 100.0 * Average(Chart.Units[Unit].BoundFrames);
	}
	// Whole numbers per frame.
	DrawCalls[0] = Frames > 0.0 ? double(Chart.TotalDrawCalls / Chart.NumFrames) : 0.0;
	DrawCalls[1] = Chart.MinDrawCalls;
	DrawCalls[2] = Chart.MaxDrawCalls;
	PrimitivesDrawn[0] = Frames > 0.0 ? double(Chart.TotalPrimitives / Chart.NumFrames) : 0.0;
	PrimitivesDrawn[1] = Chart.MinPrimitives;
	PrimitivesDrawn[2] = Chart.MaxPrimitives;
	// Read at the moment of capture, so the used figures describe the process now, not an average
	// over the charted time.
	ReadProcessMemoryMB(CPUMemoryUsedMB, CPUMemoryPeakMB, PhysicalMemoryUsedMB, PhysicalMemoryPeakMB);
}

TArray<FString> FHealthSnapshot::GetFigureLines() const
{
	TArray<FString> Lines = {
	    FString::Printf("MeasuredPerfTime: %.2f s", MeasuredPerfTime),
	    FString::Printf("FPS: %.2f, hitches per minute: %.2f, average hitch: %.2f ms", FPS, HitchesPerMinute,
	                    AvgHitchTime),
	    FString::Printf("DynamicResolution: avg %.2f, min %.2f, max %.2f", DynamicResolution[0], DynamicResolution[1],
	                    DynamicResolution[2]),
	    FString::Printf("FrameTime: avg %.2f ms, min %.2f ms, max %.2f ms", FrameTime[0], FrameTime[1], FrameTime[2]),
	};
	// One line for each unit in enum order, between the frame time and the draw calls.
	for (int32 Unit = 0; Unit < int32(EFrameUnit::Count); ++Unit)
	{
		Lines.push_back(FString::Printf("%s: avg %.2f ms, hitches per minute %.2f, %.1f%% of frames bound",
		                                FrameUnitName(EFrameUnit(Unit)), Units[Unit].AvgTimeMs,
		                                Units[Unit].HitchesPerMinute, Units[Unit].PercentFramesBound));
	}
	Lines.push_back(
	    FString::Printf("DrawCalls: avg %.0f, min %.0f, max %.0f", DrawCalls[0], DrawCalls[1], DrawCalls[2]));
	Lines.push_back(FString::Printf("PrimitivesDrawn: avg %.0f, min %.0f, max %.0f", PrimitivesDrawn[0],
	                                PrimitivesDrawn[1], PrimitivesDrawn[2]));
	Lines.push_back(FString::Printf("CPUMemory: used %.1f MB, peak %.1f MB", CPUMemoryUsedMB, CPUMemoryPeakMB));
	Lines.push_back(
	    FString::Printf("PhysicalMemory: used %.1f MB, peak %.1f MB", PhysicalMemoryUsedMB, PhysicalMemoryPeakMB));
	return Lines;
}
