/*
 * Runs real blocks of sound through the mixing graph for the scene tests and reads back both the
 * device's samples and what the scene asked of its objects. A tone marks its bus in the update,
 * adds its level into that bus's buffer in the render, and logs the denials, stops and activations
 * it receives. The rig sets the global mixing rate and block size, owns the output, and ties
 * update, render, hand-over and pull into one fixed order. Bus descriptions must be loaded before
 * the scene is made, because it builds its buses on creation.
 */
#pragma once

// Scene fixtures: tone objects that add a constant into their bus, an action that counts its passes, an effect
// that doubles its input, and bus descriptions in bank text.

#include "EngineTestSupport.h"
#include "Globals.h"
#include "OutputTestSupport.h"
#include "mixer/Bus.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include <string>
#include <vector>

namespace aumbra::test
{
	class ToneObject : public SoundObject
	{
	public:
		ToneObject(uint64_t Id, uint32_t Description, uint32_t BusId, float Level)
		    : SoundObject(Id), Description(Description), BusId(BusId), Level(Level)
		{
		}
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ToneObject>; }
		Result GetDescriptionId(uint32_t& Out) const override
		{
			Out = Description;
			return 0;
		}
		Result Prepare(SoundScene&) override { return 0; }
		Result Update(SoundScene& Scene) override
		{
			if (Bus* Target = Scene.FindBusRaw(BusId))
			{
				// Without this mark the bus counts as having nothing routed to it, is not active
				// for the pass and does not render.
				Target->MarkHasInput();
			}
			return 0;
		}
		// A stop is recorded and changes nothing else, so the tone plays on until a test sets
		// bFinished.
		Result Stop(const FadeRequest& Request) override
		{
			Stops.push_back(Request);
			return 0;
		}
		bool IsFinished() const override { return bFinished; }
		Result ComputeStateRequest(SoundScene&) override { return 0; }
		Result Render(SoundScene&, const PooledBufferPtr&, RenderRange&) override { return 0; }
		Result StepRender(SoundScene& Scene) override
		{
			Bus* Target = Scene.FindBusRaw(BusId);
			// Adds to what is already there, so tones on one bus sum: 0.25 and 0.125 give 0.375. A
			// missing bus, a bus without an active buffer or a denial in this pass leaves the mix
			// untouched.
			if (AudioBufferPtr Into = Target ? Target->GetActiveBuffer() : nullptr; Into && bAdmitted)
			{
				for (uint32_t Channel = 0; Channel < Into->GetChannelCount(); ++Channel)
				{
					for (uint32_t Frame = 0; Frame < GetFramesPerUpdate(); ++Frame)
					{
						Into->GetChannelData(Channel)[Frame] += Level;
					}
				}
			}
			// A denial lasts for one render step; a limit has to deny the tone again in the next
			// pass or it sounds.
			bAdmitted = true;
			return 0;
		}
		void ApplyAudibilityToRoot(const AudibilityRecord& Record, bool bPropagate) override
		{
			// Combining with the earlier value means a later admitting record cannot undo a denial
			// within the same pass. The call is logged whatever it decides.
			bAdmitted = bAdmitted && Record.Admitted != 0;
			Denials.push_back({Record.Reasons, bPropagate});
		}
		bool IsAudible() const override { return bAdmitted; }
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override
		{
			// Counted even if the bus is not found, so the number tells how often the scene asked,
			// not how often an input was added.
			++Activations;
			if (Bus* Target = Scene.FindBusRaw(BusId))
			{
				Target->AddInput(Self);
			}
		}
		uint32_t GetEmitterScope() const override { return Key::ScopeGlobal; }
		int32_t GetInstanceLimit() const override { return Limit; }
		int32_t GetPriority() const override { return Priority; }
		uint32_t GetLimitMode() const override { return Mode; }

