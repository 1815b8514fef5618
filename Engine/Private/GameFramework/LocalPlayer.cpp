/*
 * Computes the view origin, rotation, projection and pixel rectangle for a player's share of the
 * viewport, failing if there is no viewport or the share has no area.
 */
#include "GameFramework/LocalPlayer.h"

bool ULocalPlayer::GetProjectionData(const FViewport* Viewport, FSceneViewProjectionData& OutData) const
{
	if (!Viewport)
	{
		return false;
	}
	const FIntPoint ViewportSize = Viewport->GetSizeXY();
	// Whole pixels, as the engine truncates a split-screen share.
	const FIntPoint Min(static_cast<int32>(Origin.X * ViewportSize.X), static_cast<int32>(Origin.Y * ViewportSize.Y));
	// Half of a 1281 pixel width gives 640. A share that truncates to zero is rejected below,
	// before it can reach the projection.
	const FIntPoint Extent(static_cast<int32>(Size.X * ViewportSize.X), static_cast<int32>(Size.Y * ViewportSize.Y));
	if (ViewportSize.X <= 0 || ViewportSize.Y <= 0 || Extent.X <= 0 || Extent.Y <= 0)
	{
		return false;
	}
	// Turns a full angle in degrees into half of it in radians: 90 gives about 0.785, which is 45
	// degrees.
	constexpr float HalfDegreesToRadians = 3.14159265358979f / 360.0f;
	OutData.ViewOrigin = ViewInfo.Location;
	OutData.ViewRotationMatrix = MakeViewRotationMatrix(ViewInfo.Rotation);
	OutData.ProjectionMatrix = MakeReversedZPerspectiveMatrix(ViewInfo.FOV * HalfDegreesToRadians,
	                                                          static_cast<float>(Extent.X),
	                                                          static_cast<float>(Extent.Y), NearClippingPlane);
	OutData.ViewRect = FIntRect(Min, FIntPoint(Min.X + Extent.X, Min.Y + Extent.Y));
	return true;
}
