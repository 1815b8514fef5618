#pragma once

// The values of the "Profile" section beyond the scores and contracts: sets of rows and enum values, count maps,
// achievements, fish, accessibility options, the gallery, unviewed content, the walk's totals, recent online
// gravestones and the community goal's membership. Each is an encoding (SaveDataFields.h) for the section's table
// (SaveProfileSection.cpp): Write leaves null when there is nothing to write, Read is false when it skipped or
// refused anything.

#include "GameDB/GameDBEnums.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SavedProfile.h"

#include <algorithm>
#include <cstring>

struct FSimRunSaveData;

/** How a set lists its names: by row index (the table's key order), by byte order, or shorter names first. */
enum class ESaveSetOrder : uint8
{
	RowIndex,
	Bytes,
	MapMember,
};

namespace SaveProfileDetail
{
	/** Puts the array's texts in the order asked for; values that are not texts never occur here. */
	void SortNames(FSaveJsonValue& Array, ESaveSetOrder Order);
} // namespace SaveProfileDetail

/**
 * A set as an array of names, one encoding per element (a row name, a row handle, an enum name); nothing when empty.
 * Reading empties the set, fails on a value that is no array, adds each element that reads and skips (and reports)
 * the others. bAddOnly: the set is not emptied and a value that is no array is let be, as for the unlock sets that
 * the profile reads on top of what the run state holds.
 */
template <typename TSetType, typename TElement, ESaveSetOrder Order, bool bAddOnly = false>
struct TSaveNameSet
{
	using FType = TSetType;
	static void Write(FSaveWriteContext& Context, const TSetType& Set, FSaveJsonValue& Out)
	{
		if (Set.empty())
		{
			return;
		}
		Out.SetArray();
		Out.Reserve(rapidjson::SizeType(Set.size()), Context.Allocator);
		for (const auto& Value : Set)
		{
			FSaveJsonValue Element;
			TElement::Write(Context, Value, Element);
			if (Element.IsNull())
			{
				Element.SetString(""); // a row past the table: read back as unknown
			}
			Out.PushBack(Element, Context.Allocator);
		}
		if (Order != ESaveSetOrder::RowIndex)
		{
			SaveProfileDetail::SortNames(Out, Order);
		}
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, TSetType& Set)
	{
		if (!bAddOnly)
		{
			Set.clear();
		}
		if (!In.IsArray())
		{
			return bAddOnly;
		}
		bool bAll = true;
		for (rapidjson::SizeType Index = 0; Index < In.Size(); ++Index)
		{
			typename TElement::FType Value{};
			if (TElement::Read(Context, In[Index], Value))
			{
				Set.insert(Value);
				continue;
			}
			bAll = false;
			FSaveElementScope Scope(Context.Path, Index);
			Context.Report(ESaveReaction::Skipped, {}, "names nothing");
		}
		return bAll;
	}
};

/** Map keys: a row index by its row's key text ("" for a row past the table). */
template <auto Table>
struct TSaveRowIndexKey
{
	static FSaveJsonValue Write(FSaveWriteContext& Context, uint32 Row)
	{
		FSaveJsonValue Out;
		TSaveRowName<Table>::Write(Context, Row, Out);
		if (Out.IsNull())
		{
			Out.SetString("");
		}
		return Out;
	}
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, uint32& Out)
	{
		return TSaveRowName<Table>::Read(Context, In, Out);
	}
};

/** A signed count that the save keeps as an unsigned number, bit for bit. */
struct FSaveU32AsI32
{
	using FType = int32;
	static void Write(FSaveWriteContext&, int32 Value, FSaveJsonValue& Out) { Out.SetUint(uint32(Value)); }
	static bool Read(FSaveReadContext&, const FSaveJsonValue& In, int32& Out)
	{
		return IsSaveU32(In) ? (Out = int32(In.GetUint()), true) : false;
	}
};

/** A count map: row name -> unsigned number, members in MapMemberLess order. */
template <auto Table, typename TValue = FSaveU32>
using TSaveCountMap = TSaveMap<TMap<uint32, typename TValue::FType>, TSaveRowIndexKey<Table>, TValue>;

