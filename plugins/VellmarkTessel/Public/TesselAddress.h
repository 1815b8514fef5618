#pragma once

// The address rules of the remote configuration client: joining parts like paths, the escaping of names that go
// into a path, which answers' addresses may be fetched, and how a JSON value reads as text.

#include "Core/String.h"

#include <optional>

namespace TesselAddress
{
	// Parts joined with one "/" between two, none added after "/" or "\" or before "/"; an empty part adds only a
	// trailing "/", and only to a non-empty text that does not end in one.
	FString Join(std::initializer_list<FString> Parts);

	// Percent-encodes the UTF-8 bytes that a path segment may not hold as they are (RFC 3986: unreserved letters,
	// digits, "-", "_", ".", "~", the sub-delimiters, ":" and "@" pass). bKeepSlash lets "/" through, for names that
	// carry sub-paths.
	FString EscapePathSegment(const FString& Text, bool bKeepSlash = false);

	// Whether an address taken from an answer may be fetched: https anywhere, http only to a loopback host
	// (127.0.0.0/8, ::1, localhost). Anything else, file:// included, is refused.
	bool IsFetchableAddress(const FString& Url);
}
