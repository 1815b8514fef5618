// Node types 43 to 128: what each stores, the defaults and derivations of the types with logic of their own, the
// event flags they set, the warnings for content that loads but is most likely misspelt, and every failure with
// its full message text.

#include "Events/EventLoadContext.h"
#include "Events/EventTestSupport.h"
#include "GameDB/GameDBEnums.h"

#include <gtest/gtest.h>

namespace
{
	// Three locals for the return variables, and a Return node every link may name.
	std::string Script(const std::string& Nodes)
	{
		// Nodes is pasted in as bare JSON members with a comma after it, so it must hold at least
		// one member and no trailing comma. The order of the locals matters: the tests expect the
		// ids Meat 0, Pelts 1 and Score 2.
		return R"({"Locals": {"Meat": 0, "Pelts": 0, "Score": 0}, "Nodes": {)" + Nodes + R"(, "Return": {}}})";
	}

	// The node a script of Script(Nodes) reads last before its Return.
	const FEventNode& LastNode(const FEventDatabase& Database)
	{
		// Return is the last node, so the one before it is at size minus 2. With one node in the
		// script the list is the fixed entry, that node and Return, which gives index 1. After a
		// failed load there may be too few nodes, and at() then throws instead of reading out of
		// range.
		return Database.Nodes.at(Database.Nodes.size() - 2);
	}

	// Keeps the database together with the outcome of the load, so that a test can look at nodes,
	// events, warnings and errors after one call.
	struct FLoaded
	{
		FEventDatabase Database;
		FScriptLoad Load;
	};

	// Each call starts from a new database, so indexes do not depend on earlier loads. A failed
	// load is returned like any other; the caller has to check bLoaded before it touches the
	// nodes.
	std::unique_ptr<FLoaded> LoadNodes(const std::string& Nodes)
	{
		auto Loaded = std::make_unique<FLoaded>();
		Loaded->Load = LoadScript(Loaded->Database, Script(Nodes));
		return Loaded;
	}

	// Loads a script with a single node and returns that node's record. TRecord has to be the
	// record type that belongs to the node's key. The result is returned by value because the
	// database is destroyed when this function ends.
	template <typename TRecord>
	TRecord Read(const std::string& Node)
	{
		const std::unique_ptr<FLoaded> Loaded = LoadNodes(Node);
		// A fatal gtest assertion needs a function returning void, so the failure is recorded here
		// and the function goes on to return an empty record. The checks of the caller may then
		// fail as well; this message is the one that tells the cause.
		EXPECT_TRUE(Loaded->Load.bLoaded) << Node << "\n" << Loaded->Load.Error;
		if (!Loaded->Load.bLoaded)
		{
			return TRecord();
		}
		return LastNode(Loaded->Database).Get<TRecord>();
	}

	// The value a constant's function index stands for.
	uint32 ConstantAt(const FEventDatabase& Database, uint32 Index)
	{
		// A constant takes two words, the Integer code and then its value. For the words 0, 7 at
		// index 4 this checks the 0 at 4 and returns the 7 at 5. The check matters because another
		// function's next word would be an operand and not a value.
		EXPECT_EQ(Database.FunctionCode.at(Index), static_cast<uint32>(EEventFunctionCode::Integer));
		return Database.FunctionCode.at(Index + 1);
	}

	// The members a hunting node cannot load without, and none of its optional ones. There are no
	// braces, so that a test can append more members after a comma. The spelling of the keys is
	// what the loader looks for and has to stay as it is.
	constexpr const char* Hunt = R"("PrimaryAnimalType": "A", "PrimaryAnimalSpawnRate": "A", )"
	                             R"("SecondaryAnimalSpawnRate": "B", "PartyMember": 1, )"
	                             R"("MeatAquiredReturnVariable": "Meat", "PeltsAquiredReturnVariable": "Pelts")";
	// The same for fishing. Here the score variable is required, while the hunting node treats it
	// as optional and records its presence.
	constexpr const char* Fish = R"("PartyMember": 1, "MeatAquiredReturnVariable": "Meat", )"
	                             R"("ScoreReturnVariable": "Score")";
} // namespace

