/*
 * Adds this game's plural choice to text formatting and fills the string table registry from
 * declarations found in content. StartupModule drives both halves: it installs the two modifiers,
 * then passes the configured folders to RegisterDeclaredStringTables. That walk reads each list
 * file line by line, lets ScanStringTableDeclaration pick out the fields, and checks id, path and
 * file before the registry loads anything. While text is formatted, ChoosePluralForm turns an
 * argument into a number through NumberOf and asks the current culture's rule. Registered tables
 * and modifiers are held by the engine's registries, not by the module object.
 */
#include "VellmarkLocalizationModule.h"

#include "Internationalization/Regex.h"
#include "Internationalization/StringTable.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"

#include <variant>

DEFINE_LOG_CATEGORY_STATIC(LogVellmarkLocalization, Log, All);

namespace
{
	const FRegexPattern& DeclarationPattern()
	{
		// Group 1 is the table id, 2 the namespace, 3 the path. Nothing anchors the pattern, so
		// indentation and trailing text are accepted, but the closing ");" is required. Each "+"
		// refuses an empty field, and one character outside the set, such as the hyphen in
		// "Trail-Names", makes the declaration fail.
		static const FRegexPattern Pattern(
		    R"re(LOCTABLE_FROMFILE_GAME\("(\w+)"\s*,\s*"(\w+)"\s*,\s*"([/.\w]+)"\);)re");
		return Pattern;
	}

	struct FNumberOf
	{
		double Value = 0.0;
		// Kept beside the value because a double can't tell 1 from 1.0, and the choice depends on
		// it: in Japanese an integer 1 may take "one" while 1.0 takes "other".
		bool bInteger = false;
	};

	// The number a plural argument stands for; false for an argument that has none (the form is then "other").
	bool NumberOf(const FFormatArgumentValue& Value, FNumberOf& Out)
	{
		switch (Value.GetType())
		{
			case EFormatArgumentType::Int:
				Out = {static_cast<double>(Value.GetIntValue()), true};
				return true;
			case EFormatArgumentType::UInt:
				Out = {static_cast<double>(Value.GetUIntValue()), true};
				return true;
			case EFormatArgumentType::Float:
				Out = {static_cast<double>(Value.GetFloatValue()), false};
				return true;
			case EFormatArgumentType::Double:
				Out = {Value.GetDoubleValue(), false};
				return true;
			case EFormatArgumentType::Text:
				// Text made from a number still carries that number. Text made from a plain string
				// has no source, so even "1" counts as no number.
				if (const FTextNumberSource* Source = Value.GetTextValue().GetNumberSource())
				{
					// A percentage text shows its number times 100; the plural follows what is shown.
					const double Scale = Source->bPercent ? 100.0 : 1.0;
					if (const int64* Int = std::get_if<int64>(&Source->Value))
					{
						// Scaling leaves an integer an integer: 1 as a percentage becomes 100 and
						// is still flagged as one.
						Out = {static_cast<double>(*Int) * Scale, true};
					}
					else if (const uint64* UInt = std::get_if<uint64>(&Source->Value))
					{
						Out = {static_cast<double>(*UInt) * Scale, true};
					}
					else
					{
						// Whatever is neither int64 nor uint64 must be a double, as std::get
						// throws otherwise; a further alternative in the variant would need its
						// own branch above. A percentage of 0.01 becomes 1.0 here, not flagged as
						// an integer.
						Out = {std::get<double>(Source->Value) * Scale, false};
					}
					return true;
				}
				return false;
			default:
				return false;
		}
	}
} // namespace

void UVellmarkLocalizationSettings::DescribeConfig(FConfigPropertyBinder& Binder)
{
	// The quoted names are the keys looked up in the settings' ini section, so renaming one
	// orphans values already saved under it.
	Binder.Property("SpecificLanguagesToCheck", SpecificLanguagesToCheck);
	Binder.Property("SpecificStringTablesToCheck", SpecificStringTablesToCheck);
	Binder.Property("SpecificStringTablesRegistersToCheck", SpecificStringTablesRegistersToCheck);
	Binder.Property("FormattingParametersValidNames", FormattingParametersValidNames);
	Binder.Property("PluralFormattingParameterNames", PluralFormattingParameterNames);
	Binder.Property("OrdinalFormattingParameterNames", OrdinalFormattingParameterNames);
	Binder.Property("GenderFormattingParameterNames", GenderFormattingParameterNames);
	Binder.Property("ValidateFormattingPattern", ValidateFormattingPattern);
	Binder.Property("BreakOnFirstFormattingError", BreakOnFirstFormattingError);
	Binder.Property("ImageDecoratorDataTables", ImageDecoratorDataTables);
	Binder.Property("StyleDataTables", StyleDataTables);
	Binder.Property("ReportFilePath", ReportFilePath);
	Binder.Property("StringTablesLocations", StringTablesLocations);
	// The meta-data rule lists are structs that only the editor's checks read; they keep their defaults here.
}

const UClass* UVellmarkLocalizationSettings::StaticClass()
{
	// Module and class name here are the same two that make up the section string in the
	// constructor; change them together.
	return FClassRegistry::Get().RegisterNativeClass<UVellmarkLocalizationSettings>("VellmarkLocalizationModule",
	                                                                                  "VellmarkLocalizationSettings");
}

