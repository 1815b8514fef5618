#include "UObject/Object.h"

#include "UObject/Class.h"

#include <algorithm>

UObject::UObject()
    : AliveToken(std::make_shared<int>(0))
{
	FClassRegistry::NoteObjectCreated(this);
}

UObject::~UObject()
{
	// Owned objects go first, newest first, while this object (their outer) still exists.
	while (!OwnedObjects.empty())
	{
		std::unique_ptr<UObject> Last = std::move(OwnedObjects.back());
		OwnedObjects.pop_back();
		Last.reset();
	}
	FClassRegistry::NoteObjectDestroyed(this);
}

UWorld* UObject::GetWorld() const
{
	return Outer ? Outer->GetWorld() : nullptr;
}

void UObject::InitializeObject(UObject* InOuter, FName InName)
{
	Outer = InOuter;
	Name = InName;
}

UObject* UObject::AdoptObject(std::unique_ptr<UObject> Object)
{
	UObject* Raw = Object.get();
	if (Raw)
	{
		OwnedObjects.push_back(std::move(Object));
	}
	return Raw;
}

bool UObject::DestroyOwnedObject(UObject* Object)
{
	const auto Found = std::find_if(OwnedObjects.begin(), OwnedObjects.end(),
	                                [Object](const std::unique_ptr<UObject>& Owned) { return Owned.get() == Object; });
	if (Found == OwnedObjects.end())
	{
		return false;
	}
	// Take it out first: its destructor may touch this object's list.
	std::unique_ptr<UObject> Doomed = std::move(*Found);
	OwnedObjects.erase(Found);
	Doomed.reset();
	return true;
}

UObject* GetTransientPackage()
{
	static UObject Package;
	return &Package;
}
