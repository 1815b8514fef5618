/*
 * Tests small numeric helpers, the random generator and the clock, mostly at the edges where a
 * plain formula would break down. Conversions are compared through tables with a tolerance, while
 * integer, matrix and random results must match exactly. The generator is checked against a
 * sequence computed separately in 64 bits. The clock is checked against the steady clock and
 * against the age of the process read from Linux's /proc, so those tests depend on real time.
 */
#include "Clock.h"
#include "MathUtils.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

using namespace aumbra;

namespace
{
	TEST(MathUtils, ConversionsAtTheirEdges)
	{
		struct Case
		{
			const char* What;
			float Got;
			float Expected;
		};
		// Everything at or below -60 dB counts as silence, so the gain is exactly 0 there and not
		// 0.001. In the other direction 1e-9 would be -90 dB and is raised to -60, as are zero,
		// negative and NaN input. Power uses a factor of 10: 100 gives 20 dB. A range without
		// width gives 1 at its value and 0 below it, which avoids dividing by zero, and a vector
		// of length zero gives the angle 0.
		const Case Cases[] = {
		    {"DecibelsToGain(-60)", DecibelsToGain(-60.0f), 0.0f},
		    {"DecibelsToGain(-61)", DecibelsToGain(-61.0f), 0.0f},
		    {"DecibelsToGain(0)", DecibelsToGain(0.0f), 1.0f},
		    {"DecibelsToGain(-6)", DecibelsToGain(-6.0f), 0.5011872f},
		    {"PowerToDecibels(0)", PowerToDecibels(0.0f), -60.0f},
		    {"PowerToDecibels(-1)", PowerToDecibels(-1.0f), -60.0f},
		    {"PowerToDecibels(NaN)", PowerToDecibels(std::nanf("")), -60.0f},
		    {"PowerToDecibels(1e-9)", PowerToDecibels(1e-9f), -60.0f},
		    {"PowerToDecibels(100)", PowerToDecibels(100.0f), 20.0f},
		    {"CentsToRatio(1200)", CentsToRatio(1200.0f), 2.0f},
		    {"CentsToRatio(-1200)", CentsToRatio(-1200.0f), 0.5f},
		    {"RatioToCents(2)", RatioToCents(2.0f), 1200.0f},
		    {"NormalizeInRange(5,5,5)", NormalizeInRange(5, 5, 5), 1.0f},
		    {"NormalizeInRange(1,2,2)", NormalizeInRange(1, 2, 2), 0.0f},
		    {"NormalizeInRange(3,2,6)", NormalizeInRange(3, 2, 6), 0.25f},
		    {"NormalizeInRange(1,2,6)", NormalizeInRange(1, 2, 6), 0.0f},
		    {"AngleBetween(a,a)", AngleBetween({1, 2, 3}, {1, 2, 3}), 0.0f},
		    {"AngleBetween(a,-a)", AngleBetween({1, 2, 3}, {-1, -2, -3}), 3.1415927f},
		    {"AngleBetween(a,0)", AngleBetween({1, 2, 3}, {0, 0, 0}), 0.0f},
		    {"AngleBetween(x,y)", AngleBetween({1, 0, 0}, {0, 5, 0}), 1.5707964f},
		    {"AngleBetween(x,-x+y)", AngleBetween({1, 0, 0}, {-1, 1, 0}), 2.3561945f},
		};
		for (const Case& Item : Cases)
		{
			EXPECT_NEAR(Item.Got, Item.Expected, 1e-5f) << Item.What;
		}
		EXPECT_EQ(IntegerPower(7, 0), 7u);
		EXPECT_EQ(IntegerPower(7, 1), 7u);
		EXPECT_EQ(IntegerPower(2, 10), 1024u);
		EXPECT_EQ(IntegerPower(2, 33), 0u) << "wraps around";
		EXPECT_TRUE(GetStaticFeatureFlag());
		EXPECT_TRUE(GetStaticFeatureFlag());
	}

	TEST(MathUtils, ParseIntegerList)
	{
		struct Case
		{
			const char* Text;
			std::vector<uint32_t> Expected;
		};
		// One trailing separator is tolerated, but an empty item at the front or in the middle
		// makes the whole result empty, not just shorter.
		const Case Cases[] = {
		    {"1.25", {1, 25}}, {"1.25.9", {1, 25, 9}}, {"1.", {1}}, {"1..2", {}}, {".1", {}}, {"", {}}, {"7", {7}},
		};
		for (const Case& Item : Cases)
		{
			EXPECT_EQ(ParseIntegerList(Item.Text, '.'), Item.Expected) << Item.Text;
		}
	}

