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

// Each cheat packs its arguments into one debug command; a trigger name is matched exactly, case and all; a call made
// while the simulation is busy is kept in the debug queue.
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

// The quest debug switch is handed to the simulation itself, not queued: at once when it is free, refused while it is
// busy, so a call from inside its change to Shop is neither kept nor applied when the change returns.
TEST_F(FCheats, TheQuestDebugSwitchActsAtOnceOrNotAtAll)
{
	const struct
	{
		const char* Name;
		bool bEnable;
		uint32 FlagsBefore;
		std::tuple<uint32, uint32> Command;
	} Cases[] = {
	    {"on", true, 0u, {6, 1}},
	    {"off, with a quest debug event requested", false, 3u, {7, 3}},
	};
	for (const auto& Case : Cases)
	{
		FBusyCaller& Core = NewRun<FBusyCaller>();
		std::vector<std::tuple<uint32, uint32, bool>> Heard;
		Core.GetSimulation().SetCommandObserver([&](const FSimCommand*, const FSimDebugCommand* Debug, bool bAccepted) {
			if (Debug != nullptr)
			{
				Heard.emplace_back(Debug->Type, Debug->A, bAccepted);
			}
		});
		Run().DebugFlags = Case.FlagsBefore;
		Core.Call = [&](FWGGameModeCore& G) { G.CheatSetQuestDebugEventEnable(Case.bEnable); };
		ToShop();
		const auto [Type, A] = Case.Command;
		EXPECT_TRUE(Core.Queued.empty()) << Case.Name;
		EXPECT_EQ(Heard, (std::vector<std::tuple<uint32, uint32, bool>>{{Type, A, false}})) << Case.Name;
		EXPECT_EQ(Run().DebugFlags, Case.FlagsBefore) << Case.Name;

		// Free again: the same call is applied before it returns.
		Heard.clear();
		Core.CheatSetQuestDebugEventEnable(Case.bEnable);
		EXPECT_EQ(Heard, (std::vector<std::tuple<uint32, uint32, bool>>{{Type, A, true}})) << Case.Name;
		EXPECT_EQ(Core.CheatGetQuestDebugEventEnable(), Case.bEnable) << Case.Name;
		EXPECT_EQ(Run().DebugFlags & 2u, 0u) << Case.Name;
	}
	FWGGameModeCore Bare(FPlatformRandom(1));
	Bare.CheatSetQuestDebugEventEnable(true); // no simulation: nothing to hand it to
	EXPECT_FALSE(Bare.CheatGetQuestDebugEventEnable());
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
