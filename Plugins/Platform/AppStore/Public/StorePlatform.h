#pragma once

// The narrow face of the device's store review prompt and address opener, as the App Store module uses them: the
// app's windows (the review prompt goes to the scene of each key window on newer systems), the prompt itself, and
// UIApplication's canOpenURL and openURL.

#include "CoreMinimal.h"

#include <memory>
#include <mutex>

struct FStoreWindow
{
	bool bKeyWindow = false;
	FString SceneName;
};

class IStorePlatform
{
public:
	virtual ~IStorePlatform() = default;
	virtual TArray<FStoreWindow> GetWindows() const = 0;
	// The review prompt in a window scene (newer systems), or without one (older systems).
	virtual void RequestReviewInScene(const FString& SceneName) = 0;
	virtual void RequestReview() = 0;
	virtual bool CanOpenURL(const FString& Url) const = 0;
	virtual void OpenURL(const FString& Url) = 0;
};

// Off the device: records every prompt and opened address. The system decides whether a prompt shows, and no
// answer comes back, so recording is all the module can observe. canOpenURL answers by an allow-list of schemes.
class FRecordingStorePlatform : public IStorePlatform
{
public:
	// One key window of scene "Main", and https openable.
	FRecordingStorePlatform();

	void SetWindows(TArray<FStoreWindow> InWindows);
	// Schemes canOpenURL accepts (letter case ignored).
	void SetOpenableSchemes(TArray<FString> Schemes);

	// "scene <name>" for a prompt in a scene, "plain" for one without.
	TArray<FString> GetReviewRequests() const;
	TArray<FString> GetOpenedURLs() const;

	TArray<FStoreWindow> GetWindows() const override;
	void RequestReviewInScene(const FString& SceneName) override;
	void RequestReview() override;
	bool CanOpenURL(const FString& Url) const override;
	void OpenURL(const FString& Url) override;

private:
	mutable std::mutex Mutex;
	TArray<FStoreWindow> Windows;
	TArray<FString> OpenableSchemes;
	TArray<FString> ReviewRequests;
	TArray<FString> OpenedURLs;
};

// The platform the App Store module talks to; a recording one when none was set.
struct FStorePlatformProvider
{
	static void Set(std::shared_ptr<IStorePlatform> Platform);
	static std::shared_ptr<IStorePlatform> Current();
};
