/*
 * Reads, layers and writes ini configuration. FConfigFile holds sections of keys, each key with a
 * list of values, and Combine applies a text on top of what is already there. FConfigCacheIni
 * loads a branch on first use from a default file and then a user file. It keeps two results:
 * Merged, which answers reads, and User, which Flush writes back. Setters change both and mark the
 * branch dirty, and the cache's mutex guards the branch map throughout.
 */
#include "Misc/ConfigCacheIni.h"

#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <algorithm>

// Branch names, from which the file names are made: "Game" is read from DefaultGame.ini in the
// project's folder, then from Game.ini in the generated one.
const char* const GGameIni = "Game";
const char* const GEngineIni = "Engine";
const char* const GEditorIni = "Editor";
const char* const GGameUserSettingsIni = "GameUserSettings";

namespace
{
	FString Unquote(const FString& Value)
	{
		const std::string_view View = Value.View();
		// The size check keeps a lone quote character from counting as both ends. Escapes are
		// decoded only in quoted values, so backslashes in plain ones stay as written.
		if (View.size() < 2 || View.front() != '"' || View.back() != '"')
		{
			return Value;
		}
		return FString(View.substr(1, View.size() - 2)).ReplaceEscapedCharWithChar();
	}

	// Picks the values that Combine would read back differently: it trims blanks at the ends,
	// strips surrounding quotes and splits at line breaks. An empty value needs no quotes, as
	// "Key=" already reads back as empty.
	bool NeedsQuotes(const FString& Value)
	{
		const std::string_view View = Value.View();
		if (View.empty())
		{
			return false;
		}
		if (View.front() == ' ' || View.front() == '\t' || View.back() == ' ' || View.back() == '\t' ||
		    View.front() == '"')
		{
			return true;
		}
		for (const char C : View)
		{
			if (static_cast<unsigned char>(C) < 0x20)
			{
				return true;
			}
		}
		return false;
	}

	FString QuoteIfNeeded(const FString& Value)
	{
		return NeedsQuotes(Value) ? "\"" + Value.ReplaceCharWithEscapedChar() + "\"" : Value;
	}

	void Warn(TArray<FString>* OutWarnings, const FString& SourceName, int32 Line, const char* Message)
	{
		if (OutWarnings)
		{
			OutWarnings->push_back(
			    FString::Printf("%s:%d: %s", SourceName.IsEmpty() ? "<text>" : *SourceName, Line, Message));
		}
	}
} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// FConfigFile

