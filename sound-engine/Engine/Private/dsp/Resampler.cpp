#include "dsp/Resampler.h"

#include "MathUtils.h"

#include <algorithm>
#include <cmath>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace aumbra
{
	namespace
	{
		constexpr float FixedOne = 65536.0f;
		constexpr float FixedUnit = 1.5258789e-05f;
	} // namespace

	void ResampleCursor::StepBack()
	{
		if (Position != -1.0f && Position != -Step)
		{
			Position -= Step;
		}
	}

	float ResampleCursor::NextTickAfterEnd(uint32_t Frames, float Rate, float Start) const
	{
		const float Duration = float(Frames) / SourceRate;
		if (Duration < Start)
		{
			return Start - Duration;
		}
		const float Period = 1.0f / Rate;
		float Tick = Start + Period * std::trunc((Duration - Start) / Period);
		while (Tick <= Duration)
		{
			Tick += Period;
		}
		return Tick - Duration;
	}

	void ResampleCursor::Prepare(float Rate, float Start)
	{
		Step = SourceRate / Rate;
		if (Position == -1.0f)
		{
			Position = Start - Step;
		}
	}

	uint32_t InterpolateFixed(const float* Source, float* Out, uint32_t Count, uint32_t Position, uint32_t Step)
	{
		uint32_t P = Position;
		uint32_t Last = Position;
#if defined(__SSE2__)
		const __m128i Offsets = _mm_set_epi32(int(3 * Step), int(2 * Step), int(Step), 0);
		const __m128i FractionMask = _mm_set1_epi32(0xFFFF);
		const __m128 Unit = _mm_set1_ps(FixedUnit);
		for (uint32_t Frame = 0; Frame < Count; Frame += 4)
		{
			const __m128i Lanes = _mm_add_epi32(_mm_set1_epi32(int(P)), Offsets);
			// Fractions are below 2^16, so the signed conversion is exact.
			const __m128 F = _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(Lanes, FractionMask)), Unit);
			const uint32_t I0 = P >> 16;
			const uint32_t I1 = (P + Step) >> 16;
			const uint32_t I2 = (P + 2 * Step) >> 16;
			const uint32_t I3 = (P + 3 * Step) >> 16;
			const __m128 A = _mm_set_ps(Source[I3], Source[I2], Source[I1], Source[I0]);
			const __m128 B = _mm_set_ps(Source[I3 + 1], Source[I2 + 1], Source[I1 + 1], Source[I0 + 1]);
			_mm_storeu_ps(Out + Frame, _mm_add_ps(A, _mm_mul_ps(F, _mm_sub_ps(B, A))));
			Last = P + 3 * Step;
			P += 4 * Step;
		}
#else
		for (uint32_t Frame = 0; Frame < Count; Frame += 4)
		{
			for (uint32_t Lane = 0; Lane < 4; ++Lane)
			{
				const uint32_t At = P + Lane * Step;
				const uint32_t Index = At >> 16;
				const float F = float(At & 0xFFFF) * FixedUnit;
				Out[Frame + Lane] = Source[Index] + F * (Source[Index + 1] - Source[Index]);
			}
			Last = P + 3 * Step;
			P += 4 * Step;
		}
