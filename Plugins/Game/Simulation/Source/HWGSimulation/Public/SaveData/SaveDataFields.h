#pragma once

// The value encodings of the save text and the field tables built from them. A record or section is one table of
// rows (key, encoding, field, when written, reaction when read); writing and reading both walk that table, so a key,
// an order or a rule is stated once.
//
//   inline constexpr TSaveField<FScenarioStats> Fields[] = {
//       SaveField<&FScenarioStats::AttemptCount, FSaveI32>(ESaveKey::AttemptCount),
//   };
//
// An encoding is a type with Write (a value into a JSON value; left null when there is nothing to write) and Read
// (a JSON value into the field; false when the value does not fit the encoding).

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookup.h"
#include "SaveData/SaveDataJson.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

/** A key text as a JSON string by reference: the document never copies it. */
inline FSaveJsonValue SaveKeyValue(ESaveKey Key)
{
	return FSaveJsonValue(rapidjson::StringRef(SaveKey(Key).Text, SaveKey(Key).Length));
}
/** Text copied into the document. */
inline FSaveJsonValue SaveCopiedText(std::string_view Text, FSaveJsonAllocator& Allocator)
{
	return FSaveJsonValue(Text.data(), rapidjson::SizeType(Text.size()), Allocator);
}
/** Adds Name: Value unless Value is null. */
inline void AddSaveMember(FSaveWriteContext& Context, FSaveJsonValue& Object, ESaveKey Key, FSaveJsonValue&& Value)
{
	if (!Value.IsNull())
	{
		Object.AddMember(SaveKeyValue(Key), Value, Context.Allocator);
	}
}

/** A float as the save writes it: widened to double; a NaN or infinity becomes 0.0 and its path is logged once. */
FSaveJsonValue SaveFloatValue(FSaveWriteContext& Context, float Value);

// Value tests of the reader, by the JSON library's number flags.
inline bool IsSaveU32(const FSaveJsonValue& Value)
{
	return Value.IsUint();
}
inline bool IsSaveI32(const FSaveJsonValue& Value)
{
	return Value.IsInt();
}
inline bool IsSaveInt64(const FSaveJsonValue& Value)
{
	return Value.IsInt64();
}
inline bool IsSaveFloat(const FSaveJsonValue& Value)
{
	return Value.IsDouble() && std::fabs(Value.GetDouble()) <= double(std::numeric_limits<float>::max());
}

struct FSaveU32
{
	using FType = uint32;
	static void Write(FSaveWriteContext&, uint32 Value, FSaveJsonValue& Out) { Out.SetUint(Value); }
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, uint32& Out)
	{
		return IsSaveU32(In) ? (Out = In.GetUint(), true) : false;
	}
};

struct FSaveI32
{
	using FType = int32;
	static void Write(FSaveWriteContext&, int32 Value, FSaveJsonValue& Out) { Out.SetInt(Value); }
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, int32& Out)
	{
		return IsSaveI32(In) ? (Out = In.GetInt(), true) : false;
	}
};

struct FSaveInt64
{
	using FType = int64;
	static void Write(FSaveWriteContext&, int64 Value, FSaveJsonValue& Out) { Out.SetInt64(Value); }
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, int64& Out)
	{
		return IsSaveInt64(In) ? (Out = In.GetInt64(), true) : false;
	}
};

struct FSaveFloat
{
	using FType = float;
	static void Write(FSaveWriteContext& Context, float Value, FSaveJsonValue& Out)
	{
		Out = SaveFloatValue(Context, Value);
	}
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, float& Out)
	{
		return IsSaveFloat(In) ? (Out = float(In.GetDouble()), true) : false;
	}
};

struct FSaveBool
{
	using FType = bool;
	static void Write(FSaveWriteContext&, bool Value, FSaveJsonValue& Out) { Out.SetBool(Value); }
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, bool& Out)
	{
		return In.IsBool() ? (Out = In.GetBool(), true) : false;
	}
};

