#pragma once

// The end of the mix: the master block of every render pass is summed into one pending block, converted to the
// device rate when the rates differ, clipped to the output's level and queued; the unit's render callback copies
// the queue to the device, with zeros when it runs dry and a one-callback fade on pause and resume.
//
// Threads: the update thread submits, commits and polls; the render thread only runs the callback, which takes the
// output mutex with a try-lock (1 ms retries) and writes zeros while the owner is inside a unit call that may wait
// for it. The driver's mutex comes before the output's.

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
#include <deque>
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
		virtual void AppendToQueue(const AudioBufferPtr& Block) { (void)Block; }

		OutputStreamFormat MixFormat;
		OutputStreamFormat DeviceFormat;
		ResamplerPtr Converter;
		uint32_t MaxConvertedFrames = 0;
		AudioBufferPtr PendingBlock;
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

	class QueuedOutput : public OutputEndpoint
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<QueuedOutput>; }

		uint32_t GetFreeFrames() const override;
		float GetQueuedDuration() const override;
		uint32_t ComputeCapacity(float Seconds, uint32_t Rate) const override;
		virtual void DiscardFrames(uint32_t Frames);
		uint32_t GetCapacityFrames() const { return CapacityFrames; }
		size_t GetQueuedBlockCount() const { return Blocks.size(); }

	protected:
		void AppendToQueue(const AudioBufferPtr& Block) override { Blocks.push_back(Block); }
		uint32_t QueuedFrames() const;
		void DiscardQueued(uint32_t Frames);

		std::deque<AudioBufferPtr> Blocks;
		uint32_t CapacityFrames = 0;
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
		void ArmFadeIn() { bFadeInPending = true; }
		// Mode 0 stereo, 1 5.1; sets the channel counts and configures the output format.
		Result ConfigureChannels(int32_t Mode, uint32_t OrderCode);
		// Order code 2 or 3 as the unit's 5.1 layout tag.
		Result SetChannelLayout(uint32_t OrderCode);

		static UnitStatus RenderCallback(void* Reference, UnitBufferList& IoData);

		bool IsRunning() const { return bRunning; }
		void SetRunning(bool bValue) { bRunning = bValue; }
		const OutputUnitPtr& GetUnit() const { return Unit; }
		bool IsPaused() const;

	protected:
		void FillBuffers(UnitBufferList& IoData);
		void CopyFromQueue(UnitBufferList& IoData, uint32_t Frames);
		void ApplyBlockFade(UnitBufferList& IoData, uint32_t Frames);

		uint32_t BytesPerSample = 4;
		float MinimumQueueSeconds = 0.05f;
		mutable std::mutex Mutex;
		OutputUnitPtr Unit;
		bool bRunning = false;
		float BufferDuration = 0.023f;
		PooledBufferPtr FadeGain;
		std::atomic<bool> bInUnitCall{false};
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
