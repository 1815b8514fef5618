// Media sounds through a scene and the manual-pull output: resampling and pitch, the pan laws, underruns, the
// voice release of long-inaudible sounds, lengths over loops, sends that follow switches, the silent timed sound
// and the switch proxy. Media come from sox; numpy checks the resampled samples and the spectrum.

#include "ObjectTestSupport.h"
#include "objects/MediaSound.h"
#include "objects/SwitchProxyContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

namespace aumbra::test
{
	namespace
	{
		constexpr uint32_t Block = SceneRig::Frames;

		MediaLibrary& Library()
		{
			return MediaLibrary::Get();
		}

		// A mono float WAV made by sox and sox's own decoding of it.
		struct Tone
		{
			std::string File;
			Samples Decoded;
			uint32_t Rate;
			uint32_t Frames;
		};

		Tone MakeTone(const std::string& Name, uint32_t Rate, double Seconds, double Hertz)
		{
			std::ostringstream Command;
			Command << "sox -n -r " << Rate << " -c 1 -b 32 -e floating-point {out} synth " << Seconds << " sine " << Hertz
			        << " gain -3";
			Library().Make(Name + ".wav", Command.str());
			Library().Make(Name + ".f32", "sox {dir}/" + Name + ".wav -t raw -e floating-point -b 32 {out}");
			Tone Made{Name + ".wav", ReadFloatSamples(Library().Read(Name + ".f32"), 1), Rate, 0};
			Made.Frames = uint32_t(Made.Decoded.Frames());
			return Made;
		}

		// A sox tone, loaded as file media under its own name.
		Tone LoadTone(const std::string& Name, uint32_t Rate, double Seconds, double Hertz)
		{
			Tone Made = MakeTone(Name, Rate, Seconds, Hertz);
			TestBank("media").List(KeyText::MediaList, {FileMedia(Name, Made.File, 1, Rate, Made.Frames, 32)}).Load();
			return Made;
		}

		// Stops a sound at once and renders the update that ends it.
		void StopNow(OfflineRig& Offline, const SoundObjectPtr& Played)
		{
			Played->Stop({44100, FadeFalling, Key::ShapeLinear, 0, 0, 0, 0});
			Offline.Render(1);
		}

		std::pair<const char*, std::string> MediaOf(const std::string& MediaId)
		{
			return {KeyText::Source, Obj({{KeyText::Id, Str(MediaId)}})};
		}

		std::string CurveItem(const char* Property, double Level)
		{
			return Obj({{KeyText::Settings, Obj({{KeyText::Property, Str(Property)},
			                                     {KeyText::Points, Arr({Point(0, Level), Point(1, Level)})}})}});
		}

		// One channel of the rendered updates, joined.
		std::vector<float> Channel(const std::vector<std::vector<std::vector<float>>>& Updates, uint32_t Index)
		{
			std::vector<float> Joined;
			for (const auto& Update : Updates)
			{
				Joined.insert(Joined.end(), Update[Index].begin(), Update[Index].end());
			}
			return Joined;
		}

		SoundObjectPtr MakeTopLevel(const std::string& Id)
		{
			SoundObjectCreationContext Context;
			Context.TopLevel = 1;
			return CreateSoundObject(HashName(Id), Context);
		}

		// A new T in its own tree, initialised from the description Id; the result of Initialize.
		template <typename T>
		Result InitializeAs(const std::string& Id, bool bTopLevel, std::shared_ptr<T>& Made)
		{
			Made = MakeEngineObject<T>();
			SoundObjectCreationContext Context;
			Context.TopLevel = bTopLevel ? 1 : 0;
			Made->AttachToTree(Made, Context);
			return Made->Initialize(GObjectDatabase.Get()->GetSoundObjectDescription(HashName(Id)));
		}

		template <typename T>
		std::shared_ptr<T> MakeAs(const std::string& Id, bool bTopLevel = true)
		{
			std::shared_ptr<T> Made;
			EXPECT_EQ(InitializeAs(Id, bTopLevel, Made), 0u) << Id;
			return Made;
		}

		// A source that fails the reads numbered From to From + Count - 1 (counting from 0), as a decoder that has
		// fallen behind does, and otherwise hands out its inner source's blocks.
		class StallingSource : public SampleSource
		{
		public:
			StallingSource(SampleSourcePtr Inner, int From, int Count)
			    : Inner(std::move(Inner)), From(From), Count(Count)
			{
			}
			EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<StallingSource>; }
			int32_t GetState() override { return Inner->GetState(); }
			Result Start() override { return Inner->Start(); }
			Result Stop() override { return Inner->Stop(); }
			Result Read(AudioBufferPtr& Out) override
			{
				const int Index = Reads++;
				return Index >= From && Index < From + Count ? Result(0x80050010) : Inner->Read(Out);
			}
			uint32_t GetChannelCount() const override { return Inner->GetChannelCount(); }
			uint32_t GetLength() const override { return Inner->GetLength(); }
			uint32_t GetSampleRate() const override { return Inner->GetSampleRate(); }
			Result ExitLoop() override { return Inner->ExitLoop(); }
			float GetReadAheadSeconds() const override { return Inner->GetReadAheadSeconds(); }
			Result Seek(uint64_t Position, uint32_t Rate) override { return Inner->Seek(Position, Rate); }
			bool IsWaitingForData() const override { return Inner->IsWaitingForData(); }
			Result Init(const ObjectDescription& Media, const SourceParams& Params) override { return Inner->Init(Media, Params); }
			Result Release() override { return Inner->Release(); }

		private:
			SampleSourcePtr Inner;
			int From;
			int Count;
			int Reads = 0;
		};

		class StallingSound : public MediaSoundPlain
		{
		public:
			EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<StallingSound>; }
			int StallFrom = 0;
			int StallCount = 0;

