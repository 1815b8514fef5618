#pragma once

#include "EngineThread.h"
#include "Globals.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>

namespace aumbra
{
	// A unit of background work. The task thread claims it with Begin and runs Execute; its owner may Cancel it while
	// it is still queued.
	class EngineTask
	{
	public:
		static constexpr int32_t StateQueued = 0;
		static constexpr int32_t StateClaimed = 1;
		static constexpr int32_t StateExecuting = 2;
		static constexpr int32_t StateCancelled = 3;
		static constexpr int32_t StateFinished = 4;
		static constexpr int32_t StateFailed = -1;

		virtual ~EngineTask() = default;
		// The work; sets StateExecuting on entry and StateFinished or StateFailed at the end.
		virtual void Execute() = 0;
		int32_t GetState() const { return State.load(); }
		// 0 when the task is now cancelled; 0x80010007 while claimed or executing; 0x80010004 once it has ended.
		Result Cancel();
		// 0 when the task was queued and is now claimed; else 0x80010008.
		Result Begin();

	protected:
		void SetState(int32_t Value) { State.store(Value); }

	private:
		std::atomic<int32_t> State{StateQueued};
	};

	using EngineTaskPtr = std::shared_ptr<EngineTask>;

	struct TaskManagerSettings
	{
		// The engine's update period; the background time window derives from it.
		float UpdatePeriodMilliseconds = 16.0f;
		// Clock and pause used by the scheduler; empty means the engine's monotonic clock and a real sleep.
		std::function<int64_t()> GetTimeMicroseconds;
		std::function<void(uint32_t)> SleepMicroseconds;
	};

	// Runs the engine's background work on one thread, "AumbraTaskManagerThread": an urgent lane first, foreground
	// queues round-robin, and background queues in a time window after each round starts.
	class TaskManager : public EngineRunnable
	{
	public:
		static constexpr int32_t PriorityForeground = 0;
		static constexpr int32_t PriorityBackground = -1000;

		TaskManager() = default;
		~TaskManager() override;
		TaskManager(const TaskManager&) = delete;
		TaskManager& operator=(const TaskManager&) = delete;

		Result Setup(const TaskManagerSettings& Settings);
		Result Setup(float UpdatePeriodMilliseconds);
		Result Start();
		Result Stop();

		Result CreateQueue(int32_t Priority, uint64_t& OutId);
		Result DestroyQueue(uint64_t Id);
		Result Submit(uint64_t QueueId, const EngineTaskPtr& Task, bool bUrgent);
		// Inline mode, for offline rendering: Submit runs each task to completion on the calling thread, so a
		// reader never waits for data and a render repeats exactly.
		void SetInline(bool bEnabled) { bInline.store(bEnabled); }
		bool IsInline() const { return bInline.load(); }

		// One scheduling step of the task thread. 0 when an entry was removed: OutTask holds its task, or nothing for
		// a placeholder or a task whose owners let go. 0x80010002 when nothing could run after two pauses.
		Result TakeNextTask(EngineTaskPtr& OutTask);

		void ThreadMain() override;

		int32_t GetState() const { return ManagerState.load(); }
		int64_t GetCurrentInterval() const;
		int64_t GetBaseInterval() const;
		int64_t GetMaximumInterval() const;
		uint32_t GetSkipCount() const;
		int32_t GetPendingForeground() const;
		int32_t GetPendingBackground() const;
		size_t GetUrgentCount() const;

	private:
		struct Entry
		{
			EngineTask* Task = nullptr;
			std::weak_ptr<EngineTask> Weak;
		};
		struct Queue
		{
			uint64_t Id = 0;
			int32_t Priority = 0;
			std::deque<Entry> Entries;
		};
		using QueueList = std::list<std::shared_ptr<Queue>>;

		std::shared_ptr<Queue> FindQueue(uint64_t Id) const;
		bool TryQueues(QueueList& List, QueueList::iterator& Cursor, size_t Tries, bool bWrap, Entry& Out);
		void Pause();
		int64_t Now() const;
		void ResetParts();

		std::deque<Entry> Urgent;
		QueueList Foreground;
		QueueList Background;
		QueueList::iterator ForegroundCursor = Foreground.end();
		QueueList::iterator BackgroundCursor = Background.end();
		const int64_t IntervalStep = 1000;
		const uint32_t SkipThreshold = 5;
		int64_t BaseInterval = 0;
		int64_t CurrentInterval = 0;
		int64_t MaximumInterval = 0;
		uint32_t SkipCount = 0;
		int64_t RoundStamp = 0;
		bool bWaitingForFirstTask = true;
		bool bForegroundRound = true;
		int32_t PendingForeground = 0;
		int32_t PendingBackground = 0;
		std::atomic<int32_t> ManagerState{0};
		std::atomic<bool> bInline{false};
		mutable std::mutex Mutex;
		std::unique_ptr<EngineEvent> Event;
		std::unique_ptr<EngineThread> Thread;
		std::function<int64_t()> Clock;
		std::function<void(uint32_t)> Sleep;
	};

	// The engine's task manager, made, set up and started by engine start-up.
	inline EngineGlobal<TaskManager> GTaskManager;
} // namespace aumbra
