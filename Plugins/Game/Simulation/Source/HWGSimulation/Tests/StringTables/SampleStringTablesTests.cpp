// The sample content's string tables cover every text of the sample game database.

#include "GameDB/DatabaseAccess.h"
#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameDB/GameDBTexts.h"
#include "Internationalization/StringTable.h"
#include "StringTables/StringTableLists.h"

#include <gtest/gtest.h>

#include <memory>

TEST(SampleStringTables, EveryDatabaseTextOfTheSampleHasAnEntry)
{
	// The registry is process-wide and the first table of an id wins, so tables left by another
	// test would hide the sample's own.
	FStringTableRegistry::Get().UnregisterAll();
	const FStringTableListReport Report = RegisterStringTableLists(FString(TREKWOOD_SOURCE_DIR) + "/Content/");
	// The streamed message is evaluated only when the check fails, so front() is not called on an
	// empty list.
	EXPECT_TRUE(Report.Problems.empty()) << *Report.Problems.front();
	ASSERT_TRUE(FStringTableRegistry::Get().IsRegistered(DatabaseStringTableId));
	ASSERT_TRUE(FStringTableRegistry::Get().IsRegistered(StepTrackerStringTableId));

	auto Db = std::make_unique<GameDB>();
	ASSERT_TRUE(FGameDBTestDocument().Load(*Db));
	const FString& Missing = FStringTableRegistry::GetMissingEntryText();
	int32 Texts = 0;
	int32 FromStepTracker = 0;
	ForEachGameDBText(*Db,
	                  [&](const FGameDBTextColumn& Column, uint32 Row, const std::string& Key)
	                  {
		                  ++Texts;
		                  const FText Text = GetDatabaseText(FString(Key));
		                  // A key without an entry yields the registry's missing-entry text, so
		                  // comparing with that text finds the gap.
		                  EXPECT_FALSE(Text.ToString().Equals(Missing, ESearchCase::CaseSensitive))
		                      << Column.Table << "." << Column.Column << " row " << Row << ": \"" << Key << '"';
		                  FName TableId;
		                  FString TextKey;
		                  Text.GetTableIdAndKey(TableId, TextKey);
		                  // Counts the texts that were resolved from the step tracker's table
		                  // rather than another one.
		                  FromStepTracker += TableId == FName(StepTrackerStringTableId) ? 1 : 0;
	                  });
	// Without these two checks the test would pass if the walk visited no text, or none from the
	// step tracker's table.
	EXPECT_GT(Texts, 0);
	EXPECT_GT(FromStepTracker, 0);
	// Covers the EStats values 0 to 11; a stat added after them needs a higher bound here.
	for (int32 Stat = 0; Stat < 12; ++Stat)
	{
		EXPECT_FALSE(UDatabaseAccess::GetStatsText(static_cast<EStats>(Stat))
		                 .ToString()
		                 .Equals(Missing, ESearchCase::CaseSensitive))
		    << EStatsToString(Stat);
	}
	// Leaves no sample tables behind for tests that run later in the same process.
	FStringTableRegistry::Get().UnregisterAll();
}
