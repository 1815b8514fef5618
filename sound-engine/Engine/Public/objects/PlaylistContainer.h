#pragma once

// Playlists: children played one after another in the order a selector serves, for a number of passes. Items
// join cue to cue, back to back (a positive gap puts a silent item between them), on a fixed schedule spaced by
// the gap, or crossfade over the gap with one of the four fade shapes. Items are made ahead and move through
// three queues (created, queued, playing) so that each starts on its computed sample: an item's start is its
// predecessor's start plus that one's end plus its end adjustment (minus the crossfade, plus nothing for a silence
// item, the tail and entry cue between cues).
//
// The step-scheduled variant makes one item at a time, just in time, through a ten-step machine instead of
// keeping a queue of items made ahead.

#include "control/PlaylistSelector.h"
#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace PlaylistResult
	{
		inline constexpr Result NotFound = 0x80000000;
		inline constexpr Result NoMemory = 0x80000005;
		inline constexpr Result BadArgument = 0x8000000a;
		inline constexpr Result NoDescription = 0x80080001;
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NotAnArray = 0x80080003;
		inline constexpr Result PicksUsedUp = 0x80080003;
		inline constexpr Result ChildNotMade = 0x8008000d;
		inline constexpr Result LengthUnknown = 0x80080016;
		inline constexpr Result NoGridSeek = 0x80080019;
		inline constexpr Result QueueEmpty = 0x8008001d;
		inline constexpr Result NoEntryCue = 0x80080024;
		inline constexpr Result NoSelector = 0x80080042;
		inline constexpr Result NoItem = 0x80080044;
	} // namespace PlaylistResult

	// The silent item of a playlist: it keeps time over its length and writes nothing.
	class PlaylistSilence : public SoundObject
	{
	public:
		explicit PlaylistSilence(int64_t Samples);
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<PlaylistSilence>; }
		// It has no description to refresh.
		void RefreshDescription(uint32_t) override {}
		Result Update(SoundScene& Scene) override;
		Result Stop(const FadeRequest& Request) override;
		bool IsFinished() const override;
		Result Reset() override;
		Result GetExitCue(uint32_t Rate, int64_t& Out) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}

	private:
		int64_t Samples = 0;
	};

	std::shared_ptr<PlaylistSilence> CreatePlaylistSilence(int64_t Samples, const SoundObjectCreationContext& Context);

	struct PlaylistItem
	{
		// The child's description id; 0 for a silence item of the step-scheduled variant.
		uint32_t Id = 0;
		int64_t Start = 0;
		bool bStartKnown = false;
		// The drawn gap: positive is silence after the item, negative a crossfade into the next one.
		int32_t Overlap = 0;
		// Added to the item's start and end to give the next item's start; the overlap until computed.
		int64_t EndAdjust = 0;
		bool bEndAdjustKnown = false;
		SoundObjectPtr Object;
		int32_t Pass = 0;
		bool bFirstOfPass = false;
		bool bLastOfPass = false;
		bool bSilence = false;
	};

	using PlaylistItemPtr = std::shared_ptr<PlaylistItem>;

	class PlaylistContainer : public SoundObject
	{
	public:
		~PlaylistContainer() override;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<PlaylistContainer>; }

		void OnDescriptionChanged() override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result ExitLoop() override;
		Result ForwardExitLoop() override;
		float GetReadAheadSeconds() const override;
		Result Reset() override;
		Result GetNextGridLine(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result GetNextSyncPoint(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result GetNextExitCue(uint32_t Rate, int64_t Minimum, int64_t& Out) override;
		Result ForwardGetNextExitCue(uint32_t Rate, int64_t Minimum, int64_t& Out) override;
		Result GetGridUnitLength(uint32_t Rate, double& Out) const override;
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override;
		Result GetExitCue(uint32_t Rate, int64_t& Out) override;
		Result GetTailLength(uint32_t Rate, int64_t& Out) override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		bool IsWaitingForData() const override;
		Result SeekToGridPosition(uint32_t Rate, uint32_t Index, int64_t& Out) override;
		Result FindChildIndex(uint32_t Id, uint32_t& OutIndex) const override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}
		Result GetLoopCount(int32_t& Out) const override;
		// The queue logic of each update.
		Result Schedule(SoundScene& Scene) override;

		virtual Result ChildIdAtIndex(uint32_t Index, uint32_t& OutId) const;
		virtual Result FillQueue(SoundScene& Scene);
		virtual Result ReadItems();
		virtual bool IsDrained() const;
		virtual bool NeedsMoreItems() const;
		virtual void TrackPassEnd();

		// Whether the join mode is one of the table's; with any other value no item is ever admitted.
		static bool IsKnownJoinMode(uint32_t Mode);

		const std::vector<uint32_t>& GetItemIds() const { return Items; }
		const std::vector<PlaylistItemPtr>& GetPlaying() const { return Playing; }
		const std::vector<PlaylistItemPtr>& GetQueued() const { return Queued; }
		const std::vector<PlaylistItemPtr>& GetCreated() const { return Created; }
		const PlaylistSelectorPtr& GetSelector() const { return Selector; }
		PlaylistItemPtr GetPassEndItem() const { return PassEndItem.lock(); }
		int32_t GetPassesLeft() const { return PassesLeft; }
		int32_t GetPassCounter() const { return PassCounter; }
		int32_t GetCreatedCount() const { return CreatedCount; }
		uint32_t GetJoinMode() const { return JoinMode; }

	protected:
		// The item now heard: the only playing one, else the first still before its exit cue.
		PlaylistItemPtr CurrentItem() const;
		Result EnsureSelector(SoundScene& Scene, PlaylistSelector*& Out);
		bool IsItemAllowed(SoundScene& Scene, uint32_t Id) const;
		// The gap of a new item in samples: negated for crossfades, 0 between cues.
		int32_t DrawGap() const;
		bool IsCrossfade() const;
		// Appends to created, counting items and passes.
		void AppendCreated(const PlaylistItemPtr& Item);
		int32_t ItemsPerPass(bool bFirst) const;
		SoundObjectPtr MakeItemChild(uint32_t Id, uint64_t LeadSamples);
		// The end adjustment of Item given its successor.
		Result ComputeEndAdjust(PlaylistItem& Item, const PlaylistItem* Successor) const;
		// A start from a predecessor that knows its start, end and end adjustment.
		static void StartAfter(const PlaylistItem& Predecessor, PlaylistItem& Item);
		// Created to queued: the head moves 0.1 s and one block before its start.
		bool MoveCreatedHead();
		bool CreatedHeadIsDue() const;
		// Queued to playing, with the mode's crossfade.
		bool MoveQueuedHead();
		void UpdateEndPosition();
		template <typename Visit>
		void ForEachItem(Visit&& Each) const
		{
			for (const std::vector<PlaylistItemPtr>* List : {&Playing, &Queued, &Created})
			{
				for (const PlaylistItemPtr& Item : *List)
				{
					Each(Item);
				}
			}
		}

		std::vector<uint32_t> Items;
		PlaylistSelectorPtr Selector;
		std::vector<PlaylistItemPtr> Playing;
		std::vector<PlaylistItemPtr> Queued;
		std::vector<PlaylistItemPtr> Created;
		std::weak_ptr<PlaylistItem> FirstItem;
		std::weak_ptr<PlaylistItem> PassEndItem;
		int32_t QueueTarget = 0;
		int32_t PassCounter = 0;
		int32_t ItemsLeftInPass = 0;
		int32_t PassesLeft = -1;
		bool bFirstOfPassPending = true;
		int32_t CreatedCount = 0;
		int64_t ScheduleEnd = 0;
		int64_t EntryCue = 0;
		bool bEntryCueCached = false;
		uint32_t JoinMode = 0;
		uint32_t RepeatMode = 0;
		uint32_t Scope = 0;
		uint32_t OrderMode = 0;
		float Gap = 0.0f;
		float GapRandomMin = 0.0f;
		float GapRandomMax = 0.0f;
	};

	// The playlist that picks and makes its next item only when that item's start is known and near.
	class PlaylistContainerVariant : public PlaylistContainer
	{
	public:
		~PlaylistContainerVariant() override;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<PlaylistContainerVariant>; }
		Result Reset() override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result Schedule(SoundScene& Scene) override;
		Result FillQueue(SoundScene& Scene) override;

		int32_t GetStep() const { return Step; }
		const PlaylistItemPtr& GetPending() const { return Pending; }

	private:
		// One step of the machine; it writes the next step number.
		Result RunStep(SoundScene& Scene, int32_t& Next);
		Result MakePending();
		Result AdmitPending(SoundScene& Scene);
		PlaylistItemPtr NewestQueuedOrPlaying() const;

		PlaylistItemPtr Pending;
		int32_t Step = 0;
	};
} // namespace aumbra
