#pragma once

// Tasks and a manual clock for tests of the task manager and its users.

#include "TaskManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aumbra::test
{
	class RecordingTask : public EngineTask
	{
	public:
		explicit RecordingTask(std::string InName, std::function<void(const std::string&)> InBody = {})
		    : Name(std::move(InName))
		    , Body(std::move(InBody))
		{
		}
		void Execute() override
		{
			SetState(StateExecuting);
			if (Body)
			{
				Body(Name);
			}
			SetState(StateFinished);
		}
		const std::string Name;

	private:
		std::function<void(const std::string&)> Body;
	};

	// A clock that moves only when told to, or when the scheduler pauses.
	struct ManualClock
	{
		int64_t Now = 0;
		TaskManagerSettings Settings(float PeriodMilliseconds = 16.0f)
		{
			TaskManagerSettings Made;
			Made.UpdatePeriodMilliseconds = PeriodMilliseconds;
			Made.GetTimeMicroseconds = [this] { return Now; };
			Made.SleepMicroseconds = [this](uint32_t Microseconds) { Now += Microseconds; };
			return Made;
		}
	};

	// Runs what the task thread would run next on the calling thread; the task's name, "" for a skipped entry, or
	// "none" when nothing could run.
	inline std::string RunNext(TaskManager& Manager)
	{
		EngineTaskPtr Task;
		if (Manager.TakeNextTask(Task) != 0)
		{
			return "none";
		}
		if (!Task || Task->Begin() != 0)
		{
			return "";
		}
		Task->Execute();
		auto* Recording = dynamic_cast<RecordingTask*>(Task.get());
		return Recording ? Recording->Name : "?";
	}
} // namespace aumbra::test
