// The run's score against an independent single-precision model, what a completion and the legs leave in the
// profile and the visuals, and what the content reads of them: legs, counters, quest log, gallery and epitaph lists.

#include "../Simulation/GoodsTestWorld.h"
#include "EngineTestSupport.h"
#include "GameDB/GameDBEnums.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeRecords.h"
#include "GameMode/GameModeScore.h"
#include "ScopedStringTables.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimWagon.h"
#include "LiveContent/LiveContentTime.h"
#include "UObject/Object.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using namespace GoodsTestWorld;
	using namespace SimTestWorld;

	// Index of the fixture's contract in Contracts; row 0 keeps its default values.
	// ContractConfig.ID and the contract exclusion rows both refer to this index.
	constexpr uint32 ContractRow = 1;
	constexpr uint32 PrairieType = 1; // ScenarioTypes row of scenario 1

	/** The goods world with a scored scenario: Start is 150 miles from Final, River 50. */
	std::unique_ptr<GameDB> MakeScoredWorld()
	{
		// The numbers set below are repeated as literals in ScoreModel, so a change here needs the
		// same change there. Several tests also lean on the totals they give.
		std::unique_ptr<GameDB> Db = GoodsTestWorld::Make();
		ScenariosRow& Scenario = Db->Scenarios[1];
		Scenario.StartLocation = int32(Start);
		Scenario.FinalLocation = int32(Final);
		Scenario.TravelScoreMax = 101;
		Scenario.FinalLocationScore = 250;
		Scenario.TimeScoreStart = 900;
		Scenario.TimeScoreLossPerHour = 3;
		// Caps the animal score: two of the first kind and one of the second give 2 * 12 + 25 = 49
		// and pass, while five and three give 60 + 75 = 135 and are cut to 70.
		Scenario.MaxAnimalScoreBonus = 70;
		Scenario.XPMultiplier = 1.25f;
		// In order: the member weights for health, morale, hygiene and stamina, the weight of a
		// coin, the full score of an undamaged wagon, and the most experience one run may give.
		Db->GlobalScores = {7, 3, 2, 5, 0.35f, 120, 400};
		Db->Items[Wheel].Score = 15;
		Db->Items[Crate].Score = 40;
		Db->CollectableAnimals.resize(2);
		Db->CollectableAnimals[0].Score = 12;
		Db->CollectableAnimals[1].Score = 25;
		Db->Contracts.resize(2);
		Db->Contracts[ContractRow].Name = "Dustbowl";
		Db->Contracts[ContractRow].StartLocation = int32(River);
		Db->Contracts[ContractRow].ScoreMultiplier = 1.5f;
		Db->Contracts[ContractRow].XPMultiplier = 2.0f;
		Db->Contracts[ContractRow].GalleryTokensAwarded = 6;
		// The third stone already pushes out the oldest, so a run that sets three is left with
		// two.
		Db->GlobalGravestones.MaxLocalGravestones = 3;
		Db->Globals.WinterMonth = 11;
		Db->Globals.WinterDay = 1;
		return Db;
	}

	/** One fixture run: where the party is, who is in it, what it carries, and the contract it runs under. */
	struct FScoreCase
	{
		// The cases below name fields with designated initializers, which C++ accepts only in
		// declaration order. A new field must therefore go where the existing cases still list
		// their fields in order, and its default should leave them unchanged.
		const char* Name = "";
		uint32 Location = River;
		uint32 Route = 2; // RiverFinal, 50 miles
		// With the defaults 17.5 / 50 = 0.35 of the route is done, so 50 - 50 * 0.35 = 32.5 miles
		// remain. Measured from the scenario's start that is 32.5 / 150, and the travel score is
		// 101 * 0.7833 = 79.1, rounded to 79.
		float RouteProgress = 17.5f;
		// 77 whole hours and 59 seconds. The odd seconds show that only full hours cost points: at
		// the final location the time score is 900 - 77 * 3 = 669.
		uint32 ElapsedSeconds = 3 * 86400 + 5 * 3600 + 59;
		// Health, morale, hygiene, stamina; then dead (health 0) or abandoned.
		std::vector<std::array<float, 4>> Members = {{4.2f, 3.0f, 2.5f, 4.9f}, {3.1f, 2.2f, 1.0f, 0.4f},
		                                             {1.6f, 4.0f, 3.3f, 2.0f}};
		// Parallel to Members and read by the same index, so a case that changes the number of
		// members must give this list at least as many entries.
		std::vector<int32> Abandoned = {0, 0, 0};
		int32 Money = 37;
		int32 Animals[2] = {2, 1};
		// Build stops at the wagon's real slot count, so a larger number means that every slot is
		// damaged.
		uint32 DamagedSlots = 1;
		int32 ScenarioScore = 45;
		bool bContract = false;
		// A score type's name. Empty means no such modifier, and a name that is no score type
		// leaves the exclusion lists in force.
		std::string CountOnly{};
		bool bIgnoreGlobal = false;
		std::vector<std::pair<std::string, int32>> TypeMultipliers{};
		std::vector<int32> ScenarioExcludes{};
		std::vector<int32> ContractExcludes{};
		std::string ContractStart = "River"; // or "none": the globals' final location
	};

	// Each entry changes only what its rule needs. Excluded types are numbers in the order of the
	// model's TYPES list: 1, 4 and 8 switch off Time, FinalLocation and WagonCondition. "Luck" is
	// no score type, so a modifier naming it must change nothing.
	const FScoreCase ScoreCases[] = {
	    {"MidRouteAwayFromTheEnd"},
	    {.Name = "AtTheFinalLocation", .Location = Final, .Route = 0, .RouteProgress = 0.0f},
	    {.Name = "DeadAndAbandonedMembers",
	     .Members = {{0.0f, 3.0f, 2.0f, 2.0f}, {4.5f, 4.5f, 4.5f, 4.5f}, {2.0f, 2.0f, 2.0f, 2.0f}, {3.7f, 1.2f, 0.1f, 5.0f}},
	     .Abandoned = {0, 0, 2, 0}},
	    {.Name = "PastTheEndOfTheRoute", .RouteProgress = 80.0f, .Animals = {5, 3}, .DamagedSlots = 6},
	    {.Name = "ContractCountsOnlyMoney", .bContract = true, .CountOnly = "Money"},
	    {.Name = "ContractCountOnlyOfNoTypeUsesExclusions",
	     .bContract = true,
	     .CountOnly = "Luck",
	     .ScenarioExcludes = {int32(EScoreTypes::Special)},
	     .ContractExcludes = {int32(EScoreTypes::Scenario)}},
	    {.Name = "ContractIgnoresGlobalMultipliers", .bContract = true, .bIgnoreGlobal = true},
	    {.Name = "ContractScalesTypes",
	     .Location = Final,
	     .Route = 0,
	     .RouteProgress = 0.0f,
	     .bContract = true,
	     .TypeMultipliers = {{"Travel", 2}, {"Money", 3}, {"Luck", 9}},
	     .ContractStart = "none"},
	    {.Name = "ExcludedAtTheEnd", .Location = Final, .Route = 0, .ScenarioExcludes = {1, 4, 8}},
	};

	// Holds a game database and a run built from it. Db is declared first, so it exists before Run
	// and is destroyed after it.
	struct FScoreFixture : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = MakeScoredWorld();
		std::unique_ptr<FSimRunState> Run;

		// Fills Run from a case, replacing any earlier run. Exclusion rows are only appended to Db
		// and the contract row is edited in place, so cases that carry exclusions need a new Db
		// each, or the rows of one case would also apply to the next.
		void Build(const FScoreCase& Case)
		{
			for (int32 Type : Case.ScenarioExcludes)
			{
				Db->ScenarioExcludeScoreTypes.push_back({1, Type});
			}
			for (int32 Type : Case.ContractExcludes)
			{
				Db->ContractExcludeScoreTypes.push_back({int32(ContractRow), Type});
			}
			// The contract's start sets the distance that travel is measured against. From River
			// it is 50 miles, so 32.5 miles left score 101 * (1 - 32.5 / 50) = 35.35, rounded to
			// 35, where the scenario's own start would give 79. A start equal to the globals'
			// final location stands for no start of its own.
			Db->Contracts[ContractRow].StartLocation = Case.ContractStart == "none" ? Db->Globals.FinalLocation : int32(River);
			Run = std::make_unique<FSimRunState>(*Db);
			FSimRunState& State = *Run;
			State.Scenario = 1;
			SetRunWagon(*Db, State, WagonRow);
			// Miles to the final location, indexed by location. They are written by hand so that
			// the score depends on the same figures as the model's DIST list.
			State.LocationDistances = {150.0f, 50.0f, 0.0f, 0.0f};
			State.Location = Case.Location;
			State.RoutePath = Case.Route;
			State.RouteProgress = Case.RouteProgress;
			// Times are a year and the seconds since that year began. The run starts on day 100 at
			// 07:00, and the default elapsed time ends it on day 103, which the completion tests
			// see as a run of 3 days.
			State.StartTime = {1850, 100 * 86400 + 7 * 3600};
			State.DateTime = {1850, State.StartTime.Seconds + Case.ElapsedSeconds};
			for (size_t Slot = 0; Slot < Case.Members.size(); ++Slot)
			{
				FPartyMember Member = MakePartyMember(*Db, 0, {0, 0});
				const uint32 Stats[] = {SimStatHealth, SimStatMorale, SimStatHygiene, SimStatStamina};
				for (size_t I = 0; I < 4; ++I)
				{
					// Replaces the four scored stats of the stock member. The score rounds each up
					// before weighting, so 4.2, 3.0, 2.5 and 4.9 count as 5, 3, 3 and 5, giving 35
					// + 9 + 6 + 25 = 75.
					Member.Stats[Stats[I]] = Case.Members[Slot][I];
				}
				Member.AbandonState = Case.Abandoned[Slot];
				State.Characters.push_back(Member);
			}
			// The two wheels and the crate have a place in the wagon, while entries with -1, -1
			// are loose. Only placed goods score: 2 * 15 + 40 = 70. Counting the five loose wheels
			// as well would give 145.
			State.Inventory = {{Coins, Case.Money, -1, -1, 0}, {Wheel, 2, 0, 0, 0}, {Crate, 1, 1, 0, 0}, {Wheel, 5, -1, -1, 0}};
			State.AnimalsCollectedThisRun = {Case.Animals[0], Case.Animals[1]};
			// Clears every slot first, so that the number of damaged slots comes from the case
			// alone.
			State.WagonDamage.assign(State.WagonDamage.size(), 0);
			for (uint32 Slot = 0; Slot < Case.DamagedSlots && Slot < State.WagonDamage.size(); ++Slot)
			{
				// Levels alternate between 1 and 2. The model is told only how many slots are
				// damaged, so both levels must cost the same.
				State.WagonDamage[Slot] = 1 + Slot % 2;
			}
			if (Case.bContract)
			{
				// A set End is enough to make this a contract run, as the counters test further
				// down shows; ID then picks the contract's row.
				State.ContractConfig.End = 1000;
				State.ContractConfig.ID = ContractRow;
				if (!Case.CountOnly.empty())
				{
					// A modifier is its type, a list of numbers and a list of names. This one uses
					// only the name, the next uses neither, and the type multiplier uses one of
					// each.
					State.ContractConfig.Modifiers.push_back({uint32(EContractModifierType::CountOnlyScoreType), {}, {Case.CountOnly}});
				}
				if (Case.bIgnoreGlobal)
				{
					State.ContractConfig.Modifiers.push_back({uint32(EContractModifierType::IgnoreGlobalScoresMultiplier), {}, {}});
				}
				for (const auto& [Type, Factor] : Case.TypeMultipliers)
				{
					State.ContractConfig.Modifiers.push_back({uint32(EContractModifierType::ScoreTypeMultiplier), {Factor}, {Type}});
				}
			}
		}

		/** The case as the model reads it: raw inputs only, every rule applied on the model's side. */
		std::string ModelInput(const FScoreCase& Case, uint32 Damaged) const
		{
			std::ostringstream Out;
			// Nine significant digits are enough to bring any single-precision value back
			// unchanged, so the model starts from the same bits as the C++ code.
			Out.precision(9);
			// The text is a Python dictionary literal, hence the single quotes and the words True
			// and False. A case name containing a quote would break it. Trailing commas inside the
			// lists are valid Python.
			Out << "{'name': '" << Case.Name << "', 'loc': " << Case.Location << ", 'route': " << Case.Route
			    << ", 'progress': " << Case.RouteProgress << ", 'elapsed': " << Case.ElapsedSeconds << ", 'members': [";
			for (size_t Slot = 0; Slot < Case.Members.size(); ++Slot)
			{
				Out << "[" << Case.Members[Slot][0] << ", " << Case.Members[Slot][1] << ", " << Case.Members[Slot][2]
				    << ", " << Case.Members[Slot][3] << ", " << Case.Abandoned[Slot] << "], ";
			}
			// The damaged count is the one found in the built run, not the case's request, which
			// may exceed the number of slots.
			Out << "], 'money': " << Case.Money << ", 'animals': [" << Case.Animals[0] << ", " << Case.Animals[1]
			    << "], 'damaged': " << Damaged << ", 'scenario': " << Case.ScenarioScore
			    << ", 'contract': " << (Case.bContract ? "True" : "False") << ", 'count_only': '" << Case.CountOnly
			    << "', 'ignore': " << (Case.bIgnoreGlobal ? "True" : "False") << ", 'mult': [";
			for (const auto& [Type, Factor] : Case.TypeMultipliers)
			{
				Out << "('" << Type << "', " << Factor << "), ";
			}
			Out << "], 'sx': [";
			for (int32 Type : Case.ScenarioExcludes)
			{
				Out << Type << ", ";
			}
			Out << "], 'cx': [";
			for (int32 Type : Case.ContractExcludes)
			{
				Out << Type << ", ";
			}
			Out << "], 'cstart': '" << Case.ContractStart << "'}";
			return Out.str();
		}
	};

	// The rules written out again, in numpy's single precision, over the world of MakeScoredWorld.
	const char* ScoreModel = R"PY(
