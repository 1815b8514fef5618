/*
 * Measures a stretch of play and hands the figures out as a list, as one analytics event or as log
 * lines. A single collector object holds the data handler, the running chart and the last
 * snapshot, and each public function checks that it exists. StartProfile registers a chart with
 * the engine's tracking; StopProfile copies the chart's figures into the snapshot and then drops
 * the chart. The three output functions refresh the snapshot first if a chart is still running,
 * and otherwise report the last one. The list and the event take their rows from the same walk, so
 * names and order agree.
 */
#include "VellmarkPerformanceCollector.h"

#include "Analytics/AnalyticsProvider.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Performance/PerformanceTracking.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkCollectorSetup.h"

#include <functional>
#include <memory>

DEFINE_LOG_CATEGORY_STATIC(LogHealthSnapshot, Log, All);

namespace
{
	// Names both the configuration to read and the handler's instance.
	const char* const InstanceName = "VellmarkPerformanceCollector";
	const char* const ChartTitle = "PerformanceTracking";
	// The engine's user name on this platform.
	const char* const PlatformUserName = "GenericUser";

	struct FCollector
	{
		// Read once at creation; when not empty it wins over the id passed to StartSession.
		FString LocalSessionId;
		// Platform seconds of the latest start and stop. They reach the output only when
		// RefreshSnapshot copies them into the capture fields.
		double ProfileStart = 0.0;
		double ProfileStop = 0.0;
		FVellmarkAnalyticsDataHandler Handler;
		// Set exactly while a profile runs; IsProfiling and RefreshSnapshot rely on that.
		std::shared_ptr<FPerformanceTrackingChart> Chart;
		FHealthSnapshot Snapshot{ChartTitle};
		// These describe the same capture as Snapshot and are replaced together with it, so they
		// outlast the chart.
		double CaptureStart = 0.0;
		double CaptureEnd = 0.0;
		int64 TotalCaptureTicks = 0;
	};

	std::unique_ptr<FCollector> GCollector;

	void CreateCollector()
	{
		if (GCollector)
		{
			return;
		}
		GCollector = std::make_unique<FCollector>();
		GCollector->LocalSessionId = VellmarkCollectors::ReadLocalSessionId(InstanceName);
		FVellmarkAnalyticsConfig Starting = VellmarkCollectors::StartingConfig(InstanceName);
		// Set after the configuration is read, so these two values hold whatever it says.
		Starting.bIncludeLifetimeEvents = true;
		Starting.PostInterval = 1;
		GCollector->Handler.Initialize(InstanceName, Starting);
		GCollector->Handler.SetUserID(PlatformUserName);
		VellmarkCollectors::ApplyStartingSwitch(GCollector->Handler, GCollector->Handler.GetConfig());
	}

	// Does nothing without a chart. The pointer is released last because the removal still needs
	// it to tell the engine which consumer to take out.
	void DropChart(FCollector& Collector)
	{
		if (Collector.Chart)
		{
			Collector.Chart->StopCharting();
			FPerformanceTracking::RemovePerformanceDataConsumer(Collector.Chart);
			Collector.Chart.reset();
		}
	}

	// Only while a profile runs; otherwise the snapshot keeps its last figures.
	void RefreshSnapshot(FCollector& Collector)
	{
		if (!Collector.Chart)
		{
			return;
		}
		// Filled from scratch and then assigned whole, so nothing of an earlier profile remains,
		// including a title set by LogPerformanceData.
		FHealthSnapshot Fresh(ChartTitle);
		Fresh.CaptureChart(*Collector.Chart);
		Collector.Snapshot = Fresh;
		Collector.CaptureStart = Collector.ProfileStart;
		Collector.CaptureEnd = Collector.ProfileStop;
		// Both times come from FDateTime::Now, as StartProfile passes it to the chart; the span
		// keeps growing while the profile runs.
		Collector.TotalCaptureTicks = (FDateTime::Now() - Collector.Chart->GetStartTime()).GetTicks();
	}

