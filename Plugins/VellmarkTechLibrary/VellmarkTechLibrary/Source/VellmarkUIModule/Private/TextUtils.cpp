#include "TextUtils.h"

#include "Internationalization/Culture.h"
#include "Internationalization/Regex.h"

namespace
{
	// The separator characters: space, TAB, LF, CR, the zero-width space and the ideographic space.
	const FString Separators = FString(" \t\n\r") + FString::Chr(0x200B) + FString::Chr(0x3000);

	const FString& UnitPattern()
	{
		// A run of printable ASCII (and the ellipsis), or any one other character.
		static const FString Pattern = FString("(?:[!-~") + FString::Chr(0x2026) + "]+|[^!-~])";
		return Pattern;
	}

	const FString& TrailingPunctuationPattern()
	{
		static const FString Pattern = FString("[!+-/:-?") + FString::Chr(0x2026) + FString::Chr(0x3001) + "-" +
		                               FString::Chr(0x302F) + FString::Chr(0xFF01) + "-" + FString::Chr(0xFF1F) +
		                               "]*";
		return Pattern;
	}

	// Group 1 the word (maybe empty), group 2 the separator as written, group 3 the bare separator.
	const FRegexPattern& WordAndSeparator(bool bRich)
	{
		static const FRegexPattern Plain(FString("([^") + Separators + "]*)((\r\n|[" + Separators + "]))");
		static const FRegexPattern Rich(FString("((?:(?:<[^/>]+/>)|(?:(?:<[^/>]+>)?[^") + Separators +
		                                "<>](?:</>)?))*)((?:<[^/>]+>)?(\r\n|[" + Separators + "])(?:</>)?)");
		return bRich ? Rich : Plain;
	}

	const FRegexPattern& ChineseUnit(bool bRich)
	{
		static const FRegexPattern Plain(UnitPattern() + TrailingPunctuationPattern());
		static const FRegexPattern Rich(FString("(?:(?:<[^/>]+/>)|(?:(?:<[^/>]+>)?") + UnitPattern() +
		                                "(?:</>)?))(?:(?:<[^/>]+>)?" + TrailingPunctuationPattern() + "(?:</>)?)?");
		return bRich ? Rich : Plain;
	}

	const FRegexPattern& TagPattern()
	{
		static const FRegexPattern Pattern("<[\\w\\d\\.-]*[^<>]*?(/?)>");
		return Pattern;
	}

	const FRegexPattern& RichCharacterPattern()
	{
		static const FRegexPattern Pattern("(?:<[^/>]+/>)|(?:(?:<[^/>]+>)?.(?:</>)?)");
		return Pattern;
	}

	// The piece as a complete rich text: the open tag carried in from the parts before is opened first, and a tag
	// still open at its end is closed. OpenTag becomes the tag the next piece starts with.
	FString MakeSelfContained(const FString& Piece, FString& OpenTag)
	{
		FString Result = OpenTag.IsEmpty() ? Piece : OpenTag + Piece;
		FRegexMatcher Tags(TagPattern(), Piece);
		while (Tags.FindNext())
		{
			if (Tags.GetCaptureGroup(1).Equals("/"))
			{
				OpenTag = FString();
			}
			else
			{
				OpenTag = Tags.GetCaptureGroup(0);
			}
		}
		if (!OpenTag.IsEmpty())
		{
			Result += "</>";
		}
		return Result;
	}

	struct FSplitter
	{
		bool bRich;
		bool bChinese;
		FString OpenTag;
		TArray<FStringPart> Parts;

		// LineBreak, when not empty, is the character every copy of which the part's text writes as CR LF.
		void AddPart(const FString& Piece, EStringPartType Type, const char* LineBreak = "")
		{
			FStringPart Part;
			Part.String = bRich ? MakeSelfContained(Piece, OpenTag) : Piece;
			if (*LineBreak)
			{
				Part.String.ReplaceInline(LineBreak, "\r\n", ESearchCase::CaseSensitive);
			}
			Part.Type = Type;
			Parts.push_back(std::move(Part));
		}

