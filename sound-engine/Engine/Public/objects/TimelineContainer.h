#pragma once

// A container that places its items on a time line: each item names a child and a start in seconds. Children are
// made ahead of time, moved to pending 0.1 s and one block before their start, and started sample-exactly through
// their offset inside the block their start falls in; an item that starts while the previous one still plays
// crossfades with it over the overlap along a quarter sine. A timeline picked by a segment's track has that
// track as its owner, which publishes the properties its children inherit and is stepped first.

#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace TimelineResult
	{
		inline constexpr Result NotFound = 0x80000000;
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NotAnArray = 0x80080003;
		inline constexpr Result NoItems = 0x8008000b;
		inline constexpr Result ChildNotMade = 0x8008000d;
	} // namespace TimelineResult

	struct TimelineItem
	{
		uint32_t ChildId = 0;
		float StartSeconds = 0.0f;
	};

	struct TimelineNode
	{
		uint32_t ItemId = 0;
		int64_t Start = 0;
		SoundObjectPtr Child;
	};

	class TimelineContainer : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<TimelineContainer>; }

		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result Reset() override;
		Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		bool IsWaitingForData() const override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result FindChildIndex(uint32_t Id, uint32_t& OutIndex) const override;
		// Handed to the parent: the timeline's children inherit what the timeline's parent links.
		void LinkChildProperties(SoundObject& Child) const override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}
		Result Schedule(SoundScene& Scene) override;

		virtual Result FillQueue();
		virtual Result LoadItems();
		void SetOwner(SoundObjectPtr NewOwner) { Owner = std::move(NewOwner); }

		const SoundObjectPtr& GetOwner() const { return Owner; }
		const std::vector<std::shared_ptr<TimelineItem>>& GetItems() const { return Items; }
		const std::vector<TimelineNode>& GetPlaying() const { return Playing; }
		const std::vector<TimelineNode>& GetPending() const { return Pending; }
		const std::vector<TimelineNode>& GetQueued() const { return Queued; }
		bool IsAllCreated() const { return bAllCreated; }

	private:
		void CrossfadeIntoPlaying(const TimelineNode& Next);

		std::vector<std::shared_ptr<TimelineItem>> Items;
		std::vector<TimelineNode> Playing;
		std::vector<TimelineNode> Pending;
		std::vector<TimelineNode> Queued;
		SoundObjectPtr Owner;
		int32_t CurrentIndex = -1;
		int32_t QueueLimit = 1;
		bool bAllCreated = false;
		int32_t CreatedCount = 0;
	};
} // namespace aumbra
