/*
 * Ties an object to its description in an ObjectDatabase and notices when that link is out of
 * date. RefreshDescription looks the description up again by list key and stored id, and
 * OnDescriptionChanged runs only if the pointer or the version differs from what was cached.
 */
#include "DescribedObject.h"

#include "Globals.h"
#include "ObjectDatabase.h"

namespace aumbra
{
	DescribedObject::DescribedObject()
	    : IdentifiedObject(NewInstanceId())
	{
	}

	DescribedObject::DescribedObject(uint64_t InstanceId)
	    : IdentifiedObject(InstanceId)
	{
	}

	Result DescribedObject::GetDescriptionId(uint32_t& OutId) const
	{
		if (!Reference.Description)
		{
			return Results::Missing;
		}
		const PropertyValue* Id = Reference.Description->FindKey(DescriptionKey::Id);
		if (!Id || !Id->IsName())
		{
			return Results::Missing;
		}
		Id->GetUInt(OutId);
		return 0;
	}

	void DescribedObject::RefreshDescriptionRef(uint32_t ListKey, DescriptionRef& Reference, bool& bOutFound,
	                                            bool& bOutChanged, const ObjectDatabase* Database)
	{
		bOutFound = true;
		bOutChanged = false;
		const ObjectDatabase* Source = Database ? Database : GObjectDatabase.Get();
		ObjectDescriptionPtr Found = Source ? Source->FindDescription(ListKey, Reference.DescriptionId) : nullptr;
		if (!Found)
		{
			// The old description and version are kept when the lookup fails, and
			// RefreshDescription then sends no notice.
			bOutFound = false;
			return;
		}
		if (Found != Reference.Description)
		{
			Reference.Description = Found;
			bOutChanged = true;
		}
		// Checked apart from the pointer, because the same description object can carry a new
		// version.
		if (Reference.Version != Found->GetVersion())
		{
			Reference.Version = Found->GetVersion();
			bOutChanged = true;
		}
	}

	void DescribedObject::RefreshDescription(uint32_t ListKey)
	{
		bool bFound = false;
		bool bChanged = false;
		RefreshDescriptionRef(ListKey, Reference, bFound, bChanged);
		if (bFound && bChanged)
		{
			OnDescriptionChanged();
		}
	}
} // namespace aumbra
