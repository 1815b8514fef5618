#pragma once

// The base of everything that plays inside an emitter: one instance of a sound-object description and its base
// descriptions. It holds the play state machine (audibility, pause and the inaudible behaviour), stop requests,
// the fade and the per-block gain envelope, priority and instance-limit ordering, musical timing (tempo grid,
// sync points, cues, loop counts, child placement), start and stop notifications and position reports.
//
// The scene runs three passes per update over an emitter's objects: Prepare, then the state request and Update,
// then the render step. Media sounds and containers derive from this class and implement Render.

#include "AudioBuffer.h"
#include "DescribedObject.h"
#include "MathUtils.h"
#include "NotificationManager.h"
#include "ObjectDescription.h"
#include "PropertyValue.h"
#include "Random.h"
#include "Results.h"
#include "control/Modifier.h"
#include "control/Modulator.h"
#include "mixer/AttenuationPreset.h"
#include "mixer/Fade.h"
#include "mixer/PooledBuffer.h"
#include "scene/Parameters.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace aumbra
{
	class SoundScene;
	class SoundObject;

	namespace SoundObjectResult
	{
		inline constexpr Result NoMemory = 0x80000005;
		inline constexpr Result NoDescription = 0x80000006;
		inline constexpr Result NoSettingsOrCue = 0x80080002;
		inline constexpr Result NoSetting = 0x80080004;
		inline constexpr Result NoBus = 0x80080008;
		inline constexpr Result ZeroRate = 0x80080017;
		inline constexpr Result BadSyncPoints = 0x80080018;
		inline constexpr Result NoGridSeek = 0x80080019;
		inline constexpr Result UnknownState = 0x8008001b;
		inline constexpr Result NoVirtualRender = 0x8008001c;
		inline constexpr Result AlreadyStopping = 0x8008001f;
		inline constexpr Result Finished = 0x80080021;
		inline constexpr Result NoEntryCue = 0x80080024;
		inline constexpr Result NoExitCue = 0x80080025;
		inline constexpr Result NoTailLength = 0x80080026;
		inline constexpr Result UnknownCueKind = 0x80080027;
		inline constexpr Result UnpositionedParent = 0x80080029;
		inline constexpr Result NoEmitter = 0x80110002;
		inline constexpr Result NoGainEnvelope = 0x80130004;
		inline constexpr Result EmptyGainBuffer = 0x80130006;
		inline constexpr Result NoPreset = 0x80150004;
		inline constexpr Result NoModifiers = 0x801d0002;
	} // namespace SoundObjectResult

	// Play states.
	namespace SoundState
	{
		inline constexpr uint32_t New = 0;
		inline constexpr uint32_t Playing = 1;
		inline constexpr uint32_t FadingOut = 2;
		inline constexpr uint32_t Virtual = 4;
		inline constexpr uint32_t Paused = 8;
		inline constexpr uint32_t NotStarted = 16;
		// A request only: the object ends.
		inline constexpr uint32_t End = 32;
	} // namespace SoundState

	// Why an object is not heard this update (bits of AudibilityRecord::Reasons).
	namespace InaudibleReason
	{
		inline constexpr uint32_t InstanceLimit = 1;
		inline constexpr uint32_t BusVoiceLimit = 2;
		inline constexpr uint32_t OutOfRange = 4;
		inline constexpr uint32_t Held = 8;
		inline constexpr uint32_t BusSilent = 16;
	} // namespace InaudibleReason

	// A fade or stop request. Kind: 0 fade in, 1 fade out, 2 hold; StartWithinUpdate is the offset into the
	// first block; Relative counts Offset from the object's position.
	struct FadeRequest
	{
		uint32_t Rate = 44100;
		uint32_t Kind = 2;
		uint32_t Curve = 0;
		int32_t Length = 0;
		uint8_t Relative = 0;
		int32_t StartWithinUpdate = 0;
		int32_t Offset = 0;
	};

	// The admission record of instance and input limits.
	struct AudibilityRecord
	{
		uint8_t Admitted = 1;
		uint32_t Reasons = 0;
	};

	// The state request a parent hands its children.
	struct StateRequest
	{
		uint32_t Requested = 0;
		uint32_t Pending = 0;
		uint8_t ReleaseVoice = 0;
		uint8_t TakesRequests = 1;
	};

	// The frames of a block a render wrote.
	struct RenderRange
	{
		uint32_t First = 0;
		uint32_t Count = 0;
	};

	// Where a new object sits in the tree.
	struct SoundObjectCreationContext
	{
		std::weak_ptr<SoundObject> Parent;
		uint8_t TopLevel = 0;
		uint8_t Running = 0;
		uint64_t LeadIn = 0;
	};

	struct BaseDescription
	{
		uint32_t Id = 0;
		ObjectDescriptionPtr Description;
		uint32_t Version = 0;
	};

	class SoundObject : public DescribedObject
	{
	public:
		explicit SoundObject(uint64_t InstanceId);
		SoundObject();
		~SoundObject() override;

		// Runs OnRemoved before the object is destroyed.
		EngineObjectDeleteFunction GetDeleter() const override = 0;

		// ---- The scene's passes ----
		void RefreshDescription(uint32_t ListKey) override;
		void OnDescriptionChanged() override;
		virtual Result Prepare(SoundScene& Scene);
		virtual Result Update(SoundScene& Scene);
		virtual Result Stop(const FadeRequest& Request);
		virtual Result ExitLoop() { return 0; }
		virtual Result ForwardExitLoop() { return ExitLoop(); }
		virtual float GetReadAheadSeconds() const { return 0.0f; }
		virtual bool IsFinished() const { return bFinished; }
		virtual Result Reset();
		virtual Result ComputeStateRequest(SoundScene& Scene);
		virtual Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record);
		virtual void ApplyAudibility(const AudibilityRecord& Record, bool bReplace);
		virtual void ApplyAudibilityToRoot(const AudibilityRecord& Record, bool bToRoot);
		// Called when a limit keeps the object: it registers with its output bus.
		virtual void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self);
		virtual bool IsWaitingForData() const { return false; }
		// The top-level render step, as the emitter runs it.
		virtual Result StepRender(SoundScene& Scene);
		// One render step with a parent's gain buffer.
		Result StepRender(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange);

		// ---- Tempo grid and cues ----
		virtual Result GetNextSyncPoint(uint32_t Rate, int64_t Offset, int64_t& Out);
		virtual Result GetNextGridLine(uint32_t Rate, int64_t Offset, int64_t& Out);
		virtual Result GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out);
		virtual Result ForwardGetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out)
		{
			return GetNextExitCue(Rate, Offset, Out);
		}
		virtual Result GetGridUnitLength(uint32_t Rate, double& Out) const;
		virtual Result GetEntryCue(uint32_t, int64_t&) { return SoundObjectResult::NoEntryCue; }
		virtual Result GetExitCue(uint32_t, int64_t&) { return SoundObjectResult::NoExitCue; }
		virtual Result GetTailLength(uint32_t, int64_t&) { return SoundObjectResult::NoTailLength; }
		virtual Result SeekToGridPosition(uint32_t, uint32_t, int64_t&) { return SoundObjectResult::NoGridSeek; }

		// ---- Hooks of subclasses ----
		virtual void OnRemoved();
		virtual Result GetBoolSetting(uint32_t Key, bool& Out, bool bLog = false) const;
		virtual Result GetNumberSetting(uint32_t Key, float& Out, bool bLog = false) const;
		// Takes over a previous instance's playing; Offset is how many samples past the previous instance's
		// position this one's first frame falls (0 for a replacement in the same update).
		virtual Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset);
		virtual Result FindChildIndex(uint32_t, uint32_t&) const { return SoundObjectResult::NoSetting; }
		virtual Result SetPosition(int64_t Samples);
		virtual void LinkChildProperties(SoundObject& Child) const;
		virtual Result Initialize(const ObjectDescriptionPtr& Description);
		virtual Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) = 0;
		virtual Result RenderVirtual(SoundScene&, const PooledBufferPtr&, RenderRange&)
		{
			return SoundObjectResult::NoVirtualRender;
		}
		virtual Result GetLoopCount(int32_t& Out) const
		{
			Out = 1;
			return 0;
		}
		virtual float GetPropertyValue(SoundScene&, uint32_t) const { return 0.0f; }
		virtual float GetVolumeGain(SoundScene&) const { return 1.0f; }
		virtual float GetPitchRatio(SoundScene&) const { return 1.0f; }
		virtual Result ApplyPendingState(SoundScene& Scene);
		// Containers start their children here.
		virtual Result Schedule(SoundScene&) { return 0; }
		virtual void CollectModifierLists(std::vector<const PropertyValue*>& Out) const;
		virtual bool SupportsModifiers() const { return false; }
		virtual void ReadSettings();

		// ---- Fades and the gain envelope ----
		// A fade out asked for while a fade in is still rising, to begin after the rise ends, waits as a second
		// segment and falls from the level the rise reaches; any other request replaces the running fade.
		void ApplyFadeRequest(const FadeRequest& Request);
		void AdvanceFadeWindow(int64_t At, bool& bOutEnded);
		const std::optional<FadeRequest>& GetQueuedFade() const { return QueuedFade; }
		Result PrepareGainEnvelope(const PooledBufferPtr& Extra, bool& bOutEnded);
		// The fade a request makes, starting from Current; OutStart is its first frame, -1 when not yet known.
		Fade MakeFade(const FadeRequest& Request, float Current, int64_t& OutStart) const;
		Result StartFadeBuffer(int32_t Direction, uint32_t Offset, uint32_t Length);
		Result AddPendingGainBuffer(const PooledBufferPtr& Buffer);
		static Result FadeShapeFromName(uint32_t Name, uint32_t& OutShape);
		// What a Render does with its written range: the transition ramp when one is pending, then the envelope;
		// the envelope multiplied into the audio, or bOutEnded when a fade out has run out.
		Result ApplyGainEnvelope(AudioBuffer& Audio, const RenderRange& Range, const PooledBufferPtr& Extra,
		                         bool& bOutEnded);

		// ---- Timing ----
		Result ReadTempoGrid();
		Result GetCuePosition(const ObjectDescription& Description, uint32_t Kind, uint32_t Rate, int64_t& Out) const;
		Result GetSoundMediaLength(const ObjectDescription& Description, uint32_t Rate, int64_t& Out) const;
		Result GetGridPosition(uint32_t Index, uint32_t Rate, int64_t& Out);
		Result GetLoopRegionLength(uint32_t Rate, int64_t& Out);
		Result GetLoopCountWithExtra(int32_t& Out) const;
		Result PlaceAtEntryCue(uint32_t Rate, int64_t& OutPosition);
		static Result StartChildAt(SoundObject& Parent, SoundObject& Child, uint32_t Rate);
		int64_t OffsetInBlock(int64_t Value, int64_t Modulus) const;
		uint32_t GetBlockOffset() const { return BlockOffset; }
		void SetBlockOffset(int64_t Value) { BlockOffset = Value < 0 ? 0 : uint32_t(std::min<int64_t>(Value, UINT32_MAX)); }

		// ---- Bookkeeping ----
		void Advance(int64_t Samples);
		bool WillPlayNextBlock() const;
		int64_t GetRemainingLength() const;
		bool IsLengthKnown() const { return bLengthKnown; }
		int64_t GetLength() const { return Length; }
		int64_t GetPosition() const { return Position; }
		bool IsStarted() const { return bStarted; }
		virtual bool IsAudible() const { return Audibility.Admitted != 0; }
		const AudibilityRecord& GetAudibility() const { return Audibility; }
		virtual int32_t GetInstanceLimit() const { return InstanceLimit; }
		virtual uint32_t GetEmitterScope() const { return EmitterScope; }
		virtual int32_t GetPriority() const { return Priority; }
		virtual uint32_t GetLimitMode() const { return LimitRule; }
		uint32_t GetInaudibleBehaviour() const { return InaudibleBehaviour; }
		uint32_t GetOutputBusId() const { return OutputBusId; }
		float GetDistanceSlewValue() const { return DistanceSlew.GetValue(); }
		// The output-format map's centre level and range (the range only without an attenuation preset).
		float GetCenterLevel() const { return CenterLevel; }
		float GetCenterRange() const { return CenterRange; }
		bool HasProcessors() const { return Processors != nullptr; }
		float GetSummedProperty(uint32_t Key) const;
		uint32_t GetState() const { return State; }
		const StateRequest& GetStateRequest() const { return Request; }
		bool IsStopping() const { return bStopping; }
		bool IsTopLevel() const { return bTopLevel; }
		bool IsRunning() const { return bRunning; }
		uint64_t GetLeadIn() const { return LeadIn; }
		int64_t GetTimeInaudible() const { return TimeInaudible; }
		int64_t GetSilentSince() const { return SilentSince; }
		const Fade& GetFade() const { return FadeRecord; }
		const PooledBufferPtr& GetGainEnvelope() const { return GainEnvelope; }
		bool IsTransitionPending() const { return bTransitionPending; }
		int32_t GetTransitionDirection() const { return TransitionDirection; }
		const std::vector<BaseDescription>& GetBaseDescriptions() const { return Bases; }
		const std::vector<int32_t>& GetSyncPoints() const { return SyncPoints; }
		void SetPaused(bool bPause) { bPaused = bPause; }
		void SetTakesStateRequests(bool bTakes) { Request.TakesRequests = bTakes ? 1 : 0; }
		void AddRunningFlags(uint8_t Flags) { bRunning = bRunning || Flags != 0; }
		void SetGridStart(bool bOnGrid, uint32_t Index)
		{
			bStartOnGrid = bOnGrid;
			GridIndex = Index;
		}
		bool IsUnpositioned() const { return bUnpositioned; }

		// Settings through the base chain; five keys are read from the own description only.
		const PropertyValue* FindSetting(uint32_t Key, bool bLog = false) const;
		float SumSetting(uint32_t Key) const;
		Result GetNameSetting(uint32_t Key, uint32_t& Out, bool bLog = false) const;
		float GetRandomizedProperty(uint32_t PropertyKey, uint32_t MinimumKey, uint32_t MaximumKey) const;
		std::weak_ptr<SoundObject> GetParentReference() const { return Parent; }
		std::shared_ptr<SoundObject> GetSelf() const { return Self.lock(); }
		static ParameterSource* GetCurrentEmitter(SoundScene& Scene);
		float CombinedProcessorValue(uint32_t Key, uint32_t Mode, float Value) const;
		void PostNotification(int32_t Type) const;
		// Gives the child this object's notification subscriptions (its own description's and those copied to it),
		// so the child's start and stop reach this object's subscribers too.
		void CopySubscriptionsTo(SoundObject& Child) const;
		const std::vector<NotificationSubscription>* GetCopiedSubscriptions() const { return CopiedSubscriptions.get(); }
		// Adds a property link (property key -> parameter key) for LinkChildProperties.
		void AddPropertyLink(uint32_t PropertyKey, uint32_t ParameterKey);
		const std::map<uint32_t, std::vector<uint32_t>>* GetPropertyLinks() const { return PropertyLinks.get(); }

		// The factory's part: the creation context and the self reference.
		void AttachToTree(const std::weak_ptr<SoundObject>& InSelf, const SoundObjectCreationContext& Context);

	protected:
		// For subclasses that learn their length (media sounds from their media).
		void SetKnownLength(int64_t Samples)
		{
			Length = Samples;
			bLengthKnown = Samples != -2;
		}
		void MarkFinished() { bFinished = true; }
		// The start of a container's render: the transition ramp when one is pending, then this block's gain
		// envelope over the parent's. False when the render stops here, with OutResult its answer; a fade out that
		// has run out finishes the container.
		bool StartContainerBlock(const PooledBufferPtr& Gain, uint32_t BlockFrames, Result& OutResult);
		// The transition ramp of the next render: 0 fades in, 1 fades out.
		void StartTransition(int32_t Direction)
		{
			bTransitionPending = true;
			TransitionDirection = Direction;
		}
		// Entering a silent state: a sound that was fading out remembers where it fell silent.
		void NoteFallingSilent()
		{
			if (State == SoundState::FadingOut)
			{
				SilentSince = Position;
			}
		}

		int64_t GetMaxDistanceOfPreset() const;
		Result UpdateDistanceSlew(SoundScene& Scene);
		void ComputePriority();
		void UpdatePositionReports(SoundScene& Scene);
		void QueueRemoval(uint64_t EmitterId, uint64_t Mask) const;

		std::vector<BaseDescription> Bases;
		std::weak_ptr<SoundObject> Parent;
		std::weak_ptr<SoundObject> Self;
		bool bTopLevel = false;
		bool bStopping = false;
		bool bFinished = false;
		bool bStarted = false;
		StateRequest Request;
		uint32_t State = SoundState::New;
		bool bPaused = false;
		AudibilityRecord Audibility;
		int32_t Priority = INT32_MIN;
		int64_t Length = -2;
		bool bLengthKnown = false;
		uint64_t LeadIn = 0;
		int64_t Position = 0;
		bool bStartOnGrid = false;
		uint32_t GridIndex = 0;
		bool bUnpositioned = true;
		uint64_t LastSetPosition = 0;
		bool bRunning = false;
		bool bSubclassFlag = false;
		uint32_t BlockOffset = 0;
		PooledBufferPtr GainEnvelope;
		Fade FadeRecord;
		// The second segment of the envelope, its first frame, and the levels of the block in which it begins.
		std::optional<FadeRequest> QueuedFade;
		int64_t QueuedFadeStart = -1;
		PooledBufferPtr SegmentEnvelope;
		PooledBufferPtr TransitionRamp;
		bool bTransitionPending = false;
		int32_t TransitionDirection = 2;
		int64_t SilentSince = -2;
		int64_t TimeInaudible = 0;
		std::shared_ptr<std::vector<PooledBufferPtr>> PendingGainBuffers;
		std::shared_ptr<std::map<uint32_t, std::vector<uint32_t>>> PropertyLinks;
		std::shared_ptr<std::vector<NotificationSubscription>> CopiedSubscriptions;
		AttenuationPresetPtr Preset;
		ParameterSlew DistanceSlew;
		uint64_t ReportMask = 0;
		int64_t ReportEmitterId = -1;
		std::shared_ptr<ModifierSet> Modifiers;
		std::shared_ptr<ModulatorSet> Processors;
		float SummedGain = 0.0f;
		float SummedLowPass = 0.0f;
		float SummedHighPass = 0.0f;
		float SummedPitch = 0.0f;
		uint32_t OutputBusId = 0;
		uint32_t PresetId = 0;
		int32_t PrioritySetting = INT32_MIN;
		int32_t InstanceLimit = 32;
		uint32_t EmitterScope;
		uint32_t InaudibleBehaviour;
		uint32_t LimitRule;
		float CenterLevel = 0.0f;
		float CenterRange = 100.0f;
		// Tempo grid.
		float Tempo = 0.0f;
		int32_t RatioNumerator = 0;
		int32_t GridBeats = 0;
		int32_t RatioDenominator = 0;
		std::vector<int32_t> SyncPoints;
	};

	using SoundObjectPtr = std::shared_ptr<SoundObject>;

	// The deleter of sound objects: the removal report and stop notification, then the destructor.
	template <typename T>
	void DeleteSoundObject(EngineObject* Object)
	{
		T* Sound = static_cast<T*>(Object);
		Sound->OnRemoved();
		delete Sound;
	}

	// Whether A goes before B in an instance group or a bus's input list (A is culled first). A strict weak order:
	// denied objects first, then lower priority, then by limit rule, and within a rule by age (oldest first for
	// the default rule, newest first for the newest rule, registration order for any other), so one group may
	// mix rules and still be sorted.
	bool InstanceOrder(const SoundObject& A, const SoundObject& B);
	// Sorts by InstanceOrder, keeping the order of equals, in place: the lists are short and sorted every update,
	// and std::stable_sort takes a buffer each time.
	void SortByInstanceOrder(std::vector<std::shared_ptr<SoundObject>>& Objects);

	// The shared generator of sound objects and containers; the first CreateSoundObject seeds it from UniqueSeed
	// unless a seed was given first (offline renders and tests give one, so they repeat exactly).
	RandomGenerator& GetSoundObjectRandom();
	void SeedSoundObjectRandom(uint32_t Seed);
	// Seeds from UniqueSeed on the first call of the process, or after SeedSoundObjectRandom never.
	void EnsureSoundObjectRandomSeeded();

	// The output driver's time value in seconds, for position reports of kind 2; none answers 0.
	void SetDriverTimeQuery(std::function<double()> Query);
	double QueryDriverTime();

	// Whether the output is 5.1, for sounds that play only there; the engine sets it when the output format changes.
	void SetSurroundOutput(bool bSurround);
	bool IsSurroundOutput();

	// The output bus of a sound-object description, or of its base descriptions in chain order; 0 when none names one.
	uint32_t FindOutputBusId(uint32_t SoundObjectId);
} // namespace aumbra
