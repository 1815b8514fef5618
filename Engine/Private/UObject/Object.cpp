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
		if (HandOverIfHeld(Last))
		{
			continue;
		}
		Last->MarkPendingKill();
		Last->ConditionalBeginDestroy();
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

bool UObject::HandOverIfHeld(std::unique_ptr<UObject>& Owned)
{
	if (!WillHandOver(*Owned))
	{
		return false;
	}
	Owned->Outer = GetTransientPackage();
	Owned->bOutlivedOuter = true;
	GetTransientPackage()->AdoptObject(std::move(Owned));
	return true;
}

void UObject::ReleaseStrongReference()
{
	if (StrongReferences > 0 && --StrongReferences == 0 && bOutlivedOuter)
	{
		DestroyObject(this);
	}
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
	Doomed->MarkPendingKill();
	Doomed->ConditionalBeginDestroy();
	Doomed.reset();
	return true;
}

void UObject::ConditionalBeginDestroy()
{
	if (bBeginDestroyDone || bBeginDestroyStarted)
	{
		return;
	}
	bBeginDestroyStarted = true;
	// The objects this one owns first, newest first, while every object involved is still whole: a BeginDestroy may
	// call into its outer. By index, since a BeginDestroy may make objects.
	for (size_t Index = OwnedObjects.size(); Index-- > 0;)
	{
		if (Index < OwnedObjects.size())
		{
			UObject* Owned = OwnedObjects[Index].get();
			// A held object outlives this one (the destructor hands it over), so it is not ending.
			if (WillHandOver(*Owned))
			{
				continue;
			}
			Owned->MarkPendingKill();
			Owned->ConditionalBeginDestroy();
		}
	}
	BeginDestroy();
	// An override that forgot the base call still counts as run, so it never runs twice.
	bBeginDestroyDone = true;
}

bool DestroyObject(UObject* Object)
{
	if (!Object || !Object->GetOuter())
	{
		return false;
	}
	return Object->GetOuter()->DestroyOwnedObject(Object);
}

UObject* GetTransientPackage()
{
	static UObject Package;
	return &Package;
}
