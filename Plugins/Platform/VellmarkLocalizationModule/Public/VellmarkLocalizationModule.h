#pragma once

// Text localization set-up at start-up: the plural-form modifier for "plural" and "ordinal" in format patterns, and
// the string tables that ".tbl" files under the configured content folders declare, one a line:
//
//   LOCTABLE_FROMFILE_GAME("TrailNames", "Trail", "Localization/TrailNames.csv");
//
// (table id and namespace are word characters; the path, relative to the content folder, is "/", "." and word
// characters). A table id already registered is left alone, so the first declaration wins. A path that is absolute or
// climbs out of the content folder is refused.

#include "CoreMinimal.h"

#include "Internationalization/TextFormatter.h"
#include "Modules/ModuleInterface.h"
#include "UObject/DeveloperSettings.h"

class UClass;

struct FTextMetaDataRule
{
	FName Name;
	FString Value;
};

class UVellmarkLocalizationSettings : public UDeveloperSettings
{
public:
	UVellmarkLocalizationSettings()
	    : UDeveloperSettings(GEditorIni, "/Script/VellmarkLocalizationModule.VellmarkLocalizationSettings")
	{
	}
	FName GetCategoryName() const override { return FName("Plugins"); }
	static const UClass* StaticClass();

	// For the editor's localization checks; nothing reads them at run time.
	TArray<FString> SpecificLanguagesToCheck;
	TArray<FString> SpecificStringTablesToCheck;
	TArray<FString> SpecificStringTablesRegistersToCheck;
	TArray<FString> FormattingParametersValidNames;
	TArray<FString> PluralFormattingParameterNames;
	TArray<FString> OrdinalFormattingParameterNames;
	TArray<FString> GenderFormattingParameterNames;
	bool ValidateFormattingPattern = false;
	bool BreakOnFirstFormattingError = true;
	TArray<FTextMetaDataRule> MetaDataInclusionList;
	TArray<FTextMetaDataRule> MetaDataExclusionList;
	TArray<FString> ImageDecoratorDataTables; // soft references to data tables
	TArray<FString> StyleDataTables;
	FString ReportFilePath;
	// Folders, relative to the content folder, searched (with their sub-folders) for ".tbl" files at start-up.
	TArray<FString> StringTablesLocations;

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override;
};

// The plural modifier of this game: as the engine's, except that an integer 1 takes the "one" variant whenever the
// pattern gives one, whatever the language's rules say of 1.
class FVellmarkPluralFormModifier : public FTextPluralFormModifier
{
public:
	static std::shared_ptr<FVellmarkPluralFormModifier> Create(ETextPluralType PluralType,
	                                                           const FString& ArgumentsText);
	ETextPluralForm ChoosePluralForm(const FFormatArgumentValue& Value) const override;
};

struct FStringTableDeclaration
{
	FString TableId;
	FString Namespace;
	FString RelativePath;
};

class FVellmarkLocalizationModule : public IModuleInterface
{
public:
	void StartupModule() override;

	static void InstallPluralFormModifiers();
	// The declaration a ".tbl" line holds (the first one in it); false when it holds none.
	static bool ScanStringTableDeclaration(const FString& Line, FStringTableDeclaration& OutDeclaration);
	// Registers the tables declared under every location; the ids registered, in order.
	static TArray<FName> RegisterDeclaredStringTables(const FString& ContentDir,
	                                                  const TArray<FString>& StringTablesLocations);
};