std::shared_ptr<FVellmarkPluralFormModifier> FVellmarkPluralFormModifier::Create(ETextPluralType PluralType,
                                                                                 const FString& ArgumentsText)
{
	std::shared_ptr<FVellmarkPluralFormModifier> Modifier(new FVellmarkPluralFormModifier());
	// Init parses the variants. Where it fails, as for "one" with no "=", the half-built modifier
	// is dropped and the caller gets null.
	return Modifier->Init(PluralType, ArgumentsText) ? Modifier : nullptr;
}

// The checks run from most to least specific: no number gives "other", an integer 1 gives "one" if
// the pattern has it, and the rest is left to the culture's rule.
ETextPluralForm FVellmarkPluralFormModifier::ChoosePluralForm(const FFormatArgumentValue& Value) const
{
	FNumberOf Number;
	if (!NumberOf(Value, Number))
	{
		return ETextPluralForm::Other;
	}
	// Only where the pattern has a "one" text: in a language whose only form is "other", taking an absent "one" for 1
	// would print nothing.
	if (Number.bInteger && Number.Value == 1.0 && HasForm(ETextPluralForm::One))
	{
		return ETextPluralForm::One;
	}
	// Looked up on each call, so a modifier made earlier follows a later change of culture.
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	if (!Culture->PluralRule)
	{
		return ETextPluralForm::Other;
	}
	return Culture->PluralRule(Number.Value, Number.bInteger, GetPluralType());
}

void FVellmarkLocalizationModule::InstallPluralFormModifiers()
{
	// Both names build the same class; the type alone differs, and ChoosePluralForm hands it to
	// the rule. English 2 is "other" as a cardinal but "two" as an ordinal.
	FTextFormatter::RegisterTextArgumentModifier(
	    FName("plural"), [](const FString& Arguments)
	    { return FVellmarkPluralFormModifier::Create(ETextPluralType::Cardinal, Arguments); });
	FTextFormatter::RegisterTextArgumentModifier(
	    FName("ordinal"), [](const FString& Arguments)
	    { return FVellmarkPluralFormModifier::Create(ETextPluralType::Ordinal, Arguments); });
}

bool FVellmarkLocalizationModule::ScanStringTableDeclaration(const FString& Line,
                                                             FStringTableDeclaration& OutDeclaration)
{
	FRegexMatcher Matcher(DeclarationPattern(), Line);
	if (!Matcher.FindNext())
	{
		// OutDeclaration is left as it was, so callers must test the result before reading it.
		return false;
	}
	OutDeclaration = FStringTableDeclaration{Matcher.GetCaptureGroup(1), Matcher.GetCaptureGroup(2),
	                                         Matcher.GetCaptureGroup(3)};
	return true;
}

TArray<FName> FVellmarkLocalizationModule::RegisterDeclaredStringTables(const FString& ContentDir,
                                                                         const TArray<FString>& StringTablesLocations)
{
	TArray<FName> Registered;
	FStringTableRegistry& Registry = FStringTableRegistry::Get();
	for (const FString& Location : StringTablesLocations)
	{
		const FString Folder = FPaths::Combine(ContentDir, Location);
		if (!FPaths::DirectoryExists(Folder))
		{
			// A configured folder that doesn't exist is passed over silently, and the later ones
			// are still searched.
			continue;
		}
		TArray<FString> ListFiles;
		IFileManager::Get().FindFilesRecursive(ListFiles, Folder, "*.tbl", true, false);
		for (const FString& ListFile : ListFiles)
		{
			TArray<FString> Lines;
			if (!FFileHelper::LoadFileToStringArray(Lines, ListFile))
			{
				continue;
			}
			for (const FString& Line : Lines)
			{
				FStringTableDeclaration Declaration;
				if (!ScanStringTableDeclaration(Line, Declaration))
				{
					continue;
				}
				const FName TableId(Declaration.TableId);
				// Tested before the path, so a repeated id is skipped without a warning even if
				// its path is bad. It also protects tables that other code registered earlier.
				if (Registry.IsRegistered(TableId))
				{
					continue;
				}
				// Content names the path: joined unchecked, ".." would read files outside the content folder.
				if (!FPaths::IsContainedRelativePath(Declaration.RelativePath))
				{
					UE_LOG(LogVellmarkLocalization, Warning,
					       "%s: string table %s is not registered: its path %s leaves the content folder", *ListFile,
					       *Declaration.TableId, *Declaration.RelativePath);
					continue;
				}
				// ContentDir must end in a slash: unlike Combine above, this join adds none, and
				// "Content" with "Loc/a.csv" would give "ContentLoc/a.csv".
				if (!FPaths::FileExists(ContentDir + Declaration.RelativePath))
				{
					continue;
				}
				if (Registry.RegisterStringTableFromFile(TableId, Declaration.Namespace, Declaration.RelativePath,
				                                         ContentDir))
				{
					// Reached only when the registry accepted the file, so the result lists new
					// tables and no skipped ones.
					Registered.push_back(TableId);
				}
			}
		}
	}
	return Registered;
}

void FVellmarkLocalizationModule::StartupModule()
{
	InstallPluralFormModifiers();
	RegisterDeclaredStringTables(FPaths::ProjectContentDir(),
	                             GetDefault<UVellmarkLocalizationSettings>()->StringTablesLocations);
	// Called for its side effect, which is to enter the settings class in the class registry; the
	// returned pointer isn't needed.
	UVellmarkLocalizationSettings::StaticClass();
}

IMPLEMENT_MODULE(FVellmarkLocalizationModule, VellmarkLocalizationModule)
