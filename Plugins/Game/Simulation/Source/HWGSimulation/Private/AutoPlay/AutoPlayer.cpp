/*
 * Plays the game without a human: it reads the game's state through IAutoPlayGame and gives the
 * inputs that move a run on. Tick is the entry; once the wait is over it hands on to ActByState
 * for the game state, ActInEvent for an event node waiting for content and, when headless,
 * AnswerHeadless for minigames and presentation. While a queued test is running, menu picks come
 * from PickByEnumeration instead of the random stream, and that method and ContinueQuest push the
 * untried branches onto the shared queue. The queue must be set and its test started before
 * BeginPlay, which reads the loop limit from it.
 */
#include "AutoPlay/AutoPlayer.h"

#include "AutoPlay/EventTestQueue.h"
#include "Events/EventNodeTypes.h"

#include <algorithm>

namespace
{
// Compared with the raw number GetEventView casts from the event instance's state, so it has to
// keep step with that enum.
constexpr uint32 InstanceWaitingForContent = 2;
}

FAutoPlayer::FAutoPlayer(IAutoPlayGame& InGame, uint32 InSeed, FAutoPlaySettings InSettings)
    : Game(InGame), Settings(InSettings), AutoPlayRandom(InSeed)
{
}

// Takes over just the wait time and route choice; bHeadless and, outside a test, MaxLoops stay as
// the constructor got them. A negative RandomSeed keeps the constructor's seed, while 0 is a real
// seed.
void FAutoPlayer::BeginPlay(const FAutoPlaySettings& InSettings, int32 RandomSeed)
{
	Settings.WaitTime = InSettings.WaitTime;
	Settings.RouteSelect = InSettings.RouteSelect;
	if (RandomSeed >= 0)
	{
		AutoPlayRandom.Seed(uint32(RandomSeed));
	}
	if (IsTestRunning())
	{
		Settings.MaxLoops = Queue->MaxEventLoopsBeforeFail;
	}
}

// Also the null check for Queue: PickByEnumeration and ContinueQuest dereference it unchecked
// because their callers ask here first.
bool FAutoPlayer::IsTestRunning() const
{
	return Queue != nullptr && Queue->bTestRunning;
}

void FAutoPlayer::Tick(float DeltaSeconds)
{
	if (!Game.IsSimEnabled())
	{
		return;
	}
	// Runs once, on the first tick with an enabled simulation, because the observer is attached to
	// the simulation itself.
	if (!bObserverChecked)
	{
		bObserverChecked = true;
		if (IsTestRunning())
		{
			Game.InstallTestNodeObserver(*Queue);
		}
	}
	Game.CheatSetQuestDebugEventEnable(false);

	Elapsed += DeltaSeconds;
	const EGameState State = Game.GetGameState();
	// A snapshot from before this tick's inputs. The event steps below work from it even after an
	// earlier step has moved the event on.
	const FAutoPlayEventView View = Game.GetEventView();
	bool bActByState = true;
	// Outside events an unchanged state means the last input did not leave it, so the same state
	// is acted on again after each wait.
	if (State == LastState && State != EGameState::Event)
	{
		if (Elapsed < Settings.WaitTime)
		{
			return;
		}
		Elapsed = 0.0f;
	}
	else if (State == LastState && View.CurrentNode == LastNode)
	{
		if (Elapsed < Settings.WaitTime)
		{
			return;
		}
		Elapsed = 0.0f;
		// Still at the same event node: the state was already handled when the node was entered,
		// so just the event steps below repeat.
		bActByState = false;
	}
	else
	{
		// The event has just ended. This must be seen before LastState is overwritten below, or
		// the quest chain would not be continued.
		if (LastState == EGameState::Event && State != EGameState::Event && IsTestRunning())
		{
			ContinueQuest();
		}
		Elapsed = 0.0f;
		LastState = State;
		LastNode = View.CurrentNode;
		// A change restarts the clock. With a wait of 1.0 and ticks of 0.25 the player acts on the
		// fourth tick after the change; with a wait of 0 it acts in this same tick.
		if (Settings.WaitTime > 0.0f)
		{
			return;
		}
	}

	if (bActByState)
	{
		ActByState(State);
	}
	if (Game.IsEventPaused())
	{
		Game.SetEventContinue();
		++ActionCount;
	}
	if (LastState == EGameState::Event && View.InstanceState == InstanceWaitingForContent && View.CurrentNode != 0)
	{
		ActInEvent(View);
	}
	if (Settings.bHeadless && LastState == EGameState::Event)
	{
		AnswerHeadless(View);
	}
}

