#include "UObject/GCObject.h"

#include <algorithm>

namespace
{
	TArray<FGCObject*>& LiveReferencers()
	{
		static TArray<FGCObject*>* Referencers = new TArray<FGCObject*>();
		return *Referencers;
	}
} // namespace

bool FReferenceCollector::IsReferenced(const UObject* Object) const
{
	return std::find(Objects.begin(), Objects.end(), Object) != Objects.end();
}

FGCObject::FGCObject()
{
	LiveReferencers().push_back(this);
}

FGCObject::FGCObject(const FGCObject&)
{
	LiveReferencers().push_back(this);
}

FGCObject::~FGCObject()
{
	TArray<FGCObject*>& Referencers = LiveReferencers();
	Referencers.erase(std::remove(Referencers.begin(), Referencers.end(), this), Referencers.end());
}

FReferenceCollector CollectGarbage()
{
	FReferenceCollector Collector;
	// A copy, so that referencers may come and go while they are asked; those gone before their turn are skipped.
	const TArray<FGCObject*> Snapshot = LiveReferencers();
	for (FGCObject* Referencer : Snapshot)
	{
		const TArray<FGCObject*>& Live = LiveReferencers();
		if (std::find(Live.begin(), Live.end(), Referencer) != Live.end())
		{
			Referencer->AddReferencedObjects(Collector);
		}
	}
	return Collector;
}
