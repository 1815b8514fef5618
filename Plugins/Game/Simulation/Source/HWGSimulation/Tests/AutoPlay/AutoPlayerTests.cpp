#include "AutoPlay/AutoPlayer.h"
#include "AutoPlay/EventTestQueue.h"
#include "Events/EventNodeTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A game whose reads the test sets and whose calls are written down as text, in order.
class FFakeGame : public IAutoPlayGame
{
public:
	std::vector<std::string> Calls;
	bool bSimEnabled = true;
	EGameState State = EGameState::Init;
	FAutoPlayEventView View;
	bool bPaused = false;
	int32 Party = 0;
	bool bNoWagon = true;
	TArray<FShopWagonData> Wagons;
	int32 Money = 0; // a checkout closes the shop when the chosen wagon costs no more
	int32 ChosenCost = 0;
	bool bRouteStart = false;
	TArray<FRoute_ID> Routes;
	TArray<FWaypointConnection_ID> Waypoints;
	FAutoPlayMenu Menu;
	TArray<uint32> QuestEvents;
	bool bModelMoving = false;
	bool bSpeech = false;
	int32 Ammo = 100;
	int32 Bait = 100;

	bool Called(const std::string& Call) const { return std::find(Calls.begin(), Calls.end(), Call) != Calls.end(); }
	size_t Count(const std::string& Call) const { return size_t(std::count(Calls.begin(), Calls.end(), Call)); }

	bool IsSimEnabled() const override { return bSimEnabled; }
	EGameState GetGameState() const override { return State; }
	FAutoPlayEventView GetEventView() const override { return View; }
	bool IsEventPaused() const override { return bPaused; }
	int32 GetPartySize() const override { return Party; }
	bool HasNoWagon() const override { return bNoWagon; }
	TArray<FShopWagonData> GetShopWagons() const override { return Wagons; }
	bool IsAtRouteStart() const override { return bRouteStart; }
	TArray<FRoute_ID> GetRouteOptions() const override { return Routes; }
	TArray<FWaypointConnection_ID> GetWaypointOptions() const override { return Waypoints; }
	FAutoPlayMenu GetEventMenuOptions() const override { return Menu; }
	TArray<uint32> GetAvailableQuestEvents(uint32) const override { return QuestEvents; }
	bool IsModelMoving() const override { return bModelMoving; }
	bool IsWaitingForSpeechBubbles() const override { return bSpeech; }
	int32 GetHuntingAmmoCount() const override { return Ammo; }
	int32 GetFishingBaitCount() const override { return Bait; }

	void CheatSetQuestDebugEventEnable(bool bEnabled) override { Note("QuestDebug", bEnabled); }
	void AddFirstRandomCharacter() override { Calls.push_back("AddCharacter"); }
	void CharacterSetupComplete() override { Calls.push_back("CharacterSetupComplete"); }
	void ShopSetWagon(FWagon_ID Wagon) override
	{
		Note("ShopSetWagon", Wagon.GetIndex());
		for (const FShopWagonData& Offer : Wagons)
		{
			ChosenCost = Offer.Item == Wagon ? Offer.Cost : ChosenCost;
		}
	}
	bool ShopCheckout() override
	{
		Calls.push_back("ShopCheckout");
		return ChosenCost <= Money;
	}
	void ShopCancel() override { Calls.push_back("ShopCancel"); }
	void SetDepartLocation() override { Calls.push_back("SetDepartLocation"); }
	void SetRoute(FRoute_ID Route) override { Note("SetRoute", Route.GetIndex()); }
	void SetWaypoint(FWaypointConnection_ID Waypoint) override { Note("SetWaypoint", Waypoint.GetIndex()); }
	void SetEventContinue() override { Calls.push_back("SetEventContinue"); }
	void SetMenuOption(int32 Index) override { Note("SetMenuOption", Index); }
	void NotifyMenuTimedOut() override { Calls.push_back("NotifyMenuTimedOut"); }
	void QueueEvent(uint32 Event) override { Note("QueueEvent", int64(Event)); }
	void SendAutotestEvent(const FString& Name, bool) override { Calls.push_back("Autotest " + Name.ToStdString()); }
	void OpenLevel(const FString& Level) override { Calls.push_back("OpenLevel " + Level.ToStdString()); }
	void FishingMinigameFinished(int32 Meat, int32 Score, int32 Bait) override
	{
		Results.push_back({Meat, Score, Bait});
		Calls.push_back("Fishing");
	}
	void HuntingMinigameFinished(int32 Meat, int32 Pelts, int32 Fired, int32 Hit, int32 Score) override
	{
		Results.push_back({Meat, Pelts, Fired, Hit, Score});
		Calls.push_back("Hunting");
	}
	void EndRaft(int32 Collisions, int32 Score) override
	{
		Results.push_back({Collisions, Score});
		Calls.push_back("EndRaft");
	}
	void EndRepairWagonRequest() override { Calls.push_back("EndRepairWagonRequest"); }
	void ContinueJourney() override { Calls.push_back("ContinueJourney"); }
	void SetEventModelTravelProgress(float Amount) override { Note("ModelProgress", int64(Amount * 100)); }
	void NotifySpeechBubblesFinished() override { Calls.push_back("SpeechBubblesFinished"); }

