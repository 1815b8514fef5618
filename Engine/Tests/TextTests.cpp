// Texts: formatting with named arguments and modifiers, number formatting, string tables and their CSV sources.

#include "EngineTestSupport.h"
#include "Internationalization/Culture.h"
#include "Internationalization/StringTable.h"
#include "Internationalization/Text.h"
#include "Internationalization/TextFormatter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Builds the format from Pattern on each call and returns the display string, so that a table
	// row needs no more than a pattern and its result.
	FString Format(const char* Pattern, const FFormatNamedArguments& Arguments)
	{
		return FText::Format(FTextFormat::FromString(Pattern), Arguments).ToString();
	}
} // namespace

// Runs one set of arguments through patterns that cover substitution, quoting with a backtick,
// unmatched braces and modifiers. The rows share the arguments, so changing one value changes
// several expected strings: Count 1234 prints as 1,234 in one row and picks "items" in another.
TEST(TextFormat, FillsNamedArguments)
{
	FFormatNamedArguments Arguments;
	// The style tags are plain characters to the formatter and must come out unchanged.
	Arguments["CharacterName"] = FText::FromString("<Name_Style>Ada</>");
	Arguments["Count"] = 1234;
	// An unsigned argument goes through the plural and ordinal choice as well: 7 takes "other" in
	// both, which gives the suffix "th".
	Arguments["Total"] = uint32(7);
	Arguments["Ratio"] = 0.125;
	// A gender prints nothing by itself. It only steers a gender modifier, where Feminine takes
	// the second form, "She".
	Arguments["Gender"] = ETextGender::Feminine;

	const struct
	{
		const char* Pattern;
		const char* Expected;
	} Cases[] = {
	    {"{CharacterName} found {Count} coins of {Total}.", "<Name_Style>Ada</> found 1,234 coins of 7."},
	    // Argument names ignore case; a missing argument stays as written.
	    {"{count} / {Missing} / {Missing}|plural(one=x,other=y)",
	     "1,234 / {Missing} / {Missing}|plural(one=x,other=y)"},
	    {"`{Count`} {Count}", "{Count} 1,234"},
	    {"{Ratio}", "0.125"},
	    {"{Gender}", ""},
	    {"{} { Count} {unclosed", "{} { Count} {unclosed"},
	    {"{Gender}|gender(He,She,They) left", "She left"},
	    {"{Count}|plural(one=item,other=items)", "items"},
	    {"{Total}|ordinal(one=st,two=nd,few=rd,other=th)", "th"},
	    // Forms are patterns of their own, and a quoted form may hold commas and parentheses.
	    {"{Total}|plural(one=a {CharacterName},other=\"{Total} (of them), all\")", "7 (of them), all"},
	    // A malformed modifier leaves a plain placeholder.
	    {"{Total}|plural(one)", "7"},
	    {"{Total}|unknownkeyword(x=y)", "7"},
	};
	for (const auto& Case : Cases)
	{
		// Compared as std::string, where letter case and every byte count.
		EXPECT_EQ(Format(Case.Pattern, Arguments).ToStdString(), std::string(Case.Expected)) << Case.Pattern;
	}
}

