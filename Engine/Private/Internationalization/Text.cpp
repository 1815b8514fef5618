/*
 * Makes texts from strings, string tables, numbers and format patterns, and reads them back. A
 * text points to one immutable, reference-counted data block whose Kind says which struct it
 * really is; a null pointer is the empty text. The display string is worked out when the text is
 * made, using the table contents or the culture current at that moment, and the source is kept
 * beside it for later queries. Numbers pass through FDecimal, where they are rounded and laid out
 * as decimal digits. DropReference and ToString must both know each Kind.
 */
#include "Internationalization/Text.h"

#include "Internationalization/Culture.h"
#include "Internationalization/StringTable.h"
#include "Internationalization/TextFormatter.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>

// The shared part of a text. Each way of making a text has its own layout, named by Kind, holding only what that
// text needs; the data never moves or copies once made.
struct FText::FData
{
	// FData has no virtual functions, so Kind is the only guide to the concrete struct. A new
	// value needs its own struct and a case in DropReference and ToString.
	enum class EKind : uint8
	{
		Plain,
		// From a string table: the entry's text, the table id and the key.
		Table,
		// From a string table that lacks the table or the key: the placeholder is shared, not held.
		MissingTableEntry,
		Number,
		Format,
	};

	FData(EKind InKind, bool bInCultureInvariant)
	    : Kind(InKind)
	    , bCultureInvariant(bInCultureInvariant)
	{
	}
	FData(const FData&) = delete;
	FData& operator=(const FData&) = delete;

	// The count starts at 1 for whoever creates the data, and is mutable because texts share the
	// data as const.
	mutable std::atomic<uint32> References{1};
	const EKind Kind;
	const bool bCultureInvariant;
};

namespace
{
	using ETextKind = FText::FData::EKind;

	struct FPlainTextData final : FText::FData
	{
		FPlainTextData(FString InDisplay, bool bInCultureInvariant)
		    : FData(ETextKind::Plain, bInCultureInvariant)
		    , Display(std::move(InDisplay))
		{
		}
		FString Display;
	};

	struct FNumberTextData final : FText::FData
	{
		FNumberTextData(FString InDisplay, FTextNumberSource InNumber)
		    : FData(ETextKind::Number, false)
		    , Display(std::move(InDisplay))
		    , Number(std::move(InNumber))
		{
		}
		FString Display;
		FTextNumberSource Number;
	};

	struct FFormatTextData final : FText::FData
	{
		FFormatTextData(FString InDisplay, std::shared_ptr<const FHistoricTextFormatData> InHistory)
		    : FData(ETextKind::Format, false)
		    , Display(std::move(InDisplay))
		    , History(std::move(InHistory))
		{
		}
		FString Display;
		std::shared_ptr<const FHistoricTextFormatData> History;
	};

	// A string-table text. The key's bytes follow the struct in the same allocation (texts from tables are made by
	// the thousand when a database loads, so each is one small block).
	struct FTableTextData : FText::FData
	{
		FTableTextData(ETextKind InKind, const FName& InTableId, uint32 InKeySize)
		    : FData(InKind, false)
		    , TableId(InTableId)
		    , KeySize(InKeySize)
		{
		}
		FName TableId;
		uint32 KeySize;
	};

	struct FFoundTableTextData final : FTableTextData
	{
		FFoundTableTextData(const FName& InTableId, uint32 InKeySize, FString InDisplay)
		    : FTableTextData(ETextKind::Table, InTableId, InKeySize)
		    , Display(std::move(InDisplay))
		{
		}
		FString Display;
	};

	// The key starts right after the struct that was really made, and the two table structs differ
	// in size. The answer must agree with the sizeof(TextData) used in NewTableText.
	size_t KeyOffset(ETextKind Kind)
	{
		return Kind == ETextKind::Table ? sizeof(FFoundTableTextData) : sizeof(FTableTextData);
	}

	std::string_view KeyOf(const FTableTextData& Data)
	{
		return std::string_view(reinterpret_cast<const char*>(&Data) + KeyOffset(Data.Kind), Data.KeySize);
	}