// One step per call: a state that needs several inputs, such as filling the party, is finished
// over repeated ticks.
void FAutoPlayer::ActByState(EGameState State)
{
	switch (State)
	{
	case EGameState::SetupCharacter:
		// Characters are added one per call until the party has four; the call after that
		// completes the setup.
		if (Game.GetPartySize() > 3)
		{
			Game.CharacterSetupComplete();
		}
		else
		{
			Game.AddFirstRandomCharacter();
		}
		++ActionCount;
		break;
	case EGameState::Shop:
	{
		const TArray<FShopWagonData> Wagons = Game.GetShopWagons();
		// A wagon chosen earlier is kept, so the random draw is spent just while the run has none.
		if (Game.HasNoWagon() && !Wagons.empty())
		{
			const int32 Pick = AutoPlayRandom.RandomRange(0, int32(Wagons.size()) - 1);
			Game.ShopSetWagon(Wagons[size_t(Pick)].Item);
		}
		++ActionCount;
		// With a human-visible game a refused checkout is simply tried again after the next wait;
		// the fallback below is for headless runs.
		if (Game.ShopCheckout() || !Settings.bHeadless)
		{
			break;
		}
		// Headless: the drawn wagon was not affordable. The cheapest offered one is the best chance; when even that
		// is refused, the shop is left without buying.
		if (!Wagons.empty())
		{
			const auto Cheapest = std::min_element(Wagons.begin(), Wagons.end(),
			                                       [](const FShopWagonData& A, const FShopWagonData& B) {
				                                       return A.Cost < B.Cost;
			                                       });
			Game.ShopSetWagon(Cheapest->Item);
			if (Game.ShopCheckout())
			{
				break;
			}
		}
		Game.ShopCancel();
		break;
	}
	case EGameState::Location:
		Game.SetDepartLocation();
		++ActionCount;
		break;
	case EGameState::LocationPost:
		AutoPlayChooseRoute();
		break;
	case EGameState::Waypoint:
		ChooseFirstWaypoint();
		break;
	default:
		break;
	}
}

void FAutoPlayer::ActInEvent(const FAutoPlayEventView& View)
{
	switch (EEventNodeType(View.NodeType))
	{
	case EEventNodeType::MenuSelect:
		AutoPlayPickOption(View.CurrentNode);
		break;
	case EEventNodeType::SelectRoute:
		AutoPlayChooseRoute();
		break;
	case EEventNodeType::SelectWaypoint:
		ChooseFirstWaypoint();
		break;
	case EEventNodeType::HuntingMinigame:
	case EEventNodeType::RaftBegin:
		// Repeated while the node keeps waiting, since one call ends just the phase a minigame is
		// in at that moment.
		Game.EndMinigamePhases(View.NodeType);
		break;
	default:
		break;
	}
}

