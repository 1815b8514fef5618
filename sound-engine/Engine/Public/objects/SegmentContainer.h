#pragma once

// A musical segment: a stretch between an entry and an exit cue that repeats a number of times. Its tracks are
// select containers of timelines; for every repetition each track picks one timeline, made 0.1 s and one block
// ahead of the repetition's start and started sample-exactly on the cue interval, so that every pass may sound
// different. A pass's tail after the exit cue overlaps the next pass.

#include "objects/SelectContainers.h"
#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace SegmentResult
	{
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NotStarted = 0x80080022;
		inline constexpr Result BadTracks = 0x8008002d;
		inline constexpr Result OnlyEmptyTimelines = 0x80080030;
		inline constexpr Result TracksDiffer = 0x80080031;
		inline constexpr Result NothingStarted = 0x80080032;
		inline constexpr Result InstanceNotMade = 0x8008000c;
		inline constexpr Result NoDuration = 0x80030008;
	} // namespace SegmentResult

	struct Segment
	{
		std::shared_ptr<std::vector<SoundObjectPtr>> Instances;
		int64_t Start = 0;
		bool bStarted = false;
		bool bFinished = false;
	};

	class SegmentContainer : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<SegmentContainer>; }

		void OnDescriptionChanged() override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result ExitLoop() override;
		Result Reset() override;
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override;
		Result GetExitCue(uint32_t Rate, int64_t& Out) override;
		Result GetTailLength(uint32_t Rate, int64_t& Out) override;
		Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		bool IsWaitingForData() const override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result SeekToGridPosition(uint32_t Rate, uint32_t Index, int64_t& Out) override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}
		Result GetLoopCount(int32_t& Out) const override { return GetLoopCountWithExtra(Out); }
		Result Schedule(SoundScene& Scene) override;

		// Whether a track item's description is a select container with at least one timeline that has items.
		static bool IsQualifyingTrack(uint32_t TrackId);

		const std::vector<std::shared_ptr<Segment>>& GetSegments() const { return Segments; }
		const std::vector<std::shared_ptr<SelectContainer>>& GetTracks() const { return Tracks; }
		int32_t GetLoopCountValue() const { return LoopCount; }
		int32_t GetRemaining() const { return Remaining; }
		int64_t GetNextStart() const { return NextStart; }
		// Every repetition start so far, in order.
		const std::vector<int64_t>& GetRepetitionStarts() const { return RepetitionStarts; }

	private:
		Result CreateTracks();
		Result StartRepetition(SoundScene& Scene);
		// Exit cue minus entry cue at the mixing rate; false when the exit cue is unknown.
		bool CueInterval(int64_t& Out);
		Result CloneSegment(SoundScene& Scene, const SegmentContainer& Previous, const Segment& From, int64_t Offset);
		void ForEachInstance(const std::function<void(const SoundObjectPtr&)>& Visit) const;

		std::vector<std::shared_ptr<Segment>> Segments;
		std::vector<std::shared_ptr<SelectContainer>> Tracks;
		int32_t LoopCount = 1;
		int32_t Remaining = 1;
		int64_t NextStart = 0;
		bool bWaiting = true;
		bool bCreationFailed = false;
		bool bNoIntervalLogged = false;
		std::vector<int64_t> RepetitionStarts;
	};
} // namespace aumbra
