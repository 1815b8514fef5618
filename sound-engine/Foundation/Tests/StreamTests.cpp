/*
 * Checks the file and memory streams, the file systems beneath them and the sound file layer on
 * top, using small inputs whose answers can be worked out by hand. The FileStream tests share a
 * fixture that writes a 100,000 byte file and installs a counting file system, so a test can see
 * both the bytes a stream returns and the host calls it needed. MemoryStream instead gets its
 * bytes from a provider published through a global pointer, which has to be set before Open. A
 * SoundFile wraps either kind of stream and forwards to it. Many tests carry the position from one
 * step to the next, so reordering their calls changes the expected numbers.
 */
#include "DataTestSupport.h"
#include "FileSystem.h"
#include "SoundFile.h"
#include "Stream.h"

#include <gtest/gtest.h>

using namespace aumbra;

namespace
{
	// Counts the calls that reach the host files, over the POSIX file system.
	class CountingFileSystem : public AumbraFileSystem
	{
	public:
		explicit CountingFileSystem(std::string Root)
		    : Inner(std::move(Root))
		{
		}

		// Wraps one inner file and forwards each call to it. Only reads and seeks are counted;
		// Write, Tell and GetSize pass through unrecorded.
		class File : public AumbraFile
		{
		public:
			File(CountingFileSystem& Owner, AumbraFile* Inner)
			    : Owner(Owner)
			    , Inner(Inner)
			{
			}
			int32_t Read(void* Destination, uint32_t Length) override
			{
				++Owner.Reads;
				return Inner->Read(Destination, Length);
			}
			int32_t Write(const void* Source, uint32_t Length) override { return Inner->Write(Source, Length); }
			int32_t Seek(int32_t Offset, int32_t Origin) override
			{
				++Owner.Seeks;
				return Inner->Seek(Offset, Origin);
			}
			int32_t Tell() override { return Inner->Tell(); }
			int32_t GetSize() override { return Inner->GetSize(); }

			// Held by reference, so the file system has to outlive the files it opened.
			CountingFileSystem& Owner;
			AumbraFile* Inner;
		};

		AumbraFile* Open(const char* Path, uint32_t Mode) override
		{
			AumbraFile* Opened = Inner.Open(Path, Mode);
			// A failed open stays null rather than becoming a wrapper around null, so callers can
			// still detect the failure.
			return Opened ? new File(*this, Opened) : nullptr;
		}
		void Close(AumbraFile* Closing) override
		{
			// The cast is valid only for files handed out by Open above, since nothing checks the
			// type. The inner file is closed first because its pointer is read from the wrapper,
			// which is then deleted.
			auto* Typed = static_cast<File*>(Closing);
			Inner.Close(Typed->Inner);
			delete Typed;
			++Closes;
		}

		PosixFileSystem Inner;
		int Reads = 0;
		int Seeks = 0;
		int Closes = 0;
	};

	std::string Pattern(size_t Length)
	{
		std::string Bytes(Length, '\0');
		for (size_t Index = 0; Index < Length; ++Index)
		{
			// Index * 7 alone would repeat every 256 bytes, and data read from the wrong block
			// could still match. The Index / 251 term shifts the pattern: byte 0 is 0, byte 256 is
			// 1793 & 0xFF = 1, and byte 32768 is 130.
			Bytes[Index] = static_cast<char>((Index * 7 + Index / 251) & 0xFF);
		}
		return Bytes;
	}

