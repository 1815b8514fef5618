// The run object's members after the party, each group one table of its keys.

#include "SaveData/SaveRunWorld.h"

void FRunMemberReadContext::Minor(std::string_view Member, const char* Why)
{
	bRepaired = true;
	Save.Report(ESaveReaction::Repaired, Member, Why);
}
