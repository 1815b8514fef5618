/*
 * Provides the engine's counting event, its thread wrapper and its sleep calls on top of POSIX
 * threads. Start creates a thread that enters through Entry and Run, calls the EngineRunnable and
 * then clears the running mark. The owner keeps a ThreadRecord until the thread is joined, either
 * by the next Start or by the destructor. Stack size and scheduling are process-wide matters
 * shared by the threads.
 */
#include "EngineThread.h"

#include "LogSink.h"

#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <time.h>

namespace aumbra
{
	namespace
	{
		constexpr Result ResultThreadNotStarted = 0x80000005;

		std::atomic<bool> bRealTimeSetting{true};
		// Zero keeps the platform's default stack size. A new value affects only threads started
		// after it is set.
		std::atomic<size_t> ThreadStackSize{0};
		std::once_flag SchedulingRefusedOnce;
	} // namespace

	struct EngineThread::ThreadRecord
	{
		pthread_t Handle{};
		EngineThread* Owner = nullptr;
		std::string Name;
	};

	Result EngineEvent::Signal()
	{
		{
			std::lock_guard Lock(Mutex);
			// A full event refuses the signal and leaves the count alone, so signals beyond the
			// ceiling are not remembered.
			if (Count >= Ceiling)
			{
				return 0xFFFFFFFFu;
			}
			++Count;
		}
		Condition.notify_one();
		return 0;
	}

	Result EngineEvent::Wait()
	{
		std::unique_lock Lock(Mutex);
		// The condition is tested again after each wake-up, which covers spurious ones. A signal
		// sent before anyone waits is not lost, since it stays in Count.
		Condition.wait(Lock, [this] { return Count > 0; });
		--Count;
		return 0;
	}

	int32_t EngineEvent::GetCount() const
	{
		std::lock_guard Lock(Mutex);
		return Count;
	}

	EngineThread::EngineThread(std::string InName)
	    : Name(std::move(InName))
	{
	}

	EngineThread::~EngineThread()
	{
		// Only a thread that was really created is joined, so a refused start never blocks the owner's shutdown.
		if (Record)
		{
			pthread_join(Record->Handle, nullptr);
			while (bRunning.load())
			{
				SleepMilliseconds(1);
			}
		}
		Record.reset();
	}

	Result EngineThread::Start(EngineRunnable* Argument)
	{
		if (bRunning.load())
		{
			return 0;
		}
		Runnable = Argument;
		if (Record)
		{
			// The previous body has ended; collect its thread before starting a new one.
			pthread_join(Record->Handle, nullptr);
			Record.reset();
		}
		auto NewRecord = std::make_unique<ThreadRecord>();
		NewRecord->Owner = this;
		NewRecord->Name = Name;
		// Set before the thread exists, because a short body may end before pthread_create
		// returns. Setting it afterwards would overwrite the cleared mark and leave the thread
		// looking busy.
		bRunning.store(true);

		pthread_attr_t Attributes;
		pthread_attr_t* AttributesPtr = nullptr;
		const size_t StackSize = ThreadStackSize.load();
		if (StackSize != 0 && pthread_attr_init(&Attributes) == 0)
		{
			pthread_attr_setstacksize(&Attributes, StackSize);
			AttributesPtr = &Attributes;
		}
		const int Error = pthread_create(&NewRecord->Handle, AttributesPtr, &EngineThread::Entry, this);
		if (AttributesPtr != nullptr)
		{
			pthread_attr_destroy(AttributesPtr);
		}
		if (Error != 0)
		{
			bRunning.store(false);
			return ResultThreadNotStarted;
		}
		Record = std::move(NewRecord);
		// Needs Record in place, as the policy is applied through its handle. The new thread may
		// already be running by then.
		ApplySchedulingPolicy();
		return 0;
	}

	void* EngineThread::Entry(void* Self)
	{
		static_cast<EngineThread*>(Self)->Run();
		return nullptr;
	}

	void EngineThread::Run()
	{
		if (Runnable != nullptr)
		{
			Runnable->ThreadMain();
		}
		ClearRunning();
	}

	void EngineThread::ApplySchedulingPolicy()
	{
		// Linux has no time-constraint policy; both settings ask for first-in-first-out one below the top priority,
		// which keeps the engine threads ahead of ordinary work where the system allows it.
		const int Maximum = sched_get_priority_max(SCHED_FIFO);
		const int Minimum = sched_get_priority_min(SCHED_FIFO);
		sched_param Parameters{};
		// With the usual Linux range of 1 to 99 this asks for 98.
		Parameters.sched_priority = Minimum < Maximum ? Maximum - 1 : Maximum;
		const int Error = pthread_setschedparam(Record->Handle, SCHED_FIFO, &Parameters);
		if (Error != 0)
		{
			// One refusal is logged for the whole process, since the other threads would most
			// likely meet the same one.
			std::call_once(SchedulingRefusedOnce,
			               [&]
			               {
				               LogEngineError("ApplySchedulingPolicy", __LINE__,
				                              "Real-time scheduling refused for %s (%s); engine threads run at normal "
				                              "priority",
				                              Name.c_str(), std::strerror(Error));
			               });
		}
	}

	void SetEngineThreadSetting(bool bRealTime)
	{
		bRealTimeSetting.store(bRealTime);
	}

	bool GetEngineThreadSetting()
	{
		return bRealTimeSetting.load();
	}

	void SetEngineThreadStackSize(size_t Bytes)
	{
		ThreadStackSize.store(Bytes);
	}

	void SleepMilliseconds(uint32_t Milliseconds)
	{
		SleepMicroseconds(Milliseconds * 1000u);
	}

	void SleepMicroseconds(uint32_t Microseconds)
	{
		// Splits the time into seconds and nanoseconds: 1500000 microseconds become 1 s and
		// 500000000 ns.
		timespec Remaining{static_cast<time_t>(Microseconds / 1000000u),
		                   static_cast<long>(Microseconds % 1000000u) * 1000};
		// A signal can end the sleep early. nanosleep then writes the time left into Remaining, so
		// the loop sleeps only the rest.
		while (nanosleep(&Remaining, &Remaining) != 0 && errno == EINTR)
		{
		}
	}
} // namespace aumbra