	TEST(MathUtils, BitMaskFloatBufferAndMatrix)
	{
		BitMask64 Mask(0b1010);
		Mask.Set(BitMask64(0b0001));
		EXPECT_TRUE(Mask.ContainsAll(0b1011));
		EXPECT_FALSE(Mask.ContainsAll(0b0100));
		EXPECT_EQ(Mask.Without(BitMask64(0b0010)).GetBits(), 0b1001u);
		EXPECT_EQ(Mask.GetBits(), 0b1011u) << "Without leaves the mask alone";
		Mask.Remove(BitMask64(0b1000));
		EXPECT_EQ(Mask.GetBits(), 0b0011u);
		Mask.SetAll();
		EXPECT_EQ(Mask.GetBits(), ~uint64_t(0));
		Mask.Clear();
		EXPECT_TRUE(Mask.IsEmpty());

		FloatBuffer Empty(0);
		EXPECT_EQ(Empty.GetData(), nullptr);
		FloatBuffer Buffer(3);
		EXPECT_EQ(Buffer.GetByteSize(), 12u);
		Buffer[0] = 1;
		Buffer[1] = 2;
		Buffer[2] = 3;
		const float In[4] = {10, 20, 30, 99};
		float Out[4] = {0, 0, 0, -1};
		Buffer.Add(In, Out);
		EXPECT_EQ(Out[2], 33.0f);
		EXPECT_EQ(Out[3], -1.0f) << "only this buffer's count is touched";
		// Gives 2 * 20 = 40, which also shows that Add wrote only to Out; a changed buffer would
		// hold 22 here.
		Buffer.Multiply(In, Out);
		EXPECT_EQ(Out[1], 40.0f);

		FloatMatrix A(2, 3);
		FloatMatrix B(3, 2);
		FloatMatrix C(2, 2);
		ASSERT_TRUE(A.IsValid());
		for (uint32_t R = 0; R < 2; ++R)
		{
			for (uint32_t K = 0; K < 3; ++K)
			{
				A.Set(R, K, float(R * 3 + K + 1)); // 1 2 3 / 4 5 6
				B.Set(K, R, float(K * 2 + R + 1)); // 1 2 / 3 4 / 5 6
			}
		}
		EXPECT_EQ(A.GetData()[1 + 1 * 3], 5.0f) << "element (r, c) lives at c + r * cols";
		A.Multiply(B, C);
		// Row 1 2 3 times column 1 3 5 is 1 + 6 + 15 = 22. The shapes differ on purpose, so
		// swapped rows and columns would not give these values.
		EXPECT_EQ(C.Get(0, 0), 22.0f);
		EXPECT_EQ(C.Get(0, 1), 28.0f);
		EXPECT_EQ(C.Get(1, 0), 49.0f);
		EXPECT_EQ(C.Get(1, 1), 64.0f);
		const float Vector[3] = {1, 0, -1};
		float Product[2];
		A.MultiplyVector(Vector, Product);
		EXPECT_EQ(Product[0], -2.0f);
		EXPECT_EQ(Product[1], -2.0f);
		C.Scale(0.5f);
		EXPECT_EQ(C.Get(1, 1), 32.0f);
		C.Fill(7);
		EXPECT_EQ(C.Get(0, 1), 7.0f);
	}

