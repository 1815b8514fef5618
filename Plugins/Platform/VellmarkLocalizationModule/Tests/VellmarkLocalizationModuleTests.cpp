// The plural-form modifier under ICU's plural rules, its validation messages, and string tables declared in ".tbl"
// files.

#include "VellmarkLocalizationModule.h"

#include "EngineTestSupport.h"
#include "Internationalization/Culture.h"
#include "Internationalization/StringTable.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

namespace
{
	// Modifiers and cultures are process-wide, so they are set up once for the suite, and each
	// test hands back "en" as the current culture.
	class PluralFormTest : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			// The patterns below name "plural" and "ordinal", which must lead to this game's
			// modifier before any of them is formatted.
			FVellmarkLocalizationModule::InstallPluralFormModifiers();
			// "en" is not in the list although the cases switch to it: the suite relies on the
			// engine having it already.
			for (const char* Locale : {"fr", "ru", "ar", "ja"})
			{
				ASSERT_TRUE(FInternationalization::RegisterCultureFromLocale(Locale)) << Locale;
			}
			// An unknown locale must be refused at both steps, when it is registered and when it
			// is made current.
			ASSERT_FALSE(FInternationalization::RegisterCultureFromLocale("zz"));
			ASSERT_FALSE(FInternationalization::SetCurrentCulture("zz"));
		}
		void TearDown() override { FInternationalization::SetCurrentCulture("en"); }

		// Runs the whole path from pattern text to printed string, so a case covers the parsing of
		// variants as well as ChoosePluralForm. The argument is called "N" because the patterns
		// refer to {N}.
		static FString Format(const char* Pattern, const FFormatArgumentValue& Value)
		{
			FFormatNamedArguments Arguments;
			Arguments["N"] = Value;
			return FText::Format(FTextFormat::FromString(Pattern), Arguments).ToString();
		}
	};

	// Each variant prints its own keyword, so the formatted text names the form that was chosen.
	// All six are given, so "one" is there for the integer 1 rule to take.
	const char* const AllCardinal = "{N}|plural(zero=zero,one=one,two=two,few=few,many=many,other=other)";
	const char* const AllOrdinal = "{N}|ordinal(zero=zero,one=one,two=two,few=few,many=many,other=other)";
} // namespace

TEST_F(PluralFormTest, ChoosesTheLanguagesForm)
{
	// The C++ type of a value is part of the case, since it selects the branch in NumberOf: 1,
	// int64(1) and uint64(1) count as integers, 1.0 and 1.0f don't. Take AsPercent(0.01) in
	// English: 0.01 times 100 is 1 but isn't flagged as an integer, so the shortcut is passed by
	// and the English rule itself answers "one". AsPercent(1.0) becomes 100 and gives "other".
	const struct
	{
		const char* Locale;
		const char* Pattern;
		FFormatArgumentValue Value;
		const char* Expected;
	} Cases[] = {
	    {"en", AllCardinal, 1, "one"},          {"en", AllCardinal, 2, "other"},
	    {"en", AllCardinal, 0, "other"},        {"en", AllOrdinal, 1, "one"},
	    {"en", AllOrdinal, 2, "two"},           {"en", AllOrdinal, 3, "few"},
	    {"en", AllOrdinal, 4, "other"},         {"en", AllOrdinal, 11, "other"},
	    {"en", AllOrdinal, 21, "one"},          {"en", AllOrdinal, uint32(22), "two"},
	    {"fr", AllCardinal, 0, "one"},          {"fr", AllCardinal, 1.5, "one"},
	    {"fr", AllCardinal, 2, "other"},        {"fr", AllOrdinal, 1, "one"},
	    {"fr", AllOrdinal, 2, "other"},         {"ru", AllCardinal, 1, "one"},
	    {"ru", AllCardinal, 2, "few"},          {"ru", AllCardinal, 5, "many"},
	    {"ru", AllCardinal, 21, "one"},         {"ru", AllCardinal, 2.5, "other"},
	    {"ru", AllOrdinal, 1, "one"},           {"ru", AllOrdinal, 3, "other"},
	    {"ar", AllCardinal, 0, "zero"},         {"ar", AllCardinal, 2, "two"},
	    {"ar", AllCardinal, 3, "few"},          {"ar", AllCardinal, 11, "many"},
	    {"ar", AllCardinal, 100, "other"},      {"ar", AllOrdinal, 2, "other"},
	    {"ja", AllCardinal, 2, "other"},        {"ja", AllOrdinal, 3, "other"},
	    // An integer 1 takes "one" whenever the pattern gives it, whatever the language says of 1 ...
	    {"ja", AllCardinal, 1, "one"},          {"ja", AllOrdinal, int64(1), "one"},
	    {"ja", AllCardinal, uint64(1), "one"},  {"ja", AllCardinal, FText::AsNumber(1), "one"},
	    {"ru", AllOrdinal, 1, "one"},
	    // ... but a floating 1 follows the language,
	    {"ja", AllCardinal, 1.0, "other"},      {"ja", AllCardinal, 1.0f, "other"},
	    {"ja", AllCardinal, FText::AsNumber(1.0), "other"},
	    // and where "one" is not given, 1 takes the language's form rather than printing nothing.
	    {"ja", "{N}|plural(other=other)", 1, "other"},
	    {"en", "[{N}|plural(other=other)]", 1, "[other]"},
	    // A percentage counts as its number times 100: 0.01 shows 1%.
	    {"en", AllCardinal, FText::AsPercent(0.01), "one"},
	    {"ru", AllCardinal, FText::AsPercent(0.05), "many"},
	    {"en", AllCardinal, FText::AsPercent(1.0), "other"},
	    // Other arguments have no number.
	    {"en", AllCardinal, FText::FromString("1"), "other"},
	    {"en", AllCardinal, ETextGender::Feminine, "other"},
	    // Variants are patterns of their own.
	    {"ru", "{N}|plural(one={N} день,few={N} дня,many={N} дней,other={N} дня)", 22, "22 дня"},
	};
	for (const auto& Case : Cases)
	{
		// Fatal, unlike the comparison below: under the wrong culture the remaining rows would say
		// nothing about the modifier.
		ASSERT_TRUE(FInternationalization::SetCurrentCulture(Case.Locale)) << Case.Locale;
		EXPECT_EQ(Format(Case.Pattern, Case.Value), FString(Case.Expected)) << Case.Locale << " " << Case.Pattern;
	}
}

