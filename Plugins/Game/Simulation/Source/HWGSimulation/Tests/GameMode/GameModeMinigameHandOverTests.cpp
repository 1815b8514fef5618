// The hunt's and the fishing's results handed back through the core's finish calls reach the run: the sample cairn event hunts and
// then fishes, and its report nodes put what the calls queued into the run's statistics.

#include "GameModeTestWorld.h"

#include "Minigames/FishingMinigame.h"
#include "Minigames/HuntingMinigame.h"

using namespace GameModeTest;

namespace
{
	/** Content that answers the two minigames with fixed results through the core's finish calls. */
	struct FMinigameHost : FScriptedHost
	{
		using FScriptedHost::FScriptedHost;
		FWGHuntingMinigameResults Hunt;
		FWGFishingMinigameResults Fish;
		int32 Hunts = 0;
		int32 Fishings = 0;
		bool bPausedAtStart = false;

		void StartHuntingMinigame(const FWGHuntingMinigameConfig& Config) override
		{
			TRecordingGameModeHost::StartHuntingMinigame(Config);
			++Hunts;
			bPausedAtStart = IsEventPaused();
			HuntingMinigameFinished(Hunt);
		}
		void StartFishingMinigame(const FWGFishingMinigameConfig& Config) override
		{
			TRecordingGameModeHost::StartFishingMinigame(Config);
			++Fishings;
			FishingMinigameFinished(Fish);
		}
	};

	struct FHandOver : FGameModeWorld
	{
		/** A new run with Modifiers on its contract, travelling, that then meets the cairn event. */
		FMinigameHost& HuntAndFish(const std::vector<FActiveContractModifier>& Modifiers,
		                           const FWGHuntingMinigameResults& Hunt, const FWGFishingMinigameResults& Fish)
		{
			FMinigameHost& Made = NewRun<FMinigameHost>(11, [&](FSimulation& Sim) {
				Sim.GetRunState().ContractConfig.Modifiers = Modifiers;
			});
			Made.Hunt = Hunt;
			Made.Fish = Fish;
			Made.RouteAnswer.Type = uint32(ESimCommandType::SetRoute);
			Made.RouteAnswer.A = Find(&FindRoutesRowIndex, "EmberfieldToCopperford");
			ToShop();
			Host->ShopCheckout();
			EXPECT_TRUE(TickUntil(EGameState::Location, 300));
			Debug(ESimDebugCommandType::QueueEvent, Find(&FindGeneratedEventScriptsRowIndex, "CairnOfStones"));
			for (uint32 Tick = 0; Tick < 3000 && Made.Fishings == 0; ++Tick)
			{
				Host->Tick(1.0f / 30.0f);
			}
			for (uint32 Tick = 0; Tick < 300; ++Tick)
			{
				Host->Tick(1.0f / 30.0f);
			}
			return Made;
		}
	};
} // namespace

// The hunt's meat and pelts are scaled by the contract's hunting modifiers and truncated; its shots join the run's
// statistics; the fishing's meat is counted; both waits are released, so the event goes on.
TEST_F(FHandOver, HuntingAndFishingResultsReachTheRun)
{
	struct FCase
	{
		const char* Name;
		std::vector<FActiveContractModifier> Modifiers;
		int32 Meat;
		int32 Pelts;
	};
	const FCase Cases[] = {
	    {"no contract scales", {}, 7, 3},
	    {"meat 150 %, pelts 50 %, truncated",
	     {{uint32(EContractModifierType::HuntingMeatScale), {150}, {}},
	      {uint32(EContractModifierType::HuntingPeltScale), {50}, {}}},
	     10,
	     1},
	    {"a scale without a number leaves the count", {{uint32(EContractModifierType::HuntingMeatScale), {}, {}}}, 7,
	     3},
	};
	for (const FCase& Case : Cases)
	{
		FMinigameHost& Made = HuntAndFish(Case.Modifiers, {7, 3, 5, 2, 33}, {4, 9, 0});
		ASSERT_EQ(Made.Hunts, 1) << Case.Name;
		ASSERT_EQ(Made.Fishings, 1) << Case.Name << ": the hunt's finish lets the event go on to the fishing";
		EXPECT_TRUE(Made.bPausedAtStart) << Case.Name << ": the core waits for the hunt";
		const FCurrentRunStats Stats = Made.GetCurrentRunStats();
		EXPECT_EQ(Stats.HuntingStats.TimesRun, 1) << Case.Name;
		EXPECT_EQ(Stats.HuntingStats.FoodCollected, Case.Meat) << Case.Name;
		EXPECT_EQ(Stats.HuntingStats.PeltsCollected, Case.Pelts) << Case.Name;
		EXPECT_EQ(Run().HuntingShotsFired, 5u) << Case.Name;
		EXPECT_EQ(Run().HuntingShotsHit, 2u) << Case.Name;
		EXPECT_EQ(Stats.FishingStats.TimesRun, 1) << Case.Name;
		EXPECT_EQ(Stats.FishingStats.FoodCollected, 4) << Case.Name;
		EXPECT_FALSE(Made.IsEventPaused()) << Case.Name;
	}
}

// Negative meat, shot and bait counts from a faulty minigame hand nothing back: the command carries 0.
TEST_F(FHandOver, NegativeCountsAreFlooredAtZero)
{
	FMinigameHost& Made = HuntAndFish({}, {-4, -1, -3, -2, 0}, {-1, 0, -5});
	ASSERT_EQ(Made.Fishings, 1);
	EXPECT_EQ(Made.GetCurrentRunStats().HuntingStats.FoodCollected, 0);
	EXPECT_EQ(Made.GetCurrentRunStats().HuntingStats.PeltsCollected, 0);
	EXPECT_EQ(Made.GetCurrentRunStats().FishingStats.FoodCollected, 0);
	EXPECT_EQ(Run().HuntingShotsFired, 0u);
	EXPECT_EQ(Run().HuntingShotsHit, 0u);
}
