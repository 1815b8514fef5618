// Node types 0 to 42 as scripts hold them: their defaults, presence flags, side records, the flags they give the
// event, and every failure with its full text.

#include "EventTestSupport.h"

#include "../GameDB/GameDBTestDocument.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
	// The node of a loaded script by its key.
	const FEventNode& NodeOf(const FEventDatabase& Database, const FScriptLoad& Load, const std::string& Key)
	{
		// The search is linear and gives the key's position, which the return below turns into a
		// node index. A full key is needed, tag included: "AddTime#only" finds its node, "AddTime"
		// would not.
		const auto Found = std::find(Load.NodeKeys.begin(), Load.NodeKeys.end(), Key);
		// A missing key is reported by name, but the check is an EXPECT because gtest's ASSERT
		// macros return without a value and so cannot be used in a function that returns a
		// reference.
		EXPECT_NE(Found, Load.NodeKeys.end()) << Key;
		// The function has to return a reference to something even when the key is missing. A
		// static node outlives the call, so the caller never holds a reference to a dead local.
		static const FEventNode None;
		// The failed expectation above does not stop the function. Without this exit, the end
		// iterator would be turned into an index one past the script's last node.
		if (Found == Load.NodeKeys.end())
		{
			return None;
		}
		// The script's nodes follow the placeholder node 0 in key order.
		return Database.Nodes[1 + (Found - Load.NodeKeys.begin())];
	}

	// Wraps node text in a complete script, so a test only writes the members of "Nodes". The text
	// must be comma-separated members without a trailing comma. The two locals fix the slots that
	// the tests compare against: a VariableName of "Who" is read as 0 and "Pick" as 1.
	std::string Script(const std::string& Nodes)
	{
		// The last literal closes the "Nodes" object and then the script itself, so the text
		// passed in must have balanced braces of its own.
		return R"({"Quest": "LostMare", "Locals": {"Who": 0, "Pick": 1}, "Nodes": {)" + Nodes + "}}";
	}
} // namespace

