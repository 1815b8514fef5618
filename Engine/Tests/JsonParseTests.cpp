// The guarded way in for outside JSON: a nesting limit that holds on a phone's small thread stack (the parse and a
// recursive walk of what it accepts), a size limit, RapidJSON's own messages for syntax faults, and the UTF-8
// sequence rules against Python's decoder.

#include "Core/Utf8.h"
#include "EngineTestSupport.h"
#include "Serialization/JsonParse.h"
#include "Serialization/JsonStringsApart.h"
#include "Serialization/JsonStruct.h"

#include <functional>
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
	// Depth arrays ("[[...]]") or objects ("{"a":{"a":...{}}}"), the innermost one empty.
	std::string Nested(int32 Depth, bool bObjects)
	{
		std::string Text;
		Text.reserve(size_t(Depth) * 6);
		for (int32 Level = 1; Level < Depth; ++Level)
		{
			Text += bObjects ? "{\"a\":" : "[";
		}
		Text += bObjects ? "{}" : "[]";
		Text.append(size_t(Depth - 1), bObjects ? '}' : ']');
		return Text;
	}

	// Count empty arrays inside one array.
	std::string Wide(int32 Count)
	{
		std::string Text = "[";
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Text += Index == 0 ? "[]" : ",[]";
		}
		return Text + "]";
	}

	struct FLeafStruct
	{
		int32 Count = 0;
		void DescribeJson(FJsonArchive& Ar) { JsonField(Ar, "Count", Count); }
	};
}

TEST(JsonParse, RefusesNestingPastTheLimitAndWalksWhatItAcceptsOnAPhoneStack)
{
	const FString TooDeep = FString::Printf("nested deeper than %d", MaxJsonNesting);
	struct FCase
	{
		const char* Name;
		std::string Text;
		bool bAccepted;
	};
	const FCase Cases[] = {
		{"200,000 arrays", Nested(200000, false), false},
		{"200,000 objects", Nested(200000, true), false},
		{"arrays at the limit", Nested(MaxJsonNesting, false), true},
		{"objects at the limit", Nested(MaxJsonNesting, true), true},
		{"arrays one past", Nested(MaxJsonNesting + 1, false), false},
		{"objects one past, after a sibling", "[[1]," + Nested(MaxJsonNesting, true) + "]", false},
		{"200,000 shallow values", Wide(200000), true},
	};
	for (const FCase& Case : Cases)
	{
		RunOnSmallStack(
		    [&Case, &TooDeep]
		    {
			    rapidjson::Document Document;
			    FJsonParseError Error;
			    const bool bAccepted = ParseJsonText(Case.Text, Document, &Error);
			    ASSERT_EQ(bAccepted, Case.bAccepted) << Case.Name << ": " << *Error.Message;
			    if (!bAccepted)
			    {
				    EXPECT_EQ(Error.Kind, FJsonParseError::EKind::TooDeep) << Case.Name;
				    EXPECT_EQ(Error.Message, TooDeep) << Case.Name;
				    EXPECT_TRUE(Document.IsNull()) << Case.Name;
				    return;
			    }
			    // Printing recurses once per level: the whole accepted tree comes back as it was read.
			    rapidjson::StringBuffer Buffer;
			    rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
			    ASSERT_TRUE(Document.Accept(Writer)) << Case.Name;
			    EXPECT_EQ(std::string(Buffer.GetString(), Buffer.GetSize()), Case.Text) << Case.Name;
		    });
	}

	// The struct reader goes the same way and says so.
	FLeafStruct Leaf;
	FString Why;
	EXPECT_FALSE(JsonStringToStruct(Nested(200000, true), Leaf, &Why));
	EXPECT_TRUE(Why.StartsWith("not JSON: " + TooDeep + " at offset ")) << *Why;
}

