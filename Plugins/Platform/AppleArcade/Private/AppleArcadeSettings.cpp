/*
 * Converts setting records to and from the engine's struct text and binds the settings object's
 * fields to their configuration names. Parsing runs in layers: SplitStructText cuts the text into
 * name and value pairs, ReadStructText hands them to a reader in order, and the reader fills a
 * copy of the record. The copy replaces the caller's record only once the whole text has been
 * accepted. Writing goes through BaseFields and Quote, whose escapes the splitter undoes.
 */
#include "AppleArcadeSettings.h"

#include "UObject/Class.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
	// Indexed by EAppleArcadeSettingType when writing and searched when reading, so the order must
	// follow the enum: Local is 0, Roaming is 1. A new type needs its name here, or LexToString
	// would index past the end.
	const char* const TypeNames[] = {"Local", "Roaming"};

	// A text as the struct form writes it: in double quotes, with \" and \\ escaped.
	std::string Quote(const FString& Text)
	{
		std::string Out = "\"";
		for (const char C : Text.ToStdString())
		{
			if (C == '"' || C == '\\')
			{
				Out += '\\';
			}
			Out += C;
		}
		return Out + "\"";
	}

	// "(Name=Value,...)" into its fields in order; a quoted value loses its quotes and escapes. False for anything
	// else: no parentheses, a field without "=", an unclosed quote, text after a closing quote.
	bool SplitStructText(const FString& Text, std::vector<std::pair<std::string, std::string>>& OutFields)
	{
		std::string Body = Text.TrimStartAndEnd().ToStdString();
		// The length is tested first because front and back need a non-empty string. "()" passes
		// with an empty body, gives no fields and succeeds, so the record keeps all its values.
		if (Body.size() < 2 || Body.front() != '(' || Body.back() != ')')
		{
			return false;
		}
		Body = Body.substr(1, Body.size() - 2);
		size_t At = 0;
		while (At < Body.size())
		{
			// The name runs to the next "=", commas included. In "Key,Type=Local" it becomes
			// "Key,Type", which the readers do not know, so the text is still refused.
			const size_t Equals = Body.find('=', At);
			if (Equals == std::string::npos)
			{
				return false;
			}
			std::string Name = FString(Body.substr(At, Equals - At)).TrimStartAndEnd().ToStdString();
			std::string Value;
			At = Equals + 1;
			while (At < Body.size() && Body[At] == ' ')
			{
				++At;
			}
			if (At < Body.size() && Body[At] == '"')
			{
				bool bClosed = false;
				for (++At; At < Body.size(); ++At)
				{
					if (Body[At] == '\\' && At + 1 < Body.size())
					{
						Value += Body[++At];
					}
					else if (Body[At] == '"')
					{
						bClosed = true;
						++At;
						break;
					}
					else
					{
						Value += Body[At];
					}
				}
				while (At < Body.size() && Body[At] == ' ')
				{
					++At;
				}
				if (!bClosed || (At < Body.size() && Body[At] != ','))
				{
					return false;
				}
			}
			else
			{
				// Without a further comma find returns npos, the largest size_t, and the minimum
				// turns that into the end of the body. An unquoted value therefore cannot contain
				// a comma.
				const size_t End = std::min(Body.find(',', At), Body.size());
				Value = FString(Body.substr(At, End - At)).TrimStartAndEnd().ToStdString();
				At = End;
			}
			if (Name.empty())
			{
				return false;
			}
			OutFields.emplace_back(std::move(Name), std::move(Value));
			// Steps over the comma. In "(Key=K,)" nothing is left after it, so the loop ends and
			// the trailing comma is accepted.
			if (At < Body.size())
			{
				++At;
			}
		}
		return true;
	}

	using FFieldReader = std::function<bool(const std::string& Name, const std::string& Value)>;

	// Reads every field through Reader, which answers false for a name or value it does not know.
	bool ReadStructText(const FString& Text, const FFieldReader& Reader)
	{
		std::vector<std::pair<std::string, std::string>> Fields;
		if (!SplitStructText(Text, Fields))
		{
			return false;
		}
		// Fields are applied in text order, so a name given twice keeps its last value. Earlier
		// fields have already reached the reader when a later one fails, which is why the callers
		// read into a copy.
		for (const auto& [Name, Value] : Fields)
		{
			if (!Reader(Name, Value))
			{
				return false;
			}
		}
		return true;
	}

	bool ReadBaseField(FAppleArcadeBaseSettingConfig& Config, const std::string& Name, const std::string& Value)
	{
		const FString Field(Name);
		if (Field == "Section")
		{
			Config.Section = FString(Value);
		}
		else if (Field == "Key")
		{
			Config.Key = FString(Value);
		}
		else if (Field == "DefaultValue")
		{
			Config.DefaultValue = FString(Value);
		}
		else
		{
			return false;
		}
		return true;
	}

	std::string BaseFields(const FAppleArcadeBaseSettingConfig& Config)
	{
		return "Section=" + Quote(Config.Section) + ",Key=" + Quote(Config.Key) +
		       ",DefaultValue=" + Quote(Config.DefaultValue);
	}
}

