#pragma once

// Turns a sound-object id into a live sound object. The class follows from the description's type through one
// table (SoundObjectFactory.cpp); each class registers its maker by name when its code lands, so a type whose
// class is not built yet, like an unknown type, gives no object.

#include "ObjectDescription.h"
#include "Results.h"
#include "objects/SoundObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace aumbra
{
	// Makes an empty object of one class; the factory then attaches and initialises it.
	using SoundObjectMaker = std::function<SoundObjectPtr()>;

	// Registers (or, with an empty maker, removes) the maker of a class named in the type table.
	void RegisterSoundObjectClass(const std::string& ClassName, SoundObjectMaker Maker);
	bool IsSoundObjectClassRegistered(const std::string& ClassName);
	// The classes built into the engine, by their names in the type table; the registry starts from them.
	std::map<std::string, SoundObjectMaker> BuiltInSoundObjectClasses();
	// Back to the built-in classes, dropping every registration made since.
	void ResetSoundObjectClasses();

	// The chain of base descriptions of a sound-object description, nearest first, as far as it resolves. A base
	// reference that comes back to an id already on the chain stops the walk there.
	struct BaseChain
	{
		std::vector<ObjectDescriptionPtr> Bases;
		bool bCycle = false;
		// The id whose reference closed the cycle, and the id it named again.
		uint32_t CycleFrom = 0;
		uint32_t CycleTo = 0;
	};
	BaseChain FollowBaseChain(const ObjectDescription& Description);

	// What the type table makes of a description: the class name, or the reason none can be made.
	struct SoundObjectClassChoice
	{
		std::string ClassName;
		// Empty when a class was chosen: "unknown type", "missing media", "media of another type", "no description".
		std::string WhyNot;
		bool bCycle = false;
	};
	SoundObjectClassChoice ChooseSoundObjectClass(const ObjectDescription& Description);

	// A live object of the id's description, attached to the context's place in the tree and initialised; none
	// for an unknown id or type, media that cannot be found, a class not built, or a failing Initialize.
	SoundObjectPtr CreateSoundObject(uint32_t SoundObjectId, const SoundObjectCreationContext& Context);

	// The media type of a sound's media (its media reference's id, through the object database).
	Result GetSoundMediaType(const ObjectDescription& Description, uint32_t& OutType);
	const ObjectDescription* FindSoundMedia(const ObjectDescription& Description);

	// Setting 0x926d26dc of the description or, when absent, of its base descriptions in chain order.
	Result FindInheritedSetting(const ObjectDescription& Description, PropertyValue& Out);

	void AddRunningFlags(SoundObject& Object, uint8_t Flags);
} // namespace aumbra
