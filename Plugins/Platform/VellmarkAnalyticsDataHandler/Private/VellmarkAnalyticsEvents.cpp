// Events, payloads, the user id and the file cache.

#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Serialization/JsonWriter.h"
#include "VellmarkAnalyticsDataHandlerImpl.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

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

	bool Carries(EInfoLevel Level, const FString& EventName)
	{
		return Level == EInfoLevel::AllEvents || (Level == EInfoLevel::LifeTimeEvents && IsLifetimeEvent(EventName));
	}


	bool HasNonAscii(const FString& Text)
	{
		return std::any_of(Text.ToStdString().begin(), Text.ToStdString().end(),
		                   [](char C) { return C == 0 || static_cast<unsigned char>(C) > 127; });
	}

	// Cache files are rewritten often and lose nothing when a crash cuts a write (the data is still in memory and
	// the next save writes it again), so they are written plainly, without the engine's flush to disk.
	// The pieces go to the file in one gathered write (more only when the system takes part of them), so a large
	// payload costs one system call, as writing it whole would.
	bool WriteCacheFile(const FString& Path, std::initializer_list<std::string_view> Pieces)
	{
		const int File = ::open(*Path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
		if (File < 0)
		{
			return false;
		}
		std::vector<iovec> Parts;
		for (const std::string_view Piece : Pieces)
		{
			if (!Piece.empty())
			{
				Parts.push_back({const_cast<char*>(Piece.data()), Piece.size()});
			}
		}
		bool bOk = true;
		for (size_t First = 0; bOk && First < Parts.size();)
		{
			const int Count = static_cast<int>(std::min<size_t>(Parts.size() - First, IOV_MAX));
			const ssize_t Done = ::writev(File, Parts.data() + First, Count);
			if (Done <= 0)
			{
				bOk = Done < 0 && errno == EINTR;
				continue;
			}
			// Step past what was written, a piece possibly cut part-way.
			size_t Left = static_cast<size_t>(Done);
			while (First < Parts.size() && Left >= Parts[First].iov_len)
			{
				Left -= Parts[First].iov_len;
				++First;
			}
			if (Left > 0)
			{
				Parts[First].iov_base = static_cast<char*>(Parts[First].iov_base) + Left;
				Parts[First].iov_len -= Left;
			}
		}
		bOk = ::close(File) == 0 && bOk;
		return bOk;
	}

	// The name of the payload file at position Number of a save.
	FString PayloadFileName(int64 Number)
	{
		return FString::Printf("%lld.payload", static_cast<long long>(Number));
	}

	// A rewrite goes through a temporary file, so the events file is never seen half written.
	bool WriteFileAtomically(const FString& Path, const std::string& Bytes)
	{
		const FString Temp = Path + ".tmp";
		if (!WriteCacheFile(Temp, {Bytes}))
		{
			std::remove(*Temp);
			return false;
		}
		return std::rename(*Temp, *Path) == 0;
	}
} // namespace

void SortPayloadsNewestFirst(TArray<FVellmarkAnalyticsPayload>& Payloads)
{
	std::stable_sort(Payloads.begin(), Payloads.end(),
	                 [](const FVellmarkAnalyticsPayload& X, const FVellmarkAnalyticsPayload& Y) { return X.Created > Y.Created; });
}

