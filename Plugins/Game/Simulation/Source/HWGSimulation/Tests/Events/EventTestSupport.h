#pragma once

// What the event tests share: the sample game database loaded once, and loading one script text in one call.

#include "Events/EventDatabase.h"
#include "Events/EventLoadContext.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDB.h"

#include <memory>
#include <string>
#include <vector>

class FGameDBTestDocument;

/** The sample database, Content/DB/GameDB.json, loaded on first use. */
const GameDB& SampleGameDB();

/** A database loaded from a changed sample; fails the calling test when it does not load. */
std::unique_ptr<GameDB> LoadTestGameDB(const FGameDBTestDocument& Document);

struct FScriptLoad
{
	bool bLoaded = false;
	std::string Error;
	std::vector<std::string> Warnings;
	std::vector<std::string> NodeKeys;
	uint32 FirstCode = 0; // where the script's code begins
};

FScriptLoad LoadScript(FEventDatabase& Database, const std::string& Json, uint32 EventId = 0,
                       const GameDB& Db = SampleGameDB());

/** The function code words from Begin to the end. */
std::vector<uint32> CodeFrom(const FEventDatabase& Database, uint32 Begin);

/** A loader context over a database of its own and the sample database, for calling one reader. */
struct FTestLoadContext
{
	std::string Error;
	FEventDatabase Database;
	FEventLoadContext Context;

	explicit FTestLoadContext(const GameDB& Db = SampleGameDB())
	{
		Context.ErrorText = &Error;
		Context.Database = &Database;
		Context.Db = &Db;
	}
	FTestLoadContext(const FTestLoadContext&) = delete;
	FTestLoadContext& operator=(const FTestLoadContext&) = delete;
};

/** The row of a sample script key (GeneratedEventScripts). */
uint32 ScriptRow(const std::string& Key, const GameDB& Db = SampleGameDB());