void FConfigFile::Combine(const FString& Text, const FString& SourceName, TArray<FString>* OutWarnings)
{
	TArray<FString> Lines;
	Text.ParseIntoArrayLines(Lines, false);
	// Null while no valid section is open; entries met then are reported and skipped.
	FSection* Current = nullptr;
	FString CurrentName;
	// Keys this layer has set plainly: the first plain line replaces lower layers, later ones add to the list.
	TSet<TPair<FString, FString>> PlainKeys;
	for (size_t Index = 0; Index < Lines.size(); ++Index)
	{
		// Warnings count lines from 1, which needs blank lines to keep their places in the array.
		const int32 LineNumber = static_cast<int32>(Index) + 1;
		FString Line = Lines[Index].TrimStartAndEnd();
		// A UTF-8 byte order mark would hide a header on the first line, so its three bytes are
		// cut and the rest trimmed again.
		if (Index == 0 && Line.StartsWith("\xEF\xBB\xBF", ESearchCase::CaseSensitive))
		{
			Line = FString(Line.View().substr(3)).TrimStart();
		}
		if (Line.IsEmpty() || Line.StartsWith(";") || Line.StartsWith("#"))
		{
			continue;
		}
		if (Line.StartsWith("["))
		{
			if (!Line.EndsWith("]") || Line.NumBytes() < 3)
			{
				Warn(OutWarnings, SourceName, LineNumber, "malformed section header");
				// Closing the section keeps the entries below a bad header from landing in the
				// section before it.
				Current = nullptr;
				continue;
			}
			CurrentName = FString(Line.View().substr(1, Line.View().size() - 2)).TrimStartAndEnd();
			if (CurrentName.IsEmpty())
			{
				// "[ ]" names no section that could be written back.
				Warn(OutWarnings, SourceName, LineNumber, "section header without a name");
				Current = nullptr;
				continue;
			}
			// The section exists from its header on, even without entries; a repeated header goes
			// on with the same section.
			Current = &SectionFor(CurrentName);
			continue;
		}
		if (!Current)
		{
			Warn(OutWarnings, SourceName, LineNumber, "entry outside any section");
			continue;
		}
		char Op = 0;
		if (Line.StartsWith("+") || Line.StartsWith(".") || Line.StartsWith("-") || Line.StartsWith("!"))
		{
			Op = Line.View().front();
			Line = Line.RightChop(1);
		}
		FString Key;
		FString Value;
		if (!Line.Split("=", &Key, &Value, ESearchCase::CaseSensitive))
		{
			// Only "!" may stand without '=', since clearing a key needs no value.
			if (Op != '!')
			{
				Warn(OutWarnings, SourceName, LineNumber, "entry without '='");
				continue;
			}
			Key = Line;
		}
		Key = Key.TrimStartAndEnd();
		Value = Unquote(Value.TrimStartAndEnd());
		if (Key.IsEmpty())
		{
			Warn(OutWarnings, SourceName, LineNumber, "entry without a key");
			continue;
		}
		// Written back, such a key would read as a section header, a comment or an operator, and its value would be
		// lost or changed.
		if (std::string_view("[;#+.-!").find(Key.View().front()) != std::string_view::npos)
		{
			Warn(OutWarnings, SourceName, LineNumber, "entry whose key begins with one of [;#+.-!");
			continue;
		}
		NoteKey(CurrentName, Key);
		// Creates the key if it is new, so "-Key=A" or "!Key" on an absent key leaves it present
		// with an empty list.
		TArray<FString>& Values = (*Current)[Key];
		// Take a lower layer that left [A]. Here "Key=B" and "Key=C" give [B, C], "+Key=C" changes
		// nothing, ".Key=C" gives [B, C, C], "-Key=C" removes both copies to leave [B], and "!Key"
		// empties the list.
		switch (Op)
		{
			case '+':
				if (std::find(Values.begin(), Values.end(), Value) == Values.end())
				{
					Values.push_back(Value);
				}
				break;
			case '.':
				Values.push_back(Value);
				break;
			case '-':
				Values.erase(std::remove(Values.begin(), Values.end(), Value), Values.end());
				break;
			case '!':
				Values.clear();
				break;
			default:
				if (PlainKeys.insert({CurrentName, Key}).second)
				{
					Values.clear();
				}
				Values.push_back(Value);
				break;
		}
	}
}

bool FConfigFile::CombineFromFile(const FString& Filename, FString* OutError, TArray<FString>* OutWarnings)
{
	FString Text;
	// A failed load returns before Combine, so the contents stay as they were.
	if (!FFileHelper::LoadFileToString(Text, Filename, OutError))
	{
		return false;
	}
	Combine(Text, Filename, OutWarnings);
	return true;
}

// The text is made to give the same lists when combined again: several values become repeated
// plain lines, of which the first replaces and the rest append. Keys come in the section map's
// order, not in file order.
FString FConfigFile::ToText() const
{
	FString Out;
	for (const auto& [SectionName, Section] : Sections)
	{
		if (!Out.IsEmpty())
		{
			Out += "\n";
		}
		Out += "[" + SectionName + "]\n";
		for (const auto& [Key, Values] : Section)
		{
			if (Values.empty())
			{
				// An emptied list is written as a clear, so that on reload it still wipes the
				// values of lower layers.
				Out += "!" + Key + "=\n";
			}
			for (const FString& Value : Values)
			{
				Out += Key + "=" + QuoteIfNeeded(Value) + "\n";
			}
		}
	}
	return Out;
}

bool FConfigFile::Write(const FString& Filename, FString* OutError) const
{
	return FFileHelper::SaveStringToFile(ToText(), Filename, OutError);
}

const FConfigFile::FSection* FConfigFile::FindSection(const FString& Section) const
{
	const auto Found = Sections.find(Section);
	return Found == Sections.end() ? nullptr : &Found->second;
}

TArray<FString> FConfigFile::GetSectionNames() const
{
	TArray<FString> Names;
	for (const auto& Entry : Sections)
	{
		Names.push_back(Entry.first);
	}
	return Names;
}

// True even for a key whose list is empty, for which GetString returns false.
bool FConfigFile::HasKey(const FString& Section, const FString& Key) const
{
	const FSection* Found = FindSection(Section);
	return Found && Found->count(Key) != 0;
}