// Validate reports how the given variants differ from the forms a culture uses, so the same
// arguments can be valid for one type or locale and not for another.
TEST_F(PluralFormTest, ValidationMessages)
{
	// Messages are compared as a whole list, which fixes their order too. "one=a,other=b" suits
	// English cardinals, but English ordinals also use "two" and "few", hence two messages. For
	// Japanese, "one=a" is first called redundant and then lacking "other"; "one" is not reported
	// as unused, in keeping with an integer 1 being able to take it.
	const struct
	{
		const char* Locale;
		const char* Arguments;
		ETextPluralType Type;
		bool bValid;
		TArray<FString> Messages;
	} Cases[] = {
	    {"en", "one=a,other=b", ETextPluralType::Cardinal, true, {}},
	    {"en", "one=a", ETextPluralType::Cardinal, false,
	     {"Cardinal plural form argument modifier is missing a required plural form for 'other'"}},
	    {"en", "one=a,few=c,other=b", ETextPluralType::Cardinal, false,
	     {"Cardinal plural form argument modifier has an unused plural form for 'few'"}},
	    {"en", "one=a,other=b", ETextPluralType::Ordinal, false,
	     {"Ordinal plural form argument modifier is missing a required plural form for 'two'",
	      "Ordinal plural form argument modifier is missing a required plural form for 'few'"}},
	    {"ja", "other=b", ETextPluralType::Cardinal, false,
	     {"Cardinal plural form argument modifier is redundant as this culture only has a single plural form"}},
	    {"ja", "one=a", ETextPluralType::Ordinal, false,
	     {"Ordinal plural form argument modifier is redundant as this culture only has a single plural form",
	      "Ordinal plural form argument modifier is missing a required plural form for 'other'"}},
	    {"ar", "zero=0,one=1,two=2,few=f,many=m,other=o", ETextPluralType::Cardinal, true, {}},
	};
	for (const auto& Case : Cases)
	{
		// Built on the spot and passed to Validate, so these cases don't switch the current
		// culture.
		FCulture Culture;
		ASSERT_TRUE(FCulture::MakeFromLocale(Case.Locale, Culture));
		const auto Modifier = FVellmarkPluralFormModifier::Create(Case.Type, Case.Arguments);
		// Must be fatal, because the pointer is dereferenced two lines on and Create returns null
		// for text it can't parse.
		ASSERT_NE(Modifier, nullptr) << Case.Arguments;
		TArray<FString> Messages;
		EXPECT_EQ(Modifier->Validate(Culture, Messages), Case.bValid) << Case.Locale << " " << Case.Arguments;
		EXPECT_EQ(Messages, Case.Messages) << Case.Locale << " " << Case.Arguments;
	}

	EXPECT_EQ(FVellmarkPluralFormModifier::Create(ETextPluralType::Cardinal, "one"), nullptr) << "no '='";
	const auto Modifier = FVellmarkPluralFormModifier::Create(ETextPluralType::Cardinal, "one={A} and {B},other=longer text");
	TArray<FString> Names;
	Modifier->GetFormatArgumentNames(Names);
	// Names come from inside the variants, in the order in which they appear.
	EXPECT_EQ(Names, (TArray<FString>{"A", "B"}));
	int32 Length = 0;
	bool bUsesArguments = false;
	Modifier->EstimateLength(Length, bUsesArguments);
	// "longer text" has 11 characters, while " and ", the other variant without its placeholders,
	// has 5; the two are not added up.
	EXPECT_EQ(Length, 11);
	// One variant with placeholders is enough: "other" has none here.
	EXPECT_TRUE(bUsesArguments);
}

