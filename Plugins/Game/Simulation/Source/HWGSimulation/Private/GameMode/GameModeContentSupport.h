#pragma once

// Small conversions shared by the content's query calls.

#include "Core/CoreTypes.h"
#include "Core/Name.h"
#include "Core/String.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace GameModeContent
{
	/** Text bytes above 127 become "?": the engine strings these names go into are read as 7-bit text. */
	inline FString SevenBitString(std::string Text)
	{
		for (char& Byte : Text)
		{
			Byte = static_cast<unsigned char>(Byte) > 127 ? '?' : Byte;
		}
		return FString(std::move(Text));
	}

	/** Float to integer with saturation: NaN gives 0, values past the range its nearest end. */
	inline int32 SaturateToInt32(double Value)
	{
		if (std::isnan(Value))
		{
			return 0;
		}
		if (Value >= double(std::numeric_limits<int32>::max()))
		{
			return std::numeric_limits<int32>::max();
		}
		if (Value <= double(std::numeric_limits<int32>::min()))
		{
			return std::numeric_limits<int32>::min();
		}
		return int32(Value);
	}

	inline uint32 SaturateToUInt32(double Value)
	{
		if (std::isnan(Value) || Value <= 0.0)
		{
			return 0;
		}
		if (Value >= double(std::numeric_limits<uint32>::max()))
		{
			return std::numeric_limits<uint32>::max();
		}
		return uint32(Value);
	}

	/** A stored stat as the content shows it: rounded up. */
	inline int32 RoundUpStat(float Value)
	{
		return SaturateToInt32(std::ceil(double(Value)));
	}

	/** Entry Index of a name list, entry 0 when out of range; "" for an empty list. */
	inline const std::string& NameListEntry(const std::vector<std::string>& Strings, uint32 Index)
	{
		static const std::string Empty;
		if (Strings.empty())
		{
			return Empty;
		}
		return Index < Strings.size() ? Strings[Index] : Strings[0];
	}

	inline FName ToName(const std::string& Text)
	{
		return Text.empty() ? FName() : FName(std::string_view(Text));
	}
}
