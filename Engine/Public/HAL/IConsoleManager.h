#pragma once

// The console: commands registered by name, each with a help text and a handler, run from a typed line. A line is
// split at blanks into the command name and its arguments ("a b" in double quotes is one argument).
//
//   IConsoleObject* Command = IConsoleManager::Get().RegisterConsoleCommand(
//       "game.Speed", "Set the game speed", FConsoleCommandWithArgsDelegate::CreateStatic(&SetSpeed));
//   IConsoleManager::Get().ProcessUserConsoleInput("game.Speed 2");
//   IConsoleManager::Get().UnregisterConsoleObject(Command);
//
// Game thread only, like the commands it runs.

#include "Core/Containers.h"
#include "Core/Delegates.h"
#include "Core/String.h"

#include <memory>

DECLARE_DELEGATE(FConsoleCommandDelegate);
DECLARE_DELEGATE_OneParam(FConsoleCommandWithArgsDelegate, const TArray<FString>&);

enum EConsoleVariableFlags : uint32
{
	ECVF_Default = 0,
	ECVF_Cheat = 1,
	ECVF_Unregistered = 0x100,
};

class IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;
	virtual const FString& GetName() const = 0;
	virtual const FString& GetHelp() const = 0;
	virtual uint32 GetFlags() const = 0;
	// Runs the command with these arguments; false when it has no handler to run (unregistered).
	virtual bool Execute(const TArray<FString>& Args) = 0;
};

class IConsoleManager
{
public:
	virtual ~IConsoleManager() = default;
	static IConsoleManager& Get();

	// Null when the name is empty or already taken by a registered object.
	virtual IConsoleObject* RegisterConsoleCommand(const char* Name, const char* Help,
	                                               const FConsoleCommandDelegate& Command,
	                                               uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleObject* RegisterConsoleCommand(const char* Name, const char* Help,
	                                               const FConsoleCommandWithArgsDelegate& Command,
	                                               uint32 Flags = ECVF_Default) = 0;
	// Takes the object off the console. With bKeepState the object stays in memory, marked ECVF_Unregistered, so
	// that pointers to it stay usable and registering the name again finds it; without, it is freed.
	virtual void UnregisterConsoleObject(IConsoleObject* Object, bool bKeepState = true) = 0;
	// A registered object by name (letter case ignored), or null.
	virtual IConsoleObject* FindConsoleObject(const char* Name) const = 0;
	// Registered names, in order.
	virtual TArray<FString> GetNames() const = 0;
	// Runs one typed line; false when the line is blank or names no registered command.
	virtual bool ProcessUserConsoleInput(const FString& Line) = 0;
};

// Splits a console line at blanks; a double-quoted part (quotes dropped) is one argument.
TArray<FString> SplitConsoleLine(const FString& Line);
