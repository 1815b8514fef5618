// Route challenges and the scenario script over hand-built scripts: which challenges a route offers and in what
// order, their three script modes, settling on arrival, and the scenario's set-up and updates.

#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRouteChallenges.h"

#include "EventFlowTestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace EventFlowTest;

namespace SimTestWorld // its routes
{
	constexpr int32 StartRiver = 1, StartFinal = 3;
}

namespace
{
	constexpr uint32 InProgress = 0, Finished = 2, Failed = 3;

	/** A persistent script of Kind: its start sets local 0 to 7, its update entry sets it to 9. */
	struct FScript
	{
		// Both are node ids, kept so that a test's node observer can tell which entry of the
		// script is running.
		uint32 Start = 0;
		uint32 Update = 0;
	};

	// The values tell the runs apart: an untouched script leaves local 0 alone, a start run leaves
	// 7, and a start followed by an update leaves 9. AfterStart is the node that follows the
	// start's SetLocal, with 0 for none, so whatever it does happens once local 0 is already 7.
	FScript AddScript(FFlowWorld& W, uint32 Id, uint32 Kind, uint32 AfterStart = 0)
	{
		FSetLocalNode Set;
		Set.Value = W.Constant(7);
		FScript Script;
		Script.Start = W.Node(EEventNodeType::SetLocal, Set, AfterStart);
		Set.Value = W.Constant(9);
		Script.Update = W.Node(EEventNodeType::SetLocal, Set);
		FEventDefinition& Event = W.Event(Id, Script.Start, 1);
		Event.Specialization = Kind;
		// Only the entry that matches Kind is filled in. A test that changes Specialization later
		// must move the update entry too, and Kind 0 gets neither.
		Event.ChallengeUpdateStatusEntry = Kind == ScriptKindRouteChallenge ? Script.Update : 0;
		Event.ScenarioUpdateStatusEntry = Kind == ScriptKindScenario ? Script.Update : 0;
		return Script;
	}

	/** Challenges 0..Count-1 on route StartRiver, challenge c run by event c + 1; every route open in any year. */
	void AddChallenges(FFlowWorld& W, uint32 Count)
	{
		GameDB& Db = *W.Db;
		// EndYear has to reach past the 1850 set below, or a route could be closed and its
		// challenges never considered.
		for (RoutesRow& Route : Db.Routes)
		{
			Route.EndYear = 3000;
		}
		for (uint32 Challenge = 0; Challenge < Count; ++Challenge)
		{
			RouteChallengesRow Row;
			Row.Event = int32(Challenge + 1);
			// Equal bounds fix the reward at 1, so the checks on reward counts do not depend on a
			// roll.
			Row.RewardsMin = Row.RewardsMax = 1;
			Db.RouteChallenges.push_back(Row);
			Db.RouteChallengesForRoutes.push_back({SimTestWorld::StartRiver, int32(Challenge), 1800, 3000});
		}
		W.Sim->GetRunState().Location = SimTestWorld::Start;
		W.Sim->GetRunState().DateTime.Year = 1850;
	}

	// Ids come back in stored order, so comparing the result checks ranking as well as membership.
	// at() throws for a route without an entry, which keeps "no entry" distinct from "nothing
	// offered".
	std::vector<uint32> Offered(const FFlowWorld& W, uint32 Route)
	{
		std::vector<uint32> Ids;
		for (const FRouteChallengeState& Challenge : W.Sim->GetRunState().RouteChallenges.at(Route))
		{
			Ids.push_back(Challenge.ChallengeID);
		}
		return Ids;
	}
}

// The key is Score * 100000 + Roll cut to 32 bits: 3 and 99999 give 399999. A roll stays below
// 100000, so until the key wraps it orders equal scores but never outweighs a whole point. 21474
// and 83647 land exactly on INT32_MAX.
TEST(RouteChallenges, SortKeyWrapsAsA32BitValue)
{
	const struct
	{
		int64 Score;
		int32 Roll;
		int32 Key;
	} Cases[] = {
	    {0, 5, 5},
	    {3, 99999, 399999},
	    {-1, 0, -100000},
	    {21474, 83647, INT32_MAX},
	    {21474, 83648, INT32_MIN},            // one past the top wraps to the bottom
	    {50000, 0, int32(705032704)},         // 5e9 mod 2^32
	    {-50000, 0, int32(-705032704)},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(RouteChallengeSortKey(Case.Score, Case.Roll), Case.Key) << Case.Score << " " << Case.Roll;
	}
}

