#pragma once

// Pause tokens: each part of the interface that wants the game paused holds a token, without knowing of the others.
// The controller only counts the live tokens and reports each change; what pausing means is the content's business,
// in its handlers of OnTokenCreated and OnTokenDestroyed.

#include "GameFramework/Actor.h"

class UPauseTokensController;

class UPauseToken : public UObject
{
public:
	// Gives the pause back; a second release, or one after the controller is gone, does nothing.
	void Release();
	void BeginDestroy() override;

private:
	friend class UPauseTokensController;
	void Bind(UPauseTokensController* Controller);

	TWeakObjectPtr<UPauseTokensController> Owner;
};

class UPauseTokensController : public UActorComponent
{
public:
	UPauseTokensController() { PrimaryComponentTick.bCanEverTick = false; }

	// A new token bound to this controller. The controller keeps no reference to it: it lives as long as its holder
	// keeps it, and counts down when released or destroyed.
	UPauseToken* IssueToken();
	int32 GetActiveTokensCount() const { return ActiveTokens; }

	// Blueprint events: after the count went up, after it went down.
	virtual void OnTokenCreated() {}
	virtual void OnTokenDestroyed() {}

private:
	friend class UPauseToken;
	void TokenCreated();
	void TokenReleased();

	int32 ActiveTokens = 0;
};
