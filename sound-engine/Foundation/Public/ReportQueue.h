#pragma once

// The hand-over point of values that engine objects report back to the host. Producers add to the pending batch
// of the current update; the engine's report collection takes each batch away whole.

#include "Names.h"
#include "PropertyValue.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

namespace aumbra
{
	struct ReportKey
	{
		NameId ValueName = 0;
		uint64_t SubId = 0;
	};

	// By value name, then by sub-id, both unsigned.
	struct ReportKeyLess
	{
		bool operator()(const ReportKey& A, const ReportKey& B) const
		{
			return A.ValueName != B.ValueName ? A.ValueName < B.ValueName : A.SubId < B.SubId;
		}
	};

	using ReportSet = std::map<ReportKey, PropertyValue, ReportKeyLess>;
	// Reporting object's instance id -> its set of reported values.
	using ValueReportMap = std::unordered_map<uint64_t, std::shared_ptr<ReportSet>>;

	struct RemovalRecord
	{
		uint64_t EmitterId = 0;
		NameId DescriptionId = 0;
		uint64_t Mask = 0; // the values no longer reported
	};
	using RemovalList = std::list<RemovalRecord>;

	class ReportQueue
	{
	public:
		// The pending container; an empty one is made when none is pending.
		std::shared_ptr<ValueReportMap> GetValueReports();
		std::shared_ptr<RemovalList> GetRemovals();
		// Hands the pending container over (null when none) and leaves none pending.
		std::shared_ptr<ValueReportMap> TakeValueReports();
		std::shared_ptr<RemovalList> TakeRemovals();

	private:
		std::shared_ptr<ValueReportMap> ValueReports;
		std::shared_ptr<RemovalList> Removals;
	};
} // namespace aumbra