TEST(RouteChallenges, OfferedByScoreSkippingUnavailableAndFailedKeptOnReturnSettledOnArrival)
{
	FFlowWorld W;
	GameDB& Db = *W.Db;
	AddChallenges(W, 4);
	// Two places for four candidates, so both the ranking and the replacement of a dropped
	// candidate show in the result.
	Db.GlobalsRouteChallenge.ChallengesPerRoute = 2;
	// Challenge 2 leads by score but its event never starts; challenge 1 leads among the rest; challenge 3 comes
	// next and fails its start run; so 0 takes the second place.
	Db.RouteChallengesEventCategoryModifiers = {{1, 1, 5}, {2, 1, 10}, {3, 1, 3}};
	// Indexing is enough here: it creates the entry for category 1, the category that all three
	// modifiers above name. Challenge 0 has no modifier and so ranks last, giving the order 2, 1,
	// 3, 0.
	W.Sim->GetRunState().EventCategoryCandidates[1];
	std::vector<FScript> Scripts;
	for (uint32 Challenge = 0; Challenge < 4; ++Challenge)
	{
		Scripts.push_back(AddScript(W, Challenge + 1, ScriptKindRouteChallenge));
	}
	// Scripts were added in id order, so index 2 is event 3, the one that challenge 2 runs. A
	// condition of constant 0 never holds.
	W.Events.Events[2].TriggerCondition = W.Constant(0);
	FSimRunState& State = W.Sim->GetRunState();
	// While challenge 3's start runs, it is the last entry on the route, so back() is the
	// challenge being tried. The observer stays installed for the later refreshes, where a
	// repeated start of challenge 3 would be marked failed again.
	W.Sim->SetNodeObserver([&](uint32 Node) {
		if (Node == Scripts[3].Start)
		{
			State.RouteChallenges.at(SimTestWorld::StartRiver).back().Status = Failed;
		}
	});

	W.Sim->RefreshRouteChallenges();
	EXPECT_EQ(Offered(W, SimTestWorld::StartRiver), (std::vector<uint32>{1, 0}));
	// The route still gets an entry, but an empty one, because AddChallenges ties challenges to
	// StartRiver only.
	EXPECT_TRUE(Offered(W, SimTestWorld::StartFinal).empty());
	for (const FRouteChallengeState& Challenge : State.RouteChallenges.at(SimTestWorld::StartRiver))
	{
		EXPECT_EQ(Challenge.Variables, std::vector<int32>{9}) << "the start run, then the first update";
		EXPECT_EQ(Challenge.Status, InProgress);
		EXPECT_EQ(Challenge.RewardCount, 1);
	}

	// Coming back before choosing keeps what was offered; the updates run again over the kept variables.
	State.RouteChallenges.at(SimTestWorld::StartRiver)[0].Variables = {4};
	// A copy of the generator's state: a single draw during the refresh would make the two differ.
	const FSimRandom Before = State.Random;
	W.Sim->RefreshRouteChallenges();
	EXPECT_EQ(Offered(W, SimTestWorld::StartRiver), (std::vector<uint32>{1, 0}));
	EXPECT_EQ(State.RouteChallenges.at(SimTestWorld::StartRiver)[0].Variables, std::vector<int32>{9});
	EXPECT_EQ(State.Random, Before) << "nothing drawn for kept challenges";

	// Taking the route keeps only its own.
	State.RoutePath = SimTestWorld::StartRiver;
	W.Sim->RefreshRouteChallenges();
	EXPECT_EQ(State.RouteChallenges.size(), 1u);

	// Only the first challenge, id 1, is finished. Challenge 0 is still in progress and must add
	// nothing to the success count or the reported reward.
	State.RouteChallenges.at(SimTestWorld::StartRiver)[0].Status = Finished;
	// Drops events posted by the refreshes, so that Count and back() see only what settling posts.
	W.Posted.clear();
	W.Sim->FinishRouteChallenges();
	EXPECT_TRUE(State.RouteChallenges.empty());
	EXPECT_EQ(State.RouteChallengesSucceeded, 1u);
	// ASSERT rather than EXPECT, since back() on an empty list would be undefined.
	ASSERT_EQ(W.Count(ESimEventType::RouteChallengesRewarded), 1u);
	EXPECT_EQ(W.Posted.back().GetI32(0), 1);

	// Nothing left to settle still reports, with 0.
	W.Posted.clear();
	W.Sim->FinishRouteChallenges();
	ASSERT_EQ(W.Count(ESimEventType::RouteChallengesRewarded), 1u);
	EXPECT_EQ(W.Posted.back().GetI32(0), 0);
}

