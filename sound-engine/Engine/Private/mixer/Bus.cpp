/*
 * Mixes sound through a tree of buses, one block per pass, with effects, tone filters, gain, fades
 * and nested pausing. In a pass, PreparePass limits the sound objects and hands them to the output
 * bus, UpdatePass readies a cleared buffer and advances fades, RenderPass processes that buffer
 * and adds it to the output bus, and EndPass clears the pass state. Inputs must go before the bus
 * they feed in the first three steps, and the output bus must have been updated before its inputs
 * render. The master's TakeOutput hands out the finished block.
 */
#include "mixer/Bus.h"

#include "Globals.h"
#include "LogSink.h"
#include "MathUtils.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SettingsReading.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include "platform/SecondaryAudioHint.h"

#include <algorithm>
#include <atomic>

namespace aumbra
{
	namespace
	{
		// A plain pointer that owns nothing: the installed hint must outlive its use. The release
		// store pairs with the acquire load, so a reader sees the hint fully constructed.
		std::atomic<const SecondaryAudioHint*> InstalledHint{nullptr};

		const PropertyValue* SettingsOf(const ObjectDescriptionPtr& Description)
		{
			const PropertyValue* Settings = Description ? Description->FindKey(Key::Settings) : nullptr;
			return Settings && Settings->IsMap() ? Settings : nullptr;
		}

		// Sums Source into Destination over the frames both hold, on the channels both have.
		void MixIntoBuffer(const AudioBuffer& Source, AudioBuffer& Destination)
		{
			const uint32_t Frames = std::min(Source.GetFrameCount(), Destination.GetFramesPerChannel());
			if (Frames == 0)
			{
				return;
			}
			const uint32_t Channels = std::min(Source.GetChannelCount(), Destination.GetChannelCount());
			for (uint32_t Channel = 0; Channel < Channels; ++Channel)
			{
				const float* From = Source.GetChannelData(Channel);
				float* To = Destination.GetChannelData(Channel);
				for (uint32_t Frame = 0; Frame < Frames; ++Frame)
				{
					To[Frame] += From[Frame];
				}
			}
			Destination.SetFrameCount(Frames);
		}
	} // namespace

	bool ShouldSilenceSecondaryAudio()
	{
		const SecondaryAudioHint* Hint = InstalledHint.load(std::memory_order_acquire);
		// With no hint installed, nothing is silenced.
		return Hint && Hint->IsSilenced();
	}

	void SetSecondaryAudioHint(const SecondaryAudioHint* Hint)
	{
		InstalledHint.store(Hint, std::memory_order_release);
	}

	// Decides by ratio whether a level change is large enough to be smoothed. From 1.0, a target
	// of 1.05 does not start a ramp, while 1.06 or 0.94 does. A fall to zero starts one from
	// whatever level, and a rise from zero is compared with a fixed threshold because there is no
	// ratio to form.
	bool LevelChangeStartsRamp(float Current, float Target)
	{
		if (Current == Target)
		{
			return false;
		}
		if (Target == 0.0f)
		{
			return true;
		}
		if (Current == 0.0f)
		{
			return Target > 0.00105925f;
		}
		const float Ratio = Target / Current;
		return Ratio > 1.05925f || Ratio < 0.944061f;
	}

	// The description's type picks the class. A bus whose Setup fails is dropped, so a non-null
	// result has been set up.
	BusPtr CreateBus(SoundScene& Scene, const ObjectDescriptionPtr& Description)
	{
		uint32_t Type = 0;
		const PropertyValue* TypeValue = Description ? Description->FindKey(Key::Type) : nullptr;
		if (!TypeValue || !TypeValue->GetUInt(Type))
		{
			return nullptr;
		}
		BusPtr Made;
		if (Type == Key::Bus)
		{
			Made = MakeEngineObject<MixBus>();
		}
		else if (Type == Key::RoutingBusType)
		{
			Made = MakeEngineObject<RoutingBus>();
		}
		else
		{
			return nullptr;
		}
		return Made->Setup(Scene, Description) == 0 ? Made : nullptr;
	}

