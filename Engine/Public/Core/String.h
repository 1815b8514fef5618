#pragma once

// FString: the engine string, holding UTF-8.
//
// Behaviour to know before using it:
// - Positions and lengths (Len, Left, Mid, Find, ...) count characters, i.e. Unicode code points; a byte that is not
//   part of a valid UTF-8 sequence counts as one character. NumBytes and the std::string accessors give bytes.
// - Like the engine's string, the comparison operators (==, !=, <, ...) ignore letter case, and so do the defaults of
//   Find, Contains, StartsWith, EndsWith and Replace. Equals and Compare are case-sensitive by default. Case folding
//   covers ASCII letters only, so it never depends on the process locale.
// - Text is never narrowed: bytes above 0x7F stay as they are.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <cstdarg>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

class FString
{
public:
	FString() = default;
	FString(const char* Text)
	    : Data(Text ? Text : "")
	{
	}
	FString(std::string Text)
	    : Data(std::move(Text))
	{
	}
	FString(std::string_view Text)
	    : Data(Text)
	{
	}
	FString(const char* Text, size_t NumBytes)
	    : Data(Text, NumBytes)
	{
	}

	// printf-style formatting; %s takes a const char* (use *SomeString).
	static FString Printf(const char* Format, ...) TREKWOOD_PRINTF_FORMAT(1, 2);
	static FString VPrintf(const char* Format, va_list Args);
	static FString FromInt(int64 Value);
	// One character from a code point, encoded as UTF-8 (invalid code points give U+FFFD).
	static FString Chr(uint32 CodePoint);
	static FString Join(const TArray<FString>& Parts, const FString& Separator);

	// The UTF-8 text, NUL-terminated.
	const char* operator*() const { return Data.c_str(); }
	const char* c_str() const { return Data.c_str(); }
	const std::string& ToStdString() const { return Data; }
	std::string& GetStdString() { return Data; }
	std::string_view View() const { return Data; }

	// Number of characters (code points).
	int32 Len() const;
	int32 NumBytes() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty() { Data.clear(); }
	void Reset() { Data.clear(); }
	// True when every byte is below 0x80.
	bool IsAscii() const;
	// The code point of the character at Index, or 0 when Index is out of range.
	uint32 CharAt(int32 Index) const;
	// The code points of the text, in order.
	TArray<uint32> ToCodePoints() const;

