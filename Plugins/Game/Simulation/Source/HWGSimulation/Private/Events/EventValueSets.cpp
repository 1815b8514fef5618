/*
 * Translates between the names scripts use and their numbers. A value set is one text of
 * comma-separated names in which a name's position is its value; the lookups walk that text, and
 * ParseOrFail adds a fallback value and a message for the loader. The named parsers are thin
 * wrappers that choose the set, fallback and message. ReadEnumValue does the same for the game
 * database's enums, which have lookups of their own.
 */
#include "Events/EventValueSets.h"

#include "EventLoadContext.h"
#include "Events/RouteChallengeStateNames.h"

#include <cstring>
#include <string_view>

namespace
{
	/** The names of a set in value order. The names are the enumerators as written: separated by a comma and
	 *  blanks. */
	class FValueSetNames
	{
	public:
		explicit FValueSetNames(const FEventValueSetNames& Set)
		    : Rest(Set.Names)
		{
		}

		/** The next name, or empty past the end. */
		std::string_view Next()
		{
			const size_t Comma = Rest.find(',');
			// Without a comma, Comma is npos and substr takes all that is left. "Add, Set" gives
			// "Add", then "Set", then empty.
			const std::string_view Name = Rest.substr(0, Comma);
			Rest = Comma == std::string_view::npos ? std::string_view() : Rest.substr(Comma + 1);
			// Blanks are skipped only after a comma; one before a comma would stay in the name and
			// keep it from matching.
			while (!Rest.empty() && (Rest.front() == ' ' || Rest.front() == '\t' || Rest.front() == '\n'))
			{
				Rest.remove_prefix(1);
			}
			return Name;
		}

	private:
		std::string_view Rest;
	};

	/** The name of Value in Set, or empty past its end. The names are the enumerators as written: separated by a
	 *  comma and blanks. */
	std::string_view ValueSetNameAt(const FEventValueSetNames& Set, uint32 Wanted)
	{
		std::string_view Rest(Set.Names);
		// In "Add, Set", 1 gives "Set" and 2 gives an empty view. The view points into the set's
		// own text.
		for (uint32 Value = 0; !Rest.empty(); ++Value)
		{
			const size_t Comma = Rest.find(',');
			if (Value == Wanted)
			{
				return Rest.substr(0, Comma);
			}
			Rest = Comma == std::string_view::npos ? std::string_view() : Rest.substr(Comma + 1);
			while (!Rest.empty() && (Rest.front() == ' ' || Rest.front() == '\t' || Rest.front() == '\n'))
			{
				Rest.remove_prefix(1);
			}
		}
		return {};
	}

	// One walk over the names (a set's names are looked for at every node that names a value).
	bool FindValueSetName(const FEventValueSetNames& Set, std::string_view Wanted, uint32& OutValue)
	{
		FValueSetNames Names(Set);
		// Value counts positions from 0, so this holds only for enumerators numbered from 0
		// without gaps.
		for (uint32 Value = 0;; ++Value)
		{
			const std::string_view Entry = Names.Next();
			// Tested before the comparison, so an empty name is never found.
			if (Entry.empty())
			{
				return false;
			}
			if (Entry == Wanted)
			{
				OutValue = Value;
				return true;
			}
		}
	}
} // namespace

bool FindEventValueSetName(const FEventValueSetNames& Set, const char* Name, uint32& OutValue)
{
	// The null check must come first, as building a string_view from a null pointer is undefined.
	return Name != nullptr && FindValueSetName(Set, Name, OutValue);
}

std::string_view RouteChallengeStateName(uint32 State)
{
	return ValueSetNameAt(ERouteChallengeStateNames, State);
}

bool FindRouteChallengeState(std::string_view Name, uint32& State)
{
	return !Name.empty() && FindValueSetName(ERouteChallengeStateNames, Name, State);
}

namespace
{
	// On failure Out still gets a definite value, FailValue, and the message ends with the name,
	// or with nothing when it is null.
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
	// Falls back to Moving, unlike the other parsers with a fixed fallback, which use 0.
	return ParseOrFail(Context, EVisualStateValueNames, Name, Out, static_cast<uint32>(EVisualStateValue::Moving),
	                   "Invalid visual state name:");
}

bool ParseAddTimeTypeName(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return ParseOrFail(Context, EAddTimeTypeNames, Name, Out, 0, "Invalid add time type name:");
}

// Here the caller supplies the fallback. The shared signature lets these be passed to
// ParseEventValueSet in member tables. All give the same message, so it does not tell which set
// was searched.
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
	// A value that is no string leaves Out untouched, whereas an unknown name sets it to 0.
	if (!Value.IsString())
	{
		Context.Fail("Json is not a string");
		return false;
	}
	// A text with a NUL in it names no value.
	const bool bClean = IsCleanEventString(Context, Value);
	const std::string_view Name(Value.GetString(), Value.GetStringLength());
	// The final !bClean makes a text with a NUL fail whatever the lookup returned.
	if (!(bClean ? FindEventEnum(Context, Names, Name, Out) : GameDBEnumFromView(Names, Name, Out)) || !bClean)
	{
		Out = 0;
		Context.Fail("Bad DB value:" + std::string(Value.GetString(), Value.GetStringLength()));
		return false;
	}
	return true;
}
