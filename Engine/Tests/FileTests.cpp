// File helpers: atomic writes keep the old file whole when a write fails; reads decode text and split lines.

#include "EngineTestSupport.h"
#include "Misc/DurableFileWriter.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <iterator>
#include <sys/stat.h>
#include <thread>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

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

	// A folder stands in the target's place: it is refused, and left as it is.
	const FString Folder = Temp / "Occupied";
	std::filesystem::create_directories((Folder + "/inner").ToStdString());
	FString Error;
	EXPECT_FALSE(FFileHelper::SaveStringToFile("new", Folder, &Error));
	EXPECT_TRUE(Error.Contains("it is a folder")) << *Error;
	EXPECT_TRUE(std::filesystem::is_directory((Folder + "/inner").ToStdString()));
	EXPECT_EQ(CountEntries(Temp.Path()), 2u);

	// The rename cannot replace the target (a folder took its place while the new file was written).
	{
		const FString Late = Temp / "Late";
		FDurableFileWriter Writer;
		ASSERT_TRUE(Writer.Open(Late) && Writer.Write("new"));
		std::filesystem::create_directories((Late + "/inner").ToStdString());
		EXPECT_FALSE(Writer.Commit());
		EXPECT_TRUE(Writer.Error().Contains("cannot replace")) << *Writer.Error();
		EXPECT_TRUE(std::filesystem::is_directory((Late + "/inner").ToStdString()));
		std::filesystem::remove_all(Late.ToStdString());
	}
	EXPECT_EQ(CountEntries(Temp.Path()), 2u) << "the temporary is removed";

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

// Pieces go in order, the empty ones too, however many there are and however one system call takes them; a write the
// file cannot hold in full is a failure, not the part that fitted.
TEST(DurableFileWriter, PiecesWrittenTogetherLandInOrder)
{
	FTempDir Temp;
	const FString Target = Temp / "0.payload";
	const std::string Body(1 << 20, 'b');
	std::vector<std::string> Lines;
	for (int Index = 0; Index < 20; ++Index)
	{
		Lines.push_back(Index % 3 == 0 ? std::string() : "line " + std::to_string(Index) + "\n");
	}
	std::string Expected;
	{
		FDurableFileWriter Writer;
		ASSERT_TRUE(Writer.Open(Target));
		ASSERT_TRUE(Writer.Write({"walker", "\n", Body, "\n", "2024.03.01-12.30.05"}));
		ASSERT_TRUE(Writer.Write({Lines[0], Lines[1], Lines[2], Lines[3], Lines[4], Lines[5], Lines[6], Lines[7],
		                          Lines[8], Lines[9], Lines[10], Lines[11], Lines[12], Lines[13], Lines[14], Lines[15],
		                          Lines[16], Lines[17], Lines[18], Lines[19]}));
		ASSERT_TRUE(Writer.Write({}));
		ASSERT_TRUE(Writer.Commit()) << *Writer.Error();
		Expected = "walker\n" + Body + "\n2024.03.01-12.30.05";
		for (const std::string& Line : Lines)
		{
			Expected += Line;
		}
	}
	// Compared whole but not printed whole: the body is a megabyte.
	const auto Holds = [&](const std::string& Bytes) {
		const std::string Read = ReadTextFile(Target);
		return Read == Bytes ? ::testing::AssertionSuccess()
		                     : ::testing::AssertionFailure() << Read.size() << " bytes, not the " << Bytes.size() << " written";
	};
	EXPECT_TRUE(Holds(Expected));

	FDurableFileWriter Writer;
	ASSERT_TRUE(Writer.Open(Target));
	FScopedFileSizeLimit Limit(4096);
	EXPECT_FALSE(Writer.Write({std::string(3000, 'a'), std::string(3000, 'b')})) << "the file takes 4096 bytes only";
	EXPECT_TRUE(Writer.Error().Contains("0.payload")) << *Writer.Error();
	EXPECT_FALSE(Writer.Commit());
	EXPECT_TRUE(Holds(Expected)) << "the target stays whole";
}