	// Makes a TextData (a table text) with Key's bytes after it.
	template <typename TextData, typename... ArgTypes>
	const FText::FData* NewTableText(std::string_view Key, ArgTypes&&... Args)
	{
		// One block holds the struct and the key. The KeySize passed to the constructor has to
		// equal Key.size(), since KeyOf relies on it to find the end; no terminating zero is
		// stored.
		void* Memory = ::operator new(sizeof(TextData) + Key.size());
		auto* Made = new (Memory) TextData(std::forward<ArgTypes>(Args)...);
		std::memcpy(static_cast<char*>(Memory) + sizeof(TextData), Key.data(), Key.size());
		return Made;
	}

	// Memory from a plain operator new has to be released the same way, so the destructor is run
	// by hand first. TextData must be the type the block was made with, as no virtual destructor
	// corrects it.
	template <typename TextData>
	void DeleteTableText(const FText::FData* Data)
	{
		const auto* Table = static_cast<const TextData*>(Data);
		Table->~TextData();
		::operator delete(const_cast<TextData*>(Table));
	}

	// The data of the text of Key in Table (null: no such table); KeyString, when given, is Key as a string already.
	const FText::FData* NewStringTableText(const FName& TableId, const FStringTable* Table, std::string_view Key,
	                                       const FString* KeyString)
	{
		// The key's size is kept in 32 bits; a longer key is refused as a string too long to make.
		if (Key.size() > std::numeric_limits<uint32>::max())
		{
			throw std::length_error("FText::FromStringTable: key longer than 4 GiB");
		}
		const auto KeySize = static_cast<uint32>(Key.size());
		// A missing table and a missing key end alike: the text shows the placeholder but still
		// remembers its table id and key.
		if (Table)
		{
			FString Display;
			// A caller that already has the key as a string passes it along to spare building a
			// second one.
			if (KeyString ? Table->FindEntry(*KeyString, Display) : Table->FindEntry(FString(Key), Display))
			{
				return NewTableText<FFoundTableTextData>(Key, TableId, KeySize, std::move(Display));
			}
		}
		return NewTableText<FTableTextData>(Key, ETextKind::MissingTableEntry, TableId, KeySize);
	}

	// A number as decimal digits, so rounding works on the digits people see rather than on binary fractions.
	struct FDecimal
	{
		bool bNegative = false;
		std::string Integral = "0";
		std::string Fraction;
	};

	// Splits plain digits at the point: "-0.25" becomes negative, "0" and "25". A text without a
	// point gets an empty fraction, and an empty integral part becomes "0".
	FDecimal DecimalFromText(std::string_view Text)
	{
		FDecimal Result;
		if (!Text.empty() && Text.front() == '-')
		{
			Result.bNegative = true;
			Text.remove_prefix(1);
		}
		const size_t Dot = Text.find('.');
		Result.Integral = std::string(Text.substr(0, Dot));
		Result.Fraction = Dot == std::string_view::npos ? std::string() : std::string(Text.substr(Dot + 1));
		if (Result.Integral.empty())
		{
			Result.Integral.assign(1, '0');
		}
		return Result;
	}

