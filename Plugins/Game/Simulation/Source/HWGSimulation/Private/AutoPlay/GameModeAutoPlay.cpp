/*
 * Connects the auto player to a real game mode core: questions are answered from the run state,
 * simulation and database, and inputs are passed on as the core's own calls. IsSimEnabled is the
 * gate, because many of the other methods fetch the simulation without asking whether there is
 * one. Level changes go out through the OnOpenLevel callback, so the owner decides what they mean.
 * InstallTestNodeObserver feeds the other direction, writing the nodes the simulation enters into
 * the test queue.
 */
#include "AutoPlay/GameModeAutoPlay.h"

#include "Analytics/JourneyAnalytics.h"
#include "AutoPlay/EventTestQueue.h"
#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameMode/GameModeCore.h"
#include "Minigames/FishingMinigame.h"
#include "Minigames/HuntingMinigame.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/Simulation.h"

#include <algorithm>

namespace
{
// Gives null without a database, for node 0 and for a number past the table. The pointer refers
// into the database and is not owned.
const FEventNode* FindNode(const FSimulation& Sim, uint32 Node)
{
	const FEventDatabase* Events = Sim.GetEventDatabase();
	return Events != nullptr && Node != 0 && Node < Events->Nodes.size() ? &Events->Nodes[Node] : nullptr;
}
} // namespace

bool FGameModeAutoPlayGame::IsSimEnabled() const
{
	// HasSimulation is asked first, so a core without one answers false.
	return Core.HasSimulation() && Core.IsSimEnabled();
}

EGameState FGameModeAutoPlayGame::GetGameState() const
{
	return Core.GetGameState();
}

// Copies the instance's values, so the view does not follow later changes. NodeType keeps its
// default when the current node cannot be found.
FAutoPlayEventView FGameModeAutoPlayGame::GetEventView() const
{
	FSimulation& Sim = Core.GetSimulation();
	const FEventInstance& Instance = Sim.GetEventInstance();
	FAutoPlayEventView View;
	View.EventIndex = int32(Instance.EventIndex);
	View.CurrentNode = Instance.CurrentNode;
	View.InstanceState = uint32(Instance.State);
	if (const FEventNode* Node = FindNode(Sim, Instance.CurrentNode))
	{
		View.NodeType = Node->Type;
	}
	return View;
}

bool FGameModeAutoPlayGame::IsEventPaused() const
{
	return Core.IsEventPaused();
}

int32 FGameModeAutoPlayGame::GetPartySize() const
{
	return int32(Core.GetRunState().Characters.size());
}

bool FGameModeAutoPlayGame::HasNoWagon() const
{
	// No wagon is marked by the database's null id for wagons, not by a fixed number.
	return Core.GetRunState().Wagon == uint32(Core.GetGameDB().GlobalNulls.Wagon);
}

int32 FGameModeAutoPlayGame::GetHuntingAmmoCount() const
{
	return Core.GetSimulation().GetHuntingAmmoCount(uint32(EItemTypes::Ammo));
}

int32 FGameModeAutoPlayGame::GetFishingBaitCount() const
{
	// The simulation's count takes the item type as argument, so the ammo call serves for bait as
	// well.
	return Core.GetSimulation().GetHuntingAmmoCount(uint32(EItemTypes::Bait));
}

TArray<FShopWagonData> FGameModeAutoPlayGame::GetShopWagons() const
{
	return Core.GetShopWagons();
}

// True when the run stands at its route's start location and has no waypoint segment yet. A
// segment from 0 to 0 counts as none, one from 0 to 40 does not. A route outside the table gives
// false.
bool FGameModeAutoPlayGame::IsAtRouteStart() const
{
	const FSimRunState& Run = Core.GetRunState();
	const GameDB& Db = Core.GetGameDB();
	return Run.RoutePath < Db.Routes.size() && uint32(Db.Routes[Run.RoutePath].Start) == Run.Location &&
	       Run.WaypointData.SegmentStart >= Run.WaypointData.SegmentEnd;
}

