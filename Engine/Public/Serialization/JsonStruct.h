#pragma once

// Struct <-> JSON text. A struct lists its fields once, in a member function
//
//   void DescribeJson(FJsonArchive& Ar) { JsonField(Ar, "UserID", UserID); JsonField(Ar, "Score", Score); }
//
// and both directions follow that list (a derived struct calls its base's DescribeJson first).
//
// - Member names come from the field names: the first letter lower-cased when it is a capital, then every "ID"
//   written "Id" ("UUID" -> "uUId", "GameUUID" -> "gameUUId", "UserID" -> "userId").
// - Writing is pretty-printed, every field in list order. Nested structs are objects, TArray a JSON array, TMap with
//   text keys an object, FGuid its 32-digit text, FDateTime its "%Y.%m.%d-%H.%M.%S" text (whole seconds), enums
//   their number.
// - Reading accepts any layout, matches members to fields in any letter case and leaves a field whose member is
//   missing as it was. Arrays and maps that are present replace the field's content, each element read into a
//   default value. A member of the wrong kind, a bad GUID or date-time, or a number out of its field's range fails
//   the whole read with a message naming the member; the struct may then be partly filled.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "Core/Guid.h"
#include "Core/String.h"

#include <rapidjson/fwd.h>

#include <concepts>
#include <functional>
#include <limits>
#include <type_traits>

class FJsonArchive
{
public:
	virtual ~FJsonArchive() = default;
	virtual bool IsLoading() const = 0;
	// False once a read has met something that does not fit; later calls then do nothing.
	bool IsOk() const { return Error.IsEmpty(); }
	const FString& GetError() const { return Error; }

	// The current value.
	virtual void Value(FString& V) = 0;
	virtual void Value(bool& V) = 0;
	virtual void Value(int64& V) = 0;
	virtual void Value(uint64& V) = 0;
	virtual void Value(double& V) = 0;
	void Value(int32& V);
	void Value(uint32& V);
	void Value(uint8& V);
	void Value(float& V);
	void Value(FGuid& V);
	void Value(FDateTime& V);

	// An object: its named members are visited between the two calls. EnterMember is false when reading and the
	// member is missing; otherwise the member is the current value until LeaveMember.
	virtual void BeginObject() = 0;
	virtual bool EnterMember(const FString& JsonName) = 0;
	virtual void LeaveMember() = 0;
	virtual void EndObject() = 0;

	// An array: BeginArray takes the count to write and returns the count to visit; EnterElement makes element I the
	// current value.
	virtual int32 BeginArray(int32 NumToWrite) = 0;
	virtual void EnterElement(int32 Index) = 0;
	virtual void LeaveElement() = 0;
	virtual void EndArray() = 0;

	// An object used as a map: BeginMap takes the keys to write and returns the keys to visit (when reading, those
	// present, in document order); EnterMapValue makes the value of key I of that list the current value.
	virtual TArray<FString> BeginMap(const TArray<FString>& KeysToWrite) = 0;
	virtual void EnterMapValue(int32 Index, const FString& Key) = 0;
	virtual void LeaveMapValue() = 0;
	virtual void EndMap() = 0;

	void Fail(const FString& Message);
	// The member name of a field, by the rule above.
	static FString MemberName(const char* FieldName);

protected:
	// The member path of the current value, for messages.
	virtual FString Where() const = 0;

private:
	FString Error;
};

template <typename T>
concept CJsonStruct = requires(T& Struct, FJsonArchive& Ar) { Struct.DescribeJson(Ar); };

template <typename T>
concept CJsonLeaf = requires(T& V, FJsonArchive& Ar) { Ar.Value(V); };

template <typename T>
void JsonSerialize(FJsonArchive& Ar, T& V);

template <typename T>
void JsonField(FJsonArchive& Ar, const char* FieldName, T& V)
{
	if (!Ar.IsOk() || !Ar.EnterMember(FJsonArchive::MemberName(FieldName)))
	{
		return;
	}
	JsonSerialize(Ar, V);
	Ar.LeaveMember();
}

