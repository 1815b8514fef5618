#pragma once

// How the game performs over a stretch of play (a profile): the engine's tracking chart gathers the frames, its
// health snapshot summarises them, and the collector names and orders the figures for Blueprint, the log or one
// analytics event on its own data handler, "VellmarkPerformanceCollector". The collector lives from the module's
// start-up to its shutdown; every function does nothing (false, an empty list) without it. Game thread only.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VellmarkAnalyticsDataHandler.h"

struct FPerformanceItem
{
	FString Name;
	float Value = 0.0f;
};

class UVellmarkPerformanceCollector : public UBlueprintFunctionLibrary
{
public:
	static void SetEnabled(bool Enabled);
	static bool IsEnabled();
	// With "LocalSessionId" configured, that id replaces SessionId.
	static bool StartSession(const FString& SessionId);
	static void EndSession();
	static void StartProfile();
	static void StopProfile();
	static TArray<FPerformanceItem> GetPerformanceData();
	static void ReportPerformanceDataToAnalytics(const FString& AnalyticsEventName,
	                                             TMap<FString, FString>& AdditionalValues);
	static void LogPerformanceData(const FString& Title, TMap<FString, FString>& AdditionalValues);

	// For the journey analytics' test-automation events and for tools.
	static void FlushEvents();
	static void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes);
	// Null when there is no collector.
	static FVellmarkAnalyticsDataHandler* GetDataHandler();
	static bool IsProfiling();
};
