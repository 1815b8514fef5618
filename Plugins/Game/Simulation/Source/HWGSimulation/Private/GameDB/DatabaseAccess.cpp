#include "GameDB/DatabaseAccess.h"

#include "GameDB/DatabaseTexts.h"

FText UDatabaseAccess::GetStatsText(EStats Value)
{
	return GetDatabaseText(FString(EStatsToString(static_cast<int32>(Value))));
}