TArray<FRoute_ID> FGameModeAutoPlayGame::GetRouteOptions() const
{
	return Core.GetRouteOptions();
}

TArray<FWaypointConnection_ID> FGameModeAutoPlayGame::GetWaypointOptions() const
{
	return Core.GetWaypointOptions();
}

// Empty unless the current node is a menu. The player takes an empty menu without a fail state as
// a dead end and asks for the return level.
FAutoPlayMenu FGameModeAutoPlayGame::GetEventMenuOptions() const
{
	FSimulation& Sim = Core.GetSimulation();
	FAutoPlayMenu Menu;
	const FEventNode* Node = FindNode(Sim, Sim.GetEventInstance().CurrentNode);
	// The type has to be checked before Get reads the node as a menu.
	if (Node == nullptr || Node->GetType() != EEventNodeType::MenuSelect)
	{
		return Menu;
	}
	Menu.bAllowFailState = Node->Get<FMenuSelectNode>().AllowFailState != 0;
	// Indexes are passed on as they are, negative ones included; the player sorts those out.
	for (const FEventMenuChoice& Choice : Core.GetEventMenuOptions().MenuIndexOptions)
	{
		Menu.Options.push_back({Choice.Index, Choice.Text.Text.ToString(), Choice.TimerDuration});
	}
	return Menu;
}

// Lists the quest's events that the simulation would allow right now, in the quest's own order,
// which matters because ContinueQuest plays the first and queues the rest. A quest missing from
// the run gives an empty list, which ends the test.
TArray<uint32> FGameModeAutoPlayGame::GetAvailableQuestEvents(uint32 Quest) const
{
	TArray<uint32> Available;
	const FSimRunState& Run = Core.GetRunState();
	const auto Found = std::find_if(Run.Quests.begin(), Run.Quests.end(),
	                                [&](const FQuestState& State) { return State.Quest == Quest; });
	if (Found == Run.Quests.end())
	{
		return Available;
	}
	for (const uint32 Event : Found->Events)
	{
		if (Core.GetSimulation().IsEventAvailable({Event, uint32(EEventTriggerType::Quest), 0, 0, 0, 0}))
		{
			Available.push_back(Event);
		}
	}
	return Available;
}

bool FGameModeAutoPlayGame::IsModelMoving() const
{
	// Negative progress stands for no movement, so 0 already counts as moving.
	return Core.EventModelTravelProgress >= 0.0f;
}

bool FGameModeAutoPlayGame::IsWaitingForSpeechBubbles() const
{
	return Core.GetRunState().bWaitingForSpeechBubbles;
}

void FGameModeAutoPlayGame::CheatSetQuestDebugEventEnable(bool bEnabled)
{
	Core.CheatSetQuestDebugEventEnable(bEnabled);
}

// If nothing is drawn the party stays as it is, and the player asks again on a later step.
void FGameModeAutoPlayGame::AddFirstRandomCharacter()
{
	const TArray<FCharacterData> Drawn = Core.GetRandomCharacters(1);
	if (!Drawn.empty())
	{
		Core.AddCharacter(Drawn[0]);
	}
}

void FGameModeAutoPlayGame::CharacterSetupComplete()
{
	Core.CharacterSetupComplete();
}

void FGameModeAutoPlayGame::ShopSetWagon(FWagon_ID Wagon)
{
	Core.ShopSetWagon(Wagon);
}

// Success is read from the state: a checkout that went through has left the shop, a refused one is
// still in it.
bool FGameModeAutoPlayGame::ShopCheckout()
{
	Core.ShopCheckout();
	return Core.GetGameState() != EGameState::Shop;
}

void FGameModeAutoPlayGame::ShopCancel()
{
	Core.ShopCancel();
}

void FGameModeAutoPlayGame::SetDepartLocation()
{
	Core.SetDepartLocation();
}

void FGameModeAutoPlayGame::SetRoute(FRoute_ID Route)
{
	Core.SetRoute(Route);
}

void FGameModeAutoPlayGame::SetWaypoint(FWaypointConnection_ID Waypoint)
{
	Core.SetWaypoint(Waypoint);
}

