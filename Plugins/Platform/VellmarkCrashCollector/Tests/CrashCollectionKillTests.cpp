// Collections in child processes that are killed at every file step, or that run several at once (one of them beside
// a crash): no pending crash report and no payload waiting in the cache is ever lost, and two crashes at once leave
// one whole report.

#include "VellmarkCrashCollector.h"

#include "Core/Ticker.h"
#include "CrashCollectorTestSupport.h"
#include "CrashReporter.h"
#include "EngineTestSupport.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonParse.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkCacheFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

namespace
{
	namespace fs = std::filesystem;

	// The frame of the pending report.
	const char* const Marker = "frame-of-the-pending-report";

	// What the cache folder holds: every payload file's body and the events in it.
	struct FCacheContents
	{
		TArray<std::string> Bodies;
		// name and value of every event, payload by payload.
		TArray<std::pair<std::string, std::string>> Events;
		int32 Damaged = 0;

		int32 CountBodiesWith(const std::string& Part) const
		{
			int32 Count = 0;
			for (const std::string& Body : Bodies)
			{
				Count += Body.find(Part) != std::string::npos ? 1 : 0;
			}
			return Count;
		}
		int32 CountCrashEvents(const std::function<bool(const std::string&)>& Value) const
		{
			int32 Count = 0;
			for (const auto& [Name, Text] : Events)
			{
				Count += Name == "crashReport" && Value(Text) ? 1 : 0;
			}
			return Count;
		}
	};

	FCacheContents ReadCache(const FString& Folder)
	{
		FCacheContents Out;
		for (const FString& Name : VellmarkAnalytics::FindPayloadFiles(Folder))
		{
			FString Text;
			VellmarkAnalytics::FCachedPayloadFile File;
			rapidjson::Document Doc;
			if (!FFileHelper::LoadFileToString(Text, Folder + "/" + Name) || !VellmarkAnalytics::ParsePayloadFile(Text, File) ||
			    !ParseJsonText(File.Body.ToStdString(), Doc) || !Doc.IsObject() || !Doc.HasMember("events"))
			{
				++Out.Damaged;
				continue;
			}
			Out.Bodies.push_back(File.Body.ToStdString());
			for (const rapidjson::Value& Event : Doc["events"].GetArray())
			{
				Out.Events.emplace_back(Event["name"].GetString(), Event["value"].GetString());
			}
		}
		return Out;
	}

	int WaitStatus(pid_t Child)
	{
		int Status = 0;
		::waitpid(Child, &Status, 0);
		return Status;
	}

	// In a child: returns once the parent closes the gate (both ends), so children start together.
	void WaitAtGate(const int (&Gate)[2])
	{
		::close(Gate[1]);
		char Byte;
		while (::read(Gate[0], &Byte, 1) > 0)
		{
		}
	}

	// A child that starts the collector as the game does, waits at the gate and crashes with Signal.
	pid_t CrashAtGate(const int (&Gate)[2], int Signal)
	{
		std::fflush(nullptr);
		const pid_t Child = ::fork();
		if (Child == 0)
		{
			FLowLevelOutput::SetSink([](const FString&) {});
			FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
			FModuleManager::Get().LoadModule("VellmarkCrashCollector");
			UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
			WaitAtGate(Gate);
			::raise(Signal);
			::_exit(7);
		}
		return Child;
	}
} // namespace

class CrashCollectionKillTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Folder = PrepareCollectorStart(Folders);
		Configure("");
	}
	void TearDown() override
	{
		FCommandLine::Set("");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	void Configure(const std::string& Section)
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini", "[VellmarkCrashCollector]\n" + Section);
		FConfigCacheIni::Get().UnloadAll();
	}

	// A fresh folder with one payload waiting (from an earlier start, for the same user) and, when asked, a report.
	void Prepare(const std::string& Waiting, bool bReport)
	{
		fs::remove_all(Folder.ToStdString());
		WriteTextFile(Folder + "/0.payload",
		              "scout\n{\"session_id\":\"S\",\"events\":[{\"event_uuid\":\"" + Waiting +
		                  "\",\"name\":\"waiting\",\"timestamp\":1,\"extra\":[],\"category\":\"development\",\"value\":\"" +
		                  Waiting + "\"}]}\n2026.06.01-08.15.00");
		if (bReport)
		{
			WriteTextFile(Folder + "/crash.report", CrashReportText(Marker));
		}
	}

	// In a child process: a game start that collects (5 s of ticker time), with Before run first; answers the
	// child's pid. The child ends with the number of file steps it took.
	pid_t Collect(const std::function<void()>& Before = nullptr, int KillAtStep = 0)
	{
		std::fflush(nullptr);
		const pid_t Child = ::fork();
		if (Child != 0)
		{
			return Child;
		}
		FLowLevelOutput::SetSink([](const FString&) {});
		static int Steps = 0;
		static int KillAt = 0;
		Steps = 0;
		KillAt = KillAtStep;
		const auto Step = []
		{
			if (++Steps == KillAt)
			{
				::kill(::getpid(), SIGKILL);
			}
		};
		FFileHelper::SetWriteFaultHook([Step](const FString&) { Step(); return 0; });
		VellmarkAnalytics::SetFileStepHookForTesting([Step](const FString&) { Step(); });
		if (Before)
		{
			Before();
		}
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
		FModuleManager::Get().LoadModule("VellmarkCrashCollector");
		UVellmarkCrashCollectorLibrary::SetUserId("scout");
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		for (int Second = 0; Second < 5; ++Second)
		{
			FTicker::GetCoreTicker().Tick(1.0f);
		}
		::_exit(std::min(Steps, 200));
	}

	bool AnyReportFile() const
	{
		return fs::exists((Folder + "/crash.report").ToStdString()) || fs::exists((Folder + "/crash.claimed").ToStdString());
	}

	bool ReportFileHoldsMarker() const
	{
		for (const char* Name : {"/crash.report", "/crash.claimed"})
		{
			if (fs::exists((Folder + Name).ToStdString()) &&
			    ReadTextFile(Folder + Name).find(Marker) != std::string::npos)
			{
				return true;
			}
		}
		return false;
	}

	static bool HasMarker(const std::string& Value) { return Value.find(Marker) != std::string::npos; }

	FScopedEngineFolders Folders;
	FString Folder;
};

TEST_F(CrashCollectionKillTest, AKillAtAnyFileStepLosesNeitherTheReportNorTheWaitingPayload)
{
	// How many file steps a whole collection takes, once the install date is stored (the first start stores it).
	int Status = 0;
	for (int Start = 0; Start < 2; ++Start)
	{
		Prepare("waiting-0", true);
		Status = WaitStatus(Collect());
		ASSERT_TRUE(WIFEXITED(Status)) << Status;
	}
	const int Steps = WEXITSTATUS(Status);
	ASSERT_GE(Steps, 5) << "claim, lock, unlock, two payload files, purge";
	ASSERT_FALSE(AnyReportFile());
	ASSERT_EQ(ReadCache(Folder).CountCrashEvents(HasMarker), 1);

	std::mt19937 Random(91);
	for (int Round = 0; Round < 200; ++Round)
	{
		// Every step once, then steps at random.
		const int KillAt = Round < Steps ? Round + 1 : 1 + int(Random() % uint32(Steps));
		SCOPED_TRACE(testing::Message() << "round " << Round << ", killed at step " << KillAt << " of " << Steps);
		const std::string Waiting = "waiting-" + std::to_string(Round);
		Prepare(Waiting, true);
		const int Killed = WaitStatus(Collect(nullptr, KillAt));
		ASSERT_TRUE(WIFSIGNALED(Killed) && WTERMSIG(Killed) == SIGKILL) << Killed;
		FCacheContents After = ReadCache(Folder);
		ASSERT_EQ(After.Damaged, 0);
		ASSERT_GE(After.CountBodiesWith(Waiting), 1) << "the waiting payload";
		ASSERT_TRUE(ReportFileHoldsMarker() || After.CountCrashEvents(HasMarker) >= 1) << "the report";

		// The next start sends what the killed one did not finish, the report with its text.
		const int Next = WaitStatus(Collect());
		ASSERT_TRUE(WIFEXITED(Next)) << Next;
		After = ReadCache(Folder);
		ASSERT_EQ(After.Damaged, 0);
		ASSERT_EQ(After.CountBodiesWith(Waiting), 1) << "once, however far the killed save came";
		ASSERT_GE(After.CountCrashEvents(HasMarker), 1);
		ASSERT_FALSE(AnyReportFile()) << "purged once its event is on disk";
		ASSERT_FALSE(fs::exists((Folder + "/report.lock").ToStdString()));
	}
}

