/*
 * Runs the local disk side of the Game Center plugin as background jobs: loading, writing and
 * deleting savegames, reading and writing settings files, and publishing bundled documents. A job
 * is allocated with new, does its work in Run, sends a result through Report and then deletes
 * itself. The sink that receives results is held weakly, so a job may outlive it. Settings jobs
 * for the same folder also take a ticket at construction and run in ticket order, while savegame
 * jobs have no such queue here. Load jobs first move files from the old folder layout to the
 * current one, so migration comes before reading.
 */
#include "GameCenterLocalStore.h"

#include "AppleSDKUtils.h"
#include "SavegameContainer.h"

#include "Misc/Base64.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"
#include "Misc/App.h"

#include <algorithm>
#include <condition_variable>
#include <limits>

// Gate for paths built from a caller's or a config file's text: publishing and clean-up both ask
// it before they write or delete. A new job that takes a path from such a source needs the same
// check before it touches the disk.
bool StaysInAppStorage(const FString& Path)
{
	return FPaths::IsUnderDirectory(Path, FPaths::UserDir());
}

namespace
{
	constexpr int32 LogInfo = 0;
	constexpr int32 LogError = 2;

	// These codes go out with a result so that the receiver knows which structure the text holds.
	// KindLocalSavesWritten belongs to the batch job FSaveLocalSavesWork, KindSaved to the single
	// write of FWriteSaveWork.
	constexpr int32 KindLocalSavegamesLoaded = 2;
	constexpr int32 KindLocalSavesWritten = 4;
	constexpr int32 KindSaved = 5;
	constexpr int32 KindLocalSettingsLoaded = 14;
	constexpr int32 KindLocalSettingsSaved = 16;
	constexpr int32 KindDocumentPublished = 18;

	// Takes the place of a user key for saves without an owner. It goes through the same encoding
	// as a real key in GetUserSaveDir, so unclaimed saves get a folder of their own beside the
	// users' folders.
	const char* const UnclaimedKey = "Unclaimed";
	const char* const SettingsExtension = ".settings";

	// Base folder + relative part as plain text; an empty base leaves the relative part alone.
	FString JoinPlain(const FString& Base, const FString& Relative)
	{
		// No separator is added, so a non-empty base must end in "/" itself: "/a/" and "b" give
		// "/a/b", but "/a" and "b" would give "/ab".
		return Base.IsEmpty() ? Relative : Base + Relative;
	}

	FString SaveFilePath(const FString& UserKey, const FGameCenterSavegame& Savegame)
	{
		// The file name comes from the UUID alone, so writing a save again under the same key
		// targets the same file. The same UUID under another key is a separate file, which is how
		// an unclaimed copy and an owned copy can exist together.
		return GetUserSaveDir(UserKey, false) + Savegame.UUID + ".save";
	}

	FString LowerAscii(const FString& Text)
	{
		std::string Out = Text.ToStdString();
		for (char& C : Out)
		{
			C = StringCase::ToLowerAscii(C);
		}
		return FString(std::move(Out));
	}

	// Serial turns of the settings jobs, one line per folder: a job takes a ticket when it is made and runs when
	// every earlier ticket of its folder is done.
	class FSettingsTurns
	{
	public:
		static FSettingsTurns& Get()
		{
			// A function-local static is initialised once even when several threads arrive
			// together, so all settings jobs share one set of lines.
			static FSettingsTurns Instance;
			return Instance;
		}

		uint64 Take(const FString& Folder)
		{
			std::lock_guard Lock(Mutex);
			// operator[] creates the line on first use with both counters at 0, so the first
			// ticket of a folder is 0 and is served at once.
			return Lines[Folder.ToStdString()].NextTicket++;
		}

		// Blocks the calling thread until the ticket's turn. It relies on every earlier ticket of
		// the folder reaching Finish; one that never did would hold up all later ones.
		void WaitFor(const FString& Folder, uint64 Ticket)
		{
			std::unique_lock Lock(Mutex);
			// The predicate is checked before sleeping and after each wake, so a Finish that came
			// earlier is not missed and a spurious wake does no harm.
			Changed.wait(Lock, [&] { return Lines[Folder.ToStdString()].Serving == Ticket; });
		}

