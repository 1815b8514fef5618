// The event function evaluator: every code on one fixture run (a table of cases, checked to cover the code table),
// the frame's handling of bad code, and the random codes against the generator's Python model.

#include "Simulation/EventFunctions.h"

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/GameState.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRiver.h"
#include "Simulation/SimRunState.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

// The sample database, loaded once (Tests/Events/EventTestSupport.cpp, whose header's loader vocabulary this file
// cannot include beside the run state's).
const GameDB& SampleGameDB();

namespace
{
	// Rows of the sample database, in key order.
	constexpr uint32 PurseCoins = 2, RifleCartridges = 3, SaltPork = 4;
	// The case table relies on these numbers: a key that sorts earlier, once added to the sample,
	// shifts the rows and with them expected values such as SaltPork's item id, 104 for row 4.
	constexpr uint32 Copperford = 2, Emberfield = 3;
	constexpr uint32 EmberfieldToCopperford = 4, CopperfordToLarkspur = 2;
	constexpr uint32 Prairie = 2, WillowRun = 2, LostMare = 2, MareFound = 2, FerryToll = 2;
	// Days count from 0: January, February and March of the leap year 1848 have 31 + 29 + 31 = 91
	// days, and 11 more come before the 12th, which gives 102.
	constexpr uint32 Today = 102; // 12 April 1848, a Wednesday
	// Seconds since the start of the year, at 13:00:05. GetHour must therefore give 13, and the
	// rescue cases place their dates around this second.
	constexpr uint32 Now = Today * 86400 + 13 * 3600 + 5;
	constexpr uint32 Wit = uint32(EStats::Wit), Medical = uint32(EStats::Medical);
	constexpr uint32 Athletic = uint32(ETraits::Athletic), DimWitted = uint32(ETraits::DimWitted);
	// All bits set, which is -1 as a word. It is the answer for a position when no party slot is
	// selected, and also for the hours until a rescue that has no date.
	constexpr uint32 NoSlot = 0xFFFFFFFFu;

	// Results are compared as unsigned words, so an expected negative is written through this: -7
	// becomes 0xFFFFFFF9.
	uint32 Word(int32 Value)
	{
		return uint32(Value);
	}

	/**
	 * The sample database with the columns the cases read set here, and a run on it: a party of four (slot 3 dead),
	 * three NPCs (the last past the looks table), on the route from Emberfield to Copperford during an event.
	 */
	struct FWorld
	{
		// A copy, because the constructor and many setups write to the tables; the sample itself
		// is shared by the worlds and must stay as loaded.
		std::unique_ptr<GameDB> Db = std::make_unique<GameDB>(SampleGameDB());
		FEventDatabase Events;
		std::unique_ptr<FSimRunState> State;
		FEventInstance Instance;

		FWorld()
		{
			GameDB& D = *Db;
			for (uint32 Row = 0; Row < D.Items.size(); ++Row)
			{
				// Ids are kept apart from row numbers, so a code that mixes them up fails:
				// SaltPork is row 4 with id 104, and CountItemByID with 102 finds the coins of row
				// 2.
				D.Items[Row].GUID = int32(100 + Row);
				D.Items[Row].Type = int32(EItemTypes::None);
				D.Items[Row].UnlockScenarioType = 1;
			}
			// Row 0 asks for the null scenario type and so counts as unlocked from the start. The
			// other rows ask for type 1, which the fixture run has not completed.
			D.Items[0].UnlockScenarioType = 0;
			D.Items[PurseCoins].Type = int32(EItemTypes::Money);
			D.Items[RifleCartridges].Type = int32(EItemTypes::Ammo);
			D.Items[SaltPork].Type = int32(EItemTypes::Food);
			D.GlobalItems.Money = int32(PurseCoins);
			D.GlobalItems.Ammo = int32(RifleCartridges);
			D.GlobalNulls.ScenarioType = 0;
			D.GlobalNulls.WeatherProfile = 0;
			// Looks: A, B, CooperMan, CooperWoman, HerbalistMan, HerbalistWoman.
			const int32 Looks[6][3] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 0}, {0, 2, 2}, {1, 3, 2}};
			for (uint32 Row = 0; Row < 6; ++Row)
			{
				// The columns of Looks are gender, ethnicity and people. Rows 2 and 3 share
				// ethnicity 1 and row 5 has people 2, which is what the ethnicity and people masks
				// in the cases are worked out from.
				D.CharacterVisualDetails[Row].Gender = Looks[Row][0];
				D.CharacterVisualDetails[Row].Ethnicity = Looks[Row][1];
				D.CharacterVisualDetails[Row].People = Looks[Row][2];
			}
			// Pairs of class and look. The party below uses variants 0, 2, 3 and 5, so slots 1 and
			// 2 are of class 2, the Cooper: mask 2 + 4 = 6.
			const int32 Variants[6][2] = {{0, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}};
			for (uint32 Row = 0; Row < 6; ++Row)
			{
				D.ClassVisualVariants[Row].Name = Variants[Row][0];
				D.ClassVisualVariants[Row].Visual = Variants[Row][1];
			}
			for (CharacterClassesRow& Class : D.CharacterClasses)
			{
				Class.UnlockScenarioType = 1;
			}
			D.StatusEffects[1].Type = int32(EStatusEffectTypes::Illness);
			// Status effect B lowers Wit by 2.
			StatusEffectStatDurationsRow Rule;
			// Effect row 1 leaves the stat at 100 percent and adds -2. Slot 1 has it with Wit 5.5:
			// the stat in effect is 3.5 and reads as 4, while the true stat 5.5 reads as 6.
			Rule.Name = 1;
			Rule.Stat = int32(Wit);
			Rule.PercentScale = 100.0f;
			Rule.AddValue = -2.0f;
			D.StatusEffectStatDurations = {Rule};
			D.Scenarios[WillowRun].StartLocation = int32(Emberfield);
			D.Scenarios[WillowRun].FinalLocation = 5;
			D.Scenarios[WillowRun].Type = 1;
			D.Scenarios[WillowRun].Difficulty = int32(EDifficulty::Hard);
			// Compile puts the case's script at event 0, so this makes it the scenario's own.
			// ScenarioValue then reads "Wick" from the instance's locals, 22; with another event
			// running, the same name comes from the run's variables, 44.
			D.Scenarios[WillowRun].Event = 0; // the case's own script
			D.Routes[EmberfieldToCopperford].Start = int32(Emberfield);
			D.Routes[EmberfieldToCopperford].End = int32(Copperford);
			// With 25 travelled, the next location is 75 away and the previous one 25.
			D.Routes[EmberfieldToCopperford].Distance = 100.0f;
			D.Routes[EmberfieldToCopperford].Region = 1;
			// The unique ids differ from the rows 3 and 2, so the location index codes must give
			// 33 and 22, not a row number.
			D.Locations[Emberfield].UniqueID = 33;
			D.Locations[Copperford].UniqueID = 22;
			D.Paces[0].Name = int32(EPaceTypes::Steady);
			D.Paces[1].Name = int32(EPaceTypes::Strenuous);
			D.Rations[1].Name = int32(ERationTypes::Meager);
			D.Wagons[Prairie].Oxen = 6;
			D.Wagons[Prairie].SlotDamageLimit = 5;
			D.Wagons[Prairie].Quality = 1;
			D.Wagons[1].UnlockScenarioType = 1;
			D.WagonQualities[1].Name = 1;
			D.ScriptConstants[FerryToll].Value = 15;
			// Once row 1 is completed it has no progress entry, and its current value is read as
			// this target, 7.
			D.GuidebookAchievements[1].Target = 7;
			D.GuidebookAchievements[0].Resets = false;
			D.Cryptids[1].RequiredEncounters = 3;
			D.WaypointConnections[1].End = 1;
			D.Waypoints[0].AlwaysDiscovered = false;
			D.Waypoints[1].AlwaysDiscovered = false;
			for (HuntingWaypointsRow& Row : D.HuntingWaypoints)
			{
				// Whichever row the hunting override picks, it leads to waypoint 0, so the
				// override case does not depend on the sample's own links.
				Row.Waypoint = 0;
			}
			D.CommunityChallengePeriodSettings[0].StartYear = 2020;
			D.CommunityChallengePeriodSettings[0].StartMonth = 0;
			D.CommunityChallengePeriodSettings[0].StartDay = 1;
			// A period lasts seven days. Read as seconds since 1970, the community clocks of the
			// cases lie before the start date, but the same grid reaches back to them: 1 January
			// 2020 is day 18262, which leaves 6 when divided by 7, so periods begin on days 6 and
			// 13. Joining on day 7 still counts on day 8 and no longer on day 13.
			D.CommunityChallengePeriodSettings[0].HoursPerChallenge = 168;
			D.CommunityGoalChallenges[0].Goal = 0;
			D.CommunityGoalChallenges[1].Goal = 1;
			D.StatusEffectsTraitConfigs[0].TraitToSet = 0;
			D.StatusEffectsTraitConfigs[1].TraitToSet = int32(DimWitted);
			// The four chances are chosen by how many members have the trait. Slots 1 and 2 have
			// it, which gives the third, 33; with slot 2's trait taken away it is 22, and with no
			// party at all 11.
			D.StatusEffectsTraitConfigs[1].Char1_Chance1 = 11;
			D.StatusEffectsTraitConfigs[1].Char2_Chance1 = 22;
			D.StatusEffectsTraitConfigs[1].Char3_Chance1 = 33;
			D.StatusEffectsTraitConfigs[1].Char4_Chance1 = 44;

