// The minigame actors over the real core: a run's content plays the hunting, fishing and raft actors in a world whose
// game mode is the run's core, and hands what they report back through the finish calls, so the run's state after
// is what the minigames played, not a scripted answer.

#include "GameModeTestWorld.h"

#include "GameDB/GameDBEnums.h"
#include "GameInstance/GameInstanceContentWorld.h"
#include "Minigames/FishingMinigame.h"
#include "Minigames/HuntingMinigame.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"
#include "Minigames/RaftMinigame.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimPartyMember.h"
#include "Simulation/SimRandom.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace GameModeTest;

namespace
{
	constexpr float Frame = 1.0f / 30.0f;

	/** The world's game mode: the minigames meet the run's core through it, as they meet the game's game mode. */
	class ARunCoreGameMode : public AGameModeBase, public IWGMinigameGameMode
	{
	public:
		FWGGameModeCore* Core = nullptr;
		const FSimRunState& GetRunState() const override { return std::as_const(*Core).GetRunState(); }
		void ContractBountyConditionReached(const FUnlockableContract_ID& Contract,
		                                    const FContractBountyConditionSet_ID& Set,
		                                    const FContractBountyCondition_ID& Condition) override
		{
			Core->ContractBountyConditionReached(Contract, Set, Condition);
		}
	};

	/** Content of the hunt: walks and fires from a seeded source, ends gameplay after the configured time and hands
	 * the actor's results to the core a second later. */
	class AContentHunt : public AWGHuntingMinigame
	{
	public:
		FWGGameModeCore* Core = nullptr;
		FSimRandom Player{11};
		float Seconds = 0.0f;
		float Postgame = 0.0f;
		FWGHuntingMinigameResults Reported;
		bool bReported = false;

		void PostSimUpdate(float DeltaSeconds) override
		{
			const HuntingSim* Sim = GetSimulation().get();
			const uint32 Phase = Sim ? Sim->Phases.Current : NoMinigamePhase;
			if (Phase == uint32(EMinigamePhase::Pregame))
			{
				EndPregamePhase();
			}
			else if (Phase == uint32(EMinigamePhase::Gameplay))
			{
				Seconds += DeltaSeconds;
				const float Angle = Player.NextFloat() * 6.2831855f;
				SetMoveDirection({std::cos(Angle), std::sin(Angle)});
				FireGun();
				if (Seconds >= float(Config.HuntingTime))
				{
					SetMoveDirection({0.0f, 0.0f});
					EndGameplay();
				}
			}
			else if (Phase == uint32(EMinigamePhase::Postgame) && (Postgame += DeltaSeconds) >= 1.0f)
			{
				Reported = GetHuntingResults();
				bReported = true;
				EndMinigame();
				Core->HuntingMinigameFinished(Reported);
			}
		}
	};

	/** Content of the fishing: one bait a second; each bite of the group's fish, in turn, lands it. */
	class AContentFishing : public AWGFishingMinigame
	{
	public:
		FWGGameModeCore* Core = nullptr;
		const GameDB* Db = nullptr;
		float Seconds = 0.0f;
		int32 Meat = 0;
		int32 Score = 0;
		int32 Bait = 0;
		FWGFishingMinigameResults Reported;
		bool bReported = false;

		void PostSimUpdate(float DeltaSeconds) override
		{
			const FishingSim* Sim = GetSimulation().get();
			const uint32 Phase = Sim ? Sim->Phases.Current : NoMinigamePhase;
			if (Phase == uint32(EMinigamePhase::Pregame))
			{
				EndPregamePhase();
				return;
			}
			if (Phase != uint32(EMinigamePhase::Gameplay))
			{
				return;
			}
			const int32 Whole = int32(Seconds);
			Seconds += DeltaSeconds;
			if (int32(Seconds) > Whole && Bait < Config.BaitCount)
			{
				const TArray<FFishingFish_ID> Fish = CollectFishTypes(Config.FishGroup);
				if (!Fish.empty())
				{
					const size_t Row = size_t(Fish[size_t(Bait) % Fish.size()].GetIndex());
					Meat += Db->FishingFishs[Row].ItemAmount;
					Score += Db->FishingFishs[Row].Score;
				}
				++Bait;
				SetFishingResults(Meat, Score, Bait);
			}
			if (Bait == Config.BaitCount || Seconds > 60.0f)
			{
				EndGameplay();
				Reported = GetFishingResults();
				bReported = true;
				EndMinigame();
				Core->FishingMinigameFinished(Reported);
			}
		}
	};

