#pragma once

// The bridge to the App Center crash-reporting client. At launch AppCenterObserver starts the client with the app
// secret of the Info.plist entry "AppCenter" and the crash service only; at run time the proxy, held by the module
// "AppCenter", offers the content its 24 operations, of which UAppCenter_Apple hands four to the client.
//
// - The app secret is a public client key, yet it is never logged.
// - The client and the engine's settings module are recording stand-ins here (AppCenterClient.h).

#include "CoreMinimal.h"
#include "UObject/DeveloperSettings.h"
#include "UObject/Object.h"

enum class EAppCenterLogLevel : uint8
{
	INVALID = 0,
	VERBOSE = 2,
	DEBUG = 3,
	INFO = 4,
	WARN = 5,
	ERROR = 6,
	ASSERT = 7,
	NONE = 99,
};

enum class EAppCenterEventPersistence : uint8
{
	INVALID = 0,
	PERSISTENCE_NORMAL = 1,
	PERSISTENCE_CRITICAL = 2,
};

struct FAppCenterErrorReport
{
};

// Editable in the project settings; nothing at run time reads them (the running client takes its secret from the
// Info.plist).
class UAppCenterSettings : public UDeveloperSettings
{
public:
	UAppCenterSettings()
	    : UDeveloperSettings(GEngineIni, "/Script/AppCenter.AppCenterSettings")
	{
	}

	bool bEnableAnalytics = false;
	bool bEnableAuth = false;
	bool bEnableCrashes = false;
	bool bEnableData = false;
	bool bEnableDistribute = false;
	bool bEnablePush = false;
	FString AppSecretAndroid;
	FString AppSecretIOS;
	bool bDebug = false;

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("bEnableAnalytics", bEnableAnalytics);
		Binder.Property("bEnableAuth", bEnableAuth);
		Binder.Property("bEnableCrashes", bEnableCrashes);
		Binder.Property("bEnableData", bEnableData);
		Binder.Property("bEnableDistribute", bEnableDistribute);
		Binder.Property("bEnablePush", bEnablePush);
		Binder.Property("AppSecretAndroid", AppSecretAndroid);
		Binder.Property("AppSecretIOS", AppSecretIOS);
		Binder.Property("bDebug", bDebug);
	}
};

// The neutral answers of a platform without the client.
class UAppCenterProxy : public UObject
{
public:
	virtual void SetLogLevel(EAppCenterLogLevel InLogLevel) { (void)InLogLevel; }
	virtual FString GetInstallId() { return FString(); }
	virtual void SetUserId(const FString& UserId) { (void)UserId; }
	virtual void SetEnabled(bool bEnabled) { (void)bEnabled; }
	virtual bool IsEnabled() { return true; }
	virtual FString GetSdkVersion() { return FString(); }
	virtual void SetCustomProperties(const FString& CustomPropertiesJson) { (void)CustomPropertiesJson; }
	virtual void SetCustomPropertyAsString(const FString& Key, const FString& Value)
	{
		(void)Key;
		(void)Value;
	}
	virtual void SetCustomPropertyAsInt(const FString& Key, int32 Value)
	{
		(void)Key;
		(void)Value;
	}
	virtual void SetCustomPropertyAsFloat(const FString& Key, float Value)
	{
		(void)Key;
		(void)Value;
	}
	virtual void SetCustomPropertyAsBool(const FString& Key, bool Value)
	{
		(void)Key;
		(void)Value;
	}
	virtual void ClearCustomProperties(TArray<FString>& Keys) { (void)Keys; }
	virtual void ClearCustomProperty(const FString& Key) { (void)Key; }
	// Sends nothing: the client runs with the crash service only.
	virtual void TrackEvent(const FString& EventName, TMap<FString, FString>& Properties,
	                        EAppCenterEventPersistence EventPersistence)
	{
		(void)EventName;
		(void)Properties;
		(void)EventPersistence;
	}
	virtual void PauseAnalytics() {}
	virtual void ResumeAnalytics() {}
	virtual void SetAnalyticsEnabled(bool bEnabled) { (void)bEnabled; }
	virtual bool IsAnalyticsEnabled() { return false; }
	virtual void GenerateTestCrash() {}
	virtual void GenerateNativeCrash() {}
	virtual bool HasCrashedInLastSession() { return false; }
	virtual FAppCenterErrorReport GetLastSessionCrashReport() { return FAppCenterErrorReport(); }
	virtual void SetCrashesEnabled(bool bEnabled) { (void)bEnabled; }
	virtual bool IsCrashesEnabled() { return false; }
};

class UAppCenter_Apple : public UAppCenterProxy
{
public:
	// On the main queue.
	void SetUserId(const FString& UserId) override;
	// On the main queue: the client's crash service makes its test crash.
	void GenerateTestCrash() override;
	// Aborts the process at once.
	[[noreturn]] void GenerateNativeCrash() override;
	// On the calling thread.
	void SetCrashesEnabled(bool bEnabled) override;
};

class UAppCenterLibrary : public UBlueprintFunctionLibrary
{
public:
	// The proxy of the loaded module "AppCenter"; null when it is not loaded.
	static UAppCenterProxy* GetAppCenterProxy();
};

// Starts the client when the platform says the app finished launching. Load runs as the app's code is loaded.
class AppCenterObserver
{
public:
	static void load();
	void registerLifeCycleListener();
	void didFinishLaunching();
	// The one observer; null before load.
	static AppCenterObserver* Get();
};
