/*
 * Defines two log categories and passes printf-style calls, as a va_list, to the low-level log
 * writer, which needs the format and arguments to match.
 */
#include "Services/ServicesLog.h"

#include "Logging/LowLevelLog.h"

#include <cstdarg>

FLogCategoryBase LogGameGlobalStats("LogGameGlobalStats", ELogVerbosity::Display);
FLogCategoryBase LogVellmarkAnalyticsServices("LogVellmarkAnalytics", ELogVerbosity::Display);

void ServicesLog(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	WriteLowLevelLogLineV(Category, Verbosity, Format, Args);
	va_end(Args);
}
