/*
 * Walks a media file made of chunks, each an 8-byte little-endian header of tag and size followed
 * by its payload. AaffSoundFile keeps CurrentChunk and ChunkBytesLeft in step with the stream
 * position, so that moving on can skip whatever was not read. WalkContainer drives it in a fixed
 * order: the root, the header values, Csis, the data container and at last the data chunk, where
 * the stream is left at the first data byte. OpenContainer runs that walk and compares the values
 * found with the stream format it was given.
 */
#include "AaffContainer.h"

#include "Decoder.h"

#include <functional>

namespace aumbra
{
	namespace
	{
		constexpr Result ChunkError = Results::NoDataAccess; // 0x80180003

		// NextChunk refuses a tag that is not listed here, so a new kind of chunk must be added
		// before a file holding it can be walked.
		bool IsKnownTag(uint32_t Tag)
		{
			switch (Tag)
			{
				case AaffTag::Root:
				case AaffTag::Code:
				case AaffTag::Rate:
				case AaffTag::Frames:
				case AaffTag::Channels:
				case AaffTag::Version:
				case AaffTag::Csis:
				case AaffTag::DataContainer:
				case AaffTag::Data:
					return true;
				default:
					return false;
			}
		}

		// Container tags steer the walk: they end the header values in WalkContainer, and
		// FindChunk accepts no others.
		bool IsContainerTag(uint32_t Tag)
		{
			return Tag == AaffTag::Root || Tag == AaffTag::Csis || Tag == AaffTag::DataContainer;
		}

		// Installed as soon as the container code is linked in.
		[[maybe_unused]] const bool bRegistered = []
		{
			RegisterAaffSoundFile();
			return true;
		}();
	} // namespace

	AaffSoundFile::AaffSoundFile(std::shared_ptr<Stream> InStream)
	    : SoundFile(std::move(InStream), false)
	{
	}

	std::shared_ptr<SoundFile> AaffSoundFile::Create(const std::shared_ptr<Stream>& InStream)
	{
		return MakeEngineObject<AaffSoundFile>(InStream);
	}

	void RegisterAaffSoundFile()
	{
		SetContainerSoundFileMaker(&AaffSoundFile::Create);
	}

	// Marks the file as bad and passes the code through, so that an error path can do both in its
	// return statement. ReadHeader and CheckChunkFits return plain codes, which their callers
	// wrap.
	Result AaffSoundFile::Failed(Result Code)
	{
		bGood = false;
		return Code;
	}

	Result AaffSoundFile::ReadHeader(ChunkHeader& Out)
	{
		uint8_t Bytes[8];
		uint32_t Count = 0;
		if (const Result Read = SourceStream->Read(Bytes, sizeof(Bytes), Count); Read != 0)
		{
			return Read;
		}
		// A read can succeed and still come up short at the end of the file; a partial header
		// counts as damage.
		if (Count != sizeof(Bytes))
		{
			return ChunkError;
		}
		// Put together byte by byte, so the result does not depend on the host's byte order: 10 00
		// 00 00 in hex reads as 16.
		Out.Tag =
		    uint32_t(Bytes[0]) | (uint32_t(Bytes[1]) << 8) | (uint32_t(Bytes[2]) << 16) | (uint32_t(Bytes[3]) << 24);
		Out.Size =
		    uint32_t(Bytes[4]) | (uint32_t(Bytes[5]) << 8) | (uint32_t(Bytes[6]) << 16) | (uint32_t(Bytes[7]) << 24);
		return 0;
	}

	Result AaffSoundFile::SkipRestOfChunk()
	{
		if (ChunkBytesLeft == 0)
		{
			return 0;
		}
		// Relative to the current position, which is right only while ChunkBytesLeft has been
		// lowered by what was read. A container's own Size bytes are skipped in the same way, so
		// the next chunk is looked for after them.
		const Result Sought = SourceStream->Seek(ChunkBytesLeft, static_cast<int32_t>(SeekOrigin::Current));
		if (Sought == 0)
		{
			ChunkBytesLeft = 0;
		}
		return Sought;
	}

	// Must be called right after ReadHeader, when the position is the start of the payload. In a
	// file of 100 bytes, a first chunk may claim 92 at most. Position is compared first because
	// Size - Position would otherwise wrap around.
	Result AaffSoundFile::CheckChunkFits(const ChunkHeader& Header)
	{
		uint32_t Position = 0;
		uint32_t Size = 0;
		if (const Result Told = SourceStream->Tell(Position); Told != 0)
		{
			return Told;
		}
		if (const Result Sized = SourceStream->GetSize(Size); Sized != 0)
		{
			return Sized;
		}
		// A chunk that claims more than the file holds after its header is damaged, whatever it is.
		return Position <= Size && Header.Size <= Size - Position ? 0 : ChunkError;
	}