			// Made after the columns are set, so anything the run state takes from the tables at
			// construction is the fixture's.
			State = std::make_unique<FSimRunState>(D);
			FSimRunState& S = *State;
			S.Scenario = WillowRun;
			S.GameState = uint32(EGameState::Event);
			// During an event the state to resume counts as well: IsGameState holds for both Event
			// and Location. Once the run is in Travelling, this value no longer makes Location
			// true.
			S.StateToResume = uint32(EGameState::Location);
			S.DateTime = {1848, Now};
			S.StartTime = {1848, 50 * 86400};
			S.Location = Emberfield;
			S.RoutePath = EmberfieldToCopperford;
			S.RouteProgress = 25.0f;
			// Distances still to go from each location. Emberfield has 300 and the run is 25 past
			// it, so TravelPercent is 25 / 300, cut to 8. A start distance of 0 must give 0 and
			// not a division by zero.
			S.LocationDistances.assign(D.Locations.size(), 0.0f);
			S.LocationDistances[Emberfield] = 300.0f;
			S.LocationDistances[Copperford] = 200.0f;
			S.Wagon = Prairie;
			// The current and the next pace differ, so IsPace and IsNextDayPace cannot pass by
			// reading each other's field.
			S.TravelPace = 1;
			S.NextPace = 0;
			S.Ration = 1;
			// SaltPork lies in two stacks, 3 + 2 = 5, to show that counts are summed. The stack
			// placed at -1, -1 is the unpacked one: erasing it, index 2, turns
			// HasInventoryUnpacked to 0. The 12 coins count as 1200.
			S.Inventory = {{PurseCoins, 12, 0, 0, 0}, {SaltPork, 3, 1, 0, 0}, {SaltPork, 2, -1, -1, 0},
			               {RifleCartridges, 20, 2, 0, 0}};
			// Wit is fractional in slot 1 alone, and slot 3 has the highest value but is dead, so
			// a selection that forgot to leave out the dead would choose it. With effect B slot 1
			// drops to 3.5, hence the highest Wit in effect is slot 2's and the highest true Wit
			// slot 1's.
			const float Wits[4] = {2.0f, 5.5f, 4.0f, 6.0f};
			const float Medicals[4] = {-1.5f, 4.0f, 4.0f, 0.5f};
			const uint32 Variant[4] = {0, 2, 3, 5};
			// Athletic belongs to slots 0, 2 and 3, DimWitted to slots 1 and 2. As slot 3 is dead,
			// the last living Athletic member is slot 2, mask 4.
			const std::vector<uint32> Traits[4] = {{Athletic}, {DimWitted}, {Athletic, DimWitted}, {Athletic}};
			for (uint32 Slot = 0; Slot < 4; ++Slot)
			{
				FPartyMember Member = MakePartyMember(D, Variant[Slot], Traits[Slot]);
				Member.Stats[Wit] = Wits[Slot];
				Member.Stats[Medical] = Medicals[Slot];
				// Zero health is what makes slot 3 dead: the living are mask 7 and the dead mask
				// 8.
				Member.Stats[SimStatHealth] = Slot == 3 ? 0.0f : 5.0f;
				for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
				{
					Member.StatRevealed[Stat] = false;
					// The negative lower bound shows that a stat minimum is not reported below 0;
					// the case with 1.5 shows that it is rounded up, to 2.
					Member.StatMin[Stat] = -6.0f;
					Member.StatMax[Stat] = 6.0f;
				}
				S.Characters.push_back(Member);
			}
			S.Characters[1].StatusEffects[1].DaysRemaining = 2.0f;
			// Wit is revealed in slots 1 and 2, so mask 6 passes as a whole and mask 3 fails
			// because of slot 0.
			S.Characters[1].StatRevealed[Wit] = true;
			S.Characters[2].StatRevealed[Wit] = true;
			// In a character mask the four party slots are bits 0 to 3 and the NPCs follow from
			// bit 4: these are 16, 32 and 64. Look 99 is past the table, so the last one can be
			// selected but its gender reads as 0.
			Instance.NpcList = {3, 5, 99};
			Instance.TargetMask = 9;
			Instance.LocalValues = {11, 22};
			S.Variables = {33, 44};
			S.Quests.push_back({LostMare, MareFound, {9}, {}});
		}

		/** Compiles Expression as the trigger of a script with a quest and two locals; its function index. */
		uint32 Compile(const std::string& Expression)
		{
			// "Lamp" and "Wick" take local slots 0 and 1, matching the values 11 and 22 in
			// Instance. The quest has to be named here for "@MareFound" to be resolved.
			const std::string Script =
			    R"({"Quest": "LostMare", "Locals": {"Lamp": 0, "Wick": 0}, "TriggerCondition": )" + Expression + "}";
			std::string Error;
			const bool bLoaded = LoadEventDefinitionFromJson(Events, 0, Script.c_str(), *Db, Error);
			EXPECT_TRUE(bLoaded) << Expression << ": " << Error;
			// The loader appends, so the new event is the last one, and function indices from
			// earlier calls stay usable. A script that fails to load gives index 0, the constant
			// 0, besides the recorded failure.
			return bLoaded ? Events.Events.back().TriggerCondition : 0;
		}

		/** A Local node as the node readers write it: scripts read locals only in their nodes. */
		uint32 CompileLocal(uint32 Slot)
		{
			// Loads a script first, so that an event with two locals exists. Slot is not checked
			// against them: "$2" is past the end on purpose and must evaluate to 0.
			Compile("0");
			Events.FunctionCode.insert(Events.FunctionCode.end(), {uint32(EEventFunctionCode::Local), Slot});
			return uint32(Events.FunctionCode.size() - 2);
		}

		uint32 Eval(uint32 Index, FSimRandom* Random = nullptr)
		{
			// With Random null the random codes have fixed answers, such as the lower bound or the
			// last candidate, which is what lets the case table name one value.
			return EvaluateEventFunctionSelect(Events.FunctionCode, Index, &Instance, *Db, Events, *State, Random);
		}
	};

	using FSetup = void (*)(FWorld&);

	struct FCase
	{
		const char* Expression;
		uint32 Expected;
		// A plain function pointer, so a setup lambda cannot capture; it works through the world
		// it is given. It is called after the expression is compiled and can change what the code
		// reads, not how the script was compiled.
		FSetup Setup = nullptr;
	};

	/** "$<slot>" names a local by its slot (see CompileLocal); anything else is compiled as a script value. */
	uint32 CompileCase(FWorld& World, const std::string& Expression)
	{
		// No JSON value begins with a dollar sign, so the short form cannot be mistaken for a
		// script value.
		return Expression[0] == '$' ? World.CompileLocal(uint32(std::stoul(Expression.substr(1))))
		                            : World.Compile(Expression);
	}

	FSimRunState& S(FWorld& W)
	{
		return *W.State;
	}

	void AtTheRiver(FWorld& W)
	{
		// The crossing Copperford's section 0 names, whatever row the sample gives it.
		uint32 Id = 0;
		// Throws instead of recording a failure, because the code after it would index the table
		// with a bad row. GoogleTest reports the exception as a failure of the test.
		if (!LookupRiverCrossingId(*W.Db, Copperford, 0, Id) || Id >= W.Db->RiverCrossings.size())
		{
			throw std::runtime_error("the sample has no river crossing at Copperford");
		}
		RiverCrossingsRow& Crossing = W.Db->RiverCrossings[Id];
		// Equal bounds and no noise leave nothing to chance, whatever the crossing's roll. Depth
		// is given in tenths and rounded up: 3.06 is 30.6 and reads as 31. The length 41.5 reads
		// as 42.
		Crossing.DepthMax = Crossing.DepthMin = 3.06f;
		Crossing.CurrentMax = Crossing.CurrentMin = 7.0f;
		Crossing.DepthNoise = Crossing.CurrentNoise = 0.0f;
		Crossing.RealLength = 41.5f;
		Crossing.MaxPelts = 5;
		Crossing.Surface = int32(ERiverSurfaces::Rocky);
		// The current 7 of at most 10 is 70 percent: above the range that ends at 50, so the one
		// that ends at 100 applies and the answer is Moderate.
		W.Db->GlobalRiverCrossing.MaxCurrent = 10.0f;
		W.Db->RiverCurrentRanges.resize(2);
		W.Db->RiverCurrentRanges[0].Percent = 50;
		W.Db->RiverCurrentRanges[0].Current = int32(ERiverCurrents::Still);
		W.Db->RiverCurrentRanges[1].Percent = 100;
		W.Db->RiverCurrentRanges[1].Current = int32(ERiverCurrents::Moderate);
		S(W).Location = Copperford;
		S(W).LocationArriveDay = Today;
	}

	void OneTrade(FWorld& W)
	{
		// One offer of 7 SaltPork against two kinds of goods; the two empty pairs must not be
		// counted, so TradeForCount is 2 and asking for the third gives 0. Because the list is not
		// empty, the trade codes do not roll offers of their own.
		S(W).TradeOffers = {{SaltPork, 7, 2, {{PurseCoins, 30}, {RifleCartridges, 10}, {}, {}}}};
	}

	// Without a generator. Every code has at least one case (checked below).
	const FCase Cases[] = {
	    // Literals and variables.
	    {"5", 5},
	    {"-7", Word(-7)},
	    {"$1", 22},
	    {"$2", 0},
	    {"\"@MareFound\"", 9},
	    {"\"@MareFound\"", 0, [](FWorld& W) { S(W).Quests.clear(); }},
	    {"\":FerryToll\"", 15},
	    {R"(["ScenarioValue", "Wick"])", 22},
	    {R"(["ScenarioValue", "Wick"])", 44, [](FWorld& W) { W.Instance.EventIndex = 7; }},
	    {R"(["ScenarioValue", "Flint"])", 0},
	    {"\"Sunday\"", 6},
	    {"\"March\"", 2},
	    // Arithmetic, logic and comparison.
	    {R"(["Add", 2147483647, 1])", Word(-2147483647 - 1)},
	    {R"(["Sub", -2147483648, 1])", 2147483647u},
	    {R"(["Mul", 65536, 65536])", 0},
	    {R"(["Div", -7, 2])", Word(-3)},
	    {R"(["Div", 7, 0])", 0},
	    {R"(["Div", -2147483648, -1])", Word(-2147483647 - 1)},
	    {R"(["Min", -3, 2])", Word(-3)},
	    {R"(["Max", -3, 2])", 2},
	    {R"(["Clamp", 5, 1, 9])", 5},
	    {R"(["Clamp", 5, 10, 3])", 3},
	    {R"(["And", 4, 2])", 1},
	    {R"(["And", 0, ["Div", 1, 0]])", 0},
	    {R"(["Or", 0, -1])", 1},
	    {R"(["Or", 0, 0])", 0},
	    {R"(["Not", 0])", 1},
	    {R"(["Not", 3])", 0},
	    {R"(["Equal", -1, -1])", 1},
	    {R"(["NotEqual", -1, -1])", 0},
	    {R"(["Greater", 0, -1])", 1},
	    {R"(["GreaterOrEqual", -1, -1])", 1},
	    {R"(["Less", 0, -1])", 0},
	    {R"(["LessOrEqual", -2, -1])", 1},
	    // Random, without a generator.
	    {R"(["RandomInt", 5, 2])", 2},
	    {R"(["Random2RN", 0])", 0},
	    {R"(["Random2RN", 49])", 0},
	    {R"(["Random2RN", 50])", 1},
	    {R"(["Random2RN", 100])", 1},
	    // Character masks and counts.
	    {R"(["GroupRemaining", 1])", 6},
	    {R"(["GroupAdd", 1, 4])", 5},
	    {R"(["GroupSubtract", 7, 2])", 5},
	    {R"(["GroupIntersect", 6, 3])", 2},
	    {R"(["GroupAlive"])", 7},
	    {R"(["GroupAlive"])", 6, [](FWorld& W) { S(W).Characters[0].AbandonState = 2; }},
	    {R"(["GroupDead"])", 8},
	    {R"(["GroupWithTrait", "DimWitted"])", 6},
	    {R"(["GroupWithClass", "Cooper"])", 6},
	    {R"(["GroupWithStatus", "B"])", 2},
	    {R"(["GroupTargeted"])", 9},
	    {R"(["GroupAbandoned"])", 8, [](FWorld& W) { S(W).Characters[3].AbandonState = 3; }},
	    {R"(["CountGroup", 255])", 4},
	    {R"(["CountGroup", 53])", 2},
	    // Inventory and oxen: money in hundredths.
	    {R"(["CountItem", "PurseCoins"])", 1200},
	    {R"(["CountItem", "SaltPork"])", 5},
	    {R"(["CountItem", "RifleCartridges"])", 20},
	    {R"(["CountItem", "RifleCartridges"])", 10000,
	     [](FWorld& W) { S(W).ContractConfig.Modifiers = {{uint32(EContractModifierType::HuntingInfiniteAmmo), {}, {}}}; }},
	    {R"(["CountItemByID", 102])", 1200},
	    {R"(["CountItemByID", 103])", 20,
	     [](FWorld& W) { S(W).ContractConfig.Modifiers = {{uint32(EContractModifierType::HuntingInfiniteAmmo), {}, {}}}; }},
	    {R"(["CountItemByID", 999])", 0},
	    {R"(["CountItemType", "Money"])", 1200},
	    {R"(["CountItemType", "Food"])", 5},
	    {R"(["CountOxen"])", 4, [](FWorld& W) { S(W).OxenCount = 4; }},
	    {R"(["CountOxenMax"])", 6},
	    {R"(["CountOxenExhausted"])", 1, [](FWorld& W) { S(W).OxenExhaustedCount = 1; }},
	    // Date, time and journey.
	    {R"(["GetYear"])", 1848},
	    {R"(["GetHour"])", 13},
	    {R"(["GetWeekDay"])", 2},
	    {R"(["GetYearDay"])", Today},
	    {R"(["GetJourneyStartYearDay"])", 50},
	    {R"(["CalculateYearDay", 0, 1])", 0},
	    {R"(["CalculateYearDay", 1, 1])", 31},
	    {R"(["CalculateYearDay", 2, 1])", 60}, // 1848 is a leap year
	    {R"(["CalculateYearDay", 0, 0])", 0},
	    {R"(["CalculateYearDay", 12, 1])", 0},
	    {R"(["DaysStarving"])", 3, [](FWorld& W) { W.Db->Paces[1].StartHour = 6; S(W).LastRationConsumeDay = Today - 3; }},
	    {R"(["DaysStarving"])", 0, [](FWorld& W) { W.Db->Paces[1].StartHour = 6; S(W).LastRationConsumeDay = Today; }},
	    {R"(["TravelPercent"])", 8},
	    {R"(["TravelPercent"])", 0, [](FWorld& W) { S(W).RouteProgress = 0.0f; }},
	    {R"(["TravelPercent"])", 100, [](FWorld& W) { S(W).RouteProgress = 0.0f; S(W).Location = 5; }},
	    {R"(["TravelPercent"])", 0, [](FWorld& W) { S(W).LocationDistances[Emberfield] = 0.0f; }},
	    {R"(["DaysUntilWinter"])", 203, [](FWorld& W) { W.Db->Globals.WinterMonth = 10; W.Db->Globals.WinterDay = 1; }},
	    {R"(["DaysAheadOfSchedule"])", 5,
	     [](FWorld& W) { S(W).LocationArriveDay = 30; S(W).ScheduleDays.assign(6, 0); S(W).ScheduleDays[Emberfield] = 25; }},
	    {R"(["DaysAheadOfSchedule"])", Word(-10),
	     [](FWorld& W) { S(W).LocationArriveDay = 30; S(W).ScheduleDays.assign(6, 0); S(W).ScheduleDays[Emberfield] = 40; }},
	    {R"(["IsGameState", "Location"])", 1},
	    {R"(["IsGameState", "Event"])", 1},
	    {R"(["IsGameState", "Shop"])", 0},
	    {R"(["IsGameState", "Location"])", 0, [](FWorld& W) { S(W).GameState = uint32(EGameState::Travelling); }},
	    // Character stats: the first selected party member, rounded up, never below 0.
	    {R"(["GetCharacterStat", "Wit", 12])", 4},
	    {R"(["GetCharacterStat", "Wit", 2])", 4}, // 5.5 lowered by 2
	    {R"(["GetCharacterStat", "Wit", 16])", 0},
	    {R"(["GetCharacterStatMin", "Wit", 1])", 0},
	    {R"(["GetCharacterStatMax", "Wit", 1])", 6},
	    {R"(["GetCharacterTrueStat", "Wit", 2])", 6},
	    {R"(["GetCharacterTrueStat", "Medical", 1])", 0},
	    {R"(["GetCharacterTrueStatMin", "Wit", 1])", 0},
	    {R"(["GetCharacterTrueStatMin", "Wit", 1])", 2, [](FWorld& W) { S(W).Characters[0].StatMin[Wit] = 1.5f; }},
	    {R"(["GetCharacterTrueStatMax", "Wit", 1])", 6},
	    // Looks: party members through their variant, NPCs by their own row; a row past the table is nobody's.
	    {R"(["GetCharacterGender", 8])", 1},
	    {R"(["GetCharacterGender", 1])", 0},
	    {R"(["GetCharacterGender", 16])", 1},
	    {R"(["GetCharacterGender", 64])", 0},
	    {R"(["GetCharacterGender", 0])", 0},
	    {R"(["HasCharacterTrait", "Athletic", 5])", 1},
	    {R"(["HasCharacterTrait", "Athletic", 3])", 0},
	    {R"(["HasCharacterTrait", "Athletic", 16])", 0},
	    {R"(["HasCharacterTrait", "Athletic", 0])", 0},
	    {R"(["HasCharacterStatus", "B", 2])", 1},
	    {R"(["HasCharacterStatus", "B", 6])", 0},
	    {R"(["HasCharacterStatusType", "Illness", 2])", 1},
	    {R"(["HasCharacterStatusType", "Illness", 3])", 0},
	    {R"(["IsCharacterAlive", 7])", 1},
	    {R"(["IsCharacterAlive", 9])", 0},
	    {R"(["IsCharacterValid", 16])", 0},
	    {R"(["IsCharacterValid", 4])", 1},
	    {R"(["IsCharacterClass", "Cooper", 6])", 1},
	    {R"(["IsCharacterClass", "Cooper", 7])", 0},
	    {R"(["GetCharacterPosition", 12])", 2},
	    {R"(["GetCharacterPosition", 16])", NoSlot},
	    {R"(["GetCharacterPosition", 1])", NoSlot, [](FWorld& W) { S(W).Characters.clear(); }},
	    {R"(["IsStatRevealed", "Wit", 6])", 1},
	    {R"(["IsStatRevealed", "Wit", 3])", 0},
	    {R"(["HasCharacterStatChangeType", "B"])", 1, [](FWorld& W) { W.Instance.SourceExtra = 1; }},
	    {R"(["HasCharacterStatChangeType", "B"])", 0},
	    // Selections without a generator: the last candidate; extremes prefer the later slot on ties.
	    {R"(["SelectCharacterRandom"])", 4},
	    {R"(["SelectCharacterFromGroup", 3])", 2},
	    {R"(["SelectCharacterIndexFromGroup", 1, 5])", 4},
	    {R"(["SelectCharacterIndexFromGroup", 2, 5])", 0},
	    {R"(["SelectCharacterIndexFromGroup", 1, 9])", 8},
	    {R"(["SelectCharacterWithTrait", "Athletic"])", 4},
	    {R"(["SelectCharacterWithMinStat", "Wit"])", 1},
	    {R"(["SelectCharacterWithMaxStat", "Wit"])", 4},
	    {R"(["SelectCharacterWithTrueMinStat", "Wit"])", 1},
	    {R"(["SelectCharacterWithTrueMaxStat", "Wit"])", 2},
	    {R"(["SelectCharacterWithMinStatFromGroup", "Wit", 6])", 2},
	    {R"(["SelectCharacterWithMaxStatFromGroup", "Wit", 6])", 4},
	    {R"(["SelectCharacterWithTrueMinStatFromGroup", "Wit", 6])", 4},
	    {R"(["SelectCharacterWithTrueMaxStatFromGroup", "Medical", 6])", 4},
	    {R"(["SelectCharacterWithTrueMaxStatFromGroup", "Medical", 1])", 0},
	    {R"(["SelectAnyFromGroup", 40])", 32},
	    {R"(["SelectAnyFromGroup", 72])", 64},
	    // Location, route, pace and rations.
	    {R"(["GetLocationNextDistance"])", 75},
	    {R"(["GetLocationNextDistance"])", 0, [](FWorld& W) { S(W).RoutePath = CopperfordToLarkspur; }},
	    {R"(["GetLocationPreviousDistance"])", 25},
	    {R"(["IsStartLocation", "Emberfield"])", 1},
	    {R"(["IsStartLocation", "Emberfield"])", 1,
	     [](FWorld& W) { S(W).Scenario = 0; W.Db->Scenarios[0].StartLocation = 0; W.Db->ScenarioRoutes[0].Route = 4; }},
	    {R"(["IsStartLocation", "A"])", 0,
	     [](FWorld& W) { S(W).Scenario = 0; W.Db->Scenarios[0].StartLocation = 0; W.Db->ScenarioRoutes[0].Route = 4; }},
	    {R"(["IsLocationCurrent", "Emberfield"])", 1},
	    {R"(["IsLocationNext", "Copperford"])", 1},
	    {R"(["IsLocationNext", "Emberfield"])", 1, [](FWorld& W) { S(W).RoutePath = CopperfordToLarkspur; }},
	    {R"(["IsPace", "Strenuous"])", 1},
	    {R"(["IsNextDayPace", "Steady"])", 1},
	    {R"(["IsNextDayPace", "Strenuous"])", 0},
	    {R"(["IsNextDayRations", "Meager"])", 1},
	    {R"(["IsRoute", "EmberfieldToCopperford"])", 1},
	    {R"(["IsRoute", "EmberfieldToCopperford"])", 0, [](FWorld& W) { S(W).Location = Copperford; }},
	    {R"(["ItemIndex", "SaltPork"])", 104},
	    {R"(["TraitIndex", "DimWitted"])", DimWitted},
	    {R"(["LocationCurrentIndex"])", 33},
	    {R"(["LocationNextIndex"])", 22},
	    // River crossings: Copperford's section 0 is crossing A, 3.06 deep with a current of 70 % of the maximum.
	    {R"(["HasRiverCrossing"])", 1, AtTheRiver},
	    {R"(["HasRiverCrossing"])", 0},
	    {R"(["GetRiverDepth"])", 31, AtTheRiver},
	    {R"(["GetRiverLength"])", 42, AtTheRiver},
	    {R"(["GetRiverLength"])", 0},
	    {R"(["GetRiverCurrent"])", uint32(ERiverCurrents::Moderate), AtTheRiver},
	    {R"(["GetRiverPelts"])", 3, [](FWorld& W) { S(W).RiverPelts = 3; }},
	    {R"(["GetRiverMaxPelts"])", 5, AtTheRiver},
	    {R"(["IsRiverRocky"])", 1, AtTheRiver},
	    {R"(["IsRiverRocky"])", 0},
	    {R"(["HasRiverNextSection"])", 0, AtTheRiver},
	    {R"(["HasRiverNextSection"])", 1, [](FWorld& W) { S(W).Location = 1; }}, // B has a section 1
	    {R"(["GetRiverSuccess"])", 0},
	    {R"(["GetRiverSuccess"])", 1, [](FWorld& W) { S(W).RiverAttemptType = uint32(ERiverTravelType::Ford); }},
	    {R"(["GetRiverSuccess"])", 0,
	     [](FWorld& W) { S(W).RiverAttemptType = uint32(ERiverTravelType::Caulk); S(W).RiverAttemptOutcome = 2; }},
	    {R"(["GetRiverSuccess"])", 1,
	     [](FWorld& W) { S(W).RiverAttemptType = uint32(ERiverTravelType::Ferry); S(W).RiverAttemptOutcome = 2; }},
	    // Achievements, scenarios, quests and places.
	    {R"(["IsAchievementStatus", "B", "Completed"])", 1, [](FWorld& W) { S(W).Achievements[1] = false; }},
	    {R"(["IsAchievementStatus", "A", "Unlocked"])", 1},
	    {R"(["IsAchievementStatus", "A", "Locked"])", 0},
	    {R"(["GetCurrentAchievementValue", "B"])", 7, [](FWorld& W) { S(W).Achievements[1] = false; }},
	    {R"(["GetCurrentAchievementValue", "A"])", 3, [](FWorld& W) { S(W).AchievementProgress[0] = 3; }},
	    {R"(["IsScenarioType", "B"])", 1},
	    {R"(["HasCompletedScenario", "B"])", 1, [](FWorld& W) { S(W).ScenarioTypesComplete = {1}; }},
	    {R"(["HasCompletedScenario", "B"])", 0},
	    {R"(["GetScenarioTypeValue", "B", "Lamp"])", 11},
	    {R"(["GetScenarioTypeValue", "A", "Lamp"])", 0},
	    {R"(["GetQuestValue", "LostMare", "MareFound"])", 9},
	    {R"(["IsRegion", "B"])", 1},
	    {R"(["IsWaypointType", "B"])", 1,
	     [](FWorld& W) { S(W).StateToResume = uint32(EGameState::Waypoint); S(W).WaypointData.Connection = 1; S(W).WaypointData.Nodes = {0, 1}; }},
	    {R"(["IsWaypointType", "A"])", 1,
	     [](FWorld& W) { S(W).StateToResume = uint32(EGameState::Waypoint); S(W).HuntingOverride = uint32(EHuntingType::Beavers); }},
	    {R"(["IsWaypointType", "B"])", 0, [](FWorld& W) { S(W).WaypointData.Connection = 1; S(W).WaypointData.Nodes = {0, 1}; }},
	    {R"(["IsDifficulty", "Hard"])", 1},
	    {R"(["IsEthnicity", "Black", 2])", 1},
	    {R"(["IsEthnicity", "Black", 16])", 1},
	    {R"(["IsEthnicity", "Black", 1])", 0},
	    {R"(["GetEthnicityFromGroup", "Black", 255])", 22},
	    {R"(["IsPeoples", "Lakota", 8])", 1},
	    {R"(["IsPeoples", "Pawnee", 32])", 0},
	    {R"(["GetPeoplesFromGroup", "Lakota", 255])", 8 | 32},
	    // Wagon and breakdown.
	    {R"(["IsBrokenDown"])", 0},
	    {R"(["IsBrokenDown"])", 1, [](FWorld& W) { S(W).BrokenDown = {uint32(EBreakDown::WagonWheel), 97, 0}; }},
	    {R"(["IsBrokenDownType", "WagonWheel"])", 1, [](FWorld& W) { S(W).BrokenDown = {uint32(EBreakDown::WagonWheel), 97, 0}; }},
	    {R"(["DaysBrokenDown"])", 5, [](FWorld& W) { S(W).BrokenDown = {uint32(EBreakDown::WagonWheel), 97, 0}; }},
	    {R"(["DaysBrokenDown"])", 0},
	    {R"(["SlotDamage"])", 3, [](FWorld& W) { S(W).WagonDamage = {0, 1, 2, 2, 3}; }},
	    {R"(["SlotDamageLimit"])", 5},
	    {R"(["SlotDamageType", "Exposed"])", 2, [](FWorld& W) { S(W).WagonDamage = {0, 1, 2, 2, 3}; }},
	    {R"(["HasInventoryUnpacked"])", 1},
	    {R"(["HasInventoryUnpacked"])", 0, [](FWorld& W) { S(W).Inventory.erase(S(W).Inventory.begin() + 2); }},
	    // Trades: salt pork for coins or cartridges.
	    {R"(["TradeCount"])", 1, OneTrade},
	    {R"(["TradeItemID", 0])", 104, OneTrade},
	    {R"(["TradeItemID", 1])", 0, OneTrade},
	    {R"(["TradeItemCount", 0])", 7, OneTrade},
	    {R"(["TradeForCount", 0])", 2, OneTrade},
	    {R"(["TradeForItemID", 0, 1])", 103, OneTrade},
	    {R"(["TradeForItemID", 0, 2])", 0, OneTrade},
	    {R"(["TradeForItemCount", 0, 0])", 30, OneTrade},
	    {R"(["TradeForItemCount", -1, 0])", 0, OneTrade},
	    // Weather and the wagon's make.
	    {R"(["IsWeatherActive"])", 0},
	    {R"(["IsWeatherActive"])", 1, [](FWorld& W) { S(W).Weather = 1; }},
	    {R"(["IsWeatherType", "B"])", 1, [](FWorld& W) { S(W).Weather = 1; }},
	    {R"(["GetWagonGreaseApplied"])", 3, [](FWorld& W) { S(W).WagonGreaseDays = 3; }},
	    {R"(["GetWagonQuality"])", 1},
	    {R"(["IsWagonType", "Prairie"])", 1},
	    // Other facts of the run.
	    {R"(["TimesTalkedToNPC"])", 4,
	     [](FWorld& W) { W.Instance.Request.SourceKind = 3; W.Instance.Request.Source = 1; S(W).TimesTalkedToNPC["B"] = 4; }},
	    {R"(["TimesTalkedToNPC"])", 0, [](FWorld& W) { S(W).TimesTalkedToNPC["B"] = 4; }},
	    {R"(["CountUndiscoveredWaypoints"])", 1,
	     [](FWorld& W) { S(W).WaypointData.Nodes = {0, 1, 0}; S(W).WaypointData.Reached = {true, true, false}; S(W).DiscoveredWaypoints = {1}; }},
	    {R"(["CountGravestoneItems"])", 8, [](FWorld& W) { S(W).Gravestone = {{0, 0, 0.0f, {{2, 5}, {4, 3}}}}; }},
	    {R"(["CountGravestoneItems"])", 0,
	     [](FWorld& W) { S(W).Gravestone = {{0, 0, 0.0f, {{2, 5}}}}; S(W).bGravestoneShownOnline = true; }},
	    {R"(["HasUnlockedWagon", "B"])", 0},
	    {R"(["HasUnlockedWagon", "B"])", 1, [](FWorld& W) { S(W).WagonsUnlocked = {1}; }},
	    {R"(["HasUnlockedItem", "A"])", 1},
	    {R"(["HasUnlockedItem", "B"])", 0},
	    {R"(["HasUnlockedClass", "Herbalist"])", 1, [](FWorld& W) { S(W).ScenarioTypesComplete = {1}; }},
	    {R"(["HoursUntilRescue"])", NoSlot},
	    {R"(["HoursUntilRescue"])", 2, [](FWorld& W) { S(W).RescueDate = {1848, Now + 3601}; }},
	    {R"(["HoursUntilRescue"])", 0, [](FWorld& W) { S(W).RescueDate = {1848, Now - 1}; }},
	    // Past New Year with its second before the clock's: the rest of the leap year 1848 comes on top.
	    {R"(["HoursUntilRescue"])", 366 * 24 - 1, [](FWorld& W) { S(W).RescueDate = {1849, Now - 3600}; }},
	    {R"(["SurvivorCount"])", 3, [](FWorld& W) { S(W).Survivors = 3; }},
	    {R"(["IsInContract"])", 0},
	    {R"(["IsInContract"])", 1, [](FWorld& W) { S(W).ContractConfig.ID = 5; }},
	    // Contracts and community goals.
	    {R"(["HasContractModifier", "RevealAllWaypoints"])", 1,
	     [](FWorld& W) { S(W).ContractConfig.Modifiers = {{1, {10, 20}, {}}}; }},
	    {R"(["GetContractModifierNumericParam", "RevealAllWaypoints", 1, 77])", 20,
	     [](FWorld& W) { S(W).ContractConfig.Modifiers = {{1, {10, 20}, {}}}; }},
	    {R"(["GetContractModifierNumericParam", "RevealAllWaypoints", 2, 77])", 77,
	     [](FWorld& W) { S(W).ContractConfig.Modifiers = {{1, {10, 20}, {}}}; }},
	    {R"(["GetContractModifierNumericParam", "RevealAllWaypoints", 0, 77])", 77},
	    {R"(["IsCommunityGoalTeam", "CentralRailroad"])", 1,
	     [](FWorld& W) { S(W).CommunityGoalConfiguration = 0; S(W).LiveClock = 8 * 86400; S(W).CommunityGoalJoinDate = 7 * 86400 + 100; S(W).CommunityGoalTeam = 2; }},
	    {R"(["IsCommunityGoalActive"])", 0,
	     [](FWorld& W) { S(W).CommunityGoalConfiguration = 0; S(W).LiveClock = 13 * 86400 + 10; S(W).CommunityGoalJoinDate = 7 * 86400 + 100; S(W).CommunityGoalTeam = 2; }},
	    {R"(["IsCommunityGoalActive"])", 1,
	     [](FWorld& W) { S(W).CommunityGoalConfiguration = 0; S(W).LiveClock = 8 * 86400; S(W).CommunityGoalJoinDate = 7 * 86400 + 100; S(W).CommunityGoalTeam = 2; }},
	    {R"(["IsCommunityGoal", "B"])", 1,
	     [](FWorld& W) { S(W).CommunityGoalConfiguration = 0; S(W).LiveClock = 8 * 86400; S(W).CommunityGoalJoinDate = 7 * 86400 + 100; S(W).CommunityGoalTeam = 2; }},
	    {R"(["IsCommunityGoal", "B"])", 0},
	    // Settings, cryptids, flags and chances.
	    {R"(["IsAccessibilitySettingEnabled", "DisableEventTimers"])", 1, [](FWorld& W) { S(W).AccessibilitySettings[1] = "1"; }},
	    {R"(["IsAccessibilitySettingEnabled", "DisableEventTimers"])", 0},
	    {R"(["HasFoundCryptid", "B"])", 1, [](FWorld& W) { S(W).CryptidEncounters[1] = 3; }},
	    {R"(["HasFoundCryptid", "B"])", 0, [](FWorld& W) { S(W).CryptidEncounters[1] = 2; }},
	    {R"(["GetCryptidEncountersCount", "B"])", 2, [](FWorld& W) { S(W).CryptidEncounters[1] = 2; }},
	    {R"(["ControlFlagEnabled", "B"])", 1},
	    {R"(["ControlFlagEnabled", "B"])", 0, [](FWorld& W) { S(W).ControlFlags = 2; }},
	    {R"(["GetHeadshotChance"])", 33},
	    {R"(["GetHeadshotChance"])", 22, [](FWorld& W) { S(W).Characters[2].Traits = {Athletic}; }},
	    {R"(["GetHeadshotChance"])", 11, [](FWorld& W) { S(W).Characters.clear(); }},
	};
} // namespace

