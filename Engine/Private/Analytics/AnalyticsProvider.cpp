/*
 * Turns specific analytics calls into generic named events. The Set and Record helpers build a
 * list of name and value attributes and hand it to RecordEvent, and the shorter overloads forward
 * to the fuller ones, so an event's name and leading attributes are written in one place.
 * FAnalytics finds the provider module named in the engine config, loads it and gives it a
 * callback that reads further settings from the same section.
 */
#include "Analytics/AnalyticsProvider.h"

#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"

#include <cmath>
#include <string>

namespace
{
	// Head is taken by value so a braced list can be extended and returned. Tail follows it in
	// order and repeated names are kept: {ItemId, ItemQuantity} with {Currency, PerItemCost} gives
	// those four attributes in that order.
	TArray<FAnalyticsEventAttribute> With(TArray<FAnalyticsEventAttribute> Head,
	                                      const TArray<FAnalyticsEventAttribute>& Tail)
	{
		Head.insert(Head.end(), Tail.begin(), Tail.end());
		return Head;
	}
} // namespace

// Writes fixed notation with the trailing zeros cut, but keeps one digit after the point so the
// text still reads as a fraction: 2.5 prints as 2.500000 and becomes 2.5, while 3 becomes 3.0.
FString FormatAnalyticsNumber(double Value)
{
	// Infinities and NaN have no digits to print, so the word null stands for them. This must come
	// before the magnitude test, which NaN would fail and so fall through to the fixed format.
	if (!std::isfinite(Value))
	{
		return "null";
	}
	// Larger magnitudes of either sign switch to ten significant digits with an exponent, so 1e15
	// gives 1.000000000e+15.
	if (std::fabs(Value) > 999999986991104.0)
	{
		return FString::Printf("%.9e", Value);
	}
	std::string Text = FString::Printf("%f", Value).ToStdString();
	const size_t Point = Text.find('.');
	if (Point != std::string::npos)
	{
		size_t End = Text.size();
		// Point + 2 is the length that leaves one decimal. For 3.000000 the point is at 1, so the
		// loop stops at length 3.
		while (End > Point + 2 && Text[End - 1] == '0')
		{
			--End;
		}
		Text.resize(End);
	}
	return FString(Text);
}

void IAnalyticsProvider::SetBuildInfo(const FString& InBuildInfo)
{
	RecordEvent("BuildInfo", {FAnalyticsEventAttribute("BuildInfo", InBuildInfo)});
}

void IAnalyticsProvider::SetGender(const FString& InGender)
{
	RecordEvent("Gender", {FAnalyticsEventAttribute("Gender", InGender)});
}

void IAnalyticsProvider::SetLocation(const FString& InLocation)
{
	RecordEvent("Location", {FAnalyticsEventAttribute("Location", InLocation)});
}

void IAnalyticsProvider::SetAge(int32 InAge)
{
	RecordEvent("Age", {FAnalyticsEventAttribute("Age", InAge)});
}

void IAnalyticsProvider::RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                                            int32 ItemQuantity)
{
	// The quantity moves from last argument to second here. Both numbers are int32, so a swap with
	// the cost would still compile.
	RecordItemPurchase(
	    ItemId, ItemQuantity,
	    {FAnalyticsEventAttribute("Currency", Currency), FAnalyticsEventAttribute("PerItemCost", PerItemCost)});
}

void IAnalyticsProvider::RecordItemPurchase(const FString& ItemId, int32 ItemQuantity,
                                            const TArray<FAnalyticsEventAttribute>& EventAttrs)
{
	RecordEvent("Item Purchase", With({FAnalyticsEventAttribute("ItemId", ItemId),
	                                   FAnalyticsEventAttribute("ItemQuantity", ItemQuantity)},
	                                  EventAttrs));
}

void IAnalyticsProvider::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                const FString& RealCurrencyType, float RealMoneyCost,
                                                const FString& PaymentProvider)
{
	RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount,
	                       {FAnalyticsEventAttribute("RealCurrencyType", RealCurrencyType),
	                        FAnalyticsEventAttribute("RealMoneyCost", double(RealMoneyCost)),
	                        FAnalyticsEventAttribute("PaymentProvider", PaymentProvider)});
}

