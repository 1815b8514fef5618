#pragma once

// The sound objects that play one media item. A MediaSound reads blocks from its sample source (made lazily when
// it first plays), converts them to the mixing rate and its pitch with a resampler when the two differ, rides out
// short underruns, applies its tone filters and gain envelope, and mixes the block into its output bus and its
// sends through a mix matrix (2D, or positioned with the stereo pan law or the output format's panner).
//
// MediaSoundPlain and TempoMediaSound are the media sounds of ordinary and musical descriptions; a
// LoopedMediaSound only keeps time over a silence media's duration times its loop count.

#include "AudioBuffer.h"
#include "MathUtils.h"
#include "control/ToneFilter.h"
#include "dsp/Resampler.h"
#include "media/SampleSource.h"
#include "mixer/Bus.h"
#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace MediaSoundResult
	{
		inline constexpr Result NoMatrix = 0x80000005;
		inline constexpr Result NoMedia = 0x80000006;
		inline constexpr Result ChannelMismatch = 0x80070002;
		inline constexpr Result NoFormatValue = 0x80080005;
		inline constexpr Result NoSource = 0x80080006;
		inline constexpr Result SourceMissing = 0x80080007;
		inline constexpr Result NoBus = 0x80080008;
		inline constexpr Result NoBusBuffer = 0x80080009;
		inline constexpr Result NoUsableSendSet = 0x8008002b;
		inline constexpr Result NoSendSwitches = 0x8008002c;
		inline constexpr Result NoResampler = 0x80090002;
		inline constexpr Result SourceNoBlock = 0x8003000e;
		inline constexpr Result SourceExhausted = 0x8003000f;
	} // namespace MediaSoundResult

	// The most channels a media item can carry (a Vorbis stream's limit); a description asking for more is refused
	// before a filter is made for each of them.
	inline constexpr uint32_t MaxMediaChannels = 255;

	// One choice of send bus: the switch values it answers to, and the bus.
	struct SendSet
	{
		std::vector<uint32_t> Values;
		uint32_t BusId = 0;
	};

	class MediaSound : public SoundObject
	{
	public:
		MediaSound();
		~MediaSound() override;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<MediaSound>; }

		void OnDescriptionChanged() override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result ExitLoop() override;
		float GetReadAheadSeconds() const override;
		Result Reset() override;
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override;
		Result GetExitCue(uint32_t Rate, int64_t& Out) override;
		Result GetTailLength(uint32_t Rate, int64_t& Out) override;
		void OnRemoved() override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result SeekToGridPosition(uint32_t Rate, uint32_t Index, int64_t& Out) override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result GetLoopCount(int32_t& Out) const override;
		float GetPropertyValue(SoundScene& Scene, uint32_t Key) const override;
		float GetVolumeGain(SoundScene& Scene) const override;
		float GetPitchRatio(SoundScene& Scene) const override;
		Result ApplyPendingState(SoundScene& Scene) override;
		bool SupportsModifiers() const override { return true; }
		void ReadSettings() override;

		// Drops the resampler, its buffer, the source and the pending block, without stopping the source.
		virtual Result ReleaseSource();
		// The length over the loop count at the rate; -1 for endless loops.
		virtual Result ComputeLength(int64_t& OutLength, uint32_t Rate);
		virtual Result GetMediaChannelCount(uint32_t& Out) const;
		virtual bool HasMedia() const { return true; }

		// Stops the source and releases it, so that a long-inaudible sound holds no decoder.
		void ReleaseVoice();
		// A stream format value of the media description, truncated to an unsigned integer.
		Result GetMediaFormatValue(uint32_t Key, uint32_t& Out) const;

		const SampleSourcePtr& GetSource() const { return Source; }
		bool IsResampling() const { return bResampling; }
		bool IsUnderrunLatched() const { return bUnderrunLatched; }
		float GetUnderrunTime() const { return UnderrunTime; }
		uint32_t GetMediaSampleRate() const { return MediaRate; }
		uint32_t GetChosenSendBus() const { return ChosenSendBus; }
		const std::vector<SendSet>& GetSendSets() const { return SendSets; }
		// Reads the send switch ids and, when there are some, the send sets of the description (Initialize does).
		// 0, or NoSendSwitches (no switch id list, so no sets are read) or NoUsableSendSet (no item with a bus).
		Result ReadSends();
		const std::vector<BusSend>& GetSends() const { return Sends; }
		const FloatMatrix* GetMixMatrix() const { return Matrix.get(); }

		// The share of a mono source that the stereo pan law gives the left channel, for a listener-relative
		// direction and a spread in percent; left = sqrt(share), right = sqrt(1 - share).
		static float StereoLeftShare(const Vector3& Relative, float SpreadPercent);

	protected:
		// Makes the sample source over the description's media.
		virtual Result CreateSource(const SourceParams& Params);
		SampleSourcePtr Source;

	private:
		// Where the next frames of the fill come from.
		enum class InputKind
		{
			None,
			Block,
			Converted,
		};

		Result FillBlock(SoundScene& Scene, uint32_t& Write, RenderRange& OutRange);
		Result ReadFromSource();
		Result CatchUp(SoundScene& Scene);
		void DrawOffsets();
		Result ChooseSendSet(SoundScene& Scene, uint32_t& OutBus) const;
		void UpdateSends(SoundScene& Scene);
		void MixSends(SoundScene& Scene, const RenderRange& Range);
		void UpdateMixMatrix(SoundScene& Scene);
		void Pan2D(SoundScene& Scene);
		bool PanPositioned(SoundScene& Scene);
		void DrawPositionOffset();
		// A preset curve at the slewed distance (as a share of the maximum), or Default.
		float PresetCurve(uint32_t Property, float Default) const;
		// The product (or sum) of the emitter parameters linked to a property.
		float LinkedParameters(SoundScene& Scene, uint32_t Property, bool bProduct) const;
		void MixInto(AudioBuffer& Target, const RenderRange& Range, const float* Fade) const;
		Result ApplyFiltersAndEnvelope(SoundScene& Scene, const RenderRange& Range, const PooledBufferPtr& Gain,
		                               bool& bOutFadedOut);
		bool SourceHasEnded() const;
		// Reserves in the pool the most source blocks the fill can hold at once at the highest pitch.
		void ReserveSourceBlocks();

		AudioBufferReservation SourceBlocks;
		AudioBufferPtr Pending;
		InputKind Input = InputKind::None;
		bool bResume = false;
		uint32_t MediaChannels = 1;
		int32_t LoopCount = 1;
		bool bResampling = false;
		ResamplerPtr Converter;
		AudioBufferPtr ConverterOutput;
		ToneFilterChain LowPassFilters;
		ToneFilterChain HighPassFilters;
		AudioBufferPtr RenderBuffer;
		uint32_t WritePosition = 0;
		std::unique_ptr<FloatMatrix> Matrix;
		int32_t MatrixLayout = -1;
		std::vector<uint32_t> SendSwitchIds;
		std::vector<SendSet> SendSets;
		std::vector<BusSend> Sends;
		std::vector<uint32_t> SwitchValues;
		uint32_t ChosenSendBus = 0;
		float VolumeOffset = 0.0f;
		float PitchOffset = 0.0f;
		float LowPassOffset = 0.0f;
		float HighPassOffset = 0.0f;
		bool bPositionOffsetDrawn = false;
		bool bPositionOffsetActive = false;
		Vector3 PositionOffset{0.0f, 0.0f, 0.0f};
		float UnderrunTime = 0.0f;
		bool bUnderrunLatched = false;
		uint32_t MediaRate = 0;
		float SendLevel = 0.0f;
		float SendFadeSeconds = 0.0f;
	};

	// The media sound of an ordinary description: a failed update ends it.
	class MediaSoundPlain : public MediaSound
	{
	public:
		~MediaSoundPlain() override;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<MediaSoundPlain>; }
		Result Update(SoundScene& Scene) override;
	};

	// The media sound of musical material: it keeps its description's tempo grid, ends on a failed update, and
	// holds back its parent's start while its source waits for data.
	class TempoMediaSound : public MediaSound
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<TempoMediaSound>; }
		void OnDescriptionChanged() override;
		Result Update(SoundScene& Scene) override;
		bool IsWaitingForData() const override;
	};

	// Keeps time over its silence media's duration times its loop count and renders nothing.
	class LoopedMediaSound : public MediaSound
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<LoopedMediaSound>; }
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override;
		Result GetTailLength(uint32_t Rate, int64_t& Out) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		void ReadSettings() override;
		Result ReleaseSource() override { return 0; }
		Result ComputeLength(int64_t& OutLength, uint32_t Rate) override;
		Result GetMediaChannelCount(uint32_t& Out) const override;
		bool HasMedia() const override { return false; }
	};
} // namespace aumbra
