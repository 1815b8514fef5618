// The output chain over the scripted session and a unit pulled by hand: queueing, conversion, pause fades,
// interruptions and restarts, routes and layouts, and the reports of the output description.

#include "OutputTestSupport.h"

#include "BankKeys.h"
#include "platform/SecondaryAudioHint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace aumbra
{
	using test::OutputRig;

	namespace
	{
		// The seed of 99 is no status these tests expect, so a GetStatus that succeeded without
		// writing its result would still fail the caller's comparison.
		int32_t StatusOf(const OutputDriver& Driver)
		{
			int32_t Status = 99;
			EXPECT_EQ(Driver.GetStatus(Status), 0u);
			return Status;
		}
	} // namespace

	TEST(OutputDriverTest, OpensAtTheDeviceRateWithAConverterWhenRatesDiffer)
	{
		// The device runs at 48000 Hz and the driver is opened at 44100 Hz below, so every block
		// has to pass through a converter before it is queued.
		OutputRig Rig(48000.0);
		OutputDriverPtr Driver = Rig.Open(44100, 793);
		ASSERT_TRUE(Driver);
		const UnitOutput& Output = *Driver->GetOutput();
		EXPECT_TRUE(Output.HasResampler());
		EXPECT_EQ(Output.GetDeviceFormat().SampleRate, 48000u);
		// 793 frames at 44100 Hz last as long as 793 * 48000 / 44100 = 863.1 frames at the device
		// rate, so a limit of 866 leaves a few frames of headroom over one converted block.
		EXPECT_EQ(Output.GetMaxConvertedFrames(), 866u);
		// The queue is sized in device frames: 2401 is one more than the 2400 frames that 50 ms
		// take at 48000 Hz.
		EXPECT_EQ(Output.GetCapacityFrames(), 2401u);
		EXPECT_EQ(StatusOf(*Driver), DriverStatus::Running);
		EXPECT_EQ(Driver->GetRouteCode(), 0xcef597cau);
		EXPECT_TRUE(Rig.Unit->IsRunning());
		EXPECT_TRUE(Rig.Session->IsActive());
		EXPECT_EQ(Rig.Format->GetSpeakerLayout(), LayoutStereo);

		// A session below 44100 Hz is asked for it, and the unit runs at 44100 without conversion.
		OutputRig Slow(22050.0);
		OutputDriverPtr SlowDriver = Slow.Open(44100, 512);
		ASSERT_TRUE(SlowDriver);
		EXPECT_FALSE(SlowDriver->GetOutput()->HasResampler());
		EXPECT_EQ(Slow.Session->GetRequests().PreferredRate, 44100.0);
		EXPECT_EQ(Slow.Unit->GetFormat().SampleRate, 44100.0);
	}

	TEST(OutputDriverTest, ScenesSumIntoOneQueuedBlockAndTheUnitGetsZerosWhenDry)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 256);
		ASSERT_TRUE(Driver);
		// With nothing queued yet the driver asks for a block. SubmitBuffer then only adds to the
		// sum of the current pass; it is EndRenderPass that moves the sum into the queue.
		EXPECT_EQ(Driver->PollOutput(), OutputResult::RenderAnother);
		ASSERT_EQ(Driver->SubmitBuffer(OutputRig::Block(256, 2, 0.25f)), 0u);
		ASSERT_EQ(Driver->SubmitBuffer(OutputRig::Block(256, 2, 0.125f)), 0u);
		// A block of another length is dropped from the sum.
		ASSERT_EQ(Driver->SubmitBuffer(OutputRig::Block(100, 2, 9.0f)), 0u);
		ASSERT_EQ(Driver->EndRenderPass(), 0u);
		// Two full blocks went in, but they share the same 256 frames, so the queued time is that
		// of one block, about 5.8 ms, and not of two.
		EXPECT_NEAR(Driver->GetQueuedDuration(), 256.0f / 44100.0f, 1e-7);

		// 44 frames more than the queue holds are asked for, to see the change from queued samples
		// to zeros inside a single callback.
		const auto Pulled = Rig.Unit->Pull(300);
		ASSERT_EQ(Pulled.size(), 2u);
		// A rig block carries its given level on channel 0 and twice that on channel 1. The sums
		// are therefore 0.25 + 0.125 = 0.375 and 0.5 + 0.25 = 0.75; had the 100-frame block been
		// mixed in, its level of 9 would show in frame 0.
		EXPECT_EQ(Pulled[0][0], 0.375f);
		EXPECT_EQ(Pulled[1][255], 0.75f);
		EXPECT_EQ(Pulled[0][256], 0.0f);
		EXPECT_EQ(Pulled[1][299], 0.0f);
		EXPECT_EQ(Driver->GetQueuedDuration(), 0.0f);
	}

	TEST(OutputDriverTest, TheFeedCountsSilenceOnlyWhereTheQueueRanDryBetweenQueuedFrames)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 256);
		ASSERT_TRUE(Driver);
		// The counter is read through a shared pointer to const: the test observes what the
		// callbacks record and cannot disturb it.
		const std::shared_ptr<const QueueFeedCounter> Feed = Driver->GetOutput()->GetFeedCounter();
		// One call is one whole render pass: a single block goes into the sum, and ending the pass
		// queues its 256 frames.
		const auto Queue = [&]
		{
			Driver->SubmitBuffer(OutputRig::Block(256, 2, 0.5f));
			Driver->EndRenderPass();
		};
		// Before the first queued frame the silence is the start's, not the engine's lateness.
		Rig.Unit->Pull(100);
		Queue();
		// 256 frames, then dry for 44 and a whole callback of 50: late once more frames come.
		Rig.Unit->Pull(300);
		Rig.Unit->Pull(50);
		// By now 44 + 50 = 94 silent frames have gone out after the block, but they are only
		// pending. Whether they were late is decided when the next queued frame is handed over,
		// which happens in the pull after the next Queue call.
		EXPECT_EQ(Feed->GetLateFrames(), 0u);
		Queue();
		const auto Resumed = Rig.Unit->Pull(100);
		EXPECT_EQ(Resumed[0][0], 0.5f);
		// After the last queued frame nothing is late either.
		Rig.Unit->Pull(200);
		// The second block gave 100 frames to one pull and 156 to the next, which then ran dry for
		// 44. Those 44 are pending here and turn up as the second run further down.
		EXPECT_EQ(Feed->GetQueuedFrames(), 512u);
		EXPECT_EQ(Feed->GetLateFrames(), 94u);
		// The silence was spread over two callbacks, yet it is one run: a run ends with the next
		// queued frame and not with the callback.
		ASSERT_EQ(Feed->GetLateRuns().size(), 1u);
		// A run's position counts queued frames handed over before it, without the silence. The
		// lead-in of 100 frames is thus left out, and the run sits right after the first block, at
		// 256.
		EXPECT_EQ(Feed->GetLateRuns()[0].At, 256u);
		EXPECT_EQ(Feed->GetLateRuns()[0].Frames, 94u);

		// The silence after the last frame is late once frames come again; runs past the kept ones are counted,
		// the first ones kept in order.
		for (uint32_t Run = 0; Run < QueueFeedCounter::RunsKept; ++Run)
		{
			// Each round settles the silence of the round before and leaves a longer one behind: 1
			// frame after the first round, 2 after the second, and so on. The different lengths
			// make it possible to tell below which runs were kept.
			Queue();
			Rig.Unit->Pull(256 + Run + 1);
		}
		// One more block is needed after the loop, since the silence of the last round counts as
		// late only once another frame follows it.
		Queue();
		Rig.Unit->Pull(256);
		// The two extra runs are the 94 frames from the start of the test and the 44 that were
		// pending when the loop began.
		EXPECT_EQ(Feed->GetLateRunCount(), QueueFeedCounter::RunsKept + 2);
		const std::vector<QueueFeedCounter::LateRun> Kept = Feed->GetLateRuns();
		ASSERT_EQ(Kept.size(), QueueFeedCounter::RunsKept);
		EXPECT_EQ(Kept[1].At, 512u);
		EXPECT_EQ(Kept[1].Frames, 44u);
		EXPECT_EQ(Kept[2].At, 768u);
		EXPECT_EQ(Kept[2].Frames, 1u);
		// The last kept run is the loop's sixth: five blocks after position 768 gives 768 + 5 *
		// 256 = 2048, with 6 frames of silence. Two earlier runs and these six fill the kept list;
		// the loop's last two are only counted.
		EXPECT_EQ(Kept.back().At, 2048u);
		EXPECT_EQ(Kept.back().Frames, 6u);
		// The total also includes the runs that were not kept: the loop's silences of 1 to 8
		// frames add up to 36.
		EXPECT_EQ(Feed->GetLateFrames(), 94u + 44u + 36u);
	}

	namespace
	{
		// The output with its queue's lock in the test's hand.
		class HeldOutput : public DeviceUnitOutput
		{
		public:
			using DeviceUnitOutput::DeviceUnitOutput;
			// The caller owns the returned lock and keeps the queue closed for as long as it
			// lives, so it should be held in a named variable within a small scope.
			std::unique_lock<std::mutex> Hold() { return std::unique_lock<std::mutex>(Mutex); }
		};
	} // namespace

	TEST(OutputDriverTest, AHeldQueueGetsSilenceAtOnceCountedLateAndLosesNoFrame)
	{
		// While paused the held callback's silence is the pause's, not late once the queue plays again.
		struct Case
		{
			// Chooses whether the output is paused before its queue is held; the pause has to be
			// complete by then for its silence to count as the pause's.
			bool bPausedWhileHeld;
			// Late frames expected at the end. In the unpaused row these are the 100 frames pulled
			// while the lock was held.
			uint64_t Late;
		};
		for (const Case& Row : {Case{false, 100}, Case{true, 0}})
		{
			SCOPED_TRACE(Row.bPausedWhileHeld);
			OutputRig Rig;
			DriverParameters Parameters;
			Parameters.FramesPerUpdate = 256;
			// The output is built and configured directly, without a driver in front of it,
			// because the test needs its derived class. That also leaves the stop and the release
			// at the end to the test.
			const auto Held = std::make_shared<HeldOutput>(Rig.Platform);
			HeldOutput& Output = *Held;
			ASSERT_EQ(Output.Configure(Parameters), 0u);
			const std::shared_ptr<const QueueFeedCounter> Feed = Output.GetFeedCounter();
			Output.SubmitBlock(OutputRig::Block(256, 2, 0.5f));
			Output.EndRenderPass();
			// 50 of the 256 frames are played first, which puts the held callback in the middle of
			// queued audio: its silence lies between two queued frames and so can count as late.
			EXPECT_EQ(Rig.Unit->Pull(50)[0][49], 0.5f);
			if (Row.bPausedWhileHeld)
			{
				Output.Pause();
				// A pause fades out over the next callback, so one has to be pulled before the
				// queue is held.
				Rig.Unit->Pull(50);
				ASSERT_TRUE(Output.IsPaused());
			}
			// Declared outside the locked scope so that the samples can be checked after the queue
			// has been given back.
			std::vector<std::vector<float>> WhileHeld;
			{
				// The pull runs on a thread of its own because a std::mutex must not be tried
				// again by the thread that already owns it. Joining that thread inside this scope
				// keeps the lock held for the whole callback, and the scope's end frees it for the
				// calls below.
				const std::unique_lock<std::mutex> Lock = Output.Hold();
				// The render thread does not wait for the lock (a wait would never end here).
				std::thread([&] { WhileHeld = Rig.Unit->Pull(100); }).join();
			}
			ASSERT_EQ(WhileHeld.size(), 2u);
			// Channel 1 is the louder one, at 1.0 while the block plays, so 100 exact zeros there
			// leave no room for a faint remainder.
			EXPECT_EQ(std::count(WhileHeld[1].begin(), WhileHeld[1].end(), 0.0f), 100);
			if (Row.bPausedWhileHeld)
			{
				Output.Unpause();
				// The fade in takes this one frame, so the rest plays at full level.
				Rig.Unit->Pull(1);
			}
			// Taking the remainder from the counter serves both rows: 206 frames in the first, and
			// in the second whatever the pause and the one faded frame have left.
			const uint32_t Rest = 256 - uint32_t(Feed->GetQueuedFrames());
			// The pull ends exactly on the block's last frame. Full level there shows that the
			// held callback gave out silence without using up queued frames.
			EXPECT_EQ(Rig.Unit->Pull(Rest)[1][Rest - 1], 1.0f);
			EXPECT_EQ(Feed->GetQueuedFrames(), 256u);
			EXPECT_EQ(Feed->GetLateFrames(), Row.Late);
			ASSERT_EQ(Feed->GetLateRuns().size(), Row.Late > 0 ? 1u : 0u);
			if (Row.Late > 0)
			{
				// The held callback came after 50 queued frames, and that is where its silence is
				// recorded.
				EXPECT_EQ(Feed->GetLateRuns()[0].At, 50u);
			}
			// The unit is stopped before the output lets go of it, so that the release is done on
			// a unit that no longer runs.
			Rig.Unit->Stop();
			Output.ReleaseAudioUnit();
		}
	}

	TEST(OutputDriverTest, APlayLimitHandsOverThatManyQueuedFramesThenSilenceThatIsNotLate)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 256);
		ASSERT_TRUE(Driver);
		// The limit of 300 falls inside the second block: all 256 frames of the first are played
		// and 44 of the next.
		Driver->GetOutput()->LimitPlayedFrames(300);
		const std::shared_ptr<const QueueFeedCounter> Feed = Driver->GetOutput()->GetFeedCounter();
		// Silence before the first queued frame is counted as lead-in. It uses up none of the
		// limit, as the 300 frames still found in the next pull show.
		Rig.Unit->Pull(40);
		for (int Block = 0; Block < 2; ++Block)
		{
			Driver->SubmitBuffer(OutputRig::Block(256, 2, 0.25f));
			Driver->EndRenderPass();
		}
		// 512 frames are queued and 400 are asked for, so the zeros from frame 300 on come from
		// the limit and not from an empty queue.
		const auto Pulled = Rig.Unit->Pull(400);
		EXPECT_EQ(Pulled[0][299], 0.25f);
		EXPECT_EQ(Pulled[0][300], 0.0f);
		EXPECT_EQ(Pulled[1][399], 0.0f);
		// Fresh blocks after the limit must not start playback again. Since no queued frame is
		// handed over any more, the silence before this block is never turned into late frames.
		Driver->SubmitBuffer(OutputRig::Block(256, 2, 0.25f));
		Driver->EndRenderPass();
		EXPECT_EQ(Rig.Unit->Pull(100)[0][0], 0.0f);
		EXPECT_EQ(Feed->GetQueuedFrames(), 300u);
		EXPECT_EQ(Feed->GetLeadInFrames(), 40u);
		EXPECT_EQ(Feed->GetLateFrames(), 0u);
	}

	TEST(OutputDriverTest, ADeviceThatStopsTakingAudioIsFatal)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 256);
		ASSERT_TRUE(Driver);
		EXPECT_EQ(Driver->PollOutput(), OutputResult::RenderAnother);
		Rig.Unit->bLost = true;
		// The status query reports the loss of the device, and from then on PollOutput, which
		// asked for a block a moment ago, asks for none.
		EXPECT_EQ(StatusOf(*Driver), DriverStatus::Fatal);
		EXPECT_EQ(Driver->PollOutput(), OutputResult::NotNow);
	}

	namespace
	{
		// Takes bytes until its room runs out, then refuses with a reason.
		class LimitedSink : public WavFileSink
		{
		public:
			// The room is the total number of bytes the sink accepts over its life, not a limit
			// for one write.
			explicit LimitedSink(size_t Room)
			    : Room(Room)
			{
			}
			bool Write(const void* Data, size_t Size) override
			{
				// A write that does not fit is refused whole, so Bytes never ends with part of
				// one. A write that fills the room to the last byte is still taken, which the test
				// with room for exactly five frames relies on.
				if (Bytes.size() + Size > Room)
				{
					return false;
				}
				Bytes.insert(Bytes.end(), static_cast<const uint8_t*>(Data), static_cast<const uint8_t*>(Data) + Size);
				return true;
			}
			// The fixed text lets a test check that the file unit passes on the sink's own reason
			// unchanged.
			std::string GetError() const override { return "cannot write 'x.wav': no room"; }
			std::vector<uint8_t> Bytes;
			size_t Room;
		};

		// Fills every channel buffer with a ramp that starts again at 0 in each callback, channel
		// 1 lying 0.5 above channel 0. A sample therefore tells its channel and its frame within
		// the pull, and these small halves are exact in float, so they can be compared with
		// equality.
		UnitStatus RampCallback(void*, UnitBufferList& IoData)
		{
			for (uint32_t Channel = 0; Channel < IoData.Count; ++Channel)
			{
				for (uint32_t Frame = 0; Frame < IoData.Buffers[Channel].ByteSize / sizeof(float); ++Frame)
				{
					IoData.Buffers[Channel].Data[Frame] = float(Frame) + 0.5f * float(Channel);
				}
			}
			return 0;
		}

		// RIFF sizes are little-endian. Putting the value together byte by byte works at any
		// offset and on any host.
		uint32_t U32At(const std::vector<uint8_t>& Bytes, size_t Offset)
		{
			return uint32_t(Bytes[Offset]) | uint32_t(Bytes[Offset + 1]) << 8 | uint32_t(Bytes[Offset + 2]) << 16 |
			       uint32_t(Bytes[Offset + 3]) << 24;
		}

		// Takes a unit up to the point before Initialize and leaves that call to the test, since
		// several cases are about its result. Frames is the total length the unit announces in the
		// header, not a limit for one pull.
		std::shared_ptr<WavFileUnit> OpenWav(const std::shared_ptr<LimitedSink>& Sink, uint64_t Frames)
		{
			auto Unit = std::make_shared<WavFileUnit>(Sink, Frames);
			// Only the rate is set. The format's defaults give two float channels, 8 bytes a
			// frame, which is where the byte counts in these tests come from.
			UnitStreamFormat Stream;
			Stream.SampleRate = 44100.0;
			EXPECT_EQ(Unit->Create(), 0);
			EXPECT_EQ(Unit->SetStreamFormat(Stream), 0);
			EXPECT_EQ(Unit->SetRenderCallback(&RampCallback, nullptr), 0);
			return Unit;
		}
	} // namespace

	TEST(OutputDriverTest, AWavFileGoesOutHeaderFirstWithItsFinalSizesAndIsWholeOrAnError)
	{
		auto Sink = std::make_shared<LimitedSink>(1 << 20);
		std::shared_ptr<WavFileUnit> File = OpenWav(Sink, 10);
		ASSERT_EQ(File->Initialize(), 0);
		ASSERT_EQ(File->Start(), 0);
		// The whole header is out before the first sample, so its sizes must come from the
		// announced length and cannot be patched in later.
		ASSERT_EQ(Sink->Bytes.size(), 68u);
		// The RIFF size leaves out the first 8 bytes of the file: 68 of header plus 80 of samples
		// minus 8 gives 140.
		EXPECT_EQ(U32At(Sink->Bytes, 4), 60u + 80u);
		EXPECT_EQ(U32At(Sink->Bytes, 64), 80u);
		// Six of the ten frames leave room for four. The pull of five is refused as a whole rather
		// than cut short, and the file size checked below shows that it wrote nothing.
		EXPECT_TRUE(File->PullToFile(6));
		// Never past the length the header gave.
		EXPECT_FALSE(File->PullToFile(5));
		EXPECT_TRUE(File->PullToFile(4));
		ASSERT_EQ(Sink->Bytes.size(), 68u + 80u);
		float Last[2];
		// Byte 72 of the samples is where frame 9 begins, the last of the file. It came from the
		// second pull as that pull's frame 3, hence 3.0 and 3.5. The copy avoids reading floats
		// through a byte pointer.
		std::memcpy(Last, Sink->Bytes.data() + 68 + 72, sizeof(Last));
		EXPECT_EQ(Last[0], 3.0f) << "interleaved, each pull from its own frame 0";
		EXPECT_EQ(Last[1], 3.5f);
		EXPECT_EQ(File->Uninitialize(), 0);
		EXPECT_TRUE(File->IsComplete());

		// A file left short is an error, and so is a sink that runs out of room.
		std::shared_ptr<WavFileUnit> Short = OpenWav(std::make_shared<LimitedSink>(1 << 20), 10);
		ASSERT_EQ(Short->Initialize(), 0);
		ASSERT_EQ(Short->Start(), 0);
		// Three frames of ten: each call succeeds so far, and the gap is reported only when the
		// unit is uninitialised.
		EXPECT_TRUE(Short->PullToFile(3));
		EXPECT_EQ(Short->Uninitialize(), UnitError::CannotWrite);
		EXPECT_FALSE(Short->IsComplete());
		EXPECT_NE(Short->GetError().find("3 of its 10 frames"), std::string::npos) << Short->GetError();

		// Room for the header and exactly five frames of 8 bytes, so the first pull just fits and
		// the second finds the sink full.
		std::shared_ptr<WavFileUnit> Full = OpenWav(std::make_shared<LimitedSink>(68 + 40), 10);
		ASSERT_EQ(Full->Initialize(), 0);
		ASSERT_EQ(Full->Start(), 0);
		EXPECT_TRUE(Full->PullToFile(5));
		EXPECT_FALSE(Full->PullToFile(5));
		EXPECT_EQ(Full->GetError(), "cannot write 'x.wav': no room");
		// The failed write stays with the unit: closing it also reports the error, so a caller
		// that ignored the result of a pull still learns of it.
		EXPECT_EQ(Full->Uninitialize(), UnitError::CannotWrite);
		// Ten bytes cannot even take the header. The failure comes from Initialize, which shows
		// that the header is written there and not in Start.
		EXPECT_EQ(OpenWav(std::make_shared<LimitedSink>(10), 10)->Initialize(), UnitError::CannotWrite);
	}

	TEST(OutputDriverTest, AWavFileLongerThanItsHeaderCanSayIsRefusedBeforeAByteIsWritten)
	{
		// The RIFF size, 60 bytes of header and the samples, is the largest 32-bit field.
		const uint64_t Most = WavFileUnit::MaxFrames(2);
		// A stereo frame is 8 bytes, so (4294967295 - 60) / 8 is 536870904 after rounding down;
		// one frame more would push the RIFF size past 32 bits.
		EXPECT_EQ(Most, (0xFFFFFFFFull - 60) / 8);
		EXPECT_EQ(WavFileUnit::MaxFrames(6), (0xFFFFFFFFull - 60) / 24);
		// No channels means frames of zero bytes, which would divide by zero; the answer is a
		// length of 0 instead.
		EXPECT_EQ(WavFileUnit::MaxFrames(0), 0u);

		auto Sink = std::make_shared<LimitedSink>(1 << 20);
		std::shared_ptr<WavFileUnit> Largest = OpenWav(Sink, Most);
		// Only the header is written here, so a small sink is enough to test a file of about 4 GB.
		ASSERT_EQ(Largest->Initialize(), 0);
		// The product is computed in 64 bits and comes to 4294967292, just below the 32-bit
		// maximum, so the cast loses nothing.
		EXPECT_EQ(U32At(Sink->Bytes, 4), uint32_t(Most * 8 + 60));
		EXPECT_EQ(U32At(Sink->Bytes, 64), uint32_t(Most * 8));

		// A separate sink is used because the first one already holds a header, and here the point
		// is that not a single byte arrives.
		auto Untouched = std::make_shared<LimitedSink>(1 << 20);
		std::shared_ptr<WavFileUnit> Over = OpenWav(Untouched, Most + 1);
		// The code is BadFormat and not CannotWrite: the length is refused before the sink is
		// asked at all.
		EXPECT_EQ(Over->Initialize(), UnitError::BadFormat);
		EXPECT_TRUE(Untouched->Bytes.empty());
		EXPECT_NE(Over->GetError().find("more than a WAV file holds"), std::string::npos) << Over->GetError();
		EXPECT_FALSE(Over->IsComplete());
		// A refused Initialize leaves the unit as it was before, so Start turns the caller away.
		EXPECT_EQ(Over->Start(), UnitError::NotInitialised);
	}

	TEST(OutputDriverTest, PauseFadesOneCallbackOutAndResumeFadesIn)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 512);
		ASSERT_TRUE(Driver);
		// Three blocks make 1536 frames, more than all the pulls of this test together. The queue
		// cannot run dry, and any silence below is the pause's own.
		for (int Pass = 0; Pass < 3; ++Pass)
		{
			Driver->SubmitBuffer(OutputRig::Block(512, 2, 0.5f));
			Driver->EndRenderPass();
		}
		// Suspend only requests the pause. The fade is done by the next callback and stretches
		// over its whole length, here 256 frames.
		ASSERT_EQ(Driver->Suspend(), 0u);
		const auto Out = Rig.Unit->Pull(256);
		EXPECT_NEAR(Out[0][0], 0.5f, 1e-3);
		EXPECT_LT(Out[0][255], 1e-3f);
		for (uint32_t Frame = 1; Frame < 256; ++Frame)
		{
			// The louder channel must never rise on the way down, which would catch a step in the
			// ramp that the checks at both ends miss.
			ASSERT_LE(Out[1][Frame], Out[1][Frame - 1]) << Frame;
		}
		// Quarter-sine: half way down the level is cos(pi/4) of full.
		EXPECT_NEAR(Out[0][128] / 0.5f, std::cos(3.1415927f / 4.0f * 256.0f / 255.0f), 0.02);
		// Plenty of audio is still queued, but once the fade is over a paused output gives out
		// exact zeros.
		const auto Silent = Rig.Unit->Pull(256);
		for (const float Sample : Silent[0])
		{
			ASSERT_EQ(Sample, 0.0f);
		}
		// A paused output asks for no further blocks, so the engine does not render ahead during
		// the pause.
		EXPECT_EQ(Driver->PollOutput(), OutputResult::NotNow);

		ASSERT_EQ(Driver->Resume(), 0u);
		const auto In = Rig.Unit->Pull(256);
		// The ramp's first frame is one quarter-sine step up.
		EXPECT_LT(In[0][0], 0.01f);
		EXPECT_NEAR(In[0][255], 0.5f, 1e-3);
		// The fade in belongs to one callback only; the next one plays at exactly the level of the
		// block, with no gain left over.
		const auto Full = Rig.Unit->Pull(64);
		EXPECT_EQ(Full[0][0], 0.5f);
	}

	TEST(OutputDriverTest, InterruptionStopsAndRestartsAfterHalfASecondWithAFadeIn)
	{
		OutputRig Rig;
		// At 441 frames a block lasts 10 ms, so the four blocks below are soon used up by polls
		// that are 100 ms apart.
		OutputDriverPtr Driver = Rig.Open(44100, 441);
		ASSERT_TRUE(Driver);
		for (int Pass = 0; Pass < 4; ++Pass)
		{
			Driver->SubmitBuffer(OutputRig::Block(441, 2, 0.5f));
			Driver->EndRenderPass();
		}
		// A value of 1 begins an interruption and 0 ends it. The test flushes the session after
		// posting, so that the notification has been handled before its effect is checked.
		Rig.Session->PostInterruption(1);
		Rig.Session->Flush();
		EXPECT_FALSE(Rig.Unit->IsRunning());
		EXPECT_FALSE(Rig.Session->IsActive());
		// Two seconds of polling drain the queue at real time; nothing restarts before the end.
		Rig.PollFor(*Driver, 20, 100);
		EXPECT_FALSE(Rig.Unit->IsRunning());
		Driver->SubmitBuffer(OutputRig::Block(441, 2, 0.5f));
		Driver->EndRenderPass();

		Rig.Session->PostInterruption(0);
		Rig.Session->Flush();
		// Counted after the end of the interruption, so that the comparison below isolates what
		// the restart itself asks of the session.
		const size_t CategoriesBefore = Rig.Session->GetRequests().Categories.size();
		// Five polls of 100 ms bring the wait to 0.5 s, which is not yet enough; the restart needs
		// the sixth.
		Rig.PollFor(*Driver, 5, 100);
		EXPECT_FALSE(Rig.Unit->IsRunning()) << "restarted after only 0.5 s";
		Rig.PollFor(*Driver, 1, 100);
		EXPECT_TRUE(Rig.Unit->IsRunning());
		EXPECT_TRUE(Rig.Session->IsActive());
		// A restart does more than start the unit again: it asks for the session category once
		// more, and exactly once.
		EXPECT_EQ(Rig.Session->GetRequests().Categories.size(), CategoriesBefore + 1);
		EXPECT_EQ(StatusOf(*Driver), DriverStatus::Running);

		// The polls have drained what was queued during the interruption, so a new block is needed
		// for the fade in to be heard at all.
		Driver->SubmitBuffer(OutputRig::Block(441, 2, 0.5f));
		Driver->EndRenderPass();
		const auto FadedIn = Rig.Unit->Pull(200);
		EXPECT_LT(FadedIn[0][0], 0.01f);
		EXPECT_NEAR(FadedIn[0][199], 0.5f, 1e-3);
	}

	TEST(OutputDriverTest, TwoFailedRestartsAskForRecreationOnceButNotWhileSuspended)
	{
		for (const bool bSuspended : {false, true})
		{
			SCOPED_TRACE(bSuspended ? "suspended" : "running");
			OutputRig Rig;
			OutputDriverPtr Driver = Rig.Open();
			ASSERT_TRUE(Driver);
			// Set after Open, because opening has to start the unit successfully; only the later
			// restarts are meant to fail.
			Rig.Unit->FailCall("start", -66, 0);
			if (bSuspended)
			{
				Driver->Suspend();
			}
			// Running: an end without a beginning stops the unit and restarts it later. Suspended: a whole
			// interruption, so that Resume knows to re-arm.
			if (bSuspended)
			{
				Rig.Session->PostInterruption(1);
			}
			Rig.Session->PostInterruption(0);
			Rig.Session->Flush();
			EXPECT_FALSE(Rig.Unit->IsRunning());
			// Six polls of 100 ms go past the half-second wait, so each such group covers one
			// restart attempt.
			Rig.PollFor(*Driver, 6, 100);
			EXPECT_EQ(StatusOf(*Driver), DriverStatus::Running) << "one failure is retried";
			Rig.PollFor(*Driver, 6, 100);
			// The second failure is where the cases part: a running driver asks to be created
			// anew, while a suspended one keeps reporting Running and waits for Resume.
			EXPECT_EQ(StatusOf(*Driver), bSuspended ? DriverStatus::Running : DriverStatus::Recreate);
			if (!bSuspended)
			{
				// A driver that waits to be recreated takes no more blocks.
				EXPECT_EQ(Driver->PollOutput(), OutputResult::NotNow);
			}
			// No further attempt follows.
			Rig.PollFor(*Driver, 20, 100);
			EXPECT_FALSE(Rig.Unit->IsRunning());
			if (bSuspended)
			{
				// Resume re-arms the restart, which now succeeds.
				Rig.Unit->FailCall("start", 0, 1000);
				Driver->Resume();
				Rig.PollFor(*Driver, 6, 100);
				EXPECT_TRUE(Rig.Unit->IsRunning());
			}
		}
	}

	TEST(OutputDriverTest, RouteChangesMoveTheRouteCodeAndSurroundRoutesAskForAReset)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open();
		ASSERT_TRUE(Driver);
		EXPECT_EQ(Driver->GetRouteCode(), 0xcef597cau);
		// From one stereo route to another only the route code moves; the unit stays as it is and
		// the status remains Running.
		Rig.Session->PostRouteChange(OutputPort::Headphones, 2, 1);
		Rig.Session->Flush();
		EXPECT_EQ(Driver->GetRouteCode(), 0x061caf9cu);
		EXPECT_EQ(StatusOf(*Driver), DriverStatus::Running);

		// Two ports are active at once, and HDMI decides the route code ahead of the headphones.
		// The route now offers six channels while the output was opened for two, so a reset is
		// asked for.
		Rig.Session->PostRouteChange(OutputPort::Hdmi | OutputPort::Headphones, 6, 1);
		Rig.Session->Flush();
		EXPECT_EQ(Driver->GetRouteCode(), HashName("hdmi"));
		EXPECT_EQ(StatusOf(*Driver), DriverStatus::ResetOutput);
	}

	TEST(OutputDriverTest, SixChannelRoutesOpenIn51OrFallBackToStereo)
	{
		{
			OutputRig Rig(44100.0, 6);
			OutputDriverPtr Driver = Rig.Open();
			ASSERT_TRUE(Driver);
			EXPECT_EQ(Rig.Unit->GetFormat().ChannelsPerFrame, 6u);
			EXPECT_EQ(Rig.Unit->GetChannelLayoutTag(), ChannelLayoutTag51A);
			EXPECT_EQ(Rig.Format->GetSpeakerLayout(), LayoutSurround51);
			// The mix follows the device here: with both the channel count and the layout
			// accepted, blocks are expected with six channels.
			EXPECT_EQ(Driver->GetOutput()->GetMixFormat().Channels, 6u);
		}
		{
			OutputRig Rig(44100.0, 6);
			// Set before Open, since the choice between six channels and two is made while the
			// output is being opened.
			Rig.Unit->bRefuseSurround = true;
			OutputDriverPtr Driver = Rig.Open();
			ASSERT_TRUE(Driver);
			EXPECT_EQ(Rig.Unit->GetFormat().ChannelsPerFrame, 2u);
			EXPECT_EQ(Rig.Format->GetSpeakerLayout(), LayoutStereo);
		}
		{
			// Six channels accepted but the 5.1 layout refused: the mix stays stereo and the other four
			// device channels get zeros.
			OutputRig Rig(44100.0, 6);
			Rig.Unit->bRefuseLayout = true;
			OutputDriverPtr Driver = Rig.Open(44100, 64);
			ASSERT_TRUE(Driver);
			EXPECT_EQ(Rig.Unit->GetFormat().ChannelsPerFrame, 6u);
			EXPECT_EQ(Driver->GetOutput()->GetMixFormat().Channels, 2u);
			// The block has as many channels as the mix, not the device: two, although the unit
			// pulls six.
			Driver->SubmitBuffer(OutputRig::Block(64, 2, 0.5f));
			Driver->EndRenderPass();
			const auto Out = Rig.Unit->Pull(64);
			ASSERT_EQ(Out.size(), 6u);
			EXPECT_EQ(Out[1][10], 1.0f);
			for (uint32_t Channel = 2; Channel < 6; ++Channel)
			{
				EXPECT_EQ(Out[Channel][10], 0.0f) << Channel;
			}
		}
	}

	TEST(OutputDriverTest, FailedInitialisationLeavesNoDriver)
	{
		// Each row lets one step of opening fail, either a call of the unit or a request to the
		// session; both names are printed with a failure to tell the rows apart.
		struct Case
		{
			const char* Call;
			const char* Session;
		};
		for (const Case& Each : {Case{"create", ""}, Case{"enable", ""}, Case{"format", ""}, Case{"initialize", ""},
		                         Case{"start", ""}, Case{"", "category"}})
		{
			OutputRig Rig;
			if (*Each.Call)
			{
				Rig.Unit->FailCall(Each.Call, -5);
			}
			Rig.Session->RefuseRequests(Each.Session);
			EXPECT_FALSE(Rig.Open()) << Each.Call << Each.Session;
			// Whatever step failed, the unit must not be left running behind a driver that does
			// not exist.
			EXPECT_FALSE(Rig.Unit->IsRunning());
		}
	}

	// A pass whose conversion buffer cannot be had keeps its block once: the next pass renders it, never twice.
	TEST(OutputDriverTest, AMissingConversionBufferDoesNotDuplicateTheBlock)
	{
		// The rates differ, so a pass has to get a buffer for the converted samples before it can
		// queue anything.
		OutputRig Rig(48000.0);
		bool bRefuse = true;
		// Installed before Open and bound to the flag by reference, so the test can refuse buffers
		// at first and later hand out real ones from the pool without opening the driver again.
		Rig.Platform.AcquireBuffer = [&bRefuse](AudioBufferPtr& Out, uint32_t Frames, uint32_t Channels, uint32_t Rate) {
			return bRefuse ? Result(0x80030004) : GAudioBufferPool.Get()->Acquire(Out, Frames, Channels, Rate, false);
		};
		OutputDriverPtr Driver = Rig.Open(44100, 441);
		ASSERT_TRUE(Driver);
		Driver->SubmitBuffer(OutputRig::Block(441, 2, 0.5f));
		Driver->EndRenderPass();
		// The refused pass queued nothing, and it returned without losing the block, as the next
		// pass shows.
		EXPECT_EQ(Driver->GetQueuedDuration(), 0.0f);
		bRefuse = false;
		// No new block is submitted here. What this pass queues can only be the one kept from the
		// refused pass.
		Driver->EndRenderPass();
		const float Once = Driver->GetQueuedDuration();
		EXPECT_GT(Once, 0.0f);
		// The block is 10 ms long and the first converted output stays a little below that.
		EXPECT_LT(Once, 441.0f / 44100.0f);
		Driver->EndRenderPass();
		// If the block were still held after it was rendered, this third pass would queue it again
		// and the duration would grow.
		EXPECT_EQ(Driver->GetQueuedDuration(), Once);
	}

	TEST(OutputDriverTest, LayoutAndRouteReportsFromTheOutputDescription)
	{
		using namespace test;
		OutputRig Rig;
		// Builds the text of one case: the name to match and the value to report when it does.
		const auto Case = [](const char* Match, const char* Value) {
			return Obj({{KeyText::CaseMatch, Str(Match)}, {KeyText::CaseValue, Str(Value)}});
		};
		// The catch-all case stands first on purpose: the exact match for stereo must win over it
		// although it comes later. The bare number at the end is no case object and must not upset
		// the search.
		const std::string Layout = Obj({{KeyText::PlatformIos,
		                                 Obj({{KeyText::Switch, Str("speaker_setup")},
		                                      {KeyText::ReportCases, Arr({Case(KeyText::AnyValue, "any_layout"),
		                                                                  Case(KeyText::LayoutStereoName, "two_speakers"),
		                                                                  "7"})}})}});
		// Only headphones are listed and there is no catch-all, so the route at opening finds no
		// case until the route changes.
		const std::string Route = Obj({{KeyText::PlatformIos,
		                                Obj({{KeyText::Switch, Str("listening")},
		                                     {KeyText::ReportCases, Arr({Case("headphones", "private")})}})}});
		TestBank("outputs")
		    .List(KeyText::OutputList, {Obj({{KeyText::Id, Str("main_output")}, {KeyText::OutputLayoutEvent, Layout},
		                                     {KeyText::OutputRouteEvent, Route}})})
		    .Load();
		OutputDriverPtr Driver = Rig.Open();
		ASSERT_TRUE(Driver);
		uint32_t Id = 0;
		uint32_t Value = 0;
		ASSERT_EQ(Driver->GetLayoutReport(Id, Value), 0u);
		// Reports come back as name hashes: the id is that of the switch and the value that of the
		// matched case.
		EXPECT_EQ(Id, HashName("speaker_setup"));
		EXPECT_EQ(Value, HashName("two_speakers"));
		EXPECT_EQ(Driver->GetRouteReport(Id, Value), OutputResult::NoRouteCase);
		Rig.Session->PostRouteChange(OutputPort::Headphones, 2, 2);
		Rig.Session->Flush();
		ASSERT_EQ(Driver->GetRouteReport(Id, Value), 0u);
		EXPECT_EQ(Id, HashName("listening"));
		EXPECT_EQ(Value, HashName("private"));

		GObjectDatabase.Get()->RemoveBank(HashName("outputs"));
		// The description is gone from the database, and the next report notices it without the
		// driver being opened again.
		EXPECT_EQ(Driver->GetLayoutReport(Id, Value), Results::Missing);
	}

	TEST(OutputDriverTest, AlternateCategoryIsAskedOnce)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open();
		ASSERT_TRUE(Driver);
		// Opening already asked for a category, so the test compares with the count before the
		// first call instead of with zero.
		const size_t Before = Rig.Session->GetRequests().Categories.size();
		EXPECT_EQ(Driver->SetAlternateSessionCategory(true), 0u);
		// The repeated call succeeds as well but sends nothing to the session, which is why the
		// count below rises by one only.
		EXPECT_EQ(Driver->SetAlternateSessionCategory(true), 0u);
		const auto Asked = Rig.Session->GetRequests();
		EXPECT_EQ(Asked.Categories.size(), Before + 1);
		EXPECT_EQ(Asked.Categories.back(), SessionCategory::PlayAndRecord);
		EXPECT_EQ(Asked.LastOptions, 13u);
		EXPECT_EQ(Driver->DriverCommand(), OutputResult::CommandUnsupported);
	}

	TEST(SecondaryAudioHintTest, NotificationsAndPolling)
	{
		auto Platform = std::make_shared<LinuxHintPlatform>();
		auto Hint = SecondaryAudioHint::Create(Platform);
		EXPECT_FALSE(Hint->IsSilenced());
		// The values are 1 when the silence begins and 0 when it ends. The later 2 is neither and
		// leaves the state alone.
		Platform->Notify(1);
		EXPECT_TRUE(Hint->IsSilenced());
		Platform->Notify(0);
		EXPECT_FALSE(Hint->IsSilenced());
		Platform->Notify(2);
		EXPECT_FALSE(Hint->IsSilenced());
		// This changes what the platform would answer without sending a notification. Poll fetches
		// the answer, hands it to the caller and also stores it, so IsSilenced agrees afterwards.
		Platform->SetHint(true);
		bool bSilenced = false;
		EXPECT_TRUE(Hint->Poll(bSilenced));
		EXPECT_TRUE(bSilenced);
		EXPECT_TRUE(Hint->IsSilenced());

		// Without a listener the hint still works by polling; a destroyed hint is never called.
		auto Refusing = std::make_shared<LinuxHintPlatform>();
		// Refusal has to be in place before Create, which is when the hint tries to register its
		// listener.
		Refusing->RefuseListeners(true);
		auto Polled = SecondaryAudioHint::Create(Refusing);
		Refusing->SetHint(true);
		Refusing->Notify(1);
		// The platform's hint is already set and a notification was sent, but without a listener
		// neither reaches the stored state until somebody polls.
		EXPECT_FALSE(Polled->IsSilenced());
		EXPECT_TRUE(Polled->Poll(bSilenced));
		EXPECT_TRUE(Polled->IsSilenced());
		// The platform outlives the hint. The notification that follows must find no listener, or
		// it would call into a destroyed object.
		Hint.reset();
		Platform->Notify(1);
	}

	TEST(AudioSessionTest, CodeTables)
	{
		// Ports are single bits of a mask, so the names are looked up by bit value and not by
		// index.
		EXPECT_STREQ(AudioSession::PortName(0x80), "built_in_speaker");
		EXPECT_STREQ(AudioSession::PortName(0x40000), "usb_audio");
		EXPECT_STREQ(AudioSession::PortName(0x100000), "unknown");
		// Session reasons and engine codes are numbered differently: 6 becomes 5, while 5 and 9
		// have no engine code and give -1.
		EXPECT_EQ(AudioSession::RouteChangeReasonCode(6), 5);
		EXPECT_EQ(AudioSession::RouteChangeReasonCode(5), -1);
		EXPECT_EQ(AudioSession::RouteChangeReasonCode(9), -1);
		EXPECT_STREQ(AudioSession::RouteChangeReasonName(7), "ROUTE_CONFIGURATION_CHANGE");
		EXPECT_STREQ(AudioSession::RouteChangeReasonName(12), "ARCR_UNKNOWN");
		EXPECT_STREQ(AudioSession::CategoryName(4), "play_and_record");
		EXPECT_STREQ(AudioSession::CategoryName(0), "ambient");
		EXPECT_STREQ(AudioSession::ModeName(9), "default");

		// A reason without an engine code leaves the caller's value.
		LinuxAudioSession Session;
		Session.ChangeRoute(OutputPort::Headphones, 2, 9);
		// 42 stands for a value the caller had before; it must survive the failed query.
		int Code = 42;
		EXPECT_EQ(Session.GetAudioRouteChangeReason(Code), -1);
		EXPECT_EQ(Code, 42);
		// The mask starts as 7, the same bits that the route gets next. The zero read back shows
		// both that the result was written and that those three bits were filtered out of it.
		uint32_t Mask = 7;
		Session.ChangeRoute(0x7, 2, 0);
		EXPECT_EQ(Session.GetOutputAudioRoutes(Mask), 0);
		EXPECT_EQ(Mask, 0u);
	}
} // namespace aumbra

