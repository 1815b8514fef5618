// Events, payloads and the user id (the file cache is VellmarkAnalyticsCacheFiles.cpp).

#include "Http/HttpAddress.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Serialization/JsonWriter.h"
#include "VellmarkAnalyticsDataHandlerImpl.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkContentHash.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

namespace
{
	bool IsLifetimeEvent(const FString& Name)
	{
		return Name == "sessionStart" || Name == "sessionEnd";
	}

	// AllEvents covers each event, LifeTimeEvents just the start and end of a session, and any
	// other level none.
	bool Carries(EInfoLevel Level, const FString& EventName)
	{
		return Level == EInfoLevel::AllEvents || (Level == EInfoLevel::LifeTimeEvents && IsLifetimeEvent(EventName));
	}


	// A zero byte counts as well as any byte above 127. The cast matters where char is signed: the
	// byte 0xC3 would read as -61 and never exceed 127.
	bool HasNonAscii(const FString& Text)
	{
		return std::any_of(Text.ToStdString().begin(), Text.ToStdString().end(),
		                   [](char C) { return C == 0 || static_cast<unsigned char>(C) > 127; });
	}
} // namespace

void SortPayloadsNewestFirst(TArray<FVellmarkAnalyticsPayload>& Payloads)
{
	std::stable_sort(Payloads.begin(), Payloads.end(),
	                 [](const FVellmarkAnalyticsPayload& X, const FVellmarkAnalyticsPayload& Y) { return X.Created > Y.Created; });
}