	// Enters the container chunk with the given tag. This is no search: it tries the current
	// chunk, then the next header, and if that is no container, the first header of the file.
	Result AaffSoundFile::FindChunk(uint32_t Tag)
	{
		if (!SourceStream)
		{
			return Failed(Results::NoStream);
		}
		// Already there, so nothing moves. WalkContainer relies on this when its loops have
		// stopped on the container it asks for next.
		if (bContainerChunk && CurrentChunk.Tag == Tag)
		{
			return 0;
		}
		if (const Result Skipped = SkipRestOfChunk(); Skipped != 0)
		{
			return Failed(Skipped);
		}
		ChunkHeader Header;
		if (const Result Read = ReadHeader(Header); Read != 0)
		{
			return Failed(Read);
		}
		if (!IsContainerTag(Header.Tag))
		{
			uint32_t Position = 0;
			if (const Result Told = SourceStream->Tell(Position); Told != 0)
			{
				return Failed(Told);
			}
			// A position of 8 means that the header just read was the first one, and rewinding
			// would read the same bytes again.
			if (Position == sizeof(uint32_t) * 2)
			{
				return Failed(ChunkError);
			}
			if (const Result Rewound = SourceStream->Seek(0, static_cast<int32_t>(SeekOrigin::Start)); Rewound != 0)
			{
				return Failed(Rewound);
			}
			if (const Result Read = ReadHeader(Header); Read != 0)
			{
				return Failed(Read);
			}
			if (!IsContainerTag(Header.Tag))
			{
				return Failed(ChunkError);
			}
		}
		if (Header.Tag != Tag)
		{
			return Failed(ChunkError);
		}
		if (const Result Fits = CheckChunkFits(Header); Fits != 0)
		{
			return Failed(Fits);
		}
		// Set after all the checks, so a refused header never becomes the current chunk.
		CurrentChunk = Header;
		bContainerChunk = true;
		ChunkBytesLeft = Header.Size;
		return 0;
	}

	// Moves to the chunk after the current one, whatever its known tag. Each call consumes at
	// least a header, so loops over it end with a short read at the latest.
	Result AaffSoundFile::NextChunk()
	{
		if (!SourceStream)
		{
			return Failed(Results::NoStream);
		}
		if (const Result Skipped = SkipRestOfChunk(); Skipped != 0)
		{
			return Failed(Skipped);
		}
		ChunkHeader Header;
		if (const Result Read = ReadHeader(Header); Read != 0)
		{
			return Failed(Read);
		}
		if (!IsKnownTag(Header.Tag))
		{
			return Failed(ChunkError);
		}
		if (const Result Fits = CheckChunkFits(Header); Fits != 0)
		{
			return Failed(Fits);
		}
		if (Header.Tag == AaffTag::Data)
		{
			// The header has just been read, so this position is the first byte of the data
			// itself.
			uint32_t Position = 0;
			if (const Result Told = SourceStream->Tell(Position); Told != 0)
			{
				return Failed(Told);
			}
			DataOffset = Position;
			bPlainAccess = true;
		}
		CurrentChunk = Header;
		bContainerChunk = IsContainerTag(Header.Tag);
		ChunkBytesLeft = Header.Size;
		return 0;
	}

	Result AaffSoundFile::ReadChunkU32(uint32_t& OutValue)
	{
		if (!SourceStream)
		{
			return Failed(Results::NoStream);
		}
		if (ChunkBytesLeft < 4)
		{
			return Failed(ChunkError);
		}
		uint8_t Bytes[4];
		uint32_t Count = 0;
		if (const Result Read = SourceStream->Read(Bytes, sizeof(Bytes), Count); Read != 0)
		{
			return Failed(Read);
		}
		if (Count != sizeof(Bytes))
		{
			return Failed(ChunkError);
		}
		// Keeps the later skip exact: after one value is read from a chunk of 12 bytes, 8 are left
		// to pass over.
		ChunkBytesLeft -= 4;
		OutValue =
		    uint32_t(Bytes[0]) | (uint32_t(Bytes[1]) << 8) | (uint32_t(Bytes[2]) << 16) | (uint32_t(Bytes[3]) << 24);
		return 0;
	}

	Result AaffSoundFile::ReadChunkVersion(uint32_t& OutMajor, uint32_t& OutMinor)
	{
		uint32_t Value = 0;
		if (const Result Read = ReadChunkU32(Value); Read != 0)
		{
			return Read;
		}
		OutMajor = Value >> 16;
		OutMinor = Value & 0xF;
		return 0;
	}