/** An engine string, converted to UTF-8 and copied. */
struct FSaveText
{
	using FType = FString;
	static void Write(FSaveWriteContext& Context, const FString& Value, FSaveJsonValue& Out)
	{
		Out = SaveCopiedText(Value.View(), Context.Allocator);
	}
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, FString& Out) { return ReadJsonString(In, Out); }
};

/** A byte string (UTF-8 as it stands), copied. */
struct FSaveByteText
{
	using FType = std::string;
	static void Write(FSaveWriteContext& Context, const std::string& Value, FSaveJsonValue& Out)
	{
		Out = SaveCopiedText(Value, Context.Allocator);
	}
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, std::string& Out)
	{
		return In.IsString() ? (Out.assign(In.GetString(), In.GetStringLength()), true) : false;
	}
};

/** A row of a game-database table by its key text (referenced, not copied); an unknown name is no row. */
template <auto Table>
struct TSaveRowName
{
	using FType = uint32;
	static const auto& Rows(const GameDB& Db) { return Db.*Table; }
	static const std::string* KeyOf(const GameDB& Db, uint32 Row)
	{
		const auto& All = Rows(Db);
		return Row < All.size() ? &All[Row].Name : nullptr;
	}
	static void Write(FSaveWriteContext& Context, uint32 Row, FSaveJsonValue& Out)
	{
		if (const std::string* Key = KeyOf(Context.Db, Row))
		{
			Out.SetString(rapidjson::StringRef(Key->data(), rapidjson::SizeType(Key->size())));
		}
	}
	static bool Find(const GameDB& Db, std::string_view Name, uint32& Out)
	{
		using FRow = typename std::remove_cvref_t<decltype(Rows(Db))>::value_type;
		using FKey = TGameDBKey<GameDBKey::TBytes<&FRow::Name>>;
		return FindGameDBRowIndex<FKey>(Rows(Db), Out, Name);
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, uint32& Out)
	{
		if (!In.IsString())
		{
			return false;
		}
		uint32 Row = 0;
		const bool bFound = Find(Context.Db, std::string_view(In.GetString(), In.GetStringLength()), Row);
		Out = Row; // row 0 for an unknown name
		return bFound;
	}
};

/** The same for a row handle struct (FUnlockableContract_ID and the like). */
template <typename THandle, auto Table>
struct TSaveRowHandle
{
	using FType = THandle;
	static void Write(FSaveWriteContext& Context, const THandle& Handle, FSaveJsonValue& Out)
	{
		TSaveRowName<Table>::Write(Context, uint32(Handle.GetIndex()), Out);
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, THandle& Out)
	{
		uint32 Row = 0;
		const bool bFound = TSaveRowName<Table>::Read(Context, In, Row);
		Out = THandle(int32(Row));
		return bFound;
	}
};

/** A game-data enum by its name; a value without a name writes "", and an unknown name reads as no value. */
template <typename TValue, const char* (*ToString)(int32), bool (*FromString)(const char*, int32&)>
struct TSaveEnumName
{
	using FType = TValue;
	static void Write(FSaveWriteContext&, TValue Value, FSaveJsonValue& Out)
	{
		const char* Name = ToString(int32(Value));
		Out.SetString(rapidjson::StringRef(Name != nullptr ? Name : ""));
	}
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, TValue& Out)
	{
		int32 Value = 0;
		if (!In.IsString() || !FromString(In.GetString(), Value))
		{
			return false;
		}
		Out = TValue(Value);
		return true;
	}
};

/** An encoding made of a record's builder (null when there is nothing to write) and its reader. */
template <typename T, FSaveJsonValue (*WriteJson)(FSaveWriteContext&, const T&),
          bool (*ReadJson)(FSaveReadContext&, const FSaveJsonValue&, T&)>
struct TSaveByFunctions
{
	using FType = T;
	static void Write(FSaveWriteContext& Context, const T& Value, FSaveJsonValue& Out) { Out = WriteJson(Context, Value); }
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, T& Out) { return ReadJson(Context, In, Out); }
};