// Filters the event, writes it as one JSON object, appends it to CachedEvents and then decides
// whether to build a payload, save the events or post. It must not be called with Mutex held,
// since the build and the save may wait for the cache folder's lock.
void FVellmarkAnalyticsDataHandlerImpl::RecordEvent(const FString& EventName,
                                                    const TArray<FAnalyticsEventAttribute>& Attributes)
{
	for (const FAnalyticsEventAttribute& Attribute : Attributes)
	{
		// The first "provider" attribute decides: its value lists instance names parted by
		// semicolons, and the event is dropped unless InstanceName is among them. An event without
		// the attribute goes on.
		if (Attribute.AttrName == "provider")
		{
			TArray<FString> Targets;
			Attribute.AttrValueString.ParseIntoArray(Targets, ";", true);
			if (std::none_of(Targets.begin(), Targets.end(), [&](const FString& T) { return T == InstanceName; }))
			{
				return;
			}
			break;
		}
	}
	if (!bInSession && !Config.bAllowOutOfSessionEvents)
	{
		Log(ELogVerbosity::Warning, "RecordEvent called before StartSession. Ignoring...");
		return;
	}
	if (!Config.bActive)
	{
		Log(ELogVerbosity::VeryVerbose, "Analytics is inactive. Ignoring...");
		return;
	}
	if (!Config.bEnabled)
	{
		Log(ELogVerbosity::VeryVerbose, "Analytics is disabled. Ignoring...");
		return;
	}
	Logf(RoutineLevel(), "Recording event %s", *EventName);

	const FDateTime Now = FDateTime::UtcNow();
	const FGuid EventId = FGuid::NewGuid();
	FString Category = "development";
	FString Value;
	bool bCategorySet = false;
	FJsonCompactWriter W;
	{
		// Another thread recording meanwhile finds it empty and allocates its own.
		std::lock_guard Lock(Mutex);
		W.UseStorage(std::move(EventScratch));
	}
	W.BeginObject();
	W.Key("event_uuid");
	W.String(EventId.ToString());
	W.Key("name");
	W.String(EventName);
	W.Key("timestamp");
	W.Int(Now.ToUnixTimestamp());
	W.Key("extra");
	W.BeginArray();
	// Device and build info are members of this object too, so an event without attributes has an
	// empty "extra" and carries neither, whatever the levels.
	if (!Attributes.empty())
	{
		W.BeginObject();
		for (const FAnalyticsEventAttribute& Attribute : Attributes)
		{
			if (Attribute.AttrName == "provider")
			{
				continue;
			}
			// "value" and "category" are lifted out of "extra" and written as members of the event
			// itself once the array is closed; given twice, the last one counts.
			if (Attribute.AttrName == "value")
			{
				Value = Attribute.AttrValueString;
				continue;
			}
			if (Attribute.AttrName == "category")
			{
				Category = Attribute.AttrValueString;
				bCategorySet = true;
				continue;
			}
			W.Key(Attribute.AttrName);
			if (Attribute.AttrType == FAnalyticsEventAttribute::AttrTypeEnum::JsonFragment)
			{
				VellmarkAnalytics::WriteJsonFragment(W, Attribute.AttrValueString);
			}
			else
			{
				W.String(Attribute.AttrValueString);
			}
		}
		if (Carries(Config.IncludeDeviceInfo, EventName))
		{
			W.Key("device");
			W.Raw(CollectDeviceInfo());
		}
		if (Carries(Config.IncludeBuildInfo, EventName))
		{
			W.Key("build");
			W.Raw(CollectBuildInfo());
		}
		W.EndObject();
	}
	W.EndArray();
	if (!bCategorySet || Category.IsEmpty())
	{
		Category = "development";
	}
	W.Key("category");
	W.String(Category);
	W.Key("value");
	W.String(Value);
	W.EndObject();
	FString EventText = W.TakeText();

	if (Config.bAnsiPurityCheck && HasNonAscii(EventText))
	{
		// The diagnostic is built by the JSON writer, so names and values with quotes stay valid JSON.
		FJsonCompactWriter D;
		D.BeginObject();
		WriteSessionMembers(D, FDateTime::UtcNow());
		D.Key("first_daily_session");
		D.Bool(bFirstDailySession);
		D.Key("events");
		D.BeginArray();
		D.BeginObject();
		D.Key("category");
		D.String("stability");
		D.Key("name");
		D.String("diagnostic");
		D.Key("value");
		D.String("Non-ANSI character(s) detected in event JSON string");
		D.Key("event_uuid");
		D.String(EventId.ToString());
		D.Key("timestamp");
		D.Int(FDateTime::UtcNow().ToUnixTimestamp());
		D.Key("extra");
		D.BeginArray();
		D.BeginObject();
		D.Key("orig_category");
		D.String(Category);
		D.Key("orig_name");
		D.String(EventName);
		D.Key("orig_value");
		D.String(Value);
		D.EndObject();
		D.EndArray();
		D.EndObject();
		D.EndArray();
		D.EndObject();
		FString Sent;
		if (!CurrentServer.IsEmpty())
		{
			// Posted without an answer handler and with an empty payload id, so it neither sets
			// bRequestInFlight nor takes anything off PendingPayloads when it ends. The event
			// itself is still cached below.
			PostAnalyticsPayload(CurrentServer, D.GetText(), EventId.ToString(), true, EAnalyticsRequestKind::Payload,
			                     FGuid());
			Sent = FString::Printf("(sent to %s)", *HttpAddress::ForLog(CurrentServer));
		}
		Logf(ELogVerbosity::Error, "Non-ANSI character(s) detected in event JSON string. Diagnostic event %s: %s",
		     *Sent, *EventText);
	}

	bool bFull = false;
	bool bDue = false;
	{
		std::lock_guard Lock(Mutex);
		CachedEvents.push_back(EventText.View());
		const int64 Bytes = static_cast<int64>(CachedEvents.NumTextBytes());
		// A scratch that grew past 16 KB for one large event is let go, so its memory is not held
		// from then on.
		if (EventText.ToStdString().capacity() <= MaxEventScratchBytes)
		{
			EventScratch.swap(EventText.GetStdString());
		}
		// A negative limit switches its test off. With MaxCachedEvents at 10 the tenth event
		// builds the payload, and with 0 every event does.
		bFull = (Config.MaxCachedEvents >= 0 && static_cast<int64>(CachedEvents.size()) >= Config.MaxCachedEvents) ||
		        (Config.MaxPayloadSize >= 0 && Bytes >= Config.MaxPayloadSize);
		// The interval runs from the start of the last post, not from its answer; while a payload
		// or ping is out nothing is due.
		bDue = Config.PostInterval >= 0 && !bRequestInFlight &&
		       (Now - LastPostTime).GetTotalSeconds() >= static_cast<double>(Config.PostInterval);
	}
	if (bFull || bDue)
	{
		BuildAnalyticsPayload();
	}
	else if (Config.bFileCache)
	{
		SaveAnalyticsCache(true, false);
	}
	// Serves addresses that were set while posting was not yet possible: ProbeAnalyticsServers
	// left bProbeStarted false then, and a recorded event tries again.
	if (!bProbeStarted && !ServerCandidates.empty())
	{
		ProbeAnalyticsServers();
	}
	else if (bDue || PendingPayloadsAtCap())
	{
		PostNextPayload();
	}
}

