#include "Simulation/SimMath.h"

#include "Core/CoreTypes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SimMath, SaturatingCastTruncatesAndClamps)
{
	constexpr float Inf = std::numeric_limits<float>::infinity();
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	struct FCase
	{
		double Value;
		int32 AsI32;
		uint32 AsU32;
	};
	const FCase Cases[] = {
		{0.0, 0, 0},
		{2.9, 2, 2},
		{-2.9, -2, 0},
		{2147483647.0, INT32_MAX, 2147483647u},
		{2147483648.0, INT32_MAX, 2147483648u},
		{-2147483649.0, INT32_MIN, 0},
		{4294967296.0, INT32_MAX, UINT32_MAX},
		{1e30, INT32_MAX, UINT32_MAX},
		{-1e30, INT32_MIN, 0},
		{Inf, INT32_MAX, UINT32_MAX},
		{-Inf, INT32_MIN, 0},
		{NaN, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(SaturatingCast<int32>(Case.Value), Case.AsI32) << Case.Value;
		EXPECT_EQ(SaturatingCast<uint32>(Case.Value), Case.AsU32) << Case.Value;
		EXPECT_EQ(SaturatingCast<int32>(float(Case.Value)), SaturatingCast<int32>(double(float(Case.Value))));
	}
	EXPECT_EQ(SaturatingCast<uint8>(300.0f), 255);
	EXPECT_EQ(SaturatingCast<int64>(1e300), INT64_MAX);
	static_assert(SaturatingCast<int32>(-0.5f) == 0);
}
