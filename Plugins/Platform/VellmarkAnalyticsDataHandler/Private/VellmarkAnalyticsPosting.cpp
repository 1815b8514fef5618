// Server addresses, probes, payload posts, keep-alive pings and the timer that drives them.

#include "Core/Ticker.h"
#include "Core/Utf8.h"
#include "Http/HttpAddress.h"
#include "Misc/LowLevelOutput.h"
#include "VellmarkAnalyticsDataHandlerImpl.h"
#include "VellmarkBundleUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Analytics requests give up quickly; the time-out is theirs alone, so other downloads keep the module's.
	constexpr double AnalyticsRequestTimeout = 2.0;
	// An answer is read only for the log: more than this is no ingestion endpoint's, and fails the request.
	constexpr uint64 MaxAnswerBytes = uint64(64) << 10;
	// How much of an answer the log quotes.
	constexpr size_t AnswerExcerptBytes = 200;
	const char* const ProbeBody = "{\"probe\":true}";

	// The range ends at 206, so a 207 counts as a failure.
	bool IsSuccess(int32 Code)
	{
		return Code >= 200 && Code <= 206;
	}

	// Addresses come from configuration or from an answer's redirect: a log shows neither a password nor raw bytes.
	FString Shown(const FString& Url)
	{
		return HttpAddress::ForLog(Url);
	}

	FString AnswerText(const FHttpResponse& Response)
	{
		return FString(Utf8::Excerpt(Response.GetContentAsString().View(), AnswerExcerptBytes));
	}
} // namespace

// Without all four no probe, payload from the list or ping is started, and ScheduleAnalyticsTimer
// arms no timer.
bool FVellmarkAnalyticsDataHandlerImpl::PostingPreconditions() const
{
	return FHttpModule::IsLoaded() && !CurrentServer.IsEmpty() && Config.bPosting &&
	       FVellmarkBundleUtils::HasNetworkConnection();
}

void FVellmarkAnalyticsDataHandlerImpl::SetServerAddress(const FString& Addresses)
{
	// Compared with the one address in use, so a list of several restarts the selection even when
	// it was given before.
	if (Addresses == CurrentServer)
	{
		return;
	}
	{
		std::lock_guard Lock(Mutex);
		ResetServerAddress(Addresses.IsEmpty());
		Addresses.ParseIntoArray(ServerCandidates, ";", true);
		SelectNextServer();
	}
	// Selecting took one address off the list. A lone address therefore leaves it empty and is
	// used without a probe; with two or more the selected one is probed first.
	if (ServerCandidates.empty())
	{
		ScheduleAnalyticsTimer();
	}
	else
	{
		ProbeAnalyticsServers();
	}
}

void FVellmarkAnalyticsDataHandlerImpl::ResetServerAddress(bool bLog)
{
	ServerCandidates.clear();
	CurrentServer.Empty();
	TriedServers.clear();
	ProbeAttemptsLeft = Config.ProbeRepeats;
	bProbeStarted = false;
	RemoveTimer();
	if (bLog)
	{
		Log(ELogVerbosity::Display, "Server address has been reset");
	}
}

// Sets CurrentServer and returns 1 for the next address of this round, -1 for the first of a
// repeated round, and 0 when no round is left and everything is reset. With "a;b", one repeat and
// no server answering, b and a are tried, then b (returning -1) and a again, and then 0 comes
// back.
int32 FVellmarkAnalyticsDataHandlerImpl::SelectNextServer()
{
	if (ServerCandidates.empty())
	{
		if (ProbeAttemptsLeft <= 0 || TriedServers.empty())
		{
			ResetServerAddress(true);
			return 0;
		}
		Logf(ELogVerbosity::Display, "Repeating server probing, %d attempt(s) left", static_cast<int32>(ProbeAttemptsLeft));
		--ProbeAttemptsLeft;
		ServerCandidates = std::move(TriedServers);
		TriedServers.clear();
		SelectNextServer();
		return -1;
	}
	CurrentServer = ServerCandidates.back();
	ServerCandidates.pop_back();
	Logf(ELogVerbosity::Display, "Server address is set to %s", *Shown(CurrentServer));
	return 1;
}

