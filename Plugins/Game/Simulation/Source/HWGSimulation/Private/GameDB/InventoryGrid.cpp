/*
 * Keeps inventory grids and item shapes as bitmaps, one bit per cell, row by row in 32-bit words,
 * and fits shapes into grids. A shape is parsed from text, then tested, marked or counted against
 * a grid in one of four rotations. These operations share one walk over the shape's filled cells,
 * which does no bounds checks, so callers either test the footprint first or clip each cell.
 */
#include "GameDB/InventoryGrid.h"

#include <algorithm>
#include <bit>

bool FInventoryGrid::IsSet(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= Width || Y >= Height)
	{
		return false;
	}
	// Both sides are at most 65535, so the bit index can't overflow 32 bits.
	const uint32 Bit = static_cast<uint32>(Y) * Width + static_cast<uint32>(X);
	return (Bits[Bit / 32] >> (Bit % 32)) & 1u;
}

bool ParseWagonGridPattern(FInventoryGrid& Grid, const char* Text)
{
	if (!Text)
	{
		return false;
	}
	// First pass: validate and find the extent. Counters are 64-bit so that no length can wrap them.
	uint64 Column = 0;
	uint64 StarsInRow = 0;
	uint64 Rows = 1;
	uint64 MinStar = 10000;
	uint64 MaxStar = 0;
	for (const char* P = Text;; ++P)
	{
		const char C = *P;
		if (C == '*')
		{
			MinStar = std::min(MinStar, Column);
			MaxStar = std::max(MaxStar, Column);
			++StarsInRow;
			++Column;
		}
		else if (C == '_')
		{
			++Column;
		}
		else if (C == '|' || C == '\0')
		{
			// Every row needs a star, so empty text, a doubled bar and a trailing bar are all
			// rejected. Grid is still untouched at this point.
			if (StarsInRow == 0)
			{
				return false;
			}
			if (C == '\0')
			{
				break;
			}
			Column = 0;
			StarsInRow = 0;
			++Rows;
		}
		else
		{
			return false;
		}
	}
	// Blank columns left and right of the stars are trimmed: "_**|__*" has stars in columns 1 to
	// 2, giving a grid 2 wide and 2 high.
	const uint64 Width = MaxStar - MinStar + 1;
	// A size that does not fit the grid's 16-bit fields would be truncated and the cells written past the words.
	if (Width > 0xFFFF || Rows > 0xFFFF)
	{
		return false;
	}
	if (Grid.Width != Width || Grid.Height != Rows)
	{
		Grid.Width = static_cast<uint16>(Width);
		Grid.Height = static_cast<uint16>(Rows);
		Grid.Bits.resize((static_cast<size_t>(Width) * Rows + 31) / 32);
	}
	// The second pass only adds bits, so a reused grid must be cleared first.
	std::fill(Grid.Bits.begin(), Grid.Bits.end(), 0u);

	Column = 0;
	uint64 Row = 0;
	for (const char* P = Text; *P; ++P)
	{
		if (*P == '|')
		{
			Column = 0;
			++Row;
			continue;
		}
		if (*P == '*' && Column >= MinStar && Column - MinStar < Width)
		{
			// In "_**|__*" the star of the second row is at column 2, so its bit is 1 * 2 + (2 -
			// 1) = 3.
			const uint64 Bit = Row * Width + (Column - MinStar);
			Grid.Bits[Bit / 32] |= 1u << (Bit % 32);
		}
		++Column;
	}
	return true;
}

void FInventoryGrid::Reset(uint16 InWidth, uint16 InHeight)
{
	Width = InWidth;
	Height = InHeight;
	// Rounds up to whole words: 5 by 7 is 35 bits and takes 2 words. Resizing keeps old words,
	// hence the fill after it.
	Bits.resize((static_cast<size_t>(InWidth) * InHeight + 31) / 32);
	std::fill(Bits.begin(), Bits.end(), 0u);
}

void FInventoryGrid::Set(uint32 X, uint32 Y)
{
	if (X < Width && Y < Height)
	{
		const uint32 Bit = Y * Width + X;
		Bits[Bit / 32] |= 1u << (Bit % 32);
	}
}

uint32 FInventoryGrid::CountSet() const
{
	uint32 Count = 0;
	for (uint32 Word : Bits)
	{
		// Counting whole words is right as long as the spare bits after the last cell stay zero;
		// Set and the parser write inside the grid only.
		Count += static_cast<uint32>(std::popcount(Word));
	}
	return Count;
}

namespace
{
	// The rotation table: grid column = X + ColC * c + ColR * r + ColW * (W - 1) + ColH * (H - 1), rows alike.
	struct FRotation
	{
		int32 ColC, ColR, ColW, ColH;
		int32 RowC, RowR, RowW, RowH;
		bool bSwapsSize;
	};
	// The W and H terms shift the turned shape back so that (X, Y) stays its top left corner. For
	// a shape 3 wide and 1 high, rotation 1 sends c = 0, 1, 2 to rows Y + 2, Y + 1, Y, all in
	// column X.
	constexpr FRotation Rotations[4] = {
		{1, 0, 0, 0, 0, 1, 0, 0, false},
		{0, 1, 0, 0, -1, 0, 1, 0, true},
		{-1, 0, 1, 0, 0, -1, 0, 1, false},
		{0, -1, 0, 1, 1, 0, 0, 0, true},
	};

