/*
 * Forwards game database text, with or without a known length, to the shared JSON parse;
 * Document's strings end up pointing into the caller's Buffer.
 */
#include "GameDB/GameDBParse.h"

#include "Serialization/JsonStringsApart.h"

void ParseGameDBText(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Buffer,
                     bool* OutStringsHoldNul)
{
	ParseJsonContentApart(Document, Text, Buffer, OutStringsHoldNul);
}

void ParseGameDBText(rapidjson::Document& Document, const char* Text, size_t Length, std::unique_ptr<char[]>& Buffer,
                     bool* OutStringsHoldNul)
{
	ParseJsonContentApart(Document, Text, Length, Buffer, OutStringsHoldNul);
}
