#include "VellmarkBundleUtils.h"

#include "DeviceProfiles/DeviceProfileManager.h"
#include "GameInstance/GameInstanceServices.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PlatformMisc.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"

#include <mutex>
#include <optional>

namespace
{
	const FString MakerPrefix = "Vellmark"; // Info.plist prefix and configuration section
	const FString StoreName = "Vellmark";
	const FString ConfigDefault = "generic";
	const FString RetailDemoMarker = ".retaildemo";

	// One process-wide answer per configuration value; unsettled until the configuration was ready for it.
	struct FConfigValueCache
	{
		std::mutex Mutex;
		FString Value;
		bool bSettled = false;
	};

	enum class EConfigValue
	{
		Studio,
		GameName,
		PId,
		VGI,
		Platform,
		Store,
		ClientId,
		Count,
	};
	const char* const ConfigValueKeys[] = {"Studio", "GameName", "PId", "VGI", "Platform", "Store", "ClientId"};
	static_assert(std::size(ConfigValueKeys) == static_cast<size_t>(EConfigValue::Count));

	FConfigValueCache ConfigValueCaches[static_cast<size_t>(EConfigValue::Count)];

	FString CachedConfigValue(EConfigValue Which)
	{
		FConfigValueCache& Cache = ConfigValueCaches[static_cast<size_t>(Which)];
		std::lock_guard Lock(Cache.Mutex);
		if (!Cache.bSettled)
		{
			Cache.bSettled =
			    FVellmarkBundleUtils::GetConfigValue(ConfigValueKeys[static_cast<size_t>(Which)], Cache.Value,
			                                         ConfigDefault);
		}
		return Cache.Value;
	}

	// An edition flag: worked out once, then the same answer for the whole process.
	struct FFixedFlag
	{
		std::mutex Mutex;
		std::optional<bool> Answer;

		template <typename FnType>
		bool Get(FnType&& Compute)
		{
			std::lock_guard Lock(Mutex);
			if (!Answer)
			{
				Answer = Compute();
			}
			return *Answer;
		}
		void Reset()
		{
			std::lock_guard Lock(Mutex);
			Answer.reset();
		}
	};

	FFixedFlag RequiresArcadeFlag;
	FFixedFlag IsGoldFlag;
	FFixedFlag IsStudioBundleFlag;
	FFixedFlag IsRetailDemoFlag;
	FFixedFlag BundleIsRetailDemoFlag;

	std::optional<FPlistValue> FindProperty(const FString& Key)
	{
		const FPlistValue Info = FMainBundle::LoadInfoDictionary();
		if (const FPlistValue* Value = Info.Find(Key))
		{
			return *Value;
		}
		return std::nullopt;
	}
} // namespace

bool FVellmarkBundleUtils::GetProperty(const FString& Key)
{
	return FindProperty(Key).has_value();
}

FString FVellmarkBundleUtils::GetPropertyAsString(const FString& Key, const FString& DefaultValue)
{
	const std::optional<FPlistValue> Value = FindProperty(Key);
	if (!Value)
	{
		return DefaultValue;
	}
	FString Text;
	if (!Value->ToText(Text))
	{
		UE_LOG(LogCore, Warning, "Info.plist entry %s has no text form; reading it as empty", *Key);
	}
	return Text;
}

namespace
{
	// The entry read by one of the typed conversions; DefaultValue when it is missing or does not convert.
	template <typename T>
	T ReadProperty(const FString& Key, T DefaultValue, bool (FPlistValue::*Convert)(T&) const)
	{
		const std::optional<FPlistValue> Value = FindProperty(Key);
		T Result = DefaultValue;
		if (Value && !((*Value).*Convert)(Result))
		{
			Result = DefaultValue;
		}
		return Result;
	}
} // namespace

int32 FVellmarkBundleUtils::GetPropertyAsInt(const FString& Key, int32 DefaultValue)
{
	return ReadProperty(Key, DefaultValue, &FPlistValue::ToInt);
}

