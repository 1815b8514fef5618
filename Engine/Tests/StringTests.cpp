// FString counts characters as code points and never narrows text; FName ignores case and keeps the first casing.

#include "Core/Guid.h"
#include "Core/Name.h"
#include "Core/String.h"

#include <gtest/gtest.h>

#include <map>

TEST(String, CountsAndCutsCodePoints)
{
	// "Zoë, 東京 🐂": e with diaeresis is 2 bytes, each kanji 3, the ox 4.
	const FString Text("Zo\xC3\xAB, \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x90\x82");
	// Characters are indexed from 0: Z 0, o 1, e with diaeresis 2, comma 3, space 4, the kanji 5
	// and 6, space 7, the ox 8. The cuts and searches below count in these indices.
	EXPECT_EQ(Text.Len(), 9);
	// Two letters, 2 bytes, comma and space, two kanji of 3, a space and the ox: 2 + 2 + 2 + 6 + 1
	// + 4 = 17.
	EXPECT_EQ(Text.NumBytes(), 17);
	EXPECT_FALSE(Text.IsAscii());
	EXPECT_EQ(Text.Left(3), FString("Zo\xC3\xAB"));
	EXPECT_EQ(Text.Mid(5, 2), FString("\xE6\x9D\xB1\xE4\xBA\xAC"));
	EXPECT_EQ(Text.Right(1), FString("\xF0\x9F\x90\x82"));
	// RightChop and LeftChop name how many characters to drop, where Right and Left name how many
	// to keep.
	EXPECT_EQ(Text.RightChop(8), FString("\xF0\x9F\x90\x82"));
	EXPECT_EQ(Text.LeftChop(2), FString("Zo\xC3\xAB, \xE6\x9D\xB1\xE4\xBA\xAC"));
	// The match starts at byte 9, yet the answer is character 6.
	EXPECT_EQ(Text.Find("\xE4\xBA\xAC"), 6);
	// C3 AB decodes as (3 << 6) + 0x2B = 0xEB.
	EXPECT_EQ(Text.CharAt(2), 0xEBu);
	EXPECT_EQ(Text.CharAt(8), 0x1F402u);
	EXPECT_EQ(Text.ToCodePoints().size(), 9u);
	EXPECT_EQ(FString::Chr(0x1F402), Text.Right(1));
	// Bytes that are not UTF-8 count one each and survive untouched.
	const FString Broken("a\xFF\xC3z");
	// C3 would lead a two-byte character, but z is no continuation byte, so C3 stands alone and z
	// is not swallowed.
	EXPECT_EQ(Broken.Len(), 4);
	EXPECT_EQ(Broken.Mid(1, 2).ToStdString(), std::string("\xFF\xC3"));
	// Overlong and surrogate encodings are not code points either.
	EXPECT_EQ(FString("\xC0\xAF").Len(), 2);
	// These bytes would decode to the surrogate U+D800, so they count as three. C0 AF above is a
	// two-byte spelling of the slash and counts as two.
	EXPECT_EQ(FString("\xED\xA0\x80").Len(), 3);
}

TEST(String, KeepsBytesAboveAsciiThroughEveryOperation)
{
	// The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
	// e of "ez" would become part of \xB1.
	const FString Name("Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
	                   "ez");
	EXPECT_EQ((Name + "!").ToStdString(), std::string("Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
	                                                  "ez!"));
	// Only ASCII letters change case; the accented ones keep their bytes.
	EXPECT_EQ(Name.ToUpper().ToStdString(), std::string("JOS\xC3\xA9 N\xC3\xBA\xC3\xB1"
	                                                    "EZ"));
	EXPECT_EQ(FString::Printf("%s", *Name), Name);
	TArray<FString> Parts;
	Name.ParseIntoArray(Parts, " ");
	ASSERT_EQ(Parts.size(), 2u);
	EXPECT_EQ(Parts[1].ToStdString(), std::string("N\xC3\xBA\xC3\xB1"
	                                              "ez"));
	EXPECT_EQ(Name.Replace("\xC3\xA9", "e").ToStdString(), std::string("Jose N\xC3\xBA\xC3\xB1"
	                                                                   "ez"));
}