	Result Bus::Setup(SoundScene& Scene, const ObjectDescriptionPtr& Description)
	{
		// Marked as failed up front, so the early returns below need not set it; BusActive is set
		// once the required output bus id is known.
		State = BusSetupFailed;
		OwnerScene = &Scene;
		if (!Description)
		{
			return BusResult::NoDescription;
		}
		Reference.Description = Description;
		Reference.Version = Description->GetVersion();
		Reference.DescriptionId = 0;
		// The id is optional and stays 0 when missing, unlike the parent id below, without which
		// Setup fails.
		if (const PropertyValue* Id = Description->FindKey(Key::Id); Id && Id->IsName())
		{
			Id->GetUInt(Reference.DescriptionId);
		}
		const PropertyValue* Parent = Description->FindKey(Key::Parent);
		if (!Parent || !Parent->IsName() || !Parent->GetUInt(OutputBusId))
		{
			return BusResult::NoOutputBus;
		}
		State = BusActive;
		OnDescriptionChanged();
		return 0;
	}

	// Applies the description to the running bus. Volume, the filter amounts and the silencing
	// flag keep their present values when their keys are absent, whereas modifiers, modulators and
	// the input limit are set anew.
	void Bus::OnDescriptionChanged()
	{
		const PropertyValue* Settings = SettingsOf(Reference.Description);
		float Value = 0.0f;
		if (Settings && ReadFloatMember(*Settings, Key::PropertyGainLinear, Value))
		{
			Volume = DecibelsToGain(Value);
		}
		if (Settings)
		{
			ReadFloatMember(*Settings, Key::PropertyLowPass, LowPass);
			ReadFloatMember(*Settings, Key::PropertyHighPass, HighPass);
			if (ReadFloatMember(*Settings, Key::BusSilenceWithOtherAudio, Value))
			{
				bSilenceWithSecondaryAudio = Value != 0.0f;
			}
		}
		const PropertyValue* ModifierList = Settings ? Settings->FindChild(Key::Modifiers) : nullptr;
		const std::vector<const PropertyValue*> Lists = {ModifierList};
		// A modifier set is worth having only if its list depends on parameters. An existing set
		// is rebuilt in place.
		if (ModifierList && ModifierSet::UsesParameters(Lists))
		{
			if (Modifiers)
			{
				Modifiers->Build(Lists);
			}
			else
			{
				Modifiers = ModifierSet::Create(Lists);
			}
		}
		else
		{
			Modifiers.reset();
		}
		const PropertyValue* ModulatorList = Settings ? Settings->FindChild(Key::Modulators) : nullptr;
		Modulators = ModulatorList ? ModulatorSet::CreateForOwner(ModulatorList, Reference.DescriptionId) : nullptr;
		// Reset before the lookup, so removing the limit from a description brings back 32.
		MaxInputs = 32;
		if (Reference.Description)
		{
			UpdateEffects();
			// 2147483520 is the largest float below 2^31. The two limits keep the conversion to
			// int32_t within range, since converting a larger float is undefined.
			if (Settings && ReadFloatMember(*Settings, Key::InstanceLimit, Value))
			{
				// A bank's count bounds the inputs kept; it never sizes a reservation.
				MaxInputs = Value >= 2147483520.0f ? INT32_MAX : Value <= -2147483648.0f ? INT32_MIN : int32_t(Value);
			}
		}
	}

