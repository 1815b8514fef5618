#pragma once

// Stand-ins for what the device provides: the App Center reporting client and the engine's settings module. Both
// record what they are asked, for the tests and tools that check the bridge; neither leaves the process.

#include "CoreMinimal.h"

class UObject;

class FAppCenterClient
{
public:
	static FAppCenterClient& Get();

	void Start(const FString& AppSecret, const TArray<FString>& Services);
	void SetUserId(const FString& UserId);
	void GenerateTestCrash();
	void SetCrashesEnabled(bool bEnabled);

	int32 NumStarts() const { return Starts; }
	const FString& GetAppSecret() const { return AppSecret; }
	const TArray<FString>& GetServices() const { return Services; }
	// Empty while unset.
	const FString& GetUserId() const { return UserId; }
	bool HasUserId() const { return bUserIdSet; }
	int32 NumTestCrashes() const { return TestCrashes; }
	bool IsCrashesEnabled() const { return bCrashesEnabled; }

	void ResetForTesting() { *this = FAppCenterClient(); }

private:
	int32 Starts = 0;
	FString AppSecret;
	TArray<FString> Services;
	FString UserId;
	bool bUserIdSet = false;
	int32 TestCrashes = 0;
	bool bCrashesEnabled = false;
};

// The crash service's name in the client's service list.
inline constexpr const char* AppCenterCrashesService = "Crashes";

struct FSettingsSection
{
	FName Container;
	FName Category;
	FName Section;
	FString DisplayName;
	FString Description;
	const UObject* Settings = nullptr;
};

// The engine's settings module, loaded only in the editor.
class FSettingsModule
{
public:
	// Null while not loaded.
	static FSettingsModule* GetIfLoaded();
	static void SetLoaded(bool bLoaded);

	void RegisterSettings(const FName& Container, const FName& Category, const FName& Section,
	                      const FString& DisplayName, const FString& Description, const UObject* Settings);
	void UnregisterSettings(const FName& Container, const FName& Category, const FName& Section);
	const TArray<FSettingsSection>& GetSections() const { return Sections; }

private:
	TArray<FSettingsSection> Sections;
};