	/** Content of the raft: steers from a seeded source and hands the run's end to the core once complete. */
	class AContentRaft : public AWGRaftMinigame
	{
	public:
		FWGGameModeCore* Core = nullptr;
		FSimRandom Steersman{5};
		int32 Frames = 0;
		int32 Collisions = -1;
		int32 Score = -1;
		ERaftState StateAtComplete = ERaftState::Idle;

		void Tick(float DeltaSeconds) override
		{
			if (GetRaftStateEnum() == ERaftState::Pregame)
			{
				EndPregame();
			}
			if (Frames++ % 15 == 0)
			{
				const int32 Choice = Steersman.RandomRange(0, 2);
				SetInputMoveLeft(Choice == 0);
				SetInputMoveRight(Choice == 1);
			}
			AWGRaftMinigame::Tick(DeltaSeconds);
		}
		void OnComplete() override
		{
			StateAtComplete = GetRaftStateEnum();
			Collisions = GetCollisionCount();
			Score = GetScore();
			End();
			Core->EndRaft(Collisions, Score);
		}
	};

	/** Health, stamina and hygiene of the whole party and the food carried: what a raft's collision takes from. */
	float RaftDamageBudget(const GameDB& Db, const FSimRunState& Run)
	{
		float Sum = float(CountInventoryItemsOfType(Db, Run, uint32(EItemTypes::Food)));
		for (const FPartyMember& Member : Run.Characters)
		{
			Sum += Member.Stats[SimStatHealth] + Member.Stats[SimStatStamina] + Member.Stats[SimStatHygiene];
		}
		return Sum;
	}

	/** Content that answers the hunt, the fishing and the raft with the real actors in its world. */
	struct FActorHost : FScriptedHost
	{
		using FScriptedHost::FScriptedHost;
		UWorld* World = nullptr;
		const FRaftFixtureLevels* Levels = nullptr;
		AContentHunt* Hunt = nullptr;
		AContentFishing* Fishing = nullptr;
		AContentRaft* Raft = nullptr;
		float BudgetAtRaftStart = 0.0f;
		float BudgetAtLanding = -1.0f;
		int32 RaftInitialDamage = -1;
		// The event's locals when the page after the raft shows.
		std::vector<int32> LocalsAtLanding;
		uint32 EventAtLanding = 0;

		void StartHuntingMinigame(const FWGHuntingMinigameConfig& Config) override
		{
			TRecordingGameModeHost::StartHuntingMinigame(Config);
			Hunt = World->SpawnActor<AContentHunt>(FName("Hunt"));
			Hunt->Core = this;
			Hunt->Config = Config;
			Hunt->StartMinigame();
		}
		void StartFishingMinigame(const FWGFishingMinigameConfig& Config) override
		{
			TRecordingGameModeHost::StartFishingMinigame(Config);
			Fishing = World->SpawnActor<AContentFishing>(FName("Fishing"));
			Fishing->Core = this;
			Fishing->Db = &GetGameDB();
			Fishing->Config = Config;
			Fishing->StartMinigame();
		}
		void GameCallback(ECallbackTypes Type) override
		{
			if (Type == ECallbackTypes::DisplayPage && Raft != nullptr && Raft->Collisions >= 0 &&
			    LocalsAtLanding.empty())
			{
				LocalsAtLanding = GetSimulation().GetEventInstance().LocalValues;
				EventAtLanding = GetSimulation().GetEventInstance().EventIndex;
				BudgetAtLanding = RaftDamageBudget(GetGameDB(), GetRunState());
			}
			if (Type != ECallbackTypes::RaftBegin)
			{
				FScriptedHost::GameCallback(Type);
				return;
			}
			TRecordingGameModeHost::GameCallback(Type);
			BudgetAtRaftStart = RaftDamageBudget(GetGameDB(), GetRunState());
			RaftInitialDamage = GetRaftInitialDamage();
			Raft = World->SpawnActor<AContentRaft>(FName("Raft"));
			Raft->Core = this;
			Levels->Apply(*Raft);
			Raft->SetRaftID(GetRaftID());
			Raft->SetInitialDamage(RaftInitialDamage);
			Raft->Start();
		}
	};

