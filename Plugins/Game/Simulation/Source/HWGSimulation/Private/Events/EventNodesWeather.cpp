// Weather, sky and wagon nodes: a profile given or the default one and how long it lasts, the water level, the
// wagon's breakdowns, damage, repairs and grease.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

namespace
{
	// How long a profile given without "DurationHours" lasts: a hundred days.
	constexpr uint32 DefaultProfileHours = 2400;

	using FWeather = FSetWeatherConfigNode;
	// This table is read only when "Profile" is present, since ReadSetWeatherConfigNode returns
	// before it otherwise. A missing "DurationHours" is not an error here; the reader fills it in
	// afterwards.
	constexpr FEventMemberSpec WeatherMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "Profile", FWeather, Profile)
	        .In(&FindWeatherProfilesRowIndex)
	        .NotStringFails("Node SetWeatherConfig Profile is not a string")
	        .Fails("Node SetWeatherConfig Profile is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "DurationHours", FWeather, DurationHours)
	        .Fails("Node SetWeatherConfig DurationHours is not valid"),
	    TREKWOOD_EVENT_MEMBER(Flag, "DamageExposeSlots", FWeather, DamageExposeSlots),
	    TREKWOOD_EVENT_MEMBER(Flag, "OverrideDynamicWeather", FWeather, OverrideDynamicWeather),
	};

	using FSky = FSetSkyConfigNode;
	// The transition time is left out of this table because it goes by two names and is needed for
	// the default sky too; ReadSetSkyConfigNode reads it by hand.
	constexpr FEventMemberSpec SkyMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "Profile", FSky, Profile)
	        .In(&FindSkyProfilesRowIndex)
	        .NotStringFails("Node SetSkyConfig Profile is not a string")
	        .Fails("Node SetSkyConfig Profile is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "DurationHours", FSky, DurationHours)
	        .Fails("Node SetSkyConfig DurationHours is not valid"),
	};

	// Each node gets a constant of its own rather than a shared one, as each was always given.
	uint32 EmitDefaultHours(FEventLoadContext& Context)
	{
		// Appends an Integer function holding 2400 (100 days of 24 hours) to the database's
		// function code and returns what DurationHours stores, the same field an expression in the
		// script fills. Two nodes without a duration therefore add two constants.
		return EmitEventFunction(Context.Database->FunctionCode, EEventFunctionCode::Integer, DefaultProfileHours);
	}
} // namespace

// Ends in one of three ways: a reset to the default profile, a named profile with its duration
// given or defaulted, or false. Node is set only once everything has been read, so a failure
// leaves it as it was.
bool ReadSetWeatherConfigNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSetWeatherConfigNode Record;
	// Presence is tested before the table is read, so a bad "DurationHours" beside a missing
	// "Profile" is never looked at and cannot fail the node.
	if (FindEventMember(Object, "Profile") == nullptr)
	{
		// Back to the default weather: the node's other members do not apply.
		Record.Profile = static_cast<uint32>(Context.Db->GlobalNulls.WeatherProfile);
		// Marks the node as a reset, which the profile number alone would not show if a script
		// named that same row.
		Record.bResetToDefault = 1;
		Node.Set(Record);
		return true;
	}
	if (!ReadEventMembersOf<WeatherMembers>(Context, Object, &Record))
	{
		return false;
	}
	// The default is emitted only after the members were read without error, so a node that fails
	// there adds no default constant to the function code.
	if (FindEventMember(Object, "DurationHours") == nullptr)
	{
		Record.DurationHours = EmitDefaultHours(Context);
	}
	Node.Set(Record);
	return true;
}

// Differs from the weather reader in that a reset does not return early: the default sky also
// needs a transition time, so both branches meet at the transition lookup below.
bool ReadSetSkyConfigNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSetSkyConfigNode Record;
	if (FindEventMember(Object, "Profile") == nullptr)
	{
		Record.Profile = static_cast<uint32>(Context.Db->GlobalNulls.SkyProfile);
		Record.bResetToDefault = 1;
	}
	else
	{
		if (!ReadEventMembersOf<SkyMembers>(Context, Object, &Record))
		{
			return false;
		}
		if (FindEventMember(Object, "DurationHours") == nullptr)
		{
			Record.DurationHours = EmitDefaultHours(Context);
		}
	}
	// The transition time was once called "Duration"; the newer name wins when both are given.
	const FEventJson* Transition = FindEventMember(Object, "TransitionDuration");
	if (Transition == nullptr)
	{
		Transition = FindEventMember(Object, "Duration");
	}
	// With neither name present the whole node fails, even when it only goes back to the default
	// sky; there is no default transition.
	if (Transition == nullptr)
	{
		Context.Fail("Node SetSkyConfig no transition duration");
		return false;
	}
	// The value goes through ResolveEventVariable into the record directly, outside the member
	// table, so its failure message has to be given here.
	if (!ResolveEventVariable(Context, *Transition, Record.TransitionDuration))
	{
		Context.Fail("Node SetSkyConfig failure to read value");
		return false;
	}
	Node.Set(Record);
	return true;
}