TEST(JsonParse, SyntaxFaultsKeepTheParsersMessageAndSizeIsBoundWhereAsked)
{
	struct FCase
	{
		std::string Text;
		size_t MaxBytes;
		FJsonParseError::EKind Kind;
		const char* Message;
		size_t Offset;
	};
	const FCase Cases[] = {
		{"{\"a\": 1,}", NoJsonSizeLimit, FJsonParseError::EKind::Syntax, "Missing a name for object member.", 8},
		{"", NoJsonSizeLimit, FJsonParseError::EKind::Syntax, "The document is empty.", 0},
		{"[1] 2", NoJsonSizeLimit, FJsonParseError::EKind::Syntax, "The document root must not be followed by other values.", 4},
		{"[1, 2, 3]", 8, FJsonParseError::EKind::TooLarge, "larger than 8 bytes", 0},
		{"[1, 2, 3]", 9, FJsonParseError::EKind::None, "", 0},
		// Bytes that are not UTF-8 read as they stand, as every outside text did before.
		{"[\"\xFF\xC0\"]", NoJsonSizeLimit, FJsonParseError::EKind::None, "", 0},
	};
	for (const FCase& Case : Cases)
	{
		rapidjson::Document Document;
		FJsonParseError Error;
		EXPECT_EQ(ParseJsonText(Case.Text, Document, &Error, Case.MaxBytes), Case.Kind == FJsonParseError::EKind::None)
		    << Case.Text;
		EXPECT_EQ(Error.Kind, Case.Kind) << Case.Text;
		EXPECT_EQ(Error.Message, FString(Case.Message)) << Case.Text;
		EXPECT_EQ(Error.Offset, Case.Offset) << Case.Text;
	}
	// A document already used is replaced, not merged into, and a refusal leaves it null.
	rapidjson::Document Document;
	ASSERT_TRUE(ParseJsonText("{\"a\": [1, \"x\"]}", Document));
	EXPECT_EQ(Document["a"][1].GetString(), std::string("x"));
	EXPECT_FALSE(ParseJsonText("{\"a\": ", Document));
	EXPECT_TRUE(Document.IsNull());
}

namespace
{
	std::string Print(const rapidjson::Value& Value)
	{
		rapidjson::StringBuffer Buffer;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
		Value.Accept(Writer);
		return std::string(Buffer.GetString(), Buffer.GetSize());
	}

	// The parse with strings apart must answer every text as the copying parse does: the same verdict, error,
	// offset and tree, and whether a string holds a NUL.
	void ExpectParsesAsCopyingParse(std::string_view Text, const char* What, size_t MaxBytes = NoJsonSizeLimit)
	{
		rapidjson::Document Expected;
		FJsonParseError ExpectedError;
		const bool bExpected = ParseJsonText(Text, Expected, &ExpectedError, MaxBytes);
		rapidjson::Document Document;
		FJsonStringsApart Apart;
		FJsonParseError Error;
		ASSERT_EQ(ParseJsonTextApart(Text, Document, Apart, &Error, MaxBytes), bExpected) << What;
		EXPECT_EQ(Error.Kind, ExpectedError.Kind) << What;
		EXPECT_EQ(Error.Code, ExpectedError.Code) << What;
		EXPECT_EQ(Error.Offset, ExpectedError.Offset) << What;
		EXPECT_EQ(Error.Message, ExpectedError.Message) << What;
		// Printed, as == finds a duplicate member by its first name.
		const std::string Printed = Print(Expected);
		EXPECT_EQ(Print(Document), Printed) << What;
		if (bExpected)
		{
			// A NUL in a string is printed as its escape.
			EXPECT_EQ(Apart.bStringsHoldNul, Printed.find("\\u0000") != std::string::npos) << What;
		}
	}
} // namespace

TEST(JsonParseApart, StringsOfEveryLengthStopAndPlaceParseAsTheCopyingParse)
{
	// Plain runs shorter and longer than sixteen bytes ending in each kind of stop at each place, as a key, a value
	// and the last bytes of a text; the text a view into a longer buffer, so nothing past its end may be read.
	const std::string Stops[] = {"",        "\\\"",    "\\\\", "\\n", "\\u0041", "\\u00e9",  "\\ud83c\\udf32",
	                             "\\u0000", "\\ud800", "\\x",  "\t",  "\x01",    "\xC3\xA9", "\xFF"};
	for (size_t Length = 0; Length <= 40; ++Length)
	{
		const std::string Plain(Length, 'k');
		for (const std::string& Stop : Stops)
		{
			for (const size_t At : {size_t(0), Length / 2, Length})
			{
				const std::string Run = Plain.substr(0, At) + Stop + Plain.substr(At);
				for (const std::string& Text : {"{\"" + Run + "\": [\"" + Run + "\", 1]}", "[\"" + Run + "\"]",
				                                "[\"" + Run, "\"" + Run + "\"", "\"" + Run})
				{
					const std::string Buffer = Text + "\"]}x";
					ExpectParsesAsCopyingParse(std::string_view(Buffer.data(), Text.size()), Text.c_str());
				}
			}
		}
	}
}

