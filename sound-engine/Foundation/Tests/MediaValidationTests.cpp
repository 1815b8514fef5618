/*
 * Produces small audio files with command-line tools, patches or rearranges their bytes, and
 * drives them through the stream decoders and the container reader. The helpers at the top build
 * chunks, find RIFF fields by tag and overwrite them in place; DecodeFile then opens a decoder
 * from a stated format and drains it. Damaged inputs are judged by the last result code and the
 * final state, good ones by exact comparison with samples that sox decodes from the same file.
 * Later helpers work at bit level on Vorbis setup headers, because their fields do not sit on byte
 * boundaries. File names tie the steps together: the media library writes or makes a file under a
 * name, and that name is what gets opened.
 */
#include "AaffContainer.h"
#include "Decoder.h"
#include "DecoderTestSupport.h"
#include "WavDecoder.h"

#include <gtest/gtest.h>

#include <functional>

namespace aumbra
{
	using namespace test;

	namespace
	{
		// Writes tag, 32-bit payload size and payload with no pad byte, so "junk" with "abc" gives
		// 11 bytes. The size counts the payload alone, and a caller that needs RIFF's even
		// alignment must add the pad itself. The tag has to be four characters for a reader to
		// find the size.
		std::string Chunk(const std::string& Tag, const std::string& Payload)
		{
			const uint32_t Size = static_cast<uint32_t>(Payload.size());
			return Tag + std::string(reinterpret_cast<const char*>(&Size), 4) + Payload;
		}

		// The bytes come out in the host's order, which matches the little-endian fields of these
		// formats on a little-endian machine.
		std::string U32(uint32_t Value)
		{
			return std::string(reinterpret_cast<const char*>(&Value), 4);
		}

		// Overwrites bytes that already exist and does not grow the string, so At + 2 must lie
		// within it. Keeping the length unchanged leaves other offsets found earlier valid.
		void Put16(std::string& Bytes, size_t At, uint16_t Value)
		{
			std::memcpy(&Bytes[At], &Value, 2);
		}

		void Put32(std::string& Bytes, size_t At, uint32_t Value)
		{
			std::memcpy(&Bytes[At], &Value, 4);
		}

		uint32_t Get32(const std::string& Bytes, size_t At)
		{
			// Copied with memcpy because At may be any offset, aligned for a uint32_t or not.
			uint32_t Value = 0;
			std::memcpy(&Value, &Bytes[At], 4);
			return Value;
		}

		// Where a RIFF chunk's payload starts.
		size_t PayloadOf(const std::string& Bytes, const char* Tag)
		{
			// The first 12 bytes are "RIFF", the file size and the form type; the chunk list
			// starts behind them.
			size_t At = 12;
			while (At + 8 <= Bytes.size())
			{
				const uint32_t Size = Get32(Bytes, At + 4);
				if (Bytes.compare(At, 4, Tag) == 0)
				{
					return At + 8;
				}
				// RIFF chunks start on even offsets: a payload of 3 bytes moves the walk on by 8 +
				// 3 + 1 = 12.
				At += 8 + Size + (Size & 1);
			}
			// This records a failure but does not end the test; the caller goes on with offset 0.
			ADD_FAILURE() << "no " << Tag << " chunk";
			return 0;
		}

		// Makes a tone file of 0.9 seconds, 19,845 frames at 22,050 Hz, and returns the library
		// name that Read and PathOf take. The -R option keeps sox's dither repeatable, so the same
		// command gives the same samples on each run.
		std::string SoxMedia(const std::string& Name, uint32_t Rate, uint32_t Channels, const std::string& Options)
		{
			return MediaLibrary::Get().Make(Name, "sox -R -n -r " + std::to_string(Rate) + " -c " +
			                                          std::to_string(Channels) + " " + Options +
			                                          " {out} synth 0.9 sine 300:2000 sine 700 gain -3");
		}

		// Lets sox decode the very file under test to raw 32-bit floats, which gives expected
		// samples that do not come from the engine's own decoder. The reference is stored beside
		// the input under its name plus ".f32".
		Samples SoxReference(const std::string& Name, uint32_t Channels)
		{
			MediaLibrary& Library = MediaLibrary::Get();
			return ReadFloatSamples(
			    Library.Read(Library.Make(Name + ".f32", "sox '" + Library.PathOf(Name) + "' -t f32 {out}")), Channels);
		}

		// The engine rate differs from the 22,050 Hz of many test files, while the expected
		// samples are those of the file's own rate.
		DecoderParams Params()
		{
			DecoderParams Made;
			Made.BlockLength = 1000;
			Made.EngineRate = 44100;
			Made.ReadAheadSeconds = 0.2f;
			return Made;
		}

