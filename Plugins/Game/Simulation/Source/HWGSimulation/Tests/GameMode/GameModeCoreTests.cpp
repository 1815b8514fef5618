#include "GameModeTestWorld.h"

#include <bit>
#include <utility>

using namespace GameModeTest;

namespace
{
	using FCoreLoop = FGameModeWorld;
	using FCoreCommands = FGameModeWorld;
	using FCoreSaves = FGameModeWorld;

	size_t CountLines(const std::string& Lines, const std::string& Event)
	{
		const std::string Key = "\"Event\":\"" + Event + "\"";
		size_t Count = 0;
		for (size_t At = Lines.find(Key); At != std::string::npos; At = Lines.find(Key, At + 1))
		{
			++Count;
		}
		return Count;
	}
}

// The fixed step pays its debt in single precision and keeps the remainder, positive or owed.
TEST_F(FCoreLoop, TicksRunTheStepsTheyOwe)
{
	const struct
	{
		float Delta;
		uint32 Steps;
		float Remainder;
	} Cases[] = {{0.1f, 3, 7.450580596923828e-09f}, {0.01f, 1, 0.023333335f}, {0.0f, 0, 0.0f}, {1.0f, 30, 0.0f}};
	for (const auto& Case : Cases)
	{
		NewRun();
		Host->Tick(Case.Delta);
		EXPECT_EQ(Host->Steps, Case.Steps) << Case.Delta;
		if (Case.Delta != 1.0f)
		{
			EXPECT_EQ(Host->StepAccumulator, Case.Remainder) << Case.Delta;
		}
		EXPECT_GE(Host->StepAccumulator, 0.0f) << Case.Delta;
	}
}

// A wait that starts in the second of three owed steps stops the loop there; the debt is paid once it ends.
TEST_F(FCoreLoop, APauseKeepsTheDebt)
{
	Host->OnStep = [this](uint32 Step) {
		if (Step == 1)
		{
			Host->bEventPaused = true;
		}
	};
	Host->Tick(0.1f);
	EXPECT_EQ(Host->Steps, 2u);
	EXPECT_LT(Host->StepAccumulator, 0.0f);
	Host->Tick(0.0f);
	EXPECT_EQ(Host->Steps, 2u) << "no step while paused";
	Host->SetEventContinue();
	Host->Tick(0.0f);
	EXPECT_EQ(Host->Steps, 3u);
	EXPECT_EQ(Host->StepAccumulator, 7.450580596923828e-09f);

	// A model still on its way keeps the pause through SetEventContinue; EndEvent likewise.
	Host->bEventPaused = true;
	Host->EventModelTravelProgress = 0.5f;
	Host->SetEventContinue();
	EXPECT_TRUE(Host->IsEventPaused());
	Host->EventModelTravelProgress = -1.0f;
	Host->SetEventContinue();
	EXPECT_FALSE(Host->IsEventPaused());
}

// Play time counts a second of dilated time per tick at most, paused or not; a disabled loop steps nothing.
TEST_F(FCoreLoop, PlayTimeAndTheEnableSwitch)
{
	Host->bEventPaused = true;
	for (int I = 0; I < 30; ++I)
	{
		Host->Tick(0.1f);
	}
	EXPECT_EQ(Host->GetTimePlayed(), 3);
	Host->Tick(5.0f);
	EXPECT_EQ(Host->GetTimePlayed(), 4) << "one second per tick at most";
	Host->bEventPaused = false;
	Host->SetSimEnabled(false);
	Host->Tick(0.1f);
	EXPECT_EQ(Host->Steps, 0u);
}

// Commands made while the simulation is busy wait and run, debug commands first, when the call that raised them
// returns: deferred A, B, then debug D apply D, A, B.
TEST_F(FCoreCommands, DeferredCommandsRunDebugFirst)
{
	const uint32 Item = Find(&FindItemsRowIndex, "SaltPork");
	std::vector<int32> Counts;
	bool bQueued = false;
	struct FWatch : FScriptedHost
	{
		using FScriptedHost::FScriptedHost;
		std::function<void(const FUpdateInventory&)> OnInventory;
		void InventoryUpdate(const FUpdateInventory& Change) override
		{
			FScriptedHost::InventoryUpdate(Change);
			OnInventory(Change);
		}
	};
	FWatch& Core = NewRun<FWatch>();
	Core.OnInventory = [&](const FUpdateInventory& Change) {
		Counts.push_back(Change.Count);
		if (!bQueued)
		{
			bQueued = true;
			ASSERT_TRUE(Core.GetSimulation().IsBusy());
			Core.Send(ESimCommandType::AddItem, Item, 1);
			Core.Send(ESimCommandType::AddItem, Item, 2);
			Core.QueueSimDebugCommand({uint32(ESimDebugCommandType::CheatAddInventory), Item, 3, 0});
			EXPECT_EQ(Core.DeferredCommands.size(), 2u);
			EXPECT_EQ(Core.DeferredDebugCommands.size(), 1u);
		}
	};
	Core.QueueSimDebugCommand({uint32(ESimDebugCommandType::CheatAddInventory), Item, 5, 0});
	EXPECT_EQ(Counts, (std::vector<int32>{5, 3, 1, 2}));
	EXPECT_TRUE(Core.DeferredCommands.empty());
	EXPECT_TRUE(Core.DeferredDebugCommands.empty());
}

