#pragma once

// Address rules for requests built from outside input: escaping what goes into a path segment or a query value,
// which addresses taken from an answer may be fetched or opened, how an address is shown in a log, and which header
// texts may go into a request.

#include "Core/String.h"

#include <string_view>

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

	// The address with its user-info part ("user:password@" before the host) replaced by "***@": a password given in
	// an address never reaches a log.
	FString WithoutUserInfo(const FString& Url);
	// How a log or a message shows an address: without its user-info, its control characters and invalid UTF-8
	// escaped (Utf8::Escaped), since an address may come from an answer.
	FString ForLog(const FString& Url);

	// Whether a header field name is a token (RFC 9110: letters, digits and !#$%&'*+-.^_`|~), not empty.
	bool IsHeaderName(std::string_view Name);
	// Whether a header value may go into a request or be kept from an answer as it is: no control character but the
	// tab (above all no CR, LF or NUL, which would end the header and start another).
	bool IsHeaderValue(std::string_view Value);
}
