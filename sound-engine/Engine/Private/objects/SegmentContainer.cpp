/*
 * Plays a set of tracks side by side for a number of passes whose starts lie one cue interval
 * apart, so the tail of one pass can overlap the next. Initialize reads the loop count and builds
 * Tracks, without which no pass can be made. Schedule has StartRepetition pick a child per track
 * ahead of time, queues the picks in Segments at NextStart, and flags a pass as started once its
 * start comes within a block. Render steps the started passes, drops the ones that have run out
 * and moves Position. InheritPlaybackState rebuilds another container's queue on this one's own
 * tracks.
 */
#include "objects/SegmentContainer.h"

#include "ContainerSupport.h"
#include "LogSink.h"
#include "MathUtils.h"
#include "ObjectDatabase.h"
#include "objects/SoundObjectFactory.h"
#include "objects/TimelineContainer.h"

#include <algorithm>

namespace aumbra
{
	using containers::BlockFrames;
	using containers::ItemArray;
	using containers::MixRate;
	using containers::ReadName;

	namespace
	{
		// Gives null without a database too, so callers have just one failure to test for.
		ObjectDescriptionPtr FindDescription(uint32_t Id)
		{
			return GObjectDatabase ? GObjectDatabase.Get()->GetSoundObjectDescription(Id) : nullptr;
		}

		// The timeline items of a picked description: null without the list, else the array (maybe empty).
		const PropertyArray* TimelineItemsOf(const ObjectDescription& Description)
		{
			return ItemArray(containers::SettingsMap(&Description), Key::Segments);
		}
	} // namespace

	// A track qualifies when at least one of its children has a non-empty timeline list. Children
	// without a readable id or a description simply don't count, and a track that has no
	// description or child list is rejected.
	bool SegmentContainer::IsQualifyingTrack(uint32_t TrackId)
	{
		const ObjectDescriptionPtr Track = FindDescription(TrackId);
		const PropertyArray* Children = Track ? ItemArray(containers::SettingsMap(Track.get()), Key::Children) : nullptr;
		if (!Children)
		{
			return false;
		}
		return std::any_of(Children->begin(), Children->end(),
		                   [](const PropertyValuePtr& Item)
		                   {
			                   uint32_t Id = 0;
			                   const ObjectDescriptionPtr Child =
			                       Item && ReadName(Item->FindChild(Key::Id), Id) ? FindDescription(Id) : nullptr;
			                   const PropertyArray* Items = Child ? TimelineItemsOf(*Child) : nullptr;
			                   return Items && !Items->empty();
		                   });
	}

	void SegmentContainer::OnDescriptionChanged()
	{
		ReadTempoGrid();
		SoundObject::OnDescriptionChanged();
	}

