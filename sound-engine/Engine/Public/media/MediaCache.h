#pragma once

// The process-wide store of the audio that media banks bring in: the file bytes of a preload bank's media, and
// the complete decoding of a predecode bank's media, made in the background by decoder tasks and collected one
// block per item per update by Tick. Memory streams find both through GMediaDataProvider.

#include "Decoder.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectDescription.h"
#include "Results.h"
#include "Stream.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace aumbra
{
	namespace MediaResult
	{
		inline constexpr Result AlreadyInitialised = 0x80000001;
		inline constexpr Result NoMemory = 0x80000005;
		inline constexpr Result Incomplete = 0x80000006;
		inline constexpr Result WrongState = 0x80030001;
		inline constexpr Result NoMemoryStream = 0x80030002;
		inline constexpr Result SeekRefused = 0x80030005;
		inline constexpr Result NoDecoder = 0x80030006;
		inline constexpr Result NoCue = 0x80030008;
		inline constexpr Result AlreadyDecoding = 0x80030009;
		inline constexpr Result UnknownMedia = 0x8003000a;
		inline constexpr Result NotAMediaBank = 0x8003000b;
		inline constexpr Result StreamSeekFailed = 0x8003000c;
		inline constexpr Result InUse = 0x8003000d;
		inline constexpr Result NoBlock = 0x8003000e;
		inline constexpr Result FileNotOpen = 0x80040002;
		inline constexpr Result FormatMismatch = 0x80050001;
		inline constexpr Result MissingValue = 0x80050003;
		inline constexpr Result ZeroChannels = 0x80050004;
		inline constexpr Result ZeroRate = 0x80050005;
		inline constexpr Result ZeroLength = 0x80050006;
		inline constexpr Result DecoderNotStarted = 0x8005000d;
		inline constexpr Result DecoderNotMade = 0x8005000e;
		inline constexpr Result ReadFailed = 0x80190005;
		inline constexpr Result SizeUnknown = 0x80190006;
	} // namespace MediaResult

	// What LoadForBank needs of the bank: its kind and its decode step in seconds (predecode banks).
	struct MediaBankInfo
	{
		uint32_t Kind = 0;
		float DecodeStep = 0.0f;
	};

	// The stream format values of a media description; Has* is false for a missing value.
	struct MediaFormat
	{
		bool bHasChannels = false;
		bool bHasRate = false;
		bool bHasLength = false;
		uint32_t Channels = 0;
		uint32_t Rate = 0;
		uint32_t Length = 0;

		// The media settings map (0x80000006 without it) and the values of its stream format map (0x80000006
		// without that).
		static Result Read(const ObjectDescription& Media, const PropertyValue*& OutSettings, MediaFormat& Out);
		// The first missing or zero value of channels, rate (when asked) and length, as its code; 0 when all hold.
		Result Check(bool bNeedRate) const;
	};

	// The media id of a description: its id member as a name or an integer.
	NameId GetMediaId(const ObjectDescription& Media);

	class MediaCache : public MediaDataProvider
	{
	public:
		// Answers memory streams (GMediaDataProvider) while it lives.
		MediaCache();
		~MediaCache() override;
		MediaCache(const MediaCache&) = delete;
		MediaCache& operator=(const MediaCache&) = delete;

		Result LoadForBank(const ObjectDescription& Media, const MediaBankInfo& Bank);
		// The raw bytes first (bOutDecoded false), then the decoded samples; an entry without data is not found.
		std::shared_ptr<const MediaData> Find(NameId MediaId, bool& bOutDecoded);
		std::shared_ptr<const MediaData> FindMediaData(NameId MediaId) override;
		// 0x8003000d while a reader holds the data; with bDeferred the release is retried by every Tick.
		Result Release(NameId MediaId, bool bDeferred);
		// Collects one decoded block per pending decode, then retries the deferred releases.
		Result Tick();

		size_t GetPendingDecodeCount() const;
		std::vector<NameId> GetDeferredReleases() const;

	private:
		struct Storage
		{
			std::shared_ptr<const MediaData> Data;
			// The writable samples of a decode, as floats; the same memory as Data.
			float* Samples = nullptr;
			uint64_t SampleCount = 0;
		};
		struct PendingDecode
		{
			Storage Target;
			StreamDecoderPtr Decoder;
			uint32_t Decoded = 0;
			uint32_t Channels = 0;
			uint32_t Rate = 0;
			uint32_t Length = 0;
			std::string Name;
		};

		Result LoadFileBytes(NameId MediaId, const ObjectDescription& Media);
		Result StartDecode(NameId MediaId, const ObjectDescription& Media, float DecodeStep);
		Result ReleaseLocked(NameId MediaId, bool bDeferred);
		// One block of one decode; true when the decode is over (stored or dropped).
		bool CollectBlock(NameId MediaId, PendingDecode& Decode);

		// Ordered by id, so a tick visits the decodes in the same order on every run.
		std::map<NameId, Storage> RawMedia;
		std::map<NameId, Storage> DecodedMedia;
		std::map<NameId, std::shared_ptr<PendingDecode>> PendingDecodes;
		std::vector<NameId> DeferredReleases;
		mutable std::mutex Mutex;
	};

	// The engine's media cache: start-up makes it, shutdown deletes it.
	inline EngineGlobal<MediaCache> GMediaCache;
} // namespace aumbra
