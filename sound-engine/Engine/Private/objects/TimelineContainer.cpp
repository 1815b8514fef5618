/*
 * Plays a list of child sounds, each at its own start time on one timeline, and crossfades
 * neighbours that overlap. Items read from the description become child objects that move through
 * three lists: Queued when made, Pending when their start comes within the lead time, and Playing
 * from the block in which they start. Scheduling compares start times in samples with the
 * container's Position; rendering steps the Playing list and advances Position. An optional Owner
 * object is driven alongside the children. Reset empties the lists and reloads the items.
 */
#include "objects/TimelineContainer.h"

#include "ContainerSupport.h"
#include "MathUtils.h"
#include "objects/SoundObjectFactory.h"

#include <algorithm>

namespace aumbra
{
	using containers::BlockFrames;
	using containers::MixRate;
	using containers::ReadName;

	namespace
	{
		// The node's media length at the mixing rate; false when it cannot be found.
		bool NodeLength(const SoundObject& Child, int64_t& Out)
		{
			const ObjectDescription* Description = Child.GetDescriptionRef().Description.get();
			return Description && Child.GetSoundMediaLength(*Description, MixRate(), Out) == 0;
		}
	} // namespace

	// A description without a segment list gives an empty timeline and still returns 0, while
	// missing settings or a list of the wrong type is an error.
	Result TimelineContainer::LoadItems()
	{
		Items.clear();
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return TimelineResult::NoSettings;
		}
		const PropertyValue* List = Settings->FindChild(Key::Segments);
		if (!List)
		{
			return 0;
		}
		const PropertyArray* Entries = nullptr;
		if (!List->GetArray(Entries))
		{
			return TimelineResult::NotAnArray;
		}
		for (const PropertyValuePtr& Entry : *Entries)
		{
			auto Made = std::make_shared<TimelineItem>();
			const PropertyValue* Start = Entry ? Entry->FindChild(Key::ItemStart) : nullptr;
			// An entry without a readable id or start time is dropped and loading goes on, so
			// indexes into Items count only the kept entries: if the second of three is dropped,
			// the third gets index 1.
			if (Entry && ReadName(Entry->FindChild(Key::Id), Made->ChildId) && Start && Start->GetFloat(Made->StartSeconds))
			{
				Items.push_back(std::move(Made));
			}
		}
		return 0;
	}

	Result TimelineContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		Result Code = SoundObject::Initialize(Description);
		if (Code == 0)
		{
			Code = LoadItems();
		}
		if (Code != 0)
		{
			MarkFinished();
			return Code;
		}
		// The limit equals the item count, so one FillQueue call can visit the whole list. With no
		// items it is 1 rather than 0, so that the loop in FillQueue is entered and reports
		// NoItems.
		QueueLimit = Items.empty() ? 1 : int32_t(std::min<size_t>(Items.size(), INT32_MAX));
		return 0;
	}

	Result TimelineContainer::FillQueue()
	{
		const int64_t Rate = MixRate();
		while (!bAllCreated && int64_t(Queued.size()) < QueueLimit)
		{
			if (Items.empty())
			{
				return TimelineResult::NoItems;
			}
			// The index moves before the child is made, so after an item that fails the next call
			// goes on with the one behind it. It has to start at -1 for the first item to be index
			// 0.
			++CurrentIndex;
			if (CurrentIndex >= int32_t(Items.size()) - 1)
			{
				bAllCreated = true;
			}
			const TimelineItem& Item = *Items[size_t(CurrentIndex)];
			SoundObjectPtr Child = containers::MakeChild(*this, 
			    Item.ChildId, containers::ChildContext(Self, IsRunning() || CreatedCount > 0,
			                                           uint64_t(containers::LeadSamples() + BlockFrames())));
			if (!Child)
			{
				return TimelineResult::ChildNotMade;
			}
			const int64_t Start = containers::SecondsToSamples(Item.StartSeconds, double(Rate));
			const int64_t Seek = int64_t(LastSetPosition);
			// With start 48000, length 24000 and a seek to 60000, the item ends at 72000, so it is
			// kept and positioned 12000 samples in; a seek to 80000 skips it. An item whose length
			// cannot be found is queued unpositioned.
			if (int64_t ChildLength = 0; NodeLength(*Child, ChildLength))
			{
				// Only an item that has begun by the seek is positioned into; a later one starts from its beginning.
				if (ChildLength >= 0 && Start + ChildLength < Seek)
				{
					continue;
				}
				// A negative length counts as open-ended: such an item is not skipped, and once
				// begun it is positioned however far the seek lies past its start.
				if (Start <= Seek && (ChildLength < 0 || Seek < Start + ChildLength))
				{
					Child->SetPosition(Seek - Start);
				}
			}
			LinkChildProperties(*Child);
			Queued.push_back({Item.ChildId, Start, std::move(Child)});
			++CreatedCount;
		}
		return 0;
	}

	Result TimelineContainer::Schedule(SoundScene&)
	{
		FillQueue();
		const int64_t Block = BlockFrames();
		const int64_t Ahead = containers::LeadSamples() + Block;
		// Only the front is tested, so an item waits for those ahead of it in list order. With a
		// block of 1024 and a lead of 4096, an item at 48000 becomes pending once Position passes
		// 42880 and plays once it passes 46976. Both loops can move the same item in one call.
		while (!Queued.empty() && Queued.front().Start - Ahead < Position)
		{
			TimelineNode Node = std::move(Queued.front());
			Queued.erase(Queued.begin());
			// The offset must be set before the item reaches CrossfadeIntoPlaying, which reads it
			// to place both fades.
			Node.Child->SetBlockOffset(Node.Child->OffsetInBlock(Node.Start, Block));
			Pending.push_back(std::move(Node));
		}
		while (!Pending.empty() && Pending.front().Start - Block < Position)
		{
			TimelineNode Node = std::move(Pending.front());
			Pending.erase(Pending.begin());
			// This runs before the push, while the back of Playing is still the preceding item.
			CrossfadeIntoPlaying(Node);
			Playing.push_back(std::move(Node));
		}
		return 0;
	}

	void TimelineContainer::CrossfadeIntoPlaying(const TimelineNode& Next)
	{
		if (Playing.empty())
		{
			return;
		}
		const TimelineNode& Previous = Playing.back();
		int64_t PreviousLength = 0;
		int64_t NextLength = 0;
		if (!NodeLength(*Previous.Child, PreviousLength) || !NodeLength(*Next.Child, NextLength))
		{
			return;
		}
		// If the previous item covers 0 to 48000 and the next starts at 40000 with length 20000,
		// the overlap is 8000 samples. The next one ends later, at 60000, so both fades last 8000.
		const int32_t Overlap = int32_t(Previous.Start + PreviousLength - Next.Start);
		// An item that lies wholly inside the previous one plays over it without a crossfade.
		if (Overlap < 1 || Previous.Start + PreviousLength >= Next.Start + NextLength)
		{
			return;
		}
		// This local hides the member Request that Update and PropagateStateRequest hand to the
		// children.
		FadeRequest Request;
		Request.Rate = MixRate();
		Request.Kind = FadeFalling;
		Request.Curve = Key::FadeQuarterSine;
		Request.Length = Overlap;
		Request.Relative = 0;
		Request.StartWithinUpdate = int32_t(Next.Child->GetBlockOffset());
		Request.Offset = 0;
		Previous.Child->ApplyFadeRequest(Request);
		// Only the direction changes, so the rising fade shares its start, length and curve with
		// the falling one.
		Request.Kind = FadeRising;
		Next.Child->ApplyFadeRequest(Request);
	}

	Result TimelineContainer::Prepare(SoundScene& Scene)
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
		for (const std::vector<TimelineNode>* List : {&Playing, &Pending, &Queued})
		{
			for (const TimelineNode& Node : *List)
			{
				Node.Child->Prepare(Scene);
			}
		}
		if (Owner)
		{
			Owner->Prepare(Scene);
		}
		return 0;
	}

	Result TimelineContainer::Update(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		for (const std::vector<TimelineNode>* List : {&Playing, &Pending, &Queued})
		{
			for (const TimelineNode& Node : *List)
			{
				// Queued children are updated but get no state request until they have moved to
				// Pending.
				if (List != &Queued)
				{
					Node.Child->PropagateStateRequest(Scene, Request);
				}
				Node.Child->Update(Scene);
			}
		}
		if (Owner)
		{
			Owner->PropagateStateRequest(Scene, Request);
			Owner->Update(Scene);
		}
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			MarkFinished();
			return Updated;
		}
		return 0;
	}

	Result TimelineContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (Owner)
		{
			// The owner publishes the properties the children read before they render.
			Owner->StepRender(Scene, Gain, OutRange);
		}
		const int64_t Block = BlockFrames();
		if (Result Started = 0; !StartContainerBlock(Gain, uint32_t(Block), Started))
		{
			return Started;
		}
		// Taken before the children are stepped, because stepping can empty the list and the
		// branch below needs to know how the block began.
		const bool bNothingPlays = Playing.empty();
		containers::ChildSpan Span;
		const size_t WasPlaying = Playing.size();
		containers::StepChildren(
		    Scene, Playing, GainEnvelope, Span, [](const TimelineNode& Node) { return Node.Child; }, [](const TimelineNode&) {});
		// The list must have shrunk in this very block, so a silent gap between two items does not
		// finish the container.
		if (Playing.size() < WasPlaying && bAllCreated && Queued.empty() && Pending.empty() && Playing.empty())
		{
			MarkFinished();
		}
		const int64_t Moved = Span.Span();
		if (IsStarted())
		{
			// A started container reports a whole block even when its children filled less, so
			// gaps between items still take up time. Only when the children's span ends exactly at
			// Length does the block shrink to that span.
			if (Position + Moved != Length)
			{
				Advance(Block);
				OutRange = {0, uint32_t(Block)};
				return 0;
			}
			Advance(Moved);
		}
		else if (IsRunning() || bNothingPlays)
		{
			// With a block of 1024 and an offset of 256, Position advances by 768 and the range
			// starts at frame 256 with 768 frames.
			const int64_t Offset = std::min<int64_t>(GetBlockOffset(), Block);
			Advance(Block - Offset);
			OutRange = {uint32_t(Offset), uint32_t(Block - Offset)};
			return 0;
		}
		else if (Moved > 0)
		{
			Advance(Moved);
		}
		OutRange = Span.Range();
		return 0;
	}

	Result TimelineContainer::Reset()
	{
		SoundObject::Reset();
		Playing.clear();
		Pending.clear();
		Queued.clear();
		CurrentIndex = -1;
		bAllCreated = false;
		CreatedCount = 0;
		return Initialize(Reference.Description);
	}

	Result TimelineContainer::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		if (const Result Taken = SoundObject::PropagateStateRequest(Scene, Record); Taken != 0)
		{
			return Taken;
		}
		for (const std::vector<TimelineNode>* List : {&Playing, &Pending})
		{
			for (const TimelineNode& Node : *List)
			{
				// The children receive this object's own Request as it stands after the base call,
				// not the incoming Record.
				Node.Child->PropagateStateRequest(Scene, Request);
			}
		}
		if (Owner)
		{
			Owner->PropagateStateRequest(Scene, Request);
		}
		return 0;
	}

	void TimelineContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		for (const TimelineNode& Node : Playing)
		{
			Node.Child->ApplyAudibility(Record, bReplace);
		}
		if (Owner)
		{
			// The owner is told not to replace, whatever the caller asked for the children.
			Owner->ApplyAudibility(Record, false);
		}
	}

	void TimelineContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (!WillPlayNextBlock())
		{
			return;
		}
		for (const TimelineNode& Node : Playing)
		{
			Node.Child->ActivateOutputBus(Scene, Node.Child);
		}
	}

	bool TimelineContainer::IsWaitingForData() const
	{
		return std::any_of(Playing.begin(), Playing.end(), [](const TimelineNode& Node) { return Node.Child->IsWaitingForData(); });
	}

	// Returns the first match, so items that share a child id all resolve to the earliest one.
	// OutIndex is left alone when nothing matches.
	Result TimelineContainer::FindChildIndex(uint32_t Id, uint32_t& OutIndex) const
	{
		const auto Found =
		    std::find_if(Items.begin(), Items.end(), [Id](const std::shared_ptr<TimelineItem>& Item) { return Item->ChildId == Id; });
		if (Found == Items.end())
		{
			return TimelineResult::NotFound;
		}
		OutIndex = uint32_t(Found - Items.begin());
		return 0;
	}

	// The container links nothing itself but passes the child up to its parent; once the parent is
	// gone this does nothing.
	void TimelineContainer::LinkChildProperties(SoundObject& Child) const
	{
		if (const std::shared_ptr<SoundObject> Above = Parent.lock())
		{
			Above->LinkChildProperties(Child);
		}
	}

	Result TimelineContainer::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = SoundObject::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		const auto* Before = dynamic_cast<const TimelineContainer*>(&Previous);
		if (!Before)
		{
			return 0;
		}
		bAllCreated = Before->bAllCreated;
		CreatedCount = Before->CreatedCount;
		const std::pair<const std::vector<TimelineNode>*, std::vector<TimelineNode>*> Lists[] = {
		    {&Before->Playing, &Playing}, {&Before->Pending, &Pending}, {&Before->Queued, &Queued}};
		for (const auto& [From, To] : Lists)
		{
			for (const TimelineNode& Node : *From)
			{
				uint32_t Index = 0;
				// Items are matched by position: the old node's id gives an index in the old list,
				// and the item at that index here takes over, even if its id differs. A node with
				// no counterpart is left out.
				if (Before->FindChildIndex(Node.ItemId, Index) != 0 || Index >= Items.size())
				{
					continue;
				}
				SoundObjectPtr Child = containers::MakeChild(*this, 
				    Items[Index]->ChildId, containers::ChildContext(Self, IsRunning(), uint64_t(containers::LeadSamples() + BlockFrames())));
				if (!Child)
				{
					return TimelineResult::ChildNotMade;
				}
				LinkChildProperties(*Child);
				Child->InheritPlaybackState(Scene, *Node.Child, Offset);
				// The old start time is kept, so the new child holds the same place on the
				// timeline.
				To->push_back({Items[Index]->ChildId, Node.Start, std::move(Child)});
			}
		}
		CurrentIndex = Before->CurrentIndex;
		return 0;
	}
} // namespace aumbra
