/*
 * Keeps the kind of controller for a fixed number of slots; a gamepad counts as attached while at
 * least one slot is not None.
 */
#include "Misc/PlatformInput.h"

#include <array>

namespace
{
	std::array<EPlatformControllerKind, FPlatformInput::MaxControllerSlots> Slots{};

	// Has to come before the cast to size_t, which would turn -1 into a huge index.
	bool IsSlot(int32 Slot)
	{
		return Slot >= 0 && Slot < FPlatformInput::MaxControllerSlots;
	}
}

EPlatformControllerKind FPlatformInput::GetControllerKind(int32 Slot)
{
	return IsSlot(Slot) ? Slots[static_cast<size_t>(Slot)] : EPlatformControllerKind::None;
}

bool FPlatformInput::SetControllerKind(int32 Slot, EPlatformControllerKind Kind)
{
	if (!IsSlot(Slot))
	{
		return false;
	}
	Slots[static_cast<size_t>(Slot)] = Kind;
	return true;
}

bool FPlatformInput::IsGamepadAttached()
{
	for (EPlatformControllerKind Kind : Slots)
	{
		if (Kind != EPlatformControllerKind::None)
		{
			return true;
		}
	}
	return false;
}

void FPlatformInput::Reset()
{
	Slots.fill(EPlatformControllerKind::None);
}