// Covers the syntax alone. "../up.csv" is a match, since refusing paths that climb out is left to
// RegisterDeclaredStringTables.
TEST(StringTableDeclarations, ScanLines)
{
	// The rejected rows break one rule each: a hyphen in the id, a space in the path, no closing
	// semicolon, an empty id, and an empty line. The second row shows that indentation, white
	// space around the commas and a trailing comment do no harm.
	const struct
	{
		const char* Line;
		bool bMatches;
		FStringTableDeclaration Expected;
	} Cases[] = {
	    {R"(LOCTABLE_FROMFILE_GAME("Trail", "Ns", "Localization/Trail.csv");)", true,
	     {"Trail", "Ns", "Localization/Trail.csv"}},
	    {R"(  LOCTABLE_FROMFILE_GAME("Trail"  ,	"Ns" , "a.csv"); // trailing)", true, {"Trail", "Ns", "a.csv"}},
	    {R"(LOCTABLE_FROMFILE_GAME("Trail","Ns","../up.csv");)", true, {"Trail", "Ns", "../up.csv"}},
	    {R"(LOCTABLE_FROMFILE_GAME("Trail-Names", "Ns", "a.csv");)", false, {}},
	    {R"(LOCTABLE_FROMFILE_GAME("Trail", "Ns", "a b.csv");)", false, {}},
	    {R"(LOCTABLE_FROMFILE_GAME("Trail", "Ns", "a.csv"))", false, {}},
	    {R"(LOCTABLE_FROMFILE_GAME("", "Ns", "a.csv");)", false, {}},
	    {"", false, {}},
	};
	for (const auto& Case : Cases)
	{
		// New for each row, so fields from an earlier match can't make a later row pass.
		FStringTableDeclaration Found;
		ASSERT_EQ(FVellmarkLocalizationModule::ScanStringTableDeclaration(Case.Line, Found), Case.bMatches)
		    << Case.Line;
		// After a failed scan the fields hold nothing to compare.
		if (Case.bMatches)
		{
			// The struct has no equality operator, so its fields are compared as tuples of
			// references.
			EXPECT_EQ(std::tie(Found.TableId, Found.Namespace, Found.RelativePath),
			          std::tie(Case.Expected.TableId, Case.Expected.Namespace, Case.Expected.RelativePath))
			    << Case.Line;
		}
	}
}

