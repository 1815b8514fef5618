#include "Serialization/JsonStringsApart.h"

#include "JsonNestingGuard.h"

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
	// Bounded, it reads a NUL at End as RapidJSON's memory stream does, so the text needs no terminator; unbounded,
	// the text's own terminating NUL ends it.
	template <bool bBounded>
	struct TStringsApartStream
	{
		using Ch = char;

		TStringsApartStream(const char* Head, const char* Start, const char* End, char* Strings)
		    : Src(Start)
		    , Head(Head)
		    , End(End)
		    , Dst(Strings)
		{
		}

		Ch Peek() const { return !bBounded || Src != End ? *Src : '\0'; }
		Ch Take() { return !bBounded || Src != End ? *Src++ : '\0'; }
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
				const __m128i Stops =
				    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Bytes, Quote), _mm_cmpeq_epi8(Bytes, Backslash)),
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

		static bool IsBlank(Ch C)
		{
			return C == ' ' || C == '\n' || C == '\r' || C == '\t';
		}

		// Passes over blanks (space, tab, line feed, carriage return). Most runs are none or one blank (after a
		// colon); a longer one (a printed text's line break and indent) goes sixteen bytes at a time while sixteen
		// remain.
		void SkipBlanks()
		{
			if (!IsBlank(Peek()))
			{
				return;
			}
			Take();
			if (!IsBlank(Peek()))
			{
				return;
			}
#if defined(__SSE2__)
			const __m128i Space = _mm_set1_epi8(' ');
			const __m128i Tab = _mm_set1_epi8('\t');
			const __m128i LineFeed = _mm_set1_epi8('\n');
			const __m128i Return = _mm_set1_epi8('\r');
			while (End - Src >= 16)
			{
				const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Src));
				const __m128i Blanks =
				    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Bytes, Space), _mm_cmpeq_epi8(Bytes, Tab)),
				                 _mm_or_si128(_mm_cmpeq_epi8(Bytes, LineFeed), _mm_cmpeq_epi8(Bytes, Return)));
				const unsigned Others = ~static_cast<unsigned>(_mm_movemask_epi8(Blanks)) & 0xFFFFu;
				if (Others != 0)
				{
					Src += __builtin_ctz(Others);
					return;
				}
				Src += 16;
			}
#endif
			while (IsBlank(Peek()))
			{
				Take();
			}
		}

		const char* Src;
		const char* Head;
		const char* End;
		char* Dst;
		// Every string ends with one NUL; any more came from "\u0000" escapes.
		bool StringsHoldNul() const { return NulCount != StringCount; }
		size_t StringCount = 0;
		size_t NulCount = 0;
	};

	using FBoundedStream = TStringsApartStream<true>;
	using FTerminatedStream = TStringsApartStream<false>;
} // namespace

namespace rapidjson
{
	// Copied into the parser's locals, as RapidJSON does with its own in-place stream.
	template <bool bBounded>
	struct StreamTraits<TStringsApartStream<bBounded>>
	{
		enum
		{
			copyOptimization = 1
		};
	};

	// The parser's hook for copying the plain run of a string at once, as it has for its own in-place stream.
	template <>
	template <>
	inline void GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString<FBoundedStream, FBoundedStream>(
	    FBoundedStream& In, FBoundedStream&)
	{
		In.CopyPlain();
	}

	// The parser's blank skipping, over many blanks at once for outside texts, which are mostly printed ones (a line
	// break and an indent before each member). The content texts are mostly compact and keep the parser's own loop,
	// which is quicker where blanks are few.
	template <>
	inline void SkipWhitespace<FBoundedStream>(FBoundedStream& In)
	{
		In.SkipBlanks();
	}

	template <>
	template <>
	inline void
	GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString<FTerminatedStream, FTerminatedStream>(
	    FTerminatedStream& In, FTerminatedStream&)
	{
		In.CopyPlain();
	}
} // namespace rapidjson

namespace
{
	// The nesting guard that also notes where the shallow arrays and objects stand. The parser hands over the start
	// and the end of a container while the stream still stands at its bracket.
	struct FSpansGuard : JsonGuard::FNestingGuard
	{
		const FBoundedStream* Stream = nullptr;
		FJsonStringsApart* Apart = nullptr;
		std::vector<size_t> Open; // the span of each container open at a noted depth, by depth

		void Opening()
		{
			if (Depth <= Apart->MaxSpanDepth)
			{
				Open[size_t(Depth)] = Apart->Spans.size();
				Apart->Spans.push_back({Stream->Tell(), 0, Depth});
			}
		}
		void Closing()
		{
			if (Depth - 1 <= Apart->MaxSpanDepth)
			{
				Apart->Spans[Open[size_t(Depth - 1)]].End = Stream->Tell() + 1;
			}
		}
		bool StartObject()
		{
			Opening();
			return FNestingGuard::StartObject();
		}
		bool EndObject(rapidjson::SizeType Count)
		{
			Closing();
			return FNestingGuard::EndObject(Count);
		}
		bool StartArray()
		{
			Opening();
			return FNestingGuard::StartArray();
		}
		bool EndArray(rapidjson::SizeType Count)
		{
			Closing();
			return FNestingGuard::EndArray(Count);
		}
	};

	struct FGuardedApartParse
	{
		std::string_view Text;
		FJsonStringsApart* Apart = nullptr;
		rapidjson::ParseResult Result;
		bool bTooDeep = false;

