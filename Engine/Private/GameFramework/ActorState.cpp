/*
 * Stores attachment, a collision switch and scale for actors in an extra component that is made on
 * the first write. Readers that find no such component answer with the defaults: no parent,
 * collision on, scale 1. An attachment is recorded on both sides, as the child's parent and in the
 * parent's list, and the two are changed together. The links are weak, so they do not keep actors
 * alive.
 */
#include "GameFramework/ActorState.h"

#include <algorithm>

namespace
{
	class UActorExtraState : public UActorComponent
	{
	public:
		TWeakObjectPtr<AActor> Parent;
		TArray<TWeakObjectPtr<AActor>> Children;
		bool bCollisionEnabled = true;
		FVector Scale{1.0f, 1.0f, 1.0f};
	};

	UActorExtraState* FindState(const AActor* Actor)
	{
		return Actor ? Actor->FindComponentByClass<UActorExtraState>() : nullptr;
	}

	// Makes the component when missing, so it is for writers; readers go through FindState and
	// leave the actor as it was.
	UActorExtraState& State(AActor& Actor)
	{
		UActorExtraState* Found = FindState(&Actor);
		return Found ? *Found : *Actor.CreateDefaultSubobject<UActorExtraState>(FName("AttachmentState"));
	}
} // namespace

void DetachActorFromParent(AActor* Child)
{
	UActorExtraState* ChildState = FindState(Child);
	if (!ChildState)
	{
		return;
	}
	// With the parent gone, only the child's side is left to clear.
	if (UActorExtraState* ParentState = FindState(ChildState->Parent.Get()))
	{
		auto& Siblings = ParentState->Children;
		Siblings.erase(std::remove_if(Siblings.begin(), Siblings.end(),
		                              [Child](const TWeakObjectPtr<AActor>& Each) { return Each.Get() == Child; }),
		               Siblings.end());
	}
	ChildState->Parent.Reset();
}

// The child leaves its old parent first, whatever follows. It therefore ends up detached when
// Parent is null, is the child itself or hangs below it.
void AttachActorToActor(AActor* Child, AActor* Parent)
{
	if (!Child)
	{
		return;
	}
	DetachActorFromParent(Child);
	for (AActor* Above = Parent; Above; Above = GetAttachParentActor(Above))
	{
		// Refuses loops, which would make the walks up and down the tree endless. With B attached
		// to A, attaching A to B visits B, then A, and stops.
		if (Above == Child)
		{
			return;
		}
	}
	if (!Parent)
	{
		return;
	}
	State(*Child).Parent = Parent;
	State(*Parent).Children.push_back(Child);
}

AActor* GetAttachParentActor(const AActor* Actor)
{
	const UActorExtraState* Found = FindState(Actor);
	return Found ? Found->Parent.Get() : nullptr;
}

void GetAttachedActors(const AActor* Actor, TArray<AActor*>& OutActors, bool bRecursive)
{
	const UActorExtraState* Found = FindState(Actor);
	if (!Found)
	{
		return;
	}
	for (const TWeakObjectPtr<AActor>& Child : Found->Children)
	{
		// Children that no longer exist read as null and are passed over.
		if (AActor* Live = Child.Get())
		{
			OutActors.push_back(Live);
			if (bRecursive)
			{
				GetAttachedActors(Live, OutActors, true);
			}
		}
	}
}

bool GetActorEnableCollision(const AActor* Actor)
{
	const UActorExtraState* Found = FindState(Actor);
	return !Found || Found->bCollisionEnabled;
}

void SetActorEnableCollision(AActor* Actor, bool bEnabled)
{
	// Comparing first means that setting a default value on an actor without extra state does not
	// create the component.
	if (Actor && (bEnabled != GetActorEnableCollision(Actor)))
	{
		State(*Actor).bCollisionEnabled = bEnabled;
	}
}

FVector GetActorScale3D(const AActor* Actor)
{
	const UActorExtraState* Found = FindState(Actor);
	return Found ? Found->Scale : FVector(1.0f, 1.0f, 1.0f);
}

void SetActorScale3D(AActor* Actor, const FVector& Scale)
{
	if (Actor && !(Scale == GetActorScale3D(Actor)))
	{
		State(*Actor).Scale = Scale;
	}
}

void SetActorHiddenAndCollisionRecursive(AActor* Actor, bool bHidden, bool bCollisionEnabled)
{
	if (!Actor)
	{
		return;
	}
	TArray<AActor*> Group{Actor};
	// Appends without clearing, so Actor itself stays at the front of the group.
	GetAttachedActors(Actor, Group, true);
	for (AActor* Each : Group)
	{
		Each->SetActorHiddenInGame(bHidden);
		SetActorEnableCollision(Each, bCollisionEnabled);
	}
}
