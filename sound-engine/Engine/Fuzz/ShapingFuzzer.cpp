// Feeds arbitrary bank text to the value shaping that reads bank descriptions: attenuation presets and their
// curves, modifier sets driven by an emitter without values, modulator envelopes through play, release and end,
// and gain buffers filled from them; every sound-object description made into an object and asked its timing,
// its cues and a fade over a few blocks; and every media sound description played in a scene for a few blocks.

#include "AudioBuffer.h"
#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"
#include "control/Modifier.h"
#include "control/Modulator.h"
#include "mixer/AttenuationPreset.h"
#include "objects/SoundObjectFactory.h"
#include "platform/OutputDriver.h"
#include "scene/Emitter.h"
#include "scene/Parameters.h"
#include "scene/SoundScene.h"

#include <cstddef>
#include <cstdint>

using namespace aumbra;

namespace
{
	class NoParameters : public ParameterSource
	{
	public:
		// Out is left untouched and the key is ignored, so each lookup takes the caller's path for
		// a missing value.
		Result GetParameterValue(uint32_t /*Key*/, PropertyValue& /*Out*/) const override
		{
			return ParameterResult::NotFound;
		}
	};

	// Stands for every class of the factory's table: it renders nothing but its gain envelope.
	class FuzzSound : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<FuzzSound>; }
		// The envelope is prepared for the block at the current position and only then does the
		// position move on, by the whole block. It moves even when preparing failed; the failure
		// is still returned.
		Result Render(SoundScene&, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			bool bEnded = false;
			OutRange = {0, GetFramesPerUpdate()};
			const Result Prepared = PrepareGainEnvelope(Gain, bEnded);
			Advance(OutRange.Count);
			return Prepared;
		}
		// Both cues come from the object's own description, read through its pointer, so a
		// description must be attached before either is asked for.
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override
		{
			return GetCuePosition(*GetDescriptionRef().Description, Key::CueEntry, Rate, Out);
		}
		Result GetExitCue(uint32_t Rate, int64_t& Out) override
		{
			return GetCuePosition(*GetDescriptionRef().Description, Key::CueExit, Rate, Out);
		}
	};

	// Drops the master bus's blocks.
	class DroppingDriver : public OutputDriver
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<DroppingDriver>; }
		Result PollOutput() override { return 0; }
		Result EndRenderPass() override { return 0; }
		// Answers success without keeping the buffer, so the scene's render runs its full course
		// with no output device behind it.
		Result SubmitBuffer(const AudioBufferPtr&) override { return 0; }
	};

	// Every description the factory makes a media sound of, played on one emitter for a few updates.
	void RenderMediaSounds(const ObjectDatabase& Database)
	{
		// MakeObjects ran earlier and may have left FuzzSound registered under some class names,
		// so the class table is reset before any object is made here.
		ResetSoundObjectClasses();
		auto Format = std::make_shared<OutputFormat>();
		Format->Configure(LayoutStereo, 1);
		SoundScenePtr Scene = SoundScene::Create(1, 1, Format);
		EmitterPtr Place = CreateEmitterOfKind(1, 2, nullptr, nullptr);
		if (!Scene || !Place || Scene->AddEmitter(Place) != 0)
		{
			return;
		}
		Scene->SetPresetTable(std::make_shared<AttenuationPresetTable>());
		DroppingDriver Driver;
		for (const auto& [Id, Description] : Database.CopyDescriptions(DescriptionStoreId::SoundObjects))
		{
			const std::string Class = ChooseSoundObjectClass(*Description).ClassName;
			// Only these three classes are played; containers and the rest are left to
			// MakeObjects.
			if (Class != "MediaSoundPlain" && Class != "TempoMediaSound" && Class != "LoopedMediaSound")
			{
				continue;
			}
			SoundObjectCreationContext Context;
			Context.TopLevel = 1;
			if (const SoundObjectPtr Made = CreateSoundObject(Id, Context))
			{
				Place->AddPlayingObject(Made);
				Place->RegisterInstance(Made);
			}
		}
		// Four updates of 64 frames are 256 frames, just under 6 ms at 44100.
		for (int Update = 0; Update < 4; ++Update)
		{
			Scene->Update();
			Scene->Render(Driver);
			Scene->FinishBusPass();
		}
		// Emitter and scene are let go by hand because locals are destroyed in reverse order:
		// without this the driver, declared last, would go before them.
		Place.reset();
		Scene.reset();
	}

	void MakeObjects(const ObjectDatabase& Database)
	{
		// The built classes are made as they are; the rest stand in as fuzz sounds.
		const auto Built = BuiltInSoundObjectClasses();
		for (const char* Name : {"LayerContainer", "BlendContainer", "SegmentContainer", "TimelineContainer",
		                         "RandomContainer", "SequenceContainer", "SwitchContainer", "MusicSwitchContainer",
		                         "PlaylistContainer", "PlaylistContainerVariant", "SwitchProxyContainer",
		                         "TempoMediaSound", "LoopedMediaSound", "MediaSoundPlain"})
		{
			if (!Built.count(Name))
			{
				RegisterSoundObjectClass(Name, [] { return MakeEngineObject<FuzzSound>(); });
			}
		}
		for (const auto& [Id, Description] : Database.CopyDescriptions(DescriptionStoreId::SoundObjects))
		{
			// The choice itself isn't used; the call is there to run the chooser over each
			// description, including those that then yield no object.
			ChooseSoundObjectClass(*Description);
			const SoundObjectPtr Made = CreateSoundObject(Id, {});
			if (!Made)
			{
				continue;
			}
			// The tempo settings are read before the grid questions below, which ask about them.
			Made->ReadTempoGrid();
			int64_t At = 0;
			int32_t Count = 0;
			double Unit = 0.0;
			// Rate 0 is the edge case for conversions between time and frames; 1000 and 48000 are
			// ordinary ones. The answers overwrite one another and aren't checked.
			for (const uint32_t Rate : {0u, 1000u, 48000u})
			{
				Made->GetGridUnitLength(Rate, Unit);
				Made->GetNextGridLine(Rate, 100, At);
				Made->GetNextSyncPoint(Rate, 100, At);
				Made->GetNextExitCue(Rate, 100, At);
				Made->GetGridPosition(3, Rate, At);
				Made->GetLoopRegionLength(Rate, At);
			}
			Made->GetLoopCountWithExtra(Count);
			Made->GetRandomizedProperty(Key::PropertyGain, Key::GainRandomMin, Key::GainRandomMax);
			// The fade is requested before the blocks, so that the envelope calls below run with a
			// request already in place.
			Made->ApplyFadeRequest(FadeRequest{44100, FadeRising, Key::FadeSine, 100, 1, 0, 0});
			for (int Block = 0; Block < 4; ++Block)
			{
				bool bEnded = false;
				// No gain buffer is passed, so the envelope's path without a destination is taken,
				// where FuzzSound's Render passes the one it was given.
				Made->PrepareGainEnvelope(nullptr, bEnded);
				Made->Advance(64);
			}
		}
	}

	void Shape(const ObjectDatabase& Database)
	{
		for (const auto& [Id, Description] : Database.CopyDescriptions(DescriptionStoreId::AttenuationPresets))
		{
			if (const AttenuationPresetPtr Preset = AttenuationPreset::Create(Description))
			{
				for (const uint32_t Property : Preset->GetCurveProperties())
				{
					// A negative distance, zero, an ordinary one and one very far out, so that
					// each curve is asked near its start and at extreme inputs.
					for (const float Distance : {-1.0f, 0.0f, 3.5f, 1e9f})
					{
						Preset->EvaluateCurve(Property, Distance, 1.0f);
					}
				}
			}
		}
		const NoParameters Emitter;
		for (const auto Store : {DescriptionStoreId::SoundObjects, DescriptionStoreId::Buses})
		{
			for (const auto& [Id, Description] : Database.CopyDescriptions(Store))
			{
				// Both stores keep modifiers and modulators under the same settings key, so one
				// loop serves sound objects and buses; a description without settings has nothing
				// to shape.
				const PropertyValue* Settings = Description->FindKey(Key::Settings);
				if (!Settings)
				{
					continue;
				}
				if (const auto Modifiers = ModifierSet::Create({Settings->FindChild(Key::Modifiers)}))
				{
					// Three updates of 0.02 s, 0.06 s in all, before the results are combined.
					for (int Update = 0; Update < 3; ++Update)
					{
						Modifiers->Update(Emitter, 0.02f);
					}
					Modifiers->Combine(Key::PropertyGain, 1, 1.0f);
				}
				if (const auto Modulators = ModulatorSet::CreateForOwner(Settings->FindChild(Key::Modulators), Id))
				{
					int64_t Position = 0;
					// Blocks of 64 frames at a rate of 1000 are 64 ms each. Block 20 starts at
					// position 1280, so the release comes at 1.28 s, ahead of that block's
					// Process; an envelope that never finishes runs to 2560 frames, 2.56 s.
					for (int Block = 0; Block < 40; ++Block, Position += 64)
					{
						if (Block == 20)
						{
							// Process takes a position in frames with its rate, while Release
							// takes seconds, hence the division by the same 1000.
							Modulators->Release(static_cast<float>(Position) / 1000.0f);
						}
						// Checked before the gains are read, so that they are asked for only after
						// blocks in which the set was still running.
						if (Modulators->Process(Position, 64, 1000) == ModulatorResult::Finished)
						{
							break;
						}
						Modulators->GetGainBuffer(Key::PropertyGain);
						Modulators->Combine(Key::PropertyPitch, 0, 0.0f);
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
	SetMixingRate(44100);
	SetFramesPerUpdate(64);
	GObjectDatabase.Create();

	auto Bank = MakeEngineObject<SoundBank>();
	if (Bank->LoadFromMemory(reinterpret_cast<const char*>(Data), Size) == 0)
	{
		bool bBusesChanged = false;
		if (GObjectDatabase.Get()->AddBank(Bank, bBusesChanged) == 0)
		{
			Shape(*GObjectDatabase.Get());
			MakeObjects(*GObjectDatabase.Get());
			RenderMediaSounds(*GObjectDatabase.Get());
		}
	}
	GObjectDatabase.Destroy();
	return 0;
}
