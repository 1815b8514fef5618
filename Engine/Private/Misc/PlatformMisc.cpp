/*
 * Keeps small named values in ini files, one file per store id, and holds the process-wide exit
 * request flag. The stored-value calls of FPlatformMisc build a short-lived FStoredValues over the
 * user's folder. Its reads and changes check the names, take the shared file lock and load the
 * file afresh; a change is then written back before the lock is released. No values are cached
 * between calls, so the file is the only record. The exit flag merely notes a request, and running
 * code has to poll it.
 */
#include "Misc/PlatformMisc.h"

#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <atomic>
#include <cstdlib>

namespace
{
	bool HasControlCharacter(const FString& Text)
	{
		for (const char C : Text.View())
		{
			// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 and
			// pass for a control character.
			if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F)
			{
				return true;
			}
		}
		return false;
	}

	// Also false for empty text, which IsValidKey relies on before it takes the first character.
	bool IsTrimmed(const FString& Text)
	{
		return !Text.IsEmpty() && Text.TrimStartAndEnd().Equals(Text);
	}

	// One lock for every store object, so two objects over the same folder do not interleave read-modify-write.
	std::mutex& StoreFileMutex()
	{
		static std::mutex Mutex;
		return Mutex;
	}

	std::atomic<bool> bExitRequested{false};
} // namespace

FStoredValues::FStoredValues(FString InFolder)
    : Folder(FPaths::WithTrailingSlash(InFolder))
{
}

// The id becomes a file name, so slashes and a leading dot are refused: save.1 passes, ../save and
// .hidden do not.
bool FStoredValues::IsValidStoreId(const FString& StoreId)
{
	if (StoreId.IsEmpty() || StoreId.StartsWith("."))
	{
		return false;
	}
	for (const char C : StoreId.View())
	{
		const bool bAllowed = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' ||
		                      C == '-' || C == '.';
		if (!bAllowed)
		{
			return false;
		}
	}
	return true;
}

// Brackets delimit a section header in an ini file and a line break would end it, so a name may
// hold neither.
bool FStoredValues::IsValidSection(const FString& Section)
{
	return IsTrimmed(Section) && !HasControlCharacter(Section) && !Section.Contains("[") && !Section.Contains("]");
}

// An ini line splits into key and value at =, and a leading character such as + or ; has a meaning
// of its own in Unreal-style ini files.
bool FStoredValues::IsValidKey(const FString& Key)
{
	if (!IsTrimmed(Key) || HasControlCharacter(Key) || Key.Contains("="))
	{
		return false;
	}
	const char First = Key.View().front();
	return First != '+' && First != '.' && First != '-' && First != '!' && First != ';' && First != '#';
}

FString FStoredValues::FileOf(const FString& StoreId) const
{
	return Folder + StoreId + ".ini";
}

bool FStoredValues::Set(const FString& StoreId, const FString& Section, const FString& Key, const FString& Value,
                        FString* OutError)
{
	FStoredValueMap One;
	One.emplace(Key, Value);
	return SetMany(StoreId, Section, One, OutError);
}

// Merges: keys of the section that KeyValues does not name keep their values.
bool FStoredValues::SetMany(const FString& StoreId, const FString& Section, const FStoredValueMap& KeyValues,
                            FString* OutError)
{
	return WriteSection(StoreId, Section, KeyValues, false, OutError);
}

// Keys of the section that KeyValues does not name are dropped, so an empty map clears the
// section.
bool FStoredValues::ReplaceSection(const FString& StoreId, const FString& Section, const FStoredValueMap& KeyValues,
                                   FString* OutError)
{
	return WriteSection(StoreId, Section, KeyValues, true, OutError);
}

bool FStoredValues::WriteSection(const FString& StoreId, const FString& Section, const FStoredValueMap& KeyValues,
                                 bool bReplace, FString* OutError)
{
	// OutError may be null, and it is written only on failure.
	const auto Failed = [OutError](const FString& Why)
	{
		if (OutError != nullptr)
		{
			*OutError = Why;
		}
		return false;
	};
	// The names are checked before the file is touched, so one bad key refuses the whole batch.
	bool bNamesValid = IsValidStoreId(StoreId) && IsValidSection(Section);
	for (auto Pair = KeyValues.begin(); bNamesValid && Pair != KeyValues.end(); ++Pair)
	{
		bNamesValid = IsValidKey(Pair->first);
	}
	if (!bNamesValid)
	{
		UE_LOG(LogCore, Warning, "Stored values not written: invalid name (store '%s', section '%s')", *StoreId,
		       *Section);
		return Failed("invalid name");
	}
	// There is nothing to merge. When replacing, an empty map goes on, as it has to clear the
	// section.
	if (KeyValues.empty() && !bReplace)
	{
		return true;
	}
	// Held from the read to the write; otherwise a change made by another thread in between would
	// be overwritten with older data.
	std::lock_guard Lock(StoreFileMutex());
	FConfigFile Store(true);
	const FString Filename = FileOf(StoreId);
	// Clearing a section of a file that does not exist succeeds without creating the file.
	if (KeyValues.empty() && !FPaths::FileExists(Filename))
	{
		return true;
	}
	FString Error;
	if (FPaths::FileExists(Filename) && !Store.CombineFromFile(Filename, &Error))
	{
		// Writing now would drop the values we could not read: a write refused is a write failed.
		FFileHelper::CountFailedWrite();
		UE_LOG(LogCore, Error, "Stored value not written: %s", *Error);
		return Failed(Error);
	}
	// The section is removed and refilled in memory, so the file sees a single write.
	if (bReplace)
	{
		Store.RemoveSection(Section);
	}
	for (const auto& [Key, Value] : KeyValues)
	{
		Store.SetString(Section, Key, Value);
	}
	if (!Store.Write(Filename, &Error))
	{
		// Not written, or (a folder that did not sync) written but not yet durable: the reason says which.
		UE_LOG(LogCore, Error, "Stored value not kept: %s", *Error);
		return Failed(Error);
	}
	return true;
}