TEST(RouteChallenges, EqualScoresComeInTheOrderOfTheirRolls)
{
	bool bSawEach[2] = {false, false};
	for (uint32 Seed = 1; Seed <= 12; ++Seed)
	{
		FFlowWorld W;
		AddChallenges(W, 2);
		W.Db->GlobalsRouteChallenge.ChallengesPerRoute = 1;
		AddScript(W, 1, ScriptKindRouteChallenge);
		AddScript(W, 2, ScriptKindRouteChallenge);
		FSimRunState& State = W.Sim->GetRunState();
		State.RoutePath = SimTestWorld::StartRiver; // the route taken: its own layout, nothing else drawn
		State.Random.Seed(Seed);
		// Draws from this copy leave State.Random where it was, so the refresh starts from the
		// same point and should see the same two rolls, in table order.
		FSimRandom Model = State.Random;
		const int32 First = Model.RandomRange(0, 99999);
		const int32 Second = Model.RandomRange(0, 99999);
		// The higher roll wins the single place, and equal rolls leave it with challenge 0.
		const uint32 Expected = Second > First ? 1 : 0;
		W.Sim->RefreshRouteChallenges();
		EXPECT_EQ(Offered(W, SimTestWorld::StartRiver), std::vector<uint32>{Expected}) << "seed " << Seed;
		bSawEach[Expected] = true;
	}
	// Without both outcomes among the twelve seeds, an implementation that ignored the rolls could
	// pass.
	EXPECT_TRUE(bSawEach[0] && bSawEach[1]) << "the tie-break must be the roll, not table order";
}

TEST(RouteChallenges, ScriptsRunOnlyInFreeInstancesOfTheirKindWithMatchingVariables)
{
	FFlowWorld W;
	AddChallenges(W, 1);
	AddScript(W, 1, ScriptKindScenario); // the wrong kind
	FRouteChallengeState Challenge;
	const FPendingEvent Request{1, uint32(EEventTriggerType::RouteChallenge), 0, 0, 0, 0};
	// The last argument picks the script mode: 0 is the start run, 1 an update.
	EXPECT_FALSE(W.Sim->RunRouteChallengeScript(SimTestWorld::StartRiver, Challenge, Request, 0));
	W.Events.Events[0].Specialization = ScriptKindRouteChallenge;
	// AddScript stored the update node under the scenario entry because of the kind it was given,
	// so it is carried over along with the new kind.
	W.Events.Events[0].ChallengeUpdateStatusEntry = W.Events.Events[0].ScenarioUpdateStatusEntry;
	// Challenge.Variables is still empty because the refused start run filled nothing in, while
	// the script uses one local.
	EXPECT_FALSE(W.Sim->RunRouteChallengeScript(SimTestWorld::StartRiver, Challenge, Request, 1))
	    << "an update needs the variables of a start run";
	const uint32 Before = W.Sim->GetRunState().EventsCompleteCount;
	EXPECT_TRUE(W.Sim->RunRouteChallengeScript(SimTestWorld::StartRiver, Challenge, Request, 0));
	EXPECT_EQ(W.Sim->GetRunState().EventsCompleteCount, Before) << "a challenge script's run completes no event";
}

TEST(RouteChallenges, CommandsAndDebugCommandsRunTheUpdatesOnTheTrail)
{
	// After either kind of command, on the trail and with an event run since the last updates, they run again.
	for (const bool bDebug : {false, true})
	{
		FFlowWorld W;
		AddChallenges(W, 1);
		AddScript(W, 1, ScriptKindRouteChallenge);
		FSimRunState& State = W.Sim->GetRunState();
		State.RoutePath = SimTestWorld::StartRiver;
		W.Sim->RefreshRouteChallenges();
		// 4 is a value neither script entry writes, so finding 9 afterwards proves that the
		// command caused an update.
		State.RouteChallenges.at(SimTestWorld::StartRiver)[0].Variables = {4};
		State.GameState = uint32(EGameState::Travelling);
		// One behind the current counter stands for an event having run since the last updates.
		// The check at the end expects the command to bring the two level again.
		State.LastSeenEventExecutionCounter = State.EventExecutionCounter - 1;
		const FSimDebugCommand NoFlags{uint32(ESimDebugCommandType::EnableDebugFlags), 0, 0, 0};
		const FSimCommand Allow = Command(uint32(ESimCommandType::SetAllowOnlineGravestones), 1, 0);
		// The conditional evaluates one branch only, so each pass executes a single kind of
		// command.
		EXPECT_TRUE(bDebug ? W.Sim->ExecuteDebugCommand(NoFlags) : W.Sim->ExecuteCommand(Allow)) << bDebug;
		EXPECT_EQ(State.RouteChallenges.at(SimTestWorld::StartRiver)[0].Variables, std::vector<int32>{9}) << bDebug;
		EXPECT_EQ(State.LastSeenEventExecutionCounter, State.EventExecutionCounter) << bDebug;
	}
}

