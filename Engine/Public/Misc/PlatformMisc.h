#pragma once

// Platform stored values: small texts kept per device, addressed by store name, section and key, that survive a
// restart of the process. Each store is one ini file, <user>/StoredValues/<Store>.ini, written atomically on every
// change, so a value is on disk when SetStoredValue returns true. Section names ignore letter case, as in every ini
// file; keys keep it apart, as the device's store does ("Ab" and "AB" are two values).
//
// Store names are letters, digits, "_", "-" and "." (not first). Sections must not hold "[", "]" or control characters,
// keys must not hold "=" or control characters nor begin with one of "+.-!;#"; neither may be empty or have blanks
// at its ends. Values may be any text. A name that breaks these rules makes the call fail (false) with a warning.

#include "Core/Containers.h"
#include "Core/Containers.h"
#include "Core/String.h"

// Stored keys to values, keys compared exactly.
struct FExactStringLess
{
	bool operator()(const FString& A, const FString& B) const { return A.Compare(B) < 0; }
};
using FStoredValueMap = TMap<FString, FString, FExactStringLess>;

class FStoredValues
{
public:
	explicit FStoredValues(FString InFolder);

	// A write that fails also says why in OutError, when given.
	bool Set(const FString& StoreId, const FString& Section, const FString& Key, const FString& Value,
	         FString* OutError = nullptr);
	// Every pair into one section in one atomic write: all land or none does (a bad name writes none).
	bool SetMany(const FString& StoreId, const FString& Section, const FStoredValueMap& KeyValues,
	             FString* OutError = nullptr);
	// The section becomes exactly these pairs (none: the section goes), in one atomic write: on failure it keeps
	// what it held.
	bool ReplaceSection(const FString& StoreId, const FString& Section, const FStoredValueMap& KeyValues,
	                    FString* OutError = nullptr);
	bool Get(const FString& StoreId, const FString& Section, const FString& Key, FString& OutValue) const;
	// True when the value is gone afterwards (also when there was none).
	bool Delete(const FString& StoreId, const FString& Section, const FString& Key);
	// Every key of the section; true when the section is gone afterwards (also when there was none).
	bool DeleteSection(const FString& StoreId, const FString& Section);
	const FString& GetFolder() const { return Folder; }

	static bool IsValidStoreId(const FString& StoreId);
	static bool IsValidSection(const FString& Section);
	static bool IsValidKey(const FString& Key);

private:
	FString FileOf(const FString& StoreId) const;
	bool WriteSection(const FString& StoreId, const FString& Section, const FStoredValueMap& KeyValues, bool bReplace,
	                  FString* OutError);

	FString Folder;
};

struct FPlatformMisc
{
	// The stores live in <user>/StoredValues/, read from FPaths::UserDir on every call.
	// A write that fails also says why in OutError, when given.
	static bool SetStoredValue(const FString& StoreId, const FString& SectionName, const FString& KeyName,
	                           const FString& Value, FString* OutError = nullptr);
	static bool GetStoredValue(const FString& StoreId, const FString& SectionName, const FString& KeyName,
	                           FString& OutValue);
	// Several values of one section in one atomic write.
	static bool SetStoredValues(const FString& StoreId, const FString& SectionName, const FStoredValueMap& KeyValues,
	                            FString* OutError = nullptr);
	// The section holds exactly these values afterwards, in one atomic write.
	static bool ReplaceStoredSection(const FString& StoreId, const FString& SectionName,
	                                 const FStoredValueMap& KeyValues, FString* OutError = nullptr);
	static bool DeleteStoredValue(const FString& StoreId, const FString& SectionName, const FString& KeyName);
	static bool DeleteStoredSection(const FString& StoreId, const FString& SectionName);
	static FString GetStoredValuesFolder();

	// Asks the engine loop to end after the current frame (the engine's RequestExit).
	static void RequestExit(bool bForce);
};

bool IsEngineExitRequested();
void RequestEngineExit(const FString& Reason);
// A new engine loop (FEngineLoop::Init) starts with no exit request: an earlier loop's request was served when it ended.
void ResetEngineExitRequest();
