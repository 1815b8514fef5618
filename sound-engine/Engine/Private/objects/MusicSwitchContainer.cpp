/*
 * Plays one child at a time, picked by matching the current switch values against a list of
 * entries, and moves from child to child under a transition rule. Schedule drives the change:
 * EvaluateSwitches notices new values, BeginTransition builds the pending records and a private
 * copy of the rule, AdvanceTransition finds the sync point and starts children, and
 * RunScheduledStops ends the old ones. Prepare, Update and Render carry the started children
 * along, and Render counts the distance to the sync point down. Transition holds the change in
 * progress; CurrentId and CurrentValues move on only once part of it has started or stopped.
 */
#include "objects/MusicSwitchContainer.h"

#include "ContainerSupport.h"
#include "ObjectDatabase.h"
#include "media/SampleSource.h"
#include "scene/Parameters.h"
#include "scene/SoundScene.h"

#include <algorithm>

namespace aumbra
{
	using containers::BlockFrames;
	using containers::ItemArray;
	using containers::MixRate;
	using containers::ReadName;
	using containers::SecondsToSamples;

	namespace
	{
		// A playlist's late variant, named like the reverb's late level.
		constexpr uint32_t PlaylistLateVariant = Key::EffectLate;

		// Out is written only after a successful read, so a missing map, a missing member or a
		// value that is not a number leaves the caller's default in place. The rule reader depends
		// on this for its optional members.
		void ReadFloat(const PropertyValue* Map, uint32_t Member, float& Out)
		{
			const PropertyValue* Value = Map ? Map->FindChild(Member) : nullptr;
			float Read = 0.0f;
			if (Value && Value->GetFloat(Read))
			{
				Out = Read;
			}
		}

		void ReadFlag(const PropertyValue* Map, uint32_t Member, bool& Out)
		{
			// The present flag is passed in as the default, so an absent member keeps it; a member
			// that is there sets the flag for any value but zero.
			float Value = Out ? 1.0f : 0.0f;
			ReadFloat(Map, Member, Value);
			Out = Value != 0.0f;
		}

		// Like ReadFloat, keeps Out when the map or the name is missing, which is how a rule keeps
		// the curves and kinds its constructor chose.
		void ReadNameInto(const PropertyValue* Map, uint32_t Member, uint32_t& Out)
		{
			uint32_t Read = 0;
			if (Map && ReadName(Map->FindChild(Member), Read))
			{
				Out = Read;
			}
		}

		// Gives null for a missing member and for one that is not a map. Together with the null
		// checks in the readers above, this lets a rule lack a whole side without special
		// handling.
		const PropertyValue* MapOf(const PropertyValue* Parent, uint32_t Member)
		{
			const PropertyValue* Value = Parent ? Parent->FindChild(Member) : nullptr;
			return Value && Value->IsMap() ? Value : nullptr;
		}

		// Saturates instead of wrapping: a distance beyond the 32-bit range becomes the nearest
		// limit and keeps its sign, so a far-off event does not turn into a past one.
		int32_t ToInt32(int64_t Value)
		{
			return int32_t(std::clamp<int64_t>(Value, INT32_MIN, INT32_MAX));
		}

		int64_t Samples(float Seconds)
		{
			return SecondsToSamples(Seconds, MixRate());
		}

		// The frame within the update at which an event Distance samples ahead falls.
		int32_t InUpdate(int64_t Distance)
		{
			// The second modulo brings negative distances into the range 0 to Block - 1. With a
			// block of 512, a distance of 1300 gives 276 and a distance of -100 gives 412.
			const int64_t Block = BlockFrames();
			return int32_t(((Distance % Block) + Block) % Block);
		}

		// A fade curve as the envelope's shape: fade names map to their shape, shapes stand as they are.
		uint32_t ShapeOf(uint32_t Curve)
		{
			// A result of 0 from FadeShapeFromName means the name was known; on any other result
			// the value is passed through unchanged.
			uint32_t Shape = 0;
			return SoundObject::FadeShapeFromName(Curve, Shape) == 0 ? Shape : Curve;
		}

		void RemoveStep(std::vector<int32_t>& Steps, int32_t Step)
		{
			// Removes every occurrence of the step and does nothing when it is absent, so callers
			// need not check first.
			Steps.erase(std::remove(Steps.begin(), Steps.end(), Step), Steps.end());
		}

		bool HasStep(const std::vector<int32_t>& Steps, int32_t Step)
		{
			return std::find(Steps.begin(), Steps.end(), Step) != Steps.end();
		}

		const ObjectDescription* FindDescription(uint32_t Id)
		{
			return GObjectDatabase ? GObjectDatabase.Get()->FindSoundObjectDescription(Id) : nullptr;
		}

		uint32_t TypeOf(const ObjectDescription& Description)
		{
			// A description without a readable type yields 0, so two such descriptions count as
			// having the same type in MatchDescriptions.
			uint32_t Type = 0;
			ReadName(Description.FindKey(Key::Type), Type);
			return Type;
		}

		// The next item of a child list from At whose description is in the database; null past the end.
		const ObjectDescription* NextKnown(const PropertyArray& Items, size_t& At)
		{
			// At is left just past the item returned, so repeated calls walk the list once. Items
			// with no id or no description are skipped: a list of known, unknown, known lines up
			// with one of known, known.
			for (; At < Items.size(); ++At)
			{
				uint32_t Id = 0;
				const ObjectDescription* Found =
				    Items[At] && ReadName(Items[At]->FindChild(Key::Id), Id) ? FindDescription(Id) : nullptr;
				if (Found)
				{
					++At;
					return Found;
				}
			}
			return nullptr;
		}

		// Compares two descriptions by structure and length, not by identity. A result of 0 means
		// the comparison was made, and bOutSame holds its answer; a nonzero result means a child
		// list could not be read. The recursion pairs children in list order and stops at the
		// first difference.
		Result MatchDescriptions(const ObjectDescription& A, const ObjectDescription& B, uint32_t Rate, int Depth, bool& bOutSame)
		{
			bOutSame = false;
			// Content nested inside itself compares as different rather than without end.
			if (Depth > containers::MaxNesting)
			{
				return 0;
			}
			const uint32_t Type = TypeOf(A);
			if (Type != TypeOf(B))
			{
				return 0;
			}
			const PropertyValue* SettingsA = containers::SettingsMap(&A);
			const PropertyValue* SettingsB = containers::SettingsMap(&B);
			if (!SettingsA || !SettingsB)
			{
				// Without settings on one side there is nothing further to compare: two
				// descriptions that both lack them are the same, and one alone lacking them makes
				// them differ.
				bOutSame = !SettingsA && !SettingsB;
				return 0;
			}
			if (Type == Key::TypePlaylistRandom || Type == Key::TypePlaylistSequence)
			{
				uint32_t ModeA = 0;
				uint32_t ModeB = 0;
				// The modes are compared only when both can be read; if either is missing, the
				// playlists are judged by their children alone.
				if (ReadName(SettingsA->FindChild(Key::PlaylistMode), ModeA) &&
				    ReadName(SettingsB->FindChild(Key::PlaylistMode), ModeB))
				{
					if (ModeA != ModeB)
					{
						return 0;
					}
					if (ModeA == PlaylistLateVariant)
					{
						uint32_t KindA = 0;
						uint32_t KindB = 0;
						const bool bHasA = ReadName(SettingsA->FindChild(Key::TransitionType), KindA);
						const bool bHasB = ReadName(SettingsB->FindChild(Key::TransitionType), KindB);
						// Both kinds start at 0, so two playlists that both lack the transition
						// type pass here, while one that has it never equals one that does not.
						if (bHasA != bHasB || KindA != KindB)
						{
							return 0;
						}
					}
				}
			}
			// The type decides which member holds the nested items; types other than these two use
			// the general child list.
			const uint32_t ListKey = Type == Key::TypeTimelineContainer  ? Key::Segments
			                         : Type == Key::TypeSegmentContainer ? Key::Tracks
			                                                             : Key::Children;
			const PropertyValue* ListA = SettingsA->FindChild(ListKey);
			const PropertyValue* ListB = SettingsB->FindChild(ListKey);
			if (ListA && ListB)
			{
				const PropertyArray* ItemsA = nullptr;
				const PropertyArray* ItemsB = nullptr;
				if (!ListA->GetArray(ItemsA) || !ListB->GetArray(ItemsB) || !ItemsA || !ItemsB)
				{
					return SoundObjectResult::NoSetting;
				}
				size_t AtA = 0;
				size_t AtB = 0;
				for (;;)
				{
					const ObjectDescription* ChildA = NextKnown(*ItemsA, AtA);
					const ObjectDescription* ChildB = NextKnown(*ItemsB, AtB);
					if (!ChildA || !ChildB)
					{
						// The lists are the same only if they run out together. Two empty lists
						// therefore match, and a list that is a prefix of the other does not.
						bOutSame = !ChildA && !ChildB;
						return 0;
					}
					bool bSame = false;
					if (const Result Compared = MatchDescriptions(*ChildA, *ChildB, Rate, Depth + 1, bSame); Compared != 0)
					{
						return Compared;
					}
					if (!bSame)
					{
						return 0;
					}
				}
			}
			// Just one side has a list, so a node with nested items is being held against one
			// without.
			if (ListA || ListB)
			{
				return 0;
			}
			// Neither side has a list, so the media decides. Only lengths at the given rate are
			// compared: two different recordings of equal length count as the same. Two sides with
			// no media both stay at 0 and match.
			int64_t LengthA = 0;
			int64_t LengthB = 0;
			const ObjectDescription* MediaA = FindSoundMedia(A);
			const ObjectDescription* MediaB = FindSoundMedia(B);
			const bool bKnownA = MediaA && GetMediaLength(*MediaA, Rate, LengthA) == 0;
			const bool bKnownB = MediaB && GetMediaLength(*MediaB, Rate, LengthB) == 0;
			bOutSame = bKnownA == bKnownB && LengthA == LengthB;
			return 0;
		}
	} // namespace

