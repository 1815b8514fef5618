// The road from a save text to its file: atomic, never losing the old file, backing up what does not read.

#include "GameDB/GameDB.h"
#include "Misc/FileHelper.h"
#include "SaveData/SaveTextFile.h"
#include "SaveDataTestSupport.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	struct FScopedWriteFault
	{
		explicit FScopedWriteFault(int Errno)
		{
			FFileHelper::SetWriteFaultHook([Errno](const FString&) { return Errno; });
		}
		~FScopedWriteFault() { FFileHelper::SetWriteFaultHook(nullptr); }
	};
}

TEST(SaveTextFile, AnOldSaveThatDoesNotReadIsKeptBeforeItIsReplaced)
{
	const GameDB& Db = SampleSaveGameDB();
	FTempDir Temp;
	const FString File = Temp / "profile.save";
	const std::string Good = WriteSave(Db, GenerateSave(Db, 3));
	const struct
	{
		const char* Name;
		std::string Old;
		bool bBackup;
	} Cases[] = {
		{"none", "", false},
		{"a good save", Good, false},
		{"not JSON", "{\"VersionSave\": 11,", true},
		{"a newer version", "{\"VersionSave\": 12, \"VersionMin\": 1, \"Profile\": {\"VersionMin\": 1}, \"VovovIza\": {}}",
		 true},
		{"a major repair", "{\"VersionSave\": 11, \"VersionMin\": 1, \"Profile\": {\"VersionMin\": 1, \"XP\": -1}, "
		                   "\"VovovIza\": {}}", true},
	};
	for (const auto& Case : Cases)
	{
		std::filesystem::remove_all(Temp.Path().ToStdString());
		std::filesystem::create_directories(Temp.Path().ToStdString());
		if (!Case.Old.empty())
		{
			WriteTextFile(File, Case.Old);
		}
		FSaveFileWriteReport Report;
		ASSERT_TRUE(WriteSaveTextToFile(FString(Good), File, Db, EmptyEvents(), Report)) << Case.Name;
		EXPECT_EQ(ReadTextFile(File), Good) << Case.Name;
		EXPECT_EQ(!Report.BackupPath.IsEmpty(), Case.bBackup) << Case.Name;
		if (Case.bBackup)
		{
			EXPECT_EQ(Report.BackupPath.ToStdString(), File.ToStdString() + ".bak.1") << Case.Name;
			EXPECT_EQ(ReadTextFile(Report.BackupPath), Case.Old) << Case.Name;
			// The next bad save gets the next number.
			WriteTextFile(File, Case.Old);
			ASSERT_TRUE(WriteSaveTextToFile(FString(Good), File, Db, EmptyEvents(), Report));
			EXPECT_EQ(Report.BackupPath.ToStdString(), File.ToStdString() + ".bak.2") << Case.Name;
		}
	}
}

// A damaged old save whose backup's name its folder cannot hold: refused, naming the save, the old file kept.
TEST(SaveTextFile, ABackupNameTooLongIsRefusedAndTheOldSaveKept)
{
	const GameDB& Db = SampleSaveGameDB();
	FTempDir Temp;
	const FString Text(WriteSave(Db, GenerateSave(Db, 2)));
	for (const size_t Length : {size_t(200), size_t(238), size_t(255)})
	{
		const FString File = Temp / std::string(Length, 'M').c_str();
		WriteTextFile(File, "{\"VersionSave\": 11, \"Prof");
		FSaveFileWriteReport Report;
		const bool bWritten = WriteSaveTextToFile(Text, File, Db, EmptyEvents(), Report);
		const bool bFits = Length + std::strlen(".bak.1") <= 255;
		EXPECT_EQ(bWritten, bFits) << Length << ": " << *Report.Error;
		if (bFits)
		{
			EXPECT_EQ(ReadTextFile(Report.BackupPath), "{\"VersionSave\": 11, \"Prof") << Length;
		}
		else
		{
			EXPECT_TRUE(Report.Error.StartsWith(FString::Printf("cannot keep the old save '%s' (", *File)) &&
			            Report.Error.Contains("left as it was") && !Report.Error.Contains(".tmp."))
			    << *Report.Error;
			EXPECT_EQ(ReadTextFile(File), "{\"VersionSave\": 11, \"Prof") << Length;
		}
	}
}

