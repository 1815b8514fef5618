/*
 * Runs HTTP requests on one curl multi handle that is pumped from the core ticker. ProcessRequest
 * marks a request as processing and queues it; the next Tick copies it into a transfer, launches
 * it, drives curl without blocking and reports finished transfers. Redirects are launched again as
 * new hops of the same transfer after their target is checked. Finish publishes the result, and
 * completions therefore run inside Tick. QueueMutex guards the queue and changes to the active
 * list during ticking, while each request's ResultMutex guards its response and failure reason.
 */
#include "Http/Http.h"

#include "Core/Threading.h"
#include "Http/HttpAddress.h"
#include "Core/Ticker.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"

#include <curl/curl.h>

#include <chrono>
#include <deque>

DEFINE_LOG_CATEGORY_STATIC(LogHttp, Log, All);

namespace
{
	constexpr int32 MaxRedirects = 5;
	constexpr double FallbackTimeoutSeconds = 60.0;

	FString SchemeOf(const FString& Url)
	{
		const std::string& Text = Url.ToStdString();
		const size_t Colon = Text.find("://");
		return Colon == std::string::npos ? FString() : FString(Text.substr(0, Colon)).ToLower();
	}

	bool IsFetchableScheme(const FString& Scheme)
	{
		return Scheme.Equals("http") || Scheme.Equals("https");
	}

	// Returns the first match, so of two headers with the same name the later one shows up only
	// through JoinHeaders. The pointer leads into Headers and is valid until that array changes.
	const FString* FindHeaderNoCase(const TArray<std::pair<FString, FString>>& Headers, const FString& Name)
	{
		for (const auto& [Key, Value] : Headers)
		{
			if (Key == Name)
			{
				return &Value;
			}
		}
		return nullptr;
	}

	TArray<FString> JoinHeaders(const TArray<std::pair<FString, FString>>& Headers)
	{
		TArray<FString> Out;
		for (const auto& [Key, Value] : Headers)
		{
			Out.push_back(Key + ": " + Value);
		}
		return Out;
	}

	// curl's global setup is done once per process, even if the module is started again and
	// creates another manager.
	std::once_flag GCurlInit;

	double SteadySeconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}
} // namespace

const char* LexToString(EHttpRequestStatus Status)
{
	switch (Status)
	{
	case EHttpRequestStatus::NotStarted: return "NotStarted";
	case EHttpRequestStatus::Processing: return "Processing";
	case EHttpRequestStatus::Failed: return "Failed";
	case EHttpRequestStatus::Succeeded: return "Succeeded";
	}
	return "Unknown";
}

FString WhyHttpRedirectRefused(const FString& FromUrl, const FString& ToUrl)
{
	const FString To = SchemeOf(ToUrl);
	if (!IsFetchableScheme(To))
	{
		return "only http and https are followed";
	}
	if (SchemeOf(FromUrl).Equals("https") && To.Equals("http"))
	{
		return "an https exchange does not go on over plain http";
	}
	return FString();
}

bool IsHttpRedirectAllowed(const FString& FromUrl, const FString& ToUrl)
{
	return WhyHttpRedirectRefused(FromUrl, ToUrl).IsEmpty();
}

FString FHttpResponse::GetHeader(const FString& Name) const
{
	const FString* Value = FindHeaderNoCase(Headers, Name);
	return Value ? *Value : FString();
}

TArray<FString> FHttpResponse::GetAllHeaders() const
{
	return JoinHeaders(Headers);
}

FString FHttpResponse::GetContentAsString() const
{
	return FString(reinterpret_cast<const char*>(Content.data()), Content.size());
}

// One transfer in the multi handle. It owns the curl handles and the request's reference while in flight.
struct FHttpTransfer
{
	// Where the body of the answer being read goes, decided at its first byte.
	enum class EBodyTarget : uint8
	{
		Undecided,
		Dropped, // a redirect's
		Content,
		Sink,
	};

