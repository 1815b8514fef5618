// stb_vorbis is compiled here, once, with its four stdio reads routed to the engine's sound file: its FILE
// pointer is the SoundFile. Everything stb_vorbis includes comes first, so the macros below touch only its code.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "VorbisDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace aumbra::vorbis_io
{
	SoundFile* FileOf(FILE* Handle)
	{
		return reinterpret_cast<SoundFile*>(Handle);
	}

	// One byte, or -1 when not exactly one came or there is no file.
	int ReadByte(FILE* Handle)
	{
		SoundFile* File = FileOf(Handle);
		uint8_t Byte = 0;
		uint32_t Count = 0;
		if (!File || File->Read(&Byte, 1, Count) != 0 || Count != 1)
		{
			return -1;
		}
		return Byte;
	}

	// Whole items read; 0 on failure.
	size_t ReadItems(void* Destination, size_t Size, size_t Items, FILE* Handle)
	{
		SoundFile* File = FileOf(Handle);
		const uint64_t Bytes = uint64_t(Size) * Items;
		uint32_t Count = 0;
		if (!File || Size == 0 || Bytes > UINT32_MAX || File->Read(Destination, uint32_t(Bytes), Count) != 0)
		{
			return 0;
		}
		return Count / Size;
	}

	long Tell(FILE* Handle)
	{
		SoundFile* File = FileOf(Handle);
		uint32_t Position = 0;
		return File && File->Tell(Position) == 0 ? long(Position) : -1;
	}

	int Seek(FILE* Handle, long Offset, int Origin)
	{
		SoundFile* File = FileOf(Handle);
		if (!File || Offset < 0 || Offset > long(UINT32_MAX))
		{
			return -1;
		}
		return File->Seek(uint32_t(Offset), Origin) == 0 ? 0 : -1;
	}

	// The decoder never owns the file.
	int Close(FILE*)
	{
		return 0;
	}
} // namespace aumbra::vorbis_io

// stb_vorbis declares its functions with C linkage, which namespaces do not change: renamed, this copy never
// clashes with the library's own build (which reads through stdio) in a program that links both.
#define stb_vorbis_close aumbra_stb_vorbis_close
#define stb_vorbis_decode_filename aumbra_stb_vorbis_decode_filename
#define stb_vorbis_decode_frame_pushdata aumbra_stb_vorbis_decode_frame_pushdata
#define stb_vorbis_decode_memory aumbra_stb_vorbis_decode_memory
#define stb_vorbis_flush_pushdata aumbra_stb_vorbis_flush_pushdata
#define stb_vorbis_get_comment aumbra_stb_vorbis_get_comment
#define stb_vorbis_get_error aumbra_stb_vorbis_get_error
#define stb_vorbis_get_file_offset aumbra_stb_vorbis_get_file_offset
#define stb_vorbis_get_frame_float aumbra_stb_vorbis_get_frame_float
#define stb_vorbis_get_frame_short aumbra_stb_vorbis_get_frame_short
#define stb_vorbis_get_frame_short_interleaved aumbra_stb_vorbis_get_frame_short_interleaved
#define stb_vorbis_get_info aumbra_stb_vorbis_get_info
#define stb_vorbis_get_sample_offset aumbra_stb_vorbis_get_sample_offset
#define stb_vorbis_get_samples_float aumbra_stb_vorbis_get_samples_float
#define stb_vorbis_get_samples_float_interleaved aumbra_stb_vorbis_get_samples_float_interleaved
#define stb_vorbis_get_samples_short aumbra_stb_vorbis_get_samples_short
#define stb_vorbis_get_samples_short_interleaved aumbra_stb_vorbis_get_samples_short_interleaved
#define stb_vorbis_open_file aumbra_stb_vorbis_open_file
#define stb_vorbis_open_file_section aumbra_stb_vorbis_open_file_section
#define stb_vorbis_open_filename aumbra_stb_vorbis_open_filename
#define stb_vorbis_open_memory aumbra_stb_vorbis_open_memory
#define stb_vorbis_open_pushdata aumbra_stb_vorbis_open_pushdata
#define stb_vorbis_seek aumbra_stb_vorbis_seek
#define stb_vorbis_seek_frame aumbra_stb_vorbis_seek_frame
#define stb_vorbis_seek_start aumbra_stb_vorbis_seek_start
#define stb_vorbis_stream_length_in_samples aumbra_stb_vorbis_stream_length_in_samples
#define stb_vorbis_stream_length_in_seconds aumbra_stb_vorbis_stream_length_in_seconds

namespace aumbra::vorbis_io
{
	// Every allocation of the reader comes here. One larger than any stream needs is refused (a damaged header can
	// ask for gigabytes), and while a stream opens its blocks are noted: the reader's error paths leave some of
	// them behind, which a failed open then frees.
	constexpr size_t MaxAllocation = 64u << 20;
	thread_local std::vector<void*>* OpeningBlocks = nullptr;
	// An open may take this much in all. Real setups need a few hundred kilobytes; a few bytes of header can declare
	// codebooks of millions of entries, whose sorting would hold the decoder for minutes.
	constexpr size_t MaxOpeningBytes = 8u << 20;
	thread_local size_t OpeningBytes = 0;

