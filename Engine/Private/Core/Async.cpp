/*
 * Collects callables from any thread in one queue guarded by a mutex and runs them on the game
 * thread, in posting order, when ProcessPending is called.
 */
#include "Core/Async.h"

#include "Core/Threading.h"
#include "Misc/FatalError.h"

FGameThreadTaskQueue& FGameThreadTaskQueue::Get()
{
	static FGameThreadTaskQueue Queue;
	return Queue;
}

void FGameThreadTaskQueue::Post(std::function<void()> Task)
{
	if (!Task)
	{
		return;
	}
	std::lock_guard Lock(Mutex);
	Tasks.push_back(std::move(Task));
}

int32 FGameThreadTaskQueue::ProcessPending()
{
	if (!IsInGameThread())
	{
		FFatalError::Raise("The game-thread task queue was pumped from another thread");
	}
	std::deque<std::function<void()>> Batch;
	{
		std::lock_guard Lock(Mutex);
		// Tasks run without the lock, so they may post more; those wait for the next call.
		Batch.swap(Tasks);
	}
	int32 Count = 0;
	for (std::function<void()>& Task : Batch)
	{
		Task();
		++Count;
	}
	return Count;
}

int32 FGameThreadTaskQueue::NumPending() const
{
	std::lock_guard Lock(Mutex);
	return static_cast<int32>(Tasks.size());
}

void FGameThreadTaskQueue::DiscardPending()
{
	// Declared outside the locked block, so captured objects are destroyed after the mutex is
	// released.
	std::deque<std::function<void()>> Dropped;
	{
		std::lock_guard Lock(Mutex);
		Dropped.swap(Tasks);
	}
}

void AsyncTask(ENamedThreads::Type Thread, std::function<void()> Task)
{
	switch (Thread)
	{
		case ENamedThreads::GameThread:
		default:
			FGameThreadTaskQueue::Get().Post(std::move(Task));
			break;
	}
}