TEST(String, CaseRulesFollowTheEngine)
{
	// Operators ignore case; Equals and Compare do not unless asked.
	EXPECT_TRUE(FString("Trail") == FString("TRAIL"));
	// Neither text may sort before the other, or the ordering would contradict == and a sorted map
	// would hold both.
	EXPECT_FALSE(FString("Trail") < FString("tRAIL"));
	EXPECT_FALSE(FString("Trail").Equals("TRAIL"));
	EXPECT_TRUE(FString("Trail").Equals("TRAIL", ESearchCase::IgnoreCase));
	// By byte value a (97) comes after B (66), but with case ignored a comes before b, so the two
	// results must differ.
	EXPECT_NE(FString("a").Compare("B"), FString("a").Compare("B", ESearchCase::IgnoreCase));
	// Find, Contains, StartsWith, EndsWith and Replace ignore case by default.
	EXPECT_EQ(FString("Larkspur Trail").Find("TRAIL"), 9);
	EXPECT_EQ(FString("Larkspur Trail").Find("TRAIL", ESearchCase::CaseSensitive), INDEX_NONE);
	EXPECT_TRUE(FString("Larkspur").StartsWith("lar"));
	EXPECT_TRUE(FString("Larkspur").EndsWith("SPUR"));
	EXPECT_EQ(FString("aAa").Replace("a", "b"), FString("bbb"));
	// Compared as std::string, because == on FString ignores case and would also accept "BAB".
	EXPECT_EQ(FString("aAa").Replace("a", "b", ESearchCase::CaseSensitive).ToStdString(), std::string("bAb"));
	EXPECT_EQ(FString("a-b-c").Find("-", ESearchCase::IgnoreCase, ESearchDir::FromEnd), 3);
	// Searching from the end, the start position is where a match must have ended: the hyphen at 3
	// ends at 4, past 3, so the one at 1 is found.
	EXPECT_EQ(FString("a-b-c").Find("-", ESearchCase::IgnoreCase, ESearchDir::FromEnd, 3), 1);
	// "-b" covers characters 1 and 2 and so ends at 3, past the limit of 2.
	EXPECT_EQ(FString("a-b-c").Find("-b", ESearchCase::IgnoreCase, ESearchDir::FromEnd, 2), INDEX_NONE);
	EXPECT_EQ(FString("a-b-c").Find("-", ESearchCase::IgnoreCase, ESearchDir::FromStart, 2), 3);
	// A map keyed by FString treats "Key" and "KEY" as one key, as the engine's maps do.
	std::map<FString, int> Map;
	Map["Key"] = 1;
	Map["KEY"] = 2;
	EXPECT_EQ(Map.size(), 1u);
	// Texts that compare equal must hash alike, or a hashed container could file one key in two
	// buckets.
	EXPECT_EQ(GetTypeHash(FString("Key")), GetTypeHash(FString("kEY")));
}

TEST(String, SplitsTrimsAndConverts)
{
	TArray<FString> Parts;
	// The pieces are a, empty, b, empty. Empty ones are dropped by default, which leaves 2;
	// passing false keeps all 4.
	EXPECT_EQ(FString("a;;b;").ParseIntoArray(Parts, ";"), 2);
	EXPECT_EQ(FString("a;;b;").ParseIntoArray(Parts, ";", false), 4);
	// The lines are one, two, empty, three. A CR LF pair is one break, and the final newline adds
	// no empty line, unlike the trailing separator above.
	EXPECT_EQ(FString("one\r\ntwo\n\nthree\n").ParseIntoArrayLines(Parts, false), 4);
	// Index 3 also shows that a parse replaces what the array held instead of adding to it.
	EXPECT_EQ(Parts[3], FString("three"));
	FString Left, Right;
	EXPECT_TRUE(FString("Key=Value=More").Split("=", &Left, &Right));
	EXPECT_EQ(Left, FString("Key"));
	EXPECT_EQ(Right, FString("Value=More"));
	EXPECT_TRUE(FString("a.b.c").Split(".", &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Left, FString("a.b"));
	EXPECT_EQ(FString(" \t x y \n").TrimStartAndEnd(), FString("x y"));
	EXPECT_EQ(FString("line\n\t\"q\"\\").ReplaceCharWithEscapedChar().ReplaceEscapedCharWithChar(),
	          FString("line\n\t\"q\"\\"));

	// The two answers are independent: "0" is numeric but false, while "1.2.3" is not numeric but
	// true.
	const struct
	{
		const char* Text;
		bool bNumeric;
		bool bBool;
	} Flags[] = {{"12", true, true},    {"-1.5", true, true}, {"0", true, false},  {"1.2.3", false, true},
	             {"", false, false},    {"yes", false, true}, {"On", false, true}, {"false", false, false},
	             {"abc", false, false}, {".", false, false}};
	for (const auto& Case : Flags)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << Case.Text;
		EXPECT_EQ(FString(Case.Text).ToBool(), Case.bBool) << Case.Text;
	}
	EXPECT_EQ(FCString::Atoi("  -42xyz"), -42);
	// Out of range values stop at the nearest limit instead of wrapping; the next line does the
	// same at the low end.
	EXPECT_EQ(FCString::Atoi("99999999999"), INT32_MAX);
	EXPECT_EQ(FCString::Atoi64("-9223372036854775809"), INT64_MIN);

	int32 Int = 7;
	// Unlike Atoi, this parse rejects trailing text and overflow, and a failure leaves the
	// variable as it was, hence the 7 below.
	EXPECT_FALSE(LexTryParseString(Int, "12abc"));
	EXPECT_FALSE(LexTryParseString(Int, "99999999999"));
	EXPECT_EQ(Int, 7);
	EXPECT_TRUE(LexTryParseString(Int, " +12 "));
	EXPECT_EQ(Int, 12);
	uint32 UInt = 0;
	EXPECT_FALSE(LexTryParseString(UInt, "-1"));
	float Float = 0;
	// The text must carry enough digits to give back exactly the same value, so the comparison has
	// no tolerance.
	EXPECT_TRUE(LexTryParseString(Float, LexToString(0.1f)));
	EXPECT_EQ(Float, 0.1f);
	double Double = 0;
	EXPECT_TRUE(LexTryParseString(Double, LexToString(1.0 / 3.0)));
	EXPECT_EQ(Double, 1.0 / 3.0);
	bool Bool = false;
	EXPECT_TRUE(LexTryParseString(Bool, "True"));
	EXPECT_TRUE(Bool);
	EXPECT_FALSE(LexTryParseString(Bool, "maybe"));
}

