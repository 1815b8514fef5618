// Delay lines, the one-pole filters and the all-pass, the prime-power allocator and the feedback matrices.

#include "dsp/Reverb.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace aumbra
{
	namespace
	{
		constexpr float TwoPi = 6.2831855f;

		// A zeroed buffer of Length floats; none for 0 or a failed allocation.
		std::unique_ptr<FloatBuffer> ZeroedBuffer(uint32_t Length)
		{
			if (Length == 0)
			{
				return nullptr;
			}
			auto Made = std::make_unique<FloatBuffer>(Length);
			// The FloatBuffer object can exist without the sample storage asked for, so the count
			// is compared before the memory is cleared.
			if (Made->GetCount() != Length)
			{
				return nullptr;
			}
			std::memset(Made->GetData(), 0, size_t(Length) * sizeof(float));
			return Made;
		}
	} // namespace

	// ---- Delay lines --------------------------------------------------------------------------------------------

	Result ResampleDelayContent(const FloatBuffer* Source, uint32_t NewLength, uint32_t Start,
	                            std::unique_ptr<FloatBuffer>& Out, int32_t& LastLoudIndex)
	{
		// Set before the checks, so a caller that gets an error also sees -1, the value for
		// content without a loud sample.
		LastLoudIndex = -1;
		if (!Source || Source->GetCount() == 0 || NewLength == 0)
		{
			return ReverbResult::BadLengths;
		}
		auto Made = ZeroedBuffer(NewLength);
		if (!Made)
		{
			return OutOfMemory;
		}
		const uint32_t OldLength = Source->GetCount();
		Start %= OldLength;
		// One new sample keeps the oldest one; the step would divide by zero.
		const float Step = NewLength > 1 ? float(OldLength - 1) / float(NewLength - 1) : 0.0f;
		// Unrolls the ring from the oldest sample at Start to the newest just before it, so the
		// result has the oldest at index 0. With 4 old samples, Start 2 and 7 new ones, the step
		// is 3 / 6 = 0.5 and the positions run 2, 2.5, 3, 3.5, 0, 0.5, 1.
		float Position = float(Start);
		uint32_t Index = Start;
		for (uint32_t At = 0; At < NewLength; ++At)
		{
			uint32_t Neighbour = Index + 1 >= OldLength ? 0 : Index + 1;
			if (Neighbour == Start)
			{
				// The seam between the newest and the oldest sample is not interpolated across.
				Neighbour = Index;
			}
			const float Value = (*Source)[Index] + (Position - float(Index)) * ((*Source)[Neighbour] - (*Source)[Index]);
			(*Made)[At] = Value;
			if (IsLoud(Value))
			{
				LastLoudIndex = int32_t(At);
			}
			Position += Step;
			if (Position >= float(OldLength))
			{
				Position -= float(OldLength);
			}
			// Above 2^24 float(OldLength) can round up, so a position below it may still truncate
			// to an index past the end; the minimum prevents that read.
			Index = std::min(uint32_t(Position), OldLength - 1);
		}
		Out = std::move(Made);
		return 0;
	}

	// Uses the first length and ignores the others. A first length of 0 ends as OutOfMemory,
	// because ZeroedBuffer makes nothing for it. On failure the old buffer stays in place.
	Result MonoDelayLine::Init(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.empty())
		{
			return ReverbResult::BadLengths;
		}
		auto Made = ZeroedBuffer(Lengths.front());
		if (!Made)
		{
			return OutOfMemory;
		}
		Buffer = std::move(Made);
		// A shorter buffer must not leave the write position past its end.
		WriteIndex %= Buffer->GetCount();
		return 0;
	}

	// Keeps the sounding content by stretching or squeezing it to the new length. The write
	// position marks the oldest sample, the next to be overwritten, so it serves as the start for
	// the resampling. On an error the line is left as it was.
	Result MonoDelayLine::Resize(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.size() != 1)
		{
			return ReverbResult::BadLengths;
		}
		std::unique_ptr<FloatBuffer> Made;
		int32_t Loud = -1;
		if (const Result Code = ResampleDelayContent(Buffer.get(), Lengths[0], WriteIndex, Made, Loud); Code != 0)
		{
			return Code;
		}
		Buffer = std::move(Made);
		// The resampled content begins with its oldest sample, so the next write belongs at index
		// 0.
		WriteIndex = 0;
		LastLoudIndex = Loud;
		return 0;
	}

	MonoDelayLinePtr CreateMonoDelayLine(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.empty())
		{
			return nullptr;
		}
		auto Made = MakeEngineObject<MonoDelayLine>();
		return Made->Init(Lengths) == 0 ? Made : nullptr;
	}

	// Both buffers are made before either member changes. A failure therefore keeps the old pair,
	// and left and right always get the same length, which the ring code relies on when it asks
	// only the left one.
	Result StereoDelayLine::Allocate(uint32_t Length)
	{
		auto Left = ZeroedBuffer(Length);
		if (!Left)
		{
			return OutOfMemory;
		}
		auto Right = ZeroedBuffer(Length);
		if (!Right)
		{
			return OutOfMemory;
		}
		LeftBuffer = std::move(Left);
		RightBuffer = std::move(Right);
		return 0;
	}

	// Resamples both channels from the same start and swaps them in only when both worked. The
	// caller must then move its own write position to 0, where the oldest sample now lies.
	Result StereoDelayLine::ResampleBoth(uint32_t Length, uint32_t Start)
	{
		std::unique_ptr<FloatBuffer> Left;
		std::unique_ptr<FloatBuffer> Right;
		int32_t LeftLoud = -1;
		int32_t RightLoud = -1;
		if (const Result Code = ResampleDelayContent(LeftBuffer.get(), Length, Start, Left, LeftLoud); Code != 0)
		{
			return Code;
		}
		if (const Result Code = ResampleDelayContent(RightBuffer.get(), Length, Start, Right, RightLoud); Code != 0)
		{
			return Code;
		}
		LeftBuffer = std::move(Left);
		RightBuffer = std::move(Right);
		// The later loud sample of the two channels counts; the result is -1 only when both are
		// quiet.
		LastLoudIndex = std::max(LeftLoud, RightLoud);
		return 0;
	}

	Result SingleTapStereoDelayLine::Init(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.empty())
		{
			return ReverbResult::BadLengths;
		}
		const Result Code = Allocate(Lengths.back());
		if (Code == 0)
		{
			WriteIndex %= LeftBuffer->GetCount();
		}
		return Code;
	}

	// Reads the oldest samples first, in two pieces when the span crosses the end. With length 10,
	// write position 7 and Count 5, it copies indices 7 to 9 and then 0 to 1. Count must not
	// exceed the length, because the read wraps only once, and the position does not move.
	void MonoDelayLine::ReadSpan(float* Out, uint32_t Count) const
	{
		const float* Data = Buffer->GetData();
		const uint32_t Length = Buffer->GetCount();
		const uint32_t First = std::min(Count, Length - WriteIndex);
		std::copy_n(Data + WriteIndex, First, Out);
		std::copy_n(Data, Count - First, Out + First);
	}

	// From must lie below the buffer length, or the unsigned subtraction would wrap round to a
	// huge span. As in the mono ReadSpan, Count may not exceed the length.
	void StereoDelayLine::ReadRing(uint32_t From, uint32_t Count, float* Left, float* Right) const
	{
		const uint32_t Length = LeftBuffer->GetCount();
		const uint32_t First = std::min(Count, Length - From);
		std::copy_n(LeftBuffer->GetData() + From, First, Left);
		std::copy_n(RightBuffer->GetData() + From, First, Right);
		std::copy_n(LeftBuffer->GetData(), Count - First, Left + First);
		std::copy_n(RightBuffer->GetData(), Count - First, Right + First);
	}

	// Copies in as many pieces as the ring needs and returns the position after the last sample,
	// without moving any stored index. With length 8, From 6 and Count 5, it writes spans of 2 and
	// 3 and returns 3.
	uint32_t StereoDelayLine::WriteRing(uint32_t From, const float* Left, const float* Right, uint32_t Count)
	{
		float* L = LeftBuffer->GetData();
		float* R = RightBuffer->GetData();
		const uint32_t Length = LeftBuffer->GetCount();
		while (Count > 0)
		{
			const uint32_t Span = std::min(Count, Length - From);
			std::copy_n(Left, Span, L + From);
			std::copy_n(Right, Span, R + From);
			// Must run before the pointers advance, because the lambda captures them as they stand
			// at the start of this span.
			TrackSpan(
			    From, Span, [Left, Right](uint32_t Index) { return IsLoud(Left[Index]) || IsLoud(Right[Index]); },
			    LastLoudIndex, bRinging);
			From += Span;
			if (From >= Length)
			{
				From = 0;
			}
			Left += Span;
			Right += Span;
			Count -= Span;
		}
		return From;
	}

	// The slot about to be overwritten holds the oldest sample, so a frame must be read before it
	// is written to get the full delay.
	void SingleTapStereoDelayLine::Read(float& Left, float& Right) const
	{
		Left = (*LeftBuffer)[WriteIndex];
		Right = (*RightBuffer)[WriteIndex];
	}

	void SingleTapStereoDelayLine::ReadTap(uint32_t Tap, float& Left, float& Right) const
	{
		// This line has a single tap; for another number the outputs keep whatever the caller put
		// in them.
		if (Tap == 0)
		{
			Read(Left, Right);
		}
	}

	Result SingleTapStereoDelayLine::Resize(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.size() != 1)
		{
			return ReverbResult::BadLengths;
		}
		const Result Code = ResampleBoth(Lengths[0], WriteIndex);
		if (Code == 0)
		{
			WriteIndex = 0;
		}
		return Code;
	}

	void SingleTapStereoDelayLine::Write(float Left, float Right)
	{
		(*LeftBuffer)[WriteIndex] = Left;
		(*RightBuffer)[WriteIndex] = Right;
		// Needs the index just written, so it comes before the increment.
		Track(Left, Right, WriteIndex);
		if (++WriteIndex >= LeftBuffer->GetCount())
		{
			WriteIndex = 0;
		}
	}

	// Stores each tap as a read position relative to a write position of 0. Lengths {100, 250,
	// 400} give taps 300, 150 and 0: a sample written at index 0 is met by the first tap after 100
	// steps. The list must not be empty, and its last entry must be the buffer length.
	void MultiTapStereoDelayLine::SetTaps(const std::vector<uint32_t>& Lengths)
	{
		const uint32_t Full = Lengths.back();
		Taps.clear();
		for (uint32_t Length : Lengths)
		{
			// A tap outside [1, L] would read outside the buffer.
			Taps.push_back(Full - std::clamp(Length, 1u, Full));
		}
		// The last tap starts at offset 0 and doubles as the write position.
		FullTap = uint32_t(Taps.size() - 1);
		ShortestDelay = Full;
		for (uint32_t Length : Lengths)
		{
			ShortestDelay = std::min(ShortestDelay, std::clamp(Length, 1u, Full));
		}
	}

	// Writes at the full-length tap and then moves all taps by the same amount, so their
	// distances, and with them the delays, stay fixed. With length 400, a tap at 300 and Count
	// 128, the tap lands on 28.
	void MultiTapStereoDelayLine::WriteSpan(const float* Left, const float* Right, uint32_t Count)
	{
		WriteRing(Taps[FullTap], Left, Right, Count);
		const uint32_t Length = LeftBuffer->GetCount();
		for (uint32_t& Tap : Taps)
		{
			// The 64-bit sum keeps a large Count from overflowing before the modulo.
			Tap = uint32_t((uint64_t(Tap) + Count) % Length);
		}
	}

	// The last length must be the largest, because it sizes the buffer and the other taps are
	// counted back from it. A list of zeros fails in Allocate, before SetTaps could clamp against
	// a full length of 0.
	Result MultiTapStereoDelayLine::Init(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.empty() || *std::max_element(Lengths.begin(), Lengths.end()) != Lengths.back())
		{
			return ReverbResult::BadLengths;
		}
		if (const Result Code = Allocate(Lengths.back()); Code != 0)
		{
			return Code;
		}
		SetTaps(Lengths);
		return 0;
	}

	// Needs an earlier successful Init, since the full-length tap is read as the start of the old
	// content. SetTaps comes last, because it assumes that the oldest sample is at index 0, which
	// holds only after the resampling.
	Result MultiTapStereoDelayLine::Resize(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.empty() || *std::max_element(Lengths.begin(), Lengths.end()) != Lengths.back())
		{
			return ReverbResult::BadLengths;
		}
		if (const Result Code = ResampleBoth(Lengths.back(), Taps[FullTap]); Code != 0)
		{
			return Code;
		}
		SetTaps(Lengths);
		return 0;
	}

	// The number of lengths picks the class. The result is null when Init refuses the list, for
	// example {400, 100}, whose last entry is not the largest.
	StereoDelayLinePtr CreateStereoDelayLine(const std::vector<uint32_t>& Lengths)
	{
		if (Lengths.empty())
		{
			return nullptr;
		}
		StereoDelayLinePtr Made;
		if (Lengths.size() == 1)
		{
			Made = MakeEngineObject<SingleTapStereoDelayLine>();
		}
		else
		{
			Made = MakeEngineObject<MultiTapStereoDelayLine>();
		}
		return Made->Init(Lengths) == 0 ? Made : nullptr;
	}

	// ---- Filters and the all-pass -------------------------------------------------------------------------------

	void OnePoleHighPass::SetCutoff(float Frequency)
	{
		// Zero and negative frequencies give exactly 1, and the coefficient falls as the frequency
		// rises: 0.1 gives about 0.614.
		A = 1.0f / (TwoPi * std::max(Frequency, 0.0f) + 1.0f);
	}

	void OnePoleLowPass::SetCutoff(float Frequency)
	{
		// The frequency is in cycles per sample. C stays between 1 and 3, so the root is real.
		// Frequency 0 gives C = 1 and K = 0; 0.25 gives C = 2 and K of about 0.732.
		const float C = 2.0f - std::cos(TwoPi * Frequency);
		K = (std::sqrt(C * C - 1.0f) + 1.0f) - C;
	}

	Result AllPassDelay::Init(uint32_t Length, float NewGain)
	{
		Delay = CreateMonoDelayLine({Length});
		if (!Delay)
		{
			return ReverbResult::NoDelayLine;
		}
		Gain = NewGain;
		return 0;
	}

	// Resizes the existing line, so its content carries over. The gain changes only when the
	// resize succeeds, which keeps length and gain a matching pair.
	Result AllPassDelay::Configure(uint32_t Length, float NewGain)
	{
		if (!Delay)
		{
			return ReverbResult::NoDelayLine;
		}
		const Result Code = Delay->Resize({Length});
		if (Code == 0)
		{
			Gain = NewGain;
		}
		return Code;
	}

	AllPassDelayPtr CreateAllPassDelay(const AllPassSettings& Settings)
	{
		auto Made = MakeEngineObject<AllPassDelay>();
		return Made->Init(Settings.Length, Settings.Gain) == 0 ? Made : nullptr;
	}

	// ---- Prime lengths ------------------------------------------------------------------------------------------

	PrimeLengthSet::PrimeLengthSet(float Tolerance)
	    : Tolerance(Tolerance)
	{
		UsedPrimes.max_load_factor(1.0f);
	}

	// Builds the first 512 primes, 2 to 3671, on the first call and returns the same table
	// afterwards.
	const std::vector<uint32_t>& PrimeLengthSet::Primes()
	{
		static const std::vector<uint32_t> Table = [] {
			std::vector<uint32_t> Found;
			for (uint32_t Candidate = 2; Found.size() < 512; ++Candidate)
			{
				bool bPrime = true;
				for (uint32_t Divisor : Found)
				{
					// A composite number has a prime divisor no larger than its square root, so
					// the search can stop here. 49 is still divided by 7, because 7 * 7 is not
					// above 49.
					if (Divisor * Divisor > Candidate)
					{
						break;
					}
					if (Candidate % Divisor == 0)
					{
						bPrime = false;
						break;
					}
				}
				if (bPrime)
				{
					Found.push_back(Candidate);
				}
			}
			return Found;
		}();
		return Table;
	}

	// A prime can be taken once, whatever its exponent, so lengths built from different entries
	// share no common factor.
	Result PrimeLengthSet::Insert(uint32_t Prime, uint32_t Exponent)
	{
		return UsedPrimes.emplace(Prime, Exponent).second ? 0 : ReverbResult::NoFreePrime;
	}

	// Tries three ways in turn: the smallest free prime not below Target, then the first prime
	// power within Tolerance, then the closest free power seen. The chosen prime is reserved in
	// UsedPrimes, and the outputs are set only on success.
	Result PrimeLengthSet::ChooseLength(uint32_t& Prime, uint32_t& Length, float Target)
	{
		const std::vector<uint32_t>& Table = Primes();
		for (uint32_t Candidate : Table)
		{
			// The size test comes first so that smaller primes are not reserved by mistake. Two
			// calls with Target 100 on an empty set give 101 and then 103.
			if (float(Candidate) >= Target && Insert(Candidate, 1) == 0)
			{
				Prime = Candidate;
				Length = Candidate;
				return 0;
			}
		}
		const float LogTarget = std::log(Target);
		uint32_t BestPrime = 1;
		uint32_t BestExponent = 0;
		float BestDistance = std::numeric_limits<float>::max();
		for (size_t Index = 1; Index + 1 < Table.size(); ++Index)
		{
			const uint32_t Candidate = Table[Index];
			// The real exponent that would hit Target exactly; the whole numbers on either side
			// are tried. For 5000 and prime 17 it is about 3.006, and 17 cubed is 4913, off by 1.7
			// percent, which a Tolerance of 0.02 accepts.
			const float Ratio = LogTarget / std::log(float(Candidate));
			// NaN and negatives count as 0, and the cast stays in range.
			const uint32_t Base = Ratio > 0.0f ? uint32_t(std::min(Ratio, 64.0f)) : 0u;
			for (uint32_t Exponent : {Base, Base + 1})
			{
				const uint32_t Power = IntegerPower(Candidate, Exponent);
				const float Distance = std::fabs(float(Power) - Target);
				// Only remembers the candidate without reserving it, for use when no power comes
				// within Tolerance.
				if (Distance < BestDistance && !IsUsed(Candidate))
				{
					BestPrime = Candidate;
					BestExponent = Exponent;
					BestDistance = Distance;
				}
				if (Distance / Target < Tolerance && Insert(Candidate, Exponent) == 0)
				{
					Prime = Candidate;
					Length = Power;
					return 0;
				}
			}
		}
		// Insert runs first, so without a candidate it does enter prime 1, which is why the entry
		// is erased below.
		if (Insert(BestPrime, BestExponent) != 0 || BestPrime == 1)
		{
			// Prime 1 stands for "no candidate": it is never handed out.
			UsedPrimes.erase(1);
			return ReverbResult::NoFreePrime;
		}
		Prime = BestPrime;
		Length = IntegerPower(BestPrime, BestExponent);
		return 0;
	}

	// ---- Mixing matrices ----------------------------------------------------------------------------------------

	std::shared_ptr<FloatMatrix> CreateMixingMatrix(const ReverbSettingsPtr& Settings, uint32_t OrderCode)
	{
		if (!Settings || OrderCode > 2)
		{
			return nullptr;
		}
		// Outside 0 to 1 the 2x2 and 4x4 forms stop being rotations and the feedback would grow.
		const float Amount = Settings->mixAmount >= 0.0f ? std::min(Settings->mixAmount, 1.0f) : 0.0f;
		// The cube makes small amounts mix gently: 0.5 becomes 0.125. The comparison above also
		// turns NaN into 0.
		const float A = std::pow(Amount, 3.0f);
		if (OrderCode == 0)
		{
			auto Made = std::make_shared<ChannelMixMatrix2x2>();
			// An amount of 0 gives the identity, and 1 gives B = C = 0.7071, a rotation by 45
			// degrees. The maximum stops rounding from putting a negative number under the root.
			const float B = 1.0f - 0.29289323f * A;
			const float C = std::sqrt(std::max(0.0f, 1.0f - B * B));
			const float Rows[2][2] = {{B, C}, {-C, B}};
			for (uint32_t Row = 0; Row < 2; ++Row)
			{
				for (uint32_t Col = 0; Col < 2; ++Col)
				{
					Made->Set(Row, Col, Rows[Row][Col]);
				}
			}
			return Made;
		}
		if (OrderCode == 1)
		{
			auto Made = std::make_shared<ChannelMixMatrix3x3>();
			// A rotation about the diagonal axis (1, 1, 1), normalised by D = 1 + 3Q. At full
			// amount S is 0.5, D is 1.75, and the rows hold about 0.429, -0.286 and 0.857, whose
			// squares add up to 1.
			const float S = 0.5f * A;
			const float Q = S * S;
			const float D = Q + (Q + (Q + 1.0f));
			const float Diagonal = (1.0f - Q) / D;
			const float M = 2.0f * (Q - S) / D;
			const float P = 2.0f * (S + Q) / D;
			const float Rows[3][3] = {{Diagonal, M, P}, {P, Diagonal, M}, {M, P, Diagonal}};
			for (uint32_t Row = 0; Row < 3; ++Row)
			{
				for (uint32_t Col = 0; Col < 3; ++Col)
				{
					Made->Set(Row, Col, Rows[Row][Col]);
				}
			}
			return Made;
		}
		auto Made = std::make_shared<ChannelMixMatrix4x4>();
		const float B = 1.0f - 0.5f * A;
		// Chosen so that B * B + 3 * C * C = 1. At full amount every entry is 0.5 or -0.5. The
		// signs below make the rows perpendicular; flipping a single one would break that.
		const float C = std::sqrt(std::max(0.0f, (1.0f - B * B) / 3.0f));
		const float Rows[4][4] = {{B, C, -C, C}, {-C, B, C, C}, {C, -C, B, C}, {-C, -C, -C, B}};
		for (uint32_t Row = 0; Row < 4; ++Row)
		{
			for (uint32_t Col = 0; Col < 4; ++Col)
			{
				Made->Set(Row, Col, Rows[Row][Col]);
			}
		}
		return Made;
	}
} // namespace aumbra
