#pragma once

#include "Results.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace aumbra
{
	// A counting event: each Signal lets one Wait through.
	class EngineEvent
	{
	public:
		// Returns 0, or 0xFFFFFFFF when the count is at its ceiling (nothing changes then).
		Result Signal();
		// Takes one signal, blocking while there is none. Returns 0.
		Result Wait();
		int32_t GetCount() const;

	private:
		mutable std::mutex Mutex;
		std::condition_variable Condition;
		int32_t Count = 0;
		int32_t Ceiling = INT32_MAX;

		friend class EngineEventTestAccess;
	};

	// Something an engine thread runs: the task manager and the notification manager.
	class EngineRunnable
	{
	public:
		virtual ~EngineRunnable() = default;
		virtual void ThreadMain() = 0;
	};

	// A named engine thread over a POSIX thread. Its owner stops it by making the body's loop end and then destroys
	// it, which waits for the body.
	class EngineThread
	{
	public:
		explicit EngineThread(std::string InName);
		virtual ~EngineThread();
		EngineThread(const EngineThread&) = delete;
		EngineThread& operator=(const EngineThread&) = delete;

		// Starts the thread with the runnable as its body. A second Start while running does nothing. Returns 0, or
		// 0x80000005 when the operating system refused the thread (the object then stays not running).
		Result Start(EngineRunnable* Argument);
		Result StartDefault() { return Start(nullptr); }

		bool IsRunning() const { return bRunning.load(); }
		const std::string& GetName() const { return Name; }

	protected:
		// The thread body. An override must clear the running flag itself when its loop ends.
		virtual void Run();
		void ClearRunning() { bRunning.store(false); }

	private:
		static void* Entry(void* Self);
		void ApplySchedulingPolicy();

		std::atomic<bool> bRunning{false};
		EngineRunnable* Runnable = nullptr;
		struct ThreadRecord;
		std::unique_ptr<ThreadRecord> Record;
		std::string Name;
	};

	// The process-wide real-time flag read by EngineThread::Start.
	void SetEngineThreadSetting(bool bRealTime);
	bool GetEngineThreadSetting();

	// Stack size for threads started from now on; 0 (the default) keeps the system's default attributes.
	void SetEngineThreadStackSize(size_t Bytes);

	void SleepMilliseconds(uint32_t Milliseconds);
	void SleepMicroseconds(uint32_t Microseconds);
} // namespace aumbra
