/*
 * Wraps the save writer and reader so that tests work with std::string, and builds the shared
 * empty event database and the weekly game database once, on first use. Writing and reading both
 * take SaveTestEvents of the same game database, so a run's events are looked up alike in both
 * directions.
 */
#include "SaveDataTestSupport.h"

#include "GameDB/GameDB.h"
#include "../LiveContent/LiveContentFixture.h"

#include <gtest/gtest.h>

#include <memory>

const FEventDatabase& EmptyEvents()
{
	static const FEventDatabase Events;
	return Events;
}

std::string NullSlot(const GameDB& Db)
{
	return Db.Scenarios[uint32(Db.GlobalNulls.Scenario)].Name;
}

std::string WriteSave(const GameDB& Db, const FGeneratedSave& Save, const std::string& OtherRuns)
{
	FString Out;
	EXPECT_TRUE(WriteSaveDataJson(Db, SaveTestEvents(Db), *Save.Run, Save.Profile, Save.Visuals, FString(OtherRuns), Out));
	return Out.ToStdString();
}

FSaveReadBack ReadSave(const GameDB& Db, const std::string& Text, const std::string& Slot, int32 Flags,
                       const std::string& OtherRunsBefore)
{
	// The clock is fixed at 1 January 2026, so results do not depend on the day the tests run.
	return ReadSaveDataOutcome(FString(Text), Slot, Db, SaveTestEvents(Db), FDateTime(2026, 1, 1), Flags,
	                           FString(OtherRunsBefore));
}

void AddWeeklySlotScenario(FGameDBTestDocument& Document)
{
	CopyRow(Document, "Scenarios", "Weekly");
	Document.SetColumn("GlobalWeeklyChallenges", nullptr, "WeeklyChallengeScenario", R"("Weekly")");
}

const GameDB& WeeklySaveDb()
{
	static const std::unique_ptr<GameDB> Db = []
	{
		FGameDBTestDocument Document = MakeLiveContentFixture();
		AddWeeklySlotScenario(Document);
		auto Loaded = std::make_unique<GameDB>();
		FGameDBLoadDiagnostics Why;
		EXPECT_TRUE(Document.Load(*Loaded, &Why)) << Why.Describe();
		return Loaded;
	}();
	return *Db;
}