	// These are the values a rule keeps when its description leaves the member out: leave at once,
	// enter at the cue, start the transition object relative to the sync point, and fade linearly.
	MusicTransitionRule::MusicTransitionRule()
	    : ExitKind(Key::ExitImmediate), SourceFadeCurve(Key::ShapeLinear), EntryKind(Key::EntryAtCue),
	      DestFadeCurve(Key::ShapeLinear), ObjectKind(Key::ObjectAfterSync), ObjectFadeInCurve(Key::ShapeLinear),
	      ObjectFadeOutCurve(Key::ShapeLinear)
	{
	}

	// ---- The change in progress ----

	void TransitionState::Clear()
	{
		// Returns to the state of no change. Stage 0 means the sync point is still to be found, 1
		// that no sync point is to come, and 2 that SyncOffset holds the distance to it.
		bActive = false;
		bStarted = false;
		Stage = 0;
		SyncOffset = 0;
		NewValues.clear();
		Pair.clear();
		Steps.clear();
		Destination.reset();
		Bridge.reset();
		Rule.reset();
		// True is the neutral value: AdvanceTransition moves the destination to a bar only after
		// CompareContent has set this to false.
		bSameContent = true;
		BarIndex = 0;
	}

	// Takes over a change in progress from another instance, remaking its pending children under
	// the new owner. The owner must still be alive, because children are made from it and receive
	// its subscriptions.
	Result TransitionState::CopyFrom(SoundScene& Scene, const TransitionState& Previous,
	                                 const std::weak_ptr<MusicSwitchContainer>& Owner, int64_t Offset)
	{
		const std::shared_ptr<MusicSwitchContainer> NewOwner = Owner.lock();
		if (!NewOwner)
		{
			return MusicSwitchResult::OwnerGone;
		}
		const bool bOther = this != &Previous;
		bActive = Previous.bActive;
		bStarted = Previous.bStarted;
		Stage = Previous.Stage;
		SyncOffset = Previous.SyncOffset;
		// When the state is copied onto itself the lists are already in place, so only the pending
		// children and the rule are remade.
		if (bOther)
		{
			NewValues = Previous.NewValues;
			Pair = Previous.Pair;
		}
		// Pairs each slot of this state with the matching one of the previous state, so that the
		// destination and the bridge go through the same steps.
		const std::pair<TransitionObjectPtr TransitionState::*, const TransitionObjectPtr*> Slots[] = {
		    {&TransitionState::Destination, &Previous.Destination}, {&TransitionState::Bridge, &Previous.Bridge}};
		for (const auto& [Slot, From] : Slots)
		{
			if (!*From)
			{
				continue;
			}
			// The record is copied with its delay and fade values, but its Child pointer still
			// refers to the previous instance's child until it is replaced below.
			auto Made = std::make_shared<TransitionObject>(**From);
			// The child itself names its index; a child that cannot stays shared with the previous instance.
			uint32_t Index = 0;
			uint32_t Id = 0;
			if (Made->Child && Made->Child->FindChildIndex(Made->ChildId, Index) == 0 && NewOwner->GetChildIdAt(Index, Id) == 0)
			{
				SoundObjectPtr Child = containers::MakeChild(*NewOwner, Id, containers::ChildContext(NewOwner->GetSelf(), true));
				if (!Child)
				{
					(this->*Slot).reset();
					return MusicSwitchResult::TransitionChildNotMade;
				}
				// The subscriptions are copied before the playback state is handed over, the same
				// order InheritPlaybackState uses for children that have started.
				NewOwner->CopySubscriptionsTo(*Child);
				Child->InheritPlaybackState(Scene, *Made->Child, Offset);
				Made->ChildId = Id;
				Made->Child = std::move(Child);
			}
			this->*Slot = std::move(Made);
		}
		if (Previous.Rule)
		{
			// The rule is copied, not shared, because AdvanceTransition writes measured cues and
			// its measured flags into it; two instances sharing one would see each other's
			// progress.
			Rule = std::make_shared<MusicTransitionRule>(*Previous.Rule);
		}
		if (bOther)
		{
			Steps = Previous.Steps;
			bSameContent = Previous.bSameContent;
			BarIndex = Previous.BarIndex;
		}
		return 0;
	}

	// ---- Description ----

	MusicSwitchContainer::MusicSwitchContainer() : CurrentId(Key::NoValue) {}

