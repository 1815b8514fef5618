// What nodes show and offer: formatted texts, menu options, and the local variables and speech bubble styles
// they name.

#include "EventNodeMembers.h"

#include "GameDB/GameDBEnums.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
	// The length is passed along so that a NUL inside the text does not cut it short. The view
	// points into the JSON value, so it must not outlive it.
	std::string_view Text(const FEventJson& Value)
	{
		return {Value.GetString(), Value.GetStringLength()};
	}

	// The parameters from MiscIconVisual to MiscIcon3 name an icon or a visual; they are shown, not evaluated.
	constexpr int32 FirstNameParam = 32;
	// Both ends are included, so types 32 to 37 are names. The bounds are compared with the value
	// found through GETextParamsNames and must move with that enum if entries are added before
	// them.
	constexpr int32 LastNameParam = 37;

	// Reads one pair of parameter name and value. Out.Type is written before the value is checked,
	// so Out may be half filled on failure; ReadFormatTextParams then drops it.
	bool ReadParam(FEventLoadContext& Context, const FEventJson& Element, FFormatTextParam& Out)
	{
		if (!Element.IsArray() || Element.Size() != 2)
		{
			Context.Fail("Unexpected string format - not array or invalid argument count:");
			return false;
		}
		const FEventJson& Name = Element[0];
		int32 Type = 0;
		if (!IsCleanEventString(Context, Name) || !FindEventEnum(Context, GETextParamsNames, Text(Name), Type))
		{
			Context.Fail("Text formatting string is invalid or unknown");
			return false;
		}
		Out.Type = static_cast<uint32>(Type);
		const FEventJson& Value = Element[1];
		if (Type >= FirstNameParam && Type <= LastNameParam)
		{
			if (!Value.IsString())
			{
				Context.Fail("Text formatting string is invalid or unknown");
				return false;
			}
			// For these types Out.Value holds an interned string, while for the others it holds
			// what ResolveEventVariable gives. Whoever reads Value must look at Type first.
			Out.Value = InternEventString(Context, Value);
			return true;
		}
		// The scope carries the parameter's name while its value is resolved, and ends when the
		// function returns.
		FEventMemberScope Scope(Context, Text(Name));
		if (!ResolveEventVariable(Context, Value, Out.Value))
		{
			Context.Fail("Failed to create function for text formatting");
			return false;
		}
		return true;
	}

	// Reads the object form of a text, in which only "String" is required. Its parameters have an
	// array of their own and so start at 0, whereas in the array form element 0 is the string
	// name.
	bool ReadFormatTextObject(FEventLoadContext& Context, const FEventJson& Value, FFormatTextDef& Def)
	{
		const FEventJson* String = FindEventMember(Value, "String");
		if (String == nullptr)
		{
			Context.Fail("Required 'String' property is missing from FFormatTextDef object");
			return false;
		}
		if (!String->IsString())
		{
			Context.Fail("Expected a string name for text parameter");
			return false;
		}
		Def.String = InternEventString(Context, *String);
		if (const FEventJson* Italics = FindEventMember(Value, "Italics"))
		{
			// Only a JSON boolean will do: 1 or "true" fails the text. Without the member, Def
			// keeps its initial value.
			if (!Italics->IsBool())
			{
				Context.Fail("FFormatTextDef object 'Italics' entry is not a boolean");
				return false;
			}
			Def.Italics = Italics->GetBool() ? 1 : 0;
		}
		if (const FEventJson* Params = FindEventMember(Value, "Params"))
		{
			if (!Params->IsArray())
			{
				Context.Fail("FFormatTextDef object 'Params' entry is not an array");
				return false;
			}
			return ReadFormatTextParams(Context, *Params, 0, Def.Params);
		}
		return true;
	}

	// A menu option's members: those of every option, then those of its type.
	using FOption = FEventMenuOption;
	// These are read first for each option, because the "Type" found here decides which of the two
	// tables below is read next.
	constexpr FEventMemberSpec OptionMembers[] = {
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FOption, Type)
	        .ParsedBy(&ParseEventValueSet<&ParseMenuOptionType>)
	        .Fails("MenuOptions type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Link, "NextNode", FOption, NextNode).Fails("MenuOptions failed to read next node"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Condition", FOption, Condition).Fails("MenuOptions failed to read condition"),
	    TREKWOOD_EVENT_MEMBER(Flag, "DisplayIfDisabled", FOption, DisplayIfDisabled),
	    TREKWOOD_EVENT_MEMBER(Flag, "IsHuntingMinigame", FOption, IsHuntingMinigame),
	    TREKWOOD_EVENT_MEMBER(Expression, "Timer", FOption, Timer).Fails("MenuOptions failed to read timer"),
	    TREKWOOD_EVENT_MEMBER(Flag, "IgnoreDisableEventTimers", FOption, IgnoreDisableEventTimers),
	};
	// "StatType" is listed twice on purpose: once to record that it is there, once for its value,
	// so that an absent stat can be told from the enum value the field starts with.
	constexpr FEventMemberSpec CharacterSelectMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Character", FOption, Character)
	        .Required("Menu option has no Character field")
	        .Fails("Menu option failure to read value"),
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "VariableName", FOption, VariableName)
	        .Fails("Menu option failed to read VariableName"),
	    TREKWOOD_EVENT_MEMBER(Presence, "StatType", FOption, bHasStatType),
	    TREKWOOD_EVENT_MEMBER(Enum, "StatType", FOption, StatType).Of(GEStatsNames).Fails("MenuOptions stat type is not valid"),
	};
	// Applies to each option type other than CharacterSelect, which makes "Text" required for all
	// of those.
	constexpr FEventMemberSpec TextOptionMembers[] = {
	    TREKWOOD_EVENT_MEMBER(FormatText, "Text", FOption, Text).Required().Fails("MenuOptions failed to read text"),
	};
} // namespace

