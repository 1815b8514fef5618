#include "VellmarkCrashCollector.h"

#include "Core/Ticker.h"
#include "CrashReporter.h"
#include "Logging/LogMacros.h"
#include "Logging/LowLevelLog.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkBundleUtils.h"

#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <memory>

DEFINE_LOG_CATEGORY_STATIC(LogVellmarkCrashCollector, Display, VeryVerbose);

namespace
{
	const char* const InstanceName = "VellmarkCrashCollector";
	const char* const LockFileName = "report.lock";
	constexpr float CollectionDelaySeconds = 5.0f;

	struct FCollectorState
	{
		std::unique_ptr<FVellmarkAnalyticsDataHandler> Handler;
		std::unique_ptr<FCrashReporter> Reporter;
		bool bCollectorEnabled = false;
		bool bPostingEnabled = false;
		bool bNativeHandlers = false;
		FString Folder;
		FDelegateHandle Collection;
		bool bCollectionPending = false;
	};
	FCollectorState GState;

	// Written like the data handler's own lines: to the debug output, not the engine log.
	void Logf(ELogVerbosity::Type Verbosity, const char* Format, ...) TREKWOOD_PRINTF_FORMAT(2, 3);
	void Logf(ELogVerbosity::Type Verbosity, const char* Format, ...)
	{
		va_list Args;
		va_start(Args, Format);
		WriteLowLevelLogLineV(LogVellmarkCrashCollector, Verbosity, Format, Args);
		va_end(Args);
	}

	const FString& CrashReportFolder()
	{
		if (GState.Folder.IsEmpty())
		{
			GState.Folder = FVellmarkBundleUtils::GetCacheDirRootPath() + "/" + InstanceName;
			std::error_code Error;
			std::filesystem::create_directories(GState.Folder.ToStdString(), Error);
		}
		return GState.Folder;
	}

	FVellmarkAnalyticsConfig StartingConfig()
	{
		FVellmarkAnalyticsConfig Config;
		Config.bActive = FVellmarkBundleUtils::GetPropertyAsBool(InstanceName, false);
		Config.bEnabled = Config.bPosting = Config.bIncludeUserId = Config.bInstallTimestamp = false;
		Config.bIncludeLifetimeEvents = Config.bAllowOutOfSessionEvents = false;
		Config.bAnsiPurityCheck = Config.bResetAnalyticsCache = false;
		Config.IncludeDeviceInfo = Config.IncludeBuildInfo = EInfoLevel::None;
		Config.bFileCache = true;
		Config.MaxCachedEvents = 1;
		Config.MaxCachedPayloads = 3;
		Config.PostInterval = 10;
		Config.bVerbose = true;
		return Config;
	}

	FVellmarkAnalyticsDataHandler& Handler()
	{
		if (!GState.Handler)
		{
			GState.Handler = std::make_unique<FVellmarkAnalyticsDataHandler>();
			GState.Handler->Initialize(InstanceName, StartingConfig());
		}
		return *GState.Handler;
	}

	// Signal context: the descriptor of the debug output was open before the crash; nothing that locks or allocates
	// runs here (no log device is flushed), so a crash inside the log cannot hang the dying process.
	void OnCrashSignal(int Signal, siginfo_t* Info, void* Context)
	{
		(void)Info;
		(void)Context;
		if (Signal == SIGUSR2)
		{
			return;
		}
		WriteSignalSafe(STDERR_FILENO, "LogVellmarkCrashCollector: Display: Flush log\n");
		WriteSignalSafe(STDERR_FILENO, "LogVellmarkCrashCollector: Display: Crash handler exit\n");
		_exit(1);
	}

	void OnCrashReporterCrash(int Signal, siginfo_t* Info, void* Context)
	{
		WriteSignalSafe(STDERR_FILENO, "LogVellmarkCrashCollector: Display: Crash caught by the in-process crash "
		                               "reporter's signal handler\n");
		OnCrashSignal(Signal, Info, Context);
	}

	FString ReadPendingReport(FCrashReporter& Reporter)
	{
		std::string Data;
		FCrashReport Report;
		if (Reporter.LoadPendingCrashReportData(Data) && FCrashReporter::ParseCrashReport(Data, Report))
		{
			return FCrashReporter::FormatReport(Report);
		}
		return FString();
	}