/** An achievement's flag: {"IsNew": bool}. */
struct FSaveAchievementFlag
{
	using FType = bool;
	static void Write(FSaveWriteContext& Context, bool bIsNew, FSaveJsonValue& Out);
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, bool& Out);
};

/** A fish's totals: [TotalCollected, LargestFish] as unsigned numbers; nothing when both are 0. */
struct FSaveFishTotals
{
	using FType = std::pair<int32, int32>;
	static void Write(FSaveWriteContext& Context, const FType& Totals, FSaveJsonValue& Out);
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out);
};

/** "CryptidEncounters": a count of 0 or less (as a signed 32-bit reading) stands for the cryptid's required count. */
struct FSaveCryptidEncounters
{
	using FType = TMap<uint32, int32>;
	static void Write(FSaveWriteContext& Context, const FType& Map, FSaveJsonValue& Out);
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out);
};

/** "AccessibilitySettings": setting name -> its text, stored as the text's bytes. */
using FSaveAccessibilitySettings =
    TSaveMap<TMap<uint32, std::string>, TSaveEnumKey<&EAccessibilitySettingToString, &EAccessibilitySettingFromString>,
             FSaveByteText>;
bool ReadAccessibilitySettingsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                   TMap<uint32, std::string>& Out);

/** One "GalleryItems" element: {"ItemID": row name, "Seen": bool}; Seen reads as Seen, false as New. */
struct FSaveGalleryItem
{
	using FType = FGalleryItemInfo;
	static void Write(FSaveWriteContext& Context, const FGalleryItemInfo& Item, FSaveJsonValue& Out);
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FGalleryItemInfo& Out);
};
/** False, State New, unless the element is an object with a known "ItemID" and a bool "Seen". */
bool ReadGalleryItemJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FGalleryItemInfo& Out);

/** "UnviewedContent": the five sets by name in byte order, then both flags, always. */
struct FSaveUnviewedContent
{
	using FType = FUnviewedContent;
	static void Write(FSaveWriteContext& Context, const FUnviewedContent& Content, FSaveJsonValue& Out);
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FUnviewedContent& Out)
	{
		return ReadUnviewedContentJson(Context, In, Out);
	}
	/** The sets in order; the first member that is no array or names an unknown row empties its set and ends it. */
	static bool ReadUnviewedContentJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FUnviewedContent& Out);
};
inline bool ReadUnviewedContentJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FUnviewedContent& Out)
{
	return FSaveUnviewedContent::ReadUnviewedContentJson(Context, Value, Out);
}

/** "StepTrackerData": each member left out at what a missing member reads as; null when none is written. */
FSaveJsonValue WriteStepTrackerDataJson(FSaveWriteContext& Context, const FStepTrackerSaveData& Data);
/**
 * The members in order, the first unusable one ending the read with false; the dates are set from their seconds in
 * every case, a date never read standing at 2020-01-01 00:00.
 */
bool ReadStepTrackerSaveDataJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FStepTrackerSaveData& Out);
using FSaveStepTrackerData =
	TSaveByFunctions<FStepTrackerSaveData, &WriteStepTrackerDataJson, &ReadStepTrackerSaveDataJson>;

/** "RecentOnlineGravestones": signed 64-bit integers, front first. */
struct FSaveRecentOnlineGravestones
{
	using FType = std::deque<int64>;
	static void Write(FSaveWriteContext& Context, const FType& Queue, FSaveJsonValue& Out);
	static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out);
};
bool ReadRecentOnlineGravestonesJson(FSaveReadContext& Context, const FSaveJsonValue& Value, std::deque<int64>& Out);

/**
 * The community goal's membership from the section: the default configuration and no team first; then the named
 * configuration, and the team, join date and contributions when the section holds the configuration, the team and
 * the join date. False at the first unusable member (the caller then clears the membership again).
 */
bool ReadCommunityGoalJson(FSaveReadContext& Context, const FSaveJsonValue& Section,
                           const FSaveJsonValue& Configuration, FSimRunSaveData& Run);