bool FConfigFile::GetString(const FString& Section, const FString& Key, FString& OutValue) const
{
	const FSection* Found = FindSection(Section);
	if (!Found)
	{
		return false;
	}
	const auto Entry = Found->find(Key);
	if (Entry == Found->end() || Entry->second.empty())
	{
		return false;
	}
	// With several values the first one is the answer; on failure OutValue is left untouched.
	OutValue = Entry->second.front();
	return true;
}

int32 FConfigFile::GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues) const
{
	// Cleared up front, so a missing section or key gives an empty array and 0.
	OutValues.clear();
	const FSection* Found = FindSection(Section);
	if (Found)
	{
		if (const auto Entry = Found->find(Key); Entry != Found->end())
		{
			OutValues = Entry->second;
		}
	}
	return static_cast<int32>(OutValues.size());
}

void FConfigFile::SetString(const FString& Section, const FString& Key, const FString& Value)
{
	NoteKey(Section, Key);
	// Replaces the whole list, however many values the key had.
	SectionFor(Section)[Key] = TArray<FString>{Value};
}

void FConfigFile::SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values)
{
	NoteKey(Section, Key);
	SectionFor(Section)[Key] = Values;
}

void FConfigFile::NoteKey(const FString& Section, const FString& Key)
{
	TArray<FString>& Keys = KeyOrder[Section];
	const FConfigKeyLess Less{bCaseSensitiveKeys};
	// Two keys are the same when neither sorts before the other, which follows bCaseSensitiveKeys
	// as the section map does. The spelling and place noted first are kept.
	if (std::none_of(Keys.begin(), Keys.end(),
	                 [&](const FString& Known) { return !Less(Known, Key) && !Less(Key, Known); }))
	{
		Keys.push_back(Key);
	}
}

FConfigFile::FSection& FConfigFile::SectionFor(const FString& Name)
{
	// The comparer is fixed when the section is created, so bCaseSensitiveKeys has to be set
	// before the first section is added.
	return Sections.try_emplace(Name, FConfigKeyLess{bCaseSensitiveKeys}).first->second;
}

TArray<FString> FConfigFile::GetKeysInFileOrder(const FString& Section) const
{
	TArray<FString> Keys;
	const FSection* Found = FindSection(Section);
	const auto Order = KeyOrder.find(Section);
	if (!Found || Order == KeyOrder.end())
	{
		return Keys;
	}
	for (const FString& Key : Order->second)
	{
		// The order list serves only for sorting; the section map decides which keys exist.
		if (Found->count(Key) != 0)
		{
			Keys.push_back(Key);
		}
	}
	return Keys;
}

bool FConfigFile::RemoveKey(const FString& Section, const FString& Key)
{
	if (const auto Order = KeyOrder.find(Section); Order != KeyOrder.end())
	{
		const FConfigKeyLess Less{bCaseSensitiveKeys};
		// The key leaves the order list too, so if it is set again later it goes to the end.
		std::erase_if(Order->second, [&](const FString& Known) { return !Less(Known, Key) && !Less(Key, Known); });
	}
	const auto Found = Sections.find(Section);
	return Found != Sections.end() && Found->second.erase(Key) != 0;
}

bool FConfigFile::RemoveSection(const FString& Section)
{
	KeyOrder.erase(Section);
	return Sections.erase(Section) != 0;
}

// Unlike Combine, this replaces the value list of each key found in Other and leaves the remaining
// keys alone.
void FConfigFile::Merge(const FConfigFile& Other)
{
	for (const auto& [SectionName, Section] : Other.Sections)
	{
		FSection& Target = SectionFor(SectionName);
		// Notes keys in Other's file order first, because the loop below runs in map order and
		// would otherwise set the order of new keys.
		for (const FString& Key : Other.GetKeysInFileOrder(SectionName))
		{
			NoteKey(SectionName, Key);
		}
		for (const auto& [Key, Values] : Section)
		{
			NoteKey(SectionName, Key);
			Target[Key] = Values;
		}
	}
}

// ---------------------------------------------------------------------------------------------------------------------
// FConfigCacheIni

FConfigCacheIni& FConfigCacheIni::Get()
{
	static FConfigCacheIni Cache;
	return Cache;
}

FString FConfigCacheIni::GetDefaultFilename(const FString& Branch)
{
	return FPaths::ProjectConfigDir() + "Default" + Branch + ".ini";
}

FString FConfigCacheIni::GetUserFilename(const FString& Branch)
{
	return FPaths::GeneratedConfigDir() + Branch + ".ini";
}

