// Property evaluation: the rules' own examples, then random properties, times and factors against an independent
// Python model (property_model.py), which covers the random-key chain, looping and empty curves.

#include "EngineTestSupport.h"
#include "Widget/UIParticleAssetFile.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace
{
	using EType = EUIParticlePropertyType;

	// Reads properties as a number, a vector and a colour and compares the results with worked
	// values, then with those of a Python script. The getters take the life percent, the
	// particle's time and the emitter's time, followed by the random factors; a curve's type picks
	// which of the times it uses. For the script, FCaseMaker makes the properties, CaseJson
	// evaluates them and records inputs and results, and the script's report must show no
	// difference. The draws come from one generator with a fixed seed, so a failing case can be
	// repeated.
	FUIParticleProperty OfType(EType Type)
	{
		FUIParticleProperty Property;
		Property.Type = Type;
		return Property;
	}

	FRichCurve Keys(std::initializer_list<std::pair<float, float>> Points)
	{
		FRichCurve Curve;
		for (const auto& [Time, Value] : Points)
		{
			Curve.AddKey(Time, Value);
		}
		return Curve;
	}
} // namespace

TEST(UIParticleProperty, RangesLerpByTheirFactor)
{
	const FUIParticleProperty Range = UIParticleDefaults::FloatRange(20.0f, 50.0f);
	EXPECT_EQ(Range.GetFloat(0.3f, 1, 2, 0.5f), 35.0f);
	EXPECT_EQ(Range.GetFloat(0.3f, 1, 2, 0.0f), 20.0f);
	EXPECT_EQ(Range.GetFloat(0.3f, 1, 2, 1.0f), 50.0f);
	const FUIParticleProperty Float = UIParticleDefaults::Float(7.0f);
	for (const float Factor : {0.0f, 0.4f, 1.0f})
	{
		EXPECT_EQ(Float.GetFloat(Factor, 3.0f, 9.0f, Factor), 7.0f);
		// The two factors differ, for example 0.4 and 0.6, so equal components show that both used
		// the same one.
		const FVector2D Vector = Range.GetVector2D(0, 0, 0, Factor, 1.0f - Factor);
		EXPECT_EQ(Vector.X, Vector.Y) << "a number read as a vector has equal components";
	}
	FUIParticleProperty Box = OfType(EType::Vector2DRange);
	Box.Vector2DRangeValue = {FVector2D(0, 10), FVector2D(4, 30), false};
	// X is 0 + 4 * 0.25 = 1 and Y is 10 + 20 * 0.5 = 20. Read as a colour, they become red and
	// green, and the other channels are 0. Once the key ties Y to X's factor, Y is 10 + 20 * 0.25
	// = 15.
	EXPECT_EQ(Box.GetVector2D(0, 0, 0, 0.25f, 0.5f), FVector2D(1, 20));
	EXPECT_EQ(Box.GetLinearColor(0, 0, 0, 0.25f, 0.5f, 0.7f, 0.9f), FLinearColor(1, 20, 0, 0));
	Box.Vector2DRangeValue.RandomKey_X_Y = true;
	EXPECT_EQ(Box.GetVector2D(0, 0, 0, 0.25f, 0.5f), FVector2D(1, 15)) << "on the diagonal";
}

