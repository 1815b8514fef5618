// Actions of the banks run by the offline engine: probability, block time, stop scopes, bus pause and resume,
// entries that cannot run, and an action whose bank goes away.

#include "ApiTestSupport.h"
#include "EngineTestSupport.h"

#include "Random.h"
#include "control/Action.h"
#include "scene/SoundScene.h"

namespace aumbra::test
{
	namespace
	{
		// Setting values go in as raw text, so a number is passed bare ("0.5") while a name has to
		// be wrapped with Str first.
		std::string Entry(const std::string& Id, const char* Kind, std::vector<std::pair<const char*, std::string>> Settings)
		{
			return Obj({{KeyText::Id, Str(Id)}, {KeyText::EntryKind, Str(Kind)}, {KeyText::Param, Obj(Settings)}});
		}

		// These settings belong to the whole action, such as the block time, whereas the ones
		// given to Entry apply to that entry alone.
		std::string ActionItem(const std::string& Id, const std::vector<std::string>& Entries,
		                       std::vector<std::pair<const char*, std::string>> Settings = {})
		{
			return Obj({{KeyText::Id, Str(Id)}, {KeyText::Type, Str(KeyText::TypeAction)},
			            {KeyText::ActionEntries, Arr(Entries)}, {KeyText::Settings, Obj(Settings)}});
		}

		// Each instance starts its own engine, so a test that loops over cases builds a new rig
		// per case and carries no emitters or playing objects over.
		class ActionRig : public EngineFixture
		{
		public:
			ActionRig()
			{
				UseManualPull();
				Start();
			}
			void Load(const std::vector<std::string>& Actions) { TestBank("actions").List(KeyText::ActionList, Actions).Load(); }
			SoundScene& Scene() { return *Engine().GetScenes().begin()->second; }
			Emitter& Root() { return *Scene().GetRootEmitter(); }
			// Starting only queues the action: the tests follow it with CommitAndStep before they
			// look at its effect. The ASSERT leaves this helper alone, so a failed start is
			// reported but the test body runs on.
			void Play(const char* Action, uint64_t On)
			{
				uint64_t Instance = 0;
				ASSERT_EQ(Engine().StartAction(Instance, Action, On), 0u);
			}
		};

		TEST(Actions, ProbabilityDecidesOnceWithTheActionsGenerator)
		{
			// Works out the 50 percent outcome from the same seed and range the action should use:
			// the first draw from 0 to 100 plays when it is at most 50. This holds only while a
			// new rig begins with the action generator at seed 1.
			RandomGenerator Expected;
			Expected.Seed(1);
			const bool bFiftyPlays = Expected.NextFloat(0.0f, 100.0f) <= 50.0f;
			struct Case
			{
				const char* Percent;
				bool bPlays;
			};
			for (const Case& Each : {Case{"100", true}, Case{"0", false}, Case{"50", bFiftyPlays}})
			{
				ActionRig Rig;
				Rig.Load({ActionItem("maybe", {Entry("maybe_1", KeyText::EntryPlay, {{KeyText::EntryTarget, Str("sound_tone")},
				                                                                    {KeyText::EntryProbability, Each.Percent}})})});
				Rig.Play("maybe", Rig.RootId);
				Rig.CommitAndStep(2);
				EXPECT_EQ(Rig.Root().GetPlayingObjects().size(), Each.bPlays ? 1u : 0u) << Each.Percent;
				// An entry that loses its draw is used up, not kept for another try.
				EXPECT_TRUE(Rig.Root().GetPendingActions().empty()) << Each.Percent;
				// Only the 50 percent entry drew a number.
				RandomGenerator Fresh;
				Fresh.Seed(1);
				// 0 and 100 percent are settled without a draw, so the state still equals a fresh
				// seed. The std::string makes this a comparison of text, not of pointers.
				EXPECT_EQ(GetActionRandom().GetState() != Fresh.GetState(), std::string(Each.Percent) == "50");
			}
		}

