/*
 * Keeps media in memory under its id, either as the bytes of its file or as decoded float samples.
 * A bank load either reads the whole file at once or starts a decoder, whose blocks Tick gathers
 * until the result can be found. Lookups hand out shared records, so memory outlives its cache
 * entry while someone holds it. A release that finds such a holder can be queued and is tried
 * again by Tick. One mutex guards the stores, the pending decodes and the queue, and the private
 * helpers expect it to be held.
 */
#include "media/MediaCache.h"

#include "BankKeys.h"
#include "LogSink.h"
#include "SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace aumbra
{
	namespace
	{
		// A bank number taken as unsigned: negative and NaN give 0, the largest values saturate.
		uint32_t ToUnsigned(float Value)
		{
			// Written as a negated comparison so that NaN, which fails every comparison, takes
			// this branch too.
			if (!(Value > 0.0f))
			{
				return 0;
			}
			// 4294967040 is the largest float below 2^32; casting a value from 2^32 upwards would
			// be undefined.
			return Value >= 4294967040.0f ? 0xFFFFFFFFu : static_cast<uint32_t>(Value);
		}

		// Leaves Out untouched when the member is absent or not a number; the result becomes the
		// matching bHas flag in MediaFormat.
		bool ReadUnsigned(const PropertyValue& Map, uint32_t Member, uint32_t& Out)
		{
			const PropertyValue* Child = Map.FindChild(Member);
			float Value = 0.0f;
			if (!Child || !Child->GetFloat(Value))
			{
				return false;
			}
			Out = ToUnsigned(Value);
			return true;
		}

		// Heap memory that the last holder of its record frees with the C heap.
		std::shared_ptr<void> HeapBlock(size_t Bytes)
		{
			// malloc(0) may return null, which would look like a lack of memory, so an empty file
			// still gets one byte.
			void* Memory = std::malloc(std::max<size_t>(Bytes, 1));
			return Memory ? std::shared_ptr<void>(Memory, &std::free) : nullptr;
		}

		// The record owns the block through Owner, so Bytes stays valid for as long as anyone
		// holds the record.
		std::shared_ptr<const MediaData> MakeData(const std::shared_ptr<void>& Memory, uint32_t Size)
		{
			auto Made = std::make_shared<MediaData>();
			Made->Bytes = static_cast<const uint8_t*>(Memory.get());
			Made->Size = Size;
			Made->Owner = Memory;
			return Made;
		}
	} // namespace

	NameId GetMediaId(const ObjectDescription& Media)
	{
		return Media.GetIdValue();
	}

	// The format is a Param map inside the Param map. Missing numbers are not an error here: they
	// only clear their flags, and Check decides later. If just the inner map is missing,
	// OutSettings still points to the outer one.
	Result MediaFormat::Read(const ObjectDescription& Media, const PropertyValue*& OutSettings, MediaFormat& Out)
	{
		OutSettings = Media.FindKey(Key::Param);
		if (!OutSettings || !OutSettings->IsMap())
		{
			OutSettings = nullptr;
			return MediaResult::Incomplete;
		}
		const PropertyValue* Format = OutSettings->FindChild(Key::Param);
		if (!Format || !Format->IsMap())
		{
			return MediaResult::Incomplete;
		}
		Out.bHasChannels = ReadUnsigned(*Format, Key::Channels, Out.Channels);
		Out.bHasRate = ReadUnsigned(*Format, Key::SamplingRate, Out.Rate);
		Out.bHasLength = ReadUnsigned(*Format, Key::TotalSamples, Out.Length);
		return 0;
	}

	// Tests for a missing value before a zero one, because an absent number leaves its field
	// without meaning. The rate matters only when bNeedRate is set, as it is for decoding.
	Result MediaFormat::Check(bool bNeedRate) const
	{
		if (!bHasChannels)
		{
			return MediaResult::MissingValue;
		}
		if (Channels == 0)
		{
			return MediaResult::ZeroChannels;
		}
		if (bNeedRate && !bHasRate)
		{
			return MediaResult::MissingValue;
		}
		if (bNeedRate && Rate == 0)
		{
			return MediaResult::ZeroRate;
		}
		if (!bHasLength)
		{
			return MediaResult::MissingValue;
		}
		return Length == 0 ? MediaResult::ZeroLength : 0;
	}

	MediaCache::MediaCache()
	{
		// Makes this cache the global provider in place of an earlier one. The release order lets
		// a thread that loads the pointer with acquire see the constructed members.
		GMediaDataProvider.store(this, std::memory_order_release);
	}

	MediaCache::~MediaCache()
	{
		MediaDataProvider* Expected = this;
		// Clears the pointer only if it still names this cache, so a newer one stays registered.
		GMediaDataProvider.compare_exchange_strong(Expected, nullptr);
		for (auto& [Id, Decode] : PendingDecodes)
		{
			if (Decode->Decoder)
			{
				Decode->Decoder->Close();
			}
		}
	}

	// Holds the lock for the whole load, so during a file read lookups and Tick on other threads
	// wait.
	Result MediaCache::LoadForBank(const ObjectDescription& Media, const MediaBankInfo& Bank)
	{
		std::lock_guard Lock(Mutex);
		const NameId MediaId = GetMediaId(Media);
		if (Bank.Kind == Key::BankKindPreload)
		{
			return LoadFileBytes(MediaId, Media);
		}
		if (Bank.Kind == Key::BankKindPredecode)
		{
			return StartDecode(MediaId, Media, Bank.DecodeStep);
		}
		return MediaResult::NotAMediaBank;
	}

	Result MediaCache::LoadFileBytes(NameId MediaId, const ObjectDescription& Media)
	{
		const PropertyValue* Settings = nullptr;
		MediaFormat Format;
		if (const Result Read = MediaFormat::Read(Media, Settings, Format); Read != 0)
		{
			return Read;
		}
		// The rate is not demanded, as the bytes are stored just as they come from the file.
		if (const Result Checked = Format.Check(false); Checked != 0)
		{
			return Checked;
		}
		const PropertyValue* Path = Settings->FindChild(Key::Path);
		uint32_t PathId = 0;
		if (!Path || !Path->GetUInt(PathId) || PathId == 0)
		{
			return MediaResult::Incomplete;
		}
		auto File = MakeEngineObject<FileStream>(PathId, 0);
		if (File->Open() != 0 || !File->IsOpen())
		{
			return MediaResult::FileNotOpen;
		}
		uint32_t Size = 0;
		if (File->GetSize(Size) != 0)
		{
			return MediaResult::SizeUnknown;
		}
		std::shared_ptr<void> Memory = HeapBlock(Size);
		if (!Memory)
		{
			return MediaResult::NoMemory;
		}
		uint32_t Total = 0;
		while (Total < Size)
		{
			uint32_t Count = 0;
			// A read may deliver less than asked, hence the loop. A count of 0 before the end is a
			// failure; accepting it would loop forever.
			if (File->Read(static_cast<uint8_t*>(Memory.get()) + Total, Size - Total, Count) != 0 || Count == 0)
			{
				return MediaResult::ReadFailed;
			}
			Total += Count;
		}
		// Stored only after the last byte has arrived, so Find cannot return a half-read file. An
		// older entry is replaced, but its holders keep their memory.
		RawMedia[MediaId] = Storage{MakeData(Memory, Size), nullptr, 0};
		return 0;
	}

	// Checks the description, makes the target memory and starts the decoder; the samples arrive
	// later through Tick. Media that is already decoded is refused with the same code as media
	// still in progress.
	Result MediaCache::StartDecode(NameId MediaId, const ObjectDescription& Media, float DecodeStep)
	{
		if (DecodedMedia.count(MediaId))
		{
			return MediaResult::AlreadyDecoding;
		}
		const PropertyValue* Settings = Media.FindKey(Key::Param);
		const PropertyValue* Path = Settings ? Settings->FindChild(Key::Path) : nullptr;
		uint32_t PathId = 0;
		if (!Settings || !Settings->IsMap() || !Path || !Path->IsName() || !Path->GetUInt(PathId))
		{
			return MediaResult::Incomplete;
		}
		auto File = MakeEngineObject<FileStream>(PathId, 0);
		std::shared_ptr<SoundFile> Sound = CreateSoundFileForPath(File, PathId);
		if (!Sound)
		{
			return MediaResult::Incomplete;
		}
		MediaFormat Format;
		if (const Result Read = MediaFormat::Read(Media, Settings, Format); Read != 0)
		{
			return Read;
		}
		if (const Result Checked = Format.Check(true); Checked != 0)
		{
			return Checked;
		}
		// A second decode of the same media would only be dropped at the end: refuse it before any work.
		if (PendingDecodes.count(MediaId))
		{
			return MediaResult::AlreadyDecoding;
		}
		const uint64_t SampleCount = uint64_t(Format.Channels) * Format.Length;
		// Ten seconds of stereo at 48000 Hz are 960000 samples and 3840000 bytes. The record keeps
		// its size in 32 bits, so a larger byte count is reported as NoMemory.
		const uint64_t Bytes = SampleCount * sizeof(float);
		std::shared_ptr<void> Memory = Bytes <= 0xFFFFFFFFu ? HeapBlock(size_t(Bytes)) : nullptr;
		if (!Memory)
		{
			return MediaResult::NoMemory;
		}
		auto Decode = std::make_shared<PendingDecode>();
		// One block seen in two ways: bytes for readers, and floats for CollectBlock to fill.
		Decode->Target = Storage{MakeData(Memory, uint32_t(Bytes)), static_cast<float*>(Memory.get()), SampleCount};
		Decode->Channels = Format.Channels;
		Decode->Rate = Format.Rate;
		Decode->Length = Format.Length;
		const PropertyValue* Label = Media.FindKey(Key::Label);
		uint32_t LabelId = 0;
		const char* LabelText = Label && Label->GetUInt(LabelId) && GNameTable ? GNameTable.Get()->GetName(LabelId) : nullptr;
		Decode->Name = LabelText ? LabelText : "";

		DecoderParams Params;
		Params.StartPosition = 0;
		Params.StartRate = Format.Rate;
		Params.LoopStart = -1;
		Params.LoopEnd = -1;
		Params.ReadAheadSeconds = DecodeStep;
		Params.BlockLength = 793;
		Params.EngineRate = 44100;
		Params.LoopCount = 1;
		Params.bImmediate = true;
		Decode->Decoder = CreateDecoder(*Settings, Params);
		if (!Decode->Decoder)
		{
			return MediaResult::DecoderNotMade;
		}
		Decode->Decoder->SetSource(Sound);
		if (Decode->Decoder->Start() != 0)
		{
			Decode->Decoder->Close();
			return MediaResult::DecoderNotStarted;
		}
		// Only a started decode enters the map, so Tick can read from each entry without testing
		// for a decoder. The early returns above free the target memory by dropping Decode.
		PendingDecodes[MediaId] = std::move(Decode);
		return 0;
	}

	// Looks in the raw store first. The flag is written only on a hit, and media still being
	// decoded is not found. The returned pointer raises the use count that ReleaseLocked tests.
	std::shared_ptr<const MediaData> MediaCache::Find(NameId MediaId, bool& bOutDecoded)
	{
		std::lock_guard Lock(Mutex);
		for (const auto* Store : {&RawMedia, &DecodedMedia})
		{
			const auto Found = Store->find(MediaId);
			if (Found != Store->end() && Found->second.Data && Found->second.Data->Bytes)
			{
				bOutDecoded = Store == &DecodedMedia;
				return Found->second.Data;
			}
		}
		return nullptr;
	}

	std::shared_ptr<const MediaData> MediaCache::FindMediaData(NameId MediaId)
	{
		bool bDecoded = false;
		return Find(MediaId, bDecoded);
	}

	Result MediaCache::Release(NameId MediaId, bool bDeferred)
	{
		std::lock_guard Lock(Mutex);
		return ReleaseLocked(MediaId, bDeferred);
	}

	Result MediaCache::ReleaseLocked(NameId MediaId, bool bDeferred)
	{
		// Prefers the decoded entry, the reverse of Find, and handles one store per call. Media
		// that is only pending counts as unknown.
		std::map<NameId, Storage>* Store = DecodedMedia.count(MediaId) ? &DecodedMedia
		                                   : RawMedia.count(MediaId)   ? &RawMedia
		                                                               : nullptr;
		if (!Store)
		{
			return MediaResult::UnknownMedia;
		}
		const auto Found = Store->find(MediaId);
		// A count of 1 means that only the cache holds the record. Find needs the same lock, so it
		// cannot hand out another holder between this test and the erase.
		if (Found->second.Data.use_count() <= 1)
		{
			Store->erase(Found);
			return 0;
		}
		if (bDeferred && std::find(DeferredReleases.begin(), DeferredReleases.end(), MediaId) == DeferredReleases.end())
		{
			DeferredReleases.push_back(MediaId);
		}
		return MediaResult::InUse;
	}

	// Takes at most one block from the decoder. True tells Tick to drop the pending decode,
	// whether it finished, failed or had the wrong format; false keeps it for the next Tick.
	bool MediaCache::CollectBlock(NameId MediaId, PendingDecode& Decode)
	{
		AudioBufferPtr Block;
		uint32_t Flags = 0;
		const Result Read = Decode.Decoder->Read(Block, Flags, true);
		if (Read == 0 && Block)
		{
			// The file's own format wins inside the decoder; samples of another layout than the description's
			// would not fit the memory made for it.
			const uint32_t Channels = Block->GetChannelCount();
			if (Channels != Decode.Channels || Decode.Decoder->GetChannelCount() != Decode.Channels ||
			    Decode.Decoder->GetSampleRate() != Decode.Rate)
			{
				LogEngineError("MediaCache::Tick", __LINE__,
				               "media \"%s\" decodes as %u channels at %u Hz, its description says %u at %u: 0x%08x",
				               Decode.Name.c_str(), Decode.Decoder->GetChannelCount(), Decode.Decoder->GetSampleRate(),
				               Decode.Channels, Decode.Rate, MediaResult::FormatMismatch);
				// Nothing is stored in this case, so the samples gathered so far go away with the
				// pending decode.
				Decode.Decoder->Close();
				return true;
			}
			const uint32_t First = static_cast<uint32_t>(Block->GetReadPosition());
			const uint32_t Available = Block->GetFrameCount() > First ? Block->GetFrameCount() - First : 0;
			// Frames beyond the described length are dropped: with Length 1000 and 900 already
			// decoded, a block of 793 adds 100. The cap also keeps Decoded from passing Length, so
			// the subtraction cannot wrap.
			const uint32_t Frames = std::min(Available, Decode.Length - Decode.Decoded);
			float* Into = Decode.Target.Samples;
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				// Turns separate channels into interleaved samples: frame 3 of a stereo file lands
				// at indices 6 and 7.
				const uint64_t Base = (uint64_t(Decode.Decoded) + Frame) * Channels;
				for (uint32_t Channel = 0; Channel < Channels && Base + Channel < Decode.Target.SampleCount; ++Channel)
				{
					Into[Base + Channel] = Block->GetChannelData(Channel)[First + Frame];
				}
			}
			Decode.Decoded += Frames;
			if (Flags & StreamDecoder::FlagEndOfData)
			{
				Decode.Decoder->Close();
				DecodedMedia[MediaId] = Decode.Target;
				return true;
			}
			return false;
		}
		if (Decode.Decoder->GetState() == StreamDecoder::StateFailed)
		{
			Decode.Decoder->Close();
			// A failure after the last expected frame costs nothing, so the media is kept; with
			// fewer frames it is discarded.
			if (Decode.Decoded == Decode.Length)
			{
				DecodedMedia[MediaId] = Decode.Target;
			}
			return true;
		}
		return false;
	}

	Result MediaCache::Tick()
	{
		std::lock_guard Lock(Mutex);
		for (auto Item = PendingDecodes.begin(); Item != PendingDecodes.end();)
		{
			// A copy: the decode may leave the map.
			const std::shared_ptr<PendingDecode> Decode = Item->second;
			if (CollectBlock(Item->first, *Decode))
			{
				// erase returns the next entry, so the iterator advances in just one of the two
				// branches.
				Item = PendingDecodes.erase(Item);
			}
			else
			{
				++Item;
			}
		}
		std::vector<NameId> Waiting;
		// The queue is emptied first, so putting ids back does not disturb the loop. Ids released
		// or no longer known drop out.
		Waiting.swap(DeferredReleases);
		for (const NameId MediaId : Waiting)
		{
			// Passes false because this loop queues the id itself; with true it would be entered
			// twice.
			const Result Released = ReleaseLocked(MediaId, false);
			if (Released == MediaResult::InUse)
			{
				DeferredReleases.push_back(MediaId);
			}
		}
		return 0;
	}

	size_t MediaCache::GetPendingDecodeCount() const
	{
		std::lock_guard Lock(Mutex);
		return PendingDecodes.size();
	}

	std::vector<NameId> MediaCache::GetDeferredReleases() const
	{
		std::lock_guard Lock(Mutex);
		// Returns a copy made under the lock, so the caller can walk it while Tick changes the
		// queue.
		return DeferredReleases;
	}
} // namespace aumbra
