// Testers' copies of the last autosaves (files, or the save the next game start reads) and the debug lists the
// content's menus offer: debug profiles and the generated event scripts by debug type.

#include "GameInstance/WGGameInstance.h"

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDBLookups.h"
#include "GameFramework/World.h"
#include "GameMode/WGGameMode.h"
#include "Internationalization/Text.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "SaveData/SaveTextFile.h"

#include <algorithm>

namespace
{
	constexpr size_t KeptDebugSaves = 3;

	/** Where the copies go: the user folder, the one the game may write (here the engine's root is the checkout). */
	FString DebugSavesFolder()
	{
		return FPaths::UserDir() + "DebugSaves/";
	}

	void AppendJsonFiles(TArray<FString>& Names, const FString& Directory)
	{
		// The names come without their folder, so a file present in both folders gives two equal
		// entries in GetDebugProfiles.
		TArray<FString> Found;
		IFileManager::Get().FindFiles(Found, Directory, FString(".json"));
		Names.insert(Names.end(), Found.begin(), Found.end());
	}
}

void UWGGameInstance::RecordDebugSave(const FString& SaveText)
{
	if (IsGold())
	{
		return;
	}
	// Counts the saves recorded, not those kept. The list stays at three once full, so its size
	// could not tell DebugSaveForReload that a new save arrived.
	++DebugSaveCount;
	RecentDebugSaves.push_back(SaveText);
	// The oldest goes first: with A, B and C kept, adding D leaves B, C and D. back() is therefore
	// the newest, which DebugSaveForReload needs.
	while (RecentDebugSaves.size() > KeptDebugSaves)
	{
		RecentDebugSaves.erase(RecentDebugSaves.begin());
	}
}

void UWGGameInstance::WriteDebugSaves(bool SaveNow)
{
	if (IsGold())
	{
		return;
	}
	// The autosave runs before the writing, so that a save it records is among the copies.
	if (SaveNow)
	{
		if (AWGGameMode* GameMode = GetWGGameMode())
		{
			GameMode->AutosaveRun();
		}
	}
	// Taken once for the batch: the copies share the time and differ by index, with 0 the oldest.
	// A second batch within the same second gets the same names.
	const FString Time = FDateTime::Now().ToString("%Y.%m.%d-%H.%M.%S");
	const FString Folder = DebugSavesFolder();
	IFileManager::Get().MakeDirectory(Folder, true);
	for (size_t Index = 0; Index < RecentDebugSaves.size(); ++Index)
	{
		// Through the save-file writer, as every save text; a failure only loses this copy.
		const FString Path = Folder + "Save_" + Time + FString(std::to_string(Index)) + ".json";
		FSaveFileWriteReport Report;
		if (!WriteSaveTextToFile(RecentDebugSaves[Index], Path, GameDB, EventDatabase, Report))
		{
			UE_LOG(LogWGGameInstance, Warning, "debug save %s not written: %s", *Path, *Report.Error);
		}
	}
}

bool UWGGameInstance::DebugSaveForReload()
{
	if (IsGold())
	{
		return false;
	}
	const int32 Before = DebugSaveCount;
	AWGGameMode* GameMode = GetWGGameMode();
	if (GameMode == nullptr)
	{
		return false;
	}
	GameMode->AutosaveRun();
	// An unchanged count means that the autosave recorded nothing; without this test an older save
	// would be handed over as the new one.
	if (DebugSaveCount == Before || RecentDebugSaves.empty())
	{
		return false;
	}
	// Kept on the settings' default object, so it does not depend on this game instance.
	GetMutableDefault<USimulationDebugSettings>()->PendingReloadSave = RecentDebugSaves.back();
	return true;
}

TArray<FString> UWGGameInstance::GetDebugProfiles() const
{
	TArray<FString> Names;
	AppendJsonFiles(Names, FPaths::ProjectContentDir() + "DebugSaves/");
	AppendJsonFiles(Names, DebugSavesFolder());
	for (const DebugProfilesRow& Row : GameDB.DebugProfiles)
	{
		Names.push_back(ToDatabaseString(Row.Name));
	}
	// Moves the auto_ names to the end. The sort is stable, so the rest keep their order of
	// content folder, user folder, database: auto_1, boss, auto_2, camp becomes boss, camp,
	// auto_1, auto_2.
	std::stable_sort(Names.begin(), Names.end(), [](const FString& A, const FString& B) {
		return !A.StartsWith(FString("auto_")) && B.StartsWith(FString("auto_"));
	});
	return Names;
}

TArray<FString> UWGGameInstance::GetGeneratedEventScripts() const
{
	TArray<FString> Names;
	for (const GeneratedEventScriptsRow& Row : GameDB.GeneratedEventScripts)
	{
		Names.push_back(ToDatabaseString(Row.Name));
	}
	return Names;
}

TArray<FString> UWGGameInstance::GetGeneratedEventScriptTypes() const
{
	TArray<FString> Names;
	for (const DebugEventTypesRow& Row : GameDB.DebugEventTypes)
	{
		Names.push_back(ToDatabaseString(Row.Name));
	}
	return Names;
}

TArray<FString> UWGGameInstance::GetGeneratedEventScriptsByType(const FString& Type) const
{
	TArray<FString> Names;
	uint32 TypeRow = 0;
	if (!FindDebugEventTypesRowIndex(GameDB, Type.ToStdString().c_str(), TypeRow))
	{
		return Names;
	}
	for (const DebugEventsRow& Row : GameDB.DebugEvents)
	{
		// The cast turns a negative reference such as -1 into 4294967295, so one comparison
		// rejects it along with rows past the end.
		if (uint32(Row.Type) != TypeRow || uint32(Row.Name) >= GameDB.GeneratedEventScripts.size())
		{
			continue;
		}
		FString Entry = ToDatabaseString(GameDB.GeneratedEventScripts[uint32(Row.Name)].Name);
		// A script's row number is not its place in Events, hence the lookup. A result outside
		// Events leaves the entry with the name alone.
		const uint64 Event = EventDatabase.FindEventIndex(uint32(Row.Name));
		if (Event < EventDatabase.Events.size())
		{
			const uint32 Title = EventDatabase.Events[size_t(Event)].Title;
			if (Title < EventDatabase.Strings.size() && !EventDatabase.Strings[Title].empty())
			{
				// The space after the name matters: SetLaunchDebugEvent takes the text before the
				// first space as the script's name.
				Entry += " - ";
				Entry += FText::FromStringTable(FName("EventStringTable"), ToDatabaseString(EventDatabase.Strings[Title]))
				             .ToString();
			}
		}
		Names.push_back(std::move(Entry));
	}
	return Names;
}

void AWGGameMode::RecordDebugSave(const FString& SaveText)
{
	// The texts are kept on the game instance because the game mode is replaced at a level change.
	if (UWGGameInstance* Instance = FindWGGameInstance(this))
	{
		Instance->RecordDebugSave(SaveText);
	}
}
