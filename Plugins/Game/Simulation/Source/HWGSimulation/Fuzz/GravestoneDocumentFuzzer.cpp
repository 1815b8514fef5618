// Shared gravestone documents come from other players: any text is read; one that reads must write a document that
// reads back the same.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "SaveData/SaveGravestones.h"
#include "SaveDataGenerator.h"
#include "Simulation/SimRunState.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const bool bTables = (RegisterGeneratedEpitaphTables(), true);
	(void)bTables;
	const GameDB& Db = SampleSaveGameDB();
	static const FEventDatabase Events;
	FGravestoneDrop Drop;
	GravestoneEpitaph Epitaph;
	if (ReadOnlineGravestoneDocument(Db, FString(std::string(reinterpret_cast<const char*>(Data), Size)), Drop,
	                                 Epitaph) != 0)
	{
		return 0;
	}
	const FString Text = WriteOnlineGravestoneDocument(Db, Events, Drop, Epitaph);
	FGravestoneDrop Again;
	GravestoneEpitaph AgainEpitaph;
	if (Text.IsEmpty() || ReadOnlineGravestoneDocument(Db, Text, Again, AgainEpitaph) != 0 || !(Again == Drop) ||
	    !(AgainEpitaph == Epitaph))
	{
		std::abort();
	}
	return 0;
}
