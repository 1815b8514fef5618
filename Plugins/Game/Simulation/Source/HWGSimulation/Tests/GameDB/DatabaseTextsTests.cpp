// Database texts with their fallback table, stat names, leaderboard identifiers and settings key names.

#include "GameDB/DatabaseAccess.h"
#include "GameDB/DatabaseTexts.h"
#include "Internationalization/StringTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace
{
	// Builds a table in memory from key and text pairs, so a test states its texts beside its
	// expectations. It returns a shared pointer because that is what RegisterStringTable is given
	// below.
	std::shared_ptr<FStringTable> MakeTable(std::initializer_list<std::pair<const char*, const char*>> Entries)
	{
		auto Table = std::make_shared<FStringTable>();
		for (const auto& [Key, Text] : Entries)
		{
			Table->SetSourceString(Key, Text);
		}
		return Table;
	}

	class DatabaseTexts : public testing::Test
	{
	protected:
		// The registry is one object shared by the whole process. Tables left behind by one test
		// would otherwise be found by NoTablesRegisteredGivesThePlaceholder, whose result would
		// then depend on the order of the tests.
		void TearDown() override { FStringTableRegistry::Get().UnregisterAll(); }

		// The entries overlap on purpose. "Both" has a different text in each table, so the result
		// shows which table won, and "Placeholder" holds the missing-entry wording in the first
		// table but a real text in the second.
		static void RegisterBoth()
		{
			FStringTableRegistry::Get().RegisterStringTable(DatabaseStringTableId,
			                                                MakeTable({{"Both", "from the database table"},
			                                                           {"DatabaseOnly", "database only"},
			                                                           {"Placeholder", "<MISSING STRING TABLE ENTRY>"},
			                                                           {"Wit", "Wit and wisdom"}}));
			FStringTableRegistry::Get().RegisterStringTable(StepTrackerStringTableId,
			                                                MakeTable({{"Both", "from the step tracker"},
			                                                           {"StepTrackerOnly", "step tracker only"},
			                                                           {"Placeholder", "the step tracker's own"}}));
		}
	};

	const FString& Missing()
	{
		return FStringTableRegistry::GetMissingEntryText();
	}
} // namespace

TEST_F(DatabaseTexts, DatabaseTableFirstThenStepTracker)
{
	RegisterBoth();
	struct FCase
	{
		const char* Key;
		const char* ExpectedText; // null: the missing-entry placeholder
		const char* ExpectedTable;
	};
	// A key found in neither table still expects the step tracker's id, because the last table
	// tried stays attached to the text.
	const FCase Cases[] = {
	    {"Both", "from the database table", DatabaseStringTableId},
	    {"DatabaseOnly", "database only", DatabaseStringTableId},
	    {"StepTrackerOnly", "step tracker only", StepTrackerStringTableId},
	    // An entry that reads as the placeholder counts as missing.
	    {"Placeholder", "the step tracker's own", StepTrackerStringTableId},
	    {"both", nullptr, StepTrackerStringTableId}, // keys are case-sensitive
	    {"Neither", nullptr, StepTrackerStringTableId},
	    {"", nullptr, StepTrackerStringTableId},
	};
	for (const FCase& Case : Cases)
	{
		const FText Text = GetDatabaseText(Case.Key);
		EXPECT_EQ(Text.ToString().ToStdString(), Case.ExpectedText ? Case.ExpectedText : Missing().ToStdString())
		    << '"' << Case.Key << '"';
		FName TableId;
		FString Key;
		// Stops here when the text carries no table reference, since TableId and Key would hold
		// nothing worth comparing.
		ASSERT_TRUE(Text.GetTableIdAndKey(TableId, Key)) << Case.Key;
		EXPECT_EQ(TableId, FName(Case.ExpectedTable)) << Case.Key;
		// The key must come back exactly as it was asked for: the lookup of "both" may not return
		// the spelling "Both".
		EXPECT_TRUE(Key.Equals(Case.Key, ESearchCase::CaseSensitive));
	}
}

