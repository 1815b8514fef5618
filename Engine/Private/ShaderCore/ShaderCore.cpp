/*
 * Keeps a process-wide table from virtual shader folders to real ones, guarded by one mutex. An
 * entry is added only after its checks pass, and readers receive a copy.
 */
#include "ShaderCore/ShaderCore.h"

#include "Logging/LogMacros.h"
#include "Misc/Paths.h"

#include <mutex>

namespace
{
	std::mutex MappingMutex;
	// Callers hold MappingMutex while they use the returned reference.
	TMap<FString, FString>& Mappings()
	{
		static TMap<FString, FString> Map;
		return Map;
	}
} // namespace

bool FShaderDirectories::AddShaderSourceDirectoryMapping(const FString& VirtualDir, const FString& RealDir)
{
	if (!VirtualDir.StartsWith("/") || VirtualDir.EndsWith("/") || VirtualDir.Contains(".."))
	{
		UE_LOG(LogEngine, Warning, "Shader folder mapping '%s' refused: a virtual folder begins with '/' and does not "
		       "end with one", *VirtualDir);
		return false;
	}
	if (!FPaths::DirectoryExists(RealDir))
	{
		UE_LOG(LogEngine, Warning, "Shader folder mapping '%s' refused: %s is not a folder", *VirtualDir, *RealDir);
		return false;
	}
	// The lock spans both the lookup and the insertion, so two threads can't both map the same
	// folder.
	std::lock_guard Lock(MappingMutex);
	if (Mappings().count(VirtualDir) != 0)
	{
		UE_LOG(LogEngine, Warning, "Shader folder mapping '%s' refused: it is mapped already, to %s", *VirtualDir,
		       *Mappings()[VirtualDir]);
		return false;
	}
	Mappings()[VirtualDir] = RealDir;
	return true;
}

// The copy is made under the lock, so the caller can walk it while others add or reset mappings.
TMap<FString, FString> FShaderDirectories::GetShaderSourceDirectoryMappings()
{
	std::lock_guard Lock(MappingMutex);
	return Mappings();
}

void FShaderDirectories::ResetShaderSourceDirectoryMappings()
{
	std::lock_guard Lock(MappingMutex);
	Mappings().clear();
}