TEST(EventFunctions, EveryCodeGivesItsValueOnTheFixtureRun)
{
	// Holds the codes at the root of a case. A code that appears just as an operand inside another
	// expression does not count as covered and needs a case of its own.
	std::set<uint32> Covered;
	for (const FCase& Case : Cases)
	{
		// A new world for each case, since setups change tables and run state and must not leak
		// into the next one.
		FWorld World;
		const uint32 Root = CompileCase(World, Case.Expression);
		if (Case.Setup != nullptr)
		{
			// Run between compiling and evaluating, so the names in the expression are resolved
			// against the unchanged tables.
			Case.Setup(World);
		}
		Covered.insert(World.Events.FunctionCode[Root]);
		EXPECT_EQ(World.Eval(Root), Case.Expected) << Case.Expression;
	}
	std::string Missing;
	for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
	{
		if (Covered.count(Code) == 0)
		{
			// Gathers the names, so that a code added to the table without a case is reported
			// together with any others, not one per run.
			Missing += std::string(" ") + FindEventFunctionSignature(Code)->Name;
		}
	}
	EXPECT_EQ(Missing, "") << "codes without a case";
}

namespace
{
	/** A world whose function code is Words after the two fixed constants. */
	struct FCodeWorld : FWorld
	{
		// The first word given here lands at index 4 and its operands from index 5 on, which are
		// the positions the tests below use.
		explicit FCodeWorld(std::initializer_list<uint32> Words)
		{
			Events.FunctionCode.insert(Events.FunctionCode.end(), Words.begin(), Words.end());
		}
	};