import numpy as np
f = np.float32
TYPES = ['Travel', 'Time', 'Character', 'Money', 'FinalLocation', 'Special', 'AnimalsFound', 'Scenario', 'WagonCondition']
DIST = [f(150), f(50), f(0), f(0)]
ROUTES = {0: (3, f(999)), 2: (2, f(50))}  # route: (end, miles)
def score(c):
    flags = {t: True for t in TYPES}
    if c['contract'] and c['count_only'] in TYPES:
        flags = {t: t == c['count_only'] for t in TYPES}
    else:
        for t in c['sx']:
            flags[TYPES[t]] = False
        if c['contract']:
            for t in c['cx']:
                flags[TYPES[t]] = False
    ig = c['contract'] and c['ignore']
    s = {t: 0 for t in TYPES}
    base = DIST[2]
    at_final = c['loc'] == 2
    if flags['Travel']:
        end, miles = ROUTES[c['route']]
        cur = f(DIST[c['loc']] - base)
        dest = f(DIST[end] - base)
        start_loc = 1 if (c['contract'] and c['cstart'] == 'River') else 0
        start = f(DIST[start_loc] - base)
        fr = min(max(f(f(c['progress']) / miles), f(0)), f(1))
        remaining = f(cur + f(f(dest - cur) * fr))
        ratio = f(remaining / start)
        covered = f(1) if ratio < 0 else f(f(1) - min(ratio, f(1)))
        s['Travel'] = int(np.floor(f(f(covered * f(101)) + f(0.5))))
    if flags['Time'] and at_final:
        s['Time'] = max(0, 900 - (c['elapsed'] // 3600) * 3)
    if flags['Character']:
        weights = [1, 1, 1, 1] if ig else [7, 3, 2, 5]
        total = 0
        for m in c['members']:
            if f(m[0]) <= 0 or m[4] != 0:
                continue
            for value, w in zip(m[:4], weights):
                total = int(f(f(f(w) * np.ceil(f(value))) + f(total)))
        s['Character'] = total
    if flags['Money']:
        w = f(1) if ig else f(0.35)
        s['Money'] = int(np.floor(f(f(w * f(c['money'])) + f(0.5))))
    if flags['FinalLocation'] and at_final:
        s['FinalLocation'] = 250
    if flags['Special']:
        s['Special'] = 2 * 15 + 1 * 40  # the placed wheels and crate; the loose wheels do not count
    if flags['AnimalsFound']:
        s['AnimalsFound'] = min(max(c['animals'][0] * 12 + c['animals'][1] * 25, 0), 70)
    if flags['WagonCondition']:
        cond = min(max(f(f(1) - f(f(c['damaged']) / f(4))), f(0)), f(1))
        m = f(1) if ig else f(120)
        s['WagonCondition'] = int(np.floor(f(f(cond * m) + f(0.5))))
    if flags['Scenario']:
        s['Scenario'] = max(0, c['scenario'])
    for t, k in c['mult']:
        if t in TYPES:
            s[t] *= k
    if c['contract']:
        for t in TYPES:
            s[t] = int(f(f(s[t]) * f(1.5)))
    return [s[t] for t in ['Travel', 'Time', 'Character', 'Money', 'FinalLocation', 'Special', 'AnimalsFound',
                           'WagonCondition', 'Scenario']] + [sum(s.values())]
for c in CASES:
    print(c['name'], *score(c))
)PY";
}

// Collects the scores of every case as text and compares it with the model's output in one go, so
// Python starts only once. A mismatch shows the case by name within the two texts.
TEST_F(FScoreFixture, ScoresMatchTheSinglePrecisionModel)
{
	std::string Cases = "CASES = [\n";
	std::string Ours;
	for (const FScoreCase& Case : ScoreCases)
	{
		// Drops the exclusion rows and the contract start that the previous case left in the
		// database.
		Db = MakeScoredWorld();
		Build(Case);
		const FPlayerScoreInfo S = ComputeRunScore(*Db, *Run, Case.ScenarioScore);
		EXPECT_EQ(S.Context, 0);
		char Line[256];
		std::snprintf(Line, sizeof(Line), "%s %d %d %d %d %d %d %d %d %d %d\n", Case.Name, S.Travel, S.Time, S.Character,
		              S.Money, S.FinalLocation, S.Special, S.AnimalsFound, S.WagonCondition, S.Scenario, S.Total);
		Ours += Line;
		Cases += "    " + ModelInput(Case, CountDamagedWagonSlots(*Run)) + ",\n";
	}
	Cases += "]\n";
	// The interpreter is named by its path, and numpy has to be installed for that one. Both texts
	// must agree to the last space and newline.
	EXPECT_EQ(Ours, RunPython(Cases + ScoreModel, "/usr/bin/python3"));
}

TEST_F(FScoreFixture, ScoreTypeMultiplierAndContractMultiplierTurn101Into303)
{
	FScoreCase Case{.Name = "Travel", .Location = Final, .Route = 0, .RouteProgress = 0.0f, .bContract = true,
	                .CountOnly = "Travel", .TypeMultipliers = {{"Travel", 2}}};
	// Order matters in the result: 101 is doubled to 202 first, then multiplied by 1.5 to 303.
	Build(Case);
	const FPlayerScoreInfo S = ComputeRunScore(*Db, *Run, 0);
	EXPECT_EQ(S.Travel, 303);
	EXPECT_EQ(S.Total, 303);
	FPlayerScoreFlags Only;
	Only.bTravel = true;
	const FPlayerScoreFlags Used = ComputeScoresUsed(*Db, *Run);
	// Comparing the bytes covers every flag at once, including one added later, so any second type
	// in use fails here. It relies on the structure being made of flags without padding.
	EXPECT_EQ(std::memcmp(&Used, &Only, sizeof(Only)), 0);
}