// One script holds several nodes of the same type, told apart by the tag after '#'. Usually one
// variant leaves a field out and another states it, so the checks can separate a default from a
// given value. All of them load in a single call, so one bad node here fails the whole test at the
// first assertion.
TEST(EventNodes, TypesTakeTheirStatedDefaults)
{
	FGameDBTestDocument Document;
	// The fallback for a missing StatChangeType is set to "B" because "A" is row 0. With "A" as
	// the fallback, a loader that ignored GlobalNulls and left the field zero would still pass.
	// The change has to come before the database is loaded from the document.
	Document.Json()["GlobalNulls"]["StatChangeType"] = "B";
	const std::unique_ptr<GameDB> Db = LoadTestGameDB(Document);
	// The indexes checked below, such as FirstOption 0 and FirstChange 0, count from the start of
	// this database's pools, so it must be new and hold this script alone.
	FEventDatabase Database;
	// The order of the nodes matters to the checks. "Return" stands last so that its index equals
	// the number of keys: there are 28 nodes, the placeholder takes index 0, and "Return" gets 28.
	// A node added after it would break the link checks for the menu and the switch.
	const FScriptLoad Load = LoadScript(Database, Script(R"(
		"MenuSelect#m": {"Text": "pick_one", "MenuOptions": [{"Text": "yes", "NextNode": "Return"}, {"Text": "no"}]},
		"DisplayPage#plain": {"Text": "page"},
		"DisplayPage#custom": {"Text": "page", "CustomNextText": "onwards", "AnimateTalk": true},
		"IfElse#bare": {},
		"AddTime#only": {"Value": 2},
		"AddTime#process": {"Value": 2, "RunProcessStamina": true, "OverrideTransitionTime": 0},
		"AddTime#both": {"Value": 2, "RunProcessStamina": true, "RunConsumeStamina": false, "RunTravelHygiene": false,
		                 "Type": "DayStartOffset"},
		"WalkTo#w": {"Characters": 1, "Speed": 2, "EasingParam": 3},
		"WalkTo#o": {"Characters": 1, "Speed": 2, "EasingParam": 3, "Offset": "beside", "AnimationIdle": "None",
		             "Easing": "EaseOut"},
		"SetCharacterMove#e": {"Characters": 1, "Duration": 2, "Offset": ""},
		"SetCharacterMove#n": {"Characters": 1, "Duration": 2},
		"SetStat#s": {"Character": 1, "Value": 2, "Stat": "Wit"},
		"SetStat#t": {"Character": 1, "Value": 2, "Stat": "Wit", "StatChangeType": "A", "Type": "Percent"},
		"SetCamera#bare": {"Duration": 1},
		"SetCamera#typed": {"Duration": 1, "Type": "B", "Easing": "EaseInOut", "Wait": true},
		"AddPropInstant#p": {"Visual": "crate"},
		"AddPropInstant#f": {"Visual": "crate", "Effect": "FadeIn"},
		"SetStatus#kind": {"Character": 1, "StatusType": "Injury", "Value": 3},
		"SetStatus#both": {"Character": 1, "Status": "B", "StatusType": "Nope", "Value": 3},
		"SetStatus#start": {"Character": 1, "Status": "A", "IsStart": true},
		"SetInventory#none": {},
		"SetInventory#two": {"Items": [["SpareAxle", 1], ["SaltPork", 4, "Set", "ignored"]]},
		"Switch#none": {},
		"Switch#two": {"Condition": 1, "Cases": [{"Value": 3}, {"Value": -1, "Link": "Return"}]},
		"SetUIState#u": {"Type": "FadeToBlack", "Enabled": true},
		"PlayVFX#v": {"Effect": "None"},
		"AddLocationNPC#l": {"VariableName": "Who"},
		"Return": {}
	)"),
	                                    0, *Db);
	// The rest of the test reads nodes and pools by index, so it must not go on after a failed
	// load. The loader's message is printed to show which node was refused.
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	// Checked apart from bLoaded because a load can succeed and still leave text in Error, as the
	// soft failures further down do.
	EXPECT_EQ(Load.Error, "");

	const auto Menu = NodeOf(Database, Load, "MenuSelect#m").Get<FMenuSelectNode>();
	// A menu does not hold its options itself. It keeps a first index and a count into the
	// database's shared MenuOptions pool, here entries 0 and 1.
	EXPECT_EQ(Menu.FirstOption, 0u);
	EXPECT_EQ(Menu.OptionCount, 2u);
	// An ASSERT, since the next lines index the pool and would read out of bounds if it were
	// shorter.
	ASSERT_EQ(Database.MenuOptions.size(), 2u);
	// The first option states neither a condition nor a stat, so these are defaults, and they are
	// not zero. They also differ by owner: an option without a condition gets 2, while the IfElse
	// without one below gets 0.
	EXPECT_EQ(Database.MenuOptions[0].Condition, 2u);
	EXPECT_EQ(Database.MenuOptions[0].StatType, 10u);
	EXPECT_EQ(Database.MenuOptions[0].NextNode, Load.NodeKeys.size()); // "Return" is the last node
	// Text is reached in two steps: the node's Text is an index into FormatTexts, and that entry's
	// String is an index into Strings. Plain names such as an Offset skip the first step and index
	// Strings directly.
	EXPECT_EQ(Database.Strings[Database.FormatTexts[Menu.Text].String], "pick_one");

	// The flag tells whether the script gave a CustomNextText at all, so a reader of the node must
	// look at it before following the text index.
	EXPECT_EQ(NodeOf(Database, Load, "DisplayPage#plain").Get<FDisplayPageNode>().bHasCustomNextText, 0);
	const auto Custom = NodeOf(Database, Load, "DisplayPage#custom").Get<FDisplayPageNode>();
	EXPECT_EQ(Custom.bHasCustomNextText, 1);
	EXPECT_EQ(Custom.AnimateTalk, 1);
	EXPECT_EQ(Database.Strings[Database.FormatTexts[Custom.CustomNextText].String], "onwards");

	// An IfElse with no fields is valid. Both its condition and its link stay 0, and as a link 0
	// is the placeholder node, not a node of the script, so it can stand for no link.
	const auto IfElse = NodeOf(Database, Load, "IfElse#bare").Get<FIfElseNode>();
	EXPECT_EQ(IfElse.Condition, 0u);
	EXPECT_EQ(IfElse.SuccessNext, 0u);

	const auto Only = NodeOf(Database, Load, "AddTime#only").Get<FAddTimeNode>();
	EXPECT_EQ(Only.Type, 0u);
	// This is the one switch of AddTime seen here that is on when the script is silent. The others
	// are off, so a script has to write false to turn this one off, as "AddTime#both" does.
	EXPECT_EQ(Only.RunTravelHygiene, 1);
	// One sum checks seven flags at once: it is zero only if none of them was set. A failure
	// therefore does not say which flag was on.
	EXPECT_EQ(Only.RunConsumeStamina + Only.RunStartDayEvents + Only.RunConsumeRations + Only.RestOxen +
	              Only.TravelTimeOnly + Only.AllowDeath + Only.bHasOverrideTransitionTime,
	          0);
	EXPECT_EQ(Only.RestGroup + Only.RestScalePercent + Only.OverrideTransitionTime + Only.ControlFlags, 0u);
	const auto Process = NodeOf(Database, Load, "AddTime#process").Get<FAddTimeNode>();
	// The script wrote RunProcessStamina and not RunConsumeStamina, yet the latter is set: when
	// RunConsumeStamina is missing, its value is taken from RunProcessStamina.
	EXPECT_EQ(Process.RunConsumeStamina, 1);
	// The script gives an OverrideTransitionTime of 0, the same number the field holds when it is
	// left out. Only this flag separates an override of zero from no override.
	EXPECT_EQ(Process.bHasOverrideTransitionTime, 1);
	const auto Both = NodeOf(Database, Load, "AddTime#both").Get<FAddTimeNode>();
	// With both names present, RunConsumeStamina wins: RunProcessStamina is true and
	// RunConsumeStamina false, and the result is 0. Reading the two in the other order of
	// preference would give 1.
	EXPECT_EQ(Both.RunConsumeStamina, 0);
	EXPECT_EQ(Both.RunTravelHygiene, 0);
	EXPECT_EQ(Both.Type, 2u);

	const auto Walk = NodeOf(Database, Load, "WalkTo#w").Get<FWalkToNode>();
	// Both animations have defaults other than 0. That is why "None", which "WalkTo#o" gives for
	// its idle animation and which is stored as 0, has to stay distinct from leaving the field
	// out.
	EXPECT_EQ(Walk.AnimationWalk, 49u);
	EXPECT_EQ(Walk.AnimationIdle, 24u);
	EXPECT_EQ(Walk.Easing + Walk.Position + Walk.Offset, 0u);
	// Offset is 0 in this node because the script has none, so the index alone proves nothing and
	// the flag must say that it is absent.
	EXPECT_EQ(Walk.bHasOffset, 0);
	const auto WalkOffset = NodeOf(Database, Load, "WalkTo#o").Get<FWalkToNode>();
	EXPECT_EQ(WalkOffset.bHasOffset, 1);
	EXPECT_EQ(Database.Strings[WalkOffset.Offset], "beside");
	// An explicit "None" is kept as 0 and is not replaced by the default 24 that the node without
	// the field received.
	EXPECT_EQ(WalkOffset.AnimationIdle, 0u);
	EXPECT_EQ(WalkOffset.Easing, uint32(EEasingTypes::EaseOut));

	const auto Empty = NodeOf(Database, Load, "SetCharacterMove#e").Get<FSetCharacterMoveNode>();
	// The field is present, so the flag is set, although the index on the next line is 0, the same
	// as in "WalkTo#w" where Offset is missing. Code that tested the index instead of the flag
	// would treat the two alike.
	EXPECT_EQ(Empty.bHasOffset, 1);
	EXPECT_EQ(Empty.Offset, 0u);
	EXPECT_EQ(NodeOf(Database, Load, "SetCharacterMove#n").Get<FSetCharacterMoveNode>().bHasOffset, 0);

	uint32 B = 0;
	// The row is looked up in the altered database that the script was loaded with, not in the
	// shared sample. ASSERT is used because a failed lookup would leave B at 0 and make the
	// comparison below misleading.
	ASSERT_TRUE(FindStatChangeTypesRowIndex(*Db, "B", B));
	const auto Stat = NodeOf(Database, Load, "SetStat#s").Get<FSetStatNode>();
	EXPECT_EQ(Stat.StatChangeType, B); // the GlobalNulls row's
	EXPECT_EQ(Stat.Type, 0u);
	EXPECT_EQ(Stat.Stat, uint32(EStats::Wit));
	const auto Typed = NodeOf(Database, Load, "SetStat#t").Get<FSetStatNode>();
	// "A" is row 0, and this database falls back to "B". The zero therefore comes from the
	// script's own value and shows that a stated type is not overwritten by the fallback.
	EXPECT_EQ(Typed.StatChangeType, 0u);
	// "Percent" is stored as 2 here, and the inventory change with "Set" further down as 1. A
	// missing type is 0, which is what the previous node holds.
	EXPECT_EQ(Typed.Type, 2u);

	const auto Bare = NodeOf(Database, Load, "SetCamera#bare").Get<FSetCameraNode>();
	// This flag is the reverse of the bHas flags: it is 1 when the field is missing. It is needed
	// because Type then holds 0, and row indexes start at 0, so the number could also name a row.
	EXPECT_EQ(Bare.bNoType, 1);
	EXPECT_EQ(Bare.Type + Bare.Easing, 0u);
	EXPECT_EQ(Bare.Wait, 0);
	const auto Camera = NodeOf(Database, Load, "SetCamera#typed").Get<FSetCameraNode>();
	EXPECT_EQ(Camera.bNoType, 0);
	EXPECT_EQ(Camera.Type, 1u);
	EXPECT_EQ(Camera.Easing, uint32(ECameraEasing::EaseInOut));

	// Leaving the effect out gives 0, so a prop without an effect is the same as one with the
	// first effect. No presence flag is checked for it, unlike the camera's type.
	EXPECT_EQ(NodeOf(Database, Load, "AddPropInstant#p").Get<FAddPropInstantNode>().Effect, 0u); // Pop
	EXPECT_EQ(NodeOf(Database, Load, "AddPropInstant#f").Get<FAddPropInstantNode>().Effect, 1u);

	const auto Kind = NodeOf(Database, Load, "SetStatus#kind").Get<FSetStatusNode>();
	// A status node names either one status or a whole kind of status. This flag tells which of
	// the two fields counts, as the other one is left at 0.
	EXPECT_EQ(Kind.bHasStatusType, 1);
	EXPECT_EQ(Kind.StatusType, uint32(EStatusEffectTypes::Injury));
	EXPECT_EQ(Kind.Status, 0u);
	const auto Named = NodeOf(Database, Load, "SetStatus#both").Get<FSetStatusNode>();
	// When both fields are given, Status wins and StatusType is not even checked: "Nope" is no
	// status type and would fail the load if it were read. The flag stays 0 and the row of "B" is
	// stored.
	EXPECT_EQ(Named.bHasStatusType, 0);
	EXPECT_EQ(Named.Status, 1u);
	EXPECT_EQ(Named.StatusType, 0u);
	const auto Start = NodeOf(Database, Load, "SetStatus#start").Get<FSetStatusNode>();
	EXPECT_EQ(Start.IsStart, 1);
	// Value may be missing here only because IsStart is true. The same node without IsStart fails
	// with "SetStat has no Value field", as the failure table shows.
	EXPECT_EQ(Start.Value + Start.Type, 0u);

	const auto NoItems = NodeOf(Database, Load, "SetInventory#none").Get<FSetInventoryNode>();
	// An inventory node without Items loads as an empty range, first 0 and count 0. Since first 0
	// is also where the next node's range begins, a reader must go by the count.
	EXPECT_EQ(NoItems.FirstChange, 0u);
	EXPECT_EQ(NoItems.ChangeCount, 0u);
	const auto Items = NodeOf(Database, Load, "SetInventory#two").Get<FSetInventoryNode>();
	EXPECT_EQ(Items.FirstChange, 0u);
	// The range of this node starts at 0 even though another inventory node came before it,
	// because that one added nothing to the pool. Its two entries are SpareAxle and SaltPork, in
	// the order the script lists them.
	EXPECT_EQ(Items.ChangeCount, 2u);
	ASSERT_EQ(Database.InventoryChanges.size(), 2u);
	uint32 Axle = 0, Pork = 0;
	ASSERT_TRUE(FindItemsRowIndex(*Db, "SpareAxle", Axle) && FindItemsRowIndex(*Db, "SaltPork", Pork));
	EXPECT_EQ(Database.InventoryChanges[0].Item, Axle);
	// An entry with two elements has no update type and gets 0. The SaltPork entry has "Set" as
	// its third element and gets 1, and its fourth element is passed over without an error.
	EXPECT_EQ(Database.InventoryChanges[0].Update, 0u);
	EXPECT_EQ(Database.InventoryChanges[1].Item, Pork);
	EXPECT_EQ(Database.InventoryChanges[1].Update, 1u);

	const auto NoCases = NodeOf(Database, Load, "Switch#none").Get<FSwitchNode>();
	// A Switch with neither condition nor cases is accepted. As with the inventory, the count
	// alone says that the range is empty.
	EXPECT_EQ(NoCases.CaseCount, 0u);
	EXPECT_EQ(NoCases.FirstCase, 0u);
	const auto Cases = NodeOf(Database, Load, "Switch#two").Get<FSwitchNode>();
	EXPECT_EQ(Cases.FirstCase, 0u);
	EXPECT_EQ(Cases.CaseCount, 2u);
	ASSERT_EQ(Database.SwitchCases.size(), 2u);
	EXPECT_EQ(Database.SwitchCases[0].Value, 3u);
	// A case without a Link gets 0, the placeholder node, just like the unlinked branch of the
	// IfElse.
	EXPECT_EQ(Database.SwitchCases[0].Link, 0u);
	// Case values are kept as unsigned 32-bit numbers, so the script's -1 wraps to 2^32 - 1, which
	// is 0xFFFFFFFF. Code that compares a value with a case has to use the same representation for
	// negative numbers.
	EXPECT_EQ(Database.SwitchCases[1].Value, 0xFFFFFFFFu);
	EXPECT_EQ(Database.SwitchCases[1].Link, Load.NodeKeys.size());

	const auto UI = NodeOf(Database, Load, "SetUIState#u").Get<FSetUIStateNode>();
	EXPECT_EQ(UI.Type, 1u);
	EXPECT_EQ(UI.Enabled, 1);
	// Duration is optional for this node and becomes 0, in contrast to nodes such as SetCamera or
	// SetCharacterMove, which refuse to load without one.
	EXPECT_EQ(UI.Duration, 0u);
	EXPECT_EQ(NodeOf(Database, Load, "PlayVFX#v").Get<FPlayVFXNode>().Delay, 0u);
	const auto Location = NodeOf(Database, Load, "AddLocationNPC#l").Get<FAddLocationNPCNode>();
	// Both zeros mean different things. Name is 0 because the script leaves it out, while
	// VariableName is 0 because "Who" is the local in slot 0.
	EXPECT_EQ(Location.Name, 0u);
	EXPECT_EQ(Location.VariableName, 0u);
}

