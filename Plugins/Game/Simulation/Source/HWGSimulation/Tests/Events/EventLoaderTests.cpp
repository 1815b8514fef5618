// Loading one event script: its members, its node graph, the include scripts spliced into it, and every failure
// with its full message text.

#include "Events/EventLoadContext.h"
#include "Events/EventTestSupport.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"

#include <gtest/gtest.h>

namespace
{
	// Include texts are stored under the row of their script key, so this turns a short name into
	// that row: "CampfireSong" looks up "Include/CampfireSong", the same full key the scripts
	// write in "Event".
	uint32 IncludeRow(const char* Key)
	{
		return ScriptRow(std::string("Include/") + Key);
	}
} // namespace

TEST(EventLoader, AnEmptyScriptHasEveryDefault)
{
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, "{}", 3);
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	ASSERT_EQ(Database.Events.size(), 1u);
	const FEventDefinition& Event = Database.Events[0];
	const GameDB& Db = SampleGameDB();
	// The id is the script row passed to the load, here 3, and not the event's place in
	// Database.Events, which is 0.
	EXPECT_EQ(Event.Id, 3u);
	EXPECT_EQ(Event.Quest, static_cast<uint32>(Db.GlobalNulls.Quest));
	EXPECT_EQ(Event.Style, static_cast<uint32>(Db.GlobalDefaults.EventStyle));
	EXPECT_EQ(Event.TriggerCondition, 2u);
	EXPECT_EQ(Event.IsImportantTalk, 0u);
	EXPECT_TRUE(Event.AllowItemUsage);
	EXPECT_EQ(Event.StartNode, 0u);
	EXPECT_EQ(Event.Specialization, 0u);
	// The one node is the slot the pool holds before the graph's first node. Since it is index 0,
	// a StartNode or Next of 0 can mean no node, and the first node of a fresh database gets index
	// 1.
	EXPECT_EQ(Database.Nodes.size(), 1u);
	EXPECT_EQ(Database.FunctionCode.size(), 4u);
}

TEST(EventLoader, MembersFillTheDefinition)
{
	// Tags whose rows are 7, 3 and 7 come out sorted with the repeat kept.
	FGameDBTestDocument Document;
	// A row's index is its position in the table, so A is 0, B is 1 and each T name carries its
	// own row number. The filler rows are there so that T3 and T7 land on 3 and 7.
	Document.SetTable("EventTags", R"({"A": {}, "B": {}, "T2": {}, "T3": {}, "T4": {}, "T5": {}, "T6": {}, "T7": {}})");
	const std::unique_ptr<GameDB> Db = LoadTestGameDB(Document);
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, R"({"Quest": "LostMare", "Title": "EVT_T", "Style": "B",
		"VisualScriptName": "VS_T", "Tags": ["T7", "T3", "T7"], "AllowItemUsage": "no",
		"NoUseItems": ["B", "A", "B"], "ScenarioTypeWhitelist": ["B", "A"],
		"ChallengeInfo": {}})",
	                                    0, *Db);
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	const FEventDefinition& Event = Database.Events.at(0);
	EXPECT_EQ(Event.Quest, 2u);
	EXPECT_EQ(Database.Strings.at(Event.Title), "EVT_T");
	EXPECT_EQ(Database.Strings.at(Event.VisualScriptName), "VS_T");
	EXPECT_EQ(Event.Style, 1u);
	EXPECT_EQ(Event.Tags, (std::vector<uint32>{3, 7, 7}));
	EXPECT_TRUE(Event.AllowItemUsage); // a string counts as absent
	// Unlike the tags, this list keeps the written order as well as the repeat: B, A, B gives 1,
	// 0, 1. Sorting it would break this check.
	EXPECT_EQ(Event.NoUseItems, (std::vector<uint32>{1, 0, 1}));
	EXPECT_EQ(Event.ScenarioTypeWhitelist, (std::unordered_set<uint32>{0, 1}));
	// Specialization tells which info object the script has: 0 for none, 1 for "ChallengeInfo" and
	// 2 for "ScenarioInfo". An empty object is enough to select it, and its absent
	// "UpdateStatusEntry" leaves the node index at 0.
	EXPECT_EQ(Event.Specialization, 1u);
	EXPECT_EQ(Event.ChallengeUpdateStatusEntry, 0u);

	// Without item use, "NoUseItems" is not looked at.
	const FScriptLoad NoItems = LoadScript(Database, R"({"AllowItemUsage": false, "NoUseItems": 3})");
	// The value 3 would fail with "Expected array" if item use were allowed, so loading at all
	// proves the member was skipped. The second load appends to the same database, hence event 1
	// below.
	ASSERT_TRUE(NoItems.bLoaded) << NoItems.Error;
	EXPECT_FALSE(Database.Events.at(1).AllowItemUsage);
}