	uint32 CodeOf(const char* Name)
	{
		// Looks the number up by name, so the tests hold when codes are renumbered. An unknown
		// name fails the test and returns 0, the Integer code.
		for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
		{
			if (std::string(FindEventFunctionSignature(Code)->Name) == Name)
			{
				return Code;
			}
		}
		ADD_FAILURE() << Name;
		return 0;
	}

	// An operand that is not an expression is stored in the code as its plain value; an expression
	// operand is the index of another node. The two need different handling when they are missing
	// or out of range.
	bool HasLiteral(const FEventFunctionSignature& Signature)
	{
		for (uint32 K = 0; K < Signature.OperandCount; ++K)
		{
			if (Signature.Operands[K] != EEventOperand::Expr)
			{
				return true;
			}
		}
		return false;
	}
} // namespace

TEST(EventFunctions, TheCompiledExampleEvaluatesFromThePartysWit)
{
	FWorld World;
	// Operands are written before the node that uses them, so the root comes last. After the four
	// constant words, the selection is at 4, the stat node with its literal and operand 4 at 5 to
	// 7, the constant 3 at 8, and the comparison of nodes 5 and 8 at 10.
	const uint32 Root = World.Compile(R"(["Greater", ["GetCharacterStat", "Wit", ["SelectCharacterRandom"]], 3])");
	EXPECT_EQ(Root, 10u);
	// The two locals' initial values follow the trigger.
	EXPECT_EQ(std::vector<uint32>(World.Events.FunctionCode.begin(), World.Events.FunctionCode.begin() + 13),
	          (std::vector<uint32>{0, 0, 0, 1, 70, 54, 6, 4, 0, 3, 19, 5, 8}));
	// Without a generator the last alive member (slot 2, Wit 4.0) is chosen: 4 > 3. At Wit 3.0 it is not.
	EXPECT_EQ(World.Eval(Root), 1u);
	World.State->Characters[2].Stats[Wit] = 3.0f;
	EXPECT_EQ(World.Eval(Root), 0u);
	// Below a whole number the stat rounds up: 2.01 counts as 3, not above 3.
	World.State->Characters[2].Stats[Wit] = 2.01f;
	EXPECT_EQ(World.Eval(Root), 0u);
	World.State->Characters[2].Stats[Wit] = 3.01f;
	EXPECT_EQ(World.Eval(Root), 1u);
}

