/*
 * Maps event script asset paths to factories that make the event's actor. Register and Unregister
 * take a script name and expand it to a path, while IsRegistered and Spawn take the path itself;
 * all of them go through Key, so letter case does not matter.
 */
#include "GameMode/EventActorClasses.h"

#include "GameInstance/WGGameInstance.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogWGEventActors, Log, All);

std::string FEventActorClasses::Key(const FString& AssetPath)
{
	return AssetPath.ToLower().ToStdString();
}

bool FEventActorClasses::Register(const FString& ScriptName, FFactory Factory)
{
	if (ScriptName.IsEmpty() || !Factory)
	{
		UE_LOG(LogWGEventActors, Warning, TEXT("Event actor class \"%s\" not registered: it needs a name and a maker"),
		       *ScriptName);
		return false;
	}
	const FString Path = MakeEventScriptAssetPath(*ScriptName);
	// emplace leaves an existing entry alone and reports false, which is how a duplicate is
	// noticed.
	if (!ByPath.emplace(Key(Path), std::move(Factory)).second)
	{
		UE_LOG(LogWGEventActors, Warning, TEXT("Event actor class %s is registered already; the first stays"), *Path);
		return false;
	}
	return true;
}

bool FEventActorClasses::Unregister(const FString& ScriptName)
{
	return ByPath.erase(Key(MakeEventScriptAssetPath(*ScriptName))) != 0;
}

bool FEventActorClasses::IsRegistered(const FString& AssetPath) const
{
	return ByPath.contains(Key(AssetPath));
}

std::unique_ptr<IWGEventActor> FEventActorClasses::Spawn(const FString& AssetPath) const
{
	const auto Found = ByPath.find(Key(AssetPath));
	if (Found == ByPath.end())
	{
		UE_LOG(LogWGEventActors, Warning, TEXT("Event actor class %s is not known; the event runs without its actor"),
		       *AssetPath);
		return nullptr;
	}
	std::unique_ptr<IWGEventActor> Actor = Found->second();
	// A factory may return null; the warning is logged and the null is passed on, so callers must
	// test the result.
	if (!Actor)
	{
		UE_LOG(LogWGEventActors, Warning, TEXT("Event actor class %s spawned no actor; the event runs without it"),
		       *AssetPath);
	}
	return Actor;
}