TEST(EventLoader, NodesTakeThePoolIndexesTheirKeysWereGiven)
{
	FEventDatabase Database;
	// Ten slots already in the pool stand for earlier content. The three keys must then get 10, 11
	// and 12 in written order, and links must hold these pool indexes, not positions within the
	// script.
	Database.Nodes.resize(10);
	const FScriptLoad Load = LoadScript(Database, R"({"Nodes": {
		"DisplayBlankPage#a": {"Next": "Return#c", "Type": "Ignored"},
		"StartQuest": {"Next": "DisplayBlankPage#a"},
		"Return#c": {"Next": "StartQuest"}},
		"StartNode": "Return#c", "ScenarioInfo": {"UpdateStatusEntry": "StartQuest"}})");
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	ASSERT_EQ(Database.Nodes.size(), 13u);
	// The type comes from the key alone; the node's "Type" member is ignored and does not fail the
	// load.
	EXPECT_EQ(Database.Nodes[10].GetType(), EEventNodeType::DisplayBlankPage);
	// This link points to a node written later, so indexes have to be known for all the keys
	// before any link can be resolved.
	EXPECT_EQ(Database.Nodes[10].Next, 12u);
	EXPECT_EQ(Database.Nodes[11].GetType(), EEventNodeType::StartQuest);
	EXPECT_EQ(Database.Nodes[11].Next, 10u);
	// A Return in the event's own graph returns nowhere, whatever its "Next" said.
	EXPECT_EQ(Database.Nodes[12].GetType(), EEventNodeType::Return);
	EXPECT_EQ(Database.Nodes[12].Next, 0u);
	const FEventDefinition& Event = Database.Events.at(0);
	EXPECT_EQ(Event.StartNode, 12u);
	EXPECT_EQ(Event.Specialization, 2u);
	EXPECT_EQ(Event.ScenarioUpdateStatusEntry, 11u);
	// Expected true for a graph that holds a StartQuest node.
	EXPECT_TRUE(Event.StartsQuest);
	// The keys are reported in pool order, so entry 0 belongs to node 10, entry 1 to node 11 and
	// entry 2 to node 12.
	EXPECT_EQ(Load.NodeKeys, (std::vector<std::string>{"DisplayBlankPage#a", "StartQuest", "Return#c"}));
}

TEST(EventLoader, LinksFindTheirNodeWhetherWrittenNextOrNot)
{
	// Links to the node written next, to an earlier one and to a later one; and a key given twice, which stands for
	// its last node even for the link from the node just before its first.
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, R"({"Nodes": {
		"DisplayBlankPage#a": {"Next": "DisplayBlankPage#b"},
		"DisplayBlankPage#b": {"Next": "DisplayBlankPage#d"},
		"DisplayBlankPage#c": {"Next": "DisplayBlankPage#a"},
		"DisplayBlankPage#d": {"Next": "DisplayBlankPage#c"}},
		"StartNode": "DisplayBlankPage#a"})");
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	// In written order a, b, c, d take indexes 1 to 4. The links cover each direction: a to the
	// next node, b past c to d, c back to a, and d back to the node just before it.
	EXPECT_EQ(Database.Nodes.at(1).Next, 2u);
	EXPECT_EQ(Database.Nodes.at(2).Next, 4u);
	EXPECT_EQ(Database.Nodes.at(3).Next, 1u);
	EXPECT_EQ(Database.Nodes.at(4).Next, 3u);

	FEventDatabase Repeated;
	const FScriptLoad RepeatedLoad = LoadScript(Repeated, R"({"Nodes": {
		"DisplayBlankPage#a": {"Next": "DisplayBlankPage#b"},
		"DisplayBlankPage#b": {},
		"DisplayBlankPage#b": {"Next": "DisplayBlankPage#a"}},
		"StartNode": "DisplayBlankPage#a"})");
	ASSERT_TRUE(RepeatedLoad.bLoaded) << RepeatedLoad.Error;
	// The two nodes with key b sit at 2 and 3. Index 2 is the one written right after a, so a
	// shortcut that assumes the following node without checking for a later repeat would give 2
	// here.
	EXPECT_EQ(Repeated.Nodes.at(1).Next, 3u);
	EXPECT_EQ(Repeated.Nodes.at(3).Next, 1u);
}

