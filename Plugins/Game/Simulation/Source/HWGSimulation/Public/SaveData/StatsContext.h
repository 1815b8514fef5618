#pragma once

// The seven pointers behind every statistic the menus read: who answers, the run's visuals, the profile, the run
// state, both databases and the saved runs' slot keys. None is owned; all are null when the answerer has no data.

#include "Core/Containers.h"
#include "Core/String.h"

class UObject;
struct FVisuals;
struct FSavedProfile;
struct FSimRunState;
struct GameDB;
struct FEventDatabase;

struct FWGStatsContext
{
	const UObject* Owner = nullptr;
	const FVisuals* Visuals = nullptr;
	const FSavedProfile* Profile = nullptr;
	const FSimRunState* RunState = nullptr;
	const ::GameDB* GameDB = nullptr;
	const FEventDatabase* EventDatabase = nullptr;
	const TArray<FString>* ActiveScenarios = nullptr;

	/** Every statistic answers its default unless all seven are set. */
	bool IsComplete() const
	{
		return Owner != nullptr && Visuals != nullptr && Profile != nullptr && RunState != nullptr &&
		       GameDB != nullptr && EventDatabase != nullptr && ActiveScenarios != nullptr;
	}
};
