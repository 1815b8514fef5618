#include "VellmarkCrashCollector.h"

#include "Core/Ticker.h"
#include "CrashReporter.h"
#include "Logging/LogMacros.h"
#include "Logging/LowLevelLog.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkCacheFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include <cstdarg>
#include <filesystem>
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

	// "report.lock" while the claimed report is read, open for the crash callback: a crash of the reader marks the
	// lock, so the next start drops that report unread, while a lock left by a stop from outside (a kill, the device
	// switched off) is not marked and the report is read once more.
	std::atomic<int> GReadingLock{-1};
	static_assert(std::atomic<int>::is_always_lock_free, "signal context needs a lock-free descriptor");
	constexpr const char* ReaderCrashedMark = "reader crashed\n";

	// Signal context: ftruncate, write and fsync only. A crash signal another process sent (kill -SEGV) stops the
	// reader from outside as a kill does, and leaves the lock unmarked; a fault, or one the process raised itself
	// (abort), is the reader's own crash.
	void MarkReaderCrashed(const siginfo_t* Info)
	{
		if (Info && Info->si_code <= 0 && Info->si_pid != getpid())
		{
			return;
		}
		const int Lock = GReadingLock.exchange(-1);
		if (Lock >= 0)
		{
			if (ftruncate(Lock, 0) != 0)
			{
				// The mark still overwrites the lock's first line, which then names no report either.
			}
			WriteSignalSafe(Lock, ReaderCrashedMark);
			fsync(Lock);
		}
	}

	void OnCrashReporterCrash(int Signal, siginfo_t* Info, void* Context)
	{
		MarkReaderCrashed(Info);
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

	// How often one claimed report is read before its lock drops it: a reader stopped from outside (killed, the
	// device switched off) tries again once; a report whose reading ends the process every time is dropped.
	constexpr int32 MaxReadAttempts = 2;

	// "report.lock" names the claimed report it guards (inode and size) and the reads begun, so a lock left by a
	// collection that was stopped is told from one left by a report that ends its reader: the reader's crash marks
	// the lock (ReaderCrashedMark), and a marked, old or empty lock names no report.
	struct FReportLock
	{
		uint64 Inode = 0;
		int64 Size = -1;
		int32 Attempts = 0;
	};

	bool IdentifyReport(const FString& Path, FReportLock& Out)
	{
		struct stat Info;
		if (::stat(*Path, &Info) != 0)
		{
			return false;
		}
		Out.Inode = uint64(Info.st_ino);
		Out.Size = int64(Info.st_size);
		return true;
	}

	bool ReadLock(const FString& Path, FReportLock& Out)
	{
		FString Text;
		unsigned long long Inode = 0;
		long long Size = 0;
		int Attempts = 0;
		if (!FFileHelper::LoadFileToString(Text, Path) ||
		    std::sscanf(*Text, "%llu %lld %d", &Inode, &Size, &Attempts) != 3)
		{
			return false;
		}
		Out = {uint64(Inode), int64(Size), int32(Attempts)};
		return true;
	}

	// Whether a left lock names the claimed report as it is now, with a read still allowed.
	bool MayReadAgain(FCrashReporter& Reporter, const FString& LockPath, FReportLock& Lock)
	{
		FReportLock Claimed;
		return ReadLock(LockPath, Lock) && Lock.Attempts < MaxReadAttempts &&
		       IdentifyReport(Reporter.GetClaimedReportPath(), Claimed) && Claimed.Inode == Lock.Inode &&
		       Claimed.Size == Lock.Size;
	}

	// The id of the pending payload that Before did not hold (the one just built), or the zero id.
	FGuid NewPayload(const FVellmarkAnalyticsDataHandler& H, const TArray<FVellmarkAnalyticsPayload>& Before)
	{
		for (const FVellmarkAnalyticsPayload& Payload : H.GetPendingPayloads())
		{
			if (std::none_of(Before.begin(), Before.end(),
			                 [&](const FVellmarkAnalyticsPayload& Old) { return Old.Id == Payload.Id; }))
			{
				return Payload.Id;
			}
		}
		return FGuid();
	}

	void CollectPendingCrashReport()
	{
		GState.bCollectionPending = false;
		FCrashReporter* Reporter = GState.Reporter.get();
		FString Text;
		// One collection of a folder at a time, across processes: another one's report is not read twice or
		// dropped for its lock, and the payload files are written by one process at a time. The handler takes the
		// same lock before its own, so a thread recording on it meanwhile waits here rather than deadlocking.
		FFolderLock Folder(CrashReportFolder());
		bool bRead = false;
		if (Reporter && Reporter->HasPendingCrashReport())
		{
			const FString LockPath = CrashReportFolder() + "/" + LockFileName;
			FReportLock Lock;
			bool bLocked = IFileManager::Get().FileExists(LockPath);
			if (bLocked && MayReadAgain(*Reporter, LockPath, Lock))
			{
				Logf(ELogVerbosity::Warning, "Collecting the crash report again: the collection that read it ended "
				                             "before it was sent");
				bLocked = false;
			}
			if (bLocked)
			{
				// The report beside the lock may be the one that ended its reader: it goes unread. The lock goes too,
				// or every later report would be dropped the same way.
				Logf(ELogVerbosity::Error, "Crash report lock alredy exists");
				Reporter->PurgePendingCrashReport();
				VellmarkAnalytics::RemoveCacheFile(LockPath);
			}
			else
			{
				std::string Data;
				// Taken first, so a crash meanwhile leaves its own report beside this one.
				Reporter->LoadPendingCrashReportData(Data);
				FReportLock Claimed;
				if (IdentifyReport(Reporter->GetClaimedReportPath(), Claimed) &&
				    FFileHelper::SaveStringToFile(FString::Printf("%llu %lld %d\n", (unsigned long long)Claimed.Inode,
				                                                  (long long)Claimed.Size, int(Lock.Attempts + 1)),
				                                  LockPath))
				{
					GReadingLock = ::open(*LockPath, O_WRONLY | O_CLOEXEC);
				}
				Logf(ELogVerbosity::Error, "Collecting previos crash report");
				Text = ReadPendingReport(*Reporter);
				if (const int Reading = GReadingLock.exchange(-1); Reading >= 0)
				{
					::close(Reading);
				}
				if (Text.IsEmpty())
				{
					Logf(ELogVerbosity::Warning, "Failed to obtain pending crash report data");
				}
				VellmarkAnalytics::RemoveCacheFile(LockPath);
				bRead = true;
			}
		}
		else
		{
			Logf(ELogVerbosity::Error, "No pending crash reports");
		}
		Logf(ELogVerbosity::Display, "Collected crash report\n%s", *Text);
		FVellmarkAnalyticsDataHandler& H = Handler();
		const TArray<FVellmarkAnalyticsPayload> Before = H.GetPendingPayloads();
		H.StartSession({}, FString());
		H.RecordEvent("crashReport", {FAnalyticsEventAttribute("category", "diagnostics"),
		                              FAnalyticsEventAttribute("value", Text)});
		H.FlushEvents();
		if (!bRead)
		{
			return;
		}
		// The report goes only once the payload that holds it is on disk: a process ended before then finds it again
		// at its next start, and may send it twice, never not at all.
		const FGuid Payload = NewPayload(H, Before);
		if (Payload.IsValid() && H.IsPayloadOnDisk(Payload))
		{
			Reporter->PurgePendingCrashReport();
		}
		else
		{
			Logf(ELogVerbosity::Warning, "The crash report stays pending: its event is not kept in the file cache");
		}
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
		GState.Reporter->PurgeAllCrashReports();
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
