#pragma once

// The content's performance tracker: starts and stops a performance profile, reads the collected values, writes
// them to the log or sends them as one analytics event, and sends test-control events. It holds nothing: every call
// forwards to the performance collector, which the analytics module installs as an IPerformanceCollectorPort and
// which is there only while the collector is enabled; without it the calls do nothing. Game thread only.

#include "Core/Containers.h"
#include "Core/String.h"
#include "UObject/Object.h"

struct FPerformanceStat
{
	FString StatName;
	float StatValue = 0.0f;

	bool operator==(const FPerformanceStat&) const = default;
};

/** What the tracker needs of the performance collector. */
class IPerformanceCollectorPort
{
public:
	virtual ~IPerformanceCollectorPort() = default;
	virtual void StartProfile() = 0;
	virtual void StopProfile() = 0;
	/** The collected values, in the collector's order. */
	virtual TArray<FPerformanceStat> GetPerformanceData() = 0;
	/** Sends the event: "category" = "performance", then AdditionalValues, then the collected values. */
	virtual void ReportPerformanceDataToAnalytics(const FString& EventName, TMap<FString, FString>& AdditionalValues) = 0;
	virtual void LogPerformanceData(const FString& Title, TMap<FString, FString>& AdditionalValues) = 0;
};

/** Installs the collector (not owned; null removes it). Game thread. */
void SetPerformanceCollectorPort(IPerformanceCollectorPort* Port);
IPerformanceCollectorPort* GetPerformanceCollectorPort();

class UHWGPerformanceTracking : public UObject
{
public:
	/** Values measured with the world's time dilation further than this from 1 are not reported. */
	static constexpr float MaxReportedDilationOffset = 0.01f;

	/** A new tracker owned by WorldObject, whose world's time dilation gates the reports. */
	static UHWGPerformanceTracking* CreatePerformanceTracker(UObject* WorldObject);

	void StartProfile();
	void StopProfile();
	/** Empty without a collector. */
	TArray<FPerformanceStat> GetPerformanceData();
	/**
	 * Sends the collected values as the event AnalyticsEventName, unless the world runs slowed down or sped up (its
	 * time dilation more than MaxReportedDilationOffset from 1; 1 without a world): false then, and nothing is sent.
	 * True when the dilation allowed the report, with or without a collector.
	 */
	bool ReportPerformanceDataToAnalytics(const FString& AnalyticsEventName, TMap<FString, FString>& AdditionalValues);
	void LogPerformanceData(const FString& Title, TMap<FString, FString>& AdditionalValues);
	/** A test-control event on the collector's handler, after a flush of its cached events. */
	void TriggerControlAnalyticsEvent(const FString& EventName);
};
