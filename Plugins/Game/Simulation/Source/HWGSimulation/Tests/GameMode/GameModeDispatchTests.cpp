#include "GameModeTestWorld.h"
#include "../Simulation/EventFlowTestWorld.h"

#include "EngineTestSupport.h"
#include "GameDB/GameDB.h"
#include "GameInstance/WGGameInstance.h"
#include "Simulation/SimEventRecords.h"

#include <bit>

using namespace GameModeTest;

namespace
{
	using FDispatch = FGameModeWorld;

	FSimEvent Make(ESimEventType Type, std::initializer_list<uint32> Words)
	{
		FSimEvent Event(Type);
		uint32 Word = 0;
		for (const uint32 Value : Words)
		{
			Event.P[Word++] = Value;
		}
		return Event;
	}

	uint32 Bits(float Value)
	{
		return std::bit_cast<uint32>(Value);
	}

	/** An event actor that notes its calls and its end in the content's line log. */
	struct FTestActor : IWGEventActor
	{
		std::string* Log = nullptr;
		// The content's log goes before the core's actor when the whole host goes.
		std::shared_ptr<bool> bLogAlive;
		bool bHasFunctions = true;
		~FTestActor() override
		{
			if (*bLogAlive)
			{
				*Log += "actor destroyed\n";
			}
		}
		bool CallFunction(const FString& Name) override
		{
			*Log += "actor " + Name.ToStdString() + "\n";
			return bHasFunctions;
		}
	};

	struct FActorHost : FScriptedHost
	{
		using FScriptedHost::FScriptedHost;
		std::vector<std::string> Paths;
		bool bHasFunctions = true;
		std::shared_ptr<bool> bLogAlive = std::make_shared<bool>(true);
		~FActorHost() override { *bLogAlive = false; }

	protected:
		std::unique_ptr<IWGEventActor> SpawnEventActor(const FString& Path) override
		{
			Paths.push_back(Path.ToStdString());
			auto Actor = std::make_unique<FTestActor>();
			Actor->Log = &Lines;
			Actor->bLogAlive = bLogAlive;
			Actor->bHasFunctions = bHasFunctions;
			return Actor;
		}
	};
}

// A code that only raises one event from its words is one row: the words reach the event as its parameters say.
TEST_F(FDispatch, TableRowsRaiseTheirEvent)
{
	const struct
	{
		FSimEvent Event;
		const char* Line;
	} Cases[] = {
	    {Make(ESimEventType::DayChangeStart, {Bits(2.5f)}), R"("Event":"DayChangeStart","TransitionTime":2.5})"},
	    {Make(ESimEventType::PartyRejoin, {3, 2}), R"("Event":"PartyRejoin","CharacterIndex":2,"Reason":3})"},
	    {Make(ESimEventType::OxenCountChanged, {uint32(-1), 4, 0x101}),
	     R"("Event":"OxenCountChanged","OldValue":-1,"NewValue":4,"bIsDeathRemove":true})"},
	    {Make(ESimEventType::ShowChangeTraitUIMessage, {5, 6, 1}),
	     R"("Event":"ShowChangeTraitUIMessage","CharacterIndex":1,"OldTrait":5,"NewTrait":6})"},
	    {Make(ESimEventType::TravelComplete, {}), R"("Event":"GameCallback","Type":17})"},
	    {Make(ESimEventType::SetUIState, {0x203, Bits(0.25f), 1}),
	     R"("Event":"SetUIState","Type":3,"Duration":0.25,"bEnabled":true})"},
	};
	for (const auto& Case : Cases)
	{
		Host->Lines.clear();
		Host->DispatchSimEvents(Case.Event);
		EXPECT_EQ(Host->Lines, std::string(R"({"kind":"blueprint",)") + Case.Line + "\n")
		    << SimEventTypeName(Case.Event.Code);
	}
	// The first stage's rows are raised only while an event runs.
	Host->Lines.clear();
	Host->DispatchSimEvents(Make(ESimEventType::OnQuestStarted, {4}));
	EXPECT_EQ(Host->Lines, "");
}

