// File helpers: atomic writes keep the old file whole when a write fails; reads decode text and split lines.

#include "EngineTestSupport.h"
#include "Misc/DurableFileWriter.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	size_t CountEntries(const FString& Dir)
	{
		size_t Count = 0;
		for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(Dir.ToStdString()))
		{
			++Count;
		}
		return Count;
	}

	// Limits how large a file this process may write, for the lifetime of the guard.
	class FScopedFileSizeLimit
	{
	public:
		explicit FScopedFileSizeLimit(rlim_t Bytes)
		{
			// Writing past the limit raises SIGXFSZ, which would end the process; the write must fail instead.
			PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
			::getrlimit(RLIMIT_FSIZE, &Previous);
			rlimit Limit = Previous;
			Limit.rlim_cur = Bytes;
			::setrlimit(RLIMIT_FSIZE, &Limit);
		}
		~FScopedFileSizeLimit()
		{
			::setrlimit(RLIMIT_FSIZE, &Previous);
			std::signal(SIGXFSZ, PreviousHandler);
		}

	private:
		rlimit Previous{};
		void (*PreviousHandler)(int) = nullptr;
	};
} // namespace

TEST(FileHelper, SavesAtomicallyAndMakesFolders)
{
	FTempDir Temp;
	const FString Target = Temp / "Saved/Deep/Profile.json";
	FString Error;
	ASSERT_TRUE(FFileHelper::SaveStringToFile("{\"VersionSave\":11}", Target, &Error)) << *Error;
	ASSERT_TRUE(FFileHelper::SaveStringToFile("{\"VersionSave\":12}", Target, &Error)) << *Error;
	EXPECT_EQ(ReadTextFile(Target), "{\"VersionSave\":12}");
	EXPECT_EQ(CountEntries(Temp / "Saved/Deep"), 1u) << "no temporary file is left behind";
}

TEST(FileHelper, FailedWriteLeavesTheOldFileWhole)
{
	FTempDir Temp;
	const FString Target = Temp / "Game.save";
	const std::string Old(100, 'o');
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Old), Target));

	// The disk "fills up" half way through the new content.
	{
		FScopedFileSizeLimit Limit(4096);
		FString Error;
		EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(std::string(64 * 1024, 'n')), Target, &Error));
		EXPECT_TRUE(Error.Contains("Game.save")) << *Error;
	}
	EXPECT_EQ(ReadTextFile(Target), Old);
	EXPECT_EQ(CountEntries(Temp.Path()), 1u);

	// The rename cannot replace the target (here a folder stands in its place).
	const FString Folder = Temp / "Occupied";
	std::filesystem::create_directories((Folder + "/inner").ToStdString());
	FString Error;
	EXPECT_FALSE(FFileHelper::SaveStringToFile("new", Folder, &Error));
	EXPECT_TRUE(Error.Contains("cannot replace")) << *Error;
	EXPECT_TRUE(std::filesystem::is_directory((Folder + "/inner").ToStdString()));
	EXPECT_EQ(CountEntries(Temp.Path()), 2u);

	// The folder cannot take a new file at all.
	if (::geteuid() != 0)
	{
		std::filesystem::permissions(Temp.Path().ToStdString(),
		                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
		EXPECT_FALSE(FFileHelper::SaveStringToFile("new", Target));
		std::filesystem::permissions(Temp.Path().ToStdString(), std::filesystem::perms::owner_all);
		EXPECT_EQ(ReadTextFile(Target), Old);
	}
}

