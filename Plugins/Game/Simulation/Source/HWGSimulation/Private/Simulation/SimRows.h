#pragma once

// Row access for rule code: run-state members hold row indices that saves and scripts can put out of range, so a
// lookup that may miss returns nullptr instead of reading past a table.

#include "Core/CoreTypes.h"

#include <vector>

template <typename Row>
const Row* FindRow(const std::vector<Row>& Table, uint32 Index)
{
	return Index < Table.size() ? &Table[Index] : nullptr;
}
