// The file cache on disk: restoring it at start and saving it after each change, safely beside other processes that
// use the same folder and against a process killed at any moment.
//
// - Every save runs under the folder's lock (FFolderLock, taken before Mutex) and starts from what is on disk,
//   not from what this handler last wrote: a file it does not know (another process's event or payload) is kept; one
//   it knows and no longer holds (delivered, or built into a payload) goes.
// - A payload file is written whole through the durable writer (temporary, flush, rename), never rewritten in place.
//   A payload already on disk that changes its number (a new one at 0 moves every other on by one) is moved by
//   rename, highest number first, so each lands on a free name; the folder is flushed once after the moves and before
//   the new file is committed over a name a moved file left. Saving the k-th waiting payload thus flushes the disk a
//   fixed number of times whatever k. No rename, write or removal takes the last copy of a payload still wanted: a
//   kill part-way leaves every payload in some file, at worst with a gap in the numbers or one payload in two files,
//   which the next start reads once.
// - "events.cache" starts and grows by appends while it holds just what this handler wrote; otherwise it is rewritten
//   whole through the durable writer. A line cut by a kill is skipped as damaged when read.

#include "Misc/DurableFileWriter.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "VellmarkAnalyticsDataHandlerImpl.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkCacheFolder.h"
#include "VellmarkContentHash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

namespace
{
	// At most this many payload files of a folder are looked at in one save; the rest wait for a later one.
	constexpr size_t MaxPayloadFilesLookedAt = 4096;

	using VellmarkAnalytics::FContentHash;
	using VellmarkAnalytics::HashText;

	// The hash of a payload's file: its user id, LF, body, LF, creation time.
	uint64 PayloadHash(const FString& UserId, const FString& Body, const FString& Created)
	{
		return FContentHash().Add(UserId.View()).Add("\n").Add(Body.View()).Add("\n").Add(Created.View()).Finish();
	}

	uint64 PayloadHash(const FVellmarkAnalyticsPayload& Payload)
	{
		return PayloadHash(Payload.UserId, Payload.Body, Payload.Created.ToString());
	}