		// Channels, rate, length and bits are the description handed to the decoder, not a
		// property of the file, so a test can make the two disagree. When no decoder is made, the
		// failure is recorded and an empty Decoded comes back, so the caller's checks run without
		// a null dereference.
		Decoded DecodeFile(DecoderScope& Scope, uint32_t Codec, uint32_t Channels, uint32_t Rate, uint32_t Length,
		                   int32_t Bits, const std::string& File)
		{
			StreamDecoderPtr Decoder = OpenDecoder(MediaSettings(Codec, Channels, Rate, Length, Bits), Params(), File);
			EXPECT_TRUE(Decoder);
			return Decoder ? DecodeAll(*Decoder, Scope) : Decoded{};
		}

		// Compares bit for bit with no tolerance. Got must hold exactly Frames frames, but
		// Expected may be longer, since just its beginning is compared; this lets a shortened file
		// be checked against the reference of the whole one. Expected must be at least as long as
		// Got.
		bool SameSamples(const Samples& Got, const Samples& Expected, size_t Frames)
		{
			return Got.Frames() == Frames && Got.Channels == Expected.Channels &&
			       std::equal(Got.Interleaved.begin(), Got.Interleaved.end(), Expected.Interleaved.begin());
		}
	} // namespace

	// Damaged Microsoft ADPCM files are refused before anything is read past a block, and a damaged block stops
	// the decode with a failure.
	TEST(AdpcmWav, RefusesMalformedFiles)
	{
		const std::string Original = MediaLibrary::Get().Read(SoxMedia("adpcm-base.wav", 22050, 2, "-e ms-adpcm"));
		// Offsets used in this payload: 12 is the block align, 16 the size of the format
		// extension, 18 the samples per block, 20 the number of coefficient pairs, with the pairs
		// themselves from 22 on.
		const size_t Fmt = PayloadOf(Original, "fmt ");
		const size_t Fact = PayloadOf(Original, "fact");
		const size_t Data = PayloadOf(Original, "data");
		const uint32_t Length = Get32(Original, Fact);
		const uint16_t BlockAlign = static_cast<uint16_t>(Original[Fmt + 12] | (Original[Fmt + 13] << 8));

		// Damage edits a private copy of the good file. The description changes through
		// DescribedChannels instead, which is why the case of differing channels has a damage
		// function that does nothing.
		struct Case
		{
			const char* Name;
			std::function<void(std::string&)> Damage;
			uint32_t DescribedChannels;
			Result Expected;
		};
		// Header faults give 0x80050001, a fault met inside a block 0x80040000. A stereo block
		// header takes 7 bytes per channel, 14 in all, so a block align of 13 is one short. A
		// table of 200 pairs would need 800 bytes, more than the chunk has. The usual table has
		// seven pairs, indexed 0 to 6, so index 7 is the first one outside it; it goes into the
		// second channel's predictor byte of the second block, leaving the first block intact.
		const Case Cases[] = {
		    {"fact differs from the description", [&](std::string& B) { Put32(B, Fact, Length + 1); }, 2, 0x80050001},
		    {"channels differ from the description", [](std::string&) {}, 1, 0x80050001},
		    {"block align below the block header", [&](std::string& B) { Put16(B, Fmt + 12, 13); }, 2, 0x80050001},
		    {"more samples per block than the block holds", [&](std::string& B) { Put16(B, Fmt + 18, 2000); }, 2,
		     0x80050001},
		    {"no coefficient pairs", [&](std::string& B) { Put16(B, Fmt + 20, 0); }, 2, 0x80050001},
		    {"coefficient table longer than the chunk", [&](std::string& B) { Put16(B, Fmt + 20, 200); }, 2,
		     0x80050001},
		    {"no format extension", [&](std::string& B) { Put16(B, Fmt + 16, 0); }, 2, 0x80050001},
		    {"coefficient index out of range", [&](std::string& B) { B[Data + BlockAlign + 1] = 7; }, 2, 0x80040000},
		    {"not a RIFF file", [](std::string& B) { B[0] = 'X'; }, 2, 0x80050001},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			// A fresh copy for each case keeps one case's damage out of the next.
			std::string Bytes = Original;
			Each.Damage(Bytes);
			const std::string Name = MediaLibrary::Get().Write(std::string("damaged-") + Each.Name + ".wav", Bytes);
			DecoderScope Scope;
			const Decoded Got = DecodeFile(Scope, CodecName::AdpcmWav, Each.DescribedChannels, 22050, Length, 16, Name);
			EXPECT_EQ(Got.LastResult, Each.Expected);
			EXPECT_EQ(Got.FinalState, StreamDecoder::StateFailed);
		}
	}