// The values sit around the English exceptions. Among them, 1 and -1 take the singular "ox", while
// ordinals go by the last digit except for 11, 12 and 13. So 21 gives "21 oxen" but "21st", and 11
// gives "11th".
TEST(TextFormat, PluralOrdinalAndGenderForms)
{
	// The first {N} prints the number; the second belongs to its modifier and prints the chosen
	// form alone, so 2 becomes "2" and "oxen".
	const FTextFormat Plural = FTextFormat::FromString("{N} {N}|plural(one=ox,other=oxen)");
	const FTextFormat Ordinal = FTextFormat::FromString("{N}{N}|ordinal(one=st,two=nd,few=rd,other=th)");
	const struct
	{
		int32 Value;
		const char* Cardinal;
		const char* Ordinal;
	} Cases[] = {{0, "0 oxen", "0th"},    {1, "1 ox", "1st"},      {2, "2 oxen", "2nd"},       {3, "3 oxen", "3rd"},
	             {4, "4 oxen", "4th"},    {11, "11 oxen", "11th"}, {12, "12 oxen", "12th"},    {13, "13 oxen", "13th"},
	             {21, "21 oxen", "21st"}, {22, "22 oxen", "22nd"}, {101, "101 oxen", "101st"}, {-1, "-1 ox", "-1st"}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FText::FormatNamed(Plural, "N", Case.Value).ToString(), FString(Case.Cardinal));
		EXPECT_EQ(FText::FormatNamed(Ordinal, "N", Case.Value).ToString(), FString(Case.Ordinal));
	}
	// Floating values and number texts follow the culture's rule on their value.
	const FTextFormat Form = FTextFormat::FromString("{N}|plural(one=one,other=other)");
	EXPECT_EQ(FText::FormatNamed(Form, "N", 1.0).ToString(), FString("one"));
	EXPECT_EQ(FText::FormatNamed(Form, "N", 1.5f).ToString(), FString("other"));
	EXPECT_EQ(FText::FormatNamed(Form, "N", FText::AsNumber(1)).ToString(), FString("one"));
	// The number behind this text is 0.01 and its display is 1%; the expected form is the one for
	// 1.
	EXPECT_EQ(FText::FormatNamed(Form, "N", FText::AsPercent(0.01)).ToString(), FString("one"));
	// A plain text that merely reads "1" has no number behind it, so it takes "other".
	EXPECT_EQ(FText::FormatNamed(Form, "N", FText::FromString("1")).ToString(), FString("other"));
	// A form the pattern leaves out falls back to "other".
	EXPECT_EQ(FText::FormatNamed(FTextFormat::FromString("{N}|plural(other=many)"), "N", 1).ToString(),
	          FString("many"));

	const FTextFormat Gender = FTextFormat::FromString("{G}|gender(his,her,their) wagon");
	// With two forms there is none for Neuter, which then takes the first: "his".
	const FTextFormat TwoForms = FTextFormat::FromString("{G}|gender(his,her) wagon");
	EXPECT_EQ(FText::FormatNamed(Gender, "G", ETextGender::Masculine).ToString(), FString("his wagon"));
	EXPECT_EQ(FText::FormatNamed(Gender, "G", ETextGender::Feminine).ToString(), FString("her wagon"));
	EXPECT_EQ(FText::FormatNamed(Gender, "G", ETextGender::Neuter).ToString(), FString("their wagon"));
	EXPECT_EQ(FText::FormatNamed(TwoForms, "G", ETextGender::Neuter).ToString(), FString("his wagon"));
	EXPECT_EQ(FText::FormatNamed(Gender, "G", 1).ToString(), FString(" wagon")) << "only a gender picks a form";
}

TEST(TextFormat, OrderedArgumentsAndArgumentNames)
{
	EXPECT_EQ(
	    FText::FormatOrdered(FTextFormat::FromString("<Trait_Style>({0})</>"), FText::FromString("Brave")).ToString(),
	    FString("<Trait_Style>(Brave)</>"));
	// Indices count from 0, and an index without an argument stays as written: with 1 and 2, {1}
	// gives 2, {0} gives 1 and {2} remains.
	EXPECT_EQ(FText::FormatOrdered(FTextFormat::FromString("{1}{0}{2}"), 1, 2).ToString(), FString("21{2}"));
	TArray<FString> Names;
	// Names inside plural forms are collected too, which is how C gets in. The later {A} and {a}
	// add nothing, since names ignore case and each is listed once, in the order first met.
	FTextFormat::FromString("{A} {B}|plural(one={C},other={A}) {a}").GetFormatArgumentNames(Names);
	EXPECT_EQ(Names, (TArray<FString>{"A", "B", "C"}));
}

