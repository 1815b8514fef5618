// The media cache and the sample sources against sox's own decodings.

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace aumbra::test
{
	namespace
	{
		MediaLibrary& Library()
		{
			return MediaLibrary::Get();
		}

		// A 1000-frame mono float file and sox's own decoding of it.
		Samples MakeThousandFrames()
		{
			// The sample count is given as 1000s, so the file holds exactly 1000 frames whatever
			// the rate; the loop arithmetic in the tests below depends on that length.
			Library().Make("thousand.wav",
			               "sox -r 44100 -c 1 -n -b 32 -e floating-point {out} synth 1000s sine 300 sine 1210");
			// Raw output has no header, so the file can be read straight back as 32-bit floats. It
			// is decoded from the finished WAV rather than synthesised again, so the reference and
			// the engine start from the same bytes.
			Library().Make("thousand.f32", "sox {dir}/thousand.wav -t raw -e floating-point -b 32 {out}");
			return ReadFloatSamples(Library().Read("thousand.f32"), 1);
		}

		// Copies the half-open frame range [Begin, End). Frame numbers are multiplied by the
		// channel count to reach the interleaved samples, so frame 100 of a stereo buffer starts
		// at sample 200. End must not exceed From.Frames(), as nothing here checks the range.
		Samples Slice(const Samples& From, size_t Begin, size_t End)
		{
			Samples Out;
			Out.Channels = From.Channels;
			Out.Interleaved.assign(From.Interleaved.begin() + std::ptrdiff_t(Begin * From.Channels),
			                       From.Interleaved.begin() + std::ptrdiff_t(End * From.Channels));
			return Out;
		}

		// Takes the channel count from More, which lets a default-constructed Samples serve as the
		// empty start of a concatenation. Pieces joined this way must share one channel count.
		void Append(Samples& Into, const Samples& More)
		{
			Into.Channels = More.Channels;
			Into.Interleaved.insert(Into.Interleaved.end(), More.Interleaved.begin(), More.Interleaved.end());
		}
	} // namespace

	TEST(MediaCacheTest, PredecodeOfAStereoFileEndsWithSoxsOwnDecoding)
	{
		Library().Make("stereo22.wav", "sox -n -r 22050 -c 2 -b 16 {out} synth 0.3 sine 440 sine 660 gain -3");
		Library().Make("stereo22.f32", "sox {dir}/stereo22.wav -t raw -e floating-point -b 32 {out}");
		const Samples Expected = ReadFloatSamples(Library().Read("stereo22.f32"), 2);
		// 0.3 s at 22050 Hz is 6615 frames, the length the media description below states. A
		// mismatch stops the test before the two are compared.
		ASSERT_EQ(Expected.Frames(), 6615u);
		MediaRig Rig;
		TestBank("media").List(KeyText::MediaList, {FileMedia("voice", "stereo22.wav", 2, 22050, 6615)}).Load();

		// Starts at a non-zero value so that the 0 expected below can only have been written by
		// the call.
		Result Loaded = 1;
		// Six blocks of 1102 frames cover 6612 of the 6615, so fewer than six ticks would mean
		// that more than one block was decoded in a tick.
		const int Ticks = Rig.Predecode("voice", 0.05f, &Loaded);
		ASSERT_EQ(Loaded, 0u);
		// One block of 0.05 s (1102 frames) per tick: the decode spreads over the updates.
		EXPECT_GE(Ticks, 6);
		bool bDecoded = false;
		const auto Data = GMediaCache.Get()->Find(HashName("voice"), bDecoded);
		ASSERT_TRUE(Data);
		EXPECT_TRUE(bDecoded);
		// Size counts bytes: 6615 frames x 2 channels x 4 bytes = 52920. It is asserted because
		// the copy below reads that many bytes through a raw pointer.
		ASSERT_EQ(Data->Size, Expected.Interleaved.size() * 4);
		Samples Got;
		Got.Channels = 2;
		Got.Interleaved.assign(reinterpret_cast<const float*>(Data->Bytes),
		                       reinterpret_cast<const float*>(Data->Bytes) + Expected.Interleaved.size());
		// The tolerance is exactly 0: the cached floats must equal sox's, not merely come close.
		EXPECT_EQ(MaxDifference(Got, 0, Expected, 0, Expected.Frames()), 0.0f);
	}

	// The decoder follows the file: a stereo file described as mono would overflow the memory made for one channel.
	TEST(MediaCacheTest, PredecodeRefusesAFileWhoseLayoutDiffersFromItsDescription)
	{
		Library().Make("stereo22.wav", "sox -n -r 22050 -c 2 -b 16 {out} synth 0.3 sine 440 sine 660 gain -3");
		MediaRig Rig;
		TestBank("media")
		    .List(KeyText::MediaList, {FileMedia("as-mono", "stereo22.wav", 1, 22050, 6615),
		                               FileMedia("as-fast", "stereo22.wav", 2, 44100, 6615)})
		    .Load();
		// Drops whatever was logged while the bank loaded, so that the count of one line in the
		// loop belongs to the id under test.
		Rig.Scope.Globals.Log->Take();
		for (const char* Id : {"as-mono", "as-fast"})
		{
			Result Loaded = 1;
			Rig.Predecode(Id, 0.05f, &Loaded);
			// The load itself reports 0 for these files. The refusal shows only afterwards, as an
			// id that cannot be found and a single log line that names it.
			EXPECT_EQ(Loaded, 0u) << Id;
			bool bDecoded = false;
			EXPECT_FALSE(GMediaCache.Get()->Find(HashName(Id), bDecoded)) << Id;
			const std::vector<std::string> Lines = Rig.Scope.Globals.Log->Take();
			ASSERT_EQ(Lines.size(), 1u) << Id;
			EXPECT_NE(Lines[0].find(std::string("\"") + Id + "\""), std::string::npos) << Lines[0];
			EXPECT_NE(Lines[0].find("0x80050001"), std::string::npos) << Lines[0];
		}
	}

	TEST(MediaCacheTest, LoadingRefusesIncompleteDescriptionsAndAddsNothing)
	{
		Library().Make("stereo22.wav", "sox -n -r 22050 -c 2 -b 16 {out} synth 0.3 sine 440 sine 660 gain -3");
		MediaRig Rig;
		// Built by hand because this description must have a path and nothing else: no channel
		// count, rate or length.
		const std::string NoFormat = Obj({{KeyText::Id, Str("no-format")}, {KeyText::Type, Str(KeyText::TypeFile)},
		                                  {KeyText::Param, Obj({{KeyText::Path, Str("stereo22.wav")}})}});
		TestBank("media")
		    .List(KeyText::MediaList,
		          {FileMedia("good", "stereo22.wav", 2, 22050, 6615), FileMedia("no-channels", "stereo22.wav", 0, 22050, 6615),
		           FileMedia("no-length", "stereo22.wav", 2, 22050, 0), FileMedia("no-rate", "stereo22.wav", 2, 0, 6615),
		           FileMedia("missing", "absent.wav", 2, 22050, 6615), NoFormat})
		    .Load();
		struct Case
		{
			const char* Id;
			uint32_t Kind;
			Result Expected;
		};
		// Each row pairs a media id with a bank kind and the code it must give. The good media
		// fails only through its unknown kind. Zero channels, zero length and a missing format are
		// refused for both preload and predecode, while the zero rate is tried for predecode and
		// the absent file for preload.
		const Case Cases[] = {
		    {"good", 0x12345678, MediaResult::NotAMediaBank},
		    {"no-channels", Key::BankKindPreload, MediaResult::ZeroChannels},
		    {"no-length", Key::BankKindPreload, MediaResult::ZeroLength},
		    {"missing", Key::BankKindPreload, MediaResult::FileNotOpen},
		    {"no-format", Key::BankKindPreload, MediaResult::Incomplete},
		    {"no-channels", Key::BankKindPredecode, MediaResult::ZeroChannels},
		    {"no-rate", Key::BankKindPredecode, MediaResult::ZeroRate},
		    {"no-length", Key::BankKindPredecode, MediaResult::ZeroLength},
		    {"no-format", Key::BankKindPredecode, MediaResult::Incomplete},
		};
		for (const Case& Item : Cases)
		{
			// LoadForBank is called directly, without ticks, so these refusals are its immediate
			// return values and not results of a later decode.
			EXPECT_EQ(GMediaCache.Get()->LoadForBank(*Rig.Media(Item.Id), {Item.Kind, 0.05f}), Item.Expected)
			    << Item.Id << " kind " << std::hex << Item.Kind;
			bool bDecoded = false;
			EXPECT_FALSE(GMediaCache.Get()->Find(HashName(Item.Id), bDecoded)) << Item.Id;
		}
		EXPECT_EQ(GMediaCache.Get()->GetPendingDecodeCount(), 0u);
		// The good media was refused too, for its bank kind, so there is no entry to release.
		EXPECT_EQ(GMediaCache.Get()->Release(HashName("good"), false), MediaResult::UnknownMedia);

		// A second decode of an id already pending is refused and the first one goes on.
		GTaskManager.Get()->SetInline(false);
		// With inline running switched off, the decode stays pending after this call. That gives
		// the second call something to collide with.
		ASSERT_EQ(GMediaCache.Get()->LoadForBank(*Rig.Media("good"), {Key::BankKindPredecode, 0.05f}), 0u);
		EXPECT_EQ(GMediaCache.Get()->LoadForBank(*Rig.Media("good"), {Key::BankKindPredecode, 0.05f}),
		          MediaResult::AlreadyDecoding);
		EXPECT_EQ(GMediaCache.Get()->GetPendingDecodeCount(), 1u);
		// The limit of 100 ticks turns a decode that never completes into a failed Find below
		// instead of an endless loop.
		for (int Tick = 0; Tick < 100 && GMediaCache.Get()->GetPendingDecodeCount() != 0; ++Tick)
		{
			Rig.Scope.RunTasks();
			GMediaCache.Get()->Tick();
		}
		bool bDecoded = false;
		EXPECT_TRUE(GMediaCache.Get()->Find(HashName("good"), bDecoded));
		// The same code comes back once the decode is complete: a predecoded id is refused again
		// while its data is in the cache. Preloading behaves differently, as the next test shows.
		EXPECT_EQ(GMediaCache.Get()->LoadForBank(*Rig.Media("good"), {Key::BankKindPredecode, 0.05f}),
		          MediaResult::AlreadyDecoding);
	}

	TEST(MediaCacheTest, PreloadedBytesAreTheFileAndFeedADecodingSourceFromMemory)
	{
		Library().Make("stereo22.wav", "sox -n -r 22050 -c 2 -b 16 {out} synth 0.3 sine 440 sine 660 gain -3");
		Library().Make("stereo22.f32", "sox {dir}/stereo22.wav -t raw -e floating-point -b 32 {out}");
		const Samples Expected = ReadFloatSamples(Library().Read("stereo22.f32"), 2);
		MediaRig Rig;
		TestBank("media").List(KeyText::MediaList, {FileMedia("voice", "stereo22.wav", 2, 22050, 6615)}).Load();
		const ObjectDescription& Media = *Rig.Media("voice");

		// Before any bank brings it in, a source streams the file.
		SampleSourcePtr Streaming = CreateSampleSource(Media, SourceParams{0, 22050, 256, 22050, 0, -1, 1});
		ASSERT_TRUE(Streaming);
		// The source is created before the preload, so it has to read from the file. The same
		// parameters after the preload must give a source that reads from memory.
		EXPECT_FALSE(static_cast<DecodingSampleSource&>(*Streaming).IsFromMemory());

		ASSERT_EQ(GMediaCache.Get()->LoadForBank(Media, {Key::BankKindPreload, 0.0f}), 0u);
		// Repeating a preload of the same media succeeds, where repeating a predecode gives
		// AlreadyDecoding.
		ASSERT_EQ(GMediaCache.Get()->LoadForBank(Media, {Key::BankKindPreload, 0.0f}), 0u);
		// Starts as true, the opposite of the expected answer, so Find has to write false for the
		// check to pass.
		bool bDecoded = true;
		const auto Data = GMediaCache.Get()->Find(HashName("voice"), bDecoded);
		ASSERT_TRUE(Data);
		EXPECT_FALSE(bDecoded);
		// Preloading keeps the encoded file byte for byte, header included, so a source still has
		// to decode it. Predecoding stores float samples instead.
		EXPECT_EQ(std::string(reinterpret_cast<const char*>(Data->Bytes), Data->Size), Library().Read("stereo22.wav"));

		SampleSourcePtr Source = CreateSampleSource(Media, SourceParams{0, 22050, 256, 22050, 0, -1, 1});
		ASSERT_TRUE(Source);
		// Checks the real type first, because the static_cast on the next line is only valid for a
		// DecodingSampleSource.
		ASSERT_TRUE(dynamic_cast<DecodingSampleSource*>(Source.get()));
		EXPECT_TRUE(static_cast<DecodingSampleSource&>(*Source).IsFromMemory());
		ASSERT_EQ(Source->Start(), 0u);
		const Samples Got = ReadToEnd(*Source);
		ASSERT_EQ(Got.Frames(), Expected.Frames());
		EXPECT_EQ(MaxDifference(Got, 0, Expected, 0, Expected.Frames()), 0.0f);
		EXPECT_EQ(Source->GetState(), SampleSource::StateFinished);
	}

	TEST(MediaCacheTest, ReleaseWhileASoundReadsWaitsForTheFirstTickAfterItLetsGo)
	{
		MakeThousandFrames();
		MediaRig Rig;
		TestBank("media").List(KeyText::MediaList, {FileMedia("tone", "thousand.wav", 1, 44100, 1000, 32)}).Load();
		Rig.Predecode("tone", 0.01f);
		// The reader is never started. Merely existing, it keeps the cached samples in use.
		SampleSourcePtr Reader = CreateSampleSource(*Rig.Media("tone"), SourceParams{0, 44100, 256, 44100, 0, -1, 1});
		ASSERT_TRUE(dynamic_cast<PcmSampleSource*>(Reader.get()));

		// With false, a release that meets a reader is refused and forgotten. With true, the
		// result is the same InUse, but the id is queued for a later tick.
		EXPECT_EQ(GMediaCache.Get()->Release(HashName("tone"), false), MediaResult::InUse);
		EXPECT_TRUE(GMediaCache.Get()->GetDeferredReleases().empty());
		EXPECT_EQ(GMediaCache.Get()->Release(HashName("tone"), true), MediaResult::InUse);
		// A tick while the reader still lives must free nothing and must keep the id queued.
		GMediaCache.Get()->Tick();
		bool bDecoded = false;
		EXPECT_TRUE(GMediaCache.Get()->Find(HashName("tone"), bDecoded));
		EXPECT_EQ(GMediaCache.Get()->GetDeferredReleases(), std::vector<NameId>{HashName("tone")});

		Reader.reset();
		// Dropping the last reader does not remove the entry by itself; the next Tick does, and it
		// empties the queue as well.
		EXPECT_TRUE(GMediaCache.Get()->Find(HashName("tone"), bDecoded));
		GMediaCache.Get()->Tick();
		EXPECT_FALSE(GMediaCache.Get()->Find(HashName("tone"), bDecoded));
		EXPECT_TRUE(GMediaCache.Get()->GetDeferredReleases().empty());
	}

	// Loop 100-900 of 1000 frames played three times is the file's [0:900] + [100:900] + [100:1000], as numpy
	// puts sox's decoding together.
	TEST(PcmSampleSourceTest, ThreeLoopPassesEqualNumpysConcatenationOfSoxsDecoding)
	{
		MakeThousandFrames();
		MediaRig Rig;
		TestBank("media").List(KeyText::MediaList, {FileMedia("tone", "thousand.wav", 1, 44100, 1000, 32)}).Load();
		Rig.Predecode("tone", 0.01f);
		// The last three values are the loop's begin, its end and the number of passes. The first
		// pass plays from frame 0 to the loop end, and the last one runs on past the loop end to
		// the end of the file.
		SampleSourcePtr Source = CreateSampleSource(*Rig.Media("tone"), SourceParams{0, 44100, 256, 44100, 100, 900, 3});
		ASSERT_TRUE(dynamic_cast<PcmSampleSource*>(Source.get()));
		ASSERT_EQ(Source->Start(), 0u);
		std::vector<uint32_t> Blocks;
		const Samples Got = ReadToEnd(*Source, &Blocks);
		// The three passes give 900 + 800 + 900 = 2600 frames.
		ASSERT_EQ(Got.Frames(), 2600u);
		EXPECT_EQ(Source->GetState(), SampleSource::StateFinished);
		uint64_t At = 0;
		for (const uint32_t Frames : Blocks)
		{
			// The passes meet at output frames 900 and 1700 (900 + 800). A block may end on a seam
			// but not cross it: one that starts at frame 768 can hold at most 132 frames.
			for (const uint64_t Boundary : {900u, 1700u})
			{
				EXPECT_FALSE(At < Boundary && At + Frames > Boundary) << "a block over " << Boundary;
			}
			At += Frames;
		}

		const std::string OutPath = Library().PathOf("loop3.f32");
		// The temporary stream is destroyed at the end of this statement, which flushes and closes
		// the file before Python opens it.
		std::ofstream(OutPath, std::ios::binary)
		    .write(reinterpret_cast<const char*>(Got.Interleaved.data()), std::streamsize(Got.Interleaved.size() * 4));
		// The script must contain no single quotes, since the shell command wraps it in them. It
		// exits with 0 only if both the shape and every sample agree.
		const std::string Script =
		    "import numpy as n, sys; s = n.fromfile(sys.argv[1], n.float32); g = n.fromfile(sys.argv[2], n.float32); "
		    "e = n.concatenate([s[0:900], s[100:900], s[100:1000]]); "
		    "sys.exit(0 if e.shape == g.shape and n.array_equal(e, g) else 1)";
		const std::string Command = std::string(AUMBRA_REFERENCE_PYTHON) + " -c '" + Script + "' " +
		                            Library().PathOf("thousand.f32") + " " + OutPath;
		EXPECT_EQ(std::system(Command.c_str()), 0) << Command;
	}

	TEST(PcmSampleSourceTest, StartsLoopsAndEndsAsAsked)
	{
		const Samples File = MakeThousandFrames();
		MediaRig Rig;
		TestBank("media").List(KeyText::MediaList, {FileMedia("tone", "thousand.wav", 1, 44100, 1000, 32)}).Load();
		Rig.Predecode("tone", 0.01f);
		struct Case
		{
			const char* Name;
			SourceParams Params;
			std::vector<std::pair<size_t, size_t>> Pieces;
		};
		// Pieces lists the frame ranges of the file expected in the output, in order. With one
		// pass the loop is ignored, and a start at 950, past the loop end of 900, leaves only
		// [950, 1000). The start is converted from its own rate: 250 at 22050 Hz is frame 500 at
		// 44100 Hz. A start beyond the file wraps, so 1200 becomes 200.
		const Case Cases[] = {
		    {"once", {0, 44100, 256, 44100, 100, 900, 1}, {{0, 1000}}},
		    {"twice over the whole file", {0, 44100, 256, 44100, 0, -1, 2}, {{0, 1000}, {0, 1000}}},
		    {"start after the loop plays once to the end", {950, 44100, 256, 44100, 100, 900, 3}, {{950, 1000}}},
		    {"start inside the loop", {500, 44100, 64, 44100, 100, 900, 2}, {{500, 900}, {100, 1000}}},
		    {"start at half the rate", {250, 22050, 256, 44100, 100, 900, 2}, {{500, 900}, {100, 1000}}},
		    {"start wraps at the length", {1200, 44100, 256, 44100, 100, 900, 1}, {{200, 1000}}},
		};
		for (const Case& Item : Cases)
		{
			SampleSourcePtr Source = CreateSampleSource(*Rig.Media("tone"), Item.Params);
			ASSERT_TRUE(Source) << Item.Name;
			ASSERT_EQ(Source->Start(), 0u) << Item.Name;
			Samples Expected;
			for (const auto& [Begin, End] : Item.Pieces)
			{
				Append(Expected, Slice(File, Begin, End));
			}
			const Samples Got = ReadToEnd(*Source);
			ASSERT_EQ(Got.Frames(), Expected.Frames()) << Item.Name;
			EXPECT_EQ(Got.Interleaved, Expected.Interleaved) << Item.Name;
		}

		// Without end: the loop region over and over, never a block of no frames.
		SampleSourcePtr Endless = CreateSampleSource(*Rig.Media("tone"), SourceParams{0, 44100, 256, 44100, 100, 900, -1});
		ASSERT_TRUE(Endless);
		ASSERT_EQ(Endless->Start(), 0u);
		// The first pass gives 900 frames and the four further ones 800 each, 4100 in all.
		Samples Expected = Slice(File, 0, 900);
		for (int Pass = 0; Pass < 4; ++Pass)
		{
			Append(Expected, Slice(File, 100, 900));
		}
		Samples Got;
		Got.Channels = 1;
		while (Got.Frames() < Expected.Frames())
		{
			AudioBufferPtr Block;
			ASSERT_EQ(Endless->Read(Block), 0u);
			// Asserted, not merely expected: a block of no frames would never advance Got, and
			// this loop would not end.
			ASSERT_GT(Block->GetFrameCount(), 0u);
			Got.Interleaved.insert(Got.Interleaved.end(), Block->GetChannelData(0),
			                       Block->GetChannelData(0) + Block->GetFrameCount());
		}
		// The last block may run past frame 4100, so the surplus is cut off before the exact
		// comparison.
		Got.Interleaved.resize(Expected.Interleaved.size());
		EXPECT_EQ(Got.Interleaved, Expected.Interleaved);
		EXPECT_EQ(Endless->GetState(), SampleSource::StatePlaying);

		// Refusals: an empty loop region, no loop count, a seek backwards.
		PcmSampleSource Empty;
		// The source is made directly here so that Init's own result code can be checked.
		EXPECT_EQ(Empty.Init(*Rig.Media("tone"), {0, 44100, 256, 44100, 500, 500, 2}), MediaResult::MissingValue);
		PcmSampleSource Never;
		EXPECT_EQ(Never.Init(*Rig.Media("tone"), {0, 44100, 256, 44100, 100, 900, 0}), MediaResult::ZeroLength);
		PcmSampleSource Twice;
		ASSERT_EQ(Twice.Init(*Rig.Media("tone"), {0, 44100, 256, 44100, 100, 900, 2}), 0u);
		EXPECT_EQ(Twice.Init(*Rig.Media("tone"), {0, 44100, 256, 44100, 100, 900, 2}), MediaResult::AlreadyInitialised);
		ASSERT_EQ(Twice.Start(), 0u);
		// Seek positions count along the unrolled loops, not within the file. Pass numbers start
		// at 0, so the second pass is 1.
		ASSERT_EQ(Twice.Seek(1200, 44100), 0u);
		EXPECT_EQ(Twice.GetCurrentPass(), 1);
		AudioBufferPtr Block;
		ASSERT_EQ(Twice.Read(Block), 0u);
		ASSERT_GT(Block->GetFrameCount(), 0u);
		// 1200 lies 300 frames into the second pass: media frame 400.
		EXPECT_EQ(Block->GetChannelData(0)[0], File.At(400, 0));
		// Position 1000 lies behind the 1200 already reached. Two passes last 900 + 900 = 1800
		// frames, so 1800 is the end itself and is refused as well.
		EXPECT_EQ(Twice.Seek(1000, 44100), MediaResult::SeekRefused);
		EXPECT_EQ(Twice.Seek(1800, 44100), MediaResult::SeekRefused);
	}

	TEST(MediaLengthTest, FilesScaleByRateAndSilencesByDuration)
	{
		EngineScope Engine;
		// This test makes no a.wav: the lengths come from the descriptions alone.
		TestBank("media")
		    .List(KeyText::MediaList, {FileMedia("file", "a.wav", 2, 22050, 1000), SilenceMedia("quiet", 0.5),
		                               Obj({{KeyText::Id, Str("bare")}, {KeyText::Type, Str(KeyText::TypeFile)}}),
		                               FileMedia("zero-rate", "a.wav", 2, 0, 1000)})
		    .Load();
		struct Case
		{
			const char* Id;
			uint32_t Rate;
			Result Expected;
			int64_t Frames;
		};
		// 1000 frames at 22050 Hz become 2000 at 44100 Hz, and 0.5 s of silence is 24000 frames at
		// 48000 Hz. A zero rate succeeds with length 0, while the bare description fails and
		// leaves the caller's -9 in place.
		const Case Cases[] = {{"file", 44100, 0, 2000},   {"file", 22050, 0, 1000},        {"quiet", 48000, 0, 24000},
		                      {"zero-rate", 44100, 0, 0}, {"bare", 44100, 0x80000006, -9}};
		for (const Case& Item : Cases)
		{
			int64_t Frames = -9;
			const ObjectDescription* Media = GObjectDatabase.Get()->FindMediaDescription(HashName(Item.Id));
			ASSERT_TRUE(Media) << Item.Id;
			EXPECT_EQ(GetMediaLength(*Media, Item.Rate, Frames), Item.Expected) << Item.Id;
			EXPECT_EQ(Frames, Item.Frames) << Item.Id << " at " << Item.Rate;
		}
	}
} // namespace aumbra::test

