// Feeds arbitrary bytes to text splitting, plain and rich, Latin and Chinese, and to the character split. Parts are
// never empty, and without rich text the parts put together give back
// the text (with each line break written as CR LF, and each ill-formed byte sequence as U+FFFD).
//
// The same bytes go through the rich-text markup parser: every range lies inside the processed text, a line's runs
// follow each other without gaps or overlaps over the whole line, and writing the runs as markup and parsing that
// again gives the same runs.

#include "Slate/Text/RichTextLayoutMarshaller.h"
#include "TextUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	void Require(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "%s\n", What);
			std::abort();
		}
	}

	FString WithCrLf(const FString& Text)
	{
		FString Out = Text.Replace("\r\n", "\n", ESearchCase::CaseSensitive);
		Out.ReplaceInline("\r", "\n", ESearchCase::CaseSensitive);
		Out.ReplaceInline("\n", "\r\n", ESearchCase::CaseSensitive);
		return Out;
	}
	bool Inside(const FTextRange& Range, const FTextRange& Outer)
	{
		return Range.BeginIndex >= Outer.BeginIndex && Range.EndIndex <= Outer.EndIndex &&
		       Range.BeginIndex <= Range.EndIndex;
	}

	void CheckMarkup(const FString& Text)
	{
		TArray<FTextLineParseResults> Lines;
		FString Processed;
		FDefaultRichTextMarkupParser::GetStaticInstance()->Process(Lines, Text, Processed);
		Require(!Lines.empty(), "no line");
		const FTextRange Whole(0, Processed.Len());
		for (const FTextLineParseResults& Line : Lines)
		{
			Require(Inside(Line.Range, Whole), "a line outside the processed text");
			int32 Next = Line.Range.BeginIndex;
			for (const FTextRunParseResults& Run : Line.Runs)
			{
				Require(Run.OriginalRange.BeginIndex == Next && !Run.OriginalRange.IsEmpty(), "a gap or an empty run");
				Require(Inside(Run.OriginalRange, Line.Range), "a run outside its line");
				Require(Inside(Run.ContentRange, Run.OriginalRange), "content outside its run");
				for (const auto& [Name, Value] : Run.MetaData)
				{
					Require(Inside(Value, Run.OriginalRange), "an attribute outside its run");
				}
				Next = Run.OriginalRange.EndIndex;
			}
			Require(Next == Line.Range.EndIndex, "runs that do not cover their line");
		}

		// Through a layout, out as markup and back in: the same model.
		const std::shared_ptr<FRichTextLayoutMarshaller> Marshaller =
		    FRichTextLayoutMarshaller::Create(nullptr, nullptr, {}, nullptr);
		FTextLayout First;
		Marshaller->SetText(Text, First);
		FString Written;
		Marshaller->GetText(Written, First);
		FTextLayout Second;
		Marshaller->SetText(Written, Second);
		FString Rewritten;
		Marshaller->GetText(Rewritten, Second);
		Require(Written.Equals(Rewritten), "written markup does not read back the same");
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(std::string(reinterpret_cast<const char*>(Data), Size));
	CheckMarkup(Text);
	for (const bool bRich : {false, true})
	{
		for (const bool bChinese : {false, true})
		{
			FString Joined;
			for (const FStringPart& Part : VellmarkTextSplit::SplitString(Text, bRich, bChinese))
			{
				Require(!Part.String.IsEmpty(), "an empty part");
				Joined += Part.String;
			}
			if (!bRich)
			{
				Require(Joined.Equals(WithCrLf(VellmarkTextSplit::ToWellFormed(Text))),
				        "the plain parts do not give back the text");
			}
		}
		for (const FString& Character : VellmarkTextSplit::SplitCharacters(Text, bRich))
		{
			Require(!Character.IsEmpty(), "an empty character");
		}
	}
	return 0;
}
