// The reverb's settings record, the reflection directions, the early reflections and the late network.

#include "dsp/Reverb.h"

#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "PropertyValue.h"
#include "SettingsReading.h"
#include "spatial/OutputFormat.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace aumbra
{
	namespace
	{
		constexpr float Pi = 3.1415927f;
		constexpr float HalfPi = 1.5707964f;
		constexpr float TwoPi = 6.2831855f;
		// Convert returns this sentinel for a count that can't be represented. Rebuild and
		// DescribeRefusedSettings turn it into zero reflections before they compare spacings.
		constexpr uint32_t UnsetCount = 0xFFFFFFFFu;

		// The unnamed pointer is a type tag that is never read: the settings macro passes a null
		// pointer of the field's type, and overload resolution picks the conversion. A value of 50
		// read as Percent is stored as 0.5. The bool and count overloads ignore the conversion
		// kind.
		float Convert(float Value, ReverbConversion Conversion, float*)
		{
			return Conversion == ReverbConversion::Percent ? Value / 100.0f
			       : Conversion == ReverbConversion::Decibels ? DecibelsToGain(Value)
			                                                  : Value;
		}
		bool Convert(float Value, ReverbConversion, bool*) { return Value != 0.0f; }
		uint32_t Convert(float Value, ReverbConversion, uint32_t*)
		{
			// A negative, NaN or too large count reads as unset rather than as a wrapped value.
			return Value >= 0.0f && Value < 4294967040.0f ? uint32_t(Value) : UnsetCount;
		}
		// NaN compares unequal to itself, so a NaN setting counts as changed on each read that
		// delivers it.
		bool Differs(float A, float B) { return !(A == B); }
		bool Differs(bool A, bool B) { return A != B; }
		bool Differs(uint32_t A, uint32_t B) { return A != B; }

		// Callers divide by this value, so a speed that is zero, negative or NaN is replaced by a
		// usable default.
		float SpeedOfSound()
		{
			const float Speed = GetSpeedOfSound();
			return Speed > 0.0f ? Speed : 343.3f;
		}

		// The room size the reflections are built for; the late network clamps its own way.
		float ReflectionRoomSize(float RoomSize) { return std::min(RoomSize, MaxRoomSize); }

		// The stereo pan law the reflections use whatever the output's layout.
		const OutputFormat& ReflectionPanner()
		{
			// A function-local static is configured once, on the first call, and then shared by
			// all reflections.
			static const OutputFormat Panner = [] {
				OutputFormat Made;
				Made.Configure(LayoutStereo, 1);
				return Made;
			}();
			return Panner;
		}

		// One generator serves all reflections, so the directions depend on the seed and on the
		// order in which reflections are built.
		RandomGenerator ReflectionRandom;
		std::atomic<bool> bReflectionRandomSeeded{false};
	} // namespace

	// ---- Settings -----------------------------------------------------------------------------------------------

	void ReverbSettings::Read(const PropertyValue& Map)
	{
		// The flags describe the latest Read alone. The Update methods have to see them before
		// another Read clears them.
		changedFlags = 0;
		float Value = 0.0f;
// Expanded once for each entry of the settings list. A key that ReadFloatMember does not deliver
// leaves its field as it was, and a bit is set only if the converted value differs, so reading the
// same finite values twice triggers no rebuild.
#define AUMBRA_REVERB_READ(Type, Field, KeyName, Conversion, Bit, Default)                      \
	if (ReadFloatMember(Map, Key::KeyName, Value))                                               \
	{                                                                                           \
		const Type Converted = Convert(Value, ReverbConversion::Conversion, static_cast<Type*>(nullptr)); \
		if (Differs(Converted, Field))                                                          \
		{                                                                                       \
			Field = Converted;                                                                  \
			changedFlags |= Bit;                                                                \
		}                                                                                       \
	}
		AUMBRA_REVERB_SETTINGS(AUMBRA_REVERB_READ)
#undef AUMBRA_REVERB_READ
	}

	// Only reports and changes no setting. Its conditions repeat those in
	// EarlyReflections::Rebuild and LateReverb::LineRoomSize, so a limit changed there has to be
	// changed here too.
	std::vector<std::string> DescribeRefusedSettings(const ReverbSettings& Settings)
	{
		std::vector<std::string> Lines;
		char Text[160];
		// The snprintf call is the argument, so Text is already filled when the body runs. The
		// buffer is shared by all messages and must be copied into Lines before the next one is
		// formatted. A negative length, meaning a formatting error, adds nothing.
		const auto Add = [&](int Length) {
			if (Length > 0)
			{
				Lines.emplace_back(Text);
			}
		};
		if (Settings.preDelay > MaxPreDelayMilliseconds)
		{
			Add(std::snprintf(Text, sizeof(Text), "pre-delay %g ms is capped at %g ms", double(Settings.preDelay),
			                  double(MaxPreDelayMilliseconds)));
		}
		// A line count of 0 means that no late reverb is wanted and stays silent, while 1 or 5
		// produces a message.
		const bool bLate = Settings.lineCount >= 2 && Settings.lineCount <= 4;
		if (Settings.lineCount != 0 && !bLate)
		{
			Add(std::snprintf(Text, sizeof(Text), "line count %u is not 2 to 4: no late reverb", Settings.lineCount));
		}
		if ((bLate || Settings.reflectionsEnabled) && Settings.roomSize > MaxRoomSize)
		{
			Add(std::snprintf(Text, sizeof(Text), "room size %g m is clamped to %g m", double(Settings.roomSize),
			                  double(MaxRoomSize)));
		}
		// The negated comparison also catches NaN, which LineRoomSize maps to the minimum size.
		if (bLate && !(Settings.roomSize >= MinLateRoomSize))
		{
			Add(std::snprintf(Text, sizeof(Text), "room size %g m is clamped to %g m for the late reverb",
			                  double(Settings.roomSize), double(MinLateRoomSize)));
		}
		// What follows concerns the early reflections alone.
		if (!Settings.reflectionsEnabled)
		{
			return Lines;
		}
		const auto Count = [&](const char* What, uint32_t Value) {
			if (Value == UnsetCount)
			{
				Add(std::snprintf(Text, sizeof(Text), "%s is not set: none are built", What));
			}
			else if (Value > MaxReflectionCount)
			{
				Add(std::snprintf(Text, sizeof(Text), "%s %u is above %u: no early reflections", What, Value,
				                  MaxReflectionCount));
			}
		};
		Count("reflection count", Settings.reflectionCount);
		Count("diffuse count", Settings.diffuseCount);
		if (Settings.reflectionCount == 0)
		{
			Add(std::snprintf(Text, sizeof(Text), "reflection count 0: no early reflections"));
		}
		if (!(Settings.roomSize > 0.0f))
		{
			Add(std::snprintf(Text, sizeof(Text), "room size %g m is not positive: no early reflections",
			                  double(Settings.roomSize)));
		}
		// An unset count was reported above and counts as zero here, so it does not also raise a
		// spacing message. Direct spacing matters from two reflections on, because the first
		// distance does not use it; diffuse spacing matters from the first.
		const uint32_t Direct = Settings.reflectionCount == UnsetCount ? 0 : Settings.reflectionCount;
		const uint32_t Diffuse = Settings.diffuseCount == UnsetCount ? 0 : Settings.diffuseCount;
		if (Direct >= 2 && !(Settings.reflectionSpacing > 0.0f))
		{
			Add(std::snprintf(Text, sizeof(Text), "reflection spacing %g is not positive: no early reflections",
			                  double(Settings.reflectionSpacing)));
		}
		if (Diffuse >= 1 && !(Settings.diffuseSpacing > 0.0f))
		{
			Add(std::snprintf(Text, sizeof(Text), "diffuse spacing %g is not positive: no early reflections",
			                  double(Settings.diffuseSpacing)));
		}
		return Lines;
	}

	// ---- Reflection directions ----------------------------------------------------------------------------------

	RandomGenerator& GetReflectionRandom() { return ReflectionRandom; }

	// Setting the flag keeps MakeReflections from replacing this seed with a unique one, which
	// makes the directions repeatable.
	void SeedReflectionRandom(uint32_t Seed)
	{
		ReflectionRandom.Seed(Seed);
		bReflectionRandomSeeded.store(true);
	}

	// With the flag cleared, the next MakeReflections call draws a fresh unique seed.
	void ResetReflectionRandom()
	{
		ReflectionRandom = RandomGenerator();
		bReflectionRandomSeeded.store(false);
	}

	float Reflection::Depth() const
	{
		// Beyond 0 to 100 percent the arcs would overlap or turn inside out.
		const float Percent = Owner ? Owner->GetSettings().modulationDepth : 100.0f;
		// The result is a fraction from 0 to 1: 25 percent gives 0.25 and 150 gives 1. NaN fails
		// the comparison and gives 0.
		return Percent >= 0.0f ? std::min(Percent, 100.0f) / 100.0f : 0.0f;
	}

	// Draws four random values per reflection: speed factor, sense of rotation, arc, and position
	// in the arc. Their order is part of what a given seed produces, so an added or moved draw
	// changes the directions that follow.
	void Reflection::InitModulation(uint32_t FramesPerUpdate, uint32_t MixingRate, float RoomSize)
	{
		RandomGenerator& Random = GetReflectionRandom();
		const float R = Random.NextFloat(1.0f, 1.4142135f);
		// The phase turns by Pi in the time sound needs to travel R times the room size. With R =
		// 1, 34.33 m at 343.3 m/s takes 0.1 s, or 4800 frames at 48000 Hz; with 480 frames per
		// update the step is Pi / 10.
		float NewStep = Pi / (((R * RoomSize) / SpeedOfSound()) * float(MixingRate)) * float(FramesPerUpdate);
		// An infinite or NaN step would spread into Phase and the pan matrix for good, so the
		// direction stands still instead.
		if (!std::isfinite(NewStep))
		{
			NewStep = 0.0f;
		}
		// Advance wraps the phase by a single turn, so a step must not exceed one turn.
		if (NewStep > TwoPi)
		{
			NewStep = std::fmod(NewStep, TwoPi);
		}
		BaseStep = NewStep;
		bNegative = Random.NextInRange(0, 1) != 0;
		// Needs BaseStep and bNegative, which were set just above.
		UpdateDepth();
		const float D = Depth();
		const int32_t Arc = Random.NextInRange(0, 1);
		// Phases live in two arcs, each D * Pi wide, centred on Pi / 2 and 3 * Pi / 2. At a depth
		// of 0.5 the first runs from Pi / 4 to 3 * Pi / 4, and adding Pi gives the second.
		const float Value = Random.NextFloat((1.0f - D) * HalfPi, (1.0f + D) * HalfPi);
		Phase = Arc == 0 ? Value : Value + Pi;
	}

	// Scales from BaseStep rather than from the current Step, so repeated depth changes do not
	// accumulate. Arc width and step shrink together: with a BaseStep of Pi / 10 an arc takes
	// about ten updates to cross at any depth above zero.
	void Reflection::UpdateDepth()
	{
		Step = BaseStep * Depth();
		if (bNegative)
		{
			Step = -Step;
		}
	}

	// Moves the phase by one step, keeps it on one of the two arcs, and returns the edges of the
	// arc it ended on. It changes state, so the number of calls sets the speed of the movement.
	void Reflection::Advance(float& FirstBound, float& SecondBound)
	{
		Phase += Step;
		if (Phase > TwoPi)
		{
			Phase -= TwoPi;
		}
		else if (Phase < 0.0f)
		{
			Phase += TwoPi;
		}
		// For D = 0.5 the first arc runs from Low 0.785 to High 2.356, Gap is 1.571, and the
		// second arc runs from BackStart 3.927 to BackEnd 5.498. The rest of the circle, which
		// passes through 0, is the front gap.
		const float D = Depth();
		const float Low = (1.0f - D) * HalfPi;
		const float High = (1.0f + D) * HalfPi;
		const float Gap = Pi - D * Pi;
		const float BackStart = High + Gap;
		const float BackEnd = BackStart + D * Pi;
		// At full depth the arcs meet and there is no gap to jump over.
		if (D < 1.0f)
		{
			// Both tests capture Phase by reference, so calling them again after the shift below
			// checks the new value.
			const auto InFrontGap = [&] { return (Phase >= 0.0f && Phase < Low) || (Phase >= BackEnd && Phase < TwoPi); };
			const auto InMiddleGap = [&] { return Phase >= High && Phase < BackStart; };
			// At D = 0.5 a phase stepping forward to 2.4 is 0.044 past High; adding Gap gives
			// 3.971, which is 0.044 past BackStart.
			if (InFrontGap() || InMiddleGap())
			{
				// A direction run past one arc's end goes on past the next arc's start by the same amount.
				Phase += Gap;
				// Leaving the second arc forward crosses zero: 5.6 + 1.571 = 7.171 wraps to 0.888,
				// just inside the first arc.
				if (Phase > TwoPi)
				{
					Phase -= TwoPi;
				}
			}
			// At depths under 0.5 the gap is wider than an arc, so one shift can overshoot into
			// the other gap. The phase then settles on an arc edge, which keeps it between the
			// bounds returned below.
			if (InMiddleGap())
			{
				Phase = High;
			}
			else if (InFrontGap())
			{
				Phase = BackEnd;
			}
		}
		// The bounds are ordered by rising cosine in both arcs, that is from -x to +x of the
		// direction vector built in Pan. At D = 0.5 both pairs go from -0.707 to 0.707, which is
		// why the first arc is given high edge first.
		if (Phase > Pi)
		{
			FirstBound = BackStart;
			SecondBound = BackEnd;
		}
		else
		{
			FirstBound = High;
			SecondBound = Low;
		}
	}

	// Advances the direction by one step and refreshes PanMatrix. The audio path reads the copy in
	// PanGains, so GatherPanGains has to run afterwards for the change to be heard.
	void Reflection::Pan()
	{
		float First = 0.0f;
		float Second = 0.0f;
		Advance(First, Second);
		float Spread = Owner ? Owner->GetSettings().directionSpread : 75.0f;
		Spread = std::isfinite(Spread) ? Spread : 0.0f;
		// The spread setting is a percentage of a full turn: 75 gives 0.75 * TwoPi, about 4.71
		// radians.
		ReflectionPanner().PanSpread({std::cos(Phase), 0.0f, -std::sin(Phase)}, PanMatrix, Spread / 100.0f * TwoPi,
		                             First, Second);
	}

	// ---- Early reflections --------------------------------------------------------------------------------------

	EarlyReflectionsPtr CreateEarlyReflections(const ReverbSettingsPtr& Settings, const ReflectionFormat& Format)
	{
		return MakeSetUp<EarlyReflections>(Settings, Format);
	}

	Result EarlyReflections::Setup(const ReverbSettingsPtr& NewSettings, const ReflectionFormat& Format)
	{
		Settings = NewSettings;
		MixingRate = Format.MixingRate;
		FramesPerUpdate = Format.FramesPerUpdate;
		if (!Settings)
		{
			Reset();
			return ReverbResult::NoDelayLine;
		}
		return Rebuild();
	}

	// Leaves DirectLine null, the state that the frame and chunk methods test before they touch
	// any tap or gain.
	void EarlyReflections::Reset()
	{
		DirectLine.reset();
		DiffuseLine.reset();
		Direct.clear();
		Diffuse.clear();
		PanGains.clear();
		DirectTaps.clear();
		DiffuseTaps.clear();
		DiffuseSpacings.clear();
		DirectGains.Resize(0);
		WindowedGains.Resize(0);
		DiffuseGains.Resize(0);
	}

	// Gives the path lengths in metres, spaced logarithmically so that they crowd together with
	// distance. For a 10 m room, four reflections and a spacing of 1 they are 2, 17, 25.8 and 32.
	void EarlyReflections::ComputeDirectDistances(uint32_t Count, std::vector<float>& Distances) const
	{
		const float S = ReflectionRoomSize(Settings->roomSize);
		Distances.assign(Count, 0.0f);
		if (Count == 0)
		{
			return;
		}
		Distances[0] = 2.0f * (0.1f * S);
		// With a single reflection both the logarithm and Count - 1 are zero, so K can't be
		// computed and isn't needed.
		if (Count >= 2)
		{
			const float K = S / (std::log(float(Count)) / float(Count - 1));
			for (uint32_t Index = 1; Index < Count; ++Index)
			{
				Distances[Index] = Distances[0] + K * std::log(float(Index + 1)) * Settings->reflectionSpacing;
			}
		}
	}

	// Gives delays in frames. The offsets Count + 1 and Index + 2 keep the logarithms above zero,
	// so one tap works too: a 10 m room with spacing 1 gives 10 m, or 1398 frames at 48000 Hz and
	// 343.3 m/s.
	void EarlyReflections::ComputeDiffuseTaps(uint32_t Count, double MaxTap, std::vector<uint32_t>& Taps) const
	{
		Taps.clear();
		if (Count == 0)
		{
			return;
		}
		const float S = ReflectionRoomSize(Settings->roomSize);
		const float Speed = SpeedOfSound();
		const float Rate = float(MixingRate);
		const float K = S / (std::log(float(Count + 1)) / float(Count));
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			const double Tap = double(K * std::log(float(Index + 2)) * Settings->diffuseSpacing / Speed * Rate);
			// Capping at MaxTap + 1 keeps the conversion to uint32_t in range while still leaving
			// the tap above MaxTap, so Rebuild refuses it. Values below one frame, and NaN, become
			// 1.
			Taps.push_back(Tap >= 1.0 ? uint32_t(std::min(Tap, MaxTap + 1.0)) : 1u);
		}
	}

	// Turns tap positions into steps: 100, 160, 200 become 100, 60, 40. The taps never decrease
	// with a positive spacing, so the unsigned subtraction can't wrap.
	void EarlyReflections::ComputeDiffuseSpacings()
	{
		DiffuseSpacings.assign(DiffuseTaps.size(), 0);
		for (size_t Index = 0; Index < DiffuseTaps.size(); ++Index)
		{
			DiffuseSpacings[Index] = Index == 0 ? DiffuseTaps[0] : DiffuseTaps[Index] - DiffuseTaps[Index - 1];
		}
	}

	// An unchanged tap count resizes the existing line; otherwise a new one replaces it.
	// PreviousTapCount has to be the count the line was made with, so callers store their new taps
	// only after this returns.
	Result EarlyReflections::PlaceTaps(StereoDelayLinePtr& Line, uint32_t PreviousTapCount,
	                                   const std::vector<uint32_t>& Taps, bool& bReplaced)
	{
		bReplaced = false;
		if (Line && PreviousTapCount == Taps.size())
		{
			return Line->Resize(Taps);
		}
		Line = CreateStereoDelayLine(Taps);
		bReplaced = true;
		return Line ? 0 : ReverbResult::NoDelayLine;
	}

	// Checks the settings and computes all taps in local vectors before touching the current
	// state. Each failure path ends in Reset, so the object is either fully built or empty, never
	// half of each.
	Result EarlyReflections::Rebuild()
	{
		const ReverbSettings& Values = *Settings;
		const float S = ReflectionRoomSize(Values.roomSize);
		// An unset count means none; counts above the limit, a room or spacings that are not positive are refused
		// before anything is sized from them.
		const uint32_t DirectCount = Values.reflectionCount == UnsetCount ? 0 : Values.reflectionCount;
		const uint32_t DiffuseCount = Values.diffuseCount == UnsetCount ? 0 : Values.diffuseCount;
		const char* Refusal = nullptr;
		if (DirectCount > MaxReflectionCount || DiffuseCount > MaxReflectionCount)
		{
			Refusal = "a reflection count is above 64";
		}
		else if (DirectCount == 0)
		{
			Refusal = "no direct reflections are set";
		}
		else if (!(S > 0.0f))
		{
			// The negated form also refuses a NaN room size, which std::min passes through.
			Refusal = "the room size is not positive";
		}
		else if ((DirectCount >= 2 && !(Values.reflectionSpacing > 0.0f)) ||
		         (DiffuseCount >= 1 && !(Values.diffuseSpacing > 0.0f)))
		{
			Refusal = "a reflection spacing is not positive";
		}
		const float Speed = SpeedOfSound();
		const float Rate = float(MixingRate);
		const double MaxTap = double(MaxReflectionSeconds) * double(MixingRate);
		std::vector<uint32_t> NewDirectTaps;
		std::vector<uint32_t> NewDiffuseTaps;
		std::vector<float> Distances;
		if (!Refusal)
		{
			ComputeDirectDistances(DirectCount, Distances);
			for (float Distance : Distances)
			{
				const double Tap = double(Distance / Speed * Rate);
				NewDirectTaps.push_back(Tap >= 1.0 ? uint32_t(std::min(Tap, MaxTap + 1.0)) : 1u);
			}
			ComputeDiffuseTaps(DiffuseCount, MaxTap, NewDiffuseTaps);
			// Taps capped at MaxTap + 1 land here, so an overlong line is refused before any delay
			// memory is requested.
			const auto TooLong = [&](const std::vector<uint32_t>& Taps) {
				return !Taps.empty() && double(*std::max_element(Taps.begin(), Taps.end())) > MaxTap;
			};
			if (TooLong(NewDirectTaps) || TooLong(NewDiffuseTaps))
			{
				Refusal = "a reflection line would be longer than 10 s";
			}
		}
		if (Refusal)
		{
			LogEngineError("EarlyReflections::Rebuild", __LINE__, "No early reflections: %s.", Refusal);
			Reset();
			return ReverbResult::NoDelayLine;
		}
		bool bReplaced = false;
		if (PlaceTaps(DirectLine, uint32_t(DirectTaps.size()), NewDirectTaps, bReplaced) != 0)
		{
			Reset();
			return ReverbResult::NoDelayLine;
		}
		DirectTaps = NewDirectTaps;
		if (DiffuseCount > 0)
		{
			if (PlaceTaps(DiffuseLine, uint32_t(DiffuseTaps.size()), NewDiffuseTaps, bReplaced) != 0)
			{
				Reset();
				return ReverbResult::NoDelayLine;
			}
			DiffuseTaps = NewDiffuseTaps;
			// The spacings follow the taps whether the line was resized or replaced.
			ComputeDiffuseSpacings();
		}
		else
		{
			DiffuseLine.reset();
			DiffuseTaps.clear();
			DiffuseSpacings.clear();
		}
		// The order from here matters: the gain buffers need their size, GatherPanGains needs the
		// panned reflections and both lines, and the windowed gains need the direct gains.
		DirectGains.Resize(DirectCount);
		WindowedGains.Resize(DirectCount);
		DiffuseGains.Resize(DiffuseCount);
		MakeReflections(Direct, DirectCount);
		MakeReflections(Diffuse, DiffuseCount);
		GatherPanGains();
		ComputeDiffuseGains();
		// The first gain depends on distance, and the later ones fall as one over distance. For
		// distances of 2 m and 17 m this gives 45 / 52 = 0.865, then 0.865 * 2 / 17 = 0.102.
		// DirectCount is at least 1 here and the distances are positive.
		DirectGains[0] = 45.0f / (Distances[0] + 50.0f);
		for (uint32_t Index = 0; Index + 1 < DirectCount; ++Index)
		{
			DirectGains[Index + 1] = DirectGains[Index] * Distances[Index] / Distances[Index + 1];
		}
		ComputeWindowedGains(Distances);
		return 0;
	}

	void EarlyReflections::MakeReflections(std::vector<std::shared_ptr<Reflection>>& Group, uint32_t Count)
	{
		// The exchange returns the old flag, so seeding happens once until ResetReflectionRandom
		// clears it, and not at all after an explicit seed.
		if (!bReflectionRandomSeeded.exchange(true))
		{
			ReflectionRandom.Seed(UniqueSeed());
		}
		// The group is made anew, so each rebuild draws new directions even when the count stays
		// the same.
		Group.clear();
		const float S = ReflectionRoomSize(Settings->roomSize);
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			auto Made = std::make_shared<Reflection>(this);
			Made->InitModulation(FramesPerUpdate, MixingRate, S);
			Group.push_back(Made);
			// Fills the pan matrix, which GatherPanGains copies right after both groups are built.
			Made->Pan();
		}
	}

	void EarlyReflections::ComputeWindowedGains(const std::vector<float>& Distances)
	{
		const float Window = Settings->reflectionWindow;
		const float Speed = SpeedOfSound();
		for (uint32_t Index = 0; Index < WindowedGains.GetCount(); ++Index)
		{
			const float Time = Distances[Index] / Speed;
			// A quarter cosine fades from full gain at time 0 to zero at the window's end: with a
			// window of 0.1 s, a reflection at 0.05 s keeps 0.707 of its gain. Later ones are
			// silent. A window of zero or less fails the comparison, so there is no division by
			// it.
			WindowedGains[Index] = Window > Time ? std::cos(Time * HalfPi / Window) * DirectGains[Index] : 0.0f;
		}
	}

	// Builds a falling gain for each diffuse tap. The product terms cancel over all taps, so apart
	// from rounding the last gain equals Base, which is below 1. That matters because WriteFrame
	// and WriteChunk use the last gain as the diffuse line's feedback.
	void EarlyReflections::ComputeDiffuseGains()
	{
		const uint32_t Count = DiffuseGains.GetCount();
		if (Count == 0)
		{
			return;
		}
		const float LineLength = DiffuseLine ? float(DiffuseLine->GetLength()) : 0.0f;
		const float Spacings = LineLength / float(Count);
		// X is the window measured in average tap spacings. A line length of 4800 frames with 4
		// taps averages 1200; a 0.1 s window at 48000 Hz gives X = 4 and Base = 0.5 * 10^-0.75,
		// about 0.089. An X of zero or less silences the diffuse taps.
		const float X = Spacings > 0.0f ? Settings->reflectionWindow / Spacings * float(MixingRate) : 0.0f;
		const float Base = X > 0.0f ? std::sqrt(1.0f / float(Count)) * std::pow(10.0f, -3.0f / X) : 0.0f;
		float Running = 1.0f;
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			// In double: the products of up to 63 ratios leave float's range.
			double Product = 1.0;
			// Taps that fall on the same frame have a spacing of 0. Counting it as 1 avoids a
			// division by zero and a product of zero.
			const double Own = std::max<double>(DiffuseSpacings[Index], 1.0);
			for (uint32_t Other = 0; Other < Count; ++Other)
			{
				if (Other != Index)
				{
					Product *= std::max<double>(DiffuseSpacings[Other], 1.0) / Own;
				}
			}
			// Evenly spaced taps have a Product of 1, so each gain is the previous one times the
			// Count-th root of Base: for Base 0.089 and four taps, about 0.546, 0.298, 0.163 and
			// 0.089.
			Running = float(double(Running) * std::pow(double(Base) * Product, 1.0 / double(Count)));
			DiffuseGains[Index] = Running;
		}
	}

	// Flattens the pan matrices, direct group first, into four gains per reflection in the order
	// the read methods index them. It also sizes the scratch buffers, so it has to run after any
	// change to the lines or groups.
	void EarlyReflections::GatherPanGains()
	{
		const size_t Count = Direct.size() + Diffuse.size();
		PanGains.resize(Count * 4);
		TapLeft.resize(Count);
		TapRight.resize(Count);
		const size_t Taps = (DirectLine ? DirectLine->GetTapCount() : 0) + (DiffuseLine ? DiffuseLine->GetTapCount() : 0);
		// WriteChunk addresses the diffuse line's last tap by tap count, so the storage covers
		// whichever is larger, taps or reflections.
		ChunkTapLeft.resize(std::max(Taps, Count) * ReverbChunkFrames);
		ChunkTapRight.resize(std::max(Taps, Count) * ReverbChunkFrames);
		ChunkLeft.resize(Count * ReverbChunkFrames);
		ChunkRight.resize(Count * ReverbChunkFrames);
		size_t At = 0;
		for (const auto* Group : {&Direct, &Diffuse})
		{
			for (const auto& Each : *Group)
			{
				const ChannelMixMatrix2x2& M = Each->GetPanMatrix();
				PanGains[At++] = M.Get(0, 0);
				PanGains[At++] = M.Get(0, 1);
				PanGains[At++] = M.Get(1, 0);
				PanGains[At++] = M.Get(1, 1);
			}
		}
	}

	// Writes one panned pair per reflection, direct ones first and then diffuse, so both buffers
	// need room for the two groups together. Without a direct line they are left untouched.
	void EarlyReflections::ReadFrame(FloatBuffer& Left, FloatBuffer& Right) const
	{
		if (!DirectLine)
		{
			return;
		}
		const float Level = Settings->reflectionsGain;
		const uint32_t DirectCount = uint32_t(Direct.size());
		const uint32_t Count = DirectCount + uint32_t(Diffuse.size());
		float* L = TapLeft.data();
		float* R = TapRight.data();
		DirectLine->ReadTaps(L, R);
		if (DiffuseLine)
		{
			DiffuseLine->ReadTaps(L + DirectCount, R + DirectCount);
		}
		const float* Gains = PanGains.data();
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			const float G = (Index < DirectCount ? WindowedGains[Index] : DiffuseGains[Index - DirectCount]) * Level;
			const float* M = Gains + 4 * Index;
			Left[Index] = G * (M[0] * L[Index] + M[1] * R[Index]);
			Right[Index] = G * (M[2] * L[Index] + M[3] * R[Index]);
		}
	}

	// The diffuse line is fed with the windowed sum of the direct taps plus its own delayed output
	// times the last diffuse gain. Panning and the reflections level play no part in this feed.
	void EarlyReflections::WriteFrame(float Left, float Right)
	{
		if (!DirectLine)
		{
			return;
		}
		if (DiffuseLine)
		{
			float L2 = 0.0f;
			float R2 = 0.0f;
			DiffuseLine->Read(L2, R2);
			const float H = DiffuseGains[DiffuseGains.GetCount() - 1];
			float SumLeft = 0.0f;
			float SumRight = 0.0f;
			// The direct taps are read before the new frame is written at the end; writing first
			// would shift each tap by a frame. This overwrites the scratch that ReadFrame uses.
			DirectLine->ReadTaps(TapLeft.data(), TapRight.data());
			for (uint32_t Index = 0; Index < WindowedGains.GetCount(); ++Index)
			{
				SumLeft += WindowedGains[Index] * TapLeft[Index];
				SumRight += WindowedGains[Index] * TapRight[Index];
			}
			DiffuseLine->Write(SumLeft + H * L2, SumRight + H * R2);
		}
		DirectLine->Write(Left, Right);
	}

	// A chunk may not outlast the shortest delay, because ReadChunk reads the whole chunk before
	// WriteChunk stores any of it. With a delay of 20 frames, frame 20 of a longer chunk would
	// need frame 0 of the same chunk.
	uint32_t EarlyReflections::GetChunkLimit() const
	{
		uint32_t Limit = ReverbChunkFrames;
		for (const StereoDelayLine* Line : {DirectLine.get(), DiffuseLine.get()})
		{
			if (Line)
			{
				Limit = std::min(Limit, Line->GetShortestDelay());
			}
		}
		return std::max(Limit, 1u);
	}

	// Returns pointers into this object's own buffers, with one run of ReverbChunkFrames samples
	// per reflection. The next ReadChunk overwrites them and GatherPanGains may move them. Count
	// must not exceed GetChunkLimit.
	void EarlyReflections::ReadChunk(uint32_t Count, const float*& Left, const float*& Right)
	{
		Left = ChunkLeft.data();
		Right = ChunkRight.data();
		if (!DirectLine)
		{
			return;
		}
		constexpr uint32_t Stride = ReverbChunkFrames;
		const float Level = Settings->reflectionsGain;
		const uint32_t DirectCount = uint32_t(Direct.size());
		const uint32_t Outputs = DirectCount + uint32_t(Diffuse.size());
		float* TL = ChunkTapLeft.data();
		float* TR = ChunkTapRight.data();
		for (uint32_t Tap = 0; Tap < DirectLine->GetTapCount(); ++Tap)
		{
			DirectLine->ReadTapSpan(Tap, Count, TL + Tap * Stride, TR + Tap * Stride);
		}
		if (DiffuseLine)
		{
			for (uint32_t Tap = 0; Tap < DiffuseLine->GetTapCount(); ++Tap)
			{
				const uint32_t At = (DirectCount + Tap) * Stride;
				DiffuseLine->ReadTapSpan(Tap, Count, TL + At, TR + At);
			}
		}
		for (uint32_t Index = 0; Index < Outputs; ++Index)
		{
			const float G = (Index < DirectCount ? WindowedGains[Index] : DiffuseGains[Index - DirectCount]) * Level;
			const float* M = PanGains.data() + 4 * Index;
			const float* L = TL + Index * Stride;
			const float* R = TR + Index * Stride;
			float* OutLeft = ChunkLeft.data() + Index * Stride;
			float* OutRight = ChunkRight.data() + Index * Stride;
			for (uint32_t Frame = 0; Frame < Count; ++Frame)
			{
				OutLeft[Frame] = G * (M[0] * L[Frame] + M[1] * R[Frame]);
				OutRight[Frame] = G * (M[2] * L[Frame] + M[3] * R[Frame]);
			}
		}
	}

	// Has to follow ReadChunk with the same Count, since it reuses the unpanned taps left in
	// ChunkTapLeft and ChunkTapRight instead of reading the lines again.
	void EarlyReflections::WriteChunk(uint32_t Count, const float* Left, const float* Right)
	{
		if (!DirectLine)
		{
			return;
		}
		constexpr uint32_t Stride = ReverbChunkFrames;
		if (DiffuseLine)
		{
			// The diffuse line's full tap is its last; its pair was read into the chunk by ReadChunk.
			const uint32_t Full = (uint32_t(Direct.size()) + DiffuseLine->GetTapCount() - 1) * Stride;
			const float* L2 = ChunkTapLeft.data() + Full;
			const float* R2 = ChunkTapRight.data() + Full;
			const float H = DiffuseGains[DiffuseGains.GetCount() - 1];
			float SumLeft[Stride] = {};
			float SumRight[Stride] = {};
			for (uint32_t Index = 0; Index < WindowedGains.GetCount(); ++Index)
			{
				const float W = WindowedGains[Index];
				const float* L = ChunkTapLeft.data() + Index * Stride;
				const float* R = ChunkTapRight.data() + Index * Stride;
				for (uint32_t Frame = 0; Frame < Count; ++Frame)
				{
					SumLeft[Frame] += W * L[Frame];
					SumRight[Frame] += W * R[Frame];
				}
			}
			for (uint32_t Frame = 0; Frame < Count; ++Frame)
			{
				SumLeft[Frame] = SumLeft[Frame] + H * L2[Frame];
				SumRight[Frame] = SumRight[Frame] + H * R2[Frame];
			}
			DiffuseLine->WriteSpan(SumLeft, SumRight, Count);
		}
		DirectLine->WriteSpan(Left, Right, Count);
	}

	// The modulation step was computed for one call per FramesPerUpdate frames; another call rate
	// changes the speed of the movement.
	void EarlyReflections::UpdateDirections()
	{
		for (const auto& Each : Direct)
		{
			Each->Pan();
		}
		for (const auto& Each : Diffuse)
		{
			Each->Pan();
		}
		GatherPanGains();
	}

	// The level and the direction spread have no branch here because the read methods and Pan take
	// them from the settings each time.
	void EarlyReflections::Update()
	{
		const uint32_t Flags = Settings->changedFlags;
		if (Flags & (ReverbBit::roomSize | ReverbBit::diffuseSpacing | ReverbBit::diffuseCount |
		             ReverbBit::reflectionSpacing | ReverbBit::reflectionCount))
		{
			Rebuild();
		}
		// A refused rebuild leaves no direct line and nothing to window. The distances are not
		// stored, so they are computed again from the settings.
		if ((Flags & ReverbBit::reflectionWindow) && DirectLine)
		{
			ComputeDiffuseGains();
			std::vector<float> Distances;
			ComputeDirectDistances(uint32_t(DirectTaps.size()), Distances);
			ComputeWindowedGains(Distances);
		}
		// Only the step changes here; the new arc bounds take effect at the next UpdateDirections.
		if (Flags & ReverbBit::modulationDepth)
		{
			for (const auto& Each : Direct)
			{
				Each->UpdateDepth();
			}
			for (const auto& Each : Diffuse)
			{
				Each->UpdateDepth();
			}
		}
	}

	// ---- Late network -------------------------------------------------------------------------------------------

	ReverbLinePtr CreateReverbLine(const ReverbSettingsPtr& Settings, const ReverbLineFormat& Format)
	{
		return MakeSetUp<ReverbLine>(Settings, Format);
	}

	Result ReverbLine::Setup(const ReverbSettingsPtr& NewSettings, const ReverbLineFormat& Format)
	{
		Settings = NewSettings;
		MixingRate = Format.MixingRate;
		if (!Settings || !Format.Primes)
		{
			return ReverbResult::NoFreePrime;
		}
		return SetLength(Format.Primes, Format.LengthSeconds);
	}

	// Splits the line's time into about seven eighths plain delay and the rest all-pass, both
	// chosen from the shared prime set. For 0.1 s at 48000 Hz the first target is 4200 frames,
	// which leaves about 600.
	Result ReverbLine::ChooseLengths(PrimeLengthSet& Primes, float Seconds, uint32_t& DelayLength,
	                                 uint32_t& AllPassLength)
	{
		const float Rate = float(MixingRate);
		uint32_t FirstPrime = 0;
		uint32_t FirstLength = 0;
		if (const Result Code = Primes.ChooseLength(FirstPrime, FirstLength, Seconds * 7.0f * 0.125f * Rate); Code != 0)
		{
			return Code;
		}
		// Asks for the remaining time first, then for one frame more on each try until the set
		// accepts a length or the whole line time is reached.
		for (float Rest = Seconds - float(FirstLength) / Rate; Rest < Seconds; Rest += 1.0f / Rate)
		{
			uint32_t Prime = 0;
			uint32_t Length = 0;
			if (Primes.ChooseLength(Prime, Length, Rest * Rate) == 0)
			{
				// One frame is taken off here and added back in LoopLength, so the loop totals
				// FirstLength + Length.
				DelayLength = FirstLength - 1;
				AllPassLength = Length;
				return 0;
			}
		}
		// Gives the first prime back, so a failed attempt does not block it for other lines.
		Primes.Release(FirstPrime);
		return ReverbResult::NoFreePrime;
	}

	Result ReverbLine::SetLength(const PrimeLengthSetPtr& Primes, float Seconds)
	{
		if (!Primes || !Settings)
		{
			return ReverbResult::NoFreePrime;
		}
		uint32_t DelayLength = 0;
		uint32_t AllPassLength = 0;
		if (const Result Code = ChooseLengths(*Primes, Seconds, DelayLength, AllPassLength); Code != 0)
		{
			return Code;
		}
		if (Delay)
		{
			Delay->Resize({DelayLength});
		}
		else if (!(Delay = CreateMonoDelayLine({DelayLength})))
		{
			return ReverbResult::NoDelayLine;
		}
		if (Diffuser)
		{
			Diffuser->Configure(AllPassLength, AllPassGain);
		}
		else if (!(Diffuser = CreateAllPassDelay({AllPassLength, AllPassGain})))
		{
			return OutOfMemory;
		}
		// Created once and kept through later length changes; its cutoff is passed as a fraction
		// of the mixing rate.
		if (!Damping)
		{
			Damping = std::make_unique<OnePoleLowPass>();
			Damping->SetCutoff(Settings->dampingCutoff / float(MixingRate));
		}
		// The extra frame matches ProcessChunk, which feeds back each line's output one frame
		// after it was read. ComputeDecayGain needs the new length, so it comes after this.
		LoopLength = DelayLength + AllPassLength + 1;
		ComputeDecayGain();
		return 0;
	}

	// Chooses the gain per pass that brings the tail down by 60 dB over the decay time. With 2 s,
	// a loop of 4800 frames and 48000 Hz there are 20 passes, so the gain is 10^(-3/20), about
	// 0.708.
	void ReverbLine::ComputeDecayGain()
	{
		const float Decay = Settings->decayTime;
		// A decay time that is not positive would give a gain of 1 or more, and a tail that grows without end.
		DecayGain = Decay > 0.0f && LoopLength > 0
		                ? std::pow(10.0f, -3.0f / ((Decay / float(LoopLength)) * float(MixingRate)))
		                : 0.0f;
		// Catches NaN and a decay so long that the gain rounds to 1: an infinite decay time ends
		// up with a gain of 0.
		if (!(DecayGain < 1.0f))
		{
			DecayGain = 0.0f;
		}
	}

	void ReverbLine::Update(uint32_t ChangedFlags)
	{
		if (ChangedFlags & ReverbBit::decayTime)
		{
			if (Diffuser)
			{
				Diffuser->SetGain(AllPassGain);
			}
			ComputeDecayGain();
		}
		if ((ChangedFlags & ReverbBit::dampingCutoff) && Damping)
		{
			Damping->SetCutoff(Settings->dampingCutoff / float(MixingRate));
		}
	}

	LateReverbPtr CreateLateReverb(const ReverbSettingsPtr& Settings, uint32_t MixingRate)
	{
		return MakeSetUp<LateReverb>(Settings, MixingRate);
	}

	// A NaN or undersized room gives the minimum, so the line lengths are always computed from a
	// value in range.
	float LateReverb::LineRoomSize(float RoomSize)
	{
		return RoomSize >= MinLateRoomSize ? std::min(RoomSize, MaxRoomSize) : MinLateRoomSize;
	}

	// The line count is captured here, and Update does not read it again. The matrix comes before
	// the lines because it fails for counts outside 2 to 4, and BuildLines divides by LineCount -
	// 1.
	Result LateReverb::Setup(const ReverbSettingsPtr& NewSettings, uint32_t Rate)
	{
		if (!NewSettings)
		{
			return ReverbResult::NoReverbPart;
		}
		Settings = NewSettings;
		LineCount = Settings->lineCount;
		OutputGain = Settings->lateGain;
		MixingRate = Rate;
		Primes = std::make_shared<PrimeLengthSet>(0.05f);
		if (const Result Code = BuildMixingMatrix(); Code != 0)
		{
			return Code;
		}
		if (const Result Code = BuildLines(Rate); Code != 0)
		{
			return Code;
		}
		for (FloatBuffer* Each : {&ScaledInputs, &LineInputs, &LineOutputs, &Outputs, &MixedFeedback, &InputGains})
		{
			Each->Resize(LineCount);
			if (Each->GetCount() != LineCount)
			{
				return OutOfMemory;
			}
			std::fill(Each->GetData(), Each->GetData() + LineCount, 0.0f);
		}
		for (uint32_t Index = 0; Index < LineCount; ++Index)
		{
			// The squares of the gains sum to 1, so the input's total power does not depend on the
			// line count: four lines get 0.5 each.
			InputGains[Index] = std::sqrt(1.0f / float(LineCount));
		}
		return 0;
	}

	Result LateReverb::BuildMixingMatrix()
	{
		if (LineCount >= 2 && LineCount <= 4)
		{
			// The last argument is an index from 0 to 2 for two to four lines.
			Matrix = CreateMixingMatrix(Settings, LineCount - 2);
		}
		return Matrix ? 0 : ReverbResult::NoReverbPart;
	}

	// Spreads the line times geometrically between a shortest and a longest path derived from the
	// room size. Clearing the prime set first lets all lines choose again.
	Result LateReverb::BuildLines(uint32_t Rate)
	{
		Primes->Clear();
		const float Speed = SpeedOfSound();
		const float S = LineRoomSize(Settings->roomSize);
		// For S = 20 the shortest path is 23.33 m, the ratio 2.593 and the longest 60.5 m, or
		// about 0.068 s to 0.176 s at 343.3 m/s.
		const float Shortest = 0.5208333f * S + 12.916667f;
		const float Ratio = (-0.02f * Shortest + 2.3f) * 1.4142135f;
		const float Longest = Shortest * Ratio;
		const float T0 = Shortest / Speed;
		const float T1 = Longest / Speed;
		const float Q = T1 / T0;
		// Taken before the loop, because the first push_back would make the list look as if it
		// already existed.
		const bool bExisting = !Lines.empty();
		for (uint32_t Index = 0; Index < LineCount; ++Index)
		{
			// The first line gets T0, the last T1, and neighbours share a constant ratio; with
			// three lines the middle one is the geometric mean.
			const float Seconds = T0 * std::pow(Q, float(Index) / float(LineCount - 1));
			if (bExisting)
			{
				// Resized in place, so that the lines keep sounding through a change of room size.
				Lines[Index]->SetLength(Primes, Seconds);
				continue;
			}
			ReverbLinePtr Made = CreateReverbLine(Settings, {Rate, Seconds, Primes});
			if (!Made)
			{
				return OutOfMemory;
			}
			Lines.push_back(std::move(Made));
		}
		return 0;
	}

	void LateReverb::Update(uint32_t ChangedFlags)
	{
		if (ChangedFlags & ReverbBit::lateGain)
		{
			OutputGain = Settings->lateGain;
		}
		if ((ChangedFlags & ReverbBit::mixAmount) && Matrix)
		{
			BuildMixingMatrix();
		}
		if (ChangedFlags & ReverbBit::roomSize)
		{
			BuildLines(MixingRate);
		}
		for (const ReverbLinePtr& Line : Lines)
		{
			Line->Update(ChangedFlags);
		}
	}

	// ProcessChunk reads a whole chunk from each line before writing it back, so a chunk may not
	// be longer than the shortest delay.
	uint32_t LateReverb::GetChunkLimit() const
	{
		uint32_t Limit = ReverbChunkFrames;
		for (uint32_t Index = 0; Index < LineCount; ++Index)
		{
			Limit = std::min(Limit, Lines[Index]->GetDelayLength());
		}
		return std::max(Limit, 1u);
	}

	// Inputs and Outputs hold one run of ReverbChunkFrames samples per line, and Count must stay
	// within GetChunkLimit. All lines are read and damped first, then mixed, then written, because
	// each line's input depends on the outputs of the others.
	void LateReverb::ProcessChunk(uint32_t Count, const float* Inputs, float* Outputs)
	{
		constexpr uint32_t Stride = ReverbChunkFrames;
		const uint32_t N = std::min(LineCount, MaxLines);
		// Held[i][f + 1]: line i's output after frame f; Held[i][0] the one before the chunk.
		float Held[MaxLines][Stride + 1];
		float M[MaxLines * MaxLines];
		for (uint32_t Row = 0; Row < N; ++Row)
		{
			for (uint32_t Col = 0; Col < N; ++Col)
			{
				M[Row * N + Col] = Matrix->Get(Row, Col);
			}
		}
		OnePoleLowPass* Dampings[MaxLines] = {};
		float* Damped[MaxLines] = {};
		for (uint32_t Index = 0; Index < N; ++Index)
		{
			Held[Index][0] = Lines[Index]->Read();
			Lines[Index]->ReadDelayed(Held[Index] + 1, Count);
			Dampings[Index] = Lines[Index]->GetDamping();
			// Points past the held sample, so damping works in place on this chunk's new samples
			// and leaves the earlier one alone.
			Damped[Index] = Held[Index] + 1;
		}
		OnePoleLowPass::ProcessLines(Dampings, Damped, N, Count);
		for (uint32_t Index = 0; Index < N; ++Index)
		{
			Lines[Index]->FinishChunk(Held[Index] + 1, Count);
		}
		float LineIn[MaxLines][Stride];
		for (uint32_t Index = 0; Index < N; ++Index)
		{
			const float Gain = InputGains[Index];
			const float* In = Inputs + Index * Stride;
			float* Out = Outputs + Index * Stride;
			const float* Row = M + Index * N;
			// Column by column over the frames: each frame's sum keeps its order, and the frames vectorise.
			float Mixed[Stride] = {};
			for (uint32_t Col = 0; Col < N; ++Col)
			{
				const float Weight = Row[Col];
				// Starts at the held sample, so frame f mixes the outputs from frame f - 1. The
				// output below uses the same one-frame offset.
				const float* From = Held[Col];
				for (uint32_t Frame = 0; Frame < Count; ++Frame)
				{
					Mixed[Frame] += Weight * From[Frame];
				}
			}
			for (uint32_t Frame = 0; Frame < Count; ++Frame)
			{
				LineIn[Index][Frame] = Mixed[Frame] + In[Frame] * Gain;
				Out[Frame] = Held[Index][Frame] * OutputGain;
			}
		}
		for (uint32_t Index = 0; Index < N; ++Index)
		{
			Lines[Index]->WriteChunk(LineIn[Index], Count);
		}
	}

	bool LateReverb::IsRinging() const
	{
		return std::any_of(Lines.begin(), Lines.end(), [](const ReverbLinePtr& Line) { return Line->IsRinging(); });
	}
} // namespace aumbra