	// Collects the wanted effect ids first and touches the running effects only if the list
	// differs. An entry without an id therefore returns with the present effects still in place.
	Result Bus::UpdateEffects()
	{
		const PropertyValue* Settings = SettingsOf(Reference.Description);
		auto Ids = std::make_shared<std::vector<uint32_t>>();
		const PropertyValue* List = Settings ? Settings->FindChild(Key::EffectList) : nullptr;
		const PropertyArray* Items = nullptr;
		if (List && List->GetArray(Items))
		{
			for (uint32_t Index = 0; const PropertyValue* Item = List->GetItem(Index); ++Index)
			{
				if (!Item->IsMap())
				{
					continue;
				}
				uint32_t Id = 0;
				if (!ReadNameMember(*Item, Key::Id, Id))
				{
					return BusResult::EffectWithoutId;
				}
				Ids->push_back(Id);
			}
		}
		// With the same ids in the same order the existing effects are kept, along with whatever
		// state they have built up.
		if (EffectIds && *EffectIds == *Ids)
		{
			return 0;
		}
		Effects.clear();
		if (!Ids->empty())
		{
			EffectFormat Format;
			Format.MixingRate = GetMixingRate();
			Format.SpeakerLayout = OwnerScene ? OwnerScene->GetSpeakerLayout() : -1;
			Format.FramesPerUpdate = GetFramesPerUpdate();
			const ObjectDatabase* Database = GObjectDatabase.Get();
			for (uint32_t Id : *Ids)
			{
				ObjectDescriptionPtr Description = Database ? Database->FindEffectDescription(Id) : nullptr;
				// An effect whose description is not found or that cannot be made is left out, and
				// the chain runs with the rest.
				if (EffectPtr Made = Description ? CreateEffect(Description, Format) : nullptr)
				{
					Effects.push_back(std::move(Made));
				}
			}
		}
		// The wanted ids are stored, not those that could be made, so a skipped effect is not
		// tried again until the list changes.
		EffectIds = std::move(Ids);
		return 0;
	}

	Bus* Bus::GetOutputBus(SoundScene& Scene) const
	{
		return Scene.FindBusRaw(OutputBusId);
	}

	// Drops this pass's result and flags, so inputs have to mark the bus again in the next pass.
	// MixBuffer is kept for reuse.
	void Bus::EndPass()
	{
		Output.reset();
		bHasInput = false;
		bActiveThisPass = false;
	}

	Result Bus::AddInputBus(const std::shared_ptr<Bus>& Input)
	{
		uint32_t Id = 0;
		if (!Input)
		{
			return BusResult::NoSuchBus;
		}
		if (const Result Code = Input->GetDescriptionId(Id); Code != 0)
		{
			return Code;
		}
		// Held weakly, as the lock in CollectInputBuses shows, so this entry does not keep the
		// input alive. A second input with the same id replaces the first.
		InputBuses[Id] = Input;
		return 0;
	}

	std::string Bus::GetName() const
	{
		const PropertyValue* Label = Reference.Description ? Reference.Description->FindKey(Key::Label) : nullptr;
		uint32_t Id = 0;
		const NameTable* Names = GNameTable.Get();
		if (!Label || !Label->IsName() || !Label->GetUInt(Id) || !Names)
		{
			return {};
		}
		const char* Text = Names->GetName(Id);
		return Text ? Text : "";
	}

	float Bus::GetOutputPower()
	{
		// Measured at most once until UpdatePass clears the flag. The 0 returned for a bus without
		// output is not cached, so a later call can still measure a block.
		if (bOutputPowerCached)
		{
			return OutputPower;
		}
		if (State == BusActive && Output)
		{
			OutputPower = Output->GetMeanSquare();
			bOutputPowerCached = true;
			return OutputPower;
		}
		return 0.0f;
	}

