#pragma once

// The engine's per-frame performance tracking: consumers registered with the engine get every frame's figures; a
// tracking chart sums them over a stretch of play, and a health snapshot summarises a chart. Here nothing renders,
// so the frames come from whoever drives the engine (the game loop or a test) through FeedFrame.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "Core/String.h"

#include <memory>

// One frame's figures; times in seconds.
struct FFrameData
{
	double DeltaSeconds = 0.0;
	double GameThreadSeconds = 0.0;
	double RenderThreadSeconds = 0.0;
	double RHIThreadSeconds = 0.0;
	double GPUSeconds = 0.0;
	double DynamicResolutionPercent = 100.0;
	int32 DrawCalls = 0;
	int32 PrimitivesDrawn = 0;
};

class IPerformanceDataConsumer
{
public:
	virtual ~IPerformanceDataConsumer() = default;
	virtual void StartCharting() = 0;
	virtual void ProcessFrame(const FFrameData& Frame) = 0;
	virtual void StopCharting() = 0;
};

// The engine's list of consumers; game thread only.
struct FPerformanceTracking
{
	static void AddPerformanceDataConsumer(const std::shared_ptr<IPerformanceDataConsumer>& Consumer);
	static void RemovePerformanceDataConsumer(const std::shared_ptr<IPerformanceDataConsumer>& Consumer);
	static int32 NumPerformanceDataConsumers();
	// Hands one frame to every registered consumer.
	static void FeedFrame(const FFrameData& Frame);
	// Platform time in seconds (monotonic); a test may replace the source (null restores the real one).
	static double PlatformSeconds();
	static void SetPlatformSecondsSource(double (*Source)());
};

enum class EFrameUnit : uint8
{
	GameThread,
	RenderThread,
	RHIThread,
	GPU,
	Count,
};

// A frame is a hitch when it, or a unit's time within it, takes longer than this.
inline constexpr double HitchThresholdSeconds = 0.1;

class FPerformanceTrackingChart : public IPerformanceDataConsumer
{
public:
	FPerformanceTrackingChart(const FDateTime& InStartTime, const FString& InChartLabel);

	void StartCharting() override;
	void ProcessFrame(const FFrameData& Frame) override;
	void StopCharting() override;

	const FDateTime& GetStartTime() const { return StartTime; }
	const FString& GetChartLabel() const { return ChartLabel; }
	bool IsCharting() const { return bCharting; }

	// Sums over the frames seen while charting.
	struct FUnitTotals
	{
		double TotalSeconds = 0.0;
		int32 Hitches = 0;
		int32 BoundFrames = 0;
	};
	int64 NumFrames = 0;
	double TotalSeconds = 0.0;
	int32 NumHitches = 0;
	double TotalHitchSeconds = 0.0;
	double MinFrameSeconds = 0.0;
	double MaxFrameSeconds = 0.0;
	double TotalDynamicResolution = 0.0;
	double MinDynamicResolution = 0.0;
	double MaxDynamicResolution = 0.0;
	int64 TotalDrawCalls = 0;
	int32 MinDrawCalls = 0;
	int32 MaxDrawCalls = 0;
	int64 TotalPrimitives = 0;
	int32 MinPrimitives = 0;
	int32 MaxPrimitives = 0;
	FUnitTotals Units[int(EFrameUnit::Count)];

private:
	FDateTime StartTime;
	FString ChartLabel;
	bool bCharting = false;
};

// A summary of a chart at one moment, with the process's memory then.
struct FHealthSnapshot
{
	struct FUnitFigures
	{
		double AvgTimeMs = 0.0;
		double HitchesPerMinute = 0.0;
		double PercentFramesBound = 0.0;
	};

	FString Title;
	double MeasuredPerfTime = 0.0;
	double FPS = 0.0;
	double HitchesPerMinute = 0.0;
	double AvgHitchTime = 0.0;        // ms
	double DynamicResolution[3] = {}; // avg, min, max (percent)
	double FrameTime[3] = {};         // avg, min, max (ms)
	FUnitFigures Units[int(EFrameUnit::Count)];
	double DrawCalls[3] = {};
	double PrimitivesDrawn[3] = {};
	double CPUMemoryUsedMB = 0.0;
	double CPUMemoryPeakMB = 0.0;
	double PhysicalMemoryUsedMB = 0.0;
	double PhysicalMemoryPeakMB = 0.0;

	FHealthSnapshot() = default;
	explicit FHealthSnapshot(const FString& InTitle)
	    : Title(InTitle)
	{
	}

	// Takes the chart's figures and the process's memory now.
	void CaptureChart(const FPerformanceTrackingChart& Chart);
	// The figure lines a snapshot prints, in order.
	TArray<FString> GetFigureLines() const;
};

const char* FrameUnitName(EFrameUnit Unit);