TEST(EventLoader, ARepeatedMemberIsReadFromItsFirstValue)
{
	// A member given twice counts once, by its first value, wherever the two stand: written in the readers' order,
	// read twice (its presence, then its value), or "Next" after the members or before them. Each case loads a
	// local "Meat" and a Return node to link to; the checked node is the first one, the second value would fail.
	struct FCase
	{
		const char* Node;
		uint32 Next; // pool index of the node's Next
	};
	// In each case with a repeat, the losing value names nothing that exists: "Nobody" is no
	// local, "Nowhere" is no node and no weather row. Reading it would fail the load instead of
	// quietly giving another result. The case without "Next" checks that an absent link stays 0.
	const FCase Cases[] = {
	    {R"("SetLocal": {"VariableName": "Meat", "VariableName": "Nobody", "Value": 1, "Next": "Return"})", 2},
	    {R"("SetLocal": {"VariableName": "Meat", "Value": 1, "Next": "Return", "Next": "Nowhere"})", 2},
	    {R"("SetLocal": {"Next": "Return", "VariableName": "Meat", "Value": 1, "Next": "Nowhere"})", 2},
	    {R"("SetLocal": {"VariableName": "Meat", "Next": "Return", "Value": 1, "Next": "Nowhere"})", 2},
	    {R"("SetLocal": {"VariableName": "Meat", "Value": 1})", 0},
	    {R"("HuntingMinigame": {"PrimaryAnimalType": "A", "PrimaryAnimalSpawnRate": "A",
	        "SecondaryAnimalSpawnRate": "B", "PartyMember": 1, "Weather": "B", "Weather": "Nowhere",
	        "MeatAquiredReturnVariable": "Meat", "PeltsAquiredReturnVariable": "Meat", "Next": "Return"})",
	     2},
	};
	for (const FCase& Case : Cases)
	{
		FEventDatabase Database;
		// The case's node is written first and takes index 1; the Return added after it takes 2,
		// which is the Next that the linked cases expect.
		const FScriptLoad Load = LoadScript(Database, std::string(R"({"Locals": {"Meat": 0}, "Nodes": {)") + Case.Node +
		                                                  R"(, "Return": {}}})");
		ASSERT_TRUE(Load.bLoaded) << Case.Node << "\n" << Load.Error;
		const FEventNode& Node = Database.Nodes.at(1);
		EXPECT_EQ(Node.Next, Case.Next) << Case.Node;
		if (Node.GetType() == EEventNodeType::SetLocal)
		{
			// "Meat" is the only local, so its index is 0.
			EXPECT_EQ(Node.Get<FSetLocalNode>().VariableName, 0u) << Case.Node;
		}
		else
		{
			const FHuntingMinigameNode Hunt = Node.Get<FHuntingMinigameNode>();
			// The expected row is looked up by name, so the check does not depend on where "B"
			// stands in the sample table.
			uint32 Weather = 0;
			ASSERT_TRUE(FindWeatherProfilesRowIndex(SampleGameDB(), "B", Weather));
			EXPECT_EQ(Hunt.bHasWeather, 1);
			EXPECT_EQ(Hunt.Weather, Weather);
		}
	}
}

TEST(EventLoader, ANulInAStringNamesNothingInTheScriptOrInAnInclude)
{
	// Keys with a "\u0000" name no row, whether the script itself or only an include it splices holds one; a text
	// is interned up to its NUL.
	const std::string BadInclude = R"({"Nodes": {"IncludeEvent#x": {"Event": "Include/WaysideRest\u0000"}}})";
	{
		FEventDatabase Database;
		Database.IncludeTexts[IncludeRow("CampfireSong")] = BadInclude;
		const FScriptLoad Load = LoadScript(
		    Database, R"({"Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent"})");
		EXPECT_FALSE(Load.bLoaded);
		// Messages run from the innermost cause outwards: the failed read, then the node inside
		// the include, then the include that holds it.
		EXPECT_EQ(Load.Error, "Node IncludeEvent failure to read Event name\nNodes read failure:IncludeEvent#x\n"
		                      "Include Event has node read error: Include/CampfireSong");
	}
	{
		FEventDatabase Database;
		// No text is supplied for WaysideRest, so a lookup that dropped the NUL would get further
		// and report the include as not supplied. The expected message shows that the name itself
		// was refused.
		const FScriptLoad Load =
		    LoadScript(Database, R"({"Nodes": {"IncludeEvent#x": {"Event": "Include/WaysideRest\u0000"}}})");
		EXPECT_FALSE(Load.bLoaded);
		EXPECT_EQ(Load.Error, "Node IncludeEvent failure to read Event name\nNodes read failure:IncludeEvent#x");
	}
	{
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, R"({"Title": "Ford\u0000ignored"})");
		ASSERT_TRUE(Load.bLoaded) << Load.Error;
		// Free text is treated differently from keys: the load succeeds and the part after the NUL
		// is lost.
		EXPECT_EQ(Database.Strings.at(Database.Events.at(0).Title), "Ford");
	}
}