	struct FMinigameActors : FGameModeWorld
	{
		TContentWorld<> Stage;
		ARunCoreGameMode* GameMode = nullptr;
		std::unique_ptr<FRaftFixtureLevels> Levels;

		void SetUp() override
		{
			FGameModeWorld::SetUp();
			// The sample's hunting and rafting rows are placeholders: the minigame fixture's play for real.
			GameDB Fixture;
			FillMinigameFixture(Fixture);
			Db->GlobalHuntingSettings = Fixture.GlobalHuntingSettings;
			Db->HuntingVisuals = Fixture.HuntingVisuals;
			Db->HuntingAnimals = Fixture.HuntingAnimals;
			Db->HuntingAnimalsGroups = Fixture.HuntingAnimalsGroups;
			Db->HuntingAnimalsGroupMembers = Fixture.HuntingAnimalsGroupMembers;
			Db->HuntingSkillSettings = Fixture.HuntingSkillSettings;
			Db->HuntingSpawningSettings = Fixture.HuntingSpawningSettings;
			Db->HuntingProjectileAngles = Fixture.HuntingProjectileAngles;
			Db->GlobalRaftingSettings = Fixture.GlobalRaftingSettings;
			Db->Rafts = Fixture.Rafts;
			Db->RaftSpeedCurves = Fixture.RaftSpeedCurves;
			Db->RaftScoreMultiplierCurves = Fixture.RaftScoreMultiplierCurves;
			Db->RaftSpeedTimerMultipliers = Fixture.RaftSpeedTimerMultipliers;
			Db->RaftInitialDamages = Fixture.RaftInitialDamages;
			Db->RaftScoreCurves = Fixture.RaftScoreCurves;
			for (size_t Fish = 0; Fish < Db->FishingFishs.size(); ++Fish)
			{
				Db->FishingFishs[Fish].ItemAmount = 3 + int32(Fish);
				Db->FishingFishs[Fish].Score = 10 * (1 + int32(Fish));
			}
			Stage.Instance->GameDB = *Db;
			Stage.Instance->bDatabaseLoaded = true;
			Stage.World->BeginPlay();
			GameMode = Stage.World->SpawnActor<ARunCoreGameMode>(FName("GameMode"));
			Levels = std::make_unique<FRaftFixtureLevels>(7, 6);
			SeedMinigameRand(3);
		}

		/** A new run of content FActorHost with Modifiers on its contract, outfitted, at its first town with shot and
		 * bait. */
		FActorHost& StartAtTown(const std::vector<FActiveContractModifier>& Modifiers = {})
		{
			FActorHost& Made = NewRun<FActorHost>(11, [&](FSimulation& Sim)
			                                      { Sim.GetRunState().ContractConfig.Modifiers = Modifiers; });
			Made.World = Stage.World;
			Made.Levels = Levels.get();
			GameMode->Core = &Made;
			Made.RouteAnswer.Type = uint32(ESimCommandType::SetRoute);
			Made.RouteAnswer.A = Find(&FindRoutesRowIndex, "EmberfieldToCopperford");
			Made.WaypointAnswer.Type = uint32(ESimCommandType::SetWaypoint);
			Made.WaypointAnswer.A = Connection("Ferngate", "Owlhollow");
			ToShop();
			BuyFixtureJourneyGoods();
			EXPECT_TRUE(TickUntil(EGameState::Location, 300));
			Debug(ESimDebugCommandType::CheatAddInventory, uint32(Db->GlobalItems.Ammo), 30);
			Debug(ESimDebugCommandType::CheatAddInventory, uint32(Db->GlobalItems.Bait), 4);
			Host->Tick(Frame);
			return Made;
		}

