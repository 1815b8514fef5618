#pragma once

// Property lists (XML or binary), as the app's Info.plist is stored, read with libplist, and the app bundle that holds
// the Info.plist.
//
// The bundle folder is SetBundleDir, else env TREKWOOD_BUNDLE_DIR, else <project>/Bundle/; its Info.plist is read
// afresh on every LoadInfoDictionary, so a changed file is seen at once.

#include "Core/String.h"

#include <memory>

enum class EPlistType : uint8
{
	String,
	Integer,
	Real,
	Boolean,
	Date,
	Data,
	Array,
	Dictionary,
};

struct FPlistEntry;

struct FPlistValue
{
	EPlistType Type = EPlistType::String;
	FString String;       // String; Data holds its bytes
	int64 Integer = 0;    // Integer; Date: seconds since 2001-01-01
	double Real = 0.0;    // Real
	bool Boolean = false; // Boolean
	TArray<FPlistValue> Items;
	// Dictionary entries in file order; keys are case-sensitive.
	TArray<FPlistEntry> Entries;

	bool IsNumber() const { return Type == EPlistType::Integer || Type == EPlistType::Real || Type == EPlistType::Boolean; }
	const FPlistValue* Find(const FString& Key) const;

	// Foundation's conversions of a number or a text (boolValue, intValue, floatValue). A text is read from its
	// start: blanks skipped, then an optional sign and digits; boolValue is true for a text that begins with "Y",
	// "y", "T", "t" or a non-zero digit (after zeros), so " 12abc" is true and "NO", "0" and "" are false; intValue
	// reads " 12abc" as 12, "2.7" as 2 and "YES" as 0 (out-of-range values stop at the int32 limits). A number
	// converts by value: 2.7 is 2 as an integer and true as a Boolean. False when the value is neither a number nor
	// a text.
	bool ToBool(bool& OutValue) const;
	bool ToInt(int32& OutValue) const;
	bool ToFloat(float& OutValue) const;
	// The text of a text entry; a number reads as Foundation describes it ("12", "2.7", a Boolean "1" or "0").
	// False for the other types.
	bool ToText(FString& OutValue) const;
};

struct FPlistEntry
{
	FString Key;
	FPlistValue Value;
};

struct FPropertyList
{
	// Parses XML or binary property-list data; false with the reason when it is neither, or when bRequireDictionary
	// is set and the root is not a dictionary.
	static bool Parse(std::string_view Data, FPlistValue& OutRoot, FString* OutError = nullptr,
	                  bool bRequireDictionary = true);
	static bool LoadFile(const FString& Filename, FPlistValue& OutRoot, FString* OutError = nullptr);
};

struct FMainBundle
{
	static FString GetBundleDir();
	// An empty text removes the override.
	static void SetBundleDir(const FString& Dir);
	static FString GetInfoPlistPath();
	// The full path of the bundle's resource <Folder>/<Name>.<Extension> (no "." without an extension); empty when
	// there is no such file or the parts would lead out of the bundle.
	static FString PathForResource(const FString& Name, const FString& Extension, const FString& Folder);
	// The Info.plist dictionary: empty when the bundle has none; empty, with a warning, when it does not parse.
	static FPlistValue LoadInfoDictionary();
	// "CFBundleIdentifier" of the Info.plist; empty when it has none.
	static FString GetBundleIdentifier();
	// The running program's name.
	static FString GetProcessName();
};
