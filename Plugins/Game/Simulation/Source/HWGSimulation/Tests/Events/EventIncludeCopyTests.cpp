// An include spliced in again is copied from earlier reads of it: the database must be the one reading every splice
// gives, record for record, in whatever context each event sets.

#include "EngineTestSupport.h"
#include "Events/EventTestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>

namespace
{
	std::string SampleScript(const std::string& Name)
	{
		return ReadTextFile(FString(TREKWOOD_SOURCE_DIR "/Content/Events/") + Name.c_str() + ".json");
	}

	std::string Json(const rapidjson::Value& Value)
	{
		rapidjson::StringBuffer Buffer;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
		Value.Accept(Writer);
		return Buffer.GetString();
	}

	rapidjson::Document Parse(const std::string& Text)
	{
		rapidjson::Document Document;
		Document.Parse(Text.c_str());
		EXPECT_TRUE(Document.IsObject()) << Text;
		return Document;
	}

	struct FLoads
	{
		FEventDatabase Database;
		std::vector<FScriptLoad> Scripts;
		uint32 Copies = 0;
	};

	// Loads the scripts in turn into one database, as start-up does, the includes copied or read every time.
	void LoadAll(FLoads& Out, const std::map<std::string, std::string>& Includes,
	             const std::vector<std::string>& Scripts, bool bCopy)
	{
		for (const auto& [Key, Text] : Includes)
		{
			Out.Database.IncludeTexts[ScriptRow(Key)] = Text;
		}
		for (const std::string& Script : Scripts)
		{
			FScriptLoad& Load = Out.Scripts.emplace_back();
			FEventLoadOptions Options;
			Options.Warnings = &Load.Warnings;
			Options.NodeKeys = &Load.NodeKeys;
			Options.bCopyIncludes = bCopy;
			Options.CopiedIncludes = &Out.Copies;
			Load.bLoaded = LoadEventDefinitionFromJson(Out.Database, ScriptRow("A"), Script.c_str(), SampleGameDB(),
			                                           Load.Error, Options);
		}
	}

	void ExpectSameLoads(const FLoads& Copied, const FLoads& Read)
	{
		ASSERT_EQ(Copied.Scripts.size(), Read.Scripts.size());
		for (size_t At = 0; At < Read.Scripts.size(); ++At)
		{
			EXPECT_EQ(Copied.Scripts[At].bLoaded, Read.Scripts[At].bLoaded) << "script " << At;
			EXPECT_EQ(Copied.Scripts[At].Error, Read.Scripts[At].Error) << "script " << At;
			EXPECT_EQ(Copied.Scripts[At].Warnings, Read.Scripts[At].Warnings) << "script " << At;
			EXPECT_EQ(Copied.Scripts[At].NodeKeys, Read.Scripts[At].NodeKeys) << "script " << At;
		}
		EXPECT_EQ(EventDatabaseDifference(Copied.Database, Read.Database), "");
		EXPECT_EQ(Read.Copies, 0u);
	}
} // namespace

