#pragma once

#include "Globals.h"
#include "Results.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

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

		// Makes Count more buffers of exactly Frames x Channels samples (and the shared pointers' bookkeeping for
		// them) now, and keeps that many of the size beyond the limit on free buffers until Unreserve. A voice
		// reserves the most blocks it can hold at once when its source is made, so that a rare block with more of
		// them in flight than ever before finds them in the pool instead of on the heap. 0x80070002 for 0
		// channels, 0x80030004 without memory (nothing is kept then).
		Result Reserve(uint32_t Frames, uint32_t Channels, uint32_t Count);
		// Gives back a reservation; free buffers beyond the limit are freed at once.
		void Unreserve(uint32_t Frames, uint32_t Channels, uint32_t Count);
		// Buffers of exactly that many samples kept by reservations.
		uint32_t GetReservedCount(uint32_t Samples) const;

		// Called on the locking thread before every lock the pools take, for checks that a thread takes none;
		// none by default.
		using LockObserver = void (*)();
		static void SetLockObserver(LockObserver Observer);

	private:
		// The reservations of one capacity and how many free buffers of that capacity the list holds.
		struct SizeReservation
		{
			uint32_t Capacity = 0;
			uint32_t Reserved = 0;
			uint32_t Free = 0;
		};

		void Release(AudioBuffer* Buffer);
		void Link(AudioBuffer* Buffer);
		void Unlink(AudioBuffer* Buffer);
		// Frees the oldest free buffers that no reservation keeps while more than the limit of them are free.
		void Trim();
		SizeReservation* FindReservation(uint32_t Capacity);
		void CountFree(uint32_t Capacity, int Change);
		void Wrap(AudioBuffer* Buffer, AudioBufferPtr& Out);
		static void Destroy(AudioBuffer* Buffer);

		AudioBuffer* Oldest = nullptr;
		AudioBuffer* Newest = nullptr;
		uint32_t FreeCount = 0;
		// Free buffers that reservations keep: the sum over sizes of the smaller of free and reserved.
		uint32_t KeptFree = 0;
		// Few sizes; changed only by Reserve and Unreserve, so the render path never grows it.
		std::vector<SizeReservation> Reservations;
		mutable std::mutex Mutex;
	};

	// One reservation in the engine's pool, given back when it is reset or destroyed.
	class AudioBufferReservation
	{
	public:
		AudioBufferReservation() = default;
		~AudioBufferReservation() { Reset(); }
		AudioBufferReservation(const AudioBufferReservation&) = delete;
		AudioBufferReservation& operator=(const AudioBufferReservation&) = delete;

		// Replaces what it held by Count buffers of Frames x Channels from the pool (none without a pool).
		Result Make(AudioBufferPool* Pool, uint32_t Frames, uint32_t Channels, uint32_t Count);
		void Reset();
		uint32_t GetCount() const { return Count; }

	private:
		AudioBufferPool* Pool = nullptr;
		uint32_t Frames = 0;
		uint32_t Channels = 0;
		uint32_t Count = 0;
	};

	// The engine's pool: start-up creates it after the name table, shutdown destroys it after every buffer is back.
	inline EngineGlobal<AudioBufferPool> GAudioBufferPool;
} // namespace aumbra
