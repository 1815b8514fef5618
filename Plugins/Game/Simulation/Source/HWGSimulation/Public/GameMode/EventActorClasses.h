#pragma once

// The visual-script classes of events, by the script names the event data gives ("River/Ford"): the game mode
// spawns the running event's actor from here. The content registers its classes; headless runs and tests register
// theirs. A name nobody registered leaves the event without its actor, which the event survives.

#include "Core/String.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

/**
 * The spawned visual script of the running event. Only functions of its own script class can be called, by name;
 * false when the class has no such function.
 */
class IWGEventActor
{
public:
	virtual ~IWGEventActor() = default;
	virtual bool CallFunction(const FString& FunctionName) = 0;
};

class FEventActorClasses
{
public:
	using FFactory = std::function<std::unique_ptr<IWGEventActor>()>;

	/**
	 * Registers the class of ScriptName under the asset path the game loads it from; false, keeping what stands,
	 * when the name is empty, its path is taken or Factory is empty.
	 */
	bool Register(const FString& ScriptName, FFactory Factory);
	/** False when no class was registered under ScriptName. */
	bool Unregister(const FString& ScriptName);
	/** Paths are compared without regard to letter case, as the engine finds classes. */
	bool IsRegistered(const FString& AssetPath) const;
	/** An actor of the class at AssetPath; null, with a warning naming the path, when none is registered or it spawns none. */
	std::unique_ptr<IWGEventActor> Spawn(const FString& AssetPath) const;

private:
	static std::string Key(const FString& AssetPath);
	std::map<std::string, FFactory> ByPath;
};