float FVellmarkBundleUtils::GetPropertyAsFloat(const FString& Key, float DefaultValue)
{
	return ReadProperty(Key, DefaultValue, &FPlistValue::ToFloat);
}

bool FVellmarkBundleUtils::GetPropertyAsBool(const FString& Key, bool DefaultValue)
{
	return ReadProperty(Key, DefaultValue, &FPlistValue::ToBool);
}

bool FVellmarkBundleUtils::GetConfigValue(const FString& Key, FString& OutValue, const FString& DefaultValue)
{
	OutValue = GetPropertyAsString(MakerPrefix + Key, FString());
	if (!OutValue.IsEmpty())
	{
		return true;
	}
	FConfigCacheIni& Config = FConfigCacheIni::Get();
	if (Config.IsReadyForUse())
	{
		if (!Config.GetString(MakerPrefix, Key, OutValue, GGameIni))
		{
			OutValue = DefaultValue;
		}
		return true;
	}
	OutValue = DefaultValue;
	return false;
}

FString FVellmarkBundleUtils::Studio()
{
	return CachedConfigValue(EConfigValue::Studio);
}

FString FVellmarkBundleUtils::GameName()
{
	return CachedConfigValue(EConfigValue::GameName);
}

FString FVellmarkBundleUtils::PId()
{
	return CachedConfigValue(EConfigValue::PId);
}

FString FVellmarkBundleUtils::VGI()
{
	return CachedConfigValue(EConfigValue::VGI);
}

FString FVellmarkBundleUtils::Platform()
{
	return CachedConfigValue(EConfigValue::Platform);
}

FString FVellmarkBundleUtils::Store()
{
	return CachedConfigValue(EConfigValue::Store);
}

FString FVellmarkBundleUtils::ClientId()
{
	return CachedConfigValue(EConfigValue::ClientId);
}

bool FVellmarkBundleUtils::IsStudioBundle()
{
	return IsStudioBundleFlag.Get([] { return FMainBundle::GetBundleIdentifier().EndsWith("." + Studio()); });
}

bool FVellmarkBundleUtils::RequiresAppleArcade()
{
	return RequiresArcadeFlag.Get([] { return GetPropertyAsBool("NSApplicationRequiresArcade", false); });
}

bool FVellmarkBundleUtils::IsGold(bool DefaultValue)
{
	return IsGoldFlag.Get([DefaultValue] { return GetPropertyAsBool("VellmarkDistribution", DefaultValue); });
}

bool FVellmarkBundleUtils::IsRetailDemo(bool DefaultValue)
{
	return IsRetailDemoFlag.Get(
	    [DefaultValue]
	    {
		    const bool bBundleMarksDemo =
		        BundleIsRetailDemoFlag.Get([] { return FMainBundle::GetBundleIdentifier().Contains(RetailDemoMarker); });
		    return bBundleMarksDemo || GetPropertyAsBool("VellmarkRetailDemo", DefaultValue);
	    });
}

FString FVellmarkBundleUtils::StoredValueSection(const FString& Section, bool bUsePId)
{
	if (!bUsePId)
	{
		return Section;
	}
	return PId() + UVellmarkBundleUtilsSettings::GetVellmarkBundleUtilsSettings()->SettingSectionSeparator + Section;
}

bool FVellmarkBundleUtils::SetStoredValue(const FString& Section, const FString& Key, const FString& Value,
                                          bool bUsePId)
{
	// Most callers have no way to act on a refusal: it is said here, once for all of them.
	const FString Stored = StoredValueSection(Section, bUsePId);
	FString Why;
	if (!FPlatformMisc::SetStoredValue(StoreName, Stored, Key, Value, &Why))
	{
		UE_LOG(LogCore, Error, "stored value %s (section %s) not stored: %s", *Key, *Stored, *Why);
		return false;
	}
	return true;
}

bool FVellmarkBundleUtils::GetStoredValue(const FString& Section, const FString& Key, FString& OutValue,
                                          bool bUsePId)
{
	FString Found;
	if (!FPlatformMisc::GetStoredValue(StoreName, StoredValueSection(Section, bUsePId), Key, Found))
	{
		return false;
	}
	OutValue = Found;
	return true;
}

