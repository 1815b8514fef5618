#pragma once

// A camera: an actor whose root is its camera component. Of the post-process settings only the scene colour tint
// and its override switch are kept, which is what the game drives.

#include "GameFramework/Actor.h"
#include "Math/Color.h"

struct FPostProcessSettings
{
	bool bOverride_SceneColorTint = false;
	FLinearColor SceneColorTint{1.0f, 1.0f, 1.0f, 1.0f};
};

class UCameraComponent : public USceneComponent
{
public:
	float FieldOfView = 90.0f;
	FPostProcessSettings PostProcessSettings;
};

class ACameraActor : public AActor
{
public:
	ACameraActor()
	{
		CameraComponent = CreateDefaultSubobject<UCameraComponent>(FName("CameraComponent"));
		SetRootComponent(CameraComponent);
	}
	UCameraComponent* GetCameraComponent() const { return CameraComponent; }

private:
	UCameraComponent* CameraComponent = nullptr;
};