// Most scripts here leave members out on purpose and check what the loader fills in. A changed
// default would alter the behaviour of content that relies on it without any load failing.
TEST(EventJourneyNodes, DefaultsAndDerivations)
{
	const FSkillCheckNode Check =
	    Read<FSkillCheckNode>(R"("SkillCheck": {"StatToCheck": "Wit", "PartyMember": 1, "Difficulty": "B"})");
	// A link that is left out is stored as 0.
	EXPECT_EQ(Check.OnFailed, 0u);
	EXPECT_EQ(Check.StatToCheck, 6u);
	EXPECT_EQ(Check.Difficulty, 1u);
	EXPECT_EQ(Check.ImproveStat, 1);
	EXPECT_EQ(Check.DontEvolveTraits, 0);
	// Neither a timing nor a flag is given, so this is the default that the table below departs
	// from.
	EXPECT_EQ(Check.RevealTiming, static_cast<uint32>(ESkillCheckRevealTiming::RevealStatOnSuccess));

	// The reveal timing: from the three flags only when "RevealTiming" is absent, "Silent" over the others.
	const std::pair<const char*, ESkillCheckRevealTiming> Timings[] = {
	    {R"("Silent": true, "RevealStatOnUse": true)", ESkillCheckRevealTiming::None},
	    {R"("RevealStatOnUse": true)", ESkillCheckRevealTiming::RevealStatOnUse},
	    {R"("RevealStatOnSuccess": false)", ESkillCheckRevealTiming::ShowSuccess},
	    {R"("RevealStatOnSuccess": "no")", ESkillCheckRevealTiming::RevealStatOnSuccess},
	    {R"("RevealTiming": "ShowSuccess", "Silent": true)", ESkillCheckRevealTiming::ShowSuccess},
	    {R"("RevealTiming": "DelayedRevealStatOnUse", "RevealStatOnUse": true)",
	     ESkillCheckRevealTiming::DelayedRevealStatOnUse},
	};
	// A flag that is no boolean counts as absent: "no" for RevealStatOnSuccess gives the default
	// timing, while a real false gives ShowSuccess. In the last two rows the named timing wins
	// although a flag asks for another.
	for (const auto& [Members, Timing] : Timings)
	{
		// The first piece has to be a std::string, since two character pointers cannot be joined
		// with a plus sign.
		const std::string Node = std::string(R"("SkillCheck": {"StatToCheck": "Wit", "PartyMember": 1, )") +
		                         R"("Difficulty": "A", )" + Members + "}";
		EXPECT_EQ(Read<FSkillCheckNode>(Node).RevealTiming, static_cast<uint32>(Timing)) << Members;
	}

	EXPECT_EQ(Read<FPartyAbandonNode>(R"("PartyAbandon": {"Character": 1})").Reason,
	          static_cast<uint32>(EAbandonReasons::Despair));
	// ReturnItemCount is given because the load fails without it; only Type may be left out.
	EXPECT_EQ(Read<FDamageInventoryNode>(R"("DamageInventory": {"ReturnItemCount": "Pelts"})").Type,
	          static_cast<uint32>(EInventoryDamageType::General));
	// An empty body is enough for this node, and both settings are then on, so a script has to
	// switch them off explicitly.
	const FInventoryManualPackNode Pack = Read<FInventoryManualPackNode>(R"("InventoryManualPack": {})");
	EXPECT_EQ(Pack.AskUser, 1);
	EXPECT_EQ(Pack.DiscardUnpacked, 1);
	// Text and Style are the required members. Queue starts on but AnimateTalk starts off, so the
	// two defaults must not be merged.
	const FDisplaySpeechBubbleNode Bubble =
	    Read<FDisplaySpeechBubbleNode>(R"("DisplaySpeechBubble": {"Text": "T", "Style": "NormalLow"})");
	EXPECT_EQ(Bubble.Queue, 1);
	EXPECT_EQ(Bubble.AnimateTalk, 0);
	EXPECT_EQ(Bubble.Style, 6u);
	EXPECT_EQ(Bubble.Channel, 0u);
	EXPECT_EQ(Read<FSpawnCollectableAnimalNode>(R"("SpawnCollectableAnimal": {"AnimalType": "B"})").ResetTimer, 1);
	// Succeeded holds an index into the function code and not a truth value. Index 2 is the fixed
	// constant 1, so a quest completed without this member counts as succeeded.
	EXPECT_EQ(Read<FCompleteQuestNode>(R"("CompleteQuest": {})").Succeeded, 2u);
	EXPECT_EQ(Read<FTutorialTaskNode>(R"("TutorialTask": {"Task": ""})").Enabled, 1);
	EXPECT_EQ(Read<FAddQuestLogNode>(R"("AddQuestLog": {"Text": "Q", "Type": "TaskFailed"})").ShowNotification, 1);
	const FModifyPreviousQuestLogNode Modify =
	    Read<FModifyPreviousQuestLogNode>(R"("ModifyPreviousQuestLog": {"Text": "Q"})");
	// Type reads 0 when it was not given, so the flag has to be looked at before Type is used.
	EXPECT_EQ(Modify.bHasType, 0);
	EXPECT_EQ(Modify.Type, 0u);

	// Presence flags say which settings stand in for the party's own or the place's.
	const FConsumeFoodNode Food = Read<FConsumeFoodNode>(R"("ConsumeFood": {"Amount": 3})");
	// One sum checks three flags at once: 0 here because only Amount was given, and 3 below
	// because each of the three members was.
	EXPECT_EQ(Food.InDays + Food.bHasRationType + Food.bHasPartySize, 0);
	const FConsumeFoodNode Given =
	    Read<FConsumeFoodNode>(R"("ConsumeFood": {"InDays": true, "RationType": "BareBones", "PartySize": 2})");
	EXPECT_EQ(Given.InDays + Given.bHasRationType + Given.bHasPartySize, 3);
	EXPECT_EQ(Given.RationType, 2u);
	// Amount is not required and stays 0 when it is left out.
	EXPECT_EQ(Given.Amount, 0u);
	// RepairWagon loads without a type and records that none was given, unlike DamageWagon, which
	// fails without one.
	const FRepairWagonNode Repair = Read<FRepairWagonNode>(R"("RepairWagon": {})");
	EXPECT_EQ(Repair.bHasType, 0);
	EXPECT_EQ(Read<FRepairWagonNode>(R"("RepairWagon": {"Type": "Exposed"})").Type, 2u);
	EXPECT_EQ(Read<FInventoryAutoPackNode>(R"("InventoryAutoPack": {"Item": "B"})").bHasItem, 1);
	// Two node types share this record. A missing UpdateType becomes 0, while "Percent" is 2, the
	// same number the value-set parser gives for that name.
	EXPECT_EQ(Read<FValueUpdateNode>(R"("SetTimeTillRescue": {"Value": 4})").UpdateType, 0u);
	EXPECT_EQ(Read<FValueUpdateNode>(R"("ModifyGoldFeverProgress": {"UpdateType": "Percent"})").UpdateType, 2u);
	EXPECT_EQ(Read<FStatusNode>(R"("UpdateScenarioStatus": {"Status": "InProgress"})").Status, 1u);
	// The name is looked up among the ambient actions only. A music action name given to this node
	// is a load failure, as the table at the end shows.
	EXPECT_EQ(Read<FAudioActionNode>(R"("AudioActionAmbient": {"Action": "WG_AMB_WEATHER_SET_Rain_Light"})").Action,
	          static_cast<uint32>(EAumbraActions_Ambient::WG_AMB_WEATHER_SET_Rain_Light));
}

