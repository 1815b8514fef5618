// The crash collector: real signals in child processes leave a report, the next start sends it as "crashReport" to a
// local stub server after 5 s of ticker time, a report that crashes its reader is dropped at the next start, and the
// Info.plist Boolean, the switch and the setters decide what is installed, recorded and posted.

#include "VellmarkCrashCollector.h"

#include "Core/Ticker.h"
#include "CrashReporter.h"
#include "EngineTestSupport.h"
#include "Http/Http.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkBundleUtils.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace
{
	const char* const Switch = "-VellmarkCrashCollector=true";

	std::string PlistWithBoolean(const char* Value)
	{
		std::string Entry = Value ? std::string("<key>VellmarkCrashCollector</key><") + Value + "/>" : std::string();
		return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
		       "<key>CFBundleIdentifier</key><string>com.example.trailgame</string>" +
		       Entry + "</dict></plist>\n";
	}

	bool Exists(const FString& Path)
	{
		std::error_code Error;
		return std::filesystem::exists(Path.ToStdString(), Error);
	}

	// The frame of a report whose parsing ends its reader, by a crash of its own or by a kill from outside.
	const char* const Poison = "frame-that-ends-its-reader";
	void CrashOnPoison(const std::string& Data)
	{
		if (Data.find(Poison) != std::string::npos)
		{
			raise(SIGSEGV);
		}
	}
	void KillOnPoison(const std::string& Data)
	{
		if (Data.find(Poison) != std::string::npos)
		{
			kill(getpid(), SIGKILL);
		}
	}
	// Another process sends the reader a crash signal.
	void SignalFromOutsideOnPoison(const std::string& Data)
	{
		if (Data.find(Poison) == std::string::npos)
		{
			return;
		}
		const pid_t Reader = getpid();
		if (fork() == 0)
		{
			kill(Reader, SIGSEGV);
			_exit(0);
		}
		for (;;)
		{
			pause();
		}
	}
} // namespace

class CrashCollectorTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LINK_STATIC_MODULE(VellmarkCrashCollector);
		LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
		FVellmarkBundleUtils::ResetCachesForTesting();
		FCommandLine::Set("");
		Bundle(nullptr);
		Configure("");
	}
	void TearDown() override
	{
		FModuleManager::Get().UnloadModule("VellmarkCrashCollector");
		FCommandLine::Set("");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	// Value: "true", "false" or null for no such Boolean.
	void Bundle(const char* Value) { WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist", PlistWithBoolean(Value)); }

	// The handler's routine lines and refusals are logged, so tests can see them.
	void Configure(const std::string& Section)
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
		              "[Core.Log]\nVellmarkCrashCollector=VeryVerbose\n[VellmarkCrashCollector]\n" + Section);
		FConfigCacheIni::Get().UnloadAll();
	}

	// A fresh process start of the collector.
	void Start()
	{
		FModuleManager::Get().UnloadModule("VellmarkCrashCollector");
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
		FModuleManager::Get().LoadModule("VellmarkCrashCollector");
	}

	FString ReportPath() const { return UVellmarkCrashCollectorLibrary::GetCrashReportFolder() + "/crash.report"; }
	FString LockPath() const { return UVellmarkCrashCollectorLibrary::GetCrashReportFolder() + "/report.lock"; }

	// Switches the collector on in a child process, then runs Crash there; answers the child's wait status.
	int CrashInChild(const std::function<void()>& Crash)
	{
		std::fflush(nullptr);
		const pid_t Child = fork();
		if (Child == 0)
		{
			UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
			Crash();
			_exit(7);
		}
		int Status = 0;
		waitpid(Child, &Status, 0);
		return Status;
	}

	// A start in a child process that collects with Hook run at every parse; answers the wait status. A start that
	// is not ended exits 3 when an event it kept holds Part, else 0.
	int CollectInChild(void (*Hook)(const std::string&), const std::string& Part)
	{
		return CrashInChild(
		    [&]
		    {
			    FCrashReporter::SetParseHookForTesting(Hook);
			    AdvanceSeconds(5);
			    for (const FVellmarkAnalyticsPayload& Payload :
			         UVellmarkCrashCollectorLibrary::GetDataHandler()->GetPendingPayloads())
			    {
				    if (Payload.Body.ToStdString().find(Part) != std::string::npos)
				    {
					    _exit(3);
				    }
			    }
			    _exit(0);
		    });
	}

	// Moves the core ticker on by whole seconds, letting requests finish in between.
	void AdvanceSeconds(int Seconds)
	{
		for (int Second = 0; Second < Seconds; ++Second)
		{
			Clock.Advance(FTimespan::FromSeconds(1.0));
			FTicker::GetCoreTicker().Tick(1.0f);
			PumpFramesUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; }, 5.0, 0.0f);
		}
	}

	int CountLines(const std::string& Part) const
	{
		int Count = 0;
		for (const FString& Line : Output.GetLines())
		{
			Count += Line.ToStdString().find(Part) != std::string::npos ? 1 : 0;
		}
		return Count;
	}

	// The "value" of every "crashReport" event waiting in the handler's payloads, one JSON string a line.
	std::string PendingCrashValues()
	{
		std::string Bodies;
		for (const FVellmarkAnalyticsPayload& Payload : UVellmarkCrashCollectorLibrary::GetDataHandler()->GetPendingPayloads())
		{
			Bodies += Payload.Body.ToStdString() + "\n";
		}
		const FString Path = Folders.Temp() / "bodies.jsonl";
		WriteTextFile(Path, Bodies);
		return RunPython("import json\nfor line in open('" + Path.ToStdString() + "'):\n"
		                 "    for e in json.loads(line)['events']:\n"
		                 "        assert e['name'] == 'crashReport' and e['category'] == 'diagnostics', e\n"
		                 "        print(json.dumps(e['value']))\n");
	}

	FScopedEngineFolders Folders;
	FFixedDateTimeClock Clock{FDateTime(2026, 6, 2, 8, 15, 0)};
	FScopedDateTimeClock ClockGuard{Clock};
	FScopedLowLevelOutputCapture Output;
};

