#pragma once

// The one key search behind every Find<Table>RowIndex (GameDB/GameDBLookups.h): a lower bound over a table's sorted
// vector, then an exact test of the row found. A lookup names its key as a list of parts, each a row member with the
// comparison the loader sorts it by, so the search and the sort order agree by construction.
//
//   using FKey = TGameDBKey<GameDBKey::TU32<&QuestVariablesRow::Quest>,
//                           GameDBKey::TBytes<&QuestVariablesRow::VariableName>>;
//   FindGameDBRowIndex<FKey>(Db.QuestVariables, OutRowIndex, Quest, std::string_view(VariableName));
//
// Nothing here allocates or copies a row.

#include "Core/CoreTypes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace GameDBKey
{
	/** A byte string: bytes compared as unsigned values, and a string that begins another sorts first. */
	template <auto Member>
	struct TBytes
	{
		using FArg = std::string_view;

		template <typename RowT>
		static int Compare(const RowT& Row, FArg Key)
		{
			const std::string& Value = Row.*Member;
			const size_t Common = std::min(Value.size(), Key.size());
			if (Common != 0)
			{
				if (const int Result = std::memcmp(Value.data(), Key.data(), Common))
				{
					return Result;
				}
			}
			return Value.size() < Key.size() ? -1 : (Value.size() > Key.size() ? 1 : 0);
		}
	};

	/** An int32 field (enum value, row index, count) compared as an unsigned 32-bit number. */
	template <auto Member>
	struct TU32
	{
		using FArg = uint32;

		template <typename RowT>
		static int Compare(const RowT& Row, FArg Key)
		{
			const uint32 Value = static_cast<uint32>(Row.*Member);
			return Value < Key ? -1 : (Value > Key ? 1 : 0);
		}
	};

	/** An int32 field compared as a signed number, so that negative values sort before 0. */
	template <auto Member>
	struct TI32
	{
		using FArg = int32;

		template <typename RowT>
		static int Compare(const RowT& Row, FArg Key)
		{
			const int32 Value = Row.*Member;
			return Value < Key ? -1 : (Value > Key ? 1 : 0);
		}
	};

	/** A one-byte flag compared as an unsigned byte; a key other than 0 or 1 matches no row. */
	template <auto Member>
	struct TU8
	{
		using FArg = uint8;

		template <typename RowT>
		static int Compare(const RowT& Row, FArg Key)
		{
			const uint8 Value = static_cast<uint8>(Row.*Member);
			return Value < Key ? -1 : (Value > Key ? 1 : 0);
		}
	};
} // namespace GameDBKey

/** A key of one or more parts, compared part by part: the first part decides unless it is equal. */
template <typename... PartTs>
struct TGameDBKey
{
	template <typename RowT>
	static int Compare(const RowT& Row, const typename PartTs::FArg&... Keys)
	{
		int Result = 0;
		(void)(((Result = PartTs::Compare(Row, Keys)) != 0) || ...);
		return Result;
	}
};

/**
 * The first of Count positions, sorted so that IsBefore holds of a leading run of them, at which IsBefore(Position)
 * is false; Count when it holds of all. Every search of sorted rows or names in the game database goes through it.
 */
template <typename IsBeforeT>
size_t GameDBLowerBound(size_t Count, IsBeforeT&& IsBefore)
{
	size_t First = 0;
	while (Count != 0)
	{
		const size_t Half = Count / 2;
		if (IsBefore(First + Half))
		{
			First += Half + 1;
			Count -= Half + 1;
		}
		else
		{
			Count = Half;
		}
	}
	return First;
}

/**
 * The index of the first row of Rows whose key equals Keys: writes it to OutRowIndex and returns true. When no row
 * has the key (an empty table included), writes 0 and returns false. Rows must be sorted by KeyT's order.
 */
template <typename KeyT, typename RowT, typename... ArgTs>
bool FindGameDBRowIndex(const std::vector<RowT>& Rows, uint32& OutRowIndex, const ArgTs&... Keys)
{
	const RowT* Data = Rows.data();
	const size_t First =
	    GameDBLowerBound(Rows.size(), [&](size_t Position) { return KeyT::Compare(Data[Position], Keys...) < 0; });
	if (First == Rows.size() || KeyT::Compare(Data[First], Keys...) != 0)
	{
		OutRowIndex = 0;
		return false;
	}
	OutRowIndex = static_cast<uint32>(First);
	return true;
}