	Result Bus::UpdatePass(SoundScene& Scene)
	{
		RefreshDescription(Key::BusList);
		if (State != BusActive)
		{
			return BusResult::NotActive;
		}
		bOutputPowerCached = false;
		const uint32_t Frames = GetFramesPerUpdate();
		// A bus without input stays active while one of its effects reports itself active, which
		// lets the effect's remaining sound play out.
		bool bActive = bHasInput;
		for (const EffectPtr& Item : Effects)
		{
			bActive = bActive || Item->IsActive();
		}
		bActiveThisPass = bActive;
		if (bActive)
		{
			if (Bus* Next = GetOutputBus(Scene))
			{
				// Has to happen before the output bus runs its own UpdatePass, where the flag
				// decides whether that bus is active.
				Next->MarkHasInput();
			}
			const uint32_t Channels = Scene.GetChannelCount();
			// Acquired when the slot is empty and then reused, until ForgetBuffer gives the block
			// away.
			if (!MixBuffer && GAudioBufferPool)
			{
				GAudioBufferPool.Get()->Acquire(MixBuffer, Frames, Channels, GetMixingRate(), !IsMasterBus());
			}
			if (!MixBuffer)
			{
				return BusResult::NoBuffer;
			}
			// Output points at the cleared mix buffer from here on, so that the inputs' RenderPass
			// has something to add their blocks to.
			Output = MixBuffer;
			MixBuffer->ClearFrames(Frames);
			if (int32_t(Channels) != LastChannelCount)
			{
				EnsureToneFilters(Channels);
				LastChannelCount = int32_t(Channels);
			}
			RefreshCompressor();
			if (Modulators)
			{
				Modulators->Process(Position, Frames, GetMixingRate());
			}
		}
		// True once the block reaches past the fade's start frame. A request of zero length has no
		// window and is handled by the branch for immediate pauses below.
		const bool bInWindow = BusFade.Length != 0 && Position + Frames > BusFade.StartFrame;
		if (bInWindow)
		{
			if (BusFade.EndFrame != -1 && Position > BusFade.EndFrame)
			{
				// The fade that came with a pause is over, so the bus stops. From then on
				// UpdatePass and RenderPass return early and Position stands still until a resume
				// makes the bus active again.
				if (PauseState == 2)
				{
					State = BusStopped;
					return BusResult::StoppedNow;
				}
				// A finished ramp holds its target, not the residue of the phase sum.
				BusFade.SetSteady(BusFade.GetTargetValue());
				BusFade.Length = 0;
				BusFade.WindowBegin = BusFade.WindowEnd = -1;
			}
			else
			{
				BusFade.NextWindow(Frames);
			}
		}
		else if (PauseState == 2 && BusFade.Length == 0)
		{
			State = BusStopped;
			return BusResult::StoppedNow;
		}
		if (Modifiers && Reference.Description)
		{
			if (Emitter* Root = Scene.FindRootEmitterRaw())
			{
				// The step is passed in seconds: 1024 frames at 48000 are about 0.021.
				Modifiers->Update(*Root, float(Frames) / float(GetMixingRate()));
			}
		}
		return 0;
	}

