/*
 * Runs stream decoders against a task manager that has its own thread, so decoding and reading
 * overlap in real time. RunningTasks holds the global buffer pool and task manager that decoders
 * opened during its lifetime work with, and ReadToTheEnd polls one decoder until it reports the
 * end of its data. One test reads two decoders in parallel and compares them with what sox and
 * oggdec produce; the other closes a decoder at varying moments after its start. Both make their
 * media files before the task thread exists.
 */
#include "Decoder.h"

#include "../DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace aumbra
{
	using namespace test;

	namespace
	{
		// A task manager whose thread runs the decode tasks, as in the engine.
		class RunningTasks
		{
		public:
			RunningTasks()
			    : Globals(MediaLibrary::Get().GetFolder())
			{
				GAudioBufferPool.Create();
				GTaskManager.Create();
				EXPECT_EQ(GTaskManager.Get()->Setup(4.0f), 0u);
				EXPECT_EQ(GTaskManager.Get()->Start(), 0u);
			}
			// Ends the task thread's work before the manager goes, and the pool goes last. Globals
			// is a member, so the log, names and file system outlive this whole body.
			~RunningTasks()
			{
				GTaskManager.Get()->Stop();
				GTaskManager.Destroy();
				GAudioBufferPool.Destroy();
			}
			EngineGlobalsScope Globals;
		};

		// Reads like the update thread: take a block when it is ready, otherwise come back a little later.
		Samples ReadToTheEnd(StreamDecoder& Decoder)
		{
			Samples Out;
			Out.Channels = Decoder.GetChannelCount();
			EXPECT_EQ(Decoder.Start(), 0u);
			// A stalled decode ends in a failure after a minute instead of an endless loop, and
			// the samples read so far are still returned.
			const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
			while (std::chrono::steady_clock::now() < Deadline)
			{
				AudioBufferPtr Block;
				uint32_t Flags = 0;
				const Result Read = Decoder.Read(Block, Flags, true);
				if (Block)
				{
					for (uint32_t Frame = 0; Frame < Block->GetFrameCount(); ++Frame)
					{
						for (uint32_t Channel = 0; Channel < Out.Channels; ++Channel)
						{
							Out.Interleaved.push_back(Block->GetChannelData(Channel)[Frame]);
						}
					}
				}
				// Checked after the copy, so frames of a block that arrives together with the end
				// flag are kept.
				if (Flags & StreamDecoder::FlagEndOfData)
				{
					EXPECT_EQ(Read, 0u);
					return Out;
				}
				if (!Block)
				{
					// Sleeps only when nothing came, so ready blocks are drained back to back. 200
					// microseconds is short beside a block: 793 frames at 44100 Hz last about 18
					// ms.
					std::this_thread::sleep_for(std::chrono::microseconds(200));
				}
			}
			ADD_FAILURE() << "the decode did not finish";
			return Out;
		}
	} // namespace

	// Decoders feeding on the task thread while the reader polls give the same samples as the tools.
	TEST(DecoderThread, DecodesOnTheTaskThread)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Source =
		    Library.Make("threaded-source.wav", "sox -R -n -r 44100 -c 2 -b 16 {out} synth 2.3 sine 200:3000 sine 440");
		const std::string Adpcm =
		    Library.Make("threaded.wav", "sox '" + Library.PathOf(Source) + "' -e ms-adpcm {out}");
		const std::string Ogg = Library.Make("threaded.ogg", "oggenc -Q -o {out} '" + Library.PathOf(Source) + "'");
		// The references are decoded from the encoded files, not taken from the source, so what
		// the codecs lose does not count as a difference.
		const Samples AdpcmReference = ReadFloatSamples(
		    Library.Read(Library.Make("threaded-adpcm.f32", "sox '" + Library.PathOf(Adpcm) + "' -t f32 {out}")), 2);
		const Samples OggReference = ReadS16Samples(
		    Library.Read(Library.Make("threaded-ogg.s16", "oggdec -Q -R -b 16 -o {out} '" + Library.PathOf(Ogg) + "'")),
		    2);
		const uint32_t Frames = uint32_t(OggReference.Frames());

		RunningTasks Tasks;
		DecoderParams Params;
		// The source has 2.3 * 44100 = 101430 frames, which is 127 blocks of 793 and 719 frames
		// over, so the end falls inside a block.
		Params.BlockLength = 793;
		Params.EngineRate = 44100;
		Params.ReadAheadSeconds = 0.1f;
		Params.LoopCount = 1;
		StreamDecoderPtr First = OpenDecoder(MediaSettings(CodecName::AdpcmWav, 2, 44100, Frames, 16), Params, Adpcm);
		StreamDecoderPtr Second = OpenDecoder(MediaSettings(CodecName::Vorbis, 2, 44100, Frames, 16), Params, Ogg);
		ASSERT_TRUE(First && Second);

		Samples FirstGot, SecondGot;
		// Each thread fills its own Samples, and the join comes before SecondGot is looked at, so
		// no lock is needed.
		std::thread Other([&] { SecondGot = ReadToTheEnd(*Second); });
		FirstGot = ReadToTheEnd(*First);
		Other.join();
		// MaxDifference indexes without bounds checks, so the lengths must match before the
		// samples are compared.
		ASSERT_EQ(FirstGot.Frames(), Frames);
		ASSERT_EQ(SecondGot.Frames(), Frames);
		EXPECT_EQ(MaxDifference(FirstGot, 0, AdpcmReference, 0, Frames), 0.0f);
		// The reference was rounded to 16 bits, which alone can move a sample by half a step; 0.52
		// of a step leaves a little room for float arithmetic.
		EXPECT_LE(MaxDifference(SecondGot, 0, OggReference, 0, Frames), 0.52f / 32768.0f);
	}

	// Closing decoders while their tasks are queued or running on the task thread leaves nothing behind.
	TEST(DecoderThread, ClosesWhileTasksRun)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Source =
		    Library.Make("closing-source.wav", "sox -R -n -r 44100 -c 2 -b 16 {out} synth 3 sine 200:3000 sine 440");
		const std::string Ogg = Library.Make("closing.ogg", "oggenc -Q -o {out} '" + Library.PathOf(Source) + "'");
		RunningTasks Tasks;
		DecoderParams Params;
		Params.BlockLength = 512;
		Params.EngineRate = 44100;
		Params.ReadAheadSeconds = 2.0f;
		Params.LoopCount = -1;
		for (int Round = 0; Round < 20; ++Round)
		{
			StreamDecoderPtr Decoder =
			    OpenDecoder(MediaSettings(CodecName::Vorbis, 2, 44100, 44100 * 3, 16), Params, Ogg);
			ASSERT_TRUE(Decoder);
			ASSERT_EQ(Decoder->Start(), 0u);
			// The wait grows from 0 to 1900 microseconds over the rounds, so Close meets the
			// decoder at different stages of its work.
			std::this_thread::sleep_for(std::chrono::microseconds(100 * Round));
			EXPECT_EQ(Decoder->Close(), 0u);
			// Checked straight after Close, because the decoder is released at the end of the
			// round.
			EXPECT_EQ(Decoder->GetPendingCount(), 0u);
		}
	}
} // namespace aumbra
