/*
 * Pins down a lenient JSON parser and the cursor that walks its result. Parsed runs the raw parser
 * over a text of its own and keeps the node tree, or the error with its line and offset, for the
 * tests to inspect. Successful parses are followed through FirstChild and NextSibling, while
 * JsonPropertyDocument is driven by Next and by matching Begin and End calls. The allocator that
 * supplies the nodes is also tested alone. Exact error texts and offsets are part of what is
 * checked, so a reworded message breaks a test.
 */
#include "JsonParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace aumbra;

namespace
{
	// The defaults describe a parse without an error: an empty message and an offset of -1, which
	// no real error position can have.
	struct ParseOutcome
	{
		JsonNode* Root = nullptr;
		std::string Message;
		int Line = 0;
		long Offset = -1;
	};

	// Keeps the text and the allocator alive together with the tree built from them. Nodes and
	// their strings must only be used while the Parsed object exists, which is why the tests hold
	// it in a named variable.
	class Parsed
	{
	public:
		// Copies the source because the parser takes a writable buffer and decodes escapes inside
		// it. The error position is a pointer into that buffer, so the offset is measured from its
		// start.
		explicit Parsed(const std::string& Source)
		    : Text(Source)
		    , Allocator(1024)
		{
			char* ErrorPosition = nullptr;
			const char* Message = nullptr;
			Outcome.Root = JsonParse(Text.data(), &ErrorPosition, &Message, &Outcome.Line, Allocator);
			if (Message)
			{
				Outcome.Message = Message;
				Outcome.Offset = ErrorPosition - Text.data();
			}
		}
		std::string Text;
		JsonBlockAllocator Allocator;
		ParseOutcome Outcome;
	};

	TEST(JsonParser, ErrorMessagesPositionsAndLines)
	{
		struct Case
		{
			std::string Text;
			const char* Message;
			int Line;
			long Offset;
		};
		// Of the 600 brackets, 512 are accepted; the next one, at offset 512, is one level too
		// deep.
		const std::string Deep(600, '[');
		// What an offset points at depends on the error. Control characters and unknown escapes
		// give the first character of the string, a bad codepoint gives its backslash, and a bad
		// number gives the offending character. A second root is reported where it closes: in "[]
		// []" that is offset 4, not 3. An unterminated string runs into the ending zero, which
		// counts as a control character.
		const Case Cases[] = {
		    {" []", "Unexpected character", 1, 0},
		    {"\n[]", "Unexpected character", 1, 0},
		    {"\"x\"", "Unexpected character", 1, 0},
		    {"5", "Unexpected character", 1, 0},
		    {"true", "Unexpected character", 1, 0},
		    {"[] 5", "Unexpected character", 1, 3},
		    {"[:]", "Unexpected character", 1, 1},
		    {"[\x01]", "Unexpected character", 1, 1},
		    {"[+1]", "Unexpected character", 1, 1},
		    {"[] []", "Second root. Only one root allowed", 1, 4},
		    {"[\n]\n{}", "Second root. Only one root allowed", 3, 5},
		    {"[}", "Mismatch closing brace/bracket", 1, 1},
		    {"]", "Mismatch closing brace/bracket", 1, 0},
		    {"{\"a\": [1}}", "Mismatch closing brace/bracket", 1, 8},
		    {"[\"ab\x01\"]", "Control characters not allowed in strings", 1, 2},
		    {"[\"abc", "Control characters not allowed in strings", 1, 2},
		    {"[\"x\\u00zz\"]", "Bad unicode codepoint", 1, 3},
		    {"[\"\\u12\"]", "Bad unicode codepoint", 1, 2},
		    {"[\"ab\\q\"]", "Unrecognized escape sequence", 1, 2},
		    {"[1x]", "Bad integer number", 1, 2},
		    {"[1-2]", "Bad integer number", 1, 2},
		    {"[--1]", "Bad integer number", 1, 2},
		    {"[1.2.3]", "Bad float number", 1, 4},
		    {"[1e5x]", "Bad float number", 1, 4},
		    {"[tru]", "Unknown identifier", 1, 1},
		    {"[nul]", "Unknown identifier", 1, 1},
		    {"[trueX]", "Unexpected character", 1, 5},
		    {"[1", "Not all objects/arrays have been properly closed", 1, 2},
		    {"{\n\"a\": [\n1,\n", "Not all objects/arrays have been properly closed", 4, 12},
		    // Decoded \n escapes are real line feeds in the text, but not lines of it.
		    {"[\"a\\nb\\nc\",\n\"d\x01\"]", "Control characters not allowed in strings", 2, 13},
		    {"[\"\\u000a\",\n\n\"d\\q\"]", "Unrecognized escape sequence", 3, 13},
		    {Deep, "Objects/arrays nested too deeply", 1, 512},
		};
		for (const Case& Item : Cases)
		{
			Parsed Result(Item.Text);
			EXPECT_EQ(Result.Outcome.Root, nullptr) << Item.Text;
			EXPECT_EQ(Result.Outcome.Message, Item.Message) << Item.Text;
			EXPECT_EQ(Result.Outcome.Line, Item.Line) << Item.Text;
			EXPECT_EQ(Result.Outcome.Offset, Item.Offset) << Item.Text;
		}
	}

