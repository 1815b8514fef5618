#include "GameMode/GameModeQueries.h"

#include "Simulation/Simulation.h"

FWGGameModeQueries::FWGGameModeQueries() = default;
FWGGameModeQueries::~FWGGameModeQueries() = default;

const GameDB* FWGGameModeQueries::GetGameDatabase() const
{
	return Simulation ? Simulation->GetGameDB() : nullptr;
}

const FEventDatabase* FWGGameModeQueries::GetEventDatabase() const
{
	return Simulation ? Simulation->GetEventDatabase() : nullptr;
}