TEST(EventLoader, NodeKeysNameTheirTypeBeforeTheFirstHash)
{
	// Only the text before the first hash picks the type. What follows may be empty or hold
	// further hashes, as in "DisplayBlankPage#a#b", and serves to tell nodes of one type apart.
	const std::pair<const char*, EEventNodeType> Loads[] = {
	    {"Return", EEventNodeType::Return},
	    {"Return#end", EEventNodeType::Return},
	    {"Return#", EEventNodeType::Return},
	    {"DisplayBlankPage#a#b", EEventNodeType::DisplayBlankPage},
	    {"DamageExposedSlots#12", EEventNodeType::DamageExposedSlots},
	};
	for (const auto& [Key, Type] : Loads)
	{
		FEventDatabase Database;
		// The member "X" belongs to none of these node types; it is there to show that unknown
		// members do not fail a node.
		const FScriptLoad Load = LoadScript(Database, std::string(R"({"Nodes": {")") + Key + R"(": {"X": 1}}})");
		ASSERT_TRUE(Load.bLoaded) << Key << ": " << Load.Error;
		EXPECT_EQ(Database.Nodes.at(1).GetType(), Type) << Key;
	}
	// The name must match exactly: these differ by case, are one letter short or long, or are
	// empty before the hash or altogether. The messages quote the whole key, hash part included.
	for (const char* Key : {"return#1", "Retur#1", "ReturnX#1", "#1", "", "DisplayBlankPageX"})
	{
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, std::string(R"({"Nodes": {")") + Key + R"(": {}}})");
		EXPECT_EQ(Load.Error, std::string("Invalid node type name:") + Key + "\nNode - Unable to get node type:" + Key +
		                          "\nNodes read failure:" + Key)
		    << Key;
	}
}

TEST(EventLoader, FailuresGiveTheirFullMessageText)
{
	// Each level adds its own line after the cause below it, so the texts read from the inside
	// out. Parse errors give the byte offset: the second script fails at 10, where the closing
	// brace stands in place of a value. Two cases pin scope and order: "TriggerCondition" does not
	// see a variable declared in "Locals", and a local can't use one written after it.
	const std::pair<const char*, const char*> Cases[] = {
	    {"{", "Json parse error in event database at 1"},
	    {R"({"Title": })", "Json parse error in event database at 10"},
	    {"[]", "Json root is not an object"},
	    {R"({"Quest": 1})", "Quest is not a string"},
	    {R"({"Quest": "Nope"})", "Couldn't find the Quest: Nope"},
	    {R"({"Title": 3})", "Title is not a string"},
	    {R"({"Style": 3})", "Style is not a string"},
	    {R"({"Style": "Nope"})", "Couldn't find the Style: Nope"},
	    {R"({"VisualScriptName": []})", "VisualScriptName is not a string"},
	    {R"({"Locals": {"X": 1}, "TriggerCondition": "$X"})",
	     "Unknown local variable: X\nFailure to function for TriggerCondition"},
	    {R"({"IsImportantTalk": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nFailure to function for IsImportantTalk"},
	    {R"({"Tags": "A"})", "Invalid \"Tags\" entry in Event definition: Expected array"},
	    {R"({"Tags": ["A", 1]})", "Invalid \"Tags\" entry item in Event definition: Expected string"},
	    {R"({"Tags": ["Nope"]})", "Unknown value for 'Tags' entry"},
	    {R"({"NoUseItems": 3})", "Invalid \"NoUseItems\" entry in Event definition: Expected array"},
	    {R"({"AllowItemUsage": true, "NoUseItems": [1]})",
	     "Invalid \"NoUseItems\" entry item in Event definition: Expected valid item string"},
	    {R"({"NoUseItems": ["Nope"]})",
	     "Invalid \"NoUseItems\" entry item in Event definition: Expected valid item string"},
	    {R"({"ScenarioTypeWhitelist": "A"})", "Expected a json array\nFailed to load \"ScenarioTypeWhitelist\""},
	    {R"({"ScenarioTypeWhitelist": ["Nope"]})",
	     "Couldn't find specified value in the DB\nFailed to load \"ScenarioTypeWhitelist\""},
	    {R"({"ScenarioTypeWhitelist": ["A", "A"]})",
	     "Duplicate value found when loading a set\nFailed to load \"ScenarioTypeWhitelist\""},
	    {R"({"Locals": []})", "Locals is not an object"},
	    {R"({"Locals": {"B": "$A", "A": 1}})", "Unknown local variable: A\nFailure to create local data for B"},
	    {R"({"Nodes": []})", "Nodes is not an object"},
	    {R"({"Nodes": {"Return": []}})", "Node Key is not string or value is not object\nNodes read failure:Return"},
	    {R"({"Nodes": {"Return": "x"}})", "Node Key is not string or value is not object\nNodes read failure:Return"},
	    {R"({"Nodes": {"Return": {"Next": 1}}})",
	     "Failed node link is not a string:Next\nNode - Error reading Next node\nNodes read failure:Return"},
	    {R"({"Nodes": {"Return": {"Next": "Other"}}})",
	     "Cannot find matching node for:Other\nNode - Error reading Next node\nNodes read failure:Return"},
	    {R"({"Nodes": {"SkillCheck#1": {}}})",
	     "Node SkillCheck couldn't find the field: StatToCheck\nNodes read failure:SkillCheck#1"},
	    {R"({"Nodes": {"IncludeEvent": {}}})", "IncludeEvent has no Event field\nNodes read failure:IncludeEvent"},
	    {R"({"Nodes": {"IncludeEvent": {"Event": 4}}})",
	     "Node IncludeEvent failure to read Event name\nNodes read failure:IncludeEvent"},
	    {R"({"Nodes": {"IncludeEvent": {"Event": "Nope"}}})",
	     "Node IncludeEvent failure to read Event name\nNodes read failure:IncludeEvent"},
	    {R"({"Nodes": {"IncludeEvent": {"Event": "A"}}})", "Include Event not supplied: A"},
	    {R"({"StartNode": "Nope"})", "Cannot find matching node for:Nope\nStart node read failure"},
	    {R"({"Nodes": {}, "StartNode": 5})", "Failed node link is not a string:StartNode\nStart node read failure"},
	    {R"({"ChallengeInfo": {}, "ScenarioInfo": {}})", "Multiple event specialization types defined"},
	    {R"({"ChallengeInfo": {"UpdateStatusEntry": "Nope"}})",
	     "Cannot find matching node for:Nope\nStart node read failure"},
	    {R"({"ScenarioInfo": {"UpdateStatusEntry": []}})",
	     "Failed node link is not a string:UpdateStatusEntry\nStart node read failure"},
	    {R"({"ChallengeInfo": 3})", "ChallengeInfo is not an object"},
	    {R"({"ScenarioInfo": ["UpdateStatusEntry"]})", "ScenarioInfo is not an object"},
	};
	for (const auto& [Script, Message] : Cases)
	{
		// A fresh database for each script makes the last check meaningful: a failed load must not
		// leave an event behind.
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Script);
		EXPECT_FALSE(Load.bLoaded) << Script;
		EXPECT_EQ(Load.Error, Message) << Script;
		EXPECT_TRUE(Database.Events.empty()) << Script;
	}
}