// The caller must hold Mutex. The reference points into Branches, so it is to be used under that
// same lock.
FConfigCacheIni::FBranch& FConfigCacheIni::FindOrLoadLocked(const FString& Branch)
{
	if (const auto Found = Branches.find(Branch); Found != Branches.end())
	{
		return Found->second;
	}
	// The entry is made before reading, so a branch with missing or unreadable files is cached as
	// well and not tried again until UnloadAll.
	FBranch& Loaded = Branches[Branch];
	Loaded.Filename = GetDefaultFilename(Branch);
	const FString UserFilename = GetUserFilename(Branch);
	// The order matters: the user file comes second so that its values override the defaults.
	for (const FString& Filename : {GetDefaultFilename(Branch), UserFilename})
	{
		if (!FPaths::FileExists(Filename))
		{
			continue;
		}
		FString Text;
		FString Error;
		if (!FFileHelper::LoadFileToString(Text, Filename, &Error))
		{
			UE_LOG(LogConfig, Warning, "%s", *Error);
			continue;
		}
		TArray<FString> Warnings;
		Loaded.Merged.Combine(Text, Filename, &Warnings);
		for (const FString& Warning : Warnings)
		{
			UE_LOG(LogConfig, Warning, "%s", *Warning);
		}
		if (Filename == UserFilename)
		{
			// The user layer is also kept by itself, so that Flush does not copy defaults into the
			// user file. No warnings are asked for, as the same text has just reported them.
			Loaded.User.Combine(Text, Filename);
		}
	}
	return Loaded;
}

bool FConfigCacheIni::GetString(const FString& Section, const FString& Key, FString& OutValue, const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	return FindOrLoadLocked(Branch).Merged.GetString(Section, Key, OutValue);
}

namespace
{
	template <typename T>
	bool GetTyped(FConfigCacheIni& Config, const FString& Section, const FString& Key, T& OutValue,
	              const FString& Branch, const char* TypeName)
	{
		FString Text;
		if (!Config.GetString(Section, Key, Text, Branch))
		{
			return false;
		}
		// Parsed into a local, so a caller's preset default in OutValue survives a missing or
		// malformed entry.
		T Value{};
		if (!LexTryParseString(Value, Text))
		{
			UE_LOG(LogConfig, Warning, "[%s] %s=%s in %s is not %s", *Section, *Key, *Text, *Branch, TypeName);
			return false;
		}
		OutValue = Value;
		return true;
	}
} // namespace

bool FConfigCacheIni::GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& Branch)
{
	FString Text;
	if (!GetString(Section, Key, Text, Branch))
	{
		return false;
	}
	if (LexTryParseString(OutValue, Text))
	{
		return true;
	}
	// Any other number counts by whether it is zero, as the engine reads booleans.
	if (int64 Number = 0; LexTryParseString(Number, Text))
	{
		OutValue = Number != 0;
		return true;
	}
	UE_LOG(LogConfig, Warning, "[%s] %s=%s in %s is not a boolean", *Section, *Key, *Text, *Branch);
	return false;
}

bool FConfigCacheIni::GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Branch)
{
	return GetTyped(*this, Section, Key, OutValue, Branch, "an integer");
}

bool FConfigCacheIni::GetInt64(const FString& Section, const FString& Key, int64& OutValue, const FString& Branch)
{
	return GetTyped(*this, Section, Key, OutValue, Branch, "an integer");
}

bool FConfigCacheIni::GetFloat(const FString& Section, const FString& Key, float& OutValue, const FString& Branch)
{
	return GetTyped(*this, Section, Key, OutValue, Branch, "a number");
}

bool FConfigCacheIni::GetDouble(const FString& Section, const FString& Key, double& OutValue, const FString& Branch)
{
	return GetTyped(*this, Section, Key, OutValue, Branch, "a number");
}

int32 FConfigCacheIni::GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues,
                                const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	return FindOrLoadLocked(Branch).Merged.GetArray(Section, Key, OutValues);
}

bool FConfigCacheIni::DoesSectionExist(const FString& Section, const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	return FindOrLoadLocked(Branch).Merged.FindSection(Section) != nullptr;
}

void FConfigCacheIni::SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Branch)
{
	// The lock is taken in SetArray, where the other setters end up as well.
	SetArray(Section, Key, TArray<FString>{Value}, Branch);
}

void FConfigCacheIni::SetBool(const FString& Section, const FString& Key, bool Value, const FString& Branch)
{
	SetString(Section, Key, LexToString(Value), Branch);
}

