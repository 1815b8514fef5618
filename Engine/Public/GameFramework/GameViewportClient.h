#pragma once

// The game viewport's client: told when the app's window gains or loses focus. A game subclasses it to hear that.

#include "Core/Delegates.h"
#include "Math/Vector2D.h"
#include "UObject/Object.h"

#include <memory>

class SWindow;
class UGameInstance;
class FViewport;

// Raised when a viewport changes its size (the viewport, an unused value), on the game thread.
DECLARE_MULTICAST_DELEGATE_TwoParams(FViewportResizedEvent, FViewport*, uint32);

/** The surface the game draws into; a size of 0 means nothing is drawn (no view can be projected). */
class FViewport
{
public:
	FIntPoint GetSizeXY() const { return Size; }
	void SetSizeXY(FIntPoint InSize) { Size = InSize; }
	// Sets the size and tells the listeners of ViewportResizedEvent.
	void Resize(FIntPoint InSize);

	static FViewportResizedEvent ViewportResizedEvent;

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
	// The window showing the game; empty when none or closed.
	std::weak_ptr<SWindow> GetWindow() const { return Window; }
	void SetWindow(const std::shared_ptr<SWindow>& InWindow) { Window = InWindow; }

private:
	UGameInstance* GameInstance = nullptr;
	bool bActive = false;
	std::weak_ptr<SWindow> Window;
};