// A run that does not read, in a file whose profile does: kept when the new text puts something else in its slot or
// drops it (a new run started over it), not when the new text carries it on as it stands.
TEST(SaveTextFile, AnUnreadableRunIsKeptBeforeASaveReplacesIt)
{
	const GameDB& Db = SampleSaveGameDB();
	FTempDir Temp;
	const FString File = Temp / "profile.save";
	const auto Text = [](const char* Xp, const char* Runs) {
		return std::string("{\"VersionSave\": 11, \"VersionMin\": 1, \"Profile\": {\"VersionMin\": 1, \"XP\": ") + Xp +
		       "}, \"VovovIza\": {" + Runs + "}}";
	};
	const char* Unreadable = "\"WillowRun\": {\"GameState\": \"Nowhere\"}";
	const std::string Old = Text("1", Unreadable);
	ASSERT_EQ(ClassifyStoredSaveText(FString(Old), Db, EmptyEvents()), ELoadResult::OK);
	const struct
	{
		const char* Name;
		std::string New;
		bool bBackup;
	} Cases[] = {
	    {"another run in its slot", Text("2", "\"WillowRun\": {\"GameState\": \"Location\"}"), true},
	    {"dropped", Text("2", ""), true},
	    {"carried on", Text("2", Unreadable), false},
	    {"carried on beside a new run", Text("2", "\"B\": {}, \"WillowRun\": {\"GameState\": \"Nowhere\"}"), false},
	};
	for (const auto& Case : Cases)
	{
		std::filesystem::remove_all(Temp.Path().ToStdString());
		std::filesystem::create_directories(Temp.Path().ToStdString());
		WriteTextFile(File, Old);
		FSaveFileWriteReport Report;
		ASSERT_TRUE(WriteSaveTextToFile(FString(Case.New), File, Db, EmptyEvents(), Report)) << Case.Name;
		EXPECT_EQ(ReadTextFile(File), Case.New) << Case.Name;
		EXPECT_EQ(!Report.BackupPath.IsEmpty(), Case.bBackup) << Case.Name;
		EXPECT_EQ(Report.OldResult > ELoadResult::OK_Recover_Minor, Case.bBackup) << Case.Name;
		if (Case.bBackup)
		{
			EXPECT_EQ(ReadTextFile(Report.BackupPath), Old) << Case.Name;
		}
	}
}

TEST(SaveTextFile, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
	const GameDB& Db = SampleSaveGameDB();
	FTempDir Temp;
	const FString File = Temp / "profile.save";
	const std::string Old = WriteSave(Db, GenerateSave(Db, 4));
	WriteTextFile(File, Old);
	FSaveFileWriteReport Report;
	{
		FScopedWriteFault Fault(ENOSPC);
		EXPECT_FALSE(WriteSaveTextToFile(FString(WriteSave(Db, GenerateSave(Db, 5))), File, Db, EmptyEvents(), Report));
	}
	EXPECT_NE(Report.Error.ToStdString().find("No space left on device"), std::string::npos) << Report.Error;
	EXPECT_EQ(ReadTextFile(File), Old);
	size_t Files = 0;
	for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(Temp.Path().ToStdString()))
	{
		++Files;
	}
	EXPECT_EQ(Files, 1u); // no temporary file left behind
}

