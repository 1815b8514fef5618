#include "GameFramework/LocalPlayer.h"

bool ULocalPlayer::GetProjectionData(const FViewport* Viewport, FSceneViewProjectionData& OutData) const
{
	if (!Viewport)
	{
		return false;
	}
	const FIntPoint Size = Viewport->GetSizeXY();
	if (Size.X <= 0 || Size.Y <= 0)
	{
		return false;
	}
	constexpr float HalfDegreesToRadians = 3.14159265358979f / 360.0f;
	OutData.ViewOrigin = ViewInfo.Location;
	OutData.ViewRotationMatrix = MakeViewRotationMatrix(ViewInfo.Rotation);
	OutData.ProjectionMatrix = MakeReversedZPerspectiveMatrix(ViewInfo.FOV * HalfDegreesToRadians, static_cast<float>(Size.X),
	                                                          static_cast<float>(Size.Y), NearClippingPlane);
	OutData.ViewRectSize = Size;
	return true;
}
