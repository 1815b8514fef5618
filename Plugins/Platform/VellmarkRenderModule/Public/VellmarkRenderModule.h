#pragma once

// Makes the project's own shader folder, <project>/Shaders, known to the shader system as "/Project/Shaders".

#include "Modules/ModuleInterface.h"

class FVellmarkRenderModule : public IModuleInterface
{
public:
	// Maps the folder when it exists; without it, does nothing.
	void StartupModule() override;
};
