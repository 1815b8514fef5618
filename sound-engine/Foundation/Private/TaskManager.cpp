/*
 * Runs submitted tasks on one thread, picking from an urgent line, foreground queues and
 * background queues. Submit stores an entry under Mutex and signals Event once; ThreadMain waits,
 * asks TakeNextTask for an entry and executes its task if Begin succeeds. Foreground queues are
 * served in rounds, and background queues get the time between a round's end and an interval that
 * stretches when background work keeps being passed over. Setup must come before Start and Submit;
 * tasks submitted before Start wait in their queues.
 */
#include "TaskManager.h"

#include "Clock.h"

#include <algorithm>

namespace aumbra
{
	namespace
	{
		constexpr Result ResultAlreadySetUp = 0x80000001;
		constexpr Result ResultNotSetUp = 0x80000003;
		constexpr Result ResultNoParts = 0x80000005;
		constexpr Result ResultSignalRefused = 0x80010001;
		constexpr Result ResultNothingToRun = 0x80010002;
		constexpr Result ResultTaskEnded = 0x80010004;
		constexpr Result ResultTaskBusy = 0x80010007;
		constexpr Result ResultTaskNotQueued = 0x80010008;
		constexpr Result ResultUnknownQueue = 0x80010009;

		// Start accepts SetUp or Stopped, and a failed Start falls back to SetUp. Only the
		// destructor returns a manager to NotSetUp.
		constexpr int32_t StateNotSetUp = 0;
		constexpr int32_t StateSetUp = 1;
		constexpr int32_t StateRunning = 2;
		constexpr int32_t StateStopping = 3;
		constexpr int32_t StateStopped = 4;

		std::atomic<uint64_t> NextQueueId{1};
	} // namespace

	// A failed exchange writes the state it found into Expected, which then picks the result.
	// Cancelling twice succeeds both times, and a task already claimed or executing reports busy.
	Result EngineTask::Cancel()
	{
		int32_t Expected = StateQueued;
		if (State.compare_exchange_strong(Expected, StateCancelled) || Expected == StateCancelled)
		{
			return 0;
		}
		return Expected == StateClaimed || Expected == StateExecuting ? ResultTaskBusy : ResultTaskEnded;
	}

	// Begin and Cancel both move the task out of StateQueued atomically, so only one of them can
	// win.
	Result EngineTask::Begin()
	{
		int32_t Expected = StateQueued;
		return State.compare_exchange_strong(Expected, StateClaimed) ? 0 : ResultTaskNotQueued;
	}

	TaskManager::~TaskManager()
	{
		if (ManagerState.load() == StateNotSetUp)
		{
			return;
		}
		// The thread must go before ResetParts destroys Event, which ThreadMain waits on.
		Stop();
		ResetParts();
		ManagerState.store(StateNotSetUp);
	}

	void TaskManager::ResetParts()
	{
		Thread.reset();
		Event.reset();
		std::lock_guard Lock(Mutex);
		Urgent.clear();
		Foreground.clear();
		Background.clear();
		ForegroundCursor = Foreground.end();
		BackgroundCursor = Background.end();
		PendingForeground = 0;
		PendingBackground = 0;
	}

	Result TaskManager::Setup(float UpdatePeriodMilliseconds)
	{
		TaskManagerSettings Settings;
		Settings.UpdatePeriodMilliseconds = UpdatePeriodMilliseconds;
		return Setup(Settings);
	}