// A file written piece by piece replaces the old one only when committed whole.
TEST(DurableFileWriter, TheTargetChangesOnlyOnACommitOfEveryPiece)
{
	FTempDir Temp;
	const FString Target = Temp / "run.log";
	ASSERT_TRUE(FFileHelper::SaveStringToFile("old log\n", Target));
	{
		FDurableFileWriter Writer;
		ASSERT_TRUE(Writer.Open(Target)) << *Writer.Error();
		ASSERT_TRUE(Writer.Write("line 1\n"));
		EXPECT_EQ(ReadTextFile(Target), "old log\n") << "an open writer leaves the target alone";
		// Destroyed uncommitted, as when a run stops before its end.
	}
	EXPECT_EQ(ReadTextFile(Target), "old log\n");
	EXPECT_EQ(CountEntries(Temp.Path()), 1u) << "the temporary is removed";

	{
		FDurableFileWriter Writer;
		ASSERT_TRUE(Writer.Open(Target));
		FScopedFileSizeLimit Limit(4096);
		EXPECT_TRUE(Writer.Write(std::string(3000, 'a')));
		EXPECT_FALSE(Writer.Write(std::string(3000, 'b')));
		EXPECT_FALSE(Writer.Write("after the failure")) << "the first failure stays";
		EXPECT_FALSE(Writer.Commit());
		EXPECT_TRUE(Writer.Error().Contains("run.log")) << *Writer.Error();
	}
	EXPECT_EQ(ReadTextFile(Target), "old log\n");
	EXPECT_EQ(CountEntries(Temp.Path()), 1u);

	FDurableFileWriter Writer;
	ASSERT_TRUE(Writer.Open(Target));
	ASSERT_TRUE(Writer.Write("line 1\n") && Writer.Write("line 2\n"));
	ASSERT_TRUE(Writer.Commit()) << *Writer.Error();
	EXPECT_EQ(ReadTextFile(Target), "line 1\nline 2\n");
	EXPECT_EQ(CountEntries(Temp.Path()), 1u);
	EXPECT_FALSE(Writer.Write("x")) << "a committed writer takes no more";
}

// A device or a pipe has nothing to replace: the bytes go to it, and its node stays (a rename would remove it).
TEST(DurableFileWriter, ADeviceOrAPipeIsWrittenInPlace)
{
	FString Error;
	EXPECT_FALSE(FFileHelper::SaveStringToFile("lost", "/dev/full", &Error));
	EXPECT_TRUE(Error.Contains("/dev/full") && Error.Contains("No space left")) << *Error;
	struct stat Info{};
	ASSERT_EQ(::stat("/dev/full", &Info), 0);
	EXPECT_TRUE(S_ISCHR(Info.st_mode)) << "the device node is still there";

	FTempDir Temp;
	const FString Fifo = Temp / "pipe";
	ASSERT_EQ(::mkfifo(*Fifo, 0600), 0);
	std::string Read;
	std::thread Reader(
	    [&]
	    {
	        std::ifstream In(Fifo.ToStdString(), std::ios::binary);
	        Read.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
	    });
	EXPECT_TRUE(FFileHelper::SaveStringToFile("through the pipe", Fifo, &Error)) << *Error;
	Reader.join();
	EXPECT_EQ(Read, "through the pipe");
	ASSERT_EQ(::stat(*Fifo, &Info), 0);
	EXPECT_TRUE(S_ISFIFO(Info.st_mode));
	EXPECT_EQ(CountEntries(Temp.Path()), 1u) << "no temporary beside the pipe";
}

TEST(FileHelper, AWriteRemovesTheTemporariesOfDeadWritersOnly)
{
	FTempDir Temp;
	const FString Target = Temp / "Game.save";
	// A writer that is gone: a child that has ended and been reaped.
	const pid_t Dead = ::fork();
	ASSERT_GE(Dead, 0);
	if (Dead == 0)
	{
		::_exit(0);
	}
	ASSERT_EQ(::waitpid(Dead, nullptr, 0), Dead);
	const auto Plant = [&Temp](const std::string& Name)
	{
		FFileHelper::SaveStringToFile("half a save", Temp / Name.c_str());
		return std::filesystem::path((Temp / Name.c_str()).ToStdString());
	};
	const std::filesystem::path Killed = Plant(".Game.save.tmp." + std::to_string(Dead) + ".0");
	const std::filesystem::path Alive = Plant(".Game.save.tmp." + std::to_string(::getppid()) + ".3");
	const std::filesystem::path Own = Plant(".Game.save.tmp." + std::to_string(::getpid()) + ".99");
	const std::filesystem::path OtherTarget = Plant(".Other.save.tmp." + std::to_string(Dead) + ".0");
	const std::filesystem::path NotOne = Plant(".Game.save.tmp." + std::to_string(Dead) + ".x");
	ASSERT_TRUE(std::filesystem::exists(Killed));

	ASSERT_TRUE(FFileHelper::SaveStringToFile("whole", Target));
	EXPECT_EQ(ReadTextFile(Target), "whole");
	EXPECT_FALSE(std::filesystem::exists(Killed));
	// A live writer's (another process's or this one's) may be in use; other names are not ours to touch.
	EXPECT_TRUE(std::filesystem::exists(Alive));
	EXPECT_TRUE(std::filesystem::exists(Own));
	EXPECT_TRUE(std::filesystem::exists(OtherTarget));
	EXPECT_TRUE(std::filesystem::exists(NotOne));
}

