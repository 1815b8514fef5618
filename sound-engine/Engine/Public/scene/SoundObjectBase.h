#pragma once

// What emitters, buses and scenes ask of the sound objects and actions they run. The concrete sound objects and
// actions implement these; the scene layer depends on nothing more of them.

#include "ObjectBase.h"
#include "ObjectDescription.h"
#include "Results.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace aumbra
{
	class SoundScene;

	// A fade or stop request given to sound objects. Kind: 0 fade in, 1 fade out, 2 none.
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

	class SoundObject : public IdentifiedObject
	{
	public:
		using IdentifiedObject::IdentifiedObject;

		virtual Result Prepare(SoundScene& Scene) = 0;
		virtual Result Update(SoundScene& Scene) = 0;
		virtual Result Stop(const FadeRequest& Request) = 0;
		virtual bool IsFinished() const = 0;
		// Resolves the play state this update asks for and passes it to the children.
		virtual Result ComputeStateRequest(SoundScene& Scene) = 0;
		// One render pass of a top-level object.
		virtual Result StepRender(SoundScene& Scene) = 0;
		// ANDs the record into the admission flag, of this object or, propagating, of its topmost ancestor.
		virtual void ApplyAudibilityToRoot(const AudibilityRecord& Record, bool bPropagate) = 0;
		virtual bool IsAudible() const = 0;
		// Called when a limit keeps the object: it registers with its output bus.
		virtual void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) = 0;
		virtual uint32_t GetEmitterScope() const = 0;
		virtual int32_t GetInstanceLimit() const = 0;
		virtual int32_t GetPriority() const = 0;
		virtual uint32_t GetLimitMode() const = 0;
	};

	using SoundObjectPtr = std::shared_ptr<SoundObject>;

	// Whether A goes before B in an instance group or a bus's input list. A strict weak order: denied objects
	// first, then lower priority, then by limit rule, and within a rule by age (oldest first for the default rule,
	// newest first for the newest rule, registration order for any other), so one group may mix rules and still be sorted.
	bool InstanceOrder(const SoundObject& A, const SoundObject& B);

	class Action : public EngineObject
	{
	public:
		using Factory = std::function<std::shared_ptr<Action>(const ObjectDescriptionPtr& Description, uint64_t InstanceId)>;

		virtual Result PreparePass(SoundScene& Scene) = 0;
		virtual Result UpdatePass(SoundScene& Scene) = 0;
		virtual Result RenderPass(SoundScene& Scene) = 0;
		virtual bool IsFinished() const = 0;

		// An action of the description, or none when it cannot be made (or no action kind is installed).
		static std::shared_ptr<Action> Create(const ObjectDescriptionPtr& Description, uint64_t InstanceId);
		// Installs the maker of actions; an empty one removes it.
		static void SetFactory(Factory Maker);
	};

	using ActionPtr = std::shared_ptr<Action>;
} // namespace aumbra
