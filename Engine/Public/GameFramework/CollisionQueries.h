#pragma once

// The world's collision queries beyond the single line trace of World.h: a sphere swept without rotation, a line
// trace that reports every body it passes (every response set to overlap), and taking bodies out of the scene when
// their actors leave it. Bodies of actors whose collision is switched off (ActorState.h) or that are being
// destroyed take part in no query.

#include "Core/Containers.h"
#include "GameFramework/Collision.h"

class UWorld;

/**
 * The first body blocking Channel that a sphere of Radius meets on its way from Start to End. Location is the
 * sphere's centre there, ImpactPoint the nearest point of the body, Normal (and ImpactNormal) points from that point
 * to the centre. A sphere that starts inside a body hits it at Time 0 with bStartPenetrating.
 */
bool SweepSingleByChannel(UWorld& World, FHitResult& OutHit, const FVector& Start, const FVector& End, float Radius,
                          ECollisionChannel Channel, const FCollisionQueryParams& Params = FCollisionQueryParams());

/**
 * Every body that responds to Channel along Start -> End, nearest first (ties in the order the bodies were added),
 * each as an overlap (bBlockingHit false); true when there is any.
 */
bool LineTraceMultiByChannel(UWorld& World, TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                             ECollisionChannel Channel, const FCollisionQueryParams& Params = FCollisionQueryParams());

/** Takes the bodies owned by any of Owners out of the scene (the others keep their order; handles change). */
void RemoveCollisionBodiesOf(FCollisionScene& Scene, const TArray<AActor*>& Owners);