		// The ticket is done, run or not: later ones may go.
		void Finish(const FString& Folder, uint64 Ticket)
		{
			{
				std::lock_guard Lock(Mutex);
				FLine& Line = Lines[Folder.ToStdString()];
				Line.Done.insert(Ticket);
				// Tickets may finish out of order, so finished ones are parked in Done until
				// Serving reaches them. With Serving at 0, finishing ticket 1 leaves Serving at 0;
				// finishing ticket 0 then moves it to 1 and on to 2, and ticket 2 may run.
				while (Line.Done.erase(Line.Serving) > 0)
				{
					++Line.Serving;
				}
			}
			// One condition variable serves all folders, so every waiter has to be woken:
			// notify_one could pick a job of another folder, which would go back to sleep while
			// the right one stays asleep.
			Changed.notify_all();
		}

	private:
		struct FLine
		{
			uint64 NextTicket = 0;
			uint64 Serving = 0;
			std::set<uint64> Done;
		};
		std::mutex Mutex;
		std::condition_variable Changed;
		// Byte-exact folder texts: two spellings of a folder are two folders on a case-sensitive volume.
		std::map<std::string, FLine> Lines;
	};
}

// ---- The result road ----------------------------------------------------------------------------------------------

FGameCenterResultCallback GGameCenterResultCallback;

void FGameCenterCallbackSink::Bind(FGameCenterResultFunction InDelegate)
{
	std::lock_guard Lock(Mutex);
	Delegate = std::move(InDelegate);
}

// Results that arrive afterwards are dropped in Execute. A call that has already copied the
// delegate still goes through, because Unbind does not wait for it.
void FGameCenterCallbackSink::Unbind()
{
	std::lock_guard Lock(Mutex);
	Delegate = nullptr;
}

void FGameCenterCallbackSink::Execute(int32 Code, const FString& Text) const
{
	// The delegate is copied under the lock and called after the lock is released. The callback
	// can thus bind or unbind without blocking on this mutex, and a slow callback does not hold up
	// other threads.
	FGameCenterResultFunction Bound;
	{
		std::lock_guard Lock(Mutex);
		Bound = Delegate;
	}
	if (Bound)
	{
		Bound(Code, Text);
	}
}

void FGameCenterResultCallback::Set(FGameCenterResultFunction InCallback)
{
	std::lock_guard Lock(Mutex);
	Callback = std::move(InCallback);
}

void FGameCenterResultCallback::Reset()
{
	Set(nullptr);
}

bool FGameCenterResultCallback::IsSet() const
{
	std::lock_guard Lock(Mutex);
	return static_cast<bool>(Callback);
}

// Follows the same copy-then-call pattern as the sink, and returns false when no callback was set
// at the moment of the copy. True means the callback was called, not that it accepted the result.
bool FGameCenterResultCallback::Call(int32 Code, const FString& Text) const
{
	FGameCenterResultFunction Current;
	{
		std::lock_guard Lock(Mutex);
		Current = Callback;
	}
	if (!Current)
	{
		return false;
	}
	Current(Code, Text);
	return true;
}

void ReportGameCenterResult(int32 Code, const FString& Text)
{
	// The return value is ignored, so a result with no callback set is dropped without a trace.
	GGameCenterResultCallback.Call(Code, Text);
}

// ---- Jobs ---------------------------------------------------------------------------------------------------------

FGameCenterWork::FGameCenterWork(const FGameCenterCallbackSinkRef& InSink)
    : Sink(InSink)
{
}

// The job owns itself: it must come from new, and nobody may touch it once this returns.
void FGameCenterWork::DoThreadedWork()
{
	Run();
	delete this;
}