TEST(EventFunctions, BadCodeGivesZeroAndNeverRecurses)
{
	// Positions in the list below: Not at 4, Add at 6, And at 9, Not at 12, the code past the
	// table at 14 and the cut-off node at 15. An operand has to lie before its node; one that
	// points to the node itself or further on counts as missing, and this is what bounds the
	// recursion.
	const uint32 Not = CodeOf("Not"), Add = CodeOf("Add"), And = CodeOf("And");
	// Index 4 onwards: Not of itself, Add of itself twice, And of a later node, Not of true, a code past the table
	// and a node cut off by the end.
	FCodeWorld World({Not, 4, Add, 6, 6, And, 2, 13, Not, 2, 155, 7});
	EXPECT_EQ(World.Eval(0), 0u);
	EXPECT_EQ(World.Eval(2), 1u);
	EXPECT_EQ(World.Eval(4), 1u); // its operand counts as missing, so false
	EXPECT_EQ(World.Eval(6), 0u);
	EXPECT_EQ(World.Eval(9), 0u);
	// Node 12 is well formed and turns the constant 1 at index 2 into 0, which shows that the bad
	// nodes before it do no harm to their neighbours.
	EXPECT_EQ(World.Eval(12), 0u);
	EXPECT_EQ(World.Eval(14), 0u);
	EXPECT_EQ(World.Eval(15), 0u);
	// Adding a node's length to this index in 32 bits would wrap round to a small number, so the
	// bound check has to hold for it too.
	EXPECT_EQ(World.Eval(0xFFFFFFFFu), 0u);
}