TEST(EventLoader, MessagesFollowTheCallersTextOnANewLine)
{
	FEventDatabase Database;
	// The loader appends to the caller's string instead of replacing it, so text already there
	// must survive in front.
	std::string Error = "earlier";
	EXPECT_FALSE(LoadEventDefinitionFromJson(Database, 0, R"({"Title": 1})", SampleGameDB(), Error));
	EXPECT_EQ(Error, "earlier\nTitle is not a string");
	// The parse and root messages go on the same line, as they always have.
	Error = "earlier";
	EXPECT_FALSE(LoadEventDefinitionFromJson(Database, 0, "[]", SampleGameDB(), Error));
	EXPECT_EQ(Error, "earlierJson root is not an object");
}

TEST(EventLoader, IncludesAreSplicedInAsCopiesOfTheirOwn)
{
	const GameDB& Db = SampleGameDB();
	FEventDatabase Database;
	Database.IncludeTexts[IncludeRow("CampfireSong")] =
	    R"({"Nodes": {"DisplayBlankPage#song": {"Next": "Return"}, "Return": {}}, "StartNode": "DisplayBlankPage#song"})";
	const FScriptLoad Load = LoadScript(Database, R"({"Nodes": {
		"IncludeEvent#one": {"Event": "Include/CampfireSong", "Next": "IncludeEvent#two"},
		"IncludeEvent#two": {"Event": "Include/CampfireSong", "Next": "DisplayBlankPage#after"},
		"DisplayBlankPage#after": {}}, "StartNode": "IncludeEvent#one"})",
	                                    0, Db);
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	const std::vector<FEventNode>& Nodes = Database.Nodes;
	// Eight is slot 0, the three nodes of the event, and two nodes for each of the two copies.
	ASSERT_EQ(Nodes.size(), 8u);
	// The event's own nodes 1-3, then one copy of the include for each IncludeEvent node: 4-5 and 6-7.
	EXPECT_EQ(Nodes[1].Next, 4u);
	EXPECT_EQ(Nodes[5].GetType(), EEventNodeType::Return);
	// A Return inside a copy is linked to the Next of the node that included it. The whole path is
	// 1, 4, 5, 2, 6, 7, 3: into the first copy, back to the second IncludeEvent, through its copy,
	// and on to the last node. Sharing one copy would leave a single Return with two places to go.
	EXPECT_EQ(Nodes[5].Next, 2u);
	EXPECT_EQ(Nodes[2].Next, 6u);
	EXPECT_EQ(Nodes[4].Next, 5u);
	EXPECT_EQ(Nodes[6].Next, 7u);
	EXPECT_EQ(Nodes[7].Next, 3u);
	// Splicing changes where the node leads, but it still holds the row of its include script.
	EXPECT_EQ(Nodes[1].Get<FIncludeEventNode>().Event, IncludeRow("CampfireSong"));
	EXPECT_EQ(Load.NodeKeys, (std::vector<std::string>{"IncludeEvent#one", "IncludeEvent#two", "DisplayBlankPage#after",
	                                                   "DisplayBlankPage#song", "Return", "DisplayBlankPage#song",
	                                                   "Return"}));
}

