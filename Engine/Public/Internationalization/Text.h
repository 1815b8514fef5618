#pragma once

// FText: display text. A text remembers where it came from: a string-table entry (table id and key), a number
// (for plural rules), or a plain string. Texts are immutable and cheap to copy: a text is one pointer to shared,
// reference-counted data (none for the empty text), and copies may cross threads.
//
// Formatting (FText::Format) fills a pattern's placeholders:
//   "{Name}"                      the argument called Name (ordered arguments are called "0", "1", ...)
//   "{Count}|plural(one=...,other=...)"   an argument modifier: the keyword's modifier picks what to write
//   "`{"                          a backtick makes the next character literal
// A placeholder whose argument is missing stays in the result as written. Argument names ignore letter case.
// Built-in modifiers: "plural" and "ordinal" (forms zero, one, two, few, many, other by the current culture's rules;
// each form is a pattern itself) and "gender" (masculine, feminine[, neuter] forms of a Gender argument; without a
// neuter form, neuter uses the masculine one). Modules may register their own (FTextFormatter).

#include "Core/Name.h"

#include <memory>
#include <string_view>
#include <utility>
#include <variant>

enum class ETextGender : uint8
{
	Masculine = 0,
	Feminine = 1,
	Neuter = 2,
};

enum class EFormatArgumentType : uint8
{
	Int = 0,
	UInt = 1,
	Float = 2,
	Double = 3,
	Text = 4,
	Gender = 5,
};

enum ERoundingMode
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

struct FNumberFormattingOptions
{
	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	static FNumberFormattingOptions DefaultWithGrouping() { return FNumberFormattingOptions(); }
	static FNumberFormattingOptions DefaultNoGrouping()
	{
		FNumberFormattingOptions Options;
		Options.UseGrouping = false;
		return Options;
	}
	FNumberFormattingOptions& SetAlwaysSign(bool bValue)
	{
		AlwaysSign = bValue;
		return *this;
	}
	FNumberFormattingOptions& SetUseGrouping(bool bValue)
	{
		UseGrouping = bValue;
		return *this;
	}
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode Value)
	{
		RoundingMode = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 Value)
	{
		MinimumIntegralDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 Value)
	{
		MaximumIntegralDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 Value)
	{
		MinimumFractionalDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 Value)
	{
		MaximumFractionalDigits = Value;
		return *this;
	}
};

// The number a text was formatted from.
struct FTextNumberSource
{
	std::variant<int64, uint64, double> Value;
	bool bPercent = false;
};

class FText
{
public:
	// The empty text; every empty text made this way (and GetEmpty) is identical to every other.
	constexpr FText() noexcept = default;
	FText(const FText& Other) noexcept
	    : Data(Other.Data)
	{
		if (Data)
		{
			AddReference(Data);
		}
	}
	// The moved-from text is left empty.
	FText(FText&& Other) noexcept
	    : Data(std::exchange(Other.Data, nullptr))
	{
	}
	FText& operator=(const FText& Other) noexcept
	{
		FText Copy(Other);
		std::swap(Data, Copy.Data);
		return *this;
	}
	FText& operator=(FText&& Other) noexcept
	{
		FText Taken(std::move(Other));
		std::swap(Data, Taken.Data);
		return *this;
	}
	~FText()
	{
		if (Data)
		{
			DropReference(Data);
		}
	}

	static const FText& GetEmpty();
	// The string is taken by value: a caller that hands over a temporary moves it in.
	static FText FromString(FString Text);
	static FText FromName(const FName& Name);
	static FText AsCultureInvariant(FString Text);
	// The text of Key in the registered table TableId; a missing table or key gives the missing-entry placeholder
	// ("<MISSING STRING TABLE ENTRY>"). Either way the text remembers the table id and key.
	static FText FromStringTable(const FName& TableId, const FString& Key);