bool FVellmarkBundleUtils::HasNetworkConnection()
{
	switch (FPlatformNetwork::GetNetworkConnectionType())
	{
		case ENetworkConnectionType::Cell:
		case ENetworkConnectionType::WiFi:
		case ENetworkConnectionType::WiMAX:
		case ENetworkConnectionType::Ethernet:
			return true;
		default:
			return false;
	}
}

FString FVellmarkBundleUtils::GetCacheDirRootPath()
{
	FString Component = FMainBundle::GetBundleIdentifier();
	// The identifier becomes one folder name; one that is not a plain name would put the cache elsewhere.
	if (!Component.IsEmpty() &&
	    (Component.Contains("/") || Component.Contains("\\") || Component == "." || Component == ".."))
	{
		UE_LOG(LogCore, Warning, "The bundle identifier '%s' is not a plain folder name; the cache folder uses the "
		       "process name", *Component);
		Component.Empty();
	}
	if (Component.IsEmpty())
	{
		Component = FMainBundle::GetProcessName();
	}
	return FPaths::CachesDir() + Component;
}

void FVellmarkBundleUtils::ResetCachesForTesting()
{
	for (FConfigValueCache& Cache : ConfigValueCaches)
	{
		std::lock_guard Lock(Cache.Mutex);
		Cache.Value.Empty();
		Cache.bSettled = false;
	}
	for (FFixedFlag* Flag : {&RequiresArcadeFlag, &IsGoldFlag, &IsStudioBundleFlag, &IsRetailDemoFlag,
	                         &BundleIsRetailDemoFlag})
	{
		Flag->Reset();
	}
}

// ---------------------------------------------------------------------------------------------------------------------
// Blueprint library

bool UVellmarkBundleUtilsLibrary::GetProperty(const FString& InKey)
{
	return FVellmarkBundleUtils::GetProperty(InKey);
}

FString UVellmarkBundleUtilsLibrary::GetPropertyAsString(const FString& InKey, const FString& DefaultValue)
{
	return FVellmarkBundleUtils::GetPropertyAsString(InKey, DefaultValue);
}

int32 UVellmarkBundleUtilsLibrary::GetPropertyAsInt(const FString& InKey, int32 DefaultValue)
{
	return FVellmarkBundleUtils::GetPropertyAsInt(InKey, DefaultValue);
}

float UVellmarkBundleUtilsLibrary::GetPropertyAsFloat(const FString& InKey, float DefaultValue)
{
	return FVellmarkBundleUtils::GetPropertyAsFloat(InKey, DefaultValue);
}

bool UVellmarkBundleUtilsLibrary::GetPropertyAsBool(const FString& InKey, bool DefaultValue)
{
	return FVellmarkBundleUtils::GetPropertyAsBool(InKey, DefaultValue);
}

FString UVellmarkBundleUtilsLibrary::GetConfigValue(const FString& InKey, const FString& DefaultValue)
{
	FString Value;
	FVellmarkBundleUtils::GetConfigValue(InKey, Value, DefaultValue);
	return Value;
}

FString UVellmarkBundleUtilsLibrary::Studio()
{
	return FVellmarkBundleUtils::Studio();
}

FString UVellmarkBundleUtilsLibrary::GameName()
{
	return FVellmarkBundleUtils::GameName();
}

FString UVellmarkBundleUtilsLibrary::PId()
{
	return FVellmarkBundleUtils::PId();
}

FString UVellmarkBundleUtilsLibrary::VGI()
{
	return FVellmarkBundleUtils::VGI();
}

FString UVellmarkBundleUtilsLibrary::Platform()
{
	return FVellmarkBundleUtils::Platform();
}

FString UVellmarkBundleUtilsLibrary::Store()
{
	return FVellmarkBundleUtils::Store();
}

FString UVellmarkBundleUtilsLibrary::ClientId()
{
	return FVellmarkBundleUtils::ClientId();
}