// A device or a pipe has nothing to replace: the bytes go to it, and its node stays (a rename would remove it). The
// devices are nodes of the test's own, never the machine's /dev (a fault here as root would replace them).
TEST(DurableFileWriter, ADeviceOrAPipeIsWrittenInPlace)
{
	FTempDir Temp;
	FString Error;
	struct stat Info{};
	const FString Full = Temp / "full";
	if (::mknod(*Full, S_IFCHR | 0600, makedev(1, 7)) == 0)
	{
		EXPECT_FALSE(FFileHelper::SaveStringToFile("lost", Full, &Error));
		EXPECT_TRUE(Error.Contains(*Full) && Error.Contains("No space left")) << *Error;
		ASSERT_EQ(::stat(*Full, &Info), 0);
		EXPECT_TRUE(S_ISCHR(Info.st_mode)) << "the device node is still there";
		// A block device is not a file to replace either, nor one to write over: it is refused.
		const FString Block = Temp / "block";
		ASSERT_EQ(::mknod(*Block, S_IFBLK | 0600, makedev(7, 250)), 0);
		EXPECT_FALSE(FFileHelper::SaveStringToFile("lost", Block, &Error));
		EXPECT_TRUE(Error.Contains("block device")) << *Error;
		ASSERT_EQ(::stat(*Block, &Info), 0);
		EXPECT_TRUE(S_ISBLK(Info.st_mode));
		::unlink(*Block);
		::unlink(*Full);
	}
	else
	{
		std::printf("[ NOTE     ] no device nodes of the test's own (mknod: %s): only the pipes are checked\n",
		            std::strerror(errno));
	}

	const FString Fifo = Temp / "pipe";
	ASSERT_EQ(::mkfifo(*Fifo, 0600), 0);
	// Nobody reads it: the writer says so at once rather than wait forever.
	EXPECT_FALSE(FFileHelper::SaveStringToFile("unread", Fifo, &Error));
	EXPECT_TRUE(Error.Contains("nothing reads it")) << *Error;
	std::string Read;
	// The reader opens first (it waits for a writer), so the write finds it there.
	const int ReadEnd = ::open(*Fifo, O_RDONLY | O_NONBLOCK);
	ASSERT_GE(ReadEnd, 0);
	std::thread Reader(
	    [&]
	    {
	        pollfd Wait{ReadEnd, POLLIN, 0};
	        char Buffer[256];
	        while (::poll(&Wait, 1, 60000) > 0)
	        {
	            const ssize_t Got = ::read(ReadEnd, Buffer, sizeof(Buffer));
	            if (Got <= 0 && errno != EAGAIN)
	            {
	                break;
	            }
	            Read.append(Buffer, size_t(std::max<ssize_t>(Got, 0)));
	            if (Got == 0)
	            {
	                break;
	            }
	        }
	    });
	EXPECT_TRUE(FFileHelper::SaveStringToFile("through the pipe", Fifo, &Error)) << *Error;
	Reader.join();
	::close(ReadEnd);
	EXPECT_EQ(Read, "through the pipe");
	ASSERT_EQ(::stat(*Fifo, &Info), 0);
	EXPECT_TRUE(S_ISFIFO(Info.st_mode));
	EXPECT_EQ(CountEntries(Temp.Path()), 1u) << "no temporary beside the pipe";

	// A socket's node cannot be opened: an error, and the node stays.
	const FString Socket = Temp / "socket";
	const int Listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
	sockaddr_un Address{};
	Address.sun_family = AF_UNIX;
	std::snprintf(Address.sun_path, sizeof(Address.sun_path), "%s", *Socket);
	ASSERT_EQ(::bind(Listener, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)), 0);
	EXPECT_FALSE(FFileHelper::SaveStringToFile("lost", Socket, &Error));
	EXPECT_TRUE(Error.Contains(*Socket)) << *Error;
	ASSERT_EQ(::stat(*Socket, &Info), 0);
	EXPECT_TRUE(S_ISSOCK(Info.st_mode));
	::close(Listener);
}