	std::vector<std::vector<int32>> Results;

private:
	void Note(const char* Call, int64 Value) { Calls.push_back(std::string(Call) + " " + std::to_string(Value)); }
};

constexpr uint32 Waiting = 2;

FAutoPlayEventView MenuView(uint32 Node)
{
	return {0, Node, Waiting, uint32(EEventNodeType::MenuSelect), 0};
}

// A player acting on every tick (no wait), already in the Event state so that a tick acts on the node.
struct FAutoPlayerFixture : ::testing::Test
{
	FFakeGame Game;
	FEventTestQueue Queue;
	FAutoPlayer Player{Game, 7, {.WaitTime = 0.0f}};

	void EnterEvent(uint32 Node)
	{
		Game.State = EGameState::Event;
		Game.View = MenuView(Node);
		Player.Tick(0.1f); // the change itself; with no wait the player acts at once
	}
	std::vector<std::string> ActionsOf(auto&& Step)
	{
		Game.Calls.clear();
		Step();
		std::vector<std::string> Actions;
		for (const std::string& Call : Game.Calls)
		{
			if (Call.rfind("QuestDebug", 0) != 0)
			{
				Actions.push_back(Call);
			}
		}
		return Actions;
	}
};
} // namespace

// What a menu offers: the choosable options, and "<Time Out>" when the node allows failing and every choosable
// option runs a timer (alone when nothing is choosable).
TEST_F(FAutoPlayerFixture, MenuOptionsAndTheTimeOut)
{
	using V = std::vector<std::string>;
	const struct
	{
		const char* Name;
		bool bAllowFail;
		TArray<FAutoPlayMenuOption> Options;
		bool bTesting;
		size_t QueuedTests; // during a test, a menu of c options queues c - 1 tests
		V Actions;
	} Cases[] = {
	    {"one choosable option, no draw, no analytics", false, {{-1, "", 0}, {3, "", 0}}, false, 0, {"SetMenuOption 3"}},
	    {"a timer on one option only", true, {{0, "", 2.0f}, {1, "", 0.0f}}, true, 1, {"SetMenuOption 0"}},
	    {"timers on every choosable one", true, {{0, "", 2.0f}, {-1, "", 0.0f}}, true, 1, {"SetMenuOption 0"}},
	    {"nothing choosable, fail allowed: only the time-out", true, {{-1, "", 0.0f}}, true, 0, {"NotifyMenuTimedOut"}},
	    {"nothing at all with a return level", false, {{-1, "", 0.0f}}, true, 0, {"OpenLevel Tester"}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Queue = {};
		Queue.bTestRunning = Case.bTesting;
		Queue.ReturnLevelName = "Tester";
		FAutoPlayer Fresh(Game, 7, {.WaitTime = 0.0f});
		Fresh.SetTestQueue(&Queue);
		Game.Menu = {Case.bAllowFail, Case.Options};
		const V Actions = ActionsOf([&] { Fresh.AutoPlayPickOption(40); });
		EXPECT_EQ(Actions, Case.Actions);
		EXPECT_EQ(Queue.TestItems.size(), Case.QueuedTests);
	}

	// Timers on every option: the time-out is the third choice, which the queued test's last pick takes.
	Queue = {};
	Queue.bTestRunning = true;
	Game.Menu = {true, {{0, "", 1.0f}, {1, "", 1.0f}}};
	Player.SetTestQueue(&Queue);
	Player.AutoPlayPickOption(41);
	ASSERT_EQ(Queue.TestItems.size(), 2u);
	EXPECT_EQ(Queue.TestItems.front().Choices, (TArray<int32>{2}));

	// Nothing to pick and no return level: the menu stays unanswered.
	Queue = {};
	Game.Menu = {false, {}};
	EXPECT_TRUE(ActionsOf([&] { Player.AutoPlayPickOption(42); }).empty());
}

// A single option takes no draw: the next random choice is the one a fresh player with the same seed makes.
TEST_F(FAutoPlayerFixture, ASingleOptionDrawsNothing)
{
	Game.Routes = {FRoute_ID(10), FRoute_ID(11), FRoute_ID(12), FRoute_ID(13), FRoute_ID(14)};
	FFakeGame Other = Game;
	FAutoPlayer Twin(Other, 7, {.WaitTime = 0.0f});
	Game.Menu = {false, {{0, "", 0.0f}}};
	Player.AutoPlayPickOption(5);
	for (int Round = 0; Round < 4; ++Round)
	{
		Player.AutoPlayChooseRoute();
		Twin.AutoPlayChooseRoute();
	}
	EXPECT_EQ(std::vector<std::string>(Game.Calls.begin() + 1, Game.Calls.end()), Other.Calls);
}

TEST_F(FAutoPlayerFixture, RoutesAndWaypoints)
{
	const struct
	{
		int32 RouteSelect;
		bool bAtStart;
		std::vector<std::string> Actions;
	} Cases[] = {
	    {5, false, {"SetRoute 12"}},      // beyond the count: the last route
	    {1, false, {"SetRoute 11"}},
	    {1, true, {"SetWaypoint 30"}},    // at the route path's start with no segment left: the first waypoint
	};
	Game.Routes = {FRoute_ID(10), FRoute_ID(11), FRoute_ID(12)};
	Game.Waypoints = {FWaypointConnection_ID(30), FWaypointConnection_ID(31)};
	for (const auto& Case : Cases)
	{
		FAutoPlayer Routed(Game, 1, {.WaitTime = 0.0f, .RouteSelect = Case.RouteSelect});
		Game.bRouteStart = Case.bAtStart;
		EXPECT_EQ(ActionsOf([&] { Routed.AutoPlayChooseRoute(); }), Case.Actions) << Case.RouteSelect;
	}
}

// The actions by state, and the wait: nothing for a full WaitTime after any change of state or node.
TEST_F(FAutoPlayerFixture, ActionsByStateAfterTheWait)
{
	FAutoPlayer Waiting(Game, 3, {.WaitTime = 1.0f});
	Game.State = EGameState::SetupCharacter;
	Game.Party = 3;
	using V = std::vector<std::string>;
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(0.5f); }), V{}) << "the change";
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(0.5f); }), V{}) << "0.5 s after it";
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(0.5f); }), V{"AddCharacter"});
	Game.Party = 4;
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(1.0f); }), V{"CharacterSetupComplete"});
	// Every tick turns quest debug events off, acting or not.
	Game.Calls.clear();
	Waiting.Tick(0.01f);
	EXPECT_EQ(Game.Calls, V{"QuestDebug 0"});

	Game.State = EGameState::Location;
	Waiting.Tick(1.0f);
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(1.0f); }), V{"SetDepartLocation"});
	// A new node in the same event state is a change too.
	Game.State = EGameState::Event;
	Game.View = MenuView(8);
	Game.Menu = {false, {{0, "", 0.0f}}};
	Waiting.Tick(1.0f);
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(0.9f); }), V{});
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(0.1f); }), V{"SetMenuOption 0"});
	Game.View = MenuView(9);
	EXPECT_EQ(ActionsOf([&] { Waiting.Tick(5.0f); }), V{});

	// A disabled simulation stops the player.
	Game.bSimEnabled = false;
	EXPECT_TRUE(ActionsOf([&] { Waiting.Tick(5.0f); }).empty());
}