	FHttpRequestPtr Request;
	CURL* Easy = nullptr;
	curl_slist* HeaderList = nullptr;
	// Verb, Url and Body are the transfer's own copies, because a redirect may rewrite them and
	// the request must keep what its caller set.
	FString Verb;
	FString Url;
	TArray<uint8> Body;
	int32 Redirects = 0;
	// Set once a redirect has turned the request into a plain GET, and kept through later hops;
	// Finish copies it to the response.
	bool bBodyLost = false;
	std::shared_ptr<FHttpResponse> Response = std::make_shared<FHttpResponse>();
	double TimeoutSeconds = 0.0;
	// Taken once in Start and not renewed by Launch, so the timeout spans all hops together.
	double StartSeconds = 0.0;
	// The largest body still accepted: exactly this many bytes pass, one more stops the transfer.
	uint64 MaxBodyBytes = DefaultMaxHttpResponseBytes;
	FHttpBodySink Sink;
	FHttpAddressRule Rule;
	// Of the answer being read: its header and body bytes so far, where its body goes.
	uint64 HeaderBytes = 0;
	uint64 BodyBytes = 0;
	EBodyTarget Target = EBodyTarget::Undecided;
	// Why a callback stopped the transfer; curl then reports only a write error.
	FString AbortReason;
	// curl writes here while the transfer runs, and the callbacks hold the transfer's address too,
	// so a transfer must not move in memory. Active therefore stores pointers.
	char ErrorBuffer[CURL_ERROR_SIZE] = {};

	// The easy handle goes first because it still refers to the header list, which curl does not
	// copy. Easy is null when Start refused the address before creating a handle.
	~FHttpTransfer()
	{
		if (Easy)
		{
			curl_easy_cleanup(Easy);
		}
		curl_slist_free_all(HeaderList);
	}
};