	TEST(JsonParser, EmptyTextHasNoRootAndNoError)
	{
		Parsed Result("");
		EXPECT_EQ(Result.Outcome.Root, nullptr);
		EXPECT_EQ(Result.Outcome.Message, "");
		JsonPropertyDocument Document;
		EXPECT_FALSE(Document.Parse(""));
		EXPECT_FALSE(Document.Parse(nullptr));
		// Checked before the failing parse below: empty and null texts return false too, but leave
		// no message, so a caller can tell nothing to parse from bad syntax.
		EXPECT_EQ(Document.GetError().Message, nullptr);
		EXPECT_FALSE(Document.Parse("[1"));
		EXPECT_STREQ(Document.GetError().Message, "Not all objects/arrays have been properly closed");
	}

	TEST(JsonParser, LenientValues)
	{
		// No commas, no colons, keys and values simply alternating.
		Parsed Items("[1 2 -3]");
		ASSERT_NE(Items.Outcome.Root, nullptr);
		std::vector<int32_t> Ints;
		for (JsonNode* Node = Items.Outcome.Root->FirstChild; Node; Node = Node->NextSibling)
		{
			ASSERT_EQ(Node->Type, JsonNodeType::Int);
			Ints.push_back(Node->Value.Int);
		}
		EXPECT_EQ(Ints, (std::vector<int32_t>{1, 2, -3}));

		Parsed Pairs("{\"a\" \"b\" \"c\" \"d\"}");
		ASSERT_NE(Pairs.Outcome.Root, nullptr);
		JsonNode* First = Pairs.Outcome.Root->FirstChild;
		ASSERT_NE(First, nullptr);
		EXPECT_STREQ(First->Name, "a");
		EXPECT_STREQ(First->Value.String, "b");
		ASSERT_NE(First->NextSibling, nullptr);
		EXPECT_STREQ(First->NextSibling->Name, "c");
		EXPECT_STREQ(First->NextSibling->Value.String, "d");
		EXPECT_EQ(First->NextSibling->NextSibling, nullptr);

		struct FloatCase
		{
			const char* Token;
			float Expected;
		};
		// An exponent without digits counts as 0, one too large for a float gives infinity, and a
		// huge negative one must end at 0 instead of wrapping to some other exponent.
		for (const FloatCase& Item :
		     {FloatCase{"1.5e2", 150.0f}, FloatCase{"1e0", 1.0f}, FloatCase{"2E-1", 0.2f}, FloatCase{"-0.25", -0.25f},
		      FloatCase{"1e", 1.0f}, FloatCase{"3e40", std::numeric_limits<float>::infinity()},
		      FloatCase{"3e-999999999999", 0.0f}})
		{
			Parsed Number(std::string("[") + Item.Token + "]");
			ASSERT_NE(Number.Outcome.Root, nullptr) << Item.Token;
			ASSERT_EQ(Number.Outcome.Root->FirstChild->Type, JsonNodeType::Float) << Item.Token;
			EXPECT_FLOAT_EQ(Number.Outcome.Root->FirstChild->Value.Float, Item.Expected) << Item.Token;
		}
		Parsed Sign("[-, 4294967297]");
		ASSERT_NE(Sign.Outcome.Root, nullptr);
		EXPECT_EQ(Sign.Outcome.Root->FirstChild->Value.Int, 0) << "a sign alone is 0";
		EXPECT_EQ(Sign.Outcome.Root->FirstChild->NextSibling->Value.Int, 1) << "integers wrap at 32 bits";

		// The two codepoints become UTF-8 of two and three bytes, and an escaped slash is a plain
		// slash.
		Parsed Unicode("[\"\\u00e9\\u20ac\\n\\\"\\/\"]");
		ASSERT_NE(Unicode.Outcome.Root, nullptr);
		EXPECT_EQ(std::string(Unicode.Outcome.Root->FirstChild->Value.String), "\xC3\xA9\xE2\x82\xAC\n\"/");

		// A key whose value never comes names the next value, even after its object has closed.
		Parsed Pending("[{\"k\"} 5 {\"m\": true, \"n\": null}]");
		ASSERT_NE(Pending.Outcome.Root, nullptr);
		JsonNode* Five = Pending.Outcome.Root->FirstChild->NextSibling;
		EXPECT_STREQ(Five->Name, "k");
		JsonNode* Bool = Five->NextSibling->FirstChild;
		EXPECT_EQ(Bool->Type, JsonNodeType::Bool);
		EXPECT_EQ(Bool->Value.Bool, 1);
		EXPECT_EQ(Bool->NextSibling->Type, JsonNodeType::Null);
	}

