#pragma once

// JSON parses that decode every string into a buffer of its own instead of gathering it on the parser's stack and
// copying it again into the document's pool: the text is read where it stands (never written), plain runs of a
// string are copied sixteen bytes at a time, and the document's strings point into the buffer. That buffer is the
// caller's; it must outlive the document and every value copied from it with an allocator (such a copy points into
// the buffer too, as RapidJSON copies a string it does not own by reference).

#include "Serialization/JsonParse.h"

#include <memory>
#include <vector>

/** What a guarded parse apart leaves beside the document. */
struct FJsonStringsApart
{
	// The document's strings. Made by the parse, as large as the text; null when the text is refused for its size or
	// no buffer could be had (the strings are then copied into the document's pool, and no spans are noted).
	std::unique_ptr<char[]> Strings;
	// False only when no string of the document holds a NUL (a "\u0000" escape), so that readers may skip looking.
	bool bStringsHoldNul = true;
	// Asked for (MaxSpanDepth of 0 or more) and the text accepted: where each array and object no deeper than
	// MaxSpanDepth (the root is at depth 0) stands in the text, from its opening bracket to just past its closing
	// one, in the order they open. A reader that keeps a value as the text it was read from finds it there without
	// scanning the text.
	struct FSpan
	{
		size_t Begin = 0;
		size_t End = 0;
		int32 Depth = 0;
	};
	int32 MaxSpanDepth = -1;
	std::vector<FSpan> Spans;
};

/**
 * ParseJsonText with the strings decoded into Apart.Strings: the same limits (MaxJsonNesting, MaxBytes), the same
 * answer, the same FJsonParseError and the same tree for every text.
 */
bool ParseJsonTextApart(std::string_view Text, rapidjson::Document& Out, FJsonStringsApart& Apart,
                        FJsonParseError* OutError = nullptr, size_t MaxBytes = NoJsonSizeLimit);

/**
 * The program's own content texts (no nesting or size limit): Document.Parse<kParseIterativeFlag>(Text) of the
 * NUL-terminated Text, iterative so that no nesting can exhaust the stack, with the strings decoded into Strings.
 * The result is in Document.HasParseError(). When no buffer can be had the text is parsed the ordinary way.
 * OutStringsHoldNul, when given, is false only when no string of the document holds a NUL.
 */
void ParseJsonContentApart(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Strings,
                           bool* OutStringsHoldNul = nullptr);

/**
 * The same parse of a text whose length the caller knows, which saves reading the whole text once more to find its
 * end: Text[Length] must be a NUL (as a std::string's is). The text still ends at its first NUL, as above.
 */
void ParseJsonContentApart(rapidjson::Document& Document, const char* Text, size_t Length,
                           std::unique_ptr<char[]>& Strings, bool* OutStringsHoldNul = nullptr);
