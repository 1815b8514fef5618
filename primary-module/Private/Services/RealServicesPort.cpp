// The services' port over the real neighbours of the owner's game instance.

#include "AppCenter.h"
#include "AppStoreSubsystem.h"
#include "AppleArcadeSettings.h"
#include "AppleGameCenterSubsystem.h"
#include "Analytics/JourneyAnalytics.h"
#include "GameFramework/GameInstance.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/CommunityGoalStats.h"
#include "Services/ServicesPort.h"
#include "Services/WGServicesSubsystem.h"
#include "VellmarkAnalyticsSubsystem.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkLogCollector.h"
#include "VellmarkPerformanceCollector.h"
#include "VellmarkTesselSubsystem.h"

namespace
{
	// Passes each request of the services on to a subsystem, a static library or a free function.
	// It holds nothing but the owner and looks its neighbours up anew on every call, so a
	// subsystem that appears or goes away later is noticed. Methods that need a subsystem use it
	// without a null check, which makes a true answer from the matching Has method their
	// precondition.
	class FRealServicesPort final : public IWGServicesPort
	{
	public:
		explicit FRealServicesPort(UWGServicesSubsystem& InOwner)
		    : Owner(InOwner)
		{
		}

		UGameInstance* Instance() const { return Owner.GetGameInstance(); }
		template <typename T>
		T* Get() const
		{
			// The static form takes the instance as an argument, so no member function is called
			// on an instance that may be null.
			return UGameInstance::GetSubsystem<T>(Instance());
		}
		// Null when the instance is of another class. IsGameInstanceOfGame reports that as false
		// and GetGameDB as a null database, which makes FGlobalStats skip its load.
		UWGGameInstance* Game() const { return dynamic_cast<UWGGameInstance*>(Instance()); }

		bool IsGameInstanceOfGame() override { return Game() != nullptr; }
		// Points into the game instance, not to a copy, so the pointer must not be kept longer
		// than the instance lives.
		const GameDB* GetGameDB() override { return Game() ? &Game()->GameDB : nullptr; }
		FString GetLocalDeviceSetting(ESettingsKeys Key, const FString& KeySuffix) override
		{
			return UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, Key, KeySuffix, Instance());
		}

		// Has the collection set up the other subsystem before the owner's own setup goes on. It
		// belongs in the owner's initialization, where the collection is at hand; a null result
		// becomes false. The two methods below follow the same pattern.
		bool InitializeTesselDependency(FSubsystemCollectionBase& Collection) override
		{
			return Collection.InitializeDependency<UVellmarkTesselSubsystem>() != nullptr;
		}
		bool InitializeAnalyticsDependency(FSubsystemCollectionBase& Collection) override
		{
			return Collection.InitializeDependency<UVellmarkAnalyticsSubsystem>() != nullptr;
		}
		bool InitializeGameCenterDependency(FSubsystemCollectionBase& Collection) override
		{
			return Collection.InitializeDependency<UAppleGameCenterSubsystem>() != nullptr;
		}
		// These four only look a subsystem up and, unlike the dependency calls above, do not cause
		// one to be created.
		bool HasTessel() override { return Get<UVellmarkTesselSubsystem>() != nullptr; }
		bool HasAnalytics() override { return Get<UVellmarkAnalyticsSubsystem>() != nullptr; }
		bool HasGameCenter() override { return Get<UAppleGameCenterSubsystem>() != nullptr; }
		bool HasAppStore() override { return Get<UAppStoreSubsystem>() != nullptr; }

