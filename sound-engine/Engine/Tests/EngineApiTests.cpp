// The engine object: the operations before start-up, the settings checks, start-up's derived values, commits and
// the update step, reported values, tracked actions and suspension, all offline on the test's thread.

#include "ApiTestSupport.h"

#include "ObjectDatabase.h"
#include "control/Action.h"
#include "scene/SoundScene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace aumbra::test
{
	namespace
	{
		using ::testing::HasSubstr;

		// Each operation is held in a lambda beside its name, so one loop can run the table and
		// name the call that fails. Null pointers and ids of nothing are passed on purpose: the
		// not-started check has to answer before an argument is looked at, or another code would
		// come back.
		TEST(EngineApi, EveryOperationBeforeStartUpAnswersNotInitialised)
		{
			EngineFixture Rig;
			AumbraEngine& E = Rig.Engine();
			// The outputs start at 77 so that a write by a refused call shows in the checks after
			// the loop. A caller's ids must stay as they were when a call is refused.
			uint64_t Id = 77;
			uint64_t Second = 77;
			uint32_t Bank = 77;
			float Value = 0.0f;
			const std::vector<std::pair<const char*, std::function<Result()>>> Calls = {
			    {"Shutdown", [&] { return E.Shutdown(); }},
			    {"LoadBank", [&] { return E.LoadBank(Bank, nullptr); }},
			    {"UnloadBank", [&] { return E.UnloadBank(1); }},
			    {"CreateScene", [&] { return E.CreateScene(Id, Second); }},
			    {"DestroyScene", [&] { return E.DestroyScene(1); }},
			    {"StartAction", [&] { return E.StartAction(Id, "play_tone", 1); }},
			    {"StartActionAtPosition", [&] { return E.StartActionAtPosition(Id, "play_tone", 1, 0, 0, 0); }},
			    {"StartTrackedAction", [&] { return E.StartTrackedAction(Id, "play_tone", 1, Second); }},
			    {"CreateEmitter", [&] { return E.CreateEmitter(Id, 1, "x"); }},
			    {"CreateEmitterFromTemplate", [&] { return E.CreateEmitterFromTemplate(Id, "t", 1, "x"); }},
			    {"DestroyEmitter", [&] { return E.DestroyEmitter(1); }},
			    {"SetEmitterPosition", [&] { return E.SetEmitterPosition(1, 0, 0, 0); }},
			    {"SetEmitterOrientation", [&] { return E.SetEmitterOrientation(1, 0, 0, 0); }},
			    {"SetEmitterVelocity", [&] { return E.SetEmitterVelocity(1, 0, 0, 0); }},
			    {"CreateListener", [&] { return E.CreateListener(Id, 1); }},
			    {"DestroyListener", [&] { return E.DestroyListener(1); }},
			    {"SetListenerPosition", [&] { return E.SetListenerPosition(1, 0, 0, 0); }},
			    {"SetListenerOrientation", [&] { return E.SetListenerOrientation(1, 0, 0, -1, 0, 1, 0); }},
			    {"SetListenerVelocity", [&] { return E.SetListenerVelocity(1, 0, 0, 0); }},
			    {"SetVariableInt", [&] { return E.SetVariableInt(nullptr, 1, 1); }},
			    {"SetVariable", [&] { return E.SetVariable(nullptr, 1, 1); }},
			    {"SetSwitch", [&] { return E.SetSwitch(nullptr, nullptr, 1); }},
			    {"AddTag", [&] { return E.AddTag("t", 1); }},
			    {"RemoveTag", [&] { return E.RemoveTag("t", 1); }},
			    {"RemoveAllTags", [&] { return E.RemoveAllTags(1); }},
			    {"SetObjectFlags", [&] { return E.SetObjectFlags(1, "d", 1); }},
			    {"ClearObjectFlags", [&] { return E.ClearObjectFlags(1, "d", 1); }},
			    {"GetReportedValue", [&] { return E.GetReportedValue(1, "d", 1, Value); }},
			    {"Commit", [&] { return E.Commit(); }},
			    {"Suspend", [&] { return E.Suspend(); }},
			    {"Resume", [&] { return E.Resume(); }},
			    {"DriverCommand", [&] { return E.DriverCommand(); }},
			    {"SetAlternateSessionCategory", [&] { return E.SetAlternateSessionCategory(1); }},
			};
			for (const auto& [Name, Call] : Calls)
			{
				EXPECT_EQ(Call(), 0x80000003u) << Name;
			}
			EXPECT_EQ(Id, 77u);
			EXPECT_EQ(Second, 77u);
			EXPECT_EQ(Bank, 77u);
			// This call's answer is not compared with a code, so the unchanged Id is what shows
			// that nothing was registered.
			E.RegisterNotificationSet(Id, "Music", nullptr, nullptr);
			EXPECT_EQ(Id, 77u);
			double Seconds = 0.0;
			// Unlike the ids above, State is written even when the query is refused: it goes from
			// -1 to 3, the state a released track also ends in, so a caller polling for the end of
			// an action stops.
			int32_t State = -1;
			EXPECT_EQ(E.QueryTrackedAction(1, Seconds, State), 0x80000003u);
			EXPECT_EQ(State, 3);
			// The table above is written by hand and does not grow with the engine. This pinned
			// count fails as soon as the number of command kinds changes, which is the moment to
			// see whether the table needs a new row.
			EXPECT_EQ(CommandKindCount, 35u);
		}

		// A setting that fails its check costs more than the one call: the same engine then
		// refuses good settings too, which is why each case builds its own fixture.
		TEST(EngineApi, SettingsAreCheckedInOrderAndAFailureEndsTheProcessesEngine)
		{
			struct Case
			{
				const char* Name;
				std::function<void(AumbraCreationSettings&)> Spoil;
				Result Code;
				const char* Message;
			};
			// NaN has a row of its own because comparisons such as `Speed <= 0` are false for it,
			// so a check written that way would let it through.
			const std::vector<Case> Cases = {
			    {"speed of sound 0", [](AumbraCreationSettings& S) { S.SpeedOfSound = 0.0f; }, 0x8000000d,
			     "Failed to initialize aumbra. Invalid speed of sound value : 0.00."},
			    {"speed of sound NaN", [](AumbraCreationSettings& S) { S.SpeedOfSound = std::nanf(""); }, 0x8000000d,
			     "Invalid speed of sound value : nan."},
			    {"period -1", [](AumbraCreationSettings& S) { S.UpdatePeriodMilliseconds = -1.0f; }, 0x8000000d,
			     "Failed to initialize aumbra. Invalid update thread period : -1.00."},
			    {"rate 0", [](AumbraCreationSettings& S) { S.MixingRate = 0; }, 0x8000000d,
			     "Failed to initialize aumbra. Invalid mixing sample rate value : 0."},
			    {"no file system", [](AumbraCreationSettings& S) { S.FileSystem.reset(); }, 0x80040003,
			     "Failed to initialize aumbra. No file system implementation has been provided."},
			};
			for (const Case& Each : Cases)
			{
				EngineFixture Rig;
				Rig.UseScriptedDriver();
				AumbraCreationSettings Settings = Rig.Settings();
				Settings.SpeedOfSound = 343.3f;
				// The spoiling comes last, over settings that are otherwise good, so the one bad
				// value is the only cause of the refusal and no later assignment hides it.
				Each.Spoil(Settings);
				EXPECT_EQ(Rig.Engine().Initialize(Settings), Each.Code) << Each.Name;
				const std::vector<std::string> Lines = Rig.Log->Take();
				// One line exactly: a failed check ends the start, so no later stage gets to log.
				// The assertion also guards the indexing of Lines[0] below.
				ASSERT_EQ(Lines.size(), 1u) << Each.Name;
				EXPECT_THAT(Lines[0], HasSubstr("aumbra|4|[ValidateCreationSettings:")) << Each.Name;
				EXPECT_THAT(Lines[0], HasSubstr(Each.Message)) << Each.Name;
				EXPECT_FALSE(Rig.Engine().IsInitialised());
				// Good settings now answer 0x80000004 rather than the code of the first failure,
				// and Shutdown answers as it does before any start, since a failed start leaves
				// nothing to shut down.
				EXPECT_EQ(Rig.Engine().Initialize(Rig.Settings()), 0x80000004u) << Each.Name;
				EXPECT_EQ(Rig.Engine().Shutdown(), 0x80000003u) << Each.Name;
			}
		}

		TEST(EngineApi, StartUpDerivesTheBlockLengthAndRenderPasses)
		{
			struct Case
			{
				uint32_t Rate;
				float Period;
				uint32_t Frames;
				uint32_t Passes;
			};
			// The four expected lengths fit the rate times the period plus 2 ms, cut to whole
			// frames: 44100 × 0.018 = 793.8 gives 793, 48000 × 0.018 = 864, 32000 × 0.018 = 576
			// and 44100 × 0.007 = 308.7 gives 308. The short period is also the one with the
			// larger pass limit, 5 against 2.
			for (const Case& Each : {Case{44100, 16.0f, 793, 2}, Case{48000, 16.0f, 864, 2}, Case{32000, 16.0f, 576, 2},
			                         Case{44100, 5.0f, 308, 5}})
			{
				EngineFixture Rig;
				Rig.UseScriptedDriver();
				AumbraCreationSettings Settings = Rig.Settings(Each.Rate);
				Settings.UpdatePeriodMilliseconds = Each.Period;
				ASSERT_EQ(Rig.Engine().Initialize(Settings), 0u);
				EXPECT_EQ(GetFramesPerUpdate(), Each.Frames) << Each.Rate;
				EXPECT_EQ(GetMixingRate(), Each.Rate);
				EXPECT_EQ(Rig.Engine().GetMaximumRenderPasses(), Each.Passes) << Each.Period;
				// The output asks for more than the step may render: it stops at the maximum.
				Rig.Scripted->Wanted = 10;
				Rig.Engine().Update();
				EXPECT_EQ(Rig.Scripted->Passes.load(), 1) << "no scene: one pass";
				EXPECT_EQ(Rig.Engine().Shutdown(), 0u);
			}
		}

		TEST(EngineApi, TypedArgumentsStartWithTheirDefaultsAndCanRefuse)
		{
			{
				EngineFixture Rig;
				Rig.UseScriptedDriver();
				// Refs is left empty, so the missing file system is refused with the same code as
				// in the settings test: both ways of starting share that rule.
				AumbraServiceRefs Refs;
				EXPECT_EQ(Rig.Engine().InitializeFromArguments(nullptr, 0, Refs), 0x80040003u);
			}
			{
				EngineFixture Rig;
				Rig.UseScriptedDriver();
				AumbraServiceRefs Refs;
				Refs.FileSystem = std::make_shared<PosixFileSystem>(SampleContentFolder());
				// A null array with a count of 0 is valid and means defaults throughout. The 576
				// frames checked below are 18 ms at 32000 Hz, the same length the previous test
				// gets from a 16 ms period.
				ASSERT_EQ(Rig.Engine().InitializeFromArguments(nullptr, 0, Refs), 0u);
				EXPECT_FLOAT_EQ(GetSpeedOfSound(), 343.3f);
				EXPECT_EQ(GetMixingRate(), 32000u);
				EXPECT_EQ(GetFramesPerUpdate(), 576u);
				EXPECT_TRUE(GetEngineThreadSetting());
			}
			struct Case
			{
				std::vector<EngineArgument> Entries;
				Result Code;
				// Whether a later Initialize succeeds. It is false after a failed start and also
				// after a successful one, because the engine is then already running.
				bool bStillFresh;
			};
			// Kind 6 carries the mixing rate as text. In the first row kind 7 is "false" and the
			// call is refused without using up the engine's one chance to start; text that does
			// not parse, such as "abc", does use it up. The unknown kind 99 is passed over without
			// an error.
			const std::vector<Case> Cases = {
			    {{{7, "false"}, {6, "48000"}}, 0x80000004, true},
			    {{{7, "true"}, {6, "48000"}}, 0, false},
			    {{{6, "abc"}}, 0x8000000d, false},
			    {{{3, "0"}}, 0x8000000d, false},
			    {{{9, "False"}, {99, "ignored"}}, 0, false},
			};
			for (const Case& Each : Cases)
			{
				EngineFixture Rig;
				Rig.UseScriptedDriver();
				AumbraServiceRefs Refs;
				Refs.FileSystem = std::make_shared<PosixFileSystem>(SampleContentFolder());
				std::vector<const EngineArgument*> Pointers;
				// The loop variable has to be a reference: the pointers must lead to the entries
				// in Cases, which outlive the call, and the address of a copy would dangle after
				// its iteration.
				for (const EngineArgument& Entry : Each.Entries)
				{
					Pointers.push_back(&Entry);
				}
				EXPECT_EQ(Rig.Engine().InitializeFromArguments(Pointers.data(), int32_t(Pointers.size()), Refs), Each.Code);
				if (Each.Code == 0)
				{
					// Of the rows that succeed, the one led by kind 7 also sets the rate to 48000;
					// the other leaves the default of 32000.
					EXPECT_EQ(GetMixingRate(), Each.Entries[0].Kind == 7 ? 48000u : 32000u);
				}
				// A refused call leaves the engine fresh; a failed start leaves it unable to start.
				EXPECT_EQ(Rig.Engine().Initialize(Rig.Settings()) == 0, Each.bStillFresh);
			}
		}

		TEST(EngineApi, ShutdownAppliesWhatIsPendingAndAllowsAnotherStart)
		{
			EngineFixture Rig;
			Rig.UseScriptedDriver();
			AumbraCreationSettings Settings = Rig.Settings();
			Settings.SetupBankPath = "setup.aumbrabnk";
			ASSERT_EQ(Rig.Engine().Initialize(Settings), 0u);
			uint64_t Scene = 0;
			uint64_t Root = 0;
			// The ids are handed out at once, although the scene itself is not made until the
			// queued command is applied. The scene's id is taken before its root emitter's, hence
			// the order checked next.
			ASSERT_EQ(Rig.Engine().CreateScene(Scene, Root), 0u);
			EXPECT_LT(Scene, Root);
			Rig.Scripted->Wanted = 1;
			// No Commit: the final update of the shutdown applies the load and the scene, then renders once.
			ASSERT_EQ(Rig.Engine().Shutdown(), 0u);
			// The load result and the bank map are read after the shutdown, so neither may be
			// cleared by it.
			EXPECT_EQ(Rig.Engine().GetBankLoadResult(HashName("setup.aumbrabnk")), 0u);
			EXPECT_EQ(Rig.Engine().GetBankMap().count(HashName("setup.aumbrabnk")), 1u);
			// Once for the setup bank's buses, once for the new scene's root.
			EXPECT_EQ(Rig.Scripted->LayoutAsks.load(), 2) << "the scene was made";
			EXPECT_EQ(Rig.Scripted->Passes.load(), 1) << "and rendered once";
			// The second start uses fresh settings, not the copy that had the setup path assigned,
			// so the bank found below is the one left from the first run.
			EXPECT_EQ(Rig.Engine().Initialize(Rig.Settings()), 0u);
			EXPECT_EQ(Rig.Engine().GetBankMap().count(HashName("setup.aumbrabnk")), 1u) << "the bank map outlives shutdown";
		}

		// The order of the batches decides the outcome. Batch one adds "first"; batch two clears
		// the tags, then adds "second". Were the batches swapped, "first" would survive, and were
		// the clear to run after the second add, "second" would be lost.
		TEST(EngineApi, CommittedBatchesApplyInOrderAtTheNextStep)
		{
			EngineFixture Rig;
			Rig.UseScriptedDriver();
			Rig.Start();
			AumbraEngine& E = Rig.Engine();
			ASSERT_EQ(E.AddTag("first", Rig.RootId), 0u);
			ASSERT_EQ(E.Commit(), 0u);
			ASSERT_EQ(E.RemoveAllTags(Rig.RootId), 0u);
			ASSERT_EQ(E.AddTag("second", Rig.RootId), 0u);
			ASSERT_EQ(E.Commit(), 0u);
			// This tag goes into the batch still open, so the count below stays at 2 and the step
			// must not apply it.
			ASSERT_EQ(E.AddTag("uncommitted", Rig.RootId), 0u);
			EXPECT_EQ(E.GetCommittedBatchCount(), 2u);
			Rig.Step();
			EXPECT_EQ(E.GetCommittedBatchCount(), 0u);
			const EmitterPtr Root = E.GetScenes().begin()->second->GetRootEmitter();
			EXPECT_FALSE(Root->HasTag(HashName("first")));
			EXPECT_TRUE(Root->HasTag(HashName("second")));
			EXPECT_FALSE(Root->HasTag(HashName("uncommitted")));
			// Empty commits hand nothing over.
			ASSERT_EQ(E.Commit(), 0u);
			// The first of these two commits hands over the batch with the "uncommitted" tag; this
			// one finds nothing new, so the count is 1 and not 2.
			ASSERT_EQ(E.Commit(), 0u);
			EXPECT_EQ(E.GetCommittedBatchCount(), 1u);
		}

		// The public calls answer 0 once a command is queued, so a failure while it is applied
		// does not reach their caller. The methods ending in Now run the body directly and return
		// its result, which lets the codes be compared here.
		TEST(EngineApi, CommandBodiesReportTheirFailures)
		{
			EngineFixture Rig;
			Rig.UseScriptedDriver();
			Rig.Start();
			AumbraEngine& E = Rig.Engine();
			// A lambda called on the spot fills the value, so that it can be const and be captured
			// by the cases below.
			const PropertyValue One = [] {
				PropertyValue V;
				V.MakeFloat(1.0f);
				return V;
			}();
			const PropertyValue Snow = [] {
				PropertyValue V;
				V.MakeName("Snow");
				return V;
			}();
			const PropertyValue Mud = [] {
				PropertyValue V;
				V.MakeName("Mud");
				return V;
			}();
			struct Case
			{
				const char* Name;
				std::function<Result()> Body;
				Result Code;
			};
			// The id 424242 belongs to no object in this test. The same missing id answers
			// differently by operation: 0x80110002 where an emitter is wanted, 0x80110001 where a
			// scene is and 0x800b0001 for flags, so a caller can tell which lookup failed.
			const std::vector<Case> Cases = {
			    {"unload never loaded", [&] { return E.UnloadBankNow(HashName("nothing.aumbrabnk")); }, 0x8000000a},
			    {"no action", [&] { return E.StartActionNow(1, "no_such_action", Rig.RootId); }, 0x800e0002},
			    {"no emitter", [&] { return E.StartActionNow(1, "play_tone", 424242); }, 0x80110002},
			    {"transient into no scene", [&] { return E.StartActionAtPositionNow(1, "play_tone", 424242, 0, 0, 0); }, 0x80110001},
			    {"variable", [&] { return E.SetParameterNow(ParameterKindVariable, HashName("WalkSpeed"), One, Rig.RootId); }, 0},
			    {"unknown variable", [&] { return E.SetParameterNow(ParameterKindVariable, HashName("nope"), One, Rig.RootId); }, 0x800d0005},
			    {"switch value", [&] { return E.SetParameterNow(ParameterKindSwitch, HashName("Ground"), Snow, Rig.RootId); }, 0},
			    {"unknown switch value", [&] { return E.SetParameterNow(ParameterKindSwitch, HashName("Ground"), Mud, Rig.RootId); }, 0x80000006},
			    {"flags on no emitter", [&] { return E.SetObjectFlagsNow(424242, 1, 1); }, 0x800b0001},
			};
			for (const Case& Each : Cases)
			{
				EXPECT_EQ(Each.Body(), Each.Code) << Each.Name;
			}
			// Unloading takes the bank's descriptions with it: once the step has applied it,
			// "play_tone" gets the same code as the action that was never defined.
			ASSERT_EQ(E.UnloadBank(HashName("demo.aumbrabnk")), 0u);
			Rig.CommitAndStep();
			EXPECT_EQ(E.GetBankMap().count(HashName("demo.aumbrabnk")), 0u);
			EXPECT_EQ(E.StartActionNow(1, "play_tone", Rig.RootId), 0x800e0002u);
		}

		TEST(EngineApi, AReportedValueShowsAfterTheNextCommitAndLeavesWithItsEmitter)
		{
			EngineFixture Rig;
			Rig.UseManualPull();
			Rig.Start();
			AumbraEngine& E = Rig.Engine();
			uint64_t Source = 0;
			uint64_t Instance = 0;
			ASSERT_EQ(E.CreateEmitter(Source, Rig.SceneId, "source"), 0u);
			// The flags have to be set for the object to be reported at all. With flag 1 set,
			// asking for value 1 works, while 2 and 3 answer 0x801b0002 further down.
			ASSERT_EQ(E.SetObjectFlags(Source, "sound_tone", 1), 0u);
			ASSERT_EQ(E.StartAction(Instance, "play_tone", Source), 0u);
			ASSERT_EQ(E.Commit(), 0u);
			// The number of passes is measured, not assumed, because the output's demand decides
			// how many each step renders. The count from before is subtracted so that passes made
			// earlier do not enter the expected position.
			const uint64_t PassesBefore = E.GetRenderPassCount();
			Rig.Step(4);
			const uint64_t Passes = E.GetRenderPassCount() - PassesBefore;
			float Position = -1.0f;
			EXPECT_EQ(E.GetReportedValue(Source, "sound_tone", 1, Position), 0x801b0003u) << "not committed yet";
			// Commit works in both directions: it hands queued commands to the step and makes the
			// values reported since the last one readable. Until then the query answers 0x801b0003
			// and has nothing to give.
			ASSERT_EQ(E.Commit(), 0u);
			ASSERT_EQ(E.GetReportedValue(Source, "sound_tone", 1, Position), 0u);
			// The last pass reports where the object stands after it: a block for each pass since its start.
			EXPECT_FLOAT_EQ(Position, float(Passes) * 793.0f / 44100.0f);
			EXPECT_EQ(E.GetReportedValue(Source, "sound_tone", 2, Position), 0x801b0002u);
			EXPECT_EQ(E.GetReportedValue(Source, "sound_tone", 3, Position), 0x801b0002u);
			// Many steps between commits keep one merged set per emitter.
			Rig.Step(20);
			EXPECT_EQ(E.GetPendingReportBatchEmitters(), 1u);
			ASSERT_EQ(E.DestroyEmitter(Source), 0u);
			// Two commits are needed: this one sends the destruction to the step, and the one
			// after it brings the step's result back, so that the old value is gone from the
			// readable set.
			Rig.CommitAndStep();
			ASSERT_EQ(E.Commit(), 0u);
			EXPECT_EQ(E.GetReportedValue(Source, "sound_tone", 1, Position), 0x801b0003u);
		}

		TEST(EngineApi, TrackedActionsAreQueriedHeldAndReleasedOnTheClock)
		{
			EngineFixture Rig;
			Rig.UseManualPull();
			Rig.Start();
			AumbraEngine& E = Rig.Engine();
			uint64_t Instance = 0;
			uint64_t Track = 0;
			double Seconds = 0.0;
			int32_t State = -1;
			// The track id is reserved together with the instance id and directly follows it, so
			// the caller can query it before the action exists.
			ASSERT_EQ(E.StartTrackedAction(Instance, "play_tone_tracked", Rig.RootId, Track), 0u);
			EXPECT_EQ(Track, Instance + 1);
			// The code 0x8000000a alone is ambiguous: it is given both for a track still waiting
			// to be bound and for one that has ended. State tells them apart, 0 for the first and
			// 3 for the second.
			EXPECT_EQ(E.QueryTrackedAction(Track, Seconds, State), 0x8000000au) << "reserved, not bound";
			EXPECT_EQ(State, 0);
			Rig.CommitAndStep(3);
			ASSERT_EQ(E.Commit(), 0u);
			EXPECT_EQ(E.QueryTrackedAction(Track, Seconds, State), 0u);
			EXPECT_EQ(State, 1);
			EXPECT_LE(Seconds, 0.0) << "held paused at its start: what is heard now lies before it";
			E.ResumeTrackedAction(Track);
			Rig.CommitAndStep(10);
			ASSERT_EQ(E.Commit(), 0u);
			EXPECT_EQ(E.QueryTrackedAction(Track, Seconds, State), 0u);
			EXPECT_EQ(State, 1);
			EXPECT_GT(Seconds, 0.0);
			// Released with 2.5 s of expiry: it plays on until the clock has moved 2.5 s.
			E.ReleaseTrackedAction(Track);
			Rig.CommitAndStep();
			// Time is counted in frames pulled by the output, so the test does not depend on real
			// time. The count is read after the step that follows the release, which makes it the
			// start of the expiry.
			const uint64_t Released = Rig.Pulled;
			// 2.4 s is 105840 frames and the expiry of 2.5 s is 110250. The checks sit 0.1 s, or
			// 4410 frames, to each side of it; that is more than five blocks of 793, so the
			// rounding to whole blocks cannot change the outcome.
			while (Rig.Pulled - Released < uint64_t(2.4 * 44100))
			{
				Rig.Step();
			}
			ASSERT_EQ(E.Commit(), 0u);
			EXPECT_EQ(E.QueryTrackedAction(Track, Seconds, State), 0u) << "still there 2.4 s after the release";
			while (Rig.Pulled - Released < uint64_t(2.6 * 44100))
			{
				Rig.Step();
			}
			ASSERT_EQ(E.Commit(), 0u);
			EXPECT_EQ(E.QueryTrackedAction(Track, Seconds, State), 0x8000000au);
			EXPECT_EQ(State, 3);
			// A second start of an action without a tracked-play entry frees its reserved id.
			ASSERT_EQ(E.StartTrackedAction(Instance, "play_tone", Rig.RootId, Track), 0u);
			Rig.CommitAndStep();
			EXPECT_EQ(E.QueryTrackedAction(Track, Seconds, State), 0x8000000au);
			EXPECT_EQ(State, 3);
		}

		// Each entry of ResumesPerStep is the number of resumes sent in one commit. Two suspends
		// then {1, 1} go 2, 1, 0 and restart the driver once, at zero. One suspend against {2}
		// would fall to -1, yet the count ends at 0 and the driver still restarts.
		TEST(EngineApi, SuspensionsNestAndOutnumberingResumesStillRestart)
		{
			struct Case
			{
				const char* Name;
				int Suspends;
				std::vector<int> ResumesPerStep;
				int Restarts;
				int32_t CountAfter;
			};
			const std::vector<Case> Cases = {
			    {"one and one", 1, {1}, 1, 0},
			    {"two against one", 2, {1}, 0, 1},
			    {"two then two", 2, {1, 1}, 1, 0},
			    {"two resumes in one step against one", 1, {2}, 1, 0},
			};
			for (const Case& Each : Cases)
			{
				EngineFixture Rig;
				Rig.UseScriptedDriver();
				Rig.Start({});
				AumbraEngine& E = Rig.Engine();
				for (int Index = 0; Index < Each.Suspends; ++Index)
				{
					ASSERT_EQ(E.Suspend(), 0u);
				}
				Rig.CommitAndStep();
				// However many suspends the batch held, the driver is suspended once; nesting
				// lives in the engine's count, not in the driver.
				EXPECT_EQ(Rig.Scripted->Suspends.load(), 1) << Each.Name;
				EXPECT_TRUE(E.IsDriverSuspendedByEngine());
				for (const int Resumes : Each.ResumesPerStep)
				{
					for (int Index = 0; Index < Resumes; ++Index)
					{
						ASSERT_EQ(E.Resume(), 0u);
					}
					// A resume acts at the start of the step after the one that applied it.
					Rig.CommitAndStep();
					Rig.Step();
				}
				EXPECT_EQ(Rig.Scripted->Resumes.load(), Each.Restarts) << Each.Name;
				EXPECT_EQ(E.GetSuspendCount(), Each.CountAfter) << Each.Name;
			}
		}

		// The failure is handled in two stages: Update reports it and marks the shutdown as
		// pending, and the next Commit carries it out. Unlike an ordinary Shutdown, this one does
		// not allow another start.
		TEST(EngineApi, AFatalDriverStatusShutsTheEngineDownAtTheNextCommit)
		{
			EngineFixture Rig;
			Rig.UseScriptedDriver();
			Rig.Start({});
			Rig.Scripted->Status = -3;
			EXPECT_EQ(Rig.Engine().Update(), 0x80060009u);
			EXPECT_TRUE(Rig.Engine().IsFatalShutdownPending());
			// Start-up may have logged lines of its own, so the last line is the one compared.
			EXPECT_THAT(Rig.Log->Take().back(),
			            HasSubstr("Driver is in fatal error state or could not be reset. Shutting down aumbra."));
			EXPECT_EQ(Rig.Engine().Commit(), 0x8000000eu);
			EXPECT_FALSE(Rig.Engine().IsInitialised());
			EXPECT_EQ(Rig.Engine().Initialize(Rig.Settings()), 0x80000004u) << "dead for the process";
		}
	} // namespace
} // namespace aumbra::test
