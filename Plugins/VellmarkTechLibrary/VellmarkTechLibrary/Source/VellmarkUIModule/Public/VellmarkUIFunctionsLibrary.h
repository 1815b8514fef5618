#pragma once

// Lengths and directions between a widget's local space and absolute (window) space. Only the geometry's 2x2
// render matrix counts: these are distances and directions, not positions, so the translation does not.
// Single precision throughout; a singular matrix (no inverse) gives 0 from the absolute-to-local pair.

#include "Math/TransformCalculus2D.h"
#include "SlateCore/Geometry.h"
#include "UObject/Object.h"

namespace VellmarkUIGeometry
{
	FVector2D VectorLocalToAbsolute(const FMatrix2x2& M, const FVector2D& Local);
	FVector2D VectorAbsoluteToLocal(const FMatrix2x2& M, const FVector2D& Absolute);
	// The length of (Scalar, 0) converted.
	float ScalarLocalToAbsolute(const FMatrix2x2& M, float Local);
	float ScalarAbsoluteToLocal(const FMatrix2x2& M, float Absolute);
}

class UVellmarkUIFunctionsLibrary : public UBlueprintFunctionLibrary
{
public:
	static float ConvertScalarFromAbsoluteToLocal(const FGeometry& Geometry, float AbsoluteScalar);
	static float ConvertScalarFromLocalToAbsolute(const FGeometry& Geometry, float LocalScalar);
	static FVector2D ConvertVectorFromAbsoluteToLocal(const FGeometry& Geometry, const FVector2D& AbsoluteVector);
	static FVector2D ConvertVectorFromLocalToAbsolute(const FGeometry& Geometry, const FVector2D& LocalVector);
};
