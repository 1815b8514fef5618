// The render module maps the project's shader folder when there is one.

#include "VellmarkRenderModule.h"

#include "EngineTestSupport.h"
#include "Misc/FileManager.h"
#include "Modules/ModuleManager.h"
#include "ShaderCore/ShaderCore.h"

#include <gtest/gtest.h>

TEST(VellmarkRenderModule, MapsTheProjectShaderFolderWhenItExists)
{
	FScopedEngineFolders Folders;
	FShaderDirectories::ResetShaderSourceDirectoryMappings();
	FVellmarkRenderModule Module;
	Module.StartupModule();
	EXPECT_TRUE(FShaderDirectories::GetShaderSourceDirectoryMappings().empty()) << "no Shaders folder";

	ASSERT_TRUE(IFileManager::Get().MakeDirectory(Folders.ProjectDir() + "Shaders", true));
	Module.StartupModule();
	EXPECT_EQ(FShaderDirectories::GetShaderSourceDirectoryMappings(),
	          (TMap<FString, FString>{{"/Project/Shaders", Folders.ProjectDir() + "Shaders"}}));
	FShaderDirectories::ResetShaderSourceDirectoryMappings();
}

TEST(VellmarkRenderModule, BothModulesLoadByName)
{
	LINK_STATIC_MODULE(VellmarkRenderModule);
	LINK_STATIC_MODULE(VellmarkDataTablePatcher);
	FScopedEngineFolders Folders;
	FShaderDirectories::ResetShaderSourceDirectoryMappings();
	FModuleManager& Modules = FModuleManager::Get();
	for (const char* Name : {"VellmarkRenderModule", "VellmarkDataTablePatcher"})
	{
		ASSERT_NE(Modules.LoadModule(FName(Name)), nullptr) << Name;
		EXPECT_TRUE(Modules.UnloadModule(FName(Name))) << Name;
	}
	EXPECT_TRUE(FShaderDirectories::GetShaderSourceDirectoryMappings().empty()) << "neither maps anything here";
}
