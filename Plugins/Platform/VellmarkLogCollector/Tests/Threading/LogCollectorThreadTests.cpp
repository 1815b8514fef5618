// Lines logged on several threads at once reach the collector on the game thread, each as one event.

#include "../LogCollectorTestFixture.h"

#include <atomic>
#include <thread>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogWorker, Log, All);

TEST_F(LogCollectorTest, LinesFromOtherThreadsAreForwardedOnTheGameThread)
{
	Start("Enabled=true\n");
	constexpr int Threads = 4;
	constexpr int LinesEach = 50;
	std::atomic<int> Done{0};
	std::vector<std::thread> Workers;
	for (int Thread = 0; Thread < Threads; ++Thread)
	{
		Workers.emplace_back(
		    [Thread, &Done]
		    {
			    for (int Line = 0; Line < LinesEach; ++Line)
			    {
				    UE_LOG(LogWorker, Log, "worker %d line %d", Thread, Line);
			    }
			    ++Done;
		    });
	}
	// The game thread keeps delivering while the workers log.
	while (Done.load() < Threads)
	{
		GLog->FlushThreadedLogs();
		std::this_thread::yield();
	}
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
	GLog->FlushThreadedLogs();
	int Worker = 0;
	for (const FString& Event : UVellmarkLogCollectorLibrary::GetDataHandler()->GetCachedEvents())
	{
		Worker += Event.Contains("worker ") ? 1 : 0;
	}
	EXPECT_EQ(Worker, Threads * LinesEach);
}