		/** Ticks the core and the minigames' world together until Done, at most MaxTicks. */
		template <typename TDone>
		bool TickBoth(TDone&& Done, uint32 MaxTicks)
		{
			for (uint32 Tick = 0; Tick < MaxTicks && !Done(); ++Tick)
			{
				Host->Tick(Frame);
				Stage.World->Tick(Frame);
			}
			return Done();
		}

		uint32 Connection(const char* From, const char* To) const
		{
			uint32 Index = 0;
			EXPECT_TRUE(FindWaypointConnectionsRowIndex(*Db, Find(&FindWaypointMapsRowIndex, "EmberfieldTrails"),
			                                            Find(&FindWaypointNodesRowIndex, From),
			                                            Find(&FindWaypointNodesRowIndex, To), Index));
			return Index;
		}

		int32 Count(int32 Item) { return CountInventoryItem(Run().Inventory, uint32(Item)); }
	};
} // namespace

// The sample cairn event hunts and then fishes: the real actors play, and what they report is what the run keeps:
// the meat and pelts (scaled by the contract's hunting modifiers and truncated), the shots in the statistics and
// taken from the ammunition, the fishing's meat counted and its bait spent.
TEST_F(FMinigameActors, HuntingAndFishingActorsReachTheRun)
{
	struct FCase
	{
		const char* Name;
		std::vector<FActiveContractModifier> Modifiers;
		double MeatScale;
		double PeltScale;
	};
	const FCase Cases[] = {
	    {"no contract scales", {}, 1.0, 1.0},
	    {"meat 150 %, pelts 50 %",
	     {{uint32(EContractModifierType::HuntingMeatScale), {150}, {}},
	      {uint32(EContractModifierType::HuntingPeltScale), {50}, {}}},
	     1.5,
	     0.5},
	};
	for (const FCase& Case : Cases)
	{
		FActorHost& Made = StartAtTown(Case.Modifiers);
		const int32 Ammo = Count(Db->GlobalItems.Ammo);
		const int32 Bait = Count(Db->GlobalItems.Bait);
		ASSERT_GT(Ammo, 0) << Case.Name;
		ASSERT_GT(Bait, 0) << Case.Name;
		Debug(ESimDebugCommandType::QueueEvent, Find(&FindGeneratedEventScriptsRowIndex, "CairnOfStones"));
		ASSERT_TRUE(TickBoth([&] { return Made.Fishing && Made.Fishing->bReported; }, 6000)) << Case.Name;
		TickBoth([] { return false; }, 30);

		const FWGHuntingMinigameResults Hunt = Made.Hunt->Reported;
		ASSERT_TRUE(Made.Hunt->bReported) << Case.Name;
		EXPECT_EQ(Made.Hunt->Config.AmmoCount, Ammo) << Case.Name << ": the hunt gets the party's ammunition";
		EXPECT_GT(Hunt.ShotsFired, 0) << Case.Name;
		EXPECT_LE(Hunt.ShotsFired, Ammo) << Case.Name;
		EXPECT_GT(Hunt.MeatGained, 0) << Case.Name << ": the seeded hunter brings something down";
		const FCurrentRunStats Stats = Made.GetCurrentRunStats();
		EXPECT_EQ(Stats.HuntingStats.TimesRun, 1) << Case.Name;
		EXPECT_EQ(Stats.HuntingStats.FoodCollected, int32(Case.MeatScale * Hunt.MeatGained)) << Case.Name;
		EXPECT_EQ(Stats.HuntingStats.PeltsCollected, int32(Case.PeltScale * Hunt.PeltsGained)) << Case.Name;
		EXPECT_EQ(Run().HuntingShotsFired, uint32(Hunt.ShotsFired)) << Case.Name;
		EXPECT_EQ(Run().HuntingShotsHit, uint32(Hunt.ShotsHit)) << Case.Name;
		EXPECT_EQ(Count(Db->GlobalItems.Ammo), Ammo - Hunt.ShotsFired) << Case.Name;

		const FWGFishingMinigameResults Fish = Made.Fishing->Reported;
		EXPECT_EQ(Made.Fishing->Config.BaitCount, Bait) << Case.Name << ": the fishing gets the party's bait";
		EXPECT_EQ(Fish.BaitUsed, Bait) << Case.Name;
		EXPECT_GT(Fish.MeatGained, 0) << Case.Name;
		EXPECT_EQ(Stats.FishingStats.TimesRun, 1) << Case.Name;
		EXPECT_EQ(Stats.FishingStats.FoodCollected, Fish.MeatGained) << Case.Name;
		EXPECT_EQ(Count(Db->GlobalItems.Bait), 0) << Case.Name;
		EXPECT_FALSE(Made.IsEventPaused()) << Case.Name << ": both waits are released";
	}
}