	Result MusicSwitchContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (const Result Made = SoundObject::Initialize(Description); Made != 0)
		{
			return Made;
		}
		// The switch list is required: without settings or a list the container fails to
		// initialize, even though the base class succeeded.
		return ReadSwitchIds();
	}

	void MusicSwitchContainer::OnDescriptionChanged()
	{
		// The results are ignored on purpose of the flow: a description without rules or entries
		// just leaves the matching list empty, and BeginTransition deals with that when a switch
		// changes.
		ReadTransitionRules();
		ReadSwitchEntries();
		SoundObject::OnDescriptionChanged();
	}

	// Appends to SwitchIds without clearing it, unlike the two readers below, so it belongs to
	// initialization and not to a change of description. Unreadable items are skipped.
	Result MusicSwitchContainer::ReadSwitchIds()
	{
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return MusicSwitchResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::SwitchList);
		if (!Items)
		{
			return MusicSwitchResult::NoSwitchList;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			if (uint32_t Id = 0; ReadName(Item.get(), Id))
			{
				SwitchIds.push_back(Id);
			}
		}
		return 0;
	}

	// Rebuilds Rules from scratch. Each rule is stored with the pair of ids it applies to, source
	// first; times stay in seconds and are converted to samples where they are used.
	Result MusicSwitchContainer::ReadTransitionRules()
	{
		Rules.clear();
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return MusicSwitchResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::MusicRules);
		if (!Items)
		{
			return MusicSwitchResult::NoRules;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			// A rule without its own settings map is left out and the remaining ones are still
			// read.
			const PropertyValue* Own = Item && Item->IsMap() ? MapOf(Item.get(), Key::Settings) : nullptr;
			if (!Own)
			{
				continue;
			}
			auto Rule = std::make_shared<MusicTransitionRule>();
			const PropertyValue* To = MapOf(Own, Key::RuleDestination);
			const PropertyValue* From = MapOf(Own, Key::Source);
			const PropertyValue* Via = MapOf(Own, Key::RuleTransition);
			ReadNameInto(To, Key::RuleSyncKind, Rule->EntryKind);
			ReadFlag(To, Key::RulePlayPreEntry, Rule->bDestLeadIn);
			ReadFloat(To, Key::RuleFadeInTime, Rule->DestFadeIn);
			ReadFloat(To, Key::RuleFadeInOffset, Rule->DestFadeOffset);
			ReadNameInto(To, Key::RuleFadeInCurve, Rule->DestFadeCurve);
			ReadNameInto(From, Key::RuleSyncKind, Rule->ExitKind);
			ReadFlag(From, Key::RulePlayPastExit, Rule->bUseExitLoop);
			ReadFloat(From, Key::RuleFadeOutTime, Rule->SourceFadeOut);
			ReadFloat(From, Key::RuleFadeOutOffset, Rule->SourceFadeOffset);
			ReadNameInto(From, Key::RuleFadeOutCurve, Rule->SourceFadeCurve);
			// The presence of the map alone turns the transition object on, even if each of its
			// members is missing and keeps its default.
			if (Via)
			{
				Rule->bHasTransitionObject = true;
				ReadNameInto(Via, Key::MusicTarget, Rule->ObjectId);
				ReadNameInto(Via, Key::RuleObjectKind, Rule->ObjectKind);
				ReadFloat(Via, Key::RuleObjectOffset, Rule->ObjectOffset);
				ReadFlag(Via, Key::RulePlayPreEntry, Rule->bObjectLeadIn);
				ReadFlag(Via, Key::RulePlayPastExit, Rule->bObjectPlayTail);
				ReadFloat(Via, Key::RuleFadeInTime, Rule->ObjectFadeIn);
				ReadFloat(Via, Key::RuleFadeInOffset, Rule->ObjectFadeInOffset);
				ReadNameInto(Via, Key::RuleFadeInCurve, Rule->ObjectFadeInCurve);
				ReadFloat(Via, Key::RuleFadeOutTime, Rule->ObjectFadeOut);
				ReadFloat(Via, Key::RuleFadeOutOffset, Rule->ObjectFadeOutOffset);
				ReadNameInto(Via, Key::RuleFadeOutCurve, Rule->ObjectFadeOutCurve);
			}
			std::vector<uint32_t> Values;
			// Source must come before destination, because BeginTransition matches against the
			// pair of current id and new id in that order. If either target is missing the list
			// has fewer than two values, and BeginTransition passes over the rule.
			for (const PropertyValue* Side : {From, To})
			{
				if (uint32_t Id = 0; Side && ReadName(Side->FindChild(Key::MusicTarget), Id))
				{
					Values.push_back(Id);
				}
			}
			// Rules are tried from the last listed to the first.
			Rules.insert(Rules.begin(), {std::move(Values), std::move(Rule)});
		}
		return 0;
	}

	// Rebuilds Entries, the list that maps a pattern of switch values to a child id. An item needs
	// settings, a target and a pattern list to be taken, and at least one readable name in that
	// list.
	Result MusicSwitchContainer::ReadSwitchEntries()
	{
		Entries.clear();
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return MusicSwitchResult::NoSettings;
		}
		if (const PropertyArray* Items = ItemArray(Settings, Key::MusicEntries))
		{
			for (const PropertyValuePtr& Item : *Items)
			{
				const PropertyValue* Own = Item && Item->IsMap() ? MapOf(Item.get(), Key::Settings) : nullptr;
				uint32_t Child = 0;
				const PropertyArray* Patterns = ItemArray(Own, Key::States);
				if (!Own || !ReadName(Own->FindChild(Key::MusicTarget), Child) || !Patterns)
				{
					continue;
				}
				std::vector<uint32_t> Values;
				for (const PropertyValuePtr& Value : *Patterns)
				{
					if (uint32_t Name = 0; ReadName(Value.get(), Name))
					{
						Values.push_back(Name);
					}
				}
				if (!Values.empty())
				{
					// Entries too are tried from the last listed to the first.
					Entries.insert(Entries.begin(), {std::move(Values), Child});
				}
			}
		}
		return Entries.empty() ? MusicSwitchResult::NoEntries : 0;
	}

	// The index is the raw position in the child list, counting unreadable items too, so it can be
	// given to GetChildIdAt of another instance. For a repeated id the first position wins.
	Result MusicSwitchContainer::FindChildIndex(uint32_t Id, uint32_t& OutIndex) const
	{
		if (const PropertyArray* Items = ItemArray(containers::SettingsMap(Reference.Description.get()), Key::Children))
		{
			for (size_t Index = 0; Index < Items->size(); ++Index)
			{
				if (uint32_t Item = 0; (*Items)[Index] && ReadName((*Items)[Index]->FindChild(Key::Id), Item) && Item == Id)
				{
					OutIndex = uint32_t(Index);
					return 0;
				}
			}
		}
		return MusicSwitchResult::NoChildIndex;
	}

	// The inverse of FindChildIndex. An index past the end, an empty item and an item without an
	// id all give the same error.
	Result MusicSwitchContainer::GetChildIdAt(uint32_t Index, uint32_t& OutId) const
	{
		const PropertyArray* Items = ItemArray(containers::SettingsMap(Reference.Description.get()), Key::Children);
		if (!Items || Index >= Items->size() || !(*Items)[Index] || !ReadName((*Items)[Index]->FindChild(Key::Id), OutId))
		{
			return MusicSwitchResult::NoChildAtIndex;
		}
		return 0;
	}

	bool MusicSwitchContainer::IsPersistent() const
	{
		// A container without the setting is not persistent, and then it finishes when its last
		// child is gone.
		float Value = 0.0f;
		return GetNumberSetting(Key::MusicPersistent, Value) == 0 && Value != 0.0f;
	}

	TransitionObjectPtr MusicSwitchContainer::CurrentChild() const
	{
		// StartChild appends, so searching from the back finds the child started last. During a
		// change this is the source until the destination starts, and the destination from then
		// on. Transition objects are passed over.
		for (auto At = Children.rbegin(); At != Children.rend(); ++At)
		{
			if (!(*At)->IsTransitionObject)
			{
				return *At;
			}
		}
		return nullptr;
	}

	// ---- The passes ----

	Result MusicSwitchContainer::Prepare(SoundScene& Scene)
	{
		// Prepares the pending children as well as the started ones, so a child is ready before
		// its turn. A failure in the base class finishes the container, while the children's
		// results are not looked at.
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (const Result Prepared = SoundObject::Prepare(Scene); Prepared != 0)
		{
			MarkFinished();
			return Prepared;
		}
		if (Transition.bActive)
		{
			for (const TransitionObjectPtr& Pending : {Transition.Destination, Transition.Bridge})
			{
				if (Pending)
				{
					Pending->Child->Prepare(Scene);
				}
			}
		}
		for (const TransitionObjectPtr& Record : Children)
		{
			// A position that moves during Prepare means the child was placed elsewhere, so its
			// fade-in is armed again with what is left of its delay. This needs the rule, hence
			// only while a change is active.
			const int64_t Before = Record->Child->GetPosition();
			Record->Child->Prepare(Scene);
			if (Transition.bActive && Record->State == 1 && Record->Child->GetPosition() != Before)
			{
				ArmFadeIn(*Record, Record->Child, std::max(0, Record->Delay + Transition.SyncOffset));
			}
		}
		return 0;
	}

	Result MusicSwitchContainer::Update(SoundScene& Scene)
	{
		// Nothing plays and nothing is pending: a persistent container goes idle and waits for the
		// next switch, any other one ends here.
		if (!Transition.bActive && Children.empty())
		{
			if (IsPersistent())
			{
				bIdle = true;
			}
			else
			{
				MarkFinished();
			}
		}
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		const auto UpdateChild = [&](const SoundObjectPtr& Child)
		{
			Child->PropagateStateRequest(Scene, Request);
			Child->Update(Scene);
		};
		// Only in stage 2 does SyncOffset hold a real distance, so pending children are not
		// updated before the sync point is known.
		if (Transition.bActive && Transition.Stage == 2)
		{
			// Pending children are updated a little ahead of their start, so that they are ready when they start.
			const int64_t Ahead = containers::LeadSamples() + BlockFrames();
			for (const TransitionObjectPtr& Pending : {Transition.Destination, Transition.Bridge})
			{
				// With a lead of 2048 and a block of 512 the reach is 2560 samples: a child with a
				// delay of -1000 and a sync offset of 3500 is 2500 away and is updated.
				if (Pending && Ahead >= int64_t(Pending->Delay) + Transition.SyncOffset)
				{
					UpdateChild(Pending->Child);
				}
			}
		}
		for (const TransitionObjectPtr& Record : Children)
		{
			UpdateChild(Record->Child);
		}
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			MarkFinished();
			return Updated;
		}
		return 0;
	}

	// The order matters. Switches come first so that a new change can advance in the same update,
	// and the stops run after AdvanceTransition because it schedules them; an immediate change can
	// thus stop its source in this very update.
	Result MusicSwitchContainer::Schedule(SoundScene& Scene)
	{
		if (EvaluateSwitches(Scene) != 0)
		{
			CancelTransition();
		}
		if (Transition.bActive)
		{
			// Waiting is the normal answer while a cue or sync point is not known yet, so it keeps
			// the change alive; any other error drops it, and the source plays on.
			if (const Result Advanced = AdvanceTransition(Scene); Advanced != 0 && Advanced != MusicSwitchResult::Waiting)
			{
				CancelTransition();
			}
		}
		ScheduleTransitionObjectStops();
		RunScheduledStops();
		UpdateEndPosition();
		return 0;
	}

	Result MusicSwitchContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		const int64_t Block = BlockFrames();
		if (Result Started = 0; !StartContainerBlock(Gain, uint32_t(Block), Started))
		{
			return Started;
		}
		containers::ChildSpan Span;
		containers::StepChildren(
		    Scene, Children, GainEnvelope, Span, [](const TransitionObjectPtr& Record) { return Record->Child; },
		    [this](const TransitionObjectPtr& Record)
		    {
			    // -1 marks a record whose first frame has not been noted. Position still stands at
			    // the start of this block here, as Advance is called only afterwards.
			    if (Record->FirstFrame == -1)
			    {
				    Record->FirstFrame = Position;
			    }
		    });
		const int64_t Moved = Span.Span();
		int64_t Advanced = 0;
		// A running container covers the whole block even if its children filled less of it, so
		// its clock keeps going through gaps. Only when the children's span lands exactly on the
		// known length is the block cut short: at position 1000 with length 1300 and a span of
		// 300, it advances 300.
		if (bIdle || (!IsStarted() && IsRunning()) || (IsStarted() && !(IsLengthKnown() && Position + Moved == Length)))
		{
			Advanced = Block;
			OutRange = {0, uint32_t(Block)};
		}
		else if (Moved >= 1)
		{
			Advanced = Moved;
			OutRange = Span.Range();
		}
		Advance(Advanced);
		if (Transition.bActive && Transition.Stage == 2)
		{
			// SyncOffset shrinks by exactly what Position grew, so their sum stays the same point
			// in time. With blocks of 512, an offset of 1300 becomes 788 and then 276, where a
			// child without delay starts inside the update.
			Transition.SyncOffset = ToInt32(int64_t(Transition.SyncOffset) - Advanced);
		}
		return 0;
	}

	// ---- Switches and the change ----

	void MusicSwitchContainer::CancelTransition()
	{
		// A stop that was only scheduled (state 2) is withdrawn and the child plays on. State 3 is
		// left alone, as that child has already been told to stop. Transition objects set back to
		// 1 are scheduled again by ScheduleTransitionObjectStops.
		for (const TransitionObjectPtr& Record : Children)
		{
			if (Record->State == 2)
			{
				Record->State = 1;
			}
		}
		Transition.Clear();
	}

	Result MusicSwitchContainer::EvaluateSwitches(SoundScene& Scene)
	{
		// Once a change has started or stopped a child it is carried through; new switch values
		// are picked up after it is cleared. A container that has left its loop no longer follows
		// switches at all.
		if (!bFollowSwitches || (Transition.bActive && Transition.bStarted))
		{
			return 0;
		}
		std::vector<uint32_t> Values;
		if (const Result Collected = CollectSwitchValues(&Scene, SwitchIds, Values); Collected != 0)
		{
			return Collected;
		}
		if (Transition.bActive)
		{
			// While a change is pending the comparison is with its goal, not with the values in
			// force, so an unchanged goal does not restart the wait.
			return Values == Transition.NewValues ? 0 : BeginTransition(Values);
		}
		// The first evaluation must go through even if the collected values equal the initial
		// empty list, or no child would ever be chosen.
		if (bEvaluatedOnce && Values == CurrentValues)
		{
			return 0;
		}
		bEvaluatedOnce = true;
		return BeginTransition(Values);
	}

	// Makes a child with its record but does not start it; the caller keeps it pending. On failure
	// null is returned and OutResult says why.
	TransitionObjectPtr MusicSwitchContainer::MakeRecord(uint32_t Id, bool bTransitionObject, bool bRunning, Result& OutResult)
	{
		auto Record = std::make_shared<TransitionObject>();
		Record->ChildId = Id;
		Record->IsTransitionObject = bTransitionObject ? 1 : 0;
		Record->Child = containers::MakeChild(*this, Id, containers::ChildContext(Self, bRunning));
		if (!Record->Child)
		{
			OutResult = MusicSwitchResult::ChildNotMade;
			return nullptr;
		}
		CopySubscriptionsTo(*Record->Child);
		OutResult = 0;
		return Record;
	}

	// Chooses the child for the values and prepares the change towards it. Everything is built in
	// a local state and moved into Transition at the end, so a failure on the way leaves no
	// half-built change behind.
	Result MusicSwitchContainer::BeginTransition(const std::vector<uint32_t>& Values)
	{
		// A change that has not started gives way to the new values. If these lead back to the
		// current child, the cancellation is all that happens and the source plays on undisturbed.
		if (Transition.bActive && !Transition.bStarted)
		{
			CancelTransition();
		}
		// Without a matching entry the destination stays NoValue, which is a change to silence:
		// the source is stopped under a rule and no child follows it.
		uint32_t Destination = Key::NoValue;
		for (const auto& [Pattern, Child] : Entries)
		{
			if (SwitchValuesMatch(Pattern, Values))
			{
				Destination = Child;
				break;
			}
		}
		// The values are accepted although no change follows, so EvaluateSwitches does not come
		// back with the same ones on the next update.
		if (Destination == Key::MusicKeepPlaying || Destination == CurrentId)
		{
			CurrentValues = Values;
			return 0;
		}
		const std::vector<uint32_t> Pair = {CurrentId, Destination};
		const auto Matched = std::find_if(Rules.begin(), Rules.end(),
		                                  [&](const auto& Each) { return Each.first.size() == 2 && SwitchValuesMatch(Each.first, Pair); });
		if (Matched == Rules.end())
		{
			return MusicSwitchResult::NoRule;
		}
		const uint32_t Rate = MixRate();
		TransitionState Next;
		// A copy, since CompareContent may alter the exit kind and AdvanceTransition records its
		// measurements here; the entry in Rules must stay as described for the next change.
		Next.Rule = std::make_shared<MusicTransitionRule>(*Matched->second);
		const MusicTransitionRule& Rule = *Next.Rule;
		Result Made = 0;
		int64_t At = 0;
		if (Rule.bHasTransitionObject)
		{
			Next.Bridge = MakeRecord(Rule.ObjectId, true, true, Made);
			if (!Next.Bridge)
			{
				return Made;
			}
			if (Rule.ObjectKind == Key::ObjectAfterSync)
			{
				Next.Bridge->Delay = ToInt32(Samples(Rule.ObjectOffset));
			}
			// Without its lead-in the object is placed at its entry cue right away. With it,
			// AdvanceTransition measures the cue later and starts the object that much earlier.
			if (!Rule.bObjectLeadIn)
			{
				Next.Bridge->Child->PlaceAtEntryCue(Rate, At);
			}
		}
		if (Destination != Key::NoValue)
		{
			Next.Destination = MakeRecord(Destination, false, IsRunning() || IsStarted(), Made);
			if (!Next.Destination)
			{
				return Made;
			}
			SoundObject& Child = *Next.Destination->Child;
			// A destination entering at the source's time is not placed here, because it takes its
			// position from the source when it starts.
			if (!Rule.bDestLeadIn && Rule.EntryKind != Key::EntrySameTime)
			{
				Child.PlaceAtEntryCue(Rate, At);
			}
			// The first child starts at the bar given to the container, else at its entry cue, and the container
			// takes its position.
			if (CurrentId == Key::NoValue && StartChildAt(*this, Child, Rate) != 0 && Child.PlaceAtEntryCue(Rate, At) == 0)
			{
				Position = At;
			}
		}
		Next.NewValues = Values;
		Next.Pair = Pair;
		// The steps are the parts of the change still to be done: 1 starts the destination, 2
		// starts the transition object, 3 stops the source, and 4, added later, makes the source
		// leave its loop. The change is over when none is left.
		if (Destination != Key::NoValue)
		{
			Next.Steps.push_back(1);
		}
		if (CurrentChild())
		{
			Next.Steps.push_back(3);
		}
		if (Next.Bridge)
		{
			Next.Steps.push_back(2);
		}
		Next.bActive = true;
		Transition = std::move(Next);
		return 0;
	}

	// Gives the smallest distance at which the sync point may lie, so that the lead-ins of the
	// destination and the transition object fit before it. A closer sync point would cut them
	// short. An immediate exit does not wait, so it asks for nothing.
	int64_t MusicSwitchContainer::ComputeLeadIn() const
	{
		const MusicTransitionRule* Rule = Transition.Rule.get();
		if (!Rule || Rule->ExitKind == Key::ExitImmediate)
		{
			return 0;
		}
		const TransitionObject* Bridge = Transition.Bridge.get();
		const int64_t ObjectOffset = Samples(Rule->ObjectOffset);
		int64_t LeadIn = 0;
		if (Rule->bDestLeadIn)
		{
			LeadIn = Rule->DestEntryCue;
			int64_t Span = 0;
			if (Bridge && Rule->ObjectKind == Key::ObjectCueSpan && FindDescription(Bridge->ChildId) &&
			    Bridge->Child->GetLoopRegionLength(MixRate(), Span) == 0)
			{
				// The destination enters one span after the sync point, so only the rest of its
				// lead-in lies before it. An entry cue of 4000 and a span of 3000 leave 1000; an
				// object with a lead-in of 1500 raises this to 1500.
				LeadIn = Rule->DestEntryCue - Span;
				if (Rule->bObjectLeadIn)
				{
					LeadIn = std::max(LeadIn, Rule->ObjectEntryCue);
				}
			}
			else if (Bridge && Rule->ObjectKind == Key::ObjectAfterSync && Rule->bObjectLeadIn)
			{
				// The object's offset moves it later and so shortens what it needs: with a
				// destination cue of 2000, an object cue of 3000 and an offset of 500, the larger
				// of 2000 and 2500 is taken.
				LeadIn = std::max(Rule->DestEntryCue, Rule->ObjectEntryCue - ObjectOffset);
			}
		}
		else if (Bridge && Rule->ObjectEntryCue != 0)
		{
			LeadIn = Rule->ObjectEntryCue - (Rule->ObjectKind == Key::ObjectAfterSync ? ObjectOffset : 0);
		}
		// Offsets and spans can make the sum negative; then nothing has to fit before the sync
		// point.
		return std::max<int64_t>(LeadIn, 0);
	}

	Result MusicSwitchContainer::DescriptionsMatch(const ObjectDescription& A, const ObjectDescription& B, uint32_t Rate,
	                                               bool& bOutSame)
	{
		return MatchDescriptions(A, B, Rate, 0, bOutSame);
	}

	// Decides whether the destination can continue at the source's time. With nothing playing the
	// answer is no, and two ids that are both absent from the database count as the same. Needs
	// the rule of the active change.
	Result MusicSwitchContainer::CompareContent()
	{
		if (Transition.Pair.size() != 2)
		{
			return MusicSwitchResult::NoPair;
		}
		bool bSame = false;
		if (Transition.Pair[0] != Key::NoValue)
		{
			const ObjectDescription* Source = FindDescription(Transition.Pair[0]);
			const ObjectDescription* Destination = FindDescription(Transition.Pair[1]);
			if (Source && Destination)
			{
				if (const Result Compared = DescriptionsMatch(*Source, *Destination, MixRate(), bSame); Compared != 0)
				{
					return Compared;
				}
			}
			else
			{
				bSame = !Source && !Destination;
			}
		}
		Transition.bSameContent = bSame;
		// A reference into the change's own copy of the rule, so the switch to the next bar holds
		// for this change only. Exits at cues keep their kind.
		uint32_t& Exit = Transition.Rule->ExitKind;
		if (!bSame && (Exit == Key::ExitNextBar || Exit == Key::ExitImmediate || Exit == Key::ExitNextBeat))
		{
			// Different content cannot continue in step: the change moves to the next bar line.
			Exit = Key::ExitNextBar;
		}
		return 0;
	}

	// Takes the change one update further: stage 0 gathers cues and finds the sync point, stage 2
	// starts each pending child when its moment falls inside the update. Waiting means that the
	// same stage is tried again next time.
	Result MusicSwitchContainer::AdvanceTransition(SoundScene& Scene)
	{
		TransitionState& Change = Transition;
		if (!Change.Rule)
		{
			return MusicSwitchResult::NoPair;
		}
		MusicTransitionRule& Rule = *Change.Rule;
		const uint32_t Rate = MixRate();
		const int64_t Block = BlockFrames();
		const bool bFirst = CurrentId == Key::NoValue;
		// There is no sync point to come, so the change rests here until it is cancelled or
		// replaced by one for other switch values.
		if (Change.Stage == 1)
		{
			return MusicSwitchResult::Waiting;
		}
		if (Change.Stage == 0)
		{
			if (Rule.EntryKind == Key::EntrySameTime && !Rule.bContentChecked)
			{
				// Set before the comparison, so it runs only once per change. If it fails, this
				// update waits and the next goes on with the content taken as the same.
				Rule.bContentChecked = true;
				if (CompareContent() != 0)
				{
					return MusicSwitchResult::Waiting;
				}
			}
			// Each measurement below has its own flag. Stage 0 may be entered many times while
			// something is unknown, and without the flags the delays would be shifted again on
			// each pass.
			if (Change.Bridge && Rule.bObjectLeadIn && !Rule.bObjectEntryMeasured)
			{
				if (Change.Bridge->Child->GetEntryCue(Rate, Rule.ObjectEntryCue) != 0)
				{
					return MusicSwitchResult::Waiting;
				}
				Rule.bObjectEntryMeasured = true;
				// The object starts earlier by its lead-in so that its entry cue meets the sync
				// point. With nothing playing there is no such point to meet, and the start is not
				// shifted.
				if (!bFirst)
				{
					Change.Bridge->Delay = ToInt32(int64_t(Change.Bridge->Delay) - Rule.ObjectEntryCue);
				}
			}
			if (Change.Bridge && Rule.ObjectKind == Key::ObjectCueSpan && Change.Destination && !Rule.bObjectSpanMeasured)
			{
				int64_t Span = 0;
				if (Change.Bridge->Child->GetLoopRegionLength(Rate, Span) != 0)
				{
					return MusicSwitchResult::Waiting;
				}
				Rule.bObjectSpanMeasured = true;
				// The destination waits for the object to play the stretch between its cues, so it
				// enters a span later.
				Change.Destination->Delay = ToInt32(int64_t(Change.Destination->Delay) + Span);
			}
			if (Change.Destination && Rule.bDestLeadIn && Rule.EntryKind != Key::EntrySameTime && !Rule.bDestEntryMeasured)
			{
				if (Change.Destination->Child->GetEntryCue(Rate, Rule.DestEntryCue) != 0)
				{
					return MusicSwitchResult::Waiting;
				}
				Rule.bDestEntryMeasured = true;
				if (!bFirst)
				{
					// Adds to the span above: a span of 3000 and an entry cue of 4000 leave a
					// delay of -1000, which is a start 1000 samples before the sync point.
					Change.Destination->Delay = ToInt32(int64_t(Change.Destination->Delay) - Rule.DestEntryCue);
				}
			}
			const int64_t Minimum = ComputeLeadIn();
			int64_t Distance = 0;
			Result Found = 0;
			// These questions go to the current child. An immediate exit matches no case and keeps
			// distance 0.
			switch (Rule.ExitKind)
			{
			case Key::ExitNextBar: Found = GetNextGridLine(Rate, Minimum, Distance); break;
			case Key::ExitNextCue: Found = GetNextExitCue(Rate, Minimum, Distance); break;
			case Key::ExitNextCustomCue: Found = ForwardGetNextExitCue(Rate, Minimum, Distance); break;
			case Key::ExitNextBeat: Found = GetNextSyncPoint(Rate, Minimum, Distance); break;
			default: break;
			}
			// Without a grid to ask, the change happens at once.
			if (Found != 0)
			{
				Distance = 0;
			}
			// -1 says there is no such point ahead, so asking again is of no use; other negative
			// values leave the change in stage 0, and the question is repeated next update.
			if (Distance == -1)
			{
				Change.Stage = 1;
				return MusicSwitchResult::Waiting;
			}
			if (Distance < 0)
			{
				Change.Stage = 0;
				return MusicSwitchResult::Waiting;
			}
			Change.Stage = 2;
			Change.SyncOffset = ToInt32(Distance);
			if (!Change.bSameContent && Change.Destination)
			{
				Change.BarIndex = 0;
				const auto Source = std::find_if(Children.begin(), Children.end(),
				                                 [&](const TransitionObjectPtr& Record) { return Record->ChildId == CurrentId; });
				double Bar = 0.0;
				// A bar shorter than one sample is refused, which also keeps the division below
				// away from zero.
				if (Source != Children.end() && (*Source)->Child->GetGridUnitLength(Rate, Bar) == 0 && Bar >= 1.0)
				{
					// The bar the source will have reached at the sync point: at position 96000
					// with an offset of 24000 and bars of 60000 samples this is 120000 / 60000, so
					// bar 2.
					Change.BarIndex = ToInt32(int64_t((double(Position) + Change.SyncOffset) / Bar));
				}
				int64_t At = 0;
				Change.Destination->Child->SeekToGridPosition(Rate, uint32_t(std::max(Change.BarIndex, 0)), At);
			}
			// Must follow the setting of SyncOffset, from which the stop times are worked out, and
			// runs once per change because stage 0 is not entered again.
			ScheduleSourceStops();
		}
		// The start falls inside this update when less than a block is left. A moment already
		// past, with a negative sum, counts too, and StartChild then starts the child at frame 0.
		if (HasStep(Change.Steps, 2) && Change.Bridge && int64_t(Change.Bridge->Delay) + Change.SyncOffset < Block)
		{
			StartChild(Change.Bridge);
			Change.bStarted = true;
			RemoveStep(Change.Steps, 2);
		}
		if (HasStep(Change.Steps, 1) && Change.Destination && int64_t(Change.Destination->Delay) + Change.SyncOffset < Block)
		{
			if (Rule.EntryKind == Key::EntrySameTime)
			{
				if (Change.Pair.empty())
				{
					return MusicSwitchResult::NoPair;
				}
				// The source has to be looked up before StartChild, which appends the destination
				// and would make it the current child itself.
				if (const TransitionObjectPtr Source = CurrentChild(); Source && Change.Pair[0] != Key::NoValue && Change.bSameContent)
				{
					// In step: the destination takes over where the source will be at its first frame.
					Change.Destination->Child->InheritPlaybackState(
					    Scene, *Source->Child, int64_t(Change.Destination->Delay) + Change.SyncOffset);
				}
			}
			StartChild(Change.Destination);
			Change.bStarted = true;
			RemoveStep(Change.Steps, 1);
		}
		if (Change.bStarted)
		{
			// From the first start or stop on, the new child counts as the current one, even if
			// its own start is still to come.
			CurrentValues = Change.NewValues;
			CurrentId = Change.Pair.size() == 2 ? Change.Pair[1] : Key::NoValue;
		}
		// If the source's stop is still open the change stays active, because RunScheduledStops
		// needs its rule and clears it after the last stop.
		if (Change.Steps.empty())
		{
			Change.Clear();
		}
		return 0;
	}

	// Gives each playing source its stop time and fade, measured on the container's own clock.
	// Transition objects are left out, since they end by their own length. Expects an active
	// change with a rule and a known SyncOffset.
	Result MusicSwitchContainer::ScheduleSourceStops()
	{
		const MusicTransitionRule& Rule = *Transition.Rule;
		const int64_t Rate = MixRate();
		for (const TransitionObjectPtr& Record : Children)
		{
			if (Record->State != 1 || Record->IsTransitionObject)
			{
				continue;
			}
			Record->State = 2;
			Record->FadeCurve = Rule.SourceFadeCurve;
			Record->FadeLength = ToInt32(Samples(Rule.SourceFadeOut));
			Record->StopTime = Position + Transition.SyncOffset + Samples(Rule.SourceFadeOffset);
			Record->StopOffsetInUpdate = InUpdate(Record->StopTime - Position);
			if (Rule.bUseExitLoop && (Rule.ExitKind == Key::ExitNextCustomCue || Rule.ExitKind == Key::ExitNextCue))
			{
				// The request to leave the loop must come early enough for the child's read-ahead
				// and one more block. At position 10000 with an offset of 9000, a read-ahead of
				// 4800 and a block of 512, the exit time is 13688.
				Record->ExitTime = Position + Transition.SyncOffset -
				                   SecondsToSamples(Record->Child->GetReadAheadSeconds(), double(Rate)) - BlockFrames();
				// If that moment has already gone, the source keeps the faded stop set above.
				// Otherwise step 4 takes the place of step 3, and the fade remains as the
				// fallback.
				if (Record->ExitTime > Position)
				{
					Record->bExitPending = true;
					Transition.Steps.push_back(4);
					RemoveStep(Transition.Steps, 3);
				}
			}
		}
		return 0;
	}

	// Sends the child its fade-in from the rule, choosing the object's or the destination's
	// values. Does nothing without a rule, so it is useful only while a change is active.
	void MusicSwitchContainer::ArmFadeIn(const TransitionObject& Record, const SoundObjectPtr& Child, int32_t StartInUpdate) const
	{
		const MusicTransitionRule* Rule = Transition.Rule.get();
		if (!Rule)
		{
			return;
		}
		const bool bObject = Record.IsTransitionObject != 0;
		FadeRequest Fade;
		Fade.Rate = MixRate();
		const int64_t Length = Samples(bObject ? Rule->ObjectFadeIn : Rule->DestFadeIn);
		if (Length >= 1)
		{
			const int64_t Offset = Samples(bObject ? Rule->ObjectFadeInOffset : Rule->DestFadeOffset);
			Fade.Kind = 0;
			Fade.Length = ToInt32(Length);
			Fade.Curve = ShapeOf(bObject ? Rule->ObjectFadeInCurve : Rule->DestFadeCurve);
			Fade.Relative = 1;
			Fade.Offset = ToInt32(Offset);
			// The fade may begin in a later block than the child; only the frame within that block
			// is given here. An offset of 600 and a start of 100 with a block of 512 give 188.
			Fade.StartWithinUpdate = InUpdate(Offset + StartInUpdate);
		}
		Child->ApplyFadeRequest(Fade);
	}

	void MusicSwitchContainer::StartChild(const TransitionObjectPtr& Record)
	{
		const MusicTransitionRule& Rule = *Transition.Rule;
		Record->State = 1;
		// The frame of the start within this update. A lead-in that no longer fits gives a
		// negative sum, and the child then starts at once.
		const int32_t Start = std::max<int32_t>(0, ToInt32(int64_t(Record->Delay) + Transition.SyncOffset));
		if (Record->IsTransitionObject)
		{
			// The fade-out values move onto the record, because the object usually outlives the
			// change and its rule is gone by the time ScheduleTransitionObjectStops needs them.
			Record->FadeCurve = Rule.ObjectFadeOutCurve;
			Record->FadeLength = ToInt32(Samples(Rule.ObjectFadeOut));
			Record->FadeOffset = ToInt32(Samples(Rule.ObjectFadeOutOffset));
			Record->bLeadIn = Rule.bObjectLeadIn;
			Record->bPlayTail = Rule.bObjectPlayTail;
		}
		ArmFadeIn(*Record, Record->Child, Start);
		Record->Child->SetBlockOffset(Start);
		bIdle = false;
		// From here on Children holds the record, so it survives the release of its pending slot.
		Children.push_back(Record);
		// Record may be a reference to the very slot that is reset here and then reads as null, so
		// nothing after this point may use what it pointed to.
		if (Transition.Destination == Record)
		{
			Transition.Destination.reset();
		}
		if (Transition.Bridge == Record)
		{
			Transition.Bridge.reset();
		}
	}

	void MusicSwitchContainer::ScheduleTransitionObjectStops()
	{
		for (const TransitionObjectPtr& Record : Children)
		{
			if (!Record->IsTransitionObject || Record->State != 1)
			{
				continue;
			}
			const int64_t Remaining = Record->Child->GetRemainingLength();
			// An object that plays its tail without a fade ends by itself, and one whose remaining
			// length is -1 or -2 has no end to count back from yet.
			if ((Record->bPlayTail && Record->FadeLength == 0) || Remaining == -1 || Remaining == -2)
			{
				return;
			}
			int64_t Tail = 0;
			if (!Record->bPlayTail && Record->Child->GetTailLength(MixRate(), Tail) != 0)
			{
				return;
			}
			Record->State = 2;
			// Counts back from the end so that the fade is over where the tail begins. With 10000
			// left at position 5000, a tail of 2000 and a fade of 1000, the stop is at 12000 and
			// the fade ends at 13000.
			Record->StopTime = Remaining + Position + Record->FadeOffset - Tail - Record->FadeLength;
			Record->StopOffsetInUpdate = InUpdate(Record->StopTime - Position);
		}
	}

	// Carries out the stops scheduled as state 2, in the update in which they fall. A record
	// waiting to leave its loop is asked to do so first, and is faded only if it refuses.
	void MusicSwitchContainer::RunScheduledStops()
	{
		const int64_t Block = BlockFrames();
		for (const TransitionObjectPtr& Record : Children)
		{
			if (Record->State != 2)
			{
				continue;
			}
			if (Record->bExitPending)
			{
				// Acts only in the block that contains the exit time. With a block of 512 and an
				// exit time of 13688, the update at position 13328 does so, as it reaches up to
				// 13840.
				if (Position > Record->ExitTime || Record->ExitTime >= Position + Block)
				{
					continue;
				}
				const uint32_t Exit = Transition.Rule ? Transition.Rule->ExitKind : 0;
				const Result Asked = Exit == Key::ExitNextCue         ? Record->Child->ExitLoop()
				                     : Exit == Key::ExitNextCustomCue ? Record->Child->ForwardExitLoop()
				                                                      : MusicSwitchResult::NoCurrentChild;
				// The step is done whichever way the request went; a refusal brings step 3 back
				// below.
				RemoveStep(Transition.Steps, 4);
				if (Asked == 0)
				{
					// The source leaves its loop and plays out; it is not faded.
					Transition.bStarted = Transition.bStarted || Transition.bActive;
					continue;
				}
				Record->bExitPending = false;
				if (Transition.bActive)
				{
					Transition.Steps.push_back(3);
				}
			}
			// The stop falls inside this update when the stop time is less than a block ahead.
			if (Record->StopTime - Position >= Block)
			{
				continue;
			}
			FadeRequest Fade;
			Fade.Rate = MixRate();
			Fade.Kind = 1;
			Fade.Curve = ShapeOf(Record->FadeCurve);
			// Without a fade the source still plays up to its stop time.
			Fade.Length = std::max(Record->FadeLength, 1);
			Fade.Relative = 1;
			// A stop time already past starts the fade at frame 0. The value fits 32 bits, because
			// stops a block or more ahead were passed over above.
			Fade.StartWithinUpdate = int32_t(std::max<int64_t>(Record->StopTime - Position, 0));
			Record->Child->Stop(Fade);
			// State 3 means the stop has been sent. It is not sent twice, and CancelTransition no
			// longer takes it back.
			Record->State = 3;
			if (!Record->IsTransitionObject && Transition.bActive)
			{
				Transition.bStarted = true;
				RemoveStep(Transition.Steps, 3);
			}
		}
		// Closes a change whose last step was a stop, which AdvanceTransition could not see
		// because it ran earlier in this update. A change to silence ends here with NoValue as the
		// current id.
		if (Transition.bActive && Transition.bStarted && Transition.Stage == 2 && Transition.Steps.empty())
		{
			CurrentValues = Transition.NewValues;
			CurrentId = Transition.Pair.size() == 2 ? Transition.Pair[1] : Key::NoValue;
			Transition.Clear();
		}
	}

	// Fixes the container's length once its end can be told. A persistent container gets -1, since
	// it has no end of its own; any child without a known length puts the decision off.
	void MusicSwitchContainer::UpdateEndPosition()
	{
		if (IsLengthKnown())
		{
			return;
		}
		if (IsPersistent())
		{
			SetKnownLength(-1);
			return;
		}
		if (Children.empty())
		{
			return;
		}
		int64_t Longest = 0;
		for (const TransitionObjectPtr& Record : Children)
		{
			const int64_t Remaining = Record->Child->GetRemainingLength();
			if (!Record->Child->IsLengthKnown() || Remaining < 0)
			{
				return;
			}
			Longest = std::max(Longest, Remaining);
		}
		// The end is fixed only when it lies within the lead-in. With 3000 samples left, a lead-in
		// of 4096 and position 50000, the length becomes 53000. The unsigned lead-in is capped
		// first, as a larger value would turn negative in the cast.
		if (Longest <= int64_t(std::min<uint64_t>(GetLeadIn(), INT64_MAX)))
		{
			SetKnownLength(Position + Longest);
		}
	}

	Result MusicSwitchContainer::Reset()
	{
		SoundObject::Reset();
		// Runs before Children is emptied, because it goes through the records. With the id and
		// the flag below reset, the next evaluation counts as the first one again.
		CancelTransition();
		CurrentValues.clear();
		Children.clear();
		CurrentId = Key::NoValue;
		bEvaluatedOnce = false;
		return 0;
	}

	// ---- Questions answered by the current child ----

	Result MusicSwitchContainer::GetNextSyncPoint(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		// With no current child the question fails, which AdvanceTransition of a change takes as a
		// distance of 0. The same holds for the three questions below.
		const TransitionObjectPtr Current = CurrentChild();
		return Current ? Current->Child->GetNextSyncPoint(Rate, Offset, Out) : MusicSwitchResult::NoCurrentChild;
	}

	Result MusicSwitchContainer::GetNextGridLine(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		const TransitionObjectPtr Current = CurrentChild();
		return Current ? Current->Child->GetNextGridLine(Rate, Offset, Out) : MusicSwitchResult::NoCurrentChild;
	}

	Result MusicSwitchContainer::GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		const TransitionObjectPtr Current = CurrentChild();
		return Current ? Current->Child->GetNextExitCue(Rate, Offset, Out) : MusicSwitchResult::NoCurrentChild;
	}

	Result MusicSwitchContainer::ForwardGetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		const TransitionObjectPtr Current = CurrentChild();
		return Current ? Current->Child->ForwardGetNextExitCue(Rate, Offset, Out) : MusicSwitchResult::NoCurrentChild;
	}

	Result MusicSwitchContainer::GetGridUnitLength(uint32_t Rate, double& Out) const
	{
		const TransitionObjectPtr Current = CurrentChild();
		return Current ? Current->Child->GetGridUnitLength(Rate, Out) : MusicSwitchResult::NoBarDuration;
	}

	namespace
	{
		// A cue of the current child, kept after the first answer for the container's life.
		template <typename Ask>
		Result CachedCue(int64_t& Cache, bool& bCached, const TransitionObjectPtr& Current, Result None, Ask&& Query, int64_t& Out)
		{
			if (!bCached)
			{
				if (!Current)
				{
					return None;
				}
				// The query writes straight into the cache, but the value counts only once bCached
				// is set, so a failed query is repeated on the next call.
				if (const Result Asked = Query(*Current->Child, Cache); Asked != 0)
				{
					return Asked;
				}
				bCached = true;
			}
			Out = Cache;
			return 0;
		}
	} // namespace

	Result MusicSwitchContainer::GetEntryCue(uint32_t Rate, int64_t& Out)
	{
		return CachedCue(EntryCue, bEntryCueCached, CurrentChild(), SoundObjectResult::NoEntryCue,
		                 [Rate](SoundObject& Child, int64_t& Value) { return Child.GetEntryCue(Rate, Value); }, Out);
	}

	Result MusicSwitchContainer::GetExitCue(uint32_t Rate, int64_t& Out)
	{
		return CachedCue(ExitCue, bExitCueCached, CurrentChild(), SoundObjectResult::NoExitCue,
		                 [Rate](SoundObject& Child, int64_t& Value) { return Child.GetExitCue(Rate, Value); }, Out);
	}

	Result MusicSwitchContainer::GetTailLength(uint32_t Rate, int64_t& Out)
	{
		return CachedCue(TailLength, bTailLengthCached, CurrentChild(), SoundObjectResult::NoTailLength,
		                 [Rate](SoundObject& Child, int64_t& Value) { return Child.GetTailLength(Rate, Value); }, Out);
	}

	// Only a child in state 1 is asked; one whose stop is already scheduled is refused. After a
	// success the switches are no longer followed, so no new change can begin, though one already
	// in progress still runs on.
	Result MusicSwitchContainer::ExitLoop()
	{
		const TransitionObjectPtr Current = CurrentChild();
		if (!Current || Current->State != 1 || Current->Child->ExitLoop() != 0)
		{
			return MusicSwitchResult::NoCurrentChild;
		}
		bFollowSwitches = false;
		return 0;
	}

	Result MusicSwitchContainer::ForwardExitLoop()
	{
		const TransitionObjectPtr Current = CurrentChild();
		if (!Current || Current->State != 1 || Current->Child->ForwardExitLoop() != 0)
		{
			return MusicSwitchResult::NoCurrentChild;
		}
		bFollowSwitches = false;
		return 0;
	}

	float MusicSwitchContainer::GetReadAheadSeconds() const
	{
		// A container that is itself the source of a change is asked this by its parent in
		// ScheduleSourceStops; without a playing child it needs no time in advance.
		const TransitionObjectPtr Current = CurrentChild();
		return Current && Current->State == 1 ? Current->Child->GetReadAheadSeconds() : 0.0f;
	}

	// ---- What the children follow ----

	Result MusicSwitchContainer::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		// The base class handles the incoming record first. The children then receive the
		// container's own Request, not the record, and they get nothing if the base class fails.
		if (const Result Taken = SoundObject::PropagateStateRequest(Scene, Record); Taken != 0)
		{
			return Taken;
		}
		if (Transition.bActive)
		{
			for (const TransitionObjectPtr& Pending : {Transition.Destination, Transition.Bridge})
			{
				if (Pending)
				{
					Pending->Child->PropagateStateRequest(Scene, Request);
				}
			}
		}
		for (const TransitionObjectPtr& Each : Children)
		{
			Each->Child->PropagateStateRequest(Scene, Request);
		}
		return 0;
	}

	void MusicSwitchContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		for (const TransitionObjectPtr& Each : Children)
		{
			Each->Child->ApplyAudibility(Record, bReplace);
		}
	}

	// Only children in state 1 are passed on, each with itself as the second argument; those
	// already on their way out are not activated again.
	void MusicSwitchContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (!WillPlayNextBlock())
		{
			return;
		}
		for (const TransitionObjectPtr& Each : Children)
		{
			if (Each->State == 1)
			{
				Each->Child->ActivateOutputBus(Scene, Each->Child);
			}
		}
	}

	// Moves nothing itself and always succeeds with position 0. The bar takes effect when
	// BeginTransition places the first child.
	Result MusicSwitchContainer::SeekToGridPosition(uint32_t, uint32_t Index, int64_t& Out)
	{
		// Remembered for the first child's start.
		SetGridStart(true, Index);
		Out = 0;
		return 0;
	}

	// Continues where another instance stands, remaking each started child and passing its state
	// on. For a previous object of another kind the base class's part is all that is taken over.
	Result MusicSwitchContainer::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = SoundObject::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		const auto* Before = dynamic_cast<const MusicSwitchContainer*>(&Previous);
		if (!Before)
		{
			return 0;
		}
		Result First = Transition.CopyFrom(Scene, Before->Transition,
		                                   std::static_pointer_cast<MusicSwitchContainer>(GetSelf()), Offset);
		if (Before != this)
		{
			CurrentValues = Before->CurrentValues;
		}
		// An id of the previous instance maps to this one's by its index in the child list.
		const auto MapId = [&](uint32_t Id)
		{
			uint32_t Index = 0;
			uint32_t Mapped = 0;
			// An id that the previous list does not hold, or whose index this list lacks, is kept
			// as it is. Otherwise the id at index 2 there becomes the id at index 2 here.
			return Before->FindChildIndex(Id, Index) == 0 && GetChildIdAt(Index, Mapped) == 0 ? Mapped : Id;
		};
		// Collected apart from Children, since the previous object may be this one and its list
		// must not change while it is being walked.
		std::vector<TransitionObjectPtr> Copied;
		for (const TransitionObjectPtr& Old : Before->Children)
		{
			// The copy brings over the state, stop time and fade values, so a scheduled stop still
			// happens; only the id and the child are replaced.
			auto Made = std::make_shared<TransitionObject>(*Old);
			Made->ChildId = MapId(Old->ChildId);
			Made->Child = containers::MakeChild(*this, Made->ChildId, containers::ChildContext(Self, true));
			if (!Made->Child)
			{
				// A child that cannot be made is dropped and the others still carry on. The first
				// error met, including one from copying the change, is what the caller gets.
				First = First != 0 ? First : MusicSwitchResult::ChildNotRemade;
				continue;
			}
			CopySubscriptionsTo(*Made->Child);
			Made->Child->InheritPlaybackState(Scene, *Old->Child, Offset);
			bIdle = false;
			Copied.push_back(std::move(Made));
		}
		Children = std::move(Copied);
		CurrentId = MapId(Before->CurrentId);
		bEvaluatedOnce = Before->bEvaluatedOnce;
		return First;
	}
} // namespace aumbra