	class FileStreamTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Content = Pattern(100000);
			Folder.Write("media/long.bin", Content);
			Counting = std::make_shared<CountingFileSystem>(Folder.Get());
			// Has to happen before a test opens its stream, or the counters would miss the calls.
			GFileSystem.Get()->Set(Counting);
		}

		// Declared first and so destroyed last: the folder is still there while the members below
		// are torn down.
		test::ScratchFolder Folder;
		test::EngineGlobalsScope Globals;
		std::shared_ptr<CountingFileSystem> Counting;
		std::string Content;
	};

	TEST_F(FileStreamTest, BufferedReadsSeeksAndEnd)
	{
		std::shared_ptr<FileStream> File = FileStream::Create("media/long.bin");
		EXPECT_FALSE(File->IsOpen());
		uint32_t Count = 0;
		EXPECT_EQ(File->Read(nullptr, 1, Count), Results::FileNotOpen);
		ASSERT_EQ(File->Open(), 0u);
		EXPECT_EQ(File->Open(), Results::FileAlreadyOpen);

		std::string Got(40000, '\0');
		ASSERT_EQ(File->Read(Got.data(), 40000, Count), 0u);
		EXPECT_EQ(Count, 40000u);
		EXPECT_EQ(Counting->Reads, 2) << "40,000 bytes from the start take two host reads";
		EXPECT_EQ(Got, Content.substr(0, 40000));

		// Taken as a baseline because the reads above may have made host seeks of their own; only
		// the difference matters.
		const int SeeksBefore = Counting->Seeks;
		ASSERT_EQ(File->Seek(10, 0), 0u); // outside the buffer, which now starts at 32768
		EXPECT_EQ(Counting->Seeks, SeeksBefore + 1);
		ASSERT_EQ(File->Read(Got.data(), 20, Count), 0u);
		// The offset parameter is unsigned, so -5 travels as 4294967291 and is taken as signed for
		// origin 1. The read of 20 bytes from 10 ended at 30, which gives 25.
		ASSERT_EQ(File->Seek(static_cast<uint32_t>(-5), 1), 0u); // back by five inside the buffer
		EXPECT_EQ(Counting->Seeks, SeeksBefore + 1) << "a seek inside the buffer makes no host call";
		uint32_t Position = 0;
		ASSERT_EQ(File->Tell(Position), 0u);
		EXPECT_EQ(Position, 25u);
		ASSERT_EQ(File->Read(Got.data(), 3, Count), 0u);
		EXPECT_EQ(Got.substr(0, 3), Content.substr(25, 3));

		uint32_t Size = 0;
		ASSERT_EQ(File->GetSize(Size), 0u);
		EXPECT_EQ(Size, 100000u);
		// With origin 2 the offset counts back from the end: 100000 - 4 = 99996, leaving four
		// bytes to read.
		ASSERT_EQ(File->Seek(4, 2), 0u);
		ASSERT_EQ(File->Read(Got.data(), 100, Count), 0u);
		EXPECT_EQ(Count, 4u);
		EXPECT_EQ(Got.substr(0, 4), Content.substr(99996));
		ASSERT_EQ(File->Read(Got.data(), 100, Count), 0u);
		EXPECT_EQ(Count, 0u) << "at the end a read reports 0 bytes and succeeds";

		EXPECT_EQ(File->Close(), 0u);
		EXPECT_EQ(File->Close(), Results::FileNotOpen);
		EXPECT_EQ(Counting->Closes, 1);
	}

	// A relative step is signed; one whose target falls before the start or past what 32 bits hold fails and leaves
	// the position where it was, buffered or not. Past the end of the file is allowed: the next read gives 0 bytes.
	TEST_F(FileStreamTest, RelativeSeeksThatWouldWrapFail)
	{
		struct Case
		{
			uint32_t From;
			// Kept in 64 bits so the table and the trace show the signed step; it is narrowed to
			// 32 bits only at the call.
			int64_t Step;
			bool bSeeks;
			uint32_t Then; // the position afterwards
		};
		// From 30, a step of -30 lands exactly on 0 and -31 would be -1. From 99990, adding
		// 0x7FFFFFFF gives 2147583637, which is above INT32_MAX although it would fit in an
		// unsigned 32-bit value.
		const Case Cases[] = {
		    {30, -30, true, 0},
		    {30, -31, false, 30},
		    {30, -8, true, 22},
		    {30, 99970, true, 100000},
		    {30, 200000, true, 200030},
		    {99990, 0x7FFFFFFF, false, 99990},
		    {0, int64_t(INT32_MIN), false, 0},
		};
		for (const int32_t Mode : {0, 1})
		{
			for (const Case& Each : Cases)
			{
				SCOPED_TRACE("mode " + std::to_string(Mode) + ", from " + std::to_string(Each.From) + " by " +
				             std::to_string(Each.Step));
				// A new stream for each case, so that no position or buffer carries over from the
				// one before.
				auto File = MakeEngineObject<FileStream>("media/long.bin", Mode);
				ASSERT_EQ(File->Open(), 0u);
				ASSERT_EQ(File->Seek(Each.From, 0), 0u);
				const Result Sought = File->Seek(static_cast<uint32_t>(Each.Step), 1);
				EXPECT_EQ(Sought == 0, Each.bSeeks) << Sought;
				uint32_t Position = 0;
				ASSERT_EQ(File->Tell(Position), 0u);
				EXPECT_EQ(Position, Each.Then);
				char Byte = 0;
				uint32_t Count = 0;
				ASSERT_EQ(File->Read(&Byte, 1, Count), 0u);
				// Position 22 yields one byte; 100000, the exact end, and 200030 yield none, yet
				// the read still succeeds.
				EXPECT_EQ(Count, Position < Content.size() ? 1u : 0u);
			}
		}
	}

	TEST_F(FileStreamTest, UnbufferedModeAndReleaseClosesTheFile)
	{
		{
			// The file is deliberately left open at the end of this block, so that dropping the
			// last reference has something to close.
			auto File = MakeEngineObject<FileStream>("media/long.bin", 1);
			ASSERT_EQ(File->Open(), 0u);
			std::string Got(10, '\0');
			uint32_t Count = 0;
			ASSERT_EQ(File->Seek(10, 2), 0u);
			ASSERT_EQ(File->Read(Got.data(), 10, Count), 0u);
			EXPECT_EQ(Got, Content.substr(99990));
			uint32_t Position = 0;
			ASSERT_EQ(File->Tell(Position), 0u);
			EXPECT_EQ(Position, 100000u);
		}
		EXPECT_EQ(Counting->Closes, 1) << "the deleter closes an open stream";
		// Creating a stream does not touch the file; a missing one shows up only at Open.
		auto Missing = FileStream::Create("media/none.bin");
		EXPECT_EQ(Missing->Open(), Results::FileFailed);
	}

	TEST(PosixFileSystem, RefusesPathsOutsideItsFolder)
	{
		test::ScratchFolder Folder;
		Folder.Write("inside/a.wav", "RIFF");
		Folder.Write("top.wav", "RIFF");
		// The root is the inner folder, so top.wav really exists one level up: a null result for
		// it comes from the refusal, not from absence.
		test::EngineGlobalsScope Globals(Folder.Get() + "/inside");
		PosixFileSystem System(Folder.Get() + "/inside");
		struct Case
		{
			const char* Path;
			bool bOpens;
		};
		const Case Cases[] = {
		    {"a.wav", true},        {"./a.wav", true},   {"../top.wav", false}, {"sub/../../top.wav", false},
		    {"..", false},          {"a.wav/..", false}, {"", false},           {"/etc/passwd", false},
		    {"missing.wav", false}, {"..a.wav", false}, // a plain name that merely starts with two points: allowed, but
		                                                // absent
		};
		for (const Case& Item : Cases)
		{
			AumbraFile* File = System.Open(Item.Path, 0);
			EXPECT_EQ(File != nullptr, Item.bOpens) << Item.Path;
			if (File)
			{
				System.Close(File);
			}
		}
		EXPECT_EQ(System.ResolvePath("..a.wav"), Folder.Get() + "/inside/..a.wav");
		EXPECT_EQ(System.ResolvePath(nullptr), "");
		// Refusals are logged; a merely missing file is not.
		const std::vector<std::string> Lines = Globals.Log->Take();
		ASSERT_EQ(Lines.size(), 6u);
		EXPECT_NE(Lines[0].find("Refused file path outside the content folder: ../top.wav"), std::string::npos);
	}

	TEST(MemoryFileSystem, ServesItsNamesReadOnlyAndSeeksOnlyWithinTheBytes)
	{
		MemoryFileSystem System;
		ASSERT_TRUE(System.Add("in.wav", std::make_shared<const std::string>("RIFF1234")));
		EXPECT_FALSE(System.Add("none.wav", nullptr));
		EXPECT_EQ(System.Open("other.wav", 0), nullptr);
		EXPECT_EQ(System.Open(nullptr, 0), nullptr);
		AumbraFile* File = System.Open("in.wav", 0);
		ASSERT_NE(File, nullptr);
		char Got[16] = {};
		EXPECT_EQ(File->GetSize(), 8);
		EXPECT_EQ(File->Read(Got, 4), 4);
		EXPECT_EQ(std::string(Got, 4), "RIFF");
		EXPECT_EQ(File->Write("x", 1), -1);
		struct Case
		{
			int32_t Offset;
			int32_t Origin;
			int32_t Answer;
			int32_t Position; // after the seek
		};
		// From 4: back from the end, on from here, and every way out of the bytes refused where it stood.
		const Case Cases[] = {{-2, 2, 0, 6}, {1, 1, 0, 7}, {2, 1, -1, 7}, {-8, 1, -1, 7}, {9, 0, -1, 7},
		                      {1, 2, -1, 7}, {0, 5, -1, 7}, {8, 0, 0, 8}};
		ASSERT_EQ(File->Seek(4, 0), 0);
		for (const Case& Item : Cases)
		{
			EXPECT_EQ(File->Seek(Item.Offset, Item.Origin), Item.Answer) << Item.Offset << " from " << Item.Origin;
			EXPECT_EQ(File->Tell(), Item.Position) << Item.Offset << " from " << Item.Origin;
		}
		EXPECT_EQ(File->Read(Got, 16), 0) << "nothing past the end";
		ASSERT_EQ(File->Seek(-3, 2), 0);
		EXPECT_EQ(File->Read(Got, 16), 3);
		EXPECT_EQ(std::string(Got, 3), "234");
		System.Close(File);
	}

	class FixedMedia : public MediaDataProvider
	{
	public:
		std::shared_ptr<const MediaData> FindMediaData(NameId MediaId) override
		{
			if (MediaId != HashName("clip"))
			{
				return nullptr;
			}
			auto Record = std::make_shared<MediaData>();
			auto Storage = std::make_shared<std::string>("0123456789");
			Record->Bytes = reinterpret_cast<const uint8_t*>(Storage->data());
			Record->Size = static_cast<uint32_t>(Storage->size());
			// Bytes points into the string, so the record has to share ownership of it; otherwise
			// the pointer would dangle once this function returns.
			Record->Owner = Storage;
			return Record;
		}
	};

	TEST(MemoryStream, ReadsSeeksAndClosesOutside)
	{
		FixedMedia Provider;
		GMediaDataProvider.store(&Provider);
		auto Missing = MemoryStream::Create(HashName("other"));
		EXPECT_EQ(Missing->Open(), Results::NoMediaBytes);
		uint32_t Count = 0;
		char Bytes[16] = {};
		EXPECT_EQ(Missing->Read(Bytes, 4, Count), Results::MemoryNotOpen);

		auto Clip = MemoryStream::Create(HashName("clip"));
		ASSERT_EQ(Clip->Open(), 0u);
		EXPECT_TRUE(Clip->IsOpen());
		EXPECT_EQ(Clip->Write(Bytes, 1, Count), Results::MemoryWrite);
		EXPECT_EQ(Clip->Read(nullptr, 4, Count), Results::MemoryReadNothing);
		EXPECT_EQ(Clip->Read(Bytes, 0, Count), Results::MemoryReadNothing);
		// Three back from the end of ten bytes is 7, so a request for 16 is cut to the three that
		// remain.
		ASSERT_EQ(Clip->Seek(3, 2), 0u);
		ASSERT_EQ(Clip->Read(Bytes, 16, Count), 0u);
		EXPECT_EQ(std::string(Bytes, Count), "789");
		EXPECT_EQ(Clip->Read(Bytes, 16, Count), Results::MemoryReadNothing) << "at the end a memory read fails";
		ASSERT_EQ(Clip->Seek(2, 0), 0u);
		ASSERT_EQ(Clip->Seek(3, 1), 0u);
		uint32_t Position = 0;
		ASSERT_EQ(Clip->Tell(Position), 0u);
		EXPECT_EQ(Position, 5u);
		EXPECT_EQ(Clip->Seek(10, 0), 0u) << "the end itself is inside";
		// Eleven back from the end would be -1. A seek outside the bytes also closes the stream,
		// which is why the calls after it report it as not open.
		EXPECT_EQ(Clip->Seek(11, 2), Results::MemorySeekOutside);
		EXPECT_FALSE(Clip->IsOpen());
		EXPECT_EQ(Clip->Tell(Position), Results::MemoryNotOpen);
		// Provider lives on this test's stack, so the global pointer is cleared before it goes
		// away.
		GMediaDataProvider.store(nullptr);
	}

	TEST(SoundFile, ChosenByExtension)
	{
		test::EngineGlobalsScope Globals;
		auto Stream = MemoryStream::Create(1);
		struct Case
		{
			const char* Path;
			bool bPlain;
		};
		// The text after the last point decides, and case matters: a.b.ogg counts as ogg, while
		// a.WAV gets no file.
		const Case Cases[] = {
		    {"a.wav", true},   {"a.mpc", true}, {"music/a.b.ogg", true}, {"a.AAFF", false},
		    {"a.wave", false}, {"a", false},    {"a.WAV", false},
		};
		for (const Case& Item : Cases)
		{
			const NameId PathId = GNameTable.Get()->Intern(Item.Path);
			std::shared_ptr<SoundFile> File = CreateSoundFileForPath(Stream, PathId);
			EXPECT_EQ(File != nullptr, Item.bPlain) << Item.Path;
			if (File)
			{
				uint32_t Value = 0;
				EXPECT_EQ(File->FindChunk(1), Results::ChunkOnPlainFile);
				EXPECT_EQ(File->ReadChunkU32(Value), Results::ChunkOnPlainFile);
				// Chunk calls on a plain file return an error without marking the file itself as
				// bad.
				EXPECT_TRUE(File->IsGood());
			}
		}
		// HashName yields an id without storing the text, so the path behind it cannot be looked
		// up and no extension is found.
		EXPECT_EQ(CreateSoundFileForPath(Stream, HashName("never interned.wav")), nullptr);
		SoundFile Detached(nullptr, true);
		uint32_t Position = 0;
		EXPECT_EQ(Detached.Open(), Results::NoStream);
		EXPECT_EQ(Detached.Tell(Position), Results::NoStream);
	}

	TEST_F(FileStreamTest, PlainSoundFileReadsItsStreamFromZero)
	{
		const NameId PathId = GNameTable.Get()->Intern("media/long.bin");
		auto File = MakeEngineObject<SoundFile>(MakeEngineObject<FileStream>(PathId, 0), true);
		ASSERT_EQ(File->Open(), 0u);
		// Starts at a value other than 0, so the check passes only if Tell really writes the
		// position.
		uint32_t Position = 99;
		ASSERT_EQ(File->Tell(Position), 0u);
		EXPECT_EQ(Position, 0u);
		uint32_t Size = 0;
		ASSERT_EQ(File->GetSize(Size), 0u);
		EXPECT_EQ(Size, 100000u);
		char Bytes[4];
		uint32_t Count = 0;
		ASSERT_EQ(File->Seek(8, 0), 0u);
		ASSERT_EQ(File->Read(Bytes, 4, Count), 0u);
		EXPECT_EQ(std::string(Bytes, 4), Content.substr(8, 4));
	}
} // namespace