// Validation holds the forms a pattern names against those the culture lists. English cardinals
// use "one" and "other", so a pattern with "one" and "few" fails twice over: "few" can't be chosen
// and "other" is missing.
TEST(TextFormat, ValidatesPluralFormsAgainstTheCulture)
{
	const FCulture English = FCulture::MakeEnglish();
	TArray<FString> Errors;
	EXPECT_TRUE(FTextFormat::FromString("{N}|plural(one=a,other=b)").Validate(English, Errors));
	EXPECT_TRUE(Errors.empty());
	EXPECT_FALSE(FTextFormat::FromString("{N}|plural(one=a,few=c)").Validate(English, Errors));
	EXPECT_EQ(Errors, (TArray<FString>{
	                      "Cardinal plural form argument modifier has an unused plural form for 'few'",
	                      "Cardinal plural form argument modifier is missing a required plural form for 'other'",
	                  }));

	// A culture that lists just Other for cardinals and ordinals alike, so a plural modifier has
	// nothing to choose between.
	FCulture SingleForm;
	SingleForm.Name = "single";
	SingleForm.ValidPluralForms = [](ETextPluralType) { return TArray<ETextPluralForm>{ETextPluralForm::Other}; };
	// Emptied so that the two messages from the English check can't count towards the size
	// expected below.
	Errors.clear();
	EXPECT_FALSE(FTextFormat::FromString("{N}|ordinal(one=a)").Validate(SingleForm, Errors));
	// An assertion that stops the test, because Errors[0] is read next.
	ASSERT_EQ(Errors.size(), 2u);
	EXPECT_EQ(Errors[0],
	          FString("Ordinal plural form argument modifier is redundant as this culture only has a single plural "
	                  "form"));
}

// The keyword table is shared by the whole process, so the test saves the original factory,
// replaces it and puts it back. The checks in between are EXPECT ones, which do not return early;
// an ASSERT there could leave the replacement in place for later tests.
TEST(TextFormat, ModifierKeywordsCanBeReplaced)
{
	// A module replaces "plural" with a rule where integer 1 always takes "one".
	class FAlwaysOne : public FTextPluralFormModifier
	{
	public:
		// Works in two steps because Init can refuse the argument text. A refusal gives a null
		// pointer instead of a modifier whose Init failed.
		static std::shared_ptr<FAlwaysOne> Make(const FString& Arguments)
		{
			std::shared_ptr<FAlwaysOne> Modifier(new FAlwaysOne());
			return Modifier->Init(ETextPluralType::Cardinal, Arguments) ? Modifier : nullptr;
		}
		ETextPluralForm ChoosePluralForm(const FFormatArgumentValue& Value) const override
		{
			// The type is checked before the integer is read. An Int of 1 gives One; everything
			// else, such as 5, gives Two.
			return Value.GetType() == EFormatArgumentType::Int && Value.GetIntValue() == 1 ? ETextPluralForm::One
			                                                                               : ETextPluralForm::Two;
		}
	};
	const FTextArgumentModifierFactory Original = FTextFormatter::FindTextArgumentModifier("plural");
	ASSERT_TRUE(Original);
	FTextFormatter::RegisterTextArgumentModifier("plural",
	                                             [](const FString& Arguments) { return FAlwaysOne::Make(Arguments); });
	// English never picks "two" for a cardinal, so the "2" printed for 5 shows that the
	// replacement made the choice. With the original back, the same value takes "other" and prints
	// "x".
	const FTextFormat Pattern = FTextFormat::FromString("{N}|plural(one=1,two=2,other=x)");
	EXPECT_EQ(FText::FormatNamed(Pattern, "N", 5).ToString(), FString("2"));
	FTextFormatter::RegisterTextArgumentModifier("plural", Original);
	// The format is built again after the restore, so the result doesn't depend on whether a
	// format keeps the modifier it was built with.
	EXPECT_EQ(FText::FormatNamed(FTextFormat::FromString("{N}|plural(one=1,two=2,other=x)"), "N", 5).ToString(),
	          FString("x"));

	TArray<TPair<FString, FString>> Pairs;
	// Spaces around keys, values and separators are dropped, the quotes protect the comma, and an
	// escaped quote becomes a plain one, so the first value reads a, "b".
	EXPECT_TRUE(FTextFormatter::ParseKeyValueArguments(" one = \"a, \\\"b\\\"\" , other=c ", Pairs));
	ASSERT_EQ(Pairs.size(), 2u);
	EXPECT_EQ(Pairs[0].second, FString("a, \"b\""));
	EXPECT_EQ(Pairs[1].second, FString("c"));
	// An unclosed quote and an empty key each make the whole parse fail.
	EXPECT_FALSE(FTextFormatter::ParseKeyValueArguments("one=\"unclosed", Pairs));
	EXPECT_FALSE(FTextFormatter::ParseKeyValueArguments("=x", Pairs));
}