	Result TaskManager::Setup(const TaskManagerSettings& Settings)
	{
		if (ManagerState.load() != StateNotSetUp)
		{
			return ResultAlreadySetUp;
		}
		// A 20 ms period gives 20000 here: the interval starts at a quarter, 5000, and may grow to
		// about three quarters, 15000.
		const float PeriodMicroseconds = Settings.UpdatePeriodMilliseconds * 1000.0f;
		BaseInterval = static_cast<int64_t>(PeriodMicroseconds * 0.25f);
		CurrentInterval = BaseInterval;
		MaximumInterval = static_cast<int64_t>(PeriodMicroseconds / 1.3333334f);
		Clock = Settings.GetTimeMicroseconds ? Settings.GetTimeMicroseconds : [] { return GetTimeMicroseconds(); };
		Sleep = Settings.SleepMicroseconds ? Settings.SleepMicroseconds : [](uint32_t Us) { SleepMicroseconds(Us); };
		Event = std::make_unique<EngineEvent>();
		Thread = std::make_unique<EngineThread>("AumbraTaskManagerThread");
		if (!Event || !Thread)
		{
			ResetParts();
			return ResultNoParts;
		}
		SkipCount = 0;
		// The first Submit stamps the round's start, so idle time after setup does not count
		// towards the interval.
		bWaitingForFirstTask = true;
		bForegroundRound = true;
		ManagerState.store(StateSetUp);
		return 0;
	}

	Result TaskManager::Start()
	{
		if (ManagerState.load() == StateNotSetUp)
		{
			return ResultNotSetUp;
		}
		if (!Thread)
		{
			Thread = std::make_unique<EngineThread>("AumbraTaskManagerThread");
		}
		// Set before the thread starts, because ThreadMain returns as soon as it sees a state
		// other than Running.
		ManagerState.store(StateRunning);
		const Result Started = Thread->Start(this);
		if (Started != 0)
		{
			ManagerState.store(StateSetUp);
		}
		return Started;
	}

	Result TaskManager::Stop()
	{
		if (ManagerState.load() == StateNotSetUp)
		{
			return ResultNotSetUp;
		}
		if (!Thread)
		{
			return 0;
		}
		// A waiting thread looks at the state only once it wakes, so the change is followed by a
		// signal. Entries not yet taken stay queued for a later Start.
		ManagerState.store(StateStopping);
		Event->Signal();
		Thread.reset();
		ManagerState.store(StateStopped);
		return 0;
	}

	Result TaskManager::CreateQueue(int32_t Priority, uint64_t& OutId)
	{
		auto NewQueue = std::make_shared<Queue>();
		NewQueue->Id = NextQueueId.fetch_add(1);
		NewQueue->Priority = Priority;
		{
			std::lock_guard Lock(Mutex);
			QueueList& List = Priority == PriorityForeground ? Foreground : Background;
			QueueList::iterator& Cursor = Priority == PriorityForeground ? ForegroundCursor : BackgroundCursor;
			if (List.empty())
			{
				List.push_back(NewQueue);
				Cursor = List.begin();
			}
			else
			{
				// Just before the cursor, so the round in progress reaches the new queue last.
				List.insert(Cursor, NewQueue);
			}
		}
		OutId = NewQueue->Id;
		return 0;
	}

	Result TaskManager::DestroyQueue(uint64_t Id)
	{
		std::lock_guard Lock(Mutex);
		for (QueueList* List : {&Foreground, &Background})
		{
			const bool bForeground = List == &Foreground;
			QueueList::iterator& Cursor = bForeground ? ForegroundCursor : BackgroundCursor;
			auto Found = std::find_if(List->begin(), List->end(), [Id](const auto& Q) { return Q->Id == Id; });
			if (Found == List->end())
			{
				continue;
			}
			const std::shared_ptr<Queue> Removed = *Found;
			// Each queued entry already signalled the thread once; a placeholder keeps the thread in step.
			for (size_t Index = 0; Index < Removed->Entries.size(); ++Index)
			{
				Urgent.push_back(Entry{});
			}
			const int32_t Count = static_cast<int32_t>(Removed->Entries.size());
			(Removed->Priority == PriorityForeground ? PendingForeground : PendingBackground) -= Count;
			// A Submit whose signal failed may still hold this queue; finding Entries empty, it
			// leaves alone the counter already lowered here.
			Removed->Entries.clear();
			const bool bCursorHere = Cursor == Found;
			const auto Next = List->erase(Found);
			if (bCursorHere)
			{
				Cursor = Next;
			}
			if (bForeground && ForegroundCursor == Foreground.end())
			{
				bForegroundRound = false;
			}
			return 0;
		}
		return ResultUnknownQueue;
	}