	template <typename T>
	FDecimal DecimalFromFloating(T Value)
	{
		char Buffer[512];
		// Without a precision, to_chars writes the shortest digits that read back as the same
		// value. T stays a float for floats, so 0.1f gives "0.1" rather than the longer digits of
		// its double value. Even the largest and smallest doubles need fewer than 350 characters
		// in this form.
		const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed);
		return Error == std::errc() ? DecimalFromText(std::string_view(Buffer, static_cast<size_t>(End - Buffer)))
		                            : FDecimal();
	}

	FDecimal DecimalFromInteger(int64 Value)
	{
		FDecimal Result;
		Result.bNegative = Value < 0;
		// The lowest int64 has no positive counterpart, so the sign is removed in unsigned
		// arithmetic, where the result 9223372036854775808 fits.
		const uint64 Magnitude = Value < 0 ? uint64(0) - static_cast<uint64>(Value) : static_cast<uint64>(Value);
		Result.Integral = std::to_string(Magnitude);
		return Result;
	}

	FDecimal DecimalFromUnsigned(uint64 Value)
	{
		FDecimal Result;
		Result.Integral = std::to_string(Value);
		return Result;
	}

	// Adds one unit in the last place of Digits.
	void IncrementDigits(std::string& Digits)
	{
		// The carry runs from the right: "199" becomes "200". If every digit was a 9, a new
		// leading 1 is needed, so "99" becomes "100".
		for (size_t Index = Digits.size(); Index-- > 0;)
		{
			if (Digits[Index] == '9')
			{
				Digits[Index] = '0';
			}
			else
			{
				++Digits[Index];
				return;
			}
		}
		Digits.insert(Digits.begin(), '1');
	}

	// Rounds to MaxFractional digits by judging the dropped digits as text. The digits hold the
	// magnitude, so rounding up always means away from zero, and only the two infinity modes look
	// at the sign.
	void RoundDecimal(FDecimal& Number, int32 MaxFractional, ERoundingMode Mode)
	{
		const size_t Keep = static_cast<size_t>(std::max(MaxFractional, 0));
		if (Number.Fraction.size() <= Keep)
		{
			return;
		}
		const std::string Dropped = Number.Fraction.substr(Keep);
		// The search starts at the second dropped digit, so this tells whether anything follows
		// the first. That separates an exact half such as "50" from "501", which lies above it.
		const bool bRestNonZero = Dropped.find_first_not_of('0', 1) != std::string::npos;
		const char First = Dropped[0];
		const bool bInexact = First != '0' || bRestNonZero;
		const bool bAboveHalf = First > '5' || (First == '5' && bRestNonZero);
		const bool bExactHalf = First == '5' && !bRestNonZero;
		// Integral and kept fraction are joined so that a carry can cross the point. Rounding
		// 9.995 to two places gives "999", then "1000", which is split again into "10" and "00".
		std::string Digits = Number.Integral + Number.Fraction.substr(0, Keep);
		bool bUp = false;
		switch (Mode)
		{
			case HalfToEven:
				// An exact half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
				bUp = bAboveHalf || (bExactHalf && ((Digits.back() - '0') % 2 == 1));
				break;
			case HalfFromZero:
				bUp = bAboveHalf || bExactHalf;
				break;
			case HalfToZero:
				bUp = bAboveHalf;
				break;
			case FromZero:
				bUp = bInexact;
				break;
			case ToZero:
				bUp = false;
				break;
			case ToNegativeInfinity:
				// With no places kept, -2.1 becomes -3 here, while ToPositiveInfinity makes it -2.
				bUp = bInexact && Number.bNegative;
				break;
			case ToPositiveInfinity:
				bUp = bInexact && !Number.bNegative;
				break;
		}
		if (bUp)
		{
			IncrementDigits(Digits);
		}
		Number.Integral = Digits.substr(0, Digits.size() - Keep);
		Number.Fraction = Digits.substr(Digits.size() - Keep);
		if (Number.Integral.empty())
		{
			Number.Integral.assign(1, '0');
		}
	}

	FString FormatDecimal(FDecimal Number, const FNumberFormattingOptions& Options, const FCulture& Culture,
	                      bool bPercent)
	{
		const int32 MinFractional = std::max(Options.MinimumFractionalDigits, 0);
		// If the limits contradict each other, the minimum wins and raises the maximum.
		const int32 MaxFractional = std::max(Options.MaximumFractionalDigits, MinFractional);
		RoundDecimal(Number, MaxFractional, Options.RoundingMode);
		// Zeros at the end are dropped only down to the minimum, so with a minimum of 1, "500"
		// becomes "5" and "000" becomes "0".
		while (static_cast<int32>(Number.Fraction.size()) > MinFractional && !Number.Fraction.empty() &&
		       Number.Fraction.back() == '0')
		{
			Number.Fraction.pop_back();
		}
		while (static_cast<int32>(Number.Fraction.size()) < MinFractional)
		{
			Number.Fraction += '0';
		}
		std::string Integral = Number.Integral;
		const size_t FirstNonZero = Integral.find_first_not_of('0');
		// Leading zeros go first, so that the digit limits count real digits. For 0.5 this leaves
		// an empty string, and the zero before the point returns only if MinimumIntegralDigits
		// asks for it.
		Integral = FirstNonZero == std::string::npos ? std::string() : Integral.substr(FirstNonZero);
		// This is decided after rounding: -0.001 shown with two places is zero and gets no minus
		// sign.
		const bool bZero = Integral.empty() && Number.Fraction.find_first_not_of('0') == std::string::npos;
		const size_t MinIntegral = static_cast<size_t>(std::max(Options.MinimumIntegralDigits, 0));
		const size_t MaxIntegral = static_cast<size_t>(std::max(Options.MaximumIntegralDigits, 0));
		if (Integral.size() < MinIntegral)
		{
			Integral.insert(0, MinIntegral - Integral.size(), '0');
		}
		// This limit is applied after the padding, so it wins over a larger minimum. With a
		// maximum of 2, 1234 is shown as 34.
		if (Integral.size() > MaxIntegral)
		{
			// The engine keeps the lowest digits.
			Integral = Integral.substr(Integral.size() - MaxIntegral);
		}
		std::string Out;
		if (Number.bNegative && !bZero)
		{
			Out += Culture.MinusSign.ToStdString();
		}
		else if (Options.AlwaysSign)
		{
			Out += Culture.PlusSign.ToStdString();
		}
		// A size of at least 1 keeps the remainder below from dividing by zero.
		const size_t Group = static_cast<size_t>(std::max(Culture.GroupingSize, 1));
		for (size_t Index = 0; Index < Integral.size(); ++Index)
		{
			// A separator goes in wherever the digits still to come fill whole groups. For 1234567
			// in groups of 3 that is before index 1 (6 left) and index 4 (3 left), giving 1, 234
			// and 567.
			if (Options.UseGrouping && Index > 0 && (Integral.size() - Index) % Group == 0)
			{
				Out += Culture.GroupingSeparator.ToStdString();
			}
			Out += Integral[Index];
		}
		// Something must be shown even when both limits removed every digit.
		if (Integral.empty() && Number.Fraction.empty())
		{
			Out += '0';
		}
		if (!Number.Fraction.empty())
		{
			Out += Culture.DecimalSeparator.ToStdString();
			Out += Number.Fraction;
		}
		if (bPercent)
		{
			Out += Culture.PercentSign.ToStdString();
		}
		return FString(std::move(Out));
	}

	// Moves the decimal point two places right (a value of 0.25 becomes 25).
	FDecimal TimesHundred(FDecimal Number)
	{
		// Shifting digits is exact, where multiplying by 100 could add binary noise. The fraction
		// is padded first, so 1.5 becomes "150"; leading zeros, as in "007" for 0.07, are removed
		// later by FormatDecimal.
		std::string Fraction = Number.Fraction;
		while (Fraction.size() < 2)
		{
			Fraction += '0';
		}
		Number.Integral += Fraction.substr(0, 2);
		Number.Fraction = Fraction.substr(2);
		return Number;
	}

	// These values have no digits to round or group, so they skip FormatDecimal, and with it the
	// number options and the percent sign.
	template <typename T>
	std::optional<FString> NonFinite(T Value, const FCulture& Culture)
	{
		if (std::isnan(Value))
		{
			return FString("NaN");
		}
		if (std::isinf(Value))
		{
			return Value < 0 ? Culture.MinusSign + "\xE2\x88\x9E" : FString("\xE2\x88\x9E");
		}
		return std::nullopt;
	}

	template <typename T>
	TPair<FString, FTextNumberSource> FloatingText(T Value, const FNumberFormattingOptions* Options, bool bPercent)
	{
		const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
		FNumberFormattingOptions Effective = Options ? *Options : FNumberFormattingOptions();
		// Percentages without options ask for no more than whole numbers; options given by the
		// caller are used unchanged.
		if (!Options && bPercent)
		{
			Effective.MaximumFractionalDigits = 0;
		}
		FString Display;
		if (const std::optional<FString> Special = NonFinite(Value, *Culture))
		{
			Display = *Special;
		}
		else
		{
			FDecimal Decimal = DecimalFromFloating(Value);
			Display = FormatDecimal(bPercent ? TimesHundred(Decimal) : Decimal, Effective, *Culture, bPercent);
		}
		// The source keeps the value as passed in, so 0.25 stays 0.25 with the percent flag set
		// although the text shows 25.
		return {std::move(Display), FTextNumberSource{static_cast<double>(Value), bPercent}};
	}

	// One copy of the placeholder for every text that shows it; never destroyed, so no text outlives it.
	const FString* MissingText()
	{
		static const FString* const Missing = new FString(FStringTableRegistry::GetMissingEntryText());
		return Missing;
	}

	const FString& EmptyString()
	{
		static const FString Empty;
		return Empty;
	}
} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// FText

