#pragma once

// A convex volume as the planes that bound it, and the view frustum of a view-projection matrix.

#include "Core/Containers.h"
#include "Math/Matrix.h"

struct FConvexVolume
{
	// Each plane faces outwards: a point is inside when X*x + Y*y + Z*z <= W for every plane.
	TArray<FPlane> Planes;

	/** Whether the box of that centre and half extent reaches inside every plane (a box touching one counts). */
	bool IntersectBox(const FVector& Origin, const FVector& Extent) const;
};

/**
 * The frustum of ViewProjection (P * ViewProjection gives clip space, reversed depth): its left, right, top and
 * bottom planes, the near plane when asked, and a far plane when the projection has one.
 */
void GetViewFrustumBounds(FConvexVolume& OutFrustum, const FMatrix& ViewProjection, bool bUseNearPlane);
