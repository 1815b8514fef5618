#include "GameModeTestWorld.h"

#include "GameDB/GameDBEnums.h"

#include <bit>
#include <functional>
#include <tuple>

using namespace GameModeTest;

namespace
{
// Content that makes a call while the simulation is busy (inside its change to Shop), so that the command it queues
// waits in the game mode's debug queue where the test can read it.
struct FBusyCaller : FScriptedHost
{
	using FScriptedHost::FScriptedHost;
	std::function<void(FWGGameModeCore&)> Call;
	std::vector<FSimDebugCommand> Queued;
	void GameStateChange(EGameState Old, EGameState New) override
	{
		FScriptedHost::GameStateChange(Old, New);
		if (New == EGameState::Shop && Call)
		{
			EXPECT_TRUE(GetSimulation().IsBusy());
			const size_t Before = DeferredDebugCommands.size();
			Call(*this);
			Queued.assign(DeferredDebugCommands.begin() + std::ptrdiff_t(Before), DeferredDebugCommands.end());
		}
	}
};

using FCheats = FGameModeWorld;

auto Words(const FSimDebugCommand& Command)
{
	return std::make_tuple(Command.Type, Command.A, Command.B, Command.C);
}
} // namespace

// Each cheat packs its arguments into one debug command; a trigger name is matched exactly, case and all; the quest
// debug switch goes through the debug queue too, so a call made while the simulation is busy is kept.
TEST_F(FCheats, CheatsQueueTheirDebugCommands)
{
	using W = std::tuple<uint32, uint32, uint32, uint32>;
	const struct
	{
		const char* Name;
		std::function<void(FWGGameModeCore&)> Call;
		std::vector<W> Expected;
	} Cases[] = {
	    {"Gravestone", [](FWGGameModeCore& G) { G.CheatSetEventTriggerDisabled("Gravestone", true); }, {{8, 6, 1, 0}}},
	    {"Quest", [](FWGGameModeCore& G) { G.CheatSetEventTriggerDisabled("Quest", false); }, {{8, 2, 0, 0}}},
	    {"waypoint", [](FWGGameModeCore& G) { G.CheatSetEventTriggerDisabled("waypoint", true); }, {}},
	    {"no name", [](FWGGameModeCore& G) { G.CheatSetEventTriggerDisabled("", true); }, {}},
	    {"add", [](FWGGameModeCore& G) { G.CheatAddInventory(FItem_ID(3), 5); }, {{0, 3, 5, 0}}},
	    {"remove", [](FWGGameModeCore& G) { G.CheatRemoveInventory(FItem_ID(4), -2); }, {{1, 4, uint32(-2), 0}}},
	    {"kill", [](FWGGameModeCore& G) { G.CheatKillCharacter(2); }, {{2, 2, 0, 0}}},
	    {"abandon", [](FWGGameModeCore& G) { G.CheatAbandonCharacter(1); }, {{3, 1, 0, 0}}},
	    {"rejoin", [](FWGGameModeCore& G) { G.CheatRejoinCharacter(3); }, {{4, 3, 0, 0}}},
	    {"ratio", [](FWGGameModeCore& G) { G.CheatSetCharacterStatRatio(1, EStats(2), 0.5f); },
	     {{5, 1, 2, std::bit_cast<uint32>(0.5f)}}},
	    {"waypoint skip", [](FWGGameModeCore& G) { G.CheatSkipToNextWaypoint(); }, {{9, 0, 0, 0}}},
	    {"location skip", [](FWGGameModeCore& G) { G.CheatSkipToNextLocation(); }, {{10, 0, 0, 0}}},
	    {"goal", [](FWGGameModeCore& G) { G.CheatAddCommunityGoalProgress(5, -2); }, {{12, 5, uint32(-2), 0}}},
	    {"shop", [](FWGGameModeCore& G) { G.CheatClearShopInventory(); }, {{20, 0, 0, 0}}},
	    {"slot", [](FWGGameModeCore& G) { G.CheatChangeWagonSlotType(EWagonDamageType(2), 3, 4); }, {{22, 2, 3, 4}}},
	    {"quest debug on", [](FWGGameModeCore& G) { G.CheatSetQuestDebugEventEnable(true); }, {{6, 1, 0, 0}}},
	    {"quest debug off", [](FWGGameModeCore& G) { G.CheatSetQuestDebugEventEnable(false); }, {{7, 3, 0, 0}}},
	};
	for (const auto& Case : Cases)
	{
		FBusyCaller& Core = NewRun<FBusyCaller>();
		Core.Call = Case.Call;
		ToShop();
		std::vector<W> Got;
		for (const FSimDebugCommand& Command : Core.Queued)
		{
			Got.push_back(Words(Command));
		}
		EXPECT_EQ(Got, Case.Expected) << Case.Name;
	}
}

// The switches: disabling quest debug events withdraws a requested one too; the four trigger switches by name.
TEST_F(FCheats, SwitchReads)
{
	EXPECT_FALSE(Host->CheatGetQuestDebugEventEnable());
	Host->CheatSetQuestDebugEventEnable(true);
	EXPECT_TRUE(Host->CheatGetQuestDebugEventEnable());
	Run().DebugFlags |= 2; // a quest debug event requested
	Host->CheatSetQuestDebugEventEnable(false);
	EXPECT_FALSE(Host->CheatGetQuestDebugEventEnable());
	EXPECT_EQ(Run().DebugFlags & 3u, 0u);

	Host->CheatSetAlternativeTriggering(true);
	EXPECT_TRUE(Host->CheatGetAlternativeTriggering());

	Host->CheatSetEventTriggerDisabled("RouteEvent", true);
	Host->CheatSetEventTriggerDisabled("Gravestone", true); // no switch of its own: nothing changes
	const TMap<FString, bool> Expected = {
	    {"Waypoint", false}, {"RandomTrailEvent", false}, {"Quest", false}, {"RouteEvent", true}};
	EXPECT_EQ(Host->CheatGetDisabledEventTriggers(), Expected);

	FWGGameModeCore Bare(FPlatformRandom(1));
	EXPECT_TRUE(Bare.CheatGetDisabledEventTriggers().empty());
	EXPECT_FALSE(Bare.CheatGetQuestDebugEventEnable());
}