// A link stays a link: the file it ends in gets the new bytes whole, by a temporary beside that file.
TEST(DurableFileWriter, ALinkIsWrittenThrough)
{
	FTempDir Temp;
	std::filesystem::create_directories((Temp / "real").ToStdString());
	ASSERT_TRUE(FFileHelper::SaveStringToFile("old", Temp / "real/run.log"));
	::chmod(*(Temp / "real/run.log"), 0640);
	struct FCase
	{
		const char* Link;
		const char* Points; // relative to the link's folder
		const char* Ends;   // the file that gets the bytes
	};
	const FCase Cases[] = {
	    {"link.log", "real/run.log", "real/run.log"},
	    {"chain.log", "link.log", "real/run.log"},       // a link to a link
	    {"dangling.log", "real/new.log", "real/new.log"}, // to a file not made yet
	};
	for (const FCase& Case : Cases)
	{
		ASSERT_EQ(::symlink(Case.Points, *(Temp / Case.Link)), 0);
		FString Error;
		const std::string Text = std::string("through ") + Case.Link;
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Text), Temp / Case.Link, &Error)) << *Error;
		struct stat Info{};
		ASSERT_EQ(::lstat(*(Temp / Case.Link), &Info), 0);
		EXPECT_TRUE(S_ISLNK(Info.st_mode)) << Case.Link << " stays a link";
		EXPECT_EQ(ReadTextFile(Temp / Case.Ends), Text) << Case.Link;
	}
	struct stat Info{};
	ASSERT_EQ(::stat(*(Temp / "real/run.log"), &Info), 0);
	EXPECT_EQ(Info.st_mode & 0777, 0640u) << "the file keeps its permissions";
	EXPECT_EQ(CountEntries(Temp / "real"), 2u) << "no temporary left beside the file";

	// A loop of links ends in an error, not a hang.
	ASSERT_EQ(::symlink("loop-b", *(Temp / "loop-a")), 0);
	ASSERT_EQ(::symlink("loop-a", *(Temp / "loop-b")), 0);
	FString Error;
	EXPECT_FALSE(FFileHelper::SaveStringToFile("x", Temp / "loop-a", &Error));
	EXPECT_TRUE(Error.Contains("loop-a")) << *Error;
}

// The same file as standard output (as /dev/stdout names it, or a name of the file the shell sent it to) is written
// through the stream's own descriptor, after what the stream already holds; the name stays what it was.
TEST(DurableFileWriter, TheStandardOutputsFileIsWrittenInPlace)
{
	FTempDir Temp;
	const FString Out = Temp / "out.txt";
	fflush(stdout);
	const int Saved = ::dup(STDOUT_FILENO);
	const int File = ::open(*Out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
	ASSERT_GE(File, 0);
	ASSERT_EQ(::write(File, "before\n", 7), 7);
	::dup2(File, STDOUT_FILENO);
	::close(File);
	const FString Link = Temp / "stdout";
	::symlink("/proc/self/fd/1", *Link);
	FString ByLink;
	FString ByName;
	const bool bByLink = FFileHelper::SaveStringToFile("by the link\n", Link, &ByLink);
	const bool bByName = FFileHelper::SaveStringToFile("by the name\n", Out, &ByName);

	// A socket as standard output: its link is written too.
	int Pair[2];
	ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, Pair), 0);
	::dup2(Pair[0], STDOUT_FILENO);
	::close(Pair[0]);
	FString BySocket;
	const bool bBySocket = FFileHelper::SaveStringToFile("by the socket\n", Link, &BySocket);
	::dup2(Saved, STDOUT_FILENO);
	::close(Saved);
	char Got[64] = {};
	const ssize_t Size = ::read(Pair[1], Got, sizeof(Got) - 1);
	::close(Pair[1]);

	EXPECT_TRUE(bByLink) << *ByLink;
	EXPECT_TRUE(bByName) << *ByName;
	EXPECT_EQ(ReadTextFile(Out), "before\nby the link\nby the name\n");
	struct stat Info{};
	ASSERT_EQ(::lstat(*Link, &Info), 0);
	EXPECT_TRUE(S_ISLNK(Info.st_mode)) << "the link stays a link";
	EXPECT_EQ(CountEntries(Temp.Path()), 2u);
	EXPECT_TRUE(bBySocket) << *BySocket;
	EXPECT_EQ(std::string(Got, size_t(std::max<ssize_t>(Size, 0))), "by the socket\n");
}

