#pragma once

// The maker's analytics as the engine's analytics provider: the module "VellmarkAnalytics" hands out one
// FVellmarkAnalyticsProvider, which forwards to a data handler named "VellmarkAnalytics". The module also installs
// journey analytics' links to the plug-ins (the default provider's configuration, the "GameGlobalStats" instance and
// the performance collector) and the game instance's and the simulation module's analytics calls.

#include "Analytics/AnalyticsProvider.h"
#include "CoreMinimal.h"
#include "VellmarkAnalyticsDataHandler.h"

#include <memory>

DECLARE_LOG_CATEGORY_EXTERN(LogVellmarkAnalytics, Display, VeryVerbose);

class FVellmarkAnalyticsProvider : public IAnalyticsProvider
{
public:
	bool StartSession(const TArray<FAnalyticsEventAttribute>& Attributes) override;
	void EndSession() override;
	FString GetSessionID() const override;
	// Not supported: false, nothing changes.
	bool SetSessionID(const FString& InSessionID) override;
	void FlushEvents() override;
	void SetUserID(const FString& InUserID) override;
	FString GetUserID() const override;
	void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes) override;

	FVellmarkAnalyticsDataHandler& GetDataHandler() { return Handler; }
	bool Initialize(const FString& InstanceName, const FVellmarkAnalyticsConfig& Config);
	bool IsActive() const { return Handler.GetConfig().bActive; }
	bool IsEnabled() const { return Handler.GetConfig().bEnabled; }
	bool IsPosting() const { return Handler.GetConfig().bPosting; }

private:
	FVellmarkAnalyticsDataHandler Handler;
};

class FVellmarkAnalyticsModule : public IAnalyticsProviderModule
{
public:
	void StartupModule() override;
	void ShutdownModule() override;
	bool SupportsDynamicReloading() override { return true; }
	bool SupportsAutomaticShutdown() override { return true; }
	bool IsGameModule() const override { return false; }
	// The module's one provider, made on first use; null after shutdown.
	std::shared_ptr<IAnalyticsProvider>
	CreateAnalyticsProvider(const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const override;

	std::shared_ptr<FVellmarkAnalyticsProvider> GetProvider() const;

private:
	mutable std::shared_ptr<FVellmarkAnalyticsProvider> Provider;
	bool bShutDown = false;
};

// The provider's configuration (a default one after shutdown), and applying one.
FVellmarkAnalyticsConfig GetProviderConfig();
void SetProviderConfig(const FVellmarkAnalyticsConfig& Config);

// The "GameGlobalStats" instance's configuration, for the game services: false (Out untouched) when the instance does
// not exist; setting applies it when it does.
bool GetGameStatsConfig(FVellmarkAnalyticsConfig& Out);
void SetGameStatsConfig(const FVellmarkAnalyticsConfig& Config);