/** An array of one encoding, in container order; an empty container writes nothing. */
template <typename TElement>
struct TSaveArray
{
	using FType = std::vector<typename TElement::FType>;
	static void Write(FSaveWriteContext& Context, const FType& Values, FSaveJsonValue& Out)
	{
		if (Values.empty())
		{
			return;
		}
		Out.SetArray();
		Out.Reserve(rapidjson::SizeType(Values.size()), Context.Allocator);
		for (const auto& Value : Values)
		{
			FSaveJsonValue Element;
			TElement::Write(Context, Value, Element);
			Out.PushBack(Element, Context.Allocator);
		}
	}
	/** Takes every element that reads; false when the value is no array or an element was skipped. */
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
	{
		Out.clear();
		if (!In.IsArray())
		{
			return false;
		}
		bool bAll = true;
		for (rapidjson::SizeType Index = 0; Index < In.Size(); ++Index)
		{
			typename TElement::FType Value{};
			if (TElement::Read(Context, In[Index], Value))
			{
				Out.push_back(std::move(Value));
			}
			else
			{
				bAll = false;
				FSaveElementScope Scope(Context.Path, Index);
				Context.Report(ESaveReaction::Skipped, {}, "element of the wrong kind");
			}
		}
		return bAll;
	}
};

/** What a table row does when its member is present but unusable. */
enum class ESaveOnBad : uint8
{
	Stop,      // the field takes its default and the read ends with false
	Continue,  // the field takes its default; the read goes on and ends with false
	Minor,     // the field takes its default; the result gets the minor raise and the read goes on
	Major,     // the field takes its default; the result rises to OK_Recover_Major and the read goes on
	StopMajor, // the field takes its default; the result rises to OK_Recover_Major and the read ends with false
};

/** When a table row writes its member. */
enum class ESaveWhen : uint8
{
	Always,
	NotDefault, // left out at the field's default: 0, false, empty
	Never,      // read only: an older key, or a second reading of a member
};

template <typename TRecord>
struct TSaveField
{
	ESaveKey Key;
	ESaveWhen When;
	ESaveOnBad OnBad;
	bool bRequired; // missing or null is unusable too
	bool bKeepWhenMissing; // missing leaves the field as it is (null still reads as the member)
	void (*Write)(FSaveWriteContext&, const TRecord&, FSaveJsonValue&);
	bool (*Read)(FSaveReadContext&, const FSaveJsonValue&, TRecord&);
	void (*Reset)(TRecord&);
	bool (*IsDefault)(const TRecord&);
	bool (*WriteIf)(const TRecord&) = nullptr; // a further condition of writing
};

namespace SaveFieldDetail
{
	template <typename T>
	struct TMemberOf;
	template <typename TRecord, typename TField>
	struct TMemberOf<TField TRecord::*>
	{
		using FRecord = TRecord;
		using FField = TField;
	};
	template <typename TRecord, typename TField>
	const TField& DefaultFieldOf(TField TRecord::*Member)
	{
		if constexpr (std::is_default_constructible_v<TRecord>)
		{
			static const TRecord Default{};
			return Default.*Member;
		}
		else
		{
			static const TField Default{};
			return Default;
		}
	}

	/** The field of a record itself. */
	template <auto Member>
	struct TDirect
	{
		using FRecord = typename TMemberOf<decltype(Member)>::FRecord;
		using FField = typename TMemberOf<decltype(Member)>::FField;
		static FField& Get(FRecord& Record) { return Record.*Member; }
		static const FField& Get(const FRecord& Record) { return Record.*Member; }
		static const FField& Default() { return DefaultFieldOf(Member); }
	};
	/** The field of a record that a view points to (Outer: a pointer member of the view). */
	template <auto Outer, auto Member>
	struct TVia
	{
		using FRecord = typename TMemberOf<decltype(Outer)>::FRecord;
		using FField = typename TMemberOf<decltype(Member)>::FField;
		static FField& Get(FRecord& View) { return (*(View.*Outer)).*Member; }
		static const FField& Get(const FRecord& View) { return (*(View.*Outer)).*Member; }
		static const FField& Default() { return DefaultFieldOf(Member); }
	};

