// Local/absolute conversions of lengths and directions, checked against numpy's double-precision 2x2 inverse.

#include "EngineTestSupport.h"
#include "VellmarkUIFunctionsLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
	// numpy belongs to the system python, which may not be the first python3 on PATH.
	std::string RunNumpy(const std::string& Program)
	{
		return RunPython(Program, "/usr/bin/python3");
	}

	struct FConversionCase
	{
		const char* Name;
		FGeometry Geometry;
	};

	// The root has the default scale, so the accumulated matrix is Matrix alone and expected
	// values can be read straight from it.
	FGeometry Transformed(const FMatrix2x2& Matrix)
	{
		// The translation must not matter: these are distances and directions.
		return FGeometry::MakeRoot({100, 100}).MakeChild({30, 40}, {10, 10}, FSlateRenderTransform(Matrix), {0, 0});
	}

	// Each case writes a small Python program, runs it once and reads its numbers back in the
	// order they were printed: four for each vector, then two for each scalar. The loops that
	// write and the loops that read must keep the same order.
	TEST(GeometryConversions, MatchTheInverseOfTheRenderMatrix)
	{
		const FConversionCase Cases[] = {
		    {"identity", Transformed(FMatrix2x2())},
		    {"scale 2", Transformed(FMatrix2x2::Scale(2, 2))},
		    {"rotation 90", Transformed(FMatrix2x2::Rotation(90))},
		    {"scale and rotation under a scaled parent",
		     FGeometry::MakeRoot({100, 100}, 1.5f).MakeChild({5, 5}, {10, 10},
		                                                     FSlateRenderTransform(FMatrix2x2::Scale(3, 0.5f).Concatenate(FMatrix2x2::Rotation(30))), {0.5f, 0.5f})},
		};
		const FVector2D Vectors[] = {{10, 4}, {1, 0}, {-3, 7.5f}};
		const float Scalars[] = {10.0f, -4.0f};
		for (const FConversionCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Read from the finished geometry, so the reference also includes the parent's 1.5
			// scale in the last case.
			const FMatrix2x2& M = Case.Geometry.GetAccumulatedRenderTransform().Matrix;
			std::ostringstream Program;
			// 17 significant digits are more than a float needs to come back unchanged, so numpy
			// starts from exactly the matrix the code under test uses.
			Program.precision(17);
			Program << "import numpy as np\n"
			        << "m = np.array([[" << M.M00 << "," << M.M01 << "],[" << M.M10 << "," << M.M11 << "]], dtype=np.float64)\n"
			        << "inv = np.linalg.inv(m)\n"
			        << "for v in [";
			for (const FVector2D& V : Vectors)
			{
				Program << "(" << V.X << "," << V.Y << "),";
			}
			// The vector stands on the left as a row, so (x, y) becomes (x * M00 + y * M10, x *
			// M01 + y * M11). Swapping the operands would apply the transpose and turn rotations
			// the other way.
			Program << "]:\n"
			        << "  a = np.array(v) @ m; l = np.array(v) @ inv\n"
			        << "  print(repr(a[0]), repr(a[1]), repr(l[0]), repr(l[1]))\n"
			        << "for s in [";
			for (float S : Scalars)
			{
				Program << S << ",";
			}
			// A scalar is expected to come back as the length of (s, 0) after conversion, hence
			// the norm; the result is never negative.
			Program << "]:\n"
			        << "  print(repr(np.linalg.norm(np.array([s, 0.0]) @ m)), repr(np.linalg.norm(np.array([s, 0.0]) @ inv)))\n";
			std::istringstream Expected(RunNumpy(Program.str()));
			for (const FVector2D& V : Vectors)
			{
				double AX = 0, AY = 0, LX = 0, LY = 0;
				Expected >> AX >> AY >> LX >> LY;
				const FVector2D Absolute = UVellmarkUIFunctionsLibrary::ConvertVectorFromLocalToAbsolute(Case.Geometry, V);
				const FVector2D Local = UVellmarkUIFunctionsLibrary::ConvertVectorFromAbsoluteToLocal(Case.Geometry, V);
				// The tolerance covers the gap between the library's single precision and numpy's
				// doubles.
				EXPECT_NEAR(Absolute.X, AX, 1e-4);
				EXPECT_NEAR(Absolute.Y, AY, 1e-4);
				EXPECT_NEAR(Local.X, LX, 1e-4);
				EXPECT_NEAR(Local.Y, LY, 1e-4);
			}
			for (float S : Scalars)
			{
				double ToAbsolute = 0, ToLocal = 0;
				Expected >> ToAbsolute >> ToLocal;
				EXPECT_NEAR(UVellmarkUIFunctionsLibrary::ConvertScalarFromLocalToAbsolute(Case.Geometry, S), ToAbsolute, 1e-4);
				EXPECT_NEAR(UVellmarkUIFunctionsLibrary::ConvertScalarFromAbsoluteToLocal(Case.Geometry, S), ToLocal, 1e-4);
			}
			// A missing or unreadable number leaves zeros in the variables above; this check
			// reports that the output itself was at fault. Reaching the end of the output is fine,
			// so only fail is tested.
			EXPECT_FALSE(Expected.fail());
		}
	}

	TEST(GeometryConversions, TheDocumentedExamples)
	{
		const FGeometry Identity = Transformed(FMatrix2x2());
		// The sign is lost because the result is a length: (-4, 0) is 4 long.
		EXPECT_FLOAT_EQ(UVellmarkUIFunctionsLibrary::ConvertScalarFromLocalToAbsolute(Identity, -4), 4);
		const FGeometry Doubled = Transformed(FMatrix2x2::Scale(2, 2));
		EXPECT_FLOAT_EQ(UVellmarkUIFunctionsLibrary::ConvertScalarFromLocalToAbsolute(Doubled, 10), 20);
		EXPECT_EQ(UVellmarkUIFunctionsLibrary::ConvertVectorFromAbsoluteToLocal(Doubled, {10, 4}), FVector2D(5, 2));
		const FGeometry Turned = Transformed(FMatrix2x2::Rotation(90));
		const FVector2D Direction = UVellmarkUIFunctionsLibrary::ConvertVectorFromLocalToAbsolute(Turned, {1, 0});
		EXPECT_NEAR(Direction.X, 0, 1e-6);
		// The row vector (1, 0) maps to (M00, M01), so the sign of M01 tells which way a positive
		// angle turns. The test accepts either convention as long as the conversion agrees with
		// the matrix.
		EXPECT_NEAR(Direction.Y, Turned.GetAccumulatedRenderTransform().Matrix.M01 > 0 ? 1 : -1, 1e-6);
		// A rotation keeps lengths, so 7 stays 7 whichever way it turns.
		EXPECT_NEAR(UVellmarkUIFunctionsLibrary::ConvertScalarFromAbsoluteToLocal(Turned, 7), 7, 1e-5);
	}

	// A transform without an inverse (a widget scaled to 0 on one or both axes, or one so small that the inverse
	// overflows) answers 0 for the absolute-to-local conversions, never an infinity or NaN; local to absolute still
	// multiplies as ever.
	TEST(GeometryConversions, ASingularTransformGivesZeroFromAbsoluteToLocal)
	{
		// The first three have a determinant of 0. The last has 1e-40, which a float can still
		// hold as a nonzero subnormal, but its reciprocal of 1e40 is beyond the float maximum of
		// about 3.4e38. A check for a zero determinant alone would let that case through.
		const FConversionCase Cases[] = {
		    {"scaled to 0", Transformed(FMatrix2x2::Scale(0, 0))},
		    {"flattened", Transformed(FMatrix2x2::Scale(0, 1))},
		    {"flattened and turned", Transformed(FMatrix2x2::Scale(1, 0).Concatenate(FMatrix2x2::Rotation(30)))},
		    {"inverse overflows", Transformed(FMatrix2x2::Scale(1e-20f, 1e-20f))},
		};
		for (const FConversionCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Exact comparison is intended: an infinity or NaN is unequal to 0 and fails here.
			EXPECT_EQ(UVellmarkUIFunctionsLibrary::ConvertScalarFromAbsoluteToLocal(Case.Geometry, 5), 0.0f);
			EXPECT_EQ(UVellmarkUIFunctionsLibrary::ConvertVectorFromAbsoluteToLocal(Case.Geometry, {10, -4}),
			          FVector2D(0, 0));
		}
		// Going to absolute space needs no inverse, so the surviving axis keeps its value: (10 *
		// 0, 4 * 1) is (0, 4). A scalar is measured along x, the flattened axis, and comes out as
		// 0.
		const FGeometry Flat = Transformed(FMatrix2x2::Scale(0, 1));
		EXPECT_EQ(UVellmarkUIFunctionsLibrary::ConvertVectorFromLocalToAbsolute(Flat, {10, 4}), FVector2D(0, 4));
		EXPECT_FLOAT_EQ(UVellmarkUIFunctionsLibrary::ConvertScalarFromLocalToAbsolute(Flat, 10), 0);
	}
} // namespace