// Reads the elements from First on. For ["Key", pair, pair] with First 1, two parameters are
// added. On failure the ones already read stay in OutParams, so callers must discard the list.
bool ReadFormatTextParams(FEventLoadContext& Context, const FEventJson& Array, uint32 First,
                          std::vector<FFormatTextParam>& OutParams)
{
	// One allocation for the parameters, not one for each time the list doubles.
	if (First < Array.Size())
	{
		// The guard above matters because the sizes are unsigned: an empty array with First 1
		// would otherwise wrap round to a huge reservation.
		OutParams.reserve(OutParams.size() + (Array.Size() - First));
	}
	for (uint32 At = First; At < Array.Size(); ++At)
	{
		FFormatTextParam Param;
		if (!ReadParam(Context, Array[At], Param))
		{
			return false;
		}
		OutParams.push_back(Param);
	}
	return true;
}

bool ReadFormatTextDef(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name, uint32& OutIndex)
{
	return ReadFormatTextDefValue(Context, FindEventMember(Object, Name), Name, OutIndex);
}

// Accepts a plain string, an array of a string followed by parameter pairs, or an object. The
// definition is built in a local and added to FormatTexts only at the end, so a failed text leaves
// no entry there and OutIndex untouched.
bool ReadFormatTextDefValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                            uint32& OutIndex)
{
	if (Value == nullptr)
	{
		Context.Fail("Failure to read format text (missing) :" + std::string(Name));
		return false;
	}
	FFormatTextDef Def;
	if (Value->IsString())
	{
		Def.String = InternEventString(Context, *Value);
	}
	else if (Value->IsArray())
	{
		// Must come before element 0 is read, since an empty array has none.
		if (Value->Empty())
		{
			Context.Fail("Unexpected format text argument count:" + std::to_string(Value->Size()));
			return false;
		}
		const FEventJson& Key = (*Value)[0];
		if (!Key.IsString())
		{
			Context.Fail("Expected a string name for text parameter");
			return false;
		}
		Def.String = InternEventString(Context, Key);
		if (!ReadFormatTextParams(Context, *Value, 1, Def.Params))
		{
			return false;
		}
	}
	else if (Value->IsObject())
	{
		if (!ReadFormatTextObject(Context, *Value, Def))
		{
			return false;
		}
	}
	else
	{
		Context.Fail("Text formatting is not a string, array or object");
		return false;
	}
	// The index is taken before the push: with 7 texts stored, the new one gets 7.
	OutIndex = static_cast<uint32>(Context.Database->FormatTexts.size());
	Context.Database->FormatTexts.push_back(std::move(Def));
	return true;
}

bool ReadEventLocalVariableId(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name,
                              uint32& OutId)
{
	return ReadEventLocalVariableIdValue(Context, FindEventMember(Object, Name), Name, OutId);
}

