#pragma once

// A sound source of a scene: the actions posted on it, the sound objects it plays, its parameter values (the
// root emitter's are every emitter's defaults), tags, position and velocity, instance limits, shared selector
// states and value reports. The scene runs three passes on it per update: prepare, update and render.

#include "ObjectBase.h"
#include "ObjectDescription.h"
#include "PropertyValue.h"
#include "ReportQueue.h"
#include "Results.h"
#include "MathUtils.h"
#include "scene/Parameters.h"
#include "scene/SoundObjectBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace aumbra
{
	class SoundScene;
	class PlaylistSelector;

	namespace EmitterResult
	{
		inline constexpr Result NoAction = 0x800e0001;
		inline constexpr Result NoObject = 0x8008000c;
		inline constexpr Result NoDescriptionId = 0x80080004;
		inline constexpr Result NoSuchEmitter = 0x80110002;
		inline constexpr Result NoActionTime = 0x80110003;
		inline constexpr Result NoParameter = 0x80110005;
		inline constexpr Result NoInstanceGroup = 0x80110009;
		inline constexpr Result EmptyInstanceGroup = 0x8011000a;
		inline constexpr Result NoReportIdFlags = 0x801b0002;
		inline constexpr Result NoReportSet = 0x801b0004;
		inline constexpr Result NoReportFlags = 0x801b0005;
		inline constexpr Result AlreadyReported = 0x801b0006;
	} // namespace EmitterResult

	enum class EmitterKind : uint32_t
	{
		Global = 0,
		Positioned = 1,
		Transient = 2,
	};

	using InstanceGroup = std::vector<SoundObjectPtr>;

	class Emitter : public IdentifiedObject, public ParameterSource
	{
	public:
		explicit Emitter(uint64_t Id)
		    : IdentifiedObject(Id)
		{
		}

		Result SetFlags(uint32_t DescriptionId, uint64_t Mask) override;
		Result ClearFlags(uint32_t DescriptionId, uint64_t Mask) override;
		virtual void OnCreated() {}
		virtual void OnDestroy(SoundScene&) {}
		Result GetParameterValue(uint32_t Key, PropertyValue& Out) const override;
		virtual bool IsIdle() const { return false; }
		virtual EmitterKind GetKind() const = 0;
		virtual Result Initialize(const char* /*Label*/, const ObjectDescriptionPtr& /*Template*/) { return 0; }
		virtual void UpdateSpatial(SoundScene& Scene);
		virtual Result UnregisterInstanceOrRoot(SoundScene& Scene, const SoundObject& Object);

		Result PostAction(const ActionPtr& Posted);
		Result OnActionPosted() { return 0; }
		Result AddPlayingObject(const SoundObjectPtr& Object);
		Result RegisterInstance(const SoundObjectPtr& Object);
		Result UnregisterInstance(const SoundObject& Object);
		Result FindPlayingObjects(uint32_t DescriptionId, std::vector<SoundObjectPtr>& Out) const;
		Result BroadcastStop(const FadeRequest& Request);
		Result SetActionTime(uint32_t ActionId, uint64_t Time);
		Result GetActionTime(uint32_t ActionId, uint64_t& Out) const;
		std::shared_ptr<PlaylistSelector> GetSelectorState(uint32_t ContainerId) const;
		void SetSelectorState(uint32_t ContainerId, const std::shared_ptr<PlaylistSelector>& Selector);

		Result SetParameterValue(uint32_t Key, const PropertyValue& Value);
		void AddTag(uint32_t Tag) { Tags.insert(Tag); }
		int RemoveTag(uint32_t Tag) { return Tags.erase(Tag) ? 1 : 0; }
		void RemoveAllTags() { Tags.clear(); }
		bool HasTag(uint32_t Tag) const { return Tags.count(Tag) != 0; }

		void SetPosition(float X, float Y, float Z) { Position = {X, Y, Z}; }
		void SetOrientation(float X, float Y, float Z) { Orientation = {X, Y, Z}; }
		void SetVelocity(float X, float Y, float Z) { Velocity = {X, Y, Z}; }
		void SetScene(const std::weak_ptr<SoundScene>& Owner) { Scene = Owner; }
		void GetRelativePosition(float& X, float& Y, float& Z) const;
		float GetEmitterRadialSpeed() const { return EmitterRadialSpeed; }
		float GetListenerRadialSpeed() const { return ListenerRadialSpeed; }

		Result GetFlags(uint32_t DescriptionId, uint64_t& Out) const;
		// Report key: value name = report kind, sub-id = description id.
		Result AddReport(uint32_t DescriptionId, uint64_t Kind, const PropertyValue& Value);
		void PublishReports();

		Result PreparePass(SoundScene& Owner);
		Result UpdatePass(SoundScene& Owner);
		Result RenderPass(SoundScene& Owner);
		void Dispose(SoundScene& Owner);
		void ApplyInstanceLimits(SoundScene& Owner);

		const std::vector<ActionPtr>& GetPendingActions() const { return PendingActions; }
		const std::vector<SoundObjectPtr>& GetPlayingObjects() const { return PlayingObjects; }
		const std::map<uint32_t, std::shared_ptr<InstanceGroup>>& GetInstanceGroups() const { return InstanceGroups; }
		const std::shared_ptr<ReportSet>& GetReportSet() const { return Reports; }

	protected:
		// The parameter map alone, without the root fallback.
		Result GetOwnParameterValue(uint32_t Key, PropertyValue& Out) const;
		Result LimitInstanceGroup(SoundScene& Owner, InstanceGroup& Group);
		// Runs one stage over the pending actions, dropping the finished ones.
		template <typename Stage>
		void RunActions(Stage&& Run);
		// Unregisters and drops the finished playing objects.
		void DropFinishedObjects(SoundScene& Owner);

		std::vector<ActionPtr> PendingActions;
		std::map<uint32_t, uint64_t> ActionTimes;
		std::map<uint32_t, PropertyValue> Parameters;
		std::set<uint32_t> Tags;
		std::vector<SoundObjectPtr> PlayingObjects;
		std::map<uint32_t, std::shared_ptr<InstanceGroup>> InstanceGroups;
		std::map<uint32_t, std::shared_ptr<PlaylistSelector>> SelectorStates;
		Vector3 Position{0.0f, 0.0f, 0.0f};
		Vector3 Orientation{0.0f, 0.0f, 0.0f};
		Vector3 Velocity{0.0f, 0.0f, 0.0f};
		Vector3 RelativePosition{0.0f, 0.0f, 0.0f};
		float EmitterRadialSpeed = 0.0f;
		float ListenerRadialSpeed = 0.0f;
		std::weak_ptr<SoundScene> Scene;
		std::shared_ptr<std::map<uint32_t, uint64_t>> ReportFlags;
		std::shared_ptr<ReportSet> Reports;
		InstanceGroup LimitScratch;
	};

	using EmitterPtr = std::shared_ptr<Emitter>;

	// The scene's root: scene-wide parameters (distance 0 by default) and instance groups.
	class GlobalEmitter : public Emitter
	{
	public:
		explicit GlobalEmitter(uint64_t Id);
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<GlobalEmitter>; }
		Result GetParameterValue(uint32_t Key, PropertyValue& Out) const override { return GetOwnParameterValue(Key, Out); }
		EmitterKind GetKind() const override { return EmitterKind::Global; }
		void UpdateSpatial(SoundScene&) override {}
		Result UnregisterInstanceOrRoot(SoundScene&, const SoundObject& Object) override { return UnregisterInstance(Object); }
	};

	// An emitter the game places, optionally from a template's initial parameters and event actions.
	class PositionedEmitter : public Emitter
	{
	public:
		using Emitter::Emitter;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<PositionedEmitter>; }
		EmitterKind GetKind() const override { return EmitterKind::Positioned; }
		Result Initialize(const char* Label, const ObjectDescriptionPtr& Template) override;
		void OnCreated() override;
		void OnDestroy(SoundScene& Owner) override;

		const std::map<uint32_t, std::shared_ptr<std::vector<uint32_t>>>& GetEventActions() const { return EventActions; }

	private:
		// The event's actions, made once; the event is forgotten after.
		std::vector<ActionPtr> TakeEventActions(uint32_t Event);

		std::map<uint32_t, std::shared_ptr<std::vector<uint32_t>>> EventActions;
	};

	// An emitter for one action at a position; the scene drops it once it has nothing left to do.
	class TransientEmitter : public Emitter
	{
	public:
		using Emitter::Emitter;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<TransientEmitter>; }
		EmitterKind GetKind() const override { return EmitterKind::Transient; }
		bool IsIdle() const override { return PendingActions.empty() && PlayingObjects.empty(); }
	};

	// An emitter of the kind (0 global, 1 positioned, 2 transient); none for another kind.
	EmitterPtr CreateEmitterOfKind(uint32_t Kind, uint64_t Id, const char* Label, const ObjectDescriptionPtr& Template);
} // namespace aumbra