TEST(PlayerRating, LastThresholdReachedCountsUnsigned)
{
	GameDB Db;
	Db.PlayerRatings.resize(3);
	Db.PlayerRatings[0].XP = 100;
	Db.PlayerRatings[1].XP = 500;
	Db.PlayerRatings[2].XP = 2000;
	// A rating is the index of the last threshold reached, so 99, below the first threshold, gives
	// 0 just as 100 does. The last entry is the largest unsigned value; read as signed it would be
	// -1 and fall to rating 0.
	const std::pair<uint32, uint32> Cases[] = {{0, 0}, {99, 0}, {100, 0}, {499, 0}, {500, 1}, {1999, 1}, {2000, 2}, {~0u, 2}};
	for (const auto& [XP, Rating] : Cases)
	{
		EXPECT_EQ(FindPlayerRating(Db, XP), Rating) << XP;
	}
	// An empty table must also give 0 and not an index before its start.
	EXPECT_EQ(FindPlayerRating(GameDB(), 50), 0u);
}

namespace
{
	/** A core over the scored world whose game instance answers are the test's. */
	class FRecordsHost : public FWGGameModeCore
	{
	public:
		using FWGGameModeCore::RecordLegProgress;
		using FWGGameModeCore::RecordRunCompletion;
		// Stands in for the world object that the core asks for; the tests need no more than its
		// address.
		UObject World;
		// The contract on the schedule and the one the run was launched with. Tests set them apart
		// or equal to decide whether the run counts as scheduled.
		FContractLaunchSettings Scheduled;
		FContractLaunchSettings Launch;
		// The host's cloud: ids handed out in turn, ids asked to delete.
		TArray<FString> SavedIds;
		TArray<FString> Deleted;
		// Runs after the core has handled an inventory change, which lets a test call the host
		// while the simulation is still busy with a command.
		std::function<void()> OnInventory;

		bool ShouldShareOnlineGravestones() override { return true; }
		FString SaveUniquePublicCloudData(const FString& Data) override
		{
			EXPECT_FALSE(Data.IsEmpty());
			// Hands out the prepared ids from the front, and an empty id once they are used up or
			// when a test set none.
			FString Id = SavedIds.empty() ? FString() : SavedIds.front();
			if (!SavedIds.empty())
			{
				SavedIds.erase(SavedIds.begin());
			}
			return Id;
		}
		void DeleteUniquePublicCloudData(const FString& RecordId) override { Deleted.push_back(RecordId); }
		void InventoryUpdate(const FUpdateInventory& Change) override
		{
			// The core goes first, so the hook sees the change already applied.
			FWGGameModeCore::InventoryUpdate(Change);
			if (OnInventory)
			{
				OnInventory();
			}
		}

	protected:
		const UObject* GetWorldContext() const override { return &World; }
		FContractLaunchSettings GetScheduledContractSettings() const override { return Scheduled; }
		FContractLaunchSettings GetLaunchContractSettings() const override { return Launch; }
		// A fixed day, so that the choice of the fishing week does not depend on the clock of the
		// machine running the tests.
		FDateTime GetFishingTime() const override { return FDateTime(2024, 5, 1); }
	};

	LegsRow Leg(const char* Name, uint32 From, uint32 To)
	{
		LegsRow Row;
		Row.Name = Name;
		Row.Start = int32(From);
		Row.End = int32(To);
		return Row;
	}

	struct FCompletionFixture : FScoreFixture
	{
		// The simulation that Host owns gets pointers to Db and to this object. Both are
		// constructed before Host and destroyed after it. Tests may edit Db's rows after Start,
		// but must not replace Db itself.
		FEventDatabase Events;
		FRecordsHost Host;

		// Puts a finished run into the host. It overwrites the legs and the weekly challenge
		// tables, so changes to those belong after the call, while changes to the case's inputs go
		// before it or straight into State().
		void Start(const FScoreCase& Case)
		{
			// Row 0 is the null leg. Legs 1 and 3 both end at the river, which lets tests check
			// that the first in table order wins. The method's own name hides the location called
			// Start, hence the qualified name.
			Db->Legs = {Leg("None", Lonely, Lonely), Leg("StartRiver", SimTestWorld::Start, River),
			            Leg("RiverFinal", River, Final), Leg("LoopRiver", Final, River)};
			GlobalWeeklyChallengesRow& Weekly = Db->GlobalWeeklyChallenges;
			Weekly.WeeklyChallengeScenario = 1;
			// Weeks are counted from this date. The tests' day, 1 May 2024, is 121 days later,
			// which is 17 full weeks and 2 days, so an hour earlier still lies in the same week.
			Weekly.StartUTC = "2024.01.01-00.00.00";
			Weekly.Frequency = "7.00:00:00";
			Weekly.Duration = "6.00:00:00";
			Db->WeeklyChallengeQueueItems = {{0, 0}};
			Db->WeeklyChallenges.resize(1);
			Db->WeeklyChallenges[0].Scenario = 1;
			// The usual finished run scores 1450, which reaches the first two tiers and stays
			// below the third.
			Db->WeeklyChallenges[0].Tier1Score = 100;
			Db->WeeklyChallenges[0].Tier2Score = 350;
			Db->WeeklyChallenges[0].Tier3Score = 5000;
			// One row per tier, so the item in the reward shows which tier was paid: three Beans
			// can come only from the second.
			Db->WeeklyRewardGroupItems = {{0, 0, int32(Jerky), 2, 2}, {0, 1, int32(Beans), 3, 3}, {0, 2, int32(Wheel), 1, 1}};
			Build(Case);
			auto Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			// Only the FSimRunState part is copied. The game state and the status are set
			// afterwards, because the copy would otherwise overwrite them.
			static_cast<FSimRunState&>(Sim->GetRunState()) = *Run;
			Sim->GetRunState().GameState = uint32(EGameState::Complete);
			Sim->GetRunState().Status = EScenarioStatus::Finished;
			// The host now owns the simulation. From here on the live run is State(); changing Run
			// no longer has any effect.
			Host.AttachSimulation(std::move(Sim));
			Host.Visuals.ScenarioScore = Case.ScenarioScore;
		}

		FSimRunState& State() { return Host.GetRunState(); }
		// Indexing adds an empty record if there is none, so a test that expects no scenario
		// statistics must not call this before checking.
		FScenarioStats& Prairie() { return Host.SavedProfile.ScenarioStats[FName("Prairie")]; }
	};

	// Worked through the model's rules: travel 101, time 669, members 75 + 44 + 44 = 163, money
	// 13, final location 250, goods 70, animals 49, wagon 0.75 * 120 = 90 and scenario 45,
	// together 1450.
	const FScoreCase AtTheEnd{.Name = "End", .Location = Final, .Route = 0, .RouteProgress = 0.0f};
}

// Content numbers past the 32-bit range saturate the categories, the total and the experience instead of wrapping.
TEST_F(FCompletionFixture, HugeContentNumbersSaturateTheScoreAndTheExperience)
{
	// The largest int32, 2147483647, has no exact float; the nearest is 2147483648, which no
	// longer fits the integer. That is why the conversion has to clamp.
	const int32 Top = std::numeric_limits<int32>::max();
	Db->Scenarios[1].TravelScoreMax = Top;
	Build(AtTheEnd);
	FPlayerScoreInfo S = ComputeRunScore(*Db, *Run, 0);
	EXPECT_EQ(S.Travel, Top) << "a float of 2^31 rounds to the top, not past it";
	EXPECT_EQ(S.Total, Top);

	// A contract's multiplier of 1e30 and a target of 0: every category at the top, and the target met.
	Db->Scenarios[1].TravelScoreMax = 101;
	Db->Contracts[ContractRow].ScoreMultiplier = 1e30f;
	Db->Contracts[ContractRow].RequiredScore = 0;
	// Times a score of about 2.1e9 this is beyond what a float can hold, so the cap on experience
	// must also cope with infinity.
	Db->Contracts[ContractRow].XPMultiplier = 3e38f;
	Db->GlobalScores.MaxXP = Top;
	Start({.Name = "Contract", .Location = Final, .Route = 0, .RouteProgress = 0.0f, .bContract = true});
	S = Host.CalculateScore();
	EXPECT_EQ(S.Travel, Top);
	EXPECT_EQ(S.Total, Top);
	EXPECT_EQ(Host.GetCompleteState(), ECompleteState::Success);
	Host.SavedProfile.XP = 5;
	Host.RecordRunCompletion();
	// 5 + 2147483647 = 2147483652 still fits an unsigned 32-bit value. The second completion would
	// make 4294967299, four past the largest, so that one must stop at the top.
	EXPECT_EQ(Host.SavedProfile.XP, 5u + uint32(Top));
	Host.RecordRunCompletion();
	EXPECT_EQ(Host.SavedProfile.XP, std::numeric_limits<uint32>::max()) << "the profile's experience stops at its top";
}

