// The event runtime over hand-built graphs: the Event state's update counts, menus and their answers, timed waits,
// nested runs, the quest pair, the owed crossing notice and the bounds a bad graph meets.

#include "Simulation/SimEventFlow.h"

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventJourneyNodeRecords.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimEventTriggers.h"

#include "EventFlowTestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace EventFlowTest;

// The counts are exact: the first update starts the queued event, the second runs the page, which
// yields, and the third opens the menu and waits. After the answer one update runs the branch to
// Finished, the next posts EventEnd and sets Ended, and one more hands control back to
// EventDispatch. Merging two of these stages breaks the expectations below.
TEST(EventFlow, AnEventTakesItsUpdatesAndAnswersItsMenu)
{
	FFlowWorld W;
	FSetLocalNode Set;
	Set.Value = W.Constant(7);
	Set.VariableName = 0;
	const uint32 Chosen = W.Node(EEventNodeType::SetLocal, Set);
	const uint32 Page = W.Node(EEventNodeType::DisplayPage);
	const uint32 Menu = W.Menu({W.Option(0), W.Option(Chosen)});
	W.Link(Page, Menu);
	W.Event(1, Page, 1);
	W.Queue(1);

	W.Sim->Update(0); // the start
	EXPECT_EQ(W.Main().State, EEventInstanceState::Running);
	EXPECT_TRUE(W.Saw(ESimEventType::EventStart));
	EXPECT_EQ(W.Sim->GetRunState().EventStarts.at(1), 1u);
	W.Sim->Update(0); // the page yields
	EXPECT_TRUE(W.Saw(ESimEventType::DisplayPage));
	EXPECT_EQ(W.Main().CurrentNode, Menu);
	W.Sim->Update(0); // the menu waits
	EXPECT_EQ(W.Main().State, EEventInstanceState::WaitingForContent);
	EXPECT_TRUE(W.Saw(ESimEventType::MenuSelect));
	EXPECT_EQ(W.Main().MenuOptions.size(), 2u);

	// Command 24 carries the menu position first. Position 5 lies past the two options, and
	// command 25 asks for a fail branch this menu does not have, so both return false. Neither may
	// close the menu, or the valid answer for position 1 that follows would be refused.
	EXPECT_FALSE(W.Sim->ExecuteCommand(Command(24, 5, 0))) << "a bad position leaves the menu";
	EXPECT_FALSE(W.Sim->ExecuteCommand(Command(25, 0, 0))) << "no fail state";
	EXPECT_TRUE(W.Sim->ExecuteCommand(Command(24, 1, 0)));
	W.Sim->Update(0); // the chosen branch runs to the end
	EXPECT_EQ(W.Main().LocalValues, std::vector<int32>{7});
	EXPECT_EQ(W.Main().State, EEventInstanceState::Finished);
	EXPECT_FALSE(W.Saw(ESimEventType::EventEnd));
	W.Sim->Update(0); // the end notice
	EXPECT_TRUE(W.Saw(ESimEventType::EventEnd));
	EXPECT_EQ(W.Main().State, EEventInstanceState::Ended);
	W.Sim->Update(0);
	EXPECT_EQ(W.Sim->GetCurrentState(), EGameState::EventDispatch);
}