// A bad name, a missing file and an unreadable one all give false alike, and leave OutValue
// untouched.
bool FStoredValues::Get(const FString& StoreId, const FString& Section, const FString& Key, FString& OutValue) const
{
	if (!IsValidStoreId(StoreId) || !IsValidSection(Section) || !IsValidKey(Key))
	{
		return false;
	}
	std::lock_guard Lock(StoreFileMutex());
	FConfigFile Store(true);
	const FString Filename = FileOf(StoreId);
	if (!FPaths::FileExists(Filename) || !Store.CombineFromFile(Filename))
	{
		return false;
	}
	return Store.GetString(Section, Key, OutValue);
}

namespace
{
	// Reads the store file, lets Edit change it (false: nothing changed) and writes it back. A missing file has
	// nothing to remove.
	template <typename EditType>
	bool RemoveFromStoreFile(const FString& Filename, EditType&& Edit)
	{
		// The mutex is not recursive, so Edit, which runs under this lock, must not call Get, Set
		// or Delete.
		std::lock_guard Lock(StoreFileMutex());
		FConfigFile Store(true);
		if (!FPaths::FileExists(Filename))
		{
			return true;
		}
		FString Error;
		if (!Store.CombineFromFile(Filename, &Error))
		{
			UE_LOG(LogCore, Error, "Stored value not deleted: %s", *Error);
			return false;
		}
		if (!Edit(Store))
		{
			return true;
		}
		if (!Store.Write(Filename, &Error))
		{
			UE_LOG(LogCore, Error, "Stored value not deleted: %s", *Error);
			return false;
		}
		return true;
	}
} // namespace

// With valid names, true means the value is gone afterwards, whether or not it was there before; a
// missing key leaves the file unwritten.
bool FStoredValues::Delete(const FString& StoreId, const FString& Section, const FString& Key)
{
	if (!IsValidStoreId(StoreId) || !IsValidSection(Section) || !IsValidKey(Key))
	{
		return false;
	}
	return RemoveFromStoreFile(FileOf(StoreId),
	                           [&](FConfigFile& Store)
	                           {
		                           if (!Store.RemoveKey(Section, Key))
		                           {
			                           return false;
		                           }
		                           // Removing the last key takes the empty section with it, before
		                           // the one write.
		                           if (const FConfigFile::FSection* Remaining = Store.FindSection(Section);
		                               Remaining && Remaining->empty())
		                           {
			                           Store.RemoveSection(Section);
		                           }
		                           return true;
	                           });
}

bool FStoredValues::DeleteSection(const FString& StoreId, const FString& Section)
{
	if (!IsValidStoreId(StoreId) || !IsValidSection(Section))
	{
		return false;
	}
	return RemoveFromStoreFile(FileOf(StoreId), [&](FConfigFile& Store) { return Store.RemoveSection(Section); });
}

FString FPlatformMisc::GetStoredValuesFolder()
{
	// Worked out on each call, so a later SetUserDir moves the store for the calls that follow.
	return FPaths::UserDir() + "StoredValues/";
}

bool FPlatformMisc::SetStoredValue(const FString& StoreId, const FString& SectionName, const FString& KeyName,
                                   const FString& Value, FString* OutError)
{
	return FStoredValues(GetStoredValuesFolder()).Set(StoreId, SectionName, KeyName, Value, OutError);
}

bool FPlatformMisc::GetStoredValue(const FString& StoreId, const FString& SectionName, const FString& KeyName,
                                   FString& OutValue)
{
	return FStoredValues(GetStoredValuesFolder()).Get(StoreId, SectionName, KeyName, OutValue);
}

bool FPlatformMisc::SetStoredValues(const FString& StoreId, const FString& SectionName,
                                    const FStoredValueMap& KeyValues, FString* OutError)
{
	return FStoredValues(GetStoredValuesFolder()).SetMany(StoreId, SectionName, KeyValues, OutError);
}

bool FPlatformMisc::ReplaceStoredSection(const FString& StoreId, const FString& SectionName,
                                         const FStoredValueMap& KeyValues, FString* OutError)
{
	return FStoredValues(GetStoredValuesFolder()).ReplaceSection(StoreId, SectionName, KeyValues, OutError);
}

bool FPlatformMisc::DeleteStoredValue(const FString& StoreId, const FString& SectionName, const FString& KeyName)
{
	return FStoredValues(GetStoredValuesFolder()).Delete(StoreId, SectionName, KeyName);
}

bool FPlatformMisc::DeleteStoredSection(const FString& StoreId, const FString& SectionName)
{
	return FStoredValues(GetStoredValuesFolder()).DeleteSection(StoreId, SectionName);
}

void FPlatformMisc::RequestExit(bool bForce)
{
	if (bForce)
	{
		// Ends the process here with status 0, skipping atexit handlers and static destructors;
		// the exit flag is not set.
		std::_Exit(0);
	}
	RequestEngineExit("RequestExit");
}

bool IsEngineExitRequested()
{
	return bExitRequested.load();
}

// Returns to the caller. A repeated request logs its own reason and leaves the flag set.
void RequestEngineExit(const FString& Reason)
{
	UE_LOG(LogCore, Log, "Engine exit requested (reason: %s)", *Reason);
	bExitRequested.store(true);
}

void ResetEngineExitRequest()
{
	bExitRequested.store(false);
}