		TEST(Actions, ABlockTimeOnTheRootKeepsASecondStartFromAnyEmitter)
		{
			ActionRig Rig;
			Rig.Load({ActionItem("once", {Entry("once_1", KeyText::EntryPlay, {{KeyText::EntryTarget, Str("sound_tone")}})},
			                     {{KeyText::ActionBlockTime, "1"}})});
			uint64_t Other = 0;
			ASSERT_EQ(Rig.Engine().CreateEmitter(Other, Rig.SceneId, "other"), 0u);
			Rig.Play("once", Rig.RootId);
			Rig.CommitAndStep();
			Rig.Play("once", Other);
			Rig.CommitAndStep(2);
			EXPECT_EQ(Rig.Root().GetPlayingObjects().size(), 1u);
			EXPECT_TRUE(Rig.Scene().FindEmitter(Other)->GetPlayingObjects().empty()) << "blocked";
			// A second later the block has passed.
			Rig.Step(60);
			// The blocked start was dropped, not postponed, so a new one is needed. Had it merely
			// waited, the count below would be 2.
			Rig.Play("once", Other);
			Rig.CommitAndStep(2);
			EXPECT_EQ(Rig.Scene().FindEmitter(Other)->GetPlayingObjects().size(), 1u);
		}

		TEST(Actions, AStopReachesItsOwnEmitterOrTheWholeScene)
		{
			struct Case
			{
				const char* Scope;
				size_t OthersLeft;
			};
			// The stop is started on the root in both cases, so the root always falls silent and
			// only the other emitter tells the scopes apart.
			for (const Case& Each : {Case{KeyText::ScopeThisEmitter, 1}, Case{KeyText::ScopeScene, 0}})
			{
				ActionRig Rig;
				Rig.Load({ActionItem("hush", {Entry("hush_1", KeyText::EntryStop, {{KeyText::EntryTarget, Str("sound_tone")},
				                                                                  {KeyText::EntryScope, Str(Each.Scope)}})})});
				uint64_t Other = 0;
				ASSERT_EQ(Rig.Engine().CreateEmitter(Other, Rig.SceneId, "other"), 0u);
				Rig.Play("play_tone", Rig.RootId);
				Rig.Play("play_tone", Other);
				Rig.CommitAndStep(2);
				Rig.Play("hush", Rig.RootId);
				Rig.CommitAndStep(3);
				EXPECT_TRUE(Rig.Root().GetPlayingObjects().empty()) << Each.Scope;
				EXPECT_EQ(Rig.Scene().FindEmitter(Other)->GetPlayingObjects().size(), Each.OthersLeft) << Each.Scope;
			}
		}

		TEST(Actions, PausesCountAndADelayedResumeRunsOnWhileItsBusStandsStill)
		{
			ActionRig Rig;
			Rig.Load({ActionItem("later", {Entry("later_1", KeyText::EntryResumeBus, {{KeyText::Bus, Str("bus_tone")},
			                                                                         {KeyText::EntryDelay, "0.5"}})})});
			// A raw pointer into the scene's bus graph, taken after the bank load; it does not
			// keep the bus alive if the buses are rebuilt.
			Bus* Tone = Rig.Scene().FindBusRaw(HashName("bus_tone"));
			ASSERT_NE(Tone, nullptr);
			Rig.Play("pause_tone_bus", Rig.RootId);
			Rig.Play("pause_tone_bus", Rig.RootId);
			Rig.CommitAndStep(12);
			EXPECT_EQ(Tone->GetState(), BusStopped) << "after the 0.1 s fade";
			// A stopped bus must not advance, so an unchanged position shows that the first resume
			// did not let it run even briefly.
			const int64_t Stood = Tone->GetPosition();
			Rig.Play("resume_tone_bus", Rig.RootId);
			Rig.CommitAndStep(3);
			EXPECT_EQ(Tone->GetState(), BusStopped) << "two pauses need two resumes";
			EXPECT_EQ(Tone->GetPosition(), Stood);
			// This is the second resume the two pauses need. Twenty steps are about a third of a
			// second, so the entry is still waiting; twenty more pass 0.5 s. A delay counted by
			// the bus's own position would never end here.
			Rig.Play("later", Rig.RootId);
			Rig.CommitAndStep(20);
			EXPECT_EQ(Tone->GetState(), BusStopped) << "0.3 s of the 0.5 s delay";
			EXPECT_EQ(Rig.Root().GetPendingActions().size(), 1u);
			Rig.Step(20);
			EXPECT_EQ(Tone->GetState(), BusActive) << "the delay passed in blocks while the bus stood still";
			EXPECT_TRUE(Rig.Root().GetPendingActions().empty());
		}

