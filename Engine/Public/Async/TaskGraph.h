#pragma once

// Splitting one job of the game thread over the engine's worker pool: dispatch N tasks, do the caller's own share,
// then wait for all N. The tasks run on GThreadPool (Core/QueuedThreadPool.h), the one pool of the process; with no
// pool they run on the calling thread, in order, before the caller's share.

#include "Core/CoreTypes.h"

#include <functional>

namespace TaskGraph
{
	// Runs Task(0) .. Task(NumTasks - 1) on the workers and CallerWork on this thread, and returns when all are
	// done. After its own share the caller runs the tasks no worker has taken yet, so which thread runs a task is
	// not fixed: a task may touch only what is its own. Not reentrant from inside a task. Reuses its task records,
	// so repeated calls allocate nothing once the largest batch has been seen.
	void DispatchAndWait(int32 NumTasks, const std::function<void(int32)>& Task,
	                     const std::function<void()>& CallerWork);
} // namespace TaskGraph