TEST(EventLoader, NestedIncludesReturnThroughEachLevel)
{
	FEventDatabase Database;
	// "$Nope" names no variable and would fail an event that read it, so the load succeeding shows
	// that an include's locals are skipped.
	Database.IncludeTexts[IncludeRow("WaysideRest")] = R"({"Quest": "A", "Locals": {"Ignored": "$Nope"},
		"Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong", "Next": "Return"}, "Return": {}},
		"StartNode": "IncludeEvent"})";
	// No StartNode: the including node goes straight on, and the copy is stored but never reached.
	Database.IncludeTexts[IncludeRow("CampfireSong")] = R"({"Nodes": {"Return#end": {"Next": "Return#end"}}})";
	const FScriptLoad Load = LoadScript(Database, R"({"Nodes": {
		"IncludeEvent": {"Event": "Include/WaysideRest", "Next": "StartQuest"}, "StartQuest": {}},
		"StartNode": "IncludeEvent"})");
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	const std::vector<FEventNode>& Nodes = Database.Nodes;
	// Slot 0, the event's nodes at 1 and 2, WaysideRest's at 3 and 4, and CampfireSong's single
	// Return at 5.
	ASSERT_EQ(Nodes.size(), 6u);
	EXPECT_EQ(Nodes[1].Next, 3u); // into the include's start node
	EXPECT_EQ(Nodes[3].Next, 4u); // the nested include has no StartNode: on to its Next
	EXPECT_EQ(Nodes[4].Next, 2u); // the include's Return: to what followed the outer include
	EXPECT_EQ(Nodes[5].Next, 4u); // the nested copy's Return: to what followed the nested include
	// The include's own Quest and Locals are not read.
	EXPECT_EQ(Database.Events.at(0).Quest, static_cast<uint32>(SampleGameDB().GlobalNulls.Quest));
}

TEST(EventLoader, IncludeFailuresNameTheInclude)
{
	// Links in an include are resolved among its own nodes only: the including script does have a
	// node "IncludeEvent", yet the include's "StartNode" of that name is not found. Parse and root
	// errors carry no line with the include's name.
	const std::pair<const char*, const char*> Cases[] = {
	    {"{", "Json parse error in event include at 1"},
	    {"[1]", "Json root is not an object"},
	    {R"({"Nodes": {"Bogus": {}}})",
	     "Invalid node type name:Bogus\nNode - Unable to get node type:Bogus\nNodes read failure:Bogus\n"
	     "Include Event has node read error: Include/CampfireSong"},
	    {R"({"StartNode": "IncludeEvent"})",
	     "Cannot find matching node for:IncludeEvent\nStart node read failure\n"
	     "Include Event has node read error: Include/CampfireSong"},
	    {R"({"Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent"})",
	     "Include Event includes itself: Include/CampfireSong (A > Include/CampfireSong > Include/CampfireSong)"},
	};
	for (const auto& [Include, Message] : Cases)
	{
		FEventDatabase Database;
		Database.IncludeTexts[IncludeRow("CampfireSong")] = Include;
		// Loading as row "A" gives the event a name, which heads the chain in the cycle message.
		const FScriptLoad Load = LoadScript(
		    Database, R"({"Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent"})",
		    ScriptRow("A"));
		EXPECT_FALSE(Load.bLoaded) << Include;
		EXPECT_EQ(Load.Error, Message) << Include;
	}
}