// Most rows vary the fraction limits and the rounding mode. The minimum pads with zeros and the
// maximum rounds: 1.005 gives "1" with limits 0 and 2, but "1.00" with 2 and 2.
TEST(TextNumber, FormatsWithOptions)
{
	// Sets the three options the rows vary and leaves the rest at their defaults, grouping among
	// them.
	auto Options = [](int32 MinFrac, int32 MaxFrac, ERoundingMode Mode = HalfToEven)
	{
		FNumberFormattingOptions Result;
		Result.MinimumFractionalDigits = MinFrac;
		Result.MaximumFractionalDigits = MaxFrac;
		Result.RoundingMode = Mode;
		return Result;
	};
	// The double nearest to 1.005 lies slightly below it, yet HalfFromZero must give 1.01. Ties
	// are therefore judged on the shortest decimal digits, not on the exact binary value.
	const struct
	{
		double Value;
		FNumberFormattingOptions Options;
		const char* Expected;
	} Cases[] = {
	    {1234567.891, FNumberFormattingOptions(), "1,234,567.891"},
	    {1234567.891, FNumberFormattingOptions::DefaultNoGrouping(), "1234567.891"},
	    {1.60934, Options(0, 2), "1.61"},
	    {1.005, Options(0, 2), "1"},
	    {1.005, Options(2, 2), "1.00"},
	    {1.005, Options(0, 2, HalfFromZero), "1.01"},
	    {2.5, Options(0, 0), "2"},
	    {3.5, Options(0, 0), "4"},
	    {2.5, Options(0, 0, HalfFromZero), "3"},
	    {2.5, Options(0, 0, HalfToZero), "2"},
	    {0.3, Options(0, 1, FromZero), "0.3"},
	    {0.31, Options(0, 1, FromZero), "0.4"},
	    {-0.31, Options(0, 1, ToNegativeInfinity), "-0.4"},
	    {-0.31, Options(0, 1, ToPositiveInfinity), "-0.3"},
	    {0.39, Options(0, 1, ToZero), "0.3"},
	    {9.99, Options(0, 1), "10"},
	    {-0.0001, Options(0, 2), "0"},
	    {0.5, Options(3, 3), "0.500"},
	    {999.9996, Options(0, 3), "1,000"},
	};
	// Rounding may carry into the integer part and even add a group, as when 999.9996 becomes
	// 1,000. A negative value that rounds to zero loses its sign, as -0.0001 does.
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FText::AsNumber(Case.Value, &Case.Options).ToString().ToStdString(), std::string(Case.Expected))
		    << Case.Value;
	}
	FNumberFormattingOptions Digits;
	Digits.MinimumIntegralDigits = 4;
	Digits.AlwaysSign = true;
	// The zeros that fill up to four integral digits are grouped like any others: 42 becomes 0042
	// and then +0,042.
	EXPECT_EQ(FText::AsNumber(42, &Digits).ToString(), FString("+0,042"));
	// The minimum of 4 is still set, and the lower maximum wins. The lowest digits are the ones
	// kept, so 12345 becomes 45.
	Digits.MaximumIntegralDigits = 2;
	Digits.UseGrouping = false;
	EXPECT_EQ(FText::AsNumber(12345, &Digits).ToString(), FString("+45"));
	// The ends of both 64-bit ranges. Negating INT64_MIN overflows a signed 64-bit integer, and
	// UINT64_MAX would end in 616 instead of 615 if it passed through a double.
	EXPECT_EQ(FText::AsNumber(INT64_MIN).ToString(), FString("-9,223,372,036,854,775,808"));
	EXPECT_EQ(FText::AsNumber(UINT64_MAX).ToString(), FString("18,446,744,073,709,551,615"));
	// Single precision shows the digits people typed, not the binary expansion.
	EXPECT_EQ(FText::AsNumber(1.60934f).ToString(), FString("1.609"));
	// 0.256 is scaled to 25.6 and rounded to a whole number, since a percentage shows no fraction
	// digits unless the options ask for them.
	EXPECT_EQ(FText::AsPercent(0.256).ToString(), FString("26%"));
	const FNumberFormattingOptions TwoDigits = FNumberFormattingOptions().SetMaximumFractionalDigits(2);
	EXPECT_EQ(FText::AsPercent(0.12345, &TwoDigits).ToString(), FString("12.34%")) << "a tie goes to the even digit";

	const FText Percent = FText::AsPercent(0.01);
	const FTextNumberSource* Source = Percent.GetNumberSource();
	ASSERT_NE(Source, nullptr);
	EXPECT_TRUE(Source->bPercent);
	// The source keeps the value as it was passed, 0.01 and not 1; bPercent records that the
	// display is scaled by 100.
	EXPECT_EQ(std::get<double>(Source->Value), 0.01);
	EXPECT_EQ(FText::FromString("1").GetNumberSource(), nullptr);
}