	template <typename TAccess, typename TEncoding>
	constexpr TSaveField<typename TAccess::FRecord> MakeField(ESaveKey Key, ESaveWhen When, ESaveOnBad OnBad,
	                                                          bool bRequired, bool bKeepWhenMissing)
	{
		using FRecord = typename TAccess::FRecord;
		return TSaveField<FRecord>{
			Key,
			When,
			OnBad,
			bRequired,
			bKeepWhenMissing,
			[](FSaveWriteContext& Context, const FRecord& Record, FSaveJsonValue& Out)
			{ TEncoding::Write(Context, TAccess::Get(Record), Out); },
			[](FSaveReadContext& Context, const FSaveJsonValue& In, FRecord& Record)
			{ return TEncoding::Read(Context, In, TAccess::Get(Record)); },
			[](FRecord& Record) { TAccess::Get(Record) = TAccess::Default(); },
			[](const FRecord& Record)
			{
				if constexpr (std::equality_comparable<typename TAccess::FField>)
				{
					return TAccess::Get(Record) == TAccess::Default();
				}
				else
				{
					return false;
				}
			},
		};
	}
}

/** A row for a member of the record. */
template <auto Member, typename TEncoding>
constexpr auto SaveField(ESaveKey Key, ESaveWhen When = ESaveWhen::NotDefault, ESaveOnBad OnBad = ESaveOnBad::Stop,
                         bool bRequired = false, bool bKeepWhenMissing = false)
{
	return SaveFieldDetail::MakeField<SaveFieldDetail::TDirect<Member>, TEncoding>(Key, When, OnBad, bRequired,
	                                                                                bKeepWhenMissing);
}
/** A row for a member of a record that the table's view points to. */
template <auto Outer, auto Member, typename TEncoding>
constexpr auto SaveFieldVia(ESaveKey Key, ESaveWhen When = ESaveWhen::NotDefault,
                            ESaveOnBad OnBad = ESaveOnBad::Stop, bool bRequired = false,
                            bool bKeepWhenMissing = false)
{
	return SaveFieldDetail::MakeField<SaveFieldDetail::TVia<Outer, Member>, TEncoding>(Key, When, OnBad, bRequired,
	                                                                                    bKeepWhenMissing);
}
/** The same row with a further condition of writing. */
template <typename TRecord>
constexpr TSaveField<TRecord> WrittenIf(TSaveField<TRecord> Field, bool (*WriteIf)(const TRecord&))
{
	Field.WriteIf = WriteIf;
	return Field;
}

/** A table as the walkers take it. */
template <typename TRecord, size_t N>
std::span<const TSaveField<TRecord>> SaveFields(const TSaveField<TRecord> (&Fields)[N])
{
	return {Fields, N};
}
template <size_t N>
std::span<const uint8> SaveOrder(const uint8 (&Order)[N])
{
	return {Order, N};
}

/** Adds one row's member to Object by its When rule; a member that comes out null is left out. */
template <typename TRecord>
void WriteSaveField(FSaveWriteContext& Context, const TRecord& Record, const TSaveField<TRecord>& Field,
                    FSaveJsonValue& Object)
{
	if (Field.When == ESaveWhen::Never || (Field.When == ESaveWhen::NotDefault && Field.IsDefault(Record)) ||
	    (Field.WriteIf != nullptr && !Field.WriteIf(Record)))
	{
		return;
	}
	FSaveMemberScope Scope(Context.Path, SaveKeyView(Field.Key));
	FSaveJsonValue Value;
	Field.Write(Context, Record, Value);
	AddSaveMember(Context, Object, Field.Key, std::move(Value));
}

/** Adds the table's members to Object in table order, each by its When rule; a member that comes out null is left out. */
template <typename TRecord>
void WriteSaveFields(FSaveWriteContext& Context, const TRecord& Record, std::span<const TSaveField<TRecord>> Fields,
                     FSaveJsonValue& Object)
{
	for (const TSaveField<TRecord>& Field : Fields)
	{
		WriteSaveField(Context, Record, Field, Object);
	}
}

