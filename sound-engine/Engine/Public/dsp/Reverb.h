#pragma once

// The units of the multi-effect's reverb: delay lines that track whether they still ring and keep their content
// through a change of length, one-pole filters and the all-pass diffuser, the prime-power length allocator, the
// early reflections with their wandering directions, the late network's lines, its orthogonal feedback matrices
// and the network itself. Every unit allocates in its set-up and rebuilds only; the per-frame calls allocate nothing.

#include "MathUtils.h"
#include "ObjectBase.h"
#include "Random.h"
#include "Results.h"
#include "spatial/ChannelMixMatrix.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace aumbra
{
	namespace ReverbResult
	{
		inline constexpr Result NoPreDelay = 0x80170001;
		inline constexpr Result NoReverbPart = 0x80170002;
		inline constexpr Result NoDelayLine = 0x80230001;
		inline constexpr Result NoFreePrime = 0x80230002;
		inline constexpr Result BadLengths = 0x80230003;
	} // namespace ReverbResult

	// A sample counts as sounding above this magnitude (strictly).
	inline constexpr float LoudThreshold = 0.0001f;
	inline bool IsLoud(float Sample) { return Sample > LoudThreshold || Sample < -LoudThreshold; }

	// A delay line's ringing state after Count writes at the distinct positions From on, as tracking each write
	// would leave it: the span's last loud sample (LoudAt(i)) decides; without one, the line stops ringing only if
	// the span overwrote the last loud position.
	template <typename LoudAtType>
	void TrackSpan(uint32_t From, uint32_t Count, LoudAtType&& LoudAt, int32_t& LastLoudIndex, bool& bRinging)
	{
		uint32_t Index = Count;
		while (Index > 0 && !LoudAt(Index - 1))
		{
			--Index;
		}
		if (Index > 0)
		{
			LastLoudIndex = int32_t(From + Index - 1);
			bRinging = true;
		}
		else if (LastLoudIndex >= int32_t(From) && LastLoudIndex < int32_t(From + Count))
		{
			bRinging = false;
		}
	}

	// Limits of bank settings the reverb refuses or clamps: each would otherwise size buffers from bank data or
	// give unusable line lengths.
	inline constexpr uint32_t MaxReflectionCount = 64;
	inline constexpr float MaxRoomSize = 195.0f;
	// Below this the late network's shortest path would not be positive.
	inline constexpr float MinLateRoomSize = -24.0f;
	inline constexpr float MaxPreDelayMilliseconds = 1000.0f;
	// The longest reflection line, in seconds of samples.
	inline constexpr float MaxReflectionSeconds = 10.0f;
	// The multi-effect runs its stages over chunks of at most this many frames, each stage over a whole chunk:
	// a chunk is never longer than the shortest delay of a feedback path, so every read of a chunk comes from
	// samples written before it.
	inline constexpr uint32_t ReverbChunkFrames = 64;

	// ---- Settings -----------------------------------------------------------------------------------------------

	// How a settings number becomes its field.
	enum class ReverbConversion : uint8_t
	{
		AsIs,
		Flag,      // value != 0
		Percent,   // value / 100
		Decibels,  // DecibelsToGain
		Count,     // truncated to unsigned; a negative or huge value is the unset 0xFFFFFFFF
	};

	// Type, field, bank key constant, conversion, dirty bit (0: none, written whenever present), default; in the
	// order the settings are read.
#define AUMBRA_REVERB_SETTINGS(X)                                                   \
	X(float, preDelay, ReverbPreDelay, AsIs, 0x10, 0.0f)                            \
	X(float, mixAmount, ReverbMixAmount, Percent, 0x2000, 1.0f)                     \
	X(float, roomSize, ReverbRoomSize, AsIs, 0x4000, -1.0f)                         \
	X(float, decayTime, ReverbDecayTime, AsIs, 0x8000, 1.5f)                        \
	X(float, dampingCutoff, ReverbDampingCutoff, AsIs, 0x10000, 22050.0f)           \
	X(bool, reflectionsEnabled, ReverbReflectionsOn, Flag, 0x20, false)             \
	X(float, reflectionsGain, ReverbReflectionsGain, Decibels, 0x0, 0.0f)           \
	X(float, reflectionWindow, ReverbReflectionWindow, AsIs, 0x40, 0.0f)            \
	X(uint32_t, reflectionCount, ReverbReflectionCount, Count, 0x80, 0xFFFFFFFFu)   \
	X(float, reflectionSpacing, ReverbReflectionSpacing, AsIs, 0x100, 0.0f)         \
	X(uint32_t, diffuseCount, ReverbDiffuseCount, Count, 0x200, 0xFFFFFFFFu)        \
	X(float, diffuseSpacing, ReverbDiffuseSpacing, AsIs, 0x400, 0.0f)               \
	X(float, directionSpread, ReverbDirectionSpread, AsIs, 0x800, 75.0f)            \
	X(float, modulationDepth, ReverbModulationDepth, AsIs, 0x1000, 100.0f)          \
	X(float, lateGain, ReverbLateGain, Decibels, 0x20000, 0.0f)                     \
	X(bool, lowPassEnabled, ReverbLowPassOn, Flag, 0x1, false)                      \
	X(float, lowPassCutoff, ReverbLowPassCutoff, AsIs, 0x2, 10000.0f)               \
	X(bool, highPassEnabled, ReverbHighPassOn, Flag, 0x4, false)                    \
	X(float, highPassCutoff, ReverbHighPassCutoff, AsIs, 0x8, 40.0f)                \
	X(uint32_t, lineCount, ReverbLineCount, Count, 0x40000, 0u)

	namespace ReverbBit
	{
#define AUMBRA_REVERB_BIT(Type, Field, KeyName, Conversion, Bit, Default) inline constexpr uint32_t Field = Bit;
		AUMBRA_REVERB_SETTINGS(AUMBRA_REVERB_BIT)
#undef AUMBRA_REVERB_BIT
	} // namespace ReverbBit

	class PropertyValue;

	// The multi-effect's parameters, shared with every reverb unit; changedFlags holds the bits of the fields the
	// last read changed.
	struct ReverbSettings
	{
		uint32_t changedFlags = 0;
#define AUMBRA_REVERB_FIELD(Type, Field, KeyName, Conversion, Bit, Default) Type Field = Default;
		AUMBRA_REVERB_SETTINGS(AUMBRA_REVERB_FIELD)
#undef AUMBRA_REVERB_FIELD

		// Clears changedFlags, then takes every numeric key of the map whose converted value differs from its
		// field, setting the field's bit.
		void Read(const PropertyValue& Map);
	};
	using ReverbSettingsPtr = std::shared_ptr<ReverbSettings>;

	// One line per setting the reverb refuses or clamps (empty when all are sane).
	std::vector<std::string> DescribeRefusedSettings(const ReverbSettings& Settings);

	// ---- Delay lines --------------------------------------------------------------------------------------------

	// The routine behind every Resize: the content resampled to NewLength, oldest sample (at Start) first.
	Result ResampleDelayContent(const FloatBuffer* Source, uint32_t NewLength, uint32_t Start,
	                            std::unique_ptr<FloatBuffer>& Out, int32_t& LastLoudIndex);

	class MonoDelayLine final : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<MonoDelayLine>; }
		virtual Result Init(const std::vector<uint32_t>& Lengths);
		virtual uint32_t GetLength() const { return Buffer ? Buffer->GetCount() : 0; }
		virtual float Read() const { return (*Buffer)[WriteIndex]; }
		virtual float ReadTap(uint32_t) const { return Read(); }
		virtual Result Resize(const std::vector<uint32_t>& Lengths);
		virtual void Write(float Sample)
		{
			(*Buffer)[WriteIndex] = Sample;
			Track(Sample, WriteIndex);
			if (++WriteIndex >= Buffer->GetCount())
			{
				WriteIndex = 0;
			}
		}

		bool IsRinging() const { return bRinging; }
		uint32_t GetWriteIndex() const { return WriteIndex; }
		const FloatBuffer* GetBuffer() const { return Buffer.get(); }

		// Count samples from the write position on, oldest first, without moving it (Count at most the length).
		void ReadSpan(float* Out, uint32_t Count) const;
		// Count samples in turn, as Count calls of Write.
		void WriteSpan(const float* In, uint32_t Count)
		{
			uint32_t At = 0;
			Cycle(Count, [&](float) { return In[At++]; });
		}
		// Count samples in turn: Step is given the oldest sample and answers the one written in its place, as a
		// Read then a Write would; contiguous spans, no wrap check per sample.
		template <typename StepType>
		void Cycle(uint32_t Count, StepType&& Step)
		{
			while (Count > 0)
			{
				uint32_t Span = 0;
				float* At = WriteCursor(Span);
				Span = std::min(Count, Span);
				for (uint32_t Index = 0; Index < Span; ++Index)
				{
					At[Index] = Step(At[Index]);
				}
				Commit(Span);
				Count -= Span;
			}
		}
		// The write position and, through Contiguous, how many samples follow it before the end of the buffer.
		float* WriteCursor(uint32_t& Contiguous)
		{
			Contiguous = Buffer->GetCount() - WriteIndex;
			return Buffer->GetData() + WriteIndex;
		}
		// Count samples (at most the contiguous ones) were written at the cursor: tracked as Write would, then
		// the position moves past them.
		void Commit(uint32_t Count)
		{
			const float* At = Buffer->GetData() + WriteIndex;
			TrackSpan(WriteIndex, Count, [At](uint32_t Index) { return IsLoud(At[Index]); }, LastLoudIndex, bRinging);
			WriteIndex += Count;
			if (WriteIndex >= Buffer->GetCount())
			{
				WriteIndex = 0;
			}
		}

	private:
		void Track(float Sample, uint32_t Position)
		{
			if (IsLoud(Sample))
			{
				LastLoudIndex = int32_t(Position);
				bRinging = true;
			}
			else if (LastLoudIndex == int32_t(Position))
			{
				bRinging = false;
			}
		}

		int32_t LastLoudIndex = -1;
		bool bRinging = false;
		std::unique_ptr<FloatBuffer> Buffer;
		uint32_t WriteIndex = 0;
	};
	using MonoDelayLinePtr = std::shared_ptr<MonoDelayLine>;
	MonoDelayLinePtr CreateMonoDelayLine(const std::vector<uint32_t>& Lengths);

	class StereoDelayLine : public EngineObject
	{
	public:
		virtual Result Init(const std::vector<uint32_t>& Lengths) = 0;
		virtual void Read(float& Left, float& Right) const = 0;
		virtual void ReadTap(uint32_t Tap, float& Left, float& Right) const = 0;
		virtual Result Resize(const std::vector<uint32_t>& Lengths) = 0;
		virtual void Write(float Left, float Right) = 0;
		// Every tap's pair at once, tap order (one tap for the single-tap line): one call per frame on the audio
		// path instead of one per tap.
		virtual void ReadTaps(float* Left, float* Right) const = 0;
		// A tap's pairs of the next Count frames, as ReadTap would give them while Count pairs are written;
		// Count at most GetShortestDelay().
		virtual void ReadTapSpan(uint32_t Tap, uint32_t Count, float* Left, float* Right) const = 0;
		// Count pairs in turn, as Count calls of Write.
		virtual void WriteSpan(const float* Left, const float* Right, uint32_t Count) = 0;
		virtual uint32_t GetTapCount() const = 0;
		// The fewest frames between a write and a tap's read of it.
		virtual uint32_t GetShortestDelay() const = 0;

		bool IsRinging() const { return bRinging; }
		uint32_t GetLength() const { return LeftBuffer ? LeftBuffer->GetCount() : 0; }

	protected:
		Result Allocate(uint32_t Length);
		// Resamples both channels from Start; on success replaces the buffers and the last loud index.
		Result ResampleBoth(uint32_t Length, uint32_t Start);
		// Count samples of both channels from From on, without moving anything.
		void ReadRing(uint32_t From, uint32_t Count, float* Left, float* Right) const;
		// Writes Count pairs from From on, tracking each; answers the position after the last.
		uint32_t WriteRing(uint32_t From, const float* Left, const float* Right, uint32_t Count);
		void Track(float Left, float Right, uint32_t Position)
		{
			if (IsLoud(Left) || IsLoud(Right))
			{
				LastLoudIndex = int32_t(Position);
				bRinging = true;
			}
			else if (LastLoudIndex == int32_t(Position))
			{
				bRinging = false;
			}
		}

		std::unique_ptr<FloatBuffer> LeftBuffer;
		std::unique_ptr<FloatBuffer> RightBuffer;
		int32_t LastLoudIndex = -1;
		bool bRinging = false;
	};
	using StereoDelayLinePtr = std::shared_ptr<StereoDelayLine>;

	class SingleTapStereoDelayLine final : public StereoDelayLine
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<SingleTapStereoDelayLine>; }
		Result Init(const std::vector<uint32_t>& Lengths) override;
		void Read(float& Left, float& Right) const override;
		void ReadTap(uint32_t Tap, float& Left, float& Right) const override;
		Result Resize(const std::vector<uint32_t>& Lengths) override;
		void Write(float Left, float Right) override;
		void ReadTaps(float* Left, float* Right) const override { Read(*Left, *Right); }
		void ReadTapSpan(uint32_t Tap, uint32_t Count, float* Left, float* Right) const override
		{
			if (Tap == 0)
			{
				ReadRing(WriteIndex, Count, Left, Right);
			}
		}
		void WriteSpan(const float* Left, const float* Right, uint32_t Count) override
		{
			WriteIndex = WriteRing(WriteIndex, Left, Right, Count);
		}
		uint32_t GetTapCount() const override { return 1; }
		uint32_t GetShortestDelay() const override { return GetLength(); }

	private:
		uint32_t WriteIndex = 0;
	};

	class MultiTapStereoDelayLine final : public StereoDelayLine
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<MultiTapStereoDelayLine>; }
		// Every tap length is clamped to [1, the last length]; the last must be the largest.
		Result Init(const std::vector<uint32_t>& Lengths) override;
		void Read(float& Left, float& Right) const override { ReadTap(FullTap, Left, Right); }
		void ReadTap(uint32_t Tap, float& Left, float& Right) const override
		{
			const uint32_t At = Taps[Tap];
			Left = (*LeftBuffer)[At];
			Right = (*RightBuffer)[At];
		}
		Result Resize(const std::vector<uint32_t>& Lengths) override;
		void Write(float Left, float Right) override
		{
			const uint32_t At = Taps[FullTap];
			(*LeftBuffer)[At] = Left;
			(*RightBuffer)[At] = Right;
			Track(Left, Right, At);
			const uint32_t Length = LeftBuffer->GetCount();
			for (uint32_t& Tap : Taps)
			{
				if (++Tap >= Length)
				{
					Tap = 0;
				}
			}
		}

		void ReadTaps(float* Left, float* Right) const override
		{
			const float* L = LeftBuffer->GetData();
			const float* R = RightBuffer->GetData();
			for (size_t Tap = 0; Tap < Taps.size(); ++Tap)
			{
				Left[Tap] = L[Taps[Tap]];
				Right[Tap] = R[Taps[Tap]];
			}
		}

		void ReadTapSpan(uint32_t Tap, uint32_t Count, float* Left, float* Right) const override
		{
			ReadRing(Taps[Tap], Count, Left, Right);
		}
		void WriteSpan(const float* Left, const float* Right, uint32_t Count) override;
		uint32_t GetTapCount() const override { return uint32_t(Taps.size()); }
		uint32_t GetShortestDelay() const override { return ShortestDelay; }

	private:
		void SetTaps(const std::vector<uint32_t>& Lengths);

		std::vector<uint32_t> Taps;
		uint32_t FullTap = 0;
		uint32_t ShortestDelay = 1;
	};

	// One length: a single-tap line (the last element); more: a multi-tap line. None on failure.
	StereoDelayLinePtr CreateStereoDelayLine(const std::vector<uint32_t>& Lengths);

	// ---- Filters and the all-pass -------------------------------------------------------------------------------

	// A filter's ProcessSample over a buffer, in place and in order.
	template <typename Filter>
	void ProcessInPlace(Filter& Unit, float* Samples, uint32_t Count)
	{
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			Unit.ProcessSample(Samples[Index], Samples[Index]);
		}
	}

	// A new unit set up with the arguments; none when its Setup fails.
	template <typename Unit, typename... ArgTypes>
	std::shared_ptr<Unit> MakeSetUp(ArgTypes&&... Args)
	{
		auto Made = MakeEngineObject<Unit>();
		return Made->Setup(std::forward<ArgTypes>(Args)...) == 0 ? Made : nullptr;
	}

	// First-order RC high-pass; cutoffs are normalised (Hz over the mixing rate).
	class OnePoleHighPass final
	{
	public:
		virtual ~OnePoleHighPass() = default;
		virtual bool IsRinging() const { return IsLoud(PreviousOutput) || IsLoud(PreviousInput); }
		// A negative cutoff would make the filter grow without bound: it counts as 0.
		virtual void SetCutoff(float Frequency);
		virtual void ProcessSample(float& Out, float In)
		{
			Out = A * ((PreviousOutput + In) - PreviousInput);
			PreviousOutput = Out;
			PreviousInput = In;
		}
		virtual void ProcessBuffer(float* Samples, uint32_t Count)
		{
			// The state in locals, not stored and loaded back per sample.
			float Output = PreviousOutput;
			float Input = PreviousInput;
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				const float In = Samples[Index];
				Output = A * ((Output + In) - Input);
				Input = In;
				Samples[Index] = Output;
			}
			PreviousOutput = Output;
			PreviousInput = Input;
		}
		float GetCoefficient() const { return A; }

	private:
		float A = 1.0f;
		float PreviousOutput = 0.0f;
		float PreviousInput = 0.0f;
	};

	class OnePoleLowPass final
	{
	public:
		virtual ~OnePoleLowPass() = default;
		virtual bool IsRinging() const { return IsLoud(State); }
		virtual void SetCutoff(float Frequency);
		virtual void ProcessSample(float& Out, float In)
		{
			State = State + K * (In - State);
			Out = State;
		}
		virtual void ProcessBuffer(float* Samples, uint32_t Count)
		{
			OnePoleLowPass* Self = this;
			ProcessLines(&Self, &Samples, 1, Count);
		}
		float GetCoefficient() const { return K; }
		// ProcessBuffer of Lines filters at once, frame by frame, so that their recurrences overlap.
		static void ProcessLines(OnePoleLowPass* const* Units, float* const* Samples, uint32_t Lines, uint32_t Count)
		{
			constexpr uint32_t MaxLines = 4;
			for (uint32_t First = 0; First < Lines; First += MaxLines)
			{
				const uint32_t N = std::min(MaxLines, Lines - First);
				float States[MaxLines] = {};
				float Ks[MaxLines] = {};
				float* Data[MaxLines] = {};
				for (uint32_t Line = 0; Line < N; ++Line)
				{
					States[Line] = Units[First + Line]->State;
					Ks[Line] = Units[First + Line]->K;
					Data[Line] = Samples[First + Line];
				}
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					for (uint32_t Line = 0; Line < N; ++Line)
					{
						States[Line] = States[Line] + Ks[Line] * (Data[Line][Index] - States[Line]);
						Data[Line][Index] = States[Line];
					}
				}
				for (uint32_t Line = 0; Line < N; ++Line)
				{
					Units[First + Line]->State = States[Line];
				}
			}
		}

	private:
		float K = 1.0f;
		float State = 0.0f;
	};

	struct AllPassSettings
	{
		uint32_t Length = 0;
		float Gain = 0.0f;
	};

	// Schroeder all-pass (g + z^-D) / (1 + g z^-D) over a one-channel delay line.
	class AllPassDelay final : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<AllPassDelay>; }
		virtual Result Init(uint32_t Length, float NewGain);
		// Resizes the line keeping its content; the gain is taken only when that succeeds.
		virtual Result Configure(uint32_t Length, float NewGain);
		virtual void Process(float In, float& Out)
		{
			const float D = Delay->Read();
			const float V = In - Gain * D;
			Out = D + Gain * V;
			Delay->Write(V);
		}
		virtual void SetGain(float NewGain) { Gain = NewGain; }
		virtual bool IsRinging() const { return Delay && Delay->IsRinging(); }
		// Process over a buffer, in place and in order.
		void ProcessSpan(float* Samples, uint32_t Count)
		{
			uint32_t At = 0;
			const float G = Gain;
			Delay->Cycle(Count, [&](float D) {
				const float V = Samples[At] - G * D;
				Samples[At++] = D + G * V;
				return V;
			});
		}

		float GetGain() const { return Gain; }
		uint32_t GetLength() const { return Delay ? Delay->GetLength() : 0; }

	private:
		float Gain = 0.0f;
		MonoDelayLinePtr Delay;
	};
	using AllPassDelayPtr = std::shared_ptr<AllPassDelay>;
	AllPassDelayPtr CreateAllPassDelay(const AllPassSettings& Settings);

	// ---- Prime lengths ------------------------------------------------------------------------------------------

	// Hands out delay lengths that are powers of primes no other length of the set uses, so that the lengths of one
	// set are pairwise coprime.
	class PrimeLengthSet
	{
	public:
		explicit PrimeLengthSet(float Tolerance = 0.05f);

		Result ChooseLength(uint32_t& Prime, uint32_t& Length, float Target);
		Result Insert(uint32_t Prime, uint32_t Exponent);
		void Release(uint32_t Prime) { UsedPrimes.erase(Prime); }
		void Clear() { UsedPrimes.clear(); }
		bool IsUsed(uint32_t Prime) const { return UsedPrimes.count(Prime) != 0; }

		// The first 512 primes, 2 to 3671.
		static const std::vector<uint32_t>& Primes();

	private:
		// Only looked up, never walked: its order does not reach any result.
		std::unordered_map<uint32_t, uint32_t> UsedPrimes;
		float Tolerance;
	};
	using PrimeLengthSetPtr = std::shared_ptr<PrimeLengthSet>;

	// ---- Mixing matrices ----------------------------------------------------------------------------------------

	using ChannelMixMatrix3x3 = ChannelMixMatrix<3, 3>;
	using ChannelMixMatrix4x4 = ChannelMixMatrix<4, 4>;

	// The orthogonal feedback matrix of the late network from mixAmount: order code 0 2x2, 1 3x3, 2 4x4; none for
	// missing settings or another code.
	std::shared_ptr<FloatMatrix> CreateMixingMatrix(const ReverbSettingsPtr& Settings, uint32_t OrderCode);

	// ---- Reflection directions ----------------------------------------------------------------------------------

	class EarlyReflections;

	// The generator every reflection draws from; seeded once from UniqueSeed when the first reflection is made,
	// unless a seed was given first (offline renders and tests give the engine's seed, so they repeat).
	RandomGenerator& GetReflectionRandom();
	void SeedReflectionRandom(uint32_t Seed);
	// Back to a fresh process: unseeded.
	void ResetReflectionRandom();

	// A reflection's direction on the horizontal plane, wandering once per update within a front and a back arc.
	class Reflection
	{
	public:
		explicit Reflection(const EarlyReflections* Owner = nullptr)
		    : Owner(Owner)
		{
		}
		virtual ~Reflection() = default;

		void InitModulation(uint32_t FramesPerUpdate, uint32_t MixingRate, float RoomSize);
		void Advance(float& FirstBound, float& SecondBound);
		// Advance, then the pan matrix for the owner's spread.
		void Pan();
		void UpdateDepth();

		float GetPhase() const { return Phase; }
		float GetStep() const { return Step; }
		float GetBaseStep() const { return BaseStep; }
		const ChannelMixMatrix2x2& GetPanMatrix() const { return PanMatrix; }
		void SetPhase(float Value) { Phase = Value; }
		void SetStep(float Value) { Step = Value; }

	private:
		float Depth() const;

		float Phase = 0.0f;
		float Step = 0.0f;
		float BaseStep = 0.0f;
		bool bNegative = false;
		ChannelMixMatrix2x2 PanMatrix;
		const EarlyReflections* Owner;
	};

	// ---- Early reflections --------------------------------------------------------------------------------------

	struct ReflectionFormat
	{
		uint32_t MixingRate = 44100;
		uint32_t FramesPerUpdate = 1;
	};

	class EarlyReflections final : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<EarlyReflections>; }
		virtual Result Setup(const ReverbSettingsPtr& Settings, const ReflectionFormat& Format);
		virtual void ReadFrame(FloatBuffer& Left, FloatBuffer& Right) const;
		virtual uint32_t GetOutputCount() const { return uint32_t(Direct.size() + Diffuse.size()); }
		virtual void Update();
		virtual void WriteFrame(float Left, float Right);
		virtual void UpdateDirections();
		// ReadFrame over Count frames (at most GetChunkLimit()): the outputs of reflection i at Left and Right
		// from i * ReverbChunkFrames on, valid until the next call.
		void ReadChunk(uint32_t Count, const float*& Left, const float*& Right);
		// WriteFrame over Count frames, after ReadChunk of the same frames.
		void WriteChunk(uint32_t Count, const float* Left, const float* Right);
		// The longest chunk whose reads all come from frames written before it.
		uint32_t GetChunkLimit() const;
		bool IsRinging() const
		{
			return (DiffuseLine && DiffuseLine->IsRinging()) || (DirectLine && DirectLine->IsRinging());
		}

		const ReverbSettings& GetSettings() const { return *Settings; }
		const std::vector<uint32_t>& GetDirectTaps() const { return DirectTaps; }
		const std::vector<uint32_t>& GetDiffuseTaps() const { return DiffuseTaps; }
		const std::vector<uint32_t>& GetDiffuseSpacings() const { return DiffuseSpacings; }
		const FloatBuffer& GetDirectGains() const { return DirectGains; }
		const FloatBuffer& GetWindowedGains() const { return WindowedGains; }
		const FloatBuffer& GetDiffuseGains() const { return DiffuseGains; }
		const std::vector<std::shared_ptr<Reflection>>& GetDirectReflections() const { return Direct; }
		const StereoDelayLine* GetDirectLine() const { return DirectLine.get(); }
		const StereoDelayLine* GetDiffuseLine() const { return DiffuseLine.get(); }

	private:
		Result Rebuild();
		void Reset();
		// Gives Line the taps: resized in place when the tap count is unchanged (the tail kept), else replaced.
		// Answers whether the line was replaced through bReplaced.
		Result PlaceTaps(StereoDelayLinePtr& Line, uint32_t PreviousTapCount, const std::vector<uint32_t>& Taps,
		                 bool& bReplaced);
		void ComputeDirectDistances(uint32_t Count, std::vector<float>& Distances) const;
		// The diffuse taps in frames at the mixing rate, each clamped into 1..MaxTap + 1 so a refusal can see it.
		void ComputeDiffuseTaps(uint32_t Count, double MaxTap, std::vector<uint32_t>& Taps) const;
		// Each diffuse tap's distance from the one before it (the first from the start).
		void ComputeDiffuseSpacings();
		void ComputeWindowedGains(const std::vector<float>& Distances);
		void ComputeDiffuseGains();
		void MakeReflections(std::vector<std::shared_ptr<Reflection>>& Group, uint32_t Count);
		// The pan matrices' coefficients of both groups, four per reflection, and the scratch of one frame's taps.
		void GatherPanGains();

		std::vector<float> PanGains;
		mutable std::vector<float> TapLeft;
		mutable std::vector<float> TapRight;
		// A chunk's taps of both lines and the reflections' outputs, ReverbChunkFrames per tap or reflection.
		std::vector<float> ChunkTapLeft;
		std::vector<float> ChunkTapRight;
		std::vector<float> ChunkLeft;
		std::vector<float> ChunkRight;

		ReverbSettingsPtr Settings;
		StereoDelayLinePtr DirectLine;
		StereoDelayLinePtr DiffuseLine;
		FloatBuffer DirectGains;
		FloatBuffer WindowedGains;
		FloatBuffer DiffuseGains;
		std::vector<uint32_t> DirectTaps;
		std::vector<uint32_t> DiffuseTaps;
		std::vector<uint32_t> DiffuseSpacings;
		std::vector<std::shared_ptr<Reflection>> Direct;
		std::vector<std::shared_ptr<Reflection>> Diffuse;
		uint32_t MixingRate = 44100;
		uint32_t FramesPerUpdate = 1;
	};
	using EarlyReflectionsPtr = std::shared_ptr<EarlyReflections>;
	EarlyReflectionsPtr CreateEarlyReflections(const ReverbSettingsPtr& Settings, const ReflectionFormat& Format);

	// ---- Late network -------------------------------------------------------------------------------------------

	struct ReverbLineFormat
	{
		uint32_t MixingRate = 44100;
		float LengthSeconds = 0.0f;
		PrimeLengthSetPtr Primes;
	};

	// One line of the late network: delay, damping low-pass, all-pass diffuser and decay gain in series.
	class ReverbLine final : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ReverbLine>; }
		virtual Result Setup(const ReverbSettingsPtr& Settings, const ReverbLineFormat& Format);
		virtual void Update(uint32_t ChangedFlags);
		virtual Result SetLength(const PrimeLengthSetPtr& Primes, float Seconds);
		virtual float Read() const { return HeldOutput; }
		virtual float ReadOutput() const { return HeldOutput; }
		virtual bool IsRinging() const
		{
			return (Delay && Delay->IsRinging()) || (Diffuser && Diffuser->IsRinging()) ||
			       (Damping && Damping->IsRinging());
		}
		virtual void Process(float In)
		{
			float Damped = 0.0f;
			float Diffused = 0.0f;
			Damping->ProcessSample(Damped, Delay->Read());
			Diffuser->Process(Damped, Diffused);
			HeldOutput = DecayGain * Diffused;
			Delay->Write(In);
		}

		// Process over Count frames (at most the delay's length), in two halves: RunChunk answers the held output
		// after each frame from what the delay already holds, WriteChunk then writes the frames' inputs.
		void RunChunk(uint32_t Count, float* Held)
		{
			ReadDelayed(Held, Count);
			Damping->ProcessBuffer(Held, Count);
			FinishChunk(Held, Count);
		}
		// RunChunk in three steps, so that the network can damp all its lines at once between them.
		void ReadDelayed(float* Held, uint32_t Count) const { Delay->ReadSpan(Held, Count); }
		OnePoleLowPass* GetDamping() const { return Damping.get(); }
		void FinishChunk(float* Held, uint32_t Count)
		{
			Diffuser->ProcessSpan(Held, Count);
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				Held[Index] = DecayGain * Held[Index];
			}
			HeldOutput = Held[Count - 1];
		}
		void WriteChunk(const float* Inputs, uint32_t Count) { Delay->WriteSpan(Inputs, Count); }

		uint32_t GetDelayLength() const { return Delay ? Delay->GetLength() : 0; }
		uint32_t GetAllPassLength() const { return Diffuser ? Diffuser->GetLength() : 0; }
		uint32_t GetLoopLength() const { return LoopLength; }
		float GetDecayGain() const { return DecayGain; }

		static constexpr float AllPassGain = 0.5f;

	private:
		Result ChooseLengths(PrimeLengthSet& Primes, float Seconds, uint32_t& DelayLength, uint32_t& AllPassLength);
		void ComputeDecayGain();

		ReverbSettingsPtr Settings;
		uint32_t MixingRate = 44100;
		AllPassDelayPtr Diffuser;
		std::unique_ptr<OnePoleLowPass> Damping;
		MonoDelayLinePtr Delay;
		float DecayGain = 0.0f;
		uint32_t LoopLength = 0;
		float HeldOutput = 0.0f;
	};
	using ReverbLinePtr = std::shared_ptr<ReverbLine>;
	ReverbLinePtr CreateReverbLine(const ReverbSettingsPtr& Settings, const ReverbLineFormat& Format);

	// The dense tail: 2 to 4 reverb lines whose outputs an orthogonal matrix mixes back into their inputs.
	class LateReverb final : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<LateReverb>; }
		virtual Result Setup(const ReverbSettingsPtr& Settings, uint32_t MixingRate);
		// One frame: n inputs in, the n outputs of the previous frame out (owned here, valid until the next call).
		virtual const FloatBuffer& Process(const FloatBuffer& Inputs)
		{
			for (uint32_t Index = 0; Index < LineCount; ++Index)
			{
				ScaledInputs[Index] = Inputs[Index] * InputGains[Index];
				LineOutputs[Index] = Lines[Index]->Read();
				Outputs[Index] = Lines[Index]->ReadOutput() * OutputGain;
			}
			Matrix->MultiplyVector(LineOutputs.GetData(), MixedFeedback.GetData());
			for (uint32_t Index = 0; Index < LineCount; ++Index)
			{
				Lines[Index]->Process(MixedFeedback[Index] + ScaledInputs[Index]);
			}
			return Outputs;
		}
		virtual void Update(uint32_t ChangedFlags);
		bool IsRinging() const;
		// Process over Count frames (at most GetChunkLimit()): the inputs and outputs of line i from
		// i * ReverbChunkFrames on.
		void ProcessChunk(uint32_t Count, const float* Inputs, float* Outputs);
		uint32_t GetChunkLimit() const;
		static constexpr uint32_t MaxLines = 4;

		uint32_t GetLineCount() const { return LineCount; }
		const std::vector<ReverbLinePtr>& GetLines() const { return Lines; }
		const FloatMatrix* GetMatrix() const { return Matrix.get(); }
		const FloatBuffer& GetInputGains() const { return InputGains; }
		// The room size the lines were built for, after clamping.
		static float LineRoomSize(float RoomSize);

	private:
		Result BuildMixingMatrix();
		Result BuildLines(uint32_t Rate);

		ReverbSettingsPtr Settings;
		uint32_t MixingRate = 44100;
		FloatBuffer InputGains;
		float OutputGain = 0.0f;
		std::vector<ReverbLinePtr> Lines;
		std::shared_ptr<FloatMatrix> Matrix;
		FloatBuffer ScaledInputs;
		FloatBuffer LineInputs;
		FloatBuffer LineOutputs;
		FloatBuffer Outputs;
		FloatBuffer MixedFeedback;
		uint32_t LineCount = 0;
		PrimeLengthSetPtr Primes;
	};
	using LateReverbPtr = std::shared_ptr<LateReverb>;
	LateReverbPtr CreateLateReverb(const ReverbSettingsPtr& Settings, uint32_t MixingRate);
} // namespace aumbra
