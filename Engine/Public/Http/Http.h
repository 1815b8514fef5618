#pragma once

// The HTTP module ("HTTP"): requests over libcurl, driven by one multi handle that the core ticker pumps every frame,
// so every completion runs on the game thread.
//
// - ProcessRequest may be called from any thread: the request joins the pump's queue and starts on the next frame.
// - Only "http" and "https" are fetched. TLS peer and host verification are always on.
// - Redirects are followed as the device's HTTP stack does: at most 5, never from "https" to "http", 301/302 after a
//   POST and 303 become a GET without body (the response says so: LostBodyToRedirect), 307/308 repeat the request.
//   A request's address rule, when it has one, judges its first address and every hop alike. The response's URL is
//   the final address.
// - Every answer is read with a bound: its headers at most MaxHttpHeaderBytes, its body at most the request's
//   SetMaxResponseBytes (DefaultMaxHttpResponseBytes unless set). An answer over a bound fails the request with that
//   reason. Bodies are taken as sent: no content coding is asked for or undone, so a compressed bomb stays small.
// - A header value with a control character is never sent (SetHeader refuses it) nor kept from an answer.
// - A request without its own time-out gets the module's default, "[HTTP] HttpTimeout" (seconds) of the engine
//   configuration when the module starts, else 60 s; 0 or less waits for ever.
// - CancelRequest ends a request in flight on the next frame; its completion then reports failure.
// - libcurl's proxy variables apply (http_proxy, HTTPS_PROXY, ALL_PROXY, NO_PROXY; upper-case HTTP_PROXY does not),
//   for loopback addresses too unless NO_PROXY names them.

#include "Core/Delegates.h"
#include "Modules/ModuleInterface.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class FHttpRequest;
class FHttpResponse;
class FHttpManager;
using FHttpRequestPtr = std::shared_ptr<FHttpRequest>;
using FHttpResponsePtr = std::shared_ptr<FHttpResponse>;

// Request, response (null when nothing was received) and whether a response arrived.
DECLARE_DELEGATE_ThreeParams(FHttpRequestCompleteDelegate, FHttpRequestPtr, FHttpResponsePtr, bool);

enum class EHttpRequestStatus : uint8
{
	NotStarted,
	Processing,
	Failed,
	Succeeded,
};

const char* LexToString(EHttpRequestStatus Status);

// The body an answer may carry when the request sets no bound of its own (it is held in memory).
inline constexpr uint64 DefaultMaxHttpResponseBytes = uint64(16) << 20;
// The headers of one answer, all lines together.
inline constexpr uint64 MaxHttpHeaderBytes = uint64(64) << 10;

// Takes the body of the answer that ends the exchange (never a redirect's) piece by piece, with that answer's status,
// in place of the response's content, which then stays empty. False stops the transfer: the request fails with
// OutReason. Called on the game thread, before the completion.
using FHttpBodySink = std::function<bool(int32 Code, const uint8* Data, size_t Size, FString& OutReason)>;
// Why an address may not be fetched, or the empty text when it may.
using FHttpAddressRule = std::function<FString(const FString& Url)>;

class FHttpResponse
{
public:
	int32 GetResponseCode() const { return Code; }
	// The final address, after redirects.
	const FString& GetURL() const { return Url; }
	// The first header of that name (letter case ignored), or the empty text.
	FString GetHeader(const FString& Name) const;
	// "Name: Value" texts in the order received.
	TArray<FString> GetAllHeaders() const;
	const TArray<uint8>& GetContent() const { return Content; }
	FString GetContentAsString() const;
	// Whether a redirect (303, or 301/302 after a POST) turned the request into a GET without its body: an answer to
	// that GET says nothing about the body sent.
	bool LostBodyToRedirect() const { return bBodyLost; }

private:
	friend class FHttpManager;
	int32 Code = 0;
	FString Url;
	TArray<std::pair<FString, FString>> Headers;
	TArray<uint8> Content;
	bool bBodyLost = false;
};