void FText::AddReference(const FData* InData) noexcept
{
	// Relaxed order is enough, because a new reference is made from one that already keeps the
	// data alive.
	InData->References.fetch_add(1, std::memory_order_relaxed);
}

void FText::DropReference(const FData* InData) noexcept
{
	// fetch_sub returns the count before the drop, so 1 means this was the last reference. The
	// acquire and release order makes everything other threads did with the data happen before it
	// is deleted.
	if (InData->References.fetch_sub(1, std::memory_order_acq_rel) != 1)
	{
		return;
	}
	// Each case must delete through the concrete type, and the two table kinds must go through
	// DeleteTableText to match how NewTableText allocated them.
	switch (InData->Kind)
	{
		case ETextKind::Plain:
			delete static_cast<const FPlainTextData*>(InData);
			return;
		case ETextKind::Table:
			DeleteTableText<FFoundTableTextData>(InData);
			return;
		case ETextKind::MissingTableEntry:
			DeleteTableText<FTableTextData>(InData);
			return;
		case ETextKind::Number:
			delete static_cast<const FNumberTextData*>(InData);
			return;
		case ETextKind::Format:
			delete static_cast<const FFormatTextData*>(InData);
			return;
	}
}

const FText& FText::GetEmpty()
{
	// constinit has the object set up at compile time, so it can be used while other globals are
	// still being initialised.
	static constinit const FText Empty;
	return Empty;
}

