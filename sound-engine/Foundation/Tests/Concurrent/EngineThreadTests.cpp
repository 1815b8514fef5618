/*
 * Exercises the engine's event and thread wrappers: counted signals, normal and refused starts,
 * scheduling, destruction and sleeping. FunctionRunnable turns a lambda into a thread body, and
 * StackSizeScope provokes refused starts. The bodies capture locals by reference, so those locals
 * are declared before the EngineThread, whose destructor waits for the body; results are read
 * after that. Destructions that could hang without a body to wait for run under ExpectCompletes.
 */
#include "EngineThread.h"
#include "Globals.h"
#include "LogSink.h"

#include "../DataTestSupport.h"
#include "CompletionTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <pthread.h>
#include <sched.h>
#include <thread>

namespace aumbra
{
	using test::ExpectCompletes;

	namespace
	{
		class FunctionRunnable : public EngineRunnable
		{
		public:
			explicit FunctionRunnable(std::function<void()> InBody)
			    : Body(std::move(InBody))
			{
			}
			void ThreadMain() override { Body(); }

		private:
			std::function<void()> Body;
		};

		// Sets the stack size for the scope; an impossible size makes the system refuse new threads.
		struct StackSizeScope
		{
			explicit StackSizeScope(size_t Bytes) { SetEngineThreadStackSize(Bytes); }
			// The size is a global setting, so it has to go back to 0 or later starts would be
			// refused as well.
			~StackSizeScope() { SetEngineThreadStackSize(0); }
		};
		constexpr size_t ImpossibleStack = size_t(1) << 46;
	} // namespace

	TEST(EngineEvent, CountsSignalsAndWakesAWaiter)
	{
		EngineEvent Event;
		EXPECT_EQ(Event.Signal(), 0u);
		EXPECT_EQ(Event.Signal(), 0u);
		// Both signals came before any wait and are remembered: the count goes 0, 1, 2 and back to
		// 0, and neither wait blocks.
		EXPECT_EQ(Event.Wait(), 0u);
		EXPECT_EQ(Event.Wait(), 0u);
		EXPECT_EQ(Event.GetCount(), 0);

		std::atomic<int> Woken{0};
		std::thread Waiter(
		    [&]
		    {
			    Event.Wait();
			    Woken.fetch_add(1);
		    });
		// May land before or after the waiter reaches Wait; the outcome is the same because
		// signals are counted.
		Event.Signal();
		Waiter.join();
		EXPECT_EQ(Woken.load(), 1);
		EXPECT_EQ(Event.GetCount(), 0);
	}

	TEST(EngineThread, DestructionWaitsForTheBody)
	{
		ExpectCompletes([] { EngineThread NeverStarted("AumbraUpdateThread"); }, "destroying an unstarted thread");

		std::atomic<bool> bBodyDone{false};
		std::atomic<int> Runs{0};
		EngineEvent Release;
		FunctionRunnable Body(
		    [&]
		    {
			    Runs.fetch_add(1);
			    Release.Wait();
			    bBodyDone.store(true);
		    });
		{
			EngineThread Thread("AumbraTaskManagerThread");
			ASSERT_EQ(Thread.Start(&Body), 0u);
			EXPECT_TRUE(Thread.IsRunning());
			EXPECT_EQ(Thread.Start(&Body), 0u); // already running: nothing more
			EXPECT_EQ(Thread.GetName(), "AumbraTaskManagerThread");
			// Sent only after the second Start, so the body is still blocked during that call. A
			// second run would show as Runs being 2.
			Release.Signal();
		}
		// The closing brace above ran the destructor; the flag is set only if it waited for the
		// body to finish.
		EXPECT_TRUE(bBodyDone.load());
		EXPECT_EQ(Runs.load(), 1);
	}

	// Engine threads ask for first-in-first-out scheduling one below the top priority; where the system refuses,
	// they run at normal priority and the refusal is logged once.
	TEST(EngineThread, RunsFirstInFirstOutOrLogsTheRefusalOnce)
	{
		test::EngineGlobalsScope Globals;
		for (const bool bRealTime : {false, true})
		{
			SetEngineThreadSetting(bRealTime);
			EXPECT_EQ(GetEngineThreadSetting(), bRealTime);
			int Policy = -1;
			sched_param Parameters{};
			EngineEvent Scheduled;
			FunctionRunnable Body(
			    [&]
			    {
				    // Start applies the policy right after creating the thread; wait until it has.
				    Scheduled.Wait();
				    pthread_getschedparam(pthread_self(), &Policy, &Parameters);
			    });
			{
				EngineThread Thread("AumbraNotificationThread");
				ASSERT_EQ(Thread.Start(&Body), 0u);
				Scheduled.Signal();
			}
			// The thread has ended with the block above, so Policy and Parameters can be read
			// without a lock. Take also empties the log, which keeps the first pass's line out of
			// the second pass's count.
			const std::vector<std::string> Lines = Globals.Log->Take();
			if (Policy == SCHED_FIFO)
			{
				// Linux has 99 as the highest priority for this policy, which makes 98 the
				// expected value.
				EXPECT_EQ(Parameters.sched_priority, sched_get_priority_max(SCHED_FIFO) - 1);
				EXPECT_TRUE(Lines.empty());
			}
			else
			{
				EXPECT_EQ(Policy, SCHED_OTHER);
				// The pass that starts with the setting false expects one line, the pass that
				// starts with it true expects none.
				EXPECT_EQ(Lines.size(), bRealTime ? 0u : 1u) << "the refusal is logged on the first start only";
			}
		}
	}

	TEST(EngineThread, RefusedStartLeavesTheThreadStoppable)
	{
		StackSizeScope Impossible(ImpossibleStack);
		std::atomic<bool> bRan{false};
		FunctionRunnable Body([&] { bRan.store(true); });
		ExpectCompletes(
		    [&]
		    {
			    EngineThread Thread("AumbraUpdateThread");
			    EXPECT_EQ(Thread.Start(&Body), 0x80000005u);
			    EXPECT_FALSE(Thread.IsRunning());
		    },
		    "destroying a thread whose start was refused");
		EXPECT_FALSE(bRan.load());

		// Lifts the limit before the scope ends, to show that the same body starts once threads
		// are allowed again. The scope's destructor then sets 0 a second time, which changes
		// nothing.
		SetEngineThreadStackSize(0);
		EngineThread Thread("AumbraUpdateThread");
		EXPECT_EQ(Thread.Start(&Body), 0u);
	}

	TEST(EngineThread, Sleeps)
	{
		const auto Before = std::chrono::steady_clock::now();
		SleepMilliseconds(2);
		SleepMicroseconds(500);
		// Only the lower bound, 2 ms plus 500 microseconds, is checked, since a sleep may last
		// longer than asked.
		EXPECT_GE(std::chrono::steady_clock::now() - Before, std::chrono::microseconds(2500));
	}
} // namespace aumbra
