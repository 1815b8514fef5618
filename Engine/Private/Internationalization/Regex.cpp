/*
 * Wraps ICU regular expressions behind FString. A pattern is compiled once in the FRegexPattern
 * constructor, and a matcher then walks the input one match per FindNext call. The getters
 * describe the match found last, so FindNext must have returned true before they give anything but
 * INDEX_NONE or an empty string.
 */
#include "Internationalization/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

struct FRegexPattern::FImpl
{
	std::unique_ptr<icu::RegexPattern> Pattern;
};

struct FRegexMatcher::FImpl
{
	// ICU's matcher refers to this string instead of copying it. Input is therefore declared
	// before Matcher, so that it is destroyed after it, and must not change while Matcher exists.
	icu::UnicodeString Input;
	std::unique_ptr<icu::RegexMatcher> Matcher;
	bool bMatched = false;

	// ICU counts UTF-16 units; FString counts code points.
	int32 ToCodePoints(int32 Unit) const { return Input.countChar32(0, Unit); }
};

namespace
{
	icu::UnicodeString ToUnicode(const FString& Text)
	{
		return icu::UnicodeString::fromUTF8(icu::StringPiece(Text.View().data(), Text.NumBytes()));
	}

	FString FromUnicode(const icu::UnicodeString& Text)
	{
		std::string Out;
		Text.toUTF8String(Out);
		return FString(std::move(Out));
	}
} // namespace

FRegexPattern::FRegexPattern(const FString& SourceString, bool bCaseInsensitive)
    : Source(SourceString)
{
	UErrorCode Status = U_ZERO_ERROR;
	UParseError ParseError{};
	std::unique_ptr<icu::RegexPattern> Compiled(icu::RegexPattern::compile(
	    ToUnicode(SourceString), bCaseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, ParseError, Status));
	if (U_FAILURE(Status) || !Compiled)
	{
		// Impl stays unset on this path, and Error says what went wrong and where.
		Error = FString::Printf("the regular expression \"%s\" does not compile (%s at offset %d)", *SourceString,
		                        u_errorName(Status), ParseError.offset);
		return;
	}
	Impl = std::make_unique<FImpl>();
	Impl->Pattern = std::move(Compiled);
}

FRegexPattern::~FRegexPattern() = default;

FRegexMatcher::FRegexMatcher(const FRegexPattern& Pattern, const FString& Input)
    : Impl(std::make_unique<FImpl>())
{
	Impl->Input = ToUnicode(Input);
	if (!Pattern.IsValid())
	{
		return;
	}
	UErrorCode Status = U_ZERO_ERROR;
	Impl->Matcher.reset(Pattern.GetImpl()->Pattern->matcher(Impl->Input, Status));
	if (U_FAILURE(Status))
	{
		Impl->Matcher.reset();
	}
}

FRegexMatcher::~FRegexMatcher() = default;

bool FRegexMatcher::FindNext()
{
	// Without a matcher, as after an invalid pattern, there is simply no match.
	Impl->bMatched = Impl->Matcher && Impl->Matcher->find();
	return Impl->bMatched;
}

int32 FRegexMatcher::GetMatchBeginning() const
{
	if (!Impl->bMatched)
	{
		return INDEX_NONE;
	}
	UErrorCode Status = U_ZERO_ERROR;
	const int32 Unit = Impl->Matcher->start(Status);
	// With one emoji before the match, ICU reports unit 2 and the caller gets 1.
	return U_SUCCESS(Status) ? Impl->ToCodePoints(Unit) : INDEX_NONE;
}

int32 FRegexMatcher::GetMatchEnding() const
{
	if (!Impl->bMatched)
	{
		return INDEX_NONE;
	}
	UErrorCode Status = U_ZERO_ERROR;
	// ICU's end is the index just past the last matched unit, so an empty match begins and ends at
	// the same position.
	const int32 Unit = Impl->Matcher->end(Status);
	return U_SUCCESS(Status) ? Impl->ToCodePoints(Unit) : INDEX_NONE;
}

FString FRegexMatcher::GetCaptureGroup(int32 Group) const
{
	// Group 0 is the whole match and groupCount leaves it out, so Group may equal groupCount.
	if (!Impl->bMatched || Group < 0 || Group > Impl->Matcher->groupCount())
	{
		return FString();
	}
	UErrorCode Status = U_ZERO_ERROR;
	const icu::UnicodeString Text = Impl->Matcher->group(Group, Status);
	return U_SUCCESS(Status) ? FromUnicode(Text) : FString();
}
