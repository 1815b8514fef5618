#include "TaskManager.h"
#include "TaskTestSupport.h"

#include <gtest/gtest.h>

namespace aumbra
{
	using test::ManualClock;
	using test::RecordingTask;
	using test::RunNext;

	namespace
	{
		// Queues hold tasks weakly; the tests keep their tasks here.
		std::vector<EngineTaskPtr> Owners;

		EngineTaskPtr MakeTask(const std::string& Name, std::function<void(const std::string&)> Body = {})
		{
			Owners.push_back(std::make_shared<RecordingTask>(Name, std::move(Body)));
			return Owners.back();
		}
	} // namespace

	TEST(TaskManager, SetupIntervalsAndLifecycleErrors)
	{
		struct Case
		{
			float Period;
			int64_t Base;
			int64_t Maximum;
		};
		for (const Case& Each : {Case{16.0f, 4000, 12000}, Case{8.0f, 2000, 6000}})
		{
			TaskManager Manager;
			ASSERT_EQ(Manager.Setup(Each.Period), 0u);
			EXPECT_EQ(Manager.GetBaseInterval(), Each.Base);
			EXPECT_EQ(Manager.GetCurrentInterval(), Each.Base);
			EXPECT_EQ(Manager.GetMaximumInterval(), Each.Maximum);
			EXPECT_EQ(Manager.Setup(Each.Period), 0x80000001u);
		}

		TaskManager Idle;
		uint64_t Queue = 0;
		EXPECT_EQ(Idle.Start(), 0x80000003u);
		EXPECT_EQ(Idle.Stop(), 0x80000003u);
		EXPECT_EQ(Idle.CreateQueue(0, Queue), 0u);
		EXPECT_EQ(Idle.Submit(Queue, MakeTask("a"), false), 0x80000003u);

		TaskManager SetUp;
		ASSERT_EQ(SetUp.Setup(16.0f), 0u);
		uint64_t First = 0, Second = 0;
		ASSERT_EQ(SetUp.CreateQueue(0, First), 0u);
		ASSERT_EQ(SetUp.CreateQueue(-1000, Second), 0u);
		EXPECT_GT(Second, First);
		EXPECT_EQ(SetUp.DestroyQueue(Second + 100), 0x80010009u);
		EXPECT_EQ(SetUp.Submit(Second + 100, MakeTask("a"), false), 0x80010009u);
		EXPECT_EQ(SetUp.Stop(), 0u); // never started: no thread to stop
	}

	// One foreground queue of work and one background task: foreground tasks that take longer than the window keep
	// the background task waiting, and the window widens after five skips until the background task gets its turn.
	TEST(TaskManager, BackgroundRunsInsideTheWidenedWindow)
	{
		struct Case
		{
			int64_t ForegroundDuration;
			int ForegroundTasks;
			int ExpectedBackgroundTurn; // how many foreground tasks run before the background one
			int64_t IntervalBeforeBackground;
		};
		const Case Cases[] = {
		    {1000, 3, 1, 4000},     // short tasks: the background task fits in the first window
		    {5000, 3, 3, 4000},     // each task overruns the window: background waits for the foreground work
		    {10000, 20, 12, 10000}, // the window grows by 1 ms per skip past the fifth until 10 ms fit
		    {20000, 20, 20, 12000}, // the window stops at its maximum; background waits until foreground is done
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(testing::Message() << "foreground tasks of " << Each.ForegroundDuration << " us");
			ManualClock Clock;
			TaskManager Manager;
			ASSERT_EQ(Manager.Setup(Clock.Settings()), 0u);
			uint64_t Foreground = 0, Background = 0;
			Manager.CreateQueue(TaskManager::PriorityForeground, Foreground);
			Manager.CreateQueue(TaskManager::PriorityBackground, Background);
			for (int Index = 0; Index < Each.ForegroundTasks; ++Index)
			{
				Manager.Submit(Foreground,
				               MakeTask("f", [&](const std::string&) { Clock.Now += Each.ForegroundDuration; }), false);
			}
			Manager.Submit(Background, MakeTask("b"), false);

			int ForegroundRun = 0;
			int64_t IntervalSeen = 0;
			std::string Ran;
			while (true)
			{
				IntervalSeen = Manager.GetCurrentInterval();
				Ran = RunNext(Manager);
				if (Ran != "f")
				{
					break;
				}
				++ForegroundRun;
			}
			EXPECT_EQ(Ran, "b");
			EXPECT_EQ(ForegroundRun, Each.ExpectedBackgroundTurn);
			EXPECT_EQ(IntervalSeen, Each.IntervalBeforeBackground);
			EXPECT_EQ(Manager.GetCurrentInterval(), 4000);
			EXPECT_EQ(Manager.GetSkipCount(), 0u);
			for (int Index = ForegroundRun; Index < Each.ForegroundTasks; ++Index)
			{
				EXPECT_EQ(RunNext(Manager), "f");
			}
			EXPECT_EQ(RunNext(Manager), "none");
			EXPECT_EQ(Manager.GetPendingForeground(), 0);
			EXPECT_EQ(Manager.GetPendingBackground(), 0);
		}
	}