class FHttpManager
{
public:
	FHttpManager()
	{
		std::call_once(GCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
		Multi = curl_multi_init();
	}

	// Requests still under way when the module goes end as failures, without completions: nothing pumps any more.
	~FHttpManager()
	{
		// Easy handles have to leave the multi handle before they are cleaned up, and the multi
		// handle goes last. Hence the order: remove, clear Active, clean up Multi.
		for (auto& Transfer : Active)
		{
			curl_multi_remove_handle(Multi, Transfer->Easy);
			Transfer->Request->Status.store(EHttpRequestStatus::Failed);
		}
		for (FHttpRequestPtr& Request : Queue)
		{
			Request->Status.store(EHttpRequestStatus::Failed);
		}
		Active.clear();
		curl_multi_cleanup(Multi);
	}

	void Enqueue(FHttpRequestPtr Request)
	{
		std::lock_guard Lock(QueueMutex);
		Queue.push_back(std::move(Request));
	}

	// One round: start what was queued, end what was cancelled, let curl work, then handle
	// finished transfers. A request cancelled while still queued is launched and taken out again
	// before curl_multi_perform runs, so it causes no traffic.
	void Tick()
	{
		// The queue is swapped out so that the lock is free again during Start. Launch takes the
		// same non-recursive mutex, and so does a completion that sends another request; that one
		// waits for the next Tick.
		std::deque<FHttpRequestPtr> Starting;
		{
			std::lock_guard Lock(QueueMutex);
			Starting.swap(Queue);
		}
		for (FHttpRequestPtr& Request : Starting)
		{
			Start(std::move(Request));
		}
		for (size_t Index = 0; Index < Active.size();)
		{
			if (Active[Index]->Request->bCancelRequested.load())
			{
				std::unique_ptr<FHttpTransfer> Transfer = TakeActive(Index);
				Finish(*Transfer, false, "cancelled");
				// The following transfer has slid into this index, so it is not advanced.
				continue;
			}
			++Index;
		}
		if (Active.empty())
		{
			return;
		}
		int Running = 0;
		curl_multi_perform(Multi, &Running);
		int Left = 0;
		while (CURLMsg* Message = curl_multi_info_read(Multi, &Left))
		{
			if (Message->msg != CURLMSG_DONE)
			{
				continue;
			}
			// Copied before TakeActive, because removing the easy handle from the multi handle
			// invalidates Message.
			const CURLcode Result = Message->data.result;
			for (size_t Index = 0; Index < Active.size(); ++Index)
			{
				if (Active[Index]->Easy == Message->easy_handle)
				{
					std::unique_ptr<FHttpTransfer> Transfer = TakeActive(Index);
					Done(std::move(Transfer), Result);
					break;
				}
			}
		}
	}

	// Counts queued and running requests. It may be called from other threads, which is why Launch
	// and TakeActive change Active under the lock although Tick reads it without.
	int32 NumActive() const
	{
		std::lock_guard Lock(QueueMutex);
		return static_cast<int32>(Active.size() + Queue.size());
	}

	// Atomic because it can be set while a tick reads it. Start reads it, so a change also reaches
	// requests that are queued but not yet started.
	std::atomic<double> DefaultTimeout{FallbackTimeoutSeconds};

private:
	// Moves ownership to the caller and detaches the handle from curl. Done needs it detached, as
	// a redirect adds the same handle again.
	std::unique_ptr<FHttpTransfer> TakeActive(size_t Index)
	{
		std::unique_ptr<FHttpTransfer> Transfer = std::move(Active[Index]);
		{
			std::lock_guard Lock(QueueMutex);
			Active.erase(Active.begin() + static_cast<std::ptrdiff_t>(Index));
		}
		curl_multi_remove_handle(Multi, Transfer->Easy);
		return Transfer;
	}

	// curl's own write-error return stops the transfer; AbortReason says why.
	static size_t Abort(FHttpTransfer& Transfer, const FString& Reason)
	{
		Transfer.AbortReason = Reason;
		return 0;
	}

	static bool IsRedirectCode(long Code)
	{
		return Code == 301 || Code == 302 || Code == 303 || Code == 307 || Code == 308;
	}

	// Called by curl for each piece of the body. The bound is checked before the piece is stored,
	// and it counts a redirect's dropped body as well. Returning the full byte count tells curl to
	// go on.
	static size_t OnBody(char* Data, size_t Size, size_t Count, void* User)
	{
		auto& Transfer = *static_cast<FHttpTransfer*>(User);
		const size_t Bytes = Size * Count;
		Transfer.BodyBytes += Bytes;
		if (Transfer.BodyBytes > Transfer.MaxBodyBytes)
		{
			return Abort(Transfer, FString::Printf("the answer is larger than %llu bytes",
			                                       static_cast<unsigned long long>(Transfer.MaxBodyBytes)));
		}
		long Code = 0;
		curl_easy_getinfo(Transfer.Easy, CURLINFO_RESPONSE_CODE, &Code);
		if (Transfer.Target == FHttpTransfer::EBodyTarget::Undecided)
		{
			// The headers have arrived by the first body byte, so the choice can be made here. A
			// redirect code without a Location header is treated as an ordinary answer whose body
			// is kept.
			const bool bRedirect = IsRedirectCode(Code) && FindHeaderNoCase(Transfer.Response->Headers, "Location");
			Transfer.Target = bRedirect     ? FHttpTransfer::EBodyTarget::Dropped
			                  : Transfer.Sink ? FHttpTransfer::EBodyTarget::Sink
			                                  : FHttpTransfer::EBodyTarget::Content;
		}
		if (Transfer.Target == FHttpTransfer::EBodyTarget::Content)
		{
			Transfer.Response->Content.insert(Transfer.Response->Content.end(), Data, Data + Bytes);
		}
		else if (Transfer.Target == FHttpTransfer::EBodyTarget::Sink)
		{
			FString Reason;
			// The sink gets the pieces in order as they arrive, and the response's Content stays
			// empty. If it declines without giving a reason, a general text is used.
			if (!Transfer.Sink(static_cast<int32>(Code), reinterpret_cast<const uint8*>(Data), Bytes, Reason))
			{
				return Abort(Transfer, Reason.IsEmpty() ? FString("the body could not be taken") : Reason);
			}
		}
		return Bytes;
	}

	// curl hands over one header line per call, line ending included. "Content-Type: text/html" is
	// stored as the pair "Content-Type" and "text/html", with blanks before the value skipped.
	static size_t OnHeader(char* Data, size_t Size, size_t Count, void* User)
	{
		auto& Transfer = *static_cast<FHttpTransfer*>(User);
		const size_t Bytes = Size * Count;
		std::string Line(Data, Bytes);
		if (Line.rfind("HTTP/", 0) == 0)
		{
			// A new status line (after "100 Continue"): only the last response's headers count.
			Transfer.Response->Headers.clear();
			Transfer.HeaderBytes = 0;
			Transfer.BodyBytes = 0;
			Transfer.Target = FHttpTransfer::EBodyTarget::Undecided;
		}
		Transfer.HeaderBytes += Bytes;
		if (Transfer.HeaderBytes > MaxHttpHeaderBytes)
		{
			return Abort(Transfer, FString::Printf("the answer's headers are larger than %llu bytes",
			                                       static_cast<unsigned long long>(MaxHttpHeaderBytes)));
		}
		while (!Line.empty() && (Line.back() == '\n' || Line.back() == '\r'))
		{
			Line.pop_back();
		}
		// Status lines, the blank line that ends the headers and folded continuation lines carry
		// no name of their own. They are not stored but still count towards HeaderBytes.
		if (Line.rfind("HTTP/", 0) == 0 || Line.empty() || Line.front() == ' ' || Line.front() == '\t')
		{
			return Bytes;
		}
		if (const size_t Colon = Line.find(':'); Colon != std::string::npos)
		{
			size_t ValueStart = Colon + 1;
			while (ValueStart < Line.size() && (Line[ValueStart] == ' ' || Line[ValueStart] == '\t'))
			{
				++ValueStart;
			}
			const std::string_view Name(Line.data(), Colon);
			const std::string_view Value(Line.data() + ValueStart, Line.size() - ValueStart);
			// A value with a CR or NUL inside (a header that tries to smuggle in another) is not kept.
			if (HttpAddress::IsHeaderName(Name) && HttpAddress::IsHeaderValue(Value))
			{
				Transfer.Response->Headers.emplace_back(FString(std::string(Name)), FString(std::string(Value)));
			}
		}
		return Bytes;
	}

	// Copies the request into a transfer and checks its address before any curl handle exists. A
	// refused address ends at once through Finish, so the completion still runs.
	void Start(FHttpRequestPtr Request)
	{
		auto Transfer = std::make_unique<FHttpTransfer>();
		Transfer->Request = Request;
		Transfer->Verb = Request->Verb;
		Transfer->Url = Request->Url;
		Transfer->Body = Request->Content;
		Transfer->TimeoutSeconds = Request->Timeout.value_or(DefaultTimeout.load());
		Transfer->StartSeconds = SteadySeconds();
		Transfer->MaxBodyBytes = Request->MaxResponseBytes;
		Transfer->Sink = Request->BodySink;
		Transfer->Rule = Request->AddressRule;
		if (!IsFetchableScheme(SchemeOf(Transfer->Url)))
		{
			Finish(*Transfer, false, "only http and https addresses are fetched");
			return;
		}
		if (Transfer->Rule)
		{
			if (const FString Why = Transfer->Rule(Transfer->Url); !Why.IsEmpty())
			{
				Finish(*Transfer, false, "the address " + HttpAddress::ForLog(Transfer->Url) + " is refused: " + Why);
				return;
			}
		}
		Transfer->Easy = curl_easy_init();
		for (const auto& [Key, Value] : Request->Headers)
		{
			Transfer->HeaderList = curl_slist_append(Transfer->HeaderList, *(Key + ": " + Value));
		}
		// curl would otherwise wait for "100 Continue" before larger bodies, which plain servers never send.
		Transfer->HeaderList = curl_slist_append(Transfer->HeaderList, "Expect:");
		Launch(std::move(Transfer));
	}

	// Starts one hop, either the first or one after a redirect. What belongs to a single answer is
	// reset here, while the redirect count, the start time and the lost-body mark carry over.
	void Launch(std::unique_ptr<FHttpTransfer> Transfer)
	{
		CURL* Easy = Transfer->Easy;
		// Clears the options of the previous hop, such as the POST settings before a 303 is
		// followed with GET, but keeps the handle's open connections for reuse.
		curl_easy_reset(Easy);
		Transfer->Response = std::make_shared<FHttpResponse>();
		Transfer->HeaderBytes = 0;
		Transfer->BodyBytes = 0;
		Transfer->Target = FHttpTransfer::EBodyTarget::Undecided;
		Transfer->ErrorBuffer[0] = '\0';
		curl_easy_setopt(Easy, CURLOPT_URL, *Transfer->Url);
		curl_easy_setopt(Easy, CURLOPT_ERRORBUFFER, Transfer->ErrorBuffer);
		// A Content-Length over the bound fails at once; a body without one is counted as it comes (OnBody).
		curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<uint64>(
		                                                      Transfer->MaxBodyBytes, uint64(INT64_MAX))));
		curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
		// Redirects are followed here, one hop at a time, so each hop is checked.
		curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 0L);
		curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR,
		                 SchemeOf(Transfer->Url).Equals("https") ? "https" : "http,https");
		// Both checks are needed: the first verifies the certificate chain, the second that the
		// certificate was issued for this host.
		curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYPEER, 1L);
		curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYHOST, 2L);
		// Keeps curl from using signals for timeouts, which is unsuitable in a process with
		// several threads.
		curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
		curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Transfer->HeaderList);
		curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &FHttpManager::OnBody);
		curl_easy_setopt(Easy, CURLOPT_WRITEDATA, Transfer.get());
		curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &FHttpManager::OnHeader);
		curl_easy_setopt(Easy, CURLOPT_HEADERDATA, Transfer.get());
		// A timeout of zero or less sets no limit on the transfer.
		if (Transfer->TimeoutSeconds > 0.0)
		{
			// What is left of the whole exchange's time, so redirects cannot stretch it.
			const double Left = Transfer->TimeoutSeconds - (SteadySeconds() - Transfer->StartSeconds);
			// With a timeout of 60 seconds and 45 already used, the hop gets 15000 ms. The floor
			// of 1 ms matters because curl reads 0 as no timeout, so an exhausted budget would
			// otherwise become unlimited.
			curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, Left * 1000.0)));
		}
		if (Transfer->Verb.Equals("GET"))
		{
			curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
		}
		else if (Transfer->Verb.Equals("HEAD"))
		{
			// Tells curl that no body follows; it would otherwise wait for the length announced in
			// the headers.
			curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
		}
		else
		{
			curl_easy_setopt(Easy, CURLOPT_POST, 1L);
			// curl keeps this pointer without copying the data, so Body must stay unchanged until
			// the hop is over. Done alters it only after the handle has been detached.
			curl_easy_setopt(Easy, CURLOPT_POSTFIELDS, Transfer->Body.data());
			curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Transfer->Body.size()));
			if (!Transfer->Verb.Equals("POST"))
			{
				// Replaces just the method word; the POST setup above still sends the body, as for
				// PUT or PATCH.
				curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, *Transfer->Verb);
			}
		}
		curl_multi_add_handle(Multi, Easy);
		std::lock_guard Lock(QueueMutex);
		Active.push_back(std::move(Transfer));
	}

	static FString FailureText(const FHttpTransfer& Transfer, CURLcode Result)
	{
		// Comes first because after an abort curl itself knows no more than that writing failed.
		if (!Transfer.AbortReason.IsEmpty())
		{
			return Transfer.AbortReason;
		}
		if (Result == CURLE_FILESIZE_EXCEEDED)
		{
			return FString::Printf("the answer is larger than %llu bytes",
			                       static_cast<unsigned long long>(Transfer.MaxBodyBytes));
		}
		// curl's own detail ("SSL certificate problem: self-signed certificate") says more than its code's text.
		return Transfer.ErrorBuffer[0] != '\0' ? FString(Transfer.ErrorBuffer) : FString(curl_easy_strerror(Result));
	}

	// Decides between failure, final answer and another hop. Any complete HTTP answer counts as
	// success here, so a 404 ends as Succeeded with Code 404.
	void Done(std::unique_ptr<FHttpTransfer> Transfer, CURLcode Result)
	{
		if (Result != CURLE_OK)
		{
			Finish(*Transfer, false, FailureText(*Transfer, Result));
			return;
		}
		long Code = 0;
		curl_easy_getinfo(Transfer->Easy, CURLINFO_RESPONSE_CODE, &Code);
		char* Effective = nullptr;
		curl_easy_getinfo(Transfer->Easy, CURLINFO_EFFECTIVE_URL, &Effective);
		Transfer->Response->Code = static_cast<int32>(Code);
		Transfer->Response->Url = Effective ? FString(Effective) : Transfer->Url;
		char* Location = nullptr;
		// With curl's own following turned off, this gives the address it would have gone to next,
		// with a relative Location already made absolute.
		curl_easy_getinfo(Transfer->Easy, CURLINFO_REDIRECT_URL, &Location);
		const bool bRedirect = IsRedirectCode(Code) && Location;
		if (!bRedirect)
		{
			Finish(*Transfer, true, FString());
			return;
		}
		// Copied because Location points into memory owned by the handle, which Launch resets.
		const FString Target(Location);
		FString Why = WhyHttpRedirectRefused(Transfer->Url, Target);
		// The caller's address rule sees every redirect target, not just the first address.
		if (Why.IsEmpty() && Transfer->Rule)
		{
			Why = Transfer->Rule(Target);
		}
		if (!Why.IsEmpty())
		{
			Finish(*Transfer, false, "the redirect to " + HttpAddress::ForLog(Target) + " is refused: " + Why);
			return;
		}
		// Five redirects are followed; the sixth raises the count to 6 and fails.
		if (++Transfer->Redirects > MaxRedirects)
		{
			Finish(*Transfer, false, FString::Printf("more than %d redirects", MaxRedirects));
			return;
		}
		// A 303 always continues as GET, and a 301 or 302 does so after POST. In the other cases,
		// such as 307, 308 or a PUT answered with 302, verb and body are sent again unchanged.
		if (Code == 303 || ((Code == 301 || Code == 302) && Transfer->Verb.Equals("POST")))
		{
			Transfer->bBodyLost = Transfer->bBodyLost || !Transfer->Verb.Equals("GET") || !Transfer->Body.empty();
			Transfer->Verb = "GET";
			Transfer->Body.clear();
		}
		Transfer->Url = Target;
		Launch(std::move(Transfer));
	}

	// Single exit for transfers that end during a tick. The result is stored before Status
	// changes, so a thread that sees Succeeded finds the response. Status changes before the
	// completion runs, so the completion may call ProcessRequest on the same request again.
	static void Finish(FHttpTransfer& Transfer, bool bResponse, const FString& Reason)
	{
		FHttpRequestPtr Request = Transfer.Request;
		Transfer.Response->bBodyLost = Transfer.bBodyLost;
		{
			std::lock_guard Lock(Request->ResultMutex);
			Request->Response = bResponse ? Transfer.Response : nullptr;
			Request->FailureReason = Reason;
		}
		if (!bResponse)
		{
			UE_LOG(LogHttp, Verbose, "Request to %s failed: %s", *HttpAddress::ForLog(Transfer.Url), *Reason);
		}
		Request->Status.store(bResponse ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed);
		// A copy, so the completion may rebind or drop the request's own delegate.
		const FHttpRequestCompleteDelegate Completion = Request->Completion;
		Completion.ExecuteIfBound(Request, bResponse ? Transfer.Response : nullptr, bResponse);
	}

	CURLM* Multi = nullptr;
	mutable std::mutex QueueMutex;
	std::deque<FHttpRequestPtr> Queue;
	TArray<std::unique_ptr<FHttpTransfer>> Active;
};

