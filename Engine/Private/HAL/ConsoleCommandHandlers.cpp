/*
 * Keeps a process-wide list of named console command handlers, which it does not own, and offers
 * commands to them in order of registration.
 */
#include "HAL/ConsoleCommandHandlers.h"

#include <algorithm>
#include <utility>

namespace
{
	TArray<std::pair<FName, IConsoleCommandHandler*>>& Handlers()
	{
		static TArray<std::pair<FName, IConsoleCommandHandler*>> List;
		return List;
	}
} // namespace

bool FConsoleCommandHandlers::Register(const FName& Name, IConsoleCommandHandler* Handler)
{
	// The first handler to take a name keeps it until it is unregistered.
	if (Handler == nullptr || Find(Name) != nullptr)
	{
		return false;
	}
	Handlers().emplace_back(Name, Handler);
	return true;
}

void FConsoleCommandHandlers::Unregister(IConsoleCommandHandler* Handler)
{
	// Removes each name the handler was registered under.
	std::erase_if(Handlers(), [Handler](const auto& Entry) { return Entry.second == Handler; });
}

IConsoleCommandHandler* FConsoleCommandHandlers::Find(const FName& Name)
{
	for (const auto& [Key, Handler] : Handlers())
	{
		if (Key == Name)
		{
			return Handler;
		}
	}
	return nullptr;
}

bool FConsoleCommandHandlers::Exec(const FString& Command, FOutputDevice& Ar)
{
	// A copy, so registering or unregistering during Exec does not disturb the loop. The search
	// stops at the first handler that returns true; names play no part.
	const auto Current = Handlers();
	return std::any_of(Current.begin(), Current.end(),
	                   [&](const auto& Entry) { return Entry.second->Exec(Command, Ar); });
}
