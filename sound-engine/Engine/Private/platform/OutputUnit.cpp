#include "platform/OutputUnit.h"

#include <pulse/error.h>
#include <pulse/simple.h>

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

	WavFileUnit::~WavFileUnit()
	{
		WavFileUnit::Uninitialize();
	}

	bool WavFileUnit::WriteHeader()
	{
		const UnitStreamFormat Stream = GetFormat();
		const uint32_t Channels = Stream.ChannelsPerFrame;
		const uint32_t Rate = uint32_t(Stream.SampleRate);
		const uint64_t DataBytes = Written * Channels * 4;
		std::vector<uint8_t> Header;
		PutTag(Header, "RIFF");
		PutU32(Header, uint32_t(std::min<uint64_t>(DataBytes + WavHeaderBytes - 8, 0xFFFFFFFFu)));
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
		PutU32(Header, uint32_t(std::min<uint64_t>(DataBytes, 0xFFFFFFFFu)));
		return std::fseek(File, 0, SEEK_SET) == 0 && std::fwrite(Header.data(), 1, Header.size(), File) == Header.size() &&
		       std::fseek(File, 0, SEEK_END) == 0;
	}

	UnitStatus WavFileUnit::Initialize()
	{
		const UnitStatus Status = ManualPullUnit::Initialize();
		if (Status != 0)
		{
			return Status;
		}
		if (File)
		{
			return 0;
		}
		File = std::fopen(Path.c_str(), "wb");
		if (!File || !WriteHeader())
		{
			Error = "cannot write " + Path + ": " + std::strerror(errno);
			if (File)
			{
				std::fclose(File);
				File = nullptr;
			}
			ManualPullUnit::Uninitialize();
			return UnitError::CannotWrite;
		}
		return 0;
	}

	bool WavFileUnit::PullToFile(uint32_t Frames)
	{
		std::vector<std::vector<float>> Planar;
		if (!File || !Render(Frames, Planar))
		{
			return false;
		}
		Interleave(Planar, Frames, Interleaved);
		if (std::fwrite(Interleaved.data(), sizeof(float), Interleaved.size(), File) != Interleaved.size())
		{
			Error = "cannot write " + Path + ": " + std::strerror(errno);
			return false;
		}
		Written += Frames;
		return true;
	}

	UnitStatus WavFileUnit::Uninitialize()
	{
		UnitStatus Status = 0;
		if (File)
		{
			if (!WriteHeader() || std::fflush(File) != 0)
			{
				Error = "cannot write " + Path + ": " + std::strerror(errno);
				Status = UnitError::CannotWrite;
			}
			if (std::fclose(File) != 0 && Status == 0)
			{
				Error = "cannot write " + Path + ": " + std::strerror(errno);
				Status = UnitError::CannotWrite;
			}
			File = nullptr;
		}
		ManualPullUnit::Uninitialize();
		return Status;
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

	UnitStatus PulseAudioUnit::Initialize()
	{
		const UnitStatus Status = ManualPullUnit::Initialize();
		if (Status != 0 || Connection)
		{
			return Status;
		}
		const UnitStreamFormat Stream = GetFormat();
		pa_sample_spec Spec{};
		Spec.format = PA_SAMPLE_FLOAT32LE;
		Spec.rate = uint32_t(Stream.SampleRate);
		Spec.channels = uint8_t(Stream.ChannelsPerFrame);
		// The server asks for one IO buffer at a time and holds a few: its default of seconds would take the
		// output's short queue in bursts and leave it dry between them.
		const uint32_t FrameBytes = uint32_t(sizeof(float)) * Spec.channels;
		const uint32_t IoBytes = std::max<uint32_t>(1, uint32_t(Stream.SampleRate * IOBufferSeconds)) * FrameBytes;
		pa_buffer_attr Buffering{};
		Buffering.maxlength = uint32_t(-1);
		Buffering.tlength = 4 * IoBytes;
		Buffering.prebuf = uint32_t(-1);
		Buffering.minreq = IoBytes;
		Buffering.fragsize = uint32_t(-1);
		int Failure = 0;
		pa_simple* Made = pa_simple_new(nullptr, "trekwood", PA_STREAM_PLAYBACK, nullptr, "sound output", &Spec,
		                                nullptr, &Buffering, &Failure);
		if (!Made)
		{
			ManualPullUnit::Uninitialize();
			std::lock_guard<std::mutex> Lock(Mutex);
			Error = std::string("no sound server answers: ") + pa_strerror(Failure);
			return UnitError::DeviceUnavailable;
		}
		Connection = Made;
		return 0;
	}

	UnitStatus PulseAudioUnit::Start()
	{
		if (Writer.joinable())
		{
			return 0;
		}
		if (!Connection)
		{
			return UnitError::NotInitialised;
		}
		const UnitStatus Status = ManualPullUnit::Start();
		if (Status != 0)
		{
			return Status;
		}
		const uint32_t Frames = std::max<uint32_t>(1, uint32_t(GetFormat().SampleRate * IOBufferSeconds));
		bStopping.store(false, std::memory_order_release);
		const RenderTarget Target = TakeRenderTarget();
		Writer = std::thread([this, Frames, Target] {
			std::vector<std::vector<float>> Planar;
			std::vector<float> Interleaved;
			// The server's blocking write paces the thread.
			while (!bStopping.load(std::memory_order_acquire) && RenderInto(Target, Frames, Planar))
			{
				Interleave(Planar, Frames, Interleaved);
				int Failure = 0;
				if (pa_simple_write(static_cast<pa_simple*>(Connection), Interleaved.data(),
				                    Interleaved.size() * sizeof(float), &Failure) < 0)
				{
					std::lock_guard<std::mutex> Lock(Mutex);
					Error = std::string("the sound server stopped taking audio: ") + pa_strerror(Failure);
					break;
				}
			}
		});
		return 0;
	}

	UnitStatus PulseAudioUnit::Stop()
	{
		bStopping.store(true, std::memory_order_release);
		if (Writer.joinable())
		{
			Writer.join();
		}
		return ManualPullUnit::Stop();
	}

	UnitStatus PulseAudioUnit::Uninitialize()
	{
		if (Connection)
		{
			int Failure = 0;
			pa_simple_drain(static_cast<pa_simple*>(Connection), &Failure);
			pa_simple_free(static_cast<pa_simple*>(Connection));
			Connection = nullptr;
		}
		return ManualPullUnit::Uninitialize();
	}
} // namespace aumbra