bool UVellmarkBundleUtilsLibrary::IsStudioBundle(bool DefaultValue)
{
	(void)DefaultValue;
	return FVellmarkBundleUtils::IsStudioBundle();
}

bool UVellmarkBundleUtilsLibrary::RequiresAppleArcade()
{
	return FVellmarkBundleUtils::RequiresAppleArcade();
}

bool UVellmarkBundleUtilsLibrary::IsGold(bool DefaultValue)
{
	return FVellmarkBundleUtils::IsGold(DefaultValue);
}

bool UVellmarkBundleUtilsLibrary::IsRetailDemo(bool DefaultValue)
{
	return FVellmarkBundleUtils::IsRetailDemo(DefaultValue);
}

bool UVellmarkBundleUtilsLibrary::SetStoredValue(const FString& InSection, const FString& InKey,
                                                 const FString& InValue, bool InUsePId)
{
	return FVellmarkBundleUtils::SetStoredValue(InSection, InKey, InValue, InUsePId);
}

FString UVellmarkBundleUtilsLibrary::GetStoredValue(const FString& InSection, const FString& InKey, bool InUsePId)
{
	FString Value;
	FVellmarkBundleUtils::GetStoredValue(InSection, InKey, Value, InUsePId);
	return Value;
}

bool UVellmarkBundleUtilsLibrary::HasNetworkConnection()
{
	return FVellmarkBundleUtils::HasNetworkConnection();
}

FString UVellmarkBundleUtilsLibrary::GetCacheDirRootPath()
{
	return FVellmarkBundleUtils::GetCacheDirRootPath();
}

bool UVellmarkBundleUtilsLibrary::GetEnableCheats()
{
	return FApp::GetEnableCheats();
}

FString UVellmarkBundleUtilsLibrary::GetActiveDeviceProfileName()
{
	return FDeviceProfileManager::Get().GetActiveDeviceProfileName();
}

// ---------------------------------------------------------------------------------------------------------------------
// Settings and module

const UClass* UVellmarkBundleUtilsSettings::StaticClass()
{
	return FClassRegistry::Get().RegisterNativeClass<UVellmarkBundleUtilsSettings>("VellmarkBundleUtils",
	                                                                                 "VellmarkBundleUtilsSettings");
}

const UVellmarkBundleUtilsSettings* UVellmarkBundleUtilsSettings::GetVellmarkBundleUtilsSettings()
{
	StaticClass();
	return GetDefault<UVellmarkBundleUtilsSettings>();
}

namespace
{
	// The game instance's edition facts are these answers, first-call caches and all.
	class FGameInstanceBundleFacts : public IGameInstanceBundleFacts
	{
	public:
		FString GetBundleIdentifier() override { return FMainBundle::GetBundleIdentifier(); }
		bool IsGold(bool DefaultValue) override { return FVellmarkBundleUtils::IsGold(DefaultValue); }
		bool IsRetailDemo(bool DefaultValue) override { return FVellmarkBundleUtils::IsRetailDemo(DefaultValue); }
		bool RequiresAppleArcade() override { return FVellmarkBundleUtils::RequiresAppleArcade(); }
		bool GetPropertyAsBool(const FString& Key, bool DefaultValue) override
		{
			return FVellmarkBundleUtils::GetPropertyAsBool(Key, DefaultValue);
		}
	};

	class FVellmarkBundleUtilsModule : public IModuleInterface
	{
	public:
		void StartupModule() override
		{
			// Known to the class registry from start-up, so a configuration patch can reload the settings.
			UVellmarkBundleUtilsSettings::StaticClass();
			SetGameInstanceBundleFacts(&Facts);
		}
		void ShutdownModule() override
		{
			if (GetGameInstanceBundleFacts() == &Facts)
			{
				SetGameInstanceBundleFacts(nullptr);
			}
		}

	private:
		FGameInstanceBundleFacts Facts;
	};
} // namespace

IMPLEMENT_MODULE(FVellmarkBundleUtilsModule, VellmarkBundleUtils)
