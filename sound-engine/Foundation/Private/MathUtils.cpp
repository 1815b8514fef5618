/*
 * Provides vector, level, pitch and range arithmetic, plus heap-backed float buffers and row-major
 * matrices. The containers check neither indices nor the sizes of arguments; callers must pass
 * matching ones.
 */
#include "MathUtils.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace aumbra
{
	float Dot(const Vector3& A, const Vector3& B)
	{
		return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
	}

	Vector3 Cross(const Vector3& A, const Vector3& B)
	{
		return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
	}

	float SquareRoot(float X)
	{
		return std::sqrt(X);
	}

	uint32_t IntegerPower(uint32_t Base, uint32_t Exponent)
	{
		uint32_t Value = Base;
		for (uint32_t Step = 1; Step < Exponent; ++Step)
		{
			Value *= Base;
		}
		return Value;
	}

	// Truncates toward zero and clamps to plus or minus Limit; 0.5 seconds at 44100 gives 22050.
	// NaN gives 0. The clamp comes before the cast because converting an out-of-range double is
	// undefined.
	int64_t SecondsToFrames(double Seconds, uint32_t Rate, int64_t Limit)
	{
		const double Frames = Seconds * double(Rate);
		if (std::isnan(Frames))
		{
			return 0;
		}
		const double Bound = double(Limit);
		return Frames >= Bound ? Limit : Frames <= -Bound ? -Limit : int64_t(Frames);
	}

	// Levels of -60 dB and below become exact silence. Above that it is an amplitude ratio: -20 dB
	// gives 0.1.
	float DecibelsToGain(float Decibels)
	{
		if (Decibels <= -60.0f)
		{
			return 0.0f;
		}
		return std::pow(10.0f, Decibels / 20.0f);
	}

	// Takes power, not amplitude, hence the factor 10: 0.01 gives -20 dB. The negated test sends
	// NaN to the floor along with zero and negatives.
	float PowerToDecibels(float Power)
	{
		if (!(Power > 0.0f))
		{
			return -60.0f;
		}
		const float Decibels = static_cast<float>(10.0 * std::log10(static_cast<double>(Power)));
		return Decibels < -60.0f ? -60.0f : Decibels;
	}

	// 1200 cents make an octave: 1200 gives 2, -1200 gives 0.5.
	float CentsToRatio(float Cents)
	{
		return std::exp2(Cents / 1200.0f);
	}

	float RatioToCents(float Ratio)
	{
		return std::log2(Ratio) * 1200.0f;
	}

	// Returns radians from 0 to pi, and the inputs need not be unit length. Without a cross
	// product the vectors are parallel or zero, and the sign of the dot product picks pi or 0.
	float AngleBetween(const Vector3& A, const Vector3& B)
	{
		const float DotValue = Dot(A, B);
		const Vector3 CrossValue = Cross(A, B);
		const float Magnitude = SquareRoot(Dot(CrossValue, CrossValue));
		if (Magnitude > 0.0f)
		{
			float Angle = std::atan2(Dot(CrossValue, CrossValue) / Magnitude, DotValue);
			if (Angle < 0.0f)
			{
				Angle += 6.2831855f;
			}
			return Angle;
		}
		return DotValue < 0.0f ? 3.1415927f : 0.0f;
	}

	float NormalizeInRange(float X, float Low, float High)
	{
		if (X >= High)
		{
			return 1.0f;
		}
		// The equality test prevents a division by zero. With Low and High both 5, an X of 5 has
		// already returned 1 and 4 returns 0.
		if (X <= Low || Low == High)
		{
			return 0.0f;
		}
		return (X - Low) / (High - Low);
	}

	bool GetStaticFeatureFlag()
	{
		static const bool bValue = true;
		return bValue;
	}

	FloatBuffer::FloatBuffer(uint32_t Count)
	{
		Resize(Count);
	}

	FloatBuffer::~FloatBuffer()
	{
		std::free(Data);
	}

	// Old contents are dropped and new ones are uninitialised. If allocation fails, Count stays 0
	// and the loops below do nothing.
	void FloatBuffer::Resize(uint32_t NewCount)
	{
		std::free(Data);
		Data = nullptr;
		Count = 0;
		ByteSize = 0;
		if (NewCount == 0)
		{
			return;
		}
		Data = static_cast<float*>(std::malloc(size_t(NewCount) * sizeof(float)));
		if (Data)
		{
			Count = NewCount;
			ByteSize = NewCount * 4u;
		}
	}

	void FloatBuffer::Add(const float* A, float* Out) const
	{
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			Out[Index] = A[Index] + Data[Index];
		}
	}

	void FloatBuffer::Multiply(const float* A, float* Out) const
	{
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			Out[Index] = A[Index] * Data[Index];
		}
	}

	FloatMatrix::FloatMatrix(uint32_t InRows, uint32_t InCols)
	{
		const size_t Elements = size_t(InRows) * InCols;
		if (Elements == 0)
		{
			return;
		}
		Data = static_cast<float*>(std::malloc(Elements * sizeof(float)));
		// The dimensions are set only once memory exists. The elements start uninitialised.
		if (Data)
		{
			Rows = InRows;
			Cols = InCols;
		}
	}

	FloatMatrix::~FloatMatrix()
	{
		std::free(Data);
	}

	// In holds Cols values and Out receives Rows values. They must not overlap, since each row
	// reads all of In again.
	void FloatMatrix::MultiplyVector(const float* In, float* Out) const
	{
		for (uint32_t Row = 0; Row < Rows; ++Row)
		{
			float Sum = 0.0f;
			const float* RowData = Data + size_t(Row) * Cols;
			for (uint32_t Col = 0; Col < Cols; ++Col)
			{
				Sum += RowData[Col] * In[Col];
			}
			Out[Row] = Sum;
		}
	}

	// B needs as many rows as this matrix has columns. Out must already be Rows by B's columns,
	// and be neither operand, because results are written while both are still read.
	void FloatMatrix::Multiply(const FloatMatrix& B, FloatMatrix& Out) const
	{
		const uint32_t OutCols = B.GetCols();
		for (uint32_t Row = 0; Row < Rows; ++Row)
		{
			for (uint32_t Col = 0; Col < OutCols; ++Col)
			{
				float Sum = 0.0f;
				for (uint32_t K = 0; K < Cols; ++K)
				{
					Sum += Data[K + size_t(Row) * Cols] * B.Get(K, Col);
				}
				Out.Set(Row, Col, Sum);
			}
		}
	}

	void FloatMatrix::Scale(float Factor)
	{
		const size_t Elements = size_t(Rows) * Cols;
		for (size_t Index = 0; Index < Elements; ++Index)
		{
			Data[Index] *= Factor;
		}
	}

	bool FloatMatrix::IsValid() const
	{
		return Data != nullptr;
	}

	float FloatMatrix::Get(uint32_t Row, uint32_t Col) const
	{
		return Data[Col + size_t(Row) * Cols];
	}

	void FloatMatrix::Set(uint32_t Row, uint32_t Col, float Value)
	{
		Data[Col + size_t(Row) * Cols] = Value;
	}

	void FloatMatrix::Fill(float Value)
	{
		const size_t Elements = size_t(Rows) * Cols;
		for (size_t Index = 0; Index < Elements; ++Index)
		{
			Data[Index] = Value;
		}
	}

	uint32_t FloatMatrix::GetRows() const
	{
		return Rows;
	}

	uint32_t FloatMatrix::GetCols() const
	{
		return Cols;
	}

	// An empty piece voids the whole list: "1,,3" gives nothing. A trailing delimiter adds no
	// piece, so "1,2," gives 1 and 2. A piece that does not start with a number counts as 0.
	std::vector<uint32_t> ParseIntegerList(std::string_view Text, char Delimiter)
	{
		std::vector<uint32_t> Values;
		std::istringstream Input{std::string(Text)};
		std::string Piece;
		while (std::getline(Input, Piece, Delimiter))
		{
			if (Piece.empty())
			{
				return {};
			}
			std::istringstream PieceInput(Piece);
			uint32_t Value = 0;
			PieceInput >> Value;
			Values.push_back(Value);
		}
		return Values;
	}
} // namespace aumbra