TEST(FileHelper, ReadsTextAndLines)
{
	FTempDir Temp;
	WriteTextFile(Temp / "Bom.txt", "\xEF\xBB\xBF"
	                                "first\r\n\r\nthird\n");
	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, Temp / "Bom.txt"));
	EXPECT_EQ(Lines, (TArray<FString>{"first", "", "third"}));

	// UTF-16 with a byte-order mark becomes UTF-8 ("Zoë" and an ox, which needs a surrogate pair).
	WriteTextFile(Temp / "Wide.txt", std::string("\xFF\xFEZ\0o\0\xEB\0=\xD8\x02\xDC", 12));
	FString Text;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, Temp / "Wide.txt"));
	EXPECT_EQ(Text.ToStdString(), "Zo\xC3\xAB\xF0\x9F\x90\x82");

	FString Error;
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, Temp / "Missing.txt", &Error));
	EXPECT_TRUE(Error.Contains("Missing.txt"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, Temp.Path(), &Error));
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, Temp / "Wide.txt"));
	EXPECT_EQ(Bytes.size(), 12u);
}

TEST(FileManager, FindsFilesInNameOrder)
{
	FTempDir Temp;
	for (const char* Name : {"b.tbl", "A.TBL", "c.tbl.bak", "Other.txt", "sub/d.tbl", "sub/deeper/e.tbl"})
	{
		WriteTextFile(Temp / Name, "x");
	}
	IFileManager& Files = IFileManager::Get();
	for (const char* Extension : {".tbl", "tbl", "*.tbl"})
	{
		TArray<FString> Found;
		Files.FindFiles(Found, Temp.Path(), Extension);
		EXPECT_EQ(Found, (TArray<FString>{"A.TBL", "b.tbl"})) << Extension;
	}
	TArray<FString> All;
	Files.FindFiles(All, Temp.Path(), "");
	EXPECT_EQ(All.size(), 4u);
	TArray<FString> Deep;
	Files.FindFilesRecursive(Deep, Temp.Path(), "*.tbl", true, false);
	ASSERT_EQ(Deep.size(), 4u);
	EXPECT_TRUE(Deep[3].EndsWith("sub/deeper/e.tbl", ESearchCase::CaseSensitive));
	TArray<FString> None;
	Files.FindFiles(None, Temp / "NoSuchFolder", ".tbl");
	EXPECT_TRUE(None.empty());

	EXPECT_TRUE(IFileManager::MatchesWildcard("Setup.AumbraBnk", "*.aumbrabnk"));
	EXPECT_TRUE(IFileManager::MatchesWildcard("a1c", "a?c"));
	EXPECT_FALSE(IFileManager::MatchesWildcard("abc.x", "*.tbl"));
	EXPECT_EQ(Files.FileSize(Temp / "b.tbl"), 1);
	EXPECT_EQ(Files.FileSize(Temp / "none"), -1);
	EXPECT_TRUE(Files.Move(Temp / "moved.tbl", Temp / "b.tbl"));
	EXPECT_TRUE(Files.Delete(Temp / "moved.tbl"));
	EXPECT_TRUE(Files.Delete(Temp / "moved.tbl")) << "deleting what is gone succeeds";
}
