#pragma once

// Ini configuration.
//
// Text format, one entry a line (blanks around names and values are ignored):
//   [Section]            starts a section; names of sections and keys ignore letter case
//   Key=Value            sets Key; several "Key=" lines in one file build a list
//   +Key=Value           adds Value to the list unless it is there already
//   .Key=Value           adds Value to the list, also when it is there already
//   -Key=Value           removes Value from the list
//   !Key=                empties the list
//   ; or # at the start  a comment
// A value in double quotes keeps its blanks and may use the escapes \" \\ \n \r \t.
//
// Files are layered: each file applied over the ones before it changes only the keys it names, and a plain "Key="
// line replaces what earlier files gave that key. A configuration branch ("Game", "Engine", ...) is
// <project>/Config/Default<Branch>.ini with <user>/Config/<Branch>.ini over it; values set at run time go to the
// user's file when the branch is flushed.

#include "Core/Containers.h"
#include "Core/String.h"

#include <atomic>
#include <mutex>

// Orders keys ignoring letter case (ini rules), or exactly when a file keeps key case apart.
struct FConfigKeyLess
{
	bool bCaseSensitive = false;
	bool operator()(const FString& A, const FString& B) const
	{
		return bCaseSensitive ? A.Compare(B) < 0 : A < B;
	}
};

class FConfigFile
{
public:
	using FSection = TMap<FString, TArray<FString>, FConfigKeyLess>;

	FConfigFile() = default;
	// With bInCaseSensitiveKeys, "Key" and "KEY" are two keys (section names still ignore case).
	explicit FConfigFile(bool bInCaseSensitiveKeys)
	    : bCaseSensitiveKeys(bInCaseSensitiveKeys)
	{
	}

	// Applies Text as a layer over what the file holds. Lines that cannot be read are skipped and described in
	// OutWarnings (with SourceName and the line number); the rest still applies.
	void Combine(const FString& Text, const FString& SourceName = FString(), TArray<FString>* OutWarnings = nullptr);
	// Combine with the text of a file; false (nothing changed) when the file cannot be read.
	bool CombineFromFile(const FString& Filename, FString* OutError = nullptr, TArray<FString>* OutWarnings = nullptr);
	// The file's text in the format above; sections and keys in name order.
	FString ToText() const;
	// Writes ToText atomically.
	bool Write(const FString& Filename, FString* OutError = nullptr) const;

	const FSection* FindSection(const FString& Section) const;
	// The keys of a section in the order the text first gave them (a section's map is in name order).
	TArray<FString> GetKeysInFileOrder(const FString& Section) const;
	TArray<FString> GetSectionNames() const;
	bool HasKey(const FString& Section, const FString& Key) const;
	// The first value of Key.
	bool GetString(const FString& Section, const FString& Key, FString& OutValue) const;
	// Every value of Key, in order; the number of values (0 when the key is missing, OutValues emptied).
	int32 GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues) const;

	void SetString(const FString& Section, const FString& Key, const FString& Value);
	// An empty list is kept as an explicit empty value ("!Key=" when written), so it hides lower layers.
	void SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values);
	bool RemoveKey(const FString& Section, const FString& Key);
	bool RemoveSection(const FString& Section);
	void Empty()
	{
		Sections.clear();
		KeyOrder.clear();
	}
	bool IsEmpty() const { return Sections.empty(); }

	// Applies every key of Other over this file, as a plain "Key=" layer would.
	void Merge(const FConfigFile& Other);

private:
	void NoteKey(const FString& Section, const FString& Key);
	FSection& SectionFor(const FString& Name);

	bool bCaseSensitiveKeys = false;
	TMap<FString, FSection> Sections;
	TMap<FString, TArray<FString>> KeyOrder;
};

class FConfigCacheIni
{
public:
	// The process's configuration (GConfig).
	static FConfigCacheIni& Get();

	// Each returns false (OutValue untouched) when the key is missing; the typed forms also when the value is not
	// of the type, with a warning in the log.
	bool GetString(const FString& Section, const FString& Key, FString& OutValue, const FString& Branch);
	bool GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& Branch);
	bool GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Branch);
	bool GetInt64(const FString& Section, const FString& Key, int64& OutValue, const FString& Branch);
	bool GetFloat(const FString& Section, const FString& Key, float& OutValue, const FString& Branch);
	bool GetDouble(const FString& Section, const FString& Key, double& OutValue, const FString& Branch);
	int32 GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues, const FString& Branch);
	bool DoesSectionExist(const FString& Section, const FString& Branch);

	void SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Branch);
	void SetBool(const FString& Section, const FString& Key, bool Value, const FString& Branch);
	void SetInt(const FString& Section, const FString& Key, int32 Value, const FString& Branch);
	void SetFloat(const FString& Section, const FString& Key, float Value, const FString& Branch);
	void SetDouble(const FString& Section, const FString& Key, double Value, const FString& Branch);
	void SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values, const FString& Branch);
	bool RemoveKey(const FString& Section, const FString& Key, const FString& Branch);

	// Applies a file over a branch for this process only (a configuration patch); nothing of it is written back.
	bool CombineFromFile(const FString& Branch, const FString& Filename, FString* OutError = nullptr);
	// Writes the user's file of each changed branch (or of Branch only); false when a write failed.
	bool Flush(const FString& Branch = FString());
	// Forgets every loaded branch, so the next read loads the files again (after the folders changed).
	void UnloadAll();

	// The first loaded branch whose file's path (a branch's default file, or a registered file's own) ends with Suffix
	// ("Engine.ini"; ASCII case ignored), in the cache's order; empty when none is loaded.
	FString FindLoadedBranchBySuffix(const FString& Suffix);
	// Registers an empty configuration file for this process only, known by its full path, which is also its branch
	// name: nothing is read from disk for it and nothing of it is ever written. False when that name is taken.
	bool RegisterEmptyFile(const FString& Filename);
	TArray<FString> GetLoadedBranches();

	// Whether the configuration can be read yet. On the device it becomes ready early in start-up; here it is ready
	// from the start, and tests turn it off to act as code that runs before.
	bool IsReadyForUse() const { return bReadyForUse.load(); }
	void SetReadyForUse(bool bReady) { bReadyForUse.store(bReady); }

	// The merged view of a branch, loaded on first use.
	FConfigFile GetBranchCopy(const FString& Branch);
	// Where a branch's files are.
	static FString GetDefaultFilename(const FString& Branch);
	static FString GetUserFilename(const FString& Branch);

private:
	struct FBranch
	{
		FConfigFile Merged;
		FConfigFile User;
		// The file the branch stands for: its default file, or a registered file's path.
		FString Filename;
		bool bDirty = false;
		bool bNeverSave = false;
	};
	FBranch& FindOrLoadLocked(const FString& Branch);

	std::recursive_mutex Mutex;
	TMap<FString, FBranch> Branches;
	std::atomic<bool> bReadyForUse{true};
};

#define GConfig (&FConfigCacheIni::Get())

// Branch names of the engine's configuration files.
extern const char* const GGameIni;
extern const char* const GEngineIni;
extern const char* const GEditorIni;
extern const char* const GGameUserSettingsIni;
