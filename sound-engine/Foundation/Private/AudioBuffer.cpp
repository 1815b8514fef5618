#include "AudioBuffer.h"

#include "MathUtils.h"

#include <algorithm>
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
					std::lock_guard Lock(Mutex);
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
					std::lock_guard Lock(Mutex);
					if (BlockBytes == 0)
					{
						BlockBytes = Bytes;
						Free.reserve(MaxKept);
					}
					if (Bytes == BlockBytes && Free.size() < MaxKept)
					{
						Free.push_back(Block);
						return;
					}
				}
				::operator delete(Block);
			}

		private:
			static constexpr size_t MaxKept = 4096;
			std::mutex Mutex;
			std::vector<void*> Free;
			size_t BlockBytes = 0;
		};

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

	AudioBuffer::~AudioBuffer()
	{
		Samples = nullptr;
		FrameCount = 0;
		Capacity = 0;
		ChannelCount = 2;
		SampleRate = 44100;
		ReadPosition = 0.0f;
	}

	void AudioBuffer::Attach(float* Memory, uint32_t FramesPerChannel, uint32_t Channels, uint32_t Rate)
	{
		Samples = Memory;
		Capacity = FramesPerChannel * Channels;
		ChannelCount = Channels;
		SampleRate = Rate;
	}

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
		return SetFrameCount(Frames);
	}

	void AudioBuffer::Scale(float Factor)
	{
		if (Factor == 1.0f || ChannelCount == 0 || Samples == nullptr)
		{
			return;
		}
		const float Unread = static_cast<float>(FrameCount) - ReadPosition;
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

	float AudioBuffer::ClipToDecibels(float LimitDecibels)
	{
		if (LimitDecibels == 0.0f)
		{
			return 0.0f;
		}
		const float Gain = DecibelsToGain(LimitDecibels);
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

	AudioBufferPool::~AudioBufferPool()
	{
		Clear();
	}

	uint32_t AudioBufferPool::GetFreeCount() const
	{
		std::lock_guard Lock(Mutex);
		return FreeCount;
	}

	void AudioBufferPool::Unlink(AudioBuffer* Buffer)
	{
		(Buffer->PoolPrev != nullptr ? Buffer->PoolPrev->PoolNext : Oldest) = Buffer->PoolNext;
		(Buffer->PoolNext != nullptr ? Buffer->PoolNext->PoolPrev : Newest) = Buffer->PoolPrev;
		Buffer->PoolPrev = nullptr;
		Buffer->PoolNext = nullptr;
		--FreeCount;
	}

	void AudioBufferPool::Destroy(AudioBuffer* Buffer)
	{
		std::free(Buffer->Samples);
		delete Buffer;
	}

	Result AudioBufferPool::Acquire(AudioBufferPtr& Out, uint32_t Frames, uint32_t Channels, uint32_t Rate, bool bExact)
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
		AudioBuffer* Buffer = nullptr;
		{
			std::lock_guard Lock(Mutex);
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
				float* Memory = Buffer != nullptr
				                    ? static_cast<float*>(std::malloc(sizeof(float) * std::max<uint64_t>(Need, 1)))
				                    : nullptr;
				if (Memory == nullptr)
				{
					delete Buffer;
					return ResultNoMemory;
				}
				Buffer->Attach(Memory, Frames, Channels, Rate);
			}
		}
		Out = AudioBufferPtr(Buffer, [this](AudioBuffer* Released) { Release(Released); },
		                     ControlBlockAllocator<AudioBuffer>());
		return 0;
	}

	void AudioBufferPool::Release(AudioBuffer* Buffer)
	{
		if (Buffer == nullptr)
		{
			return;
		}
		std::lock_guard Lock(Mutex);
		Buffer->Reset();
		Buffer->PoolPrev = Newest;
		Buffer->PoolNext = nullptr;
		(Newest != nullptr ? Newest->PoolNext : Oldest) = Buffer;
		Newest = Buffer;
		++FreeCount;
		if (FreeCount > MaxFreeBuffers)
		{
			AudioBuffer* Dropped = Oldest;
			Unlink(Dropped);
			Destroy(Dropped);
		}
	}

	void AudioBufferPool::Clear()
	{
		std::lock_guard Lock(Mutex);
		while (Oldest != nullptr)
		{
			AudioBuffer* Dropped = Oldest;
			Unlink(Dropped);
			Destroy(Dropped);
		}
	}
} // namespace aumbra
