// The folder lock: re-entrant for its thread, waited for by other threads and processes, given up after a bounded
// wait with the holder named, and free again once a holder dies.

#include "EngineTestSupport.h"
#include "Misc/FolderLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
	using namespace std::chrono_literals;

	// A child process that takes the folder's lock and holds it until killed, or until this process ends (its pipe
	// then reads end of file), so a test that fails leaves no child behind to keep the runner waiting; answers its
	// pid once it holds the lock.
	pid_t HoldInChild(const FString& Folder)
	{
		int Ready[2];
		int Alive[2];
		if (::pipe(Ready) != 0)
		{
			return -1;
		}
		if (::pipe(Alive) != 0)
		{
			::close(Ready[0]);
			::close(Ready[1]);
			return -1;
		}
		const pid_t Child = ::fork();
		if (Child == 0)
		{
			::close(Alive[1]);
			FFolderLock Lock(Folder);
			const char Byte = Lock.IsLocked() ? 'y' : 'n';
			(void)!::write(Ready[1], &Byte, 1);
			char Ignored = 0;
			while (::read(Alive[0], &Ignored, 1) < 0 && errno == EINTR)
			{
			}
			::_exit(0);
		}
		::close(Alive[0]);
		// The write end stays open, on purpose, for as long as this process lives.
		char Byte = 0;
		const bool bHeld = ::read(Ready[0], &Byte, 1) == 1 && Byte == 'y';
		::close(Ready[0]);
		::close(Ready[1]);
		return bHeld ? Child : -1;
	}
} // namespace

TEST(FolderLock, ReentrantForItsThreadAndWaitedForByAnother)
{
	FTempDir Temp;
	FFolderLock Outer(Temp.Path());
	ASSERT_TRUE(Outer.IsLocked());
	{
		FFolderLock Inner(Temp.Path() + "/.");
		EXPECT_TRUE(Inner.IsLocked()) << "another spelling of the folder is the same lock, taken again";
	}
	EXPECT_TRUE(Outer.IsLocked());
	bool bBusy = false;
	int32 Holder = 0;
	std::thread([&] {
		const FFolderLock Other(Temp.Path(), 50ms);
		bBusy = Other.IsBusy() && !Other.IsLocked();
		Holder = Other.HolderPid();
	}).join();
	EXPECT_TRUE(bBusy);
	EXPECT_EQ(Holder, int32(::getpid()));
}

TEST(FolderLock, AnotherProcessIsWaitedForThenNamed)
{
	FTempDir Temp;
	const pid_t Child = HoldInChild(Temp.Path());
	ASSERT_GT(Child, 0);
	{
		const FFolderLock Waiting(Temp.Path(), 100ms);
		EXPECT_TRUE(Waiting.IsBusy());
		EXPECT_FALSE(Waiting.IsLocked());
		EXPECT_EQ(Waiting.HolderPid(), int32(Child));
	}
	// A holder that dies holds nothing: the next one takes the lock, with no wait to speak of.
	::kill(Child, SIGKILL);
	ASSERT_EQ(::waitpid(Child, nullptr, 0), Child);
	const FFolderLock Next(Temp.Path(), 100ms);
	EXPECT_TRUE(Next.IsLocked());
	EXPECT_FALSE(Next.IsBusy());
}

TEST(FolderLock, AFolderThatIsNotThereIsNotLocked)
{
	FTempDir Temp;
	const FFolderLock Lock(Temp / "missing", 10ms);
	EXPECT_FALSE(Lock.IsLocked());
	EXPECT_FALSE(Lock.IsBusy()) << "the caller goes on, and its write names the missing folder";
}
