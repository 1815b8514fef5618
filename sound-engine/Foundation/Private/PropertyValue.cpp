/*
 * Implements a tagged value that is empty, a number, a name id, or an owned map or array of shared
 * child values. Kind says which Payload member is live, so the two must change together, and the
 * Make and Assign functions release the old content on the way. The JSON readers fill the tree by
 * recursion: ConvertValue turns one element into a value and calls back into the object or array
 * reader for nested ones. While reading, platform-specific members are resolved and excluded ones
 * dropped, through a JsonReadState that each object level hands to its caller.
 */
#include "PropertyValue.h"

#include "JsonParser.h"

#include <utility>

namespace aumbra
{
	namespace
	{
		PropertyMap* NewMap()
		{
			auto* Map = new PropertyMap();
			Map->max_load_factor(1.0f);
			return Map;
		}

		// Converts the JSON value at the cursor. Objects are read with State, which the caller then consults.
		void ConvertValue(JsonCursor& Cursor, uint32_t PlatformId, JsonReadState& State, PropertyValue& Out)
		{
			if (Cursor.IsNumber())
			{
				Out.MakeFloat(Cursor.GetFloat(0.0f));
			}
			else if (Cursor.IsBool())
			{
				// Booleans are stored as floats, so GetFloat reads true as 1.0 while GetUInt
				// refuses it.
				Out.MakeFloat(Cursor.GetBool(false) ? 1.0f : 0.0f);
			}
			else if (Cursor.IsString())
			{
				Out.MakeName(Cursor.GetString(nullptr));
			}
			else if (Cursor.IsArray())
			{
				Out.MakeContainer(PropertyKind::Array);
				Cursor.BeginArray();
				// A nested level reports to no one: only storing in the level being read can fail it.
				Out.ReadJsonArray(Cursor, PlatformId);
				Cursor.EndArray();
			}
			else if (Cursor.IsObject())
			{
				Out.MakeContainer(PropertyKind::Map);
				Cursor.BeginObject();
				Out.ReadJsonObject(Cursor, PlatformId, State);
				Cursor.EndObject();
			}
			else
			{
				Out.InitNone();
			}
		}
	} // namespace

	PropertyValue::~PropertyValue()
	{
		Clear();
	}

	PropertyValue::PropertyValue(const PropertyValue& Other)
	{
		Assign(Other);
	}

	PropertyValue& PropertyValue::operator=(const PropertyValue& Other)
	{
		if (this != &Other)
		{
			Assign(Other);
		}
		return *this;
	}

	PropertyValue::PropertyValue(PropertyValue&& Other) noexcept
	    : Kind(Other.Kind)
	    , Payload(Other.Payload)
	{
		// The source must end as None: otherwise both destructors would delete the same map or
		// array.
		Other.Kind = PropertyKind::None;
		Other.Payload.Pointer = nullptr;
	}

	PropertyValue& PropertyValue::operator=(PropertyValue&& Other) noexcept
	{
		if (this != &Other)
		{
			Clear();
			Kind = Other.Kind;
			Payload = Other.Payload;
			Other.Kind = PropertyKind::None;
			Other.Payload.Pointer = nullptr;
		}
		return *this;
	}

	PropertyValuePtr PropertyValue::MakeShared(const PropertyValue& Source)
	{
		return std::make_shared<PropertyValue>(Source);
	}

	PropertyValuePtr PropertyValue::MakeShared()
	{
		return std::make_shared<PropertyValue>();
	}

	void PropertyValue::Delete(PropertyValue* Value)
	{
		if (Value)
		{
			Value->Clear();
			delete Value;
		}
	}

	// A kind other than Map or Array gets just its tag, with a null payload.
	void PropertyValue::MakeContainer(PropertyKind ContainerKind)
	{
		Clear();
		Kind = ContainerKind;
		if (ContainerKind == PropertyKind::Map)
		{
			Payload.Map = NewMap();
		}
		else if (ContainerKind == PropertyKind::Array)
		{
			Payload.Array = new PropertyArray();
		}
	}

	void PropertyValue::MakeInteger(uint32_t Value)
	{
		Clear();
		Kind = PropertyKind::Integer;
		Payload.UInt = Value;
	}

	void PropertyValue::MakeFloat(float Value)
	{
		Clear();
		Kind = PropertyKind::Float;
		Payload.Float = Value;
	}

	void PropertyValue::MakeName(const char* Text)
	{
		MakeNameId(InternName(Text));
	}

	void PropertyValue::MakeNameId(NameId Id)
	{
		// Id 0 stands for no name, so the value ends as None rather than as a Name holding 0.
		Clear();
		if (Id != 0)
		{
			Kind = PropertyKind::Name;
			Payload.UInt = Id;
		}
	}