		// Seconds beyond what the engine counts are clamped before they become frames: a delay of 1e30 s waits, a
		// stop fade of 1e6 s (past an int32 of frames) still falls slowly, and a pause fade of 1e30 s holds the bus.
		TEST(Actions, HugeDelaysAndFadeLengthsAreClampedNotWrapped)
		{
			ActionRig Rig;
			Rig.Load({ActionItem("never", {Entry("never_1", KeyText::EntryPlay, {{KeyText::EntryTarget, Str("sound_tone")},
			                                                                   {KeyText::EntryDelay, "1e30"}})}),
			          ActionItem("slow_stop", {Entry("slow_stop_1", KeyText::EntryStop,
			                                         {{KeyText::EntryTarget, Str("sound_tone")},
			                                          {KeyText::EntryScope, Str(KeyText::ScopeThisEmitter)},
			                                          {KeyText::EntryFadeLength, "1e6"}})}),
			          ActionItem("slow_pause", {Entry("slow_pause_1", KeyText::EntryPauseBus,
			                                          {{KeyText::Bus, Str("bus_tone")}, {KeyText::EntryFadeLength, "1e30"}})})});
			Rig.Play("never", Rig.RootId);
			Rig.CommitAndStep(5);
			EXPECT_TRUE(Rig.Root().GetPlayingObjects().empty());
			// A delay that wrapped to a negative or small frame count would have played the sound
			// by now and left nothing pending.
			EXPECT_EQ(Rig.Root().GetPendingActions().size(), 1u) << "the delay still runs";

			Rig.Play("play_tone", Rig.RootId);
			Rig.CommitAndStep(2);
			Rig.Play("slow_stop", Rig.RootId);
			Rig.Play("slow_pause", Rig.RootId);
			Rig.CommitAndStep(10);
			// The one object is the tone from play_tone; a second would mean the 1e30 s delay had
			// run out.
			EXPECT_EQ(Rig.Root().GetPlayingObjects().size(), 1u) << "a fade of 1e6 s has not ended";
			const Bus* Tone = Rig.Scene().FindBusRaw(HashName("bus_tone"));
			// The 1e30 s request ends up at exactly the cap. The bus stays active because it stops
			// only once its fade is complete.
			EXPECT_EQ(Tone->GetFade().Length, MaxFadeFrames);
			EXPECT_EQ(Tone->GetState(), BusActive);
		}

		TEST(Actions, EntriesThatCannotRunEndTheirActionAtOnce)
		{
			ActionRig Rig;
			// Three different failures: a kind that is no entry kind, a play whose target does not
			// exist and a pause of an unknown bus. The second action has no entries at all.
			Rig.Load({ActionItem("odd", {Entry("odd_1", KeyText::ShapeLinear, {{KeyText::EntryTarget, Str("sound_tone")}}),
			                             Entry("odd_2", KeyText::EntryPlay, {{KeyText::EntryTarget, Str("no_such_sound")}}),
			                             Entry("odd_3", KeyText::EntryPauseBus, {{KeyText::Bus, Str("no_such_bus")}})}),
			          ActionItem("empty", {})});
			// Play expects result 0, so both starts succeed; the bad entries only show when the
			// action runs.
			Rig.Play("odd", Rig.RootId);
			Rig.Play("empty", Rig.RootId);
			Rig.CommitAndStep(2);
			EXPECT_TRUE(Rig.Root().GetPendingActions().empty());
			EXPECT_TRUE(Rig.Root().GetPlayingObjects().empty());
		}

		TEST(Actions, AnActionEndsWhenItsBankGoesEvenWithEntriesWaiting)
		{
			ActionRig Rig;
			Rig.Play("play_tone_delayed", Rig.RootId);
			Rig.CommitAndStep(2);
			// Makes sure an entry really is waiting before the unload, since otherwise the empty
			// lists below would prove nothing.
			ASSERT_EQ(Rig.Root().GetPendingActions().size(), 1u);
			ASSERT_EQ(Rig.Engine().UnloadBank(HashName("demo.aumbrabnk")), 0u);
			Rig.CommitAndStep(2);
			EXPECT_TRUE(Rig.Root().GetPendingActions().empty());
			// The waiting entry is discarded with its bank, not fired early.
			EXPECT_TRUE(Rig.Root().GetPlayingObjects().empty());
		}
	} // namespace
} // namespace aumbra::test
