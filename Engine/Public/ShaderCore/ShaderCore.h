#pragma once

// The shader system's virtual source folders. There is no renderer here; the mappings are kept so the modules that
// make them, and the tools, can see what was mapped.

#include "Core/String.h"

struct FShaderDirectories
{
	// Maps VirtualDir ("/Project/Shaders": begins with "/", no "/" at the end) to an existing folder. False, with a
	// warning, for a malformed virtual folder, a missing real folder or a virtual folder mapped already.
	static bool AddShaderSourceDirectoryMapping(const FString& VirtualDir, const FString& RealDir);
	// Virtual folder -> real folder.
	static TMap<FString, FString> GetShaderSourceDirectoryMappings();
	static void ResetShaderSourceDirectoryMappings();
};