// The optional members of the minigames come with presence flags, so that a member left out can be
// told from one given as 0. Each node is loaded once with the required members only, and the
// hunting node once more with its optional ones.
TEST(EventJourneyNodes, MinigamesRecordWhatWasGiven)
{
	const FHuntingMinigameNode Bare = Read<FHuntingMinigameNode>(std::string(R"("HuntingMinigame": {)") + Hunt + "}");
	// "B" resolves to row 1 of the sample game data.
	EXPECT_EQ(Bare.SecondaryAnimalSpawnRate, 1u);
	// None of the seven optional settings was given, so the sum must be 0. The fuller script below
	// gives the same seven and must reach 7.
	EXPECT_EQ(Bare.bHasWeather + Bare.bHasLocation + Bare.bHasTimeOfDay + Bare.bHasHuntTime +
	              Bare.bHasSecondaryAnimals + Bare.bHasScoreReturnVariable + Bare.RunAsStandalone,
	          0);
	// The return variables are stored as ids of the event's locals, which follow the order in
	// which Script declares them.
	EXPECT_EQ(Bare.MeatAquiredReturnVariable, 0u);
	EXPECT_EQ(Bare.PeltsAquiredReturnVariable, 1u);
	const FHuntingMinigameNode Full = Read<FHuntingMinigameNode>(
	    std::string(R"("HuntingMinigame": {)") + Hunt +
	    R"(, "Weather": "B", "Location": "B", "TimeOfDay": 9, "HuntTime": 30, "SecondaryAnimals": "B",
	        "ScoreReturnVariable": "Score", "RunAsStandalone": true})");
	EXPECT_EQ(Full.bHasWeather + Full.bHasLocation + Full.bHasTimeOfDay + Full.bHasHuntTime +
	              Full.bHasSecondaryAnimals + Full.bHasScoreReturnVariable + Full.RunAsStandalone,
	          7);
	// Three names are "B", each row 1, which adds up to 3.
	EXPECT_EQ(Full.Weather + Full.Location + Full.SecondaryAnimals, 3u);
	EXPECT_EQ(Full.ScoreReturnVariable, 2u);
	// Checked for being set and not for 9, as a number in a script may be stored as the index of
	// its constant, the way DurationHours is in the weather test.
	EXPECT_NE(Full.TimeOfDay, 0u);

	const FFishingMinigameNode Catch = Read<FFishingMinigameNode>(std::string(R"("FishingMinigame": {)") + Fish + "}");
	// Nine settings in one sum. RunAsStandalone and the three Use members are plain switches that
	// are off when absent, and the others are presence flags.
	EXPECT_EQ(Catch.bHasFishGroup + Catch.bHasLocation + Catch.bHasTimeOfDay + Catch.bHasFishTime + Catch.bHasWeather +
	              Catch.UseChaining + Catch.UseWeeklyRegion + Catch.UseFishingEvents + Catch.RunAsStandalone,
	          0);
	EXPECT_EQ(Catch.ScoreReturnVariable, 2u);
	// MaxFish has no presence flag in this check; when it is left out it reads 0.
	EXPECT_EQ(Catch.MaxFish, 0u);
	EXPECT_EQ(
	    Read<FFishingMinigameNode>(std::string(R"("FishingMinigame": {)") + Fish + R"(, "FishGroup": "B"})").FishGroup,
	    1u);

	// A report that does not count reads nothing more.
	const FReportHuntingMinigameStatsNode Uncounted =
	    Read<FReportHuntingMinigameStatsNode>(R"("ReportHuntingMinigameStats": {"CountsTowardsStats": false,
	        "MeatAddedToWagon": ["Nope"]})");
	// That the load succeeds is the main point: "Nope" names no function and PeltsAddedToWagon is
	// missing, and either would fail the load if the report counted.
	EXPECT_EQ(Uncounted.CountsTowardsStats, 0);
	EXPECT_EQ(Uncounted.MeatAddedToWagon, 0u);
}

// Weather and sky treat a missing profile as a reset to the default, which also decides whether
// their other members are looked at.
TEST(EventJourneyNodes, WeatherAndSkyProfiles)
{
	// The text after # lets one script hold several nodes of the same type under different keys.
	// The third node is loaded although no link leads to it.
	const std::unique_ptr<FLoaded> Two =
	    LoadNodes(R"("SetWeatherConfig#1": {"Profile": "B", "Next": "SetWeatherConfig#2"},
	    "SetWeatherConfig#2": {"Profile": "A"}, "SetWeatherConfig#3": {"DamageExposeSlots": false, "DurationHours": 5})");
	// Fatal, because the indexes below are only meaningful when the three nodes exist.
	ASSERT_TRUE(Two->Load.bLoaded) << Two->Load.Error;
	// The list is the fixed entry, the three nodes in script order and Return, five in total. Last
	// is therefore 3, and the first two nodes stand at 1 and 2.
	const size_t Last = Two->Database.Nodes.size() - 2;
	const FSetWeatherConfigNode First = Two->Database.Nodes.at(Last - 2).Get<FSetWeatherConfigNode>();
	const FSetWeatherConfigNode Second = Two->Database.Nodes.at(Last - 1).Get<FSetWeatherConfigNode>();
	EXPECT_EQ(First.Profile, 1u);
	EXPECT_EQ(First.bResetToDefault, 0);
	// DamageExposeSlots was not given for the first node, so 1 is its default.
	EXPECT_EQ(First.DamageExposeSlots, 1);
	// Each node without "DurationHours" gets a constant of its own.
	EXPECT_NE(First.DurationHours, Second.DurationHours);
	// Different indexes alone would not prove the default, so both are followed to their constant,
	// which has to be 2400 each time.
	EXPECT_EQ(ConstantAt(Two->Database, First.DurationHours), 2400u);
	EXPECT_EQ(ConstantAt(Two->Database, Second.DurationHours), 2400u);
	// Without a profile it is the default weather, and the other members are not read.
	const FSetWeatherConfigNode Reset = Two->Database.Nodes.at(Last).Get<FSetWeatherConfigNode>();
	EXPECT_EQ(Reset.Profile, static_cast<uint32>(SampleGameDB().GlobalNulls.WeatherProfile));
	EXPECT_EQ(Reset.bResetToDefault, 1);
	// The script gives 5 hours and false for this node. The 0 here and the 1 below show that
	// neither was taken over.
	EXPECT_EQ(Reset.DurationHours, 0u);
	EXPECT_EQ(Reset.DamageExposeSlots, 1);

	// "Duration" alone is enough here, although a sky node without any transition duration fails
	// to load, so it is accepted in place of "TransitionDuration". DurationHours is not given
	// either and still gets a value.
	const FSetSkyConfigNode Sky = Read<FSetSkyConfigNode>(R"("SetSkyConfig": {"Profile": "B", "Duration": 7})");
	EXPECT_EQ(Sky.Profile, 1u);
	EXPECT_NE(Sky.DurationHours, 0u);
	EXPECT_NE(Sky.TransitionDuration, 0u);
	// Without a profile the 9 hours are ignored and DurationHours stays 0, but the transition is
	// still required: an empty body is a failure for this node.
	const FSetSkyConfigNode DefaultSky =
	    Read<FSetSkyConfigNode>(R"("SetSkyConfig": {"TransitionDuration": 3, "DurationHours": 9})");
	EXPECT_EQ(DefaultSky.bResetToDefault, 1);
	EXPECT_EQ(DefaultSky.DurationHours, 0u);
	EXPECT_EQ(DefaultSky.Profile, static_cast<uint32>(SampleGameDB().GlobalNulls.SkyProfile));
}

