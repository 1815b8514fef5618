/*
 * Numbers instances and gives the default answers for objects without a description id or flags.
 */
#include "ObjectBase.h"

#include <atomic>

namespace aumbra
{
	namespace
	{
		std::atomic<uint64_t> InstanceCounter{0};
	}

	uint64_t NewInstanceId()
	{
		// The first id is 0; relaxed order is enough because only uniqueness matters.
		return InstanceCounter.fetch_add(1, std::memory_order_relaxed);
	}

	Result IdentifiedObject::GetDescriptionId(uint32_t& /*OutId*/) const
	{
		return Results::Missing;
	}

	Result IdentifiedObject::SetFlags(uint32_t /*Key*/, uint64_t /*Mask*/)
	{
		return Results::FlagsNotSupported;
	}

	Result IdentifiedObject::ClearFlags(uint32_t /*Key*/, uint64_t /*Mask*/)
	{
		return Results::FlagsNotSupported;
	}
} // namespace aumbra
