#pragma once

// Console-command handlers: objects that look at a typed command line and answer whether it was theirs. A handler
// registers under a name; a line goes to each handler in registration order until one takes it. Game thread only.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "Core/String.h"

class FOutputDevice;

class IConsoleCommandHandler
{
public:
	virtual ~IConsoleCommandHandler() = default;
	// True when the line was this handler's command.
	virtual bool Exec(const FString& Command, FOutputDevice& Ar) = 0;
};

struct FConsoleCommandHandlers
{
	// False when the name is taken.
	static bool Register(const FName& Name, IConsoleCommandHandler* Handler);
	static void Unregister(IConsoleCommandHandler* Handler);
	static IConsoleCommandHandler* Find(const FName& Name);
	// Whether some handler took the line.
	static bool Exec(const FString& Command, FOutputDevice& Ar);
};