// Leaving an event ends its actor before the new state's camera and the state change reach the content; the first
// camera cuts, later ones blend.
TEST_F(FDispatch, LeavingAnEventEndsItsActorFirst)
{
	FActorHost& Core = NewRun<FActorHost>();
	ASSERT_FALSE(Events.Events.empty());
	FEventInstance& Instance = Core.GetSimulation().GetEventInstance();
	uint32 Scripted = 0;
	for (uint32 Index = 0; Index < Events.Events.size(); ++Index)
	{
		if (Events.Events[Index].VisualScriptName != 0)
		{
			Scripted = Index;
			break;
		}
	}
	ASSERT_NE(Events.Events[Scripted].VisualScriptName, 0u) << "a sample event names a visual script";
	Instance.EventIndex = Scripted;
	Core.DispatchSimEvents(FSimEvent(ESimEventType::EventStart));
	ASSERT_TRUE(Core.HasEventActor());
	EXPECT_TRUE(Core.IsEventPaused()) << "the actor's EventStart runs";
	EXPECT_EQ(Core.Paths.size(), 1u);
	Core.SetEventContinue();

	Core.StateCamera = FName("TravelCamera");
	Core.Lines.clear();
	Core.DispatchSimEvents(Make(ESimEventType::GameStateChange, {uint32(EGameState::Event), uint32(EGameState::Travelling)}));
	EXPECT_FALSE(Core.HasEventActor());
	EXPECT_EQ(Core.Lines, "actor destroyed\n"
	                      R"({"kind":"blueprint","Event":"SetCamera","Name":"TravelCamera","Easing":)" +
	                          std::to_string(Db->GlobalCameras.TravelLearpEasing) +
	                          R"(,"Duration":0,"EventWait":false})" "\n"
	                          R"({"kind":"blueprint","Event":"GameStateChange","OldState":9,"NewState":6})" "\n");
	EXPECT_TRUE(Core.bSaveRequested);

	Core.StateCamera = FName("TownCamera");
	Core.Lines.clear();
	Core.DispatchSimEvents(Make(ESimEventType::GameStateChange, {uint32(EGameState::Travelling), uint32(EGameState::LocationPre)}));
	EXPECT_NE(Core.Lines.find("\"Duration\":" + [&] {
		std::string Text;
		AppendJsonNumber(Text, Db->GlobalCameras.TravelLerpTime);
		return Text;
	}()), std::string::npos) << Core.Lines;

	// An actor without the function does not hold the game.
	Core.bHasFunctions = false;
	Core.DispatchSimEvents(FSimEvent(ESimEventType::EventStart));
	EXPECT_FALSE(Core.IsEventPaused());
}

// Node-queued events enter the recent list, newest first, three at most; others do not.
TEST_F(FDispatch, RecentEventsKeepTheLastThree)
{
	FEventInstance& Instance = Host->GetSimulation().GetEventInstance();
	const uint32 Ids[] = {11, 12, 13, 14, 15};
	for (const uint32 Id : Ids)
	{
		Instance.Request.EventId = Id;
		Instance.Request.QueuedByNode = Id == 15 ? 0 : 1;
		Host->DispatchSimEvents(FSimEvent(ESimEventType::EventStart));
	}
	const TArray<FGeneratedEventScript_ID>& Recent = Host->GetCurrentRunStats().RecentEvents;
	ASSERT_EQ(Recent.size(), 3u);
	EXPECT_EQ(Recent[0].GetIndex(), 14);
	EXPECT_EQ(Recent[1].GetIndex(), 13);
	EXPECT_EQ(Recent[2].GetIndex(), 12);
}

