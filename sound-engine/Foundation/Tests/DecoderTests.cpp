/*
 * Checks a streaming decoder by playing WAV ramps in which a sample's value is its own frame
 * number, so a wrong jump, a lost frame or a repeated one shows up as a wrong integer. The decoder
 * plans its work as requests when it is started, tasks run by the DecoderScope fill them, and
 * reads, skips and seeks then consume the result. Most playback checks drain the decoder with
 * DecodeAll, turn the audio back into frame numbers with FrameIndexes and compare them with ranges
 * built by Segments. The remaining tests cover the checks and sizes worked out by Init, which need
 * no audio, and the conversion of raw samples to float.
 */
#include "Decoder.h"
#include "DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aumbra
{
	using namespace test;

	namespace
	{
		// A 16-bit WAV made by sox whose sample at frame i is i (and -i on a second channel), so every decoded
		// sample names the media frame it came from.
		std::string RampWav(uint32_t Rate, uint32_t Frames, uint32_t Channels = 1)
		{
			// The name carries the rate, length and channel count, so ramps of different shapes
			// get different files in the shared library.
			const std::string Name =
			    "ramp-" + std::to_string(Rate) + "-" + std::to_string(Frames) + "-" + std::to_string(Channels) + ".wav";
			std::string Raw;
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				for (uint32_t Channel = 0; Channel < Channels; ++Channel)
				{
					// The ramp has to fit in 16 bits: beyond frame 32767 the cast would wrap and
					// two frames could carry the same value. The longest ramp used here has 32700
					// frames.
					const int16_t Value = static_cast<int16_t>(Channel == 0 ? Frame : -int32_t(Frame));
					Raw.append(reinterpret_cast<const char*>(&Value), 2);
				}
			}
			MediaLibrary& Library = MediaLibrary::Get();
			const std::string RawName = Library.Write(Name + ".raw", Raw);
			return Library.Make(Name, "sox -t s16 -r " + std::to_string(Rate) + " -c " + std::to_string(Channels) +
			                              " " + Library.PathOf(RawName) + " {out}");
		}

		// Undoes the scaling of 16-bit samples to float: frame 2000 decodes to 2000 / 32768, and
		// multiplying by 32768 gives 2000 again. Rounding instead of truncating keeps a tiny float
		// error from shifting the index by one. Only channel 0 is looked at.
		std::vector<int32_t> FrameIndexes(const Samples& Audio)
		{
			std::vector<int32_t> Indexes;
			for (size_t Frame = 0; Frame < Audio.Frames(); ++Frame)
			{
				Indexes.push_back(static_cast<int32_t>(std::lround(Audio.At(Frame, 0) * 32768.0f)));
			}
			return Indexes;
		}

		// Joins half-open ranges in the order given, so {{0, 3}, {1, 4}} becomes 0 1 2 1 2 3. The
		// end of a range is the first frame not played, which matches how the loop ends are
		// written in the cases.
		std::vector<int32_t> Segments(std::initializer_list<std::pair<int32_t, int32_t>> Ranges)
		{
			std::vector<int32_t> Indexes;
			for (const auto& [From, To] : Ranges)
			{
				for (int32_t Frame = From; Frame < To; ++Frame)
				{
					Indexes.push_back(Frame);
				}
			}
			return Indexes;
		}

		// Sets only these three values; loop, start position and immediate mode keep the defaults
		// of DecoderParams until a test changes them.
		DecoderParams Params(uint32_t BlockLength, uint32_t EngineRate, float ReadAhead)
		{
			DecoderParams Made;
			Made.BlockLength = BlockLength;
			Made.EngineRate = EngineRate;
			Made.ReadAheadSeconds = ReadAhead;
			return Made;
		}
	} // namespace

	// With 100 s of read-ahead, 800000 frames at 8000 Hz, every case fits in the window, so Start
	// plans the whole play at once. That lets the test inspect the complete request list before
	// any task has run, and then compare the decoded audio with it.
	TEST(StreamDecoder, UnrollsLoopsFromTheStartFrame)
	{
		struct Case
		{
			const char* Name;
			int64_t LoopStart, LoopEnd;
			int32_t LoopCount;
			uint64_t StartPosition;
			uint32_t StartRate;
			std::vector<int32_t> Expected;
			int32_t ExpectedLoopsScheduled;
		};
		// LoopCount counts passes, so the number of jumps back is one less. For "three passes" the
		// play is 0 to 5000, 1000 to 5000, then 1000 to 8000, with 2 jumps. An end of -1 stands
		// for the end of the media, and a start past the loop's end never enters the loop. A start
		// past the length wraps: 8500 - 8000 = 500.
		const Case Cases[] = {
		    {"plain", -1, -1, 1, 0, 0, Segments({{0, 8000}}), 0},
		    {"three passes", 1000, 5000, 3, 0, 0, Segments({{0, 5000}, {1000, 5000}, {1000, 8000}}), 2},
		    {"one pass ignores the loop", 1000, 5000, 1, 0, 0, Segments({{0, 8000}}), 0},
		    {"start inside the loop", 1000, 5000, 2, 2000, 8000, Segments({{2000, 5000}, {1000, 8000}}), 1},
		    {"start beyond the loop plays once", 1000, 5000, 3, 6000, 8000, Segments({{6000, 8000}}), 0},
		    // 0.25 s at the engine rate of 44100 is frame 2000 of the 8000 Hz media, exactly.
		    {"start at another rate", -1, -1, 1, 11025, 44100, Segments({{2000, 8000}}), 0},
		    {"start wraps at the length", -1, -1, 1, 8500, 8000, Segments({{500, 8000}}), 0},
		    {"loop to the end", 3000, -1, 2, 0, 0, Segments({{0, 8000}, {3000, 8000}}), 1},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			DecoderScope Scope;
			DecoderParams P = Params(1024, 8000, 100.0f);
			P.LoopStart = Each.LoopStart;
			P.LoopEnd = Each.LoopEnd;
			P.LoopCount = Each.LoopCount;
			P.StartPosition = Each.StartPosition;
			P.StartRate = Each.StartRate;
			StreamDecoderPtr Decoder =
			    OpenDecoder(MediaSettings(CodecName::PcmWav, 1, 8000, 8000, 16), P, RampWav(8000, 8000));
			ASSERT_TRUE(Decoder);
			ASSERT_EQ(Decoder->Start(), 0u);
			// Every task that starts a pass over the loop region seeks to the loop start; only the first seeks
			// elsewhere.
			const std::vector<DecodeRequest> Requests = Decoder->GetPendingRequests();
			ASSERT_FALSE(Requests.empty());
			EXPECT_TRUE(Requests.front().bSeek);
			size_t Seeks = 0;
			for (const DecodeRequest& Request : Requests)
			{
				EXPECT_LE(Request.Frames, 1024u);
				// The first request is told apart by its address, not its target, because it seeks
				// to the start position, which may differ from the loop start. It must not count
				// as a jump back.
				if (Request.bSeek && &Request != &Requests.front())
				{
					EXPECT_EQ(Request.SeekTarget, Each.LoopStart);
					++Seeks;
				}
			}
			EXPECT_EQ(Seeks, size_t(Each.ExpectedLoopsScheduled));
			EXPECT_EQ(Decoder->GetLoopsScheduled(), Each.ExpectedLoopsScheduled);
			EXPECT_TRUE(Requests.back().bEnd);

			const Decoded Got = DecodeAll(*Decoder, Scope);
			EXPECT_EQ(Got.LastResult, 0u);
			EXPECT_EQ(Got.FinalState, StreamDecoder::StateDelivered);
			EXPECT_EQ(FrameIndexes(Got.Audio), Each.Expected);
		}
	}

	// The window of 0.5 s holds 4000 frames, two loop regions of 2000, so an endless loop can only
	// be planned piece by piece as the reader frees room. The block length of 700 does not divide
	// the region, which makes passes end inside blocks.
	TEST(StreamDecoder, EndlessLoopRunsUntilExitLoop)
	{
		DecoderScope Scope;
		DecoderParams P = Params(700, 8000, 0.5f);
		P.LoopStart = 1000;
		P.LoopEnd = 3000;
		P.LoopCount = -1;
		StreamDecoderPtr Decoder =
		    OpenDecoder(MediaSettings(CodecName::PcmWav, 1, 8000, 8000, 16), P, RampWav(8000, 8000));
		ASSERT_TRUE(Decoder);
		// An endless play has no total, which is reported as -1.
		EXPECT_EQ(Decoder->GetTotalFrames(), -1);
		// Twenty passes in, looping still goes on for as long as the reader consumes.
		const Decoded Looping = DecodeAll(*Decoder, Scope, 3000 + 20 * 2000);
		EXPECT_EQ(Decoder->GetState(), StreamDecoder::StateRunning);
		std::vector<int32_t> Expected = Segments({{0, 3000}});
		for (int Pass = 0; Pass < 20; ++Pass)
		{
			const std::vector<int32_t> One = Segments({{1000, 3000}});
			Expected.insert(Expected.end(), One.begin(), One.end());
		}
		std::vector<int32_t> Indexes = FrameIndexes(Looping.Audio);
		// Reading stops at block granularity and may return more than was asked for, so only the
		// first 43000 frames are compared. The surplus stays in Indexes and is checked with the
		// rest below.
		ASSERT_GE(Indexes.size(), Expected.size());
		EXPECT_EQ(std::vector<int32_t>(Indexes.begin(), Indexes.begin() + Expected.size()), Expected);

		// Ending the loop lets the passes already scheduled play, then runs on to the media's end.
		const uint64_t Consumed = Decoder->GetConsumedPosition();
		EXPECT_EQ(Decoder->ExitLoop(), DecoderResults::LoopPassesScheduled);
		const Decoded Rest = DecodeAll(*Decoder, Scope);
		EXPECT_EQ(Rest.FinalState, StreamDecoder::StateDelivered);
		const std::vector<int32_t> RestIndexes = FrameIndexes(Rest.Audio);
		Indexes.insert(Indexes.end(), RestIndexes.begin(), RestIndexes.end());
		// Read after the play has ended, when the count is final. Each jump back except the last
		// plays 1000 to 3000, and the last one runs through to 8000. With 2 jumps the play would
		// be 0 to 3000, 1000 to 3000, 1000 to 8000.
		const int32_t Passes = Decoder->GetLoopsScheduled();
		std::vector<int32_t> Full = Segments({{0, 3000}});
		for (int Pass = 0; Pass < Passes - 1; ++Pass)
		{
			const std::vector<int32_t> One = Segments({{1000, 3000}});
			Full.insert(Full.end(), One.begin(), One.end());
		}
		const std::vector<int32_t> Tail = Segments({{1000, 8000}});
		Full.insert(Full.end(), Tail.begin(), Tail.end());
		EXPECT_EQ(Indexes, Full);
		EXPECT_GT(Decoder->GetConsumedPosition(), Consumed);
	}

	// Seeking computes position * media rate / position rate exactly: a 22050 Hz medium can seek, and a 48 kHz
	// one lands on the frame asked for.
	TEST(StreamDecoder, SeekLandsOnTheExactFrame)
	{
		struct Case
		{
			uint32_t MediaRate;
			uint64_t Position;
			uint32_t PositionRate;
			uint32_t ExpectedFrame;
		};
		// Fractions are dropped: 30001 * 22050 / 44100 is 15000.5 and lands on 15000, and 30001 *
		// 48000 / 44100 is about 32654.1 and lands on 32654. The last row gives its position in
		// whole seconds, 3 s at 8000 Hz being frame 24000. All targets stay below the ramp's 32700
		// frames.
		const Case Cases[] = {
		    {22050, 30001, 44100, 15000}, {48000, 22050, 44100, 24000}, {48000, 30001, 44100, 32654},
		    {44100, 1234, 44100, 1234},   {8000, 3, 1, 24000},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.MediaRate);
			DecoderScope Scope;
			StreamDecoderPtr Decoder =
			    OpenDecoder(MediaSettings(CodecName::PcmWav, 2, Each.MediaRate, 32700, 16),
			                Params(512, Each.MediaRate, 5.0f), RampWav(Each.MediaRate, 32700, 2));
			ASSERT_TRUE(Decoder);
			ASSERT_EQ(Decoder->Start(), 0u);
			// Five seconds of read-ahead cover all 32700 frames even at 8000 Hz, so after this the
			// whole medium is decoded and each target lies inside the window.
			Scope.RunTasks();
			uint32_t Flags = 0;
			ASSERT_EQ(Decoder->Seek(Each.Position, Each.PositionRate, Flags), 0u);
			EXPECT_EQ(Decoder->GetConsumedPosition(), Each.ExpectedFrame);
			const Decoded Rest = DecodeAll(*Decoder, Scope);
			const std::vector<int32_t> Indexes = FrameIndexes(Rest.Audio);
			ASSERT_FALSE(Indexes.empty());
			EXPECT_EQ(Indexes.front(), int32_t(Each.ExpectedFrame));
			EXPECT_EQ(Indexes, Segments({{int32_t(Each.ExpectedFrame), 32700}}));
			// The second channel holds the negated ramp, so this fails if the seek lands between
			// the channels of a frame.
			EXPECT_EQ(Rest.Audio.At(0, 1), -Rest.Audio.At(0, 0));
			// What was consumed is out of reach now.
			EXPECT_EQ(Decoder->Seek(0, 44100, Flags), DecoderResults::SeekOutsideWindow);
		}
	}

	// Frames a skip consumed inside a block are not counted again when the block is read: the play ends at the
	// media's last frame, not a skip's worth earlier.
	TEST(StreamDecoder, SkipsWithinBlocksAndReadsTheRest)
	{
		DecoderScope Scope;
		StreamDecoderPtr Decoder = OpenDecoder(MediaSettings(CodecName::PcmWav, 1, 8000, 5000, 16),
		                                       Params(1000, 8000, 0.5f), RampWav(8000, 5000));
		ASSERT_TRUE(Decoder);
		ASSERT_EQ(Decoder->Start(), 0u);
		// Nothing is ready before the tasks run, and trying changes nothing.
		AudioBufferPtr Block;
		uint32_t Flags = 0;
		EXPECT_TRUE(Decoder->IsWaitingForData());
		EXPECT_EQ(Decoder->Read(Block, Flags, true), DecoderResults::NotReady);
		// The window of 0.5 s is 4000 frames, which makes four requests of 1000. The failed read
		// must neither drop one nor add one.
		EXPECT_EQ(Decoder->GetPendingCount(), 4u);
		EXPECT_EQ(Decoder->GetConsumedPosition(), 0u);
		// The requests reach only to frame 4000, so 5000 lies past them.
		EXPECT_EQ(Decoder->Seek(5000, 8000, Flags), DecoderResults::SeekOutsideWindow);
		Scope.RunTasks();
		EXPECT_FALSE(Decoder->IsWaitingForData());

		// The first two skips stay inside the first block of 1000 and stop at 500. The third
		// crosses into the second block and stops at 1700, so the next read starts 700 frames into
		// a block.
		EXPECT_EQ(Decoder->Skip(250, Flags), 0u);
		EXPECT_EQ(Decoder->Skip(250, Flags), 0u);
		EXPECT_EQ(Decoder->Skip(1200, Flags), 0u);
		EXPECT_EQ(Decoder->GetConsumedPosition(), 1700u);
		const Decoded Rest = DecodeAll(*Decoder, Scope);
		EXPECT_EQ(FrameIndexes(Rest.Audio), Segments({{1700, 5000}}));
		EXPECT_EQ(Rest.FinalState, StreamDecoder::StateDelivered);
		EXPECT_EQ(Decoder->GetConsumedPosition(), 5000u);
		EXPECT_FALSE(Decoder->IsWaitingForData());
	}

	TEST(StreamDecoder, InitChecksTheStreamFormat)
	{
		struct Case
		{
			const char* Name;
			StreamFormatValues Values;
			int64_t LoopStart, LoopEnd;
			int32_t LoopCount;
			Result Expected;
		};
		// Sets presence and value of each property separately, since a missing property and one
		// that is present but zero are reported with different codes.
		auto Values = [](bool bChannels, uint32_t Channels, bool bRate, uint32_t Rate, bool bLength, uint32_t Length,
		                 bool bBits, int32_t Bits)
		{
			StreamFormatValues Made;
			Made.bHasChannels = bChannels;
			Made.Channels = Channels;
			Made.bHasSampleRate = bRate;
			Made.SampleRate = Rate;
			Made.bHasLength = bLength;
			Made.Length = Length;
			Made.bHasSampleFormat = bBits;
			Made.SampleFormat = Bits;
			return Made;
		};
		// Each row spoils one aspect of the "fine" row, so the code returned belongs to that
		// aspect. Codes are not unique to a cause: an empty loop shares 0x80050003 with a missing
		// property, and a pass count of 0 shares 0x80050006 with a zero length.
		const Case Cases[] = {
		    {"fine", Values(true, 2, true, 44100, true, 1000, true, 16), -1, -1, 1, 0},
		    {"no channels", Values(false, 0, true, 44100, true, 1000, true, 16), -1, -1, 1, 0x80050003},
		    {"zero channels", Values(true, 0, true, 44100, true, 1000, true, 16), -1, -1, 1, 0x80050004},
		    {"no rate", Values(true, 2, false, 0, true, 1000, true, 16), -1, -1, 1, 0x80050003},
		    {"zero rate", Values(true, 2, true, 0, true, 1000, true, 16), -1, -1, 1, 0x80050005},
		    {"zero length", Values(true, 2, true, 44100, true, 0, true, 16), -1, -1, 1, 0x80050006},
		    {"no sample format", Values(true, 2, true, 44100, true, 1000, false, 0), -1, -1, 1, 0x80050003},
		    {"zero sample format", Values(true, 2, true, 44100, true, 1000, true, 0), -1, -1, 1, 0x80050007},
		    {"empty loop", Values(true, 2, true, 44100, true, 1000, true, 16), 500, 500, 2, 0x80050003},
		    {"no passes", Values(true, 2, true, 44100, true, 1000, true, 16), -1, -1, 0, 0x80050006},
		};
		DecoderScope Scope;
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			// A new decoder for each row keeps the outcome of one Init from influencing the next.
			StreamDecoderPtr Decoder = MakeDecoderForCodec(CodecName::PcmWav);
			DecoderParams P = Params(512, 44100, 0.5f);
			P.LoopStart = Each.LoopStart;
			P.LoopEnd = Each.LoopEnd;
			P.LoopCount = Each.LoopCount;
			EXPECT_EQ(Decoder->Init(Each.Values, P), Each.Expected);
		}

		// CreateDecoder gives nothing for an unknown codec, a missing stream format or a failing Init.
		EXPECT_TRUE(CreateDecoder(MediaSettings(CodecName::Vorbis, 2, 44100, 100, 16), Params(512, 44100, 1.0f)));
		EXPECT_FALSE(CreateDecoder(MediaSettings(HashName("flac"), 2, 44100, 100, 16), Params(512, 44100, 1.0f)));
		EXPECT_FALSE(CreateDecoder(MediaSettings(CodecName::Musepack, 0, 44100, 100, 16), Params(512, 44100, 1.0f)));
		PropertyValue NoFormat = MediaSettings(CodecName::AdpcmWav, 2, 44100, 100, 16);
		NoFormat.GetMap();
		PropertyValue OnlyCodec;
		// Holds a known codec and nothing else, so the failure comes from the missing stream
		// format and not from the codec lookup.
		OnlyCodec.SetChild(MediaKey::Codec, *NoFormat.FindChild(MediaKey::Codec));
		EXPECT_FALSE(CreateDecoder(OnlyCodec, Params(512, 44100, 1.0f)));
		StreamDecoderPtr Closed = MakeDecoderForCodec(CodecName::Musepack);
		// Without any format values, Init reports the same code as for a missing property.
		EXPECT_EQ(Closed->Init(nullptr, Params(512, 44100, 1.0f)), 0x80050003u);
	}

	TEST(StreamDecoder, TaskFramesAndTotals)
	{
		struct Case
		{
			uint32_t MediaRate, EngineRate, BlockLength;
			float ReadAhead;
			bool bImmediate;
			int32_t LoopCount;
			uint32_t ExpectedTaskFrames;
			int64_t ExpectedTotal;
		};
		// At equal rates a task is exactly one block. Otherwise the block is scaled to the media
		// rate and gets a margin: 512 * 22050 / 44100 = 256, plus 2, plus 2. For 48000 Hz the
		// integer division 44100 / 48000 adds 0. Immediate mode takes 32000 * 0.25 = 8000 frames
		// in one task.
		const Case Cases[] = {
		    {44100, 44100, 512, 0.5f, false, 1, 512, 10000},
		    {22050, 44100, 512, 0.5f, false, 1, 260, 10000}, // 256 + 44100 / 22050 + 2
		    {48000, 44100, 793, 0.5f, false, 3, 865, 22000}, // 863 + 0 + 2; two more passes of 6000
		    {32000, 44100, 793, 0.25f, true, -1, 8000, -1},  // immediate: the whole read-ahead
		};
		DecoderScope Scope;
		for (const Case& Each : Cases)
		{
			StreamDecoderPtr Decoder = MakeDecoderForCodec(CodecName::PcmWav);
			DecoderParams P = Params(Each.BlockLength, Each.EngineRate, Each.ReadAhead);
			P.bImmediate = Each.bImmediate;
			P.LoopCount = Each.LoopCount;
			// Set for every row, but it lengthens only those that loop. The loop runs to the end
			// of the media, so one extra pass adds 10000 - 4000 = 6000 frames.
			P.LoopStart = 4000;
			StreamFormatValues Values;
			Values.bHasChannels = Values.bHasSampleRate = Values.bHasLength = Values.bHasSampleFormat = true;
			Values.Channels = 2;
			Values.SampleRate = Each.MediaRate;
			Values.Length = 10000;
			Values.SampleFormat = 16;
			ASSERT_EQ(Decoder->Init(Values, P), 0u);
			EXPECT_EQ(Decoder->GetTaskFrames(), Each.ExpectedTaskFrames) << Each.MediaRate;
			EXPECT_EQ(Decoder->GetTotalFrames(), Each.ExpectedTotal) << Each.MediaRate;
			EXPECT_FLOAT_EQ(Decoder->GetReadAheadSeconds(), Each.ReadAhead);
		}
	}

	TEST(SampleConverter, ConvertsEachWidth)
	{
		struct Case
		{
			int32_t Bits;
			std::vector<uint8_t> Bytes;
			std::vector<float> Expected;
		};
		// Bytes are little-endian. At 16 bits 00 80 is -32768, or -1; at 24 bits 00 00 40 is
		// 0x400000 / 0x800000 = 0.5, and FF FF FF has to be sign-extended to -1. At 8 bits 0xFF is
		// (255 - 128) / 128 = 0.9921875. Data of 32 bits is already float and is not scaled.
		const Case Cases[] = {
		    // RIFF 8-bit samples are unsigned around 128.
		    {8, {0x00, 0x80, 0xFF, 0x7F}, {-1.0f, 0.0f, 0.9921875f, -0.0078125f}},
		    {16, {0x00, 0x80, 0xFF, 0x7F, 0x01, 0x00}, {-1.0f, 32767.0f / 32768.0f, 1.0f / 32768.0f}},
		    {24, {0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x40}, {-1.0f, -1.0f / 8388608.0f, 0.5f}},
		    {32, {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xBF}, {1.0f, -0.5f}},
		};
		for (const Case& Each : Cases)
		{
			// No case expects 7, so an output that was never written is noticed. The exact
			// comparison below works because the divisors are powers of two.
			std::vector<float> Got(Each.Expected.size(), 7.0f);
			ASSERT_EQ(ConvertSamples(Each.Bytes.data(), Got.data(), uint32_t(Got.size()), Each.Bits), 0u);
			EXPECT_EQ(Got, Each.Expected) << Each.Bits << " bits";
		}
		float Ignored = 0.0f;
		const uint8_t Byte = 0;
		// A width that is not supported is refused with an error code.
		EXPECT_EQ(ConvertSamples(&Byte, &Ignored, 1, 12), 0x80050001u);
	}
} // namespace aumbra