	// Next steps to the first or following item at the current level, Begin enters a container and
	// stands before its first item, and End returns to the container itself, from where Next goes
	// on to its sibling.
	TEST(JsonPropertyDocument, CursorWalk)
	{
		JsonPropertyDocument Document;
		ASSERT_TRUE(Document.Parse("[{\"a\": 1, \"b\": \"t\", \"\": false}, 2.5]"));
		EXPECT_FALSE(Document.IsValid()) << "the cursor stands before the root";
		ASSERT_TRUE(Document.Next());
		EXPECT_TRUE(Document.IsArray());
		// A Begin of the wrong kind fails without moving the cursor, so BeginArray still works on
		// the same node.
		EXPECT_FALSE(Document.BeginObject());
		ASSERT_TRUE(Document.BeginArray());
		EXPECT_FALSE(Document.IsValid());
		ASSERT_TRUE(Document.Next());
		EXPECT_EQ(Document.KeyHash(), 0u) << "array items have no key";
		ASSERT_TRUE(Document.BeginObject());
		ASSERT_TRUE(Document.Next());
		EXPECT_EQ(Document.KeyHash(), HashName("a"));
		EXPECT_TRUE(Document.IsNumber());
		EXPECT_EQ(Document.GetFloat(9.0f), 1.0f);
		// A getter of the wrong type returns the caller's default; an integer read as float, as
		// above, is converted.
		EXPECT_EQ(Document.GetString("none"), std::string("none"));
		ASSERT_TRUE(Document.Next());
		EXPECT_STREQ(Document.GetString(nullptr), "t");
		ASSERT_TRUE(Document.Next());
		// An empty key hashes to 0, the same value as no key at all.
		EXPECT_EQ(Document.KeyHash(), 0u);
		EXPECT_FALSE(Document.GetBool(true));
		EXPECT_FALSE(Document.HasNext());
		EXPECT_FALSE(Document.Next());
		EXPECT_FALSE(Document.EndArray()) << "the innermost entered node is the object";
		ASSERT_TRUE(Document.EndObject());
		EXPECT_TRUE(Document.IsObject());
		ASSERT_TRUE(Document.Next());
		EXPECT_EQ(Document.GetFloat(0.0f), 2.5f);
		ASSERT_TRUE(Document.EndArray());
		EXPECT_TRUE(Document.IsArray());
		EXPECT_FALSE(Document.Next());
	}

	TEST(JsonBlockAllocator, LargeRequestsGetTheirOwnBlock)
	{
		JsonBlockAllocator Allocator(1024);
		void* Small = Allocator.Allocate(16);
		void* Large = Allocator.Allocate(5000);
		void* After = Allocator.Allocate(16);
		ASSERT_NE(Small, nullptr);
		ASSERT_NE(Large, nullptr);
		ASSERT_NE(After, nullptr);
		// Writing all 5000 bytes shows that the request really got its full size, far beyond the
		// block size of 1024. After FreeAll the allocator must accept new requests.
		std::memset(Large, 0xAB, 5000);
		Allocator.FreeAll();
		EXPECT_NE(Allocator.Allocate(8), nullptr);
	}
} // namespace
