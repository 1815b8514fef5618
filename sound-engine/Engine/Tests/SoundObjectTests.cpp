// The sound-object base and factory: settings through base descriptions, the play state machine over a scene,
// stop requests, fades and the gain envelope, and the musical timing.

#include "ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace aumbra::test
{
	namespace
	{
		// One render step, 64 frames. Some figures below are written out for that size and break
		// if it changes: a sound of 100 frames has 36 left after one step, and Gains[128] is the
		// first sample after two steps.
		constexpr uint32_t Block = SceneRig::Frames;

		// Every class of the type table made as a test sound that remembers its class.
		class ClassScope
		{
		public:
			// The strings serve twice: as the keys under which the makers are registered, and as
			// the class names that the factory test compares with. A class whose name is absent
			// here gets no maker from this scope.
			static constexpr const char* Names[] = {
			    "LayerContainer",       "BlendContainer", "SegmentContainer",   "TimelineContainer",
			    "RandomContainer",      "SequenceContainer", "SwitchContainer", "MusicSwitchContainer",
			    "PlaylistContainer",    "PlaylistContainerVariant", "SwitchProxyContainer", "TempoMediaSound",
			    "LoopedMediaSound",    "MediaSoundPlain"};
			ClassScope()
			{
				for (const char* Name : Names)
				{
					// The maker captures this, so it may run only while the scope is alive. Name
					// is copied as a pointer to a string literal, which lives as long as the
					// program.
					RegisterSoundObjectClass(Name, [this, Name]
					                         {
						                         auto Made = MakeEngineObject<TestSound>();
						                         // Read each time a sound is made, not when the maker
						                         // is registered, so a test can switch refusal on and
						                         // off after the scope has been built.
						                         Made->bRefuseInitialize = bRefuse;
						                         Made->Gains.clear();
						                         // Keyed by the bare address, and entries stay after
						                         // their sound has gone. When a later sound gets the
						                         // same address, this assignment overwrites the old
						                         // name, so looking up a sound that is still alive
						                         // gives its own class.
						                         Classes[Made.get()] = Name;
						                         return Made;
					                         });
				}
			}
			// The makers hold a pointer to this scope, so their registration has to end with it.
			~ClassScope() { ResetSoundObjectClasses(); }
			std::map<const SoundObject*, std::string> Classes;
			bool bRefuse = false;
		};

		std::string MediaReference(const std::string& MediaId, std::vector<std::string> Cues = {})
		{
			std::vector<std::pair<const char*, std::string>> Members = {{KeyText::Id, Str(MediaId)}};
			// Without cues the key is left out altogether rather than written as an empty list, so
			// the description reads as one that names no cue points.
			if (!Cues.empty())
			{
				Members.push_back({KeyText::CuePoints, Arr(Cues)});
			}
			return Obj(Members);
		}

		// The position is in seconds and becomes frames at the rate the reader asks for: 0.25 at
		// rate 1000 is frame 250.
		std::string Cue(const char* Kind, double Seconds)
		{
			return Obj({{KeyText::Label, Str(Kind)}, {KeyText::CuePosition, Num(Seconds)}});
		}

		// Makes a sound play: its first request, as pass B would run it.
		void StartPlaying(SoundObject& Sound, SoundScene& Scene)
		{
			// The request has to be computed before Update, which acts on it; one such pair takes
			// a fresh sound to Playing. A failing ASSERT here returns from this helper alone, so
			// the calling test runs on with a sound that is not playing.
			ASSERT_EQ(Sound.ComputeStateRequest(Scene), 0u);
			ASSERT_EQ(Sound.Update(Scene), 0u);
			ASSERT_EQ(Sound.GetState(), SoundState::Playing);
		}
	} // namespace

	// The chain is child, mid, root. Gains add up along it, other settings come from the nearest
	// description that has them, and five keys count only in a sound's own description.
	TEST(SoundObjectTest, SettingsComeThroughTheBaseChainExceptFiveKeys)
	{
		EngineScope Engine;
		const std::vector<std::pair<const char*, std::string>> NeverInherited = {
		    {KeyText::LoopCount, Num(3)},        {KeyText::LoopCountRandomMin, Num(1)}, {KeyText::LoopCountRandomMax, Num(2)},
		    {KeyText::TransitionType, Str("x")}, {KeyText::OptionalChildren, Num(1)}};
		std::vector<std::pair<const char*, std::string>> RootSettings = {
		    {KeyText::Bus, Str("root_lane")}, {KeyText::Priority, Num(5.7)}, {KeyText::PropertyGain, Num(1.0)}};
		// The five keys sit on the root alone. Finding any of them from the child would therefore
		// mean that it came through the chain.
		RootSettings.insert(RootSettings.end(), NeverInherited.begin(), NeverInherited.end());
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("root", KeyText::TypeSound, RootSettings),
		           SoundItem("mid", KeyText::TypeSound, {{KeyText::PropertyGain, Num(2.0)}, {KeyText::InstanceLimit, Num(4)}},
		                     {{KeyText::Parent, Str("root")}}),
		           SoundItem("child", KeyText::TypeSound, {{KeyText::PropertyGain, Num(-0.5)}},
		                     {{KeyText::Parent, Str("mid")}})})
		    .Load();
		auto Sound = MakeTestSound("child");
		// The list holds the bases without the sound's own description: mid and root.
		ASSERT_EQ(Sound->GetBaseDescriptions().size(), 2u);
		// Summed over the whole chain: -0.5 from the child, 2.0 from mid and 1.0 from the root
		// give 2.5.
		EXPECT_EQ(Sound->GetSummedProperty(Key::PropertyGain), 2.5f);
		EXPECT_EQ(Sound->GetOutputBusId(), HashName("root_lane"));
		EXPECT_EQ(Sound->GetInstanceLimit(), 4);
		// No description in the chain names a behaviour, so this is the default, which ends an
		// inaudible sound.
		EXPECT_EQ(Sound->GetInaudibleBehaviour(), Key::EntryStop);
		float Priority = 0.0f;
		EXPECT_EQ(Sound->GetNumberSetting(Key::Priority, Priority), 0u);
		EXPECT_EQ(Priority, 5.7f);
		for (const auto& [Text, Value] : NeverInherited)
		{
			EXPECT_EQ(Sound->FindSetting(HashName(Text)), nullptr) << Text;
		}
		EXPECT_EQ(FindOutputBusId(HashName("child")), HashName("root_lane"));
		// An id that is in no bank gives 0 instead of an error code, so callers have to treat 0 as
		// "no bus".
		EXPECT_EQ(FindOutputBusId(HashName("nothing")), 0u);
		uint32_t Name = 0;
		// The setting exists but holds a number. Asking for it as a name gives the same code as a
		// setting that is absent.
		EXPECT_EQ(Sound->GetNameSetting(Key::PropertyGain, Name), SoundObjectResult::NoSetting);
	}

	// a -> b -> a: the walk stops at the repeated id and says so, instead of growing the base list without end.
	TEST(SoundObjectTest, ABaseCycleStopsAtTheRepeatedIdAndIsLogged)
	{
		EngineScope Engine;
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("loop_a", KeyText::TypeSound, {}, {{KeyText::Parent, Str("loop_b")}}),
		           SoundItem("loop_b", KeyText::TypeSound, {}, {{KeyText::Parent, Str("loop_a")}})})
		    .Load();
		// Takes away what loading the bank has logged, so that Lines[0] below comes from making
		// the sound.
		Engine.Log->Take();
		auto Sound = MakeTestSound("loop_a");
		// From loop_a the walk adds loop_b, whose parent is loop_a again. The starting id counts
		// as already seen, so the list ends with one entry.
		ASSERT_EQ(Sound->GetBaseDescriptions().size(), 1u);
		EXPECT_EQ(Sound->GetBaseDescriptions()[0].Id, HashName("loop_b"));
		const std::vector<std::string> Lines = Engine.Log->Take();
		ASSERT_FALSE(Lines.empty());
		EXPECT_NE(Lines[0].find("\"loop_b\" names \"loop_a\" again"), std::string::npos) << Lines[0];
		PropertyValue Mode;
		// The search for an inherited setting walks the same chain and has to end as well: it
		// gives up with an error code instead of going round.
		EXPECT_EQ(FindInheritedSetting(*GObjectDatabase.Get()->GetSoundObjectDescription(HashName("loop_a")), Mode),
		          0x80000006u);
		// Asked from the other end of the cycle, the class choice reports it too, so the result
		// does not depend on which of the two sounds is entered first.
		EXPECT_TRUE(ChooseSoundObjectClass(*GObjectDatabase.Get()->GetSoundObjectDescription(HashName("loop_b"))).bCycle);
	}

	// Container types map straight to a class. Playlists also depend on their mode, and plain
	// sounds and music segments on the type of their media.
	TEST(SoundObjectFactoryTest, TheTypeTableChoosesTheClass)
	{
		EngineScope Engine;
		// Declared after the engine and so destroyed before it: the makers are withdrawn while the
		// engine is still up.
		ClassScope Classes;
		// There is one medium of each kind the choice tells apart: a file, silence, and a type
		// that it does not know. playlist_late has no mode of its own and takes the late one from
		// playlist_base, which makes it the variant. playlist_early has the same base, but its own
		// early mode wins.
		TestBank("sounds")
		    .List(KeyText::MediaList, {FileMedia("file_media", "a.wav", 2, 44100, 100), SilenceMedia("quiet_media", 1.0),
		                               Obj({{KeyText::Id, Str("odd_media")}, {KeyText::Type, Str("other")}})})
		    .List(KeyText::SoundObjectList,
		          {SoundItem("layer", KeyText::TypeLayerContainer), SoundItem("blend", KeyText::TypeBlendContainer),
		           SoundItem("segment", KeyText::TypeSegmentContainer), SoundItem("timeline", KeyText::TypeTimelineContainer),
		           SoundItem("random", KeyText::TypeRandomContainer), SoundItem("sequence", KeyText::TypeSequenceContainer),
		           SoundItem("switch", KeyText::TypeSwitchContainer), SoundItem("music", KeyText::TypeMusicSwitch),
		           SoundItem("proxy", KeyText::TypeSwitchProxy),
		           SoundItem("playlist_plain", KeyText::TypePlaylistRandom),
		           SoundItem("playlist_base", KeyText::TypePlaylistSequence, {{KeyText::PlaylistMode, Str(KeyText::EffectLate)}}),
		           SoundItem("playlist_late", KeyText::TypePlaylistSequence, {}, {{KeyText::Parent, Str("playlist_base")}}),
		           SoundItem("playlist_early", KeyText::TypePlaylistRandom, {{KeyText::PlaylistMode, Str(KeyText::EffectEarly)}},
		                     {{KeyText::Parent, Str("playlist_base")}}),
		           SoundItem("segment_file", KeyText::TypeMusicSegment, {}, {{KeyText::Source, MediaReference("file_media")}}),
		           SoundItem("segment_quiet", KeyText::TypeMusicSegment, {}, {{KeyText::Source, MediaReference("quiet_media")}}),
		           SoundItem("sound_file", KeyText::TypeSound, {}, {{KeyText::Source, MediaReference("file_media")}}),
		           SoundItem("sound_quiet", KeyText::TypeSound, {}, {{KeyText::Source, MediaReference("quiet_media")}}),
		           SoundItem("sound_odd", KeyText::TypeSound, {}, {{KeyText::Source, MediaReference("odd_media")}}),
		           SoundItem("sound_bare", KeyText::TypeSound), SoundItem("stranger", "no_such_type")})
		    .Load();
		// A null class means that CreateSoundObject has to return nothing: for media of another
		// type, no media, an unknown type, or an id that no bank holds.
		const std::pair<const char*, const char*> Cases[] = {
		    {"layer", "LayerContainer"},       {"blend", "BlendContainer"},
		    {"segment", "SegmentContainer"},   {"timeline", "TimelineContainer"},
		    {"random", "RandomContainer"},     {"sequence", "SequenceContainer"},
		    {"switch", "SwitchContainer"},     {"music", "MusicSwitchContainer"},
		    {"proxy", "SwitchProxyContainer"}, {"playlist_plain", "PlaylistContainer"},
		    {"playlist_late", "PlaylistContainerVariant"}, {"playlist_early", "PlaylistContainer"},
		    {"segment_file", "TempoMediaSound"}, {"segment_quiet", "LoopedMediaSound"},
		    {"sound_file", "MediaSoundPlain"}, {"sound_quiet", "LoopedMediaSound"},
		    {"sound_odd", nullptr},            {"sound_bare", nullptr},
		    {"stranger", nullptr},             {"not_in_any_bank", nullptr}};
		// The parent is held here for the whole loop. A child keeps only a weak reference, so
		// lock() would give null if this pointer went away first.
		auto Parent = MakeEngineObject<TestSound>();
		for (const auto& [Id, Class] : Cases)
		{
			// A new context for each sound; its last value, 4410, is the lead-in expected back
			// from the made object.
			SoundObjectCreationContext Context{Parent, 0, 1, 4410};
			const SoundObjectPtr Made = CreateSoundObject(HashName(Id), Context);
			if (!Class)
			{
				EXPECT_FALSE(Made) << Id;
				continue;
			}
			ASSERT_TRUE(Made) << Id;
			// Indexing the map with an object that this scope did not make would insert an empty
			// name, and the comparison would fail.
			EXPECT_EQ(Classes.Classes[Made.get()], Class) << Id;
			EXPECT_EQ(Made->GetParentReference().lock(), Parent) << Id;
			// The object has to know its own shared pointer by now, because children made later
			// refer to their parent through it.
			EXPECT_EQ(Made->GetSelf(), Made) << Id;
			EXPECT_FALSE(Made->IsTopLevel()) << Id;
			EXPECT_TRUE(Made->IsRunning()) << Id;
			EXPECT_EQ(Made->GetLeadIn(), 4410u) << Id;
		}
		// Dereferences the description without a check, so it may only be asked about ids that are
		// in the bank. not_in_any_bank is left out below for that reason.
		const auto Choice = [](const char* Id)
		{ return ChooseSoundObjectClass(*GObjectDatabase.Get()->GetSoundObjectDescription(HashName(Id))).WhyNot; };
		EXPECT_EQ(Choice("sound_bare"), "missing media");
		EXPECT_EQ(Choice("stranger"), "unknown type");
		EXPECT_EQ(Choice("sound_odd"), "media of another type");

		// A failing Initialize leaves nothing behind.
		Classes.bRefuse = true;
		EXPECT_FALSE(CreateSoundObject(HashName("layer"), {}));
		// Registers an empty maker for this one class. Refusal is switched off again before the
		// next call, so the failure there comes from the missing maker and not from Initialize.
		RegisterSoundObjectClass("LayerContainer", nullptr);
		Classes.bRefuse = false;
		EXPECT_FALSE(CreateSoundObject(HashName("layer"), {}));
	}

	// A stop ends the sound at once if its fade has no length or if no sample has been rendered
	// yet. Otherwise the sound goes on until the fade is over, and a second stop is turned down.
	TEST(SoundObjectTest, StopFinishesAtOnceWithoutAFadeOrBeforeAnySampleAndOnlyOnce)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds").List(KeyText::SoundObjectList, {SoundItem("plain", KeyText::TypeSound)}).Load();
		// The fourth value is the fade's length in frames. The fifth is 0 for a fade anchored to
		// the sound's end and 1 for a fade that starts now.
		FadeRequest FadeOut{44100, FadeFalling, Key::ShapeLinear, 1000, 0, 0, 0};
		FadeRequest Cut{44100, FadeFalling, Key::ShapeLinear, 0, 0, 0, 0};
		struct Case
		{
			const char* Name;
			bool bRenderFirst;
			FadeRequest Request;
			bool bFinished;
		};
		const Case Cases[] = {{"fade 0 while playing", true, Cut, true},
		                      {"before any sample, with a fade", false, FadeOut, true},
		                      {"fade while playing", true, FadeOut, false}};
		for (const Case& Item : Cases)
		{
			auto Sound = MakeTestSound("plain");
			StartPlaying(*Sound, *Offline.Scene);
			// Rendering one block is the only difference between the second and third case, which
			// use the same request: before it the stop is immediate, after it the fade is played.
			if (Item.bRenderFirst)
			{
				ASSERT_EQ(Sound->StepRender(*Offline.Scene), 0u) << Item.Name;
			}
			EXPECT_EQ(Sound->Stop(Item.Request), 0u) << Item.Name;
			EXPECT_EQ(Sound->IsFinished(), Item.bFinished) << Item.Name;
			// Holds for finished sounds as well, so IsStopping alone does not tell whether
			// anything is still to be rendered.
			EXPECT_TRUE(Sound->IsStopping()) << Item.Name;
			// A copy, not a reference, taken before the second stop: the checks below need the old
			// values to show that the refused request left the running fade alone.
			const Fade Before = Sound->GetFade();
			EXPECT_EQ(Sound->Stop(FadeOut), SoundObjectResult::AlreadyStopping) << Item.Name;
			EXPECT_EQ(Sound->GetFade().StartFrame, Before.StartFrame) << Item.Name;
			EXPECT_EQ(Sound->GetFade().State, Before.State) << Item.Name;
		}
	}

	// What a top-level sound does, update by update, as it leaves the attenuation range or is paused.
	TEST(SoundObjectTest, AudibilityPauseAndTheInaudibleBehaviourDriveTheStates)
	{
		OfflineRig Offline;
		Offline.Open();
		// Beyond 100 the sound is inaudible, so the steps below use distance 10 for heard and 500
		// for not heard.
		TestBank("presets")
		    .List(KeyText::AttenuationPresetList, {Described("near", Obj({{KeyText::MaxDistance, Num(100)}}))})
		    .Load();
		const auto Settings = [](const char* Behaviour)
		{
			std::vector<std::pair<const char*, std::string>> Members = {{KeyText::Bus, Str("master_lane")},
			                                                           {KeyText::AttenuationId, Str("near")}};
			// A null behaviour leaves the key out, so "stopper" runs on the default and not on an
			// explicit stop setting.
			if (Behaviour)
			{
				Members.push_back({KeyText::InaudibleBehaviour, Str(Behaviour)});
			}
			return Members;
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("stopper", KeyText::TypeSound, Settings(nullptr)),
		           SoundItem("ghost", KeyText::TypeSound, Settings(KeyText::InaudibleVirtual)),
		           SoundItem("sleeper", KeyText::TypeSound, Settings(KeyText::InaudibleRestart))})
		    .Load();
		// One update: the emitter's distance, whether the sound is paused, then the state it is in after.
		struct Step
		{
			float Distance;
			bool bPaused;
			// 99 is a mark of this table and not a state: a finished sound is recognised by
			// IsFinished, not by GetState.
			uint32_t State; // 99: finished
		};
		struct Case
		{
			const char* Sound;
			std::vector<Step> Steps;
		};
		// The default behaviour ends the sound in the first inaudible update, without a fade. A
		// virtual sound first spends one update in FadingOut and is Virtual from the next one on.
		// Pausing takes the same two steps to Paused, whatever the inaudible behaviour is, so
		// "stopper" survives a pause although it would not survive distance 500.
		const Case Cases[] = {
		    {"stopper", {{10, false, SoundState::Playing}, {500, false, 99}}},
		    {"ghost",
		     {{10, false, SoundState::Playing}, {500, false, SoundState::FadingOut}, {500, false, SoundState::Virtual},
		      {10, false, SoundState::Playing}}},
		    {"stopper",
		     {{10, false, SoundState::Playing}, {10, true, SoundState::FadingOut}, {10, true, SoundState::Paused},
		      {10, false, SoundState::Playing}}},
		    // A restart wish leaves a fading sound virtual, as a continue wish does.
		    {"sleeper",
		     {{10, false, SoundState::Playing}, {500, false, SoundState::FadingOut}, {500, false, SoundState::Virtual},
		      {10, false, SoundState::Playing}}},
		};
		for (const Case& Item : Cases)
		{
			auto Sound = MakeTestSound(Item.Sound, true);
			Offline.Play(Sound);
			// How many gains earlier updates have left in Sound->Gains. The list only grows, so
			// the samples of the current update start at this index.
			size_t Rendered = 0;
			for (size_t Index = 0; Index < Item.Steps.size(); ++Index)
			{
				const Step& At = Item.Steps[Index];
				// Distance and pause have to be set before the render, because the state is
				// decided inside it. That is why each step's State is the result of its own inputs
				// and not of the step before.
				Offline.SetDistance(At.Distance);
				Sound->SetPaused(At.bPaused);
				Offline.Render(1);
				const std::string Where = std::string(Item.Sound) + " update " + std::to_string(Index);
				if (At.State == 99)
				{
					EXPECT_TRUE(Sound->IsFinished()) << Where;
					// Finished in pass B: nothing more was rendered.
					EXPECT_EQ(Sound->Gains.size(), Rendered) << Where;
					continue;
				}
				ASSERT_FALSE(Sound->IsFinished()) << Where;
				EXPECT_EQ(Sound->GetState(), At.State) << Where;
				// The gains of this update alone. The name hides the constant Block inside this
				// loop, so Block.size() below is the number of samples really rendered.
				const std::vector<float> Block(Sound->Gains.begin() + std::ptrdiff_t(Rendered), Sound->Gains.end());
				// Has to be moved on in each update, including those that check no gains, or the
				// next slice would contain old samples.
				Rendered = Sound->Gains.size();
				if (At.State == SoundState::FadingOut)
				{
					// One block of fade out towards silence.
					ASSERT_EQ(Block.size(), SceneRig::Frames) << Where;
					EXPECT_NEAR(Block.front(), 1.0f - 1.0f / Block.size(), 1e-6f) << Where;
					// A fade's last sample already holds its end level. With 64 frames the gains
					// run from 63/64 down to 0, and no jump is left for the Virtual or Paused
					// update after it.
					EXPECT_NEAR(Block.back(), 0.0f, 1e-6f) << Where;
				}
				if (Index > 0 && At.State == SoundState::Playing && Item.Steps[Index - 1].State != SoundState::Playing)
				{
					// Back from silence: faded in over one block, or started afresh from not started.
					ASSERT_EQ(Block.size(), SceneRig::Frames) << Where;
					if (Item.Steps[Index - 1].State != SoundState::NotStarted)
					{
						// The way back mirrors the fade out: the first sample is 1/64, the last is
						// 1, and none is lower than the one before it.
						EXPECT_NEAR(Block.front(), 1.0f / Block.size(), 1e-6f) << Where;
						EXPECT_TRUE(std::is_sorted(Block.begin(), Block.end())) << Where;
					}
					EXPECT_NEAR(Block.back(), 1.0f, 1e-6f) << Where;
				}
			}
			// Stops what is still playing and renders once so that the stop takes effect.
			// Otherwise this sound would play on beside the next case's sound on the same emitter.
			Offline.Source->BroadcastStop(FadeRequest{});
			Offline.Render(1);
		}
	}

	TEST(SoundObjectTest, TheReleaseVoiceFlagComesOnceAfterOneInaudibleSecond)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("presets")
		    .List(KeyText::AttenuationPresetList, {Described("near", Obj({{KeyText::MaxDistance, Num(100)}}))})
		    .Load();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList, {SoundItem("ghost", KeyText::TypeSound,
		                                               {{KeyText::Bus, Str("master_lane")}, {KeyText::AttenuationId, Str("near")},
		                                                {KeyText::InaudibleBehaviour, Str(KeyText::InaudibleVirtual)}})})
		    .Load();
		auto Sound = MakeTestSound("ghost", true);
		Offline.Play(Sound);
		Offline.SetDistance(10);
		// One audible block first, so that the sound is playing and goes virtual from there once
		// the distance grows.
		Offline.Render(1);
		Offline.SetDistance(1000);
		int Flagged = 0;
		int64_t FlaggedAt = -1;
		// About two seconds of updates: 88200 / 64 gives 1378. That is twice the waiting time,
		// enough to show that the flag does not come a second time.
		for (int Update = 0; Update < 2 * 44100 / int(Block); ++Update)
		{
			Offline.Render(1);
			if (Sound->GetStateRequest().ReleaseVoice)
			{
				++Flagged;
				// Read after the render, so it already includes the block that followed the
				// request. The checks below take one block off again.
				FlaggedAt = Sound->GetTimeInaudible();
			}
		}
		EXPECT_EQ(Flagged, 1);
		// Seen after the render that followed: the second was full when the request was made.
		EXPECT_GE(FlaggedAt - int64_t(Block), 44100);
		// The time is looked at once per block, so the flag can be up to 63 frames late. Counted
		// in whole blocks, 689 of them make 44096 frames, still too few, and 690 make 44160.
		EXPECT_LT(FlaggedAt - int64_t(Block), 44100 + int64_t(Block));
		EXPECT_EQ(Sound->GetState(), SoundState::Virtual);
	}

	// The fade is anchored to the sound's end: length 1000 less a fade of 200 puts its first
	// sample at frame 800 and its last at 999, whichever shape is used.
	TEST(SoundObjectFadeTest, AFadeOutWithoutOffsetEndsOnTheLastSample)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds").List(KeyText::SoundObjectList, {SoundItem("plain", KeyText::TypeSound)}).Load();
		for (const uint32_t Shape : {Key::ShapeLinear, Key::FadeExponential, Key::FadeSine, Key::FadeQuarterSine})
		{
			auto Sound = MakeTestSound("plain");
			Sound->SetLength(1000);
			StartPlaying(*Sound, *Offline.Scene);
			// One block has to be rendered before the stop. Without it the sound would finish at
			// once and no fade would be heard.
			ASSERT_EQ(Sound->StepRender(*Offline.Scene), 0u);
			ASSERT_EQ(Sound->Stop(FadeRequest{44100, FadeFalling, Shape, 200, 0, 0, 0}), 0u);
			// 1000 frames take 16 steps of 64. The bound of 40 keeps a sound that does not finish
			// from hanging the test.
			for (int Index = 0; Index < 40 && !Sound->IsFinished(); ++Index)
			{
				Sound->StepRender(*Offline.Scene);
			}
			EXPECT_TRUE(Sound->IsFinished()) << std::hex << Shape;
			// Exactly the length, not a whole number of blocks: the sixteenth step gives 40
			// samples, since 15 x 64 is 960.
			ASSERT_EQ(Sound->Gains.size(), 1000u) << std::hex << Shape;
			EXPECT_EQ(Sound->Gains[799], 1.0f) << std::hex << Shape;
			EXPECT_LT(Sound->Gains[800], 1.0f) << std::hex << Shape;
			EXPECT_NEAR(Sound->Gains[999], 0.0f, 1e-6f) << std::hex << Shape;
			EXPECT_GT(Sound->Gains[998], Sound->Gains[999]) << std::hex << Shape;
			for (size_t At = 801; At < 1000; ++At)
			{
				// Equal neighbours are allowed, because a curve can be flat at some place. Only
				// the step onto the last sample has to be a real fall.
				ASSERT_LE(Sound->Gains[At], Sound->Gains[At - 1]) << std::hex << Shape << " at " << At;
			}
		}
	}

	TEST(SoundObjectFadeTest, AFadeOutAskedForDuringARiseBeginsWhereTheRiseHasTakenTheLevel)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds").List(KeyText::SoundObjectList, {SoundItem("plain", KeyText::TypeSound)}).Load();
		struct Case
		{
			// The fade out's length, anchored to the sound's end at 1000; the rise covers frames 0 to 299.
			int32_t FallLength;
			uint8_t Relative;
			bool bWaits;
		};
		// Falls from frame 300 (right after the rise), 350 and 250 (into the rise), and one from now.
		for (const Case& Each : {Case{700, 0, true}, Case{650, 0, true}, Case{750, 0, true}, Case{200, 1, false}})
		{
			// A new sound for each case, since the fades and the position of the last one would
			// carry over.
			auto Sound = MakeTestSound("plain");
			Sound->SetLength(1000);
			StartPlaying(*Sound, *Offline.Scene);
			Sound->ApplyFadeRequest(FadeRequest{44100, FadeRising, Key::ShapeLinear, 300, 1, 0, 0});
			Sound->StepRender(*Offline.Scene);
			// Position 64, after one block. It has to be read before the loop below moves the
			// sound on, because it is where the fall of the last case begins.
			const int64_t Asked = Sound->GetPosition();
			Sound->ApplyFadeRequest(FadeRequest{44100, FadeFalling, Key::ShapeLinear, Each.FallLength, Each.Relative, 0, 0});
			// A fall that starts later is queued so that the rise can go on. The one from now
			// takes the rise's place at once, and nothing is queued.
			EXPECT_EQ(Sound->GetQueuedFade().has_value(), Each.bWaits) << Each.FallLength;
			for (int Index = 0; Index < 40 && !Sound->IsFinished(); ++Index)
			{
				Sound->StepRender(*Offline.Scene);
			}
			const int64_t FallStart = Each.Relative ? Asked : 1000 - Each.FallLength;
			// The level the rise has reached when the fall starts, at most 1. Starting at 300 or
			// 350 it is 1, at 250 it is 250/300 = 0.833, and at 64 it is 64/300 = 0.213.
			const float Reached = std::min(float(FallStart) / 300.0f, 1.0f);
			ASSERT_GE(int64_t(Sound->Gains.size()), FallStart + Each.FallLength) << Each.FallLength;
			// Ends with the fall. In the case from now that is frame 264, well before the sound's
			// end at 1000, and nothing is claimed about the samples after it.
			for (int64_t At = 0; At < FallStart + Each.FallLength; ++At)
			{
				// The + 1 is there because each sample holds the level at its end. For the fall
				// from 250, sample 250 is 0.833 x (1 - 1/750) = 0.832, and the last sample is 0.
				const float Expected = At >= FallStart ? Reached * (1.0f - float(At + 1 - FallStart) / float(Each.FallLength))
				                                       : std::min(float(At + 1) / 300.0f, 1.0f);
				ASSERT_NEAR(Sound->Gains[size_t(At)], Expected, 1e-5f) << Each.FallLength << " at " << At;
			}
		}
	}

	// A fade asked for while another is running starts from the level reached, not from full gain,
	// and a fade longer than the rest of the sound is cut to fit.
	TEST(SoundObjectFadeTest, RequestsStartFromTheGainReachedAndKeepToTheKnownLength)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds").List(KeyText::SoundObjectList, {SoundItem("plain", KeyText::TypeSound)}).Load();
		auto Sound = MakeTestSound("plain");
		Sound->SetLength(100000);
		StartPlaying(*Sound, *Offline.Scene);
		// A linear fade in over 256 frames from the sound's start: halfway after two blocks.
		Sound->ApplyFadeRequest(FadeRequest{44100, FadeRising, Key::ShapeLinear, 256, 1, 0, 0});
		Sound->StepRender(*Offline.Scene);
		Sound->StepRender(*Offline.Scene);
		EXPECT_NEAR(Sound->Gains.back(), 0.5f, 1e-5f);
		Sound->ApplyFadeRequest(FadeRequest{44100, FadeFalling, Key::ShapeLinear, 64, 1, 0, 0});
		Sound->StepRender(*Offline.Scene);
		// Sample 128 is the first after the request. The fall starts from 0.5, so it is already
		// one step of 0.5/64 lower, at about 0.492. Starting from full gain would give 0.984, an
		// audible jump upwards.
		EXPECT_NEAR(Sound->Gains[128], 0.5f - 0.5f / 64, 1e-5f);
		EXPECT_NEAR(Sound->Gains.back(), 0.0f, 1e-5f);

		// Longer than what is left: shortened to end on the last sample.
		Sound->SetPosition(99900);
		Sound->ApplyFadeRequest(FadeRequest{44100, FadeFalling, Key::ShapeLinear, 1000, 1, 0, 0});
		EXPECT_EQ(Sound->GetFade().StartFrame, 99900);
		// EndFrame is the last frame of the fade and not the one after it: 99900 to 99999 are the
		// 100 frames left of the 1000 asked for.
		EXPECT_EQ(Sound->GetFade().EndFrame, 99999);
		EXPECT_EQ(Sound->GetFade().Length, 100);

		EXPECT_EQ(Sound->AddPendingGainBuffer(nullptr), SoundObjectResult::EmptyGainBuffer);
		uint32_t Shape = 0;
		EXPECT_EQ(SoundObject::FadeShapeFromName(Key::FadeNameSine, Shape), 0u);
		EXPECT_EQ(Shape, Key::FadeSine);
		EXPECT_EQ(SoundObject::FadeShapeFromName(Key::Bus, Shape), SoundObjectResult::NoSetting);
		// A name that is no shape also sets the output to 0, so the caller does not keep the shape
		// of the call before.
		EXPECT_EQ(Shape, 0u);
	}

	TEST(SoundObjectTimingTest, TempoGridSyncPointsAndGridLines)
	{
		EngineScope Engine;
		// The points come as finished list text, so a test can pass an empty list or one with a
		// wrong entry.
		const auto Grid = [](double Tempo, double Beats, std::string Points)
		{
			return std::vector<std::pair<const char*, std::string>>{
			    {KeyText::Tempo, Num(Tempo)},         {KeyText::BeatRatioNumerator, Num(4)},
			    {KeyText::BeatRatioDenominator, Num(4)}, {KeyText::GridBeats, Num(Beats)}, {KeyText::SyncPoints, Points}};
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("march", KeyText::TypeMusicSegment, Grid(120, 4, Arr({"0", "1"}))),
		           // At rate 100 and tempo 60 a beat is 100 samples and the grid unit 1000.
		           SoundItem("slow", KeyText::TypeMusicSegment, Grid(60, 10, Arr({"0", "2", "1"}))),
		           SoundItem("free", KeyText::TypeMusicSegment, Grid(60, 10, Arr({}))),
		           SoundItem("unlisted", KeyText::TypeMusicSegment, {{KeyText::Tempo, Num(60)}}),
		           SoundItem("garbled", KeyText::TypeMusicSegment, Grid(60, 10, Arr({"1", Str("x")})))})
		    .Load();
		auto March = MakeTestSound("march");
		ASSERT_EQ(March->ReadTempoGrid(), 0u);
		double Unit = 0.0;
		ASSERT_EQ(March->GetGridUnitLength(48000, Unit), 0u);
		// Four beats at tempo 120 last 4 x 60 / 120 = 2 seconds, which is 96000 samples at rate
		// 48000.
		EXPECT_EQ(Unit, 96000.0);
		// The rate is checked before it is used, so rate 0 gives a code of its own instead of a
		// unit of length 0.
		EXPECT_EQ(March->GetGridUnitLength(0, Unit), SoundObjectResult::ZeroRate);
		int64_t At = 0;
		ASSERT_EQ(March->GetNextSyncPoint(48000, 1, At), 0u);
		EXPECT_EQ(At, 96000 - 24000) << "one beat before the grid line";

		auto Slow = MakeTestSound("slow");
		// The grid has to be read first. The queries below work from what this call has stored and
		// do not look it up themselves.
		ASSERT_EQ(Slow->ReadTempoGrid(), 0u);
		EXPECT_EQ(Slow->GetSyncPoints(), (std::vector<int32_t>{0, 2, 1}));
		struct Case
		{
			int64_t Position;
			int64_t Offset;
			int64_t GridLine;
			int64_t SyncPoint;
		};
		// Results count from Position and are the first hit at or after Offset; a line exactly
		// there counts, as 2000 with 0 shows. The list 0, 2, 1 acts as gaps in beats that end on
		// the grid line: counted back from 1000, one beat gives 900 and two more give 700. So 750
		// leads to 900 and 950 to 1000, and from 1500 the next point is 1700, which is 200 on.
		const Case Cases[] = {{0, 750, 1000, 900}, {2000, 0, 0, 0}, {1500, 0, 500, 200}, {0, 950, 1000, 1000}};
		for (const Case& Item : Cases)
		{
			Slow->SetPosition(Item.Position);
			ASSERT_EQ(Slow->GetNextGridLine(100, Item.Offset, At), 0u);
			EXPECT_EQ(At, Item.GridLine) << Item.Position << " + " << Item.Offset;
			ASSERT_EQ(Slow->GetNextSyncPoint(100, Item.Offset, At), 0u);
			EXPECT_EQ(At, Item.SyncPoint) << Item.Position << " + " << Item.Offset;
		}
		// An empty list is valid, unlike a missing one: the grid itself then serves as the only
		// place to sync.
		auto Free = MakeTestSound("free");
		ASSERT_EQ(Free->ReadTempoGrid(), 0u);
		ASSERT_EQ(Free->GetNextSyncPoint(100, 750, At), 0u);
		EXPECT_EQ(At, 1000) << "without sync points: the next grid line";

		auto Unlisted = MakeTestSound("unlisted");
		EXPECT_EQ(Unlisted->ReadTempoGrid(), SoundObjectResult::NoSetting);
		// A failed read leaves no grid behind, so the query fails with the same code and does not
		// work with part of the settings.
		EXPECT_EQ(Unlisted->GetGridUnitLength(100, Unit), SoundObjectResult::NoSetting);
		auto Garbled = MakeTestSound("garbled");
		EXPECT_EQ(Garbled->ReadTempoGrid(), SoundObjectResult::BadSyncPoints);
		// The first entry was readable, but one bad entry throws the whole list away.
		EXPECT_TRUE(Garbled->GetSyncPoints().empty());
	}

	// Rate 1000 is used throughout, so a frame is a millisecond and the seconds in the settings
	// can be read off directly: 0.2 becomes 200 and 1.2 becomes 1200.
	TEST(SoundObjectTimingTest, CuesExitCuesLoopCountsAndChildPlacement)
	{
		EngineScope Engine;
		TestBank("sounds")
		    .List(KeyText::MediaList, {FileMedia("half_second", "a.wav", 1, 1000, 500)})
		    .List(KeyText::SoundObjectList,
		          {SoundItem("region", KeyText::TypeSound,
		                     {{KeyText::EntryCueSeconds, Num(0.2)}, {KeyText::ExitCueSeconds, Num(1.2)}, {KeyText::Tempo, Num(50)},
		                      {KeyText::BeatRatioNumerator, Num(1)}, {KeyText::BeatRatioDenominator, Num(1)},
		                      {KeyText::GridBeats, Num(1)}, {KeyText::SyncPoints, Arr({})},
		                      {KeyText::LoopCount, Num(2)}, {KeyText::LoopCountRandomMin, Num(1)},
		                      {KeyText::LoopCountRandomMax, Num(3)}}),
		           SoundItem("flat", KeyText::TypeSound,
		                     {{KeyText::EntryCueSeconds, Num(0.5)}, {KeyText::ExitCueSeconds, Num(0.5)}, {KeyText::LoopCount, Num(0)},
		                      {KeyText::LoopCountRandomMin, Num(1)}, {KeyText::LoopCountRandomMax, Num(3)}}),
		           SoundItem("cued", KeyText::TypeSound, {},
		                     {{KeyText::Source, MediaReference("half_second", {Cue(KeyText::CueEntry, 0.25)})}}),
		           SoundItem("uncued", KeyText::TypeSound, {}, {{KeyText::Source, MediaReference("half_second")}}),
		           SoundItem("lost", KeyText::TypeSound, {}, {{KeyText::Source, MediaReference("nowhere")}}),
		           SoundItem("bare", KeyText::TypeSound)})
		    .Load();
		struct CueCase
		{
			const char* Sound;
			uint32_t Kind;
			Result Expected;
			int64_t At;
		};
		// Cues come from the sound's own settings first and from its media otherwise. Media
		// without a matching cue start at 0 and exit at their length, here 500 frames. With media
		// that do not exist the entry is still 0, but the exit fails, as there is no length to
		// take. A kind that is neither entry nor exit fails with a different code depending on who
		// was asked, the settings or the media.
		const CueCase Cues[] = {
		    {"region", Key::CueEntry, 0, 200},          {"region", Key::CueExit, 0, 1200},
		    {"region", Key::Bus, SoundObjectResult::UnknownCueKind, -1},
		    {"cued", Key::CueEntry, 0, 250},            {"cued", Key::CueExit, 0, 500},
		    {"uncued", Key::CueEntry, 0, 0},            {"uncued", Key::CueExit, 0, 500},
		    {"uncued", Key::Bus, MediaResult::NoCue, -1}, {"lost", Key::CueExit, MediaResult::NoCue, -1},
		    {"lost", Key::CueEntry, 0, 0},
		    {"bare", Key::CueEntry, SoundObjectResult::NoSettingsOrCue, -1}};
		for (const CueCase& Item : Cues)
		{
			auto Sound = MakeTestSound(Item.Sound);
			// Starts at -1, a value that no successful case gives, so the failing cases also show
			// that the output is left untouched.
			int64_t At = -1;
			EXPECT_EQ(Sound->GetCuePosition(*Sound->GetDescriptionRef().Description, Item.Kind, 1000, At), Item.Expected)
			    << Item.Sound << " " << std::hex << Item.Kind;
			EXPECT_EQ(At, Item.At) << Item.Sound << " " << std::hex << Item.Kind;
		}

		auto Region = MakeTestSound("region");
		ASSERT_EQ(Region->ReadTempoGrid(), 0u);
		int64_t At = 0;
		// Region 200-1200: before the exit cue its own offset; past it the next repetition.
		const std::pair<int64_t, int64_t> ExitCases[] = {{0, 1200}, {1200, 0}, {1500, 700}, {2200, 0}, {2300, 900}};
		// The region repeats every 1000 frames after the first exit at 1200. From 1500 that exit
		// is past and the next is at 2200, so 700 is left. From 2300 it is 3200, so 900. Standing
		// exactly on an exit gives 0 and not a whole repetition.
		for (const auto& [Position, Expected] : ExitCases)
		{
			Region->SetPosition(Position);
			ASSERT_EQ(Region->GetNextExitCue(1000, 0, At), 0u);
			EXPECT_EQ(At, Expected) << Position;
		}
		// An empty region does not divide by zero: its exit cue stands alone.
		auto Flat = MakeTestSound("flat");
		Flat->SetPosition(900);
		ASSERT_EQ(Flat->GetNextExitCue(1000, 0, At), 0u);
		// The result is negative, -400: the only exit lies behind the position and there is no
		// repetition to move on to. Callers have to expect values below 0 here.
		EXPECT_EQ(At, 500 - 900);

		ASSERT_EQ(Region->GetGridPosition(3, 1000, At), 0u);
		// One beat at tempo 50 is 1.2 seconds, or 1200 frames. Three units are 3600, which wraps
		// to 600 in a region of 1000, and the entry cue at 200 makes it 800.
		EXPECT_EQ(At, 200 + 3600 % 1000) << "a grid unit of 1200 wraps in the region";
		ASSERT_EQ(Region->GetLoopRegionLength(1000, At), 0u);
		EXPECT_EQ(At, 1000);

		// A fixed seed makes the draws the same in each run, so the check that all the values turn
		// up cannot fail by chance now and then.
		SeedSoundObjectRandom(12345);
		std::set<int32_t> Counts;
		for (int Draw = 0; Draw < 200; ++Draw)
		{
			int32_t Count = 0;
			ASSERT_EQ(Region->GetLoopCountWithExtra(Count), 0u);
			Counts.insert(Count);
		}
		// The count of 2 plus an extra of 1 to 3, both ends included.
		EXPECT_EQ(Counts, (std::set<int32_t>{3, 4, 5}));
		int32_t Count = -1;
		ASSERT_EQ(Flat->GetLoopCountWithExtra(Count), 0u);
		// A loop count of 0 stays 0 although an extra of 1 to 3 is set: the extra is added only to
		// a sound that has a count. Count starts at -1 to show that 0 was really written.
		EXPECT_EQ(Count, 0);
		EXPECT_EQ(MakeTestSound("bare")->GetLoopCountWithExtra(Count), SoundObjectResult::NoSetting);

		// Children start at their entry cue once the parent is placed.
		auto Parent = MakeTestSound("region");
		auto Child = MakeTestSound("cued");
		// The parent has not been placed yet, and a child cannot be started against it. The same
		// call succeeds once PlaceAtEntryCue has run.
		EXPECT_EQ(SoundObject::StartChildAt(*Parent, *Child, 1000), SoundObjectResult::UnpositionedParent);
		ASSERT_EQ(Parent->PlaceAtEntryCue(1000, At), 0u);
		EXPECT_EQ(Parent->GetPosition(), 200);
		ASSERT_EQ(SoundObject::StartChildAt(*Parent, *Child, 1000), 0u);
		// The child's own entry cue from its media, not the parent's position of 200.
		EXPECT_EQ(Child->GetPosition(), 250);
		EXPECT_FALSE(Child->IsUnpositioned());
		auto Bare = MakeTestSound("bare");
		EXPECT_EQ(SoundObject::StartChildAt(*Parent, *Bare, 1000), SoundObjectResult::NoEntryCue);
		// From here a grid start is set on the parent. The child was started without trouble just
		// before, so the refusal comes from this setting alone.
		Parent->SetGridStart(true, 2);
		EXPECT_EQ(SoundObject::StartChildAt(*Parent, *Child, 1000), SoundObjectResult::NoGridSeek);
	}
} // namespace aumbra::test

