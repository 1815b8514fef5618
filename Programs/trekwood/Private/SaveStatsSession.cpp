/*
 * Builds a stats session in a required order: a game instance with its content loaded, a world
 * tied to that instance, then the stats object made from the save text in that world. Each step
 * returns 0 or an exit code, and a nonzero code ends the sequence with the session only partly
 * filled, so callers must check it before using Stats.
 */
#include "SaveStatsSession.h"

#include "GameFramework/World.h"
#include "Misc/FileHelper.h"
#include "SaveData/SaveReadOutcome.h"
#include "Sim.h"

#include <cstdio>

namespace Trekwood
{
	int OpenContentWorld(const FParsedArgs& Args, FSavedStatsSession& Session)
	{
		Session.Instance = std::make_unique<UWGGameInstance>();
		uint32 Scenario = 0;
		if (const int Code = LoadSimContent(Args, Session.Instance->GameDB, Session.Instance->EventDatabase, Scenario))
		{
			return Code;
		}
		Session.Instance->bDatabaseLoaded = true;
		Session.World = NewObject<UWorld>(Session.Instance.get(), FName("StatsWorld"));
		Session.World->SetGameInstance(Session.Instance.get());
		Session.Instance->SetWorld(Session.World);
		return 0;
	}

	int ReadSaveFile(const std::string& Path, FString& OutText)
	{
		std::string Why;
		if (!ReadInputText(Path, OutText, Why))
		{
			return FailContent("cannot read the save: " + Why);
		}
		return 0;
	}

	int OpenSavedStats(const FParsedArgs& Args, const std::string& Path, FSavedStatsSession& Session)
	{
		if (const int Code = OpenContentWorld(Args, Session))
		{
			return Code;
		}
		FString Text;
		if (const int Code = ReadSaveFile(Path, Text))
		{
			return Code;
		}
		Session.Stats = UWGSavedGameStats::CreateFromSaveText(Session.World, Text, &Session.Result);
		// Printed before the null test, so the read result appears on standard output for a failed
		// load as well.
		std::printf("read: %s\n", LoadResultName(Session.Result));
		if (Session.Stats == nullptr)
		{
			return FailContent(std::string("the save does not read: ") + LoadResultName(Session.Result));
		}
		return 0;
	}
}