	std::shared_ptr<TaskManager::Queue> TaskManager::FindQueue(uint64_t Id) const
	{
		for (const QueueList* List : {&Foreground, &Background})
		{
			for (const auto& Q : *List)
			{
				if (Q->Id == Id)
				{
					return Q;
				}
			}
		}
		return nullptr;
	}

	Result TaskManager::Submit(uint64_t QueueId, const EngineTaskPtr& Task, bool bUrgent)
	{
		if (ManagerState.load() == StateNotSetUp)
		{
			return ResultNotSetUp;
		}
		std::shared_ptr<Queue> Target;
		if (bInline.load())
		{
			{
				std::lock_guard Lock(Mutex);
				if (!FindQueue(QueueId))
				{
					return ResultUnknownQueue;
				}
			}
			// Mutex is free again here, so the task may itself call Submit. A cancelled or already
			// claimed task is skipped and the result is still 0.
			if (Task && Task->Begin() == 0)
			{
				Task->Execute();
			}
			return 0;
		}
		{
			std::lock_guard Lock(Mutex);
			Target = FindQueue(QueueId);
			if (!Target)
			{
				return ResultUnknownQueue;
			}
			std::deque<Entry>& Entries = bUrgent ? Urgent : Target->Entries;
			// The queue does not own the task: if it is released before its turn, the entry is
			// still consumed but nothing runs.
			Entries.push_back(Entry{Task.get(), Task});
			if (!bUrgent)
			{
				(Target->Priority == PriorityForeground ? PendingForeground : PendingBackground) += 1;
			}
			if (bWaitingForFirstTask)
			{
				RoundStamp = Now();
				bWaitingForFirstTask = false;
			}
		}
		if (Event->Signal() == 0)
		{
			return 0;
		}
		// The thread may already have taken this entry on another entry's signal; then nothing is
		// found and the counters are left as they are. Searching backwards removes the newest
		// entry of a task queued twice.
		std::lock_guard Lock(Mutex);
		std::deque<Entry>& Entries = bUrgent ? Urgent : Target->Entries;
		for (auto It = Entries.rbegin(); It != Entries.rend(); ++It)
		{
			if (It->Task == Task.get())
			{
				Entries.erase(std::next(It).base());
				if (!bUrgent)
				{
					(Target->Priority == PriorityForeground ? PendingForeground : PendingBackground) -= 1;
				}
				break;
			}
		}
		return ResultSignalRefused;
	}

	int64_t TaskManager::Now() const
	{
		return Clock();
	}

	// Opens a new foreground round at the first queue. TakeNextTask calls it with Mutex held, so
	// it must not lock it.
	void TaskManager::Pause()
	{
		Sleep(100);
		bForegroundRound = true;
		ForegroundCursor = Foreground.begin();
		RoundStamp = Now();
	}

	// Each visit moves the cursor on and takes at most one task. With queue A holding a1 and a2
	// and B holding b1, a foreground round yields a1, then b1, and a2 waits for the next round.
	// Background passes bWrap and circles instead.
	bool TaskManager::TryQueues(QueueList& List, QueueList::iterator& Cursor, size_t Tries, bool bWrap, Entry& Out)
	{
		for (size_t Try = 0; Try < Tries; ++Try)
		{
			if (Cursor == List.end())
			{
				if (!bWrap)
				{
					return false;
				}
				Cursor = List.begin();
			}
			Queue& Current = **Cursor;
			++Cursor;
			const bool bRoundEnds = Cursor == List.end();
			if (!bWrap && bRoundEnds)
			{
				bForegroundRound = false;
			}
			if (!Current.Entries.empty())
			{
				Out = Current.Entries.front();
				Current.Entries.pop_front();
				return true;
			}
			if (!bWrap && bRoundEnds)
			{
				return false;
			}
		}
		return false;
	}

