/*
 * Traces a line segment against a scene of boxes and spheres and reports the nearest body that
 * blocks the channel. LineTraceSingle filters bodies by channel and ignored owner, then asks the
 * shape's test for a hit time and a normal. Times are fractions of the segment, from 0 at its
 * start to 1 at its end. Boxes are aligned to the axes, with Extent as half their size; a sphere
 * keeps its radius in Extent.X.
 */
#include "GameFramework/Collision.h"

#include <algorithm>
#include <cmath>

const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
	switch (TraceType)
	{
	case TraceTypeQuery1:
		return ECC_Visibility;
	case TraceTypeQuery2:
		return ECC_Camera;
	default:
		// From the third query on, the two enums are taken to run in step: TraceTypeQuery3 is the
		// first game channel, and each later query moves up by one.
		return static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + (TraceType - TraceTypeQuery3));
	}
}

// Returns the body's position in the list, which RemoveCollisionBodiesOf can shift.
int32 FCollisionScene::AddBody(const FCollisionBody& Body)
{
	Bodies.push_back(Body);
	return static_cast<int32>(Bodies.size()) - 1;
}

namespace
{
	float Component(const FVector& V, int Axis) { return Axis == 0 ? V.X : (Axis == 1 ? V.Y : V.Z); }

	// Where the segment first meets the box, as a fraction of it, with the face's normal; false when it misses.
	bool SegmentBox(const FVector& Start, const FVector& Delta, const FCollisionBody& Body, float& OutTime,
	                FVector& OutNormal)
	{
		// Each axis gives an interval of the segment that lies between two faces. The box is hit
		// where the three overlap, so Enter keeps the latest entry and Leave the earliest exit.
		// Going from X 0 to 10 past faces at 4 and 6 gives 0.4 and 0.6.
		float Enter = 0.0f;
		float Leave = 1.0f;
		int EnterAxis = -1;
		float EnterSign = 0.0f;
		for (int Axis = 0; Axis < 3; ++Axis)
		{
			const float S = Component(Start, Axis);
			const float D = Component(Delta, Axis);
			const float Low = Component(Body.Center, Axis) - Component(Body.Extent, Axis);
			const float High = Component(Body.Center, Axis) + Component(Body.Extent, Axis);
			// Parallel to these faces, where dividing would fail: the segment is between them all
			// the way or misses.
			if (D == 0.0f)
			{
				if (S < Low || S > High)
				{
					return false;
				}
				continue;
			}
			float T0 = (Low - S) / D;
			float T1 = (High - S) / D;
			float Sign = -1.0f; // entering through the low face, whose normal points down the axis
			if (T0 > T1)
			{
				std::swap(T0, T1);
				Sign = 1.0f;
			}
			// A start inside the box never passes this test, so Enter stays 0, no axis is set and
			// the normal comes out zero.
			if (T0 > Enter)
			{
				Enter = T0;
				EnterAxis = Axis;
				EnterSign = Sign;
			}
			Leave = std::min(Leave, T1);
			// Also drops a box behind the start, whose exit is below 0, and one beyond the end,
			// whose entry is above 1.
			if (Enter > Leave)
			{
				return false;
			}
		}
		OutTime = Enter;
		OutNormal = FVector(EnterAxis == 0 ? EnterSign : 0.0f, EnterAxis == 1 ? EnterSign : 0.0f,
		                    EnterAxis == 2 ? EnterSign : 0.0f);
		return true;
	}

	bool SegmentSphere(const FVector& Start, const FVector& Delta, const FCollisionBody& Body, float& OutTime,
	                   FVector& OutNormal)
	{
		const float Radius = Body.Extent.X;
		const FVector FromCenter = Start - Body.Center;
		const float A = Delta.X * Delta.X + Delta.Y * Delta.Y + Delta.Z * Delta.Z;
		const float B = 2.0f * (FromCenter.X * Delta.X + FromCenter.Y * Delta.Y + FromCenter.Z * Delta.Z);
		const float C = FromCenter.X * FromCenter.X + FromCenter.Y * FromCenter.Y + FromCenter.Z * FromCenter.Z -
		                Radius * Radius;
		// C is the squared distance from the centre less the squared radius, so this is a start
		// inside or on the sphere. It comes before the test of A, so that a segment of no length
		// can still hit here.
		if (C <= 0.0f)
		{
			OutTime = 0.0f;
			OutNormal = FVector();
			return true;
		}
		const float Discriminant = B * B - 4.0f * A * C;
		if (A == 0.0f || Discriminant < 0.0f)
		{
			return false;
		}
		// The smaller root is the entry. From X -10 to 10 through a sphere of radius 2 at 0: A is
		// 400, B -400, C 96, the root 80, and T is 320 / 800 = 0.4, at X -2.
		const float T = (-B - std::sqrt(Discriminant)) / (2.0f * A);
		if (T < 0.0f || T > 1.0f)
		{
			return false;
		}
		OutTime = T;
		const FVector Point = Start + Delta * T - Body.Center;
		OutNormal = Radius > 0.0f ? Point * (1.0f / Radius) : FVector();
		return true;
	}
} // namespace

bool FCollisionScene::LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                      ECollisionChannel Channel, const FCollisionQueryParams& Params) const
{
	OutHit = FHitResult();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	const FVector Delta = End - Start;
	const FCollisionBody* Best = nullptr;
	// Above any real hit time, which is at most 1.
	float BestTime = 2.0f;
	FVector BestNormal;
	for (const FCollisionBody& Body : Bodies)
	{
		// The mask has 32 bits, and shifting by 32 or more is undefined, so such a channel blocks
		// nothing.
		if (Channel >= 32 || !(Body.BlockedChannels & (1u << Channel)))
		{
			continue;
		}
		const AActor* Owner = Body.Owner.Get();
		// A body without a live owner cannot be ignored through the list.
		if (Owner && std::find(Params.IgnoredActors.begin(), Params.IgnoredActors.end(), Owner) != Params.IgnoredActors.end())
		{
			continue;
		}
		float Time = 0.0f;
		FVector Normal;
		const bool bHit = Body.Shape == ECollisionShape::Box ? SegmentBox(Start, Delta, Body, Time, Normal)
		                                                     : SegmentSphere(Start, Delta, Body, Time, Normal);
		// Ties go to the body added first, so a trace always finds the same one.
		if (bHit && Time < BestTime)
		{
			Best = &Body;
			BestTime = Time;
			BestNormal = Normal;
		}
	}
	if (!Best)
	{
		return false;
	}
	const float Length = std::sqrt(Delta.X * Delta.X + Delta.Y * Delta.Y + Delta.Z * Delta.Z);
	OutHit.bBlockingHit = true;
	// Both shape tests give exactly 0 for a start inside the body.
	OutHit.bStartPenetrating = BestTime == 0.0f;
	OutHit.Time = BestTime;
	OutHit.Distance = BestTime * Length;
	OutHit.Location = Start + Delta * BestTime;
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Normal = BestNormal;
	OutHit.ImpactNormal = BestNormal;
	OutHit.Actor = Best->Owner;
	if (Params.bReturnPhysicalMaterial)
	{
		OutHit.PhysMaterial = Best->PhysMaterial;
	}
	if (Params.bReturnFaceIndex)
	{
		OutHit.FaceIndex = Best->FaceIndex;
	}
	return true;
}
