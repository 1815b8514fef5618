/*
 * Keeps a few engine-wide settings in process-wide atomics, so threads can read and write them
 * without a lock. Relaxed ordering makes each value whole but orders nothing else: two settings
 * changed together may be seen one at a time. The file system lookup instead goes through a global
 * holder.
 */
#include "Globals.h"

#include "FileSystem.h"

namespace aumbra
{
	namespace
	{
		std::atomic<uint32_t> PlatformId{DefaultPlatformKey};
		std::atomic<float> SpeedOfSound{343.3f};
		std::atomic<uint32_t> MixingRate{44100};
		std::atomic<uint32_t> FramesPerUpdate{793};
	} // namespace

	uint32_t GetPlatformId()
	{
		return PlatformId.load(std::memory_order_relaxed);
	}
	void SetPlatformId(uint32_t Id)
	{
		PlatformId.store(Id, std::memory_order_relaxed);
	}
	float GetSpeedOfSound()
	{
		return SpeedOfSound.load(std::memory_order_relaxed);
	}
	void SetSpeedOfSound(float MetresPerSecond)
	{
		SpeedOfSound.store(MetresPerSecond, std::memory_order_relaxed);
	}
	uint32_t GetMixingRate()
	{
		return MixingRate.load(std::memory_order_relaxed);
	}
	void SetMixingRate(uint32_t Hertz)
	{
		MixingRate.store(Hertz, std::memory_order_relaxed);
	}
	uint32_t GetFramesPerUpdate()
	{
		return FramesPerUpdate.load(std::memory_order_relaxed);
	}
	void SetFramesPerUpdate(uint32_t Frames)
	{
		FramesPerUpdate.store(Frames, std::memory_order_relaxed);
	}

	// Returns null when no holder is set.
	AumbraFileSystem* GetFileSystem()
	{
		const FileSystemHolder* Holder = GFileSystem.Get();
		return Holder ? Holder->Get() : nullptr;
	}
} // namespace aumbra