		void BindGameCenterEvents() override
		{
			UAppleGameCenterSubsystem* GameCenter = Get<UAppleGameCenterSubsystem>();
			// AddUniqueDynamic keeps a repeated call from binding the same handler twice, which
			// would handle each sign-in twice. The handlers belong to the owner, not to this port.
			GameCenter->OnGameCenterUserChange.AddUniqueDynamic(&Owner, &UWGServicesSubsystem::OnGameCenterSignin);
			GameCenter->OnRoamingSettingsUpdated.AddUniqueDynamic(&Owner,
			                                                      &UWGServicesSubsystem::OnRoamingSettingsUpdated);
		}
		FUserDetails GetGameCenterUser() override { return Get<UAppleGameCenterSubsystem>()->GetGameCenterUser(); }
		bool IsGameCenterUserUnderage() override
		{
			return Get<UAppleGameCenterSubsystem>()->IsGameCenterUserUnderage();
		}
		FString GetRoamingUserSetting(const FString& Key, const FString& DefaultValue, bool bCreateIfMissing) override
		{
			return Get<UAppleGameCenterSubsystem>()->GetRoamingUserSetting(Key, DefaultValue, bCreateIfMissing);
		}
		void SetRoamingUserSetting(const FString& Key, const FString& Value) override
		{
			Get<UAppleGameCenterSubsystem>()->SetRoamingUserSetting(Key, Value);
		}

		void AnalyticsSetServerAddress(const FString& Address) override
		{
			Get<UVellmarkAnalyticsSubsystem>()->SetServerAddress(Address);
		}
		void AnalyticsSetUserID(const FString& UserId) override { Get<UVellmarkAnalyticsSubsystem>()->SetUserID(UserId); }
		void AnalyticsSetUserConsent(bool bEnabled, bool bPosting, bool bUnderaged) override
		{
			Get<UVellmarkAnalyticsSubsystem>()->SetUserConsent(bEnabled, bPosting, bUnderaged);
		}
		void AnalyticsActivate(bool bActive) override { Get<UVellmarkAnalyticsSubsystem>()->Activate(bActive); }

		// The leading "::" picks the free function. Without it the name would find this method
		// first and call itself without end. The game stats setters below and
		// ParseCommunityGoalStats depend on it in the same way.
		bool EnsureGameStatsProvider() override { return ::EnsureGameStatsProvider(); }
		void SetGameStatsEnabled(bool bEnabled) override { ::SetGameStatsEnabled(bEnabled); }
		void SetGameStatsServerAddress(const FString& Address) override { ::SetGameStatsServerAddress(Address); }
		void SetGameStatsUserID(const FString& UserId) override { ::SetGameStatsUserID(UserId); }
		void SetGameStatsClientId(const FString& ClientId) override { ::SetGameStatsClientId(ClientId); }
		// Game stats consent has no underage flag, just as FServiceAction::Describe prints only
		// two flags and a tag for it.
		void SetGameStatsUserConsent(bool bEnabled, bool bPosting) override
		{
			::SetGameStatsUserConsent(bEnabled, bPosting);
		}

		void BindTesselCompletion() override
		{
			// Bound uniquely, so that one finished request reaches the owner once, however often
			// this is called.
			Get<UVellmarkTesselSubsystem>()->ReceiveOnCompletion.AddUniqueDynamic(
			    &Owner, &UWGServicesSubsystem::OnTesselRequestCompletion);
		}
		void UnbindTesselCompletion() override
		{
			// Must name the same object and method as the binding above, since that pair is how
			// the delegate finds the entry to remove.
			Get<UVellmarkTesselSubsystem>()->ReceiveOnCompletion.RemoveDynamic(
			    &Owner, &UWGServicesSubsystem::OnTesselRequestCompletion);
		}
		// The returned id identifies the request. The owner's completion handler receives such an
		// id, so the caller has to keep this one to recognise the answer.
		FGuid InitializeAPI(const FString& OruKey, const FString& ClientId) override
		{
			return Get<UVellmarkTesselSubsystem>()->InitializeAPI(OruKey, ClientId);
		}
		FString GetURL(const FString& ServiceName) override
		{
			return Get<UVellmarkTesselSubsystem>()->GetURL(ServiceName);
		}
		FGuid RequestAsset(const FString& AssetFile, const FString& AssetName, bool bNoETagCheck) override
		{
			return Get<UVellmarkTesselSubsystem>()->RequestAsset(AssetFile, AssetName, bNoETagCheck);
		}
		FString TesselFailureReason() override
		{
			const FTesselClient* Client = Get<UVellmarkTesselSubsystem>()->GetClient();
			// Without a client the reason is an empty text. The subsystem itself still has to
			// exist.
			return Client ? Client->GetLastFailureReason() : FString();
		}

