#include "SaveDataTestSupport.h"

#include "GameDB/GameDB.h"

#include <gtest/gtest.h>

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
	return ReadSaveDataOutcome(FString(Text), Slot, Db, SaveTestEvents(Db), FDateTime(2026, 1, 1), Flags,
	                           FString(OtherRunsBefore));
}
