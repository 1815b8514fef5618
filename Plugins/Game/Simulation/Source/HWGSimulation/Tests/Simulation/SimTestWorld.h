#pragma once

// A small journey built in code for the simulation's tests: four locations (Start, River, Final and Lonely, which
// no route joins to the others), a null route, two ways from Start to Final and a route back that closes a cycle.

#include "GameDB/GameDB.h"

#include <memory>

namespace SimTestWorld
{
	enum ELocation : uint32
	{
		Start = 0,
		River = 1,
		Final = 2,
		Lonely = 3,
	};

	inline RoutesRow Route(const char* Name, uint32 From, uint32 To, float Miles)
	{
		RoutesRow Row;
		Row.Name = Name;
		Row.Start = int32(From);
		Row.End = int32(To);
		Row.Distance = Miles;
		return Row;
	}

	inline std::unique_ptr<GameDB> Make()
	{
		auto Db = std::make_unique<GameDB>();
		for (const char* Name : {"Start", "River", "Final", "Lonely"})
		{
			LocationsRow Row;
			Row.Name = Name;
			Db->Locations.push_back(Row);
		}
		Db->Locations[River].RouteScheduleDays = 10;
		Db->Locations[Final].RouteScheduleDays = 20;
		Db->Routes = {Route("None", Lonely, Lonely, 999.0f), Route("StartRiver", Start, River, 100.0f),
		              Route("RiverFinal", River, Final, 50.0f), Route("StartFinal", Start, Final, 180.0f),
		              Route("FinalStart", Final, Start, 10.0f)};
		Db->GlobalNulls.Route = 0;
		Db->Globals.StartLocation = Start;
		Db->Globals.FinalLocation = Final;
		Db->Globals.ArrivalMonth = 8; // September
		Db->Globals.ArrivalDay = 1;
		Db->Scenarios.resize(2);
		Db->Scenarios[0].Name = "None";
		Db->Scenarios[1].Name = "Journey";
		Db->GlobalNulls.Scenario = 0;
		Db->GeneratedEventScripts.resize(4);
		Db->GlobalNulls.Script = 0;
		Db->Wagons.resize(1);
		return Db;
	}
}