	TEST(RandomGenerator, MinimalStandardSequence)
	{
		RandomGenerator Fresh;
		// The state starts at 1 and is multiplied by 48271; Next returns the new state minus 1.
		EXPECT_EQ(Fresh.Next(), 48270u);
		// Both seeds are 0 modulo 2147483647, and a state of 0 would stay 0 forever, so they are
		// replaced by 1.
		for (uint32_t SeedValue : {0u, 2147483647u})
		{
			RandomGenerator Generator;
			Generator.Seed(SeedValue);
			EXPECT_EQ(Generator.GetState(), 1u);
			EXPECT_EQ(Generator.Next(), 48270u) << SeedValue;
		}
		RandomGenerator Generator;
		Generator.Seed(123456789);
		// The reference sequence of the 48271 generator, computed independently in 64-bit arithmetic.
		uint64_t Reference = 123456789;
		for (int Step = 0; Step < 1000; ++Step)
		{
			// The state stays below 2^31 and the factor below 2^16, so the product cannot overflow
			// 64 bits.
			Reference = Reference * 48271 % 2147483647;
			ASSERT_EQ(Generator.Next(), Reference - 1);
		}

		RandomGenerator Range;
		const uint32_t Before = Range.GetState();
		EXPECT_EQ(Range.NextInRange(5, 4), 5);
		EXPECT_EQ(Range.GetState(), Before) << "an empty range does not step";
		// A range of one value has a known result but still uses up a step, unlike the empty range
		// above, which returns its first argument. This matters wherever a sequence has to be
		// repeatable.
		EXPECT_EQ(Range.NextInRange(3, 3), 3);
		EXPECT_NE(Range.GetState(), Before);
		for (int Step = 0; Step < 1000; ++Step)
		{
			const int32_t Value = Range.NextInRange(-2, 2);
			ASSERT_GE(Value, -2);
			ASSERT_LE(Value, 2);
			const float Fraction = Range.NextFloat(1.0f, 3.0f);
			ASSERT_GE(Fraction, 1.0f);
			ASSERT_LE(Fraction, 3.0f);
		}
		RandomGenerator Wide;
		// The full range has 2^32 values, a count that does not fit in 32 bits. The first draw,
		// 48270, must still be added to the minimum.
		EXPECT_EQ(Wide.NextInRange(INT32_MIN, INT32_MAX), INT32_MIN + 48270);
	}

	TEST(RandomGenerator, UniqueSeedsDifferAndAreNotZero)
	{
		uint32_t Previous = UniqueSeed();
		for (int Call = 0; Call < 1000; ++Call)
		{
			const uint32_t Seed = UniqueSeed();
			ASSERT_NE(Seed, 0u);
			// Only neighbouring seeds are compared, so a repeat further apart would go unnoticed.
			ASSERT_NE(Seed, Previous);
			Previous = Seed;
		}
	}

	// How long this process has run, from the kernel's own account (its start and the uptime, in clock ticks).
	int64_t ProcessAgeMilliseconds()
	{
		std::ifstream Stat("/proc/self/stat");
		std::string Text((std::istreambuf_iterator<char>(Stat)), std::istreambuf_iterator<char>());
		// Fields after the command name (which may hold blanks) start after its closing parenthesis; the start
		// time is field 22, the 20th after it.
		std::istringstream Fields(Text.substr(Text.rfind(')') + 2));
		std::string Field;
		// The body is empty because the condition does the reading: 20 extractions, for fields 3
		// to 22, leave the start time in Field.
		for (int Index = 3; Index <= 22 && Fields >> Field; ++Index)
		{
		}
		double Uptime = 0.0;
		std::ifstream("/proc/uptime") >> Uptime;
		const double Ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
		// Both values count from boot, the start time in ticks and the uptime in seconds, so
		// dividing by the tick rate makes them comparable.
		return static_cast<int64_t>((Uptime - std::stod(Field) / Ticks) * 1000.0);
	}

	TEST(Clock, MonotonicFromTheFirstReading)
	{
		const int64_t First = GetTimeNanoseconds();
		EXPECT_GE(First, 0);
		// The first reading came after the process started, whichever test made it; a tick of the kernel's account
		// (10 ms) and its rounding are allowed.
		EXPECT_LE(GetTimeMilliseconds(), ProcessAgeMilliseconds() + 20) << "counted from the first reading";
		// The steady interval opens before the tested one and closes after it, so it can only be
		// longer. The 1 allowed below covers the rounding of two readings to whole microseconds.
		const auto Start = std::chrono::steady_clock::now();
		const int64_t Before = GetTimeMicroseconds();
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
		const int64_t Elapsed = GetTimeMicroseconds() - Before;
		const int64_t Steady =
		    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - Start).count();
		EXPECT_GE(Elapsed, 30000);
		EXPECT_LE(Elapsed, Steady + 1) << "it runs at the rate of the steady clock";
		int64_t Last = GetTimeMicroseconds();
		for (int Reading = 0; Reading < 100; ++Reading)
		{
			const int64_t Now = GetTimeMicroseconds();
			ASSERT_GE(Now, Last);
			Last = Now;
		}
	}
} // namespace
