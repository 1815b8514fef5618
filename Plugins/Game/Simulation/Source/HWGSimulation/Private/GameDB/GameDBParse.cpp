#include "GameDB/GameDBParse.h"

#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
	// An in-place stream whose source stays untouched: RapidJSON reads the text through it and writes each decoded
	// string (with its NUL) at the next free place of a separate buffer. A decoded string is never longer than its
	// quoted source, so a buffer of the text's size always suffices, and only the part that strings fill is touched.
	struct FStringsApartStream
	{
		using Ch = char;

		FStringsApartStream(const char* Text, size_t Length, char* Strings)
		    : Src(Text)
		    , Head(Text)
		    , End(Text + Length)
		    , Dst(Strings)
		{
		}

		Ch Peek() const { return *Src; }
		Ch Take() { return *Src++; }
		size_t Tell() const { return static_cast<size_t>(Src - Head); }

		Ch* PutBegin()
		{
			++StringCount;
			return Dst;
		}
		void Put(Ch C)
		{
			NulCount += C == '\0' ? 1 : 0;
			*Dst++ = C;
		}
		size_t PutEnd(Ch* Begin) { return static_cast<size_t>(Dst - Begin); }
		void Flush() {}

		// Copies the characters of a string up to its first quote, backslash or control character, sixteen at a
		// time while sixteen remain in the text: those need no decoding, and a string is mostly nothing else. The
		// parser reads on from where this stops. All sixteen are stored each time, which stays inside the buffer:
		// the strings written never run ahead of the text read (each string's opening quote writes nothing).
		void CopyPlain()
		{
#if defined(__SSE2__)
			const __m128i Quote = _mm_set1_epi8('"');
			const __m128i Backslash = _mm_set1_epi8('\\');
			const __m128i LastControl = _mm_set1_epi8(0x1F);
			while (End - Src >= 16)
			{
				const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Src));
				// A byte below 0x20 is one whose unsigned maximum with 0x1F is 0x1F.
				const __m128i Stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Bytes, Quote), _mm_cmpeq_epi8(Bytes, Backslash)),
				                                   _mm_cmpeq_epi8(_mm_max_epu8(Bytes, LastControl), LastControl));
				_mm_storeu_si128(reinterpret_cast<__m128i*>(Dst), Bytes);
				const unsigned Mask = static_cast<unsigned>(_mm_movemask_epi8(Stops));
				if (Mask != 0)
				{
					const unsigned Plain = static_cast<unsigned>(__builtin_ctz(Mask));
					Src += Plain;
					Dst += Plain;
					return;
				}
				Src += 16;
				Dst += 16;
			}
#endif
			// The parser's own loop takes the rest.
		}

		const char* Src;
		const char* Head;
		const char* End;
		char* Dst;
		// Every string ends with one NUL; any more came from "\u0000" escapes.
		size_t StringCount = 0;
		size_t NulCount = 0;
	};
} // namespace

namespace rapidjson
{
	// Copied into the parser's locals, as RapidJSON does with its own in-place stream.
	template <>
	struct StreamTraits<FStringsApartStream>
	{
		enum
		{
			copyOptimization = 1
		};
	};

	// The parser's hook for copying the plain run of a string at once, as it has for its own in-place stream.
	template <>
	template <>
	inline void GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString<FStringsApartStream,
	                                                                                FStringsApartStream>(
	    FStringsApartStream& In, FStringsApartStream&)
	{
		In.CopyPlain();
	}
} // namespace rapidjson

void ParseGameDBText(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Buffer,
                     bool* OutStringsHoldNul)
{
	if (OutStringsHoldNul != nullptr)
	{
		*OutStringsHoldNul = true;
	}
	const size_t Length = std::strlen(Text);
	Buffer.reset(new (std::nothrow) char[Length + 1]);
	if (!Buffer)
	{
		Document.Parse<rapidjson::kParseIterativeFlag>(Text);
		return;
	}
	FStringsApartStream Stream(Text, Length, Buffer.get());
	Document.ParseStream<rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag, rapidjson::UTF8<>>(Stream);
	if (OutStringsHoldNul != nullptr)
	{
		*OutStringsHoldNul = Document.HasParseError() || Stream.NulCount != Stream.StringCount;
	}
}
