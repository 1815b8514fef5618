/*
 * Implements a string stored as UTF-8 bytes but indexed by code point, together with number
 * parsing, formatting and C-string helpers. Public positions and counts are converted to byte
 * offsets by walking the text from its start, and search results are converted back. The searches,
 * cuts and replacements then work on bytes. Malformed bytes count as one character each, so every
 * walk moves forward and ends. Case is ignored for ASCII letters only. The strict parsers accept
 * or reject a whole text, while the Atoi family reads a leading number and ignores what follows.
 */
#include "Core/String.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
	// Length of the UTF-8 sequence starting at Text[Offset], or 1 when the bytes there do not form a valid sequence.
	size_t SequenceLength(std::string_view Text, size_t Offset)
	{
		const unsigned char Lead = static_cast<unsigned char>(Text[Offset]);
		size_t Length = 0;
		if (Lead < 0x80)
		{
			return 1;
		}
		else if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			Length = 2;
		}
		else if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			Length = 3;
		}
		else if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			Length = 4;
		}
		else
		{
			// Stray continuation bytes (0x80 to 0xBF), 0xC0 and 0xC1, which could only begin
			// overlong forms, and leads above 0xF4.
			return 1;
		}
		// A sequence cut off by the end of the text; this test also keeps the reads below in
		// bounds.
		if (Offset + Length > Text.size())
		{
			return 1;
		}
		for (size_t Index = 1; Index < Length; ++Index)
		{
			if ((static_cast<unsigned char>(Text[Offset + Index]) & 0xC0) != 0x80)
			{
				return 1;
			}
		}
		const unsigned char Second = static_cast<unsigned char>(Text[Offset + 1]);
		// Overlong forms, surrogates and code points above U+10FFFF are not valid UTF-8.
		if ((Lead == 0xE0 && Second < 0xA0) || (Lead == 0xED && Second > 0x9F) || (Lead == 0xF0 && Second < 0x90) ||
		    (Lead == 0xF4 && Second > 0x8F))
		{
			// For example, ED A0 80 would decode to the surrogate U+D800, so it is walked as three
			// separate one-byte characters.
			return 1;
		}
		return Length;
	}

	// Length must come from SequenceLength for the same offset, as nothing is checked again here.
	// A malformed byte decodes to its own value, so a stray 0xE9 gives 0xE9, the same result as a
	// valid U+00E9.
	uint32 DecodeAt(std::string_view Text, size_t Offset, size_t Length)
	{
		const unsigned char Lead = static_cast<unsigned char>(Text[Offset]);
		if (Length == 1)
		{
			return Lead;
		}
		// Drops the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for two,
		// three or four bytes. E2 82 AC goes 0x2, 0x82, 0x20AC.
		uint32 CodePoint = Lead & (0xFF >> (Length + 1));
		for (size_t Index = 1; Index < Length; ++Index)
		{
			CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(Text[Offset + Index]) & 0x3F);
		}
		return CodePoint;
	}

	// A fixed ASCII set that does not depend on the locale. None of these bytes occurs inside a
	// multi-byte UTF-8 sequence, so trimming byte by byte cannot split a character.
	bool IsBlank(char C)
	{
		return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f';
	}

	// From and the result are byte offsets. An empty needle matches at From as long as From is
	// within the text, so callers that must not accept one test for it themselves.
	size_t FindBytes(std::string_view Haystack, std::string_view Needle, size_t From, bool bIgnoreCase)
	{
		if (Needle.size() > Haystack.size())
		{
			return std::string_view::npos;
		}
		for (size_t Pos = From; Pos + Needle.size() <= Haystack.size(); ++Pos)
		{
			bool bMatch = true;
			for (size_t Index = 0; Index < Needle.size(); ++Index)
			{
				char A = Haystack[Pos + Index];
				char B = Needle[Index];
				if (bIgnoreCase)
				{
					A = StringCase::ToLowerAscii(A);
					B = StringCase::ToLowerAscii(B);
				}
				if (A != B)
				{
					bMatch = false;
					break;
				}
			}
			if (bMatch)
			{
				return Pos;
			}
		}
		return std::string_view::npos;
	}

	size_t RFindBytes(std::string_view Haystack, std::string_view Needle, size_t EndLimit, bool bIgnoreCase)
	{
		// Last match that ends at or before byte offset EndLimit.
		size_t Result = std::string_view::npos;
		size_t Pos = FindBytes(Haystack, Needle, 0, bIgnoreCase);
		while (Pos != std::string_view::npos && Pos + Needle.size() <= EndLimit)
		{
			Result = Pos;
			// Moves on by one byte rather than by the needle's length, so overlapping matches
			// count: the last "aa" in "aaa" is at 1, not 0.
			Pos = FindBytes(Haystack, Needle, Pos + 1, bIgnoreCase);
		}
		return Result;
	}

	// Accepts only a text that is a number from end to end and fits T. Out is left alone on
	// failure.
	template <typename T>
	bool ParseInteger(T& Out, const FString& Text)
	{
		std::string_view View = Text.View();
		if (!View.empty() && View.front() == '+')
		{
			// from_chars does not accept a leading plus, so it is removed here. The test that
			// follows keeps "+-5" from passing as -5.
			View.remove_prefix(1);
			if (!View.empty() && View.front() == '-')
			{
				return false;
			}
		}
		T Value{};
		const auto [End, Error] = std::from_chars(View.data(), View.data() + View.size(), Value);
		// End must reach the end of the view, which rejects "12x"; a value too large for T arrives
		// as an error.
		if (View.empty() || Error != std::errc() || End != View.data() + View.size())
		{
			return false;
		}
		Out = Value;
		return true;
	}

	template <typename T>
	bool ParseFloating(T& Out, const FString& Text)
	{
		std::string_view View = Text.View();
		if (!View.empty() && View.front() == '+')
		{
			View.remove_prefix(1);
		}
		T Value{};
		const auto [End, Error] = std::from_chars(View.data(), View.data() + View.size(), Value);
		if (View.empty() || Error != std::errc() || End != View.data() + View.size())
		{
			return false;
		}
		Out = Value;
		return true;
	}

	// Writes the shortest digits that read back as the same T. The type matters: 0.1f gives "0.1",
	// whereas the same value widened to double would give a much longer text.
	template <typename T>
	FString FloatingToString(T Value)
	{
		char Buffer[64];
		const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return Error == std::errc() ? FString(Buffer, static_cast<size_t>(End - Buffer)) : FString("0");
	}

	// Leading blanks, sign and digits, saturating at the limits of int64.
	int64 ParseLeadingInteger(std::string_view Text)
	{
		size_t At = 0;
		while (At < Text.size() && IsBlank(Text[At]))
		{
			++At;
		}
		bool bNegative = false;
		if (At < Text.size() && (Text[At] == '+' || Text[At] == '-'))
		{
			bNegative = Text[At] == '-';
			++At;
		}
		uint64 Magnitude = 0;
		// The negative range reaches one further than the positive one, so the limit on the
		// magnitude depends on the sign.
		const uint64 Limit = bNegative ? uint64(INT64_MAX) + 1 : uint64(INT64_MAX);
		for (; At < Text.size() && Text[At] >= '0' && Text[At] <= '9'; ++At)
		{
			const uint64 Digit = static_cast<uint64>(Text[At] - '0');
			// Tests before multiplying, so the magnitude cannot wrap. With the positive limit
			// 9223372036854775807 and 922337203685477580 read so far, a 7 lands exactly on the
			// limit and an 8 saturates. Once at the limit, further digits leave it there.
			Magnitude = (Magnitude > (Limit - Digit) / 10) ? Limit : Magnitude * 10 + Digit;
		}
		if (bNegative)
		{
			// The magnitude of INT64_MIN does not fit in int64, so it cannot be converted and
			// negated like the others.
			return Magnitude == uint64(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64>(Magnitude);
		}
		return static_cast<int64>(Magnitude);
	}

	int64 ParseLeadingInteger(const char* Text)
	{
		return Text ? ParseLeadingInteger(std::string_view(Text)) : 0;
	}
} // namespace