	Result SegmentContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (const Result Made = SoundObject::Initialize(Description); Made != 0)
		{
			return Made;
		}
		// A description without a readable loop count plays once.
		int32_t Count = 1;
		if (GetLoopCount(Count) != 0)
		{
			Count = 1;
		}
		// Every negative count repeats without end.
		LoopCount = Count < 0 ? -1 : Count;
		// Remaining counts the passes still to be queued. It stays at -1 for an endless segment,
		// because Schedule decrements only positive values.
		Remaining = LoopCount;
		// A count of zero finishes the object here, before any track is made.
		if (LoopCount == 0)
		{
			MarkFinished();
			return SoundObjectResult::Finished;
		}
		return CreateTracks();
	}

	// Builds Tracks from the settings list. A malformed entry or a track that can't be made as a
	// SelectContainer fails the whole call and leaves Tracks empty, while a track with nothing to
	// play is skipped. Having no track left over is an error as well.
	Result SegmentContainer::CreateTracks()
	{
		Tracks.clear();
		const PropertyValue* Settings = containers::SettingsMap(Reference.Description.get());
		if (!Settings)
		{
			return SegmentResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::Tracks);
		if (!Items)
		{
			return SegmentResult::BadTracks;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			uint32_t Id = 0;
			if (!Item || !ReadName(Item->FindChild(Key::Id), Id))
			{
				Tracks.clear();
				return SegmentResult::BadTracks;
			}
			if (!IsQualifyingTrack(Id))
			{
				// Skipping closes the gap: if the second of three listed tracks doesn't qualify,
				// Tracks[1] is the third one. Code that pairs tracks by index counts qualifying
				// tracks only.
				continue;
			}
			auto Track = std::dynamic_pointer_cast<SelectContainer>(containers::MakeChild(*this, Id, containers::ChildContext(Self, false)));
			if (!Track)
			{
				Tracks.clear();
				return SegmentResult::BadTracks;
			}
			Tracks.push_back(std::move(Track));
		}
		return Tracks.empty() ? SegmentResult::BadTracks : 0;
	}

	Result SegmentContainer::GetEntryCue(uint32_t Rate, int64_t& Out)
	{
		if (!Reference.Description)
		{
			return SoundObjectResult::NoDescription;
		}
		// A segment without an entry cue enters at its start.
		if (GetCuePosition(*Reference.Description, Key::CueEntry, Rate, Out) != 0)
		{
			Out = 0;
		}
		return 0;
	}

	// Unlike the entry cue, a missing exit cue is reported as a failure; GetTailLength and
	// CueInterval both depend on that to tell it from a cue at 0.
	Result SegmentContainer::GetExitCue(uint32_t Rate, int64_t& Out)
	{
		if (!Reference.Description)
		{
			return SoundObjectResult::NoDescription;
		}
		return GetCuePosition(*Reference.Description, Key::CueExit, Rate, Out);
	}

	// The tail is what sounds after the exit cue: 5 s at 48000 Hz with the exit at 216000 gives
	// 240000 - 216000 = 24000 samples. Without an exit cue the tail is 0, but a missing duration
	// is an error in either case.
	Result SegmentContainer::GetTailLength(uint32_t Rate, int64_t& Out)
	{
		float Duration = 0.0f;
		if (GetNumberSetting(Key::ItemLength, Duration) != 0)
		{
			return SegmentResult::NoDuration;
		}
		int64_t Exit = 0;
		if (GetExitCue(Rate, Exit) != 0)
		{
			Out = 0;
			return 0;
		}
		Out = containers::SecondsToSamples(Duration, Rate) - Exit;
		return 0;
	}

	bool SegmentContainer::CueInterval(int64_t& Out)
	{
		int64_t Entry = 0;
		int64_t Exit = 0;
		if (GetExitCue(MixRate(), Exit) != 0)
		{
			return false;
		}
		// The result needs no check: the exit cue was found, so there is a description, and a
		// missing entry cue then reads as 0. An entry at 24000 and an exit at 216000 give an
		// interval of 192000.
		GetEntryCue(MixRate(), Entry);
		Out = int32_t(Exit - Entry);
		return true;
	}

	// Queues one pass at NextStart, with a freshly picked child for each track. Moving NextStart
	// and counting the pass are left to Schedule.
	Result SegmentContainer::StartRepetition(SoundScene& Scene)
	{
		if (Tracks.empty())
		{
			return SegmentResult::NothingStarted;
		}
		const int64_t Block = BlockFrames();
		// Where inside a block the pass begins. With blocks of 1024, NextStart 5000 and no block
		// offset of its own, that is 5000 % 1024 = 904.
		const int64_t Offset = (NextStart + GetBlockOffset()) % Block;
		auto Instances = std::make_shared<std::vector<SoundObjectPtr>>();
		int32_t EmptyPicks = 0;
		for (const std::shared_ptr<SelectContainer>& Track : Tracks)
		{
			uint32_t Id = 0;
			Result Code = Track->PickChild(Scene, Id);
			if (Code == 0)
			{
				const ObjectDescriptionPtr Picked = FindDescription(Id);
				const PropertyArray* Items = Picked ? TimelineItemsOf(*Picked) : nullptr;
				if (!Items)
				{
					Code = SoundObjectResult::NoDescription;
				}
				else if (Items->empty())
				{
					Code = SelectResult::NothingToPick;
				}
				else if (SoundObjectPtr Made = containers::MakeChild(*this, Id, containers::ChildContext(Track, IsRunning())))
				{
					// Only a timeline takes an owner; any other pick plays without one.
					if (auto* Timeline = dynamic_cast<TimelineContainer*>(Made.get()))
					{
						Timeline->SetOwner(Track);
					}
					Made->SetBlockOffset(Offset);
					Instances->push_back(std::move(Made));
				}
				else
				{
					Code = SegmentResult::InstanceNotMade;
				}
			}
			// An empty pick just leaves its track silent for this pass. Any other failure ends the
			// loop, yet the instances made before it are still queued and the call succeeds.
			if (Code == SelectResult::NothingToPick)
			{
				++EmptyPicks;
			}
			else if (Code != 0)
			{
				break;
			}
		}
		if (Instances->empty())
		{
			// Schedule treats the two codes differently: OnlyEmptyTimelines counts as a silent
			// pass and time goes on, while NothingStarted finishes the container.
			return EmptyPicks > 0 ? SegmentResult::OnlyEmptyTimelines : SegmentResult::NothingStarted;
		}
		auto Made = std::make_shared<Segment>();
		Made->Instances = std::move(Instances);
		Made->Start = NextStart;
		Segments.push_back(std::move(Made));
		RepetitionStarts.push_back(NextStart);
		return 0;
	}

	Result SegmentContainer::Schedule(SoundScene& Scene)
	{
		const int64_t Block = BlockFrames();
		// Creates the next pass early enough for its instances to get ready. With NextStart 48000,
		// a lead of 4800 and blocks of 1024, this holds from Position 42177 on. A call queues at
		// most one pass.
		if (Remaining != 0 && Position > NextStart - containers::LeadSamples() - Block)
		{
			bCreationFailed = false;
			const Result Started = StartRepetition(Scene);
			if (Started == SegmentResult::OnlyEmptyTimelines)
			{
				bCreationFailed = true;
			}
			else if (Started != 0)
			{
				MarkFinished();
				return Started;
			}
			if (Remaining > 0)
			{
				--Remaining;
			}
			int64_t Interval = 0;
			// The next pass starts one interval after this one, not after its full duration, which
			// is what lets the tail overlap.
			if (CueInterval(Interval) && Interval > 0)
			{
				NextStart += Interval;
			}
			else
			{
				// Without a positive cue interval every update would start another pass: the running one plays out.
				Remaining = 0;
				if (!bNoIntervalLogged)
				{
					bNoIntervalLogged = true;
					LogEngineError("SegmentContainer::Schedule", __LINE__,
					               "segment 0x%08x has no exit cue after its entry cue; it plays one pass", Reference.DescriptionId);
				}
			}
		}
		const auto Waiting =
		    std::find_if(Segments.begin(), Segments.end(), [](const std::shared_ptr<Segment>& Each) { return !Each->bStarted; });
		// True once the start lies before the end of the block that begins at Position: for a
		// start of 5000 and blocks of 1024, from Position 3977 on. Only the first waiting pass is
		// looked at in a call.
		if (Waiting != Segments.end() && Position > (*Waiting)->Start - Block)
		{
			(*Waiting)->bStarted = true;
			// Position still stands where it was last set, so the new instances are moved to that
			// position too. The first one that refuses ends the loop without failing Schedule.
			if (uint64_t(Position) == LastSetPosition)
			{
				for (const SoundObjectPtr& Instance : *(*Waiting)->Instances)
				{
					if (Instance->SetPosition(Position) != 0)
					{
						break;
					}
				}
			}
		}
		return 0;
	}

	// Visits waiting passes as well as started ones, so requests and preparation reach instances
	// before they sound. Visit must not add or remove segments or instances, since that would
	// invalidate the running iterators.
	void SegmentContainer::ForEachInstance(const std::function<void(const SoundObjectPtr&)>& Visit) const
	{
		for (const std::shared_ptr<Segment>& Each : Segments)
		{
			for (const SoundObjectPtr& Instance : *Each->Instances)
			{
				Visit(Instance);
			}
		}
	}

	Result SegmentContainer::Prepare(SoundScene& Scene)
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
		// Results of single instances are ignored; only a failure of the base step finishes the
		// container.
		ForEachInstance([&](const SoundObjectPtr& Instance) { Instance->Prepare(Scene); });
		return 0;
	}

	Result SegmentContainer::Update(SoundScene& Scene)
	{
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		ForEachInstance(
		    [&](const SoundObjectPtr& Instance)
		    {
			    // The request goes in before the instance's own update, so that update already
			    // works with it.
			    Instance->PropagateStateRequest(Scene, Request);
			    Instance->Update(Scene);
		    });
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			MarkFinished();
			return Updated;
		}
		// Retried on each update until the length is known; -1 stands for endless.
		if (!IsLengthKnown())
		{
			float Duration = 0.0f;
			int64_t Interval = 0;
			if (LoopCount < 0)
			{
				SetKnownLength(-1);
			}
			else if (LoopCount == 0)
			{
				SetKnownLength(0);
			}
			else if (GetNumberSetting(Key::ItemLength, Duration) == 0 && CueInterval(Interval))
			{
				// The last pass plays in full and each earlier one adds an interval: 240000
				// samples, three passes and an interval of 192000 give 240000 + 2 * 192000 =
				// 624000.
				SetKnownLength(containers::SecondsToSamples(Duration, MixRate()) + int64_t(LoopCount - 1) * Interval);
			}
		}
		if (!IsStarted() && !IsRunning())
		{
			bWaiting = IsWaitingForData();
		}
		return 0;
	}

	Result SegmentContainer::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		// Set first so that the early returns below report an empty range.
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		if (!IsRunning() && bWaiting)
		{
			return SegmentResult::NotStarted;
		}
		const int64_t Block = BlockFrames();
		if (Result Started = 0; !StartContainerBlock(Gain, uint32_t(Block), Started))
		{
			return Started;
		}
		containers::ChildSpan Span;
		// Stops at the first pass that hasn't started. Index moves on only when nothing was
		// erased, because erasing shifts the next pass into the same place.
		for (size_t Index = 0; Index < Segments.size() && Segments[Index]->bStarted;)
		{
			std::vector<SoundObjectPtr>& Instances = *Segments[Index]->Instances;
			containers::StepChildren(Scene, Instances, GainEnvelope, Span);
			if (Instances.empty())
			{
				Segments[Index]->bFinished = true;
				Segments.erase(Segments.begin() + std::ptrdiff_t(Index));
			}
			else
			{
				++Index;
			}
		}
		// An empty queue alone isn't the end: with passes remaining, Schedule can still add one.
		if (Segments.empty() && Remaining == 0)
		{
			MarkFinished();
		}
		const int64_t Moved = Span.Span();
		if (IsStarted())
		{
			// Once started, the clock runs by whole blocks even when the children yield less,
			// which keeps it going through gaps between passes. Only a move that lands exactly on
			// Length is reported as a shorter, final range.
			if (Position + Moved == Length)
			{
				Advance(Moved);
				OutRange = Span.Range();
			}
			else
			{
				Advance(Block);
				OutRange = {0, uint32_t(Block)};
			}
		}
		else if (Moved > 0)
		{
			Advance(Moved);
			// Before the start, the clock moves just as far as the children did.
			OutRange = Span.Range();
		}
		else if (!Segments.empty() || !bCreationFailed)
		{
			// Instances are still pending or no silent pass was recorded, so Position holds still
			// and the beginning isn't lost.
			OutRange = Span.Range();
		}
		else
		{
			// The pass had only empty timelines. Time has to move by a block here, or Position
			// would never reach the next pass.
			Advance(Block);
			OutRange = {0, uint32_t(Block)};
		}
		return 0;
	}

	// Lets the started passes play out, drops those still waiting and allows no new ones. With
	// nothing started, the container finishes at once.
	Result SegmentContainer::ExitLoop()
	{
		Segments.erase(std::remove_if(Segments.begin(), Segments.end(),
		                              [](const std::shared_ptr<Segment>& Each) { return !Each->bStarted; }),
		               Segments.end());
		Remaining = 0;
		if (Segments.empty())
		{
			MarkFinished();
		}
		return 0;
	}

	Result SegmentContainer::Reset()
	{
		SoundObject::Reset();
		Segments.clear();
		Tracks.clear();
		RepetitionStarts.clear();
		Remaining = 0;
		NextStart = 0;
		// Initialize sets Remaining again from the description and rebuilds Tracks, so the old
		// state has to be cleared before it.
		return Initialize(Reference.Description);
	}

	Result SegmentContainer::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		if (const Result Taken = SoundObject::PropagateStateRequest(Scene, Record); Taken != 0)
		{
			return Taken;
		}
		// Instances get the container's own Request as it stands after the base call, not Record.
		ForEachInstance([&](const SoundObjectPtr& Instance) { Instance->PropagateStateRequest(Scene, Request); });
		return 0;
	}

	void SegmentContainer::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		SoundObject::ApplyAudibility(Record, bReplace);
		ForEachInstance([&](const SoundObjectPtr& Instance) { Instance->ApplyAudibility(Record, bReplace); });
	}

	void SegmentContainer::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>&)
	{
		if (!WillPlayNextBlock())
		{
			return;
		}
		for (const std::shared_ptr<Segment>& Each : Segments)
		{
			// Waiting passes are left out, as they don't sound yet.
			if (Each->bStarted)
			{
				for (const SoundObjectPtr& Instance : *Each->Instances)
				{
					Instance->ActivateOutputBus(Scene, Instance);
				}
			}
		}
	}

	// Only the front pass counts, and one waiting instance in it is enough. Update stores the
	// answer in bWaiting, which holds back Render until the container runs.
	bool SegmentContainer::IsWaitingForData() const
	{
		if (Segments.empty())
		{
			return false;
		}
		const std::vector<SoundObjectPtr>& First = *Segments.front()->Instances;
		return std::any_of(First.begin(), First.end(), [](const SoundObjectPtr& Instance) { return Instance->IsWaitingForData(); });
	}

	Result SegmentContainer::SeekToGridPosition(uint32_t Rate, uint32_t Index, int64_t& Out)
	{
		int64_t At = 0;
		if (const Result Found = GetGridPosition(Index, Rate, At); Found != 0)
		{
			return Found;
		}
		if (const Result Placed = SetPosition(At); Placed != 0)
		{
			return Placed;
		}
		// Out is written only after both the lookup and the move have succeeded.
		Out = At;
		return 0;
	}

	// Rebuilds one pass of Previous on this container's tracks. Instances are matched by place,
	// not by id: one that came from child 2 of track 1 is replaced by child 2 of track 1 here,
	// whatever its id. Tracks must therefore be built already.
	Result SegmentContainer::CloneSegment(SoundScene& Scene, const SegmentContainer& Previous, const Segment& From, int64_t Offset)
	{
		auto Instances = std::make_shared<std::vector<SoundObjectPtr>>();
		const int64_t Block = BlockFrames();
		for (const SoundObjectPtr& Before : *From.Instances)
		{
			// The previous instance's track is the one it was made under.
			const auto Owner = std::find_if(Previous.Tracks.begin(), Previous.Tracks.end(),
			                                [&](const std::shared_ptr<SelectContainer>& Track)
			                                { return Before->GetParentReference().lock() == Track; });
			if (Owner == Previous.Tracks.end())
			{
				return SegmentResult::TracksDiffer;
			}
			const size_t TrackIndex = size_t(Owner - Previous.Tracks.begin());
			if (TrackIndex >= Tracks.size())
			{
				return SegmentResult::TracksDiffer;
			}
			uint32_t ChildIndex = 0;
			uint32_t Id = 0;
			if (const Result Found = (*Owner)->GetChildIndex(Before->GetDescriptionRef().DescriptionId, ChildIndex); Found != 0)
			{
				return Found;
			}
			if (const Result Found = Tracks[TrackIndex]->GetChildIdAt(ChildIndex, Id); Found != 0)
			{
				return Found;
			}
			SoundObjectPtr Made = containers::MakeChild(*this, Id, containers::ChildContext(Tracks[TrackIndex], IsRunning()));
			if (!Made)
			{
				// Instances made so far are kept; only a pass with none at all fails.
				break;
			}
			if (auto* Timeline = dynamic_cast<TimelineContainer*>(Made.get()))
			{
				Timeline->SetOwner(Tracks[TrackIndex]);
			}
			Made->InheritPlaybackState(Scene, *Before, Offset);
			// The sum can be negative, and % keeps the sign, so the block is added before the
			// second %. With blocks of 1024, -300 becomes -300 + 1024 = 724.
			Made->SetBlockOffset(((From.Start + Offset + Made->GetPosition()) % Block + Block) % Block);
			Instances->push_back(std::move(Made));
		}
		if (Instances->empty())
		{
			return SegmentResult::NothingStarted;
		}
		auto Made = std::make_shared<Segment>();
		Made->Instances = std::move(Instances);
		Made->Start = From.Start;
		Segments.push_back(std::move(Made));
		return 0;
	}

	Result SegmentContainer::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = SoundObject::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		const auto* Before = dynamic_cast<const SegmentContainer*>(&Previous);
		if (!Before)
		{
			// A predecessor of another type has no passes to hand over; the base state is enough.
			return 0;
		}
		for (size_t Index = 0; Index < Tracks.size(); ++Index)
		{
			// Previous may have more tracks than this container, but not fewer. An extra one
			// matters only if a queued instance belongs to it, which CloneSegment rejects.
			if (Index >= Before->Tracks.size())
			{
				return SegmentResult::TracksDiffer;
			}
			if (const Result Taken = Tracks[Index]->InheritPlaybackState(Scene, *Before->Tracks[Index], Offset); Taken != 0)
			{
				return Taken;
			}
		}
		for (const std::shared_ptr<Segment>& Each : Before->Segments)
		{
			if (const Result Cloned = CloneSegment(Scene, *Before, *Each, Offset); Cloned != 0)
			{
				return Cloned;
			}
		}
		// The counters are taken over last, so a failure above leaves this container's own values
		// in place, though passes cloned by then stay queued.
		LoopCount = Before->LoopCount;
		Remaining = Before->Remaining;
		NextStart = Before->NextStart;
		bWaiting = Before->bWaiting;
		bCreationFailed = Before->bCreationFailed;
		return 0;
	}
} // namespace aumbra
