// The one road from a save text to a file.

#include "SaveData/SaveTextFile.h"

#include "GameDB/GameDB.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimRunState.h"

#include <filesystem>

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
                         FSaveFileWriteReport& Report)
{
	Report = FSaveFileWriteReport();
	std::error_code Error;
	if (std::filesystem::exists(Filename.ToStdString(), Error))
	{
		TArray<uint8> OldBytes;
		FString Why;
		if (!FFileHelper::LoadFileToArray(OldBytes, Filename, &Why))
		{
			// What cannot be read cannot be judged: it is kept rather than overwritten.
			Report.Error = FString::Printf("cannot read the old save to judge it: %s", *Why);
			return false;
		}
		const FString OldText = FFileHelper::BytesToString(OldBytes.data(), OldBytes.size());
		Report.OldResult = ClassifyStoredSaveText(OldText, Db, Events);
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
	if (!FFileHelper::SaveStringToFile(Text, Filename, EEncodingOptions::ForceUTF8WithoutBOM, &Why))
	{
		Report.Error = Why;
		UE_LOG(LogSaveFile, Error, TEXT("save not written: %s"), *Why);
		return false;
	}
	return true;
}
