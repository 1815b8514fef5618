/*
 * Connects the engine's analytics calls, journey analytics and the performance collector to data
 * handlers. Two handlers are kept apart: one inside the provider that the module makes on first
 * use, the other inside the game statistics instance that journey analytics asks the backend to
 * create. StartupModule installs pointers to objects of static lifetime, and ShutdownModule takes
 * back those still in place before it drops the provider. Settings change by one pattern
 * throughout: copy the handler's configuration, alter some fields and hand the whole back through
 * SetConfig.
 */
#include "VellmarkAnalyticsProvider.h"

#include "Analytics/JourneyAnalytics.h"
#include "Analytics/HWGPerformanceTracking.h"
#include "Analytics/SimulationAnalytics.h"
#include "GameInstance/GameInstanceServices.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsSubsystem.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkPerformanceCollector.h"

DEFINE_LOG_CATEGORY(LogVellmarkAnalytics);

namespace
{
	const char* const ProviderInstanceName = "VellmarkAnalytics";

	// Collection starts on and posting off. Fields not named here keep the struct's own defaults;
	// the tests, for instance, read MaxCachedEvents as -1 afterwards. These are only starting
	// values: the tests turn posting on with Posting=true in the engine configuration.
	FVellmarkAnalyticsConfig StartingConfig(bool bActive)
	{
		FVellmarkAnalyticsConfig Config;
		Config.bActive = bActive;
		Config.bEnabled = true;
		Config.bPosting = false;
		Config.bIncludeUserId = false;
		Config.bInstallTimestamp = false;
		Config.IncludeDeviceInfo = EInfoLevel::None;
		Config.IncludeBuildInfo = EInfoLevel::None;
		Config.bIncludeLifetimeEvents = true;
		Config.bAllowOutOfSessionEvents = false;
		Config.bFileCache = true;
		return Config;
	}

	// Overwrites only verbosity, cache and payload limits and the posting interval. Callers pass
	// in the current configuration, so activation and consent survive a change of mode.
	void ApplyModeSettings(FVellmarkAnalyticsConfig& Config, const FAnalyticsModeSettings& Settings)
	{
		Config.bVerbose = Settings.bVerbose;
		Config.MaxCachedEvents = Settings.MaxCachedEvents;
		Config.MaxPayloadSize = Settings.MaxPayloadSize;
		Config.MaxCachedPayloads = Settings.MaxCachedPayloads;
		Config.PostInterval = Settings.PostInterval;
	}

	// Has a handler of its own, so its session, ids and consent are independent of the provider's.
	// It is active from construction, whereas the provider's active flag comes from a bundle
	// property.
	class FGameStatsInstance final : public IGameStatsInstance
	{
	public:
		FGameStatsInstance() { Handler.Initialize(GetGameStatsProviderName(), StartingConfig(true)); }
		bool StartSession() override { return Handler.StartSession({}, FString()); }
		void EndSession() override { Handler.EndSession(); }
		void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes) override
		{
			Handler.RecordEvent(EventName, Attributes);
		}
		void FlushEvents() override { Handler.FlushEvents(); }
		FString GetSessionID() const override { return Handler.GetSessionID(); }
		void SetUserID(const FString& UserId) override { Handler.SetUserID(UserId); }
		void SetClientId(const FString& ClientId) override { Handler.SetClientId(ClientId); }
		void SetServerAddress(const FString& Addresses) override { Handler.SetServerAddress(Addresses); }
		void ApplyModeSettings(const FAnalyticsModeSettings& Settings) override
		{
			// The scope operator on the next call is needed: inside this class the one-argument
			// member hides the free function of the same name.
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			::ApplyModeSettings(Config, Settings);
			Handler.SetConfig(Config);
		}
		bool IsActive() const override { return Handler.GetConfig().bActive; }
		void SetActive(bool bActive) override
		{
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			Config.bActive = bActive;
			Handler.SetConfig(Config);
		}
		void SetConsent(bool bEnabled, bool bPosting) override
		{
			// Both flags go in with a single SetConfig, so the handler never sees one new flag
			// beside an old one. Asking for (false, true) ends with both off, as the tests check,
			// because posting cannot stay on without collection.
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			Config.bEnabled = bEnabled;
			Config.bPosting = bPosting;
			Handler.SetConfig(Config);
		}

		FVellmarkAnalyticsDataHandler& GetHandler() { return Handler; }