// The shop: a drawn wagon, then checkout. Headless, a refused checkout tries the cheapest wagon, then leaves.
TEST_F(FAutoPlayerFixture, ShopCheckoutAndItsRefusal)
{
	Game.State = EGameState::Shop;
	Game.Wagons = {{FWagon_ID(1), 500}, {FWagon_ID(2), 100}, {FWagon_ID(3), 300}};
	const struct
	{
		bool bHeadless;
		int32 Money;
		size_t Checkouts;
		bool bCancel;
	} Cases[] = {{false, 0, 1, false}, {true, 1000, 1, false}, {true, 150, 2, false}, {true, 50, 2, true}};
	for (const auto& Case : Cases)
	{
		FAutoPlayer Shopper(Game, 11, {.WaitTime = 0.0f, .bHeadless = Case.bHeadless});
		Game.Money = Case.Money;
		Game.Calls.clear();
		Shopper.Tick(0.1f);
		EXPECT_EQ(Game.Count("ShopCheckout"), Case.Checkouts) << Case.Money;
		EXPECT_EQ(Game.Called("ShopCancel"), Case.bCancel) << Case.Money;
		if (Case.Checkouts == 2)
		{
			EXPECT_TRUE(Game.Called("ShopSetWagon 2")) << "the cheapest";
		}
	}
	// With a wagon already, none is chosen.
	Game.bNoWagon = false;
	FAutoPlayer Shopper(Game, 11, {.WaitTime = 0.0f});
	EXPECT_EQ(ActionsOf([&] { Shopper.Tick(0.1f); }), (std::vector<std::string>{"ShopCheckout"}));
}