// Whatever the file system answers, the writer answers false with the path and the reason; it never throws.
TEST(DurableFileWriter, EveryFailureIsAFalseAnswerWithItsReason)
{
	FTempDir Temp;
	const uint64 FailedBefore = FFileHelper::FailedWriteCount();
	FString Error;
	const FString LongName = Temp / std::string(300, 'a').c_str() + "/x.log";
	EXPECT_FALSE(FFileHelper::SaveStringToFile("x", LongName, &Error));
	EXPECT_TRUE(Error.Contains("x.log") && Error.Contains("File name too long")) << *Error;
	WriteTextFile(Temp / "file", "a file");
	EXPECT_FALSE(FFileHelper::SaveStringToFile("x", Temp / "file/x.log", &Error));
	EXPECT_TRUE(Error.Contains("Not a directory")) << *Error;
	EXPECT_FALSE(FFileHelper::SaveStringToFile("x", Temp / "..", &Error));
	EXPECT_TRUE(Error.Contains("it is a folder")) << *Error;
	EXPECT_EQ(FFileHelper::FailedWriteCount(), FailedBefore + 3) << "each failed write is counted";

	// After the rename the folder must reach the disk too: a failed sync fails the save (the new file is in place,
	// but a caller must not act as though it were kept); a file system that cannot sync folders is no failure.
	const FString Target = Temp / "kept.json";
	for (const auto& [Errno, bSaved] : {std::pair{EIO, false}, std::pair{EINVAL, true}})
	{
		FFileHelper::SetFolderSyncFaultHook([Errno = Errno](const FString&) { return Errno; });
		const bool bAnswer = FFileHelper::SaveStringToFile("new", Target, &Error);
		FFileHelper::SetFolderSyncFaultHook(nullptr);
		EXPECT_EQ(bAnswer, bSaved) << std::strerror(Errno) << ": " << *Error;
		if (!bSaved)
		{
			EXPECT_TRUE(Error.Contains("kept.json") && Error.Contains("does not sync")) << *Error;
		}
	}
	EXPECT_EQ(FFileHelper::FailedWriteCount(), FailedBefore + 4);
	// Such a failure says the new file is in place all the same.
	FDurableFileWriter Writer;
	ASSERT_TRUE(Writer.Open(Target) && Writer.Write("newer", 5));
	FFileHelper::SetFolderSyncFaultHook([](const FString&) { return EIO; });
	EXPECT_FALSE(Writer.Commit());
	FFileHelper::SetFolderSyncFaultHook(nullptr);
	EXPECT_TRUE(Writer.Replaced() && Writer.Error().Contains("durable")) << *Writer.Error();
	EXPECT_EQ(ReadTextFile(Target), "newer");
	// Before the rename a failure leaves the old file and says nothing was replaced.
	FFileHelper::SetWriteFaultHook([](const FString&) { return ENOSPC; });
	ASSERT_TRUE(Writer.Open(Target) && Writer.Write("lost", 4));
	EXPECT_FALSE(Writer.Commit());
	FFileHelper::SetWriteFaultHook(nullptr);
	EXPECT_FALSE(Writer.Replaced());
	EXPECT_EQ(ReadTextFile(Target), "newer");
}

TEST(FileHelper, AWriteRemovesTheTemporariesNobodyHoldsWhateverTheirFile)
{
	FTempDir Temp;
	const auto Plant = [&Temp](const std::string& Name)
	{
		WriteTextFile(Temp / Name.c_str(), "half a save");
		return std::filesystem::path((Temp / Name.c_str()).ToStdString());
	};
	// Writers killed midway, of this file and of another; their numbers may well be live processes now (this one's).
	const std::filesystem::path Killed = Plant(".Game.save.tmp.1.0");
	const std::filesystem::path OtherTarget = Plant(".Other.save.tmp." + std::to_string(::getpid()) + ".7");
	// A live writer of another process holds its temporary.
	const std::filesystem::path Held = Plant(".Game.save.tmp.424242.3");
	int Ready[2];
	int Release[2];
	ASSERT_EQ(::pipe(Ready), 0);
	ASSERT_EQ(::pipe(Release), 0);
	const pid_t Holder = ::fork();
	ASSERT_GE(Holder, 0);
	if (Holder == 0)
	{
		::close(Release[1]);
		const int Fd = ::open(Held.c_str(), O_RDONLY);
		char Byte = Fd >= 0 && ::flock(Fd, LOCK_EX) == 0 ? 'y' : 'n';
		(void)!::write(Ready[1], &Byte, 1);
		(void)!::read(Release[0], &Byte, 1); // until the test closes its end
		::_exit(0);
	}
	char Answer = 0;
	ASSERT_EQ(::read(Ready[0], &Answer, 1), 1);
	ASSERT_EQ(Answer, 'y');
	// This process's own writer, still writing.
	FDurableFileWriter Live;
	ASSERT_TRUE(Live.Open(Temp / "Live.save"));
	ASSERT_TRUE(Live.Write("live", 4));
	// Names that are not a writer's temporary.
	const std::vector<std::filesystem::path> NotOnes = {Plant(".Game.save.tmp.1.x"), Plant("Game.save.tmp.1.0"),
	                                                    Plant("..tmp.1.0"), Plant(".Game.save.tmp.1")};

	ASSERT_TRUE(FFileHelper::SaveStringToFile("whole", Temp / "Game.save"));
	EXPECT_EQ(ReadTextFile(Temp / "Game.save"), "whole");
	EXPECT_FALSE(std::filesystem::exists(Killed));
	EXPECT_FALSE(std::filesystem::exists(OtherTarget));
	EXPECT_TRUE(std::filesystem::exists(Held)) << "a held temporary is a live writer's";
	for (const std::filesystem::path& NotOne : NotOnes)
	{
		EXPECT_TRUE(std::filesystem::exists(NotOne)) << NotOne;
	}
	ASSERT_TRUE(Live.Commit()) << *Live.Error();
	EXPECT_EQ(ReadTextFile(Temp / "Live.save"), "live");

	::close(Release[1]);
	ASSERT_EQ(::waitpid(Holder, nullptr, 0), Holder);
	// Once its writer is gone, the next write into the folder sweeps it.
	ASSERT_TRUE(FFileHelper::SaveStringToFile("again", Temp / "Another.save"));
	EXPECT_FALSE(std::filesystem::exists(Held));
	::close(Ready[0]);
	::close(Ready[1]);
	::close(Release[0]);
}

