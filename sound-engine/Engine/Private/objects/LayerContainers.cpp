/*
 * Plays several children at once, either together as a layer or weighted by a position that
 * follows a game variable. LayerContainer computes that position in Prepare, and a BlendContainer
 * below it turns it into one gain per entry through the entry's curve, then ramps from the last
 * gain to the new one while rendering. In both, state requests and audibility pass down to the
 * children, whose written frames decide how far the container's own Position moves. A container
 * whose children have all finished finishes too.
 */
#include "objects/LayerContainers.h"

#include "ContainerSupport.h"
#include "MathUtils.h"
#include "objects/SoundObjectFactory.h"
#include "scene/SoundScene.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	using containers::BlockFrames;
	using containers::ItemArray;
	using containers::MixRate;
	using containers::ReadName;

	// ---- Layer ----

	void LayerContainer::OnDescriptionChanged()
	{
		// Cleared first and again on failure, so a reload that drops the setting cannot leave the
		// id of the earlier variable behind.
		BlendVariableId = 0;
		if (GetNameSetting(Key::LayerVariable, BlendVariableId) != 0)
		{
			BlendVariableId = 0;
		}
		SoundObject::OnDescriptionChanged();
	}

	// Reset comes back through here as well, so whatever CreateChildren needs must be in place
	// once the base class has initialised.
	Result LayerContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (const Result Made = SoundObject::Initialize(Description); Made != 0)
		{
			return Made;
		}
		return CreateChildren();
	}

	Result LayerContainer::CreateChildren()
	{
		Children.clear();
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return LayerResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::Tracks);
		if (!Items)
		{
			return LayerResult::BadChildren;
		}
		// All or nothing: one child that cannot be made leaves the layer without children.
		for (const PropertyValuePtr& Item : *Items)
		{
			uint32_t Id = 0;
			SoundObjectPtr Made =
			    Item && ReadName(Item->FindChild(Key::Id), Id) ? containers::MakeChild(*this, Id, containers::ChildContext(Self, false)) : nullptr;
			if (!Made)
			{
				Children.clear();
				return LayerResult::BadChildren;
			}
			// A child may be finished as soon as it is made; it is left out without failing the
			// layer, unless no child remains at all.
			if (!Made->IsFinished())
			{
				Children.push_back(std::move(Made));
			}
		}
		return Children.empty() ? LayerResult::BadChildren : 0;
	}

	// Reads the blend variable from the current emitter, smooths it and stores it as BlendPosition
	// on the scale that blend entries use for their Start and End. A missing emitter, variable or
	// settings map gives an error, which Prepare turns into the end of the layer.
	Result LayerContainer::UpdateBlendPosition(SoundScene& Scene)
	{
		const ParameterSource* Current = GetCurrentEmitter(Scene);
		if (!Current)
		{
			return LayerResult::NoEmitter;
		}
		VariableRange Range;
		if (GetVariableRange(BlendVariableId, Range) != 0)
		{
			return LayerResult::NoBlendVariable;
		}
		PropertyValue Value;
		// The default is in place before the emitter is asked, and the result of that call is not
		// looked at: whatever Value holds afterwards is the target.
		Value.MakeFloat(Range.DefaultValue);
		Current->GetParameterValue(Range.Id, Value);
		float Target = 0.0f;
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Value.GetFloat(Target) || !Settings)
		{
			return LayerResult::NoBlendVariable;
		}
		ResolveParameterSlew(Settings, Key::LayerVariable, BlendSlew);
		// The slew is told the width of the variable's range and the block's duration in seconds:
		// 512 frames at 48000 Hz are about 0.0107 s.
		BlendSlew.Update(Target, Range.Maximum - Range.Minimum, float(BlockFrames()) / float(MixRate()));
		BlendPosition = NormalizeInRange(BlendSlew.GetValue(), Range.Minimum, Range.Maximum);
		return 0;
	}

	Result LayerContainer::Prepare(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		// The position is current before any blend container below computes its gains.
		Result Code = UpdateBlendPosition(Scene);
		if (Code == 0)
		{
			Code = SoundObject::Prepare(Scene);
		}
		if (Code != 0)
		{
			MarkFinished();
			return Code;
		}
		// The children's results are not looked at, so a child that fails here does not end the
		// layer.
		for (const SoundObjectPtr& Child : Children)
		{
			Child->Prepare(Scene);
		}
		return 0;
	}

	Result LayerContainer::Update(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		// Children get the layer's current Request ahead of their own update, so both work on the
		// same request within this pass.
		for (const SoundObjectPtr& Child : Children)
		{
			Child->PropagateStateRequest(Scene, Request);
			Child->Update(Scene);
		}
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			MarkFinished();
			return Updated;
		}
		// Looked at just until the layer starts; a child that runs out of data later does not set
		// the flag again. Render holds the whole layer back while it is set, so that the children
		// begin together.
		if (!IsStarted() && !IsRunning())
		{
			bWaiting = IsWaitingForData();
		}
		return 0;
	}

	Result LayerContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (!IsRunning() && bWaiting)
		{
			return LayerResult::NotStarted;
		}
		const int64_t Block = BlockFrames();
		if (Result Started = 0; !StartContainerBlock(Gain, uint32_t(Block), Started))
		{
			return Started;
		}
		containers::ChildSpan Span;
		// Finished children are erased during this call, which is why the list is tested for being
		// empty afterwards and not before.
		containers::StepChildren(Scene, Children, GainEnvelope, Span);
		if (Children.empty())
		{
			MarkFinished();
		}
		// Negative when no child wrote a frame: the span then starts at the block length and ends
		// at 0, giving -512 for a block of 512. Hence the tests for more than 0 and the clamp
		// below.
		const int64_t Moved = Span.Span();
		// A started layer moves by whole blocks until the children's frames land exactly on its
		// length. At Position 1024 with Length 1200, 176 written frames reach the end and are
		// reported as they are; 512 would not match, so the full block is taken.
		if (IsStarted() && Position + Moved != Length)
		{
			Advance(Block);
			OutRange = {0, uint32_t(Block)};
			return 0;
		}
		if (IsStarted() || Moved > 0)
		{
			Advance(std::max<int64_t>(Moved, 0));
		}
		OutRange = Span.Range();
		return 0;
	}

	Result LayerContainer::Reset()
	{
		// The base is reset before the children are dropped and made anew from the same
		// description, so no child carries its progress over.
		SoundObject::Reset();
		Children.clear();
		return Initialize(Reference.Description);
	}

	Result LayerContainer::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		if (const Result Taken = SoundObject::PropagateStateRequest(Scene, Record); Taken != 0)
		{
			return Taken;
		}
		// Children receive Request, the layer's own record after the base class has taken Record,
		// and not Record itself. When the base refuses, nothing is passed down.
		for (const SoundObjectPtr& Child : Children)
		{
			Child->PropagateStateRequest(Scene, Request);
		}
		return 0;
	}

	void LayerContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		for (const SoundObjectPtr& Child : Children)
		{
			Child->ApplyAudibility(Record, bReplace);
		}
	}

	void LayerContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (!WillPlayNextBlock())
		{
			return;
		}
		// Each child registers itself: a media sound directly under a layer hands the pointer to its bus.
		for (const SoundObjectPtr& Child : Children)
		{
			Child->ActivateOutputBus(Scene, Child);
		}
	}

	bool LayerContainer::IsWaitingForData() const
	{
		// One waiting child is enough to hold back the start of the layer.
		return std::any_of(Children.begin(), Children.end(), [](const SoundObjectPtr& Child) { return Child->IsWaitingForData(); });
	}

	// ---- Blend ----

	void BlendContainer::OnDescriptionChanged()
	{
		// A reload keeps the children of the entries whose ids remain; the first load runs in Initialize.
		if (bEntriesLoaded && LoadEntries() != 0)
		{
			MarkFinished();
		}
		SoundObject::OnDescriptionChanged();
	}

	Result BlendContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (const Result Made = SoundObject::Initialize(Description); Made != 0)
		{
			return Made;
		}
		// Set before the entries are read, so from here on a description change reloads them even
		// if this first load fails.
		bEntriesLoaded = true;
		return LoadEntries();
	}

	Result BlendContainer::LoadEntries()
	{
		// The new list is built beside the old one. A missing settings map or entry list returns
		// before anything is moved, leaving the old entries whole; a list that is no array gives
		// zero entries, which finishes the container without an error.
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return LayerResult::NoSettings;
		}
		const PropertyValue* List = Settings->FindChild(Key::Segments);
		if (!List)
		{
			return LayerResult::NoEntryList;
		}
		auto Loaded = std::make_shared<std::vector<std::shared_ptr<BlendEntry>>>();
		const PropertyArray* Items = nullptr;
		if (List->GetArray(Items))
		{
			for (const PropertyValuePtr& Item : *Items)
			{
				uint32_t Id = 0;
				// An item without an id cannot be played; the others still are.
				if (!Item || !ReadName(Item->FindChild(Key::Id), Id))
				{
					continue;
				}
				const auto Kept = std::find_if(Entries->begin(), Entries->end(), [Id](const std::shared_ptr<BlendEntry>& Each)
				                               { return Each && Each->Child && Each->Child->GetDescriptionRef().DescriptionId == Id; });
				std::shared_ptr<BlendEntry> Entry;
				const bool bCarried = Kept != Entries->end();
				if (bCarried)
				{
					// A kept entry brings along its child and its last gain, so playback and ramp
					// go on across the reload. Taking it out of the old list means that a second
					// item with the same id gets a child of its own.
					Entry = std::move(*Kept);
					Entries->erase(Kept);
				}
				else
				{
					// Made under the blend container's own parent, whose blend position the entry follows.
					SoundObjectPtr Child = containers::MakeChild(*this, Id, containers::ChildContext(Parent, IsRunning()));
					if (!Child)
					{
						continue;
					}
					// Linked before the child is first stepped, so the values that Render
					// publishes reach it from its first block.
					LinkChildProperties(*Child);
					Entry = std::make_shared<BlendEntry>();
					Entry->Child = std::move(Child);
				}
				float Start = 0.0f;
				if (const PropertyValue* Value = Item->FindChild(Key::ItemStart); Value && Value->GetFloat(Start))
				{
					// Snapped because ComputeEntryGain compares without tolerance: a start of
					// 0.00005 would otherwise silence the entry at position 0.
					Entry->Start = std::fabs(Start) < 0.0001f ? 0.0f : Start;
				}
				else if (!bCarried)
				{
					// Only a new entry falls back to 0; a carried one keeps its earlier start when
					// the item gives none.
					Entry->Start = 0.0f;
				}
				float Width = 0.0f;
				if (const PropertyValue* Value = Item->FindChild(Key::ItemLength); !Value || !Value->GetFloat(Width))
				{
					Width = 0.0f;
				}
				const float End = Entry->Start + Width;
				// The same snap at the upper end: 0.99995 becomes 1.0, so position 1.0 still lies
				// inside the entry.
				Entry->End = End > 0.9999f && End < 1.0001f ? 1.0f : End;
				const PropertyValue* Points = Item->FindChild(Key::BlendCurve);
				// Without a curve the entry stays in the list but its gain is 0, see
				// ComputeEntryGain.
				Entry->GainCurve = Points && Points->IsArray() ? Curve::Build(Points) : nullptr;
				Loaded->push_back(std::move(Entry));
			}
		}
		// Entries whose ids are gone leave with the old list.
		Entries = std::move(Loaded);
		if (Entries->empty())
		{
			MarkFinished();
		}
		return 0;
	}

	// Finds the position through the child's parent, which LoadEntries sets to the blend
	// container's own parent. Unless that is a LayerContainer the gain is 0. Both ends count as
	// inside: with 0.25 to 0.5, the curve is asked at 0.25 and at 0.5, while 0.6 gives 0.
	float BlendContainer::ComputeEntryGain(const BlendEntry& Entry)
	{
		if (!Entry.GainCurve || !Entry.Child)
		{
			return 0.0f;
		}
		const std::shared_ptr<SoundObject> Above = Entry.Child->GetParentReference().lock();
		const auto* Layer = dynamic_cast<const LayerContainer*>(Above.get());
		if (!Layer)
		{
			return 0.0f;
		}
		const float At = Layer->GetBlendPosition();
		if (At < Entry.Start || At > Entry.End)
		{
			return 0.0f;
		}
		float Gain = 0.0f;
		return Entry.GainCurve->Evaluate(Gain, 0, At) == 0 ? Gain : 0.0f;
	}

	Result BlendContainer::Prepare(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (const Result Prepared = SoundObject::Prepare(Scene); Prepared != 0)
		{
			MarkFinished();
			return Prepared;
		}
		for (const std::shared_ptr<BlendEntry>& Entry : *Entries)
		{
			Entry->Gain = ComputeEntryGain(*Entry);
			Entry->Child->Prepare(Scene);
			// Both gains must be 0, because a fall from 0.3 to 0 still needs this block for its
			// ramp. RampEntry then stores 0 as the previous gain, and the entry is held from the
			// next block on.
			if (Entry->PreviousGain == 0.0f && Entry->Gain == 0.0f)
			{
				// Held still while it cannot be heard: its own state request pauses it.
				Entry->Child->SetTakesStateRequests(false);
				Entry->Child->ApplyAudibilityToRoot(AudibilityRecord{0, InaudibleReason::Held}, false);
			}
			else
			{
				Entry->Child->SetTakesStateRequests(true);
			}
		}
		return 0;
	}

	Result BlendContainer::Update(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		for (const std::shared_ptr<BlendEntry>& Entry : *Entries)
		{
			Entry->Child->PropagateStateRequest(Scene, Request);
			Entry->Child->Update(Scene);
		}
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			MarkFinished();
			return Updated;
		}
		return 0;
	}

	// Hands the child a gain block running from the previous block's gain to the current one, so
	// that a moving blend position makes no steps. The buffer is allocated once per entry and
	// rewritten each time.
	void BlendContainer::RampEntry(BlendEntry& Entry)
	{
		const uint32_t Block = BlockFrames();
		if (!Entry.GainRamp)
		{
			auto Made = MakeEngineObject<PooledBuffer>();
			if (Made->Allocate(Block, MixRate()) != 0)
			{
				// PreviousGain stays untouched on this path and when the fade fails, so the next
				// attempt starts from the last gain that was really reached.
				return;
			}
			Entry.GainRamp = Made;
		}
		if (Entry.PreviousGain == Entry.Gain && Entry.Gain == 1.0f)
		{
			return;
		}
		Fade Ramp;
		Ramp.Shape = Key::ShapeLinear;
		Ramp.Length = int32_t(Block);
		Ramp.StartFrame = 0;
		// The last frame is included: a block of 512 ends on 511.
		Ramp.EndFrame = int32_t(Block) - 1;
		if (Entry.Gain > Entry.PreviousGain)
		{
			Ramp.SetRising(Entry.PreviousGain, Entry.Gain);
		}
		else if (Entry.Gain < Entry.PreviousGain)
		{
			Ramp.SetFalling(Entry.PreviousGain, Entry.Gain);
		}
		else
		{
			Ramp.SetSteady(Entry.Gain);
		}
		// Derived last, once shape, length and both values are set.
		Ramp.Slope = Ramp.GetSlope();
		Ramp.NextWindow(Block);
		if (Entry.GainRamp->ApplyFade(Ramp) != 0)
		{
			Entry.GainRamp.reset();
			return;
		}
		Entry.Child->AddPendingGainBuffer(Entry.GainRamp);
		// The ramp ends on the gain; its float phase may stop a rounding short of it, which would otherwise keep a
		// steady 1.0 from ever being recognised and left alone.
		Entry.PreviousGain = std::fabs(Ramp.GetValue() - Entry.Gain) < 1e-5f ? Entry.Gain : Ramp.GetValue();
	}

	Result BlendContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		// Published before the children are stepped, because they read these values through the
		// links made in LinkChildProperties while they render.
		if (EmitterRef* Cell = Scene.GetCurrentEmitterRef())
		{
			Cell->SetLocalValue(Key::BlendGainParameter, GetVolumeGain(Scene));
			Cell->SetLocalValue(Key::BlendLowPassParameter, GetPropertyValue(Scene, Key::PropertyLowPass));
			Cell->SetLocalValue(Key::BlendHighPassParameter, GetPropertyValue(Scene, Key::PropertyHighPass));
			Cell->SetLocalValue(Key::BlendPitchParameter, GetPitchRatio(Scene));
		}
		const int64_t Block = BlockFrames();
		if (Result Started = 0; !StartContainerBlock(Gain, uint32_t(Block), Started))
		{
			return Started;
		}
		containers::ChildSpan Span;
		// RampEntry runs ahead of each child's step, so the gain block is already pending when
		// that child renders.
		containers::StepChildren(
		    Scene, *Entries, GainEnvelope, Span, [](const std::shared_ptr<BlendEntry>& Entry) { return Entry->Child; },
		    [this](const std::shared_ptr<BlendEntry>& Entry) { RampEntry(*Entry); });
		if (Entries->empty())
		{
			MarkFinished();
		}
		const int64_t Moved = std::max<int64_t>(Span.Span(), 0);
		if (IsStarted() && Position + Moved != Length)
		{
			Advance(Block);
			OutRange = {0, uint32_t(Block)};
		}
		else if (!IsStarted() && (IsRunning() || Span.Span() < 1))
		{
			// The first block starts at the offset: with offset 100 in a block of 512, the
			// container reports and advances by frames 100 to 511, which is 412 frames, even when
			// no child wrote any.
			const int64_t Offset = std::min<int64_t>(GetBlockOffset(), Block);
			Advance(Block - Offset);
			OutRange = {uint32_t(Offset), uint32_t(Block - Offset)};
		}
		else
		{
			// Reached by a started container whose children land on its length, or by one that is
			// not running but whose children did write.
			Advance(Moved);
			OutRange = Span.Range();
		}
		return 0;
	}

	Result BlendContainer::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		if (const Result Taken = SoundObject::PropagateStateRequest(Scene, Record); Taken != 0)
		{
			return Taken;
		}
		for (const std::shared_ptr<BlendEntry>& Entry : *Entries)
		{
			Entry->Child->PropagateStateRequest(Scene, Request);
		}
		return 0;
	}

	void BlendContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		for (const std::shared_ptr<BlendEntry>& Entry : *Entries)
		{
			Entry->Child->ApplyAudibility(Record, bReplace);
		}
	}

	void BlendContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (!WillPlayNextBlock())
		{
			return;
		}
		for (const std::shared_ptr<BlendEntry>& Entry : *Entries)
		{
			Entry->Child->ActivateOutputBus(Scene, Entry->Child);
		}
	}

	bool BlendContainer::IsWaitingForData() const
	{
		return std::any_of(Entries->begin(), Entries->end(),
		                   [](const std::shared_ptr<BlendEntry>& Entry) { return Entry->Child->IsWaitingForData(); });
	}

	// Gain and pitch are published as factors and the two filter amounts as sums; a MediaSound
	// combines its links the same way, multiplying the former and adding the latter.
	void BlendContainer::LinkChildProperties(SoundObject& Child) const
	{
		SoundObject::LinkChildProperties(Child);
		Child.AddPropertyLink(Key::PropertyGain, Key::BlendGainParameter);
		Child.AddPropertyLink(Key::PropertyPitch, Key::BlendPitchParameter);
		Child.AddPropertyLink(Key::PropertyLowPass, Key::BlendLowPassParameter);
		Child.AddPropertyLink(Key::PropertyHighPass, Key::BlendHighPassParameter);
	}

	float BlendContainer::GetPropertyValue(SoundScene&, uint32_t Key) const
	{
		const float FromModifiers = Modifiers ? Modifiers->Combine(Key, 0, 0.0f) : 0.0f;
		const float FromProcessors = Processors ? Processors->Combine(Key, 0, 0.0f) : 0.0f;
		return FromModifiers + FromProcessors;
	}

	float BlendContainer::GetVolumeGain(SoundScene&) const
	{
		return Modifiers ? Modifiers->Combine(Key::PropertyGain, 1, 1.0f) : 1.0f;
	}

	float BlendContainer::GetPitchRatio(SoundScene& Scene) const
	{
		// Modifier pitch is summed in cents and turned into a factor at the end: 1200 cents make
		// 2.0.
		return CentsToRatio(GetPropertyValue(Scene, Key::PropertyPitch));
	}

	void BlendContainer::CollectModifierLists(std::vector<const PropertyValue*>& Out) const
	{
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (const PropertyValue* List = Settings ? Settings->FindChild(Key::Modifiers) : nullptr)
		{
			Out.push_back(List);
		}
	}
} // namespace aumbra
