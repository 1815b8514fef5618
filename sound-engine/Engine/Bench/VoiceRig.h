/*
 * Brings up the engine's global services, writes a short recording to a temporary folder, builds a
 * bank around it as JSON text and steps a scene of looping voices block by block. The constructor
 * works in stages, LoadBank, Predecode and MakeScene, and skips the rest once one has failed, so
 * callers must check IsReady before Step. Step updates and renders the scene into BlockSink, whose
 * Last is the block returned. As the services are process-wide, the destructor first releases the
 * scene objects and then takes the services down in the reverse order of their creation.
 */
#pragma once

// The voice rig of the mixer's benchmark and allocation test: N positioned voices of one mono 22050 Hz media,
// pre-decoded into the media cache, each at its own pitch ratio between 0.9 and 1.1 (so every voice resamples),
// with an attenuation preset whose spread and volume curves place it, mixed into a stereo master bus at 44100 Hz
// in blocks of one 16 ms update. The rig writes its media itself and needs no test framework. Given reverb
// settings (the members of a multi-effect's settings map), every voice also sends into a reverb lane that runs
// the multi-effect and mixes into the master.

#include "AudioBuffer.h"
#include "BankKeys.h"
#include "FileSystem.h"
#include "Globals.h"
#include "Listener.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "ReportQueue.h"
#include "SoundBank.h"
#include "TaskManager.h"
#include "dsp/Reverb.h"
#include "media/MediaCache.h"
#include "mixer/AttenuationPreset.h"
#include "objects/SoundObjectFactory.h"
#include "platform/OutputDriver.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace aumbra::bench
{
	inline constexpr uint32_t VoiceMediaRate = 22050;
	inline constexpr uint32_t VoiceMediaFrames = VoiceMediaRate * 2;
	inline constexpr uint32_t MixRate = 44100;
	// One update of 16 ms, as the engine computes it.
	inline constexpr uint32_t BlockFrames = uint32_t((16.0 / 1000.0 + 0.002) * MixRate);

	// The pitch ratio of voice Index of Count, spread evenly over Low to High (0.9 to 1.1 by default; one voice
	// sits a quarter of the way).
	inline float VoicePitchRatio(int Index, int Count, float Low = 0.9f, float High = 1.1f)
	{
		// With one voice the divisor Count - 1 would be 0, so that case is answered apart: 0.9 +
		// 0.25 x 0.2 = 0.95. Five voices get 0.9, 0.95, 1.0, 1.05 and 1.1.
		return Count <= 1 ? Low + 0.25f * (High - Low) : Low + (High - Low) * float(Index) / float(Count - 1);
	}

	// The media's samples: two detuned sines, so no two blocks are alike.
	inline float VoiceSample(uint32_t Frame)
	{
		const double T = double(Frame) / VoiceMediaRate;
		// The amplitudes add up to 0.5, so the 16-bit samples cannot clip. In the two seconds of
		// media both sines complete whole cycles, 440 and 662, so a looping voice has no jump at
		// the seam.
		return float(0.3 * std::sin(2.0 * 3.14159265358979 * 220.0 * T) + 0.2 * std::sin(2.0 * 3.14159265358979 * 331.0 * T));
	}

	// Takes the block the master bus hands the driver and keeps only the last one.
	class BlockSink : public OutputDriver
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<BlockSink>; }
		Result PollOutput() override { return 0; }
		Result EndRenderPass() override { return 0; }
		Result SubmitBuffer(const AudioBufferPtr& Block) override
		{
			Last = Block;
			return 0;
		}
		AudioBufferPtr Last;
	};

	class VoiceRig
	{
	public:
		// With bPlainTwin, a second scene on the same engine holds the same voices without sends, so that both can
		// be timed in turn within one run.
		explicit VoiceRig(int Voices, float Low = 0.9f, float High = 1.1f, std::string ReverbSettings = {},
		                  int32_t Layout = LayoutStereo, bool bPlainTwin = false)
		    : LowRatio(Low), HighRatio(High), Reverb(std::move(ReverbSettings)), SpeakerLayout(Layout),
		      bTwin(bPlainTwin)
		{
			// mkdtemp writes the folder's name over the X's, so this must be a writable array.
			char Pattern[] = "/tmp/aumbra-voices-XXXXXX";
			const char* Made = ::mkdtemp(Pattern);
			Folder = Made ? Made : "";
			bReady = !Folder.empty() && WriteMedia(Folder + "/voice.wav");
			// The services are created even when the folder or the media failed, because the
			// destructor destroys them all without asking how far the constructor came.
			GLogSink.Create();
			GNameTable.Create();
			GObjectDatabase.Create();
			GAudioBufferPool.Create();
			SetPlatformId(DefaultPlatformKey);
			SetMixingRate(MixRate);
			// (0.016 + 0.002) x 44100 = 793.8, cut to 793 frames.
			SetFramesPerUpdate(BlockFrames);
			GFileSystem.Create(std::make_shared<PosixFileSystem>(Folder));
			GTaskManager.Create();
			TaskManagerSettings Settings;
			Settings.SleepMicroseconds = [](uint32_t) {};
			GTaskManager.Get()->Setup(Settings);
			GTaskManager.Get()->SetInline(true);
			GMediaCache.Create();
			GReportQueue.Create();
			// The fixed seeds repeat the same random sequence in every run, so that timings can be
			// compared.
			SeedSoundObjectRandom(1);
			SeedReflectionRandom(1);
			// Voices is the constructor's int here and hides the vector member of that name. Each
			// stage needs the one before it: Predecode looks the media up in the loaded bank, and
			// the voices play what it decoded.
			bReady = bReady && LoadBank(Voices) && Predecode() && MakeScene(Voices);
		}
		~VoiceRig()
		{
			Voices.clear();
			PlainVoices.clear();
			PlainScene.reset();
			Scene.reset();
			// The sink goes before the buffer pool because Last may still hold one of its blocks.
			Sink.reset();
			Presets.reset();
			GReportQueue.Destroy();
			GMediaCache.Destroy();
			GTaskManager.Destroy();
			GFileSystem.Destroy();
			GAudioBufferPool.Destroy();
			GObjectDatabase.Destroy();
			GNameTable.Destroy();
			GLogSink.Destroy();
			// The overload with an error code reports a failed removal without throwing, which
			// would end the program from a destructor.
			std::error_code Ignored;
			std::filesystem::remove_all(Folder, Ignored);
		}

		bool IsReady() const { return bReady; }

		// One update and render of the scene; the master bus's block (none when nothing was rendered).
		const AudioBufferPtr& Step() { return StepScene(*Scene); }
		// The same for the plain twin (only with it).
		const AudioBufferPtr& StepPlain() { return StepScene(*PlainScene); }
		// Also false when setup failed before the second scene was made. StepPlain dereferences
		// PlainScene without a check, so this has to be true first.
		bool HasPlainTwin() const { return PlainScene != nullptr; }

		const std::vector<SoundObjectPtr>& GetVoices() const { return Voices; }
		const SoundScenePtr& GetScene() const { return Scene; }

	private:
		const AudioBufferPtr& StepScene(SoundScene& Stepped)
		{
			Presets->Update();
			Stepped.Update();
			Stepped.Render(*Sink);
			Stepped.FinishBusPass();
			// A reference to the sink's member, not a copy: both scenes submit to the same sink,
			// so the next Step or StepPlain replaces the block behind it. To compare two blocks,
			// copy the pointer first.
			return Sink->Last;
		}
		static bool WriteMedia(const std::string& Path)
		{
			std::ofstream Out(Path, std::ios::binary);
			// Writes the bytes as they lie in memory, which matches the little-endian fields of a
			// WAV file only on a little-endian host.
			const auto U32 = [&](uint32_t V) { Out.write(reinterpret_cast<const char*>(&V), 4); };
			const auto U16 = [&](uint16_t V) { Out.write(reinterpret_cast<const char*>(&V), 2); };
			Out.write("RIFF", 4);
			// The RIFF size counts what follows it: 36 header bytes plus 88200 bytes of samples,
			// 88236 in all.
			U32(36 + VoiceMediaFrames * 2);
			Out.write("WAVEfmt ", 8);
			U32(16);
			U16(1);
			U16(1);
			U32(VoiceMediaRate);
			U32(VoiceMediaRate * 2);
			U16(2);
			U16(16);
			Out.write("data", 4);
			U32(VoiceMediaFrames * 2);
			for (uint32_t Frame = 0; Frame < VoiceMediaFrames; ++Frame)
			{
				U16(uint16_t(int16_t(std::lround(VoiceSample(Frame) * 32767.0f))));
			}
			return bool(Out);
		}

		// Adds the quotes but escapes nothing, so the text must hold no quotes or backslashes.
		static std::string Q(const std::string& Text) { return std::string("\"") + Text + "\""; }
		// Value goes in as raw JSON: strings need Q first, while numbers, lists and maps are
		// passed as they are.
		static std::string M(const char* Key, const std::string& Value) { return Q(Key) + ": " + Value; }

		bool LoadBank(int Count)
		{
			// Two points at the same level keep the spread at 30 over the whole curve.
			const std::string Flat = [](double Level)
			{
				char Points[256];
				std::snprintf(Points, sizeof(Points), "[{\"%s\": 0, \"%s\": %g, \"%s\": \"%s\"}, {\"%s\": 1, \"%s\": %g, \"%s\": \"%s\"}]",
				              KeyText::PointX, KeyText::PointY, Level, KeyText::Type, KeyText::ShapeLinear, KeyText::PointX,
				              KeyText::PointY, Level, KeyText::Type, KeyText::ShapeLinear);
				return std::string(Points);
			}(30.0);
			const std::string Falling = std::string("[{") + M(KeyText::PointX, "0") + ", " + M(KeyText::PointY, "1") + ", " +
			                            M(KeyText::Type, Q(KeyText::ShapeLinear)) + "}, {" + M(KeyText::PointX, "1") + ", " +
			                            M(KeyText::PointY, "0") + ", " + M(KeyText::Type, Q(KeyText::ShapeLinear)) + "}]";
			const auto Curve = [&](const char* Property, const std::string& Points)
			{ return std::string("{") + M(KeyText::Settings, std::string("{") + M(KeyText::Property, Q(Property)) + ", " + M(KeyText::Points, Points) + "}") + "}"; };
			// Carries its own trailing comma, as it is put in front of the pitch member; without
			// reverb it is empty and the JSON stays valid. ReverbBus and Effects bring a leading
			// comma for the same reason.
			const std::string SendMember =
			    Reverb.empty() ? std::string()
			                   : M(KeyText::SendMap, std::string("{") + M(KeyText::Send, "-6") + ", " + M(KeyText::SwitchList, "[]") +
			                                             ", " + M(KeyText::ReportCases, std::string("[{") +
			                                                                   M(KeyText::Settings, std::string("{") + M(KeyText::Bus, Q("reverb_lane")) + "}") +
			                                                                   "}]") +
			                                             "}") +
			                         ", ";
			const std::string ReverbBus =
			    Reverb.empty() ? std::string()
			                   : std::string(", {") + M(KeyText::Id, Q("reverb_lane")) + ", " + M(KeyText::Type, Q(KeyText::Bus)) + ", " +
			                         M(KeyText::Label, Q("Reverb")) + ", " + M(KeyText::Parent, Q("master_lane")) + ", " +
			                         M(KeyText::Settings, std::string("{") + M(KeyText::EffectList, std::string("[{") + M(KeyText::Id, Q("voice_reverb")) + "}]") + "}") +
			                         "}";
			const std::string Effects =
			    Reverb.empty() ? std::string()
			                   : std::string(", ") + M(KeyText::EffectList, std::string("[{") + M(KeyText::Id, Q("voice_reverb")) + ", " +
			                                                                M(KeyText::Type, Q(KeyText::ReverbEffectType)) + ", " +
			                                                                M(KeyText::Settings, Reverb) + "}]");
			std::string Sounds;
			for (int Index = 0; Index < (bTwin ? 2 * Count : Count); ++Index)
			{
				// With the twin, the second half of the indices makes the plain sounds. For Count
				// 4, index 5 is plain1 with the pitch ratio of voice1, so both scenes resample
				// alike.
				const bool bPlain = Index >= Count;
				// Turns the ratio into cents, 1200 to the octave: 1.1 is about 165 and 0.9 about
				// -182.
				const double Cents = 1200.0 * std::log2(double(VoicePitchRatio(Index % Count, Count, LowRatio, HighRatio)));
				const std::string Name = (bPlain ? "plain" : "voice") + std::to_string(Index % Count);
				Sounds += std::string(Index ? ", " : "") + std::string("{") + M(KeyText::Id, Q(Name)) + ", " +
				          M(KeyText::Type, Q(KeyText::TypeSound)) + ", " +
				          M(KeyText::Source, std::string("{") + M(KeyText::Id, Q("voice_media")) + "}") + ", " +
				          M(KeyText::Settings, std::string("{") + M(KeyText::Bus, Q("master_lane")) + ", " +
				                                   M(KeyText::AttenuationId, Q("around")) + ", " +
				                                   M(KeyText::LoopCount, "-1") + ", " + (bPlain ? std::string() : SendMember) +
				                                   M(KeyText::PropertyPitch, std::to_string(Cents)) + "}") +
				          "}";
			}
			// The bank is an array of two objects, first its id and priority, then the lists. The
			// names in it are used again elsewhere: "voice.wav" in the constructor, "voice_media"
			// in Predecode and the voice and plain prefixes in MakeScene, so they must change
			// together.
			const std::string Text =
			    std::string("[{") + M(KeyText::BankId, Q("voices")) + ", " + M(KeyText::BankPriority, "1") + "}, {" +
			    M(KeyText::BusList, std::string("[{") + M(KeyText::Id, Q("master_lane")) + ", " + M(KeyText::Type, Q(KeyText::Bus)) + ", " +
			                            M(KeyText::Label, Q("Master Bus")) + ", " + M(KeyText::Parent, Q("none")) + ", " +
			                            M(KeyText::Settings, "{}") + "}" + ReverbBus + "]") + Effects +
			    ", " +
			    M(KeyText::AttenuationPresetList,
			      std::string("[{") + M(KeyText::Id, Q("around")) + ", " +
			          M(KeyText::Settings, std::string("{") + M(KeyText::MaxDistance, "100") + ", " +
			                                   M(KeyText::Modifiers, std::string("[") + Curve(KeyText::PropertySpread, Flat) + ", " +
			                                                             Curve(KeyText::PropertyGain, Falling) + "]") +
			                                   "}") +
			          "}]") +
			    ", " +
			    M(KeyText::MediaList,
			      std::string("[{") + M(KeyText::Id, Q("voice_media")) + ", " + M(KeyText::Type, Q(KeyText::TypeFile)) + ", " +
			          M(KeyText::Param, std::string("{") + M(KeyText::Path, Q("voice.wav")) + ", " + M(KeyText::Codec, Q(KeyText::CodecPcmWave)) +
			                                ", " +
			                                M(KeyText::Param, std::string("{") + M(KeyText::Channels, "1") + ", " +
			                                                      M(KeyText::SamplingRate, std::to_string(VoiceMediaRate)) + ", " +
			                                                      M(KeyText::TotalSamples, std::to_string(VoiceMediaFrames)) +
			                                                      ", " + M(KeyText::SampleBits, "16") + "}") +
			                                "}") +
			          "}]") +
			    ", " + M(KeyText::SoundObjectList, std::string("[") + Sounds + "]") + "}]";
			auto Loaded = MakeEngineObject<SoundBank>();
			bool bBuses = false;
			return Loaded->LoadFromMemory(Text.data(), Text.size()) == 0 && GObjectDatabase.Get()->AddBank(Loaded, bBuses) == 0;
		}

		static bool Predecode()
		{
			const ObjectDescription* Media = GObjectDatabase.Get()->FindMediaDescription(HashName("voice_media"));
			if (!Media || GMediaCache.Get()->LoadForBank(*Media, {Key::BankKindPredecode, 0.5f}) != 0)
			{
				return false;
			}
			// Decoding is advanced by Tick until nothing is pending; the limit of 1000 ticks ends
			// the wait when a decode never finishes.
			for (int Tick = 0; Tick < 1000 && GMediaCache.Get()->GetPendingDecodeCount(); ++Tick)
			{
				GMediaCache.Get()->Tick();
			}
			bool bDecoded = false;
			// Find fills bDecoded before the right side of && reads it, so media that is cached
			// but not decoded counts as a failure.
			return GMediaCache.Get()->Find(HashName("voice_media"), bDecoded) && bDecoded;
		}

		bool MakeScene(int Count)
		{
			Format = std::make_shared<OutputFormat>();
			Format->Configure(SpeakerLayout, SpeakerLayout == LayoutSurround51 ? 2 : 1);
			Scene = SoundScene::Create(1, 1000, Format);
			Sink = MakeEngineObject<BlockSink>();
			Presets = std::make_shared<AttenuationPresetTable>();
			if (!Scene)
			{
				return false;
			}
			Scene->SetPresetTable(Presets);
			Presets->Update();
			Scene->AddListener(Listener::Create(5));
			if (!AddVoices(*Scene, Count, "voice", 10, Voices))
			{
				return false;
			}
			if (!bTwin)
			{
				return true;
			}
			// The twin shares Format and Presets but has ids of its own, emitters included: with 4
			// voices, 10 to 13 belong to the first scene and 14 to 17 to the twin.
			PlainScene = SoundScene::Create(3, 3000, Format);
			if (!PlainScene)
			{
				return false;
			}
			PlainScene->SetPresetTable(Presets);
			PlainScene->AddListener(Listener::Create(6));
			return AddVoices(*PlainScene, Count, "plain", 10 + uint64_t(Count), PlainVoices);
		}
		static bool AddVoices(SoundScene& Into, int Count, const std::string& Prefix, uint64_t FirstEmitter,
		                      std::vector<SoundObjectPtr>& Made)
		{
			for (int Index = 0; Index < Count; ++Index)
			{
				EmitterPtr Place = CreateEmitterOfKind(1, FirstEmitter + uint64_t(Index), nullptr, nullptr);
				const float Angle = 6.2831853f * float(Index) / float(std::max(Count, 1));
				// A ring of radius 20 about the origin in the X-Z plane: four voices stand at (20,
				// 0, 0), (0, 0, 20), (-20, 0, 0) and (0, 0, -20).
				Place->SetPosition(20.0f * std::cos(Angle), 0.0f, 20.0f * std::sin(Angle));
				SoundObjectCreationContext Context;
				Context.TopLevel = 1;
				SoundObjectPtr Voice = CreateSoundObject(HashName(Prefix + std::to_string(Index)), Context);
				if (!Place || !Voice || Into.AddEmitter(Place) != 0)
				{
					return false;
				}
				Place->AddPlayingObject(Voice);
				Place->RegisterInstance(Voice);
				Made.push_back(Voice);
			}
			return true;
		}

		float LowRatio;
		float HighRatio;
		// JSON text of the settings map, pasted into the bank as it stands; empty means no reverb
		// lane, no sends and no effect list.
		std::string Reverb;
		int32_t SpeakerLayout;
		bool bTwin = false;
		std::string Folder;
		bool bReady = false;
		std::shared_ptr<OutputFormat> Format;
		SoundScenePtr Scene;
		std::shared_ptr<BlockSink> Sink;
		std::shared_ptr<AttenuationPresetTable> Presets;
		// Filled in index order, so an entry's position is also its index in VoicePitchRatio.
		// After a failed setup it may hold fewer voices than asked for.
		std::vector<SoundObjectPtr> Voices;
		SoundScenePtr PlainScene;
		std::vector<SoundObjectPtr> PlainVoices;
	};
} // namespace aumbra::bench
