/*
 * Builds 4x4 float matrices for a row-vector convention: a point is multiplied from the left,
 * translation sits in row 3, and A * B applies A first, then B. The view and projection makers
 * follow the same convention, so their results chain with operator*.
 */
#include "Math/Matrix.h"

#include <cmath>

FMatrix FMatrix::Identity()
{
	// Only the diagonal is written, here and in the other sparse builders, which rely on a new
	// FMatrix starting as zeros.
	FMatrix Result;
	for (int Index = 0; Index < 4; ++Index)
	{
		Result.M[Index][Index] = 1.0f;
	}
	return Result;
}

FMatrix FMatrix::Translation(const FVector& Offset)
{
	FMatrix Result = Identity();
	Result.M[3][0] = Offset.X;
	Result.M[3][1] = Offset.Y;
	Result.M[3][2] = Offset.Z;
	return Result;
}

// Angles are in degrees, and each of the first three rows is where an axis lands: Yaw 90 makes row
// 0 (0, 1, 0), Pitch 90 makes it (0, 0, 1).
FMatrix FMatrix::Rotation(const FRotator& Rotation)
{
	constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
	const float SP = std::sin(Rotation.Pitch * DegreesToRadians), CP = std::cos(Rotation.Pitch * DegreesToRadians);
	const float SY = std::sin(Rotation.Yaw * DegreesToRadians), CY = std::cos(Rotation.Yaw * DegreesToRadians);
	const float SR = std::sin(Rotation.Roll * DegreesToRadians), CR = std::cos(Rotation.Roll * DegreesToRadians);
	FMatrix Result;
	Result.M[0][0] = CP * CY;
	Result.M[0][1] = CP * SY;
	Result.M[0][2] = SP;
	Result.M[1][0] = SR * SP * CY - CR * SY;
	Result.M[1][1] = SR * SP * SY + CR * CY;
	Result.M[1][2] = -SR * CP;
	Result.M[2][0] = -(CR * SP * CY + SR * SY);
	Result.M[2][1] = CY * SR - CR * SP * SY;
	Result.M[2][2] = CR * CP;
	Result.M[3][3] = 1.0f;
	return Result;
}

FMatrix FMatrix::Transposed() const
{
	FMatrix Result;
	for (int Row = 0; Row < 4; ++Row)
	{
		for (int Column = 0; Column < 4; ++Column)
		{
			Result.M[Row][Column] = M[Column][Row];
		}
	}
	return Result;
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result;
	for (int Row = 0; Row < 4; ++Row)
	{
		for (int Column = 0; Column < 4; ++Column)
		{
			float Sum = 0.0f;
			for (int Inner = 0; Inner < 4; ++Inner)
			{
				Sum += M[Row][Inner] * Other.M[Inner][Column];
			}
			Result.M[Row][Column] = Sum;
		}
	}
	return Result;
}

// The result is not divided by its fourth component; that is left to the caller.
FPlane FMatrix::TransformPosition(const FVector& Point) const
{
	const float In[4] = {Point.X, Point.Y, Point.Z, 1.0f};
	float Out[4] = {};
	for (int Column = 0; Column < 4; ++Column)
	{
		for (int Row = 0; Row < 4; ++Row)
		{
			Out[Column] += In[Row] * M[Row][Column];
		}
	}
	return {Out[0], Out[1], Out[2], Out[3]};
}

FMatrix MakeViewRotationMatrix(const FRotator& ViewRotation)
{
	// A pure rotation's inverse is its transpose: the axes become the columns, so P * M gives P's forward, right and
	// up components; the swap then takes them to depth (Z), right (X) and up (Y).
	const FMatrix Inverse = FMatrix::Rotation(ViewRotation).Transposed();
	FMatrix Swap;
	Swap.M[0][2] = 1.0f;
	Swap.M[1][0] = 1.0f;
	Swap.M[2][1] = 1.0f;
	Swap.M[3][3] = 1.0f;
	return Inverse * Swap;
}

// HalfFOV is the horizontal half angle in radians. Depth after the divide is MinZ / Z, so with
// MinZ 10 it is 1 at Z 10 and 0.01 at Z 1000, with no far plane.
FMatrix MakeReversedZPerspectiveMatrix(float HalfFOV, float Width, float Height, float MinZ)
{
	const float InvTan = 1.0f / std::tan(HalfFOV);
	FMatrix Result;
	Result.M[0][0] = InvTan;
	Result.M[1][1] = InvTan * Width / Height;
	Result.M[2][3] = 1.0f;
	Result.M[3][2] = MinZ;
	return Result;
}
