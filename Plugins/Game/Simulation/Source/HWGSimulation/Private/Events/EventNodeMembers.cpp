// The one reader of node members: every node type's list of members goes through it.

#include "EventNodeMembers.h"

#include "GameDB/GameDB.h"

#include <cstring>

namespace
{
	enum class EReadResult
	{
		Read,
		Failed,    // the Bad message follows the kind reader's own
		NotString, // a kind that takes a string was given another value: NotString (or Bad) alone
	};

	EReadResult ReadValue(FEventLoadContext& Context, const FEventJson* Value, const FEventMemberSpec& Spec,
	                      uint32& Out)
	{
		static const FEventJson Null;
		const FEventJson& Json = Value != nullptr ? *Value : Null;
		switch (Spec.Kind)
		{
		case EEventMemberKind::Expression:
		{
			FEventMemberScope Scope(Context, Spec.Name);
			return ResolveEventVariable(Context, Json, Out) ? EReadResult::Read : EReadResult::Failed;
		}
		case EEventMemberKind::Link:
			return ReadEventNodeLinkValue(Context, Value, Spec.Name, Out) ? EReadResult::Read : EReadResult::Failed;
		case EEventMemberKind::Row:
			if (!Json.IsString())
			{
				return EReadResult::NotString;
			}
			return IsCleanEventString(Context, Json) && FindEventRow(Context, Spec.Row, Json, Out) ? EReadResult::Read
			                                                                                   : EReadResult::Failed;
		case EEventMemberKind::Enum:
		{
			int32 Enum = 0;
			if (!ReadEnumValue(Context, Json, *Spec.Enum, Enum))
			{
				return EReadResult::Failed;
			}
			Out = static_cast<uint32>(Enum);
			return EReadResult::Read;
		}
		case EEventMemberKind::EnumName:
		{
			if (!Json.IsString())
			{
				return EReadResult::NotString;
			}
			int32 Enum = 0;
			if (!IsCleanEventString(Context, Json) ||
			    !FindEventEnum(Context, *Spec.Enum, {Json.GetString(), Json.GetStringLength()}, Enum))
			{
				return EReadResult::Failed;
			}
			Out = static_cast<uint32>(Enum);
			return EReadResult::Read;
		}
		case EEventMemberKind::ValueSet:
			if (!Json.IsString())
			{
				return EReadResult::NotString;
			}
			return Spec.Parse(Context, Json.GetString(), Out) ? EReadResult::Read : EReadResult::Failed;
		case EEventMemberKind::String:
			if (!Json.IsString())
			{
				return EReadResult::NotString;
			}
			Out = InternEventString(Context, Json);
			return EReadResult::Read;
		case EEventMemberKind::FormatText:
			return ReadFormatTextDefValue(Context, Value, Spec.Name, Out) ? EReadResult::Read : EReadResult::Failed;
		case EEventMemberKind::LocalVariable:
			return ReadEventLocalVariableIdValue(Context, Value, Spec.Name, Out) ? EReadResult::Read : EReadResult::Failed;
		case EEventMemberKind::Flag:
		case EEventMemberKind::Presence:
		case EEventMemberKind::Absence:
			break;
		}
		return EReadResult::Failed;
	}
} // namespace

bool ReadEventMember(FEventLoadContext& Context, const FEventJson* Value, const FEventMemberSpec& Spec, uint8* Record)
{
	uint8* Field = Record + Spec.Offset;
	switch (Spec.Kind)
	{
	case EEventMemberKind::Flag:
		// The record's initial value is the default for an absent member or one that is no boolean.
		*Field = (Value != nullptr && Value->IsBool() ? Value->GetBool() : *Field != 0) ? 1 : 0;
		return true;
	case EEventMemberKind::Presence:
		*Field = Value != nullptr ? 1 : 0;
		return true;
	case EEventMemberKind::Absence:
		*Field = Value == nullptr ? 1 : 0;
		return true;
	default:
		break;
	}
	if (Value == nullptr)
	{
		if (Spec.Presence == EEventMemberPresence::Optional)
		{
			return true;
		}
		if (Spec.Presence == EEventMemberPresence::Required && Spec.Absent != nullptr)
		{
			Context.Fail(Spec.Absent);
			return false;
		}
	}
	uint32 Out = 0;
	std::memcpy(&Out, Field, sizeof(Out));
	switch (ReadValue(Context, Value, Spec, Out))
	{
	case EReadResult::Read:
		std::memcpy(Field, &Out, sizeof(Out));
		return true;
	case EReadResult::NotString:
		if (Spec.NotString != nullptr)
		{
			Context.Fail(Spec.NotString);
			return false;
		}
		break;
	case EReadResult::Failed:
		break;
	}
	if (Spec.Bad != nullptr)
	{
		std::string Message = Spec.Bad;
		if (Spec.bBadNamesKey && Value != nullptr && Value->IsString())
		{
			Message.append(Value->GetString(), Value->GetStringLength());
		}
		Context.Fail(Message);
	}
	return false;
}

const FEventJson* FindEventMemberOutOfLine(const FEventJson& Object, std::string_view Name)
{
	return FindEventMember(Object, Name);
}

bool ReadEventMembers(FEventLoadContext& Context, const FEventJson& Object, std::span<const FEventMemberSpec> Members,
                      void* Record)
{
	uint8* Bytes = static_cast<uint8*>(Record);
	// Scripts mostly write a node's members in the list's order: while every member before Next was found in turn,
	// the member at Next, when it has the name, is the first of that name (the others before it have the names of
	// earlier entries of the list, which differ from it unless the entry just before has the same name, whose value
	// is the one wanted), so no search is needed. Any other case searches from the start.
	const bool bObject = Object.IsObject();
	const uint32 Count = bObject ? Object.MemberCount() : 0;
	uint32 Next = 0;
	bool bInTurn = true;
	// The leading members found in turn, none named "Next": the node's own "Next" is looked for after them.
	uint32 NamedPrefix = 0;
	std::string_view PreviousName;
	const FEventJson* PreviousValue = nullptr;
	for (const FEventMemberSpec& Spec : Members)
	{
		const FEventJson* Value = nullptr;
		if (PreviousName.data() != nullptr && Spec.Name.size() == PreviousName.size() &&
		    EventSameBytes(Spec.Name.data(), PreviousName.data(), Spec.Name.size()))
		{
			// The same member read as another kind (its presence, then its value).
			Value = PreviousValue;
		}
		else
		{
			if (bInTurn && Next < Count)
			{
				const FEventJson& Name = (Object.MemberBegin() + Next)->name;
				if (IsEventName(Name, Spec.Name))
				{
					Value = &(Object.MemberBegin() + Next)->value;
					++Next;
					NamedPrefix += NamedPrefix + 1 == Next && Spec.Name != "Next" ? 1 : 0;
				}
			}
			if (Value == nullptr)
			{
				Value = FindEventMember(Object, Spec.Name);
				bInTurn = bInTurn && Value == nullptr;
			}
		}
		PreviousName = Spec.Name;
		PreviousValue = Value;
		if (!ReadEventMember(Context, Value, Spec, Bytes))
		{
			return false;
		}
	}
	Context.NamedPrefixObject = &Object;
	Context.NamedPrefix = NamedPrefix;
	return true;
}
