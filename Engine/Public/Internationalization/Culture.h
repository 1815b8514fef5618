#pragma once

// Cultures: number symbols and plural rules of a language. "en" is built in and current; a module may register more
// (MakeFromLocale builds one from ICU's data) and switch to one.

#include "Core/String.h"

#include <functional>
#include <memory>

enum class ETextPluralType : uint8
{
	Cardinal,
	Ordinal,
};

enum class ETextPluralForm : uint8
{
	Zero = 0,
	One,
	Two,
	Few,
	Many,
	Other,
	Count,
};

// "zero", "one", ... "other".
const char* ToString(ETextPluralForm Form);

struct FCulture
{
	FString Name;
	// The region's code ("US", "FR"; empty for a culture of a language alone) and its name in the culture's own
	// language ("United States", "France").
	FString Region;
	FString NativeRegion;
	FString DecimalSeparator = ".";
	FString GroupingSeparator = ",";
	FString MinusSign = "-";
	FString PlusSign = "+";
	FString PercentSign = "%";
	int32 GroupingSize = 3;
	// The plural form of a number. bIsInteger tells an integer value from a floating one with the same value.
	std::function<ETextPluralForm(double Value, bool bIsInteger, ETextPluralType Type)> PluralRule;
	std::function<TArray<ETextPluralForm>(ETextPluralType Type)> ValidPluralForms;

	const FString& GetRegion() const { return Region; }
	const FString& GetNativeRegion() const { return NativeRegion; }
	ETextPluralForm GetPluralForm(int64 Value, ETextPluralType Type) const;
	ETextPluralForm GetPluralForm(double Value, ETextPluralType Type) const;
	TArray<ETextPluralForm> GetValidPluralForms(ETextPluralType Type) const;

	// English: cardinal one for 1 (an integer, or 1.0), other otherwise; ordinal one/two/few for 1st/2nd/3rd.
	static FCulture MakeEnglish();
	// The culture of an ICU locale ("fr", "ru", "pt_BR"): its number symbols and its cardinal and ordinal plural
	// rules from ICU's data. False, with the reason, for a name ICU has no locale data for.
	static bool MakeFromLocale(const FString& LocaleName, FCulture& OutCulture, FString* OutError = nullptr);
};

struct FInternationalization
{
	static std::shared_ptr<const FCulture> GetCurrentCulture();
	// Adds or replaces a culture under its name.
	static void RegisterCulture(const FCulture& Culture);
	// Registers the culture of an ICU locale under the locale's name (FCulture::MakeFromLocale); false, with the
	// reason, when ICU has no data for it.
	static bool RegisterCultureFromLocale(const FString& LocaleName, FString* OutError = nullptr);
	// False (nothing changes) for a name that was never registered.
	static bool SetCurrentCulture(const FString& Name);
	// The device's locale, which formats and regional choices follow; "en" until one is set.
	static std::shared_ptr<const FCulture> GetCurrentLocale();
	// False (nothing changes) for a name that was never registered.
	static bool SetCurrentLocale(const FString& Name);
};
