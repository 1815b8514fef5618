#include "GameDB/GameDBParse.h"

#include <cstring>
#include <new>

namespace
{
	// An in-place stream whose source stays untouched: RapidJSON reads the text through it and writes each decoded
	// string (with its NUL) at the next free place of a separate buffer. A decoded string is never longer than its
	// quoted source, so a buffer of the text's size always suffices, and only the part that strings fill is touched.
	struct FStringsApartStream
	{
		using Ch = char;

		FStringsApartStream(const char* Text, char* Strings)
		    : Src(Text)
		    , Head(Text)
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

		const char* Src;
		const char* Head;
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
} // namespace rapidjson

void ParseGameDBText(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Buffer,
                     bool* OutStringsHoldNul)
{
	if (OutStringsHoldNul != nullptr)
	{
		*OutStringsHoldNul = true;
	}
	Buffer.reset(new (std::nothrow) char[std::strlen(Text) + 1]);
	if (!Buffer)
	{
		Document.Parse<rapidjson::kParseIterativeFlag>(Text);
		return;
	}
	FStringsApartStream Stream(Text, Buffer.get());
	Document.ParseStream<rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag, rapidjson::UTF8<>>(Stream);
	if (OutStringsHoldNul != nullptr)
	{
		*OutStringsHoldNul = Document.HasParseError() || Stream.NulCount != Stream.StringCount;
	}
}