// The weak reference lets a request outlive the module; ProcessRequest then returns false.
FHttpRequest::FHttpRequest(std::weak_ptr<FHttpManager> InManager)
    : Manager(std::move(InManager))
{
}

FHttpRequest::~FHttpRequest() = default;

// Replaces an existing value, so a name is held once. An invalid name or value leaves the headers
// unchanged, as a line break in a value would otherwise begin a header line of its own.
bool FHttpRequest::SetHeader(const FString& Name, const FString& Value)
{
	if (!HttpAddress::IsHeaderName(Name.View()) || !HttpAddress::IsHeaderValue(Value.View()))
	{
		return false;
	}
	for (auto& [Key, Existing] : Headers)
	{
		if (Key == Name)
		{
			Existing = Value;
			return true;
		}
	}
	Headers.emplace_back(Name, Value);
	return true;
}

FString FHttpRequest::GetHeader(const FString& Name) const
{
	const FString* Value = FindHeaderNoCase(Headers, Name);
	return Value ? *Value : FString();
}

TArray<FString> FHttpRequest::GetAllHeaders() const
{
	return JoinHeaders(Headers);
}

void FHttpRequest::SetContentAsString(const FString& Text)
{
	const std::string& Bytes = Text.ToStdString();
	Content.assign(Bytes.begin(), Bytes.end());
}

