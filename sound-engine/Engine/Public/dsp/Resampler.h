#pragma once

// Linear-interpolation rate conversion over a queue of buffers, each at its own rate, into one continuous signal
// at an output rate and a speed ratio. The interpolation phase carries from one queued buffer into the next, so a
// stream cut into buffers plays without seams. Runs inside one buffer use 16.16 fixed-point positions four frames
// at a time; the few frames around a buffer boundary go one at a time in float.

#include "AudioBuffer.h"
#include "ObjectBase.h"
#include "Results.h"

#include <cstdint>
#include <vector>
#include <memory>

namespace aumbra
{
	class ResampleCursor
	{
	public:
		explicit ResampleCursor(float SourceRate = 44100.0f)
		    : SourceRate(SourceRate)
		{
		}
		virtual ~ResampleCursor() = default;

		void SetSourceRate(uint32_t Rate) { SourceRate = float(Rate); }
		// One output frame back, so that a frame that could not be produced is tried again.
		void StepBack();
		// The offset past the end of a buffer of Frames of the first tick start + k / Rate beyond it.
		float NextTickAfterEnd(uint32_t Frames, float Rate, float Start) const;
		float NextSampleTime(float Rate) const { return 1.0f / Rate + Position / SourceRate; }
		float GetPosition() const { return Position; }
		float GetTime() const { return Position / SourceRate; }
		float Advance()
		{
			Position += Step;
			return Position;
		}
		void Prepare(float Rate, float Start);
		void SetTime(float Time) { Position = SourceRate * Time; }
		void SetPosition(float P) { Position = P; }
		float GetStep() const { return Step; }
		float GetSourceRate() const { return SourceRate; }
		bool IsStarted() const { return Position != -1.0f; }

	private:
		float SourceRate;
		float Step = 0.0f;
		// The source frame of the last output frame produced; -1 before the first.
		float Position = -1.0f;
	};

	class Resampler : public EngineObject
	{
	public:
		static constexpr uint32_t MaxChannels = 6;

		Resampler() { Entries.reserve(8); }
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<Resampler>; }

		// Whether the queue can yield at least Frames output frames: exactly what Render would give now.
		virtual bool CanRender(uint32_t Frames, uint32_t OutputRate, float Ratio) const;
		// Appends a buffer; with bRestart it starts at its own read position instead of continuing the phase.
		virtual Result Queue(const AudioBufferPtr& Buffer, bool bRestart);
		// Up to Frames frames into the output's channels from their start; sets and returns the frame count. A ratio
		// above 1 reads the source faster. An empty queue gives 0 and leaves the output alone.
		virtual uint32_t Render(AudioBuffer& Output, uint32_t Frames, uint32_t OutputRate, float Ratio);

		size_t GetQueuedCount() const { return Entries.size(); }
		// Turns the four-lane path off (a process without it) or on; for measuring and checking the scalar path.
		void SetVectorPathEnabled(bool bEnabled) { bVectorPath = bEnabled; }

	private:
		struct QueuedBuffer
		{
			AudioBufferPtr Buffer;
			bool bRestart = false;
			ResampleCursor Cursor;
		};
		struct Walk;

		template <bool bWrite>
		uint32_t Run(AudioBuffer* Output, uint32_t Frames, float EffectiveRate, ResampleCursor* DryCursor) const;

		// Entries and their cursors change only through Render; CanRender walks a copy of the front cursor. A vector,
		// not a deque: the queue holds a few buffers, and a deque takes and frees a node every few of them.
		mutable std::vector<QueuedBuffer> Entries;
		bool bVectorPath = true;
	};

	using ResamplerPtr = std::shared_ptr<Resampler>;

	ResamplerPtr CreateResampler();

	// Four output frames per step at 16.16 positions P, P + S, ...: out = x[i] + f (x[i + 1] - x[i]) with
	// i = P >> 16 and f = (P & 0xFFFF) / 65536. Count is a multiple of 4; answers the last frame's position.
	uint32_t InterpolateFixed(const float* Source, float* Out, uint32_t Count, uint32_t Position, uint32_t Step);
} // namespace aumbra
