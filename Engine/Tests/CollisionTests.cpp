// The collision scene's single line trace.

#include "GameFramework/Collision.h"
#include "GameFramework/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace
{
	// Gives each body the material "Stone" and face index 3, so a test can tell a reported value
	// from a withheld one. Channels is a bit mask with one bit per channel, and the default ~0u
	// sets them all, so a body blocks every channel unless a case narrows it.
	FCollisionBody Body(ECollisionShape Shape, FVector Center, FVector Extent, uint32 Channels = ~0u)
	{
		FCollisionBody Out;
		Out.Shape = Shape;
		Out.Center = Center;
		Out.Extent = Extent;
		Out.BlockedChannels = Channels;
		Out.PhysMaterial = FName("Stone");
		Out.FaceIndex = 3;
		return Out;
	}

	// Compares axis by axis within 0.001. What carries the case name into the failure text,
	// because one loop runs all the cases.
	void ExpectNear(const FVector& A, const FVector& B, const char* What)
	{
		EXPECT_NEAR(A.X, B.X, 1e-3) << What;
		EXPECT_NEAR(A.Y, B.Y, 1e-3) << What;
		EXPECT_NEAR(A.Z, B.Z, 1e-3) << What;
	}
} // namespace

TEST(Collision, LineTraceFindsTheFirstBlockingBody)
{
	struct FCase
	{
		const char* Name;
		std::vector<FCollisionBody> Bodies;
		FVector Start, End;
		ECollisionChannel Channel;
		std::optional<FVector> Impact; // nullopt: a miss
		FVector Normal;
		// The fraction of the way from Start to End. Down the 200 units from Z 100 to Z -100, a
		// surface at Z 45 is 55 units in, so 55 / 200 = 0.275. A miss expects the full 1.0.
		float Time;
	};
	const FVector Down0(0, 0, 100), Down1(0, 0, -100);
	// Box extents are half sizes: centre -10 with 10 puts the top at 0. A sphere takes its radius
	// from Extent.X. In "the nearer of two" the nearer body is added last, so insertion order
	// cannot give the right answer.
	const FCase Cases[] = {
	    {"box top", {Body(ECollisionShape::Box, {0, 0, -10}, {50, 50, 10})}, Down0, Down1, ECC_Visibility,
	     FVector(0, 0, 0), {0, 0, 1}, 0.5f},
	    {"sphere", {Body(ECollisionShape::Sphere, {0, 0, 0}, {20, 0, 0})}, Down0, Down1, ECC_Visibility,
	     FVector(0, 0, 20), {0, 0, 1}, 0.4f},
	    {"box side, sideways", {Body(ECollisionShape::Box, {100, 0, 0}, {10, 10, 10})}, {0, 0, 0}, {200, 0, 0},
	     ECC_Visibility, FVector(90, 0, 0), {-1, 0, 0}, 0.45f},
	    {"the nearer of two", {Body(ECollisionShape::Box, {0, 0, -50}, {5, 5, 5}), Body(ECollisionShape::Box, {0, 0, 40}, {5, 5, 5})},
	     Down0, Down1, ECC_Visibility, FVector(0, 0, 45), {0, 0, 1}, 0.275f},
	    {"starting inside", {Body(ECollisionShape::Box, {0, 0, 90}, {20, 20, 20})}, Down0, Down1, ECC_Visibility,
	     FVector(0, 0, 100), {0, 0, 0}, 0.0f},
	    {"another channel", {Body(ECollisionShape::Box, {0, 0, 0}, {50, 50, 10}, 1u << ECC_Camera)}, Down0, Down1,
	     ECC_Visibility, std::nullopt, {}, 1.0f},
	    {"beside the segment", {Body(ECollisionShape::Sphere, {30, 0, 0}, {20, 0, 0})}, Down0, Down1, ECC_Visibility,
	     std::nullopt, {}, 1.0f},
	    {"short of the body", {Body(ECollisionShape::Box, {0, 0, -200}, {10, 10, 10})}, Down0, Down1, ECC_Visibility,
	     std::nullopt, {}, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		// A new scene for each case keeps the bodies of earlier cases out of the trace.
		FCollisionScene Scene;
		for (const FCollisionBody& Each : Case.Bodies)
		{
			Scene.AddBody(Each);
		}
		FCollisionQueryParams Params;
		// The material is asked for and the face index is not, which is why the hit below must
		// report 0 although the body holds 3.
		Params.bReturnPhysicalMaterial = true;
		FHitResult Hit;
		const bool bHit = Scene.LineTraceSingle(Hit, Case.Start, Case.End, Case.Channel, Params);
		EXPECT_EQ(bHit, Case.Impact.has_value()) << Case.Name;
		EXPECT_EQ(Hit.bBlockingHit, bHit) << Case.Name;
		// The ends of the trace and the time are checked for a miss as well, so the result has to
		// be filled in either way.
		ExpectNear(Hit.TraceStart, Case.Start, Case.Name);
		ExpectNear(Hit.TraceEnd, Case.End, Case.Name);
		EXPECT_NEAR(Hit.Time, Case.Time, 1e-5) << Case.Name;
		if (Case.Impact)
		{
			ExpectNear(Hit.ImpactPoint, *Case.Impact, Case.Name);
			ExpectNear(Hit.ImpactNormal, Case.Normal, Case.Name);
			// Only "starting inside" expects time 0: its box spans Z 70 to 110 around the start at
			// 100. The impact is then the start itself, with a zero normal.
			EXPECT_EQ(Hit.bStartPenetrating, Case.Time == 0.0f) << Case.Name;
			EXPECT_EQ(Hit.PhysMaterial, FName("Stone")) << Case.Name;
			EXPECT_EQ(Hit.FaceIndex, 0) << Case.Name << ": the face index only when asked";
		}
		else
		{
			EXPECT_TRUE(Hit.PhysMaterial.IsNone()) << Case.Name;
		}
	}
}

TEST(Collision, TracesPassThroughIgnoredActorsAndTraceTypesMapToChannels)
{
	UWorld* World = NewObject<UWorld>();
	AActor* Self = World->SpawnActor<AActor>(FName("Self"));
	// Spans Z 40 to 60, so it lies in the way of the second box, whose top is at 10.
	FCollisionBody Own = Body(ECollisionShape::Box, {0, 0, 50}, {10, 10, 10});
	Own.Owner = Self;
	World->GetCollisionScene().AddBody(Own);
	World->GetCollisionScene().AddBody(Body(ECollisionShape::Box, {0, 0, 0}, {10, 10, 10}));

	FHitResult Hit;
	// Self is the actor to ignore. The trace passes its box and stops at Z 10 on the body that was
	// given no owner, hence the null actor.
	FCollisionQueryParams Params(FName("Test"), true, Self);
	Params.bReturnFaceIndex = true;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, {0, 0, 100}, {0, 0, -100}, ECC_Visibility, Params));
	EXPECT_FLOAT_EQ(Hit.ImpactPoint.Z, 10.0f);
	EXPECT_EQ(Hit.GetActor(), nullptr);
	EXPECT_EQ(Hit.FaceIndex, 3);
	// The same line without an ignored actor now stops at Self's box. Hit is reused, so the
	// earlier result must be overwritten.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, {0, 0, 100}, {0, 0, -100}, ECC_Visibility, FCollisionQueryParams()));
	EXPECT_EQ(Hit.GetActor(), Self);

	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery1), ECC_Visibility);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery2), ECC_Camera);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery3), ECC_GameTraceChannel1);
	DestroyObject(World);
}
