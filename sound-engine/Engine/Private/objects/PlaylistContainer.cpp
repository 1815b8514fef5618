/*
 * Plays a list of child sounds one after another, joined cue to cue, back to back, on a fixed
 * schedule or by crossfade. A selector serves ids, FillQueue turns them into item records in
 * Created, and Schedule moves these through Queued into Playing as Position nears their Start. A
 * start is usually worked out from the predecessor's start, length and EndAdjust, so the lists
 * must stay in playing order. PassesLeft, ItemsLeftInPass and PassCounter track what is still to
 * be made. The variant at the end makes one item at a time with a state machine on the same lists.
 */
#include "objects/PlaylistContainer.h"

#include "ContainerSupport.h"
#include "ObjectDatabase.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include <algorithm>
#include <initializer_list>

namespace aumbra
{
	using containers::BlockFrames;
	using containers::LeadSamples;
	using containers::MixRate;
	using containers::ReadName;

	// ---- The silent item ----

	PlaylistSilence::PlaylistSilence(int64_t InSamples)
	    : Samples(InSamples)
	{
		SetKnownLength(Samples);
	}

	Result PlaylistSilence::Update(SoundScene& Scene)
	{
		const Result Updated = SoundObject::Update(Scene);
		// A failed base update ends the gap, so the playlist drops this item instead of waiting on
		// it.
		if (Updated != 0)
		{
			MarkFinished();
		}
		return Updated;
	}

	// Ends at once and ignores the requested fade, since there is no sound to fade out.
	Result PlaylistSilence::Stop(const FadeRequest&)
	{
		MarkFinished();
		return 0;
	}

	bool PlaylistSilence::IsFinished() const
	{
		// A silence that has run out counts as finished without a call to MarkFinished.
		return bFinished || GetRemainingLength() == 0;
	}

	Result PlaylistSilence::Reset()
	{
		SoundObject::Reset();
		SetKnownLength(Samples);
		return 0;
	}

	Result PlaylistSilence::GetExitCue(uint32_t, int64_t& Out)
	{
		Out = Length;
		return 0;
	}

	// Reports which frames of the block the silence covers and moves Position on, without writing
	// samples. With blocks of 1024, an offset of 256 and a length of 1000, the first block covers
	// 768 frames from 256 on and the next one the remaining 232 from 0 on.
	Result PlaylistSilence::Render(SoundScene&, const PooledBufferPtr&, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		const int64_t Block = BlockFrames();
		// The clamp keeps First inside the block, so Block - First can't become negative.
		const int64_t First = IsStarted() ? 0 : std::clamp<int64_t>(GetBlockOffset(), 0, Block);
		const int64_t Count = std::min<int64_t>(Block - First, Length - Position);
		if (Count > 0)
		{
			OutRange = {uint32_t(First), uint32_t(Count)};
			Advance(Count);
		}
		return 0;
	}

	std::shared_ptr<PlaylistSilence> CreatePlaylistSilence(int64_t Samples, const SoundObjectCreationContext& Context)
	{
		auto Made = MakeEngineObject<PlaylistSilence>(Samples);
		// Joining the tree takes the object's own shared pointer, so it can't be done in the
		// constructor.
		Made->AttachToTree(Made, Context);
		return Made;
	}

	// ---- Settings and items ----

	namespace
	{
		// A crossfade has no mode name of its own: the join mode is the name of a fade shape, and
		// MoveQueuedHead uses that same name as the curve.
		bool IsCrossfadeMode(uint32_t Mode)
		{
			uint32_t Shape = 0;
			return SoundObject::FadeShapeFromName(Mode, Shape) == 0;
		}

		bool DescriptionExists(uint32_t Id)
		{
			return GObjectDatabase && GObjectDatabase.Get()->GetSoundObjectDescription(Id) != nullptr;
		}

		// The child's end when it is known and finite.
		bool FiniteEnd(const SoundObject& Child, int64_t& Out)
		{
			if (!Child.IsLengthKnown() || Child.GetLength() < 0)
			{
				return false;
			}
			Out = Child.GetLength();
			return true;
		}

		// Two negative values are special: -1 is endless and -2 is unknown. An item without an
		// object reports -2, so a caller that sees another value may use the object unchecked.
		int64_t RemainingOf(const PlaylistItem& Item)
		{
			return Item.Object ? Item.Object->GetRemainingLength() : -2;
		}
	} // namespace

	bool PlaylistContainer::IsKnownJoinMode(uint32_t Mode)
	{
		return Mode == Key::JoinCueToCue || Mode == Key::JoinBackToBack || Mode == Key::JoinFixedSchedule ||
		       IsCrossfadeMode(Mode);
	}

	bool PlaylistContainer::IsCrossfade() const
	{
		return IsCrossfadeMode(JoinMode);
	}

	PlaylistContainer::~PlaylistContainer()
	{
		// Served but never released: the next user of a shared selector serves these first.
		if (Selector)
		{
			Selector->Requeue();
		}
	}

	void PlaylistContainer::OnDescriptionChanged()
	{
		// A setting that can't be read falls back to its default, so no value from an earlier
		// description stays behind.
		const auto Name = [this](uint32_t Member, uint32_t Default)
		{
			uint32_t Value = Default;
			return GetNameSetting(Member, Value) == 0 ? Value : Default;
		};
		const auto Number = [this](uint32_t Member)
		{
			float Value = 0.0f;
			return GetNumberSetting(Member, Value) == 0 ? Value : 0.0f;
		};
		JoinMode = Name(Key::TransitionType, Key::JoinCueToCue);
		RepeatMode = Name(Key::RepeatMode, Key::RepeatLoopCount);
		Scope = Name(Key::SelectorScope, Key::ScopeContainer);
		OrderMode = Name(Key::PlaylistOrder, Key::OrderDefault);
		Gap = Number(Key::PlaylistGap);
		GapRandomMin = Number(Key::PlaylistGapRandomMin);
		GapRandomMax = Number(Key::PlaylistGapRandomMax);
		SoundObject::OnDescriptionChanged();
	}