TEST(EventFlow, MenusOfTimedOptions)
{
	struct FCase
	{
		const char* Name;
		bool bAllowFail;
		bool bTimersOff;
		bool bIgnoreSetting;
		bool bShown;
	} Cases[] = {
	    {"timed only: ends the event", false, false, false, false},
	    {"timed only with a fail state: shown", true, false, false, true},
	    {"timers switched off: selectable", false, true, false, true},
	    {"an option that ignores the setting keeps its timer", false, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		// The second argument is the timer in tenths of a second, so 50 becomes the 5.0
		// TimerSeconds checked below.
		FEventMenuOption Timed = W.Option(0, 50);
		Timed.IgnoreDisableEventTimers = Case.bIgnoreSetting;
		FEventMenuOption Off = W.Option(0, 30);
		Off.Condition = 0;
		W.Event(1, W.Menu({Timed, Off}, Case.bAllowFail));
		if (Case.bTimersOff)
		{
			// Settings are stored as text, so the switch is a string. It has to be in place before
			// the update that evaluates the menu's options.
			W.Sim->GetRunState().AccessibilitySettings[uint32(EAccessibilitySetting::DisableEventTimers)] = "1";
		}
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		EXPECT_EQ(W.Main().State == EEventInstanceState::WaitingForContent, Case.bShown) << Case.Name;
		EXPECT_EQ(W.Saw(ESimEventType::MenuSelect), Case.bShown) << Case.Name;
		if (Case.bShown && Case.bAllowFail)
		{
			EXPECT_FLOAT_EQ(W.Main().MenuOptions[0].TimerSeconds, 5.0f);
			EXPECT_TRUE(W.Sim->ExecuteCommand(Command(25, 0, 0))) << "the fail branch";
			EXPECT_EQ(W.Main().CurrentNode, 0u);
		}
	}
}

TEST(EventFlow, ACharacterOptionStoresTheChosenSlot)
{
	FFlowWorld W;
	W.Sim->GetRunState().Characters.resize(3);
	FEventMenuOption Pick = W.Option(0);
	Pick.Type = MenuOptionCharacterSelect;
	// The mask offers slots 0 to 2, and the three members above make those slots exist. Choosing
	// slot 2 stores the mask 1 << 2 = 4 in local 1, not the slot number.
	Pick.Character = W.Constant(0b111);
	Pick.VariableName = 1;
	FEventMenuOption Stray = Pick;
	Stray.VariableName = 9; // past the locals: skipped, never written
	W.Event(1, W.Menu({Pick, Stray}), 2);
	for (const uint32 Position : {0u, 1u})
	{
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		ASSERT_TRUE(W.Sim->ExecuteCommand(Command(24, Position, 2)));
		EXPECT_EQ(W.Main().LocalValues, Position == 0 ? (std::vector<int32>{0, 4}) : (std::vector<int32>{0, 0}));
		// Leaves the Event state so that the event queued in the next round starts as a new
		// instance, with its locals back at 0.
		W.Sim->ChangeState(EGameState::EventDispatch);
	}
}

TEST(EventFlow, TimedWaitsHoldWholeSteps)
{
	// Tenths become steps at 30 a second: 25 tenths are 2.5 s or 75 steps, 1 tenth is 3 steps and
	// 333 tenths are 999. Zero and negative times hold nothing, so the event passes the wait in
	// its first step.
	struct FCase
	{
		int32 Tenths;
		uint32 Held;
	} Cases[] = {{25, 75}, {1, 3}, {0, 0}, {-5, 0}, {333, 999}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		FWaitNode Wait;
		Wait.Type = WaitRealSeconds;
		Wait.Data = W.Constant(Case.Tenths);
		W.Event(1, W.Node(EEventNodeType::Wait, Wait));
		FEventInstance Dialog;
		ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
		uint32 Held = 0;
		// StepEventIn returns true while the event still has to be stepped, so the count is the
		// number of held steps. The limit of 5000 keeps a wait that does not end from hanging the
		// test; the largest expected count is 999.
		while (W.Flow->StepEventIn(Dialog) && Held < 5000)
		{
			++Held;
		}
		EXPECT_EQ(Held, Case.Held) << Case.Tenths << " tenths";
		EXPECT_EQ(Dialog.State, EEventInstanceState::Finished);
	}
}

TEST(EventFlow, SpeechBubbleWaitsGiveUpAfterTheirTime)
{
	for (const bool bFinishedEarly : {false, true})
	{
		FFlowWorld W;
		// The cap of 1.0 s is shorter than the bubble's own 20 tenths, so an unanswered wait is
		// ended by the cap after 30 steps and not by the bubble's duration.
		W.Db->Globals.MaxSpeechBubbleWaitTime = 1.0f;
		const uint32 Wait = W.Node(EEventNodeType::WaitForSpeechBubbles);
		FDisplaySpeechBubbleNode Bubble;
		Bubble.Duration = W.Constant(20);
		W.Event(1, W.Node(EEventNodeType::DisplaySpeechBubble, Bubble, Wait));
		FEventInstance Dialog;
		ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
		uint32 Steps = 0;
		while (W.Flow->StepEventIn(Dialog) && Steps < 100)
		{
			++Steps;
			if (bFinishedEarly && Steps == 10)
			{
				// Clearing the flag stands for the content reporting its bubbles done. It happens
				// after the tenth step, so the eleventh moves on, and the step after that ends the
				// event without being counted.
				W.Sim->GetRunState().bWaitingForSpeechBubbles = false;
			}
		}
		ASSERT_EQ(W.Count(ESimEventType::ShowSpeechBubble), 1u);
		EXPECT_FLOAT_EQ(W.Posted[0].GetFloat(5), 2.0f);
		// 30 held steps, then the step that moves on; the event ends on the next.
		EXPECT_EQ(Steps, bFinishedEarly ? 11u : 31u);
	}
}

TEST(EventFlow, NestedRunsStandTenDeep)
{
	FFlowWorld W;
	// Event 1 queues nothing but runs itself nested through a counter: each level's nested run is started by the
	// test's node observer, as a rule starting events from inside a node would.
	FSetLocalNode Set;
	Set.Value = W.Constant(1);
	W.Event(1, W.Node(EEventNodeType::SetLocal, Set), 1);
	std::vector<bool> Results;
	uint32 Deepest = 0;
	W.Sim->SetNodeObserver([&](uint32) {
		Deepest = std::max(Deepest, W.Flow->GetNestedDepth());
		if (Results.size() < 11)
		{
			// The slot is reserved before the nested call because the inner levels append their
			// own results while it runs. The size test bounds the recursion at eleven tries should
			// the depth limit stop working; with the limit in force the tenth level's try is
			// refused and no further one follows.
			Results.push_back(false);
			const size_t Slot = Results.size() - 1;
			// Since C++17 the right side of an assignment is evaluated first, so the bit reference
			// into the vector is taken after the inner levels have grown it, not before.
			Results[Slot] = W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0});
		}
	});
	EXPECT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
	ASSERT_EQ(Results.size(), 10u) << "one try from each of the ten levels";
	EXPECT_EQ(std::count(Results.begin(), Results.end(), true), 9) << "nine more below the first";
	EXPECT_FALSE(Results[9]) << "the eleventh level is refused";
	EXPECT_EQ(Deepest, MaxNestedEventDepth);
	EXPECT_EQ(W.Flow->GetNestedDepth(), 0u);
}