TEST(JsonParseApart, LimitsMarksAndEndsAnswerAsTheCopyingParse)
{
	struct FCase
	{
		const char* What;
		std::string Text;
		size_t MaxBytes = NoJsonSizeLimit;
	};
	const std::string Deep = std::string(size_t(MaxJsonNesting), '[') + std::string(size_t(MaxJsonNesting), ']');
	const FCase Cases[] = {
	    {"at the limit", Deep},
	    {"one past", "[" + Deep + "]"},
	    {"one past inside an object", "{\"a\": [1, {\"b\": " + Deep + "}]}"},
	    {"larger than the limit", "[1, 2, 3]", 8},
	    {"as large as the limit", "[1, 2, 3]", 9},
	    {"empty", ""},
	    {"blanks", " \t\r\n "},
	    {"a mark", "\xEF\xBB\xBF{\"a\": 1}"},
	    {"a mark's last byte", "\xBF[1]"},
	    {"two of a mark", "\xEF\xBF[1]"},
	    {"a mark out of order", "\xBB\xEF[1]"},
	    {"a mark alone", "\xEF\xBB\xBF"},
	    {"a mark after a blank", " \xEF\xBB\xBF[1]"},
	    {"a NUL after the root", std::string("[1]\0[2]", 7)},
	    {"a NUL in a string", std::string("[\"a\0b\"]", 7)},
	    {"a second root", "[1] 2"},
	    {"a trailing comma", "{\"a\": 1,}"},
	    {"numbers", "[0, -0, 1e400, -1.5e-3, 18446744073709551615, -9223372036854775808, 01]"},
	    {"literals", "[true, false, null, nul]"},
	    {"long blank runs",
	     "{" + std::string(40, ' ') + "\"a\"" + std::string(33, '\n') + ":" + std::string(17, '\t') + "1 }"},
	    {"nested keys", "{\"a\": {\"b\": {\"c\": [{\"d\": \"e\"}]}}, \"a\": 2}"},
	};
	for (const FCase& Case : Cases)
	{
		ExpectParsesAsCopyingParse(Case.Text, Case.What, Case.MaxBytes);
	}
	ExpectParsesAsCopyingParse(std::string_view(), "no buffer at all");
	// A document already used is replaced, and a refusal leaves it null.
	rapidjson::Document Document;
	FJsonStringsApart Apart;
	ASSERT_TRUE(ParseJsonTextApart("{\"a\": [1, \"x\"]}", Document, Apart));
	EXPECT_EQ(Document["a"][1].GetString(), std::string("x"));
	EXPECT_FALSE(Apart.bStringsHoldNul);
	EXPECT_FALSE(ParseJsonTextApart("{\"a\": ", Document, Apart));
	EXPECT_TRUE(Document.IsNull());
}

TEST(JsonParseApart, SpansHoldTheTextOfEachShallowArrayAndObject)
{
	// Arrays and objects at every depth beside strings holding brackets, escaped quotes and blanks.
	const std::string Text = " {\"a\": [1, {\"x\": \"]}\"}, []], \"b\" : \"{\",\n \"c\": {\"d\": {\"e\": [[2]]},"
	                         " \"f\": [\"\\\"]\"], \"g\": 3}, \"h\": {}} ";
	for (const int32 MaxDepth : {0, 1, 2, 5})
	{
		rapidjson::Document Document;
		FJsonStringsApart Apart;
		Apart.MaxSpanDepth = MaxDepth;
		ASSERT_TRUE(ParseJsonTextApart(Text, Document, Apart));
		// The containers a walk meets first, in the order they open, each with its depth.
		std::vector<std::pair<const rapidjson::Value*, int32>> Expected;
		const std::function<void(const rapidjson::Value&, int32)> Walk = [&](const rapidjson::Value& Value, int32 Depth)
		{
			if (!Value.IsObject() && !Value.IsArray())
			{
				return;
			}
			if (Depth <= MaxDepth)
			{
				Expected.push_back({&Value, Depth});
			}
			if (Value.IsObject())
			{
				for (const auto& Member : Value.GetObject())
				{
					Walk(Member.value, Depth + 1);
				}
				return;
			}
			for (const rapidjson::Value& Element : Value.GetArray())
			{
				Walk(Element, Depth + 1);
			}
		};
		Walk(Document, 0);
		ASSERT_EQ(Apart.Spans.size(), Expected.size()) << MaxDepth;
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			const FJsonStringsApart::FSpan& Span = Apart.Spans[Index];
			EXPECT_EQ(Span.Depth, Expected[Index].second) << MaxDepth << " " << Index;
			ASSERT_LE(Span.End, Text.size());
			rapidjson::Document Again;
			ASSERT_TRUE(ParseJsonText(std::string_view(Text).substr(Span.Begin, Span.End - Span.Begin), Again));
			EXPECT_TRUE(Again == *Expected[Index].first) << MaxDepth << " " << Index;
			EXPECT_TRUE(Text[Span.End - 1] == '}' || Text[Span.End - 1] == ']');
		}
	}
	// No spans unless asked, and none for a refused text.
	rapidjson::Document Document;
	FJsonStringsApart Apart;
	ASSERT_TRUE(ParseJsonTextApart(Text, Document, Apart));
	EXPECT_TRUE(Apart.Spans.empty());
	Apart.MaxSpanDepth = 3;
	EXPECT_FALSE(ParseJsonTextApart("[[1], [2", Document, Apart));
	EXPECT_TRUE(Apart.Spans.empty());
}