/**
 * Reads one row's member into Record; false when it is unusable: the field then holds its default, or with
 * bKeepOnBad what its reader left in it.
 */
template <typename TRecord>
bool ReadSaveFieldMember(FSaveReadContext& Context, const FSaveJsonValue* Member, TRecord& Record,
                         const TSaveField<TRecord>& Field, bool bKeepOnBad = false)
{
	if (Member == nullptr && Field.bKeepWhenMissing)
	{
		return true;
	}
	// A member read only when present takes a null to its reader; any other takes its default.
	if (Member == nullptr || (Member->IsNull() && !Field.bKeepWhenMissing))
	{
		Field.Reset(Record);
		if (Field.bRequired)
		{
			Context.Report(ESaveReaction::Defaulted, SaveKeyView(Field.Key), "required member missing");
			return false;
		}
		return true;
	}
	FSaveMemberScope Scope(Context.Path, SaveKeyView(Field.Key));
	if (!Field.Read(Context, *Member, Record))
	{
		if (bKeepOnBad)
		{
			Context.Report(ESaveReaction::Kept, {}, "not usable as a whole");
			return false;
		}
		Field.Reset(Record);
		Context.Report(ESaveReaction::Defaulted, {}, "value of the wrong kind");
		return false;
	}
	return true;
}

template <typename TRecord>
bool ReadSaveField(FSaveReadContext& Context, const FSaveJsonValue& Object, TRecord& Record,
                   const TSaveField<TRecord>& Field, bool bKeepOnBad = false)
{
	return ReadSaveFieldMember(Context, FindSaveMember(Object, Field.Key), Record, Field, bKeepOnBad);
}

/** The same, the member looked up through a cursor over the object's members. */
template <typename TRecord>
bool ReadSaveField(FSaveReadContext& Context, FSaveMemberCursor& Members, TRecord& Record,
                   const TSaveField<TRecord>& Field, bool bKeepOnBad = false)
{
	return ReadSaveFieldMember(Context, Members.Find(Field.Key), Record, Field, bKeepOnBad);
}

/**
 * Reads the table's members from Object in table order: a missing or null member takes its default (unusable when
 * required); an unusable one takes its default and acts by its row. True when every member was usable; Result, when
 * given, receives the rows' raises.
 */
template <typename TRecord>
bool ReadSaveFieldsInOrder(FSaveReadContext& Context, FSaveMemberCursor& Members, TRecord& Record,
                           std::span<const TSaveField<TRecord>> Fields, std::span<const uint8> Order,
                           ELoadResult* Result = nullptr)
{
	bool bAll = true;
	const size_t Count = Order.empty() ? Fields.size() : Order.size();
	for (size_t Step = 0; Step < Count; ++Step)
	{
		const TSaveField<TRecord>& Field = Fields[Order.empty() ? Step : Order[Step]];
		if (ReadSaveField(Context, Members, Record, Field))
		{
			continue;
		}
		bAll = false;
		switch (Field.OnBad)
		{
		case ESaveOnBad::Stop:
			return false;
		case ESaveOnBad::Continue:
			break;
		case ESaveOnBad::Minor:
			if (Result != nullptr)
			{
				RaiseMinor(*Result);
			}
			break;
		case ESaveOnBad::Major:
			if (Result != nullptr)
			{
				RaiseTo(*Result, ELoadResult::OK_Recover_Major);
			}
			break;
		case ESaveOnBad::StopMajor:
			if (Result != nullptr)
			{
				RaiseTo(*Result, ELoadResult::OK_Recover_Major);
			}
			Context.Report(ESaveReaction::BlockStopped, SaveKeyView(Field.Key),
			               "the rest of the block keeps its defaults");
			return false;
		}
	}
	return bAll;
}

/**
 * Reads the table's members from Object in table order: a missing or null member takes its default (unusable when
 * required); an unusable one takes its default and acts by its row. True when every member was usable; Result, when
 * given, receives the rows' raises.
 */
