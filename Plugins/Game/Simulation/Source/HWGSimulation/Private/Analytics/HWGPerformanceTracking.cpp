/*
 * Forwards profiling calls to one process-wide collector port, and turns them into no-ops or empty
 * results while no port is set. Control events take another path, through the journey analytics
 * back-end.
 */
#include "Analytics/HWGPerformanceTracking.h"

#include "Analytics/JourneyAnalytics.h"
#include "GameFramework/World.h"

#include <cmath>

namespace
{
	// Borrowed, not owned: whoever sets the port must keep it alive until another port or null
	// replaces it.
	IPerformanceCollectorPort* GCollector = nullptr;
}

void SetPerformanceCollectorPort(IPerformanceCollectorPort* Port)
{
	GCollector = Port;
}

IPerformanceCollectorPort* GetPerformanceCollectorPort()
{
	return GCollector;
}

UHWGPerformanceTracking* UHWGPerformanceTracking::CreatePerformanceTracker(UObject* WorldObject)
{
	return NewObject<UHWGPerformanceTracking>(WorldObject);
}

void UHWGPerformanceTracking::StartProfile()
{
	if (GCollector != nullptr)
	{
		GCollector->StartProfile();
	}
}

void UHWGPerformanceTracking::StopProfile()
{
	if (GCollector != nullptr)
	{
		GCollector->StopProfile();
	}
}

TArray<FPerformanceStat> UHWGPerformanceTracking::GetPerformanceData()
{
	return GCollector != nullptr ? GCollector->GetPerformanceData() : TArray<FPerformanceStat>{};
}

bool UHWGPerformanceTracking::ReportPerformanceDataToAnalytics(const FString& AnalyticsEventName,
                                                               TMap<FString, FString>& AdditionalValues)
{
	const UWorld* World = GetWorld();
	const float Dilation = World != nullptr ? World->GetWorldSettings()->GetEffectiveTimeDilation() : 1.0f;
	// Written as a negated <= so that a NaN dilation is refused too. Without a world the dilation
	// counts as 1.0 and passes.
	if (!(std::fabs(Dilation - 1.0f) <= MaxReportedDilationOffset))
	{
		return false;
	}
	if (GCollector != nullptr)
	{
		GCollector->ReportPerformanceDataToAnalytics(AnalyticsEventName, AdditionalValues);
	}
	// True means the time dilation was acceptable, even when there was no collector to report to.
	return true;
}

void UHWGPerformanceTracking::LogPerformanceData(const FString& Title, TMap<FString, FString>& AdditionalValues)
{
	if (GCollector != nullptr)
	{
		GCollector->LogPerformanceData(Title, AdditionalValues);
	}
}

void UHWGPerformanceTracking::TriggerControlAnalyticsEvent(const FString& EventName)
{
	SendAutotestEvent(EventName, true);
}
