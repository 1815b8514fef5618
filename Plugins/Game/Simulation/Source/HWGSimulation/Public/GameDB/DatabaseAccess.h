#pragma once

// The Blueprint function library through which the presentation layer reads the game database.

#include "GameDB/GameDBEnums.h"
#include "Internationalization/Text.h"
#include "UObject/Object.h"

class UDatabaseAccess : public UBlueprintFunctionLibrary
{
public:
	/** The display name of a stat: the database text keyed by the stat's name ("Wit"); an unknown value looks up "". */
	static FText GetStatsText(EStats Value);
};
