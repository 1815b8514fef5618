// The guarded way in for outside JSON: a nesting limit that holds on a phone's small thread stack (the parse and a
// recursive walk of what it accepts), a size limit, RapidJSON's own messages for syntax faults, and the UTF-8
// sequence rules against Python's decoder.

#include "Core/Utf8.h"
#include "EngineTestSupport.h"
#include "Serialization/JsonParse.h"
#include "Serialization/JsonStruct.h"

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
}