// The branch enumeration: a three-option menu met first queues the picks 2 and then 1 and takes 0; the next test
// (the last one queued) replays the earlier picks and ends in 1.
TEST_F(FAutoPlayerFixture, BranchEnumerationQueuesTheOtherOptions)
{
	Queue.bTestRunning = true;
	Queue.CurrentTest = {0, {5}, 1, {1}};
	Queue.ChoiceCursor = 1; // one recorded pick, already replayed
	Player.SetTestQueue(&Queue);
	Game.Menu = {false, {{0, "", 0}, {1, "", 0}, {2, "", 0}}};
	EnterEvent(17);
	EXPECT_TRUE(Game.Called("SetMenuOption 0"));
	ASSERT_EQ(Queue.TestItems.size(), 2u);
	EXPECT_EQ(Queue.TestItems[0].Choices, (TArray<int32>{1, 2}));
	EXPECT_EQ(Queue.TestItems[1].Choices, (TArray<int32>{1, 1}));
	EXPECT_EQ(Queue.CurrentTest.Choices, (TArray<int32>{1, 0}));

	// The next test replays its picks in order: 1, then 1.
	FFakeGame Replay;
	Replay.Menu = Game.Menu;
	FEventTestItem Next = Queue.TestItems.back();
	Queue.TestItems.pop_back();
	Queue.CurrentTest = Next;
	Queue.ChoiceCursor = 0;
	FAutoPlayer Second(Replay, 7, {.WaitTime = 0.0f});
	Second.SetTestQueue(&Queue);
	Second.AutoPlayPickOption(3);
	Second.AutoPlayPickOption(17);
	EXPECT_EQ(Replay.Calls, (std::vector<std::string>{"SetMenuOption 1", "SetMenuOption 1"}));
	EXPECT_EQ(Queue.TestItems.size(), 1u) << "a replayed pick queues nothing";
}

// With two options and a loop limit of 2, the eighth new decision at the same menu opens the return level; the
// decisions after the first take the options in turn from 0.
TEST_F(FAutoPlayerFixture, TheLoopLimitEndsATest)
{
	Queue.bTestRunning = true;
	Queue.ReturnLevelName = "Tester";
	Queue.MaxEventLoopsBeforeFail = 2;
	Player.SetTestQueue(&Queue);
	Player.BeginPlay({.WaitTime = 0.0f}, -1);
	Game.Menu = {false, {{0, "", 0}, {1, "", 0}}};
	std::vector<std::string> Opened;
	for (int Decision = 1; Decision <= 8; ++Decision)
	{
		Game.Calls.clear();
		Player.AutoPlayPickOption(4);
		Opened.push_back(Game.Called("OpenLevel Tester") ? "open" : "-");
	}
	EXPECT_EQ(Opened, (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "-", "open"}));
	EXPECT_EQ(Queue.CurrentTest.Choices, (TArray<int32>{0, 0, 1, 0, 1, 0, 1, 0}));
}