	// The value rows in their order. Rows 1-12 need measured time, or Forced (then each reads -1); 13-16 always come.
	void WalkPerformanceValues(const FCollector& Collector, bool bForced,
	                           const std::function<void(const FString&, double)>& Visit)
	{
		const FHealthSnapshot& S = Collector.Snapshot;
		const bool bMeasured = S.MeasuredPerfTime > 0.0;
		if (bMeasured || bForced)
		{
			// With bForced and no measured time, the caller still gets each of these rows, but as
			// -1, which can't be mistaken for a measured zero.
			const auto Give = [&](const FString& Name, double Value) { Visit(Name, bMeasured ? Value : -1.0); };
			const auto Three = [&](const char* Stem, const double(&Values)[3])
			{
				Give(FString(Stem) + ".Avg", Values[0]);
				Give(FString(Stem) + ".Min", Values[1]);
				Give(FString(Stem) + ".Max", Values[2]);
			};
			Give("MeasuredPerfTime", S.MeasuredPerfTime);
			Give("FPS", S.FPS);
			Give("HitchesPerMinute", S.HitchesPerMinute);
			Give("AvgHitchTime", S.AvgHitchTime);
			Three("DynamicResolution", S.DynamicResolution);
			Three("FrameTime", S.FrameTime);
			for (int32 Unit = 0; Unit < int32(EFrameUnit::Count); ++Unit)
			{
				const FString Stem = FrameUnitName(EFrameUnit(Unit));
				Give(Stem + ".AvgTime", S.Units[Unit].AvgTimeMs);
				Give(Stem + ".HitchesPerMinute", S.Units[Unit].HitchesPerMinute);
				Give(Stem + ".PercentFramesBound", S.Units[Unit].PercentFramesBound);
			}
			Three("DrawCalls", S.DrawCalls);
			Three("PrimitivesDrawn", S.PrimitivesDrawn);
		}
		// These go straight to Visit, so they keep their own values even when the rows above read
		// -1.
		Visit("CPUMemoryMB.Used", S.CPUMemoryUsedMB);
		Visit("CPUMemoryMB.Peak", S.CPUMemoryPeakMB);
		Visit("PhysicalMemoryMB.Used", S.PhysicalMemoryUsedMB);
		Visit("PhysicalMemoryMB.Peak", S.PhysicalMemoryPeakMB);
		// A tick is 100 ns: 30,000,000 ticks give 3.0 seconds.
		Visit("TotalCaptureTime", double(Collector.TotalCaptureTicks) / 10000000.0);
		Visit("CaptureStartTime", Collector.CaptureStart);
		Visit("CaptureEndTime", Collector.CaptureEnd);
	}

	class FVellmarkPerformanceCollectorModule : public IModuleInterface
	{
	public:
		void StartupModule() override { CreateCollector(); }
		void ShutdownModule() override
		{
			if (GCollector)
			{
				// Destroying the collector would only give up its own reference to the chart, so
				// the chart is stopped and unregistered first.
				DropChart(*GCollector);
				GCollector.reset();
			}
		}
	};
} // namespace

IMPLEMENT_MODULE(FVellmarkPerformanceCollectorModule, VellmarkPerformanceCollector)

void UVellmarkPerformanceCollector::SetEnabled(bool Enabled)
{
	if (!GCollector)
	{
		return;
	}
	// Works on a copy of the current configuration, so that only the three switches change.
	FVellmarkAnalyticsConfig Config = GCollector->Handler.GetConfig();
	Config.bActive = Config.bEnabled = Config.bPosting = Enabled;
	GCollector->Handler.SetConfig(Config);
	if (!Enabled)
	{
		// The chart goes without a refresh: figures gathered since the last one are lost, and the
		// snapshot stays as it was.
		DropChart(*GCollector);
	}
}

bool UVellmarkPerformanceCollector::IsEnabled()
{
	return GCollector && GCollector->Handler.GetConfig().bEnabled;
}

bool UVellmarkPerformanceCollector::StartSession(const FString& SessionId)
{
	if (!GCollector)
	{
		return false;
	}
	const FString& Id = GCollector->LocalSessionId.IsEmpty() ? SessionId : GCollector->LocalSessionId;
	return GCollector->Handler.StartSession({}, Id);
}

void UVellmarkPerformanceCollector::EndSession()
{
	if (GCollector)
	{
		GCollector->Handler.EndSession();
	}
}

