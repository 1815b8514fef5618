#pragma once

// Process-wide switches of the running game.

struct FApp
{
	// The engine-wide cheats switch: whether cheat commands are accepted. Off until the game sets it at start-up.
	static bool GetEnableCheats();
	static void SetEnableCheats(bool bEnable);
	// The project's name, as the packaged content's folder names it.
	static const char* GetProjectName() { return "TheTrekwood"; }

	// Whether the engine has finished starting up and not yet begun to shut down (the engine's GIsRunning). The
	// engine loop sets it around its game instance's life; a program without one sets it itself.
	static bool IsRunning();
	static void SetRunning(bool bRunning);
};