TEST_F(CrashCollectorTest, ACrashInAChildIsSentAtTheNextStartAndPurged)
{
	// A real fault: reading a page that may not be read.
	const long PageSize = sysconf(_SC_PAGESIZE);
	void* Page = mmap(nullptr, size_t(PageSize), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	ASSERT_NE(Page, MAP_FAILED);
	FCommandLine::Set(Switch);
	Start();
	const int Status = CrashInChild([Page] { (void)*static_cast<volatile int*>(Page); });
	ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
	EXPECT_EQ(WEXITSTATUS(Status), 1);
	ASSERT_TRUE(Exists(ReportPath()));
	std::string Data = ReadTextFile(ReportPath());
	FCrashReport Report;
	ASSERT_TRUE(FCrashReporter::ParseCrashReport(Data, Report)) << Data;
	EXPECT_EQ(Report.SignalName, "SIGSEGV");
	EXPECT_EQ(Report.FaultAddress, uint64(reinterpret_cast<uintptr_t>(Page)));
	EXPECT_FALSE(Report.Frames.empty());
	munmap(Page, size_t(PageSize));

	// The next start, with the delivering set-up and a server.
	FHttpStub Stub;
	Start();
	UVellmarkCrashCollectorLibrary::SetServerAddress(Stub.Url("/ingest"));
	// A payload goes out only once it has a user.
	UVellmarkCrashCollectorLibrary::SetUserId("traveller-7");
	UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
	UVellmarkCrashCollectorLibrary::SetCrashPostingEnabled(true);
	EXPECT_TRUE(UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled());
	AdvanceSeconds(4);
	EXPECT_TRUE(Stub.Requests().empty()) << "nothing before 5 s of ticker time";
	EXPECT_TRUE(Exists(ReportPath()));
	AdvanceSeconds(1);
	ASSERT_TRUE(PumpFramesUntil([&] { return !Stub.Requests().empty(); }, 10.0, 0.0f)) << [&]
	{
		std::string All;
		for (const FString& Line : Output.GetLines())
		{
			All += Line.ToStdString();
		}
		return All;
	}();
	EXPECT_FALSE(Exists(ReportPath()));
	EXPECT_FALSE(Exists(LockPath()));
	EXPECT_EQ(CountLines("Collecting previos crash report"), 1);
	EXPECT_EQ(RunPython("import json\nrows = [json.loads(l) for l in open('" + Stub.LogPath().ToStdString() + "')]\n" +
	                    "events = [e for r in rows for e in json.loads(r['body'])['events']]\n"
	                    "assert len(events) == 1, events\n"
	                    "e = events[0]\n"
	                    "assert e['name'] == 'crashReport' and e['category'] == 'diagnostics', e\n"
	                    "assert e['extra'] == [{}], e['extra']\n"
	                    "assert 'Exception Type:  SIGSEGV (11)' in e['value'], e['value']\n"
	                    "assert '0x%016x' % " + std::to_string(reinterpret_cast<uintptr_t>(Page)) +
	                    " in e['value'], e['value']\n"
	                    "assert 'Thread 0 Crashed:\\n0 ' in e['value']\n"
	                    "print('ok')\n"),
	          "ok\n");
	EXPECT_TRUE(UVellmarkCrashCollectorLibrary::GetDataHandler()->GetPendingPayloads().empty());
}

TEST_F(CrashCollectorTest, EveryCrashSignalEndsTheProcessWithStatusOneAndAReportNamingIt)
{
	Start();
	for (const FCrashSignal& Signal : GCrashSignals)
	{
		SCOPED_TRACE(Signal.Name);
		const int Status = CrashInChild([&] { raise(Signal.Number); });
		ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
		EXPECT_EQ(WEXITSTATUS(Status), 1);
		FCrashReport Report;
		ASSERT_TRUE(FCrashReporter::ParseCrashReport(ReadTextFile(ReportPath()), Report));
		EXPECT_EQ(Report.SignalName, Signal.Name);
		EXPECT_EQ(Report.Signal, Signal.Number);
		EXPECT_EQ(CrashSignalByName(FString(Signal.Name + 3)), Signal.Number);
	}
	EXPECT_EQ(CrashSignalByName("SIGUSR2"), 0) << "ignored, not a crash signal";
	EXPECT_EQ(CrashSignalByName("SIGEMT"), 0);
}

TEST_F(CrashCollectorTest, TheNextStartSendsAnEmptyValueWhenTheReportIsLockedUnreadableOrAbsent)
{
	const std::string Good = "TrekwoodCrashReport 1\nSignal: SIGBUS 7\nCode: 0\nAddress: 0x10\nProcess: 42\nTime: "
	                         "1780000000\nBacktrace:\nframe-a\nframe-b\n";
	struct FCase
	{
		const char* Name;
		const char* Report; // null: none pending
		bool bLock;
		const char* Logged;
		const char* Value;
	};
	const FCase Cases[] = {
	    {"readable", Good.c_str(), false, "Collecting previos crash report", "SIGBUS (7)"},
	    {"locked", Good.c_str(), true, "Crash report lock alredy exists", nullptr},
	    {"unreadable", "not a report\n", false, "Failed to obtain pending crash report data", nullptr},
	    {"none", nullptr, false, "No pending crash reports", nullptr},
	};
	FCommandLine::Set(Switch);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Output.Clear();
		Start();
		std::filesystem::remove_all(UVellmarkCrashCollectorLibrary::GetCrashReportFolder().ToStdString());
		std::filesystem::create_directories(UVellmarkCrashCollectorLibrary::GetCrashReportFolder().ToStdString());
		if (Case.Report)
		{
			WriteTextFile(ReportPath(), Case.Report);
		}
		if (Case.bLock)
		{
			WriteTextFile(LockPath(), "");
		}
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		AdvanceSeconds(5);
		EXPECT_EQ(CountLines(Case.Logged), 1);
		EXPECT_FALSE(Exists(ReportPath()));
		EXPECT_FALSE(Exists(LockPath())) << "a lock found is removed, and so is one made";
		const std::string Values = PendingCrashValues();
		if (Case.Value)
		{
			EXPECT_NE(Values.find(Case.Value), std::string::npos) << Values;
			EXPECT_NE(Values.find("frame-b"), std::string::npos) << Values;
		}
		else
		{
			EXPECT_EQ(Values, "\"\"\n");
		}
	}
}