TEST(String, PathJoinAndPrintf)
{
	EXPECT_EQ(FString("a/") / FString("/b"), FString("a/b"));
	EXPECT_EQ(FString("") / FString("b"), FString("b"));
	const std::string Long(1000, 'x');
	// 1000 + 1 for the hyphen + 1 for the digit: long output is not cut off.
	EXPECT_EQ(FString::Printf("%s-%d", Long.c_str(), 5).Len(), 1002);
}

TEST(Name, IgnoresCaseAndKeepsTheFirstCasing)
{
	const FName First("EventStringTable");
	const FName Second("eventstringtable");
	const FName Third(FString("EVENTSTRINGTABLE"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(Second, Third);
	// The casing belongs to the entry that the names share, so this text must not be made in
	// another casing earlier in the same process.
	EXPECT_EQ(Third.ToString().ToStdString(), std::string("EventStringTable"));
	EXPECT_NE(First, FName("EventStringTables"));
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName("").IsNone());
	EXPECT_EQ(FName(NAME_None), FName());

	// FNAME_Find looks up without adding, so this must run before Made is created, and no earlier
	// code may use the text.
	EXPECT_TRUE(FName("NeverMadeBeforeThisLine", FNAME_Find).IsNone());
	const FName Made("NeverMadeBeforeThisLine");
	EXPECT_EQ(FName("nevermadebeforethisline", FNAME_Find), Made);

	// Ordering is by text, ignoring case, whatever order the names were made in.
	std::map<FName, int> Ordered{{FName("zebra"), 1}, {FName("Apple"), 2}, {FName("mango"), 3}};
	std::vector<std::string> Keys;
	for (const auto& Entry : Ordered)
	{
		Keys.push_back(Entry.first.GetPlainNameString());
	}
	EXPECT_EQ(Keys, (std::vector<std::string>{"Apple", "mango", "zebra"}));
}

TEST(Name, OrdersAsACaseBlindCompareOfItsTextUpToTheFirstNul)
{
	// Texts that part before, at and after their sixteenth byte, in letter case alone, in bytes past ASCII, and
	// after a NUL (which ends the text for the order); each made here first, so that it keeps this casing.
	const std::string Head = "OrderTest_abcdef"; // sixteen bytes
	// The bracket lies between the upper and lower case letters in ASCII, so its place shows which
	// way case is folded. The explicit lengths keep the bytes after a NUL in the strings.
	std::vector<std::string> Texts = {
	    Head.substr(0, 15),
	    Head,
	    Head + "g",
	    Head + "G",
	    Head + "h",
	    Head.substr(0, 15) + "G",
	    Head + "g" + Head,
	    "ORDERTEST_B",
	    "OrderTest_a",
	    "OrderTest_",
	    "OrderTest_[",
	    "OrderTest_\xC3\xA9",
	    "OrderTest_\xC3\x89",
	    std::string("OrderTest_a\0b", 13),
	    std::string("OrderTest_a\0c", 13),
	    std::string("OrderTest_abcdefg\0z", 19),
	    Head + Head + "x",
	    Head + Head + "X",
	    Head + Head,
	};
	std::vector<FName> Names;
	for (const std::string& Text : Texts)
	{
		// The view carries the length; a plain C string would stop at the NUL and make two of the
		// names the same.
		Names.emplace_back(std::string_view(Text));
	}
	for (size_t A = 0; A < Texts.size(); ++A)
	{
		for (size_t B = 0; B < Texts.size(); ++B)
		{
			const int32 Expected =
			    FCString::Stricmp(Names[A].GetPlainNameString().c_str(), Names[B].GetPlainNameString().c_str());
			// The number itself must match Stricmp, not just its sign. Both c_str() texts end at
			// the first NUL, so names differing only after it compare as 0.
			EXPECT_EQ(Names[A].Compare(Names[B]), Expected) << A << " " << B;
			// Distinct names that tie, such as "OrderTest_a\0b" and "OrderTest_a\0c", are less
			// than one another in neither direction.
			EXPECT_EQ(Names[A] < Names[B], Names[A] != Names[B] && Expected < 0) << A << " " << B;
		}
	}
	// Far more names than the table's first block hold keep their text and their order.
	std::vector<FName> Many;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		// Zero padding makes text order follow number order: 00009 sorts before 00010, whereas a
		// bare 10 would sort before 9.
		Many.emplace_back(FString::Printf("OrderTestMany_%05d", Index));
	}
	// Checked in a second loop so that the early names are read after the table has grown to hold
	// the last.
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		ASSERT_EQ(Many[size_t(Index)].ToString(), FString::Printf("OrderTestMany_%05d", Index));
		if (Index > 0)
		{
			EXPECT_TRUE(Many[size_t(Index) - 1] < Many[size_t(Index)]);
		}
	}
}

