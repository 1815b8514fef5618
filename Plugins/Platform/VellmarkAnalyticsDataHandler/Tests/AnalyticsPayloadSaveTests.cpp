// Saving waiting payloads: the k-th one costs a fixed number of disk flushes whatever k, files found in any order or
// with gaps in their numbers end as "<n>.payload" from 0 newest first, and a process killed at any step of a save
// loses no payload.

#include "AnalyticsTestFixture.h"
#include "Misc/FileHelper.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkCacheFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace
{
	namespace fs = std::filesystem;

	// A payload file as the handler writes it, whose one event is named Tag.
	std::string PayloadText(const std::string& User, const std::string& Tag, const FDateTime& Created)
	{
		return User + "\n{\"session_id\":\"S\",\"events\":[{\"name\":\"" + Tag + "\"}]}\n" +
		       Created.ToString().ToStdString();
	}

	// Every file of the folder by name, and the payload files read as the handler reads them.
	struct FFolder
	{
		std::map<std::string, std::string> Files;
		std::map<std::string, VellmarkAnalytics::FCachedPayloadFile> Payloads;
		int32 Damaged = 0;

		explicit FFolder(const FString& Dir)
		{
			std::error_code Error;
			for (const auto& Entry : fs::directory_iterator(Dir.ToStdString(), Error))
			{
				const std::string Name = Entry.path().filename().string();
				Files[Name] = ReadTextFile(FString(Entry.path().string()));
				VellmarkAnalytics::FCachedPayloadFile File;
				if (Entry.path().extension() != ".payload")
				{
					continue;
				}
				if (VellmarkAnalytics::ParsePayloadFile(FString(Files[Name]), File))
				{
					Payloads[Name] = File;
				}
				else
				{
					++Damaged;
				}
			}
		}

		int32 CountHolding(const std::string& Tag) const
		{
			int32 Count = 0;
			for (const auto& [Name, File] : Payloads)
			{
				Count += File.Body.ToStdString().find("\"" + Tag + "\"") != std::string::npos ? 1 : 0;
			}
			return Count;
		}

		// Empty when the folder holds just "0.payload" ... "<n-1>.payload", newest first; otherwise what is wrong.
		std::string LayoutProblem() const
		{
			for (size_t Number = 0; Number < Files.size(); ++Number)
			{
				const std::string Name = std::to_string(Number) + ".payload";
				const auto It = Payloads.find(Name);
				if (It == Payloads.end())
				{
					return "no readable " + Name + " among " + std::to_string(Files.size()) + " files";
				}
				if (Number > 0 && It->second.Created > Payloads.at(std::to_string(Number - 1) + ".payload").Created)
				{
					return Name + " is newer than the one before it";
				}
			}
			return std::string();
		}
	};
} // namespace

TEST_F(AnalyticsTest, SavingTheKthWaitingPayloadFlushesTheDiskAFixedNumberOfTimes)
{
	WriteEngineConfig("Enabled=true\nFileCache=true\n");
	std::map<int, int> FlushesOfSave;
	for (const int K : {1, 2, 4, 40, 400})
	{
		SCOPED_TRACE(K);
		// K - 1 payloads waiting from an earlier start, 0 the newest.
		Handler.reset();
		FCommandLine::Set("-ResetAnalyticsCache=true");
		const FString Dir = Start().GetAnalyticsCacheDir();
		FCommandLine::Set("");
		Handler.reset();
		for (int Index = 0; Index < K - 1; ++Index)
		{
			WriteTextFile(Dir + "/" + std::to_string(Index) + ".payload",
			              PayloadText("walker", "old-" + std::to_string(Index),
			                          Clock.UtcNow() - FTimespan::FromMinutes(Index + 1)));
		}
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.SetUserID("walker");
		H.RecordEvent("new", {});
		// A durable commit flushes its file and the folder; the cache's own folder flush flushes the folder once.
		int Commits = 0;
		int FolderFlushes = 0;
		int Moves = 0;
		FFileHelper::SetWriteFaultHook([&](const FString&) { ++Commits; return 0; });
		VellmarkAnalytics::SetFileStepHookForTesting([&](const FString& Path) {
			if (Path == Dir)
			{
				++FolderFlushes;
			}
			else if (Path.ToStdString().ends_with(".payload"))
			{
				++Moves;
			}
		});
		H.FlushEvents();
		FFileHelper::SetWriteFaultHook(nullptr);
		VellmarkAnalytics::SetFileStepHookForTesting(nullptr);
		EXPECT_EQ(Commits, 1) << "the new payload alone is written";
		EXPECT_EQ(FolderFlushes, K == 1 ? 0 : 1) << "one flush after the moves";
		EXPECT_EQ(Moves, K - 1) << "every file waiting moves on by rename";
		FlushesOfSave[K] = 2 * Commits + FolderFlushes;

		const FFolder After(Dir);
		ASSERT_EQ(After.Payloads.size(), size_t(K));
		EXPECT_EQ(After.LayoutProblem(), "");
		EXPECT_NE(After.Payloads.at("0.payload").Body.ToStdString().find("\"new\""), std::string::npos);
		for (int Index = 0; Index < K - 1; Index += 37)
		{
			const std::string Tag = "\"old-" + std::to_string(Index) + "\"";
			EXPECT_NE(After.Payloads.at(std::to_string(Index + 1) + ".payload").Body.ToStdString().find(Tag),
			          std::string::npos) << Tag;
		}
	}
	EXPECT_EQ(FlushesOfSave[400], FlushesOfSave[4]);
	EXPECT_EQ(FlushesOfSave[40], FlushesOfSave[4]);
}