	FCacheFileIdentity IdentityOf(const FString& Path)
	{
		struct stat Info;
		if (::stat(*Path, &Info) != 0 || !S_ISREG(Info.st_mode))
		{
			return FCacheFileIdentity();
		}
		return {static_cast<uint64>(Info.st_ino), static_cast<int64>(Info.st_size),
		        static_cast<int64>(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec};
	}

	// "<n>.payload" gives n; any other name -1. Asked of every name several times a save, so it parses in place.
	int64 PayloadNumber(std::string_view Text)
	{
		const size_t Dot = Text.find('.');
		if (Dot == 0 || Dot == std::string_view::npos || Dot > 9 || (Text[0] == '0' && Dot > 1) ||
		    Text.substr(Dot) != ".payload")
		{
			return -1;
		}
		int64 Number = 0;
		for (const char C : Text.substr(0, Dot))
		{
			if (C < '0' || C > '9')
			{
				return -1;
			}
			Number = Number * 10 + (C - '0');
		}
		return Number;
	}
	int64 PayloadNumber(const FString& Name)
	{
		return PayloadNumber(Name.View());
	}

	FString PayloadFileName(int64 Number)
	{
		return FString(std::to_string(Number) + ".payload");
	}

	// Writes the pieces as one file through the durable writer.
	bool WriteWhole(const FString& Path, std::initializer_list<std::string_view> Pieces)
	{
		FDurableFileWriter Writer;
		return Writer.Open(Path) && Writer.Write(Pieces) && Writer.Commit();
	}

	// Appends bytes, checked write by write, to the file or to a new one (bCreate: the file must not exist); a kill
	// part-way leaves a cut last line that readers skip.
	bool AppendBytes(const FString& Path, const std::string& Bytes, bool bCreate = false)
	{
		const int File = ::open(*Path, O_WRONLY | O_APPEND | O_CLOEXEC | (bCreate ? O_CREAT | O_EXCL : 0), 0644);
		if (File < 0)
		{
			return false;
		}
		bool bOk = true;
		for (size_t Done = 0; bOk && Done < Bytes.size();)
		{
			const ssize_t Written = ::write(File, Bytes.data() + Done, Bytes.size() - Done);
			if (Written < 0 && errno == EINTR)
			{
				continue;
			}
			bOk = Written > 0;
			Done += bOk ? static_cast<size_t>(Written) : 0;
		}
		return ::close(File) == 0 && bOk;
	}

	// One payload file as found in a save.
	struct FFoundPayload
	{
		FString Name;
		int64 Number = -1;
		uint64 Hash = 0;
		bool bValid = false;
		FDateTime Created;
		FCacheFileIdentity Identity;
	};

	// What one file of the folder holds as a save goes.
	struct FHeldFile
	{
		uint64 Hash = 0;
		bool bValid = false;
		FCacheFileIdentity Identity;
	};

	// What a save wants at one position: one of this handler's payloads, or a file of another process.
	struct FWanted
	{
		const FVellmarkAnalyticsPayload* Mine = nullptr;
		uint64 Hash = 0;
	};
} // namespace

FVellmarkAnalyticsDataHandlerImpl::FCacheLock::FCacheLock(FVellmarkAnalyticsDataHandlerImpl& Handler)
    : Lock(Handler.Mutex, std::defer_lock)
{
	for (;;)
	{
		{
			std::lock_guard Guard(Handler.Mutex);
			Folder = Handler.GetAnalyticsCacheDir();
		}
		FolderLock.emplace(Folder);
		Lock.lock();
		// Initialize may have moved the cache while this thread waited for the folder.
		if (Handler.GetAnalyticsCacheDir() == Folder)
		{
			return;
		}
		Lock.unlock();
		FolderLock.reset();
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

void FVellmarkAnalyticsDataHandlerImpl::ForgetCacheFiles()
{
	EventsFile = FCacheFileIdentity();
	EventsOnDisk = -1;
	LastEventOnDisk = 0;
	ForeignEventLines.clear();
	PayloadFiles.clear();
	KnownPayloads.clear();
	KnownEvents.clear();
	PayloadsOnDisk.clear();
	PayloadHashes.clear();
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
	const FCacheLock Cache(*this);
	CachedEvents.clear();
	ReleasePayloads(OtherPayloads);
	ReleasePayloads(PendingPayloads);
	ForgetCacheFiles();
	if (bResetCache || !Config.bFileCache)
	{
		bResetCache = false;
		SaveCacheFiles(true, true, true);
		return;
	}
	const FString& Dir = Cache.Dir();
	const FString EventsPath = FPaths::Combine(Dir, VellmarkAnalytics::EventsCacheFile);
	FString Text;
	if (IFileManager::Get().FileExists(EventsPath) && FFileHelper::LoadFileToString(Text, EventsPath))
	{
		int32 Damaged = 0;
		for (const FString& Event : VellmarkAnalytics::ParseEventsFile(Text, &Damaged))
		{
			CachedEvents.push_back(Event.View());
			KnownEvents.insert(HashText(Event.View()));
		}
		if (Damaged > 0)
		{
			// The next save writes the file whole (its identity is unknown), without them.
			Logf(ELogVerbosity::Warning, "Skipped %i damaged line(s) of %s", Damaged, *EventsPath);
		}
		else if (!CachedEvents.empty())
		{
			EventsFile = IdentityOf(EventsPath);
			EventsOnDisk = static_cast<int64>(CachedEvents.size());
			LastEventOnDisk = HashText(CachedEvents.back());
		}
	}
	const FDateTime Now = FDateTime::UtcNow();
	FContentHashSet Seen;
	TArray<FString> Names = VellmarkAnalytics::FindPayloadFiles(Dir);
	if (Names.size() > MaxPayloadFilesLookedAt)
	{
		Names.resize(MaxPayloadFilesLookedAt);
	}
	for (const FString& Name : Names)
	{
		VellmarkAnalytics::FCachedPayloadFile File;
		if (!FFileHelper::LoadFileToString(Text, FPaths::Combine(Dir, Name)) ||
		    !VellmarkAnalytics::ParsePayloadFile(Text, File))
		{
			continue;
		}
		// A save killed between two renames may leave one payload in two files: it is one payload.
		const uint64 FileHash = HashText(Text.View());
		if (!Seen.insert(FileHash).second)
		{
			continue;
		}
		KnownPayloads.insert(FileHash);
		// A payload built before sign-in has an empty user id: it waits in OtherPayloads for SetUserID.
		const FDateTime Created = File.bHasCreated ? File.Created : Now;
		if (Config.MaxPayloadAge >= 1 && (Now - Created).GetTotalDays() >= static_cast<double>(Config.MaxPayloadAge))
		{
			continue;
		}
		OtherPayloads.push_back({FGuid::NewGuid(), Created, File.UserId, File.Body});
		KnownPayloads.insert(PayloadHash(OtherPayloads.back()));
	}
	SortPayloadsNewestFirst(OtherPayloads);
	Logf(RoutineLevel(), "Restored %i cached events and %i cached payloads", static_cast<int32>(CachedEvents.size()),
	     static_cast<int32>(OtherPayloads.size()));
}

void FVellmarkAnalyticsDataHandlerImpl::SaveAnalyticsCache(bool bEvents, bool bPayloads)
{
	SaveCacheFiles(bEvents, bPayloads, false);
}

void FVellmarkAnalyticsDataHandlerImpl::SaveCacheFiles(bool bEvents, bool bPayloads, bool bDropOthers)
{
	const FCacheLock Cache(*this);
	// Payloads first: events built into a payload leave "events.cache" only once that payload is on disk, so a kill
	// between the two leaves them in both (sent twice), never in neither.
	if (bPayloads)
	{
		SavePayloadFiles(Cache.Dir(), bDropOthers || !Config.bFileCache);
	}
	if (bEvents)
	{
		SaveEventsFile(Cache.Dir(), bDropOthers || !Config.bFileCache);
	}
}

void FVellmarkAnalyticsDataHandlerImpl::SaveEventsFile(const FString& Dir, bool bDropOthers)
{
	const FString Path = FPaths::Combine(Dir, VellmarkAnalytics::EventsCacheFile);
	const bool bMine = Config.bFileCache && !CachedEvents.empty();
	const FCacheFileIdentity Found = IdentityOf(Path);
	// The file is as this handler left it: its other lines are ForeignEventLines, then EventsOnDisk of ours.
	const bool bAsLeft = Found.IsFile() && Found == EventsFile && EventsOnDisk >= 0;
	if (!bAsLeft)
	{
		ForeignEventLines.clear();
		FString Text;
		if (!bDropOthers && Found.IsFile() && FFileHelper::LoadFileToString(Text, Path))
		{
			FContentHashSet Held;
			for (size_t Index = 0; Index < CachedEvents.size(); ++Index)
			{
				Held.insert(HashText(CachedEvents[Index]));
			}
			for (FString& Line : VellmarkAnalytics::ParseEventsFile(Text))
			{
				const uint64 Hash = HashText(Line.View());
				// Ours are written from memory below; one we knew and no longer hold went into a payload.
				if (!Held.count(Hash) && !KnownEvents.count(Hash))
				{
					ForeignEventLines.push_back(std::move(Line));
				}
			}
		}
	}
	else if (bDropOthers)
	{
		ForeignEventLines.clear();
	}
	if (!bMine && ForeignEventLines.empty())
	{
		if (Found.IsFile())
		{
			Logf(RoutineLevel(), "Deleting event cache: %s", *Path);
			VellmarkAnalytics::RemoveCacheFile(Path);
		}
		EventsFile = FCacheFileIdentity();
		EventsOnDisk = 0;
		return;
	}
	const FCachedEventTexts NoEvents;
	const FCachedEventTexts& Mine = bMine ? CachedEvents : NoEvents;
	if (bMine)
	{
		Logf(RoutineLevel(), "Caching %i events to %s", static_cast<int32>(Mine.size()), *Path);
	}
	// Events only ever join at the end between two payloads, so a file that holds the first ones needs just the new
	// lines: the last one written is still in its place.
	const bool bAppend = bAsLeft && !bDropOthers && EventsOnDisk > 0 &&
	                     EventsOnDisk <= static_cast<int64>(Mine.size()) &&
	                     HashText(Mine[static_cast<size_t>(EventsOnDisk - 1)]) == LastEventOnDisk;
	std::string Bytes;
	if (!bAppend)
	{
		for (const FString& Line : ForeignEventLines)
		{
			Bytes += Line.ToStdString();
			Bytes += '\n';
		}
	}
	for (size_t Index = bAppend ? static_cast<size_t>(EventsOnDisk) : 0; Index < Mine.size(); ++Index)
	{
		Bytes += Mine[Index];
		Bytes += '\n';
		KnownEvents.insert(HashText(Mine[Index]));
	}
	bool bWritten = false;
	if (bAppend)
	{
		bWritten = Bytes.empty() || AppendBytes(Path, Bytes);
	}
	else if (!Found.IsFile() && ForeignEventLines.empty() && AppendBytes(Path, Bytes, true))
	{
		// No file yet: it starts as the appends that follow go on, flushed no more than they are. The durable writer
		// replaces a file whose lines must not all stay, or a name that is not a plain new file (a link, say).
		bWritten = true;
	}
	else
	{
		bWritten = WriteWhole(Path, {Bytes});
	}
	if (bWritten)
	{
		EventsFile = IdentityOf(Path);
		EventsOnDisk = static_cast<int64>(Mine.size());
		LastEventOnDisk = Mine.empty() ? 0 : HashText(Mine.back());
	}
	else
	{
		EventsFile = FCacheFileIdentity();
		EventsOnDisk = -1;
	}
}

void FVellmarkAnalyticsDataHandlerImpl::SavePayloadFiles(const FString& Dir, bool bDropOthers)
{
	// What is on disk now: a numbered file this handler saw unchanged is not read again.
	TArray<FFoundPayload> Found;
	{
		TArray<FString> Names;
		IFileManager::Get().FindFiles(Names, Dir, "payload");
		if (Names.size() > MaxPayloadFilesLookedAt)
		{
			Names.resize(MaxPayloadFilesLookedAt);
		}
		std::map<int64, FCachedPayloadState> Seen;
		for (const FString& Name : Names)
		{
			FFoundPayload File;
			File.Name = Name;
			File.Number = PayloadNumber(Name);
			const FString Path = FPaths::Combine(Dir, Name);
			const FCacheFileIdentity Identity = IdentityOf(Path);
			if (!Identity.IsFile())
			{
				continue;
			}
			File.Identity = Identity;
			const auto Known = File.Number >= 0 ? PayloadFiles.find(File.Number) : PayloadFiles.end();
			if (Known != PayloadFiles.end() && Known->second.Identity == Identity)
			{
				File.Hash = Known->second.Hash;
				File.bValid = Known->second.bValid;
				File.Created = Known->second.Created;
			}
			else
			{
				FString Text;
				VellmarkAnalytics::FCachedPayloadFile Parsed;
				File.bValid = FFileHelper::LoadFileToString(Text, Path) && VellmarkAnalytics::ParsePayloadFile(Text, Parsed);
				File.Hash = HashText(Text.View());
				File.Created = Parsed.bHasCreated ? Parsed.Created : FDateTime();
			}
			if (File.Number >= 0)
			{
				Seen[File.Number] = {Identity, File.Hash, File.bValid, File.Created};
			}
			Found.push_back(std::move(File));
		}
		PayloadFiles = std::move(Seen);
	}

	// What the cache should hold, in its order: ours (pending newest first, then the others as they stand), then
	// other processes' files newest first; the limits count over all of it.
	TArray<FWanted> Wanted;
	FContentHashSet Held;
	TArray<const FVellmarkAnalyticsPayload*> Mine;
	for (const FVellmarkAnalyticsPayload& Payload : PendingPayloads)
	{
		Mine.push_back(&Payload);
	}
	std::stable_sort(Mine.begin(), Mine.end(), [](const FVellmarkAnalyticsPayload* X, const FVellmarkAnalyticsPayload* Y) {
		return X->Created > Y->Created;
	});
	for (const FVellmarkAnalyticsPayload& Payload : OtherPayloads)
	{
		Mine.push_back(&Payload);
	}
	TArray<uint64> MineHashes;
	std::map<FGuid, FPayloadHashMemo> Hashes;
	for (const FVellmarkAnalyticsPayload* Payload : Mine)
	{
		MineHashes.push_back(HashOfPayload(*Payload));
		Held.insert(MineHashes.back());
		KnownPayloads.insert(MineHashes.back());
		Hashes[Payload->Id] = {Payload->UserId.ToStdString(), Payload->Created, Payload->Body.ToStdString().size(),
		                       MineHashes.back()};
	}
	PayloadHashes = std::move(Hashes);
	if (Config.bFileCache)
	{
		Logf(RoutineLevel(), "Caching %i payloads to disk...", static_cast<int32>(Mine.size()));
	}
	TArray<const FFoundPayload*> Foreign;
	if (!bDropOthers)
	{
		FContentHashSet Taken;
		for (const FFoundPayload& File : Found)
		{
			if (File.bValid && !Held.count(File.Hash) && !KnownPayloads.count(File.Hash) && Taken.insert(File.Hash).second)
			{
				Foreign.push_back(&File);
			}
		}
		std::stable_sort(Foreign.begin(), Foreign.end(),
		                 [](const FFoundPayload* X, const FFoundPayload* Y) { return X->Created > Y->Created; });
	}
	int32 MineKept = 0;
	if (Config.bFileCache)
	{
		int64 Total = 0;
		const size_t Count = Mine.size() + Foreign.size();
		for (size_t Index = 0; Index < Count; ++Index)
		{
			if (Config.MaxCachedPayloads >= 0 && static_cast<int64>(Index) >= Config.MaxCachedPayloads)
			{
				break;
			}
			const bool bMine = Index < Mine.size();
			const int64 Bytes = bMine ? Mine[Index]->UserId.NumBytes() + Mine[Index]->Body.NumBytes() + 21
			                          : Foreign[Index - Mine.size()]->Identity.Size;
			if (Config.CachedPayloadsSizeLimit > 0)
			{
				Total += Bytes;
				if (Total > Config.CachedPayloadsSizeLimit)
				{
					break;
				}
			}
			Wanted.push_back(bMine ? FWanted{Mine[Index], MineHashes[Index]} : FWanted{nullptr, Foreign[Index - Mine.size()]->Hash});
			MineKept += bMine ? 1 : 0;
		}
	}

	// What each file holds now, and which files hold each content, so that no move, write or removal takes the last
	// copy of a payload still wanted.
	const int64 Places = static_cast<int64>(Wanted.size());
	FContentHashSet WantedHashes;
	for (const FWanted& Entry : Wanted)
	{
		WantedHashes.insert(Entry.Hash);
	}
	std::map<std::string, FHeldFile> Files;
	std::map<uint64, TArray<std::string>> Holders;
	int64 HighestNumber = -1;
	const auto Forget = [&](const std::string& Name)
	{
		const auto It = Files.find(Name);
		if (It == Files.end())
		{
			return;
		}
		if (It->second.bValid)
		{
			TArray<std::string>& Names = Holders[It->second.Hash];
			Names.erase(std::remove(Names.begin(), Names.end(), Name), Names.end());
		}
		Files.erase(It);
	};
	const auto Note = [&](const std::string& Name, const FHeldFile& Held)
	{
		Forget(Name);
		Files[Name] = Held;
		if (Held.bValid)
		{
			Holders[Held.Hash].push_back(Name);
		}
		HighestNumber = std::max(HighestNumber, PayloadNumber(std::string_view(Name)));
	};
	for (const FFoundPayload& File : Found)
	{
		Note(File.Name.ToStdString(), {File.Hash, File.bValid, File.Identity});
	}
	const auto NameAt = [](int64 Number) { return PayloadFileName(Number).ToStdString(); };
	const auto PathOf = [&Dir](const std::string& Name) { return FPaths::Combine(Dir, FString(Name)); };
	// The file at its place holds what the place wants.
	const auto InPlace = [&](const std::string& Name)
	{
		const int64 Number = PayloadNumber(std::string_view(Name));
		const auto It = Files.find(Name);
		return Number >= 0 && Number < Places && It != Files.end() && It->second.bValid &&
		       It->second.Hash == Wanted[static_cast<size_t>(Number)].Hash;
	};
	// A name may be written over or removed when what it holds is damaged, not wanted, or also held by another file.
	const auto MayReplace = [&](const std::string& Name)
	{
		const auto It = Files.find(Name);
		return It == Files.end() || !It->second.bValid || !WantedHashes.count(It->second.Hash) ||
		       Holders[It->second.Hash].size() >= 2;
	};
	// Renames taken since the folder was last flushed.
	bool bMovedUnsynced = false;
	const auto Move = [&](const std::string& From, const std::string& To)
	{
		if (!VellmarkAnalytics::RenameCacheFile(PathOf(From), PathOf(To)))
		{
			return false;
		}
		const FHeldFile Held = Files[From];
		Forget(From);
		Note(To, Held);
		bMovedUnsynced = true;
		return true;
	};
	// Before a file is committed over a name: the moves that freed it must be on disk first, or a power loss could
	// bring the moved file back under that name and the commit would replace it.
	bool bFolderSynced = true;
	const auto SyncMoves = [&]
	{
		if (bMovedUnsynced)
		{
			FString Error;
			bFolderSynced = VellmarkAnalytics::SyncCacheFolder(Dir, &Error);
			if (!bFolderSynced)
			{
				Logf(ELogVerbosity::Warning, "The moved payload files may not be on disk: %s", *Error);
			}
			bMovedUnsynced = false;
		}
		return bFolderSynced;
	};
	// Writes what place Number wants (ours from memory, another's copied from a file holding it) through the durable
	// writer.
	const auto WriteAt = [&](int64 Number)
	{
		const FWanted& Entry = Wanted[static_cast<size_t>(Number)];
		const std::string Name = NameAt(Number);
		// The name may hold the last copy of a payload by now (its other copy was moved over): that one moves on.
		if (!MayReplace(Name) && !Move(Name, NameAt(HighestNumber + 1)))
		{
			return false;
		}
		if (!SyncMoves())
		{
			return false;
		}
		const FString Path = PathOf(Name);
		bool bOk = false;
		if (Entry.Mine)
		{
			const FString Created = Entry.Mine->Created.ToString();
			bOk = WriteWhole(Path, {Entry.Mine->UserId.View(), "\n", Entry.Mine->Body.View(), "\n", Created.View()});
		}
		else if (!Holders[Entry.Hash].empty())
		{
			TArray<uint8> Bytes;
			bOk = FFileHelper::LoadFileToArray(Bytes, PathOf(Holders[Entry.Hash].front())) &&
			      WriteWhole(Path, {std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size())});
		}
		if (bOk)
		{
			Note(Name, {Entry.Hash, true, IdentityOf(Path)});
		}
		return bOk;
	};

	// The places whose file does not hold what they want: each takes a file that already holds it by rename, highest
	// place first (adding one payload at the front moves every file one place on, each onto the name the one above it
	// has just left); only a payload on no file is written.
	std::set<int64> Left;
	for (int64 Number = 0; Number < Places; ++Number)
	{
		if (!InPlace(NameAt(Number)))
		{
			Left.insert(Number);
		}
	}
	TArray<int64> ToWrite;
	while (!Left.empty())
	{
		bool bTaken = false;
		for (auto It = Left.rbegin(); It != Left.rend(); ++It)
		{
			const int64 Number = *It;
			const std::string Name = NameAt(Number);
			if (!MayReplace(Name))
			{
				continue;
			}
			std::string From;
			for (const std::string& Holder : Holders[Wanted[static_cast<size_t>(Number)].Hash])
			{
				if (!InPlace(Holder))
				{
					From = Holder;
					break;
				}
			}
			if (From.empty() || !Move(From, Name))
			{
				ToWrite.push_back(Number);
			}
			Left.erase(Number);
			bTaken = true;
			break;
		}
		if (!bTaken)
		{
			// Every place left holds the last copy of a payload wanted at another (payloads swapped places): one of
			// them moves past the end first.
			const int64 Number = *Left.rbegin();
			if (!Move(NameAt(Number), NameAt(HighestNumber + 1)))
			{
				// Nothing can be moved safely: the rest stays as it is.
				break;
			}
		}
	}
	for (const int64 Number : ToWrite)
	{
		// A failed write leaves the old file, which the clean-up below keeps only as the last copy of a payload.
		WriteAt(Number);
	}
	SyncMoves();

	// What no longer belongs: files past the end, other names, damaged ones and those of payloads that went; the last
	// copy of a payload still wanted stays wherever it is.
	TArray<std::string> Names;
	for (const auto& [Name, Held] : Files)
	{
		Names.push_back(Name);
	}
	for (const std::string& Name : Names)
	{
		if (!InPlace(Name) && MayReplace(Name) && VellmarkAnalytics::RemoveCacheFile(PathOf(Name)))
		{
			Forget(Name);
		}
	}

	// What the next save starts from.
	std::map<uint64, FDateTime> CreatedOf;
	for (const FFoundPayload& File : Found)
	{
		CreatedOf[File.Hash] = File.Created;
	}
	for (size_t Index = 0; Index < Mine.size(); ++Index)
	{
		CreatedOf[MineHashes[Index]] = Mine[Index]->Created;
	}
	PayloadsOnDisk.clear();
	std::map<int64, FCachedPayloadState> Kept;
	for (const auto& [Hash, Holding] : Holders)
	{
		if (Holding.empty())
		{
			continue;
		}
		PayloadsOnDisk.insert(Hash);
		for (const std::string& Name : Holding)
		{
			const int64 Number = PayloadNumber(std::string_view(Name));
			if (Number >= 0)
			{
				// A rename keeps the file's inode, size and time, so a moved file is known at its new number.
				Kept[Number] = {Files[Name].Identity, Hash, true, CreatedOf[Hash]};
			}
		}
	}
	PayloadFiles = std::move(Kept);
	if (Config.bFileCache)
	{
		int32 Saved = 0;
		for (size_t Index = 0; Index < static_cast<size_t>(MineKept); ++Index)
		{
			Saved += PayloadsOnDisk.count(Wanted[Index].Hash) ? 1 : 0;
		}
		Logf(RoutineLevel(), "Saved %i most recent payloads to disk", Saved);
	}
}

uint64 FVellmarkAnalyticsDataHandlerImpl::HashOfPayload(const FVellmarkAnalyticsPayload& Payload) const
{
	const auto Known = PayloadHashes.find(Payload.Id);
	if (Known != PayloadHashes.end() && Known->second.Created == Payload.Created &&
	    Known->second.BodyBytes == Payload.Body.ToStdString().size() && Known->second.UserId == Payload.UserId.ToStdString())
	{
		return Known->second.Hash;
	}
	return PayloadHash(Payload);
}

bool FVellmarkAnalyticsDataHandlerImpl::IsPayloadOnDisk(const FGuid& Id) const
{
	std::lock_guard Lock(Mutex);
	for (const TArray<FVellmarkAnalyticsPayload>* List : {&PendingPayloads, &OtherPayloads})
	{
		for (const FVellmarkAnalyticsPayload& Payload : *List)
		{
			if (Payload.Id == Id)
			{
				return PayloadsOnDisk.count(HashOfPayload(Payload)) != 0;
			}
		}
	}
	return false;
}
