// Availability of character classes, items and wagons behind scenario types and single unlocks.

#include "GameDB/UnlockTests.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// Tests the three functions that tell whether a class, item or wagon row is available. A row
	// passes if its own scenario type is the null type, if that type is in the first set, or if
	// the row index is in the second set. The first test runs one list of cases against all three
	// functions; the second gives the tables different data to show that they aren't mixed up.
	constexpr int32 NullScenarioType = 4;

	// Rows 0 to 3 of each table: row 0 not locked (the null scenario type), rows 1 and 3 behind type 1, row 2 behind
	// type 2.
	std::unique_ptr<GameDB> MakeDb()
	{
		auto Db = std::make_unique<GameDB>();
		// The null type is data and not a fixed constant, so it must be set here for row 0 to
		// count as not locked.
		Db->GlobalNulls.ScenarioType = NullScenarioType;
		const int32 Types[] = {NullScenarioType, 1, 2, 1};
		for (const int32 Type : Types)
		{
			// The three tables are filled in step, which lets the same row numbers and expected
			// results serve each function.
			Db->CharacterClasses.emplace_back().UnlockScenarioType = Type;
			Db->Items.emplace_back().UnlockScenarioType = Type;
			Db->Wagons.emplace_back().UnlockScenarioType = Type;
		}
		return Db;
	}

	using FUnlockTest = bool (*)(uint32, const GameDB&, const FGameDBRowSet&, const FGameDBRowSet&);
} // namespace

TEST(UnlockTests, ScenarioTypesAndSingleUnlocks)
{
	const std::unique_ptr<GameDB> Db = MakeDb();
	struct FCase
	{
		const char* What;
		uint32 Row;
		FGameDBRowSet ScenarioTypes;
		FGameDBRowSet Rows;
		bool bExpected;
	};
	const FCase Cases[] = {
	    {"null scenario type, empty sets", 0, {}, {}, true},
	    {"locked, empty sets", 1, {}, {}, false},
	    {"its scenario type unlocks it", 1, {1}, {}, true},
	    {"its scenario type, whatever the rows", 1, {1}, {2, 3}, true},
	    {"another scenario type", 2, {1}, {}, false},
	    {"unlocked one by one", 2, {1}, {2}, true},
	    {"other rows unlocked", 2, {}, {0, 1, 3}, false},
	    {"scenario type and row both", 3, {1}, {3}, true},
	    {"the null type is no unlocking type", 1, {NullScenarioType}, {}, false},
	};
	const std::pair<const char*, FUnlockTest> Tests[] = {
	    {"class", &IsCharacterClassRowInSet}, {"item", &IsItemRowInSet}, {"wagon", &IsWagonRowInSet}};
	for (const auto& [Table, Test] : Tests)
	{
		for (const FCase& Case : Cases)
		{
			// The message names the table and the case, as all 27 combinations share this line.
			EXPECT_EQ(Test(Case.Row, *Db, Case.ScenarioTypes, Case.Rows), Case.bExpected) << Table << ": " << Case.What;
		}
	}
}

TEST(UnlockTests, EachTestReadsItsOwnTable)
{
	std::unique_ptr<GameDB> Db = MakeDb();
	// Row 3 now has type 7 as an item, the null type as a wagon and 8 as a class, so a function
	// reading another table would give a different answer.
	Db->Items[3].UnlockScenarioType = 7;
	Db->Wagons[3].UnlockScenarioType = NullScenarioType;
	Db->CharacterClasses[3].UnlockScenarioType = 8;
	EXPECT_TRUE(IsItemRowInSet(3, *Db, {7}, {}));
	EXPECT_FALSE(IsCharacterClassRowInSet(3, *Db, {7}, {}));
	EXPECT_TRUE(IsWagonRowInSet(3, *Db, {}, {}));
	EXPECT_FALSE(IsItemRowInSet(3, *Db, {}, {}));
	// Item row 3 unlocked says nothing about class row 3.
	const FGameDBRowSet UnlockedItems = {3};
	EXPECT_TRUE(IsItemRowInSet(3, *Db, {}, UnlockedItems));
	EXPECT_FALSE(IsCharacterClassRowInSet(3, *Db, {}, {}));
}