TEST_F(FCompletionFixture, LegsCloseAtTheFirstLegEndingThereAndKeepTheLeastDays)
{
	Start({.Name = "Legs", .Location = SimTestWorld::Start, .Route = 0, .RouteProgress = 0.0f});
	FLegVisualCurrentData& Current = Host.Visuals.CurrentLeg;
	State().DateTime.Seconds = 100 * 86400;
	Host.RecordLegProgress(); // no leg ends at the start: the paths only grow
	EXPECT_TRUE(Host.Visuals.CompletedLegs.empty());
	Current.StartDay = 100;
	Current.RouteChallengesAttempted = 2;
	State().Location = River;
	State().RoutePath = 1;
	// An hour into day 104. Days are counted by calendar day, 104 - 100 = 4, whatever the hour.
	State().DateTime.Seconds = 104 * 86400 + 3600;
	Host.RecordLegProgress();
	ASSERT_EQ(Host.Visuals.CompletedLegs.size(), 1u);
	// A reference into the list of completed legs. Closing another leg can move the list's
	// storage, so it is read only before the next pass.
	const FLegVisualData& Done = Host.Visuals.CompletedLegs[0];
	EXPECT_EQ(Done.Days, 4);
	EXPECT_EQ(Done.RouteChallengesAttempted, 2);
	EXPECT_EQ(Done.RoutePath, (TArray<FRoute_ID>{FRoute_ID(0), FRoute_ID(1)}));
	// The river is missing here because it opens the next leg: it shows up as the first entry of
	// the current leg's path below.
	EXPECT_EQ(Done.LocationPath, (TArray<FLocation_ID>{FLocation_ID(int32(SimTestWorld::Start))}));
	EXPECT_EQ(Host.LastCompletedLeg.Days, 4);
	// Two legs end at the river: only the first in table order closes.
	EXPECT_EQ(Host.SavedProfile.LeastDaysForEachLeg, (TMap<uint32, uint32>{{1, 4}}));
	// The new leg starts on the day the old one closed and with the score reached there, so
	// nothing falls between two legs.
	EXPECT_EQ(Current.StartDay, 104);
	EXPECT_EQ(Current.ScoreAtStartOfLeg, Host.CalculateScore().Total);
	EXPECT_EQ(Current.LocationPath, (TArray<FLocation_ID>{FLocation_ID(int32(River))}));
	EXPECT_TRUE(Current.RoutePath.empty());

	// A slower pass leaves the least days; a faster one lowers them.
	for (const auto& [Days, Least] : {std::pair{6, 4}, std::pair{2, 2}})
	{
		// The start day is set again on every pass because closing a leg moves it. The passes take
		// 6 and 2 days: the first leaves the record at 4, the second lowers it to 2.
		Current.StartDay = 200;
		State().DateTime.Seconds = uint32(200 + Days) * 86400;
		Host.RecordLegProgress();
		EXPECT_EQ(Host.SavedProfile.LeastDaysForEachLeg[1], uint32(Least)) << Days;
	}
}

TEST_F(FCompletionFixture, ExperienceIsCappedAndTheScenarioRecordsMoveOnlyOnSuccess)
{
	Start(AtTheEnd);
	ASSERT_EQ(Host.GetCompleteState(), ECompleteState::Success);
	const int32 Total = Host.CalculateScore().Total;
	ASSERT_GT(Total * 1.25f, 400.0f); // above MaxXP
	Host.SavedProfile.XP = 10;
	Host.RecordRunCompletion();
	// 1450 * 1.25 = 1812.5 is cut to the cap of 400 and added to the 10 already there. The total
	// score on the next line takes the full, uncapped value.
	EXPECT_EQ(Host.SavedProfile.XP, 410u);
	EXPECT_EQ(Host.SavedProfile.TotalScore, uint32(Total));
	EXPECT_EQ(Prairie().AttemptCount, 1);
	EXPECT_EQ(Prairie().SuccessfulAttemptCount, 1);
	// Counts the members who arrived alive, here all three.
	EXPECT_EQ(Prairie().SuccessfulEmigrantCount, 3);
	EXPECT_EQ(Prairie().HighScores.Total, Total);
	EXPECT_TRUE(Host.NewHighScores.Total);
	EXPECT_EQ(Host.SavedProfile.ShortestRun, 3u);
	EXPECT_EQ(Host.SavedProfile.LongestRun, 3u);
	EXPECT_EQ(Host.SavedProfile.ScenariosCompletedTotal, 1u);

	// A lost party: an attempt, no success, the run lengths stay.
	for (FPartyMember& Member : State().Characters)
	{
		Member.Stats[SimStatHealth] = 0.0f;
	}
	// Makes the run 12 days long, so a longest run of 3 afterwards shows that the lost party was
	// left out of it.
	State().DateTime.Seconds += 9 * 86400;
	Host.RecordRunCompletion();
	EXPECT_EQ(Prairie().AttemptCount, 2);
	EXPECT_EQ(Prairie().SuccessfulAttemptCount, 1);
	EXPECT_EQ(Host.SavedProfile.ShortestRun, 3u);
	EXPECT_EQ(Host.SavedProfile.LongestRun, 3u);

	// A successful run of another scenario counts, but moves no run length.
	State().Characters[0].Stats[SimStatHealth] = 3.0f;
	// The run itself still plays scenario 1. Changing the scenario named in the globals is what
	// makes it a different one, and its 12 days must not become the longest run.
	Db->Globals.TrekwoodScenario = 0;
	Host.RecordRunCompletion();
	EXPECT_EQ(Prairie().SuccessfulAttemptCount, 2);
	EXPECT_EQ(Host.SavedProfile.LongestRun, 3u);
}

TEST_F(FCompletionFixture, ContractRunsRewardOnceAndLeaveTheScenarioStatisticsAlone)
{
	Start({.Name = "Contract", .Location = Final, .Route = 0, .RouteProgress = 0.0f, .bContract = true});
	// Scheduled, launched and running contract are the same here, which is the plain case of a
	// contract played from the schedule.
	Host.Scheduled.ContractConfig = State().ContractConfig;
	Host.Launch.ContractConfig = State().ContractConfig;
	// A leftover from an earlier run, which the completion has to replace and not merge with.
	Host.NewHighScores.Money = true;
	Host.RecordRunCompletion();
	const int32 Total = Host.CalculateScore().Total;
	EXPECT_EQ(Host.ContractRewards, (FContractRewards{true, 6}));
	EXPECT_EQ(Host.SavedProfile.GalleryTokens, 6u);
	EXPECT_EQ(Host.SavedProfile.XP, 400u); // the contract's multiplier, then the cap
	// Read directly and not through Prairie(), which would create the very record that must be
	// missing.
	EXPECT_TRUE(Host.SavedProfile.ScenarioStats.empty());
	EXPECT_EQ(Host.ContractHighScores.Total, Total);
	EXPECT_EQ(Host.SavedProfile.ContractStats[FName("Dustbowl")].Total, Total);
	// The flags are the contract's own: the earlier Money flag is gone.
	EXPECT_TRUE(Host.NewHighScores.Total);
	EXPECT_TRUE(Host.NewHighScores.Money == (Host.ContractHighScores.Money > 0));

	Host.RecordRunCompletion(); // the reward is given once; the same score is no new best
	EXPECT_EQ(Host.ContractRewards, (FContractRewards{false, 0}));
	EXPECT_EQ(Host.SavedProfile.GalleryTokens, 6u);
	EXPECT_EQ(Host.NewHighScores, FPlayerNewHighScoreInfo());

	// During the contract the statistics show its bests for any scenario type.
	EXPECT_EQ(Host.GetPlayerStatsForScenario_Implementation(FScenarioType_ID(2)).HighScores, Host.ContractHighScores);
	EXPECT_EQ(Host.GetPlayerStatsForContract_Implementation(FContract_ID(int32(ContractRow))), FContractStats());
}

TEST_F(FCompletionFixture, WeeklyRewardsReachedBeforeAreNotGivenAgain)
{
	Start(AtTheEnd);
	const uint32 WeekStart = DateTimeToSeconds2020(FDateTime(2024, 5, 1));
	State().WeeklyChallengeStartTime = WeekStart;
	// The best score on record counts only if it was set in the same week, so this time decides
	// whether the 120 below has already earned the first tier.
	Host.SavedProfile.MostRecentWeeklyChallengeTime = WeekStart - 3600; // the same week
	Prairie().HighScores.Total = 120;                                     // reached the first tier before
	const int32 Total = Host.CalculateScore().Total;
	ASSERT_GE(Total, 350);
	ASSERT_LT(Total, 5000);
	Host.RecordRunCompletion();
	const TArray<FWeeklyRewardState> Rewards = Host.GetWeeklyRewardsState();
	ASSERT_EQ(Rewards.size(), 3u);
	EXPECT_EQ(Rewards[0].RecievedState, EWeeklyRewardRecieveState::PreviouslyRecieved);
	EXPECT_EQ(Rewards[1].RecievedState, EWeeklyRewardRecieveState::NewlyRecieved);
	// unused
	EXPECT_EQ(Rewards[2].RecievedState, EWeeklyRewardRecieveState::NotRecieved);
	// Command 35 ran once, for the second tier only.
	EXPECT_EQ(State().RewardedItems, (TMap<uint32, int32>{{Beans, 3}}));
	EXPECT_TRUE(Host.bSaveRequested);
	EXPECT_EQ(Prairie().AttemptCount, 1);
	EXPECT_EQ(Prairie().HighScores.Total, Total);
	// The time moves to this run's week, which is what later lets a run of the following week be
	// told apart.
	EXPECT_EQ(Host.SavedProfile.MostRecentWeeklyChallengeTime, WeekStart);
	EXPECT_EQ(Host.NewHighScores, FPlayerNewHighScoreInfo()); // weekly bests raise no flags

	// A new week starts from zero: its first tier is new again.
	State().WeeklyChallengeStartTime = WeekStart + 7 * 86400;
	Host.RecordRunCompletion();
	EXPECT_EQ(Host.GetWeeklyRewardsState()[0].RecievedState, EWeeklyRewardRecieveState::NewlyRecieved);
	// The new week clears the statistics and then counts this run, giving 1. Carrying the old week
	// on would give 2.
	EXPECT_EQ(Prairie().AttemptCount, 1);
}

