// Feeds arbitrary bank text to a scene: its bus graph is built from the bank's bus, effect and compressor
// descriptions, every bus gets a tone on the root emitter, and ten passes render into the manual-pull output.
// Then every effect description is built at stereo and at 5.1 and run over a loud block, a silent tail and a
// re-read of its description.

#include "AudioBuffer.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"
#include "dsp/Effect.h"
#include "dsp/Reverb.h"
#include "platform/AudioSession.h"
#include "platform/OutputDriver.h"
#include "platform/OutputUnit.h"
#include "scene/SoundScene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace aumbra;

namespace
{
	// A constant into its bus, admitted and limited like a sound.
	class FuzzTone : public SoundObject
	{
	public:
		FuzzTone(uint64_t Id, uint32_t BusId)
		    : SoundObject(Id), BusId(BusId)
		{
		}
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<FuzzTone>; }
		// The tone has no description of its own and answers with its bus's id, the same id it
		// looks its bus up by.
		Result GetDescriptionId(uint32_t& Out) const override
		{
			Out = BusId;
			return 0;
		}
		Result Prepare(SoundScene&) override { return 0; }
		// The bus is looked up by id on each call rather than held as a pointer, so the tone
		// follows whichever bus the scene has under that id; an id without a bus is passed over
		// and still counts as success.
		Result Update(SoundScene& Scene) override
		{
			if (Bus* Target = Scene.FindBusRaw(BusId))
			{
				Target->MarkHasInput();
			}
			return 0;
		}
		Result Stop(const FadeRequest&) override { return 0; }
		// Never finished, and Stop ignores its request, so the tone stays in play for all of the
		// passes and only admission silences it.
		bool IsFinished() const override { return false; }
		Result ComputeStateRequest(SoundScene&) override { return 0; }
		Result Render(SoundScene&, const PooledBufferPtr&, RenderRange&) override { return 0; }
		Result StepRender(SoundScene& Scene) override
		{
			Bus* Target = Scene.FindBusRaw(BusId);
			// Nothing is written without a bus, without an active buffer, or after a refusal since
			// the last step.
			if (AudioBufferPtr Into = Target ? Target->GetActiveBuffer() : nullptr; Into && bAdmitted)
			{
				const uint32_t Frames = std::min(GetFramesPerUpdate(), Into->GetFramesPerChannel());
				for (uint32_t Channel = 0; Channel < Into->GetChannelCount(); ++Channel)
				{
					for (uint32_t Frame = 0; Frame < Frames; ++Frame)
					{
						// Added rather than assigned, so that other inputs already mixed into the
						// buffer survive: a sample at 0.5 becomes 0.75.
						Into->GetChannelData(Channel)[Frame] += 0.25f;
					}
				}
			}
			// A refusal lasts one step. After each step the tone counts as admitted again until a
			// new record says otherwise.
			bAdmitted = true;
			return 0;
		}
		void ApplyAudibilityToRoot(const AudibilityRecord& Record, bool) override
		{
			// Records combine by AND: once one since the last step has refused the tone, a later
			// admitting record can't bring it back before StepRender resets the flag.
			bAdmitted = bAdmitted && Record.Admitted != 0;
		}
		bool IsAudible() const override { return bAdmitted; }
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override
		{
			if (Bus* Target = Scene.FindBusRaw(BusId))
			{
				Target->AddInput(Self);
			}
		}
		uint32_t GetEmitterScope() const override { return Key::ScopeGlobal; }
		int32_t GetInstanceLimit() const override { return 32; }
		int32_t GetPriority() const override { return 0; }
		uint32_t GetLimitMode() const override { return Key::LimitKillOldest; }