void UVellmarkPerformanceCollector::StartProfile()
{
	if (!GCollector)
	{
		return;
	}
	if (GCollector->Chart)
	{
		// Closes the running profile into the snapshot and unregisters its chart; overwriting the
		// pointer would lose the means to remove it.
		StopProfile();
	}
	GCollector->Chart = std::make_shared<FPerformanceTrackingChart>(FDateTime::Now(), ChartTitle);
	FPerformanceTracking::AddPerformanceDataConsumer(GCollector->Chart);
	GCollector->Chart->StartCharting();
	GCollector->ProfileStart = FPerformanceTracking::PlatformSeconds();
}

void UVellmarkPerformanceCollector::StopProfile()
{
	if (!GCollector)
	{
		return;
	}
	// Taken before the refresh, which copies it into CaptureEnd.
	GCollector->ProfileStop = FPerformanceTracking::PlatformSeconds();
	if (GCollector->Chart)
	{
		RefreshSnapshot(*GCollector);
		DropChart(*GCollector);
	}
}

bool UVellmarkPerformanceCollector::IsProfiling()
{
	return GCollector && GCollector->Chart != nullptr;
}

TArray<FPerformanceItem> UVellmarkPerformanceCollector::GetPerformanceData()
{
	TArray<FPerformanceItem> Items;
	if (!GCollector)
	{
		return Items;
	}
	RefreshSnapshot(*GCollector);
	Items.reserve(32);
	// Not forced: without measured time the list holds just the memory and capture rows.
	WalkPerformanceValues(*GCollector, false,
	                      [&](const FString& Name, double Value) {
		                      Items.push_back({Name, float(Value)});
	                      });
	return Items;
}

void UVellmarkPerformanceCollector::ReportPerformanceDataToAnalytics(const FString& AnalyticsEventName,
                                                                     TMap<FString, FString>& AdditionalValues)
{
	if (!GCollector)
	{
		return;
	}
	RefreshSnapshot(*GCollector);
	// The order is the category, then the caller's values, then the figures.
	TArray<FAnalyticsEventAttribute> Attributes;
	Attributes.reserve(AdditionalValues.size() + 32);
	Attributes.emplace_back("category", "performance");
	for (const auto& [Key, Value] : AdditionalValues)
	{
		Attributes.emplace_back(Key, Value);
	}
	// Forced, so that the event has the same rows whether or not a profile was measured. The
	// figures go in as JSON fragments and thus arrive as numbers, not as quoted text.
	WalkPerformanceValues(
	    *GCollector, true,
	    [&](const FString& Name, double Value)
	    { Attributes.push_back(FAnalyticsEventAttribute::JsonFragment(Name, FormatAnalyticsNumber(Value))); });
	GCollector->Handler.RecordEvent(AnalyticsEventName, Attributes);
}

void UVellmarkPerformanceCollector::LogPerformanceData(const FString& Title, TMap<FString, FString>& AdditionalValues)
{
	if (!GCollector)
	{
		return;
	}
	RefreshSnapshot(*GCollector);
	// Must follow the refresh, which replaces the whole snapshot along with its title.
	GCollector->Snapshot.Title = Title;
	UE_LOG(LogHealthSnapshot, Log, "======= Snapshot: %s =======", *Title);
	for (const auto& [Key, Value] : AdditionalValues)
	{
		UE_LOG(LogHealthSnapshot, Log, "%s: %s", *Key, *Value);
	}
	UE_LOG(LogHealthSnapshot, Log, "TotalCaptureTime: %f", double(GCollector->TotalCaptureTicks) / 10000000.0);
	for (const FString& Line : GCollector->Snapshot.GetFigureLines())
	{
		// The line is passed as an argument, not as the format, so a percent sign in it is printed
		// as it is.
		UE_LOG(LogHealthSnapshot, Log, "%s", *Line);
	}
	UE_LOG(LogHealthSnapshot, Log, "%s", "=========================================================");
}

void UVellmarkPerformanceCollector::FlushEvents()
{
	if (GCollector)
	{
		GCollector->Handler.FlushEvents();
	}
}

void UVellmarkPerformanceCollector::RecordEvent(const FString& EventName,
                                                const TArray<FAnalyticsEventAttribute>& Attributes)
{
	if (GCollector)
	{
		GCollector->Handler.RecordEvent(EventName, Attributes);
	}
}

FVellmarkAnalyticsDataHandler* UVellmarkPerformanceCollector::GetDataHandler()
{
	// The collector owns the handler, so the pointer must not be kept past the module's shutdown.
	return GCollector ? &GCollector->Handler : nullptr;
}
