// Texts cut into words, separators and characters, plain and rich, in Latin and Chinese cultures.

#include "Internationalization/Culture.h"
#include "TextUtils.h"

#include <gtest/gtest.h>

namespace
{
	using T = EStringPartType;

	const FString ZeroWidth = FString::Chr(0x200B);
	const FString Ideographic = FString::Chr(0x3000);

	// Text and type go into one string, so one comparison covers both. The brackets keep the cuts
	// visible: two parts of one space each read differently from one part of two spaces.
	std::string Show(const TArray<FStringPart>& Parts)
	{
		std::string Out;
		for (const FStringPart& Part : Parts)
		{
			Out += "[" + Part.String.ToStdString() + "|" + LexToString(Part.Type) + "]";
		}
		return Out;
	}
} // namespace

TEST(TextSplit, WordsAndSeparators)
{
	struct FCase
	{
		FString Text;
		// When true, tags are markup and each styled part comes back wrapped in its own copy of
		// them.
		bool bRich;
		// Passed straight to SplitString, so these cases do not depend on the current culture.
		bool bChinese;
		TArray<FStringPart> Expected;
	};
	// The line breaks \n, \r\n and \r each come back as one NewLine part holding \r\n, so the
	// joined parts need not equal the text. Spaces are not merged: two in a row give two Space
	// parts. With bChinese the full-width comma stays with the character before it and a Latin run
	// stays whole, so "你好，世界" gives four parts, against one without it.
	const FCase Cases[] = {
	    {"Hello world", false, false, {{"Hello", T::Word}, {" ", T::Space}, {"world", T::Word}}},
	    {"a\nb", false, false, {{"a", T::Word}, {"\r\n", T::NewLine}, {"b", T::Word}}},
	    {"a\r\nb", false, false, {{"a", T::Word}, {"\r\n", T::NewLine}, {"b", T::Word}}},
	    {"a\rb", false, false, {{"a", T::Word}, {"\r\n", T::NewLine}, {"b", T::Word}}},
	    {"a  b", false, false, {{"a", T::Word}, {" ", T::Space}, {" ", T::Space}, {"b", T::Word}}},
	    {"a\tb ", false, false, {{"a", T::Word}, {"\t", T::Tab}, {"b", T::Word}, {" ", T::Space}}},
	    {"", false, false, {}},
	    // An ill-formed sequence reads as U+FFFD and the text after it is kept.
	    {"a\xE4\xBD b", false, false, {{"a" + FString::Chr(0xFFFD), T::Word}, {" ", T::Space}, {"b", T::Word}}},
	    {"a" + ZeroWidth + "b", false, false, {{"a", T::Word}, {ZeroWidth, T::ZeroWidthSpace}, {"b", T::Word}}},
	    {"a" + Ideographic + "b", false, false, {{"a", T::Word}, {Ideographic, T::FullWidthSpace}, {"b", T::Word}}},
	    {"你好，世界", false, true, {{"你", T::Word}, {"好，", T::Word}, {"世", T::Word}, {"界", T::Word}}},
	    {"OK你好", false, true, {{"OK", T::Word}, {"你", T::Word}, {"好", T::Word}}},
	    {"你好，世界", false, false, {{"你好，世界", T::Word}}},
	    {"OK你好", false, false, {{"OK你好", T::Word}}},
	    {"<b>Hello world</>", true, false, {{"<b>Hello</>", T::Word}, {"<b> </>", T::Space}, {"<b>world</>", T::Word}}},
	    // A style open over a line break is closed before it and opened again after it.
	    {"<i>a\nb</> c", true, false,
	     {{"<i>a</>", T::Word}, {"<i>\r\n</>", T::NewLine}, {"<i>b</>", T::Word}, {" ", T::Space}, {"c", T::Word}}},
	    {"<img id=\"x\"/> a", true, false, {{"<img id=\"x\"/>", T::Word}, {" ", T::Space}, {"a", T::Word}}},
	    {"<b>你好</>", true, true, {{"<b>你</>", T::Word}, {"<b>好</>", T::Word}}},
	};
	for (const FCase& Case : Cases)
	{
		const TArray<FStringPart> Parts = VellmarkTextSplit::SplitString(Case.Text, Case.bRich, Case.bChinese);
		EXPECT_EQ(Show(Parts), Show(Case.Expected)) << Case.Text.ToStdString();
	}
}

TEST(TextSplit, CharactersAreWholeCodePoints)
{
	struct FCase
	{
		FString Text;
		bool bRich;
		TArray<FString> Expected;
	};
	// U+1F332, outside the basic plane, stays one character.
	const FString Tree = FString::Chr(0x1F332);
	// Plain "a\nb" yields "\n" as a character of its own, not the "\r\n" of SplitString, while the
	// rich text with a line break yields none. An image tag counts as one character.
	const FCase Cases[] = {
	    {"a" + Tree + "é", false, {"a", Tree, "é"}},
	    {"a\nb", false, {"a", "\n", "b"}},
	    {"<b>ab</>c", true, {"<b>a</>", "<b>b</>", "c"}},
	    {"x<img/>y", true, {"x", "<img/>", "y"}},
	    {"<b>a\nb</>", true, {"<b>a</>", "<b>b</>"}},
	    {"<b>" + Tree + "</>", true, {"<b>" + Tree + "</>"}},
	};
	for (const FCase& Case : Cases)
	{
		const TArray<FString> Characters = VellmarkTextSplit::SplitCharacters(Case.Text, Case.bRich);
		// ASSERT leaves the test on a wrong count, as the loop below would index past the end of a
		// shorter Expected.
		ASSERT_EQ(Characters.size(), Case.Expected.size()) << Case.Text.ToStdString();
		for (size_t Index = 0; Index < Characters.size(); ++Index)
		{
			EXPECT_TRUE(Characters[Index].Equals(Case.Expected[Index])) << Case.Text.ToStdString() << " " << Index;
		}
	}
}

TEST(TextSplit, ChineseFollowsTheCurrentCultureNotTheText)
{
	FCulture Chinese = FCulture::MakeEnglish();
	// Only the name differs from the English culture, so the name alone must bring about the two
	// parts expected below.
	Chinese.Name = "ZH-test";
	FInternationalization::RegisterCulture(Chinese);
	ASSERT_TRUE(FInternationalization::SetCurrentCulture("ZH-test"));
	// EXPECT, not ASSERT: the switch back to "en" must run even when this count is wrong.
	EXPECT_EQ(UTextUtils::SplitText(FText::FromString("你好"), false).size(), 2u);
	FInternationalization::SetCurrentCulture("en");
	EXPECT_EQ(UTextUtils::SplitText(FText::FromString("你好"), false).size(), 1u);
}
