// The file cache on disk: restoring it at start and saving it after each change, safely beside other processes that
// use the same folder and against a process killed at any moment.
//
// - Every save runs under the folder's lock (FCacheFolderLock, taken before Mutex) and starts from what is on disk,
//   not from what this handler last wrote: a file it does not know (another process's event or payload) is kept; one
//   it knows and no longer holds (delivered, or built into a payload) goes.
// - A payload file is written whole through the durable writer (temporary, flush, rename), never rewritten in place,
//   and the files are replaced in an order that never removes the only copy of a payload still wanted: a kill between
//   two renames leaves at worst one payload twice on disk, which the next start reads once.
// - "events.cache" grows by appends while it holds just what this handler wrote; otherwise it is rewritten whole
//   through the durable writer. A line cut by a kill is skipped as damaged when read.

#include "Misc/DurableFileWriter.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "VellmarkAnalyticsDataHandlerImpl.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkCacheFolder.h"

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

	constexpr uint64 HashStart = 14695981039346656037ull;

	uint64 HashBytes(uint64 Hash, std::string_view Bytes)
	{
		for (const char C : Bytes)
		{
			Hash = (Hash ^ static_cast<unsigned char>(C)) * 1099511628211ull;
		}
		return Hash;
	}

	// The hash of a payload's file: its user id, LF, body, LF, creation time.
	uint64 PayloadHash(const FString& UserId, const FString& Body, const FString& Created)
	{
		uint64 Hash = HashBytes(HashStart, UserId.View());
		Hash = HashBytes(Hash, "\n");
		Hash = HashBytes(Hash, Body.View());
		Hash = HashBytes(Hash, "\n");
		return HashBytes(Hash, Created.View());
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

	// "<n>.payload" gives n; any other name -1.
	int64 PayloadNumber(const FString& Name)
	{
		const std::string& Text = Name.ToStdString();
		const size_t Dot = Text.find('.');
		if (Dot == 0 || Dot == std::string::npos || Dot > 9 || (Text[0] == '0' && Dot > 1) || Text.compare(Dot, std::string::npos, ".payload") != 0 ||
		    !std::all_of(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Dot),
		                 [](char C) { return C >= '0' && C <= '9'; }))
		{
			return -1;
		}
		return std::stoll(Text.substr(0, Dot));
	}

	FString PayloadFileName(int64 Number)
	{
		return FString::Printf("%lld.payload", static_cast<long long>(Number));
	}

	// Writes the pieces as one file through the durable writer.
	bool WriteWhole(const FString& Path, std::initializer_list<std::string_view> Pieces)
	{
		FDurableFileWriter Writer;
		if (!Writer.Open(Path))
		{
			return false;
		}
		for (const std::string_view Piece : Pieces)
		{
			if (!Writer.Write(Piece.data(), Piece.size()))
			{
				return false;
			}
		}
		return Writer.Commit();
	}

	// Appends bytes, checked write by write; a kill part-way leaves a cut last line that readers skip.
	bool AppendBytes(const FString& Path, const std::string& Bytes)
	{
		const int File = ::open(*Path, O_WRONLY | O_APPEND | O_CLOEXEC);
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
		int64 Size = 0;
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
		CachedEvents = VellmarkAnalytics::ParseEventsFile(Text, &Damaged);
		for (const FString& Event : CachedEvents)
		{
			KnownEvents.insert(HashBytes(HashStart, Event.View()));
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
			LastEventOnDisk = HashBytes(HashStart, CachedEvents.back().View());
		}
	}
	const FDateTime Now = FDateTime::UtcNow();
	std::set<uint64> Seen;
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
		if (!Seen.insert(HashBytes(HashStart, Text.View())).second)
		{
			continue;
		}
		KnownPayloads.insert(HashBytes(HashStart, Text.View()));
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
	if (bEvents)
	{
		SaveEventsFile(Cache.Dir(), bDropOthers || !Config.bFileCache);
	}
	if (bPayloads)
	{
		SavePayloadFiles(Cache.Dir(), bDropOthers || !Config.bFileCache);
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
			std::set<uint64> Held;
			for (const FString& Event : CachedEvents)
			{
				Held.insert(HashBytes(HashStart, Event.View()));
			}
			for (FString& Line : VellmarkAnalytics::ParseEventsFile(Text))
			{
				const uint64 Hash = HashBytes(HashStart, Line.View());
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
	const TArray<FString> NoEvents;
	const TArray<FString>& Mine = bMine ? CachedEvents : NoEvents;
	if (bMine)
	{
		Logf(RoutineLevel(), "Caching %i events to %s", static_cast<int32>(Mine.size()), *Path);
	}
	// Events only ever join at the end between two payloads, so a file that holds the first ones needs just the new
	// lines: the last one written is still in its place.
	const bool bAppend = bAsLeft && !bDropOthers && EventsOnDisk > 0 &&
	                     EventsOnDisk <= static_cast<int64>(Mine.size()) &&
	                     HashBytes(HashStart, Mine[static_cast<size_t>(EventsOnDisk - 1)].View()) == LastEventOnDisk;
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
		Bytes += Mine[Index].ToStdString();
		Bytes += '\n';
		KnownEvents.insert(HashBytes(HashStart, Mine[Index].View()));
	}
	bool bWritten = false;
	if (bAppend)
	{
		bWritten = Bytes.empty() || AppendBytes(Path, Bytes);
	}
	else
	{
		bWritten = WriteWhole(Path, {Bytes});
	}
	if (bWritten)
	{
		EventsFile = IdentityOf(Path);
		EventsOnDisk = static_cast<int64>(Mine.size());
		LastEventOnDisk = Mine.empty() ? 0 : HashBytes(HashStart, Mine.back().View());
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
			File.Size = Identity.Size;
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
				File.Hash = HashBytes(HashStart, Text.View());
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
	std::set<uint64> Held;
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
	for (const FVellmarkAnalyticsPayload* Payload : Mine)
	{
		MineHashes.push_back(PayloadHash(*Payload));
		Held.insert(MineHashes.back());
		KnownPayloads.insert(MineHashes.back());
	}
	if (Config.bFileCache)
	{
		Logf(RoutineLevel(), "Caching %i payloads to disk...", static_cast<int32>(Mine.size()));
	}
	TArray<const FFoundPayload*> Foreign;
	if (!bDropOthers)
	{
		std::set<uint64> Taken;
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
			                          : Foreign[Index - Mine.size()]->Size;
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

	// Where each content is now, so that no write or removal takes the last copy of one still wanted.
	std::set<uint64> WantedHashes;
	for (const FWanted& Entry : Wanted)
	{
		WantedHashes.insert(Entry.Hash);
	}
	std::map<uint64, TArray<FString>> Holders;
	std::map<int64, const FFoundPayload*> AtNumber;
	int64 HighestNumber = -1;
	for (const FFoundPayload& File : Found)
	{
		if (File.bValid)
		{
			Holders[File.Hash].push_back(File.Name);
		}
		if (File.Number >= 0)
		{
			AtNumber[File.Number] = &File;
			HighestNumber = std::max(HighestNumber, File.Number);
		}
	}
	std::map<int64, std::pair<uint64, bool>> Now; // number -> (hash, valid)
	for (const auto& [Number, File] : AtNumber)
	{
		Now[Number] = {File->Hash, File->bValid};
	}
	const auto Forget = [&Holders](uint64 Hash, const FString& Name)
	{
		TArray<FString>& Names = Holders[Hash];
		Names.erase(std::remove(Names.begin(), Names.end(), Name), Names.end());
	};
	// Writes the content Hash (ours from memory, another's copied from a file holding it) as file Number.
	const auto Write = [&](int64 Number, const FWanted& Entry) -> bool
	{
		const FString Name = PayloadFileName(Number);
		const FString Path = FPaths::Combine(Dir, Name);
		bool bOk = false;
		if (Entry.Mine)
		{
			const FString Created = Entry.Mine->Created.ToString();
			bOk = WriteWhole(Path, {Entry.Mine->UserId.View(), "\n", Entry.Mine->Body.View(), "\n", Created.View()});
		}
		else if (!Holders[Entry.Hash].empty())
		{
			TArray<uint8> Bytes;
			bOk = FFileHelper::LoadFileToArray(Bytes, FPaths::Combine(Dir, Holders[Entry.Hash].front())) &&
			      WriteWhole(Path, {std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size())});
		}
		if (!bOk)
		{
			return false;
		}
		const auto Old = Now.find(Number);
		if (Old != Now.end() && Old->second.second)
		{
			Forget(Old->second.first, Name);
		}
		Now[Number] = {Entry.Hash, true};
		Holders[Entry.Hash].push_back(Name);
		HighestNumber = std::max(HighestNumber, Number);
		return true;
	};
	// A file may be replaced when what it holds is damaged, not wanted, or also held by another file.
	const auto MayReplace = [&](int64 Number)
	{
		const auto Old = Now.find(Number);
		return Old == Now.end() || !Old->second.second || !WantedHashes.count(Old->second.first) ||
		       Holders[Old->second.first].size() >= 2;
	};
	std::set<int64> Left;
	for (int64 Number = 0; Number < static_cast<int64>(Wanted.size()); ++Number)
	{
		const auto Old = Now.find(Number);
		if (Old == Now.end() || !Old->second.second || Old->second.first != Wanted[static_cast<size_t>(Number)].Hash)
		{
			Left.insert(Number);
		}
	}
	while (!Left.empty())
	{
		// Highest first: adding one payload at the front moves every file one place on, and each then lands on a
		// file that has been copied already.
		auto Next = std::find_if(Left.rbegin(), Left.rend(), MayReplace);
		if (Next == Left.rend())
		{
			// Every file left holds the last copy of a payload wanted elsewhere (payloads swapped places): one of
			// them is copied past the end first.
			const int64 Number = *Left.rbegin();
			const uint64 Hash = Now[Number].first;
			if (!Write(HighestNumber + 1, FWanted{nullptr, Hash}) && !MayReplace(Number))
			{
				// Nothing can be moved safely: the rest stays as it is.
				break;
			}
			continue;
		}
		const int64 Number = *Next;
		Left.erase(Number);
		// A failed write leaves the old file, which the clean-up below keeps only as the last copy of a payload.
		Write(Number, Wanted[static_cast<size_t>(Number)]);
	}

	// What no longer belongs: files past the end, other names, damaged ones and those of payloads that went.
	for (const FFoundPayload& File : Found)
	{
		const bool bPlace = File.Number >= 0 && File.Number < static_cast<int64>(Wanted.size());
		if (bPlace)
		{
			continue;
		}
		const bool bLastCopy = File.bValid && WantedHashes.count(File.Hash) && Holders[File.Hash].size() < 2;
		if (!bLastCopy && VellmarkAnalytics::RemoveCacheFile(FPaths::Combine(Dir, File.Name)) && File.bValid)
		{
			Forget(File.Hash, File.Name);
		}
	}
	// Copies made past the end of the files found.
	for (int64 Number = static_cast<int64>(Wanted.size()); Number <= HighestNumber; ++Number)
	{
		const auto At = Now.find(Number);
		const FString Name = PayloadFileName(Number);
		if (At == Now.end() || AtNumber.count(Number))
		{
			continue;
		}
		if (!(WantedHashes.count(At->second.first) && Holders[At->second.first].size() < 2) &&
		    VellmarkAnalytics::RemoveCacheFile(FPaths::Combine(Dir, Name)))
		{
			Forget(At->second.first, Name);
		}
	}
	// A place whose write failed keeps its old file only when that is the last copy of a payload still wanted.
	for (int64 Number = 0; Number < static_cast<int64>(Wanted.size()); ++Number)
	{
		const auto At = Now.find(Number);
		if (At == Now.end() || (At->second.second && At->second.first == Wanted[static_cast<size_t>(Number)].Hash))
		{
			continue;
		}
		const bool bLastCopy = At->second.second && WantedHashes.count(At->second.first) && Holders[At->second.first].size() < 2;
		if (!bLastCopy && VellmarkAnalytics::RemoveCacheFile(FPaths::Combine(Dir, PayloadFileName(Number))) && At->second.second)
		{
			Forget(At->second.first, PayloadFileName(Number));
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
	std::map<int64, FCachedPayloadState> Left2;
	for (const auto& [Hash, Names] : Holders)
	{
		if (Names.empty())
		{
			continue;
		}
		PayloadsOnDisk.insert(Hash);
		for (const FString& Name : Names)
		{
			const int64 Number = PayloadNumber(Name);
			if (Number >= 0)
			{
				Left2[Number] = {IdentityOf(FPaths::Combine(Dir, Name)), Hash, true, CreatedOf[Hash]};
			}
		}
	}
	PayloadFiles = std::move(Left2);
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

bool FVellmarkAnalyticsDataHandlerImpl::IsPayloadOnDisk(const FGuid& Id) const
{
	std::lock_guard Lock(Mutex);
	for (const TArray<FVellmarkAnalyticsPayload>* List : {&PendingPayloads, &OtherPayloads})
	{
		for (const FVellmarkAnalyticsPayload& Payload : *List)
		{
			if (Payload.Id == Id)
			{
				return PayloadsOnDisk.count(PayloadHash(Payload)) != 0;
			}
		}
	}
	return false;
}
