/*
 * Converts between hex text and float channels by scaling with 255 alone, with no gamma step.
 */
#include "Math/Color.h"

#include <algorithm>
#include <cmath>
#include <string>

std::optional<FLinearColor> FLinearColor::FromHex(const FString& Text)
{
	std::string Digits = Text.ToStdString();
	if (!Digits.empty() && Digits[0] == '#')
	{
		Digits.erase(0, 1);
	}
	if (Digits.size() != 6 && Digits.size() != 8)
	{
		return std::nullopt;
	}
	// Alpha starts at 1, so six digits give an opaque colour.
	float Channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	for (size_t Index = 0; Index < Digits.size() / 2; ++Index)
	{
		int Value = 0;
		for (size_t Digit = 0; Digit < 2; ++Digit)
		{
			const char C = Digits[Index * 2 + Digit];
			int Nibble = -1;
			if (C >= '0' && C <= '9')
				Nibble = C - '0';
			else if (C >= 'a' && C <= 'f')
				Nibble = C - 'a' + 10;
			else if (C >= 'A' && C <= 'F')
				Nibble = C - 'A' + 10;
			if (Nibble < 0)
			{
				return std::nullopt;
			}
			// "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
			Value = Value * 16 + Nibble;
		}
		Channels[Index] = static_cast<float>(Value) / 255.0f;
	}
	return FLinearColor(Channels[0], Channels[1], Channels[2], Channels[3]);
}

FString FLinearColor::ToHex() const
{
	// Clamping keeps each channel within two digits; 0.5 becomes 127.5, rounds to 128 and prints
	// as 80.
	auto Byte = [](float Channel)
	{ return static_cast<unsigned>(std::lround(std::clamp(Channel, 0.0f, 1.0f) * 255.0f)); };
	return FString::Printf("#%02X%02X%02X%02X", Byte(R), Byte(G), Byte(B), Byte(A));
}