	bool ShapeCell(const FInventoryGrid& Shape, uint32 C, uint32 R)
	{
		const uint32 Bit = R * Shape.Width + C;
		return (Shape.Bits[Bit / 32] >> (Bit % 32)) & 1u;
	}

	bool GridCell(const FInventoryGrid& Grid, uint32 X, uint32 Y)
	{
		const uint32 Bit = Y * Grid.Width + X;
		return (Grid.Bits[Bit / 32] >> (Bit % 32)) & 1u;
	}

	// Calls Visit(grid x, grid y) for every filled shape cell; the coordinates are signed and may leave the grid.
	template <typename F>
	void ForEachCoveredCell(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, F&& Visit)
	{
		// Rotation indexes the table directly, so it must already be known to be at most 3.
		const FRotation& T = Rotations[Rotation];
		const int32 W1 = int32(Shape.Width) - 1;
		const int32 H1 = int32(Shape.Height) - 1;
		const int32 BaseX = X + T.ColW * W1 + T.ColH * H1;
		const int32 BaseY = Y + T.RowW * W1 + T.RowH * H1;
		for (uint32 R = 0; R < Shape.Height; ++R)
		{
			for (uint32 C = 0; C < Shape.Width; ++C)
			{
				if (ShapeCell(Shape, C, R))
				{
					Visit(BaseX + T.ColC * int32(C) + T.ColR * int32(R), BaseY + T.RowC * int32(C) + T.RowR * int32(R));
				}
			}
		}
	}

	// The footprint at (X, Y) lies inside the grid, and the rotation is one of the four.
	bool FootprintFits(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, const FInventoryGrid& Grid)
	{
		if (X < 0 || Y < 0 || Rotation > 3)
		{
			return false;
		}
		const bool bSwap = Rotations[Rotation].bSwapsSize;
		const int64 FootW = bSwap ? Shape.Height : Shape.Width;
		const int64 FootH = bSwap ? Shape.Width : Shape.Height;
		// The sums are 64-bit so that a huge X or Y can't wrap around and seem to fit.
		return int64(X) + FootW <= Grid.Width && int64(Y) + FootH <= Grid.Height;
	}
}

bool CanPlaceShape(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, const FInventoryGrid& Grid)
{
	// Must come first, since GridCell reads the words without a bounds check.
	if (!FootprintFits(X, Y, Rotation, Shape, Grid))
	{
		return false;
	}
	bool bFree = true;
	ForEachCoveredCell(X, Y, Rotation, Shape, [&](int32 GX, int32 GY) {
		bFree = bFree && !GridCell(Grid, uint32(GX), uint32(GY));
	});
	return bFree;
}

void MarkShape(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, FInventoryGrid& Grid)
{
	if (Rotation > 3)
	{
		return;
	}
	// The shape may hang over the edge: cells with a negative coordinate are skipped here, and Set
	// drops those past the right or bottom.
	ForEachCoveredCell(X, Y, Rotation, Shape, [&](int32 GX, int32 GY) {
		if (GX >= 0 && GY >= 0)
		{
			Grid.Set(uint32(GX), uint32(GY));
		}
	});
}

bool PlaceShapeInGrid(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, FInventoryGrid& Grid)
{
	if (!FootprintFits(X, Y, Rotation, Shape, Grid))
	{
		return false;
	}
	// Occupancy isn't tested, so cells already taken simply stay set; CanPlaceShape is the test
	// for free space.
	MarkShape(X, Y, Rotation, Shape, Grid);
	return true;
}

uint32 CountShapeOverlap(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, const FInventoryGrid& Grid)
{
	if (!FootprintFits(X, Y, Rotation, Shape, Grid))
	{
		// A footprint that leaves the grid also counts as no overlap.
		return 0;
	}
	uint32 Count = 0;
	ForEachCoveredCell(X, Y, Rotation, Shape, [&](int32 GX, int32 GY) {
		Count += GridCell(Grid, uint32(GX), uint32(GY)) ? 1 : 0;
	});
	return Count;
}

uint32 CountDistinctRotations(const FInventoryGrid& Shape)
{
	// Any gap counts as four rotations, even in a symmetric shape. A solid 2 by 1 has two and a
	// solid 2 by 2 has one; the rest repeat the same cells.
	if (Shape.CountSet() < uint32(Shape.Width) * Shape.Height)
	{
		return 4;
	}
	return Shape.Width == Shape.Height ? 1 : 2;
}

bool FindFreeGridPosition(const FInventoryGrid& Shape, const FInventoryGrid& Grid, int32& OutX, int32& OutY,
                          uint32& OutRotation)
{
	const uint32 Tries = CountDistinctRotations(Shape);
	// Rotation is the outermost loop, so an unturned position anywhere beats a turned one nearer
	// the top; within a rotation, rows go top down, left to right.
	for (uint32 Rotation = 0; Rotation < Tries; ++Rotation)
	{
		for (int32 Y = 0; Y < Grid.Height; ++Y)
		{
			for (int32 X = 0; X < Grid.Width; ++X)
			{
				if (CanPlaceShape(X, Y, Rotation, Shape, Grid))
				{
					OutX = X;
					OutY = Y;
					OutRotation = Rotation;
					return true;
				}
			}
		}
	}
	OutX = UnplacedPosition;
	OutY = UnplacedPosition;
	OutRotation = 0;
	return false;
}
