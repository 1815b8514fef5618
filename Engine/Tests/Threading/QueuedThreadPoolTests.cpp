// The worker pool: jobs start in order on its threads, the ones still waiting at shutdown are abandoned on the
// destroying thread, and with no pool a job runs at once.

#include "Core/QueuedThreadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
	struct FLog
	{
		std::mutex Mutex;
		std::vector<std::pair<int, bool>> Entries; // job number, abandoned
		std::vector<std::thread::id> Threads;
	};

	class FRecordingWork final : public IQueuedWork
	{
	public:
		FRecordingWork(FLog& InLog, int InNumber, std::atomic<bool>* InGate = nullptr,
		               std::atomic<bool>* InStarted = nullptr)
		    : Log(InLog), Number(InNumber), Gate(InGate), Started(InStarted) {}
		void DoThreadedWork() override { Body(false); }
		void Abandon() override { Body(true); }

	private:
		void Body(bool bAbandoned)
		{
			if (Started)
			{
				*Started = true;
			}
			while (Gate && !Gate->load())
			{
				std::this_thread::yield();
			}
			{
				std::lock_guard Lock(Log.Mutex);
				Log.Entries.emplace_back(Number, bAbandoned);
				Log.Threads.push_back(std::this_thread::get_id());
			}
			delete this;
		}
		FLog& Log;
		const int Number;
		std::atomic<bool>* Gate;
		std::atomic<bool>* Started;
	};
}

TEST(QueuedThreadPool, RunsJobsOnItsThreadsAndAbandonsTheRestAtShutdownInOrder)
{
	FLog Log;
	std::atomic<bool> Gate{false};
	std::atomic<bool> Started{false};
	std::thread Opener;
	{
		FQueuedThreadPool Pool(1);
		// The first job holds the only worker, so the others are still waiting when the pool goes.
		Pool.AddQueuedWork(new FRecordingWork(Log, 0, &Gate, &Started));
		for (int Number = 1; Number <= 3; ++Number)
		{
			Pool.AddQueuedWork(new FRecordingWork(Log, Number));
		}
		while (!Started)
		{
			std::this_thread::yield();
		}
		Opener = std::thread([&] {
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
			Gate = true;
		});
	}
	Opener.join();
	ASSERT_EQ(Log.Entries.size(), 4u);
	EXPECT_EQ(Log.Entries[0], std::make_pair(0, false));
	EXPECT_NE(Log.Threads[0], std::this_thread::get_id());
	for (int Number = 1; Number <= 3; ++Number)
	{
		EXPECT_EQ(Log.Entries[Number], std::make_pair(Number, true));
		EXPECT_EQ(Log.Threads[Number], std::this_thread::get_id());
	}
}

TEST(QueuedThreadPool, ManyJobsOnManyThreadsAllRunOnceAndWithoutAPoolRunInline)
{
	FLog Log;
	{
		FQueuedThreadPool Pool(4);
		for (int Number = 0; Number < 200; ++Number)
		{
			Pool.AddQueuedWork(new FRecordingWork(Log, Number));
		}
		Pool.WaitUntilIdle();
		EXPECT_EQ(Log.Entries.size(), 200u);
	}
	std::vector<int> Numbers;
	for (const auto& Entry : Log.Entries)
	{
		EXPECT_FALSE(Entry.second);
		Numbers.push_back(Entry.first);
	}
	std::sort(Numbers.begin(), Numbers.end());
	for (int Number = 0; Number < 200; ++Number)
	{
		EXPECT_EQ(Numbers[static_cast<size_t>(Number)], Number);
	}

	ASSERT_EQ(GThreadPool, nullptr);
	FLog Inline;
	QueueWork(new FRecordingWork(Inline, 7));
	ASSERT_EQ(Inline.Entries.size(), 1u);
	EXPECT_EQ(Inline.Threads[0], std::this_thread::get_id());
}

// A job still waiting can be taken back and never runs; one a worker has started, or one taken back already, cannot.
TEST(QueuedThreadPool, AWaitingJobCanBeTakenBackAndAStartedOneCannot)
{
	FLog Log;
	std::atomic<bool> Gate{false};
	std::atomic<bool> Started{false};
	{
		FQueuedThreadPool Pool(1);
		auto* Running = new FRecordingWork(Log, 1, &Gate, &Started);
		Pool.AddQueuedWork(Running);
		while (!Started.load())
		{
			std::this_thread::yield();
		}
		auto* Waiting = new FRecordingWork(Log, 2);
		Pool.AddQueuedWork(Waiting);
		Pool.AddQueuedWork(new FRecordingWork(Log, 3));
		EXPECT_FALSE(Pool.RetractQueuedWork(Running));
		EXPECT_TRUE(Pool.RetractQueuedWork(Waiting));
		EXPECT_FALSE(Pool.RetractQueuedWork(Waiting));
		Gate = true;
		Pool.WaitUntilIdle();
		delete Waiting;
	}
	EXPECT_EQ(Log.Entries, (std::vector<std::pair<int, bool>>{{1, false}, {3, false}}));
}
