#pragma once

// A module: a unit of code the engine starts and stops by name. The engine makes one object per loaded module and
// calls its hooks; a module overrides the ones it needs.

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Called once, right after the module object is made.
	virtual void StartupModule() {}
	// Called before ShutdownModule when the module is unloaded.
	virtual void PreUnloadCallback() {}
	// Called after a module that supports dynamic reloading was loaded again.
	virtual void PostLoadCallback() {}
	// Called once, before the module object is destroyed.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	// Whether the engine shuts the module down on its own at exit.
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

// The base of a game module: one whose IsGameModule answers true.
class FDefaultGameModuleImpl : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
};