std::string StringCase::FoldAscii(std::string_view Text)
{
	std::string Result(Text);
	for (char& C : Result)
	{
		C = ToLowerAscii(C);
	}
	return Result;
}

FString FString::Printf(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result = VPrintf(Format, Args);
	va_end(Args);
	return Result;
}

FString FString::VPrintf(const char* Format, va_list Args)
{
	va_list Copy;
	// vsnprintf uses up the list it is given. The first pass works on a copy so that Args is still
	// unread if a second pass is needed.
	va_copy(Copy, Args);
	char Small[256];
	const int Needed = std::vsnprintf(Small, sizeof(Small), Format, Copy);
	va_end(Copy);
	if (Needed < 0)
	{
		return FString();
	}
	// Needed leaves out the terminating NUL: 255 characters still fit the stack buffer, while 256
	// would be cut short and take the second pass.
	if (static_cast<size_t>(Needed) < sizeof(Small))
	{
		return FString(Small, static_cast<size_t>(Needed));
	}
	// One extra byte gives vsnprintf room for its NUL; the resize below removes it from the
	// string.
	std::string Large(static_cast<size_t>(Needed) + 1, '\0');
	std::vsnprintf(Large.data(), Large.size(), Format, Args);
	Large.resize(static_cast<size_t>(Needed));
	return FString(std::move(Large));
}