bool FVellmarkAnalyticsDataHandlerImpl::PendingPayloadsAtCap() const
{
	// Another thread may be adding one.
	std::lock_guard Lock(Mutex);
	// A negative cap means none. The empty test keeps a cap of 0 from asking for a post when there
	// is nothing to send.
	return Config.MaxCachedPayloads >= 0 && !PendingPayloads.empty() &&
	       static_cast<int64>(PendingPayloads.size()) >= Config.MaxCachedPayloads;
}

// The members every payload starts with, the diagnostic's too: the game, the build and the session up to Until.
void FVellmarkAnalyticsDataHandlerImpl::WriteSessionMembers(FJsonCompactWriter& W, const FDateTime& Until)
{
	W.Key("client_id");
	W.String(ClientId);
	W.Key("game_id");
	W.Int(VellmarkAnalytics::ReadDecimalInt32(FVellmarkBundleUtils::PId()));
	W.Key("game_vgi");
	W.Int(VellmarkAnalytics::ReadDecimalInt32(FVellmarkBundleUtils::VGI()));
	W.Key("game_name");
	W.String(FVellmarkBundleUtils::GameName());
	W.Key("game_platform");
	W.String(FVellmarkBundleUtils::Platform());
	W.Key("version");
	W.String(GetAppVersionText());
	W.Key("session_id");
	W.String(SessionId);
	W.Key("session_day");
	W.String(SessionStart.ToString("%Y-%m-%d"));
	W.Key("session_timestamp");
	W.Int(SessionStart.ToUnixTimestamp());
	W.Key("session_duration");
	W.Double((Until - SessionStart).GetTotalSeconds());
	W.Key("install_day");
	W.String(InstallDate.ToString("%Y-%m-%d"));
}

void FVellmarkAnalyticsDataHandlerImpl::ReleasePayload(FVellmarkAnalyticsPayload& Payload)
{
	std::string& Storage = Payload.Body.GetStdString();
	// The payload is left with the smaller buffer and the spare's old text as its body, so a
	// caller must be about to discard it, and must hold Mutex because SpareBody is shared.
	if (Storage.capacity() > SpareBody.capacity())
	{
		SpareBody.swap(Storage);
	}
}

void FVellmarkAnalyticsDataHandlerImpl::ReleasePayloads(TArray<FVellmarkAnalyticsPayload>& Payloads)
{
	for (FVellmarkAnalyticsPayload& Payload : Payloads)
	{
		ReleasePayload(Payload);
	}
	Payloads.clear();
}

void FVellmarkAnalyticsDataHandlerImpl::FlushEvents()
{
	BuildAnalyticsPayload();
	PostNextPayload();
}

