#pragma once

// Answers that platform services give on their own queues reach an object on the game thread: at once when the
// caller is already there, else as a posted task. The task holds only a weak handle, so an answer that arrives after
// the object is gone drops itself instead of touching freed memory. A task of a dispatch queue is on the queue's
// thread even when the game thread pumps it, so its answers are posted as on the device.

#include "Core/Async.h"
#include "Core/DispatchQueue.h"
#include "Core/Threading.h"
#include "UObject/Object.h"

#include <utility>

template <typename T, typename FunctorType>
void DeliverToGameThread(const TWeakObjectPtr<T>& Target, FunctorType&& Work)
{
	if (IsInGameThread() && !FDispatchQueue::IsInAnyQueue())
	{
		if (T* Object = Target.Get())
		{
			Work(*Object);
		}
		return;
	}
	AsyncTask(ENamedThreads::GameThread,
	          [Target, Work = std::forward<FunctorType>(Work)]() mutable
	          {
		          if (T* Object = Target.Get())
		          {
			          Work(*Object);
		          }
	          });
}
