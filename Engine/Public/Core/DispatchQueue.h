#pragma once

// Serial task queues apart from the game thread: the device's main (UI) queue and the queues on which platform
// frameworks answer. A queue runs its tasks one at a time, in due order (ties in posting order).
//
// Pumped mode keeps virtual time: nothing runs until the owner calls RunPending or Advance on its own thread, so a
// test decides exactly when an answer arrives. Threaded mode runs tasks on a worker thread of its own at their due
// time on the steady clock, as the device does; Flush waits for the tasks already due.

#include "Core/DateTime.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

enum class EDispatchQueueMode : uint8
{
	Pumped,
	Threaded,
};

class FDispatchQueue
{
public:
	explicit FDispatchQueue(FString InName, EDispatchQueueMode InMode = EDispatchQueueMode::Pumped);
	// Stops the worker; tasks still waiting are dropped unrun.
	~FDispatchQueue();
	FDispatchQueue(const FDispatchQueue&) = delete;
	FDispatchQueue& operator=(const FDispatchQueue&) = delete;

	// Safe from any thread, including from a task of this queue.
	void Async(std::function<void()> Task);
	void AsyncAfter(FTimespan Delay, std::function<void()> Task);

	// Pumped mode, owner's thread: runs every task due at the current virtual time, including those they post that
	// are due at once; returns how many ran. Threaded mode: same as Flush, returning 0.
	int32 RunPending();
	// Pumped mode: moves virtual time forward by Span, running each task when its time comes. Threaded mode: no-op.
	int32 Advance(FTimespan Span);
	// Threaded mode: blocks until no task is due and none is running. Pumped mode: RunPending.
	void Flush();

	// True while the calling thread runs a task of this queue.
	bool IsCurrent() const;
	// True while the calling thread runs a task of any queue: a pumped queue's task counts as the queue's thread,
	// not the game thread, even when the game thread pumps it.
	static bool IsInAnyQueue();
	int32 NumPending() const;
	FTimespan GetVirtualTime() const;
	EDispatchQueueMode GetMode() const { return Mode; }
	const FString& GetName() const { return Name; }

private:
	struct FTask
	{
		int64 DueTicks = 0;
		uint64 Sequence = 0;
		std::function<void()> Work;
	};

	int64 NowTicks() const;
	bool PopDue(int64 Now, FTask& Out);
	void WorkerMain();

	const FString Name;
	const EDispatchQueueMode Mode;
	mutable std::mutex Mutex;
	std::condition_variable Changed;
	TArray<FTask> Tasks;
	uint64 NextSequence = 0;
	int64 VirtualTicks = 0;
	int32 Running = 0;
	bool bStopping = false;
	std::thread Worker;
	int64 StartSteadyTicks = 0;
};

// The device's main (UI) queue, pumped until SetMainQueueMode says otherwise.
FDispatchQueue& GetMainQueue();
// Replaces the main queue with a fresh one in the given mode (tests). The old one is kept, idle, until exit: tasks
// posted to it before the switch are never run in pumped mode.
void SetMainQueueMode(EDispatchQueueMode Mode);
// The global background queue (timers and waits of the platform helpers), pumped until SetBackgroundQueueMode says
// otherwise; replaced the same way as the main queue.
FDispatchQueue& GetBackgroundQueue();
void SetBackgroundQueueMode(EDispatchQueueMode Mode);
