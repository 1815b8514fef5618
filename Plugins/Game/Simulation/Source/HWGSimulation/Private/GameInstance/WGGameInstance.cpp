#include "GameInstance/WGGameInstance.h"

#include "Events/EventScriptFiles.h"
#include "GameDB/GameDBFallback.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "GameFramework/World.h"
#include "Misc/FatalError.h"
#include "Misc/Paths.h"

#include <typeinfo>

DEFINE_LOG_CATEGORY(LogWGGameInstance);

void UWGGameInstance::Init()
{
	UGameInstance::Init();
	LoadDatabases(FPaths::ProjectContentDir().ToStdString());
}

void UWGGameInstance::LoadDatabases(const std::string& ContentDir)
{
	const std::string Path = GameDBFilePath(ContentDir);
	std::string Text;
	FGameDBLoadDiagnostics Why;
	const bool bRead = ReadEventScriptFile(Path, Text);
	if (!bRead || !LoadGameDBFromJson(Text.c_str(), GameDB, &Why))
	{
		UE_LOG(LogWGGameInstance, Error, "%s", bRead ? Why.Describe().c_str() : ("Cannot read " + Path).c_str());
		LowLevelFatalError("Failure to load game database");
		return;
	}

	FEventScriptLoadReport Report;
	const bool bLoaded = LoadEventScripts(EventDatabase, GameDB, ContentDir, Report);
	// Every unreadable include is told, not only the first.
	for (const std::string& Problem : Report.IncludeProblems)
	{
		UE_LOG(LogWGGameInstance, Error, "%s", Problem.c_str());
	}
	for (const FEventScriptLoaded& Script : Report.Scripts)
	{
		if (!Script.Warnings.empty())
		{
			std::string Lines;
			for (const std::string& Line : Script.Warnings)
			{
				Lines += "\n" + Line;
			}
			UE_LOG(LogWGGameInstance, Warning, "Warnings loading event:%s%s", Script.Key.c_str(), Lines.c_str());
		}
	}
	if (!bLoaded)
	{
		UE_LOG(LogWGGameInstance, Error, "%s", Report.Failure.c_str());
		LowLevelFatalError("%s", Report.Failure.c_str());
		return;
	}
	bDatabaseLoaded = true;
}

const GameDB* GetGameDBFromWorldObject(const UObject* WorldObject)
{
	const UWorld* World = WorldObject ? WorldObject->GetWorld() : nullptr;
	const UGameInstance* Found = World ? World->GetGameInstance() : nullptr;
	if (!Found)
	{
		return GetFallbackGameDB();
	}
	// Every row query of the content comes through here: the game's own class is told by its type alone, which
	// costs a fraction of the cast that subclasses need.
	if (typeid(*Found) == typeid(UWGGameInstance))
	{
		return &static_cast<const UWGGameInstance*>(Found)->GameDB;
	}
	if (const UWGGameInstance* GameInstance = Cast<UWGGameInstance>(Found))
	{
		return &GameInstance->GameDB;
	}
	return GetFallbackGameDB();
}