// An abandoned job still does its work instead of being thrown away, so a queued save reaches the
// disk and its result is still reported. The work then runs on whichever thread abandons it.
void FGameCenterWork::Abandon()
{
	Run();
	delete this;
}

void FGameCenterWork::Deliver(int32 Code, const FString& Text) const
{
	// The strong reference keeps the sink alive for the length of the call. If the sink is already
	// gone, the result is dropped; the work on disk stands either way.
	if (const FGameCenterCallbackSinkRef Strong = Sink.lock())
	{
		Strong->Execute(Code, Text);
	}
}

FLoadSavesWork::FLoadSavesWork(const FGameCenterCallbackSinkRef& InSink, const FString& InUserKey)
    : FGameCenterWork(InSink)
    , UserKey(InUserKey)
{
}

void FLoadSavesWork::Run()
{
	// Migration runs before the load so that moved files are found in the current folders. A file
	// that could not be moved stays where it was, and LoadAllSaves looks in the old layout too.
	MigrateSavegameFolder();
	CleanupEngineFiles();
	Report(KindLocalSavegamesLoaded, LoadAllSaves(UserKey));
}

FWriteSaveWork::FWriteSaveWork(const FGameCenterSavegame& InSavegame, ESaveType InSaveType,
                               const FGameCenterCallbackSinkRef& InSink, const FString& InUserKey)
    : FGameCenterWork(InSink)
    , Savegame(InSavegame)
    , SaveType(InSaveType)
    , UserKey(InUserKey)
{
}

void FWriteSaveWork::Run()
{
	FSaveReturn Result;
	Result.Success = true;
	Result.SaveType = SaveType;
	// A save made without a user goes to the unclaimed folder, from where a later TakeOwnership
	// write can bring it to a user.
	const FString Key = UserKey.IsEmpty() ? FString(UnclaimedKey) : UserKey;
	const FString Path = SaveFilePath(Key, Savegame);
	// The stamp is set before the savegame is copied into the result, so the file and the reported
	// savegame carry the same time.
	Savegame.LastModifiedTime = FDateTime::UtcNow();
	Result.SavegamePair.Savegame = Savegame;
	FAppleSDKUtils::Log(LogInfo, "Attempting to save to " + Path);
	const ESaveFailureReason Reason = WriteSaveFile(Savegame, Path);
	if (Reason != ESaveFailureReason::None)
	{
		Result.Success = false;
		Result.FailureReason = Reason;
	}
	else if (SaveType == ESaveType::TakeOwnership)
	{
		// The unclaimed copy goes only after the owned copy was written; a failed write therefore
		// leaves the unclaimed file in place. If this delete fails, the result still reports
		// success, since the save itself is on disk.
		if (IFileManager::Get().Delete(SaveFilePath(UnclaimedKey, Savegame)))
		{
			FAppleSDKUtils::Log(LogInfo, "Deleted unclaimed file after taking ownership");
		}
		else
		{
			FAppleSDKUtils::Log(LogError, "Failed to delete unclaimed file after taking ownership");
		}
	}
	Report(KindSaved, Result);
}

FSaveLocalSavesWork::FSaveLocalSavesWork(const FGameCenterCallbackSinkRef& InSink, const FString& InUserKey,
                                         const TArray<FGameCenterSavegame>& InToWrite,
                                         const TArray<FGameCenterSavegame>& InToDelete)
    : FGameCenterWork(InSink)
    , UserKey(InUserKey)
    , ToWrite(InToWrite)
    , ToDelete(InToDelete)
{
}