	namespace
	{
		// The walk is written against SoundFile, while the current chunk belongs to AaffSoundFile.
		// Any other kind of file gives null and leaves bOutContainer as it was.
		const ChunkHeader* CurrentOf(SoundFile& File, bool& bOutContainer)
		{
			auto* Container = dynamic_cast<AaffSoundFile*>(&File);
			if (!Container)
			{
				return nullptr;
			}
			bOutContainer = Container->IsContainerChunk();
			return &Container->GetCurrentChunk();
		}

		// Walks chunks until the next container header.
		Result SkipToNextContainer(SoundFile& File, const ChunkHeader*& OutHeader)
		{
			bool bContainer = false;
			// Moves before it tests, so the container the file stands on is left behind even
			// though it is one itself.
			do
			{
				if (const Result Next = File.NextChunk(); Next != 0)
				{
					return Next;
				}
				OutHeader = CurrentOf(File, bContainer);
				if (!OutHeader)
				{
					return ChunkError;
				}
			} while (!bContainer);
			return 0;
		}
	} // namespace

	// Reports the header values in file order, a repeated tag again and a missing one not at all.
	// A nonzero result from OnHeaderValue stops the walk and is returned as it is.
	Result WalkContainer(SoundFile& File, const std::function<Result(uint32_t Tag, uint32_t Value)>& OnHeaderValue)
	{
		if (const Result Found = File.FindChunk(AaffTag::Root); Found != 0)
		{
			return Found;
		}
		bool bContainer = false;
		while (true)
		{
			if (const Result Next = File.NextChunk(); Next != 0)
			{
				return Next;
			}
			const ChunkHeader* Header = CurrentOf(File, bContainer);
			if (!Header)
			{
				return ChunkError;
			}
			if (bContainer)
			{
				break;
			}
			uint32_t Value = 0;
			switch (Header->Tag)
			{
				case AaffTag::Code:
				case AaffTag::Rate:
				case AaffTag::Frames:
				case AaffTag::Channels:
					if (const Result Read = File.ReadChunkU32(Value); Read != 0)
					{
						return Read;
					}
					break;
				case AaffTag::Version:
				{
					uint32_t Major = 0, Minor = 0;
					if (const Result Read = File.ReadChunkVersion(Major, Minor); Read != 0)
					{
						return Read;
					}
					// Packed into one number, as the callback takes a single value; OpenContainer
					// splits it again.
					Value = (Major << 16) | Minor;
					break;
				}
				default:
					// Continues the outer loop, whose NextChunk skips the payload of a chunk that
					// carries no header value.
					continue;
			}
			if (const Result Taken = OnHeaderValue(Header->Tag, Value); Taken != 0)
			{
				return Taken;
			}
		}
		const ChunkHeader* Header = nullptr;
		if (const Result Found = File.FindChunk(AaffTag::Csis); Found != 0)
		{
			return Found;
		}
		if (const Result Passed = SkipToNextContainer(File, Header); Passed != 0)
		{
			return Passed;
		}
		if (const Result Found = File.FindChunk(AaffTag::DataContainer); Found != 0)
		{
			return Found;
		}
		// The data chunk must come directly after the data container. Reaching it through
		// NextChunk also records DataOffset.
		if (const Result Next = File.NextChunk(); Next != 0)
		{
			return Next;
		}
		Header = CurrentOf(File, bContainer);
		if (!Header || Header->Tag != AaffTag::Data)
		{
			return AaffResults::NoDataChunk;
		}
		return 0;
	}

	// Checks the file against what Format already says: a rate of 48000 in the file against 44100
	// in Format ends the walk with FormatMismatch. The version is stored and not compared.
	Result OpenContainer(StreamFormat& Format, SoundFile& File)
	{
		return WalkContainer(File,
		                     [&](uint32_t Tag, uint32_t Value) -> Result
		                     {
			                     uint32_t Expected = 0;
			                     switch (Tag)
			                     {
				                     case AaffTag::Code:
					                     Expected = Format.CodecCode;
					                     break;
				                     case AaffTag::Rate:
					                     Expected = Format.SampleRate.load();
					                     break;
				                     case AaffTag::Frames:
					                     Expected = Format.Length.load();
					                     break;
				                     case AaffTag::Channels:
					                     Expected = Format.ChannelCount.load();
					                     break;
				                     // Only the version gets here, as WalkContainer passes on no
				                     // tags beyond these five.
				                     default:
					                     Format.ContainerMajor = static_cast<uint16_t>(Value >> 16);
					                     Format.ContainerMinor = static_cast<uint16_t>(Value & 0xFFFF);
					                     return 0;
			                     }
			                     return Value == Expected ? 0 : DecoderResults::FormatMismatch;
		                     });
	}
} // namespace aumbra
