// The tweening module starts and stops without work.

#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(IModuleInterface, VellmarkTweeningModule)
