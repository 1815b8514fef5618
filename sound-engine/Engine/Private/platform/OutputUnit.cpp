#include "platform/OutputUnit.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace aumbra
{
	UnitStatus ManualPullUnit::Create()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bCreated = true;
		return 0;
	}

	UnitStatus ManualPullUnit::EnableOutput(bool /*bEnable*/)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return bCreated ? 0 : UnitError::NotCreated;
	}

	UnitStatus ManualPullUnit::SetStreamFormat(const UnitStreamFormat& NewFormat)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!bCreated)
		{
			return UnitError::NotCreated;
		}
		const bool bPlanarFloat = NewFormat.FormatId == LinearPcmFormat && NewFormat.FormatFlags == FloatPlanarFlags &&
		                          NewFormat.BitsPerChannel == 32 && NewFormat.BytesPerFrame == 4;
		if (!bPlanarFloat || NewFormat.SampleRate < 1.0 || NewFormat.ChannelsPerFrame == 0 ||
		    NewFormat.ChannelsPerFrame > MaxUnitChannels)
		{
			return UnitError::BadFormat;
		}
		Format = NewFormat;
		return 0;
	}

	UnitStatus ManualPullUnit::SetChannelLayout(uint32_t Tag)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!bCreated)
		{
			return UnitError::NotCreated;
		}
		if ((Tag & 0xFFFFu) != Format.ChannelsPerFrame)
		{
			return UnitError::BadFormat;
		}
		LayoutTag = Tag;
		return 0;
	}

	UnitStatus ManualPullUnit::SetRenderCallback(UnitRenderCallback NewCallback, void* NewReference)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!bCreated)
		{
			return UnitError::NotCreated;
		}
		Callback = NewCallback;
		Reference = NewReference;
		return 0;
	}

	UnitStatus ManualPullUnit::Initialize()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!bCreated)
		{
			return UnitError::NotCreated;
		}
		bInitialised = true;
		return 0;
	}

	UnitStatus ManualPullUnit::Start()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (!bInitialised)
		{
			return UnitError::NotInitialised;
		}
		bRunning.store(true, std::memory_order_release);
		return 0;
	}

	UnitStatus ManualPullUnit::Stop()
	{
		bRunning.store(false, std::memory_order_release);
		return 0;
	}

	UnitStatus ManualPullUnit::Uninitialize()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bRunning.store(false, std::memory_order_release);
		bInitialised = false;
		return 0;
	}

	UnitStatus ManualPullUnit::Dispose()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bCreated = false;
		Callback = nullptr;
		Reference = nullptr;
		return 0;
	}

	UnitStreamFormat ManualPullUnit::GetFormat() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Format;
	}

	uint32_t ManualPullUnit::GetChannelLayoutTag() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return LayoutTag;
	}

	bool ManualPullUnit::Render(uint32_t Frames, std::vector<std::vector<float>>& Out)
	{
		return RenderInto(TakeRenderTarget(), Frames, Out);
	}

	ManualPullUnit::RenderTarget ManualPullUnit::TakeRenderTarget() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return {Callback, Reference, Format.ChannelsPerFrame};
	}

	bool ManualPullUnit::RenderInto(const RenderTarget& Target, uint32_t Frames,
	                                std::vector<std::vector<float>>& Out) const
	{
		if (!IsRunning() || !Target.Callback)
		{
			return false;
		}
		Out.resize(Target.Channels);
		UnitBufferList List;
		List.Count = Target.Channels;
		for (uint32_t Channel = 0; Channel < Target.Channels; ++Channel)
		{
			Out[Channel].assign(Frames, 0.0f);
			List.Buffers[Channel] = {1, uint32_t(Frames * sizeof(float)), Out[Channel].data()};
		}
		Target.Callback(Target.Reference, List);
		return true;
	}

	std::vector<std::vector<float>> ManualPullUnit::Pull(uint32_t Frames)
	{
		std::vector<std::vector<float>> Out;
		if (!Render(Frames, Out))
		{
			Out.clear();
		}
		return Out;
	}

	NullDeviceUnit::~NullDeviceUnit()
	{
		NullDeviceUnit::Stop();
	}

	UnitStatus NullDeviceUnit::Start()
	{
		if (Pacer.joinable())
		{
			return 0;
		}
		const UnitStatus Status = ManualPullUnit::Start();
		if (Status != 0)
		{
			return Status;
		}
		const double Rate = GetFormat().SampleRate;
		const uint32_t Frames = std::max<uint32_t>(1, uint32_t(Rate * IOBufferSeconds));
		bStopping.store(false, std::memory_order_release);
		const RenderTarget Target = TakeRenderTarget();
		Pacer = std::thread([this, Frames, Rate, Target] {
			using Clock = std::chrono::steady_clock;
			const auto Period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Frames / Rate));
			auto Next = Clock::now();
			std::vector<std::vector<float>> Scratch;
			while (!bStopping.load(std::memory_order_acquire))
			{
				if (RenderInto(Target, Frames, Scratch))
				{
					Rendered.fetch_add(Frames, std::memory_order_acq_rel);
				}
				Next += Period;
				std::this_thread::sleep_until(Next);
			}
		});
		PacerId.store(Pacer.get_id(), std::memory_order_release);
		return 0;
	}

	UnitStatus NullDeviceUnit::Stop()
	{
		bStopping.store(true, std::memory_order_release);
		if (Pacer.joinable() && Pacer.get_id() != std::this_thread::get_id())
		{
			Pacer.join();
		}
		return ManualPullUnit::Stop();
	}

	namespace
	{
		void PutU16(std::vector<uint8_t>& Out, uint32_t Value)
		{
			Out.push_back(uint8_t(Value));
			Out.push_back(uint8_t(Value >> 8));
		}
		void PutU32(std::vector<uint8_t>& Out, uint32_t Value)
		{
			PutU16(Out, Value & 0xFFFF);
			PutU16(Out, Value >> 16);
		}
		void PutTag(std::vector<uint8_t>& Out, const char* Tag)
		{
			Out.insert(Out.end(), Tag, Tag + 4);
		}
		constexpr size_t WavHeaderBytes = 68;

		// Files and sound servers take frames interleaved; the unit renders them channel by channel.
		void Interleave(const std::vector<std::vector<float>>& Planar, uint32_t Frames, std::vector<float>& Out)
		{
			const size_t Channels = Planar.size();
			Out.resize(size_t(Frames) * Channels);
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				for (size_t Channel = 0; Channel < Channels; ++Channel)
				{
					Out[Frame * Channels + Channel] = Planar[Channel][Frame];
				}
			}
		}
	} // namespace

	uint64_t WavFileUnit::MaxFrames(uint32_t Channels)
	{
		// The RIFF chunk's size (the header after its first 8 bytes, and the data) is the largest of the two.
		return Channels == 0 ? 0 : (uint64_t(UINT32_MAX) - (WavHeaderBytes - 8)) / (uint64_t(Channels) * 4);
	}

	bool WavFileUnit::WriteHeaderTo(WavFileSink& Into) const
	{
		const UnitStreamFormat Stream = GetFormat();
		const uint32_t Channels = Stream.ChannelsPerFrame;
		const uint32_t Rate = uint32_t(Stream.SampleRate);
		const uint64_t DataBytes = TotalFrames * Channels * 4;
		std::vector<uint8_t> Header;
		PutTag(Header, "RIFF");
		PutU32(Header, uint32_t(DataBytes + WavHeaderBytes - 8));
		PutTag(Header, "WAVE");
		PutTag(Header, "fmt ");
		PutU32(Header, 40);
		PutU16(Header, 0xFFFE); // WAVE_FORMAT_EXTENSIBLE
		PutU16(Header, Channels);
		PutU32(Header, Rate);
		PutU32(Header, Rate * Channels * 4);
		PutU16(Header, Channels * 4);
		PutU16(Header, 32);
		PutU16(Header, 22);
		PutU16(Header, 32);
		// Front left and right for stereo; L R C LFE Ls Rs for 5.1 (its mask is the first six speaker bits).
		PutU32(Header, Channels == 6 ? 0x3F : Channels == 2 ? 0x3 : 0);
		// The float sub-format: 00000003-0000-0010-8000-00aa00389b71.
		const uint8_t FloatGuid[16] = {3, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
		Header.insert(Header.end(), FloatGuid, FloatGuid + 16);
		PutTag(Header, "data");
		PutU32(Header, uint32_t(DataBytes));
		return Into.Write(Header.data(), Header.size());
	}

	UnitStatus WavFileUnit::Initialize()
	{
		const UnitStatus Status = ManualPullUnit::Initialize();
		if (Status != 0 || bHeaderWritten)
		{
			return Status;
		}
		// A header whose sizes cannot say the length would describe another file.
		const uint32_t Channels = GetFormat().ChannelsPerFrame;
		if (TotalFrames > MaxFrames(Channels))
		{
			Error = std::to_string(TotalFrames) + " frames of " + std::to_string(Channels) +
			        " channels are more than a WAV file holds (4 GiB, at most " + std::to_string(MaxFrames(Channels)) +
			        " frames)";
			ManualPullUnit::Uninitialize();
			return UnitError::BadFormat;
		}
		if (!Sink || !WriteHeaderTo(*Sink))
		{
			Error = Sink ? Sink->GetError() : std::string("the WAV file has nowhere to go");
			ManualPullUnit::Uninitialize();
			return UnitError::CannotWrite;
		}
		bHeaderWritten = true;
		return 0;
	}

	bool WavFileUnit::PullToFile(uint32_t Frames)
	{
		std::vector<std::vector<float>> Planar;
		if (!bHeaderWritten || !Error.empty() || Frames > TotalFrames - Written || !Render(Frames, Planar))
		{
			return false;
		}
		Interleave(Planar, Frames, Interleaved);
		if (!Sink->Write(Interleaved.data(), Interleaved.size() * sizeof(float)))
		{
			Error = Sink->GetError();
			return false;
		}
		Written += Frames;
		return true;
	}

	UnitStatus WavFileUnit::Uninitialize()
	{
		UnitStatus Status = 0;
		if (bHeaderWritten && Error.empty() && Written != TotalFrames)
		{
			Error = "the WAV file was left with " + std::to_string(Written) + " of its " + std::to_string(TotalFrames) +
			        " frames";
		}
		if (bHeaderWritten && !Error.empty())
		{
			Status = UnitError::CannotWrite;
		}
		ManualPullUnit::Uninitialize();
		return Status;
	}

	namespace
	{
		using SteadyClock = std::chrono::steady_clock;
		// How long the server may take to answer the connection, and to play out what it holds at the end.
		constexpr std::chrono::milliseconds ConnectLimit{5000};
		constexpr std::chrono::milliseconds DrainMargin{1000};
	} // namespace

	// The server connection and its main loop. The loop runs on one thread at a time, never under a lock: the
	// caller's while the unit connects and drains, the unit's own while it plays. The state of the timing request
	// in flight lives here, with the operation it belongs to: a reply dispatched after the unit's thread ended (by
	// the drain, on the caller's thread) still finds it.
	struct PulseAudioUnit::Connection
	{
		pa_mainloop* Loop = nullptr;
		pa_context* Context = nullptr;
		pa_stream* Stream = nullptr;
		bool bTimingAsked = false;
		SteadyClock::time_point TimingAskedAt;
		// Timing requests answered so far: a report newer than a moment is one answered after it.
		uint64_t TimingAnswers = 0;

		~Connection()
		{
			if (Stream)
			{
				pa_stream_set_underflow_callback(Stream, nullptr, nullptr);
				pa_stream_disconnect(Stream);
				pa_stream_unref(Stream);
			}
			if (Context)
			{
				pa_context_disconnect(Context);
				pa_context_unref(Context);
			}
			if (Loop)
			{
				pa_mainloop_free(Loop);
			}
		}

		// One round of the loop, waiting at most Microseconds for something to happen; false when the loop failed.
		bool Iterate(int64_t Microseconds)
		{
			return pa_mainloop_prepare(Loop, int(std::clamp<int64_t>(Microseconds, 0, 1000000))) >= 0 &&
			       pa_mainloop_poll(Loop) >= 0 && pa_mainloop_dispatch(Loop) >= 0;
		}

		// Runs the loop until Done answers true; false when the loop failed or Limit passed first.
		template <typename Predicate>
		bool RunUntil(Predicate&& Done, std::chrono::milliseconds Limit)
		{
			const auto Deadline = SteadyClock::now() + Limit;
			while (!Done())
			{
				const auto Left =
				    std::chrono::duration_cast<std::chrono::microseconds>(Deadline - SteadyClock::now()).count();
				if (Left <= 0 || !Iterate(Left))
				{
					return false;
				}
			}
			return true;
		}

		// Runs the loop while the state is still good and not yet Ready, for as long as a server may take to
		// answer; whether it became Ready.
		template <typename GetState, typename IsGood, typename State>
		bool Settle(GetState&& Get, IsGood&& Good, State Ready)
		{
			return RunUntil(
			           [&]
			           {
				           const State Now = Get();
				           return Now == Ready || !Good(Now);
			           },
			           ConnectLimit) &&
			       Get() == Ready;
		}

		// Asks for fresh timing unless a request is already out; false when the request could not be sent.
		bool AskTiming()
		{
			if (bTimingAsked)
			{
				return true;
			}
			pa_operation* Update = pa_stream_update_timing_info(
			    Stream,
			    [](pa_stream*, int, void* Self)
			    {
				    Connection& Link = *static_cast<Connection*>(Self);
				    Link.bTimingAsked = false;
				    ++Link.TimingAnswers;
			    },
			    this);
			if (!Update)
			{
				return false;
			}
			bTimingAsked = true;
			TimingAskedAt = SteadyClock::now();
			pa_operation_unref(Update);
			return true;
		}

		// What the server holds and has not played, in frames: its buffer (written less taken by the sink) and the
		// sink's latency at the server's last report, less what it has played since on the local clock. A report
		// older than RefreshAge asks for a new one; none, or one older than StaleAge, answers false: after a stall
		// longer than the lead the server may have run dry and waited, which the local clock cannot know.
		bool HeldFrames(double Rate, pa_usec_t RefreshAge, pa_usec_t StaleAge, int64_t& Out)
		{
			const pa_timing_info* Timing = pa_stream_get_timing_info(Stream);
			const pa_usec_t Age = Timing ? pa_timeval_age(&Timing->timestamp) : PA_USEC_INVALID;
			if (Age > RefreshAge)
			{
				AskTiming();
			}
			if (Age > StaleAge || Timing->write_index_corrupt || Timing->read_index_corrupt)
			{
				return false;
			}
			const double FrameBytes = double(pa_frame_size(pa_stream_get_sample_spec(Stream)));
			const double Buffered = double(Timing->write_index - Timing->read_index) / FrameBytes;
			const double Played = Timing->playing ? double(Age) * Rate / 1e6 : 0.0;
			Out = std::max<int64_t>(0, int64_t(Buffered + double(Timing->sink_usec) * Rate / 1e6 - Played));
			return true;
		}

		// Whether a timing request has been out for longer than Limit. This thread may itself have been kept from
		// running: what has arrived meanwhile is read first.
		bool TimingStalled(SteadyClock::duration Limit)
		{
			if (!bTimingAsked || SteadyClock::now() - TimingAskedAt <= Limit)
			{
				return false;
			}
			RunUntil([&] { return !bTimingAsked; }, std::chrono::milliseconds(50));
			return bTimingAsked;
		}

		std::string Reason() const
		{
			const int Code = Context ? pa_context_errno(Context) : PA_ERR_INTERNAL;
			return Code != 0 ? pa_strerror(Code) : "no answer in time";
		}

		bool Healthy() const
		{
			return pa_context_get_state(Context) == PA_CONTEXT_READY &&
			       (!Stream || pa_stream_get_state(Stream) == PA_STREAM_READY);
		}
	};

	PulseAudioUnit::PulseAudioUnit(float IOBufferSeconds)
	    : IOBufferSeconds(IOBufferSeconds)
	{
	}

	PulseAudioUnit::~PulseAudioUnit()
	{
		PulseAudioUnit::Stop();
		PulseAudioUnit::Uninitialize();
	}

	std::string PulseAudioUnit::GetError() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Error;
	}

	void PulseAudioUnit::SetError(const std::string& Text)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (Error.empty())
		{
			Error = Text;
		}
	}

	void PulseAudioUnit::Lose(const std::string& Text)
	{
		SetError(Text);
		bLost.store(true, std::memory_order_release);
	}

	void PulseAudioUnit::LoseConnection()
	{
		Lose("the sound server's connection failed: " + Server->Reason());
	}

	PulseStreamCounts PulseAudioUnit::GetCounts() const
	{
		PulseStreamCounts Counts;
		Counts.StartupSilenceFrames = StartupSilence.load(std::memory_order_acquire);
		Counts.PulledFrames = Pulled.load(std::memory_order_acquire);
		Counts.PulledAheadFrames = PulledAhead.load(std::memory_order_acquire);
		Counts.ServerUnderruns = Underruns.load(std::memory_order_acquire);
		Counts.UnderrunAt.assign(UnderrunAt,
		                         UnderrunAt + std::min<uint64_t>(Counts.ServerUnderruns, PulseStreamCounts::UnderrunsKept));
		return Counts;
	}
	UnitStatus PulseAudioUnit::Initialize()
	{
		const UnitStatus Status = ManualPullUnit::Initialize();
		if (Status != 0 || Server)
		{
			return Status;
		}
		const UnitStreamFormat Stream = GetFormat();
		pa_sample_spec Spec{};
		Spec.format = PA_SAMPLE_FLOAT32LE;
		Spec.rate = uint32_t(Stream.SampleRate);
		Spec.channels = uint8_t(Stream.ChannelsPerFrame);
		IoFrames = std::max<uint32_t>(1, uint32_t(Stream.SampleRate * IOBufferSeconds));
		LeadFrames = 4 * IoFrames;
		const auto Refuse = [this](const std::string& Text)
		{
			Server.reset();
			ManualPullUnit::Uninitialize();
			SetError(Text);
			return UnitError::DeviceUnavailable;
		};
		// libpulse tries the address the environment or its configuration names, else its default ones in turn;
		// after a failure it tells the last one it tried.
		const auto Where = [](const Connection& Link)
		{
			const char* Address = Link.Context ? pa_context_get_server(Link.Context) : nullptr;
			return Address ? std::string(" at ") + Address : std::string();
		};

		auto Made = std::make_unique<Connection>();
		Made->Loop = pa_mainloop_new();
		Made->Context = Made->Loop ? pa_context_new(pa_mainloop_get_api(Made->Loop), "trekwood") : nullptr;
		if (!Made->Context)
		{
			Server = std::move(Made);
			return Refuse("no sound server answers: the client library could not start");
		}
		Connection& Link = *Made;
		Server = std::move(Made);
		if (pa_context_connect(Link.Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
		    !Link.Settle([&] { return pa_context_get_state(Link.Context); },
		                 [](pa_context_state_t State) { return PA_CONTEXT_IS_GOOD(State); }, PA_CONTEXT_READY))
		{
			const std::string Address = Where(Link);
			return Refuse("no sound server answers" + Address + (Address.empty() ? "" : " (the last address tried)") +
			              ": " + Link.Reason());
		}

		Link.Stream = pa_stream_new(Link.Context, "sound output", &Spec, nullptr);
		if (!Link.Stream)
		{
			return Refuse("the sound server" + Where(Link) + " refused the stream: " + Link.Reason());
		}
		pa_stream_set_underflow_callback(
		    Link.Stream,
		    [](pa_stream* Stream, void* Self)
		    {
			    PulseAudioUnit& Unit = *static_cast<PulseAudioUnit*>(Self);
			    if (!Unit.bDraining.load(std::memory_order_acquire))
			    {
				    // Only the thread running the loop counts; readers take the count with acquire first.
				    const uint64_t Index = Unit.Underruns.load(std::memory_order_relaxed);
				    const int64_t At = pa_stream_get_underflow_index(Stream);
				    if (Index < PulseStreamCounts::UnderrunsKept)
				    {
					    const size_t FrameBytes = sizeof(float) * pa_stream_get_sample_spec(Stream)->channels;
					    Unit.UnderrunAt[Index] = At < 0 ? UINT64_MAX : uint64_t(At) / FrameBytes;
				    }
				    Unit.Underruns.store(Index + 1, std::memory_order_release);
			    }
		    },
		    this);
		// The lead is the whole latency asked for (the server's buffer and the sink's); playback begins once the
		// start-up silence is in, and again at that much after an underrun.
		const uint32_t FrameBytes = uint32_t(sizeof(float)) * Spec.channels;
		pa_buffer_attr Buffering{};
		Buffering.maxlength = uint32_t(-1);
		Buffering.tlength = LeadFrames * FrameBytes;
		Buffering.prebuf = (LeadFrames - IoFrames) * FrameBytes;
		Buffering.minreq = IoFrames * FrameBytes;
		Buffering.fragsize = uint32_t(-1);
		const auto Flags = pa_stream_flags_t(PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
		if (pa_stream_connect_playback(Link.Stream, nullptr, &Buffering, Flags, nullptr, nullptr) < 0 ||
		    !Link.Settle([&] { return pa_stream_get_state(Link.Stream); },
		                 [](pa_stream_state_t State) { return PA_STREAM_IS_GOOD(State); }, PA_STREAM_READY))
		{
			return Refuse("the sound server" + Where(Link) + " refused the stream: " + Link.Reason());
		}
		return 0;
	}

	UnitStatus PulseAudioUnit::Start()
	{
		if (Writer && Writer->IsRunning())
		{
			return 0;
		}
		if (!Server)
		{
			return UnitError::NotInitialised;
		}
		const UnitStatus Status = ManualPullUnit::Start();
		if (Status != 0)
		{
			return Status;
		}
		bStopping.store(false, std::memory_order_release);
		WriterTarget = TakeRenderTarget();
		Writer = std::make_unique<EngineThread>("AumbraPulseOutput");
		if (Writer->Start(this) != 0)
		{
			Writer.reset();
			ManualPullUnit::Stop();
			return UnitError::DeviceUnavailable;
		}
		return 0;
	}

	void PulseAudioUnit::ThreadMain()
	{
		Connection& Link = *Server;
		const uint32_t Channels = WriterTarget.Channels;
		const double Rate = GetFormat().SampleRate;
		const auto FramesToMicroseconds = [Rate](int64_t Frames) { return int64_t(double(Frames) * 1e6 / Rate); };
		// Written since the first write, against what the device can have played since then at most: the
		// stream's rate on the monotonic clock, plus the lead and one buffer for the server's own jitter.
		SteadyClock::time_point FirstWrite;
		uint64_t Written = 0;
		const auto Write = [&](const float* Data, uint32_t Frames)
		{
			if (pa_stream_write(Link.Stream, Data, size_t(Frames) * Channels * sizeof(float), nullptr, 0,
			                    PA_SEEK_RELATIVE) < 0)
			{
				LoseConnection();
				return false;
			}
			if (Written == 0)
			{
				FirstWrite = SteadyClock::now();
			}
			Written += Frames;
			return true;
		};
		// What the server may still hold: all it was given less what the device can have played since.
		const auto UnplayedNow = [&]
		{
			const double Elapsed = std::chrono::duration<double>(SteadyClock::now() - FirstWrite).count();
			return double(Written) - Elapsed * Rate;
		};
		const auto BeyondPlayable = [&] { return UnplayedNow() - (double(LeadFrames) + double(IoFrames)); };
		const pa_usec_t RefreshAge = pa_usec_t(FramesToMicroseconds(IoFrames));
		const pa_usec_t StaleAge = pa_usec_t(FramesToMicroseconds(LeadFrames - IoFrames));
		const auto Held = [&](int64_t& Out) { return Link.HeldFrames(Rate, RefreshAge, StaleAge, Out); };

		// Start-up silence before anything is pulled: the lead less one buffer, which starts the playback.
		const std::vector<float> Silence(size_t(LeadFrames - IoFrames) * Channels, 0.0f);
		if (!Write(Silence.data(), LeadFrames - IoFrames))
		{
			return;
		}
		StartupSilence.store(LeadFrames - IoFrames, std::memory_order_release);
		std::vector<std::vector<float>> Planar;
		std::vector<float> Interleaved;
		while (!bStopping.load(std::memory_order_acquire))
		{
			int64_t Wait = FramesToMicroseconds(IoFrames);
			int64_t Before = 0;
			if (Held(Before))
			{
				if (Before + IoFrames <= int64_t(LeadFrames))
				{
					if (!RenderInto(WriterTarget, IoFrames, Planar))
					{
						break;
					}
					Interleave(Planar, IoFrames, Interleaved);
					if (!Write(Interleaved.data(), IoFrames))
					{
						break;
					}
					Pulled.fetch_add(IoFrames, std::memory_order_acq_rel);
					if (const double Ahead = BeyondPlayable(); Ahead > 0.0)
					{
						PulledAhead.fetch_add(std::min<uint64_t>(uint64_t(Ahead), IoFrames), std::memory_order_acq_rel);
					}
					// Sent before the next look at the clock.
					Wait = 0;
				}
				else
				{
					Wait = std::clamp<int64_t>(FramesToMicroseconds(Before + IoFrames - LeadFrames), 1000, Wait);
				}
			}
			else
			{
				// No timing from the server yet, or none fresh enough.
				Wait = 2000;
			}
			if (!Link.Iterate(Wait) || !Link.Healthy())
			{
				LoseConnection();
				break;
			}
			if (Link.TimingStalled(StallLimit()))
			{
				LoseStalled();
				break;
			}
		}
		// For the drain's limit.
		Unplayed = uint64_t(std::max(0.0, UnplayedNow()));
	}

	UnitStatus PulseAudioUnit::Stop()
	{
		bStopping.store(true, std::memory_order_release);
		if (Writer)
		{
			if (Server && Server->Loop)
			{
				pa_mainloop_wakeup(Server->Loop);
			}
			Writer.reset();
		}
		return ManualPullUnit::Stop();
	}

	std::chrono::steady_clock::duration PulseAudioUnit::StallLimit() const
	{
		return std::chrono::duration_cast<SteadyClock::duration>(
		    std::chrono::duration<double>(StallSeconds + double(LeadFrames) / GetFormat().SampleRate));
	}

	void PulseAudioUnit::LoseStalled()
	{
		Lose("the sound server stopped answering (no timing report for " +
		     std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(StallLimit()).count()) + " ms)");
	}

	void PulseAudioUnit::Drain(Connection& Link)
	{
		// The end of the stream empties the server's buffer: that is no underrun.
		bDraining.store(true, std::memory_order_release);
		bool bDrained = false;
		pa_operation* Operation = pa_stream_drain(
		    Link.Stream, [](pa_stream*, int, void* Flag) { *static_cast<bool*>(Flag) = true; }, &bDrained);
		if (!Operation)
		{
			LoseConnection();
			return;
		}
		const double Rate = GetFormat().SampleRate;
		const auto TimeOf = [Rate](double Frames)
		{ return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(Frames / Rate)); };
		const pa_usec_t RefreshAge = pa_usec_t(1e6 * double(IoFrames) / Rate);
		const pa_usec_t StaleAge = pa_usec_t(1e6 * double(LeadFrames - IoFrames) / Rate);
		// The server may hold more than the lead ahead of this stream: a sink that was idle plays out the block it
		// had begun (up to seconds on a null sink) before it takes the stream's first frame. So the deadline is
		// what the server itself says it still has to play once it has answered after the drain's request; until
		// then, at least the lead or what a wrong pace wrote beyond what can have played. A server that stops
		// answering meanwhile is found as it is while playing.
		const SteadyClock::time_point Asked = SteadyClock::now();
		SteadyClock::time_point Deadline =
		    Asked + TimeOf(double(std::max<uint64_t>(LeadFrames, Unplayed))) + DrainMargin;
		const uint64_t AnswersBefore = Link.TimingAnswers;
		bool bCounted = false;
		Link.AskTiming();
		while (!bDrained)
		{
			// Asked again as it ages, so that a server that stops answering shows.
			int64_t Held = 0;
			const bool bReported = Link.HeldFrames(Rate, RefreshAge, StaleAge, Held);
			if (!bCounted && bReported && Link.TimingAnswers > AnswersBefore)
			{
				Deadline = std::max(Deadline, SteadyClock::now() + TimeOf(double(Held)) + DrainMargin);
				bCounted = true;
			}
			const auto Now = SteadyClock::now();
			if (Now >= Deadline)
			{
				Lose("the sound server did not play out the stream's end in " +
				     std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Asked).count()) +
				     " ms");
				break;
			}
			const int64_t Wait = std::min<int64_t>(
			    std::chrono::duration_cast<std::chrono::microseconds>(Deadline - Now).count(), int64_t(RefreshAge));
			if (!Link.Iterate(Wait) || !Link.Healthy())
			{
				LoseConnection();
				break;
			}
			if (!bDrained && Link.TimingStalled(StallLimit()))
			{
				// Unless the end came in while the last answers were read.
				if (!bDrained)
				{
					LoseStalled();
				}
				break;
			}
		}
		if (!bDrained)
		{
			pa_operation_cancel(Operation);
		}
		pa_operation_unref(Operation);
	}

	UnitStatus PulseAudioUnit::Uninitialize()
	{
		if (Writer)
		{
			PulseAudioUnit::Stop();
		}
		if (Server)
		{
			Connection& Link = *Server;
			if (Link.Stream && !IsLost() && Link.Healthy())
			{
				Drain(Link);
			}
			Server.reset();
		}
		return ManualPullUnit::Uninitialize();
	}
} // namespace aumbra
