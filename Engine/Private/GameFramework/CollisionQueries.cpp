/*
 * Sweeps a sphere through the world's collision scene for the first hit, and traces a line for
 * every hit along it. Both rest on FirstTouch, which searches numerically for the first fraction
 * where the moving point comes within the radius of a body; a line is a sweep of radius 0.
 * TakesPart then filters by channel and owner, and MakeHit turns the fraction into a full result.
 * A separate function takes the bodies of given actors out of a scene.
 */
#include "GameFramework/CollisionQueries.h"

#include "GameFramework/ActorState.h"
#include "GameFramework/World.h"

#include <algorithm>
#include <cmath>

namespace
{
	struct FPoint
	{
		double X = 0.0, Y = 0.0, Z = 0.0;
	};

	FPoint Lerp(const FVector& A, const FVector& B, double T)
	{
		return {A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T, A.Z + (B.Z - A.Z) * T};
	}

	/** The point of the body nearest to P (P itself inside it). */
	FPoint Closest(const FCollisionBody& Body, const FPoint& P)
	{
		if (Body.Shape == ECollisionShape::Box)
		{
			// Clamping per axis gives the nearest point: for a box of extent 1 at the origin, (3,
			// 0.5, 0) becomes (1, 0.5, 0). Extents must not be negative, as std::clamp needs its
			// low bound at or below the high one.
			return {std::clamp(P.X, double(Body.Center.X) - Body.Extent.X, double(Body.Center.X) + Body.Extent.X),
			        std::clamp(P.Y, double(Body.Center.Y) - Body.Extent.Y, double(Body.Center.Y) + Body.Extent.Y),
			        std::clamp(P.Z, double(Body.Center.Z) - Body.Extent.Z, double(Body.Center.Z) + Body.Extent.Z)};
		}
		const double DX = P.X - Body.Center.X, DY = P.Y - Body.Center.Y, DZ = P.Z - Body.Center.Z;
		const double Length = std::sqrt(DX * DX + DY * DY + DZ * DZ);
		const double Radius = Body.Extent.X;
		// This also keeps a point at the very centre from dividing by a zero length below.
		if (Length <= Radius)
		{
			return P;
		}
		return {Body.Center.X + DX / Length * Radius, Body.Center.Y + DY / Length * Radius,
		        Body.Center.Z + DZ / Length * Radius};
	}

	double DistanceTo(const FCollisionBody& Body, const FPoint& P)
	{
		const FPoint C = Closest(Body, P);
		return std::sqrt((P.X - C.X) * (P.X - C.X) + (P.Y - C.Y) * (P.Y - C.Y) + (P.Z - C.Z) * (P.Z - C.Z));
	}

	/**
	 * The first fraction of Start -> End at which a sphere of Radius touches the body. The distance from a point
	 * moving on a line to a convex body is a convex function of the fraction, so its least value is found by a
	 * golden-section search and the first touch by bisection before it.
	 */
	bool FirstTouch(const FCollisionBody& Body, const FVector& Start, const FVector& End, double Radius, double& OutTime)
	{
		// Bodies whose bounds, grown by the radius, miss the segment's bounds are out of reach: most of them.
		const bool bBox = Body.Shape == ECollisionShape::Box;
		const double Reach[3] = {Body.Extent.X, bBox ? Body.Extent.Y : Body.Extent.X, bBox ? Body.Extent.Z : Body.Extent.X};
		const double Centre[3] = {Body.Center.X, Body.Center.Y, Body.Center.Z};
		const double From[3] = {Start.X, Start.Y, Start.Z};
		const double To[3] = {End.X, End.Y, End.Z};
		for (int Axis = 0; Axis < 3; ++Axis)
		{
			// With a box of extent 1 at 10 and a radius of 0.5, a segment from 0 to 8 is dropped,
			// because 8 is below 8.5.
			if (std::min(From[Axis], To[Axis]) > Centre[Axis] + Reach[Axis] + Radius ||
			    std::max(From[Axis], To[Axis]) < Centre[Axis] - Reach[Axis] - Radius)
			{
				return false;
			}
		}
		// Zero or less means touching. With a radius of 0 it never goes below zero, and is zero
		// only in or on the body.
		auto Gap = [&](double T) { return DistanceTo(Body, Lerp(Start, End, T)) - Radius; };
		if (Gap(0.0) <= 0.0)
		{
			OutTime = 0.0;
			return true;
		}
		// This ratio's square equals one minus itself, so after a step one inner point falls where
		// the other was and only one new gap is measured. From 0..1 the points are 0.382 and
		// 0.618; if the first is nearer, High becomes 0.618 and the new pair is 0.236 and 0.382.
		constexpr double Golden = 0.6180339887498949;
		double Low = 0.0, High = 1.0;
		double A = High - Golden * (High - Low), B = Low + Golden * (High - Low);
		double GapA = Gap(A), GapB = Gap(B);
		// Any touching point will do as a bound for the bisection, so the search ends at the first
		// one and need not reach the minimum.
		for (int Step = 0; Step < 60 && GapA > 0.0 && GapB > 0.0; ++Step)
		{
			if (GapA <= GapB)
			{
				High = B, B = A, GapB = GapA, A = High - Golden * (High - Low), GapA = Gap(A);
			}
			else
			{
				Low = A, A = B, GapA = GapB, B = Low + Golden * (High - Low), GapB = Gap(B);
			}
		}
		double Touching = -1.0;
		// The end is measured separately, since the inner points stay short of 1 and a body may be
		// touched there alone. The earliest touching point leaves the least to bisect.
		for (const auto& [T, G] : {std::pair{A, GapA}, std::pair{B, GapB}, std::pair{1.0, Gap(1.0)}})
		{
			if (G <= 0.0 && (Touching < 0.0 || T < Touching))
			{
				Touching = T;
			}
		}
		if (Touching < 0.0)
		{
			return false;
		}
		// Outside stays clear of the body and Touching stays in contact. Convexity makes the
		// touching fractions one unbroken stretch, so a single crossing lies between them. A
		// sphere of radius 1 at X 5, swept at with radius 1 from 0 to 10, starts from 0.382 and
		// closes in on 0.3.
		double Outside = 0.0;
		for (int Step = 0; Step < 60; ++Step)
		{
			const double Middle = 0.5 * (Outside + Touching);
			(Gap(Middle) <= 0.0 ? Touching : Outside) = Middle;
		}
		// The touching side is returned, so the reported place is in contact and not just short of
		// it.
		OutTime = Touching;
		return true;
	}