// The registry is one object for the whole process, so tables must not leak from one test into the
// next: a later test compares the complete list of table ids. GoogleTest calls TearDown even when
// an ASSERT has ended the test body early.
class StringTableTest : public ::testing::Test
{
protected:
	void TearDown() override { FStringTableRegistry::Get().UnregisterAll(); }
};

TEST_F(StringTableTest, ImportsCsvAndKeepsEntryOrder)
{
	FStringTable Table;
	FString Error;
	// One source with many traits: a byte order mark, both kinds of line ending, a blank row to
	// skip, and a Comment column before Key, which shows that columns are found by their header
	// names and not by position.
	const char* Csv = "\xEF\xBB\xBF"
	                  "Comment,Key,SourceString\r\n"
	                  "first,Zeta,\"Hello, traveller\"\r\n"
	                  "\r\n"
	                  ",Alpha,\"Say \"\"hi\"\"\nthen go\"\n"
	                  ",Mid,Two\\nlines \\\\ and \\\"quotes\\\"\n"
	                  ",Caf\xC3\xA9,Caf\xC3\xA9 cr\xC3\xA8me\n";
	ASSERT_TRUE(Table.ImportStringsFromText(Csv, "Test.csv", &Error)) << *Error;
	// The order is that of the file, not the alphabet: Zeta stays ahead of Alpha.
	EXPECT_EQ(Table.GetKeys(), (TArray<FString>{"Zeta", "Alpha", "Mid", "Caf\xC3\xA9"}));
	FString Value;
	ASSERT_TRUE(Table.FindEntry("Zeta", Value));
	EXPECT_EQ(Value, FString("Hello, traveller"));
	ASSERT_TRUE(Table.FindEntry("Alpha", Value));
	// Inside a quoted field a doubled quote stands for one quote, and a raw line break belongs to
	// the value instead of ending the row.
	EXPECT_EQ(Value.ToStdString(), std::string("Say \"hi\"\nthen go"));
	ASSERT_TRUE(Table.FindEntry("Mid", Value));
	EXPECT_EQ(Value.ToStdString(), std::string("Two\nlines \\ and \"quotes\""));
	ASSERT_TRUE(Table.FindEntry("Caf\xC3\xA9", Value));
	// Len counts characters, not bytes: the two accented letters take two bytes each, so the value
	// has 12 bytes but a length of 10.
	EXPECT_EQ(Value.Len(), 10);
	EXPECT_FALSE(Table.FindEntry("zeta", Value)) << "keys are case-sensitive";
}

TEST_F(StringTableTest, RejectsMalformedCsvAndKeepsTheTable)
{
	const struct
	{
		const char* Csv;
		const char* Error;
	} Cases[] = {
	    {"", "Bad.csv:1: no header row"},
	    {"Name,Text\nA,B\n", "Bad.csv:1: the header row needs"},
	    {"Key,SourceString\nA,\"open\nB,C\n", "Bad.csv:2: a quoted field is not closed"},
	    {"Key,SourceString\nA,B\nA,C\n", "Bad.csv:3: the key \"A\" appears twice"},
	    {"Key,SourceString\n,B\n", "Bad.csv:2: the row has an empty key"},
	    {"Comment,SourceString,Key\nx,y\n", "Bad.csv:2: the row has 2 fields"},
	};
	for (const auto& Case : Cases)
	{
		FStringTable Table;
		// This entry must outlive every failed import. In the duplicate key row the first data row
		// is good and the error comes only at the second, so nothing may reach the table before
		// the whole text has been accepted.
		Table.SetSourceString("Kept", "Old");
		FString Error;
		EXPECT_FALSE(Table.ImportStringsFromText(Case.Csv, "Bad.csv", &Error)) << Case.Csv;
		// Only the start of the message is compared, so the wording after it may change freely.
		EXPECT_TRUE(Error.StartsWith(Case.Error, ESearchCase::CaseSensitive)) << *Error;
		EXPECT_EQ(Table.GetKeys(), (TArray<FString>{"Kept"}));
	}
}