// Under a contract that picks routes at random the content is not asked, and the run's sequence does not move.
TEST_F(FDispatch, RandomRouteSelectionLeavesTheRunsGenerator)
{
	ToShop();
	Host->ShopCheckout();
	ASSERT_EQ(Host->GetGameState(), EGameState::Location);
	ASSERT_FALSE(Host->GetRouteOptions().empty());
	FActiveContractModifier Random;
	Random.Type = uint32(EContractModifierType::RandomRouteSelection);
	Run().ContractConfig.Modifiers.push_back(Random);
	const FSimRandom Before = Run().Random;
	Host->Lines.clear();
	Host->DispatchSimEvents(FSimEvent(ESimEventType::SelectRoute));
	EXPECT_EQ(Host->Lines.find("SelectRoute"), std::string::npos) << Host->Lines;
	EXPECT_EQ(Host->Lines.find("\"Type\":6"), std::string::npos) << Host->Lines;
	EXPECT_TRUE(Run().Random == Before);

	Run().ContractConfig.Modifiers.clear();
	Host->bAnswer = false;
	Host->DispatchSimEvents(FSimEvent(ESimEventType::SelectRoute));
	EXPECT_NE(Host->Lines.find(R"("Event":"GameCallback","Type":6)"), std::string::npos);
}

// A death counts once in the profile and, by dysentery, once more in its own count; a crossing records what changed
// until it fails, and stops recording when its event ends without failing.
TEST_F(FDispatch, DeathsAndCrossings)
{
	const uint32 Dysentery = uint32(Db->GlobalStatChangeTypes.Dysentery);
	Host->DispatchSimEvents(Make(ESimEventType::StatUpdate, {1, uint32(EStats::Health), 0, 30, 0, Dysentery}));
	Host->DispatchSimEvents(Make(ESimEventType::StatUpdate, {2, uint32(EStats::Health), 0, 10, 0, Dysentery + 1}));
	Host->DispatchSimEvents(Make(ESimEventType::StatUpdate, {2, uint32(EStats::Morale), 0, 10, 0, Dysentery}));
	EXPECT_EQ(Host->SavedProfile.DeathCount, 2u);
	EXPECT_EQ(Host->SavedProfile.DysenteryDeathCount, 1u);
	EXPECT_TRUE(Host->bLastLossWasDeath);
	EXPECT_EQ(Host->LastCharacterToDie, 2);

	Host->DispatchSimEvents(FSimEvent(ESimEventType::RiverFordBegin));
	Host->DispatchSimEvents(Make(ESimEventType::InventoryUpdate, {3, uint32(-2)}));
	Host->DispatchSimEvents(Make(ESimEventType::InventoryUpdate, {3, uint32(-1)}));
	Host->DispatchSimEvents(Make(ESimEventType::StatUpdate, {0, uint32(EStats::Stamina), 0, 50, 40, 0}));
	Host->Lines.clear();
	Host->DispatchSimEvents(FSimEvent(ESimEventType::OnRiverCrossFailed));
	EXPECT_NE(Host->Lines.find(R"("Items":[[3,-3]])"), std::string::npos) << Host->Lines;
	EXPECT_EQ(Host->RiverCrossingChanges.Changes.StatUpdates.size(), 1u);

	// The next crossing succeeds: no failure comes, and the event's end stops the record.
	Host->DispatchSimEvents(FSimEvent(ESimEventType::RiverCaulkBegin));
	EXPECT_TRUE(Host->bRiverCrossingActive);
	Host->DispatchSimEvents(Make(ESimEventType::GameStateChange, {uint32(EGameState::Event), uint32(EGameState::Location)}));
	EXPECT_FALSE(Host->bRiverCrossingActive);
	Host->DispatchSimEvents(Make(ESimEventType::InventoryUpdate, {3, 5}));
	EXPECT_TRUE(Host->RiverCrossingChanges.Changes.Items.empty());
}