	// A block whose every nibble asks for the largest step growth, from the largest starting step, once grew the
	// step past what 32 bits hold: the samples stay clamped and the decode goes on.
	TEST(AdpcmWav, AStepThatKeepsGrowingStaysInRange)
	{
		std::string Bytes = MediaLibrary::Get().Read(SoxMedia("adpcm-steps.wav", 22050, 1, "-e ms-adpcm"));
		const size_t Fmt = PayloadOf(Bytes, "fmt ");
		const size_t Data = PayloadOf(Bytes, "data");
		const uint32_t Length = Get32(Bytes, PayloadOf(Bytes, "fact"));
		const uint16_t BlockAlign = static_cast<uint16_t>(Bytes[Fmt + 12] | (Bytes[Fmt + 13] << 8));
		// In the 7-byte mono header the predictor is at 0, the delta at 1, the two samples at 3
		// and 5. 0x7FFF is the largest positive 16-bit delta.
		Put16(Bytes, Data + 1, 0x7FFF); // the mono block header: predictor, delta, sample 1, sample 2
		// Each byte 0x88 holds two nibbles of 8, whose entry in the format's adaptation table is
		// 768/256, so the step triples per nibble. From 32,767 it is about 1.9 thousand million
		// after ten nibbles and about 5.8 thousand million after eleven, which no longer fits 32
		// bits. Filling starts at offset 7 to leave the header readable.
		for (size_t At = Data + 7; At < Data + BlockAlign; ++At)
		{
			Bytes[At] = static_cast<char>(0x88);
		}
		const std::string Name = MediaLibrary::Get().Write("adpcm-growing-step.wav", Bytes);
		DecoderScope Scope;
		const Decoded Got = DecodeFile(Scope, CodecName::AdpcmWav, 1, 22050, Length, 16, Name);
		EXPECT_EQ(Got.LastResult, 0u);
		// The full length shows that the blocks after the altered one were decoded too. It is an
		// ASSERT because the range checks below would pass on empty audio.
		ASSERT_EQ(Got.Audio.Frames(), Length);
		for (const float Sample : Got.Audio.Interleaved)
		{
			ASSERT_GE(Sample, -1.0f);
			ASSERT_LE(Sample, 1.0f);
		}
	}

	// A file cut inside its last block still gives every frame its bytes carry; nothing at the tail is dropped.
	TEST(AdpcmWav, DecodesAShortFinalBlock)
	{
		const std::string Name = SoxMedia("adpcm-tail.wav", 22050, 1, "-e ms-adpcm");
		const std::string Original = MediaLibrary::Get().Read(Name);
		const Samples Expected = SoxReference(Name, 1);
		const size_t Data = PayloadOf(Original, "data");
		const uint32_t Length = Get32(Original, PayloadOf(Original, "fact"));
		const uint32_t BlockAlign = uint8_t(Original[PayloadOf(Original, "fmt ") + 12]) |
		                            (uint8_t(Original[PayloadOf(Original, "fmt ") + 13]) << 8);
		// The mono header carries two samples outright and each later byte carries two nibbles: a
		// block of 256 bytes would hold 2 + 249 * 2 = 500 samples.
		const uint32_t SamplesPerBlock = 2 + (BlockAlign - 7) * 2;
		// Keep 11 whole blocks and the header plus 100 bytes of the twelfth: 2 + 200 frames more.
		const std::string Cut =
		    MediaLibrary::Get().Write("adpcm-cut.wav", Original.substr(0, Data + 11 * BlockAlign + 7 + 100));
		DecoderScope Scope;
		// The cut file's headers and the description both still state the uncut length, yet
		// running out of bytes counts as a normal end, not as a failure.
		const Decoded Got = DecodeFile(Scope, CodecName::AdpcmWav, 1, 22050, Length, 16, Cut);
		EXPECT_EQ(Got.LastResult, 0u);
		EXPECT_EQ(Got.FinalState, StreamDecoder::StateDelivered);
		EXPECT_TRUE(SameSamples(Got.Audio, Expected, 11 * SamplesPerBlock + 202));
	}

