#include "Async/TaskGraph.h"

#include "Core/QueuedThreadPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
	// Tasks are claimed by index, by whichever thread comes first: a queued record runs every task still unclaimed
	// when a worker takes it, and the caller does the same after its own share, so a batch never waits for workers
	// the machine has not scheduled yet to do work it could do itself. A record a worker started counts down when it
	// has run out of tasks; the caller takes back the others.
	struct FBatch
	{
		const std::function<void(int32)>* Task = nullptr;
		int32 NumTasks = 0;
		std::atomic<int32> Next{0};
		std::mutex Mutex;
		std::condition_variable Done;
		// Records not finished yet.
		int32 Remaining = 0;

		void RunUnclaimed()
		{
			for (int32 Index = Next.fetch_add(1, std::memory_order_relaxed); Index < NumTasks;
			     Index = Next.fetch_add(1, std::memory_order_relaxed))
			{
				(*Task)(Index);
			}
		}

		void Finish()
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			if (--Remaining == 0)
			{
				Done.notify_all();
			}
		}
	};

	class FTaskWork final : public IQueuedWork
	{
	public:
		FBatch* Batch = nullptr;

		void DoThreadedWork() override
		{
			Batch->RunUnclaimed();
			Batch->Finish();
		}
		// A pool shutting down still owes the caller its tasks: they run here.
		void Abandon() override { DoThreadedWork(); }
	};

	// Game thread only, like every caller of DispatchAndWait.
	std::vector<std::unique_ptr<FTaskWork>>& GetWorkRecords()
	{
		static std::vector<std::unique_ptr<FTaskWork>> Records;
		return Records;
	}
} // namespace

void TaskGraph::DispatchAndWait(int32 NumTasks, const std::function<void(int32)>& Task,
                                const std::function<void()>& CallerWork)
{
	if (NumTasks <= 0 || !GThreadPool)
	{
		for (int32 Index = 0; Index < NumTasks; ++Index)
		{
			Task(Index);
		}
		CallerWork();
		return;
	}
	FBatch Batch;
	Batch.Task = &Task;
	Batch.NumTasks = NumTasks;
	// No more records than workers: one record runs tasks until none is left.
	const int32 RecordCount = std::min(NumTasks, GThreadPool->GetNumThreads());
	Batch.Remaining = RecordCount;
	std::vector<std::unique_ptr<FTaskWork>>& Records = GetWorkRecords();
	while (static_cast<int32>(Records.size()) < RecordCount)
	{
		Records.push_back(std::make_unique<FTaskWork>());
	}
	for (int32 Index = 0; Index < RecordCount; ++Index)
	{
		FTaskWork& Work = *Records[static_cast<size_t>(Index)];
		Work.Batch = &Batch;
		GThreadPool->AddQueuedWork(&Work);
	}
	CallerWork();
	Batch.RunUnclaimed();
	// Every task has been claimed: records no worker has started would only count down, so they are taken back
	// rather than waited for behind threads the machine may not schedule soon.
	for (int32 Index = 0; Index < RecordCount; ++Index)
	{
		if (GThreadPool->RetractQueuedWork(Records[static_cast<size_t>(Index)].get()))
		{
			Batch.Finish();
		}
	}
	std::unique_lock<std::mutex> Lock(Batch.Mutex);
	Batch.Done.wait(Lock, [&Batch] { return Batch.Remaining == 0; });
}