		// Called by the document with itself as the handler; true when it should take the parsed root.
		bool operator()(rapidjson::Document& Document)
		{
			const char* const Head = Text.data();
			const char* const End = Head + Text.size();
			// RapidJSON's UTF-8 memory stream passes over these bytes when the text starts with them, each on its own
			// and in this order; the offsets still count them.
			const char* Start = Head;
			for (const unsigned char Mark : {0xEFu, 0xBBu, 0xBFu})
			{
				if (Start != End && static_cast<unsigned char>(*Start) == Mark)
				{
					++Start;
				}
			}
			FBoundedStream Stream(Head, Start, End, Apart->Strings.get());
			rapidjson::Reader Reader;
			constexpr unsigned Flags = rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag;
			if (Apart->MaxSpanDepth >= 0)
			{
				FSpansGuard Guard{{Document}, &Stream, Apart, std::vector<size_t>(size_t(Apart->MaxSpanDepth) + 1)};
				Result = Reader.Parse<Flags>(Stream, Guard);
				bTooDeep = Guard.bTooDeep;
			}
			else
			{
				JsonGuard::FNestingGuard Guard{Document};
				Result = Reader.Parse<Flags>(Stream, Guard);
				bTooDeep = Guard.bTooDeep;
			}
			Apart->bStringsHoldNul = Result.IsError() || Stream.StringsHoldNul();
			return !Result.IsError();
		}
	};
} // namespace

namespace
{
	// Content texts nest a few levels deep. The recursive parser reads them quicker than the iterative one, so it
	// goes first, stopping at this depth so that the stack it takes stays small. A deeper text, or one it refuses,
	// is parsed again iteratively, which gives every text its answer and error at any depth: both parsers read the
	// same grammar into the same document.
	constexpr int32 MaxRecursiveContentNesting = 64;

	struct FShallowContentParse
	{
		FTerminatedStream& Stream;
		bool bParsed = false;

		// Called by the document with itself as the handler; true when it should take the parsed root.
		bool operator()(rapidjson::Document& Document)
		{
			rapidjson::Reader Reader;
			JsonGuard::FNestingGuard Guard{Document, 0, false, MaxRecursiveContentNesting};
			bParsed = !Reader.Parse<rapidjson::kParseInsituFlag>(Stream, Guard).IsError();
			return bParsed;
		}
	};
} // namespace

bool ParseJsonTextApart(std::string_view Text, rapidjson::Document& Out, FJsonStringsApart& Apart,
                        FJsonParseError* OutError, size_t MaxBytes)
{
	// The document lets go of the strings it held before they go.
	Out.SetNull();
	Apart.Strings.reset();
	Apart.bStringsHoldNul = true;
	Apart.Spans.clear();
	if (Text.size() <= MaxBytes)
	{
		Apart.Strings.reset(new (std::nothrow) char[Text.size() + 1]);
	}
	if (!Apart.Strings)
	{
		return ParseJsonText(Text, Out, OutError, MaxBytes);
	}
	FJsonParseError Error;
	// An empty view may have no buffer at all; the parser reads its end marker from a real one.
	FGuardedApartParse Parse;
	Parse.Text = Text.data() != nullptr ? Text : std::string_view("", 0);
	Parse.Apart = &Apart;
	Out.Populate(Parse);
	JsonGuard::Describe(Parse.Result, Parse.bTooDeep, Error);
	const bool bOk = Error.Kind == FJsonParseError::EKind::None;
	if (!bOk)
	{
		Apart.Spans.clear();
	}
	if (OutError)
	{
		*OutError = std::move(Error);
	}
	return bOk;
}

void ParseJsonContentApart(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Strings,
                           bool* OutStringsHoldNul)
{
	ParseJsonContentApart(Document, Text, std::strlen(Text), Strings, OutStringsHoldNul);
}

// A NUL before Length ends the parse as the terminator would: the stream reads up to it, the plain runs stop at it
// (a control character), and the buffer of Length bytes is only larger than that text needs.
void ParseJsonContentApart(rapidjson::Document& Document, const char* Text, size_t Length,
                           std::unique_ptr<char[]>& Strings, bool* OutStringsHoldNul)
{
	if (OutStringsHoldNul != nullptr)
	{
		*OutStringsHoldNul = true;
	}
	Strings.reset(new (std::nothrow) char[Length + 1]);
	if (!Strings)
	{
		Document.Parse<rapidjson::kParseIterativeFlag>(Text);
		return;
	}
	// A document that holds the error of an earlier parse keeps it unless a parse of its own sets another.
	if (!Document.HasParseError())
	{
		FTerminatedStream Stream(Text, Text, Text + Length, Strings.get());
		FShallowContentParse Parse{Stream};
		Document.Populate(Parse);
		if (Parse.bParsed)
		{
			if (OutStringsHoldNul != nullptr)
			{
				*OutStringsHoldNul = Stream.StringsHoldNul();
			}
			return;
		}
	}
	FTerminatedStream Stream(Text, Text, Text + Length, Strings.get());
	Document.ParseStream<rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag, rapidjson::UTF8<>>(Stream);
	if (OutStringsHoldNul != nullptr)
	{
		*OutStringsHoldNul = Document.HasParseError() || Stream.StringsHoldNul();
	}
}
