#pragma once

// Background work on a fixed set of threads. A job is a heap object with two entry points: DoThreadedWork when a
// worker takes it, Abandon when the pool shuts down before one did. Jobs start in the order they were added.
//
// GThreadPool is the engine's global pool; while it is null, QueueWork runs a job at once on the calling thread.

#include "Core/CoreTypes.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class IQueuedWork
{
public:
	virtual ~IQueuedWork() = default;
	virtual void DoThreadedWork() = 0;
	virtual void Abandon() = 0;
};

class FQueuedThreadPool
{
public:
	explicit FQueuedThreadPool(int32 NumThreads);
	// Lets the workers finish what they run, then abandons the jobs still waiting, in order, on this thread.
	~FQueuedThreadPool();
	FQueuedThreadPool(const FQueuedThreadPool&) = delete;
	FQueuedThreadPool& operator=(const FQueuedThreadPool&) = delete;

	// Any thread. A job added while the pool shuts down is abandoned at once.
	void AddQueuedWork(IQueuedWork* Work);
	// Takes back a job no worker has started: true when it was still waiting (it will not run), false when a worker
	// has it or it was never added.
	bool RetractQueuedWork(IQueuedWork* Work);
	// Blocks until no job waits and none runs (tests and tools).
	void WaitUntilIdle();
	int32 GetNumThreads() const { return static_cast<int32>(Workers.size()); }

private:
	void WorkerMain();

	std::mutex Mutex;
	// Workers wait for jobs on one, WaitUntilIdle for the pool to empty on the other, so that a new job always
	// wakes a worker and a finished one wakes nobody until the pool is idle.
	std::condition_variable WorkAdded;
	std::condition_variable Idle;
	std::deque<IQueuedWork*> Queue;
	std::vector<std::thread> Workers;
	int32 Running = 0;
	bool bStopping = false;
};

extern FQueuedThreadPool* GThreadPool;

// Hands Work to GThreadPool, or runs it here when there is none.
void QueueWork(IQueuedWork* Work);