void FGameModeAutoPlayGame::SetEventContinue()
{
	Core.SetEventContinue();
}

void FGameModeAutoPlayGame::SetMenuOption(int32 Index)
{
	Core.SetMenuOption(Index);
}

void FGameModeAutoPlayGame::NotifyMenuTimedOut()
{
	Core.NotifyMenuTimedOut();
}

void FGameModeAutoPlayGame::QueueEvent(uint32 Event)
{
	// The queue deals in plain row numbers, while the core wants the typed script id.
	Core.QueueEvent(FGeneratedEventScript_ID(int32(Event)));
}

// The leading colons pick the free function; without them the method would call itself endlessly.
void FGameModeAutoPlayGame::SendAutotestEvent(const FString& EventName, bool bValue)
{
	::SendAutotestEvent(EventName, bValue);
}

// Without a callback the request is dropped, and play goes on in the current level.
void FGameModeAutoPlayGame::OpenLevel(const FString& LevelName)
{
	if (OnOpenLevel)
	{
		OnOpenLevel(LevelName);
	}
}

// All three values are int32, so a swapped pair would compile; the named fields tie each to its
// meaning.
void FGameModeAutoPlayGame::FishingMinigameFinished(int32 Meat, int32 Score, int32 BaitUsed)
{
	Core.FishingMinigameFinished(FWGFishingMinigameResults{.MeatGained = Meat, .Score = Score, .BaitUsed = BaitUsed});
}

void FGameModeAutoPlayGame::HuntingMinigameFinished(int32 Meat, int32 Pelts, int32 ShotsFired, int32 ShotsHit,
                                                    int32 Score)
{
	// The game mode's finish call, as the hunt's actor makes it: the contract's meat and pelt scales apply.
	Core.HuntingMinigameFinished(FWGHuntingMinigameResults{
	    .MeatGained = Meat, .PeltsGained = Pelts, .ShotsFired = ShotsFired, .ShotsHit = ShotsHit, .Score = Score});
}

void FGameModeAutoPlayGame::EndRaft(int32 CollisionCount, int32 Score)
{
	Core.EndRaft(CollisionCount, Score);
}

void FGameModeAutoPlayGame::EndRepairWagonRequest()
{
	Core.EndRepairWagonRequest();
}

// With 200 scripts the entries for events are 0 to 199, and 200 is the one chosen here.
void FGameModeAutoPlayGame::ContinueJourney()
{
	// The menu's last entry, one past the event scripts, queues no event.
	Core.SetMenuOption(int32(Core.GetGameDB().GeneratedEventScripts.size()));
}

void FGameModeAutoPlayGame::SetEventModelTravelProgress(float CompleteAmount)
{
	Core.SetEventModelTravelProgress(CompleteAmount);
}

void FGameModeAutoPlayGame::NotifySpeechBubblesFinished()
{
	Core.NotifySpeechBubblesFinished();
}

// Records each entered node under its event's id while a test runs. The queue is captured by
// reference and the core by pointer, so both must live as long as the observer can be called.
void FGameModeAutoPlayGame::InstallTestNodeObserver(FEventTestQueue& TestQueue)
{
	// Captured in place of this, so the observer does not depend on the adapter's lifetime.
	FWGGameModeCore* Owner = &Core;
	Core.GetSimulation().SetNodeObserver([Owner, &TestQueue](uint32 Node) {
		// Nodes entered after the test has ended are not credited to it.
		if (!TestQueue.bTestRunning || !Owner->HasSimulation())
		{
			return;
		}
		FSimulation& Sim = Owner->GetSimulation();
		const uint32 Index = Sim.GetEventInstance().EventIndex;
		if (const FEventDatabase* Events = Sim.GetEventDatabase(); Events != nullptr && Index < Events->Events.size())
		{
			// Keyed by id and not by index, to match the keys AddEventTest makes. An event reached
			// without being queued gets a new key here and so appears in the report too.
			TestQueue.VisitedNodes[Events->Events[Index].Id].insert(Node);
		}
	});
}
