#pragma once

// The log device that forwards error lines to analytics while recording is on. A line passes when its category is
// not "LogLocalAnalytics" (analytics' own lines never loop back), its text does not mention
// "DrawMaterialToRenderTarget" (in any case), and it is a fatal error, an error or a warning, or comes from
// "EventTester". A line logged while one is being forwarded is dropped.

#include "Logging/OutputDevice.h"

class ISimulationAnalytics;

class FAnalyticsErrorLogHook : public FOutputDevice
{
public:
	using FOutputDevice::Serialize;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category, double Time) override;
	// Lines logged on other threads reach it on the game thread, so the re-entry flag needs no lock.
	bool CanBeUsedOnAnyThread() const override { return false; }

	bool PassesFilter(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) const;

	// Adds the hook to the engine log once; a second call does nothing.
	void EnableRecording();
	// Removes it; does nothing when it is not attached.
	void DisableRecording();
	bool IsRecording() const { return bAttached; }

	// Where passing lines go; by default the installed ISimulationAnalytics (tests give their own).
	void SetTarget(ISimulationAnalytics* InTarget) { Target = InTarget; }

private:
	bool bForwarding = false;
	bool bAttached = false;
	ISimulationAnalytics* Target = nullptr;
	const FString IgnoreText = "DrawMaterialToRenderTarget";
};

/** The one process-wide hook, made on first use and never attached until EnableRecording. */
FAnalyticsErrorLogHook& GetAnalyticsErrorLogHook();
