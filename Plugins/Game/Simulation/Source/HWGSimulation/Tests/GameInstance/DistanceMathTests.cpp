// Distances: conversions, arithmetic and comparisons in single precision, and their texts in the player's units.

#include "EngineTestSupport.h"
#include "GameFramework/OnScreenDebug.h"
#include "GameInstance/WGDistanceMathLibrary.h"
#include "GameInstanceContentWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	using L = UWGDistanceMathLibrary;

	// Builds a distance in whichever unit type the test names. The number goes straight into
	// Units, so D<FMiles>(1) holds exactly 1 and no conversion has touched the input before the
	// call under test.
	template <typename Type>
	Type D(float Units)
	{
		Type Result;
		Result.Units = Units;
		return Result;
	}

	// The text functions are given no world object, so they find the player's units through the
	// game instance of the engine's game world. The plain Units field lets each case choose the
	// answer they get.
	class UUnitsGameInstance : public UWGGameInstance
	{
	public:
		EDistanceUnits Units = EDistanceUnits::Metric;
		EDistanceUnits GetUserDistanceUnits() override { return Units; }
	};
} // namespace

TEST(DistanceMath, ConversionsMultiplyByOneFloatFactor)
{
	EXPECT_EQ(L::Conv_MilesToKilometers(D<FMiles>(1)).Units, 1.60934f);
	// The way back must land on exactly 1, so the two factors have to cancel in float, not just
	// come close.
	EXPECT_EQ(L::Conv_KilometersToMiles(L::Conv_MilesToKilometers(D<FMiles>(1))).Units, 1.0f);
	// Each result is the single-precision product, never a division or a chain through another unit.
	const float Amount = 3.7f;
	EXPECT_EQ(L::Conv_MilesToMeters(D<FMiles>(Amount)).Units, Amount * 1609.34f);
	EXPECT_EQ(L::Conv_KilometersToMeters(D<FKilometers>(Amount)).Units, Amount * 1000.0f);
	EXPECT_EQ(L::Conv_MetersToMiles(D<FMeters>(Amount)).Units, Amount * 0.00062137276f);
	EXPECT_EQ(L::Conv_MetersToKilometers(D<FMeters>(Amount)).Units, Amount * 0.001f);
	// 0.001f is not exactly one thousandth, so the product and the quotient of 3.7f round to
	// different floats. This shows that the amount can tell a multiplication from a division; a
	// rounder amount might hide the difference.
	EXPECT_NE(L::Conv_MetersToKilometers(D<FMeters>(Amount)).Units, Amount / 1000.0f);
}

