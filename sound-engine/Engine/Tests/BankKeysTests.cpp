// The bank key table: every member text hashes to its key, by our CRC-32 and by the table's own Python reader.

#include "BankKeys.h"
#include "EngineTestSupport.h"

#include <set>

using namespace aumbra;

TEST(BankKeys, EveryTextHashesToItsKeyAndNothingRepeats)
{
	std::set<std::string> Names;
	for (const BankKeyRow& Row : BankKeyRows)
	{
		EXPECT_EQ(HashName(Row.Text), Row.Key) << Row.Name << " \"" << Row.Text << "\"";
		EXPECT_TRUE(Names.insert(Row.Name).second) << Row.Name;
	}
	EXPECT_EQ(Key::AnyValue, 0x64f3f7b4u);
	EXPECT_EQ(HashName(KeyText::AttenuationPresetList), Key::AttenuationPresetList);

	// The table's reader, which the sample bank writer uses, checks the same rows with zlib.
	const std::string Command = std::string("'") + AUMBRA_REFERENCE_PYTHON + "' '" + AUMBRA_TOOLS_DIR +
	                            "/bank_keys.py' check";
	FILE* Pipe = ::popen(Command.c_str(), "r");
	ASSERT_TRUE(Pipe);
	char Line[64] = {};
	ASSERT_TRUE(std::fgets(Line, sizeof(Line), Pipe));
	EXPECT_EQ(::pclose(Pipe), 0);
	EXPECT_EQ(std::string(Line), std::to_string(std::size(BankKeyRows)) + " keys\n");
}
