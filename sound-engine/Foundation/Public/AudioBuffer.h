#pragma once

#include "Globals.h"
#include "Results.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace aumbra
{
	class AudioBufferPool;

	// A block of planar 32-bit float samples: channel c occupies [c * F, (c + 1) * F) with F = capacity / channels.
	// The memory belongs to the pool that handed the buffer out; the buffer never frees it.
	class AudioBuffer
	{
	public:
		AudioBuffer() = default;
		~AudioBuffer();
		AudioBuffer(const AudioBuffer&) = delete;
		AudioBuffer& operator=(const AudioBuffer&) = delete;

		void Attach(float* Memory, uint32_t FramesPerChannel, uint32_t Channels, uint32_t Rate);
		Result Reset();
		void SetChannelCount(uint32_t Channels) { ChannelCount = Channels; }
		void SetSampleRate(uint32_t Rate) { SampleRate = Rate; }

		uint32_t GetCapacity() const { return Capacity; }
		uint32_t GetChannelCount() const { return ChannelCount; }
		uint32_t GetSampleRate() const { return SampleRate; }
		uint32_t GetFrameCount() const { return FrameCount; }
		float GetReadPosition() const { return ReadPosition; }
		uint32_t GetFramesPerChannel() const { return ChannelCount == 0 ? 0 : Capacity / ChannelCount; }
		float* GetChannelData(uint32_t Channel) const;
		float GetRemainingFrames() const { return static_cast<float>(FrameCount) - ReadPosition; }

		Result Advance(float Frames);
		Result SetFrameCount(uint32_t Frames);
		Result ClearFrames(uint32_t Frames);
		void Scale(float Factor);
		float GetPower() const;
		// Sum over channels of the mean square of the valid frames; the same value as GetPower.
		float GetMeanSquare() const { return GetPower(); }
		float ClipToDecibels(float LimitDecibels);
		// Sums the other buffer into this one, channel by channel over the frame count: 0x80070001 when the frame
		// counts differ, 0x80070002 when the channel counts do; nothing is added then.
		Result Add(const AudioBuffer& Other);

	private:
		friend class AudioBufferPool;

		float* Samples = nullptr;
		uint32_t FrameCount = 0;
		uint32_t Capacity = 0;
		uint32_t ChannelCount = 2;
		uint32_t SampleRate = 44100;
		float ReadPosition = 0.0f;

		// Free-list links, used only while the buffer sits in its pool.
		AudioBuffer* PoolPrev = nullptr;
		AudioBuffer* PoolNext = nullptr;
	};

	using AudioBufferPtr = std::shared_ptr<AudioBuffer>;

	// Recycles released blocks so that steady-state rendering does not allocate. Must outlive every buffer it hands
	// out.
	class AudioBufferPool
	{
	public:
		static constexpr uint32_t MaxFreeBuffers = 32;

		AudioBufferPool() = default;
		~AudioBufferPool();
		AudioBufferPool(const AudioBufferPool&) = delete;
		AudioBufferPool& operator=(const AudioBufferPool&) = delete;

		// Fills Out with a buffer of at least Frames * Channels samples; with bExact only an exact capacity is reused.
		Result Acquire(AudioBufferPtr& Out, uint32_t Frames, uint32_t Channels, uint32_t Rate, bool bExact);
		// Frees every buffer in the free list.
		void Clear();
		uint32_t GetFreeCount() const;

	private:
		void Release(AudioBuffer* Buffer);
		void Unlink(AudioBuffer* Buffer);
		static void Destroy(AudioBuffer* Buffer);

		AudioBuffer* Oldest = nullptr;
		AudioBuffer* Newest = nullptr;
		uint32_t FreeCount = 0;
		mutable std::mutex Mutex;
	};

	// The engine's pool: start-up creates it after the name table, shutdown destroys it after every buffer is back.
	inline EngineGlobal<AudioBufferPool> GAudioBufferPool;
} // namespace aumbra
