#pragma once

// The game's door to the remote configuration and asset service (see TesselClient.h): a game-instance subsystem,
// switched on by the Info.plist Boolean "VellmarkTessel", whose functions return a request id at once and whose
// ReceiveOnCompletion reports each on the game thread.

#include "GameFramework/GameInstanceSubsystem.h"
#include "TesselClient.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTesselCompletionSignature, const FGuid&, RequestID, bool, Success);

class UVellmarkTesselSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	// The zero id, empty text and no event while the feature is off.
	FGuid InitializeAPI(const FString& OruKey, const FString& ClientId);
	FString GetURL(const FString& ServiceName) const;
	FGuid RequestAsset(const FString& AssetDir, const FString& AssetName, bool NoETagCheck);

	FTesselCompletionSignature ReceiveOnCompletion;

	// Null while the feature is off.
	const FTesselClient* GetClient() const { return Client.get(); }

private:
	void ForwardCompletion(const FGuid& RequestID, bool bSuccess);

	std::shared_ptr<FTesselClient> Client;
};
