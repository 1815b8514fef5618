// The one road from a save text to a file.

#include "SaveData/SaveTextFile.h"

#include "GameDB/GameDB.h"
#include "Logging/LogMacros.h"
#include "Serialization/JsonParse.h"
#include "Misc/FileHelper.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveDataKeys.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimRunState.h"

#include <filesystem>

#include <sys/stat.h>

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

bool WriteSaveTextToFile(const FString& Text, const FString& Filename, const GameDB& Db, const FEventDatabase& Events,
                         FSaveFileWriteReport& Report, bool bMakeFolders)
{
	Report = FSaveFileWriteReport();
	// Only a regular file holds an old save to judge: a device, a pipe or a socket is written in place by the file
	// writer and never read here (reading /dev/zero or a pipe would not end), and a missing file has nothing to keep.
	struct stat Status;
	if (::stat(*Filename, &Status) == 0 && S_ISREG(Status.st_mode))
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
		if (Report.OldResult > ELoadResult::OK_Recover_Minor)
		{
			Report.BackupPath = NextSaveBackupPath(Filename);
			if (!FFileHelper::SaveBytesToFile(OldBytes.data(), OldBytes.size(), Report.BackupPath, &Why))
			{
				Report.Error = FString::Printf("cannot keep the old save (%s) as %s: %s",
				                               LoadResultName(Report.OldResult), *Report.BackupPath, *Why);
				Report.BackupPath = FString();
				return false;
			}
			UE_LOG(LogSaveFile, Warning, TEXT("%s read as %s; kept as %s"), *Filename,
			       LoadResultName(Report.OldResult), *Report.BackupPath);
		}
	}
	FString Why;
	if (!FFileHelper::SaveStringToFile(Text, Filename, EEncodingOptions::ForceUTF8WithoutBOM, &Why, bMakeFolders))
	{
		Report.Error = Why;
		UE_LOG(LogSaveFile, Error, TEXT("save not written: %s"), *Why);
		return false;
	}
	return true;
}