TEST_F(FCompletionFixture, AGravestoneStoredWhileBusyKeepsOneRecordWithItsDrop)
{
	Start(AtTheEnd);
	Host.Visuals.Characters.resize(3);
	// Both entries share quest and text and differ only in their time, so marking one as seen
	// shows that the time is part of an entry's identity.
	State().QuestLogs[4] = {{3600, 0, 9, {}, false}, {7200, 0, 9, {}, false}};
	bool bAsked = false;
	Host.OnInventory = [&]
	{
		if (!bAsked)
		{
			// The hook runs on every inventory change; without this flag a further change would
			// set a second gravestone.
			bAsked = true;
			ASSERT_TRUE(Host.GetSimulation().IsBusy());
			Host.SetGravestone(0, "Head", "Phrase", "Amend");
			EXPECT_TRUE(Host.SavedProfile.GravestoneEpitaphs.empty()); // waits for its drop
			Host.MarkQuestLogAsSeen({4, 3600, 9}); // kept in the queue, not lost
		}
	};
	// Adding an item leads to the inventory update that calls the hook in the middle of the
	// command. When this call returns, the requests queued by the hook have been carried out too,
	// so the checks below need no further step.
	Host.QueueSimDebugCommand({uint32(ESimDebugCommandType::CheatAddInventory), Jerky, 1, 0});
	ASSERT_TRUE(bAsked);
	EXPECT_EQ(State().Gravestone.size(), 1u);
	ASSERT_EQ(Host.SavedProfile.GravestoneEpitaphs.size(), 1u);
	EXPECT_EQ(Host.SavedProfile.GravestoneEpitaphs[0].Heading, FString("Head"));
	EXPECT_EQ(Host.Visuals.Characters[0].GravestoneAmendment, FString("Amend"));
	EXPECT_TRUE(State().QuestLogs[4][0].Seen);
	EXPECT_FALSE(State().QuestLogs[4][1].Seen);
}

TEST_F(FCompletionFixture, AGravestoneWithoutADropKeepsNoRecord)
{
	// Has to happen before the gravestone is set, because the place for the stone is looked for
	// among the routes.
	Db->Routes.pop_back(); // no route ends at the start any more
	Start({.Name = "Start", .Location = SimTestWorld::Start, .Route = 0, .RouteProgress = 0.0f});
	Host.Visuals.Characters.resize(3);
	Host.SetGravestone(1, "Head", "Phrase", "Amend");
	EXPECT_TRUE(State().Gravestone.empty());
	EXPECT_TRUE(Host.SavedProfile.GravestoneEpitaphs.empty());
	Host.SetGravestone(7, "Head", "Phrase", "Amend"); // outside the party
	Host.SetGravestonePredefined(0, FPredefinedEpitaph_ID(0)); // not a predefined-epitaph language
	EXPECT_TRUE(Host.SavedProfile.GravestoneEpitaphs.empty());
}

TEST_F(FCompletionFixture, ALostPartySharesItsLastGravestoneAndDeletesOnlyARealEarlierDocument)
{
	Start(AtTheEnd);
	Host.Visuals.Characters.resize(3);
	for (FPartyMember& Member : State().Characters)
	{
		Member.Stats[SimStatHealth] = 0.0f;
	}
	// One id for each of the three stones. The last is not a number and cannot be kept in Context,
	// which holds the id of the shared document as an integer.
	Host.SavedIds = {FString("77"), FString("78"), FString("12x")};
	Host.SetGravestone(0, "H", "P", "A");
	EXPECT_TRUE(Host.Deleted.empty()); // nothing shared before: id 0 is never deleted
	EXPECT_EQ(Prairie().HighScores.Context, 77);
	Host.SetGravestone(1, "H", "P", "A");
	// The second document replaces the first, so the id kept in Context is the one to delete
	// before it is overwritten.
	EXPECT_EQ(Host.Deleted, (TArray<FString>{FString("77")}));
	EXPECT_EQ(Prairie().HighScores.Context, 78);
	Host.SetGravestone(2, "H", "P", "A");
	EXPECT_EQ(Prairie().HighScores.Context, 0); // not a whole number
	// The list holds fewer than three: the oldest grave and its record went together.
	EXPECT_EQ(State().Gravestone.size(), 2u);
	EXPECT_EQ(Host.SavedProfile.GravestoneEpitaphs.size(), 2u);
}

TEST_F(FCompletionFixture, ZenRunsAllowNoGravestones)
{
	Db->Scenarios[1].bAllowGravestones = true;
	Start(AtTheEnd);
	EXPECT_TRUE(Host.DoesScenarioAllowGravestones());
	// The scenario itself still allows gravestones; this flag of the run overrides it.
	State().bNoAutosave = true;
	EXPECT_FALSE(Host.DoesScenarioAllowGravestones());
}

TEST_F(FCompletionFixture, GuidebookCommandsRefuseTheNullRowAndRowsOutsideTheTable)
{
	Start(AtTheEnd);
	// Row 0 is the null row, 3 is one past the two real achievements, and -1 would turn into a
	// huge index if it were converted to unsigned without a check.
	for (const int32 Row : {0, 3, -1})
	{
		Host.IncrementGuidebookProgress(FGuidebookAchievement_ID(Row), 5);
		Host.SetGuidebookProgress(FGuidebookAchievement_ID(Row), 5);
	}
	EXPECT_TRUE(State().AchievementProgress.empty());
	Host.IncrementGuidebookProgress(FGuidebookAchievement_ID(int32(FoodEaten)), 5);
	Host.SetGuidebookProgress(FGuidebookAchievement_ID(int32(MidasTouch)), 0); // nothing below 1
	EXPECT_EQ(Host.GetGuidebookAchievementInfo(FGuidebookAchievement_ID(int32(FoodEaten))).Progress, 5);
	EXPECT_EQ(Host.GetGuidebookAchievementInfo(FGuidebookAchievement_ID(int32(MidasTouch))).Progress, 0);
	EXPECT_EQ(Host.GetGuidebookAchievementVisualState(FGuidebookAchievement_ID(0)), EAchievementVisualState::Locked);
}

