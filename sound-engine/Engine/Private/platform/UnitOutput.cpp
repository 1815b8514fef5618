/*
 * Turns mixed blocks into sound on an audio unit. Scenes sum their blocks into one pending block;
 * the end of a render pass converts it to the device rate if needed, queues it and clips it, and
 * the unit's render callback copies the queue into the device buffers. UnitOutput's mutex guards
 * the queue and the pause and fade flags, and the callback only tries that lock, playing silence
 * when it is held. Played blocks travel from Blocks through Consumed to Retired, so their buffers
 * are given up outside the lock. Configure must come first, because it sets the formats and starts
 * the unit.
 */
#include "platform/UnitOutput.h"

#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "ObjectDatabase.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace aumbra
{
	namespace
	{
		constexpr float HalfPi = 1.5707964f;

		// Answers null when the database, the output description or the key is absent, so callers
		// test only the result.
		const PropertyValue* OutputSettingsChild(uint32_t Key)
		{
			const ObjectDatabase* Database = GObjectDatabase.Get();
			const ObjectDescription* Description = Database ? Database->FindOutputDescription() : nullptr;
			return Description ? Description->FindKey(Key) : nullptr;
		}

		void LogUnitError(const char* Operation, int Line, UnitStatus Status)
		{
			LogEngineError(Operation, Line, "Error with the output unit : %d", int(Status));
		}
	} // namespace

	Result OutputEndpoint::Configure(const DriverParameters& Parameters)
	{
		MixFormat.SampleRate = Parameters.MixingRateAgain;
		MixFormat.Frames = Parameters.FramesPerUpdate;
		// The channel count is not set here; ConfigureChannels fills it in once the device has
		// accepted a stream.
		MixFormat.BitsPerSample = 32;
		return 0;
	}

	Result OutputEndpoint::Poll()
	{
		RefreshDescription(Key::OutputList);
		return 0;
	}

	Result OutputEndpoint::HasRoom()
	{
		const uint32_t Free = GetFreeFrames();
		if (Converter)
		{
			return Converter->CanRender(Free, DeviceFormat.SampleRate, 1.0f) ? OutputResult::NotNow
			                                                                 : OutputResult::RenderAnother;
		}
		// One free frame is enough to ask for a whole block, so the queue may run past its
		// capacity by part of a block. GetFreeFrames and ReserveBlocks allow for that.
		return Free > 0 ? OutputResult::RenderAnother : OutputResult::NotNow;
	}

	uint32_t OutputEndpoint::ComputeCapacity(float /*Seconds*/, uint32_t /*Rate*/) const
	{
		return 0;
	}

	Result OutputEndpoint::SubmitBlock(const AudioBufferPtr& Block)
	{
		if (!Block)
		{
			return 0;
		}
		if (bHasPendingBlock && PendingBlock)
		{
			// Several scenes mix into one block; one of another shape is lost for this pass.
			PendingBlock->Add(*Block);
		}
		else
		{
			// The pointer is kept, not a copy of the samples, so later submissions in the pass are
			// added into the first submitter's buffer.
			PendingBlock = Block;
			bHasPendingBlock = true;
		}
		return 0;
	}

	// Moves the pass's block to the queue, directly when the rates match or through the converter
	// otherwise. The converter path has two steps, queueing the input and rendering the output,
	// and bConversionOwed remembers that the second is still due.
	void OutputEndpoint::CommitPendingBlock()
	{
		if (!Converter)
		{
			if (bHasPendingBlock)
			{
				AppendToQueue(PendingBlock);
				PendingBlock.reset();
				bHasPendingBlock = false;
			}
			return;
		}
		if (bHasPendingBlock)
		{
			Converter->Queue(PendingBlock, false);
			// Queued once: a pass that cannot get its conversion buffer retries the render, never the queueing.
			PendingBlock.reset();
			bHasPendingBlock = false;
			bConversionOwed = true;
		}
		if (!bConversionOwed)
		{
			return;
		}
		const uint32_t Channels = Converter->GetQueuedCount() > 0 ? MixFormat.Channels : 0;
		AudioBufferPtr Converted;
		// The buffer made by PrepareConversionBuffer is used first; the acquire below is the
		// fallback when that attempt got nothing.
		if (Channels != 0 && PreparedConversion)
		{
			Converted = std::move(PreparedConversion);
		}
		else if (AcquireConversionBuffer(Converted, Channels) != 0 || !Converted)
		{
			return;
		}
		Converted->SetChannelCount(Channels);
		if (Converter->Render(*Converted, MaxConvertedFrames, DeviceFormat.SampleRate, 1.0f) > 0)
		{
			AppendToQueue(Converted);
		}
		// Settled even when Render gave no frames; only a missing buffer leaves the conversion
		// owed to the next pass.
		bConversionOwed = false;
	}

	// A platform hook takes precedence over the global pool. With neither, the answer is
	// NotInitialised and Out is left alone.
	Result OutputEndpoint::AcquireConversionBuffer(AudioBufferPtr& Out, uint32_t Channels)
	{
		return Platform.AcquireBuffer
		           ? Platform.AcquireBuffer(Out, MaxConvertedFrames, Channels, DeviceFormat.SampleRate)
		           : (GAudioBufferPool ? GAudioBufferPool.Get()->Acquire(Out, MaxConvertedFrames, Channels,
		                                                                 DeviceFormat.SampleRate, false)
		                               : Results::NotInitialised);
	}

	// EndRenderPass calls this before it locks, so the usual acquire does not hold up the render
	// callback. A buffer left over from a pass that did not need it is kept for the next one.
	void OutputEndpoint::PrepareConversionBuffer()
	{
		if (Converter && !PreparedConversion && AcquireConversionBuffer(PreparedConversion, MixFormat.Channels) != 0)
		{
			PreparedConversion.reset();
		}
	}

	// The modifiers' result is added to the described level, starting from 0 when no level is
	// described. A described level of -1 and a modifier result of -2 give -3.
	float OutputEndpoint::GetClipLevel() const
	{
		float Level = 0.0f;
		const PropertyValue* Value = OutputSettingsChild(Key::ClipLevel);
		if (Value)
		{
			Value->GetFloat(Level);
		}
		if (Modifiers)
		{
			Level += Modifiers->Combine(Key::ClipLevel, 0, 0.0f);
		}
		return Level;
	}

	void OutputEndpoint::UpdateModifiers()
	{
		const std::shared_ptr<ParameterSource> Source = Parameters.lock();
		// The time step is the length of one mix block: 480 frames at 48000 are 0.01 seconds. The
		// rate test prevents a division by zero. Without a parameter source the modifiers keep
		// their last state.
		if (Modifiers && Source && MixFormat.SampleRate > 0)
		{
			Modifiers->Update(*Source, float(MixFormat.Frames) / float(MixFormat.SampleRate));
		}
	}

	// Rebuilds the modifier set and the list of parameter ids it depends on. When no item names a
	// variable or a switch, the set is dropped and GetClipLevel falls back to the plain described
	// level.
	void OutputEndpoint::OnDescriptionChanged()
	{
		std::vector<const PropertyValue*> Lists;
		const ObjectDescription* Description = Reference.Description.get();
		const PropertyValue* Settings = Description ? Description->FindKey(Key::Settings) : nullptr;
		const PropertyValue* List = Settings ? Settings->FindChild(Key::Modifiers) : nullptr;
		const PropertyArray* Items = nullptr;
		if (List && List->GetArray(Items) && Items && !Items->empty())
		{
			Lists.push_back(List);
		}
		WatchedParameters.clear();
		for (const PropertyValue* Each : Lists)
		{
			for (uint32_t Index = 0; const PropertyValue* Item = Each->GetItem(Index); ++Index)
			{
				const PropertyValue* ItemSettings = Item->FindChild(Key::Settings);
				const PropertyValue* Variable = ItemSettings ? ItemSettings->FindChild(Key::Variable) : nullptr;
				const PropertyValue* Switch = ItemSettings ? ItemSettings->FindChild(Key::Switch) : nullptr;
				uint32_t Id = 0;
				// The variable is tried first, so an item with both a variable and a switch adds
				// only the variable's id.
				if ((Variable && Variable->IsName() && Variable->GetUInt(Id)) ||
				    (Switch && Switch->IsName() && Switch->GetUInt(Id)))
				{
					WatchedParameters.push_back(Id);
				}
			}
		}
		if (WatchedParameters.empty())
		{
			Modifiers.reset();
			return;
		}
		if (Modifiers)
		{
			Modifiers->Build(Lists);
			return;
		}
		Modifiers = ModifierSet::Create(Lists);
	}

	// Only grows. Blocks are laid out again from slot 0 in queue order, which is why Head can be
	// reset: with 4 slots, Head 3 and Count 2, the blocks in slots 3 and 0 move to slots 0 and 1.
	void BlockRing::Reserve(size_t NewCapacity)
	{
		if (NewCapacity <= Slots.size())
		{
			return;
		}
		std::vector<AudioBufferPtr> Larger(NewCapacity);
		for (size_t Index = 0; Index < Count; ++Index)
		{
			Larger[Index] = std::move((*this)[Index]);
		}
		Slots = std::move(Larger);
		Head = 0;
	}

	// Takes the caller's pointer only on success. When the ring is full the argument stays intact,
	// and MoveFrontTo relies on this to keep its front block. With 4 slots, Head 3 and Count 2,
	// the new block lands in slot (3 + 2) % 4 = 1.
	bool BlockRing::PushBack(AudioBufferPtr& Block)
	{
		if (Full())
		{
			return false;
		}
		Slots[(Head + Count) % Slots.size()] = std::move(Block);
		++Count;
		return true;
	}

	// Passes the pointer on without allocating, which lets it run under the lock. If the target is
	// full, nothing changes in either ring.
	bool BlockRing::MoveFrontTo(BlockRing& Into)
	{
		if (Empty() || !Into.PushBack(Slots[Head]))
		{
			return false;
		}
		Head = (Head + 1) % Slots.size();
		--Count;
		return true;
	}

	void BlockRing::DropFront()
	{
		if (!Empty())
		{
			Slots[Head].reset();
			Head = (Head + 1) % Slots.size();
			--Count;
		}
	}

	// Lets go of the blocks but keeps the slots, so the ring can be filled again without
	// allocating.
	void BlockRing::Clear()
	{
		for (size_t Index = 0; Index < Count; ++Index)
		{
			(*this)[Index].reset();
		}
		Head = 0;
		Count = 0;
	}

	// Exchanges storage without touching a block, so EnsureRoomForBlock can put larger rings in
	// place in a short locked section.
	void BlockRing::Swap(BlockRing& Other) noexcept
	{
		Slots.swap(Other.Slots);
		std::swap(Head, Other.Head);
		std::swap(Count, Other.Count);
	}

	uint32_t QueuedOutput::QueuedFrames() const
	{
		// Summed in 64 bits and then clamped, so a long queue cannot wrap to a small number. Each
		// block's fraction is cut off, and a negative remainder counts as 0.
		uint64_t Sum = 0;
		for (size_t Index = 0; Index < Blocks.Size(); ++Index)
		{
			Sum += uint64_t(std::max(0.0f, Blocks[Index]->GetRemainingFrames()));
		}
		return uint32_t(std::min<uint64_t>(Sum, 0xFFFFFFFFu));
	}

	void QueuedOutput::AppendToQueue(const AudioBufferPtr& Block)
	{
		// The unit output makes room before it locks; a queue without a unit grows here.
		if (Blocks.Full())
		{
			Blocks.Reserve(Blocks.Capacity() * 2 + 4);
			Consumed.Reserve(Blocks.Capacity());
		}
		// PushBack moves from its argument, so it gets a copy and the caller keeps its own
		// pointer.
		AudioBufferPtr Queued = Block;
		Blocks.PushBack(Queued);
	}

	// Sizes the three rings alike, because a block may pass through each of them. A capacity of
	// 2049 frames with blocks of at least 512 gives 4 + 4 = 8 slots. A minimum of 0 is treated as
	// 1 to keep the division valid.
	void QueuedOutput::ReserveBlocks(uint32_t MinimumBlockFrames)
	{
		// Blocks are queued while any frame is free, so one more than the capacity holds, and partly played ones.
		const size_t Count = size_t(CapacityFrames / std::max<uint32_t>(1, MinimumBlockFrames)) + 4;
		Blocks.Reserve(Count);
		Consumed.Reserve(Count);
		Retired.Reserve(Count);
	}

	// Empties Consumed so that the callback can go on retiring blocks. Callers that hold a lock
	// call ReleaseRetired after they unlock, which keeps the release of buffers out of the locked
	// section.
	void QueuedOutput::TakeConsumed()
	{
		Retired.Reserve(Consumed.Capacity());
		while (Consumed.MoveFrontTo(Retired))
		{
		}
	}

	uint32_t QueuedOutput::GetFreeFrames() const
	{
		const uint32_t Queued = QueuedFrames();
		// The queue can hold more than its capacity, so the subtraction is guarded against
		// wrapping. With a capacity of 2049 and four blocks of 512, 1 frame is free; a fifth block
		// makes 2560 and the answer becomes 0.
		return Queued >= CapacityFrames ? 0 : CapacityFrames - Queued;
	}

	float QueuedOutput::GetQueuedDuration() const
	{
		return DeviceFormat.SampleRate ? float(QueuedFrames()) / float(DeviceFormat.SampleRate) : 0.0f;
	}

	// Twice the given duration plus one frame: 0.25 seconds at 48000 give 2 * 12000 + 1 = 24001.
	uint32_t QueuedOutput::ComputeCapacity(float Seconds, uint32_t Rate) const
	{
		return 2 * uint32_t(float(Rate) * Seconds) + 1;
	}

	// Skips frames from the front of the queue. With blocks of 100 and 400 frames left, discarding
	// 250 drops the first block and advances the second by 150, leaving 250. If the queue holds
	// less than asked for, it simply ends up empty. The caller does any locking.
	void QueuedOutput::DiscardQueued(uint32_t Frames)
	{
		const auto DropFront = [this] {
			if (!RetireFront())
			{
				// Consumed is full only if nobody took it for longer than the queue lasts: drop the block here,
				// off the render thread.
				Blocks.DropFront();
			}
		};
		while (Frames > 0 && !Blocks.Empty())
		{
			AudioBuffer& Block = *Blocks[0];
			const float Left = Block.GetRemainingFrames();
			// A block with nothing left costs none of the frames to discard.
			if (Left <= 0.0f)
			{
				DropFront();
			}
			else if (Left < float(Frames))
			{
				Frames -= uint32_t(Left);
				DropFront();
			}
			else
			{
				Block.Advance(float(Frames));
				if (Block.GetRemainingFrames() <= 0.0f)
				{
					DropFront();
				}
				Frames = 0;
			}
		}
	}

	void QueuedOutput::DiscardFrames(uint32_t Frames)
	{
		DiscardQueued(Frames);
		TakeConsumed();
		ReleaseRetired();
	}

	Result UnitOutput::Configure(const DriverParameters& Parameters)
	{
		const Result Base = OutputEndpoint::Configure(Parameters);
		if (Base != 0)
		{
			return Base;
		}
		// A preference of zero or less keeps the duration already set.
		if (Parameters.PreferredBufferMilliseconds > 0.0f)
		{
			BufferDuration = Parameters.PreferredBufferMilliseconds / 1000.0f;
		}
		// Provisional: DeviceUnitOutput::InitializeAudioUnit replaces this rate with one chosen
		// from the hardware. The sample size set below stays and goes into the stream format.
		DeviceFormat.SampleRate = Parameters.MixingRate;
		DeviceFormat.BitsPerSample = BytesPerSample * 8;
		return InitializeAudioUnit();
	}

	Result UnitOutput::Poll()
	{
		// A changed description rebuilds the modifiers, which allocates; only this thread reads them, so the
		// refresh needs no lock.
		OutputEndpoint::Poll();
		Result Answer = 0;
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			TakeConsumed();
			// While paused the callback takes nothing from the queue, so no further block is asked
			// for.
			Answer = bPaused ? OutputResult::NotNow : HasRoom();
		}
		ReleaseRetired();
		return Answer;
	}

	// Makes the coming AppendToQueue find a free slot without allocating under the lock. The need
	// is measured under the lock, the larger rings are allocated outside it, and the blocks are
	// moved over and the rings swapped under it. Between the two locked sections the callback can
	// only move blocks from Blocks to Consumed, and both new rings have space for that. With 8
	// slots and 7 blocks, the new size is 20.
	void UnitOutput::EnsureRoomForBlock()
	{
		size_t Needed = 0;
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			if (Blocks.Size() + 1 >= Blocks.Capacity())
			{
				Needed = Blocks.Capacity() * 2 + 4;
			}
		}
		if (Needed == 0)
		{
			return;
		}
		BlockRing LargerBlocks;
		BlockRing LargerConsumed;
		LargerBlocks.Reserve(Needed);
		LargerConsumed.Reserve(Needed);
		// Matches the new size of Consumed, so the Reserve in TakeConsumed has nothing to allocate
		// while the mutex is held.
		Retired.Reserve(Needed);
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			while (Blocks.MoveFrontTo(LargerBlocks))
			{
			}
			while (Consumed.MoveFrontTo(LargerConsumed))
			{
			}
			Blocks.Swap(LargerBlocks);
			Consumed.Swap(LargerConsumed);
		}
		// The old, now empty, storage is freed here, after the unlock.
	}

	// Ring growth and the conversion buffer come before the lock, and the release of played blocks
	// after it, because the callback plays silence for as long as the mutex is held.
	Result UnitOutput::EndRenderPass()
	{
		EnsureRoomForBlock();
		PrepareConversionBuffer();
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			CommitPendingBlock();
			if (!Blocks.Empty())
			{
				UpdateModifiers();
				Blocks.Back()->ClipToDecibels(GetClipLevel());
			}
			TakeConsumed();
		}
		ReleaseRetired();
		return 0;
	}

	// The mutex is not recursive, so locked code has to call the QueuedOutput version instead of
	// this one.
	float UnitOutput::GetQueuedDuration() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return QueuedOutput::GetQueuedDuration();
	}

	// Twice the IO duration, but never less than MinimumQueueSeconds, so a very short IO duration
	// still leaves a usable queue.
	uint32_t UnitOutput::ComputeCapacity(float Seconds, uint32_t Rate) const
	{
		return uint32_t(std::max(2.0f * Seconds, MinimumQueueSeconds) * float(Rate)) + 1;
	}

	void UnitOutput::DiscardFrames(uint32_t Frames)
	{
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			DiscardQueued(Frames);
			TakeConsumed();
		}
		ReleaseRetired();
	}

	bool UnitOutput::IsPaused() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return bPaused;
	}

	// The mutex is held across Unit->Start. If the unit runs its callback before Start returns,
	// the callback's try_lock fails and it plays silence, so neither side waits for the other.
	UnitStatus UnitOutput::StartUnit()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!Unit)
		{
			return UnitError::NotCreated;
		}
		bInUnitCall.store(true, std::memory_order_release);
		const UnitStatus Status = Unit->Start();
		bInUnitCall.store(false, std::memory_order_release);
		return Status;
	}

	// Holds the mutex across Unit->Stop just as StartUnit does; a callback still running then gets
	// silence rather than blocking the stop.
	UnitStatus UnitOutput::StopUnit()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!Unit)
		{
			return UnitError::NotCreated;
		}
		bInUnitCall.store(true, std::memory_order_release);
		const UnitStatus Status = Unit->Stop();
		bInUnitCall.store(false, std::memory_order_release);
		return Status;
	}

	// Locks the mutex itself, so it must be called without it. Does nothing when no unit was made.
	void UnitOutput::ReleaseAudioUnit()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!Unit)
		{
			return;
		}
		bInUnitCall.store(true, std::memory_order_release);
		// The sequence goes on after a failure, so the unit is always disposed of.
		if (const UnitStatus Status = Unit->Uninitialize())
		{
			LogUnitError("ReleaseAudioUnit", __LINE__, Status);
		}
		if (const UnitStatus Status = Unit->Dispose())
		{
			LogUnitError("ReleaseAudioUnit", __LINE__, Status);
		}
		bInUnitCall.store(false, std::memory_order_release);
	}

	// Only asks for a pause. The next FillBuffers fades its block out and then sets bPaused, so
	// the sound does not stop at full level.
	Result UnitOutput::Pause()
	{
		// Takes the mutex itself, so it has to come before the lock below.
		PrepareFadeGain();
		std::lock_guard<std::mutex> Lock(Mutex);
		bPauseAfterFade = true;
		bFadeOutPending = true;
		bFadeInPending = false;
		return 0;
	}

	// Takes effect at once and also cancels a pause whose fade-out has not been rendered yet. The
	// next block that FillBuffers copies is faded in.
	Result UnitOutput::Unpause()
	{
		PrepareFadeGain();
		std::lock_guard<std::mutex> Lock(Mutex);
		bPaused = false;
		// Mirrors bPaused for the branch of RenderCallback that did not get the mutex and so
		// cannot read bPaused.
		bPausedForRender.store(false, std::memory_order_release);
		bPauseAfterFade = false;
		bFadeOutPending = false;
		bFadeInPending = true;
		return 0;
	}

	Result UnitOutput::ConfigureChannels(int32_t Mode, uint32_t OrderCode)
	{
		if (Mode != LayoutStereo && Mode != LayoutSurround51)
		{
			return OutputResult::BadChannelMode;
		}
		const uint32_t Channels = Mode == LayoutSurround51 ? 6 : 2;
		// Both formats get the same count, since the conversion between them changes only the
		// rate.
		MixFormat.Channels = Channels;
		DeviceFormat.Channels = Channels;
		return Platform.Format && Platform.Format->Configure(Mode, OrderCode) ? 0 : OutputResult::BadChannelMode;
	}

	Result UnitOutput::SetChannelLayout(uint32_t OrderCode)
	{
		// Only order codes 2 and 3 have a layout tag; any other code is refused without asking the
		// unit.
		const uint32_t Tag = OrderCode == 2 ? ChannelLayoutTag51A : OrderCode == 3 ? ChannelLayoutTag51C : 0;
		if (Tag == 0 || !Unit || Unit->SetChannelLayout(Tag) != 0)
		{
			return OutputResult::ChannelLayoutRefused;
		}
		return 0;
	}

	// Runs on the unit's render thread, so it must not wait for the mutex. Reference is the
	// pointer given to SetRenderCallback.
	UnitStatus UnitOutput::RenderCallback(void* Reference, UnitBufferList& IoData)
	{
		UnitOutput* Output = static_cast<UnitOutput*>(Reference);
		if (!Output)
		{
			return 0;
		}
		if (Output->Mutex.try_lock())
		{
			Output->FillBuffers(IoData);
			Output->Mutex.unlock();
			return 0;
		}
		// The queue is held (or the owner may be waiting for this thread inside a unit call): the device gets
		// silence at once, late like a dry queue unless paused, where FillBuffers counts nothing either. Only this
		// thread counts, so the count needs no lock.
		for (uint32_t Index = 0; Index < IoData.Count; ++Index)
		{
			std::memset(IoData.Buffers[Index].Data, 0, IoData.Buffers[Index].ByteSize);
		}
		if (!Output->bPausedForRender.load(std::memory_order_acquire))
		{
			Output->Feed->Count(0, Output->CallbackFrames(IoData));
		}
		return 0;
	}

	// Frames in the first buffer, which stands for them all. A buffer of 2048 bytes with 1 channel
	// and 4 bytes per sample holds 512 frames. The zero tests protect both divisions.
	uint32_t UnitOutput::CallbackFrames(const UnitBufferList& IoData) const
	{
		if (IoData.Count == 0 || IoData.Buffers[0].Channels == 0 || BytesPerSample == 0)
		{
			return 0;
		}
		return (IoData.Buffers[0].ByteSize / IoData.Buffers[0].Channels) / BytesPerSample;
	}

	void UnitOutput::LimitPlayedFrames(uint64_t Frames)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		PlayLimit = Frames;
	}

	// Called with the mutex held. Fade flags are cleared only after ApplyBlockFade, which reads
	// the direction from them.
	void UnitOutput::FillBuffers(UnitBufferList& IoData)
	{
		if (IoData.Count == 0)
		{
			return;
		}
		const uint32_t Frames = CallbackFrames(IoData);
		if (bPaused)
		{
			for (uint32_t Index = 0; Index < IoData.Count; ++Index)
			{
				std::memset(IoData.Buffers[Index].Data, 0,
				            std::min<size_t>(size_t(Frames) * BytesPerSample, IoData.Buffers[Index].ByteSize));
			}
			return;
		}
		CopyFromQueue(IoData, Frames);
		if (bFadeOutPending)
		{
			ApplyBlockFade(IoData, Frames);
			bFadeOutPending = false;
			if (bPauseAfterFade)
			{
				// Set after the faded block is filled, so the next callback is the first one to be
				// silent throughout.
				bPaused = true;
				bPausedForRender.store(true, std::memory_order_release);
				bPauseAfterFade = false;
			}
		}
		else if (bFadeInPending)
		{
			ApplyBlockFade(IoData, Frames);
			bFadeInPending = false;
		}
	}

	std::vector<QueueFeedCounter::LateRun> QueueFeedCounter::GetLateRuns() const
	{
		// The run count goes on rising after the table is full, so it is cut to the number of
		// entries stored.
		const uint64_t Count = std::min<uint64_t>(GetLateRunCount(), RunsKept);
		return std::vector<LateRun>(Runs, Runs + Count);
	}

	// Dry frames stay pending until more frames are delivered, so silence after the last block is
	// never counted as late, and silence before the first block becomes the lead-in. Count(0,
	// 512), Count(512, 0), Count(100, 412) and Count(512, 0) give a lead-in of 512 and one late
	// run of 412 that began after 612 frames.
	void QueueFeedCounter::Count(uint64_t Delivered, uint64_t Dry)
	{
		if (Delivered > 0)
		{
			const uint64_t Before = Queued.load(std::memory_order_relaxed);
			if (PendingDry > 0 && Before > 0)
			{
				const uint64_t Index = RunCount.load(std::memory_order_relaxed);
				if (Index < RunsKept)
				{
					// Written before RunCount is released, so a reader that acquires the count
					// sees complete entries. Runs past the table are still counted, but their
					// details are not kept.
					Runs[Index] = {Before, PendingDry};
				}
				Late.fetch_add(PendingDry, std::memory_order_release);
				RunCount.store(Index + 1, std::memory_order_release);
			}
			else if (Before == 0)
			{
				LeadIn.store(PendingDry, std::memory_order_release);
			}
			PendingDry = 0;
			Queued.fetch_add(Delivered, std::memory_order_release);
		}
		// Added last, because within one callback the delivered frames come before the dry ones.
		PendingDry += Dry;
	}

	// Fills one buffer per channel, walking the queue once for each. Only the last channel
	// advances or retires blocks; the others leave the queue as they found it. The mutex must be
	// held.
	void UnitOutput::CopyFromQueue(UnitBufferList& IoData, uint32_t Frames)
	{
		if (Frames == 0)
		{
			return;
		}
		// Past the play limit the queue is left alone: zeros, never followed by a queued frame.
		const uint64_t Delivered = Feed->GetQueuedFrames();
		// The inner minimum stops the unsigned subtraction from wrapping once the limit is passed.
		// With a limit of 1000, 900 frames delivered and 512 requested, 100 are playable and 412
		// are filled with zeros.
		const uint32_t Playable = uint32_t(std::min<uint64_t>(Frames, PlayLimit - std::min(PlayLimit, Delivered)));
		if (Playable < Frames)
		{
			for (uint32_t Index = 0; Index < IoData.Count; ++Index)
			{
				const size_t Samples = std::min<size_t>(Frames, IoData.Buffers[Index].ByteSize / sizeof(float));
				if (Samples > Playable)
				{
					std::fill(IoData.Buffers[Index].Data + Playable, IoData.Buffers[Index].Data + Samples, 0.0f);
				}
			}
		}
		// These frames are reported to the feed counter as dry, together with those the queue
		// could not supply.
		const uint32_t Beyond = Frames - Playable;
		Frames = Playable;
		// Channels beyond the queued blocks' (a 6-channel stream whose 5.1 layout was refused) get zeros.
		const uint32_t Copied = std::min(IoData.Count, std::max<uint32_t>(1, DeviceFormat.Channels));
		for (uint32_t Index = Copied; Index < IoData.Count; ++Index)
		{
			std::memset(IoData.Buffers[Index].Data, 0,
			            std::min<size_t>(size_t(Frames) * sizeof(float), IoData.Buffers[Index].ByteSize));
		}
		// Cannot wrap: FillBuffers has returned early for an empty buffer list, so Copied is at
		// least 1.
		const uint32_t LastChannel = Copied - 1;
		for (uint32_t Channel = 0; Channel < Copied; ++Channel)
		{
			uint32_t Remaining = Frames;
			float* Out = IoData.Buffers[Channel].Data;
			// Index of the block being read. Earlier channels step it through the queue; for the
			// last channel it stays 0, since retiring the front brings the next block to that
			// index.
			size_t Next = 0;
			while (Remaining > 0)
			{
				if (Next >= Blocks.Size())
				{
					std::fill(Out, Out + Remaining, 0.0f);
					break;
				}
				AudioBuffer& Block = *Blocks[Next];
				const uint32_t Available = uint32_t(std::max(0.0f, Block.GetRemainingFrames()));
				if (Available == 0)
				{
					if (Channel != LastChannel)
					{
						++Next;
					}
					else if (!RetireFront())
					{
						// The update thread has not taken the played blocks for longer than the queue lasts.
						std::fill(Out, Out + Remaining, 0.0f);
						break;
					}
					continue;
				}
				const uint32_t From = uint32_t(Block.GetReadPosition());
				const float* Source = Block.GetChannelData(Channel);
				const uint32_t Take = std::min(Remaining, Available);
				if (Source)
				{
					std::memcpy(Out, Source + From, size_t(Take) * sizeof(float));
				}
				else
				{
					// A block without data for this channel is silent there, yet its frames still
					// pass, so the channels stay in step.
					std::fill(Out, Out + Take, 0.0f);
				}
				Out += Take;
				Remaining -= Take;
				if (Channel != LastChannel)
				{
					// Read positions move only with the last channel, so every channel reads the same frames.
					++Next;
					continue;
				}
				// A played block goes to the update thread, which returns it to the pool.
				if (Take != Available || !RetireFront())
				{
					// Also reached when a used-up block could not be retired because Consumed is
					// full. The block then stays in front with nothing left, and the next turn of
					// the loop tries again to retire it.
					Block.Advance(float(Take));
				}
			}
			if (Channel == LastChannel)
			{
				// Every channel ran dry at the same frame: the queue holds the same frames for all of them.
				Feed->Count(Frames - Remaining, Remaining + Beyond);
			}
		}
	}

	// Has to run before the callback is installed. With a converter, half a mix block is taken as
	// the smallest block: a mix block of 1024 reserves for 512. The frame count is kept at 1 or
	// more, because PrepareFadeGain reads 0 as not prepared.
	void UnitOutput::PrepareForCallbacks(uint32_t Frames)
	{
		ReserveBlocks(Converter ? std::max<uint32_t>(1, MixFormat.Frames / 2) : std::max<uint32_t>(1, MixFormat.Frames));
		ExpectedCallbackFrames = std::max<uint32_t>(Frames, 1);
	}

	// Allocates the fade buffer ahead of the callback that will need it: checked under the lock,
	// allocated outside it, swapped in under it. If the allocation fails, the old buffer stays and
	// ApplyBlockFade makes its own attempt.
	void UnitOutput::PrepareFadeGain()
	{
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			if (ExpectedCallbackFrames == 0 || (FadeGain && FadeGain->GetFrameCount() >= ExpectedCallbackFrames))
			{
				return;
			}
		}
		PooledBufferPtr Larger = MakeEngineObject<PooledBuffer>();
		if (Larger->Allocate(ExpectedCallbackFrames, DeviceFormat.SampleRate) != 0)
		{
			return;
		}
		std::lock_guard<std::mutex> Lock(Mutex);
		FadeGain.swap(Larger);
		// Larger now holds the smaller buffer, if any, and drops it on this thread.
	}

	// Runs a fade over FadeGain and multiplies every channel by the resulting gains, so the
	// channels fade alike. The ramp spans the whole callback block. If no gain buffer can be had,
	// the block passes unfaded.
	void UnitOutput::ApplyBlockFade(UnitBufferList& IoData, uint32_t Frames)
	{
		// Normally false, thanks to PrepareFadeGain; a callback larger than expected gets its
		// buffer here.
		if (!FadeGain || FadeGain->GetFrameCount() < Frames)
		{
			FadeGain = MakeEngineObject<PooledBuffer>();
			if (FadeGain->Allocate(Frames, DeviceFormat.SampleRate) != 0)
			{
				FadeGain.reset();
				return;
			}
		}
		const bool bIn = bFadeInPending;
		if (!bIn && !bFadeOutPending)
		{
			return;
		}
		Fade Ramp;
		Ramp.State = bIn ? FadeRising : FadeFalling;
		Ramp.Shape = Key::FadeQuarterSine;
		Ramp.Rate = DeviceFormat.SampleRate;
		Ramp.Length = int32_t(Frames);
		Ramp.Lead = 0;
		Ramp.StartFrame = 0;
		// The last frame is inclusive: a block of 512 frames ends at 511.
		Ramp.EndFrame = int32_t(Frames) - 1;
		Ramp.WindowBegin = 0;
		Ramp.WindowEnd = int32_t(Frames) - 1;
		Ramp.StartValue = bIn ? 0.0f : 1.0f;
		Ramp.EndValue = bIn ? 1.0f : 0.0f;
		Ramp.Offset = 0.0f;
		// The phase matches the start value on a sine: sin(0) is 0 for a rise, and sin(HalfPi) is
		// 1 for a fall.
		Ramp.Phase = bIn ? 0.0f : HalfPi;
		Ramp.Slope = Ramp.GetSlope();
		FadeGain->ApplyFade(Ramp);
		if (!FadeGain->HasData() || !FadeGain->GetBuffer())
		{
			return;
		}
		const float* Gains = FadeGain->GetBuffer()->GetChannelData(0);
		if (!Gains)
		{
			return;
		}
		for (uint32_t Index = 0; Index < IoData.Count; ++Index)
		{
			float* Data = IoData.Buffers[Index].Data;
			const uint32_t Count = std::min<uint32_t>(Frames, IoData.Buffers[Index].ByteSize / sizeof(float));
			for (uint32_t Frame = 0; Frame < Count; ++Frame)
			{
				Data[Frame] *= Gains[Frame];
			}
		}
	}

	// Settles the rate, converter, stream format, channel layout and queue size in that order,
	// then installs the callback and starts the unit. Each step uses results of the earlier ones.
	// A failure after the unit is created disposes of it before returning.
	Result DeviceUnitOutput::InitializeAudioUnit()
	{
		AudioSession* Session = Platform.Session.get();
		OutputFormat* Format = Platform.Format.get();
		if (!Session || !Format || !Platform.MakeUnit)
		{
			LogEngineError("InitializeAudioUnit", __LINE__, "The output has no session, format or unit.");
			return OutputResult::UnitNotCreated;
		}
		double Rate = 0.0;
		Session->GetCurrentHardwareSampleRate(Rate);
		if (Rate < 44100.0)
		{
			Rate = 44100.0;
			Session->SetPreferredHardwareSampleRate(Rate);
		}
		// The device rate is never below the mix rate, so conversion only goes up. Hardware at
		// 22050 is raised to 44100; a 48000 mix on 44100 hardware asks for 48000 and needs no
		// converter; a 32000 mix on 48000 hardware is converted.
		if (Rate < double(MixFormat.SampleRate))
		{
			Rate = MixFormat.SampleRate;
		}
		Session->SetPreferredHardwareIOBufferDuration(BufferDuration);
		DeviceFormat.SampleRate = uint32_t(Rate);
		if (MixFormat.SampleRate != DeviceFormat.SampleRate)
		{
			Converter = CreateResampler();
			if (!Converter)
			{
				LogEngineError("InitializeAudioUnit", __LINE__, "Failed to create resampler in the output driver");
				return OutputResult::NoResampler;
			}
			const float Ratio = float(DeviceFormat.SampleRate) / float(MixFormat.SampleRate);
			// Upper bound for one converted block, with spare frames for rounding. From 32000 to
			// 48000 with 1024 frames, the ratio is 1.5 and the bound is 1 + 1536 + 2 = 1539.
			MaxConvertedFrames = uint32_t(Ratio) + uint32_t(Ratio * float(MixFormat.Frames)) + 2;
		}

		Unit = Platform.MakeUnit();
		UnitStatus Status = Unit ? Unit->Create() : UnitError::NotCreated;
		if (Status != 0)
		{
			LogUnitError("InitializeAudioUnit", __LINE__, Status);
			Unit.reset();
			return OutputResult::UnitNotCreated;
		}
		Status = Unit->EnableOutput(true);
		if (Status != 0)
		{
			LogUnitError("InitializeAudioUnit", __LINE__, Status);
			Unit->Dispose();
			return OutputResult::OutputNotEnabled;
		}

		uint32_t Channels = 2;
		if (!Format->IsStereoForced())
		{
			int RouteChannels = 2;
			Session->GetCurrentRouteMaxOutputNumberChannels(RouteChannels);
			// A negative channel count is raised to 0 first, since the cast would turn it into a
			// huge one.
			if (Format->UsesSurround(uint32_t(std::max(RouteChannels, 0))))
			{
				Channels = 6;
			}
		}
		Session->SetPreferredOutputChannelsCount(int(Channels));
		UnitStreamFormat Stream;
		Stream.SampleRate = DeviceFormat.SampleRate;
		// A frame is the size of a single sample whatever the channel count, because each channel
		// has its own buffer, as CopyFromQueue expects.
		Stream.BytesPerPacket = DeviceFormat.BitsPerSample / 8;
		Stream.BytesPerFrame = DeviceFormat.BitsPerSample / 8;
		Stream.ChannelsPerFrame = Channels;
		Stream.BitsPerChannel = DeviceFormat.BitsPerSample;
		Status = Unit->SetStreamFormat(Stream);
		if (Status != 0)
		{
			LogUnitError("InitializeAudioUnit", __LINE__, Status);
			// A refused six-channel stream is tried once more as stereo before giving up.
			if (Channels > 2)
			{
				Stream.ChannelsPerFrame = 2;
				Status = Unit->SetStreamFormat(Stream);
				if (Status == 0)
				{
					Channels = 2;
				}
				else
				{
					LogUnitError("InitializeAudioUnit", __LINE__, Status);
				}
			}
		}
		if (Status != 0)
		{
			LogEngineError("InitializeAudioUnit", __LINE__,
			               "Failed to initialize the output driver. Proposed audio stream was refused. Error code : %d",
			               int(Status));
			Unit->Dispose();
			return OutputResult::StreamRefused;
		}

		if (Channels == 6)
		{
			const uint32_t OrderCode = OutputFormat::LayoutChannelClass(LayoutSurround51);
			// If the layout is refused, the stream keeps six channels but the formats are not
			// switched to surround; CopyFromQueue zeroes the channels beyond the format's count.
			if (SetChannelLayout(OrderCode) == 0)
			{
				ConfigureChannels(LayoutSurround51, OrderCode);
			}
		}
		else
		{
			ConfigureChannels(LayoutStereo, 1);
		}

		float IOSeconds = 0.0f;
		if (Session->GetCurrentHardwareIOBufferDuration(IOSeconds) != 0 || IOSeconds <= 0.0f)
		{
			// No answer: queue for the duration that was asked for.
			IOSeconds = BufferDuration;
		}
		CapacityFrames = ComputeCapacity(IOSeconds, DeviceFormat.SampleRate);
		// Devices may call back for more than the IO duration asked for; four times it is the fade buffer's start.
		PrepareForCallbacks(uint32_t(4.0f * std::max(IOSeconds, BufferDuration) * float(DeviceFormat.SampleRate)) + 1);
		Session->SetActive(true);

		// Once started, the unit may call back at any time, so the capacity, the rings and the
		// expected callback size are all set before this point.
		Status = Unit->SetRenderCallback(&UnitOutput::RenderCallback, this);
		if (Status == 0)
		{
			Status = Unit->Initialize();
		}
		if (Status != 0)
		{
			LogUnitError("InitializeAudioUnit", __LINE__, Status);
			if (const UnitStatus Disposed = Unit->Dispose())
			{
				LogUnitError("InitializeAudioUnit", __LINE__, Disposed);
			}
			return OutputResult::CallbackOrInitialiseFailed;
		}
		Status = StartUnit();
		if (Status != 0)
		{
			LogUnitError("InitializeAudioUnit", __LINE__, Status);
			// The unit has been initialized by now, so it is uninitialized as well as disposed of;
			// the earlier failures only dispose of it.
			ReleaseAudioUnit();
			return OutputResult::StartFailed;
		}
		bRunning = true;
		return 0;
	}

	// Compares the layout that the present route would get, 1 for surround and 0 for stereo, with
	// the one in use. Without a session the route counts as having 2 channels.
	bool DeviceUnitOutput::LayoutChanged()
	{
		int Channels = 2;
		if (Platform.Session)
		{
			Platform.Session->GetCurrentRouteMaxOutputNumberChannels(Channels);
		}
		const int32_t Layout = Platform.Format ? Platform.Format->GetSpeakerLayout() : LayoutUnset;
		const bool bSurround = Platform.Format && Platform.Format->UsesSurround(uint32_t(std::max(Channels, 0)));
		return int32_t(bSurround ? 1 : 0) != Layout;
	}
} // namespace aumbra
