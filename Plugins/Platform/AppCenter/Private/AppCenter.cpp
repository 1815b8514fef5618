/*
 * Connects the app's launch and the module's proxy to the crash-reporting client. While static
 * objects are initialized, the observer is created and bound to the launch delegate; when that
 * fires, it reads the Info.plist and starts the client. Separately, loading the module creates the
 * settings object and the proxy, whose calls go to the same client object, some through the main
 * queue. The client's own methods and the settings module's section list are implemented here too.
 */
#include "AppCenter.h"

#include "AppCenterClient.h"
#include "Core/DispatchQueue.h"
#include "Misc/CoreDelegates.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/PlatformMisc.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
	const FName SettingsContainer("Project");
	const FName SettingsCategory("Plugins");
	const FName SettingsSection("AppCenter SDK");

	std::unique_ptr<AppCenterObserver> GObserver;
	// Holds a value exactly while the settings module counts as loaded. Resetting it drops the
	// registered sections and invalidates pointers from GetIfLoaded.
	std::optional<FSettingsModule> GSettingsModule;

	class FAppCenterModule : public IModuleInterface
	{
	public:
		void StartupModule() override
		{
			// Created before the registration, because the section keeps a plain pointer to it.
			Settings = NewObject<UAppCenterSettings>(GetTransientPackage(), FName("AppCenterSettings"));
			if (FSettingsModule* Module = FSettingsModule::GetIfLoaded())
			{
				Module->RegisterSettings(SettingsContainer, SettingsCategory, SettingsSection, "AppCenter SDK",
				                         "Configure AppCenter SDK", Settings);
			}
			Proxy = NewObject<UAppCenter_Apple>(GetTransientPackage());
		}
		void ShutdownModule() override
		{
			// The section goes before the object it points to is destroyed. If the settings module
			// was loaded only after startup, there is no such section and nothing is removed.
			if (FSettingsModule* Module = FSettingsModule::GetIfLoaded())
			{
				Module->UnregisterSettings(SettingsContainer, SettingsCategory, SettingsSection);
			}
			// At exit the object table goes as a whole.
			if (!IsEngineExitRequested())
			{
				DestroyObject(Proxy);
				DestroyObject(Settings);
			}
			Proxy = nullptr;
			Settings = nullptr;
		}

		UAppCenterSettings* Settings = nullptr;
		UAppCenterProxy* Proxy = nullptr;
	};

	// As the app's code is loaded, before it launches.
	const bool GObserverLoaded = []
	{
		AppCenterObserver::load();
		return true;
	}();
} // namespace

IMPLEMENT_MODULE(FAppCenterModule, AppCenter)

void UAppCenter_Apple::SetUserId(const FString& UserId)
{
	// The text is captured by copy, since the task may run after the caller's string is gone.
	GetMainQueue().Async([UserId] { FAppCenterClient::Get().SetUserId(UserId); });
}

void UAppCenter_Apple::GenerateTestCrash()
{
	GetMainQueue().Async([] { FAppCenterClient::Get().GenerateTestCrash(); });
}

void UAppCenter_Apple::GenerateNativeCrash()
{
	std::abort();
}

void UAppCenter_Apple::SetCrashesEnabled(bool bEnabled)
{
	// Not queued, so it takes effect before a SetUserId call that is still waiting on the main
	// queue.
	FAppCenterClient::Get().SetCrashesEnabled(bEnabled);
}

UAppCenterProxy* UAppCenterLibrary::GetAppCenterProxy()
{
	// The cast relies on IMPLEMENT_MODULE binding this name to FAppCenterModule. The module owns
	// the proxy, so a caller must not keep the pointer past an unload.
	auto* Module = static_cast<FAppCenterModule*>(FModuleManager::Get().GetModule("AppCenter"));
	return Module ? Module->Proxy : nullptr;
}

void AppCenterObserver::load()
{
	// A second call must not bind a second listener, or one launch would start the client twice.
	if (!GObserver)
	{
		GObserver = std::make_unique<AppCenterObserver>();
		GObserver->registerLifeCycleListener();
	}
}

AppCenterObserver* AppCenterObserver::Get()
{
	return GObserver.get();
}

void AppCenterObserver::registerLifeCycleListener()
{
	// The binding holds a plain this and is not removed, so the observer has to outlive it;
	// GObserver keeps it and is not reset here.
	FCoreDelegates::ApplicationDidFinishLaunchingDelegate.AddLambda([this] { didFinishLaunching(); });
}

void AppCenterObserver::didFinishLaunching()
{
	const FPlistValue Info = FMainBundle::LoadInfoDictionary();
	const FPlistValue* Entry = Info.Find("AppCenter");
	// An entry of another type, such as a string, is treated like a missing one.
	if (!Entry || Entry->Type != EPlistType::Dictionary)
	{
		FLowLevelOutput::Write("AppCenterSDK: Can't read plist properties.\n");
		return;
	}
	const FPlistValue* Secret = Entry->Find("AppSecret");
	if (!Secret || Secret->Type != EPlistType::String)
	{
		FLowLevelOutput::Write("AppCenterSDK: AppSecret is not set.\n");
		return;
	}
	FAppCenterClient::Get().Start(Secret->String, {AppCenterCrashesService});
}

FAppCenterClient& FAppCenterClient::Get()
{
	static FAppCenterClient Client;
	return Client;
}

void FAppCenterClient::Start(const FString& InAppSecret, const TArray<FString>& InServices)
{
	++Starts;
	AppSecret = InAppSecret;
	Services = InServices;
	// Worked out from the list, so Start replaces whatever SetCrashesEnabled set before:
	// {"Crashes"} gives true, an empty list false.
	bCrashesEnabled = std::find(Services.begin(), Services.end(), FString(AppCenterCrashesService)) != Services.end();
}

void FAppCenterClient::SetUserId(const FString& InUserId)
{
	UserId = InUserId;
	// Tells an id set to empty text from one that was not set.
	bUserIdSet = true;
}

void FAppCenterClient::GenerateTestCrash()
{
	++TestCrashes;
}

void FAppCenterClient::SetCrashesEnabled(bool bEnabled)
{
	bCrashesEnabled = bEnabled;
}

FSettingsModule* FSettingsModule::GetIfLoaded()
{
	return GSettingsModule ? &*GSettingsModule : nullptr;
}

void FSettingsModule::SetLoaded(bool bLoaded)
{
	// Loading again while loaded changes nothing, so sections already registered stay.
	if (bLoaded && !GSettingsModule)
	{
		GSettingsModule.emplace();
	}
	else if (!bLoaded)
	{
		GSettingsModule.reset();
	}
}

void FSettingsModule::RegisterSettings(const FName& Container, const FName& Category, const FName& Section,
                                       const FString& DisplayName, const FString& Description, const UObject* Settings)
{
	// Keeps at most one section for each container, category and section name: registering the
	// same three again replaces the old entry and puts the new one last.
	UnregisterSettings(Container, Category, Section);
	Sections.push_back({Container, Category, Section, DisplayName, Description, Settings});
}

void FSettingsModule::UnregisterSettings(const FName& Container, const FName& Category, const FName& Section)
{
	std::erase_if(Sections, [&](const FSettingsSection& Entry)
	              { return Entry.Container == Container && Entry.Category == Category && Entry.Section == Section; });
}