	// Deleting a container drops its references to the children; a child still held elsewhere
	// through its shared pointer lives on. Ending as None lets Clear run again without a second
	// delete, as happens when Delete is followed by the destructor.
	void PropertyValue::Clear()
	{
		if (Kind == PropertyKind::Map)
		{
			delete Payload.Map;
		}
		else if (Kind == PropertyKind::Array)
		{
			delete Payload.Array;
		}
		Kind = PropertyKind::None;
		Payload.Pointer = nullptr;
	}

	bool PropertyValue::GetUInt(uint32_t& Out) const
	{
		if (Kind == PropertyKind::Integer || Kind == PropertyKind::Name)
		{
			Out = Payload.UInt;
			return true;
		}
		return false;
	}

	bool PropertyValue::GetFloat(float& Out) const
	{
		if (Kind == PropertyKind::Float)
		{
			Out = Payload.Float;
			return true;
		}
		return false;
	}

	// Out points at the array owned by this value, so it dangles once the value is cleared,
	// reassigned or destroyed. Out is left untouched when false is returned.
	bool PropertyValue::GetArray(const PropertyArray*& Out) const
	{
		if (Kind == PropertyKind::Array && Payload.Array)
		{
			Out = Payload.Array;
			return true;
		}
		return false;
	}

	PropertyValue* PropertyValue::FindChild(uint32_t Key) const
	{
		if (Kind != PropertyKind::Map || !Payload.Map)
		{
			return nullptr;
		}
		const auto It = Payload.Map->find(Key);
		return It == Payload.Map->end() ? nullptr : It->second.get();
	}

	PropertyValue* PropertyValue::GetItem(uint32_t Index) const
	{
		if (Kind != PropertyKind::Array || !Payload.Array || Index >= Payload.Array->size())
		{
			return nullptr;
		}
		return (*Payload.Array)[Index].get();
	}

	// Copies deeply: containers get new children, so later changes to the copy do not reach the
	// source.
	void PropertyValue::Assign(const PropertyValue& Source)
	{
		if (this == &Source)
		{
			return;
		}
		switch (Source.Kind)
		{
			case PropertyKind::Map:
				if (Source.Payload.Map)
				{
					AssignMap(*Source.Payload.Map);
				}
				else
				{
					MakeContainer(PropertyKind::Map);
				}
				break;
			case PropertyKind::Array:
				if (Source.Payload.Array)
				{
					AssignArray(*Source.Payload.Array);
				}
				else
				{
					MakeContainer(PropertyKind::Array);
				}
				break;
			default:
			{
				// Taken before Clear: the source may be a child of this value.
				const PropertyKind SourceKind = Source.Kind;
				const auto SourcePayload = Source.Payload;
				Clear();
				Kind = SourceKind;
				Payload = SourcePayload;
				break;
			}
		}
	}

	void PropertyValue::AssignMap(const PropertyMap& Source)
	{
		// Built aside first, so a source inside this value's own tree stays intact while it is copied.
		PropertyMap* Copy = NewMap();
		Copy->reserve(Source.size());
		for (const auto& [Key, Child] : Source)
		{
			if (Child)
			{
				Copy->emplace(Key, MakeShared(*Child));
			}
		}
		// Source may be destroyed by this call, so nothing after it may read Source.
		Clear();
		Kind = PropertyKind::Map;
		Payload.Map = Copy;
	}

	void PropertyValue::AssignArray(const PropertyArray& Source)
	{
		auto* Copy = new PropertyArray();
		Copy->reserve(Source.size());
		for (const PropertyValuePtr& Item : Source)
		{
			// Null items are dropped and later ones move down: a, null, b becomes a, b, with b at
			// index 1.
			if (Item)
			{
				Copy->push_back(MakeShared(*Item));
			}
		}
		Clear();
		Kind = PropertyKind::Array;
		Payload.Array = Copy;
	}

	bool PropertyValue::SetChild(uint32_t Key, const PropertyValue& Value)
	{
		// The copy is taken before the map is touched, so Value may be part of this value's own
		// tree.
		return SetChild(Key, PropertyValue(Value));
	}

	bool PropertyValue::SetChild(uint32_t Key, PropertyValue&& Value)
	{
		// A value of another kind becomes an empty map here and loses what it held.
		if (Kind != PropertyKind::Map)
		{
			MakeContainer(PropertyKind::Map);
		}
		if (!Payload.Map)
		{
			return false;
		}
		PropertyValuePtr& Slot = (*Payload.Map)[Key];
		if (Slot)
		{
			// Holders of the existing child see the new value.
			*Slot = std::move(Value);
		}
		else
		{
			Slot = std::make_shared<PropertyValue>(std::move(Value));
		}
		return true;
	}

	bool PropertyValue::AppendItem(const PropertyValue& Value)
	{
		return AppendItem(PropertyValue(Value));
	}

	bool PropertyValue::AppendItem(PropertyValue&& Value)
	{
		if (Kind != PropertyKind::Array)
		{
			MakeContainer(PropertyKind::Array);
		}
		if (!Payload.Array)
		{
			return false;
		}
		Payload.Array->push_back(std::make_shared<PropertyValue>(std::move(Value)));
		return true;
	}

