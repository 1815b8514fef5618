#pragma once

// The output chain's test rig: a driver over the scripted session and a unit pulled by hand, an injected clock
// and blocks of known samples.

#include "EngineTestSupport.h"
#include "platform/OutputDriver.h"

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace aumbra::test
{
	// A manual-pull unit that fails a named call with an injected status, after a number of successes, or
	// refuses streams of more than two channels or any channel layout.
	class FaultyUnit : public ManualPullUnit
	{
	public:
		void FailCall(const std::string& Call, UnitStatus Status, int AfterSuccesses = 0)
		{
			std::lock_guard<std::mutex> Lock(FaultMutex);
			Faults[Call] = {Status, AfterSuccesses};
		}
		bool bRefuseSurround = false;
		bool bRefuseLayout = false;

		UnitStatus Create() override { return Check("create") ? Failure("create") : ManualPullUnit::Create(); }
		UnitStatus EnableOutput(bool bOn) override { return Check("enable") ? Failure("enable") : ManualPullUnit::EnableOutput(bOn); }
		UnitStatus SetStreamFormat(const UnitStreamFormat& Stream) override
		{
			if (bRefuseSurround && Stream.ChannelsPerFrame > 2)
			{
				return UnitError::BadFormat;
			}
			return Check("format") ? Failure("format") : ManualPullUnit::SetStreamFormat(Stream);
		}
		UnitStatus SetChannelLayout(uint32_t Tag) override
		{
			return bRefuseLayout ? UnitError::BadFormat : ManualPullUnit::SetChannelLayout(Tag);
		}
		UnitStatus Initialize() override { return Check("initialize") ? Failure("initialize") : ManualPullUnit::Initialize(); }
		UnitStatus Start() override { return Check("start") ? Failure("start") : ManualPullUnit::Start(); }
		// A unit whose stop waits for one last render callback, as a device's does for its render thread.
		UnitStatus Stop() override
		{
			if (bRenderDuringStop)
			{
				Render(64, RenderedDuringStop);
			}
			return ManualPullUnit::Stop();
		}
		bool bRenderDuringStop = false;
		std::vector<std::vector<float>> RenderedDuringStop;
		// A device that stopped taking audio.
		bool IsLost() const override { return bLost.load(); }
		std::atomic<bool> bLost{false};

	private:
		struct Fault
		{
			UnitStatus Status;
			int After;
		};
		bool Check(const std::string& Call)
		{
			std::lock_guard<std::mutex> Lock(FaultMutex);
			auto Found = Faults.find(Call);
			if (Found == Faults.end())
			{
				return false;
			}
			return Found->second.After-- <= 0;
		}
		UnitStatus Failure(const std::string& Call)
		{
			std::lock_guard<std::mutex> Lock(FaultMutex);
			return Faults[Call].Status;
		}
		std::mutex FaultMutex;
		std::map<std::string, Fault> Faults;
	};

	class OutputRig
	{
	public:
		explicit OutputRig(double DeviceRate = 44100.0, int RouteChannels = 2)
		{
			Session = std::make_shared<ScriptedAudioSession>();
			Session->SetHardwareSampleRate(DeviceRate);
			if (RouteChannels != 2)
			{
				Session->ChangeRoute(OutputPort::Hdmi, RouteChannels, 0);
			}
			Unit = std::make_shared<FaultyUnit>();
			Format = std::make_shared<OutputFormat>();
			Platform.Session = Session;
			Platform.Format = Format;
			Platform.MakeUnit = [this] { return Unit; };
			Platform.ClockMilliseconds = [this] { return Now.load(); };
		}

		OutputDriverPtr Open(uint32_t MixingRate = 44100, uint32_t FramesPerUpdate = 512)
		{
			DriverParameters Parameters;
			Parameters.MixingRate = MixingRate;
			Parameters.MixingRateAgain = MixingRate;
			Parameters.FramesPerUpdate = FramesPerUpdate;
			return MainOutputDriver::Create(Parameters, Platform);
		}

		// A block of the mixing rate whose channel c, frame i holds Value * (c + 1).
		static AudioBufferPtr Block(uint32_t Frames, uint32_t Channels, float Value, uint32_t Rate = 44100)
		{
			AudioBufferPtr Made;
			EXPECT_EQ(GAudioBufferPool.Get()->Acquire(Made, Frames, Channels, Rate, true), 0u);
			Made->SetFrameCount(Frames);
			for (uint32_t Channel = 0; Channel < Channels; ++Channel)
			{
				for (uint32_t Frame = 0; Frame < Frames; ++Frame)
				{
					Made->GetChannelData(Channel)[Frame] = Value * float(Channel + 1);
				}
			}
			return Made;
		}

		// Polls with the clock moved on by Step milliseconds each time, Count times; the last answer.
		Result PollFor(OutputDriver& Driver, int Count, int64_t StepMs)
		{
			Result Last = 0;
			for (int Index = 0; Index < Count; ++Index)
			{
				Now += StepMs;
				Last = Driver.PollOutput();
			}
			return Last;
		}

		EngineScope Engine;
		std::shared_ptr<ScriptedAudioSession> Session;
		std::shared_ptr<FaultyUnit> Unit;
		std::shared_ptr<OutputFormat> Format;
		OutputPlatform Platform;
		std::atomic<int64_t> Now{1000};
	};
} // namespace aumbra::test
