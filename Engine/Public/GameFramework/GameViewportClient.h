#pragma once

// The game viewport's client: told when the app's window gains or loses focus. A game subclasses it to hear that.

#include "Math/Vector2D.h"
#include "UObject/Object.h"

class UGameInstance;

/** The surface the game draws into; a size of 0 means nothing is drawn (no view can be projected). */
class FViewport
{
public:
	FIntPoint GetSizeXY() const { return Size; }
	void SetSizeXY(FIntPoint InSize) { Size = InSize; }

private:
	FIntPoint Size;
};

class UGameViewportClient : public UObject
{
public:
	void Init(UGameInstance* InGameInstance) { GameInstance = InGameInstance; }
	UGameInstance* GetGameInstance() const { return GameInstance; }
	UWorld* GetWorld() const override;

	// The window became active / inactive.
	virtual void Activated() { bActive = true; }
	virtual void Deactivated() { bActive = false; }
	bool IsActive() const { return bActive; }
	// The viewport this client presents; null until the game has one.
	FViewport* Viewport = nullptr;

private:
	UGameInstance* GameInstance = nullptr;
	bool bActive = false;
};
