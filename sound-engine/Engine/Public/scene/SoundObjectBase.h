#pragma once

// What emitters, buses and scenes run: the sound objects (objects/SoundObject.h) and the actions, whose kinds
// install their maker here so the scene layer needs none of them to build and test.

#include "ObjectBase.h"
#include "objects/SoundObject.h"
#include "ObjectDescription.h"
#include "Results.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace aumbra
{
	class SoundScene;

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