	Result Bus::ProcessChain(SoundScene& Scene, const AudioBufferPtr& Input, AudioBufferPtr& Out)
	{
		AudioBufferPtr Current = Input;
		bool bInputPresent = bHasInput;
		Result Code = 0;
		const uint32_t Frames = GetFramesPerUpdate();
		for (const EffectPtr& Item : Effects)
		{
			if (!Current || Code != 0)
			{
				break;
			}
			AudioBufferPtr Previous = Current;
			// Two scratch blocks take turns, so an effect does not write into the block it is
			// reading. The first effect reads Input itself.
			ScratchIndex ^= 1u;
			AudioBufferPtr& Target = Scratch[ScratchIndex];
			// A scratch block is kept between passes and replaced when its size, rate or channel
			// count no longer matches the input.
			if (!Target || Target->GetFramesPerChannel() != Previous->GetFramesPerChannel() ||
			    Target->GetSampleRate() != Previous->GetSampleRate() ||
			    Target->GetChannelCount() != Previous->GetChannelCount())
			{
				Target.reset();
				Code = GAudioBufferPool ? GAudioBufferPool.Get()->Acquire(Target, Previous->GetFramesPerChannel(),
				                                                          Previous->GetChannelCount(),
				                                                          Previous->GetSampleRate(), false)
				                        : BusResult::NoBuffer;
				if (Code != 0 || !Target)
				{
					Code = Code != 0 ? Code : BusResult::NoBuffer;
					Current.reset();
					break;
				}
			}
			Current = Target;
			Current->Reset();
			Current->ClearFrames(Frames);
			bool bProduced = false;
			Code = Item->Process(&Scene, bInputPresent, Previous, bProduced, Current);
			// Whether this effect produced sound becomes the input flag of the next one, so an
			// effect with remaining sound feeds its successors even when the bus has no input.
			bInputPresent = bProduced;
		}
		if (Current && Code == 0)
		{
			const auto Filter = [&](ToneFilterChain& Chain, uint32_t Property, float Setting) {
				// The setting, the modifiers and the modulators add up before the clamp: 80 plus
				// 30 from a modifier is 110 and is used as 100.
				float Amount = Setting + (Modifiers ? Modifiers->Combine(Property, uint32_t(CombineMode::Add), 0.0f) : 0.0f) +
				               (Modulators ? Modulators->Combine(Property, uint32_t(CombineMode::Add), 0.0f) : 0.0f);
				Amount = std::clamp(Amount, 0.0f, 100.0f);
				if (Chain.IsActive(Amount))
				{
					Chain.Process(*Current, Frames, Amount);
				}
				else
				{
					// Clears the chain while it is unused, so that old samples are not carried
					// into the sound when the filter comes back.
					Chain.Reset();
				}
			};
			Filter(LowPassFilters, Key::PropertyLowPass, LowPass);
			Filter(HighPassFilters, Key::PropertyHighPass, HighPass);
			ProcessOutput(Scene, Current);
			Out = Current;
		}
		else
		{
			// After a failed effect the caller gets the unprocessed input along with the error
			// code.
			Out = Input;
		}
		return Code;
	}

	// Builds the gain for this block from the fade and, if present, the gain modulation. The order
	// matters: ApplyFade fills the buffer that the modulation then multiplies.
	void Bus::UpdateFadeGain()
	{
		if (!FadeGain)
		{
			FadeGain = MakeEngineObject<PooledBuffer>();
			FadeGain->Allocate(GetFramesPerUpdate(), GetMixingRate());
		}
		FadeGain->ApplyFade(BusFade);
		if (Modulators)
		{
			if (PooledBufferPtr Modulation = Modulators->GetGainBuffer(Key::PropertyGainLinear))
			{
				FadeGain->Multiply(Modulation);
			}
		}
	}

	Result Bus::RenderPass(SoundScene& Scene)
	{
		if (State != BusActive)
		{
			return BusResult::NotActive;
		}
		Result Code = 0;
		if (bActiveThisPass)
		{
			AudioBufferPtr Out;
			Code = ProcessChain(Scene, MixBuffer, Out);
			// On an error the mix buffer stands as this bus's output, but nothing is passed on to
			// the output bus in this pass.
			if (Code != 0 || !Out)
			{
				Output = MixBuffer;
			}
			else
			{
				// A silenced bus still runs its effects and filters and is muted at the end.
				// Otherwise the factors multiply: a volume of 0.5 with a modifier of 0.8 gives
				// 0.4.
				const float Gain = IsSilenced() ? 0.0f
				                                : Volume * (Modifiers ? Modifiers->Combine(Key::PropertyGainLinear,
				                                                                           uint32_t(CombineMode::Multiply), 1.0f)
				                                                      : 1.0f);
				Out->Scale(Gain);
				UpdateFadeGain();
				FadeGain->ApplyTo(*Out);
				Output = Out;
				Bus* Next = GetOutputBus(Scene);
				// Output exists if the next bus became active in its UpdatePass. Since this block
				// is added to it now, the next bus has to render later.
				if (Next && Next->GetState() == BusActive && Next->Output)
				{
					MixIntoBuffer(*Out, *Next->Output);
				}
			}
		}
		else
		{
			UpdateFadeGain();
			// An idle bus has no block to compress, but its compressor still computes its gain.
			IdleCompressor(Scene);
			Code = BusResult::NotActive;
		}
		const int64_t Frames = GetFramesPerUpdate();
		if (BusFade.Length >= 1)
		{
			// Both window ends are inclusive. If a pause's last window runs from 1024 to 1499,
			// Span is 476 and Position moves to 1500, just past EndFrame, so the next UpdatePass
			// stops the bus. Adding a whole block would have put Position beyond the frames
			// covered by the fade.
			const int64_t Span = int64_t(BusFade.WindowEnd) - BusFade.WindowBegin + 1;
			const bool bEnding = PauseState == 2 && State == BusActive && BusFade.WindowEnd == BusFade.EndFrame;
			Position += (bEnding || (!bEnding && BusFade.WindowBegin == BusFade.StartFrame)) ? Span : Frames;
		}
		else
		{
			Position += Frames;
		}
		return Code;
	}