// Covers how names are turned into numbers or kept as text. The names are chosen so that a search
// in the wrong place fails: "MareFound" is not found in quest "B", and "B" is not a variable of
// "LostMare".
TEST(EventNodes, NamesAndKeysAreLookedUpWhereTheirTablesSay)
{
	// SetQuestVariable seeks its variable in the event's own quest, SetQuestValue in the quest it names.
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, Script(R"(
		"SetQuestVariable#v": {"QuestVariable": "MareFound", "SetDataFunc": 1},
		"SetQuestValue#v": {"Quest": "B", "QuestVariable": "B", "SetDataFunc": 1},
		"SetScenarioTypeValue#s": {"Scenario": "B", "VariableName": "Lanterns", "Value": 2},
		"EnableQuestEvent#e": {"NextEvent": "LanternFork"},
		"SetLocal#l": {"VariableName": "Pick", "Value": 3},
		"AddLocationNPC#n": {"Name": "B", "VariableName": "Pick"},
		"AddProp#a": {"Visual": "crate"},
		"AddProp#b": {"Visual": "crate", "Position": "left"},
		"CallScript#c": {"FunctionName": "Ring"}
	)"));
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	const GameDB& Db = SampleGameDB();
	// Quest is used twice, first for "LostMare" and then for "B". Each variable must be looked up
	// before Quest is overwritten or after it is set again, so these assertions cannot be
	// reordered freely.
	uint32 Quest = 0, Variable = 0, Other = 0;
	ASSERT_TRUE(FindQuestsRowIndex(Db, "LostMare", Quest));
	ASSERT_TRUE(FindQuestVariablesRowIndex(Db, Quest, "MareFound", Variable));
	ASSERT_TRUE(FindQuestsRowIndex(Db, "B", Quest));
	ASSERT_TRUE(FindQuestVariablesRowIndex(Db, Quest, "B", Other));
	EXPECT_EQ(NodeOf(Database, Load, "SetQuestVariable#v").Get<FSetQuestVariableNode>().QuestVariable, Variable);
	// SetQuestValue is read back as the same node struct as SetQuestVariable. Only the quest used
	// for the lookup differs: the node's own "B" here, the event's "LostMare" there.
	EXPECT_EQ(NodeOf(Database, Load, "SetQuestValue#v").Get<FSetQuestVariableNode>().QuestVariable, Other);
	const auto Scenario = NodeOf(Database, Load, "SetScenarioTypeValue#s").Get<FSetScenarioTypeValueNode>();
	EXPECT_EQ(Scenario.Scenario, 1u);
	// The scenario becomes a row number, but the variable's name stays text. In the failure table
	// a name such as "v" also gets past this step and the load only stops at the value.
	EXPECT_EQ(Database.Strings[Scenario.VariableName], "Lanterns");
	EXPECT_EQ(NodeOf(Database, Load, "EnableQuestEvent#e").Get<FEnableQuestEventNode>().NextEvent,
	          ScriptRow("LanternFork"));
	// A local is stored as its declared slot, so "Pick" becomes 1. Using the second local matters,
	// as slot 0 could not be told from a field left unset.
	EXPECT_EQ(NodeOf(Database, Load, "SetLocal#l").Get<FSetLocalNode>().VariableName, 1u);
	const auto Npc = NodeOf(Database, Load, "AddLocationNPC#n").Get<FAddLocationNPCNode>();
	// The name is checked against the location names, where "Nope" is refused, but the node keeps
	// it as a string and not as a row number.
	EXPECT_EQ(Database.Strings[Npc.Name], "B");
	const auto PropA = NodeOf(Database, Load, "AddProp#a").Get<FAddPropNode>();
	const auto PropB = NodeOf(Database, Load, "AddProp#b").Get<FAddPropNode>();
	// Equal strings share one entry in Strings, so the two props that name "crate" hold the same
	// index.
	EXPECT_EQ(PropA.Visual, PropB.Visual);
	// A missing Position is accepted and leaves 0, with no flag checked beside it.
	EXPECT_EQ(PropA.Position, 0u);
	EXPECT_EQ(Database.Strings[NodeOf(Database, Load, "CallScript#c").Get<FCallScriptNode>().FunctionName], "Ring");

	// In an included script's nodes the quest is the including event's.
	const FScriptLoad Elsewhere = LoadScript(Database, R"({"Quest": "B", "Nodes": {
		"SetQuestVariable": {"QuestVariable": "MareFound", "SetDataFunc": 1}}})");
	// The same node text with "MareFound" loaded above under "LostMare" and fails here because the
	// script's quest is "B". The search does not fall back to other quests.
	EXPECT_EQ(Elsewhere.Error, "Node SetQuestVariable failure to read QuestVariable name\n"
	                           "Nodes read failure:SetQuestVariable");
}

