/*
 * Registers a module that adds nothing to the plain module interface.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(IModuleInterface, VellmarkDataTablePatcher)