// A save knows the files it left by inode, size and time, and reads again one whose time moved: its bytes must then
// name the payload in memory, or the save would take it for another process's and keep a second copy.
TEST_F(AnalyticsTest, APayloadFileTouchedFromOutsideIsStillKnownByItsBytes)
{
	WriteEngineConfig("Enabled=true\nFileCache=true\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("first", {FAnalyticsEventAttribute("route", FString(std::string(70000, 'r')))});
	H.FlushEvents();
	const std::string Dir = H.GetAnalyticsCacheDir().ToStdString();
	const std::string First = Dir + "/0.payload";
	ASSERT_TRUE(fs::exists(First));
	fs::last_write_time(First, fs::last_write_time(First) - std::chrono::hours(1));
	H.RecordEvent("second", {});
	H.FlushEvents();
	const FFolder After{FString(Dir)};
	EXPECT_EQ(After.LayoutProblem(), "");
	EXPECT_EQ(After.Payloads.size(), 2u);
	EXPECT_EQ(After.CountHolding("first"), 1);
	EXPECT_EQ(After.CountHolding("second"), 1);
}

TEST_F(AnalyticsTest, FilesInAnyOrderOrWithGapsEndNumberedNewestFirst)
{
	// Left by a save killed between two moves (a gap, one payload in two files), or by another process's numbering.
	const FDateTime T = FDateTime(2024, 3, 1, 12, 0, 0);
	const auto At = [&](int Minutes) { return T + FTimespan::FromMinutes(Minutes); };
	const struct
	{
		const char* Name;
		std::vector<std::pair<const char*, int>> Files; // name, minutes after T; the tag is "m<minutes>"
		size_t Payloads;
	} Cases[] = {
	    {"a gap", {{"0.payload", 5}, {"2.payload", 4}, {"3.payload", 3}}, 3},
	    {"two gaps, the highest first", {{"1.payload", 9}, {"4.payload", 8}, {"9.payload", 7}}, 3},
	    {"swapped places", {{"0.payload", 1}, {"1.payload", 2}, {"2.payload", 3}}, 3},
	    {"one payload twice", {{"0.payload", 6}, {"1.payload", 5}, {"2.payload", 5}, {"3.payload", 4}}, 3},
	    {"other names", {{"07.payload", 2}, {"x.payload", 3}, {"0.payload", 1}}, 3},
	};
	WriteEngineConfig("Enabled=true\nFileCache=true\n");
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Handler.reset();
		FCommandLine::Set("-ResetAnalyticsCache=true");
		const FString Dir = Start().GetAnalyticsCacheDir();
		FCommandLine::Set("");
		Handler.reset();
		for (const auto& [Name, Minutes] : Case.Files)
		{
			WriteTextFile(Dir + "/" + Name, PayloadText("walker", "m" + std::to_string(Minutes), At(Minutes)));
		}
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.SetUserID("walker");
		H.RecordEvent("new", {});
		H.FlushEvents();
		const FFolder After(Dir);
		EXPECT_EQ(After.LayoutProblem(), "");
		EXPECT_EQ(After.Payloads.size(), Case.Payloads + 1);
		for (const auto& [Name, Minutes] : Case.Files)
		{
			EXPECT_EQ(After.CountHolding("m" + std::to_string(Minutes)), 1) << Name;
		}
		EXPECT_EQ(After.CountHolding("new"), 1);
		EXPECT_NE(After.Payloads.at("0.payload").Body.ToStdString().find("\"new\""), std::string::npos);
	}
}

