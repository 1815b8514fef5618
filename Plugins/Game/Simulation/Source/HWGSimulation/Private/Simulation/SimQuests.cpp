/*
 * Builds a quest's starting state, with one zeroed variable for each of its table rows, and
 * gathers quest ids into a set.
 */
#include "Simulation/SimQuests.h"

#include "GameDB/GameDB.h"

#include <algorithm>

FQuestState MakeQuestState(const GameDB& Db, uint32 Quest)
{
	FQuestState State;
	State.Quest = Quest;
	// The rows must be sorted by quest for both binary searches; a quest without rows gets no
	// variables.
	const auto& Rows = Db.QuestVariables;
	const auto First = std::lower_bound(Rows.begin(), Rows.end(), Quest,
	                                    [](const QuestVariablesRow& Row, uint32 Q) { return uint32(Row.Quest) < Q; });
	if (First != Rows.end())
	{
		State.FirstVariable = uint32(First - Rows.begin());
	}
	const auto Last = std::upper_bound(First, Rows.end(), Quest,
	                                   [](uint32 Q, const QuestVariablesRow& Row) { return Q < uint32(Row.Quest); });
	State.Variables.assign(size_t(Last - First), 0);
	return State;
}

TSet<uint32> MakeQuestIdSet(const std::vector<FQuestState>& Quests)
{
	TSet<uint32> Ids;
	for (const FQuestState& Quest : Quests)
	{
		Ids.insert(Quest.Quest);
	}
	return Ids;
}
