// The loaders' parse (strings decoded into a buffer of their own, plain runs copied sixteen bytes at a time) against
// RapidJSON's ordinary parse of the same text: the same document, or the same error at the same offset.

#include "GameDB/GameDBParse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
	void ExpectParsesAsRapidJson(const std::string& Text, bool bHoldsNul)
	{
		rapidjson::Document Expected;
		Expected.Parse<rapidjson::kParseIterativeFlag>(Text.c_str());
		rapidjson::Document Document;
		std::unique_ptr<char[]> Strings;
		bool bStringsHoldNul = false;
		ParseGameDBText(Document, Text.c_str(), Strings, &bStringsHoldNul);
		ASSERT_EQ(Document.HasParseError(), Expected.HasParseError()) << Text;
		if (Expected.HasParseError())
		{
			EXPECT_EQ(Document.GetParseError(), Expected.GetParseError()) << Text;
			EXPECT_EQ(Document.GetErrorOffset(), Expected.GetErrorOffset()) << Text;
			return;
		}
		EXPECT_TRUE(Document == Expected) << Text;
		EXPECT_EQ(bStringsHoldNul, bHoldsNul) << Text;
	}
} // namespace

TEST(GameDBParse, StringsOfEveryLengthAndStopParseAsRapidJsonParsesThem)
{
	// Plain runs shorter and longer than sixteen bytes, ending in each kind of stop at each place: the closing
	// quote, an escape, a control character, the end of the text; as a key, a value and the last string of a text.
	const std::string Stops[] = {"", "\\\"", "\\\\", "\\n", "\\u0041", "\\u00e9", "\t", "\x01", "\xC3\xA9", "\\u0000"};
	for (size_t Length = 0; Length <= 40; ++Length)
	{
		const std::string Plain(Length, 'k');
		for (const std::string& Stop : Stops)
		{
			const bool bNul = Stop == "\\u0000";
			for (size_t At : {size_t(0), Length / 2, Length})
			{
				const std::string Run = Plain.substr(0, At) + Stop + Plain.substr(At);
				ExpectParsesAsRapidJson("{\"" + Run + "\": [\"" + Run + "\", 1]}", bNul);
				ExpectParsesAsRapidJson("[\"" + Run + "\"]", bNul);
				ExpectParsesAsRapidJson("[\"" + Run, false); // unterminated: the same error at the same place
				ExpectParsesAsRapidJson("\"" + Run + "\"", bNul);
			}
		}
	}
}

TEST(GameDBParse, TextsOfEveryNestingParseAsRapidJsonParsesThem)
{
	// Shallow texts are read another way than deep ones: at every depth either side of where that changes, whole
	// texts and texts broken at their deepest point or after their end give the same document, or the same error at
	// the same offset.
	for (size_t Depth = 1; Depth <= 300; Depth += Depth < 80 ? 1 : 31)
	{
		for (const bool bObjects : {false, true})
		{
			std::string Open;
			std::string Close;
			for (size_t Level = 0; Level < Depth; ++Level)
			{
				Open += bObjects ? "{\"k\\n\": [\"x\", " : "[0, ";
				Close += bObjects ? "]}" : "]";
			}
			ExpectParsesAsRapidJson(Open + "\"a\\u0000b\"" + Close, true);
			ExpectParsesAsRapidJson(Open + "true" + Close, false);
			ExpectParsesAsRapidJson(Open + "1" + Close.substr(1), false);    // one bracket short
			ExpectParsesAsRapidJson(Open + "1," + Close, false);              // a value missing
			ExpectParsesAsRapidJson(Open + "tru" + Close, false);             // a bad word
			ExpectParsesAsRapidJson(Open + "\"a\x01\"" + Close, false);       // a control character
			ExpectParsesAsRapidJson(Open + "1" + Close + " 2", false);       // more than one root
		}
	}
}

TEST(GameDBParse, ADocumentParsedAgainAnswersForItsLastText)
{
	// The same document, given a text after one that failed or parsed, as RapidJSON's own parses into one document.
	const std::vector<std::string> Texts = {"[1,", "{\"a\": [1, 2]}", "[[[", "[\"x\"]", "{\"b\": null}", "{\"a\" 1}"};
	rapidjson::Document Expected;
	rapidjson::Document Document;
	std::vector<std::unique_ptr<char[]>> Kept; // every buffer, as a value kept from a failed parse may point into it
	for (const std::string& Text : Texts)
	{
		Expected.Parse<rapidjson::kParseIterativeFlag>(Text.c_str());
		ParseGameDBText(Document, Text.c_str(), Kept.emplace_back());
		ASSERT_EQ(Document.HasParseError(), Expected.HasParseError()) << Text;
		EXPECT_EQ(Document.GetErrorOffset(), Expected.GetErrorOffset()) << Text;
		EXPECT_EQ(Document.GetParseError(), Expected.GetParseError()) << Text;
		EXPECT_TRUE(Document == Expected) << Text;
	}
}
