#include "CrashReporter.h"

#include "VellmarkCacheFolder.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	constexpr const char* SpareFilePrefix = "crash.";
	constexpr const char* SpareFileSuffix = ".spare";
	constexpr const char* ReportFileName = "crash.report";
	constexpr const char* ClaimedFileName = "crash.claimed";
	constexpr const char* ReportHeader = "TrekwoodCrashReport 1";
	constexpr int MaxFrames = 64;
	constexpr size_t AltStackSize = 64 * 1024;
	constexpr int NumCrashSignals = sizeof(GCrashSignals) / sizeof(GCrashSignals[0]);

	// What signal context reads: set before the handlers go in, never changed while they are in.
	struct FSignalState
	{
		int ReportFd = -1;
		char SparePath[4096] = {};
		char ReportPath[4096] = {};
		FCrashSignalHandler Callback = nullptr;
	};
	FSignalState GSignal;

	struct FInstalled
	{
		bool bInstalled = false;
		struct sigaction Previous[NumCrashSignals] = {};
		stack_t PreviousStack = {};
		bool bStackSet = false;
		void* Stack = nullptr;
	};
	FInstalled GInstalled;

	// Decimal and hexadecimal digits without printf, which may allocate or lock.
	void WriteDecimal(int Fd, int64 Value)
	{
		char Buffer[24];
		int Pos = sizeof(Buffer);
		Buffer[--Pos] = '\0';
		const bool bNegative = Value < 0;
		uint64 Magnitude = bNegative ? uint64(-(Value + 1)) + 1 : uint64(Value);
		do
		{
			Buffer[--Pos] = char('0' + Magnitude % 10);
			Magnitude /= 10;
		} while (Magnitude != 0);
		if (bNegative)
		{
			Buffer[--Pos] = '-';
		}
		WriteSignalSafe(Fd, Buffer + Pos);
	}

	void WriteHex(int Fd, uint64 Value)
	{
		char Buffer[19] = {'0', 'x'};
		for (int Digit = 0; Digit < 16; ++Digit)
		{
			Buffer[2 + Digit] = "0123456789abcdef"[(Value >> (60 - 4 * Digit)) & 0xF];
		}
		Buffer[18] = '\0';
		WriteSignalSafe(Fd, Buffer);
	}

	void (*GParseHook)(const std::string& Data) = nullptr;

	// The first crashing thread writes the report; a second one waits for the process to end.
	std::atomic<bool> GCrashing{false};
	static_assert(std::atomic<bool>::is_always_lock_free, "signal context needs a lock-free flag");

	void OnReporterSignal(int Signal, siginfo_t* Info, void* Context)
	{
		if (GCrashing.exchange(true))
		{
			for (;;)
			{
				pause();
			}
		}
		const int Fd = GSignal.ReportFd;
		if (Fd >= 0)
		{
			const char* Name = CrashSignalName(Signal);
			WriteSignalSafe(Fd, ReportHeader);
			WriteSignalSafe(Fd, "\nSignal: ");
			WriteSignalSafe(Fd, Name ? Name : "UNKNOWN");
			WriteSignalSafe(Fd, " ");
			WriteDecimal(Fd, Signal);
			WriteSignalSafe(Fd, "\nCode: ");
			WriteDecimal(Fd, Info ? Info->si_code : 0);
			WriteSignalSafe(Fd, "\nAddress: ");
			WriteHex(Fd, Info ? uint64(reinterpret_cast<uintptr_t>(Info->si_addr)) : 0);
			WriteSignalSafe(Fd, "\nProcess: ");
			WriteDecimal(Fd, getpid());
			timespec Now{};
			clock_gettime(CLOCK_REALTIME, &Now);
			WriteSignalSafe(Fd, "\nTime: ");
			WriteDecimal(Fd, Now.tv_sec);
			WriteSignalSafe(Fd, "\nBacktrace:\n");
			void* Frames[MaxFrames];
			const int Count = backtrace(Frames, MaxFrames);
			backtrace_symbols_fd(Frames, Count, Fd);
			fsync(Fd);
			close(Fd);
			GSignal.ReportFd = -1;
			rename(GSignal.SparePath, GSignal.ReportPath);
		}
		if (GSignal.Callback)
		{
			GSignal.Callback(Signal, Info, Context);
		}
		// The callback came back: the signal ends the process as it would have without us.
		signal(Signal, SIG_DFL);
		raise(Signal);
	}

	bool CopyPath(char (&Out)[4096], const FString& Path)
	{
		const std::string& Text = Path.ToStdString();
		if (Text.size() >= sizeof(Out))
		{
			return false;
		}
		std::memcpy(Out, Text.c_str(), Text.size() + 1);
		return true;
	}

	// Spare files of processes that are gone (killed, so their reporter never removed them).
	void RemoveDeadProcessesSpares(const FString& Folder)
	{
		std::error_code Error;
		const std::string Prefix = SpareFilePrefix;
		const std::string Suffix = SpareFileSuffix;
		uint32 Seen = 0;
		for (std::filesystem::directory_iterator It(Folder.ToStdString(), Error), End;
		     !Error && It != End && Seen < 4096; It.increment(Error), ++Seen)
		{
			const std::string Name = It->path().filename().string();
			if (Name.size() <= Prefix.size() + Suffix.size() || Name.compare(0, Prefix.size(), Prefix) != 0 ||
			    Name.compare(Name.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
			{
				continue;
			}
			const std::string Digits = Name.substr(Prefix.size(), Name.size() - Prefix.size() - Suffix.size());
			if (Digits.empty() || Digits.size() > 9 ||
			    !std::all_of(Digits.begin(), Digits.end(), [](char C) { return C >= '0' && C <= '9'; }))
			{
				continue;
			}
			const pid_t Owner = pid_t(std::stol(Digits));
			if (Owner != getpid() && ::kill(Owner, 0) != 0 && errno == ESRCH)
			{
				::unlink(It->path().c_str());
			}
		}
	}

	std::string UpperAscii(std::string Text)
	{
		for (char& C : Text)
		{
			if (C >= 'a' && C <= 'z')
			{
				C = char(C - 'a' + 'A');
			}
		}
		return Text;
	}
} // namespace

const char* CrashSignalName(int Signal)
{
	for (const FCrashSignal& Entry : GCrashSignals)
	{
		if (Entry.Number == Signal)
		{
			return Entry.Name;
		}
	}
	return nullptr;
}

int CrashSignalByName(const FString& Name)
{
	std::string Wanted = UpperAscii(Name.ToStdString());
	if (Wanted.rfind("SIG", 0) != 0)
	{
		Wanted = "SIG" + Wanted;
	}
	for (const FCrashSignal& Entry : GCrashSignals)
	{
		if (Wanted == Entry.Name)
		{
			return Entry.Number;
		}
	}
	return 0;
}

void WriteSignalSafe(int Descriptor, const char* Text)
{
	size_t Left = std::strlen(Text);
	while (Left > 0)
	{
		const ssize_t Written = write(Descriptor, Text, Left);
		if (Written < 0 && errno == EINTR)
		{
			continue;
		}
		if (Written <= 0)
		{
			return;
		}
		Text += Written;
		Left -= size_t(Written);
	}
}

void FCrashSignalHandlers::Install(FCrashSignalHandler Handler)
{
	if (!GInstalled.bInstalled)
	{
		// A fault from a stack overflow leaves no room on the thread's own stack for the handler.
		GInstalled.Stack = std::malloc(AltStackSize);
		stack_t Stack{};
		Stack.ss_sp = GInstalled.Stack;
		Stack.ss_size = AltStackSize;
		GInstalled.bStackSet = GInstalled.Stack && sigaltstack(&Stack, &GInstalled.PreviousStack) == 0;
	}
	struct sigaction Action{};
	Action.sa_sigaction = Handler;
	sigemptyset(&Action.sa_mask);
	Action.sa_flags = SA_ONSTACK | SA_RESTART | SA_SIGINFO;
	for (int Index = 0; Index < NumCrashSignals; ++Index)
	{
		sigaction(GCrashSignals[Index].Number, &Action, GInstalled.bInstalled ? nullptr : &GInstalled.Previous[Index]);
	}
	GInstalled.bInstalled = true;
}

void FCrashSignalHandlers::Restore()
{
	if (!GInstalled.bInstalled)
	{
		return;
	}
	for (int Index = 0; Index < NumCrashSignals; ++Index)
	{
		sigaction(GCrashSignals[Index].Number, &GInstalled.Previous[Index], nullptr);
	}
	if (GInstalled.bStackSet)
	{
		sigaltstack(&GInstalled.PreviousStack, nullptr);
	}
	std::free(GInstalled.Stack);
	GInstalled = FInstalled();
}

bool FCrashSignalHandlers::IsInstalled()
{
	return GInstalled.bInstalled;
}

FCrashReporter::FCrashReporter(FCrashReporterConfig InConfig)
    : Config(std::move(InConfig))
{
}

FCrashReporter::~FCrashReporter()
{
	if (!bEnabled)
	{
		return;
	}
	FCrashSignalHandlers::Restore();
	if (GSignal.ReportFd >= 0)
	{
		close(GSignal.ReportFd);
	}
	// The spare this process opened (a forked child's reporter would otherwise name its own).
	if (GSignal.SparePath[0] != '\0')
	{
		::unlink(GSignal.SparePath);
	}
	GSignal = FSignalState();
	GCrashing = false;
}

void FCrashReporter::SetCrashCallback(FCrashSignalHandler InCallback)
{
	Callback = InCallback;
	if (bEnabled)
	{
		GSignal.Callback = InCallback;
	}
}

bool FCrashReporter::Enable(FString* OutError)
{
	auto Fail = [&](const FString& Reason)
	{
		if (OutError)
		{
			*OutError = Reason;
		}
		return false;
	};
	if (bEnabled)
	{
		return true;
	}
	if (GSignal.ReportFd >= 0 || FCrashSignalHandlers::IsInstalled())
	{
		return Fail("another crash handler is installed");
	}
	std::error_code Error;
	std::filesystem::create_directories(Config.BasePath.ToStdString(), Error);
	if (!std::filesystem::is_directory(Config.BasePath.ToStdString(), Error))
	{
		return Fail(FString::Printf("cannot create the folder %s", *Config.BasePath));
	}
	RemoveDeadProcessesSpares(Config.BasePath);
	FSignalState State;
	if (!CopyPath(State.SparePath, GetSpareFilePath()) || !CopyPath(State.ReportPath, GetPendingReportPath()))
	{
		return Fail("the folder's path is too long");
	}
	State.ReportFd = open(State.SparePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	if (State.ReportFd < 0)
	{
		return Fail(FString::Printf("cannot open %s: %s", State.SparePath, std::strerror(errno)));
	}
	// The first call loads the unwinder, which allocates: never let that happen in a crash.
	void* Frames[MaxFrames];
	backtrace(Frames, MaxFrames);
	State.Callback = Callback;
	GSignal = State;
	FCrashSignalHandlers::Install(&OnReporterSignal);
	bEnabled = true;
	return true;
}

FString FCrashReporter::GetPendingReportPath() const
{
	return Config.BasePath + "/" + ReportFileName;
}

FString FCrashReporter::GetClaimedReportPath() const
{
	return Config.BasePath + "/" + ClaimedFileName;
}

FString FCrashReporter::GetSpareFilePath() const
{
	return Config.BasePath + "/" + SpareFilePrefix + FString::Printf("%d", int(getpid())) + SpareFileSuffix;
}

bool FCrashReporter::HasPendingCrashReport() const
{
	std::error_code Error;
	return std::filesystem::is_regular_file(GetClaimedReportPath().ToStdString(), Error) ||
	       std::filesystem::is_regular_file(GetPendingReportPath().ToStdString(), Error);
}

bool FCrashReporter::LoadPendingCrashReportData(std::string& OutData) const
{
	std::error_code Error;
	if (!std::filesystem::is_regular_file(GetClaimedReportPath().ToStdString(), Error) &&
	    !VellmarkAnalytics::RenameCacheFile(GetPendingReportPath(), GetClaimedReportPath()))
	{
		return false;
	}
	std::ifstream File(GetClaimedReportPath().ToStdString(), std::ios::binary);
	if (!File)
	{
		return false;
	}
	std::ostringstream Text;
	Text << File.rdbuf();
	OutData = Text.str();
	return !File.bad();
}

void FCrashReporter::SetParseHookForTesting(void (*Hook)(const std::string& Data))
{
	GParseHook = Hook;
}

bool FCrashReporter::ParseCrashReport(const std::string& Data, FCrashReport& OutReport)
{
	if (GParseHook)
	{
		GParseHook(Data);
	}
	std::istringstream Lines(Data);
	std::string Line;
	if (!std::getline(Lines, Line) || Line != ReportHeader)
	{
		return false;
	}
	FCrashReport Report;
	bool bSignal = false;
	bool bFrames = false;
	auto ReadInt = [](const std::string& Text, int64& Out, int Base)
	{
		char* End = nullptr;
		errno = 0;
		const long long Value = std::strtoll(Text.c_str(), &End, Base);
		if (End == Text.c_str() || errno != 0)
		{
			return false;
		}
		Out = Value;
		return true;
	};
	while (std::getline(Lines, Line))
	{
		if (bFrames)
		{
			if (!Line.empty())
			{
				Report.Frames.push_back(FString(Line));
			}
			continue;
		}
		const size_t Colon = Line.find(": ");
		const std::string Key = Line.substr(0, Colon);
		const std::string Value = Colon == std::string::npos ? std::string() : Line.substr(Colon + 2);
		int64 Number = 0;
		if (Line == "Backtrace:")
		{
			bFrames = true;
		}
		else if (Key == "Signal")
		{
			const size_t Space = Value.rfind(' ');
			if (Space == std::string::npos || !ReadInt(Value.substr(Space + 1), Number, 10))
			{
				return false;
			}
			Report.SignalName = FString(Value.substr(0, Space));
			Report.Signal = int32(Number);
			bSignal = true;
		}
		else if (Key == "Code" && ReadInt(Value, Number, 10))
		{
			Report.Code = int32(Number);
		}
		else if (Key == "Address")
		{
			Report.FaultAddress = std::strtoull(Value.c_str(), nullptr, 16);
		}
		else if (Key == "Process" && ReadInt(Value, Number, 10))
		{
			Report.ProcessId = Number;
		}
		else if (Key == "Time" && ReadInt(Value, Number, 10))
		{
			Report.Time = Number;
		}
	}
	if (!bSignal)
	{
		return false;
	}
	OutReport = std::move(Report);
	return true;
}

FString FCrashReporter::FormatReport(const FCrashReport& Report)
{
	char Date[32] = "unknown";
	const time_t Seconds = time_t(Report.Time);
	tm Parts{};
	if (Report.Time > 0 && gmtime_r(&Seconds, &Parts))
	{
		std::strftime(Date, sizeof(Date), "%Y-%m-%d %H:%M:%S +0000", &Parts);
	}
	FString Text = FString::Printf("Process:         [%lld]\n"
	                               "Date/Time:       %s\n"
	                               "\n"
	                               "Exception Type:  %s (%d)\n"
	                               "Exception Codes: %d at 0x%016llx\n"
	                               "Crashed Thread:  0\n"
	                               "\n"
	                               "Thread 0 Crashed:\n",
	                               static_cast<long long>(Report.ProcessId), Date, *Report.SignalName, Report.Signal,
	                               Report.Code, static_cast<unsigned long long>(Report.FaultAddress));
	for (size_t Index = 0; Index < Report.Frames.size(); ++Index)
	{
		Text += FString::Printf("%-3d %s\n", static_cast<int>(Index), *Report.Frames[Index]);
	}
	return Text;
}

bool FCrashReporter::PurgePendingCrashReport()
{
	std::error_code Error;
	const FString Claimed = GetClaimedReportPath();
	const FString& Path = std::filesystem::is_regular_file(Claimed.ToStdString(), Error) ? Claimed : GetPendingReportPath();
	return VellmarkAnalytics::RemoveCacheFile(Path);
}

bool FCrashReporter::PurgeAllCrashReports()
{
	VellmarkAnalytics::RemoveCacheFile(GetClaimedReportPath());
	VellmarkAnalytics::RemoveCacheFile(GetPendingReportPath());
	return !HasPendingCrashReport();
}