	void CollectPendingCrashReport()
	{
		GState.bCollectionPending = false;
		FCrashReporter* Reporter = GState.Reporter.get();
		FString Text;
		if (Reporter && Reporter->HasPendingCrashReport())
		{
			const std::filesystem::path Lock = std::filesystem::path(CrashReportFolder().ToStdString()) / LockFileName;
			std::error_code Error;
			if (std::filesystem::exists(Lock, Error))
			{
				// The report beside the lock may be the one that ended its reader: it goes unread. The lock goes too,
				// or every later report would be dropped the same way.
				Logf(ELogVerbosity::Error, "Crash report lock alredy exists");
				Reporter->PurgePendingCrashReport();
				std::filesystem::remove(Lock, Error);
			}
			else
			{
				std::ofstream(Lock).close();
				Logf(ELogVerbosity::Error, "Collecting previos crash report");
				Text = ReadPendingReport(*Reporter);
				if (Text.IsEmpty())
				{
					Logf(ELogVerbosity::Warning, "Failed to obtain pending crash report data");
				}
				std::filesystem::remove(Lock, Error);
				Reporter->PurgePendingCrashReport();
			}
		}
		else
		{
			Logf(ELogVerbosity::Error, "No pending crash reports");
		}
		Logf(ELogVerbosity::Display, "Collected crash report\n%s", *Text);
		FVellmarkAnalyticsDataHandler& H = Handler();
		H.StartSession({}, FString());
		H.RecordEvent("crashReport", {FAnalyticsEventAttribute("category", "diagnostics"),
		                              FAnalyticsEventAttribute("value", Text)});
		H.FlushEvents();
	}

	void InstallCrashReporter()
	{
		Logf(ELogVerbosity::Display, "Crash report folder: %s", *CrashReportFolder());
		auto Reporter = std::make_unique<FCrashReporter>(FCrashReporterConfig{CrashReportFolder()});
		Reporter->SetCrashCallback(&OnCrashReporterCrash);
		FString Reason;
		if (Reporter->Enable(&Reason))
		{
			GState.Reporter = std::move(Reporter);
			Logf(ELogVerbosity::Display, "Crash reporter enabled");
			GState.bCollectionPending = true;
			GState.Collection = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda(
			                                                           [](float)
			                                                           {
				                                                           CollectPendingCrashReport();
				                                                           return false;
			                                                           }),
			                                                       CollectionDelaySeconds);
			return;
		}
		Logf(ELogVerbosity::Warning, "Could not enable the crash reporter (%s); native signal handlers take over",
		     *Reason);
		if (!GState.bNativeHandlers && !FCrashSignalHandlers::IsInstalled())
		{
			FCrashSignalHandlers::Install(&OnCrashSignal);
			GState.bNativeHandlers = true;
		}
	}

	class FVellmarkCrashCollectorModule : public IModuleInterface
	{
	public:
		void ShutdownModule() override
		{
			if (GState.bCollectionPending)
			{
				FTicker::RemoveFromCoreTicker(GState.Collection);
			}
			if (GState.bNativeHandlers)
			{
				FCrashSignalHandlers::Restore();
			}
			GState.Reporter.reset();
			GState.Handler.reset();
			GState = FCollectorState();
		}
	};
} // namespace

IMPLEMENT_MODULE(FVellmarkCrashCollectorModule, VellmarkCrashCollector)

void UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(bool Enabled)
{
	FVellmarkAnalyticsDataHandler& H = Handler();
	if (Enabled && FVellmarkBundleUtils::GetPropertyAsBool(InstanceName, false))
	{
		return;
	}
	if (Enabled && !GState.Reporter)
	{
		InstallCrashReporter();
	}
	FVellmarkAnalyticsConfig Config = H.GetConfig();
	Config.bEnabled = Enabled;
	if (!Enabled)
	{
		Config.bPosting = false;
	}
	H.SetConfig(Config);
	if (!Enabled && GState.Reporter)
	{
		GState.Reporter->PurgePendingCrashReport();
	}
	GState.bCollectorEnabled = Enabled;
}

void UVellmarkCrashCollectorLibrary::SetCrashPostingEnabled(bool Enabled)
{
	FVellmarkAnalyticsDataHandler& H = Handler();
	FVellmarkAnalyticsConfig Config = H.GetConfig();
	Config.bPosting = Enabled;
	H.SetConfig(Config);
	GState.bPostingEnabled = Enabled;
}

bool UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled()
{
	return GState.Reporter && GState.bCollectorEnabled;
}

bool UVellmarkCrashCollectorLibrary::IsCrashPostingEnabled()
{
	return GState.bPostingEnabled;
}

void UVellmarkCrashCollectorLibrary::SetServerAddress(const FString& ServerAddress)
{
	Handler().SetServerAddress(ServerAddress);
}

void UVellmarkCrashCollectorLibrary::SetUserId(const FString& UserId)
{
	Handler().SetUserID(UserId);
}

void UVellmarkCrashCollectorLibrary::SetClientId(const FString& ClientId)
{
	Handler().SetClientId(ClientId);
}

FVellmarkAnalyticsDataHandler* UVellmarkCrashCollectorLibrary::GetDataHandler()
{
	return GState.Handler.get();
}

FCrashReporter* UVellmarkCrashCollectorLibrary::GetCrashReporter()
{
	return GState.Reporter.get();
}

FString UVellmarkCrashCollectorLibrary::GetCrashReportFolder()
{
	return CrashReportFolder();
}
