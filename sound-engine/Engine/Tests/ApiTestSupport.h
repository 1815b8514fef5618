#pragma once

// The engine object under test: reset to a fresh process before and after each test, started offline over the
// sample content with a manual-pull output (or a scripted driver), its log kept, and stepped on the test's thread.

#include "Clock.h"
#include "DataTestSupport.h"
#include "FileSystem.h"
#include "api/AumbraEngine.h"
#include "platform/AudioSession.h"
#include "platform/OutputUnit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace aumbra::test
{
	inline std::string SampleContentFolder()
	{
		return std::string(TREKWOOD_SOURCE_DIR) + "/Content/aumbra";
	}

	// A driver whose status, polls and suspension the test scripts; it counts what the engine asks of it.
	class ScriptedDriver : public OutputDriver
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ScriptedDriver>; }
		Result PollOutput() override
		{
			if (Wanted.load() > 0)
			{
				--Wanted;
				return OutputResult::RenderAnother;
			}
			return OutputResult::NotNow;
		}
		Result EndRenderPass() override
		{
			++Passes;
			return 0;
		}
		Result SubmitBuffer(const AudioBufferPtr&) override
		{
			++Submits;
			return 0;
		}
		Result Suspend() override
		{
			++Suspends;
			return 0;
		}
		Result Resume() override
		{
			++Resumes;
			return 0;
		}
		float GetBufferDuration() const override { return 0.023f; }
		// Scene creation asks for the layout's switch value.
		Result GetLayoutReport(uint32_t&, uint32_t&) const override
		{
			++LayoutAsks;
			return OutputResult::NoLayoutCase;
		}
		mutable std::atomic<int> LayoutAsks{0};
		Result GetStatus(int32_t& Out) const override
		{
			Out = Status.load();
			return 0;
		}
		std::atomic<int32_t> Wanted{0};
		std::atomic<int32_t> Status{DriverStatus::Running};
		std::atomic<int> Passes{0};
		std::atomic<int> Submits{0};
		std::atomic<int> Suspends{0};
		std::atomic<int> Resumes{0};
	};

	class EngineFixture
	{
	public:
		EngineFixture() { GetAumbraEngine().ResetForTests(); }
		~EngineFixture() { GetAumbraEngine().ResetForTests(); }

		AumbraEngine& Engine() { return GetAumbraEngine(); }

		// Offline over a manual-pull output at the mixing rate.
		void UseManualPull(uint32_t DeviceRate = 44100)
		{
			Engine().SetHost(MakeManualPullHost([this](const std::shared_ptr<ManualPullUnit>& Made) { Unit = Made; }, DeviceRate));
		}

		// Real time over the null device, made when the engine opens its output.
		void UseNullDevice()
		{
			AumbraHost Host;
			Host.bOffline = false;
			Host.MakeDriver = [this](const DriverParameters& Parameters, const std::shared_ptr<OutputFormat>& Format)
			{
				NullDevice = std::make_shared<NullDeviceUnit>();
				return CreateDeviceDriver(Parameters, Format, NullDevice, 44100, 2);
			};
			Engine().SetHost(Host);
		}

		// A scripted driver, offline unless told otherwise.
		void UseScriptedDriver(bool bOffline = true)
		{
			Scripted = MakeEngineObject<ScriptedDriver>();
			AumbraHost Host;
			Host.bOffline = bOffline;
			Host.MakeDriver = [this](const DriverParameters&, const std::shared_ptr<OutputFormat>& Format) -> OutputDriverPtr
			{
				// A device driver sets the speaker layout when it opens its output; this one says stereo.
				Format->Configure(LayoutStereo, 1);
				return bRefuseDriver ? nullptr : Scripted;
			};
			Engine().SetHost(Host);
		}

		AumbraCreationSettings Settings(uint32_t Rate = 44100)
		{
			AumbraCreationSettings Made;
			Made.MixingRate = Rate;
			Made.Log = Log;
			Made.FileSystem = std::make_shared<PosixFileSystem>(SampleContentFolder());
			return Made;
		}

		// Starts the engine with the setup bank and the named banks and one scene; the step applies them.
		void Start(const std::vector<std::string>& Banks = {"demo.aumbrabnk"}, uint32_t Rate = 44100)
		{
			AumbraCreationSettings Made = Settings(Rate);
			Made.SetupBankPath = "setup.aumbrabnk";
			ASSERT_EQ(Engine().Initialize(Made), 0u);
			ASSERT_EQ(Engine().CreateScene(SceneId, RootId), 0u);
			for (const std::string& Bank : Banks)
			{
				uint32_t Id = 0;
				ASSERT_EQ(Engine().LoadBank(Id, Bank.c_str()), 0u);
			}
			ASSERT_EQ(Engine().Commit(), 0u);
			Step();
			for (const std::string& Bank : Banks)
			{
				ASSERT_EQ(Engine().GetBankLoadResult(HashName(Bank.c_str())), 0u) << Bank;
			}
		}

		// Steps with the clock at the frames pulled so far; with a manual-pull unit, pulls one update's frames.
		void Step(int Count = 1)
		{
			for (int Index = 0; Index < Count; ++Index)
			{
				SetManualClockNanoseconds(int64_t(double(Pulled) * 1e9 / 44100.0));
				Engine().Update();
				if (Unit)
				{
					const uint32_t Frames = GetFramesPerUpdate();
					std::vector<std::vector<float>> Block = Unit->Pull(Frames);
					for (size_t Channel = 0; Channel < Block.size(); ++Channel)
					{
						if (Output.size() <= Channel)
						{
							Output.resize(Channel + 1);
						}
						Output[Channel].insert(Output[Channel].end(), Block[Channel].begin(), Block[Channel].end());
					}
					Pulled += Frames;
				}
			}
		}

		void CommitAndStep(int Count = 1)
		{
			ASSERT_EQ(Engine().Commit(), 0u);
			Step(Count);
		}

		std::shared_ptr<RecordingLog> Log = std::make_shared<RecordingLog>();
		std::shared_ptr<ManualPullUnit> Unit;
		std::shared_ptr<NullDeviceUnit> NullDevice;
		std::shared_ptr<ScriptedDriver> Scripted;
		bool bRefuseDriver = false;
		uint64_t SceneId = 0;
		uint64_t RootId = 0;
		uint64_t Pulled = 0;
		std::vector<std::vector<float>> Output;
	};
} // namespace aumbra::test
