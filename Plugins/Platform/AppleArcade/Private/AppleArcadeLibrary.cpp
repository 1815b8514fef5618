/*
 * Turns setting values into text and back, and keeps device-wide settings as such text in the
 * platform's stored values. A typed getter goes through ReadLocal and then a converter; a typed
 * setter converts first and then calls WriteLocal. Both helpers build the section with a null
 * user, so these values do not depend on who is signed in. The subsystem uses the same converters
 * and Section for per-user settings, so a change to the text form affects both.
 */
#include "AppleArcadeLibrary.h"

#include "VellmarkBundleUtils.h"

#include <string>

namespace AppleArcadeValue
{
	FString FromBool(bool Value)
	{
		return Value ? "1" : "0";
	}

	bool ToBool(const FString& Text)
	{
		return Text.Equals("1", ESearchCase::CaseSensitive);
	}

	FString FromInteger(int32 Value)
	{
		return LexToString(Value);
	}

	int32 ToInteger(const FString& Text)
	{
		return FCString::Atoi(*Text);
	}

	FString FromFloat(float Value)
	{
		std::string Text = LexToString(Value).ToStdString();
		// Text made of digits and minus signs alone has no point or exponent, so it gets one: "3"
		// becomes "3.0", while "0.25" and "1e+20" each contain another character and stay as they
		// are.
		if (Text.find_first_not_of("-0123456789") == std::string::npos)
		{
			Text += ".0";
		}
		return FString(Text);
	}

	float ToFloat(const FString& Text)
	{
		return FCString::Atof(*Text);
	}

	FString Section(const FAppleArcadeBaseSettingConfig& Config, const FString* UserID)
	{
		if (!UserID)
		{
			return Config.Section;
		}
		// An ID that is empty but not null also comes here and gives the section followed by the
		// bare separator. The ID "a=b" ends the section name as "a_b".
		return Config.Section + UVellmarkBundleUtilsSettings::GetVellmarkBundleUtilsSettings()->SettingSectionSeparator +
		       UserID->Replace("=", "_");
	}
}

namespace
{
	FString ReadLocal(const FAppleArcadeBaseSettingConfig& Config, EAppleArcadeSettingStatus& OutStatus)
	{
		FString Value;
		// Section, key and product-identifier flag must match those in WriteLocal, or a written
		// value would not be found again.
		if (FVellmarkBundleUtils::GetStoredValue(AppleArcadeValue::Section(Config, nullptr), Config.Key, Value,
		                                         /*bUsePId=*/true))
		{
			OutStatus = EAppleArcadeSettingStatus::Set;
			return Value;
		}
		// The default is text as well, and the typed getters convert it like a stored value. An
		// empty default reads as false, so only the status tells it from a stored "0".
		OutStatus = EAppleArcadeSettingStatus::NotSet;
		return Config.DefaultValue;
	}

	void WriteLocal(const FString& Value, const FAppleArcadeBaseSettingConfig& Config)
	{
		FVellmarkBundleUtils::SetStoredValue(AppleArcadeValue::Section(Config, nullptr), Config.Key, Value,
		                                     /*bUsePId=*/true);
	}
}

bool UAppleArcadeLibrary::GetLocalBoolSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
                                              EAppleArcadeSettingStatus& OutSettingStatus)
{
	return AppleArcadeValue::ToBool(ReadLocal(SettingConfig, OutSettingStatus));
}

float UAppleArcadeLibrary::GetLocalFloatSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
                                                EAppleArcadeSettingStatus& OutSettingStatus)
{
	return AppleArcadeValue::ToFloat(ReadLocal(SettingConfig, OutSettingStatus));
}

int32 UAppleArcadeLibrary::GetLocalIntegerSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
                                                  EAppleArcadeSettingStatus& OutSettingStatus)
{
	return AppleArcadeValue::ToInteger(ReadLocal(SettingConfig, OutSettingStatus));
}

FString UAppleArcadeLibrary::GetLocalStringSetting(const FAppleArcadeBaseSettingConfig& SettingConfig,
                                                   EAppleArcadeSettingStatus& OutSettingStatus)
{
	return ReadLocal(SettingConfig, OutSettingStatus);
}

void UAppleArcadeLibrary::SetLocalBoolSetting(bool Value, const FAppleArcadeBaseSettingConfig& SettingConfig)
{
	WriteLocal(AppleArcadeValue::FromBool(Value), SettingConfig);
}

void UAppleArcadeLibrary::SetLocalFloatSetting(float Value, const FAppleArcadeBaseSettingConfig& SettingConfig)
{
	WriteLocal(AppleArcadeValue::FromFloat(Value), SettingConfig);
}

void UAppleArcadeLibrary::SetLocalIntegerSetting(int32 Value, const FAppleArcadeBaseSettingConfig& SettingConfig)
{
	WriteLocal(AppleArcadeValue::FromInteger(Value), SettingConfig);
}

void UAppleArcadeLibrary::SetLocalStringSetting(const FString& Value, const FAppleArcadeBaseSettingConfig& SettingConfig)
{
	WriteLocal(Value, SettingConfig);
}
