#pragma once

// Typed reads of one member of a description's settings map, shared by the units that read bank settings.

#include "PropertyValue.h"

#include <cstdint>

namespace aumbra
{
	// A Name member; Out unchanged otherwise.
	inline bool ReadNameMember(const PropertyValue& Map, uint32_t Member, uint32_t& Out)
	{
		const PropertyValue* Child = Map.FindChild(Member);
		return Child && Child->IsName() && Child->GetUInt(Out);
	}

	// A Float member; Out unchanged otherwise.
	inline bool ReadFloatMember(const PropertyValue& Map, uint32_t Member, float& Out)
	{
		const PropertyValue* Child = Map.FindChild(Member);
		return Child && Child->GetFloat(Out);
	}

	// The Float member, or Default when the map, the member or a float is missing.
	inline float FloatMemberOr(const PropertyValue* Map, uint32_t Member, float Default)
	{
		float Value = Default;
		return Map && ReadFloatMember(*Map, Member, Value) ? Value : Default;
	}
} // namespace aumbra