TEST(EventFlow, NestedRunsEndAtNodesThatNeedThePlayer)
{
	struct FCase
	{
		EEventNodeType Type;
		bool bEnds;
	} Cases[] = {{EEventNodeType::MenuSelect, true},  {EEventNodeType::SelectRoute, true},
	             {EEventNodeType::RiverFord, true},   {EEventNodeType::ChangeTrait, true},
	             {EEventNodeType::DisplayPage, false}, {EEventNodeType::CallScript, false}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		FSetLocalNode Set;
		Set.Value = W.Constant(9);
		const uint32 After = W.Node(EEventNodeType::SetLocal, Set);
		// The type under test leads to a SetLocal of 9, so the local tells whether the run went
		// past it. One step is enough in both cases, since a nested run neither waits at a menu
		// nor yields at a page.
		W.Event(1, W.Node(Case.Type, After), 1);
		FEventInstance Dialog;
		ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
		EXPECT_FALSE(W.Flow->StepEventIn(Dialog));
		EXPECT_EQ(Dialog.LocalValues[0], Case.bEnds ? 0 : 9) << uint32(Case.Type);
	}
}

TEST(EventFlow, AQuestPairEnablesItsFollowUpAndCompletes)
{
	FFlowWorld W;
	constexpr uint32 Quest = 1, Opening = 1, FollowUp = 2;
	// The row makes Opening the quest's start event, which is why it is available before the quest
	// has any state while FollowUp is not.
	W.Db->QuestStartEvents.push_back({int32(Quest), int32(Opening)});
	FEnableQuestEventNode Enable;
	Enable.NextEvent = FollowUp;
	W.Event(Opening, W.Node(EEventNodeType::EnableQuestEvent, Enable), 0, Quest);
	W.Event(FollowUp, W.Node(EEventNodeType::DisplayBlankPage), 0, Quest);
	FSimRunState& State = W.Sim->GetRunState();

	EXPECT_FALSE(W.Sim->IsEventAvailable({FollowUp, 8, 0, 0, 0, 0}));
	ASSERT_TRUE(W.Sim->RunNestedEvent({Opening, 8, 0, 0, 0, 0}));
	ASSERT_EQ(State.Quests.size(), 1u);
	EXPECT_EQ(State.Quests[0].Events, TSet<uint32>{FollowUp});
	EXPECT_FALSE(W.Sim->IsEventAvailable({Opening, 8, 0, 0, 0, 0})) << "the start event is used up";
	ASSERT_TRUE(W.Sim->RunNestedEvent({FollowUp, 8, 0, 0, 0, 0}));
	// FollowUp enables no successor. Once it has run, the quest has no event left, so it moves
	// from the active list to CompletedQuests and its events are refused from then on.
	EXPECT_TRUE(State.Quests.empty());
	EXPECT_TRUE(State.CompletedQuests.contains(Quest));
	EXPECT_FALSE(W.Sim->IsEventAvailable({FollowUp, 8, 0, 0, 0, 0}));
}