// A command deferred from a handler keeps its own text: the handler's is gone before the command runs.
TEST_F(FCoreCommands, ADeferredCommandOwnsItsPayload)
{
	struct FDeferText : FScriptedHost
	{
		using FScriptedHost::FScriptedHost;
		void GameStateChange(EGameState Old, EGameState New) override
		{
			FScriptedHost::GameStateChange(Old, New);
			if (New != EGameState::Shop)
			{
				return;
			}
			FSimCommand Command;
			Command.Type = uint32(ESimCommandType::SetAccessibilityOption);
			Command.A = 1;
			Command.B = 1;
			std::string Text = "large";
			Command.SetPayload(Text);
			QueueSimCommand(Command);
			Text.assign("overwritten");
			Deferred = DeferredCommands.size();
		}
		size_t Deferred = 0;
	};
	FDeferText& Core = NewRun<FDeferText>();
	ToShop();
	EXPECT_EQ(Core.Deferred, 1u) << "made while the simulation was busy";
	const auto& Settings = Core.GetRunState().AccessibilitySettings;
	const auto Found = Settings.find(1);
	ASSERT_NE(Found, Settings.end());
	EXPECT_EQ(Found->second, "large");
}

// The calls that only build a command: each packs its words as the table says.
TEST_F(FCoreCommands, CommandCallsPackTheirWords)
{
	// SetSimTravelScale: clamped to 200, nothing for a scale of 0 or below.
	const struct
	{
		float Scale;
		float Expected;
	} Scales[] = {{500.0f, 200.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {2.5f, 2.5f}};
	for (const auto& Case : Scales)
	{
		NewRun();
		Host->SetSimTravelScale(Case.Scale);
		EXPECT_EQ(Host->GetSimTravelScale(), Case.Expected) << Case.Scale;
	}

	// The two event switches travel together: changing one keeps the other as the simulation has it.
	NewRun();
	Host->SetTravelEventsAllowed(false);
	EXPECT_TRUE(Host->GetEventsAllowed());
	EXPECT_FALSE(Host->GetTravelEventsAllowed());
	Host->SetEventsAllowed(false);
	EXPECT_FALSE(Host->GetEventsAllowed());
	EXPECT_FALSE(Host->GetTravelEventsAllowed());
	Host->SetEventsAllowed(true);
	Host->SetTravelEventsAllowed(true);
	EXPECT_TRUE(Host->GetEventsAllowed() && Host->GetTravelEventsAllowed());

	Host->SetDeathsAllowed(false);
	Host->SetBreakdownsAllowed(false);
	Host->SetWagonDamageAllowed(false);
	Host->SetOverrideHunting(EHuntingType(2));
	EXPECT_FALSE(Host->GetDeathsAllowed());
	EXPECT_FALSE(Host->GetBreakdownsAllowed());
	EXPECT_FALSE(Host->GetWagonDamageAllowed());
	EXPECT_EQ(Host->GetOverrideHunting(), EHuntingType(2));

	// The shop rows reach the shop: a stack in the cart, then the cart emptied.
	ToShop();
	Host->ShopAddItem(FItem_ID(int32(Find(&FindItemsRowIndex, "SaltPork"))));
	EXPECT_EQ(Run().ShopCart.size(), 1u);
	Host->ShopEmptyCart();
	EXPECT_TRUE(Run().ShopCart.empty());
}

// QueueEvent of a quest's event queues the quest debug switch right behind it, also while the simulation is busy.
TEST_F(FCoreCommands, AQuestEventTurnsQuestDebugEventsOn)
{
	uint32 Event = 0;
	for (const FEventDefinition& Definition : Events.Events)
	{
		if (Definition.Quest != uint32(Db->GlobalNulls.Quest))
		{
			Event = Definition.Id;
			break;
		}
	}
	ASSERT_NE(Event, 0u) << "the sample scripts hold a quest's event";
	struct FQueueFromHandler : FScriptedHost
	{
		using FScriptedHost::FScriptedHost;
		uint32 EventToQueue = 0;
		void GameStateChange(EGameState Old, EGameState New) override
		{
			FScriptedHost::GameStateChange(Old, New);
			if (EventToQueue)
			{
				QueueEvent(FGeneratedEventScript_ID(int32(std::exchange(EventToQueue, 0))));
			}
		}
	};
	FQueueFromHandler& Core = NewRun<FQueueFromHandler>();
	Core.EventToQueue = Event;
	ToShop();
	EXPECT_EQ(Core.GetRunState().DebugFlags & 1u, 1u);
}

// Two requests before the next step make one autosave; zen mode never saves.
TEST_F(FCoreSaves, AutosavesAreRequestedAndSkippedInZen)
{
	ToShop();
	Host->ShopCheckout();
	ASSERT_EQ(Host->GetGameState(), EGameState::Location);
	Host->Saves.clear();
	Host->bSaveRequested = true;
	Host->bSaveRequested = true;
	Host->Tick(1.0f / 30.0f);
	EXPECT_EQ(Host->Saves.size(), 1u);
	EXPECT_EQ(Host->AchievementSaveHoldOff, 29.5f - 1.0f / 30.0f) << "the hold-off runs from the same tick";

	NewRun(7, [](FSimulation& Sim) { FSimSetup(Sim).SetNoAutosaveFlag(); });
	ToShop();
	Host->ShopCheckout();
	Host->Tick(1.0f / 30.0f);
	Host->AutosaveRun();
	Host->AchievementSaveDelay = 0.5f;
	for (int I = 0; I < 30; ++I)
	{
		Host->Tick(0.1f);
	}
	EXPECT_TRUE(Host->Saves.empty());
	EXPECT_EQ(CountLines(Host->Lines, "GameSave"), 0u);
}

// An achievement before the run's first save finds nothing stored: no merged save and no warning of a corrupt save;
// the first autosave then writes the run with the achievement's bookkeeping.
TEST_F(FCoreSaves, AnAchievementBeforeTheFirstSaveWaitsForTheAutosave)
{
	ASSERT_TRUE(Host->Saves.empty());
	Host->bEventPaused = true;
	FSimEvent Achievement(ESimEventType::AchievementUnlocked);
	Host->DispatchSimEvents(Achievement);
	testing::internal::CaptureStderr();
	for (int Tick = 0; Tick < 20; ++Tick)
	{
		Host->Tick(0.1f);
	}
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_EQ(CountLines(Host->Lines, "RequestLoadGameString"), 1u);
	EXPECT_TRUE(Host->Saves.empty());
	EXPECT_EQ(Logged.find("not saved"), std::string::npos) << Logged;
	Host->bEventPaused = false;
	ToShop();
	Host->ShopCheckout();
	Host->Tick(1.0f / 30.0f);
	EXPECT_EQ(Host->Saves.size(), 1u);
}

// An achievement event 10 s after an autosave saves when the hold-off and then the delay have run: 30 s after it.
TEST_F(FCoreSaves, AnAchievementSaveWaitsForTheHoldOff)
{
	ToShop();
	Host->ShopCheckout();
	Host->Tick(1.0f / 30.0f);
	ASSERT_EQ(Host->Saves.size(), 1u);
	Host->bEventPaused = true; // the run stands still; only the timers move
	float Elapsed = 0.0f;
	float SavedAt = -1.0f;
	for (int Tick = 0; Tick < 400 && SavedAt < 0.0f; ++Tick)
	{
		if (Tick == 100)
		{
			FSimEvent Achievement(ESimEventType::AchievementUnlocked);
			Host->DispatchSimEvents(Achievement);
		}
		Host->Tick(0.1f);
		Elapsed += 0.1f;
		if (Host->Saves.size() == 2)
		{
			SavedAt = Elapsed;
		}
	}
	EXPECT_NEAR(SavedAt, 30.0f, 0.15f);
	EXPECT_EQ(CountLines(Host->Lines, "RequestLoadGameString"), 1u);
	EXPECT_EQ(Host->AchievementSaveHoldOff, 29.5f);
}

// A minigame meets the run through its minigame interface: the condition it reports reaches the content's override
// of the game mode's event, as one raised by the game mode would.
TEST_F(FCoreLoop, ABountyConditionAMinigameReportsReachesTheContent)
{
	FScriptedHost& Core = NewRun<FScriptedHost>();
	IWGMinigameGameMode& AsMinigameHost = Core;
	AsMinigameHost.ContractBountyConditionReached(FUnlockableContract_ID(2), FContractBountyConditionSet_ID(1),
	                                              FContractBountyCondition_ID(4));
	EXPECT_EQ(CountLines(Core.Lines, "ContractBountyConditionReached"), 1u);
	EXPECT_NE(Core.Lines.find("\"UnlockableContractID\":2"), std::string::npos) << Core.Lines;
}