FString FString::FromInt(int64 Value)
{
	return FString(std::to_string(Value));
}

FString FString::Chr(uint32 CodePoint)
{
	if (CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
	{
		// Surrogates and values above U+10FFFF have no UTF-8 form, so they become the replacement
		// character, EF BF BD.
		CodePoint = 0xFFFD;
	}
	std::string Out;
	if (CodePoint < 0x80)
	{
		Out += static_cast<char>(CodePoint);
	}
	else if (CodePoint < 0x800)
	{
		Out += static_cast<char>(0xC0 | (CodePoint >> 6));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	else if (CodePoint < 0x10000)
	{
		// U+20AC takes this branch: 0xE0 | 0x2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
		Out += static_cast<char>(0xE0 | (CodePoint >> 12));
		Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	else
	{
		Out += static_cast<char>(0xF0 | (CodePoint >> 18));
		Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
		Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	return FString(std::move(Out));
}

FString FString::Join(const TArray<FString>& Parts, const FString& Separator)
{
	std::string Out;
	for (size_t Index = 0; Index < Parts.size(); ++Index)
	{
		// Separators go only between parts, and empty parts keep theirs: "a", "" and "b" joined by
		// "," give "a,,b".
		if (Index > 0)
		{
			Out += Separator.Data;
		}
		Out += Parts[Index].Data;
	}
	return FString(std::move(Out));
}

bool FString::IsAscii() const
{
	for (const char C : Data)
	{
		if (static_cast<unsigned char>(C) >= 0x80)
		{
			return false;
		}
	}
	return true;
}

// Counts code points, not bytes, by walking the whole string, so the cost grows with the length.
int32 FString::Len() const
{
	int32 Count = 0;
	for (size_t Offset = 0; Offset < Data.size(); Offset += SequenceLength(Data, Offset))
	{
		++Count;
	}
	return Count;
}

// Clamps at both ends: an index of zero or less gives 0, and one past the last character gives the
// byte size. Left, RightChop and Mid rely on this to take out-of-range positions without checks of
// their own.
size_t FString::ByteOffsetOf(int32 Index) const
{
	if (Index <= 0)
	{
		return 0;
	}
	size_t Offset = 0;
	for (int32 Char = 0; Char < Index && Offset < Data.size(); ++Char)
	{
		Offset += SequenceLength(Data, Offset);
	}
	return Offset;
}

// Counts the characters that start before ByteOffset, so an offset inside a sequence counts that
// character as well.
int32 FString::CharIndexOf(size_t ByteOffset) const
{
	int32 Count = 0;
	for (size_t Offset = 0; Offset < ByteOffset && Offset < Data.size(); Offset += SequenceLength(Data, Offset))
	{
		++Count;
	}
	return Count;
}

// Returns 0 outside the string, which cannot be told apart from a stored NUL. Each call walks from
// the start, so ToCodePoints, which makes a single pass, suits reading the whole text better.
uint32 FString::CharAt(int32 Index) const
{
	if (Index < 0)
	{
		return 0;
	}
	const size_t Offset = ByteOffsetOf(Index);
	if (Offset >= Data.size())
	{
		return 0;
	}
	return DecodeAt(Data, Offset, SequenceLength(Data, Offset));
}

TArray<uint32> FString::ToCodePoints() const
{
	TArray<uint32> Result;
	for (size_t Offset = 0; Offset < Data.size();)
	{
		const size_t Length = SequenceLength(Data, Offset);
		Result.push_back(DecodeAt(Data, Offset, Length));
		Offset += Length;
	}
	return Result;
}

FString& FString::AppendInt(int64 Value)
{
	Data += std::to_string(Value);
	return *this;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Compare(Other, SearchCase) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		// Bytes compare as unsigned values, which puts valid UTF-8 in code point order. The result
		// is reduced to -1, 0 or 1.
		const int Result = Data.compare(Other.Data);
		return Result < 0 ? -1 : (Result > 0 ? 1 : 0);
	}
	return FCString::Stricmp(Data.c_str(), Other.Data.c_str());
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
                    int32 StartPosition) const
{
	const bool bIgnoreCase = SearchCase == ESearchCase::IgnoreCase;
	size_t Found = std::string::npos;
	if (SearchDir == ESearchDir::FromStart)
	{
		const size_t From = StartPosition == INDEX_NONE ? 0 : ByteOffsetOf(StartPosition);
		Found = FindBytes(Data, SubStr.Data, From, bIgnoreCase);
	}
	else
	{
		// As in the engine, a backward search from StartPosition finds matches that end at or before it.
		const size_t EndLimit = StartPosition == INDEX_NONE ? Data.size() : ByteOffsetOf(StartPosition);
		// In "abcabc", searching for "abc" back from 5 gives 0, because the match at 3 ends at 6.
		Found = RFindBytes(Data, SubStr.Data, EndLimit, bIgnoreCase);
	}
	return Found == std::string::npos ? INDEX_NONE : CharIndexOf(Found);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	if (Prefix.Data.size() > Data.size())
	{
		return false;
	}
	// Cutting by the prefix's byte size works for both cases, since folding ASCII letters does not
	// change a text's length. An empty prefix matches.
	return FString(std::string_view(Data).substr(0, Prefix.Data.size())).Equals(Prefix, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	if (Suffix.Data.size() > Data.size())
	{
		return false;
	}
	return FString(std::string_view(Data).substr(Data.size() - Suffix.Data.size())).Equals(Suffix, SearchCase);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
                    ESearchDir::Type SearchDir) const
{
	const bool bIgnoreCase = SearchCase == ESearchCase::IgnoreCase;
	// The direction picks the first or the last separator: "a.b.c" split at "." gives "a" and
	// "b.c" from the start, "a.b" and "c" from the end.
	const size_t Found = SearchDir == ESearchDir::FromStart ? FindBytes(Data, InS.Data, 0, bIgnoreCase)
	                                                        : RFindBytes(Data, InS.Data, Data.size(), bIgnoreCase);
	// An empty separator would be found, so it is refused explicitly. Neither output is touched on
	// failure.
	if (Found == std::string::npos || InS.Data.empty())
	{
		return false;
	}
	// Copy first: an output may alias this string.
	const std::string Before = Data.substr(0, Found);
	const std::string After = Data.substr(Found + InS.Data.size());
	if (LeftS)
	{
		*LeftS = FString(Before);
	}
	if (RightS)
	{
		*RightS = FString(After);
	}
	return true;
}

FString FString::Left(int32 Count) const
{
	return FString(Data.substr(0, ByteOffsetOf(Count)));
}

FString FString::LeftChop(int32 Count) const
{
	// A negative count removes nothing. One larger than the length makes the argument negative,
	// which Left turns into an empty string.
	return Left(Len() - (Count < 0 ? 0 : Count));
}

FString FString::Right(int32 Count) const
{
	const int32 Length = Len();
	// Right(2) of "abcde" skips 5 - 2 = 3 characters and gives "de". A count above the length
	// makes the skip negative, so the whole string is returned.
	return RightChop(Length - (Count < 0 ? 0 : Count));
}

FString FString::RightChop(int32 Count) const
{
	return FString(Data.substr(ByteOffsetOf(Count)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count <= 0)
	{
		return FString();
	}
	if (Start < 0)
	{
		// The engine clamps a negative start and shortens the count by the same amount.
		const int64 End = int64(Start) + Count;
		if (End <= 0)
		{
			return FString();
		}
		// Mid(-2, 5) ends at 3, so it returns the first three characters.
		Count = static_cast<int32>(End);
		Start = 0;
	}
	const size_t Begin = ByteOffsetOf(Start);
	size_t End = Begin;
	// Walks on from Begin instead of adding Start and Count, whose sum could overflow when Count
	// is INT32_MAX to mean the rest.
	for (int32 Char = 0; Char < Count && End < Data.size(); ++Char)
	{
		End += SequenceLength(Data, End);
	}
	return FString(Data.substr(Begin, End - Begin));
}

FString FString::Replace(const FString& From, const FString& To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Builds the result in a separate string and assigns it last, so To may be this same string.
// Returns the number of replacements.
int32 FString::ReplaceInline(const FString& From, const FString& To, ESearchCase::Type SearchCase)
{
	// An empty From would match at every position without moving Pos forward, and the loop would
	// not end.
	if (From.Data.empty() || Data.empty())
	{
		return 0;
	}
	const bool bIgnoreCase = SearchCase == ESearchCase::IgnoreCase;
	std::string Out;
	int32 Count = 0;
	size_t Pos = 0;
	for (size_t Found = FindBytes(Data, From.Data, 0, bIgnoreCase); Found != std::string::npos;
	     Found = FindBytes(Data, From.Data, Pos, bIgnoreCase))
	{
		Out.append(Data, Pos, Found - Pos);
		Out += To.Data;
		// The search goes on after the match in the old text, so inserted text is not searched
		// again: replacing "a" by "aa" in "aba" gives "aabaa" and a count of 2.
		Pos = Found + From.Data.size();
		++Count;
	}
	if (Count > 0)
	{
		Out.append(Data, Pos, std::string::npos);
		Data = std::move(Out);
	}
	return Count;
}

FString FString::ToUpper() const
{
	std::string Out(Data);
	for (char& C : Out)
	{
		C = StringCase::ToUpperAscii(C);
	}
	return FString(std::move(Out));
}

FString FString::ToLower() const
{
	return FString(StringCase::FoldAscii(Data));
}

FString FString::TrimStart() const
{
	size_t Begin = 0;
	while (Begin < Data.size() && IsBlank(Data[Begin]))
	{
		++Begin;
	}
	return FString(Data.substr(Begin));
}

FString FString::TrimEnd() const
{
	size_t End = Data.size();
	while (End > 0 && IsBlank(Data[End - 1]))
	{
		--End;
	}
	return FString(Data.substr(0, End));
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	// The size test keeps a lone quote from counting as both the opening and the closing one. Only
	// one pair is removed, so nested quotes stay.
	const bool bQuoted = Data.size() >= 2 && Data.front() == '"' && Data.back() == '"';
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bQuoted;
	}
	return bQuoted ? FString(Data.substr(1, Data.size() - 2)) : *this;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const FString& Delimiter, bool bCullEmpty) const
{
	OutArray.clear();
	// With no delimiter there is nothing to split at, so the whole string becomes the only piece,
	// unless it is empty and empty pieces are culled.
	if (Delimiter.Data.empty())
	{
		if (!(bCullEmpty && Data.empty()))
		{
			OutArray.push_back(*this);
		}
		return static_cast<int32>(OutArray.size());
	}
	size_t Pos = 0;
	while (true)
	{
		const size_t Found = Data.find(Delimiter.Data, Pos);
		// With no further delimiter the piece runs to the end. "a,,b," gives "a", "", "b" and "",
		// or just "a" and "b" when culling.
		const std::string Piece = Data.substr(Pos, Found == std::string::npos ? std::string::npos : Found - Pos);
		if (!(bCullEmpty && Piece.empty()))
		{
			OutArray.push_back(FString(Piece));
		}
		if (Found == std::string::npos)
		{
			break;
		}
		Pos = Found + Delimiter.Data.size();
	}
	return static_cast<int32>(OutArray.size());
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	OutArray.clear();
	size_t Pos = 0;
	while (Pos <= Data.size())
	{
		size_t End = Data.find_first_of("\r\n", Pos);
		const std::string Piece = Data.substr(Pos, End == std::string::npos ? std::string::npos : End - Pos);
		const bool bLast = End == std::string::npos;
		// A trailing line break ends the last line instead of opening an empty one.
		if (!(bCullEmpty && Piece.empty()) && !(bLast && Piece.empty() && Pos > 0))
		{
			OutArray.push_back(FString(Piece));
		}
		if (bLast)
		{
			break;
		}
		// CR followed by LF is one break, while either alone also ends a line: "a\r\n\nb" gives
		// "a", "" and "b".
		Pos = End + ((Data[End] == '\r' && End + 1 < Data.size() && Data[End + 1] == '\n') ? 2 : 1);
	}
	// For an empty string the loop adds one empty line, because Pos is still 0; it is dropped here
	// so that empty text has no lines.
	if (!bCullEmpty && Data.empty())
	{
		OutArray.clear();
	}
	return static_cast<int32>(OutArray.size());
}

bool FString::IsNumeric() const
{
	if (Data.empty())
	{
		return false;
	}
	size_t Index = (Data[0] == '-' || Data[0] == '+') ? 1 : 0;
	bool bDot = false;
	bool bDigit = false;
	for (; Index < Data.size(); ++Index)
	{
		const char C = Data[Index];
		if (C == '.')
		{
			if (bDot)
			{
				return false;
			}
			bDot = true;
		}
		else if (C >= '0' && C <= '9')
		{
			bDigit = true;
		}
		else
		{
			return false;
		}
	}
	// Requires a digit, so "-" and "." fail while "-.5" and "5." pass. Exponents and blanks were
	// already rejected in the loop.
	return bDigit;
}

bool FString::ToBool() const
{
	if (Equals("true", ESearchCase::IgnoreCase) || Equals("yes", ESearchCase::IgnoreCase) ||
	    Equals("on", ESearchCase::IgnoreCase))
	{
		return true;
	}
	// Anything else counts as true when its leading integer is not zero: "2x" is true, while
	// "false" and "0" are false.
	return FCString::Atoi(Data.c_str()) != 0;
}

FString FString::ReplaceEscapedCharWithChar() const
{
	std::string Out;
	Out.reserve(Data.size());
	for (size_t Index = 0; Index < Data.size(); ++Index)
	{
		if (Data[Index] == '\\' && Index + 1 < Data.size())
		{
			const char Next = Data[Index + 1];
			// Zero marks an unknown escape. The backslash is then copied as it stands and the next
			// character is handled on its own turn, so "\q" is unchanged.
			char Replacement = 0;
			switch (Next)
			{
				case 'n':
					Replacement = '\n';
					break;
				case 'r':
					Replacement = '\r';
					break;
				case 't':
					Replacement = '\t';
					break;
				case '"':
				case '\'':
				case '\\':
					Replacement = Next;
					break;
				default:
					break;
			}
			if (Replacement)
			{
				Out += Replacement;
				// Skips the escaped character too. Without this, the second of two backslashes
				// could start another escape with the character after it.
				++Index;
				continue;
			}
		}
		Out += Data[Index];
	}
	return FString(std::move(Out));
}

// ReplaceEscapedCharWithChar undoes this exactly: backslashes are doubled, so text that already
// looked like an escape survives the round trip. Single quotes are written plainly, though the
// reader also accepts them escaped.
FString FString::ReplaceCharWithEscapedChar() const
{
	std::string Out;
	Out.reserve(Data.size());
	for (const char C : Data)
	{
		switch (C)
		{
			case '\n':
				Out += "\\n";
				break;
			case '\r':
				Out += "\\r";
				break;
			case '\t':
				Out += "\\t";
				break;
			case '"':
				Out += "\\\"";
				break;
			case '\\':
				Out += "\\\\";
				break;
			default:
				Out += C;
				break;
		}
	}
	return FString(std::move(Out));
}

FString operator/(const FString& A, const FString& B)
{
	// No separator is added before B, so a relative path stays relative and a leading slash in B
	// is kept.
	if (A.IsEmpty())
	{
		return B;
	}
	std::string Out = A.ToStdString();
	std::string_view Rest = B.View();
	while (!Out.empty() && Out.back() == '/')
	{
		Out.pop_back();
	}
	while (!Rest.empty() && Rest.front() == '/')
	{
		Rest.remove_prefix(1);
	}
	// Slashes on both sides of the joint were removed, so exactly one remains there: "a//" and
	// "/b" give "a/b". A root "/" is stripped to nothing and gets its slash back here.
	Out += '/';
	Out += Rest;
	return FString(std::move(Out));
}

uint32 GetTypeHash(const FString& Text)
{
	// FNV-1a over the case-folded bytes.
	uint32 Hash = 2166136261u;
	for (const char C : Text.View())
	{
		// Folding gives texts that differ only in ASCII case the same hash. The unsigned cast
		// keeps bytes from 0x80 up from being sign-extended into the high bits.
		Hash ^= static_cast<unsigned char>(StringCase::ToLowerAscii(C));
		Hash *= 16777619u;
	}
	return Hash;
}

int32 FCString::Atoi(const char* Text)
{
	return Text ? Atoi(std::string_view(Text)) : 0;
}

int32 FCString::Atoi(std::string_view Text)
{
	const int64 Value = ParseLeadingInteger(Text);
	// Parsed as 64 bits and then clamped, so "3000000000" gives 2147483647 instead of wrapping.
	return Value > INT32_MAX ? INT32_MAX : (Value < INT32_MIN ? INT32_MIN : static_cast<int32>(Value));
}

int32 FCString::Strtoi(const char* Text, char** End, int32 Base)
{
	if (!Text)
	{
		if (End)
		{
			*End = nullptr;
		}
		return 0;
	}
	return static_cast<int32>(std::strtol(Text, End, Base));
}

int64 FCString::Atoi64(const char* Text)
{
	return ParseLeadingInteger(Text);
}

float FCString::Atof(const char* Text)
{
	return static_cast<float>(Atod(Text));
}

double FCString::Atod(const char* Text)
{
	if (!Text)
	{
		return 0.0;
	}
	// strtod reads the locale's decimal point; the process never changes LC_NUMERIC from "C".
	return std::strtod(Text, nullptr);
}

int32 FCString::Stricmp(const char* A, const char* B)
{
	// The limit cannot be reached in practice, so the comparison ends at a difference or at the
	// NUL.
	return Strnicmp(A, B, SIZE_MAX);
}

int32 FCString::Strnicmp(const char* A, const char* B, size_t Count)
{
	for (size_t Index = 0; Index < Count; ++Index)
	{
		// Compared as unsigned, so bytes from 0x80 up sort after ASCII whether or not char is
		// signed.
		const unsigned char CA = static_cast<unsigned char>(StringCase::ToLowerAscii(A[Index]));
		const unsigned char CB = static_cast<unsigned char>(StringCase::ToLowerAscii(B[Index]));
		if (CA != CB)
		{
			return CA < CB ? -1 : 1;
		}
		// Both bytes are equal here, so one test finds the end of both strings. A shorter string
		// has already differed at its NUL, so neither is read past its end.
		if (CA == 0)
		{
			return 0;
		}
	}
	return 0;
}

FString LexToString(const FString& Value)
{
	return Value;
}

FString LexToString(bool Value)
{
	return Value ? FString("True") : FString("False");
}

FString LexToString(int32 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(int64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint32 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(float Value)
{
	return FloatingToString(Value);
}

FString LexToString(double Value)
{
	return FloatingToString(Value);
}

bool LexTryParseString(FString& Out, const FString& Text)
{
	Out = Text;
	return true;
}

bool LexTryParseString(bool& Out, const FString& Text)
{
	// Stricter than ToBool: a text outside these two lists, such as "2", fails and leaves Out
	// unchanged.
	static const char* const TrueWords[] = {"true", "yes", "on", "1"};
	static const char* const FalseWords[] = {"false", "no", "off", "0"};
	const FString Trimmed = Text.TrimStartAndEnd();
	for (const char* Word : TrueWords)
	{
		if (Trimmed.Equals(Word, ESearchCase::IgnoreCase))
		{
			Out = true;
			return true;
		}
	}
	for (const char* Word : FalseWords)
	{
		if (Trimmed.Equals(Word, ESearchCase::IgnoreCase))
		{
			Out = false;
			return true;
		}
	}
	return false;
}

bool LexTryParseString(int32& Out, const FString& Text)
{
	// Blanks are trimmed first because from_chars does not skip them; " 42 " parses, but "4 2"
	// does not.
	return ParseInteger(Out, Text.TrimStartAndEnd());
}

bool LexTryParseString(int64& Out, const FString& Text)
{
	return ParseInteger(Out, Text.TrimStartAndEnd());
}

bool LexTryParseString(uint32& Out, const FString& Text)
{
	// A minus sign is not accepted for unsigned types, so "-1" fails instead of wrapping to a
	// large value.
	return ParseInteger(Out, Text.TrimStartAndEnd());
}

bool LexTryParseString(uint64& Out, const FString& Text)
{
	return ParseInteger(Out, Text.TrimStartAndEnd());
}

bool LexTryParseString(float& Out, const FString& Text)
{
	return ParseFloating(Out, Text.TrimStartAndEnd());
}

bool LexTryParseString(double& Out, const FString& Text)
{
	// Exponents are accepted, as in "1e3", but a value out of range, such as "1e999", fails
	// instead of becoming infinity.
	return ParseFloating(Out, Text.TrimStartAndEnd());
}
