/*
 * Checks UTF-8 text and turns arbitrary bytes into printable text. SequenceAt judges the bytes at
 * one offset, and the other functions step through their input with it. It reports a length of at
 * least 1 even for bad bytes, so those loops move forward on any input.
 */
#include "Core/Utf8.h"

#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Offset must lie inside Text. For a broken sequence the length counts the bytes that were good
// before the fault: E2 82 41 gives {2, false}, since 41 cannot be a third byte.
Utf8::FSequence Utf8::SequenceAt(std::string_view Text, size_t Offset)
{
	const auto Byte = [&Text](size_t At) { return static_cast<unsigned char>(Text[At]); };
	const unsigned char Lead = Byte(Offset);
	if (Lead < 0x80)
	{
		return {1, true};
	}
	uint32 Length = 0;
	// The second byte's range rules out overlong forms, surrogates and code points above U+10FFFF.
	unsigned char Low = 0x80;
	unsigned char High = 0xBF;
	if (Lead >= 0xC2 && Lead <= 0xDF)
	{
		Length = 2;
	}
	else if (Lead >= 0xE0 && Lead <= 0xEF)
	{
		Length = 3;
		Low = Lead == 0xE0 ? 0xA0 : 0x80;
		High = Lead == 0xED ? 0x9F : 0xBF;
	}
	else if (Lead >= 0xF0 && Lead <= 0xF4)
	{
		Length = 4;
		Low = Lead == 0xF0 ? 0x90 : 0x80;
		High = Lead == 0xF4 ? 0x8F : 0xBF;
	}
	else
	{
		// 80..C1 and F5..FF cannot begin a sequence.
		return {1, false};
	}
	for (uint32 Index = 1; Index < Length; ++Index)
	{
		if (Offset + Index >= Text.size() || Byte(Offset + Index) < Low || Byte(Offset + Index) > High)
		{
			return {Index, false};
		}
		// Only the second byte has a narrowed range; later ones take any continuation byte.
		Low = 0x80;
		High = 0xBF;
	}
	return {Length, true};
}

size_t Utf8::FindInvalid(std::string_view Text)
{
	size_t Offset = 0;
	while (Offset < Text.size())
	{
		// Most outside text is ASCII: sixteen bytes (where the machine has them), then eight, at a time until one has
		// its top bit set.
#if defined(__SSE2__)
		while (Offset + 16 <= Text.size())
		{
			const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text.data() + Offset));
			if (const int TopBits = _mm_movemask_epi8(Bytes); TopBits != 0)
			{
				// Bit N of the mask is the top bit of byte N, so the count of trailing zeros is
				// the distance to the first non-ASCII byte.
				Offset += size_t(__builtin_ctz(unsigned(TopBits)));
				break;
			}
			Offset += 16;
		}
#endif
		while (Offset + 8 <= Text.size())
		{
			uint64 Word;
			// Copied because the offset need not be aligned for a uint64.
			std::memcpy(&Word, Text.data() + Offset, 8);
			if ((Word & 0x8080808080808080ull) != 0)
			{
				// Up to seven ASCII bytes may still come first; SequenceAt steps over them one by
				// one.
				break;
			}
			Offset += 8;
		}
		if (Offset >= Text.size())
		{
			break;
		}
		const FSequence Sequence = SequenceAt(Text, Offset);
		if (!Sequence.bValid)
		{
			return Offset;
		}
		Offset += Sequence.Length;
	}
	return std::string_view::npos;
}

std::string Utf8::Escaped(std::string_view Bytes)
{
	std::string Out;
	Out.reserve(Bytes.size());
	const auto Hex = [&Out](unsigned char Byte)
	{
		char Buffer[8];
		std::snprintf(Buffer, sizeof(Buffer), "\\x%02X", Byte);
		Out += Buffer;
	};
	for (size_t Offset = 0; Offset < Bytes.size();)
	{
		const FSequence Sequence = SequenceAt(Bytes, Offset);
		const unsigned char Byte = static_cast<unsigned char>(Bytes[Offset]);
		if (Sequence.bValid && Sequence.Length > 1)
		{
			// U+0080..U+009F (C2 80..C2 9F) are control characters too: some terminals take U+009B as an escape.
			const bool bControl = Byte == 0xC2 && static_cast<unsigned char>(Bytes[Offset + 1]) < 0xA0;
			for (uint32 Index = 0; Index < Sequence.Length; ++Index)
			{
				if (bControl)
				{
					Hex(static_cast<unsigned char>(Bytes[Offset + Index]));
				}
				else
				{
					Out += Bytes[Offset + Index];
				}
			}
			Offset += Sequence.Length;
			continue;
		}
		// Doubled, so that a literal \x41 in the input cannot be mistaken for an escape written
		// here.
		if (Byte == '\\')
		{
			Out += "\\\\";
		}
		else if (Byte < 0x20 || Byte >= 0x7F)
		{
			Hex(Byte);
		}
		else
		{
			Out += static_cast<char>(Byte);
		}
		// A bad sequence advances by one byte, not by its length, so each of its bytes gets its
		// own escape: E2 82 41 becomes \xE2\x82A.
		++Offset;
	}
	return Out;
}

// MaxBytes limits the input bytes shown, not the output, which escapes can make longer. The cut
// falls between sequences: five bytes of "abcé" with a limit of 4 give "abc ... (5 bytes)".
std::string Utf8::Excerpt(std::string_view Bytes, size_t MaxBytes)
{
	if (Bytes.size() <= MaxBytes)
	{
		return Escaped(Bytes);
	}
	size_t End = 0;
	while (End < Bytes.size())
	{
		const size_t Next = End + SequenceAt(Bytes, End).Length;
		if (Next > MaxBytes)
		{
			break;
		}
		End = Next;
	}
	return Escaped(Bytes.substr(0, End)) + " ... (" + std::to_string(Bytes.size()) + " bytes)";
}