namespace aumbra::test
{
	// The emitter asks for positions by description; the sound reports them after each render and says which
	// values it stopped reporting, every one when it is removed.
	TEST(SoundObjectTest, PositionReportsFollowTheEmittersRequests)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList, {SoundItem("reported", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}})})
		    .Load();
		// A fixed driver time makes the second reported value predictable. The query is global, so
		// it has to be taken out again at the end of the test.
		SetDriverTimeQuery([] { return 0.001; });
		const uint32_t Id = HashName("reported");
		auto Sound = MakeTestSound("reported", true);
		Offline.Play(Sound);
		// 3 sets two bits, and each asks for a value of its own: 1 for the position and 2 for the
		// position less the driver time.
		ASSERT_EQ(Offline.Source->SetFlags(Id, 3), 0u);
		Offline.Render(1);
		const auto Reports = GReportQueue.Get()->TakeValueReports();
		ASSERT_TRUE(Reports);
		// Reports are grouped by emitter first, then keyed by the flag together with the
		// description's id.
		const auto Set = Reports->find(Offline.Source->GetId());
		ASSERT_NE(Set, Reports->end());
		float Seconds = 0.0f;
		ASSERT_TRUE(Set->second->at(ReportKey{1, Id}).GetFloat(Seconds));
		EXPECT_FLOAT_EQ(Seconds, float(SceneRig::Frames) / 44100.0f);
		ASSERT_TRUE(Set->second->at(ReportKey{2, Id}).GetFloat(Seconds));
		// 64 frames at 44100 are about 1.45 ms. Less the driver's 1 ms, some 0.45 ms are left.
		EXPECT_FLOAT_EQ(Seconds, float(double(SceneRig::Frames) / 44100.0 - 0.001));
		EXPECT_FALSE(GReportQueue.Get()->TakeRemovals());

		// Clears one of the two bits. The removal then names just that bit, since the position
		// under bit 1 is still reported.
		ASSERT_EQ(Offline.Source->ClearFlags(Id, 2), 0u);
		Offline.Render(1);
		auto Removals = GReportQueue.Get()->TakeRemovals();
		ASSERT_TRUE(Removals);
		ASSERT_EQ(Removals->size(), 1u);
		EXPECT_EQ(Removals->front().EmitterId, Offline.Source->GetId());
		EXPECT_EQ(Removals->front().DescriptionId, Id);
		EXPECT_EQ(Removals->front().Mask, 2u);

		Offline.Source->BroadcastStop(FadeRequest{});
		Offline.Render(1);
		EXPECT_TRUE(Sound->IsFinished());
		// Lets go of the test's own pointer before the removals are read, so that it does not keep
		// the stopped sound alive.
		Sound.reset();
		Removals = GReportQueue.Get()->TakeRemovals();
		ASSERT_TRUE(Removals);
		ASSERT_EQ(Removals->size(), 1u);
		// All bits are set, whatever had been asked for: the receiver can drop everything it holds
		// for this sound without knowing its flags.
		EXPECT_EQ(Removals->front().Mask, ~uint64_t(0));
		SetDriverTimeQuery(nullptr);
	}
} // namespace aumbra::test

