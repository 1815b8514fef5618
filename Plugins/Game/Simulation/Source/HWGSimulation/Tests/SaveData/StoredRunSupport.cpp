/*
 * Checks that a scenario's script is in the event database before generating a run of it, and cuts
 * one run out of a save text by printing its key and value anew.
 */
#include "StoredRunSupport.h"

#include "GameDB/GameDB.h"
#include "SaveData/SaveDataJson.h"

#include <gtest/gtest.h>

FGeneratedSave MakeStoredRun(const GameDB& Db, const FEventDatabase& Events, uint32 Seed, uint32 Scenario)
{
	const uint64 Script = Events.FindEventIndex(uint32(Db.Scenarios[Scenario].Event));
	EXPECT_LT(Script, Events.Events.size()) << Db.Scenarios[Scenario].Name;
	return GenerateStoredRun(Db, Events, Seed, Scenario);
}

std::string StoredRunText(const std::string& Text, const std::string& Slot)
{
	FSaveJsonDocument Document;
	EXPECT_TRUE(ParseSaveJson(Text, Document));
	// HasMember guards each lookup, since rapidjson's operator[] asserts on a missing name.
	if (!Document.IsObject() || !Document.HasMember("VovovIza") || !Document["VovovIza"].IsObject() ||
	    !Document["VovovIza"].HasMember(Slot.c_str()))
	{
		return {};
	}
	std::string Out;
	EXPECT_TRUE(JsonValueToString(FSaveJsonValue(rapidjson::StringRef(Slot.c_str())), Out));
	Out += ": ";
	EXPECT_TRUE(JsonValueToString(Document["VovovIza"][Slot.c_str()], Out));
	return Out;
}