TEST(EventNodes, SceneAndWagonFlagsComeFromTheirNodes)
{
	// Each row gives the node text, then the expected SpawnsVisuals and MovesWagon. Rows come in
	// near pairs that differ in one point: SpawnModel present or not, the plain node or its
	// Instant form, Moving or TryMoving. The last row mixes three nodes to show that the event's
	// flags are gathered from all its nodes and that "Stopped" does not cancel "Moving".
	const std::tuple<const char*, bool, bool> Cases[] = {
	    {R"("AddEventNPC": {"Name": "n", "Visual": "A", "VariableName": "Who", "SpawnModel": true})", true, false},
	    {R"("AddEventNPC": {"Name": "n", "Visual": "A", "VariableName": "Who"})", false, false},
	    {R"("AddEventNPCInstant": {"Name": "n", "Visual": "A", "VariableName": "Who", "SpawnModel": true})", false,
	     false},
	    {R"("AddProp": {"Visual": "crate"})", true, false},
	    {R"("AddPropInstant": {"Visual": "crate"})", false, false},
	    {R"("SetVisualState": {"Type": "Moving"})", false, true},
	    {R"("SetVisualState": {"Type": "TryMoving"})", false, false},
	    {R"("SetVisualState#a": {"Type": "Stopped"}, "SetVisualState#b": {"Type": "Moving"}, "AddProp": {"Visual": "x"})",
	     true, true},
	};
	for (const auto& [Nodes, bSpawns, bMoves] : Cases)
	{
		// A new database for each row makes Events[0] this row's event. With a shared one, every
		// row would check the first script again.
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Script(Nodes));
		// Stops the test at a row that does not load, since the next lines read an event that
		// might not exist.
		ASSERT_TRUE(Load.bLoaded) << Nodes << "\n" << Load.Error;
		EXPECT_EQ(Database.Events[0].SpawnsVisuals, bSpawns) << Nodes;
		EXPECT_EQ(Database.Events[0].MovesWagon, bMoves) << Nodes;
	}
}

