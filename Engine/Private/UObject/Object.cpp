#include "UObject/Object.h"

#include "UObject/Class.h"

#include <algorithm>
#include <set>

// Objects that outlived their outers, and when to ask which of them are still held. Releases and destructions only
// ask for a sweep; it runs once the outermost of them is over, so nothing is freed while an object is half made or
// half gone.
struct FObjectLifetime
{
	// In the order they outlived their outers; each is a direct part of the transient package.
	static std::vector<UObject*>& Outlived()
	{
		static std::vector<UObject*>* List = new std::vector<UObject*>();
		return *List;
	}
	static void Forget(UObject* Object)
	{
		if (Object->bOutlivedOuter)
		{
			std::erase(Outlived(), Object);
		}
	}

	class FScope
	{
	public:
		FScope() { ++Depth; }
		~FScope()
		{
			if (--Depth == 0 && bSweepWanted && !bSweeping)
			{
				Sweep();
			}
		}
		FScope(const FScope&) = delete;
		FScope& operator=(const FScope&) = delete;
	};

	static void WantSweep() { bSweepWanted = bSweepWanted || !Outlived().empty(); }

	// Frees the outlived objects that nothing outside their own trees keeps alive, one at a time, asking again after
	// each: freeing one lets go of what it held.
	static void Sweep()
	{
		bSweeping = true;
		while (bSweepWanted)
		{
			bSweepWanted = false;
			if (UObject* Dead = FirstUnheld())
			{
				bSweepWanted = true;
				Forget(Dead);
				DestroyObject(Dead);
			}
		}
		bSweeping = false;
	}

private:
	static inline thread_local int Depth = 0;
	static inline thread_local bool bSweepWanted = false;
	static inline thread_local bool bSweeping = false;

	// The outlived object Object lies in (itself or an outer), or null in a tree that still has its outer.
	static const UObject* OutlivedRootOf(const UObject* Object)
	{
		for (const UObject* Current = Object; Current; Current = Current->Outer)
		{
			if (Current->bOutlivedOuter)
			{
				return Current;
			}
		}
		return nullptr;
	}

	// The least fixpoint of "held": an object is held by a hold from outside the object model, or by a holder that
	// lives (in a tree that has its outer, or in a held outlived tree) and, for a dependent hold, is held itself.
	// Only the objects of outlived trees and the holders their dependent holds lead back to are looked at.
	static UObject* FirstUnheld()
	{
		const std::vector<UObject*> Roots = Outlived();
		std::vector<const UObject*> Nodes;
		std::set<const UObject*> Known;
		auto Add = [&](const UObject* Object)
		{
			if (Known.insert(Object).second)
			{
				Nodes.push_back(Object);
			}
		};
		for (const UObject* Root : Roots)
		{
			std::vector<const UObject*> Stack{Root};
			while (!Stack.empty())
			{
				const UObject* Current = Stack.back();
				Stack.pop_back();
				Add(Current);
				for (const std::unique_ptr<UObject>& Owned : Current->OwnedObjects)
				{
					Stack.push_back(Owned.get());
				}
			}
		}
		for (size_t Index = 0; Index < Nodes.size(); ++Index)
		{
			// By index: Add grows Nodes.
			for (const UObject::FHold& Hold : Nodes[Index]->Holds)
			{
				if (Hold.bDependent && Hold.Holder && IsValidLowLevel(Hold.Holder))
				{
					Add(Hold.Holder);
				}
			}
		}

		std::set<const UObject*> Held;
		std::set<const UObject*> HeldRoots;
		auto Lives = [&](const UObject* Object)
		{
			const UObject* Root = OutlivedRootOf(Object);
			return !Root || HeldRoots.count(Root) != 0;
		};
		auto Keeps = [&](const UObject::FHold& Hold)
		{
			// A hold whose holder is gone was copied out of it: it counts as one from outside.
			if (!Hold.Holder || !IsValidLowLevel(Hold.Holder))
			{
				return true;
			}
			return Lives(Hold.Holder) && (!Hold.bDependent || Held.count(Hold.Holder) != 0);
		};
		for (bool bChanged = true; bChanged;)
		{
			bChanged = false;
			for (const UObject* Node : Nodes)
			{
				if (Held.count(Node) == 0 && std::any_of(Node->Holds.begin(), Node->Holds.end(), Keeps))
				{
					Held.insert(Node);
					if (const UObject* Root = OutlivedRootOf(Node))
					{
						HeldRoots.insert(Root);
					}
					bChanged = true;
				}
			}
		}
		for (UObject* Root : Roots)
		{
			if (HeldRoots.count(Root) == 0)
			{
				return Root;
			}
		}
		return nullptr;
	}
};

UObject::UObject()
    : AliveToken(std::make_shared<int>(0))
{
	FClassRegistry::NoteObjectCreated(this);
}

UObject::~UObject()
{
	const FObjectLifetime::FScope Scope;
	FObjectLifetime::Forget(this);
	// Owned objects go first, newest first, while this object (their outer) still exists.
	while (!OwnedObjects.empty())
	{
		std::unique_ptr<UObject> Last = std::move(OwnedObjects.back());
		OwnedObjects.pop_back();
		if (HandOverIfHeld(Last))
		{
			continue;
		}
		FObjectLifetime::Forget(Last.get());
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
	FObjectLifetime::Outlived().push_back(Owned.get());
	GetTransientPackage()->AdoptObject(std::move(Owned));
	// Held, perhaps only from inside its own tree, or by objects that are going too.
	FObjectLifetime::WantSweep();
	return true;
}

void UObject::AddStrongReference(const UObject* Holder, bool bDependent)
{
	Holds.push_back({Holder, bDependent});
	if (Holds.size() == 1)
	{
		// A copy: a dependent hold taken here may make others.
		const std::vector<FDependentHold*> Dependents = DependentHolds;
		for (FDependentHold* Dependent : Dependents)
		{
			Dependent->SetActive(true);
		}
	}
}

void UObject::ReleaseStrongReference(const UObject* Holder, bool bDependent)
{
	const auto Found = std::find(Holds.begin(), Holds.end(), FHold{Holder, bDependent});
	if (Found == Holds.end())
	{
		return;
	}
	const FObjectLifetime::FScope Scope;
	Holds.erase(Found);
	if (Holds.empty())
	{
		const std::vector<FDependentHold*> Dependents = DependentHolds;
		for (FDependentHold* Dependent : Dependents)
		{
			Dependent->SetActive(false);
		}
	}
	FObjectLifetime::WantSweep();
}

FDependentHold::FDependentHold(UObject& InHolder)
    : Holder(InHolder)
{
	Holder.DependentHolds.push_back(this);
}

FDependentHold::~FDependentHold()
{
	std::erase(Holder.DependentHolds, this);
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
	const FObjectLifetime::FScope Scope;
	// Take it out first: its destructor may touch this object's list.
	std::unique_ptr<UObject> Doomed = std::move(*Found);
	OwnedObjects.erase(Found);
	FObjectLifetime::Forget(Doomed.get());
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