TEST(EventFunctions, MissingOperandsCountAsZero)
{
	// A node cut off by the end of the code: literal operands make it 0; Function operands read as 0.
	const std::map<std::string, uint32> NotZero = {{"Not", 1},          {"Equal", 1},         {"GreaterOrEqual", 1},
	                                               {"LessOrEqual", 1},  {"GroupRemaining", 7}, {"GetCharacterPosition", NoSlot}};
	for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
	{
		const FEventFunctionSignature& Signature = *FindEventFunctionSignature(Code);
		if (Signature.OperandCount == 0)
		{
			// A code without operands is complete in one word and cannot be cut off.
			continue;
		}
		FCodeWorld World({Code});
		const auto Found = NotZero.find(Signature.Name);
		// The exceptions follow from operands read as 0: 0 equals 0, so the equality codes give 1;
		// leaving nobody out of the living gives mask 7; and an empty mask has no position. A
		// literal operand overrides this, since without it the node as a whole gives 0.
		const uint32 Expected = HasLiteral(Signature) || Found == NotZero.end() ? 0 : Found->second;
		EXPECT_EQ(World.Eval(4), Expected) << Signature.Name;
	}
}

TEST(EventFunctions, LiteralsOutOfRangeGiveZero)
{
	// Every literal at the largest word, every Function operand the constant 1: only Integer gives its literal.
	for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
	{
		const FEventFunctionSignature& Signature = *FindEventFunctionSignature(Code);
		if (!HasLiteral(Signature))
		{
			continue;
		}
		// The three zeros make room for the operands and are overwritten below. A signature with a
		// fourth operand would need a longer list.
		FCodeWorld World({Code, 0, 0, 0});
		for (uint32 K = 0; K < Signature.OperandCount; ++K)
		{
			// Index 2 is the constant 1, which lies before the node and is therefore a valid
			// operand. With the other operands in order, a result of 0 comes from the literal.
			World.Events.FunctionCode[5 + K] = Signature.Operands[K] == EEventOperand::Expr ? 2u : 0xFFFFFFFFu;
		}
		// Code 0 is Integer, whose literal is its result, so the largest word comes back
		// unchanged.
		EXPECT_EQ(World.Eval(4), Code == 0 ? 0xFFFFFFFFu : 0u) << Signature.Name;
	}
	// Just past the end of each range, where a read would leave the table.
	FWorld World;
	// Each literal is the first one past its range, where a bound test written with "greater" in
	// place of "greater or equal" would let it through.
	const struct
	{
		const char* Name;
		uint32 Literal;
	} PastEnd[] = {{"ItemIndex", uint32(World.Db->Items.size())},
	               {"HasFoundCryptid", uint32(World.Db->Cryptids.size())},
	               {"HasUnlockedWagon", uint32(World.Db->Wagons.size())},
	               {"TraitIndex", uint32(GETraitsNames.ValueCount)},
	               {"HasContractModifier", 69},
	               {"IsGameState", uint32(EGameState::MAX)},
	               {"WeekDayTag", 7},
	               {"MonthTag", 12}};
	// The run is made to hold the very values being asked for. Without a range check these two
	// codes would find a match and give 1, so the 0 below proves the check.
	World.State->ContractConfig.Modifiers = {{69, {}, {}}};
	World.State->GameState = uint32(EGameState::MAX);
	for (const auto& [Name, Literal] : PastEnd)
	{
		FCodeWorld Code({CodeOf(Name), Literal});
		*Code.State = *World.State;
		EXPECT_EQ(Code.Eval(4), 0u) << Name;
		// One lower is the last value in range. The three codes named here answer with the literal
		// itself, so for them the result is known; ItemIndex, for one, gives an id instead.
		Code.Events.FunctionCode[5] = Literal - 1;
		if (std::string(Name) == "WeekDayTag" || std::string(Name) == "MonthTag" || std::string(Name) == "TraitIndex")
		{
			EXPECT_EQ(Code.Eval(4), Literal - 1) << Name;
		}
	}
	// An accessibility setting is looked up as it stands.
	FCodeWorld Setting({CodeOf("IsAccessibilitySettingEnabled"), 77});
	// No table bounds the number of a setting, so 77 is found because the map has it.
	Setting.State->AccessibilitySettings[77] = "1";
	EXPECT_EQ(Setting.Eval(4), 1u);
}

