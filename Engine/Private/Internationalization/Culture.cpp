/*
 * Holds the registered cultures by name, together with the current culture and the current locale,
 * and supplies English with its plural rules from the start. CultureMutex guards lookups, switches
 * and registrations. Cultures are shared as const objects, so a caller keeps a valid one even
 * after it has been replaced or another has become current.
 */
#include "Internationalization/Culture.h"

#include <cmath>
#include <mutex>

namespace
{
	std::mutex CultureMutex;

	TMap<FString, std::shared_ptr<const FCulture>>& Cultures()
	{
		static TMap<FString, std::shared_ptr<const FCulture>> Map = []
		{
			TMap<FString, std::shared_ptr<const FCulture>> Initial;
			auto English = std::make_shared<const FCulture>(FCulture::MakeEnglish());
			Initial[English->Name] = English;
			return Initial;
		}();
		return Map;
	}

	std::shared_ptr<const FCulture>& Current()
	{
		// "en" is present because the map is created with it and nothing here removes entries.
		static std::shared_ptr<const FCulture> Culture = Cultures().at("en");
		return Culture;
	}

	std::shared_ptr<const FCulture>& CurrentLocale()
	{
		static std::shared_ptr<const FCulture> Locale = Cultures().at("en");
		return Locale;
	}

	// Points Slot (the current culture or locale) at the culture registered as Name; false for an unknown name.
	bool SetCurrent(std::shared_ptr<const FCulture>& Slot, const FString& Name)
	{
		std::lock_guard Lock(CultureMutex);
		const auto Found = Cultures().find(Name);
		if (Found == Cultures().end())
		{
			return false;
		}
		Slot = Found->second;
		return true;
	}
} // namespace

const char* ToString(ETextPluralForm Form)
{
	switch (Form)
	{
		case ETextPluralForm::Zero:
			return "zero";
		case ETextPluralForm::One:
			return "one";
		case ETextPluralForm::Two:
			return "two";
		case ETextPluralForm::Few:
			return "few";
		case ETextPluralForm::Many:
			return "many";
		// Shares its result with default, so a value outside the enum also reads "other".
		case ETextPluralForm::Other:
		default:
			return "other";
	}
}

// Passes true for bIsInteger, while the double overload passes false even for 1.0, so a rule can
// tell "1" from "1.0". A culture without a rule gives Other.
ETextPluralForm FCulture::GetPluralForm(int64 Value, ETextPluralType Type) const
{
	return PluralRule ? PluralRule(static_cast<double>(Value), true, Type) : ETextPluralForm::Other;
}

ETextPluralForm FCulture::GetPluralForm(double Value, ETextPluralType Type) const
{
	return PluralRule ? PluralRule(Value, false, Type) : ETextPluralForm::Other;
}

TArray<ETextPluralForm> FCulture::GetValidPluralForms(ETextPluralType Type) const
{
	return ValidPluralForms ? ValidPluralForms(Type) : TArray<ETextPluralForm>{ETextPluralForm::Other};
}

FCulture FCulture::MakeEnglish()
{
	FCulture Culture;
	Culture.Name = "en";
	Culture.PluralRule = [](double Value, bool bIsInteger, ETextPluralType Type)
	{
		(void)bIsInteger;
		// The sign is ignored, so -1 takes the same form as 1.
		const double Magnitude = std::fabs(Value);
		const bool bWhole = std::floor(Magnitude) == Magnitude;
		if (Type == ETextPluralType::Cardinal)
		{
			return (bWhole && Magnitude == 1.0) ? ETextPluralForm::One : ETextPluralForm::Other;
		}
		// Below this bound a double still holds every whole number exactly and fits int64, so the
		// cast is sound. Infinity is caught by the bound, and NaN by bWhole, as it never equals
		// itself.
		if (!bWhole || Magnitude > 9.0e15)
		{
			return ETextPluralForm::Other;
		}
		const int64 Whole = static_cast<int64>(Magnitude);
		const int64 Mod10 = Whole % 10;
		const int64 Mod100 = Whole % 100;
		// The last digit decides except for 11, 12 and 13: 21 gives One (21st), but 111 has Mod100
		// of 11 and gives Other (111th).
		if (Mod10 == 1 && Mod100 != 11)
		{
			return ETextPluralForm::One;
		}
		if (Mod10 == 2 && Mod100 != 12)
		{
			return ETextPluralForm::Two;
		}
		if (Mod10 == 3 && Mod100 != 13)
		{
			return ETextPluralForm::Few;
		}
		return ETextPluralForm::Other;
	};
	// Must list exactly the forms PluralRule can return for the type, so change both together.
	Culture.ValidPluralForms = [](ETextPluralType Type)
	{
		if (Type == ETextPluralType::Cardinal)
		{
			return TArray<ETextPluralForm>{ETextPluralForm::One, ETextPluralForm::Other};
		}
		return TArray<ETextPluralForm>{ETextPluralForm::One, ETextPluralForm::Two, ETextPluralForm::Few,
		                               ETextPluralForm::Other};
	};
	return Culture;
}

std::shared_ptr<const FCulture> FInternationalization::GetCurrentCulture()
{
	std::lock_guard Lock(CultureMutex);
	return Current();
}

// Adds a culture or replaces the one of the same name. The two current slots hold their own
// pointers, so they are moved to the new object as well; otherwise they would go on using the old
// rules.
void FInternationalization::RegisterCulture(const FCulture& Culture)
{
	std::lock_guard Lock(CultureMutex);
	auto Shared = std::make_shared<const FCulture>(Culture);
	Cultures()[Culture.Name] = Shared;
	if (Current()->Name == Culture.Name)
	{
		Current() = Shared;
	}
	if (CurrentLocale()->Name == Culture.Name)
	{
		CurrentLocale() = Shared;
	}
}

std::shared_ptr<const FCulture> FInternationalization::GetCurrentLocale()
{
	std::lock_guard Lock(CultureMutex);
	return CurrentLocale();
}

// An unknown name returns false and leaves the locale as it was. The culture is a separate slot
// and does not change with it.
bool FInternationalization::SetCurrentLocale(const FString& Name)
{
	return SetCurrent(CurrentLocale(), Name);
}

bool FInternationalization::SetCurrentCulture(const FString& Name)
{
	return SetCurrent(Current(), Name);
}