TEST(ScenarioScript, SetUpOnceThenUpdatedUntilItEnds)
{
	// The status the start run sets (none: 0), and what follows.
	const struct
	{
		uint32 StartStatus;
		EScenarioStatus After;
		std::vector<int32> Variables;
	} Cases[] = {
	    {0, EScenarioStatus::InProgress, {9}},
	    {uint32(EScenarioStatus::ConditionallyComplete), EScenarioStatus::ConditionallyComplete, {9}},
	    {uint32(EScenarioStatus::Finished), EScenarioStatus::Finished, {7}}, // no update after a finish
	    {uint32(EScenarioStatus::Failed), EScenarioStatus::Failed, {7}},
	};
	for (const auto& Case : Cases)
	{
		FFlowWorld W;
		uint32 AfterStart = 0;
		if (Case.StartStatus != 0)
		{
			FStatusNode Status;
			Status.Status = Case.StartStatus;
			// Chained behind the start's SetLocal, so even a start that ends the scenario leaves 7
			// in local 0.
			AfterStart = W.Node(EEventNodeType::UpdateScenarioStatus, Status);
		}
		const FScript Script = AddScript(W, 2, ScriptKindScenario, AfterStart);
		W.Event(3, W.Node(EEventNodeType::DisplayPage)); // the intro
		W.Db->Scenarios[1].Event = 2;
		W.Db->Scenarios[1].IntroEvent = 3;
		uint32 Updates = 0;
		// The comparison adds 1 for each run of the update node and 0 for any other node.
		W.Sim->SetNodeObserver([&](uint32 Node) { Updates += Node == Script.Update; });
		FSimRunState& State = W.Sim->GetRunState();

		W.Sim->RunScenarioScript();
		EXPECT_EQ(State.Status, Case.After) << Case.StartStatus;
		EXPECT_EQ(State.Variables, Case.Variables) << Case.StartStatus;
		ASSERT_EQ(State.PendingEvents.size(), 1u);
		EXPECT_EQ(State.PendingEvents[0].EventId, 3u);
		EXPECT_EQ(State.PendingEvents[0].TriggerType, uint32(EEventTriggerType::Scenario));

		const uint32 First = Updates;
		W.Sim->RunScenarioScript();
		const bool bOver = Case.After == EScenarioStatus::Finished || Case.After == EScenarioStatus::Failed;
		// While the scenario goes on, First is 1 and the second call makes it 2. Once it is over,
		// the total across both calls must be 0, which also covers the update that would have
		// followed the start.
		EXPECT_EQ(Updates, bOver ? 0u : First + 1) << "later runs only update, and only while it goes on";
		EXPECT_EQ(State.PendingEvents.size(), 1u) << "the intro is queued once";
	}
}

TEST(ScenarioScript, WrongKindOrMismatchedVariablesRunNothing)
{
	FFlowWorld W;
	AddScript(W, 2, 0);
	W.Db->Scenarios[1].Event = 2;
	FSimRunState& State = W.Sim->GetRunState();
	W.Sim->RunScenarioScript();
	// A start run would have left {7}, so an empty list shows that the script was never entered.
	EXPECT_TRUE(State.Variables.empty()) << "an ordinary event is no scenario script";
	W.Events.Events[0].Specialization = ScriptKindScenario;
	// With the status already in progress, the call below takes the path of a later run instead of
	// setting the scenario up.
	State.Status = EScenarioStatus::InProgress;
	State.Variables = {1, 2};
	W.Sim->RunScenarioScript();
	EXPECT_EQ(State.Variables, (std::vector<int32>{1, 2})) << "variables of another script are left alone";
}