#endif
		return Last;
	}

	// The read state of one pass: the real front entry, or for a dry run a copy of its cursor walking an index.
	struct Resampler::Walk
	{
		std::vector<QueuedBuffer>& Entries;
		size_t Front = 0;
		ResampleCursor* Cursor = nullptr;

		size_t Queued() const { return Entries.size() - Front; }
		const AudioBufferPtr& Buffer() const { return Entries[Front].Buffer; }
		uint32_t Frames() const { return Buffer() ? Buffer()->GetFrameCount() : 0; }
	};

	bool Resampler::CanRender(uint32_t Frames, uint32_t OutputRate, float Ratio) const
	{
		if (Entries.empty() || Ratio <= 0.0f || OutputRate == 0)
		{
			return false;
		}
		ResampleCursor Dry = Entries.front().Cursor;
		return Run<false>(nullptr, Frames, float(OutputRate) / Ratio, &Dry) >= Frames;
	}

	Result Resampler::Queue(const AudioBufferPtr& Buffer, bool bRestart)
	{
		QueuedBuffer Entry;
		Entry.Buffer = Buffer;
		Entry.bRestart = bRestart;
		Entry.Cursor = ResampleCursor(Buffer ? float(Buffer->GetSampleRate()) : 44100.0f);
		Entries.push_back(std::move(Entry));
		return 0;
	}

	uint32_t Resampler::Render(AudioBuffer& Output, uint32_t Frames, uint32_t OutputRate, float Ratio)
	{
		if (Entries.empty() || Ratio <= 0.0f || OutputRate == 0)
		{
			return 0;
		}
		// Never past the output's storage.
		Frames = std::min(Frames, Output.GetFramesPerChannel());
		const uint32_t Produced = Run<true>(&Output, Frames, float(OutputRate) / Ratio, nullptr);
		Output.SetFrameCount(Produced);
		return Produced;
	}

	template <bool bWrite>
	uint32_t Resampler::Run(AudioBuffer* Output, uint32_t Frames, float Rate, ResampleCursor* DryCursor) const
	{
		Walk State{Entries, 0, bWrite ? &Entries.front().Cursor : DryCursor};
		if constexpr (bWrite)
		{
			// The ratio may change between calls, so every call re-derives the steps.
			for (QueuedBuffer& Entry : Entries)
			{
				Entry.Cursor.Prepare(Rate, Entry.Buffer ? Entry.Buffer->GetReadPosition() : 0.0f);
			}
		}
		else
		{
			State.Cursor->Prepare(Rate, State.Buffer() ? State.Buffer()->GetReadPosition() : 0.0f);
		}

		const uint32_t Channels = bWrite ? std::min(Output->GetChannelCount(), MaxChannels) : 0;
		const float* Sources[MaxChannels] = {};
		float* Destinations[MaxChannels] = {};
		const auto PointAtFront = [&]() {
			for (uint32_t Channel = 0; Channel < Channels; ++Channel)
			{
				Sources[Channel] = State.Buffer() ? State.Buffer()->GetChannelData(Channel) : nullptr;
			}
		};
		for (uint32_t Channel = 0; Channel < Channels; ++Channel)
		{
			Destinations[Channel] = Output->GetChannelData(Channel);
		}
		PointAtFront();

		// Moves to the next buffer once the front is read past its end; false when none follows.
		const auto NextBuffer = [&]() -> bool {
			const ResampleCursor& Used = *State.Cursor;
			// The carry past the end, kept in source frames: a time in float seconds would round it away from
			// whole and half frames. A landing exactly on the end continues at the next buffer's sample 0.
			const float Over = std::max(0.0f, Used.GetPosition() - float(State.Frames()));
			const float UsedRate = Used.GetSourceRate();
			if constexpr (bWrite)
			{
				Entries.erase(Entries.begin());
				if (Entries.empty())
				{
					return false;
				}
				State.Cursor = &Entries.front().Cursor;
			}
			else
			{
				++State.Front;
				if (State.Queued() == 0)
				{
					return false;
				}
				*State.Cursor = Entries[State.Front].Cursor;
			}
			const QueuedBuffer& Next = Entries[State.Front];
			const float ReadPosition = Next.Buffer ? Next.Buffer->GetReadPosition() : 0.0f;
			State.Cursor->Prepare(Rate, ReadPosition);
			State.Cursor->SetPosition(Next.bRestart ? ReadPosition : Over * (State.Cursor->GetSourceRate() / UsedRate));
			PointAtFront();
			return true;
		};

		// One frame at a time in float, across buffer boundaries; the frames produced.
		const auto RenderAcrossBuffers = [&](uint32_t Count) -> uint32_t {
			for (uint32_t Done = 0; Done < Count; ++Done)
			{
				float P = State.Cursor->Advance();
				while (P >= float(State.Frames()))
				{
					if (!NextBuffer())
					{
						return Done;
					}
					P = State.Cursor->GetPosition();
				}
				const uint32_t Index = uint32_t(P);
				const bool bNeedsNext = Index + 1 >= State.Frames();
				if (bNeedsNext && State.Queued() < 2)
				{
					State.Cursor->StepBack();
					return Done;
				}
				if constexpr (bWrite)
				{
					const float F = P - float(Index);
					const AudioBufferPtr& Following = Entries[State.Front + 1 < Entries.size() ? State.Front + 1 : State.Front].Buffer;
					for (uint32_t Channel = 0; Channel < Channels; ++Channel)
					{
						const float* Source = Sources[Channel];
						const float A = Source ? Source[Index] : 0.0f;
						const float* NextSource = bNeedsNext && Following ? Following->GetChannelData(Channel) : nullptr;
						const float B = bNeedsNext ? (NextSource ? NextSource[0] : 0.0f) : (Source ? Source[Index + 1] : 0.0f);
						*Destinations[Channel]++ = A + F * (B - A);
					}
				}
			}
			return Count;
		};

		// Frames of a run inside the front buffer: positions stay 16.16 from a whole-frame base, so buffers of
		// 65536 frames or more are read right; a run stops before the 32-bit position would wrap.
		const auto InsideBuffer = [&](uint32_t Count) {
			while (Count > 0)
			{
				const float P = State.Cursor->Advance();
				const uint32_t Base = uint32_t(P);
				const uint32_t Start = uint32_t((P - float(Base)) * FixedOne);
				const uint32_t Step = uint32_t(State.Cursor->GetStep() * FixedOne);
				uint32_t Run = Count;
				if (Step > 0)
				{
					const uint64_t Fit = (uint64_t(0xFFFFFFFFu) - Start) / Step;
					Run = uint32_t(std::min<uint64_t>(Count, Fit > 4 ? (Fit - 1) & ~uint64_t(3) : 4));
				}
				uint32_t Last = Start + (Run - 1) * Step;
				if constexpr (bWrite)
				{
					for (uint32_t Channel = 0; Channel < Channels; ++Channel)
					{
						if (Sources[Channel])
						{
							Last = InterpolateFixed(Sources[Channel] + Base, Destinations[Channel], Run, Start, Step);
						}
						else
						{
							std::fill(Destinations[Channel], Destinations[Channel] + Run, 0.0f);
						}
						Destinations[Channel] += Run;
					}
				}
				State.Cursor->SetPosition(float(double(Base) + double(Last) * double(FixedUnit)));
				Count -= Run;
			}
		};

		// Plans the next run: whole groups of four frames inside the front buffer (bInside), or the frames the
		// scalar path renders across buffers.
		const auto PlanChunk = [&](uint32_t Remaining, bool& bInside) -> uint32_t {
			const ResampleCursor& Cursor = *State.Cursor;
			const float Next = Cursor.IsStarted() ? Cursor.NextSampleTime(Rate) : 0.0f;
			const float SourceRate = Cursor.GetSourceRate();
			const float Step = Cursor.GetStep();
			uint32_t Available = 0;
			if (State.Buffer() && State.Frames() >= 2)
			{
				const float Room = float(State.Frames() - 1) - Next * SourceRate;
				Available = Room > 0.0f && Step > 0.0f ? uint32_t(Room / Step) : 0;
			}
			const bool bFourLanes = bVectorPath && GetStaticFeatureFlag() && Remaining >= 4;
			bInside = bFourLanes && Available >= 1 && std::min(Available - 1, Remaining) >= 4;
			if (bInside)
			{
				// One frame of headroom keeps the last interpolation inside the buffer.
				return std::min(Available - 1, Remaining) & ~3u;
			}
			uint32_t Chunk = Remaining;
			if (bFourLanes)
			{
				Chunk = Available;
				if (State.Queued() > 1)
				{
					Chunk += uint32_t(2.0f * Rate / SourceRate) + 1;
				}
				Chunk = std::min(Chunk, Remaining);
			}
			// The plan rounds the last buffer's room down; the scalar path finds its true end by itself.
			return Chunk == 0 ? Remaining : Chunk;
		};

		uint32_t Remaining = Frames;
		while (Remaining > 0)
		{
			bool bInside = false;
			const uint32_t Chunk = PlanChunk(Remaining, bInside);
			if (bInside)
			{
				InsideBuffer(Chunk);
				Remaining -= Chunk;
				continue;
			}
			const uint32_t Done = RenderAcrossBuffers(Chunk);
			Remaining -= Done;
			if (Done < Chunk)
			{
				break;
			}
		}
		return Frames - Remaining;
	}

	ResamplerPtr CreateResampler()
	{
		Resampler* Made = new (std::nothrow) Resampler();
		return Made ? ResamplerPtr(Made, EngineObjectDeleter{}) : ResamplerPtr();
	}
} // namespace aumbra
