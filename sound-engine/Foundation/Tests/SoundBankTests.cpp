/*
 * Checks loading sound banks from memory and from files, from header validation to the
 * descriptions their lists produce. A bank's text is an array with the header first and an
 * optional object of named lists after it. Loading parses the text and keeps the header values;
 * the lists are read later from the kept document, either directly through a callback or by adding
 * the bank to a database. The platform named by a header is shared state that outlives the bank,
 * so the order of loads matters.
 */
#include "DataTestSupport.h"
#include "Globals.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"

#include <gtest/gtest.h>

using namespace aumbra;

namespace
{
	NameId H(const char* Text)
	{
		return HashName(Text);
	}

	std::string Quoted(const std::string& Text)
	{
		return "\"" + Text + "\"";
	}

	// Id and Priority are pasted in as raw JSON, so callers add quotes themselves and can also
	// pass values of the wrong type. An empty argument leaves its member out. The label is written
	// each time and comes last, which keeps the commas valid, and Extra has to begin with its own
	// comma.
	std::string Header(const std::string& Id, const std::string& Priority, const std::string& Extra = "")
	{
		std::string Text = "{";
		if (!Id.empty())
		{
			Text += Quoted(test::Member::BankId) + ": " + Id + ", ";
		}
		if (!Priority.empty())
		{
			Text += Quoted(test::Member::Priority) + ": " + Priority + ", ";
		}
		return Text + Quoted(test::Member::Label) + ": \"Test bank\"" + Extra + "}";
	}

	TEST(SoundBank, HeaderAndVersionChecks)
	{
		test::EngineGlobalsScope Globals;
		const std::string Version = ", " + Quoted(test::Member::FormatVersion) + ": ";
		const std::string Lists = ", {}]";
		struct Case
		{
			std::string Text;
			Result Expected;
			uint32_t Priority;
		};
		// The version's parts compare as whole numbers, so "1.3" is older than "1.25" and loads,
		// while "1.26" is refused. A third part makes no difference, but a lone "1" or an empty
		// part is refused. Priorities lose their fraction: 7.8 becomes 7, while 0.9 is refused,
		// and 1e20 is held at the largest uint32_t. The version is checked before the id: without
		// an id, "9.0" gives UnsupportedVersion and "1.0" gives BadBankText.
		const Case Cases[] = {
		    {"{}", Results::BadBankText, 0},
		    {"[]", Results::BadBankText, 0},
		    {"[5, {}]", Results::BadBankText, 0},
		    {"[" + Header("\"a\"", "3") + "]", 0, 3},
		    {"[" + Header("\"a\"", "3", Version + "\"1.25\"") + Lists, 0, 3},
		    {"[" + Header("\"a\"", "3", Version + "\"1.3\"") + Lists, 0, 3},
		    {"[" + Header("\"a\"", "3", Version + "\"1.25.9\"") + Lists, 0, 3},
		    {"[" + Header("\"a\"", "3", Version + "1.2") + Lists, 0, 3},
		    {"[" + Header("\"a\"", "3", Version + "\"1.26\"") + Lists, Results::UnsupportedVersion, 0},
		    {"[" + Header("\"a\"", "3", Version + "\"2.0\"") + Lists, Results::UnsupportedVersion, 0},
		    {"[" + Header("\"a\"", "3", Version + "\"0.9\"") + Lists, Results::UnsupportedVersion, 0},
		    {"[" + Header("\"a\"", "3", Version + "\"1\"") + Lists, Results::UnsupportedVersion, 0},
		    {"[" + Header("\"a\"", "3", Version + "\"1..2\"") + Lists, Results::UnsupportedVersion, 0},
		    {"[" + Header("\"a\"", "0.9") + Lists, Results::BadBankText, 0},
		    {"[" + Header("\"a\"", "7.8") + Lists, 0, 7},
		    {"[" + Header("\"a\"", "-4") + Lists, Results::BadBankText, 0},
		    {"[" + Header("\"a\"", "1e20") + Lists, 0, UINT32_MAX},
		    {"[" + Header("\"a\"", "\"7\"") + Lists, Results::BadBankText, 0},
		    {"[" + Header("", "3") + Lists, Results::BadBankText, 0},
		    {"[" + Header("5", "3") + Lists, Results::BadBankText, 0},
		    {"[" + Header("", "3", Version + "\"9.0\"") + Lists, Results::UnsupportedVersion, 0},
		    {"[" + Header("", "3", Version + "\"1.0\"") + Lists, Results::BadBankText, 0},
		    {"[" + Header("\"a\"", "3") + ", {] ", Results::BadBankText, 0},
		};
		for (const Case& Item : Cases)
		{
			SoundBank Bank;
			EXPECT_EQ(Bank.LoadFromMemory(Item.Text.data(), Item.Text.size()), Item.Expected) << Item.Text;
			// A refused bank keeps no document, even when its text was valid JSON and only the
			// header was wrong.
			EXPECT_EQ(Bank.HasDocument(), Item.Expected == 0) << Item.Text;
			if (Item.Expected == 0)
			{
				EXPECT_EQ(Bank.GetPriority(), Item.Priority) << Item.Text;
				EXPECT_EQ(Bank.GetId(), H("a"));
				EXPECT_EQ(Bank.GetName(), "Test bank");
			}
		}
		SoundBank Broken;
		// The line break puts the misspelt literal on the second line, so the reported line shows
		// that lines are counted from 1.
		const std::string Text = "[" + Header("\"a\"", "3") + ",\n{\"x\": tru}]";
		EXPECT_EQ(Broken.LoadFromMemory(Text.data(), Text.size()), Results::BadBankText);
		EXPECT_STREQ(Broken.GetParseError().Message, "Unknown identifier");
		EXPECT_EQ(Broken.GetParseError().Line, 2);
	}