// Deletes come before writes, so a save listed in both under the same key ends up on disk. One
// failure does not stop the rest: the job works through both lists and reports once at the end.
void FSaveLocalSavesWork::Run()
{
	FSaveLocalSavesReturn Result;
	Result.Success = true;
	// The record names every file that was not deleted or written.
	auto Failed = [&Result](const char* What, const FString& Path)
	{
		Result.Success = false;
		// Failures are joined into one text, such as "Failed to delete <a>; Failed to write <b>".
		Result.Message += (Result.Message.IsEmpty() ? FString() : FString("; ")) + What + " <" + Path + ">";
	};
	for (const FGameCenterSavegame& Save : ToDelete)
	{
		const FString Key = Save.IsUnclaimed ? FString(UnclaimedKey) : UserKey;
		const FString Path = SaveFilePath(Key, Save);
		if (!IFileManager::Get().Delete(Path))
		{
			FAppleSDKUtils::Log(LogError, "Failed to delete file");
			Failed("Failed to delete", Path);
		}
	}
	for (const FGameCenterSavegame& Save : ToWrite)
	{
		// Unclaimed saves in the write list are skipped without counting as failures; this job
		// writes to the user's own folder only.
		if (Save.IsUnclaimed)
		{
			continue;
		}
		const FString Path = SaveFilePath(UserKey, Save);
		const ESaveFailureReason Reason = WriteSaveFile(Save, Path);
		if (Reason != ESaveFailureReason::None)
		{
			Failed("Failed to write", Path);
			// With several failed writes the last reason stays, while the message names each file.
			// A failed delete sets no reason.
			Result.FailureReason = Reason;
		}
	}
	Report(KindLocalSavesWritten, Result);
}

// The ticket is taken here, on the thread that makes the job, so settings jobs of one folder run
// in the order they were made and not in the order the workers pick them up. SettingsDir must be
// declared before Ticket, because members are initialised in declaration order and the ticket is
// drawn for that folder.
FSettingsWork::FSettingsWork(const FGameCenterCallbackSinkRef& InSink, const FString& CloudUserId)
    : FGameCenterWork(InSink)
    , SettingsDir(GetUserSettingsDir(CloudUserId))
    , Ticket(FSettingsTurns::Get().Take(SettingsDir))
{
}

FSettingsWork::~FSettingsWork()
{
	// A job destroyed unrun must not hold up the ones made after it.
	if (!bRan)
	{
		FSettingsTurns::Get().Finish(SettingsDir, Ticket);
	}
}

void FSettingsWork::Run()
{
	FSettingsTurns::Get().WaitFor(SettingsDir, Ticket);
	RunInTurn();
	bRan = true;
	FSettingsTurns::Get().Finish(SettingsDir, Ticket);
}

FLoadSettingsWork::FLoadSettingsWork(const FGameCenterCallbackSinkRef& InSink, const FString& CloudUserId)
    : FSettingsWork(InSink, CloudUserId)
{
}

void FLoadSettingsWork::RunInTurn()
{
	// Migration covers the Settings folders of all users, not just this one, and comes first so
	// that the load sees the moved files.
	MigrateSettingsFolder();
	Report(KindLocalSettingsLoaded, LoadSettingsFiles(SettingsDir));
}

FSaveSettingsWork::FSaveSettingsWork(const FGameCenterCallbackSinkRef& InSink, const FString& CloudUserId,
                                     const TMap<FString, FRoamingSettingsFile>& InSettingsFiles)
    : FSettingsWork(InSink, CloudUserId)
    , SettingsFiles(InSettingsFiles)
{
}

void FSaveSettingsWork::RunInTurn()
{
	// Every entry that can be is written; the record names the rest, so a stale file is never taken as saved.
	TArray<FString> Refused;
	TArray<FString> NotWritten;
	for (const auto& [Key, File] : SettingsFiles)
	{
		// The key names a file as it is, so one that could lead elsewhere is never used.
		if (!IsSafeSettingsKey(Key))
		{
			FAppleSDKUtils::Log(LogError, "Refused settings key that is not a plain file name");
			Refused.push_back(Key);
			continue;
		}
		const FString Path = SettingsDir + Key + SettingsExtension;
		FString Error;
		if (!FFileHelper::SaveStringToFile(JsonStructToString(File), Path, EEncodingOptions::AutoDetect, &Error))
		{
			FAppleSDKUtils::Log(LogError, FString::Printf("Failed to write settings file <%s>: %s", *Path, *Error));
			NotWritten.push_back(Key);
		}
	}
	// An empty list gives an empty text, so the message stays empty when everything was written.
	// Keys a and b give "Settings not written: <a>, <b>".
	auto Listed = [](const char* What, const TArray<FString>& Keys)
	{
		FString Text;
		for (const FString& Key : Keys)
		{
			Text += (Text.IsEmpty() ? FString(What) : FString(", ")) + "<" + Key + ">";
		}
		return Text;
	};
	FSaveLocalSettingsReturn Result;
	Result.Success = Refused.empty() && NotWritten.empty();
	Result.Message = Listed("Settings not written: ", NotWritten);
	if (!Refused.empty())
	{
		Result.Message += (Result.Message.IsEmpty() ? "" : "; ") + Listed("Settings keys refused: ", Refused);
	}
	Report(KindLocalSettingsSaved, Result);
}

