#pragma once

// The player on this device: the controller that plays, its local player, whose camera gives the view that is drawn
// into the viewport, and the projection of that view.

#include "GameFramework/Actor.h"
#include "GameFramework/GameViewportClient.h"
#include "Math/Matrix.h"

/**
 * What turns world positions into the viewport's clip space: P * Translation(-ViewOrigin) * Rotation * Projection,
 * and the pixels of the viewport that the view fills.
 */
struct FSceneViewProjectionData
{
	FVector ViewOrigin;
	FMatrix ViewRotationMatrix;
	FMatrix ProjectionMatrix;
	FIntRect ViewRect;

	const FIntRect& GetViewRect() const { return ViewRect; }

	FMatrix ComputeViewProjectionMatrix() const
	{
		return FMatrix::Translation(FVector() - ViewOrigin) * ViewRotationMatrix * ProjectionMatrix;
	}
};

/** A camera's point of view: where it is, where it looks and its horizontal field of view in degrees. */
struct FMinimalViewInfo
{
	FVector Location;
	FRotator Rotation;
	float FOV = 90.0f;
};

class ULocalPlayer : public UObject
{
public:
	UGameViewportClient* ViewportClient = nullptr;
	// The player's camera, as its controller's camera manager last set it.
	FMinimalViewInfo ViewInfo;
	// The nearest depth the projection keeps.
	float NearClippingPlane = 10.0f;
	// The share of the viewport this player's view fills, as fractions of its size (the whole of it by default).
	FVector2D Origin{0.0f, 0.0f};
	FVector2D Size{1.0f, 1.0f};

	/**
	 * The projection of the camera into the player's share of Viewport; false when the viewport or that share draws
	 * nothing (a size of 0).
	 */
	bool GetProjectionData(const FViewport* Viewport, FSceneViewProjectionData& OutData) const;
};

class APlayerController : public AActor
{
public:
	// The local player that this controller plays for; null for a controller of no player on this device.
	ULocalPlayer* Player = nullptr;
	ULocalPlayer* GetLocalPlayer() const { return Player; }

	// The actor whose camera the player sees: the controller itself until set, or once the target is gone. There is
	// no camera manager to blend views: a blend time only says how long the engine would take.
	void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0.0f)
	{
		ViewTarget = NewViewTarget;
		ViewTargetBlendTime = BlendTime;
	}
	AActor* GetViewTarget() const { return ViewTarget.Get() ? ViewTarget.Get() : const_cast<APlayerController*>(this); }
	float GetViewTargetBlendTime() const { return ViewTargetBlendTime; }

private:
	TWeakObjectPtr<AActor> ViewTarget;
	float ViewTargetBlendTime = 0.0f;
};
