#pragma once

// The one way in for JSON text from outside the program (files, other devices, servers): RapidJSON's iterative
// parse with a nesting limit and, where the caller has one, a size limit. The parse itself never recurses, and
// because no accepted tree is deeper than the limit, no later recursive walk of it (printing, comparing, copying)
// can exhaust even a phone's 512 KiB secondary-thread stack.

#include "Core/CoreTypes.h"
#include "Core/String.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <limits>
#include <string_view>

// Arrays and objects open at once. The game writes a handful of levels; a walk of this many fits a small stack.
inline constexpr int32 MaxJsonNesting = 256;

inline constexpr size_t NoJsonSizeLimit = std::numeric_limits<size_t>::max();

struct FJsonParseError
{
	enum class EKind : uint8
	{
		None,
		Syntax,   // not JSON: Code and Offset say where
		TooDeep,  // nested deeper than MaxJsonNesting, at Offset
		TooLarge, // more bytes than the caller's limit
	};
	EKind Kind = EKind::None;
	rapidjson::ParseErrorCode Code = rapidjson::kParseErrorNone;
	size_t Offset = 0;
	// RapidJSON's English text for a syntax fault, "nested deeper than 256", "larger than N bytes".
	FString Message;
};

// Parses Text into Out with the parser's default rules (UTF-8 taken as it stands). False, with the reason in
// OutError, when the text is not JSON, is nested deeper than MaxJsonNesting or holds more than MaxBytes bytes; Out
// is then null. Only this result tells: Out's own HasParseError is not set by it. Each string is copied into Out's
// pool; ParseJsonTextApart (Serialization/JsonStringsApart.h) answers the same without the copies, for a reader
// that can keep the strings' buffer while it reads the document.
bool ParseJsonText(std::string_view Text, rapidjson::Document& Out, FJsonParseError* OutError = nullptr,
                   size_t MaxBytes = NoJsonSizeLimit);