TEST(Utf8, SequencesAndReplacementsMatchPythonsDecoder)
{
	const std::vector<std::string> Cases = {
		"plain", "caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8C\xB2", "\xFF", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
		"\xF4\x90\x80\x80", "\xF0\x9F\x8C", "\xE2\x82", "\xC3", "a\x80z", "\xF5\x80", "\xE2\x28\xA1", "\xF0\x9F\xC3\xA9",
	};
	std::string Program = "for h in [";
	std::string Ours;
	for (const std::string& Case : Cases)
	{
		std::string Hex;
		std::string Mended;
		for (size_t Offset = 0; Offset < Case.size();)
		{
			const Utf8::FSequence Sequence = Utf8::SequenceAt(Case, Offset);
			Mended += Sequence.bValid ? Case.substr(Offset, Sequence.Length) : std::string(Utf8::ReplacementCharacter);
			Offset += Sequence.Length;
		}
		for (const unsigned char Byte : Case)
		{
			Hex += FString::Printf("%02x", Byte).ToStdString();
		}
		Program += "'" + Hex + "',";
		for (const unsigned char Byte : Mended)
		{
			Ours += FString::Printf("%02x", Byte).ToStdString();
		}
		Ours += "\n";
		EXPECT_EQ(Utf8::FindInvalid(Case) == std::string_view::npos, Mended == Case) << Hex;
	}
	Program += "]:\n    print(bytes.fromhex(h).decode('utf-8', 'replace').encode('utf-8').hex())\n";
	EXPECT_EQ(RunPython(Program), Ours);
	// The word-at-a-time scan finds a bad byte at any position of a long ASCII text.
	for (const size_t At : {size_t(0), size_t(7), size_t(8), size_t(63), size_t(64)})
	{
		std::string Text(65, 'x');
		Text[At] = '\x80';
		EXPECT_EQ(Utf8::FindInvalid(Text), At);
	}
	// The many-bytes-at-a-time scan finds a bad byte at any place of a long ASCII text, and passes valid sequences
	// that start anywhere, across its sixteen- and eight-byte steps, as a byte-by-byte walk does.
	const auto ByteByByte = [](std::string_view Text)
	{
		for (size_t Offset = 0; Offset < Text.size();)
		{
			const Utf8::FSequence Sequence = Utf8::SequenceAt(Text, Offset);
			if (!Sequence.bValid)
			{
				return Offset;
			}
			Offset += Sequence.Length;
		}
		return std::string_view::npos;
	};
	for (const std::string& Insert :
	     {std::string("\x80"), std::string("\xC3\xA9"), std::string("\xE2\x82\xAC"), std::string("\xF0\x9F\x8C\xB2"),
	      std::string("\xF0\x9F\x8C"), std::string("\xC3")})
	{
		for (size_t At = 0; At <= 70; ++At)
		{
			for (const size_t Length : {At + Insert.size(), size_t(72)})
			{
				std::string Text(Length, 'x');
				Text.replace(At, Insert.size(), Insert);
				// A view into a longer buffer: nothing past its end may count.
				const std::string Buffer = Text + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
				const std::string_view View(Buffer.data(), Text.size());
				EXPECT_EQ(Utf8::FindInvalid(View), ByteByByte(View)) << At << " " << Length;
			}
		}
	}
}

TEST(Utf8, EscapedShowsPrintableTextOnlyAndAnExcerptCutsWholeSequences)
{
	const std::pair<std::string, const char*> Cases[] = {
	    {"plain text", "plain text"},
	    {"caf\xC3\xA9 \xF0\x9F\x8C\xB2", "caf\xC3\xA9 \xF0\x9F\x8C\xB2"},
	    {"line\nfake: line\r", "line\\x0Afake: line\\x0D"},
	    {"\x1B[31mred\x07", "\\x1B[31mred\\x07"},
	    {"back\\slash", "back\\\\slash"},
	    {"\xC2\x9B" "2J \xC2\xA0", "\\xC2\\x9B2J \xC2\xA0"}, // C1's CSI escaped, a no-break space kept
	    {"\xFF\xC3 \x7F", "\\xFF\\xC3 \\x7F"},
	    {std::string("nul\0", 4), "nul\\x00"},
	};
	for (const auto& [Bytes, Expected] : Cases)
	{
		EXPECT_EQ(Utf8::Escaped(Bytes), Expected) << Expected;
	}
	EXPECT_EQ(Utf8::Excerpt("short", 200), "short");
	EXPECT_EQ(Utf8::Excerpt(std::string(1000, 'x'), 4), "xxxx ... (1000 bytes)");
	// A sequence that would be cut stays out whole.
	EXPECT_EQ(Utf8::Excerpt("ab\xC3\xA9z", 3), "ab ... (5 bytes)");
	EXPECT_EQ(Utf8::Excerpt("ab\xC3\xA9z", 4), "ab\xC3\xA9 ... (5 bytes)");
}