TEST_F(CrashCollectorTest, ALockNamingTheClaimedReportAfterOneReadIsReadAgainAfterTwoDropped)
{
	// A collection stopped from outside while it read: its lock names the claimed report as it still is.
	const std::string Good = "TrekwoodCrashReport 1\nSignal: SIGILL 4\nProcess: 42\nBacktrace:\nframe-z\n";
	const struct
	{
		int Reads;
		const char* Logged;
		bool bSent;
	} Cases[] = {{1, "Collecting the crash report again", true}, {2, "Crash report lock alredy exists", false}};
	FCommandLine::Set(Switch);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Reads);
		Output.Clear();
		Start();
		const FString Folder = UVellmarkCrashCollectorLibrary::GetCrashReportFolder();
		std::filesystem::remove_all(Folder.ToStdString());
		const FString Claimed = Folder + "/crash.claimed";
		WriteTextFile(Claimed, Good);
		struct stat Info;
		ASSERT_EQ(::stat(*Claimed, &Info), 0);
		WriteTextFile(LockPath(), std::to_string(Info.st_ino) + " " + std::to_string(Info.st_size) + " " +
		                              std::to_string(Case.Reads) + "\n");
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		AdvanceSeconds(5);
		EXPECT_EQ(CountLines(Case.Logged), 1);
		EXPECT_FALSE(Exists(Claimed));
		EXPECT_FALSE(Exists(LockPath()));
		const std::string Values = PendingCrashValues();
		EXPECT_EQ(Values.find("frame-z") != std::string::npos, Case.bSent) << Values;
	}
}

