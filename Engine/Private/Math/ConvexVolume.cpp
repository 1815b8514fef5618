#include "Math/ConvexVolume.h"

#include <cmath>

namespace
{
	// The plane where the clip-space combination Sign*column(Axis) + column(3) is 0, facing out of the side where it
	// is positive; false when the combination has no direction (a projection without that plane).
	bool ClipPlane(const FMatrix& M, int Axis, float Sign, float WWeight, FPlane& Out)
	{
		float C[4];
		for (int Row = 0; Row < 4; ++Row)
		{
			C[Row] = Sign * M.M[Row][Axis] + WWeight * M.M[Row][3];
		}
		// Inside: C0*x + C1*y + C2*z + C3 >= 0, so the outward plane is -C . p <= C3.
		const float Length = std::sqrt(C[0] * C[0] + C[1] * C[1] + C[2] * C[2]);
		if (!(Length > 1e-8f))
		{
			return false;
		}
		Out = {-C[0] / Length, -C[1] / Length, -C[2] / Length, C[3] / Length};
		return true;
	}
} // namespace

bool FConvexVolume::IntersectBox(const FVector& Origin, const FVector& Extent) const
{
	for (const FPlane& Plane : Planes)
	{
		const float Distance = Plane.X * Origin.X + Plane.Y * Origin.Y + Plane.Z * Origin.Z - Plane.W;
		const float PushOut =
		    std::fabs(Plane.X * Extent.X) + std::fabs(Plane.Y * Extent.Y) + std::fabs(Plane.Z * Extent.Z);
		if (Distance > PushOut)
		{
			return false;
		}
	}
	return true;
}

void GetViewFrustumBounds(FConvexVolume& OutFrustum, const FMatrix& ViewProjection, bool bUseNearPlane)
{
	OutFrustum.Planes.clear();
	FPlane Plane;
	// -w <= x <= w and -w <= y <= w.
	const struct
	{
		int Axis;
		float Sign;
	} Sides[] = {{0, 1.0f}, {0, -1.0f}, {1, 1.0f}, {1, -1.0f}};
	for (const auto& Side : Sides)
	{
		if (ClipPlane(ViewProjection, Side.Axis, Side.Sign, 1.0f, Plane))
		{
			OutFrustum.Planes.push_back(Plane);
		}
	}
	// Reversed depth: z <= w in front of the near plane, z >= 0 before the far one.
	if (bUseNearPlane && ClipPlane(ViewProjection, 2, -1.0f, 1.0f, Plane))
	{
		OutFrustum.Planes.push_back(Plane);
	}
	if (ClipPlane(ViewProjection, 2, 1.0f, 0.0f, Plane))
	{
		OutFrustum.Planes.push_back(Plane);
	}
}