	void Bus::StartFade(const BusFadeRequest& Request)
	{
		float Level = Request.Kind == 0 ? 0.0f : 1.0f;
		// A new fade picks up at the value the previous one has reached, so interrupting a fade
		// causes no jump. The levels above apply when there has been no fade yet.
		if (BusFade.StartFrame != -1)
		{
			Level = BusFade.GetValue();
		}
		Fade Made;
		Made.Rate = Request.Rate;
		Made.Shape = Request.Curve;
		Made.Length = Request.Length;
		Made.Lead = Request.Lead;
		Made.StartFrame = int32_t(Position);
		// The end frame is inclusive: a fade of 480 frames from Position 1000 ends at 1479.
		Made.EndFrame = int32_t(Position + Request.Length - 1);
		if (Request.Length > 0)
		{
			switch (Request.Kind)
			{
			case 0: Made.SetRising(Level, 1.0f); break;
			case 1: Made.SetFalling(Level, 0.0f); break;
			case 2: Made.SetSteady(Level); break;
			default:
				Made.State = int32_t(Request.Kind);
				Made.StartValue = Made.EndValue = 1.0f;
				break;
			}
		}
		else
		{
			// A zero length goes straight to the target: 1 for a rise, 0 for a fall and the
			// present level for a hold.
			Made.SetSteady(Request.Kind == 2 ? Level : Request.Kind == 1 ? 0.0f : 1.0f);
		}
		// Computed last, after the length, shape and end values it may depend on have been set.
		Made.Slope = Made.GetSlope();
		BusFade = Made;
	}

	void Bus::CollectInputBuses(std::vector<BusPtr>& Into) const
	{
		// Depth first, inputs before the bus they feed and in id order, each bus once: a bank may make a bus its
		// own ancestor, and it then appears once however the loop runs.
		for (const auto& [Id, Weak] : InputBuses)
		{
			BusPtr Input = Weak.lock();
			if (!Input || Input.get() == this ||
			    std::find(Into.begin(), Into.end(), Input) != Into.end())
			{
				continue;
			}
			// Entered before the recursion so that a loop back to this input finds it and stops.
			// The rotation then moves it behind its own inputs: A followed by B and C becomes B,
			// C, A.
			Into.push_back(Input);
			const size_t Place = Into.size() - 1;
			Input->CollectInputBuses(Into);
			// The input's own inputs come first, as their pause comes first.
			std::rotate(Into.begin() + long(Place), Into.begin() + long(Place) + 1, Into.end());
		}
	}

	void Bus::PauseInputBuses(const BusFadeRequest& Request)
	{
		BusFadeRequest Hold = Request;
		// The inputs hold their level while this bus fades and stop when the same length has
		// passed. Fading them too would apply the fade twice to the sound arriving here.
		Hold.Kind = 2;
		std::vector<BusPtr> Inputs;
		CollectInputBuses(Inputs);
		for (const BusPtr& Input : Inputs)
		{
			// In a loop of buses the collected list can contain this bus itself, whose fade and
			// counts are handled by the caller.
			if (Input.get() == this)
			{
				continue;
			}
			Input->StartFade(Hold);
			Input->PauseState = 2;
			++Input->ParentPauseCount;
		}
	}

