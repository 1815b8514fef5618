/*
 * Builds the databases and loads the scripts that the event tests work on. A failed database load
 * or row lookup is recorded as a non-fatal test failure and the caller still gets a value back,
 * while a failed script load is reported only in the returned record.
 */
#include "Events/EventTestSupport.h"

#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <memory>

const GameDB& SampleGameDB()
{
	static const std::unique_ptr<GameDB> Db = LoadTestGameDB(FGameDBTestDocument());
	return *Db;
}

std::unique_ptr<GameDB> LoadTestGameDB(const FGameDBTestDocument& Document)
{
	auto Db = std::make_unique<GameDB>();
	FGameDBLoadDiagnostics Why;
	EXPECT_TRUE(Document.Load(*Db, &Why)) << Why.Describe();
	return Db;
}

FScriptLoad LoadScript(FEventDatabase& Database, const std::string& Json, uint32 EventId, const GameDB& Db)
{
	FScriptLoad Load;
	// Taken before the load, because loading appends code: with 40 words already present this is
	// 40, which CodeFrom can take as its Begin.
	Load.FirstCode = static_cast<uint32>(Database.FunctionCode.size());
	FEventLoadOptions Options;
	Options.Warnings = &Load.Warnings;
	Options.NodeKeys = &Load.NodeKeys;
	Load.bLoaded = LoadEventDefinitionFromJson(Database, EventId, Json.c_str(), Db, Load.Error, Options);
	return Load;
}

std::vector<uint32> CodeFrom(const FEventDatabase& Database, uint32 Begin)
{
	return {Database.FunctionCode.begin() + Begin, Database.FunctionCode.end()};
}

uint32 ScriptRow(const std::string& Key, const GameDB& Db)
{
	uint32 Row = 0;
	EXPECT_TRUE(FindGeneratedEventScriptsRowIndex(Db, Key.c_str(), Row)) << Key;
	return Row;
}
