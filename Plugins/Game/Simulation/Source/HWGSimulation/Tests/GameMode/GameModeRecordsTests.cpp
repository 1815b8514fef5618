// The run's score against an independent single-precision model, and what a completion and the legs leave in the
// profile and the visuals.

#include "../Simulation/GoodsTestWorld.h"
#include "EngineTestSupport.h"
#include "GameDB/GameDBEnums.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeRecords.h"
#include "GameMode/GameModeScore.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimWagon.h"
#include "LiveContent/LiveContentTime.h"
#include "UObject/Object.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using namespace GoodsTestWorld;
	using namespace SimTestWorld;

	constexpr uint32 ContractRow = 1;
	constexpr uint32 PrairieType = 1; // ScenarioTypes row of scenario 1

	/** The goods world with a scored scenario: Start is 150 miles from Final, River 50. */
	std::unique_ptr<GameDB> MakeScoredWorld()
	{
		std::unique_ptr<GameDB> Db = GoodsTestWorld::Make();
		ScenariosRow& Scenario = Db->Scenarios[1];
		Scenario.StartLocation = int32(Start);
		Scenario.FinalLocation = int32(Final);
		Scenario.TravelScoreMax = 101;
		Scenario.FinalLocationScore = 250;
		Scenario.TimeScoreStart = 900;
		Scenario.TimeScoreLossPerHour = 3;
		Scenario.MaxAnimalScoreBonus = 70;
		Scenario.XPMultiplier = 1.25f;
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
		Db->Globals.WinterMonth = 11;
		Db->Globals.WinterDay = 1;
		return Db;
	}

	/** One fixture run: where the party is, who is in it, what it carries, and the contract it runs under. */
	struct FScoreCase
	{
		const char* Name = "";
		uint32 Location = River;
		uint32 Route = 2; // RiverFinal, 50 miles
		float RouteProgress = 17.5f;
		uint32 ElapsedSeconds = 3 * 86400 + 5 * 3600 + 59;
		// Health, morale, hygiene, stamina; then dead (health 0) or abandoned.
		std::vector<std::array<float, 4>> Members = {{4.2f, 3.0f, 2.5f, 4.9f}, {3.1f, 2.2f, 1.0f, 0.4f},
		                                             {1.6f, 4.0f, 3.3f, 2.0f}};
		std::vector<int32> Abandoned = {0, 0, 0};
		int32 Money = 37;
		int32 Animals[2] = {2, 1};
		uint32 DamagedSlots = 1;
		int32 ScenarioScore = 45;
		bool bContract = false;
		std::string CountOnly{};
		bool bIgnoreGlobal = false;
		std::vector<std::pair<std::string, int32>> TypeMultipliers{};
		std::vector<int32> ScenarioExcludes{};
		std::vector<int32> ContractExcludes{};
		std::string ContractStart = "River"; // or "none": the globals' final location
	};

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

	struct FScoreFixture : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = MakeScoredWorld();
		std::unique_ptr<FSimRunState> Run;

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
			Db->Contracts[ContractRow].StartLocation = Case.ContractStart == "none" ? Db->Globals.FinalLocation : int32(River);
			Run = std::make_unique<FSimRunState>(*Db);
			FSimRunState& State = *Run;
			State.Scenario = 1;
			SetRunWagon(*Db, State, WagonRow);
			State.LocationDistances = {150.0f, 50.0f, 0.0f, 0.0f};
			State.Location = Case.Location;
			State.RoutePath = Case.Route;
			State.RouteProgress = Case.RouteProgress;
			State.StartTime = {1850, 100 * 86400 + 7 * 3600};
			State.DateTime = {1850, State.StartTime.Seconds + Case.ElapsedSeconds};
			for (size_t Slot = 0; Slot < Case.Members.size(); ++Slot)
			{
				FPartyMember Member = MakePartyMember(*Db, 0, {0, 0});
				const uint32 Stats[] = {SimStatHealth, SimStatMorale, SimStatHygiene, SimStatStamina};
				for (size_t I = 0; I < 4; ++I)
				{
					Member.Stats[Stats[I]] = Case.Members[Slot][I];
				}
				Member.AbandonState = Case.Abandoned[Slot];
				State.Characters.push_back(Member);
			}
			State.Inventory = {{Coins, Case.Money, -1, -1, 0}, {Wheel, 2, 0, 0, 0}, {Crate, 1, 1, 0, 0}, {Wheel, 5, -1, -1, 0}};
			State.AnimalsCollectedThisRun = {Case.Animals[0], Case.Animals[1]};
			State.WagonDamage.assign(State.WagonDamage.size(), 0);
			for (uint32 Slot = 0; Slot < Case.DamagedSlots && Slot < State.WagonDamage.size(); ++Slot)
			{
				State.WagonDamage[Slot] = 1 + Slot % 2;
			}
			if (Case.bContract)
			{
				State.ContractConfig.End = 1000;
				State.ContractConfig.ID = ContractRow;
				if (!Case.CountOnly.empty())
				{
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
			Out.precision(9);
			Out << "{'name': '" << Case.Name << "', 'loc': " << Case.Location << ", 'route': " << Case.Route
			    << ", 'progress': " << Case.RouteProgress << ", 'elapsed': " << Case.ElapsedSeconds << ", 'members': [";
			for (size_t Slot = 0; Slot < Case.Members.size(); ++Slot)
			{
				Out << "[" << Case.Members[Slot][0] << ", " << Case.Members[Slot][1] << ", " << Case.Members[Slot][2]
				    << ", " << Case.Members[Slot][3] << ", " << Case.Abandoned[Slot] << "], ";
			}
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

TEST_F(FScoreFixture, ScoresMatchTheSinglePrecisionModel)
{
	std::string Cases = "CASES = [\n";
	std::string Ours;
	for (const FScoreCase& Case : ScoreCases)
	{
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
	EXPECT_EQ(Ours, RunPython(Cases + ScoreModel, "/usr/bin/python3"));
}

TEST_F(FScoreFixture, ScoreTypeMultiplierAndContractMultiplierTurn101Into303)
{
	FScoreCase Case{.Name = "Travel", .Location = Final, .Route = 0, .RouteProgress = 0.0f, .bContract = true,
	                .CountOnly = "Travel", .TypeMultipliers = {{"Travel", 2}}};
	Build(Case);
	const FPlayerScoreInfo S = ComputeRunScore(*Db, *Run, 0);
	EXPECT_EQ(S.Travel, 303);
	EXPECT_EQ(S.Total, 303);
	FPlayerScoreFlags Only;
	Only.bTravel = true;
	const FPlayerScoreFlags Used = ComputeScoresUsed(*Db, *Run);
	EXPECT_EQ(std::memcmp(&Used, &Only, sizeof(Only)), 0);
}

TEST(PlayerRating, LastThresholdReachedCountsUnsigned)
{
	GameDB Db;
	Db.PlayerRatings.resize(3);
	Db.PlayerRatings[0].XP = 100;
	Db.PlayerRatings[1].XP = 500;
	Db.PlayerRatings[2].XP = 2000;
	const std::pair<uint32, uint32> Cases[] = {{0, 0}, {99, 0}, {100, 0}, {499, 0}, {500, 1}, {1999, 1}, {2000, 2}, {~0u, 2}};
	for (const auto& [XP, Rating] : Cases)
	{
		EXPECT_EQ(FindPlayerRating(Db, XP), Rating) << XP;
	}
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
		UObject World;
		FContractLaunchSettings Scheduled;
		FContractLaunchSettings Launch;

	protected:
		const UObject* GetWorldContext() const override { return &World; }
		FContractLaunchSettings GetScheduledContractSettings() const override { return Scheduled; }
		FContractLaunchSettings GetLaunchContractSettings() const override { return Launch; }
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
		FEventDatabase Events;
		FRecordsHost Host;

		void Start(const FScoreCase& Case)
		{
			Db->Legs = {Leg("None", Lonely, Lonely), Leg("StartRiver", SimTestWorld::Start, River),
			            Leg("RiverFinal", River, Final), Leg("LoopRiver", Final, River)};
			GlobalWeeklyChallengesRow& Weekly = Db->GlobalWeeklyChallenges;
			Weekly.WeeklyChallengeScenario = 1;
			Weekly.StartUTC = "2024.01.01-00.00.00";
			Weekly.Frequency = "7.00:00:00";
			Weekly.Duration = "6.00:00:00";
			Db->WeeklyChallengeQueueItems = {{0, 0}};
			Db->WeeklyChallenges.resize(1);
			Db->WeeklyChallenges[0].Scenario = 1;
			Db->WeeklyChallenges[0].Tier1Score = 100;
			Db->WeeklyChallenges[0].Tier2Score = 350;
			Db->WeeklyChallenges[0].Tier3Score = 5000;
			Db->WeeklyRewardGroupItems = {{0, 0, int32(Jerky), 2, 2}, {0, 1, int32(Beans), 3, 3}, {0, 2, int32(Wheel), 1, 1}};
			Build(Case);
			auto Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			static_cast<FSimRunState&>(Sim->GetRunState()) = *Run;
			Sim->GetRunState().GameState = uint32(EGameState::Complete);
			Sim->GetRunState().Status = EScenarioStatus::Finished;
			Host.AttachSimulation(std::move(Sim));
			Host.Visuals.ScenarioScore = Case.ScenarioScore;
		}

		FSimRunState& State() { return Host.GetRunState(); }
		FScenarioStats& Prairie() { return Host.SavedProfile.ScenarioStats[FName("Prairie")]; }
	};

	const FScoreCase AtTheEnd{.Name = "End", .Location = Final, .Route = 0, .RouteProgress = 0.0f};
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
	State().DateTime.Seconds = 104 * 86400 + 3600;
	Host.RecordLegProgress();
	ASSERT_EQ(Host.Visuals.CompletedLegs.size(), 1u);
	const FLegVisualData& Done = Host.Visuals.CompletedLegs[0];
	EXPECT_EQ(Done.Days, 4);
	EXPECT_EQ(Done.RouteChallengesAttempted, 2);
	EXPECT_EQ(Done.RoutePath, (TArray<FRoute_ID>{FRoute_ID(0), FRoute_ID(1)}));
	EXPECT_EQ(Done.LocationPath, (TArray<FLocation_ID>{FLocation_ID(int32(SimTestWorld::Start))}));
	EXPECT_EQ(Host.LastCompletedLeg.Days, 4);
	// Two legs end at the river: only the first in table order closes.
	EXPECT_EQ(Host.SavedProfile.LeastDaysForEachLeg, (TMap<uint32, uint32>{{1, 4}}));
	EXPECT_EQ(Current.StartDay, 104);
	EXPECT_EQ(Current.ScoreAtStartOfLeg, Host.CalculateScore().Total);
	EXPECT_EQ(Current.LocationPath, (TArray<FLocation_ID>{FLocation_ID(int32(River))}));
	EXPECT_TRUE(Current.RoutePath.empty());

	// A slower pass leaves the least days; a faster one lowers them.
	for (const auto& [Days, Least] : {std::pair{6, 4}, std::pair{2, 2}})
	{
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
	EXPECT_EQ(Host.SavedProfile.XP, 410u);
	EXPECT_EQ(Host.SavedProfile.TotalScore, uint32(Total));
	EXPECT_EQ(Prairie().AttemptCount, 1);
	EXPECT_EQ(Prairie().SuccessfulAttemptCount, 1);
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
	State().DateTime.Seconds += 9 * 86400;
	Host.RecordRunCompletion();
	EXPECT_EQ(Prairie().AttemptCount, 2);
	EXPECT_EQ(Prairie().SuccessfulAttemptCount, 1);
	EXPECT_EQ(Host.SavedProfile.ShortestRun, 3u);
	EXPECT_EQ(Host.SavedProfile.LongestRun, 3u);

	// A successful run of another scenario counts, but moves no run length.
	State().Characters[0].Stats[SimStatHealth] = 3.0f;
	Db->Globals.TrekwoodScenario = 0;
	Host.RecordRunCompletion();
	EXPECT_EQ(Prairie().SuccessfulAttemptCount, 2);
	EXPECT_EQ(Host.SavedProfile.LongestRun, 3u);
}

TEST_F(FCompletionFixture, ContractRunsRewardOnceAndLeaveTheScenarioStatisticsAlone)
{
	Start({.Name = "Contract", .Location = Final, .Route = 0, .RouteProgress = 0.0f, .bContract = true});
	Host.Scheduled.ContractConfig = State().ContractConfig;
	Host.Launch.ContractConfig = State().ContractConfig;
	Host.NewHighScores.Money = true;
	Host.RecordRunCompletion();
	const int32 Total = Host.CalculateScore().Total;
	EXPECT_EQ(Host.ContractRewards, (FContractRewards{true, 6}));
	EXPECT_EQ(Host.SavedProfile.GalleryTokens, 6u);
	EXPECT_EQ(Host.SavedProfile.XP, 400u); // the contract's multiplier, then the cap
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
	EXPECT_EQ(Rewards[2].RecievedState, EWeeklyRewardRecieveState::NotRecieved);
	// Command 35 ran once, for the second tier only.
	EXPECT_EQ(State().RewardedItems, (TMap<uint32, int32>{{Beans, 3}}));
	EXPECT_TRUE(Host.bSaveRequested);
	EXPECT_EQ(Prairie().AttemptCount, 1);
	EXPECT_EQ(Prairie().HighScores.Total, Total);
	EXPECT_EQ(Host.SavedProfile.MostRecentWeeklyChallengeTime, WeekStart);
	EXPECT_EQ(Host.NewHighScores, FPlayerNewHighScoreInfo()); // weekly bests raise no flags

	// A new week starts from zero: its first tier is new again.
	State().WeeklyChallengeStartTime = WeekStart + 7 * 86400;
	Host.RecordRunCompletion();
	EXPECT_EQ(Host.GetWeeklyRewardsState()[0].RecievedState, EWeeklyRewardRecieveState::NewlyRecieved);
	EXPECT_EQ(Prairie().AttemptCount, 1);
}