TEST_F(FCompletionFixture, TheUnlockableContractStepFollowsTheScheduleListingAndBounty)
{
	Start({.Name = "Contract", .Location = Final, .Route = 0, .RouteProgress = 0.0f, .bContract = true});
	Db->UnlockableContracts.resize(2);
	Db->UnlockableContracts[1].Name = "Frontier";
	Db->UnlockableContracts[1].Contract = int32(ContractRow);
	State().ContractConfig.UnlockableContractID = 1;
	Host.Launch.ContractConfig = State().ContractConfig;
	struct FCase
	{
		const char* Name;
		bool bScheduled;
		bool bListed;
		bool bBounty;
		bool bAlreadyRewarded;
		bool bExpected;
	};
	// A scheduled contract completes its unlockable step only with a bounty. One off the schedule
	// needs to be listed in the profile instead, and a bounty does not make up for that. A step
	// already rewarded is never rewarded again.
	const FCase Cases[] = {
	    {"ScheduledWithoutBounty", true, true, false, false, false},
	    {"ScheduledWithBounty", true, true, true, false, true},
	    {"NotScheduledListed", false, true, false, false, true},
	    {"NotScheduledNotListed", false, false, true, false, false},
	    {"AlreadyRewarded", false, true, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		// Equal settings mean that the run's contract is the scheduled one; default settings match
		// no contract.
		Host.Scheduled = Case.bScheduled ? Host.Launch : FContractLaunchSettings();
		Host.SavedProfile.UnlockableContracts.clear();
		if (Case.bListed)
		{
			Host.SavedProfile.UnlockableContracts.push_back(FUnlockableContract_ID(1));
		}
		State().ContractConfig.BountyConditions.clear();
		if (Case.bBounty)
		{
			State().ContractConfig.BountyConditions.push_back({0, 1, 0, 0, {}, {}});
		}
		// Written for every case, because a rewarded case may leave the mark set and would then
		// spoil the next one.
		Host.SavedProfile.UnlockableContractStats[FName("Frontier")].RewardReceived = Case.bAlreadyRewarded;
		Host.RecordRunCompletion();
		EXPECT_EQ(Host.UnlockableContractRewards.bRecieved, Case.bExpected) << Case.Name;
		EXPECT_EQ(Host.GetUnlockableContractRewards().GalleryTokensAwarded, 0) << Case.Name;
	}
}

TEST_F(FCompletionFixture, GoneFishinRunsRaiseTheWeeksLeaderboardWithFlagsAndTheirStatisticsWithout)
{
	Db->GlobalScenarioTypes.GoneFishin = int32(PrairieType);
	Db->FishingConfigModifiers.resize(1);
	// One weekly region with its own leaderboard, so the fixed fishing day always lands on it.
	Db->FishingConfigWeeklyRegions = {{0, 0, int32(ELeaderboards::Easy)}};
	Start(AtTheEnd);
	const int32 Total = Host.CalculateScore().Total;
	const uint32 Board = uint32(ELeaderboards::Easy);
	// The board's best stands above this run: the board moves nothing and the statistics raise no flag.
	Host.SavedProfile.AdditionalLeaderboardScores[Board].Total = Total + 1;
	Host.RecordRunCompletion();
	EXPECT_EQ(Prairie().HighScores.Total, Total);
	EXPECT_EQ(Host.SavedProfile.AdditionalLeaderboardScores[Board].Total, Total + 1);
	// The statistics went up from zero to this run's total, yet no flag is raised: with a board in
	// play, only the board's bests count as news.
	EXPECT_FALSE(Host.NewHighScores.Total);
	EXPECT_EQ(Prairie().AttemptCount, 1);

	// A fresh board takes the run's scores with their flags.
	Host.SavedProfile.AdditionalLeaderboardScores.clear();
	// The statistics already hold this very total, so the flag checked below can come only from
	// the emptied board.
	Host.RecordRunCompletion();
	EXPECT_EQ(Host.SavedProfile.AdditionalLeaderboardScores[Board].Total, Total);
	EXPECT_TRUE(Host.NewHighScores.Total);

	// A week without its own board scores the statistics with flags.
	Db->FishingConfigWeeklyRegions[0].LeaderboardOverride = 0;
	// Flags and statistics are emptied first, since a run that merely equals its best raises no
	// flag.
	Host.NewHighScores = {};
	Prairie().HighScores = {};
	Host.SavedProfile.AdditionalLeaderboardScores.clear();
	Host.RecordRunCompletion();
	EXPECT_TRUE(Host.SavedProfile.AdditionalLeaderboardScores.empty());
	EXPECT_TRUE(Host.NewHighScores.Total);
	EXPECT_EQ(Prairie().HighScores.Total, Total);
}

namespace
{
	// Turns each option into "key=text", so that one comparison checks keys, texts and order
	// together.
	std::vector<std::string> Describe(const TArray<FEpitaphOption>& Options)
	{
		std::vector<std::string> Lines;
		for (const FEpitaphOption& Option : Options)
		{
			Lines.push_back(std::string(Option.Key.View()) + "=" + std::string(Option.FormattedText.ToString().View()));
		}
		return Lines;
	}
}

TEST_F(FCompletionFixture, EpitaphListsKeepTheTableOrderAndSkipLockedGroups)
{
	// Ties the key "Bold" to a group that has to be unlocked. Keys without a row here are open
	// from the start. The key appears among both headings and amendments, so one unlock must open
	// both.
	Db->EpitaphGroupsTable = {{"Bold", int32(EEpitaphGroups::FrailMonument)}};
	Db->PredefinedEpitaphs.resize(2);
	Db->PredefinedEpitaphs[0].HeadingKey = "PH";
	Db->PredefinedEpitaphs[0].PhraseKey = "PP";
	Db->PredefinedEpitaphs[1].HeadingKey = "PP";
	Db->PredefinedEpitaphs[1].PhraseKey = "PH";
	// The headings are deliberately out of alphabetical order, so a sorted list would fail. The
	// tables stay registered until this object leaves scope at the end of the test.
	const FScopedStringTables Tables{
	    {"ST_Epitaph_Heading", {{"Zed", "{CharacterName} the {Amendment}"}, {"Bold", "Bold {CharacterName}"}, {"Mid", "Rest"}}},
	    {"ST_Epitaph_Phrase", {{"Far", "{Gender}|gender(he,she) went far"}}},
	    {"ST_Epitaph_Amendment", {{"Kind", "kind to {CharacterName}"}, {"Bold", "bold"}}},
	    {"ST_Epitaph_Predefined", {{"PH", "Here lies {CharacterName}"}, {"PP", "{Gender}|gender(He,She) rests"}}}};
	Start(AtTheEnd);
	Host.Visuals.Characters.resize(3);
	Host.Visuals.Characters[1].Name = FText::FromString("Ada");

	using FLines = std::vector<std::string>;
	// The amendment is not chosen yet at this point, so its place in the heading shows as a blank
	// line of underscores.
	EXPECT_EQ(Describe(Host.GetEpitaphHeadings(1)), (FLines{"Zed=Ada the _____", "Mid=Rest"}));
	EXPECT_EQ(Describe(Host.GetEpitaphPhrases(1)), (FLines{"Far=he went far"}));
	EXPECT_EQ(Describe(Host.GetEpitaphAmendments(1)), (FLines{"Kind=kind to Ada"}));
	State().EpitaphGroupsUnlocked.insert(uint32(EEpitaphGroups::FrailMonument));
	EXPECT_EQ(Describe(Host.GetEpitaphHeadings(1)), (FLines{"Zed=Ada the _____", "Bold=Bold Ada", "Mid=Rest"}));
	EXPECT_EQ(Describe(Host.GetEpitaphAmendments(1)), (FLines{"Kind=kind to Ada", "Bold=bold"}));

	const TArray<FPredefinedEpitaphOption> Predefined = Host.GetPredefinedEpitaphs(1);
	ASSERT_EQ(Predefined.size(), 2u);
	EXPECT_EQ(Predefined[1].ID, FPredefinedEpitaph_ID(1));
	EXPECT_EQ(Predefined[0].Heading.ToString(), "Here lies Ada");
	EXPECT_EQ(Predefined[1].Heading.ToString(), "He rests");
	EXPECT_EQ(Predefined[1].Phrase.ToString(), "Here lies Ada");

	// The party has three members, so 3 is the first index past it.
	for (const int32 Outside : {-1, 3, 7})
	{
		EXPECT_TRUE(Host.GetEpitaphHeadings(Outside).empty()) << Outside;
		EXPECT_TRUE(Host.GetEpitaphAmendments(Outside).empty()) << Outside;
		EXPECT_TRUE(Host.GetPredefinedEpitaphs(Outside).empty()) << Outside;
	}
}

namespace
{
	LegLocationsRow LegAt(uint32 Leg, uint32 Location)
	{
		LegLocationsRow Row;
		// The field called Name holds the index of the leg this row belongs to, not a text.
		Row.Name = int32(Leg);
		Row.Location = int32(Location);
		return Row;
	}

	/** Leg 1 Start..River (then leg 2), leg 2 River..Final, leg 3 Final..River over all three; every route open in 1850. */
	void AddLegMaps(GameDB& Db)
	{
		// Must run after Start, which replaces the whole legs table and would drop this link.
		Db.Legs[1].NextLeg = 2;
		Db.LegLocations = {LegAt(1, Start),  LegAt(1, River), LegAt(2, River),
		                   LegAt(2, Final),  LegAt(3, Start), LegAt(3, River), LegAt(3, Final)};
		// The run plays in 1850, inside this range. Tests close a single route by moving its end
		// year.
		for (RoutesRow& Route : Db.Routes)
		{
			Route.StartYear = 1840;
			Route.EndYear = 1860;
		}
	}
}

TEST_F(FCompletionFixture, TheCurrentLegIsTheLeftLocationsAndTheNextOneAtItsEnd)
{
	Start(AtTheEnd);
	AddLegMaps(*Db);
	struct FCase
	{
		const char* Name;
		uint32 Location;
		uint32 Route;
		float Progress;
		int32 Leg;
		bool bEnd;
		int32 EndLeg;
	};
	const FCase Cases[] = {
	    {"AtTheStart", SimTestWorld::Start, 1, 0.0f, 1, false, 0},
	    {"LeftTheStart", SimTestWorld::Start, 1, 5.0f, 1, false, 0},
	    {"AtALegsEnd", River, 2, 0.0f, 2, true, 1}, // the first of two legs ending at the river
	    {"LeftALegsEnd", SimTestWorld::Start, 2, 5.0f, 2, false, 0}, // the route's start counts, not the location
	    {"AtTheLastEnd", Final, 4, 0.0f, 2, true, 2},
	    {"OnNoLeg", Lonely, 0, 0.0f, 0, true, 0}, // the null leg ends there, but no leg passes
	};
	// Only leg 2 has a record, so the search must report one exactly in the cases where leg 2 is
	// current.
	Host.SavedProfile.LeastDaysForEachLeg = {{2, 7}};
	for (const FCase& Case : Cases)
	{
		State().Location = Case.Location;
		State().RoutePath = Case.Route;
		State().RouteProgress = Case.Progress;
		FLeg_ID Leg;
		Host.GetCurrentLeg(Leg);
		EXPECT_EQ(Leg, FLeg_ID(Case.Leg)) << Case.Name;
		// Starts from a leg that does not exist, so the check shows that the call writes its
		// result even when no leg ends here.
		FLeg_ID Ending(9);
		EXPECT_EQ(Host.IsCurrentLocationEndOfLeg(Ending), Case.bEnd) << Case.Name;
		EXPECT_EQ(Ending, FLeg_ID(Case.EndLeg)) << Case.Name;
		bool bHas = false;
		int32 Least = -1;
		Host.FindCurrentLegLeastDaysToComplete(bHas, Least);
		EXPECT_EQ(bHas, Case.Leg == 2) << Case.Name;
		EXPECT_EQ(Least, Case.Leg == 2 ? 7 : 0) << Case.Name;
	}

	// Days count from the leg's start day and from the run's first day; the score from the leg's starting score.
	State().DateTime.Seconds = 104 * 86400 + 600;
	Host.Visuals.CurrentLeg.StartDay = 102;
	Host.Visuals.CurrentLeg.ScoreAtStartOfLeg = 40;
	Host.Visuals.CurrentLeg.RouteChallengesAttempted = 3;
	// 104 - 102 = 2 days on this leg, and 104 - 100 = 4 for the run, which started on day 100.
	EXPECT_EQ(Host.GetCurrentLegDays(), 2);
	EXPECT_EQ(Host.GetDaysTotal(), 4);
	EXPECT_EQ(Host.GetCurrentLegScore(), Host.CalculateScore().Total - 40);
	EXPECT_EQ(Host.GetInfoForCurrentLeg().Days, 2);
	EXPECT_EQ(Host.GetInfoForCurrentLeg().RouteChallengesAttempted, 3);
	Host.LastCompletedLeg.ScoreAtStartOfLeg = 15;
	EXPECT_EQ(Host.GetCompleteLegScoreAtLocation(), Host.CalculateScore().Total - 15);
}

TEST_F(FCompletionFixture, LegDataWalksTheOpenRoutesBreadthFirst)
{
	Start(AtTheEnd);
	AddLegMaps(*Db);
	const auto Rows = [](std::initializer_list<int32> Indexes)
	{
		TArray<FLegLocation_ID> Out;
		for (int32 Index : Indexes)
		{
			Out.push_back(FLegLocation_ID(Index));
		}
		return Out;
	};
	const auto Routes = [](std::initializer_list<int32> Indexes)
	{
		TArray<FRoute_ID> Out;
		for (int32 Index : Indexes)
		{
			Out.push_back(FRoute_ID(Index));
		}
		return Out;
	};
	struct FCase
	{
		const char* Name;
		int32 Leg;
		int32 StartFinalEndYear;
		TArray<FLegLocation_ID> Locations;
		TArray<FRoute_ID> Routes;
	};
	// Leg 3 starts at Final: Final -> Start (4), Start -> River (1) and Start -> Final (3), River -> Final (2).
	const FCase Cases[] = {
	    {"AllOpen", 3, 1860, Rows({6, 4, 5}), Routes({4, 1, 3, 2})},
	    {"ClosedBeforeTheRunsYear", 3, 1849, Rows({6, 4, 5}), Routes({4, 1, 2})},
	    {"RoutesLeavingTheLegAreNotItsOwn", 1, 1860, Rows({0, 1}), Routes({1})},
	    {"NoRowAtItsStart", 0, 1860, Rows({}), Routes({})},
	    {"OutsideTheTable", 12, 1860, Rows({}), Routes({})},
	};
	for (const FCase& Case : Cases)
	{
		// Set for every case, so the closed route of one does not carry over. Route 3 leads back
		// to Final, which was visited already: while open it is listed as a route but adds no
		// location, so closing it changes only the route list.
		Db->Routes[3].EndYear = Case.StartFinalEndYear;
		// The lists start with a stray entry to show that the call clears them, also when it finds
		// nothing.
		TArray<FLegLocation_ID> Locations = Rows({9});
		TArray<FRoute_ID> LegRoutes = Routes({9});
		Host.GetLegData(FLeg_ID(Case.Leg), Locations, LegRoutes);
		EXPECT_EQ(Locations, Case.Locations) << Case.Name;
		EXPECT_EQ(LegRoutes, Case.Routes) << Case.Name;
	}
}

TEST_F(FCompletionFixture, NewlyUnlockedContentFollowsAFirstCompletionOfTheType)
{
	Start(AtTheEnd);
	// Wipes the unlock types set by the world, so that only the rows chosen below can turn up.
	for (ItemsRow& Row : Db->Items)
	{
		Row.UnlockScenarioType = 0;
	}
	for (WagonsRow& Row : Db->Wagons)
	{
		Row.UnlockScenarioType = 0;
	}
	// A condition taken over from the world: class 2 is unlocked by this scenario type. If that
	// changed, the check on the classes further down would lose its meaning.
	ASSERT_EQ(Db->CharacterClasses[2].UnlockScenarioType, int32(PrairieType));
	Db->Items[Crate].UnlockScenarioType = int32(PrairieType);
	// Belongs to another scenario type and must stay out of the result.
	Db->Items[Wheel].UnlockScenarioType = int32(PrairieType) + 1;
	Db->Wagons[0].UnlockScenarioType = int32(PrairieType);
	// Holds an old entry, which the call has to remove even when there is nothing new.
	TArray<FCharacterClass_ID> Classes = {FCharacterClass_ID(1)};
	TArray<FItem_ID> Items;
	TArray<FWagon_ID> Wagons;
	Host.GetNewlyUnlockedContent(Classes, Items, Wagons);
	EXPECT_TRUE(Classes.empty() && Items.empty() && Wagons.empty());
	State().bFirstCompletion = true;
	Host.GetNewlyUnlockedContent(Classes, Items, Wagons);
	EXPECT_EQ(Classes, (TArray<FCharacterClass_ID>{FCharacterClass_ID(2)}));
	EXPECT_EQ(Items, (TArray<FItem_ID>{FItem_ID(int32(Crate))}));
	// Wagon row 0 is a real wagon, so it must not be skipped as a null row.
	EXPECT_EQ(Wagons, (TArray<FWagon_ID>{FWagon_ID(0)}));
}

TEST_F(FCompletionFixture, AnimalsCountTheirBaseTypeAndFishTheirFirstCatchAsNews)
{
	Db->CollectableAnimals.resize(4);
	Db->CollectableAnimalVariants = {{2, 1}, {3, 2}}; // 3 is a variant of 2, itself a variant of 1
	Db->FishingFishs.resize(2);
	Start(AtTheEnd);
	FSavedProfile& Profile = Host.SavedProfile;
	Host.CollectAnimal(FCollectableAnimal_ID(3));
	EXPECT_EQ(Host.Visuals.CurrentRunStats.CollectableAnimalStats.Collected, 1);
	EXPECT_EQ(Profile.AnimalsCollected, 1u);
	EXPECT_EQ(Profile.UnviewedContent.Animals.size(), 1u);
	// Variant 3 leads through 2 to 1, and it is the base type that is stored as news and counted
	// in the run.
	EXPECT_EQ(Profile.UnviewedContent.Animals.count(FCollectableAnimal_ID(1)), 1u);
	EXPECT_EQ(State().TotalAnimals, (TMap<uint32, int32>{{1, 1}}));
	Profile.UnviewedContent.Animals.clear();
	Host.CollectAnimal(FCollectableAnimal_ID(1)); // the kind was collected before: no news
	Host.CollectAnimal(FCollectableAnimal_ID(4)); // outside the table: nothing
	Host.CollectAnimal(FCollectableAnimal_ID(-1));
	EXPECT_TRUE(Profile.UnviewedContent.Animals.empty());
	EXPECT_EQ(Profile.AnimalsCollected, 2u);
	EXPECT_EQ(State().TotalAnimals, (TMap<uint32, int32>{{1, 2}}));
	Host.CollectableAnimalsSpawned(FCollectableAnimal_ID(1), 4);
	Host.CollectableAnimalsSpawned(FCollectableAnimal_ID(1), -3);
	// The negative report is dropped: 4 stays 4 and does not shrink to 1.
	EXPECT_EQ(Host.Visuals.CurrentRunStats.CollectableAnimalStats.Spawned, 4);

	// A variant chain that loops still ends.
	Db->CollectableAnimalVariants = {{1, 2}, {2, 1}};
	// Which of the two ids comes out is left open; it only has to be a valid one, and the call has
	// to return.
	EXPECT_LT(FindCollectableAnimalBaseType(*Db, 1), 3u);

	Host.ReportFishCaught(FFishingFish_ID(1), 30);
	EXPECT_EQ(Profile.UnviewedContent.Fish.count(FFishingFish_ID(1)), 1u);
	Profile.UnviewedContent.Fish.clear();
	// Still counts as a catch, but the longest length stays at 30, hence the pair {2, 30} at the
	// end.
	Host.ReportFishCaught(FFishingFish_ID(1), -5); // a bad length is no record length
	Host.ReportFishCaught(FFishingFish_ID(2), 10);
	EXPECT_TRUE(Profile.UnviewedContent.Fish.empty());
	EXPECT_EQ(State().TotalFish, (TMap<uint32, std::pair<int32, int32>>{{1, {2, 30}}}));
}

TEST_F(FCompletionFixture, ProgressMarkersAndTheVisualFilterStayInTheProfile)
{
	Db->GalleryItems.resize(3);
	Start(AtTheEnd);
	Host.SetProgressMarker(EPlayerProgressMarkers::HowTo_Fishing);
	Host.SetProgressMarker(EPlayerProgressMarkers::FinishedFTUE);
	EXPECT_TRUE(Host.HasSetProgressMarker(EPlayerProgressMarkers::HowTo_Fishing));
	EXPECT_FALSE(Host.HasSetProgressMarker(EPlayerProgressMarkers::HowTo_Rafting));
	Host.ClearProgressMarker(EPlayerProgressMarkers::HowTo_Fishing);
	EXPECT_FALSE(Host.HasSetProgressMarker(EPlayerProgressMarkers::HowTo_Fishing));
	EXPECT_TRUE(Host.HasSetProgressMarker(EPlayerProgressMarkers::FinishedFTUE));
	Host.ClearAllProgressMarkers();
	EXPECT_TRUE(Host.SavedProfile.ProgressMarkers.empty());

	Host.SetActiveVisualFilter(FGalleryItem_ID(2));
	Host.SetActiveVisualFilter(FGalleryItem_ID(3)); // outside the table: kept as it was
	Host.SetActiveVisualFilter(FGalleryItem_ID(-1));
	EXPECT_EQ(Host.SavedProfile.VisualFilter, 2u);
}

TEST_F(FCompletionFixture, RandomGalleryRewardsDrawOnACopyAndNeverRepeat)
{
	Db->GalleryItems.resize(5);
	Db->GalleryItems[0].UnlockedByDefault = true;
	Start(AtTheEnd);
	FSavedProfile& Profile = Host.SavedProfile;
	Profile.GalleryItems = {{FGalleryItem_ID(2), EAchievementVisualState::Seen},
	                        {FGalleryItem_ID(3), EAchievementVisualState::Unlocked}};
	// Item 0 is held by default and item 2 has been seen. Item 3 has an entry, but its Unlocked
	// state does not count as held, so it can still be drawn.
	const bool Held[] = {true, false, true, false, false};
	for (int32 Item = 0; Item < 5; ++Item)
	{
		EXPECT_EQ(Host.HasGalleryItem(FGalleryItem_ID(Item)), Held[Item]) << Item;
	}
	EXPECT_FALSE(Host.HasGalleryItem(FGalleryItem_ID(5)));

	// Candidates 1, 3 and 4; the k-th replaces the pick when a draw of 1..k gives 1.
	const FSimRandom Before = State().Random;
	// Repeats the draw on its own copy, with the same ranges in the same order. Candidate 1 is
	// always taken first, 3 replaces it with a chance of 1/2 and 4 with 1/3, so each ends up with
	// a chance of 1/3.
	FSimRandom Model = Before;
	int32 Expected = 1;
	for (const auto& [K, Item] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 4}})
	{
		Expected = Model.RandomRange(1, K) == 1 ? Item : Expected;
	}
	ASSERT_TRUE(Host.RewardRandomGalleryItem("chest"));
	EXPECT_TRUE(Host.HasGalleryItem(FGalleryItem_ID(Expected)));
	EXPECT_EQ(Profile.GalleryItems.back(), (FGalleryItemInfo{FGalleryItem_ID(Expected), EAchievementVisualState::New}));
	// Every reward starts from the same random state, as the run's generator never moves; only the
	// shrinking list of candidates changes the pick.
	ASSERT_TRUE(Host.RewardRandomGalleryItem("chest"));
	ASSERT_TRUE(Host.RewardRandomGalleryItem("chest"));
	EXPECT_FALSE(Host.RewardRandomGalleryItem("chest")); // nothing left to give
	for (int32 Item = 0; Item < 5; ++Item)
	{
		EXPECT_TRUE(Host.HasGalleryItem(FGalleryItem_ID(Item))) << Item;
	}
	EXPECT_EQ(Profile.GalleryItems.size(), 5u); // each candidate once; item 3's older entry stays
	FSimRandom After = State().Random;
	FSimRandom Again = Before;
	// Comparing the next number of two copies shows that the states are equal without drawing from
	// the run itself.
	EXPECT_EQ(After.RandomRange(0, 1 << 30), Again.RandomRange(0, 1 << 30)); // the run's draws did not move

	Host.RewardGalleryItem(FGalleryItem_ID(0), ""); // unlocked by default: nothing to add
	Host.RewardGalleryItem(FGalleryItem_ID(9), "");
	EXPECT_EQ(Profile.GalleryItems.size(), 5u);
	// Both results start with wrong values, so the checks prove that the call writes them when
	// there is no reward.
	bool bReward = true;
	FGalleryItem_ID Item(3);
	Host.GetGalleryReward(bReward, Item);
	EXPECT_FALSE(bReward);
	EXPECT_EQ(Item, FGalleryItem_ID(0));
}