	FString& Append(const FString& Text)
	{
		Data += Text.Data;
		return *this;
	}
	FString& Append(const char* Text)
	{
		Data += Text ? Text : "";
		return *this;
	}
	FString& AppendChar(char Character)
	{
		Data += Character;
		return *this;
	}
	FString& AppendInt(int64 Value);
	FString& operator+=(const FString& Text) { return Append(Text); }
	FString& operator+=(const char* Text) { return Append(Text); }
	FString& operator+=(char Character) { return AppendChar(Character); }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	// <0, 0 or >0, by bytes (ASCII letters folded to lower case when ignoring case).
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// Character index of the first match starting at or after StartPosition, or (FromEnd) of the last match ending at
	// or before it; INDEX_NONE when there is none.
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Find(SubStr, SearchCase) != INDEX_NONE;
	}
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	// Splits at the first (or last) occurrence of InS; false (outputs untouched) when InS does not occur.
	bool Split(const FString& InS, FString* LeftS, FString* RightS,
	           ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;

	FString Replace(const FString& From, const FString& To,
	                ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	// Returns the number of replacements.
	int32 ReplaceInline(const FString& From, const FString& To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	FString ToUpper() const;
	FString ToLower() const;
	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;

	// Splits at every Delimiter (matched case-sensitively); returns the number of pieces. An empty delimiter gives the
	// whole text as one piece.
	int32 ParseIntoArray(TArray<FString>& OutArray, const FString& Delimiter, bool bCullEmpty = true) const;
	// Splits at "\n", "\r\n" and "\r".
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Optional sign, digits, at most one '.', nothing else (the engine's test).
	bool IsNumeric() const;
	// "true", "yes" and "on" (any case) are true; otherwise a number other than 0 is true.
	bool ToBool() const;

	// Turns "\\n", "\\r", "\\t", "\\\"", "\\'" and "\\\\" into the characters they name; other backslashes stay.
	FString ReplaceEscapedCharWithChar() const;
	// The reverse of ReplaceEscapedCharWithChar.
	FString ReplaceCharWithEscapedChar() const;

	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	friend FString operator+(const FString& A, const char* B) { return FString(A.Data + (B ? B : "")); }
	friend FString operator+(const char* A, const FString& B) { return FString((A ? A : "") + B.Data); }
	// Path join: exactly one "/" between the two parts (FPaths::Combine for two parts).
	friend FString operator/(const FString& A, const FString& B);

	// The engine's comparison operators ignore case.
	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator==(const FString& A, const char* B) { return A.Equals(FString(B), ESearchCase::IgnoreCase); }
	friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }
	friend bool operator>(const FString& A, const FString& B) { return B < A; }
	friend bool operator<=(const FString& A, const FString& B) { return !(B < A); }
	friend bool operator>=(const FString& A, const FString& B) { return !(A < B); }

private:
	// Byte offset of the character at Index (clamped to the end).
	size_t ByteOffsetOf(int32 Index) const;
	int32 CharIndexOf(size_t ByteOffset) const;

	std::string Data;
};

// Case-sensitive ordering, for maps that must tell "Key" from "key".
struct FStringCaseSensitiveLess
{
	bool operator()(const FString& A, const FString& B) const { return A.ToStdString() < B.ToStdString(); }
};

inline std::ostream& operator<<(std::ostream& Out, const FString& Text)
{
	return Out << Text.ToStdString();
}

// Hash consistent with operator== (ASCII case folded).
uint32 GetTypeHash(const FString& Text);

template <>
struct std::hash<FString>
{
	size_t operator()(const FString& Text) const { return GetTypeHash(Text); }
};

// The engine's C-string helpers, on UTF-8.
struct FCString
{
	// Leading blanks, optional sign, digits; stops at the first other character; 0 when there are no digits.
	// Values out of range saturate.
	static int32 Atoi(const char* Text);
	// The same over Text's bytes alone, which need not end in a NUL.
	static int32 Atoi(std::string_view Text);
	static int64 Atoi64(const char* Text);
	// The C library's strtol in Base (0, or 2 to 36) narrowed to int32 as the engine does; End (when not null)
	// gets the first character not read, Text itself when there were no digits.
	static int32 Strtoi(const char* Text, char** End, int32 Base);
	static float Atof(const char* Text);
	static double Atod(const char* Text);
	static int32 Stricmp(const char* A, const char* B);
	static int32 Strnicmp(const char* A, const char* B, size_t Count);
};

// ASCII-only case helpers shared by FString and FName.
namespace StringCase
{
	inline char ToLowerAscii(char C)
	{
		return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
	}
	inline char ToUpperAscii(char C)
	{
		return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
	}
	std::string FoldAscii(std::string_view Text);
} // namespace StringCase

// Text conversions for values kept as text (configuration, stored values).
FString LexToString(const FString& Value);
FString LexToString(bool Value);
FString LexToString(int32 Value);
FString LexToString(int64 Value);
FString LexToString(uint32 Value);
FString LexToString(uint64 Value);
// Shortest text that reads back to the same value.
FString LexToString(float Value);
FString LexToString(double Value);
// Each returns false and leaves Out unchanged when Text is not a whole value of the type.
bool LexTryParseString(FString& Out, const FString& Text);
bool LexTryParseString(bool& Out, const FString& Text);
bool LexTryParseString(int32& Out, const FString& Text);
bool LexTryParseString(int64& Out, const FString& Text);
bool LexTryParseString(uint32& Out, const FString& Text);
bool LexTryParseString(uint64& Out, const FString& Text);
bool LexTryParseString(float& Out, const FString& Text);
bool LexTryParseString(double& Out, const FString& Text);