	TEST(SoundBank, HeaderValuesKindAndDecodeStep)
	{
		test::EngineGlobalsScope Globals;
		// A bank that has loaded nothing already answers with the default kind and decode step.
		SoundBank Defaults;
		EXPECT_EQ(Defaults.GetKind(), BankKindStream);
		EXPECT_FLOAT_EQ(Defaults.GetDecodeStep(), 0.2f);
		const std::string Text = "[" +
		                         Header("\"media\"", "2",
		                                ", " + Quoted(test::Member::Kind) + ": \"predecode\", " +
		                                    Quoted(test::Member::DecodeStep) + ": 0.5") +
		                         "]";
		SoundBank Bank;
		ASSERT_EQ(Bank.LoadFromMemory(Text.data(), Text.size()), 0u);
		EXPECT_EQ(Bank.GetKind(), BankKindPredecode);
		EXPECT_FLOAT_EQ(Bank.GetDecodeStep(), 0.5f);
		// Starts as true so that the check below shows the call writes false itself when there is
		// no bus list.
		bool bBuses = true;
		int Read = 0;
		ASSERT_EQ(
		    Bank.ReadObjectLists([&](uint32_t, const ObjectDescriptionPtr&) { ++Read; }, DefaultMemberKey, bBuses), 0u);
		EXPECT_EQ(Read, 0) << "a bank of only the header has no descriptions";
		EXPECT_FALSE(bBuses);
		// The lists are read from the document, so they are out of reach once it is released. The
		// header values were copied out during the load and do not need it.
		Bank.ReleaseDocument();
		EXPECT_EQ(Bank.ReadObjectLists([](uint32_t, const ObjectDescriptionPtr&) {}, DefaultMemberKey, bBuses),
		          Results::Failed);
		EXPECT_EQ(Bank.GetKind(), BankKindPredecode) << "the header values stay";
	}

	TEST(SoundBank, ListsSkipBadElements)
	{
		test::EngineGlobalsScope Globals;
		// Only two objects should come through. The bus list is not an array, the mystery list is
		// not a known one, 7 and "x" are not objects, and "off" is switched off. A bad element is
		// passed over without ending its list or failing the call.
		const std::string Text = "[" + Header("\"a\"", "3") +
		                         ", {\"buses\": 5, \"mystery\": [{\"id\": \"m\"}], "
		                         "\"actions\": [7, {\"id\": \"go\"}, {\"id\": \"off\", \"included\": false}, \"x\"], "
		                         "\"multitrack_tracks\": [{\"id\": \"track\"}]}]";
		SoundBank Bank;
		ASSERT_EQ(Bank.LoadFromMemory(Text.data(), Text.size()), 0u);
		std::vector<std::pair<uint32_t, uint32_t>> Read;
		bool bBuses = false;
		ASSERT_EQ(Bank.ReadObjectLists([&](uint32_t Key, const ObjectDescriptionPtr& Description)
		                               { Read.emplace_back(Key, Description->GetIdValue()); },
		                               DefaultMemberKey, bBuses),
		          0u);
		EXPECT_TRUE(bBuses) << "a bus list reports buses changed even when it is not an array";
		EXPECT_EQ(Read, (std::vector<std::pair<uint32_t, uint32_t>>{{0x0548F1EF, H("go")}, {0x679F46E9, H("track")}}));
	}

