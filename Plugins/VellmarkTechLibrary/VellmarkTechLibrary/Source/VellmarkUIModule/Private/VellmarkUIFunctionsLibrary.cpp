/*
 * Converts lengths and vectors between a widget's local space and absolute space using its
 * accumulated render transform. Only the 2x2 matrix is used, so translation plays no part and the
 * results are directions or distances, not positions. The library functions take the matrix from
 * the geometry and pass it to the plain helpers, where scalars go through the vector versions.
 */
#include "VellmarkUIFunctionsLibrary.h"

#include <cmath>

namespace VellmarkUIGeometry
{
	// Treats Local as a row vector: with M00 2, M11 3 and zeros elsewhere, (1, 1) becomes (2, 3).
	FVector2D VectorLocalToAbsolute(const FMatrix2x2& M, const FVector2D& Local)
	{
		return {Local.X * M.M00 + Local.Y * M.M10, Local.X * M.M01 + Local.Y * M.M11};
	}

	FVector2D VectorAbsoluteToLocal(const FMatrix2x2& M, const FVector2D& Absolute)
	{
		// F is one over the determinant. For the matrix with 2 and 3 on its diagonal it is 1/6,
		// and (2, 3) goes back to (1, 1).
		const float F = 1.0f / (M.M00 * M.M11 - M.M01 * M.M10);
		// A singular transform (a widget scaled to 0, as on the first frame of a scale-in) has no inverse: answer 0
		// rather than hand the content an infinity or NaN.
		if (!std::isfinite(F))
		{
			return {0.0f, 0.0f};
		}
		return {Absolute.X * M.M11 * F - Absolute.Y * M.M10 * F, Absolute.Y * M.M00 * F - Absolute.X * M.M01 * F};
	}

	// Measures the scalar as a vector along local X, so under uneven scaling only the X scale
	// counts: with scales 2 and 3, a length of 3 gives 6. The result is a length, so -3 gives 6
	// too.
	float ScalarLocalToAbsolute(const FMatrix2x2& M, float Local)
	{
		return VectorLocalToAbsolute(M, {Local, 0.0f}).Size();
	}

	float ScalarAbsoluteToLocal(const FMatrix2x2& M, float Absolute)
	{
		return VectorAbsoluteToLocal(M, {Absolute, 0.0f}).Size();
	}
}

float UVellmarkUIFunctionsLibrary::ConvertScalarFromAbsoluteToLocal(const FGeometry& Geometry, float AbsoluteScalar)
{
	return VellmarkUIGeometry::ScalarAbsoluteToLocal(Geometry.GetAccumulatedRenderTransform().Matrix, AbsoluteScalar);
}

float UVellmarkUIFunctionsLibrary::ConvertScalarFromLocalToAbsolute(const FGeometry& Geometry, float LocalScalar)
{
	return VellmarkUIGeometry::ScalarLocalToAbsolute(Geometry.GetAccumulatedRenderTransform().Matrix, LocalScalar);
}

FVector2D UVellmarkUIFunctionsLibrary::ConvertVectorFromAbsoluteToLocal(const FGeometry& Geometry,
                                                                        const FVector2D& AbsoluteVector)
{
	return VellmarkUIGeometry::VectorAbsoluteToLocal(Geometry.GetAccumulatedRenderTransform().Matrix, AbsoluteVector);
}

FVector2D UVellmarkUIFunctionsLibrary::ConvertVectorFromLocalToAbsolute(const FGeometry& Geometry,
                                                                        const FVector2D& LocalVector)
{
	return VellmarkUIGeometry::VectorLocalToAbsolute(Geometry.GetAccumulatedRenderTransform().Matrix, LocalVector);
}