TEST(EventFlow, TheOwedCrossingNoticeIsPostedForEveryEvent)
{
	FFlowWorld W;
	W.Event(1, W.Node(EEventNodeType::DisplayBlankPage));
	FEventInstance Dialog;
	ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
	// The flag is set by hand on an event without a river node, which shows that the notice
	// belongs to the instance and not to a crossing node. Clearing it on posting keeps the notice
	// from being sent again.
	Dialog.bRiverCrossFailed = 1;
	W.Flow->StepEventIn(Dialog);
	EXPECT_EQ(W.Count(ESimEventType::OnRiverCrossFailed), 1u);
	EXPECT_EQ(Dialog.bRiverCrossFailed, 0);
}

TEST(EventFlow, AGraphThatNeverYieldsIsEnded)
{
	FFlowWorld W;
	FIfElseNode If;
	If.Condition = True;
	// A node's index is known only after it has been added, so the record is stored once, pointed
	// at its own index and stored again. The condition is true, which makes the node its own
	// successor without a yield.
	const uint32 Loop = W.Node(EEventNodeType::IfElse, If);
	If.SuccessNext = Loop;
	W.Events.Nodes[Loop].Set(If);
	W.Event(1, Loop);
	FEventInstance Dialog;
	ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
	EXPECT_FALSE(W.Flow->StepEventIn(Dialog));
	EXPECT_EQ(Dialog.State, EEventInstanceState::Finished);
}

TEST(EventFlow, VisualSpawnOnlyGroups)
{
	struct FCase
	{
		EEventNodeType Type;
		bool bGoesOn;
	} Cases[] = {{EEventNodeType::AddXP, true},
	             {EEventNodeType::IfElse, true},
	             {EEventNodeType::SkillCheck, false},
	             {EEventNodeType::DisplayPage, false}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		FActiveContractModifier SpawnOnly;
		SpawnOnly.Type = uint32(EContractModifierType::EventVisualSpawnOnly);
		// The modifier has to be active before the event starts, because bVisualSpawnOnly is
		// already set on the instance when the start returns.
		W.Sim->GetRunState().ContractConfig.Modifiers.push_back(SpawnOnly);
		FSetLocalNode Set;
		Set.Value = W.Constant(3);
		const uint32 After = W.Node(EEventNodeType::SetLocal, Set);
		FAddXPNode XP;
		XP.Value = W.Constant(50);
		// AddXP gets a real value of 50, so running it by mistake would post an event; being
		// skipped, it goes on to the SetLocal. The types that end the event leave the local at 0.
		W.Event(1, Case.Type == EEventNodeType::AddXP ? W.Node(Case.Type, XP, After) : W.Node(Case.Type, After), 1);
		FEventInstance Dialog;
		ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
		EXPECT_TRUE(Dialog.bVisualSpawnOnly);
		EXPECT_FALSE(W.Flow->StepEventIn(Dialog));
		EXPECT_EQ(Dialog.LocalValues[0], Case.bGoesOn ? 3 : 0) << uint32(Case.Type);
		EXPECT_FALSE(W.Saw(ESimEventType::AddXP)) << uint32(Case.Type) << ": skipped without effect";
	}
}