// The loader sums up certain nodes as flags on the event, so that a minigame can be known from the
// event without walking its nodes. The flags have to come out the same whether a node stands in
// the script itself or in an include.
TEST(EventJourneyNodes, MinigameFlagsComeFromIncludedNodesToo)
{
	// One script and the three event flags it must give, in the order of the initialisers below.
	struct FCase
	{
		const char* Nodes;
		bool bCounts, bFishing, bStandalone;
	};
	// A report counts unless it says otherwise. Fishing sets its flag by being present, and
	// RunAsStandalone sets the last flag for fishing and raft alike. A raft without it sets none
	// of the three.
	const FCase Cases[] = {
	    {R"("ReportHuntingMinigameStats": {"MeatAddedToWagon": 1, "PeltsAddedToWagon": 2})", true, false, false},
	    {R"("ReportHuntingMinigameStats": {"CountsTowardsStats": false})", false, false, false},
	    {R"("FishingMinigame": {"PartyMember": 1, "MeatAquiredReturnVariable": "Meat",
	        "ScoreReturnVariable": "Score"})",
	     false, true, false},
	    {R"("FishingMinigame": {"PartyMember": 1, "MeatAquiredReturnVariable": "Meat",
	        "ScoreReturnVariable": "Score", "RunAsStandalone": true})",
	     false, true, true},
	    {R"("RaftBegin": {"VariableName": "Meat", "ScoreVariableName": "Score", "Raft": "B", "RunAsStandalone": true})",
	     false, false, true},
	    {R"("RaftBegin": {"VariableName": "Meat", "ScoreVariableName": "Score", "Raft": "B"})", false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		// A new database for each case, so a flag from an earlier script cannot leak in and the
		// last event is the one just loaded.
		const std::unique_ptr<FLoaded> Loaded = LoadNodes(Case.Nodes);
		ASSERT_TRUE(Loaded->Load.bLoaded) << Case.Nodes << "\n" << Loaded->Load.Error;
		const FEventDefinition& Event = Loaded->Database.Events.back();
		EXPECT_EQ(Event.CountsHuntingStats, Case.bCounts) << Case.Nodes;
		EXPECT_EQ(Event.HasFishingMinigame, Case.bFishing) << Case.Nodes;
		EXPECT_EQ(Event.RunsStandaloneMinigame, Case.bStandalone) << Case.Nodes;
	}
	// From an included script: the nodes spliced in count as the event's own, and name the event's locals.
	FEventDatabase Database;
	// The text has to be stored before the script is loaded, under the row that the Event name
	// resolves to. The include declares no locals, though its nodes use Meat and Pelts.
	Database.IncludeTexts[ScriptRow("Include/CampfireSong")] =
	    std::string(R"({"Nodes": {"HuntingMinigame": {)") + Hunt +
	    R"(, "RunAsStandalone": true, "Next": "ReportHuntingMinigameStats#Report"},
	    "ReportHuntingMinigameStats#Report": {"MeatAddedToWagon": 1, "PeltsAddedToWagon": 2}},
	    "StartNode": "HuntingMinigame"})";
	// Script() is not used here, so the event holds nothing but the splice. Its locals are the two
	// that the required hunting members name; without them the included node could not resolve its
	// return variables.
	const FScriptLoad Included = LoadScript(Database, R"({"Locals": {"Meat": 0, "Pelts": 0},
	    "Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong"}}})");
	ASSERT_TRUE(Included.bLoaded) << Included.Error;
	const FEventDefinition& Event = Database.Events.back();
	// The two flags come from different included nodes: the hunting node sets this one and the
	// report sets the next. No fishing node was spliced in, so the third stays false.
	EXPECT_TRUE(Event.RunsStandaloneMinigame);
	EXPECT_TRUE(Event.CountsHuntingStats);
	EXPECT_FALSE(Event.HasFishingMinigame);
}

