#pragma once

// Cutting texts into parts for the content to reveal one at a time: words and the separators between them (spaces,
// tabs, line breaks, the zero-width and the ideographic space), or single characters. Under a Chinese culture words
// are cut further into characters, each keeping the punctuation that follows it. With rich-text support the inline
// tags stay in the parts and every part is a complete rich text: a style open across a part boundary is closed with
// "</>" at the end of the part and opened again at the start of the next.

#include "Internationalization/Text.h"
#include "UObject/Object.h"

enum class EStringPartType : uint8
{
	Word = 0,
	NewLine = 1,
	Space = 2,
	ZeroWidthSpace = 3,
	FullWidthSpace = 4,
	Tab = 5,
};

// "Word", "NewLine", ...
const char* LexToString(EStringPartType Type);

struct FStringPart
{
	FString String;
	EStringPartType Type = EStringPartType::Word;

	bool operator==(const FStringPart& Other) const
	{
		return Type == Other.Type && String.Equals(Other.String);
	}
};

namespace VellmarkTextSplit
{
	// The parts of S in text order; bChinese cuts words into characters.
	TArray<FStringPart> SplitString(const FString& S, bool bRichTextSupport, bool bChinese);
	// One string per character (code point); with rich-text support one per character with its tags, line
	// terminators left out.
	TArray<FString> SplitCharacters(const FString& S, bool bRichTextSupport);
	// S with each ill-formed UTF-8 sequence replaced by U+FFFD, as the regular expressions read it.
	FString ToWellFormed(const FString& S);
	// Whether the current culture's name starts with "zh".
	bool IsChineseCulture();
}

class UTextUtils : public UBlueprintFunctionLibrary
{
public:
	// Chinese or not by the engine's current culture, not by the text.
	static TArray<FStringPart> SplitText(const FText& Text, bool RichTextSupport);
	static TArray<FString> SplitStringIntoCharacters(const FString& String, bool RichTextSupport);
};
