#pragma once

// The live-content fixture: the sample game database with its schedules replaced by a known weekly challenge
// queue, reward group, fishing rotations, a weekly fishing event, a weekly contract schedule and a community-goal
// configuration of week-long periods.

#include "GameDB/GameDBTestDocument.h"

#include <gtest/gtest.h>

FGameDBTestDocument MakeLiveContentFixture();

/** Adds a copy of row "A" of Table under Key: a new row that satisfies every column without restating them. */
void CopyRow(FGameDBTestDocument& Document, const char* Table, const char* Key);

/** The fixture loaded; the test fails when it does not load. */
const GameDB& LiveContentFixtureDb();

/** The index of the row keyed Name in Rows; the test fails when there is none. */
template <typename TRows>
uint32 RowNamed(const TRows& Rows, const char* Name)
{
	for (size_t Row = 0; Row < Rows.size(); ++Row)
	{
		if (Rows[Row].Name == Name)
		{
			return uint32(Row);
		}
	}
	ADD_FAILURE() << "no row " << Name;
	return 0;
}
