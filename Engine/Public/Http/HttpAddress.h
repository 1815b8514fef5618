#pragma once

// Address rules for requests built from outside input: escaping what goes into a path segment or a query value, and
// which addresses taken from an answer may be fetched or opened.

#include "Core/String.h"

namespace HttpAddress
{
	// Percent-encodes the UTF-8 bytes that a path segment may not hold as they are (RFC 3986: unreserved letters,
	// digits, "-", "_", ".", "~", the sub-delimiters, ":" and "@" pass). bKeepSlash lets "/" through, for names that
	// carry sub-paths.
	FString EscapePathSegment(const FString& Text, bool bKeepSlash = false);

	// Percent-encodes what a query value may not hold, and what would end or split it ("&", "=", "+", "#"):
	// unreserved characters and "!$'()*,;:@/?" pass unchanged.
	FString EscapeQueryValue(const FString& Text);

	// Whether an address taken from an answer may be fetched: https anywhere, http only to a loopback host
	// (127.0.0.0/8, ::1, localhost). Anything else, file:// included, is refused.
	bool IsFetchableAddress(const FString& Url);

	// An https address with a host (scheme letter case ignored).
	bool IsHttpsAddress(const FString& Url);
}
