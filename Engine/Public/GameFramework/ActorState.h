#pragma once

// What an actor carries beyond Actor.h: the actor it is attached to with the actors attached to it, whether it
// collides, and its scale. They live on a small component made on first use, so actors that never attach, switch
// collision or scale carry nothing. Attachment here only groups actors (switching a parent's state over its children); an attached
// actor keeps its own world location.

#include "Core/Containers.h"
#include "GameFramework/Actor.h"
#include "Math/Vector.h"

/** Attaches Child to Parent, leaving any earlier parent; a null Parent, Child itself or one of its own attached
 *  actors (which would make a loop) only detaches it. */
void AttachActorToActor(AActor* Child, AActor* Parent);
void DetachActorFromParent(AActor* Child);
/** Null when the actor is attached to nothing, or its parent is gone. */
AActor* GetAttachParentActor(const AActor* Actor);
/** The live actors attached to Actor in attachment order; with bRecursive, each followed by its own, depth first. */
void GetAttachedActors(const AActor* Actor, TArray<AActor*>& OutActors, bool bRecursive = true);

/** Whether the actor's collision bodies take part in queries (true until switched off). */
bool GetActorEnableCollision(const AActor* Actor);
void SetActorEnableCollision(AActor* Actor, bool bEnabled);

/** The actor's scale, (1, 1, 1) until set. */
FVector GetActorScale3D(const AActor* Actor);
void SetActorScale3D(AActor* Actor, const FVector& Scale);

/** Hidden in game and collision set on Actor and every actor attached to it, recursively. */
void SetActorHiddenAndCollisionRecursive(AActor* Actor, bool bHidden, bool bCollisionEnabled);
