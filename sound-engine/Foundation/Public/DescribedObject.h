#pragma once

// An identified object bound to its description in the object database, which it re-fetches after banks change.

#include "Names.h"
#include "ObjectBase.h"
#include "ObjectDescription.h"
#include "Results.h"

#include <cstdint>
#include <memory>

namespace aumbra
{
	class ObjectDatabase;

	struct DescriptionRef
	{
		NameId DescriptionId = 0;
		ObjectDescriptionPtr Description;
		uint32_t Version = 0;
	};

	class DescribedObject : public IdentifiedObject
	{
	public:
		// Takes a new instance id.
		DescribedObject();
		explicit DescribedObject(uint64_t InstanceId);

		// The held description's id member, when it is a Name.
		Result GetDescriptionId(uint32_t& OutId) const override;
		// Re-fetches the description from the engine's object database; calls OnDescriptionChanged when it changed.
		virtual void RefreshDescription(uint32_t ListKey);
		virtual void OnDescriptionChanged() {}

		DescriptionRef GetDescriptionRef() const { return Reference; }

		// The lookup alone, in the given database (the engine's when null). Not found keeps the reference; found
		// takes another description object or its new version and reports changed.
		static void RefreshDescriptionRef(uint32_t ListKey, DescriptionRef& Reference, bool& bOutFound,
		                                  bool& bOutChanged, const ObjectDatabase* Database = nullptr);

	protected:
		DescriptionRef Reference;
	};
} // namespace aumbra