	void Bus::ResumeInputBuses(const BusFadeRequest& Request)
	{
		BusFadeRequest Jump = Request;
		Jump.Length = 0;
		std::vector<BusPtr> Inputs;
		CollectInputBuses(Inputs);
		for (const BusPtr& Input : Inputs)
		{
			if (Input.get() == this)
			{
				continue;
			}
			Input->StartFade(Jump);
			// An input runs again when neither a parent's pause nor one of its own remains. With
			// one of each, resuming the parent leaves PauseCount at 1 and the input stays paused.
			if (Input->ParentPauseCount > 0 && --Input->ParentPauseCount == 0 && Input->PauseCount == 0)
			{
				Input->State = BusActive;
				Input->PauseState = 1;
			}
		}
	}

	// Pauses nest through PauseCount. The stop itself comes later, in UpdatePass, once the fade
	// has ended.
	void Bus::Pause(const BusFadeRequest& Request)
	{
		PauseInputBuses(Request);
		StartFade(Request);
		PauseState = 2;
		++PauseCount;
	}

	void Bus::Resume(const BusFadeRequest& Request)
	{
		// A resume without a matching pause does nothing, which keeps the count from going
		// negative.
		if (PauseCount < 1)
		{
			return;
		}
		ResumeInputBuses(Request);
		StartFade(Request);
		// The count drops whatever the second test says. After two pauses the first resume leaves
		// it at 1, and the pause state is unchanged.
		if (--PauseCount == 0 && ParentPauseCount == 0)
		{
			State = BusActive;
			PauseState = 1;
		}
	}

	void Bus::EnsureToneFilters(uint32_t Channels)
	{
		LowPassFilters.Build(Key::PropertyLowPass, Channels);
		HighPassFilters.Build(Key::PropertyHighPass, Channels);
	}

	// Lets a replacement bus carry on where the old one was. Position and the fade belong
	// together, because the fade's start and end frames are counted on Position. Buffers, inputs
	// and effects are not taken over.
	void Bus::TakeOverState(const Bus& Old)
	{
		State = Old.State;
		PauseState = Old.PauseState;
		PauseCount = Old.PauseCount;
		ParentPauseCount = Old.ParentPauseCount;
		Position = Old.Position;
		BusFade = Old.BusFade;
		bOutputPowerCached = Old.bOutputPowerCached;
		OutputPower = Old.OutputPower;
	}

	// Empties the slots that hold this block, so the bus acquires a fresh one and does not
	// overwrite samples it has handed out.
	void Bus::ForgetBuffer(const AudioBufferPtr& Buffer)
	{
		for (AudioBufferPtr* Own : {&MixBuffer, &Scratch[0], &Scratch[1]})
		{
			if (*Own == Buffer)
			{
				Own->reset();
			}
		}
	}

	Result MixBus::Setup(SoundScene& Scene, const ObjectDescriptionPtr& Description)
	{
		if (const Result Code = Bus::Setup(Scene, Description); Code != 0)
		{
			return Code;
		}
		// Has to follow the base Setup, because GetName reads the label through the reference
		// filled in there.
		bIsMaster = GetName() == MasterBusName;
		uint32_t CompressorId = 0;
		const PropertyValue* Settings = SettingsOf(Reference.Description);
		if (Settings && ReadNameMember(*Settings, Key::BusCompressor, CompressorId))
		{
			Compressor = BusCompressor::Create(CompressorId);
			// Without a side chain of its own the compressor listens to this bus, which
			// ProcessOutput has to know for the cached power.
			if (Compressor && !Compressor->HasSideChain())
			{
				Compressor->AddSideChain(Reference.DescriptionId);
				bCompressesItself = true;
			}
		}
		return 0;
	}

