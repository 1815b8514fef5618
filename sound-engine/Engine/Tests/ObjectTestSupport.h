#pragma once

// Sound-object fixtures: a test sound that renders ones through its gain envelope and keeps every gain it
// applied, descriptions in bank text, and the offline harness later sound kinds reuse: a scene over the
// manual-pull output, rendered for N updates on the calling thread with decode tasks run when submitted, so a
// render never underruns and repeats exactly.

#include "MediaTestSupport.h"
#include "SceneTestSupport.h"
#include "objects/SoundObject.h"
#include "objects/SoundObjectFactory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace aumbra::test
{
	class TestSound : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<TestSound>; }

		Result Render(SoundScene&, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			const uint32_t Block = GetFramesPerUpdate();
			const int64_t Count = IsLengthKnown() && GetLength() >= 0 ? std::clamp<int64_t>(GetLength() - Position, 0, Block)
			                                                          : Block;
			OutRange = {0, uint32_t(Count)};
			AudioBufferPtr Audio;
			EXPECT_EQ(GAudioBufferPool.Get()->Acquire(Audio, Block, 1, GetMixingRate(), true), 0u);
			std::fill(Audio->GetChannelData(0), Audio->GetChannelData(0) + Block, 1.0f);
			Audio->SetFrameCount(Block);
			bool bEnded = false;
			const Result Applied = ApplyGainEnvelope(*Audio, OutRange, Gain, bEnded);
			Gains.insert(Gains.end(), Audio->GetChannelData(0), Audio->GetChannelData(0) + Count);
			Advance(Count);
			if (bEnded || (IsLengthKnown() && GetLength() >= 0 && Position >= GetLength()))
			{
				MarkFinished();
			}
			return Applied;
		}
		Result RenderVirtual(SoundScene&, const PooledBufferPtr&, RenderRange& OutRange) override
		{
			OutRange = {0, GetFramesPerUpdate()};
			Advance(GetFramesPerUpdate());
			return 0;
		}
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override
		{
			return GetCuePosition(*GetDescriptionRef().Description, Key::CueEntry, Rate, Out);
		}
		Result GetExitCue(uint32_t Rate, int64_t& Out) override
		{
			return GetCuePosition(*GetDescriptionRef().Description, Key::CueExit, Rate, Out);
		}
		Result Initialize(const ObjectDescriptionPtr& Description) override
		{
			return bRefuseInitialize ? Result(0x80000006) : SoundObject::Initialize(Description);
		}
		void SetLength(int64_t Samples) { SetKnownLength(Samples); }

		std::vector<float> Gains;
		bool bRefuseInitialize = false;
	};

	// A sound-object description: id, type and settings members, with more description members.
	inline std::string SoundItem(const std::string& Id, const char* Type,
	                             std::vector<std::pair<const char*, std::string>> Settings = {},
	                             std::vector<std::pair<const char*, std::string>> More = {})
	{
		More.insert(More.begin(), {{KeyText::Id, Str(Id)}, {KeyText::Label, Str(Id)}, {KeyText::Type, Str(Type)},
		                           {KeyText::Settings, Obj(Settings)}});
		return Obj(More);
	}

	// A test sound of the description, attached as the context says and initialised.
	inline std::shared_ptr<TestSound> MakeTestSound(const std::string& Id, bool bTopLevel = false)
	{
		auto Made = MakeEngineObject<TestSound>();
		SoundObjectCreationContext Context;
		Context.TopLevel = bTopLevel ? 1 : 0;
		Made->AttachToTree(Made, Context);
		EXPECT_EQ(Made->Initialize(GObjectDatabase.Get()->GetSoundObjectDescription(HashName(Id))), 0u) << Id;
		return Made;
	}

	// The offline harness: the engine at 44100 Hz in blocks of 64 frames, the media cache over the media
	// library's folder with decode tasks run inline, a scene with a master bus ("master_lane") and one emitter.
	class OfflineRig
	{
	public:
		OfflineRig()
		{
			GFileSystem.Create(std::make_shared<PosixFileSystem>(MediaLibrary::Get().GetFolder()));
			GTaskManager.Create();
			EXPECT_EQ(GTaskManager.Get()->Setup(Clock.Settings()), 0u);
			GTaskManager.Get()->SetInline(true);
			GMediaCache.Create();
			GReportQueue.Create();
			SeedSoundObjectRandom(1);
		}
		~OfflineRig()
		{
			Scene.reset();
			Source.reset();
			GReportQueue.Destroy();
			GMediaCache.Destroy();
			GTaskManager.Destroy();
			GFileSystem.Destroy();
		}

		// Loads the master bus and makes the scene and its emitter.
		void Open(const std::vector<std::string>& MoreBuses = {})
		{
			std::vector<std::string> Buses = {BusItem("master_lane", KeyText::Bus, "Master Bus", "none")};
			Buses.insert(Buses.end(), MoreBuses.begin(), MoreBuses.end());
			TestBank("buses").List(KeyText::BusList, Buses).Load();
			Scene = Rig.MakeScene();
			ASSERT_TRUE(Scene);
			Source = CreateEmitterOfKind(1, 7, nullptr, nullptr);
			ASSERT_EQ(Scene->AddEmitter(Source), 0u);
			Presets = std::make_shared<AttenuationPresetTable>();
			Scene->SetPresetTable(Presets);
		}

		void Play(const SoundObjectPtr& Object)
		{
			Source->AddPlayingObject(Object);
			Source->RegisterInstance(Object);
		}

		void SetDistance(float Metres)
		{
			PropertyValue Value;
			Value.MakeFloat(Metres);
			Source->SetParameterValue(Key::DistanceParameter, Value);
		}

		// N updates; the device's frames of each.
		std::vector<std::vector<std::vector<float>>> Render(int Updates)
		{
			std::vector<std::vector<std::vector<float>>> Out;
			for (int Index = 0; Index < Updates; ++Index)
			{
				Presets->Update();
				Out.push_back(Rig.Pass(*Scene));
			}
			return Out;
		}

		SceneRig Rig;
		ManualClock Clock;
		SoundScenePtr Scene;
		EmitterPtr Source;
		std::shared_ptr<AttenuationPresetTable> Presets;
	};
} // namespace aumbra::test