		void AddWord(const FString& Word)
		{
			if (!bChinese)
			{
				AddPart(Word, EStringPartType::Word);
				return;
			}
			FRegexMatcher Units(ChineseUnit(bRich), Word);
			while (Units.FindNext())
			{
				AddPart(Units.GetCaptureGroup(0), EStringPartType::Word);
			}
		}

		void AddSeparator(const FString& Written, const FString& Bare)
		{
			if (Bare.Equals("\n"))
				AddPart(Written, EStringPartType::NewLine, "\n");
			else if (Bare.Equals("\r"))
				AddPart(Written, EStringPartType::NewLine, "\r");
			else if (Bare.Equals("\r\n"))
				AddPart(Written, EStringPartType::NewLine);
			else if (Bare.Equals(" "))
				AddPart(Written, EStringPartType::Space);
			else if (Bare.Equals("\t"))
				AddPart(Written, EStringPartType::Tab);
			else if (Bare.Equals(FString::Chr(0x200B)))
				AddPart(Written, EStringPartType::ZeroWidthSpace);
			else
				AddPart(Written, EStringPartType::FullWidthSpace);
		}
	};
} // namespace

const char* LexToString(EStringPartType Type)
{
	switch (Type)
	{
	case EStringPartType::Word: return "Word";
	case EStringPartType::NewLine: return "NewLine";
	case EStringPartType::Space: return "Space";
	case EStringPartType::ZeroWidthSpace: return "ZeroWidthSpace";
	case EStringPartType::FullWidthSpace: return "FullWidthSpace";
	case EStringPartType::Tab: return "Tab";
	}
	return "Word";
}

FString VellmarkTextSplit::ToWellFormed(const FString& S)
{
	static const FRegexPattern Everything("(?s).+");
	FRegexMatcher Matcher(Everything, S);
	return Matcher.FindNext() ? Matcher.GetCaptureGroup(0) : FString();
}

TArray<FStringPart> VellmarkTextSplit::SplitString(const FString& Text, bool bRichTextSupport, bool bChinese)
{
	// Match positions count the characters of the well-formed text, so the tail is cut from that.
	const FString S = ToWellFormed(Text);
	FSplitter Splitter{bRichTextSupport, bChinese, FString(), {}};
	FRegexMatcher Matches(WordAndSeparator(bRichTextSupport), S);
	int32 End = 0;
	while (Matches.FindNext())
	{
		const FString Word = Matches.GetCaptureGroup(1);
		if (!Word.IsEmpty())
		{
			Splitter.AddWord(Word);
		}
		Splitter.AddSeparator(Matches.GetCaptureGroup(2), Matches.GetCaptureGroup(3));
		End = Matches.GetMatchEnding();
	}
	const FString Tail = S.Mid(End);
	if (!Tail.IsEmpty())
	{
		Splitter.AddWord(Tail);
	}
	return std::move(Splitter.Parts);
}

TArray<FString> VellmarkTextSplit::SplitCharacters(const FString& S, bool bRichTextSupport)
{
	TArray<FString> Result;
	if (!bRichTextSupport)
	{
		// Whole code points: a character outside the basic plane stays one string, never two surrogate halves.
		for (const uint32 CodePoint : ToWellFormed(S).ToCodePoints())
		{
			Result.push_back(FString::Chr(CodePoint));
		}
		return Result;
	}
	FString OpenTag;
	FRegexMatcher Characters(RichCharacterPattern(), S);
	while (Characters.FindNext())
	{
		Result.push_back(MakeSelfContained(Characters.GetCaptureGroup(0), OpenTag));
	}
	return Result;
}

bool VellmarkTextSplit::IsChineseCulture()
{
	return FInternationalization::GetCurrentCulture()->Name.StartsWith("zh", ESearchCase::IgnoreCase);
}

TArray<FStringPart> UTextUtils::SplitText(const FText& Text, bool RichTextSupport)
{
	return VellmarkTextSplit::SplitString(Text.ToString(), RichTextSupport, VellmarkTextSplit::IsChineseCulture());
}

TArray<FString> UTextUtils::SplitStringIntoCharacters(const FString& String, bool RichTextSupport)
{
	return VellmarkTextSplit::SplitCharacters(String, RichTextSupport);
}