		// To be asked before the two setters below, which use the proxy without a check.
		bool HasAppCenterProxy() override { return UAppCenterLibrary::GetAppCenterProxy() != nullptr; }
		void AppCenterSetCrashesEnabled(bool bEnabled) override
		{
			UAppCenterLibrary::GetAppCenterProxy()->SetCrashesEnabled(bEnabled);
		}
		void AppCenterSetUserId(const FString& UserId) override
		{
			UAppCenterLibrary::GetAppCenterProxy()->SetUserId(UserId);
		}
		// Only sets the check going; whatever IsUpdateAvailable returns is not handed to the
		// caller.
		void CheckForAppUpdate() override { Get<UAppStoreSubsystem>()->IsUpdateAvailable(); }

		// Tells an absent key from one that happens to hold the default. FGlobalStats::LoadConfig
		// uses it so that the bundle's download interval replaces the configured one only when
		// present.
		bool BundleHasProperty(const FString& Key) override { return FVellmarkBundleUtils::GetProperty(Key); }
		FString BundleString(const FString& Key, const FString& DefaultValue) override
		{
			return FVellmarkBundleUtils::GetPropertyAsString(Key, DefaultValue);
		}
		float BundleFloat(const FString& Key, float DefaultValue) override
		{
			return FVellmarkBundleUtils::GetPropertyAsFloat(Key, DefaultValue);
		}
		bool BundleBool(const FString& Key, bool DefaultValue) override
		{
			return FVellmarkBundleUtils::GetPropertyAsBool(Key, DefaultValue);
		}
		bool IsStudioBundle() override { return FVellmarkBundleUtils::IsStudioBundle(); }
		bool IsRetailDemo(bool DefaultValue) override { return UVellmarkBundleUtilsLibrary::IsRetailDemo(DefaultValue); }
		FString ClientId() override { return FVellmarkBundleUtils::ClientId(); }
		// The folder under which FGlobalStats::LoadConfig builds the path of its statistics file.
		FString GetCacheDirRootPath() override { return FVellmarkBundleUtils::GetCacheDirRootPath(); }
		void SetArcadeStartLevels(const FPrimaryAssetId& Level) override
		{
			// The getter hands out a const object, so const is cast away to change that object
			// itself and not a copy. Main and next level are both set to the same level.
			UAppleArcadeSettings* Settings = const_cast<UAppleArcadeSettings*>(UAppleArcadeSettings::GetAppleArcadeSettings());
			Settings->MainLevel = Level;
			Settings->NextLevel = Level;
		}

		// The performance and log collectors are reached through static calls, so these four
		// session methods need neither a game instance nor a Has check first.
		bool PerformanceStartSession(const FString& SessionId) override
		{
			return UVellmarkPerformanceCollector::StartSession(SessionId);
		}
		void PerformanceEndSession() override { UVellmarkPerformanceCollector::EndSession(); }
		bool LogCollectorStartSession(const FString& SessionId) override
		{
			return UVellmarkLogCollectorLibrary::StartSession(SessionId);
		}
		void LogCollectorEndSession() override { UVellmarkLogCollectorLibrary::EndSession(); }

		void ParseCommunityGoalStats(const rapidjson::Value& Root, int32 Version, const FString& AssetName) override
		{
			::ParseCommunityGoalStats(Root, Version, AssetName);
		}

	private:
		// Borrowed, not owned: the port must not be used after the subsystem it was made for is
		// gone.
		UWGServicesSubsystem& Owner;
	};
} // namespace

std::shared_ptr<IWGServicesPort> MakeRealServicesPort(UWGServicesSubsystem& Owner)
{
	// Makes a new port on each call. It is handed out as the interface, so the class itself can
	// stay private to this unnamed namespace, and sharing the pointer does not prolong the life of
	// Owner.
	return std::make_shared<FRealServicesPort>(Owner);
}