TEST_F(StringTableTest, RegistryLooksTextsUpAndRemembersTheirSource)
{
	FTempDir Content;
	WriteTextFile(Content / "StringTables/DB.csv", "Key,SourceString\nCarpentry,Carpentry\nHealth,Health\n");
	FStringTableRegistry& Registry = FStringTableRegistry::Get();
	ASSERT_TRUE(Registry.RegisterStringTableFromFile("DBStringTable", "DB", "StringTables/DB.csv", Content.Path()));

	// The id is given in another letter case than it was registered with. The lookup still
	// succeeds, and the text reports the registered spelling.
	const FText Found = FText::FromStringTable("dbstringtable", "Health");
	EXPECT_EQ(Found.ToString(), FString("Health"));
	FName TableId;
	FString Key;
	ASSERT_TRUE(Found.GetTableIdAndKey(TableId, Key));
	EXPECT_EQ(TableId.ToString(), FString("DBStringTable"));
	EXPECT_EQ(Key, FString("Health"));

	// The table exists but the key does not. The text shows the placeholder and still counts as
	// coming from a string table.
	const FText Missing = FText::FromStringTable("DBStringTable", "Wit");
	EXPECT_TRUE(Missing.ToString().Equals("<MISSING STRING TABLE ENTRY>"));
	EXPECT_TRUE(Missing.IsFromStringTable());
	EXPECT_TRUE(
	    FText::FromStringTable("NoSuchTable", "Health").ToString().Equals(FStringTableRegistry::GetMissingEntryText()));
	EXPECT_FALSE(FText::FromString("x").GetTableIdAndKey(TableId, Key));

	// An unreadable source registers an empty table and says why; a path that leaves the root registers nothing.
	FString Error;
	EXPECT_FALSE(Registry.RegisterStringTableFromFile("Empty", "NS", "StringTables/None.csv", Content.Path(), &Error));
	// The table is there although the call returned false, so the return value alone doesn't tell
	// whether an id is taken.
	EXPECT_TRUE(Registry.IsRegistered("Empty"));
	EXPECT_TRUE(Error.Contains("None.csv"));
	// The file exists and holds a valid table, so the refusals below come from the path checks and
	// not from a failed read.
	WriteTextFile(Content / "Outside.csv", "Key,SourceString\nA,B\n");
	// Taken from the root StringTables/, the path goes one folder down and two up, which ends at
	// the Outside.csv just written, one level above the root.
	EXPECT_FALSE(Registry.RegisterStringTableFromFile("Escape", "NS", "StringTables/../../Outside.csv",
	                                                  Content.Path() + "StringTables/"));
	// A full path is refused even though this file lies inside the root that is passed.
	EXPECT_FALSE(Registry.RegisterStringTableFromFile("Absolute", "NS", Content / "Outside.csv", Content.Path()));
	EXPECT_FALSE(Registry.IsRegistered("Escape"));
	EXPECT_FALSE(Registry.IsRegistered("Absolute"));
	// The failed "Empty" is listed, while the two refused paths left no trace.
	EXPECT_EQ(Registry.GetTableIds(), (TArray<FName>{"DBStringTable", "Empty"}));
}

