// Easings: the curves against an independent float32 model, the figures they are known by, and the object shells
// (interface dispatch, the elastic phase shift, the custom curve).

#include "Easing.h"
#include "EasingFunctions.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
	// Samples the easing curves over a grid of times, writes each result as an exact bit pattern
	// to a table and lets a Python model judge that table. The grid rows go from creator to object
	// to interface call, so a type, exponent, amplitude or frequency lost on the way shows up as a
	// wrong value. The other tests compare single figures from the curve functions, then look at
	// the objects: which override answers, what is returned without a usable curve, and when the
	// elastic phase shift is computed.
	std::string Bits(float Value)
	{
		char Text[16];
		// Hexadecimal bits carry the float through the text file unrounded, the sign of zero and
		// NaN included; 1.0f becomes 3f800000.
		std::snprintf(Text, sizeof(Text), "%08x", std::bit_cast<uint32>(Value));
		return Text;
	}

	// Takes the static interface call rather than the curve function, so overrides and the values
	// stored on the object take part in the result.
	float Eased(UObject* Easing, float T)
	{
		return IEasing::Execute_GetEasedValue(Easing, T);
	}

	// Through the easing objects, so that each class's properties reach its curve.
	TEST(Easing, EveryCurveMatchesTheFloat32Model)
	{
		FTempDir Temp;
		const std::string Table = (Temp / "easings.txt").ToStdString();
		std::ofstream Out(Table);
		UObject* Outer = NewObject<UObject>();
		for (int Step = 0; Step <= 400; ++Step)
		{
			// Runs from -0.5 to 1.5, so both sides of the usual 0 to 1 range are covered: step 100
			// lands at about 0 and step 300 at about 1. Deriving T from the index keeps rounding
			// from piling up over the 401 samples.
			const float T = -0.5f + static_cast<float>(Step) * 0.005f;
			// Types 0..2 and a raw byte beyond them; parameters include the defaults and some that change the shape.
			for (uint8 Raw = 0; Raw <= 3; ++Raw)
			{
				const auto Type = static_cast<EEasingType>(Raw);
				const std::string Kind = " " + std::to_string(Raw) + " ";
				for (float Exponent : {2.0f, 3.5f, 0.5f})
				{
					Out << "exponential" << Kind << Bits(Exponent) << ' ' << Bits(T) << ' '
					    << Bits(Eased(UEasingUtils::CreateExponentialEasing(Outer, Type, Exponent), T)) << '\n';
				}
				Out << "sinusoidal" << Kind << Bits(T) << ' ' << Bits(Eased(UEasingUtils::CreateSinusoidalEasing(Outer, Type), T)) << '\n';
				Out << "circular" << Kind << Bits(T) << ' ' << Bits(Eased(UEasingUtils::CreateCircularEasing(Outer, Type), T)) << '\n';
				Out << "bounce" << Kind << Bits(T) << ' ' << Bits(Eased(UEasingUtils::CreateBounceEasing(Outer, Type), T)) << '\n';
				for (float Amplitude : {1.70158f, 0.5f, 3.0f})
				{
					Out << "back" << Kind << Bits(Amplitude) << ' ' << Bits(T) << ' '
					    << Bits(Eased(UEasingUtils::CreateBackEasing(Outer, Type, Amplitude), T)) << '\n';
				}
				for (auto [Amplitude, Frequency] : {std::pair{1.0f, 0.3f}, {0.5f, 0.3f}, {2.0f, 0.45f}, {-3.0f, 0.2f}})
				{
					Out << "elastic" << Kind << Bits(Amplitude) << ' ' << Bits(Frequency) << ' ' << Bits(T) << ' '
					    << Bits(Eased(UEasingUtils::CreateElasticEasing(Outer, Type, Amplitude, Frequency), T)) << '\n';
				}
			}
			// Step easings have no type, so a literal 0 fills that column. The count is written as
			// float bits like the other parameters, and 1, 0 and -3 cover counts that leave no
			// interval to divide.
			for (int32 Steps : {10, 4, 1, 0, -3})
			{
				Out << "step 0 " << Bits(static_cast<float>(Steps)) << ' ' << Bits(T) << ' '
				    << Bits(Eased(UEasingUtils::CreateStepEasing(Outer, Steps), T)) << '\n';
			}
			// A fresh batch of objects for each t keeps the outer small.
			DestroyObject(Outer);
			Outer = NewObject<UObject>();
		}
		DestroyObject(Outer);
		// The grid holds no NaN, so these rows are added by calling the curves directly, without
		// an object.
		Out << "circular 0 " << Bits(NAN) << ' ' << Bits(VellmarkEasing::Circular(0, NAN)) << '\n';
		Out << "back 2 " << Bits(1.70158f) << ' ' << Bits(NAN) << ' ' << Bits(VellmarkEasing::Back(2, NAN, 1.70158f)) << '\n';
		Out << "step 0 " << Bits(10.0f) << ' ' << Bits(NAN) << ' ' << Bits(VellmarkEasing::Step(10, NAN)) << '\n';
		// Closing flushes the buffered rows; the Python process opens the table by name and would
		// otherwise read a truncated one.
		Out.close();
		// From the checkout, not __FILE__: the compiler cache makes source paths relative to the build folder.
		const std::filesystem::path Model = std::filesystem::path(TREKWOOD_SOURCE_DIR) /
		    "Plugins/VellmarkTechLibrary/VellmarkTechLibrary/Source/VellmarkTweeningModule/Tests/easing_model.py";
		// Replacing sys.argv and running the script as __main__ makes it behave as if started from
		// a shell with the table as its argument.
		const std::string Printed =
		    RunPython("import runpy, sys\nsys.argv = ['easing_model.py', '" + Table + "']\nrunpy.run_path('" +
		                  Model.string() + "', run_name='__main__')\n",
		              "/usr/bin/python3");
		// The space before the 0 matters: without it a result such as "10 beyond 2 ulp" would also
		// match. On failure the script's whole output is shown.
		EXPECT_NE(Printed.find(" 0 beyond 2 ulp"), std::string::npos) << Printed;
	}

	TEST(Easing, KnownFigures)
	{
		using namespace VellmarkEasing;
		struct FCase
		{
			const char* What;
			float Got;
			float Want;
		};
		// For amplitude 1 the shift is a quarter of the period: 0.3 / 4 = 0.075.
		const float Shift = ElasticPhaseShift(1.0f, 0.3f);
		// Ten steps give ten levels spaced 1/9 apart, so 0.1 is on level 1 (0.111) and 0.9 already
		// on level 9. Back out at 0.5 is 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975. Elastic
		// out at 1 misses the end by 2^-11, because the decaying sine still has half of its 2^-10
		// amplitude there.
		const FCase Cases[] = {
		    {"exponential in 0.5", Exponential(EaseIn, 0.5f, 2.0f), 0.25f},
		    {"exponential in-out 0.25", Exponential(EaseInOut, 0.25f, 2.0f), 0.125f},
		    {"exponential in-out 0.5 takes the second half", Exponential(EaseInOut, 0.5f, 2.0f), 0.5f},
		    {"step 0.05", Step(10, 0.05f), 0.0f},
		    {"step 0.1", Step(10, 0.1f), 1.0f / 9.0f},
		    {"step 0.9", Step(10, 0.9f), 1.0f},
		    {"step 1", Step(10, 1.0f), 1.0f},
		    {"one step at 1", Step(1, 1.0f), 0.0f},
		    {"elastic phase shift", Shift, 0.075f},
		    {"elastic out 0", Elastic(EaseOut, 0.0f, 1.0f, 0.3f, Shift), 0.0f},
		    {"elastic out 1", Elastic(EaseOut, 1.0f, 1.0f, 0.3f, Shift), 1.00048828f},
		    {"elastic amplitude below 1 gives a quarter period", ElasticPhaseShift(0.5f, 0.3f), 0.075f},
		    {"back out 0.5", Back(EaseOut, 0.5f, 1.70158f), 1.0876975f},
		    {"back out 1", Back(EaseOut, 1.0f, 1.70158f), 1.0f},
		    {"type 3 returns t", Bounce(3, 0.3f), 0.3f},
		    {"type 3 returns t (sinusoidal)", Sinusoidal(3, 1.25f), 1.25f},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_NEAR(Case.Got, Case.Want, 1e-6f) << Case.What;
		}
		// NaN compares unequal to everything, itself included, so this case cannot be a row of the
		// table above.
		EXPECT_TRUE(std::isnan(Circular(EaseIn, 1.5f))) << "no guard against the root of a negative number";
		EXPECT_GT(Back(EaseOut, 0.4f, 1.70158f), 1.0f) << "back overshoots, unclamped";
	}

	// A content class that overrides the native event: its result wins wherever the interface is called.
	class UContentEasing : public UBackEasing
	{
	public:
		// Ten times alpha is far from the back curve, so 0.5 giving 5 proves that the override
		// answered and not the parent class.
		float GetEasedValue_Implementation(float Alpha) const override { return Alpha * 10.0f; }
	};

	TEST(Easing, ObjectsGoThroughTheInterface)
	{
		UObject* Outer = GetTransientPackage();
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(UEasingUtils::CreateExponentialEasing(Outer, EEasingType::EaseIn, 2.0f), 0.5f), 0.25f);
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(UEasingUtils::CreateStepEasing(Outer, 10), 0.1f), 1.0f / 9.0f);
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(NewObject<UContentEasing>(Outer), 0.5f), 5.0f);
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(NewObject<UObject>(Outer), 0.4f), 0.4f) << "not an easing";
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(UEasingUtils::CreateCustomCurveEasing(Outer, nullptr), 0.7f), 0.7f);

		UCurveFloat* Curve = NewObject<UCurveFloat>(Outer);
		// Between these keys the curve is four times its input: 0.25 gives 1, which cannot be
		// mistaken for the fallback of returning 0.25 itself.
		Curve->FloatCurve.AddKey(0.0f, 0.0f);
		Curve->FloatCurve.AddKey(1.0f, 4.0f);
		UCustomCurveEasing* Custom = UEasingUtils::CreateCustomCurveEasing(Outer, Curve);
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(Custom, 0.25f), 1.0f);
		// The object still exists at this point, so a mere null test on the pointer would go on
		// using the curve.
		Curve->MarkPendingKill();
		EXPECT_FLOAT_EQ(IEasing::Execute_GetEasedValue(Custom, 0.25f), 0.25f) << "a pending-kill curve is ignored";
	}

	TEST(Easing, ElasticPhaseShiftIsComputedTwiceOnly)
	{
		UElasticEasing* Default = NewObject<UElasticEasing>();
		EXPECT_FLOAT_EQ(Default->PhaseShift, 0.075f) << "after initialisation";
		UElasticEasing* Made = UEasingUtils::CreateElasticEasing(nullptr, EEasingType::EaseOut, 2.0f, 0.4f);
		// Works out at 0.0637 * 0.5236, about 0.0333: the arcsine takes 1 / amplitude, here 0.5.
		const float Expected = 0.4f / 6.2831855f * std::asin(0.5f);
		EXPECT_NEAR(Made->PhaseShift, Expected, 1e-7f);
		EXPECT_EQ(Made->GetAmplitude(), 2.0f);
		EXPECT_EQ(Made->GetFrequency(), 0.4f);
		// A shift recomputed for amplitude 1 would be 0.4 / 4 = 0.1, clearly apart from the stored
		// 0.0333.
		Made->Amplitude = 1.0f;
		EXPECT_NEAR(Made->PhaseShift, Expected, 1e-7f) << "a later change leaves the shift as it was";
	}
}
