#pragma once

// What the static Blueprint functions of UWGGameInstance share: the game instance they act on and the rows that
// the content's handles name.

#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"

#include <vector>

/** WorldObject's world's game instance when it is a UWGGameInstance (or a subclass); else null. */
inline UWGGameInstance* GameInstanceOfWorld(const UObject* WorldObject)
{
	const UWorld* World = WorldObject ? WorldObject->GetWorld() : nullptr;
	return World ? Cast<UWGGameInstance>(World->GetGameInstance()) : nullptr;
}

/**
 * The row a handle from the content names. The content takes its handles from the same database, but nothing
 * enforces it: a handle outside the table falls back to row 0 with a warning naming Function, and to null in an
 * empty table (the fallback database).
 */
template <typename TRow>
const TRow* RowOrFirst(const std::vector<TRow>& Table, int32 Index, const char* Function)
{
	const auto Position = static_cast<uint32>(Index);
	if (Position < Table.size())
	{
		return &Table[Position];
	}
	UE_LOG(LogWGGameInstance, Warning, "%s: no row at index %u (the table has %zu rows); row 0 stands in", Function,
	       Position, Table.size());
	return Table.empty() ? nullptr : &Table[0];
}

/** A row that another row names: checked when the database loads, so only the empty fallback database misses. */
template <typename TRow>
const TRow* ReferencedRow(const std::vector<TRow>& Table, int32 Index)
{
	const auto Position = static_cast<uint32>(Index);
	return Position < Table.size() ? &Table[Position] : nullptr;
}
