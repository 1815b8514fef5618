#pragma once

// The platform's game controllers: which kind of controller sits in each of its slots. The platform layer (on the
// device, the game-controller framework) reports them; a program without one, and tests, set them here.
// Game thread only.

#include "Core/CoreTypes.h"

// A controller kind as the platform reports it.
enum class EPlatformControllerKind : uint8
{
	None = 0,
	MicroGamepad = 1,      // the remote, as a micro gamepad
	DirectionalRemote = 2, // the remote, as a directional pad (reported from iOS 14.5 on)
	ExtendedGamepad = 3,
	XboxGamepad = 4,
	DualShockGamepad = 5,
};

struct FPlatformInput
{
	static constexpr int32 MaxControllerSlots = 4;

	// None for an empty slot; Slot must lie in 0 .. MaxControllerSlots - 1.
	static EPlatformControllerKind GetControllerKind(int32 Slot);
	// False for a slot outside the range.
	static bool SetControllerKind(int32 Slot, EPlatformControllerKind Kind);
	// Any slot holds a controller.
	static bool IsGamepadAttached();
	// Empties every slot.
	static void Reset();
};