// Only a regular file is read to be judged: reading a device or a pipe would not end. A pipe nobody reads is refused
// at once, a device (a node of the test's own) is written as it is, and an old save too large to judge is kept.
TEST(SaveTextFile, OnlyARegularOldFileIsReadAndWithinABound)
{
	const GameDB& Db = SampleSaveGameDB();
	FTempDir Temp;
	const FString Text(WriteSave(Db, GenerateSave(Db, 6)));
	FSaveFileWriteReport Report;
	const FString Fifo = Temp / "pipe.save";
	ASSERT_EQ(::mkfifo(*Fifo, 0600), 0);
	EXPECT_FALSE(WriteSaveTextToFile(Text, Fifo, Db, EmptyEvents(), Report));
	EXPECT_TRUE(Report.Error.Contains("nothing reads it")) << *Report.Error;

	const FString Zero = Temp / "zero";
	if (::mknod(*Zero, S_IFCHR | 0600, makedev(1, 5)) == 0)
	{
		EXPECT_TRUE(WriteSaveTextToFile(Text, Zero, Db, EmptyEvents(), Report)) << *Report.Error;
		EXPECT_TRUE(Report.BackupPath.IsEmpty());
		struct stat Info{};
		ASSERT_EQ(::stat(*Zero, &Info), 0);
		EXPECT_TRUE(S_ISCHR(Info.st_mode));
	}

	// An open file named through /proc (standard error sent to a log, a shell's 3>file) holds no old save: it is
	// written after what it holds, never read as one nor backed up beside its name.
	const FString Log = Temp / "log.txt";
	const int LogFd = ::open(*Log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	ASSERT_GE(LogFd, 0);
	ASSERT_EQ(::write(LogFd, "a log line\n", 11), 11);
	const FString Named(("/proc/self/fd/" + std::to_string(LogFd)).c_str());
	EXPECT_TRUE(WriteSaveTextToFile(Text, Named, Db, EmptyEvents(), Report)) << *Report.Error;
	::close(LogFd);
	EXPECT_TRUE(Report.BackupPath.IsEmpty()) << *Report.BackupPath;
	EXPECT_EQ(ReadTextFile(Log), "a log line\n" + Text.ToStdString());
	EXPECT_FALSE(std::filesystem::exists(Named.ToStdString() + ".bak.1"));

	const FString Large = Temp / "large.save";
	WriteTextFile(Large, "{");
	std::filesystem::resize_file(Large.ToStdString(), MaxJudgedSaveBytes + 1); // sparse: no disk taken
	EXPECT_FALSE(WriteSaveTextToFile(Text, Large, Db, EmptyEvents(), Report));
	EXPECT_TRUE(Report.Error.Contains("kept, not overwritten")) << *Report.Error;
	EXPECT_EQ(std::filesystem::file_size(Large.ToStdString()), MaxJudgedSaveBytes + 1);
}

TEST(SaveTextFile, AWriterKilledAtAnyMomentLeavesAWholeSave)
{
	const GameDB& Db = SampleSaveGameDB();
	FTempDir Temp;
	const FString File = Temp / "profile.save";
	const std::string Texts[2] = {WriteSave(Db, GenerateSave(Db, 6, 40)), WriteSave(Db, GenerateSave(Db, 7, 60))};
	ASSERT_GT(Texts[0].size(), 20000u);
	WriteTextFile(File, Texts[0]);
	std::mt19937 Random(50);
	for (int Kill = 0; Kill < 50; ++Kill)
	{
		const pid_t Child = ::fork();
		ASSERT_GE(Child, 0);
		if (Child == 0)
		{
			for (uint32 Round = 0;; ++Round)
			{
				FSaveFileWriteReport Report;
				if (!WriteSaveTextToFile(FString(Texts[Round % 2]), File, Db, EmptyEvents(), Report))
				{
					::_exit(2);
				}
			}
		}
		::usleep(useconds_t(1000 + Random() % 20000));
		::kill(Child, SIGKILL);
		int Status = 0;
		::waitpid(Child, &Status, 0);
		ASSERT_TRUE(WIFSIGNALED(Status)) << "the writer stopped by itself";
		const std::string Now = ReadTextFile(File);
		ASSERT_TRUE(Now == Texts[0] || Now == Texts[1]) << "kill " << Kill << ": " << Now.size() << " bytes";
	}
	// Python's json reads what is left.
	EXPECT_EQ(RunPython("import json\njson.load(open('" + File.ToStdString() + "', encoding='utf-8'))\nprint('read')\n",
	                    "/usr/bin/python3"),
	          "read\n");
	for (const auto& Entry : std::filesystem::directory_iterator(Temp.Path().ToStdString()))
	{
		EXPECT_EQ(Entry.path().string().find(".bak."), std::string::npos) << Entry.path();
	}
}
