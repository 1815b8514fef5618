// The task graph: every task runs once, the caller's share runs, and the call returns only when all are done, on
// pools of any size and with no pool.

#include "Async/TaskGraph.h"
#include "Core/QueuedThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

TEST(TaskGraph, RunsEveryTaskOnceAndWaitsForAll)
{
	for (const int32 Workers : {0, 1, 3, 8})
	{
		std::unique_ptr<FQueuedThreadPool> Pool = Workers ? std::make_unique<FQueuedThreadPool>(Workers) : nullptr;
		FQueuedThreadPool* Previous = GThreadPool;
		GThreadPool = Pool.get();
		for (const int32 Tasks : {0, 1, 7, 100})
		{
			std::vector<int32> Runs(static_cast<size_t>(Tasks), 0);
			std::atomic<int32> Done{0};
			bool bCallerRan = false;
			TaskGraph::DispatchAndWait(
			    Tasks,
			    [&](int32 Index)
			    {
				    // Slow tasks: returning before them would show as a missing count below.
				    std::this_thread::sleep_for(std::chrono::microseconds(200));
				    ++Runs[static_cast<size_t>(Index)];
				    Done.fetch_add(1);
			    },
			    [&] { bCallerRan = true; });
			EXPECT_TRUE(bCallerRan);
			EXPECT_EQ(Done.load(), Tasks) << Workers << " workers";
			for (const int32 Count : Runs)
			{
				EXPECT_EQ(Count, 1);
			}
		}
		GThreadPool = Previous;
	}
}

// Workers the machine has not scheduled do not hold the caller up: with the only worker busy elsewhere, the caller
// runs every task itself once its own share is done, takes its queued record back and returns.
TEST(TaskGraph, TheCallerRunsWhatNoWorkerHasTaken)
{
	FQueuedThreadPool Pool(1);
	FQueuedThreadPool* Previous = GThreadPool;
	GThreadPool = &Pool;
	struct FBlocker final : IQueuedWork
	{
		std::atomic<bool> bStarted{false};
		std::atomic<bool> bRelease{false};
		void DoThreadedWork() override
		{
			bStarted.store(true);
			while (!bRelease.load())
			{
				std::this_thread::yield();
			}
		}
		void Abandon() override {}
	} Blocker;
	Pool.AddQueuedWork(&Blocker);
	while (!Blocker.bStarted.load())
	{
		std::this_thread::yield();
	}
	for (const int32 Tasks : {1, 6})
	{
		std::vector<std::thread::id> RanOn(static_cast<size_t>(Tasks));
		bool bCallerRan = false;
		TaskGraph::DispatchAndWait(
		    Tasks, [&](int32 Index) { RanOn[static_cast<size_t>(Index)] = std::this_thread::get_id(); },
		    [&] { bCallerRan = true; });
		EXPECT_TRUE(bCallerRan);
		for (const std::thread::id& Id : RanOn)
		{
			EXPECT_EQ(Id, std::this_thread::get_id());
		}
	}
	Blocker.bRelease.store(true);
	Pool.WaitUntilIdle();
	GThreadPool = Previous;
}