TEST(UIParticleProperty, CurvesPickTheirTimeAndWrapWhenLooping)
{
	FUIParticleProperty Curve = OfType(EType::FloatCurve);
	// The curve rises by 4 per second, and when it loops its period is the time of the last key,
	// 2. So 2.5 is read at 0.5 and gives 2, and the emitter's 5.0 is read at 1 and gives 4.
	Curve.FloatCurveValue.CurveData = Keys({{0, 0}, {2, 8}});
	Curve.FloatCurveValue.CurveType = ECurveType::ParticleLifeTime;
	EXPECT_EQ(Curve.GetFloat(0, 2.5f, 0, 0), 8.0f) << "past the last key the curve holds it";
	Curve.FloatCurveValue.Loop = true;
	EXPECT_EQ(Curve.GetFloat(0, 0.5f, 0, 0), 2.0f);
	EXPECT_EQ(Curve.GetFloat(0, 2.5f, 0, 0), 2.0f);
	Curve.FloatCurveValue.CurveType = ECurveType::EmitLifeTime;
	EXPECT_EQ(Curve.GetFloat(0, 0, 5.0f, 0), 4.0f);
	Curve.FloatCurveValue.CurveType = ECurveType::ParticleLifePercent;
	EXPECT_EQ(Curve.GetFloat(1.5f, 0, 0, 0), 6.0f) << "the life percent never wraps";

	// A looping curve whose last key is at time 0, or without keys, is read at time 0.
	Curve.FloatCurveValue.CurveType = ECurveType::ParticleLifeTime;
	Curve.FloatCurveValue.CurveData = Keys({{-1, 3}, {0, 5}});
	EXPECT_EQ(Curve.GetFloat(0, 7.0f, 0, 0), 5.0f);
	Curve.FloatCurveValue.CurveData = FRichCurve();
	EXPECT_EQ(Curve.GetFloat(0, 7.0f, 0, 0), 0.0f) << "an empty curve gives 0";
	Curve.FloatCurveValue.CurveData.DefaultValue = 4.0f;
	EXPECT_EQ(Curve.GetFloat(0, 7.0f, 0, 0), 4.0f);

	FUIParticleProperty Color = OfType(EType::LinearColorCurve);
	Color.LinearColorCurveValue.ColorCurves = {};
	EXPECT_EQ(Color.GetLinearColor(0.5f, 1, 1, 0, 0, 0, 0), FLinearColor(1, 1, 1, 1)) << "empty colour curves";
	// The colour period is the latest last key of the four curves.
	Color.LinearColorCurveValue.ColorCurves[1] = Keys({{0, 0}, {4, 8}});
	Color.LinearColorCurveValue.ColorCurves[3] = Keys({{0, 0}, {2, 2}});
	Color.LinearColorCurveValue.CurveType = ECurveType::ParticleLifeTime;
	Color.LinearColorCurveValue.Loop = true;
	EXPECT_EQ(Color.GetLinearColor(0, 5.0f, 0, 0, 0, 0, 0), FLinearColor(1, 2, 1, 1));
}

TEST(UIParticleProperty, ColorFactorsFollowTheRandomKeysInOrder)
{
	FUIParticleProperty Color = OfType(EType::LinearColorCurveRange);
	FRange_LinearColorCurve& Range = Color.LinearColorCurveRangeValue;
	for (FRichCurve& Curve : Range.Min.ColorCurves)
	{
		Curve = Keys({{0, 0}});
	}
	for (FRichCurve& Curve : Range.Max.ColorCurves)
	{
		Curve = Keys({{0, 1}});
	}
	// With 0..1 ranges each channel shows the factor it used; r1..r4 are 0.1, 0.2, 0.3, 0.4.
	struct FCase
	{
		const char* Keys;
		FLinearColor Expected;
	};
	// Green takes red's factor with R_G. Blue takes green's with G_B, else red's with R_B; alpha
	// takes blue's with B_A, else green's with G_A, else red's with R_A. Each copies the factor
	// already settled, so B_A G_B R_G passes 0.1 down the whole chain, while G_B R_B stops at
	// green's 0.2.
	const FCase Cases[] = {
	    {"", {0.1f, 0.2f, 0.3f, 0.4f}},
	    {"R_G", {0.1f, 0.1f, 0.3f, 0.4f}},
	    {"G_B R_B", {0.1f, 0.2f, 0.2f, 0.4f}},
	    {"G_B R_B R_G", {0.1f, 0.1f, 0.1f, 0.4f}},
	    {"R_B", {0.1f, 0.2f, 0.1f, 0.4f}},
	    {"B_A G_A R_A", {0.1f, 0.2f, 0.3f, 0.3f}},
	    {"G_A R_A", {0.1f, 0.2f, 0.3f, 0.2f}},
	    {"R_A", {0.1f, 0.2f, 0.3f, 0.1f}},
	    {"B_A G_B R_G", {0.1f, 0.1f, 0.1f, 0.1f}},
	};
	for (const FCase& Case : Cases)
	{
		// The order of the names in the string has no effect. All six keys are written for each
		// case, so none carries over from the one before.
		const std::string Set = Case.Keys;
		Range.RandomKey_R_G = Set.find("R_G") != std::string::npos;
		Range.RandomKey_R_B = Set.find("R_B") != std::string::npos;
		Range.RandomKey_R_A = Set.find("R_A") != std::string::npos;
		Range.RandomKey_G_B = Set.find("G_B") != std::string::npos;
		Range.RandomKey_G_A = Set.find("G_A") != std::string::npos;
		Range.RandomKey_B_A = Set.find("B_A") != std::string::npos;
		EXPECT_EQ(Color.GetLinearColor(0, 0, 0, 0.1f, 0.2f, 0.3f, 0.4f), Case.Expected) << Case.Keys;
	}
	Range.RandomKey_R_G = true;
	EXPECT_EQ(Color.GetVector2D(0, 0, 0, 0.1f, 0.2f), FVector2D(0.1f, 0.1f));
}

