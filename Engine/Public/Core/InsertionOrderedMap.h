#pragma once

// A map that keeps its entries in the order they were first added, for arguments whose order matters (a map built in
// a script keeps that order; TMap is ordered by key). Lookups are linear: meant for short lists.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <utility>

template <typename KeyType, typename ValueType>
class TInsertionOrderedMap
{
public:
	using FPair = std::pair<KeyType, ValueType>;

	TInsertionOrderedMap() = default;
	TInsertionOrderedMap(std::initializer_list<FPair> Entries)
	{
		for (const FPair& Entry : Entries)
		{
			Add(Entry.first, Entry.second);
		}
	}

	// Adds Key at the end, or replaces the value of an existing key where it stands.
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		Pairs.emplace_back(Key, Value);
		return Pairs.back().second;
	}
	ValueType* Find(const KeyType& Key)
	{
		for (FPair& Pair : Pairs)
		{
			if (Pair.first == Key)
			{
				return &Pair.second;
			}
		}
		return nullptr;
	}
	const ValueType* Find(const KeyType& Key) const { return const_cast<TInsertionOrderedMap*>(this)->Find(Key); }
	bool Contains(const KeyType& Key) const { return Find(Key) != nullptr; }
	int32 Num() const { return static_cast<int32>(Pairs.size()); }

	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	TArray<FPair> Pairs;
};
