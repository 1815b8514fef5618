// Scenes, emitters and the mixing graph, driven with tone objects through the manual-pull output.

#include "SceneTestSupport.h"

#include "MathUtils.h"
#include "platform/SecondaryAudioHint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace aumbra::test
{
	namespace
	{
		// Buses are looked up by the hash of their bank id, so these strings must match the ids
		// given to BusItem. Bus faults are reported with the label instead, such as "crowd" for
		// crowd_lane.
		const uint32_t MasterId = HashName("master_lane");
		const uint32_t RouteId = HashName("music_lane");
		const uint32_t SubId = HashName("crowd_lane");

		// The master first, as a bank lists it: the copy the scene reads is newest first.
		void LoadBuses(const std::vector<std::string>& Extra, std::vector<std::pair<const char*, std::string>> Master = {})
		{
			std::vector<std::string> Items = {BusItem("master_lane", KeyText::Bus, "Master Bus", "none", std::move(Master))};
			// Extra buses keep the order given. As the scene reads them from the back, an output
			// bus must be listed before its inputs in order to run after them.
			Items.insert(Items.end(), Extra.begin(), Extra.end());
			TestBank("buses").List(KeyText::BusList, Items).Load();
		}

		float Sample(const std::vector<std::vector<float>>& Pulled, uint32_t Channel, uint32_t Frame)
		{
			// The checked access throws on a short pull, which fails the test instead of reading
			// past the block.
			return Pulled.at(Channel).at(Frame);
		}
	} // namespace

	TEST(SoundSceneTest, TwoEmittersThroughARoutingBusReachTheDeviceAtTheMastersVolume)
	{
		SceneRig Rig;
		// Despite the key's name the value is in decibels: -6 gives a factor of 10^(-6/20) =
		// 0.5011872, as checked below.
		LoadBuses({BusItem("music_lane", KeyText::RoutingBusType, "music", "master_lane")},
		          {{KeyText::PropertyGainLinear, Num(-6.0)}});
		SoundScenePtr Scene = Rig.MakeScene();
		ASSERT_TRUE(Scene);
		ASSERT_EQ(Scene->GetBusOrder().size(), 2u);
		EXPECT_TRUE(Scene->GetMasterBusRaw()->IsMasterBus());
		EXPECT_TRUE(Scene->GetBusOrderFaults().empty());
		EmitterPtr First = CreateEmitterOfKind(1, 7, nullptr, nullptr);
		EmitterPtr Second = CreateEmitterOfKind(1, 8, nullptr, nullptr);
		ASSERT_EQ(Scene->AddEmitter(First), 0u);
		ASSERT_EQ(Scene->AddEmitter(Second), 0u);
		Rig.Tone(*First, *Scene, RouteId, 0.25f);
		Rig.Tone(*Second, *Scene, RouteId, 0.125f);

		const auto Pulled = Rig.Pass(*Scene);
		EXPECT_EQ(Scene->GetRenderFlags(), 1u);
		const float Gain = DecibelsToGain(-6.0f);
		EXPECT_NEAR(Gain, 0.5011872f, 1e-7f);
		for (uint32_t Channel = 0; Channel < 2; ++Channel)
		{
			for (uint32_t Frame = 0; Frame < SceneRig::Frames; ++Frame)
			{
				// 0.25, 0.125 and their sum 0.375 are exact in binary, so only the multiplication
				// by the gain rounds and an exact comparison can hold. The expected sample is
				// about 0.18795.
				ASSERT_EQ(Sample(Pulled, Channel, Frame), (0.25f + 0.125f) * Gain) << Channel << " " << Frame;
			}
		}
	}

	TEST(SoundSceneTest, ABusWithNothingRoutedNeitherRendersNorMarksItsOutputBus)
	{
		SceneRig Rig;
		LoadBuses({BusItem("music_lane", KeyText::RoutingBusType, "music", "master_lane")});
		SoundScenePtr Scene = Rig.MakeScene();
		ASSERT_TRUE(Scene);
		// The update alone settles which buses are active; nothing has been rendered when the
		// flags below are read.
		Scene->Update();
		Bus* Route = Scene->FindBusRaw(RouteId);
		EXPECT_FALSE(Route->IsActiveThisPass());
		EXPECT_FALSE(Scene->GetMasterBusRaw()->HasInput());
		// An inactive bus refuses the pass with its own result code, and therefore has no buffer
		// to give out in the last check of this test.
		EXPECT_EQ(Route->RenderPass(*Scene), BusResult::NotActive);
		// The idle master still hands the device a block, of silence.
		Scene->GetMasterBusRaw()->RenderPass(*Scene);
		AudioBufferPtr Block;
		ASSERT_EQ(Scene->GetMasterBusRaw()->TakeOutput(Block), 0u);
		EXPECT_EQ(Block->GetPower(), 0.0f);
		AudioBufferPtr None;
		EXPECT_EQ(Route->TakeOutput(None), BusResult::NoBuffer);
	}

	TEST(SoundSceneTest, BusListsThatCannotFormAGraphLeaveNoBusesAndMisorderedOnesAreNamed)
	{
		SceneRig Rig;
		// The sub bus is listed before its output bus, so it runs after it.
		TestBank("buses").List(KeyText::BusList, {BusItem("master_lane", KeyText::Bus, "Master Bus", "none"),
		                                          BusItem("crowd_lane", KeyText::Bus, "crowd", "music_lane"),
		                                          BusItem("music_lane", KeyText::RoutingBusType, "music", "master_lane")})
		    .Load();
		SoundScenePtr Scene = Rig.MakeScene();
		ASSERT_EQ(Scene->GetBusOrder().size(), 3u);
		// A wrong order is recorded and does not fail the build: all three buses stay in the
		// graph. Read from the back, the list runs music, crowd, master, so crowd's output comes
		// too late for music.
		ASSERT_EQ(Scene->GetBusOrderFaults().size(), 1u);
		EXPECT_EQ(Scene->GetBusOrderFaults()[0].BusName, "crowd");
		EXPECT_EQ(Scene->GetBusOrderFaults()[0].OutputBusName, "music");

		// The single bus names an output that is not in the list, so no graph can be formed from
		// it.
		TestBank("broken").List(KeyText::BusList, {BusItem("stray_lane", KeyText::Bus, "stray", "nowhere")}).Load();
		// A failed rebuild drops the earlier buses too instead of keeping the old graph. A pass
		// over the empty graph must still run, and it leaves the render flags at 0 where a pass
		// with a master gave 1.
		EXPECT_EQ(Scene->RebuildBuses(), BusResult::BadBusList);
		EXPECT_TRUE(Scene->GetBusOrder().empty());
		EXPECT_EQ(Scene->FindBusRaw(MasterId), nullptr);
		Rig.Pass(*Scene);
		EXPECT_EQ(Scene->GetRenderFlags(), 0u);
	}

	TEST(SoundSceneTest, ABusNamedAsItsOwnOutputKeepsItsInputsToItself)
	{
		SceneRig Rig;
		LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "crowd_lane")});
		SoundScenePtr Scene = Rig.MakeScene();
		// The input list is read through MixBus. The cast is unchecked and relies on the bus
		// having been described with the type KeyText::Bus.
		auto* Sub = static_cast<MixBus*>(Scene->FindBusRaw(SubId));
		ASSERT_NE(Sub, nullptr);
		// Enough inputs that handing them on to the same list would move it while it is read.
		std::vector<std::shared_ptr<ToneObject>> Tones;
		for (int Index = 0; Index < 5; ++Index)
		{
			// The tones are added straight to the bus, without an emitter or an update, so the
			// prepare pass meets exactly these five inputs.
			Tones.push_back(MakeEngineObject<ToneObject>(uint64_t(10 + Index), HashName("tone"), SubId, 0.1f));
			Sub->AddInput(Tones.back());
		}
		ASSERT_EQ(Sub->PreparePass(*Scene), 0u);
		// Five and not ten: nothing was appended to the list the inputs came from.
		EXPECT_EQ(Sub->GetInputs().size(), 5u);
	}

	// A bus that is its own ancestor, alone or through a loop: the graph still builds, names it, and a pause and a
	// resume of any bus of the loop count each other bus once and never the paused bus itself.
	TEST(SoundSceneTest, ABusThatIsItsOwnAncestorIsNamedAndPausesAndResumesOnce)
	{
		struct Case
		{
			std::vector<std::string> Buses;
			std::vector<std::string> Named;
			// Parent pauses expected on music while crowd is paused. In the one-bus case music
			// does not exist and the value goes unused.
			int InputPauses;
		};
		const Case Cases[] = {
		    {{BusItem("crowd_lane", KeyText::Bus, "crowd", "crowd_lane")}, {"crowd"}, 0},
		    {{BusItem("crowd_lane", KeyText::Bus, "crowd", "music_lane"),
		      BusItem("music_lane", KeyText::Bus, "music", "crowd_lane")},
		     {"music", "crowd"},
		     1},
		};
		for (const Case& Each : Cases)
		{
			SceneRig Rig;
			LoadBuses(Each.Buses);
			SoundScenePtr Scene = Rig.MakeScene();
			// The extra one is the master that LoadBuses puts in front.
			ASSERT_EQ(Scene->GetBusOrder().size(), Each.Buses.size() + 1);
			std::vector<std::string> Named;
			for (const BusOrderFault& Fault : Scene->GetBusCycleFaults())
			{
				Named.push_back(Fault.BusName);
			}
			std::sort(Named.begin(), Named.end());
			std::vector<std::string> Expected = Each.Named;
			std::sort(Expected.begin(), Expected.end());
			EXPECT_EQ(Named, Expected);
			BusFadeRequest Out;
			Out.Length = 100;
			// In the loop each bus is an input of the other. Pausing crowd gives its input music
			// one parent pause, and the count must stop before it comes round to crowd, whose own
			// parent count stays 0.
			ASSERT_EQ(Scene->PauseBus(SubId, Out), 0u);
			Bus* Sub = Scene->FindBusRaw(SubId);
			EXPECT_EQ(Sub->GetPauseCount(), 1);
			EXPECT_EQ(Sub->GetParentPauseCount(), 0);
			if (Bus* Music = Scene->FindBusRaw(RouteId))
			{
				EXPECT_EQ(Music->GetParentPauseCount(), Each.InputPauses);
			}
			// The fade-out takes 100 frames and this pass covers 64, so the resume arrives before
			// the fade could have run out.
			Rig.Pass(*Scene);
			BusFadeRequest In;
			In.Kind = 0;
			ASSERT_EQ(Scene->ResumeBus(SubId, In), 0u);
			EXPECT_EQ(Sub->GetPauseCount(), 0);
			EXPECT_EQ(Sub->GetState(), BusActive);
			if (Bus* Music = Scene->FindBusRaw(RouteId))
			{
				EXPECT_EQ(Music->GetParentPauseCount(), 0);
			}
		}
	}

	TEST(SoundSceneTest, InputLimitDeniesInInstanceOrderAndPassesTheRestOn)
	{
		struct Case
		{
			// Index of the tone that starts out not admitted, or -1 for none, since every index
			// differs from -1.
			int NotAdmitted;
			std::vector<int> Denied;
			std::vector<int> Passed;
		};
		// Five inputs against a limit of 2 mean three denials in both cases. With all admitted the
		// oldest go: 0, 1 and 2. A tone 3 that is already out sorts to the front and uses up one
		// of the three, so only 0 and 1 follow and 2 survives beside 4.
		for (const Case& Each : {Case{-1, {0, 1, 2}, {3, 4}}, Case{3, {3, 0, 1}, {2, 4}}})
		{
			SceneRig Rig;
			LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "master_lane", {{KeyText::InstanceLimit, Num(2)}})});
			SoundScenePtr Scene = Rig.MakeScene();
			auto* Sub = static_cast<MixBus*>(Scene->FindBusRaw(SubId));
			ASSERT_EQ(Sub->GetMaxInputs(), 2);
			std::vector<std::shared_ptr<ToneObject>> Tones;
			for (int Index = 0; Index < 5; ++Index)
			{
				Tones.push_back(MakeEngineObject<ToneObject>(uint64_t(10 + Index), HashName("tone"), SubId, 0.1f));
				Tones.back()->bAdmitted = Index != Each.NotAdmitted;
				Sub->AddInput(Tones.back());
			}
			ASSERT_EQ(Sub->PreparePass(*Scene), 0u);
			std::vector<int> Denied;
			for (int Index = 0; Index < 5; ++Index)
			{
				if (!Tones[Index]->Denials.empty())
				{
					EXPECT_EQ(Tones[Index]->Denials[0], std::make_pair(2u, true));
					Denied.push_back(Index);
				}
			}
			// Denial order: the inputs are denied front to back of the sorted list.
			std::sort(Denied.begin(), Denied.end());
			std::vector<int> Expected = Each.Denied;
			std::sort(Expected.begin(), Expected.end());
			EXPECT_EQ(Denied, Expected);
			// Only crowd's prepare pass has run, so the master's list holds just what crowd handed
			// on. It is compared position by position because the survivors keep their sorted
			// order.
			const auto* Master = static_cast<MixBus*>(Scene->GetMasterBusRaw());
			ASSERT_EQ(Master->GetInputs().size(), Each.Passed.size());
			for (size_t Index = 0; Index < Each.Passed.size(); ++Index)
			{
				EXPECT_EQ(Master->GetInputs()[Index].get(), Tones[Each.Passed[Index]].get());
			}
		}
	}

	TEST(SoundSceneTest, PausesAreCountedAndAZeroFrameFadeOutStopsAtTheNextUpdate)
	{
		SceneRig Rig;
		LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "master_lane")});
		SoundScenePtr Scene = Rig.MakeScene();
		Rig.Tone(*Scene->GetRootEmitter(), *Scene, SubId, 0.5f);
		BusFadeRequest Out;
		Out.Kind = 1;
		Out.Length = 0;
		// Two pauses are counted and will need two resumes. The request for an unknown bus is
		// refused and does not touch this count.
		ASSERT_EQ(Scene->PauseBus(SubId, Out), 0u);
		ASSERT_EQ(Scene->PauseBus(SubId, Out), 0u);
		EXPECT_EQ(Scene->PauseBus(HashName("no_lane"), Out), BusResult::NoSuchBus);
		Bus* Sub = Scene->FindBusRaw(SubId);
		// A fade-out of 0 frames does not stop the bus inside PauseBus. The state changes in the
		// next pass, which is already silent from its first frame.
		EXPECT_EQ(Sub->GetState(), BusActive);
		auto Pulled = Rig.Pass(*Scene);
		EXPECT_EQ(Sub->GetState(), BusStopped);
		EXPECT_EQ(Sample(Pulled, 0, 0), 0.0f);

		BusFadeRequest In;
		In.Kind = 0;
		ASSERT_EQ(Scene->ResumeBus(SubId, In), 0u);
		// One of the two pauses is still open, so a further pass leaves the bus stopped.
		Rig.Pass(*Scene);
		EXPECT_EQ(Sub->GetState(), BusStopped);
		EXPECT_EQ(Sub->GetPauseCount(), 1);
		ASSERT_EQ(Scene->ResumeBus(SubId, In), 0u);
		// The last resume makes the bus active within the call itself, with no update in between,
		// unlike the stop above.
		EXPECT_EQ(Sub->GetState(), BusActive);
		Pulled = Rig.Pass(*Scene);
		EXPECT_EQ(Sample(Pulled, 1, 10), 0.5f);
	}

	TEST(SoundSceneTest, APausedMasterHoldsItsInputBusesAndARebuildKeepsCountsPositionAndFades)
	{
		SceneRig Rig;
		LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "master_lane")});
		SoundScenePtr Scene = Rig.MakeScene();
		Rig.Tone(*Scene->GetRootEmitter(), *Scene, SubId, 0.5f);
		BusFadeRequest Out;
		Out.Kind = 1;
		Out.Length = 1000;
		Scene->PauseBus(MasterId, Out);
		Rig.Pass(*Scene);
		const auto Pulled = Rig.Pass(*Scene);
		// Falling linearly from 1 over 1000 frames: frame 64 of the second block is past the first 64.
		EXPECT_LT(Sample(Pulled, 0, 63), 0.5f);
		EXPECT_GT(Sample(Pulled, 0, 63), 0.4f);
		Bus* Sub = Scene->FindBusRaw(SubId);
		// The master's pause reaches crowd as a parent pause, which is counted apart from pauses
		// of crowd itself.
		EXPECT_EQ(Sub->GetParentPauseCount(), 1);
		EXPECT_EQ(Sub->GetPauseState(), 2);

		Bus* OldMaster = Scene->GetMasterBusRaw();
		// Position and fade are copied out first and the buses are looked up again afterwards,
		// because pointers into the old graph cannot be relied on once it is rebuilt. No pass runs
		// in between, so the values must match exactly.
		const int64_t Position = OldMaster->GetPosition();
		const Fade Before = OldMaster->GetFade();
		ASSERT_EQ(Scene->RebuildBuses(), 0u);
		Bus* NewMaster = Scene->GetMasterBusRaw();
		ASSERT_NE(NewMaster, nullptr);
		EXPECT_EQ(NewMaster->GetPosition(), Position);
		EXPECT_EQ(NewMaster->GetPauseCount(), 1);
		EXPECT_EQ(NewMaster->GetFade().Phase, Before.Phase);
		EXPECT_EQ(NewMaster->GetFade().EndFrame, Before.EndFrame);
		EXPECT_EQ(Scene->FindBusRaw(SubId)->GetParentPauseCount(), 1);
	}

	TEST(SoundSceneTest, ASilencingBusOutputsZerosWhileOtherAudioPlays)
	{
		SceneRig Rig;
		LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "master_lane",
		                   {{KeyText::BusSilenceWithOtherAudio, Num(1)}})});
		SoundScenePtr Scene = Rig.MakeScene();
		Rig.Tone(*Scene->GetRootEmitter(), *Scene, SubId, 0.5f);
		auto Platform = std::make_shared<LinuxHintPlatform>();
		const std::shared_ptr<SecondaryAudioHint> Hint = SecondaryAudioHint::Create(Platform);
		// The setter takes a plain pointer, so Hint has to stay alive for as long as passes run.
		SetSecondaryAudioHint(Hint.get());
		// 1 reports other audio as playing and 0 as ended. Each change shows in the very next pass
		// without a ramp: frame 5 is exactly 0, then exactly 0.5.
		Platform->Notify(1);
		EXPECT_EQ(Sample(Rig.Pass(*Scene), 0, 5), 0.0f);
		Platform->Notify(0);
		EXPECT_EQ(Sample(Rig.Pass(*Scene), 0, 5), 0.5f);
	}

	TEST(SoundSceneTest, EffectChainsAlternateTheScratchBuffers)
	{
		for (int Count : {1, 2})
		{
			SceneRig Rig;
			std::vector<DoublingEffect*> Made;
			// Registered before the scene is made, because the bus creates its effects while it is
			// built. The factory holds Made by reference, so it must be unregistered before Made
			// goes out of scope at the end of the round.
			RegisterEffectType(HashName("doubler"), [&Made] {
				auto Effect = MakeEngineObject<DoublingEffect>();
				Made.push_back(Effect.get());
				return Effect;
			});
			std::vector<std::string> Ids;
			for (int Index = 0; Index < Count; ++Index)
			{
				// The effects bank lists both doublers in each round; the bus names the first
				// Count of them, and that sets the length of the chain.
				Ids.push_back(Obj({{KeyText::Id, Str("doubler_" + std::to_string(Index))}}));
			}
			TestBank("effects")
			    .List(KeyText::EffectList, {Obj({{KeyText::Id, Str("doubler_0")}, {KeyText::Type, Str("doubler")}}),
			                                Obj({{KeyText::Id, Str("doubler_1")}, {KeyText::Type, Str("doubler")}})})
			    .Load();
			LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "master_lane", {{KeyText::EffectList, Arr(Ids)}})});
			SoundScenePtr Scene = Rig.MakeScene();
			Bus* Sub = Scene->FindBusRaw(SubId);
			ASSERT_EQ(Sub->GetEffects().size(), size_t(Count));
			Rig.Tone(*Scene->GetRootEmitter(), *Scene, SubId, 0.125f);
			const auto Pulled = Rig.Pass(*Scene);
			// One effect turns 0.125 into 0.25, two turn it into 0.5, so an effect that was
			// skipped or fed the wrong buffer shows in the sample.
			EXPECT_EQ(Sample(Pulled, 0, 3), 0.125f * float(1 << Count));
			ASSERT_EQ(Made.size(), size_t(Count));
			// The first effect writes scratch 1. The second then writes scratch 0 while it reads
			// what the first left behind, so it needs no third buffer.
			EXPECT_EQ(Made[0]->Outputs.at(0), Sub->GetScratch(1).get());
			if (Count == 2)
			{
				EXPECT_EQ(Made[1]->Outputs.at(0), Sub->GetScratch(0).get());
				EXPECT_NE(Sub->GetScratch(0), Sub->GetScratch(1));
			}
			UnregisterEffectType(HashName("doubler"));
		}
	}

	TEST(BusSendTest, LevelChangesRampOnlyOutsideHalfADecibel)
	{
		struct Case
		{
			float From;
			float To;
			bool bRamps;
		};
		// The change is judged as a ratio: 0.8 to 0.6 is -2.5 dB and 1.0 to 0.9 is -0.9 dB, which
		// ramp, while 1.0 to 0.96 is -0.35 dB and does not. Zero has no finite decibel value, so
		// near silence is tested apart: 0.001 (-60 dB) leaves the send at 0, 0.002 (-54 dB) moves
		// it.
		for (const Case& Each : {Case{0.8f, 0.6f, true}, Case{1.0f, 0.96f, false}, Case{1.0f, 0.9f, true},
		                         Case{0.0f, 0.001f, false}, Case{0.0f, 0.002f, true}})
		{
			SceneRig Rig;
			LoadBuses({});
			SoundScenePtr Scene = Rig.MakeScene();
			BusSend Send;
			ASSERT_EQ(Send.Connect(*Scene, {MasterId, 44100, SceneRig::Frames, 0.0f, false}), 0u);
			// The first update after connecting puts the send at From; the second is the change
			// under test. A change that is too small leaves the target at From.
			Send.UpdateLevel(*Scene, MasterId, Each.From, 0.0f);
			Send.UpdateLevel(*Scene, MasterId, Each.To, 0.0f);
			EXPECT_EQ(Send.GetFade().GetTargetValue(), Each.bRamps ? Each.To : Each.From) << Each.From << "->" << Each.To;
			// Even with a fade time of 0 the change is spread over the block: the gains fall
			// without ever rising again, and the last of the 64 lands on the target. The small
			// tolerances cover rounding.
			if (Each.bRamps && Each.To < Each.From)
			{
				AudioBufferPtr Gains = Send.GetSendBuffer();
				ASSERT_TRUE(Gains);
				const float* Level = Gains->GetChannelData(0);
				for (uint32_t Frame = 0; Frame < SceneRig::Frames; ++Frame)
				{
					ASSERT_GE(Level[Frame], Each.To - 1e-6f) << Frame;
					ASSERT_LE(Level[Frame], Each.From + 1e-6f) << Frame;
					if (Frame > 0)
					{
						ASSERT_LE(Level[Frame], Level[Frame - 1]) << Frame;
					}
				}
				EXPECT_NEAR(Level[SceneRig::Frames - 1], Each.To, 1e-6f);
			}
		}
		SceneRig Rig;
		LoadBuses({});
		SoundScenePtr Scene = Rig.MakeScene();
		BusSend Lost;
		EXPECT_EQ(Lost.Connect(*Scene, {HashName("no_lane"), 44100, SceneRig::Frames, 0.0f, false}), BusResult::NoSuchBus);
	}

	TEST(BusSendTest, ARoutingChangeCrossFadesOverTheSendFadeTime)
	{
		SceneRig Rig;
		LoadBuses({BusItem("crowd_lane", KeyText::Bus, "crowd", "master_lane")});
		SoundScenePtr Scene = Rig.MakeScene();
		const float Seconds = 320.0f / 44100.0f; // five blocks
		BusSend ToMaster;
		BusSend ToSub;
		ASSERT_EQ(ToMaster.Connect(*Scene, {MasterId, 44100, SceneRig::Frames, Seconds, false}), 0u);
		ASSERT_EQ(ToSub.Connect(*Scene, {SubId, 44100, SceneRig::Frames, Seconds, true}), 0u);
		// The second argument is the bus the sound is routed to now, not the send's own bus, so
		// both sends are told the same id and get opposite levels.
		ToMaster.UpdateLevel(*Scene, MasterId, 1.0f, Seconds);
		ToSub.UpdateLevel(*Scene, MasterId, 0.0f, Seconds);
		EXPECT_EQ(ToSub.GetFade().GetValue(), 0.0f);
		// Five updates of 64 frames make up the fade of 320. The first four must still be under
		// way; the fifth may touch the end, so the end values are checked after a sixth.
		for (int Block = 0; Block < 5; ++Block)
		{
			ToMaster.UpdateLevel(*Scene, SubId, 0.0f, Seconds);
			ToSub.UpdateLevel(*Scene, SubId, 1.0f, Seconds);
			const float Falling = ToMaster.GetFade().GetValue();
			const float Rising = ToSub.GetFade().GetValue();
			if (Block < 4)
			{
				EXPECT_GT(Falling, 0.0f) << Block;
				EXPECT_LT(Rising, 1.0f) << Block;
				// Though connected to the master, the old send still answers true for the new
				// route while it fades. It turns false once it has fallen to 0, so a caller going
				// by this answer does not cut it off early.
				EXPECT_TRUE(ToMaster.IsRoutedTo(SubId)) << Block;
			}
		}
		ToMaster.UpdateLevel(*Scene, SubId, 0.0f, Seconds);
		ToSub.UpdateLevel(*Scene, SubId, 1.0f, Seconds);
		EXPECT_EQ(ToMaster.GetFade().GetValue(), 0.0f);
		EXPECT_NEAR(ToSub.GetFade().GetValue(), 1.0f, 1e-6f);
		EXPECT_FALSE(ToMaster.IsRoutedTo(SubId));

		BusSend Quick;
		ASSERT_EQ(Quick.Connect(*Scene, {MasterId, 44100, SceneRig::Frames, 0.0f, false}), 0u);
		// With a fade time of 0 a single update after the routing change finishes the send: its
		// level is 0 and it no longer counts as routed.
		Quick.UpdateLevel(*Scene, MasterId, 1.0f, 0.0f);
		Quick.UpdateLevel(*Scene, SubId, 0.0f, 0.0f);
		EXPECT_FALSE(Quick.IsRoutedTo(SubId));
		EXPECT_EQ(Quick.GetFade().GetValue(), 0.0f);
	}

	namespace
	{
		// A master measuring itself with a stereo tone of 0.5 (power 0.5, -3.0103 dB) and the threshold 12 dB below.
		std::vector<std::vector<float>> CompressedPass(SceneRig& Rig, double Ratio, double Attack, int Passes,
		                                               SoundScenePtr* KeepScene = nullptr)
		{
			// 10 * log10(0.5) is -3.0103 dB, so the threshold lies at -15.0103 dB and the tone is
			// 12 dB over it whatever the ratio.
			const double Threshold = 10.0 * std::log10(0.5) - 12.0;
			TestBank("squash")
			    .List(KeyText::CompressorList,
			          {Described("squash", Obj({{KeyText::CompressorThreshold, Num(Threshold)},
			                                    {KeyText::CompressorRatio, Num(Ratio)},
			                                    {KeyText::CompressorAttack, Num(Attack)},
			                                    {KeyText::CompressorRelease, Num(0)}}))})
			    .Load();
			// The compressor bank is loaded above and the bus refers to it by id, so both must be
			// in place before the scene builds its buses.
			LoadBuses({}, {{KeyText::BusCompressor, Str("squash")}});
			SoundScenePtr Scene = Rig.MakeScene();
			Rig.Tone(*Scene->GetRootEmitter(), *Scene, MasterId, 0.5f);
			std::vector<std::vector<float>> Pulled;
			for (int Pass = 0; Pass < Passes; ++Pass)
			{
				Pulled = Rig.Pass(*Scene);
			}
			// Handing the scene out lets the caller run more passes on the same compressor and
			// follow its ramp from where it stands.
			if (KeepScene)
			{
				*KeepScene = Scene;
			}
			return Pulled;
		}
	} // namespace

	TEST(BusCompressorTest, TheGainLawAndItsImmediateAndLinearRamps)
	{
		struct Case
		{
			double Ratio;
			// Expected output divided by input. At ratio 4 the 12 dB over the threshold shrink to
			// 12 / 4 = 3, a cut of 9 dB, and 10^(-9/20) = 0.3548134.
			float Gain;
		};
		// Ratio 4 at 12 dB over: -9 dB. Ratio 1 never reduces; a ratio of 0 or below is taken as 1.
		for (const Case& Each : {Case{4.0, 0.3548134f}, Case{1.0, 1.0f}, Case{0.0, 1.0f}, Case{-2.0, 1.0f}})
		{
			SceneRig Rig;
			const auto Pulled = CompressedPass(Rig, Each.Ratio, 0.0, 1);
			for (uint32_t Frame : {0u, 31u, 63u})
			{
				// With an attack of 0 the full cut holds from the first frame. Dividing by the
				// tone's level leaves the gain alone.
				EXPECT_NEAR(Sample(Pulled, 0, Frame) / 0.5f, Each.Gain, 2e-6f) << Each.Ratio << " " << Frame;
			}
			if (Each.Ratio <= 0.0)
			{
				// Replacing an unusable ratio by 1 is reported in the log exactly once.
				const auto Lines = Rig.Output.Engine.Log->Take();
				EXPECT_EQ(std::count_if(Lines.begin(), Lines.end(),
				                        [](const std::string& Line) { return Line.find("ratio") != std::string::npos; }),
				          1);
			}
		}

		SceneRig Rig;
		SoundScenePtr Scene;
		// Attack of 640 frames: ten blocks; a linear ramp reaches its target on its last frame.
		const auto First = CompressedPass(Rig, 4.0, 640.0 / 44100.0, 1, &Scene);
		const float Target = 0.3548134f;
		for (uint32_t Frame : {0u, 31u, 63u})
		{
			// The ramp has already moved one step at frame 0 and ends where Frame + 1 is 639: the
			// gain is about 0.9990 at frame 0 and 0.9354 at frame 63. One step is about 0.001, ten
			// times the tolerance, so a ramp shifted by a frame fails.
			const float Expected = 1.0f - (1.0f - Target) * float(Frame + 1) / 639.0f;
			EXPECT_NEAR(Sample(First, 0, Frame) / 0.5f, Expected, 1e-4f) << Frame;
		}
		std::vector<std::vector<float>> Later;
		// Together with the first pass this makes 11 blocks or 704 frames, past the 640 of the
		// attack, so the ramp must have ended and be holding its target.
		for (int Pass = 0; Pass < 10; ++Pass)
		{
			Later = Rig.Pass(*Scene);
		}
		EXPECT_NEAR(Sample(Later, 1, 63) / 0.5f, Target, 1e-4f);
	}

	TEST(EmitterTest, ParametersFallBackToTheRootEmitter)
	{
		SceneRig Rig;
		SoundScenePtr Scene = Rig.MakeScene();
		EmitterPtr Walker = CreateEmitterOfKind(1, 5, nullptr, nullptr);
		Scene->AddEmitter(Walker);
		Walker->SetScene(Scene);
		PropertyValue Value;
		Value.MakeFloat(3.0f);
		// Set on the root alone, so the 3 that the walker reads below can only have come from
		// there.
		Scene->GetRootEmitter()->SetParameterValue(HashName("wind"), Value);
		PropertyValue Out;
		ASSERT_EQ(Walker->GetParameterValue(HashName("wind"), Out), 0u);
		float Read = 0.0f;
		EXPECT_TRUE(Out.GetFloat(Read));
		EXPECT_EQ(Read, 3.0f);
		// Once the walker has a value of its own, the root's 3 no longer shows through.
		Value.MakeFloat(7.0f);
		Walker->SetParameterValue(HashName("wind"), Value);
		Walker->GetParameterValue(HashName("wind"), Out);
		Out.GetFloat(Read);
		EXPECT_EQ(Read, 7.0f);
		// The root looks only at its own values; its distance is 0 by default.
		EXPECT_EQ(Scene->GetRootEmitter()->GetParameterValue(HashName("rain"), Out), EmitterResult::NoParameter);
		ASSERT_EQ(Walker->GetParameterValue(Key::DistanceParameter, Out), 0u);
		Out.GetFloat(Read);
		EXPECT_EQ(Read, 0.0f);
	}

	TEST(EmitterTest, SpatialUpdateGivesDistanceAndRadialSpeeds)
	{
		struct Case
		{
			Vector3 EmitterAt, EmitterVelocity, ListenerVelocity;
			float Distance, EmitterSpeed, ListenerSpeed;
		};
		// Both speeds are measured along the line from emitter to listener, here +Z with the
		// listener at the origin. An emitter moving at +2 nears the listener and gives 2; a
		// listener moving at -2 nears the emitter and gives -2. With both at one point there is no
		// direction, so the speeds are 0 although both move.
		for (const Case& Each : {Case{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.0f, 0.0f, 0.0f},
		                         Case{{0, 0, -10}, {0, 0, 2}, {0, 0, 0}, 10.0f, 2.0f, 0.0f},
		                         Case{{0, 0, -10}, {0, 0, 0}, {0, 0, -2}, 10.0f, 0.0f, -2.0f}})
		{
			SceneRig Rig;
			SoundScenePtr Scene = Rig.MakeScene();
			auto Heard = Listener::Create(1);
			Heard->SetVelocity(Each.ListenerVelocity.X, Each.ListenerVelocity.Y, Each.ListenerVelocity.Z);
			ASSERT_EQ(Scene->AddListener(Heard), 0u);
			// The scene already has a listener and refuses a second one.
			EXPECT_EQ(Scene->AddListener(Listener::Create(2)), SceneResult::ListenerRefused);
			EmitterPtr Walker = CreateEmitterOfKind(1, 5, nullptr, nullptr);
			Scene->AddEmitter(Walker);
			Walker->SetPosition(Each.EmitterAt.X, Each.EmitterAt.Y, Each.EmitterAt.Z);
			Walker->SetVelocity(Each.EmitterVelocity.X, Each.EmitterVelocity.Y, Each.EmitterVelocity.Z);
			Scene->Update();
			PropertyValue Out;
			// Starts at a value no distance can have, so a read that writes nothing would show.
			float Distance = -1.0f;
			ASSERT_EQ(Walker->GetParameterValue(Key::DistanceParameter, Out), 0u);
			Out.GetFloat(Distance);
			EXPECT_EQ(Distance, Each.Distance);
			EXPECT_EQ(Walker->GetEmitterRadialSpeed(), Each.EmitterSpeed);
			EXPECT_EQ(Walker->GetListenerRadialSpeed(), Each.ListenerSpeed);
		}
	}

	TEST(EmitterTest, InstanceLimitsDenyTheOldestOrTheNewest)
	{
		for (uint32_t Mode : {Key::LimitKillOldest, Key::LimitKillNewest})
		{
			SceneRig Rig;
			LoadBuses({});
			SoundScenePtr Scene = Rig.MakeScene();
			EmitterPtr Root = Scene->GetRootEmitter();
			std::vector<std::shared_ptr<ToneObject>> Tones;
			for (int Index = 0; Index < 3; ++Index)
			{
				Tones.push_back(Rig.Tone(*Root, *Scene, MasterId, 0.1f));
				// Limit and rule are set after Tone has registered the instance with the default
				// of 32, so the limit holds only if the objects are asked again during the update.
				Tones.back()->Limit = 2;
				Tones.back()->Mode = Mode;
			}
			for (int Update = 0; Update < 2; ++Update)
			{
				Rig.Pass(*Scene);
				// Three tones against a limit of 2 leave one denial: index 0, the first made, or
				// index 2, the last made.
				const size_t Denied = Mode == Key::LimitKillOldest ? 0 : 2;
				for (size_t Index = 0; Index < 3; ++Index)
				{
					// A tone admits itself again after rendering, so the same one is denied afresh
					// in each pass and its log grows by one. A denied tone is not put on its
					// output bus at all.
					EXPECT_EQ(Tones[Index]->Denials.size(), Index == Denied ? size_t(Update + 1) : 0u) << Index;
					EXPECT_EQ(Tones[Index]->Activations, Index == Denied ? 0 : Update + 1) << Index;
				}
			}
			// Finished objects leave their group; the group goes with the last one.
			for (auto& Tone : Tones)
			{
				Tone->bFinished = true;
			}
			Rig.Pass(*Scene);
			EXPECT_TRUE(Root->GetInstanceGroups().empty());
			EXPECT_TRUE(Root->GetPlayingObjects().empty());
		}
	}

	TEST(EmitterTest, InstanceOrderStaysAStrictWeakOrderWhenAGroupMixesRules)
	{
		std::vector<std::shared_ptr<ToneObject>> Objects;
		const uint32_t Modes[] = {Key::LimitKillOldest, Key::LimitKillNewest, HashName("other_rule")};
		// Twelve ids give each pairing of the three rules and two priorities twice, so like
		// objects meet as well as mixed ones.
		for (uint64_t Id = 0; Id < 12; ++Id)
		{
			auto Made = MakeEngineObject<ToneObject>(Id, 1, 0, 0.0f);
			Made->Mode = Modes[Id % 3];
			Made->Priority = int32_t(Id % 2);
			Made->bAdmitted = Id != 7;
			Objects.push_back(Made);
		}
		// Checks what std::sort requires of a comparison: nothing comes before itself, no pair
		// comes before each other, and both order and equivalence carry over from A through B to
		// C. Sorting with a comparison that breaks one of these is undefined behaviour.
		for (const auto& A : Objects)
		{
			EXPECT_FALSE(InstanceOrder(*A, *A));
			for (const auto& B : Objects)
			{
				if (InstanceOrder(*A, *B))
				{
					EXPECT_FALSE(InstanceOrder(*B, *A)) << A->GetId() << " " << B->GetId();
				}
				for (const auto& C : Objects)
				{
					if (InstanceOrder(*A, *B) && InstanceOrder(*B, *C))
					{
						EXPECT_TRUE(InstanceOrder(*A, *C)) << A->GetId() << " " << B->GetId() << " " << C->GetId();
					}
					const bool bEqualAB = !InstanceOrder(*A, *B) && !InstanceOrder(*B, *A);
					const bool bEqualBC = !InstanceOrder(*B, *C) && !InstanceOrder(*C, *B);
					if (bEqualAB && bEqualBC)
					{
						EXPECT_TRUE(!InstanceOrder(*A, *C) && !InstanceOrder(*C, *A));
					}
				}
			}
		}
		// The two differ in rule and priority as well, yet the one that is not admitted comes
		// first, at the end from which the bus limit denies.
		EXPECT_TRUE(InstanceOrder(*Objects[7], *Objects[0]));
	}

	TEST(EmitterTest, TemplatesGiveParametersAndRunEachEventOnce)
	{
		SceneRig Rig;
		auto Log = std::make_shared<std::vector<std::string>>();
		// The factory is static and would serve later tests too, so it is reset at the end. The
		// lambda's own share keeps Log alive until then.
		Action::SetFactory([Log](const ObjectDescriptionPtr&, uint64_t Id) {
			return MakeEngineObject<CountingAction>(Id, Log);
		});
		const auto Parameter = [](const char* Name, double Value) {
			return Obj({{KeyText::Settings, Obj({{KeyText::TemplateParameterKey, Str(Name)},
			                                     {KeyText::SwitchTableLevel, Num(Value)}})}});
		};
		const auto OnEvent = [](const char* Event, const char* ActionName) {
			return Obj({{KeyText::Settings, Obj({{KeyText::TemplateEvent, Str(Event)},
			                                     {KeyText::TemplateAction, Str(ActionName)}})}});
		};
		// Beside its plain entries the template repeats a parameter, has an empty one, names an
		// action that is not described and uses an event that is not raised here. None of these
		// may keep the emitter from being made.
		TestBank("templates")
		    .List(KeyText::ActionList, {Obj({{KeyText::Id, Str("bell")}}), Obj({{KeyText::Id, Str("gong")}}),
		                                Obj({{KeyText::Id, Str("hush")}})})
		    .List(KeyText::EmitterTemplateList,
		          {Obj({{KeyText::Id, Str("lantern")},
		                {KeyText::TemplateParameters, Arr({Parameter("glow", 1), Parameter("glow", 4), Obj({})})},
		                {KeyText::TemplateEventActions,
		                 Arr({OnEvent(KeyText::EventCreated, "bell"), OnEvent(KeyText::EventCreated, "gong"),
		                      OnEvent(KeyText::EventCreated, "missing_action"), OnEvent(KeyText::EventDestroyed, "hush"),
		                      OnEvent("never_event", "bell")})}})})
		    .Load();
		SoundScenePtr Scene = Rig.MakeScene();
		ObjectDescriptionPtr Template = GObjectDatabase.Get()->GetEmitterTemplateDescription(HashName("lantern"));
		ASSERT_TRUE(Template);
		EmitterPtr Lamp = CreateEmitterOfKind(1, 9, "lamp", Template);
		ASSERT_TRUE(Lamp);
		PropertyValue Out;
		float Glow = 0.0f;
		ASSERT_EQ(Lamp->GetParameterValue(HashName("glow"), Out), 0u);
		Out.GetFloat(Glow);
		// Of two values for one parameter the later entry stays, 4 over 1.
		EXPECT_EQ(Glow, 4.0f);
		// Creating the emitter has already queued bell and gong, while missing_action has no
		// description and adds nothing. Calling OnCreated again must not queue them a second time.
		ASSERT_EQ(Lamp->GetPendingActions().size(), 2u);
		Lamp->OnCreated();
		EXPECT_EQ(Lamp->GetPendingActions().size(), 2u);
		// Two of the five listed entries are left; hush must be one of them, since destroying the
		// emitter runs it below. The cast relies on kind 1 making a PositionedEmitter.
		EXPECT_EQ(static_cast<PositionedEmitter&>(*Lamp).GetEventActions().size(), 2u);

		Scene->AddEmitter(Lamp);
		Lamp->SetScene(Scene);
		// Destroying runs hush through all three stages inside the call, without a scene update or
		// render. The log holds hush alone, so the pending bell and gong are dropped unrun.
		ASSERT_EQ(Scene->DestroyEmitter(9), 0u);
		const std::vector<std::string> Expected = {std::to_string(HashName("hush")) + " prepare",
		                                           std::to_string(HashName("hush")) + " update",
		                                           std::to_string(HashName("hush")) + " render"};
		EXPECT_EQ(*Log, Expected);
		EXPECT_EQ(Scene->DestroyEmitter(9), EmitterResult::NoSuchEmitter);
		Action::SetFactory(nullptr);
	}

	TEST(EmitterTest, TransientEmittersGoWhenIdleAndTheRootRunsLastAndStays)
	{
		SceneRig Rig;
		auto Log = std::make_shared<std::vector<std::string>>();
		SoundScenePtr Scene = Rig.MakeScene();
		EmitterPtr Passing = CreateEmitterOfKind(2, 20, nullptr, nullptr);
		Scene->AddEmitter(Passing);
		Passing->PostAction(MakeEngineObject<CountingAction>(20, Log));
		Scene->GetRootEmitter()->PostAction(MakeEngineObject<CountingAction>(1000, Log));
		EXPECT_EQ(Passing->PostAction(nullptr), EmitterResult::NoAction);
		Scene->Update();
		Scene->Render(*Rig.Driver);
		// The stages run across the whole scene: all prepares, then all updates, then the renders.
		// The root comes last in each, although it was there before the other emitter.
		const std::vector<std::string> Order = {"20 prepare", "1000 prepare", "20 update", "1000 update",
		                                        "20 render", "1000 render"};
		EXPECT_EQ(*Log, Order);
		// The action finished in the render pass, but the idle emitter is removed only by the next
		// update.
		EXPECT_NE(Scene->FindEmitter(20), nullptr);
		Scene->Update();
		EXPECT_EQ(Scene->FindEmitter(20), nullptr);
		EXPECT_EQ(Scene->DestroyEmitter(20), EmitterResult::NoSuchEmitter);
		// 1000 is the second number MakeScene passes to Create. Destroying by it is refused like
		// an unknown id, and the root is still there afterwards.
		EXPECT_EQ(Scene->DestroyEmitter(1000), EmitterResult::NoSuchEmitter);
		EXPECT_NE(Scene->GetRootEmitter(), nullptr);
		EXPECT_EQ(Scene->FindEmitterForKey(Key::ScopeScene), Scene->FindRootEmitterRaw());
		EXPECT_EQ(Scene->FindEmitterForKey(HashName("this_one")), nullptr);
	}

	TEST(EmitterTest, ReportsAreKeyedByKindAndDescriptionAndLastWhileFlagsDo)
	{
		SceneRig Rig;
		EmitterPtr Walker = CreateEmitterOfKind(1, 5, nullptr, nullptr);
		PropertyValue Value;
		Value.MakeFloat(1.5f);
		// A report needs flags set for its description first; until then there is no set to add it
		// to.
		EXPECT_EQ(Walker->AddReport(HashName("tone"), 1, Value), EmitterResult::NoReportSet);
		ASSERT_EQ(Walker->SetFlags(HashName("tone"), 3), 0u);
		ASSERT_EQ(Walker->AddReport(HashName("tone"), 1, Value), 0u);
		EXPECT_EQ(Walker->AddReport(HashName("tone"), 1, Value), EmitterResult::AlreadyReported);
		// The key's field names differ from their use here: ValueName holds the report kind, 1,
		// and SubId holds the hash of the description.
		const ReportKey& First = Walker->GetReportSet()->begin()->first;
		EXPECT_EQ(First.ValueName, 1u);
		EXPECT_EQ(First.SubId, HashName("tone"));
		uint64_t Mask = 0;
		// Flags exist, but not for this id. The emitter answers with a different code below, when
		// it has no flags left at all.
		EXPECT_EQ(Walker->GetFlags(HashName("other"), Mask), EmitterResult::NoReportIdFlags);
		// Clearing both bits leaves 3 & ~3 = 0, which removes the entry. As it was the last one
		// the report set goes too, and adding a report fails as it did at the start.
		ASSERT_EQ(Walker->ClearFlags(HashName("tone"), 3), 0u);
		EXPECT_EQ(Walker->GetFlags(HashName("tone"), Mask), EmitterResult::NoReportFlags);
		EXPECT_EQ(Walker->AddReport(HashName("tone"), 1, Value), EmitterResult::NoReportSet);
	}
} // namespace aumbra::test
