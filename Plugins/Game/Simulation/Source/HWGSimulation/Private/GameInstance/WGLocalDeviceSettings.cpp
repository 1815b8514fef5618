/*
 * Keeps settings as text in the platform's key-value store and falls back to the game database's
 * defaults when nothing is stored. Writes and reads build the section and key names through the
 * same two helpers, so a value is found again under the name it was saved with. Date settings are
 * a layer on top that turns the value to ISO 8601 text and back. A retail demo build bypasses the
 * store in both directions and sees the defaults alone.
 */
#include "GameDB/GameDBLookups.h"
#include "GameFramework/OnScreenDebug.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/PlatformMisc.h"

namespace
{
	const FString SettingsStore = "Vellmark";
} // namespace

FString GetLocalDeviceSettingsSection(ESettingsSections Section)
{
	// The General section is the bare id; other sections append their name to it.
	if (Section == ESettingsSections::General)
	{
		return GetVellmarkPId();
	}
	return GetVellmarkPId() + ESettingsSectionsToString(static_cast<int32>(Section));
}

FString MakeLocalDeviceSettingKey(ESettingsKeys Key, const FString& Suffix)
{
	// The suffix lets one key hold several separate values.
	std::string Text = std::string(ESettingsKeysToString(static_cast<int32>(Key))) + Suffix.ToStdString();
	for (char& C : Text)
	{
		// The replacement is not reversible: the suffixes "a=b" and "a_b" end up as the same name.
		if (C == '=')
		{
			C = '_';
		}
	}
	return FString(Text);
}

void UWGGameInstance::SetLocalDeviceSetting(ESettingsSections Section, ESettingsKeys Key, const FString& Value,
                                            const FString& KeySuffix)
{
	if (IsRetailDemoBuild())
	{
		return;
	}
	const FString Name = MakeLocalDeviceSettingKey(Key, KeySuffix);
	const FString SectionName = GetLocalDeviceSettingsSection(Section);
	FString Why;
	if (!FPlatformMisc::SetStoredValue(SettingsStore, SectionName, Name, Value, &Why))
	{
		// The caller has no way to hear of it; the setting reads as before on the next start.
		UE_LOG(LogWGGameInstance, Error, "local device setting %s (section %s) not stored: %s", *Name, *SectionName,
		       *Why);
	}
}

void UWGGameInstance::SetLocalDeviceSettings(ESettingsSections Section, const TMap<ESettingsKeys, FString>& KeyValues,
                                             const FString& KeySuffix)
{
	// An empty map returns before the store is touched.
	if (IsRetailDemoBuild() || KeyValues.empty())
	{
		return;
	}
	FStoredValueMap Stored;
	for (const auto& [Key, Value] : KeyValues)
	{
		Stored[MakeLocalDeviceSettingKey(Key, KeySuffix)] = Value;
	}
	const FString SectionName = GetLocalDeviceSettingsSection(Section);
	FString Why;
	// The whole batch goes to one section in a single store call.
	if (!FPlatformMisc::SetStoredValues(SettingsStore, SectionName, Stored, &Why))
	{
		FString Names;
		for (const auto& Pair : Stored)
		{
			// The separator is empty on the first pass, so the list does not start with a comma.
			Names += Names.IsEmpty() ? "" : ", ";
			Names += Pair.first;
		}
		UE_LOG(LogWGGameInstance, Error, "local device settings %s (section %s) not stored: %s", *Names, *SectionName,
		       *Why);
	}
}

void UWGGameInstance::SetLocalDeviceDateTimeSetting(ESettingsSections Section, ESettingsKeys Key,
                                                    const FDateTime& Value, const FString& KeySuffix)
{
	SetLocalDeviceSetting(Section, Key, Value.ToIso8601(), KeySuffix);
}

FString UWGGameInstance::GetLocalDeviceSetting(ESettingsSections Section, ESettingsKeys Key, const FString& KeySuffix,
                                               const UObject* WorldObject)
{
	FString Stored;
	if (!IsRetailDemoBuild() && FPlatformMisc::GetStoredValue(SettingsStore, GetLocalDeviceSettingsSection(Section),
	                                                          MakeLocalDeviceSettingKey(Key, KeySuffix), Stored))
	{
		return Stored;
	}
	// Without an object of its own the read takes the engine's game world, so the defaults still come from the
	// database the game loaded.
	const UWorld* World = WorldObject ? WorldObject->GetWorld() : GEngine ? GEngine->GetGameWorld() : nullptr;
	const UWGGameInstance* GameInstance = World ? Cast<UWGGameInstance>(World->GetGameInstance()) : nullptr;
	uint32 Row = 0;
	// The default is found by section and key alone; the suffix plays no part, so all suffixes of
	// a key share one default.
	if (GameInstance == nullptr || !FindSettingsDefaultsRowIndex(GameInstance->GameDB, static_cast<uint32>(Section),
	                                                             static_cast<uint32>(Key), Row))
	{
		return FString();
	}
	// The default keeps its UTF-8 as the database holds it.
	return FString(GameInstance->GameDB.SettingsDefaults[Row].Value);
}

FDateTime UWGGameInstance::GetLocalDeviceDateTimeSetting(ESettingsSections Section, ESettingsKeys Key,
                                                         const FString& KeySuffix)
{
	FDateTime Parsed(0);
	// With no world object passed, a missing value takes its default through the engine's game
	// world.
	const FString Text = GetLocalDeviceSetting(Section, Key, KeySuffix, nullptr);
	// Missing and unparsable text both give the zero date, so a caller cannot tell them apart.
	if (Text.IsEmpty() || !FDateTime::ParseIso8601(*Text, Parsed))
	{
		return FDateTime(0);
	}
	return Parsed;
}
