// A run stopped by a signal leaves none of what it was writing: a child process writes, stops itself, and the test
// looks at what it left.

#include "EngineTestSupport.h"
#include "Misc/DurableFileWriter.h"
#include "Misc/StopSignalCleanup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
	std::vector<std::string> Entries(const std::filesystem::path& Folder)
	{
		std::vector<std::string> Names;
		for (const auto& Entry : std::filesystem::directory_iterator(Folder))
		{
			Names.push_back(Entry.path().filename().string());
		}
		return Names;
	}

	// Runs Work in a child that then raises Signal; answers how the child ended.
	template <typename TWork>
	int StoppedChild(int Signal, TWork Work)
	{
		const pid_t Child = ::fork();
		if (Child == 0)
		{
			StopSignalCleanup::InstallHandlers();
			Work();
			::raise(Signal);
			::_exit(99); // the signal did not end it
		}
		int Status = 0;
		::waitpid(Child, &Status, 0);
		return Status;
	}
} // namespace

TEST(StopSignalCleanup, AStoppedWriteLeavesTheOldFileAndNoTemporary)
{
	for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
	{
		FTempDir Temp;
		const FString Target = Temp / "out.wav";
		WriteTextFile(Target, "the old take");
		const int Status = StoppedChild(Signal, [&Target]
		{
			static FDurableFileWriter Writer; // still open when the signal comes
			if (!Writer.Open(Target) || !Writer.Write(std::string(1 << 20, 'x')))
			{
				::_exit(98);
			}
		});
		EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << strsignal(Signal) << ": status " << Status;
		EXPECT_EQ(Entries(Temp.Path().ToStdString()), std::vector<std::string>{"out.wav"}) << strsignal(Signal);
		EXPECT_EQ(ReadTextFile(Target), "the old take");
	}
}

TEST(StopSignalCleanup, AScratchFolderGoesWithEverythingInIt)
{
	FTempDir Temp;
	const std::filesystem::path Scratch = std::filesystem::path(Temp.Path().ToStdString()) / "scratch";
	const int Status = StoppedChild(SIGTERM, [&Scratch]
	{
		std::filesystem::create_directories(Scratch / "a" / "b");
		for (int Index = 0; Index < 300; ++Index) // more than one listing's worth
		{
			WriteTextFile(FString((Scratch / "a" / ("file" + std::to_string(Index))).string()), "x");
		}
		WriteTextFile(FString((Scratch / "a" / "b" / "deep").string()), "x");
		static FScopedStopCleanupFolder Cleanup{FString(Scratch.string())};
	});
	EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM) << "status " << Status;
	EXPECT_TRUE(Entries(Temp.Path().ToStdString()).empty());

	// Forgotten once the run is done with it: a later stop leaves it.
	const int Later = StoppedChild(SIGTERM, [&Scratch]
	{
		std::filesystem::create_directories(Scratch);
		FScopedStopCleanupFolder Cleanup{FString(Scratch.string())};
	});
	EXPECT_TRUE(WIFSIGNALED(Later) && WTERMSIG(Later) == SIGTERM) << "status " << Later;
	EXPECT_TRUE(std::filesystem::is_directory(Scratch));
}

// A signal the caller ignores stays ignored: the run goes on and its output is written.
TEST(StopSignalCleanup, AnIgnoredSignalStaysIgnored)
{
	FTempDir Temp;
	const FString Target = Temp / "kept.txt";
	const pid_t Child = ::fork();
	if (Child == 0)
	{
		std::signal(SIGINT, SIG_IGN);
		StopSignalCleanup::InstallHandlers();
		FDurableFileWriter Writer;
		const bool bOpened = Writer.Open(Target) && Writer.Write("kept", 4);
		::raise(SIGINT);
		::_exit(bOpened && Writer.Commit() ? 0 : 1);
	}
	int Status = 0;
	::waitpid(Child, &Status, 0);
	EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;
	EXPECT_EQ(ReadTextFile(Target), "kept");
}
