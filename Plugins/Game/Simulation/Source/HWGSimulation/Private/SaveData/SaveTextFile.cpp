// The one road from a save text to a file.

#include "SaveData/SaveTextFile.h"

#include "GameDB/GameDB.h"
#include "Logging/LogMacros.h"
#include "Serialization/JsonParse.h"
#include "Misc/DurableFileWriter.h"
#include "Misc/FileHelper.h"
#include "Misc/FolderLock.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveDataKeys.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimRunState.h"

#include <chrono>
#include <climits>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogSaveFile, Log, All);

ELoadResult ClassifyStoredSaveText(const FString& Text, const GameDB& Db, const FEventDatabase& Events)
{
	int32 Version = 0;
	std::vector<std::string> Slots;
	if (ReadSaveDataHeader(Text, Version, Slots) && SaveVersionOf(Version) == ESaveVersion::Future)
	{
		return ELoadResult::Error_Version;
	}
	const uint32 NullScenario = uint32(Db.GlobalNulls.Scenario);
	const std::string SlotKey = NullScenario < Db.Scenarios.size() ? Db.Scenarios[NullScenario].Name : std::string();
	FSimRunState Run(Db);
	FSavedProfile Profile;
	FVisuals Visuals;
	FString OtherRuns;
	TArray<FString> SlotKeys;
	return ReadSaveDataJson(Text, SlotKey, Db, Events, FDateTime::UtcNow(), Run, Profile, Visuals, OtherRuns, SlotKeys,
	                        SaveReadProfileOnly | SaveReadKeepOtherRuns);
}

ELoadResult ClassifyReplacedRuns(const FString& OldText, const FString& NewText, const GameDB& Db,
                                 const FEventDatabase& Events)
{
	int32 Version = 0;
	std::vector<std::string> Slots;
	if (!ReadSaveDataHeader(OldText, Version, Slots) || Slots.empty())
	{
		return ELoadResult::OK;
	}
	FSaveJsonDocument Old;
	FSaveJsonDocument New;
	if (!ParseJsonText(OldText.View(), Old) || !Old.IsObject())
	{
		return ELoadResult::Error_Corrupt; // the header read: only a text the reader mends gets here
	}
	const FSaveJsonValue* OldRuns = FindSaveMember(Old, ESaveKey::VovovIza);
	const FSaveJsonValue* NewRuns = nullptr;
	if (ParseJsonText(NewText.View(), New) && New.IsObject())
	{
		NewRuns = FindSaveMember(New, ESaveKey::VovovIza);
	}
	ELoadResult Worst = ELoadResult::OK;
	for (const std::string& Slot : Slots)
	{
		const FSaveJsonValue* Before = OldRuns != nullptr ? FindSaveMember(*OldRuns, Slot) : nullptr;
		const FSaveJsonValue* After = NewRuns != nullptr ? FindSaveMember(*NewRuns, Slot) : nullptr;
		if (Before == nullptr || (After != nullptr && *After == *Before))
		{
			continue; // the new text carries the run on as it stands
		}
		FSimRunState Run(Db);
		FSavedProfile Profile;
		FVisuals Visuals;
		FString OtherRuns;
		TArray<FString> SlotKeys;
		RaiseTo(Worst, ReadSaveDataJson(OldText, Slot, Db, Events, FDateTime::UtcNow(), Run, Profile, Visuals,
		                                OtherRuns, SlotKeys, 0));
	}
	return Worst;
}

FString NextSaveBackupPath(const FString& Filename)
{
	std::error_code Error;
	for (uint32 Number = 1;; ++Number)
	{
		const FString Candidate = FString::Printf("%s.bak.%u", *Filename, Number);
		if (!std::filesystem::exists(Candidate.ToStdString(), Error))
		{
			return Candidate;
		}
	}
}

namespace
{
	/** The folder Path names a file in: "a/b" -> "a", "b" -> ".", "/b" -> "/". */
	std::string FolderOf(const std::string& Path)
	{
		const size_t Slash = Path.find_last_of('/');
		return Slash == std::string::npos ? "." : Slash == 0 ? "/" : Path.substr(0, Slash);
	}

	/** Whether the last part of Path is a name its folder can hold. */
	bool NameFitsFolder(const std::string& Path)
	{
		const size_t Slash = Path.find_last_of('/');
		const size_t Length = Path.size() - (Slash == std::string::npos ? 0 : Slash + 1);
		const long Limit = ::pathconf(FolderOf(Path).c_str(), _PC_NAME_MAX);
		return Length <= size_t(Limit > 0 ? Limit : NAME_MAX);
	}