	// Rearranges one good file in several ways and expects the same reference samples from each,
	// shortened where the file is. It also settles which side decides the sample rate.
	TEST(PcmWav, ReadsWhatTheFileHolds)
	{
		const std::string Name = SoxMedia("pcm-base.wav", 22050, 2, "-b 16");
		const std::string Original = MediaLibrary::Get().Read(Name);
		const Samples Expected = SoxReference(Name, 2);
		const size_t Data = PayloadOf(Original, "data");
		const uint32_t Frames = static_cast<uint32_t>(Expected.Frames());

		// An odd-sized chunk before "data" is followed by its pad byte.
		std::string Padded =
		    Original.substr(0, Data - 8) + Chunk("junk", "abc") + std::string(1, '\0') + Original.substr(Data - 8);
		// The RIFF size at offset 4 counts everything after the first 8 bytes. The insertion adds
		// 12 bytes, 11 for the chunk and 1 for its pad, so the field has to be written again.
		Put32(Padded, 4, static_cast<uint32_t>(Padded.size() - 8));
		// A file cut inside a frame keeps the frames read whole.
		const std::string Truncated = Original.substr(0, Data + 1000 * 4 + 3);

		struct Case
		{
			const char* Name;
			std::string Bytes;
			uint32_t DescribedRate;
			size_t ExpectedFrames;
		};
		// A stereo 16-bit frame takes 4 bytes, so 1000 * 4 + 3 bytes hold 1,000 whole frames and
		// three quarters of another, which is dropped. The headers of that file still claim the
		// full length.
		const Case Cases[] = {
		    {"plain", Original, 22050, Frames},
		    {"odd chunk before data", Padded, 22050, Frames},
		    {"truncated inside a frame", Truncated, 22050, 1000},
		    {"the file's rate wins over the description", Original, 44100, Frames},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			const std::string File = MediaLibrary::Get().Write(std::string("pcm-") + Each.Name + ".wav", Each.Bytes);
			DecoderScope Scope;
			// The decoder is opened here rather than through DecodeFile because its sample rate is
			// asked for after the decode.
			StreamDecoderPtr Decoder =
			    OpenDecoder(MediaSettings(CodecName::PcmWav, 2, Each.DescribedRate, Frames, 16), Params(), File);
			ASSERT_TRUE(Decoder);
			const Decoded Got = DecodeAll(*Decoder, Scope);
			EXPECT_EQ(Got.LastResult, 0u);
			EXPECT_EQ(Got.FinalState, StreamDecoder::StateDelivered);
			EXPECT_TRUE(SameSamples(Got.Audio, Expected, Each.ExpectedFrames));
			// Holds in the last case too, where the description says 44,100.
			EXPECT_EQ(Decoder->GetSampleRate(), 22050u);
		}
	}