// Profile totals, scores and achievement timers move with their codes.
TEST_F(FDispatch, RecordsFollowTheirCodes)
{
	Host->DispatchSimEvents(Make(ESimEventType::AddXP, {25}));
	Host->DispatchSimEvents(Make(ESimEventType::FoodConsumed, {7}));
	Host->DispatchSimEvents(Make(ESimEventType::MoneySpent, {9}));
	Host->DispatchSimEvents(Make(ESimEventType::SetScenarioScore, {120}));
	Host->DispatchSimEvents(Make(ESimEventType::RouteChallengeAttempted, {}));
	Host->DispatchSimEvents(Make(ESimEventType::RouteChallengesRewarded, {2}));
	Host->DispatchSimEvents(Make(ESimEventType::HuntingRunStats, {30, 2}));
	EXPECT_EQ(Host->SavedProfile.XP, 25u);
	EXPECT_EQ(Host->SavedProfile.FoodConsumed, 7u);
	EXPECT_EQ(Host->SavedProfile.MoneySpent, 9u);
	EXPECT_EQ(Host->SavedProfile.RouteChallengesCompleted, 2u);
	EXPECT_EQ(Host->Visuals.ScenarioScore, 120);
	EXPECT_EQ(Host->Visuals.CurrentLeg.RouteChallengesAttempted, 1);
	EXPECT_EQ(Host->Visuals.CurrentLeg.RouteChallengesComplete, 2);
	EXPECT_EQ(Host->GetCurrentRunStats().HuntingStats.FoodCollected, 30);
	EXPECT_NE(Host->Lines.find(R"("Event":"AddXP","AddAmount":25,"NewTotal":25)"), std::string::npos);

	Host->AchievementSaveHoldOff = 10.0f;
	Host->DispatchSimEvents(Make(ESimEventType::GuidebookAchievementCompleted, {4}));
	EXPECT_EQ(Host->AchievementSaveHoldOff, 0.0f);
	EXPECT_EQ(Host->AchievementSaveDelay, 0.5f);
}

// The event actor comes from the classes registered under the script names the event data gives; a name nobody
// registered, or a class that makes no actor, leaves the event without one, says so, and holds nothing.
TEST_F(FDispatch, EventActorsComeFromTheRegisteredClasses)
{
	uint32 Scripted = 0;
	while (Scripted < Events.Events.size() && Events.Events[Scripted].VisualScriptName == 0)
	{
		++Scripted;
	}
	ASSERT_LT(Scripted, Events.Events.size()) << "a sample event names a visual script";
	const FString Script(Events.Strings[Events.Events[Scripted].VisualScriptName]);
	const FString Upper = Script.ToUpper();
	std::string Log;
	// The last core, and its actor, outlive the log.
	struct FLogGuard
	{
		std::shared_ptr<bool> bAlive = std::make_shared<bool>(true);
		~FLogGuard() { *bAlive = false; }
	} Guard;
	auto Maker = [&] {
		auto Actor = std::make_unique<FTestActor>();
		Actor->Log = &Log;
		Actor->bLogAlive = Guard.bAlive;
		return Actor;
	};
	const struct
	{
		const char* Name;
		FString Registered;
		bool bMakesActor;
		bool bActor;
		const char* Warning;
	} Cases[] = {
	    {"registered", Script, true, true, nullptr},
	    {"letter case aside", Upper, true, true, nullptr},
	    {"another script", "Camp/Unused", true, false, "is not known"},
	    {"a class that makes no actor", Script, false, false, "spawned no actor"},
	};
	for (const auto& Case : Cases)
	{
		FScriptedHost& Core = NewRun();
		FEventActorClasses& Classes = Core.GetEventActorClasses();
		ASSERT_TRUE(Classes.Register(Case.Registered, [&, Case]() -> std::unique_ptr<IWGEventActor> {
			if (!Case.bMakesActor)
			{
				return nullptr;
			}
			return Maker();
		}));
		Core.GetSimulation().GetEventInstance().EventIndex = Scripted;
		Log.clear();
		FScopedLogCapture Capture;
		Core.DispatchSimEvents(FSimEvent(ESimEventType::EventStart));
		EXPECT_EQ(Core.HasEventActor(), Case.bActor) << Case.Name;
		EXPECT_EQ(Core.IsEventPaused(), Case.bActor) << Case.Name << ": only an actor's EventStart holds the event";
		EXPECT_EQ(Log, Case.bActor ? "actor EventStart\n" : "") << Case.Name;
		const TArray<std::string> Warnings = Capture.Warnings();
		if (Case.Warning)
		{
			ASSERT_EQ(Warnings.size(), 1u) << Case.Name;
			EXPECT_NE(Warnings[0].find(Case.Warning), std::string::npos) << Warnings[0];
			EXPECT_NE(Warnings[0].find(MakeEventScriptAssetPath(*Script).ToStdString()), std::string::npos)
			    << Warnings[0];
		}
		else
		{
			EXPECT_TRUE(Warnings.empty()) << Case.Name;
		}
	}
}