FString LexToString(const FAppleArcadeBaseSettingConfig& Config)
{
	return FString("(" + BaseFields(Config) + ")");
}

bool LexTryParseString(FAppleArcadeBaseSettingConfig& Out, const FString& Text)
{
	// Starting from the current record lets omitted fields keep their values. With
	// (Key="A",Other=1) the copy's Key is set before Other is refused, and Out stays untouched.
	FAppleArcadeBaseSettingConfig Read = Out;
	if (!ReadStructText(Text, [&](const std::string& Name, const std::string& Value)
	                    { return ReadBaseField(Read, Name, Value); }))
	{
		return false;
	}
	Out = Read;
	return true;
}

FString LexToString(const FAppleArcadeSettingConfig& Config)
{
	// Type and InheritFromLocal are written without quotes, which the splitter reads as plain
	// values. Type must hold a declared enum value, since it is used directly as the index.
	return FString("(" + BaseFields(Config) + ",Type=" + TypeNames[static_cast<uint8>(Config.Type)] +
	               ",InheritFromLocal=" + (Config.InheritFromLocal ? "True" : "False") + ")");
}

bool LexTryParseString(FAppleArcadeSettingConfig& Out, const FString& Text)
{
	FAppleArcadeSettingConfig Read = Out;
	const bool bRead = ReadStructText(
	    Text,
	    [&](const std::string& Name, const std::string& Value)
	    {
		    const FString Field(Name);
		    if (Field == "Type")
		    {
			    for (uint8 Index = 0; Index < std::size(TypeNames); ++Index)
			    {
				    if (FString(Value) == TypeNames[Index])
				    {
					    // The position in the table is the enum value: "Roaming" matches at index
					    // 1 and gives EAppleArcadeSettingType::Roaming.
					    Read.Type = static_cast<EAppleArcadeSettingType>(Index);
					    return true;
				    }
			    }
			    return false;
		    }
		    if (Field == "InheritFromLocal")
		    {
			    return LexTryParseString(Read.InheritFromLocal, FString(Value));
		    }
		    // Names that are not this record's own go to the base reader, whose false for an
		    // unknown one refuses the whole text.
		    return ReadBaseField(Read, Name, Value);
	    });
	if (!bRead)
	{
		return false;
	}
	Out = Read;
	return true;
}

const UClass* UAppleArcadeSettings::StaticClass()
{
	return FClassRegistry::Get().RegisterNativeClass<UAppleArcadeSettings>("AppleArcade", "AppleArcadeSettings");
}

const UAppleArcadeSettings* UAppleArcadeSettings::GetAppleArcadeSettings()
{
	// The class is registered before its default object is requested, so callers need not register
	// it themselves.
	StaticClass();
	return GetDefault<UAppleArcadeSettings>();
}

void UAppleArcadeSettings::DescribeConfig(FConfigPropertyBinder& Binder)
{
	// The strings name the settings to the binder. Changing one would separate the field from
	// configuration written under the former name.
	Binder.Property("MainLevel", MainLevel);
	Binder.Property("NextLevel", NextLevel);
	Binder.Property("AllowSkipArcadeSplash", AllowSkipArcadeSplash);
	Binder.Property("EnableAnalyticsConsent", EnableAnalyticsConsent);
	Binder.Property("EnableNotificationsHandling", EnableNotificationsHandling);
	Binder.Property("AuthorizeNotificationsAlert", AuthorizeNotificationsAlert);
	Binder.Property("AuthorizeNotificationsSound", AuthorizeNotificationsSound);
	Binder.Property("AuthorizeNotificationsBadge", AuthorizeNotificationsBadge);
	Binder.Property("AuthorizeNotificationsProvisional", AuthorizeNotificationsProvisional);
	Binder.Property("CanRequestNotificationPrePermission", CanRequestNotificationPrePermission);
	Binder.Property("UserNotificationPermissionConfig", UserNotificationPermissionConfig);
	Binder.Property("ArcadeSplashPresentedSettingConfig", ArcadeSplashPresentedSettingConfig);
	Binder.Property("AllowNotificationsSettingConfig", AllowNotificationsSettingConfig);
	Binder.Property("InitialGameplayCompleteSettingConfig", InitialGameplayCompleteSettingConfig);
	Binder.Property("AllowAnalyticsSettingConfig", AllowAnalyticsSettingConfig);
	Binder.Property("AllowDataCollectionSettingConfig", AllowDataCollectionSettingConfig);
	Binder.Property("AllowRemoteContentUpdatesSettingConfig", AllowRemoteContentUpdatesSettingConfig);
	Binder.Property("MostRecentCloudUserSettingConfig", MostRecentCloudUserSettingConfig);
	Binder.Property("MostRecentGameCenterUserSettingConfig", MostRecentGameCenterUserSettingConfig);
}