	private:
		FVellmarkAnalyticsDataHandler Handler;
	};

	FGameStatsInstance* GameStatsInstance()
	{
		// The interface gives no access to the handler, hence the cast to the concrete class. The
		// result is null when there is no instance or when it is of another class, so callers must
		// check it.
		return EnsureGameStatsProvider() ? dynamic_cast<FGameStatsInstance*>(GetGameStatsProvider()) : nullptr;
	}

	class FJourneyBackend final : public IJourneyAnalyticsBackend
	{
	public:
		void ApplyProviderModeSettings(const FAnalyticsModeSettings& Settings) override
		{
			FVellmarkAnalyticsConfig Config = GetProviderConfig();
			ApplyModeSettings(Config, Settings);
			SetProviderConfig(Config);
		}
		std::unique_ptr<IGameStatsInstance> CreateGameStatsInstance() override
		{
			// Ownership passes to the caller; GameStatsInstance() later finds the object again
			// through GetGameStatsProvider().
			return std::make_unique<FGameStatsInstance>();
		}
		void SendAutotestEvent(const FString& EventName, bool bFlushFirst) override
		{
			// The flush covers what was recorded earlier; the new event is recorded after it and
			// is not part of it.
			if (bFlushFirst)
			{
				UVellmarkPerformanceCollector::FlushEvents();
			}
			UVellmarkPerformanceCollector::RecordEvent(EventName,
			                                           {FAnalyticsEventAttribute("category", "autotest-script")});
		}
		bool IsPerformanceCollectorEnabled() override { return UVellmarkPerformanceCollector::IsEnabled(); }
	};

	// Installed by address and compared by address at shutdown, so it must be this one object with
	// static lifetime.
	FJourneyBackend GJourneyBackend;

	// The content's performance tracker reaches the collector through this; the collector itself does nothing while
	// it is not enabled.
	class FPerformanceCollectorPort final : public IPerformanceCollectorPort
	{
	public:
		void StartProfile() override { UVellmarkPerformanceCollector::StartProfile(); }
		void StopProfile() override { UVellmarkPerformanceCollector::StopProfile(); }
		TArray<FPerformanceStat> GetPerformanceData() override
		{
			TArray<FPerformanceStat> Stats;
			for (const FPerformanceItem& Item : UVellmarkPerformanceCollector::GetPerformanceData())
			{
				// Copies name and value into the port's own type, so that users of the port need
				// not know the collector's.
				Stats.push_back({Item.Name, Item.Value});
			}
			return Stats;
		}
		void ReportPerformanceDataToAnalytics(const FString& EventName, TMap<FString, FString>& Values) override
		{
			UVellmarkPerformanceCollector::ReportPerformanceDataToAnalytics(EventName, Values);
		}
		void LogPerformanceData(const FString& Title, TMap<FString, FString>& Values) override
		{
			UVellmarkPerformanceCollector::LogPerformanceData(Title, Values);
		}
	};

	FPerformanceCollectorPort GPerformanceCollectorPort;

	FVellmarkAnalyticsModule* LoadedModule()
	{
		// The module is looked up by name on each call instead of being remembered, so no pointer
		// is left over from an unloaded module. LoadModule may load it here; a missing module or
		// another class gives null.
		return dynamic_cast<FVellmarkAnalyticsModule*>(FModuleManager::Get().LoadModule(ProviderInstanceName));
	}
} // namespace

bool FVellmarkAnalyticsProvider::StartSession(const TArray<FAnalyticsEventAttribute>& Attributes)
{
	return Handler.StartSession(Attributes, FString());
}

void FVellmarkAnalyticsProvider::EndSession()
{
	Handler.EndSession();
}

FString FVellmarkAnalyticsProvider::GetSessionID() const
{
	return Handler.GetSessionID();
}

bool FVellmarkAnalyticsProvider::SetSessionID(const FString& InSessionID)
{
	(void)InSessionID;
	return false;
}

void FVellmarkAnalyticsProvider::FlushEvents()
{
	Handler.FlushEvents();
}

void FVellmarkAnalyticsProvider::SetUserID(const FString& InUserID)
{
	Handler.SetUserID(InUserID);
}

FString FVellmarkAnalyticsProvider::GetUserID() const
{
	return Handler.GetUserID();
}

void FVellmarkAnalyticsProvider::RecordEvent(const FString& EventName,
                                             const TArray<FAnalyticsEventAttribute>& Attributes)
{
	Handler.RecordEvent(EventName, Attributes);
}

