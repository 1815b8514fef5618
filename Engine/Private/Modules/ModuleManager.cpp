/*
 * Maps module names to initialisers and owns the modules made from them. Registration only stores
 * an initialiser; LoadModule runs it on first request, lists the new module and starts it.
 * Unloading takes a module off the list before shutting it down, and the shutdown sweep goes
 * through the list from newest to oldest.
 */
#include "Modules/ModuleManager.h"

#include "Misc/FatalError.h"

FModuleManager& FModuleManager::Get()
{
	// Registration records run during static initialisation, in any order: the registry is made on first use.
	static FModuleManager Manager;
	return Manager;
}

// The first registration of a name wins and later ones are ignored. Names are kept as text and
// compared as FName.
void FModuleManager::RegisterStaticallyLinkedModule(const char* ModuleName, FInitializeModuleFunction Initializer)
{
	for (const FRegistered& Entry : Registered)
	{
		if (FName(Entry.Name.c_str()) == FName(ModuleName))
		{
			return;
		}
	}
	Registered.push_back(FRegistered{ModuleName, std::move(Initializer)});
}

const FModuleManager::FRegistered* FModuleManager::FindRegistered(const FName& ModuleName) const
{
	for (const FRegistered& Entry : Registered)
	{
		if (FName(Entry.Name.c_str()) == ModuleName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

bool FModuleManager::IsModuleRegistered(const FName& ModuleName) const
{
	return FindRegistered(ModuleName) != nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName& ModuleName)
{
	if (IModuleInterface* Module = GetModule(ModuleName))
	{
		return Module;
	}
	const FRegistered* Entry = FindRegistered(ModuleName);
	if (!Entry)
	{
		return nullptr;
	}
	std::unique_ptr<IModuleInterface> Module = Entry->Initializer();
	if (!Module)
	{
		return nullptr;
	}
	// StartupModule may load other modules and so move the entries of Loaded; the raw pointer
	// stays valid because the module itself does not move.
	IModuleInterface* Raw = Module.get();
	// Listed before it starts, so a module that asks for itself while starting gets the same object.
	Loaded.push_back(FLoaded{ModuleName, std::move(Module)});
	Raw->StartupModule();
	return Raw;
}

IModuleInterface* FModuleManager::GetModule(const FName& ModuleName) const
{
	for (const FLoaded& Entry : Loaded)
	{
		if (Entry.Name == ModuleName)
		{
			return Entry.Module.get();
		}
	}
	return nullptr;
}

bool FModuleManager::UnloadModule(const FName& ModuleName)
{
	for (auto It = Loaded.begin(); It != Loaded.end(); ++It)
	{
		if (It->Name == ModuleName)
		{
			// Ownership leaves the list before the callbacks run, so they may change Loaded, and
			// GetModule no longer finds this module.
			std::unique_ptr<IModuleInterface> Module = std::move(It->Module);
			Loaded.erase(It);
			Module->PreUnloadCallback();
			Module->ShutdownModule();
			return true;
		}
	}
	return false;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	for (size_t Index = Loaded.size(); Index-- > 0;)
	{
		// A module's shutdown may unload others, so Index is checked again. If C of A, B, C also
		// unloads B, index 1 is skipped and A comes next.
		if (Index < Loaded.size() && Loaded[Index].Module->SupportsAutomaticShutdown())
		{
			UnloadModule(FName(Loaded[Index].Name));
		}
	}
}

std::vector<FName> FModuleManager::GetLoadedModules() const
{
	std::vector<FName> Names;
	for (const FLoaded& Entry : Loaded)
	{
		Names.push_back(Entry.Name);
	}
	return Names;
}

void ModuleLoadFailed(const FName& ModuleName)
{
	LowLevelFatalError("Unable to load module '%s'", *ModuleName.ToString());
}