// False means nothing was queued: the manager is gone, the address is empty or the request is
// still running. A finished request may be sent again.
bool FHttpRequest::ProcessRequest()
{
	std::shared_ptr<FHttpManager> Owner = Manager.lock();
	if (!Owner || Url.IsEmpty() || GetStatus() == EHttpRequestStatus::Processing)
	{
		return false;
	}
	{
		std::lock_guard Lock(ResultMutex);
		Response.reset();
		FailureReason.Empty();
	}
	// Both stores must come before Enqueue. A tick on another thread could otherwise finish the
	// request first, and the late store would mark it as processing for good.
	bCancelRequested.store(false);
	Status.store(EHttpRequestStatus::Processing);
	Owner->Enqueue(shared_from_this());
	return true;
}

// Only leaves a mark. The request stays in processing until the next Tick ends it with the reason
// "cancelled", unless it fails at its start.
void FHttpRequest::CancelRequest()
{
	if (GetStatus() == EHttpRequestStatus::Processing)
	{
		bCancelRequested.store(true);
	}
}

FHttpResponsePtr FHttpRequest::GetResponse() const
{
	std::lock_guard Lock(ResultMutex);
	return Response;
}

FString FHttpRequest::GetFailureReason() const
{
	std::lock_guard Lock(ResultMutex);
	return FailureReason;
}

