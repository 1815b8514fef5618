#pragma once

// The end of the mix: the master block of every render pass is summed into one pending block, converted to the
// device rate when the rates differ, clipped to the output's level and queued; the unit's render callback copies
// the queue to the device, with zeros when it runs dry and a one-callback fade on pause and resume.
//
// Threads: the update thread submits, commits and polls; the render thread only runs the callback, which only
// tries the output mutex and never waits: while another thread holds it (or the owner is inside a unit call that
// may wait for the render thread) the callback hands over zeros, counted as the engine's lateness. The driver's mutex comes before the output's. After start-up the callback neither allocates nor frees nor
// takes a pool's lock: the queue's storage is sized before the unit starts (and grown by the update thread outside
// the mutex), and played blocks go back to the update thread, which releases them to the pool after unlocking.

#include "AudioBuffer.h"
#include "DescribedObject.h"
#include "Results.h"
#include "control/Modifier.h"
#include "dsp/Resampler.h"
#include "mixer/PooledBuffer.h"
#include "platform/AudioSession.h"
#include "platform/OutputUnit.h"
#include "scene/Parameters.h"
#include "spatial/OutputFormat.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace aumbra
{
	namespace OutputResult
	{
		inline constexpr Result NoOutput = 0x80060002;
		inline constexpr Result RenderAnother = 0x80060004;
		inline constexpr Result NotNow = 0x80060005;
		inline constexpr Result AlternateCategoryUnsupported = 0x80060007;
		inline constexpr Result CommandUnsupported = 0x80060008;
		inline constexpr Result NoStatus = 0x8006000a;
		inline constexpr Result NoOutputObject = 0x8006000e;
		inline constexpr Result BadChannelMode = 0x8006000f;
		inline constexpr Result NoResampler = 0x80060011;
		inline constexpr Result UnitNotCreated = 0x80060021;
		inline constexpr Result OutputNotEnabled = 0x80060022;
		inline constexpr Result StreamRefused = 0x80060023;
		inline constexpr Result CallbackOrInitialiseFailed = 0x80060024;
		inline constexpr Result StartFailed = 0x80060025;
		inline constexpr Result SessionInitFailed = 0x80060027;
		inline constexpr Result CategoryRefused = 0x80060028;
		inline constexpr Result RouteListenerFailed = 0x80060029;
		inline constexpr Result NoRouteCase = 0x8006002a;
		inline constexpr Result NoLayoutCase = 0x8006002b;
		inline constexpr Result ChannelLayoutRefused = 0x80240001;
	} // namespace OutputResult

	struct DriverParameters
	{
		uint32_t MixingRate = 44100;
		// Milliseconds; 0 keeps the output's 0.023 s.
		float PreferredBufferMilliseconds = 0.0f;
		uint32_t FramesPerUpdate = 1024;
		uint32_t MixingRateAgain = 44100;
		bool bAlternateCategory = false;
	};

	struct OutputStreamFormat
	{
		uint32_t Channels = 2;
		uint32_t SampleRate = 44100;
		uint32_t Frames = 0;
		uint32_t BitsPerSample = 32;
	};

	// What the output runs on: the session, the unit it opens, the engine's output format and the buffer source.
	struct OutputPlatform
	{
		std::shared_ptr<AudioSession> Session;
		std::function<OutputUnitPtr()> MakeUnit;
		std::shared_ptr<OutputFormat> Format;
		// Conversion buffers; the engine's pool when empty.
		std::function<Result(AudioBufferPtr&, uint32_t Frames, uint32_t Channels, uint32_t Rate)> AcquireBuffer;
		// Monotonic milliseconds for the driver's polling; the engine's clock when empty.
		std::function<int64_t()> ClockMilliseconds;
	};

	class OutputEndpoint : public DescribedObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<OutputEndpoint>; }

		virtual Result Configure(const DriverParameters& Parameters);
		virtual Result Poll();
		virtual Result EndRenderPass() { return 0; }
		// RenderAnother when the queue has room for another block, else NotNow.
		virtual Result HasRoom();
		virtual uint32_t GetFreeFrames() const { return 0; }
		virtual float GetBufferDuration() const { return 0.0f; }
		virtual float GetQueuedDuration() const { return 0.0f; }
		virtual bool LayoutChanged() { return false; }
		virtual uint32_t ComputeCapacity(float Seconds, uint32_t Rate) const;
		void OnDescriptionChanged() override;

		// Sums the block into this pass's pending block; a block of another length or channel count is dropped.
		Result SubmitBlock(const AudioBufferPtr& Block);
		// Clip level in decibels from the output description, moved by the output's modifiers.
		float GetClipLevel() const;
		void UpdateModifiers();

		const OutputStreamFormat& GetMixFormat() const { return MixFormat; }
		const OutputStreamFormat& GetDeviceFormat() const { return DeviceFormat; }
		uint32_t GetMaxConvertedFrames() const { return MaxConvertedFrames; }
		bool HasResampler() const { return Converter != nullptr; }
		const std::vector<uint32_t>& GetWatchedParameters() const { return WatchedParameters; }
		void SetParameterSource(const std::weak_ptr<ParameterSource>& Source) { Parameters = Source; }

	protected:
		// Hands the pending block to the queue (through the resampler when the rates differ).
		void CommitPendingBlock();
		// The resampler's next output buffer, taken from the pool before the caller locks, so that the hand-over
		// under the output's mutex takes nothing from the heap.
		void PrepareConversionBuffer();
		Result AcquireConversionBuffer(AudioBufferPtr& Out, uint32_t Channels);
		virtual void AppendToQueue(const AudioBufferPtr& Block) { (void)Block; }

		OutputStreamFormat MixFormat;
		OutputStreamFormat DeviceFormat;
		ResamplerPtr Converter;
		uint32_t MaxConvertedFrames = 0;
		AudioBufferPtr PendingBlock;
		AudioBufferPtr PreparedConversion;
		bool bHasPendingBlock = false;
		// The block went into the resampler but its conversion was not rendered yet.
		bool bConversionOwed = false;
		bool bPaused = false;
		bool bPauseAfterFade = false;
		bool bFadeOutPending = false;
		bool bFadeInPending = false;
		std::vector<uint32_t> WatchedParameters;
		std::shared_ptr<ModifierSet> Modifiers;
		std::weak_ptr<ParameterSource> Parameters;
		OutputPlatform Platform;
	};

	// A first-in first-out ring of blocks. Its storage is sized by Reserve on the update thread; pushing, popping
	// and indexing never allocate and never drop a block's last reference, so the render thread may use them.
	class BlockRing
	{
	public:
		void Reserve(size_t Count);
		size_t Size() const { return Count; }
		size_t Capacity() const { return Slots.size(); }
		bool Empty() const { return Count == 0; }
		bool Full() const { return Count == Slots.size(); }
		AudioBufferPtr& operator[](size_t Index) { return Slots[(Head + Index) % Slots.size()]; }
		const AudioBufferPtr& operator[](size_t Index) const { return Slots[(Head + Index) % Slots.size()]; }
		AudioBufferPtr& Back() { return (*this)[Count - 1]; }
		// False (and the block untouched) when the ring is full.
		bool PushBack(AudioBufferPtr& Block);
		// Moves the oldest block out into Into's end; false when Into is full or this ring is empty.
		bool MoveFrontTo(BlockRing& Into);
		// Drops the oldest block here (never on the render thread).
		void DropFront();
		// Drops every block; the caller decides on which thread the last references go.
		void Clear();
		void Swap(BlockRing& Other) noexcept;

	private:
		std::vector<AudioBufferPtr> Slots;
		size_t Head = 0;
		size_t Count = 0;
	};

	class QueuedOutput : public OutputEndpoint
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<QueuedOutput>; }

		uint32_t GetFreeFrames() const override;
		float GetQueuedDuration() const override;
		uint32_t ComputeCapacity(float Seconds, uint32_t Rate) const override;
		virtual void DiscardFrames(uint32_t Frames);
		uint32_t GetCapacityFrames() const { return CapacityFrames; }
		size_t GetQueuedBlockCount() const { return Blocks.Size(); }
		size_t GetBlockSlots() const { return Blocks.Capacity(); }

	protected:
		void AppendToQueue(const AudioBufferPtr& Block) override;
		uint32_t QueuedFrames() const;
		// Played or discarded blocks move to Consumed, so the thread that drops them never frees a block.
		void DiscardQueued(uint32_t Frames);
		// Sizes both rings for the capacity: the most blocks of at least MinimumBlockFrames it can hold, and some.
		void ReserveBlocks(uint32_t MinimumBlockFrames);
		// Moves the oldest queued block to Consumed; false when Consumed is full or the queue empty.
		bool RetireFront() { return Blocks.MoveFrontTo(Consumed); }
		// Takes the consumed blocks out under the lock into Retired, which the caller empties after unlocking: the
		// last references and the pool's lock stay on the update thread, outside the output's mutex.
		void TakeConsumed();
		void ReleaseRetired() { Retired.Clear(); }

		BlockRing Blocks;
		BlockRing Consumed;
		BlockRing Retired;
		uint32_t CapacityFrames = 0;
	};

	// What the render callbacks took from the queue, in device frames: the frames the engine had queued, and the
	// silence written where the queue ran dry between two of them (the engine rendering late), with where the first
	// runs of it began (the queued frames played before each). Silence before the first queued frame and after the
	// last is not late. Only the render thread counts (under the output's mutex); it is shared so that it can be
	// read after the output is gone.
	class QueueFeedCounter
	{
	public:
		struct LateRun
		{
			uint64_t At = 0;
			uint64_t Frames = 0;
		};
		static constexpr size_t RunsKept = 8;

		uint64_t GetQueuedFrames() const { return Queued.load(std::memory_order_acquire); }
		uint64_t GetLateFrames() const { return Late.load(std::memory_order_acquire); }
		uint64_t GetLateRunCount() const { return RunCount.load(std::memory_order_acquire); }
		// The silence handed over before the first queued frame.
		uint64_t GetLeadInFrames() const { return LeadIn.load(std::memory_order_acquire); }
		// The first runs, at most RunsKept of them.
		std::vector<LateRun> GetLateRuns() const;
		// One callback's frames: Delivered from the queue first, then Dry frames of silence where it ran dry.
		void Count(uint64_t Delivered, uint64_t Dry);

	private:
		std::atomic<uint64_t> Queued{0};
		std::atomic<uint64_t> Late{0};
		std::atomic<uint64_t> RunCount{0};
		std::atomic<uint64_t> LeadIn{0};
		uint64_t PendingDry = 0;
		LateRun Runs[RunsKept];
	};

	// The queued output over an output unit: its mutex, render callback and fades.
	class UnitOutput : public QueuedOutput
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<UnitOutput>; }

		Result Configure(const DriverParameters& Parameters) override;
		Result Poll() override;
		Result EndRenderPass() override;
		float GetBufferDuration() const override { return BufferDuration; }
		float GetQueuedDuration() const override;
		uint32_t ComputeCapacity(float Seconds, uint32_t Rate) const override;
		void DiscardFrames(uint32_t Frames) override;
		// Creates, configures and starts the unit.
		virtual Result InitializeAudioUnit() = 0;

		UnitStatus StartUnit();
		UnitStatus StopUnit();
		void ReleaseAudioUnit();
		Result Pause();
		Result Unpause();
		void ArmFadeIn()
		{
			PrepareFadeGain();
			bFadeInPending = true;
		}
		// Mode 0 stereo, 1 5.1; sets the channel counts and configures the output format.
		Result ConfigureChannels(int32_t Mode, uint32_t OrderCode);
		// Order code 2 or 3 as the unit's 5.1 layout tag.
		Result SetChannelLayout(uint32_t OrderCode);

		static UnitStatus RenderCallback(void* Reference, UnitBufferList& IoData);

		bool IsRunning() const { return bRunning; }
		void SetRunning(bool bValue) { bRunning = bValue; }
		const OutputUnitPtr& GetUnit() const { return Unit; }
		bool IsPaused() const;
		std::shared_ptr<const QueueFeedCounter> GetFeedCounter() const { return Feed; }
		// The callbacks hand over at most Frames queued frames in all, then silence (which is not late): a render
		// of a given length plays exactly that much however far the engine renders ahead.
		void LimitPlayedFrames(uint64_t Frames);
		// The unit stopped taking audio after it started.
		bool IsDeviceLost() const { return Unit && Unit->IsLost(); }

	protected:
		void FillBuffers(UnitBufferList& IoData);
		// One callback's length in device frames, from its first buffer.
		uint32_t CallbackFrames(const UnitBufferList& IoData) const;
		void CopyFromQueue(UnitBufferList& IoData, uint32_t Frames);
		void ApplyBlockFade(UnitBufferList& IoData, uint32_t Frames);
		// Sizes the queue's rings before the unit starts; the fade buffer is sized for callbacks of up to Frames
		// whenever a fade is armed.
		void PrepareForCallbacks(uint32_t Frames);
		// Grows the fade buffer to the expected callback length on the arming thread, outside the mutex, and swaps
		// it in under it: a longer callback than that still grows it on the render thread, once.
		void PrepareFadeGain();
		// Room for one more block, checked under the mutex but allocated outside it and swapped in under it.
		void EnsureRoomForBlock();

		uint32_t BytesPerSample = 4;
		float MinimumQueueSeconds = 0.05f;
		mutable std::mutex Mutex;
		OutputUnitPtr Unit;
		bool bRunning = false;
		float BufferDuration = 0.023f;
		PooledBufferPtr FadeGain;
		uint32_t ExpectedCallbackFrames = 0;
		uint64_t PlayLimit = UINT64_MAX;
		std::atomic<bool> bInUnitCall{false};
		// bPaused, set with it under the mutex, for the render callback that finds the mutex held.
		std::atomic<bool> bPausedForRender{false};
		std::shared_ptr<QueueFeedCounter> Feed = std::make_shared<QueueFeedCounter>();
	};

	// The unit output that opens the platform's unit through the session: device rate, channels, stream format,
	// channel layout, queue capacity, render callback, start.
	class DeviceUnitOutput : public UnitOutput
	{
	public:
		explicit DeviceUnitOutput(OutputPlatform InPlatform) { Platform = std::move(InPlatform); }
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<DeviceUnitOutput>; }

		Result InitializeAudioUnit() override;
		// Whether the route's surround capability no longer matches the speaker layout.
		bool LayoutChanged() override;
	};
} // namespace aumbra
