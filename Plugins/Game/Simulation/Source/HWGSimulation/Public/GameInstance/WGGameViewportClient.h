#pragma once

// The game's viewport client: hands window focus changes to the game instance on the game thread.

#include "GameFramework/GameViewportClient.h"

class UWGGameViewportClient : public UGameViewportClient
{
public:
	void Activated() override;
	void Deactivated() override;
};