namespace aumbra::test
{
	// Without a limit mode the oldest of three equal sounds has to go, and with the mode for the
	// newest the last one goes.
	TEST(SoundObjectTest, AnInstanceLimitOfTwoCullsTheOldestOfThreeEqualInstances)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("crowd", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}, {KeyText::InstanceLimit, Num(2)}}),
		           SoundItem("newest_out", KeyText::TypeSound,
		                     {{KeyText::Bus, Str("master_lane")}, {KeyText::InstanceLimit, Num(2)},
		                      {KeyText::LimitMode, Str(KeyText::LimitKillNewest)}})})
		    .Load();
		for (const auto& [Id, CulledIndex] : {std::pair<const char*, size_t>{"crowd", 0}, {"newest_out", 2}})
		{
			// Keeps all three sounds alive, so that IsFinished can still be asked of the one that
			// was culled.
			std::vector<std::shared_ptr<TestSound>> Sounds;
			for (int Index = 0; Index < 3; ++Index)
			{
				Sounds.push_back(MakeTestSound(Id, true));
				// All three are played before the first render, so the limit is applied to them
				// together in one update.
				Offline.Play(Sounds.back());
			}
			Offline.Render(1);
			for (size_t Index = 0; Index < Sounds.size(); ++Index)
			{
				EXPECT_EQ(Sounds[Index]->IsFinished(), Index == CulledIndex) << Id << " " << Index;
			}
			// Two sounds are still playing. They are stopped and rendered once, so that the next
			// id starts on an emitter without them.
			Offline.Source->BroadcastStop(FadeRequest{});
			Offline.Render(1);
		}
	}
} // namespace aumbra::test

