#pragma once

// The one place that parses game database text: the engine's parse of the program's own content texts (strings
// decoded apart, see Serialization/JsonStringsApart.h).

#include <rapidjson/document.h>

#include <memory>

/**
 * Parses Text (NUL-terminated) into Document, iteratively so that no nesting can exhaust the stack; the document
 * keeps its own pool allocator. The grammar is RapidJSON's default one. The strings are decoded into Buffer, one
 * after another, instead of being gathered on the parser's stack and copied again into the pool: Document's strings
 * point into Buffer, which must outlive it. When no buffer can be had the text is parsed the ordinary way. The
 * result is in Document.HasParseError(). OutStringsHoldNul, when given, is false only when no string of the document
 * holds a NUL (a "\u0000" escape), so that readers may skip looking for one.
 */
void ParseGameDBText(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Buffer,
                     bool* OutStringsHoldNul = nullptr);

/** The same parse of a text whose length is known: Text[Length] must be a NUL (as a std::string's is). */
void ParseGameDBText(rapidjson::Document& Document, const char* Text, size_t Length, std::unique_ptr<char[]>& Buffer,
                     bool* OutStringsHoldNul = nullptr);
