#pragma once

// The UIParticle module: registered at static initialisation; starting it puts the plug-in's console commands on
// the console, shutting it down takes them off again.
//
//   uiparticle.SetUIParticleLOD N   exactly one argument: the detail level, read as C's strtol reads it (x gives 0)
//   uiparticle.SetMultiThread N     exactly one argument: on when it reads as 1, off otherwise
//   uiparticle.GetUIParticleLOD, uiparticle.GetMultiThread: registered, and change nothing
//
// Linking the module (LINK_STATIC_MODULE(UIParticle)) also gives widget fixtures its two widget kinds:
// "UIParticle" and "UIParticleEmitter", with "Asset" (an effect or emitter file in the content folder, as assets name
// each other: "UIParticles/Fountain.json") and "bPlayParticle".

#include "Core/Containers.h"
#include "Core/String.h"
#include "Modules/ModuleInterface.h"

class IConsoleObject;

class FUIParticleModule : public IModuleInterface
{
public:
	void StartupModule() override;
	void ShutdownModule() override;

	IConsoleObject* GetConsoleObject(int32 Index) const { return ConsoleObjects[Index]; }

	static void SetUIParticleLOD(const TArray<FString>& Args);
	static void GetUIParticleLOD(const TArray<FString>& Args);
	static void SetMultiThread(const TArray<FString>& Args);
	static void GetMultiThread(const TArray<FString>& Args);

private:
	// The four commands in the order above; null while not registered.
	IConsoleObject* ConsoleObjects[4] = {nullptr, nullptr, nullptr, nullptr};
};
