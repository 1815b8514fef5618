#include "Services/ServicesLog.h"

#include "Core/DateTime.h"
#include "Misc/LowLevelOutput.h"

#include <cstdarg>

FLogCategoryBase LogGlobalStatsServices("LogGlobalStats", ELogVerbosity::Display);
FLogCategoryBase LogGameGlobalStats("LogGameGlobalStats", ELogVerbosity::Display);
FLogCategoryBase LogVellmarkAnalyticsServices("LogVellmarkAnalytics", ELogVerbosity::Display);

void ServicesLog(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
	if (Category.IsSuppressed(Verbosity))
	{
		return;
	}
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::VPrintf(Format, Args);
	va_end(Args);
	FLowLevelOutput::Write(FString::Printf("[%s]%s: %s: %s\n", *FDateTime::UtcNow().ToString("%Y.%m.%d-%H.%M.%S:%s"),
	                                       *Category.GetCategoryName().ToString(), ToString(Verbosity), *Message));
}
