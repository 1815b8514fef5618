/*
 * Holds float audio one channel after another and recycles the buffers through a pool. Acquire
 * takes a free buffer or makes one, and wraps it in a shared pointer whose deleter calls Release,
 * which puts it back in the pool's list. Free buffers are linked from oldest to newest under the
 * pool's mutex, and Trim drops surplus ones from the old end, sparing those covered by a
 * reservation. The pointers' control blocks are recycled in a store of their own. As the deleter
 * keeps a plain pointer to the pool, the pool must outlive the buffers it handed out.
 */
#include "AudioBuffer.h"

#include "MathUtils.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace aumbra
{
	namespace
	{
		constexpr Result ResultNoMemory = 0x80030004;
		constexpr Result ResultFrameCountTooLarge = 0x80030005;
		constexpr Result ResultFrameCountsDiffer = 0x80070001;
		constexpr Result ResultNoChannels = 0x80070002;
		constexpr Result ResultChannelCountsDiffer = 0x80070002;

		std::atomic<AudioBufferPool::LockObserver> InstalledLockObserver{nullptr};

		// Every lock of the pool's and the control blocks' mutexes, told to the observer first.
		class PoolLock
		{
		public:
			// The comma expression runs Note before the guard locks, so the observer is called
			// before any wait and without this mutex held.
			explicit PoolLock(std::mutex& Mutex)
			    : Guard((Note(), Mutex))
			{
			}

		private:
			static void Note()
			{
				if (const AudioBufferPool::LockObserver Observer = InstalledLockObserver.load(std::memory_order_acquire))
				{
					Observer();
				}
			}
			std::lock_guard<std::mutex> Guard;
		};

		// The control blocks of the pool's shared pointers, kept when released and handed out again, so that a
		// warmed-up pool gives out buffers without touching the heap. Every block has the one size of the
		// pointer's control block; the store is never destroyed, as buffers may be released during exit.
		class ControlBlockStore
		{
		public:
			static ControlBlockStore& Get()
			{
				static ControlBlockStore* Store = new ControlBlockStore;
				return *Store;
			}
			void* Take(size_t Bytes)
			{
				{
					PoolLock Lock(Mutex);
					// BlockBytes is 0 until a first block has come back, so requests before that
					// go to the heap, as do those of another size.
					if (Bytes == BlockBytes && !Free.empty())
					{
						void* Block = Free.back();
						Free.pop_back();
						return Block;
					}
				}
				return ::operator new(Bytes);
			}
			void Give(void* Block, size_t Bytes)
			{
				{
					PoolLock Lock(Mutex);
					// The first block returned fixes the size for good; blocks of other sizes are
					// simply deleted.
					if (BlockBytes == 0)
					{
						BlockBytes = Bytes;
						// Room for the full limit is set aside here and in Grow, so that push_back
						// does not allocate when a buffer is released.
						Free.reserve(MaxKept + Reserved);
					}
					if (Bytes == BlockBytes && Free.size() < MaxKept + Reserved)
					{
						Free.push_back(Block);
						return;
					}
				}
				::operator delete(Block);
			}
			bool KnowsBlockSize()
			{
				PoolLock Lock(Mutex);
				return BlockBytes != 0;
			}
			// Count more blocks, made now; a reservation's are kept beyond the usual limit. The pool makes one with
			// every buffer it makes, so that a recycled buffer always finds one.
			void Grow(size_t Count, bool bReserved)
			{
				PoolLock Lock(Mutex);
				// Without a known size nothing is made and no reservation is counted, which is why
				// AudioBufferPool::Reserve makes sure of the size first.
				if (BlockBytes == 0)
				{
					return;
				}
				// Raises the limit for reservations only: with 10 reserved, up to 4106 blocks are
				// kept.
				Reserved += bReserved ? Count : 0;
				Free.reserve(MaxKept + Reserved);
				for (size_t Index = 0; Index < Count && Free.size() < MaxKept + Reserved; ++Index)
				{
					Free.push_back(::operator new(BlockBytes));
				}
			}
			void Shrink(size_t Count)
			{
				PoolLock Lock(Mutex);
				// Clamped, as an unsigned count would wrap around if more were given back than was
				// reserved.
				Reserved -= std::min(Count, Reserved);
				while (Free.size() > MaxKept + Reserved)
				{
					::operator delete(Free.back());
					Free.pop_back();
				}
			}

		private:
			static constexpr size_t MaxKept = 4096;
			std::mutex Mutex;
			std::vector<void*> Free;
			size_t BlockBytes = 0;
			size_t Reserved = 0;
		};

		// A shared pointer rebinds this to its internal control block type through the converting
		// constructor. It has no state and all instances compare equal, because a block taken
		// through one may be returned through another.
		template <typename T>
		struct ControlBlockAllocator
		{
			using value_type = T;
			ControlBlockAllocator() = default;
			template <typename U>
			ControlBlockAllocator(const ControlBlockAllocator<U>&)
			{
			}
			T* allocate(size_t Count) { return static_cast<T*>(ControlBlockStore::Get().Take(Count * sizeof(T))); }
			void deallocate(T* Block, size_t Count) { ControlBlockStore::Get().Give(Block, Count * sizeof(T)); }
			template <typename U>
			bool operator==(const ControlBlockAllocator<U>&) const
			{
				return true;
			}
		};
	} // namespace

	// Does not free the samples; AudioBufferPool::Destroy does that before it deletes the buffer.
	AudioBuffer::~AudioBuffer()
	{
		Samples = nullptr;
		FrameCount = 0;
		Capacity = 0;
		ChannelCount = 2;
		SampleRate = 44100;
		ReadPosition = 0.0f;
	}

	// Capacity counts samples over all channels: 512 frames of 2 channels make 1024. The product
	// must fit 32 bits, which Acquire and Reserve check beforehand.
	void AudioBuffer::Attach(float* Memory, uint32_t FramesPerChannel, uint32_t Channels, uint32_t Rate)
	{
		Samples = Memory;
		Capacity = FramesPerChannel * Channels;
		ChannelCount = Channels;
		SampleRate = Rate;
	}

	// Leaves the samples alone, so a recycled buffer still holds old audio until it is written or
	// cleared.
	Result AudioBuffer::Reset()
	{
		FrameCount = 0;
		ReadPosition = 0.0f;
		return 0;
	}

	float* AudioBuffer::GetChannelData(uint32_t Channel) const
	{
		if (Channel >= ChannelCount || Samples == nullptr)
		{
			return nullptr;
		}
		// With 512 frames per channel, channel 1 starts at sample 512. The spacing follows the
		// capacity and not FrameCount.
		return Samples + static_cast<size_t>(Channel) * GetFramesPerChannel();
	}

	Result AudioBuffer::Advance(float Frames)
	{
		ReadPosition += Frames;
		if (ReadPosition > static_cast<float>(FrameCount))
		{
			ReadPosition = static_cast<float>(FrameCount);
		}
		return 0;
	}

	Result AudioBuffer::SetFrameCount(uint32_t Frames)
	{
		ReadPosition = 0.0f;
		// A count beyond the capacity is refused but stored clamped, so that nothing later reads past a channel.
		const uint32_t PerChannel = GetFramesPerChannel();
		FrameCount = std::min(Frames, PerChannel);
		return Frames > PerChannel ? ResultFrameCountTooLarge : 0;
	}

	Result AudioBuffer::ClearFrames(uint32_t Frames)
	{
		const uint32_t PerChannel = GetFramesPerChannel();
		const uint32_t Count = std::min(Frames, PerChannel);
		if (Samples != nullptr && Count > 0)
		{
			for (uint32_t Channel = 0; Channel < ChannelCount; ++Channel)
			{
				std::memset(GetChannelData(Channel), 0, sizeof(float) * Count);
			}
		}
		// Gets the count as asked, not the clamped one, so that a request beyond the capacity is
		// still reported after clearing what fits.
		return SetFrameCount(Frames);
	}

	void AudioBuffer::Scale(float Factor)
	{
		if (Factor == 1.0f || ChannelCount == 0 || Samples == nullptr)
		{
			return;
		}
		const float Unread = static_cast<float>(FrameCount) - ReadPosition;
		// Written as a negation so that a NaN is turned away too; converting one to an integer is
		// undefined.
		if (!(Unread >= 1.0f))
		{
			return;
		}
		const uint32_t Count = std::min(static_cast<uint32_t>(Unread), GetFramesPerChannel());
		for (uint32_t Channel = 0; Channel < ChannelCount; ++Channel)
		{
			float* Data = GetChannelData(Channel);
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				Data[Index] *= Factor;
			}
		}
	}

	// The sum of squares over all channels, divided by the frames and not by the channels: two
	// channels at a constant 0.5 give 0.25 + 0.25 = 0.5. The read position plays no part.
	float AudioBuffer::GetPower() const
	{
		if (ChannelCount == 0 || FrameCount == 0 || Samples == nullptr)
		{
			return 0.0f;
		}
		const uint32_t Count = std::min(FrameCount, GetFramesPerChannel());
		float Sum = 0.0f;
		for (uint32_t Channel = 0; Channel < ChannelCount; ++Channel)
		{
			const float* Data = GetChannelData(Channel);
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				Sum += Data[Index] * Data[Index];
			}
		}
		return Sum / static_cast<float>(FrameCount);
	}

	// Limits the unread samples to plus or minus the gain and returns that gain, even if there was
	// nothing to clip. A limit of exactly 0 means no clipping and returns 0.
	float AudioBuffer::ClipToDecibels(float LimitDecibels)
	{
		if (LimitDecibels == 0.0f)
		{
			return 0.0f;
		}
		const float Gain = DecibelsToGain(LimitDecibels);
		// Rounds down, so a read position of 10.7 includes frame 10, which is partly unread.
		const uint32_t First = static_cast<uint32_t>(std::max(ReadPosition, 0.0f));
		const uint32_t End = std::min(FrameCount, GetFramesPerChannel());
		if (Samples == nullptr || First >= End)
		{
			return Gain;
		}
		for (uint32_t Channel = 0; Channel < ChannelCount; ++Channel)
		{
			float* Data = GetChannelData(Channel);
			for (uint32_t Index = First; Index < End; ++Index)
			{
				Data[Index] = std::clamp(Data[Index], -Gain, Gain);
			}
		}
		return Gain;
	}

	// Mixes from frame 0, without clipping and regardless of either read position. The frame
	// counts are compared first, so two empty buffers succeed even if their channels differ.
	Result AudioBuffer::Add(const AudioBuffer& Other)
	{
		if (FrameCount != Other.FrameCount)
		{
			return ResultFrameCountsDiffer;
		}
		if (FrameCount == 0)
		{
			return 0;
		}
		if (ChannelCount != Other.ChannelCount)
		{
			return ResultChannelCountsDiffer;
		}
		if (Samples == nullptr || Other.Samples == nullptr)
		{
			return 0;
		}
		// Never past either buffer's storage.
		const uint32_t Frames = std::min({FrameCount, GetFramesPerChannel(), Other.GetFramesPerChannel()});
		for (uint32_t Channel = 0; Channel < ChannelCount; ++Channel)
		{
			float* Into = GetChannelData(Channel);
			const float* From = Other.GetChannelData(Channel);
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				Into[Frame] += From[Frame];
			}
		}
		return 0;
	}

	// One observer serves all pools and the control block store; null turns it off. Release here
	// pairs with the acquire in Note, so a thread that sees the observer also sees what was
	// written before it was installed.
	void AudioBufferPool::SetLockObserver(LockObserver Observer)
	{
		InstalledLockObserver.store(Observer, std::memory_order_release);
	}

	AudioBufferPool::~AudioBufferPool()
	{
		Clear();
	}

	uint32_t AudioBufferPool::GetFreeCount() const
	{
		PoolLock Lock(Mutex);
		return FreeCount;
	}

	// Reservations go by the total of samples, not the shape: 512 frames of 2 channels and 1024 of
	// 1 share one.
	uint32_t AudioBufferPool::GetReservedCount(uint32_t Samples) const
	{
		PoolLock Lock(Mutex);
		for (const SizeReservation& Each : Reservations)
		{
			if (Each.Capacity == Samples)
			{
				return Each.Reserved;
			}
		}
		return 0;
	}

	// Call with the mutex held. The result points into the vector, so adding or erasing a
	// reservation invalidates it.
	AudioBufferPool::SizeReservation* AudioBufferPool::FindReservation(uint32_t Capacity)
	{
		for (SizeReservation& Each : Reservations)
		{
			if (Each.Capacity == Capacity)
			{
				return &Each;
			}
		}
		return nullptr;
	}

	// Keeps KeptFree equal to the sum of min(Free, Reserved) over the reservations, by taking out
	// the size's old share and adding the new one. With 4 reserved, going from 3 free to 4 adds
	// one, and from 4 to 5 adds nothing.
	void AudioBufferPool::CountFree(uint32_t Capacity, int Change)
	{
		FreeCount = uint32_t(int64_t(FreeCount) + Change);
		if (SizeReservation* Size = FindReservation(Capacity))
		{
			const uint32_t Before = std::min(Size->Free, Size->Reserved);
			Size->Free = uint32_t(int64_t(Size->Free) + Change);
			KeptFree = KeptFree - Before + std::min(Size->Free, Size->Reserved);
		}
	}

	// Appends at the newest end; in an empty list the buffer becomes Oldest as well. The mutex
	// must be held.
	void AudioBufferPool::Link(AudioBuffer* Buffer)
	{
		Buffer->PoolPrev = Newest;
		Buffer->PoolNext = nullptr;
		(Newest != nullptr ? Newest->PoolNext : Oldest) = Buffer;
		Newest = Buffer;
		CountFree(Buffer->Capacity, 1);
	}

	// The buffer must be in the list: with both links null it is taken for the sole entry, and
	// Oldest and Newest are emptied.
	void AudioBufferPool::Unlink(AudioBuffer* Buffer)
	{
		(Buffer->PoolPrev != nullptr ? Buffer->PoolPrev->PoolNext : Oldest) = Buffer->PoolNext;
		(Buffer->PoolNext != nullptr ? Buffer->PoolNext->PoolPrev : Newest) = Buffer->PoolPrev;
		Buffer->PoolPrev = nullptr;
		Buffer->PoolNext = nullptr;
		CountFree(Buffer->Capacity, -1);
	}

	void AudioBufferPool::Destroy(AudioBuffer* Buffer)
	{
		std::free(Buffer->Samples);
		delete Buffer;
	}

	void AudioBufferPool::Wrap(AudioBuffer* Buffer, AudioBufferPtr& Out)
	{
		Out = AudioBufferPtr(Buffer, [this](AudioBuffer* Released) { Release(Released); },
		                     ControlBlockAllocator<AudioBuffer>());
	}

	// Picks the smallest free buffer that is large enough, the oldest among equals, and makes a
	// new one if none fits. For 500 frames of 2 channels, a free capacity of 1001 is passed over
	// because it does not divide evenly, while 1200 serves with 600 frames per channel, unless
	// bExact demands 1000.
	Result AudioBufferPool::Acquire(AudioBufferPtr& Out, uint32_t Frames, uint32_t Channels, uint32_t Rate, bool bExact)
	{
		if (Channels == 0)
		{
			return ResultNoChannels;
		}
		const uint64_t Need = static_cast<uint64_t>(Frames) * Channels;
		// Multiplied in 64 bits, because capacities are kept in 32: 2^31 frames of 2 channels
		// would otherwise wrap to 0.
		if (Need > UINT32_MAX)
		{
			return ResultNoMemory;
		}
		AudioBuffer* Buffer = nullptr;
		bool bMade = false;
		{
			PoolLock Lock(Mutex);
			AudioBuffer* Best = nullptr;
			for (AudioBuffer* Candidate = Oldest; Candidate != nullptr; Candidate = Candidate->PoolNext)
			{
				const uint32_t Capacity = Candidate->Capacity;
				if (Capacity % Channels != 0 || Capacity < Need)
				{
					continue;
				}
				if (Capacity == Need)
				{
					Best = Candidate;
					break;
				}
				if (Best == nullptr || Capacity < Best->Capacity)
				{
					Best = Candidate;
				}
			}
			if (Best != nullptr && (!bExact || Best->Capacity == Need))
			{
				Unlink(Best);
				Best->ChannelCount = Channels;
				Best->SampleRate = Rate;
				Buffer = Best;
			}
			else
			{
				Buffer = new (std::nothrow) AudioBuffer();
				// At least one sample is asked for, as malloc may return null for zero bytes and
				// that would look like a failure.
				float* Memory = Buffer != nullptr
				                    ? static_cast<float*>(std::malloc(sizeof(float) * std::max<uint64_t>(Need, 1)))
				                    : nullptr;
				if (Memory == nullptr)
				{
					delete Buffer;
					return ResultNoMemory;
				}
				Buffer->Attach(Memory, Frames, Channels, Rate);
				bMade = true;
			}
		}
		if (bMade)
		{
			// Done after the pool's lock is released, and only for new buffers; a recycled one had
			// its block added when it was made.
			ControlBlockStore::Get().Grow(1, false);
		}
		// Must stay outside the lock: if Out still holds a buffer, the assignment may release it,
		// and Release locks the same mutex.
		Wrap(Buffer, Out);
		return 0;
	}

	void AudioBufferPool::Release(AudioBuffer* Buffer)
	{
		if (Buffer == nullptr)
		{
			return;
		}
		PoolLock Lock(Mutex);
		Buffer->Reset();
		Link(Buffer);
		Trim();
	}

	// The limit applies to free buffers beyond those reserved. Unlink updates the counts in each
	// round, so the loop stops as soon as enough are gone. The mutex must be held.
	void AudioBufferPool::Trim()
	{
		AudioBuffer* Candidate = Oldest;
		while (FreeCount - KeptFree > MaxFreeBuffers && Candidate != nullptr)
		{
			// Read first, as Unlink clears the links and Destroy frees the buffer.
			AudioBuffer* Next = Candidate->PoolNext;
			const SizeReservation* Size = FindReservation(Candidate->Capacity);
			if (Size == nullptr || Size->Free > Size->Reserved)
			{
				Unlink(Candidate);
				Destroy(Candidate);
			}
			Candidate = Next;
		}
	}

	// All or nothing: the buffers are made before the pool is touched, so a failed allocation only
	// has to destroy those already made.
	Result AudioBufferPool::Reserve(uint32_t Frames, uint32_t Channels, uint32_t Count)
	{
		if (Channels == 0)
		{
			return ResultNoChannels;
		}
		const uint64_t Need = static_cast<uint64_t>(Frames) * Channels;
		if (Need > UINT32_MAX)
		{
			return ResultNoMemory;
		}
		if (Count == 0)
		{
			return 0;
		}
		std::vector<AudioBuffer*> Made;
		Made.reserve(Count);
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			AudioBuffer* Buffer = new (std::nothrow) AudioBuffer();
			float* Memory =
			    Buffer != nullptr ? static_cast<float*>(std::malloc(sizeof(float) * std::max<uint64_t>(Need, 1))) : nullptr;
			if (Memory == nullptr)
			{
				delete Buffer;
				for (AudioBuffer* Each : Made)
				{
					Destroy(Each);
				}
				return ResultNoMemory;
			}
			Buffer->Attach(Memory, Frames, Channels, 44100);
			Made.push_back(Buffer);
		}
		{
			PoolLock Lock(Mutex);
			SizeReservation* Size = FindReservation(uint32_t(Need));
			if (Size == nullptr)
			{
				Reservations.push_back({uint32_t(Need), 0, 0});
				Size = &Reservations.back();
				// Free buffers of that size already in the list count towards the reservation.
				for (AudioBuffer* Each = Oldest; Each != nullptr; Each = Each->PoolNext)
				{
					Size->Free += Each->Capacity == Need ? 1 : 0;
				}
			}
			// Accounts for the raised reservation alone; Link then counts the new buffers. With 1
			// free buffer, none reserved and a Count of 3, KeptFree first grows by 1 and ends at
			// 3, with 4 free.
			const uint32_t Before = std::min(Size->Free, Size->Reserved);
			Size->Reserved += Count;
			KeptFree = KeptFree - Before + std::min(Size->Free, Size->Reserved);
			for (AudioBuffer* Each : Made)
			{
				Link(Each);
			}
		}
		// The shared pointers' control blocks have one size, learnt from the first buffer handed out.
		if (!ControlBlockStore::Get().KnowsBlockSize())
		{
			// Goes out of scope at once, and the return of its control block teaches the store the
			// size. This has to happen before Grow.
			AudioBufferPtr Probe;
			Acquire(Probe, Frames, Channels, 44100, true);
		}
		ControlBlockStore::Get().Grow(Count, true);
		return 0;
	}

	// Frames times Channels and Count should match an earlier Reserve. Buffers are not freed for
	// it directly; they lose their protection, and Trim drops what then exceeds the limit.
	void AudioBufferPool::Unreserve(uint32_t Frames, uint32_t Channels, uint32_t Count)
	{
		const uint64_t Need = static_cast<uint64_t>(Frames) * Channels;
		if (Count == 0 || Channels == 0 || Need > UINT32_MAX)
		{
			return;
		}
		{
			PoolLock Lock(Mutex);
			SizeReservation* Size = FindReservation(uint32_t(Need));
			if (Size == nullptr)
			{
				return;
			}
			const uint32_t Before = std::min(Size->Free, Size->Reserved);
			Size->Reserved -= std::min(Count, Size->Reserved);
			KeptFree = KeptFree - Before + std::min(Size->Free, Size->Reserved);
			if (Size->Reserved == 0)
			{
				// Its share of KeptFree is already 0 here, so the entry can go without further
				// counting. Size is invalid afterwards.
				Reservations.erase(Reservations.begin() + (Size - Reservations.data()));
			}
			Trim();
		}
		ControlBlockStore::Get().Shrink(Count);
	}

	// Frees only buffers in the list; those handed out are not in it and come back through
	// Release.
	void AudioBufferPool::Clear()
	{
		PoolLock Lock(Mutex);
		while (Oldest != nullptr)
		{
			AudioBuffer* Dropped = Oldest;
			Unlink(Dropped);
			Destroy(Dropped);
		}
	}

	// Gives back what it held before, so on failure the object is left empty, not with its old
	// reservation. No pool or a zero count succeeds and reserves nothing.
	Result AudioBufferReservation::Make(AudioBufferPool* InPool, uint32_t InFrames, uint32_t InChannels, uint32_t InCount)
	{
		Reset();
		if (InPool == nullptr || InCount == 0)
		{
			return 0;
		}
		if (const Result Made = InPool->Reserve(InFrames, InChannels, InCount); Made != 0)
		{
			return Made;
		}
		Pool = InPool;
		Frames = InFrames;
		Channels = InChannels;
		Count = InCount;
		return 0;
	}

	void AudioBufferReservation::Reset()
	{
		if (Pool != nullptr)
		{
			Pool->Unreserve(Frames, Channels, Count);
		}
		// A null Pool marks the reservation as given back, so a second Reset does nothing.
		Pool = nullptr;
		Count = 0;
	}
} // namespace aumbra
