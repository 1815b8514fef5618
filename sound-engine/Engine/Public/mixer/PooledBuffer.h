#pragma once

// A one-channel gain buffer from the engine's buffer pool: filled from a fade or a curve, multiplied with other
// gain buffers and applied to multi-channel audio. It allocates only in Allocate, so rendering a block allocates
// nothing. Without data it stands for unity gain and applying it does nothing.

#include "AudioBuffer.h"
#include "ObjectBase.h"
#include "Results.h"
#include "mixer/Curve.h"
#include "mixer/Fade.h"

#include <cstdint>
#include <memory>

namespace aumbra
{
	namespace PooledBufferResult
	{
		inline constexpr Result NoData = 0x80130001;
		inline constexpr Result FrameCountsDiffer = 0x80130002;
		inline constexpr Result NothingToApply = 0x80130003;
		inline constexpr Result NoBuffer = 0x80130004;
		inline constexpr Result UnknownFadeShape = 0x80130005;
	} // namespace PooledBufferResult

	class PooledBuffer : public EngineObject
	{
	public:
		PooledBuffer() = default;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<PooledBuffer>; }

		// Takes a one-channel buffer of at least Frames from the engine's pool and clears those frames.
		Result Allocate(uint32_t Frames, uint32_t SampleRate);

		// The fade's levels for the current window; 0x80130003 (unity, no data) for a steady fade at 1 or without
		// a buffer. The fade's phase moves on.
		Result ApplyFade(Fade& Source);
		// The ramp part of ApplyFade.
		Result FillRamp(Fade& Source);
		// Moves the fade's phase over the window without writing.
		Result SkipFade(Fade& Source) const;
		// The curve sampled evenly from FirstX to LastX over the frames.
		Result ApplyCurve(const Curve& Source, float FirstX, float LastX);
		// This = this x other; copies other when this has no data.
		Result Multiply(const std::shared_ptr<PooledBuffer>& Other);
		Result Multiply(const PooledBuffer& Other);
		// This up to frame From, then Later's levels: an envelope of two segments. A side without data is unity.
		Result Splice(const PooledBuffer& Later, uint32_t From);
		// Multiplies every channel of the audio by the gains; nothing without data or when the frame counts differ.
		void ApplyTo(AudioBuffer& Audio) const;

		bool HasData() const { return bHasData; }
		// The level of one frame: unity without data.
		float LevelAt(uint32_t Frame) const { return bHasData && Frame < FrameCount && Gains() ? Gains()[Frame] : 1.0f; }
		const AudioBufferPtr& GetBuffer() const { return Buffer; }
		uint32_t GetFrameCount() const { return FrameCount; }

	private:
		float* Gains() const { return Buffer ? Buffer->GetChannelData(0) : nullptr; }

		AudioBufferPtr Buffer;
		uint32_t FrameCount = 0;
		bool bHasData = false;
	};

	using PooledBufferPtr = std::shared_ptr<PooledBuffer>;
} // namespace aumbra
