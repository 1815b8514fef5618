#pragma once

// The output unit: a device that pulls non-interleaved float frames through a render callback, one buffer per
// channel. Calls answer a status, 0 for success. The same driver code runs over a unit pulled by hand (tests,
// offline rendering), a null device, a WAV file writer and a desktop's sound server.

#include "EngineThread.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace aumbra
{
	using UnitStatus = int32_t;

	inline constexpr uint32_t LinearPcmFormat = 0x6c70636d; // 'lpcm'
	// Float, packed, non-interleaved.
	inline constexpr uint32_t FloatPlanarFlags = 0x29;
	// L R C LFE Ls Rs, and L C R Ls Rs LFE.
	inline constexpr uint32_t ChannelLayoutTag51A = 0x790006;
	inline constexpr uint32_t ChannelLayoutTag51C = 0x7B0006;
	inline constexpr uint32_t MaxUnitChannels = 8;

	struct UnitStreamFormat
	{
		double SampleRate = 0.0;
		uint32_t FormatId = LinearPcmFormat;
		uint32_t FormatFlags = FloatPlanarFlags;
		uint32_t BytesPerPacket = 4;
		uint32_t FramesPerPacket = 1;
		uint32_t BytesPerFrame = 4;
		uint32_t ChannelsPerFrame = 2;
		uint32_t BitsPerChannel = 32;
	};

	struct UnitBuffer
	{
		uint32_t Channels = 1;
		uint32_t ByteSize = 0;
		float* Data = nullptr;
	};

	// The buffers of one render call: buffer i is output channel i.
	struct UnitBufferList
	{
		uint32_t Count = 0;
		UnitBuffer Buffers[MaxUnitChannels];
	};

	using UnitRenderCallback = UnitStatus (*)(void* Reference, UnitBufferList& IoData);

	class OutputUnit
	{
	public:
		virtual ~OutputUnit() = default;

		virtual UnitStatus Create() = 0;
		virtual UnitStatus EnableOutput(bool bEnable) = 0;
		virtual UnitStatus SetStreamFormat(const UnitStreamFormat& Format) = 0;
		virtual UnitStatus SetChannelLayout(uint32_t LayoutTag) = 0;
		virtual UnitStatus SetRenderCallback(UnitRenderCallback Callback, void* Reference) = 0;
		virtual UnitStatus Initialize() = 0;
		virtual UnitStatus Start() = 0;
		virtual UnitStatus Stop() = 0;
		virtual UnitStatus Uninitialize() = 0;
		virtual UnitStatus Dispose() = 0;
		// The device stopped taking audio after it had started (gone, refusing, or silent for too long): what it
		// takes no longer plays, so the output treats it as fatal.
		virtual bool IsLost() const { return false; }
	};

	using OutputUnitPtr = std::shared_ptr<OutputUnit>;

	// Statuses of the Linux units.
	namespace UnitError
	{
		inline constexpr UnitStatus NotCreated = -50;
		inline constexpr UnitStatus BadFormat = -10868;
		inline constexpr UnitStatus NotInitialised = -10867;
		inline constexpr UnitStatus DeviceUnavailable = -10851;
		inline constexpr UnitStatus CannotWrite = -36;
	} // namespace UnitError

	// A unit that renders only when pulled: Pull calls the render callback for that many frames while started.
	class ManualPullUnit : public OutputUnit
	{
	public:
		UnitStatus Create() override;
		UnitStatus EnableOutput(bool bEnable) override;
		UnitStatus SetStreamFormat(const UnitStreamFormat& Format) override;
		UnitStatus SetChannelLayout(uint32_t LayoutTag) override;
		UnitStatus SetRenderCallback(UnitRenderCallback Callback, void* Reference) override;
		UnitStatus Initialize() override;
		UnitStatus Start() override;
		UnitStatus Stop() override;
		UnitStatus Uninitialize() override;
		UnitStatus Dispose() override;

		// One render call of Frames; the planar frames it produced (channel by channel), or none while stopped.
		std::vector<std::vector<float>> Pull(uint32_t Frames);
		bool IsRunning() const { return bRunning.load(std::memory_order_acquire); }
		UnitStreamFormat GetFormat() const;
		uint32_t GetChannelLayoutTag() const;

	protected:
		// The render call into caller-owned planar storage; false while stopped.
		bool Render(uint32_t Frames, std::vector<std::vector<float>>& Out);
		// What a render thread calls, taken once when it starts, so that its calls take no lock of the unit.
		struct RenderTarget
		{
			UnitRenderCallback Callback = nullptr;
			void* Reference = nullptr;
			uint32_t Channels = 0;
		};
		RenderTarget TakeRenderTarget() const;
		// One render call into Out (sized by the first call, reused after); false while stopped.
		bool RenderInto(const RenderTarget& Target, uint32_t Frames, std::vector<std::vector<float>>& Out) const;

		mutable std::mutex Mutex;
		UnitStreamFormat Format;
		uint32_t LayoutTag = 0;
		UnitRenderCallback Callback = nullptr;
		void* Reference = nullptr;
		bool bCreated = false;
		bool bInitialised = false;
		std::atomic<bool> bRunning{false};
	};

	// Renders into nothing, in real time: a thread calls back every IO buffer, paced with sleep_until.
	class NullDeviceUnit : public ManualPullUnit
	{
	public:
		explicit NullDeviceUnit(float IOBufferSeconds = 0.023f)
		    : IOBufferSeconds(IOBufferSeconds)
		{
		}
		~NullDeviceUnit() override;
		UnitStatus Start() override;
		UnitStatus Stop() override;
		uint64_t GetRenderedFrames() const { return Rendered.load(std::memory_order_acquire); }
		// The thread that calls the render callback while started.
		std::thread::id GetRenderThreadId() const { return PacerId.load(std::memory_order_acquire); }

	private:
		float IOBufferSeconds;
		std::thread Pacer;
		std::atomic<std::thread::id> PacerId{};
		std::atomic<bool> bStopping{false};
		std::atomic<uint64_t> Rendered{0};
	};

	// Where a WAV file unit's bytes go, in order: the header, then the frames. The caller's sink decides what becomes
	// of the file (a durable one keeps the old file until the new one is whole); a failed write answers false and
	// GetError names the path and the reason.
	class WavFileSink
	{
	public:
		virtual ~WavFileSink() = default;
		virtual bool Write(const void* Data, size_t Size) = 0;
		virtual std::string GetError() const = 0;
	};

	// Pulled by hand like ManualPullUnit; every pull is appended to a 32-bit float WAV file
	// (WAVE_FORMAT_EXTENSIBLE; front left and right for stereo, mask 0x3F in the order L R C LFE Ls Rs for 5.1) of
	// exactly Frames frames, whose header, sizes included, goes out first. The header's sizes are 32-bit, so a file
	// holds at most MaxFrames(channels) frames (4 GiB).
	class WavFileUnit : public ManualPullUnit
	{
	public:
		WavFileUnit(std::shared_ptr<WavFileSink> Sink, uint64_t Frames)
		    : Sink(std::move(Sink))
		    , TotalFrames(Frames)
		{
		}
		// The most frames of that many channels a WAV file's sizes can describe.
		static uint64_t MaxFrames(uint32_t Channels);
		// Writes the header; UnitError::BadFormat, before anything is written, for more frames than MaxFrames;
		// UnitError::CannotWrite when the sink refuses it.
		UnitStatus Initialize() override;
		// UnitError::CannotWrite when the file does not hold all its frames.
		UnitStatus Uninitialize() override;
		// Pulls and writes up to the file's length; false when stopped, past the length or when the write failed.
		bool PullToFile(uint32_t Frames);
		uint64_t GetWrittenFrames() const { return Written; }
		uint64_t GetTotalFrames() const { return TotalFrames; }
		// Whether every frame was written and nothing failed.
		bool IsComplete() const { return Error.empty() && Written == TotalFrames; }
		const std::string& GetError() const { return Error; }

	private:
		bool WriteHeaderTo(WavFileSink& Into) const;
		std::shared_ptr<WavFileSink> Sink;
		uint64_t TotalFrames = 0;
		bool bHeaderWritten = false;
		uint64_t Written = 0;
		std::string Error;
		std::vector<float> Interleaved;
	};

	// What a PulseAudio stream did while it played, in frames: the start-up silence written before the first pull,
	// the frames pulled from the render callback, and the server's underruns while it played. Frames pulled ahead
	// of the device are those written beyond what the device can have played since the first write (the monotonic
	// clock at the stream's rate) plus the lead and one buffer of slack: a count independent of the pacing's own
	// estimate, so that a wrong estimate shows here (never expected).
	// The first underruns are kept with where they happened: the stream's frames (start-up silence included)
	// the server had played when it ran dry.
	struct PulseStreamCounts
	{
		static constexpr size_t UnderrunsKept = 8;
		uint64_t StartupSilenceFrames = 0;
		uint64_t PulledFrames = 0;
		uint64_t PulledAheadFrames = 0;
		uint64_t ServerUnderruns = 0;
		std::vector<uint64_t> UnderrunAt;
	};

	// A desktop's sound server through libpulse (PipeWire serves it too). The unit's own thread stands for the
	// device: it runs the server connection's main loop and calls back one IO buffer at a time at the server's
	// pace. The stream is primed with a lead of start-up silence; after that a buffer is pulled only when the
	// server's latency (its buffer and the sink's, on the server's clock) has fallen to the lead less one buffer,
	// so the pulls never run faster than the device plays, and the queue's silence is only ever the engine's own
	// lateness. Initialize fails with UnitError::DeviceUnavailable and one line in GetError when no server answers.
	//
	// A server that goes away, refuses a write, or leaves a timing request unanswered for longer than StallSeconds
	// past the lead is a loss, while playing and while draining: the thread stops, IsLost answers true and GetError
	// names the cause. The drain may take as long as the server says it still has to play, and a margin. The render
	// callback this thread calls keeps the render thread's rule (no allocation, no lock wait); the libpulse calls
	// around it (writes, timing requests, about 40 a second, and its main loop) allocate inside libpulse, as a device
	// driver's own code does, and touch nothing of the engine.
	class PulseAudioUnit : public ManualPullUnit, private EngineRunnable
	{
	public:
		static constexpr double StallSeconds = 0.6;

		explicit PulseAudioUnit(float IOBufferSeconds = 0.023f);
		~PulseAudioUnit() override;
		UnitStatus Initialize() override;
		UnitStatus Start() override;
		UnitStatus Stop() override;
		// Plays out what the server holds (bounded in time; a server that does not finish is a loss), then closes
		// the connection.
		UnitStatus Uninitialize() override;
		bool IsLost() const override { return bLost.load(std::memory_order_acquire); }
		std::string GetError() const;
		PulseStreamCounts GetCounts() const;
		// The frames of one pull and of the lead the server keeps.
		uint32_t GetIoFrames() const { return IoFrames; }
		uint32_t GetLeadFrames() const { return LeadFrames; }

	private:
		struct Connection;
		void ThreadMain() override;
		void SetError(const std::string& Text);
		// The device is lost: Text says why.
		void Lose(const std::string& Text);
		// Lost through the server's connection, with the reason it gives.
		void LoseConnection();
		// How long a timing request may stay unanswered, and the loss when one did.
		std::chrono::steady_clock::duration StallLimit() const;
		void LoseStalled();
		// Plays out what the server holds: done, or a loss.
		void Drain(Connection& Link);

		float IOBufferSeconds;
		uint32_t IoFrames = 0;
		uint32_t LeadFrames = 0;
		std::unique_ptr<Connection> Server;
		std::unique_ptr<EngineThread> Writer;
		RenderTarget WriterTarget;
		std::atomic<bool> bStopping{false};
		std::atomic<bool> bDraining{false};
		std::atomic<bool> bLost{false};
		std::atomic<uint64_t> StartupSilence{0};
		std::atomic<uint64_t> Pulled{0};
		std::atomic<uint64_t> PulledAhead{0};
		std::atomic<uint64_t> Underruns{0};
		// Frames the server may still hold once the thread ended (a wrong pace writes far ahead).
		uint64_t Unplayed = 0;
		uint64_t UnderrunAt[PulseStreamCounts::UnderrunsKept] = {};
		std::string Error;
	};
} // namespace aumbra