namespace
{
	struct FCaseMaker
	{
		// The order of the draws is part of the test data: a draw added or moved changes the cases
		// after it.
		std::mt19937 Random{20261219u};

		float Uniform(float Low, float High) { return std::uniform_real_distribution<float>(Low, High)(Random); }
		bool Coin() { return (Random() & 1u) != 0; }
		int32 Pick(int32 Count) { return static_cast<int32>(Random() % static_cast<uint32>(Count)); }
		// Factors, now and then exactly at an end.
		float Factor()
		{
			// About a quarter of the factors are exactly 0 or 1, ends that an even draw would
			// hardly ever hit.
			const int32 Kind = Pick(8);
			return Kind == 0 ? 0.0f : (Kind == 1 ? 1.0f : Uniform(0.0f, 1.0f));
		}

		FRichCurve Curve()
		{
			FRichCurve Made;
			// Zero to four keys, so about one curve in five is empty; about half of those get a
			// default value of their own.
			const int32 Count = Pick(5);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				// Whole and half times now and then, so that keys share times and times land on keys.
				const float Time = Pick(3) == 0 ? static_cast<float>(Pick(7)) * 0.5f : Uniform(-0.5f, 3.0f);
				Made.AddKey(Time, Uniform(-50.0f, 50.0f), Coin() ? RCIM_Linear : RCIM_Constant);
			}
			if (Count == 0 && Coin())
			{
				Made.DefaultValue = Uniform(-5.0f, 5.0f);
			}
			return Made;
		}
		// The cast relies on the curve types being numbered from 0 to 2, as Property relies on 0
		// to 7 for its types.
		ECurveType CurveType() { return static_cast<ECurveType>(Pick(3)); }
		FUIParticleFloatCurve FloatCurve()
		{
			FUIParticleFloatCurve Made;
			Made.CurveData = Curve();
			Made.CurveType = CurveType();
			Made.Loop = Coin();
			return Made;
		}
		FUIParticleLinearColorCurve ColorCurve()
		{
			FUIParticleLinearColorCurve Made;
			for (FRichCurve& Channel : Made.ColorCurves)
			{
				Channel = Curve();
			}
			Made.CurveType = CurveType();
			Made.Loop = Coin();
			return Made;
		}
		FVector2D Vector() { return {Uniform(-20.0f, 20.0f), Uniform(-20.0f, 20.0f)}; }

		// Values are filled in for other types too, so a getter that reads the wrong one shows up
		// as a difference. The ends of a range are drawn separately: the first can be above the
		// second, and the lerp then runs downwards.
		FUIParticleProperty Property()
		{
			FUIParticleProperty Made;
			Made.Type = static_cast<EType>(Pick(8));
			Made.FloatValue = Uniform(-100.0f, 100.0f);
			Made.FloatRangeValue = {Uniform(-100.0f, 100.0f), Uniform(-100.0f, 100.0f)};
			Made.FloatCurveValue = FloatCurve();
			Made.FloatCurveRangeValue = {FloatCurve(), FloatCurve()};
			Made.Vector2DValue = Vector();
			Made.Vector2DRangeValue = {Vector(), Vector(), Coin()};
			Made.LinearColorCurveValue = ColorCurve();
			FRange_LinearColorCurve& Range = Made.LinearColorCurveRangeValue;
			Range.Min = ColorCurve();
			Range.Max = ColorCurve();
			for (bool* Key : {&Range.RandomKey_R_G, &Range.RandomKey_R_B, &Range.RandomKey_R_A, &Range.RandomKey_G_B,
			                  &Range.RandomKey_G_A, &Range.RandomKey_B_A})
			{
				*Key = Coin();
			}
			return Made;
		}
	};

	std::string Number(float Value)
	{
		// Nine significant digits bring a finite float back unchanged: 0.1f is written as
		// 0.100000001, where the default six would lose its last bits.
		std::ostringstream Out;
		Out.precision(9);
		Out << Value;
		return Out.str();
	}

	// The three getters are read whatever the property's type, so conversions such as a curve read
	// as a vector are checked too.
	std::string CaseJson(const FUIParticleProperty& Property, float P, float T, float E, const float R[4])
	{
		const FVector2D Vector = Property.GetVector2D(P, T, E, R[0], R[1]);
		const FLinearColor Color = Property.GetLinearColor(P, T, E, R[0], R[1], R[2], R[3]);
		return "{\"property\": " + WriteUIParticleProperty(Property) + ", \"times\": [" + Number(P) + ", " +
		       Number(T) + ", " + Number(E) + "], \"randoms\": [" + Number(R[0]) + ", " + Number(R[1]) + ", " +
		       Number(R[2]) + ", " + Number(R[3]) + "], \"float\": " + Number(Property.GetFloat(P, T, E, R[0])) +
		       ", \"vector\": [" + Number(Vector.X) + ", " + Number(Vector.Y) + "], \"color\": [" + Number(Color.R) +
		       ", " + Number(Color.G) + ", " + Number(Color.B) + ", " + Number(Color.A) + "]}";
	}
} // namespace

