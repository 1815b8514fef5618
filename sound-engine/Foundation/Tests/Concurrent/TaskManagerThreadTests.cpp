#include "TaskManager.h"

#include "../TaskTestSupport.h"
#include "CompletionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace aumbra
{
	using test::ExpectCompletes;
	using test::RecordingTask;

	namespace
	{
		// Collects the names of the tasks that ran, and lets a test wait for a number of them.
		class RunLog
		{
		public:
			void Add(const std::string& Name)
			{
				std::lock_guard Lock(Mutex);
				Names.push_back(Name);
				Changed.notify_all();
			}
			// Waits until Count tasks ran, not counting those named Ignored.
			bool WaitFor(size_t Count, const std::string& Ignored = {})
			{
				std::unique_lock Lock(Mutex);
				return Changed.wait_for(Lock, std::chrono::seconds(20),
				                        [&]
				                        {
					                        const size_t IgnoredCount =
					                            Ignored.empty() ? 0 : std::count(Names.begin(), Names.end(), Ignored);
					                        return Names.size() - IgnoredCount >= Count;
				                        });
			}
			std::vector<std::string> Get()
			{
				std::lock_guard Lock(Mutex);
				return Names;
			}

		private:
			std::mutex Mutex;
			std::condition_variable Changed;
			std::vector<std::string> Names;
		};
	} // namespace

	TEST(TaskManagerThread, StopsWhetherOrNotATaskEverCame)
	{
		ExpectCompletes(
		    []
		    {
			    TaskManager Manager;
			    ASSERT_EQ(Manager.Setup(16.0f), 0u);
			    ASSERT_EQ(Manager.Start(), 0u);
			    EXPECT_EQ(Manager.GetState(), 2);
			    EXPECT_EQ(Manager.Stop(), 0u);
			    EXPECT_EQ(Manager.GetState(), 4);
			    EXPECT_EQ(Manager.Stop(), 0u);
		    },
		    "stopping a manager that never had a task");
		ExpectCompletes(
		    []
		    {
			    TaskManager Manager;
			    ASSERT_EQ(Manager.Setup(16.0f), 0u);
			    ASSERT_EQ(Manager.Start(), 0u);
		    },
		    "destroying a running manager");
	}

	TEST(TaskManagerThread, RefusedThreadStillShutsDown)
	{
		ExpectCompletes(
		    []
		    {
			    TaskManager Manager;
			    ASSERT_EQ(Manager.Setup(16.0f), 0u);
			    SetEngineThreadStackSize(size_t(1) << 46);
			    EXPECT_EQ(Manager.Start(), 0x80000005u);
			    SetEngineThreadStackSize(0);
			    EXPECT_EQ(Manager.Stop(), 0u);
		    },
		    "shutting down a manager whose thread was refused");
	}

	// Several submitting threads feed foreground and background queues while the task thread runs them: every task
	// runs once, each queue in its own order, and destroyed queues leave the thread in step with its event.
	TEST(TaskManagerThread, RunsEverySubmissionOnceInQueueOrder)
	{
		RunLog Log;
		TaskManager Manager;
		ASSERT_EQ(Manager.Setup(2.0f), 0u);
		ASSERT_EQ(Manager.Start(), 0u);

		constexpr int Submitters = 4;
		constexpr int PerSubmitter = 150;
		std::vector<uint64_t> Queues(Submitters);
		for (int Index = 0; Index < Submitters; ++Index)
		{
			Manager.CreateQueue(Index % 2 == 0 ? TaskManager::PriorityForeground : TaskManager::PriorityBackground,
			                    Queues[Index]);
		}
		uint64_t Doomed = 0;
		Manager.CreateQueue(TaskManager::PriorityBackground, Doomed);

		std::vector<EngineTaskPtr> Owners;
		std::mutex OwnersMutex;
		auto Make = [&](const std::string& Name)
		{
			auto Task = std::make_shared<RecordingTask>(Name, [&](const std::string& Ran) { Log.Add(Ran); });
			std::lock_guard Lock(OwnersMutex);
			Owners.push_back(Task);
			return Task;
		};
		std::vector<std::thread> Threads;
		for (int Index = 0; Index < Submitters; ++Index)
		{
			Threads.emplace_back(
			    [&, Index]
			    {
				    for (int Step = 0; Step < PerSubmitter; ++Step)
				    {
					    const std::string Name = std::to_string(Index) + ":" + std::to_string(Step);
					    EXPECT_EQ(Manager.Submit(Queues[Index], Make(Name), Step % 50 == 7), 0u);
				    }
			    });
		}
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}
		// The doomed queue's entries become placeholders; the thread skips them and stays in step.
		for (int Step = 0; Step < 20; ++Step)
		{
			Manager.Submit(Doomed, Make("doomed"), false);
		}
		Manager.DestroyQueue(Doomed);
		// Some doomed tasks may run before their queue goes, so they must not count towards the real ones.
		ASSERT_TRUE(Log.WaitFor(Submitters * PerSubmitter, "doomed"));
		Manager.Submit(Queues[0], Make("last"), false);
		ASSERT_TRUE(Log.WaitFor(Submitters * PerSubmitter + 1, "doomed"));
		ExpectCompletes([&] { EXPECT_EQ(Manager.Stop(), 0u); }, "stopping after the work");

		const std::vector<std::string> Ran = Log.Get();
		std::vector<int> NextStep(Submitters, 0);
		int Doomeds = 0;
		for (const std::string& Name : Ran)
		{
			if (Name == "doomed" || Name == "last")
			{
				Doomeds += Name == "doomed";
				continue;
			}
			const int Index = std::stoi(Name.substr(0, Name.find(':')));
			const int Step = std::stoi(Name.substr(Name.find(':') + 1));
			// Urgent submissions may overtake their queue; everything else keeps queue order.
			if (Step % 50 != 7)
			{
				EXPECT_GT(Step, NextStep[Index] - 1) << Name;
				NextStep[Index] = Step + 1;
			}
		}
		EXPECT_EQ(Ran.back(), "last");
		EXPECT_EQ(Ran.size(), size_t(Submitters * PerSubmitter + 1 + Doomeds));
		EXPECT_EQ(Manager.GetPendingForeground(), 0);
		EXPECT_EQ(Manager.GetPendingBackground(), 0);
	}
} // namespace aumbra
