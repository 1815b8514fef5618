/*
 * Runs posted callables by due time, then by posting order, either on a worker thread the queue
 * owns or, in pumped mode, on the thread that calls RunPending, Advance or Flush. A pumped queue
 * keeps a virtual clock that Advance moves. One mutex guards the tasks, and the Changed condition
 * wakes the worker and waiting flushes. The main and background queues are created on first use
 * and can be replaced.
 */
#include "Core/DispatchQueue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace
{
thread_local const FDispatchQueue* GCurrentQueue = nullptr;

int64 SteadyTicks()
{
	using namespace std::chrono;
	return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / ETimespan::NanosecondsPerTick;
}

struct FCurrentQueueScope
{
	explicit FCurrentQueueScope(const FDispatchQueue* Queue)
	    : Previous(GCurrentQueue)
	{
		GCurrentQueue = Queue;
	}
	// Restoring the previous queue keeps IsCurrent right when a task pumps another queue.
	~FCurrentQueueScope() { GCurrentQueue = Previous; }
	const FDispatchQueue* Previous;
};
} // namespace

FDispatchQueue::FDispatchQueue(FString InName, EDispatchQueueMode InMode)
    : Name(std::move(InName))
    , Mode(InMode)
    , StartSteadyTicks(SteadyTicks())
{
	if (Mode == EDispatchQueueMode::Threaded)
	{
		Worker = std::thread([this] { WorkerMain(); });
	}
}

FDispatchQueue::~FDispatchQueue()
{
	{
		std::lock_guard Lock(Mutex);
		// Set under the mutex so the worker can't miss it between its check and its wait. A
		// running task finishes before the join; waiting tasks are dropped.
		bStopping = true;
	}
	Changed.notify_all();
	if (Worker.joinable())
	{
		Worker.join();
	}
}

// Callers hold Mutex, which guards the virtual clock.
int64 FDispatchQueue::NowTicks() const
{
	return Mode == EDispatchQueueMode::Pumped ? VirtualTicks : SteadyTicks() - StartSteadyTicks;
}

void FDispatchQueue::Async(std::function<void()> Task)
{
	AsyncAfter(FTimespan::Zero(), std::move(Task));
}

void FDispatchQueue::AsyncAfter(FTimespan Delay, std::function<void()> Task)
{
	{
		std::lock_guard Lock(Mutex);
		const int64 Due = NowTicks() + std::max<int64>(0, Delay.GetTicks());
		Tasks.push_back(FTask{Due, NextSequence++, std::move(Task)});
	}
	Changed.notify_all();
}

// The caller holds Mutex. With Now at 6 and tasks due at 5, 5 and 9, the earlier-posted of the
// first two is taken.
bool FDispatchQueue::PopDue(int64 Now, FTask& Out)
{
	auto Best = Tasks.end();
	for (auto It = Tasks.begin(); It != Tasks.end(); ++It)
	{
		if (It->DueTicks <= Now &&
		    (Best == Tasks.end() || std::tie(It->DueTicks, It->Sequence) < std::tie(Best->DueTicks, Best->Sequence)))
		{
			Best = It;
		}
	}
	if (Best == Tasks.end())
	{
		return false;
	}
	Out = std::move(*Best);
	Tasks.erase(Best);
	return true;
}

int32 FDispatchQueue::RunPending()
{
	if (Mode == EDispatchQueueMode::Threaded)
	{
		Flush();
		return 0;
	}
	int32 Ran = 0;
	FCurrentQueueScope Scope(this);
	for (;;)
	{
		FTask Task;
		{
			// The lock ends before the task runs, so a task may post more work; if already due, it
			// runs in this same call.
			std::lock_guard Lock(Mutex);
			if (!PopDue(VirtualTicks, Task))
			{
				return Ran;
			}
		}
		Task.Work();
		++Ran;
	}
}

int32 FDispatchQueue::Advance(FTimespan Span)
{
	if (Mode == EDispatchQueueMode::Threaded)
	{
		return 0;
	}
	int32 Ran = RunPending();
	const int64 Target = VirtualTicks + std::max<int64>(0, Span.GetTicks());
	for (;;)
	{
		int64 NextDue = Target;
		{
			std::lock_guard Lock(Mutex);
			for (const FTask& Task : Tasks)
			{
				// The clock stops at each due time instead of jumping. From 0, advancing 20 with
				// tasks due at 10 and 30 runs the first at 10 and ends at 20. The max keeps time
				// from going back.
				NextDue = std::min(NextDue, std::max(Task.DueTicks, VirtualTicks));
			}
			VirtualTicks = NextDue;
		}
		Ran += RunPending();
		if (NextDue >= Target)
		{
			return Ran;
		}
	}
}

