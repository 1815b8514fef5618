#pragma once

// The module registry. A module that is linked into the program registers its name and a creation function during
// static initialisation (IMPLEMENT_MODULE); LoadModule then makes the module object and starts it.
//
//   IMPLEMENT_GAME_MODULE(FMyGameModule, MyGame);           // in one .cpp of the module
//   LINK_STATIC_MODULE(MyGame);                              // in the program, before loading it
//   FModuleManager::Get().LoadModule("MyGame");
//
// A static library leaves out an object file that nothing refers to, and the registration record with it;
// LINK_STATIC_MODULE refers to the record so the program keeps it. Modules are loaded and unloaded on the thread that
// starts and stops the engine.

#include "Core/Name.h"
#include "Modules/ModuleInterface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FModuleManager
{
public:
	using FInitializeModuleFunction = std::function<std::unique_ptr<IModuleInterface>()>;

	static FModuleManager& Get();

	// Called by the registration records. A name registered twice keeps its first creation function.
	void RegisterStaticallyLinkedModule(const char* ModuleName, FInitializeModuleFunction Initializer);
	bool IsModuleRegistered(const FName& ModuleName) const;

	// Makes and starts the module the first time; later calls return the same object. Null for an unknown name.
	IModuleInterface* LoadModule(const FName& ModuleName);
	// The loaded module, or null.
	IModuleInterface* GetModule(const FName& ModuleName) const;
	bool IsModuleLoaded(const FName& ModuleName) const { return GetModule(ModuleName) != nullptr; }
	// Runs PreUnloadCallback and ShutdownModule and destroys the module object; false when it was not loaded.
	bool UnloadModule(const FName& ModuleName);
	// At engine exit: unloads, newest first, every loaded module that supports automatic shutdown.
	void UnloadModulesAtShutdown();
	// Names of the loaded modules, in load order.
	std::vector<FName> GetLoadedModules() const;

	template <typename T>
	static T& LoadModuleChecked(const FName& ModuleName);

private:
	struct FRegistered
	{
		std::string Name;
		FInitializeModuleFunction Initializer;
	};
	struct FLoaded
	{
		FName Name;
		std::unique_ptr<IModuleInterface> Module;
	};
	const FRegistered* FindRegistered(const FName& ModuleName) const;

	std::vector<FRegistered> Registered;
	std::vector<FLoaded> Loaded;
};

// Raises the fatal error when the module is unknown or of another class.
[[noreturn]] void ModuleLoadFailed(const FName& ModuleName);

template <typename T>
T& FModuleManager::LoadModuleChecked(const FName& ModuleName)
{
	T* Module = dynamic_cast<T*>(Get().LoadModule(ModuleName));
	if (!Module)
	{
		ModuleLoadFailed(ModuleName);
	}
	return *Module;
}

template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const char* ModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(
		    ModuleName, [] { return std::unique_ptr<IModuleInterface>(new ModuleClass()); });
	}
};

#define IMPLEMENT_MODULE(ModuleClass, ModuleName)                                                                      \
	static FStaticallyLinkedModuleRegistrant<ModuleClass> ModuleRegistrant##ModuleName(#ModuleName);                   \
	void LinkStaticModule##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleClass, ModuleName) IMPLEMENT_MODULE(ModuleClass, ModuleName)

#define LINK_STATIC_MODULE(ModuleName)                                                                                 \
	do                                                                                                                 \
	{                                                                                                                  \
		extern void LinkStaticModule##ModuleName();                                                                    \
		LinkStaticModule##ModuleName();                                                                                \
	} while (0)