TEST(EventFunctions, ShortCutsLeaveTheGeneratorAlone)
{
	// The three expressions each have a draw in an operand that is not needed: And is settled by
	// 0, Or by 1, and the numeric parameter 0 exists as 10, so its fallback is not evaluated.
	FWorld World;
	const uint32 And = World.Compile(R"(["And", 0, ["RandomInt", 0, 9]])");
	const uint32 Or = World.Compile(R"(["Or", 1, ["RandomInt", 0, 9]])");
	const uint32 Param = World.Compile(R"(["GetContractModifierNumericParam", "RevealAllWaypoints", 0, ["RandomInt", 0, 9]])");
	World.State->ContractConfig.Modifiers = {{1, {10, 20}, {}}};
	FSimRandom Random(5);
	// Comparing the generator with this copy shows whether a draw was made, even one whose result
	// was thrown away.
	const FSimRandom Before = Random;
	EXPECT_EQ(World.Eval(And, &Random), 0u);
	EXPECT_EQ(World.Eval(Or, &Random), 1u);
	EXPECT_EQ(World.Eval(Param, &Random), 10u);
	EXPECT_EQ(Random, Before);
}

TEST(EventFunctions, RandomCodesDrawAsTheGeneratorModel)
{
	FWorld World;
	// The model's lists of candidates assume this: all four slots for the random choice, and slots
	// 0, 2 and 3 for Athletic. With slot 3 dead, both lists would be shorter and the draws would
	// differ.
	World.State->Characters[3].Stats[SimStatHealth] = 5.0f; // all four alive
	const char* Expressions[] = {
	    R"(["RandomInt", 2, 5])",
	    R"(["RandomInt", 5, 2])",
	    R"(["RandomInt", -2147483648, 2147483647])",
	    R"(["Random2RN", 37])",
	    R"(["Random2RN", 50])",
	    R"(["SelectCharacterRandom"])",
	    R"(["SelectCharacterFromGroup", 13])",
	    R"(["SelectCharacterWithTrait", "Athletic"])",
	    R"(["SelectAnyFromGroup", 63])",
	    R"(["Add", ["RandomInt", 0, 9], ["Mul", ["RandomInt", 0, 9], 10]])",
	};
	std::vector<uint32> Roots;
	for (const char* Expression : Expressions)
	{
		Roots.push_back(World.Compile(Expression));
	}
	std::string Ours;
	for (uint32 Seed = 1; Seed <= 30; ++Seed)
	{
		// One generator serves all expressions of a seed in turn. A code that draws once too often
		// or too seldom therefore also shifts the later values on its line, so the first wrong
		// column is the place to look.
		FSimRandom Random(Seed);
		Ours += std::to_string(Seed);
		for (const uint32 Root : Roots)
		{
			Ours += " " + std::to_string(World.Eval(Root, &Random));
		}
		Ours += "\n";
	}
	// The model replaces its choice by the i-th candidate when a draw from 0 to i gives 0, which
	// is a fair choice in one pass and costs a draw even for the first candidate. Ranges are put
	// in order first and masked to 32 bits, so the full int32 range works. In the last expression
	// the left operand has to be drawn before the right one. The printed lines must match the text
	// built above, spaces included.
	const std::string Model = RunPython(
	    "import sys\n"
	    "sys.argv = ['model']\n"
	    "sys.path.insert(0, '" TREKWOOD_SOURCE_DIR "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/Simulation')\n"
	    "from sim_random_model import Model, f32\n"
	    "M32 = 0xFFFFFFFF\n"
	    "def rint(g, a, b):\n"
	    "    lo, hi = min(a, b), max(a, b)\n"
	    "    return (lo + g.random_range(0, (hi - lo) & M32)) & M32\n"
	    "def r2rn(g, p):\n"
	    "    return 1 if f32(g.random_2rn() * 100.0) < p else 0\n"
	    "def pick(g, bits):\n"
	    "    chosen = 0\n"
	    "    for i, bit in enumerate(bits):\n"
	    "        if g.random_range(0, i) == 0:\n"
	    "            chosen = 1 << bit\n"
	    "    return chosen\n"
	    "for seed in range(1, 31):\n"
	    "    g = Model(seed)\n"
	    "    out = [rint(g, 2, 5), rint(g, 5, 2), rint(g, -2147483648, 2147483647), r2rn(g, 37), r2rn(g, 50)]\n"
	    "    out += [pick(g, [0, 1, 2, 3]), pick(g, [0, 2, 3]), pick(g, [0, 2, 3]), pick(g, [0, 1, 2, 3, 4, 5])]\n"
	    "    a = rint(g, 0, 9)\n"
	    "    b = rint(g, 0, 9)\n"
	    "    out.append(a + 10 * b)\n"
	    "    print(seed, ' '.join(str(v) for v in out))\n");
	EXPECT_EQ(Ours, Model);
}