// These mistakes do not stop a load, so the warning is the only sign of them. The test checks the
// exact text first and then the values that the ignored members leave behind.
TEST(EventJourneyNodes, LikelyMisspellingsLoadWithAWarning)
{
	// A node and the single warning it must give. Rows with null sit right beside the case that
	// warns and guard against warning too often.
	struct FCase
	{
		const char* Node;
		const char* Warning; // null: none
	};
	// The keys carry a suffix so that the text proves to name the full key and not only the node
	// type. For the 32-bit range, 2147483648 is one more than the largest signed value and warns,
	// while -2147483648 is the smallest one and does not.
	const FCase Cases[] = {
	    {R"("FishingMinigame#f": {"PartyMember": 1, "MeatAquiredReturnVariable": "Meat", "ScoreReturnVariable": "Score",
	        "UseChaining": false})",
	     "Nodes.FishingMinigame#f: UseChaining is false, which turns chaining on: leave the member out to fish without "
	     "chaining"},
	    {R"("FishingMinigame#f": {"PartyMember": 1, "MeatAquiredReturnVariable": "Meat", "ScoreReturnVariable": "Score",
	        "UseChaining": true})",
	     nullptr},
	    {R"("RiverFord#r": {"SuccessNext": "Return", "TipOverNext": "Return", "StuckNext": "Return",
	        "WashAwayNext": "Return", "OverrideValue": "Washaway"})",
	     "Nodes.RiverFord#r: OverrideValue \"Washaway\" names no outcome and is ignored"},
	    {R"("RiverCaulk#r": {"SuccessNext": "Return", "OverturnNext": "Return", "SweepAwayNext": "Return",
	        "SinkNext": "Return", "OverrideValue": 3})",
	     "Nodes.RiverCaulk#r: OverrideValue is no string and is ignored"},
	    {R"("SetWagonGrease#g": {"Type": 2, "Value": 5})",
	     "Nodes.SetWagonGrease#g: Type is no string and counts as Add"},
	    {R"("DevDisplayDebugText#d": {"Text": "D", "DisplayOnScreenTime": "5"})",
	     "Nodes.DevDisplayDebugText#d: DisplayOnScreenTime is no number and is ignored"},
	    {R"("DevDisplayDebugText#d": {"Text": "D", "DisplayOnScreenTime": 2.5})",
	     "Nodes.DevDisplayDebugText#d: DisplayOnScreenTime is no whole number of 32 bits and is ignored"},
	    {R"("DevDisplayDebugText#d": {"Text": "D", "DisplayOnScreenTime": 2147483648})",
	     "Nodes.DevDisplayDebugText#d: DisplayOnScreenTime is no whole number of 32 bits and is ignored"},
	    {R"("DevDisplayDebugText#d": {"Text": "D", "DisplayOnScreenTime": -2147483648})", nullptr},
	};
	for (const FCase& Case : Cases)
	{
		const std::unique_ptr<FLoaded> Loaded = LoadNodes(Case.Node);
		// Fatal, because a warning must never turn into a load failure.
		ASSERT_TRUE(Loaded->Load.bLoaded) << Case.Node << "\n" << Loaded->Load.Error;
		// The whole list is compared, so a second warning fails the test as much as a missing one.
		EXPECT_EQ(Loaded->Load.Warnings,
		          Case.Warning ? std::vector<std::string>{Case.Warning} : std::vector<std::string>{})
		    << Case.Node;
	}
	// What the misspelt members leave: chaining on, no override, Add, and the default time.
	EXPECT_EQ(Read<FFishingMinigameNode>(std::string(R"("FishingMinigame": {)") + Fish + R"(, "UseChaining": false})")
	              .UseChaining,
	          1);
	const FRiverFordNode Ford = Read<FRiverFordNode>(R"("RiverFord": {"SuccessNext": "Return", "TipOverNext": "Return",
	    "StuckNext": "Return", "WashAwayNext": "Return", "OverrideValue": "Washaway"})");
	// Names are matched with their case, so "Washaway" forces nothing. Only the override is
	// dropped; the link for that outcome is still read.
	EXPECT_EQ(Ford.bHasOverride, 0);
	EXPECT_NE(Ford.WashAwayNext, 0u);
	const FRiverFordNode Forced = Read<FRiverFordNode>(R"("RiverFord": {"SuccessNext": "Return",
	    "TipOverNext": "Return", "StuckNext": "Return", "WashAwayNext": "Return", "OverrideValue": "WashAway"})");
	EXPECT_EQ(Forced.bHasOverride, 1);
	EXPECT_EQ(Forced.OverrideValue, static_cast<uint32>(ERiverFordOutcomes::WashAway));
	// The number 2 is not taken as the value of a type. It falls back to 0, which is Add, while a
	// string that names no type fails the load.
	EXPECT_EQ(Read<FSetWagonGreaseNode>(R"("SetWagonGrease": {"Type": 2})").Type, 0u);
	// 2.5 is dropped as a whole and not cut down to 2. The two checks that follow show that 4.0
	// counts as a whole number and that a negative one is kept.
	EXPECT_EQ(Read<FDevDisplayDebugTextNode>(R"("DevDisplayDebugText": {"Text": "D", "DisplayOnScreenTime": 2.5})")
	              .DisplayOnScreenTime,
	          0);
	EXPECT_EQ(Read<FDevDisplayDebugTextNode>(R"("DevDisplayDebugText": {"Text": "D", "DisplayOnScreenTime": 4.0})")
	              .DisplayOnScreenTime,
	          4);
	EXPECT_EQ(Read<FDevDisplayDebugTextNode>(R"("DevDisplayDebugText": {"Text": "D", "DisplayOnScreenTime": -7})")
	              .DisplayOnScreenTime,
	          -7);
}

