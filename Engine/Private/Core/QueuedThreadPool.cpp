/*
 * Runs queued work items on a fixed set of threads. The queue, the running count and the stop flag
 * are shared under one mutex. Each item taken from the queue is run by a worker, while items left
 * at shutdown are abandoned.
 */
#include "Core/QueuedThreadPool.h"

#include <algorithm>

FQueuedThreadPool* GThreadPool = nullptr;

FQueuedThreadPool::FQueuedThreadPool(int32 NumThreads)
{
	Workers.reserve(static_cast<size_t>(NumThreads > 0 ? NumThreads : 1));
	for (int32 Index = 0; Index < (NumThreads > 0 ? NumThreads : 1); ++Index)
	{
		Workers.emplace_back([this] { WorkerMain(); });
	}
}

FQueuedThreadPool::~FQueuedThreadPool()
{
	std::deque<IQueuedWork*> Left;
	{
		std::lock_guard Lock(Mutex);
		bStopping = true;
		// Taken under the lock, so no worker can start these items; they are abandoned after the
		// joins.
		Left.swap(Queue);
	}
	WorkAdded.notify_all();
	Idle.notify_all();
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
	for (IQueuedWork* Work : Left)
	{
		Work->Abandon();
	}
}

void FQueuedThreadPool::AddQueuedWork(IQueuedWork* Work)
{
	{
		std::lock_guard Lock(Mutex);
		if (!bStopping)
		{
			Queue.push_back(Work);
			// Null now means the queue took the item; otherwise it is abandoned below, outside the
			// lock.
			Work = nullptr;
		}
	}
	if (Work)
	{
		Work->Abandon();
		return;
	}
	WorkAdded.notify_one();
}

bool FQueuedThreadPool::RetractQueuedWork(IQueuedWork* Work)
{
	std::lock_guard Lock(Mutex);
	const auto Found = std::find(Queue.begin(), Queue.end(), Work);
	if (Found == Queue.end())
	{
		// The item has already been taken by a worker, or was never queued.
		return false;
	}
	Queue.erase(Found);
	if (Queue.empty() && Running == 0)
	{
		Idle.notify_all();
	}
	return true;
}

void FQueuedThreadPool::WaitUntilIdle()
{
	std::unique_lock Lock(Mutex);
	Idle.wait(Lock, [this] { return Queue.empty() && Running == 0; });
}

void FQueuedThreadPool::WorkerMain()
{
	std::unique_lock Lock(Mutex);
	for (;;)
	{
		WorkAdded.wait(Lock, [this] { return bStopping || !Queue.empty(); });
		if (bStopping)
		{
			return;
		}
		IQueuedWork* Work = Queue.front();
		Queue.pop_front();
		// Counted before unlocking, so WaitUntilIdle cannot mistake an empty queue for finished
		// work.
		++Running;
		Lock.unlock();
		Work->DoThreadedWork();
		Lock.lock();
		--Running;
		if (Queue.empty() && Running == 0)
		{
			Idle.notify_all();
		}
	}
}

void QueueWork(IQueuedWork* Work)
{
	if (GThreadPool)
	{
		GThreadPool->AddQueuedWork(Work);
	}
	else
	{
		Work->DoThreadedWork();
	}
}
