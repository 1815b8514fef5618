#pragma once

// Hand-off to the game thread: any thread posts a task, and the game thread runs it when it pumps the queue (the
// engine loop pumps once per frame). Tasks run in the order they were posted.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <deque>
#include <functional>
#include <mutex>

namespace ENamedThreads
{
	enum Type
	{
		GameThread,
	};
}

class FGameThreadTaskQueue
{
public:
	static FGameThreadTaskQueue& Get();

	// Safe from any thread.
	void Post(std::function<void()> Task);
	// Game thread only: runs the tasks posted before this call (tasks they post wait for the next pump) and returns
	// how many ran.
	int32 ProcessPending();
	int32 NumPending() const;
	// Drops every pending task without running it (shutdown).
	void DiscardPending();

private:
	mutable std::mutex Mutex;
	std::deque<std::function<void()>> Tasks;
};

// Posts Task to the named thread.
void AsyncTask(ENamedThreads::Type Thread, std::function<void()> Task);