TEST_F(CrashCollectorTest, AReportThatCrashesItsReaderCostsOneCrashedStartAndOneKilledFromOutsideIsReadAgain)
{
	FCommandLine::Set(Switch);
	Start();
	const FString Folder = UVellmarkCrashCollectorLibrary::GetCrashReportFolder();
	const FString Claimed = Folder + "/crash.claimed";
	auto Fresh = [&]
	{
		std::filesystem::remove_all(Folder.ToStdString());
		std::filesystem::create_directories(Folder.ToStdString());
		WriteTextFile(ReportPath(), "TrekwoodCrashReport 1\nSignal: SIGBUS 7\nProcess: 42\nBacktrace:\n" +
		                                std::string(Poison) + "\n");
	};
	{
		SCOPED_TRACE("the reader crashes while it parses");
		Fresh();
		// The real crash handler runs: the reader's own report goes in place beside the claimed one.
		const int First = CollectInChild(&CrashOnPoison, Poison);
		ASSERT_TRUE(WIFEXITED(First) && WEXITSTATUS(First) == 1) << First;
		ASSERT_TRUE(Exists(Claimed) && Exists(LockPath()));
		// The next start drops the report unread, so it does not crash; the report of the reader's crash waits.
		const int Second = CollectInChild(&CrashOnPoison, Poison);
		ASSERT_TRUE(WIFEXITED(Second) && WEXITSTATUS(Second) == 0) << "one crashed start, not two: " << Second;
		EXPECT_FALSE(Exists(Claimed));
		EXPECT_FALSE(Exists(LockPath()));
		FCrashReport Own;
		ASSERT_TRUE(FCrashReporter::ParseCrashReport(ReadTextFile(ReportPath()), Own));
		EXPECT_EQ(Own.SignalName, "SIGSEGV");
		const int Third = CollectInChild(&CrashOnPoison, "Exception Type:  SIGSEGV (11)");
		EXPECT_TRUE(WIFEXITED(Third) && WEXITSTATUS(Third) == 3) << "the reader's own crash is sent: " << Third;
		EXPECT_FALSE(Exists(ReportPath()));
	}
	const struct
	{
		const char* Name;
		void (*Stop)(const std::string&);
		bool bCrashReport; // the reporter's handler ran and left a report of its own
	} Outside[] = {{"killed from outside", &KillOnPoison, false},
	               {"sent a crash signal from outside", &SignalFromOutsideOnPoison, true}};
	for (const auto& Case : Outside)
	{
		SCOPED_TRACE(Case.Name);
		Fresh();
		const int First = CollectInChild(Case.Stop, Poison);
		ASSERT_TRUE(WIFSIGNALED(First) || WIFEXITED(First)) << First;
		ASSERT_TRUE(Exists(Claimed) && Exists(LockPath()));
		const int Second = CollectInChild(nullptr, Poison);
		EXPECT_TRUE(WIFEXITED(Second) && WEXITSTATUS(Second) == 3) << "read again and sent: " << Second;
		EXPECT_FALSE(Exists(Claimed));
		EXPECT_FALSE(Exists(LockPath()));
		EXPECT_EQ(Exists(ReportPath()), Case.bCrashReport);
	}
}

