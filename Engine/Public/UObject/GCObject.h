#pragma once

// Objects outside the object model that hold UObjects: the garbage-collection step asks each live FGCObject for its
// references. The stand-in frees objects through their outers, so the step keeps nothing alive by itself; it gives
// holders their regular chance to drop what they no longer need and shows what they report.

#include "Core/Containers.h"
#include "UObject/Object.h"

class FReferenceCollector
{
public:
	void AddReferencedObject(const UObject* Object)
	{
		if (Object)
		{
			Objects.push_back(Object);
		}
	}
	// Every report, in order (an object reported twice is listed twice).
	const TArray<const UObject*>& GetReferencedObjects() const { return Objects; }
	bool IsReferenced(const UObject* Object) const;

private:
	TArray<const UObject*> Objects;
};

class FGCObject
{
public:
	FGCObject();
	virtual ~FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const { return "FGCObject"; }
};

// One garbage-collection step: asks every FGCObject, oldest first, for its references. An FGCObject made or
// destroyed during the step is asked from the next step on. Game thread only.
FReferenceCollector CollectGarbage();