TEST_F(FCompletionFixture, TheQuestLogDatesEntriesInTheRunsYearAndCountsTheUnseen)
{
	FFormatTextDef Def;
	// Taken before the push, so the size is the index the new string is about to get. The text's
	// own index below is taken after its push, hence the minus one.
	Def.String = uint32(Events.Strings.size());
	Events.Strings.push_back("Found");
	FFormatTextParam Count;
	Count.Type = uint32(ETextParams::Num0);
	Def.Params = {Count};
	Events.FormatTexts.push_back(Def);
	const uint32 Found = uint32(Events.FormatTexts.size() - 1);
	const FScopedStringTables Tables{{"EventStringTable", {{"Found", "Found {Num0} wheels"}}}};
	Start(AtTheEnd);
	// The run began in 1850. The entries store only seconds since the start of a year, so their
	// dates show which year is used: the current one, 1851.
	State().DateTime = {1851, 200 * 86400};
	State().QuestLogs[4] = {{3600, uint32(EQuestLogType::TaskComplete), Found, {3}, false},
	                        {40 * 86400 + 61, uint32(EQuestLogType::Normal), Found, {}, true}};
	// Carries one value more than the text uses; the extra 9 is ignored.
	State().QuestLogs[7] = {{0, 0, Found, {2, 9}, false}};

	EXPECT_EQ(Host.GetQuestLogCategories(), (TArray<FQuest_ID>{FQuest_ID(4), FQuest_ID(7)}));
	EXPECT_EQ(Host.GetUnseenQuestLogCount(FQuest_ID(4)), 1);
	EXPECT_EQ(Host.GetUnseenQuestLogCount(FQuest_ID(9)), 0);
	EXPECT_EQ(Host.GetUnseenQuestLogsTotal(), 2);
	EXPECT_TRUE(Host.GetLogsForQuest(FQuest_ID(9)).empty());

	const TArray<FWGQuestLogEntry> Logs = Host.GetLogsForQuest(FQuest_ID(4));
	ASSERT_EQ(Logs.size(), 2u);
	EXPECT_EQ(Logs[0].LogID, (FQuestLogID{4, 3600, Found}));
	EXPECT_EQ(Logs[0].Time, FDateTime(1851, 1, 1, 1, 0, 0));
	// 40 full days after 1 January is 10 February, and the 61 seconds left make 00:01:01.
	EXPECT_EQ(Logs[1].Time, FDateTime(1851, 2, 10, 0, 1, 1));
	EXPECT_EQ(Logs[0].Type, EQuestLogType::TaskComplete);
	EXPECT_FALSE(Logs[0].bSeen);
	EXPECT_TRUE(Logs[1].bSeen);
	EXPECT_EQ(Logs[0].Text.ToString(), "Found 3 wheels");
	EXPECT_EQ(Logs[1].Text.ToString(), "Found 0 wheels"); // a value the entry lacks reads as 0
	EXPECT_EQ(Host.GetLogsForQuest(FQuest_ID(7))[0].Text.ToString(), "Found 2 wheels");
}

