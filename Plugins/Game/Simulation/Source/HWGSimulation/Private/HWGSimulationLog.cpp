/*
 * Defines the global statistics log category and hands out shared log names, each built on its
 * first call.
 */
#include "HWGSimulationLog.h"

DEFINE_LOG_CATEGORY(LogGlobalStats);

namespace HWGSimulationLog
{
	const FName& SimCategory()
	{
		static const FName Name("Sim");
		return Name;
	}

	const FName& EventTesterCategory()
	{
		static const FName Name("EventTester");
		return Name;
	}

	const FName& LocalAnalyticsCategory()
	{
		static const FName Name("LogLocalAnalytics");
		return Name;
	}
} // namespace HWGSimulationLog
