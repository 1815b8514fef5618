#pragma once

// Collision of the world: bodies of simple shapes (axis-aligned boxes and spheres) that block some channels, and
// the single line trace by channel that finds the first blocking body along a segment.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "Math/Vector.h"
#include "UObject/Object.h"

class AActor;

enum ECollisionChannel : uint8
{
	ECC_WorldStatic = 0,
	ECC_WorldDynamic = 1,
	ECC_Pawn = 2,
	ECC_Visibility = 3,
	ECC_Camera = 4,
	ECC_PhysicsBody = 5,
	ECC_Vehicle = 6,
	ECC_Destructible = 7,
	ECC_GameTraceChannel1 = 8,
	ECC_GameTraceChannel2 = 9,
	ECC_GameTraceChannel3 = 10,
	ECC_GameTraceChannel4 = 11,
	ECC_MAX = 32,
};

// The trace types the content chooses from: the first two are visibility and camera, the others the game's own
// trace channels in order.
enum ETraceTypeQuery : uint8
{
	TraceTypeQuery1 = 0,
	TraceTypeQuery2 = 1,
	TraceTypeQuery3 = 2,
	TraceTypeQuery4 = 3,
	TraceTypeQuery5 = 4,
	TraceTypeQuery6 = 5,
};

struct UEngineTypes
{
	static ECollisionChannel ConvertToCollisionChannel(ETraceTypeQuery TraceType);
};

enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

struct FCollisionQueryParams
{
	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor = nullptr)
	    : TraceTag(InTraceTag)
	    , bTraceComplex(bInTraceComplex)
	{
		AddIgnoredActor(InIgnoreActor);
	}
	void AddIgnoredActor(const AActor* Actor)
	{
		if (Actor)
		{
			IgnoredActors.push_back(Actor);
		}
	}

	FName TraceTag;
	bool bTraceComplex = false;
	bool bReturnPhysicalMaterial = false;
	bool bReturnFaceIndex = false;
	TArray<const AActor*> IgnoredActors;
};

/** Responses to the channels that override the bodies' own; the defaults override none. */
struct FCollisionResponseParams
{
	static const FCollisionResponseParams DefaultResponseParam;
};

/** What a trace found. Default: no hit, every field 0 except Time 1. */
struct FHitResult
{
	bool bBlockingHit = false;
	bool bStartPenetrating = false;
	int32 FaceIndex = 0;
	float Time = 1.0f;
	float Distance = 0.0f;
	FVector Location;
	FVector ImpactPoint;
	FVector Normal;
	FVector ImpactNormal;
	FVector TraceStart;
	FVector TraceEnd;
	FName PhysMaterial;
	TWeakObjectPtr<AActor> Actor;

	AActor* GetActor() const { return Actor.Get(); }
};

enum class ECollisionShape : uint8
{
	Box,
	Sphere,
};

/** One body: a box (centre and half extent) or a sphere (centre and radius in Extent.X). */
struct FCollisionBody
{
	ECollisionShape Shape = ECollisionShape::Box;
	FVector Center;
	FVector Extent;
	// Bit c set: the body blocks channel c.
	uint32 BlockedChannels = ~0u;
	FName PhysMaterial;
	// The actor the body belongs to, for the hit and for traces that ignore it; may be null.
	TWeakObjectPtr<AActor> Owner;
	// Faces of a complex shape; these simple shapes have one, numbered 0.
	int32 FaceIndex = 0;
};

class FCollisionScene
{
public:
	/** Adds a body; its index stays its handle until the scene is emptied. */
	int32 AddBody(const FCollisionBody& Body);
	const TArray<FCollisionBody>& GetBodies() const { return Bodies; }
	void Empty() { Bodies.clear(); }

	/**
	 * The first body along Start -> End that blocks Channel and whose owner is not ignored. A segment that starts
	 * inside a body hits it at Time 0 with bStartPenetrating. False, with OutHit at its defaults but for the trace
	 * ends, when nothing blocks.
	 */
	bool LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel Channel,
	                     const FCollisionQueryParams& Params) const;

private:
	TArray<FCollisionBody> Bodies;
};