void FVellmarkAnalyticsDataHandlerImpl::RecordEvent(const FString& EventName,
                                                    const TArray<FAnalyticsEventAttribute>& Attributes)
{
	for (const FAnalyticsEventAttribute& Attribute : Attributes)
	{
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
		std::lock_guard Lock(Mutex);
		if (!SpareEventTexts.empty())
		{
			W.UseStorage(std::move(SpareEventTexts.back()));
			SpareEventTexts.pop_back();
		}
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
	if (!Attributes.empty())
	{
		W.BeginObject();
		for (const FAnalyticsEventAttribute& Attribute : Attributes)
		{
			if (Attribute.AttrName == "provider")
			{
				continue;
			}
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
			PostAnalyticsPayload(CurrentServer, D.GetText(), EventId.ToString(), true, EAnalyticsRequestKind::Payload,
			                     FGuid());
			Sent = FString::Printf("(sent to %s)", *CurrentServer);
		}
		Logf(ELogVerbosity::Error, "Non-ANSI character(s) detected in event JSON string. Diagnostic event %s: %s",
		     *Sent, *EventText);
	}

	bool bFull = false;
	bool bDue = false;
	{
		std::lock_guard Lock(Mutex);
		CachedEvents.push_back(std::move(EventText));
		int64 Bytes = 0;
		for (const FString& Event : CachedEvents)
		{
			Bytes += Event.NumBytes();
		}
		bFull = (Config.MaxCachedEvents >= 0 && static_cast<int64>(CachedEvents.size()) >= Config.MaxCachedEvents) ||
		        (Config.MaxPayloadSize >= 0 && Bytes >= Config.MaxPayloadSize);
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
	if (!bProbeStarted && !ServerCandidates.empty())
	{
		ProbeAnalyticsServers();
	}
	else if (bDue || (Config.MaxCachedPayloads >= 0 && !PendingPayloads.empty() &&
	                  static_cast<int64>(PendingPayloads.size()) >= Config.MaxCachedPayloads))
	{
		PostNextPayload();
	}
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

void FVellmarkAnalyticsDataHandlerImpl::ReleaseEventTexts(TArray<FString>& Events)
{
	std::lock_guard Lock(Mutex);
	for (FString& Event : Events)
	{
		std::string& Storage = Event.GetStdString();
		if (SpareEventTexts.size() >= MaxSpareEventTexts)
		{
			break;
		}
		if (Storage.capacity() <= MaxSpareEventTextBytes)
		{
			SpareEventTexts.push_back(std::move(Storage));
		}
	}
	Events.clear();
}

void FVellmarkAnalyticsDataHandlerImpl::FlushEvents()
{
	BuildAnalyticsPayload();
	PostNextPayload();
}

void FVellmarkAnalyticsDataHandlerImpl::BuildAnalyticsPayload()
{
	// The events leave the cache now; one recorded meanwhile on another thread starts the next payload.
	TArray<FString> Events;
	std::string Storage;
	{
		std::lock_guard Lock(Mutex);
		if (CachedEvents.empty())
		{
			return;
		}
		Events.swap(CachedEvents);
		Storage.swap(SpareBody);
	}
	size_t EventBytes = 0;
	for (const FString& Event : Events)
	{
		EventBytes += Event.ToStdString().size() + 1;
	}
	const FGuid Id = FGuid::NewGuid();
	const FDateTime Created = FDateTime::UtcNow();
	FJsonCompactWriter W;
	W.UseStorage(std::move(Storage));
	W.Reserve(EventBytes + 1024);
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
		W.String(UserId);
	}
	W.Key("first_daily_session");
	W.Bool(bFirstDailySession);
	W.Key("events");
	W.BeginArray();
	for (const FString& Event : Events)
	{
		W.Raw(Event);
	}
	W.EndArray();
	W.EndObject();
	ReleaseEventTexts(Events);
	{
		std::lock_guard Lock(Mutex);
		PendingPayloads.push_back({Id, Created, UserId, W.TakeText()});
	}
	if (Config.bFileCache)
	{
		SaveAnalyticsCache(true, true);
	}
}

void FVellmarkAnalyticsDataHandlerImpl::SetUserID(const FString& InUserId)
{
	if (InUserId == UserId)
	{
		return;
	}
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
					if (Index + 1 != OtherPayloads.size())
					{
						OtherPayloads[Index] = std::move(OtherPayloads.back());
					}
					OtherPayloads.pop_back();
					continue;
				}
				++Index;
			}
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

FString FVellmarkAnalyticsDataHandlerImpl::GetAnalyticsCacheDir()
{
	if (CacheDir.IsEmpty())
	{
		CacheDir = FPaths::Combine(FVellmarkBundleUtils::GetCacheDirRootPath(), InstanceName);
		IFileManager::Get().MakeDirectory(CacheDir, true);
	}
	return CacheDir;
}

void FVellmarkAnalyticsDataHandlerImpl::RestoreAnalyticsCache()
{
	FString First;
	FDateTime FirstDate;
	if (FVellmarkBundleUtils::GetStoredValue(InstanceName, "FirstSession", First, true) && FDateTime::Parse(First, FirstDate))
	{
		InstallDate = FirstDate;
	}
	else
	{
		FVellmarkBundleUtils::SetStoredValue(InstanceName, "FirstSession", InstallDate.ToString(), true);
	}
	std::lock_guard Lock(Mutex);
	CachedEvents.clear();
	ReleasePayloads(OtherPayloads);
	ReleasePayloads(PendingPayloads);
	EventsOnDisk = -1;
	PayloadFilesOnDisk = -1;
	if (bResetCache || !Config.bFileCache)
	{
		bResetCache = false;
		SaveAnalyticsCache(true, true);
		return;
	}
	const FString Dir = GetAnalyticsCacheDir();
	const FString EventsPath = FPaths::Combine(Dir, VellmarkAnalytics::EventsCacheFile);
	FString Text;
	if (IFileManager::Get().FileExists(EventsPath) && FFileHelper::LoadFileToString(Text, EventsPath))
	{
		int32 Damaged = 0;
		CachedEvents = VellmarkAnalytics::ParseEventsFile(Text, &Damaged);
		if (Damaged > 0)
		{
			// The next save writes the file whole (EventsOnDisk is unknown), without them.
			Logf(ELogVerbosity::Warning, "Skipped %i damaged line(s) of %s", Damaged, *EventsPath);
		}
	}
	const FDateTime Now = FDateTime::UtcNow();
	for (const FString& Name : VellmarkAnalytics::FindPayloadFiles(Dir))
	{
		VellmarkAnalytics::FCachedPayloadFile File;
		if (!FFileHelper::LoadFileToString(Text, FPaths::Combine(Dir, Name)) ||
		    !VellmarkAnalytics::ParsePayloadFile(Text, File))
		{
			continue;
		}
		// A payload built before sign-in has an empty user id: it waits in OtherPayloads for SetUserID.
		const FDateTime Created = File.bHasCreated ? File.Created : Now;
		if (Config.MaxPayloadAge >= 1 && (Now - Created).GetTotalDays() >= static_cast<double>(Config.MaxPayloadAge))
		{
			continue;
		}
		OtherPayloads.push_back({FGuid::NewGuid(), Created, File.UserId, File.Body});
	}
	SortPayloadsNewestFirst(OtherPayloads);
	Logf(RoutineLevel(), "Restored %i cached events and %i cached payloads", static_cast<int32>(CachedEvents.size()),
	     static_cast<int32>(OtherPayloads.size()));
}

void FVellmarkAnalyticsDataHandlerImpl::SaveAnalyticsCache(bool bEvents, bool bPayloads)
{
	std::lock_guard Lock(Mutex);
	const FString Dir = GetAnalyticsCacheDir();
	IFileManager& Files = IFileManager::Get();
	if (bEvents)
	{
		const FString Path = FPaths::Combine(Dir, VellmarkAnalytics::EventsCacheFile);
		if (!CachedEvents.empty() && Config.bFileCache)
		{
			Logf(RoutineLevel(), "Caching %i events to %s", static_cast<int32>(CachedEvents.size()), *Path);
			// Events only ever join at the end, so a file that holds the first ones needs just the new lines.
			const bool bAppend = EventsOnDisk > 0 && EventsOnDisk <= static_cast<int64>(CachedEvents.size()) &&
			                     Files.FileExists(Path);
			std::string Bytes;
			for (size_t Index = bAppend ? static_cast<size_t>(EventsOnDisk) : 0; Index < CachedEvents.size(); ++Index)
			{
				Bytes += CachedEvents[Index].ToStdString();
				Bytes += '\n';
			}
			bool bWritten = false;
			if (bAppend)
			{
				if (FILE* File = std::fopen(*Path, "ab"))
				{
					bWritten = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
					bWritten = std::fclose(File) == 0 && bWritten;
				}
			}
			else
			{
				bWritten = WriteFileAtomically(Path, Bytes);
			}
			EventsOnDisk = bWritten ? static_cast<int64>(CachedEvents.size()) : -1;
		}
		else
		{
			if (Files.FileExists(Path))
			{
				Logf(RoutineLevel(), "Deleting event cache: %s", *Path);
				Files.Delete(Path);
			}
			EventsOnDisk = 0;
		}
	}
	if (!bPayloads)
	{
		return;
	}
	TArray<FString> Stale;
	if (PayloadFilesOnDisk >= 0)
	{
		for (int64 Number = 0; Number < PayloadFilesOnDisk; ++Number)
		{
			Stale.push_back(PayloadFileName(Number));
		}
	}
	else
	{
		Stale = VellmarkAnalytics::FindPayloadFiles(Dir);
	}
	// The folder ends with files 0 to Written - 1 and no other, unless a write or a removal fails.
	bool bExact = true;
	int32 Written = 0;
	if (Config.bFileCache)
	{
		// Pointers, so a save never copies the bodies: pending ones newest first, then the others as they stand.
		TArray<const FVellmarkAnalyticsPayload*> List;
		for (const FVellmarkAnalyticsPayload& Payload : PendingPayloads)
		{
			List.push_back(&Payload);
		}
		std::stable_sort(List.begin(), List.end(), [](const FVellmarkAnalyticsPayload* X, const FVellmarkAnalyticsPayload* Y) {
			return X->Created > Y->Created;
		});
		for (const FVellmarkAnalyticsPayload& Payload : OtherPayloads)
		{
			List.push_back(&Payload);
		}
		Logf(RoutineLevel(), "Caching %i payloads to disk...", static_cast<int32>(List.size()));
		int64 Total = 0;
		int32 Index = 0;
		for (; Index < static_cast<int32>(List.size()); ++Index)
		{
			if (Config.MaxCachedPayloads >= 0 && Index >= Config.MaxCachedPayloads)
			{
				break;
			}
			const FVellmarkAnalyticsPayload& Payload = *List[Index];
			if (Config.CachedPayloadsSizeLimit > 0)
			{
				Total += Payload.UserId.NumBytes() + Payload.Body.NumBytes() + 21;
				if (Total > Config.CachedPayloadsSizeLimit)
				{
					break;
				}
			}
			const FString Name = PayloadFileName(Index);
			// Written in place: a file that fails part-way stays in the delete set below, so none is left half
			// written.
			// The layout of VellmarkAnalytics::FormatPayloadFile, written piece by piece so no copy of the body is made.
			const FString Created = Payload.Created.ToString();
			if (WriteCacheFile(FPaths::Combine(Dir, Name), {Payload.UserId.ToStdString(), "\n", Payload.Body.ToStdString(),
			                                               "\n", Created.ToStdString()}))
			{
				Stale.erase(std::remove(Stale.begin(), Stale.end(), Name), Stale.end());
			}
			else
			{
				bExact = false;
				if (std::find(Stale.begin(), Stale.end(), Name) == Stale.end())
				{
					Stale.push_back(Name);
				}
			}
		}
		Written = Index;
		Logf(RoutineLevel(), "Saved %i most recent payloads to disk", Index);
	}
	for (const FString& Name : Stale)
	{
		const FString Path = FPaths::Combine(Dir, Name);
		if (Files.FileExists(Path) && !Files.Delete(Path))
		{
			bExact = false;
		}
	}
	PayloadFilesOnDisk = bExact ? Written : -1;
}