bool FVellmarkAnalyticsProvider::Initialize(const FString& InstanceName, const FVellmarkAnalyticsConfig& Config)
{
	Handler.Initialize(InstanceName, Config);
	return true;
}

void FVellmarkAnalyticsModule::StartupModule()
{
	RegisterGameInstanceSubsystem<UVellmarkAnalyticsSubsystem>();
	// Only links are installed here. The provider itself waits for the first GetProvider call.
	SetJourneyAnalyticsBackend(&GJourneyBackend);
	SetPerformanceCollectorPort(&GPerformanceCollectorPort);
	SetGameInstanceAnalytics(&GetJourneyGameInstanceAnalytics());
	SetSimulationAnalytics(&GetJourneySimulationAnalytics());
}

void FVellmarkAnalyticsModule::ShutdownModule()
{
	// Each link is cleared only if it still points to this module's object, so one installed by
	// somebody else in the meantime stays.
	if (GetJourneyAnalyticsBackend() == &GJourneyBackend)
	{
		SetJourneyAnalyticsBackend(nullptr);
	}
	if (GetPerformanceCollectorPort() == &GPerformanceCollectorPort)
	{
		SetPerformanceCollectorPort(nullptr);
	}
	if (GetGameInstanceAnalytics() == &GetJourneyGameInstanceAnalytics())
	{
		SetGameInstanceAnalytics(nullptr);
	}
	if (GetSimulationAnalytics() == &GetJourneySimulationAnalytics())
	{
		SetSimulationAnalytics(nullptr);
	}
	UnregisterGameInstanceSubsystem<UVellmarkAnalyticsSubsystem>();
	// This releases the module's share only: a caller still holding the shared pointer keeps the
	// provider alive. The flag below then stops GetProvider from making a second one.
	Provider.reset();
	bShutDown = true;
}

std::shared_ptr<FVellmarkAnalyticsProvider> FVellmarkAnalyticsModule::GetProvider() const
{
	// The member is mutable because this const getter creates it on demand. Later calls return the
	// same object, so configuration and session persist between callers.
	if (!Provider && !bShutDown)
	{
		Provider = std::make_shared<FVellmarkAnalyticsProvider>();
		// The bundle property decides whether the provider starts active, and false is used when
		// it is absent. The tests set it with -VellmarkAnalytics=true on the command line.
		Provider->Initialize(ProviderInstanceName,
		                     StartingConfig(FVellmarkBundleUtils::GetPropertyAsBool(ProviderInstanceName, false)));
	}
	return Provider;
}

std::shared_ptr<IAnalyticsProvider>
FVellmarkAnalyticsModule::CreateAnalyticsProvider(const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const
{
	(void)GetConfigValue;
	return GetProvider();
}

FVellmarkAnalyticsConfig GetProviderConfig()
{
	FVellmarkAnalyticsModule* Module = LoadedModule();
	const std::shared_ptr<FVellmarkAnalyticsProvider> Provider = Module ? Module->GetProvider() : nullptr;
	// The result is a copy, so editing it changes nothing until it goes through SetProviderConfig.
	// Default values can also mean that there is no provider; callers that must tell the
	// difference have to check for one first.
	return Provider ? Provider->GetDataHandler().GetConfig() : FVellmarkAnalyticsConfig();
}

void SetProviderConfig(const FVellmarkAnalyticsConfig& Config)
{
	FVellmarkAnalyticsModule* Module = LoadedModule();
	// Without a provider the configuration is dropped silently.
	if (const std::shared_ptr<FVellmarkAnalyticsProvider> Provider = Module ? Module->GetProvider() : nullptr)
	{
		Provider->GetDataHandler().SetConfig(Config);
	}
}

bool GetGameStatsConfig(FVellmarkAnalyticsConfig& Out)
{
	FGameStatsInstance* Instance = GameStatsInstance();
	if (Instance == nullptr)
	{
		return false;
	}
	// Written only once the instance is known to exist: a caller that passes MaxCachedPayloads 9
	// after the release still reads 9.
	Out = Instance->GetHandler().GetConfig();
	return true;
}

void SetGameStatsConfig(const FVellmarkAnalyticsConfig& Config)
{
	if (FGameStatsInstance* Instance = GameStatsInstance())
	{
		Instance->GetHandler().SetConfig(Config);
	}
}

IMPLEMENT_MODULE(FVellmarkAnalyticsModule, VellmarkAnalytics)