// The temporary's name is cut to fit: any name the folder takes is written, and nothing is left beside it.
TEST(DurableFileWriter, ANameAsLongAsTheFolderTakesIsWritten)
{
	std::string Accented;
	for (int Index = 0; Index < 127; ++Index)
	{
		Accented += "\xC3\xA9"; // 254 bytes of two-byte characters
	}
	for (const std::string& Name : {std::string(1, 'n'), std::string(200, 'n'), std::string(245, 'n'),
	                                std::string(255, 'n'), Accented})
	{
		FTempDir Temp;
		const FString Target = Temp / Name.c_str();
		FString Error;
		EXPECT_TRUE(FFileHelper::SaveStringToFile("first", Target, &Error)) << Name.size() << ": " << *Error;
		EXPECT_TRUE(FFileHelper::SaveStringToFile("second", Target, &Error)) << Name.size() << ": " << *Error;
		EXPECT_EQ(ReadTextFile(Target), "second") << Name.size();
		EXPECT_EQ(CountEntries(Temp.Path()), 1u) << Name.size();
	}
	// One past the folder's bound is the name's own fault, said of the name.
	FTempDir Temp;
	FString Error;
	EXPECT_FALSE(FFileHelper::SaveStringToFile("x", Temp / std::string(256, 'n').c_str(), &Error));
	EXPECT_TRUE(Error.Contains("File name too long") && !Error.Contains(".tmp.")) << *Error;
}

// A descriptor named through /proc (a shell's 3>file) is an open file, not a name: written where it stands, never
// replaced by a file beside the link nor through it.
TEST(DurableFileWriter, ADescriptorNamedThroughProcIsWrittenInPlace)
{
	FTempDir Temp;
	const FString Out = Temp / "held.txt";
	const int File = ::open(*Out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	ASSERT_GE(File, 3);
	ASSERT_EQ(::write(File, "before\n", 7), 7);
	struct stat Before{};
	ASSERT_EQ(::stat(*Out, &Before), 0);
	const std::string Number = std::to_string(File);
	const FString Link = Temp / "through";
	::symlink(("/proc/self/fd/" + Number).c_str(), *Link);
	for (const std::string& Name : {"/proc/self/fd/" + Number, "/dev/fd/" + Number, Link.ToStdString()})
	{
		FDurableFileWriter Writer;
		ASSERT_TRUE(Writer.Open(FString(Name))) << Name << ": " << *Writer.Error();
		EXPECT_TRUE(Writer.WritesInPlace()) << Name;
		EXPECT_TRUE(Writer.Write("by " + Name + "\n"));
		EXPECT_TRUE(Writer.Commit()) << *Writer.Error();
	}
	::close(File);
	EXPECT_EQ(ReadTextFile(Out), "before\nby /proc/self/fd/" + Number + "\nby /dev/fd/" + Number + "\nby " +
	                                 Link.ToStdString() + "\n");
	struct stat After{};
	ASSERT_EQ(::stat(*Out, &After), 0);
	EXPECT_EQ(After.st_ino, Before.st_ino) << "the file is the same, not replaced";
	EXPECT_EQ(CountEntries(Temp.Path()), 2u);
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