TEST_F(CrashCollectorTest, ALeftoverLockCostsOneReportOnly)
{
	FCommandLine::Set(Switch);
	const char* Values[] = {"\"\"\n", "SIGFPE (8)"};
	for (int Cycle = 0; Cycle < 2; ++Cycle)
	{
		SCOPED_TRACE(Cycle);
		Start();
		const int Status = CrashInChild([] { raise(SIGFPE); });
		ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
		ASSERT_TRUE(Exists(ReportPath()));
		if (Cycle == 0)
		{
			// An earlier collection that never finished.
			WriteTextFile(LockPath(), "");
		}
		Start();
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		AdvanceSeconds(5);
		EXPECT_FALSE(Exists(ReportPath()));
		EXPECT_FALSE(Exists(LockPath()));
		const std::string Sent = PendingCrashValues();
		if (Cycle == 0)
		{
			EXPECT_EQ(Sent, Values[0]) << "the report beside the lock goes unread";
		}
		else
		{
			EXPECT_NE(Sent.find(Values[1]), std::string::npos) << Sent;
		}
	}
	EXPECT_EQ(CountLines("Crash report lock alredy exists"), 1);
	EXPECT_EQ(CountLines("Collecting previos crash report"), 1);
}

// Both timers pending (the collection and the handler's post timer, beside the HTTP module's own), then the process
// ends: unloaded first, the modules take them all out of the core ticker; left to static destruction, the handler outlives the ticker and does
// nothing (under the sanitizer a write into the freed ticker would end the child otherwise).
TEST_F(CrashCollectorTest, AtExitPendingTimersLeaveTheTickerOrFindItGone)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const auto Arm = [this]
	{
		FCommandLine::Set(Switch);
		FHttpModule::Get();
		Start();
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		UVellmarkCrashCollectorLibrary::SetCrashPostingEnabled(true);
		// Posting may go on: the address arms the post timer.
		UVellmarkCrashCollectorLibrary::SetServerAddress(
		    FString::Printf("http://127.0.0.1:%d/ingest", FHttpStub::ClosedPort()));
		return FTicker::GetCoreTicker().NumTickers();
	};
	const auto Leave = [this](int Code)
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Folders.Temp().Path().ToStdString(), Ignored);
		std::exit(Code);
	};
	EXPECT_EXIT(
	    {
		    const int32 Before = FTicker::GetCoreTicker().NumTickers();
		    const int32 Armed = Arm();
		    FModuleManager::Get().UnloadModulesAtShutdown();
		    std::fprintf(stderr, "armed %d, left %d\n", Armed - Before, FTicker::GetCoreTicker().NumTickers() - Before);
		    Leave(0);
	    },
	    ::testing::ExitedWithCode(0), "armed 3, left 0\n");
	EXPECT_EXIT(
	    {
		    Arm();
		    Leave(0);
	    },
	    ::testing::ExitedWithCode(0), "");
}

