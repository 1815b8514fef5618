#pragma once

// Settings of this device shared by every user (the splash, the last users): stored under the record's section alone,
// with the product identifier, and read without a subsystem.

#include "AppleArcadeSettings.h"

class UAppleArcadeLibrary : public UBlueprintFunctionLibrary
{
public:
	// The stored value with status Set, else the record's default with NotSet.
	static bool GetLocalBoolSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
	                                EAppleArcadeSettingStatus& OutSettingStatus);
	static float GetLocalFloatSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
	                                  EAppleArcadeSettingStatus& OutSettingStatus);
	static int32 GetLocalIntegerSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
	                                    EAppleArcadeSettingStatus& OutSettingStatus);
	static FString GetLocalStringSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
	                                     EAppleArcadeSettingStatus& OutSettingStatus);
	static void SetLocalBoolSetting(bool Value, const FAppleArcadeBaseSettingConfig& SettingConfig);
	static void SetLocalFloatSetting(float Value, const FAppleArcadeBaseSettingConfig& SettingConfig);
	static void SetLocalIntegerSetting(int32 Value, const FAppleArcadeBaseSettingConfig& SettingConfig);
	static void SetLocalStringSetting(const FString& Value, const FAppleArcadeBaseSettingConfig& SettingConfig);
};

// How the settings' values are written as text and read back.
namespace AppleArcadeValue
{
	// "1" or "0"; true only for "1".
	FString FromBool(bool Value);
	bool ToBool(const FString& Text);
	// Decimal; text that is no number reads as 0.
	FString FromInteger(int32 Value);
	int32 ToInteger(const FString& Text);
	// The shortest text that reads back the same, with at least one digit after the point.
	FString FromFloat(float Value);
	float ToFloat(const FString& Text);

	// The stored-value section of a record, without the product identifier: the record's section, then for a user's
	// own setting the separator and the user id with each "=" made "_".
	FString Section(const FAppleArcadeBaseSettingConfig& Config, const FString* UserID);
}