FPublishDocumentWork::FPublishDocumentWork(const FGameCenterCallbackSinkRef& InSink, const FString& InRelativeSource,
                                           const FString& InDestination, int64 InFreeSpace)
    : FGameCenterWork(InSink)
    , RelativeSource(InRelativeSource)
    , Destination(InDestination)
    , FreeSpace(InFreeSpace)
{
}

void FPublishDocumentWork::Run()
{
	FPublishDocumentReturn Result;
	Result.Success = true;
	Result.Message = "Success";
	const FString Target = JoinPlain(GetDocumentsDirectory(), Destination);

	const FString ProjectName = FApp::GetProjectName();
	// The bundle path is put together in lower case and then cut into the folder, name and
	// extension that the bundle lookup takes. With project "Demo" and source "Movies/Intro.MP4" it
	// is "cookeddata/demo/content/movies/intro.mp4", which gives folder
	// "cookeddata/demo/content/movies", name "intro" and extension "mp4".
	const FString SourceName =
	    LowerAscii("cookeddata/" + (ProjectName.IsEmpty() ? FString() : ProjectName + "/") + "content/" + RelativeSource);
	FString Folder;
	FString File = SourceName;
	if (const int32 Slash = SourceName.Find("/", ESearchCase::CaseSensitive, ESearchDir::FromEnd); Slash != INDEX_NONE)
	{
		Folder = SourceName.Left(Slash);
		File = SourceName.Mid(Slash + 1);
	}
	FString BaseName = File;
	FString Extension;
	// The dot is searched in the file name alone, so dots in folder names do not matter, and the
	// last one counts: "a.b.txt" becomes "a.b" and "txt". Without a dot the extension stays empty.
	if (const int32 Dot = File.Find(".", ESearchCase::CaseSensitive, ESearchDir::FromEnd); Dot != INDEX_NONE)
	{
		BaseName = File.Left(Dot);
		Extension = File.Mid(Dot + 1);
	}
	const FString SourcePath = FMainBundle::PathForResource(BaseName, Extension, Folder);
	FAppleSDKUtils::Log(LogError, FString::Printf("Attempting to publish: <%s> to <%s>", *SourcePath, *Target));

	TArray<uint8> Bytes;
	if (SourcePath.IsEmpty() || !FFileHelper::LoadFileToArray(Bytes, SourcePath))
	{
		Result.Success = false;
		Result.Message = "Failure to open file";
	}
	else if (static_cast<int64>(Bytes.size()) >= FreeSpace)
	{
		Result.Success = false;
		Result.Message = "Not enough space";
		Result.FailureReason = EPublishFailureReason::NoSpace;
	}
	else if (!StaysInAppStorage(Target))
	{
		FAppleSDKUtils::Log(LogError, "Refused publish destination outside the app's storage");
		Result.Success = false;
		Result.Message = "Failed to write to output";
	}
	// The destination's folder must exist already; the write replaces the file whole or leaves it as it was.
	else if (!IFileManager::Get().DirectoryExists(FPaths::GetPath(Target)) || Destination.IsEmpty() ||
	         Target.EndsWith("/") || !FFileHelper::SaveArrayToFile(Bytes, Target))
	{
		Result.Success = false;
		Result.Message = "Failed to write to output";
	}
	Report(KindDocumentPublished, Result);
}