TEST_F(CrashCollectionKillTest, CollectionsAtOnceAndACrashBesideThemLoseNothing)
{
	// Room for every payload of a round: what the cap drops is not the question here.
	Configure("MaxCachedPayloads=20\n");
	for (int Round = 0; Round < 30; ++Round)
	{
		const int Collectors = 2 + Round % 7;
		const bool bCrash = Round % 2 == 1;
		SCOPED_TRACE(testing::Message() << "round " << Round << ": " << Collectors << " collections"
		                                << (bCrash ? " beside a crash" : " and a pending report"));
		const std::string Waiting = "waiting-" + std::to_string(Round);
		Prepare(Waiting, !bCrash);
		// Every child waits at the gate until the parent closes it.
		int Gate[2];
		ASSERT_EQ(::pipe(Gate), 0);
		const pid_t Crashing = bCrash ? CrashAtGate(Gate, SIGSEGV) : 0;
		TArray<pid_t> Children;
		for (int Index = 0; Index < Collectors; ++Index)
		{
			Children.push_back(Collect([&Gate] { WaitAtGate(Gate); }));
		}
		::close(Gate[0]);
		::close(Gate[1]);
		for (const pid_t Child : Children)
		{
			const int Status = WaitStatus(Child);
			ASSERT_TRUE(WIFEXITED(Status)) << Status;
		}
		if (bCrash)
		{
			const int Status = WaitStatus(Crashing);
			ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << Status;
		}
		const FCacheContents After = ReadCache(Folder);
		ASSERT_EQ(After.Damaged, 0);
		EXPECT_EQ(After.CountBodiesWith(Waiting), 1);
		EXPECT_EQ(After.CountCrashEvents([](const std::string&) { return true; }), Collectors) << "one event each";
		EXPECT_FALSE(fs::exists((Folder + "/report.lock").ToStdString()));
		EXPECT_FALSE(fs::exists((Folder + "/crash.claimed").ToStdString()));
		if (!bCrash)
		{
			EXPECT_EQ(After.CountCrashEvents(HasMarker), 1) << "read by one collection, sent once";
			EXPECT_FALSE(AnyReportFile());
			continue;
		}
		// The crash's report is sent by a collection that came after it, or waits for the next start.
		const std::string Pid = "[" + std::to_string(Crashing) + "]";
		const int32 Sent = After.CountCrashEvents([&](const std::string& Value) { return Value.find(Pid) != std::string::npos; });
		FCrashReport Report;
		const bool bPending = fs::exists((Folder + "/crash.report").ToStdString()) &&
		                      FCrashReporter::ParseCrashReport(ReadTextFile(Folder + "/crash.report"), Report) &&
		                      Report.ProcessId == Crashing;
		EXPECT_EQ(Sent + (bPending ? 1 : 0), 1) << "sent " << Sent << ", pending " << bPending;
	}
}

TEST_F(CrashCollectionKillTest, TwoCrashesAtOnceLeaveOneWholeReport)
{
	fs::create_directories(Folder.ToStdString());
	for (int Round = 0; Round < 5; ++Round)
	{
		SCOPED_TRACE(Round);
		int Gate[2];
		ASSERT_EQ(::pipe(Gate), 0);
		const pid_t Children[2] = {CrashAtGate(Gate, SIGABRT), CrashAtGate(Gate, SIGABRT)};
		::close(Gate[0]);
		::close(Gate[1]);
		for (const pid_t Child : Children)
		{
			const int Status = WaitStatus(Child);
			ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << Status;
		}
		FCrashReport Report;
		ASSERT_TRUE(FCrashReporter::ParseCrashReport(ReadTextFile(Folder + "/crash.report"), Report));
		EXPECT_TRUE(Report.ProcessId == Children[0] || Report.ProcessId == Children[1]) << Report.ProcessId;
		EXPECT_EQ(Report.SignalName, "SIGABRT");
		EXPECT_FALSE(Report.Frames.empty()) << "whole, not two reports in one file";
		for (const auto& Entry : fs::directory_iterator(Folder.ToStdString()))
		{
			EXPECT_EQ(Entry.path().extension(), ".report") << "no spare left: " << Entry.path();
		}
	}
}