class FHttpRequest : public std::enable_shared_from_this<FHttpRequest>
{
public:
	~FHttpRequest();

	void SetVerb(const FString& InVerb) { Verb = InVerb.ToUpper(); }
	const FString& GetVerb() const { return Verb; }
	void SetURL(const FString& InUrl) { Url = InUrl; }
	// The address set by the caller.
	const FString& GetURL() const { return Url; }
	// Replaces a header of the same name (letter case ignored). False, and nothing set, for a name that is no token
	// or a value with a control character (CR, LF or NUL would add header lines of their own).
	bool SetHeader(const FString& Name, const FString& Value);
	FString GetHeader(const FString& Name) const;
	TArray<FString> GetAllHeaders() const;
	void SetContent(TArray<uint8> InContent) { Content = std::move(InContent); }
	void SetContentAsString(const FString& Text);
	const TArray<uint8>& GetContent() const { return Content; }
	// Seconds for the whole exchange, redirects included; unset uses the module's default.
	void SetTimeout(double Seconds) { Timeout = Seconds; }
	void ClearTimeout() { Timeout.reset(); }
	std::optional<double> GetTimeout() const { return Timeout; }
	// The most body bytes the answer may carry (DefaultMaxHttpResponseBytes unless set); a larger one fails the request.
	void SetMaxResponseBytes(uint64 Bytes) { MaxResponseBytes = Bytes; }
	uint64 GetMaxResponseBytes() const { return MaxResponseBytes; }
	// See FHttpBodySink; none keeps the body in the response.
	void SetBodySink(FHttpBodySink Sink) { BodySink = std::move(Sink); }
	// Judges the address and every redirect's target before it is fetched, on top of the module's own scheme rule.
	void SetAddressRule(FHttpAddressRule Rule) { AddressRule = std::move(Rule); }

	FHttpRequestCompleteDelegate& OnProcessRequestComplete() { return Completion; }

	// False (and nothing starts) when the request is already under way, its URL is empty or the module is gone.
	bool ProcessRequest();
	void CancelRequest();
	EHttpRequestStatus GetStatus() const { return Status.load(); }
	// Null until the request completed with a response.
	FHttpResponsePtr GetResponse() const;
	// Why the last attempt failed, for logs; empty after a response.
	FString GetFailureReason() const;

private:
	friend class FHttpManager;
	friend class FHttpModule;
	explicit FHttpRequest(std::weak_ptr<FHttpManager> InManager);

	std::weak_ptr<FHttpManager> Manager;
	FString Verb = "GET";
	FString Url;
	TArray<std::pair<FString, FString>> Headers;
	TArray<uint8> Content;
	std::optional<double> Timeout;
	uint64 MaxResponseBytes = DefaultMaxHttpResponseBytes;
	FHttpBodySink BodySink;
	FHttpAddressRule AddressRule;
	FHttpRequestCompleteDelegate Completion;
	std::atomic<EHttpRequestStatus> Status{EHttpRequestStatus::NotStarted};
	std::atomic<bool> bCancelRequested{false};
	mutable std::mutex ResultMutex;
	FHttpResponsePtr Response;
	FString FailureReason;
};

class FHttpModule : public IModuleInterface
{
public:
	// Loads the module when it is not loaded yet.
	static FHttpModule& Get();
	static bool IsLoaded();

	void StartupModule() override;
	void ShutdownModule() override;

	FHttpRequestPtr CreateRequest();
	// The default time-out of requests that set none.
	void SetHttpTimeout(double Seconds);
	double GetHttpTimeout() const;
	// Requests started and not completed yet.
	int32 NumActiveRequests() const;

private:
	std::shared_ptr<FHttpManager> Manager;
	FDelegateHandle TickerHandle;
};

// Whether a redirect from one address to another is followed: the target must be http or https, and an https
// exchange never continues over plain http.
bool IsHttpRedirectAllowed(const FString& FromUrl, const FString& ToUrl);
// Why such a redirect is refused, or the empty text when it is followed.
FString WhyHttpRedirectRefused(const FString& FromUrl, const FString& ToUrl);