FText FText::FromString(FString Text)
{
	return FText(new FPlainTextData(std::move(Text), false));
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(FString Text)
{
	return FText(new FPlainTextData(std::move(Text), true));
}

FText FText::FromStringTable(const FName& TableId, const FString& Key)
{
	// The pointer keeps the table alive during the lookup. The found string goes into the text, so
	// later changes to the table do not reach it.
	const std::shared_ptr<const FStringTable> Table = FStringTableRegistry::Get().FindStringTable(TableId);
	return FText(NewStringTableText(TableId, Table.get(), Key.View(), &Key));
}

// Looks the table up once and keeps it, so making many texts does not take the registry's lock for
// each. A table registered under the same id later is not noticed by an existing maker.
FStringTableTextMaker::FStringTableTextMaker(const FName& InTableId)
    : TableId(InTableId)
    , Table(FStringTableRegistry::Get().FindStringTable(InTableId))
{
}

FText FStringTableTextMaker::Make(std::string_view Key) const
{
	return FText(NewStringTableText(TableId, Table.get(), Key, nullptr));
}

FText FText::FromNumber(FString Display, FTextNumberSource Source)
{
	return FText(new FNumberTextData(std::move(Display), std::move(Source)));
}

FText FText::AsNumber(int32 Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<int64>(Value), Options);
}

FText FText::AsNumber(int64 Value, const FNumberFormattingOptions* Options)
{
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	const FNumberFormattingOptions Effective = Options ? *Options : FNumberFormattingOptions();
	// The display follows the culture current now and does not change with it later; the source
	// keeps the exact integer.
	return FromNumber(FormatDecimal(DecimalFromInteger(Value), Effective, *Culture, false),
	                  FTextNumberSource{Value, false});
}

FText FText::AsNumber(uint32 Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<uint64>(Value), Options);
}

FText FText::AsNumber(uint64 Value, const FNumberFormattingOptions* Options)
{
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	const FNumberFormattingOptions Effective = Options ? *Options : FNumberFormattingOptions();
	return FromNumber(FormatDecimal(DecimalFromUnsigned(Value), Effective, *Culture, false),
	                  FTextNumberSource{Value, false});
}

FText FText::AsNumber(float Value, const FNumberFormattingOptions* Options)
{
	auto [Display, Source] = FloatingText(Value, Options, false);
	return FromNumber(std::move(Display), std::move(Source));
}

FText FText::AsNumber(double Value, const FNumberFormattingOptions* Options)
{
	auto [Display, Source] = FloatingText(Value, Options, false);
	return FromNumber(std::move(Display), std::move(Source));
}

FText FText::AsPercent(float Value, const FNumberFormattingOptions* Options)
{
	auto [Display, Source] = FloatingText(Value, Options, true);
	return FromNumber(std::move(Display), std::move(Source));
}