	bool TakesPart(const FCollisionBody& Body, ECollisionChannel Channel, const FCollisionQueryParams& Params)
	{
		if (Channel >= 32 || !(Body.BlockedChannels & (1u << Channel)))
		{
			return false;
		}
		const AActor* Owner = Body.Owner.Get();
		// A body without a live owner has no actor state to check; the channel alone decides.
		if (!Owner)
		{
			return true;
		}
		return IsValid(Owner) && !Owner->IsActorBeingDestroyed() && GetActorEnableCollision(Owner) &&
		       std::find(Params.IgnoredActors.begin(), Params.IgnoredActors.end(), Owner) == Params.IgnoredActors.end();
	}

	// Location is the centre of the moving sphere and ImpactPoint the nearest point of the body.
	// For a unit sphere at X 5 met by another coming from 0, they are X 3 and X 4, and the normal
	// points back along X.
	FHitResult MakeHit(const FCollisionBody& Body, const FVector& Start, const FVector& End, double Time)
	{
		FHitResult Hit;
		Hit.TraceStart = Start;
		Hit.TraceEnd = End;
		Hit.Time = float(Time);
		Hit.bStartPenetrating = Time == 0.0;
		const FPoint Centre = Lerp(Start, End, Time);
		const FPoint Impact = Closest(Body, Centre);
		Hit.Location = FVector(float(Centre.X), float(Centre.Y), float(Centre.Z));
		Hit.ImpactPoint = FVector(float(Impact.X), float(Impact.Y), float(Impact.Z));
		const double NX = Centre.X - Impact.X, NY = Centre.Y - Impact.Y, NZ = Centre.Z - Impact.Z;
		const double Length = std::sqrt(NX * NX + NY * NY + NZ * NZ);
		// With the centre in or on the body the two points coincide and give no direction, so the
		// normals keep their defaults.
		if (Length > 0.0)
		{
			Hit.Normal = Hit.ImpactNormal = FVector(float(NX / Length), float(NY / Length), float(NZ / Length));
		}
		const FVector Delta = End - Start;
		Hit.Distance = float(Time * std::sqrt(double(Delta.X) * Delta.X + double(Delta.Y) * Delta.Y + double(Delta.Z) * Delta.Z));
		Hit.PhysMaterial = Body.PhysMaterial;
		Hit.FaceIndex = Body.FaceIndex;
		Hit.Actor = Body.Owner;
		return Hit;
	}
} // namespace

bool SweepSingleByChannel(UWorld& World, FHitResult& OutHit, const FVector& Start, const FVector& End, float Radius,
                          ECollisionChannel Channel, const FCollisionQueryParams& Params)
{
	OutHit = FHitResult();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	const FCollisionBody* Best = nullptr;
	double BestTime = 2.0;
	for (const FCollisionBody& Body : World.GetCollisionScene().GetBodies())
	{
		// A negative radius counts as 0 below. The owner checks come last, for bodies that are
		// touched and earlier than the best so far.
		double Time = 0.0;
		// Ties go to the body added first, as for the line trace.
		if (FirstTouch(Body, Start, End, std::max(Radius, 0.0f), Time) && Time < BestTime &&
		    TakesPart(Body, Channel, Params))
		{
			Best = &Body;
			BestTime = Time;
		}
	}
	if (!Best)
	{
		return false;
	}
	OutHit = MakeHit(*Best, Start, End, BestTime);
	OutHit.bBlockingHit = true;
	return true;
}

bool LineTraceMultiByChannel(UWorld& World, TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                             ECollisionChannel Channel, const FCollisionQueryParams& Params)
{
	OutHits.clear();
	for (const FCollisionBody& Body : World.GetCollisionScene().GetBodies())
	{
		double Time = 0.0;
		if (FirstTouch(Body, Start, End, 0.0, Time) && TakesPart(Body, Channel, Params))
		{
			OutHits.push_back(MakeHit(Body, Start, End, Time));
		}
	}
	// Bodies touched at the same fraction stay in the order they were added.
	std::stable_sort(OutHits.begin(), OutHits.end(),
	                 [](const FHitResult& A, const FHitResult& B) { return A.Time < B.Time; });
	return !OutHits.empty();
}

// Bodies without a live owner are kept. The others keep their order, so ties resolve as before,
// but their indices close up: removing body 1 of 0, 1 and 2 turns 2 into 1.
void RemoveCollisionBodiesOf(FCollisionScene& Scene, const TArray<AActor*>& Owners)
{
	TArray<FCollisionBody> Kept;
	for (const FCollisionBody& Body : Scene.GetBodies())
	{
		const AActor* Owner = Body.Owner.Get();
		if (!Owner || std::find(Owners.begin(), Owners.end(), Owner) == Owners.end())
		{
			Kept.push_back(Body);
		}
	}
	// Kept holds copies, since this drops the bodies the loop above read from.
	Scene.Empty();
	for (const FCollisionBody& Body : Kept)
	{
		Scene.AddBody(Body);
	}
}