void PublishDocument(const FGameCenterCallbackSinkRef& Sink, const FString& RelativeSource, const FString& Destination)
{
	// Free space is measured when the document is requested, not when the job runs, so the job
	// compares against a figure that may have aged in the queue.
	const int64 FreeSpace = GetFreeDiskSpace(GetDocumentsDirectory());
	QueueWork(new FPublishDocumentWork(Sink, RelativeSource, Destination, FreeSpace));
}

// ---- Folders, migration and clean-up ------------------------------------------------------------------------------

FString GetUserSaveDir(const FString& UserKey, bool bOldLayout)
{
	const FString Base = bOldLayout ? GetDocumentsDirectory() : GetApplicationSupportDirectory();
	// The encoded key becomes the folder name: "Unclaimed" gives "Savegames/VW5jbGFpbWVk/". The
	// trailing slash is part of the result, and callers append file names directly to it.
	const FString Path = FPaths::ConvertRelativePathToFull(JoinPlain(Base, "Savegames/" + FBase64::Encode(UserKey) + "/"));
	FAppleSDKUtils::Log(LogInfo, "User Save Dir = " + Path);
	return Path;
}

FString GetUserSettingsDir(const FString& CloudUserId)
{
	// An empty id and "Unknown" share one folder, so settings saved with no cloud user are found
	// again under either form.
	const FString Name =
	    CloudUserId.IsEmpty() || CloudUserId.Equals("Unknown") ? FString("NoCloudUser") : FBase64::Encode(CloudUserId);
	const FString Path =
	    FPaths::ConvertRelativePathToFull(JoinPlain(GetApplicationSupportDirectory(), "Settings/" + Name + "/"));
	FAppleSDKUtils::Log(LogInfo, "User Settings Dir = " + Path);
	return Path;
}

// Moves one entry of the tree. bFailed is only ever set, never cleared, so a single failed file is
// enough to make MigrateFolder keep the source folder.
void MigrateSaveDirectory(const FString& Source, const FString& Destination, const FString& Entry, bool bIsDirectory,
                          bool& bFailed)
{
	IFileManager& Files = IFileManager::Get();
	// Source has no trailing slash, so the relative part keeps its leading one:
	// "/old/Savegames/k/x.save" becomes "/k/x.save" and lands in "/new/Savegames/k/x.save".
	const FString Relative = Entry.StartsWith(Source) ? Entry.RightChop(Source.Len()) : Entry;
	const FString Target = JoinPlain(Destination, Relative);
	if (bIsDirectory)
	{
		FAppleSDKUtils::Log(LogInfo, FString::Printf("Migrating Directory <%s> -> <%s>", *Entry, *Target));
		Files.MakeDirectory(Target, true);
		return;
	}
	FAppleSDKUtils::Log(LogInfo, FString::Printf("Migrating File <%s> -> <%s>", *Entry, *Target));
	// A file already at the destination wins: it is not overwritten, and the old copy is deleted
	// below.
	if (Files.FileExists(Target))
	{
		FAppleSDKUtils::Log(LogInfo, "File already exists at destination");
	}
	else if (!Files.Copy(Target + ".new", Entry, true))
	{
		FAppleSDKUtils::Log(LogError, "Failed to copy to .new file");
		bFailed = true;
		return;
	}
	else if (!Files.Move(Target, Target + ".new"))
	{
		FAppleSDKUtils::Log(LogError, "Failed to move .new file");
		bFailed = true;
		return;
	}
	FAppleSDKUtils::Log(LogInfo, "File migrated, deleting source");
	Files.Delete(Entry);
}