// Turns all cached events into one payload at the end of PendingPayloads; without events it does
// nothing, so no empty payload arises. Mutex is held just to swap the buffers out and to hand the
// result in, and is released before the save, which takes the folder's lock first.
void FVellmarkAnalyticsDataHandlerImpl::BuildAnalyticsPayload()
{
	// The events leave the cache now; one recorded meanwhile on another thread starts the next payload, in the
	// memory the last payload's events left.
	FCachedEventTexts Events;
	std::string Storage;
	{
		std::lock_guard Lock(Mutex);
		if (CachedEvents.empty())
		{
			return;
		}
		// After the first swap CachedEvents is empty, and the second gives it the spare's memory.
		// The spare must have been cleared before it was put back: text left in it would be sent
		// again.
		Events.swap(CachedEvents);
		CachedEvents.swap(SpareEvents);
		Storage.swap(SpareBody);
	}
	const FGuid Id = FGuid::NewGuid();
	const FDateTime Created = FDateTime::UtcNow();
	// SetUserID may change the member meanwhile: the body and the record name the same user.
	const FString Owner = UserId;
	FJsonCompactWriter W;
	W.UseStorage(std::move(Storage));
	W.Reserve(Events.Joined().size() + 1024);
	W.BeginObject();
	WriteSessionMembers(W, Created);
	if (Config.bInstallTimestamp)
	{
		W.Key("install_timestamp");
		W.Int(InstallDate.ToUnixTimestamp());
	}
	if (Config.bIncludeUserId)
	{
		W.Key("user_id");
		W.String(Owner);
	}
	W.Key("first_daily_session");
	W.Bool(bFirstDailySession);
	W.Key("events");
	W.BeginArray();
	// The events, already texts with commas between, go in a piece at a time, and the array and the object close.
	// The cache file's hash is taken as the body is written, each piece while the processor still holds it, rather
	// than by reading the whole body again when it is saved.
	FString Text = W.TakeText();
	std::string& Body = Text.GetStdString();
	const bool bHash = Config.bFileCache;
	VellmarkAnalytics::FContentHash FileHash;
	const auto Append = [&](std::string_view Part) {
		Body.append(Part);
		if (bHash)
		{
			FileHash.Add(std::string_view(Body).substr(Body.size() - Part.size()));
		}
	};
	if (bHash)
	{
		// The hash depends on order: the file begins with the user id and a line feed, so these go
		// in before the part of the body written so far.
		FileHash.Add(Owner.View()).Add("\n").Add(Body);
	}
	const std::string_view Joined = Events.Joined();
	constexpr size_t Piece = 16 * 1024;
	// With 40000 bytes of events the pieces are 16384, 16384 and 7232 bytes; substr cuts the last
	// one short.
	for (size_t Offset = 0; Offset < Joined.size(); Offset += Piece)
	{
		Append(Joined.substr(Offset, Piece));
	}
	Append("]}");
	Events.clear();
	{
		std::lock_guard Lock(Mutex);
		SpareEvents.swap(Events);
		// Text is moved into the list here, so Body must not be used after this line; the memo
		// below takes the size from the stored payload.
		PendingPayloads.push_back({Id, Created, Owner, std::move(Text)});
		if (bHash)
		{
			// The file's bytes as the save lays them out: user id, LF, body, LF, creation time.
			const FVellmarkAnalyticsPayload& Payload = PendingPayloads.back();
			PayloadHashes[Id] = {Owner.ToStdString(), Created, Payload.Body.ToStdString().size(),
			                     FileHash.Add("\n").Add(Created.ToString().View()).Finish()};
		}
	}
	if (Config.bFileCache)
	{
		SaveAnalyticsCache(true, true);
	}
}

// Sorts the payloads anew between the two lists. Going from A to B, with A's a1 pending and b1 and
// an ownerless x waiting, PendingPayloads ends with b1 and x, both now B's, and OtherPayloads with
// a1.
void FVellmarkAnalyticsDataHandlerImpl::SetUserID(const FString& InUserId)
{
	if (InUserId == UserId)
	{
		return;
	}
	// The events so far belong to the old user, so they are built into a payload before UserId
	// changes.
	BuildAnalyticsPayload();
	UserId = InUserId;
	bool bHandedOn = false;
	{
		std::lock_guard Lock(Mutex);
		for (FVellmarkAnalyticsPayload& Payload : PendingPayloads)
		{
			OtherPayloads.push_back(std::move(Payload));
		}
		PendingPayloads.clear();
		if (UserId.IsEmpty())
		{
			SortPayloadsNewestFirst(OtherPayloads);
		}
		else
		{
			for (size_t Index = 0; Index < OtherPayloads.size();)
			{
				FVellmarkAnalyticsPayload& Payload = OtherPayloads[Index];
				if (Payload.UserId.IsEmpty())
				{
					Payload.UserId = UserId;
					bHandedOn = true;
				}
				if (Payload.UserId == UserId)
				{
					PendingPayloads.push_back(std::move(Payload));
					// The last element fills the gap, so Index stays where it is to look at the
					// newcomer. The test avoids moving an element onto itself.
					if (Index + 1 != OtherPayloads.size())
					{
						OtherPayloads[Index] = std::move(OtherPayloads.back());
					}
					OtherPayloads.pop_back();
					continue;
				}
				++Index;
			}
			// The removal above mixes the order, so both lists are sorted again. Oldest comes
			// first here, which leaves the newest at the end, the one PostNextPayload sends first.
			std::stable_sort(PendingPayloads.begin(), PendingPayloads.end(),
			                 [](const FVellmarkAnalyticsPayload& X, const FVellmarkAnalyticsPayload& Y) { return X.Created < Y.Created; });
			SortPayloadsNewestFirst(OtherPayloads);
		}
	}
	if (bHandedOn)
	{
		BuildAnalyticsPayload();
	}
	// The user change moved payloads between the lists; the files follow.
	if (Config.bFileCache)
	{
		SaveAnalyticsCache(false, true);
	}
}
