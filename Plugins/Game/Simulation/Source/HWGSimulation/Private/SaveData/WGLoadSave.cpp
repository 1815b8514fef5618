/*
 * Edits and reads save games held as JSON text; no file is opened here. The two run resets look up
 * a slot key in the game data, then share one path that parses the text, erases the run stored
 * under that key and prints the document again. When a reset can't be done, a warning is logged
 * and the input text comes back unchanged, so a caller sees the failure only in the log. Stats and
 * debug unlocks are passed on to other code once the game instance is found.
 */
#include "SaveData/WGLoadSave.h"

#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "GameInstance/WGGameInstance.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SaveTextEdits.h"
#include "SaveData/SavedGameStats.h"

namespace
{
	const char* RemovalReason(ESaveRunRemoval Removal)
	{
		switch (Removal)
		{
		case ESaveRunRemoval::Removed:
			return "removed";
		case ESaveRunRemoval::NoSuchRun:
			return "the save holds no run under that key";
		case ESaveRunRemoval::Unreadable:
			return "the save text is empty or does not parse";
		case ESaveRunRemoval::PrintFailed:
			return "the save text does not print";
		}
		return "?";
	}

	FString RemoveRun(const char* Function, const FString& LoadStr, const std::string& SlotKey)
	{
		FString Out;
		const ESaveRunRemoval Removal = RemoveRunFromSaveText(LoadStr, SlotKey, Out);
		if (Removal != ESaveRunRemoval::Removed)
		{
			UE_LOG(LogSaveEdits, Warning, "%s(%s): %s; the save text is left as it stands", Function, SlotKey.c_str(),
			       RemovalReason(Removal));
		}
		return Out;
	}
}

ESaveRunRemoval RemoveRunFromSaveText(const FString& Text, const std::string& SlotKey, FString& Out)
{
	// Copied first, so each early return below hands back the input; only a successful print
	// replaces it.
	Out = Text;
	FSaveJsonDocument Document;
	// Text that parses to an array or a plain value is rejected too, because the member lookup
	// below needs an object.
	if (Text.IsEmpty() || !ParseSaveJson(Text.View(), Document) || !Document.IsObject())
	{
		return ESaveRunRemoval::Unreadable;
	}
	const auto Runs = Document.FindMember("VovovIza");
	if (Runs == Document.MemberEnd() || !Runs->value.IsObject())
	{
		return ESaveRunRemoval::NoSuchRun;
	}
	FSaveJsonValue& Stored = Runs->value;
	for (auto Member = Stored.MemberBegin(); Member != Stored.MemberEnd(); ++Member)
	{
		if (std::string_view(Member->name.GetString(), Member->name.GetStringLength()) == SlotKey)
		{
			// Erasing makes Member unusable for another step, so both paths from here leave the
			// loop. A second member of the same name would stay.
			Stored.EraseMember(Member); // keeps the order of the members after it
			// Printed apart from Out, so that a failed print can't leave half a document there.
			FString Printed;
			if (!JsonValueToString(Document, Printed))
			{
				return ESaveRunRemoval::PrintFailed;
			}
			Out = std::move(Printed);
			return ESaveRunRemoval::Removed;
		}
	}
	return ESaveRunRemoval::NoSuchRun;
}

FString UWGLoadSave::ResetVovovIza(const FString& LoadStr, FScenario_ID Scenario, const UObject* WorldObject)
{
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	if (Instance == nullptr)
	{
		UE_LOG(LogSaveEdits, Warning, "ResetVovovIza: no game instance of the game's; the save text is left as it stands");
		return LoadStr;
	}
	const uint32 Row = uint32(Scenario.GetIndex());
	const GameDB& Db = Instance->GameDB;
	return RemoveRun("ResetVovovIza", LoadStr, Row < Db.Scenarios.size() ? Db.Scenarios[Row].Name : std::string());
}

FString UWGLoadSave::ResetContract(const FString& LoadStr, const FContractLaunchSettings& ContractSettings,
                                   const UObject* WorldObject)
{
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	if (Instance == nullptr)
	{
		UE_LOG(LogSaveEdits, Warning, "ResetContract: no game instance of the game's; the save text is left as it stands");
		return LoadStr;
	}
	const std::string Key = FormSaveSlotKey(Instance->GameDB, uint32(ContractSettings.Scenario.GetIndex()),
	                                        ContractSettings.ContractConfig, false);
	return RemoveRun("ResetContract", LoadStr, Key);
}

ELoadResult UWGLoadSave::GetSavedGameStats(const FString& LoadStr, UWGSavedGameStats*& OutStats,
                                           const UObject* WorldObject)
{
	// OutStats is not written on this path, so callers must look at the result before they use it.
	if (FindWGGameInstance(WorldObject) == nullptr || LoadStr.IsEmpty())
	{
		return ELoadResult::Error_Corrupt;
	}
	// Starts as an error, so it stays one unless the call below reports something else.
	ELoadResult Result = ELoadResult::Error_Corrupt;
	const FDateTime Now = UWGGameInstance::GetWeeklyChallengeCurrentTime(WorldObject);
	OutStats = UWGSavedGameStats::CreateFromSaveText(WorldObject->GetWorld(), LoadStr, &Result, &Now);
	return Result;
}

FString UWGLoadSave::DebugUnlockItems(const FString& LoadStr, const FUnlockableItemList& ToUnlock,
                                      const UObject* WorldObject)
{
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	// Unlike the resets, this returns the unchanged text without a warning when no instance is
	// found.
	return Instance != nullptr ? DebugUnlockItemsInSaveJson(LoadStr, Instance->GameDB, Instance->EventDatabase, ToUnlock)
	                           : LoadStr;
}