// Stands in for the actors and widgets that a headless run lacks. Several answers can be given in
// one call, yet ActionCount rises by one at most.
bool FAutoPlayer::AnswerHeadless(const FAutoPlayEventView& View)
{
	using B = FHeadlessMinigameBounds;
	bool bAnswered = false;
	if (Game.IsModelMoving())
	{
		Game.SetEventModelTravelProgress(1.0f);
		bAnswered = true;
	}
	if (Game.IsWaitingForSpeechBubbles())
	{
		Game.NotifySpeechBubblesFinished();
		bAnswered = true;
	}
	if (View.InstanceState == InstanceWaitingForContent && View.CurrentNode != 0)
	{
		switch (EEventNodeType(View.NodeType))
		{
		case EEventNodeType::FishingMinigame:
		{
			// A negative or oversized count is clamped before the draw. Each draw gets its own
			// local because C++ leaves the order of call arguments open, and swapped draws would
			// change the run for a given seed.
			const int32 Bait = AutoPlayRandom.RandomRange(0, std::clamp(Game.GetFishingBaitCount(), 0, B::FishingBait));
			const int32 Meat = Bait > 0 ? AutoPlayRandom.RandomRange(0, B::FishingMeat) : 0;
			const int32 Score = AutoPlayRandom.RandomRange(0, B::FishingScore);
			Game.FishingMinigameFinished(Meat, Score, Bait);
			bAnswered = true;
			break;
		}
		case EEventNodeType::HuntingMinigame:
		{
			const int32 Fired = AutoPlayRandom.RandomRange(0, std::clamp(Game.GetHuntingAmmoCount(), 0, B::HuntingShots));
			// Results stay consistent with each other: with 3 shots fired, hits fall in 0 to 3,
			// pelts do not exceed hits, and no hit means neither meat nor pelts.
			const int32 Hit = AutoPlayRandom.RandomRange(0, Fired);
			const int32 Meat = Hit > 0 ? AutoPlayRandom.RandomRange(0, B::HuntingMeat) : 0;
			const int32 Pelts = Hit > 0 ? AutoPlayRandom.RandomRange(0, std::min(Hit, B::HuntingPelts)) : 0;
			Game.HuntingMinigameFinished(Meat, Pelts, Fired, Hit, AutoPlayRandom.RandomRange(0, B::HuntingScore));
			bAnswered = true;
			break;
		}
		case EEventNodeType::RaftBegin:
		{
			const int32 Collisions = AutoPlayRandom.RandomRange(0, B::RaftCollisions);
			Game.EndRaft(Collisions, AutoPlayRandom.RandomRange(0, B::RaftScore));
			bAnswered = true;
			break;
		}
		case EEventNodeType::RepairWagonUser:
			Game.EndRepairWagonRequest();
			bAnswered = true;
			break;
		case EEventNodeType::DebugQuestEventSelectMenu:
			Game.ContinueJourney();
			bAnswered = true;
			break;
		default:
			break;
		}
	}
	if (bAnswered)
	{
		++ActionCount;
	}
	return bAnswered;
}

void FAutoPlayer::ChooseFirstWaypoint()
{
	const TArray<FWaypointConnection_ID> Options = Game.GetWaypointOptions();
	if (!Options.empty())
	{
		Game.SetWaypoint(Options[0]);
		++ActionCount;
	}
}

// At a route's start the waypoint is chosen before any route. With no options nothing is sent and
// ActionCount stays put, which a caller can read as no progress.
void FAutoPlayer::AutoPlayChooseRoute()
{
	if (Game.IsAtRouteStart())
	{
		ChooseFirstWaypoint();
		return;
	}
	const TArray<FRoute_ID> Options = Game.GetRouteOptions();
	const int32 Count = int32(Options.size());
	if (Count == 0)
	{
		return;
	}
	// A negative RouteSelect draws at random; a fixed one is capped to the last route, so 5 with
	// three options takes index 2.
	const int32 Pick = Settings.RouteSelect < 0 ? AutoPlayRandom.RandomRange(0, Count - 1)
	                                            : std::min(Settings.RouteSelect, Count - 1);
	Game.SetRoute(Options[size_t(Pick)]);
	++ActionCount;
}

// Gathers the selectable options, adds the timeout as a pick of its own where it can happen, then
// chooses by enumeration in a test and at random otherwise. A single pick is taken directly, using
// up neither a draw nor a recorded choice.
void FAutoPlayer::AutoPlayPickOption(uint32 CurrentNode)
{
	const FAutoPlayMenu Menu = Game.GetEventMenuOptions();
	TArray<int32> Picks;
	bool bEveryTimed = true;
	for (const FAutoPlayMenuOption& Option : Menu.Options)
	{
		if (Option.Index >= 0)
		{
			Picks.push_back(Option.Index);
			bEveryTimed = bEveryTimed && Option.TimerDuration > 0.0f;
		}
	}
	// One untimed option is enough to rule the timeout out. With no selectable option bEveryTimed
	// is still true, so a menu that allows failing gets the timeout as its sole pick.
	if (Menu.bAllowFailState && bEveryTimed)
	{
		Picks.push_back(-1); // "<Time Out>"
	}
	const int32 Count = int32(Picks.size());
	int32 Position = 0;
	if (Count == 0)
	{
		if (Queue != nullptr && !Queue->ReturnLevelName.IsEmpty())
		{
			Game.OpenLevel(Queue->ReturnLevelName);
		}
		return;
	}
	if (Count >= 2 && IsTestRunning())
	{
		Position = PickByEnumeration(CurrentNode, Count);
	}
	else if (Count >= 2)
	{
		Game.SendAutotestEvent("AutolayOptionPicked", true);
		Position = AutoPlayRandom.RandomRange(0, Count - 1);
	}
	const int32 Index = Picks[size_t(std::clamp(Position, 0, Count - 1))];
	if (Index == -1)
	{
		Game.NotifyMenuTimedOut();
	}
	else
	{
		Game.SetMenuOption(Index);
	}
	++ActionCount;
}