	// Lengths in a Vorbis comment header that claim far more than the stream holds: the stream fails to open,
	// without asking the heap for gigabytes or leaving anything behind.
	TEST(CompressedMedia, RefusesAVorbisHeaderOfImpossibleLengths)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Source = SoxMedia("source-22k.wav", 22050, 1, "-b 16");
		const std::string Original =
		    Library.Read(Library.Make("comments.ogg", "oggenc -Q -c title=Evening -o {out} '" + Library.PathOf(Source) + "'"));
		// A Vorbis header packet starts with its type byte, 3 for comments, followed by the six
		// letters "vorbis"; the vendor length stands right behind these 7 bytes.
		const size_t Comments = Original.find("\x03vorbis");
		ASSERT_NE(Comments, std::string::npos);
		const size_t Vendor = Comments + 7;
		const uint32_t VendorLength = Get32(Original, Vendor);
		// The first comment's length lies behind the vendor length, the vendor text and the
		// comment count: with a vendor text of 30 bytes it is at Vendor + 4 + 30 + 4. The title
		// given to oggenc makes sure there is a first comment to damage.
		for (const auto& [Name, At] : {std::pair<const char*, size_t>{"vendor", Vendor},
		                               {"first comment", Vendor + 4 + VendorLength + 4}})
		{
			SCOPED_TRACE(Name);
			std::string Bytes = Original;
			Put32(Bytes, At, 0xFEFEFF67u);
			const std::string File = Library.Write(std::string("huge-") + Name + ".ogg", Bytes);
			DecoderScope Scope;
			const Decoded Got = DecodeFile(Scope, CodecName::Vorbis, 1, 22050, 1000, 16, File);
			EXPECT_EQ(Got.LastResult, 0x80040000u);
			EXPECT_EQ(Got.FinalState, StreamDecoder::StateFailed);
		}
	}

	namespace
	{
		// Vorbis packs its setup header least significant bit first.
		struct SetupBits
		{
			// Refers to the caller's string, which must outlive this object; writes change that
			// string directly.
			std::string& Bytes;
			// Position of the next read, counted in bits from the lowest bit of byte 0: bit 11 is
			// bit 3 of byte 1.
			size_t Bit = 0;

			// Takes Count bits, at most 32, and moves on past them; the first bit read becomes the
			// lowest of the result. Reading 3 bits at the start of a byte 0x05 gives 5. Past the
			// end, at() throws, so a lost walk ends in a test failure instead of a stray read.
			uint32_t Read(uint32_t Count)
			{
				uint32_t Value = 0;
				for (uint32_t Each = 0; Each < Count; ++Each, ++Bit)
				{
					Value |= uint32_t((uint8_t(Bytes.at(Bit / 8)) >> (Bit % 8)) & 1u) << Each;
				}
				return Value;
			}

			// Leaves the read position alone and changes just the Count bits named, so
			// neighbouring fields in the same byte survive. Writing 2 in 3 bits at position 6
			// clears bit 6, sets bit 7 and clears bit 0 of the next byte.
			void WriteAt(size_t At, uint32_t Count, uint32_t Value)
			{
				for (uint32_t Each = 0; Each < Count; ++Each, ++At)
				{
					const char Mask = char(1u << (At % 8));
					Bytes.at(At / 8) = char((Value >> Each) & 1u ? Bytes[At / 8] | Mask : Bytes[At / 8] & ~Mask);
				}
			}
		};

		// Bits needed to write Value: 0 for 0, 10 for 1,000 and 24 for 13,530,012. Vorbis sizes
		// its run counts by this rule, so both the walk and the inserted codebook depend on it.
		uint32_t BitsFor(uint32_t Value)
		{
			uint32_t Bits = 0;
			for (; Value; Value >>= 1)
			{
				++Bits;
			}
			return Bits;
		}

		// Bit position of the dimension count of the setup header's first lattice (lookup type 1) codebook, or 0.
		// The header must lie whole in one page, as oggenc writes short files.
		size_t FirstLatticeCodebookDimensions(std::string& Bytes)
		{
			const size_t Setup = Bytes.find("\x05vorbis");
			if (Setup == std::string::npos)
			{
				return 0;
			}
			SetupBits Bits{Bytes, (Setup + 7) * 8};
			// The header stores the number of codebooks less one.
			const uint32_t Codebooks = Bits.Read(8) + 1;
			for (uint32_t Book = 0; Book < Codebooks; ++Book)
			{
				// Each codebook opens with this sync pattern. A different value means the walk
				// lost its place, and 0 tells the caller that nothing was found.
				if (Bits.Read(24) != 0x564342)
				{
					return 0;
				}
				// Noted before the read, since Read moves the position past the field.
				const size_t DimensionsAt = Bits.Bit;
				const uint32_t Dimensions = Bits.Read(16);
				const uint32_t Entries = Bits.Read(24);
				if (Bits.Read(1))
				{
					Bits.Read(5);
					for (uint32_t Done = 0; Done < Entries;)
					{
						// Ordered books store how many entries share each length, in a field sized
						// by the entries still left. With 1,000 entries the first count has 10
						// bits; if it is 600, the next has BitsFor(400) = 9.
						Done += Bits.Read(BitsFor(Entries - Done));
					}
				}
				else
				{
					const bool Sparse = Bits.Read(1);
					for (uint32_t Entry = 0; Entry < Entries; ++Entry)
					{
						// In a sparse book a flag precedes each entry, and an unused entry has no
						// length behind it. The flag must not be read for a book that is not
						// sparse, which the order of the two conditions ensures.
						if (!Sparse || Bits.Read(1))
						{
							Bits.Read(5);
						}
					}
				}
				const uint32_t Lookup = Bits.Read(4);
				if (Lookup == 1)
				{
					return DimensionsAt;
				}
				// Type 2 has to be stepped over to reach the next codebook: minimum and delta of
				// 32 bits each, the value width less one, a sequence flag, then one value per
				// entry and dimension. Type 0 has no further fields.
				if (Lookup == 2)
				{
					Bits.Read(32);
					Bits.Read(32);
					const uint32_t ValueBits = Bits.Read(4) + 1;
					Bits.Read(1);
					// Skipped by arithmetic, as the values do not matter; widening first keeps the
					// product from wrapping at 32 bits.
					Bits.Bit += size_t(ValueBits) * Entries * Dimensions;
				}
			}
			return 0;
		}
	} // namespace

	// A lattice codebook of 65,535 dimensions: its check of the value count raises numbers past any int, which the
	// reader must still compare without undefined behaviour (the sanitizer build stops on it) and then either
	// refuse the stream or decode it to its end.
	TEST(CompressedMedia, ALatticeCodebookOfHugeDimensionsIsReadSafely)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Source = SoxMedia("source-22k.wav", 22050, 1, "-b 16");
		std::string Bytes = Library.Read(Library.Make("lattice.ogg", "oggenc -Q -o {out} '" + Library.PathOf(Source) + "'"));
		const size_t DimensionsAt = FirstLatticeCodebookDimensions(Bytes);
		ASSERT_NE(DimensionsAt, 0u) << "oggenc wrote no lattice codebook where this test looks";
		// Only the 16-bit dimension field changes, so the stored values that follow no longer fit
		// the count it implies.
		SetupBits{Bytes}.WriteAt(DimensionsAt, 16, 0xFFFF);
		const std::string File = Library.Write("huge-dimensions.ogg", Bytes);
		DecoderScope Scope;
		StreamDecoderPtr Decoder = OpenDecoder(MediaSettings(CodecName::Vorbis, 1, 22050, 1000, 16), Params(), File);
		ASSERT_TRUE(Decoder);
		const Decoded Got = DecodeAll(*Decoder, Scope);
		// Either outcome passes; the one that does not is an end without failure and without
		// audio.
		EXPECT_TRUE(Got.FinalState == StreamDecoder::StateFailed || !Got.Audio.Interleaved.empty());
	}

	namespace
	{
		// Puts a codebook of Entries entries, ordered by length and all of one length, before the setup header's
		// first one, so the stream stays valid. The comment and setup headers must share the second page, as
		// oggenc writes short files.
		std::string WithHugeCodebookFirst(const std::string& Original, uint32_t Entries)
		{
			// The search starts at 4 to pass over the first page's own capture pattern.
			const size_t Page = Original.find("OggS", 4);
			const size_t Segments = uint8_t(Original.at(Page + 26));
			const size_t Body = Page + 27 + Segments;
			size_t CommentLength = 0;
			size_t Lace = 0;
			// An Ogg packet is as long as its segment sizes up to and including the first below
			// 255: 255 then 45 means 300 bytes. The loop stops on that closing segment, so the
			// next loop steps past it first.
			for (; Lace < Segments; ++Lace)
			{
				CommentLength += uint8_t(Original[Page + 27 + Lace]);
				if (uint8_t(Original[Page + 27 + Lace]) < 255)
				{
					break;
				}
			}
			size_t SetupLength = 0;
			// Takes the rest of the page as the setup packet, so no further packet may begin on
			// this page.
			for (++Lace; Lace < Segments; ++Lace)
			{
				SetupLength += uint8_t(Original[Page + 27 + Lace]);
			}
			std::string Setup = Original.substr(Body + CommentLength, SetupLength);
			// Width and value pairs: sync, one dimension, the entry count, the ordered flag, the
			// first length stored less one (23 means 24 bits), a single run covering the whole
			// book, and lookup type 0. Codes of 24 bits give 16,777,216 values, enough for
			// 13,530,012 entries.
			const std::pair<uint32_t, uint32_t> Book[] = {{24, 0x564342}, {16, 1}, {24, Entries}, {1, 1},
			                                              {5, 23}, {BitsFor(Entries), Entries}, {4, 0}};
			size_t Inserted = 0;
			for (const auto& [Width, Value] : Book)
			{
				Inserted += Width;
			}
			// The fields take 74 bits plus the run count: 84 for 1,000 entries, rounded up to 11
			// bytes. Bits left over at the end stay zero.
			std::string Grown(Setup.size() + (Inserted + 7) / 8, '\0');
			SetupBits From{Setup, 8 * 8};
			SetupBits To{Grown};
			Grown.replace(0, 7, Setup.substr(0, 7));
			// The stored count is one less than the number of books, so adding 1 makes room for
			// the new one. The stored value must be below 255.
			To.WriteAt(7 * 8, 8, uint8_t(Setup[7]) + 1u);
			size_t At = 8 * 8;
			for (const auto& [Width, Value] : Book)
			{
				To.WriteAt(At, Width, Value);
				At += Width;
			}
			// Copied bit by bit because the insertion need not be a whole number of bytes; 84 bits
			// shift the old content by 4 within its bytes.
			for (; From.Bit < Setup.size() * 8; ++At)
			{
				To.WriteAt(At, 1, From.Read(1));
			}
			// A length that is a multiple of 255 still needs a closing segment of 0: 510 becomes
			// 255, 255, 0. Without it the two packets would run together.
			std::string Lacing;
			Lacing.append(CommentLength / 255, char(255));
			Lacing.push_back(char(CommentLength % 255));
			Lacing.append(Grown.size() / 255, char(255));
			Lacing.push_back(char(Grown.size() % 255));
			// These 26 bytes are the page header up to the segment count, old checksum included.
			// The small book opening therefore relies on the reader not refusing a page for its
			// checksum.
			std::string Header = Original.substr(Page, 26);
			// The count is one byte, so the two packets together may take at most 255 segments.
			Header.push_back(char(Lacing.size()));
			return Original.substr(0, Page) + Header + Lacing + Original.substr(Body, CommentLength) + Grown +
			       Original.substr(Body + CommentLength + SetupLength);
		}
	} // namespace

	// A few bytes of setup can declare a codebook of 13.5 million entries, which the reader would sort and search
	// for minutes before opening the stream: the open's memory budget refuses it. One of 1,000 entries still opens.
	TEST(CompressedMedia, RefusesACodebookPastAnyRealStream)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Source = SoxMedia("source-22k.wav", 22050, 1, "-b 16");
		const std::string Original =
		    Library.Read(Library.Make("plain.ogg", "oggenc -Q -o {out} '" + Library.PathOf(Source) + "'"));
		for (const auto& [Entries, bRefused] : {std::pair<uint32_t, bool>{1000, false}, {13530012, true}})
		{
			SCOPED_TRACE(Entries);
			const std::string File =
			    Library.Write("codebook-" + std::to_string(Entries) + ".ogg", WithHugeCodebookFirst(Original, Entries));
			DecoderScope Scope;
			const Decoded Got = DecodeFile(Scope, CodecName::Vorbis, 1, 22050, 1000, 16, File);
			// Both sizes pass through the same rebuilding, so the small book opening shows that
			// the refusal comes from the entry count and not from the new page layout.
			EXPECT_EQ(Got.FinalState == StreamDecoder::StateFailed, bRefused);
			EXPECT_EQ(Got.Audio.Interleaved.empty(), bRefused);
		}
	}

	// For these codecs a differing rate or channel count is refused with no audio delivered,
	// unlike PCM WAV, where the file's rate is taken.
	TEST(CompressedMedia, RefusesAStreamUnlikeItsDescription)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Source48 = SoxMedia("source-48k.wav", 48000, 2, "-b 16");
		const std::string Source44 = SoxMedia("source-44k.wav", 44100, 2, "-b 16");
		const std::string Ogg = Library.Make("rate-48k.ogg", "oggenc -Q -o {out} '" + Library.PathOf(Source48) + "'");
		const std::string Mpc =
		    Library.Make("stereo.mpc", "mpcenc --silent --overwrite '" + Library.PathOf(Source44) + "' {out}");
		struct Case
		{
			const char* Name;
			uint32_t Codec;
			uint32_t Channels;
			uint32_t Rate;
			std::string File;
		};
		const Case Cases[] = {
		    {"Vorbis at 48 kHz described as 44.1 kHz", CodecName::Vorbis, 2, 44100, Ogg},
		    {"Vorbis stereo described as mono", CodecName::Vorbis, 1, 48000, Ogg},
		    {"Musepack stereo described as mono", CodecName::Musepack, 1, 44100, Mpc},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			DecoderScope Scope;
			const Decoded Got = DecodeFile(Scope, Each.Codec, Each.Channels, Each.Rate, 20000, 16, Each.File);
			EXPECT_EQ(Got.LastResult, DecoderResults::FormatMismatch);
			EXPECT_EQ(Got.FinalState, StreamDecoder::StateFailed);
			EXPECT_TRUE(Got.Audio.Interleaved.empty());
		}
	}

	// The aaff header is checked against the description before anything decodes; a missing header chunk is not
	// checked, and a damaged container stops the decode.
	TEST(AaffContainer, ChecksTheHeaderAgainstTheDescription)
	{
		const std::string Wav = SoxMedia("aaff-inner.wav", 22050, 1, "-b 16");
		const std::string Inner = MediaLibrary::Get().Read(Wav);
		const Samples Expected = SoxReference(Wav, 1);
		const uint32_t Frames = static_cast<uint32_t>(Expected.Frames());
		// The inner WAV file is stored whole as the payload of "data", behind an empty "CSIS" and
		// an empty "DATA" chunk.
		const std::string Tail = Chunk("CSIS", "") + Chunk("DATA", "") + Chunk("data", Inner);
		struct Case
		{
			const char* Name;
			std::string Bytes;
			Result Expected;
		};
		// A header value that contradicts the description gives 0x80050008, a chunk sequence that
		// cannot be walked 0x80040000. The length is compared exactly: one frame fewer is refused.
		// Code 1 agrees with the PCM WAV description and 2 does not.
		const Case Cases[] = {
		    {"minimal", Chunk("AAFC", "") + Chunk("code", U32(1)) + Tail, 0},
		    {"no header chunks", Chunk("AAFC", "") + Tail, 0},
		    {"rate differs", Chunk("AAFC", "") + Chunk("rate", U32(44100)) + Tail, 0x80050008},
		    {"channels differ", Chunk("AAFC", "") + Chunk("chan", U32(2)) + Tail, 0x80050008},
		    {"length differs", Chunk("AAFC", "") + Chunk("nsam", U32(Frames - 1)) + Tail, 0x80050008},
		    {"codec differs", Chunk("AAFC", "") + Chunk("code", U32(2)) + Tail, 0x80050008},
		    {"first chunk is not AAFC", Chunk("RIFF", "") + Tail, 0x80040000},
		    {"unknown header chunk", Chunk("AAFC", "") + Chunk("junk", U32(1)) + Tail, 0x80040000},
		    {"DATA without data", Chunk("AAFC", "") + Chunk("CSIS", "") + Chunk("DATA", "") + Chunk("vers", U32(1)),
		     0x80040000},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			const std::string File = MediaLibrary::Get().Write(std::string("aaff-") + Each.Name + ".aaff", Each.Bytes);
			DecoderScope Scope;
			const Decoded Got = DecodeFile(Scope, CodecName::PcmWav, 1, 22050, Frames, 16, File);
			EXPECT_EQ(Got.LastResult, Each.Expected);
			// Each.Expected is the result code, while the plain Expected below is the set of sox
			// samples.
			if (Each.Expected == 0)
			{
				EXPECT_TRUE(SameSamples(Got.Audio, Expected, Frames));
			}
			else
			{
				EXPECT_EQ(Got.FinalState, StreamDecoder::StateFailed);
			}
		}
	}

	// Calls OpenContainer directly, without a decoder, to see its own result codes and what state
	// it leaves the file in.
	TEST(AaffContainer, WalksChunks)
	{
		MediaLibrary& Library = MediaLibrary::Get();
		const std::string Payload = "RIFF-and-more";
		// The 9-byte "CSIS" payload has no pad byte behind it, so the walk must step by the exact
		// size, unlike in RIFF.
		const std::string Good = Library.Write("walk.aaff", Chunk("AAFC", "") + Chunk("vers", U32(0x00020013)) +
		                                                        Chunk("CSIS", std::string(9, 'c')) + Chunk("DATA", "") +
		                                                        Chunk("data", Payload));
		DecoderScope Scope;
		struct Case
		{
			const char* Name;
			std::string Bytes;
			Result Expected;
			// Whether the file object still reports itself good after the walk; a "DATA" without
			// its "data" fails the open but leaves the file good.
			bool bGoodAfter;
		};
		const Case Cases[] = {
		    {"good", Library.Read(Good), 0, true},
		    {"first chunk not a container", Chunk("vers", U32(1)) + Chunk("AAFC", ""), 0x80180003, false},
		    {"unknown tag", Chunk("AAFC", "") + Chunk("what", ""), 0x80180003, false},
		    {"version payload too short", Chunk("AAFC", "") + Chunk("vers", "ab"), 0x80180003, false},
		    {"DATA holds no data chunk", Chunk("AAFC", "") + Chunk("CSIS", "") + Chunk("DATA", "") + Chunk("CSIS", ""),
		     0x80180004, true},
		    {"no CSIS", Chunk("AAFC", "") + Chunk("DATA", "") + Chunk("data", Payload), 0x80180003, false},
		    // A skip of 0xFFFFFFF8 bytes once wrapped to a step back onto the same header, for ever.
		    {"data claims 0xFFFFFFF8 bytes", Chunk("AAFC", "") + "data" + U32(0xFFFFFFF8u) + Chunk("vers", U32(1)),
		     0x80180003, false},
		    {"chunk longer than the file", Chunk("AAFC", "") + "CSIS" + U32(100) + std::string(99, 'c'), 0x80180003,
		     false},
		};
		for (const Case& Each : Cases)
		{
			SCOPED_TRACE(Each.Name);
			const std::string Name = Library.Write(std::string("walk-") + Each.Name + ".aaff", Each.Bytes);
			std::shared_ptr<SoundFile> File = OpenSoundFile(Name);
			// Holds even for the case that starts with "vers", so the class is not picked by the
			// first chunk.
			ASSERT_TRUE(dynamic_cast<AaffSoundFile*>(File.get()));
			ASSERT_EQ(File->Open(), 0u);
			uint32_t Position = 0;
			EXPECT_EQ(File->Tell(Position), 0x80180003u); // no data access before the data chunk
			PcmWavFormat Format;
			EXPECT_EQ(OpenContainer(Format, *File), Each.Expected);
			EXPECT_EQ(File->IsGood(), Each.bGoodAfter);
			if (Each.Expected == 0)
			{
				// 0x00020013 reads as major 2 and minor 3, so the minor number is not the whole
				// lower half, which would be 19.
				EXPECT_EQ(Format.ContainerMajor, 2);
				EXPECT_EQ(Format.ContainerMinor, 3);
				// Positions count from the start of the payload, not of the file.
				EXPECT_EQ(File->Tell(Position), 0u);
				EXPECT_EQ(Position, 0u);
				char Read[64] = {};
				uint32_t Count = 0;
				// Asks for 64 bytes and gets the 13 there are; a short read at the end is still a
				// success.
				EXPECT_EQ(File->Read(Read, sizeof(Read), Count), 0u);
				EXPECT_EQ(std::string(Read, Count), Payload);
				uint32_t Size = 0;
				EXPECT_EQ(File->GetSize(Size), 0u);
				EXPECT_EQ(Size, Payload.size());
			}
		}

		// A plain sound file has no container: its tasks read it whole.
		const std::string Plain = Library.Write("plain.wav", "RIFF");
		std::shared_ptr<SoundFile> File = OpenSoundFile(Plain);
		ASSERT_EQ(File->Open(), 0u);
		PcmWavFormat Format;
		EXPECT_EQ(OpenContainer(Format, *File), 0x80180001u);
	}
} // namespace aumbra
