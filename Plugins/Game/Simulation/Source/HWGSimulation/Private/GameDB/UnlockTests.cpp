/*
 * Decides whether a character class, item or wagon row counts as unlocked, with one shared test
 * behind three table-specific wrappers. Row must be a valid index, as it isn't checked.
 */
#include "GameDB/UnlockTests.h"

namespace
{
	template <typename RowT>
	bool IsRowInSet(const std::vector<RowT>& Rows, uint32 Row, const GameDB& Db,
	                const FGameDBRowSet& UnlockingScenarioTypes, const FGameDBRowSet& UnlockedRows)
	{
		const uint32 ScenarioType = static_cast<uint32>(Rows[Row].UnlockScenarioType);
		// A row whose scenario type is the null one needs no unlocking, whatever the sets hold.
		if (ScenarioType == static_cast<uint32>(Db.GlobalNulls.ScenarioType))
		{
			return true;
		}
		if (UnlockingScenarioTypes.count(ScenarioType) != 0)
		{
			return true;
		}
		// Last resort: the row itself may be listed, even though its scenario type isn't in the
		// unlocking set.
		return !UnlockedRows.empty() && UnlockedRows.count(Row) != 0;
	}
} // namespace

bool IsCharacterClassRowInSet(uint32 Row, const GameDB& Db, const FGameDBRowSet& UnlockingScenarioTypes,
                              const FGameDBRowSet& UnlockedClasses)
{
	return IsRowInSet(Db.CharacterClasses, Row, Db, UnlockingScenarioTypes, UnlockedClasses);
}

bool IsItemRowInSet(uint32 Row, const GameDB& Db, const FGameDBRowSet& UnlockingScenarioTypes,
                    const FGameDBRowSet& UnlockedItems)
{
	return IsRowInSet(Db.Items, Row, Db, UnlockingScenarioTypes, UnlockedItems);
}

bool IsWagonRowInSet(uint32 Row, const GameDB& Db, const FGameDBRowSet& UnlockingScenarioTypes,
                     const FGameDBRowSet& UnlockedWagons)
{
	return IsRowInSet(Db.Wagons, Row, Db, UnlockingScenarioTypes, UnlockedWagons);
}
