#pragma once

// The client of the remote configuration and asset service: finds this client's data centre and its list of service
// addresses, and downloads named assets into local files, keeping each asset's ETag in a file beside it so that an
// unchanged asset is not transferred again.
//
// One request is in flight at a time; the others wait in a first-in first-out queue. Each chain (data centre, then
// service list; asset address, then download) keeps one id, and every request's answer carries its own chain's id. A
// reset abandons what is queued or in flight: those chains never report, and a late answer of theirs is ignored.
// Game thread only, but the queue and the pending fetches sit behind a lock as the engine may call in from elsewhere.
//
// Answers are outside input. Each is read with a bound (MaxJsonAnswerBytes, MaxAddressAnswerBytes, the asset bound),
// an asset is streamed to the durable writer rather than held, addresses taken from answers (the "tessel" service's,
// a download's) are fetched only over https or from this machine, at every redirect too, and an ETag goes back into
// a request only when it is a plain header value. Only a 200 answer writes an asset; a 304 counts only for a request
// that named the ETag of a file that is there.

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
	// The JSON answers (data centres, service list).
	static constexpr uint64 MaxJsonAnswerBytes = uint64(1) << 20;
	// The answer that names a download address.
	static constexpr uint64 MaxAddressAnswerBytes = uint64(16) << 10;
	// An asset, unless SetMaxAssetBytes says otherwise.
	static constexpr uint64 DefaultMaxAssetBytes = uint64(64) << 20;
	// An ETag kept or sent; a longer one is not kept.
	static constexpr size_t MaxETagBytes = 1024;

	// Where a download's body goes instead of an asset file (standard output, say). Such a fetch keeps no ETag and
	// asks unconditionally. Write takes the pieces of the 200 answer's body in order; Close is called once, with
	// whether the body arrived whole, and its false (the reason in OutError) fails the fetch.
	class IAssetOutput
	{
	public:
		virtual ~IAssetOutput() = default;
		virtual bool Write(const uint8* Data, size_t Size, FString& OutError) = 0;
		virtual bool Close(bool bWhole, FString& OutError) = 0;
	};

	// Called once per chain with its id and outcome (on the game thread, as the HTTP module answers there).
	FTesselCompletion OnCompletion;

	// Abandons the queue and the request in flight; the service list and the client id stay.
	void Reset();
	// Starts the service-list lookup: the base address is key OruKey of the game configuration's [Vellmark] section
	// (nothing is built in), the client id ClientId or, when empty, [Vellmark] ClientId. The zero id when nothing
	// started (no HTTP module, no network, no base address, a base address with a query or fragment).
	FGuid InitializeAPI(const FString& OruKey, const FString& ClientId);
	// The address of a service (name letter case ignored), or the empty text.
	FString GetURL(const FString& ServiceName) const;
	// Fetches one asset into the file AssetPath. With bNoETagCheck and the file present nothing is fetched and the
	// chain reports success on the next tick. The zero id when nothing started (no "tessel" service, no network).
	FGuid RequestAsset(const FString& AssetPath, const FString& AssetName, bool bNoETagCheck);
	// Fetches one asset whole into Output, as RequestAsset fetches into a file.
	FGuid RequestAssetInto(const FString& AssetName, std::shared_ptr<IAssetOutput> Output);
	// The bound of later asset downloads: a larger answer fails the fetch and leaves the file as it was.
	void SetMaxAssetBytes(uint64 Bytes) { MaxAssetBytes = Bytes; }
	uint64 GetMaxAssetBytes() const { return MaxAssetBytes; }

	// Why the latest start or chain that failed did so ("the service answered 503", "the answer is larger than ...");
	// set before the chain's report, so its handler may say it.
	const FString& GetLastFailureReason() const { return LastFailureReason; }
	// Whether that failure was the local file's or output's, which could not be written (the service answered well).
	bool WasLastFailureAWrite() const { return bLastFailureWrite; }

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
		// Empty for a fetch into a caller's output.
		FString AssetPath;
		std::shared_ptr<IAssetOutput> Output;
		// Whether the download named a stored ETag (If-None-Match): only then is a 304 an answer.
		bool bConditional = false;
		uint64 BodyBytes = 0;
		bool bOutputFailed = false;
	};
	// How one request is made beyond its address.
	struct FRequestOptions
	{
		FString IfNoneMatch;
		uint64 MaxBytes = MaxJsonAnswerBytes;
		// Taken from an answer: every hop must be fetchable by IsFetchableAddress.
		bool bAnsweredAddress = false;
		FHttpBodySink BodySink;
	};

	bool CanSend();
	FGuid StartFetch(const FString& AssetName, FPendingFetch Fetch);
	// The id, or none when the request could not start.
	std::optional<FGuid> StartRequest(const FString& Url, FHandler Handler, std::optional<FGuid> Id,
	                                  const FRequestOptions& Options);
	void OnRequestDone(uint64 Generation, const FGuid& Id, FHandler Handler, FHttpRequestPtr Request,
	                   FHttpResponsePtr Response, bool bSucceeded);
	void Report(const FGuid& Id, bool bSuccess);
	// Keeps the reason, logs it and reports the chain's failure.
	void Fail(const FGuid& Id, const FString& Reason, bool bWrite = false);
	// The zero id, with the reason kept and logged: for a start that did not happen.
	FGuid Refuse(const FString& Reason);
	// Why a received answer failed its request (its status, a refused redirect, a bound), for the reason text.
	static FString WhyNotAnswered(const FHttpRequestPtr& Request, const FHttpResponsePtr& Response, bool bReceived);
	bool TakeBodyPiece(const FGuid& Id, int32 Code, const uint8* Data, size_t Size, FString& OutReason);
	// The stored ETag of a present asset file when it may be sent; empty otherwise.
	FString StoredETag(const FString& AssetPath);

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
	uint64 MaxAssetBytes = DefaultMaxAssetBytes;
	FString LastFailureReason;
	bool bLastFailureWrite = false;

	std::recursive_mutex Lock;
	FGuid CurrentId;
	FHttpRequestPtr Current;
	std::deque<std::pair<FGuid, FHttpRequestPtr>> Waiting;
	TMap<FGuid, FPendingFetch> Pending;
	// Bumped by each reset: answers of requests made before it are not this client's business any more.
	uint64 Generation = 0;
};