void FVellmarkAnalyticsDataHandlerImpl::ProbeAnalyticsServers()
{
	if (!PostingPreconditions())
	{
		return;
	}
	// The flags are set before the post: a request that cannot start calls OnAnalyticsHttpResponse
	// at once, and that ignores a probe's answer when bProbeInFlight is false.
	bProbeInFlight = true;
	bProbeStarted = true;
	Logf(ELogVerbosity::Display, "Probe: will try the server %s...", *Shown(CurrentServer));
	PostAnalyticsPayload(CurrentServer, ProbeBody, FString(), false, EAnalyticsRequestKind::Probe, FGuid());
}

void FVellmarkAnalyticsDataHandlerImpl::PostNextPayload()
{
	if (bProbeInFlight || bRequestInFlight || !PostingPreconditions())
	{
		return;
	}
	FVellmarkAnalyticsPayload Payload;
	{
		std::lock_guard Lock(Mutex);
		if (PendingPayloads.empty())
		{
			return;
		}
		// The newest payload goes first. It is copied and stays in the list until its answer
		// comes, so a failed post loses nothing.
		Payload = PendingPayloads.back();
	}
	// A payload without a user waits until SetUserID gives it one.
	if (Payload.UserId.IsEmpty())
	{
		return;
	}
	// Set before the post, because a request that cannot start clears it again at once through
	// OnAnalyticsHttpResponse. LastPostTime is set here too, so a failed post also restarts the
	// interval.
	bRequestInFlight = true;
	++PayloadPostsStarted;
	LastPostTime = FDateTime::UtcNow();
	PostAnalyticsPayload(CurrentServer, Payload.Body, Payload.Id.ToString(), false, EAnalyticsRequestKind::Payload,
	                     Payload.Id);
}

void FVellmarkAnalyticsDataHandlerImpl::SendAnalyticsKeepAlive()
{
	if (bProbeInFlight || bRequestInFlight || !PostingPreconditions())
	{
		return;
	}
	Logf(ELogVerbosity::Display, "Sending ping to server %s...", *Shown(CurrentServer));
	bRequestInFlight = true;
	LastPingTime = FDateTime::UtcNow();
	PostAnalyticsPayload(CurrentServer, ProbeBody, FString(), false, EAnalyticsRequestKind::Ping, FGuid());
}

void FVellmarkAnalyticsDataHandlerImpl::PostAnalyticsPayload(const FString& Url, const FString& Body,
                                                             const FString& GuidText, bool bNoCompletion,
                                                             EAnalyticsRequestKind Kind, const FGuid& PayloadId)
{
	// Bodies carry user ids: the log names the address and the size only.
	Logf(RoutineLevel(), "Posting data to %s (%d bytes)", *Shown(Url), Body.NumBytes());
	FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
	Request->SetTimeout(AnalyticsRequestTimeout);
	Request->SetMaxResponseBytes(MaxAnswerBytes);
	Request->SetHeader("Content-Type", "application/json; charset=utf-8");
	if (!GuidText.IsEmpty())
	{
		Request->SetHeader("GUID", GuidText);
	}
	Request->SetURL(Url);
	Request->SetVerb("POST");
	Request->SetContentAsString(Body);
	// The request may end after the handler is gone, so the lambdas hold it weakly and then do
	// nothing.
	std::weak_ptr<FVellmarkAnalyticsDataHandlerImpl> Weak = weak_from_this();
	if (!bNoCompletion)
	{
		Request->OnProcessRequestComplete().BindLambda(
		    [Weak, Kind, PayloadId](FHttpRequestPtr Done, FHttpResponsePtr Response, bool bSucceeded) {
			    if (std::shared_ptr<FVellmarkAnalyticsDataHandlerImpl> Self = Weak.lock())
			    {
				    Self->OnAnalyticsHttpResponse(Kind, PayloadId, Done, Response, bSucceeded);
			    }
		    });
	}
	else
	{
		// Nothing is handled, but the request is still forgotten once it ends.
		Request->OnProcessRequestComplete().BindLambda([Weak](FHttpRequestPtr Done, FHttpResponsePtr, bool) {
			if (std::shared_ptr<FVellmarkAnalyticsDataHandlerImpl> Self = Weak.lock())
			{
				Self->Requests.erase(std::remove(Self->Requests.begin(), Self->Requests.end(), Done), Self->Requests.end());
			}
		});
	}
	// Listed before it starts, so a completion that runs at once finds it there to remove.
	Requests.push_back(Request);
	if (!Request->ProcessRequest())
	{
		Requests.pop_back();
		Log(ELogVerbosity::Error, FString::Printf("Cannot start a request to %s", *Shown(Url)));
		if (!bNoCompletion)
		{
			// A failed start is reported like a missing answer, so the in-flight flag is cleared
			// and, for a probe, the next server gets its turn.
			OnAnalyticsHttpResponse(Kind, PayloadId, Request, nullptr, false);
		}
	}
}

