/*
 * Creates, prints and reads 128-bit identifiers held as four 32-bit words, A to D. Printing and
 * strict parsing share the same four text layouts, so text written by ToString can be read back by
 * ParseExact with the same format. Parse tries each layout in turn through ParseExact. The hex
 * readers beneath them report failure through their return value, and the public parsers write the
 * caller's result only on success.
 */
#include "Core/Guid.h"

#include <mutex>
#include <random>

namespace
{
	bool HexValue(char C, uint32& Out)
	{
		if (C >= '0' && C <= '9')
		{
			Out = static_cast<uint32>(C - '0');
		}
		else if (C >= 'a' && C <= 'f')
		{
			Out = static_cast<uint32>(C - 'a' + 10);
		}
		else if (C >= 'A' && C <= 'F')
		{
			Out = static_cast<uint32>(C - 'A' + 10);
		}
		else
		{
			return false;
		}
		return true;
	}

	bool ReadHex(std::string_view Text, uint32& Out)
	{
		uint32 Value = 0;
		for (const char C : Text)
		{
			uint32 Digit = 0;
			if (!HexValue(C, Digit))
			{
				return false;
			}
			Value = (Value << 4) | Digit;
		}
		// Written only after the whole text has passed. Value holds eight digits at most, and a
		// ninth would push the first one out; the callers pass four or eight.
		Out = Value;
		return true;
	}

	// Reads "00000000-0000-0000-0000-000000000000".
	bool ReadHyphenated(std::string_view Text, FGuid& Out)
	{
		if (Text.size() != 36 || Text[8] != '-' || Text[13] != '-' || Text[18] != '-' || Text[23] != '-')
		{
			return false;
		}
		uint32 A, B1, B2, C1, C2, D;
		if (!ReadHex(Text.substr(0, 8), A) || !ReadHex(Text.substr(9, 4), B1) || !ReadHex(Text.substr(14, 4), B2) ||
		    !ReadHex(Text.substr(19, 4), C1) || !ReadHex(Text.substr(24, 4), C2) || !ReadHex(Text.substr(28, 8), D))
		{
			return false;
		}
		// The four-digit groups are halves of B and C: "1234-4ABC" gives B1 = 0x1234 and B2 =
		// 0x4ABC, so B = 0x12344ABC.
		Out = FGuid(A, (B1 << 16) | B2, (C1 << 16) | C2, D);
		return true;
	}
} // namespace

FGuid FGuid::NewGuid()
{
	static std::mutex Mutex;
	static std::mt19937_64 Generator{[]
	                                 {
		                                 std::random_device Device;
		                                 return (uint64(Device()) << 32) ^ Device();
	                                 }()};
	// The generator is shared by all callers and each draw changes its state, so both draws are
	// made under the lock.
	std::lock_guard Lock(Mutex);
	const uint64 High = Generator();
	const uint64 Low = Generator();
	FGuid Guid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32),
	           static_cast<uint32>(Low));
	// Version 4 and the RFC 4122 variant, so the text form reads as a random UUID.
	Guid.B = (Guid.B & 0xFFFF0FFFu) | 0x00004000u;
	// Clears the top two bits and sets them to binary 10: 0xF1234567 becomes 0xB1234567. The
	// fourth text group therefore starts with 8, 9, A or B.
	Guid.C = (Guid.C & 0x3FFFFFFFu) | 0x80000000u;
	return Guid;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
		case EGuidFormats::DigitsWithHyphens:
			return FString::Printf("%08X-%04X-%04X-%04X-%04X%08X", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::DigitsWithHyphensInBraces:
			return FString::Printf("{%08X-%04X-%04X-%04X-%04X%08X}", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::DigitsWithHyphensInParentheses:
			return FString::Printf("(%08X-%04X-%04X-%04X-%04X%08X)", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::Digits:
		// An unknown format prints as plain digits here, whereas ParseExact rejects it.
		default:
			return FString::Printf("%08X%08X%08X%08X", A, B, C, D);
	}
}

bool FGuid::ParseExact(const FString& Text, EGuidFormats Format, FGuid& OutGuid)
{
	const std::string_view View = Text.View();
	FGuid Result;
	switch (Format)
	{
		case EGuidFormats::Digits:
			if (View.size() != 32 || !ReadHex(View.substr(0, 8), Result.A) || !ReadHex(View.substr(8, 8), Result.B) ||
			    !ReadHex(View.substr(16, 8), Result.C) || !ReadHex(View.substr(24, 8), Result.D))
			{
				return false;
			}
			break;
		case EGuidFormats::DigitsWithHyphens:
			if (!ReadHyphenated(View, Result))
			{
				return false;
			}
			break;
		case EGuidFormats::DigitsWithHyphensInBraces:
		case EGuidFormats::DigitsWithHyphensInParentheses:
		{
			const char Open = Format == EGuidFormats::DigitsWithHyphensInBraces ? '{' : '(';
			const char Close = Format == EGuidFormats::DigitsWithHyphensInBraces ? '}' : ')';
			// The size is tested first, so front and back are never called on an empty view.
			if (View.size() != 38 || View.front() != Open || View.back() != Close ||
			    !ReadHyphenated(View.substr(1, 36), Result))
			{
				return false;
			}
			break;
		}
		default:
			return false;
	}
	OutGuid = Result;
	return true;
}

bool FGuid::Parse(const FString& Text, FGuid& OutGuid)
{
	// The order does not affect the result: the layouts differ in length (32, 36 or 38) or in
	// their brackets, so at most one can match.
	for (const EGuidFormats Format :
	     {EGuidFormats::Digits, EGuidFormats::DigitsWithHyphens, EGuidFormats::DigitsWithHyphensInBraces,
	      EGuidFormats::DigitsWithHyphensInParentheses})
	{
		if (ParseExact(Text, Format, OutGuid))
		{
			return true;
		}
	}
	return false;
}

uint32 GetTypeHash(const FGuid& Guid)
{
	// Word order matters, and overflow wraps: words 1, 2, 3, 4 give 33, then 1026, then 31810.
	uint32 Hash = Guid.A;
	for (const uint32 Word : {Guid.B, Guid.C, Guid.D})
	{
		Hash = Hash * 31u + Word;
	}
	return Hash;
}