// Reads the grease change through a member table of its own, which may be shortened by one entry
// before it is handed to ReadEventNodeRecord.
bool ReadSetWagonGreaseNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	static constexpr FEventMemberSpec Members[] = {
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FSetWagonGreaseNode, Type)
	        .ParsedBy(&ParseEventValueSet<&ParseUpdateValue>)
	        .Fails("Node SetWagonGrease failure to read type"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FSetWagonGreaseNode, Value)
	        .Fails("Node SetWagonGrease failure to read Value"),
	};
	// A "Type" that is no string has always loaded as Add; it is skipped, and the author told, since a number there
	// is most likely meant as a value.
	const FEventJson* Type = FindEventMember(Object, "Type");
	// A missing "Type" does not count as ignored: the full table is used and no warning is given.
	// Only a "Type" that is present and not a string sets this.
	const bool bTypeIgnored = Type != nullptr && !Type->IsString();
	// Dropping the first entry is what skips "Type", so "Type" must stay first in Members. With
	// the two entries here, subspan(1) leaves just "Value"; an entry placed ahead of "Type" would
	// be skipped in its stead.
	if (!ReadEventNodeRecord<FSetWagonGreaseNode>(Context, Object, Node,
	                                              bTypeIgnored ? std::span(Members).subspan(1) : std::span(Members)))
	{
		return false;
	}
	// The warning comes after the read has succeeded, so a node with a bad "Value" reports its
	// failure without this line.
	if (bTypeIgnored)
	{
		Context.Warn("Type is no string and counts as Add");
	}
	return true;
}

// "State" has the same text for Required and Fails, so a missing state and an unknown one are
// reported alike.
TREKWOOD_EVENT_MEMBER_NODE(SetBrokenDown, FSetBrokenDownNode,
                           TREKWOOD_EVENT_MEMBER(Enum, "State", FSetBrokenDownNode, State)
                               .Of(GEBreakDownNames)
                               .Required("SetBrokenDown has no valid State field")
                               .Fails("SetBrokenDown has no valid State field"))

TREKWOOD_EVENT_MEMBER_NODE(DamageWagon, FDamageWagonNode,
                           TREKWOOD_EVENT_MEMBER(Enum, "Type", FDamageWagonNode, Type)
                               .Of(GEWagonDamageTypeNames)
                               .ReadWhenAbsent()
                               .Fails("DamageWagon type is not valid"),
                           TREKWOOD_EVENT_MEMBER(Expression, "SlotCount", FDamageWagonNode, SlotCount)
                               .ReadWhenAbsent()
                               .Fails("Node DamageWagon failure to read SlotCount"),
                           TREKWOOD_EVENT_MEMBER(Flag, "IsGrouped", FDamageWagonNode, IsGrouped),
                           TREKWOOD_EVENT_MEMBER(Flag, "IsFocused", FDamageWagonNode, IsFocused))

// RepairWagon reports a bad "Type" with DamageWagon's message, as it always has.
TREKWOOD_EVENT_MEMBER_NODE(RepairWagon, FRepairWagonNode,
                           TREKWOOD_EVENT_MEMBER(Presence, "Type", FRepairWagonNode, bHasType),
                           TREKWOOD_EVENT_MEMBER(Enum, "Type", FRepairWagonNode, Type)
                               .Of(GEWagonDamageTypeNames)
                               .Fails("DamageWagon type is not valid"),
                           TREKWOOD_EVENT_MEMBER(Expression, "SlotCount", FRepairWagonNode, SlotCount)
                               .ReadWhenAbsent()
                               .Fails("Node RepairWagon failure to read SlotCount"))

TREKWOOD_EVENT_MEMBER_NODE(RepairWagonUser, FRepairWagonUserNode,
                           TREKWOOD_EVENT_MEMBER(Row, "RepairByItem", FRepairWagonUserNode, RepairByItem)
                               .In(&FindItemsRowIndex)
                               .Required("RepairWagonUser: 'RepairByItem' is not valid")
                               .Fails("RepairWagonUser: 'RepairByItem' is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(SetWaterLevel, FSetWaterLevelNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Level", FSetWaterLevelNode, Level)
                               .ReadWhenAbsent()
                               .Fails("Node SetWaterLevel failure to read Level value"),
                           TREKWOOD_EVENT_MEMBER(Expression, "Duration", FSetWaterLevelNode, Duration)
                               .ReadWhenAbsent()
                               .Fails("Node SetWaterLevel failure to read Duration value"))
