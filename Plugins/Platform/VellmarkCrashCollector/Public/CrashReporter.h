#pragma once

// The in-process crash reporter: when enabled it catches the crash signals on an alternate signal stack, writes a
// report of the signal, the fault address and a backtrace into a file it opened beforehand, moves that file into
// place as the pending report and hands the signal to its crash callback. At the next launch the pending report is
// read, parsed, formatted as text and purged.
//
// - Signal context does only async-signal-safe work: write, fsync, close, rename, clock_gettime, getpid and the
//   backtrace calls, whose first (allocating) call happens at enable.
// - One set of handlers exists per process: the reporter installs it at enable and restores the earlier handlers
//   when it is destroyed.
// - Files in the base folder: "crash.<pid>.spare" (one per process, opened at enable and written only in its
//   crash, so two processes never share one), "crash.report" (the pending report: two crashes at once each rename
//   their own spare there, and the last rename stays) and "crash.claimed" (the pending report taken by a collection
//   until its event is kept: a crash meanwhile puts its report beside it instead of under the collection).

#include "CoreMinimal.h"

#include <csignal>
#include <string>

// The signals a crash raises, in the order their handlers are installed.
struct FCrashSignal
{
	int Number;
	const char* Name;
};
inline constexpr FCrashSignal GCrashSignals[] = {
    {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"},   {SIGBUS, "SIGBUS"},
    {SIGSEGV, "SIGSEGV"}, {SIGSYS, "SIGSYS"}, {SIGABRT, "SIGABRT"},
};

// The crash signal's name ("SIGSEGV"), or nullptr for any other signal.
const char* CrashSignalName(int Signal);
// The crash signal of that name, letter case ignored, with or without "SIG"; 0 when it is none.
int CrashSignalByName(const FString& Name);

// A handler that runs in signal context.
using FCrashSignalHandler = void (*)(int Signal, siginfo_t* Info, void* Context);

// The process's crash signal handlers: installs Handler for every crash signal with an empty mask and SA_ONSTACK,
// SA_RESTART and SA_SIGINFO, on an alternate stack made for the calling thread; Restore puts back what was there.
struct FCrashSignalHandlers
{
	static void Install(FCrashSignalHandler Handler);
	static void Restore();
	static bool IsInstalled();
};

// Writes Text to a descriptor with write alone; usable in signal context.
void WriteSignalSafe(int Descriptor, const char* Text);

struct FCrashReporterConfig
{
	// Where the reporter keeps its files; created at enable.
	FString BasePath;
};

// A parsed report.
struct FCrashReport
{
	int32 Signal = 0;
	FString SignalName;
	int32 Code = 0;
	uint64 FaultAddress = 0;
	int64 ProcessId = 0;
	// Seconds since 1970-01-01 UTC.
	int64 Time = 0;
	TArray<FString> Frames;
};

class FCrashReporter
{
public:
	explicit FCrashReporter(FCrashReporterConfig InConfig);
	// Restores the earlier signal handlers, closes and removes the spare file; the pending report stays.
	~FCrashReporter();
	FCrashReporter(const FCrashReporter&) = delete;
	FCrashReporter& operator=(const FCrashReporter&) = delete;

	// Runs in signal context after the report is in place; when it returns the signal takes its default action.
	void SetCrashCallback(FCrashSignalHandler Callback);
	// False, with the reason, when the folder or the spare file cannot be made, or another reporter is enabled.
	bool Enable(FString* OutError = nullptr);
	bool IsEnabled() const { return bEnabled; }

	// A claimed report, or one a crash left.
	bool HasPendingCrashReport() const;
	// Claims the report a crash left (unless one is claimed already) and reads the claimed one.
	bool LoadPendingCrashReportData(std::string& OutData) const;
	// False when the data is no report.
	static bool ParseCrashReport(const std::string& Data, FCrashReport& OutReport);
	// Tests end the reader at parse time (a crash, a kill): Hook runs first in every parse; null removes it.
	static void SetParseHookForTesting(void (*Hook)(const std::string& Data));
	// The report as the platform's crash logs read.
	static FString FormatReport(const FCrashReport& Report);
	// Removes the claimed report, else the one a crash left; true when that one is gone.
	bool PurgePendingCrashReport();
	// Removes both; true when no report is pending afterwards.
	bool PurgeAllCrashReports();

	// Where a crash leaves its report.
	FString GetPendingReportPath() const;
	// Where a collection keeps the report it has taken.
	FString GetClaimedReportPath() const;
	// This process's spare file.
	FString GetSpareFilePath() const;

private:
	FCrashReporterConfig Config;
	FCrashSignalHandler Callback = nullptr;
	bool bEnabled = false;
};
