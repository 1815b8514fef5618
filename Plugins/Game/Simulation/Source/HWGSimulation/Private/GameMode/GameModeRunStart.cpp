#include "GameMode/GameModeRunStart.h"

#include "GameDB/GameDB.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameMode/GameModeCore.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"

uint32 MakeContractSeed(uint32 ScheduleStart, uint32 Scenario, const std::vector<FActiveContractModifier>& Modifiers)
{
	uint32 Seed = ScheduleStart ^ Scenario;
	for (size_t I = 0; I < Modifiers.size(); ++I)
	{
		Seed ^= 1u << ((uint32(I) + Modifiers[I].Type) % 31u);
	}
	return Seed;
}

bool IsDebugProfileFileName(const FString& Name)
{
	const std::string_view Text = Name.View();
	if (Text.empty())
	{
		return false;
	}
	for (const char C : Text)
	{
		const bool bLetterOrDigit = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
		if (!bLetterOrDigit && C != '_' && C != '-')
		{
			return false;
		}
	}
	return true;
}

void FWGGameModeCore::UpdateStateCameraName()
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	uint32 Camera = 0;
	switch (EGameState(Run.GameState))
	{
	case EGameState::LocationPre:
	case EGameState::Location:
	case EGameState::LocationPost:
	{
		const uint32 Row = FindLocationVisualsRow(Db, Run.Location, int32(Run.DateTime.Year));
		if (Row >= Db.LocationVisuals.size())
		{
			return;
		}
		Camera = uint32(Db.LocationVisuals[Row].Camera);
		break;
	}
	case EGameState::Travelling:
		Camera = uint32(Db.GlobalCameras.TravelCamera);
		break;
	case EGameState::BrokenDown:
		Camera = uint32(Db.GlobalCameras.BrokenDownCamera);
		break;
	default:
		return;
	}
	StateCameraName = Camera < Db.CameraTypes.size() ? FName(Db.CameraTypes[Camera].Name.c_str()) : FName();
}
