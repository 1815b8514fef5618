#include "Internationalization/Text.h"

#include "Internationalization/Culture.h"
#include "Internationalization/StringTable.h"
#include "Internationalization/TextFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>

struct FText::FData
{
	FString Display;
	bool bFromStringTable = false;
	FName TableId;
	FString Key;
	bool bCultureInvariant = false;
	std::optional<FTextNumberSource> Number;
	// Set on a text made by Format.
	std::shared_ptr<const FHistoricTextFormatData> FormatHistory;
};

namespace
{
	// A number as decimal digits, so rounding works on the digits people see rather than on binary fractions.
	struct FDecimal
	{
		bool bNegative = false;
		std::string Integral = "0";
		std::string Fraction;
	};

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
		const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed);
		return Error == std::errc() ? DecimalFromText(std::string_view(Buffer, static_cast<size_t>(End - Buffer)))
		                            : FDecimal();
	}

	FDecimal DecimalFromInteger(int64 Value)
	{
		FDecimal Result;
		Result.bNegative = Value < 0;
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

	void RoundDecimal(FDecimal& Number, int32 MaxFractional, ERoundingMode Mode)
	{
		const size_t Keep = static_cast<size_t>(std::max(MaxFractional, 0));
		if (Number.Fraction.size() <= Keep)
		{
			return;
		}
		const std::string Dropped = Number.Fraction.substr(Keep);
		const bool bRestNonZero = Dropped.find_first_not_of('0', 1) != std::string::npos;
		const char First = Dropped[0];
		const bool bInexact = First != '0' || bRestNonZero;
		const bool bAboveHalf = First > '5' || (First == '5' && bRestNonZero);
		const bool bExactHalf = First == '5' && !bRestNonZero;
		std::string Digits = Number.Integral + Number.Fraction.substr(0, Keep);
		bool bUp = false;
		switch (Mode)
		{
			case HalfToEven:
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
		const int32 MaxFractional = std::max(Options.MaximumFractionalDigits, MinFractional);
		RoundDecimal(Number, MaxFractional, Options.RoundingMode);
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
		Integral = FirstNonZero == std::string::npos ? std::string() : Integral.substr(FirstNonZero);
		const bool bZero = Integral.empty() && Number.Fraction.find_first_not_of('0') == std::string::npos;
		const size_t MinIntegral = static_cast<size_t>(std::max(Options.MinimumIntegralDigits, 0));
		const size_t MaxIntegral = static_cast<size_t>(std::max(Options.MaximumIntegralDigits, 0));
		if (Integral.size() < MinIntegral)
		{
			Integral.insert(0, MinIntegral - Integral.size(), '0');
		}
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
		const size_t Group = static_cast<size_t>(std::max(Culture.GroupingSize, 1));
		for (size_t Index = 0; Index < Integral.size(); ++Index)
		{
			if (Options.UseGrouping && Index > 0 && (Integral.size() - Index) % Group == 0)
			{
				Out += Culture.GroupingSeparator.ToStdString();
			}
			Out += Integral[Index];
		}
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
		std::string Fraction = Number.Fraction;
		while (Fraction.size() < 2)
		{
			Fraction += '0';
		}
		Number.Integral += Fraction.substr(0, 2);
		Number.Fraction = Fraction.substr(2);
		return Number;
	}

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
		return {std::move(Display), FTextNumberSource{static_cast<double>(Value), bPercent}};
	}

	const FString& MissingText()
	{
		return FStringTableRegistry::GetMissingEntryText();
	}
} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// FText

FText::FText()
    : Data(GetEmpty().Data)
{
}

FText::FText(std::shared_ptr<const FData> InData)
    : Data(std::move(InData))
{
}

const FText& FText::GetEmpty()
{
	static const FText Empty(std::make_shared<const FData>());
	return Empty;
}

FText FText::FromString(const FString& Text)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = Text;
	return FText(std::move(NewData));
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& Text)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = Text;
	NewData->bCultureInvariant = true;
	return FText(std::move(NewData));
}