TEST(EventLoader, IncludeCyclesFailAtOnceWhileRepeatsLoad)
{
	const uint32 Song = IncludeRow("CampfireSong");
	const uint32 Rest = IncludeRow("WaysideRest");
	const std::string IncludesRest =
	    R"({"Nodes": {"IncludeEvent": {"Event": "Include/WaysideRest"}}, "StartNode": "IncludeEvent"})";
	const std::string IncludesSong =
	    R"({"Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent"})";

	// Through another include.
	FEventDatabase Database;
	Database.IncludeTexts[Song] = IncludesRest;
	Database.IncludeTexts[Rest] = IncludesSong;
	// The chain starts with the event itself and ends with the include that closes the loop, so
	// both scripts in the cycle can be read from the message.
	const FScriptLoad Cycle = LoadScript(Database, IncludesSong, ScriptRow("A"));
	EXPECT_FALSE(Cycle.bLoaded);
	EXPECT_EQ(Cycle.Error, "Include Event includes itself: Include/CampfireSong "
	                       "(A > Include/CampfireSong > Include/WaysideRest > Include/CampfireSong)");

	// An include script loaded as an event of its own that includes itself.
	const FScriptLoad Self = LoadScript(Database, IncludesSong, Song);
	EXPECT_EQ(Self.Error, "Include Event includes itself: Include/CampfireSong "
	                      "(Include/CampfireSong > Include/CampfireSong)");

	// The same include twice, at two depths, is no cycle.
	FEventDatabase Twice;
	Twice.IncludeTexts[Song] = R"({"Nodes": {"Return": {}}, "StartNode": "Return"})";
	Twice.IncludeTexts[Rest] = IncludesSong;
	// CampfireSong is reached once through WaysideRest and once directly. Only the scripts on the
	// current chain count for a cycle; remembering every include ever seen would wrongly refuse
	// this script.
	const FScriptLoad Repeats = LoadScript(Twice, R"({"Nodes": {
		"IncludeEvent#a": {"Event": "Include/WaysideRest", "Next": "IncludeEvent#b"},
		"IncludeEvent#b": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent#a"})",
	                                       ScriptRow("A"));
	EXPECT_TRUE(Repeats.bLoaded) << Repeats.Error;
}

