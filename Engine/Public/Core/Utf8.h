#pragma once

#include "Core/CoreTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 checks for bytes from outside.
namespace Utf8
{
	// The UTF-8 sequence at Text[Offset]: its length when valid, otherwise the length of the ill-formed bytes that
	// one U+FFFD stands for (the longest start of a valid sequence, at least one byte), as Python's "replace" does.
	struct FSequence
	{
		uint32 Length = 1;
		bool bValid = true;
	};
	FSequence SequenceAt(std::string_view Text, size_t Offset);
	// The offset of the first byte that is not part of a valid sequence; npos when Text is valid throughout.
	size_t FindInvalid(std::string_view Text);
	inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

	// Bytes from outside as they may reach a terminal or a log line: valid printable UTF-8 as it is, "\\" doubled,
	// control characters (C0, DEL and C1) and bytes of no valid sequence as "\xNN", so no text can move the cursor,
	// colour the screen or fake a line of its own.
	std::string Escaped(std::string_view Bytes);
	// Escaped of at most the first MaxBytes bytes (a sequence is not split), then " ... (N bytes)" when Bytes holds
	// more: how a log quotes an answer it did not write.
	std::string Excerpt(std::string_view Bytes, size_t MaxBytes = 200);
} // namespace Utf8
