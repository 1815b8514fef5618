/*
 * Creates effects from descriptions through a registry that maps a type id to a maker function.
 * CreateEffect reads the type, copies the maker under the lock, calls it after unlocking and then
 * runs Setup; a failure at any step gives null.
 */
#include "dsp/Effect.h"

#include "BankKeys.h"
#include "dsp/MultiEffect.h"

#include <map>
#include <mutex>

namespace aumbra
{
	namespace
	{
		std::mutex RegistryMutex;
		// Callers must hold RegistryMutex for as long as they use the returned reference.
		std::map<uint32_t, EffectMaker>& Registry()
		{
			// The multi-effect is the engine's own kind; others register at run time.
			static std::map<uint32_t, EffectMaker> Makers{
			    {Key::ReverbEffectType, [] { return EffectPtr(MakeEngineObject<MultiEffect>()); }}};
			return Makers;
		}
	} // namespace

	Result Effect::Setup(const ObjectDescriptionPtr& Description, const EffectFormat& NewFormat)
	{
		if (!Description)
		{
			return EffectResult::NoDescription;
		}
		Reference.Description = Description;
		Reference.Version = Description->GetVersion();
		uint32_t Id = 0;
		if (const PropertyValue* IdValue = Description->FindKey(Key::Id); IdValue && IdValue->IsName())
		{
			IdValue->GetUInt(Id);
		}
		Reference.DescriptionId = Id;
		Format = NewFormat;
		// The reference and format are already stored when an unset layout is reported.
		return Format.SpeakerLayout == -1 ? EffectResult::LayoutUnset : 0;
	}

	void RegisterEffectType(uint32_t Type, EffectMaker Maker)
	{
		std::lock_guard Lock(RegistryMutex);
		// An existing maker for the type is replaced, the built-in one included.
		Registry()[Type] = std::move(Maker);
	}

	void UnregisterEffectType(uint32_t Type)
	{
		std::lock_guard Lock(RegistryMutex);
		Registry().erase(Type);
	}

	EffectPtr CreateEffect(const ObjectDescriptionPtr& Description, const EffectFormat& Format)
	{
		if (!Description)
		{
			return nullptr;
		}
		const PropertyValue* TypeValue = Description->FindKey(Key::Type);
		uint32_t Type = 0;
		if (!TypeValue || !(TypeValue->IsInteger() || TypeValue->IsName()) || !TypeValue->GetUInt(Type))
		{
			return nullptr;
		}
		EffectMaker Maker;
		{
			std::lock_guard Lock(RegistryMutex);
			auto Found = Registry().find(Type);
			if (Found == Registry().end())
			{
				return nullptr;
			}
			// Working on a copy lets the maker run without the lock, so it may itself register
			// types, and a concurrent unregister cannot pull it away.
			Maker = Found->second;
		}
		EffectPtr Made = Maker ? Maker() : nullptr;
		if (!Made || Made->Setup(Description, Format) != 0)
		{
			return nullptr;
		}
		return Made;
	}
} // namespace aumbra