void MigrateFolder(const FString& Source, const FString& Destination)
{
	// Needed to protect the data: with both folders the same, each file would be found "already at
	// the destination" and then deleted as the source.
	if (Source.Equals(Destination, ESearchCase::IgnoreCase))
	{
		return;
	}
	IFileManager& Files = IFileManager::Get();
	// After a complete migration the source folder is gone, so later calls end here. That makes it
	// cheap to call this before every load.
	if (!Files.DirectoryExists(Source))
	{
		return;
	}
	bool bFailed = false;
	Files.IterateDirectoryRecursively(Source,
	                                  [&](const FString& Entry, bool bIsDirectory)
	                                  {
		                                  MigrateSaveDirectory(Source, Destination, Entry, bIsDirectory, bFailed);
		                                  // Returning true keeps the iteration going after a
		                                  // failed file, so the others are still moved.
		                                  return true;
	                                  });
	// After any failure the source tree stays, and the next call tries again with what is left in
	// it.
	if (!bFailed)
	{
		Files.DeleteDirectory(Source, true);
	}
}

void MigrateSavegameFolder()
{
	MigrateFolder(GetDocumentsDirectory() + "Savegames", GetApplicationSupportDirectory() + "Savegames");
}

void MigrateSettingsFolder()
{
	MigrateFolder(GetCachesDirectory() + "Settings", GetApplicationSupportDirectory() + "Settings");
}

void CleanupEngineFiles()
{
	TArray<FString> Values;
	if (GConfig)
	{
		GConfig->GetArray("Vellmark", "EngineFileCleanupList", Values, GGameIni);
	}
	const FString Documents = GetDocumentsDirectory();
	for (const FString& Value : Values)
	{
		TArray<FString> Items;
		// One config value may hold several items, so "a.log;b.log" names two files. Empty parts
		// are dropped; one of them would otherwise turn into the path of the documents folder
		// itself.
		Value.ParseIntoArray(Items, ";", true);
		for (const FString& Item : Items)
		{
			const FString Path = JoinPlain(Documents, Item);
			if (!StaysInAppStorage(Path))
			{
				FAppleSDKUtils::Log(LogError, FString::Printf("Refused clean-up item outside the app's storage <%s>", *Item));
				continue;
			}
			// A failed delete is not logged, as a listed file is often simply not there.
			if (IFileManager::Get().Delete(Path))
			{
				FAppleSDKUtils::Log(LogInfo, FString::Printf("Cleaned up <%s>", *Item));
			}
		}
	}
}

// ---- Loading ------------------------------------------------------------------------------------------------------

namespace
{
	// Carried through all folders of one load, so that a UUID taken in the current layout is still
	// known when the old layout is read.
	struct FLoadContext
	{
		TSet<FString> TakenUUIDs;
		FLoadSavegamesReturn Result;
	};

	bool ReadSaveFile(const FString& Path, FGameCenterSavegame& OutSavegame)
	{
		TArray<uint8> Bytes;
		return FFileHelper::LoadFileToArray(Bytes, Path) && DecryptSave(OutSavegame, Bytes);
	}

	void LoadSaveFiles(FLoadContext& Context, const FString& UserFolder, const FString& UnclaimedFolder)
	{
		TArray<FString> Names;
		IFileManager::Get().FindFiles(Names, UserFolder, "*.save");
		for (const FString& Name : Names)
		{
			FGameCenterSavegame Savegame;
			// The UUID is claimed only after the file was read and decrypted, so a broken file
			// does not block a good copy in a later folder. Unreadable files are skipped and leave
			// Success as it is.
			if (ReadSaveFile(UserFolder + Name, Savegame) && Context.TakenUUIDs.insert(Savegame.UUID).second)
			{
				Context.Result.Savegames.push_back(std::move(Savegame));
			}
		}
		Names.clear();
		IFileManager::Get().FindFiles(Names, UnclaimedFolder, "*.save");
		for (const FString& Name : Names)
		{
			FGameCenterSavegame Savegame;
			if (ReadSaveFile(UnclaimedFolder + Name, Savegame))
			{
				// The mark is set from the folder the file was found in, whatever the file itself
				// says. Unclaimed saves do not go through TakenUUIDs, so one can appear beside a
				// user's save with the same UUID.
				Savegame.IsUnclaimed = true;
				Context.Result.Savegames.push_back(std::move(Savegame));
			}
		}
	}
}

