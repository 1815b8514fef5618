/*
 * Converts bytes to padded Base64 text and back, passing each group of three bytes or four
 * characters through a 24-bit integer.
 */
#include "Misc/Base64.h"

namespace
{
	constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

	int32 ValueOf(char C)
	{
		if (C >= 'A' && C <= 'Z') return C - 'A';
		if (C >= 'a' && C <= 'z') return C - 'a' + 26;
		if (C >= '0' && C <= '9') return C - '0' + 52;
		if (C == '+') return 62;
		if (C == '/') return 63;
		return -1;
	}
}

FString FBase64::Encode(const uint8* Data, size_t Size)
{
	std::string Out;
	// Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
	Out.reserve((Size + 2) / 3 * 4);
	for (size_t Index = 0; Index < Size; Index += 3)
	{
		const size_t Count = Size - Index < 3 ? Size - Index : 3;
		uint32 Group = uint32{Data[Index]} << 16;
		if (Count > 1) Group |= uint32{Data[Index + 1]} << 8;
		if (Count > 2) Group |= Data[Index + 2];
		Out += Alphabet[(Group >> 18) & 63];
		Out += Alphabet[(Group >> 12) & 63];
		Out += Count > 1 ? Alphabet[(Group >> 6) & 63] : '=';
		Out += Count > 2 ? Alphabet[Group & 63] : '=';
	}
	return FString(std::move(Out));
}

// Empty text succeeds with no bytes. On a bad character, OutData keeps the groups decoded before
// it.
bool FBase64::Decode(const FString& Text, TArray<uint8>& OutData)
{
	const std::string_view In = Text.View();
	OutData.clear();
	if (In.size() % 4 != 0)
	{
		return false;
	}
	for (size_t Index = 0; Index < In.size(); Index += 4)
	{
		const bool bLast = Index + 4 == In.size();
		// Padding counts in the last group only; an '=' elsewhere gets -1 from ValueOf and fails.
		// "TQ==" has padding 2 and yields the single byte 77.
		const size_t Padding = bLast ? (In[Index + 3] == '=' ? (In[Index + 2] == '=' ? 2 : 1) : 0) : 0;
		uint32 Group = 0;
		for (size_t Offset = 0; Offset < 4; ++Offset)
		{
			const int32 Value = Offset >= 4 - Padding ? 0 : ValueOf(In[Index + Offset]);
			if (Value < 0)
			{
				return false;
			}
			Group = (Group << 6) | static_cast<uint32>(Value);
		}
		OutData.push_back(static_cast<uint8>(Group >> 16));
		if (Padding < 2) OutData.push_back(static_cast<uint8>(Group >> 8));
		if (Padding < 1) OutData.push_back(static_cast<uint8>(Group));
	}
	return true;
}
