/*
 * Writes a timestamped log line directly to FLowLevelOutput, with no call to GLog. The variadic
 * function forwards to the va_list one, which formats the message for the first.
 */
#include "Logging/LowLevelLog.h"

#include "Core/DateTime.h"
#include "Misc/LowLevelOutput.h"

#include <cstdarg>

void WriteLowLevelLogLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	if (Category.IsSuppressed(Verbosity))
	{
		return;
	}
	FLowLevelOutput::Write(FString::Printf("[%s]%s: %s: %s\n", *FDateTime::UtcNow().ToString("%Y.%m.%d-%H.%M.%S:%s"),
	                                       *Category.GetCategoryName().ToString(), ToString(Verbosity), *Message));
}

void WriteLowLevelLogLineV(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format,
                           va_list Args)
{
	// Tested before formatting, so a suppressed message costs no VPrintf. WriteLowLevelLogLine
	// tests again for those who call it directly.
	if (!Category.IsSuppressed(Verbosity))
	{
		WriteLowLevelLogLine(Category, Verbosity, FString::VPrintf(Format, Args));
	}
}

void WriteLowLevelLogLinef(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	WriteLowLevelLogLineV(Category, Verbosity, Format, Args);
	va_end(Args);
}
