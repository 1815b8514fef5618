/*
 * Plays one child sound chosen by a switch value and otherwise stands in for it. Schedule resolves
 * the value once, creates the matching child and takes over its length; Render and RenderVirtual
 * then step that child and move the proxy's own position. The proxy finishes when the child does.
 * Cue, loop, tail and position calls go to the child, with a result code or zero for the time when
 * there is none.
 */
#include "objects/SwitchProxyContainer.h"

#include "BankKeys.h"
#include "Globals.h"
#include "objects/SoundObjectFactory.h"
#include "scene/SoundScene.h"

#include <algorithm>

namespace aumbra
{
	namespace
	{
		bool ReadName(const PropertyValue* Value, uint32_t& Out)
		{
			return Value && Value->IsName() && Value->GetUInt(Out);
		}

		uint32_t BlockFrames()
		{
			// At least one frame, so a started proxy still moves forward if the update size is
			// reported as zero.
			return std::max<uint32_t>(GetFramesPerUpdate(), 1);
		}

		uint32_t MixRate()
		{
			return std::max<uint32_t>(GetMixingRate(), 1);
		}
	} // namespace

	void SwitchProxyContainer::OnDescriptionChanged()
	{
		// Cleared before reading, so a new description without these settings does not keep the
		// values of the previous one.
		SwitchId = 0;
		DefaultValue = 0;
		GetNameSetting(Key::Switch, SwitchId);
		GetNameSetting(Key::DefaultState, DefaultValue);
		SoundObject::OnDescriptionChanged();
	}

	Result SwitchProxyContainer::Prepare(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		// A failure of the proxy's own preparation goes through Fail, while the child's result is
		// returned as it is.
		if (const Result Prepared = SoundObject::Prepare(Scene); Prepared != 0)
		{
			return Fail(Prepared);
		}
		return Child ? Child->Prepare(Scene) : 0;
	}

