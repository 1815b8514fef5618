#include "LogSink.h"
#include "Names.h"
#include "ObjectBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace aumbra;

namespace
{
	// Banks intern on the update thread while the task thread and API callers read names and draw ids.
	TEST(ConcurrentNames, InternLookUpAndDrawIdsFromSeveralThreads)
	{
		LogSink Sink;
		NameTable Table(&Sink);
		constexpr int ThreadCount = 4;
		constexpr int PerThread = 2000;
		std::vector<std::vector<uint64_t>> Ids(ThreadCount);
		std::vector<std::thread> Threads;
		for (int Thread = 0; Thread < ThreadCount; ++Thread)
		{
			Threads.emplace_back(
			    [&, Thread]
			    {
				    for (int Index = 0; Index < PerThread; ++Index)
				    {
					    // Half the texts are shared between threads, half are each thread's own.
					    const std::string Text = "media/" + std::to_string(Index % 2 ? Index : Index * 10 + Thread);
					    const NameId Id = Table.Intern(Text);
					    const char* Stored = Table.GetName(Id);
					    ASSERT_NE(Stored, nullptr);
					    ASSERT_EQ(std::string(Stored), Text);
					    Ids[size_t(Thread)].push_back(NewInstanceId());
				    }
			    });
		}
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}
		std::vector<uint64_t> All;
		for (const std::vector<uint64_t>& Some : Ids)
		{
			All.insert(All.end(), Some.begin(), Some.end());
		}
		std::sort(All.begin(), All.end());
		EXPECT_EQ(std::adjacent_find(All.begin(), All.end()), All.end()) << "no instance id is handed out twice";
		EXPECT_EQ(Table.GetCollisionCount(), 0u);
	}
} // namespace