template <typename TRecord>
bool ReadSaveFieldsInOrder(FSaveReadContext& Context, const FSaveJsonValue& Object, TRecord& Record,
                           std::span<const TSaveField<TRecord>> Fields, std::span<const uint8> Order,
                           ELoadResult* Result = nullptr)
{
	FSaveMemberCursor Members(Object);
	return ReadSaveFieldsInOrder(Context, Members, Record, Fields, Order, Result);
}

template <typename TRecord>
bool ReadSaveFields(FSaveReadContext& Context, const FSaveJsonValue& Object, TRecord& Record,
                    std::span<const TSaveField<TRecord>> Fields, ELoadResult* Result = nullptr)
{
	return ReadSaveFieldsInOrder(Context, Object, Record, Fields, {}, Result);
}

/** The same through a cursor over the object's members, which several tables of one object can share. */
template <typename TRecord>
bool ReadSaveFields(FSaveReadContext& Context, FSaveMemberCursor& Members, TRecord& Record,
                    std::span<const TSaveField<TRecord>> Fields, ELoadResult* Result = nullptr)
{
	return ReadSaveFieldsInOrder(Context, Members, Record, Fields, {}, Result);
}

/** A record written as an object by its table; null when no member is written, unless bEmptyIsObject. */
template <typename TRecord, std::span<const TSaveField<TRecord>> (*Fields)(), bool bEmptyIsObject = false>
struct TSaveRecord
{
	using FType = TRecord;
	static void Write(FSaveWriteContext& Context, const TRecord& Record, FSaveJsonValue& Out)
	{
		FSaveJsonValue Object(rapidjson::kObjectType);
		WriteSaveFields(Context, Record, Fields(), Object);
		if (bEmptyIsObject || Object.MemberCount() != 0)
		{
			Out = std::move(Object);
		}
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, TRecord& Record)
	{
		if (!In.IsObject())
		{
			return false;
		}
		return ReadSaveFields(Context, In, Record, Fields());
	}
};

/**
 * A map written as an object: member names from the key encoding, values from the value encoding, an entry whose
 * value is null left out, the members in MapMemberLess order, nothing when no member is left. Reading empties the
 * map, refuses a value that is no object, and skips (and reports) each entry whose name or value does not read.
 */