// A probe's answer settles CurrentServer or moves on to the next server, and returns early. A
// ping's or payload's answer clears bRequestInFlight; a success goes on to take its payload off
// the list and start the next post, so a backlog drains one request at a time.
void FVellmarkAnalyticsDataHandlerImpl::OnAnalyticsHttpResponse(EAnalyticsRequestKind Kind, const FGuid& PayloadId,
                                                                FHttpRequestPtr Request, FHttpResponsePtr Response,
                                                                bool bSucceeded)
{
	if (!Request)
	{
		Log(ELogVerbosity::Error, "Invalid HTTP request passed to the callback");
		return;
	}
	FString Url = Request->GetURL();
	if (Response && !Response->GetURL().IsEmpty())
	{
		Url = Response->GetURL();
	}
	if (Url.IsEmpty())
	{
		Url = "<not set>";
	}
	Requests.erase(std::remove(Requests.begin(), Requests.end(), Request), Requests.end());
	Request->OnProcessRequestComplete().Unbind();
	if (Request->GetStatus() == EHttpRequestStatus::Processing)
	{
		Request->CancelRequest();
	}
	const int32 Code = Response ? Response->GetResponseCode() : 0;
	// A 301 or 302 that turned the post into a body-less GET was answered for a request that carried nothing: its
	// 200 is no delivery (a server moving http to https would otherwise swallow every payload). 307 and 308 re-post
	// the body and count.
	const bool bBodyLost = Response && Response->LostBodyToRedirect();
	const FString ShownUrl = Shown(Url);

	if (Kind == EAnalyticsRequestKind::Probe)
	{
		if (!bProbeInFlight)
		{
			// The server list was reset or replaced since this probe went out.
			return;
		}
		// Only a cool-down sets an answer aside: the post timer armed after a failed probe may be pending while the
		// next server's probe is out, and that server's answer is the one the round waits for.
		if (bProbeCooldown)
		{
			Logf(ELogVerbosity::Warning, "Probe: got response from the server %s during cooldown, ignore ...",
			     *ShownUrl);
			return;
		}
		bProbeInFlight = false;
		bool bCooldown = false;
		if (bSucceeded && Response && IsSuccess(Code) && !bBodyLost)
		{
			// The answer's address is kept, so after a redirect the posts go straight to where it
			// led.
			CurrentServer = Url;
			Logf(ELogVerbosity::Display, "Probe: success with %s", *ShownUrl);
		}
		else
		{
			if (bBodyLost)
			{
				Logf(ELogVerbosity::Warning, "Probe: failed for %s: a redirect turned the post into a GET without its "
				     "body", *ShownUrl);
			}
			else if (Response)
			{
				Logf(ELogVerbosity::Warning, "Probe: failed with %d for %s", Code, *ShownUrl);
			}
			else
			{
				Logf(ELogVerbosity::Error, "Probe: no response from the server %s: %s", *ShownUrl,
				     *Request->GetFailureReason());
			}
			// Held across the next probe. If that one cannot start, this method is entered again
			// on the same thread, which a recursive mutex allows; the probe branch does not save
			// the cache, so the folder's lock is not waited for here.
			std::lock_guard Lock(Mutex);
			if (Config.ProbeRepeats > 0 && Url != "<not set>")
			{
				// Added at the front because SelectNextServer takes from the end: when b and then
				// a have failed, the list is a, b, and the next round begins with b again.
				TriedServers.insert(TriedServers.begin(), Url);
			}
			const int32 Selected = SelectNextServer();
			if (Selected == 1)
			{
				ProbeAnalyticsServers();
			}
			else if (Selected == -1)
			{
				Logf(ELogVerbosity::Display, "Probe: cannot find responsive server among %d URLs",
				     static_cast<int32>(ServerCandidates.size()) + 1);
				if (Config.ProbeCooldown < 1)
				{
					Log(ELogVerbosity::Display, "Probe: starting again ...");
					ProbeAnalyticsServers();
				}
				else
				{
					// Stays true through the cool-down so that no pending payload or ping goes
					// out; OnAnalyticsTimer clears it.
					bProbeInFlight = true;
					bCooldown = true;
					Logf(ELogVerbosity::Display, "Probe: will start again after %d seconds cooldown ...",
					     static_cast<int32>(Config.ProbeCooldown));
					SetAnalyticsTimer(Config.ProbeCooldown);
					// Must follow SetAnalyticsTimer, which calls RemoveTimer and so clears this
					// flag.
					bProbeCooldown = true;
				}
			}
		}
		// There is one timer: arming it for posts here would end the cool-down just begun.
		if (!bCooldown)
		{
			ScheduleAnalyticsTimer();
		}
		return;
	}

	if (Kind == EAnalyticsRequestKind::Ping || Kind == EAnalyticsRequestKind::Payload)
	{
		bRequestInFlight = false;
	}
	if (!bSucceeded || !Response)
	{
		Logf(ELogVerbosity::Error, "No response from the server %s: %s", *ShownUrl, *Request->GetFailureReason());
		return;
	}
	if (bBodyLost)
	{
		Logf(ELogVerbosity::Warning, "Bad response [%d] from %s: a redirect turned the post into a GET without its "
		     "body, so nothing was delivered", Code, *ShownUrl);
		return;
	}
	if (!IsSuccess(Code))
	{
		// Codes from 200 to 206 do not get here, and a ResponseExitCode of 0 or less switches the
		// exit off.
		if (Config.ResponseExitCode > 0 && Config.ResponseExitCode == Code)
		{
			Logf(ELogVerbosity::Warning, "Request to exit from [%s] - code: %d. Payload: %s", *ShownUrl, Code,
			     *AnswerText(*Response));
			FLowLevelOutput::ForceExit(0);
		}
		Logf(ELogVerbosity::Warning, "Bad response [%d] from %s.\nPayload: %s", Code, *ShownUrl,
		     *AnswerText(*Response));
		// A 400 goes on like a success: the payload is taken off the list instead of being posted
		// again. Other codes, 503 for one, keep it for a later post.
		if (Code != 400)
		{
			return;
		}
	}
	else
	{
		Logf(RoutineLevel(), "Response [%d] from %s.\nPayload: %s", Code, *ShownUrl, *AnswerText(*Response));
	}
	{
		std::lock_guard Lock(Mutex);
		// A ping carries no valid id and removes nothing.
		if (PayloadId.IsValid())
		{
			for (auto It = PendingPayloads.rbegin(); It != PendingPayloads.rend(); ++It)
			{
				if (It->Id == PayloadId)
				{
					ReleasePayload(*It);
					// std::next(It).base() names the element It points at, while It.base() names
					// the one after it: with three payloads and It on the last, these are index 2
					// and the end.
					PendingPayloads.erase(std::next(It).base());
					break;
				}
			}
		}
	}
	// The save takes the folder's lock before Mutex, so it comes after the block above has
	// released Mutex.
	if (Config.bFileCache)
	{
		SaveAnalyticsCache(false, true);
	}
	PostNextPayload();
}