// One run over a small content tree in which each declaration meets a different outcome:
// registered, repeated, malformed, climbing out, pointing to no file, or already taken.
TEST(StringTableDeclarations, RegistersDeclaredTablesOnce)
{
	FScopedEngineFolders Folders;
	FStringTableRegistry& Registry = FStringTableRegistry::Get();
	// The registry is shared by the whole process, and a table left by another test could make an
	// id here look taken.
	Registry.UnregisterAll();
	// The final slash matters, as RegisterDeclaredStringTables appends the declared path directly.
	const FString Content = Folders.ProjectDir() + "Content/";
	WriteTextFile(Content + "Loc/a.csv", "Key,SourceString\nHello,From A\n");
	WriteTextFile(Content + "Loc/b.csv", "Key,SourceString\nHello,From B\n");
	// This file really exists, so "Climb" can't be skipped merely because its target is absent;
	// the path check has to stop it.
	WriteTextFile(Folders.ProjectDir() + "outside.csv", "Key,SourceString\nHello,Outside\n");
	// In order: Alpha is registered, the second Alpha finds its id taken, "Bad-Id" doesn't match
	// the pattern, Climb leaves the content folder, Absent has no file, and Taken was registered
	// beforehand.
	WriteTextFile(Content + "Tables/Main.tbl",
	              "LOCTABLE_FROMFILE_GAME(\"Alpha\" , \"NsA\" , \"Loc/a.csv\");\n"
	              "LOCTABLE_FROMFILE_GAME(\"Alpha\", \"NsB\", \"Loc/b.csv\");\n"
	              "LOCTABLE_FROMFILE_GAME(\"Bad-Id\", \"Ns\", \"Loc/a.csv\");\n"
	              "LOCTABLE_FROMFILE_GAME(\"Climb\", \"Ns\", \"../outside.csv\");\n"
	              "LOCTABLE_FROMFILE_GAME(\"Absent\", \"Ns\", \"Loc/none.csv\");\n"
	              "LOCTABLE_FROMFILE_GAME(\"Taken\", \"Ns\", \"Loc/b.csv\");\n");
	// Two levels down, to show that the search goes below the first sub-folder.
	WriteTextFile(Content + "Tables/Deeper/More/Sub.tbl", "LOCTABLE_FROMFILE_GAME(\"Beta\", \"NsB\", \"Loc/b.csv\");\n");
	// A well-formed declaration in a file of another extension, so the file mask alone keeps Gamma
	// out.
	WriteTextFile(Content + "Tables/NotAList.txt", "LOCTABLE_FROMFILE_GAME(\"Gamma\", \"Ns\", \"Loc/a.csv\");\n");
	// Registered by the simulation module's lists already: left alone.
	auto Taken = std::make_shared<FStringTable>();
	// "Kept" differs from the "From B" in Loc/b.csv, which makes an overwritten table visible
	// below.
	Taken->SetSourceString("Hello", "Kept");
	Registry.RegisterStringTable(FName("Taken"), Taken);

	// A missing location gives an empty result, and in the next call it must not stop the search
	// from reaching "Tables".
	EXPECT_TRUE(FVellmarkLocalizationModule::RegisterDeclaredStringTables(Content, {"Missing"}).empty());
	const TArray<FName> Registered =
	    FVellmarkLocalizationModule::RegisterDeclaredStringTables(Content, {"Missing", "Tables"});
	// The exact comparison also proves that nothing else was registered.
	EXPECT_EQ(Registered, (TArray<FName>{FName("Beta"), FName("Alpha")})) << "sub-folders first, in name order";
	FString Text;
	ASSERT_TRUE(Registry.FindEntry(FName("Alpha"), "Hello", Text));
	EXPECT_EQ(Text, FString("From A")) << "the first declaration wins";
	// The namespace must come from the same line as the file, so nothing of the second Alpha
	// declaration may get through.
	EXPECT_EQ(Registry.FindStringTable(FName("Alpha"))->GetNamespace(), FString("NsA"));
	ASSERT_TRUE(Registry.FindEntry(FName("Taken"), "Hello", Text));
	EXPECT_EQ(Text, FString("Kept"));
	// "Bad" is what "Bad-Id" would yield if the id were cut at the hyphen.
	for (const char* Id : {"Climb", "Absent", "Gamma", "Bad"})
	{
		EXPECT_FALSE(Registry.IsRegistered(FName(Id))) << Id;
	}
	Registry.UnregisterAll();
}

// Starts the same module twice, before and after the setting is written, so the only difference
// between the two results is the configured location.
TEST(VellmarkLocalizationModule, StartupReadsLocationsFromSettings)
{
	FScopedEngineFolders Folders;
	FStringTableRegistry::Get().UnregisterAll();
	const FString Content = Folders.ProjectDir() + "Content/";
	WriteTextFile(Content + "Loc/a.csv", "Key,SourceString\nHello,From A\n");
	// In place before the first start, so Alpha's absence then is due to the empty setting and not
	// to a missing list.
	WriteTextFile(Content + "Loc/List.tbl", "LOCTABLE_FROMFILE_GAME(\"Alpha\", \"Ns\", \"Loc/a.csv\");\n");

	FVellmarkLocalizationModule Module;
	Module.StartupModule();
	EXPECT_FALSE(FStringTableRegistry::Get().IsRegistered(FName("Alpha"))) << "no locations by default";

	// The section header has to equal the string given in the settings constructor, or the value
	// would not be found.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultEditor.ini",
	              "[/Script/VellmarkLocalizationModule.VellmarkLocalizationSettings]\nStringTablesLocations=Loc\n");
	// The order counts: cached ini contents are dropped first, so that the reload below reads the
	// file just written.
	FConfigCacheIni::Get().UnloadAll();
	UVellmarkLocalizationSettings* Settings = GetMutableDefault<UVellmarkLocalizationSettings>();
	EXPECT_EQ(FClassRegistry::Get().ReloadConfigOfClass(UVellmarkLocalizationSettings::StaticClass()), 1);
	// The pointer was taken before the reload, so this also shows that the existing default object
	// is updated in place.
	EXPECT_EQ(Settings->StringTablesLocations, (TArray<FString>{"Loc"}));
	Module.StartupModule();
	EXPECT_TRUE(FStringTableRegistry::Get().IsRegistered(FName("Alpha")));
	// The default object outlives the test; a location left in it would affect later starts in the
	// same process.
	Settings->StringTablesLocations.clear();
	FStringTableRegistry::Get().UnregisterAll();
}
