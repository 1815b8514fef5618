/*
 * Feeds selected engine log lines into analytics as errors. A single recorder is hooked to GLog as
 * an output device; each line it receives passes a category, severity and text filter and then
 * goes to RecordAnalyticsError. The settings object attaches or detaches the recorder once its
 * properties are initialised, according to its enable flag.
 */
#include "Analytics/AnalyticsLogger.h"

#include "Analytics/JourneyAnalytics.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY(EventTester);
DEFINE_LOG_CATEGORY(LogLocalAnalytics);

FAnalyticsLogRecorder& FAnalyticsLogRecorder::Get()
{
	static FAnalyticsLogRecorder Recorder;
	return Recorder;
}

bool FAnalyticsLogRecorder::ShouldRecord(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (Category == FName("LogLocalAnalytics"))
	{
		return false;
	}
	const bool bSevere = Verbosity == ELogVerbosity::Fatal || Verbosity == ELogVerbosity::Error ||
	                     Verbosity == ELogVerbosity::Warning;
	// Render-target warnings come every frame on some devices and say nothing about the game.
	return (bSevere || Category == FName("EventTester")) && !Text.Contains("DrawMaterialToRenderTarget");
}

void FAnalyticsLogRecorder::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// Recording an error may itself log, which would come straight back here; bRecording drops
	// such nested lines and so stops the recursion.
	if (bRecording || Text == nullptr)
	{
		return;
	}
	const FString Line(Text);
	if (!ShouldRecord(Line, Verbosity, Category))
	{
		return;
	}
	bRecording = true;
	RecordAnalyticsError(Line);
	bRecording = false;
}

void UWGAnalyticsLogger::EnableRecording()
{
	FAnalyticsLogRecorder& Recorder = FAnalyticsLogRecorder::Get();
	// bAttached keeps repeated calls from adding the recorder twice. While GLog is null it stays
	// false, so a later call can still attach.
	if (!Recorder.bAttached && GLog != nullptr)
	{
		GLog->AddOutputDevice(&Recorder);
		Recorder.bAttached = true;
	}
}

void UWGAnalyticsLogger::DisableRecording()
{
	FAnalyticsLogRecorder& Recorder = FAnalyticsLogRecorder::Get();
	if (Recorder.bAttached && GLog != nullptr)
	{
		GLog->RemoveOutputDevice(&Recorder);
		Recorder.bAttached = false;
	}
}

const UClass* UAnalyticsLoggingSettings::StaticClass()
{
	return FClassRegistry::Get().RegisterNativeClass<UAnalyticsLoggingSettings>("HWGSimulation",
	                                                                           "AnalyticsLoggingSettings");
}

void UAnalyticsLoggingSettings::PostInitProperties()
{
	UDeveloperSettings::PostInitProperties();
	if (bEnableLoggingToAnalaytics)
	{
		UWGAnalyticsLogger::EnableRecording();
	}
	else
	{
		UWGAnalyticsLogger::DisableRecording();
	}
}
