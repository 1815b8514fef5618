/*
 * Builds a culture from ICU locale data, so that a name such as "de-DE" yields number symbols,
 * region names and plural rules. MakeFromLocale checks the name, loads the rules and symbols, and
 * fills a local FCulture that it hands over once everything has loaded. The plural rules live on
 * inside two closures, which translate ICU's keywords into ETextPluralForm.
 * RegisterCultureFromLocale passes a finished culture on to RegisterCulture.
 */
#include "Internationalization/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <cmath>

namespace
{
	FString FromUnicode(const icu::UnicodeString& Text)
	{
		std::string Out;
		Text.toUTF8String(Out);
		return FString(std::move(Out));
	}

	// ICU names plural forms by keyword, so the keyword is compared with the ToString name of each
	// form in turn; one that matches none counts as Other.
	ETextPluralForm FormOfKeyword(const icu::UnicodeString& Keyword)
	{
		for (int Form = 0; Form < static_cast<int>(ETextPluralForm::Count); ++Form)
		{
			if (Keyword == icu::UnicodeString(ToString(static_cast<ETextPluralForm>(Form))))
			{
				return static_cast<ETextPluralForm>(Form);
			}
		}
		return ETextPluralForm::Other;
	}

	// ICU knows the locale when its language (with script or region, if given) has data of its own; an unknown name
	// would otherwise fall back silently to the root rules.
	bool IsKnownLocale(const icu::Locale& Locale)
	{
		int32 Count = 0;
		const icu::Locale* Available = icu::Locale::getAvailableLocales(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Locale holds the canonical name, so "en-US" is looked up here as "en_US".
			if (FString(Available[Index].getName()).Equals(Locale.getName(), ESearchCase::IgnoreCase))
			{
				return true;
			}
		}
		return false;
	}
} // namespace

bool FCulture::MakeFromLocale(const FString& LocaleName, FCulture& OutCulture, FString* OutError)
{
	auto Fail = [&](const FString& Why)
	{
		if (OutError)
		{
			*OutError = Why;
		}
		return false;
	};
	const icu::Locale Locale = icu::Locale::createCanonical(*LocaleName);
	if (LocaleName.IsEmpty() || Locale.isBogus() || !IsKnownLocale(Locale))
	{
		return Fail(FString::Printf("no locale data for the culture \"%s\"", *LocaleName));
	}
	// The ICU calls below share Status and do nothing once it holds a failure, so a single check
	// after the last one covers them all.
	UErrorCode Status = U_ZERO_ERROR;
	std::shared_ptr<const icu::PluralRules> Cardinal(
	    icu::PluralRules::forLocale(Locale, UPLURAL_TYPE_CARDINAL, Status));
	std::shared_ptr<const icu::PluralRules> Ordinal(icu::PluralRules::forLocale(Locale, UPLURAL_TYPE_ORDINAL, Status));
	const icu::DecimalFormatSymbols Symbols(Locale, Status);
	if (U_FAILURE(Status) || !Cardinal || !Ordinal)
	{
		return Fail(FString::Printf("the plural rules of \"%s\" cannot be loaded (%s)", *LocaleName,
		                            u_errorName(Status)));
	}

	FCulture Culture;
	Culture.Name = LocaleName;
	Culture.Region = FString(Locale.getCountry());
	// A locale without a region, such as "en", has an empty country code, and NativeRegion is then
	// left as it was constructed.
	if (!Culture.Region.IsEmpty())
	{
		icu::UnicodeString Native;
		Culture.NativeRegion = FromUnicode(Locale.getDisplayCountry(Locale, Native));
	}
	Culture.DecimalSeparator = FromUnicode(Symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
	Culture.GroupingSeparator = FromUnicode(Symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
	Culture.MinusSign = FromUnicode(Symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
	Culture.PlusSign = FromUnicode(Symbols.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
	Culture.PercentSign = FromUnicode(Symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
	// The closure outlives this function, so it holds its own shares of both rule sets. In English
	// the ordinal 2 selects "two", while the cardinal 2 selects "other".
	Culture.PluralRule = [Cardinal, Ordinal](double Value, bool bIsInteger, ETextPluralType Type)
	{
		(void)bIsInteger;
		if (!std::isfinite(Value))
		{
			return ETextPluralForm::Other;
		}
		// select is const and keeps no state, so the rules are shared between threads.
		const icu::PluralRules& Rules = Type == ETextPluralType::Cardinal ? *Cardinal : *Ordinal;
		return FormOfKeyword(Rules.select(Value));
	};
	Culture.ValidPluralForms = [Cardinal, Ordinal](ETextPluralType Type)
	{
		const icu::PluralRules& Rules = Type == ETextPluralType::Cardinal ? *Cardinal : *Ordinal;
		UErrorCode KeywordStatus = U_ZERO_ERROR;
		std::unique_ptr<icu::StringEnumeration> Keywords(Rules.getKeywords(KeywordStatus));
		// Marking the forms in an array drops duplicates and gives the result in enum order,
		// whatever order ICU lists its keywords in.
		bool bHas[static_cast<int>(ETextPluralForm::Count)] = {};
		while (Keywords && U_SUCCESS(KeywordStatus))
		{
			const icu::UnicodeString* Keyword = Keywords->snext(KeywordStatus);
			if (!Keyword)
			{
				break;
			}
			bHas[static_cast<int>(FormOfKeyword(*Keyword))] = true;
		}
		TArray<ETextPluralForm> Forms;
		for (int Form = 0; Form < static_cast<int>(ETextPluralForm::Count); ++Form)
		{
			if (bHas[Form])
			{
				Forms.push_back(static_cast<ETextPluralForm>(Form));
			}
		}
		// The list is never empty: if no keyword could be read, Other stands alone.
		return Forms.empty() ? TArray<ETextPluralForm>{ETextPluralForm::Other} : Forms;
	};
	// OutCulture is written only here, so a failed call leaves the caller's culture unchanged.
	OutCulture = std::move(Culture);
	return true;
}

bool FInternationalization::RegisterCultureFromLocale(const FString& LocaleName, FString* OutError)
{
	FCulture Culture;
	if (!FCulture::MakeFromLocale(LocaleName, Culture, OutError))
	{
		return false;
	}
	RegisterCulture(Culture);
	return true;
}