	Result SwitchProxyContainer::Update(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (Child)
		{
			// The child plays as the proxy is asked to.
			Child->PropagateStateRequest(Scene, Request);
			// The child's result is not passed on. RenderChild notices a finished child later and
			// ends the proxy then.
			Child->Update(Scene);
		}
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			return Fail(Updated);
		}
		return 0;
	}

	// Finds the first entry for Value and gives the first readable child id in its list. With
	// entries for 5 and 9 and a Value of 9, the first is skipped and the second supplies the id.
	// An entry without a readable value ends the search with NoValue if it comes before the match;
	// entries after the match are not looked at.
	Result SwitchProxyContainer::FindChildForValue(uint32_t Value, uint32_t& OutChildId) const
	{
		const PropertyValue* Settings = Reference.Description ? Reference.Description->FindKey(Key::Settings) : nullptr;
		if (!Settings || !Settings->IsMap())
		{
			return SwitchProxyResult::NoSettings;
		}
		const PropertyArray* Entries = nullptr;
		if (const PropertyValue* List = Settings->FindChild(Key::States); !List || !List->GetArray(Entries))
		{
			return SwitchProxyResult::NoEntry;
		}
		for (const PropertyValuePtr& Entry : *Entries)
		{
			uint32_t EntryValue = 0;
			if (!Entry || !ReadName(Entry->FindChild(Key::Id), EntryValue))
			{
				return SwitchProxyResult::NoValue;
			}
			if (EntryValue != Value)
			{
				continue;
			}
			const PropertyArray* Children = nullptr;
			if (const PropertyValue* List = Entry->FindChild(Key::SoundObjectList); List && List->GetArray(Children))
			{
				// This Reference hides the member of the same name that supplied the description
				// above.
				for (const PropertyValuePtr& Reference : *Children)
				{
					if (Reference && ReadName(Reference->FindChild(Key::Id), OutChildId))
					{
						return 0;
					}
				}
			}
			// A matching entry without a usable child ends the search, so a later entry for the
			// same value is not tried.
			return SwitchProxyResult::NoEntry;
		}
		return SwitchProxyResult::NoEntry;
	}

	// Builds the child for PendingValue, which must be set beforehand. Child is assigned last, so
	// it keeps its former value on every failure.
	Result SwitchProxyContainer::CreateChild(SoundScene&)
	{
		uint32_t ChildId = 0;
		if (const Result Found = FindChildForValue(PendingValue, ChildId); Found != 0)
		{
			return Found;
		}
		SoundObjectCreationContext Context;
		Context.Parent = Self;
		// The condition covers both tests: a proxy that is either running or started gives 1.
		Context.Running = IsRunning() || IsStarted() ? 1 : 0;
		Context.LeadIn = LeadIn;
		SoundObjectPtr Made = CreateSoundObject(ChildId, Context);
		if (!Made)
		{
			return SwitchProxyResult::ChildNotMade;
		}
		Made->SetBlockOffset(GetBlockOffset());
		if (StartChildAt(*this, *Made, MixRate()) != 0)
		{
			// A proxy that was never placed starts its child at the child's entry cue.
			int64_t At = 0;
			Made->PlaceAtEntryCue(MixRate(), At);
			// The proxy takes the child's cue as its own position so that the two agree from the
			// start.
			Position = At;
		}
		CopySubscriptionsTo(*Made);
		Child = std::move(Made);
		return 0;
	}

	// A nonzero AppliedValue marks the choice as made, so later changes of the switch do not
	// replace the child until Reset clears it. With no switch and a default of 7, PendingValue
	// becomes 7, the child is made, then AppliedValue is 7 and PendingValue is 0 again. A value of
	// 0 means none and fails.
	Result SwitchProxyContainer::Schedule(SoundScene& Scene)
	{
		if (AppliedValue == 0)
		{
			uint32_t Value = DefaultValue;
			if (SwitchId != 0)
			{
				ParameterSource* Current = GetCurrentEmitter(Scene);
				if (!Current)
				{
					return Fail(SwitchProxyResult::NoValue);
				}
				if (GetSwitchValue(SwitchId, *Current, Value) != 0)
				{
					// The default is assigned again because the failed call had Value as its
					// output.
					Value = DefaultValue;
				}
			}
			if (Value == 0)
			{
				return Fail(SwitchProxyResult::NoValue);
			}
			if (Value != AppliedValue && !bPendingChild)
			{
				// CreateChild looks up PendingValue, so it has to be stored before the call.
				bPendingChild = true;
				PendingValue = Value;
				if (CreateChild(Scene) != 0)
				{
					return Fail(SwitchProxyResult::NoValue);
				}
			}
			if (!Child)
			{
				return Fail(SwitchProxyResult::NoValue);
			}
			AppliedValue = PendingValue;
			bPendingChild = false;
			PendingValue = 0;
		}
		// Tested on every call, outside the block above, because the child may learn its length
		// only after it was created.
		if (!IsLengthKnown() && Child && Child->IsLengthKnown())
		{
			SetKnownLength(Child->GetLength());
		}
		return 0;
	}

	// Shared by audible and virtual rendering, which differ only in the gain they pass. OutRange
	// is whatever the child reports, or empty without a child.
	Result SwitchProxyContainer::RenderChild(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		Result Code = 0;
		if (Child)
		{
			Code = Child->StepRender(Scene, Gain, OutRange);
			if (Child->IsFinished())
			{
				// Releasing the child here lets the check at the end finish the proxy in the same
				// block.
				Child.reset();
			}
		}
		const int64_t Count = OutRange.Count;
		if (IsStarted())
		{
			// A started proxy moves by a whole block even if the child gave fewer frames, except
			// when those frames end exactly at its length. With Length 1000, Position 768 and
			// blocks of 256, a Count of 232 advances 232, but a Count of 100 advances 256.
			Advance(IsLengthKnown() && Position + Count == Length ? Count : int64_t(BlockFrames()));
		}
		else if (Count > 0)
		{
			Advance(Count);
		}
		// AppliedValue is still 0 before Schedule has chosen a child, and a missing child is then
		// no reason to finish.
		if (AppliedValue != 0 && !Child)
		{
			MarkFinished();
		}
		return Code;
	}

	Result SwitchProxyContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (bTransitionPending)
		{
			StartFadeBuffer(TransitionDirection, 0, BlockFrames());
		}
		bool bEnded = false;
		if (const Result Prepared = PrepareGainEnvelope(Gain, bEnded); Prepared != 0)
		{
			return Prepared;
		}
		// The child is not stepped in this case; the proxy finishes with an empty range and
		// reports success.
		if (bEnded)
		{
			MarkFinished();
			return 0;
		}
		return RenderChild(Scene, GainEnvelope, OutRange);
	}

	// Steps the child with the caller's gain as given, without starting a fade or preparing an
	// envelope, so the position keeps moving while unheard.
	Result SwitchProxyContainer::RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		if (IsFinished())
		{
			OutRange = {0, 0};
			return SoundObjectResult::Finished;
		}
		return RenderChild(Scene, Gain, OutRange);
	}

	Result SwitchProxyContainer::Reset()
	{
		SoundObject::Reset();
		// With AppliedValue at 0, the next Schedule reads the switch again and may choose another
		// child.
		AppliedValue = 0;
		bPendingChild = false;
		PendingValue = 0;
		return 0;
	}

	Result SwitchProxyContainer::ExitLoop()
	{
		return Child ? Child->ExitLoop() : SwitchProxyResult::NoChild;
	}

	Result SwitchProxyContainer::ForwardExitLoop()
	{
		return Child ? Child->ForwardExitLoop() : SwitchProxyResult::NoChild;
	}

	float SwitchProxyContainer::GetReadAheadSeconds() const
	{
		return Child ? Child->GetReadAheadSeconds() : 0.0f;
	}

	Result SwitchProxyContainer::GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		return Child ? Child->GetNextExitCue(Rate, Offset, Out) : SwitchProxyResult::NoChild;
	}

	Result SwitchProxyContainer::ForwardGetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		return Child ? Child->ForwardGetNextExitCue(Rate, Offset, Out) : SwitchProxyResult::NoChild;
	}

	Result SwitchProxyContainer::GetEntryCue(uint32_t Rate, int64_t& Out)
	{
		// Without a child the answer is the general code for a sound that has no entry cue, not
		// NoChild. The exit cue and tail length follow the same pattern.
		return Child ? Child->GetEntryCue(Rate, Out) : SoundObjectResult::NoEntryCue;
	}

	Result SwitchProxyContainer::GetExitCue(uint32_t Rate, int64_t& Out)
	{
		return Child ? Child->GetExitCue(Rate, Out) : SoundObjectResult::NoExitCue;
	}

	Result SwitchProxyContainer::GetTailLength(uint32_t Rate, int64_t& Out)
	{
		return Child ? Child->GetTailLength(Rate, Out) : SoundObjectResult::NoTailLength;
	}

	Result SwitchProxyContainer::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		// The result of the base call is dropped; only the child's result reaches the caller.
		SoundObject::InheritPlaybackState(Scene, Previous, Offset);
		return Child ? Child->InheritPlaybackState(Scene, Previous, Offset) : 0;
	}

	void SwitchProxyContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		if (Child)
		{
			Child->ApplyAudibility(Record, bReplace);
		}
	}

	void SwitchProxyContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (WillPlayNextBlock() && Child)
		{
			// The child is passed as the sound to activate for, and the pointer given to the proxy
			// is not used.
			Child->ActivateOutputBus(Scene, Child);
		}
	}

	// Only the child is moved; the proxy's own Position is not changed here.
	Result SwitchProxyContainer::SetPosition(int64_t Samples)
	{
		return Child ? Child->SetPosition(Samples) : SoundObjectResult::UnpositionedParent;
	}
} // namespace aumbra