TEST(EventFunctions, TheWrappersDifferOnlyInTheGenerator)
{
	FWorld World;
	const uint32 Root = World.Compile(R"(["RandomInt", 5, 2])");
	// This wrapper takes no generator, so the range 5 to 2 is put in order and gives its lower
	// bound, 2.
	EXPECT_EQ(EvaluateEventFunctionAt(World.Events.FunctionCode, Root, &World.Instance, *World.Db, World.Events,
	                                  *World.State),
	          2u);
	FSimRandom Random(3);
	// Both bounds belong to the range, so any of 2, 3, 4 and 5 is right; the exact draw is
	// compared with the model in the test above.
	const uint32 Drawn = World.Eval(Root, &Random);
	EXPECT_GE(Drawn, 2u);
	EXPECT_LE(Drawn, 5u);
	// A null instance reads as an idle one.
	const uint32 Local = World.CompileLocal(1);
	// With the fixture's instance this slot holds 22, so the 0 shows that a null instance has no
	// locals to read.
	EXPECT_EQ(EvaluateEventFunctionAt(World.Events.FunctionCode, Local, nullptr, *World.Db, World.Events, *World.State),
	          0u);
}

TEST(EventFunctions, TradeCodesRollTheOffersFirst)
{
	FWorld World;
	const uint32 Count = World.Compile(R"(["TradeCount"])");
	World.State->TradeOffers.clear();
	// Copied before either side rolls, so both begin from the same run state and must arrive at
	// the same offers. The evaluation is given no generator and still rolls.
	FSimRunState Rolled = *World.State;
	Rolled.RollTradeOffers(*World.Db);
	EXPECT_EQ(World.Eval(Count), Rolled.TradeOffers.size());
	// Evaluating TradeCount has a side effect: the rolled offers are stored in the run, so later
	// trade codes see the same list.
	EXPECT_EQ(World.State->TradeOffers, Rolled.TradeOffers);
}
