// The music switch container through the offline scene: the child chosen by the switch, the sync point a change
// waits for and what happens on it, cancelled and retargeted changes, rules and entries tried from the last listed,
// a search that gives up, exit-loop requests, content compared for in-step changes, transition objects, and the
// transition record's copy and clear. Children are grid sounds: test sounds on a tempo grid whose bar is 17640
// samples (600 beats a minute in 4/4, a bar of four beats of 4410), made in place of tempo media sounds. The
// sample-exact start on a bar line is checked with numpy on the program's render of the music demo bank.

#include "ObjectTestSupport.h"
#include "objects/MusicSwitchContainer.h"
#include "scene/SoundScene.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace aumbra::test
{
	namespace
	{
		constexpr int64_t Block = SceneRig::Frames;
		constexpr int64_t Beat = 4410;
		constexpr int64_t Bar = 4 * Beat;

		// A test sound on the tempo grid of its description, as long as its media; every one made is kept.
		class GridSound : public TestSound
		{
		public:
			EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<GridSound>; }
			void OnDescriptionChanged() override
			{
				ReadTempoGrid();
				TestSound::OnDescriptionChanged();
			}
			Result Initialize(const ObjectDescriptionPtr& Description) override
			{
				const Result Made = TestSound::Initialize(Description);
				if (int64_t Frames = 0; Made == 0 && GetSoundMediaLength(*Description, GetMixingRate(), Frames) == 0)
				{
					SetLength(Frames);
				}
				return Made;
			}
			Result GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out) override
			{
				if (CueAnswer)
				{
					Out = *CueAnswer;
					return 0;
				}
				return TestSound::GetNextExitCue(Rate, Offset, Out);
			}
			Result ExitLoop() override
			{
				++ExitLoops;
				return 0;
			}
			// From the exit cue to the media's end, as a media sound answers.
			Result GetTailLength(uint32_t Rate, int64_t& Out) override
			{
				int64_t Exit = 0;
				if (const Result Found = GetExitCue(Rate, Exit); Found != 0)
				{
					return Found;
				}
				Out = GetLength() - Exit;
				return 0;
			}
			// Takes over as a media sound does: at the previous position plus the offset.
			Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override
			{
				TestSound::InheritPlaybackState(Scene, Previous, Offset);
				Inherited = Offset;
				return SetPosition(Previous.GetPosition() + Offset);
			}
			Result FindChildIndex(uint32_t Id, uint32_t& OutIndex) const override
			{
				const auto Found = Indices.find(Id);
				if (Found == Indices.end() || Id != GetDescriptionRef().DescriptionId)
				{
					return TestSound::FindChildIndex(Id, OutIndex);
				}
				OutIndex = Found->second;
				return 0;
			}
			static inline std::optional<int64_t> CueAnswer;
			static inline std::map<uint32_t, uint32_t> Indices;
			int ExitLoops = 0;
			std::optional<int64_t> Inherited;
		};

		class MusicRig : public OfflineRig
		{
		public:
			MusicRig()
			{
				GridSound::CueAnswer.reset();
				GridSound::Indices.clear();
				RegisterSoundObjectClass("TempoMediaSound",
				                         [] { return std::static_pointer_cast<SoundObject>(MakeEngineObject<GridSound>()); });
				Open();
			}
			~MusicRig()
			{
				GridSound::CueAnswer.reset();
				GridSound::Indices.clear();
				ResetSoundObjectClasses();
			}
			std::shared_ptr<MusicSwitchContainer> Start(const char* Id)
			{
				SoundObjectCreationContext Context;
				Context.TopLevel = 1;
				auto Made = std::dynamic_pointer_cast<MusicSwitchContainer>(CreateSoundObject(HashName(Id), Context));
				if (Made)
				{
					Play(Made);
				}
				return Made;
			}
			void SetMood(const char* Value)
			{
				PropertyValue Stored;
				Stored.MakeNameId(HashName(Value));
				Source->SetParameterValue(HashName("mood"), Stored);
			}
			// Renders until Done holds before an update, at most Limit updates; the updates rendered.
			template <typename Fn>
			int RenderUntil(Fn&& Done, int Limit)
			{
				int Count = 0;
				while (Count < Limit && !Done())
				{
					Render(1);
					++Count;
				}
				return Count;
			}
		};

		using Members = std::vector<std::pair<const char*, std::string>>;

		std::string Cue(const char* Kind, double Seconds)
		{
			return Obj({{KeyText::Label, Str(Kind)}, {KeyText::CuePosition, Num(Seconds)}});
		}

		// A sound on the 17640-sample bar, with a sync point on every beat, over media of the given frames, with cue points when given.
		std::string Music(const std::string& Id, const std::string& Media, const std::vector<std::string>& Cues = {})
		{
			Members Reference = {{KeyText::Id, Str(Media)}};
			if (!Cues.empty())
			{
				Reference.push_back({KeyText::CuePoints, Arr(Cues)});
			}
			return SoundItem(Id, KeyText::TypeMusicSegment,
			                 {{KeyText::Bus, Str("master_lane")}, {KeyText::Tempo, "600"}, {KeyText::BeatRatioNumerator, "4"},
			                  {KeyText::BeatRatioDenominator, "4"}, {KeyText::GridBeats, "4"},
			                  {KeyText::SyncPoints, "[0, 1, 1, 1]"}},
			                 {{KeyText::Source, Obj(Reference)}});
		}

		std::string Entry(const std::string& Child, const std::string& State)
		{
			return Obj({{KeyText::Settings, Obj({{KeyText::MusicTarget, Str(Child)}, {KeyText::States, Arr({Str(State)})}})}});
		}

		std::string Rule(Members From, Members To = {}, std::optional<Members> Via = std::nullopt)
		{
			From.insert(From.begin(), {KeyText::MusicTarget, Str(KeyText::AnyValue)});
			To.insert(To.begin(), {KeyText::MusicTarget, Str(KeyText::AnyValue)});
			Members Settings = {{KeyText::Source, Obj(From)}, {KeyText::RuleDestination, Obj(To)}};
			if (Via)
			{
				Settings.push_back({KeyText::RuleTransition, Obj(*Via)});
			}
			return Obj({{KeyText::Settings, Obj(Settings)}});
		}

		std::string Switcher(const std::string& Id, const std::vector<std::string>& Entries, const std::vector<std::string>& Rules,
		                     const std::vector<std::string>& Children = {"calm", "tense"}, Members More = {})
		{
			std::vector<std::string> Items;
			for (const std::string& Child : Children)
			{
				Items.push_back(Obj({{KeyText::Id, Str(Child)}}));
			}
			More.insert(More.begin(), {{KeyText::Bus, Str("master_lane")}, {KeyText::SwitchList, Arr({Str("mood")})},
			                           {KeyText::Children, Arr(Items)}, {KeyText::MusicEntries, Arr(Entries)},
			                           {KeyText::MusicRules, Arr(Rules)}});
			return SoundItem(Id, KeyText::TypeMusicSwitch, More);
		}

		// Calm and tense music over eight seconds each, a shorter and an equal piece, and a sting with cues.
		void LoadMusic(const std::vector<std::string>& Containers)
		{
			std::vector<std::string> Sounds = {Music("calm", "m8"), Music("tense", "m8b"), Music("calm_twin", "m8"),
			                                   Music("short", "m4"),
			                                   Music("sting", "m1", {Cue(KeyText::CueEntry, 0.1), Cue(KeyText::CueExit, 0.3)})};
			Sounds.insert(Sounds.end(), Containers.begin(), Containers.end());
			TestBank("music")
			    .List(KeyText::MediaList, {FileMedia("m8", "unread.wav", 1, 44100, 8 * 44100),
			                               FileMedia("m8b", "unread.wav", 1, 44100, 8 * 44100),
			                               FileMedia("m4", "unread.wav", 1, 44100, 4 * 44100),
			                               FileMedia("m1", "unread.wav", 1, 44100, 44100)})
			    .List(KeyText::SwitchList, {Described("mood", Obj({}))})
			    .List(KeyText::SoundObjectList, Sounds)
			    .Load();
		}

		const TransitionObjectPtr& RecordOf(const MusicSwitchContainer& Music, const char* Id)
		{
			static const TransitionObjectPtr None;
			for (const TransitionObjectPtr& Record : Music.GetChildren())
			{
				if (Record->ChildId == HashName(Id))
				{
					return Record;
				}
			}
			return None;
		}

		const std::string BarRule = Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitNextBar)}});
	} // namespace

	TEST(MusicSwitchTest, ChangeWaitsForTheBarLineAndAChangeBackCancelsIt)
	{
		MusicRig Rig;
		LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")}, {BarRule})});
		Rig.SetMood("calm_state");
		const auto Music = Rig.Start("music");
		ASSERT_TRUE(Music);
		Rig.Render(1);
		// The first child starts at once, at its entry cue.
		EXPECT_EQ(Music->GetCurrentId(), HashName("calm"));
		ASSERT_EQ(Music->GetChildren().size(), 1u);
		EXPECT_FALSE(Music->GetTransition().bActive);
		EXPECT_EQ(Music->GetPosition(), Block);

		Rig.Render(100);
		Rig.SetMood("tense_state");
		Rig.Render(1);
		const TransitionState& Change = Music->GetTransition();
		ASSERT_TRUE(Change.bActive);
		EXPECT_EQ(Change.Stage, 2);
		EXPECT_EQ(Change.SyncOffset, Bar - Music->GetPosition());
		const TransitionObjectPtr Calm = RecordOf(*Music, "calm");
		ASSERT_TRUE(Calm);
		EXPECT_EQ(Calm->State, 2);
		EXPECT_EQ(Calm->StopTime, Bar);
		const std::weak_ptr<SoundObject> Pending = Change.Destination->Child;

		// Changed back before the bar line: the change is dropped and the calm music plays on.
		Rig.SetMood("calm_state");
		Rig.Render(1);
		EXPECT_FALSE(Music->GetTransition().bActive);
		EXPECT_EQ(Calm->State, 1);
		EXPECT_TRUE(Pending.expired()) << "the cancelled destination is released";
		EXPECT_EQ(Music->GetCurrentValues(), std::vector<uint32_t>{HashName("calm_state")});

		Rig.SetMood("tense_state");
		Rig.RenderUntil([&] { return Music->GetCurrentId() == HashName("tense"); }, 400);
		// The tense music starts inside the update that holds the bar line, at the bar line's frame.
		const int64_t BarUpdate = Bar / Block * Block;
		const TransitionObjectPtr Tense = RecordOf(*Music, "tense");
		ASSERT_TRUE(Tense);
		EXPECT_EQ(Tense->Child->GetBlockOffset(), uint32_t(Bar - BarUpdate));
		EXPECT_EQ(Tense->FirstFrame, BarUpdate);
		EXPECT_EQ(Calm->State, 3);
		// The calm music plays up to the bar line and no further.
		const auto CalmSound = std::static_pointer_cast<GridSound>(Calm->Child);
		ASSERT_GE(CalmSound->Gains.size(), size_t(Bar - BarUpdate));
		const std::vector<float> Last(CalmSound->Gains.end() - Block, CalmSound->Gains.end());
		for (int64_t Frame = 0; Frame < Block; ++Frame)
		{
			if (Frame < Bar - BarUpdate)
			{
				EXPECT_FLOAT_EQ(Last[size_t(Frame)], 1.0f) << Frame;
			}
			else if (Frame > Bar - BarUpdate)
			{
				EXPECT_FLOAT_EQ(Last[size_t(Frame)], 0.0f) << Frame;
			}
		}
		Rig.Render(2);
		EXPECT_FALSE(RecordOf(*Music, "calm")) << "the stopped source is gone";
		EXPECT_FALSE(Music->GetTransition().bActive);
		EXPECT_EQ(Music->GetCurrentValues(), std::vector<uint32_t>{HashName("tense_state")});
	}

	TEST(MusicSwitchTest, LaterListedRulesAndEntriesWin)
	{
		MusicRig Rig;
		// The immediate rule and the short entry come last, so a change to tense plays the short piece at once.
		LoadMusic({Switcher("music",
		                    {Entry("calm", "calm_state"), Entry("tense", "tense_state"), Entry("short", "tense_state")},
		                    {BarRule, Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitImmediate)}})}, {"calm", "tense", "short"})});
		Rig.SetMood("calm_state");
		const auto Music = Rig.Start("music");
		ASSERT_TRUE(Music);
		Rig.Render(10);
		Rig.SetMood("tense_state");
		Rig.Render(1);
		EXPECT_EQ(Music->GetCurrentId(), HashName("short"));
		EXPECT_TRUE(RecordOf(*Music, "short"));
		ASSERT_TRUE(RecordOf(*Music, "calm"));
		EXPECT_EQ(RecordOf(*Music, "calm")->State, 3) << "the source is stopped at once";
	}

	TEST(MusicSwitchTest, NoRuleChangesNothingAndAChildlessContainerFinishesUnlessPersistent)
	{
		for (const bool bPersistent : {false, true})
		{
			MusicRig Rig;
			const std::string OnlyCalmToTense =
			    Obj({{KeyText::Settings, Obj({{KeyText::Source, Obj({{KeyText::MusicTarget, Str("calm")}})},
			                                  {KeyText::RuleDestination, Obj({{KeyText::MusicTarget, Str("tense")}})}})}});
			LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")}, {OnlyCalmToTense},
			                    {"calm", "tense"}, {{KeyText::MusicPersistent, bPersistent ? "1" : "0"}})});
			Rig.SetMood("calm_state");
			const auto Music = Rig.Start("music");
			ASSERT_TRUE(Music);
			Rig.Render(3);
			// No rule leads from nothing to calm: nothing plays, and the container ends unless it is persistent.
			EXPECT_TRUE(Music->GetChildren().empty());
			EXPECT_FALSE(Music->GetTransition().bActive);
			EXPECT_EQ(Music->IsFinished(), !bPersistent);
			EXPECT_EQ(Music->IsIdle(), bPersistent);
			EXPECT_EQ(Music->GetPosition(), bPersistent ? 3 * Block : 0) << "an idle container keeps time";
		}
	}

	TEST(MusicSwitchTest, ASearchThatGivesUpWaitsUntilTheSwitchChangesAgain)
	{
		MusicRig Rig;
		LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")},
		                    {Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitNextCue)}})})});
		Rig.SetMood("calm_state");
		const auto Music = Rig.Start("music");
		ASSERT_TRUE(Music);
		Rig.Render(4);
		GridSound::CueAnswer = -1;
		Rig.SetMood("tense_state");
		Rig.Render(50);
		EXPECT_TRUE(Music->GetTransition().bActive);
		EXPECT_EQ(Music->GetTransition().Stage, 1);
		EXPECT_EQ(Music->GetCurrentId(), HashName("calm"));
		EXPECT_FALSE(RecordOf(*Music, "tense"));
		Rig.SetMood("calm_state");
		Rig.Render(1);
		EXPECT_FALSE(Music->GetTransition().bActive);
		EXPECT_EQ(RecordOf(*Music, "calm")->State, 1);
	}

	TEST(MusicSwitchTest, ACueExitThroughTheLoopAsksTheSourceToLeaveItsLoopInsteadOfFading)
	{
		MusicRig Rig;
		LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")},
		                    {Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitNextCue)}, {KeyText::RulePlayPastExit, "1"}})})});
		Rig.SetMood("calm_state");
		const auto Music = Rig.Start("music");
		ASSERT_TRUE(Music);
		Rig.Render(4);
		GridSound::CueAnswer = 1000;
		Rig.SetMood("tense_state");
		Rig.Render(1);
		const TransitionObjectPtr Calm = RecordOf(*Music, "calm");
		ASSERT_TRUE(Calm);
		EXPECT_TRUE(Calm->bExitPending);
		EXPECT_EQ(Calm->ExitTime, 4 * Block + 1000 - Block);
		EXPECT_EQ(Music->GetTransition().Steps, (std::vector<int32_t>{1, 4}));
		GridSound::CueAnswer.reset();
		Rig.RenderUntil([&] { return RecordOf(*Music, "tense") != nullptr; }, 100);
		const auto CalmSound = std::static_pointer_cast<GridSound>(Calm->Child);
		EXPECT_EQ(CalmSound->ExitLoops, 1);
		EXPECT_EQ(Calm->State, 2) << "a source leaving its loop is not faded";
		EXPECT_FALSE(Music->GetTransition().bActive);
	}

	TEST(MusicSwitchTest, AnExitLoopRequestStopsFollowingTheSwitches)
	{
		MusicRig Rig;
		LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")}, {BarRule})});
		Rig.SetMood("calm_state");
		const auto Music = Rig.Start("music");
		ASSERT_TRUE(Music);
		EXPECT_EQ(Music->ExitLoop(), MusicSwitchResult::NoCurrentChild) << "nothing plays yet";
		Rig.Render(1);
		ASSERT_EQ(Music->ExitLoop(), 0u);
		EXPECT_FALSE(Music->IsFollowingSwitches());
		Rig.SetMood("tense_state");
		Rig.Render(5);
		EXPECT_FALSE(Music->GetTransition().bActive);
		EXPECT_EQ(Music->GetCurrentId(), HashName("calm"));
	}

	TEST(MusicSwitchTest, InStepChangesCompareContent)
	{
		struct Case
		{
			const char* Destination;
			bool bSame;
			// Where the change lands from the 101st update: the next beat for the same content, else the next bar.
			int64_t SyncPoint;
		};
		for (const Case& Each : {Case{"calm_twin", true, 2 * Beat}, Case{"short", false, Bar}})
		{
			MusicRig Rig;
			LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry(Each.Destination, "tense_state")},
			                    {Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitNextBeat)}},
			                          {{KeyText::RuleSyncKind, Str(KeyText::EntrySameTime)}})},
			                    {"calm", Each.Destination})});
			Rig.SetMood("calm_state");
			const auto Music = Rig.Start("music");
			ASSERT_TRUE(Music);
			Rig.Render(100);
			const int64_t At = Music->GetPosition();
			Rig.SetMood("tense_state");
			Rig.Render(1);
			const TransitionState& Change = Music->GetTransition();
			ASSERT_TRUE(Change.bActive) << Each.Destination;
			EXPECT_EQ(Change.bSameContent, Each.bSame) << Each.Destination;
			EXPECT_EQ(Change.SyncOffset + Block, Each.SyncPoint - At) << Each.Destination;
			EXPECT_EQ(Change.Rule->ExitKind, Each.bSame ? Key::ExitNextBeat : Key::ExitNextBar) << Each.Destination;
			EXPECT_EQ(Change.BarIndex, Each.bSame ? 0 : 1) << Each.Destination;
			const TransitionObjectPtr Calm = RecordOf(*Music, "calm");
			Rig.RenderUntil([&] { return Music->GetCurrentId() == HashName(Each.Destination); }, 400);
			const TransitionObjectPtr Started = RecordOf(*Music, Each.Destination);
			ASSERT_TRUE(Started) << Each.Destination;
			// The same content continues from where the source stands at the sync point, inside the update that holds
			// it; other content starts at its bar.
			const int64_t InUpdate = Each.SyncPoint % Block;
			EXPECT_EQ(std::static_pointer_cast<GridSound>(Started->Child)->Inherited,
			          Each.bSame ? std::optional<int64_t>(InUpdate) : std::nullopt)
			    << Each.Destination;
			EXPECT_EQ(Started->Child->GetPosition() - Block, Each.bSame ? Calm->Child->GetPosition() - Block + InUpdate : 0)
			    << Each.Destination;
		}
	}

	TEST(MusicSwitchTest, ACueSpanTransitionObjectDelaysTheDestination)
	{
		MusicRig Rig;
		LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")},
		                    {Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitImmediate)}}, {},
		                          Members{{KeyText::MusicTarget, Str("sting")},
		                                  {KeyText::RuleObjectKind, Str(KeyText::ObjectCueSpan)}})})});
		Rig.SetMood("calm_state");
		const auto Music = Rig.Start("music");
		ASSERT_TRUE(Music);
		// The first change has a transition object too: from nothing to calm.
		Rig.Render(1);
		ASSERT_TRUE(Music->GetTransition().bActive) << "the calm music waits for the sting's cue span";
		Rig.RenderUntil([&] { return !Music->GetTransition().bActive; }, 200);
		ASSERT_TRUE(RecordOf(*Music, "calm"));
		Rig.SetMood("tense_state");
		Rig.Render(1);
		const TransitionState& Change = Music->GetTransition();
		ASSERT_TRUE(Change.bActive);
		ASSERT_TRUE(Change.Destination);
		// The sting's cues are 0.1 s and 0.3 s apart by 8820 samples; it starts at once, at its entry cue.
		EXPECT_EQ(Change.Destination->Delay, 8820);
		EXPECT_FALSE(Change.Bridge);
		const auto Sting = std::find_if(Music->GetChildren().rbegin(), Music->GetChildren().rend(),
		                                [](const TransitionObjectPtr& Record) { return Record->IsTransitionObject != 0; });
		ASSERT_NE(Sting, Music->GetChildren().rend());
		EXPECT_EQ((*Sting)->Child->GetPosition(), 4410 + Block);
		const int Updates = Rig.RenderUntil([&] { return RecordOf(*Music, "tense") != nullptr; }, 400);
		EXPECT_EQ(Updates, 8820 / Block);
	}

	TEST(MusicSwitchTest, TheTransitionRecordCopiesAChangeInProgressAndClearReleasesItsChildren)
	{
		// A pending child is made again only when it names its own index; the copy takes over Offset samples on.
		for (const bool bChildrenNameIndices : {false, true})
		{
			MusicRig Rig;
			LoadMusic({Switcher("music", {Entry("calm", "calm_state"), Entry("tense", "tense_state")},
			                    {Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitNextBar)}}, {},
			                          Members{{KeyText::MusicTarget, Str("sting")}, {KeyText::RuleObjectOffset, "0.5"}})},
			                    {"calm", "tense", "sting"})});
			Rig.SetMood("calm_state");
			const auto Music = Rig.Start("music");
			ASSERT_TRUE(Music);
			// The first sting starts half a second after the calm music.
			Rig.Render(1);
			Rig.RenderUntil([&] { return !Music->GetTransition().bActive; }, 400);
			ASSERT_EQ(Music->GetChildren().size(), 2u);
			Rig.Render(20);
			Rig.SetMood("tense_state");
			Rig.Render(1);
			const TransitionState& Old = Music->GetTransition();
			ASSERT_TRUE(Old.bActive);
			ASSERT_TRUE(Old.Destination && Old.Bridge);
			if (bChildrenNameIndices)
			{
				GridSound::Indices = {{HashName("tense"), 1}, {HashName("sting"), 2}};
			}

			constexpr int64_t Offset = 300;
			SoundObjectCreationContext Context;
			Context.TopLevel = 1;
			const auto Fresh = std::dynamic_pointer_cast<MusicSwitchContainer>(CreateSoundObject(HashName("music"), Context));
			ASSERT_TRUE(Fresh);
			ASSERT_EQ(Fresh->InheritPlaybackState(*Rig.Scene, *Music, Offset), 0u);
			const TransitionState& Copy = Fresh->GetTransition();
			EXPECT_TRUE(Copy.bActive);
			EXPECT_EQ(Copy.Stage, Old.Stage);
			EXPECT_EQ(Copy.SyncOffset, Old.SyncOffset);
			EXPECT_EQ(Copy.Pair, Old.Pair);
			EXPECT_EQ(Copy.Steps, Old.Steps);
			ASSERT_TRUE(Copy.Destination && Copy.Bridge);
			EXPECT_EQ(Copy.Destination->ChildId, HashName("tense"));
			EXPECT_EQ(Copy.Bridge->ChildId, HashName("sting"));
			EXPECT_EQ(Copy.Bridge->Delay, Old.Bridge->Delay);
			EXPECT_NE(Copy.Rule, Old.Rule);
			for (const auto& [Made, Before] : {std::pair{Copy.Destination, Old.Destination}, std::pair{Copy.Bridge, Old.Bridge}})
			{
				if (!bChildrenNameIndices)
				{
					EXPECT_EQ(Made->Child, Before->Child) << "a child without an index stays shared";
					continue;
				}
				EXPECT_NE(Made->Child, Before->Child) << "made again for the new container";
				EXPECT_EQ(Made->Child->GetParentReference().lock(), Fresh);
				EXPECT_EQ(std::static_pointer_cast<GridSound>(Made->Child)->Inherited, Offset);
				EXPECT_EQ(Made->Child->GetPosition(), Before->Child->GetPosition() + Offset);
			}
			ASSERT_EQ(Fresh->GetChildren().size(), Music->GetChildren().size());
			for (size_t Index = 0; Index < Fresh->GetChildren().size(); ++Index)
			{
				const SoundObject& Before = *Music->GetChildren()[Index]->Child;
				EXPECT_EQ(Fresh->GetChildren()[Index]->Child->GetPosition(), Before.GetPosition() + Offset) << Index;
			}
			EXPECT_EQ(Fresh->GetCurrentId(), Music->GetCurrentId());

			TransitionState Orphan;
			EXPECT_EQ(Orphan.CopyFrom(*Rig.Scene, Old, std::weak_ptr<MusicSwitchContainer>(), 0), MusicSwitchResult::OwnerGone);
			EXPECT_FALSE(Orphan.bActive) << "nothing is copied without an owner";

			if (bChildrenNameIndices)
			{
				const std::weak_ptr<SoundObject> Destination = Copy.Destination->Child;
				const std::weak_ptr<SoundObject> Bridge = Copy.Bridge->Child;
				Fresh->GetTransitionForTests().Clear();
				EXPECT_TRUE(Destination.expired());
				EXPECT_TRUE(Bridge.expired());
				EXPECT_FALSE(Copy.bActive);
				EXPECT_TRUE(Copy.bSameContent);
				EXPECT_TRUE(Copy.Pair.empty() && Copy.NewValues.empty() && Copy.Steps.empty() && !Copy.Rule);
			}
		}
	}

	TEST(MusicSwitchTest, TransitionObjectsStopBeforeTheirTailOrAtTheirEnd)
	{
		struct Case
		{
			bool bPlayTail;
			const char* FadeOut;
			const char* FadeOffset;
			// The bell's own frame where its stop begins; -1 when it plays to its end.
			int64_t StopAt;
		};
		// The bell is four seconds with its entry cue at 0.5 s and its exit cue at 3 s: a tail of 44100 samples.
		constexpr int64_t Exit = 3 * 44100;
		constexpr int64_t End = 4 * 44100;
		constexpr int64_t Fade = 44100 / 4;
		for (const Case& Each : {Case{false, "0", "0", Exit}, Case{false, "0.25", "0", Exit - Fade},
		                         Case{false, "0.25", "0.5", Exit - Fade + 22050}, Case{true, "0.25", "0", End - Fade},
		                         Case{true, "0", "0", -1}})
		{
			MusicRig Rig;
			LoadMusic({Music("bell", "m4", {Cue(KeyText::CueEntry, 0.5), Cue(KeyText::CueExit, 3.0)}),
			           Switcher("music", {Entry("calm", "calm_state")},
			                    {Rule({{KeyText::RuleSyncKind, Str(KeyText::ExitImmediate)}}, {},
			                          Members{{KeyText::MusicTarget, Str("bell")},
			                                  {KeyText::RulePlayPastExit, Each.bPlayTail ? "1" : "0"},
			                                  {KeyText::RuleFadeOutTime, Each.FadeOut},
			                                  {KeyText::RuleFadeOutOffset, Each.FadeOffset}})})});
			Rig.SetMood("calm_state");
			const auto Music = Rig.Start("music");
			ASSERT_TRUE(Music);
			Rig.Render(1);
			ASSERT_EQ(Music->GetChildren().size(), 2u);
			const TransitionObjectPtr Bell = Music->GetChildren()[0]->IsTransitionObject ? Music->GetChildren()[0]
			                                                                              : Music->GetChildren()[1];
			ASSERT_EQ(Bell->ChildId, HashName("bell"));
			const auto Sound = std::static_pointer_cast<GridSound>(Bell->Child);
			// It starts at its entry cue, and its first frame renders with the container's first.
			const int64_t First = 22050;
			EXPECT_EQ(Bell->State, Each.StopAt == -1 ? 1 : 2) << Each.StopAt;
			Rig.RenderUntil([&] { return Sound->IsFinished(); }, int((End - First) / Block) + 4);
			EXPECT_TRUE(Sound->IsFinished()) << Each.StopAt;
			const std::vector<float>& Gains = Sound->Gains;
			const auto Below = std::find_if(Gains.begin(), Gains.end(), [](float Gain) { return Gain < 1.0f; });
			if (Each.StopAt == -1)
			{
				EXPECT_EQ(Below, Gains.end()) << "played to its end at full level";
				EXPECT_EQ(int64_t(Gains.size()), End - First);
				continue;
			}
			ASSERT_NE(Below, Gains.end()) << Each.StopAt;
			EXPECT_EQ(First + (Below - Gains.begin()), Each.StopAt);
			const int64_t Length = std::max<int64_t>(std::atof(Each.FadeOut) * 44100, 1);
			// The fade reaches silence on its last frame, and the bell ends with it.
			ASSERT_GE(int64_t(Gains.size()), Each.StopAt - First + Length) << Each.StopAt;
			EXPECT_FLOAT_EQ(Gains[size_t(Each.StopAt - First + Length - 1)], 0.0f) << Each.StopAt;
			// The test sound records the block in which it learns that its fade has ended.
			EXPECT_LE(int64_t(Gains.size()), Each.StopAt - First + Length + 2 * Block) << Each.StopAt;
		}
	}

	TEST(MusicSwitchTest, DescriptionsMatchByTypeChildrenAndMediaLength)
	{
		MusicRig Rig;
		const auto Sequence = [](const char* Id, std::vector<std::string> Children)
		{
			std::vector<std::string> Items;
			for (const std::string& Child : Children)
			{
				Items.push_back(Obj({{KeyText::Id, Str(Child)}}));
			}
			return SoundItem(Id, KeyText::TypeSequenceContainer, {{KeyText::Children, Arr(Items)}});
		};
		LoadMusic({Sequence("seq_calm", {"calm"}), Sequence("seq_twin", {"calm_twin", "not_in_the_banks"}),
		           Sequence("seq_two", {"calm", "tense"}), Sequence("seq_short", {"short"}),
		           SoundItem("bare", KeyText::TypeSequenceContainer)});
		struct Case
		{
			const char* A;
			const char* B;
			bool bSame;
		};
		for (const Case& Each : {Case{"calm", "calm_twin", true}, Case{"calm", "tense", true}, Case{"calm", "short", false},
		                         Case{"calm", "seq_calm", false}, Case{"seq_calm", "seq_twin", true},
		                         Case{"seq_calm", "seq_two", false}, Case{"seq_calm", "seq_short", false},
		                         Case{"seq_calm", "bare", false}})
		{
			const ObjectDescription* A = GObjectDatabase.Get()->FindSoundObjectDescription(HashName(Each.A));
			const ObjectDescription* B = GObjectDatabase.Get()->FindSoundObjectDescription(HashName(Each.B));
			ASSERT_TRUE(A && B) << Each.A << " " << Each.B;
			bool bSame = !Each.bSame;
			EXPECT_EQ(MusicSwitchContainer::DescriptionsMatch(*A, *B, 44100, bSame), 0u);
			EXPECT_EQ(bSame, Each.bSame) << Each.A << " against " << Each.B;
		}
	}
} // namespace aumbra::test
