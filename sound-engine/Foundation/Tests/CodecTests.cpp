#include "AaffContainer.h"
#include "Decoder.h"
#include "DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace aumbra
{
	using namespace test;

	namespace
	{
		enum class Reference
		{
			SoxFloat, // sox's own decoding to 32-bit float
			OggdecS16,
			MpcdecS16,
		};

		struct MediaCase
		{
			const char* Name;
			const char* Extension;
			uint32_t Codec;
			uint32_t CodecCode;
			uint32_t Channels;
			uint32_t Rate;
			int32_t Bits;
			// Makes {out} from the sox source {src}; empty for media that sox writes directly.
			const char* Encode;
			const char* SoxOptions;
			Reference Kind;
			float Tolerance;
		};

		std::string Quoted(const std::string& Text)
		{
			return "'" + Text + "'";
		}

		std::string SourceCommand(const MediaCase& Case, const std::string& Options)
		{
			const std::string Synth =
			    Case.Channels == 2 ? "synth 1.37 sine 300:2000 sine 523 gain -3" : "synth 1.37 sine 300:2000 gain -3";
			return "sox -R -n -r " + std::to_string(Case.Rate) + " -c " + std::to_string(Case.Channels) + " " +
			       Options + " {out} " + Synth;
		}

		struct PreparedMedia
		{
			std::string File;
			Samples Expected;
		};

		// The media made by the real tool, and the same tools' decoding of it.
		PreparedMedia Prepare(const MediaCase& Case)
		{
			MediaLibrary& Library = MediaLibrary::Get();
			PreparedMedia Made;
			const std::string Base = std::string(Case.Name);
			if (Case.Encode[0] == 0)
			{
				Made.File = Library.Make(Base + ".wav", SourceCommand(Case, Case.SoxOptions));
			}
			else
			{
				const std::string Source = Library.Make(Base + "-source.wav", SourceCommand(Case, "-b 16"));
				std::string Encode = Case.Encode;
				Encode.replace(Encode.find("{src}"), 5, Library.PathOf(Source));
				Made.File = Library.Make(Base + "." + Case.Extension, Encode);
			}
			const std::string In = Quoted(Library.PathOf(Made.File));
			switch (Case.Kind)
			{
				case Reference::SoxFloat:
					Made.Expected = ReadFloatSamples(
					    Library.Read(Library.Make(Base + ".f32", "sox " + In + " -t f32 {out}")), Case.Channels);
					break;
				case Reference::OggdecS16:
					Made.Expected = ReadS16Samples(
					    Library.Read(Library.Make(Base + ".s16", "oggdec -Q -R -b 16 -o {out} " + In)), Case.Channels);
					break;
				case Reference::MpcdecS16:
					Made.Expected = ReadS16Samples(
					    Library.Read(Library.Make(Base + ".s16", "mpcdec -r " + In + " {out}")), Case.Channels);
					break;
			}
			return Made;
		}

		// The length a bank would give: the frames the media really holds.
		uint32_t MediaLength(const MediaCase& Case, const PreparedMedia& Media)
		{
			if (Case.Codec == CodecName::AdpcmWav)
			{
				// sox pads the last ADPCM block; the "fact" chunk holds the true length.
				const std::string Bytes = MediaLibrary::Get().Read(Media.File);
				const size_t Fact = Bytes.find("fact");
				uint32_t Value = 0;
				std::memcpy(&Value, Bytes.data() + Fact + 8, 4);
				return Value;
			}
			return static_cast<uint32_t>(Media.Expected.Frames());
		}

		std::string Chunk(const char* Tag, const std::string& Payload)
		{
			std::string Bytes(Tag, 4);
			const uint32_t Size = static_cast<uint32_t>(Payload.size());
			Bytes.append(reinterpret_cast<const char*>(&Size), 4);
			return Bytes + Payload;
		}

		std::string U32(uint32_t Value)
		{
			return std::string(reinterpret_cast<const char*>(&Value), 4);
		}

		// The 16-bit references are rounded from the tools' floats: half a step, and a hair for float noise.
		constexpr float Half16BitStep = 0.52f / 32768.0f;

		// 32-bit integers do not fit a float: sox rounds them half up to 25 bits, a float rounds to even.
		constexpr float OneFloatStep = 1.0f / 16777216.0f;

		const MediaCase MediaCases[] = {
		    {"pcm8", "wav", CodecName::PcmWav, 1, 2, 22050, 8, "", "-b 8", Reference::SoxFloat, 0.0f},
		    {"pcm16", "wav", CodecName::PcmWav, 1, 1, 44100, 16, "", "-b 16", Reference::SoxFloat, 0.0f},
		    {"pcm24", "wav", CodecName::PcmWav, 1, 2, 48000, 24, "", "-b 24", Reference::SoxFloat, 0.0f},
		    {"pcm32", "wav", CodecName::PcmWav, 1, 1, 44100, 32, "", "-e signed-integer -b 32", Reference::SoxFloat,
		     OneFloatStep},
		    {"float32", "wav", CodecName::PcmWav, 1, 2, 32000, 32, "", "-e floating-point -b 32", Reference::SoxFloat,
		     0.0f},
		    {"adpcm-mono", "wav", CodecName::AdpcmWav, 2, 1, 22050, 16, "", "-e ms-adpcm", Reference::SoxFloat, 0.0f},
		    {"adpcm-stereo", "wav", CodecName::AdpcmWav, 2, 2, 44100, 16, "", "-e ms-adpcm", Reference::SoxFloat, 0.0f},
		    {"vorbis-stereo", "ogg", CodecName::Vorbis, 2049, 2, 44100, 16, "oggenc -Q -q 4 -o {out} {src}", "",
		     Reference::OggdecS16, Half16BitStep},
		    {"vorbis-mono", "ogg", CodecName::Vorbis, 2049, 1, 48000, 16, "oggenc -Q -q 2 -o {out} {src}", "",
		     Reference::OggdecS16, Half16BitStep},
		    {"musepack", "mpc", CodecName::Musepack, 2048, 2, 44100, 16, "mpcenc --silent --overwrite {src} {out}", "",
		     Reference::MpcdecS16, Half16BitStep},
		};

		void PrintTo(const MediaCase& Case, std::ostream* Out)
		{
			*Out << Case.Name;
		}

		class CodecTest : public testing::TestWithParam<MediaCase>
		{
		protected:
			DecoderParams Params(float ReadAhead = 0.3f) const
			{
				DecoderParams Made;
				Made.BlockLength = 1024;
				Made.EngineRate = GetParam().Rate;
				Made.ReadAheadSeconds = ReadAhead;
				return Made;
			}

			Decoded Decode(const PreparedMedia& Media, const DecoderParams& P, const std::string& File = {})
			{
				const MediaCase& Case = GetParam();
				StreamDecoderPtr Decoder = OpenDecoder(
				    MediaSettings(Case.Codec, Case.Channels, Case.Rate, MediaLength(Case, Media), Case.Bits), P,
				    File.empty() ? Media.File : File);
				EXPECT_TRUE(Decoder);
				return Decoder ? DecodeAll(*Decoder, Scope) : Decoded{};
			}

			void ExpectMatches(const Decoded& Got, const Samples& Expected, size_t ExpectedFirst, size_t Frames)
			{
				EXPECT_EQ(Got.LastResult, 0u);
				EXPECT_EQ(Got.FinalState, StreamDecoder::StateDelivered);
				ASSERT_EQ(Got.Audio.Channels, Expected.Channels);
				ASSERT_EQ(Got.Audio.Frames(), Frames);
				EXPECT_LE(MaxDifference(Got.Audio, 0, Expected, ExpectedFirst, Frames), GetParam().Tolerance);
			}

			DecoderScope Scope;
		};
	} // namespace

	// Each codec decodes what the real tools made exactly as the same tools decode it, whole, from a start frame,
	// across loop passes, after a seek, and wrapped in an aaff container.
	TEST_P(CodecTest, MatchesTheToolsDecoding)
	{
		const MediaCase& Case = GetParam();
		const PreparedMedia Media = Prepare(Case);
		const uint32_t Length = MediaLength(Case, Media);
		ASSERT_GT(Length, 30000u);
		ASSERT_GE(Media.Expected.Frames(), Length);

		ExpectMatches(Decode(Media, Params()), Media.Expected, 0, Length);

		DecoderParams FromStart = Params();
		FromStart.StartPosition = 12345;
		FromStart.StartRate = Case.Rate;
		ExpectMatches(Decode(Media, FromStart), Media.Expected, 12345, Length - 12345);

		DecoderParams Looped = Params();
		Looped.LoopStart = 5000;
		Looped.LoopEnd = 20011;
		Looped.LoopCount = 2;
		Samples Unrolled;
		Unrolled.Channels = Case.Channels;
		auto Append = [&](size_t From, size_t To)
		{
			Unrolled.Interleaved.insert(Unrolled.Interleaved.end(),
			                            Media.Expected.Interleaved.begin() + From * Case.Channels,
			                            Media.Expected.Interleaved.begin() + To * Case.Channels);
		};
		Append(0, 20011);
		Append(5000, Length);
		ExpectMatches(Decode(Media, Looped), Unrolled, 0, Unrolled.Frames());

		// A seek inside the decoded window lands on the exact frame.
		StreamDecoderPtr Seeking = OpenDecoder(MediaSettings(Case.Codec, Case.Channels, Case.Rate, Length, Case.Bits),
		                                       Params(1.0f), Media.File);
		ASSERT_TRUE(Seeking);
		ASSERT_EQ(Seeking->Start(), 0u);
		Scope.RunTasks();
		uint32_t Flags = 0;
		ASSERT_EQ(Seeking->Seek(7777, Case.Rate, Flags), 0u);
		ExpectMatches(DecodeAll(*Seeking, Scope), Media.Expected, 7777, Length - 7777);

		// The same media inside an aaff container decode to the same samples.
		const std::string Wrapped = MediaLibrary::Get().Write(
		    std::string(Case.Name) + ".aaff",
		    Chunk("AAFC", "") + Chunk("vers", U32(0x00020013)) + Chunk("chan", U32(Case.Channels)) +
		        Chunk("code", U32(Case.CodecCode)) + Chunk("rate", U32(Case.Rate)) + Chunk("nsam", U32(Length)) +
		        Chunk("CSIS", std::string(10, 'x')) + Chunk("DATA", "") +
		        Chunk("data", MediaLibrary::Get().Read(Media.File)));
		ExpectMatches(Decode(Media, Params(), Wrapped), Media.Expected, 0, Length);
	}

	// A compressed stream that cannot seek where it is asked (a description longer than the stream, started past the
	// stream's end) fails the read with the codec's seek code rather than playing on from where the stream stood.
	TEST(CompressedMedia, ASeekThatDoesNotLandFailsTheRead)
	{
		for (const MediaCase& Case : MediaCases)
		{
			if (Case.Codec != CodecName::Vorbis)
			{
				continue;
			}
			SCOPED_TRACE(Case.Name);
			const PreparedMedia Media = Prepare(Case);
			const uint32_t Length = static_cast<uint32_t>(Media.Expected.Frames());
			DecoderParams Params;
			Params.BlockLength = 1024;
			Params.EngineRate = Case.Rate;
			Params.ReadAheadSeconds = 0.3f;
			Params.StartRate = Case.Rate;
			DecoderScope Scope;

			// Within the stream the same start decodes.
			Params.StartPosition = Length - 2000;
			StreamDecoderPtr Inside = OpenDecoder(
			    MediaSettings(Case.Codec, Case.Channels, Case.Rate, Length * 2, Case.Bits), Params, Media.File);
			ASSERT_TRUE(Inside);
			const Decoded Near = DecodeAll(*Inside, Scope);
			EXPECT_EQ(Near.LastResult, 0u);
			EXPECT_GT(Near.Audio.Frames(), 0u);

			Params.StartPosition = Length + 5000;
			StreamDecoderPtr Past = OpenDecoder(
			    MediaSettings(Case.Codec, Case.Channels, Case.Rate, Length * 2, Case.Bits), Params, Media.File);
			ASSERT_TRUE(Past);
			const Decoded Got = DecodeAll(*Past, Scope);
			EXPECT_EQ(Got.LastResult, DecoderResults::CodecSeekFailed);
			EXPECT_EQ(Got.Audio.Frames(), 0u);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Codecs, CodecTest, testing::ValuesIn(MediaCases),
	                         [](const testing::TestParamInfo<MediaCase>& Info)
	                         {
		                         std::string Name = Info.param.Name;
		                         std::replace(Name.begin(), Name.end(), '-', '_');
		                         return Name;
	                         });
} // namespace aumbra