// Walks the tree of menu picks depth first. Picks already in CurrentTest.Choices are replayed; at
// the first menu beyond them a new pick is appended, and on a first visit the siblings are queued
// as tests of their own.
int32 FAutoPlayer::PickByEnumeration(uint32 CurrentNode, int32 OptionCount)
{
	TArray<int32>& Choices = Queue->CurrentTest.Choices;
	// The cursor has passed the last recorded pick, so this menu has not been decided yet in this
	// test.
	if (Queue->ChoiceCursor == int32(Choices.size()))
	{
		const auto Found = NodeVisits.find(CurrentNode);
		const int32 Visits = Found == NodeVisits.end() ? 0 : Found->second;
		if (Visits > 0)
		{
			// Revisits cycle through the options instead of branching, or a looping event would
			// queue tests without end. With 3 options and MaxLoops 2, ten earlier visits give
			// round 3 and the return level is opened.
			const int32 Round = (Visits - 1) / OptionCount;
			if (Settings.MaxLoops < Round && !Queue->ReturnLevelName.IsEmpty())
			{
				Game.OpenLevel(Queue->ReturnLevelName);
			}
			Choices.push_back((Visits - 1) % OptionCount);
		}
		else
		{
			Choices.push_back(OptionCount - 1);
			// Three options queue copies ending in 2 and then 1, while this test goes on with 0.
			// The queue is taken from the back, so 1 runs before 2.
			for (int32 Branch = OptionCount - 1; Branch >= 1; --Branch)
			{
				Choices.back() = Branch;
				Queue->TestItems.push_back(Queue->CurrentTest);
			}
			Choices.back() = 0;
		}
	}
	// Counted for replayed picks too, so that a branch sees the same visit numbers as the test it
	// was copied from.
	++NodeVisits[CurrentNode];
	// A recorded pick past this menu's options (the content changed under a replay) takes the last option.
	const int32 Pick = Choices[size_t(Queue->ChoiceCursor)];
	++Queue->ChoiceCursor;
	return Pick;
}

// Chains the quest's next event after one has ended. The first available event extends this test;
// the others become queued copies that carry the same picks so far. With no event left the test is
// over.
void FAutoPlayer::ContinueQuest()
{
	FEventTestItem& Test = Queue->CurrentTest;
	const TArray<uint32> Available = Game.GetAvailableQuestEvents(Test.Quest);
	if (Available.empty())
	{
		if (!Queue->ReturnLevelName.IsEmpty())
		{
			Game.OpenLevel(Queue->ReturnLevelName);
		}
		Queue->bTestRunning = false;
		return;
	}
	const uint32 First = Available[0];
	Test.Events.push_back(First);
	for (size_t Other = 1; Other < Available.size(); ++Other)
	{
		// An event already in the chain gets no branch, which keeps repeating quest events from
		// multiplying tests.
		if (std::find(Test.Events.begin(), Test.Events.end(), Available[Other]) != Test.Events.end())
		{
			continue;
		}
		FEventTestItem Branch = Test;
		// Replaces the event just appended: from chain 5 with 7 and 8 available, this test becomes
		// 5, 7 and the copy 5, 8.
		Branch.Events.back() = Available[Other];
		Queue->TestItems.push_back(std::move(Branch));
	}
	Game.QueueEvent(First);
	++ActionCount;
}