// The two large samples, every node type among them, spliced in as includes (their nodes and start node) by events
// whose locals change: an extra local in front gives every local another id, so the same include compiles to other
// code there. Menu options, switch cases and inventory changes all come from the one include, so they move alike.
TEST(EventIncludeCopy, CopiesGiveTheDatabaseReadingGives)
{
	std::map<std::string, std::string> Includes = {
	    {"Include/WaysideRest", SampleScript("Include/WaysideRest")},
	    {"Include/CampfireSong", SampleScript("Include/CampfireSong")},
	};
	rapidjson::Document Locals(rapidjson::kObjectType);
	rapidjson::Document Extra(rapidjson::kObjectType);
	Extra.AddMember("Extra", 1, Extra.GetAllocator());
	for (const char* Name : {"LanternFork", "TamarackBend"})
	{
		const rapidjson::Document Script = Parse(SampleScript(Name));
		rapidjson::Document Include(rapidjson::kObjectType);
		Include.AddMember("Nodes", rapidjson::Value(Script["Nodes"], Include.GetAllocator()), Include.GetAllocator());
		Include.AddMember("StartNode", rapidjson::Value(Script["StartNode"], Include.GetAllocator()),
		                  Include.GetAllocator());
		Includes[Name] = Json(Include);
		for (const auto& Local : Script["Locals"].GetObject())
		{
			if (!Locals.HasMember(Local.name))
			{
				Locals.AddMember(rapidjson::Value(Local.name, Locals.GetAllocator()),
				                 rapidjson::Value(Local.value, Locals.GetAllocator()), Locals.GetAllocator());
				Extra.AddMember(rapidjson::Value(Local.name, Extra.GetAllocator()),
				                rapidjson::Value(Local.value, Extra.GetAllocator()), Extra.GetAllocator());
			}
		}
	}
	const std::string Nodes = R"("Nodes": {
		"IncludeEvent#a": {"Event": "LanternFork", "Next": "IncludeEvent#b"},
		"IncludeEvent#b": {"Event": "TamarackBend", "Next": "IncludeEvent#c"},
		"IncludeEvent#c": {"Event": "LanternFork", "Next": "IncludeEvent#d"},
		"IncludeEvent#d": {"Event": "TamarackBend", "Next": "DisplayBlankPage"},
		"DisplayBlankPage": {}}, "StartNode": "IncludeEvent#a")";
	const std::string Plain = R"({"Quest": "LostMare", "Locals": )" + Json(Locals) + ", " + Nodes + "}";
	const std::string Shifted = R"({"Quest": "LostMare", "Locals": )" + Json(Extra) + ", " + Nodes + "}";
	// WrenCrossing between copies writes menu options, texts and code of its own, so that the pools no longer move
	// alike.
	const std::vector<std::string> Scripts = {Plain,   Plain, SampleScript("WrenCrossing"), Plain, Shifted,
	                                          Shifted, Plain};

	FLoads Copied;
	FLoads Read;
	LoadAll(Copied, Includes, Scripts, true);
	LoadAll(Read, Includes, Scripts, false);
	for (const FScriptLoad& Load : Read.Scripts)
	{
		ASSERT_TRUE(Load.bLoaded) << Load.Error;
	}
	ExpectSameLoads(Copied, Read);
	// Each script splices ten includes: the two samples twice, and in each LanternFork copy WaysideRest and
	// CampfireSong, and CampfireSong again in WaysideRest. Two reads in a context teach a copy: where the context
	// is new (the first script and every change of locals) only the last two CampfireSong splices are copies,
	// elsewhere all ten.
	EXPECT_EQ(Copied.Copies, 2u + 10u + 0u + 10u + 2u + 10u + 2u);

	// The comparison sees a word moved wrong, whether a link or a payload field.
	FEventDatabase Changed = Read.Database;
	Changed.Nodes.back().Next += 1;
	EXPECT_EQ(EventDatabaseDifference(Changed, Read.Database), "node " + std::to_string(Changed.Nodes.size() - 1));
	Changed = Read.Database;
	Changed.Nodes[1].Payload[0] += 1;
	EXPECT_EQ(EventDatabaseDifference(Read.Database, Changed), "node 1");
}

// A read that warns or leaves a message in the error text (bad control flags do both) is read again at every splice,
// so that each splice tells it.
TEST(EventIncludeCopy, IncludesThatWarnAreReadEveryTime)
{
	const std::pair<const char*, uint32> Cases[] = {
	    {R"({"Nodes": {"AddXP": {"Value": true, "Next": "Return"}, "Return": {}}, "StartNode": "AddXP"})", 2},
	    {R"({"Nodes": {"AddTime": {"Value": 1, "ControlFlags": ["Bogus"]}}, "StartNode": "AddTime"})", 2},
	};
	for (const auto& [Include, WarningsPerScript] : Cases)
	{
		const std::string Script = R"({"Nodes": {
			"IncludeEvent#a": {"Event": "Include/CampfireSong", "Next": "IncludeEvent#b"},
			"IncludeEvent#b": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent#a"})";
		FLoads Copied;
		FLoads Read;
		const std::vector<std::string> Scripts(4, Script);
		LoadAll(Copied, {{"Include/CampfireSong", Include}}, Scripts, true);
		LoadAll(Read, {{"Include/CampfireSong", Include}}, Scripts, false);
		ExpectSameLoads(Copied, Read);
		EXPECT_EQ(Copied.Copies, 0u) << Include;
		for (const FScriptLoad& Load : Copied.Scripts)
		{
			EXPECT_TRUE(Load.bLoaded) << Load.Error;
			EXPECT_EQ(Load.Warnings.size(), WarningsPerScript) << Include;
		}
	}
}