TEST_F(DatabaseTexts, NoTablesRegisteredGivesThePlaceholder)
{
	EXPECT_TRUE(GetDatabaseText("Anything").ToString().Equals(Missing(), ESearchCase::CaseSensitive));
}

TEST_F(DatabaseTexts, StatTextsAreKeyedByStatNames)
{
	RegisterBoth();
	EXPECT_EQ(UDatabaseAccess::GetStatsText(EStats::Wit).ToString().ToStdString(), "Wit and wisdom");
	// Each stat looks up its own name; an unknown value looks up the empty key.
	auto Table = std::make_shared<FStringTable>();
	// Covers the twelve stats, 0 to 11. Each text contains its own key, so a stat that looked up
	// another stat's name would show it.
	for (int32 Value = 0; Value < 12; ++Value)
	{
		Table->SetSourceString(EStatsToString(Value), FString("stat ") + EStatsToString(Value));
	}
	// Registers under an id that RegisterBoth has already used; the checks below need this newer
	// table to be the one consulted.
	FStringTableRegistry::Get().RegisterStringTable(DatabaseStringTableId, Table);
	EXPECT_EQ(UDatabaseAccess::GetStatsText(EStats::Carpentry).ToString().ToStdString(), "stat Carpentry");
	EXPECT_EQ(UDatabaseAccess::GetStatsText(EStats::Stamina).ToString().ToStdString(), "stat Stamina");
	// 12 is the first value past the stats. The result still refers to a table, with an empty key.
	const FText Unknown = UDatabaseAccess::GetStatsText(static_cast<EStats>(12));
	EXPECT_TRUE(Unknown.ToString().Equals(Missing(), ESearchCase::CaseSensitive));
	FName TableId;
	FString Key;
	ASSERT_TRUE(Unknown.GetTableIdAndKey(TableId, Key));
	EXPECT_TRUE(Key.IsEmpty());
}

TEST(DatabaseIdentifiers, LeaderboardIds)
{
	const std::pair<int32, const char*> Cases[] = {
	    {0, ""},       {1, "lb.01"},     {5, "lb.05"},     {6, ""},       {10, ""},      {11, "lb.11"},
	    {15, "lb.15"}, {16, "reclb.01"}, {19, "reclb.04"}, {20, "lb.07"}, {21, "lb.08"}, {22, "lb.09"},
	    {23, "lb.16"}, {30, "lb.23"},    {31, "lb.24"},    {32, ""},      {255, ""},
	};
	for (const auto& [Value, Expected] : Cases)
	{
		// EXPECT_STREQ tells a null pointer from an empty string, so a value without an identifier
		// has to give "". The loop below relies on that when it builds a std::string from the
		// result.
		EXPECT_STREQ(GetLeaderboardId(static_cast<ELeaderboards>(Value)), Expected) << Value;
	}
	// Every identifier names one leaderboard.
	std::set<std::string> Seen;
	int32 WithId = 0;
	for (int32 Value = 0; Value < 256; ++Value)
	{
		const std::string Id = GetLeaderboardId(static_cast<ELeaderboards>(Value));
		if (!Id.empty())
		{
			++WithId;
			// The insertion reports false when the identifier is already in the set, which exposes
			// two leaderboards sharing one.
			EXPECT_TRUE(Seen.insert(Id).second) << Id;
		}
	}
	// Values 1 to 5, 11 to 15, 16 to 19, 20 to 22 and 23 to 31 have identifiers: 5 + 5 + 4 + 3 + 9
	// = 26. Adding a leaderboard changes this total.
	EXPECT_EQ(WithId, 26);
}

TEST(DatabaseIdentifiers, SettingsKeyNames)
{
	// 24 is a gap between two named settings, while 26 and -1 lie just outside the list; each
	// gives an empty name.
	const std::pair<int32, const char*> Cases[] = {
	    {0, "MasterVolume"},
	    {6, "Language"},
	    {23, "NotificationPermissionPopupDate"},
	    {24, ""},
	    {25, "VAVDilemmasEnabled"},
	    {26, ""},
	    {-1, ""},
	};
	for (const auto& [Value, Expected] : Cases)
	{
		EXPECT_STREQ(ESettingsKeysToString(Value), Expected) << Value;
	}
}