namespace aumbra::test
{
	// A streaming source unrolls the same loop as the PCM source; its loop positions count at the engine's rate.
	TEST(DecodingSampleSourceTest, LoopsCountAtTheEngineRateAndTheEndClosesTheDecoder)
	{
		Library().Make("thousand22.wav",
		               "sox -r 22050 -c 1 -n -b 32 -e floating-point {out} synth 1000s sine 300 sine 1210");
		Library().Make("thousand22.f32", "sox {dir}/thousand22.wav -t raw -e floating-point -b 32 {out}");
		const Samples File = ReadFloatSamples(Library().Read("thousand22.f32"), 1);
		ASSERT_EQ(File.Frames(), 1000u);
		MediaRig Rig;
		TestBank("media").List(KeyText::MediaList, {FileMedia("tone22", "thousand22.wav", 1, 22050, 1000, 32)}).Load();
		// The loop from 200 to 1800 is given at 44100 Hz, which is 100 to 900 in this 22050 Hz
		// file. Nothing has loaded the media into the cache, so a decoding source is created.
		SampleSourcePtr Source =
		    CreateSampleSource(*Rig.Media("tone22"), SourceParams{0, 22050, 256, 44100, 200, 1800, 3});
		ASSERT_TRUE(dynamic_cast<DecodingSampleSource*>(Source.get()));
		EXPECT_EQ(Source->GetState(), SampleSource::StateReady);
		EXPECT_EQ(Source->Seek(0, 22050), 0u) << "a seek before the start stays in the window";
		ASSERT_EQ(Source->Start(), 0u);
		EXPECT_EQ(Source->Start(), MediaResult::WrongState);
		const Samples Got = ReadToEnd(*Source);
		Samples Expected = Slice(File, 0, 900);
		Append(Expected, Slice(File, 100, 900));
		Append(Expected, Slice(File, 100, 1000));
		ASSERT_EQ(Got.Frames(), Expected.Frames());
		EXPECT_EQ(Got.Interleaved, Expected.Interleaved);
		EXPECT_EQ(Source->GetState(), SampleSource::StateFinished);
		// Stop still succeeds on a source that has finished by itself. After Release, both
		// ExitLoop and Read report WrongState.
		EXPECT_EQ(Source->Stop(), 0u);
		EXPECT_EQ(Source->Release(), 0u);
		EXPECT_EQ(Source->ExitLoop(), MediaResult::WrongState);
		AudioBufferPtr Block;
		EXPECT_EQ(Source->Read(Block), MediaResult::WrongState);
	}
} // namespace aumbra::test
