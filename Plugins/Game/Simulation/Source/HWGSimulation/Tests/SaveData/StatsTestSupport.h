#pragma once

// The data behind a statistics context, owned by the test, with a detached answerer over it.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SavedGameStats.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimRunState.h"
#include "UObject/Object.h"

#include <memory>

struct FStatsData
{
	explicit FStatsData(const GameDB& InDb) : Db(InDb), Run(Db) {}

	FWGStatsContext Context() const { return {&Owner, &Visuals, &Profile, &Run, &Db, &Events, &ActiveScenarios}; }
	FDetachedStatsContext Stats() const { return FDetachedStatsContext(Context()); }

	GameDB Db;
	UObject Owner;
	FVisuals Visuals;
	FSavedProfile Profile;
	FSimRunState Run;
	FEventDatabase Events;
	TArray<FString> ActiveScenarios;
};
