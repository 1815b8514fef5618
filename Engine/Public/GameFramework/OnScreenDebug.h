#pragma once

// The engine object (GEngine): its game world and its on-screen debug messages. There is no screen here: each message becomes a log line of LogOnScreen
// ("Display" verbosity) holding the text, so tools and tests can see what a player would have seen.

#include "Core/String.h"
#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogOnScreen, Log, All);

struct FColor
{
	uint8 R = 0;
	uint8 G = 0;
	uint8 B = 0;
	uint8 A = 255;

	static const FColor White;
	static const FColor Red;
	static const FColor Green;
	static const FColor Cyan;
	static const FColor Yellow;
	friend bool operator==(const FColor&, const FColor&) = default;
};

class UWorld;

class UGameUserSettings;
class UGameViewportClient;

class UEngine
{
public:
	// The display settings of this device, made and loaded on first use.
	UGameUserSettings* GetGameUserSettings();
	// The game's viewport client; null until the game has a viewport.
	UGameViewportClient* GameViewport = nullptr;

	// The world of the game being played (the engine's first world context of the game kind); null without one.
	// The engine loop sets it for the world it runs.
	UWorld* GetGameWorld() const { return GameWorld; }
	void SetGameWorld(UWorld* World) { GameWorld = World; }

	// Key -1 adds a new message; another key replaces the message shown under it. Game thread.
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
	                             bool bNewerOnTop = true);

private:
	UWorld* GameWorld = nullptr;
};

extern UEngine* GEngine;
