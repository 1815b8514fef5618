#pragma once

// FGuid: 128 bits as four 32-bit words. The zero value is the invalid guid.

#include "Core/String.h"

enum class EGuidFormats
{
	// "00000000000000000000000000000000" (A, B, C, D as 8 upper-case hex digits each).
	Digits,
	// "00000000-0000-0000-0000-000000000000".
	DigitsWithHyphens,
	// "{00000000-0000-0000-0000-000000000000}".
	DigitsWithHyphensInBraces,
	// "(00000000-0000-0000-0000-000000000000)".
	DigitsWithHyphensInParentheses,
};

struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD)
	    : A(InA)
	    , B(InB)
	    , C(InC)
	    , D(InD)
	{
	}

	// A random (version 4) guid from the system's random device.
	static FGuid NewGuid();

	bool IsValid() const { return (A | B | C | D) != 0; }
	void Invalidate() { A = B = C = D = 0; }

	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;
	// Accepts any of the formats above, upper or lower case; false (Out untouched) otherwise.
	static bool Parse(const FString& Text, FGuid& OutGuid);
	static bool ParseExact(const FString& Text, EGuidFormats Format, FGuid& OutGuid);

	friend bool operator==(const FGuid& X, const FGuid& Y) = default;
	friend auto operator<=>(const FGuid& X, const FGuid& Y) = default;
};

uint32 GetTypeHash(const FGuid& Guid);

inline FString LexToString(const FGuid& Guid)
{
	return Guid.ToString();
}

inline bool LexTryParseString(FGuid& Out, const FString& Text)
{
	return FGuid::Parse(Text, Out);
}