// Each row breaks one node type in one way and expects the complete error text. Content authors
// find their mistake by these messages, so a changed wording has to be changed here as well.
TEST(EventJourneyNodes, FailuresGiveTheirFullMessageText)
{
	// Body is a std::string because several rows join it from shared pieces; the key and the
	// message are plain literals.
	struct FCase
	{
		const char* Key;
		std::string Body;
		const char* Error; // before the loader's "Nodes read failure:" line
	};
	// Ends with a comma and leaves out StuckNext and WashAwayNext, so a row using it has to supply
	// the rest of the members.
	const std::string Ford = R"("SuccessNext": "Return", "TipOverNext": "Return", )";
	// Leaves out Difficulty, and ends with a comma for the same reason. The rows that use it get
	// past the stat and the party member and fail only at what they add.
	const std::string Check = R"("StatToCheck": "Wit", "PartyMember": 1, )";
	// Messages stand in the order they are written, the inner parser first and the node last. A
	// function name that does not exist gives two inner lines before the node's own. Loading stops
	// at the first bad member, so an empty hunting node complains about PrimaryAnimalType only,
	// and a row that tests a later member has to give valid values for the required ones read
	// before it.
	const FCase Cases[] = {
	    {"RiverFord", "{" + Ford + R"("StuckNext": "Nope", "WashAwayNext": "Return"})",
	     "Cannot find matching node for:Nope\nFailure to read node links on RiverFord"},
	    {"RiverCaulk", "{}", "Failed to read node link for:SuccessNext\nFailure to read node links on RiverCaulk"},
	    {"RiverSelectTravelType", R"({"TravelType": "Raft"})",
	     "Invalid enum name:Raft\nRiverSelectTravelType TravelType is not valid"},
	    {"RiverSelectTravelType", R"({"TravelType": 1})", "RiverSelectTravelType TravelType is not valid"},
	    {"RiverSetPelts", R"({"Value": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nFailed to create function for value of river "
	     "set pelts"},
	    {"DecorateRiverCross", "{}", "DecorateRiverCross has no RiverCrossingDB field"},
	    {"DecorateRiverCross", R"({"RiverCrossingDB": 1})",
	     "Node DecorateRiverCross failure to read RiverCrossingDB name"},
	    {"RaftBegin", R"({"ScoreVariableName": "Score", "Raft": "A"})",
	     "Failed to read local var ID for:VariableName\nRaftBegin failed to read VariableName"},
	    {"RaftBegin", R"({"VariableName": "Meat", "ScoreVariableName": "Score"})", "RaftBegin: Raft is not a string"},
	    {"RaftBegin", R"({"VariableName": "Meat", "ScoreVariableName": "Score", "Raft": "Nope"})",
	     "RaftBegin: Raft is not valid"},
	    {"HuntingMinigame", "{}", "HuntingMinigame: has no PrimaryAnimalType field"},
	    {"HuntingMinigame", R"({"PrimaryAnimalType": "A", "PrimaryAnimalSpawnRate": "A"})",
	     "HuntingMinigame: has no SecondaryAnimalSpawnRate field"},
	    {"HuntingMinigame", std::string("{") + Hunt + R"(, "SecondaryAnimals": 4})",
	     "HuntingMinigame: failure to read SecondaryAnimals"},
	    {"HuntingMinigame", std::string("{") + Hunt + R"(, "Weather": "Nope"})",
	     "HuntingMinigame: could not find DB entry specified by Weather"},
	    {"HuntingMinigame", std::string("{") + Hunt + R"(, "ScoreReturnVariable": "Nope"})",
	     "Failed to read local var ID because local variable name was not found:Nope\n"
	     "HuntingMinigame failed to read ScoreReturnVariable"},
	    {"FishingMinigame", R"({"PartyMember": 1, "MeatAquiredReturnVariable": "Meat"})",
	     "Failed to read local var ID for:ScoreReturnVariable\nFishingMinigame failed to read ScoreReturnVariable"},
	    {"FishingMinigame", R"({"FishGroup": 3})", "FishingMinigame: FishGroup is not a string"},
	    {"FishingMinigame", R"({"FishGroup": "A"})", "FishingMinigame has no PartyMember field"},
	    {"ReportHuntingMinigameStats", R"({"MeatAddedToWagon": 1})",
	     "Node ReportHuntingMinigameStats: PeltsAddedToWagon is missing"},
	    {"ReportFishingMinigameStats", "{}", "Node ReportFishingMinigameStats: MeatAddedToWagon is missing"},
	    {"SpawnCollectableAnimal", "{}", "SpawnCollectableAnimal: AnimalType is not a string"},
	    {"SpawnCollectableAnimal", R"({"AnimalType": "Nope"})", "SpawnCollectableAnimal: AnimalType is not valid"},
	    {"DisplaySpeechBubble", R"({"Text": "T"})", "Node DisplaySpeechBubble couldn't find the field: Style"},
	    {"DisplaySpeechBubble", R"({"Text": "T", "Style": "Loud"})",
	     "Bad DB value:Loud\nNode DisplaySpeechBubble failed to read field: Style"},
	    {"DisplaySpeechBubble", R"({"Text": "T", "Style": "AngryLeft", "Channel": 2})",
	     "DisplaySpeechBubble Channel is not a string"},
	    {"DisplaySpeechBubble", R"({"Style": "AngryLeft"})",
	     "Failure to read format text (missing) :Text\nNode DisplaySpeechBubble failed to read field: Text"},
	    {"AudioActionUI", R"({"Action": 5})", "Json is not a string\nNode AudioActionUI failed to read field: Action"},
	    {"AudioActionAmbient", R"({"Action": "WG_MUSIC_GALLERY_Around_The_Campfire"})",
	     "Bad DB value:WG_MUSIC_GALLERY_Around_The_Campfire\nNode AudioActionAmbient failed to read field: Action"},
	    {"AudioActionMusic", "{}", "Node AudioActionMusic couldn't find the field: Action"},
	    {"DevDisplayDebugText", R"({"Text": 3})",
	     "Text formatting is not a string, array or object\nNode DevDisplayDebugText format text is bad"},
	    {"SpawnDroppedItemVisual", R"({"Item": "A", "Position": 1})",
	     "SpawnDroppedItemVisual: 'Position' is not valid"},
	    {"SpawnDroppedItemVisual", "{}", "SpawnDroppedItemVisual: 'Item' is not valid"},
	    {"EventVisualSpawnOnlyBranch", R"({"EventVisualsOnlyPath": 1})",
	     "Failed node link is not a string:EventVisualsOnlyPath\n"
	     "EventVisualSpawnOnlyBranch: Failure to read 'EventVisualsOnlyPath' node link"},
	    {"SkillCheck", R"({"PartyMember": 1, "Difficulty": "A"})",
	     "Node SkillCheck couldn't find the field: StatToCheck"},
	    {"SkillCheck", R"({"StatToCheck": "Luck", "PartyMember": 1, "Difficulty": "A"})",
	     "Node SkillCheck couldn't convert field to DB::EStats value: StatToCheck"},
	    {"SkillCheck", "{" + Check + R"("Difficulty": 2})", "Node SkillCheck expected string for field: Difficulty"},
	    {"SkillCheck", "{" + Check + R"("Difficulty": "Nope"})",
	     "Node SkillCheck couldn't find the specified Difficulty in the database: Nope"},
	    {"SkillCheck", "{" + Check + R"("Difficulty": "A", "RevealTiming": "Late"})",
	     "Invalid enum name:Late\nSkillCheck: RevealTiming is not valid"},
	    {"SkillCheck", "{" + Check + R"("Difficulty": "A", "RevealTiming": 2})",
	     "SkillCheck: RevealTiming is not a string"},
	    {"SkillCheck", R"({"OnFailed": "Nope", "StatToCheck": "Wit"})",
	     "Cannot find matching node for:Nope\nNode SkillCheck failed to read field: OnFailed"},
	    {"PartyAbandon", R"({"Reason": "Boredom", "Character": 1})",
	     "Bad DB value:Boredom\nNode PartyAbandon failed to read field: Reason"},
	    {"PartyAbandon", "{}", "PartyAbandon has no Character field"},
	    {"PartyRejoin", R"({"Character": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode PartyRejoin failure to read value"},
	    {"FinishedResting", "{}", "FinishedResting has no Character field"},
	    {"AddSurvivors", "{}", "AddSurvivors has no Count field"},
	    {"ChangeTrait", R"({"Character": 1, "OldTrait": "Athletic", "NewTrait": "Nope"})",
	     "Node ChangeTrait NewTrait is invalid"},
	    {"ChangeTrait", R"({"Character": 1, "OldTrait": 1})", "Node ChangeTrait OldTrait is not a string"},
	    {"SetTrait", R"({"Character": 1})", "SetTrait has no Trait field"},
	    {"DeleteTrait", R"({"Character": 1})", "DeleteTrait has no Stat field"},
	    {"ApplyTraitEffect", R"({"Character": 1})", "ApplyTraitEffect has no Stat field"},
	    {"ApplyTraitEffect", "{}", "ApplyTraitEffect has no Character field"},
	    {"SetWeatherConfig", R"({"Profile": 1})", "Node SetWeatherConfig Profile is not a string"},
	    {"SetWeatherConfig", R"({"Profile": "Nope"})", "Node SetWeatherConfig Profile is not valid"},
	    {"SetWeatherConfig", R"({"Profile": "A", "DurationHours": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetWeatherConfig DurationHours is not "
	     "valid"},
	    {"SetSkyConfig", "{}", "Node SetSkyConfig no transition duration"},
	    {"SetSkyConfig", R"({"Profile": "Nope", "Duration": 1})", "Node SetSkyConfig Profile is not valid"},
	    {"SetSkyConfig", R"({"Duration": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetSkyConfig failure to read value"},
	    {"SetBrokenDown", "{}", "SetBrokenDown has no valid State field"},
	    {"SetBrokenDown", R"({"State": "Flood"})", "Bad DB value:Flood\nSetBrokenDown has no valid State field"},
	    {"DamageWagon", "{}", "Json is not a string\nDamageWagon type is not valid"},
	    {"RepairWagon", R"({"Type": "Bent"})", "Bad DB value:Bent\nDamageWagon type is not valid"},
	    {"RepairWagonUser", R"({"RepairByItem": 1})", "RepairWagonUser: 'RepairByItem' is not valid"},
	    {"SetWagonGrease", R"({"Type": "Double"})",
	     "Invalid enum name:Double\nNode SetWagonGrease failure to read type"},
	    {"SetWaterLevel", R"({"Duration": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetWaterLevel failure to read Duration "
	     "value"},
	    {"DamageInventory", R"({"Type": 1})", "DamageInventory type is not valid"},
	    {"DamageInventory", R"({"Type": "Flood"})", "Invalid enum name:Flood\nDamageInventory type is not valid"},
	    {"DamageInventory", "{}",
	     "Failed to read local var ID for:ReturnItemCount\nDamageInventory failed to read ReturnItemCount"},
	    {"InventoryAutoPack", R"({"Item": 1})", "Node InventoryAutoPack Item is not a string"},
	    {"InventoryAutoPack", R"({"Item": "Nope"})", "Node InventoryAutoPack Item is not valid"},
	    {"SetTradeDone", R"({"ItemSpent": 1, "CountGain": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetTradeDone failure to read value"},
	    {"SetPace", "{}", "SetPace: 'Value' is not valid"},
	    {"SetRations", R"({"Value": "Feast"})", "SetRations: 'Value' is not valid"},
	    {"ConsumeFood", R"({"RationType": 1})", "ConsumeFood: 'RationType' is not valid"},
	    {"ConsumeFood", R"({"PartySize": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nConsumeFood: failure to read 'PartySize'"},
	    {"GuidebookAchievementProgress", R"({"Achievement": "A", "SetType": "Percent", "Value": 1})",
	     "Invalid enum name:Percent\nGuidebookAchievementProgress: SetType is not valid"},
	    {"GuidebookAchievementProgress", R"({"Achievement": "A", "SetType": "Add"})",
	     "GuidebookAchievementProgress: has no Value field"},
	    {"GuidebookAchievementProgress", R"({"Achievement": 1})",
	     "GuidebookAchievementProgress: Achievement is not a string"},
	    {"UpdateScenarioStatus", R"({"Status": "Done"})",
	     "Invalid enum name:Done\nUpdateScenarioStatus: Status is not valid"},
	    {"UpdateScenarioStatus", "{}", "UpdateScenarioStatus: has no Status field"},
	    {"UnlockScenario", R"({"Scenario": "Nope"})", "Couldn't find the scenario: Nope"},
	    {"UnlockScenario", R"({"Scenario": 1})", "Scenario is not a string"},
	    {"UnlockScenario", "{}", "Failed to read Scenario for UnlockScenario"},
	    {"SetScenarioScore", R"({"ScoreFunc": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode SetScenarioScore failure to read "
	     "ScoreFunc"},
	    {"UnlockWagon", "{}", "UnlockWagon: ToUnlock is not a string"},
	    {"UnlockItem", R"({"ToUnlock": "Nope"})", "UnlockItem: ToUnlock is not valid"},
	    {"UnlockCharacterClass", R"({"ToUnlock": "Nope"})", "UnlockCharacterClass: ToUnlock is not valid"},
	    {"UnlockEpitaphGroup", R"({"ToUnlock": "Nope"})", "UnlockEpitaphGroup: ToUnlock is not valid"},
	    {"FoundCryptid", R"({"Cryptid": 1})", "FoundCryptid: 'Cryptid' is not valid"},
	    {"UpdateRouteChallengeText", R"({"Description": "D"})",
	     "Failure to read format text (missing) :ProgressText\n"
	     "Node UpdateRouteChallengeText failed to read field: ProgressText"},
	    {"UpdateRouteChallengeStatus", R"({"Status": "Setup"})",
	     "Invalid enum name:Setup\nUpdateRouteChallengeStatus: Status is not valid"},
	    {"UpdateRouteChallengeStatus", R"({"Status": 0})", "UpdateRouteChallengeStatus: Status is not a string"},
	    {"SetOnChallengeButtonPressed", R"({"OnPressed": "Nope"})",
	     "Cannot find matching node for:Nope\nNode SetOnChallengeButtonPressed failure to read OnPressed"},
	    {"SetOnChallengeButtonPressed", "{}", "SetOnChallengeButtonPressed has no OnPressed field"},
	    {"SetChallengeSuccessDisplay", R"({"SurvivorsCommited": 1})",
	     "SetChallengeSuccessDisplay has no SuccessChance field"},
	    {"SetTimeTillRescue", "{}", "SetTimeTillRescue has no 'Value' field"},
	    {"SetTimeTillRescue", R"({"Value": 1, "UpdateType": 1})", "SetTimeTillRescue expected string for 'UpdateType'"},
	    {"SetTimeTillRescue", R"({"Value": 1, "UpdateType": "Double"})",
	     "Invalid enum name:Double\nSetTimeTillRescue failure to read 'UpdateType'"},
	    {"ModifyGoldFeverProgress", R"({"UpdateType": 1})",
	     "ModifyGoldFeverProgress: expected string for 'UpdateType'"},
	    {"SetGoldFeverChecksEnabled", R"({"Enabled": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nModifyGoldFeverProgress: failure to read "
	     "'Enabled'"},
	    {"AddCommunityGoalProgress", R"({"PersonalProgress": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\n"
	     "AddCommunityGoalProgress: failure to read 'PersonalProgress'"},
	    {"QueueEvent", "{}", "QueueEvent has no Event field"},
	    {"QueueEvent", R"({"Event": "Nope"})", "Node QueueEvent failure to read Event name"},
	    {"TutorialTask", "{}", "TutorialTask has no Task"},
	    {"TutorialTask", R"({"Task": 1})", "TutorialTask Task is not a string"},
	    {"AddQuestLog", R"({"Text": "Q"})", "AddQuestLog: missing 'Type' parameter"},
	    {"AddQuestLog", R"({"Text": "Q", "Type": "Done"})", "AddQuestLog: 'Type' is not valid"},
	    {"ModifyPreviousQuestLog", R"({"Text": []})",
	     "Unexpected format text argument count:0\nNode AddQuestLog format text is bad"},
	    {"ModifyPreviousQuestLog", R"({"Text": "Q", "Type": 2})", "AddQuestLog: 'Type' is not valid"},
	    {"CompleteQuest", R"({"Succeeded": ["Nope"]})",
	     "Invalid function code name:Nope\nFailed to find function name\nNode CompleteQuest failure to read Succeeded"},
	};
	for (const FCase& Case : Cases)
	{
		// A new database for each row, so that the check for an empty event list below speaks of
		// this load alone.
		FEventDatabase Database;
		const std::string Nodes = "\"" + std::string(Case.Key) + "\": " + Case.Body;
		const FScriptLoad Load = LoadScript(Database, Script(Nodes));
		EXPECT_FALSE(Load.bLoaded) << Nodes;
		// Compared as a whole, so an extra, missing or reordered line fails. The loader closes
		// with the key of the node that failed: the empty RiverCaulk must end in "Nodes read
		// failure:RiverCaulk".
		EXPECT_EQ(Load.Error, std::string(Case.Error) + "\nNodes read failure:" + Case.Key) << Nodes;
		// A script that fails must not leave a half-read event behind that could be found by its
		// id. Only the events are checked here, not the nodes or strings that the attempt may have
		// added.
		EXPECT_TRUE(Database.Events.empty()) << Nodes;
	}
}