TEST(UIParticleProperty, AgreesWithAnIndependentModel)
{
	FCaseMaker Maker;
	std::string Cases = "[";
	int32 Count = 0;
	auto Add = [&](const FUIParticleProperty& Property, float P, float T, float E, const float R[4])
	{
		// The comma goes before each case but the first, as JSON allows none after the last. Count
		// ends at 600 * 3 + 64 = 1864.
		Cases += (Count++ ? ",\n" : "") + CaseJson(Property, P, T, E, R);
	};
	for (int32 Index = 0; Index < 600; ++Index)
	{
		const FUIParticleProperty Property = Maker.Property();
		for (int32 Moment = 0; Moment < 3; ++Moment)
		{
			const float R[4] = {Maker.Factor(), Maker.Factor(), Maker.Factor(), Maker.Factor()};
			Add(Property, Maker.Uniform(0.0f, 1.2f), Maker.Uniform(0.0f, 6.0f), Maker.Uniform(0.0f, 9.0f), R);
		}
	}
	// Every combination of the six colour keys, with factors that tell the channels apart.
	for (int32 Combination = 0; Combination < 64; ++Combination)
	{
		FUIParticleProperty Property = Maker.Property();
		Property.Type = EType::LinearColorCurveRange;
		FRange_LinearColorCurve& Range = Property.LinearColorCurveRangeValue;
		bool* Flags[] = {&Range.RandomKey_R_G, &Range.RandomKey_R_B, &Range.RandomKey_R_A,
		                 &Range.RandomKey_G_B, &Range.RandomKey_G_A, &Range.RandomKey_B_A};
		// Bit 0 is R_G and bit 5 is B_A. Combination 9 sets bits 0 and 3, R_G and G_B, which gives
		// (0.1, 0.1, 0.1, 0.4).
		for (int32 Bit = 0; Bit < 6; ++Bit)
		{
			*Flags[Bit] = (Combination >> Bit) & 1;
		}
		for (int32 Channel = 0; Channel < 4; ++Channel)
		{
			// A single key makes the curve constant, so the random curve type and looping left by
			// Property have no effect.
			Range.Min.ColorCurves[Channel] = Keys({{0, 0}});
			Range.Max.ColorCurves[Channel] = Keys({{0, 1}});
		}
		const float R[4] = {0.1f, 0.2f, 0.3f, 0.4f};
		Add(Property, 0.5f, 0.5f, 0.5f, R);
	}
	Cases += "]\n";
	FTempDir Temp;
	const FString File = Temp / "cases.json";
	WriteTextFile(File, Cases);
	const std::string Model = std::string(TREKWOOD_SOURCE_DIR) +
	                          "/Plugins/UIParticle/UIParticle/Source/UIParticle/Tests/property_model.py";
	const std::string Report = RunPython("import runpy, sys\nsys.argv = ['model', '" + File.ToStdString() +
	                                         "']\nrunpy.run_path('" + Model + "', run_name='__main__')\n",
	                                     "/usr/bin/python3");
	// The count shows that the script went through all the cases; one that fails or stops early
	// gives a different text.
	EXPECT_EQ(Report, std::to_string(Count) + " cases, 0 differ\n");
}