template <typename TMapType, typename TKeyName, typename TValueEncoding, bool bEmptyObjectWhenAllNull = false>
struct TSaveMap
{
	using FType = TMapType;
	static void Write(FSaveWriteContext& Context, const TMapType& Map, FSaveJsonValue& Out)
	{
		if (Map.empty())
		{
			return;
		}
		FSaveJsonValue Object(rapidjson::kObjectType);
		for (const auto& [Key, Value] : Map)
		{
			FSaveJsonValue Name = TKeyName::Write(Context, Key);
			FSaveMemberScope Scope(Context.Path, std::string_view(Name.GetString(), Name.GetStringLength()));
			FSaveJsonValue Member;
			TValueEncoding::Write(Context, Value, Member);
			if (!Member.IsNull())
			{
				Object.AddMember(Name, Member, Context.Allocator);
			}
		}
		if (bEmptyObjectWhenAllNull || Object.MemberCount() != 0)
		{
			SortMapMembers(Object);
			Out = std::move(Object);
		}
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, TMapType& Map)
	{
		using FKey = typename TMapType::key_type;
		using FValue = typename TMapType::mapped_type;
		// Engine names compare by text, from a table far from the document: a map keyed by them is filled in its
		// own order at the end, its entries first put in that order by their names in the document.
		constexpr bool bNameKeys = std::is_same_v<FKey, FName>;
		struct FEntry
		{
			const FSaveJsonValue* Name;
			FKey Key;
			FValue Value;
		};
		std::vector<FEntry> Entries;
		Map.clear();
		if (!In.IsObject())
		{
			return false;
		}
		if constexpr (bNameKeys)
		{
			Entries.reserve(In.MemberCount());
		}
		bool bAll = true;
		for (auto It = In.MemberBegin(); It != In.MemberEnd(); ++It)
		{
			const std::string_view Name(It->name.GetString(), It->name.GetStringLength());
			FSaveMemberScope Scope(Context.Path, Name);
			FKey Key{};
			FValue Value{};
			if (!TKeyName::Read(Context, It->name, Key))
			{
				bAll = false;
				Context.Report(ESaveReaction::Skipped, {}, "unknown name");
				continue;
			}
			if (!TValueEncoding::Read(Context, It->value, Value))
			{
				bAll = false;
				Context.Report(ESaveReaction::Skipped, {}, "entry does not read");
				continue;
			}
			if constexpr (bNameKeys)
			{
				Entries.push_back({&It->name, std::move(Key), std::move(Value)});
				continue;
			}
			// A later member whose key compares equal replaces the earlier one, whatever its letter case.
			auto Place = Map.lower_bound(Key);
			if (Place != Map.end() && !Map.key_comp()(Key, Place->first))
			{
				Place = Map.erase(Place);
			}
			Map.emplace_hint(Place, std::move(Key), std::move(Value));
		}
		if constexpr (bNameKeys)
		{
			// The names' order is the keys' order, and names equal in it are one key: of those the last one read
			// stands, as each replaced the one before.
			std::string Keys;
			std::vector<uint32> KeyAt(Entries.size());
			std::vector<uint32> Order(Entries.size());
			for (size_t Index = 0; Index < Entries.size(); ++Index)
			{
				KeyAt[Index] = uint32(Keys.size());
				AppendNameOrderKey(*Entries[Index].Name, Keys);
				Order[Index] = uint32(Index);
			}
			const auto CompareKeys = [&](uint32 A, uint32 B)
			{ return std::strcmp(Keys.data() + KeyAt[A], Keys.data() + KeyAt[B]); };
			// Equal names keep their reading order.
			std::sort(Order.begin(), Order.end(),
			          [&](uint32 A, uint32 B)
			          {
				          const int Names = CompareKeys(A, B);
				          return Names != 0 ? Names < 0 : A < B;
			          });
			for (size_t Index = 0; Index < Order.size(); ++Index)
			{
				FEntry& Entry = Entries[Order[Index]];
				if (Index + 1 < Order.size() && CompareKeys(Order[Index], Order[Index + 1]) == 0)
				{
					continue;
				}
				Map.emplace_hint(Map.end(), std::move(Entry.Key), std::move(Entry.Value));
			}
		}
		return bAll;
	}
};

/** Map keys: an engine name's text (copied). */
struct FSaveNameKey
{
	static FSaveJsonValue Write(FSaveWriteContext& Context, const FName& Name)
	{
		return SaveCopiedText(Name.GetPlainNameString(), Context.Allocator);
	}
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, FName& Out)
	{
		if (!In.IsString())
		{
			return false;
		}
		Out = FName(std::string_view(In.GetString(), In.GetStringLength()));
		return true;
	}
};

/** Map keys: a game-data enum's name (referenced). */
template <const char* (*ToString)(int32), bool (*FromString)(const char*, int32&)>
struct TSaveEnumKey
{
	static FSaveJsonValue Write(FSaveWriteContext&, uint32 Value)
	{
		const char* Name = ToString(int32(Value));
		return FSaveJsonValue(rapidjson::StringRef(Name != nullptr ? Name : ""));
	}
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, uint32& Out)
	{
		int32 Value = 0;
		if (!In.IsString() || !FromString(In.GetString(), Value))
		{
			return false;
		}
		Out = uint32(Value);
		return true;
	}
};

/** Map keys: a row handle by its row's key text (referenced). */
template <typename THandle, auto Table>
struct TSaveRowKey
{
	static FSaveJsonValue Write(FSaveWriteContext& Context, const THandle& Handle)
	{
		FSaveJsonValue Out;
		TSaveRowName<Table>::Write(Context, uint32(Handle.GetIndex()), Out);
		if (Out.IsNull())
		{
			Out.SetString("");
		}
		return Out;
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, THandle& Out)
	{
		return TSaveRowHandle<THandle, Table>::Read(Context, In, Out);
	}
};
