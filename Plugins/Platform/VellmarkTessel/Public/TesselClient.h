#pragma once

// The client of the remote configuration and asset service: finds this client's data centre and its list of service
// addresses, and downloads named assets into local files, keeping each asset's ETag in a file beside it so that an
// unchanged asset is not transferred again.
//
// One request is in flight at a time; the others wait in a first-in first-out queue. Each chain (data centre, then
// service list; asset address, then download) keeps one id, and every request's answer carries its own chain's id. A
// reset abandons what is queued or in flight: those chains never report, and a late answer of theirs is ignored.
// Game thread only, but the queue and the pending fetches sit behind a lock as the engine may call in from elsewhere.

#include "Core/Delegates.h"
#include "Core/Guid.h"
#include "Http/Http.h"

#include <deque>
#include <memory>
#include <mutex>

DECLARE_DELEGATE_TwoParams(FTesselCompletion, const FGuid&, bool);

class FTesselClient : public std::enable_shared_from_this<FTesselClient>
{
public:
	// Called once per chain with its id and outcome (on the game thread, as the HTTP module answers there).
	FTesselCompletion OnCompletion;

	// Abandons the queue and the request in flight; the service list and the client id stay.
	void Reset();
	// Starts the service-list lookup: the base address is key OruKey of the game configuration's [Vellmark] section
	// (nothing is built in), the client id ClientId or, when empty, [Vellmark] ClientId. The zero id when nothing
	// started (no HTTP module, no network, no base address).
	FGuid InitializeAPI(const FString& OruKey, const FString& ClientId);
	// The address of a service (name letter case ignored), or the empty text.
	FString GetURL(const FString& ServiceName) const;
	// Fetches one asset into the file AssetPath. With bNoETagCheck and the file present nothing is fetched and the
	// chain reports success on the next tick. The zero id when nothing started (no "tessel" service, no network).
	FGuid RequestAsset(const FString& AssetPath, const FString& AssetName, bool bNoETagCheck);

	// The file beside an asset that keeps its ETag.
	static FString ETagPath(const FString& AssetPath) { return AssetPath + ".etag"; }
	// Forgets the asset's ETag, so the next request fetches it whole: for an asset file that turned out damaged,
	// whose ETag would otherwise confirm it for good. True when no ETag file is left.
	static bool ForgetETag(const FString& AssetPath);

	bool IsVerbose() const { return bVerbose; }
	const FString& GetClientId() const { return ClientId; }
	const TMap<FString, FString>& GetServices() const { return Services; }

	FTesselClient();

private:
	using FHandler = void (FTesselClient::*)(const FGuid& Id, const FHttpRequestPtr& Request,
	                                          const FHttpResponsePtr& Response, bool bReceived);
	struct FPendingFetch
	{
		FString AssetName;
		FString AssetPath;
	};

	static bool CanSend();
	// The id, or none when the request could not start.
	std::optional<FGuid> StartRequest(const FString& Url, FHandler Handler, const FString& IfNoneMatch,
	                                  std::optional<FGuid> Id);
	void OnRequestDone(uint64 Generation, const FGuid& Id, FHandler Handler, FHttpRequestPtr Request,
	                   FHttpResponsePtr Response, bool bSucceeded);
	void Report(const FGuid& Id, bool bSuccess);

	void OnDataCentres(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
	                   bool bReceived);
	void OnServiceList(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
	                   bool bReceived);
	void OnAssetAddress(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
	                    bool bReceived);
	void OnDownload(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response, bool bReceived);

	FString ClientId;
	// FString orders without regard to ASCII letter case, so names match that way.
	TMap<FString, FString> Services;
	bool bVerbose = false;

	std::recursive_mutex Lock;
	FGuid CurrentId;
	FHttpRequestPtr Current;
	std::deque<std::pair<FGuid, FHttpRequestPtr>> Waiting;
	TMap<FGuid, FPendingFetch> Pending;
	// Bumped by each reset: answers of requests made before it are not this client's business any more.
	uint64 Generation = 0;
};