// Turns a local variable's name into its id. The name must already be in Context.LocalNames, so
// the locals have to be registered before anything that names them is read. OutId is written only
// on success.
bool ReadEventLocalVariableIdValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                                   uint32& OutId)
{
	if (Value == nullptr)
	{
		Context.Fail("Failed to read local var ID for:" + std::string(Name));
		return false;
	}
	if (!Value->IsString())
	{
		Context.Fail("Failed to read local var ID because it's not a string:" + std::string(Name));
		return false;
	}
	const uint32* Id = Context.LocalNames.Find(Text(*Value));
	if (Id == nullptr)
	{
		Context.Fail("Failed to read local var ID because local variable name was not found:" +
		             std::string(Text(*Value)));
		return false;
	}
	OutId = *Id;
	return true;
}

// Tries the full enum names first and the short names second, so a name found in both would take
// its enum meaning.
bool ReadSpeechBubbleStyle(FEventLoadContext& Context, const FEventJson& Value, uint32& OutStyle)
{
	if (!Value.IsString())
	{
		Context.Fail("Json is not a string");
		return false;
	}
	const std::string_view Name = Text(Value);
	int32 Style = 0;
	if (IsCleanEventString(Context, Value) && FindEventEnum(Context, GESpeechBubbleStylesNames, Name, Style))
	{
		OutStyle = static_cast<uint32>(Style);
		return true;
	}
	// The short names, in byte order. The low ones stand for the right-hand bubble, the others for the left.
	struct FShortName
	{
		std::string_view Name;
		ESpeechBubbleStyles Style;
	};
	// The order is needed by the binary search below; a new name must go in its sorted place.
	// "Normal" stands before "NormalLow" because a prefix sorts first.
	static constexpr FShortName ShortNames[] = {
	    {"Angry", ESpeechBubbleStyles::AngryLeft},
	    {"Normal", ESpeechBubbleStyles::NormalLeft},
	    {"NormalLow", ESpeechBubbleStyles::NormalLowRight},
	    {"Thought", ESpeechBubbleStyles::ThoughtLeft},
	    {"ThoughtLow", ESpeechBubbleStyles::ThoughtLowRight},
	};
	const auto Found = std::lower_bound(std::begin(ShortNames), std::end(ShortNames), Name,
	                                    [](const FShortName& Entry, std::string_view Wanted) { return Entry.Name < Wanted; });
	// lower_bound gives the first entry not less than the name, which need not match: "Happy"
	// lands on "Normal", and a name past "ThoughtLow" lands on the end.
	if (Found != std::end(ShortNames) && Found->Name == Name)
	{
		OutStyle = static_cast<uint32>(Found->Style);
		return true;
	}
	Context.Fail("Bad DB value:" + std::string(Name));
	return false;
}

// Appends the options to the list shared by all nodes and hands back where they start and how many
// there are. With 12 options stored, a menu of 3 gives OutFirst 12 and OutCount 3.
bool ReadEventMenuOptions(FEventLoadContext& Context, const FEventJson& Object, uint32& OutFirst, uint32& OutCount)
{
	const FEventJson* Options = FindEventMember(Object, "MenuOptions");
	if (Options == nullptr)
	{
		Context.Fail("No MenuOptions");
		return false;
	}
	if (!Options->IsArray())
	{
		Context.Fail("MenuOptions is not an array");
		return false;
	}
	std::vector<FEventMenuOption>& List = Context.Database->MenuOptions;
	OutFirst = static_cast<uint32>(List.size());
	// The count stays 0 until all options are read, so a failure midway never reports a partial
	// menu, though options already appended remain in the list.
	OutCount = 0;
	FEventMemberScope Scope(Context, "MenuOptions");
	for (const FEventJson& Element : Options->GetArray())
	{
		if (!Element.IsObject())
		{
			Context.Fail("MenuOptions value is not an object");
			return false;
		}
		FEventMenuOption Option;
		if (!ReadEventMembersOf<OptionMembers>(Context, Element, &Option))
		{
			return false;
		}
		const bool bCharacterSelect = Option.Type == static_cast<uint32>(EMenuOptionType::CharacterSelect);
		if (!(bCharacterSelect ? ReadEventMembersOf<CharacterSelectMembers>(Context, Element, &Option)
		                       : ReadEventMembersOf<TextOptionMembers>(Context, Element, &Option)))
		{
			return false;
		}
		List.push_back(Option);
	}
	OutCount = static_cast<uint32>(List.size()) - OutFirst;
	// An empty array is as much an error as a missing one.
	if (OutCount == 0)
	{
		Context.Fail("MenuOptions has no options");
		return false;
	}
	return true;
}