// A class is registered once under its name; empty names and empty makers are refused, and a removed class is gone.
TEST(FEventActorClassesRegistry, RegisterOnceAndRefuseWhatCannotSpawn)
{
	FScopedLogCapture Quiet;
	FEventActorClasses Classes;
	struct FActor : IWGEventActor
	{
		bool CallFunction(const FString&) override { return true; }
	};
	const auto Make = [] { return std::make_unique<FActor>(); };
	EXPECT_TRUE(Classes.Register("River/Ford", Make));
	EXPECT_FALSE(Classes.Register("River/Ford", Make)) << "the first stays";
	EXPECT_FALSE(Classes.Register("river/ford", Make)) << "the same path to the engine";
	EXPECT_FALSE(Classes.Register("", Make));
	EXPECT_FALSE(Classes.Register("Camp", {}));
	EXPECT_TRUE(Classes.IsRegistered("/Game/Blueprints/Events/River/Ford.Ford_C"));
	EXPECT_FALSE(Classes.IsRegistered("/Game/Blueprints/Events/Camp.Camp_C"));
	EXPECT_EQ(Quiet.Warnings().size(), 4u);
	EXPECT_TRUE(Classes.Unregister("River/Ford"));
	EXPECT_FALSE(Classes.Unregister("River/Ford"));
	EXPECT_EQ(Classes.Spawn("/Game/Blueprints/Events/River/Ford.Ford_C"), nullptr);
}

// A node's event is read from the instance whose node raised it: a nested run's while it runs (its node may be of
// the same type as the main event's, with other values), the main event's again once the nested run is over.
TEST(FNestedDispatch, NodeCodesReadTheInstanceThatRaisedThem)
{
	using namespace EventFlowTest;
	FFlowWorld W;
	FSetPartyHUDVisibilityNode MainHud;
	MainHud.Enabled = 1;
	FSetPartyHUDVisibilityNode NestedHud;
	NestedHud.Reset = 1;
	FSpawnDroppedItemVisualNode Drop;
	Drop.Item = 6;
	const uint32 Dropped = W.Node(EEventNodeType::SpawnDroppedItemVisual, Drop);
	const uint32 NestedStart = W.Node(EEventNodeType::SetPartyHUDVisibility, NestedHud, Dropped);
	const uint32 MainStart = W.Node(EEventNodeType::SetPartyHUDVisibility, MainHud);
	W.Event(1, MainStart);
	W.Event(2, NestedStart);
	W.Queue(1);

	std::vector<std::string> Lines;
	TRecordingGameModeHost<FWGGameModeCore> Core(FPlatformRandom(3));
	Core.Write = [&](const std::string& Line) {
		if (Line.find("SetPartyHUDVisibility") != std::string::npos ||
		    Line.find("SpawnDroppedItemVisual") != std::string::npos)
		{
			Lines.push_back(Line);
		}
	};
	Core.AttachSimulation(std::move(W.Sim));
	FSimulation& Sim = Core.GetSimulation();
	bool bNestedRan = false;
	// As a rule that starts an event from inside a node would: the main event stands at its own HUD node meanwhile.
	Sim.SetNodeObserver([&](uint32 Node) {
		if (Node == MainStart && !bNestedRan)
		{
			bNestedRan = true;
			EXPECT_TRUE(Sim.RunNestedEvent({2, uint32(EEventTriggerType::Talk), 0, 0, 0, 0}));
		}
	});
	for (uint32 Update = 0; Update < 4 && Lines.size() < 3; ++Update)
	{
		Sim.Update(0);
	}
	ASSERT_TRUE(bNestedRan);
	EXPECT_EQ(Lines, (std::vector<std::string>{
	                     R"({"kind":"blueprint","Event":"SetPartyHUDVisibility","bEnabled":false,"bReset":true})",
	                     R"({"kind":"blueprint","Event":"SpawnDroppedItemVisual","ItemType":6,"Position":""})",
	                     R"({"kind":"blueprint","Event":"SetPartyHUDVisibility","bEnabled":true,"bReset":false})",
	                 }));
}