TEST_F(FCompletionFixture, CountersAndStatisticsReadTheRunAndTheScenarioType)
{
	Db->Scenarios.resize(3);
	// A second scenario with its own type. Statistics are stored under the type's name, so the
	// lookup for scenario 2 has to reach "Canyon".
	Db->Scenarios[2].Type = 2;
	Db->ScenarioTypes.resize(3);
	Db->ScenarioTypes[2].Name = "Canyon";
	Db->Waypoints.resize(6);
	Start(AtTheEnd);
	State().DiscoveredWaypoints = {1, 4};
	State().EventsCompleteCount = 12;
	State().TotalMilesTraveled = 640;
	State().Survivors = 2;
	Host.SavedProfile.DeathCount = 5;
	Prairie().SuccessfulAttemptCount = 0;
	Prairie().AttemptCount = 3;
	Prairie().HighScores.Total = 812;
	Host.SavedProfile.ScenarioStats[FName("Canyon")].AttemptCount = 9;
	// Kept for the whole profile and not per type, so the days are returned as 41 even while the
	// type has no success and the first result is false.
	Host.SavedProfile.ShortestRun = 41;
	int32 Count = 0;
	int32 Total = 0;
	Host.GetWaypointCount(Count, Total);
	EXPECT_EQ(std::pair(Count, Total), std::pair(2, 6));
	EXPECT_EQ(Host.GetEventsCompleteCount(), 12);
	EXPECT_EQ(Host.GetMilesTraveled(), 640);
	EXPECT_EQ(Host.GetSurvivorCount(), 2);
	EXPECT_EQ(Host.GetDeathCount(), 5);
	EXPECT_EQ(Host.GetAttemptCount(), 3);
	EXPECT_EQ(Host.GetHighScore(), 812);
	EXPECT_EQ(Host.GetScenarioStats(FScenario_ID(2)).AttemptCount, 9);
	EXPECT_EQ(Host.GetScenarioStats(FScenario_ID(7)), FScenarioStats());
	bool bHas = true;
	int32 Days = 0;
	Host.GetShortestRun(bHas, Days);
	EXPECT_FALSE(bHas); // no successful run of the type yet
	EXPECT_EQ(Days, 41);
	Prairie().SuccessfulAttemptCount = 1;
	Host.GetShortestRun(bHas, Days);
	EXPECT_TRUE(bHas);

	// During a contract run the statistics are the contract's, whatever the scenario.
	State().ContractConfig.End = 1000;
	Host.ContractHighScores.Total = 77;
	EXPECT_EQ(Host.GetHighScore(), 77);
	// The 9 attempts stored for "Canyon" are hidden, because the contract's statistics carry no
	// attempts.
	EXPECT_EQ(Host.GetScenarioStats(FScenario_ID(2)).AttemptCount, 0);
}

TEST_F(FCompletionFixture, TheGuidebookCallsReadTheRunStartsIndex)
{
	// Chapter 0 holds pages 0 and 1; page 0 the two real achievements, page 1 none; the null row is on page 0 too.
	Db->GuidebookChapters.resize(1);
	Db->GuidebookPages.resize(2);
	Start(AtTheEnd);
	// The completion counts both entries, whatever their flag says.
	State().Achievements = {{MidasTouch, true}, {FoodEaten, false}};
	TArray<FGuidebookPageInfo> Pages = {FGuidebookPageInfo()};
	Host.GetGuidebookPageInfosOfChapter(FGuidebookChapter_ID(0), Pages);
	EXPECT_TRUE(Pages.empty()); // no index before the run start builds it
	Host.BuildGuidebookIndex();
	// The index follows the order of the achievement table and leaves out the null row, although
	// that row names page 0 as well.
	EXPECT_EQ(Host.AchievementsByPage, (FGuidebookGroups{{MidasTouch, FoodEaten}, {}}));
	Host.GetGuidebookPageInfosOfChapter(FGuidebookChapter_ID(0), Pages);
	EXPECT_EQ(Pages, (TArray<FGuidebookPageInfo>{{FGuidebookPage_ID(0), 1, 1}, {FGuidebookPage_ID(1), 0, 0}}));
	TArray<FGuidebookAchievementInfo> Achievements;
	Host.GetGuidebookAchievementInfosOfPage(FGuidebookPage_ID(0), Achievements);
	ASSERT_EQ(Achievements.size(), 2u);
	EXPECT_EQ(Achievements[1].ID, FGuidebookAchievement_ID(int32(FoodEaten)));
	// Page 2 is outside the table; the call still empties the list filled by the previous one.
	Host.GetGuidebookAchievementInfosOfPage(FGuidebookPage_ID(2), Achievements);
	EXPECT_TRUE(Achievements.empty());
	const FGuidebookCompletion Completion = Host.GetGuidebookCompletion();
	EXPECT_EQ(Completion.CompleteAchievements, 2);
	EXPECT_EQ(Completion.TotalPages, 2);
	// The page without achievements counts as complete, which also lets the chapter count as
	// complete.
	EXPECT_EQ(Completion.CompletePages, 2);
	EXPECT_EQ(Completion.CompleteChapters, 1);
}

TEST_F(FCompletionFixture, AStandaloneMinigameIsTheScenarioIntrosFlag)
{
	Events.Events.resize(3);
	for (uint32 Id = 0; Id < 3; ++Id)
	{
		// Each event's id equals its index, so the intro number set below finds its event either
		// way.
		Events.Events[Id].Id = Id;
	}
	Events.Events[2].RunsStandaloneMinigame = true;
	Start(AtTheEnd);
	// Event 2 has the flag, event 1 does not, and 7 lies outside the table and must read as no
	// minigame.
	for (const auto& [Intro, bStandalone] : {std::pair{2, true}, std::pair{1, false}, std::pair{7, false}})
	{
		Db->Scenarios[1].IntroEvent = Intro;
		EXPECT_EQ(Host.IsStandaloneMinigame(), bStandalone) << Intro; // not in an event: only the intro counts
	}
}
