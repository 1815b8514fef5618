/*
 * Checks the name hash against Python's zlib and fixed values, then the table that maps hashes
 * back to text, and last the layout of result codes. The table tests need an engine globals scope
 * alive first, because it catches the log lines they inspect. A hash of 0 belongs to the empty
 * text and is also what a null pointer gives, so the two are told apart by what the table stores.
 */
#include "DataTestSupport.h"
#include "Names.h"
#include "Results.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace aumbra;

namespace
{
	TEST(Names, HashMatchesPythonZlib)
	{
		// The text that starts with a zero byte is given its length of 4, as it would otherwise
		// end at once.
		std::vector<std::string> Texts = {"123456789",
		                                  "",
		                                  "a",
		                                  "abc",
		                                  "Abc",
		                                  "ABC",
		                                  "bank_id",
		                                  "included",
		                                  "setup.aumbrabnk",
		                                  "media/Footstep Grass 01.wav",
		                                  std::string("\x00\xff\x80\x7f", 4),
		                                  "\xc3\xa9t\xc3\xa9",
		                                  std::string(5000, 'x')};
		// Each text goes to python3 as hex behind a marker byte, so the empty text stays an argument.
		std::string Command =
		    "python3 -c 'import zlib,sys\nfor h in sys.argv[1:]: print(zlib.crc32(bytes.fromhex(h[1:])))'";
		for (const std::string& Text : Texts)
		{
			Command += " x" + test::ToHex(Text);
		}
		std::string Output;
		// If the pipe cannot be opened, Output stays empty and the first extraction below fails
		// the test.
		if (FILE* Pipe = ::popen(Command.c_str(), "r"))
		{
			char Chunk[256];
			size_t Got;
			while ((Got = std::fread(Chunk, 1, sizeof(Chunk), Pipe)) > 0)
			{
				Output.append(Chunk, Got);
			}
			ASSERT_EQ(::pclose(Pipe), 0);
		}
		// One decimal number per line, in the order the texts were passed, so both loops must walk
		// the same list.
		std::istringstream Lines(Output);
		for (const std::string& Text : Texts)
		{
			uint64_t Expected = 0;
			ASSERT_TRUE(Lines >> Expected) << "python3 gave no value for \"" << Text.substr(0, 20) << "\"";
			EXPECT_EQ(HashName(std::string_view(Text)), Expected) << Text.substr(0, 20);
		}
	}

	TEST(Names, PublishedValuesAndPieceByPieceUpdate)
	{
		EXPECT_EQ(HashName("123456789"), 0xCBF43926u);
		EXPECT_EQ(HashName(""), 0u);
		EXPECT_NE(HashName("Label"), HashName("label"));
		// Feeding the earlier result back in continues the checksum, so "ab" then "c" equals "abc"
		// in one go.
		EXPECT_EQ(Crc32Update(Crc32Update(0, "ab", 2), "c", 1), HashName("abc"));
		// Member names the banks use.
		EXPECT_EQ(HashName("bank_id"), 0x11C8FB41u);
		EXPECT_EQ(HashName("included"), 0xE2C7BD08u);
	}

	TEST(NameTable, InternsOnceAndKeepsTheFirstText)
	{
		test::EngineGlobalsScope Globals;
		NameTable Table;
		// Null returns 0 and stores nothing; the empty text also returns 0 but gets an entry.
		EXPECT_EQ(Table.Intern(static_cast<const char*>(nullptr)), 0u);
		EXPECT_EQ(Table.GetName(0), nullptr);
		EXPECT_EQ(Table.Intern(""), 0u);
		ASSERT_NE(Table.GetName(0), nullptr);
		EXPECT_STREQ(Table.GetName(0), "");

		const NameId Id = Table.Intern("music/theme.ogg");
		const char* Stored = Table.GetName(Id);
		EXPECT_EQ(Table.Intern("music/theme.ogg"), Id);
		EXPECT_EQ(Table.GetName(Id), Stored) << "a second intern keeps the one entry";
		EXPECT_STREQ(Stored, "music/theme.ogg");
		EXPECT_EQ(Table.GetName(HashName("never interned")), nullptr);
		EXPECT_EQ(Table.GetCollisionCount(), 0u);
		EXPECT_TRUE(Globals.Log->Take().empty());
	}

	TEST(NameTable, DetectsAndLogsACollision)
	{
		test::EngineGlobalsScope Globals;
		NameTable Table;
		// "plumless" and "buckeroo" are a known CRC-32 collision.
		ASSERT_EQ(HashName("plumless"), HashName("buckeroo"));
		const NameId Id = Table.Intern("plumless");
		// The second text gets the same id, yet lookups keep giving the first; the clash shows
		// just in the counter and one log line.
		EXPECT_EQ(Table.Intern("buckeroo"), Id);
		EXPECT_STREQ(Table.GetName(Id), "plumless");
		EXPECT_EQ(Table.GetCollisionCount(), 1u);
		const std::vector<std::string> Lines = Globals.Log->Take();
		ASSERT_EQ(Lines.size(), 1u);
		EXPECT_NE(Lines[0].find("aumbra|4|[Intern:"), std::string::npos) << Lines[0];
		EXPECT_NE(Lines[0].find("\"buckeroo\" is already taken by \"plumless\""), std::string::npos) << Lines[0];
	}

	TEST(Results, LayoutOfAFailure)
	{
		EXPECT_EQ(MakeFailure(Domain::Banks, 7), Results::HigherPriorityLoaded);
		EXPECT_EQ(GetResultDomain(Results::BadBankText), Domain::BankText);
		EXPECT_EQ(GetResultCode(Results::UnknownListKey), 2u);
		EXPECT_TRUE(IsFailure(Results::Failed));
		EXPECT_TRUE(IsSuccess(Results::Success));
	}
} // namespace