		protected:
			Result CreateSource(const SourceParams& Params) override
			{
				if (const Result Made = MediaSoundPlain::CreateSource(Params); Made != 0)
				{
					return Made;
				}
				Source = MakeEngineObject<StallingSource>(Source, StallFrom, StallCount);
				return 0;
			}
		};

		// Expects Out[j] == Gain x Source[j - Shift] over [First, Last), the source read as 0 past its end.
		void ExpectScaled(const std::vector<float>& Out, const Samples& Source, float Gain, size_t First, size_t Last,
		                  ptrdiff_t Shift, const std::string& What, float Tolerance = 1e-6f)
		{
			int Failures = 0;
			for (size_t Frame = First; Frame < Last && Frame < Out.size() && Failures < 5; ++Frame)
			{
				const ptrdiff_t At = ptrdiff_t(Frame) - Shift;
				const float Expected = At >= 0 && size_t(At) < Source.Frames() ? Gain * Source.At(size_t(At), 0) : 0.0f;
				if (std::fabs(Out[Frame] - Expected) > Tolerance)
				{
					ADD_FAILURE() << What << ": frame " << Frame << " is " << Out[Frame] << ", expected " << Expected;
					++Failures;
				}
			}
		}
	} // namespace

	// A 22050 Hz tone at +1200 cents is copied sample for sample (the effective ratio is 1) and panned by the stereo
	// law for a source 45 degrees to the front left; the spread widens it towards equal gains. A 2D sound gets
	// 0.70710677 on both channels; played at its own pitch, the ratio is 0.5 and the resampler's output is numpy's
	// interp at the 16.16 step.
	TEST(MediaSoundTest, PitchedPositionedAndTwoDimensionalSoundsMatchTheModels)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("tone22", 22050, 0.5, 440);
		const auto Preset = [](const std::string& Id, double Spread)
		{
			return Described(Id, Obj({{KeyText::MaxDistance, Num(1000)},
			                          {KeyText::Modifiers, Arr({CurveItem(KeyText::PropertySpread, Spread)})}}));
		};
		TestBank("presets").List(KeyText::AttenuationPresetList, {Preset("narrow", 0), Preset("half", 50), Preset("wide", 100)}).Load();
		const auto Sound = [](const std::string& Id, double Cents, double Gain, const char* PresetId)
		{
			std::vector<std::pair<const char*, std::string>> Settings = {
			    {KeyText::Bus, Str("master_lane")}, {KeyText::PropertyPitch, Num(Cents)}, {KeyText::PropertyGain, Num(Gain)}};
			if (PresetId)
			{
				Settings.push_back({KeyText::AttenuationId, Str(PresetId)});
			}
			return SoundItem(Id, KeyText::TypeSound, Settings, {MediaOf("tone22")});
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList, {Sound("narrow_sound", 1200, 0, "narrow"), Sound("half_sound", 1200, 0, "half"),
		                                     Sound("wide_sound", 1200, 0, "wide"), Sound("flat_sound", 1200, -6, nullptr),
		                                     Sound("slow_sound", 0, 0, nullptr)})
		    .Load();
		Offline.Scene->AddListener(Listener::Create(5));
		Offline.Source->SetPosition(-1, 0, -1);

		struct Case
		{
			const char* Id;
			float Left;
			float Right;
			bool bResampled;
		};
		const float Flat = 0.70710677f * DecibelsToGain(-6.0f);
		const Case Cases[] = {{"narrow_sound", 0.8660254f, 0.5f, false},
		                      {"half_sound", 0.8164966f, 0.5773503f, false},
		                      {"wide_sound", 0.70710677f, 0.70710677f, false},
		                      {"flat_sound", Flat, Flat, false},
		                      {"slow_sound", 0.70710677f, 0.70710677f, true}};
		constexpr int Updates = 64;
		for (const Case& Item : Cases)
		{
			const SoundObjectPtr Played = MakeTopLevel(Item.Id);
			ASSERT_TRUE(Played) << Item.Id;
			Offline.Play(Played);
			const auto Rendered = Offline.Render(Updates);
			const std::vector<float> Left = Channel(Rendered, 0);
			const std::vector<float> Right = Channel(Rendered, 1);
			EXPECT_EQ(static_cast<MediaSound&>(*Played).IsResampling(), Item.bResampled) << Item.Id;
			if (!Item.bResampled)
			{
				ExpectScaled(Left, Source.Decoded, Item.Left, 0, Left.size(), 0, std::string(Item.Id) + " left", 1e-4f);
				ExpectScaled(Right, Source.Decoded, Item.Right, 0, Right.size(), 0, std::string(Item.Id) + " right", 1e-4f);
			}
			else
			{
				std::ostringstream Input;
				Input.precision(9);
				for (const float Sample : Source.Decoded.Interleaved)
				{
					Input << Sample << '\n';
				}
				std::ostringstream Arguments;
				Arguments.precision(17);
				Arguments << "interp 0.5 1 " << Left.size();
				const std::vector<double> Model = RunModel("output_model.py", Arguments.str(), Input.str());
				ASSERT_EQ(Model.size(), Left.size());
				for (size_t Frame = 0; Frame < Left.size(); ++Frame)
				{
					ASSERT_NEAR(Left[Frame], Item.Left * Model[Frame], 1e-5) << Item.Id << " frame " << Frame;
					ASSERT_NEAR(Right[Frame], Item.Right * Model[Frame], 1e-5) << Item.Id << " frame " << Frame;
				}
			}
			if (Item.Id == std::string("narrow_sound"))
			{
				std::ostringstream Input;
				Input.precision(9);
				for (const float Sample : Left)
				{
					Input << Sample << '\n';
				}
				const std::vector<double> Peak = RunModel("output_model.py", "peak 44100", Input.str());
				ASSERT_EQ(Peak.size(), 1u);
				EXPECT_NEAR(Peak[0], 880.0, 44100.0 / double(Left.size())) << "the octave up";
			}
			StopNow(Offline, Played);
		}
	}

	// The low-pass and high-pass properties filter the block before the pan: the 2D output is 0.70710677 x scipy's
	// lfilter of the media with the amount held per block.
	TEST(MediaSoundTest, TheToneFiltersShapeTheBlockAsLfilterDoes)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("dark", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}, {KeyText::PropertyLowPass, Num(60)}},
		                     {MediaOf("tone44")}),
		           SoundItem("thin", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}, {KeyText::PropertyHighPass, Num(35)}},
		                     {MediaOf("tone44")})})
		    .Load();
		constexpr int Updates = 40;
		for (const auto& [Id, Kind, Amount] : {std::tuple{"dark", "lowpass", 60.0f}, std::tuple{"thin", "highpass", 35.0f}})
		{
			const SoundObjectPtr Played = MakeTopLevel(Id);
			Offline.Play(Played);
			const std::vector<float> Left = Channel(Offline.Render(Updates), 0);
			std::ostringstream Input;
			Input.precision(9);
			for (int Update = 0; Update < Updates; ++Update)
			{
				Input << Amount << ' ';
			}
			Input << '\n';
			for (size_t Frame = 0; Frame < Left.size(); ++Frame)
			{
				Input << Source.Decoded.At(Frame, 0) << ' ';
			}
			const std::vector<double> Reference =
			    RunReference(std::string("tonefilter ") + Kind + " " + std::to_string(Block), Input.str() + "\n");
			ASSERT_EQ(Reference.size(), Left.size()) << Id;
			for (size_t Frame = 0; Frame < Left.size(); ++Frame)
			{
				ASSERT_NEAR(Left[Frame], 0.70710677 * Reference[Frame], 1e-5) << Id << " frame " << Frame;
			}
			StopNow(Offline, Played);
		}
	}

	// The stereo pan law's left share by direction and spread; left = sqrt(share), right = sqrt(1 - share).
	TEST(MediaSoundTest, TheStereoPanLawByDirectionAndSpread)
	{
		struct Case
		{
			Vector3 Relative;
			float Spread;
			float Left;
		};
		const Case Cases[] = {{{-1, 0, 0}, 0, 1.0f},         {{1, 0, 0}, 0, 0.0f},         {{0, 0, -1}, 0, 0.5f},
		                      {{0, 0, 1}, 0, 0.5f},          {{-1, 0, -1}, 0, 0.75f},      {{-1, 0, -1}, 50, 2.0f / 3.0f},
		                      {{-1, 0, -1}, 100, 0.5f},      {{-1, 0, 0}, 100, 0.5f},      {{0, 0, 0}, 0, 0.5f},
		                      {{-1, 0, 0}, 50, 2.0f / 3.0f}, {{1, 0, 0}, 50, 1.0f / 3.0f}, {{0, 5, 0}, 0, 0.5f}};
		for (const Case& Item : Cases)
		{
			EXPECT_NEAR(MediaSound::StereoLeftShare(Item.Relative, Item.Spread), Item.Left, 1e-6)
			    << Item.Relative.X << " " << Item.Relative.Y << " " << Item.Relative.Z << " spread " << Item.Spread;
		}
	}

	// Cents through the ratio and its clamp, Doppler towards the listener, and a ratio that leaves 1 on the way.
	TEST(MediaSoundTest, PitchRatiosDopplerAndTheSwitchToTheResampler)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		TestBank("presets")
		    .List(KeyText::AttenuationPresetList,
		          {Described("moving", Obj({{KeyText::MaxDistance, Num(1000)}, {KeyText::DopplerEnabled, Num(1)},
		                                    {KeyText::DopplerScale, Num(0.5)}}))})
		    .Load();
		const auto Sound = [](const std::string& Id, double Cents, const char* PresetId = nullptr)
		{
			std::vector<std::pair<const char*, std::string>> Settings = {{KeyText::Bus, Str("master_lane")},
			                                                             {KeyText::PropertyPitch, Num(Cents)}};
			if (PresetId)
			{
				Settings.push_back({KeyText::AttenuationId, Str(PresetId)});
			}
			return SoundItem(Id, KeyText::TypeSound, Settings, {MediaOf("tone44")});
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList, {Sound("octave", 1200), Sound("two_octaves", 2400), Sound("beyond", 3000),
		                                     Sound("deep", -9000), Sound("plain", 0), Sound("doppler", 0, "moving")})
		    .Load();
		Offline.Scene->AddListener(Listener::Create(5));
		Offline.Source->SetPosition(0, 0, -10);
		Offline.Source->SetVelocity(0, 0, 20);
		SetSpeedOfSound(340.0f);
		Offline.Render(1);
		const std::pair<const char*, float> Ratios[] = {{"octave", 2.0f}, {"two_octaves", 4.0f}, {"beyond", 4.0f},
		                                                {"deep", 0.01f}, {"plain", 1.0f},
		                                                // Approaching at 20 m/s, scaled by 0.5: c / (c - 10).
		                                                {"doppler", 340.0f / 330.0f}};
		// As inside the emitter's pass.
		Offline.Scene->GetCurrentEmitterRef()->Emitter = Offline.Source;
		for (const auto& [Id, Ratio] : Ratios)
		{
			const SoundObjectPtr Made = MakeTopLevel(Id);
			ASSERT_TRUE(Made) << Id;
			Made->Prepare(*Offline.Scene);
			EXPECT_FLOAT_EQ(Made->GetPitchRatio(*Offline.Scene), Ratio) << Id;
		}
		Offline.Scene->GetCurrentEmitterRef()->Emitter.reset();

		const SoundObjectPtr Played = MakeTopLevel("plain");
		Played->AddPropertyLink(Key::PropertyPitch, HashName("bend"));
		auto& Media = static_cast<MediaSound&>(*Played);
		Offline.Play(Played);
		const auto Bend = [&](float Value)
		{
			PropertyValue Stored;
			Stored.MakeFloat(Value);
			Offline.Source->SetParameterValue(HashName("bend"), Stored);
		};
		Bend(1.0f);
		Offline.Render(4);
		EXPECT_FALSE(Media.IsResampling()) << "ratio 1 copies";
		Bend(1.1f);
		Offline.Render(4);
		EXPECT_TRUE(Media.IsResampling());
		Bend(1.0f);
		const auto Rendered = Offline.Render(4);
		EXPECT_TRUE(Media.IsResampling()) << "once on the resampler, it stays there";
		EXPECT_GT(std::fabs(Channel(Rendered, 0)[10]), 0.0f);
		SetSpeedOfSound(343.0f);
	}

	// Two failed reads after the start keep the sound in time: the blocks stay silent and the media resumes two
	// blocks further on. A gap above three blocks latches: the sound then waits and resumes where the media was.
	TEST(MediaSoundTest, ShortUnderrunsKeepTimeAndLongOnesLatch)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		TestBank("sounds")
		    .List(KeyText::SoundObjectList, {SoundItem("gappy", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}},
		                                               {MediaOf("tone44")})})
		    .Load();
		struct Case
		{
			int Stalls;
			bool bLatched;
			int64_t PositionAfter;
			// Where the output resumes, and the media frame it resumes with.
			size_t ResumeFrame;
			ptrdiff_t Shift;
		};
		// Five failures: three keep time, the fourth latches, and the media resumes where it stopped.
		const Case Cases[] = {{2, false, 10 * Block, 3 * Block, 0}, {5, true, 8 * Block, 6 * Block, 5 * Block}};
		for (const Case& Item : Cases)
		{
			auto Played = MakeAs<StallingSound>("gappy");
			Played->StallFrom = 1;
			Played->StallCount = Item.Stalls;
			Offline.Play(Played);
			const std::vector<float> Left = Channel(Offline.Render(10), 0);
			EXPECT_EQ(Played->IsUnderrunLatched(), Item.bLatched) << Item.Stalls;
			EXPECT_EQ(Played->GetPosition(), Item.PositionAfter) << Item.Stalls;
			ExpectScaled(Left, Source.Decoded, 0.70710677f, 0, Block, 0, "before the gap");
			ExpectScaled(Left, Source.Decoded, 0.0f, Block, Item.ResumeFrame, 0, "the gap");
			ExpectScaled(Left, Source.Decoded, 0.70710677f, Item.ResumeFrame, Left.size(), Item.Shift, "after the gap");
			StopNow(Offline, Played);
		}
	}

	// Inaudible with the virtual behaviour, a sound keeps time: after a short silence it skips what it missed in its
	// source; after a second it has given up its source, and heard again it opens a new one at the position it
	// reached.
	TEST(MediaSoundTest, ALongInaudibleSoundFreesItsSourceAndResumesInTime)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("long44", 44100, 3.0, 250);
		TestBank("presets").List(KeyText::AttenuationPresetList, {Described("near", Obj({{KeyText::MaxDistance, Num(100)}}))}).Load();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("ghost", KeyText::TypeSound,
		                     {{KeyText::Bus, Str("master_lane")}, {KeyText::AttenuationId, Str("near")},
		                      {KeyText::InaudibleBehaviour, Str(KeyText::InaudibleVirtual)}},
		                     {MediaOf("long44")})})
		    .Load();
		// A short silence keeps the source and skips what was missed; a second of it frees the source.
		const std::pair<int, bool> Cases[] = {{100, false}, {int(44100 / Block) + 8, true}};
		for (const auto& [Silent, bReleased] : Cases)
		{
			const SoundObjectPtr Played = MakeTopLevel("ghost");
			auto& Media = static_cast<MediaSound&>(*Played);
			Offline.Play(Played);
			Offline.SetDistance(10);
			Offline.Render(4);
			ASSERT_TRUE(Media.GetSource());
			Offline.SetDistance(1000);
			Offline.Render(Silent);
			EXPECT_EQ(Played->GetState(), SoundState::Virtual) << Silent;
			EXPECT_EQ(!Media.GetSource(), bReleased) << Silent;
			Offline.SetDistance(10);
			const int64_t Resumed = Played->GetPosition();
			const std::vector<float> Left = Channel(Offline.Render(4), 0);
			ASSERT_TRUE(Media.GetSource()) << Silent;
			EXPECT_EQ(Played->GetState(), SoundState::Playing) << Silent;
			// The first block fades in; the rest is the media from the position reached.
			ExpectScaled(Left, Source.Decoded, 0.70710677f, Block, Left.size(), -Resumed,
			             "after " + std::to_string(Silent) + " silent blocks");
			StopNow(Offline, Played);
		}
	}

	// Catching up compares whole positions: a sound heard again exactly 2^32 samples after it fell silent (about
	// 27 hours) still skips them, and an endless loop resumes at that position within its media.
	TEST(MediaSoundTest, CatchUpCountsPositionsPastTwoToTheThirtyTwo)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("long44", 44100, 3.0, 250);
		const ObjectDescription* Media = GObjectDatabase.Get()->FindMediaDescription(HashName("long44"));
		ASSERT_EQ(GMediaCache.Get()->LoadForBank(*Media, {Key::BankKindPredecode, 0.5f}), 0u);
		for (int Tick = 0; Tick < 1000 && GMediaCache.Get()->GetPendingDecodeCount(); ++Tick)
		{
			GMediaCache.Get()->Tick();
		}
		TestBank("presets").List(KeyText::AttenuationPresetList, {Described("near", Obj({{KeyText::MaxDistance, Num(100)}}))}).Load();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("drone", KeyText::TypeSound,
		                     {{KeyText::Bus, Str("master_lane")}, {KeyText::AttenuationId, Str("near")},
		                      {KeyText::LoopCount, Num(-1)}, {KeyText::InaudibleBehaviour, Str(KeyText::InaudibleVirtual)}},
		                     {MediaOf("long44")})})
		    .Load();
		const SoundObjectPtr Played = MakeTopLevel("drone");
		Offline.Play(Played);
		Offline.SetDistance(10);
		Offline.Render(4);
		Offline.SetDistance(1000);
		Offline.Render(10);
		ASSERT_EQ(Played->GetState(), SoundState::Virtual);
		ASSERT_NE(Played->GetSilentSince(), -2);
		const int64_t Resumed = Played->GetSilentSince() + (int64_t(1) << 32);
		Played->SetPosition(Resumed);
		Offline.SetDistance(10);
		const std::vector<float> Left = Channel(Offline.Render(4), 0);
		ASSERT_EQ(Played->GetState(), SoundState::Playing);
		const size_t Length = Source.Decoded.Frames();
		for (size_t Frame = Block; Frame < Left.size(); ++Frame)
		{
			const float Expected = 0.70710677f * Source.Decoded.At(size_t((Resumed + int64_t(Frame)) % int64_t(Length)), 0);
			ASSERT_NEAR(Left[Frame], Expected, 1e-6) << "frame " << Frame;
		}
	}

	// Lengths over loops and rates, and the silent timed sound.
	TEST(MediaSoundTest, LengthsOverLoopsAndTheSilentTimedSound)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = MakeTone("thousand", 44100, 1000.0 / 44100.0, 300);
		ASSERT_EQ(Source.Frames, 1000u);
		TestBank("media")
		    .List(KeyText::MediaList, {FileMedia("thousand", Source.File, 1, 44100, 1000, 32),
		                               FileMedia("half_rate", Source.File, 1, 22050, 1000, 32), SilenceMedia("second", 1.0)})
		    .Load();
		const std::string Cues = Obj({{KeyText::Id, Str("thousand")},
		                              {KeyText::CuePoints, Arr({Obj({{KeyText::Label, Str(KeyText::CueEntry)},
		                                                             {KeyText::CuePosition, Num(100.0 / 44100.0)}}),
		                                                        Obj({{KeyText::Label, Str(KeyText::CueExit)},
		                                                             {KeyText::CuePosition, Num(900.0 / 44100.0)}})})}});
		const auto Sound = [](const std::string& Id, const char* Type, double Loops, std::pair<const char*, std::string> Media)
		{
			return SoundItem(Id, Type, {{KeyText::Bus, Str("master_lane")}, {KeyText::LoopCount, Num(Loops)}}, {Media});
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {Sound("looped", KeyText::TypeSound, 3, {KeyText::Source, Cues}),
		           Sound("endless", KeyText::TypeSound, -1, MediaOf("thousand")),
		           Sound("slow", KeyText::TypeSound, 1, MediaOf("half_rate")),
		           Sound("quiet", KeyText::TypeSound, 2, MediaOf("second")),
		           Sound("quiet_forever", KeyText::TypeMusicSegment, -1, MediaOf("second"))})
		    .Load();
		const std::pair<const char*, int64_t> Lengths[] = {{"looped", 2600}, {"endless", -1}, {"slow", 2000}, {"quiet", 88200},
		                                                   {"quiet_forever", -1}};
		for (const auto& [Id, Expected] : Lengths)
		{
			const SoundObjectPtr Made = MakeTopLevel(Id);
			ASSERT_TRUE(Made) << Id;
			int64_t Length = 0;
			EXPECT_EQ(static_cast<MediaSound&>(*Made).ComputeLength(Length, 44100), 0u) << Id;
			EXPECT_EQ(Length, Expected) << Id;
		}

		// The silent sound keeps time to its end and leaves the bus silent.
		const SoundObjectPtr Quiet = MakeTopLevel("quiet");
		ASSERT_TRUE(dynamic_cast<LoopedMediaSound*>(Quiet.get()));
		Offline.Play(Quiet);
		int Updates = 0;
		float Loudest = 0.0f;
		while (!Quiet->IsFinished() && Updates < 2000)
		{
			for (const float Sample : Channel(Offline.Render(1), 0))
			{
				Loudest = std::max(Loudest, std::fabs(Sample));
			}
			++Updates;
		}
		EXPECT_EQ(Quiet->GetPosition(), 88200);
		EXPECT_EQ(Updates, int((88200 + Block - 1) / Block));
		EXPECT_EQ(Loudest, 0.0f);
		EXPECT_FALSE(static_cast<MediaSound&>(*Quiet).GetSource()) << "never opens its media";
	}

	// A sound whose send set follows a switch moves its send when the switch changes: the old send fades out and
	// is dropped, the new one fades in.
	TEST(MediaSoundTest, SendsFollowTheSwitchWithAFade)
	{
		OfflineRig Offline;
		Offline.Open({BusItem("wet_lane", KeyText::Bus, "Wet", "master_lane"), BusItem("dry_lane", KeyText::Bus, "Dry", "master_lane")});
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		const auto Set = [](const char* Value, const char* BusId)
		{
			return Obj({{KeyText::Settings, Obj({{KeyText::States, Arr({Str(Value)})}, {KeyText::Bus, Str(BusId)}})}});
		};
		TestBank("sounds")
		    .List(KeyText::SwitchList, {Described("weather", Obj({}))})
		    .List(KeyText::SoundObjectList,
		          {SoundItem("rainy", KeyText::TypeSound,
		                     {{KeyText::Bus, Str("master_lane")},
		                      {KeyText::SendMap, Obj({{KeyText::SwitchList, Arr({Str("weather")})},
		                                              {KeyText::ReportCases, Arr({Set("rain", "wet_lane"), Set("sun", "dry_lane"),
		                                                                          Obj({{KeyText::Label, Str("no bus")}})})},
		                                              {KeyText::Send, Num(-6)},
		                                              {KeyText::SendFadeSeconds, Num(0.01)}})}},
		                     {MediaOf("tone44")})})
		    .Load();
		const auto Weather = [&](const char* Value)
		{
			PropertyValue Stored;
			Stored.MakeNameId(HashName(Value));
			Offline.Source->SetParameterValue(HashName("weather"), Stored);
		};
		Weather("rain");
		const SoundObjectPtr Played = MakeTopLevel("rainy");
		auto& Media = static_cast<MediaSound&>(*Played);
		ASSERT_EQ(Media.GetSendSets().size(), 2u) << "the item without a bus is passed over";
		EXPECT_EQ(Media.GetSendSets()[0].BusId, HashName("dry_lane")) << "kept in reverse order";
		Offline.Play(Played);
		Offline.Render(8);
		ASSERT_EQ(Media.GetSends().size(), 1u);
		EXPECT_EQ(Media.GetSends()[0].GetTargetBusId(), HashName("wet_lane"));

		Weather("sun");
		Offline.Render(2);
		ASSERT_EQ(Media.GetSends().size(), 2u) << "the old send stays while it fades";
		EXPECT_EQ(Media.GetChosenSendBus(), HashName("dry_lane"));
		EXPECT_EQ(Media.GetSends()[0].GetFade().State, FadeFalling);
		EXPECT_EQ(Media.GetSends()[1].GetTargetBusId(), HashName("dry_lane"));
		EXPECT_EQ(Media.GetSends()[1].GetFade().State, FadeRising);
		Offline.Render(int(0.01 * 44100 / Block) + 4);
		ASSERT_EQ(Media.GetSends().size(), 1u);
		EXPECT_EQ(Media.GetSends()[0].GetTargetBusId(), HashName("dry_lane"));
		EXPECT_NEAR(Media.GetSends()[0].GetFade().GetValue(), DecibelsToGain(-6.0f), 1e-4);

		Weather("snow");
		Offline.Render(1);
		EXPECT_EQ(Media.GetChosenSendBus(), Key::NoValue) << "no set matches";
	}

	// Reading the sends says what was missing: no switch id list (then no set is read, even where the list of sets
	// is there), or no item with a bus. The sound itself still plays either way.
	TEST(MediaSoundTest, ReadingTheSendsGivesTheirResultCodes)
	{
		OfflineRig Offline;
		Offline.Open({BusItem("wet_lane", KeyText::Bus, "Wet", "master_lane")});
		LoadTone("tone44", 44100, 0.5, 300);
		const std::string WetSet =
		    Obj({{KeyText::Settings, Obj({{KeyText::States, Arr({Str("rain")})}, {KeyText::Bus, Str("wet_lane")}})}});
		const std::string NoBus = Obj({{KeyText::Settings, Obj({{KeyText::States, Arr({Str("rain")})}})}});
		struct FCase
		{
			const char* Name;
			std::string SendMap; // empty: the sound has no send map
			Result Expected;
			size_t Sets;
		};
		const FCase Cases[] = {
		    {"no_map", "", MediaSoundResult::NoSendSwitches, 0},
		    {"sets_without_switches", Obj({{KeyText::ReportCases, Arr({WetSet})}}), MediaSoundResult::NoSendSwitches, 0},
		    {"switches_without_sets", Obj({{KeyText::SwitchList, Arr({Str("weather")})}}),
		     MediaSoundResult::NoUsableSendSet, 0},
		    {"no_set_with_a_bus",
		     Obj({{KeyText::SwitchList, Arr({Str("weather")})}, {KeyText::ReportCases, Arr({NoBus})}}),
		     MediaSoundResult::NoUsableSendSet, 0},
		    {"usable", Obj({{KeyText::SwitchList, Arr({Str("weather")})}, {KeyText::ReportCases, Arr({NoBus, WetSet})}}),
		     Result(0), 1},
		};
		std::vector<std::string> Sounds;
		for (const FCase& Case : Cases)
		{
			std::vector<std::pair<const char*, std::string>> Settings = {{KeyText::Bus, Str("master_lane")}};
			if (!Case.SendMap.empty())
			{
				Settings.emplace_back(KeyText::SendMap, Case.SendMap);
			}
			Sounds.push_back(SoundItem(Case.Name, KeyText::TypeSound, Settings, {MediaOf("tone44")}));
		}
		TestBank("sounds").List(KeyText::SwitchList, {Described("weather", Obj({}))}).List(KeyText::SoundObjectList, Sounds).Load();
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const SoundObjectPtr Played = MakeTopLevel(Case.Name);
			ASSERT_TRUE(Played) << "a sound without usable sends is still made";
			auto& Media = static_cast<MediaSound&>(*Played);
			EXPECT_EQ(Media.ReadSends(), Case.Expected);
			EXPECT_EQ(Media.GetSendSets().size(), Case.Sets);
		}
	}

	// The switch proxy picks its child once from the switch or its default, and its subscribers hear the child.
	TEST(MediaSoundTest, TheSwitchProxyChoosesOnceAndPassesItsWorkOn)
	{
		OfflineRig Offline;
		Offline.Open();
		GNotificationManager.Create();
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		const auto Entry = [](const char* Value, const char* Child)
		{
			return Obj({{KeyText::Id, Str(Value)}, {KeyText::SoundObjectList, Arr({Obj({{KeyText::Id, Str(Child)}})})}});
		};
		const std::string Entries = Arr({Entry("rain", "drops"), Entry("sun", "birds")});
		const auto Proxy = [&](const std::string& Id, std::vector<std::pair<const char*, std::string>> Settings)
		{
			Settings.push_back({KeyText::Bus, Str("master_lane")});
			Settings.push_back({KeyText::States, Entries});
			return SoundItem(Id, KeyText::TypeSwitchProxy, Settings);
		};
		const auto Leaf = [](const std::string& Id)
		{ return SoundItem(Id, KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}}, {MediaOf("tone44")}); };
		TestBank("sounds")
		    .List(KeyText::SwitchList, {Described("weather", Obj({}))})
		    .List(KeyText::SoundObjectList,
		          {Proxy("by_weather", {{KeyText::Switch, Str("weather")}, {KeyText::DefaultState, Str("sun")}}),
		           Proxy("unset", {}), Proxy("fog_only", {{KeyText::DefaultState, Str("fog")}}), Leaf("drops"), Leaf("birds")})
		    .Load();
		const auto Weather = [&](const char* Value)
		{
			PropertyValue Stored;
			Stored.MakeNameId(HashName(Value));
			Offline.Source->SetParameterValue(HashName("weather"), Stored);
		};

		struct Case
		{
			const char* Id;
			const char* Weather;
			const char* Child;
		};
		const Case Cases[] = {{"by_weather", "rain", "drops"}, {"by_weather", nullptr, "birds"}, {"unset", "rain", nullptr},
		                      {"fog_only", "rain", nullptr}};
		for (const Case& Item : Cases)
		{
			Offline.Source->SetParameterValue(HashName("weather"), PropertyValue());
			if (Item.Weather)
			{
				Weather(Item.Weather);
			}
			const SoundObjectPtr Made = MakeTopLevel(Item.Id);
			auto* Chooser = dynamic_cast<SwitchProxyContainer*>(Made.get());
			ASSERT_TRUE(Chooser) << Item.Id;
			Offline.Play(Made);
			Offline.Render(2);
			if (!Item.Child)
			{
				EXPECT_TRUE(Made->IsFinished()) << Item.Id;
				continue;
			}
			ASSERT_TRUE(Chooser->GetChild()) << Item.Id;
			EXPECT_EQ(Chooser->GetChild()->GetDescriptionRef().DescriptionId, HashName(Item.Child)) << Item.Id;
			EXPECT_EQ(Made->GetPosition(), 2 * int64_t(Block)) << Item.Id;
			StopNow(Offline, Made);
		}

		// Without switch and default, the first schedule ends it with 0x80080014; so does a value without an entry.
		for (const char* Id : {"unset", "fog_only"})
		{
			const SoundObjectPtr Made = MakeTopLevel(Id);
			EXPECT_EQ(Made->Schedule(*Offline.Scene), SwitchProxyResult::NoValue) << Id;
			EXPECT_TRUE(Made->IsFinished()) << Id;
		}
		uint32_t ChildId = 0;
		auto Chooser = std::static_pointer_cast<SwitchProxyContainer>(MakeTopLevel("unset"));
		EXPECT_EQ(Chooser->FindChildForValue(HashName("fog"), ChildId), SwitchProxyResult::NoEntry);
		EXPECT_EQ(Chooser->FindChildForValue(HashName("sun"), ChildId), 0u);
		EXPECT_EQ(ChildId, HashName("birds"));
		EXPECT_EQ(Chooser->SetPosition(10), SoundObjectResult::UnpositionedParent) << "no child to move";

		// A change of the switch while it plays keeps the child; a position set moves the child only. The child
		// carries the proxy's subscriptions, so its start reaches them.
		TestBank("notes")
		    .List(KeyText::NotificationSetList,
		          {Obj({{KeyText::Id, Str("began")}, {KeyText::Type, Str("notification_definition_1pqvgqn")},
		                {KeyText::Settings, Obj({{"event", Str("start")}})}}),
		           Obj({{KeyText::Id, Str("set.weather")}, {KeyText::Label, Str("Weather")},
		                {KeyText::Type, Str(KeyText::TypeNotificationSet)},
		                {KeyText::Settings, Obj({{"definitions_zi0mbh8", Arr({Obj({{KeyText::Id, Str("began")}})})},
		                                         {"objects_zc0rber", Arr({Str("by_weather")})}})}})})
		    .Load();
		ASSERT_EQ(GNotificationManager.Get()->RegisterSet(7, "Weather", nullptr, nullptr), 0u);
		Weather("rain");
		const SoundObjectPtr Steady = MakeTopLevel("by_weather");
		auto& Proxied = static_cast<SwitchProxyContainer&>(*Steady);
		Offline.Play(Steady);
		Offline.Render(2);
		const SoundObjectPtr First = Proxied.GetChild();
		ASSERT_TRUE(First);
		Weather("sun");
		Offline.Render(2);
		EXPECT_EQ(Proxied.GetChild(), First);
		const auto* Subscribed = GNotificationManager.Get()->FindSubscriptions(HashName("by_weather"));
		ASSERT_TRUE(Subscribed && First->GetCopiedSubscriptions());
		EXPECT_EQ(*First->GetCopiedSubscriptions(), *Subscribed);
		const int64_t Before = Steady->GetPosition();
		EXPECT_EQ(Steady->SetPosition(5000), 0u);
		EXPECT_EQ(First->GetPosition(), 5000);
		EXPECT_EQ(Steady->GetPosition(), Before);
		EXPECT_TRUE(First->IsStarted());
		GNotificationManager.Destroy();
	}

	// A container's subscriptions (its own description's and those copied to it) reach its child and grandchild,
	// once each, so their start and stop reach the container's subscribers.
	TEST(MediaSoundTest, AContainerCopiesItsSubscriptionsToItsChild)
	{
		OfflineRig Offline;
		Offline.Open();
		GNotificationManager.Create();
		TestBank("notes")
		    .List(KeyText::NotificationSetList,
		          {Obj({{KeyText::Id, Str("began")}, {KeyText::Type, Str("notification_definition_1pqvgqn")},
		                {KeyText::Settings, Obj({{"event", Str("start")}})}}),
		           Obj({{KeyText::Id, Str("set.weather")}, {KeyText::Label, Str("Weather")},
		                {KeyText::Type, Str(KeyText::TypeNotificationSet)},
		                {KeyText::Settings, Obj({{"definitions_zi0mbh8", Arr({Obj({{KeyText::Id, Str("began")}})})},
		                                         {"objects_zc0rber", Arr({Str("outer")})}})}})})
		    .List(KeyText::SoundObjectList, {SoundItem("outer", KeyText::TypeSound), SoundItem("inner", KeyText::TypeSound)})
		    .Load();
		ASSERT_EQ(GNotificationManager.Get()->RegisterSet(7, "Weather", nullptr, nullptr), 0u);
		const std::vector<NotificationSubscription>* Own = GNotificationManager.Get()->FindSubscriptions(HashName("outer"));
		ASSERT_TRUE(Own);
		ASSERT_FALSE(Own->empty());
		auto Outer = MakeTestSound("outer");
		auto Inner = MakeTestSound("inner");
		auto Innermost = MakeTestSound("inner");
		EXPECT_FALSE(Inner->GetCopiedSubscriptions());
		Outer->CopySubscriptionsTo(*Inner);
		Outer->CopySubscriptionsTo(*Inner);
		ASSERT_TRUE(Inner->GetCopiedSubscriptions());
		EXPECT_EQ(*Inner->GetCopiedSubscriptions(), *Own) << "copied once";
		Inner->CopySubscriptionsTo(*Innermost);
		ASSERT_TRUE(Innermost->GetCopiedSubscriptions());
		EXPECT_EQ(*Innermost->GetCopiedSubscriptions(), *Own) << "handed down";
		Innermost->CopySubscriptionsTo(*Outer);
		EXPECT_EQ(*Outer->GetCopiedSubscriptions(), *Own);
		GNotificationManager.Destroy();
	}

	// A tempo media sound ends in the update that fails, and holds back its parent only while its source waits.
	TEST(MediaSoundTest, TempoMediaSoundsEndOnAFailedUpdate)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = MakeTone("tone44", 44100, 0.5, 300);
		TestBank("media")
		    .List(KeyText::MediaList, {FileMedia("tone44", Source.File, 1, 44100, Source.Frames, 32),
		                               FileMedia("empty", Source.File, 1, 44100, 0, 32)})
		    .Load();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("phrase", KeyText::TypeMusicSegment, {{KeyText::Bus, Str("master_lane")}, {KeyText::Tempo, Num(120)}},
		                     {MediaOf("tone44")}),
		           SoundItem("hollow", KeyText::TypeMusicSegment, {{KeyText::Bus, Str("master_lane")}}, {MediaOf("empty")})})
		    .Load();
		const SoundObjectPtr Phrase = MakeTopLevel("phrase");
		ASSERT_TRUE(dynamic_cast<TempoMediaSound*>(Phrase.get()));
		EXPECT_FALSE(Phrase->IsWaitingForData()) << "no source yet";
		const SoundObjectPtr Hollow = MakeTopLevel("hollow");
		Offline.Play(Hollow);
		Offline.Play(Phrase);
		Offline.Render(1);
		EXPECT_TRUE(Hollow->IsFinished()) << "a media length of 0 cannot be measured";
		EXPECT_FALSE(Phrase->IsFinished());
		EXPECT_FALSE(Phrase->IsWaitingForData()) << "inline decoding never waits";
	}

	// A channel count no media can carry is refused at Initialize, before a tone filter is made for each channel (a
	// bank asking for billions ran the engine out of memory).
	TEST(MediaSoundTest, AChannelCountNoMediaCanCarryIsRefused)
	{
		OfflineRig Offline;
		Offline.Open();
		const std::pair<uint32_t, Result> Cases[] = {
		    {2, 0}, {MaxMediaChannels, 0}, {MaxMediaChannels + 1, MediaSoundResult::ChannelMismatch},
		    {4000000000u, MediaSoundResult::ChannelMismatch}};
		for (const auto& [Channels, Expected] : Cases)
		{
			const std::string Id = "wide" + std::to_string(Channels);
			TestBank("media").List(KeyText::MediaList, {FileMedia(Id, "unread.wav", Channels, 44100, 4410, 32)}).Load();
			TestBank("sounds")
			    .List(KeyText::SoundObjectList,
			          {SoundItem("many", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}}, {MediaOf(Id)})})
			    .Load();
			std::shared_ptr<MediaSoundPlain> Made;
			EXPECT_EQ(InitializeAs("many", true, Made), Expected) << Channels;
		}
	}

	// The preset's volume curve scales the mix by its value at the distance, read over the distance as a share of
	// the preset's maximum: a curve falling from 1 to 0 over 100 m gives 0.75 at 25 m and nothing from 100 m on.
	TEST(MediaSoundTest, ThePresetVolumeCurveFollowsTheDistance)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		const std::string Falling = Obj({{KeyText::Settings, Obj({{KeyText::Property, Str(KeyText::PropertyGain)},
		                                                          {KeyText::Points, Arr({Point(0, 1), Point(1, 0)})}})}});
		TestBank("presets")
		    .List(KeyText::AttenuationPresetList,
		          {Described("fading", Obj({{KeyText::MaxDistance, Num(100)}, {KeyText::Modifiers, Arr({Falling})}}))})
		    .Load();
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("faded", KeyText::TypeSound,
		                     {{KeyText::Bus, Str("master_lane")}, {KeyText::AttenuationId, Str("fading")},
		                      {KeyText::InaudibleBehaviour, Str(KeyText::InaudibleVirtual)}},
		                     {MediaOf("tone44")})})
		    .Load();
		Offline.Scene->AddListener(Listener::Create(5));
		const std::pair<float, float> Cases[] = {{0.0f, 1.0f}, {25.0f, 0.75f}, {60.0f, 0.4f}, {100.0f, 0.0f}, {150.0f, 0.0f}};
		for (const auto& [Metres, Curve] : Cases)
		{
			// Straight ahead, so that both channels get the same share.
			Offline.Source->SetPosition(0, 0, -Metres);
			Offline.SetDistance(Metres);
			const SoundObjectPtr Played = MakeTopLevel("faded");
			Offline.Play(Played);
			const auto Rendered = Offline.Render(8);
			const std::string What = "at " + std::to_string(Metres) + " m";
			ExpectScaled(Channel(Rendered, 0), Source.Decoded, 0.70710677f * Curve, 0, 8 * Block, 0, What + " left", 1e-4f);
			ExpectScaled(Channel(Rendered, 1), Source.Decoded, 0.70710677f * Curve, 0, 8 * Block, 0, What + " right", 1e-4f);
			StopNow(Offline, Played);
		}
	}

	// The random position offset moves the emitter by a share of the preset's maximum distance at a random angle,
	// drawn once when the play is first panned: off when the flag is false or both shares are 0, a fixed radius
	// when the shares are equal, a random one between them otherwise.
	TEST(MediaSoundTest, TheRandomPositionOffsetMovesThePannedDirectionOncePerPlay)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		TestBank("presets").List(KeyText::AttenuationPresetList, {Described("ten", Obj({{KeyText::MaxDistance, Num(10)}}))}).Load();
		struct Case
		{
			const char* Id;
			int Flag; // -1 absent
			double Low;
			double High;
		};
		const Case Cases[] = {{"plain", -1, 0, 0}, {"off", 0, 50, 50}, {"fixed", -1, 50, 50}, {"ranged", 1, 20, 80}};
		std::vector<std::string> Sounds;
		for (const Case& Item : Cases)
		{
			std::vector<std::pair<const char*, std::string>> Settings = {
			    {KeyText::Bus, Str("master_lane")}, {KeyText::AttenuationId, Str("ten")},
			    {KeyText::PositionOffsetMin, Num(Item.Low)}, {KeyText::PositionOffsetMax, Num(Item.High)}};
			if (Item.Flag >= 0)
			{
				Settings.push_back({KeyText::RandomPosition, Item.Flag ? "true" : "false"});
			}
			Sounds.push_back(SoundItem(Item.Id, KeyText::TypeSound, Settings, {MediaOf("tone44")}));
		}
		TestBank("sounds").List(KeyText::SoundObjectList, Sounds).Load();
		const std::shared_ptr<Listener> Heard = Listener::Create(5);
		Offline.Scene->AddListener(Heard);
		// Two metres to the left: an offset of a few metres turns the direction a long way.
		Offline.Source->SetPosition(-2, 0, 0);
		uint32_t Seed = 11;
		for (const Case& Item : Cases)
		{
			const SoundObjectPtr Played = MakeTopLevel(Item.Id);
			Offline.Play(Played);
			SeedSoundObjectRandom(++Seed);
			RandomGenerator Drawn = GetSoundObjectRandom();
			Vector3 P{-2, 0, 0};
			if (Item.Flag != 0 && (Item.Low != 0 || Item.High != 0))
			{
				const float Share = Item.High > Item.Low ? Drawn.NextFloat(float(Item.Low), float(Item.High)) : float(Item.Low);
				const float Radius = 10.0f * Share / 100.0f;
				const float Angle = Drawn.NextFloat(0.0f, 6.2831853f);
				P = {P.X + Radius * std::cos(Angle), 0.0f, P.Z + Radius * std::sin(Angle)};
			}
			const auto Dot = [](const Vector3& A, const Vector3& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; };
			const Vector3 Relative{Dot(P, Heard->GetRight()), Dot(P, Heard->GetUp()), -Dot(P, Heard->GetFront())};
			const float Share = MediaSound::StereoLeftShare(Relative, 0.0f);
			for (int Pass = 0; Pass < 3; ++Pass)
			{
				Offline.Render(2);
				const FloatMatrix* Matrix = static_cast<MediaSound&>(*Played).GetMixMatrix();
				ASSERT_TRUE(Matrix) << Item.Id;
				EXPECT_NEAR(Matrix->Get(0, 0), std::sqrt(Share), 1e-5) << Item.Id << " pass " << Pass;
				EXPECT_NEAR(Matrix->Get(1, 0), std::sqrt(1.0f - Share), 1e-5) << Item.Id << " pass " << Pass;
			}
			if (std::string(Item.Id) == "plain" || std::string(Item.Id) == "off")
			{
				EXPECT_NEAR(Share, 1.0f, 1e-6) << Item.Id << ": the emitter's own direction, hard left";
			}
			else
			{
				EXPECT_GT(std::fabs(Share - 1.0f), 1e-3f) << Item.Id << ": moved";
			}
			StopNow(Offline, Played);
		}
	}

	// On 5.1 output a positioned mono sound takes the surround panner's gains for its listener-relative direction
	// and the preset's spread, and a 2D one its balance pan with the description's centre level; a 2D sound marked
	// for surround only goes to the LFE alone. Every column keeps unit power times the volume gain.
	TEST(MediaSoundTest, SurroundOutputPansPositionedAndTwoDimensionalSounds)
	{
		OfflineRig Offline;
		ASSERT_TRUE(Offline.Rig.Output.Format->Configure(LayoutSurround51, 2));
		Offline.Open();
		const OutputFormat& Format = *Offline.Rig.Output.Format;
		const Tone Source = LoadTone("tone44", 44100, 0.5, 300);
		TestBank("presets")
		    .List(KeyText::AttenuationPresetList,
		          {Described("room", Obj({{KeyText::MaxDistance, Num(1000)},
		                                  {KeyText::Modifiers, Arr({CurveItem(KeyText::PropertySpread, 25)})}})),
		           Described("dry", Obj({{KeyText::MaxDistance, Num(1000)}}))})
		    .Load();
		const auto Sound = [](const std::string& Id, const char* PresetId, std::string OutputMap)
		{
			std::vector<std::pair<const char*, std::string>> Settings = {{KeyText::Bus, Str("master_lane")},
			                                                             {KeyText::PropertyGain, Num(-6)}};
			if (PresetId)
			{
				Settings.push_back({KeyText::AttenuationId, Str(PresetId)});
			}
			if (!OutputMap.empty())
			{
				Settings.push_back({KeyText::OutputFormatMap, OutputMap});
			}
			return SoundItem(Id, KeyText::TypeSound, Settings, {MediaOf("tone44")});
		};
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {Sound("placed", "room", ""), Sound("dry", "dry", ""),
		           Sound("centred", nullptr, Obj({{KeyText::CenterLevel, Num(40)}})),
		           Sound("rumble", nullptr, Obj({{KeyText::SurroundOnly, Num(1)}}))})
		    .Load();
		const std::shared_ptr<Listener> Heard = Listener::Create(5);
		Offline.Scene->AddListener(Heard);
		const float Volume = DecibelsToGain(-6.0f);

		struct Case
		{
			const char* Id;
			Vector3 Where;
		};
		const Case Cases[] = {{"placed", {-3, 0, 0}}, {"placed", {0, 0, -3}}, {"placed", {2, 0, 2}}, {"placed", {-1, 2, -1}},
		                      {"dry", {-3, 0, 0}},    {"centred", {5, 0, 0}}, {"rumble", {5, 0, 0}}};
		// Sounds for surround only are kept on surround output alone.
		SetSurroundOutput(true);
		for (const Case& Item : Cases)
		{
			Offline.Source->SetPosition(Item.Where.X, Item.Where.Y, Item.Where.Z);
			const SoundObjectPtr Played = MakeTopLevel(Item.Id);
			Offline.Play(Played);
			Offline.Render(3);
			const std::string What = std::string(Item.Id) + " at " + std::to_string(Item.Where.X) + " " +
			                         std::to_string(Item.Where.Y) + " " + std::to_string(Item.Where.Z);
			const FloatMatrix* Matrix = static_cast<MediaSound&>(*Played).GetMixMatrix();
			ASSERT_TRUE(Matrix) << What;
			ASSERT_EQ(Matrix->GetRows(), 6u) << What;
			FloatMatrix Expected(6, 1);
			Expected.Fill(0.0f);
			PanSettings Settings;
			if (std::string(Item.Id) == "placed" || std::string(Item.Id) == "dry")
			{
				const auto Dot = [](const Vector3& A, const Vector3& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; };
				const Vector3& P = Item.Where;
				Settings.Spread = std::string(Item.Id) == "placed" ? 25.0f / 100.0f * 6.2831853f : 0.0f;
				Format.PanPositionalMono({Dot(P, Heard->GetRight()), Dot(P, Heard->GetUp()), -Dot(P, Heard->GetFront())},
				                         Settings, Expected);
			}
			else
			{
				Settings.Focus = std::string(Item.Id) == "centred" ? 40.0f : 0.0f;
				Settings.bLfeOnly = std::string(Item.Id) == "rumble";
				Format.PanBalanceMono(Settings, Expected);
			}
			double Power = 0.0;
			for (uint32_t Row = 0; Row < 6; ++Row)
			{
				EXPECT_NEAR(Matrix->Get(Row, 0), Volume * Expected.Get(Row, 0), 1e-6) << What << " row " << Row;
				Power += double(Matrix->Get(Row, 0)) * Matrix->Get(Row, 0);
			}
			EXPECT_NEAR(Power, double(Volume) * Volume, 1e-5) << What;
			const uint32_t LfeRow = uint32_t(Format.GetOutputChannel(Lfe));
			if (std::string(Item.Id) == "rumble")
			{
				EXPECT_NEAR(Matrix->Get(LfeRow, 0), Volume, 1e-6) << What;
			}
			if (std::string(Item.Id) == "dry")
			{
				EXPECT_EQ(Matrix->Get(uint32_t(Format.GetOutputChannel(FrontRight)), 0), 0.0f) << What << ": nothing on the right";
				EXPECT_EQ(Matrix->Get(uint32_t(Format.GetOutputChannel(SurroundRight)), 0), 0.0f) << What;
			}
			StopNow(Offline, Played);
		}
		SetSurroundOutput(false);
	}

	// A proxy that has become virtual renders through its child without a sound: both keep time, the child keeps
	// its place, heard again the media go on from where they got to, and the proxy ends with its child.
	TEST(MediaSoundTest, AVirtualSwitchProxyKeepsTimeThroughItsChild)
	{
		OfflineRig Offline;
		Offline.Open();
		const Tone Source = LoadTone("long44", 44100, 1.0, 250);
		TestBank("presets").List(KeyText::AttenuationPresetList, {Described("near", Obj({{KeyText::MaxDistance, Num(100)}}))}).Load();
		const std::string Entries =
		    Arr({Obj({{KeyText::Id, Str("sun")}, {KeyText::SoundObjectList, Arr({Obj({{KeyText::Id, Str("birds")}})})}})});
		TestBank("sounds")
		    .List(KeyText::SoundObjectList,
		          {SoundItem("far_weather", KeyText::TypeSwitchProxy,
		                     {{KeyText::Bus, Str("master_lane")}, {KeyText::States, Entries}, {KeyText::DefaultState, Str("sun")},
		                      {KeyText::AttenuationId, Str("near")}, {KeyText::InaudibleBehaviour, Str(KeyText::InaudibleVirtual)}}),
		           SoundItem("birds", KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}}, {MediaOf("long44")})})
		    .Load();
		const SoundObjectPtr Made = MakeTopLevel("far_weather");
		auto& Proxy = static_cast<SwitchProxyContainer&>(*Made);
		Offline.Play(Made);
		Offline.SetDistance(10);
		Offline.Render(4);
		const SoundObjectPtr Child = Proxy.GetChild();
		ASSERT_TRUE(Child);
		Offline.SetDistance(1000);
		constexpr int Silent = 100;
		const auto Quiet = Offline.Render(Silent);
		EXPECT_EQ(Made->GetState(), SoundState::Virtual);
		EXPECT_EQ(Proxy.GetChild(), Child) << "the child stays";
		EXPECT_EQ(Made->GetPosition(), int64_t(4 + Silent) * Block);
		EXPECT_EQ(Child->GetPosition(), int64_t(4 + Silent) * Block);
		// The first silent block fades the sound out; after it nothing is heard.
		const std::vector<float> QuietLeft = Channel(Quiet, 0);
		const float Loudest = std::fabs(*std::max_element(QuietLeft.begin() + Block, QuietLeft.end(),
		                                                  [](float A, float B) { return std::fabs(A) < std::fabs(B); }));
		EXPECT_EQ(Loudest, 0.0f) << "nothing is heard while virtual";
		Offline.SetDistance(10);
		const int64_t Resumed = Made->GetPosition();
		const std::vector<float> Left = Channel(Offline.Render(4), 0);
		EXPECT_EQ(Made->GetState(), SoundState::Playing);
		ExpectScaled(Left, Source.Decoded, 0.70710677f, Block, Left.size(), -Resumed, "heard again");
		// Virtual again up to the media's end: the proxy finishes with its child, not before.
		Offline.SetDistance(1000);
		const int Remaining = int(Source.Frames / Block) - (4 + Silent + 4);
		Offline.Render(Remaining - 2);
		EXPECT_FALSE(Made->IsFinished());
		EXPECT_EQ(Proxy.GetChild(), Child);
		Offline.Render(4);
		EXPECT_TRUE(Made->IsFinished());
		EXPECT_FALSE(Proxy.GetChild());
	}
} // namespace aumbra::test