TEST(DistanceMath, ArithmeticAndComparisonsFollowIeee)
{
	EXPECT_EQ(L::Add_MetersMeters(D<FMeters>(2.5f), D<FMeters>(1)).Units, 3.5f);
	EXPECT_EQ(L::Subtract_KilometersKilometers(D<FKilometers>(2.5f), D<FKilometers>(1)).Units, 1.5f);
	EXPECT_EQ(L::Multiply_MilesFloat(D<FMiles>(2.5f), 2).Units, 5.0f);
	EXPECT_EQ(L::Divide_FMilesFloat(D<FMiles>(5), 2).Units, 2.5f);
	// A zero divisor is not caught: 5 / 0 gives infinity, 0 / 0 gives NaN and -5 / 0 gives minus
	// infinity.
	EXPECT_EQ(L::Divide_MetersMeters(D<FMeters>(5), D<FMeters>(0)), std::numeric_limits<float>::infinity());
	EXPECT_TRUE(std::isnan(L::Divide_KilometersKilometers(D<FKilometers>(0), D<FKilometers>(0))));
	EXPECT_EQ(L::Divide_MetersFloat(D<FMeters>(-5), 0).Units, -std::numeric_limits<float>::infinity());

	const float NaN = std::numeric_limits<float>::quiet_NaN();
	struct FCase
	{
		float A, B;
		bool Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual;
	};
	// In the rows with NaN only NotEqual holds, even for NaN against itself. Greater therefore
	// can't be written as the negation of LessEqual: for NaN and 2 both must be false.
	const FCase Cases[] = {
	    {1, 2, false, true, true, true, false, false},        {2, 2, true, false, false, true, false, true},
	    {3, 2, false, true, false, false, true, true},        {NaN, 2, false, true, false, false, false, false},
	    {2, NaN, false, true, false, false, false, false},    {NaN, NaN, false, true, false, false, false, false},
	};
	for (const FCase& C : Cases)
	{
		const FMiles A = D<FMiles>(C.A), B = D<FMiles>(C.B);
		EXPECT_EQ(L::EqualEqual_MilesMiles(A, B), C.Equal) << C.A << " " << C.B;
		EXPECT_EQ(L::NotEqual_MilesMiles(A, B), C.NotEqual) << C.A << " " << C.B;
		EXPECT_EQ(L::Less_MilesMiles(A, B), C.Less) << C.A << " " << C.B;
		EXPECT_EQ(L::LessEqual_MilesMiles(A, B), C.LessEqual) << C.A << " " << C.B;
		EXPECT_EQ(L::Greater_MilesMiles(A, B), C.Greater) << C.A << " " << C.B;
		EXPECT_EQ(L::GreaterEqual_MilesMiles(A, B), C.GreaterEqual) << C.A << " " << C.B;
		// The other two units are sampled with one operator each, on the same rows.
		EXPECT_EQ(L::NotEqual_MetersMeters(D<FMeters>(C.A), D<FMeters>(C.B)), C.NotEqual);
		EXPECT_EQ(L::LessEqual_KilometersKilometers(D<FKilometers>(C.A), D<FKilometers>(C.B)), C.LessEqual);
	}
}

TEST(DistanceMath, TextsShowKilometresUnderMetricElseMiles)
{
	struct FCase
	{
		EDistanceUnits Units;
		int Kind; // 0 miles, 1 kilometres, 2 metres
		float Amount;
		int32 MaxFraction;
		const char* Expected;
	};
	// The unit is chosen first and the digits cut afterwards. 10 miles under Metric are 16.0934
	// km, shown as 16.1 with one fraction digit; 10 km under Imperial are 6.2137 miles, shown as
	// 6.21. Trailing zeros are dropped, so 1609.34 m reads "1" even with two digits allowed.
	const FCase Cases[] = {
	    {EDistanceUnits::Imperial, 2, 1609.34f, 2, "1"},     {EDistanceUnits::Metric, 2, 1609.34f, 3, "1.609"},
	    {EDistanceUnits::Metric, 2, 1609.34f, 5, "1.60934"}, {EDistanceUnits::Metric, 1, 12.345f, 3, "12.345"},
	    {EDistanceUnits::Imperial, 1, 10, 2, "6.21"},        {EDistanceUnits::Metric, 0, 10, 1, "16.1"},
	    {EDistanceUnits::Imperial, 0, 1234.5f, 1, "1,234.5"},
	};
	for (const FCase& C : Cases)
	{
		// Each case has a world of its own, which must be the engine's game world before the
		// conversion asks for the units.
		TContentWorld<UUnitsGameInstance> Game;
		Game.Instance->Units = C.Units;
		GEngine->SetGameWorld(Game.World);
		FText Text;
		if (C.Kind == 0)
			Text = L::Conv_MilesToText(D<FMiles>(C.Amount), HalfToEven, false, true, 1, 324, 0, C.MaxFraction);
		else if (C.Kind == 1)
			Text = L::Conv_KilometersToText(D<FKilometers>(C.Amount), HalfToEven, false, true, 1, 324, 0,
			                                C.MaxFraction);
		else
			Text = L::Conv_MetersToText(D<FMeters>(C.Amount), HalfToEven, false, true, 1, 324, 0, C.MaxFraction);
		EXPECT_EQ(Text.ToString(), FString(C.Expected)) << C.Kind << " " << C.Amount;
		// The world goes away with Game at the end of this pass, so the engine must let go of it
		// first.
		GEngine->SetGameWorld(nullptr);
	}
}