FHttpModule& FHttpModule::Get()
{
	return FModuleManager::LoadModuleChecked<FHttpModule>("HTTP");
}

bool FHttpModule::IsLoaded()
{
	return FModuleManager::Get().IsModuleLoaded("HTTP");
}

void FHttpModule::StartupModule()
{
	Manager = std::make_shared<FHttpManager>();
	double Seconds = FallbackTimeoutSeconds;
	// Without a usable config the fallback timeout stands.
	if (GConfig && GConfig->IsReadyForUse())
	{
		GConfig->GetDouble("HTTP", "HttpTimeout", Seconds, GEngineIni);
	}
	Manager->DefaultTimeout.store(Seconds);
	// The ticker holds a weak reference so that ShutdownModule can really end the manager. During
	// a tick, Pump keeps it alive even if a completion shuts the module down.
	std::weak_ptr<FHttpManager> Weak = Manager;
	TickerHandle = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([Weak](float) {
		if (std::shared_ptr<FHttpManager> Pump = Weak.lock())
		{
			Pump->Tick();
		}
		return true;
	}));
}

// Pumping stops first; dropping the reference then runs the manager's destructor, which fails what
// is left, unless a tick still holds the manager.
void FHttpModule::ShutdownModule()
{
	FTicker::GetCoreTicker().RemoveTicker(TickerHandle);
	Manager.reset();
}

FHttpRequestPtr FHttpModule::CreateRequest()
{
	return FHttpRequestPtr(new FHttpRequest(Manager));
}

void FHttpModule::SetHttpTimeout(double Seconds)
{
	Manager->DefaultTimeout.store(Seconds);
}

double FHttpModule::GetHttpTimeout() const
{
	return Manager->DefaultTimeout.load();
}

int32 FHttpModule::NumActiveRequests() const
{
	return Manager ? Manager->NumActive() : 0;
}

IMPLEMENT_MODULE(FHttpModule, HTTP)
