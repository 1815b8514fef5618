#pragma once

// Chosen lines of the engine log as analytics events: the collector is an output device of the engine log that
// records each line passing its filter as the event "ue_log" through its own data handler, instance
// "VellmarkLogCollector". It receives lines on the game thread only; lines logged on other threads reach it when the
// game thread next logs or flushes the log. The collector lives from the module's start-up to its shutdown; without
// it every function does nothing (IsEnabled and StartSession answer false).
//
// The filter, in order: the collector's own category never passes; a non-empty verbosity white list must hold the
// line's verbosity; a category on the category white list skips the category ignore list, any other category whose
// name begins with an ignored entry is dropped; a text that begins with an entry of the message ignore list is
// dropped. Text comparisons ignore letter case.

#include "CoreMinimal.h"
#include "UObject/Object.h"

class FVellmarkAnalyticsDataHandler;

class UVellmarkLogCollectorLibrary : public UBlueprintFunctionLibrary
{
public:
	static void SetEnabled(bool Enabled);
	static bool IsEnabled();
	// With "LocalSessionId" configured (the switch "LocalSessionId=" or the section's key), that id replaces SessionId.
	static bool StartSession(const FString& SessionId);
	static void EndSession();
	// ";"-separated addresses.
	static void SetServerAddress(const FString& ServerAddress);
	static void SetClientId(const FString& ClientId);
	// Each takes a ";"-separated list and replaces the list; an empty text empties it. Verbosity names that are
	// none are dropped.
	static void SetVerbosityWhiteList(const FString& Verbosities);
	static void SetCategoryWhiteList(const FString& Categories);
	static void SetCategoryIgnoreList(const FString& Categories);
	static void SetIgnoreList(const FString& IgnoreList);

	// For tools and tests: null without a collector.
	static FVellmarkAnalyticsDataHandler* GetDataHandler();
	static bool IsAttached();
};