void FVellmarkAnalyticsDataHandlerImpl::ScheduleAnalyticsTimer()
{
	if (!PostingPreconditions() || (Config.PostInterval <= 0 && Config.KeepAliveInterval <= 0))
	{
		return;
	}
	const FDateTime Now = FDateTime::UtcNow();
	const double A = Config.PostInterval > 0
	                     ? static_cast<double>(Config.PostInterval) - (Now - LastPostTime).GetTotalSeconds()
	                     : static_cast<double>(Config.PostInterval);
	const double B = Config.KeepAliveInterval > 0
	                     ? static_cast<double>(Config.KeepAliveInterval) - (Now - LastPingTime).GetTotalSeconds()
	                     : static_cast<double>(Config.KeepAliveInterval);
	// With 60 s between posts and 30 s between pings, a post 50.5 s ago and a ping 10 s ago leave
	// 9.5 and 20, so the timer is set to 9. An overdue interval gives 1, because SetAnalyticsTimer
	// ignores anything less.
	const int64 Delay = std::max<int64>(1, std::min(static_cast<int64>(std::trunc(A)), static_cast<int64>(std::trunc(B))));
	SetAnalyticsTimer(Delay);
}

void FVellmarkAnalyticsDataHandlerImpl::RemoveTimer()
{
	if (bTimerPending)
	{
		FTicker::RemoveFromCoreTicker(TimerHandle);
		bTimerPending = false;
		TimerHandle = FDelegateHandle();
	}
	// A cool-down lives in its timer.
	bProbeCooldown = false;
}

