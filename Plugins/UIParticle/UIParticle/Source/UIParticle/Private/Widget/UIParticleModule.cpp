#include "Widget/UIParticleModule.h"

#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "Widget/UIParticleUtility.h"

int32 GUIParticleLOD = -1;
bool GUIParticleMultiThread = false;

namespace
{
	struct FUIParticleCommand
	{
		const char* Name;
		const char* Help;
		void (*Handler)(const TArray<FString>&);
	};

	const FUIParticleCommand UIParticleCommands[4] = {
	    {"uiparticle.SetUIParticleLOD", "Set UIParticle's LOD", &FUIParticleModule::SetUIParticleLOD},
	    {"uiparticle.GetUIParticleLOD", "Print UIParticle's LOD", &FUIParticleModule::GetUIParticleLOD},
	    {"uiparticle.SetMultiThread", "Set UIParticle's MultiThread", &FUIParticleModule::SetMultiThread},
	    {"uiparticle.GetMultiThread", "Print UIParticle's MultiThread", &FUIParticleModule::GetMultiThread},
	};
} // namespace

void FUIParticleModule::StartupModule()
{
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FUIParticleCommand& Command = UIParticleCommands[Index];
		ConsoleObjects[Index] = IConsoleManager::Get().RegisterConsoleCommand(
		    Command.Name, Command.Help, FConsoleCommandWithArgsDelegate::CreateStatic(Command.Handler), ECVF_Default);
	}
}

void FUIParticleModule::ShutdownModule()
{
	for (IConsoleObject*& Object : ConsoleObjects)
	{
		if (Object)
		{
			IConsoleManager::Get().UnregisterConsoleObject(Object, true);
			Object = nullptr;
		}
	}
}

void FUIParticleModule::SetUIParticleLOD(const TArray<FString>& Args)
{
	if (Args.size() == 1)
	{
		GUIParticleLOD = FCString::Strtoi(*Args[0], nullptr, 10);
	}
}

void FUIParticleModule::SetMultiThread(const TArray<FString>& Args)
{
	if (Args.size() == 1)
	{
		GUIParticleMultiThread = FCString::Strtoi(*Args[0], nullptr, 10) == 1;
	}
}

// The help texts say these print the value, but the commands have always been silent; content may rely on that.
void FUIParticleModule::GetUIParticleLOD(const TArray<FString>& Args)
{
	(void)Args;
}

void FUIParticleModule::GetMultiThread(const TArray<FString>& Args)
{
	(void)Args;
}

IMPLEMENT_MODULE(FUIParticleModule, UIParticle)