// Each way of making a text keeps what made it, and only that: the display string, the table id and key bytes, the
// culture invariance, the number, the format record. Keys of every length (past the short-string size too), with a
// NUL byte or UTF-8 in them, come back byte for byte.
TEST_F(StringTableTest, EveryKindOfTextReportsWhereItCameFrom)
{
	auto Table = std::make_shared<FStringTable>();
	const std::string LongKey(40, 'k');
	Table->SetSourceString("Hi", "Hello");
	Table->SetSourceString(LongKey, "Long entry, long enough to live outside the string itself");
	FStringTableRegistry::Get().RegisterStringTable("KindTable", Table);
	// Made after the table is registered, because a maker looks its table up when it is
	// constructed.
	const FStringTableTextMaker Maker("KindTable");
	const FString Missing = FStringTableRegistry::GetMissingEntryText();
	// The explicit length of 3 keeps the bytes from the NUL on; without it the string would end
	// after "a".
	const std::string NulKey("a\0b", 3);

	// What a text must report about its origin. A null TableId means that it comes from no table,
	// and Key is then not compared. The flags default to false, so a row sets just those it
	// expects.
	struct FCase
	{
		const char* What;
		FText Text;
		FString Display;
		const char* TableId;
		std::string Key;
		bool bInvariant = false;
		bool bNumber = false;
		bool bFormat = false;
	};
	// The rows with a missing key or table expect the placeholder as display, yet the id and key
	// that were asked for must still be reported exactly.
	const FCase Cases[] = {
	    {"empty", FText(), "", nullptr, ""},
	    {"plain", FText::FromString("plain"), "plain", nullptr, ""},
	    {"long plain", FText::FromString(FString(std::string(40, 'p'))), FString(std::string(40, 'p')), nullptr, ""},
	    {"from a name", FText::FromName(FName("Named")), "Named", nullptr, ""},
	    {"culture invariant", FText::AsCultureInvariant("inv"), "inv", nullptr, "", true},
	    {"number", FText::AsNumber(1234), "1,234", nullptr, "", false, true},
	    {"formatted", FText::FormatOrdered(FTextFormat::FromString("{0}!"), 5), "5!", nullptr, "", false, false, true},
	    {"table entry", FText::FromStringTable("KindTable", "Hi"), "Hello", "KindTable", "Hi"},
	    {"long table entry", FText::FromStringTable("KindTable", FString(LongKey)),
	     "Long entry, long enough to live outside the string itself", "KindTable", LongKey},
	    {"missing key", FText::FromStringTable("KindTable", "Caf\xC3\xA9"), Missing, "KindTable", "Caf\xC3\xA9"},
	    {"missing key with NUL", FText::FromStringTable("KindTable", FString(NulKey)), Missing, "KindTable", NulKey},
	    {"empty key", FText::FromStringTable("KindTable", ""), Missing, "KindTable", ""},
	    {"missing table", FText::FromStringTable("NoTable", FString(LongKey)), Missing, "NoTable", LongKey},
	    {"maker entry", Maker.Make("Hi"), "Hello", "KindTable", "Hi"},
	    {"maker long missing key", Maker.Make(std::string(33, 'm')), Missing, "KindTable", std::string(33, 'm')},
	    {"maker key with NUL", Maker.Make(NulKey), Missing, "KindTable", NulKey},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Text.ToString().ToStdString(), Case.Display.ToStdString()) << Case.What;
		EXPECT_EQ(Case.Text.IsEmpty(), Case.Display.IsEmpty()) << Case.What;
		// The start values are deliberately not empty. In the "empty key" row the expected key is
		// "", which a getter that wrote nothing would otherwise seem to deliver.
		FName TableId = "Unset";
		FString Key = "Unset";
		const bool bTable = Case.Text.GetTableIdAndKey(TableId, Key);
		EXPECT_EQ(bTable, Case.TableId != nullptr) << Case.What;
		EXPECT_EQ(Case.Text.IsFromStringTable(), bTable) << Case.What;
		// When the two disagree, the check above has already failed. Going on would compare unset
		// values or build a string from a null TableId.
		if (Case.TableId && bTable)
		{
			EXPECT_EQ(TableId.ToString(), FString(Case.TableId)) << Case.What;
			EXPECT_EQ(Key.ToStdString(), Case.Key) << Case.What;
		}
		EXPECT_EQ(Case.Text.IsCultureInvariant(), Case.bInvariant) << Case.What;
		EXPECT_EQ(Case.Text.GetNumberSource() != nullptr, Case.bNumber) << Case.What;
		TArray<FHistoricTextFormatData> History;
		EXPECT_EQ(Case.Text.GetHistoricFormatData(History), Case.bFormat) << Case.What;
		EXPECT_EQ(History.size(), Case.bFormat ? 1u : 0u) << Case.What;
	}
	// A text keeps the entry it was made with.
	const FText Before = FText::FromStringTable("KindTable", "Hi");
	Table->SetSourceString("Hi", "Changed");
	EXPECT_EQ(Before.ToString(), FString("Hello"));
	// The registry shares the table object that was just changed, so a new lookup sees the new
	// string without registering the table again.
	EXPECT_EQ(FText::FromStringTable("KindTable", "Hi").ToString(), FString("Changed"));
}

