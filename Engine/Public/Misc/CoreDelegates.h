#pragma once

// Process-wide delegates the platform layer broadcasts on the game thread: application lifecycle, device temperature
// and controller connection. On this machine nothing raises them by itself; a platform layer or a test does.

#include "Core/Delegates.h"

enum class ETemperatureSeverity : uint8
{
	Unknown,
	Good,
	Bad,
	Serious,
	Critical,
};

struct FCoreDelegates
{
	DECLARE_MULTICAST_DELEGATE(FApplicationLifetimeDelegate);
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnTemperatureChange, ETemperatureSeverity);
	// Connected, user id, controller index.
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnUserControllerConnectionChange, bool, int32, int32);

	// The platform's notice that the app finished launching, once, on the main queue.
	static inline FApplicationLifetimeDelegate ApplicationDidFinishLaunchingDelegate;
	static inline FApplicationLifetimeDelegate ApplicationWillTerminateDelegate;
	static inline FApplicationLifetimeDelegate ApplicationWillDeactivateDelegate;
	static inline FApplicationLifetimeDelegate ApplicationHasReactivatedDelegate;
	static inline FApplicationLifetimeDelegate ApplicationWillEnterBackgroundDelegate;
	static inline FApplicationLifetimeDelegate ApplicationHasEnteredForegroundDelegate;
	static inline FOnTemperatureChange OnTemperatureChange;
	static inline FOnUserControllerConnectionChange OnControllerConnectionChange;
};