namespace aumbra
{
	// The newest queued block is clipped to the output description's level, which its modifiers move.
	TEST(OutputDriverTest, ClipLevelFollowsTheDescriptionAndItsModifiers)
	{
		using namespace test;
		OutputRig Rig;
		// The curve runs from 0 dB to -12 dB over the normalised variable. Speed ranges from 0 to
		// 10, so a speed of 10 is the curve's end at 1. The slew mode has no value, and the loop
		// below expects a new speed to act on the very next block.
		const std::string ClipBySpeed =
		    Described("clip_by_speed", Obj({{KeyText::Property, Str(KeyText::ClipLevel)},
		                                    {KeyText::Variable, Str("speed")},
		                                    {KeyText::SlewMode, Str(KeyText::NoValue)},
		                                    {KeyText::Points, Arr({Point(0, 0), Point(1, -12)})}}));
		TestBank("outputs")
		    .List(KeyText::VariableList, {Variable("speed", 0, 10)})
		    .List(KeyText::OutputList,
		          {Obj({{KeyText::Id, Str("main_output")}, {KeyText::ClipLevel, Num(-6)},
		                {KeyText::Settings, Obj({{KeyText::Modifiers, Arr({ClipBySpeed})}})}})})
		    .Load();
		OutputDriverPtr Driver = Rig.Open(44100, 64);
		ASSERT_TRUE(Driver);
		auto Emitter = std::make_shared<FakeEmitter>();
		// The emitter has to be in place before the driver renders, since the modifier takes its
		// speed from there.
		Driver->SetParameterSource(Emitter);
		// Polling binds the description and collects what its modifiers watch.
		Driver->PollOutput();
		ASSERT_EQ(Driver->GetWatchedParameters(), std::vector<uint32_t>{HashName("speed")});

		struct Case
		{
			float Speed;
			// The clip level as a linear amplitude: -6 dB is 10^(-6/20) = 0.501, and with the
			// modifier's -12 dB the sum of -18 dB gives 0.126.
			float Limit;
		};
		for (const Case& Each : {Case{0.0f, 0.5011872f}, Case{10.0f, 0.12589254f}})
		{
			// The speed is set before the pass ends, because that is when the new block is
			// clipped.
			Emitter->SetFloat("speed", Each.Speed);
			Driver->SubmitBuffer(OutputRig::Block(64, 2, 0.45f));
			Driver->EndRenderPass();
			const auto Out = Rig.Unit->Pull(64);
			// Channel 0 carries 0.45 and channel 1 carries 0.9. At -6 dB only the louder one is
			// cut, to 0.501; at -18 dB both end at 0.126.
			EXPECT_NEAR(Out[0][0], std::min(0.45f, Each.Limit), 1e-5) << Each.Speed;
			EXPECT_NEAR(Out[1][63], Each.Limit, 1e-5) << Each.Speed;
		}
		// At -60 dB or below the output is silent.
		Emitter->SetFloat("speed", 10.0f);
		// The old description is removed before the new one is loaded, and the poll after that
		// binds the driver to it even though its id is a different one.
		GObjectDatabase.Get()->RemoveBank(HashName("outputs"));
		TestBank("quiet").List(KeyText::OutputList, {Obj({{KeyText::Id, Str("quiet")}, {KeyText::ClipLevel, Num(-70)}})}).Load();
		Driver->PollOutput();
		Driver->SubmitBuffer(OutputRig::Block(64, 2, 0.45f));
		Driver->EndRenderPass();
		EXPECT_EQ(Rig.Unit->Pull(64)[1][5], 0.0f);
	}
} // namespace aumbra

namespace aumbra
{
	// A render callback that comes while the output is inside a unit call gets silence at once instead of
	// waiting for the lock the caller holds.
	TEST(OutputDriverTest, CallbacksDuringAUnitCallGetSilence)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 64);
		ASSERT_TRUE(Driver);
		// A full block is queued so that the silence during the stop cannot be explained by an
		// empty queue.
		Driver->SubmitBuffer(OutputRig::Block(64, 2, 0.5f));
		Driver->EndRenderPass();
		Rig.Unit->bRenderDuringStop = true;
		ASSERT_EQ(Driver->GetOutput()->StopUnit(), 0);
		// This also proves that a callback really came during the stop; without one there would be
		// no channels to look at.
		ASSERT_EQ(Rig.Unit->RenderedDuringStop.size(), 2u);
		EXPECT_EQ(Rig.Unit->RenderedDuringStop[0][0], 0.0f);
		// The queue was not touched: it plays once the unit runs again.
		EXPECT_NEAR(Driver->GetQueuedDuration(), 64.0f / 44100.0f, 1e-7);
	}
} // namespace aumbra