FText FText::AsPercent(double Value, const FNumberFormattingOptions* Options)
{
	auto [Display, Source] = FloatingText(Value, Options, true);
	return FromNumber(std::move(Display), std::move(Source));
}

// The returned reference points into the shared data, so it is valid only while some text still
// holds that data.
const FString& FText::ToString() const
{
	if (!Data)
	{
		return EmptyString();
	}
	switch (Data->Kind)
	{
		case ETextKind::Plain:
			return static_cast<const FPlainTextData*>(Data)->Display;
		case ETextKind::Table:
			return static_cast<const FFoundTableTextData*>(Data)->Display;
		case ETextKind::MissingTableEntry:
			return *MissingText();
		case ETextKind::Number:
			return static_cast<const FNumberTextData*>(Data)->Display;
		case ETextKind::Format:
			return static_cast<const FFormatTextData*>(Data)->Display;
	}
	return EmptyString();
}

bool FText::IsFromStringTable() const
{
	return Data && (Data->Kind == ETextKind::Table || Data->Kind == ETextKind::MissingTableEntry);
}

bool FText::GetTableIdAndKey(FName& OutTableId, FString& OutKey) const
{
	if (!IsFromStringTable())
	{
		return false;
	}
	// Both table kinds derive from FTableTextData, so one cast serves for either, and KeyOf picks
	// the right offset from Kind.
	const auto* Table = static_cast<const FTableTextData*>(Data);
	OutTableId = Table->TableId;
	OutKey = FString(KeyOf(*Table));
	return true;
}

const FTextNumberSource* FText::GetNumberSource() const
{
	// The pointer leads into the shared data and must not be used after the last text holding it
	// is gone.
	return Data && Data->Kind == ETextKind::Number ? &static_cast<const FNumberTextData*>(Data)->Number : nullptr;
}

bool FText::IsCultureInvariant() const
{
	return Data && Data->bCultureInvariant;
}

FText FText::Format(const FTextFormat& Pattern, const FFormatNamedArguments& Arguments)
{
	FString Out;
	Pattern.Format(Arguments, Out);
	// The pattern and arguments are copied, so the record does not depend on the caller's objects.
	auto History = std::make_shared<FHistoricTextFormatData>();
	History->SourceFmt = Pattern;
	History->Arguments = Arguments;
	return FText(new FFormatTextData(std::move(Out), std::move(History)));
}

bool FText::GetHistoricFormatData(TArray<FHistoricTextFormatData>& OutHistoricFormatData) const
{
	if (!Data || Data->Kind != ETextKind::Format)
	{
		return false;
	}
	// The record names its own text only when reported: kept inside the text it would hold the text alive.
	FHistoricTextFormatData Record = *static_cast<const FFormatTextData*>(Data)->History;
	Record.FormattedText = *this;
	// The record is appended, so whatever the caller's array already holds stays. Only this text's
	// own record is added, not those of texts among its arguments.
	OutHistoricFormatData.push_back(std::move(Record));
	return true;
}

FText FText::Format(const FTextFormat& Pattern, const FFormatOrderedArguments& Arguments)
{
	FFormatNamedArguments Named;
	for (size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		// Ordered arguments become named ones with their position as the name, so the second is
		// found under "1".
		Named[FString(std::to_string(Index))] = Arguments[Index];
	}
	return Format(Pattern, Named);
}

FString FFormatArgumentValue::ToFormattedString() const
{
	switch (Type)
	{
		case EFormatArgumentType::Int:
			// The temporary text lives until the return statement is done, so its string is copied
			// out before the data is released. Numbers in a pattern get the default options and
			// the current culture.
			return FText::AsNumber(IntValue).ToString();
		case EFormatArgumentType::UInt:
			return FText::AsNumber(UIntValue).ToString();
		case EFormatArgumentType::Float:
			return FText::AsNumber(FloatValue).ToString();
		case EFormatArgumentType::Double:
			return FText::AsNumber(DoubleValue).ToString();
		case EFormatArgumentType::Text:
			return TextValue.ToString();
		// A gender has no text of its own and yields an empty string, as does an unknown type.
		case EFormatArgumentType::Gender:
		default:
			return FString();
	}
}