TEST(EventFlow, ExecutionFactsOfTheMixedTypes)
{
	// The two types that two rules share, and the groups the runtime relies on.
	std::set<uint32> Rules[5];
	for (uint32 Type = 0; Type < EventNodeTypeCount; ++Type)
	{
		Rules[uint32(EventNodeExecution[Type].Rule)].insert(Type);
	}
	EXPECT_EQ(Rules[uint32(EEventNodeRule::PresentationWorld)], std::set<uint32>{80});
	EXPECT_EQ(Rules[uint32(EEventNodeRule::PresentationEvent)], std::set<uint32>{38});
	EXPECT_EQ(EventNodeExecution[uint32(EEventNodeType::ChangeTrait)].Outside, EEventNodeOutside::EndEvent);
	EXPECT_EQ(EventNodeExecution[uint32(EEventNodeType::SetCamera)].SpawnOnly, EEventNodeSpawnOnly::Skip);
	EXPECT_EQ(EventNodeExecution[uint32(EEventNodeType::Wait)].SpawnOnly, EEventNodeSpawnOnly::Run);
}

namespace
{
	/** A simulation whose Event state was replaced by one that is not the runtime. */
	class FWithoutRuntime : public FSimulation
	{
	public:
		FWithoutRuntime(const GameDB* Db, const FEventDatabase* Events) : FSimulation(Db, Events)
		{
			SetFlowState(EGameState::Event, std::make_unique<FSimFlowState>());
		}
	};
}

TEST(EventFlow, TheRuntimeIsTheEventStateFromTheStart)
{
	FFlowWorld W;
	FSimulation Fresh(W.Db.get(), &W.Events);
	Fresh.GetRunState().Scenario = 1;
	ASSERT_TRUE(Fresh.HasEventFlowState());
	FSimFlowStateEvent* Runtime = Fresh.GetEventFlowState();
	EXPECT_EQ(&Fresh.InstallEventFlowState(), Runtime) << "installing again keeps the one in place";
	FAddXPNode XP;
	XP.Value = W.Constant(5);
	W.Event(1, W.Node(EEventNodeType::AddXP, XP));
	uint32 Xp = 0;
	Fresh.SetEventSink([&](const FSimEvent& Event) { Xp += Event.GetType() == ESimEventType::AddXP; });
	EXPECT_TRUE(Fresh.RunNestedEvent({1, 5, 0, 0, 0, 0}));
	EXPECT_EQ(Xp, 1u);
}

TEST(EventFlow, GoldFeverStartsItsEventNested)
{
	struct FCase
	{
		const char* Name;
		bool bHeldInEvent;
		bool bInstalled;
		uint32 XpPosts;
	} Cases[] = {
	    {"runs", false, true, 1}, {"held during an event", true, true, 0}, {"no runtime to run it", false, false, 0}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		if (!Case.bInstalled)
		{
			W.Sim = std::make_unique<FWithoutRuntime>(W.Db.get(), &W.Events);
			// The sink belonged to the simulation just replaced, so it is set again; without it
			// the counts below would be 0 whatever happened.
			W.Sim->SetEventSink([&W](const FSimEvent& Event) { W.Posted.push_back(Event); });
			EXPECT_FALSE(W.Sim->HasEventFlowState());
		}
		W.Db->GlobalGoldFeverSettings.Event = 3;
		W.Db->GlobalGoldFeverSettings.TriggerLevel = 10;
		FAddXPNode XP;
		XP.Value = W.Constant(5);
		W.Event(3, W.Node(EEventNodeType::AddXP, XP));
		FSimRunState& State = W.Sim->GetRunState();
		// Progress 25 is past the trigger level of 10 in the three rows, so the hold during an
		// event or the absent runtime makes the difference. In those two rows GoldFeverActivated
		// is not posted either.
		State.GoldFeverProgress = 25;
		if (Case.bHeldInEvent)
		{
			State.GameState = uint32(EGameState::Event);
			State.bGoldFeverHold = true;
		}
		W.Sim->CheckGoldFever();
		EXPECT_EQ(W.Count(ESimEventType::AddXP), Case.XpPosts) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::GoldFeverActivated), Case.XpPosts) << Case.Name;
	}
}
