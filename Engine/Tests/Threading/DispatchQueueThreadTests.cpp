// Threaded dispatch queues: tasks run one at a time on the queue's own thread, in posting order.

#include "Core/DispatchQueue.h"
#include "Core/Threading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Three posters queue 200 tasks each, and every task counts an overlap if another is inside, if
// the queue is not current, or if it runs on the game thread. The posters are joined before the
// flush, so all 600 tasks are queued by then and Seen can be read without a lock.
TEST(DispatchQueueThreaded, SerialInOrderOffTheCallingThread)
{
	FDispatchQueue Queue("worker", EDispatchQueueMode::Threaded);
	TArray<int32> Seen; // touched only by the queue's tasks
	std::atomic<int32> Overlap{0};
	std::atomic<int32> Inside{0};
	TArray<std::thread> Posters;
	for (int32 Thread = 0; Thread < 3; ++Thread)
	{
		Posters.emplace_back(
		    [&, Thread]
		    {
			    for (int32 Index = 0; Index < 200; ++Index)
			    {
				    Queue.Async(
				        [&, Thread, Index]
				        {
					        if (Inside.fetch_add(1) != 0 || !Queue.IsCurrent() || IsInGameThread())
					        {
						        ++Overlap;
					        }
					        Seen.push_back(Thread * 1000 + Index);
					        Inside.fetch_sub(1);
				        });
			    }
		    });
	}
	for (std::thread& Poster : Posters)
	{
		Poster.join();
	}
	std::atomic<bool> bLate{false};
	Queue.AsyncAfter(FTimespan::FromMilliseconds(20), [&] { bLate = true; });
	Queue.Flush();
	EXPECT_EQ(Overlap.load(), 0);
	ASSERT_EQ(Seen.size(), 600u);
	TArray<int32> Last(3, -1);
	for (int32 Value : Seen)
	{
		// The value 2005 is poster 2, task 5. Posters interleave freely, so only each one's own
		// order is checked.
		EXPECT_GT(Value % 1000, Last[Value / 1000]);
		Last[Value / 1000] = Value % 1000;
	}
	// The delayed task writes to a local by reference, so the test must not return before it has
	// run.
	while (!bLate)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
}
