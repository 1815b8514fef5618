#include "Async/TaskGraph.h"

#include "Core/QueuedThreadPool.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
	struct FBatch
	{
		const std::function<void(int32)>* Task = nullptr;
		std::mutex Mutex;
		std::condition_variable Done;
		int32 Remaining = 0;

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
		int32 Index = 0;

		void DoThreadedWork() override
		{
			(*Batch->Task)(Index);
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
	Batch.Remaining = NumTasks;
	std::vector<std::unique_ptr<FTaskWork>>& Records = GetWorkRecords();
	while (static_cast<int32>(Records.size()) < NumTasks)
	{
		Records.push_back(std::make_unique<FTaskWork>());
	}
	for (int32 Index = 0; Index < NumTasks; ++Index)
	{
		FTaskWork& Work = *Records[static_cast<size_t>(Index)];
		Work.Batch = &Batch;
		Work.Index = Index;
		GThreadPool->AddQueuedWork(&Work);
	}
	CallerWork();
	std::unique_lock<std::mutex> Lock(Batch.Mutex);
	Batch.Done.wait(Lock, [&Batch] { return Batch.Remaining == 0; });
}
