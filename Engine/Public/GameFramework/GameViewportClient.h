#pragma once

// The game viewport's client: told when the app's window gains or loses focus. A game subclasses it to hear that.

#include "UObject/Object.h"

class UGameInstance;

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

private:
	UGameInstance* GameInstance = nullptr;
	bool bActive = false;
};
