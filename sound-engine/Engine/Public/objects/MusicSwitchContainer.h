#pragma once

// The game's music: one child at a time, chosen by switches on the emitter. A change of the switches moves from
// the playing child (the source) to the chosen one (the destination) through a transition rule: the change waits
// for a sync point on the source's grid (beat, bar or cue), the source fades out, the destination fades in (maybe
// early so that its lead-in ends on the sync point, or in step with the source when both share their content), and
// an optional transition object plays between them. Every figure is a sample count at the mixing rate, and the work
// happens in Schedule, on the update thread, with frames-per-update granularity.

#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace aumbra
{
	class MusicSwitchContainer;

	namespace MusicSwitchResult
	{
		inline constexpr Result OwnerGone = 0x8008000c;
		inline constexpr Result NoChildIndex = 0x8008000c;
		inline constexpr Result ChildNotRemade = 0x8008000d;
		inline constexpr Result TransitionChildNotMade = 0x80000005;
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NoBarDuration = 0x80080019;
		inline constexpr Result NoChildAtIndex = 0x80080023;
		inline constexpr Result NoEntries = 0x8008002b;
		inline constexpr Result NoSwitchList = 0x8008002c;
		inline constexpr Result NoPair = 0x80080035;
		inline constexpr Result NoRule = 0x80080038;
		inline constexpr Result NoRules = 0x80080039;
		inline constexpr Result ChildNotMade = 0x8008003a;
		inline constexpr Result NoCurrentChild = 0x8008003c;
		inline constexpr Result Waiting = 0x8008003e;
	} // namespace MusicSwitchResult

	// How one change goes, read from a rule of the description; seconds become samples at the mixing rate.
	struct MusicTransitionRule
	{
		uint32_t ExitKind;
		bool bContentChecked = false;
		bool bUseExitLoop = false;
		float SourceFadeOut = 0.0f;
		float SourceFadeOffset = 0.0f;
		uint32_t SourceFadeCurve;
		uint32_t EntryKind;
		bool bDestLeadIn = false;
		float DestFadeIn = 0.0f;
		float DestFadeOffset = 0.0f;
		uint32_t DestFadeCurve;
		int64_t DestEntryCue = 0;
		bool bDestEntryMeasured = false;
		bool bHasTransitionObject = false;
		uint32_t ObjectId = 0;
		uint32_t ObjectKind;
		float ObjectOffset = 0.0f;
		bool bObjectLeadIn = false;
		bool bObjectPlayTail = false;
		int64_t ObjectEntryCue = 0;
		bool bObjectEntryMeasured = false;
		bool bObjectSpanMeasured = false;
		float ObjectFadeIn = 0.0f;
		float ObjectFadeInOffset = 0.0f;
		uint32_t ObjectFadeInCurve;
		float ObjectFadeOut = 0.0f;
		float ObjectFadeOutOffset = 0.0f;
		uint32_t ObjectFadeOutCurve;

		MusicTransitionRule();
	};

	// A child of the container, or a transition object, with the timing of its start and stop.
	struct TransitionObject
	{
		uint32_t ChildId = 0;
		SoundObjectPtr Child;
		uint32_t IsTransitionObject = 0;
		// 0 made, 1 playing, 2 stop scheduled, 3 stop issued.
		int32_t State = 0;
		// Start delay from the sync point.
		int32_t Delay = 0;
		int64_t FirstFrame = -1;
		int64_t StopTime = 0;
		bool bExitPending = false;
		int64_t ExitTime = -1;
		uint32_t FadeCurve = 0;
		int32_t FadeLength = 0;
		int32_t StopOffsetInUpdate = 0;
		int32_t FadeOffset = 0;
		bool bLeadIn = false;
		bool bPlayTail = false;
	};

	using TransitionObjectPtr = std::shared_ptr<TransitionObject>;

	// The change in progress.
	struct TransitionState
	{
		bool bActive = false;
		// A child was started or stopped: the change can no longer be cancelled or retargeted.
		bool bStarted = false;
		// 0 sync point not yet found, 1 waiting without one, 2 found.
		int32_t Stage = 0;
		// Samples from the start of the current update to the sync point; counts down as the container renders.
		int32_t SyncOffset = 0;
		std::vector<uint32_t> NewValues;
		// The source id and the destination id.
		std::vector<uint32_t> Pair;
		TransitionObjectPtr Destination;
		TransitionObjectPtr Bridge;
		std::shared_ptr<MusicTransitionRule> Rule;
		// 1 start the destination, 2 start the transition object, 3 stop the source, 4 an exit-loop request is due.
		std::vector<int32_t> Steps;
		bool bSameContent = true;
		int32_t BarIndex = 0;

		// Forgets the change and releases both children.
		void Clear();
		// A working copy of a previous container instance's change. A pending child that names its index is made
		// again for Owner from Owner's child at that index and takes over the old child's state Offset samples on;
		// one that cannot stays shared.
		Result CopyFrom(SoundScene& Scene, const TransitionState& Previous, const std::weak_ptr<MusicSwitchContainer>& Owner,
		                int64_t Offset);
	};

	class MusicSwitchContainer : public SoundObject
	{
	public:
		MusicSwitchContainer();
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<MusicSwitchContainer>; }

		Result Initialize(const ObjectDescriptionPtr& Description) override;
		void OnDescriptionChanged() override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}
		Result Schedule(SoundScene& Scene) override;
		Result Reset() override;
		Result GetNextSyncPoint(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result GetNextGridLine(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result ForwardGetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result GetGridUnitLength(uint32_t Rate, double& Out) const override;
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override;
		Result GetExitCue(uint32_t Rate, int64_t& Out) override;
		Result GetTailLength(uint32_t Rate, int64_t& Out) override;
		Result ExitLoop() override;
		Result ForwardExitLoop() override;
		float GetReadAheadSeconds() const override;
		Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result SeekToGridPosition(uint32_t Rate, uint32_t Index, int64_t& Out) override;
		Result FindChildIndex(uint32_t Id, uint32_t& OutIndex) const override;

		// The id of the item at Index of the child list.
		Result GetChildIdAt(uint32_t Index, uint32_t& OutId) const;

		// What a change would do, for the switch values; 0 when a change is armed or nothing needs to change.
		Result BeginTransition(const std::vector<uint32_t>& Values);
		Result AdvanceTransition(SoundScene& Scene);
		// The earliest the sync point may come, so that the lead-ins fit before it.
		int64_t ComputeLeadIn() const;
		Result CompareContent();
		// Whether two descriptions play the same content, comparing their child lists recursively.
		static Result DescriptionsMatch(const ObjectDescription& A, const ObjectDescription& B, uint32_t Rate, bool& bOutSame);

		const TransitionState& GetTransition() const { return Transition; }
		TransitionState& GetTransitionForTests() { return Transition; }
		const std::vector<TransitionObjectPtr>& GetChildren() const { return Children; }
		const std::vector<std::pair<std::vector<uint32_t>, std::shared_ptr<MusicTransitionRule>>>& GetRules() const
		{
			return Rules;
		}
		const std::vector<std::pair<std::vector<uint32_t>, uint32_t>>& GetEntries() const { return Entries; }
		const std::vector<uint32_t>& GetSwitchIds() const { return SwitchIds; }
		const std::vector<uint32_t>& GetCurrentValues() const { return CurrentValues; }
		uint32_t GetCurrentId() const { return CurrentId; }
		bool IsFollowingSwitches() const { return bFollowSwitches; }
		bool IsIdle() const { return bIdle; }
		// The newest child that is not a transition object; null when none.
		TransitionObjectPtr CurrentChild() const;

	private:
		Result ReadSwitchIds();
		Result ReadTransitionRules();
		Result ReadSwitchEntries();
		Result EvaluateSwitches(SoundScene& Scene);
		void CancelTransition();
		Result ScheduleSourceStops();
		void StartChild(const TransitionObjectPtr& Record);
		void ArmFadeIn(const TransitionObject& Record, const SoundObjectPtr& Child, int32_t StartInUpdate) const;
		void ScheduleTransitionObjectStops();
		void RunScheduledStops();
		void UpdateEndPosition();
		bool IsPersistent() const;
		TransitionObjectPtr MakeRecord(uint32_t Id, bool bTransitionObject, bool bRunning, Result& OutResult);

		TransitionState Transition;
		std::vector<std::pair<std::vector<uint32_t>, std::shared_ptr<MusicTransitionRule>>> Rules;
		std::vector<uint32_t> SwitchIds;
		std::vector<std::pair<std::vector<uint32_t>, uint32_t>> Entries;
		std::vector<uint32_t> CurrentValues;
		std::vector<TransitionObjectPtr> Children;
		uint32_t CurrentId;
		bool bEvaluatedOnce = false;
		bool bFollowSwitches = true;
		bool bIdle = false;
		int64_t EntryCue = 0;
		int64_t ExitCue = 0;
		int64_t TailLength = 0;
		bool bEntryCueCached = false;
		bool bExitCueCached = false;
		bool bTailLengthCached = false;
	};
} // namespace aumbra
