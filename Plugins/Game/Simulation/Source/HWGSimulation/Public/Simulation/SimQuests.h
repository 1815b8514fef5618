#pragma once

// Quests started and advanced by event scripts: the state of an active quest and its log entries.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <vector>

struct GameDB;

struct FQuestState
{
	uint32 Quest = 0;         // Quests row
	uint32 FirstVariable = 0; // the quest's first QuestVariables row; not read while Variables is empty
	std::vector<int32> Variables;
	TSet<uint32> Events; // event ids that belong to the quest

	bool operator==(const FQuestState&) const = default;
};

struct FQuestLogEntry
{
	int32 DateTime = 0;
	uint32 Type = 0; // EQuestLogType
	uint32 Text = 0; // text-format number
	std::vector<int32> TextValues;
	bool Seen = false;

	bool operator==(const FQuestLogEntry&) const = default;
};

/** A fresh state for Quest: one zero per QuestVariables row of the quest (the table is sorted by quest). */
FQuestState MakeQuestState(const GameDB& Db, uint32 Quest);

/** The Quest rows of the list. */
TSet<uint32> MakeQuestIdSet(const std::vector<FQuestState>& Quests);