void FDispatchQueue::Flush()
{
	if (Mode == EDispatchQueueMode::Pumped)
	{
		RunPending();
		return;
	}
	std::unique_lock Lock(Mutex);
	Changed.wait(Lock,
	             [this]
	             {
		             const int64 Now = NowTicks();
		             // Running covers a task already popped but not finished. Tasks due later are
		             // not waited for, and a task must not flush its own threaded queue, since its
		             // own count would hold the wait.
		             return Running == 0 && std::none_of(Tasks.begin(), Tasks.end(),
		                                                 [Now](const FTask& Task) { return Task.DueTicks <= Now; });
	             });
}

void FDispatchQueue::WorkerMain()
{
	FCurrentQueueScope Scope(this);
	std::unique_lock Lock(Mutex);
	while (!bStopping)
	{
		FTask Task;
		if (PopDue(NowTicks(), Task))
		{
			++Running;
			Lock.unlock();
			Task.Work();
			// Captured objects are destroyed while the lock is free and before a flush can see the
			// queue idle.
			Task.Work = nullptr;
			Lock.lock();
			--Running;
			Changed.notify_all();
			continue;
		}
		if (Tasks.empty())
		{
			Changed.wait(Lock);
		}
		else
		{
			int64 NextDue = INT64_MAX;
			for (const FTask& Waiting : Tasks)
			{
				NextDue = std::min(NextDue, Waiting.DueTicks);
			}
			// Sleeps until the earliest due time, but a new post wakes it sooner and the loop
			// looks again.
			Changed.wait_for(Lock, std::chrono::nanoseconds((NextDue - NowTicks()) * ETimespan::NanosecondsPerTick));
		}
	}
}

bool FDispatchQueue::IsCurrent() const
{
	return GCurrentQueue == this;
}

bool FDispatchQueue::IsInAnyQueue()
{
	return GCurrentQueue != nullptr;
}

int32 FDispatchQueue::NumPending() const
{
	std::lock_guard Lock(Mutex);
	return static_cast<int32>(Tasks.size());
}

FTimespan FDispatchQueue::GetVirtualTime() const
{
	std::lock_guard Lock(Mutex);
	return FTimespan(NowTicks());
}

namespace
{
// One process-wide queue that a test may swap for a fresh one. Replaced queues stay alive until exit, so a thread
// still holding one never finds it freed.
class FGlobalQueueSlot
{
public:
	constexpr explicit FGlobalQueueSlot(const char* InName)
	    : Name(InName)
	{
	}

	FDispatchQueue& Get()
	{
		if (FDispatchQueue* Queue = Current.load())
		{
			return *Queue;
		}
		std::lock_guard Lock(Mutex);
		// Checked again under the lock, as another thread may have created the queue meanwhile.
		if (!Current.load())
		{
			Queues.push_back(std::make_unique<FDispatchQueue>(Name));
			Current.store(Queues.back().get());
		}
		return *Current.load();
	}

	void Replace(EDispatchQueueMode Mode)
	{
		std::lock_guard Lock(Mutex);
		// Tasks waiting in the old queue stay there and are not moved over.
		Queues.push_back(std::make_unique<FDispatchQueue>(Name, Mode));
		Current.store(Queues.back().get());
	}

private:
	const char* Name;
	std::mutex Mutex;
	std::vector<std::unique_ptr<FDispatchQueue>> Queues;
	std::atomic<FDispatchQueue*> Current{nullptr};
};

FGlobalQueueSlot GMainQueue("main");
FGlobalQueueSlot GBackgroundQueue("background");
} // namespace

FDispatchQueue& GetMainQueue()
{
	return GMainQueue.Get();
}

void SetMainQueueMode(EDispatchQueueMode Mode)
{
	GMainQueue.Replace(Mode);
}

FDispatchQueue& GetBackgroundQueue()
{
	return GBackgroundQueue.Get();
}

void SetBackgroundQueueMode(EDispatchQueueMode Mode)
{
	GBackgroundQueue.Replace(Mode);
}