		uint32_t Description;
		uint32_t BusId;
		float Level;
		bool bAdmitted = true;
		bool bFinished = false;
		int32_t Limit = 32;
		int32_t Priority = 0;
		uint32_t Mode = Key::LimitKillOldest;
		int Activations = 0;
		std::vector<std::pair<uint32_t, bool>> Denials;
		std::vector<FadeRequest> Stops;
	};

	// Counts its passes into a shared log and finishes after its render pass when told to.
	class CountingAction : public Action
	{
	public:
		CountingAction(uint64_t Id, std::shared_ptr<std::vector<std::string>> Log)
		    : Id(Id), Log(std::move(Log))
		{
		}
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<CountingAction>; }
		Result PreparePass(SoundScene&) override { return Note("prepare"); }
		Result UpdatePass(SoundScene&) override { return Note("update"); }
		Result RenderPass(SoundScene&) override
		{
			// The flag changes in the render pass only, so preparing and updating an action never
			// finishes it.
			bDone = bFinishAfterRender;
			return Note("render");
		}
		bool IsFinished() const override { return bDone; }
		Result Note(const char* Stage)
		{
			Log->push_back(std::to_string(Id) + " " + Stage);
			return 0;
		}

		uint64_t Id;
		std::shared_ptr<std::vector<std::string>> Log;
		bool bFinishAfterRender = true;
		bool bDone = false;
	};

	// Writes twice its input and notes which buffer it wrote into.
	class DoublingEffect : public Effect
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<DoublingEffect>; }
		Result Process(SoundScene*, bool bInputPresent, const AudioBufferPtr& Input, bool& bProduced,
		               const AudioBufferPtr& Output) override
		{
			// Kept for comparing addresses; these pointers own nothing and do not keep the buffer
			// alive.
			Outputs.push_back(Output.get());
			for (uint32_t Channel = 0; Channel < Output->GetChannelCount(); ++Channel)
			{
				for (uint32_t Frame = 0; Frame < GetFramesPerUpdate(); ++Frame)
				{
					// Overwrites instead of adding, so whatever the output buffer held before does
					// not reach the result.
					Output->GetChannelData(Channel)[Frame] = 2.0f * Input->GetChannelData(Channel)[Frame];
				}
			}
			Output->SetFrameCount(GetFramesPerUpdate());
			bProduced = bInputPresent;
			return 0;
		}
		std::vector<const AudioBuffer*> Outputs;
	};

	// A bus description: id, type, label, output bus and settings members.
	inline std::string BusItem(const std::string& Id, const char* Type, const std::string& Label,
	                           const std::string& Parent, std::vector<std::pair<const char*, std::string>> Settings = {})
	{
		// Settings values are placed as they are, so callers must already have turned them into
		// bank text with Num, Str or Arr.
		return Obj({{KeyText::Id, Str(Id)}, {KeyText::Type, Str(Type)}, {KeyText::Label, Str(Label)},
		            {KeyText::Parent, Str(Parent)}, {KeyText::Settings, Obj(Settings)}});
	}

	// The engine at 44100 Hz in blocks of 64 frames, a stereo manual-pull output, and a scene over it.
	class SceneRig
	{
	public:
		static constexpr uint32_t Frames = 64;

		SceneRig()
		{
			// Both globals are set before the output opens. The tone and the effect read the block
			// size back through GetFramesPerUpdate, so it has to equal the number of frames that
			// Pass pulls.
			SetMixingRate(44100);
			SetFramesPerUpdate(Frames);
			Driver = Output.Open(44100, Frames);
			Output.Format->Configure(LayoutStereo, 1);
		}
		// The hint is a global plain pointer that a test may have aimed at its own local object;
		// clearing it keeps it from reaching the next test.
		~SceneRig() { SetSecondaryAudioHint(nullptr); }

		SoundScenePtr MakeScene()
		{
			return SoundScene::Create(1, 1000, Output.Format);
		}

		std::shared_ptr<ToneObject> Tone(Emitter& Owner, SoundScene& Scene, uint32_t BusId, float Level,
		                                 const char* Description = "tone")
		{
			// Ids rise with each call, so within an instance group the tone made first is the
			// oldest.
			auto Made = MakeEngineObject<ToneObject>(NextObjectId++, HashName(Description), BusId, Level);
			Owner.AddPlayingObject(Made);
			Owner.RegisterInstance(Made);
			(void)Scene;
			return Made;
		}

		// One update and render pass handed to the driver; the device's frames of the block.
		std::vector<std::vector<float>> Pass(SoundScene& Scene)
		{
			// The update comes first because it decides which buses are active for the render.
			// Pulling exactly the one block just handed over keeps the returned frames in step
			// with this pass.
			Scene.Update();
			Scene.Render(*Driver);
			Driver->EndRenderPass();
			Scene.FinishBusPass();
			return Output.Unit->Pull(Frames);
		}

		OutputRig Output;
		OutputDriverPtr Driver;
		uint64_t NextObjectId = 1;
	};
} // namespace aumbra::test