TEST_F(AnalyticsTest, AKillAtAnyStepOfASaveLosesNoWaitingPayload)
{
	WriteEngineConfig("Enabled=true\nFileCache=true\n");
	const FString Dir = Start().GetAnalyticsCacheDir();
	Handler.reset();
	constexpr int Waiting = 6;
	const auto Tag = [](int Round, int Index) { return "w" + std::to_string(Round) + "-" + std::to_string(Index); };
	// Six payloads waiting from an earlier start, 0 the newest.
	const auto Prepare = [&](int Round)
	{
		fs::remove_all(Dir.ToStdString());
		fs::create_directories(Dir.ToStdString());
		for (int Index = 0; Index < Waiting; ++Index)
		{
			WriteTextFile(Dir + "/" + std::to_string(Index) + ".payload",
			              PayloadText("walker", Tag(Round, Index), Clock.UtcNow() - FTimespan::FromMinutes(Index + 1)));
		}
	};
	// In a child: a start that records an event named EventTag and builds its payload, killed at the KillAt-th file
	// step of that build's save (0: never); it ends with the number of steps the save took.
	const auto Save = [&](int KillAt, const std::string& EventTag)
	{
		std::fflush(nullptr);
		const pid_t Child = ::fork();
		if (Child != 0)
		{
			int Status = 0;
			::waitpid(Child, &Status, 0);
			return Status;
		}
		FLowLevelOutput::SetSink([](const FString&) {});
		static int Steps = 0;
		static int KillAtStep = 0;
		static bool bSaving = false;
		KillAtStep = KillAt;
		const auto Step = []
		{
			if (bSaving && ++Steps == KillAtStep)
			{
				::kill(::getpid(), SIGKILL);
			}
		};
		FFileHelper::SetWriteFaultHook([Step](const FString&) { Step(); return 0; });
		VellmarkAnalytics::SetFileStepHookForTesting([Step](const FString&) { Step(); });
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.SetUserID("walker");
		H.RecordEvent(FString(EventTag), {});
		bSaving = true;
		H.FlushEvents();
		::_exit(std::min(Steps, 200));
	};

	Prepare(0);
	const int Whole = Save(0, "new-0");
	ASSERT_TRUE(WIFEXITED(Whole)) << Whole;
	const int Steps = WEXITSTATUS(Whole);
	ASSERT_GE(Steps, Waiting + 2) << "six moves, a folder flush and the new file's commit";
	ASSERT_EQ(FFolder(Dir).LayoutProblem(), "");

	std::mt19937 Random(96);
	for (int Round = 1; Round <= 200; ++Round)
	{
		// Every step once, then steps at random.
		const int KillAt = Round <= Steps ? Round : 1 + int(Random() % uint32(Steps));
		SCOPED_TRACE(testing::Message() << "round " << Round << ", killed at step " << KillAt << " of " << Steps);
		Prepare(Round);
		const std::string Killed = "new-" + std::to_string(Round);
		const int Status = Save(KillAt, Killed);
		ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL) << Status;
		FFolder After(Dir);
		ASSERT_EQ(After.Damaged, 0);
		for (int Index = 0; Index < Waiting; ++Index)
		{
			ASSERT_GE(After.CountHolding(Tag(Round, Index)), 1) << Tag(Round, Index);
		}

		// The next start reads every file once, gaps and all, and leaves them numbered again.
		const std::string Next = "next-" + std::to_string(Round);
		const int NextStatus = Save(0, Next);
		ASSERT_TRUE(WIFEXITED(NextStatus)) << NextStatus;
		After = FFolder(Dir);
		ASSERT_EQ(After.Damaged, 0);
		ASSERT_EQ(After.LayoutProblem(), "");
		for (int Index = 0; Index < Waiting; ++Index)
		{
			ASSERT_EQ(After.CountHolding(Tag(Round, Index)), 1) << Tag(Round, Index);
		}
		ASSERT_EQ(After.CountHolding(Next), 1);
		// The killed start's event is in a payload: its own, when the kill came after that was on disk, or the next
		// start's, which found it still in "events.cache" (twice when both, never not at all).
		const int32 KilledEvent = After.CountHolding(Killed);
		ASSERT_TRUE(KilledEvent == 1 || KilledEvent == 2) << KilledEvent;
	}
}