	TEST(SoundBank, PlatformMemberSelectsForThisAndLaterBanks)
	{
		test::EngineGlobalsScope Globals;
		const std::string D = test::Member::Default;
		const std::string Lists = ", {\"actions\": [{\"id\": \"go\", \"gain\": {\"" + D + "\": 1, \"ios\": 2}}]}]";
		// Each call uses a new database, so "go" can only come from the bank just loaded. The
		// lambda returns a float, which rules out the ASSERT macros, as they need a function
		// returning void.
		auto GainOf = [&](const std::string& Text)
		{
			auto Bank = MakeEngineObject<SoundBank>();
			EXPECT_EQ(Bank->LoadFromMemory(Text.data(), Text.size()), 0u);
			ObjectDatabase Database;
			bool bBuses = false;
			EXPECT_EQ(Database.AddBank(Bank, bBuses), 0u);
			float Gain = 0;
			Database.GetActionDescription(H("go"))->FindKey(H("gain"))->GetFloat(Gain);
			return Gain;
		};
		// The three calls depend on their order: the first runs with no platform chosen and gets
		// the default 1, the second switches to ios and gets 2, and the third names no platform
		// but still gets 2.
		EXPECT_EQ(GainOf("[" + Header("\"a\"", "3") + Lists), 1.0f);
		EXPECT_EQ(GainOf("[" + Header("\"b\"", "3", ", " + Quoted(test::Member::Platform) + ": \"ios\"") + Lists),
		          2.0f);
		EXPECT_EQ(GetPlatformId(), H("ios"));
		EXPECT_EQ(GainOf("[" + Header("\"c\"", "3") + Lists), 2.0f) << "later banks keep the platform";
	}

	TEST(SoundBank, LoadsFilesThroughTheFileSystem)
	{
		test::ScratchFolder Folder;
		// Declared after the folder, so the globals are torn down before the folder they were
		// given.
		test::EngineGlobalsScope Globals(Folder.Get());
		const std::string Good = "[" + Header("\"disk\"", "4") + ", {\"actions\": [{\"id\": \"go\"}]}]";
		Folder.Write("setup.aumbrabnk", Good);
		Folder.Write("empty.aumbrabnk", "");
		Folder.Write("bad.aumbrabnk", "[{]");
		struct Case
		{
			const char* Path;
			Result Expected;
		};
		// BadBankText is kept for content that was read but did not parse. An empty file counts as
		// Failed, like a missing one, a null path or a path that climbs out of the folder.
		const Case Cases[] = {
		    {"setup.aumbrabnk", 0},
		    {"empty.aumbrabnk", Results::Failed},
		    {"missing.aumbrabnk", Results::Failed},
		    {"bad.aumbrabnk", Results::BadBankText},
		    {"../setup.aumbrabnk", Results::Failed},
		    {nullptr, Results::Failed},
		};
		for (const Case& Item : Cases)
		{
			SoundBank Bank;
			// The message replaces a null path with text because streaming a null char pointer is
			// undefined.
			EXPECT_EQ(Bank.Load(Item.Path), Item.Expected) << (Item.Path ? Item.Path : "(null)");
		}
		SoundBank Bank;
		ASSERT_EQ(Bank.Load("setup.aumbrabnk"), 0u);
		EXPECT_EQ(Bank.GetId(), H("disk"));
		EXPECT_STREQ(GNameTable.Get()->GetName(H("setup.aumbrabnk")), "setup.aumbrabnk")
		    << "the stream interns its path";
	}
} // namespace
