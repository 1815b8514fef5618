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
			    [&](int32 Index) {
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
