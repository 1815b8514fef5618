#pragma once

#include "Core/CoreTypes.h"

#include <cstddef>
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
} // namespace Utf8
