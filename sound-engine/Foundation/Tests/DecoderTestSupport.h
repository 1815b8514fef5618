#pragma once

// Media made by real tools (sox, oggenc, mpcenc) in a scratch folder, their own decodings as references, and an
// engine set-up whose task manager the test drives by hand.

#include "AudioBuffer.h"
#include "DataTestSupport.h"
#include "Decoder.h"
#include "MediaProbe.h"
#include "PropertyValue.h"
#include "SoundFile.h"
#include "Stream.h"
#include "TaskManager.h"
#include "TaskTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace aumbra::test
{
	inline std::string ReadWholeFile(const std::string& Path)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Bytes;
		Bytes << In.rdbuf();
		return Bytes.str();
	}

	// Media files made on first use, once per test process, in a folder that goes with the process.
	class MediaLibrary
	{
	public:
		static MediaLibrary& Get()
		{
			static MediaLibrary Library;
			return Library;
		}

		const std::string& GetFolder() const { return Folder.Get(); }
		std::string PathOf(const std::string& Name) const { return GetFolder() + "/" + Name; }

		// Runs the command (with {out} standing for the file's path and {dir} for the folder) unless the file
		// exists; fails the test when the tool fails.
		std::string Make(const std::string& Name, const std::string& Command)
		{
			const std::string Path = PathOf(Name);
			if (!Made.count(Name))
			{
				std::string Expanded = Command;
				for (const auto& [Token, Value] : {std::pair<std::string, std::string>{"{out}", Path},
				                                   std::pair<std::string, std::string>{"{dir}", GetFolder()}})
				{
					for (size_t At = Expanded.find(Token); At != std::string::npos; At = Expanded.find(Token))
					{
						Expanded.replace(At, Token.size(), Value);
					}
				}
				const int Status = std::system((Expanded + " >/dev/null 2>&1").c_str());
				EXPECT_EQ(Status, 0) << Expanded;
				Made[Name] = true;
			}
			return Name;
		}

		// Writes bytes made by the test itself.
		std::string Write(const std::string& Name, const std::string& Bytes)
		{
			Folder.Write(Name, Bytes);
			Made[Name] = true;
			return Name;
		}

		std::string Read(const std::string& Name) const { return ReadWholeFile(PathOf(Name)); }

	private:
		ScratchFolder Folder;
		std::map<std::string, bool> Made;
	};

	// Interleaved samples and their channel count.
	struct Samples
	{
		uint32_t Channels = 0;
		std::vector<float> Interleaved;
		size_t Frames() const { return Channels ? Interleaved.size() / Channels : 0; }
		float At(size_t Frame, uint32_t Channel) const { return Interleaved[Frame * Channels + Channel]; }
	};

	inline Samples ReadFloatSamples(const std::string& Bytes, uint32_t Channels)
	{
		Samples Out;
		Out.Channels = Channels;
		Out.Interleaved.resize(Bytes.size() / 4);
		std::memcpy(Out.Interleaved.data(), Bytes.data(), Out.Interleaved.size() * 4);
		return Out;
	}

	inline Samples ReadS16Samples(const std::string& Bytes, uint32_t Channels)
	{
		Samples Out;
		Out.Channels = Channels;
		Out.Interleaved.resize(Bytes.size() / 2);
		for (size_t Index = 0; Index < Out.Interleaved.size(); ++Index)
		{
			int16_t Value;
			std::memcpy(&Value, Bytes.data() + Index * 2, 2);
			Out.Interleaved[Index] = static_cast<float>(Value) / 32768.0f;
		}
		return Out;
	}

	// The engine parts a decoder needs; the task manager is set up but not started, so RunTasks runs the tasks.
	class DecoderScope
	{
	public:
		DecoderScope()
		    : Globals(MediaLibrary::Get().GetFolder())
		{
			GAudioBufferPool.Create();
			GTaskManager.Create();
			EXPECT_EQ(GTaskManager.Get()->Setup(Clock.Settings()), 0u);
		}
		~DecoderScope()
		{
			GTaskManager.Destroy();
			GAudioBufferPool.Destroy();
		}

		// Runs every task the decoders submitted, as the task thread would.
		void RunTasks()
		{
			while (RunNext(*GTaskManager.Get()) != "none")
			{
			}
		}

		EngineGlobalsScope Globals;
		ManualClock Clock;
	};

	inline PropertyValue MediaSettings(uint32_t Codec, uint32_t Channels, uint32_t Rate, uint32_t Length, int32_t Bits)
	{
		return MakeMediaSettings(MediaFacts{false, Codec, Channels, Rate, Length, Bits});
	}

	inline std::shared_ptr<SoundFile> OpenSoundFile(const std::string& Name)
	{
		auto Stream = FileStream::Create(Name.c_str(), 0);
		return CreateSoundFileForPath(Stream, Stream->GetPathId());
	}

	inline StreamDecoderPtr OpenDecoder(const PropertyValue& Settings, const DecoderParams& Params,
	                                    const std::string& Name)
	{
		StreamDecoderPtr Decoder = CreateDecoder(Settings, Params);
		if (Decoder)
		{
			Decoder->SetSource(OpenSoundFile(Name));
		}
		return Decoder;
	}

	// What a reader got out of a decoder: the unread part of every block, and how the read ended.
	struct Decoded
	{
		Samples Audio;
		Result LastResult = 0;
		int32_t FinalState = 0;
		size_t Blocks = 0;
	};

	// Reads blocks with refill until the end flag, running the tasks whenever a block is not ready.
	inline Decoded DecodeAll(StreamDecoder& Decoder, DecoderScope& Scope, size_t MaxFrames = 50'000'000)
	{
		Decoded Out;
		Out.Audio.Channels = Decoder.GetChannelCount();
		if (Decoder.GetState() == StreamDecoder::StateInitialised)
		{
			Out.LastResult = Decoder.Start();
		}
		while (Out.LastResult == 0 && Out.Audio.Frames() < MaxFrames)
		{
			AudioBufferPtr Block;
			uint32_t Flags = 0;
			const Result Read = Decoder.Read(Block, Flags, true);
			if (Read == DecoderResults::NotReady && !(Flags & StreamDecoder::FlagEndOfData))
			{
				Scope.RunTasks();
				if (Decoder.IsWaitingForData())
				{
					Out.LastResult = Read;
					break;
				}
				continue;
			}
			if (Block)
			{
				++Out.Blocks;
				Out.Audio.Channels = Block->GetChannelCount();
				for (uint32_t Frame = static_cast<uint32_t>(Block->GetReadPosition()); Frame < Block->GetFrameCount();
				     ++Frame)
				{
					for (uint32_t Channel = 0; Channel < Block->GetChannelCount(); ++Channel)
					{
						Out.Audio.Interleaved.push_back(Block->GetChannelData(Channel)[Frame]);
					}
				}
			}
			Out.LastResult = Read;
			if (Flags & StreamDecoder::FlagEndOfData)
			{
				break;
			}
		}
		Out.FinalState = Decoder.GetState();
		return Out;
	}

	// The largest difference between two runs of samples, over the frames of Expected from ExpectedFirst.
	inline float MaxDifference(const Samples& Got, size_t GotFirst, const Samples& Expected, size_t ExpectedFirst,
	                           size_t Frames)
	{
		float Worst = 0.0f;
		for (size_t Frame = 0; Frame < Frames; ++Frame)
		{
			for (uint32_t Channel = 0; Channel < Expected.Channels; ++Channel)
			{
				const float A = Got.At(GotFirst + Frame, Channel);
				const float B = Expected.At(ExpectedFirst + Frame, Channel);
				Worst = std::max(Worst, std::abs(A - B));
			}
		}
		return Worst;
	}
} // namespace aumbra::test