	/** The old save's backup, before the new text replaces it; false with Report.Error set when it cannot be kept. */
	bool KeepOldSave(const FString& Filename, const TArray<uint8>& OldBytes, FSaveFileWriteReport& Report)
	{
		Report.BackupPath = NextSaveBackupPath(Filename);
		FString Why;
		if (!NameFitsFolder(Report.BackupPath.ToStdString()))
		{
			Why = FString::Printf("its folder cannot hold the name '%s'; the old save is left as it was, not replaced",
			                      *Report.BackupPath);
		}
		else if (FFileHelper::SaveBytesToFile(OldBytes.data(), OldBytes.size(), Report.BackupPath, &Why))
		{
			UE_LOG(LogSaveFile, Warning, TEXT("%s read as %s; kept as %s"), *Filename,
			       LoadResultName(Report.OldResult), *Report.BackupPath);
			return true;
		}
		Report.Error = FString::Printf("cannot keep the old save '%s' (%s): %s", *Filename,
		                               LoadResultName(Report.OldResult), *Why);
		Report.BackupPath = FString();
		return false;
	}
} // namespace

FSaveFileLock::FSaveFileLock(const FString& Filename)
{
	Lock = std::make_unique<FFolderLock>(FString(FolderOf(Filename.ToStdString())),
	                                     std::chrono::seconds(SaveHoldWaitSeconds));
	if (Lock->IsBusy())
	{
		const FString Holder =
		    Lock->HolderPid() > 0 ? FString::Printf("process %d", Lock->HolderPid()) : FString("another process");
		ErrorText = FString::Printf("the save '%s' is in use by %s (waited %d s for it)", *Filename, *Holder,
		                            SaveHoldWaitSeconds);
	}
}

FSaveFileLock::~FSaveFileLock() = default;

bool WriteSaveTextToFile(const FString& Text, const FString& Filename, const GameDB& Db, const FEventDatabase& Events,
                         FSaveFileWriteReport& Report, bool bMakeFolders)
{
	Report = FSaveFileWriteReport();
	const FSaveFileLock Hold(Filename);
	FDurableFileWriter Writer;
	if (!Hold.IsHeld() || !Writer.Open(Filename, bMakeFolders))
	{
		Report.Error = Hold.IsHeld() ? Writer.Error() : Hold.Error();
		UE_LOG(LogSaveFile, Error, TEXT("save not written: %s"), *Report.Error);
		return false;
	}
	// Only a regular file that is replaced holds an old save to judge: a device, a pipe, a socket or a standard
	// stream is written in place and never read here (reading /dev/zero or a pipe would not end, and a log on
	// standard error is no save), and a missing file has nothing to keep.
	struct stat Status;
	if (!Writer.WritesInPlace() && ::stat(*Filename, &Status) == 0 && S_ISREG(Status.st_mode))
	{
		if (uint64(Status.st_size) > MaxJudgedSaveBytes)
		{
			Report.Error = FString::Printf("the old save '%s' is %llu bytes, more than a save may be (%llu): it is kept, "
			                               "not overwritten", *Filename, (unsigned long long)Status.st_size,
			                               (unsigned long long)MaxJudgedSaveBytes);
			return false;
		}
		TArray<uint8> OldBytes;
		FString Why;
		const bool bRead = FFileHelper::LoadFileToArray(OldBytes, Filename, &Why);
		if (bRead && OldBytes.size() > MaxJudgedSaveBytes)
		{
			Why = FString::Printf("'%s' grew past %llu bytes while it was read", *Filename,
			                      (unsigned long long)MaxJudgedSaveBytes);
		}
		if (!bRead || OldBytes.size() > MaxJudgedSaveBytes)
		{
			// What cannot be read cannot be judged: it is kept rather than overwritten.
			Report.Error = FString::Printf("cannot read the old save to judge it: %s", *Why);
			return false;
		}
		const FString OldText = FFileHelper::BytesToString(OldBytes.data(), OldBytes.size());
		Report.OldResult = ClassifyStoredSaveText(OldText, Db, Events);
		if (Report.OldResult <= ELoadResult::OK_Recover_Minor)
		{
			// A run that does not read is lost once a save stops carrying it (a new run in its slot replaces it).
			RaiseTo(Report.OldResult, ClassifyReplacedRuns(OldText, Text, Db, Events));
		}
		if (Report.OldResult > ELoadResult::OK_Recover_Minor && !KeepOldSave(Filename, OldBytes, Report))
		{
			return false;
		}
	}
	if (!Writer.Write(Text.View().data(), Text.View().size()) || !Writer.Commit())
	{
		Report.Error = Writer.Error();
		Report.bReplaced = Writer.Replaced();
		UE_LOG(LogSaveFile, Error, TEXT("save %s: %s"), Report.bReplaced ? "written, not durable" : "not written",
		       *Report.Error);
		return false;
	}
	return true;
}