	private:
		uint32_t BusId;
		bool bAdmitted = true;
	};

	// Gives the base's Render public access, so that RenderScene can pull the output itself.
	class PullUnit : public ManualPullUnit
	{
	public:
		using ManualPullUnit::Render;
	};

	void RenderScene()
	{
		constexpr uint32_t Frames = 128;
		// Rate and block size are set before the driver and scene are made, and StepRender reads
		// the block size back through GetFramesPerUpdate.
		SetMixingRate(44100);
		SetFramesPerUpdate(Frames);
		auto Unit = std::make_shared<PullUnit>();
		OutputPlatform Platform;
		Platform.Session = std::make_shared<LinuxAudioSession>();
		Platform.Format = std::make_shared<OutputFormat>();
		// The factory hands out the unit held here, not a new one, so the loop below pulls from
		// the very unit the driver is given.
		Platform.MakeUnit = [Unit] { return Unit; };
		DriverParameters Parameters;
		Parameters.MixingRate = 44100;
		Parameters.MixingRateAgain = 44100;
		Parameters.FramesPerUpdate = Frames;
		OutputDriverPtr Driver = MainOutputDriver::Create(Parameters, Platform);
		if (!Driver)
		{
			return;
		}
		SoundScenePtr Scene = SoundScene::Create(1, 1, Platform.Format);
		if (!Scene)
		{
			return;
		}
		uint64_t NextId = 1;
		// One tone for each bus in the order list, with instance ids counted up from 1 so that no
		// two tones share one.
		for (const BusPtr& Each : Scene->GetBusOrder())
		{
			uint32_t Id = 0;
			Each->GetDescriptionId(Id);
			auto Tone = MakeEngineObject<FuzzTone>(NextId++, Id);
			Scene->GetRootEmitter()->AddPlayingObject(Tone);
			Scene->GetRootEmitter()->RegisterInstance(Tone);
		}
		std::vector<std::vector<float>> Pulled;
		// Each pass renders one block and then pulls one block of the same 128 frames, so the
		// output is asked for as much as was made. Ten passes come to 1280 frames, about 29 ms at
		// 44100.
		for (int Pass = 0; Pass < 10; ++Pass)
		{
			Scene->Update();
			Scene->Render(*Driver);
			Driver->EndRenderPass();
			Scene->FinishBusPass();
			Unit->Render(Frames, Pulled);
		}
		// A rebuild from the same descriptions takes over every bus's state.
		Scene->RebuildBuses();
	}

	void RunEffects()
	{
		constexpr uint32_t Frames = 128;
		// A fixed seed, so that the same input draws the same random reflections on every run.
		SeedReflectionRandom(1);
		for (const auto& [Id, Description] : GObjectDatabase.Get()->CopyDescriptions(DescriptionStoreId::Effects))
		{
			for (const int32_t Layout : {int32_t(LayoutStereo), int32_t(LayoutSurround51)})
			{
				EffectPtr Made = CreateEffect(Description, {44100, Layout, Frames});
				AudioBufferPtr Input;
				AudioBufferPtr Output;
				const uint32_t Channels = Layout == LayoutStereo ? 2 : 6;
				if (!Made || GAudioBufferPool.Get()->Acquire(Input, Frames, Channels, 44100, false) != 0 ||
				    GAudioBufferPool.Get()->Acquire(Output, Frames, Channels, 44100, false) != 0)
				{
					continue;
				}
				// Pass 0 carries a single full-scale sample at frame 0 of each channel; passes 1
				// to 5 are silent. The flag given to Process is true for passes 0 to 2 and false
				// from 3 on, and since the description is read again after pass 3, passes 4 and 5
				// run on the re-read settings.
				for (int Pass = 0; Pass < 6; ++Pass)
				{
					Input->ClearFrames(Frames);
					for (uint32_t Channel = 0; Pass == 0 && Channel < Channels; ++Channel)
					{
						Input->GetChannelData(Channel)[0] = 1.0f;
					}
					Output->ClearFrames(Frames);
					bool bProduced = false;
					Made->Process(nullptr, Pass < 3, Input, bProduced, Output);
					if (Pass == 3)
					{
						Made->OnDescriptionChanged();
					}
				}
			}
		}
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	GLogSink.Create();
	GNameTable.Create();
	GAudioBufferPool.Create();
	SetPlatformId(DefaultPlatformKey);
	GObjectDatabase.Create();

	auto Bank = MakeEngineObject<SoundBank>();
	if (Bank->LoadFromMemory(reinterpret_cast<const char*>(Data), Size) == 0)
	{
		bool bBusesChanged = false;
		if (GObjectDatabase.Get()->AddBank(Bank, bBusesChanged) == 0)
		{
			RenderScene();
			RunEffects();
		}
	}
	// Destroyed after both runs, which read descriptions from it, so that one input's bank isn't
	// there for the next.
	GObjectDatabase.Destroy();
	return 0;
}