template <typename T>
void JsonSerializeArray(FJsonArchive& Ar, TArray<T>& Values)
{
	const int32 Count = Ar.BeginArray(static_cast<int32>(Values.size()));
	if (Ar.IsLoading() && Ar.IsOk())
	{
		Values.assign(static_cast<size_t>(Count), T{});
	}
	for (int32 Index = 0; Index < Count && Ar.IsOk(); ++Index)
	{
		Ar.EnterElement(Index);
		JsonSerialize(Ar, Values[static_cast<size_t>(Index)]);
		Ar.LeaveElement();
	}
	Ar.EndArray();
}

template <typename T>
void JsonSerializeMap(FJsonArchive& Ar, TMap<FString, T>& Values)
{
	TArray<FString> Keys;
	if (!Ar.IsLoading())
	{
		for (const auto& Entry : Values)
		{
			Keys.push_back(Entry.first);
		}
	}
	Keys = Ar.BeginMap(Keys);
	if (Ar.IsLoading() && Ar.IsOk())
	{
		Values.clear();
	}
	for (int32 Index = 0; Index < static_cast<int32>(Keys.size()) && Ar.IsOk(); ++Index)
	{
		const FString& Key = Keys[static_cast<size_t>(Index)];
		Ar.EnterMapValue(Index, Key);
		if (Ar.IsLoading())
		{
			// A later member with the same key (letter case ignored) replaces an earlier one.
			T Element{};
			JsonSerialize(Ar, Element);
			Values.insert_or_assign(Key, std::move(Element));
		}
		else
		{
			JsonSerialize(Ar, Values.at(Key));
		}
		Ar.LeaveMapValue();
	}
	Ar.EndMap();
}

template <typename T>
void JsonSerialize(FJsonArchive& Ar, T& V)
{
	if constexpr (CJsonStruct<T>)
	{
		Ar.BeginObject();
		if (Ar.IsOk())
		{
			V.DescribeJson(Ar);
		}
		Ar.EndObject();
	}
	else if constexpr (std::is_enum_v<T>)
	{
		int64 Number = static_cast<int64>(V);
		Ar.Value(Number);
		if (Ar.IsLoading() && Ar.IsOk())
		{
			using U = std::underlying_type_t<T>;
			if (Number < static_cast<int64>(std::numeric_limits<U>::min()) ||
			    Number > static_cast<int64>(std::numeric_limits<U>::max()))
			{
				Ar.Fail("number out of range");
				return;
			}
			V = static_cast<T>(Number);
		}
	}
	else if constexpr (requires { JsonSerializeArray(Ar, V); })
	{
		JsonSerializeArray(Ar, V);
	}
	else if constexpr (requires { JsonSerializeMap(Ar, V); })
	{
		JsonSerializeMap(Ar, V);
	}
	else
	{
		static_assert(CJsonLeaf<T>, "no JSON form for this type");
		Ar.Value(V);
	}
}

namespace JsonStructDetail
{
	// Writes Root (a struct) as pretty-printed JSON text.
	FString Write(const std::function<void(FJsonArchive&)>& Root);
	// Parses Text and reads its top-level object with Root; false with a message when the text is not a JSON object
	// or does not fit.
	bool Read(std::string_view Text, const std::function<void(FJsonArchive&)>& Root, FString* OutError);
	// Reads an already parsed value with Root, by the same rules.
	bool ReadValue(const rapidjson::Value& Value, const std::function<void(FJsonArchive&)>& Root, FString* OutError);
}

// The struct as pretty-printed JSON text.
template <CJsonStruct T>
FString JsonStructToString(const T& Struct)
{
	return JsonStructDetail::Write([&Struct](FJsonArchive& Ar) { JsonSerialize(Ar, const_cast<T&>(Struct)); });
}

// Reads the JSON object Text into Out (see above); false, with the reason in OutError, when it does not fit.
template <CJsonStruct T>
bool JsonStringToStruct(std::string_view Text, T& Out, FString* OutError = nullptr)
{
	return JsonStructDetail::Read(Text, [&Out](FJsonArchive& Ar) { JsonSerialize(Ar, Out); }, OutError);
}

// Reads an already parsed JSON value into Out, by the same rules as JsonStringToStruct.
template <CJsonStruct T>
bool JsonValueToStruct(const rapidjson::Value& Value, T& Out, FString* OutError = nullptr)
{
	return JsonStructDetail::ReadValue(Value, [&Out](FJsonArchive& Ar) { JsonSerialize(Ar, Out); }, OutError);
}