void FConfigCacheIni::SetInt(const FString& Section, const FString& Key, int32 Value, const FString& Branch)
{
	SetString(Section, Key, LexToString(Value), Branch);
}

void FConfigCacheIni::SetFloat(const FString& Section, const FString& Key, float Value, const FString& Branch)
{
	SetString(Section, Key, LexToString(Value), Branch);
}

void FConfigCacheIni::SetDouble(const FString& Section, const FString& Key, double Value, const FString& Branch)
{
	SetString(Section, Key, LexToString(Value), Branch);
}

void FConfigCacheIni::SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values,
                               const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	FBranch& Target = FindOrLoadLocked(Branch);
	// Merged makes the change visible to reads at once, and User carries it to disk at the next
	// Flush.
	Target.Merged.SetArray(Section, Key, Values);
	Target.User.SetArray(Section, Key, Values);
	Target.bDirty = true;
}

bool FConfigCacheIni::RemoveKey(const FString& Section, const FString& Key, const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	FBranch& Target = FindOrLoadLocked(Branch);
	const bool bRemoved = Target.Merged.RemoveKey(Section, Key);
	// Only a key in the user layer makes a save necessary. One that came from the default file
	// leaves Merged alone and returns when the branch is loaded again.
	if (Target.User.RemoveKey(Section, Key))
	{
		Target.bDirty = true;
	}
	return bRemoved;
}

bool FConfigCacheIni::CombineFromFile(const FString& Branch, const FString& Filename, FString* OutError)
{
	std::lock_guard Lock(Mutex);
	FBranch& Target = FindOrLoadLocked(Branch);
	TArray<FString> Warnings;
	// Goes into Merged but not User, so these values affect reads and are not saved by Flush.
	if (!Target.Merged.CombineFromFile(Filename, OutError, &Warnings))
	{
		return false;
	}
	for (const FString& Warning : Warnings)
	{
		UE_LOG(LogConfig, Warning, "%s", *Warning);
	}
	return true;
}

bool FConfigCacheIni::Flush(const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	bool bOk = true;
	for (auto& [Name, Entry] : Branches)
	{
		// An empty Branch means every dirty branch that may be saved.
		if (!Entry.bDirty || Entry.bNeverSave || (!Branch.IsEmpty() && Name != Branch))
		{
			continue;
		}
		FString Error;
		if (Entry.User.Write(GetUserFilename(Name), &Error))
		{
			// Cleared only after a successful write, so a failed branch stays dirty for the next
			// Flush while the loop goes on with the others.
			Entry.bDirty = false;
		}
		else
		{
			UE_LOG(LogConfig, Error, "Could not save configuration: %s", *Error);
			bOk = false;
		}
	}
	return bOk;
}

void FConfigCacheIni::UnloadAll()
{
	std::lock_guard Lock(Mutex);
	// Changes not yet flushed are dropped; the next access reads the files again.
	Branches.clear();
}

FString FConfigCacheIni::FindLoadedBranchBySuffix(const FString& Suffix)
{
	std::lock_guard Lock(Mutex);
	for (const auto& [Name, Entry] : Branches)
	{
		// Compares with the stored file name, which for a loaded branch is its default file:
		// "game.ini" matches a path ending in DefaultGame.ini. The first match in map order is
		// returned, or an empty string if there is none.
		if (Entry.Filename.EndsWith(Suffix, ESearchCase::IgnoreCase))
		{
			return Name;
		}
	}
	return FString();
}

bool FConfigCacheIni::RegisterEmptyFile(const FString& Filename)
{
	std::lock_guard Lock(Mutex);
	if (Filename.IsEmpty() || Branches.contains(Filename))
	{
		return false;
	}
	// The file name itself serves as the branch name. Later lookups find this entry and so read
	// nothing from disk, and bNeverSave makes Flush skip it even after a setter marks it dirty.
	FBranch& Registered = Branches[Filename];
	Registered.Filename = Filename;
	Registered.bNeverSave = true;
	return true;
}

TArray<FString> FConfigCacheIni::GetLoadedBranches()
{
	std::lock_guard Lock(Mutex);
	TArray<FString> Names;
	for (const auto& [Name, Entry] : Branches)
	{
		Names.push_back(Name);
	}
	return Names;
}

FConfigFile FConfigCacheIni::GetBranchCopy(const FString& Branch)
{
	std::lock_guard Lock(Mutex);
	// Copied while the lock is held, so the caller can read it without locking and sees no later
	// changes.
	return FindOrLoadLocked(Branch).Merged;
}
