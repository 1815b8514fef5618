#pragma once

// Media fixtures for the engine layer: media descriptions in bank text over files that sox makes, an engine with
// a media cache whose decode tasks run when they are submitted, and reading a sample source to its end.

#include "DecoderTestSupport.h"
#include "EngineTestSupport.h"
#include "ObjectDatabase.h"
#include "media/MediaCache.h"
#include "media/SampleSource.h"

#include <string>
#include <vector>

namespace aumbra::test
{
	// A media description of a file: id (also its label), path, codec and stream format.
	inline std::string FileMedia(const std::string& Id, const std::string& Path, uint32_t Channels, uint32_t Rate,
	                             uint32_t Frames, int Bits = 16, const char* Codec = KeyText::CodecPcmWave)
	{
		const std::string Format = Obj({{KeyText::Channels, Num(Channels)}, {KeyText::SamplingRate, Num(Rate)},
		                                {KeyText::TotalSamples, Num(Frames)}, {KeyText::SampleBits, Num(Bits)}});
		return Obj({{KeyText::Id, Str(Id)}, {KeyText::Label, Str(Id)}, {KeyText::Type, Str(KeyText::TypeFile)},
		            {KeyText::Param,
		             Obj({{KeyText::Path, Str(Path)}, {KeyText::Codec, Str(Codec)}, {KeyText::Param, Format}})}});
	}

	inline std::string SilenceMedia(const std::string& Id, double Seconds)
	{
		return Obj({{KeyText::Id, Str(Id)}, {KeyText::Type, Str(KeyText::TypeSilence)},
		            {KeyText::Param, Obj({{KeyText::Duration, Num(Seconds)}})}});
	}

	// The engine parts media need, over the media library's folder, with the media cache. Decode tasks run inline.
	class MediaRig
	{
	public:
		MediaRig()
		{
			GObjectDatabase.Create();
			GMediaCache.Create();
			GTaskManager.Get()->SetInline(true);
		}
		~MediaRig()
		{
			GMediaCache.Destroy();
			GObjectDatabase.Destroy();
		}

		const ObjectDescription* Media(const std::string& Id) const
		{
			return GObjectDatabase.Get()->FindMediaDescription(HashName(Id));
		}

		// Starts a predecode of the media and ticks until it is over; the ticks it took.
		int Predecode(const std::string& Id, float Step, Result* OutLoad = nullptr)
		{
			const Result Loaded = GMediaCache.Get()->LoadForBank(*Media(Id), {Key::BankKindPredecode, Step});
			if (OutLoad)
			{
				*OutLoad = Loaded;
			}
			int Ticks = 0;
			while (GMediaCache.Get()->GetPendingDecodeCount() != 0 && Ticks < 10000)
			{
				GMediaCache.Get()->Tick();
				++Ticks;
			}
			return Ticks;
		}

		DecoderScope Scope;
	};

	// Every block a source hands out until it finishes (or a read fails or stalls); the frame counts of the blocks.
	inline Samples ReadToEnd(SampleSource& Source, std::vector<uint32_t>* OutBlocks = nullptr, size_t MaxBlocks = 100000)
	{
		Samples Out;
		Out.Channels = Source.GetChannelCount();
		for (size_t Index = 0; Index < MaxBlocks && Source.GetState() == SampleSource::StatePlaying; ++Index)
		{
			AudioBufferPtr Block;
			if (Source.Read(Block) != 0 || !Block)
			{
				break;
			}
			if (OutBlocks)
			{
				OutBlocks->push_back(Block->GetFrameCount());
			}
			for (uint32_t Frame = 0; Frame < Block->GetFrameCount(); ++Frame)
			{
				for (uint32_t Channel = 0; Channel < Block->GetChannelCount(); ++Channel)
				{
					Out.Interleaved.push_back(Block->GetChannelData(Channel)[Frame]);
				}
			}
		}
		return Out;
	}
} // namespace aumbra::test