// Includes within includes multiply; past the bound on the nodes (or code words) they add to one event the script
// fails, naming the bound and the include, and a long message is cut with its length given.
TEST(EventLoader, IncludesThatMultiplyPastTheBoundFailTheScript)
{
	// Builds a script of Count nodes that share one body and differ by number: "Return", 2 and
	// "{}" give the keys "Return#0" and "Return#1", each with an empty object.
	const auto Fanned = [](const char* Prefix, int32 Count, const char* Node)
	{
		std::string Text = "{\"Nodes\": {";
		for (int32 At = 0; At < Count; ++At)
		{
			Text += (At ? ", \"" : "\"") + std::string(Prefix) + "#" + std::to_string(At) + "\": " + Node;
		}
		return Text + "}}";
	};
	const std::string Main = R"({"Nodes": {"IncludeEvent": {"Event": "Include/WaysideRest"}}, "StartNode": "IncludeEvent"})";
	struct FCase
	{
		int32 Fan; // Rest splices Song this many times, and Song holds this many nodes
		bool bLoads;
	};
	// A fan of 200 adds 200 + 200 * 200 = 40200 nodes, under the bound of 65536; 300 would add 300
	// + 300 * 300 = 90300 and passes it.
	for (const FCase Case : {FCase{200, true}, FCase{300, false}})
	{
		FEventDatabase Database;
		Database.IncludeTexts[IncludeRow("CampfireSong")] = Fanned("Return", Case.Fan, "{}");
		Database.IncludeTexts[IncludeRow("WaysideRest")] =
		    Fanned("IncludeEvent", Case.Fan, R"({"Event": "Include/CampfireSong"})");
		const size_t Before = Database.Nodes.size();
		const FScriptLoad Load = LoadScript(Database, Main, ScriptRow("A"));
		EXPECT_EQ(Load.bLoaded, Case.bLoads) << Case.Fan;
		if (Case.bLoads)
		{
			// The leading 1 is the main script's IncludeEvent. Then come Fan nodes from
			// WaysideRest and Fan copies of CampfireSong with Fan nodes each.
			EXPECT_EQ(Database.Nodes.size() - Before, size_t(1 + Case.Fan + Case.Fan * Case.Fan)) << Load.Error;
			continue;
		}
		// Finding the text at position 0 makes this a prefix test, since the include chain follows
		// the bracket.
		EXPECT_EQ(Load.Error.rfind("Include Event expansion passes 65536 nodes or 1048576 function code words, at "
		                           "Include/CampfireSong (",
		                           0),
		          0u)
		    << Load.Error;
		// Expansion has to stop near the bound and not merely report it afterwards. The slack is
		// 600 nodes for this fan, far below the 90301 that a full expansion would add.
		EXPECT_LE(Database.Nodes.size(), size_t(MaxEventIncludeNodes + 2 * Case.Fan));
	}

	FEventDatabase Database;
	const FScriptLoad Long = LoadScript(Database, R"({"StartNode": ")" + std::string(70000, 'x') + "\"}");
	// The cut applies to the one message: its fixed text is 30 bytes, so 482 of the 70000 letters
	// fit in 512, and the length given is 30 + 70000. The caller's line is added after the cut and
	// stays whole.
	EXPECT_EQ(Long.Error, "Cannot find matching node for:" + std::string(512 - 30, 'x') +
	                          "... (70030 bytes)\nStart node read failure");
}

TEST(EventLoader, ControlFlagsAndScenarioTypeSets)
{
	FGameDBTestDocument Document;
	std::string Flags = "{";
	// One row more than a 32-bit mask has bits: F00 to F31 map to bits 0 to 31, and F32 exists in
	// the table but has no bit.
	for (int Row = 0; Row < 33; ++Row)
	{
		Flags += (Row ? ", \"F" : "\"F") + std::string(Row < 10 ? "0" : "") + std::to_string(Row) + "\": {}";
	}
	Document.SetTable("EventControlFlags", (Flags + "}").c_str());
	const std::unique_ptr<GameDB> Db = LoadTestGameDB(Document);

	const auto Read = [&](const char* Json, uint32& Mask) {
		rapidjson::Document Value;
		Value.Parse(Json);
		// Each read gets its own context, so the error text returned belongs to that call alone.
		FTestLoadContext Test(*Db);
		const bool bRead = ReadEventControlFlags(Test.Context, Value, Mask);
		return std::make_pair(bRead, Test.Error);
	};
	// A nonzero start shows that null is accepted as no flags and clears the mask, instead of
	// leaving it as it was.
	uint32 Mask = 7;
	EXPECT_EQ(Read("null", Mask), std::make_pair(true, std::string()));
	EXPECT_EQ(Mask, 0u);
	EXPECT_EQ(Read(R"(["F31", "F00", "F31"])", Mask), std::make_pair(true, std::string()));
	// Bit 31 and bit 0. Naming F31 twice sets the same bit again and is no error, unlike a repeat
	// in "ScenarioTypeWhitelist".
	EXPECT_EQ(Mask, 0x80000001u);
	EXPECT_EQ(Read(R"(["F32"])", Mask),
	          std::make_pair(false, std::string("Too many flag types exist in DB. Either update code to allow more "
	                                            "(reasonably trivial), or reduce/condense tags in DB.")));
	// An unknown name and an item that is not a string give the same message, while a value that
	// is not an array has its own.
	EXPECT_EQ(Read(R"(["F99"])", Mask), std::make_pair(false, std::string("Couldn't find specified value in the DB")));
	EXPECT_EQ(Read(R"([1])", Mask), std::make_pair(false, std::string("Couldn't find specified value in the DB")));
	EXPECT_EQ(Read(R"("F01")", Mask),
	          std::make_pair(false, std::string("Expected array while reading FEventControlFlags structure")));

	FEventDatabase Database;
	// An empty array is a valid whitelist and loads as an empty set.
	const FScriptLoad Empty = LoadScript(Database, R"({"ScenarioTypeWhitelist": []})");
	ASSERT_TRUE(Empty.bLoaded) << Empty.Error;
	EXPECT_TRUE(Database.Events.at(0).ScenarioTypeWhitelist.empty());
}
