#include "GameDB/InventoryGrid.h"

#include <algorithm>

bool FInventoryGrid::IsSet(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= Width || Y >= Height)
	{
		return false;
	}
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
			const uint64 Bit = Row * Width + (Column - MinStar);
			Grid.Bits[Bit / 32] |= 1u << (Bit % 32);
		}
		++Column;
	}
	return true;
}