TEST(Guid, TextFormsRoundTrip)
{
	const FGuid Guid(0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u);
	EXPECT_EQ(Guid.ToString(), FString("0123456789ABCDEFFEDCBA9876543210"));
	EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsWithHyphens), FString("01234567-89AB-CDEF-FEDC-BA9876543210"));
	EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsWithHyphensInBraces),
	          FString("{01234567-89AB-CDEF-FEDC-BA9876543210}"));
	for (const EGuidFormats Format :
	     {EGuidFormats::Digits, EGuidFormats::DigitsWithHyphens, EGuidFormats::DigitsWithHyphensInBraces,
	      EGuidFormats::DigitsWithHyphensInParentheses})
	{
		FGuid Parsed;
		ASSERT_TRUE(FGuid::Parse(Guid.ToString(Format), Parsed));
		EXPECT_EQ(Parsed, Guid);
		ASSERT_TRUE(FGuid::ParseExact(Guid.ToString(Format).ToLower(), Format, Parsed));
		EXPECT_EQ(Parsed, Guid);
	}
	// In order: 31 digits, 33 digits, a letter that is not hex, hyphens in the wrong places at the
	// right total length, a brace closed by a parenthesis, and a bad last digit in the hyphenated
	// form.
	const char* Invalid[] = {"",
	                         "0123456789ABCDEFFEDCBA987654321",
	                         "0123456789ABCDEFFEDCBA98765432100",
	                         "0123456789ABCDEFFEDCBA987654321G",
	                         "01234567-89AB-CDEF-FEDCBA98-76543210",
	                         "{01234567-89AB-CDEF-FEDC-BA9876543210)",
	                         "01234567-89AB-CDEF-FEDC-BA987654321X"};
	for (const char* Text : Invalid)
	{
		// Starts from known values to show that a failed parse leaves its output untouched.
		FGuid Parsed(1, 2, 3, 4);
		EXPECT_FALSE(FGuid::Parse(Text, Parsed)) << Text;
		EXPECT_EQ(Parsed, FGuid(1, 2, 3, 4));
	}

	const FGuid A = FGuid::NewGuid();
	const FGuid B = FGuid::NewGuid();
	EXPECT_TRUE(A.IsValid());
	EXPECT_NE(A, B);
	// Eight digits, a hyphen, four digits and a hyphen make 14 characters, so index 14 is the
	// first digit of the third group, which holds the version.
	EXPECT_EQ(A.ToString(EGuidFormats::DigitsWithHyphens).Mid(14, 1), FString("4")) << "a random guid is version 4";
	EXPECT_FALSE(FGuid().IsValid());
}
