#pragma once

// The store review prompt (at most once per build), the store page of an app named in the Info.plist, and the
// once-per-run check whether the store holds a newer version of this app, with that version's release notes.
//
// The store page and the update check ask the store's lookup service, whose base address is the AppStore setting
// LookupBaseURL (nothing is built in). Its answers are outside input: values sent are escaped, only https links are
// opened, and an answer that is not what the service gives means "no update", said in the log.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "UObject/DeveloperSettings.h"

class UClass;

enum class EAppStorePageType : uint8
{
	BundleID = 0,
	ContentID = 1,
};

class UAppStoreSettings : public UDeveloperSettings
{
public:
	UAppStoreSettings()
	    : UDeveloperSettings(GGameIni, "/Script/AppStore.AppStoreSettings")
	{
	}
	FName GetCategoryName() const override { return FName("Plugins"); }
	static const UClass* StaticClass();

	// The lookup service's base address, before "/lookup" or "/<country>/lookup"; empty sends nothing.
	FString LookupBaseURL;

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override { Binder.Property("LookupBaseURL", LookupBaseURL); }
};

class UAppStoreSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase&) override {}
	void Deinitialize() override {}

	// False with the switch "nostorereview", without a network, or when this CFBundleVersion already asked.
	bool CanRequestStoreReview() const;
	// Remembers this CFBundleVersion as reviewed, then asks for the system's prompt.
	void RequestStoreReview() const;
	// Looks the app up by the Info.plist text under BundleKeyLookup and opens the store's https link of it; whether
	// a lookup was sent.
	bool OpenStorePage(const FString& BundleKeyLookup, EAppStorePageType StorePageType);
	// The first call starts the process's one update check; every call answers what is known so far.
	bool IsUpdateAvailable() const;
	FString GetStoreReleaseNotes() const;

	// Forgets the update check's state, as a new process would. Tests only.
	static void ResetUpdateCheckForTesting();
};

namespace AppStoreLookup
{
	// The lookup address: Base + "/lookup?" or Base + "/<country>/lookup?", then Key=Value, the country escaped as a
	// path segment and the value as a query value.
	FString BuildURL(const FString& Base, const FString& Value, const FString& CountryCode, const FString& QueryKey);

	// The platform's numeric text order: runs of digits compare as numbers, other characters one by one; of two
	// texts equal up to the shorter's end, the shorter orders first. -1, 0 or 1.
	int32 CompareVersions(const FString& A, const FString& B);
}