	static FText AsNumber(int32 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(int64 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(uint32 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(uint64 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(float Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(double Value, const FNumberFormattingOptions* Options = nullptr);
	// Value 0.25 reads "25%"; by default without fractional digits.
	static FText AsPercent(float Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsPercent(double Value, const FNumberFormattingOptions* Options = nullptr);

	const FString& ToString() const;
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsFromStringTable() const;
	// The table id and key of a text from a string table; false for any other text.
	bool GetTableIdAndKey(FName& OutTableId, FString& OutKey) const;
	// The number of a text made by AsNumber or AsPercent; null for any other text.
	const FTextNumberSource* GetNumberSource() const;
	bool IsCultureInvariant() const;
	// Same display string (case-sensitive).
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString()); }
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }
	// Of a text made by Format: its pattern and arguments, appended as one record; false (nothing appended) for any
	// other text. A formatted argument keeps its own record, which its text reports.
	bool GetHistoricFormatData(TArray<struct FHistoricTextFormatData>& OutHistoricFormatData) const;

	static FText Format(const class FTextFormat& Pattern, const TMap<FString, class FFormatArgumentValue>& Arguments);
	static FText Format(const class FTextFormat& Pattern, const TArray<class FFormatArgumentValue>& Arguments);
	// Ordered arguments: Format(Pattern, A, B) fills {0} with A and {1} with B.
	template <typename... ArgTypes>
	static FText FormatOrdered(const class FTextFormat& Pattern, ArgTypes&&... Args);
	// Name-value pairs: FormatNamed(Pattern, "Count", 3, "Name", Text).
	template <typename... ArgTypes>
	static FText FormatNamed(const class FTextFormat& Pattern, ArgTypes&&... Args);

	struct FData;

private:
	friend class FStringTableTextMaker;
	// Takes over the one reference a new FData starts with.
	explicit FText(const FData* InData) noexcept
	    : Data(InData)
	{
	}
	static void AddReference(const FData* InData) noexcept;
	static void DropReference(const FData* InData) noexcept;
	static FText FromNumber(FString Display, FTextNumberSource Source);
	// Null for the empty text, so that making, copying and dropping one touches no shared count.
	const FData* Data = nullptr;
};

class FStringTable;

// Makes many texts of one string table (the text columns of a database): the registry is asked for the table once,
// when the maker is made, instead of once a text. Make(Key) gives what FText::FromStringTable(TableId, Key) gives
// while the registry holds the table it held then.
class FStringTableTextMaker
{
public:
	explicit FStringTableTextMaker(const FName& InTableId);
	FText Make(std::string_view Key) const;

private:
	FName TableId;
	std::shared_ptr<const FStringTable> Table;
};

class FFormatArgumentValue
{
public:
	FFormatArgumentValue()
	    : Type(EFormatArgumentType::Int)
	{
	}
	FFormatArgumentValue(int32 Value)
	    : Type(EFormatArgumentType::Int)
	    , IntValue(Value)
	{
	}
	FFormatArgumentValue(int64 Value)
	    : Type(EFormatArgumentType::Int)
	    , IntValue(Value)
	{
	}
	FFormatArgumentValue(uint32 Value)
	    : Type(EFormatArgumentType::UInt)
	    , UIntValue(Value)
	{
	}
	FFormatArgumentValue(uint64 Value)
	    : Type(EFormatArgumentType::UInt)
	    , UIntValue(Value)
	{
	}
	FFormatArgumentValue(float Value)
	    : Type(EFormatArgumentType::Float)
	    , FloatValue(Value)
	{
	}
	FFormatArgumentValue(double Value)
	    : Type(EFormatArgumentType::Double)
	    , DoubleValue(Value)
	{
	}
	FFormatArgumentValue(const FText& Value)
	    : Type(EFormatArgumentType::Text)
	    , TextValue(Value)
	{
	}
	FFormatArgumentValue(ETextGender Value)
	    : Type(EFormatArgumentType::Gender)
	    , GenderValue(Value)
	{
	}

	EFormatArgumentType GetType() const { return Type; }
	int64 GetIntValue() const { return IntValue; }
	uint64 GetUIntValue() const { return UIntValue; }
	float GetFloatValue() const { return FloatValue; }
	double GetDoubleValue() const { return DoubleValue; }
	const FText& GetTextValue() const { return TextValue; }
	ETextGender GetGenderValue() const { return GenderValue; }

	// How the value reads in a formatted text: numbers as FText::AsNumber with the default options, a gender as
	// nothing.
	FString ToFormattedString() const;

private:
	EFormatArgumentType Type;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	float FloatValue = 0.0f;
	double DoubleValue = 0.0;
	FText TextValue;
	ETextGender GenderValue = ETextGender::Masculine;
};

using FFormatNamedArguments = TMap<FString, FFormatArgumentValue>;
using FFormatOrderedArguments = TArray<FFormatArgumentValue>;

class ITextFormatArgumentModifier;

// A compiled format pattern.
class FTextFormat
{
public:
	FTextFormat();
	FTextFormat(const FText& Pattern);
	static FTextFormat FromString(const FString& Pattern);

	const FText& GetSourceText() const;
	// The argument names the pattern uses (including those of its modifiers), in order of first use.
	void GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const;
	// Appends the formatted text to Out.
	void Format(const FFormatNamedArguments& Arguments, FString& Out) const;
	// Validates the pattern's argument modifiers for Culture, appending their messages.
	bool Validate(const struct FCulture& Culture, TArray<FString>& OutValidationErrors) const;

	struct FCompiled;

private:
	std::shared_ptr<const FCompiled> Compiled;
};

// How a formatted text was made.
struct FHistoricTextFormatData
{
	FText FormattedText;
	FTextFormat SourceFmt;
	FFormatNamedArguments Arguments;
};

template <typename... ArgTypes>
FText FText::FormatOrdered(const FTextFormat& Pattern, ArgTypes&&... Args)
{
	return Format(Pattern, FFormatOrderedArguments{FFormatArgumentValue(std::forward<ArgTypes>(Args))...});
}

namespace TextFormatDetail
{
	inline void AddNamed(FFormatNamedArguments&) {}
	template <typename ValueType, typename... Rest>
	void AddNamed(FFormatNamedArguments& Arguments, const FString& Name, ValueType&& Value, Rest&&... Others)
	{
		Arguments[Name] = FFormatArgumentValue(std::forward<ValueType>(Value));
		AddNamed(Arguments, std::forward<Rest>(Others)...);
	}
} // namespace TextFormatDetail

template <typename... ArgTypes>
FText FText::FormatNamed(const FTextFormat& Pattern, ArgTypes&&... Args)
{
	static_assert(sizeof...(ArgTypes) % 2 == 0, "FormatNamed takes name-value pairs");
	FFormatNamedArguments Arguments;
	TextFormatDetail::AddNamed(Arguments, std::forward<ArgTypes>(Args)...);
	return Format(Pattern, Arguments);
}

inline FString LexToString(const FText& Text)
{
	return Text.ToString();
}

inline bool LexTryParseString(FText& Out, const FString& Text)
{
	Out = FText::FromString(Text);
	return true;
}