	// Decides the include flag. An empty map or array counts as non-zero because its pointer is
	// set; None, 0.0 and id 0 do not.
	bool PropertyValue::HasNonZeroPayload() const
	{
		switch (Kind)
		{
			case PropertyKind::Float:
				return Payload.Float != 0.0f;
			case PropertyKind::Integer:
			case PropertyKind::Name:
				return Payload.UInt != 0;
			case PropertyKind::Map:
			case PropertyKind::Array:
				return Payload.Pointer != nullptr;
			default:
				return false;
		}
	}

	// Reads the members of an object the caller has already entered and stores them here. What
	// concerns the object as a whole, its platform value and include flag, goes into State for the
	// level above to act on. For example, if member M is an object with default 1 and a platform
	// member 3, the nested read stores both, reports 3, and this level stores M as plain 3.
	Result PropertyValue::ReadJsonObject(JsonCursor& Cursor, uint32_t PlatformId, JsonReadState& State)
	{
		if (!Cursor.Next())
		{
			return 0;
		}
		do
		{
			// Fresh for each member, so one member's platform value or include flag cannot leak
			// into the next.
			JsonReadState Nested;
			PropertyValue Value;
			ConvertValue(Cursor, PlatformId, Nested, Value);
			const uint32_t Key = Cursor.KeyHash();
			if (Key == PlatformId || Key == DefaultMemberKey)
			{
				// The platform member wins over the default member in either order; of two defaults, the first.
				if (!State.PlatformValue || Key == PlatformId)
				{
					State.PlatformValue = MakeShared(Value);
				}
			}
			// The include flag may itself be an object with platform members, so it is judged by
			// the resolved value.
			const PropertyValue& Chosen = Nested.PlatformValue ? *Nested.PlatformValue : Value;
			if (Key == IncludeMemberKey)
			{
				State.bInclude = Chosen.HasNonZeroPayload();
			}
			else if (Nested.bInclude)
			{
				// A nested object holding a platform or default member collapses to that member's value.
				const bool bStored =
				    Nested.PlatformValue ? SetChild(Key, *Nested.PlatformValue) : SetChild(Key, std::move(Value));
				if (!bStored)
				{
					return Results::BadBankText;
				}
			}
		} while (Cursor.Next());
		return 0;
	}

	// Appends the items of an array the caller has already entered. Items whose own include flag
	// is off are skipped, so indexes here can be lower than in the JSON.
	Result PropertyValue::ReadJsonArray(JsonCursor& Cursor, uint32_t PlatformId)
	{
		if (!Cursor.Next())
		{
			return 0;
		}
		do
		{
			const bool bKnownKind =
			    Cursor.IsNumber() || Cursor.IsBool() || Cursor.IsString() || Cursor.IsArray() || Cursor.IsObject();
			// Inside a do-while, continue jumps to the condition, so the cursor still moves on
			// past the skipped item.
			if (!bKnownKind)
			{
				continue; // null items are left out
			}
			// An object item is kept as the map itself: its platform value is not used.
			JsonReadState ItemState;
			PropertyValue Item;
			ConvertValue(Cursor, PlatformId, ItemState, Item);
			if (!ItemState.bInclude)
			{
				continue;
			}
			if (!AppendItem(std::move(Item)))
			{
				return Results::BadBankText;
			}
		} while (Cursor.Next());
		return 0;
	}

	// Compares by content, and the kinds must match first: an Integer 5 and a Name with id 5 are
	// unequal, although both hold the same number.
	bool operator==(const PropertyValue& A, const PropertyValue& B)
	{
		if (A.Kind != B.Kind)
		{
			return false;
		}
		switch (A.Kind)
		{
			case PropertyKind::None:
				return true;
			case PropertyKind::Float:
				return A.Payload.Float == B.Payload.Float;
			case PropertyKind::Integer:
			case PropertyKind::Name:
				return A.Payload.UInt == B.Payload.UInt;
			case PropertyKind::Map:
			{
				if (A.Payload.Map->size() != B.Payload.Map->size())
				{
					return false;
				}
				// With equal sizes, finding each key of A in B proves that the key sets match, so
				// B needs no walk of its own.
				for (const auto& [Key, Child] : *A.Payload.Map)
				{
					const PropertyValue* Other = B.FindChild(Key);
					if (!Other || !(*Child == *Other))
					{
						return false;
					}
				}
				return true;
			}
			case PropertyKind::Array:
			{
				if (A.Payload.Array->size() != B.Payload.Array->size())
				{
					return false;
				}
				for (size_t Index = 0; Index < A.Payload.Array->size(); ++Index)
				{
					if (!(*(*A.Payload.Array)[Index] == *(*B.Payload.Array)[Index]))
					{
						return false;
					}
				}
				return true;
			}
		}
		return false;
	}
} // namespace aumbra
