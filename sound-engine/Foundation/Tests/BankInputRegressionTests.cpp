/*
 * Runs a table of malformed or extreme bank texts through SoundBank, comparing the load result
 * and, where a row names one, the parser's message. Texts expected to load also go into an object
 * database and out again.
 */
#include "DataTestSupport.h"
#include "JsonParser.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"

#include <gtest/gtest.h>

using namespace aumbra;

namespace
{
	// Inputs that once hung or could exhaust the stack; each must end quickly with a clear outcome.
	TEST(BankInputRegressions, HostileTextsEndWithAnAnswer)
	{
		test::EngineGlobalsScope Globals;
		// A complete first element with the array left open; a row appends the second element and
		// the closing bracket.
		const std::string Header = "[{\"bank_id\": \"a\", \"version\": 1}, ";
		struct Case
		{
			const char* What;
			std::string Text;
			Result Expected;
			// Null leaves the message unchecked, as in the row that fails on version
			// 5e-999999999999.
			const char* ParseMessage;
		};
		const Case Cases[] = {
		    {"nesting far past the limit", std::string(200000, '['), Results::BadBankText,
		     "Objects/arrays nested too deeply"},
		    {"deep objects inside a description",
		     Header + "{\"actions\": [{\"id\": \"x\", " +
		         []
		         {
			         std::string Deep;
			         for (int Level = 0; Level < 100000; ++Level)
			         {
				         // Each pass opens one more object and closes none, so nesting grows by
				         // 100000 levels before the first closing brace.
				         Deep += "\"v\": {";
			         }
			         return Deep;
		         }() +
		         "}]}]",
		     Results::BadBankText, "Objects/arrays nested too deeply"},
		    {"an exponent of a billion", "[{\"bank_id\": \"a\", \"version\": 1e999999999}]", 0, nullptr},
		    {"a negative exponent of a trillion", "[{\"bank_id\": \"a\", \"version\": 5e-999999999999}]",
		     Results::BadBankText, nullptr},
		    {"a backslash at the end", "[\"\\", Results::BadBankText, "Unrecognized escape sequence"},
		    {"a cut unicode escape", "[\"\\u00", Results::BadBankText, "Bad unicode codepoint"},
		    {"a pending key across closed objects", Header + "{\"actions\" [{\"id\"}] \"x\" [{}]}]", 0, nullptr},
		    {"embedded zero byte", std::string("[{\"bank_id\": \"a\", \"ver\0sion\": 1}]", 33), Results::BadBankText,
		     "Control characters not allowed in strings"},
		};
		for (const Case& Item : Cases)
		{
			auto Bank = MakeEngineObject<SoundBank>();
			// The explicit size carries the zero byte at index 22 of the 33-byte row into the
			// parser; a C string would end there.
			EXPECT_EQ(Bank->LoadFromMemory(Item.Text.data(), Item.Text.size()), Item.Expected) << Item.What;
			if (Item.ParseMessage)
			{
				EXPECT_STREQ(Bank->GetParseError().Message, Item.ParseMessage) << Item.What;
			}
			if (Item.Expected == 0)
			{
				ObjectDatabase Database;
				bool bBuses = false;
				EXPECT_EQ(Database.AddBank(Bank, bBuses), 0u) << Item.What;
				EXPECT_EQ(Database.RemoveBank(Bank->GetId()), 0u) << Item.What;
			}
		}
	}
} // namespace
