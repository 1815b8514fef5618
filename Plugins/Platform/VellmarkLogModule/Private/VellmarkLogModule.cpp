#include "VellmarkLogModule.h"

#include "Logging/LogVerbosity.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

namespace
{
	class FVellmarkLogModule : public IModuleInterface
	{
	};
} // namespace

int32 ParseLogVerbosity(const FString& Text)
{
	// The engine's names ("All" reads as VeryVerbose); anything else is the value past every verbosity.
	ELogVerbosity::Type Verbosity = ELogVerbosity::NoLogging;
	return ParseLogVerbosityFromString(Text, Verbosity) ? int32(Verbosity) : int32(ELogVerbosity::NumVerbosity);
}

IMPLEMENT_MODULE(FVellmarkLogModule, VellmarkLogModule)
