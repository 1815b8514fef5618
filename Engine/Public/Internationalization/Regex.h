#pragma once

// Regular expressions in ICU syntax over UTF-8 texts. Positions count code points, as FString does.
//
//   const FRegexPattern Pattern("^Handset(\\d+)");
//   FRegexMatcher Matcher(Pattern, "Handset12,1");
//   if (Matcher.FindNext()) { FString Digits = Matcher.GetCaptureGroup(1); }

#include "Core/String.h"

#include <memory>

class FRegexPattern
{
public:
	// A pattern that does not compile is invalid: IsValid is false, GetError says why, and it matches nothing.
	explicit FRegexPattern(const FString& SourceString, bool bCaseInsensitive = false);
	~FRegexPattern();
	FRegexPattern(const FRegexPattern&) = delete;
	FRegexPattern& operator=(const FRegexPattern&) = delete;

	bool IsValid() const { return Impl != nullptr; }
	const FString& GetError() const { return Error; }
	const FString& GetSourceString() const { return Source; }

	struct FImpl;
	const FImpl* GetImpl() const { return Impl.get(); }

private:
	FString Source;
	FString Error;
	std::unique_ptr<FImpl> Impl;
};

class FRegexMatcher
{
public:
	// The pattern must outlive the matcher.
	FRegexMatcher(const FRegexPattern& Pattern, const FString& Input);
	~FRegexMatcher();
	FRegexMatcher(const FRegexMatcher&) = delete;
	FRegexMatcher& operator=(const FRegexMatcher&) = delete;

	// The next match after the previous one; false when there is none (or the pattern is invalid).
	bool FindNext();
	// Of the last match: where it begins and ends (code points), and the text of a capture group (0 = the whole
	// match; empty for a group that took no part).
	int32 GetMatchBeginning() const;
	int32 GetMatchEnding() const;
	FString GetCaptureGroup(int32 Group) const;

	struct FImpl;

private:
	std::unique_ptr<FImpl> Impl;
};
