#include "GameModeTestWorld.h"

#include "GameDB/GameDB.h"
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