	// Counts Size against the open's budget; false when it would pass it.
	bool TakeOpeningBytes(size_t Size)
	{
		if (!OpeningBlocks)
		{
			return true;
		}
		if (Size > MaxOpeningBytes - OpeningBytes)
		{
			return false;
		}
		OpeningBytes += Size;
		return true;
	}

	// By address, so that a block realloc has already moved can be forgotten without touching its old pointer.
	void ForgetAddress(std::uintptr_t Address)
	{
		if (Address != 0 && OpeningBlocks)
		{
			const auto Found = std::find_if(OpeningBlocks->begin(), OpeningBlocks->end(), [Address](void* Noted) {
				return reinterpret_cast<std::uintptr_t>(Noted) == Address;
			});
			if (Found != OpeningBlocks->end())
			{
				*Found = OpeningBlocks->back();
				OpeningBlocks->pop_back();
			}
		}
	}

	void Forget(void* Block) { ForgetAddress(reinterpret_cast<std::uintptr_t>(Block)); }

	void* Allocate(size_t Size)
	{
		void* Block = Size <= MaxAllocation && TakeOpeningBytes(Size) ? std::malloc(Size) : nullptr;
		if (Block && OpeningBlocks)
		{
			OpeningBlocks->push_back(Block);
		}
		return Block;
	}

// gcc 12 takes the address comparison after realloc for a use of the freed block; the old pointer is never read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
	void* Reallocate(void* Block, size_t Size)
	{
		const std::uintptr_t OldAddress = reinterpret_cast<std::uintptr_t>(Block);
		void* Moved = Size <= MaxAllocation && TakeOpeningBytes(Size) ? std::realloc(Block, Size) : nullptr;
		if (Moved)
		{
			ForgetAddress(OldAddress);
			if (OpeningBlocks)
			{
				OpeningBlocks->push_back(Moved);
			}
		}
		return Moved;
	}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

	void Release(void* Block)
	{
		Forget(Block);
		std::free(Block);
	}

	// The reader's codebook check turns powers of the dimension count into int; a damaged header's thousands of
	// dimensions make them infinite, which no int holds. Held to int's range they still compare as "more than
	// any entry count", which is what they are; NaN (no dimensions) compares as none.
	double FloorInIntRange(double Value)
	{
		if (!(Value == Value))
		{
			return 0.0;
		}
		return std::clamp(std::floor(Value), double(INT_MIN), double(INT_MAX));
	}
} // namespace aumbra::vorbis_io

#define malloc(Size) ::aumbra::vorbis_io::Allocate(Size)
#define realloc(Block, Size) ::aumbra::vorbis_io::Reallocate(Block, Size)
#define free(Block) ::aumbra::vorbis_io::Release(Block)
#define fgetc(Handle) ::aumbra::vorbis_io::ReadByte(Handle)
#define fread(Destination, Size, Items, Handle) ::aumbra::vorbis_io::ReadItems(Destination, Size, Items, Handle)
#define ftell(Handle) ::aumbra::vorbis_io::Tell(Handle)
#define fseek(Handle, Offset, Origin) ::aumbra::vorbis_io::Seek(Handle, Offset, Origin)
#define fclose(Handle) ::aumbra::vorbis_io::Close(Handle)
#define floor(Value) ::aumbra::vorbis_io::FloorInIntRange(Value)

namespace aumbra::vorbis_io
{
#include <stb/stb_vorbis.h>
} // namespace aumbra::vorbis_io

#undef malloc
#undef realloc
#undef free
#undef fgetc
#undef fread
#undef ftell
#undef fseek
#undef fclose
#undef floor

namespace aumbra
{
	using namespace DecoderResults;