	// Returning 0 means an entry was consumed, even if OutTask is null because the task is gone or
	// the entry was a placeholder. ThreadMain then waits again, which keeps signals and entries in
	// step.
	Result TaskManager::TakeNextTask(EngineTaskPtr& OutTask)
	{
		OutTask.reset();
		std::lock_guard Lock(Mutex);
		if (!Urgent.empty())
		{
			const Entry Taken = Urgent.front();
			Urgent.pop_front();
			OutTask = Taken.Task != nullptr ? Taken.Weak.lock() : nullptr;
			return 0;
		}
		const size_t ForegroundQueues = Foreground.size();
		const size_t BackgroundQueues = Background.size();
		// The second pass only retries the foreground queues, in the round that Pause has just
		// opened.
		for (int Pass = 0; Pass < 2; ++Pass)
		{
			Entry Taken;
			if (bForegroundRound && PendingForeground >= 1 &&
			    TryQueues(Foreground, ForegroundCursor, ForegroundQueues, false, Taken))
			{
				--PendingForeground;
				OutTask = Taken.Weak.lock();
				return 0;
			}
			if (Pass == 0 && PendingBackground >= 1)
			{
				bool bSkip = false;
				if (PendingForeground >= 1)
				{
					// Background work is passed over once a round has lasted CurrentInterval with
					// foreground work pending: at 5000, a round 4000 old still lets it run.
					// Repeated skips widen that window until a background task is taken, which
					// restores BaseInterval.
					if (SkipCount >= SkipThreshold)
					{
						CurrentInterval = std::min(CurrentInterval + IntervalStep, MaximumInterval);
					}
					if (Now() - RoundStamp >= CurrentInterval)
					{
						++SkipCount;
						bSkip = true;
					}
				}
				if (!bSkip && TryQueues(Background, BackgroundCursor, BackgroundQueues, true, Taken))
				{
					--PendingBackground;
					SkipCount = 0;
					CurrentInterval = BaseInterval;
					OutTask = Taken.Weak.lock();
					return 0;
				}
			}
			Pause();
		}
		return ResultNothingToRun;
	}

	void TaskManager::ThreadMain()
	{
		// One wait per entry taken: every submission signals once, so the event count always equals the entries
		// not yet taken, and the stop signal wakes the thread whether or not a task ever came.
		while (ManagerState.load() == StateRunning)
		{
			Event->Wait();
			while (ManagerState.load() == StateRunning)
			{
				EngineTaskPtr Task;
				if (TakeNextTask(Task) != 0)
				{
					// The signal for this entry is already spent, so retry without waiting.
					continue;
				}
				if (Task && Task->Begin() == 0)
				{
					Task->Execute();
				}
				break;
			}
		}
	}

	int64_t TaskManager::GetCurrentInterval() const
	{
		std::lock_guard Lock(Mutex);
		return CurrentInterval;
	}

	int64_t TaskManager::GetBaseInterval() const
	{
		std::lock_guard Lock(Mutex);
		return BaseInterval;
	}

	int64_t TaskManager::GetMaximumInterval() const
	{
		std::lock_guard Lock(Mutex);
		return MaximumInterval;
	}

	// Skips since a background task was last taken.
	uint32_t TaskManager::GetSkipCount() const
	{
		std::lock_guard Lock(Mutex);
		return SkipCount;
	}

	int32_t TaskManager::GetPendingForeground() const
	{
		std::lock_guard Lock(Mutex);
		return PendingForeground;
	}

	int32_t TaskManager::GetPendingBackground() const
	{
		std::lock_guard Lock(Mutex);
		return PendingBackground;
	}

	// Includes the placeholders DestroyQueue leaves.
	size_t TaskManager::GetUrgentCount() const
	{
		std::lock_guard Lock(Mutex);
		return Urgent.size();
	}
} // namespace aumbra
