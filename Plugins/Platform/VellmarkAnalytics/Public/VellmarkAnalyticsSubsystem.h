#pragma once

// The content's switches for the provider: activation, server list, ids and the player's consent. It keeps no state.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"

class UVellmarkAnalyticsSubsystem : public UGameInstanceSubsystem
{
public:
	// Applies the configuration only when the active flag changes.
	void Activate(bool IsActive);
	bool IsActivated();
	// An empty id keeps the previous one.
	void SetClientId(const FString& InClientId);
	void SetServerAddress(const FString& InServerAddress);
	// Collection is on when enabled and not under age; posting as asked (the handler turns it off while collection
	// is off).
	void SetUserConsent(bool IsCollectionEnabled, bool IsPostingAllowed, bool IsUnderaged);
	void SetUserID(const FString& InUserID);
	void SetUserIDConsent(const FString& InUserID, bool IsCollectionEnabled, bool IsPostingAllowed, bool IsUnderaged);
};