// Leaving an event during a test: the quest goes on with its first available event, the others become tests; with
// none available the test ends.
TEST_F(FAutoPlayerFixture, QuestContinuation)
{
	Queue.bTestRunning = true;
	Queue.ReturnLevelName = "Tester";
	Queue.CurrentTest = {4, {20}, 0, {1}};
	Player.SetTestQueue(&Queue);
	Game.QuestEvents = {21, 20, 22};
	Game.Menu = {false, {{0, "", 0}}};
	EnterEvent(3);
	Game.State = EGameState::Travelling;
	Player.Tick(0.1f);
	EXPECT_TRUE(Game.Called("QueueEvent 21"));
	EXPECT_EQ(Queue.CurrentTest.Events, (TArray<uint32>{20, 21}));
	ASSERT_EQ(Queue.TestItems.size(), 1u) << "20 is in the chain already";
	EXPECT_EQ(Queue.TestItems[0].Events, (TArray<uint32>{20, 22}));
	EXPECT_TRUE(Queue.bTestRunning);

	Game.QuestEvents.clear();
	EnterEvent(3);
	Game.State = EGameState::Travelling;
	Game.Calls.clear();
	Player.Tick(0.1f);
	EXPECT_TRUE(Game.Called("OpenLevel Tester"));
	EXPECT_FALSE(Queue.bTestRunning);
}

// Headless mode answers the waits of minigames, repairs, the debug quest menu, a model move and speech bubbles;
// its minigame results stay within the documented bounds.
TEST_F(FAutoPlayerFixture, HeadlessAnswers)
{
	using B = FHeadlessMinigameBounds;
	const struct
	{
		EEventNodeType Type;
		const char* Call;
		std::vector<int32> Max;
	} Cases[] = {
	    {EEventNodeType::FishingMinigame, "Fishing", {B::FishingMeat, B::FishingScore, B::FishingBait}},
	    {EEventNodeType::HuntingMinigame, "Hunting",
	     {B::HuntingMeat, B::HuntingPelts, B::HuntingShots, B::HuntingShots, B::HuntingScore}},
	    {EEventNodeType::RaftBegin, "EndRaft", {B::RaftCollisions, B::RaftScore}},
	    {EEventNodeType::RepairWagonUser, "EndRepairWagonRequest", {}},
	    {EEventNodeType::DebugQuestEventSelectMenu, "ContinueJourney", {}},
	};
	FAutoPlayer Headless(Game, 5, {.WaitTime = 0.0f, .bHeadless = true});
	FAutoPlayer Plain(Game, 5, {.WaitTime = 0.0f});
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Call);
		const FAutoPlayEventView View{0, 9, Waiting, uint32(Case.Type), 0};
		for (int Round = 0; Round < 50; ++Round)
		{
			// A party short of ammunition or bait, now and then none at all.
			Game.Ammo = Round % 4 == 0 ? 100 : Round % 4 - 1;
			Game.Bait = Game.Ammo;
			Game.Results.clear();
			Game.Calls.clear();
			EXPECT_TRUE(Headless.AnswerHeadless(View));
			ASSERT_EQ(Game.Calls, std::vector<std::string>{Case.Call});
			if (Case.Max.empty())
			{
				continue;
			}
			ASSERT_EQ(Game.Results.size(), 1u);
			for (size_t Word = 0; Word < Case.Max.size(); ++Word)
			{
				EXPECT_GE(Game.Results[0][Word], 0);
				EXPECT_LE(Game.Results[0][Word], Case.Max[Word]);
			}
			const std::vector<int32>& Drawn = Game.Results[0];
			if (Case.Type == EEventNodeType::HuntingMinigame)
			{
				EXPECT_LE(Drawn[3], Drawn[2]) << "no more hits than shots";
				EXPECT_LE(Drawn[2], Game.Ammo) << "no more shots than the party carries";
				EXPECT_LE(Drawn[1], Drawn[3]) << "at most a pelt a hit";
				EXPECT_TRUE(Drawn[3] > 0 || Drawn[0] == 0) << "no meat without a hit";
			}
			if (Case.Type == EEventNodeType::FishingMinigame)
			{
				EXPECT_LE(Drawn[2], Game.Bait) << "no more bait than the party carries";
				EXPECT_TRUE(Drawn[2] > 0 || Drawn[0] == 0) << "no catch without bait";
			}
		}
	}
	// The waits outside the node: a moving model and speech bubbles; and none of this without headless mode.
	Game.State = EGameState::Event;
	Game.View = {0, 9, 1, uint32(EEventNodeType::Wait), 0};
	Game.bModelMoving = Game.bSpeech = true;
	Game.bPaused = true;
	Plain.Tick(0.1f);
	EXPECT_EQ(ActionsOf([&] { Plain.Tick(0.1f); }), (std::vector<std::string>{"SetEventContinue"}));
	Headless.Tick(0.1f);
	EXPECT_EQ(ActionsOf([&] { Headless.Tick(0.1f); }),
	          (std::vector<std::string>{"SetEventContinue", "ModelProgress 100", "SpeechBubblesFinished"}));
}