void IAnalyticsProvider::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                const TArray<FAnalyticsEventAttribute>& EventAttrs)
{
	RecordEvent("Currency Purchase", With({FAnalyticsEventAttribute("GameCurrencyType", GameCurrencyType),
	                                       FAnalyticsEventAttribute("GameCurrencyAmount", GameCurrencyAmount)},
	                                      EventAttrs));
}

void IAnalyticsProvider::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount)
{
	RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount, TArray<FAnalyticsEventAttribute>());
}

void IAnalyticsProvider::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount)
{
	RecordCurrencyGiven(GameCurrencyType, GameCurrencyAmount, TArray<FAnalyticsEventAttribute>());
}

void IAnalyticsProvider::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                             const TArray<FAnalyticsEventAttribute>& EventAttrs)
{
	RecordEvent("Currency Given", With({FAnalyticsEventAttribute("GameCurrencyType", GameCurrencyType),
	                                    FAnalyticsEventAttribute("GameCurrencyAmount", GameCurrencyAmount)},
	                                   EventAttrs));
}

void IAnalyticsProvider::RecordError(const FString& Error, const TArray<FAnalyticsEventAttribute>& EventAttrs)
{
	RecordEvent("Game Error", With({FAnalyticsEventAttribute("Error", Error)}, EventAttrs));
}

void IAnalyticsProvider::RecordError(const FString& Error)
{
	RecordError(Error, TArray<FAnalyticsEventAttribute>());
}

void IAnalyticsProvider::RecordProgress(const FString& ProgressType, const TArray<FString>& ProgressHierarchy,
                                        const TArray<FAnalyticsEventAttribute>& EventAttrs)
{
	// The levels become one dotted path: World1 and Level2 give World1.Level2. A dot inside a
	// level name can't be told from a separator afterwards.
	const FString Joined = FString::Join(ProgressHierarchy, ".");
	RecordEvent("Progression", With({FAnalyticsEventAttribute("ProgressType", ProgressType),
	                                 FAnalyticsEventAttribute("ProgressHierarchy", Joined)},
	                                EventAttrs));
}

void IAnalyticsProvider::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy)
{
	// A single-element list joins to the text itself, so a caller may pass a path that already has
	// dots.
	RecordProgress(ProgressType, TArray<FString>{ProgressHierarchy}, TArray<FAnalyticsEventAttribute>());
}

void IAnalyticsProvider::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy,
                                        const TArray<FAnalyticsEventAttribute>& EventAttrs)
{
	RecordProgress(ProgressType, TArray<FString>{ProgressHierarchy}, EventAttrs);
}

// Tests without loading anything, whereas Get loads the module on demand.
bool FAnalytics::IsAvailable()
{
	return FModuleManager::Get().IsModuleLoaded("Analytics");
}

FAnalytics& FAnalytics::Get()
{
	return FModuleManager::LoadModuleChecked<FAnalytics>("Analytics");
}

FString FAnalytics::GetDefaultProviderModuleName()
{
	FString Name;
	GConfig->GetString("Analytics", "ProviderModuleName", Name, GEngineIni);
	return Name;
}

// Returns null when no provider is named, when the named module is not registered, or when it is
// not a provider module, so callers must test the result.
std::shared_ptr<IAnalyticsProvider> FAnalytics::GetDefaultConfiguredProvider() const
{
	const FString ModuleName = GetDefaultProviderModuleName();
	// Registration is checked before loading, so a wrong name in the config ends in a null
	// provider and does not reach LoadModule.
	if (ModuleName.IsEmpty() || !FModuleManager::Get().IsModuleRegistered(FName(ModuleName)))
	{
		return nullptr;
	}
	// Any registered module can be named in the config, so the cast checks that this one can
	// create providers.
	auto* Module = dynamic_cast<IAnalyticsProviderModule*>(FModuleManager::Get().LoadModule(FName(ModuleName)));
	if (Module == nullptr)
	{
		return nullptr;
	}
	const FString Section = "Analytics";
	// The callback holds its own copy of Section, so it can still be called after this function
	// has returned. Its bool argument is ignored.
	return Module->CreateAnalyticsProvider(
	    [Section](const FString& Key, bool)
	    {
		    FString Value;
		    GConfig->GetString(Section, Key, Value, GEngineIni);
		    return Value;
	    });
}

// The module name here must match the string that IsAvailable and Get look up.
IMPLEMENT_MODULE(FAnalytics, Analytics)