// The sample ford event wades (or caulks) and then rafts: the real raft actor plays the fixture course to its end,
// and the collisions it counted come back as the event's Drift and its score as RaftScore, each collision taking one
// point of health, stamina or hygiene or one food item from the party, and the page after the raft shows.
TEST_F(FMinigameActors, RaftActorEndsTheFordEventWithItsDamage)
{
	// The ford is Copperford's leaving event: the journey goes there and leaves on the next route.
	FActorHost& Made = StartAtTown();
	Made.Send(ESimCommandType::SetDepartLocation);
	ASSERT_TRUE(TickBoth([&] { return Made.GetGameState() == EGameState::Travelling; }, 3000));
	Made.WaypointAnswer.A = Connection("Owlhollow", "MapEnd");
	ASSERT_TRUE(TickBoth([&] { return Made.GetGameState() == EGameState::Location; }, 400000));
	ASSERT_EQ(Run().Location, Find(&FindLocationsRowIndex, "Copperford"));
	Made.RouteAnswer.A = Find(&FindRoutesRowIndex, "CopperfordToThistlemere");
	const size_t LinesBeforeFord = Made.Lines.size();
	Made.Send(ESimCommandType::SetDepartLocation);
	ASSERT_TRUE(TickBoth([&] { return !Made.LocalsAtLanding.empty(); }, 20000))
	    << "the raft never came back to the event; raft spawned: " << (Made.Raft != nullptr);
	TickBoth([] { return false; }, 30);

	const AContentRaft& Raft = *Made.Raft;
	EXPECT_EQ(Raft.StateAtComplete, ERaftState::Complete);
	EXPECT_EQ(Raft.GetRaftStateEnum(), ERaftState::Idle) << "End lets the raft go";
	EXPECT_GT(Raft.Collisions, 0) << "the seeded steersman hits something, so the damage is seen";

	// The locals by name, as the script declares them.
	const FEventDefinition& Event = Events.Events.at(Made.EventAtLanding);
	auto Local = [&](const char* Name) {
		for (size_t Slot = 0; Slot < Event.Locals.size(); ++Slot)
		{
			if (Events.Strings[Event.Locals[Slot].Name] == Name)
			{
				return Made.LocalsAtLanding.at(Slot);
			}
		}
		ADD_FAILURE() << "no local " << Name;
		return -1;
	};
	EXPECT_EQ(Local("Drift"), Raft.Collisions);
	EXPECT_EQ(Local("RaftScore"), Raft.Score);
	// Stats above one point of health and the food carried are far more than the collisions, so each takes one.
	ASSERT_GT(Made.BudgetAtRaftStart, float(Raft.Collisions) + 10.0f);
	EXPECT_FLOAT_EQ(Made.BudgetAtLanding, Made.BudgetAtRaftStart - float(Raft.Collisions));

	// The ford before the raft: its outcome is the path the event took to the bank.
	const bool bFailed =
	    Made.Lines.find("\"Event\":\"OnRiverCrossFailed\"", LinesBeforeFord) != std::string::npos;
	EXPECT_EQ(Run().RiverAttemptOutcome != 0, bFailed) << Run().RiverAttemptOutcome;
	EXPECT_FALSE(Made.IsEventPaused()) << "the raft's wait is released";
}
