#include "VellmarkRenderModule.h"

#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ShaderCore/ShaderCore.h"

void FVellmarkRenderModule::StartupModule()
{
	const FString ShaderDir = FPaths::Combine(FPaths::ProjectDir(), "Shaders");
	if (FPaths::DirectoryExists(ShaderDir))
	{
		FShaderDirectories::AddShaderSourceDirectoryMapping("/Project/Shaders", ShaderDir);
	}
}

IMPLEMENT_MODULE(FVellmarkRenderModule, VellmarkRenderModule)
