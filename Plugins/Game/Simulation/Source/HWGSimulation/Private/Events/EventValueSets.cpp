#include "Events/EventValueSets.h"

#include "EventLoadContext.h"

#include <cstring>
#include <string_view>

bool FindEventValueSetName(const FEventValueSetNames& Set, const char* Name, uint32& OutValue)
{
	if (Name == nullptr)
	{
		return false;
	}
	const std::string_view Wanted(Name);
	std::string_view Rest(Set.Names);
	for (uint32 Value = 0; !Rest.empty(); ++Value)
	{
		// The names are the enumerators as written: separated by a comma and blanks.
		const size_t Comma = Rest.find(',');
		const std::string_view Entry = Rest.substr(0, Comma);
		if (Entry == Wanted)
		{
			OutValue = Value;
			return true;
		}
		Rest = Comma == std::string_view::npos ? std::string_view() : Rest.substr(Comma + 1);
		while (!Rest.empty() && (Rest.front() == ' ' || Rest.front() == '\t' || Rest.front() == '\n'))
		{
			Rest.remove_prefix(1);
		}
	}
	return false;
}

namespace
{
	bool ParseOrFail(FEventLoadContext& Context, const FEventValueSetNames& Set, const char* Name, uint32& Out,
	                 uint32 FailValue, const char* Message)
	{
		if (FindEventValueSetName(Set, Name, Out))
		{
			return true;
		}
		Out = FailValue;
		Context.Fail(std::string(Message) + (Name != nullptr ? Name : ""));
		return false;
	}
} // namespace

bool ParseUpdateValueName(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return ParseOrFail(Context, EUpdateValueNames, Name, Out, 0, "Invalid update value name:");
}

bool ParseFacingValueName(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return ParseOrFail(Context, EFacingValueNames, Name, Out, 0, "Invalid facing value name:");
}

bool ParseWaitName(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return ParseOrFail(Context, EWaitModeNames, Name, Out, 0, "Invalid wait name:");
}

bool ParseVisualStateName(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return ParseOrFail(Context, EVisualStateValueNames, Name, Out, static_cast<uint32>(EVisualStateValue::Moving),
	                   "Invalid visual state name:");
}

bool ParseAddTimeTypeName(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return ParseOrFail(Context, EAddTimeTypeNames, Name, Out, 0, "Invalid add time type name:");
}

#define TREKWOOD_PARSE_WITH_DEFAULT(Function, Set)                                                                     \
	bool Function(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default)                          \
	{                                                                                                                  \
		return ParseOrFail(Context, Set, Name, Out, Default, "Invalid enum name:");                                    \
	}
TREKWOOD_PARSE_WITH_DEFAULT(ParseMenuOptionType, EMenuOptionTypeNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseUpdateValue, EUpdateValueNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseStatusHealType, EStatusHealTypeNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParsePropSpawnEffect, EPropSpawnEffectNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseRiverTravelType, ERiverTravelTypeNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseSkillCheckRevealTiming, ESkillCheckRevealTimingNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseAchievementSetType, EAchievementSetTypeNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseRouteChallengeState, ERouteChallengeStateNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseScenarioStatus, EScenarioStatusNames)
TREKWOOD_PARSE_WITH_DEFAULT(ParseInventoryDamageType, EInventoryDamageTypeNames)
#undef TREKWOOD_PARSE_WITH_DEFAULT

bool ReadEnumValue(FEventLoadContext& Context, const FEventJson& Value, const FGameDBEnumNames& Names, int32& Out)
{
	if (!Value.IsString())
	{
		Context.Fail("Json is not a string");
		return false;
	}
	// A text with a NUL in it names no value.
	const bool bClean = IsCleanEventString(Context, Value);
	if (!GameDBEnumFromView(Names, {Value.GetString(), Value.GetStringLength()}, Out) || !bClean)
	{
		Out = 0;
		Context.Fail("Bad DB value:" + std::string(Value.GetString(), Value.GetStringLength()));
		return false;
	}
	return true;
}
