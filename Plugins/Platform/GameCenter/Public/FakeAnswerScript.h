#pragma once

// When a fake framework's answers arrive: each kind of call comes after its scripted delay on the fake's queue, or is
// kept back until released, so that a test can make an answer late, missing, or arrive after a watchdog.

#include "Core/DispatchQueue.h"

#include <functional>
#include <map>
#include <mutex>

template <typename ECall>
class TFakeAnswerScript
{
public:
	explicit TFakeAnswerScript(FDispatchQueue& InQueue)
	    : Queue(InQueue)
	{
	}

	void SetDelay(ECall Call, FTimespan Delay)
	{
		std::lock_guard Lock(Mutex);
		Delays[Call] = Delay;
	}

	void Withhold(ECall Call, bool bWithhold)
	{
		std::lock_guard Lock(Mutex);
		if (bWithhold)
		{
			Withheld.insert(Call);
		}
		else
		{
			Withheld.erase(Call);
		}
	}

	// Sends every answer kept back, now, and keeps none back from here on.
	void ReleaseWithheld()
	{
		TArray<std::function<void()>> Answers;
		{
			std::lock_guard Lock(Mutex);
			Withheld.clear();
			Answers.swap(Kept);
		}
		for (auto& Work : Answers)
		{
			Queue.Async(std::move(Work));
		}
	}

	void Post(ECall Call, std::function<void()> Work)
	{
		FTimespan Delay;
		{
			std::lock_guard Lock(Mutex);
			if (Withheld.contains(Call))
			{
				Kept.push_back(std::move(Work));
				return;
			}
			const auto Found = Delays.find(Call);
			Delay = Found == Delays.end() ? FTimespan() : Found->second;
		}
		Queue.AsyncAfter(Delay, std::move(Work));
	}

private:
	FDispatchQueue& Queue;
	std::mutex Mutex;
	std::map<ECall, FTimespan> Delays;
	TSet<ECall> Withheld;
	TArray<std::function<void()>> Kept;
};