namespace aumbra::test
{
	// What a container hands its children: property links, the block offset, a previous instance's place, and
	// the bookkeeping of lengths and randomised properties.
	TEST(SoundObjectTest, ChildrenInheritLinksOffsetsAndPlaybackState)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("varied", KeyText::TypeSound,
		                     {{KeyText::PropertyGain, Num(0)}, {KeyText::GainRandomMin, Num(-6)}, {KeyText::GainRandomMax, Num(-2)}}),
		           SoundItem("fixed", KeyText::TypeSound, {{KeyText::GainRandomMin, Num(-3)}, {KeyText::GainRandomMax, Num(-3)}})})
		    .Load();
		auto Parent = MakeTestSound("varied");
		Parent->AddPropertyLink(Key::PropertyGain, HashName("speed"));
		Parent->AddPropertyLink(Key::PropertyGain, HashName("slope"));
		auto Child = MakeEngineObject<TestSound>();
		SoundObjectCreationContext Context;
		Context.Parent = Parent;
		// Attached before Initialize, the order in which the child already knows its parent while
		// its description is being read.
		Child->AttachToTree(Child, Context);
		ASSERT_EQ(Child->Initialize(GObjectDatabase.Get()->GetSoundObjectDescription(HashName("fixed"))), 0u);
		Child->AddPropertyLink(Key::PropertyGain, HashName("own"));
		// The parent's links are added after the child's own and keep their order, which gives
		// own, speed, slope.
		Parent->LinkChildProperties(*Child);
		ASSERT_TRUE(Child->GetPropertyLinks());
		EXPECT_EQ(Child->GetPropertyLinks()->at(Key::PropertyGain),
		          (std::vector<uint32_t>{HashName("own"), HashName("speed"), HashName("slope")}));

		Parent->SetBlockOffset(-5);
		// An offset below 0 is stored as 0.
		EXPECT_EQ(Parent->GetBlockOffset(), 0u);
		Parent->SetBlockOffset(40);
		// The child has no offset of its own and uses the parent's 40: 10 + 40 = 50. Modulus 0
		// means no wrapping, 32 wraps 50 to 18, and a negative modulus gives 0.
		const std::tuple<int64_t, int64_t, int64_t> Offsets[] = {{10, 0, 50}, {10, 32, 18}, {10, -1, 0}};
		for (const auto& [Value, Modulus, Expected] : Offsets)
		{
			EXPECT_EQ(Child->OffsetInBlock(Value, Modulus), Expected) << Value << " mod " << Modulus;
		}

		SeedSoundObjectRandom(7);
		for (int Draw = 0; Draw < 50; ++Draw)
		{
			const float Gain = Parent->GetRandomizedProperty(Key::PropertyGain, Key::GainRandomMin, Key::GainRandomMax);
			ASSERT_GE(Gain, -6.0f);
			ASSERT_LE(Gain, -2.0f);
		}
		// Without the property itself nothing is drawn; an empty range gives its low end.
		EXPECT_EQ(Child->GetRandomizedProperty(Key::PropertyGain, Key::GainRandomMin, Key::GainRandomMax), 0.0f);
		// The property asked for is itself -3 and so is each end of the range. The answer is -3
		// and not -6: the drawn value stands in for the property and is not added to it.
		EXPECT_EQ(Child->GetRandomizedProperty(Key::GainRandomMin, Key::GainRandomMin, Key::GainRandomMax), -3.0f);

		StartPlaying(*Parent, *Offline.Scene);
		Parent->StepRender(*Offline.Scene);
		Parent->SetLength(100);
		// The length is set after one block has been rendered, and only what lies ahead counts:
		// 100 - 64 = 36.
		EXPECT_EQ(Parent->GetRemainingLength(), 36);
		EXPECT_FALSE(Parent->WillPlayNextBlock()) << "less than a block left";
		// The child has never been updated or rendered. Its position of 64 and its started and
		// running state are all taken over from the parent.
		Child->InheritPlaybackState(*Offline.Scene, *Parent, 0);
		EXPECT_EQ(Child->GetPosition(), int64_t(Block));
		EXPECT_TRUE(Child->IsStarted());
		EXPECT_TRUE(Child->IsRunning());
		// -2 is a mark and not a length, so it must not be compared with a block size. A sound of
		// unknown length is expected to play on.
		EXPECT_EQ(Child->GetRemainingLength(), -2) << "a length not known yet";
		EXPECT_TRUE(Child->WillPlayNextBlock());
	}
	// The output-format map: its centre level, its range only without an attenuation preset, and the surround-only
	// flag, which ends the sound on stereo output.
	TEST(SoundObjectTest, TheOutputFormatMapGivesCentreLevelRangeAndSurroundOnly)
	{
		OfflineRig Offline;
		Offline.Open();
		TestBank("presets")
		    .List(KeyText::AttenuationPresetList, {Described("near", Obj({{KeyText::MaxDistance, Num(100)}}))})
		    .Load();
		const auto Format = [](double Level, double Range, double SurroundOnly)
		{
			return std::pair<const char*, std::string>{
			    KeyText::OutputFormatMap, Obj({{KeyText::CenterLevel, Num(Level)}, {KeyText::CenterRange, Num(Range)},
			                                   {KeyText::SurroundOnly, Num(SurroundOnly)}})};
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("bare", KeyText::TypeSound), SoundItem("mapped", KeyText::TypeSound, {Format(30, 40, 0)}),
		           SoundItem("placed", KeyText::TypeSound, {Format(30, 40, 0), {KeyText::AttenuationId, Str("near")}}),
		           SoundItem("surround", KeyText::TypeSound, {Format(10, 20, 1)})})
		    .Load();
		struct Case
		{
			const char* Id;
			bool bSurroundOutput;
			float Level;
			float Range;
			bool bFinished;
		};
		// Without a map the level is 0 and the range 100. "placed" has the same map as "mapped"
		// but also an attenuation preset: the level of 30 stays, while the range goes back to 100.
		// The surround-only sound is run on both outputs, to show that the output decides and not
		// the map alone.
		const Case Cases[] = {{"bare", false, 0.0f, 100.0f, false},
		                      {"mapped", false, 30.0f, 40.0f, false},
		                      {"placed", false, 30.0f, 100.0f, false},
		                      {"surround", false, 10.0f, 20.0f, true},
		                      {"surround", true, 10.0f, 20.0f, false}};
		for (const Case& Item : Cases)
		{
			// Has to come before the sound is made, because a surround-only sound is already
			// finished when MakeTestSound returns. The setting is global and is put back after the
			// loop.
			SetSurroundOutput(Item.bSurroundOutput);
			auto Sound = MakeTestSound(Item.Id);
			EXPECT_EQ(Sound->GetCenterLevel(), Item.Level) << Item.Id;
			EXPECT_EQ(Sound->GetCenterRange(), Item.Range) << Item.Id;
			EXPECT_EQ(Sound->IsFinished(), Item.bFinished) << Item.Id << " surround " << Item.bSurroundOutput;
		}
		SetSurroundOutput(false);
	}

	namespace
	{
		// The modulator's level is spread over the range from Low to High. With the steady
		// modulator at full level a processor therefore gives High, so the tests can read the
		// expected value straight from the call.
		std::string Modulation(const char* Modulator, const char* Property, double Low, double High)
		{
			return Obj({{KeyText::Settings, Obj({{KeyText::ModulatorId, Str(Modulator)}, {KeyText::Property, Str(Property)},
			                                     {KeyText::ModulatorLow, Num(Low)}, {KeyText::ModulatorHigh, Num(High)}})}});
		}

		// A modulator that rises at once and holds its full level, and the sounds.
		void LoadModulatedSounds(const std::vector<std::string>& Sounds)
		{
			TestBank("modulators")
			    .List(KeyText::Modulators, {Described("steady", Obj({{KeyText::Points, Arr({Point(0, 1), Point(0.1, 1), Point(0.2, 1), Point(0.3, 1)})}}))})
			    .Load();
			// Loading the bank again under the same name replaces the descriptions. The next test
			// uses this to change a sound while it is playing.
			TestBank("sounds").List(KeyText::SoundObjectList, Sounds).Load();
		}
	} // namespace

	// A changed description rebuilds the processors in the next prepare: a new list takes the old one's place, and
	// a description without a list drops them.
	TEST(SoundObjectTest, ADescriptionChangeRebuildsTheProcessors)
	{
		OfflineRig Offline;
		Offline.Open();
		const auto Sound = [](const std::vector<std::string>& Processors)
		{
			std::vector<std::pair<const char*, std::string>> Settings = {{KeyText::Bus, Str("master_lane")}};
			// An empty list leaves the key out, which is the case of a description without
			// processors.
			if (!Processors.empty())
			{
				Settings.push_back({KeyText::Modulators, Arr(Processors)});
			}
			return SoundItem("swelling", KeyText::TypeSound, Settings);
		};
		LoadModulatedSounds({Sound({Modulation("steady", KeyText::PropertyPitch, 0, 300)})});
		auto Played = MakeTestSound("swelling", true);
		Offline.Play(Played);
		Offline.Render(1);
		EXPECT_FLOAT_EQ(Played->CombinedProcessorValue(Key::PropertyPitch, 0, 0.0f), 300.0f);

		// Two processors on the same property add up: 700 + 50 = 750, with nothing left of the
		// earlier 300. The low-pass list still has a processor but none for pitch, so the pitch
		// falls back to the 0 passed in. The last description has no list at all.
		const std::pair<std::vector<std::string>, float> Changes[] = {
		    {{Modulation("steady", KeyText::PropertyPitch, 0, 700), Modulation("steady", KeyText::PropertyPitch, 0, 50)}, 750.0f},
		    {{Modulation("steady", KeyText::PropertyLowPass, 0, 20)}, 0.0f},
		    {{}, 0.0f}};
		for (const auto& [Processors, Pitch] : Changes)
		{
			LoadModulatedSounds({Sound(Processors)});
			// The new description takes effect in this render and not when the bank is loaded, so
			// the value may only be checked after it.
			Offline.Render(1);
			ASSERT_FALSE(Played->IsFinished()) << Processors.size();
			EXPECT_FLOAT_EQ(Played->CombinedProcessorValue(Key::PropertyPitch, 0, 0.0f), Pitch) << Processors.size();
			EXPECT_EQ(Played->HasProcessors(), !Processors.empty()) << Processors.size();
		}
	}

	// A child adds its own processors' value to its parent's chain (mode 0) or multiplies by it (mode 1), and
	// falls back to the value itself once the parent is gone.
	TEST(SoundObjectTest, CombinedProcessorValueRunsThroughTheParent)
	{
		OfflineRig Offline;
		Offline.Open();
		LoadModulatedSounds({SoundItem("outer", KeyText::TypeSound,
		                               {{KeyText::Modulators, Arr({Modulation("steady", KeyText::PropertyPitch, 0, 200)})}}),
		                     SoundItem("inner", KeyText::TypeSound,
		                               {{KeyText::Modulators, Arr({Modulation("steady", KeyText::PropertyPitch, 0, 30)})}}),
		                     SoundItem("plain", KeyText::TypeSound)});
		auto Outer = MakeTestSound("outer");
		// Must be called while Outer is still held. It uses EXPECT because an ASSERT needs a
		// function without a return value.
		const auto Child = [&](const char* Id)
		{
			auto Made = MakeEngineObject<TestSound>();
			SoundObjectCreationContext Context;
			Context.Parent = Outer;
			Made->AttachToTree(Made, Context);
			EXPECT_EQ(Made->Initialize(GObjectDatabase.Get()->GetSoundObjectDescription(HashName(Id))), 0u);
			return Made;
		};
		auto Inner = Child("inner");
		auto Plain = Child("plain");
		// Plain is not started: it has no processors of its own, and its cases depend on what
		// Outer gives.
		for (SoundObject* Each : {static_cast<SoundObject*>(Outer.get()), static_cast<SoundObject*>(Inner.get())})
		{
			StartPlaying(*Each, *Offline.Scene);
		}
		struct Case
		{
			SoundObject* Object;
			uint32_t Mode;
			float Value;
			float Expected;
		};
		// Each level combines its parent's answer c with its own d: c + d in mode 0, c x d in mode 1, where the
		// top has c = value and a level without processors has d = value.
		const Case Cases[] = {{Outer.get(), 0, 0.0f, 200.0f},
		                      {Inner.get(), 0, 0.0f, 200.0f + 30.0f},
		                      {Inner.get(), 0, 5.0f, (5.0f + (5.0f + 200.0f)) + (5.0f + 30.0f)},
		                      {Inner.get(), 1, 2.0f, (2.0f * (2.0f * 200.0f)) * (2.0f * 30.0f)},
		                      {Plain.get(), 0, 0.0f, 200.0f},
		                      {Plain.get(), 1, 2.0f, (2.0f * (2.0f * 200.0f)) * 2.0f},
		                      {Inner.get(), 7, 3.0f, 3.0f}};
		// Traced for Inner with value 5 in mode 0: Outer gives 5 + (5 + 200) = 210, Inner's own
		// part is 5 + 30 = 35, together 245. In mode 1 with value 2, Outer gives 2 x 400 = 800,
		// and times 60 that is 48000. A mode other than 0 and 1 hands the value back unchanged.
		for (const Case& Item : Cases)
		{
			EXPECT_FLOAT_EQ(Item.Object->CombinedProcessorValue(Key::PropertyPitch, Item.Mode, Item.Value), Item.Expected)
			    << Item.Mode << " " << Item.Value;
		}
		// The children hold their parent weakly, so this ends it. The pointers in Cases that came
		// from Outer must not be used after this line.
		Outer.reset();
		EXPECT_FLOAT_EQ(Inner->CombinedProcessorValue(Key::PropertyPitch, 0, 0.0f), 0.0f + 30.0f);
		// With the parent gone, the value takes the place of its answer: 4 for that plus 4 for the
		// missing processors gives 8.
		EXPECT_FLOAT_EQ(Plain->CombinedProcessorValue(Key::PropertyPitch, 0, 4.0f), 4.0f + 4.0f);
	}
} // namespace aumbra::test