TEST_F(CrashCollectorTest, TheBooleanTheSwitchAndTheSettersDecideWhatIsInstalledRecordedAndPosted)
{
	struct FCase
	{
		const char* Name;
		const char* Boolean;
		bool bSwitch;
		bool bInstalled;
		bool bRecorded;
	};
	const FCase Cases[] = {
	    {"Boolean true", "true", true, false, false},
	    {"Boolean absent", nullptr, false, true, false},
	    {"Boolean absent, switch on", nullptr, true, true, true},
	    {"Boolean false, switch on", "false", true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Output.Clear();
		Bundle(Case.Boolean);
		FCommandLine::Set(Case.bSwitch ? Switch : "");
		Start();
		EXPECT_EQ(UVellmarkCrashCollectorLibrary::GetDataHandler(), nullptr);
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		ASSERT_NE(UVellmarkCrashCollectorLibrary::GetDataHandler(), nullptr) << "the first call makes the handler";
		EXPECT_EQ(UVellmarkCrashCollectorLibrary::GetCrashReporter() != nullptr, Case.bInstalled);
		EXPECT_EQ(FCrashSignalHandlers::IsInstalled(), Case.bInstalled);
		EXPECT_EQ(UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled(), Case.bInstalled);
		AdvanceSeconds(5);
		const size_t Payloads = UVellmarkCrashCollectorLibrary::GetDataHandler()->GetPendingPayloads().size();
		EXPECT_EQ(Payloads, Case.bRecorded ? 1u : 0u);
		EXPECT_EQ(CountLines("Analytics is inactive. Ignoring..."), Case.bInstalled && !Case.bRecorded ? 1 : 0);
	}
	FModuleManager::Get().UnloadModule("VellmarkCrashCollector");
	EXPECT_FALSE(FCrashSignalHandlers::IsInstalled()) << "shutdown restores the earlier handlers";
}

TEST_F(CrashCollectorTest, SwitchingOffPurgesThePendingReportAndPostingWaitsForAnEnabledHandler)
{
	FCommandLine::Set(Switch);
	Start();
	// Posting asked for while the handler is disabled: refused by the handler, remembered by the collector.
	UVellmarkCrashCollectorLibrary::SetCrashPostingEnabled(true);
	EXPECT_EQ(CountLines("SetConfig set Provider to 'Not Posting' because state changed to 'Disabled'"), 1);
	EXPECT_TRUE(UVellmarkCrashCollectorLibrary::IsCrashPostingEnabled());
	EXPECT_FALSE(UVellmarkCrashCollectorLibrary::GetDataHandler()->GetConfig().bPosting);

	UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
	UVellmarkCrashCollectorLibrary::SetCrashPostingEnabled(true);
	EXPECT_TRUE(UVellmarkCrashCollectorLibrary::GetDataHandler()->GetConfig().bPosting);
	WriteTextFile(ReportPath(), "TrekwoodCrashReport 1\nSignal: SIGILL 4\n");
	UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(false);
	EXPECT_FALSE(Exists(ReportPath()));
	EXPECT_FALSE(UVellmarkCrashCollectorLibrary::GetDataHandler()->GetConfig().bPosting);
	EXPECT_FALSE(UVellmarkCrashCollectorLibrary::GetDataHandler()->GetConfig().bEnabled);
	EXPECT_FALSE(UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled());
	EXPECT_NE(UVellmarkCrashCollectorLibrary::GetCrashReporter(), nullptr) << "the reporter stays installed";
}

TEST_F(CrashCollectorTest, AReporterThatCannotBeEnabledLeavesNativeHandlersThatOnlyExit)
{
	FCommandLine::Set(Switch);
	Start();
	// The crash folder's place is taken by a file, so the reporter cannot keep its files there.
	const FString Folder = UVellmarkCrashCollectorLibrary::GetCrashReportFolder();
	std::filesystem::remove_all(Folder.ToStdString());
	WriteTextFile(Folder, "in the way");
	const int Status = CrashInChild([] { raise(SIGSEGV); });
	ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
	EXPECT_EQ(WEXITSTATUS(Status), 1);
	UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
	EXPECT_EQ(CountLines("native signal handlers take over"), 1);
	EXPECT_TRUE(FCrashSignalHandlers::IsInstalled());
	EXPECT_FALSE(UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled());
	AdvanceSeconds(6);
	EXPECT_EQ(CountLines("No pending crash reports"), 0) << "no collection without a reporter";
	EXPECT_TRUE(UVellmarkCrashCollectorLibrary::GetDataHandler()->GetPendingPayloads().empty());
}