	TEST(TaskManager, RoundRobinUrgentLaneAndLateQueues)
	{
		ManualClock Clock;
		TaskManager Manager;
		ASSERT_EQ(Manager.Setup(Clock.Settings()), 0u);
		uint64_t A = 0, B = 0, C = 0;
		Manager.CreateQueue(0, A);
		Manager.CreateQueue(0, B);
		for (const char* Name : {"a1", "a2", "a3"})
		{
			Manager.Submit(A, MakeTask(Name), false);
		}
		for (const char* Name : {"b1", "b2"})
		{
			Manager.Submit(B, MakeTask(Name), false);
		}
		Manager.Submit(B, MakeTask("urgent"), true);
		EXPECT_EQ(Manager.GetUrgentCount(), 1u);
		EXPECT_EQ(RunNext(Manager), "urgent");
		EXPECT_EQ(RunNext(Manager), "a1");
		// A queue made during a round joins it last.
		Manager.CreateQueue(0, C);
		Manager.Submit(C, MakeTask("c1"), false);
		std::vector<std::string> Order;
		for (std::string Ran = RunNext(Manager); Ran != "none"; Ran = RunNext(Manager))
		{
			Order.push_back(Ran);
		}
		EXPECT_EQ(Order, (std::vector<std::string>{"b1", "a2", "c1", "b2", "a3"}));
	}

	TEST(TaskManager, DestroyedQueuesCancelledAndReleasedTasks)
	{
		ManualClock Clock;
		TaskManager Manager;
		ASSERT_EQ(Manager.Setup(Clock.Settings()), 0u);
		uint64_t Kept = 0, Doomed = 0;
		Manager.CreateQueue(0, Kept);
		Manager.CreateQueue(-1000, Doomed);
		Manager.Submit(Doomed, MakeTask("d1"), false);
		Manager.Submit(Doomed, MakeTask("d2"), false);
		EngineTaskPtr Cancelled = MakeTask("cancelled");
		Manager.Submit(Kept, Cancelled, false);
		Manager.Submit(Kept, std::make_shared<RecordingTask>("released"), false); // nobody holds it
		EngineTaskPtr Finished = MakeTask("k");
		Manager.Submit(Kept, Finished, false);

		EXPECT_EQ(Manager.DestroyQueue(Doomed), 0u);
		EXPECT_EQ(Manager.DestroyQueue(Doomed), 0x80010009u);
		EXPECT_EQ(Manager.GetUrgentCount(), 2u);
		EXPECT_EQ(Manager.GetPendingBackground(), 0);
		EXPECT_EQ(Cancelled->Cancel(), 0u);
		EXPECT_EQ(Cancelled->Cancel(), 0u);

		// Two placeholders, a cancelled task and a released one are each taken and skipped, in turn.
		EXPECT_EQ(RunNext(Manager), "");
		EXPECT_EQ(RunNext(Manager), "");
		EXPECT_EQ(RunNext(Manager), "");
		EXPECT_EQ(Cancelled->GetState(), EngineTask::StateCancelled);
		EXPECT_EQ(RunNext(Manager), "");
		EXPECT_EQ(RunNext(Manager), "k");
		EXPECT_EQ(RunNext(Manager), "none");
		EXPECT_EQ(Finished->Cancel(), 0x80010004u);
		EXPECT_EQ(Finished->Begin(), 0x80010008u);
	}

	TEST(TaskManager, TaskStatesAcrossCancelAndBegin)
	{
		class Probe : public EngineTask
		{
		public:
			void Execute() override
			{
				SetState(StateExecuting);
				CancelWhileExecuting = Cancel();
				SetState(StateFailed);
			}
			Result CancelWhileExecuting = 0;
		};
		Probe Task;
		EXPECT_EQ(Task.GetState(), EngineTask::StateQueued);
		EXPECT_EQ(Task.Begin(), 0u);
		EXPECT_EQ(Task.Cancel(), 0x80010007u);
		Task.Execute();
		EXPECT_EQ(Task.CancelWhileExecuting, 0x80010007u);
		EXPECT_EQ(Task.Cancel(), 0x80010004u);
		EXPECT_EQ(Task.GetState(), EngineTask::StateFailed);
	}
} // namespace aumbra

namespace aumbra
{
	// Offline rendering runs each task as it is submitted, on the submitting thread, and queues nothing.
	TEST(TaskManager, InlineModeRunsTasksWhenTheyAreSubmitted)
	{
		test::ManualClock Clock;
		TaskManager Manager;
		ASSERT_EQ(Manager.Setup(Clock.Settings()), 0u);
		uint64_t Queue = 0;
		ASSERT_EQ(Manager.CreateQueue(TaskManager::PriorityBackground, Queue), 0u);
		Manager.SetInline(true);
		std::vector<std::string> Ran;
		auto First = std::make_shared<test::RecordingTask>("first", [&](const std::string& Name) { Ran.push_back(Name); });
		auto Second = std::make_shared<test::RecordingTask>("second", [&](const std::string& Name) { Ran.push_back(Name); });
		ASSERT_EQ(Manager.Submit(Queue, First, false), 0u);
		EXPECT_EQ(First->GetState(), EngineTask::StateFinished);
		ASSERT_EQ(Manager.Submit(Queue, Second, true), 0u);
		EXPECT_EQ(Ran, (std::vector<std::string>{"first", "second"}));
		EXPECT_EQ(Manager.GetPendingBackground(), 0);
		EXPECT_EQ(Manager.GetUrgentCount(), 0u);
		EXPECT_EQ(test::RunNext(Manager), "none");
		EXPECT_EQ(Manager.Submit(Queue + 100, First, false), 0x80010009u);
		Manager.SetInline(false);
		auto Third = std::make_shared<test::RecordingTask>("third");
		ASSERT_EQ(Manager.Submit(Queue, Third, false), 0u);
		EXPECT_EQ(Third->GetState(), EngineTask::StateQueued);
	}
} // namespace aumbra