	Result MixBus::TakeOutput(AudioBufferPtr& Out)
	{
		if (!bIsMaster || State != BusActive)
		{
			return BusResult::NoBuffer;
		}
		if (Output)
		{
			Out = Output;
			// The caller now holds the block and the next pass would clear it, so the bus lets go
			// of it in its slots and in Output.
			ForgetBuffer(Output);
			Output.reset();
			return 0;
		}
		// A master that rendered nothing in this pass still delivers a full block of silence.
		const uint32_t Frames = GetFramesPerUpdate();
		AudioBufferPtr Silence;
		if (!GAudioBufferPool || !OwnerScene ||
		    GAudioBufferPool.Get()->Acquire(Silence, Frames, OwnerScene->GetChannelCount(), GetMixingRate(), false) != 0 ||
		    !Silence)
		{
			return BusResult::NoBuffer;
		}
		Silence->ClearFrames(Frames);
		Out = Silence;
		return 0;
	}

	void MixBus::EndPass()
	{
		Bus::EndPass();
		Inputs.clear();
	}

	Result MixBus::AddInput(const SoundObjectPtr& Object)
	{
		if (State != BusActive)
		{
			return BusResult::NotActive;
		}
		if (Object)
		{
			Inputs.push_back(Object);
		}
		return 0;
	}

	Result MixBus::PreparePass(SoundScene& Scene)
	{
		if (State != BusActive)
		{
			return BusResult::NotActive;
		}
		if (Inputs.empty())
		{
			return BusResult::NoInputs;
		}
		SortByInstanceOrder(Inputs);
		// Signed, so being under the limit gives a negative number and skips the loop. With 40
		// inputs and a limit of 32, 8 have to go, taken from the front of the sorted list.
		int64_t Excess = int64_t(Inputs.size()) - MaxInputs;
		while (Excess > 0 && !Inputs.empty())
		{
			// A copy of the pointer, so the object outlives its removal from the list.
			const SoundObjectPtr First = Inputs.front();
			Inputs.erase(Inputs.begin());
			First->ApplyAudibilityToRoot(AudibilityRecord{0, 2}, true);
			--Excess;
			// Taking away one object's audibility acts on its root and may silence others in the
			// list. Those are removed as well and count toward the excess, so fewer audible sounds
			// are dropped.
			for (auto Item = Inputs.begin(); Item != Inputs.end();)
			{
				if (!(*Item)->IsAudible())
				{
					Item = Inputs.erase(Item);
					--Excess;
				}
				else
				{
					++Item;
				}
			}
		}
		// A bank may name the bus itself as its output: its inputs would grow while they are handed on.
		Bus* Next = Scene.FindBusRaw(OutputBusId);
		if (Next && Next != this)
		{
			// The output bus receives just the inputs that survived here and applies its own limit
			// in its own PreparePass.
			for (const SoundObjectPtr& Item : Inputs)
			{
				Next->AddInput(Item);
			}
		}
		return 0;
	}

	Bus* MixBus::GetOutputBus(SoundScene& Scene) const
	{
		// The master ends the chain, even though Setup requires it to have an output bus id like
		// other buses.
		return bIsMaster ? nullptr : Bus::GetOutputBus(Scene);
	}

	void MixBus::RefreshCompressor()
	{
		if (Compressor)
		{
			Compressor->Refresh();
		}
	}

	void MixBus::IdleCompressor(SoundScene& Scene)
	{
		if (Compressor)
		{
			Compressor->ComputeGain(Scene);
		}
	}

	void MixBus::ProcessOutput(SoundScene& Scene, const AudioBufferPtr& Buffer)
	{
		// Output is set first so that a power reading taken during compression measures this
		// block.
		Output = Buffer;
		if (Compressor && Buffer)
		{
			Compressor->Process(Scene, *Buffer);
			if (bCompressesItself)
			{
				// The power may have been cached from the block before compression, so it is
				// dropped and the next reading measures the result.
				bOutputPowerCached = false;
			}
		}
	}

	bool MixBus::IsSilenced() const
	{
		return bSilenceWithSecondaryAudio && ShouldSilenceSecondaryAudio();
	}
} // namespace aumbra
