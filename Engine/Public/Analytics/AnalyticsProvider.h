#pragma once

// The analytics framework: the provider interface every analytics back-end implements, the provider modules that
// make them, and the "Analytics" module that hands out the configured default provider.
//
// - A provider implements the session, identity and RecordEvent operations; the other operations have defaults
//   that end in RecordEvent, so a provider that overrides only RecordEvent records every one of them.
// - The default provider is made by the module named by key "ProviderModuleName" of section [Analytics] in the
//   engine configuration (the deployment's choice), which must be an IAnalyticsProviderModule.

#include "Analytics/AnalyticsEventAttribute.h"
#include "Core/Containers.h"
#include "Core/String.h"
#include "Modules/ModuleInterface.h"

#include <functional>
#include <memory>

// A double as analytics writes it into JSON: "null" when not finite, "%.9e" above 999999986991104 in magnitude, else
// "%f" without its trailing zeros but one digit after the point ("3.0", "12.5").
FString FormatAnalyticsNumber(double Value);

class IAnalyticsProvider
{
public:
	virtual ~IAnalyticsProvider() = default;

	virtual bool StartSession(const TArray<FAnalyticsEventAttribute>& Attributes) = 0;
	virtual void EndSession() = 0;
	virtual FString GetSessionID() const = 0;
	virtual bool SetSessionID(const FString& InSessionID) = 0;
	virtual void FlushEvents() = 0;
	virtual void SetUserID(const FString& InUserID) = 0;
	virtual FString GetUserID() const = 0;
	virtual void SetBuildInfo(const FString& InBuildInfo);
	virtual void SetGender(const FString& InGender);
	virtual void SetLocation(const FString& InLocation);
	virtual void SetAge(int32 InAge);
	virtual void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes) = 0;
	virtual void RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
	                                int32 ItemQuantity);
	virtual void RecordItemPurchase(const FString& ItemId, int32 ItemQuantity,
	                                const TArray<FAnalyticsEventAttribute>& EventAttrs);
	virtual void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
	                                    const FString& RealCurrencyType, float RealMoneyCost,
	                                    const FString& PaymentProvider);
	virtual void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
	                                    const TArray<FAnalyticsEventAttribute>& EventAttrs);
	virtual void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount);
	virtual void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount);
	virtual void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
	                                 const TArray<FAnalyticsEventAttribute>& EventAttrs);
	virtual void RecordError(const FString& Error, const TArray<FAnalyticsEventAttribute>& EventAttrs);
	virtual void RecordError(const FString& Error);
	virtual void RecordProgress(const FString& ProgressType, const TArray<FString>& ProgressHierarchy,
	                            const TArray<FAnalyticsEventAttribute>& EventAttrs);
	virtual void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy);
	virtual void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy,
	                            const TArray<FAnalyticsEventAttribute>& EventAttrs);
};

// Reads a provider's setting by key; the engine's own lookup, which a provider module may ignore.
using FAnalyticsProviderConfigurationDelegate = std::function<FString(const FString& Key, bool bIsValueRequired)>;

class IAnalyticsProviderModule : public IModuleInterface
{
public:
	virtual std::shared_ptr<IAnalyticsProvider>
	CreateAnalyticsProvider(const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const = 0;
};

// The engine's module "Analytics".
class FAnalytics : public IModuleInterface
{
public:
	// Whether the module is loaded.
	static bool IsAvailable();
	// Loads it when needed.
	static FAnalytics& Get();

	// The provider of the configured module; null when none is configured or the module is unknown or no provider
	// module.
	std::shared_ptr<IAnalyticsProvider> GetDefaultConfiguredProvider() const;
	// The module name the default provider comes from; empty when none is configured.
	static FString GetDefaultProviderModuleName();
};
