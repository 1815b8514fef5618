#pragma once

// Log lines that bypass the engine's log devices, as the maker's plug-ins write theirs: when the category admits the
// verbosity, "[time]Category: Verbosity: Message" and a line break go to the platform's low-level debug output
// (FLowLevelOutput), where tests capture them.

#include "Logging/LogMacros.h"

void WriteLowLevelLogLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
void WriteLowLevelLogLinef(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
    TREKWOOD_PRINTF_FORMAT(3, 4);
void WriteLowLevelLogLineV(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format,
                           va_list Args);