void FVellmarkAnalyticsDataHandlerImpl::SetAnalyticsTimer(int64 Seconds)
{
	if (Seconds < 1)
	{
		return;
	}
	RemoveTimer();
	std::weak_ptr<FVellmarkAnalyticsDataHandlerImpl> Weak = weak_from_this();
	TimerHandle = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([Weak](float) {
		                                                 if (std::shared_ptr<FVellmarkAnalyticsDataHandlerImpl> Self = Weak.lock())
		                                                 {
			                                                 Self->OnAnalyticsTimer();
		                                                 }
		                                                 // False ends the ticker after one call;
		                                                 // OnAnalyticsTimer arms the next one through
		                                                 // ScheduleAnalyticsTimer.
		                                                 return false;
	                                                 }),
	                                                 static_cast<float>(Seconds));
	bTimerPending = true;
}

void FVellmarkAnalyticsDataHandlerImpl::OnAnalyticsTimer()
{
	bTimerPending = false;
	TimerHandle = FDelegateHandle();
	if (bProbeCooldown)
	{
		// Cleared before the probe goes out, since OnAnalyticsHttpResponse sets answers aside
		// while it is true. The post timer is not armed here: the probe's answer does that.
		bProbeCooldown = false;
		bProbeInFlight = false;
		ProbeAnalyticsServers();
		return;
	}
	if (!bRequestInFlight)
	{
		const FDateTime Now = FDateTime::UtcNow();
		const double SincePost = (Now - LastPostTime).GetTotalSeconds();
		if (Config.PostInterval >= 0 && SincePost >= static_cast<double>(Config.PostInterval))
		{
			PostNextPayload();
		}
		// A post counts as a sign of life too: 5 s after a post and 100 s after a ping the silence
		// is 5 s. If the post above has just gone out, SendAnalyticsKeepAlive finds
		// bRequestInFlight set and does nothing.
		const int64 Silence = static_cast<int64>(std::min(SincePost, (Now - LastPingTime).GetTotalSeconds()));
		if (Config.KeepAliveInterval > 0 && Silence >= Config.KeepAliveInterval)
		{
			SendAnalyticsKeepAlive();
		}
	}
	ScheduleAnalyticsTimer();
}