TEST(EventNodes, SoftFailuresLoadAndAreToldAsWarnings)
{
	// Control flags up to a bad one are kept; the load succeeds with the message in its text and a warning.
	const std::tuple<const char*, uint32, const char*> Cases[] = {
	    {R"(["B", "Nope", "A"])", 2u, "Couldn't find specified value in the DB"},
	    {R"("A")", 0u, "Expected array while reading FEventControlFlags structure"},
	    {R"(["A", "B"])", 3u, ""},
	};
	// The masks follow from "A" being bit value 1 and "B" 2. The first row keeps "B" and stops at
	// "Nope", so the later "A" is not added and the mask is 2, not 3. A string in place of the
	// array yields no flags at all, and the valid pair gives 1 + 2 = 3.
	for (const auto& [Flags, Mask, Message] : Cases)
	{
		FEventDatabase Database;
		// The row's text is placed as the value of ControlFlags, and the added brace closes the
		// node, so a row holds just one JSON value.
		const FScriptLoad Load =
		    LoadScript(Database, Script(std::string(R"("AddTime#t": {"Value": 1, "ControlFlags": )") + Flags + "}"));
		ASSERT_TRUE(Load.bLoaded) << Flags;
		// Error can hold a message although bLoaded is true. Callers must therefore decide on
		// bLoaded and not on whether Error is empty.
		EXPECT_EQ(Load.Error, Message) << Flags;
		// The script has a single node, so it sits right after the placeholder, at index 1.
		EXPECT_EQ(Database.Nodes[1].Get<FAddTimeNode>().ControlFlags, Mask) << Flags;
		if (*Message != '\0')
		{
			// The size is asserted before the first warning is read. Exactly one is expected,
			// because reading stops at the first bad flag and nothing after it is reported.
			ASSERT_EQ(Load.Warnings.size(), 1u) << Flags;
			// A warning starts with the path to the field, including the node's full key, so that
			// its author can find it. The message itself is the same text that Error holds.
			EXPECT_EQ(Load.Warnings[0], "Nodes.AddTime#t.ControlFlags: " + std::string(Message) +
			                                " (the flags from there on are ignored)");
		}
		else
		{
			EXPECT_TRUE(Load.Warnings.empty());
		}
	}

	// The Name of a location NPC is treated in two ways: a value that is no string is dropped with
	// a warning, as here, while a string that is no location name fails the load.
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, Script(R"("AddLocationNPC#x": {"Name": 4, "VariableName": "Who"})"));
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	EXPECT_EQ(Database.Nodes[1].Get<FAddLocationNPCNode>().Name, 0u);
	ASSERT_EQ(Load.Warnings.size(), 1u);
	EXPECT_EQ(Load.Warnings[0], "Nodes.AddLocationNPC#x.Name: Name is not a string and is ignored");
}

// A failed node stops at its first bad field, so the rows also pin the order in which fields are
// read. For example, a SetStat with only "Character": "$Gone" also lacks Value and Stat, but the
// text tells of the local alone. Messages run from the inside out: the value reader's line, the
// node's line, then the loader's. When a node gains a field or its checks are reordered, rows here
// may need a different text even if the same scripts still fail.
TEST(EventNodes, FailuresGiveTheirFullMessages)
{
	// Each script is one node, keyed by its type: the node's messages, then the loader's.
	const std::pair<const char*, const char*> Cases[] = {
	    // Menus, pages and branches.
	    {R"("MenuSelect": {"MenuOptions": [{"Text": "a"}]})",
	     "Failure to read format text (missing) :Text\nNode MenuSelect format text is bad"},
	    {R"("MenuSelect": {"Text": "t", "MenuOptions": []})", "MenuOptions has no options\nNode MenuSelect options are bad"},
	    {R"("MenuSelect": {"Text": "t"})", "No MenuOptions\nNode MenuSelect options are bad"},
	    {R"("CallScript": {})", "Node CallScript has no FunctionName member"},
	    {R"("CallScript": {"FunctionName": 5})", "Node CallScript FunctionName is not a string"},
	    {R"("DisplayPage": {})", "Failure to read format text (missing) :Text\nNode DisplayPage format text is bad"},
	    {R"("DisplayPage": {"Text": "t", "CustomNextText": []})",
	     "Unexpected format text argument count:0\nNode DisplayPage format custom next text is bad"},
	    {R"("IfElse": {"Condition": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SuccessNext failure to read condition"},
	    {R"("IfElse": {"SuccessNext": "Nope"})",
	     "Cannot find matching node for:Nope\nNode SuccessNext failure to read node link"},
	    {R"("Switch": {"Condition": "$Gone"})", "Unknown local variable: Gone\nNode Switch failure to read condition"},
	    {R"("Switch": {"Cases": [{"Value": 3, "Link": "Nope"}]})",
	     "Cannot find matching node for:Nope\nNode Switch failure to read node link"},
	    {R"("Switch": {"Cases": {"Value": 3}})", "Node Switch Cases is not an array"},
	    {R"("Switch": {"Cases": [3]})", "Node Switch case is not an object"},
	    {R"("Switch": {"Cases": [{"Value": "3"}]})", "Node Switch case Value is not an integer"},
	    {R"("Switch": {"Cases": [{"Value": 1.5}]})", "Node Switch case Value is not an integer"},
	    // Variables, quests, time and experience.
	    {R"("SetLocal": {"Value": 1})", "Failed to read local var ID for:VariableName\nNode SetLocal failure to read variable name"},
	    {R"("SetLocal": {"VariableName": "Gone"})",
	     "Failed to read local var ID because local variable name was not found:Gone\n"
	     "Node SetLocal failure to read variable name"},
	    {R"("SetLocal": {"VariableName": "Who", "Value": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetLocal failure to read value"},
	    {R"("SetScenarioTypeValue": {"VariableName": "v"})", "Failed to read Scenario type for SetScenarioTypeValue"},
	    {R"("SetScenarioTypeValue": {"Scenario": 1, "VariableName": "v"})", "Scenario type is not a string"},
	    {R"("SetScenarioTypeValue": {"Scenario": "Nope", "VariableName": "v"})", "Couldn't find the scenario type: Nope"},
	    {R"("SetScenarioTypeValue": {"Scenario": "A"})", "Failed to read local var ID for SetScenarioTypeValue"},
	    {R"("SetScenarioTypeValue": {"Scenario": "A", "VariableName": 1})",
	     "Failed to read local var ID VariableName because it's not a string:"},
	    {R"("SetScenarioTypeValue": {"Scenario": "A", "VariableName": "v", "Value": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetScenarioTypeValue failure to read value"},
	    {R"("EnableQuestEvent": {})", "EnableQuestEvent has no NextEvent field"},
	    {R"("EnableQuestEvent": {"NextEvent": 1})", "Node EnableQuestEvent failure to read NextEvent name"},
	    {R"("EnableQuestEvent": {"NextEvent": "Nope"})", "Node EnableQuestEvent failure to read NextEvent name"},
	    {R"("SetQuestVariable": {"SetDataFunc": 1})", "SetQuestVariable has no QuestVariable field"},
	    {R"("SetQuestVariable": {"QuestVariable": "B", "SetDataFunc": 1})",
	     "Node SetQuestVariable failure to read QuestVariable name"},
	    {R"("SetQuestVariable": {"QuestVariable": "MareFound"})", "SetQuestVariable has no SetDataFunc field"},
	    {R"("SetQuestVariable": {"QuestVariable": "MareFound", "SetDataFunc": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetQuestVariable failure to read value"},
	    {R"("SetQuestValue": {"QuestVariable": "B", "SetDataFunc": 1})", "SetQuestValue has no QuestVariable field"},
	    {R"("SetQuestValue": {"Quest": "Nope", "QuestVariable": "B"})", "Node SetQuestValue failure to read Quest name"},
	    {R"("SetQuestValue": {"Quest": "B"})", "SetQuestValue has no QuestVariable field"},
	    {R"("SetQuestValue": {"Quest": "B", "QuestVariable": "MareFound"})",
	     "Node SetQuestValue failure to read QuestVariable name"},
	    {R"("SetQuestValue": {"Quest": "B", "QuestVariable": "B"})", "SetQuestValue has no SetDataFunc field"},
	    {R"("SetQuestValue": {"Quest": "B", "QuestVariable": "B", "SetDataFunc": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetQuestValue failure to read value"},
	    {R"("AddXP": {})", "AddXP has no Value field"},
	    {R"("AddXP": {"Value": "$Gone"})", "Unknown local variable: Gone\nNode AddXP failure to read value"},
	    {R"("AddTime": {})", "AddTime has no Value field"},
	    {R"("AddTime": {"Value": "$Gone"})", "Unknown local variable: Gone\nNode AddTime failure to read value"},
	    {R"("AddTime": {"Value": 1, "Type": "Percent"})", "Invalid add time type name:Percent\nNode AddTime has bad type"},
	    {R"("AddTime": {"Value": 1, "Type": 1})", "Node AddTime has bad type"},
	    {R"("AddTime": {"Value": 1, "RestGroup": "$Gone"})",
	     "Unknown local variable: Gone\nNode AddTime failure to read RestGroup"},
	    {R"("AddTime": {"Value": 1, "RestScalePercent": "$Gone"})",
	     "Unknown local variable: Gone\nNode AddTime failure to read RestScalePercent"},
	    {R"("AddTime": {"Value": 1, "OverrideTransitionTime": "$Gone"})",
	     "Unknown local variable: Gone\nNode AddTime failure to read OverrideTransitionTime"},
	    // Inventory, stats and status effects.
	    {R"("SetInventory": {"Items": {}})", "Node SetInventory Items is not an array"},
	    {R"("SetInventory": {"Items": [["SpareAxle"]]})", "Node SetInventory bad array size or array types"},
	    {R"("SetInventory": {"Items": [[1, 2]]})", "Node SetInventory bad array size or array types"},
	    {R"("SetInventory": {"Items": ["SpareAxle"]})", "Node SetInventory bad array size or array types"},
	    {R"("SetInventory": {"Items": [["Nope", 1]]})", "Node SetInventory bad item or parameter:Nope"},
	    {R"("SetInventory": {"Items": [["SpareAxle", "$Gone"]]})",
	     "Unknown local variable: Gone\nNode SetInventory bad item or parameter:SpareAxle"},
	    {R"("SetInventory": {"Items": [["SpareAxle", 1, "Double"]]})",
	     "Invalid update value name:Double\nNode SetInventory bad type value"},
	    {R"("SetInventory": {"Items": [["SpareAxle", 1, 2]]})", "Node SetInventory bad type value"},
	    {R"("SetInventoryByID": {})", "Node SetInventoryByID has no Type field"},
	    {R"("SetInventoryByID": {"Type": "Double"})", "Invalid enum name:Double\nNode SetInventoryByID failure to read type"},
	    {R"("SetInventoryByID": {"Type": "Set", "GUID": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetInventoryByID failure to read value"},
	    {R"("SetStat": {"Value": 1, "Stat": "Wit"})", "SetStat has no Character field"},
	    {R"("SetStat": {"Character": 1, "Stat": "Wit"})", "SetStat has no Value field"},
	    {R"("SetStat": {"Character": "$Gone"})", "Unknown local variable: Gone\nNode SetStat failure to read value"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "MinimumModifiedValue": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetStat failure to read minimum modified value"},
	    {R"("SetStat": {"Character": 1, "Value": 1})", "SetStat has no Stat field"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "Stat": 2})", "Node SetStat Stat is not a string"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "Stat": "wit"})", "Node SetStat Stat is invalid"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "Stat": "Wit", "Type": 1})", "Node SetStat Type is not a string"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "Stat": "Wit", "Type": "Double"})",
	     "Invalid update value name:Double\nNode SetStat Type is not valid"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "Stat": "Wit", "StatChangeType": 1})",
	     "Node SetStat StatChangeType is not a string"},
	    {R"("SetStat": {"Character": 1, "Value": 1, "Stat": "Wit", "StatChangeType": "Nope"})",
	     "Node SetStat StatChangeType is invalid"},
	    {R"("RevealStat": {"Stat": "Wit"})", "RevealStat has no Character field"},
	    {R"("RevealStat": {"Character": "$Gone"})", "Unknown local variable: Gone\nNode RevealStat failure to read value"},
	    {R"("RevealStat": {"Character": 1})", "RevealStat has no Stat field"},
	    {R"("RevealStat": {"Character": 1, "Stat": []})", "Node RevealStat Stat is not a string"},
	    {R"("RevealStat": {"Character": 1, "Stat": "Luck"})", "Node RevealStat Stat is invalid"},
	    {R"("SetStatus": {"Status": "A"})", "SetStatus has no Character field"},
	    {R"("SetStatus": {"Character": "$Gone"})", "Unknown local variable: Gone\nNode SetStatus failure to read value"},
	    {R"("SetStatus": {"Character": 1, "Value": 1})", "Node SetStatus has no Status/StatusType"},
	    {R"("SetStatus": {"Character": 1, "Status": 1})", "Node SetStatus Status is not a string"},
	    {R"("SetStatus": {"Character": 1, "Status": "Nope"})", "Node SetStatus Status is invalid"},
	    {R"("SetStatus": {"Character": 1, "StatusType": 1})", "Node SetStatus StatusType is not a string"},
	    {R"("SetStatus": {"Character": 1, "StatusType": "Flu"})", "Node SetStatus StatusType is invalid"},
	    {R"("SetStatus": {"Character": 1, "StatusType": "Illness", "IsStart": true})",
	     "Node SetStatus can only start a status effect - not a type"},
	    {R"("SetStatus": {"Character": 1, "Status": "A"})", "SetStat has no Value field"},
	    {R"("SetStatus": {"Character": 1, "Status": "A", "Type": 2, "Value": 1})", "Node SetStat Type is not a string"},
	    {R"("SetStatus": {"Character": 1, "Status": "A", "Type": "Double", "Value": 1})",
	     "Invalid update value name:Double\nNode SetStat Type is not valid"},
	    {R"("SetStatus": {"Character": 1, "Status": "A", "Value": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetStat failure to read value"},
	    {R"("StatusHeal": {"Type": "Doctor", "ScalePercent": 1})", "StatusHeal has no Character field"},
	    {R"("StatusHeal": {"Character": 1, "ScalePercent": 1})", "StatusHeal has no Type field"},
	    {R"("StatusHeal": {"Character": 1, "Type": "Rest"})", "Invalid enum name:Rest\nNode StatusHeal failure to read type"},
	    {R"("StatusHeal": {"Character": 1, "Type": 1})", "Node StatusHeal failure to read type"},
	    {R"("StatusHeal": {"Character": 1, "Type": "Doctor"})", "StatusHeal has no ScalePercent field"},
	    {R"("StatusHeal": {"Character": 1, "Type": "Doctor", "ScalePercent": "$Gone"})",
	     "Unknown local variable: Gone\nNode StatusHeal failure to read ScalePercent"},
	    {R"("SetOxen": {"Type": 1})", "Node SetOxen Type is not a string"},
	    {R"("SetOxen": {"Type": "Double"})", "Invalid update value name:Double\nNode SetOxen Type is not valid"},
	    {R"("SetOxen": {})", "SetOxen has no Value field"},
	    {R"("SetOxen": {"Value": "$Gone"})", "Unknown local variable: Gone\nNode SetOxen failure to read value"},
	    // Scene actors and props.
	    {R"("AddEventNPC": {"Visual": "A", "VariableName": "Who"})",
	     "Failure to read format text (missing) :Name\nNode AddEventNPC has no name"},
	    {R"("AddEventNPC": {"Name": "n", "VariableName": "Who"})", "AddEventNPC has no Visual"},
	    {R"("AddEventNPC": {"Name": "n", "Visual": 1})", "AddEventNPC Visual is not a string"},
	    {R"("AddEventNPC": {"Name": "n", "Visual": "Nope"})", "AddEventNPC visual is not valid"},
	    {R"("AddEventNPC": {"Name": "n", "Visual": "A", "Position": 1})", "AddEventNPC Position is not a string"},
	    {R"("AddEventNPC": {"Name": "n", "Visual": "A"})",
	     "Failed to read local var ID for:VariableName\nAddEventNPC unable to read VariableName"},
	    {R"("AddEventNPCInstant": {"Name": 1})",
	     "Text formatting is not a string, array or object\nNode AddEventNPCInstant has no name"},
	    {R"("AddEventNPCInstant": {"Name": "n"})", "AddEventNPCInstant has no Visual"},
	    {R"("AddEventNPCInstant": {"Name": "n", "Visual": []})", "AddEventNPCInstant Visual is not a string"},
	    {R"("AddEventNPCInstant": {"Name": "n", "Visual": "Nope"})", "AddEventNPCInstant visual is not valid"},
	    {R"("AddEventNPCInstant": {"Name": "n", "Visual": "A", "Position": {}})",
	     "AddEventNPCInstant Position is not a string"},
	    {R"("AddEventNPCInstant": {"Name": "n", "Visual": "A", "VariableName": 1})",
	     "Failed to read local var ID because it's not a string:VariableName\nAddEventNPCInstant unable to read VariableName"},
	    {R"("AddLocationNPC": {"Name": "Nope", "VariableName": "Who"})", "AddLocationNPC Name is not a location name:Nope"},
	    {R"("AddLocationNPC": {"Name": "A"})",
	     "Failed to read local var ID for:VariableName\nAddLocationNPC unable to read VariableName"},
	    {R"("AddProp": {})", "AddProp has no Visual"},
	    {R"("AddProp": {"Visual": 1})", "AddProp Visual is not a string"},
	    {R"("AddProp": {"Visual": "v", "Position": 1})", "AddProp Position is not a string"},
	    {R"("AddPropInstant": {})", "AddPropInstant has no Visual"},
	    {R"("AddPropInstant": {"Visual": null})", "AddPropInstant Visual is not a string"},
	    {R"("AddPropInstant": {"Visual": "v", "Position": 1})", "AddPropInstant Position is not a string"},
	    {R"("AddPropInstant": {"Visual": "v", "Effect": 1})", "AddPropInstant: Effect is not a string"},
	    {R"("AddPropInstant": {"Visual": "v", "Effect": "Burst"})",
	     "Invalid enum name:Burst\nAddPropInstant: Effect is not valid"},
	    {R"("RemoveProp": {"Position": 1})", "RemoveProp Position is not a string"},
	    {R"("SetPropGroupVisible": {})", "Json is not a string\nSetPropGroupVisible PropGroup not found"},
	    {R"("SetPropGroupVisible": {"PropGroup": "Special03"})",
	     "Bad DB value:Special03\nSetPropGroupVisible PropGroup not found"},
	    // Character staging.
	    {R"("SetCharacterAnimation": {"Animation": "Idle"})", "SetCharacterAnimation has no Characters field"},
	    {R"("SetCharacterAnimation": {"Characters": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetCharacterAnimation failure to read value"},
	    {R"("SetCharacterAnimation": {"Characters": 1})", "Node SetCharacterAnimation couldn't find the field: Animation"},
	    {R"("SetCharacterAnimation": {"Characters": 1, "Animation": "Dance"})",
	     "Bad DB value:Dance\nNode SetCharacterAnimation failed to read field: Animation"},
	    {R"("SetCharacterAnimation": {"Characters": 1, "Animation": "Idle", "Facing": "Up"})",
	     "Invalid facing value name:Up\nNode SetCharacterAnimation failed to read field: Facing"},
	    {R"("SetCharacterAnimation": {"Characters": 1, "Animation": "Idle", "Facing": 0})",
	     "Node SetCharacterAnimation failed to read field: Facing"},
	    {R"("SetCharacterVisible": {})", "SetCharacterVisible has no Characters field"},
	    {R"("SetCharacterVisible": {"Characters": 1, "Postpone": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetCharacterVisible failed to read field: Postpone"},
	    {R"("SetCharacterMove": {"Duration": 1})", "SetCharacterMove has no Characters field"},
	    {R"("SetCharacterMove": {"Characters": 1, "Position": 1})", "SetCharacterMove Position is not a string"},
	    {R"("SetCharacterMove": {"Characters": 1, "Offset": 1})", "SetCharacterMove Offset is not a string"},
	    {R"("SetCharacterMove": {"Characters": 1})", "SetCharacterMove has no Duration field"},
	    {R"("SetCharacterMove": {"Characters": 1, "Duration": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetCharacterMove failure to read value"},
	    {R"("WalkTo": {"Speed": 1, "EasingParam": 1})", "WalkTo has no Characters field"},
	    {R"("WalkTo": {"Characters": "$Gone"})", "Unknown local variable: Gone\nNode WalkTo failure to read value"},
	    {R"("WalkTo": {"Characters": 1, "AnimationWalk": "Skip"})",
	     "Bad DB value:Skip\nNode SetCharacterAnimation failed to read field: AnimationWalk"},
	    {R"("WalkTo": {"Characters": 1, "AnimationIdle": 3})",
	     "Json is not a string\nNode SetCharacterAnimation failed to read field: AnimationIdle"},
	    {R"("WalkTo": {"Characters": 1, "Easing": "Bounce"})",
	     "Bad DB value:Bounce\nNode SetCharacterAnimation failed to read field: Easing"},
	    {R"("WalkTo": {"Characters": 1, "Position": 1})", "WalkTo Position is not a string"},
	    {R"("WalkTo": {"Characters": 1, "Offset": 1})", "WalkTo Offset is not a string"},
	    {R"("WalkTo": {"Characters": 1, "EasingParam": 1})", "WalkTo has no Speed field"},
	    {R"("WalkTo": {"Characters": 1, "Speed": "$Gone"})",
	     "Unknown local variable: Gone\nNode WalkTo failure to read Speed value"},
	    {R"("WalkTo": {"Characters": 1, "Speed": 1})", "WalkTo has no EasingParam field"},
	    {R"("WalkTo": {"Characters": 1, "Speed": 1, "EasingParam": "$Gone"})",
	     "Unknown local variable: Gone\nNode WalkTo failure to read EasingParam value"},
	    {R"("SetCharacterGroupMove": {})", "SetCharacterGroupMove has no Characters field"},
	    {R"("SetCharacterGroupMove": {"Characters": 1, "PositionStart": 1})",
	     "SetCharacterGroupMove PositionStart is not a string"},
	    {R"("SetCharacterGroupMove": {"Characters": 1, "PositionEnd": 1})",
	     "SetCharacterGroupMove PositionEnd is not a string"},
	    {R"("SetCharacterGroupMove": {"Characters": 1})", "SetCharacterGroupMove has no Duration field"},
	    {R"("SetCharacterGroupMove": {"Characters": 1, "Duration": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetCharacterGroupMove failure to read value"},
	    {R"("PlayCharacterAction": {"Action": "Fall_Down"})", "PlayCharacterAction has no Characters field"},
	    {R"("PlayCharacterAction": {"Characters": 1})", "Node PlayCharacterAction couldn't find the field: Action"},
	    {R"("PlayCharacterAction": {"Characters": 1, "Action": "Jump"})",
	     "Bad DB value:Jump\nNode PlayCharacterAction failed to read field: Action"},
	    {R"("PlayCharacterAction": {"Characters": 1, "Action": "Fall_Down", "Parameters": 1})",
	     "PlayCharacterAction Parameters is not a string"},
	    {R"("PlayCharacterAction": {"Characters": 1, "Action": "Fall_Down", "Duration": "$Gone"})",
	     "Unknown local variable: Gone\nNode PlayCharacterAction failure to read Duration value"},
	    {R"("PlayCharacterVFX": {"Characters": 1})", "Node PlayCharacterVFX couldn't find the field: Effect"},
	    {R"("PlayCharacterVFX": {"Effect": "Sparkle"})",
	     "Bad DB value:Sparkle\nNode PlayCharacterVFX failed to read field: Effect"},
	    {R"("PlayCharacterVFX": {"Effect": "None"})", "PlayCharacterVFX has no Characters field"},
	    {R"("PlayCharacterVFX": {"Effect": "None", "Characters": 1, "Delay": "$Gone"})",
	     "Unknown local variable: Gone\nNode PlayCharacterVFX failure to read Delay value"},
	    {R"("PlayVFX": {"Position": 1})", "Node PlayVFX couldn't find the field: Effect"},
	    {R"("PlayVFX": {"Effect": 1})", "Json is not a string\nNode PlayVFX failed to read field: Effect"},
	    {R"("PlayVFX": {"Effect": "None", "Position": 1})", "PlayVFX Position is not a string"},
	    {R"("PlayVFX": {"Effect": "None", "Delay": "$Gone"})",
	     "Unknown local variable: Gone\nNode PlayVFX failure to read Delay value"},
	    // Presentation and camera.
	    {R"("Wait": {"Data": 1})", "Wait has no Type field"},
	    {R"("Wait": {"Type": 1})", "Node Wait Type is not a string"},
	    {R"("Wait": {"Type": "Frames"})", "Invalid wait name:Frames\nNode Wait Type is not valid"},
	    {R"("Wait": {"Type": "RealSeconds"})", "Wait has no Data field"},
	    {R"("Wait": {"Type": "RealSeconds", "Data": "$Gone"})", "Unknown local variable: Gone\nNode Wait failure to read value"},
	    {R"("SetUIState": {})", "SetUIState has no Type field"},
	    {R"("SetUIState": {"Type": "Blur"})", "Bad DB value:Blur\nSetUIState Type is not valid"},
	    {R"("SetUIState": {"Type": "HideHUD", "Duration": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetUIState failure to read Duration value"},
	    {R"("SetCameraShake": {})", "SetCameraShake has no Type field"},
	    {R"("SetCameraShake": {"Type": 2})", "Json is not a string\nNode SetCameraShake Type is not valid"},
	    {R"("SetCameraShake": {"Type": "Light", "Duration": "$Gone"})",
	     "Unknown local variable: Gone\nNode SetCameraShake failure to read Duration value"},
	    {R"("SetVisualState": {})", "SetVisualState has no Type field"},
	    {R"("SetVisualState": {"Type": 1})", "Node SetVisualState Type is not a string"},
	    {R"("SetVisualState": {"Type": "Flying"})", "Invalid visual state name:Flying\nNode SetVisualState Type is not valid"},
	    {R"("SetCamera": {"Type": 1, "Duration": 1})", "Node SetCamera Type is not a string"},
	    {R"("SetCamera": {"Type": "Nope", "Duration": 1})", "Node SetCamera Type is not valid"},
	    {R"("SetCamera": {"Easing": "Bounce", "Duration": 1})", "Bad DB value:Bounce\nSetCamera easing type is not valid"},
	    {R"("SetCamera": {"Type": "A", "Easing": "EaseIn"})", "SetCamera has no Duration field"},
	    {R"("SetCamera": {"Duration": "$Gone"})", "Unknown local variable: Gone\nNode SetCamera failure to read value"},
	};
	// Rows are independent, and the node text is added to each expectation. It is the only thing
	// that tells which row failed, because the loop has no other index or name.
	for (const auto& [Node, Message] : Cases)
	{
		// A fresh database per row keeps the node count below meaningful and stops strings or
		// nodes of one row from reaching the next.
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Script(Node));
		// An EXPECT, so a row that loads by mistake is reported and the remaining rows still run.
		EXPECT_FALSE(Load.bLoaded) << Node;
		// Takes the key from the row's own text. Node + 1 skips the opening quote, and the
		// position of the next quote is the key's length: for "MenuSelect" that is 10 characters.
		// Each row must therefore begin with a quoted key, without leading spaces.
		const std::string Key(Node + 1, std::string_view(Node + 1).find('"'));
		// The whole text is compared, so an extra or missing line also fails. For the CallScript
		// row without fields, it is "Node CallScript has no FunctionName member", a line break,
		// then "Nodes read failure:CallScript".
		EXPECT_EQ(Load.Error, std::string(Message) + "\nNodes read failure:" + Key) << Node;
		// A failing node never joins the pool.
		EXPECT_EQ(Database.Nodes.size(), 1u) << Node;
	}
}