	namespace
	{
		// Whether the comment header (the stream's second packet) holds the lengths it claims. The reader would
		// otherwise take a damaged vendor or comment length as the size of an allocation, and on its failure free
		// comment slots it never filled. The pages are read from the file's start; the position is put back.
		bool CommentHeaderFits(SoundFile& File)
		{
			uint32_t Start = 0;
			if (File.Tell(Start) != 0)
			{
				return false;
			}
			std::vector<uint8_t> Packets[2];
			size_t Packet = 0;
			uint32_t At = Start;
			// Headers of any real stream are far smaller; more is damage.
			constexpr size_t MaxHeaderBytes = 1 << 20;
			while (Packet < 2)
			{
				uint8_t Page[27 + 255];
				uint32_t Count = 0;
				if (File.Seek(At, static_cast<int32_t>(SeekOrigin::Start)) != 0 || File.Read(Page, 27, Count) != 0 ||
				    Count != 27 || std::memcmp(Page, "OggS", 4) != 0 || File.Read(Page + 27, Page[26], Count) != 0 ||
				    Count != Page[26])
				{
					break;
				}
				At += 27 + Page[26];
				for (uint32_t Segment = 0; Segment < Page[26] && Packet < 2; ++Segment)
				{
					const uint8_t Length = Page[27 + Segment];
					std::vector<uint8_t>& Into = Packets[Packet];
					const size_t Old = Into.size();
					Into.resize(Old + Length);
					if (Into.size() > MaxHeaderBytes || File.Read(Into.data() + Old, Length, Count) != 0 ||
					    Count != Length)
					{
						File.Seek(Start, static_cast<int32_t>(SeekOrigin::Start));
						return false;
					}
					At += Length;
					Packet += Length < 255 ? 1 : 0;
				}
			}
			File.Seek(Start, static_cast<int32_t>(SeekOrigin::Start));
			const std::vector<uint8_t>& Comments = Packets[1];
			if (Packet < 2 || Comments.size() < 7 + 8 || Comments[0] != 3)
			{
				// Not a header the reader takes at all: it refuses it on its own.
				return true;
			}
			auto Le32 = [&](size_t Offset)
			{
				return uint32_t(Comments[Offset]) | (uint32_t(Comments[Offset + 1]) << 8) |
				       (uint32_t(Comments[Offset + 2]) << 16) | (uint32_t(Comments[Offset + 3]) << 24);
			};
			size_t Offset = 7;
			const uint32_t Vendor = Le32(Offset);
			if (Vendor > Comments.size() - Offset - 8)
			{
				return false;
			}
			Offset += 4 + Vendor;
			const uint32_t CommentCount = Le32(Offset);
			Offset += 4;
			if (CommentCount > (Comments.size() - Offset) / 4)
			{
				return false;
			}
			for (uint32_t Index = 0; Index < CommentCount; ++Index)
			{
				const uint32_t Length = Le32(Offset);
				Offset += 4;
				if (Length > Comments.size() - Offset || (Index + 1 < CommentCount && Comments.size() - Offset - Length < 4))
				{
					return false;
				}
				Offset += Length;
			}
			return true;
		}

		class VorbisTask : public DecodeTask
		{
		public:
			using DecodeTask::DecodeTask;

		protected:
			VorbisFormat& Ogg() { return static_cast<VorbisFormat&>(*Format); }

			Result OpenCodec(SoundFile& File) override
			{
				VorbisFormat& F = Ogg();
				F.CloseVorbis();
				if (!CommentHeaderFits(File))
				{
					return FileFailed;
				}
				int Error = 0;
				std::vector<void*> Blocks;
				vorbis_io::OpeningBlocks = &Blocks;
				vorbis_io::OpeningBytes = 0;
				F.Vorbis = vorbis_io::stb_vorbis_open_file(reinterpret_cast<FILE*>(&File), 0, &Error, nullptr);
				vorbis_io::OpeningBlocks = nullptr;
				if (!F.Vorbis)
				{
					for (void* Block : Blocks)
					{
						std::free(Block);
					}
					return FileFailed;
				}
				const vorbis_io::stb_vorbis_info Info = vorbis_io::stb_vorbis_get_info(F.Vorbis);
				if (Info.channels <= 0 || Info.sample_rate == 0)
				{
					F.CloseVorbis();
					return FileFailed;
				}
				if (uint32_t(Info.channels) != F.ChannelCount.load() || Info.sample_rate != F.SampleRate.load())
				{
					F.CloseVorbis();
					return FormatMismatch;
				}
				return 0;
			}

			Result SeekCodec(SoundFile& File, int64_t TargetFrame) override
			{
				VorbisFormat& F = Ogg();
				(void)File;
				// A seek that does not land would play on from wherever the stream stood.
				if (!F.Vorbis || TargetFrame > int64_t(std::numeric_limits<unsigned int>::max()) ||
				    vorbis_io::stb_vorbis_seek(F.Vorbis,
				                               static_cast<unsigned int>(std::max<int64_t>(TargetFrame, 0))) == 0)
				{
					return CodecSeekFailed;
				}
				return 0;
			}

			Result DecodeFrames(SoundFile& File, float* const* Channels, uint32_t ChannelCount, uint32_t Frames,
			                    uint32_t& OutFrames) override
			{
				(void)File;
				VorbisFormat& F = Ogg();
				OutFrames = 0;
				if (!F.Vorbis)
				{
					return FileFailed;
				}
				const int Got = vorbis_io::stb_vorbis_get_samples_float(
				    F.Vorbis, static_cast<int>(ChannelCount), const_cast<float**>(Channels), static_cast<int>(Frames));
				OutFrames = Got > 0 ? static_cast<uint32_t>(Got) : 0;
				return 0;
			}
		};
	} // namespace

	VorbisFormat::~VorbisFormat()
	{
		CloseVorbis();
	}

	void VorbisFormat::CloseVorbis()
	{
		if (Vorbis)
		{
			vorbis_io::stb_vorbis_close(Vorbis);
			Vorbis = nullptr;
		}
	}

	DecodeTaskPtr VorbisDecoder::CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
	                                              const std::shared_ptr<StreamFormat>& TaskFormat,
	                                              const DecodeRequest& Request)
	{
		return std::make_shared<VorbisTask>(File, TaskFormat, Request);
	}

	std::shared_ptr<StreamFormat> VorbisDecoder::CreateFormatRecord()
	{
		return std::make_shared<VorbisFormat>();
	}
} // namespace aumbra
