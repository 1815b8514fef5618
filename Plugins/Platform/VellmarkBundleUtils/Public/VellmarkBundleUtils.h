#pragma once

// Facts about the installed build, for the game's own modules: edition flags, the maker's identifiers of the game,
// Info.plist values, the maker's configuration values, stored values, connectivity and the cache root.
//
// - Info.plist values are read afresh on every call (the bundle's dictionary, FMainBundle).
// - A maker's configuration value (Studio, GameName, PId, VGI, Platform, Store, ClientId) is the Info.plist text
//   "Vellmark<Key>" when not empty, else key <Key> of the game configuration's [Vellmark] section, else "generic".
//   It settles the first time the configuration is ready and then never changes for the process.
// - Edition flags are fixed at their first call: the first caller's default wins.

#include "CoreMinimal.h"

#include "UObject/DeveloperSettings.h"

class UClass;

class FVellmarkBundleUtils
{
public:
	static bool GetProperty(const FString& Key);
	// The entry's text (a number reads as its digits); DefaultValue when there is no entry. An entry of empty text
	// gives the empty text; an entry that has no text form (an array, a dictionary, data, a date) gives the empty
	// text.
	static FString GetPropertyAsString(const FString& Key, const FString& DefaultValue);
	// Foundation's intValue, floatValue and boolValue of a number or text entry; DefaultValue when there is no
	// entry, or when it is neither a number nor a text.
	static int32 GetPropertyAsInt(const FString& Key, int32 DefaultValue);
	static float GetPropertyAsFloat(const FString& Key, float DefaultValue);
	static bool GetPropertyAsBool(const FString& Key, bool DefaultValue);

	// OutValue: the Info.plist text "Vellmark<Key>" when not empty; else, once the configuration is ready, key Key of
	// [Vellmark] in the game configuration, or DefaultValue when absent; before that, DefaultValue. The result says
	// whether the answer is final (false only while the configuration is not ready), not whether the key exists.
	static bool GetConfigValue(const FString& Key, FString& OutValue, const FString& DefaultValue);

	static FString Studio();
	static FString GameName();
	static FString PId();
	static FString VGI();
	static FString Platform();
	static FString Store();
	static FString ClientId();

	// The bundle identifier ends with "." and Studio() (letter case ignored), as Studio() was at the first call.
	static bool IsStudioBundle();
	// The Info.plist Boolean "NSApplicationRequiresArcade"; false when absent.
	static bool RequiresAppleArcade();
	// A distribution build: the Info.plist Boolean "VellmarkDistribution", else the first call's DefaultValue.
	static bool IsGold(bool DefaultValue);
	// The bundle identifier holds ".retaildemo" (any case), else the Info.plist Boolean "VellmarkRetailDemo", else the
	// first call's DefaultValue.
	static bool IsRetailDemo(bool DefaultValue);

	// In the platform store "Vellmark"; with bUsePId the section is PId() + the settings' separator + Section.
	static bool SetStoredValue(const FString& Section, const FString& Key, const FString& Value, bool bUsePId);
	// False (OutValue untouched) when nothing is stored there.
	static bool GetStoredValue(const FString& Section, const FString& Key, FString& OutValue, bool bUsePId);
	// The section name a stored value of Section uses.
	static FString StoredValueSection(const FString& Section, bool bUsePId);

	// Cellular, Wi-Fi, WiMAX or Ethernet; Bluetooth, airplane mode, none and unknown are no connection.
	static bool HasNetworkConnection();
	// The user's Caches folder followed by the bundle identifier (the process name when there is none), without a
	// trailing "/". Not created here.
	static FString GetCacheDirRootPath();

	// Forgets every settled value and fixed flag, so a test starts as a fresh process. Tests only.
	static void ResetCachesForTesting();
};

enum class EPlatformType : uint8
{
	Other = 0,
	Mac = 1,
	TVOS = 2,
	IOS = 3,
	Windows = 4,
	Linux = 5,
};

// Blueprint face of the bundle facts.
class UVellmarkBundleUtilsLibrary : public UBlueprintFunctionLibrary
{
public:
	static bool GetProperty(const FString& InKey);
	static FString GetPropertyAsString(const FString& InKey, const FString& DefaultValue);
	static int32 GetPropertyAsInt(const FString& InKey, int32 DefaultValue);
	static float GetPropertyAsFloat(const FString& InKey, float DefaultValue);
	static bool GetPropertyAsBool(const FString& InKey, bool DefaultValue);
	// The value only; whether it is final is dropped.
	static FString GetConfigValue(const FString& InKey, const FString& DefaultValue);
	static FString Studio();
	static FString GameName();
	static FString PId();
	static FString VGI();
	static FString Platform();
	static FString Store();
	static FString ClientId();
	// DefaultValue is not used: the answer depends on the bundle identifier alone.
	static bool IsStudioBundle(bool DefaultValue);
	static bool RequiresAppleArcade();
	static bool IsGold(bool DefaultValue);
	static bool IsRetailDemo(bool DefaultValue);
	static bool SetStoredValue(const FString& InSection, const FString& InKey, const FString& InValue, bool InUsePId);
	// The empty text when nothing is stored there.
	static FString GetStoredValue(const FString& InSection, const FString& InKey, bool InUsePId);
	static bool HasNetworkConnection();
	static FString GetCacheDirRootPath();
	static EPlatformType GetPlatformType() { return EPlatformType::IOS; }
	static bool RunningInEditor() { return false; }
	static bool BuiltWithEditor() { return true; }
	// The engine-wide cheats switch (the game instance sets it to the opposite of IsGold at start-up).
	static bool GetEnableCheats();
	static FString GetActiveDeviceProfileName();
};

class UVellmarkBundleUtilsSettings : public UDeveloperSettings
{
public:
	UVellmarkBundleUtilsSettings()
	    : UDeveloperSettings(GGameIni, "/Script/VellmarkBundleUtils.VellmarkBundleUtilsSettings")
	{
	}
	FName GetCategoryName() const override { return FName("Plugins"); }
	static const UClass* StaticClass();
	static const UVellmarkBundleUtilsSettings* GetVellmarkBundleUtilsSettings();

	// Joins the product identifier and a section name in stored-value sections.
	FString SettingSectionSeparator = "/";

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("SettingSectionSeparator", SettingSectionSeparator);
	}
};
