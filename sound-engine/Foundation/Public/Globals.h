#pragma once

// The engine-wide objects and values. Start-up creates the objects in its order and shutdown destroys them;
// between the two, every thread of the engine reads them through these holders.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace aumbra
{
	// Holder of one engine-wide object. Create and Destroy run only during start-up and shutdown; Get may be
	// called from any thread in between.
	template <typename T>
	class EngineGlobal
	{
	public:
		T* Get() const { return Instance.load(std::memory_order_acquire); }
		explicit operator bool() const { return Get() != nullptr; }

		// Creates the object when none exists and returns it.
		template <typename... ArgTypes>
		T& Create(ArgTypes&&... Args)
		{
			if (T* Existing = Get())
			{
				return *Existing;
			}
			T* Made = new T(std::forward<ArgTypes>(Args)...);
			Instance.store(Made, std::memory_order_release);
			return *Made;
		}

		// Takes over an object made elsewhere; a held one is destroyed first.
		void Install(std::unique_ptr<T> Object)
		{
			Destroy();
			Instance.store(Object.release(), std::memory_order_release);
		}

		void Destroy() { delete Instance.exchange(nullptr, std::memory_order_acq_rel); }

	private:
		std::atomic<T*> Instance{nullptr};
	};

	class LogSink;
	class NameTable;
	class ObjectDatabase;
	class ReportQueue;
	class FileSystemHolder;
	class MediaDataProvider;

	// The engine-wide objects of the foundation. Other parts keep their own holders beside their classes.
	inline EngineGlobal<LogSink> GLogSink;
	inline EngineGlobal<NameTable> GNameTable;
	inline EngineGlobal<ObjectDatabase> GObjectDatabase;
	inline EngineGlobal<ReportQueue> GReportQueue;
	inline EngineGlobal<FileSystemHolder> GFileSystem;

	// The media cache answers memory streams through this; it is not owned here.
	inline std::atomic<MediaDataProvider*> GMediaDataProvider{nullptr};

	// Engine-wide values: built-in until start-up writes them from the creation settings.
	inline constexpr uint32_t DefaultPlatformKey = 0x23FA5856;

	uint32_t GetPlatformId();
	void SetPlatformId(uint32_t Id);
	float GetSpeedOfSound();
	void SetSpeedOfSound(float MetresPerSecond);
	uint32_t GetMixingRate();
	void SetMixingRate(uint32_t Hertz);
	uint32_t GetFramesPerUpdate();
	void SetFramesPerUpdate(uint32_t Frames);
} // namespace aumbra