FText FText::FromStringTable(const FName& TableId, const FString& Key)
{
	auto NewData = std::make_shared<FData>();
	if (!FStringTableRegistry::Get().FindEntry(TableId, Key, NewData->Display))
	{
		NewData->Display = MissingText();
	}
	NewData->bFromStringTable = true;
	NewData->TableId = TableId;
	NewData->Key = Key;
	return FText(std::move(NewData));
}

FText FText::FromNumber(FString Display, FTextNumberSource Source)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = std::move(Display);
	NewData->Number = std::move(Source);
	return FText(std::move(NewData));
}

FText FText::AsNumber(int32 Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<int64>(Value), Options);
}

FText FText::AsNumber(int64 Value, const FNumberFormattingOptions* Options)
{
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	const FNumberFormattingOptions Effective = Options ? *Options : FNumberFormattingOptions();
	auto NewData = std::make_shared<FData>();
	NewData->Display = FormatDecimal(DecimalFromInteger(Value), Effective, *Culture, false);
	NewData->Number = FTextNumberSource{Value, false};
	return FText(std::move(NewData));
}

FText FText::AsNumber(uint32 Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<uint64>(Value), Options);
}

FText FText::AsNumber(uint64 Value, const FNumberFormattingOptions* Options)
{
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	const FNumberFormattingOptions Effective = Options ? *Options : FNumberFormattingOptions();
	auto NewData = std::make_shared<FData>();
	NewData->Display = FormatDecimal(DecimalFromUnsigned(Value), Effective, *Culture, false);
	NewData->Number = FTextNumberSource{Value, false};
	return FText(std::move(NewData));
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

const FString& FText::ToString() const
{
	return Data->Display;
}

bool FText::IsFromStringTable() const
{
	return Data->bFromStringTable;
}

bool FText::GetTableIdAndKey(FName& OutTableId, FString& OutKey) const
{
	if (!Data->bFromStringTable)
	{
		return false;
	}
	OutTableId = Data->TableId;
	OutKey = Data->Key;
	return true;
}

const FTextNumberSource* FText::GetNumberSource() const
{
	return Data->Number ? &*Data->Number : nullptr;
}

bool FText::IsCultureInvariant() const
{
	return Data->bCultureInvariant;
}

FText FText::Format(const FTextFormat& Pattern, const FFormatNamedArguments& Arguments)
{
	FString Out;
	Pattern.Format(Arguments, Out);
	auto Data = std::make_shared<FData>();
	Data->Display = std::move(Out);
	auto History = std::make_shared<FHistoricTextFormatData>();
	History->SourceFmt = Pattern;
	History->Arguments = Arguments;
	Data->FormatHistory = std::move(History);
	return FText(std::move(Data));
}

bool FText::GetHistoricFormatData(TArray<FHistoricTextFormatData>& OutHistoricFormatData) const
{
	if (!Data || !Data->FormatHistory)
	{
		return false;
	}
	// The record names its own text only when reported: kept inside the text it would hold the text alive.
	FHistoricTextFormatData Record = *Data->FormatHistory;
	Record.FormattedText = *this;
	OutHistoricFormatData.push_back(std::move(Record));
	return true;
}

FText FText::Format(const FTextFormat& Pattern, const FFormatOrderedArguments& Arguments)
{
	FFormatNamedArguments Named;
	for (size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		Named[FString(std::to_string(Index))] = Arguments[Index];
	}
	return Format(Pattern, Named);
}

FString FFormatArgumentValue::ToFormattedString() const
{
	switch (Type)
	{
		case EFormatArgumentType::Int:
			return FText::AsNumber(IntValue).ToString();
		case EFormatArgumentType::UInt:
			return FText::AsNumber(UIntValue).ToString();
		case EFormatArgumentType::Float:
			return FText::AsNumber(FloatValue).ToString();
		case EFormatArgumentType::Double:
			return FText::AsNumber(DoubleValue).ToString();
		case EFormatArgumentType::Text:
			return TextValue.ToString();
		case EFormatArgumentType::Gender:
		default:
			return FString();
	}
}