// Texts made apart are never identical, however equal; copies are. Every empty text is the same text, a moved-from
// text among them, and a copy outlives the text it was copied from.
TEST(TextIdentity, CopiesShareMovesLeaveEmptyTexts)
{
	const FText Empty;
	EXPECT_TRUE(Empty.IdenticalTo(FText::GetEmpty()));
	EXPECT_TRUE(FText().IdenticalTo(Empty));
	const FText Blank = FText::FromString("");
	EXPECT_TRUE(Blank.IsEmpty());
	EXPECT_TRUE(Blank.EqualTo(Empty));
	EXPECT_FALSE(Blank.IdenticalTo(Empty)) << "a text made from a string is its own text, even an empty one";

	const FText Original = FText::FromStringTable("NoTable", "Key");
	FText Copy = Original;
	EXPECT_TRUE(Copy.IdenticalTo(Original));
	// The same table and key, but a separate call, so the texts are equal and not identical.
	EXPECT_FALSE(FText::FromStringTable("NoTable", "Key").IdenticalTo(Original));
	FText Moved = std::move(Copy);
	EXPECT_TRUE(Moved.IdenticalTo(Original));
	// Reading the moved-from text is intended: the move must leave it as the shared empty text,
	// with no trace of its table origin.
	EXPECT_TRUE(Copy.IsEmpty());
	EXPECT_TRUE(Copy.IdenticalTo(Empty));
	EXPECT_FALSE(Copy.IsFromStringTable());

	// Alias names Moved itself, so the next two assignments are self-assignments. The second
	// matters most: a move normally empties its source, but here it must keep the content.
	FText& Alias = Moved;
	Moved = Alias;
	EXPECT_TRUE(Moved.IdenticalTo(Original));
	Moved = std::move(Alias);
	EXPECT_TRUE(Moved.IdenticalTo(Original));
	Moved = FText::AsNumber(7);
	EXPECT_EQ(Moved.ToString(), FString("7"));
	EXPECT_TRUE(Original.IsFromStringTable()) << "replacing a copy leaves the original";

	FText Outer;
	{
		const FText Inner = FText::FromString(FString(std::string(64, 'x')));
		// Inner is destroyed at the end of this block, before Outer is read, so a copy that only
		// borrowed the characters would be left dangling.
		Outer = Inner;
	}
	EXPECT_EQ(Outer.ToString().ToStdString(), std::string(64, 'x'));
}

// A maker asks the registry once: its texts are those FromStringTable makes while the registry is unchanged, and a
// table registered after the maker was made is not seen by it.
TEST_F(StringTableTest, TextMakerMakesWhatFromStringTableMakes)
{
	auto Table = std::make_shared<FStringTable>();
	Table->SetSourceString("Hit", "Found it");
	Table->SetSourceString("A much longer key than a short string holds", "Long");
	FStringTableRegistry::Get().RegisterStringTable("MakerTable", Table);
	// The id differs in letter case from the registered one; the loop checks that both ways of
	// making a text still report the same id.
	const FStringTableTextMaker Maker("makertable");
	// Covers a key that is found, one that is missing and one too long for a short string buffer,
	// since all three must agree with FromStringTable.
	for (const char* Key : {"Hit", "Miss", "A much longer key than a short string holds"})
	{
		const FText Made = Maker.Make(Key);
		const FText Direct = FText::FromStringTable("MakerTable", Key);
		EXPECT_EQ(Made.ToString(), Direct.ToString()) << Key;
		FName MadeId;
		FName DirectId;
		FString MadeKey;
		FString DirectKey;
		ASSERT_TRUE(Made.GetTableIdAndKey(MadeId, MadeKey)) << Key;
		ASSERT_TRUE(Direct.GetTableIdAndKey(DirectId, DirectKey)) << Key;
		EXPECT_EQ(MadeId, DirectId) << Key;
		EXPECT_EQ(MadeKey, DirectKey) << Key;
		EXPECT_FALSE(Made.IdenticalTo(Direct)) << Key;
	}
	// Made before the table exists, this maker keeps that answer: it still gives the placeholder
	// for "K" after the registration, while a maker constructed afterwards finds the entry.
	const FStringTableTextMaker Early("LaterTable");
	auto Later = std::make_shared<FStringTable>();
	Later->SetSourceString("K", "Now here");
	FStringTableRegistry::Get().RegisterStringTable("LaterTable", Later);
	EXPECT_EQ(Early.Make("K").ToString(), FStringTableRegistry::GetMissingEntryText());
	EXPECT_EQ(FStringTableTextMaker("LaterTable").Make("K").ToString(), FString("Now here"));
}