// Returns folders in pairs, user folder then unclaimed folder, with the current layout first.
// LoadAllSaves depends on both the pairing and the order.
TArray<FString> GetUserSaveDirs(const FString& UserKey)
{
	const FString Current = GetUserSaveDir(UserKey, false);
	const FString Old = GetUserSaveDir(UserKey, true);
	TArray<FString> Dirs = {Current, GetUserSaveDir(UnclaimedKey, false)};
	// If both layouts lead to the same folder, a second pair would list every unclaimed save
	// twice.
	if (!Current.Equals(Old))
	{
		Dirs.push_back(Old);
		Dirs.push_back(GetUserSaveDir(UnclaimedKey, true));
	}
	return Dirs;
}

FLoadSavegamesReturn LoadAllSaves(const FString& UserKey)
{
	FLoadContext Context;
	Context.Result.Success = true;
	const TArray<FString> Dirs = GetUserSaveDirs(UserKey);
	// Each step takes one pair. The current layout comes first, so its copy of a user's save wins
	// over an old one with the same UUID.
	for (size_t Layout = 0; Layout + 1 < Dirs.size(); Layout += 2)
	{
		LoadSaveFiles(Context, Dirs[Layout], Dirs[Layout + 1]);
	}
	// A member of a local object is not moved implicitly on return, so without std::move the whole
	// list of savegames would be copied.
	return std::move(Context.Result);
}

bool IsSafeSettingsKey(const FString& Key)
{
	if (Key.Contains("..") || Key.Contains("/") || Key.Contains("\\"))
	{
		return false;
	}
	return std::none_of(Key.View().begin(), Key.View().end(),
	                    [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; });
}

// Files that cannot be read or parsed are left out without clearing Success, so an empty or
// missing folder also gives a successful, empty result.
FLoadSettingsFilesReturn LoadSettingsFiles(const FString& SettingsDir)
{
	FLoadSettingsFilesReturn Result;
	Result.Success = true;
	Result.Message = "Settings loaded";
	TArray<FString> Names;
	IFileManager::Get().FindFiles(Names, SettingsDir, SettingsExtension);
	for (const FString& Name : Names)
	{
		FString Text;
		FRoamingSettingsFile File;
		if (!FFileHelper::LoadFileToString(Text, SettingsDir + Name) || !JsonStringToStruct(Text.View(), File))
		{
			continue;
		}
		// Exactly the suffix goes: a key may hold "." itself.
		const FString Key = Name.LeftChop(FString(SettingsExtension).Len());
		// emplace leaves an existing entry alone, so the erase is what lets a later file replace
		// an earlier one whose key compares equal.
		Result.SettingsFiles.erase(Key);
		Result.SettingsFiles.emplace(Key, std::move(File));
	}
	return Result;
}

// Sort order for pairs: those of the given user first, then the most recently changed first. A
// user's own pair from May thus comes before another user's pair from June.
bool CompareSavegamePairs(const FString& GameCenterUserID, const FGameCenterSavegamePair& A,
                          const FGameCenterSavegamePair& B)
{
	const bool bA = A.Savegame.User.UserID.Equals(GameCenterUserID, ESearchCase::IgnoreCase);
	const bool bB = B.Savegame.User.UserID.Equals(GameCenterUserID, ESearchCase::IgnoreCase);
	if (bA != bB)
	{
		return bA;
	}
	// A pair counts as new as the newer of its local and cloud side.
	const FDateTime TimeA = std::max(A.Savegame.LastModifiedTime, A.CloudSave.LastModifiedTime);
	const FDateTime TimeB = std::max(B.Savegame.LastModifiedTime, B.CloudSave.LastModifiedTime);
	// The comparison is strict, so equal times give false both ways, as std::sort requires of its
	// predicate.
	return TimeB < TimeA;
}
