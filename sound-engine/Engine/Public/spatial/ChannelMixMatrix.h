#pragma once

// Small gain matrices with inline storage for the audio path: rows are output channels, columns input channels.
// They answer every FloatMatrix operation, so a caller that only sets, reads or multiplies takes either.

#include "MathUtils.h"
#include "Results.h"

#include <array>
#include <cstdint>
#include <memory>

namespace aumbra
{
	template <uint32_t RowCount, uint32_t ColumnCount>
	class ChannelMixMatrix final : public FloatMatrix
	{
	public:
		ChannelMixMatrix()
		    : FloatMatrix(0, 0)
		{
		}

		void MultiplyVector(const float* In, float* Out) const override
		{
			for (uint32_t Row = 0; Row < RowCount; ++Row)
			{
				float Sum = 0.0f;
				for (uint32_t Col = 0; Col < ColumnCount; ++Col)
				{
					Sum += Coefficients[Row * ColumnCount + Col] * In[Col];
				}
				Out[Row] = Sum;
			}
		}
		void Multiply(const FloatMatrix& B, FloatMatrix& Out) const override
		{
			for (uint32_t Row = 0; Row < RowCount; ++Row)
			{
				// The input's column count is asked again for every column, as a general matrix does.
				for (uint32_t Col = 0; Col < B.GetCols(); ++Col)
				{
					float Sum = 0.0f;
					for (uint32_t K = 0; K < ColumnCount; ++K)
					{
						Sum += Coefficients[Row * ColumnCount + K] * B.Get(K, Col);
					}
					Out.Set(Row, Col, Sum);
				}
			}
		}
		void Scale(float Factor) override
		{
			for (float& Value : Coefficients)
			{
				Value *= Factor;
			}
		}
		bool IsValid() const override { return true; }
		float Get(uint32_t Row, uint32_t Col) const override { return Coefficients[Row * ColumnCount + Col]; }
		void Set(uint32_t Row, uint32_t Col, float Value) override { Coefficients[Row * ColumnCount + Col] = Value; }
		void Fill(float Value) override { Coefficients.fill(Value); }
		uint32_t GetRows() const override { return RowCount; }
		uint32_t GetCols() const override { return ColumnCount; }

	private:
		std::array<float, RowCount * ColumnCount> Coefficients{};
	};

	using ChannelMixMatrix2x2 = ChannelMixMatrix<2, 2>;
	using ChannelMixMatrix2x3 = ChannelMixMatrix<2, 3>;
	using ChannelMixMatrix2x4 = ChannelMixMatrix<2, 4>;
	using ChannelMixMatrix5x2 = ChannelMixMatrix<5, 2>;
	using ChannelMixMatrix5x3 = ChannelMixMatrix<5, 3>;
	using ChannelMixMatrix5x4 = ChannelMixMatrix<5, 4>;

	inline constexpr Result OutOfMemory = 0x80000005;

	// The matrix spreading `Lines` reverb lines over `Channels` output channels, filled with the fixed sets for
	// 2 or 5 channels and 2 to 4 lines; any other pair is a general matrix of zeros. 0x80000005 when a general
	// matrix gets no storage.
	Result CreateLineToChannelMatrix(uint32_t Channels, uint32_t Lines, std::shared_ptr<FloatMatrix>& Out);
} // namespace aumbra
