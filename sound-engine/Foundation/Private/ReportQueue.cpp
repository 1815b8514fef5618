/*
 * Collects value reports and removals in containers created on first request. Taking one hands it
 * over and leaves null behind, so the next Get call starts a new, empty container.
 */
#include "ReportQueue.h"

#include <utility>

namespace aumbra
{
	std::shared_ptr<ValueReportMap> ReportQueue::GetValueReports()
	{
		if (!ValueReports)
		{
			ValueReports = std::make_shared<ValueReportMap>();
			ValueReports->max_load_factor(1.0f);
		}
		return ValueReports;
	}

	std::shared_ptr<RemovalList> ReportQueue::GetRemovals()
	{
		if (!Removals)
		{
			Removals = std::make_shared<RemovalList>();
		}
		return Removals;
	}

	std::shared_ptr<ValueReportMap> ReportQueue::TakeValueReports()
	{
		return std::exchange(ValueReports, nullptr);
	}

	std::shared_ptr<RemovalList> ReportQueue::TakeRemovals()
	{
		return std::exchange(Removals, nullptr);
	}
} // namespace aumbra
