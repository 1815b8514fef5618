#pragma once

// Process-wide switches of the running game.

struct FApp
{
	// The engine-wide cheats switch: whether cheat commands are accepted. Off until the game sets it at start-up.
	static bool GetEnableCheats();
	static void SetEnableCheats(bool bEnable);
};
