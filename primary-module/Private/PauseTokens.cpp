#include "PauseTokens.h"

void UPauseToken::Bind(UPauseTokensController* Controller)
{
	Owner = Controller;
	if (UPauseTokensController* Live = Owner.Get(); IsValid(Live))
	{
		Live->TokenCreated();
	}
}

void UPauseToken::Release()
{
	if (UPauseTokensController* Live = Owner.Get(); IsValid(Live))
	{
		Live->TokenReleased();
	}
	// Cleared whatever happened, so a token counts down at most once.
	Owner.Reset();
}

void UPauseToken::BeginDestroy()
{
	Release();
	UObject::BeginDestroy();
}

UPauseToken* UPauseTokensController::IssueToken()
{
	// Not owned by the controller: the transient package is its outer, and its holder decides how long it lives.
	UPauseToken* Token = NewObject<UPauseToken>();
	Token->Bind(this);
	return Token;
}

void UPauseTokensController::TokenCreated()
{
	++ActiveTokens;
	OnTokenCreated();
}

void UPauseTokensController::TokenReleased()
{
	--ActiveTokens;
	OnTokenDestroyed();
}
