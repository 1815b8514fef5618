/*
 * Passes chosen log lines on to an analytics receiver. Once EnableRecording has added the hook to
 * GLog, each line reaching Serialize is filtered, then recorded by the hook's own Target or,
 * failing that, by the shared receiver, which is a plain pointer this code never deletes.
 */
#include "Analytics/AnalyticsErrorLogHook.h"

#include "Analytics/SimulationAnalytics.h"
#include "HWGSimulationLog.h"

namespace
{
	ISimulationAnalytics* GAnalytics = nullptr;
}

void SetSimulationAnalytics(ISimulationAnalytics* Analytics)
{
	GAnalytics = Analytics;
}

ISimulationAnalytics* GetSimulationAnalytics()
{
	return GAnalytics;
}

bool FAnalyticsErrorLogHook::PassesFilter(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) const
{
	if (Category == HWGSimulationLog::LocalAnalyticsCategory())
	{
		return false;
	}
	if (FString(Text ? Text : "").Contains(IgnoreText, ESearchCase::IgnoreCase))
	{
		return false;
	}
	// Lower values are more severe, so the range runs from Fatal through Error to Warning and
	// leaves out NoLogging, which is zero.
	const bool bSevere = Verbosity >= ELogVerbosity::Fatal && Verbosity <= ELogVerbosity::Warning;
	return bSevere || Category == HWGSimulationLog::EventTesterCategory();
}

void FAnalyticsErrorLogHook::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	Serialize(Text, Verbosity, Category, -1.0);
}

void FAnalyticsErrorLogHook::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category,
                                       double Time)
{
	(void)Time;
	if (bForwarding || !PassesFilter(Text, Verbosity, Category))
	{
		return;
	}
	ISimulationAnalytics* To = Target ? Target : GetSimulationAnalytics();
	if (!To)
	{
		return;
	}
	// If recording logs a line itself, that line comes back here and is dropped instead of
	// recursing.
	bForwarding = true;
	To->RecordAnalyticsError(FString(Text));
	bForwarding = false;
}

void FAnalyticsErrorLogHook::EnableRecording()
{
	// Without GLog bAttached stays false, so a later call can still attach.
	if (bAttached || !GLog)
	{
		return;
	}
	GLog->AddOutputDevice(this);
	bAttached = true;
}

void FAnalyticsErrorLogHook::DisableRecording()
{
	if (!bAttached || !GLog)
	{
		return;
	}
	GLog->RemoveOutputDevice(this);
	bAttached = false;
}

FAnalyticsErrorLogHook& GetAnalyticsErrorLogHook()
{
	static FAnalyticsErrorLogHook Hook;
	return Hook;
}
