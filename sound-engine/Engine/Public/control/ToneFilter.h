#pragma once

// Tone filters darken (low-pass) or thin (high-pass) a sound by an amount in percent: 0 lets it through, 100
// silences it. Each is two cascaded one-pole stages sharing one coefficient, one filter per channel.

#include "AudioBuffer.h"
#include "ObjectBase.h"
#include "Results.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace ToneFilterResult
	{
		inline constexpr Result TooFewFrames = 0x801c0001;
		inline constexpr Result TooFewFilters = 0x801c0002;
	} // namespace ToneFilterResult

	class ToneFilter : public EngineObject
	{
	public:
		// Whether a state still rings above the loudness threshold.
		virtual bool HasTail() const = 0;
		virtual void Reset() = 0;
		// Takes effect at the next Process.
		virtual void SetAmount(float Percent) = 0;
		virtual void Process(float* Samples, uint32_t Count) = 0;
		float GetCoefficient() const { return Coefficient; }

	protected:
		float Coefficient = 1.0f;
	};

	class LowPassToneFilter : public ToneFilter
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<LowPassToneFilter>; }
		bool HasTail() const override;
		void Reset() override;
		void SetAmount(float Percent) override;
		void Process(float* Samples, uint32_t Count) override;

	private:
		float Stage1 = 0.0f;
		float Stage2 = 0.0f;
	};

	class HighPassToneFilter : public ToneFilter
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<HighPassToneFilter>; }
		bool HasTail() const override;
		void Reset() override;
		void SetAmount(float Percent) override;
		void Process(float* Samples, uint32_t Count) override;

	private:
		float Output1 = 0.0f;
		float Output2 = 0.0f;
		float PreviousInput = 0.0f;
		float PreviousOutput1 = 0.0f;
	};

	using ToneFilterPtr = std::shared_ptr<ToneFilter>;

	// A low-pass filter for the low-pass property, a high-pass filter for the high-pass property, else none.
	ToneFilterPtr CreateToneFilter(uint32_t Property);

	// One filter per channel of the owner's audio, all of one class.
	class ToneFilterChain
	{
	public:
		// Builds one filter per channel; false (and an empty chain) when the property has no filter.
		bool Build(uint32_t Property, uint32_t Channels);
		// Whether the amount filters or a filter still rings.
		bool IsActive(float Amount) const;
		// Filters the buffer's frames from its read position; 0x801c0001 (nothing changed) when it holds fewer,
		// 0x801c0002 when it has more channels than the chain has filters.
		Result Process(AudioBuffer& Audio, uint32_t Frames, float Amount);
		void Reset();

		std::vector<ToneFilterPtr> Filters;
	};
} // namespace aumbra