	// Collects the child ids in list order, duplicates included. A missing list is an empty
	// playlist and no error, a value that is not an array is an error, and an entry without a
	// readable id is skipped.
	Result PlaylistContainer::ReadItems()
	{
		Items.clear();
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return PlaylistResult::NoSettings;
		}
		const PropertyValue* List = Settings->FindChild(Key::Children);
		if (!List)
		{
			return 0;
		}
		const PropertyArray* Entries = nullptr;
		if (!List->GetArray(Entries))
		{
			return PlaylistResult::NotAnArray;
		}
		for (const PropertyValuePtr& Entry : *Entries)
		{
			if (uint32_t Id = 0; Entry && ReadName(Entry->FindChild(Key::Id), Id))
			{
				Items.push_back(Id);
			}
		}
		return 0;
	}

	// Counts the items of one pass. Ping-pong over 3 items plays 1 2 3 2 1, so 5 at first; later
	// passes leave out the item just played and have 4. The floor of 1 covers a single item, where
	// 2 * 1 - 2 would give 0.
	int32_t PlaylistContainer::ItemsPerPass(bool bFirst) const
	{
		// Halving the limit keeps 2 * Count - 1 inside int32_t.
		const int32_t Count = int32_t(std::min<size_t>(Items.size(), INT32_MAX / 2));
		if (RepeatMode == Key::RepeatOne)
		{
			return 1;
		}
		if (OrderMode == Key::OrderPingPong)
		{
			return std::max(bFirst ? 2 * Count - 1 : 2 * Count - 2, 1);
		}
		return Count;
	}

	Result PlaylistContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		Result Code = SoundObject::Initialize(Description);
		if (Code == 0)
		{
			Code = ReadItems();
		}
		if (Code != 0)
		{
			MarkFinished();
			return Code;
		}
		// An empty playlist ends at once but still reports success.
		if (Items.empty())
		{
			MarkFinished();
			return 0;
		}
		// One pass is the fallback: for a repeat mode that GetLoopCount doesn't handle, it fails
		// without writing its output, and that result is ignored here.
		PassesLeft = 1;
		GetLoopCount(PassesLeft);
		if (PassesLeft == 0)
		{
			// No pass to play: the playlist ends at once instead of holding its voice in silence.
			MarkFinished();
			return 0;
		}
		ItemsLeftInPass = ItemsPerPass(true);
		// Created is topped up to one item per list entry. The limit leaves room for the doubling
		// below.
		QueueTarget = int32_t(std::min<size_t>(Items.size(), INT32_MAX / 4));
		if (JoinMode == Key::JoinBackToBack)
		{
			// Back-to-back gaps are items of their own in Created and would otherwise take up
			// places meant for sounds.
			QueueTarget *= 2;
		}
		return 0;
	}

	Result PlaylistContainer::GetLoopCount(int32_t& Out) const
	{
		if (RepeatMode == Key::RepeatOne)
		{
			Out = 1;
			return 0;
		}
		if (RepeatMode == Key::RepeatLoopCount)
		{
			return GetLoopCountWithExtra(Out);
		}
		return SoundObjectResult::NoDescription;
	}

	// Counts only items whose description exists, as ChildIdAtIndex does, so an index from one
	// playlist can be looked up in another. In a list of A, a missing item and B, the id B has
	// index 1. A duplicate id gives its first index.
	Result PlaylistContainer::FindChildIndex(uint32_t Id, uint32_t& OutIndex) const
	{
		uint32_t Index = 0;
		for (const uint32_t Item : Items)
		{
			if (!DescriptionExists(Item))
			{
				continue;
			}
			if (Item == Id)
			{
				OutIndex = Index;
				return 0;
			}
			++Index;
		}
		return PlaylistResult::NotFound;
	}

	Result PlaylistContainer::ChildIdAtIndex(uint32_t Index, uint32_t& OutId) const
	{
		uint32_t At = 0;
		for (const uint32_t Item : Items)
		{
			// The order of the two tests matters: At must go up only for an item that exists.
			if (DescriptionExists(Item) && At++ == Index)
			{
				OutId = Item;
				return 0;
			}
		}
		return PlaylistResult::NoItem;
	}

	bool PlaylistContainer::IsDrained() const
	{
		// Empty lists alone may just mean that the next items are not made yet, so PassesLeft is
		// tested too.
		return PassesLeft == 0 && Playing.empty() && Queued.empty() && Created.empty();
	}

	bool PlaylistContainer::NeedsMoreItems() const
	{
		// Tests against 0 and not for a positive count, because a negative PassesLeft stands for
		// an endless playlist.
		return PassesLeft != 0 && int64_t(Created.size()) < QueueTarget;
	}

	// ---- Filling the queue ----

	Result PlaylistContainer::EnsureSelector(SoundScene& Scene, PlaylistSelector*& Out)
	{
		// With container scope the selector is private to this playlist. For another scope an
		// emitter keeps it under the description id, so playlists of the same description go on
		// from one shared order. If no emitter is found, it stays private too.
		Emitter* Keeper = Scope == Key::ScopeContainer ? nullptr : Scene.FindEmitterForKey(Scope);
		if (!Selector && Keeper)
		{
			Selector = Keeper->GetSelectorState(Reference.DescriptionId);
		}
		if (!Selector)
		{
			uint32_t Type = 0;
			const ObjectDescription* Description = Reference.Description.get();
			const PropertyValue* Settings = containers::SettingsMap(Description);
			if (Reference.DescriptionId == 0 || !Settings || !ReadName(Description->FindKey(Key::Type), Type))
			{
				return PlaylistResult::NoSelector;
			}
			Selector = CreatePlaylistSelector(Type, Settings);
			if (Selector && Keeper)
			{
				Keeper->SetSelectorState(Reference.DescriptionId, Selector);
			}
		}
		Out = Selector.get();
		return Out ? 0 : PlaylistResult::NoSelector;
	}

	bool PlaylistContainer::IsItemAllowed(SoundScene& Scene, uint32_t Id) const
	{
		bool bFiltered = false;
		// A setting that can't be read means no filter, so the item is allowed.
		if (GetBoolSetting(Key::OptionalChildren, bFiltered) != 0 || !bFiltered)
		{
			return true;
		}
		const PropertyArray* Entries = containers::ItemArray(containers::SettingsMap(Reference.Description.get()), Key::Children);
		uint32_t Tag = 0;
		for (size_t Index = 0; Entries && Index < Entries->size(); ++Index)
		{
			const PropertyValuePtr& Entry = (*Entries)[Index];
			if (uint32_t EntryId = 0; Entry && ReadName(Entry->FindChild(Key::Id), EntryId) && EntryId == Id)
			{
				// The first entry with this id decides; one without a tag is not allowed while the
				// filter is on.
				if (!ReadName(Entry->FindChild(Key::ItemTag), Tag))
				{
					return false;
				}
				break;
			}
		}
		if (Tag == 0)
		{
			return false;
		}
		const EmitterRef* Cell = Scene.GetCurrentEmitterRef();
		const auto* Current = Cell ? dynamic_cast<const Emitter*>(Cell->Emitter.get()) : nullptr;
		const EmitterPtr Root = Scene.GetRootEmitter();
		// The root is asked only when it is not the current emitter, which has already answered.
		return (Current && Current->HasTag(Tag)) || (Current != Root.get() && Root && Root->HasTag(Tag));
	}

	// Draws the join distance in samples: a gap is positive and an overlap negative, so a
	// crossfade of 0.5 seconds at a rate of 48000 gives -24000. For a fixed schedule the number is
	// the spacing between starts. An empty or inverted random range just adds its minimum.
	int32_t PlaylistContainer::DrawGap() const
	{
		if (JoinMode == Key::JoinCueToCue)
		{
			return 0;
		}
		double Seconds = Gap;
		if (GapRandomMax - GapRandomMin > 0.0f)
		{
			Seconds += GetSoundObjectRandom().NextFloat(GapRandomMin, GapRandomMax);
		}
		else
		{
			Seconds += GapRandomMin;
		}
		if (IsCrossfade())
		{
			Seconds = -Seconds;
		}
		// Clamped in 64 bits before narrowing, so a very long setting can't wrap round.
		return int32_t(std::clamp<int64_t>(containers::SecondsToSamples(Seconds, MixRate()), INT32_MIN, INT32_MAX));
	}

	// Null means the child could not be made; the callers then give the id back to the selector
	// and pick again.
	SoundObjectPtr PlaylistContainer::MakeItemChild(uint32_t Id, uint64_t LeadSamplesAhead)
	{
		SoundObjectPtr Child =
		    containers::MakeChild(*this, Id, containers::ChildContext(Self, IsRunning() || CreatedCount > 0, LeadSamplesAhead));
		if (Child)
		{
			CopySubscriptionsTo(*Child);
			LinkChildProperties(*Child);
		}
		return Child;
	}

	// Puts an item in Created and moves the pass counters on; a silence takes no place in the
	// pass. In a pass of 3, the third item gets bLastOfPass, a positive PassesLeft drops by one
	// and PassCounter goes up, so the next item opens a new pass.
	void PlaylistContainer::AppendCreated(const PlaylistItemPtr& Item)
	{
		Created.push_back(Item);
		if (Item->bSilence)
		{
			return;
		}
		if (++CreatedCount == 1)
		{
			// A weak link, so the first item can still be freed once it has left the lists.
			FirstItem = Item;
		}
		--ItemsLeftInPass;
		if (bFirstOfPassPending)
		{
			Item->bFirstOfPass = true;
			bFirstOfPassPending = false;
		}
		if (ItemsLeftInPass <= 0)
		{
			Item->bLastOfPass = true;
			ItemsLeftInPass = ItemsPerPass(false);
			if (PassesLeft > 0)
			{
				--PassesLeft;
			}
			++PassCounter;
			bFirstOfPassPending = true;
		}
	}

	Result PlaylistContainer::FillQueue(SoundScene& Scene)
	{
		// Bounds the picks, so a list without a usable item can't loop for ever: 3 items back to
		// back have a target of 6 and get at most 18 picks in one call.
		const int64_t Limit = int64_t(QueueTarget) * int64_t(Items.size());
		const uint64_t Ahead = uint64_t(LeadSamples() + BlockFrames());
		for (int64_t Picks = 0; NeedsMoreItems(); ++Picks)
		{
			if (Picks >= Limit)
			{
				return PlaylistResult::PicksUsedUp;
			}
			PlaylistSelector* Chooser = nullptr;
			if (const Result Found = EnsureSelector(Scene, Chooser); Found != 0)
			{
				return Found;
			}
			uint32_t Id = 0;
			if (const Result Served = Chooser->Next(Id); Served != 0)
			{
				return Served;
			}
			// A mode outside the table admits nothing; its picks still count against the limit.
			if (!IsKnownJoinMode(JoinMode) || !IsItemAllowed(Scene, Id))
			{
				// Given back at once, as an id that is served and not released would be queued
				// again by the destructor.
				Chooser->Release(Id);
				continue;
			}
			auto Item = std::make_shared<PlaylistItem>();
			Item->Id = Id;
			Item->Pass = PassCounter;
			int32_t Drawn = DrawGap();
			Item->EndAdjust = Drawn;
			uint64_t LookAhead = Ahead;
			if (JoinMode == Key::JoinFixedSchedule)
			{
				Item->Overlap = Drawn;
				Item->EndAdjust = Drawn;
				if (!(Item->Object = MakeItemChild(Id, LookAhead)))
				{
					Chooser->Release(Id);
					continue;
				}
				// The start comes from the running schedule and not from the predecessor, so it is
				// known at once. With a spacing of 48000, items start at 0, 48000 and 96000,
				// however long they are.
				Item->Start = ScheduleEnd;
				Item->bStartKnown = true;
				AppendCreated(Item);
				// Moved on only after the child is made, so a failed pick leaves no hole in the
				// schedule.
				ScheduleEnd += Drawn;
				continue;
			}
			if (PassesLeft == 1 && ItemsLeftInPass == 1)
			{
				// The last item of the last pass neither overlaps nor gaps.
				Drawn = 0;
				Item->EndAdjust = 0;
				Item->bEndAdjustKnown = true;
			}
			// The first item starts at 0; later ones wait for StartAfter to place them.
			if (CreatedCount == 0)
			{
				Item->Start = 0;
				Item->bStartKnown = true;
			}
			// A positive gap becomes a silent item right behind this one. For back-to-back joins
			// ComputeEndAdjust works with a distance of 0, so the gap is not counted twice.
			if (Drawn >= 1)
			{
				LookAhead = std::max<uint64_t>(LookAhead, GetLeadIn());
				if (!(Item->Object = MakeItemChild(Id, LookAhead)))
				{
					Chooser->Release(Id);
					continue;
				}
				AppendCreated(Item);
				auto Silence = std::make_shared<PlaylistItem>();
				Silence->Id = Id;
				Silence->Overlap = Drawn;
				// Taken from the item and not from PassCounter, which AppendCreated has already
				// moved on if the item closed its pass.
				Silence->Pass = Item->Pass;
				Silence->bEndAdjustKnown = true;
				Silence->bSilence = true;
				Silence->Object = CreatePlaylistSilence(Drawn, containers::ChildContext(Self, true));
				AppendCreated(Silence);
				continue;
			}
			Item->Overlap = Drawn;
			if (RepeatMode == Key::RepeatLoopCount)
			{
				// Drawn is 0 or negative here, so this adds the overlap: -24000 asks for 24000
				// samples more.
				LookAhead += uint64_t(-int64_t(Drawn));
			}
			LookAhead = std::max<uint64_t>(LookAhead, GetLeadIn());
			if (!(Item->Object = MakeItemChild(Id, LookAhead)))
			{
				Chooser->Release(Id);
				continue;
			}
			AppendCreated(Item);
		}
		return 0;
	}

	// ---- The update's queue logic ----

	void PlaylistContainer::TrackPassEnd()
	{
		// The link is weak: once the closing item has been dropped and freed, the search below
		// looks for the next one.
		PlaylistItemPtr End = PassEndItem.lock();
		if (End && !Playing.empty())
		{
			const PlaylistItem& Newest = *Playing.back();
			int64_t Entry = 0;
			if (Newest.bFirstOfPass && Newest.Object && Newest.Object->GetEntryCue(MixRate(), Entry) == 0)
			{
				const int64_t At = Newest.Object->GetPosition();
				// True in the block in which the new pass went over its entry cue: with an entry
				// at 1000 and blocks of 1024, for positions 1001 to 2024.
				if (Entry < At && Entry + BlockFrames() >= At)
				{
					End.reset();
				}
			}
		}
		if (End)
		{
			return;
		}
		PassEndItem.reset();
		// The lists are searched in playing order, so the first match is the closing item that
		// comes soonest.
		for (const std::vector<PlaylistItemPtr>* List : {&Playing, &Queued, &Created})
		{
			const auto Found = std::find_if(List->begin(), List->end(), [](const PlaylistItemPtr& Item) { return Item->bLastOfPass; });
			if (Found != List->end())
			{
				PassEndItem = *Found;
				return;
			}
		}
	}

	// Works out how far from the item's end the next one starts; a negative EndAdjust is an
	// overlap. A non-zero result leaves the item unchanged, so the callers can try again on a
	// later update. Back to back keeps a distance of 0.
	Result PlaylistContainer::ComputeEndAdjust(PlaylistItem& Item, const PlaylistItem* Successor) const
	{
		if (!Item.Object)
		{
			return PlaylistResult::BadArgument;
		}
		const int64_t Remaining = Item.Object->GetRemainingLength();
		if (Remaining == -2)
		{
			return PlaylistResult::LengthUnknown;
		}
		int64_t Distance = 0;
		if (IsCrossfade())
		{
			Distance = -int64_t(Item.Overlap);
		}
		else if (JoinMode == Key::JoinFixedSchedule)
		{
			int64_t End = 0;
			if (!FiniteEnd(*Item.Object, End))
			{
				return PlaylistResult::LengthUnknown;
			}
			// Cancels the item's length, so the next start lies Overlap after this one: with a
			// length of 100000 and a spacing of 48000, EndAdjust becomes -52000.
			Distance = End - Item.Overlap;
		}
		else if (JoinMode == Key::JoinCueToCue)
		{
			int64_t Tail = 0;
			if (const Result Found = Item.Object->GetTailLength(MixRate(), Tail); Found != 0)
			{
				return Found;
			}
			// The join needs the next item's entry cue, so the successor must have been made
			// first.
			if (!Successor || !Successor->Object)
			{
				return PlaylistResult::BadArgument;
			}
			int64_t Entry = 0;
			if (const Result Found = Successor->Object->GetEntryCue(MixRate(), Entry); Found != 0)
			{
				return Found;
			}
			// Puts the next entry cue on the point where this item's tail begins. With start 0,
			// length 96000, tail 4800 and entry 2400, the next item starts at 88800 and its entry
			// falls at 91200.
			Distance = Tail + Entry;
		}
		// The next item can't start further back than what is left of this one. An endless item
		// sets no such limit.
		if (Distance > 0 && Remaining >= 0 && Distance > Remaining)
		{
			Distance = Remaining;
		}
		Item.EndAdjust = -Distance;
		Item.bEndAdjustKnown = true;
		return 0;
	}

	// Does nothing until the predecessor's start, finite end and EndAdjust are known, so it can be
	// called again and again. A start that is already set is kept, and one that would fall below 0
	// becomes 0.
	void PlaylistContainer::StartAfter(const PlaylistItem& Predecessor, PlaylistItem& Item)
	{
		int64_t End = 0;
		if (Item.bStartKnown || !Predecessor.Object || !FiniteEnd(*Predecessor.Object, End) || !Predecessor.bStartKnown ||
		    !Predecessor.bEndAdjustKnown)
		{
			return;
		}
		Item.Start = std::max<int64_t>(0, Predecessor.Start + End + Predecessor.EndAdjust);
		Item.bStartKnown = true;
	}

	// Created must not be empty. With a start of 96000, a lead of 4800 and blocks of 1024, the
	// head is due once Position has passed 90176.
	bool PlaylistContainer::CreatedHeadIsDue() const
	{
		const PlaylistItem& Head = *Created.front();
		return Head.bStartKnown && Head.Start - LeadSamples() - int64_t(BlockFrames()) < Position;
	}

	bool PlaylistContainer::MoveCreatedHead()
	{
		PlaylistItemPtr Head = Created.front();
		Created.erase(Created.begin());
		// Applies to the first item alone, and only before it has started, so a position it
		// already has is not overwritten.
		if (Head->Object && FirstItem.lock() == Head && !Head->Object->IsStarted())
		{
			// The very first item begins at its entry cue, or where the playlist was placed on the grid.
			if (StartChildAt(*this, *Head->Object, MixRate()) != 0)
			{
				int64_t At = 0;
				Head->Object->PlaceAtEntryCue(MixRate(), At);
			}
		}
		Queued.push_back(std::move(Head));
		return true;
	}

	// Starts the head at the right frame of the block. Queued must not be empty and the head's
	// Start must be known. With a Start of 96000, a Position of 95232 and blocks of 1024, the
	// offset is 768.
	bool PlaylistContainer::MoveQueuedHead()
	{
		PlaylistItemPtr Head = Queued.front();
		Queued.erase(Queued.begin());
		const int64_t Block = BlockFrames();
		const int64_t Offset = std::max<int64_t>(Head->Start - Position, 0) % Block;
		if (Head->Object)
		{
			Head->Object->SetBlockOffset(Offset);
		}
		// Playing.back() is still the predecessor here, because the head is pushed only after the
		// fades are set.
		if (IsCrossfade() && !Playing.empty() && Head->Object && Playing.back()->Object)
		{
			uint32_t Shape = 0;
			FadeShapeFromName(JoinMode, Shape);
			FadeRequest Fade;
			Fade.Rate = MixRate();
			Fade.Kind = FadeFalling;
			Fade.Curve = Shape;
			// An overlap is a negative EndAdjust, so its opposite is the fade length. An
			// adjustment of 0 or more gives 0, and no fade is applied.
			Fade.Length = int32_t(std::clamp<int64_t>(-Playing.back()->EndAdjust, 0, INT32_MAX));
			Fade.Relative = 0;
			Fade.StartWithinUpdate = int32_t(Offset);
			Fade.Offset = 0;
			if (Fade.Length > 0)
			{
				Playing.back()->Object->ApplyFadeRequest(Fade);
				// The same request is turned round, so both fades share their length, curve and
				// starting frame.
				Fade.Kind = FadeRising;
				Head->Object->ApplyFadeRequest(Fade);
			}
		}
		Playing.push_back(Head);
		// A silence took no id of its own from the selector, so there is none to give back.
		if (!Head->bSilence && Selector)
		{
			// It is playing now: the selector no longer holds it for a replay.
			Selector->Release(Head->Id);
		}
		return true;
	}

	void PlaylistContainer::UpdateEndPosition()
	{
		// While passes are left, more items can follow and the end is open. A length that is known
		// is not worked out again.
		if (PassesLeft != 0 || IsLengthKnown())
		{
			return;
		}
		int64_t End = 0;
		bool bAllKnown = true;
		bool bEndless = false;
		ForEachItem(
		    [&](const PlaylistItemPtr& Item)
		    {
			    if (!Item->bStartKnown || !Item->Object || !Item->Object->IsLengthKnown())
			    {
				    bAllKnown = false;
				    return;
			    }
			    if (Item->Object->GetLength() < 0)
			    {
				    bEndless = true;
				    return;
			    }
			    // The largest end counts, as a long item can outlast a later short one: starts of
			    // 0 and 50 with lengths of 100 and 20 end at 100.
			    End = std::max(End, Item->Start + Item->Object->GetLength());
		    });
		// One endless item settles the length, even while other items are still unknown.
		if (bEndless)
		{
			SetKnownLength(-1);
		}
		else if (bAllKnown)
		{
			SetKnownLength(End);
		}
	}

	// Fills first, because a cue-to-cue join needs the successor in Created. The first loop then
	// places items and moves the due ones to Queued; the second moves those that start within a
	// block to Playing. A failed fill ends the playlist.
	Result PlaylistContainer::Schedule(SoundScene& Scene)
	{
		if (const Result Filled = FillQueue(Scene); Filled != 0)
		{
			MarkFinished();
			return Filled;
		}
		TrackPassEnd();
		while (!Created.empty())
		{
			PlaylistItem& Head = *Created.front();
			// The predecessor of the Created head is the last item in Queued or, when that is
			// empty, the last one in Playing.
			PlaylistItem* Before = !Queued.empty() ? Queued.back().get() : !Playing.empty() ? Playing.back().get() : nullptr;
			// A join that can't be worked out yet stops the loop; the next call tries again.
			if (Before && !Before->bEndAdjustKnown && ComputeEndAdjust(*Before, &Head) != 0)
			{
				break;
			}
			if (Before)
			{
				StartAfter(*Before, Head);
			}
			if (!CreatedHeadIsDue())
			{
				break;
			}
			MoveCreatedHead();
		}
		while (!Queued.empty() && Queued.front()->bStartKnown && Queued.front()->Start - int64_t(BlockFrames()) < Position)
		{
			MoveQueuedHead();
		}
		UpdateEndPosition();
		return 0;
	}

	// ---- The passes ----

	namespace
	{
		// Runs Visit on the object of every item of the lists, then drops the items whose object is missing or
		// finished; true when any was dropped.
		template <typename TVisit>
		bool VisitAndDropFinished(std::initializer_list<std::vector<PlaylistItemPtr>*> Lists, TVisit Visit)
		{
			bool bRemoved = false;
			for (std::vector<PlaylistItemPtr>* List : Lists)
			{
				for (size_t Index = 0; Index < List->size();)
				{
					const SoundObjectPtr& Child = (*List)[Index]->Object;
					if (Child)
					{
						Visit(*Child, List);
					}
					if (!Child || Child->IsFinished())
					{
						// The next item moves into this place, so Index stays as it is. Child
						// refers into the list and must not be used after the erase.
						List->erase(List->begin() + std::ptrdiff_t(Index));
						bRemoved = true;
						continue;
					}
					++Index;
				}
			}
			return bRemoved;
		}
	} // namespace

	Result PlaylistContainer::Prepare(SoundScene& Scene)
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
		// The children's own results are not looked at; what counts is whether they say they are
		// finished.
		const bool bRemoved = VisitAndDropFinished({&Playing, &Queued, &Created},
		                                           [&](SoundObject& Child, const std::vector<PlaylistItemPtr>*)
		                                           { Child.Prepare(Scene); });
		// Losing the last item ends the playlist only when no pass is left, as Schedule may still
		// make more.
		if (bRemoved && IsDrained())
		{
			MarkFinished();
		}
		return 0;
	}

	Result PlaylistContainer::Update(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		const bool bRemoved = VisitAndDropFinished({&Playing, &Queued, &Created},
		                                           [&](SoundObject& Child, const std::vector<PlaylistItemPtr>* List)
		                                           {
			                                           // Items in Created get no state request yet; this
			                                           // call hands it to them once they have moved to
			                                           // Queued.
			                                           if (List != &Created)
			                                           {
				                                           Child.PropagateStateRequest(Scene, Request);
			                                           }
			                                           Child.Update(Scene);
		                                           });
		if (bRemoved && IsDrained())
		{
			MarkFinished();
		}
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			MarkFinished();
			return Updated;
		}
		return 0;
	}

	Result PlaylistContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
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
		// StepChildren may shorten Playing, and the comparison below shows whether a child ended
		// in this block.
		const size_t WasPlaying = Playing.size();
		containers::StepChildren(
		    Scene, Playing, GainEnvelope, Span, [](const PlaylistItemPtr& Item) { return Item->Object; }, [](const PlaylistItemPtr&) {});
		if (Playing.size() < WasPlaying && IsDrained())
		{
			MarkFinished();
		}
		const int64_t Moved = Span.Span();
		// Once started, the playlist moves on by whole blocks even if the children covered less.
		// The exception is its end: at Position 95232 with a Length of 96000 and 768 moved, it
		// stops exactly on the end. Before the start it moves by what the children covered.
		if (IsStarted())
		{
			Advance(IsLengthKnown() && Position + Moved == Length ? Moved : Block);
		}
		else if (Moved >= 1)
		{
			Advance(Moved);
		}
		OutRange = Span.Range();
		// Items that end before they ever sound would be made again and again: give up after ten.
		const bool bAlive = State == SoundState::Playing || State == SoundState::FadingOut || State == SoundState::Virtual;
		// With 3 items waiting, the 14th item made trips this while Position is still 0.
		if (Position == 0 && bAlive && int64_t(CreatedCount) > int64_t(Queued.size() + Created.size()) + 10)
		{
			MarkFinished();
		}
		return 0;
	}

	// The counters go back before Initialize, which works out the passes and the queue target
	// again. With ScheduleEnd at 0, a fixed schedule begins from its start.
	Result PlaylistContainer::Reset()
	{
		SoundObject::Reset();
		Playing.clear();
		Queued.clear();
		Created.clear();
		CreatedCount = 0;
		ScheduleEnd = 0;
		PassCounter = 0;
		bFirstOfPassPending = true;
		return Initialize(Reference.Description);
	}

	Result PlaylistContainer::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		if (const Result Taken = SoundObject::PropagateStateRequest(Scene, Record); Taken != 0)
		{
			return Taken;
		}
		// Passes on the container's own Request, as Update does, and likewise leaves Created out.
		for (const std::vector<PlaylistItemPtr>* List : {&Playing, &Queued})
		{
			for (const PlaylistItemPtr& Item : *List)
			{
				if (Item->Object)
				{
					Item->Object->PropagateStateRequest(Scene, Request);
				}
			}
		}
		return 0;
	}

	void PlaylistContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		for (const PlaylistItemPtr& Item : Playing)
		{
			if (Item->Object)
			{
				Item->Object->ApplyAudibility(Record, bReplace);
			}
		}
	}

	void PlaylistContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (!IsRunning())
		{
			return;
		}
		for (const PlaylistItemPtr& Item : Playing)
		{
			if (Item->Object)
			{
				Item->Object->ActivateOutputBus(Scene, Item->Object);
			}
		}
	}

	// One waiting child in Playing is enough; items still in Queued or Created don't count.
	bool PlaylistContainer::IsWaitingForData() const
	{
		return std::any_of(Playing.begin(), Playing.end(),
		                   [](const PlaylistItemPtr& Item) { return Item->Object && Item->Object->IsWaitingForData(); });
	}

	// ---- Queries ----

	PlaylistItemPtr PlaylistContainer::CurrentItem() const
	{
		// A single playing item is current even inside its tail or with an unknown length. Among
		// several it is the first that is endless or has more left than its tail: with 3000
		// samples left and a tail of 4800, an item is passed over. Null when none fits.
		if (Playing.size() == 1)
		{
			return Playing.front();
		}
		for (const PlaylistItemPtr& Item : Playing)
		{
			const int64_t Remaining = RemainingOf(*Item);
			int64_t Tail = 0;
			if (Item->Object && Item->Object->GetTailLength(MixRate(), Tail) != 0)
			{
				Tail = 0;
			}
			if (Remaining == -1 || Remaining > Tail)
			{
				return Item;
			}
		}
		return nullptr;
	}

	Result PlaylistContainer::ExitLoop()
	{
		SoundObject::ExitLoop();
		const PlaylistItemPtr Current = CurrentItem();
		// Without a current item there is no pass to finish: no more items are made, and those in
		// the lists stay.
		if (!Current || Current->Pass < 0)
		{
			PassesLeft = 0;
			return 0;
		}
		const int32_t Pass = Current->Pass;
		bool bRemoved = false;
		for (std::vector<PlaylistItemPtr>* List : {&Playing, &Queued, &Created})
		{
			const auto Other = [Pass](const PlaylistItemPtr& Item) { return Item->Pass != Pass; };
			const auto From = std::remove_if(List->begin(), List->end(), Other);
			bRemoved = bRemoved || From != List->end();
			List->erase(From, List->end());
		}
		// The current pass plays to its end: nothing more once it is wholly made, else the rest of it only (an
		// endless playlist included).
		PassesLeft = bRemoved || PassCounter > Pass ? 0 : 1;
		return 0;
	}

	Result PlaylistContainer::ForwardExitLoop()
	{
		const PlaylistItemPtr Current = CurrentItem();
		if (Current && Current->Object)
		{
			Current->Object->ForwardExitLoop();
			const auto At = std::find(Playing.begin(), Playing.end(), Current);
			// Current was taken from Playing, so the search finds it and At + 1 is valid.
			Playing.erase(At + 1, Playing.end());
		}
		Queued.clear();
		Created.clear();
		PassesLeft = 0;
		return 0;
	}

	// Asks the first endless item of the current pass. The answer is 0 when there is none before
	// an item of another pass comes up.
	float PlaylistContainer::GetReadAheadSeconds() const
	{
		const PlaylistItemPtr Current = CurrentItem();
		if (!Current || Current->Pass < 0)
		{
			return 0.0f;
		}
		float Lead = 0.0f;
		bool bDone = false;
		ForEachItem(
		    [&](const PlaylistItemPtr& Item)
		    {
			    if (bDone)
			    {
				    return;
			    }
			    if (Item->Pass != Current->Pass)
			    {
				    bDone = true;
				    return;
			    }
			    if (RemainingOf(*Item) == -1)
			    {
				    // RemainingOf gives -2 for a missing object, so -1 proves that there is one.
				    Lead = Item->Object->GetReadAheadSeconds();
				    bDone = true;
			    }
		    });
		return Lead;
	}

	// Searches from the back, so the newest playing item answers. GetNextSyncPoint and
	// GetGridUnitLength choose in the same way.
	Result PlaylistContainer::GetNextGridLine(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		for (auto Item = Playing.rbegin(); Item != Playing.rend(); ++Item)
		{
			if ((*Item)->Object)
			{
				return (*Item)->Object->GetNextGridLine(Rate, Offset, Out);
			}
		}
		return PlaylistResult::NoGridSeek;
	}

	Result PlaylistContainer::GetNextSyncPoint(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		for (auto Item = Playing.rbegin(); Item != Playing.rend(); ++Item)
		{
			if ((*Item)->Object)
			{
				return (*Item)->Object->GetNextSyncPoint(Rate, Offset, Out);
			}
		}
		return PlaylistResult::NoGridSeek;
	}

	Result PlaylistContainer::GetGridUnitLength(uint32_t Rate, double& Out) const
	{
		for (auto Item = Playing.rbegin(); Item != Playing.rend(); ++Item)
		{
			if ((*Item)->Object)
			{
				return (*Item)->Object->GetGridUnitLength(Rate, Out);
			}
		}
		return PlaylistResult::NoGridSeek;
	}

	// Gives the samples until the current pass exits, -1 if an endless item is in the way and -2
	// if unknown. With 10000 left, an EndAdjust of -2000, a closing item of 30000 and a tail of
	// 4000, the answer is 34000.
	Result PlaylistContainer::GetNextExitCue(uint32_t Rate, int64_t Minimum, int64_t& Out)
	{
		Out = -2;
		const PlaylistItemPtr Current = CurrentItem();
		// PassCounter goes up when the last item of a pass is made, so equal numbers mean that
		// this pass is incomplete and its end can't be told.
		if (Playing.empty() || !Current || Current->Pass == PassCounter)
		{
			return 0;
		}
		int64_t Sum = 0;
		const PlaylistItem* Previous = nullptr;
		int64_t PreviousRemaining = 0;
		bool bStopped = false;
		ForEachItem(
		    [&](const PlaylistItemPtr& Item)
		    {
			    if (bStopped || Item->Pass != Current->Pass)
			    {
				    return;
			    }
			    if (Previous)
			    {
				    if (!Previous->bEndAdjustKnown)
				    {
					    Out = -2;
					    bStopped = true;
					    return;
				    }
				    // The overlap is limited to what is left of the earlier item: with 5000 left,
				    // an EndAdjust of -7200 counts as -5000.
				    Sum += std::max(Previous->EndAdjust, -PreviousRemaining);
			    }
			    const int64_t Remaining = RemainingOf(*Item);
			    if (Remaining < 0)
			    {
				    Out = Remaining;
				    bStopped = true;
				    return;
			    }
			    Sum += Remaining;
			    Previous = Item.get();
			    PreviousRemaining = Remaining;
		    });
		if (bStopped)
		{
			return 0;
		}
		const PlaylistItemPtr End = PassEndItem.lock();
		if (!End)
		{
			return 0;
		}
		int64_t Tail = 0;
		if (End->Object && End->Object->GetTailLength(Rate, Tail) == 0)
		{
			Sum -= Tail;
		}
		Out = Sum < Minimum ? -2 : Sum;
		return 0;
	}

	// Looks across passes for the first item that ends later than Minimum and answers with the
	// point where its tail begins. An endless item met on the way is asked for its own exit.
	Result PlaylistContainer::ForwardGetNextExitCue(uint32_t Rate, int64_t Minimum, int64_t& Out)
	{
		Out = -2;
		if (Playing.empty())
		{
			return 0;
		}
		int64_t Sum = 0;
		const PlaylistItem* Previous = nullptr;
		int64_t PreviousRemaining = 0;
		bool bDone = false;
		bool bAnswered = false;
		ForEachItem(
		    [&](const PlaylistItemPtr& Item)
		    {
			    if (bDone)
			    {
				    return;
			    }
			    if (Previous)
			    {
				    if (!Previous->bEndAdjustKnown)
				    {
					    Out = -2;
					    bDone = bAnswered = true;
					    return;
				    }
				    Sum += std::max(Previous->EndAdjust, -PreviousRemaining);
			    }
			    const int64_t Remaining = RemainingOf(*Item);
			    if (Remaining == -2)
			    {
				    Out = -2;
				    bDone = bAnswered = true;
				    return;
			    }
			    if (Remaining == -1)
			    {
				    int64_t Inner = -2;
				    // The child counts from its own place, so the samples before it are taken off
				    // the minimum and added to its answer. With a Sum of 8000 and a Minimum of
				    // 10000 it is asked for 2000, and its 3000 becomes 11000.
				    Item->Object->GetNextExitCue(Rate, Minimum - Sum, Inner);
				    Out = Inner < 0 ? Inner : Sum + Inner;
				    bDone = bAnswered = true;
				    return;
			    }
			    Sum += Remaining;
			    Previous = Item.get();
			    PreviousRemaining = Remaining;
			    if (Sum > Minimum)
			    {
				    int64_t Tail = 0;
				    if (Item->Object->GetTailLength(Rate, Tail) != 0)
				    {
					    Tail = 0;
				    }
				    Sum -= Tail;
				    Out = Sum < Minimum ? -2 : Sum;
				    bDone = bAnswered = true;
			    }
		    });
		if (!bAnswered)
		{
			Out = -2;
		}
		return 0;
	}

	// The cached answer outlives the first item. A failure is not cached, so a later call can
	// still succeed.
	Result PlaylistContainer::GetEntryCue(uint32_t Rate, int64_t& Out)
	{
		if (bEntryCueCached)
		{
			Out = EntryCue;
			return 0;
		}
		const PlaylistItemPtr First = FirstItem.lock();
		if (!First || !First->Object || First->Object->GetEntryCue(Rate, EntryCue) != 0)
		{
			return SoundObjectResult::NoEntryCue;
		}
		bEntryCueCached = true;
		Out = EntryCue;
		return 0;
	}

	// Counted from the playlist's start, so there is no answer until the item that closes the pass
	// has been placed.
	Result PlaylistContainer::GetExitCue(uint32_t Rate, int64_t& Out)
	{
		const PlaylistItemPtr End = PassEndItem.lock();
		int64_t Exit = 0;
		if (!End || !End->bStartKnown || !End->Object || End->Object->GetExitCue(Rate, Exit) != 0)
		{
			return SoundObjectResult::NoExitCue;
		}
		Out = End->Start + Exit;
		return 0;
	}

	Result PlaylistContainer::GetTailLength(uint32_t Rate, int64_t& Out)
	{
		const PlaylistItemPtr End = PassEndItem.lock();
		if (!End || !End->Object)
		{
			return SoundObjectResult::NoTailLength;
		}
		return End->Object->GetTailLength(Rate, Out) == 0 ? 0 : SoundObjectResult::NoTailLength;
	}

	Result PlaylistContainer::SeekToGridPosition(uint32_t, uint32_t Index, int64_t& Out)
	{
		// The first item is placed on that grid line when it moves to the queue.
		SetGridStart(true, Index);
		Out = 0;
		return 0;
	}

	// ---- Continuing another instance ----

	Result PlaylistContainer::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = SoundObject::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		const auto* Before = dynamic_cast<const PlaylistContainer*>(&Previous);
		if (!Before)
		{
			return 0;
		}
		// Taking over the progress lets this instance go on in the middle of a pass.
		PassCounter = Before->PassCounter;
		ItemsLeftInPass = Before->ItemsLeftInPass;
		PassesLeft = Before->PassesLeft;
		bFirstOfPassPending = Before->bFirstOfPassPending;
		CreatedCount = Before->CreatedCount;
		ScheduleEnd = Before->ScheduleEnd;
		EntryCue = Before->EntryCue;
		bEntryCueCached = Before->bEntryCueCached;
		// A copy of the selector state replaces the old one, so the two instances don't advance
		// each other. If no copy can be made, Selector stays empty and EnsureSelector finds one
		// later.
		Selector.reset();
		uint32_t Type = 0;
		const ObjectDescription* Description = Reference.Description.get();
		if (Before->Selector && Description && ReadName(Description->FindKey(Key::Type), Type))
		{
			PlaylistSelectorPtr Made = CreatePlaylistSelector(Type, containers::SettingsMap(Description));
			if (Made && Made->CopyState(Before->Selector) == 0)
			{
				Selector = std::move(Made);
				Emitter* Keeper = Scope == Key::ScopeContainer ? nullptr : Scene.FindEmitterForKey(Scope);
				// A selector that the emitter already keeps is not replaced.
				if (Keeper && !Keeper->GetSelectorState(Reference.DescriptionId))
				{
					Keeper->SetSelectorState(Reference.DescriptionId, Selector);
				}
			}
		}
		const uint64_t Ahead = uint64_t(LeadSamples() + BlockFrames());
		const std::pair<const std::vector<PlaylistItemPtr>*, std::vector<PlaylistItemPtr>*> Lists[] = {
		    {&Before->Playing, &Playing}, {&Before->Queued, &Queued}, {&Before->Created, &Created}};
		for (const auto& [From, To] : Lists)
		{
			for (const PlaylistItemPtr& Old : *From)
			{
				// Copies the timing, pass and flags. The object is still the old instance's child
				// until it is replaced below.
				auto Copy = std::make_shared<PlaylistItem>(*Old);
				if (Old->bSilence)
				{
					// For a silent item, Overlap holds its length in samples.
					Copy->Object = CreatePlaylistSilence(Old->Overlap, containers::ChildContext(Self, IsRunning(), Ahead));
				}
				else
				{
					uint32_t Index = 0;
					uint32_t Id = 0;
					// Children are matched by their place in the list, so this works even if the
					// two descriptions use different ids.
					if (const Result Mapped = Before->FindChildIndex(Old->Id, Index); Mapped != 0)
					{
						return Mapped;
					}
					if (const Result Mapped = ChildIdAtIndex(Index, Id); Mapped != 0)
					{
						return Mapped;
					}
					Copy->Id = Id;
					Copy->Object = containers::MakeChild(*this, Id, containers::ChildContext(Self, IsRunning(), Ahead));
					if (!Copy->Object)
					{
						return PlaylistResult::ChildNotMade;
					}
					CopySubscriptionsTo(*Copy->Object);
					LinkChildProperties(*Copy->Object);
				}
				if (Old->Object)
				{
					Copy->Object->InheritPlaybackState(Scene, *Old->Object, Offset);
				}
				To->push_back(std::move(Copy));
			}
		}
		// TrackPassEnd finds the closing item again through the copied flags, and a cached entry
		// cue was copied above.
		FirstItem.reset();
		PassEndItem.reset();
		return 0;
	}

	// ---- The step-scheduled variant ----

	PlaylistContainerVariant::~PlaylistContainerVariant()
	{
		Pending.reset();
	}

	Result PlaylistContainerVariant::Reset()
	{
		Pending.reset();
		// Must go back together with the lists, since later steps fail when the list they read is
		// empty.
		Step = 0;
		return PlaylistContainer::Reset();
	}

	Result PlaylistContainerVariant::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = PlaylistContainer::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		if (const auto* Before = dynamic_cast<const PlaylistContainerVariant*>(&Previous))
		{
			// Gets a record of its own, so filling it in later leaves the other instance's record
			// alone.
			Pending = Before->Pending ? std::make_shared<PlaylistItem>(*Before->Pending) : nullptr;
			Step = Before->Step;
		}
		return 0;
	}

	Result PlaylistContainerVariant::Schedule(SoundScene& Scene)
	{
		// This FillQueue also moves items into Queued and Playing, so the two loops of the base
		// version are not needed here.
		if (const Result Filled = FillQueue(Scene); Filled != 0)
		{
			MarkFinished();
			return Filled;
		}
		TrackPassEnd();
		UpdateEndPosition();
		return 0;
	}

	Result PlaylistContainerVariant::FillQueue(SoundScene& Scene)
	{
		// A step that keeps its number waits for a later update; every other step runs on at once.
		for (;;)
		{
			// PassesLeft is tested at step 0 alone, so an item already begun still makes its way
			// into Playing.
			if (Step < 0 || Step > 9 || (Step == 0 && PassesLeft == 0))
			{
				return 0;
			}
			int32_t Next = Step;
			const Result Ran = RunStep(Scene, Next);
			if (Ran != 0)
			{
				return Ran;
			}
			if (Next == Step)
			{
				return 0;
			}
			Step = Next;
		}
	}

	PlaylistItemPtr PlaylistContainerVariant::NewestQueuedOrPlaying() const
	{
		return !Queued.empty() ? Queued.back() : !Playing.empty() ? Playing.back() : nullptr;
	}

	// Leaving Next unchanged means wait. Cue to cue runs 0 1 5 6 7 2 3 8 9, making the child early
	// because the join needs its entry cue. The other modes run 0 1 2 5 3 4 6 8 9, placing the
	// record first and making the child when it is due; a fixed schedule leaves out 1. The first
	// item goes from 0 to 5 and, cue to cue, from 6 to 8, having nothing to join.
	Result PlaylistContainerVariant::RunStep(SoundScene& Scene, int32_t& Next)
	{
		const bool bDefault = JoinMode == Key::JoinCueToCue;
		switch (Step)
		{
		case 0:
			Next = CreatedCount == 0 ? 5 : JoinMode == Key::JoinFixedSchedule ? 2 : 1;
			return 0;
		case 1:
		{
			const PlaylistItemPtr Newest = NewestQueuedOrPlaying();
			if (!Newest || !Newest->Object)
			{
				return PlaylistResult::NoItem;
			}
			int64_t Exit = 0;
			if (Newest->Object->GetExitCue(MixRate(), Exit) == 0)
			{
				Next = bDefault ? 5 : 2;
			}
			return 0;
		}
		case 2:
		{
			if (bDefault)
			{
				if (Playing.empty())
				{
					return PlaylistResult::NoItem;
				}
				PlaylistItem& Newest = *Playing.back();
				if (!Newest.bEndAdjustKnown)
				{
					if (Created.empty())
					{
						return PlaylistResult::NoItem;
					}
					// The result is not needed: if the flag below is still unset, the step waits
					// and tries again.
					ComputeEndAdjust(Newest, Created.back().get());
				}
				if (Newest.bEndAdjustKnown)
				{
					Next = 3;
				}
				return 0;
			}
			const PlaylistItemPtr Newest = NewestQueuedOrPlaying();
			if (!Newest)
			{
				return PlaylistResult::NoItem;
			}
			// The same sums as in ComputeEndAdjust, done without a successor because none has been
			// made yet.
			const int64_t Remaining = RemainingOf(*Newest);
			if (!Newest->bEndAdjustKnown && Remaining != -2)
			{
				int64_t Distance = 0;
				bool bKnown = true;
				if (IsCrossfade())
				{
					Distance = -int64_t(Newest->Overlap);
				}
				else if (JoinMode == Key::JoinFixedSchedule)
				{
					int64_t End = 0;
					bKnown = Newest->Object && FiniteEnd(*Newest->Object, End);
					Distance = End - Newest->Overlap;
				}
				if (bKnown)
				{
					if (Distance > 0 && Remaining >= 0 && Distance > Remaining)
					{
						Distance = Remaining;
					}
					Newest->EndAdjust = -Distance;
					Newest->bEndAdjustKnown = true;
				}
			}
			if (Newest->bEndAdjustKnown)
			{
				Next = 5;
			}
			return 0;
		}
		case 3:
		{
			// Cue to cue has already put the record into Created; the other modes still hold it in
			// Pending.
			PlaylistItem* Placed = bDefault ? (Created.empty() ? nullptr : Created.back().get()) : Pending.get();
			if (!Placed)
			{
				return PlaylistResult::NoItem;
			}
			if (!Placed->bStartKnown)
			{
				if (Playing.empty())
				{
					return PlaylistResult::NoItem;
				}
				StartAfter(*Playing.back(), *Placed);
			}
			if (Placed->bStartKnown)
			{
				Next = bDefault ? 8 : 4;
			}
			return 0;
		}
		// Holds the child back until its start is near, by the same measure that CreatedHeadIsDue
		// applies to Created.
		case 4:
			if (bDefault)
			{
				Next = 6;
			}
			else if (Pending && Pending->bStartKnown &&
			         Pending->Start - int64_t(BlockFrames()) - LeadSamples() < Position)
			{
				Next = 6;
			}
			return 0;
		case 5:
			if (const Result Made = MakePending(); Made != 0)
			{
				return Made;
			}
			Next = bDefault ? 6 : 3;
			return 0;
		case 6:
		{
			if (const Result Admitted = AdmitPending(Scene); Admitted != 0)
			{
				return Admitted;
			}
			// AppendCreated has put the record into Created, which keeps it from here on.
			Pending.reset();
			Next = bDefault ? (CreatedCount == 1 ? 8 : 7) : 8;
			return 0;
		}
		case 7:
		{
			if (Created.empty() || !Created.back()->Object)
			{
				return PlaylistResult::NoEntryCue;
			}
			int64_t Entry = 0;
			// Waits here until the cue is known, since step 2 adds it to the predecessor's tail.
			if (Created.back()->Object->GetEntryCue(MixRate(), Entry) == 0)
			{
				Next = 2;
			}
			return 0;
		}
		case 8:
			if (Created.empty())
			{
				return PlaylistResult::QueueEmpty;
			}
			if (CreatedHeadIsDue())
			{
				MoveCreatedHead();
				Next = 9;
			}
			return 0;
		case 9:
			if (Queued.empty())
			{
				return PlaylistResult::QueueEmpty;
			}
			if (Queued.front()->bStartKnown && Queued.front()->Start - int64_t(BlockFrames()) < Position)
			{
				MoveQueuedHead();
				Next = 0;
			}
			return 0;
		default: return 0;
		}
	}

	// Sets up the next record without an id or a child, which AdmitPending adds. A gap gets a
	// record and a run through the steps of its own here, whereas the base version makes it
	// together with the item before it.
	Result PlaylistContainerVariant::MakePending()
	{
		if (!IsKnownJoinMode(JoinMode))
		{
			return PlaylistResult::NoMemory;
		}
		auto Made = std::make_shared<PlaylistItem>();
		Made->Pass = PassCounter;
		int32_t Drawn = DrawGap();
		if (JoinMode == Key::JoinFixedSchedule)
		{
			Made->Overlap = Drawn;
			Made->EndAdjust = Drawn;
			Made->Start = ScheduleEnd;
			Made->bStartKnown = true;
			ScheduleEnd += Drawn;
			Pending = std::move(Made);
			return 0;
		}
		if (JoinMode == Key::JoinBackToBack)
		{
			const PlaylistItemPtr Newest = NewestQueuedOrPlaying();
			// Looking at the newest item makes sounds and gaps alternate: after a silence the next
			// record is a sound, and no silence comes before the first item.
			if (Drawn > 0 && Newest && !Newest->bSilence && CreatedCount > 0)
			{
				// A gap after an item that plays: this record is the silence between it and the next.
				Made->bSilence = true;
				Made->EndAdjust = 0;
				Made->bEndAdjustKnown = true;
			}
			// Back to back has no overlap, so a negative gap counts as 0.
			Drawn = std::max(Drawn, 0);
		}
		// A silence takes no place in the pass, so it must not be treated as the closing item.
		if (!Made->bSilence && PassesLeft == 1 && ItemsLeftInPass == 1)
		{
			Made->EndAdjust = 0;
			Made->bEndAdjustKnown = true;
			Drawn = 0;
		}
		if (CreatedCount == 0)
		{
			Made->Start = 0;
			Made->bStartKnown = true;
		}
		Made->Overlap = Drawn;
		if (!Made->bEndAdjustKnown)
		{
			Made->EndAdjust = Drawn;
		}
		Pending = std::move(Made);
		return 0;
	}

	// Gives the waiting record its child and puts it in Created. There are as many picks as list
	// entries: with 4 items, 4 refused picks end in an error, on which Schedule finishes the
	// playlist.
	Result PlaylistContainerVariant::AdmitPending(SoundScene& Scene)
	{
		if (!Pending)
		{
			return PlaylistResult::ChildNotMade;
		}
		const uint64_t Ahead = uint64_t(LeadSamples() + BlockFrames());
		if (Pending->bSilence)
		{
			Pending->Id = 0;
			Pending->Object = CreatePlaylistSilence(
			    Pending->Overlap, containers::ChildContext(Self, true, std::max<uint64_t>(Ahead, GetLeadIn())));
			AppendCreated(Pending);
			return 0;
		}
		if (Items.empty())
		{
			return PlaylistResult::PicksUsedUp;
		}
		for (size_t Picks = 0; Picks < Items.size(); ++Picks)
		{
			PlaylistSelector* Chooser = nullptr;
			if (const Result Found = EnsureSelector(Scene, Chooser); Found != 0)
			{
				return Found;
			}
			uint32_t Id = 0;
			if (const Result Served = Chooser->Next(Id); Served != 0)
			{
				return Served;
			}
			if (!IsItemAllowed(Scene, Id))
			{
				Chooser->Release(Id);
				continue;
			}
			Pending->Id = Id;
			uint64_t LookAhead = Ahead;
			if (Pending->Overlap < 0 && RepeatMode == Key::RepeatLoopCount)
			{
				// An overlapping item is needed earlier by the length of its overlap, which is
				// stored as a negative number.
				LookAhead += uint64_t(-int64_t(Pending->Overlap));
			}
			LookAhead = std::max<uint64_t>(LookAhead, GetLeadIn());
			if (!(Pending->Object = MakeItemChild(Id, LookAhead)))
			{
				Chooser->Release(Id);
				continue;
			}
			AppendCreated(Pending);
			return 0;
		}
		return PlaylistResult::PicksUsedUp;
	}
} // namespace aumbra
